/*
 * Lists the result files of the import folder and enters their values into the students of the
 * open document. DateienAuflisten builds its rows from the headers alone. Einlesen takes file
 * names; for each, NotenEinlesen reads the whole file, lets Eintragen change the students and then
 * rewrites the file with the imported flag set. Eintragen finds its students through
 * KorrekterSchueler, which also updates identifiers for that rewrite. Counts, changed students and
 * refused values gather in members across the files, and the refused ones are reported once at the
 * end.
 */
#include "exchange/NotenImport.h"

#include "core/Dateiersatz.h"
#include "core/Dateilesen.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Hilfsmittel.h"
#include "core/MengeText.h"
#include "core/Programmordner.h"
#include "document/KUVRADaten.h"
#include "exchange/Importwerte.h"
#include "exchange/KursEintraege.h"
#include "document/Schuelerliste.h"
#include "exchange/NotenErgebnis.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Kurs.h"
#include "student/Schueler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace
{
// One value for the whole process, handed out by reference so that SetzeOrdner can assign through
// it. Empty means that no folder was set.
QString& GesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

// The same marking number with which NotenDatei selects the warning set of a course.
constexpr qint64 Warnmarkierung = 11;

const QString Endung = QStringLiteral(".kve");

// The grade system that grades of the file are checked against: the
// half-year's, or the Abitur examination's for an Abitur file.
NotensystemPtr Notensystem_(const NotenErgebnis& datei)
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    if (!apo)
        return nullptr;
    // The Abitur's entry follows the last half-year: with HalbjahrMax 6 it is 7, the number
    // NotenDatei uses as AbiturNotensystem.
    return apo->NotensystemVonHalbjahr(datei.Abitur ? apo->HalbjahrMax() + 1 : datei.Halbjahr);
}

bool NoteBekannt(const NotensystemPtr& system, const QString& note)
{
    // Without a grade system only the empty grade passes, so no grade is entered while the rule
    // file is absent.
    return note.isEmpty() || (system && system->NoteOK(note));
}

} // namespace

QString NotenImport::Ordner()
{
    if (!GesetzterOrdner().isEmpty())
        return GesetzterOrdner();
    return Programmordner::Schreibordner(Programmordner::NotenImport);
}

void NotenImport::SetzeOrdner(const QString& ordner)
{
    // An empty text takes the setting back, and Ordner returns the program's own import folder
    // again.
    GesetzterOrdner() = ordner;
}

std::optional<QStringList> NotenImport::NotenDatenEintragen(const QFileInfo& datei)
{
    QFile f(datei.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The header is small; a damaged file yields no row, whatever its size.
    Datenstrom strom(f.read(64 * 1024));
    // Closed before the possible rename below, which Windows refuses while the file is open.
    f.close();
    NotenErgebnis kopf;
    const NotenErgebnis::Kopfstand stand = kopf.KopfLesen(strom);
    // A grade file, a foreign version and a file cut before its version end here. A damaged header
    // with a known version goes on, so that a version 1 file still gets its ending.
    if (!kopf.Ergebnis || stand == NotenErgebnis::Kopfstand::FremdeVersion ||
        (stand == NotenErgebnis::Kopfstand::Beschaedigt && kopf.Version == 0))
        return std::nullopt;
    QFileInfo info = datei;
    if (kopf.Version == 1) {
        const QString name = info.fileName();
        // Replaces the last four characters: "M.KVE" becomes "M.kve", and "M.kve" stays and is not
        // renamed. qMax keeps the length from going negative for shorter names. If the rename
        // fails, the row carries the old name.
        const QString neu = name.left(qMax<qsizetype>(name.size() - 4, 0)) + Endung;
        if (neu != name && QFile::rename(info.absoluteFilePath(), info.dir().filePath(neu)))
            info = QFileInfo(info.dir().filePath(neu));
    }
    // Placed after the rename on purpose of order: a cut version 1 file is renamed but gives no
    // row.
    if (stand != NotenErgebnis::Kopfstand::Gelesen)
        return std::nullopt;
    // Only files that match both the kind and the half-year held in the object become rows.
    if (kopf.Abitur != zAbitur || kopf.Halbjahr != zHalbjahr)
        return std::nullopt;
    // All cells exist from the start, so they can be filled by column constant in any order.
    QStringList zeile(Spaltenzahl);
    zeile[SpalteKuerzel] = kopf.Fach;
    zeile[SpalteFach] = kopf.FachName;
    zeile[SpalteKurs] = kopf.KursArt + QString::number(kopf.KursNummer);
    zeile[SpalteLehrer] = kopf.Lehrer;
    zeile[SpalteHalbjahr] = kopf.Abitur ? QStringLiteral("Abitur") : kopf.HalbjahrKuerzel;
    zeile[SpalteImportiert] = Hilfsmittel::BoolToStr(kopf.Importiert);
    zeile[SpalteDateiname] = info.fileName();
    const QDateTime geaendert = info.lastModified();
    zeile[SpalteAenderung] = geaendert.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // The same moment as the cell before, as a number: the text begins with the day and does not
    // sort by time, the seconds do.
    zeile[SpalteAenderungSekunden] = QString::number(geaendert.toSecsSinceEpoch());
    return zeile;
}

QList<QStringList> NotenImport::DateienAuflisten()
{
    QList<QStringList> zeilen;
    const QDir ordner(Ordner());
    const QFileInfoList dateien = ordner.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& datei : dateien) {
        if (!datei.fileName().endsWith(Endung, Qt::CaseInsensitive))
            continue;
        // Files without a usable header are left out without a message.
        if (std::optional<QStringList> zeile = NotenDatenEintragen(datei))
            zeilen.append(*zeile);
    }
    return zeilen;
}

