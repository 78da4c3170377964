#include "document/Schuelerliste.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "student/Schueler.h"

#include <QLocale>

#include <stdexcept>

void Schuelerliste::MListeSchuelerTextGeaendert(const QString&, qint64, const QString&)
{
}

void Schuelerliste::MNotenWurdenImportiert()
{
    for (const auto& s : zSchueler)
        s->MNotenWurdenImportiert();
}

qint64 Schuelerliste::LiefereNummerbyID(qint64 id) const
{
    for (qint64 i = 0; i < zSchueler.size(); ++i)
        if (zSchueler.at(i)->internID == id)
            return i + 1;
    return 0;
}

qint64 Schuelerliste::LIefereNeueInterneID() const
{
    qint64 kandidat = zAnzahlSchueler + 1;
    while (LiefereNummerbyID(kandidat) != 0)
        ++kandidat;
    return kandidat;
}

std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyID(qint64 id) const
{
    const qint64 p = LiefereNummerbyID(id);
    return p > 0 ? zSchueler.at(p - 1) : nullptr;
}

std::shared_ptr<Zeugnisdaten> Schuelerliste::LiefereZeugnisbyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Zeugnis : nullptr;
}

qint64 Schuelerliste::Ersetzen(qint64 position, const std::shared_ptr<Schueler>& schueler)
{
    if (position != 0)
        LoescheSchueler(position);
    const qint64 neu = Einfuegen(schueler);
    KUVRADaten::DateiGeaendert();
    return neu;
}

qint64 Schuelerliste::Einfuegen(const std::shared_ptr<Schueler>& schueler)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString& name = schueler->Basis->Name;
    const QString& vornamen = schueler->Basis->Vornamen;
    for (qint64 i = 0; i < zSchueler.size(); ++i) {
        const Basisdaten& b = *zSchueler.at(i)->Basis;
        if (Hilfsmittel::NameIstKleiner(name, vornamen, b.Name, b.Vornamen, deutsch)) {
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
    if (position > zSchueler.size())
        throw std::out_of_range("Schuelerliste: Position außerhalb der Liste");
    zSchueler.removeAt(position - 1);
    --zAnzahlSchueler;
}

std::shared_ptr<Schueler> Schuelerliste::Zeigen(qint64 position) const
{
    if (position < 1 || position > zSchueler.size())
        return nullptr;
    return zSchueler.at(position - 1);
}

void Schuelerliste::Laden(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // Identifiers and the internal number take at least seven bytes.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 7))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto schueler = std::make_shared<Schueler>(strom, version);
        if (strom.Ok())
            Einfuegen(schueler);
    }
}

bool Schuelerliste::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibeInt16(zSchueler.size());
    for (qsizetype i = 0; ok && i < zSchueler.size(); ++i)
        ok = zSchueler.at(i)->Speichern(strom, anonym);
    return ok && strom.Ok();
}

void Schuelerliste::LoescheAllePruefergebnisse()
{
    for (const auto& s : zSchueler)
        s->PruefergebnisseLoeschen();
    KUVRADaten::DateiGeaendert();
}
