#include "ui/settings/VorgabenWennDannSeite.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "settings/WennDannBaustein.h"
#include "settings/WennDannBedingung.h"
#include "settings/WennDannDaten.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/EinfacherKnopf.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ZiehbaresListenModell.h"
#include "ui/settings/VorgabenDaten.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

#include <vector>

using namespace Entwurf;

const QString VorgabenWennDannSeite::kTrenner = QStringLiteral("  *  ");

// The rows of the two lists of the pane: texts per column and a tag per
// row; one column may be edited in the cell. Rows move by dragging.
class WDZeilen : public ZiehbaresListenModell
{
public:
    struct Zeile
    {
        QStringList texte;
        qint64 tag = 0;
    };

    WDZeilen(QList<ListenSpalte> spalten, qint64 bearbeitbar, QObject* parent)
        : ZiehbaresListenModell(std::move(spalten), parent)
        , zBearbeitbar(bearbeitbar)
    {
    }

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        return zeile >= 0 && zeile < Zeilenzahl() ? zZeilen[size_t(zeile)].texte.value(spalte) : QString();
    }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        return spalte == zBearbeitbar && zeile >= 0 && zeile < Zeilenzahl();
    }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        if (!Bearbeitbar(zeile, spalte) || !Feldgrenzen::Passt(text, WennDannBaustein::MaxBytesText()))
            return false;
        Setzen(zeile, spalte, text);
        return true;
    }
    void Setzen(qint64 zeile, qint64 spalte, const QString& text)
    {
        if (zeile < 0 || zeile >= Zeilenzahl())
            return;
        QStringList& t = zZeilen[size_t(zeile)].texte;
        while (t.size() <= spalte)
            t.append(QString());
        t[spalte] = text;
    }
    qint64 Tag(qint64 zeile) const { return zeile >= 0 && zeile < Zeilenzahl() ? zZeilen[size_t(zeile)].tag : -1; }

    std::vector<Zeile> zZeilen;

private:
    qint64 zBearbeitbar;
};

// Black texts; the selected rows (and, in the condition list, the row under
// a selected one) on yellow.
class VorgabenWennDannSeite::Zeichner : public ListenZeichner
{
public:
    Zeichner(Listenfeld*& liste, bool paare)
        : zListe(liste)
        , zPaare(paare)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64, const QRect& rechteck, QStyle::State) override
    {
        const bool gelb = zListe->ZeileAusgewaehlt(zeile) || (zPaare && zeile > 0 && zListe->ZeileAusgewaehlt(zeile - 1));
        if (!zPaare && !gelb)
            return false;
        g.fillRect(rechteck, gelb ? QColor(0xff, 0xff, 0x00) : QColor(Qt::white));
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }
    void CellEditorOpened(qint64, qint64, QLineEdit& editor) override
    {
        Bytegrenze::Setzen(editor, WennDannBaustein::MaxBytesText());
    }

private:
    Listenfeld*& zListe;
    bool zPaare;
};

namespace
{
void DrahtListe(Listenfeld* liste)
{
    liste->setDragEnabled(true);
    liste->setAcceptDrops(true);
    liste->setDragDropMode(QAbstractItemView::DragDrop);
    liste->setDefaultDropAction(Qt::CopyAction);
    liste->setDragDropOverwriteMode(false);
    liste->setDropIndicatorShown(false);
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeZeilenhoehe(20);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste->setFont(Systemschrift());
}
} // namespace

