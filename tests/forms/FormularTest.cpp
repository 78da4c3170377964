#include "AlteFormulare.h"
#include "Aufzeichner.h"

#include "student/SchuelerFixtur.h"

#include "forms/Formular.h"
#include "forms/Graphik.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "student/Basisdaten.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QByteArray Koerper(Formular& f)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    EXPECT_TRUE(f.Speichern(s)) << s.Fehlermeldung().toStdString();
    return bytes;
}

// What the reader of version 13 is handed: the preview, which the designer
// writes before the body, then the body.
QByteArray MitVorschau(const QByteArray& koerper)
{
    return QByteArray("\0\0\0\3jpg", 7) + koerper;
}

std::unique_ptr<Formular> Gelesen(const QByteArray& bytes, qint64 version)
{
    QString meldung;
    auto f = Formular::Lesen(version, bytes, QStringLiteral("Test.kvf"), nullptr, meldung);
    EXPECT_TRUE(f) << meldung.toStdString();
    return f;
}

// A body this program wrote.
std::unique_ptr<Formular> GelesenKoerper(const QByteArray& koerper)
{
    return Gelesen(MitVorschau(koerper), 13);
}

std::unique_ptr<Textrechteck> Text(qint64 vPos, const QString& text)
{
    auto t = std::make_unique<Textrechteck>(20, vPos, 300, 40, nullptr);
    t->ZeigeStilText().TextAnfuegen(text, QStringLiteral("Arial"), 12, false, false, false, Qt::black);
    return t;
}

QImage Bild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(QColor(30, 120, 200));
    return bild;
}

std::shared_ptr<WennDannBaustein> Modul(const QString& name, const QString& dann)
{
    auto b = std::make_shared<WennDannBaustein>();
    b->Bezeichnung = name;
    b->InhaltTyp = QStringLiteral("LAUFBAHN");
    b->WDBedingungen.first()->Inhalt = QStringLiteral("<Note-1>");
    b->WDBedingungen.first()->Vergleicher = QStringLiteral("=");
    b->WDBedingungen.first()->Wert = QStringLiteral("1");
    b->WDBedingungen.first()->DannString = dann;
    return b;
}

struct Bereichsgrenzen
{
    qint64 kopfUnten;
    qint64 datenOben;
    qint64 datenUnten;
    qint64 fussOben;
    qint64 fussUnten;
};

Bereichsgrenzen Grenzen(const FormularSeite& s)
{
    return {s.Kopf().Unten, s.Daten().Oben, s.Daten().Unten, s.Fuss().Oben, s.Fuss().Unten};
}

bool operator==(const Bereichsgrenzen& a, const Bereichsgrenzen& b)
{
    return a.kopfUnten == b.kopfUnten && a.datenOben == b.datenOben && a.datenUnten == b.datenUnten &&
        a.fussOben == b.fussOben && a.fussUnten == b.fussUnten;
}
} // namespace

