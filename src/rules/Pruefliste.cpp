/*
 * Keeps the entries of one check list and flattens lists that call each other. A derived list is
 * built by Aufrufen, which frames a list with a call and an end entry, and Erweitern, which walks
 * the stored list and calls itself for each call found; both add through Anhaengen, which enforces
 * the size limit. AufrufUeberspringen relies on the pairs of call and end that this leaves. The
 * list numbers under expansion travel along in offen, so that a cycle is noticed.
 */
#include "rules/Pruefliste.h"

#include "core/Datenstrom.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOListen.h"
#include "rules/Kursraster.h"
#include "rules/Pruefungen.h"
#include "rules/Regeltext.h"

#include <stdexcept>

namespace
{
// Codes of the check language's command recogniser.
constexpr qint64 CodeEnde = 31;
constexpr qint64 CodeAufruf = 32;
constexpr qint64 CodeAufrufAusfuehrlich = 33;

// Entry 11 ("PRUEFE?") and 15 ("ende") of the check language's keyword table.
constexpr qsizetype SymbolAufruf = 11;
constexpr qsizetype SymbolEnde = 15;

// The size test uses SymbolEnde because it is the highest index asked for; a higher one would need
// the test raised with it.
QString Symbol(qsizetype index)
{
    // The program builds the table at start-up; a tool or test that did not
    // gets it built here, so the index is always valid.
    if (Pruefungen::symbol.size() <= SymbolEnde)
        Pruefungen::Init();
    return Pruefungen::symbol.at(index);
}

PruefungPtr Endeintrag()
{
    auto ende = std::make_shared<Pruefung>(0);
    ende->Pruefbedingung = Symbol(SymbolEnde);
    return ende;
}

// List 12 gives the number 1200 and the condition "PRUEFE?(12)", built from the keyword table so
// that the command recogniser reads it like a stored call.
PruefungPtr Aufrufeintrag(qint64 nummer)
{
    auto aufruf = std::make_shared<Pruefung>(nummer * 100);
    aufruf->Pruefbedingung = Symbol(SymbolAufruf) + QLatin1Char('(') + QString::number(nummer) + QLatin1Char(')');
    return aufruf;
}

void Bereich(qint64 i, qsizetype anzahl)
{
    if (i < 0 || i >= anzahl)
        throw std::out_of_range("Pruefliste: Position außerhalb der Liste");
}
} // namespace

Pruefliste::Pruefliste(const QString& name, qint64 nummer)
    : Bezeichnung(name)
    , Id(nummer)
{
}

Pruefliste::Pruefliste(Datenstrom& strom)
{
    Id = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    Anzeigen = strom.LeseBool();
    // An entry takes at least its number and two text lengths.
    APOListen::Lesen(
        strom, 6, [](Datenstrom& s) { return std::make_shared<Pruefung>(s); },
        [this](const PruefungPtr& pruefung) { PruefungEintragen(pruefung); });
}

Pruefliste::Pruefliste(const QString& name, qint64 nummer, const Menge& listen, const APOGost& version)
    : Bezeichnung(name)
    , Id(nummer)
{
    // Shared by all lists of the set, yet empty again after each one, because Erweitern takes its
    // number off when it is done. A list may therefore appear under several others.
    QList<qint64> offen;
    for (qint64 i = 1; i <= listen.Anzahl(); ++i)
        Aufrufen(Kursraster::TextZuZahl(listen.Element(i)), version, offen);
}

Pruefliste::Pruefliste(const QString& name, qint64 nummer, qint64 liste, const APOGost& version)
    : Bezeichnung(name)
    , Id(nummer)
{
    QList<qint64> offen;
    Aufrufen(liste, version, offen);
}

// Stores the pointer itself and applies no size limit; MaxEintraege holds only for entries added
// through Anhaengen.
void Pruefliste::PruefungEintragen(const PruefungPtr& pruefung)
{
    zPruefung.append(pruefung);
}

PruefungPtr Pruefliste::PruefungZeigen(qint64 i) const
{
    if (i < 0 || i >= zPruefung.size())
        return nullptr;
    return zPruefung.at(i);
}

std::shared_ptr<Pruefliste> Pruefliste::Clone() const
{
    auto kopie = std::make_shared<Pruefliste>(Bezeichnung, Id);
    kopie->Anzeigen = Anzeigen;
    for (const auto& pruefung : zPruefung)
        kopie->zPruefung.append(pruefung->Clone());
    return kopie;
}

void Pruefliste::PruefungVerschieben(qint64 von, qint64 nach)
{
    Bereich(von, zPruefung.size());
    // The entry is taken out first, so nach counts in the shortened list: moving 0 to 2 in A B C D
    // gives B C A D. A target outside puts the entry back before throwing, which leaves the list
    // as it was.
    const PruefungPtr pruefung = zPruefung.takeAt(von);
    if (nach < 0 || nach > zPruefung.size()) {
        zPruefung.insert(von, pruefung);
        throw std::out_of_range("Pruefliste: Position außerhalb der Liste");
    }
    zPruefung.insert(nach, pruefung);
}