std::shared_ptr<Schueler> NotenImport::KorrekterSchueler(qint64 id, qint64 version)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    // The id first leads to the file's own student record, because the identifier and the name to
    // compare stand there. Eintragen must have set alleNotenSchueler before.
    const NotenSchuelerPtr ns = alleNotenSchueler ? alleNotenSchueler->ZeigenbyID(id) : nullptr;
    if (!ns || !liste)
        return nullptr;
    // In version 11 Kennung holds the GUID, and a match decides alone; name and id are not
    // compared. Older versions are matched below by another identifier.
    if (version == 11) {
        if (std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyGUID(ns->Kennung))
            return s;
        // A filled GUID that the document does not know means a student it does not have. Going on
        // by id could reach someone else who holds the same number here.
        if (!ns->Kennung.isEmpty())
            return nullptr;
        const std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyID(id);
        if (!s || !MengeText::Gleich(ns->Name, s->Name()))
            return nullptr;
        // The GUID is put into the file's record so that, after the rewrite, the next import finds
        // the student by it.
        ns->Kennung = s->GUID;
        return s;
    }
    const std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyID(id);
    // Before version 11 three things must agree: the id, the identifier against SchildKennung, and
    // the name. One difference and the student counts as not found.
    if (!s || !MengeText::Gleich(ns->Kennung, s->SchildKennung) || !MengeText::Gleich(ns->Name, s->Name()))
        return nullptr;
    // Needed because the rewrite is always version 11, whose identifier is read as a GUID; the old
    // identifier would no longer match there.
    ns->Kennung = s->GUID;
    return s;
}

void NotenImport::NichtUebernommenMerken(const Schueler& schueler, const NotenErgebnis& datei, const QString& eintrag)
{
    NichtUebernommen.append(
        {schueler.Name(), datei.Fach + QLatin1Char(' ') + datei.KursArt + QString::number(datei.KursNummer), eintrag});
}

void NotenImport::NichtUebernommenMerken(const QString& name, const NotenErgebnis& datei,
                                         const KursEintraege& eintraege, const QString& grund)
{
    // Gathers the filled entries of one student into a single row, such as "Note „2“, Fehlstunden
    // „4“" followed by the reason in brackets. If all entries are blank there is nothing lost and
    // no row.
    QStringList werte;
    for (qint64 p = 0; p < eintraege.Anzahl(); ++p)
        if (const KursEintragPtr e = eintraege.ZeigeKursEintrag(p); e && !e->datum.trimmed().isEmpty())
            werte << QStringLiteral("%1 „%2“").arg(e->Bezeichnung, e->datum);
    if (!werte.isEmpty())
        NichtUebernommen.append({name,
                                 datei.Fach + QLatin1Char(' ') + datei.KursArt + QString::number(datei.KursNummer),
                                 werte.join(QStringLiteral(", ")) + QStringLiteral(" (%1)").arg(grund)});
}