// The document of the student tests: the marking styles 3 (bold, course), 7
// (italic, coloured, course) and 5 (a subject marking with a symbol), the
// text module "Laufbahnhinweis", a global text module and an if-then module.
class Formulare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto stil = [this](qint64 id, bool fach) {
            auto d = std::make_shared<MarkDarstellung>(id, QStringLiteral("M%1").arg(id), fach);
            umgebung.apo->MarkDarstellungAnfuegen(d);
            return d;
        };
        auto drei = stil(3, false);
        drei->KurseDarstellen = true;
        drei->fett = true;
        auto fuenf = stil(5, true);
        fuenf->FachDarstellen = true;
        fuenf->FachZeichenAnzeigen = true;
        fuenf->FachZeichen = QStringLiteral("§");
        auto sieben = stil(7, false);
        sieben->KurseDarstellen = true;
        sieben->kursiv = true;
        sieben->FarbeAnzeigen = true;
        sieben->Farbe = QColor(10, 20, 30);
        KUVRADaten::Globaltexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Schulleitung"), QStringLiteral("Frau Direktorin")));
        KUVRADaten::WDBausteine->Anfuegen(Modul(QStringLiteral("Erfolg"), QStringLiteral("sehr gut")));
    }

    // A form of two pages with every kind of object: texts with references
    // in header and data area, a table, a fixed picture and a student photo.
    std::unique_ptr<Formular> Voll()
    {
        auto f = std::make_unique<Formular>(595, 842, nullptr);
        f->ZeigeFormularSetup() = FormularSetup(72, 595, 842, 559, 783);
        f->NeueSeite(2);
        FormularSeite& eins = *f->Seiten[0];
        eins.Kopf().ObjektNeu(Text(20, QStringLiteral("Schule <Schule> <G:Schulleitung>")));
        eins.Daten().ObjektNeu(Text(200, QStringLiteral("<T:Laufbahnhinweis> und <W:Erfolg>")));
        auto tabelle = std::make_unique<Tabelle>(20, 260, 120, 40, nullptr);
        tabelle->zInhaltstyp = QStringLiteral("F");
        tabelle->Spalten[0].Kursinfo = QStringLiteral("<Fach>");
        tabelle->Spalten[1].Kursinfo = QStringLiteral("<W:erfolg>");
        eins.Daten().ObjektNeu(std::move(tabelle));
        auto bild = std::make_unique<Graphik>(400, 200, 100, 100, nullptr);
        bild->SetzeGraphik(Bild(40, 30));
        eins.Daten().ObjektNeu(std::move(bild));
        auto foto = std::make_unique<Graphik>(400, 320, 90, 120, nullptr);
        foto->SetzeSchuelerBild();
        eins.Daten().ObjektNeu(std::move(foto));
        eins.Daten().Objekt(1)->VerbindenMitSohn(eins.Daten().Objekt(2));
        eins.Daten().Objekt(2)->VerbindenMitVater(eins.Daten().Objekt(1));
        f->Seiten[1]->Fuss().ObjektNeu(std::make_unique<Rechteck>(20, 700, 555, 0, nullptr));
        f->Seiten[1]->Daten().ObjektNeu(Text(200, QStringLiteral("<T:LAUFBAHNHINWEIS>")));
        f->MarkDarstellungZeigen(0)->fett = false;
        f->MarkDarstellungZeigen(0)->unterstrichen = true;
        return f;
    }

    Schuelerumgebung umgebung;
};

TEST_F(Formulare, NeuesFormularUndSeiten)
{
    Formular f(595, 842, nullptr);
    ASSERT_EQ(f.SeitenZahl(), 1);
    EXPECT_TRUE((Grenzen(*f.Seiten[0]) == Bereichsgrenzen {168, 168, 336, 673, 842}));
    EXPECT_FALSE(f.Geaendert);
    EXPECT_EQ(f.AktVersion, 0);
    EXPECT_EQ(f.MarkDarstellungMax(), 2);

    f.NeueSeite(-1);
    EXPECT_EQ(f.SeitenZahl(), 1);
    EXPECT_FALSE(f.Geaendert);
    f.NeueSeite(2);
    ASSERT_EQ(f.SeitenZahl(), 2);
    EXPECT_TRUE((Grenzen(*f.Seiten[0]) == Bereichsgrenzen {168, 168, 673, 673, 842}));
    EXPECT_TRUE((Grenzen(*f.Seiten[1]) == Bereichsgrenzen {168, 168, 673, 673, 842}));
    EXPECT_EQ(f.AktuelleSeitenNummer, 2);
    EXPECT_TRUE(f.Geaendert);

    f.NeueSeite(3);
    FormularSeite* alteErste = f.Seiten[0].get();
    f.NeueSeite(1);
    EXPECT_EQ(f.SeitenZahl(), 4);
    EXPECT_EQ(f.Seiten[1].get(), alteErste);
    EXPECT_EQ(f.AktuelleSeitenNummer, 1);
    f.NeueSeite(5);
    EXPECT_EQ(f.SeitenZahl(), 5);
    EXPECT_EQ(f.AktuelleSeitenNummer, 5);

    f.AktuelleSeitenNummer = 3;
    FormularSeite* vierte = f.Seiten[3].get();
    f.LoescheSeite();
    EXPECT_EQ(f.SeitenZahl(), 4);
    EXPECT_EQ(f.Seiten[2].get(), vierte);
    EXPECT_EQ(f.AktuelleSeitenNummer, 1);

    // The designer's new form takes an A4 page.
    Formular a4(nullptr);
    EXPECT_EQ(a4.ZeigeFormularSetup().SeitenHoehe, 842);
    EXPECT_EQ(a4.Seiten[0]->Fuss().Unten, 842);
}

