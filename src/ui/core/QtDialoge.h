/*
 * Declares the Qt implementation of DialogSchnittstelle, so callers can ask questions, collect
 * text or choose files without touching Qt dialogs themselves. The class has no data members;
 * everything a call needs arrives in its arguments.
 */
#pragma once

#include "core/Dialoge.h"

// The dialog seam as the program shows it: Qt message boxes and input dialogs.
class QtDialoge : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override;
    void Meldung(const QString& text) override;
    bool TextEingeben(const TextAnfrage& anfrage, QString& text) override;
    void WarnungMitZusatz(const QString& warnung, const QString& zusatz) override;
    void WarnungMitListe(const QString& warnung, const QString& ueberschriften,
                         const QList<QStringList>& zeilen) override;
    qint64 NeueSeite(qint64 seitenZahl) override;
    bool DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad) override;
    bool DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad) override;
    void Signalton() override;
};
