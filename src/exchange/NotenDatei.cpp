/*
 * Builds the bytes of a grade file from the open document and a Wahl, and leads the user through
 * saving it. Erzeugen first makes sure there is a blocking and that the names fit, then asks for a
 * path and about the password, and has Bytes build the whole file in memory before the target is
 * written. The fields carry no tags, so the order of the write calls is the format. A failure
 * stays in the Datenstrom until the end of Bytes, which then empties the buffer. ZuLangeNamen and
 * Kurslisten walk the same Kurse list, so the teachers tested are those of the courses written.
 */
#include "exchange/NotenDatei.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dateiersatz.h"
#include "core/Dateitypen.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "document/Security.h"
#include "exchange/Schreibmeldung.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Schueler.h"

namespace
{
// Has the same value as NotenErgebnis::AktuelleVersion but is a constant of its own: changing one
// does not move the other.
constexpr qint64 Formatversion = 11;

QString Halbjahrtext(qint64 h, bool bezeichnung)
{
    // Without a rule file the text is empty. The two header fields are still written, and the
    // suggested file name ends after its hyphen.
    const APODateiPtr& apo = KUVRADaten::APODaten;
    if (!apo)
        return QString();
    return bezeichnung ? apo->HalbjahrBezeichnung(h) : apo->HalbjahrKuerzel(h);
}

BlockungPtr AktuelleBlockung(qint64 h)
{
    // Null without any blockings: Kurse turns that into an empty list, Erzeugen into a refusal.
    return KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(h) : nullptr;
}

bool PasstVerwuerfelt(const QString& text)
{
    // The length that counts is that of the scrambled text, since that is what the field stores; a
    // plain text within the limit can still fail here.
    return Feldgrenzen::Passt(Security::Instanz().Chiffre(text), NotenDatei::MaxBytesText);
}

// A scrambled text; one that does not fit its field fails the stream with a
// message naming the field (was), never the text: it may be a password, and
// its scrambled form says nothing to the user.
void Verwuerfelt(Datenstrom& strom, const QString& text, const QString& was)
{
    // After a failure no further text is tested, so a later field cannot set a second message over
    // the one that names the first cause.
    if (!strom.Ok())
        return;
    if (!PasstVerwuerfelt(text)) {
        strom.SetzeFehler(
            QStringLiteral("%1 ist verwürfelt länger als %2 Bytes.").arg(was).arg(NotenDatei::MaxBytesText));
        return;
    }
    strom.SchreibePString(Security::Instanz().Chiffre(text));
}

void Schuelerliste_(Datenstrom& strom)
{
    // Used without a test for null: Bytes has already returned when there is no student list.
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 anzahl = liste->AnzahlSchueler();
    strom.SchreibeInt16(anzahl);
    // Positions count from 1. Stopping at a failure leaves fewer records than the count announced,
    // which does no harm because Bytes then discards the buffer.
    for (qint64 p = 1; p <= anzahl && strom.Ok(); ++p) {
        const std::shared_ptr<Schueler> s = liste->Zeigen(p);
        strom.SchreibeInt32(s->internID);
        strom.SchreibePString(s->GUID);
        // The name goes scrambled, the GUID before it plain. The import looks a student of a
        // version 11 file up by that GUID first and needs the name only when the identifier is
        // empty.
        Verwuerfelt(strom, s->Name(), QStringLiteral("Der Name von »%1«").arg(s->Name()));
    }
}

// Every course of the half-year's current blocking, in the file's order.
struct Eintrag
{
    KursgruppePtr Gruppe;
    // Counts from 1 within the group, as ZeigeKurs is called with it.
    qint64 Nummer;
};
QList<Eintrag> Kurse(qint64 h)
{
    // Partial blockings and groups count from 0 up to and including their maximum, courses from 1.
    // A group with Kurszahl 3 gives the entries 1, 2 and 3, one with Kurszahl 0 gives none. A null
    // blocking, partial blocking or group ends its inner loop at once and adds nothing.
    const BlockungPtr blockung = AktuelleBlockung(h);
    QList<Eintrag> kurse;
    for (qint64 t = 0; blockung && t <= blockung->TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = blockung->TeilBlockungZeigen(t);
        for (qint64 g = 0; teil && g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k)
                kurse.append({gruppe, k});
        }
    }
    return kurse;
}

QString Kursname(const Eintrag& e)
{
    // Fach "M", KursArt "GK" and number 2 give "M GK 2". The text serves messages and the list of
    // names; it is not a field of the file.
    return e.Gruppe->Fach + u' ' + e.Gruppe->KursArt + u' ' + QString::number(e.Nummer);
}