TEST_F(Formulare, Seitenformat)
{
    struct Fall
    {
        double aufloesung, papierB, papierH, druckB, druckH;
        qint64 seiteB, seiteH, dB, dH, oben, links;
    };
    const Fall faelle[] = {
        {300, 2480, 3508, 2400, 3400, 596, 842, 576, 816, 13, 10},
        {72, 595, 842, 559, 783, 595, 842, 559, 783, 29, 18},
        {72, 595, 842, 595, 815, 595, 842, 595, 815, 13, 0},
        {72, 500, 500, 520, 530, 500, 500, 520, 530, -15, -10},
    };
    for (const Fall& c : faelle) {
        const FormularSetup s(c.aufloesung, c.papierB, c.papierH, c.druckB, c.druckH);
        EXPECT_EQ(s.SeitenBreite, c.seiteB);
        EXPECT_EQ(s.SeitenHoehe, c.seiteH);
        EXPECT_EQ(s.DruckBreite, c.dB);
        EXPECT_EQ(s.DruckHoehe, c.dH);
        EXPECT_EQ(s.RandOben, c.oben);
        EXPECT_EQ(s.RandLinks, c.links);
    }
    // Stored margins are computed afresh; four values in the old versions;
    // none in 1, 8 and 9.
    for (qint64 version : {1, 5, 9, 13}) {
        QByteArray bytes;
        Datenstrom w(&bytes);
        for (qint64 wert : {595, 842, 559, 783, 0, 0})
            if (version >= 10 || bytes.size() < 8)
                w.SchreibeInt16(wert);
        Datenstrom r(bytes);
        const FormularSetup s(version, r);
        const bool gespeichert = version == 5 || version == 13;
        EXPECT_EQ(s.SeitenHoehe, gespeichert ? 842 : 0) << version;
        EXPECT_EQ(s.RandOben, gespeichert ? 29 : 0) << version;
        EXPECT_EQ(r.Rest(), gespeichert ? 0 : bytes.size()) << version;
    }
    const FormularSetup a4(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 30, 20, 30), QPageLayout::Point));
    EXPECT_EQ(a4.SeitenHoehe, 842);
    EXPECT_EQ(a4.DruckHoehe, 782);
    EXPECT_EQ(a4.RandOben, 30);
}

