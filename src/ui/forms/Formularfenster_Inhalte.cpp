#include "ui/forms/Formularfenster.h"

#include "document/KUVRADaten.h"
#include "forms/Rechteck.h"
#include "placeholders/FormularBausteine.h"
#include "placeholders/Formularcodes.h"
#include "placeholders/Inhaltscodes.h"
#include "placeholders/Inhaltsnamen.h"
#include "rules/APODatei.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNoten.h"
#include "ui/controls/Aufklappliste.h"
#include "ui/controls/Klickzonen.h"
#include "ui/core/ListenModell.h"
#include "ui/forms/Inhaltsliste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

#include <algorithm>

// The tab "Bausteine": an accordion of placeholder categories, and one list
// per category laid exactly over the blank rows of its open section. The
// accordion and the lists sit on one surface inside a scroll area, so that a
// tall tree can still be reached on a short window.

namespace
{
constexpr int kZeile = Inhaltsliste::kZeilenhoehe;
constexpr int kOben = 6;

// The module lists show at most ten rows and scroll the rest.
bool Modulrubrik(qint64 rubrik)
{
    return rubrik == 6 || rubrik == 7 || rubrik == 28 || rubrik == 29;
}

bool Selektorcode(const QString& code)
{
    return code == QLatin1String("996") || code == QLatin1String("997") || code == QLatin1String("998")
        || code == QLatin1String("999");
}

// The kinds of if-then modules offered to text objects (28) and to tables (29).
bool WennDannArt(const QString& typ, bool laufbahn)
{
    if (laufbahn)
        return typ.compare(QLatin1String("LAUFBAHN"), Qt::CaseInsensitive) == 0;
    return typ.compare(QLatin1String("PERSON"), Qt::CaseInsensitive) == 0
        || typ.compare(QLatin1String("PRUEF"), Qt::CaseInsensitive) == 0
        || typ.compare(QLatin1String("SPRACHE"), Qt::CaseInsensitive) == 0;
}

// The surface of the tab: keeps the accordion and the lists as wide as the
// scroll area shows it.
class Inhaltsflaeche : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> Breitenwechsel;

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QWidget::resizeEvent(ereignis);
        if (Breitenwechsel)
            Breitenwechsel();
    }
};
// The accordion keeps the wheel to itself; on this tab the wheel scrolls
// the whole tree instead.
class RadWeiterleitung : public QObject
{
public:
    RadWeiterleitung(QScrollArea* ziel, QObject* parent)
        : QObject(parent)
        , zZiel(ziel)
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Wheel)
            return QObject::eventFilter(objekt, ereignis);
        QCoreApplication::sendEvent(zZiel->verticalScrollBar(), ereignis);
        return true;
    }

private:
    QScrollArea* zZiel;
};
} // namespace

void Formularfenster::InhalteAnlegen()
{
    auto* seite = zWerkzeuge->widget(1);
    zInhaltsRollbereich = new QScrollArea(seite);
    zInhaltsRollbereich->setObjectName(QStringLiteral("Bausteine"));
    zInhaltsRollbereich->setFrameShape(QFrame::NoFrame);
    zInhaltsRollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zInhaltsRollbereich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zInhaltsRollbereich->setWidgetResizable(true);
    auto* flaeche = new Inhaltsflaeche;
    flaeche->setAutoFillBackground(false);
    zInhaltsflaeche = flaeche;
    zInhaltsRollbereich->setWidget(flaeche);
    auto* rahmen = new QVBoxLayout(seite);
    rahmen->setContentsMargins(0, 0, 0, 0);
    rahmen->addWidget(zInhaltsRollbereich);

    ListBoxInhalteMutter = new Aufklappliste(flaeche);
    ListBoxInhalteMutter->setObjectName(QStringLiteral("ListBoxInhalteMutter"));
    ListBoxInhalteMutter->SetzeZeilenhoehe(kZeile);
    ListBoxInhalteMutter->move(0, kOben);
    ListBoxInhalteMutter->viewport()->installEventFilter(new RadWeiterleitung(zInhaltsRollbereich, this));
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& schluessel) {
                const qint64 rubrik = schluessel.toLongLong();
                zOrdnerInhalteOffen.Einfuegen(rubrik);
                ListBoxInhalteMutter->UpdateHoehe();
                InhaltslistePlatzieren(rubrik, oben);
                InhaltsflaecheAnpassen();
            });
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteLoeschen, this, [this](qint64, const QString& schluessel) {
        const qint64 rubrik = schluessel.toLongLong();
        zOrdnerInhalteOffen.Entnehmen(rubrik);
        ListBoxInhalteMutter->UpdateHoehe();
        if (Inhaltsliste* liste = InhaltslisteBei(rubrik))
            liste->hide();
        InhaltsflaecheAnpassen();
    });
    flaeche->Breitenwechsel = [this] {
        const int breite = zInhaltsflaeche->width();
        ListBoxInhalteMutter->resize(breite, ListBoxInhalteMutter->height());
        for (Inhaltsliste* liste : zInhaltslisten)
            liste->resize(std::max(1, breite - 2), liste->height());
    };

    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    zAktuelleAPO = apo && !apo->APO.empty() ? apo->APO.front() : nullptr;
    InhaltslistenErzeugen();
    InhalteLoeschen();
}

