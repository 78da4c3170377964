#include "Platzhalterfixtur.h"

#include "core/Pruefsemaphore.h"
#include "settings/WennDannDaten.h"
#include "student/Fremdsprachen.h"
#include "student/SprachKurs.h"

#include <QDate>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace
{
struct Bedingung
{
    const char* inhalt;
    const char* vergleicher;
    const char* wert;
    const char* dann;
};

// Appends a module of that kind and conditions to the document's if-then
// modules.
void Modul(const char* name, const char* typ, std::initializer_list<Bedingung> bedingungen, bool sonst = false,
           const char* sonstText = "sonst")
{
    auto baustein = std::make_shared<WennDannBaustein>();
    baustein->Bezeichnung = QString::fromUtf8(name);
    baustein->InhaltTyp = QString::fromUtf8(typ);
    baustein->bSonst = sonst;
    baustein->SonstString = QString::fromUtf8(sonstText);
    baustein->WDBedingungen.clear();
    for (const Bedingung& b : bedingungen) {
        auto bedingung = std::make_shared<WennDannBedingung>(QString::fromUtf8(b.inhalt));
        bedingung->Vergleicher = QString::fromUtf8(b.vergleicher);
        bedingung->Wert = QString::fromUtf8(b.wert);
        bedingung->DannString = QString::fromUtf8(b.dann);
        baustein->WDBedingungen.append(bedingung);
    }
    KUVRADaten::WDBausteine->Anfuegen(baustein);
}
} // namespace

class WennDann : public Platzhalterfixtur
{
protected:
    // Whether the one condition holds for the student with that value in the field.
    bool Erfuellt(const char* feld, const char* schuelerWert, const char* vergleicher, const char* wert)
    {
        Basisdaten& b = *s->Basis;
        const QString feldname = QString::fromUtf8(feld);
        QString* ziel = feldname == QLatin1String("Postleitzahl") ? &b.PLZ
            : feldname == QLatin1String("Name")                   ? &b.Name
            : feldname == QLatin1String("Vorname")                ? &b.Vornamen
            : feldname == QLatin1String("Geburtsdatum")           ? &b.Geburtstag
            : feldname == QLatin1String("EintrittDatum")          ? &b.SekIIEintritt
            : feldname == QLatin1String("Notizen")                ? &b.Merkmal
            : feldname == QLatin1String("Kennung")                ? &s->SchildKennung
                                                                  : &b.Ort;
        *ziel = QString::fromUtf8(schuelerWert);
        KUVRADaten::WDBausteine = std::make_shared<WennDannDaten>();
        const QString inhalt = QLatin1Char('<') + feldname + QLatin1Char('>');
        Modul("Probe", "PERSON", {{inhalt.toUtf8().constData(), vergleicher, wert, "ja"}});
        return s->ErsetzeWennBaustein(QStringLiteral("Probe")) == QLatin1String("ja");
    }

    QString Text(const char* name) { return s->ErsetzeWennBaustein(QString::fromUtf8(name)); }
};

