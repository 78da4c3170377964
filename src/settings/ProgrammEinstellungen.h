#pragma once

#include "core/Feldgrenzen.h"
#include "settings/Lernabschnitt.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <memory>

class Datenstrom;

// The document-wide program settings: the current half-year, the deficit
// limits, whether grades are shown as points, the lessons of the school day
// and the six learning periods.
class ProgrammEinstellungen
{
public:
    // The defaults of a new document, with the six standard learning periods.
    ProgrammEinstellungen();
    // Reads the record in the stored form of the document format version
    // (1 to 31); what an older form lacks gets the value of a new record.
    ProgrammEinstellungen(Datenstrom& strom, qint64 version);

    // Writes the current stored form.
    bool Speichern(Datenstrom& strom) const;

    // Whether the learning periods of the half-years of the loaded rule file
    // (all six when none is loaded) lack a school year, designation, class
    // or stage; the exchanges with the web platform need them.
    bool UnVollstaendig() const;
    // The same for the half-years 1 to halbjahre (at most the six held).
    bool UnVollstaendig(qint64 halbjahre) const;
    // The first incomplete period of the half-years of the loaded rule file
    // (1 to 6), 0 when all are complete; the same for the half-years 1 to
    // halbjahre.
    qint64 ErsterUnvollstaendiger() const;
    qint64 ErsterUnvollstaendiger(qint64 halbjahre) const;
    // What period n lacks, as the German message names it ("das Schuljahr",
    // "die Bezeichnung", "die Klasse", "die Stufe"); empty when complete.
    QStringList Luecken(qint64 n) const;
    // The standard stage name of a half-year: "EF" for 1 and 2, "Q1" for 3
    // and 4, "Q2" for 5 and 6, otherwise empty; the stored periods play no part.
    static QString LAKlasseStandard(qint64 halbjahr);

    // The byte limit of a stored lesson time (UTF-8).
    static constexpr qint64 MaxBytesZeit() { return Feldgrenzen::KurzerText; }
    // Takes the web platform's learning sections ("schuljahr", "halbjahr",
    // "gueltigAb", "gueltigBis", "_id" each) into every period of the same
    // school year and half-year: identifier and validity dates, as
    // "dd.mm.yyyy". Elements that match no period are passed over; when
    // several match, the last wins. An element that cannot be read, or whose
    // identifier or dates the stored short texts cannot hold, throws
    // LernabschnittFehler and changes nothing itself; the elements before it
    // stay applied.
    void JSONImport(const QJsonArray& abschnitte);

    qint64 AktuellesHalbjahr = 1;
    qint64 ErsterDialog = 1;
    bool KursDefizitAnzeigen = true;
    // Highest grade value that counts as a deficit in half-years 1 and 2,
    // and in the qualification phase (half-years 3 to 7).
    qint64 KursDefizitGrenzeEPH = 3;
    qint64 KursDefizitGrenzeQ = 4;
    // Show grades as their points text in half-years 1 and 2, and from 3 on.
    bool PunkteEZeigen = true;
    bool PunkteQZeigen = true;
    // The timetable week ends on Friday (else on Saturday).
    bool PlanBisFreitag = true;
    qint64 PlanErsteStunde = 0;
    qint64 PlanLetzteStunde = 12;
    // Start and end times of the lessons 0 to 12.
    std::array<QString, 13> PlanVon;
    std::array<QString, 13> PlanBis;
    // Slot n (1 to 6) holds the learning period of half-year n; slot 0 stays empty.
    std::array<LernabschnittPtr, 7> Lernabschnitte;

private:
    // Sets half-year, class and stage of period n to the standard values.
    static void Standardabschnitt(Lernabschnitt& abschnitt, qint64 n);
};

using ProgrammEinstellungenPtr = std::shared_ptr<ProgrammEinstellungen>;