VorgabenWennDannSeite::VorgabenWennDannSeite(VorgabenDaten& fenster, QWidget* parent)
    : VorgabenDatenSeite(fenster, parent)
    , zBausteinZeichner(std::make_unique<Zeichner>(ListboxWDBausteine, false))
    , zBedingungZeichner(std::make_unique<Zeichner>(ListboxWDBedingungen, true))
{
    ListboxWDBausteine = Platz(new Listenfeld(this), "ListboxWDBausteine", {20, 24, 352, 127});
    Bausteine = new WDZeilen({{QStringLiteral("Bezeichnung"), false, Qt::AlignLeft | Qt::AlignVCenter,
                               ListenSpalte::Art::Bearbeitbar}},
                             0, ListboxWDBausteine);
    ListboxWDBausteine->SetzeModell(Bausteine);
    ListboxWDBausteine->SetzeZeichner(zBausteinZeichner.get());
    DrahtListe(ListboxWDBausteine);
    ListboxWDBausteine->SetzeSpaltenbreiten(QStringLiteral("*"));
    ListboxWDBausteine->SetzeGitter(true, false);
    Bausteine->Verschieben = [this](qint64 von, qint64 nach) { ListboxWDBausteine_DragReorderRows(von, nach); };
    connect(ListboxWDBausteine, &Listenfeld::AuswahlGeaendert, this,
            &VorgabenWennDannSeite::ListboxWDBausteine_SelectionChanged);
    connect(ListboxWDBausteine, &Listenfeld::ZelleBearbeitet, this,
            [this](qint64 zeile, qint64) { ListboxWDBausteine_CellAction(zeile); });

    BevelWennNeu = Platz(Knopf(this, QStringLiteral("Neu")), "BevelWennNeu", {383, 26, 70, 22});
    BevelWennLoeschen = Platz(Knopf(this, QStringLiteral("Löschen")), "BevelWennLoeschen", {383, 62, 70, 22});
    connect(BevelWennNeu, &QPushButton::clicked, this, &VorgabenWennDannSeite::BevelWennNeu_Pressed);
    connect(BevelWennLoeschen, &QPushButton::clicked, this, &VorgabenWennDannSeite::BevelWennLoeschen_Pressed);

    GroupBaustein = Platz(Gruppe(this, QString()), "GroupBaustein", {20, 160, 433, 335}, true);
    Platz(Beschriftung(GroupBaustein, QStringLiteral("WENN")), "StaticWenn", {29, 167, 50, 20});
    EditInhalt = Platz(Textfeld(GroupBaustein), "EditInhalt", {29, 187, 150, 25});
    EditInhalt->setReadOnly(true);
    QPalette gelb = EditInhalt->palette();
    gelb.setColor(QPalette::Base, QColor(0xfe, 0xfd, 0x66));
    EditInhalt->setPalette(gelb);
    EditInhalt->installEventFilter(this);
    Bytegrenze::Setzen(*EditInhalt, WennDannBedingung::MaxBytesText());
    BevelVergleicher = Platz(new QToolButton(GroupBaustein), "BevelVergleicher", {181, 186, 123, 25});
    BevelVergleicher->setText(QStringLiteral(">"));
    BevelVergleicher->setPopupMode(QToolButton::InstantPopup);
    BevelVergleicher->hide();
    EditWert = Platz(Textfeld(GroupBaustein), "EditWert", {306, 187, 138, 25});
    EditWert->hide();
    EditDann = Platz(Textfeld(GroupBaustein), "EditDann", {91, 216, 353, 25});
    EditDann->installEventFilter(this);
    Platz(Beschriftung(GroupBaustein, QStringLiteral("DANN")), "StaticDann", {29, 218, 50, 20});
    for (QLineEdit* feld : {EditWert, EditDann})
        Bytegrenze::Setzen(*feld, WennDannBedingung::MaxBytesText());
    connect(EditWert, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Fenster.zEintragen || !AktuelleBedingung())
            return;
        AktuelleBedingung()->Wert = text;
        WDBedingungEintragen();
        Fenster.Geaendert();
    });
    connect(EditDann, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Fenster.zEintragen || !AktuelleBedingung())
            return;
        AktuelleBedingung()->DannString = text;
        WDBedingungEintragen();
        Fenster.Geaendert();
    });

    ListboxWDBedingungen = Platz(new Listenfeld(GroupBaustein), "ListboxWDBedingungen", {29, 286, 415, 161}, true);
    Bedingungen = new WDZeilen({{QStringLiteral("Art")}, {QStringLiteral("Bedingung")}}, -1, ListboxWDBedingungen);
    ListboxWDBedingungen->SetzeModell(Bedingungen);
    ListboxWDBedingungen->SetzeZeichner(zBedingungZeichner.get());
    DrahtListe(ListboxWDBedingungen);
    ListboxWDBedingungen->SetzeSpaltenbreiten(QStringLiteral("50,*"));
    ListboxWDBedingungen->SetzeGitter(true, true);
    ListboxWDBedingungen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Bedingungen->Verschieben = [this](qint64 von, qint64 nach) { ListboxWDBedingungen_DragReorderRows(von, nach); };
    connect(ListboxWDBedingungen, &Listenfeld::AuswahlGeaendert, this,
            &VorgabenWennDannSeite::ListboxWDBedingungen_SelectionChanged);

    EditSonst = Platz(Textfeld(GroupBaustein), "EditSonst", {111, 453, 333, 25});
    EditSonst->setEnabled(false);
    EditSonst->installEventFilter(this);
    Bytegrenze::Setzen(*EditSonst, WennDannBaustein::MaxBytesText());
    connect(EditSonst, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (Fenster.zEintragen || !zAktWDBaustein)
            return;
        zAktWDBaustein->SonstString = text;
        Fenster.Geaendert();
    });
    CheckSonst = Platz(new QCheckBox(QStringLiteral("SONST"), GroupBaustein), "CheckSonst", {29, 455, 70, 20});
    CheckSonst->setFocusPolicy(Qt::ClickFocus);
    connect(CheckSonst, &QCheckBox::toggled, this, &VorgabenWennDannSeite::CheckSonst_ValueChanged);
    UntenHalten(EditSonst);
    UntenHalten(CheckSonst);

    // The two drawn buttons lie over the group but belong to the page.
    ButWDNeu = Platz(new EinfacherKnopf(this), "ButWDNeu", {374, 247, 30, 30});
    ButWDNeu->SetzeTyp(1);
    ButWDLoeschen = Platz(new EinfacherKnopf(this), "ButWDLoeschen", {414, 247, 30, 30});
    ButWDLoeschen->SetzeTyp(2);
    ButWDNeu->raise();
    ButWDLoeschen->raise();
    connect(ButWDNeu, &EinfacherKnopf::Aktion, this, &VorgabenWennDannSeite::ButWDNeu_Aktion);
    connect(ButWDLoeschen, &EinfacherKnopf::Aktion, this, &VorgabenWennDannSeite::ButWDLoeschen_Aktion);

    GroupBoxInhalte = Platz(Gruppe(this, QStringLiteral("Inhalte")), "GroupBoxInhalte", {465, 12, 280, 482}, true);
    ListBoxInhalteMutter = Platz(new AufklapplisteEinzel(GroupBoxInhalte), "ListBoxInhalteMutter", {475, 40, 260, 50});
    ListBoxInhalteMutter->SetzeZeilenhoehe(18);
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteEintragen, this,
            [this](qint64, qint64 oben, const QString& schluessel) {
                const qint64 n = schluessel.toLongLong();
                zOrdnerInhalteOffen.insert(n);
                ListBoxInhalteMutter->UpdateHoehe();
                if (Listenfeld* liste = Inhaltsliste(n)) {
                    liste->move(ListBoxInhalteMutter->x() + 1, ListBoxInhalteMutter->y() + int(oben));
                    liste->show();
                    liste->raise();
                }
            });
    connect(ListBoxInhalteMutter, &Aufklappliste::InhalteLoeschen, this, [this](qint64, const QString& schluessel) {
        const qint64 n = schluessel.toLongLong();
        zOrdnerInhalteOffen.remove(n);
        ListBoxInhalteMutter->UpdateHoehe();
        if (Listenfeld* liste = Inhaltsliste(n))
            liste->hide();
    });

    setTabOrder(EditInhalt, EditWert);
    setTabOrder(EditWert, EditDann);
    setTabOrder(EditDann, EditSonst);
}

