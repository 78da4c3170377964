#pragma once

#include "blocking/Blockung.h"
#include "blocking/Kursauswahl.h"
#include "exchange/PortavoAnfrage.h"
#include "settings/Lernabschnitt.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

class HTTPSVerbindung;
class Listenfeld;
class Listeninhalt;
class ProgrammEinstellungen;
class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class StundenplanLauf;
class ToolbarVorlage;

// The data-exchange window "Datenaustausch Marun": one pane each for the
// blocking program Velko, the timetable program and the school web platform
// Portavo, chosen with the toolbar. At most one is open
// (Einzelfenster<MarunDaten>); it refuses to stay open while the learning
// periods of the document lack a school year, designation, class or stage.
//
// The web-platform pane sends its requests over HTTPS on a connection per
// flow; a flow's "OK" button waits while its request runs, so a second press
// cannot start the flow again in its middle.
class MarunDaten : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // The panes of the page panel.
    enum Pane : qint64 {
        Velko = 0,
        Horavi = 1,
        Portavo = 2,
    };
    // The columns of LBKurse: the visible text, then the part-blocking
    // number, the level ("0", "1", "2"), the child count or the group's
    // course count, the group index and the course number.
    enum Spalte : qint64 {
        SpalteText = 0,
        SpalteTeil = 1,
        SpalteEbene = 2,
        SpalteAnzahl = 3,
        SpalteGruppe = 4,
        SpalteKurs = 5,
    };
    static constexpr int kBreite = 388;
    static constexpr int kHoehe = 538;
    // The message of incomplete learning periods, naming the first one and
    // what it lacks.
    static QString Unvollstaendig(const ProgrammEinstellungen* einstellungen);
    static const QString kKeineBlockung;
    static const QString kSynchronisiert;
    static const QString kSchuelerSynchronisiert;
    static const QString kFehlstundenImportiert;
    static const QString kStundenplanImportiert;
    // The records of one page of absences; a full page asks for the next.
    static constexpr qint64 kSeitengroesse = 1000;

    MarunDaten();
    ~MarunDaten() override;

    // Whether the completeness check closed the window while it was built.
    bool Abgewiesen() const { return zAbgewiesen; }

    void ToolbarToggle(const QString& name);
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void PagePanelEinstellungen_PanelChanged(qint64 seite);
    void MPortavoAnders() override;

    // The course tree.
    void KurseEintragen();
    void UpdateKurse();
    qint64 AuswahlAuswerten() const;
    qint64 ZaehleHierarchie0(qint64 teil) const;
    qint64 ZaehleHierarchie1(qint64 teil, qint64 gruppe) const;
    void LBKurse_RowExpanded(qint64 zeile);
    void LBKurse_DoublePressed();
    void LBKurse_SelectionChanged();
    void CheckAlleKurse_ValueChanged();
    // The visible text of a course row, from the model.
    QString Kurstext(qint64 teil, qint64 gruppe, qint64 kurs) const;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MKurslehrerGeaendert() override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;

    // The half-year menu of the course lists.
    void BevPortavoExportKurslisten_Opening();
    void BevPortavoExportKurslisten_MenuSelected(QAction* item);

    // The absences range.
    void BevPortavoImportFehlstunden_Opening();
    void DatumAnpassen();

    // The learning-sections import.
    void ButPortavoAbschnitte_Pressed();
    void ImportLernabschnitte_ContentReceived(int status, const QByteArray& inhalt);

    // The course-list export.
    void butPortavoKurslistenExport_Pressed();
    void KurslistenConnection_ContentReceived(int status, const QByteArray& inhalt);
    // The student-identifier import.
    void ButPortavoSchuelerID_Pressed();
    void ImportSchuelerIDConnection_ContentReceived(int status, const QByteArray& inhalt);
    // The absences import: all pages are fetched first, then the half-year
    // is cleared and booked in one step; a failure leaves it as it was.
    void ButPortavoFehlstunden_Pressed();
    void ImportiereFehlstunden();
    void ImportFehlstundenConnection_ContentReceived(int status, const QByteArray& inhalt);

    // The Velko and timetable-program panes.
    void ButVelkoKurseExport_Pressed();
    void ButVelkoSchuelerExport_Pressed();
    void ButHoraviKurseExport_Pressed();
    void ButHoraviKlausurenExport_Pressed();
    void BevHoraviExportKlausuren_Opening();
    void BevHoraviExportKlausuren_MenuSelected(QAction* item);
    void AblageConnection_ContentReceived(int status, const QByteArray& inhalt);
    void ButHoraviStundenplanImport_Pressed();
    void ImportStundenplanConnection_ContentReceived(int status, const QByteArray& inhalt);
    // A half-year menu "vorsatz + abbreviation" with the current half-year
    // chosen, and a choice in it.
    static void HalbjahrMenueFuellen(QToolButton* knopf, const QString& vorsatz, qint64& halbjahr);
    static void HalbjahrWaehlen(QToolButton* knopf, QAction* item, qint64& halbjahr);

    // The transport failure of a flow's connection.
    void Verbindungsfehler(PortavoAnfrage::Weg weg, const QString& meldung);

    // The time-out of each flow in seconds; tests shorten them.
    int zZeitlimitKurslisten = PortavoAnfrage::Zeitlimit(PortavoAnfrage::Weg::Kurslisten);
    int zZeitlimitAbruf = PortavoAnfrage::Zeitlimit(PortavoAnfrage::Weg::Lernabschnitte);

    qint64 aktpanel = 0;
    QAction* zToolVelko = nullptr;
    QAction* zToolHoravi = nullptr;
    QAction* zToolPortavo = nullptr;
    qint64 zHoraviKurseSemester = 0;
    qint64 zHoraviStundenplanSemester = 0;
    BlockungPtr zBlockung;
    qint64 zHoraviKlausurAktuell = 0;
    qint64 zVelkoKurseSemester = 0;
    qint64 zPortavoKurseSemester = 0;
    qint64 zSkipAnzahl = 0;
    // Invalid while none is set.
    QDateTime AbDatum;
    QDateTime BisDatum;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QStackedWidget* PagePanelEinstellungen = nullptr;

    QLabel* LabelVelko = nullptr;
    QGroupBox* GroupBoxExportVelko = nullptr;
    QToolButton* BevVelkoExportSchueler = nullptr;
    QPushButton* ButVelkoSchuelerExport = nullptr;
    QToolButton* BevVelkoExportBlockung = nullptr;
    QPushButton* ButVelkoKurseExport = nullptr;
    QGroupBox* GroupBoxImportVelko = nullptr;

    QLabel* LabelHoravi = nullptr;
    QGroupBox* GroupBoxExportHoravi = nullptr;
    QToolButton* BevHoraviExportKurse = nullptr;
    QPushButton* ButHoraviKurseExport = nullptr;
    QToolButton* BevHoraviExportKlausuren = nullptr;
    QPushButton* ButHoraviKlausurenExport = nullptr;
    QGroupBox* GroupBoxImportHoravi = nullptr;
    QToolButton* BevHoraviImportStundenplan = nullptr;
    QPushButton* ButHoraviStundenplanImport = nullptr;
    // The progress of a timetable file being read, and its "Abbrechen";
    // hidden while none is read.
    QProgressBar* StundenplanFortschritt = nullptr;
    QPushButton* ButStundenplanAbbrechen = nullptr;

    QLabel* LabelPortavo = nullptr;
    QGroupBox* GroupBoxExportPortavo = nullptr;
    QToolButton* BevPortavoExportKurslisten = nullptr;
    QPushButton* butPortavoKurslistenExport = nullptr;
    QCheckBox* CheckAlleKurse = nullptr;
    Listenfeld* LBKurse = nullptr;
    Listeninhalt* LBKurseInhalt = nullptr;
    QLabel* StaticKurszahl = nullptr;
    QLabel* STcounter = nullptr;
    QGroupBox* GroupBoxImportHoravi1 = nullptr;
    QToolButton* BevPortavoImportAbschnitte = nullptr;
    QPushButton* ButPortavoAbschnitte = nullptr;
    QToolButton* BevPortavoExportSchueler = nullptr;
    QPushButton* ButPortavoSchuelerID = nullptr;
    QToolButton* BevPortavoImportFehlstunden = nullptr;
    QDateEdit* DateTimePickerAb = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePickerBis = nullptr;
    QPushButton* ButPortavoFehlstunden = nullptr;

    HTTPSVerbindung* AblageConnection = nullptr;
    HTTPSVerbindung* ImportStundenplanConnection = nullptr;
    HTTPSVerbindung* KurslistenConnection = nullptr;
    HTTPSVerbindung* ImportFehlstundenConnection = nullptr;
    HTTPSVerbindung* ImportLernabschnitte = nullptr;
    HTTPSVerbindung* ImportSchuelerIDConnection = nullptr;

