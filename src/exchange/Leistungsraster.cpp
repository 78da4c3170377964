/*
 * Keeps a grid that assigns fields of a CSV record to target columns, directly or through a
 * converter that joins several input columns into one result. The state lives in text tags split
 * by "*": a column's tag gives its kind, a cell's tag the source field it shows. A converter's
 * input columns stand directly to its right, and its tag holds their number, so inserting and
 * removing must keep tag, columns and cell rows in step. Aktualisieren then fills the cells from a
 * record by these tags.
 */
#include "exchange/Leistungsraster.h"

#include "core/Datensatztrenner.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"

#include <algorithm>

namespace
{
const QString kImport = QStringLiteral("import");
const QString kFilterImport = QStringLiteral("filterimport");
const QString kFilter = QStringLiteral("filter");
const QString kFilterAuf = QStringLiteral("filterauf");

TransfertabellePtr Konverter(qint64 k)
{
    const TransfertabellenPtr& alle = KUVRADaten::KonverterImport;
    return alle ? alle->ZeigeTabelle(k) : nullptr;
}

// Builds for example "filterauf*3*Name*2": kind, converter number, name, count of input columns.
// FilterNummer reads the second field and Eingaben the last.
QString Filtertag(const QString& art, qint64 k, const QString& name, qint64 e)
{
    const QChar stern = QLatin1Char('*');
    return art + stern + QString::number(k) + stern + name + stern + QString::number(e);
}

// Text that is no number, an empty tag field among them, gives 0.
qint64 Zahl(const QString& text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}
} // namespace

Leistungsraster::Leistungsraster(const QStringList& zusatznoten)
{
    for (const char* kopf : {"Halbjahr", "Fach", "Abiturfach", "Note", "Kursart", "Fehlstd", "Fehl(unent)", "Kurs"})
        zSpalten.append({QString::fromUtf8(kopf), {}, kBreite});
    for (const QString& name : zusatznoten)
        zSpalten.append({name, {}, kBreite});
    zSpalten.append({QStringLiteral("Hinweis"), {}, kBreite});
    // Each row needs as many cells as there are columns, since both are addressed by the same
    // index.
    zZellen = QList<QList<Zelle>>(kZeilen, QList<Zelle>(zSpalten.size()));
}

QString Leistungsraster::Art(qint64 s) const
{
    // A position outside the grid has the empty kind, the same as an unassigned column.
    return s >= 0 && s < zSpalten.size() ? zSpalten.at(s).Tag.section(QLatin1Char('*'), 0, 0) : QString();
}

quint32 Leistungsraster::Farbe(qint64 s) const
{
    const QString art = Art(s);
    if (art == kFilter || art == kFilterAuf)
        return 0xFF0000;
    if (art == kImport)
        return 0xFFFF00;
    if (art == kFilterImport)
        return 0xFFAAAA;
    return 0xFFFFFF;
}

qint64 Leistungsraster::FilterNummer(qint64 s) const
{
    return Zahl(zSpalten.at(s).Tag.section(QLatin1Char('*'), 1, 1));
}

qint64 Leistungsraster::Eingaben(qint64 s) const
{
    // The count is the tag's last field, so that a name holding "*" does not
    // shift it; never more than the columns that follow.
    const qint64 e = Zahl(zSpalten.at(s).Tag.section(QLatin1Char('*'), -1, -1));
    // With 12 columns and s = 10, a stored count of 3 becomes 1, so that s + j stays inside the
    // grid.
    return std::clamp<qint64>(e, 0, zSpalten.size() - 1 - s);
}

bool Leistungsraster::FilterFragen() const
{
    // "Nein" is the default: Return deletes nothing.
    return !Modales::NeinJa(QStringLiteral("Filter löschen"),
                            QStringLiteral("Möchten Sie den bereits eingegebenen Filter in dieser Spalte löschen?"),
                            QString());
}

void Leistungsraster::Ablegen(qint64 zeile, qint64 s, qint64 quellspalte, const QString& wert,
                              const QString& datensatz, const QString& trenner)
{
    if (zeile < 0 || zeile >= kZeilen || s < 0 || s >= zSpalten.size() || quellspalte < 0)
        return;
    const QString art = Art(s);
    if (art == kFilter || art == kFilterAuf) {
        if (!FilterFragen())
            return;
        // Removes columns to the right of s only, so s still names the same column. The kind read
        // above stays the old one, and the drop goes on as a plain import.
        FilterLoeschen(s);
    }
    zReiheMax = std::max(zReiheMax, zeile);
    // Taken after the converter is gone, because removing columns changes the rows this reference
    // points into.
    Zelle& zelle = zZellen[zeile][s];
    zelle.Text = wert;
    if (art == kFilterImport) {
        zelle.Tag = kFilterImport + QLatin1Char('*') + QString::number(quellspalte);
        // An input cell feeds the converter to its left, whose result has to be worked out anew.
        Aktualisieren(datensatz, trenner);
        return;
    }
    zelle.Tag = kImport + QLatin1Char('*') + QString::number(quellspalte);
    // The column's tag carries no source field: rows of one column may take different ones, so the
    // number stays in the cell.
    zSpalten[s].Tag = kImport;
}

