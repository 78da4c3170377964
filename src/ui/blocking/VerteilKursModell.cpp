/*
 * Supplies the column layout, the cell flags and the drag and drop of the course table. Whether a
 * row stands for a course is read from its "Kurse" cell, and flags and drops both build on that
 * test. A drag travels as UTF-8 text: Ziehen supplies it, mimeData packs it, canDropMimeData
 * checks the target row, and dropMimeData hands it on to Ablegen.
 */
#include "ui/blocking/VerteilKursModell.h"

const QString VerteilKursModell::Format = QStringLiteral("kuvra.kursschueler");

namespace
{
// The order must match the enum Spalten, whose values address the cells: Kurse is 3, the fourth
// entry here.
QList<ListenSpalte> Spaltenliste()
{
    const auto spalte = [](const QString& ueberschrift, bool versteckt, Qt::Alignment ausrichtung,
                           ListenSpalte::Art art) {
        ListenSpalte s;
        s.Ueberschrift = ueberschrift;
        s.Versteckt = versteckt;
        s.Ausrichtung = ausrichtung;
        s.Typ = art;
        return s;
    };
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment mitte = Qt::AlignCenter;
    return {spalte(QStringLiteral("Bezeichnung"), false, links, ListenSpalte::Art::Text),
            spalte(QString(), true, links, ListenSpalte::Art::Text),
            spalte(QStringLiteral("Schüler"), false, mitte, ListenSpalte::Art::Text),
            spalte(QStringLiteral("Kurse"), false, mitte, ListenSpalte::Art::Bearbeitbar),
            spalte(QString(), true, links, ListenSpalte::Art::Text),
            spalte(QStringLiteral("neu"), false, mitte, ListenSpalte::Art::Ankreuzfeld)};
}
} // namespace

VerteilKursModell::VerteilKursModell(QObject* parent)
    : Listeninhalt(Spaltenliste(), parent)
{
}

// A row out of range is no course row, which also turns away the row -1 that Qt passes for a drop
// outside the items.
bool VerteilKursModell::IstKurszeile(qint64 zeile) const
{
    return zeile >= 0 && zeile < Zeilenzahl() && Zelle(zeile, Kurse).isEmpty();
}

Qt::ItemFlags VerteilKursModell::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Listeninhalt::flags(index);
    // Only the "Kurse" cell of a group row opens an editor.
    if (index.isValid() && Spalte(index.column()) == Kurse && IstKurszeile(index.row()))
        f &= ~Qt::ItemIsEditable;
    if (index.isValid() && IstKurszeile(index.row()))
        f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return f;
}

QMimeData* VerteilKursModell::mimeData(const QModelIndexList& indizes) const
{
    // Without a handler, or when it answers with an empty text, the result is null and Qt starts
    // no drag. Only the row of the first index is carried.
    if (indizes.isEmpty() || !Ziehen)
        return nullptr;
    const QString daten = Ziehen(indizes.first().row());
    if (daten.isEmpty())
        return nullptr;
    auto* mime = new QMimeData();
    mime->setData(Format, daten.toUtf8());
    return mime;
}

bool VerteilKursModell::canDropMimeData(const QMimeData* daten, Qt::DropAction, int zeile, int,
                                        const QModelIndex& eltern) const
{
    // A drop onto an item arrives with that item as eltern; a drop between rows has no valid
    // eltern and names the row in zeile.
    const qint64 ziel = eltern.isValid() ? eltern.row() : zeile;
    return daten && daten->hasFormat(Format) && IstKurszeile(ziel);
}

bool VerteilKursModell::dropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                                     const QModelIndex& eltern)
{
    if (!canDropMimeData(daten, aktion, zeile, spalte, eltern) || !Ablegen)
        return false;
    Ablegen(eltern.isValid() ? eltern.row() : zeile, QString::fromUtf8(daten->data(Format)));
    // The window rewrites the rows itself; the view must add none.
    return false;
}
