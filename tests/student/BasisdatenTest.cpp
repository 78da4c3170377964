/*
 * Checks the personal record of a student: stored form, older layouts, photo, anonymised saving
 * and cloning. The fixture adds a rule version 7 to the shared rule file, so a new record can be
 * told apart from documents read with their own number. Lies writes an old layout through
 * AlteFormen, reads it back and demands that the stream ends exactly behind the sentinel, while
 * Voll gives a filled record for the tests that go through Speichern. Streams that must fail are
 * built in the tests themselves, since Lies treats a stream error as a test failure.
 */
#include "student/Basisdaten.h"

#include "core/Zufall.h"
#include "rules/APOGost.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <QBuffer>
#include <QColor>

#include <gtest/gtest.h>

#include <utility>

namespace
{
QImage Testbild()
{
    QImage bild(16, 12, QImage::Format_RGB32);
    bild.fill(QColor(200, 40, 90));
    // Half of row 3 gets another colour so that the picture is not uniform; pixel (12, 8), whose
    // colour is compared later, lies well away from it.
    for (int x = 0; x < 8; ++x)
        bild.setPixel(x, 3, qRgb(10, 250, 10));
    return bild;
}

QByteArray Gespeichert(const Basisdaten& b, bool anonym = false)
{
    return Geschrieben([&](Datenstrom& s) { b.Speichern(s, anonym); });
}

class BasisdatenTest : public ::testing::Test
{
protected:
    BasisdatenTest()
    {
        auto apo = std::make_shared<APOGost>();
        apo->APOVersion = 7;
        // The member umgebung is built before this body runs, so the rule file already exists
        // here. Number 7 becomes the APOVersion of a new record, while AlteFormen::Person stores
        // 3.
        KUVRADaten::APODaten->APO.push_back(apo);
    }

    BasisdatenPtr Lies(qint64 version, const AlteFormen::Person& p)
    {
        const QByteArray daten = Geschrieben([&](Datenstrom& s) {
            AlteFormen::Schreibe(s, version, p);
            s.SchreibeInt32(Waechter);
        });
        Datenstrom s(daten);
        auto b = std::make_shared<Basisdaten>(s, version);
        // The sentinel has to be read before AmEnde() is asked, as it is the last thing in the
        // stream. The messages name the version because one test runs through many.
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        EXPECT_TRUE(s.Ok()) << "version " << version << ": " << s.Fehlermeldung().toStdString();
        EXPECT_TRUE(s.AmEnde());
        return b;
    }

    static BasisdatenPtr Voll()
    {
        auto b = std::make_shared<Basisdaten>();
        b->Name = QStringLiteral("Müller");
        b->Vornamen = QStringLiteral("Jan Erik");
        b->Rufname = QStringLiteral("Jan");
        b->Merkmal = QStringLiteral("Notizen über mehrere\nZeilen");
        b->Ort = QStringLiteral("Köln");
        b->Strasse = QStringLiteral("Ring 4");
        b->PLZ = QStringLiteral("50667");
        b->Geburtstag = QStringLiteral("03.04.2006");
        b->Geburtsort = QStringLiteral("Bonn");
        b->Konfession = QStringLiteral("ev");
        b->Geschlecht = Geschlechter::divers;
        b->Bild = Testbild();
        b->SekIIEintritt = QStringLiteral("01.08.2022");
        b->SekIIEintrittJahrgang = 3;
        b->SekIIWiederholt->Setzen(QStringLiteral("3"));
        b->Fehlermenge->Setzen(QStringLiteral("101,205"));
        b->GeprueftMenge->Setzen(QStringLiteral("1,2"));
        auto e = std::make_shared<SprachKurs>(QStringLiteral("E"));
        e->Von = 5;
        e->Bis = 16;
        b->Sprachen->Anfuegen(e);
        b->Feststellung->Fach = QStringLiteral("TR");
        // The hours come first and the half-year second: 12 hours in half-year 2, which
        // FehlStundenLiefern(2) gives back.
        b->Fehlstd->FehlStundenSpeichern(12, 2);
        return b;
    }

    Dokumentumgebung umgebung;
};
} // namespace

