#include "document/Schuelerliste.h"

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
