#pragma once

#include "core/Menge.h"
#include "exchange/ExportBox.h"

class FachDaten;

// The grid of a subject sub-table: one block of fields per subject of a
// student that passes the box's choice (its subjects, its half-years, in
// which the subject needs a course, and its marking condition), in the order
// of the student's course path. Its cells hold subject placeholders
// ("<Fach>", "<Note-0>" ...).
class ExportFachBox : public ExportBox
{
public:
    explicit ExportFachBox(qint64 spalten = 10);

    std::shared_ptr<ExportBox> Clone() const override { return std::make_shared<ExportFachBox>(*this); }

    // Also: Halbjahre {0}, Faecher those of the loaded rule file, no marking
    // condition.
    void Reset() override;
    void Leeren() override;
    // Appends a column tagged "export", without a number.
    void SpalteAnfuegen() override;
    // The number of the student's subjects that pass.
    qint64 ErmittleFachAnzahl(const Schueler* schueler) const override;

    // Horizontal: the blocks of every passing subject for row r, padded with
    // empty blocks to zMaxAnzahlFach, the last separator cut.
    QString ErmittleAusgabe(const Schueler* schueler, qint64 r) const;
    // Vertical: the block of the k-th passing subject (from 1) for row r, the
    // last separator cut; empty when the student has fewer.
    QString ErmittleAusgabe(const Schueler* schueler, qint64 r, qint64 k) const;

    // Whether the subject takes part: in Faecher, fulfilling MarkString, with
    // a course in a half-year of Halbjahre ("0" the current half-year).
    bool Besteht(const FachDaten& fach) const;

    Menge Faecher;
    Menge Halbjahre {QStringLiteral(",0,")};
    QString MarkString;

private:
    void AuswahlZuruecksetzen();
    QString FachBlock(const Schueler* schueler, const FachDaten& fach, qint64 r) const;
};

using ExportFachBoxPtr = std::shared_ptr<ExportFachBox>;
