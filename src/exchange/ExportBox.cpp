#include "exchange/ExportBox.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"

#include <algorithm>

namespace
{
const QString kExport = QStringLiteral("export");
const QString kFilter = QStringLiteral("filter");
const QString kFilterAuf = QStringLiteral("filterauf");
const QString kFilterExport = QStringLiteral("filterexport");
const QString kFach = QStringLiteral("fachtabelle");
const QString kSprache = QStringLiteral("sprachtabelle");
const QString kPlan = QStringLiteral("plantabelle");

QStringList LeereZellen()
{
    return QStringList(ExportBox::Zeilen, QString());
}

// The cell's text inside its enclosing double quotes, if it has them.
QString OhneQuotes(const QString& text)
{
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}
} // namespace

ExportBox::ExportBox(qint64 spalten)
{
    for (qint64 j = 0; j < std::max<qint64>(spalten, 0); ++j) {
        zSpalten.append(LeereZellen());
        zTags.append(QString());
        zBreiten.append(Spaltenbreite);
    }
    ExportBox::Reset();
}

QString ExportBox::Zelle(qint64 zeile, qint64 spalte) const
{
    if (spalte < 0 || spalte >= zSpalten.size())
        return QString();
    return zSpalten.at(spalte).value(zeile);
}

void ExportBox::SetzeZelle(qint64 zeile, qint64 spalte, const QString& text)
{
    if (spalte < 0 || spalte >= zSpalten.size() || zeile < 0 || zeile >= Zeilen)
        return;
    zSpalten[spalte][zeile] = text;
}

void ExportBox::SetzeTag(qint64 spalte, const QString& tag)
{
    if (spalte >= 0 && spalte < zTags.size())
        zTags[spalte] = tag;
}

QString ExportBox::Art(qint64 spalte) const
{
    return Tag(spalte).section(QLatin1Char('*'), 0, 0);
}

bool ExportBox::IstKonverter(qint64 spalte) const
{
    const QString art = Art(spalte);
    return art == kFilter || art == kFilterAuf;
}

qint64 ExportBox::Nummer(qint64 spalte) const
{
    const QString tag = Tag(spalte);
    const QString feld = IstKonverter(spalte)
        ? (tag.count(QLatin1Char('*')) >= 3 ? tag.section(QLatin1Char('*'), -1) : QString())
        : tag.section(QLatin1Char('*'), 1, 1);
    bool ok = false;
    const qint64 n = feld.toLongLong(&ok);
    return ok && !feld.isEmpty() ? n : -1;
}

QString ExportBox::KonverterName(qint64 spalte) const
{
    const QString tag = Tag(spalte);
    if (tag.count(QLatin1Char('*')) < 3)
        return tag.section(QLatin1Char('*'), 1, 1);
    return tag.section(QLatin1Char('*'), 1, -3);
}

qint64 ExportBox::KonverterEingaben(qint64 spalte) const
{
    const QString tag = Tag(spalte);
    if (tag.count(QLatin1Char('*')) < 3)
        return 0;
    return std::max<qint64>(0, tag.section(QLatin1Char('*'), -2, -2).toLongLong());
}

QString ExportBox::Spaltenbreiten() const
{
    QStringList teile;
    for (const int b : zBreiten)
        teile.append(QString::number(b));
    return teile.join(QLatin1Char(','));
}

void ExportBox::Reset()
{
    for (auto& spalte : zSpalten)
        spalte = LeereZellen();
    Trennzeichen = QStringLiteral(";");
    for (qint64 j = 0; j < zTags.size(); ++j)
        zTags[j] = kExport + QLatin1Char('*') + QString::number(j);
}

qint64 ExportBox::SpaltenMax() const
{
    const qint64 bis = std::clamp<qint64>(zTrennLinie, 0, MaxTrennLinie);
    for (qint64 c = zSpalten.size() - 1; c >= 0; --c)
        for (qint64 r = 0; r <= bis; ++r)
            if (!zSpalten.at(c).at(r).isEmpty())
                return c;
    return -1;
}

