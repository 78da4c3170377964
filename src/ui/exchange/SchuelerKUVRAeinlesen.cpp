/*
 * Shows the files found by WahlImport::Auflisten in a list and reads in the rows the user selects.
 * The window owns the rows in zZeilen, and the model WahlZeilen reads them by reference, so each
 * change to them has to be announced through the model. UpdateImportListe fills the list, and the
 * selection decides whether the toolbar button is enabled. That button leads to SchuelerEinlesen,
 * after which the rows are redrawn. The window is also the list's painter and greys rows already
 * read.
 */
#include "ui/exchange/SchuelerKUVRAeinlesen.h"

#include "core/Hilfsmittel.h"
#include "ui/core/Bildressourcen.h"
#include "ui/exchange/Importbilder.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

// The rows of the window over its list of matched files.
class WahlZeilen : public ListenModell
{
public:
    // Keeps a reference to the caller's list, not a copy: later changes show up here at once, and
    // the list must exist whenever the model is asked for a row.
    WahlZeilen(const QList<WahlImport::Zeile>& zeilen, QObject* eltern)
        : ListenModell(Spalten(), eltern)
        , zZeilen(zeilen)
    {
    }
    qint64 Zeilenzahl() const override { return zZeilen.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        const WahlImport::Zeile& z = zZeilen.at(zeile);
        switch (spalte) {
        case WahlImport::SpalteGUID:
            return z.GUID;
        case WahlImport::SpalteGelesen:
            return Hilfsmittel::BoolToStr(z.Gelesen);
        case WahlImport::SpalteName:
            return z.Name;
        case WahlImport::SpalteDatei:
            return z.Datei;
        // The check mark columns have no text; their state comes from Angekreuzt.
        default:
            return QString();
        }
    }
    bool Angekreuzt(qint64 zeile, qint64 spalte) const override
    {
        const WahlImport::Zeile& z = zZeilen.at(zeile);
        // Columns other than these two give false, whatever the row holds.
        return spalte == WahlImport::SpalteNeu ? z.Neu : spalte == WahlImport::SpalteOK && z.OK;
    }
    // The marks show what the row data says; a click changes nothing in it.
    bool AnkreuzenSetzen(qint64, qint64, bool) override { return false; }

private:
    static QList<ListenSpalte> Spalten()
    {
        ListenSpalte versteckt;
        versteckt.Versteckt = true;
        ListenSpalte haken;
        haken.Typ = ListenSpalte::Art::Ankreuzfeld;
        haken.Ausrichtung = Qt::AlignCenter;
        ListenSpalte neu = haken;
        neu.Ueberschrift = QStringLiteral("Neu");
        ListenSpalte name;
        name.Ueberschrift = QStringLiteral("Name");
        ListenSpalte ok = haken;
        ok.Ueberschrift = QStringLiteral("OK");
        // The order has to agree with the WahlImport column constants used in Text and Angekreuzt,
        // and with the six widths set by the window, where the three hidden columns have 0.
        return {versteckt, versteckt, neu, name, versteckt, ok};
    }
    const QList<WahlImport::Zeile>& zZeilen;
};

namespace
{
void BildRegistrieren()
{
    // The flag is static, so the picture is registered once, however many of these windows are
    // opened.
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A sheet with an arrow coming in from the left.
    Bildressourcen::Registrieren(QStringLiteral("ToolLiteErgebnis"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0x1d5fa8), QColor(0x3c8ae0)); });
}
} // namespace

