/*
 * Turns a part-blocking into rows of text cells: Fuellen writes the group rows, KurseEinfuegen
 * adds the courses of one group. The cells are built as text when a row is written, so later
 * changes to a group or course need the rows written again. The hidden number cells lead from a
 * row back to its group and course.
 */
#include "ui/blocking/KursgruppenlistenModell.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"

namespace
{
QList<ListenSpalte> Spalten()
{
    const QStringList kopf = {QStringLiteral("Bezeichnung"),
                              QString(),
                              QStringLiteral("Schüler"),
                              QStringLiteral("Kurse"),
                              QString(),
                              QStringLiteral("Blöcke"),
                              QStringLiteral("Min"),
                              QStringLiteral("Max")};
    QList<ListenSpalte> spalten;
    for (qsizetype i = 0; i < kopf.size(); ++i) {
        ListenSpalte s;
        s.Ueberschrift = kopf[i];
        s.Versteckt = i == KursgruppenlistenModell::Gruppe || i == KursgruppenlistenModell::Kurs;
        // Centres the visible number columns 2, 3 and 5 to 7.
        if (i == 2 || i == 3 || i >= 5)
            s.Ausrichtung = Qt::AlignCenter;
        // The column type only opens these two columns to editing in general; Bearbeitbar then
        // decides row by row.
        if (i == KursgruppenlistenModell::Kurse || i == KursgruppenlistenModell::Max)
            s.Typ = ListenSpalte::Art::Bearbeitbar;
        spalten.append(s);
    }
    return spalten;
}
} // namespace

KursgruppenlistenModell::KursgruppenlistenModell(QObject* parent)
    : Listeninhalt(Spalten(), parent)
{
}

QStringList KursgruppenlistenModell::Gruppenzeile(const Kursgruppe& gruppe, qint64 position)
{
    // The course count is written even when it is 0, so a group without courses still has a filled
    // cell and passes IstGruppe.
    return {gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt,
            QString::number(position),
            QString::number(gruppe.FachSchueler->Anzahl()),
            QString::number(gruppe.Kurszahl()),
            QString(),
            QString::number(gruppe.Blockzahl),
            QString(),
            QString()};
}

QStringList KursgruppenlistenModell::Kurszeile(const Kursgruppe& gruppe, qint64 position, qint64 kurs)
{
    const KursDatenPtr k = gruppe.ZeigeKurs(kurs);
    // A course that is not found shows 0 pupils. A negative MaxSchueler gives an empty maximum,
    // whereas 0 is written out.
    return {gruppe.Fach + QLatin1Char(' ') + gruppe.KursArt + QLatin1Char(' ') + QString::number(kurs),
            QString::number(position),
            QString::number(k ? k->Schueler->Anzahl() : 0),
            QString(),
            QString::number(kurs),
            QString(),
            QString(),
            k && k->MaxSchueler >= 0 ? QString::number(k->MaxSchueler) : QString()};
}

void KursgruppenlistenModell::Fuellen(const Teilblockung* teilblockung)
{
    // Clearing comes before the null test, so a missing part-blocking leaves an empty list and not
    // the old rows.
    AllesLoeschen();
    if (!teilblockung)
        return;
    for (qint64 g = 0; g <= teilblockung->KursgruppenMax(); ++g)
        NeueZeile(Gruppenzeile(*teilblockung->KursgruppeZeigen(g), g), true);
}

void KursgruppenlistenModell::KurseEinfuegen(qint64 zeile, const Teilblockung& teilblockung)
{
    // The group comes from the hidden cell, not from the row number, because open groups push
    // later ones down: with three courses shown under group 0, group 1 stands in row 4.
    const qint64 g = Zahl(zeile, Gruppe);
    const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(g);
    if (!gruppe)
        return;
    // Courses count from 1 up to and including Kurszahl, while groups count from 0.
    for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
        NeueZeile(Kurszeile(*gruppe, g, k));
}

bool KursgruppenlistenModell::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    // Rows outside the list are turned away before IstGruppe reads a cell of theirs.
    if (zeile < 0 || zeile >= Zeilenzahl())
        return false;
    if (spalte == Kurse)
        return IstGruppe(zeile);
    if (spalte == Max)
        return !IstGruppe(zeile);
    return false;
}
