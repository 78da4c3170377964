#pragma once

#include "ui/settings/Sicherung.h"

#include <QString>

#include <array>

class APODatei;
class ProgrammEinstellungen;

// The pending edit of the learning-periods pane, without widgets: the
// current half-year, the abbreviation and name of half-years 1 to 6, and the
// six learning periods (school year, label; class and stage per school year
// k, shared by periods 2k - 1 and 2k). Index 0 of the half-year arrays and of
// the school-year arrays is unused.
struct Lernabschnittsvorgaben
{
    qint64 NeuesHalbjahr = 1;
    std::array<QString, 7> Kurz;
    std::array<QString, 7> Bezeichnung;
    std::array<QString, 7> Schuljahr;
    std::array<QString, 7> Abschnitt;
    std::array<QString, 4> Klasse;
    std::array<QString, 4> Jahrgang;

    // Whether a school-year text gives a whole year from 1980 to heute + 3
    // (heute the current calendar year); empty or other texts do not.
    static bool SchuljahrKorrekt(const QString& text, qint64 heute);

    static Lernabschnittsvorgaben Aus(const ProgrammEinstellungen& e, const APODatei& apo);

    // Whether any value differs from the stored one, letter case ignored (the
    // question is asked only then).
    bool Anders(const ProgrammEinstellungen& e, const APODatei& apo) const;

    // Asks first when fragen is set and something differs; nothing is
    // written on "Nein" (Verworfen) or "Abbrechen" (Abgebrochen). Otherwise
    // writes three groups, each announced when
    // it differs (letter case ignored) and marking the document changed when
    // any stored character differs: the current half-year, the half-year
    // labels, the learning periods, in this order.
    Sicherung Speichern(ProgrammEinstellungen& e, APODatei& apo, bool fragen) const;
};
