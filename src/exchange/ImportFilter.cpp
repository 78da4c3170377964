/*
 * Edits converters as a table of cell texts, on a clone of the document's collection.
 * UpdateTransferTabelle unpacks a converter into zZeilen, and UebernehmeFilter packs the rows
 * back. Unpacking replaces the table, so the commands that switch converters pack first, or typed
 * cells would be lost. Speichern packs, then puts a fresh clone into the collection zQuelle points
 * to. Every row has zSpaltenzahl cells, the last being the result column; methods that change the
 * width must change all rows and the count together.
 */
#include "exchange/ImportFilter.h"

#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"

#include <algorithm>

ImportFilter::ImportFilter()
    : zQuelle(&KUVRADaten::KonverterImport)
{
}

ImportFilter::ImportFilter(TransfertabellenPtr& quelle, int maxBreite)
    : zQuelle(&quelle)
    , zMaxBreite(maxBreite)
{
}

void ImportFilter::InitFilter()
{
    const TransfertabellenPtr& gespeichert = *zQuelle;
    // Without a stored collection the work starts on an empty one, which reaches the document only
    // through Speichern.
    zAlleFilter = gespeichert ? gespeichert->Clone() : std::make_shared<Transfertabellen>();
    UpdateTransferTabelle(nullptr);
}

void ImportFilter::UpdateTransferTabelle(const TransfertabellePtr& t)
{
    zAktuelleTransfertabelle = t;
    zZeilen.clear();
    if (!t) {
        zSpaltenzahl = 2;
        return;
    }
    // The input columns plus one for the result, at least 2 in all. With two input columns, "a*b"
    // becomes the three cells "a", "b" and "", since resize fills up short rows and cuts long
    // ones.
    zSpaltenzahl = std::max<qint64>(t->EingabeSpaltenZahl, 1) + 1;
    const auto reihe = [this](const QString& text) {
        QStringList felder = text.split(QLatin1Char('*'));
        felder.resize(zSpaltenzahl);
        return felder;
    };
    zZeilen.append(reihe(t->ZeigeUeberschrift()));
    for (qint64 r = 1; r <= t->ReihenAnzahl; ++r)
        zZeilen.append(reihe(t->ZeigeReihe(r)));
    zZeilen.append(QStringList(zSpaltenzahl));
}

void ImportFilter::UebernehmeFilter()
{
    if (!zAktuelleTransfertabelle || zZeilen.isEmpty())
        return;
    // The converter is emptied and rebuilt from the table. The last row is left out as the entry
    // row, so a text typed there is stored only once EintragszeileAnhaengen has put a new row
    // below it.
    Transfertabelle& t = *zAktuelleTransfertabelle;
    t.SetzeEingabeSpaltenzahl(zSpaltenzahl - 1);
    t.Reset();
    t.SetzeUeberschrift(zZeilen.first().join(QLatin1Char('*')));
    for (qint64 r = 1; r < zZeilen.size() - 1; ++r)
        t.ZeileAnhaengen(zZeilen.at(r).join(QLatin1Char('*')));
}

void ImportFilter::Speichern()
{
    UebernehmeFilter();
    // The document gets a clone of its own, so that later edits of the working copy do not reach
    // it before the next Speichern.
    if (zAlleFilter) {
        *zQuelle = zAlleFilter->Clone();
        KUVRADaten::DateiGeaendert();
    }
    zFilterGeaendert = false;
}

qint64 ImportFilter::Neu()
{
    if (!zAlleFilter)
        InitFilter();
    UebernehmeFilter();
    zAlleFilter->Anfuegen(std::make_shared<Transfertabelle>());
    const qint64 zeile = zAlleFilter->MaxTabellen();
    UpdateTransferTabelle(zAlleFilter->ZeigeTabelle(zeile));
    GeaendertFilter();
    return zeile;
}

qint64 ImportFilter::Kopie(qint64 zeile)
{
    // Packing first lets the copy include cells edited since the converter was shown.
    UebernehmeFilter();
    const TransfertabellePtr quelle = zAlleFilter ? zAlleFilter->ZeigeTabelle(zeile) : nullptr;
    if (!quelle)
        return -1;
    TransfertabellePtr kopie = quelle->Clone();
    kopie->Bezeichnung =
        Hilfsmittel::MitZusatz(quelle->Bezeichnung, QStringLiteral(" Kopie"), Transfertabelle::MaxBytesBezeichnung());
    zAlleFilter->Anfuegen(kopie);
    UpdateTransferTabelle(kopie);
    GeaendertFilter();
    return zAlleFilter->MaxTabellen();
}

void ImportFilter::Loeschen(qint64 zeile)
{
    UebernehmeFilter();
    // After a deletion no converter is current, so the next UebernehmeFilter cannot write into the
    // removed one.
    if (zAlleFilter && zAlleFilter->Loeschen(zeile))
        UpdateTransferTabelle(nullptr);
    GeaendertFilter();
}

void ImportFilter::Auswahl(qint64 zeile)
{
    UebernehmeFilter();
    UpdateTransferTabelle(zAlleFilter ? zAlleFilter->ZeigeTabelle(zeile) : nullptr);
}

