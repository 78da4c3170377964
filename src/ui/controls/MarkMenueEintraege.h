#pragma once

#include "core/Menge.h"
#include "ui/controls/MenueEintrag.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class APOGost;
class FachDaten;

// Which markings a marking menu offers, in which order, with which check
// marks and where its separator lines stand. The markings come from one
// regulation version or from the merged lists of the loaded rule file
// (KUVRADaten::APODaten); a marking that does not fit is left out, none is
// ever disabled. With `negiert` every item of the members that offer
// negation reads "nicht " and the marking's name.
//
// The sectioned members (Alle, Block, Tabellen) begin with the first course
// marking, whatever its flags, and a separator; where there is no course
// marking at all they begin directly with the subject markings.
namespace MarkMenueEintraege
{
// The course of half-year h: course markings that fit the subject, are not
// blocked by the course's markings, fit h and can be set by hand; checked
// where the subject record's course of h carries them.
QList<MenueEintrag> KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen, qint64 h,
                                     const FachDaten& fach);
// A subject over several half-years: as above, fitting one of the half-years;
// no check marks.
QList<MenueEintrag> KursMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                     const Menge& halbjahre);
// The subject as a whole: subject markings that fit the subject, are not
// blocked and can be set by hand; checked where the subject carries them.
QList<MenueEintrag> FachMarkAnpassen(const APOGost& apo, const QString& kuerzel, const Menge& markierungen,
                                     const FachDaten& fach);
// A course group of a blocking of half-year h: the first course marking, the
// subject markings (where the rule file declares none, the course markings 1
// to 4 of the advanced courses and Abitur subjects in their place), then only
// the markings 6 and 5.
QList<MenueEintrag> BlockMarkAnpassen(qint64 h, bool negiert);
// A table's row filter over a set of half-years, where "0" stands for the
// current half-year; tests visibility, not whether a marking can be set by
// hand, and never negates.
QList<MenueEintrag> TabellenMarkAnpassen(const APOGost& apo, const Menge& halbjahre);
// An export column: every subject marking that can be set by hand.
QList<MenueEintrag> ExportFachMarkAnpassen(bool negiert);
// The student and course-list selections of half-year h.
QList<MenueEintrag> AlleMarkAnpassen(qint64 h, bool negiert);
} // namespace MarkMenueEintraege
