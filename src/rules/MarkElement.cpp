#include "rules/MarkElement.h"

#include "core/Datenstrom.h"
#include "rules/APOFehler.h"
#include "rules/Pruefungen.h"
#include "rules/Regeltext.h"

#include <stdexcept>

namespace
{
// Entries of the check language's keyword table used by goal texts.
constexpr qsizetype SymbolWenn = 1;
constexpr qsizetype SymbolDann = 8;

const QString& Symbol(qsizetype index)
{
    // The program builds the table at start-up; a tool or test that did not
    // gets it built here, so the index is always valid.
    if (Pruefungen::symbol.size() <= SymbolDann)
        Pruefungen::Init();
    return Pruefungen::symbol.at(index);
}
} // namespace

MarkElement::MarkElement(const APOGost* version, qint64 nummer, const QString& beschreibung)
    : zAPO(version)
    , zNummer(nummer)
    , zBeschreibung(beschreibung)
{
    Decodiere(zBeschreibung);
    zErledigt = false;
}

MarkElement::MarkElement(const APOGost* version, qint64 nummer, Datenstrom& strom)
    : zAPO(version)
    , zNummer(nummer)
{
    zBeschreibung = strom.LeseText16();
    if (strom.Fehler())
        return;
    try {
        Decodiere(zBeschreibung);
    } catch (const APOFehler& fehler) {
        // The reader reports through its stream; the goal keeps no grids.
        Bedingung.clear();
        zMarkRaster.clear();
        strom.SetzeFehler(fehler.Meldung());
    }
    zErledigt = false;
}

std::shared_ptr<MarkElement> MarkElement::Clone() const
{
    return std::make_shared<MarkElement>(zAPO, zNummer, zBeschreibung);
}

bool MarkElement::Speichern(Datenstrom& strom) const
{
    strom.SchreibeText16(zBeschreibung);
    return strom.Ok();
}

void MarkElement::Decodiere(const QString& beschreibung)
{
    QString text = beschreibung;
    const QString& wenn = Symbol(SymbolWenn);
    if (text.startsWith(wenn, Qt::CaseInsensitive)) {
        text.remove(0, wenn.size());
        Regeltext::PruefeGruppe(text, QStringLiteral("der Bedingung eines Markierungsziels"));
        Pruefungen::Eingeklammert(text, Bedingung);
        // "dann" is skipped by its length, not compared.
        text.remove(0, Symbol(SymbolDann).size());
    }
    while (!text.isEmpty()) {
        auto raster = std::make_shared<MarkRaster>(zAPO, zNummer);
        const qsizetype vorher = text.size();
        raster->Decodiere(text);
        // Every term read shortens the text; a reader that did not is damaged data.
        if (text.size() >= vorher)
            throw APOFehler(Regeltext::Beschaedigt(
                QStringLiteral("Ein Markierungsziel lässt sich nicht lesen: »%1«.").arg(beschreibung.left(60))));
        zMarkRaster.push_back(raster);
    }
}

MarkRasterPtr MarkElement::ZeigeRaster(qint64 i) const
{
    if (i < 0 || i >= static_cast<qint64>(zMarkRaster.size()))
        throw std::out_of_range("MarkElement::ZeigeRaster");
    return zMarkRaster.at(static_cast<size_t>(i));
}

void MarkElement::Zuruecksetzen()
{
    zErledigt = false;
    for (const auto& raster : zMarkRaster)
        raster->Markierbar = true;
}
