#pragma once

#include "forms/TextMitStil.h"

#include <QTextCursor>
#include <QTextDocument>

class FormularDruckziel;
class Schueler;

// The styled text of one text area, edited or laid out. As the designer's
// editor it keeps placeholders whole when text is selected (the designer's
// QTextEdit shows this same document); as a hidden layout field it is filled
// with a text area's text, has its placeholders replaced for a student and is
// then drawn. Positions count characters from 0, a paragraph break counting
// as one, as in the plain text.
class Formularfeld
{
public:
    Formularfeld();
    Formularfeld(const Formularfeld&) = delete;
    Formularfeld& operator=(const Formularfeld&) = delete;

    QTextDocument& Dokument() { return zDokument; }
    const QTextDocument& Dokument() const { return zDokument; }
    QString Text() const { return zDokument.toPlainText(); }
    // The field's content as a styled text.
    TextMitStil ZeigeStilText() const;

    void SetzeAuswahl(qint64 start, qint64 laenge);
    qint64 AuswahlStart() const;
    qint64 AuswahlLaenge() const;
    // Widens the selection so that it cuts no placeholder: an end inside a
    // placeholder moves to its "<" or behind its ">".
    void SelektiereBausteine();

    // Styles of the selection (each sets Geaendert through the change).
    void SetzeFont(const QString& schrift);
    // A size of 0 or less changes nothing.
    void SetzeSize(qint64 groesse);
    // 0 and 1 left, 2 centred, 3 right, any other code the default.
    void SetzeAlign(qint64 code);
    void SetzeColor(const QColor& farbe);

    // Fills the field with a text area's text for the screen: one unit per
    // point; the field lies left of the visible window.
    void Eintragen(const TextMitStil& text, qint64 breite, qint64 hoehe);
    // The same for paper: width with the horizontal, height and every run's
    // size with the vertical resolution, each floor(res/72 x points).
    void EintragenDruck(const TextMitStil& text, qint64 breite, qint64 hoehe, const FormularDruckziel& drucker);

    // Replaces every placeholder, first to last and again from the start, by
    // its value for the student (none in header and footer areas); the value
    // takes the placeholder's place and the style of its "<". "<Kurs>" gets
    // the course text. A "<" without a ">" after it ends the replacement.
    void ErsetzeBausteine(Schueler* schueler, qint64 laufendeNummer, const QString& kurs, bool vorschau);
    // Replaces each occurrence of alt (letter case ignored) by neu,
    // searching on behind each inserted text. An empty alt changes nothing.
    void ErsetzeText(const QString& alt, const QString& neu);

    // A value holding its own placeholder would be replaced forever; the
    // replacement stops after this many placeholders.
    static constexpr qint64 MaxErsetzungen = 1000;

    qint64 Breite = 0;
    qint64 Hoehe = 0;
    qint64 Links = 0;
    bool aktiv = false;
    bool Geaendert = false;

private:
    QTextDocument zDokument;
    QTextCursor zAuswahl;
};
