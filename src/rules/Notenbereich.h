#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One grade range: a grade text tied to a band of point totals. A total
// belongs to the first range of its list whose lower bound it reaches; the
// upper bound is only shown in the band text.
class Notenbereich
{
public:
    // Reads a range: grade (PString), lower bound, upper bound (Int16 each).
    explicit Notenbereich(Datenstrom& strom);
    Notenbereich(const QString& note, qint64 untereGrenze, qint64 obereGrenze);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<Notenbereich> Clone() const;

    // Fewest bytes of a stored range: empty grade text, two Int16.
    static constexpr qint64 MindestBytes = 1 + 2 + 2;

    QString Note;
    qint64 UntereGrenze = 0;
    qint64 ObereGrenze = 0;
};

using NotenbereichPtr = std::shared_ptr<Notenbereich>;
