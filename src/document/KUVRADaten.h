#pragma once

#include "settings/ProgrammEinstellungen.h"
#include "settings/ZusatzNoten.h"

#include <QString>

#include <memory>

class APODatei;

// The open document as module-level state. The records of the model read the
// loaded rule file, the kinds of additional grades and the program settings
// from here; a document is read only after these are in place.
namespace KUVRADaten
{
// The loaded rule file; it survives a change of document.
extern std::shared_ptr<APODatei> APODaten;
// The document's kinds of additional grades.
extern ZusatzNotenPtr BasisZusatzNoten;
// The document's program settings.
extern ProgrammEinstellungenPtr EinstellungProgramm;
// The number of half-years of the document being read, from its half-years
// section; -1 while not known. Records that store one entry per half-year
// without a count of their own can only be read when it equals the rule
// file's number.
extern qint64 DokumentHalbjahrMax;

// Recreates the document's records empty (program settings at their
// defaults, no kinds of additional grades); the rule file stays.
void Init();
// Back to the state of a program start: no document records, no rule file.
void Zuruecksetzen();

// The document's current half-year (1 without program settings).
qint64 AktuellesHalbjahr();
// The grade counts as a deficit in half-year h: its value in the half-year's
// grade system lies from 0 to the limit of the program settings (half-years
// 1 and 2, or the qualification phase 3 to 7; 0 for any other half-year).
// The empty grade and a grade the system does not know are no deficit.
bool DefizitNote(const QString& note, qint64 h);
} // namespace KUVRADaten
