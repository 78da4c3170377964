#include "ui/settings/VorgabenTextSeite.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/ListenTextfeld.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ZiehbaresListenModell.h"
#include "ui/settings/VorgabenDaten.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

using namespace Entwurf;

// The rows of a text-module list: hidden identifier, name (edited in the
// cell), text (edited in the overlay field). Rows move by dragging.
class TextbausteinListe : public ZiehbaresListenModell
{
public:
    struct Zeile
    {
        qint64 id = 0;
        QString name;
        QString text;
    };

    explicit TextbausteinListe(QObject* parent)
        : ZiehbaresListenModell({{QStringLiteral("ID"), true},
                                 {QStringLiteral("Bezeichnung"), false, Qt::AlignLeft | Qt::AlignVCenter,
                                  ListenSpalte::Art::Bearbeitbar},
                                 {QStringLiteral("Text")}},
                                parent)
    {
    }

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (zeile < 0 || zeile >= Zeilenzahl())
            return {};
        const Zeile& z = zZeilen[size_t(zeile)];
        switch (spalte) {
        case 0:
            return QString::number(z.id);
        case 1:
            return z.name;
        case 2:
            // The list shows a text on one line; the cell keeps its breaks.
            return QString(z.text).replace(u'\n', u' ');
        default:
            return {};
        }
    }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        return spalte == 1 && zeile >= 0 && zeile < Zeilenzahl();
    }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        if (!Bearbeitbar(zeile, spalte) || !Feldgrenzen::Passt(text, TextBaustein::MaxBytesBezeichnung()))
            return false;
        zZeilen[size_t(zeile)].name = text;
        return true;
    }

    std::vector<Zeile> zZeilen;
};

VorgabenTextSeite::VorgabenTextSeite(VorgabenDaten& fenster, QWidget* parent, Art art)
    : VorgabenDatenSeite(fenster, parent)
    , zArt(art)
{
    const bool individuell = art == Art::Individuell;
    QFont titel = Systemschrift(true);
    titel.setPointSize(14);
    Platz(Beschriftung(this,
                       individuell ? QStringLiteral("Individuelle Textbausteine")
                                   : QStringLiteral("Globale Textbausteine"),
                       titel),
          individuell ? "StaticTextbausteine" : "StaticGlobalTextbausteine", {20, 15, 451, 30});

    ListBox = Platz(new Listenfeld(this), individuell ? "ListBoxTextBausteine" : "ListBoxBausteineGlobal",
                    {20, 50, 725, 396}, true);
    zListe = new TextbausteinListe(ListBox);
    ListBox->SetzeModell(zListe);
    ListBox->SetzeZeichner(this);
    ListBox->SetzeUeberschriftZeigen(false);
    ListBox->SetzeSpaltenbreiten(QStringLiteral("0,250,*"));
    ListBox->SetzeZeilenhoehe(20);
    ListBox->SetzeGitter(true, true);
    ListBox->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBox->setFont(individuell ? Schrift(QStringLiteral("Arial"), 12) : Systemschrift());
    ListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox->setFocusPolicy(Qt::ClickFocus);
    ListBox->setDragEnabled(true);
    ListBox->setAcceptDrops(true);
    ListBox->setDragDropMode(QAbstractItemView::DragDrop);
    ListBox->setDefaultDropAction(Qt::CopyAction);
    ListBox->setDragDropOverwriteMode(false);
    ListBox->setDropIndicatorShown(false);
    ListBox->viewport()->installEventFilter(this);
    zListe->Verschieben = [this](qint64 von, qint64 nach) {
        if (von == nach)
            return;
        Fenster.ManuelleEingabeAus();
        auto& zeilen = zListe->zZeilen;
        zListe->Neuaufbau([&] {
            TextbausteinListe::Zeile z = zeilen[size_t(von)];
            zeilen.erase(zeilen.begin() + von);
            zeilen.insert(zeilen.begin() + nach, z);
        });
        ListBox->setCurrentIndex(zListe->index(int(nach), 0));
        ListBox->ZeileAuswaehlen(nach);
        Fenster.Geaendert();
    };
    connect(ListBox, &Listenfeld::ZellTextGeaendert, this, [this](qint64, qint64) {
        if (!Fenster.zEintragen)
            Fenster.Geaendert();
    });

    BevelNeu = Platz(Knopf(this, QStringLiteral("Neu")), individuell ? "BevelNeu" : "BevelNeuGlobal",
                     {20, 464, 90, 22});
    BevelLoeschen = Platz(Knopf(this, QStringLiteral("Löschen")), individuell ? "BevelLoeschen" : "BevelLoeschenGlobal",
                          {125, 464, 90, 22});
    // The buttons keep their distance to the bottom edge.
    UntenHalten(BevelNeu);
    UntenHalten(BevelLoeschen);
    connect(BevelNeu, &QPushButton::clicked, this, &VorgabenTextSeite::BevelNeu_Pressed);
    connect(BevelLoeschen, &QPushButton::clicked, this, &VorgabenTextSeite::BevelLoeschen_Pressed);
}

std::shared_ptr<Textdaten>& VorgabenTextSeite::Sammlung() const
{
    return zArt == Art::Individuell ? KUVRADaten::Basistexte : KUVRADaten::Globaltexte;
}

QString VorgabenTextSeite::Zelle(qint64 zeile, qint64 spalte) const
{
    if (zeile < 0 || zeile >= zListe->Zeilenzahl())
        return {};
    return spalte == 2 ? zListe->zZeilen[size_t(zeile)].text : zListe->Text(zeile, spalte);
}