TEST_F(Formulare, Markierungsstile)
{
    Formular f(595, 842, nullptr);
    // The form's own copies: changing the rule file's leaves them.
    umgebung.apo->MarkDarstellungSuchen(3)->kursiv = true;
    const auto kurs = [&f](const char* text) { return f.KursDarstellung(Menge(QString::fromUtf8(text))); };
    const Darstellung leer = kurs(",");
    EXPECT_TRUE(leer.Zeichen.isEmpty());
    EXPECT_FALSE(leer.fett || leer.kursiv || leer.unterstrichen || leer.geklammert);
    EXPECT_EQ(leer.Farbe, QColor(255, 255, 255));
    const Darstellung beide = kurs(",7,3,");
    EXPECT_TRUE(beide.fett);
    EXPECT_TRUE(beide.kursiv);
    EXPECT_EQ(beide.Farbe, QColor(10, 20, 30));
    f.MarkDarstellungZeigen(2)->KurseDarstellen = false;
    const Darstellung ohne = kurs(",7,3,");
    EXPECT_FALSE(ohne.kursiv);
    EXPECT_EQ(ohne.Farbe, QColor(255, 255, 255));
    // The subject variant looks for subject styles only.
    EXPECT_EQ(f.FachDarstellung(Menge(QStringLiteral(",5,"))).Zeichen, QStringLiteral("§"));
    EXPECT_EQ(f.FachDarstellung(Menge(QStringLiteral(",3,"))).fett, false);

    // A table of the form takes the form's styles.
    auto t = std::make_unique<Tabelle>(0, 0, 120, 40, nullptr);
    t->zInhaltstyp = QStringLiteral("F");
    t->Spalten[0].Kursinfo = QStringLiteral("<Note-2>");
    auto schueler = std::make_shared<Schueler>(3);
    FachDatenPtr d = Fach(QStringLiteral("D"), {2});
    d->KursZeigen(2)->Markierung->Setzen(QStringLiteral("3"));
    schueler->Laufbahn->FachdatenAnfuegen(d);
    t->meinRaster->Halbjahre->Setzen(QStringLiteral("2"));
    t->AutoResize(schueler);
    f.MarkDarstellungZeigen(0)->fett = false;
    EXPECT_TRUE(t->LiefereZellDarstellung(0, 0, nullptr)->fett);
    EXPECT_FALSE(t->LiefereZellDarstellung(0, 0, &f)->fett);
}

TEST_F(Formulare, KoerperVersion13HinUndZurueck)
{
    auto f = Voll();
    const QByteArray bytes = Koerper(*f);
    EXPECT_FALSE(f->Geaendert);
    const QByteArray datei = MitVorschau(bytes);
    auto gelesen = GelesenKoerper(bytes);
    ASSERT_TRUE(gelesen);
    EXPECT_FALSE(gelesen->Geaendert);
    EXPECT_EQ(gelesen->AktVersion, 13);
    EXPECT_EQ(gelesen->SeitenZahl(), 2);
    EXPECT_EQ(gelesen->Seiten[0]->Daten().AnzahlObjekte(), 4);
    EXPECT_TRUE(gelesen->MarkDarstellungZeigen(0)->unterstrichen);
    // The copies carry the document's modules referred to.
    ASSERT_EQ(gelesen->TextbausteineZeigen()->MaxBausteine(), 0);
    EXPECT_EQ(gelesen->TextbausteineZeigen()->ZeigeBaustein(0)->TextValue, QStringLiteral("Standardtext"));
    EXPECT_EQ(gelesen->GlobalbausteineZeigen()->ZeigeBaustein(0)->TextValue, QStringLiteral("Frau Direktorin"));
    ASSERT_EQ(gelesen->WennDannBausteineZeigen()->MaxBausteine(), 0);
    EXPECT_EQ(gelesen->WennDannBausteineZeigen()->ZeigeBaustein(0)->WDBedingungen.first()->DannString,
              QStringLiteral("sehr gut"));
    EXPECT_EQ(Koerper(*gelesen), bytes);

    // Every cut fails with a message naming the file; a newer version is
    // refused.
    for (qsizetype n = 0; n < datei.size(); ++n) {
        QString meldung;
        EXPECT_FALSE(Formular::Lesen(13, datei.left(n), QStringLiteral("Zeugnis.kvf"), nullptr, meldung)) << n;
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Formular »Zeugnis.kvf« kann nicht gelesen werden."))) << n;
        EXPECT_GT(meldung.size(), 60) << n;
    }
    QString meldung;
    EXPECT_FALSE(Formular::Lesen(14, datei, QStringLiteral("Neu.kvf"), nullptr, meldung));
    EXPECT_TRUE(meldung.contains(QStringLiteral("Version 14"))) << meldung.toStdString();
}