TEST_F(BasisdatenTest, NeuerSatz)
{
    const Basisdaten b;
    EXPECT_EQ(b.APOVersion, 7);
    EXPECT_EQ(b.Geschlecht, Geschlechter::weiblich);
    EXPECT_EQ(b.SekIIEintrittJahrgang, 1);
    EXPECT_TRUE(b.Bild.isNull());
    EXPECT_EQ(b.Sprachen->Anzahl(), 0);
    EXPECT_EQ(b.Fehlstd->Fehl.size(), 6);
    EXPECT_FALSE(b.Feststellung->IstFestgestellt);
    EXPECT_TRUE(b.Fehlermenge->Leer() && b.GeprueftMenge->Leer() && b.SekIIWiederholt->Leer());
}

TEST_F(BasisdatenTest, Version31RundwegGibtJedesByteWieder)
{
    const BasisdatenPtr b = Voll();
    const QByteArray daten = Gespeichert(*b);
    Datenstrom s(daten);
    Basisdaten gelesen(s, 31);
    ASSERT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(gelesen.Name, b->Name);
    EXPECT_EQ(gelesen.Rufname, QStringLiteral("Jan"));
    EXPECT_EQ(gelesen.Merkmal, b->Merkmal);
    EXPECT_EQ(gelesen.Geschlecht, Geschlechter::divers);
    EXPECT_EQ(gelesen.Bild.size(), QSize(16, 12));
    EXPECT_EQ(gelesen.APOVersion, 7);
    EXPECT_EQ(gelesen.Fehlermenge->Ausgeben(), QStringLiteral(",101,205,"));
    EXPECT_EQ(gelesen.SekIIEintrittJahrgang, 3);
    EXPECT_EQ(gelesen.Sprachen->ZeigeSprache(1)->Bis, 16);
    EXPECT_EQ(gelesen.Feststellung->Fach, QStringLiteral("TR"));
    EXPECT_EQ(gelesen.Fehlstd->FehlStundenLiefern(2), 12);
    // JPEG loses a little with each encoding, so byte equality holds because the record goes on
    // writing the bytes it read as long as the picture is unchanged.
    EXPECT_EQ(Gespeichert(gelesen), daten) << "saving again must not re-code the photo";
}

TEST_F(BasisdatenTest, FotoAlsJPEGMitQualitaet100)
{
    const BasisdatenPtr b = Voll();
    const QByteArray daten = Gespeichert(*b);
    const QByteArray jpeg = Basisdaten::BildAlsJPEG(b->Bild);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "JPEG data begin with the SOI marker";
    EXPECT_TRUE(daten.contains(jpeg));
    const QImage zurueck = Basisdaten::BildAusJPEG(jpeg);
    ASSERT_FALSE(zurueck.isNull());
    // Quality 100 is still lossy, hence a tolerance of 3 for each channel; the point lies in the
    // plain area outside row 3.
    const QColor farbe = zurueck.pixelColor(12, 8);
    EXPECT_NEAR(farbe.red(), 200, 3);
    EXPECT_NEAR(farbe.green(), 40, 3);
    EXPECT_NEAR(farbe.blue(), 90, 3);
}

// Only JPEG becomes a photo, whatever decoder the content would suggest: a
// PNG, a small GIF and 26 bytes of GIF that claim a frame of 770 × 38,912
// pixels all give no picture, and a JPEG larger than the limit neither.
TEST_F(BasisdatenTest, NurEinJPEGInDenGrenzenWirdZumFoto)
{
    QImage klein(4, 3, QImage::Format_RGB32);
    klein.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(klein.save(&puffer, "PNG"));
    const QByteArray gif = QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                             "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b");
    const QByteArray riesig = QByteArrayLiteral("GIF89a\x00\x00\x00\x00\x00\x00\x00"
                                                "\x2c\x00\x00\x00\x00\x02\x03\x00\x98\x00\x02\x00\x3b");
    // One pixel above the limit in width and a single one high, so the side length is what gets
    // refused. The encoder accepts it, which the check for non-empty data makes sure of before the
    // refusal is tested.
    QImage zuBreit(Basisdaten::kHoechsteBildseite + 1, 1, QImage::Format_RGB32);
    zuBreit.fill(Qt::blue);
    const QByteArray breit = Basisdaten::BildAlsJPEG(zuBreit);
    ASSERT_FALSE(breit.isEmpty());
    const std::pair<const char*, QByteArray> faelle[] = {
        {"PNG", png}, {"GIF", gif}, {"GIF mit riesigem Bild", riesig}, {"JPEG zu breit", breit}};
    for (const auto& [name, bytes] : faelle)
        EXPECT_TRUE(Basisdaten::BildAusJPEG(bytes).isNull()) << name;
    // The counter-check: the picture refused as PNG is accepted as JPEG, so the format decided.
    EXPECT_EQ(Basisdaten::BildAusJPEG(Basisdaten::BildAlsJPEG(klein)).size(), QSize(4, 3));
}