SchuelerKUVRAeinlesen::SchuelerKUVRAeinlesen(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KUVRAlite einlesen"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    BildRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolEinlesen =
        ToolbarWerkzeuge->Knopf("ToolItemEinlesen", QStringLiteral("Daten einlesen"), "ToolLiteErgebnis", false);
    // Nothing is selected yet; Importliste_SelectionChanged enables the button later.
    zToolEinlesen->setEnabled(false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolEinlesen, ToolbarWerkzeuge->Dehnung()});

    auto* mitte = new QWidget(this);
    mitte->setFont(Entwurf::Systemschrift());
    setCentralWidget(mitte);
    Importliste = new Listenfeld(mitte);
    Importliste->setObjectName(QStringLiteral("Importliste"));
    zModell = new WahlZeilen(zZeilen, Importliste);
    Importliste->SetzeModell(zModell);
    // "Name" takes what the scroll bar leaves of its 340 points, so that "OK"
    // stays whole inside the 420 of the list.
    Importliste->SetzeSpaltenbreiten(QStringLiteral("0,0,40,*,0,40"));
    Importliste->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    Importliste->SetzeUeberschriftZeigen(true);
    Importliste->SetzeZeilenhoehe(18);
    Importliste->SetzeGitter(true, true);
    Importliste->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    Importliste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Importliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Importliste->SetzeZeichner(this);
    // At 25, 30 in a frame of 470 by 530: the list keeps these margins and
    // grows with the window's height.
    auto* rahmen = new QVBoxLayout(mitte);
    // 470 less 25 on each side leaves the list its 420; 530 less 30 above and 20 below makes it
    // 480 high at first.
    rahmen->setContentsMargins(25, 30, 25, 20);
    rahmen->addWidget(Importliste);

    // The toolbar's height comes on top of the list's frame of 470 by 530.
    const int leiste = ToolbarWerkzeuge->sizeHint().height();
    resize(470, 530 + leiste);
    // Minimum and maximum width are equal, so only the height can be changed.
    setMinimumSize(470, 64);
    setMaximumSize(470, 32000);

    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &SchuelerKUVRAeinlesen::ToolbarWerkzeuge_Pressed);
    connect(Importliste, &Listenfeld::AuswahlGeaendert, this, &SchuelerKUVRAeinlesen::Importliste_SelectionChanged);
    // Comes last, because it uses the model, the list and the toolbar button created above.
    UpdateImportListe();
}

SchuelerKUVRAeinlesen::~SchuelerKUVRAeinlesen() = default;

void SchuelerKUVRAeinlesen::UpdateImportListe()
{
    // Empties the list first, so that no old rows remain in it while Auflisten gathers the new
    // ones. Both changes to zZeilen run inside Neuaufbau, since the model reads that same list.
    zModell->Neuaufbau([&] { zZeilen.clear(); });
    const QList<WahlImport::Zeile> neu = WahlImport::Auflisten();
    zModell->Neuaufbau([&] { zZeilen = neu; });
    // Called directly, so the button fits the new list even if the rebuild reports no selection
    // change.
    Importliste_SelectionChanged();
}

void SchuelerKUVRAeinlesen::SchuelerEinlesen()
{
    WahlImport::Einlesen(zZeilen, Importliste->AusgewaehlteZeilen());
    // The files are not listed anew after reading; the existing rows are redrawn, and those now
    // marked Gelesen turn grey.
    zModell->AllesGeaendert();
    Importliste->viewport()->update();
}

void SchuelerKUVRAeinlesen::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    // Names are compared without regard to case; other toolbar items have no effect here.
    if (name.compare(QLatin1String("ToolItemEinlesen"), Qt::CaseInsensitive) == 0)
        SchuelerEinlesen();
    else if (name.compare(QLatin1String("ToolItemHilfe"), Qt::CaseInsensitive) == 0)
        Hilfsmittel::ZeigeHilfe(QStringLiteral("kuvraliteeinlesen"));
}

void SchuelerKUVRAeinlesen::Importliste_SelectionChanged()
{
    zToolEinlesen->setEnabled(!Importliste->AusgewaehlteZeilen().isEmpty());
}

bool SchuelerKUVRAeinlesen::PaintCellText(QPainter& g, qint64 zeile, qint64, const QRect&, QStyle::State)
{
    // Only the pen is set, and false leaves drawing the text to the list. The range check keeps
    // at() from being called with a row that zZeilen does not have.
    if (zeile >= 0 && zeile < zZeilen.size() && zZeilen.at(zeile).Gelesen)
        g.setPen(QColor(0xAA, 0xAA, 0xAA));
    return false;
}

bool SchuelerKUVRAeinlesen::CellPressed(qint64, qint64 spalte, const QPoint&)
{
    return spalte == WahlImport::SpalteNeu || spalte == WahlImport::SpalteOK;
}
