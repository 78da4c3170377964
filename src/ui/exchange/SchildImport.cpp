/*
 * Builds the modal window that offers the year groups and students read from SchILD and runs one
 * import at a time from it. The constructor reads the records, tests their encoding and fills the
 * year group list; a change of selection or encoding then rebuilds the student list, whose first
 * column ties a row to its record. Pressing the import button turns the rows into a list of record
 * positions for a SchildUebernahme, whose signals move the progress bar and unlock the controls at
 * the end. updateLaeuft and zKodierungWaehlen mark changes the code makes itself, so that the
 * slots do not take them for the user's.
 */
#include "ui/exchange/SchildImport.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Schilddaten.h"
#include "exchange/SchildUebernahme.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

SchildImport::SchildImport(QWidget* parent)
    : QDialog(parent)
    , zDaten(std::make_unique<Schilddaten>())
{
    setWindowTitle(QStringLiteral("Schildimport"));
    // A title bar without buttons: the window is left through "Abbrechen".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(698, 460);
    setModal(true);
    setFont(Entwurf::Systemschrift());

    butImport = Entwurf::Knopf(this, QStringLiteral("Importieren"));
    butImport->setObjectName(QStringLiteral("butImport"));
    butImport->setGeometry(578, 424, 100, 22);
    butImport->setDefault(true);

    listStufen = new Listenfeld(this);
    listStufen->setObjectName(QStringLiteral("listStufen"));
    listStufen->setGeometry(20, 36, 125, 212);
    StufenInhalt = Entwurf::Spalten(listStufen, {QString()}, QStringLiteral("100%"));
    listStufen->SetzeUeberschriftZeigen(false);
    listStufen->SetzeGitter(false, false);
    listStufen->SetzeZeilenhoehe(18);
    listStufen->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    listStufen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listStufen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    listSchueler = new Listenfeld(this);
    listSchueler->setObjectName(QStringLiteral("listSchueler"));
    listSchueler->setGeometry(157, 36, 522, 358);
    // The first column has width 0 and carries the record position as text, which
    // butImport_Pressed reads back to find the record behind a row.
    SchuelerInhalt = Entwurf::Spalten(
        listSchueler, {QString(), QStringLiteral("Name, Vorname"), QStringLiteral("Stufe")}, QStringLiteral("0,80%,*"));
    listSchueler->SetzeUeberschriftZeigen(true);
    listSchueler->SetzeGitter(false, false);
    listSchueler->SetzeZeilenhoehe(18);
    listSchueler->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    listSchueler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listSchueler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listSchueler->horizontalHeader()->setSectionsClickable(false);

    StaticStufen = Entwurf::Beschriftung(this, QStringLiteral("Stufen"));
    StaticStufen->setObjectName(QStringLiteral("StaticStufen"));
    StaticStufen->setGeometry(20, 14, 125, 20);
    StaticSchueler = Entwurf::Beschriftung(this, QStringLiteral("Schüler"));
    StaticSchueler->setObjectName(QStringLiteral("StaticSchueler"));
    StaticSchueler->setGeometry(157, 14, 200, 20);

    ImportProgress = new QProgressBar(this);
    ImportProgress->setObjectName(QStringLiteral("ImportProgress"));
    ImportProgress->setGeometry(0, 0, 698, 6);
    ImportProgress->setTextVisible(false);
    ImportProgress->setMaximum(100);
    ImportProgress->hide();

    PopupEncoding = new TextCodierer(this);
    PopupEncoding->setObjectName(QStringLiteral("PopupEncoding"));
    PopupEncoding->setGeometry(157, 422, 231, 24);

    butAbbrechen = Entwurf::Knopf(this, QStringLiteral("Abbrechen"));
    butAbbrechen->setObjectName(QStringLiteral("butAbbrechen"));
    butAbbrechen->setGeometry(466, 424, 100, 22);

    StaticKodierung = Entwurf::Beschriftung(this, QStringLiteral("Textkodierung"));
    StaticKodierung->setObjectName(QStringLiteral("StaticKodierung"));
    StaticKodierung->setGeometry(157, 400, 231, 20);

    connect(butImport, &QPushButton::clicked, this, &SchildImport::butImport_Pressed);
    connect(listStufen, &Listenfeld::AuswahlGeaendert, this, &SchildImport::listStufen_SelectionChanged);
    connect(listSchueler, &Listenfeld::AuswahlGeaendert, this, &SchildImport::ImportFreigeben);
    connect(PopupEncoding, &TextCodierer::Action, this, &SchildImport::PopupEncoding_Action);
    connect(butAbbrechen, &QPushButton::clicked, this, &SchildImport::butAbbrechen_Pressed);

    // The records, and the year groups in the order of their first
    // occurrence, as read.
    updateLaeuft = false;
    // Reading has to come first, since the encoding test and the year groups both draw on zDaten.
    zDaten->DatenImportieren();
    // Every line is tested in the encoding shown: files that are no text
    // offer nothing to import.
    const bool text = !KodierungPruefen(true).KeinText;
    // Filling the list may report selection changes; the flag keeps listStufen_SelectionChanged
    // from rebuilding the student list meanwhile.
    updateLaeuft = true;
    StufenInhalt->AllesLoeschen();
    // Element() is counted from 1 here, the rows of the list from 0. With text false the loop does
    // not run once, so the window opens with an empty list.
    for (qint64 i = 1; text && i <= zDaten->gefundeneStufen.Anzahl(); ++i)
        StufenInhalt->NeueZeile({zDaten->gefundeneStufen.Element(i)});
    updateLaeuft = false;
    ImportFreigeben();
}