TEST_F(BasisdatenTest, GeaendertesFotoWirdNeuKodiert)
{
    const BasisdatenPtr b = Voll();
    Datenstrom s(Gespeichert(*b));
    Basisdaten gelesen(s, 31);
    // Changing the picture after reading must make saving drop the bytes kept from the stream. The
    // pixel goes from 200 to 0, and the bound of 150 leaves room for JPEG losses.
    gelesen.Bild.setPixel(0, 0, qRgb(0, 0, 0));
    const QByteArray neu = Gespeichert(gelesen);
    Datenstrom t(neu);
    Basisdaten wieder(t, 31);
    ASSERT_TRUE(t.Ok());
    EXPECT_LT(wieder.Bild.pixelColor(0, 0).red(), 150) << "the changed pixel (was 200) is in the saved photo";
    gelesen.Bild = QImage();
    Datenstrom u(Gespeichert(gelesen));
    Basisdaten ohne(u, 31);
    EXPECT_TRUE(ohne.Bild.isNull());
}

TEST_F(BasisdatenTest, FotolaengeNullNegativOderZuGross)
{
    AlteFormen::Person p;
    for (qint64 laenge : {0, -5}) {
        p.bildLaenge = laenge;
        EXPECT_TRUE(Lies(30, p)->Bild.isNull()) << laenge;
    }
    p.bildLaenge = 2'000'000'000;
    // Three bytes stand against two billion announced ones. The reader must report the photo by
    // name and leave the picture empty.
    p.bild = QByteArray("\xFF\xD8\xFF", 3);
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 30, p); });
    Datenstrom s(daten);
    Basisdaten b(s, 30);
    ASSERT_TRUE(s.Fehler());
    EXPECT_TRUE(s.Fehlermeldung().contains(QStringLiteral("Foto"))) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(b.Bild.isNull());
}

TEST_F(BasisdatenTest, UnlesbaresFotoGibtKeinBild)
{
    AlteFormen::Person p;
    p.bild = QByteArray("kein jpeg");
    const BasisdatenPtr b = Lies(30, p);
    // Broken photo content is no stream error, as Lies checks; the length alone decides where the
    // next field begins.
    EXPECT_TRUE(b->Bild.isNull());
    EXPECT_EQ(b->APOVersion, 3) << "the next field is read after the photo bytes";
}

