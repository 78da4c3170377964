#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>
#include <string>

// A fault of outside data that reaches a window as a German message with a
// number naming its kind; the kinds are the enums of the derived classes.
class NummerierterFehler : public std::exception
{
public:
    NummerierterFehler(qint64 nummer, const QString& meldung)
        : zNummer(nummer)
        , zMeldung(meldung)
        , zUtf8(meldung.toStdString())
    {
    }

    // The German message for the user.
    QString Meldung() const { return zMeldung; }
    qint64 Nummer() const { return zNummer; }
    const char* what() const noexcept override { return zUtf8.c_str(); }

private:
    qint64 zNummer;
    QString zMeldung;
    std::string zUtf8;
};
