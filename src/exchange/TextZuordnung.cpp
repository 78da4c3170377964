/*
 * Matches another document's text modules to the open document's and then carries the matching
 * out. Fuellen pairs them by name, Zuordnen, Zurueckziehen and AlleAlsNeu move modules between the
 * two lists of a Paar, and Anwenden renames, appends and deletes in the documents. The rows hold
 * positions in the other document's lists, so those lists must not change between Fuellen and
 * Anwenden. Neue stays sorted by these positions, which the deletions in Anwenden rely on.
 */
#include "exchange/TextZuordnung.h"

#include "core/Hilfsmittel.h"

#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"

void TextZuordnung::Fuellen(const Textdaten& eigeneBasis, const Textdaten& fremdeBasis, const Textdaten& eigeneGlobal,
                            const Textdaten& fremdeGlobal)
{
    Fuellen(Basis, eigeneBasis, fremdeBasis);
    Fuellen(Global, eigeneGlobal, fremdeGlobal);
}

void TextZuordnung::Fuellen(Paar& paar, const Textdaten& eigene, const Textdaten& fremde)
{
    paar = Paar();
    for (qint64 i = 0; i <= eigene.MaxBausteine(); ++i) {
        const QString name = eigene.ZeigeBaustein(i)->Bezeichnung;
        const qint64 k = fremde.ZeigeIndexZurBezeichnung(name);
        paar.Vorhandene.append({name, k, k >= 0 ? name : QString()});
    }
    for (qint64 j = 0; j <= fremde.MaxBausteine(); ++j) {
        const QString name = fremde.ZeigeBaustein(j)->Bezeichnung;
        if (eigene.ZeigeIndexZurBezeichnung(name) < 0)
            paar.Neue.append({name, j});
    }
}

void TextZuordnung::Zuordnen(Paar& paar, qint64 k, qint64 p, const QString& n)
{
    if (p >= 0 && p < paar.Vorhandene.size()) {
        Vorhanden& zeile = paar.Vorhandene[p];
        // The replaced module goes back first, as its index and name are overwritten right after.
        if (zeile.Index > -1)
            Zuruecklegen(paar, zeile.Index, zeile.Zugeordnet);
        zeile.Index = k;
        zeile.Zugeordnet = n;
    } else {
        paar.Vorhandene.append({QString(), k, n});
    }
    for (qsizetype i = 0; i < paar.Neue.size(); ++i)
        if (paar.Neue.at(i).Index == k) {
            paar.Neue.removeAt(i);
            break;
        }
}

void TextZuordnung::Zurueckziehen(Paar& paar, qint64 r)
{
    if (r < 0 || r >= paar.Vorhandene.size() || paar.Vorhandene.at(r).Zugeordnet.isEmpty())
        return;
    // A copy, because the row is cleared or removed before its index and name go back to the new
    // texts.
    const Vorhanden zeile = paar.Vorhandene.at(r);
    if (!zeile.Name.isEmpty()) {
        paar.Vorhandene[r].Index = -1;
        paar.Vorhandene[r].Zugeordnet.clear();
    } else {
        paar.Vorhandene.removeAt(r);
    }
    Zuruecklegen(paar, zeile.Index, zeile.Zugeordnet);
}

void TextZuordnung::Zuruecklegen(Paar& paar, qint64 k, const QString& n)
{
    // With indices 2 and 5 in the list, module 3 goes in before 5 and module 7 at the end.
    for (qsizetype i = 0; i < paar.Neue.size(); ++i)
        if (paar.Neue.at(i).Index > k) {
            paar.Neue.insert(i, {n, k});
            return;
        }
    paar.Neue.append({n, k});
}

void TextZuordnung::AlleAlsNeu(Paar& paar)
{
    // Backwards, so that a removal shifts no row still to come; new texts 1 and 4 are appended in
    // the order 4, 1.
    for (qsizetype n = paar.Neue.size() - 1; n >= 0; --n) {
        paar.Vorhandene.append({QString(), paar.Neue.at(n).Index, paar.Neue.at(n).Name});
        paar.Neue.removeAt(n);
    }
}

QString TextZuordnung::FreierName(const Textdaten& liste, const QString& basis)
{
    // The number takes its place inside the stored name, so that the
    // numbered name stays unique once it is saved and read again.
    QString name = basis;
    for (qint64 zaehler = 1; liste.ZeigeIndexZurBezeichnung(name) >= 0; ++zaehler)
        name = Hilfsmittel::MitZusatz(basis, QString::number(zaehler), TextBaustein::MaxBytesBezeichnung());
    return name;
}

TextZuordnung::Ergebnis TextZuordnung::Anwenden(Textdaten& eigeneBasis, Textdaten& fremdeBasis,
                                                Textdaten& eigeneGlobal) const
{
    Ergebnis ergebnis;
    // Renaming runs before the deletions further down, which would shift the indices these rows
    // hold.
    for (const Vorhanden& zeile : Basis.Vorhandene) {
        const TextBausteinPtr fremd = zeile.Index >= 0 ? fremdeBasis.ZeigeBaustein(zeile.Index) : nullptr;
        if (zeile.Name.isEmpty()) {
            if (!fremd)
                continue;
            // Each append counts for the next search: two new rows named "Lob" become "Lob" and a
            // numbered "Lob", if the open document had neither.
            const QString name = FreierName(eigeneBasis, zeile.Zugeordnet);
            eigeneBasis.Anfuegen(std::make_shared<TextBaustein>(eigeneBasis.neueID, name, fremd->TextValue));
            fremd->Bezeichnung = name;
            ergebnis.BasisNeu = true;
        } else if (fremd) {
            fremd->Bezeichnung = zeile.Name;
        }
    }
    // From the highest index down, so that each stored index still holds.
    for (qsizetype n = Basis.Neue.size() - 1; n >= 0; --n)
        fremdeBasis.Loeschen(Basis.Neue.at(n).Index);
    // Global rows only add modules with an empty text; the other document's global list is not
    // passed in, so rows with a partner are skipped.
    for (const Vorhanden& zeile : Global.Vorhandene)
        if (zeile.Name.isEmpty()) {
            const QString name = FreierName(eigeneGlobal, zeile.Zugeordnet);
            eigeneGlobal.Anfuegen(std::make_shared<TextBaustein>(eigeneGlobal.neueID, name, QString()));
            ergebnis.GlobalNeu = true;
        }
    return ergebnis;
}