TEST_F(BasisdatenTest, VersionsgrenzenDerFelder)
{
    AlteFormen::Person p;
    p.sprachen = {AlteFormen::Sprache {}};
    p.sprachen[0].fach = QStringLiteral("E");
    // Versions 1 and 2 read the language's range from this set, later ones from von and bis; both
    // describe 5 to 9, so one expectation fits all.
    p.sprachen[0].bereich = QStringLiteral(",5,9,");
    p.sprachen[0].von = 5;
    p.sprachen[0].bis = 9;
    p.sprachen[0].noten = QList<QString>(7);
    // The versions stand on both sides of the changes, such as 20 and 21 for the sex or 22 and 23
    // for the long note text. Even numbers are written as male, so 1 and 19 expect female, 2 and
    // 20 male.
    for (qint64 version : {1, 2, 19, 20, 21, 22, 23, 28, 29, 30, 31}) {
        p.maennlich = version % 2 == 0;
        const BasisdatenPtr b = Lies(version, p);
        EXPECT_EQ(b->Name, QStringLiteral("Muster"));
        EXPECT_EQ(b->Vornamen, QStringLiteral("Anna Maria"));
        // Before version 30 there is no Rufname in the data, and the complete first names take its
        // place.
        EXPECT_EQ(b->Rufname, version >= 30 ? QStringLiteral("Anna") : QStringLiteral("Anna Maria")) << version;
        EXPECT_EQ(b->Merkmal, QStringLiteral("Notiz")) << version;
        EXPECT_EQ(b->Geburtstag, QStringLiteral("01.02.2005")) << version;
        EXPECT_EQ(b->Konfession, QStringLiteral("rk"));
        const qint64 geschlecht =
            version <= 20 ? (p.maennlich ? Geschlechter::maennlich : Geschlechter::weiblich) : Geschlechter::divers;
        EXPECT_EQ(b->Geschlecht, geschlecht) << version;
        EXPECT_EQ(b->APOVersion, 3);
        EXPECT_EQ(b->Fehlermenge->Ausgeben(), QStringLiteral(",101,")) << version;
        EXPECT_EQ(b->SekIIEintritt, QStringLiteral("01.08.2021"));
        EXPECT_EQ(b->SekIIEintrittJahrgang, 2);
        EXPECT_TRUE(b->SekIIWiederholt->Enthalten(3)) << version;
        ASSERT_EQ(b->Sprachen->Anzahl(), 1) << version;
        EXPECT_EQ(b->Sprachen->ZeigeSprache(1)->Bis, 9) << version;
        EXPECT_EQ(b->Feststellung->IstFestgestellt, version >= 29) << version;
        EXPECT_EQ(b->Feststellung->Ergebnis, version >= 29 ? QStringLiteral("bestätigt") : QString()) << version;
        EXPECT_TRUE(b->Fehlstd->Manuell);
        EXPECT_EQ(b->Fehlstd->FehlStundenLiefern(6), 8) << version;
    }
}

TEST_F(BasisdatenTest, GeschlechtAusAltenFormen)
{
    AlteFormen::Person p;
    struct Fall
    {
        qint64 version;
        bool maennlich;
        const char* buchstabe;
        qint64 erwartet;
    };
    // An unknown or empty letter reads as male, letter case is ignored, and in version 20 the flag
    // decides without a letter being stored.
    const Fall faelle[] = {
        {20, true, "", Geschlechter::maennlich},    {20, false, "", Geschlechter::weiblich},
        {21, false, "d", Geschlechter::divers},     {21, false, "x", Geschlechter::maennlich},
        {30, false, "", Geschlechter::maennlich},   {30, false, "W", Geschlechter::weiblich},
        {30, false, "o", Geschlechter::ohneAngabe},
    };
    for (const Fall& f : faelle) {
        p.maennlich = f.maennlich;
        p.geschlecht = QString::fromUtf8(f.buchstabe);
        EXPECT_EQ(Lies(f.version, p)->Geschlecht, f.erwartet) << f.version << " " << f.buchstabe;
    }
}

TEST_F(BasisdatenTest, DatenWerdenBeimLesenNormalisiert)
{
    AlteFormen::Person p;
    struct Fall
    {
        const char* gespeichert;
        const char* gelesen;
    };
    // Dates are padded to two digits for day and month. One of 1899, one that the calendar does
    // not have and plain text all become empty without a stream error.
    const Fall faelle[] = {{"1.2.2005", "01.02.2005"}, {"3.4.1899", ""}, {"31.2.2005", ""}, {"", ""}, {"x", ""}};
    for (const Fall& f : faelle) {
        p.geburtstag = QString::fromUtf8(f.gespeichert);
        p.eintritt = QString::fromUtf8(f.gespeichert);
        const BasisdatenPtr b = Lies(30, p);
        EXPECT_EQ(b->Geburtstag, QString::fromUtf8(f.gelesen)) << f.gespeichert;
        EXPECT_EQ(b->SekIIEintritt, QString::fromUtf8(f.gelesen)) << f.gespeichert;
    }
}

