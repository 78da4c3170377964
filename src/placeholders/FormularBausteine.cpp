// The placeholder catalogue, its categories, the example values and editable
// flags.

#include "placeholders/FormularBausteine.h"

namespace
{
// The suffix sets of the catalogue.
const QString kHalbjahre = QStringLiteral("0,1,2,3,4,5,6");
// These suffixes share no member with kHalbjahre, so an entry takes either the one kind or the
// other: "Abiturfach-A1" is admissible, "Abiturfach-1" is not.
const QString kAbitur = QStringLiteral("A1,A2,A3,A4");
// A part of kHalbjahre: "FHRNote-4" is admissible, "FHRNote-3" is not.
const QString kFHR = QStringLiteral("4,5,6");

// One catalogue row as plain data. ErzeugeDatenbausteine turns each row into a shared Baustein;
// lookups work on those and do not read the rows.
struct Zeile
{
    // The key for lookups by number and for the category contents. It is independent of the row's
    // place (117 stands between 17 and 18), and there are gaps: 88 has no row.
    qint64 nr;
    // UTF-8 text, matched with letter case ignored. It must not contain "-", because
    // OhneErweiterung cuts a placeholder there and the entry could no longer be found through one.
    const char* name;
    // Shown as it stands. An empty example, as in row 65, looks to the caller of
    // LiefereDatenbeispiel just like an unknown placeholder; a single blank does not.
    const char* beispiel;
    bool edierbar;
    // Points to one of the suffix sets above, or is nullptr for an entry that takes the bare name
    // only. The text is read when the catalogue is built.
    const QString* erweiterung;
};

// The catalogue in build order; the build order decides between entries of
// equal name ("Note" is 18, 77 is reached by its number only).
const Zeile kKatalog[] = {
    {1, "Name", "Beispielmeier", false, nullptr},
    {2, "Vornamen", "Klara Maximiliane", false, nullptr},
    {3, "Straße", "Am Markt 12", true, nullptr},
    {4, "Postleitzahl", "24568", true, nullptr},
    {5, "Ort", "Kralsfeld", true, nullptr},
    {6, "Geburtsdatum", "29.2.1990", true, nullptr},
    {7, "Geburtsort", "Ratzeburg", true, nullptr},
    {8, "Konfession", "ev", true, nullptr},
    {9, "Geschlecht", "w", true, nullptr},
    {10, "Notizen", "Notiz über den Schüler!", true, nullptr},
    {11, "Summe Fehlstd", "14", false, &kHalbjahre},
    {12, "Summe Fehlstd(unent)", "11", false, &kHalbjahre},
    {13, "Manuell Fehlstd", "13", true, &kHalbjahre},
    {14, "Manuell Fehlstd(unent)", "10", true, &kHalbjahre},
    {15, "Fach", "Sozialwissenschaften", false, nullptr},
    {16, "Fach(kurz)", "SW", false, nullptr},
    {17, "Fachzeichen", "2", false, nullptr},
    {117, "Facheigenschaft", "3. Abiturfach", false, nullptr},
    {18, "Note", "befriedigend", false, &kHalbjahre},
    {19, "Note(kurz)", "3+", true, &kHalbjahre},
    {20, "Punkte", "09", true, &kHalbjahre},
    {120, "Punkte(kurz)", "9", true, &kHalbjahre},
    {21, "Fehlstd", "3", true, &kHalbjahre},
    {22, "Fehlstd(unent)", "2", true, &kHalbjahre},
    {23, "Kurszeichen", "L", false, &kHalbjahre},
    {118, "Kurseigenschaft", "Wertungskurs", false, &kHalbjahre},
    {24, "Abiturfach", "Sozialwissenschaften", false, &kAbitur},
    {25, "Abiturfach(kurz)", "SW", false, &kAbitur},
    {26, "schriftliche Note", "befriedigend", false, &kAbitur},
    {27, "schriftliche Note(kurz)", "3+", true, &kAbitur},
    {28, "schriftliche Punkte", "09", true, &kAbitur},
    {121, "schriftliche Punkte(kurz)", "9", true, &kAbitur},
    {29, "mündliche Note", "ausreichend", false, &kAbitur},
    {30, "mündliche Note(kurz)", "4+", true, &kAbitur},
    {31, "mündliche Punkte", "06", true, &kAbitur},
    {122, "mündliche Punkte(kurz)", "6", true, &kAbitur},
    {32, "Durchschnitt", "9,75", false, &kAbitur},
    {33, "Notenbereich", "516-532", false, nullptr},
    {34, "Lernleistung Note", "befriedigend", false, nullptr},
    {35, "Lernleistung Note(kurz)", "3+", true, nullptr},
    {36, "Lernleistung Punkte", "09", true, nullptr},
    {123, "Lernleistung Punkte(kurz)", "9", true, nullptr},
    {37, "GKSumme", "210", false, nullptr},
    {38, "LKSumme", "138", false, nullptr},
    {39, "Block1Summe", "348", false, nullptr},
    {40, "ZwischenSumme", "168", false, nullptr},
    {41, "Block2Summe", "154", false, nullptr},
    {42, "GesamtSumme", "502", false, nullptr},
    {43, "Endnote", "2,4", false, nullptr},
    {44, "WortNote", "zwei", false, nullptr},
    {45, "WortZehntel", "vier", false, nullptr},
    {46, "lfd. Nr", "21", false, nullptr},
    {47, "Datum", "17.06.2010", false, nullptr},
    {48, "Schule", "Gymnasium am See", false, nullptr},
    {49, "Name, Rufname", "Beispielmeier, Maximiliane", false, nullptr},
    {50, "Rufname Name", "Maximiliane Beispielmeier", false, nullptr},
    {51, "Kursdaten", " ", false, nullptr},
    {52, "Laufbahn Defizite", " ", false, nullptr},
    {53, "Beratungslehrer sprechen", " ", false, nullptr},
    {54, "Sprache", " ", false, nullptr},
    {55, "Sprache(kurz)", " ", false, nullptr},
    {56, "GKPunkte", "11", false, nullptr},
    {57, "LKPunkte", "18", false, nullptr},
    {58, "Fachmarkierung", "2. Leistungsfach", false, nullptr},
    {59, "LKsGewertet", "8", false, nullptr},
    {60, "GKsGewertet", "27", false, nullptr},
    {61, "LKPunkte(einfach)", "9", false, nullptr},
    {62, "wird geprüft", "x", false, &kAbitur},
    {63, "ZwischenPunkte", "45", false, &kAbitur},
    {64, "AbiturPunkte", "46", false, &kAbitur},
    {65, "Unterrichtsveranstaltungen", "", true, &kHalbjahre},
    {66, "Bemerkungen", "", true, &kHalbjahre},
    {67, "außerunterrichtliches Engagement", "", true, &kHalbjahre},
    {68, "Leistungsbereitschaft", "gut", true, &kHalbjahre},
    {69, "Zuverlässigkeit/Sorgfalt", "gut", true, &kHalbjahre},
    {70, "Sozialverhalten", "gut", true, &kHalbjahre},
    {71, "LKSumme(einfach)", "69", false, nullptr},
    {72, "AuswahlDurchschnitt", "9,75", false, nullptr},
    {73, "Ausgleich", "10", false, &kAbitur},
    {74, "AusgleichSumme", "19", false, nullptr},
    {75, "von", " ", false, nullptr},
    {76, "bis", " ", false, nullptr},
    {77, "Note", " ", false, nullptr},
    {78, "GeR", " ", false, nullptr},
    {79, "Sonstiges", " ", false, nullptr},
    {80, "PunktSumme", "348", false, nullptr},
    {81, "Fach/Art/Block", "DLK6", false, &kHalbjahre},
    {82, "Art/Fach/Block", "LKD6", false, &kHalbjahre},
    {83, "Fach/Art/Nr", "DLK2", false, &kHalbjahre},
    {84, "Art/Fach/Nr", "LKD2", false, &kHalbjahre},
    {85, "Kennung", "12345", false, nullptr},
    {86, "von(kurz)", " ", false, nullptr},
    {87, "bis(kurz)", " ", false, nullptr},
    {89, "Lernleistung Abiturpunkte", "36", false, nullptr},
    {90, "FHRLKSumme(einfach)", "41", false, &kFHR},
    {91, "FHRLKSumme", "82", false, &kFHR},
    {92, "FHRGKSumme", "100", false, &kFHR},
    {93, "FHRSumme", "182", false, &kFHR},
    {94, "FHRNote", "2,4", false, &kFHR},
    {95, "FHRWortNote", "zwei", false, &kFHR},
    {96, "FHRWortZehntel", "vier", false, &kFHR},
    {97, "EintrittDatum", "01.08.2013", true, nullptr},
    {98, "ManuellWahl Fehlstd", "N", true, nullptr},
    {99, "Blocknummer", "3", false, &kHalbjahre},
    {100, "Lehrerkürzel", "KÜR", false, &kHalbjahre},
    {101, "Lehrername", "Name", false, &kHalbjahre},
    {102, "Kursnummer", "2", false, &kHalbjahre},
    {103, "Kurs", "D GK 2 (Meier)", false, nullptr},
    {104, "Status", "bestanden", false, nullptr},
    {105, "Hinweis", "Info", true, nullptr},
    {106, "Feststellungsprüfung", "Feststellungstext", false, nullptr},
    {107, "angesetzt", "x", false, &kAbitur},
    {108, "freiwillig", "x", false, &kAbitur},
    {109, "volljährig", "x", false, nullptr},
    {110, "Klasse", "Q1", false, &kHalbjahre},
    {111, "Stufe", "12", false, &kHalbjahre},
    {112, "Lernabschnitt", "2022", false, &kHalbjahre},
    {113, "Halbjahr", "2", false, &kHalbjahre},
    {114, "LABezeichnung", "2-Schuljahr 2022/23", false, &kHalbjahre},
    {115, "HalbjahrKurz", "Q1.2", false, &kHalbjahre},
    {116, "HalbjahrBezeichnung", "Qualifikationsphase 1 - 2.Halbjahr", false, &kHalbjahre},
    {200, "Rufname", "Maximiliane", false, nullptr},
};

// One category as plain data. It carries no number: ErzeugeRubriken counts the rows, so a row put
// in or taken out in the middle renumbers all that follow.
struct RubrikZeile
{
    // Not unique: "Personaldaten" heads categories 2, 13 and 30, so a category can be told only by
    // its number.
    const char* ueberschrift;
    // A comma list of entry numbers, empty for categories such as 6 and 7. Some members, 996 to
    // 999, have no row in the catalogue, so LiefereBaustein gives nullptr for them.
    const char* inhalte;
};

// The categories 1 to 32 in number order. Category 16 keeps the blank after
// its first comma; the content trees read the members as numbers.
const RubrikZeile kRubriken[] = {
    {"Allgemeine Daten", "46,47,48,998,110,111,112,113,114,115,116"},
    {"Personaldaten", "85,1,2,200,3,4,5,6,7,8,9,10,97,106"},
    {"Fehlstunden", "999,11,12,13,14"},
    {"Fachdaten", "15,16,17,56,61,57,58,72"},
    {"Abiturfachdaten", "24,25,26,27,28,121,29,30,31,122,32,73,63,62,107,108,64,100,101"},
    {"Textbausteine", ""},
    {"globale Textbausteine", ""},
    {"Prüfergebnisse", ""},
    {"Abiturfachdaten", "34,35,36,123,89,997,24,25,26,27,28,121,29,30,31,122,32,73,63,62,107,108,64,100,101"},
    {"Qualifikationsdaten", "37,71,38,80,74,39,59,60,40,41,42,33,43,44,45"},
    {"Allgemeine Daten", "47,48,998,110,111,112,113,114,115,116"},
    {"Allgemeine Daten", "46"},
    {"Personaldaten", "85,1,2,200,49,50,3,4,5,6,7,8,9,10,97"},
    {"Kursdaten", "17,18,19,20,120,21,22,23,105"},
    {"Qualifikationsdaten", "37,71,38,80,74,39,59,60,40,41,42,33,43,104"},
    {"Fehlstunden", "98, 998,11,12,13,14"},
    {"Fehlstunden", "999,11,12"},
    {"Zeugnisdaten", "52,53,998,65,66,67,68,69,70"},
    {"Sprachen", "54,55,75,76,77,78,79"},
    {"Kursdaten", "998,18,19,20,120,21,22,23,105,100,101,102"},
    {"Organisationsdaten", "998,99,81,82,83,84"},
    {"Sprachen", "54,55,86,87,77,78,79"},
    {"Abiturfachdaten", "26,27,28,121,29,30,31,122,32,73,63,62,107,108,64"},
    {"FHR", "996,90,91,92,93,94,95,96"},
    {"Zeugnisdaten", "998,65,66,67,68,69,70"},
    {"Zeugnisdaten", "65,66,67,68,69,70"},
    {"Fachkurse", "15,16,17,117,998,18,19,20,120,21,22,23,118,105"},
    {"bedingte Bausteine", ""},
    {"bedingte Bausteine", ""},
    {"Personaldaten", "85,1,2,200,3,4,5,6,109,7,8,9,10,97"},
    {"Zusatznoten", ""},
    {"Sprachen", "54,55,79"},
};

// The module's lists, built on first use and rebuilt with every document.
QList<BausteinPtr>& zDatenBauSteine()
{
    // An empty list means "not built yet"; Katalog relies on that.
    static QList<BausteinPtr> liste;
    return liste;
}

// The counterpart for the categories, filled by ErzeugeRubriken and read through Rubriken.
QList<RubrikPtr>& zRubriken()
{
    static QList<RubrikPtr> liste;
    return liste;
}

// Read access to the entries that builds them when needed, so lookups work without a prior call of
// ErzeugeBausteine. The reference is to the shared list itself, whose content a rebuild replaces;
// it must not be walked across one.
const QList<BausteinPtr>& Katalog()
{
    if (zDatenBauSteine().isEmpty())
        FormularBausteine::ErzeugeDatenbausteine();
    return zDatenBauSteine();
}

// Works for the categories as Katalog does for the entries; either list can be built without the
// other.
const QList<RubrikPtr>& Rubriken()
{
    if (zRubriken().isEmpty())
        FormularBausteine::ErzeugeRubriken();
    return zRubriken();
}

// The body of a placeholder: without its first and its last character.
QString Innen(const QString& platzhalter)
{
    // The two outer characters are dropped without a look at what they are: "[Note-3]" gives
    // "Note-3". Text shorter than two characters gives an empty body, which matches no entry.
    return platzhalter.size() < 2 ? QString() : platzhalter.mid(1, platzhalter.size() - 2);
}

// Letter case is ignored, so "t:" counts as "T:".
bool Praefix(const QString& rumpf, const char* praefix)
{
    return rumpf.startsWith(QLatin1String(praefix), Qt::CaseInsensitive);
}

// The name of a body without prefix: cut before the first "-".
QString OhneErweiterung(const QString& rumpf)
{
    // "Note-3" is cut at index 4 and gives "Note". The suffix is dropped unchecked; whether it is
    // admissible is for Baustein::Korrekt to say.
    const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
    return strich < 0 ? rumpf : rumpf.left(strich);
}
} // namespace

