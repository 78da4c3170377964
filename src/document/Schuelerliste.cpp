#include "document/Schuelerliste.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "settings/Textdaten.h"
#include "student/Schueler.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

#include <stdexcept>

namespace
{
// The order of people's names: German collation, letter case ignored.
QCollator NamensOrdnung()
{
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// Whether the new student goes in front of the one in the list: the name
// key of Einfuegen, an equal key going in front.
bool GehtVor(const Schueler& neu, const Schueler& vorhanden, const QLocale& deutsch)
{
    return Hilfsmittel::NameIstKleiner(neu.Basis->Name, neu.Basis->Vornamen, vorhanden.Basis->Name,
                                       vorhanden.Basis->Vornamen, deutsch);
}
} // namespace

// --- storage, order and positions -------------------------------------------

const std::shared_ptr<Schueler>& Schuelerliste::Stelle(qint64 position) const
{
    if (position < 1 || position > zSchueler.size())
        throw std::out_of_range("Schuelerliste: Position außerhalb der Liste");
    return zSchueler.at(position - 1);
}

std::shared_ptr<Schueler> Schuelerliste::Zeigen(qint64 position) const
{
    if (position < 0)
        throw std::out_of_range("Schuelerliste: negative Position");
    if (position == 0 || position > zSchueler.size())
        return std::make_shared<Schueler>();
    return zSchueler.at(position - 1);
}

qint64 Schuelerliste::LiefereNummerbyID(qint64 id) const
{
    for (qint64 i = 0; i < zSchueler.size(); ++i)
        if (zSchueler.at(i)->internID == id)
            return i + 1;
    return 0;
}

qint64 Schuelerliste::FindeNaechstenIndex(qint64 position) const
{
    return position == zAnzahlSchueler ? 1 : position + 1;
}

qint64 Schuelerliste::FindeVorherigenIndex(qint64 position) const
{
    return position == 1 ? zAnzahlSchueler : position - 1;
}

qint64 Schuelerliste::LIefereNeueInterneID() const
{
    qint64 kandidat = zAnzahlSchueler + 1;
    while (LiefereNummerbyID(kandidat) != 0)
        ++kandidat;
    return kandidat;
}

qint64 Schuelerliste::Ersetzen(qint64 position, const std::shared_ptr<Schueler>& schueler)
{
    if (!schueler)
        return 0;
    if (position != 0)
        LoescheSchueler(position);
    const qint64 neu = Einfuegen(schueler);
    KUVRADaten::DateiGeaendert();
    return neu;
}

void Schuelerliste::Eintragen(qint64 position, const std::shared_ptr<Schueler>& schueler)
{
    Stelle(position);
    if (!schueler)
        return;
    zSchueler[position - 1] = schueler;
    KUVRADaten::DateiGeaendert();
}

void Schuelerliste::LoescheSchuelerMenge(const Menge& indizes)
{
    // From the top down, so that the indices still to be visited stay valid.
    for (qint64 i = zSchueler.size() - 1; i >= 0; --i) {
        if (indizes.Enthalten(i)) {
            zSchueler.removeAt(i);
            --zAnzahlSchueler;
        }
    }
    KUVRADaten::DateiGeaendert();
}

MengePtr Schuelerliste::SortiereSchuelerMenge(const Menge& schueler) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID))
            ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

MengePtr Schuelerliste::Schuelermenge() const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

qint64 Schuelerliste::Einfuegen(const std::shared_ptr<Schueler>& schueler)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (qint64 i = 0; i < zSchueler.size(); ++i) {
        if (GehtVor(*schueler, *zSchueler.at(i), deutsch)) {
            zSchueler.insert(i, schueler);
            ++zAnzahlSchueler;
            return i + 1;
        }
    }
    zSchueler.append(schueler);
    ++zAnzahlSchueler;
    return zAnzahlSchueler;
}

void Schuelerliste::LoescheSchueler(qint64 position)
{
    if (position <= 0)
        return;
    Stelle(position);
    zSchueler.removeAt(position - 1);
    --zAnzahlSchueler;
}

void Schuelerliste::Laden(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // Identifiers and the internal number take at least seven bytes.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 7))
        return;
    // Each student read goes behind the students of the same name, unlike
    // Einfuegen, which puts a new one in front of them: so the list keeps the
    // file's order among equal names and an unchanged document saves to the
    // same bytes. Read into an empty list, the list stays in name order, so
    // the place is found by halving. A list that was not empty may be out of
    // order (Eintragen does not sort) and gets a scan.
    const bool geordnet = zSchueler.isEmpty();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto schueler = std::make_shared<Schueler>(strom, version);
        if (!strom.Ok())
            break;
        const auto davor = [&](const std::shared_ptr<Schueler>& vorhanden) {
            return GehtVor(*vorhanden, *schueler, deutsch);
        };
        const auto stelle = geordnet ? std::partition_point(zSchueler.cbegin(), zSchueler.cend(), davor)
                                     : std::find_if_not(zSchueler.cbegin(), zSchueler.cend(), davor);
        zSchueler.insert(stelle - zSchueler.cbegin(), schueler);
        ++zAnzahlSchueler;
    }
}