bool NotenImport::Eintragen(const NotenErgebnis& datei)
{
    // Both members are replaced for each file, with empty lists in place of null, so the lookups
    // below need no test.
    alleNotenSchueler = datei.Schueler ? datei.Schueler : std::make_shared<NotenSchuelerliste>();
    alleSchuelerKurse = datei.Kurse ? datei.Kurse : std::make_shared<SchuelerKursliste>();
    if (!KUVRADaten::alleSchueler)
        return false;
    const NotensystemPtr system = Notensystem_(datei);
    bool erfolg = false;
    for (qint64 i = 1; i <= datei.Kursschueler.Anzahl(); ++i) {
        bool zahl = false;
        const qint64 id = datei.Kursschueler.Element(i).toLongLong(&zahl);
        // An element that is no number cannot name a student and is skipped.
        if (!zahl)
            continue;
        const SchuelerKursPtr satz = alleSchuelerKurse->Zeigen(datei.Fach, id);
        // A student of the course without a record or entries has nothing to enter and is not
        // reported.
        if (!satz || !satz->Eintraege)
            continue;
        const KursEintraege& eintraege = *satz->Eintraege;
        // The entries of a student the document does not have (removed, or
        // another than the list's) are named, not dropped.
        const std::shared_ptr<Schueler> schueler = KorrekterSchueler(id, datei.Version);
        if (!schueler) {
            // The name comes from the file, as the document has none to offer; without a record
            // there the id stands in for it.
            const NotenSchuelerPtr ns = alleNotenSchueler->ZeigenbyID(id);
            NichtUebernommenMerken(ns ? ns->Name : QString::number(id), datei, eintraege,
                                   QStringLiteral("im Dokument nicht gefunden"));
            continue;
        }
        // Every value written goes through here: the student is one the run
        // changed, and only such students derive again what follows from
        // their grades (NotenKUVRAeinlesen after the run).
        const auto eingetragen = [&] {
            ++UebernommeneEintraege;
            GeaenderteSchueler.Einfuegen(schueler->internID);
        };
        // An empty entry (a student the teacher has not graded yet) gives no
        // value: it leaves what the student holds, and where that is a value
        // it is named, so that the list's gap is seen rather than taken for
        // an erased grade.
        const auto leer = [&](const QString& eintrag, const QString& bezeichnung, bool gespeichert) {
            // True tells the caller to skip the entry. With a stored grade "3" and a blank entry
            // the 3 stays and a row is added; with nothing stored the blank passes without a row.
            if (!eintrag.trimmed().isEmpty())
                return false;
            if (gespeichert)
                NichtUebernommenMerken(*schueler, datei,
                                       bezeichnung + QStringLiteral(" (leer; der gespeicherte Wert bleibt)"));
            return true;
        };
        if (datei.Abitur) {
            // The written grade is the record's first entry; a record
            // without entries has none to give.
            const KursEintragPtr erster = eintraege.ZeigeKursEintrag(0);
            // Tested before its datum is used; this also covers a record whose list of entries is
            // empty.
            if (!erster)
                continue;
            bool schriftlich = false;
            // Goes through the Abitur subjects 1 to 3; a student without Abitur data skips the
            // loop and falls to the report after it.
            for (qint64 k = 1; schueler->Abitur && k <= 3; ++k) {
                const AbiturFachPtr fach = schueler->Abitur->LiefereAbiturfach(k);
                if (!fach || !MengeText::Gleich(fach->Kuerzel, datei.Fach))
                    continue;
                // Set as soon as the subject matches, before the grade is judged: otherwise a
                // refused grade would be reported a second time below as belonging to no written
                // subject.
                schriftlich = true;
                if (leer(erster->datum, QStringLiteral("schriftliche Note"), !fach->NoteSchriftlich.isEmpty()))
                    continue;
                if (!NoteBekannt(system, erster->datum)) {
                    NichtUebernommenMerken(*schueler, datei,
                                           QStringLiteral("schriftliche Note „%1“").arg(erster->datum));
                    continue;
                }
                fach->NoteSchriftlich = erster->datum;
                eingetragen();
                // Called after the new grade is stored, so that it works with that grade and not
                // the one before.
                schueler->ErmittleMuendlichePruefung();
                // In an Abitur file only a stored grade counts as success, unlike the half-year,
                // where reaching the student's course is enough.
                erfolg = true;
            }
            if (!schriftlich && !erster->datum.trimmed().isEmpty())
                NichtUebernommenMerken(
                    *schueler, datei,
                    QStringLiteral("schriftliche Note „%1“ (kein schriftliches Abiturfach)").arg(erster->datum));
            // Ends the student here: an Abitur file never changes courses, warnings or hours.
            continue;
        }
        const KursPtr kurs = schueler->LiefereKurs(datei.Fach, datei.Halbjahr);
        // Grades go only into a course the student takes in that half-year; the filled entries are
        // named in one row instead.
        if (!kurs || !kurs->vorhanden) {
            NichtUebernommenMerken(schueler->Name(), datei, eintraege,
                                   QStringLiteral("Kurs in diesem Halbjahr nicht belegt"));
            continue;
        }
        // Without the flag the file says nothing about warnings, and the stored markings stay.
        // With it, a student missing from the set loses the marking.
        if (datei.Warnung) {
            if (!kurs->Markierung)
                kurs->Markierung = std::make_shared<Menge>();
            // The marking the list gives changes the student only where she
            // did not hold it already.
            const bool warnung = datei.Warnschueler.Enthalten(schueler->internID);
            if (warnung != kurs->Markierung->Enthalten(Warnmarkierung)) {
                if (warnung)
                    kurs->Markierung->Einfuegen(Warnmarkierung);
                else
                    kurs->Markierung->Entnehmen(Warnmarkierung);
                // A changed warning marks the student as changed but is not counted as an entry,
                // hence no call of eingetragen.
                GeaenderteSchueler.Einfuegen(schueler->internID);
            }
        }
        // An entry of a kind the course does not hold (an additional grade
        // removed since the list was written, a label the lists never
        // write) goes nowhere; where it holds a value, it is named.
        const auto unbekannt = [&](const KursEintrag& e, const QString& grund) {
            if (!e.datum.trimmed().isEmpty())
                NichtUebernommenMerken(*schueler, datei,
                                       e.Bezeichnung + QStringLiteral(" „%1“ (%2)").arg(e.datum, grund));
        };
        // The hours and the unexcused hours of the list, entered together
        // once every entry is read.
        std::optional<std::pair<const KursEintrag*, qint64>> fehl, unent;
        for (qint64 p = 0; p < eintraege.Anzahl(); ++p) {
            const KursEintrag& e = *eintraege.ZeigeKursEintrag(p);
            // An entry with an identifier is an additional grade and is found by it; one without
            // is recognised by its label.
            if (!e.ID.isEmpty()) {
                // An additional grade is a grade of the half-year's system, as
                // the course's grade is.
                const KursZusatzNotePtr zusatz = kurs->ZusatzNoten ? kurs->ZusatzNoten->SucheZusatzNote(e.ID) : nullptr;
                if (!zusatz) {
                    unbekannt(e, QStringLiteral("keine Zusatznote des Kurses"));
                    continue;
                }
                if (leer(e.datum, e.Bezeichnung, !zusatz->Note.isEmpty()))
                    continue;
                if (NoteBekannt(system, e.datum)) {
                    zusatz->Note = e.datum;
                    eingetragen();
                } else
                    NichtUebernommenMerken(*schueler, datei, e.Bezeichnung + QStringLiteral(" „%1“").arg(e.datum));
            } else if (MengeText::Gleich(e.Bezeichnung, QStringLiteral("Note"))) {
                if (leer(e.datum, e.Bezeichnung, !kurs->Note.isEmpty()))
                    continue;
                if (NoteBekannt(system, e.datum)) {
                    kurs->Note = e.datum;
                    eingetragen();
                } else
                    NichtUebernommenMerken(*schueler, datei, QStringLiteral("Note „%1“").arg(e.datum));
            } else if (MengeText::Gleich(e.Bezeichnung, QStringLiteral("Fehlstunden")) ||
                       MengeText::Gleich(e.Bezeichnung, QStringLiteral("unentschuldigte Fehlstunden"))) {
                // Both kinds of hours share this branch; whatever is not "Fehlstunden" is the
                // unexcused kind, since the condition above lets only the two labels in.
                const bool unentschuldigt = !MengeText::Gleich(e.Bezeichnung, QStringLiteral("Fehlstunden"));
                // Stored hours of 0 count as no value, so a blank entry over 0 is not reported.
                if (leer(e.datum, e.Bezeichnung, (unentschuldigt ? kurs->UnentFehl : kurs->Fehl) != 0))
                    continue;
                // Only remembered here, because the two numbers can be judged only together and
                // may come in either order. If a label occurs twice, the last valid number counts.
                if (const std::optional<qint64> stunden = Importwerte::Ganzzahl(e.datum, 0, Feldgrenzen::Stunden))
                    (unentschuldigt ? unent : fehl) = std::pair(&e, *stunden);
                else
                    NichtUebernommenMerken(*schueler, datei, e.Bezeichnung + QStringLiteral(" „%1“").arg(e.datum));
            } else if (MengeText::Gleich(e.Bezeichnung, QStringLiteral("Hinweis"))) {
                // Free text: apart from a blank one it is taken as it stands.
                if (!leer(e.datum, e.Bezeichnung, !kurs->ZusatzInfo.isEmpty())) {
                    kurs->ZusatzInfo = e.datum;
                    eingetragen();
                }
            } else {
                unbekannt(e, QStringLiteral("kein Eintrag, den ein Kurs hält"));
            }
        }
        // The unexcused hours stay within the hours, as every editor of the
        // course keeps them: an entry that would break that is named, and
        // the stored value stays.
        const auto abgelehnt = [&](std::optional<std::pair<const KursEintrag*, qint64>>& eintrag,
                                   const QString& grund) {
            // Reads the entry before resetting it, so it may be called only with a filled
            // optional. After the reset the checks and the final step go by the stored value.
            NichtUebernommenMerken(*schueler, datei,
                                   eintrag->first->Bezeichnung +
                                       QStringLiteral(" „%1“ (%2)").arg(eintrag->first->datum, grund));
            eintrag.reset();
        };
        // Each new number is compared with its new partner, or with the stored one if the list
        // gives none. With 10 and 2 stored, a list of 4 hours and 6 unexcused loses the 6, and 4
        // is then checked against the stored 2 and entered.
        if (unent && unent->second > (fehl ? fehl->second : kurs->Fehl))
            abgelehnt(unent, QStringLiteral("mehr als die Fehlstunden"));
        // Must follow the check above, as that may have dropped the unexcused hours. Had 5 been
        // stored there instead of 2, the 4 would now be refused too and both stored values would
        // stay.
        if (fehl && fehl->second < (unent ? unent->second : kurs->UnentFehl))
            abgelehnt(fehl, QStringLiteral("weniger als die unentschuldigten Fehlstunden"));
        // Pairs each optional with the field it goes to; the two fields change only once both
        // checks are done.
        for (const auto& [eintrag, ziel] : {std::pair(&fehl, &kurs->Fehl), std::pair(&unent, &kurs->UnentFehl)})
            if (*eintrag) {
                *ziel = (*eintrag)->second;
                eingetragen();
            }
        // Holds even when each entry was blank or refused: the course was found and its entries
        // were gone through.
        erfolg = true;
    }
    return erfolg;
}

