/*
 * Checks the functions that draw a student's random personal data: names, place, postcode, date of
 * birth and sex. The draws come from one generator reached through MyRandom(), so a test that
 * depends on them seeds it first, and the same seed with the same order of calls gives the same
 * data. Some tests draw many times and compare what turns up with the lists below; others replay
 * the raw numbers after a second Seed() to pin down the order in which a function draws. Postcode
 * and sex follow from their argument and are checked against fixed tables.
 */
#include "core/HilfsmittelDatum.h"
#include "core/HilfsmittelZufallsdaten.h"
#include "core/Zufall.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Hilfsmittel;

namespace
{
// The tests use this list in both directions: a drawn name must be in it, and each of its 21
// entries must turn up within kZuege draws. A name added to or dropped from the generator
// therefore needs the same change here.
const QStringList kVornamen = {QStringLiteral("Daniel"), QStringLiteral("Torsten"),   QStringLiteral("Christa"),
                               QStringLiteral("Boris"),  QStringLiteral("Sebastian"), QStringLiteral("Helena"),
                               QStringLiteral("Thomas"), QStringLiteral("Sonja"),     QStringLiteral("Esther"),
                               QStringLiteral("Tine"),   QStringLiteral("Petra"),     QStringLiteral("Rolf"),
                               QStringLiteral("Frank"),  QStringLiteral("Ralf"),      QStringLiteral("Jan"),
                               QStringLiteral("Janine"), QStringLiteral("Bernd"),     QStringLiteral("Christian"),
                               QStringLiteral("Ingrid"), QStringLiteral("Karl"),      QStringLiteral("Elke")};
// The names from kVornamen that must give "m". The other nine must give "w", so a new male name
// belongs in both lists.
const QStringList kMaennlich = {QStringLiteral("Daniel"),    QStringLiteral("Torsten"),   QStringLiteral("Boris"),
                                QStringLiteral("Sebastian"), QStringLiteral("Thomas"),    QStringLiteral("Rolf"),
                                QStringLiteral("Frank"),     QStringLiteral("Ralf"),      QStringLiteral("Jan"),
                                QStringLiteral("Bernd"),     QStringLiteral("Christian"), QStringLiteral("Karl")};
// Position matters here and in kEndungen: the draw-order test turns a number from 1 to 20 into
// index number - 1. No stem is the beginning of another, so each of the 400 pairs makes a
// different name.
const QStringList kStaemme = {
    QStringLiteral("Meier"), QStringLiteral("Müller"), QStringLiteral("Peter"), QStringLiteral("Schmidt"),
    QStringLiteral("Ulk"),   QStringLiteral("Mort"),   QStringLiteral("Olf"),   QStringLiteral("Dreh"),
    QStringLiteral("Ser"),   QStringLiteral("Schnel"), QStringLiteral("Til"),   QStringLiteral("Gent"),
    QStringLiteral("Tank"),  QStringLiteral("Berg"),   QStringLiteral("Brom"),  QStringLiteral("Katt"),
    QStringLiteral("Frei"),  QStringLiteral("Kot"),    QStringLiteral("Kur"),   QStringLiteral("Or")};
const QStringList kEndungen = {
    QStringLiteral("schewski"), QStringLiteral("owitz"),  QStringLiteral("manski"), QStringLiteral("hausen"),
    QStringLiteral("hoven"),    QStringLiteral("gruber"), QStringLiteral("huber"),  QStringLiteral("hansen"),
    QStringLiteral("berger"),   QStringLiteral("burger"), QStringLiteral("mann"),   QStringLiteral("ewski"),
    QStringLiteral("schinski"), QStringLiteral("bürger"), QStringLiteral("len"),    QStringLiteral("lowski"),
    QStringLiteral("ova"),      QStringLiteral("bracht"), QStringLiteral("land"),   QStringLiteral("rat")};
const QStringList kOrte = {QStringLiteral("Kralsfeld"), QStringLiteral("Arnsberg"), QStringLiteral("Bochum"),
                           QStringLiteral("Bottrop"),   QStringLiteral("Köln"),     QStringLiteral("Kamen")};

// Large enough for the coverage checks: 3000 draws give each of 28 days about 107 hits, and each
// of the 400 surname pairs about 7.
constexpr int kZuege = 3000;

// The personal data of one anonymised student, drawn in the record writer's order.
QStringList Personendaten(int halbjahr)
{
    // Postcode and sex are derived from the place and first name already drawn, so those two
    // values are kept and passed on. The birthplace is a further draw of its own and may differ
    // from the place of residence.
    const QString nachname = RandNachname();
    const QString vorname = RandVorname();
    const QString ort = RandOrt();
    const QString plz = RandPLZ(ort);
    const QString geburtsdatum = RandDatum(halbjahr);
    const QString geburtsort = RandOrt();
    return {nachname, vorname, ort, plz, geburtsdatum, geburtsort, RandGeschlecht(vorname)};
}

// Whether n is one of the stems followed directly by one of the endings.
bool IstStammMitEndung(const QString& n)
{
    // A stem that fits does not end the search by itself; the rest of the name must also equal a
    // whole ending. "Schnellen" passes as "Schnel" + "len", while "Schnel" alone fails because the
    // empty rest is not an ending.
    for (const QString& stamm : kStaemme)
        if (n.startsWith(stamm) && kEndungen.contains(n.mid(stamm.size())))
            return true;
    return false;
}
}

