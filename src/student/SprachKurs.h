#pragma once

#include "core/Menge.h"

#include <QString>
#include <QStringList>

#include <memory>

class Abiturdaten;
class Datenstrom;
class FachDaten;

// One foreign language of a student. Stage numbers (Von, Bis): 0 not set,
// 1 to 10 a class of the lower secondary stage, 10 + n upper-stage half-year
// n of the loaded rule file. SIVon and SIBis are class numbers. Noten holds
// the lower-secondary grade at index 0 and the grade of half-year i at i.
class SprachKurs
{
public:
    // A lower-secondary language without range and grades, with H + 1 grade
    // entries for the loaded rule file.
    explicit SprachKurs(const QString& fach = QString());
    // The same with grade entries for the half-years 0 to halbjahrMax.
    explicit SprachKurs(qint64 halbjahrMax);
    // A language of the course path: the grades and the end come from the
    // subject's courses, a new language begins with half-year 1.
    SprachKurs(const QString& fach, bool neu, const FachDaten& fachDaten, const Abiturdaten& abiturdaten);
    // Reads a record of the document format version 1 to 31. The regulation
    // version corrects the old start codes of versions 1 and 2.
    SprachKurs(Datenstrom& strom, qint64 version, qint64 apoVersion);

    // Writes the current form (document format version 31).
    void Speichern(Datenstrom& strom) const;
    std::shared_ptr<SprachKurs> Clone() const;

    // Range texts: "Klasse 7", the half-year abbreviation, or the empty text.
    QString VonKlasse() const;
    QString BisKlasse() const;
    QString VonKlasseKurz() const;
    QString BisKlasseKurz() const;
    QString VonSIKlasse() const;
    QString BisSIKlasse() const;
    QString BisSIKlasseKurz() const;

    QString SINote() const;
    void SetzeSINote(const QString& note);
    void SetzeSIVon(qint64 klasse);
    void SetzeSIBis(qint64 klasse);
    // Makes the language one of the lower secondary stage only.
    void SetzeSISprache();
    // Takes the grades and the end from the subject's courses again.
    void Anpassen(const FachDaten& fachDaten, const Abiturdaten& abiturdaten);

    QString Fach;
    qint64 Von = 0;
    qint64 Bis = 0;
    QString GeR; // language level reached; "manuell" while chosen by hand
    bool manuell = false;
    QString Sonstiges;
    qint64 SIBis = 0;
    bool IstNeueSprache = false;
    QStringList Noten;
    MengePtr GERHalbjahre; // half-years on which the level rests
    qint64 SIVon = 0;

private:
    // The last half-year whose taken course has a grade; 0 for none.
    qint64 NotenAusLaufbahn(const FachDaten& fachDaten);
    // A better Abitur result of the language replaces the last half-year's grade.
    void AnpassenAbitur(const Abiturdaten& abiturdaten);
    // Old stored start codes of classes 5 to 9.
    static qint64 FehlerBeheben(qint64 start, qint64 apoVersion);
};

using SprachKursPtr = std::shared_ptr<SprachKurs>;
