#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class ProgrammEinstellungen;
class Textdaten;
class WennDannDaten;
class ZusatzNoten;

// What the student records read of the open document: the current half-year,
// the number of half-years of a document being read, the text modules, the
// if-then modules, the kinds of additional grades, the program settings, the
// deficit test, new internal numbers, the notice that identifiers were made,
// and the scrambling of names. The records sit below
// the data module, which installs its implementation when it is initialised
// (KUVRADaten::Init), so the student layer needs no link to the document
// layer. These defaults answer as for no document: half-year 1, no count, no
// modules, kinds or settings, internal number 1, no stored students.
class Dokumentzugang
{
public:
    virtual ~Dokumentzugang() = default;

    // The installed implementation, or one that answers as for no document.
    static Dokumentzugang& Dokument();
    // Installs the implementation of the data module; nullptr restores the
    // defaults.
    static void Setzen(std::shared_ptr<Dokumentzugang> zugang);

    // The document's current half-year (1 without program settings).
    virtual qint64 AktuellesHalbjahr() const;
    // The number of half-years of the document being read; -1 while not known.
    virtual qint64 DokumentHalbjahrMax() const;
    // The document's individual text modules.
    virtual std::shared_ptr<Textdaten> Basistexte() const;
    // The document's if-then modules.
    virtual std::shared_ptr<WennDannDaten> WDBausteine() const;
    // The document's kinds of additional grades.
    virtual std::shared_ptr<ZusatzNoten> BasisZusatzNoten() const;
    // The document's program settings.
    virtual std::shared_ptr<ProgrammEinstellungen> EinstellungProgramm() const;
    // A new internal number of the student list.
    virtual qint64 NeueInterneID();
    // Identifiers were generated for students while reading.
    virtual void IDsGeaendert();
    // The scrambling of text fields in the exchange files (the data module's
    // password service); without a data module these throw std::logic_error,
    // since a text left plain would be written where a scrambled one belongs.
    virtual QString Chiffre(const QString& text) const;
    virtual QString DeChiffre(const QString& text) const;

    // The grade counts as a deficit in half-year h: its value in the
    // half-year's grade system of the loaded rule file lies from 0 to the
    // limit of the program settings (half-years 1 and 2, or the qualification
    // phase 3 to 7; 0 for any other half-year). The empty grade and a grade
    // the system does not know are no deficit.
    bool DefizitNote(const QString& note, qint64 h) const;
};