VorgabenWennDannSeite::~VorgabenWennDannSeite()
{
    // The lists outlive the painters while the page is taken down.
    ListboxWDBausteine->SetzeZeichner(nullptr);
    ListboxWDBedingungen->SetzeZeichner(nullptr);
}

std::shared_ptr<WennDannBedingung> VorgabenWennDannSeite::AktuelleBedingung() const
{
    if (!zAktWDBaustein || zAktBedingung < 0 || zAktBedingung >= zAktWDBaustein->WDBedingungen.size())
        return nullptr;
    return zAktWDBaustein->WDBedingungen.at(zAktBedingung);
}

void VorgabenWennDannSeite::InitWennDann()
{
    zWahl.Semester = 0;
    zWahl.Abifach = 1;
    InhaltslistenErzeugen();
    zOrdnerInhalteOffen = {2};
    zDannGewaehlt = false;
    zSonstGewaehlt = false;
    InhalteEintragen(QStringLiteral("30,27,32,8"));
    zWDBausteine = KUVRADaten::WDBausteine ? KUVRADaten::WDBausteine->Clone() : std::make_shared<WennDannDaten>();
    zAktWDNummer = zWDBausteine->MaxBausteine() >= 0 ? 0 : -1;
    zAktWDBaustein = zWDBausteine->ZeigeBaustein(zAktWDNummer);
    WDBausteinListeAnzeigen();
    if (zAktWDNummer >= 0) {
        ListboxWDBausteine->ZeileAuswaehlen(0);
    } else {
        zAktBedingung = -1;
        WDBausteinAnzeigen();
        WDBedingungAnzeigen();
    }
    Fenster.NichtGeaendert();
}

