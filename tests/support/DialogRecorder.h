#pragma once

#include "core/DialogVertretung.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

// A dialog seam for tests: answers from a queue (default button when the
// queue is empty) and records every request.
class DialogRecorder : public DialogSchnittstelle
{
public:
    bool DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad) override;
    void Signalton() override { ++Signaltoene; }
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override;
    void Meldung(const QString& text) override;
    bool TextEingeben(const TextAnfrage& anfrage, QString& text) override;
    void WarnungMitZusatz(const QString& warnung, const QString& zusatz) override;
    void WarnungMitListe(const QString& warnung, const QString& ueberschriften,
                         const QList<QStringList>& zeilen) override;
    qint64 NeueSeite(qint64 seitenZahl) override;
    bool DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad) override;

    std::deque<DialogKnopf> Antworten;
    std::deque<QString> TextAntworten; // an empty deque means "cancelled"
    QList<DialogAnfrage> Anfragen;
    QList<TextAnfrage> TextAnfragen;
    std::deque<QString> DateiAntworten; // an empty deque means "nothing chosen"
    QList<DateiAnfrage> DateiAnfragen;
    QStringList Meldungen;
    // The save dialogs: the paths to answer with (an empty deque or an empty
    // path means "cancelled") and the dialogs shown.
    std::deque<QString> SpeicherAntworten;
    QList<DateiAnfrage> SpeicherAnfragen;
    // How often the system beep sounded.
    int Signaltoene = 0;
    // Runs while a question or a message is shown, before it is answered:
    // a test lets it do what a modal dialog's own event loop does
    // (Modalschleife.h).
    std::function<void()> WaehrendDesDialogs;

    struct ZusatzWarnung
    {
        QString Warnung;
        QString Zusatz;
    };
    struct ListenWarnung
    {
        QString Warnung;
        QString Ueberschriften;
        QList<QStringList> Zeilen;
    };
    QList<ZusatzWarnung> ZusatzWarnungen;
    QList<ListenWarnung> ListenWarnungen;
    // The new-page question: the page counts asked, and the answers to give
    // (an empty deque answers with the default button: after the last page).
    QList<qint64> SeitenAnfragen;
    std::deque<qint64> SeitenAntworten;

    // Installs a fresh recorder for the rest of the current test.
    static std::shared_ptr<DialogRecorder> Installieren();
};

// Installs a recorder for the lifetime of the guard and then puts back the
// dialogs it found: a guard inside a fixture's guard (or a sample school
// written in between) leaves the fixture's recorder recording.
class DialogRecorderGuard
{
public:
    DialogRecorderGuard();
    DialogRecorder& operator*() { return *zRecorder; }
    DialogRecorder* operator->() { return zRecorder.get(); }

private:
    std::shared_ptr<DialogRecorder> zRecorder;
    DialogVertretung zVertretung;
};
