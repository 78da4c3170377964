#include "rules/MarkListe.h"

#include "core/Datenstrom.h"
#include "rules/APOGost.h"
#include "rules/APOListen.h"

#include <stdexcept>

namespace
{
bool MitZiel(const APOGost* version)
{
    return !version || version->Dateiformat >= MarkListe::FormatMitZiel;
}

void Bereich(qint64 i, size_t anzahl)
{
    if (i < 0 || static_cast<size_t>(i) >= anzahl)
        throw std::out_of_range("MarkListe: Position außerhalb der Liste");
}
} // namespace

MarkListe::MarkListe(const APOGost* version, qint64 nummer, qint64 markierung, const QString& name)
    : ID(nummer)
    , mark(markierung)
    , Bezeichnung(name)
    , zAPO(version)
{
}

MarkListe::MarkListe(const APOGost* version, Datenstrom& strom)
    : zAPO(version)
{
    ID = strom.LeseInt16();
    mark = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    if (MitZiel(zAPO))
        Ziel = strom.LeseText16();
    // A goal takes at least its text length.
    APOListen::Lesen(
        strom, 2, [this](Datenstrom& s) { return std::make_shared<MarkElement>(zAPO, mark, s); },
        [this](const MarkElementPtr& element) { MarkElementEinfuegen(element); });
}

void MarkListe::MarkElementEinfuegen(const MarkElementPtr& element)
{
    zMarkElement.push_back(element);
}

MarkElementPtr MarkListe::MarkElementZeigen(qint64 i) const
{
    Bereich(i, zMarkElement.size());
    return zMarkElement.at(static_cast<size_t>(i));
}

std::shared_ptr<MarkListe> MarkListe::Clone() const
{
    auto kopie = std::make_shared<MarkListe>(zAPO, ID, mark, Bezeichnung);
    kopie->Ziel = Ziel;
    for (const auto& element : zMarkElement)
        kopie->zMarkElement.push_back(element->Clone());
    return kopie;
}

void MarkListe::MarkElementVerschieben(qint64 von, qint64 nach)
{
    Bereich(von, zMarkElement.size());
    // "nach" counts after the removal, so the end of the shortened list is allowed.
    Bereich(nach, zMarkElement.size());
    const MarkElementPtr element = zMarkElement.at(static_cast<size_t>(von));
    zMarkElement.erase(zMarkElement.begin() + von);
    zMarkElement.insert(zMarkElement.begin() + nach, element);
}

void MarkListe::MarkElementLoeschen(qint64 i)
{
    Bereich(i, zMarkElement.size());
    zMarkElement.erase(zMarkElement.begin() + i);
}

bool MarkListe::Speichern(Datenstrom& strom) const
{
    return Schreiben(strom, MitZiel(zAPO));
}

bool MarkListe::SpeichernLite(Datenstrom& strom) const
{
    return Schreiben(strom, false);
}

bool MarkListe::Schreiben(Datenstrom& strom, bool mitZiel) const
{
    strom.SchreibeInt16(ID);
    strom.SchreibeInt16(mark);
    strom.SchreibePString(Bezeichnung);
    if (mitZiel)
        strom.SchreibeText16(Ziel);
    strom.SchreibeLetzterIndex(static_cast<qint64>(zMarkElement.size()));
    for (const auto& element : zMarkElement) {
        if (!element->Speichern(strom))
            break;
    }
    return strom.Ok();
}