TEST(HilfsmittelZufallsdaten, RandIntBleibtInDenGrenzenUndTrifftJedeZahl)
{
    MyRandom().Seed(1);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RandInt(1, 1), 1);
    // Both bounds are inclusive, so the set must end up holding 1 and 6 as well as the numbers
    // between them.
    QSet<qint64> gesehen;
    for (int i = 0; i < kZuege; ++i) {
        const qint64 z = RandInt(1, 6);
        ASSERT_TRUE(z >= 1 && z <= 6) << z;
        gesehen.insert(z);
    }
    EXPECT_EQ(gesehen, (QSet<qint64> {1, 2, 3, 4, 5, 6}));
    // A range across zero must keep its negative lower bound.
    for (int i = 0; i < kZuege; ++i) {
        const qint64 z = RandInt(-3, 3);
        ASSERT_TRUE(z >= -3 && z <= 3) << z;
    }
}

TEST(HilfsmittelZufallsdaten, GleicherStartwertGibtGleichePersonendaten)
{
    QList<QStringList> erste;
    MyRandom().Seed(2026);
    for (int i = 0; i < 50; ++i)
        erste.append(Personendaten(3));
    MyRandom().Seed(2026);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Personendaten(3), erste.at(i)) << "Schüler " << i;
    // Another seed must lead to other data; otherwise the comparison above would also pass for a
    // generator that ignores its seed.
    MyRandom().Seed(7);
    QList<QStringList> andere;
    for (int i = 0; i < 50; ++i)
        andere.append(Personendaten(3));
    EXPECT_NE(andere, erste);
}

TEST(HilfsmittelZufallsdaten, VornamenUndOrteKommenAlleAusDerListe)
{
    MyRandom().Seed(3);
    QSet<QString> vornamen;
    QSet<QString> orte;
    for (int i = 0; i < kZuege; ++i) {
        const QString v = RandVorname();
        ASSERT_TRUE(kVornamen.contains(v)) << v.toStdString();
        vornamen.insert(v);
        const QString o = RandOrt();
        ASSERT_TRUE(kOrte.contains(o)) << o.toStdString();
        orte.insert(o);
    }
    // Comparing whole sets catches an entry that is never drawn, for example when an upper bound
    // is one too small. The membership checks in the loop cannot see that.
    EXPECT_EQ(vornamen, QSet<QString>(kVornamen.begin(), kVornamen.end()));
    EXPECT_EQ(orte, QSet<QString>(kOrte.begin(), kOrte.end()));
}

TEST(HilfsmittelZufallsdaten, NachnameIstStammMitEndungOhneLeerzeichen)
{
    MyRandom().Seed(4);
    // If one number picked both stem and ending, at most 20 different names could occur.
    // Independent draws come close to all 400, which leaves ample room above the limit of 300.
    QSet<QString> namen;
    for (int i = 0; i < kZuege; ++i) {
        const QString n = RandNachname();
        ASSERT_TRUE(IstStammMitEndung(n)) << n.toStdString();
        ASSERT_FALSE(n.contains(u' ')) << n.toStdString();
        namen.insert(n);
    }
    // Stem and ending are drawn independently, so far more than 20 names occur.
    EXPECT_GT(namen.size(), 300);
}

TEST(HilfsmittelZufallsdaten, NachnameZiehtErstStammDannEndung)
{
    MyRandom().Seed(5);
    // Replays the two raw draws, then seeds again so that RandNachname() starts from the same
    // state. Swapping the draws inside it, or adding one before them, changes the name and fails
    // the test.
    const qint64 stamm = MyRandom().InRange(1, 20);
    const qint64 endung = MyRandom().InRange(1, 20);
    MyRandom().Seed(5);
    EXPECT_EQ(RandNachname(), kStaemme.at(stamm - 1) + kEndungen.at(endung - 1));
}

