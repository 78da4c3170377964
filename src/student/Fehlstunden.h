#pragma once

#include <QList>

#include <memory>

class Datenstrom;

// The hand-entered absences of a student: a switch to use them instead of the
// sums over the courses, and the total and unexcused hours of every half-year
// of the loaded rule file (half-year h at list index h - 1).
class Fehlstunden
{
public:
    // 0 hours for every half-year of the loaded rule file, switch off.
    Fehlstunden();
    // Reads the switch, an Int16 count and that many pairs; pairs beyond the
    // loaded rule file's half-years are read and dropped, missing ones stay 0.
    explicit Fehlstunden(Datenstrom& strom);

    void Speichern(Datenstrom& strom) const;
    std::shared_ptr<Fehlstunden> Clone() const;

    // Half-years outside the record give 0 and store nothing.
    qint64 FehlStundenLiefern(qint64 h) const;
    qint64 UFehlStundenLiefern(qint64 h) const;
    void FehlStundenSpeichern(qint64 wert, qint64 h);
    void UFehlstundenSpeichern(qint64 wert, qint64 h);

    // The number of half-years the stored record held; -1 for a record not
    // read from a stream. It tells the reader of the personal data how many
    // half-years the document was saved with.
    qint64 GeleseneHalbjahre() const { return zGeleseneHalbjahre; }

    bool Manuell = false;
    QList<qint64> Fehl;
    QList<qint64> UFehl;

private:
    qint64 zGeleseneHalbjahre = -1;
};

using FehlstundenPtr = std::shared_ptr<Fehlstunden>;
