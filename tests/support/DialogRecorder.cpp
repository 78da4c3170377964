#include "support/DialogRecorder.h"

bool DialogRecorder::DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad)
{
    SpeicherAnfragen.append(anfrage);
    if (SpeicherAntworten.empty())
        return false;
    pfad = SpeicherAntworten.front();
    SpeicherAntworten.pop_front();
    return !pfad.isEmpty();
}

DialogKnopf DialogRecorder::Zeige(const DialogAnfrage& anfrage)
{
    Anfragen.append(anfrage);
    if (WaehrendDesDialogs)
        WaehrendDesDialogs();
    if (Antworten.empty())
        return DialogKnopf::Standard;
    const DialogKnopf knopf = Antworten.front();
    Antworten.pop_front();
    return knopf;
}

void DialogRecorder::Meldung(const QString& text)
{
    Meldungen.append(text);
    if (WaehrendDesDialogs)
        WaehrendDesDialogs();
}

bool DialogRecorder::TextEingeben(const TextAnfrage& anfrage, QString& text)
{
    TextAnfragen.append(anfrage);
    if (TextAntworten.empty())
        return false;
    text = TextAntworten.front();
    TextAntworten.pop_front();
    return true;
}

void DialogRecorder::WarnungMitZusatz(const QString& warnung, const QString& zusatz)
{
    ZusatzWarnungen.append(ZusatzWarnung {warnung, zusatz});
}

void DialogRecorder::WarnungMitListe(const QString& warnung, const QString& ueberschriften,
                                     const QList<QStringList>& zeilen)
{
    ListenWarnungen.append(ListenWarnung {warnung, ueberschriften, zeilen});
}

qint64 DialogRecorder::NeueSeite(qint64 seitenZahl)
{
    SeitenAnfragen.append(seitenZahl);
    if (SeitenAntworten.empty())
        return seitenZahl + 1;
    const qint64 antwort = SeitenAntworten.front();
    SeitenAntworten.pop_front();
    return antwort;
}

bool DialogRecorder::DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad)
{
    DateiAnfragen.append(anfrage);
    if (DateiAntworten.empty())
        return false;
    pfad = DateiAntworten.front();
    DateiAntworten.pop_front();
    return true;
}

std::shared_ptr<DialogRecorder> DialogRecorder::Installieren()
{
    auto recorder = std::make_shared<DialogRecorder>();
    Dialoge::Setzen(recorder);
    return recorder;
}

DialogRecorderGuard::DialogRecorderGuard()
    : zRecorder(std::make_shared<DialogRecorder>())
    , zVertretung(zRecorder)
{
}