Inhaltsliste* Formularfenster::InhaltslisteBei(qint64 i) const
{
    return i >= 0 && i < qint64(zInhaltslisten.size()) ? zInhaltslisten[size_t(i)] : nullptr;
}

void Formularfenster::InhaltslisteAnlegen()
{
    const qint64 rubrik = qint64(zInhaltslisten.size());
    auto* liste = new Inhaltsliste(*this, rubrik, zInhaltsflaeche);
    liste->setGeometry(1, kOben + 1, std::max(1, zInhaltsflaeche->width() - 2), 40);
    if (rubrik == 8) {
        // The members of a folder appear below it while it is open; its
        // section grows and the sections below move down with it.
        connect(liste, &Listenfeld::ZeileAufgeklappt, this, [this, liste](qint64 zeile) {
            Listeninhalt& zeilen = liste->Zeilen();
            const QStringList ids = zeilen.Zelle(zeile, 2).split(u',');
            const QStringList namen = zeilen.Zelle(zeile, 3).split(u',');
            for (qsizetype i = 0; i < namen.size() && i < ids.size(); ++i)
                zeilen.NeueZeile({namen.at(i), ids.at(i)});
            InhaltslisteHoehe(8, zeilen.Zeilenzahl(), Qt::ScrollBarAlwaysOff);
            InhalteKorrigieren(8);
        });
        connect(liste, &Listenfeld::ZeileZugeklappt, this, [this, liste](qint64) {
            InhaltslisteHoehe(8, liste->Zeilen().Zeilenzahl(), Qt::ScrollBarAlwaysOff);
            InhalteKorrigieren(8);
        });
    }
    zInhaltslisten.push_back(liste);
}

void Formularfenster::InhaltslisteHoehe(qint64 rubrik, qint64 zeilen, Qt::ScrollBarPolicy rollen)
{
    Inhaltsliste* liste = InhaltslisteBei(rubrik);
    if (!liste)
        return;
    liste->resize(liste->width(), int(zeilen) * kZeile + 2);
    liste->setVerticalScrollBarPolicy(rollen);
}