void VorgabenWennDannSeite::WDBausteinListeAnzeigen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    Bausteine->Neuaufbau([this] {
        Bausteine->zZeilen.clear();
        for (qint64 i = 0; i <= zWDBausteine->MaxBausteine(); ++i)
            Bausteine->zZeilen.push_back({{zWDBausteine->Bezeichnung(i)}, i});
    });
    Fenster.zEintragen = vorher;
}

void VorgabenWennDannSeite::ListboxWDBausteine_SelectionChanged()
{
    if (Fenster.zEintragen)
        return;
    const qint64 zeile = ListboxWDBausteine->AusgewaehlteZeile();
    if (zeile >= 0 && zeile <= zWDBausteine->MaxBausteine()) {
        zAktWDNummer = zeile;
        zAktWDBaustein = zWDBausteine->ZeigeBaustein(zeile);
        zAktBedingung = 0;
    } else {
        zAktWDNummer = -1;
        zAktWDBaustein = nullptr;
        zAktBedingung = -1;
    }
    zAlterName = zAktWDBaustein ? zAktWDBaustein->Bezeichnung : QString();
    WDBausteinAnzeigen();
    WDBedingungAnzeigen();
}

void VorgabenWennDannSeite::WDBausteinAnzeigen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    if (!zAktWDBaustein) {
        CheckSonst->setChecked(false);
        EditSonst->clear();
        EditSonst->setEnabled(false);
        // Without a module the check box has nothing to act on.
        CheckSonst->setEnabled(false);
        zInhaltTyp.clear();
        Bedingungen->Neuaufbau([this] { Bedingungen->zZeilen.clear(); });
        BevelWennLoeschen->setEnabled(false);
    } else {
        WDBedingungListeAnzeigen();
        CheckSonst->setEnabled(true);
        CheckSonst->setChecked(zAktWDBaustein->bSonst);
        EditSonst->setText(zAktWDBaustein->SonstString);
        EditSonst->setEnabled(CheckSonst->isChecked());
        zInhaltTyp = zAktWDBaustein->InhaltTyp;
        BevelWennLoeschen->setEnabled(true);
    }
    Fenster.zEintragen = vorher;
}

void VorgabenWennDannSeite::WDBedingungListeAnzeigen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    Bedingungen->Neuaufbau([this] {
        Bedingungen->zZeilen.clear();
        if (!zAktWDBaustein)
            return;
        for (qint64 i = 0; i < zAktWDBaustein->WDBedingungen.size(); ++i) {
            const WennDannBedingung& b = *zAktWDBaustein->WDBedingungen.at(i);
            Bedingungen->zZeilen.push_back(
                {{QStringLiteral("WENN"), b.Inhalt + kTrenner + b.Vergleicher + kTrenner + b.Wert}, i});
            Bedingungen->zZeilen.push_back({{QStringLiteral("DANN"), b.DannString}, i});
        }
    });
    if (zAktBedingung >= 0)
        ListboxWDBedingungen->ZeileAuswaehlen(2 * zAktBedingung);
    Fenster.zEintragen = vorher;
}

