#include "Platzhalterfixtur.h"

#include "core/HilfsmittelDatum.h"
#include "document/Lehrerliste.h"

#include <QDateTime>

using FormularBausteine::ErsetzeAbiturfachBaustein;

namespace
{
struct Fall
{
    const char* rumpf;
    const char* wert;
};
} // namespace

TEST_F(Platzhalterfixtur, Schuelerdaten)
{
    s->Abitur->Status = QStringLiteral("zugelassen");
    const Fall faelle[] = {
        // General values and personal data.
        {"lfd. Nr", "21"},
        {"Kennung", "S-17"},
        {"Name", "Meier"},
        {"NAME", "Meier"},
        {"Vorname", "Anna Lena"},
        {"Vornamen", "Anna Lena"},
        {"Rufname", "Anna"},
        {"Name, Vorname", "Meier, Anna"},
        {"Name, Rufname", "Meier, Anna"},
        {"Vorname Name", "Anna Meier"},
        {"Rufname Name", "Anna Meier"},
        {"Notizen", "<P:Hauptliste> und <T:Laufbahnhinweis>"},
        {"Postleitzahl", "24568"},
        {"Ort", "Kralsfeld"},
        {"Straße", "Am Markt 12"},
        {"Geburtsdatum", "29.02.2000"},
        {"volljährig", "Ja"},
        {"Geburtsort", ""},
        {"Geschlecht", "weiblich"},
        {"EintrittDatum", "01.08.2016"},
        {"Feststellungsprüfung", "bestanden"},
        // No special learning achievement and no grade for it.
        {"Lernleistung Note", "--"},
        {"Lernleistung Note(kurz)", ""},
        {"Lernleistung Punkte", "--"},
        {"Lernleistung Punkte(kurz)", "0"},
        {"Lernleistung AbiturPunkte", "--"},
        {"Lernleistung Abiturpunkte", "--"},
        // Sentences, statistics and totals.
        {"Laufbahn Defizite", ""},
        {"Beratungslehrer sprechen", ""},
        {"GKsGewertet", "27 Grundkurse - 25 gewertet - 2 Defizite"},
        {"LKsGewertet", "8 Leistungskurse - 8 gewertet - 0 Defizite"},
        {"GKSumme", "210"},
        {"LKSumme", "137"},
        {"LKSumme(einfach)", "68.5"},
        {"PunktSumme", "347"},
        {"AusgleichSumme", "19"},
        {"Block1Summe", "347"},
        {"ZwischenSumme", "168"},
        {"Block2Summe", "154"},
        {"AbiturSumme", "154"},
        {"GesamtSumme", "501"},
        {"Notenbereich", "516-532"},
        {"Endnote", "2,4"},
        {"WortNote", "zwei"},
        {"WortZehntel", "vier"},
        {"Status", "zugelassen"},
        // Half-years; the current one is 3, absences 10 h (unexcused h) in half-year h.
        {"Summe Fehlstd-0", "30"},
        {"Summe Fehlstd-0,3", "30"},
        {"Summe Fehlstd-5,6", "110"},
        {"Summe Fehlstd(unent)-5,6", "11"},
        {"Summe Fehlstd-akt", "30"},
        {"Summe Fehlstd", ""},
        {"Klasse", ""},
        {"Klasse-1,2", "K0"},
        {"Klasse-4", "K4"},
        {"Klasse-0", "K3"},
        {"Klasse-9", ""},
        {"Stufe-4", "14"},
        {"Lernabschnitt-4", "2024"},
        {"Halbjahr-4", "2"},
        {"LABezeichnung-4", "Abschnitt 4"},
        {"HalbjahrKurz-4", "H4"},
        {"HalbjahrKurz-0", "H3"},
        {"HalbjahrBezeichnung-4", "Qualifikationsphase 1 - 2.Halbjahr"},
        {"Bemerkungen-0", "Bemerkung 3"},
        {"Bemerkungen-1,2", "Bemerkung 3"},
        {"Bemerkungen-4", "Keine Bemerkungen."},
        {"Bemerkungen-9", ""},
        {"Unterrichtsveranstaltungen-2", ""},
        {"Leistungsbereitschaft-4", "sehr gut"},
        {"Leistungsbereitschaft-5", "gut"},
        {"Zuverlässigkeit/Sorgfalt-5", ""},
        // Abitur subjects by suffix, and bodies that are none.
        {"schriftliche Note-A2", "befriedigend"},
        {"schriftliche Note-a2", "befriedigend"},
        {"Abiturfach-A2", "Sozialwissenschaften"},
        {"Abiturfach-A5", ""},
        {"Abiturfach-A", ""},
        {"ab", ""},
        {"Unbekannt", ""},
        {"Unbekannt-3", ""},
        {"Kurs", ""},
        {"Manuell Fehlstd-3", ""},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Daten(QString::fromUtf8(f.rumpf), 21), QString::fromUtf8(f.wert)) << f.rumpf;

    s->Abitur->mitLernleistung = true;
    s->Abitur->NoteLernleistung = QStringLiteral("3+");
    s->AbiturStatistik->AbiLL = 36;
    s->KursStatistik->LKPunktSumme = 138;
    const Fall mitLernleistung[] = {
        {"Lernleistung Note", "befriedigend"}, {"Lernleistung Note(kurz)", "3+"},   {"Lernleistung Punkte", "09"},
        {"Lernleistung Punkte(kurz)", "9"},    {"Lernleistung AbiturPunkte", "36"}, {"LKSumme(einfach)", "69"},
    };
    for (const Fall& f : mitLernleistung)
        EXPECT_EQ(Daten(QString::fromUtf8(f.rumpf)), QString::fromUtf8(f.wert)) << f.rumpf;

    // The general values that need no student.
    EXPECT_EQ(FormularBausteine::ErsetzeDatenBaustein(QStringLiteral("Datum"), nullptr, 0),
              Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime()));
    s->Basis->Geburtstag.clear();
    EXPECT_EQ(Daten(QStringLiteral("volljährig")), QStringLiteral("Nein"));

    // Without a call name the name forms take all first names; the call
    // name itself stays empty.
    s->Basis->Rufname.clear();
    const Fall ohneRufname[] = {
        {"Rufname", ""},
        {"Name, Vorname", "Meier, Anna Lena"},
        {"Name, Rufname", "Meier, Anna Lena"},
        {"Rufname Name", "Anna Lena Meier"},
    };
    for (const Fall& f : ohneRufname)
        EXPECT_EQ(Daten(QString::fromUtf8(f.rumpf)), QString::fromUtf8(f.wert)) << f.rumpf;
}

