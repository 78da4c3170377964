// The replacers of student data and of the names of an Abitur subject.

#include "placeholders/FormularBausteine.h"

#include "core/HilfsmittelDatum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "placeholders/FuehrendeZahl.h"
#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "student/AbiturFach.h"
#include "student/Geschlechter.h"
#include "student/Schueler.h"

#include <QDateTime>

#include <functional>
#include <optional>
#include <vector>

namespace
{
bool Gleich(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The grade system of the Abitur examination: the position after the rule
// file's last half-year; nullptr without rule file.
std::shared_ptr<Notensystem> Pruefungsnotensystem()
{
    const auto& apo = KUVRADaten::APODaten;
    return apo ? apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1) : nullptr;
}

// A grade in its three forms of an exam grade system; empty without one.
QString NotenName(const QString& note)
{
    const auto system = Pruefungsnotensystem();
    return system ? system->KuerzelToName(note) : QString();
}

QString NotenPunkte(const QString& note)
{
    const auto system = Pruefungsnotensystem();
    return system ? system->KuerzelToPunkte(note) : QString();
}

QString NotenWert(const QString& note)
{
    const auto system = Pruefungsnotensystem();
    return system ? QString::number(system->KuerzelToWertUeberNull(note)) : QString();
}

QString Zahl(qint64 n)
{
    return QString::number(n);
}

// Half the number, with a decimal point and without trailing zeros.
QString Haelfte(qint64 n)
{
    return QString::number(static_cast<double>(n) / 2.0, 'g', 17);
}

QString Kreuz(bool ja)
{
    return ja ? QStringLiteral("x") : QString();
}

using Wert = std::function<QString(Schueler&, qint64)>;

struct Name
{
    const char* name;
    Wert wert;
};

// The names without suffix, in the order they are compared.
const std::vector<Name>& GanzeNamen()
{
    static const std::vector<Name> namen = {
        // Personal data.
        {"Kennung", [](Schueler& s, qint64) { return s.SchildKennung; }},
        {"Name", [](Schueler& s, qint64) { return s.Basis->Name; }},
        {"Vorname", [](Schueler& s, qint64) { return s.Basis->Vornamen; }},
        {"Vornamen", [](Schueler& s, qint64) { return s.Basis->Vornamen; }},
        {"Rufname", [](Schueler& s, qint64) { return s.Basis->Rufname; }},
        {"Name, Vorname", [](Schueler& s, qint64) { return s.Name(); }},
        {"Name, Rufname", [](Schueler& s, qint64) { return s.Name(); }},
        {"Vorname Name", [](Schueler& s, qint64) { return s.Basis->Anredename() + QLatin1Char(' ') + s.Basis->Name; }},
        {"Rufname Name", [](Schueler& s, qint64) { return s.Basis->Anredename() + QLatin1Char(' ') + s.Basis->Name; }},
        {"Notizen", [](Schueler& s, qint64) { return s.Basis->Merkmal; }},
        {"Postleitzahl", [](Schueler& s, qint64) { return s.Basis->PLZ; }},
        {"Ort", [](Schueler& s, qint64) { return s.Basis->Ort; }},
        {"Straße", [](Schueler& s, qint64) { return s.Basis->Strasse; }},
        {"Geburtsdatum", [](Schueler& s, qint64) { return s.Basis->Geburtstag; }},
        {"volljährig",
         [](Schueler& s, qint64) { return s.IstVolljaehrig() ? QStringLiteral("Ja") : QStringLiteral("Nein"); }},
        {"Geburtsort", [](Schueler& s, qint64) { return s.Basis->Geburtsort; }},
        {"Konfession", [](Schueler& s, qint64) { return s.Basis->Konfession; }},
        {"Geschlecht", [](Schueler& s, qint64) { return Geschlechter::ToString(s.Basis->Geschlecht); }},
        {"EintrittDatum", [](Schueler& s, qint64) { return s.Basis->SekIIEintritt; }},
        {"Feststellungsprüfung",
         [](Schueler& s, qint64) { return s.Basis->Feststellung ? s.Basis->Feststellung->Ergebnis : QString(); }},
        // Special learning achievement, in the exam grade system.
        {"Lernleistung Note", [](Schueler& s, qint64) { return NotenName(s.Abitur->NoteLernleistung); }},
        {"Lernleistung Note(kurz)", [](Schueler& s, qint64) { return s.Abitur->NoteLernleistung; }},
        {"Lernleistung Punkte", [](Schueler& s, qint64) { return NotenPunkte(s.Abitur->NoteLernleistung); }},
        {"Lernleistung Punkte(kurz)", [](Schueler& s, qint64) { return NotenWert(s.Abitur->NoteLernleistung); }},
        {"Lernleistung AbiturPunkte",
         [](Schueler& s, qint64) {
             return s.Abitur->mitLernleistung ? Zahl(s.AbiturStatistik->AbiLL) : QStringLiteral("--");
         }},
        // Sentences, status and totals, as last computed for the student.
        {"Laufbahn Defizite", [](Schueler& s, qint64) { return s.LiefereLaufbahnDefiziteSatz(); }},
        {"Beratungslehrer sprechen", [](Schueler& s, qint64) { return s.LiefereBeratungslehrerSatz(); }},
        {"GKsGewertet",
         [](Schueler& s, qint64) {
             const auto& k = *s.KursStatistik;
             return QStringLiteral("%1 Grundkurse - %2 gewertet - %3 Defizite")
                 .arg(k.GKAnzahl)
                 .arg(k.GKWertung)
                 .arg(k.GKDefizite);
         }},
        {"LKsGewertet",
         [](Schueler& s, qint64) {
             const auto& k = *s.KursStatistik;
             return QStringLiteral("%1 Leistungskurse - %2 gewertet - %3 Defizite")
                 .arg(k.LKAnzahl)
                 .arg(k.LKWertung)
                 .arg(k.LKDefizite);
         }},
        {"GKSumme", [](Schueler& s, qint64) { return Zahl(s.KursStatistik->GKPunktSumme); }},
        {"LKSumme", [](Schueler& s, qint64) { return Zahl(s.KursStatistik->LKPunktSumme); }},
        {"LKSumme(einfach)", [](Schueler& s, qint64) { return Haelfte(s.KursStatistik->LKPunktSumme); }},
        {"AusgleichSumme", [](Schueler& s, qint64) { return Zahl(s.KursStatistik->Ausgleich); }},
        {"PunktSumme",
         [](Schueler& s, qint64) { return Zahl(s.KursStatistik->LKPunktSumme + s.KursStatistik->GKPunktSumme); }},
        {"ZwischenSumme", [](Schueler& s, qint64) { return Zahl(s.AbiturStatistik->AbiZwischenSumme); }},
        {"Block1Summe", [](Schueler& s, qint64) { return Zahl(s.KursStatistik->Block1Summe); }},
        {"AbiturSumme", [](Schueler& s, qint64) { return Zahl(s.AbiturStatistik->Block2Summe); }},
        {"Block2Summe", [](Schueler& s, qint64) { return Zahl(s.AbiturStatistik->Block2Summe); }},
        {"GesamtSumme", [](Schueler& s, qint64) { return Zahl(s.AbiturStatistik->EndSumme); }},
        {"Notenbereich", [](Schueler& s, qint64) { return s.AbiturStatistik->Notenbereich; }},
        {"Endnote", [](Schueler& s, qint64) { return s.AbiturStatistik->EndNote; }},
        {"Status", [](Schueler& s, qint64) { return s.PruefStatus(); }},
        {"WortNote", [](Schueler& s, qint64) { return APODatei::WortNote(s.AbiturStatistik->EndNote); }},
        {"WortZehntel", [](Schueler& s, qint64) { return APODatei::WortZehntel(s.AbiturStatistik->EndNote); }},
    };
    return namen;
}

// A report-card text of half-year h, or its fallback when none is stored.
QString Zeugnistext(const QString& gespeichert, const QString& vorgabe)
{
    return gespeichert.isEmpty() ? vorgabe : gespeichert;
}

// A placeholder's half-year suffix: the set of half-years after the first
// "-" (0 or "akt" stand for the current one) and the single half-year (0
// when the set holds not exactly one); false without a suffix.
bool Halbjahresangabe(const QString& rumpf, QString& name, Menge& S, qint64& h)
{
    const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
    if (strich < 0)
        return false;
    name = rumpf.left(strich);
    S = Menge(rumpf.mid(strich + 1));
    for (const char* aktuell : {"0", "akt"})
        if (S.Enthalten(QString::fromLatin1(aktuell))) {
            S.Entnehmen(QString::fromLatin1(aktuell));
            S.Einfuegen(KUVRADaten::AktuellesHalbjahr());
        }
    h = S.Anzahl() == 1 ? FuehrendeZahl(S.Element(1)) : 0;
    return true;
}

// The values of half-year h that belong to the school's learning periods
// and the rule file, the same for every student, so that a form's head and
// foot print them without a student too; nullopt for any other name.
std::optional<QString> Lernabschnittswert(const QString& name, qint64 h)
{
    const auto& programm = KUVRADaten::EinstellungProgramm;
    const LernabschnittPtr L = programm && h >= 0 && h < static_cast<qint64>(programm->Lernabschnitte.size())
        ? programm->Lernabschnitte[h]
        : nullptr;
    if (Gleich(name, "Klasse"))
        return L ? L->Klasse : QString();
    if (Gleich(name, "Stufe"))
        return L ? L->Stufe : QString();
    // The school year the learning period belongs to.
    if (Gleich(name, "Lernabschnitt"))
        return L && L->Schuljahr != 0 ? Zahl(L->Schuljahr) : QString();
    if (Gleich(name, "Halbjahr"))
        return L ? Zahl(L->Halbjahr) : QString();
    if (Gleich(name, "LABezeichnung"))
        return L ? L->Bezeichnung : QString();

    const auto& apo = KUVRADaten::APODaten;
    const HalbjahrPtr halbjahr = apo && h >= 0 && h <= apo->HalbjahrMax() + 1 ? apo->HalbjahrZeigen(h) : nullptr;
    if (Gleich(name, "HalbjahrKurz"))
        return halbjahr ? halbjahr->Kuerzel : QString();
    if (Gleich(name, "HalbjahrBezeichnung"))
        return halbjahr ? halbjahr->Bezeichnung : QString();
    return std::nullopt;
}

// The values of a half-year that need the student: S the set of half-years
// (absence sums), h the single half-year (0 when S holds not exactly one).
QString Halbjahreswert(const QString& name, Schueler& s, const Menge& S, qint64 h)
{
    if (Gleich(name, "Summe Fehlstd"))
        return Zahl(s.LiefereFehlStd(S));
    if (Gleich(name, "Summe Fehlstd(unent)"))
        return Zahl(s.LiefereFehlStdUnent(S));

    // The report card reads 0 as the current half-year; it holds 1 to 6.
    const auto& z = s.Zeugnis;
    const auto& vorgaben = KUVRADaten::EinstellungZeugnis;
    if (!z || !vorgaben || h < 0 || h > 6)
        return QString();
    if (Gleich(name, "Unterrichtsveranstaltungen"))
        return Zeugnistext(z->UnterrichtsveranstaltungLiefern(h), vorgaben->DefaultUnterricht);
    if (Gleich(name, "Bemerkungen"))
        return Zeugnistext(z->BemerkungenLiefern(h), vorgaben->DefaultBemerkungen);
    if (Gleich(name, "außerunterrichtliches Engagement"))
        return Zeugnistext(z->AusserunterrichtLiefern(h), vorgaben->DefaultEngagement);
    if (Gleich(name, "Leistungsbereitschaft"))
        return Zeugnistext(z->LeistungLiefern(h), APODatei::KopfZahlInNote(vorgaben->DefaultLeistung));
    if (Gleich(name, "Zuverlässigkeit/Sorgfalt"))
        return Zeugnistext(z->SorgfaltLiefern(h), APODatei::KopfZahlInNote(vorgaben->DefaultSorgfalt));
    if (Gleich(name, "Sozialverhalten"))
        return Zeugnistext(z->SozialverhaltenLiefern(h), APODatei::KopfZahlInNote(vorgaben->DefaultSozialverhalten));
    return QString();
}

// The teacher of the student's course in the subject in the current
// half-year's current blocking; nullptr when there is none.
KursDatenPtr AktuellerKurs(const AbiturFach& fach, const Schueler* schueler)
{
    if (!schueler || !KUVRADaten::alleBlockungen)
        return nullptr;
    const BlockungPtr blockung = KUVRADaten::alleBlockungen->AktuelleBlockung(KUVRADaten::AktuellesHalbjahr());
    return blockung ? blockung->LiefereKursDaten(schueler->internID, fach.Kuerzel) : nullptr;
}
} // namespace