TEST(HilfsmittelZufallsdaten, PostleitzahlDerOrte)
{
    // The lookup ignores letter case but does not trim: "köln" gives 51063, "Kralsfeld " gives
    // nothing. The table and the drawable places differ: Lünen has a postcode without being in
    // kOrte, and Arnsberg is in kOrte without having one.
    const struct
    {
        QString ort;
        QString plz;
    } faelle[] = {
        {QStringLiteral("Kralsfeld"), QStringLiteral("45219")},
        {QStringLiteral("Lünen"), QStringLiteral("44533")},
        {QStringLiteral("Bochum"), QStringLiteral("44892")},
        {QStringLiteral("Bottrop"), QStringLiteral("46243")},
        {QStringLiteral("Köln"), QStringLiteral("51063")},
        {QStringLiteral("Kamen"), QStringLiteral("59174")},
        {QStringLiteral("köln"), QStringLiteral("51063")},
        {QStringLiteral("Arnsberg"), QString()},
        {QStringLiteral("Berlin"), QString()},
        {QString(), QString()},
        {QStringLiteral("Kralsfeld "), QString()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RandPLZ(f.ort), f.plz) << '"' << f.ort.toStdString() << '"';
}

TEST(HilfsmittelZufallsdaten, GeschlechtFolgtDemVornamen)
{
    for (const QString& v : kVornamen)
        EXPECT_EQ(RandGeschlecht(v), kMaennlich.contains(v) ? QStringLiteral("m") : QStringLiteral("w"))
            << v.toStdString();
    // Letter case does not matter here either, and a name that is not known as male, even "Hans"
    // or an empty one, falls back to "w".
    const struct
    {
        QString name;
        QString geschlecht;
    } faelle[] = {
        {QStringLiteral("Torsten"), QStringLiteral("m")},
        {QStringLiteral("torsten"), QStringLiteral("m")},
        {QStringLiteral("Elke"), QStringLiteral("w")},
        {QStringLiteral("Hans"), QStringLiteral("w")},
        {QString(), QStringLiteral("w")},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RandGeschlecht(f.name), f.geschlecht) << '"' << f.name.toStdString() << '"';
}

TEST(HilfsmittelZufallsdaten, GeburtsdatumIstEinGueltigerTagBisZum28)
{
    // Day and month must have two digits, while the year may have any number of them.
    const QRegularExpression form(QStringLiteral("^(\\d\\d)\\.(\\d\\d)\\.(\\d+)$"));
    MyRandom().Seed(6);
    QSet<int> tage;
    QSet<int> monate;
    for (int i = 0; i < kZuege; ++i) {
        const QString d = RandDatum(3);
        const QRegularExpressionMatch m = form.match(d);
        ASSERT_TRUE(m.hasMatch()) << d.toStdString();
        const int tag = m.captured(1).toInt();
        const int monat = m.captured(2).toInt();
        // Stopping at 28 makes each day valid in each month, February included, so no leap year
        // check is needed.
        ASSERT_TRUE(tag >= 1 && tag <= 28) << d.toStdString();
        ASSERT_TRUE(monat >= 1 && monat <= 12) << d.toStdString();
        // The date must already be in the form the date helper produces, so passing it through
        // again changes nothing.
        ASSERT_EQ(ErzeugeDatumStringAusString(d), d);
        tage.insert(tag);
        monate.insert(monat);
    }
    EXPECT_EQ(tage.size(), 28);
    EXPECT_EQ(monate.size(), 12);
}

TEST(HilfsmittelZufallsdaten, GeburtsdatumZiehtErstTagDannMonat)
{
    MyRandom().Seed(8);
    // The day is the first draw and the month the second. The year is left out of the comparison
    // because it depends on the current date.
    const qint64 tag = MyRandom().InRange(1, 28);
    const qint64 monat = MyRandom().InRange(1, 12);
    MyRandom().Seed(8);
    const QString d = RandDatum(1);
    EXPECT_TRUE(d.startsWith(ZahlAlsZweistelligerString(tag) + u'.' + ZahlAlsZweistelligerString(monat) + u'.'))
        << d.toStdString() << " nach Tag " << tag << " und Monat " << monat;
}

TEST(HilfsmittelZufallsdaten, GeburtsjahrHaengtVomAktuellenHalbjahrAb)
{
    // Current year - h/2 - 16, truncated: in 2026 half-year 3 gives 2008.
    const struct
    {
        int halbjahr;
        // An odd half-year rounds to the older year: for 1 in 2026, 2026 - 0.5 - 16 is 2009.5, cut
        // to 2009, which is 17 years back.
        int jahreZurueck;
    } faelle[] = {{0, 16}, {1, 17}, {2, 17}, {3, 18}, {4, 18}, {5, 19}, {6, 19}};
    MyRandom().Seed(9);
    for (const auto& f : faelle) {
        for (int i = 0; i < 20; ++i) {
            // The year is read before and after the call, so a run that crosses midnight on New
            // Year's Eve still passes with either year.
            const int jahrVorher = QDate::currentDate().year();
            const QString d = RandDatum(f.halbjahr);
            const int jahrNachher = QDate::currentDate().year();
            const QString jahr = d.section(u'.', 2);
            EXPECT_TRUE(jahr == QString::number(jahrVorher - f.jahreZurueck) ||
                        jahr == QString::number(jahrNachher - f.jahreZurueck))
                << "Halbjahr " << f.halbjahr << " gab " << d.toStdString();
        }
    }
}
