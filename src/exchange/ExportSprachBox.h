#pragma once

#include "exchange/ExportBox.h"

class SprachKurs;

// The grid of a language sub-table: one block of fields per foreign language
// of the student, in the order of the student's language list. Its cells
// hold language placeholders ("<Sprache>", "<von(kurz)>" ...).
class ExportSprachBox : public ExportBox
{
public:
    explicit ExportSprachBox(qint64 spalten = 10);

    std::shared_ptr<ExportBox> Clone() const override { return std::make_shared<ExportSprachBox>(*this); }

    void Leeren() override;
    // Appends a column tagged "export", without a number.
    void SpalteAnfuegen() override;
    // The number of the student's foreign languages.
    qint64 ErmittleFachAnzahl(const Schueler* schueler) const override;

    // Horizontal: the blocks of every language for row r, padded with empty
    // blocks to zMaxAnzahlFach, the last separator cut.
    QString ErmittleAusgabe(const Schueler* schueler, qint64 r) const;
    // Vertical: the block of language k (from 1) for row r, the last
    // separator cut; empty when the student has fewer.
    QString ErmittleAusgabe(const Schueler* schueler, qint64 r, qint64 k) const;

private:
    QString SprachBlock(const SprachKurs* sprache, qint64 r) const;
};

using ExportSprachBoxPtr = std::shared_ptr<ExportSprachBox>;
