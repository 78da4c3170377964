// The Velko and timetable-program panes: the exports of a blocking, the
// student list, the courses and an exam plan, to a local file or to the web
// platform's file store, and the timetable import from a file or the store.

#include "ui/exchange/MarunDaten.h"

#include "blocking/Blockungen.h"
#include "core/Dateiersatz.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/controls/AustauschOeffnenDialog.h"
#include "ui/controls/AustauschSpeichernDialog.h"
#include "ui/core/HTTPSVerbindung.h"
#include "ui/exchange/StundenplanLauf.h"

#include <QAction>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <nlohmann/json.hpp>

// The menus keep their choices in members, and a button press turns a choice into a document or an
// import. Exports go through Exportieren, which writes a file or hands the text to Senden; the
// store's reply arrives later in AblageConnection_ContentReceived. A timetable comes either from a
// file through a StundenplanLauf, ending in StundenplanLaufBeendet, or from the store, ending in
// ImportStundenplanConnection_ContentReceived. Until a run or a reply takes it, the target
// blocking waits in zStundenplanBlockung. AustauschmenuesFuellen has to run first, because it
// fills the menus and connects the handlers.
const QString MarunDaten::kStundenplanImportiert =
    QStringLiteral("Der Stundenplan für das aktuelle Halbjahr wurde erfolgreich importiert.");

namespace
{
// Accepts one half-year past HalbjahrMax(): with a maximum of 6, 7 is still looked up, while 0 and
// 8 give an empty text, as does a document without rules.
QString Kuerzel(qint64 halbjahr)
{
    const auto& apo = KUVRADaten::APODaten;
    return apo && halbjahr >= 1 && halbjahr <= apo->HalbjahrMax() + 1 ? apo->HalbjahrKuerzel(halbjahr) : QString();
}

QString KeineBlockung(qint64 halbjahr, const QString& zweck)
{
    return QStringLiteral("Für das Halbjahr ") + Kuerzel(halbjahr) +
        QStringLiteral(" ist keine Blockung festgelegt!\n\n") + zweck;
}

const QString kExportZweck =
    QStringLiteral("Der Export von Kursen ist nur möglich, wenn eine aktuelle Blockung existiert.");

QString Text(const nlohmann::ordered_json& dokument)
{
    // The two-space indent keeps the document readable; ordered_json writes the keys in the order
    // in which they were inserted.
    return QString::fromStdString(dokument.dump(2));
}

QString Klausurtext(const Klausurplanung& plan)
{
    return plan.Bezeichnung + QStringLiteral(" (") + Kuerzel(plan.Semester) + u')';
}

BlockungPtr AktuelleBlockung(qint64 halbjahr)
{
    return KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(halbjahr) : nullptr;
}
} // namespace

// Entry p of the menu stands for half-year p + 1, and HalbjahrWaehlen depends on that order. If
// the current half-year lies outside 1..max, no entry is checked, yet halbjahr and the button text
// still take it.
void MarunDaten::HalbjahrMenueFuellen(QToolButton* knopf, const QString& vorsatz, qint64& halbjahr)
{
    QMenu* menue = knopf->menu();
    menue->clear();
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    // Without rules the maximum is 0, so the loop adds nothing and the menu stays empty.
    const qint64 max = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
    for (qint64 i = 1; i <= max; ++i) {
        QAction* eintrag = menue->addAction(vorsatz + Kuerzel(i));
        eintrag->setCheckable(true);
        eintrag->setChecked(i == aktuell);
    }
    halbjahr = aktuell;
    knopf->setText(vorsatz + Kuerzel(aktuell));
}

// Finds the half-year by the position of the entry with the same text: the third entry has p = 2
// and sets halbjahr to 3. The caller's member is changed through the reference.
void MarunDaten::HalbjahrWaehlen(QToolButton* knopf, QAction* item, qint64& halbjahr)
{
    if (!item)
        return;
    const QString text = item->text();
    if (text == knopf->text()) {
        // The menu flipped the mark with the click: it stays on.
        item->setChecked(true);
        return;
    }
    // The entries are checkable independently of one another, so the loop clears the other marks
    // as well as setting the new one.
    const QList<QAction*> eintraege = knopf->menu()->actions();
    for (qint64 p = 0; p < eintraege.size(); ++p) {
        const bool gewaehlt = eintraege.at(p)->text() == text;
        eintraege.at(p)->setChecked(gewaehlt);
        if (gewaehlt)
            halbjahr = p + 1;
    }
    knopf->setText(text);
}

