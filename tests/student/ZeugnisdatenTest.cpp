/*
 * Checks the report texts that Zeugnisdaten keeps per half-year: access through getters and
 * setters, the stored layout in its format versions, and copying. A record is a 16-bit group count
 * followed by ten texts for each half-year, in the order of Gruppe. Most reading tests build bytes
 * with AlteForm, end them with a marker to prove where the reader stopped, and compare all fields
 * with ErwarteTexte. The number of half-years comes from the rule file, so each test that reads or
 * writes first creates a Dokumentumgebung and keeps it alive.
 */
#include "student/Zeugnisdaten.h"

#include "Umgebung.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Feld = Zeugnisdaten::Eintraege Zeugnisdaten::*;

// The ten fields in the order of a stored half-year group.
const std::array<Feld, 10> Gruppe = {
    &Zeugnisdaten::Ausserunterricht,   &Zeugnisdaten::Bemerkungen, &Zeugnisdaten::Unterrichtsveranstaltungen,
    &Zeugnisdaten::Konflikt,           &Zeugnisdaten::Kooperation, &Zeugnisdaten::Leistung,
    &Zeugnisdaten::Selbststaendigkeit, &Zeugnisdaten::Sorgfalt,    &Zeugnisdaten::Sozialverhalten,
    &Zeugnisdaten::Verantwortung,
};

// The text of group field f in half-year h of the test records.
QString Text(qint64 h, int f)
{
    // Each pair of half-year and field gives its own text, for example "H3F5 äß", so swapped
    // fields or half-years are noticed. The last two letters are outside ASCII and so test the
    // encoding too.
    return QStringLiteral("H%1F%2 äß").arg(h).arg(f);
}

// A writer of the stored layout of any document format version: one-byte
// lengths up to version 4, 16-bit lengths from version 5 on.
QByteArray AlteForm(qint64 version, qint64 gruppen, bool mitWaechter = true)
{
    // The count is written as given, even if negative; the loop then writes no groups and the
    // marker follows the count at once.
    return Geschrieben([&](Datenstrom& s) {
        s.SchreibeInt16(gruppen);
        for (qint64 h = 1; h <= gruppen; ++h) {
            for (int f = 0; f < 10; ++f) {
                if (version <= 4)
                    s.SchreibePString(Text(h, f));
                else
                    s.SchreibeText16(Text(h, f));
            }
        }
        // The marker can be left out for tests that cut the data, where its four bytes would let a
        // cut behind the complete record look like a cut inside it.
        if (mitWaechter)
            s.SchreibeInt32(Waechter);
    });
}

// Expects the test texts up to bisHalbjahr and empty texts after it, in all half-years the record
// can hold, so texts kept beyond the limit are found as well.
void ErwarteTexte(const Zeugnisdaten& z, qint64 bisHalbjahr, const std::string& fall)
{
    for (qint64 h = 1; h <= Zeugnisdaten::Halbjahre; ++h) {
        for (int f = 0; f < 10; ++f) {
            const QString erwartet = h <= bisHalbjahr ? Text(h, f) : QString();
            // The member pointer selects the field's array. Half-years count from 1 but the array
            // from 0, hence h - 1.
            EXPECT_EQ((z.*Gruppe[f])[h - 1], erwartet) << fall << ": half-year " << h << ", field " << f;
        }
    }
}

// Fills the fields directly and not through the setters, because the setters for head grades turn
// a text that is no grade word into an empty one.
std::shared_ptr<Zeugnisdaten> Gefuellt()
{
    auto z = std::make_shared<Zeugnisdaten>();
    for (qint64 h = 1; h <= 6; ++h)
        for (int f = 0; f < 10; ++f)
            ((*z).*Gruppe[f])[h - 1] = Text(h, f);
    return z;
}
} // namespace

TEST(Zeugnisdaten, NeuerSatzLiefertUeberallLeer)
{
    Dokumentumgebung umgebung;
    Zeugnisdaten z;
    for (qint64 h = 1; h <= 6; ++h) {
        EXPECT_EQ(z.AusserunterrichtLiefern(h), QString());
        EXPECT_EQ(z.BemerkungenLiefern(h), QString());
        EXPECT_EQ(z.UnterrichtsveranstaltungLiefern(h), QString());
        EXPECT_EQ(z.LeistungLiefern(h), QString());
        EXPECT_EQ(z.SorgfaltLiefern(h), QString());
        EXPECT_EQ(z.SozialverhaltenLiefern(h), QString());
        EXPECT_EQ(z.KonfliktLiefern(h), QString());
        EXPECT_EQ(z.KooperationLiefern(h), QString());
        EXPECT_EQ(z.SelbststaendigkeitLiefern(h), QString());
        EXPECT_EQ(z.VerantwortungLiefern(h), QString());
    }
}

