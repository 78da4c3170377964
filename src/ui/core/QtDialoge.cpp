/*
 * Turns the program's dialog requests into modal Qt dialogs and translates the user's choice back
 * into the program's own terms. Each call blocks until its dialog is closed, and the message,
 * input and file boxes take the active window as their parent. Text and path results go through
 * reference parameters that are written only on acceptance, with the bool return value telling the
 * caller which case occurred. The page dialog instead answers through the shared variable
 * Modales::SeitenNummer.
 */
#include "ui/core/QtDialoge.h"

#include "ui/core/PasswortAbfrage.h"

#include "core/Dateifilter.h"
#include "core/Modales.h"
#include "ui/core/FormularSeiteDialog.h"
#include "ui/core/WarnDialogmitListe.h"
#include "ui/core/WarnDialogmitZusatz.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace
{
// Hinweis leaves the switch and shares the final return, so a value that matches no case also gets
// the information icon.
QMessageBox::Icon QtSymbol(DialogSymbol symbol)
{
    switch (symbol) {
    case DialogSymbol::Warnung: return QMessageBox::Warning;
    case DialogSymbol::Stopp: return QMessageBox::Critical;
    case DialogSymbol::Frage: return QMessageBox::Question;
    case DialogSymbol::Hinweis: break;
    }
    return QMessageBox::Information;
}

// The button Escape presses: the safe choice of the question. That is
// "Abbrechen" wherever the question offers it (whichever place it has), else
// "Nein", else the cancel button; a message with one button closes with it.
// A question that names its Escape button gets that one.
QPushButton* SichereWahl(const DialogAnfrage& anfrage, QPushButton* standard, QPushButton* alternativ,
                         QPushButton* abbrechen)
{
    if (anfrage.EscapeKnopf) {
        switch (*anfrage.EscapeKnopf) {
        case DialogKnopf::Standard: return standard;
        // A request may name a button that it does not offer. The pointer is then null, and the
        // choice falls through to the search by caption below.
        case DialogKnopf::Alternativ:
            if (alternativ != nullptr)
                return alternativ;
            break;
        case DialogKnopf::Abbrechen:
            if (abbrechen != nullptr)
                return abbrechen;
            break;
        }
    }
    // The pairs refer to the captions inside the request instead of copying them, so the table
    // must not outlive it.
    const std::pair<const QString&, QPushButton*> knoepfe[] = {
        {anfrage.StandardKnopf, standard}, {anfrage.AlternativKnopf, alternativ}, {anfrage.AbbrechenKnopf, abbrechen}};
    // The wanted caption is the outer loop, so "Abbrechen" on any button beats "Nein" on an
    // earlier one. With "Ja", "Nein" and "Abbrechen", Escape presses "Abbrechen"; with only "Ja"
    // and "Nein" it presses "Nein". The captions must match exactly.
    for (const QString& sicher : {QStringLiteral("Abbrechen"), QStringLiteral("Nein")})
        for (const auto& [text, knopf] : knoepfe)
            if (knopf != nullptr && text == sicher)
                return knopf;
    if (abbrechen != nullptr)
        return abbrechen;
    // With two buttons and no recognised caption neither choice counts as safe, so no Escape
    // button is named.
    return alternativ == nullptr ? standard : nullptr;
}

// The file box's title: the request's own, the program name where it has none.
QString DateiTitel(const DateiAnfrage& anfrage)
{
    return anfrage.Titel.isEmpty() ? QStringLiteral("KUVRA") : anfrage.Titel;
}

// Runs the prepared file box with the request's button captions; the chosen
// path where the user accepted one.
bool DateiWaehlen(QFileDialog& dialog, const DateiAnfrage& anfrage, QString& pfad)
{
    dialog.setLabelText(QFileDialog::Accept, anfrage.OeffnenKnopf);
    dialog.setLabelText(QFileDialog::Reject, anfrage.AbbrechenKnopf);
    // On cancel, or when nothing is selected, pfad keeps the value the caller gave it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    pfad = dialog.selectedFiles().first();
    return true;
}
} // namespace

