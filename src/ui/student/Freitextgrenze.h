#pragma once

#include <QString>
#include <QtGlobal>

class QPlainTextEdit;

// Holds a free-text area of the student window within the bytes its record
// keeps. The area has no validator to ask before an input lands, so its
// change handler asks afterwards: an input (typed, pasted or dropped) that
// takes the text beyond the limit is refused whole, so that the area never
// shows more than the document file will give back.
namespace Freitextgrenze
{
// When the area's text no longer fits in hoechstens UTF-8 bytes and has
// grown beyond the text before the input: a beep, the text before back in
// the area (without a change signal) and the caret where it stood; true
// then. Otherwise the area is left alone (false).
bool Zurueckweisen(QPlainTextEdit& bereich, const QString& vorher, qint64 hoechstens);
} // namespace Freitextgrenze