bool NotenImport::NotenEinlesen(const QString& dateiname)
{
    const QFileInfo ordner(Ordner());
    if (!ordner.isDir()) {
        Dialoge::Meldung(QStringLiteral("Der KUVRANoten Import-Ordner konnte nicht gefunden werden."));
        return false;
    }
    if (!KUVRADaten::alleSchueler)
        return false;
    bool ergebnis = false;
    const QFileInfoList eintraege = QDir(ordner.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& eintrag : eintraege) {
        // The name is looked for among the folder's entries, so a file that has vanished since it
        // was listed is passed over without a message.
        if (!MengeText::Gleich(eintrag.fileName(), dateiname))
            continue;
        QByteArray bytes;
        QString grund;
        if (!Dateilesen::Lesen(eintrag.absoluteFilePath(), MaxBytes, bytes, grund)) {
            Dialoge::Meldung(
                QStringLiteral("Die Datei „%1“ wurde nicht eingelesen. %2").arg(eintrag.fileName(), grund));
            continue;
        }
        // The whole file is read, and its rewrite built once, before any
        // student changes: a damaged file changes nothing and stays as it is.
        NotenErgebnis datei;
        QString fehler;
        QByteArray probe;
        // A failed read skips the trial write. The bytes in probe are not used further; only
        // whether they can be built matters.
        if (!datei.Lesen(bytes, fehler) || !datei.Schreiben(probe, fehler)) {
            Dialoge::Meldung(QStringLiteral("Die Datei „%1“ ist beschädigt und wurde nicht eingelesen.\n\n(%2)")
                                 .arg(eintrag.fileName(), fehler));
            continue;
        }
        if (Eintragen(datei))
            ergebnis = true;
        QByteArray neu;
        QString ursache;
        // Built anew instead of using probe, because Eintragen may have put GUIDs into the student
        // records. The students are already changed at this point, so a failed write is reported
        // but does not undo the import or its result. An empty ursache means that building the
        // bytes failed, and fehler holds the reason.
        if (!datei.Schreiben(neu, fehler) || !Dateiersatz::Schreiben(eintrag.absoluteFilePath(), neu, ursache))
            Dialoge::Meldung(QStringLiteral("Ein Fehler beim Speichern ist aufgetreten!\n\n(„%1“: %2)")
                                 .arg(eintrag.fileName(), ursache.isEmpty() ? fehler : ursache));
    }
    return ergebnis;
}

