/*
 * Keeps the records of the open document in one global object and connects the blockings, exam
 * plans and student records to it. Blockungsdaten and Klausurdaten answer the questions of the
 * first two, reading the document's records and the rule file at the time of the call, while Modul
 * gives the student records their access. Changes travel the other way: a Modul handler receives a
 * message and passes it on to the lists concerned. Init must run before the blockings or exam
 * plans use their adapters, whereas the module is in place from static initialisation on.
 * Zuruecksetzen drops the data but leaves these connections standing.
 */
#include "document/KUVRADaten.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/BlockungsUmgebung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Security.h"
#include "exams/KlausurUmgebung.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/Kurs.h"
#include "student/Schueler.h"

#include <QFileInfo>

namespace KUVRADaten
{
// Defined ahead of ZugangEingerichtet on purpose: objects of one source file are initialised in
// order, so the document exists before the module that reads it is handed out.
Dokumentdaten Dokument;

// A document with four objects already made: programme settings, overall-list settings, extra
// grades and base texts. The other members stay as the default constructor leaves them.
Dokumentdaten Dokumentdaten::Neu()
{
    Dokumentdaten neu;
    neu.EinstellungProgramm = std::make_shared<ProgrammEinstellungen>();
    // Needs the programme settings from the line before, because the overall list starts with
    // their current half-year.
    neu.EinstellungGesamtliste = std::make_shared<GesamtlisteEinstellungen>(neu.EinstellungProgramm->AktuellesHalbjahr);
    neu.BasisZusatzNoten = std::make_shared<ZusatzNoten>();
    neu.Basistexte = std::make_shared<Textdaten>();
    return neu;
}

namespace
{
// The application's one scrambler; the scrambling is stateless, so a plain
// one serves as long as the application has not made its own.
const Security& Scrambler()
{
    // Made on the first call and kept. The test below runs again with each call, so the
    // application's own scrambler takes over as soon as it is set.
    static const Security ersatz;
    return BasisEinstellungen::sicherheit ? *BasisEinstellungen::sicherheit : ersatz;
}

// The one module object, shared by Instanz, Init and ZugangEingerichtet. A static inside the
// function is made on first use, so the pointer is valid even when it is asked for during static
// initialisation.
const std::shared_ptr<Modul>& Modulzeiger()
{
    static const std::shared_ptr<Modul> modul = std::make_shared<Modul>();
    return modul;
}

// The document's records exist from the program's start, so the student
// records read them from then on; Init installs the module again, together
// with its place in the message centre.
const bool ZugangEingerichtet = (Dokumentzugang::Setzen(Modulzeiger()), true);

// How the blocking records reach the document.
class Blockungsdaten : public BlockungsUmgebung
{
public:
    // The student queries from here to SchuelerInKursgruppe use the list without testing it, so
    // the student list must exist when the blockings call them.
    qint64 AnzahlSchueler() const override { return alleSchueler->AnzahlSchueler(); }
    qint64 SchuelerID(qint64 position) const override { return alleSchueler->SchuelerID(position); }
    // A student without a name is shown by the number, so id 17 gives "17" instead of an empty
    // text.
    QString SchuelerName(qint64 id) const override
    {
        const QString name = alleSchueler->LIefereNamebyID(id);
        return name.isEmpty() ? QString::number(id) : name;
    }
    MengePtr SchuelerAuswahl(const QString& fach, const QString& markAuswahl, qint64 halbjahr,
                             const Menge& apoVersionen) const override
    {
        return alleSchueler->LiefereSchuelerAuswahl(fach, markAuswahl, halbjahr, apoVersionen);
    }
    bool SchuelerVorhanden(qint64 id) const override { return alleSchueler->LiefereSchuelerbyID(id) != nullptr; }
    bool SchuelerInKursgruppe(qint64 id, const Kursgruppe& gruppe, qint64 halbjahr) const override
    {
        const std::shared_ptr<Schueler> schueler = alleSchueler->LiefereSchuelerbyID(id);
        return schueler && schueler->InKursgruppeEnthalten(gruppe, halbjahr);
    }
    QString LehrerName(const QString& kuerzel) const override
    {
        return alleLehrer ? alleLehrer->LiefereLehrerName(kuerzel) : QString();
    }
    // Finds the spelling used in the teacher list: if "Abc" is listed, "ABC" comes back as "Abc".
    // An abbreviation not found is added with an empty name, so this query can lengthen the list
    // although it is const. Without a list the text comes back unchanged.
    QString LehrerKuerzelAbgleichen(const QString& kuerzel) const override
    {
        if (!alleLehrer)
            return kuerzel;
        // Positions in the teacher list start at 1, so the count itself is a valid position.
        for (qint64 n = 1; n <= alleLehrer->AnzahlLehrer(); ++n) {
            const LehrerPtr lehrer = alleLehrer->Zeigen(n);
            if (lehrer->Kurz.compare(kuerzel, Qt::CaseInsensitive) == 0)
                return lehrer->Kurz;
        }
        alleLehrer->Einfuegen(std::make_shared<Lehrer>(kuerzel, QString()));
        return kuerzel;
    }
    // The optional keeps two cases apart: no value leaves the stored name of a known teacher as it
    // is, while an empty text overwrites it. For an unknown abbreviation a new teacher is added,
    // with an empty name if none was given.
    void LehrerUebernehmen(const QString& kuerzel, const std::optional<QString>& name) const override
    {
        if (!alleLehrer)
            return;
        if (const LehrerPtr lehrer = alleLehrer->KuerzelDoppelt(kuerzel)) {
            if (name)
                lehrer->Name = *name;
            return;
        }
        alleLehrer->Einfuegen(std::make_shared<Lehrer>(kuerzel, name.value_or(QString())));
    }
    void DateiGeaendert() const override
    {
        // The free function dereferences the file pointer, hence the test. The call must stay
        // qualified, since the bare name would find this method and recurse without end.
        if (aktuelleDatei)
            KUVRADaten::DateiGeaendert();
    }
    // Without a rule file the answer is 0; the rule queries below likewise fall back to a neutral
    // value.
    qint64 FachNummer(const QString& fach) const override
    {
        return APODaten ? APODaten->FachNummerVonKuerzel(fach) : 0;
    }
    bool IstNeueFremdsprache(const QString& fach) const override
    {
        return APODaten && APODaten->FachIstNeueFremdsprache(fach);
    }
    QString PruefeMarkString(const QString& markAuswahl, qint64 halbjahr) const override
    {
        return APODaten ? APODaten->PruefeMarkString(markAuswahl, halbjahr) : markAuswahl;
    }
    MengePtr ErlaubteFaecherImHalbjahr(qint64 halbjahr) const override
    {
        return APODaten ? APODaten->ErlaubteFaecherImHalbjahr(halbjahr) : std::make_shared<Menge>();
    }
    // Turns a null answer of the rule file into an empty set as well, so the caller can use the
    // result without a test.
    MengePtr APOVersionen() const override
    {
        const MengePtr versionen = APODaten ? APODaten->LiefereAPOVersionMenge() : nullptr;
        return versionen ? versionen : std::make_shared<Menge>();
    }
    // Works on the plans handed in by the caller, which need not be those of the open document.
    void KursgruppeLoeschen(Klausurplanungen& plaene, qint64 halbjahr, qint64 teilblockung,
                            qint64 kursgruppe) const override
    {
        plaene.KursgruppeLoeschen(halbjahr, teilblockung, kursgruppe);
    }
    Planrahmen Stundenplanrahmen() const override
    {
        Planrahmen rahmen;
        if (EinstellungProgramm) {
            rahmen.BisFreitag = EinstellungProgramm->PlanBisFreitag;
            rahmen.ErsteStunde = EinstellungProgramm->PlanErsteStunde;
            rahmen.LetzteStunde = EinstellungProgramm->PlanLetzteStunde;
        }
        return rahmen;
    }
    // Qualified for the same reason as DateiGeaendert: the bare name would call this method again.
    qint64 AktuellesHalbjahr() const override { return KUVRADaten::AktuellesHalbjahr(); }
    Abschnitt LernabschnittDaten(qint64 halbjahr) const override
    {
        Abschnitt abschnitt;
        // Entry 0 of the vector is not served: with seven entries, half-years 1 to 6 are answered,
        // while 0 and 7 give a default Abschnitt. The lower bound also has to be tested before the
        // cast to size_t, which would turn a negative number into a huge one.
        if (!EinstellungProgramm || halbjahr < 1 || halbjahr >= qint64(EinstellungProgramm->Lernabschnitte.size()))
            return abschnitt;
        if (const LernabschnittPtr& l = EinstellungProgramm->Lernabschnitte[size_t(halbjahr)]) {
            abschnitt.Schuljahr = l->Schuljahr;
            abschnitt.Halbjahr = l->Halbjahr;
            abschnitt.Bezeichnung = l->Bezeichnung;
            abschnitt.Klasse = l->Klasse;
            abschnitt.Stufe = l->Stufe;
        }
        return abschnitt;
    }
    // The identifiers are filled in even when the student has no Basis record; name, first names
    // and birthday then keep their defaults. An unknown id gives a wholly default result.
    Personalien SchuelerPersonalien(qint64 id) const override
    {
        Personalien daten;
        const std::shared_ptr<Schueler> schueler = alleSchueler ? alleSchueler->LiefereSchuelerbyID(id) : nullptr;
        if (!schueler)
            return daten;
        daten.GUID = schueler->GUID;
        daten.SchildKennung = schueler->SchildKennung;
        if (schueler->Basis) {
            daten.Name = schueler->Basis->Name;
            daten.Vornamen = schueler->Basis->Vornamen;
            daten.Geburtstag = schueler->Basis->Geburtstag;
        }
        return daten;
    }
    // Null when the student or the course is not found. Otherwise the pointer is the one the
    // course itself holds, so a change made through it changes the course.
    MengePtr SchuelerMarkierung(qint64 id, const QString& fach, qint64 halbjahr) const override
    {
        const std::shared_ptr<Schueler> schueler = alleSchueler ? alleSchueler->LiefereSchuelerbyID(id) : nullptr;
        const KursPtr kurs = schueler ? schueler->LiefereKurs(fach, halbjahr) : nullptr;
        return kurs ? kurs->Markierung : nullptr;
    }
    qint64 FachStunden(const QString& fach, bool lk) const override
    {
        if (!APODaten)
            return 0;
        // The rule file takes the course type as a set; here it holds a single number, 1 for lk
        // and 0 otherwise.
        Menge stufe;
        stufe.Einfuegen(qint64(lk ? 1 : 0));
        return APODaten->FachStunden(fach, stufe);
    }
    QString FachName(const QString& fach) const override
    {
        return APODaten ? APODaten->FachNameVonKuerzel(fach) : QString();
    }
};

// How the exam plans reach the document.
class Klausurdaten : public KlausurUmgebung
{
public:
    // A collection passed in takes precedence; the document's own blockings serve when none is
    // given.
    std::shared_ptr<Blockung> AktuelleBlockung(const std::shared_ptr<Blockungen>& blockungen,
                                               qint64 halbjahr) const override
    {
        const BlockungenPtr& quelle = blockungen ? blockungen : alleBlockungen;
        return quelle ? quelle->AktuelleBlockung(halbjahr) : nullptr;
    }
    // Follows the three positions from part-blocking to group to course. The target is written
    // after the last lookup has succeeded, so it is untouched when the answer is false.
    bool Kurs(const Blockung& blockung, qint64 t, qint64 g, qint64 k, KlausurKursQuelle& quelle) const override
    {
        const TeilblockungPtr teil = blockung.TeilBlockungZeigen(t);
        if (!teil || !teil->Kursgruppenliste)
            return false;
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
        if (!gruppe)
            return false;
        const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
        if (!kurs)
            return false;
        quelle.Fach = gruppe->Fach;
        quelle.KursArt = gruppe->KursArt;
        quelle.MarkAuswahl = gruppe->MarkAuswahl;
        quelle.ID = kurs->ID;
        quelle.Lehrer = kurs->LiefereLehrerName();
        // The students are copied by value, so the source does not follow later changes to the
        // course; a missing set becomes an empty one.
        quelle.Schueler = kurs->Schueler ? *kurs->Schueler : Menge();
        return true;
    }
    bool SchreibtKlausur(qint64 id, const QString& fach, qint64 halbjahr) const override
    {
        return alleSchueler && alleSchueler->SchuelerFachSchriftlichInHalbjahr(id, fach, halbjahr);
    }
    // Judges the record handed in instead of looking up an id, so the student need not be in the
    // document's list. The course must exist, meet the mark selection and carry mark 5.
    bool SchreibtKlausur(const Schueler& schueler, const QString& fach, const QString& markAuswahl,
                         qint64 halbjahr) const override
    {
        const KursPtr kurs = schueler.LiefereKurs(fach, halbjahr);
        return kurs && kurs->ErfuelltMarkierung(markAuswahl) && kurs->IstMarkiert(5);
    }
    qint64 SchuelerID(const Schueler& schueler) const override { return schueler.internID; }
    // Hours 0 to 12 are answered; -1 or 13 gives an empty text, as do missing settings. PlanBis
    // keeps the same limits.
    QString PlanVon(qint64 stunde) const override
    {
        return EinstellungProgramm && stunde >= 0 && stunde < 13 ? EinstellungProgramm->PlanVon.at(stunde) : QString();
    }
    QString PlanBis(qint64 stunde) const override
    {
        return EinstellungProgramm && stunde >= 0 && stunde < 13 ? EinstellungProgramm->PlanBis.at(stunde) : QString();
    }
    qint64 AktuellesHalbjahr() const override { return KUVRADaten::AktuellesHalbjahr(); }
    QString HalbjahrKuerzel(qint64 halbjahr) const override
    {
        return APODaten ? APODaten->HalbjahrKuerzel(halbjahr) : QString();
    }
    qint64 MaxKlausurenProWoche() const override { return BasisEinstellungen::maxKlausurenProWoche; }
    qint64 BlockungsHalbjahr(const Blockung& blockung) const override { return blockung.Halbjahr; }
    qint64 PlanVersion(const Blockung& blockung, qint64 kalenderwoche) const override
    {
        // With two versions version 1 holds in the even weeks when
        // Plan1GeradeWochen is set, in the odd ones otherwise.
        if (blockung.PlanVersionen != 2)
            return 1;
        // Comparing the two booleans covers all four cases. With Plan1GeradeWochen set, week 12
        // gives false == true, hence version 1, and week 13 gives true == true, hence version 2.
        // With it unset, the two results swap.
        const bool ungerade = kalenderwoche % 2 != 0;
        return ungerade == blockung.Plan1GeradeWochen ? 2 : 1;
    }
    // Adds one element per matching timetable entry, not per course: a course entered twice for
    // the same version, day and hour appears twice. Courses without a timetable are passed over,
    // and the student sets are copies.
    std::vector<KlausurStundenKurs> KurseInStunde(const Blockung& blockung, qint64 version, qint64 tag,
                                                  qint64 stunde) const override
    {
        std::vector<KlausurStundenKurs> ergebnis;
        blockung.KurseDurchlaufen([&](const Kursgruppe&, KursDaten& kurs, qint64, qint64, qint64) {
            if (!kurs.Plan)
                return;
            for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
                const StundenplanDaten eintrag = kurs.Plan->ZeigePlandaten(i);
                if (eintrag.Version == version && eintrag.Tag == tag && eintrag.Stunde == stunde)
                    ergebnis.push_back({kurs.ID, kurs.Schueler ? *kurs.Schueler : Menge()});
            }
        });
        return ergebnis;
    }
};
} // namespace

