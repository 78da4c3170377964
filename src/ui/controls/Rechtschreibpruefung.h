#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QWidget;
class RechtschreibHervorhebung;

// The spell check of one editing widget: the red wave under misspelt words
// and, in the context menu of such a word, up to five suggestions,
// "Ignorieren" and "Zum Wörterbuch hinzufügen" above the widget's normal
// entries. Text areas are checked as they are typed; a one-line field when
// it loses the focus (and whenever its text is set while it has none).
// Only the text areas in which teachers write remarks, notes and text
// modules get one; name fields and the print layout's fields never do.
class Rechtschreibpruefung : public QObject
{
    Q_OBJECT

public:
    // Called once the widget has the document it edits: the highlighter
    // stays with the document it was made for.
    static Rechtschreibpruefung* Einrichten(QTextEdit* feld);
    static Rechtschreibpruefung* Einrichten(QPlainTextEdit* feld);
    static Rechtschreibpruefung* Einrichten(QLineEdit* feld);
    // The spell check of a widget, nullptr where it has none.
    static Rechtschreibpruefung* Von(const QWidget* feld);

    // The context menu for a click at pos (in the coordinates of the widget
    // that receives the click: a text area's viewport, or the one-line
    // field); the caller owns it.
    QMenu* Kontextmenue(const QPoint& pos);

    // What a spell-checked area says when no dictionary was found (the
    // first entry of its context menu, and its tooltip where it has none of
    // its own), so that the missing check is not silent; empty while a
    // dictionary is loaded.
    static QString OhneWoerterbuchHinweis();

    // The highlighter of a text area; nullptr for a one-line field.
    RechtschreibHervorhebung* Hervorhebung() const { return zHervorhebung; }
    // Checks a one-line field now and marks its misspelt words.
    void ZeileMarkieren();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Rechtschreibpruefung(QWidget* feld, QWidget* empfaenger);
    void ZeileLoeschen();
    void ZeileFormatieren(bool markieren);
    void HinweisZeigen();

    // Kept at installation: the filter never asks the watched widgets for
    // them, so it never touches a widget that is being destroyed.
    QPointer<QWidget> zFeld;
    QWidget* zEmpfaenger = nullptr;
    QTextEdit* zTextEdit = nullptr;
    QPlainTextEdit* zPlainEdit = nullptr;
    QLineEdit* zZeile = nullptr;
    RechtschreibHervorhebung* zHervorhebung = nullptr;
};