TEST(Zeugnisdaten, HalbjahrNullIstDasAktuelleHalbjahr)
{
    Dokumentumgebung umgebung;
    // Getters replace half-year 0 by this setting, so the texts stored under 3 must come back for
    // 0.
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    Zeugnisdaten z;
    z.LeistungSpeichern(QStringLiteral("befriedigend"), 3);
    z.BemerkungenSpeichern(QStringLiteral("versetzt"), 3);
    EXPECT_EQ(z.LeistungLiefern(0), QStringLiteral("befriedigend"));
    EXPECT_EQ(z.BemerkungenLiefern(0), QStringLiteral("versetzt"));
}

// Checks that a head grade is stored as a digit and turned back into its word when read.
TEST(Zeugnisdaten, KopfnotenWerdenAlsZiffernGehalten)
{
    Dokumentumgebung umgebung;
    struct Fall
    {
        QString wort;
        QString ziffer;
        QString zurueck;
    };
    // Only four words have a digit. "ausreichend" is an ordinary school grade but no head grade,
    // so it is stored as empty and its text is lost.
    const Fall faelle[] = {
        {QStringLiteral("sehr gut"), QStringLiteral("1"), QStringLiteral("sehr gut")},
        {QStringLiteral("gut"), QStringLiteral("2"), QStringLiteral("gut")},
        {QStringLiteral("befriedigend"), QStringLiteral("3"), QStringLiteral("befriedigend")},
        {QStringLiteral("unbefriedigend"), QStringLiteral("4"), QStringLiteral("unbefriedigend")},
        {QStringLiteral("ausreichend"), QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Fall& fall : faelle) {
        Zeugnisdaten z;
        z.SorgfaltSpeichern(fall.wort, 2);
        // Reads the field itself to see the stored digit; the getter alone could not show whether
        // the word had been kept instead.
        EXPECT_EQ(z.Sorgfalt[1], fall.ziffer) << fall.wort.toStdString();
        EXPECT_EQ(z.SorgfaltLiefern(2), fall.zurueck) << fall.wort.toStdString();
    }
    // Every head-grade pair converts; the free texts keep the word.
    Zeugnisdaten z;
    z.LeistungSpeichern(QStringLiteral("gut"), 1);
    z.SozialverhaltenSpeichern(QStringLiteral("gut"), 1);
    z.SelbststaendigkeitSpeichern(QStringLiteral("gut"), 1);
    z.VerantwortungSpeichern(QStringLiteral("gut"), 1);
    z.KonfliktSpeichern(QStringLiteral("gut"), 1);
    z.KooperationSpeichern(QStringLiteral("gut"), 1);
    z.BemerkungenSpeichern(QStringLiteral("gut"), 4);
    z.AusserunterrichtSpeichern(QStringLiteral("gut"), 4);
    z.UnterrichtsveranstaltungSpeichern(QStringLiteral("gut"), 4);
    for (Feld f : {&Zeugnisdaten::Leistung, &Zeugnisdaten::Sozialverhalten, &Zeugnisdaten::Selbststaendigkeit,
                   &Zeugnisdaten::Verantwortung, &Zeugnisdaten::Konflikt, &Zeugnisdaten::Kooperation})
        EXPECT_EQ((z.*f)[0], QStringLiteral("2"));
    EXPECT_EQ(z.LeistungLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.SozialverhaltenLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.SelbststaendigkeitLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.VerantwortungLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.KonfliktLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.KooperationLiefern(1), QStringLiteral("gut"));
    EXPECT_EQ(z.BemerkungenLiefern(4), QStringLiteral("gut"));
    EXPECT_EQ(z.AusserunterrichtLiefern(4), QStringLiteral("gut"));
    EXPECT_EQ(z.UnterrichtsveranstaltungLiefern(4), QStringLiteral("gut"));
}

// Checks a digit with no matching word. The getter shows it as empty, but the stored text must
// stay, or opening and saving a document would delete it.
TEST(Zeugnisdaten, FremderKopfnotenwertWirdLeerGezeigtUndUnveraendertGeschrieben)
{
    Dokumentumgebung umgebung({}, 1);
    const QByteArray daten = Geschrieben([](Datenstrom& s) {
        s.SchreibeInt16(1);
        // Field 5 of the group is Leistung, and the rule file with one half-year makes this single
        // group a whole record.
        for (int f = 0; f < 10; ++f)
            s.SchreibeText16(f == 5 ? QStringLiteral("5") : QString());
    });
    Datenstrom s(daten);
    Zeugnisdaten z(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(z.Leistung[0], QStringLiteral("5"));
    EXPECT_EQ(z.LeistungLiefern(1), QString());
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { z.Speichern(w); }), daten);
}