namespace FormularBausteine
{
// Replaces both lists even if they are already filled. Entries handed out earlier stay alive
// through their shared pointers but are no longer the objects in the lists, so compare entries by
// number, not by pointer.
void ErzeugeBausteine()
{
    ErzeugeDatenbausteine();
    ErzeugeRubriken();
}

void ErzeugeDatenbausteine()
{
    // Filled aside and moved in at the end, so the shared list is replaced in one step by a
    // complete one.
    QList<BausteinPtr> liste;
    liste.reserve(std::size(kKatalog));
    // The names and examples hold umlauts and ß as UTF-8, hence fromUtf8. A row without a suffix
    // set passes an empty text, which Baustein takes as "no suffixes".
    for (const Zeile& z : kKatalog)
        liste.append(std::make_shared<const Baustein>(z.nr, QString::fromUtf8(z.name), QString::fromUtf8(z.beispiel),
                                                      z.edierbar, z.erweiterung ? *z.erweiterung : QString()));
    zDatenBauSteine() = std::move(liste);
}

void ErzeugeRubriken()
{
    QList<RubrikPtr> liste;
    // Raised before use, so the first row becomes category 1 and the last one 32.
    qint64 nr = 0;
    for (const RubrikZeile& r : kRubriken)
        liste.append(
            std::make_shared<const Rubrik>(++nr, QString::fromUtf8(r.ueberschrift), QString::fromUtf8(r.inhalte)));
    zRubriken() = std::move(liste);
}

// Returned by value: the caller's list keeps its entries when a later rebuild replaces the shared
// one.
QList<BausteinPtr> Datenbausteine()
{
    return Katalog();
}

// Searches by number and is the only one of the two lookups that reaches entry 77. A number
// without a row, such as 88, gives nullptr, so callers must check the result.
BausteinPtr LiefereBaustein(qint64 nr)
{
    for (const BausteinPtr& b : Katalog())
        if (b->Nr == nr)
            return b;
    return nullptr;
}

// Expects the bare name, without brackets or suffix: "Note-3" finds nothing, "note" finds entry
// 18. The first match in build order wins, so moving rows of equal name changes the result.
BausteinPtr LiefereBaustein(const QString& name)
{
    // "Vorname" is accepted as a second spelling; the catalogue itself has only "Vornamen".
    const QString gesucht =
        name.compare(QLatin1String("Vorname"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Vornamen") : name;
    for (const BausteinPtr& b : Katalog())
        if (b->Bezeichnung.compare(gesucht, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// An unknown number gives an empty text instead of an error.
QString DatenBezeichnung(qint64 nr)
{
    const BausteinPtr b = LiefereBaustein(nr);
    return b ? b->Bezeichnung : QString();
}

QString LiefereDatenbeispiel(const QString& platzhalter)
{
    const QString rumpf = Innen(platzhalter);
    // The prefixed kinds are answered before the catalogue is asked, as no entry there bears such
    // a name; without these checks their example would be empty.
    if (Praefix(rumpf, "T:"))
        return QStringLiteral("Dies ist ein Textbaustein.");
    if (Praefix(rumpf, "G:"))
        return QStringLiteral("Dies ist ein globaler Textbaustein.");
    if (Praefix(rumpf, "Z:"))
        return QStringLiteral("2+");
    // As the suffix is cut off, "[Note-3]" and "[Note-9]" both give "befriedigend", though only
    // the first is admissible.
    const BausteinPtr b = LiefereBaustein(OhneErweiterung(rumpf));
    return b ? b->Beispiel : QString();
}

bool IstEdierbar(const QString& platzhalter)
{
    const QString rumpf = Innen(platzhalter);
    // For the prefixed kinds the prefix alone decides, whatever name follows it.
    if (Praefix(rumpf, "T:") || Praefix(rumpf, "Z:"))
        return true;
    if (Praefix(rumpf, "G:"))
        return false;
    const BausteinPtr b = LiefereBaustein(OhneErweiterung(rumpf));
    // An unknown name counts as not editable; the test of b also guards the access to its flag.
    return b && b->edierbar;
}

// Categories run from 1, so 0 and anything above RubrikenMax() give nullptr.
RubrikPtr LiefereRubrik(qint64 nr)
{
    for (const RubrikPtr& r : Rubriken())
        if (r->Nr == nr)
            return r;
    return nullptr;
}

QString RubrikUeberschrift(qint64 nr)
{
    const RubrikPtr r = LiefereRubrik(nr);
    return r ? r->Ueberschrift : QString();
}

// An empty result has two meanings: the number is unknown, or the category lists no entries, as
// with 6. LiefereRubrik tells them apart.
QString RubrikInhalte(qint64 nr)
{
    const RubrikPtr r = LiefereRubrik(nr);
    return r ? r->Inhalte : QString();
}

// The count is also the highest number, because the numbers run from 1 without gaps. A loop over
// the categories therefore goes from 1 up to and including this value.
qint64 RubrikenMax()
{
    return Rubriken().size();
}
} // namespace FormularBausteine
