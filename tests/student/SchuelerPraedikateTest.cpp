/*
 * Checks questions asked of a student, the change of regulation version and the grade forecast.
 * Age, birthday and group membership are read from the personal data and the course path.
 * APOaendern switches the version and takes the limits of the Abitur statistics along. Prognose
 * first carries grades forward within each subject and then fills missing Abitur grades from the
 * last half-year, so the second step depends on the first. Noten and Verlauf translate between
 * rows and short grade lists for these tests.
 */
#include "student/Schueler.h"

#include "AbiturFormelFixtur.h"

#include "blocking/Kursgruppe.h"

#include <gtest/gtest.h>

TEST(SchuelerPraedikate, VolljaehrigUndGeburtstagAmEingesetztenTag)
{
    Schuelerumgebung u;
    Schueler s(3);
    const struct
    {
        const char* geburtstag;
        QDate heute;
        bool volljaehrig;
        bool geburtstagHeute;
    } faelle[] = {
        {"29.02.2008", {2026, 2, 28}, false, false},
        {"29.02.2008", {2026, 3, 1}, true, false},
        {"29.02.2008", {2028, 2, 29}, true, true},
        {"05.03.2008", {2026, 3, 5}, true, true},
        {"05.03.2008", {2026, 3, 4}, false, false},
        {"05.03.2008", {2026, 2, 27}, false, false},
        {"05.03.2008", {2025, 12, 31}, false, false},
        {"05.03.2008", {2027, 1, 1}, true, false},
        {"5.3.2008", {2026, 3, 5}, true, true},
        // A text that is no date as the document keeps dates makes no student
        // of age and has no birthday: not a two-digit year (which would be the
        // year 8), nor a missing or unreadable field.
        {"05.03.08", {2026, 1, 1}, false, false},
        {"", {2026, 3, 5}, false, false},
        {"5.3", {2026, 3, 5}, false, false},
        {"xx.03.2008", {2026, 3, 1}, false, false},
        {"31.02.2008", {2026, 3, 1}, false, false},
        {"1.2.09", {2026, 3, 1}, false, false},
    };
    for (const auto& f : faelle) {
        s.Basis->Geburtstag = QString::fromLatin1(f.geburtstag);
        EXPECT_EQ(s.IstVolljaehrig(f.heute), f.volljaehrig)
            << f.geburtstag << " on " << f.heute.toString().toStdString();
        EXPECT_EQ(s.HatGeburtstag(f.heute), f.geburtstagHeute)
            << f.geburtstag << " on " << f.heute.toString().toStdString();
    }
    // Born today means a birthday at age 0, so the two answers must differ; both calls without an
    // argument use the current date.
    s.Basis->Geburtstag = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_TRUE(s.HatGeburtstag());
    EXPECT_FALSE(s.IstVolljaehrig());
}

TEST(SchuelerPraedikate, KursgruppeAndererRegelversionEnthaeltNiemanden)
{
    Schuelerumgebung u;
    Schueler s(3);
    s.Laufbahn->FachdatenEinfuegen(Fach(QStringLiteral("M"), {1, 2}));
    Kursgruppe gruppe(QStringLiteral("M"), QString());
    // The student has version 3. A set holding only 7 shuts him out although he takes M in
    // half-year 1; with 7,3 the course alone decides, and half-year 3 is not taken.
    gruppe.APOMenge->Setzen(QStringLiteral("7"));
    EXPECT_FALSE(s.InKursgruppeEnthalten(gruppe, 1));
    gruppe.APOMenge->Setzen(QStringLiteral("7,3"));
    EXPECT_TRUE(s.InKursgruppeEnthalten(gruppe, 1));
    EXPECT_FALSE(s.InKursgruppeEnthalten(gruppe, 3));
}

TEST(SchuelerPraedikate, APOaendernNimmtGrenzenUndFlaggeDerNeuenVersion)
{
    Schuelerumgebung u;
    // Creates version 9, which the rule file does not hold by itself; its values 12, 30 and 150
    // reappear below as the three limits.
    Formelversion(u.apo, {{61, "12"}, {62, "30"}, {64, "150"}});
    Schueler s(3);
    s.GeaendertReset();
    s.Basis->Fehlermenge->Einfuegen(QStringLiteral("101"));
    s.APOaendern(9);
    EXPECT_EQ(s.Basis->APOVersion, 9);
    ASSERT_TRUE(s.AktuelleAPO());
    EXPECT_EQ(s.AktuelleAPO()->APOVersion, 9);
    EXPECT_TRUE(s.zGeaendertAPO);
    EXPECT_TRUE(s.Basis->Fehlermenge->Leer());
    EXPECT_EQ(s.AbiturStatistik->Abweichung, 12);
    EXPECT_EQ(s.AbiturStatistik->Defizitgrenze, 30);
    EXPECT_EQ(s.AbiturStatistik->Minimum, 150);

    // An unknown number is stored all the same, and AktuelleAPO then returns null, so callers have
    // to check it. The limits must fall back instead of keeping those of version 9: Minimum goes
    // from 150 to 100.
    s.APOaendern(42);
    EXPECT_EQ(s.Basis->APOVersion, 42);
    EXPECT_FALSE(s.AktuelleAPO());
    EXPECT_EQ(s.AbiturStatistik->Minimum, 100) << "no version: the default limits";
}

