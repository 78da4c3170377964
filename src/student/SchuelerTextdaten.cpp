/*
 * Keeps a student's text blocks in a list parallel to the document's text modules. A new record
 * and a copy take their identifiers from the open document's modules, a loaded one from the stored
 * positions, so the modules must be in place before a record is made or read. Lookups hand out the
 * shared blocks themselves, so an edit through a returned pointer changes the record.
 */
#include "student/SchuelerTextdaten.h"

#include "core/Datenstrom.h"
#include "settings/Textdaten.h"
#include "student/Dokumentzugang.h"

#include <stdexcept>

namespace
{
void PruefePosition(qint64 i, qsizetype anzahl)
{
    if (i < 0 || i >= anzahl)
        throw std::out_of_range("SchuelerTextdaten: Position ausserhalb der Textbausteine");
}
} // namespace

SchuelerTextdaten::SchuelerTextdaten()
{
    const TextdatenPtr module = Dokumentzugang::Dokument().Basistexte();
    if (!module)
        return;
    for (qint64 i = 0; i <= module->MaxBausteine(); ++i)
        zBausteine.append(std::make_shared<SchuelerTextBaustein>(module->ZeigeBaustein(i)->ID, false, QString()));
}

SchuelerTextdaten::SchuelerTextdaten(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // Zero or less leaves the record empty; a positive count must first pass the stream's check
    // against the version's smallest block size.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, SchuelerTextBaustein::MindestBytes(version)))
        return;
    const TextdatenPtr module = Dokumentzugang::Dokument().Basistexte();
    for (qint64 i = 1; i <= anzahl && strom.Ok(); ++i) {
        // The document's modules got their stored positions from 1 as
        // identifiers, and both lists are stored in the same order; a module
        // dropped on reading takes the student's text at its position along.
        auto baustein = std::make_shared<SchuelerTextBaustein>(i, strom, version);
        // With modules 1 and 3 left of three, stored blocks 1 and 3 end up at positions 0 and 1.
        if (strom.Ok() && module && module->ZeigeBausteinZurID(i))
            zBausteine.append(baustein);
    }
}

void SchuelerTextdaten::Anfuegen(const SchuelerTextBausteinPtr& baustein)
{
    zBausteine.append(baustein);
}

void SchuelerTextdaten::Loeschen(qint64 i)
{
    PruefePosition(i, zBausteine.size());
    zBausteine.removeAt(i);
}

SchuelerTextBausteinPtr SchuelerTextdaten::ZeigeBaustein(qint64 i) const
{
    return i >= 0 && i < zBausteine.size() ? zBausteine.at(i) : nullptr;
}

void SchuelerTextdaten::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(zBausteine.size());
    for (const SchuelerTextBausteinPtr& baustein : zBausteine)
        baustein->Speichern(strom);
}

std::shared_ptr<SchuelerTextdaten> SchuelerTextdaten::Clone() const
{
    // The new record already holds one clear block per current module, so modules beyond this
    // record's blocks stay clear and empty.
    auto kopie = std::make_shared<SchuelerTextdaten>();
    for (qsizetype i = 0; i < zBausteine.size(); ++i) {
        const SchuelerTextBaustein& quelle = *zBausteine.at(i);
        if (i < kopie->zBausteine.size()) {
            SchuelerTextBaustein& ziel = *kopie->zBausteine.at(i);
            ziel.Vorhanden = quelle.Vorhanden;
            ziel.derText = quelle.derText;
        } else {
            // More blocks than the document has modules: the copy keeps them
            // as they are rather than lose the student's texts.
            kopie->zBausteine.append(quelle.Clone());
        }
    }
    return kopie;
}

void SchuelerTextdaten::Verschieben(qint64 von, qint64 nach)
{
    PruefePosition(von, zBausteine.size());
    PruefePosition(nach, zBausteine.size());
    // Both positions are checked before the removal, so a bad one leaves the list unchanged.
    // Moving 0 to 2 in A, B, C gives B, C, A.
    const SchuelerTextBausteinPtr baustein = zBausteine.takeAt(von);
    zBausteine.insert(nach, baustein);
}

SchuelerTextBausteinPtr SchuelerTextdaten::ZeigeBausteinZurID(qint64 id) const
{
    for (const SchuelerTextBausteinPtr& baustein : zBausteine) {
        if (baustein->ID == id)
            return baustein;
    }
    return nullptr;
}