void ExportBox::SetzeTrennLinie(qint64 n)
{
    n = std::clamp<qint64>(n, 1, MaxTrennLinie);
    const qint64 alt = std::clamp<qint64>(zTrennLinie, 1, MaxTrennLinie);
    for (qint64 c = 0; c < zSpalten.size(); ++c) {
        if (n < alt) {
            for (qint64 r = n + 1; r <= alt; ++r)
                zSpalten[c][r].clear();
        } else if (n > alt) {
            const QString art = Art(c);
            QString text;
            if (art == kPlan)
                text = QStringLiteral("Stundenplan");
            else if (art == kFach)
                text = QStringLiteral("Fächer/Kurse");
            else if (art == kSprache)
                text = QStringLiteral("Fremdsprachen");
            else if (IstKonverter(c))
                text = KonverterName(c);
            for (qint64 r = alt + 1; r <= n; ++r)
                zSpalten[c][r] = text;
        }
    }
    zTrennLinie = n;
}

void ExportBox::PruefeTextbaustein()
{
    const qint64 letzte = SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Art(c);
        if (art == kFach || art == kSprache)
            continue;
        for (qint64 r = 0; r <= std::min(zTrennLinie, MaxTrennLinie); ++r) {
            const QString t = OhneQuotes(zSpalten.at(c).at(r));
            if (t.size() < 2 || !t.startsWith(QLatin1Char('<')) || !t.endsWith(QLatin1Char('>')))
                continue;
            const QString m = t.mid(1, t.size() - 2);
            std::shared_ptr<Textdaten> texte;
            if (m.startsWith(QLatin1String("T:")))
                texte = KUVRADaten::Basistexte;
            else if (m.startsWith(QLatin1String("G:")))
                texte = KUVRADaten::Globaltexte;
            else
                continue;
            if (!texte || !texte->ZeigeBausteinZurBezeichnung(m.mid(2)))
                zSpalten[c][r].clear();
        }
    }
}

void ExportBox::ErmittleMaxFachAnzahl(const Menge& schueler, bool senkrecht)
{
    if (senkrecht) {
        zMaxAnzahlFach = 1;
        return;
    }
    zMaxAnzahlFach = 0;
    const auto& liste = KUVRADaten::alleSchueler;
    if (!liste)
        return;
    for (qint64 i = 1; i <= liste->AnzahlSchueler(); ++i) {
        if (!schueler.Enthalten(liste->SchuelerID(i)))
            continue;
        const auto s = liste->Zeigen(i);
        zMaxAnzahlFach = std::max(zMaxAnzahlFach, ErmittleFachAnzahl(s.get()));
    }
}

qint64 ExportBox::ErmittleFachAnzahl(const Schueler* /*schueler*/) const
{
    return 0;
}

bool ExportBox::IstFeldArt(const QString& art)
{
    return art == kExport || art == kFilter || art == kFilterAuf;
}

QString ExportBox::ErmittleKopf() const
{
    const qint64 letzte = SpaltenMax();
    QString zeile;
    for (qint64 n = 0; n < zMaxAnzahlFach; ++n)
        for (qint64 c = 0; c <= letzte; ++c)
            if (IstFeldArt(Art(c)))
                zeile += Exportersetzung::Feld(Zelle(0, c), Trennzeichen) + Trennzeichen;
    if (!zeile.isEmpty())
        zeile.chop(Trennzeichen.size());
    return zeile;
}

bool ExportBox::ErmittleKopfVorhanden() const
{
    if (zMaxAnzahlFach < 1)
        return false;
    const qint64 letzte = SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c)
        if (IstFeldArt(Art(c)) && !Zelle(0, c).isEmpty())
            return true;
    return false;
}

void ExportBox::FilterEinfuegen(const Transfertabelle& konverter, qint64 c)
{
    if (c < 0 || c >= zSpalten.size())
        return;
    const QString nummer = Tag(c).section(QLatin1Char('*'), 1, 1);
    const qint64 k = std::max<qint64>(0, konverter.EingabeSpaltenZahl);
    zTags[c] = kFilterAuf + QLatin1Char('*') + konverter.Bezeichnung + QLatin1Char('*') + QString::number(k) +
        QLatin1Char('*') + nummer;
    for (qint64 r = 0; r <= std::min(zTrennLinie, MaxTrennLinie); ++r)
        zSpalten[c][r] = konverter.Bezeichnung;
    const QStringList kopf = konverter.ZeigeUeberschrift().split(QLatin1Char('*'));
    for (qint64 l = 1; l <= k; ++l) {
        QStringList zellen = LeereZellen();
        zellen[0] = kopf.value(l - 1);
        zSpalten.insert(c + l, zellen);
        zTags.insert(c + l, kFilterExport);
        zBreiten.insert(c + l, Spaltenbreite);
    }
}

