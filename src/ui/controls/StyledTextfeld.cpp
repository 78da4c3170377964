#include "ui/controls/StyledTextfeld.h"

#include <QTextCharFormat>
#include <QTextCursor>

StyledTextfeld::StyledTextfeld(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
}

void StyledTextfeld::Leeren()
{
    clear();
}

void StyledTextfeld::TextAnfuegen(const QString& text, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                                  bool unterstrichen, const QColor& farbe)
{
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontFamilies({schrift});
    if (groesse > 0)
        format.setFontPointSize(static_cast<qreal>(groesse));
    format.setFontItalic(kursiv);
    format.setFontUnderline(unterstrichen);
    format.setFontWeight(fett ? QFont::Bold : QFont::Normal);
    format.setForeground(farbe);
    c.insertText(text, format);
    setTextCursor(c);
}