TEST_F(BasisdatenTest, GeschlechtAusserhalbDerVierLiestSichAlsMaennlich)
{
    const BasisdatenPtr b = Voll();
    b->Geschlecht = 4;
    Datenstrom s(Gespeichert(*b));
    Basisdaten gelesen(s, 31);
    EXPECT_EQ(gelesen.Geschlecht, Geschlechter::maennlich);
}

TEST_F(BasisdatenTest, SprachenfolgeMitAndererHalbjahreszahlSchlaegtFehl)
{
    // A document saved under a rule file of 8 half-years, read with 6.
    AlteFormen::Person p;
    AlteFormen::Sprache e;
    e.fach = QStringLiteral("E");
    // Nine grades belong to 8 half-years, entries 0 to 8, but the reader takes 7 under a rule file
    // of 6. The two left over are taken for the next fields, and since no count guards them the
    // drift must end in an error.
    e.noten = QList<QString>(9, QStringLiteral("2"));
    p.sprachen = {e};
    p.fehlstunden = QList<QPair<qint64, qint64>>(8, {0, 0});
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { AlteFormen::Schreibe(s, 30, p); });
    Datenstrom s(daten);
    Basisdaten b(s, 30);
    ASSERT_TRUE(s.Fehler()) << "the languages must not be misread silently";
    EXPECT_FALSE(s.Fehlermeldung().isEmpty());

    // Without languages the absences take care of the difference themselves.
    p.sprachen.clear();
    // The absences carry their own count, so eight stored pairs can be read completely and reduced
    // to 6.
    const BasisdatenPtr ohne = Lies(30, p);
    EXPECT_EQ(ohne->Fehlstd->Fehl.size(), 6);
}

TEST_F(BasisdatenTest, AnonymisiertSchreibtZufallsdatenUndLaesstDenSatz)
{
    // Seeding right before a save makes the drawn data repeatable; an additional random draw in
    // between would break the comparison below.
    MyRandom().Seed(17);
    const BasisdatenPtr b = Voll();
    const QByteArray anonym = Gespeichert(*b, true);
    // Replacement data go to the stream alone: the record keeps its name, photo and notes.
    EXPECT_EQ(b->Name, QStringLiteral("Müller"));
    EXPECT_FALSE(b->Bild.isNull());
    EXPECT_EQ(b->Merkmal, QStringLiteral("Notizen über mehrere\nZeilen"));
    Datenstrom s(anonym);
    Basisdaten gelesen(s, 31);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    EXPECT_NE(gelesen.Name, b->Name);
    EXPECT_FALSE(gelesen.Name.isEmpty());
    EXPECT_EQ(gelesen.Rufname, gelesen.Vornamen);
    EXPECT_TRUE(gelesen.Merkmal.isEmpty());
    EXPECT_TRUE(gelesen.Strasse.isEmpty());
    EXPECT_FALSE(gelesen.Geburtstag.isEmpty());
    EXPECT_TRUE(gelesen.Bild.isNull());
    EXPECT_TRUE(gelesen.Geschlecht == Geschlechter::maennlich || gelesen.Geschlecht == Geschlechter::weiblich);
    EXPECT_EQ(gelesen.Konfession, QStringLiteral("ev"));
    EXPECT_EQ(gelesen.Sprachen->ZeigeSprache(1)->Bis, 16);
    EXPECT_EQ(gelesen.Fehlstd->FehlStundenLiefern(2), 12);
    EXPECT_EQ(gelesen.Feststellung->Fach, QStringLiteral("TR"));

    MyRandom().Seed(17);
    EXPECT_EQ(Gespeichert(*b, true), anonym) << "the same seed draws the same sample data";

    b->Geburtstag.clear();
    Datenstrom t(Gespeichert(*b, true));
    Basisdaten ohneDatum(t, 31);
    EXPECT_TRUE(ohneDatum.Geburtstag.isEmpty());
}