TEST_F(Platzhalterfixtur, DieHalbjahresangabenBrauchenKeinenSchueler)
{
    // A form's head and foot print without a student: the values of the
    // school's learning periods and the rule file's half-years are the same
    // for every student; the student's own values stay empty.
    const Fall faelle[] = {
        {"Klasse-0", "K3"},
        {"Klasse-4", "K4"},
        {"Stufe-4", "14"},
        {"Lernabschnitt-4", "2024"},
        {"Halbjahr-4", "2"},
        {"LABezeichnung-4", "Abschnitt 4"},
        {"HalbjahrKurz-akt", "H3"},
        {"HalbjahrBezeichnung-4", "Qualifikationsphase 1 - 2.Halbjahr"},
        {"Klasse", ""},
        {"Summe Fehlstd-0", ""},
        {"Bemerkungen-0", ""},
        {"Name", ""},
        {"Abiturfach-A2", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormularBausteine::ErsetzeDatenBaustein(QString::fromUtf8(f.rumpf), nullptr, 0),
                  QString::fromUtf8(f.wert))
            << f.rumpf;
}

TEST_F(Platzhalterfixtur, Abiturfachdaten)
{
    const Fall zweitesFach[] = {
        {"Abiturfach", "Sozialwissenschaften"},
        {"ABITURFACH(KURZ)", "SW"},
        {"schriftliche Note", "befriedigend"},
        {"schriftliche Note(kurz)", "3+"},
        {"schriftliche Punkte", "09"},
        {"schriftliche Punkte(kurz)", "9"},
        {"mündliche Note", "ausreichend"},
        {"mündliche Note(kurz)", "4"},
        {"mündliche Punkte", "05"},
        {"mündliche Punkte(kurz)", "5"},
        {"Durchschnitt", "9,75"},
        {"Ausgleich", "10"},
        {"ZwischenPunkte", "45"},
        {"AbiturPunkte", "46"},
        {"wird geprüft", "x"},
        {"angesetzt", ""},
        {"freiwillig", "x"},
        {"Lehrerkürzel", ""},
        {"Note", ""},
        {"Fach", ""},
    };
    for (const Fall& f : zweitesFach)
        EXPECT_EQ(ErsetzeAbiturfachBaustein(QString::fromUtf8(f.rumpf), zweites.get(), s.get()),
                  QString::fromUtf8(f.wert))
            << f.rumpf;
    // A new first subject: no subject, no grades, no oral examination.
    const Fall erstesFach[] = {
        {"Abiturfach", ""},
        {"schriftliche Note(kurz)", ""},
        {"schriftliche Note", "--"},
        {"schriftliche Punkte", "--"},
        {"schriftliche Punkte(kurz)", "0"},
        {"mündliche Note(kurz)", ""},
        {"mündliche Note", "--"},
        {"mündliche Punkte", "--"},
        {"mündliche Punkte(kurz)", "0"},
        {"angesetzt", ""},
        {"wird geprüft", ""},
    };
    for (const Fall& f : erstesFach)
        EXPECT_EQ(ErsetzeAbiturfachBaustein(QString::fromUtf8(f.rumpf), erstes.get(), s.get()),
                  QString::fromUtf8(f.wert))
            << f.rumpf;
    const AbiturFachPtr viertes = s->Abitur->LiefereAbiturfach(4);
    EXPECT_EQ(ErsetzeAbiturfachBaustein(QStringLiteral("angesetzt"), viertes.get(), s.get()), QStringLiteral("x"));
    EXPECT_EQ(ErsetzeAbiturfachBaustein(QStringLiteral("wird geprüft"), viertes.get(), s.get()), QStringLiteral("x"));
    EXPECT_TRUE(ErsetzeAbiturfachBaustein(QStringLiteral("ZwischenPunkte"), zweites.get(), nullptr).isEmpty());
    EXPECT_TRUE(ErsetzeAbiturfachBaustein(QStringLiteral("Abiturfach"), nullptr, s.get()).isEmpty());
}

TEST_F(Platzhalterfixtur, LehrerDesAktuellenKurses)
{
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("KÜR"), QStringLiteral("Kürten")));
    // A current blocking of another half-year does not count.
    Blockung(4, QStringLiteral("SW"), QStringLiteral("KÜR"));
    EXPECT_TRUE(ErsetzeAbiturfachBaustein(QStringLiteral("Lehrername"), zweites.get(), s.get()).isEmpty());
    Blockung(3, QStringLiteral("sw"), QStringLiteral("KÜR"));
    EXPECT_EQ(ErsetzeAbiturfachBaustein(QStringLiteral("Lehrerkürzel"), zweites.get(), s.get()), QStringLiteral("KÜR"));
    EXPECT_EQ(ErsetzeAbiturfachBaustein(QStringLiteral("Lehrername"), zweites.get(), s.get()),
              QStringLiteral("Kürten"));
    EXPECT_EQ(Daten(QStringLiteral("Lehrerkürzel-A2")), QStringLiteral("KÜR"));
    EXPECT_TRUE(ErsetzeAbiturfachBaustein(QStringLiteral("Lehrerkürzel"), erstes.get(), s.get()).isEmpty());
}