void VorgabenTextSeite::SetzeZelle(qint64 zeile, qint64 spalte, const QString& text)
{
    if (zeile < 0 || zeile >= zListe->Zeilenzahl())
        return;
    TextbausteinListe::Zeile& z = zListe->zZeilen[size_t(zeile)];
    if (spalte == 1)
        z.name = text;
    else if (spalte == 2)
        z.text = text;
    else
        return;
    zListe->ZelleGeaendert(zeile, spalte);
}

void VorgabenTextSeite::BausteineEintragen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    zListe->Neuaufbau([this] {
        zListe->zZeilen.clear();
        if (const std::shared_ptr<Textdaten>& sammlung = Sammlung()) {
            for (qint64 i = 0; i <= sammlung->MaxBausteine(); ++i) {
                if (const TextBausteinPtr b = sammlung->ZeigeBaustein(i))
                    zListe->zZeilen.push_back({b->ID, b->Bezeichnung, b->TextValue});
            }
        }
    });
    Fenster.zEintragen = vorher;
}

void VorgabenTextSeite::BausteineUebernehmen()
{
    auto neu = std::make_shared<Textdaten>();
    for (const TextbausteinListe::Zeile& z : zListe->zZeilen)
        neu->Anfuegen(std::make_shared<TextBaustein>(z.id, z.name, z.text));
    Sammlung() = neu;
}

bool VorgabenTextSeite::TextBausteineKorrekt() const
{
    return std::none_of(zListe->zZeilen.begin(), zListe->zZeilen.end(),
                        [](const TextbausteinListe::Zeile& z) { return z.name.isEmpty(); });
}

void VorgabenTextSeite::BevelNeu_Pressed()
{
    Fenster.ManuelleEingabeAus();
    // Larger than every identifier in the list and than any the collection
    // has handed out, so a module deleted in the list keeps its number.
    qint64 id = Sammlung() ? Sammlung()->neueID : 1;
    for (const TextbausteinListe::Zeile& z : zListe->zZeilen)
        id = std::max(id, z.id + 1);
    const qint64 zeile = zListe->Zeilenzahl();
    zListe->ZeilenEinfuegen(zeile, 1, [&] {
        zListe->zZeilen.push_back({id,
                                   zArt == Art::Individuell ? QStringLiteral("Neuer Baustein")
                                                            : QStringLiteral("Neuer globaler Baustein"),
                                   QString()});
    });
    ListBox->setCurrentIndex(zListe->index(int(zeile), 0));
    ListBox->ZeileAuswaehlen(zeile);
    if (zArt == Art::Individuell)
        ListBox->verticalScrollBar()->setValue(int(zeile));
    Fenster.Geaendert();
    Fenster.ManuelleEingabeAn(zeile, 2, Marker());
}

void VorgabenTextSeite::BevelLoeschen_Pressed()
{
    Fenster.ManuelleEingabeAus();
    const qint64 zeile = ListBox->AusgewaehlteZeile();
    const bool entfernt = zeile >= 0 && zeile < zListe->Zeilenzahl();
    if (entfernt) {
        ListBox->AuswahlAufheben();
        zListe->ZeilenEntfernen(zeile, 1, [&] { zListe->zZeilen.erase(zListe->zZeilen.begin() + zeile); });
    }
    if (entfernt || zArt == Art::Individuell)
        Fenster.Geaendert();
}

bool VorgabenTextSeite::SpeichernTexte(bool fragen)
{
    Fenster.ManuelleEingabeAus();
    const QString frage = zArt == Art::Individuell
                              ? QStringLiteral("Sollen die Änderungen der Standardtexte gespeichert werden?")
                              : QStringLiteral("Sollen die Änderungen der globalen Texte gespeichert werden?");
    if (const Sicherung antwort = Fenster.Seitenfrage(fragen, QStringLiteral("Vorgaben speichern?"), frage);
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    if (!TextBausteineKorrekt()) {
        Dialoge::Meldung(QStringLiteral("Die Bezeichner dürfen nicht leer sein."));
        return false;
    }
    BausteineUebernehmen();
    Fenster.NachrichtUebergehen(true);
    if (zArt == Art::Individuell)
        Nachrichtenzentrum::MessageBasisTexteGeaendert();
    else
        Nachrichtenzentrum::MessageGlobaleTexteGeaendert();
    // A message that reached no handler of this window leaves nothing to skip.
    Fenster.NachrichtUebergehen(false);
    Fenster.NichtGeaendert();
    return true;
}

bool VorgabenTextSeite::PaintCellBackground(QPainter& g, qint64 zeile, qint64, const QRect& rechteck,
                                            QStyle::State)
{
    if (ListBox->ZeileAusgewaehlt(zeile))
        g.fillRect(rechteck, QColor(0xff, 0xff, 0x00));
    else
        g.fillRect(rechteck, Qt::white);
    return true;
}

bool VorgabenTextSeite::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

bool VorgabenTextSeite::CellPressed(qint64 zeile, qint64 spalte, const QPoint&)
{
    // Any press ends an open entry first; a text cell opens one.
    Fenster.ManuelleEingabeAus();
    if (spalte == 2)
        Fenster.ManuelleEingabeAn(zeile, 2, Marker());
    return false;
}

void VorgabenTextSeite::CellEditorOpened(qint64, qint64, QLineEdit& editor)
{
    // The stored name has a byte limit: longer input is refused as typed.
    Bytegrenze::Setzen(editor, TextBaustein::MaxBytesBezeichnung());
}

bool VorgabenTextSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // While the overlay field is open the list does not scroll under it.
    if (objekt == ListBox->viewport() && ereignis->type() == QEvent::Wheel && Fenster.EingabeFeld &&
        Fenster.EingabeFeld->isVisible())
        return true;
    if (objekt == ListBox->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        Fenster.ManuelleEingabeAus();
    return VorgabenDatenSeite::eventFilter(objekt, ereignis);
}
