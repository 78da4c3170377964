#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Blockungen;
class Lehrerliste;

// The rows of the teacher correction of an old document, without widgets:
// one row per distinct teacher text of the courses (compared ignoring letter
// case, the first spelling met wins), each with the abbreviation the user
// gives it (compared exactly) and the name.
class LehrerAnpassung
{
public:
    struct Zeile
    {
        QString Text;
        QString Kurz;
        QString Name;
    };

    // Builds the rows from the courses of all blockings, in stored order.
    void DatenEintragen(const Blockungen& blockungen);
    bool NameDoppelt(const QString& text) const;
    // The abbreviation of the row of the text; empty when there is none.
    QString SucheKuerzel(const QString& text) const;
    // True when a row other than ausser (from 0) has exactly this abbreviation.
    bool KuerzelDoppelt(const QString& kurz, qint64 ausser) const;
    bool LeereKuerzel() const;
    // Writes abbreviation and name into the row; the refusal, or empty.
    QString Aendern(qint64 zeile, const QString& kurz, const QString& name);
    // Removes the rows (from 0).
    void Loeschen(QList<qint64> zeilen);
    // Gives every course the abbreviation of its text's row (empty without one).
    void LehrerKorrigieren(const Blockungen& blockungen) const;
    // One teacher per row.
    void LehrerlisteErzeugen(Lehrerliste& liste) const;

    QList<Zeile> Zeilen;
};
