#pragma once

#include <QString>
#include <QtGlobal>

class Kursgruppe;

// How the lists and messages name a course.
namespace Kursname
{
// Course k of the group: subject, course kind and number ("M LK 2"; "M 2"
// without a kind).
QString Von(const Kursgruppe& gruppe, qint64 k);
} // namespace Kursname
