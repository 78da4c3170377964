/*
 * Reads, writes, copies, compares and reorders an if-then module, which holds its conditions by
 * shared pointer. Both reading constructors go through Lesen and differ only in the version rule
 * and in the lambda that builds one condition. Speichern writes the fields in the order in which
 * Lesen takes them, so the two must change together.
 */
#include "settings/WennDannBaustein.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"

namespace
{
// The four texts of a condition, each at least its length byte.
constexpr qint64 kMindestBytesBedingung = 4;

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

WennDannBaustein::WennDannBaustein()
    : Bezeichnung(QStringLiteral("Neu"))
{
    WDBedingungen.append(std::make_shared<WennDannBedingung>());
}

// Appends to WDBedingungen without clearing it. The list is still empty here because the reading
// constructors do not delegate to the default one, whose blank condition would otherwise stay in
// front.
template <typename Lies>
void WennDannBaustein::Lesen(Datenstrom& strom, bool mehrereBedingungen, Lies&& lies)
{
    Bezeichnung = strom.LesePString();
    if (mehrereBedingungen) {
        const qint64 letzter = strom.LeseLetzterIndex(kMindestBytesBedingung);
        for (qint64 i = 0; i <= letzter && strom.Ok(); ++i)
            WDBedingungen.append(lies());
    } else {
        WDBedingungen.append(lies());
    }
    bSonst = strom.LeseBool();
    SonstString = strom.LesePString();
    InhaltTyp = strom.LesePString();
}

WennDannBaustein::WennDannBaustein(Datenstrom& strom, qint64 version)
{
    Lesen(strom, version >= 28 && version <= Dokumentformat::Neueste,
          [&strom, version]() { return std::make_shared<WennDannBedingung>(strom, version); });
}

WennDannBaustein::WennDannBaustein(qint64 formularVersion, Datenstrom& strom)
{
    Lesen(strom, formularVersion >= 13,
          [&strom, formularVersion]() { return std::make_shared<WennDannBedingung>(formularVersion, strom); });
}

bool WennDannBaustein::Speichern(Datenstrom& strom) const
{
    // Each write depends on the one before: after the first failure the loop ends and nothing more
    // is written.
    bool ok = strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibeLetzterIndex(WDBedingungen.size());
    for (qsizetype i = 0; ok && i < WDBedingungen.size(); ++i)
        ok = WDBedingungen.at(i)->Speichern(strom);
    return ok && strom.SchreibeBool(bSonst) && strom.SchreibePStringGekuerzt(SonstString) &&
        strom.SchreibePStringGekuerzt(InhaltTyp);
}

std::shared_ptr<WennDannBaustein> WennDannBaustein::Clone() const
{
    auto kopie = std::make_shared<WennDannBaustein>();
    kopie->Bezeichnung = Bezeichnung;
    kopie->bSonst = bSonst;
    kopie->SonstString = SonstString;
    kopie->InhaltTyp = InhaltTyp;
    // Drops the blank condition that the default constructor put in; otherwise the copy would hold
    // one more than its source.
    kopie->WDBedingungen.clear();
    for (const WennDannBedingungPtr& bedingung : WDBedingungen)
        kopie->WDBedingungen.append(bedingung->Clone());
    return kopie;
}

bool WennDannBaustein::IstGleich(const WennDannBaustein& andere) const
{
    if (!Gleich(InhaltTyp, andere.InhaltTyp) || bSonst != andere.bSonst || !Gleich(SonstString, andere.SonstString) ||
        WDBedingungen.size() != andere.WDBedingungen.size())
        return false;
    // The search is one-sided: conditions A, A here against A, B there give true, while the
    // reverse call gives false because B finds no partner.
    for (const WennDannBedingungPtr& bedingung : WDBedingungen) {
        bool gefunden = false;
        for (const WennDannBedingungPtr& gegenueber : andere.WDBedingungen) {
            if (bedingung->IstGleich(*gegenueber)) {
                gefunden = true;
                break;
            }
        }
        if (!gefunden)
            return false;
    }
    return true;
}

bool WennDannBaustein::Verschieben(qint64 von, qint64 nach)
{
    // For an empty list this is -1, so every position is refused. Moving 0 to 2 in A, B, C gives
    // B, C, A.
    const qint64 letzte = WDBedingungen.size() - 1;
    if (von < 0 || von > letzte || nach < 0 || nach > letzte)
        return false;
    WDBedingungen.move(von, nach);
    return true;
}