void Formularfenster::InhaltslistenErzeugen()
{
    const qint64 max = FormularBausteine::RubrikenMax();
    // Member 0 stays hidden and empty; a rebuild refills the lists it has.
    while (qint64(zInhaltslisten.size()) <= max)
        InhaltslisteAnlegen();
    for (qint64 rubrik = 1; rubrik <= max; ++rubrik) {
        switch (rubrik) {
        case 6: BauSteineEintragen(); continue;
        case 7: GlobalBauSteineEintragen(); continue;
        case 28: WennBausteineEintragen(); continue;
        case 29: WennBausteineEintragenLaufbahn(); continue;
        case 31: ZusatzNotenEintragen(); continue;
        default: break;
        }
        Listeninhalt& zeilen = InhaltslisteBei(rubrik)->Zeilen();
        zeilen.AllesLoeschen();
        if (rubrik == 8) {
            for (const Inhaltscodes::Pruefzeile& z : Inhaltscodes::Prueflistenzeilen(zAktuelleAPO.get())) {
                if (z.Ids.isEmpty()) {
                    zeilen.NeueZeile({z.Text, QString::number(z.Id)});
                    continue;
                }
                QStringList ids;
                for (qint64 id : z.Ids)
                    ids << QString::number(id);
                zeilen.NeueZeile({z.Text, QStringLiteral("0"), ids.join(u','), z.Namen.join(u',')}, true);
            }
        } else {
            // Selector codes have no catalogue entry and so an empty name.
            for (const QString& teil : FormularBausteine::RubrikInhalte(rubrik).split(u',', Qt::SkipEmptyParts)) {
                const qint64 nummer = teil.trimmed().toLongLong();
                zeilen.NeueZeile({FormularBausteine::DatenBezeichnung(nummer), QString::number(nummer)});
            }
        }
        InhaltslisteHoehe(rubrik, zeilen.Zeilenzahl(), Qt::ScrollBarAlwaysOff);
    }
}