bool NotenImport::Einlesen(const QStringList& dateinamen)
{
    bool ergebnis = false;
    for (const QString& name : dateinamen)
        if (NotenEinlesen(name))
            ergebnis = true;
    // Called once after the last file, also when no file succeeded, so that refusals from all
    // files appear in one list.
    NichtUebernommeneMelden();
    return ergebnis;
}

QString NotenImport::Uebernahmetext(qint64 listen, qint64 eintraege)
{
    // Two lists and one entry give "Aus 2 Notenlisten wurde ein Eintrag übernommen."; the verb
    // follows the number of entries, not that of the lists.
    const QString aus =
        listen == 1 ? QStringLiteral("Aus einer Notenliste") : QStringLiteral("Aus %1 Notenlisten").arg(listen);
    const QString was = eintraege == 0 ? QStringLiteral("wurde kein Eintrag")
        : eintraege == 1               ? QStringLiteral("wurde ein Eintrag")
                                       : QStringLiteral("wurden %1 Einträge").arg(eintraege);
    return aus + QLatin1Char(' ') + was + QStringLiteral(" übernommen.");
}

void NotenImport::NichtUebernommeneMelden()
{
    if (NichtUebernommen.isEmpty())
        return;
    // The text names the possible reasons together, while the rows hold the single cases. The
    // three headings match the three cells that both NichtUebernommenMerken functions append.
    Dialoge::WarnungMitListe(QStringLiteral("Diese Einträge wurden nicht übernommen: das Notensystem kennt die Note "
                                            "nicht, die Fehlstunden sind keine ganze Zahl von 0 bis %1, es wären "
                                            "mehr unentschuldigte Fehlstunden als Fehlstunden, der Eintrag ist leer, "
                                            "wo ein Wert gespeichert ist, der Kurs hält keinen Eintrag dieser Art, "
                                            "oder der Schüler oder die Schülerin wurde im Dokument nicht gefunden "
                                            "oder belegt den Kurs nicht.")
                                 .arg(Feldgrenzen::Stunden),
                             QStringLiteral("Schüler\tKurs\tEintrag"), NichtUebernommen);
    // Emptied after the report, so the next run does not show these rows again.
    NichtUebernommen.clear();
}