void VorgabenWennDannSeite::WDBedingungEintragen()
{
    const std::shared_ptr<WennDannBedingung> b = AktuelleBedingung();
    if (!b)
        return;
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    Bedingungen->Setzen(2 * zAktBedingung, 1, b->Inhalt + kTrenner + b->Vergleicher + kTrenner + b->Wert);
    Bedingungen->Setzen(2 * zAktBedingung + 1, 1, b->DannString);
    Bedingungen->ZeileGeaendert(2 * zAktBedingung);
    Bedingungen->ZeileGeaendert(2 * zAktBedingung + 1);
    Fenster.zEintragen = vorher;
}

void VorgabenWennDannSeite::WDBedingungAnzeigen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    const auto ende = qScopeGuard([&] { Fenster.zEintragen = vorher; });
    EditInhalt->clear();
    BevelVergleicher->hide();
    EditWert->hide();
    EditDann->hide();
    const std::shared_ptr<WennDannBedingung> b = AktuelleBedingung();
    if (!b || b->Inhalt.isEmpty())
        return;
    const Vergleicher d = FormularBausteine::ZeigeVergleicher(b->Inhalt);
    // All conditions of a module test one kind of data; a module of one
    // condition may change its kind with it.
    if (!zInhaltTyp.isEmpty() && zAktWDBaustein->WDBedingungen.size() != 1 &&
        d.Typ.compare(zInhaltTyp, Qt::CaseInsensitive) != 0) {
        Dialoge::Meldung(QStringLiteral("Die Bedingungen müssen vom gleichen Typ sein.\n\n"
                                        "Personaldaten, Laufbahndaten oder Prüfergebnisse."));
        EditInhalt->clear();
        b->Inhalt.clear();
        return;
    }
    zAktWDBaustein->InhaltTyp = d.Typ;
    if (d.hatMenu) {
        auto* menue = new QMenu(BevelVergleicher);
        for (qint64 k = 1; k <= d.MenuItems.Anzahl(); ++k) {
            QAction* punkt = menue->addAction(d.MenuItems.Element(k));
            punkt->setCheckable(true);
            punkt->setChecked(k - 1 == d.MenuWert);
            connect(punkt, &QAction::triggered, this, [this, punkt] { BevelVergleicher_MenuSelected(punkt->text()); });
        }
        if (QMenu* alt = BevelVergleicher->menu())
            alt->deleteLater();
        BevelVergleicher->setMenu(menue);
        if (b->Vergleicher.isEmpty())
            b->Vergleicher = d.MenuItems.Element(d.MenuWert + 1);
        BevelVergleicher->setText(b->Vergleicher);
        BevelVergleicher->show();
    }
    if (d.mitWert) {
        EditWert->setText(b->Wert);
        EditWert->show();
    }
    zInhaltTyp = d.Typ;
    EditInhalt->setText(b->Inhalt);
    EditDann->setText(b->DannString);
    EditDann->show();
}