// Meant to run once per window, since each further call would connect the handlers again and a
// single press would then act twice. The buttons need their menus and the connections must exist
// beforehand.
void MarunDaten::AustauschmenuesFuellen()
{
    HalbjahrMenueFuellen(BevVelkoExportBlockung, QStringLiteral("Kurse "), zVelkoKurseSemester);
    HalbjahrMenueFuellen(BevHoraviExportKurse, QStringLiteral("Kurse "), zHoraviKurseSemester);
    HalbjahrMenueFuellen(BevHoraviImportStundenplan, QStringLiteral("Stundenplan "), zHoraviStundenplanSemester);
    BevHoraviExportKlausuren_Opening();
    // The handler hangs on the menu, not on its entries: clear() removes the entries but keeps the
    // menu, so refilling it does not lose the connection. Each lambda passes the half-year member
    // of its own button.
    connect(BevVelkoExportBlockung->menu(), &QMenu::triggered, this,
            [this](QAction* a) { HalbjahrWaehlen(BevVelkoExportBlockung, a, zVelkoKurseSemester); });
    connect(BevHoraviExportKurse->menu(), &QMenu::triggered, this,
            [this](QAction* a) { HalbjahrWaehlen(BevHoraviExportKurse, a, zHoraviKurseSemester); });
    connect(BevHoraviImportStundenplan->menu(), &QMenu::triggered, this,
            [this](QAction* a) { HalbjahrWaehlen(BevHoraviImportStundenplan, a, zHoraviStundenplanSemester); });
    connect(BevHoraviExportKlausuren->menu(), &QMenu::triggered, this,
            &MarunDaten::BevHoraviExportKlausuren_MenuSelected);
    connect(ButVelkoKurseExport, &QPushButton::clicked, this, &MarunDaten::ButVelkoKurseExport_Pressed);
    connect(ButVelkoSchuelerExport, &QPushButton::clicked, this, &MarunDaten::ButVelkoSchuelerExport_Pressed);
    connect(ButHoraviKurseExport, &QPushButton::clicked, this, &MarunDaten::ButHoraviKurseExport_Pressed);
    connect(ButHoraviKlausurenExport, &QPushButton::clicked, this, &MarunDaten::ButHoraviKlausurenExport_Pressed);
    connect(ButHoraviStundenplanImport, &QPushButton::clicked, this, &MarunDaten::ButHoraviStundenplanImport_Pressed);
    // Only asks the run to stop. The controls are reset in StundenplanLaufBeendet once the run
    // reports its end; with no run the press does nothing.
    connect(ButStundenplanAbbrechen, &QPushButton::clicked, this, [this] {
        if (zStundenplanLauf)
            zStundenplanLauf->Abbrechen();
    });
    connect(AblageConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                AblageConnection_ContentReceived(status, inhalt);
            });
    connect(AblageConnection, &HTTPSVerbindung::Error, this,
            [this](const QString& meldung) { Verbindungsfehler(PortavoAnfrage::Weg::Ablage, meldung); });
    connect(ImportStundenplanConnection, &HTTPSVerbindung::ContentReceived, this,
            [this](const QUrl&, int status, const QByteArray& inhalt) {
                ImportStundenplanConnection_ContentReceived(status, inhalt);
            });
    connect(ImportStundenplanConnection, &HTTPSVerbindung::Error, this,
            [this](const QString& meldung) { Verbindungsfehler(PortavoAnfrage::Weg::Stundenplan, meldung); });
}

// Rebuilds the menu so that an entry's position equals the plan's index, and takes the document's
// current plan as the choice. Without a list of plans the choice is -1.
void MarunDaten::BevHoraviExportKlausuren_Opening()
{
    QMenu* menue = BevHoraviExportKlausuren->menu();
    menue->clear();
    const auto& plaene = KUVRADaten::alleKlausurplanungen;
    zHoraviKlausurAktuell = plaene ? plaene->Aktuell : -1;
    for (qint64 i = 0; plaene && i <= plaene->MaxPlanung(); ++i) {
        const KlausurplanungPtr plan = plaene->Zeigen(i);
        // A missing plan still gets an entry, with empty text, because skipping it would shift the
        // positions that BevHoraviExportKlausuren_MenuSelected stores as plan indexes.
        QAction* eintrag = menue->addAction(plan ? Klausurtext(*plan) : QString());
        eintrag->setCheckable(true);
        eintrag->setChecked(i == zHoraviKlausurAktuell);
    }
    const KlausurplanungPtr aktuell =
        plaene && zHoraviKlausurAktuell >= 0 ? plaene->Zeigen(zHoraviKlausurAktuell) : nullptr;
    if (aktuell) {
        BevHoraviExportKlausuren->setText(Klausurtext(*aktuell));
    } else {
        BevHoraviExportKlausuren->setText(QStringLiteral("keine Klausurplanungen"));
        ButHoraviKlausurenExport->setEnabled(false);
    }
}