Modul& Instanz()
{
    return *Modulzeiger();
}

// Replaces the whole document, so records held by the old one are released unless someone else
// still shares them. The adapters have no fields of their own and read the document anew on each
// call, so a later change of document needs no new registration.
void Init()
{
    Dokument = Dokumentdaten::Neu();
    Nachrichtenzentrum::SetzeDatenmodul(Modulzeiger());
    Dokumentzugang::Setzen(Modulzeiger());
    BlockungsUmgebung::Setzen(std::make_shared<Blockungsdaten>());
    KlausurUmgebung::Setzen(std::make_shared<Klausurdaten>());
    // File dialogs start in the folder of the open document.
    Dialoge::SetzeDokumentordner([] {
        // Evaluated whenever the function is called, so the answer follows the file open at that
        // moment. No file, a closed one or one without a path gives an empty text.
        const DateiPtr& datei = aktuelleDatei;
        if (!datei || !datei->Geoeffnet() || datei->DateiFolderItem.isEmpty())
            return QString();
        return QFileInfo(datei->DateiFolderItem).absolutePath();
    });
}

// Assigns a plain default document, not the one Neu builds, so the four objects made there are not
// created here. The rule file has to be released separately.
void Zuruecksetzen()
{
    Dokument = Dokumentdaten();
    APODaten.reset();
}

