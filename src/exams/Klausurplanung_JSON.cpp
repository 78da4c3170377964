// The exam plan as the JSON document of the timetable program: every block
// with its date, lessons and exam courses, and the courses that have a lesson
// during the exam and lose students to it.
#include "core/HilfsmittelDatum.h"
#include "core/MengenOperationen.h"
#include "exams/KlausurUmgebung.h"
#include "exams/Klausurplanung.h"

namespace
{
// Lists start as an empty object and become an array with their first
// element, so an empty list is written as {}.
void Anhaengen(nlohmann::ordered_json& liste, nlohmann::ordered_json element)
{
    if (!liste.is_array())
        liste = nlohmann::ordered_json::array();
    liste.push_back(std::move(element));
}

std::string Text(const QString& text)
{
    return text.toStdString();
}
} // namespace

nlohmann::ordered_json Klausurplanung::AlsJSON2Horavi() const
{
    nlohmann::ordered_json bloecke = nlohmann::ordered_json::object();
    for (const auto& block : zKlausurblock) {
        nlohmann::ordered_json eintrag = nlohmann::ordered_json::object();
        eintrag["datum"] = Text(Hilfsmittel::ErzeugeStringAusDateTime(block->Termin->Datum));
        eintrag["erstestunde"] = block->Termin->ErsteStunde;
        eintrag["letztestunde"] = block->Termin->LetzteStunde;
        nlohmann::ordered_json kurse = nlohmann::ordered_json::object();
        for (const auto& kurs : block->zKurs) {
            KlausurKursQuelle quelle;
            kurs->OriginalKurs(quelle);
            nlohmann::ordered_json k = nlohmann::ordered_json::object();
            k["kennung"] = Text(quelle.ID);
            k["schuelerzahl"] = kurs->Klausurschueler.Anzahl();
            k["gesamtzahl"] = kurs->Kursschueler.Anzahl();
            k["beginn"] = Text(kurs->KlausurVon);
            k["ende"] = Text(kurs->KlausurBis);
            k["minuten"] = kurs->Dauer;
            Anhaengen(kurse, std::move(k));
        }
        eintrag["kurse"] = std::move(kurse);
        eintrag["betroffenekurse"] = JSONBetroffeneKurse(*block);
        Anhaengen(bloecke, std::move(eintrag));
    }
    nlohmann::ordered_json wurzel = nlohmann::ordered_json::object();
    wurzel["jahrgang"] =
        Text(KlausurUmgebung::Aktuell().KlasseStandard(Semester) + QLatin1Char('.') + QString::number(Semester));
    wurzel["klausur2horavi"] = std::move(bloecke);
    return wurzel;
}

nlohmann::ordered_json Klausurplanung::JSONBetroffeneKurse(const Klausurblock& block) const
{
    nlohmann::ordered_json liste = nlohmann::ordered_json::object();
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    // Without an active blocking of the half-year no course is affected.
    const auto blockung = umgebung.AktuelleBlockung(nullptr, Semester);
    if (!blockung)
        return liste;
    const QDateTime& datum = block.Termin->Datum;
    const qint64 version = umgebung.PlanVersion(*blockung, Hilfsmittel::Kalenderwoche(datum));
    const qint64 tag = datum.date().dayOfWeek();
    for (qint64 stunde = block.Termin->ErsteStunde; stunde <= block.Termin->LetzteStunde; ++stunde) {
        for (const KlausurStundenKurs& kurs : umgebung.KurseInStunde(*blockung, version, tag, stunde)) {
            if (MengenOperationen::Disjunkt(kurs.Schueler, block.KlausurschuelerMenge))
                continue;
            nlohmann::ordered_json eintrag = nlohmann::ordered_json::object();
            eintrag["kennung"] = Text(kurs.ID);
            eintrag["stunde"] = stunde;
            eintrag["schuelerzahl"] = kurs.Schueler.Anzahl();
            eintrag["restzahl"] = MengenOperationen::Differenz(kurs.Schueler, block.KlausurschuelerMenge)->Anzahl();
            Anhaengen(liste, std::move(eintrag));
        }
    }
    return liste;
}

QString Klausurplanung::AlsJSON2HoraviText() const
{
    return QString::fromStdString(AlsJSON2Horavi().dump(2));
}