MengePtr Auswahl(const Menge& schueler, const QString& fach, qint64 markierung, qint64 h)
{
    return KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(schueler, fach, markierung, h);
}

void Kurslisten(Datenstrom& strom, const NotenDatei::Wahl& wahl)
{
    // The courses are collected before anything is written, because their count stands in front of
    // the records.
    const QList<Eintrag> kurse = Kurse(wahl.Halbjahr);
    strom.SchreibeInt16(kurse.size());
    const qint64 h = wahl.Halbjahr;
    const APODateiPtr& apo = KUVRADaten::APODaten;
    for (const Eintrag& e : kurse) {
        const Kursgruppe& gruppe = *e.Gruppe;
        // May be null. The record then keeps its full shape, with an empty teacher name and an
        // empty student set.
        const KursDatenPtr kurs = gruppe.ZeigeKurs(e.Nummer);
        // Three flags that are written as false for each course; they hold their place in front of
        // the texts.
        for (int i = 0; i < 3; ++i)
            strom.SchreibeBool(false);
        // The four texts share this label, so a message names the course and not which of its
        // texts is too long.
        const QString was = QStringLiteral("Ein Text des Kurses %1").arg(Kursname(e));
        Verwuerfelt(strom, gruppe.Fach, was);
        Verwuerfelt(strom, apo ? apo->FachNameVonKuerzel(gruppe.Fach) : QString(), was);
        Verwuerfelt(strom, gruppe.KursArt, was);
        // Subject, subject name, kind, number, teacher: the same sequence in which NotenErgebnis
        // reads the course from a result file.
        strom.SchreibeInt16(e.Nummer);
        Verwuerfelt(strom, kurs ? kurs->LiefereLehrerName() : QString(), was);
        const Menge schueler = kurs && kurs->Schueler ? *kurs->Schueler : Menge();
        const QString& f = gruppe.Fach;
        // The number of sets per course varies and is not stored with them; it follows from the
        // header's flags. A half-year file with Abiturfach and Klausurkurs but no Warnung has 1 +
        // 2 + 1 = 4 sets per course, one without any of the three has 1. A new set therefore needs
        // a flag in the header and the same place in each record.
        if (!wahl.Abitur) {
            schueler.Speichern(strom);
            if (wahl.Abiturfach) {
                Auswahl(schueler, f, 3, h)->Speichern(strom);
                Auswahl(schueler, f, 4, h)->Speichern(strom);
            }
            if (wahl.Klausurkurs)
                Auswahl(schueler, f, 5, h)->Speichern(strom);
            if (wahl.Warnung)
                Auswahl(schueler, f, 11, h)->Speichern(strom);
            // The half-year's record is complete here; what follows belongs to the Abitur.
            continue;
        }
        // This selection covers the subject across the whole student list, so it is cut down to
        // the students of this one course before it is written.
        const MengePtr alle = KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(f, QStringLiteral("[1][2][3]"), h);
        const MengePtr pruefling = MengenOperationen::Durchschnitt(schueler, *alle);
        pruefling->Speichern(strom);
        if (wahl.Abiturfach) {
            Auswahl(*pruefling, f, 3, h)->Speichern(strom);
            // Abiturfach stands for two sets in both kinds of file; in an Abitur file the second
            // is empty but still written, so that the next set keeps its place.
            Menge().Speichern(strom);
        }
        if (wahl.Klausurkurs)
            Auswahl(schueler, f, 5, h)->Speichern(strom);
    }
}
} // namespace

QString NotenDatei::VorgeschlagenerName(const Wahl& wahl)
{
    if (wahl.Abitur)
        return QStringLiteral("KUVRA-Noten-Abitur");
    return QStringLiteral("KUVRA-Noten-") + Halbjahrtext(wahl.Halbjahr, false);
}

QList<QStringList> NotenDatei::ZuLangeNamen(const Wahl& wahl)
{
    QList<QStringList> namen;
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    // Without a document the loop does not run, so the function can be called before Bytes has
    // tested the list.
    for (qint64 p = 1; liste && p <= liste->AnzahlSchueler(); ++p) {
        const std::shared_ptr<Schueler> s = liste->Zeigen(p);
        if (!PasstVerwuerfelt(s->Name()))
            namen.append({QStringLiteral("Schülerin oder Schüler"), s->Name(), QString()});
    }
    // Each teacher once, with the first course he teaches.
    QStringList lehrer;
    // Depends on wahl.Halbjahr, which Erzeugen has already set to 6 for the Abitur by the time it
    // calls this.
    for (const Eintrag& e : Kurse(wahl.Halbjahr)) {
        const KursDatenPtr kurs = e.Gruppe->ZeigeKurs(e.Nummer);
        const QString name = kurs ? kurs->LiefereLehrerName() : QString();
        // Teachers are told apart by name alone. One with an overlong name in "M GK 1" and "M GK
        // 2" gets a single row with "M GK 1"; two teachers of the same name also share one row.
        if (PasstVerwuerfelt(name) || lehrer.contains(name))
            continue;
        lehrer.append(name);
        namen.append({QStringLiteral("Lehrkraft"), name, Kursname(e)});
    }
    return namen;
}

