#include "settings/WennDannBaustein.h"

#include "core/Datenstrom.h"

namespace
{
// The four texts of a condition, each at least its length byte.
constexpr qint64 kMindestBytesBedingung = 4;
} // namespace

WennDannBaustein::WennDannBaustein()
    : Bezeichnung(QStringLiteral("Neu"))
{
    WDBedingungen.append(std::make_shared<WennDannBedingung>());
}

WennDannBaustein::WennDannBaustein(Datenstrom& strom, qint64 version)
{
    Bezeichnung = strom.LesePString();
    if (version >= 28 && version <= 30) {
        const qint64 letzter = strom.LeseLetzterIndex(kMindestBytesBedingung);
        for (qint64 i = 0; i <= letzter && strom.Ok(); ++i)
            WDBedingungen.append(std::make_shared<WennDannBedingung>(strom, version));
    } else {
        WDBedingungen.append(std::make_shared<WennDannBedingung>(strom, version));
    }
    bSonst = strom.LeseBool();
    SonstString = strom.LesePString();
    InhaltTyp = strom.LesePString();
}

bool WennDannBaustein::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibeLetzterIndex(WDBedingungen.size());
    for (qsizetype i = 0; ok && i < WDBedingungen.size(); ++i)
        ok = WDBedingungen.at(i)->Speichern(strom);
    return ok && strom.SchreibeBool(bSonst) && strom.SchreibePStringGekuerzt(SonstString) &&
        strom.SchreibePStringGekuerzt(InhaltTyp);
}