namespace
{
// Keeps two cases apart: "-" is a course not taken, an empty text is a taken course without a
// grade.
QStringList Noten(const FachDaten& f)
{
    QStringList noten;
    for (qint64 h = 1; h <= 6; ++h)
        noten << (f.KursVorhanden(h) ? f.KursZeigen(h)->Note : QStringLiteral("-"));
    return noten;
}

// A subject with courses in the half-years whose grade is not "-".
FachDatenPtr Verlauf(const QString& kuerzel, const QStringList& noten)
{
    auto f = std::make_shared<FachDaten>(6);
    f->Fachkuerzel = kuerzel;
    for (qint64 h = 1; h <= 6; ++h) {
        // A list shorter than six entries leaves the remaining half-years not taken.
        const QString note = noten.value(h - 1, QStringLiteral("-"));
        f->KursZeigen(h)->vorhanden = note != QStringLiteral("-");
        f->KursZeigen(h)->Note = note == QStringLiteral("-") ? QString() : note;
    }
    return f;
}
} // namespace

TEST(SchuelerPrognose, NotenWerdenImFachVorwaertsGetragen)
{
    Schuelerumgebung u;
    Schueler s(3);
    const struct
    {
        QStringList vorher;
        QStringList nachher;
    } faelle[] = {
        {{"10", "-", "", "", "-", "-"}, {"10", "-", "10", "10", "-", "-"}},
        {{"10", "-", "12", "", "-", "-"}, {"10", "-", "12", "12", "-", "-"}},
        {{"", "7", "", "", "", ""}, {"", "7", "7", "7", "7", "7"}},
        {{"", "", "", "", "", ""}, {"", "", "", "", "", ""}},
    };
    for (const auto& f : faelle)
        s.Laufbahn->FachdatenAnfuegen(Verlauf(QStringLiteral("F%1").arg(s.Laufbahn->FachdatenMax() + 1), f.vorher));
    s.Prognose();
    // Keeps the state after the first run, so that the second run is compared with it and not with
    // the expected values.
    const QStringList einmal = [&] {
        QStringList alle;
        for (qint64 n = 0; n <= s.Laufbahn->FachdatenMax(); ++n)
            alle << Noten(*s.Laufbahn->FachdatenZeigen(n)).join('|');
        return alle;
    }();
    for (qint64 n = 0; n < qint64(std::size(faelle)); ++n)
        EXPECT_EQ(einmal[n], faelle[n].nachher.join('|')) << n;
    s.Prognose();
    for (qint64 n = 0; n <= s.Laufbahn->FachdatenMax(); ++n)
        EXPECT_EQ(Noten(*s.Laufbahn->FachdatenZeigen(n)).join('|'), einmal[n]) << "twice as once " << n;
}

TEST(SchuelerPrognose, AbiturnotenAusDemLetztenBenotetenKurs)
{
    Schuelerumgebung u;
    Schueler s(3);
    s.Laufbahn->FachdatenAnfuegen(Verlauf(QStringLiteral("D"), {"1", "2", "3", "4", "", ""}));
    s.Laufbahn->FachdatenAnfuegen(Verlauf(QStringLiteral("E"), {"", "", "", "", "", ""}));
    s.Laufbahn->FachdatenAnfuegen(Verlauf(QStringLiteral("M"), {"1", "1", "1", "1", "1", "5"}));
    // The odd 9 in half-year 6 differs from the other grades and shows which course the Abitur
    // grade comes from.
    s.Laufbahn->FachdatenAnfuegen(Verlauf(QStringLiteral("PH"), {"2", "2", "2", "2", "2", "9"}));
    const QStringList kuerzel = {"D", "E", "M", "PH"};
    for (qint64 k = 1; k <= 4; ++k)
        s.Abitur->LiefereAbiturfach(k)->Kuerzel = kuerzel[k - 1];
    // A grade entered before the forecast must win over the 5 that M has in half-year 6.
    s.Abitur->LiefereAbiturfach(3)->NoteSchriftlich = QStringLiteral("8");
    s.Basis->GeprueftMenge->Einfuegen(QStringLiteral("1"));
    s.GeaendertReset();
    s.Prognose();
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QStringLiteral("4")) << "carried to half-year 6";
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(2)->NoteSchriftlich, QString()) << "no grade anywhere";
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(3)->NoteSchriftlich, QStringLiteral("8")) << "entered grades stay";
    // The fourth subject is examined orally, so its forecast goes to the oral grade and the
    // written one stays empty.
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(4)->NoteMuendlich(), QStringLiteral("9"));
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(4)->NoteSchriftlich, QString());
    // Forecast grades make earlier checks outdated, so the tested set is emptied.
    EXPECT_TRUE(s.Basis->GeprueftMenge->Leer());
    EXPECT_TRUE(s.zGeaendertBasis);
}
