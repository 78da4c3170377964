#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>
#include <string>

// A learning section of the school web platform's reply that cannot be taken
// over: not an object, a missing key, a value of the wrong kind or a date
// without its three parts. It reaches the exchange, which reports the German
// message with the number and does not confirm the synchronisation.
class LernabschnittFehler : public std::exception
{
public:
    enum Art : qint64 {
        KeinObjekt = 1,
        SchluesselFehlt = 2,
        KeineZahl = 3,
        KeinText = 4,
        UngueltigesDatum = 5,
    };

    LernabschnittFehler(Art art, const QString& meldung)
        : zArt(art)
        , zMeldung(meldung)
        , zUtf8(meldung.toStdString())
    {
    }

    // The German message for the user.
    QString Meldung() const { return zMeldung; }
    qint64 Nummer() const { return zArt; }
    const char* what() const noexcept override { return zUtf8.c_str(); }

private:
    Art zArt;
    QString zMeldung;
    std::string zUtf8;
};