bool Schuelerliste::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibeInt16(zSchueler.size());
    for (qsizetype i = 0; ok && i < zSchueler.size(); ++i)
        ok = zSchueler.at(i)->Speichern(strom, anonym);
    return ok && strom.Ok();
}

// --- lookups ------------------------------------------------------------------

qint64 Schuelerliste::SchuelerID(qint64 position) const
{
    return Stelle(position)->internID;
}

QString Schuelerliste::LiefereSchuelerName(qint64 position) const
{
    return Stelle(position)->Name();
}

qint64 Schuelerliste::LIefereAPOID(qint64 position) const
{
    return Stelle(position)->Basis->APOVersion;
}

std::shared_ptr<LaufbahnDaten> Schuelerliste::LiefereLaufbahndatenNachHalbjahren(qint64 position,
                                                                                 const Menge& halbjahre) const
{
    return Zeigen(position)->LiefereLaufbahndatenNachHalbjahren(halbjahre);
}

std::shared_ptr<Schueler> Schuelerliste::ZeigenbyID(qint64 id) const
{
    return Zeigen(LiefereNummerbyID(id));
}

std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyID(qint64 id) const
{
    const qint64 p = LiefereNummerbyID(id);
    return p > 0 ? zSchueler.at(p - 1) : nullptr;
}

QString Schuelerliste::LIefereNamebyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Name() : QString();
}

qint64 Schuelerliste::LiefereAPObyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Basis->APOVersion : -1;
}

std::shared_ptr<Basisdaten> Schuelerliste::LiefereBasisdatenbyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Basis : nullptr;
}

std::shared_ptr<Zeugnisdaten> Schuelerliste::LiefereZeugnisbyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Zeugnis : nullptr;
}

std::shared_ptr<Kurs> Schuelerliste::LiefereKursbyID(qint64 id, const QString& fach, qint64 h) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->LiefereKurs(fach, h) : nullptr;
}

bool Schuelerliste::SchuelerFachSchriftlichInHalbjahr(qint64 id, const QString& fach, qint64 h) const
{
    const KursPtr kurs = LiefereKursbyID(id, fach, h);
    return kurs && kurs->IstMarkiert(5);
}

qint64 Schuelerliste::SchuelerNummerZuBuchstabe(const QString& text) const
{
    if (zSchueler.isEmpty())
        return 0;
    const QCollator ordnung = NamensOrdnung();
    const QString gesucht = text.toUpper();
    for (qint64 p = 1; p < zSchueler.size(); ++p) {
        const QString anfang = zSchueler.at(p - 1)->Name().left(1);
        if (ordnung.compare(anfang, gesucht) >= 0)
            return p;
    }
    return zSchueler.size();
}

// --- change handlers ------------------------------------------------------------

void Schuelerliste::LoescheAllePruefergebnisse()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->PruefergebnisseLoeschen();
    KUVRADaten::DateiGeaendert();
}

void Schuelerliste::MBasisTexteGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MBasisTexteGeaendert();
}

void Schuelerliste::MStundenzahlGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MStundenzahlGeaendert();
}

void Schuelerliste::MBasisZusatzdatenGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MBasisZusatzdatenGeaendert();
}

void Schuelerliste::MNotenWurdenImportiert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MNotenWurdenImportiert();
}

void Schuelerliste::MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    const qint64 p = LiefereNummerbyID(schueler);
    if (p == 0 || !KUVRADaten::Basistexte)
        return;
    const std::shared_ptr<Schueler>& s = Stelle(p);
    for (qint64 i = 0; i <= KUVRADaten::Basistexte->MaxBausteine(); ++i) {
        if (!Vergleich(KUVRADaten::Basistexte->Bezeichnung(i), name))
            continue;
        // The student's modules stand in the order of the document's.
        const SchuelerTextBausteinPtr baustein = s->TextBausteine ? s->TextBausteine->ZeigeBaustein(i) : nullptr;
        if (!baustein)
            throw std::out_of_range("Schuelerliste: der Schüler hat diesen Textbaustein nicht");
        baustein->Vorhanden = true;
        baustein->derText = text;
        KUVRADaten::DateiGeaendert();
        return;
    }
}
