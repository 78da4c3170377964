#pragma once

#include "core/Datenstrom.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QRegularExpression;

// The names of a document's people (its students and teachers) with the
// sample names that replace them in the free texts of an anonymised copy.
// A name is found in any letter case as a word of its own, also with a
// genitive "s" or an apostrophe after it ("Annas", "Jonas'") and as part of
// a hyphenated word ("Bergmann-Schulz"); the ending stays. Each word of a
// name counts, and each part of a hyphenated one; single letters and words
// that begin in lower case (the "von" of "von Bergen") are left alone, as
// they stand for initials and ordinary words as well.
class Namenstabelle
{
public:
    Namenstabelle();
    ~Namenstabelle();
    Namenstabelle(const Namenstabelle&) = delete;
    Namenstabelle& operator=(const Namenstabelle&) = delete;

    // Adds a person: the words of the surname become ersatzName, those of
    // the first names ersatzVorname. A word already added keeps the sample
    // name it got first.
    void Person(const QString& name, const QStringList& vornamen, const QString& ersatzName,
                const QString& ersatzVorname);

    // The filter of one student's free texts: every name of the table is
    // replaced, the student's own names (surname, first names, call name;
    // the student is one of the table's persons) by the student's sample
    // names, whoever else carries them. Longer names go first, so
    // "Anna-Lena" is replaced as one name before "Anna".
    Datenstrom::Textfilter Filter(const QString& name, const QStringList& vornamen, const QString& ersatzName,
                                  const QString& ersatzVorname) const;
    // The filter of the texts that belong to no single person (course,
    // blocking and exam names): every name of the table by its sample name.
    Datenstrom::Textfilter Filter() const;

private:
    // Case-folded name word -> sample name.
    using Ersatztabelle = QHash<QString, QString>;
    static void Eintragen(Ersatztabelle& tabelle, const QString& text, const QString& ersatz);
    // Replaces the names of eigene by theirs, every other name of the table
    // by its own sample name; ausweich stands in where the pattern's folding
    // found a name the table's does not.
    Datenstrom::Textfilter Ersetzer(Ersatztabelle eigene, const QString& ausweich) const;

    Ersatztabelle zErsatz;
    // The pattern of all names, built at the first filter.
    mutable std::shared_ptr<const QRegularExpression> zMuster;
};