void Pruefliste::PruefungLoeschen(qint64 i)
{
    Bereich(i, zPruefung.size());
    zPruefung.removeAt(i);
}

bool Pruefliste::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(Id);
    strom.SchreibePString(Bezeichnung);
    strom.SchreibeBool(Anzeigen);
    strom.SchreibeLetzterIndex(zPruefung.size());
    for (const auto& pruefung : zPruefung) {
        if (!pruefung->Speichern(strom))
            break;
    }
    return strom.Ok();
}

void Pruefliste::AufrufUeberspringen(qint64& position) const
{
    // Depth 1 is the call at position itself. With call, call, end, check, end and position 0, the
    // depth goes 2, 1, 1, 0, and position becomes 3, the check before the outer end.
    qint64 tiefe = 1;
    qint64 i = position;
    while (tiefe > 0) {
        ++i;
        // A call without its end would run off the list; the list is damaged.
        if (i < 0 || i >= zPruefung.size())
            throw APOFehler(Regeltext::Beschaedigt(
                QStringLiteral("In der Prüfliste %1 ist ein Aufruf ab Eintrag %2 nicht mit »ende« abgeschlossen.")
                    .arg(Id)
                    .arg(position + 1)));
        // A copy, because WelcherBefehl may change the text it is given and the stored condition
        // must stay whole.
        QString text = zPruefung.at(i)->Pruefbedingung;
        const qint64 code = Pruefungen::WelcherBefehl(text);
        if (code == CodeAufruf || code == CodeAufrufAusfuehrlich)
            ++tiefe;
        else if (code == CodeEnde)
            --tiefe;
    }
    // Written only on success, so a thrown error leaves the caller's position unchanged.
    position = i - 1;
}

// Adds the entries without a call and end entry around them, unlike the constructors. If it
// throws, entries added before the error stay in this list.
void Pruefliste::PruefungAuswerten(qint64 nummer, const APOGost& version)
{
    QList<qint64> offen;
    Erweitern(nummer, version, offen);
}

MengePtr Pruefliste::Fehlermenge() const
{
    auto menge = std::make_shared<Menge>();
    for (const auto& pruefung : zPruefung)
        menge->Einfuegen(pruefung->ID);
    return menge;
}

void Pruefliste::Anhaengen(const PruefungPtr& pruefung)
{
    // Calls without a cycle can also explode: in a chain of twenty lists that each call the next
    // one twice, the last step alone makes 2^20 = 1048576 calls.
    if (zPruefung.size() >= MaxEintraege)
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die Aufrufe der Prüflisten ergeben mehr als %1 Einträge.").arg(MaxEintraege)));
    zPruefung.append(pruefung);
}

void Pruefliste::Aufrufen(qint64 nummer, const APOGost& version, QList<qint64>& offen)
{
    Anhaengen(Aufrufeintrag(nummer));
    Erweitern(nummer, version, offen);
    Anhaengen(Endeintrag());
}

void Pruefliste::Erweitern(qint64 nummer, const APOGost& version, QList<qint64>& offen)
{
    const PrueflistePtr liste = version.PrueflistenZeigenByID(nummer);
    if (!liste)
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die aufgerufene Prüfliste %1 gibt es in der APO-Version nicht.").arg(nummer)));
    // Lists that call each other would expand without end.
    if (offen.contains(nummer))
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die Prüfliste %1 ruft sich über andere Listen selbst auf.").arg(nummer)));
    // Holds only the path from the outermost list down to this one. If list 5 calls list 7 twice,
    // it reads 5 7, then 5, then 5 7 again, so repeated calls side by side are allowed and only a
    // call back into the path is refused.
    offen.append(nummer);
    for (qint64 i = 0; i <= liste->PruefungMax(); ++i) {
        const PruefungPtr pruefung = liste->PruefungZeigen(i);
        QString text = pruefung->Pruefbedingung;
        const qint64 code = Pruefungen::WelcherBefehl(text);
        if (code == CodeAufruf || code == CodeAufrufAusfuehrlich) {
            // WelcherBefehl has cut the command off the text by now: "PRUEFE?(12)" leaves "(12)",
            // the closing bracket is at 3, and mid(1, 2) gives "12".
            const qsizetype zu = text.indexOf(QLatin1Char(')'));
            if (!text.startsWith(QLatin1Char('(')) || zu < 0)
                throw APOFehler(Regeltext::Beschaedigt(
                    QStringLiteral("Der Aufruf »%1« in der Prüfliste %2 ist keine Listennummer in Klammern.")
                        .arg(pruefung->Pruefbedingung)
                        .arg(nummer)));
            const qint64 gerufen = Kursraster::TextZuZahl(text.mid(1, zu - 1));
            // The stored entry itself goes in, not a copy, so it keeps its own number and form of
            // call, and a change to it shows in both lists.
            Anhaengen(pruefung);
            Erweitern(gerufen, version, offen);
            Anhaengen(Endeintrag());
        } else {
            Anhaengen(pruefung);
        }
    }
    // Leaves offen as it was on entry. After a throw this is skipped, which does no harm, since
    // offen is local to the outermost call and ends with it.
    offen.removeLast();
}
