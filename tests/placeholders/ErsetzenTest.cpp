#include "Platzhalterfixtur.h"

#include "core/Pruefsemaphore.h"

using FormularBausteine::ErsetzeBaustein;
using FormularBausteine::ErsetzeBausteineImText;

TEST_F(Platzhalterfixtur, JederPraefixFuehrtZuSeinemErsetzer)
{
    struct Fall
    {
        const char* platzhalter;
        const char* wert;
    };
    const Fall faelle[] = {
        {"<P:Laufbahn>", "Ein Fehler.\nEin Hinweis.\n"},
        {"<p:laufbahn>", "Ein Fehler.\nEin Hinweis.\n"},
        {"<P:Unbekannt>", ""},
        {"<T:Laufbahnhinweis>", "Standardtext"},
        {"<t:LAUFBAHNHINWEIS>", "Standardtext"},
        {"<G:Schulleitung>", "Frau Direktorin"},
        {"<g:schulleitung>", "Frau Direktorin"},
        {"<W:Laufbahnhinweis>", ""},
        {"<Z:Laufbahnhinweis>", ""},
        {"<z:Name>", ""},
        {"<FHRSumme-4>", "182"},
        {"<fhrsumme-4>", "182"},
        {"<FHRUnbekannt-4>", ""},
        {"<Name>", "Meier"},
        {"<lfd. Nr>", "21"},
        {"<schriftliche Note(kurz)-A2>", "3+"},
        {"<Summe Fehlstd-0>", "30"},
        {"<Unbekannt>", ""},
        {"<>", ""},
        {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErsetzeBaustein(QString::fromUtf8(f.platzhalter), s.get(), 21), QString::fromUtf8(f.wert))
            << f.platzhalter;
    // Without a student only what needs none has a value.
    EXPECT_EQ(ErsetzeBaustein(QStringLiteral("<lfd. Nr>"), nullptr, 4), QStringLiteral("4"));
    EXPECT_EQ(ErsetzeBaustein(QStringLiteral("<G:Schulleitung>"), nullptr, 0), QStringLiteral("Frau Direktorin"));
    EXPECT_EQ(ErsetzeBaustein(QStringLiteral("<Klasse-3>"), nullptr, 0), QStringLiteral("K3"));
    for (const char* p : {"<Name>", "<P:Laufbahn>", "<T:Laufbahnhinweis>", "<FHRSumme-4>", "<Summe Fehlstd-3>"})
        EXPECT_TRUE(ErsetzeBaustein(QString::fromUtf8(p), nullptr, 0).isEmpty()) << p;
}

TEST_F(Platzhalterfixtur, TexteWerdenVorwaertsErsetzt)
{
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Anrede"), QStringLiteral("Liebe <Rufname>")));
    struct Fall
    {
        const char* text;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"Ohne Platzhalter", "Ohne Platzhalter"}, {"", ""},
        {"<Name> und <Name>", "Meier und Meier"}, {"a > b: <Name>", "a > b: Meier"},
        {"<Name>, <offen", "Meier, <offen"},      {"x<>y", "xy"},
        {"<T:Anrede>!", "Liebe Anna!"},           {"<G:Schulleitung> / <Ort>", "Frau Direktorin / Kralsfeld"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ErsetzeBausteineImText(QString::fromUtf8(f.text), s.get()), QString::fromUtf8(f.ergebnis)) << f.text;
}

TEST_F(Platzhalterfixtur, SelbstbezueglicheTexteEnden)
{
    auto& texte = *KUVRADaten::Basistexte;
    texte.Anfuegen(std::make_shared<TextBaustein>(2, QStringLiteral("Selbst"), QStringLiteral("x<T:Selbst>")));
    texte.Anfuegen(std::make_shared<TextBaustein>(3, QStringLiteral("Hin"), QStringLiteral("h<T:Her>")));
    texte.Anfuegen(std::make_shared<TextBaustein>(4, QStringLiteral("Her"), QStringLiteral("r<T:Hin>")));
    texte.Anfuegen(
        std::make_shared<TextBaustein>(5, QStringLiteral("Doppelt"), QStringLiteral("<T:Doppelt><T:Doppelt>")));
    // Sixteen levels of module text are expanded; the seventeenth stands as it is.
    EXPECT_EQ(ErsetzeBausteineImText(QStringLiteral("<T:Selbst>"), s.get()),
              QString(17, QLatin1Char('x')) + QStringLiteral("<T:Selbst>"));
    const QString hinHer = ErsetzeBausteineImText(QStringLiteral("<T:Hin>"), s.get());
    EXPECT_TRUE(hinHer.startsWith(QStringLiteral("hrhr"))) << hinHer.toStdString();
    EXPECT_LT(hinHer.size(), 100);
    // Modules that double themselves stop at the expansion budget.
    const QString doppelt = ErsetzeBausteineImText(QStringLiteral("<T:Doppelt>"), s.get());
    EXPECT_LT(doppelt.size(), 200000);
}

TEST_F(Platzhalterfixtur, WerteAusSchuelerdatenWerdenNichtErneutGelesen)
{
    // The notes hold "<P:Hauptliste> und <T:Laufbahnhinweis>".
    EXPECT_EQ(ErsetzeBausteineImText(QStringLiteral("Notiz: <Notizen>"), s.get()),
              QStringLiteral("Notiz: <P:Hauptliste> und <T:Laufbahnhinweis>"));
    EXPECT_TRUE(s->AlleFehler()->Leer()) << "no check ran";
    // Written into the text itself, the check list runs and records its result.
    EXPECT_EQ(ErsetzeBausteineImText(QStringLiteral("<P:Hauptliste>"), s.get()), QStringLiteral("Hauptfehler.\n"));
    EXPECT_FALSE(s->AlleFehler()->Leer());
    EXPECT_EQ(Pruefsemaphore().available(), 1) << "the check slot is given back";
}

TEST(Platzhalter, TeilSemesterUndTeilbaustein)
{
    struct Fall
    {
        const char* rumpf;
        qint64 semester;
        const char* baustein;
    };
    const Fall faelle[] = {
        {"Note-6", 6, "Note"},
        {"Fach", -1, "Fach"},
        {"Punkte-0", 0, "Punkte"},
        {"Note-A1", 0, "Note-"},
        {"Art-Note-2", 2, "Art-Note"},
        {"Note-", 0, "Not"},
        {"Note-2.7", 2, "Note-2"},
        {"Note--3", 3, "Note-"},
        {"-", 0, ""},
        {"", -1, ""},
    };
    for (const Fall& f : faelle) {
        const QString rumpf = QString::fromUtf8(f.rumpf);
        EXPECT_EQ(FormularBausteine::LiefereTeilSemester(rumpf), f.semester) << f.rumpf;
        EXPECT_EQ(FormularBausteine::LiefereTeilbaustein(rumpf), QString::fromUtf8(f.baustein)) << f.rumpf;
    }
    EXPECT_EQ(FormularBausteine::LiefereTeilSemester(QStringLiteral("Note-99999999999999999999")),
              std::numeric_limits<qint64>::max());
}

TEST_F(Platzhalterfixtur, HalbjahrNummerZuKuerzel)
{
    struct Fall
    {
        const char* kuerzel;
        const char* nummer;
    };
    const Fall faelle[] = {
        {"akt", "akt"}, {"AKT", "akt"}, {"EPh.1", "1"}, {"11.1", "1"},    {"EPh.2", "2"}, {"eph.2", "2"},
        {"11.2", "2"},  {"12.1", "3"},  {"Q1.1", "3"},  {"12.2", "4"},    {"13.1", "5"},  {"Q2.1", "5"},
        {"13.2", "6"},  {"H4", "4"},    {"h6", "6"},    {"Q1.2", "Q1.2"}, {"Abi", "Abi"}, {"", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormularBausteine::HalbjahrNummerZuKuerzel(QString::fromUtf8(f.kuerzel)), QString::fromUtf8(f.nummer))
            << f.kuerzel;
    // Without a rule file only the fixed abbreviations are known.
    KUVRADaten::APODaten.reset();
    EXPECT_EQ(FormularBausteine::HalbjahrNummerZuKuerzel(QStringLiteral("H4")), QStringLiteral("H4"));
    EXPECT_EQ(FormularBausteine::HalbjahrNummerZuKuerzel(QStringLiteral("Q2.1")), QStringLiteral("5"));
}

TEST_F(Platzhalterfixtur, BeliebigeTexteEndenUndBehaltenIhrenRest)
{
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Selbst"), QStringLiteral("<T:Selbst><T:Selbst>")));
    // Texts put together from the pieces of placeholders, with a fixed seed.
    const QStringList stuecke = {"<",        ">",    "T:",      "t:",       "G:", "P:",  "W:",  "Z:", "Selbst",
                                 "Laufbahn", "Name", "Notizen", "FHRSumme", "-",  "-A2", "0,3", "x",  " "};
    quint32 zustand = 12345;
    const auto zufall = [&zustand](quint32 n) {
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) % n;
    };
    for (int lauf = 0; lauf < 500; ++lauf) {
        QString text;
        for (quint32 i = 0, n = 1 + zufall(12); i < n; ++i)
            text += stuecke.at(zufall(stuecke.size()));
        const QString ergebnis = ErsetzeBausteineImText(text, s.get());
        // What follows the last ">" is never a placeholder and stays as it is.
        const QString rest = text.mid(text.lastIndexOf(QLatin1Char('>')) + 1);
        EXPECT_TRUE(ergebnis.endsWith(rest)) << text.toStdString();
    }
}
