#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class Dateiextern;
class Textdaten;

// The assignment of another document's text modules to the open document's,
// for the document modules and the global ones: the rows of the four lists
// of the import window's text page, filled with an assignment by name, the
// moves of a drag and drop, and the adoption into both documents in memory
// (the other document's file is never written).
class TextZuordnung
{
public:
    // A row of an existing-texts list: the open document's module (empty in
    // a new-module row), the import index of the assigned module (-1 none)
    // and its name.
    struct Vorhanden
    {
        QString Name;
        qint64 Index = -1;
        QString Zugeordnet;
    };
    // A row of a new-texts list, in ascending order of import index.
    struct Neu
    {
        QString Name;
        qint64 Index = 0;
    };
    struct Paar
    {
        QList<Vorhanden> Vorhandene;
        QList<Neu> Neue;
    };
    Paar Basis;
    Paar Global;

    // Both pairs afresh: each module of the open document assigned the first
    // namesake of the other (letter case ignored); the other's modules that
    // match none offered as new.
    void Fuellen(const Textdaten& eigeneBasis, const Textdaten& fremdeBasis, const Textdaten& eigeneGlobal,
                 const Textdaten& fremdeGlobal);
    static void Fuellen(Paar& paar, const Textdaten& eigene, const Textdaten& fremde);

    // A new text k (name n) dropped at row position p of the existing-texts
    // list: onto a row (its earlier module goes back) or, from the row count
    // on, as a new-module row.
    static void Zuordnen(Paar& paar, qint64 k, qint64 p, const QString& n);
    // The assignment of existing-texts row r dragged back.
    static void Zurueckziehen(Paar& paar, qint64 r);
    // Module k back into the new-texts list at its place in index order.
    static void Zuruecklegen(Paar& paar, qint64 k, const QString& n);
    // "neue Texte übernehmen": every new text, from the last, into a new-module row.
    static void AlleAlsNeu(Paar& paar);

    // "OK": new-module rows become modules of the open document under a name
    // unique there (the other module renamed alike, its text taken for
    // document modules, empty for global ones); assigned modules of the other
    // document take their partner's name; unassigned ones leave the other
    // document's list. What was appended, per kind.
    struct Ergebnis
    {
        bool BasisNeu = false;
        bool GlobalNeu = false;
    };
    Ergebnis Anwenden(Textdaten& eigeneBasis, Textdaten& fremdeBasis, Textdaten& eigeneGlobal) const;

    // The base name, or the base name and the first number from 1 that no
    // module of the list bears (letter case ignored), the base name cut so
    // that both keep within the stored name's bytes.
    static QString FreierName(const Textdaten& liste, const QString& basis);
};