TEST(Zeugnisdaten, HalbjahrAusserhalbIstEinAufruferfehler)
{
    Dokumentumgebung umgebung;
    Zeugnisdaten z;
    // The getters accept 0 to 6 and the setters 1 to 6, so these values lie just outside and far
    // outside both ranges.
    for (qint64 h : {-1, 7, 100}) {
        EXPECT_THROW(z.LeistungLiefern(h), std::out_of_range) << h;
        EXPECT_THROW(z.BemerkungenLiefern(h), std::out_of_range) << h;
        EXPECT_THROW(z.BemerkungenSpeichern(QStringLiteral("x"), h), std::out_of_range) << h;
    }
    // The setters do not resolve half-year 0.
    EXPECT_THROW(z.SorgfaltSpeichern(QStringLiteral("gut"), 0), std::out_of_range);
    EXPECT_THROW(z.BemerkungenSpeichern(QStringLiteral("x"), 0), std::out_of_range);
    // The refused call must not have written its text into some other half-year.
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_EQ(z.Sorgfalt[h - 1], QString());
}

TEST(Zeugnisdaten, LeererSatzUnterSechsHalbjahrenHat122Bytes)
{
    Dokumentumgebung umgebung({}, 6);
    const QByteArray daten = Geschrieben([](Datenstrom& s) { Zeugnisdaten().Speichern(s); });
    // Two bytes for the count, then 6 half-years with 10 empty texts of two length bytes each: 2 +
    // 6 * 10 * 2 = 122.
    ASSERT_EQ(daten.size(), 122);
    EXPECT_EQ(daten.left(2), Bytes({0, 6}));
    EXPECT_EQ(daten.mid(2), QByteArray(120, '\0'));
}

// Fixes the field order and the length format independently of Gruppe and AlteForm, which would
// hide an error shared by the test helpers and the expectation.
TEST(Zeugnisdaten, GruppenfolgeAlsFesteBytes)
{
    Dokumentumgebung umgebung({}, 1);
    Zeugnisdaten z;
    z.Ausserunterricht[0] = QStringLiteral("a");
    z.Bemerkungen[0] = QStringLiteral("b");
    z.Unterrichtsveranstaltungen[0] = QStringLiteral("c");
    z.Konflikt[0] = QStringLiteral("d");
    z.Kooperation[0] = QStringLiteral("e");
    z.Leistung[0] = QStringLiteral("f");
    z.Selbststaendigkeit[0] = QStringLiteral("g");
    z.Sorgfalt[0] = QStringLiteral("h");
    z.Sozialverhalten[0] = QStringLiteral("i");
    z.Verantwortung[0] = QStringLiteral("j");
    // The count 1, then for each field the 16-bit length 1 and its letter. The letters a to j
    // follow the stored order, so two swapped fields change the bytes.
    const QByteArray erwartet = Bytes({0,   1, 0, 1,   'a', 0, 1,   'b', 0, 1,   'c', 0, 1,   'd', 0, 1,
                                       'e', 0, 1, 'f', 0,   1, 'g', 0,   1, 'h', 0,   1, 'i', 0,   1, 'j'});
    EXPECT_EQ(Geschrieben([&](Datenstrom& s) { z.Speichern(s); }), erwartet);

    // The same group with one-byte lengths, as version 4 stored it.
    const QByteArray alt = Bytes(
        {0, 1, 1, 'a', 1, 'b', 1, 'c', 1, 'd', 1, 'e', 1, 'f', 1, 'g', 1, 'h', 1, 'i', 1, 'j', 0x5A, 0x17, 0xC0, 0xDE});
    // The last four bytes are the marker, high byte first. Reading it shows that version 4 used
    // exactly one length byte per text.
    Datenstrom s(alt);
    Zeugnisdaten gelesen(s, 4);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    // An old record is written in the current form, so it now has the two-byte lengths.
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { gelesen.Speichern(w); }), erwartet);
}

