#pragma once

#include <QtGlobal>

#include <memory>

class Security;

// The numbers of the rule file that the open document requires, the weekly
// exam limit and the document-password service. The document reader overwrites the rule-file numbers
// with those the document was saved with; installing another rule file
// overwrites identifier and release.
namespace BasisEinstellungen
{
// Identifier of the rule file the open document requires.
extern qint64 AktuelleAPOKennung;
// Release of the rule file the open document was saved with.
extern qint64 AktuelleAPODateiRelease;
// Format number of the rule file the open document was saved with.
extern qint64 AktuelleAPODateiVersion;
// The most exams one student may have in one calendar week.
extern qint64 maxKlausurenProWoche;
// The document-password service of the data module.
extern std::shared_ptr<Security> sicherheit;

// The start values before the first document: identifier 1, release 0,
// format number 2, at most 3 exams a week, a new password service.
void Init();
} // namespace BasisEinstellungen
