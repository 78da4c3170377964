/*
 * Holds one student's record as separate parts, creates, reads, copies and writes it, and tracks
 * what has changed. Each constructor fills the parts first and then has StatistikenNeu look up the
 * rule version named in Basis and create empty statistics, which the Berechne methods fill on
 * request. Edits are reported through the Geaendert methods; they raise flags and, for several
 * kinds of change, also empty the stored check results. The stream constructor and Schreiben share
 * one field order, so they must be changed together.
 */
#include "student/Schueler.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelZufallsdaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Kandidatenliste.h"
#include "rules/Lochmuster.h"
#include "rules/MarkListe.h"
#include "student/Dokumentzugang.h"
#include "student/Namensersatz.h"
#include "student/Namenstabelle.h"
#include "student/Pruefling.h"

namespace
{
// Returns null while no rule file is loaded, so zAktuelleAPO may be null and code using it has to
// allow for that.
std::shared_ptr<APOGost> RegelversionZu(qint64 nummer)
{
    return APOHalter::APODaten ? APOHalter::APODaten->LiefereAktuelleAPO(nummer) : nullptr;
}

qint64 NeueInterneID()
{
    return Dokumentzugang::Dokument().NeueInterneID();
}
} // namespace

Schueler::Schueler()
{
    NeuAnlegen(Hilfsmittel::NeueID(), std::make_shared<Basisdaten>());
}

Schueler::Schueler(qint64 apoVersion)
{
    auto basis = std::make_shared<Basisdaten>();
    // The version must be in the base data before NeuAnlegen runs, since the rule version is
    // looked up from there.
    basis->APOVersion = apoVersion;
    NeuAnlegen(Hilfsmittel::NeueID(), basis);
}

Schueler::Schueler(const QString& guid)
{
    NeuAnlegen(guid, std::make_shared<Basisdaten>());
}

// Common path of the three constructors for new students. Basis is set before the rule version is
// looked up, and all parts exist before StatistikenNeu is called. The GUID is taken as given, even
// if empty. Unlike a record read from a stream, a new one starts as changed.
void Schueler::NeuAnlegen(const QString& guid, BasisdatenPtr basis)
{
    GUID = guid;
    BID.clear();
    internID = NeueInterneID();
    SchildKennung.clear();
    Basis = std::move(basis);
    zAktuelleAPO = RegelversionZu(Basis->APOVersion);
    Laufbahn = std::make_shared<LaufbahnDaten>();
    Abitur = std::make_shared<Abiturdaten>();
    Zeugnis = std::make_shared<Zeugnisdaten>();
    TextBausteine = std::make_shared<SchuelerTextdaten>();
    StatistikenNeu();
    GeaendertAlles();
}

// Takes over the given parts without copying them, so the caller shares them unless it passes
// clones. A null part is replaced by an empty one, because the methods use the parts without
// testing them. The internal number is kept rather than drawn anew, and the record starts as
// unchanged.
Schueler::Schueler(const QString& guid, const QString& bid, qint64 id, const QString& schildKennung,
                   BasisdatenPtr basis, LaufbahnDatenPtr laufbahn, AbiturdatenPtr abitur, ZeugnisdatenPtr zeugnis,
                   SchuelerTextdatenPtr texte)
    : internID(id)
    , Laufbahn(laufbahn ? std::move(laufbahn) : std::make_shared<LaufbahnDaten>())
    , Abitur(abitur ? std::move(abitur) : std::make_shared<Abiturdaten>())
    , Basis(basis ? std::move(basis) : std::make_shared<Basisdaten>())
    , Zeugnis(zeugnis ? std::move(zeugnis) : std::make_shared<Zeugnisdaten>())
    , TextBausteine(texte ? std::move(texte) : std::make_shared<SchuelerTextdaten>())
    , SchildKennung(schildKennung)
    , GUID(guid)
    , BID(bid)
{
    StatistikenNeu();
    GeaendertReset();
}

