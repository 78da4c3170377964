#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QSyntaxHighlighter>

class QTextDocument;
class Rechtschreibung;

// Underlines the misspelt words of an editing widget's text with the usual
// red wave. It lives on the widget's document only, as an extra format of the
// layout: the text and its styles stay as they are, so nothing of it reaches
// a saved text or a print. Qt calls it for the changed block alone, and the
// checker caches its answers, so typing stays fast in long remarks.
class RechtschreibHervorhebung : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // A word of a text: where it starts and how long it is.
    struct Wortstelle
    {
        qsizetype Anfang = 0;
        qsizetype Laenge = 0;
    };

    // The words of a text that the checker looks at: runs of letters and
    // digits, split at hyphens and apostrophes, outside placeholders such as
    // "<Name>". Runs with a digit are left to the checker's own rule.
    static QList<Wortstelle> Woerter(const QString& text);
    // The misspelt words of a text.
    static QList<Wortstelle> Fehler(const QString& text, Rechtschreibung& pruefer);

    RechtschreibHervorhebung(QTextDocument* dokument, Rechtschreibung& pruefer);

protected:
    void highlightBlock(const QString& text) override;

private:
    // The checker may be replaced (tests install their own): then the
    // program's current one takes over.
    QPointer<Rechtschreibung> zPruefer;
};