// Half-year 1 stands in as long as there are no programme settings.
qint64 AktuellesHalbjahr()
{
    return EinstellungProgramm ? EinstellungProgramm->AktuellesHalbjahr : 1;
}

qint64 ErsterDialog()
{
    return EinstellungProgramm ? EinstellungProgramm->ErsterDialog : 1;
}

bool DefizitNote(const QString& note, qint64 h)
{
    return Instanz().DefizitNote(note, h);
}

// The setting can suppress the display but does not decide what a deficit is; that stays with
// DefizitNote. Without settings nothing is suppressed.
bool DefizitAnzeigen(const QString& note, qint64 h)
{
    if (EinstellungProgramm && !EinstellungProgramm->KursDefizitAnzeigen)
        return false;
    return DefizitNote(note, h);
}

// May be called with no file open and then does nothing. Dateiextern relies on this flag being
// separate from Geaendert: it restores the flag when reading another file fails.
void DateiIDsGeaendert()
{
    if (aktuelleDatei)
        aktuelleDatei->IDsGeaendert = true;
}

// Precondition: a file object must be set, as the pointer is used directly. The handlers below
// that mark the document depend on it too.
void DateiGeaendert()
{
    aktuelleDatei->Geaendert = true;
}

// Each handler is the one place where its change is passed on to the
// students, the blockings and the exam plans, in that order. The handlers
// whose change ends up stored in the blockings or exam plans mark the
// document changed themselves, since their senders do not.
namespace
{
// Every student of the list, from position 1 on.
template <typename F>
void JederSchueler(F f)
{
    for (qint64 p = 1; p <= alleSchueler->AnzahlSchueler(); ++p)
        f(*alleSchueler->Zeigen(p));
}
} // namespace

