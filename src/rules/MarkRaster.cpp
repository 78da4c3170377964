#include "rules/MarkRaster.h"

#include "rules/APOGost.h"
#include "rules/Pruefungen.h"
#include "rules/Regeltext.h"

namespace
{
// The grid lives inside its regulation version (version, marking list, goal,
// grid), so it must not own the version: the filter gets a reference that
// shares no ownership.
std::shared_ptr<APOGost> OhneBesitz(const APOGost* version)
{
    return std::shared_ptr<APOGost>(std::shared_ptr<APOGost>(), const_cast<APOGost*>(version));
}
} // namespace

MarkRaster::MarkRaster(const APOGost* version, qint64 markID)
    : Kursraster(OhneBesitz(version))
    , MarkID(markID)
{
}

void MarkRaster::Decodiere(QString& s)
{
    Regeltext::PruefeGruppe(s, QStringLiteral("einem Markierungsraster"));
    QString rest = s;
    QString term;
    Pruefungen::Eingeklammert(rest, term);

    // F, then the count with its comparison, then the filter in braces.
    const qint64 f = Kursraster::TextZuZahl(term.section(QLatin1Char(','), 0, 0));
    term.remove(0, QString::number(f).size() + 1);
    const qsizetype klammer = term.indexOf(QLatin1Char('{'));
    const QString kopf = klammer < 0 ? term : term.left(klammer);
    QString filter = klammer < 0 ? QString() : term.mid(klammer);
    Kursraster::Decodiere(filter);

    zFachZahl = f;
    zKursVergleich = kopf.right(1);
    zKurszahl = Kursraster::TextZuZahl(kopf.chopped(kopf.isEmpty() ? 0 : 1));
    s = rest;
}

void MarkRaster::UebernehmeLochMuster(const LochmusterPtr& muster)
{
    Markierbar = true;
    zLochmuster = muster;
    if (!zLochmuster)
        return;
    if (zFachZahl <= 0) {
        if (zKursVergleich == QLatin1String(">") || zKursVergleich == QLatin1String("="))
            Markierbar = zLochmuster->PruefeKurszahl(zKurszahl);
    } else {
        // Subjects that cannot supply K courses drop out of the pattern.
        Markierbar = zLochmuster->PruefeFachzahl(zFachZahl, zKurszahl);
    }
}

bool MarkRaster::BedingungErfuellt(const Lochmuster& m) const
{
    if (!Markierbar || !zLochmuster)
        return false;
    const Lochmuster& p = *zLochmuster;
    if (zFachZahl <= 0) {
        if (zKursVergleich == QLatin1String(">"))
            return p.KurszahlGroesserErledigt(m, zKurszahl);
        if (zKursVergleich == QLatin1String("="))
            return p.KurszahlGleichErfuellt(m, zKurszahl);
        if (zKursVergleich == QLatin1String("<"))
            return p.KurszahlKleinerErfuellt(m, zKurszahl);
        return false;
    }
    if (zKursVergleich == QLatin1String(">"))
        return p.FachzahlGroesserErledigt(m, zFachZahl, zKurszahl);
    if (zKursVergleich == QLatin1String("="))
        return p.FachzahlGleichErfuellt(m, zFachZahl, zKurszahl);
    return false;
}

bool MarkRaster::Erledigt(const Lochmuster& m) const
{
    if (!Markierbar || !zLochmuster)
        return false;
    const Lochmuster& p = *zLochmuster;
    if (zFachZahl <= 0) {
        if (zKursVergleich == QLatin1String(">"))
            return p.KurszahlGroesserErledigt(m, zKurszahl);
        if (zKursVergleich == QLatin1String("="))
            return p.KurszahlGleichErledigt(m, zKurszahl);
        if (zKursVergleich == QLatin1String("<"))
            return zKurszahl >= p.KursAnzahl();
        return false;
    }
    if (zKursVergleich == QLatin1String(">"))
        return p.FachzahlGroesserErledigt(m, zFachZahl, zKurszahl);
    if (zKursVergleich == QLatin1String("="))
        return p.FachzahlGleichErledigt(m, zFachZahl, zKurszahl);
    return false;
}

bool MarkRaster::MarkierungDirektMoeglich() const
{
    // Does not look at Markierbar; "<" is never marked directly.
    if (!zLochmuster || zKursVergleich == QLatin1String("<"))
        return false;
    if (zFachZahl <= 0)
        return zLochmuster->KursAnzahl() == zKurszahl;
    return zLochmuster->FachzahlDirektMoeglich(zFachZahl, zKurszahl);
}

void MarkRaster::MarkiereDirekt(Lochmuster& m) const
{
    if (zLochmuster)
        zLochmuster->MarkiereDirekt(m);
}

bool MarkRaster::BedingungErfuellbar(const Lochmuster& m) const
{
    if (!Markierbar)
        return false;
    if (zFachZahl <= 0) {
        if (zKursVergleich == QLatin1String(">"))
            return true;
        return zLochmuster && zLochmuster->KurszahlKleinerErfuellt(m, zKurszahl);
    }
    if (zKursVergleich == QLatin1String("="))
        return zLochmuster && zLochmuster->FachzahlKleinerErfuellt(m, zFachZahl, zKurszahl);
    return true;
}

QString MarkRaster::LiefereDebugString() const
{
    QString text = QStringLiteral("%1 %2 %3 ").arg(zFachZahl).arg(zKursVergleich).arg(zKurszahl);
    if (zLochmuster)
        text += zLochmuster->MusterAusgeben();
    return text;
}
