#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;
class Schueler;
class Zeugnisdaten;

// The document's students, in their sorted order. Positions count from 1;
// sets of students hold internal numbers.
class Schuelerliste
{
public:
    // A list window changed one of a student's texts (by the text's name).
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text);
    // Grades were imported; every student hears of it.
    void MNotenWurdenImportiert();

    qint64 AnzahlSchueler() const { return zAnzahlSchueler; }
    // The lowest position whose student has the internal number; 0 for none.
    qint64 LiefereNummerbyID(qint64 id) const;
    // Counting upward from the number of students + 1, the first internal
    // number no student of the list carries.
    qint64 LIefereNeueInterneID() const;
    // The stored student (not a copy) with the internal number; nullptr for none.
    std::shared_ptr<Schueler> LiefereSchuelerbyID(qint64 id) const;
    // The report-card record itself of the student with the internal number.
    std::shared_ptr<Zeugnisdaten> LiefereZeugnisbyID(qint64 id) const;
    // Removes the student at the position (0: a new student, nothing to
    // remove), inserts the given one at its sorted place, marks the document
    // changed and returns the new position.
    qint64 Ersetzen(qint64 position, const std::shared_ptr<Schueler>& schueler);
    // The stored student at the position (1 to AnzahlSchueler), else nullptr.
    std::shared_ptr<Schueler> Zeigen(qint64 position) const;

    // The student section of the document file: a signed 16-bit count, then
    // the student records, each inserted at its sorted place.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the count and every student in list order; anonym replaces the
    // personal data of the written copy by random sample data.
    bool Speichern(Datenstrom& strom, bool anonym) const;
    // Clears every student's stored check results and marks the document changed.
    void LoescheAllePruefergebnisse();

private:
    // Sorted insertion by surname, then first names; a student goes before
    // every student with an equal key. Returns the position.
    qint64 Einfuegen(const std::shared_ptr<Schueler>& schueler);
    void LoescheSchueler(qint64 position);

    QList<std::shared_ptr<Schueler>> zSchueler;
    qint64 zAnzahlSchueler = 0;
};

using SchuelerlistePtr = std::shared_ptr<Schuelerliste>;