// Defined here and not in the header, because unique_ptr needs the complete type Schilddaten to
// delete it, and the header only declares that class.
SchildImport::~SchildImport() = default;

void SchildImport::ImportFreigeben()
{
    butImport->setEnabled(!ImportLaeuft() && !listSchueler->AusgewaehlteZeilen().isEmpty());
}

bool SchildImport::ImportLaeuft() const
{
    // A finished run stays in zLauf until the next one starts, so a pointer that is not null does
    // not yet mean that an import is on.
    return zLauf != nullptr && zLauf->Laeuft();
}

void SchildImport::UpdateSchuelerListe()
{
    // The choice is compared with the raw bytes of the year group, not with the decoded text, so
    // another encoding does not change which students match.
    Menge gewaehlt;
    for (qint64 zeile = 0; zeile < StufenInhalt->Zeilenzahl(); ++zeile) {
        if (listStufen->ZeileAusgewaehlt(zeile))
            gewaehlt.Einfuegen(StufenInhalt->Zelle(zeile, 0));
    }
    const TextEncoding kodierung = PopupEncoding->LiefereEncoding();
    SchuelerInhalt->AllesLoeschen();
    for (qint64 position = 0; position <= zDaten->Anzahl(); ++position) {
        const SchuelerBasisdaten* basis = zDaten->LiefereSchuelerBasis(position);
        if (!gewaehlt.Enthalten(basis->Jahrgang.Roh()))
            continue;
        // Row and record position drift apart as soon as a record is left out: if of the records
        // 0, 1 and 2 the middle one is in a year group not chosen, rows 0 and 1 hold the positions
        // 0 and 2.
        SchuelerInhalt->NeueZeile(
            {QString::number(position),
             basis->Name.Lesen(kodierung) + QStringLiteral(", ") + basis->Rufname.Lesen(kodierung),
             basis->Jahrgang.Lesen(kodierung)});
    }
    // The row numbers now stand for other students, so no earlier selection may survive. The
    // button is worked out again afterwards and goes grey.
    listSchueler->AuswahlAufheben();
    ImportFreigeben();
}

void SchildImport::listStufen_SelectionChanged()
{
    if (!updateLaeuft)
        UpdateSchuelerListe();
}

