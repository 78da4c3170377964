#include "ui/student/Freitextgrenze.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

bool Freitextgrenze::Zurueckweisen(QPlainTextEdit& bereich, const QString& vorher, qint64 hoechstens)
{
    const QString text = bereich.toPlainText();
    // A text that came in too long from elsewhere may still be shortened
    // step by step: only an input that makes it longer is refused.
    if (Feldgrenzen::Passt(text, hoechstens) || text.toUtf8().size() <= vorher.toUtf8().size())
        return false;
    Dialoge::Signalton();
    // Typing and pasting leave the caret behind what they put in, so taking
    // back the growth gives where it stood (the end of a replaced selection).
    // A text set whole, as a drop appends, leaves the caret before that:
    // it then goes to the end.
    const qsizetype stelle = bereich.textCursor().position() - (text.size() - vorher.size());
    {
        const QSignalBlocker sperre(&bereich);
        bereich.setPlainText(vorher);
    }
    QTextCursor cursor = bereich.textCursor();
    cursor.setPosition(int(stelle >= 0 && stelle <= vorher.size() ? stelle : vorher.size()));
    bereich.setTextCursor(cursor);
    return true;
}
