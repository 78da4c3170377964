/*
 * Copies a student's examination grades, points and sums into plain display values, with a colour
 * for each grade according to whether it counts as a deficit. The constructor does all the work in
 * one pass: learning achievement, four subject rows, totals, and last the forecast with its
 * analysis. What it does not set keeps its default, which means empty and disabled.
 */
#include "ui/student/AbiturAnzeige.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/Schueler.h"

#include <exception>

namespace
{
// The half-year whose threshold rates the learning achievement's grade.
constexpr qint64 LernleistungHalbjahr = 6;

QColor Farbe(const QString& note, qint64 halbjahr)
{
    return KUVRADaten::DefizitAnzeigen(note, halbjahr) ? AbiturAnzeige::Rot : AbiturAnzeige::Schwarz;
}
} // namespace

const QColor AbiturAnzeige::Schwarz = QColor::fromRgb(0x000000);
const QColor AbiturAnzeige::Rot = QColor::fromRgb(0xFF0000);

AbiturAnzeige::AbiturAnzeige(Schueler& schueler)
{
    const APODatei& apo = *KUVRADaten::APODaten;
    // The examinations count as the half-year after the last regular one: a maximum of 6 gives 7.
    // Grade system and deficit colours are looked up with it.
    const qint64 abiHalbjahr = apo.HalbjahrMax() + 1;
    const auto system = apo.NotensystemVonHalbjahr(abiHalbjahr);
    const Abiturdaten& abitur = *schueler.Abitur;
    const AbiturStatistikDaten& statistik = *schueler.AbiturStatistik;

    mitLernleistung = abitur.mitLernleistung;
    lernleistung.text = abitur.NoteLernleistung;
    lernleistung.farbe = Farbe(abitur.NoteLernleistung, LernleistungHalbjahr);
    lernleistung.aktiv = mitLernleistung;
    if (mitLernleistung) {
        // Without a grade system for that half-year the points stay empty.
        punkteLernleistung = system ? system->KuerzelToPunkte(abitur.NoteLernleistung) : QString();
        summeLernleistung = QString::number(statistik.AbiLL);
    }

    for (qint64 i = 1; i <= 4; ++i) {
        const AbiturFach& s = *abitur.LiefereAbiturfach(i);
        // Subjects count from 1 and rows from 0, so subject 4 fills row 3. The sums below are read
        // with i itself, which leaves their element 0 unused here.
        Zeile& z = zeilen.at(static_cast<size_t>(i - 1));
        if (s.Kuerzel.isEmpty())
            continue; // every control of the row empty, the fields and boxes disabled
        z.fach = apo.FachNameVonKuerzel(s.Kuerzel);
        z.schnitt = s.NoteDurchschnitt;
        if (i <= 3) {
            z.schriftlich = {s.NoteSchriftlich, true, Farbe(s.NoteSchriftlich, abiHalbjahr)};
            z.punkteSchriftlich = s.PunkteSchriftlich();
            z.angesetzt = {s.angesetzt, true};
            z.freiwillig = {s.freiwillig, true};
            // Without an oral examination the field keeps its default: empty, disabled and without
            // a colour of its own.
            if (s.WirdGeprueft()) {
                z.punkteMuendlich = s.PunkteMuendlich();
                z.muendlich = {s.NoteMuendlich(), true, Farbe(s.NoteMuendlich(), abiHalbjahr)};
            }
        } else {
            // The fourth subject's oral grade is open for entry without asking WirdGeprueft.
            z.muendlich = {s.NoteMuendlich(), true, Farbe(s.NoteMuendlich(), abiHalbjahr)};
            z.punkteMuendlich = s.PunkteMuendlich();
        }
        z.zwischenSumme = QString::number(statistik.AbiZwischen.at(static_cast<size_t>(i)));
        z.summe = QString::number(statistik.AbiGesamt.at(static_cast<size_t>(i)));
    }

    zwischenSumme = QString::number(statistik.AbiZwischenSumme);
    abiturSumme = QString::number(statistik.Block2Summe);
    qualiSumme = QString::number(statistik.Block1Summe);
    gesamtSumme = QString::number(statistik.EndSumme);
    note = statistik.EndNote;
    notenbereich = QLatin1Char('(') + statistik.Notenbereich + QLatin1Char(')');

    // The analysis reads the forecast, so the forecast comes first.
    try {
        // Everything else is filled by now, so a failure here costs only the analysis.
        schueler.BerechneAbiturPrognose();
        analyse = schueler.Abitur->PruefAnalyse(*schueler.AbiturStatistik, *schueler.AbiturPrognose);
    } catch (const std::exception&) {
        // Rule data without the forecast's formulas: the page shows the
        // totals and leaves the analysis empty instead of failing half-filled.
        analyse.clear();
    }
}
