#pragma once

#include "document/Datei.h"
#include "document/Schuelerliste.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNoten.h"

#include <QString>

#include <memory>

// Another document file, read beside the open document for the import from
// it: the same open dialog, version limit and password prompt as opening,
// then the sections up to and including the students, each into a field of
// this object. The blockings, overall-list settings, teachers and exam plans
// behind the students are never read, and nothing is ever written.
//
// The open document keeps its records, rule file, rule-file numbers and
// password; the one thing that reaches it is the change mark of clearing the
// check results of the students read. A file that cannot be read completely
// leaves this object closed with the fields as the constructor made them.
class Dateiextern : public Datei
{
public:
    Dateiextern();

    void OeffneDatei(const QString& pfad) override;
    // The base's writers would put the open document's data into this file:
    // here they write nothing, and saving answers false.
    bool Speichern() override { return false; }
    void SpeichernUnter(bool) override { }
    void Neu() override { }

    // Filled once the file was read completely; the three collections exist
    // from the start, the others are none until then.
    TextdatenPtr meineBasistexte;
    SchuelerlistePtr meineSchueler;
    TextdatenPtr meineGlobalTexte;
    TransfertabellenPtr meinKonverterImport;
    TransfertabellenPtr meinKonverterExport;
    WennDannDatenPtr meineWDBausteine;
    ZusatzNotenPtr meineBasisZusatzNoten;

protected:
    // Refuses a format version this program does not know, above as below,
    // and converts nothing: older files are read as they are, silently.
    bool DateiVersionOK() override;

private:
    void Laden(Datenstrom& strom);
    // The fields as the constructor made them.
    void FelderLeeren();

    void EinstellungenLaden(Datenstrom& strom);
    void FaecherLaden(Datenstrom& strom);
    void HalbjahreLaden(Datenstrom& strom);
    void DarstellungenLaden(Datenstrom& strom);
    void TexteLaden(Datenstrom& strom);
    void FilterLaden(Datenstrom& strom);
    void WennDannLaden(Datenstrom& strom);
    void ZusatzdatenLaden(Datenstrom& strom, qint64 version);

    // The last index of the half-years of the file, for the student records
    // that store one entry per half-year; -1 while not known.
    qint64 zHalbjahrMax = -1;
};

using DateiexternPtr = std::shared_ptr<Dateiextern>;