TEST_F(Platzhalterfixtur, FHRWerte)
{
    const Fall faelle[] = {
        {"FHRLKSumme(einfach)-4", "41"},
        {"FHRLKSumme-4", "82"},
        {"FHRGKSumme-4", "100"},
        {"FHRSumme-4", "182"},
        {"FHRNote-4", "2,4"},
        {"FHRWortNote-4", "zwei"},
        {"FHRWortZehntel-4", "vier"},
        {"FHRSumme-5", "180"},
        {"FHRNote-5", "2,5"},
        {"FHRSumme-4,5", "180"},
        {"fhrsumme-6", "220"},
        {"FHRSonstiges-4", ""},
        {"FHRSumme", ""},
        {"FHRSumme-3", ""},
        {"FHRSumme-7", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormularBausteine::ErsetzeFHRBaustein(QString::fromUtf8(f.rumpf), s.get()), QString::fromUtf8(f.wert))
            << f.rumpf;
    // A student whose regulation version has no FHR formulas has no figures.
    Schueler ohneFormeln(3);
    EXPECT_TRUE(FormularBausteine::ErsetzeFHRBaustein(QStringLiteral("FHRSumme-4"), &ohneFormeln).isEmpty());
}

TEST_F(Platzhalterfixtur, PruefergebnisseMitUndOhneHinweise)
{
    EXPECT_EQ(FormularBausteine::ErsetzePruefBaustein(QStringLiteral("Laufbahn"), s.get(), false),
              QStringLiteral("Ein Fehler.\n"));
    EXPECT_EQ(FormularBausteine::ErsetzePruefBaustein(QStringLiteral("LAUFBAHN"), s.get(), true),
              QStringLiteral("Ein Fehler.\nEin Hinweis.\n"));
    EXPECT_TRUE(FormularBausteine::ErsetzePruefBaustein(QStringLiteral("Bestanden"), s.get(), true).isEmpty());
    EXPECT_TRUE(FormularBausteine::ErsetzePruefBaustein(QStringLiteral("Keine"), s.get(), true).isEmpty());
    Schueler ohneListen(3);
    EXPECT_TRUE(FormularBausteine::ErsetzePruefBaustein(QStringLiteral("Laufbahn"), &ohneListen, true).isEmpty());
}

TEST_F(Platzhalterfixtur, TextbausteineUndGlobaleTexte)
{
    auto& texte = *KUVRADaten::Basistexte;
    texte.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Doppelt"), QStringLiteral("erster")));
    texte.Anfuegen(std::make_shared<TextBaustein>(3, QStringLiteral("DOPPELT"), QStringLiteral("zweiter")));
    const auto text = [this](const char* name) {
        return FormularBausteine::ErsetzeTextBaustein(QString::fromUtf8(name), s.get());
    };
    EXPECT_EQ(text("Laufbahnhinweis"), QStringLiteral("Standardtext"));
    EXPECT_EQ(text("doppelt"), QStringLiteral("erster"));
    EXPECT_TRUE(text("Unbekannt").isEmpty());
    const auto eigen = s->TextBausteine->ZeigeBaustein(0);
    ASSERT_TRUE(eigen);
    eigen->Vorhanden = true;
    EXPECT_TRUE(text("Laufbahnhinweis").isEmpty()) << "an own text marked present, even an empty one";
    eigen->derText = QStringLiteral("Eigener Hinweis");
    EXPECT_EQ(text("Laufbahnhinweis"), QStringLiteral("Eigener Hinweis"));

    Schueler andere(9);
    EXPECT_EQ(FormularBausteine::ErsetzeBaustein(QStringLiteral("<G:Schulleitung>"), &andere, 0),
              FormularBausteine::ErsetzeBaustein(QStringLiteral("<G:Schulleitung>"), s.get(), 0));
    EXPECT_TRUE(FormularBausteine::ErsetzeGlobalBaustein(QStringLiteral("Unbekannt")).isEmpty());
}
