#pragma once

#include "core/Dialoge.h"

#include <QList>
#include <QString>

#include <deque>
#include <memory>

// A dialog seam for tests: answers from a queue (default button when the
// queue is empty) and records every request.
class DialogRecorder : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override;
    void Meldung(const QString& text) override;
    bool TextEingeben(const TextAnfrage& anfrage, QString& text) override;

    std::deque<DialogKnopf> Antworten;
    std::deque<QString> TextAntworten; // an empty deque means "cancelled"
    QList<DialogAnfrage> Anfragen;
    QList<TextAnfrage> TextAnfragen;
    QStringList Meldungen;

    // Installs a fresh recorder for the current test and removes it again.
    static std::shared_ptr<DialogRecorder> Installieren();
};

// Installs a recorder for the lifetime of the guard.
class DialogRecorderGuard
{
public:
    DialogRecorderGuard();
    ~DialogRecorderGuard();
    DialogRecorder& operator*() { return *zRecorder; }
    DialogRecorder* operator->() { return zRecorder.get(); }

private:
    std::shared_ptr<DialogRecorder> zRecorder;
};
