#pragma once

#include "blocking/KursDaten.h"
#include "core/Feldgrenzen.h"
#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Blockdaten;
class Datenstrom;

// One subject in one course kind inside a part-blocking: its subject students
// (by regulation version, half-year and marking filter) and its parallel
// courses, numbered from 1.
class Kursgruppe
{
public:
    Kursgruppe();
    // A group of a subject with a marking filter, admitting no regulation
    // version yet and without subject students.
    Kursgruppe(const QString& fach, const QString& markAuswahl);
    // A new group; its subject students are determined at once.
    Kursgruppe(const QString& fach, const QString& kursArt, const QString& kursBezeichnung, const QString& markAuswahl,
               const MengePtr& apoMenge, qint64 halbjahr, qint64 maxBlockZahl);
    // A group with the given subject students; nothing is determined.
    Kursgruppe(const QString& fach, const QString& kursArt, const QString& kursBezeichnung, const QString& markAuswahl,
               const MengePtr& apoMenge, qint64 halbjahr, const MengePtr& fachSchueler, qint64 maxBlockZahl);
    // Reads a group of the part-blocking of the half-year.
    Kursgruppe(qint64 halbjahr, Datenstrom& strom, qint64 version);

    // The course designation goes through the stream's free-text filter, by
    // which an anonymised copy replaces the people's names in it.
    bool Speichern(Datenstrom& strom, bool anonym) const;
    // The most UTF-8 bytes the document keeps of the course designation
    // (KursBezeichnung, one length byte). The writer cannot cut it, so a
    // longer one would fail every save: editors refuse it.
    static constexpr qint64 MaxBytesBezeichnung() { return Feldgrenzen::KurzerText; }
    // An independent copy; the courses keep their identifiers.
    std::shared_ptr<Kursgruppe> Clone() const;
    // The copy of the group for a blocking made from another one: the group
    // built anew from its definition, with copies of its courses.
    std::shared_ptr<Kursgruppe> Vorlage() const;

    qint64 Kurszahl() const { return static_cast<qint64>(zKurse.size()); }
    // Course k, counted from 1; nullptr outside 1 to Kurszahl.
    KursDatenPtr ZeigeKurs(qint64 k) const;
    // Appends a course as it is.
    void KursAnfuegen(const KursDatenPtr& kurs);
    // Some course of the group lies in the block and holds the student
    // (Blockung_Abfragen.cpp).
    bool SchuelerInBlock(qint64 schueler, qint64 block) const;
    // Adds new courses at the end or drops the last ones.
    void AendereKurszahl(qint64 anzahl);
    // Removes course k; the later ones move up.
    void LoescheKurs(qint64 k);
    // The number of blocks of every course; 0 is taken as 1.
    void SetzeBlockAnzahl(qint64 anzahl);
    // The highest block a course may lie in; blocks above a lowered number
    // leave every course's blocks, locked blocks and timetable.
    void SetzeMaxBlockzahl(qint64 anzahl);
    void SetzeNeuVerteilen(bool neu);
    // True when every course may be redistributed (true without courses).
    bool NeuVerteilen() const;
    qint64 SchuelerZahl() const { return FachSchueler->Anzahl(); }
    // The subject students who sit in no course of the group, as a new set.
    MengePtr ZeigeRestSchueler() const;
    // The number of the first course holding the student; 0 for none.
    qint64 KursdesSchuelers(qint64 schueler) const;
    void MSchuelerLoeschen(const Menge& schueler);
    // Determines the subject students anew; course members who no longer
    // qualify leave their courses.
    void ErmittleFachschueler();
    void HalbjahrAendern(qint64 halbjahr);
    // An advanced-course group: its filter holds "[1]" or "[2]".
    bool IstLK() const;
    qint64 Wochenstunden() const;

    // Block trials of the heuristic blocking (Kursgruppe_Blockversuch.cpp).
    // Locks the block in every course; false, changing nothing, when some
    // course lies in it.
    bool SperreBlock(qint64 block);
    void EntsperreBlock(qint64 block);
    // Every course has the block locked; false without courses.
    bool IstBlockGesperrt(qint64 block) const;
    // Sets Bewertung, the key of the heuristic's work list.
    void Bewerte();
    // The first trial of every course in turn, each raising the estimates of
    // its blocks; false at the first course without a trial.
    bool ErsterBlockVersuch(Blockdaten& daten);
    // The next trial, an odometer over the courses whose last course turns
    // fastest; false when the trials are exhausted.
    bool NaechsterBlockVersuch(Blockdaten& daten);
    void MerkeBlockversuch();
    void BlockungSetzen(Blockdaten& daten);
    // Every course has its full number of blocks; true without courses.
    bool IstGeblockt() const;
    // An upper bound of the group's trials: per course the ways to choose
    // its missing blocks among MaxBlockZahl, multiplied; saturated at the
    // largest 64-bit number.
    qint64 Blockversuchsgrenze() const;

    QString Fach;
    QString KursArt;
    MengePtr FachSchueler;
    QString KursBezeichnung;
    // Empty, or groups "[...]" of marking numbers and "*" numbers; the items
    // of a group must all hold, one group must hold.
    QString MarkAuswahl;
    qint64 Blockzahl = 1;
    qint64 MaxBlockZahl = 0;
    qint64 Bewertung = 0;
    qint64 SchuelerzahlProKurs = 0;
    // The regulation versions of the students the group admits.
    MengePtr APOMenge;
    qint64 Halbjahr = 0;

private:
    // The subject students per course, truncated; 0 without courses.
    void SchaetzeSchuelerZahl();
    // A copy of course k for a copy of the group.
    KursDatenPtr KursKopie(const KursDaten& kurs) const;

    std::vector<KursDatenPtr> zKurse;
};

using KursgruppePtr = std::shared_ptr<Kursgruppe>;