namespace FormularBausteine
{
QString ErsetzeDatenBaustein(const QString& rumpf, Schueler* schueler, qint64 laufendeNummer)
{
    // The general values that need no student.
    if (Gleich(rumpf, "lfd. Nr"))
        return Zahl(laufendeNummer);
    if (Gleich(rumpf, "Datum"))
        return Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());
    if (Gleich(rumpf, "Schule"))
        return BasisEinstellungen::Schulname();
    QString halbjahresname;
    Menge S;
    qint64 h = 0;
    const bool mitHalbjahr = Halbjahresangabe(rumpf, halbjahresname, S, h);
    if (mitHalbjahr)
        if (const std::optional<QString> wert = Lernabschnittswert(halbjahresname, h))
            return *wert;
    if (!schueler || !schueler->Basis || !schueler->Abitur || !schueler->KursStatistik || !schueler->AbiturStatistik)
        return QString();
    Schueler& s = *schueler;

    for (const Name& n : GanzeNamen())
        if (Gleich(rumpf, n.name))
            return n.wert(s, laufendeNummer);

    // An Abitur subject: the name, "-A" and exactly one more character.
    const qsizetype abi = rumpf.indexOf(QLatin1String("-A"), 0, Qt::CaseInsensitive);
    if (abi >= 0 && rumpf.size() == abi + 3) {
        const QChar ziffer = rumpf.back();
        const qint64 n = ziffer.isDigit() ? ziffer.digitValue() : 0;
        if (n < 1 || n > 4)
            return QString();
        const AbiturFachPtr fach = s.Abitur->LiefereAbiturfach(n);
        return ErsetzeAbiturfachBaustein(rumpf.left(abi), fach.get(), &s);
    }