void ImportFilter::Umbenennen(qint64 zeile, const QString& name)
{
    const TransfertabellePtr t = zAlleFilter ? zAlleFilter->ZeigeTabelle(zeile) : nullptr;
    if (t && t->Bezeichnung != name) {
        t->Bezeichnung = name;
        GeaendertFilter();
    }
}

void ImportFilter::ZelleSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if (zeile < 0 || zeile >= zZeilen.size() || spalte < 0 || spalte >= zSpaltenzahl)
        return;
    // Setting the same text again must not mark the converters as changed.
    if (zZeilen[zeile][spalte] == text)
        return;
    zZeilen[zeile][spalte] = text;
    GeaendertFilter();
}

qint64 ImportFilter::Zeilenbytes(qint64 zeile) const
{
    // One star between each two cells: the cells "a", "ü" and "" take 2 + 1 + 2 + 0 = 5 bytes in
    // UTF-8.
    qint64 bytes = zSpaltenzahl - 1;
    for (qint64 s = 0; s < zSpaltenzahl; ++s)
        bytes += Zelle(zeile, s).toUtf8().size();
    return bytes;
}

qint64 ImportFilter::Zellenbytes(qint64 zeile, qint64 spalte) const
{
    const qint64 andere = Zeilenbytes(zeile) - Zelle(zeile, spalte).toUtf8().size();
    // A row already over the limit leaves 0, not a negative length.
    return std::max<qint64>(0, Transfertabelle::MaxBytesZeile() - andere);
}

bool ImportFilter::NeueZeileNoetig(qint64 zeile, qint64 spalte) const
{
    return !zZeilen.isEmpty() && zeile == zZeilen.size() - 1 && !Zelle(zeile, spalte).isEmpty();
}

void ImportFilter::EintragszeileAnhaengen()
{
    if (zAktuelleTransfertabelle)
        zZeilen.append(QStringList(zSpaltenzahl));
}

std::pair<qint64, qint64> ImportFilter::Tab(qint64 zeile, qint64 spalte) const
{
    // Moves right, then to the start of the next row; from the last cell of the table it wraps to
    // the first.
    if (spalte < zSpaltenzahl - 1)
        return {zeile, spalte + 1};
    if (zeile < zZeilen.size() - 1)
        return {zeile + 1, 0};
    return {0, 0};
}

bool ImportFilter::Plus()
{
    if (!PlusMoeglich())
        return false;
    // The new cell's star lengthens every stored row by one byte.
    for (qint64 z = 0; z < Zeilenzahl(); ++z)
        if (Zeilenbytes(z) >= Transfertabelle::MaxBytesZeile())
            return false;
    // The result column moves one place to the right; the new input column
    // before it starts empty, heading included.
    for (QStringList& zeile : zZeilen) {
        // The cells "a", "x" first become "a", "x", "x" and then "a", "", "x".
        zeile.append(zeile.value(zSpaltenzahl - 1));
        zeile[zSpaltenzahl - 1].clear();
    }
    ++zSpaltenzahl;
    GeaendertFilter();
    return true;
}

QString ImportFilter::KeinPlatzFuerSpalte()
{
    return QStringLiteral("Der Konverter bekommt keine weitere Spalte: eine seiner Zeilen nimmt schon %1 Bytes ein, "
                          "so viele, wie eine Zeile höchstens aufnimmt.")
        .arg(Transfertabelle::MaxBytesZeile());
}

void ImportFilter::Minus()
{
    if (!MinusMoeglich())
        return;
    // The result column moves over the last input column, whose values go.
    for (QStringList& zeile : zZeilen) {
        // The cells "a", "b", "x" become "a", "x". MinusMoeglich keeps at least one input column,
        // so the index stays valid.
        zeile[zSpaltenzahl - 2] = zeile.value(zSpaltenzahl - 1);
        zeile.removeLast();
    }
    --zSpaltenzahl;
    GeaendertFilter();
}

int ImportFilter::Breite() const
{
    // With the default limit, 3 columns give 240 pixels and 5 give 320 instead of 400.
    return int(std::min<qint64>(kSpaltenbreite * zSpaltenzahl, zMaxBreite));
}

QString ImportFilter::Spaltenbreiten() const
{
    QStringList breiten;
    for (qint64 s = 0; s < zSpaltenzahl; ++s)
        breiten << QString::number(kSpaltenbreite);
    return breiten.join(QLatin1Char(','));
}

bool ImportFilter::Verschieben(qint64 von, qint64 nach)
{
    if (!Ziehbar(von))
        return false;
    // Ziehbar has ensured at least three rows, so the lower bound cannot exceed the upper one, as
    // clamp requires. In a table of 5 rows a target of 9 becomes 3.
    nach = std::clamp<qint64>(nach, 1, zZeilen.size() - 2);
    if (nach != von)
        zZeilen.move(von, nach);
    // Every move counts as a change, as one the user made.
    GeaendertFilter();
    return true;
}