// Compares the entries themselves rather than their texts, so two plans with the same designation
// and half-year remain distinct choices.
void MarunDaten::BevHoraviExportKlausuren_MenuSelected(QAction* item)
{
    const QList<QAction*> eintraege = BevHoraviExportKlausuren->menu()->actions();
    for (qint64 p = 0; p < eintraege.size(); ++p) {
        eintraege.at(p)->setChecked(eintraege.at(p) == item);
        if (eintraege.at(p) == item)
            zHoraviKlausurAktuell = p;
    }
    const auto& plaene = KUVRADaten::alleKlausurplanungen;
    // If the plan can no longer be found, the button keeps its previous text.
    if (const KlausurplanungPtr plan = plaene ? plaene->Zeigen(zHoraviKlausurAktuell) : nullptr)
        BevHoraviExportKlausuren->setText(Klausurtext(*plan));
}

// The document is built only after the user has named a file or the access has proved unexpired,
// so a cancelled export costs no work. With the platform, true means merely that the request went
// out; whether the store accepted it is known when the reply arrives.
bool MarunDaten::Exportieren(const QString& name, const QString& typ, const std::function<QString()>& bauen)
{
    const PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    if (!e.mitPortavo) {
        AustauschSpeichernDialog dialog(name, this);
        const std::optional<QString> pfad = dialog.ShowModal();
        // Cancelling the dialog counts as nothing exported and shows no message.
        if (!pfad)
            return false;
        // Written beside the file and renamed into place: a failed write
        // keeps the previous file as it was.
        QString ursache;
        if (!Dateiersatz::SchreibenGewaehlt(*pfad, bauen().toUtf8(), ursache)) {
            Dialoge::Meldung(QStringLiteral("Beim Export ist ein Fehler aufgetreten: Die Datei »%1« konnte nicht "
                                            "geschrieben werden (%2).")
                                 .arg(QFileInfo(*pfad).fileName(), ursache));
            return false;
        }
        return true;
    }
    if (e.Abgelaufen()) {
        Dialoge::Meldung(PortavoAnfrage::kZugangUngueltig);
        return false;
    }
    return Senden(PortavoAnfrage::Ablage(e, typ, bauen()));
}

// The blocking is looked up at the press, not when the menu was chosen, so a blocking made current
// in the meantime is the one exported.
void MarunDaten::ButVelkoKurseExport_Pressed()
{
    const BlockungPtr blockung = AktuelleBlockung(zVelkoKurseSemester);
    if (!blockung) {
        Dialoge::Meldung(KeineBlockung(zVelkoKurseSemester, kExportZweck));
        return;
    }
    // Capturing by reference is enough here, because Exportieren calls the builder before it
    // returns and does not keep it.
    Exportieren(QStringLiteral("KUVRA2VelkoBlockung.json"), QStringLiteral("K2V-BL"),
                [&] { return Text(blockung->AlsJSON2Velko()); });
}

// The student list belongs to no half-year, so neither a menu choice nor a blocking is checked;
// alleSchueler must be set when the text is built.
void MarunDaten::ButVelkoSchuelerExport_Pressed()
{
    Exportieren(QStringLiteral("KUVRA2VelkoSchueler.json"), QStringLiteral("K2V-SCH"),
                [] { return Text(KUVRADaten::alleSchueler->AlsJSON2Velko()); });
}

