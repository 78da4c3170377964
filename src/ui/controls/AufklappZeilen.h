#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One row of an accordion list: a section heading with its title, its number
// of content rows, the key its owner chose and its state, or an empty
// placeholder row below an open heading.
struct AufklappZeile
{
    QString Titel;
    qint64 Anzahl = 0;
    QString Schluessel;
    // "auf" open, "zu" closed, empty for a placeholder row.
    QString Zustand;

    bool IstUeberschrift() const { return !Zustand.isEmpty(); }
    bool IstOffen() const { return Zustand == QLatin1String("auf"); }
};

// What the list tells its owner: a section's content is to be laid over its
// placeholder rows (Eintragen, with the offset of the first placeholder row
// from the list's top edge), or a section has just closed (Loeschen).
struct AufklappEreignis
{
    enum class Art { Eintragen, Loeschen };
    Art art;
    qint64 Zeile;
    qint64 Oben;
    QString Schluessel;

    bool operator==(const AufklappEreignis&) const = default;
};

// The rows of an accordion list and how they open and close, without widgets.
// A section that opens gets as many placeholder rows below its heading as it
// has content rows; one that closes loses them. With any number of sections
// open (Einzel false) every open section is announced again after each change,
// since the rows below moved; with at most one open (Einzel true) opening a
// section first closes the other one and announces only the new one.
//
// The operations return the events in the order in which the owner is to
// hear them, after the rows have changed.
class AufklappZeilen
{
public:
    explicit AufklappZeilen(bool einzel);

    bool Einzel() const { return zEinzel; }
    void SetzeZeilenhoehe(qint64 hoehe) { zZeilenhoehe = hoehe; }
    qint64 Zeilenhoehe() const { return zZeilenhoehe; }

    qint64 Anzahl() const { return zZeilen.size(); }
    // A placeholder row outside the list.
    AufklappZeile Zeile(qint64 i) const;

    // No rows; no event (the owner hides its content itself).
    void Reset();
    // Appends a heading, closed or opened.
    QList<AufklappEreignis> NeueZeile(const QString& titel, qint64 anzahl, const QString& schluessel, bool offen);
    // Open a closed heading, close an open one; any other row changes nothing.
    QList<AufklappEreignis> Aufklappen(qint64 r);
    QList<AufklappEreignis> Zuklappen(qint64 r);
    // A click: a heading opens or closes, a placeholder row does nothing.
    QList<AufklappEreignis> Klick(qint64 r);
    // Changes the number of content rows of the first heading with the key;
    // an open section gets or loses placeholder rows to match. No event.
    void KorrigiereZeile(const QString& schluessel, qint64 anzahl);
    // The height that shows every row inside a one-point border; an empty
    // list of any number of open sections is 0 high.
    qint64 Hoehe() const;

private:
    qint64 Oben(qint64 r) const { return (r + 1) * zZeilenhoehe + 1; }
    void PlatzhalterEinfuegen(qint64 nach, qint64 anzahl);
    void PlatzhalterEntfernen(qint64 nach, qint64 anzahl);
    void AlleOffenenMelden(QList<AufklappEreignis>& ereignisse) const;

    bool zEinzel;
    qint64 zZeilenhoehe = 20;
    QList<AufklappZeile> zZeilen;
};