Schueler::Schueler(Datenstrom& strom, qint64 version)
{
    // An unknown version only sets the stream's error; the constructor runs on, and the Ok() tests
    // below then create empty parts.
    if (version < 1 || version > Dokumentformat::Neueste) {
        strom.SetzeFehler(QStringLiteral("Die Schülerdaten haben die unbekannte Formatversion %1.").arg(version));
    }

    // The identifiers: GUIDs are stored from version 24, web-platform
    // identifiers from 27, SchILD identifiers from 7.
    bool neueGUIDGemeldet = false;
    // The version decides which identifiers are in the stream, and reading one that is not there
    // would shift everything after it. Version 10, for example, holds the internal number and
    // SchildKennung only: GUID is drawn anew and BID stays empty.
    if (version >= 24)
        GUID = strom.LesePString();
    else
        GUID = Hilfsmittel::NeueID();
    if (version >= 27)
        BID = strom.LesePString();
    internID = strom.LeseInt32();
    if (version >= 7)
        SchildKennung = strom.LesePString();
    if (GUID.isEmpty()) {
        // An empty stored GUID: the student gets one now, and the document is
        // told so that the user learns that saving will change the file.
        GUID = Hilfsmittel::NeueID();
        // Only an empty GUID from an intact stream is worth reporting; after a failed read the
        // emptiness says nothing about the file.
        neueGUIDGemeldet = strom.Ok();
    }

    // A damaged part fails the stream; the parts after it are not read but
    // created empty, so that the record is whole for the caller's message.
    Basis = strom.Ok() ? std::make_shared<Basisdaten>(strom, version) : std::make_shared<Basisdaten>();
    Laufbahn = strom.Ok() ? std::make_shared<LaufbahnDaten>(strom, version) : std::make_shared<LaufbahnDaten>();
    Abitur = strom.Ok() ? std::make_shared<Abiturdaten>(strom) : std::make_shared<Abiturdaten>();
    // Needs both Laufbahn and Abitur, so it cannot move above their creation.
    AktualisiereAbiturDaten();
    Zeugnis = strom.Ok() ? std::make_shared<Zeugnisdaten>(strom, version) : std::make_shared<Zeugnisdaten>();
    TextBausteine =
        strom.Ok() ? std::make_shared<SchuelerTextdaten>(strom, version) : std::make_shared<SchuelerTextdaten>();

    // Documents before version 5 did not keep the students' texts in step
    // with the document's text modules.
    if (strom.Ok() && version <= 4 && TextBausteine->MaxBausteine() != DokumentTextbausteineMax())
        BasisTexteAnpassen();

    StatistikenNeu();
    GeaendertReset();

    // Reported last, so that a record whose later parts turn out damaged does not announce new
    // identifiers.
    if (neueGUIDGemeldet && strom.Ok())
        Dokumentzugang::Dokument().IDsGeaendert();
}

Schueler::~Schueler() = default;

// Has to run again whenever Basis->APOVersion changes: AbiturStatistik receives the rule version
// at construction. All computed figures are dropped and stay empty until the Berechne methods are
// called.
void Schueler::StatistikenNeu()
{
    zAktuelleAPO = RegelversionZu(Basis->APOVersion);
    AbiturStatistik = std::make_shared<AbiturStatistikDaten>(zAktuelleAPO);
    AbiturPrognose = std::make_shared<AbiturprognoseDaten>();
    StundenStatistik = std::make_shared<StundenstatistikDaten>();
    KursStatistik = std::make_shared<KursStatistikDaten>();
}

// Clones the parts one by one, but GUID and internal number stay the same, so the copy stands for
// the same student. It starts as unchanged even if this record has changes, and its statistics are
// not yet computed.
std::shared_ptr<Schueler> Schueler::Clone() const
{
    BasisdatenPtr basis = Basis->Clone();
    LaufbahnDatenPtr laufbahn = Laufbahn->Clone();
    AbiturdatenPtr abitur = Abitur->Clone();
    ZeugnisdatenPtr zeugnis = Zeugnis->Clone();
    SchuelerTextdatenPtr texte = TextBausteine->Clone();
    return std::make_shared<Schueler>(GUID, BID, internID, SchildKennung, basis, laufbahn, abitur, zeugnis, texte);
}

QString Schueler::Name() const
{
    return Basis->Name + QStringLiteral(", ") + Basis->Anredename();
}

// Gives null both for a subject the student does not have and for a half-year without a course in
// it.
KursPtr Schueler::LiefereKurs(const QString& fach, qint64 h) const
{
    const FachDatenPtr f = Laufbahn->FindeFachdaten(fach);
    if (!f || !f->KursVorhanden(h))
        return nullptr;
    return f->KursZeigen(h);
}

QString Schueler::PruefStatus() const
{
    return Abitur->Status;
}

bool Schueler::Speichern(Datenstrom& strom, bool anonym)
{
    // Without a name table, Schreiben falls back on a Namensersatz built from the base data; the
    // empty pseudonym makes it draw sample names if the copy is anonymous.
    return Schreiben(strom, anonym, nullptr, {});
}

bool Schueler::AnonymSpeichern(Datenstrom& strom, const Namenstabelle& namen, const Basisdaten::Pseudonym& pseudonym)
{
    return Schreiben(strom, true, &namen, pseudonym);
}