TEST_F(Formulare, AlteVersionen)
{
    Formular vorlage(595, 842, nullptr);
    vorlage.NeueSeite(2);
    vorlage.Seiten[0]->Daten().ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
    vorlage.Seiten[1]->Kopf().ObjektNeu(Text(20, QStringLiteral("<T:Laufbahnhinweis> <W:Erfolg> <G:Fehlt>")));
    auto neun = std::make_shared<MarkDarstellung>(9, QStringLiteral("gibt es nicht"));
    MarkDarstellung drei(3, QStringLiteral("M3"), false);
    drei.KurseDarstellen = true;
    drei.geklammert = true;
    MarkDarstellung fuenf(5, QStringLiteral("M5"), true);
    fuenf.FachDarstellen = true;
    fuenf.FachZeichen = QStringLiteral("F");

    struct Fall
    {
        qint64 version;
        qint64 hoehe;
        qint64 randOben;
    };
    // Version 9 stores no page format: the form gets A4 portrait, the page
    // those versions printed on.
    for (const Fall c : {Fall {5, 842, 29}, Fall {9, 842, 0}, Fall {11, 842, 29}, Fall {12, 842, 29}}) {
        AlteFormulare::Koerper k;
        k.version = c.version;
        k.stile = {fuenf, drei, *neun};
        // Pages with texts only where the version's text layout is the
        // current one.
        Formular nurRechtecke(595, 842, nullptr);
        nurRechtecke.Seiten[0]->Daten().ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
        Formular leer(595, 842, nullptr);
        Formular& quelle = c.version >= 10 ? vorlage : c.version >= 6 ? nurRechtecke : leer;
        for (const auto& s : quelle.Seiten)
            k.seiten.push_back(s.get());
        k.texte = {{QStringLiteral("Alt"), QStringLiteral("alter Text")}, {QString(), QStringLiteral("leer")}};
        k.globale = {{QStringLiteral("Fehlt"), QString()}};
        k.wennDann = {Modul(QStringLiteral("Erfolg"), QStringLiteral("aus der Datei")), Modul(QString(), QString())};
        auto f = Gelesen(AlteFormulare::Schreiben(k), c.version);
        ASSERT_TRUE(f) << c.version;
        EXPECT_TRUE(f->Geaendert);
        EXPECT_EQ(f->AktVersion, c.version);
        EXPECT_EQ(f->SeitenZahl(), static_cast<qint64>(k.seiten.size()));
        EXPECT_EQ(f->ZeigeFormularSetup().SeitenHoehe, c.hoehe) << c.version;
        EXPECT_EQ(f->ZeigeFormularSetup().RandOben, c.randOben) << c.version;
        // The stored styles over the rule file's; 9 is dropped.
        EXPECT_EQ(f->MarkDarstellungMax(), 2);
        EXPECT_TRUE(f->KursDarstellung(Menge(QStringLiteral(",3,"))).geklammert) << c.version;
        EXPECT_FALSE(f->KursDarstellung(Menge(QStringLiteral(",3,"))).fett) << c.version;
        EXPECT_TRUE(f->MarkDarstellungZeigen(1)->FachZeichen == QStringLiteral("F")) << c.version;
        if (c.version >= 11) {
            // The copies of the file, without the ones of empty names.
            ASSERT_EQ(f->TextbausteineZeigen()->MaxBausteine(), 0);
            EXPECT_EQ(f->TextbausteineZeigen()->ZeigeBaustein(0)->TextValue, QStringLiteral("alter Text"));
            ASSERT_EQ(f->WennDannBausteineZeigen()->MaxBausteine(), 0);
            EXPECT_EQ(f->WennDannBausteineZeigen()->ZeigeBaustein(0)->WDBedingungen.first()->DannString,
                      QStringLiteral("aus der Datei"));
        } else {
            // Names from the objects only.
            EXPECT_EQ(f->TextbausteineZeigen()->MaxBausteine(), -1);
        }
        // Written again in the current version, it reads unchanged.
        const QByteArray neu = Koerper(*f);
        auto wieder = GelesenKoerper(neu);
        ASSERT_TRUE(wieder);
        EXPECT_FALSE(wieder->Geaendert);
        EXPECT_EQ(Koerper(*wieder), neu);
    }
}