void Leistungsraster::Entfernen(qint64 zeile, qint64 s, const QString& datensatz, const QString& trenner)
{
    if (zeile < 0 || zeile >= kZeilen || s < 0 || s >= zSpalten.size())
        return;
    const QString art = Art(s);
    Zelle& zelle = zZellen[zeile][s];
    if (art == kFilter || art == kFilterAuf) {
        if (FilterFragen())
            FilterLoeschen(s);
    } else if (art == kImport && !zelle.Tag.isEmpty()) {
        zelle = {};
        // The column stays an import column as long as another of its rows still has a source;
        // otherwise it is unassigned again.
        zSpalten[s].Tag.clear();
        for (qint64 z = 0; z < kZeilen; ++z)
            if (!zZellen[z][s].Tag.isEmpty())
                zSpalten[s].Tag = kImport;
    } else if (art == kFilterImport && !zelle.Tag.isEmpty()) {
        zelle = {};
        Aktualisieren(datensatz, trenner);
    }
}

std::optional<QStringList> Leistungsraster::Menue(qint64 s) const
{
    // An input column belongs to its converter and cannot take one itself; FilterEinfuegen refuses
    // it too. No value means no menu, whereas an empty list means that no converters are loaded.
    if (s < 0 || s >= zSpalten.size() || Art(s) == kFilterImport)
        return std::nullopt;
    QStringList namen;
    if (const TransfertabellenPtr& alle = KUVRADaten::KonverterImport)
        for (qint64 k = 0; k <= alle->MaxTabellen(); ++k)
            namen << alle->Bezeichnung(k);
    return namen;
}

void Leistungsraster::SpaltenEinfuegen(qint64 nach, qint64 anzahl)
{
    for (qint64 i = 0; i < anzahl; ++i) {
        zSpalten.insert(nach + 1 + i, Spalte {});
        // Every row gets its cells at the same place as the columns, or later indices would point
        // at the wrong field.
        for (QList<Zelle>& reihe : zZellen)
            reihe.insert(nach + 1 + i, Zelle {});
    }
}

void Leistungsraster::SpaltenEntfernen(qint64 ab, qint64 anzahl)
{
    zSpalten.remove(ab, anzahl);
    for (QList<Zelle>& reihe : zZellen)
        reihe.remove(ab, anzahl);
}

void Leistungsraster::FilterEinfuegen(qint64 k, qint64 s)
{
    const TransfertabellePtr konverter = Konverter(k);
    if (!konverter || s < 0 || s >= zSpalten.size() || Art(s) == kFilterImport)
        return;
    // A new converter replaces the old one without a question.
    if (Art(s) == kFilter || Art(s) == kFilterAuf)
        FilterLoeschen(s);
    const qint64 e = std::max<qint64>(0, konverter->EingabeSpaltenZahl);
    zSpalten[s].Tag = Filtertag(kFilterAuf, k, konverter->Bezeichnung, e);
    // Replaces text and source in all rows, so an earlier plain import in this column is gone.
    for (QList<Zelle>& reihe : zZellen)
        reihe[s] = {konverter->Bezeichnung, {}};
    SpaltenEinfuegen(s, e);
    const QStringList kopf = konverter->ZeigeReihe(0).split(QLatin1Char('*'));
    // The converter's row 0 holds the input headings: with two inputs, headings 0 and 1 go to
    // columns s + 1 and s + 2. A missing heading stays empty.
    for (qint64 j = 1; j <= e; ++j)
        zSpalten[s + j] = {kopf.value(j - 1), kFilterImport, kBreite};
}

// Letter case is ignored, and a name that no converter has changes nothing.
void Leistungsraster::FilterWaehlen(const QString& name, qint64 s)
{
    // Of two converters of one name the first is placed.
    if (const TransfertabellenPtr& alle = KUVRADaten::KonverterImport)
        for (qint64 k = 0; k <= alle->MaxTabellen(); ++k)
            if (alle->Bezeichnung(k).compare(name, Qt::CaseInsensitive) == 0)
                return FilterEinfuegen(k, s);
}