// Checks that writing, reading and writing again changes neither texts nor bytes when all sixty
// texts are filled.
TEST(Zeugnisdaten, Version30RundwegBytegenau)
{
    Dokumentumgebung umgebung({}, 6);
    const auto z = Gefuellt();
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { z->Speichern(s); });
    Datenstrom s(daten);
    Zeugnisdaten gelesen(s, 30);
    ASSERT_TRUE(s.Ok());
    EXPECT_TRUE(s.AmEnde());
    ErwarteTexte(gelesen, 6, "version 30");
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { gelesen.Speichern(w); }), daten);
}

TEST(Zeugnisdaten, AlleVersionsgrenzenLesenBisZumEndeDesSatzes)
{
    Dokumentumgebung umgebung({}, 6);
    // The expected result is the same for each version, as the writer knows only one form.
    const QByteArray neu = Geschrieben([](Datenstrom& s) { Gefuellt()->Speichern(s); });
    // 4 and 5 lie on either side of the change in length format; 1 and 31 are the lowest and
    // highest versions that are read.
    for (qint64 version : {1, 3, 4, 5, 6, 29, 30, 31}) {
        const QByteArray daten = AlteForm(version, 6);
        Datenstrom s(daten);
        Zeugnisdaten z(s, version);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        ASSERT_TRUE(s.Ok()) << "version " << version;
        ErwarteTexte(z, 6, "version " + std::to_string(version));
        // Whatever version was read, the writer writes the current form.
        EXPECT_EQ(Geschrieben([&](Datenstrom& w) { z.Speichern(w); }), neu) << "version " << version;
    }
}

TEST(Zeugnisdaten, VersionAusserhalbLiestNichts)
{
    Dokumentumgebung umgebung;
    // 0 and 32 border on the readable versions 1 to 31. The reader must take nothing from the
    // stream, so the marker is still the next number, and the record stays empty.
    for (qint64 version : {0, 32, -5}) {
        const QByteArray daten = Geschrieben([](Datenstrom& s) { s.SchreibeInt32(Waechter); });
        Datenstrom s(daten);
        Zeugnisdaten z(s, version);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "version " << version;
        ErwarteTexte(z, 0, "version " + std::to_string(version));
    }
}

// Checks stored counts that differ from the rule file. Surplus groups must still be read through,
// otherwise the reader would stop inside the record and the marker would not follow.
TEST(Zeugnisdaten, GespeicherteHalbjahreUngleichDerRegeldatei)
{
    struct Fall
    {
        qint64 regelHalbjahre;
        qint64 gespeichert;
        qint64 behalten;
    };
    // A rule file with eight half-years keeps the record's six and drops the rest.
    for (const Fall& fall : {Fall {4, 6, 4}, Fall {6, 4, 4}, Fall {6, 0, 0}, Fall {8, 8, 6}, Fall {6, -3, 0}}) {
        // Created anew in each pass; the previous one has already reset the document state at the
        // end of its own pass.
        Dokumentumgebung umgebung({}, fall.regelHalbjahre);
        const QByteArray daten = AlteForm(30, fall.gespeichert);
        Datenstrom s(daten);
        Zeugnisdaten z(s, 30);
        const std::string name = std::to_string(fall.regelHalbjahre) + "/" + std::to_string(fall.gespeichert);
        EXPECT_EQ(s.LeseInt32(), Waechter) << name;
        ASSERT_TRUE(s.Ok()) << name;
        ErwarteTexte(z, fall.behalten, name);
    }
}

// Checks that count and groups are both limited to the record's six half-years, since a count of 8
// before six groups would make the reader run past the end.
TEST(Zeugnisdaten, RegeldateiMitMehrAlsSechsHalbjahrenSchreibtSechs)
{
    Dokumentumgebung umgebung({}, 8);
    const QByteArray daten = Geschrieben([](Datenstrom& s) { Gefuellt()->Speichern(s); });
    Datenstrom s(daten);
    EXPECT_EQ(s.LeseInt16(), 6);
    // A second stream starts again at the first byte, because the check above has already used up
    // the count.
    Datenstrom ganz(daten);
    Zeugnisdaten z(ganz, 30);
    EXPECT_TRUE(ganz.AmEnde());
    ErwarteTexte(z, 6, "eight half-years");
}