void VorgabenWennDannSeite::InhaltGewaehlt(const QString& code)
{
    if (zAktWDNummer < 0 || !AktuelleBedingung())
        return;
    // The condition stores its content in a short text: the content field's
    // limit refuses a code built from a long check-list name, as the then-
    // and else-fields refuse theirs, and the condition stays as it was.
    QString text = code;
    int stelle = 0;
    if (EditInhalt->validator()->validate(text, stelle) != QValidator::Acceptable)
        return;
    zAktWDBaustein->WDBedingungen[zAktBedingung] = std::make_shared<WennDannBedingung>(code);
    WDBedingungAnzeigen();
    WDBedingungEintragen();
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::BevelVergleicher_MenuSelected(const QString& text)
{
    BevelVergleicher->setText(text);
    if (QMenu* menue = BevelVergleicher->menu()) {
        for (QAction* punkt : menue->actions())
            punkt->setChecked(punkt->text() == text);
    }
    if (const auto b = AktuelleBedingung())
        b->Vergleicher = text;
    WDBedingungEintragen();
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::ListboxWDBedingungen_SelectionChanged()
{
    if (Fenster.zEintragen)
        return;
    const qint64 zeile = ListboxWDBedingungen->AusgewaehlteZeile();
    if (zeile < 0) {
        zAktBedingung = -1;
    } else {
        zAktBedingung = Bedingungen->Tag(zeile);
        if (zeile % 2 == 1) {
            const bool vorher = Fenster.zEintragen;
            Fenster.zEintragen = true;
            ListboxWDBedingungen->ZeileAuswaehlen(zeile - 1);
            Fenster.zEintragen = vorher;
        }
        ListboxWDBedingungen->viewport()->update();
    }
    WDBedingungAnzeigen();
}

void VorgabenWennDannSeite::ListboxWDBedingungen_DragReorderRows(qint64 von, qint64 nach)
{
    if (!zAktWDBaustein)
        return;
    const qint64 letzte = zAktWDBaustein->WDBedingungen.size() - 1;
    const qint64 aus = von / 2;
    const qint64 ziel = qBound<qint64>(0, nach / 2, letzte);
    if (!zAktWDBaustein->Verschieben(aus, ziel))
        return;
    zAktBedingung = ziel;
    WDBedingungListeAnzeigen();
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::ButWDNeu_Aktion()
{
    if (!zAktWDBaustein)
        return;
    zAktWDBaustein->WDBedingungen.append(std::make_shared<WennDannBedingung>());
    zAktBedingung = zAktWDBaustein->WDBedingungen.size() - 1;
    WDBedingungAnzeigen();
    WDBedingungListeAnzeigen();
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::ButWDLoeschen_Aktion()
{
    if (!zAktWDBaustein || !AktuelleBedingung())
        return;
    if (zAktWDBaustein->WDBedingungen.size() < 2) {
        Dialoge::Meldung(QStringLiteral("Wenigstens eine Bedingung muss erhalten bleiben!"));
        return;
    }
    zAktWDBaustein->WDBedingungen.removeAt(zAktBedingung);
    zAktBedingung = 0;
    WDBedingungAnzeigen();
    WDBedingungListeAnzeigen();
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::BevelWennNeu_Pressed()
{
    auto neu = std::make_shared<WennDannBaustein>();
    zWDBausteine->Einfuegen(neu);
    zAktWDNummer = 0;
    zAktWDBaustein = neu;
    WDBausteinListeAnzeigen();
    ListboxWDBausteine->AuswahlAufheben();
    ListboxWDBausteine->setCurrentIndex(Bausteine->index(0, 0));
    ListboxWDBausteine->ZeileAuswaehlen(0);
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::BevelWennLoeschen_Pressed()
{
    if (zAktWDNummer < 0)
        return;
    zWDBausteine->Loeschen(zAktWDNummer);
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    ListboxWDBausteine->AuswahlAufheben();
    WDBausteinListeAnzeigen();
    Fenster.zEintragen = vorher;
    if (zWDBausteine->MaxBausteine() < 0) {
        zAktWDNummer = -1;
        zAktBedingung = -1;
    } else {
        zAktWDNummer = 0;
        zAktBedingung = 0;
    }
    zAktWDBaustein = zWDBausteine->ZeigeBaustein(zAktWDNummer);
    zAlterName = zAktWDBaustein ? zAktWDBaustein->Bezeichnung : QString();
    WDBausteinAnzeigen();
    WDBedingungAnzeigen();
    Fenster.Geaendert();
}

bool VorgabenWennDannSeite::WDBausteineDoppelt() const
{
    if (!zAktWDBaustein)
        return false;
    for (qint64 i = 0; i <= zWDBausteine->MaxBausteine(); ++i) {
        if (i != zAktWDNummer && zWDBausteine->Bezeichnung(i).compare(zAktWDBaustein->Bezeichnung, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void VorgabenWennDannSeite::ListboxWDBausteine_CellAction(qint64 zeile)
{
    if (!zAktWDBaustein || zeile != zAktWDNummer)
        return;
    const QString neu = Bausteine->Text(zeile, 0);
    if (neu == zAktWDBaustein->Bezeichnung)
        return;
    // The old name is back at once; the message, and the editor opened
    // again, wait until the list has closed the finished editor.
    const auto zurueck = [this, zeile](const QString& meldung) {
        Bausteine->Setzen(zeile, 0, zAktWDBaustein->Bezeichnung);
        Bausteine->ZeileGeaendert(zeile);
        ListboxWDBausteine->Nachher([this, zeile, meldung] {
            Dialoge::Meldung(meldung);
            ListboxWDBausteine->ZelleBearbeiten(zeile, 0);
        });
    };
    if (neu.isEmpty()) {
        zurueck(QStringLiteral("Die Bezeichner dürfen nicht leer sein."));
        return;
    }
    const QString alt = zAktWDBaustein->Bezeichnung;
    zAktWDBaustein->Bezeichnung = neu;
    if (WDBausteineDoppelt()) {
        zAktWDBaustein->Bezeichnung = alt;
        zurueck(QStringLiteral("Ein Baustein mit diesem Namen existiert bereits."));
        return;
    }
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::ListboxWDBausteine_DragReorderRows(qint64 von, qint64 nach)
{
    if (von == nach || !zWDBausteine->Verschieben(von, nach))
        return;
    WDBausteinListeAnzeigen();
    zAktWDNummer = nach;
    zAktWDBaustein = zWDBausteine->ZeigeBaustein(nach);
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    ListboxWDBausteine->setCurrentIndex(Bausteine->index(int(nach), 0));
    ListboxWDBausteine->ZeileAuswaehlen(nach);
    Fenster.zEintragen = vorher;
    Fenster.Geaendert();
}

void VorgabenWennDannSeite::CheckSonst_ValueChanged()
{
    if (Fenster.zEintragen || !zAktWDBaustein)
        return;
    const bool an = CheckSonst->isChecked();
    EditSonst->setEnabled(an);
    zAktWDBaustein->bSonst = an;
    if (!an) {
        const bool vorher = Fenster.zEintragen;
        Fenster.zEintragen = true;
        EditSonst->clear();
        Fenster.zEintragen = vorher;
        zAktWDBaustein->SonstString.clear();
    }
    Fenster.Geaendert();
}

bool VorgabenWennDannSeite::WDBausteineLeer() const
{
    for (qint64 i = 0; i < Bausteine->Zeilenzahl(); ++i) {
        if (Bausteine->Text(i, 0).isEmpty())
            return true;
    }
    return false;
}

bool VorgabenWennDannSeite::SpeichernWennDann(bool fragen)
{
    if (const Sicherung antwort =
            Fenster.Seitenfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                                QStringLiteral("Sollen die Änderungen der bedingten Bausteine gespeichert werden?"));
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    if (WDBausteineLeer()) {
        Dialoge::Meldung(QStringLiteral("Die Bezeichner dürfen nicht leer sein."));
        return false;
    }
    KUVRADaten::WDBausteine = zWDBausteine->Clone();
    Nachrichtenzentrum::MessageWDBausteineGeaendert();
    Fenster.NichtGeaendert();
    return true;
}

bool VorgabenWennDannSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Which field had the focus last decides where a picked content goes.
    if (ereignis->type() == QEvent::FocusIn) {
        if (objekt == EditInhalt) {
            zDannGewaehlt = false;
            zSonstGewaehlt = false;
            InhalteEintragen(QStringLiteral("30,27,32,8"));
        } else if (objekt == EditDann) {
            InhalteEintragen(QStringLiteral("12,13,16,25,9,15,24,6,7"));
            zDannGewaehlt = true;
            zSonstGewaehlt = false;
        } else if (objekt == EditSonst) {
            InhalteEintragen(QStringLiteral("12,13,16,25,9,15,24,6,7"));
            zDannGewaehlt = false;
            zSonstGewaehlt = true;
        }
    }
    return VorgabenDatenSeite::eventFilter(objekt, ereignis);
}