TEST_F(Formulare, GetrageneBausteine)
{
    auto f = Voll();
    f->AlleBausteineSuchen();
    // "Laufbahnhinweis" on both pages in two spellings: page 1's.
    ASSERT_EQ(f->TextbausteineZeigen()->MaxBausteine(), 0);
    EXPECT_EQ(f->TextbausteineZeigen()->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("Laufbahnhinweis"));
    // The table in front of the text is met first.
    ASSERT_EQ(f->WennDannBausteineZeigen()->MaxBausteine(), 0);
    EXPECT_EQ(f->WennDannBausteineZeigen()->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("erfolg"));
    EXPECT_TRUE(f->BausteineAnpassenErforderlich());
    EXPECT_TRUE(f->TextbausteineAnpassen());
    EXPECT_FALSE(f->TextbausteineNeueVorhanden());

    f->Geaendert = false;
    f->TextBausteinNeuBenennen(QStringLiteral("laufbahnhinweis"), QStringLiteral("Hinweis"));
    EXPECT_TRUE(f->Geaendert);
    EXPECT_EQ(f->TextbausteineZeigen()->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("Laufbahnhinweis"));
    f->TextbausteineSuchen();
    EXPECT_EQ(f->TextbausteineZeigen()->ZeigeBaustein(0)->Bezeichnung, QStringLiteral("Hinweis"));
    EXPECT_TRUE(f->TextbausteineNeueVorhanden());
    auto& text = static_cast<Textrechteck&>(*f->Seiten[0]->Daten().Objekt(3));
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("<T:Hinweis> und <W:Erfolg>"));

    // Renaming and removing the if-then module reaches texts and tables.
    f->WennDannBausteinNeuBenennen(QStringLiteral("ERFOLG"), QStringLiteral("Gut"));
    auto& tabelle = static_cast<Tabelle&>(*f->Seiten[0]->Daten().Objekt(2));
    EXPECT_EQ(tabelle.Spalten[1].Kursinfo, QStringLiteral("<W:Gut>"));
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("<T:Hinweis> und <W:Gut>"));
    f->WennDannBausteinLoeschen(QStringLiteral("gut"));
    EXPECT_TRUE(tabelle.Spalten[1].Kursinfo.isEmpty());
    EXPECT_EQ(text.ZeigeStilText().ZeigeText(), QStringLiteral("<T:Hinweis> und "));
    f->GlobalbausteinLoeschen(QStringLiteral("Schulleitung"));
    f->AlleBausteineSuchen();
    EXPECT_EQ(f->GlobalbausteineZeigen()->MaxBausteine(), -1);
    EXPECT_EQ(f->WennDannBausteineZeigen()->MaxBausteine(), -1);

    // A name the document has no module of is not written: the count
    // follows the records.
    const QByteArray bytes = Koerper(*f);
    auto gelesen = GelesenKoerper(bytes);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->TextbausteineZeigen()->MaxBausteine(), -1);
    EXPECT_EQ(Koerper(*gelesen), bytes);

    // Only if-then references.
    Formular nurWennDann(595, 842, nullptr);
    nurWennDann.Seiten[0]->Daten().ObjektNeu(Text(200, QStringLiteral("<W:Fehlt>")));
    nurWennDann.AlleBausteineSuchen();
    EXPECT_TRUE(nurWennDann.BausteineAnpassenErforderlich());
    EXPECT_FALSE(nurWennDann.TextbausteineAnpassen());
    EXPECT_FALSE(nurWennDann.TextbausteineNeueVorhanden());
    nurWennDann.TextbausteinEintragen(QString());
    EXPECT_EQ(nurWennDann.TextbausteineZeigen()->MaxBausteine(), -1);
}