void Leistungsraster::FilterLoeschen(qint64 s)
{
    if (s < 0 || s >= zSpalten.size() || (Art(s) != kFilter && Art(s) != kFilterAuf))
        return;
    // Read before the tag is cleared, because the count stands in the tag; afterwards it would be
    // 0 and the input columns would remain.
    const qint64 e = Eingaben(s);
    zSpalten[s].Tag.clear();
    for (QList<Zelle>& reihe : zZellen)
        reihe[s] = {};
    SpaltenEntfernen(s + 1, e);
}

void Leistungsraster::FilterOeffnen(qint64 s)
{
    if (s < 0 || s >= zSpalten.size() || (Art(s) != kFilter && Art(s) != kFilterAuf))
        return;
    const qint64 k = FilterNummer(s);
    const qint64 e = Eingaben(s);
    const TransfertabellePtr konverter = Konverter(k);
    // The input columns present stay as they are: a converter whose input
    // count changed since would otherwise claim columns of other fields.
    zSpalten[s].Tag = Filtertag(kFilterAuf, k, konverter ? konverter->Bezeichnung : QString(), e);
    for (qint64 j = 1; j <= e; ++j)
        zSpalten[s + j].Breite = kBreite;
}

void Leistungsraster::FilterSchliessen(qint64 s)
{
    // Opening first brings the name in the tag up to date and gives the tag the open form, which
    // the replacement below relies on. For a column without a converter it does nothing, and the
    // check returns.
    FilterOeffnen(s);
    if (Art(s) != kFilterAuf)
        return;
    // Swaps the kind alone: "filterauf*3*Name*2" becomes "filter*3*Name*2", so number and count
    // stay readable.
    zSpalten[s].Tag.replace(0, kFilterAuf.size(), kFilter);
    // Width 0 hides the input columns but keeps them in the grid, so their cells still feed the
    // converter.
    for (qint64 j = 1; j <= Eingaben(s); ++j)
        zSpalten[s + j].Breite = 0;
}

void Leistungsraster::Umschalten(qint64 s)
{
    if (Art(s) == kFilter)
        FilterOeffnen(s);
    else if (Art(s) == kFilterAuf)
        FilterSchliessen(s);
}

void Leistungsraster::Aktualisieren(const QString& datensatz, const QString& trenner)
{
    const QStringList felder = Datensatztrenner::FelderCSV(datensatz, trenner);
    for (qint64 z = 0; z <= zReiheMax && z < kZeilen; ++z) {
        // From right to left, so that the input cells at s + 1 onwards hold the new record's text
        // before the converter at s joins them.
        for (qint64 s = zSpalten.size() - 1; s >= 0; --s) {
            const QString art = Art(s);
            Zelle& zelle = zZellen[z][s];
            zelle.OhneErgebnis = false;
            if (zSpalten[s].Tag.isEmpty()) {
                zelle.Text.clear();
            } else if (art == kImport || art == kFilterImport) {
                // The tag "import*3" takes field 3, counted from 0; a record with fewer fields
                // gives an empty text. A cell without a source keeps its text.
                if (!zelle.Tag.isEmpty())
                    zelle.Text = felder.value(Zahl(zelle.Tag.section(QLatin1Char('*'), 1, 1)));
            } else if (art == kFilter || art == kFilterAuf) {
                const TransfertabellePtr konverter = Konverter(FilterNummer(s));
                // Without its converter the cell keeps its former text.
                if (!konverter)
                    continue;
                QString eingabe;
                // Each input is followed by a "*", the last one too: "a" and "b" are passed as
                // "a*b*".
                for (qint64 j = 1; j <= Eingaben(s); ++j)
                    eingabe += zZellen[z][s + j].Text + QLatin1Char('*');
                const QString ergebnis = konverter->Ergebnis(eingabe);
                zelle.OhneErgebnis = ergebnis.isEmpty();
                // Without a result the cell shows the converter's name, and OhneErgebnis tells
                // this apart from a real result.
                zelle.Text = ergebnis.isEmpty() ? konverter->Bezeichnung : ergebnis;
            }
        }
    }
}

void Leistungsraster::Zuruecksetzen()
{
    // The converters go with their input columns, so that no former input
    // column is taken for a field.
    for (qint64 s = zSpalten.size() - 1; s >= 0; --s)
        if (Art(s) == kFilter || Art(s) == kFilterAuf)
            FilterLoeschen(s);
    for (Spalte& spalte : zSpalten)
        spalte.Tag.clear();
    // Built after the input columns are removed, so the new rows have the reduced number of cells.
    zZellen = QList<QList<Zelle>>(kZeilen, QList<Zelle>(zSpalten.size()));
}
