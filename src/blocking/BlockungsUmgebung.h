#pragma once

#include "core/Menge.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class Klausurplanungen;
class Kursgruppe;

// What the blocking records need of the open document: its students, its
// teachers, its loaded rule file and its current half-year. The blocking
// records sit below the document layer and reach it only through this
// interface; the data module installs its implementation when it recreates the
// document (KUVRADaten::Init), tests install a small fake.
//
// Students are named by their internal numbers throughout; positions in the
// student list count from 1.
class BlockungsUmgebung
{
public:
    virtual ~BlockungsUmgebung() = default;

    // The number of students in the document's student list.
    virtual qint64 AnzahlSchueler() const = 0;
    // The internal number of the student at a list position (from 1).
    virtual qint64 SchuelerID(qint64 position) const = 0;
    // The name of the student with the internal number, for messages that
    // name students; the number itself where the document has no name.
    virtual QString SchuelerName(qint64 id) const { return QString::number(id); }
    // The students, in list order, whose regulation version is in apoVersionen
    // and who take the subject in the half-year with a course the marking
    // filter admits; nobody for an empty set of versions.
    virtual MengePtr SchuelerAuswahl(const QString& fach, const QString& markAuswahl, qint64 halbjahr,
                                     const Menge& apoVersionen) const = 0;

    // True when the student list holds a student with the internal number.
    virtual bool SchuelerVorhanden(qint64 id) const
    {
        (void)id;
        return false;
    }
    // True when the student with the internal number belongs to the group in
    // the half-year: the group admits his regulation version and his course
    // path holds its subject there with a course the marking filter admits.
    // False for a number that names no student.
    virtual bool SchuelerInKursgruppe(qint64 id, const Kursgruppe& gruppe, qint64 halbjahr) const
    {
        (void)id;
        (void)gruppe;
        (void)halbjahr;
        return false;
    }

    // The name of the first teacher whose abbreviation equals the text with
    // letter case counting; empty when none does.
    virtual QString LehrerName(const QString& kuerzel) const = 0;

    // The abbreviation as the teacher list holds it: the first teacher's
    // whose abbreviation equals the text, letter case ignored; without one, a
    // new teacher with the abbreviation and an empty name joins the list.
    virtual QString LehrerKuerzelAbgleichen(const QString& kuerzel) const { return kuerzel; }
    // Takes over a teacher of an outside timetable: the teacher with the
    // abbreviation gets the name (without one he keeps his own); without such
    // a teacher a new one joins the list, with the name or an empty one.
    virtual void LehrerUebernehmen(const QString& kuerzel, const std::optional<QString>& name) const
    {
        (void)kuerzel;
        (void)name;
    }
    // Marks the open document changed.
    virtual void DateiGeaendert() const { }

    // The position (from 0) of the subject in the loaded rule file's subject
    // list, letter case ignored; 0 when the rule file does not know it.
    virtual qint64 FachNummer(const QString& fach) const = 0;
    // True when the rule file counts the subject as a newly started foreign language.
    virtual bool IstNeueFremdsprache(const QString& fach) const = 0;
    // The marking filter rewritten for a half-year by the rule file.
    virtual QString PruefeMarkString(const QString& markAuswahl, qint64 halbjahr) const = 0;
    // The subjects the rule file allows in a half-year.
    virtual MengePtr ErlaubteFaecherImHalbjahr(qint64 halbjahr) const = 0;
    // The numbers of every regulation version of the loaded rule file.
    virtual MengePtr APOVersionen() const { return std::make_shared<Menge>(); }

    // Tells the exam plans that the course group at the positions (both from
    // 0) of a half-year's part-blocking was removed. The blockings hand the
    // exam plans on without knowing them; the data module knows their type.
    virtual void KursgruppeLoeschen(Klausurplanungen& plaene, qint64 halbjahr, qint64 teilblockung,
                                    qint64 kursgruppe) const
    {
        (void)plaene;
        (void)halbjahr;
        (void)teilblockung;
        (void)kursgruppe;
    }

    // What the timetable settings allow: whether the week ends on Friday
    // (no day 6), and the first and last lesson of the day.
    struct Planrahmen
    {
        bool BisFreitag = true;
        qint64 ErsteStunde = 0;
        qint64 LetzteStunde = 12;
    };
    virtual Planrahmen Stundenplanrahmen() const { return {}; }

    // The document's current half-year.
    virtual qint64 AktuellesHalbjahr() const = 0;

    // What the exchange documents for outside programs read of the document.
    // A learning period of the settings, for a half-year 1 to 6.
    struct Abschnitt
    {
        qint64 Schuljahr = 0;
        qint64 Halbjahr = 0;
        QString Bezeichnung;
        QString Klasse;
        QString Stufe;
    };
    // The learning period of the half-year; an empty one outside 1 to 6.
    virtual Abschnitt LernabschnittDaten(qint64 halbjahr) const
    {
        (void)halbjahr;
        return {};
    }
    // A student's identifiers and personal data as stored.
    struct Personalien
    {
        QString GUID;
        QString Name;
        QString Vornamen;
        QString Geburtstag;
        QString SchildKennung;
    };
    // The data of the student with the internal number; empty texts for a
    // number that names no student.
    virtual Personalien SchuelerPersonalien(qint64 id) const
    {
        (void)id;
        return {};
    }
    // The markings of the student's course of the subject in the half-year;
    // nullptr when he has no course of the subject there.
    virtual MengePtr SchuelerMarkierung(qint64 id, const QString& fach, qint64 halbjahr) const
    {
        (void)id;
        (void)fach;
        (void)halbjahr;
        return nullptr;
    }
    // The rule file's weekly hours of the subject as an advanced course (lk)
    // or as a basic course; 0 for a subject the rule file does not hold.
    virtual qint64 FachStunden(const QString& fach, bool lk) const
    {
        (void)fach;
        (void)lk;
        return 0;
    }
    // The rule file's name of the subject; empty for one it does not hold.
    virtual QString FachName(const QString& fach) const
    {
        (void)fach;
        return {};
    }

    // The installed environment; an empty one (no students, no teachers, no
    // rule file) until one is installed.
    static const BlockungsUmgebung& Aktuell();
    // Installs the environment; nullptr goes back to the empty one.
    static void Setzen(std::shared_ptr<BlockungsUmgebung> umgebung);
};