TEST_F(Formulare, UmbenennenBehaeltDenStil)
{
    Textrechteck t(0, 0, 300, 40, nullptr);
    t.ZeigeStilText().TextAnfuegen(QStringLiteral("Vor "), QStringLiteral("Arial"), 12, false, false, false, Qt::black);
    t.ZeigeStilText().TextAnfuegen(QStringLiteral("<T:A>"), QStringLiteral("Times"), 14, true, false, false, Qt::red);
    t.ZeigeStilText().TextAnfuegen(QStringLiteral(" <T:AB> <G:A>"), QStringLiteral("Arial"), 12, false, false, false,
                                   Qt::black);
    t.TextBausteinNeuBenennen(QStringLiteral("A"), QStringLiteral("AB"));
    EXPECT_EQ(t.ZeigeStilText().ZeigeText(), QStringLiteral("Vor <T:AB> <T:AB> <G:A>"));
    const QString rtf = t.ZeigeStilText().ZeigeRTFString();
    EXPECT_TRUE(rtf.contains(QStringLiteral("Times"))) << rtf.toStdString();
    t.TextbausteinLoeschen(QStringLiteral("ab"));
    EXPECT_EQ(t.ZeigeStilText().ZeigeText(), QStringLiteral("Vor   <G:A>"));
}

TEST_F(Formulare, Bildobjekt)
{
    Graphik g(10, 20, 200, 100, nullptr);
    EXPECT_FLOAT_EQ(g.PropYWert(), 2.0F);
    EXPECT_FLOAT_EQ(g.PropXWert(), 0.5F);
    EXPECT_TRUE(g.Proportional);
    g.SetzeBreite(100);
    EXPECT_EQ(g.Hoehe, 50);

    Graphik klein(0, 0, 300, 200, nullptr);
    klein.SetzeGraphik(Bild(640, 480));
    EXPECT_EQ(klein.Breite, 266);
    EXPECT_EQ(klein.Hoehe, 200);
    Graphik gross(0, 0, 300, 600, nullptr);
    gross.SetzeGraphik(Bild(640, 480));
    EXPECT_EQ(gross.Breite, 640);
    EXPECT_EQ(gross.Hoehe, 480);
    Graphik quadrat(0, 0, 300, 300, nullptr);
    quadrat.Proportional = false;
    quadrat.SetzeGraphik(Bild(640, 480));
    quadrat.SetzeProportional(true);
    EXPECT_EQ(quadrat.Breite, 300);
    EXPECT_EQ(quadrat.Hoehe, 225);
    Graphik leer(0, 0, 300, 100, nullptr);
    leer.Proportional = false;
    leer.SetzeProportional(true);
    EXPECT_FLOAT_EQ(leer.PropXWert(), 0.33333334F);
    EXPECT_FLOAT_EQ(leer.PropYWert(), 3.0F);

    Graphik foto(0, 0, 100, 120, nullptr);
    foto.SetzeSchuelerBild();
    EXPECT_EQ(foto.Breite, 90);
    EXPECT_FALSE(foto.KopfFussMoeglich());
    foto.SetzeHoehe(101);
    EXPECT_EQ(foto.Breite, 75);
    foto.SetzeBreite(100);
    EXPECT_EQ(foto.Hoehe, 133);

    // Handles without proportion.
    Graphik frei(0, 0, 30, 30, nullptr);
    frei.Proportional = false;
    frei.ResizeMode = 3;
    frei.Resize(-15, -5);
    EXPECT_EQ(frei.Breite, 30);
    EXPECT_EQ(frei.Hoehe, 25);
    Graphik links(0, 0, 30, 30, nullptr);
    links.Proportional = false;
    links.ResizeMode = 1;
    links.Resize(15, 15);
    EXPECT_EQ(links.Breite, 30);
    EXPECT_EQ(links.Hoehe, 30);
    EXPECT_EQ(links.HPos, 15);
    EXPECT_EQ(links.VPos, 15);

    // Records: the photo's ends after its flag; the picture keeps its size
    // and its bytes; the ratios come back whole.
    const auto satz = [](const Graphik& x) {
        QByteArray b;
        Datenstrom s(&b);
        EXPECT_TRUE(x.Speichern(s));
        return b;
    };
    const auto lesen = [](const QByteArray& b) {
        Datenstrom s(b);
        s.LesePString();
        auto x = std::make_unique<Graphik>(13, s, nullptr);
        EXPECT_TRUE(s.Ok() && s.AmEnde());
        return x;
    };
    const QByteArray fotoSatz = satz(foto);
    EXPECT_EQ(fotoSatz.size(), 4 + 36 + 1 + 2 + 2 + 1);
    EXPECT_TRUE(lesen(fotoSatz)->schuelerBild);
    const QByteArray bildSatz = satz(gross);
    auto zurueck = lesen(bildSatz);
    EXPECT_EQ(zurueck->Bild().size(), QSize(640, 480));
    EXPECT_FLOAT_EQ(zurueck->PropXWert(), 0.0F);
    EXPECT_FLOAT_EQ(zurueck->PropYWert(), 1.0F);
    EXPECT_EQ(satz(*zurueck), bildSatz);
    auto kopie = zurueck->Clone();
    EXPECT_EQ(satz(static_cast<Graphik&>(*kopie)), bildSatz);
    // Bytes that are no picture give none.
    QByteArray anhang;
    {
        Datenstrom w(&anhang);
        w.SchreibeInt32(3);
        w.SchreibeBytes("abc");
    }
    const QByteArray kaputt = bildSatz.left(4 + 36 + 6) + anhang;
    EXPECT_TRUE(lesen(kaputt)->Bild().isNull());

    // A fixed picture from a JPEG file.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bild.jpg"));
    ASSERT_TRUE(Bild(64, 32).save(datei, "JPG"));
    Graphik ausDatei(0, 0, 100, 100, nullptr);
    EXPECT_TRUE(ausDatei.SetzeGraphik(datei));
    EXPECT_EQ(ausDatei.Bild().size(), QSize(64, 32));
    EXPECT_EQ(ausDatei.Hoehe, 32); // no higher than the picture
    EXPECT_EQ(ausDatei.Breite, 64);
    EXPECT_FALSE(ausDatei.SetzeGraphik(ordner.filePath(QStringLiteral("fehlt.jpg"))));
    EXPECT_EQ(ausDatei.Bild().size(), QSize(64, 32));
}

