#include "exchange/SchildAnpassung.h"

#include "blocking/Kursgruppe.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/SprachKurs.h"

#include <algorithm>
#include <optional>

namespace
{
qsizetype Stelle(const QString& fach, const char* zusatz)
{
    return fach.indexOf(QLatin1String(zusatz), 0, Qt::CaseInsensitive);
}

bool Neu(const QString& fach)
{
    return KUVRADaten::APODaten && KUVRADaten::APODaten->FachIstNeueFremdsprache(fach);
}

bool Fortgefuehrt(const QString& fach)
{
    return KUVRADaten::APODaten && KUVRADaten::APODaten->FachIstFremdsprache(fach);
}

// Rules 1 to 5 of both forms; none for a continued foreign language.
std::optional<QString> OhneKlasse(const QString& fach)
{
    if (fach.compare(QLatin1String("IP"), Qt::CaseInsensitive) == 0 ||
        fach.compare(QLatin1String("VP"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("IV");
    if (const qsizetype v = Stelle(fach, "-V"); v >= 0)
        return QStringLiteral("VX_") + fach.left(v);
    if (const qsizetype z = Stelle(fach, "-Z"); z >= 0)
        return fach.left(z);
    if (Neu(fach))
        return fach.left(1) + QLatin1Char('0');
    if (!Fortgefuehrt(fach))
        return fach;
    return std::nullopt;
}
} // namespace

namespace SchildAnpassung
{
QString SchildKursArt(const QString& fach, const Kurs& kurs)
{
    if (kurs.IstMarkiert(1))
        return QStringLiteral("LK1");
    if (kurs.IstMarkiert(2))
        return QStringLiteral("LK2");
    if (kurs.IstMarkiert(5))
        return QStringLiteral("GKS");
    if (Stelle(fach, "-V") >= 0)
        return QStringLiteral("VTF");
    if (Stelle(fach, "-Z") > 0)
        return QStringLiteral("ZK");
    if (Stelle(fach, "-P") > 0)
        return QStringLiteral("PJK");
    return QStringLiteral("GKM");
}

QString SchildFachErsetzen(const QString& fach, const Fremdsprachen* sprachen)
{
    if (const auto ergebnis = OhneKlasse(fach))
        return *ergebnis;
    const SprachKursPtr sprache = sprachen != nullptr ? sprachen->FindeSprache(fach) : nullptr;
    if (!sprache)
        return fach;
    return fach + QString::number(std::max<qint64>(sprache->Von, 5));
}

QString SchildFachErsetzen(const QString& fach, const Menge& schueler)
{
    if (const auto ergebnis = OhneKlasse(fach))
        return *ergebnis;
    return FSMitZusatz(fach, schueler);
}

QString SchildKursArtSchluessel(const Kursgruppe& gruppe)
{
    if (Stelle(gruppe.Fach, "-V") >= 0)
        return QStringLiteral("77");
    if (Stelle(gruppe.Fach, "-P") >= 0)
        return QStringLiteral("78");
    if (Stelle(gruppe.Fach, "-Z") >= 0)
        return QStringLiteral("76");
    if (gruppe.IstLK())
        return QStringLiteral("72");
    return QStringLiteral("71");
}

QString FSMitZusatz(const QString& fach, const Menge& schueler)
{
    qint64 klasse = 10;
    for (qint64 i = 1; i <= schueler.Anzahl(); ++i) {
        bool ok = false;
        const qint64 id = schueler.Element(i).toLongLong(&ok);
        const std::shared_ptr<Basisdaten> basis =
            ok && KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LiefereBasisdatenbyID(id) : nullptr;
        if (!basis)
            continue;
        const FremdsprachenPtr sekI = basis->LiefereSekISprachen();
        const SprachKursPtr sprache = sekI ? sekI->FindeSprache(fach) : nullptr;
        if (sprache)
            klasse = std::min(klasse, std::max<qint64>(sprache->Von, 5));
    }
    return klasse == 10 ? fach : fach + QString::number(klasse);
}
} // namespace SchildAnpassung
