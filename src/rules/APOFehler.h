#pragma once

#include <QString>

#include <exception>
#include <string>

// A fault in the rule data that reaches the caller: a rule file that cannot be
// read, or rule data that a writer refuses. Readers of records set the failed
// state of their stream instead; the operations that load or write a whole
// rule file turn that state into this exception or a Boolean result.
class APOFehler : public std::exception
{
public:
    explicit APOFehler(const QString& meldung);

    // The German message for the user.
    QString Meldung() const { return zMeldung; }
    const char* what() const noexcept override { return zUtf8.c_str(); }

private:
    QString zMeldung;
    std::string zUtf8;
};
