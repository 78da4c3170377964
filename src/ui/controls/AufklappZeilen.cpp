#include "ui/controls/AufklappZeilen.h"

#include <algorithm>

AufklappZeilen::AufklappZeilen(bool einzel)
    : zEinzel(einzel)
{
}

AufklappZeile AufklappZeilen::Zeile(qint64 i) const
{
    return i >= 0 && i < zZeilen.size() ? zZeilen.at(i) : AufklappZeile();
}

void AufklappZeilen::Reset()
{
    zZeilen.clear();
}

QList<AufklappEreignis> AufklappZeilen::NeueZeile(const QString& titel, qint64 anzahl, const QString& schluessel,
                                                  bool offen)
{
    zZeilen.append({titel, std::max<qint64>(0, anzahl), schluessel, QStringLiteral("zu")});
    if (!offen)
        return {};
    return Aufklappen(zZeilen.size() - 1);
}

void AufklappZeilen::PlatzhalterEinfuegen(qint64 nach, qint64 anzahl)
{
    for (qint64 i = 0; i < anzahl; ++i)
        zZeilen.insert(nach + 1, AufklappZeile());
}

void AufklappZeilen::PlatzhalterEntfernen(qint64 nach, qint64 anzahl)
{
    const qint64 bis = std::min<qint64>(nach + anzahl, zZeilen.size() - 1);
    for (qint64 i = bis; i > nach; --i)
        zZeilen.removeAt(i);
}

void AufklappZeilen::AlleOffenenMelden(QList<AufklappEreignis>& ereignisse) const
{
    for (qint64 j = 0; j < zZeilen.size(); ++j)
        if (zZeilen.at(j).IstOffen())
            ereignisse.append({AufklappEreignis::Art::Eintragen, j, Oben(j), zZeilen.at(j).Schluessel});
}

QList<AufklappEreignis> AufklappZeilen::Aufklappen(qint64 r)
{
    QList<AufklappEreignis> ereignisse;
    if (r < 0 || r >= zZeilen.size() || !zZeilen.at(r).IstUeberschrift() || zZeilen.at(r).IstOffen())
        return ereignisse;
    zZeilen[r].Zustand = QStringLiteral("auf");
    if (!zEinzel) {
        PlatzhalterEinfuegen(r, zZeilen.at(r).Anzahl);
        AlleOffenenMelden(ereignisse);
        return ereignisse;
    }
    // The other open section closes first; one above moves this heading up.
    qint64 a = 0;
    for (qint64 i = 0; i < r; ++i) {
        if (zZeilen.at(i).IstOffen()) {
            a = zZeilen.at(i).Anzahl;
            ereignisse += Zuklappen(i);
            r -= a;
            break;
        }
    }
    if (a == 0) {
        for (qint64 i = r + 1; i < zZeilen.size(); ++i) {
            if (zZeilen.at(i).IstOffen()) {
                ereignisse += Zuklappen(i);
                break;
            }
        }
    }
    PlatzhalterEinfuegen(r, zZeilen.at(r).Anzahl);
    ereignisse.append({AufklappEreignis::Art::Eintragen, r, Oben(r), zZeilen.at(r).Schluessel});
    return ereignisse;
}

QList<AufklappEreignis> AufklappZeilen::Zuklappen(qint64 r)
{
    QList<AufklappEreignis> ereignisse;
    if (r < 0 || r >= zZeilen.size() || !zZeilen.at(r).IstOffen())
        return ereignisse;
    zZeilen[r].Zustand = QStringLiteral("zu");
    PlatzhalterEntfernen(r, zZeilen.at(r).Anzahl);
    ereignisse.append({AufklappEreignis::Art::Loeschen, r, 0, zZeilen.at(r).Schluessel});
    if (!zEinzel)
        AlleOffenenMelden(ereignisse);
    return ereignisse;
}

QList<AufklappEreignis> AufklappZeilen::Klick(qint64 r)
{
    const AufklappZeile zeile = Zeile(r);
    if (!zeile.IstUeberschrift())
        return {};
    return zeile.IstOffen() ? Zuklappen(r) : Aufklappen(r);
}

void AufklappZeilen::KorrigiereZeile(const QString& schluessel, qint64 anzahl)
{
    anzahl = std::max<qint64>(0, anzahl);
    for (qint64 i = 0; i < zZeilen.size(); ++i) {
        AufklappZeile& zeile = zZeilen[i];
        if (!zeile.IstUeberschrift() || zeile.Schluessel != schluessel)
            continue;
        const qint64 alt = zeile.Anzahl;
        zeile.Anzahl = anzahl;
        if (!zeile.IstOffen())
            return;
        if (anzahl < alt)
            PlatzhalterEntfernen(i, alt - anzahl);
        else
            PlatzhalterEinfuegen(i, anzahl - alt);
        return;
    }
}

qint64 AufklappZeilen::Hoehe() const
{
    if (zZeilen.isEmpty() && !zEinzel)
        return 0;
    return zZeilen.size() * zZeilenhoehe + 2;
}
