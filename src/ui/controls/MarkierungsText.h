#pragma once

#include <QList>
#include <QString>

// One row of a marking list: the connective (empty for the first row of a
// group, "und" for a further row of the group, "oder" between two groups) and
// the marking's name, "nicht " before it when negated, or empty for the slot
// where the group's next marking can go.
struct MarkZeile
{
    QString Verknuepfung;
    QString Markierung;

    bool operator==(const MarkZeile&) const = default;
};

// A marking condition between its stored text and the rows of a marking list.
// The text is a sequence of groups "[" item "," item ... "]", an item a
// marking's identifier, "*" before it when negated; the groups are
// alternatives, the items of a group must all hold; the empty text is no
// condition. Identifiers and names are those of the merged markings of the
// loaded rule file (KUVRADaten::APODaten).
//
// Rows: every group ends with an empty "und" slot, groups are separated by an
// "oder" row, and the last row is the empty first row of a further group, so
// "[1]" gives four rows and the empty text one empty row.
namespace MarkierungsText
{
// Reads any text to an end: every step takes at least one character. An
// identifier that names no marking is left out; characters that belong to no
// item, and the close of a group that holds nothing, are passed over.
QList<MarkZeile> Zeilen(const QString& text);
// Writes the rows back: each group is closed at its empty slot. A name that
// no marking has is written as identifier 0.
QString Text(const QList<MarkZeile>& zeilen);
} // namespace MarkierungsText
