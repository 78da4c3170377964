// The descriptors of condition fields: which comparisons or choices a
// condition of an if-then module or of the student selection offers on a
// placeholder, whether a value is typed, and its kind.

#include "placeholders/FormularBausteine.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Markierung.h"
#include "student/Geschlechter.h"

#include <functional>

namespace
{
// The lists are split at commas, so no entry may contain one. They hold umlauts and are therefore
// read as UTF-8, not as Latin-1.
const char* const kTextVergleiche = "enthält,enthält nicht,<,=,>";
const char* const kEnthaeltGleich = "enthält,enthält nicht,=";
const char* const kEnthaelt = "enthält,enthält nicht";
const char* const kOrdnung = "<,=,>";
const char* const kGleich = "=";

// Tells where the menu entries come from. Fest takes them from the row itself; markings and
// genders are gathered at each request, because the markings depend on the rule file loaded at
// that time. Keine means there is no menu.
enum class Eintraege { Fest, Kursmarkierungen, Fachmarkierungen, Geschlechter, Keine };

// One row describes one placeholder name. The order of the initialisers in the tables below
// follows the order of these fields.
struct Zeile
{
    // Compared as UTF-8 because of names such as "Straße", without regard to case. Names of the
    // language fields include their "S:".
    const char* name;
    const char* typ;
    Eintraege art;
    const char* eintraege; // for Fest: the comma list
    // The preselected entry, counted from 0: with kOrdnung 1 means "=" and 0 means "<". It has to
    // lie within the row's list.
    qint64 vorgabe;
    // False where picking the menu entry already completes the condition, as with markings and
    // genders, or where there is no menu at all, as with "volljährig".
    bool mitWert;
};

// The names that take a one-character suffix, the half-year of a course.
const Zeile kKursfelder[] = {
    {"Note", "LAUFBAHN", Eintraege::Fest, kEnthaeltGleich, 0, true},
    {"Note(kurz)", "LAUFBAHN", Eintraege::Fest, kEnthaeltGleich, 0, true},
    {"Punkte", "LAUFBAHN", Eintraege::Fest, kOrdnung, 1, true},
    {"Punkte(kurz)", "LAUFBAHN", Eintraege::Fest, kOrdnung, 1, true},
    {"Fehlstd", "LAUFBAHN", Eintraege::Fest, kOrdnung, 1, true},
    {"Fehlstd(unent)", "LAUFBAHN", Eintraege::Fest, kOrdnung, 1, true},
    {"Kurszeichen", "LAUFBAHN", Eintraege::Fest, kGleich, 0, true},
    {"Hinweis", "LAUFBAHN", Eintraege::Fest, kEnthaeltGleich, 0, true},
    {"Kurseigenschaft", "LAUFBAHN", Eintraege::Kursmarkierungen, nullptr, 0, false},
};

// The names without suffix.
const Zeile kFelder[] = {
    {"Fach", "LAUFBAHN", Eintraege::Fest, kGleich, 0, true},
    {"Fach(kurz)", "LAUFBAHN", Eintraege::Fest, kGleich, 0, true},
    {"Fachzeichen", "LAUFBAHN", Eintraege::Fest, kGleich, 0, true},
    {"Facheigenschaft", "LAUFBAHN", Eintraege::Fachmarkierungen, nullptr, 0, false},
    {"Kennung", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Name", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Vorname", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Vornamen", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Rufname", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Straße", "PERSON", Eintraege::Fest, kEnthaeltGleich, 0, true},
    {"Postleitzahl", "PERSON", Eintraege::Fest, kOrdnung, 1, true},
    {"Ort", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Geburtsdatum", "PERSON", Eintraege::Fest, kOrdnung, 1, true},
    {"volljährig", "PERSON", Eintraege::Keine, nullptr, 0, false},
    {"Geburtsort", "PERSON", Eintraege::Fest, kTextVergleiche, 0, true},
    {"Konfession", "PERSON", Eintraege::Fest, kEnthaeltGleich, 0, true},
    {"Geschlecht", "PERSON", Eintraege::Geschlechter, nullptr, 0, false},
    {"Notizen", "PERSON", Eintraege::Fest, kEnthaelt, 0, true},
    {"EintrittDatum", "PERSON", Eintraege::Fest, kOrdnung, 1, true},
    {"S:Sprache", "SPRACHE", Eintraege::Fest, kGleich, 0, true},
    {"S:Sprache(kurz)", "SPRACHE", Eintraege::Fest, kGleich, 0, true},
    {"S:von(kurz)", "SPRACHE", Eintraege::Fest, kOrdnung, 0, true},
    {"S:bis(kurz)", "SPRACHE", Eintraege::Fest, kOrdnung, 0, true},
    {"S:Note", "SPRACHE", Eintraege::Fest, kGleich, 0, true},
    {"S:GeR", "SPRACHE", Eintraege::Fest, kGleich, 0, true},
    {"S:Sonstiges", "SPRACHE", Eintraege::Fest, "Latinum,Kleines Latinum,Graecum,Hebraicum", 0, false},
};

// The names of the visible markings of the loaded rule file, each followed
// by a comma.
QString SichtbareMarkierungen(qint64 max, const std::function<std::shared_ptr<Markierung>(qint64)>& zeige)
{
    QString liste;
    // The bound max is itself a valid index, hence "<=". Gaps and hidden markings are skipped, so
    // a position in the menu is not the index of the marking.
    for (qint64 i = 0; i <= max; ++i) {
        const std::shared_ptr<Markierung> m = zeige(i);
        if (m && m->Sichtbar)
            liste += m->Bezeichnung + QLatin1Char(',');
    }
    return liste;
}

// Returns the comma list for one row. The gathered lists end with a comma, the fixed ones do not.
QString Menuetext(const Zeile& z)
{
    // Without a loaded rule file the marking rows give an empty list instead of failing.
    const auto& apo = KUVRADaten::APODaten;
    switch (z.art) {
    case Eintraege::Fest: return QString::fromUtf8(z.eintraege);
    case Eintraege::Kursmarkierungen:
        return apo ? SichtbareMarkierungen(apo->AlleKursMarkierungMax(),
                                           [&apo](qint64 i) { return apo->AlleKursMarkierungZeigen(i); })
                   : QString();
    case Eintraege::Fachmarkierungen:
        return apo ? SichtbareMarkierungen(apo->AlleFachMarkierungMax(),
                                           [&apo](qint64 i) { return apo->AlleFachmarkierungZeigen(i); })
                   : QString();
    case Eintraege::Geschlechter: {
        QString liste;
        // Variants count from 1 up to and including Anzahl().
        for (qint64 g = 1; g <= Geschlechter::Anzahl(); ++g)
            liste += Geschlechter::Variante(g) + QLatin1Char(',');
        return liste;
    }
    case Eintraege::Keine: break;
    }
    return QString();
}

// The descriptor of the first row of that name; false when none has it.
bool AusTabelle(const QString& name, const Zeile* anfang, const Zeile* ende, Vergleicher& v)
{
    // The first match ends the search, so a second row with the same name would have no effect.
    for (const Zeile* z = anfang; z != ende; ++z) {
        if (name.compare(QString::fromUtf8(z->name), Qt::CaseInsensitive) != 0)
            continue;
        v.Typ = QString::fromUtf8(z->typ);
        // Depends on the kind of row, not on the entries found: a marking field keeps its menu
        // even when the list comes out empty.
        v.hatMenu = z->art != Eintraege::Keine;
        v.mitWert = z->mitWert;
        v.MenuWert = z->vorgabe;
        if (v.hatMenu)
            v.MenuItems.Setzen(Menuetext(*z));
        return true;
    }
    // Nothing in v has been changed at this point, so the caller can still fill in a type of its
    // own.
    return false;
}
} // namespace

namespace FormularBausteine
{
// Tries three forms in turn: check list, course field with a one-character suffix, plain name.
// "<Punkte-3>" is cut to "Punkte-3" and then to "Punkte", which yields the type LAUFBAHN, the menu
// "<,=,>" with "=" preselected, and a typed value.
Vergleicher ZeigeVergleicher(const QString& code)
{
    Vergleicher v;
    // Drops the first and last character without looking at them, so the code must arrive with its
    // brackets. Anything shorter than two characters becomes an empty name, which no row has.
    const QString rumpf = code.size() < 2 ? QString() : code.mid(1, code.size() - 2);
    // Has to come before the suffix test: a check list named "Liste-1" would otherwise be taken
    // for a course field.
    if (rumpf.startsWith(QLatin1String("P:"), Qt::CaseInsensitive)) {
        v.hatMenu = true;
        v.MenuItems.Setzen(QStringLiteral("korrekt,fehlerhaft"));
        v.MenuWert = 0;
        v.Typ = QStringLiteral("PRUEF");
        return v;
    }
    // A one-character suffix: a course field of a half-year.
    if (rumpf.size() >= 2 && rumpf.at(rumpf.size() - 2) == QLatin1Char('-')) {
        // A name missing from the table still counts as course data, but gets no menu from here.
        // Longer suffixes such as "-A1" or "-5,6" do not reach this branch, because their "-" is
        // not the second-last character.
        if (!AusTabelle(rumpf.chopped(2), std::begin(kKursfelder), std::end(kKursfelder), v))
            v.Typ = QStringLiteral("LAUFBAHN");
        return v;
    }
    // The result may be ignored: for an unknown name v stays as it was constructed.
    AusTabelle(rumpf, std::begin(kFelder), std::end(kFelder), v);
    return v;
}
} // namespace FormularBausteine
