#pragma once

#include <QString>

#include <exception>
#include <string>

// A drawing, measuring or page operation of the page printer that has no print
// surface to work on: before a print dialog was confirmed, or after the job was
// ended with Drucken. It reaches the caller like a missing object would; the
// application's top-level handler reports it.
class DruckFehler : public std::exception
{
public:
    explicit DruckFehler(const QString& meldung);

    QString Meldung() const { return zMeldung; }
    const char* what() const noexcept override { return zUtf8.c_str(); }

private:
    QString zMeldung;
    std::string zUtf8;
};
