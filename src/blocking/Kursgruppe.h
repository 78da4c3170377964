#pragma once

#include <QString>

#include <memory>

// A course group of a blocking: the courses of one subject, optionally
// narrowed by markings.
class Kursgruppe
{
public:
    Kursgruppe() = default;
    Kursgruppe(const QString& fach, const QString& markAuswahl);

    QString Fach;
    // Empty (every course of the subject), or groups in square brackets of
    // comma-separated marking numbers; "*n" is a marking the course must not
    // carry, as in [1][*2,3].
    QString MarkAuswahl;
};

using KursgruppePtr = std::shared_ptr<Kursgruppe>;