QString NotenDatei::ZuLangeNamenWarnung(qint64 anzahl)
{
    // Each arg fills the lowest marker still open, so the limit has to come before the number of
    // names.
    return QStringLiteral("Die Noten-Datei wurde nicht erzeugt: Die Datei speichert die Namen verwürfelt in höchstens "
                          "%1 Bytes, und dabei werden weiter hinten stehende Zeichen länger. Die folgenden %2 Namen "
                          "passen so nicht hinein; kürzen Sie sie bitte.")
        .arg(MaxBytesText)
        .arg(anzahl);
}

bool NotenDatei::Bytes(const Wahl& wahl, bool mitPasswort, QByteArray& bytes, QString& fehler)
{
    // Emptied first, so that each failing return leaves no bytes behind.
    bytes.clear();
    if (!KUVRADaten::alleSchueler) {
        fehler = QStringLiteral("Es ist kein Dokument geöffnet.");
        return false;
    }
    // Erzeugen has made the same test to show the list; it is repeated here so that a direct
    // caller is refused as well, with the number of names as the cause.
    if (const qsizetype n = ZuLangeNamen(wahl).size(); n > 0) {
        fehler = QStringLiteral("%1 Namen von Schülerinnen, Schülern oder Lehrkräften sind verwürfelt länger als %2 "
                                "Bytes.")
                     .arg(n)
                     .arg(MaxBytesText);
        return false;
    }
    Datenstrom strom(&bytes);
    const qint64 h = wahl.Halbjahr;
    const ProgrammEinstellungenPtr& programm = KUVRADaten::EinstellungProgramm;
    // The marker that NotenErgebnis reads as Ergebnis. Being false, it keeps a grade file out of
    // the import's list of result files.
    strom.SchreibeBool(false);
    strom.SchreibeInt16(Formatversion);
    strom.SchreibeBool(wahl.Abitur);
    strom.SchreibeInt16(h);
    strom.SchreibePString(Halbjahrtext(h, false));
    strom.SchreibePString(Halbjahrtext(h, true));
    strom.SchreibeBool(wahl.Abiturfach);
    strom.SchreibeBool(wahl.Klausurkurs);
    strom.SchreibeBool(wahl.Defizite);
    // Without program settings both limits are written as 0, so the fields after them keep their
    // places.
    strom.SchreibeInt16(programm ? programm->KursDefizitGrenzeEPH : 0);
    strom.SchreibeInt16(programm ? programm->KursDefizitGrenzeQ : 0);
    strom.SchreibeBool(wahl.Warnung);

    strom.SchreibeInt16(wahl.Eintragsarten.size());
    for (const ZusatzNotePtr& art : wahl.Eintragsarten)
        art->Speichern(strom);

    const APODateiPtr& apo = KUVRADaten::APODaten;
    // The Abitur has a grade system entry of its own: the header's half-year is 6, the system
    // comes from entry 7.
    const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(wahl.Abitur ? AbiturNotensystem : h) : nullptr;
    // The field holds the highest index, not a count. A value of 5 is followed by the six grades 0
    // to 5; without a system it is -1 and no grade follows, which is also why the loop never
    // touches a null system.
    const qint64 letzte = system ? system->NotenMax() : -1;
    strom.SchreibeInt16(letzte);
    for (qint64 i = 0; i <= letzte; ++i)
        system->NoteZeigen(i)->Speichern(strom);

    Verwuerfelt(strom, wahl.Sicherheitspasswort, QStringLiteral("Das Sicherheits-Passwort"));
    const QString mail = wahl.Mail.trimmed();
    // The default account's values are settings and go as they are; the
    // fields of an own server are typed and go trimmed.
    const Mailkonto konto = wahl.KUVRAVerbindung
        ? wahl.Standardkonto
        : Mailkonto {wahl.Server.trimmed(), wahl.Benutzer.trimmed(), wahl.Passwort.trimmed()};
    const QString adresse = QStringLiteral("Die E-Mail-Adresse");
    Verwuerfelt(strom, mail, adresse);
    // The second address is that of the default account; with an own server the typed recipient
    // address fills both fields.
    Verwuerfelt(strom, wahl.KUVRAVerbindung ? konto.Adresse : mail,
                wahl.KUVRAVerbindung ? QStringLiteral("Die Adresse des Mail-Kontos") : adresse);
    Verwuerfelt(strom, konto.Server, QStringLiteral("Der SMTP-Server"));
    // With an own server konto.Adresse holds the user name, because the account above was filled
    // from wahl.Benutzer in that place. Hence the different label for the same member.
    Verwuerfelt(strom, konto.Adresse,
                wahl.KUVRAVerbindung ? QStringLiteral("Die Adresse des Mail-Kontos")
                                     : QStringLiteral("Der Benutzername"));
    Verwuerfelt(strom, mitPasswort ? konto.Passwort : QString(), QStringLiteral("Das Passwort des Mail-Kontos"));

    Schuelerliste_(strom);
    Kurslisten(strom, wahl);
    // The students' course lists, always empty, and the trailer.
    strom.SchreibeInt16(0);
    strom.SchreibeInt16(0);
    strom.SchreibeInt16(0);
    // The write calls above are not checked one by one; a failure in any of them shows here, and a
    // partly built file never reaches the caller.
    if (strom.Fehler()) {
        fehler = strom.Fehlermeldung();
        bytes.clear();
        return false;
    }
    return true;
}