bool Schueler::Schreiben(Datenstrom& strom, bool anonym, const Namenstabelle* namen, Basisdaten::Pseudonym pseudonym)
{
    // Remembered so that an error left by an earlier record is not blamed on this student.
    const bool vorher = strom.Ok();
    strom.SchreibePStringGekuerzt(GUID);
    strom.SchreibePStringGekuerzt(BID);
    // The internal number is stored in 32 bits; its low bits are written.
    strom.SchreibeInt32(static_cast<qint32>(static_cast<quint32>(internID & 0xFFFFFFFF)));
    strom.SchreibePStringGekuerzt(SchildKennung);
    // The free texts of an anonymised copy (the languages' remarks, course
    // notes, report-card remarks, the student's own module texts) name the
    // student by the copy's sample names, drawn here when none is given, in
    // the order the base data would draw them (surname, then first name).
    if (anonym) {
        // If either name is missing, both are drawn, so a half-filled pseudonym is not kept in
        // part.
        if (pseudonym.Name.isEmpty() || pseudonym.Vorname.isEmpty()) {
            pseudonym.Name = Hilfsmittel::RandNachname();
            pseudonym.Vorname = Hilfsmittel::RandVorname();
        }
        strom.SetzeFreitextfilter(
            namen ? namen->Filter(Basis->Name, {Basis->Vornamen, Basis->Rufname}, pseudonym.Name, pseudonym.Vorname)
                  : Namensersatz(*Basis, pseudonym.Name, pseudonym.Vorname));
    }
    Basis->Speichern(strom, anonym, &pseudonym);
    Laufbahn->Speichern(strom);
    Abitur->Speichern(strom);
    Zeugnis->Speichern(strom);
    TextBausteine->Speichern(strom);
    // The filter belongs to this student's names and must not act on what is written to the stream
    // next.
    strom.SetzeFreitextfilter({});
    // A value that did not fit names the student whose record holds it.
    if (vorher && strom.Fehler())
        strom.OrtNennen(QStringLiteral("%1, %2").arg(Basis->Name, Basis->Vornamen));
    GeaendertReset();
    return strom.Ok();
}

// --- Change flags ---

bool Schueler::Geaendert() const
{
    return zGeaendertAPO || zGeaendertBasis || zGeaendertLaufbahn || zGeaendertAbitur || zGeaendertZeugnis ||
        zGeaendertName || zGeaendertTexte || zGeaendertZusatz;
}

Schueler::Aenderungsstand Schueler::Aenderungen() const
{
    // The values are matched by position, so their order must follow the members of
    // Aenderungsstand.
    return {zGeaendertAPO,  zGeaendertBasis, zGeaendertLaufbahn, zGeaendertAbitur,
            zGeaendertZeugnis, zGeaendertName, zGeaendertTexte,    zGeaendertZusatz};
}

void Schueler::AenderungenSetzen(const Aenderungsstand& stand)
{
    zGeaendertAPO = stand.APO;
    zGeaendertBasis = stand.Basis;
    zGeaendertLaufbahn = stand.Laufbahn;
    zGeaendertAbitur = stand.Abitur;
    zGeaendertZeugnis = stand.Zeugnis;
    zGeaendertName = stand.Name;
    zGeaendertTexte = stand.Texte;
    zGeaendertZusatz = stand.Zusatz;
}

void Schueler::GeaendertAlles()
{
    zGeaendertName = true;
    zGeaendertBasis = true;
    zGeaendertLaufbahn = true;
    zGeaendertAbitur = true;
    zGeaendertZeugnis = true;
    zGeaendertTexte = true;
    zGeaendertZusatz = true;
}

void Schueler::GeaendertReset()
{
    zGeaendertAPO = false;
    zGeaendertBasis = false;
    zGeaendertLaufbahn = false;
    zGeaendertAbitur = false;
    zGeaendertZeugnis = false;
    zGeaendertName = false;
    zGeaendertTexte = false;
    zGeaendertZusatz = false;
}

void Schueler::GeaendertBasis()
{
    zGeaendertBasis = true;
}

void Schueler::GeaendertName()
{
    // The name is stored in Basis, so a changed name is also a change of the base data.
    zGeaendertName = true;
    zGeaendertBasis = true;
}

void Schueler::GeaendertZeugnis()
{
    zGeaendertZeugnis = true;
}

void Schueler::GeaendertTexte()
{
    zGeaendertTexte = true;
}

void Schueler::GeaendertZusatz()
{
    zGeaendertZusatz = true;
}

void Schueler::GeaendertSprachen()
{
    zGeaendertBasis = true;
    PruefergebnisseLoeschen();
}

void Schueler::GeaendertAPO()
{
    zGeaendertAPO = true;
    PruefergebnisseLoeschen();
}

