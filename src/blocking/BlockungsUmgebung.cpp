#include "blocking/BlockungsUmgebung.h"

namespace
{
// The environment before a document exists: nothing to find.
class LeereUmgebung : public BlockungsUmgebung
{
public:
    qint64 AnzahlSchueler() const override { return 0; }
    qint64 SchuelerID(qint64) const override { return 0; }
    MengePtr SchuelerAuswahl(const QString&, const QString&, qint64, const Menge&) const override
    {
        return std::make_shared<Menge>();
    }
    QString LehrerName(const QString&) const override { return {}; }
    qint64 FachNummer(const QString&) const override { return 0; }
    bool IstNeueFremdsprache(const QString&) const override { return false; }
    QString PruefeMarkString(const QString& markAuswahl, qint64) const override
    {
        // An empty filter becomes "[0]"; any other text comes back unchanged, whatever the
        // half-year.
        return markAuswahl.isEmpty() ? QStringLiteral("[0]") : markAuswahl;
    }
    MengePtr ErlaubteFaecherImHalbjahr(qint64) const override { return std::make_shared<Menge>(); }
    qint64 AktuellesHalbjahr() const override { return 1; }
};

// Hands out the pointer itself by reference, so that Setzen can replace it; it is built on the
// first call.
std::shared_ptr<BlockungsUmgebung>& Installiert()
{
    static std::shared_ptr<BlockungsUmgebung> umgebung = std::make_shared<LeereUmgebung>();
    return umgebung;
}
} // namespace

const BlockungsUmgebung& BlockungsUmgebung::Aktuell()
{
    // The reference does not keep the environment alive: fetch it anew after Setzen.
    return *Installiert();
}

void BlockungsUmgebung::Setzen(std::shared_ptr<BlockungsUmgebung> umgebung)
{
    // Never stores nullptr, since Aktuell dereferences unchecked.
    Installiert() = umgebung ? std::move(umgebung) : std::make_shared<LeereUmgebung>();
}