void Formularfenster::BauSteineEintragen()
{
    Inhaltsliste* liste = InhaltslisteBei(6);
    if (!liste)
        return;
    // One row per module in the collection's order: a row's index is its
    // module's index.
    liste->Zeilen().AllesLoeschen();
    const qint64 max = KUVRADaten::Basistexte ? KUVRADaten::Basistexte->MaxBausteine() : -1;
    for (qint64 i = 0; i <= max; ++i)
        liste->Zeilen().NeueZeile({KUVRADaten::Basistexte->Bezeichnung(i)});
    const qint64 n = max + 1;
    InhaltslisteHoehe(6, std::min<qint64>(n, 10), n > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void Formularfenster::GlobalBauSteineEintragen()
{
    Inhaltsliste* liste = InhaltslisteBei(7);
    if (!liste)
        return;
    liste->Zeilen().AllesLoeschen();
    const qint64 max = KUVRADaten::Globaltexte ? KUVRADaten::Globaltexte->MaxBausteine() : -1;
    for (qint64 i = 0; i <= max; ++i)
        liste->Zeilen().NeueZeile({KUVRADaten::Globaltexte->Bezeichnung(i)});
    const qint64 n = max + 1;
    InhaltslisteHoehe(7, std::min<qint64>(n, 10), n > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

namespace
{
// Fills list 28 or 29 with the if-then modules of its kinds; without any
// module the list is only emptied and keeps its height.
qint64 WennDannZeilen(Listeninhalt& zeilen, bool laufbahn, bool& gefuellt)
{
    zeilen.AllesLoeschen();
    const WennDannDatenPtr& module = KUVRADaten::WDBausteine;
    gefuellt = module && module->MaxBausteine() >= 0;
    if (!gefuellt)
        return 0;
    qint64 r = 0;
    for (qint64 j = 0; j <= module->MaxBausteine(); ++j) {
        const WennDannBausteinPtr b = module->ZeigeBaustein(j);
        if (b && WennDannArt(b->InhaltTyp, laufbahn)) {
            zeilen.NeueZeile({b->Bezeichnung});
            ++r;
        }
    }
    return r;
}
} // namespace

void Formularfenster::WennBausteineEintragen()
{
    Inhaltsliste* liste = InhaltslisteBei(28);
    if (!liste)
        return;
    bool gefuellt = false;
    const qint64 r = WennDannZeilen(liste->Zeilen(), false, gefuellt);
    if (gefuellt)
        InhaltslisteHoehe(28, std::min<qint64>(r, 10), Qt::ScrollBarAlwaysOn);
}

void Formularfenster::WennBausteineEintragenLaufbahn()
{
    Inhaltsliste* liste = InhaltslisteBei(29);
    if (!liste)
        return;
    bool gefuellt = false;
    const qint64 r = WennDannZeilen(liste->Zeilen(), true, gefuellt);
    if (gefuellt)
        InhaltslisteHoehe(29, std::min<qint64>(r, 10), Qt::ScrollBarAlwaysOn);
}

void Formularfenster::ZusatzNotenEintragen()
{
    Inhaltsliste* liste = InhaltslisteBei(31);
    if (!liste)
        return;
    Listeninhalt& zeilen = liste->Zeilen();
    zeilen.AllesLoeschen();
    // The half-year of the additional grades is chosen in the first row.
    zeilen.NeueZeile({QString(), QStringLiteral("998")});
    const qint64 max = KUVRADaten::BasisZusatzNoten ? KUVRADaten::BasisZusatzNoten->MaxZusatzNoten() : -1;
    for (qint64 i = 0; i <= max; ++i)
        zeilen.NeueZeile({KUVRADaten::BasisZusatzNoten->Bezeichnung(i)});
    InhaltslisteHoehe(31, max + 2, Qt::ScrollBarAlwaysOff);
}

namespace
{
// The blank rows a section reserves: the module lists show ten rows at most;
// every other list, that of the additional grades too, shows all its rows.
qint64 Abstandszeilen(const Inhaltsliste* liste)
{
    if (!liste)
        return 0;
    const qint64 n = liste->Zeilen().Zeilenzahl();
    return Modulrubrik(liste->Rubrik()) ? std::min<qint64>(n, 10) : n;
}
} // namespace

void Formularfenster::InhalteInit()
{
    for (qint64 i = 1; i < qint64(zInhaltslisten.size()); ++i)
        zInhaltslisten[size_t(i)]->hide();
    ListBoxInhalteMutter->Reset();
    for (qint64 k = 1; k <= zRubriken.Anzahl(); ++k) {
        const qint64 rubrik = zRubriken.Element(k).trimmed().toLongLong();
        const Inhaltsliste* liste = rubrik >= 1 ? InhaltslisteBei(rubrik) : nullptr;
        if (!liste)
            continue;
        ListBoxInhalteMutter->NeueZeile(FormularBausteine::RubrikUeberschrift(rubrik), Abstandszeilen(liste),
                                        QString::number(rubrik), zOrdnerInhalteOffen.Enthalten(rubrik));
    }
    ListBoxInhalteMutter->UpdateHoehe();
    InhaltsflaecheAnpassen();
}

void Formularfenster::InhalteLoeschen()
{
    zRubriken.Leeren();
    InhalteInit();
}

void Formularfenster::InhalteZeigen(const QString& rubriken)
{
    InhalteEintragen(rubriken);
}

void Formularfenster::InhalteEintragen(const QString& rubriken)
{
    zRubriken.Setzen(rubriken);
    InhalteInit();
}

void Formularfenster::InhalteEintragen(const QString& rubriken, const QString& offen)
{
    zOrdnerInhalteOffen.MengeEinfuegen(Menge(offen));
    InhalteEintragen(rubriken);
}

void Formularfenster::InhalteZeigen()
{
    // Brings the tab to the front without the check of the user's switch,
    // which asks for exactly one object that takes placeholders.
    const QSignalBlocker still(zWerkzeuge);
    zWerkzeuge->setCurrentIndex(1);
}

void Formularfenster::InhalteKorrigieren(qint64 rubrik)
{
    ListBoxInhalteMutter->KorrigiereZeile(QString::number(rubrik), Abstandszeilen(InhaltslisteBei(rubrik)));
    ListBoxInhalteMutter->UpdateHoehe();
    // The accordion moved the blank rows of the sections below: their lists
    // follow.
    InhaltslistenLegen();
    InhaltsflaecheAnpassen();
}

void Formularfenster::InhaltslistePlatzieren(qint64 rubrik, qint64 oben)
{
    Inhaltsliste* liste = InhaltslisteBei(rubrik);
    if (!liste)
        return;
    liste->move(ListBoxInhalteMutter->x() + 1, ListBoxInhalteMutter->y() + int(oben));
    liste->show();
    liste->viewport()->update();
}

void Formularfenster::InhaltslistenLegen()
{
    const AufklappZeilen& zeilen = ListBoxInhalteMutter->Zeilen();
    for (qint64 r = 0; r < zeilen.Anzahl(); ++r) {
        const AufklappZeile z = zeilen.Zeile(r);
        if (z.IstUeberschrift() && z.IstOffen())
            InhaltslistePlatzieren(z.Schluessel.toLongLong(), (r + 1) * zeilen.Zeilenhoehe() + 1);
    }
}

void Formularfenster::InhaltsflaecheAnpassen()
{
    int unten = ListBoxInhalteMutter->y() + ListBoxInhalteMutter->height();
    for (const Inhaltsliste* liste : zInhaltslisten) {
        if (!liste->isHidden())
            unten = std::max(unten, liste->y() + liste->height());
    }
    zInhaltsflaeche->setMinimumHeight(unten + kOben);
}

bool Formularfenster::Auswahlzeile(qint64 code, qint64 x, qint64 breite)
{
    switch (code) {
    case Inhaltscodes::FHRWahl: {
        const qint64 k = Klickzonen::FHRWahl(x, breite);
        if (k < 0)
            return false;
        zFHRSemester = k;
        return true;
    }
    case Inhaltscodes::AbiFachWahl: {
        const qint64 k = Klickzonen::AbiFachWahl(x, breite);
        if (k < 0)
            return false;
        zAbifach = k;
        return true;
    }
    case Inhaltscodes::Semesterwahl: {
        const qint64 k = Klickzonen::Semesterwahl(x, breite);
        if (k < 0)
            return false;
        zSemester = k;
        return true;
    }
    case Inhaltscodes::Semestermenge: {
        const qint64 k = Klickzonen::Semesterwahl(x, breite);
        if (k < 0)
            return false;
        zSemesterMenge = Inhaltscodes::SemesterUmschalten(zSemesterMenge, k);
        return true;
    }
    default: return false;
    }
}

bool Formularfenster::Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x)
{
    Inhaltsliste* liste = InhaltslisteBei(rubrik);
    if (!liste || zeile < 0 || zeile >= liste->Zeilen().Zeilenzahl())
        return true;
    const Listeninhalt& zeilen = liste->Zeilen();
    const QString code = zeilen.Zelle(zeile, 1);
    if (Selektorcode(code)) {
        // The choice is shared by the selector rows of every list.
        if (Auswahlzeile(code.toLongLong(), x, liste->viewport()->width())) {
            for (Inhaltsliste* l : zInhaltslisten)
                l->viewport()->update();
        }
        return true;
    }
    const qint64 nummer = code.toLongLong();
    // A folder opens and closes; a check list inserts its whole name.
    if (rubrik == 8 && nummer == 0)
        return false;
    const std::optional<QString> eintrag =
        Inhaltscodes::Eintragsname(rubrik, nummer, zeile, zeilen.Zelle(zeile, 0), zAktuelleAPO.get());
    if (!eintrag)
        return true;
    const QString& name = *eintrag;
    Formularcodes::Wahl wahl;
    wahl.Einzeln = {zSemester, zAbifach, zFHRSemester};
    wahl.Semestermenge = zSemesterMenge;
    const QString text = Formularcodes::Code(rubrik, nummer, name, wahl);
    if (!zAktuellesObjekt)
        return true;
    // A text object takes the placeholder into its open editor; a table into
    // its current column; other objects take nothing.
    if (TextfeldOffen())
        BausteinInTextEIntragen(text);
    else
        zAktuellesObjekt->BausteinEintragen(text);
    return true;
}

void Formularfenster::BausteinInTextEIntragen(const QString& text)
{
    if (!TextfeldOffen())
        return;
    TextEinfuegen(text);
    dasEditfeld->setFocus();
}

void Formularfenster::TextBausteinEditieren(Textrechteck& objekt, const QString& gruppen)
{
    // Only a closed editor is opened; an open one already takes the
    // placeholders.
    if (TextfeldOffen())
        return;
    zPropMenge.Setzen(gruppen);
    EigenschaftenInit();
    TextEditieren(objekt);
    UpdateZeichenebene(true, false);
}
