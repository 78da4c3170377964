#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class Schueler;

// The rules of the tab "Daten" without its widgets: what a typed or left
// date, a typed year group, a ticked repeated half-year, a chosen gender and
// a chosen regulation version do to the working copy. Each operation marks
// the copy changed through the record's own change operations; the page
// shows the results and adjusts the save tool. The tests drive it headless,
// with a day of their own as today.
class DatenSteuerung
{
public:
    // The two date fields of the tab.
    enum class Datumsfeld { Geburtstag, Eintritt };

    // Today's date for the adult box; the computer's clock unless a test
    // installs another.
    std::function<QDate()> Heute = [] { return QDate::currentDate(); };

    // The stored text of a date field.
    static QString Datum(const Schueler& s, Datumsfeld feld);

    // While typing: marks the personal data changed when the text differs
    // from the stored date; true when it did. The stored date stays.
    static bool DatumGetippt(Schueler& s, Datumsfeld feld, const QString& text);

    // Leaving a date field with its text: an empty text empties the date; a
    // usable date is stored in the normal form ("1.2.2005" as "01.02.2005").
    // An unusable one (no calendar date, a year below 1900) sounds the beep,
    // leaves the stored date and stays in the field with the reason. A text
    // equal to the stored date is left as it stands, so a date kept from an
    // old document never traps the focus.
    struct Datumsende
    {
        bool Angenommen = true; // false: refused, the field keeps the focus
        QString Anzeige;        // what the field shows afterwards
        QString Grund;          // why it was refused, with the expected form
    };
    static Datumsende DatumVerlassen(Schueler& s, Datumsfeld feld, const QString& text);

    // The adult box: 18 or older today.
    bool Volljaehrig(const Schueler& s) const;

    // The abbreviation of the student's half-year of entry, as the rule file
    // gives it.
    static QString EintrittHalbjahrText(const Schueler& s);
    // The abbreviations of the rule file's half-years 1 to HalbjahrMax.
    static QStringList HalbjahrKuerzel();
    // The year-group field left with its text: the last half-year whose
    // abbreviation equals it becomes the half-year of entry; true when that
    // changed it (the copy is then marked). A text matching none changes
    // nothing.
    static bool EintrittHalbjahrVerlassen(Schueler& s, const QString& text);

    // Ticking or unticking the box of half-year h.
    static void WiederholungSetzen(Schueler& s, qint64 h, bool wiederholt);

    // The gender menu's entry of that text was chosen.
    static void GeschlechtWaehlen(Schueler& s, const QString& text);

    // The regulation versions' names in the order of the rule file, and the
    // row of the student's version (-1 when the rule file lacks it).
    static QStringList APONamen();
    static qint64 APOZeile(const Schueler& s);
    // Moves the copy to the version in that row of the pop-up menu.
    static void APOaendern(Schueler& s, qint64 zeile);
};
