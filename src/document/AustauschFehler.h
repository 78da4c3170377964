#pragma once

#include <QString>

#include <exception>
#include <string>

// A reply of the school web platform that the student list cannot take over:
// a value of the wrong kind where an array or object is expected, a missing
// key, a date without its three parts, or a course identifier that names no
// course of the current blocking. It reaches the exchange window, which
// reports the German message with the number and requests nothing further.
class AustauschFehler : public std::exception
{
public:
    // What went wrong, so that a report can name the kind of fault.
    enum Art : qint64 {
        KeinArray = 1,
        KeinObjekt = 2,
        SchluesselFehlt = 3,
        KeinText = 4,
        UngueltigesDatum = 5,
        UnbekannterKurs = 6,
        KeineBlockung = 7,
    };

    AustauschFehler(Art art, const QString& meldung);

    // The German message for the user.
    QString Meldung() const { return zMeldung; }
    qint64 Nummer() const { return zArt; }
    const char* what() const noexcept override { return zUtf8.c_str(); }

private:
    Art zArt;
    QString zMeldung;
    std::string zUtf8;
};
