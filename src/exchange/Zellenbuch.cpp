/*
 * Holds one record's cells in a hash and their keys in a list, so lookups go by key while listings
 * follow the order of noting. Answering a cell only sets its flag; Saetze appends a sentence for
 * each cell still open and changes nothing. Leeren has to run between records, or the previous
 * cells and sentences would be reported again.
 */
#include "exchange/Zellenbuch.h"

#include "exchange/Importwerte.h"

void Zellenbuch::Leeren()
{
    zZellen.clear();
    zReihenfolge.clear();
    zSaetze.clear();
}

void Zellenbuch::Notieren(qint64 zelle, const QString& text, const QString& feld, const QString& wo)
{
    if (Leer(text))
        return;
    // A key noted twice keeps its first place in the order, but the insert replaces its text and
    // opens it again.
    if (!zZellen.contains(zelle))
        zReihenfolge << zelle;
    zZellen.insert(zelle, {text, feld, wo, false});
}

bool Zellenbuch::GibtWerte() const
{
    return std::any_of(zReihenfolge.cbegin(), zReihenfolge.cend(), [](qint64 zelle) {
        // Position 0 of a grid row does not count: key 1002000 leaves 2000 % 1000 = 0, while
        // 1002003 leaves 3.
        return zelle < kLeistung || zelle >= kBaustein || (zelle - kLeistung) % 1000 != 0;
    });
}

bool Zellenbuch::Offen(qint64 zelle) const
{
    const auto eintrag = zZellen.constFind(zelle);
    return eintrag != zZellen.cend() && !eintrag->Beantwortet;
}

void Zellenbuch::Genommen(qint64 zelle)
{
    if (const auto eintrag = zZellen.find(zelle); eintrag != zZellen.end())
        eintrag->Beantwortet = true;
}

void Zellenbuch::Abgelehnt(qint64 zelle, const QString& satz)
{
    Genommen(zelle);
    zSaetze << satz;
}

void Zellenbuch::Hinweis(const QString& satz)
{
    zSaetze << satz;
}

void Zellenbuch::Ablehnen(const QList<qint64>& zellen, const QString& grund)
{
    // Mitsamt also marks the cells it lists as answered, so a second refusal of them adds no
    // sentence.
    if (const QString offen = Mitsamt(zellen); !offen.isEmpty())
        zSaetze << grund + QStringLiteral("; nicht übernommen: ") + offen;
}

QString Zellenbuch::Mitsamt(const QList<qint64>& zellen)
{
    QStringList offen;
    for (const qint64 zelle : zReihenfolge) {
        Eintrag& eintrag = zZellen[zelle];
        if (eintrag.Beantwortet || !zellen.contains(zelle))
            continue;
        eintrag.Beantwortet = true;
        offen << Benannt(eintrag, false);
    }
    return offen.join(QStringLiteral(", "));
}

QString Zellenbuch::Benannt(const Eintrag& eintrag, bool mitOrt)
{
    // One arg call fills all three places at once, so a "%3" within a cell's text stays literal.
    return QStringLiteral("%1 »%2«%3")
        .arg(eintrag.Feld, Importwerte::Zitat(eintrag.Text),
             !mitOrt || eintrag.Wo.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(eintrag.Wo));
}

QStringList Zellenbuch::Saetze() const
{
    QStringList saetze = zSaetze;
    for (const qint64 zelle : zReihenfolge)
        if (const Eintrag& eintrag = zZellen[zelle]; !eintrag.Beantwortet)
            saetze << Benannt(eintrag) + QStringLiteral(" wurde nicht übernommen");
    return saetze;
}