void Modul::MDatenSchuelerGeaendert(qint64 alt, qint64 neu)
{
    alleBlockungen->MSchuelerGeaendert(alt, neu);
    alleKlausurplanungen->MSchuelerGeaendert(alt, neu);
}

void Modul::MDatenSchuelerLoeschen(const Menge& schueler)
{
    alleBlockungen->MSchuelerLoeschen(schueler);
    alleKlausurplanungen->MSchuelerLoeschen(schueler);
}

// The exam plans are not called from here but handed to the blockings, which receive them together
// with the set of subjects.
void Modul::MDatenErlaubteFaecherGeaendert(const Menge& faecher)
{
    JederSchueler([&faecher](Schueler& s) { s.MErlaubteFaecherGeaendert(faecher); });
    alleBlockungen->MErlaubteFaecherGeaendert(faecher, alleKlausurplanungen);
}

void Modul::MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs)
{
    alleBlockungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    alleKlausurplanungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
}

void Modul::MDatenBasisTexteGeaendert()
{
    alleSchueler->MBasisTexteGeaendert();
}

// The blockings get the set of students concerned, while the exam plans are told without it.
void Modul::MDatenSchuelerAPOGeaendert(const Menge& schueler)
{
    alleBlockungen->MSchuelerAPOGeaendert(schueler);
    alleKlausurplanungen->MSchuelerAPOGeaendert();
    DateiGeaendert();
}

