#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Security;

// The numbers of the rule file that the open document requires, the weekly
// exam limit and the document-password service. The document reader overwrites the rule-file numbers
// with those the document was saved with; installing another rule file
// overwrites identifier and release.
namespace BasisEinstellungen
{
// The base settings, one field each.
struct Basiswerte
{
    // Identifier of the rule file the open document requires.
    qint64 AktuelleAPOKennung = 1;
    // Release of the rule file the open document was saved with.
    qint64 AktuelleAPODateiRelease = 0;
    // Format number of the rule file the open document was saved with.
    qint64 AktuelleAPODateiVersion = 2;
    // The most exams one student may have in one calendar week.
    qint64 maxKlausurenProWoche = 3;
    // The document-password service of the data module (none before Init).
    std::shared_ptr<Security> sicherheit;
};

extern Basiswerte Werte;

inline qint64& AktuelleAPOKennung = Werte.AktuelleAPOKennung;
inline qint64& AktuelleAPODateiRelease = Werte.AktuelleAPODateiRelease;
inline qint64& AktuelleAPODateiVersion = Werte.AktuelleAPODateiVersion;
inline qint64& maxKlausurenProWoche = Werte.maxKlausurenProWoche;
inline std::shared_ptr<Security>& sicherheit = Werte.sicherheit;

// The start values before the first document: identifier 1, release 0,
// format number 2, at most 3 exams a week, a new password service.
void Init();
// The name of the school the program is set up for: a setting of the program
// (the key "Schulname" of its settings), not of the document. The one reader
// of that key: the splash screen, the about window, "<Schule>" and the
// blocking print all show what it gives.
QString Schulname();
// Stores the name (the settings window's "Name der Schule"), surrounding
// blanks dropped; the next reading gives it.
void SetzeSchulname(const QString& name);
} // namespace BasisEinstellungen
