// The student's language list kept in line with the course path and the rule
// file, and the confirmation text of the language-level certificate.

#include "student/Schueler.h"

#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "student/Regelanwendung.h"

namespace
{
// The rule file's two sets of language subjects; empty without a rule file.
struct Sprachmengen
{
    MengePtr neu = std::make_shared<Menge>();
    MengePtr fort = std::make_shared<Menge>();
};

Sprachmengen GeladeneSprachmengen()
{
    Sprachmengen mengen;
    const APODateiPtr& apo = APOHalter::APODaten;
    if (apo && apo->AlleFremdsprachenNeu)
        mengen.neu = apo->AlleFremdsprachenNeu;
    if (apo && apo->AlleFremdsprachenFort)
        mengen.fort = apo->AlleFremdsprachenFort;
    return mengen;
}

// The level of the entry under the student's regulation version.
void GeREintragen(const Schueler& schueler, SprachKurs& sprache)
{
    if (schueler.zAktuelleAPO)
        Regelanwendung::GeREintragen(*schueler.zAktuelleAPO, sprache);
}

// The entry of the subject row's language taken from the row again, or made
// from it; either way the languages count as changed.
void SpracheAusFachdaten(Schueler& schueler, const FachDaten& fach, bool neu)
{
    Fremdsprachen& sprachen = *schueler.Basis->Sprachen;
    if (const SprachKursPtr sprache = sprachen.FindeSprache(fach.Fachkuerzel)) {
        sprache->Anpassen(fach, *schueler.Abitur);
        GeREintragen(schueler, *sprache);
    } else {
        auto neueSprache = std::make_shared<SprachKurs>(fach.Fachkuerzel, neu, fach, *schueler.Abitur);
        GeREintragen(schueler, *neueSprache);
        sprachen.Anfuegen(neueSprache);
    }
    schueler.GeaendertSprachen();
}

void SprachenAusFachdaten(Schueler& schueler, const FachDaten& fach, const Sprachmengen& mengen)
{
    if (mengen.neu->Enthalten(fach.Fachkuerzel))
        SpracheAusFachdaten(schueler, fach, true);
    // Looked up again: an entry made just now for a new language is updated.
    if (mengen.fort->Enthalten(fach.Fachkuerzel))
        SpracheAusFachdaten(schueler, fach, false);
}
} // namespace

FremdsprachenPtr Schueler::LiefereFremdsprachen() const
{
    return Basis->Sprachen;
}

void Schueler::ErmittleFremdsprachen()
{
    if (!APOHalter::APODaten)
        return;
    const Sprachmengen mengen = GeladeneSprachmengen();
    Fremdsprachen& sprachen = *Basis->Sprachen;
    // From the last entry to the first, so that a removal leaves the
    // positions still to be visited in place.
    for (qint64 n = sprachen.Anzahl(); n >= 1; --n) {
        const SprachKursPtr sprache = sprachen.ZeigeSprache(n);
        const QString fach = sprache->Fach;
        if (mengen.neu->Enthalten(fach)) {
            if (Laufbahn->FachSchonGewaehlt(fach)) {
                sprache->IstNeueSprache = true;
            } else {
                sprachen.Loeschen(n);
                GeaendertSprachen();
            }
        } else if (mengen.fort->Enthalten(fach)) {
            sprache->IstNeueSprache = false;
            if (!Laufbahn->FachSchonGewaehlt(fach)) {
                sprache->SetzeSISprache();
                GeREintragen(*this, *sprache);
            }
        }
    }
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i)
        SprachenAusFachdaten(*this, *Laufbahn->FachdatenZeigen(i), mengen);
}

void Schueler::ErmittleFremdsprachen(const QString& fach)
{
    const APODateiPtr& apo = APOHalter::APODaten;
    if (!apo)
        return;
    Fremdsprachen& sprachen = *Basis->Sprachen;
    const FachDatenPtr zeile = Laufbahn->FindeFachdaten(fach);
    if (zeile) {
        SprachenAusFachdaten(*this, *zeile, GeladeneSprachmengen());
        return;
    }
    const SprachKursPtr sprache = sprachen.FindeSprache(fach);
    if (!sprache)
        return;
    // The language left the course path: a new one goes, a continued one
    // falls back to the lower secondary stage. The callers mark the change.
    if (apo->FachIstNeueFremdsprache(fach)) {
        sprachen.Loeschen(fach);
    } else if (apo->FachIstFremdsprache(fach)) {
        sprache->SetzeSISprache();
        GeREintragen(*this, *sprache);
    }
}

void Schueler::MFremdsprachenGeaendert()
{
    if (!zAktuelleAPO)
        return;
    const MengePtr erlaubt = zAktuelleAPO->ErlaubteFaecherSekundar();
    if (erlaubt && Basis->Sprachen->ErlaubteFremdsprachenGeaendert(*erlaubt))
        GeaendertSprachen();
}

void Schueler::SetzeFeststellungstext()
{
    QString text = QStringLiteral(
        "[Abiturient] hat in der Sprache [Sprache] gemäß Ziffer 4.2.3 der Vereinbarung über die Schularten und "
        "Bildungsgänge im Sekundarbereich I (Beschluss der KMK vom 03.12.1993 in der jeweils aktuellen Fassung) die "
        "Bedingungen für die Belegung einer zweiten Fremdsprache erfüllt und dabei Kenntnisse analog zum "
        "Referenzniveau [GER] des gemeinsamen europäischen Referenzrahmens (GER) nachgewiesen.");
    const auto ersetze = [&text](const QString& platzhalter, const QString& wert) {
        const qsizetype stelle = text.indexOf(platzhalter);
        if (stelle >= 0)
            text.replace(stelle, platzhalter.size(), wert);
    };
    ersetze(QStringLiteral("[Abiturient]"), Basis->Vornamen + QLatin1Char(' ') + Basis->Name);
    ersetze(QStringLiteral("[Sprache]"), Basis->Feststellung->Fach);
    ersetze(QStringLiteral("[GER]"), Basis->Feststellung->GeR);
    Basis->Feststellung->Ergebnis = text + QLatin1Char('\n');
}
