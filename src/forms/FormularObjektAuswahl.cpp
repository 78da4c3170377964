/*
 * Owns sets of form objects and makes deep copies whose connections lead only to other copies.
 * Kopie does the work; Clone feeds it the set's own objects, and the clipboard clones its content
 * for each Anzeigen, so one set can be pasted repeatedly.
 */
#include "forms/FormularObjektAuswahl.h"

#include "forms/Rechteck.h"

#include <algorithm>
#include <unordered_map>

void FormularObjektAuswahl::Einfuegen(std::unique_ptr<Rechteck> objekt)
{
    // An empty pointer is dropped here because the loops below dereference every entry unchecked.
    if (objekt)
        zSpeicher.push_back(std::move(objekt));
}

Rechteck* FormularObjektAuswahl::Zeige(qint64 position) const
{
    return position >= 1 && position <= Anzahl() ? zSpeicher[static_cast<size_t>(position - 1)].get() : nullptr;
}

std::unique_ptr<FormularObjektAuswahl> FormularObjektAuswahl::Kopie(const std::vector<Rechteck*>& objekte)
{
    auto ergebnis = std::make_unique<FormularObjektAuswahl>();
    // The first copy of each number stands for it.
    std::unordered_map<qint64, Rechteck*> nachNummer;
    for (const Rechteck* o : objekte) {
        std::unique_ptr<Rechteck> kopie = o->Clone();
        nachNummer.emplace(kopie->ObjektNummer, kopie.get());
        ergebnis->zSpeicher.push_back(std::move(kopie));
    }
    // Each entry is looked up by the number of the object it points to, so that object must still
    // be alive. If 3 and 4 are copied and 3 is connected to 4 and 9, the entry for 4 is redirected
    // to its copy and the one for 9 is erased. Running backwards keeps the indexes still to visit
    // valid after an erase.
    const auto umbiegen = [&nachNummer](std::vector<Rechteck*>& liste) {
        for (auto i = liste.size(); i-- > 0;) {
            const auto gefunden = nachNummer.find(liste[i]->ObjektNummer);
            if (gefunden == nachNummer.end())
                liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(i));
            else
                liste[i] = gefunden->second;
        }
    };
    // Needs a second pass: a connection may lead to an object further back in the list, whose copy
    // does not exist until the first loop has ended.
    for (const auto& kopie : ergebnis->zSpeicher) {
        umbiegen(kopie->VerbVorgaenger);
        umbiegen(kopie->VerbNachfolger);
    }
    return ergebnis;
}

std::unique_ptr<FormularObjektAuswahl> FormularObjektAuswahl::Clone() const
{
    std::vector<Rechteck*> objekte;
    for (const auto& o : zSpeicher)
        objekte.push_back(o.get());
    return Kopie(objekte);
}

void FormularObjektAuswahl::LoescheFenster()
{
    for (const auto& o : zSpeicher)
        o->LoescheFenster();
}

void FormularObjektAuswahl::Aktivieren()
{
    for (const auto& o : zSpeicher)
        o->Aktiv = true;
}

void FormularObjektAuswahl::NeuesFenster(FormularLeinwand* fenster)
{
    for (const auto& o : zSpeicher)
        o->NeuesFenster(fenster);
}

void FormularObjektAuswahl::BewegeUm(qint64 dx, qint64 dy)
{
    for (const auto& o : zSpeicher)
        o->BewegeUm(dx, dy);
}

std::vector<std::unique_ptr<Rechteck>> FormularObjektAuswahl::Herausnehmen()
{
    // Ownership passes to the caller and the set is empty afterwards.
    return std::move(zSpeicher);
}

Formularablage& Formularablage::Zwischenablage()
{
    // Created on the first call and shared by all later ones.
    static Formularablage ablage;
    return ablage;
}

void Formularablage::Einfuegen(std::unique_ptr<FormularObjektAuswahl> auswahl)
{
    // Passing nullptr empties the clipboard. Otherwise the objects are cut off from their canvas,
    // since the set can be kept longer than the window it came from.
    zInhalt = std::move(auswahl);
    if (zInhalt)
        zInhalt->LoescheFenster();
}

std::unique_ptr<FormularObjektAuswahl> Formularablage::Anzeigen() const
{
    return zInhalt ? zInhalt->Clone() : std::make_unique<FormularObjektAuswahl>();
}