TEST(Zeugnisdaten, AbgeschnitteneDatenScheiternSauber)
{
    Dokumentumgebung umgebung({}, 6);
    for (qint64 version : {3, 30}) {
        const QByteArray daten = AlteForm(version, 6, false);
        // Tries each possible cut, from no bytes to one byte short, so that a cut in the count, in
        // a length or in a text must each set the error state.
        for (qsizetype laenge = 0; laenge < daten.size(); ++laenge) {
            Datenstrom s(daten.left(laenge));
            Zeugnisdaten z(s, version);
            EXPECT_TRUE(s.Fehler()) << "version " << version << ", " << laenge << " bytes";
        }
    }
    // A count far beyond the data fails at once.
    const QByteArray gross = Bytes({0x7F, 0xFF, 0, 0});
    Datenstrom s(gross);
    Zeugnisdaten z(s, 30);
    EXPECT_TRUE(s.Fehler());
}

TEST(Zeugnisdaten, ZuLangerTextWirdAnEinerZeichengrenzeGekuerzt)
{
    Dokumentumgebung umgebung({}, 1);
    Zeugnisdaten z;
    z.Bemerkungen[0] = QString(20000, QChar(0xE4)); // 40000 bytes in UTF-8
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { z.Speichern(s); });
    Datenstrom s(daten);
    Zeugnisdaten gelesen(s, 30);
    ASSERT_TRUE(s.Ok());
    // The limit is 32767 bytes and "ä" takes two, so 16383 letters with 32766 bytes fit. Cutting
    // at exactly 32767 would leave half a letter at the end.
    EXPECT_EQ(gelesen.Bemerkungen[0], QString(16383, QChar(0xE4)));
}

// Checks that the copy is complete and independent, using a rule file with fewer half-years than
// the record holds.
TEST(Zeugnisdaten, KopieTeiltNichtsUndHaeltAlleFelder)
{
    Dokumentumgebung umgebung({}, 4);
    const auto quelle = Gefuellt();
    const auto kopie = quelle->Clone();
    // All six half-years are copied, whatever the rule file defines.
    ErwarteTexte(*kopie, 6, "copy");
    kopie->BemerkungenSpeichern(QStringLiteral("neu"), 2);
    // Half-year 6 lies beyond the four of the rule file and is changed directly, so a shared array
    // would show in the original there too.
    kopie->Konflikt[5] = QStringLiteral("x");
    EXPECT_EQ(quelle->Bemerkungen[1], Text(2, 1));
    EXPECT_EQ(quelle->Konflikt[5], Text(6, 3));
}

TEST(Zeugnisdaten, MitgefuehrteKopfnotenUeberlebenLesenKopierenSchreiben)
{
    Dokumentumgebung umgebung({}, 6);
    Zeugnisdaten z;
    for (qint64 h = 1; h <= 6; ++h) {
        z.SelbststaendigkeitSpeichern(QStringLiteral("sehr gut"), h);
        z.VerantwortungSpeichern(QStringLiteral("gut"), h);
        z.KonfliktSpeichern(QStringLiteral("befriedigend"), h);
        // Written directly, because "9" belongs to no head grade and the setter would store an
        // empty text instead.
        z.Kooperation[h - 1] = QStringLiteral("9");
    }
    const QByteArray daten = Geschrieben([&](Datenstrom& s) { z.Speichern(s); });
    Datenstrom s(daten);
    // The record that was read exists only until the end of this statement, so the copy must own
    // all its texts.
    const auto kopie = Zeugnisdaten(s, 30).Clone();
    for (qint64 h = 1; h <= 6; ++h) {
        EXPECT_EQ(kopie->SelbststaendigkeitLiefern(h), QStringLiteral("sehr gut"));
        EXPECT_EQ(kopie->VerantwortungLiefern(h), QStringLiteral("gut"));
        EXPECT_EQ(kopie->KonfliktLiefern(h), QStringLiteral("befriedigend"));
        EXPECT_EQ(kopie->Kooperation[h - 1], QStringLiteral("9"));
    }
    // Equal bytes show that the digits, including the unknown "9", pass through reading, copying
    // and writing unchanged.
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) { kopie->Speichern(w); }), daten);
}