TEST_F(WennDann, PersonenbedingungenVergleichenZahlenDatenUndTexte)
{
    struct Fall
    {
        const char* feld;
        const char* schuelerWert;
        const char* vergleicher;
        const char* wert;
        bool erfuellt;
    };
    const Fall faelle[] = {
        // Numbers when both sides are numbers.
        {"Postleitzahl", "50667", "<", "51000", true},
        {"Postleitzahl", "50667", ">", "51000", false},
        {"Postleitzahl", "07", "=", "7", true},
        {"Postleitzahl", "7,5", ">", "7.25", true},
        {"Postleitzahl", "9", "<", "10", true},
        // Otherwise texts in their order, letter case ignored.
        {"Postleitzahl", "9", "<", "10a", false},
        {"Name", "Müller", "<", "Schmidt", true},
        {"Name", "MÜLLER", "<", "schmidt", true},
        {"Name", "Müller", ">", "Schmidt", false},
        {"Name", "Müller", "=", "müller", true},
        {"Name", "Müller", "=", "Mueller", false},
        {"Vorname", "Zoe", ">", "Ärger", true},
        // Dates as days when both sides are dates, else as texts.
        {"Geburtsdatum", "5.3.2007", "=", "05.03.2007", true},
        {"Geburtsdatum", "5.3.2007", "<", "01.01.2008", true},
        {"Geburtsdatum", "5.3.2007", ">", "01.01.2008", false},
        {"Geburtsdatum", "", "<", "01.01.2008", true},
        {"Geburtsdatum", "", ">", "01.01.2008", false},
        {"EintrittDatum", "01.08.2016", ">", "31.07.2016", true},
        {"EintrittDatum", "31.02.2016", "<", "01.01.2016", false},
        // Substrings, letter case ignored; an empty text contains nothing.
        {"Notizen", "Sprachförderung", "enthält", "FÖRDER", true},
        {"Notizen", "Sprachförderung", "enthält nicht", "förder", false},
        {"Notizen", "", "enthält", "x", false},
        {"Notizen", "", "enthält nicht", "x", true},
        {"Kennung", "S-17", "ENTHÄLT", "s-1", true},
        // Anything else is no comparison.
        {"Ort", "Köln", "ist", "Köln", false},
        {"Ort", "Köln", "", "Köln", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Erfuellt(f.feld, f.schuelerWert, f.vergleicher, f.wert), f.erfuellt)
            << f.feld << " '" << f.schuelerWert << "' " << f.vergleicher << " '" << f.wert << "'";
}

TEST_F(WennDann, GeschlechtUndVolljaehrigkeit)
{
    Modul("Anrede", "PERSON",
          {{"<Geschlecht>", "divers", "", "Guten Tag"},
           {"<Geschlecht>", "WEIBLICH", "", "Liebe Schülerin"},
           {"<Geschlecht>", "männlich", "", "Lieber Schüler"}});
    Modul("Mündig", "PERSON", {{"<volljährig>", "", "", "volljährig"}}, true, "minderjährig");
    EXPECT_EQ(Text("Anrede"), QStringLiteral("Liebe Schülerin"));
    s->Basis->Geschlecht = Geschlechter::divers;
    EXPECT_EQ(Text("Anrede"), QStringLiteral("Guten Tag"));

    const QDate heute = QDate::currentDate();
    const auto geboren = [](const QDate& d) {
        return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
    };
    s->Basis->Geburtstag = geboren(heute.addYears(-18));
    EXPECT_EQ(Text("Mündig"), QStringLiteral("volljährig"));
    s->Basis->Geburtstag = geboren(heute.addYears(-18).addDays(1));
    EXPECT_EQ(Text("Mündig"), QStringLiteral("minderjährig"));
    s->Basis->Geburtstag.clear();
    EXPECT_EQ(Text("Mündig"), QStringLiteral("minderjährig"));
}

TEST_F(WennDann, KetteDerBedingungenUndSonsttext)
{
    Modul("Zwei", "PERSON", {{"<Name>", "=", "Meier", "erste"}, {"<Ort>", "enthält", "feld", "zweite"}});
    Modul("Keine", "PERSON", {{"<Name>", "=", "Schulz", "dann"}}, false, "nie");
    Modul("Sonst", "PERSON", {{"<Name>", "=", "Schulz", "dann"}}, true, "sonst <Name>");
    Modul("Leer", "PERSON", {}, true, "nur sonst");
    Modul("Kurse", "LAUFBAHN", {{"<Note-1>", "=", "", "dann"}}, true, "Laufbahn sonst");
    Modul("Ohne Art", "", {{"<Name>", "=", "Meier", "dann"}});
    Modul("zwei", "PERSON", {{"<Name>", "=", "Meier", "spaeter"}});
    EXPECT_EQ(Text("Zwei"), QStringLiteral("erste"));
    EXPECT_EQ(Text("ZWEI"), QStringLiteral("erste"));
    EXPECT_EQ(Text("Keine"), QString());
    // The text comes as stored; the dispatch leaves its placeholders, the
    // text scan fills them.
    EXPECT_EQ(Text("Sonst"), QStringLiteral("sonst <Name>"));
    EXPECT_EQ(FormularBausteine::ErsetzeBaustein(QStringLiteral("<w:sonst>"), s.get(), 0),
              QStringLiteral("sonst <Name>"));
    EXPECT_EQ(FormularBausteine::ErsetzeBausteineImText(QStringLiteral("[<W:Sonst>]"), s.get()),
              QStringLiteral("[sonst Meier]"));
    EXPECT_EQ(Text("Leer"), QStringLiteral("nur sonst"));
    EXPECT_EQ(Text("Kurse"), QStringLiteral("Laufbahn sonst"));
    EXPECT_EQ(Text("Ohne Art"), QString());
    EXPECT_EQ(Text("Fehlt"), QString());
    EXPECT_EQ(FormularBausteine::ErsetzeBaustein(QStringLiteral("<W:Zwei>"), nullptr, 0), QString());
}

TEST_F(WennDann, SelbstbezueglicherTextEndet)
{
    Modul("Selbst", "PERSON", {}, true, "x<W:Selbst>");
    Modul("A", "PERSON", {{"<Name>", "=", "Meier", "a<W:B><W:B>"}});
    Modul("B", "PERSON", {{"<Name>", "=", "Meier", "b<W:A>"}});
    const QString selbst = FormularBausteine::ErsetzeBausteineImText(QStringLiteral("<W:Selbst>"), s.get());
    EXPECT_EQ(selbst.count(QLatin1Char('x')), FormularBausteine::ModultextTiefe + 1);
    EXPECT_TRUE(selbst.endsWith(QStringLiteral("<W:Selbst>")));
    const QString paar = FormularBausteine::ErsetzeBausteineImText(QStringLiteral("<W:A>"), s.get());
    EXPECT_TRUE(paar.startsWith(QStringLiteral("ab")));
}

TEST_F(WennDann, PruefbedingungenLaufenImPruefslot)
{
    Pruefliste_(4, "Nur Hinweise", {{"1=0", "W Nur ein Hinweis."}});
    Modul("Fehler", "PRUEF",
          {{"<P:Laufbahn>", "korrekt", "", "korrekt"}, {"<P:laufbahn>", "fehlerhaft", "", "fehlerhaft"}});
    Modul("Hinweise", "PRUEF", {{"<P:Nur Hinweise>", "korrekt", "", "nur Hinweise"}});
    Modul("Unbekannt", "PRUEF",
          {{"<P:Gibt es nicht>", "korrekt", "", "korrekt"}, {"<P:Gibt es nicht>", "fehlerhaft", "", "fehlerhaft"}},
          true, "unbekannt");
    Modul("Erste", "PRUEF",
          {{"<P:Bestanden>", "korrekt", "", "bestanden"}, {"<P:Nur Hinweise>", "korrekt", "", "nie erreicht"}});

    EXPECT_EQ(Text("Fehler"), QStringLiteral("fehlerhaft"));
    // A list whose only failures are warnings is correct; its outcome is
    // recorded in the student.
    EXPECT_FALSE(s->BereitsGeprueft(4));
    EXPECT_EQ(Text("Hinweise"), QStringLiteral("nur Hinweise"));
    EXPECT_TRUE(s->BereitsGeprueft(4));
    EXPECT_EQ(s->Fehlermenge(4)->Anzahl(), 1);
    EXPECT_TRUE(s->FehlermengeOhneWarnungen(4)->Leer());
    // A list the regulation version does not know has no outcome.
    EXPECT_EQ(Text("Unbekannt"), QStringLiteral("unbekannt"));
    // Conditions after the first that holds are not checked.
    s->PruefergebnisseLoeschen();
    EXPECT_EQ(Text("Erste"), QStringLiteral("bestanden"));
    EXPECT_TRUE(s->BereitsGeprueft(3));
    EXPECT_FALSE(s->BereitsGeprueft(4));
    // Every run gave its slot back.
    EXPECT_EQ(Pruefsemaphore().available(), 1);
}

TEST_F(WennDann, PruefbedingungWartetAufDenPruefslot)
{
    Modul("Fehler", "PRUEF", {{"<P:Laufbahn>", "fehlerhaft", "", "fehlerhaft"}});
    // A check window holds the slot: the condition waits until it is given back.
    QSemaphore& slot = Pruefsemaphore();
    slot.acquire();
    std::atomic<bool> fertig = false;
    QString ergebnis;
    std::thread lauf([&] {
        ergebnis = Text("Fehler");
        fertig = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fertig);
    slot.release();
    lauf.join();
    EXPECT_TRUE(fertig);
    EXPECT_EQ(ergebnis, QStringLiteral("fehlerhaft"));
    EXPECT_EQ(slot.available(), 1);
}

TEST_F(WennDann, Sprachbedingungen)
{
    apo->FachAnfuegen(std::make_shared<class Fach>(QStringLiteral("Latein"), QStringLiteral("L"), 5, 3));
    Modul("Sprache", "SPRACHE", {{"<S:Sprache>", "=", "latein", "Latein"}});
    Modul("Kurz", "SPRACHE", {{"<S:Sprache(kurz)>", "=", "e", "Englisch"}});
    Modul("Zertifikat", "SPRACHE",
          {{"<S:Sonstiges>", "Graecum", "", "Graecum"}, {"<S:Sonstiges>", "latinum", "", "Latinum"}});
    Modul("Stufe", "SPRACHE", {{"<S:GeR>", "=", "b1", "B1"}});
    Modul("Dauer", "SPRACHE", {{"<S:bis(kurz)>", ">", "8", "lange"}}, true, "kurz");
    Modul("Andere", "SPRACHE", {{"<S:Fach>", "=", "L", "nie"}, {"<Sprache>", "=", "Latein", "nie"}});
    const char* module[] = {"Sprache", "Kurz", "Zertifikat", "Stufe", "Dauer", "Andere"};

    // Without languages no condition holds.
    for (const char* m : module)
        EXPECT_EQ(Text(m), QString::fromUtf8(std::strcmp(m, "Dauer") == 0 ? "kurz" : "")) << m;

    auto englisch = std::make_shared<SprachKurs>(QStringLiteral("E"));
    englisch->Von = 5;
    englisch->Bis = 7;
    auto latein = std::make_shared<SprachKurs>(QStringLiteral("L"));
    latein->Von = 7;
    latein->Bis = 9;
    latein->Sonstiges = QStringLiteral("Latinum");
    latein->GeR = QStringLiteral("B1");
    s->Basis->Sprachen->Anfuegen(englisch);
    s->Basis->Sprachen->Anfuegen(latein);
    const char* erwartet[] = {"Latein", "Englisch", "Latinum", "B1", "lange", ""};
    for (std::size_t i = 0; i < std::size(module); ++i)
        EXPECT_EQ(Text(module[i]), QString::fromUtf8(erwartet[i])) << module[i];
}