private:
    void PanesAnlegen();
    void ToolbarInit();
    void VerbindungenAnlegen();
    // The connection and the "OK" button of a flow.
    HTTPSVerbindung* Verbindung(PortavoAnfrage::Weg weg) const;
    QPushButton* Knopf(PortavoAnfrage::Weg weg) const;
    // Runs the access check; true when the flow may send.
    bool ZugangPruefen() const;
    // Sends the request on its flow's connection, the flow's button waiting
    // until the chain ends; false (with the message shown) when the request
    // cannot go out.
    bool Senden(const PortavoAnfrage& anfrage);
    // The flow's chain has ended: its button may be pressed again.
    void Beendet(PortavoAnfrage::Weg weg);

    // The tree row as the course walk takes it.
    Kursbaumzeile Baumzeile(qint64 zeile) const;
    // The learning period of the current half-year; nullptr when none.
    LernabschnittPtr AktuellerAbschnitt() const;
    // Whether it carries the platform's identifier; says so when not.
    bool AbschnittSynchronisiert() const;

    // Fills the menus of the Velko and timetable-program panes and binds
    // their controls.
    void AustauschmenuesFuellen();
    // An export: without the platform to the file the user names (written
    // whole or not at all), with it into the file store as a record of the
    // kind. bauen gives the document's text; false when nothing went out.
    bool Exportieren(const QString& name, const QString& typ, const std::function<QString()>& bauen);

    bool zAbgewiesen = false;
    // The blocking the timetable download goes to: the one of the press.
    BlockungPtr zStundenplanBlockung;
    // The timetable file being read as a job, and its end: a finished run is
    // taken over (with its questions) only now, a cancelled one changes nothing.
    QPointer<StundenplanLauf> zStundenplanLauf;
    void StundenplanLaufBeendet();
    void StundenplanLaufZeigen(bool laeuft);
    // The running absences import: its half-year, class, range and the pages so far.
    qint64 zFehlstundenHalbjahr = 0;
    QString zFehlstundenKlasse;
    QDateTime zFehlstundenAb;
    QDateTime zFehlstundenBis;
    QList<QJsonArray> zFehlstundenSeiten;
};
