#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// The seam through which model code asks its questions and shows its messages.
// The program installs an implementation that shows Qt message boxes; tests
// install a recorder that answers and collects. Model code never includes a
// widget header, so every model operation runs headless.

// The icon of a message dialog.
enum class DialogSymbol { Hinweis, Warnung, Stopp, Frage };

// Which button of a DialogAnfrage was pressed.
enum class DialogKnopf { Standard, Alternativ, Abbrechen };

// A modal message dialog: title, icon, message, explanation and up to three
// buttons. The default button is always there; the second (alternate) and the
// cancel button only when their captions are not empty.
struct DialogAnfrage
{
    QString Titel;
    DialogSymbol Symbol = DialogSymbol::Hinweis;
    QString Nachricht;
    QString Erklaerung;
    QString StandardKnopf = QStringLiteral("OK");
    QString AlternativKnopf;
    QString AbbrechenKnopf;
    // The button Escape presses where the question's safe choice is not the
    // usual one ("Abbrechen", else "Nein"): a save question asked where the
    // closing cannot be stopped loses nothing only on "Ja".
    std::optional<DialogKnopf> EscapeKnopf;
};

// The open dialog for one file: title, prompt, the folder it starts in, a
// name filter ("KUVRA-APO (*.apo)") and the captions of its two buttons.
// The save dialog takes the same, with the name it suggests.
struct DateiAnfrage
{
    QString Titel;
    QString Nachricht;
    QString Verzeichnis;
    QString Filter;
    QString VorgeschlagenerName;
    QString OeffnenKnopf = QStringLiteral("Öffnen");
    QString AbbrechenKnopf = QStringLiteral("Abbrechen");
};

// A prompt for one line of text (a password when Verdeckt is set).
struct TextAnfrage
{
    QString Titel;
    QString Nachricht;
    QString Vorgabe;
    bool Verdeckt = false;
    // The error text of a repeated prompt (a wrong password); empty the first time.
    QString Fehler;
};

class DialogSchnittstelle
{
public:
    virtual ~DialogSchnittstelle() = default;
    // Lets the user choose the name of a file to be written; false when
    // nothing was chosen. Without a dialog nothing is chosen.
    virtual bool DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad);
    // Sounds the system beep; without a dialog nothing happens.
    virtual void Signalton();
    // Shows the message dialog modally and returns the pressed button.
    virtual DialogKnopf Zeige(const DialogAnfrage& anfrage) = 0;
    // A message box with one OK button.
    virtual void Meldung(const QString& text) = 0;
    // Asks for a line of text; false when the user cancelled.
    virtual bool TextEingeben(const TextAnfrage& anfrage, QString& text) = 0;
    // The warning window with a scrollable extra text; returns on "OK".
    // Without a window of its own the warning and the text go into one message.
    virtual void WarnungMitZusatz(const QString& warnung, const QString& zusatz);
    // The warning window with a table of affected records: headings of the
    // three columns separated by tabs, one row of cells per record.
    virtual void WarnungMitListe(const QString& warnung, const QString& ueberschriften,
                                 const QList<QStringList>& zeilen);
    // The new-page question of the form designer for a form of seitenZahl
    // pages: the position of the new page (1 to seitenZahl + 1), or -1.
    // Without a dialog the default button's answer: after the last page.
    virtual qint64 NeueSeite(qint64 seitenZahl);
    // Lets the user choose an existing file; false when nothing was chosen.
    // Without a dialog nothing is chosen.
    virtual bool DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad);
};

namespace Dialoge
{
// Installs the implementation; nullptr restores the headless default, which
// answers every question with its default button and writes messages to the log.
// Returns the implementation it replaced: whatever installs one for a while
// (DialogVertretung) puts that back afterwards, so that an outer one (a
// test's recorder) is never left removed.
std::shared_ptr<DialogSchnittstelle> Setzen(std::shared_ptr<DialogSchnittstelle> schnittstelle);
DialogSchnittstelle& Aktuell();
// The file dialogs: a request without a folder (Verzeichnis empty) starts in
// the start folder; the folder of every chosen file is remembered.
bool DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad);
void Signalton();

DialogKnopf Zeige(const DialogAnfrage& anfrage);
void Meldung(const QString& text);
bool TextEingeben(const TextAnfrage& anfrage, QString& text);
void WarnungMitZusatz(const QString& warnung, const QString& zusatz);
void WarnungMitListe(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen);
qint64 NeueSeite(qint64 seitenZahl);
bool DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad);

// Where a file dialog starts: the folder of the open document, else the
// folder of the file last chosen in a file dialog of this run, else the
// user's home folder. The document layer installs the source of the open
// document's folder (empty while none is open).
QString Startordner();
void SetzeDokumentordner(std::function<QString()> quelle);
// Forgets the last chosen folder (tests).
void LetztenOrdnerVergessen();
} // namespace Dialoge