TEST_F(BasisdatenTest, KopieIstUnabhaengig)
{
    const BasisdatenPtr b = Voll();
    const BasisdatenPtr kopie = b->Clone();
    EXPECT_EQ(Gespeichert(*kopie), Gespeichert(*b));
    // One change in each of several nested parts and in the photo; a member that Clone shared with
    // the original would show it in the checks below.
    kopie->Sprachen->ZeigeSprache(1)->Bis = 9;
    kopie->Fehlermenge->Einfuegen(QStringLiteral("9"));
    kopie->Fehlstd->FehlStundenSpeichern(1, 1);
    kopie->Bild.setPixel(0, 0, qRgb(0, 0, 0));
    kopie->Feststellung->Fach = QStringLiteral("PL");
    EXPECT_EQ(b->Sprachen->ZeigeSprache(1)->Bis, 16);
    EXPECT_FALSE(b->Fehlermenge->Enthalten(9));
    EXPECT_EQ(b->Fehlstd->FehlStundenLiefern(1), 0);
    EXPECT_EQ(b->Bild.pixel(0, 0), Testbild().pixel(0, 0));
    EXPECT_EQ(b->Feststellung->Fach, QStringLiteral("TR"));
}

TEST_F(BasisdatenTest, SprachenDerSekundarstufeTeilenDieEintraege)
{
    const BasisdatenPtr b = Voll();
    auto s0 = std::make_shared<SprachKurs>(QStringLiteral("S0"));
    // S0, marked as IstNeueSprache, is left out, so F moves from place 3 to 2. The list is new but
    // its entries are shared: a change through it also changes the record.
    s0->IstNeueSprache = true;
    b->Sprachen->Anfuegen(s0);
    b->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("F")));
    const FremdsprachenPtr sekI = b->LiefereSekISprachen();
    ASSERT_EQ(sekI->Anzahl(), 2);
    EXPECT_EQ(sekI->ZeigeSprache(1), b->Sprachen->ZeigeSprache(1));
    EXPECT_EQ(sekI->ZeigeSprache(2)->Fach, QStringLiteral("F"));
}

TEST_F(BasisdatenTest, SetzeGeschlecht)
{
    Basisdaten b;
    EXPECT_TRUE(b.SetzeGeschlecht(QStringLiteral("Männlich")));
    EXPECT_EQ(b.Geschlecht, Geschlechter::maennlich);
    // Unlike reading, where an unknown letter becomes male, the setter refuses it and keeps the
    // old value.
    EXPECT_FALSE(b.SetzeGeschlecht(QStringLiteral("x")));
    EXPECT_EQ(b.Geschlecht, Geschlechter::maennlich);
    EXPECT_TRUE(b.SetzeGeschlecht(QStringLiteral("o")));
    EXPECT_EQ(b.Geschlecht, Geschlechter::ohneAngabe);
}

TEST_F(BasisdatenTest, Version20AlsFesteBytes)
{
    // A version 20 record with one-letter names and no other texts. The 1 and 0 after the seven
    // empty texts are the first two of the three flags for the sex, and the count of absences is
    // 0, which still gives six zero entries.
    const QByteArray daten = Bytes({1, 'N', 1, 'V', 0, 0, 0,   0, 0, 0, 0, 1, 0,   0, 0, 0, 0, 0, 0,
                                    2, 0,   1, ',', 0, 1, ',', 0, 0, 1, 0, 1, ',', 0, 0, 0, 0, 0});
    Datenstrom s(daten);
    Basisdaten b(s, 20);
    ASSERT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
    EXPECT_TRUE(s.AmEnde());
    EXPECT_EQ(b.Name, QStringLiteral("N"));
    EXPECT_EQ(b.Rufname, QStringLiteral("V"));
    EXPECT_EQ(b.Geschlecht, Geschlechter::maennlich);
    EXPECT_TRUE(b.Bild.isNull());
    EXPECT_EQ(b.APOVersion, 2);
    EXPECT_EQ(b.SekIIEintrittJahrgang, 1);
    EXPECT_EQ(b.Sprachen->Anzahl(), 0);
    EXPECT_FALSE(b.Fehlstd->Manuell);
    EXPECT_EQ(b.Fehlstd->Fehl, QList<qint64>(6, 0));
}
