// The student record inside a choice file of the light edition, in which the
// students enter their course choices. The layout is shared with that program:
// new-student flag, GUID, regulation version, scrambled name and first names,
// languages and course path, both in the form of format version 30.

#include "student/Schueler.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "student/Dokumentzugang.h"

namespace
{
// The sub-records inside a choice file always have the current form.
constexpr qint64 LiteVersion = 30;

} // namespace

void Schueler::LiteDatenEinlesen(Datenstrom& strom, bool alsBestehender)
{
    // The file comes from outside: everything is read into temporary objects
    // first, and the student changes only when the record was read whole.
    const bool neu = strom.LeseBool() && !alsBestehender;
    strom.LesePString(); // the GUID: the caller found or made the student by it
    const qint64 apoVersion = strom.LeseInt16();
    const QString name = strom.LesePString();
    const QString vornamen = strom.LesePString();
    const qint64 sprachenAPO = neu ? apoVersion : Basis->APOVersion;
    FremdsprachenPtr sprachen;
    LaufbahnDatenPtr laufbahn;
    if (strom.Ok())
        sprachen = std::make_shared<Fremdsprachen>(strom, LiteVersion, sprachenAPO);
    if (strom.Ok())
        laufbahn = std::make_shared<LaufbahnDaten>(strom, LiteVersion);
    if (!strom.Ok() || !sprachen || !laufbahn) {
        if (strom.Ok())
            strom.SetzeFehler(QStringLiteral("Die Schülerdaten der Wahldatei sind unvollständig."));
        return;
    }

    if (neu) {
        Basis->APOVersion = apoVersion;
        zAktuelleAPO = APOHalter::APODaten ? APOHalter::APODaten->LiefereAktuelleAPO(apoVersion) : nullptr;
        AbiturStatistik = std::make_shared<AbiturStatistikDaten>(zAktuelleAPO);
        Basis->Name = Dokumentzugang::Dokument().DeChiffre(name);
        Basis->Vornamen = Dokumentzugang::Dokument().DeChiffre(vornamen);
    }
    Basis->Sprachen = sprachen;
    if (neu)
        GeaendertBasis();
    // The choice plans the courses to come: the graded ones it keeps stay
    // as they are.
    if (Laufbahn)
        laufbahn->BenoteteKurseUebernehmen(*Laufbahn);
    Laufbahn = laufbahn;
    // Abitur results stored before belong to the old course path.
    Abitur = std::make_shared<Abiturdaten>();
    AktualisiereAbiturDaten();
    ErmittleFremdsprachen();
    BerechneKursStatistik();
}

void Schueler::LiteDatenSpeichern(Datenstrom& strom) const
{
    strom.SchreibePStringGekuerzt(GUID);
    strom.SchreibeInt16(Basis->APOVersion);
    // Scrambled characters may take more UTF-8 bytes than the plain ones;
    // the short-text field keeps what fits.
    strom.SchreibePStringGekuerzt(Dokumentzugang::Dokument().Chiffre(Basis->Name));
    strom.SchreibePStringGekuerzt(Dokumentzugang::Dokument().Chiffre(Basis->Vornamen));
    Basis->Sprachen->Speichern(strom);
    Laufbahn->Speichern(strom);
}