void SchildImport::PopupEncoding_Action()
{
    if (!zKodierungWaehlen)
        KodierungPruefen(false);
    // The list is rebuilt whatever the test found, in the encoding the chooser shows by then,
    // which the test itself may have changed.
    UpdateSchuelerListe();
}

Kodierungsfrage::Antwort SchildImport::KodierungPruefen(bool anbieten)
{
    const Kodierungsfrage::Antwort antwort =
        Kodierungsfrage::Stellen(zDaten->Pruefdateien(), PopupEncoding->LiefereEncoding(), anbieten);
    if (antwort.Gewaehlt) {
        // The chooser's own action would test again.
        zKodierungWaehlen = true;
        Kodierungsfrage::Waehlen(*PopupEncoding, *antwort.Gewaehlt);
        zKodierungWaehlen = false;
    }
    return antwort;
}

void SchildImport::butAbbrechen_Pressed()
{
    reject();
}

void SchildImport::reject()
{
    // Escape and a request to close the dialog end up here as well as "Abbrechen", so this one
    // test holds the window open for the whole run.
    if (ImportLaeuft())
        return;
    QDialog::reject();
}

void SchildImport::butImport_Pressed()
{
    if (ImportLaeuft())
        return;
    QList<qint64> zeilen;
    bool gewaehlt = false;
    for (qint64 zeile = 0; zeile < SchuelerInhalt->Zeilenzahl(); ++zeile) {
        bool ok = false;
        const qint64 position = SchuelerInhalt->Zelle(zeile, 0).toLongLong(&ok);
        // One entry for each shown row, -1 where nothing is to be imported: rows with the
        // positions 0, 2 and 5, of which the second is selected, give -1, 2, -1.
        zeilen.append(ok && listSchueler->ZeileAusgewaehlt(zeile) ? position : -1);
        gewaehlt = gewaehlt || zeilen.last() >= 0;
    }
    // Without a selection the button is disabled; Return does not run it either.
    if (!gewaehlt)
        return;
    // The previous run is released here and not at its end; for the first import the pointer is
    // null and delete does nothing.
    delete zLauf;
    zLauf = new SchildUebernahme(*zDaten, zeilen, PopupEncoding->LiefereEncoding(), this);
    // A run whose new students the document cannot hold is not begun.
    if (zLauf->ZuVieleNeue()) {
        delete zLauf;
        zLauf = nullptr;
        Dialoge::Meldung(Schuelerliste::ImportZuGrossText(KUVRADaten::alleSchueler->FreiePlaetze()));
        return;
    }
    // The maximum is the index of the last row, selected or not: three rows give 2.
    ImportProgress->setMaximum(std::max<qint64>(zeilen.size() - 1, 0));
    ImportProgress->setValue(0);
    ImportProgress->show();
    // The selection the run was started on stays as it is until it ends.
    Freigeben(false);
    // The connections belong to this run object and vanish when it is deleted, so a second import
    // does not report twice. They are made before Starten() so that no signal is missed.
    connect(zLauf, &Auftrag::Fortschritt, ImportProgress,
            [this](qint64 stand) { ImportProgress->setValue(int(stand)); });
    connect(zLauf, &Auftrag::Fertig, this, &SchildImport::ImportBeendet);
    zLauf->Starten();
}

void SchildImport::ImportBeendet()
{
    ImportProgress->hide();
    Freigeben(true);
    // zLauf is not deleted here, because this slot is called by its own signal.
    zLauf->Melden();
}

void SchildImport::Freigeben(bool an)
{
    const QList<QWidget*> steuerelemente {butImport, butAbbrechen, listStufen, listSchueler, PopupEncoding};
    for (QWidget* steuerelement : steuerelemente)
        steuerelement->setEnabled(an);
    // The loop above has enabled the import button regardless of the selection; this sets it
    // right.
    if (an)
        ImportFreigeben();
}
