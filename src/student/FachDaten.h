#pragma once

#include "core/Menge.h"
#include "student/Kurs.h"

#include <QList>
#include <QString>

class APOGost;
class Datenstrom;
class Kursraster;
class Markierungscache;

// One subject of a student's course path: the subject markings and one course
// per half-year of the loaded rule file. The course of half-year i stands at
// index i (1 to H); index 0 holds none.
class FachDaten
{
public:
    // A row for the abbreviation that takes the given set itself as its subject
    // markings; its H half-years hold no course until KursEintragen.
    FachDaten(const QString& kuerzel, MengePtr markierung);
    // A row without abbreviation with a new course (not taken) for each of the
    // half-years 1 to halbjahrMax, for code that builds rows by hand.
    explicit FachDaten(qint64 halbjahrMax = 6);
    // Reads a row stored in the document format version. Courses beyond the
    // loaded rule file's half-years are read and dropped; half-years that the
    // stored row lacks get a new course that is not taken.
    FachDaten(Datenstrom& strom, qint64 version);

    void Speichern(Datenstrom& strom) const;
    // A deep copy, sized for the loaded rule file.
    std::shared_ptr<FachDaten> Clone() const;

    void KursEintragen(qint64 h, const KursPtr& kurs);
    // The course of half-year h itself (so changes reach the student), or
    // nullptr outside the half-years the row holds.
    KursPtr KursZeigen(qint64 h) const;
    // The last half-year the row holds.
    qint64 HalbjahrMax() const { return zKurs.size() - 1; }

    // The student takes the course of half-year h.
    bool KursVorhanden(qint64 h) const;
    // The student takes the course of some half-year of the set (numbers
    // outside the row's half-years are ignored).
    bool KursVorhanden(const Menge& halbjahre) const;
    void KursAn(qint64 h);
    // Grade, markings and absences of the course stay.
    void KursAus(qint64 h);

    // One of the four Abitur subjects (subject marking 1 to 4).
    bool istAbifach() const;
    // Weekly hours in half-year h: 0 not taken, 5 advanced course, 4 a new
    // foreign language, 2 the abbreviations ending in -V or -P, otherwise 3.
    qint64 Wochenstunden(qint64 h) const;
    // The subject markings fulfil the condition; "*n" stands for a marking
    // the subject must not carry, as in [1,*3][2].
    bool ErfuelltFachMarkierung(const QString& bedingung) const;
    // Markings under the rules of a regulation version. Setting adds the
    // implied markings, removes the overridden ones and drops blocked ones; a
    // marking the rules do not allow is not set. Deleting a course marking
    // brings back the implied markings of those that remain, and the 0.
    void KursMarkierungSetzen(qint64 h, qint64 markierung, const APOGost& apo);
    void KursMarkierungLoeschen(qint64 h, qint64 markierung, const APOGost& apo);
    void KursMarkierungSwitchen(qint64 h, qint64 markierung, const APOGost& apo);
    // The same, with the effect looked up in the version's cache, which the
    // caller has compared with the version (Markierungscache::Abgleichen)
    // since the rules last changed; the set ends with the same text.
    void KursMarkierungSetzen(qint64 h, qint64 markierung, const APOGost& apo, Markierungscache& effekte);
    void KursMarkierungLoeschen(qint64 h, qint64 markierung, const APOGost& apo, Markierungscache& effekte);
    // A subject marking is set only when some course can carry it; deleting
    // it deletes it from every course that carries it.
    void FachmarkierungSetzen(qint64 markierung, const APOGost& apo);
    void FachmarkierungLoeschen(qint64 markierung, const APOGost& apo);
    void FachmarkierungSwitchen(qint64 markierung, const APOGost& apo);
    // Applies all markings again under the version (after the student's
    // regulation version changed).
    void MarkierungenAnpassen(const APOGost& apo);

    // The average grade value of the taken courses of half-years 3 to H as
    // text with two decimals in the user's locale, without a digit before the
    // separator when the whole part is 0 (".00" without such courses). A taken
    // course without a valid grade counts 0.
    QString Durchschnitt() const;
    // The sum of the grade values of the courses of the filter's half-years
    // that the filter admits.
    qint64 Punktsumme(const Kursraster& raster) const;
    // The value of a numeric term of the regulation's formulas for this
    // subject: numbers, brackets, + - * / evaluated left to right with * and /
    // binding closer, and "punkte" followed by a course filter. The first
    // unexpected character ends the term.
    float ErmittleZahl(const std::shared_ptr<APOGost>& apo, QString term) const;
    // The last half-year whose taken course has a grade; 0 for none.
    qint64 LetztesSemesterMitNote() const;
    // Some taken course of the half-years of the set has a deficit grade.
    bool IstDefizitFach(const Menge& halbjahre) const;

    // Re-aligns the additional grades of every course to the document's kinds.
    void MBasisZusatzdatenGeaendert();

    QString Fachkuerzel;
    MengePtr Fachmarkierung;

private:
    bool EinKursMarkiert(qint64 markierung) const;
    void AlleKursMarkierungenSetzen(qint64 markierung, const APOGost& apo);
    void AlleKursMarkierungenLoeschen(qint64 markierung, const APOGost& apo);
    qint64 Anzahl(qint64 markierung) const;

    QList<KursPtr> zKurs;
};

using FachDatenPtr = std::shared_ptr<FachDaten>;