TEST_F(Formulare, BildDruckenUndZeigen)
{
    auto schueler = std::make_shared<Schueler>(3);
    AufzeichnendesDruckziel papier(144, 10, 20);
    Graphik foto(30, 40, 90, 120, nullptr);
    foto.SetzeSchuelerBild();
    foto.Transparent = true;
    foto.RahmenZeichnen = false;
    foto.Drucken(papier, 100, schueler, 1, nullptr);
    EXPECT_TRUE(papier.Aufrufe.isEmpty());
    schueler->Basis->Bild = Bild(120, 160);
    foto.Drucken(papier, 100, schueler, 1, nullptr);
    EXPECT_EQ(papier.Aufrufe, (QStringList {"Bild 40 240 180 240 120x160"}));

    AufzeichnendeLeinwand leinwand;
    foto.NeuesFenster(&leinwand);
    foto.Aktiv = false;
    foto.ZeichneDich();
    EXPECT_TRUE(leinwand.Aufrufe.contains(QStringLiteral("Text 35 50 Schülerbild")));
    leinwand.Aufrufe.clear();
    Graphik leer(30, 40, 90, 120, &leinwand);
    leer.Aktiv = false;
    leer.Transparent = true;
    leer.ZeichneDich();
    EXPECT_EQ(leinwand.Aufrufe.mid(0, 2),
              (QStringList {"Linie 30 40 120 159 #aaaaaa 1", "Linie 119 40 30 159 #aaaaaa 1"}));
    leinwand.Aufrufe.clear();
    leer.RahmenZeichnen = false;
    leer.Browsen(0, schueler, 1);
    EXPECT_TRUE(leinwand.Aufrufe.isEmpty());
}