void ExportBox::FilterLoeschen(qint64 c)
{
    if (c < 0 || c >= zSpalten.size() || !IstKonverter(c))
        return;
    const qint64 nummer = Nummer(c);
    const qint64 k = std::min<qint64>(KonverterEingaben(c), zSpalten.size() - 1 - c);
    for (qint64 l = 0; l < k; ++l) {
        zSpalten.removeAt(c + 1);
        zTags.removeAt(c + 1);
        zBreiten.removeAt(c + 1);
    }
    zSpalten[c] = LeereZellen();
    zTags[c] = kExport + QLatin1Char('*') + (nummer >= 0 ? QString::number(nummer) : QString());
}

void ExportBox::FilterOeffnen(qint64 c)
{
    if (!IstKonverter(c))
        return;
    zTags[c] = kFilterAuf + zTags.at(c).mid(zTags.at(c).indexOf(QLatin1Char('*')));
    const qint64 k = KonverterEingaben(c);
    for (qint64 l = 1; l <= k && c + l < zBreiten.size(); ++l)
        zBreiten[c + l] = Spaltenbreite;
}

void ExportBox::FilterSchliessen(qint64 c)
{
    if (!IstKonverter(c))
        return;
    zTags[c] = kFilter + zTags.at(c).mid(zTags.at(c).indexOf(QLatin1Char('*')));
    const qint64 k = KonverterEingaben(c);
    for (qint64 l = 1; l <= k && c + l < zBreiten.size(); ++l)
        zBreiten[c + l] = 0;
}

void ExportBox::SpalteAnhaengen(const QString& tag)
{
    zSpalten.append(LeereZellen());
    zTags.append(tag);
    zBreiten.append(Spaltenbreite);
    std::fill(zBreiten.begin(), zBreiten.end(), Spaltenbreite);
}

void ExportBox::SpalteAnfuegen()
{
    qint64 nummer = -1;
    for (qint64 c = zSpalten.size() - 1; c >= 0 && nummer < 0; --c)
        if (Art(c) != kFilterExport)
            nummer = Nummer(c);
    SpalteAnhaengen(kExport + QLatin1Char('*') + QString::number(nummer + 1));
}

void ExportBox::LeereSpalte(qint64 spalte, qint64 bisZeile)
{
    for (qint64 r = 0; r <= std::min(bisZeile, MaxTrennLinie); ++r)
        zSpalten[spalte][r].clear();
}

void ExportBox::Leeren()
{
    for (qint64 c = 0; c < zSpalten.size(); ++c) {
        if (IstKonverter(c))
            FilterLoeschen(c);
        else if (Art(c) == kExport)
            LeereSpalte(c, zTrennLinie);
    }
}

qint64 ExportBox::UntertabellenZahl() const
{
    qint64 anzahl = 0;
    const qint64 letzte = SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Art(c);
        if (art == kFach || art == kSprache)
            ++anzahl;
    }
    return anzahl;
}

void ExportBox::Anpassen(qint64 maxBreite)
{
    zGesamtbreite = std::min<qint64>(zSpalten.size() * Spaltenbreite, maxBreite);
}

QString ExportBox::KonverterWert(qint64 r, qint64 c, const Exportersetzung::Wert& wert) const
{
    const auto& konverter = KUVRADaten::KonverterExport;
    const auto tabelle = konverter ? konverter->ZeigeTabelleZurBezeichnung(KonverterName(c)) : nullptr;
    if (!tabelle)
        return QString();
    QString schluessel;
    for (qint64 i = 1; i <= tabelle->EingabeSpaltenZahl; ++i)
        schluessel += Exportersetzung::Ersetze(Zelle(r, c + i), wert) + QLatin1Char('*');
    return tabelle->Ergebnis(schluessel);
}

QString ExportBox::Block(qint64 r, const Exportersetzung::Wert& wert) const
{
    const qint64 letzte = SpaltenMax();
    QString block;
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Art(c);
        if (art == kExport)
            block += Exportersetzung::Zelle(Zelle(r, c), wert, Trennzeichen) + Trennzeichen;
        else if (IstKonverter(c))
            block += Exportersetzung::Feld(KonverterWert(r, c, wert), Trennzeichen) + Trennzeichen;
    }
    return block;
}

QString ExportBox::LeererBlock() const
{
    const qint64 letzte = SpaltenMax();
    QString block;
    for (qint64 c = 0; c <= letzte; ++c)
        if (IstFeldArt(Art(c)))
            block += Trennzeichen;
    return block;
}
