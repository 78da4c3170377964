#pragma once

#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Datenstrom;

// What an overall student list shows and how: the half-years of its course
// lines, performance data, organisation data of the current blocking of one
// half-year, the font and the grid lines. The document keeps one default.
class GesamtlisteEinstellungen
{
public:
    // The document's current half-year alone, nothing extra shown, Arial 11.
    explicit GesamtlisteEinstellungen(qint64 aktuellesHalbjahr);
    // Reads the overall-list section of a document of the given format
    // version. An empty set of half-years becomes the document's current
    // half-year; the organisation data stay on only where the document has
    // a current blocking of the block half-year (the question handed in).
    GesamtlisteEinstellungen(Datenstrom& strom, qint64 version, qint64 aktuellesHalbjahr,
                             const std::function<bool(qint64)>& aktuelleBlockungVorhanden);

    bool Speichern(Datenstrom& strom) const;

    // A copy of every field, with a half-year set of its own.
    GesamtlisteEinstellungen(const GesamtlisteEinstellungen& andere);
    GesamtlisteEinstellungen& operator=(const GesamtlisteEinstellungen& andere);

    // Copies every field of the other record into this one; the half-year set
    // keeps its object and takes the other's elements.
    void Laden(const GesamtlisteEinstellungen& andere);
    // Organisation data (block view, course and block numbers) need a current
    // blocking of BlockHalbjahr (the question handed in). Without one, and
    // with any of them switched on, the user is told so, the three are
    // switched off and the answer is false; otherwise nothing changes.
    bool OrgadatenMoeglich(const std::function<bool(qint64)>& aktuelleBlockungVorhanden);

    MengePtr Halbjahre;
    bool NachBloecken = false;
    bool MitLeistung = false;
    bool MitMarkierungen = false;
    bool MitKursnummernLeistung = false;
    bool MitKursnummern = false;
    bool MitBlocknummern = false;
    qint64 Schriftgroesse = 11;
    bool MitNoten = false;
    // Not stored: the first half-year of Halbjahre when read.
    qint64 BlockHalbjahr = 1;
    QString SchriftArt = QStringLiteral("Arial");
    bool horizontal = false;
    bool vertikal = false;
};

using GesamtlisteEinstellungenPtr = std::shared_ptr<GesamtlisteEinstellungen>;