// Builds the box with one to three buttons and maps the clicked one back to its DialogKnopf. An
// empty caption for the alternative or cancel button means that the button is not created and its
// pointer stays null.
DialogKnopf QtDialoge::Zeige(const DialogAnfrage& anfrage)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(anfrage.Titel.isEmpty() ? QStringLiteral("KUVRA") : anfrage.Titel);
    box.setIcon(QtSymbol(anfrage.Symbol));
    box.setText(anfrage.Nachricht);
    box.setInformativeText(anfrage.Erklaerung);
    QPushButton* standard = box.addButton(anfrage.StandardKnopf, QMessageBox::AcceptRole);
    QPushButton* alternativ = nullptr;
    QPushButton* abbrechen = nullptr;
    if (!anfrage.AlternativKnopf.isEmpty())
        alternativ = box.addButton(anfrage.AlternativKnopf, QMessageBox::DestructiveRole);
    if (!anfrage.AbbrechenKnopf.isEmpty())
        abbrechen = box.addButton(anfrage.AbbrechenKnopf, QMessageBox::RejectRole);
    box.setDefaultButton(standard);
    // This has to follow the creation of the buttons, because only a button already in the box can
    // become its Escape button.
    box.setEscapeButton(SichereWahl(anfrage, standard, alternativ, abbrechen));
    box.exec();
    // The null checks keep a button that was never created from matching when clickedButton() is
    // itself null.
    if (box.clickedButton() == alternativ && alternativ != nullptr)
        return DialogKnopf::Alternativ;
    if (box.clickedButton() == abbrechen && abbrechen != nullptr)
        return DialogKnopf::Abbrechen;
    return DialogKnopf::Standard;
}

void QtDialoge::Meldung(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QStringLiteral("KUVRA"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

// Hidden input goes through PasswortAbfrage, which can also show the error text of a repeated
// prompt; other input uses Qt's standard box with the request's preset value. On cancel, text is
// left unchanged.
bool QtDialoge::TextEingeben(const TextAnfrage& anfrage, QString& text)
{
    if (anfrage.Verdeckt) {
        PasswortAbfrage abfrage(anfrage.Titel, anfrage.Nachricht, anfrage.Fehler, QApplication::activeWindow());
        if (abfrage.exec() != QDialog::Accepted)
            return false;
        text = abfrage.Passwort();
        return true;
    }
    bool ok = false;
    const QString eingabe = QInputDialog::getText(
        QApplication::activeWindow(), anfrage.Titel.isEmpty() ? QStringLiteral("KUVRA") : anfrage.Titel,
        anfrage.Nachricht, anfrage.Verdeckt ? QLineEdit::Password : QLineEdit::Normal, anfrage.Vorgabe, &ok);
    // getText() returns an empty string on cancel, so ok alone distinguishes that from an accepted
    // empty entry.
    if (ok)
        text = eingabe;
    return ok;
}

void QtDialoge::WarnungMitZusatz(const QString& warnung, const QString& zusatz)
{
    WarnDialogmitZusatz::Instanz()->Zeigen(warnung, zusatz);
}

void QtDialoge::WarnungMitListe(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen)
{
    // The instance is fetched anew for each warning and not kept, since the window is deleted once
    // "OK" has closed it.
    WarnDialogmitListe::Instanz()->Zeigen(warnung, ueberschriften, zeilen);
}

// Proposes the page after the last one: with seitenZahl 4 the field starts with "5". The result is
// -1 unless the dialog run sets another number.
qint64 QtDialoge::NeueSeite(qint64 seitenZahl)
{
    FormularSeiteDialog* dialog = FormularSeiteDialog::Instanz();
    dialog->SeitenZahl = seitenZahl;
    dialog->EditSeite->setText(QString::number(seitenZahl + 1));
    // Whatever ends the dialog other than its two buttons counts as cancelled.
    Modales::SeitenNummer = -1;
    dialog->exec();
    return Modales::SeitenNummer;
}

bool QtDialoge::DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad)
{
    QFileDialog dialog(QApplication::activeWindow(), DateiTitel(anfrage), anfrage.Verzeichnis, anfrage.Filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The request's message has no place of its own in a file box, so it becomes the label beside
    // the directory field.
    dialog.setLabelText(QFileDialog::LookIn, anfrage.Nachricht);
    return DateiWaehlen(dialog, anfrage, pfad);
}

bool QtDialoge::DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad)
{
    QFileDialog dialog(QApplication::activeWindow(), DateiTitel(anfrage), anfrage.Verzeichnis, anfrage.Filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog itself appends the type's extension, so it asks before
    // replacing the file of that full name.
    dialog.setDefaultSuffix(Dateifilter::Endung(anfrage.Filter));
    // The name is preselected only when there is one; otherwise the name field is left as the
    // dialog opens it.
    if (!anfrage.VorgeschlagenerName.isEmpty())
        dialog.selectFile(anfrage.VorgeschlagenerName);
    return DateiWaehlen(dialog, anfrage, pfad);
}

void QtDialoge::Signalton()
{
    QApplication::beep();
}