    // A half-year suffix: a set of half-years, 0 (or "akt") the current one.
    if (!mitHalbjahr)
        return QString();
    return Halbjahreswert(halbjahresname, s, S, h);
}

QString ErsetzeAbiturfachBaustein(const QString& name, const AbiturFach* fach, const Schueler* schueler)
{
    if (!fach)
        return QString();
    const AbiturFach& f = *fach;
    if (Gleich(name, "Abiturfach")) {
        const auto& apo = KUVRADaten::APODaten;
        return apo ? apo->FachNameVonKuerzel(f.Kuerzel) : QString();
    }
    if (Gleich(name, "Abiturfach(kurz)"))
        return f.Kuerzel;
    if (Gleich(name, "schriftliche Note"))
        return NotenName(f.NoteSchriftlich);
    if (Gleich(name, "schriftliche Note(kurz)"))
        return f.NoteSchriftlich;
    if (Gleich(name, "schriftliche Punkte"))
        return NotenPunkte(f.NoteSchriftlich);
    if (Gleich(name, "schriftliche Punkte(kurz)"))
        return NotenWert(f.NoteSchriftlich);
    if (Gleich(name, "mündliche Note"))
        return NotenName(f.NoteMuendlich());
    if (Gleich(name, "mündliche Note(kurz)"))
        return f.NoteMuendlich();
    if (Gleich(name, "mündliche Punkte"))
        return NotenPunkte(f.NoteMuendlich());
    if (Gleich(name, "mündliche Punkte(kurz)"))
        return NotenWert(f.NoteMuendlich());
    if (Gleich(name, "Durchschnitt"))
        return f.NoteDurchschnitt;
    if (Gleich(name, "Lehrerkürzel")) {
        const KursDatenPtr kurs = AktuellerKurs(f, schueler);
        return kurs ? kurs->LiefereLehrerKuerzel() : QString();
    }
    if (Gleich(name, "Lehrername")) {
        const KursDatenPtr kurs = AktuellerKurs(f, schueler);
        return kurs ? kurs->LiefereLehrerName() : QString();
    }
    const bool mitNummer = schueler && schueler->AbiturStatistik && f.Nummer >= 1 && f.Nummer <= 4;
    if (Gleich(name, "ZwischenPunkte"))
        return mitNummer ? Zahl(schueler->AbiturStatistik->AbiZwischen[f.Nummer]) : QString();
    if (Gleich(name, "AbiturPunkte"))
        return mitNummer ? Zahl(schueler->AbiturStatistik->AbiGesamt[f.Nummer]) : QString();
    if (Gleich(name, "Ausgleich"))
        return f.Note132;
    if (Gleich(name, "wird geprüft"))
        return Kreuz(f.WirdGeprueft());
    if (Gleich(name, "angesetzt"))
        return Kreuz(f.angesetzt);
    if (Gleich(name, "freiwillig"))
        return Kreuz(f.freiwillig);
    return QString();
}
} // namespace FormularBausteine