void MarunDaten::ButHoraviKurseExport_Pressed()
{
    const BlockungPtr blockung = AktuelleBlockung(zHoraviKurseSemester);
    if (!blockung) {
        Dialoge::Meldung(KeineBlockung(zHoraviKurseSemester, kExportZweck));
        return;
    }
    const auto& abschnitte = KUVRADaten::EinstellungProgramm->Lernabschnitte;
    // The learning periods are indexed directly by half-year, so half-year 3 needs a list of at
    // least four entries. Outside the range the class stays empty and the record's kind is just
    // "B-".
    const qint64 h = blockung->Halbjahr;
    const QString klasse = h >= 1 && h < qint64(abschnitte.size()) && abschnitte.at(size_t(h))
        ? abschnitte.at(size_t(h))->Klasse
        : QString();
    Exportieren(QStringLiteral("KUVRA2Horavi.json"), QStringLiteral("B-") + klasse,
                [&] { return Text(blockung->AlsJSON2Horavi()); });
}

void MarunDaten::ButHoraviKlausurenExport_Pressed()
{
    const auto& plaene = KUVRADaten::alleKlausurplanungen;
    // The menu was filled when the window opened; a plan deleted since is
    // no longer there to export.
    const KlausurplanungPtr plan = plaene && zHoraviKlausurAktuell >= 0 && zHoraviKlausurAktuell <= plaene->MaxPlanung()
        ? plaene->Zeigen(zHoraviKlausurAktuell)
        : nullptr;
    if (!plan)
        return;
    // The class goes into both the file name and the record's kind, which keeps the plans of
    // different classes apart.
    const QString klasse = ProgrammEinstellungen::LAKlasseStandard(plan->Semester);
    Exportieren(QStringLiteral("Klausur") + klasse + QStringLiteral("2Horavi.json"),
                QStringLiteral("HORAVI-KL") + klasse, [&] { return plan->AlsJSON2HoraviText(); });
}

// Auswerten supplies a text for success and failure alike, so it is shown without looking at the
// outcome. Beendet comes first so that the button is released before the message appears.
void MarunDaten::AblageConnection_ContentReceived(int status, const QByteArray& inhalt)
{
    Beendet(PortavoAnfrage::Weg::Ablage);
    Dialoge::Meldung(
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, PortavoAnfrage::Weg::Ablage, status, inhalt)
            .Meldung);
}

void MarunDaten::ButHoraviStundenplanImport_Pressed()
{
    // A disabled button sends no clicks; this check covers direct calls of the method while a file
    // is being read.
    if (!ButHoraviStundenplanImport->isEnabled())
        return;
    // Fixes the target at the press, so choosing another half-year during the import does not
    // redirect the timetable.
    zStundenplanBlockung = AktuelleBlockung(zHoraviStundenplanSemester);
    if (!zStundenplanBlockung) {
        Dialoge::Meldung(KeineBlockung(zHoraviStundenplanSemester,
                                       QStringLiteral("Der Import eines Stundenplans ist nur möglich, wenn im "
                                                      "ausgewählten Halbjahr eine Blockung existiert.")));
        return;
    }
    const PortavoEinstellungen& e = *KUVRADaten::EinstellungPortavo;
    if (!e.mitPortavo) {
        if (zStundenplanLauf)
            return;
        AustauschOeffnenDialog dialog(this);
        const std::optional<QString> pfad = dialog.ShowModal();
        if (!pfad)
            return;
        // A large file takes seconds: it is read as a job with its progress.
        auto* lauf = new StundenplanLauf(std::exchange(zStundenplanBlockung, nullptr), *pfad, this);
        // The run now holds the blocking and zStundenplanBlockung is null again; the member keeps
        // its value only on the way through the store. The QPointer turns null by itself if the
        // run is destroyed.
        zStundenplanLauf = lauf;
        connect(lauf, &Auftrag::Fortschritt, StundenplanFortschritt,
                [this](qint64 stand) { StundenplanFortschritt->setValue(int(stand)); });
        // Connected before Starten, so that an end reported early is not missed.
        connect(lauf, &Auftrag::Fertig, this, [this](Auftrag::Ende) { StundenplanLaufBeendet(); });
        // The progress is shown before the start, because a run that ended within Starten would
        // otherwise have its cleanup undone by this call.
        StundenplanLaufZeigen(true);
        lauf->Starten();
        return;
    }
    if (e.Abgelaufen()) {
        Dialoge::Meldung(PortavoAnfrage::kZugangUngueltig);
        return;
    }
    // The reply arrives in ImportStundenplanConnection_ContentReceived, which takes the blocking
    // from zStundenplanBlockung.
    Senden(PortavoAnfrage::StundenplanHolen(e));
}