void Modul::MDatenFremdsprachenGeaendert(bool geaendert)
{
    if (geaendert)
        JederSchueler([](Schueler& s) { s.MFremdsprachenGeaendert(); });
}

// The exam plans are not told: Klausurdaten::Kurs takes the teacher's name from the course each
// time it is asked.
void Modul::MDatenLehrergeaendert(const QString& alt, const QString& neu)
{
    // A change of letter case alone is a change of the abbreviation.
    if (alt.compare(neu, Qt::CaseSensitive) != 0)
        alleBlockungen->MLehrerGeaendert(alt, neu);
}

void Modul::MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    // The replacement comes first, so that an exam plan asking the blockings while it handles the
    // next call meets the new state.
    alleBlockungen->ErsetzeAktuelleBlockung(blockung);
    alleKlausurplanungen->MStundenplanGeaendert(blockung);
    DateiGeaendert();
}

void Modul::MDatenAPODateiGeaendert()
{
    alleBlockungen->MAPODateiGeaendert();
    alleKlausurplanungen->MAPODateiGeaendert();
    DateiGeaendert();
}

void Modul::MDatenStundenzahlGeaendert()
{
    alleSchueler->MStundenzahlGeaendert();
}

// Goes to the students first, then the blockings, then the exam plans; the last are not given the
// set.
void Modul::MDatenErlaubteKurseGeloescht(const Menge& kurse)
{
    JederSchueler([&kurse](Schueler& s) { s.MErlaubteKurseGeloescht(kurse); });
    alleBlockungen->MErlaubteKurseGeloescht(kurse);
    alleKlausurplanungen->MErlaubteKurseGeloescht();
    DateiGeaendert();
}