void Schueler::GeaendertAbitur()
{
    zGeaendertAbitur = true;
    ErmittleMuendlichePruefung();
    PruefergebnisseLoeschen();
    ErmittleFremdsprachen();
}

void Schueler::GeaendertLaufbahn(const QString& fach)
{
    zGeaendertLaufbahn = true;
    // The languages are determined again only for a foreign-language subject, and not at all
    // without a loaded rule file, which is what knows the subject's kind.
    const auto& apo = APOHalter::APODaten;
    if (apo && (apo->FachIstFremdsprache(fach) || apo->FachIstNeueFremdsprache(fach)))
        ErmittleFremdsprachen(fach);
    AktualisiereAbiturDaten();
    ErmittleMuendlichePruefung();
    PruefergebnisseLoeschen();
}

void Schueler::GeaendertLaufbahn(bool anders)
{
    zGeaendertLaufbahn = true;
    // With anders false only the flag is raised; the Abitur subjects and the stored check results
    // stay as they are.
    if (!anders)
        return;
    AktualisiereAbiturDaten();
    ErmittleMuendlichePruefung();
    PruefergebnisseLoeschen();
}

// The results are part of Basis, so clearing them also raises the base flag: a change to Abitur
// alone therefore leaves two flags set. The sets are emptied in place, which a Pruefling sharing
// this Basis sees at once.
void Schueler::PruefergebnisseLoeschen()
{
    if (Basis->Fehlermenge)
        Basis->Fehlermenge->Leeren();
    if (Basis->GeprueftMenge)
        Basis->GeprueftMenge->Leeren();
    GeaendertBasis();
}

// --- Derived data ---

void Schueler::AktualisiereAbiturDaten()
{
    for (qint64 k = 1; k <= Abiturdaten::Faecher; ++k)
        Abitur->FachEintragen(k, Laufbahn->FindeMarkiertesFach(k));
}

float Schueler::ErmittleZahl(QString& term)
{
    // The check language evaluates the term on this student's parts.
    const Pruefling* lauf = zLaufendePruefung;
    // The running check is reused only while it works on the very same part objects and rule
    // version, compared by pointer. If one has been replaced, its prepared tables may not fit, and
    // a temporary Pruefling evaluates the term instead.
    if (lauf && lauf->Basis == Basis && lauf->Laufbahn == Laufbahn && lauf->Abitur == Abitur &&
        lauf->zAktuelleAPO == zAktuelleAPO)
        return zLaufendePruefung->ZahlFuerSchueler(term);
    return Pruefling(*this).ErmittleZahl(term);
}

void Schueler::MNotenWurdenImportiert()
{
    BerechneKursStatistik();
    ErmittleMuendlichePruefung();
    ErmittleFremdsprachen();
}

// --- Statistics ---

qint64 Schueler::BerechneStundenzahl(qint64 h) const
{
    const auto& apo = APOHalter::APODaten;
    if (!apo)
        return 0;
    const qint64 max = Laufbahn->FachdatenMax();
    qint64 summe = 0;
    for (qint64 i = 0; i <= max; ++i) {
        const FachDatenPtr f = Laufbahn->FachdatenZeigen(i);
        // Subjects without a course in half-year h add nothing; the course's markings are passed
        // along because the hours are asked for subject and marking together.
        if (f && f->KursVorhanden(h))
            summe += apo->FachStunden(f->Fachkuerzel, *f->KursZeigen(h)->Markierung);
    }
    return summe;
}

void Schueler::BerechneStundenStatistik()
{
    for (qint64 h = 1; h <= 6; ++h)
        StundenStatistik->Stundenzahl[h] = BerechneStundenzahl(h);
    // Once after the loop is enough, as the totals depend on all six values; the variant for one
    // half-year calls it after its single update.
    StundenStatistik->Addiere();
}

void Schueler::BerechneStundenStatistik(qint64 h)
{
    // The statistics know the six half-years of the upper stage only.
    if (h < 1 || h > 6)
        return;
    StundenStatistik->Stundenzahl[h] = BerechneStundenzahl(h);
    StundenStatistik->Addiere();
}

void Schueler::MStundenzahlGeaendert()
{
    // Only discards the check results; the hours themselves are recomputed by
    // BerechneStundenStatistik.
    PruefergebnisseLoeschen();
}

void Schueler::BerechneKursStatistik()
{
    KursStatistik->Berechne(*this);
}

void Schueler::BerechneAbiturStatistik()
{
    AbiturStatistik->Berechne(*this);
}

void Schueler::BerechneAbiturPrognose()
{
    AbiturPrognose->Berechne(*this);
}
