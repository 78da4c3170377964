#pragma once

#include <QColor>
#include <QTextEdit>
#include <QtGlobal>

// A read-only styled text that its window composes run by run, each run in a
// font, size, style and colour of its own, always appended at the end.
class StyledTextfeld : public QTextEdit
{
    Q_OBJECT

public:
    explicit StyledTextfeld(QWidget* parent = nullptr);

    void Leeren();
    // The run carries its own line ends; none is added.
    void TextAnfuegen(const QString& text, const QString& schrift, qint64 groesse, bool fett, bool kursiv,
                      bool unterstrichen, const QColor& farbe);
};