void Modul::MDatenPlanAnders()
{
    alleBlockungen->MPlanAnders();
    alleKlausurplanungen->MPlanAnders();
    DateiGeaendert();
}

void Modul::MDatenPlanImport()
{
    alleKlausurplanungen->MPlanImport();
    DateiGeaendert();
}

void Modul::MDatenZusatzdatenGeaendert()
{
    alleSchueler->MBasisZusatzdatenGeaendert();
}

void Modul::MDatenSchuelerImportiert(const Menge& schueler)
{
    alleBlockungen->MSchuelerImportiert(schueler);
    alleKlausurplanungen->MSchuelerImportiert(schueler);
}

void Modul::MDatenKursgruppenAnAPOAnpassen()
{
    alleBlockungen->KursgruppenAnAPOAnpassen();
    DateiGeaendert();
}
void Modul::DateiGeaendert()
{
    // Qualified to reach the free function. The handlers above call the bare name, which inside
    // Modul means this method, so their marks pass through here.
    KUVRADaten::DateiGeaendert();
}

void Modul::ListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    alleSchueler->MListeSchuelerTextGeaendert(name, schueler, text);
}

void Modul::NotenWurdenImportiert(const Menge& schueler)
{
    alleSchueler->MNotenWurdenImportiert(schueler);
}

// --- What the student records read ---

qint64 Modul::DokumentHalbjahrMax() const
{
    // Read from the document with each call and not kept, so a value set there for the time of a
    // read applies at once.
    return KUVRADaten::Dokument.DokumentHalbjahrMax;
}

TextdatenPtr Modul::Basistexte() const
{
    // Goes through Dokument because inside Modul the bare name means this method. The caller gets
    // a shared pointer: the object lives on if the document is replaced, but it then belongs to
    // the old one.
    return KUVRADaten::Dokument.Basistexte;
}

WennDannDatenPtr Modul::WDBausteine() const
{
    return KUVRADaten::Dokument.WDBausteine;
}

ZusatzNotenPtr Modul::BasisZusatzNoten() const
{
    return KUVRADaten::Dokument.BasisZusatzNoten;
}

ProgrammEinstellungenPtr Modul::EinstellungProgramm() const
{
    return KUVRADaten::Dokument.EinstellungProgramm;
}

// Numbering starts at 1 when there is no student list; otherwise the list provides the next id.
qint64 Modul::NeueInterneID()
{
    return alleSchueler ? alleSchueler->LIefereNeueInterneID() : 1;
}

void Modul::IDsGeaendert()
{
    DateiIDsGeaendert();
}

// Works before the application has set its own scrambler, because Scrambler supplies a substitute;
// DeChiffre goes through the same choice.
QString Modul::Chiffre(const QString& text) const
{
    return Scrambler().Chiffre(text);
}

QString Modul::DeChiffre(const QString& text) const
{
    return Scrambler().DeChiffre(text);
}
} // namespace KUVRADaten