// Switches between reading and idle in both directions: the bar restarts at 0, and the import
// button is enabled exactly when the bar and the cancel button are hidden.
void MarunDaten::StundenplanLaufZeigen(bool laeuft)
{
    StundenplanFortschritt->setRange(0, int(StundenplanLauf::kGesamt));
    StundenplanFortschritt->setValue(0);
    StundenplanFortschritt->setVisible(laeuft);
    ButStundenplanAbbrechen->setVisible(laeuft);
    ButHoraviStundenplanImport->setEnabled(!laeuft);
}

void MarunDaten::StundenplanLaufBeendet()
{
    StundenplanLauf* lauf = zStundenplanLauf.data();
    // The member is cleared and the controls are reset before a message opens, so the window is
    // already idle while the user reads it.
    zStundenplanLauf = nullptr;
    StundenplanLaufZeigen(false);
    if (!lauf)
        return;
    // Deletion waits until control returns to the event loop that delivered this call; the nested
    // loop of a dialog does not trigger it. The run can therefore still be used below.
    lauf->deleteLater();
    if (lauf->Ergebnis() == Auftrag::Ende::Fehler)
        Dialoge::Meldung(lauf->Fehlertext());
    // A failed run has shown its text above and leaves here; a cancelled one leaves without any
    // message.
    if (lauf->Ergebnis() != Auftrag::Ende::Fertig)
        return;
    // A message from the run replaces the takeover: Uebernehmen is then not called. If Uebernehmen
    // returns false, no success is reported.
    if (!lauf->Meldung().isEmpty())
        Dialoge::Meldung(lauf->Meldung());
    else if (lauf->Uebernehmen())
        Dialoge::Meldung(kStundenplanImportiert);
}

void MarunDaten::ImportStundenplanConnection_ContentReceived(int status, const QByteArray& inhalt)
{
    using Weg = PortavoAnfrage::Weg;
    Beendet(Weg::Stundenplan);
    const PortavoAnfrage::Antwort antwort =
        PortavoAnfrage::Auswerten(*KUVRADaten::EinstellungPortavo, Weg::Stundenplan, status, inhalt);
    if (!antwort.Erfolg) {
        Dialoge::Meldung(antwort.Meldung);
        return;
    }
    // The record is expected as a JSON string that itself contains the timetable's JSON, hence the
    // second parse below.
    if (!antwort.Daten.isString()) {
        Dialoge::Meldung(PortavoAnfrage::Abruffehler(
            Weg::Stundenplan, QStringLiteral("Der Eintrag »datensatz« der Antwort ist kein Text."), 4));
        return;
    }
    // The blocking of the press, whatever the panes chose since.
    const BlockungPtr blockung = std::exchange(zStundenplanBlockung, nullptr);
    const QByteArray text = antwort.Daten.toString().toUtf8();
    QJsonObject dokument;
    // A blank text is not a parse error: the object stays empty and is passed to JSONImport like
    // that.
    if (!text.trimmed().isEmpty()) {
        QJsonParseError fehler;
        const QJsonDocument gelesen = QJsonDocument::fromJson(text, &fehler);
        // The second condition matters because an array such as [1] parses without error but is no
        // timetable object. The message distinguishes the two cases and gives the position only
        // for a parse error.
        if (fehler.error != QJsonParseError::NoError || !gelesen.isObject()) {
            Dialoge::Meldung(PortavoAnfrage::Lesefehler(
                Weg::Stundenplan,
                fehler.error != QJsonParseError::NoError
                    ? QStringLiteral("%1 (an Stelle %2)").arg(fehler.errorString()).arg(fehler.offset)
                    : QStringLiteral("Der Stundenplan ist kein JSON-Objekt."),
                fehler.error != QJsonParseError::NoError ? qint64(fehler.error) : 100));
            return;
        }
        dokument = gelesen.object();
    }
    if (!blockung || !blockung->JSONImport(dokument))
        return;
    // With a single plan version there is nothing to assign to weeks, so the reminder appears only
    // from two versions on.
    if (blockung->PlanVersionen > 1)
        Dialoge::Meldung(kStundenplanImportiert +
                         QStringLiteral("\n\nDenken Sie daran in den Einstellungen festzulegen, welche Planversion in "
                                        "welcher Woche gelten soll."));
    else
        Dialoge::Meldung(kStundenplanImportiert);
}