bool NotenDatei::Erzeugen(Wahl& wahl)
{
    // Has to come first, since the blocking test, the names and the bytes all go by wahl.Halbjahr.
    // The caller's Wahl keeps the 6 even when the user cancels later.
    if (wahl.Abitur)
        wahl.Halbjahr = AbiturHalbjahr;
    if (!AktuelleBlockung(wahl.Halbjahr) || !KUVRADaten::alleSchueler) {
        Dialoge::Meldung(wahl.Abitur ? QStringLiteral("Ein Export der Notendatei ist nicht möglich, da es im letzten "
                                                      "Halbjahr keine Blockung gibt.")
                                     : QStringLiteral("Ein Export der Notendatei ist nicht möglich, da es in der ") +
                                 Halbjahrtext(wahl.Halbjahr, true) + QStringLiteral(" keine Blockung gibt."));
        return false;
    }
    // Told before a file is chosen: the file is not written while a name
    // does not fit it.
    if (const QList<QStringList> namen = ZuLangeNamen(wahl); !namen.isEmpty()) {
        Dialoge::WarnungMitListe(ZuLangeNamenWarnung(namen.size()), QStringLiteral("Art\tName\tKurs"), namen);
        return false;
    }
    DateiAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Noten-Datei speichern");
    anfrage.Filter = Dateitypen::Filter({KUVRADateien::KUVRANoten()});
    anfrage.VorgeschlagenerName = VorgeschlagenerName(wahl) + QStringLiteral(".kvn");
    anfrage.OeffnenKnopf = QStringLiteral("Speichern");
    QString pfad;
    if (!Dialoge::DateiSpeichern(anfrage, pfad) || pfad.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Die Noten-Datei wurde nicht gespeichert."));
        return false;
    }
    // "noten" and "noten.txt" become "noten.kvn" and "noten.txt.kvn"; "noten.KVN" stays as typed.
    if (!pfad.endsWith(QStringLiteral(".kvn"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".kvn");
    // Chosen and trimmed as Bytes does it, so the question below is about the very password that
    // would be written.
    const QString passwort = wahl.KUVRAVerbindung ? wahl.Standardkonto.Passwort : wahl.Passwort.trimmed();
    // An empty password skips the question. A "Nein" does not cancel the export; it leaves the
    // password out.
    const bool mitPasswort = !passwort.isEmpty() &&
        Modales::JaNein(QStringLiteral("Noten-Datei"),
                        QStringLiteral("Soll das Passwort des Mail-Kontos in die Noten-Datei geschrieben werden?"),
                        QStringLiteral("Das Passwort steht in der Noten-Datei nur verwürfelt, nicht verschlüsselt: "
                                       "Wer die Datei hat, kann es lesen. Mit „Nein“ bleibt das Passwort-Feld leer."));
    QByteArray bytes;
    QString ursache;
    // The path is touched only after Bytes has succeeded, so a value that does not fit leaves an
    // existing file as it was. Whichever step fails fills ursache for the message.
    if (!Bytes(wahl, mitPasswort, bytes, ursache) || !Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        Dialoge::Meldung(QStringLiteral("Fehler beim Erzeugen der Noten-Datei!\n\n(%1)").arg(ursache));
        return false;
    }
    Dialoge::Meldung(Schreibmeldung::Geschrieben(pfad, KUVRADaten::alleSchueler->AnzahlSchueler()));
    return true;
}
