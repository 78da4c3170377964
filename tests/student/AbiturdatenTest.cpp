/*
 * Exercises the four-subject record of the Abitur examination: grades and their points, the rules
 * for oral examinations, completion, entering subjects, saving, reading and copying. The tests
 * change Abiturdaten through the AbiturFach objects that LiefereAbiturfach hands out, so an edit
 * on such a pointer shows in the record. Byte layouts are either built field by field with
 * Gespeichert or captured from Speichern, and a sentinel behind them, where present, shows whether
 * a reader stopped at the right place. Grade lookups depend on the global KUVRADaten::APODaten,
 * which is why a Dokumentumgebung is created before the records under test.
 */
#include "student/Abiturdaten.h"

#include "Umgebung.h"

#include "rules/APOFehler.h"
#include "student/FachDaten.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
struct Eintrag
{
    QString kuerzel;
    bool angesetzt = false;
    bool freiwillig = false;
    QString schriftlich;
    QString muendlich;
};

// The stored form written by hand, with any number of subject entries.
QByteArray Gespeichert(bool lernleistung, const QString& note, qint64 anzahl, const QList<Eintrag>& eintraege)
{
    return Geschrieben([&](Datenstrom& s) {
        s.SchreibeBool(lernleistung);
        s.SchreibePString(note);
        // The count comes from the caller and not from the list, so a test can announce -1 or 6
        // subjects; keeping count and entries consistent is up to the caller.
        s.SchreibeInt16(anzahl);
        for (const Eintrag& e : eintraege) {
            s.SchreibePString(e.kuerzel);
            s.SchreibeBool(e.angesetzt);
            s.SchreibeBool(e.freiwillig);
            s.SchreibePString(e.schriftlich);
            s.SchreibePString(e.muendlich);
        }
        // A reader that takes one byte too many or too few gets a different value here, so drift
        // shows even when the subjects look right.
        s.SchreibeInt32(Waechter);
    });
}

// A course-path subject whose courses of half-years 3 to 6 carry the grades.
std::shared_ptr<FachDaten> Laufbahnfach(const QString& kuerzel, const QStringList& noten3bis6)
{
    auto fach = std::make_shared<FachDaten>(6);
    fach->Fachkuerzel = kuerzel;
    for (qint64 h = 3; h <= 6; ++h) {
        const KursPtr kurs = fach->KursZeigen(h);
        kurs->vorhanden = true;
        // value() gives an empty grade past the end of the list, so an empty list makes four
        // existing courses without grades instead of failing; index 0 is half-year 3.
        kurs->Note = noten3bis6.value(h - 3);
    }
    return fach;
}
} // namespace

TEST(Abiturdaten, NeuerSatzHatVierLeereFaecherNurDasVierteMuendlich)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    EXPECT_FALSE(a.mitLernleistung);
    EXPECT_EQ(a.NoteLernleistung, QString());
    EXPECT_EQ(a.Status, QString());
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr f = a.LiefereAbiturfach(k);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Nummer, k);
        EXPECT_FALSE(f->Vorhanden()) << k;
        EXPECT_EQ(f->angesetzt, k == 4) << k;
        EXPECT_FALSE(f->freiwillig) << k;
        EXPECT_FALSE(f->Abgeschlossen()) << k;
    }
    EXPECT_FALSE(a.Abgeschlossen());
}

TEST(Abiturdaten, FachnummerAusserhalbIstEinAufruferfehler)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    for (qint64 k : {0, 5, -1}) {
        EXPECT_THROW(a.LiefereAbiturfach(k), std::out_of_range) << k;
        EXPECT_THROW(a.LoescheAbiturfach(k), std::out_of_range) << k;
        // nullptr is accepted as a subject at valid positions, where it clears the entry, so the
        // exception here must come from the number.
        EXPECT_THROW(a.FachEintragen(k, nullptr), std::out_of_range) << k;
    }
}

TEST(Abiturdaten, SchriftlichePunkteUndWerte)
{
    Dokumentumgebung umgebung;
    AbiturFach f(1);
    struct Fall
    {
        QString note;
        QString punkte;
        qint64 wert;
    };
    // A value of 0 is ambiguous: no grade, an unknown grade and a 6 all give it, and the points
    // text tells them apart as "--", empty and "00".
    for (const Fall& fall :
         {Fall {QString(), QStringLiteral("--"), 0}, Fall {QStringLiteral("X"), QString(), 0},
          Fall {QStringLiteral("2+"), QStringLiteral("12"), 12}, Fall {QStringLiteral("6"), QStringLiteral("00"), 0}}) {
        f.NoteSchriftlich = fall.note;
        EXPECT_EQ(f.PunkteSchriftlich(), fall.punkte) << fall.note.toStdString();
        EXPECT_EQ(f.WertSchriftlich(), fall.wert) << fall.note.toStdString();
    }
}

TEST(Abiturdaten, MuendlicheNoteZaehltNurBeiMuendlicherPruefung)
{
    Dokumentumgebung umgebung;
    AbiturFach f(2);
    // The grade is held although neither oral flag is set; the getters hide it until one is, so
    // setting freiwillig below brings out 14 points without entering the grade again.
    f.SetzeMuendlicheNote(QStringLiteral("1"));
    EXPECT_EQ(f.PunkteMuendlich(), QString());
    EXPECT_EQ(f.WertMuendlich(), 0);
    EXPECT_EQ(f.NoteMuendlich(), QString());
    f.freiwillig = true;
    EXPECT_EQ(f.PunkteMuendlich(), QStringLiteral("14"));
    EXPECT_EQ(f.WertMuendlich(), 14);
    EXPECT_EQ(f.NoteMuendlich(), QStringLiteral("1"));

    AbiturFach ohneNote(3);
    ohneNote.angesetzt = true;
    // A due examination without a grade shows "--", whereas no examination at all shows an empty
    // text.
    EXPECT_EQ(ohneNote.PunkteMuendlich(), QStringLiteral("--"));
    EXPECT_EQ(ohneNote.WertMuendlich(), 0);
}

TEST(Abiturdaten, AbweichungVomKursdurchschnitt)
{
    Dokumentumgebung umgebung;
    struct Fall
    {
        QString schriftlich;
        QString durchschnitt;
        // The absolute difference between written points and average, with the fraction cut off: a
        // 1 has 14 points, 14 - 8.5 = 5.5 gives 5, and a 4 with 5 points against 12.75 gives 7.
        // Comma and point both serve as decimal separator; an empty or unreadable average counts
        // as 0. With no written grade, -100 - 8.5 = -108.5 gives 108.
        qint64 abweichung;
    };
    // Without written grade the value is -100.
    for (const Fall& fall :
         {Fall {QString(), QStringLiteral("8,5"), 108}, Fall {QStringLiteral("1"), QStringLiteral("8.5"), 5},
          Fall {QStringLiteral("4"), QStringLiteral("12,75"), 7}, Fall {QStringLiteral("1"), QStringLiteral("abc"), 14},
          Fall {QStringLiteral("3"), QStringLiteral(",50"), 7}, Fall {QStringLiteral("3"), QString(), 8}}) {
        AbiturFach f(1);
        f.NoteSchriftlich = fall.schriftlich;
        f.NoteDurchschnitt = fall.durchschnitt;
        EXPECT_EQ(f.Abweichung(), fall.abweichung)
            << fall.schriftlich.toStdString() << " / " << fall.durchschnitt.toStdString();
    }
}

TEST(Abiturdaten, MuendlichePruefungAnsetzenUndZuruecknehmen)
{
    Dokumentumgebung umgebung;
    AbiturFach ohneSchriftlich(1);
    ohneSchriftlich.angesetzt = true;
    // Without a written grade the request does more than fail: it takes back the flag that was set
    // by hand just before.
    ohneSchriftlich.SetzeMuendlichePruefung(true);
    EXPECT_FALSE(ohneSchriftlich.angesetzt);

    AbiturFach mitSchriftlich(2);
    mitSchriftlich.NoteSchriftlich = QStringLiteral("3");
    mitSchriftlich.SetzeMuendlichePruefung(true);
    EXPECT_TRUE(mitSchriftlich.angesetzt);
    mitSchriftlich.SetzeMuendlichePruefung(false);
    EXPECT_FALSE(mitSchriftlich.angesetzt);

    // A withdrawal keeps an examination whose oral grade is entered.
    AbiturFach mitMuendlich(3);
    mitMuendlich.NoteSchriftlich = QStringLiteral("3");
    mitMuendlich.SetzeMuendlichePruefung(true);
    mitMuendlich.SetzeMuendlicheNote(QStringLiteral("2"));
    mitMuendlich.SetzeMuendlichePruefung(false);
    EXPECT_TRUE(mitMuendlich.angesetzt);

    AbiturFach viertes(4);
    viertes.SetzeMuendlichePruefung(true);
    EXPECT_TRUE(viertes.angesetzt);
    viertes.SetzeMuendlichePruefung(false);
    EXPECT_TRUE(viertes.angesetzt);
}

TEST(Abiturdaten, FreiwilligePruefungNachEingetragenerNoteUnveraenderlich)
{
    Dokumentumgebung umgebung;
    AbiturFach f(1);
    f.SetzeFreiwilligePruefung(true);
    EXPECT_TRUE(f.freiwillig);
    f.SetzeMuendlicheNote(QStringLiteral("2"));
    f.SetzeFreiwilligePruefung(false);
    EXPECT_TRUE(f.freiwillig);
}

TEST(Abiturdaten, EingetragenUndAbgeschlossen)
{
    Dokumentumgebung umgebung;
    AbiturFach viertes(4);
    // Position 4 counts as entered through its oral grade alone; position 1 needs the written one,
    // and an oral grade held there without an examination neither helps nor blocks.
    viertes.SetzeMuendlicheNote(QStringLiteral("2"));
    EXPECT_TRUE(viertes.NoteEingetragen());
    EXPECT_TRUE(viertes.Abgeschlossen());

    AbiturFach erstes(1);
    erstes.SetzeMuendlicheNote(QStringLiteral("2"));
    EXPECT_FALSE(erstes.NoteEingetragen());
    erstes.NoteSchriftlich = QStringLiteral("3");
    EXPECT_TRUE(erstes.NoteEingetragen());
    EXPECT_TRUE(erstes.Abgeschlossen());

    // An oral examination without oral grade is not complete.
    AbiturFach zweites(2);
    zweites.NoteSchriftlich = QStringLiteral("3");
    zweites.angesetzt = true;
    EXPECT_FALSE(zweites.Abgeschlossen());
}

TEST(Abiturdaten, LernleistungOhneNoteVerhindertDenAbschluss)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    for (qint64 k = 1; k <= 3; ++k)
        a.LiefereAbiturfach(k)->NoteSchriftlich = QStringLiteral("3");
    a.LiefereAbiturfach(4)->SetzeMuendlicheNote(QStringLiteral("2"));
    EXPECT_TRUE(a.Abgeschlossen());
    // Registering the Lernleistung reopens a complete examination until it has a grade.
    // Registering again keeps that grade, while cancelling clears it and brings its value back to
    // 0.
    a.LernleistungAnmelden(true);
    EXPECT_FALSE(a.Abgeschlossen());
    a.NoteLernleistung = QStringLiteral("1+");
    EXPECT_TRUE(a.Abgeschlossen());
    EXPECT_EQ(a.WertLernleistung(), 15);
    a.LernleistungAnmelden(true);
    EXPECT_EQ(a.NoteLernleistung, QStringLiteral("1+"));
    a.LernleistungAnmelden(false);
    EXPECT_EQ(a.NoteLernleistung, QString());
    EXPECT_EQ(a.WertLernleistung(), 0);
}

TEST(Abiturdaten, LoescheMuendlichAngesetztLaesstFachVierUndGezeigteNoten)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    // The call below withdraws a scheduled examination that has no visible oral grade. Subject 1
    // has none and loses its flag; subjects 2 and 3 have one and keep it, the latter with both
    // flags set; subject 4 keeps its own even without a grade.
    a.LiefereAbiturfach(1)->angesetzt = true;
    a.LiefereAbiturfach(2)->angesetzt = true;
    a.LiefereAbiturfach(2)->SetzeMuendlicheNote(QStringLiteral("3"));
    a.LiefereAbiturfach(3)->freiwillig = true;
    a.LiefereAbiturfach(3)->angesetzt = true;
    a.LiefereAbiturfach(3)->SetzeMuendlicheNote(QStringLiteral("3"));
    a.LoescheMuendlichAngesetzt();
    EXPECT_FALSE(a.LiefereAbiturfach(1)->angesetzt);
    EXPECT_TRUE(a.LiefereAbiturfach(2)->angesetzt);
    EXPECT_TRUE(a.LiefereAbiturfach(3)->angesetzt);
    EXPECT_TRUE(a.LiefereAbiturfach(4)->angesetzt);
}

TEST(Abiturdaten, FachEintragenBehaeltOderVerwirftDieErgebnisse)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    const auto mathe = Laufbahnfach(
        QStringLiteral("M"), {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2-")});
    a.FachEintragen(1, mathe);
    // The pointer stays usable for the whole test because FachEintragen refills the AbiturFach in
    // place; callers holding one see the new subject, not a stale object.
    const AbiturFachPtr f = a.LiefereAbiturfach(1);
    EXPECT_EQ(f->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(f->NoteDurchschnitt, mathe->Durchschnitt());
    // Note132 holds points, not a grade: those of the course in half-year 6, here 2- for 10. An
    // empty grade there gives "--".
    EXPECT_EQ(f->Note132, QStringLiteral("10"));
    f->NoteSchriftlich = QStringLiteral("2");
    f->angesetzt = true;
    f->SetzeMuendlicheNote(QStringLiteral("1"));

    // The same subject (letter case ignored) keeps grades and flags.
    mathe->Fachkuerzel = QStringLiteral("m");
    // A changed course grade must come through although the subject is the same: the examination
    // results stay, but average and Note132 are taken from the courses again.
    mathe->KursZeigen(6)->Note = QStringLiteral("1+");
    a.FachEintragen(1, mathe);
    EXPECT_EQ(f->Kuerzel, QStringLiteral("M"));
    EXPECT_EQ(f->NoteSchriftlich, QStringLiteral("2"));
    EXPECT_TRUE(f->angesetzt);
    EXPECT_EQ(f->NoteMuendlich(), QStringLiteral("1"));
    EXPECT_EQ(f->Note132, QStringLiteral("15"));
    EXPECT_EQ(f->NoteDurchschnitt, mathe->Durchschnitt());

    // Another subject discards them.
    a.FachEintragen(1, Laufbahnfach(QStringLiteral("D"), {}));
    EXPECT_EQ(f->Kuerzel, QStringLiteral("D"));
    EXPECT_EQ(f->NoteSchriftlich, QString());
    EXPECT_FALSE(f->angesetzt);
    // Setting the flag exposes an oral grade that is still held, so the empty result proves that
    // it was dropped and not just hidden.
    f->freiwillig = true;
    EXPECT_EQ(f->NoteMuendlich(), QString());
    EXPECT_EQ(f->Note132, QStringLiteral("--"));

    // No subject clears the position; subject 4 keeps its oral examination.
    a.LiefereAbiturfach(4)->Kuerzel = QStringLiteral("E");
    a.FachEintragen(1, nullptr);
    a.FachEintragen(4, nullptr);
    EXPECT_FALSE(f->Vorhanden());
    EXPECT_FALSE(f->freiwillig);
    EXPECT_FALSE(a.LiefereAbiturfach(4)->Vorhanden());
    EXPECT_TRUE(a.LiefereAbiturfach(4)->angesetzt);
}

TEST(Abiturdaten, FindeAbiturfach)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    a.LiefereAbiturfach(1)->Kuerzel = QStringLiteral("M");
    a.LiefereAbiturfach(3)->Kuerzel = QStringLiteral("E");
    EXPECT_EQ(a.FindeAbiturfach(QStringLiteral("e")), a.LiefereAbiturfach(3));
    EXPECT_EQ(a.FindeAbiturfach(QStringLiteral("BI")), nullptr);
    // An empty abbreviation matches an empty position, so this search finds the first free one: 2,
    // ahead of 4. With all four filled it gives nullptr, like an unknown subject.
    EXPECT_EQ(a.FindeAbiturfach(QString()), a.LiefereAbiturfach(2));
    a.LiefereAbiturfach(2)->Kuerzel = QStringLiteral("D");
    a.LiefereAbiturfach(4)->Kuerzel = QStringLiteral("BI");
    EXPECT_EQ(a.FindeAbiturfach(QString()), nullptr);
}

TEST(Abiturdaten, GespeicherteFormAlsFesteBytes)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    a.mitLernleistung = true;
    a.NoteLernleistung = QStringLiteral("2");
    a.LiefereAbiturfach(1)->Kuerzel = QStringLiteral("M");
    a.LiefereAbiturfach(1)->NoteSchriftlich = QStringLiteral("1-");
    a.LiefereAbiturfach(2)->freiwillig = true;
    a.LiefereAbiturfach(2)->SetzeMuendlicheNote(QStringLiteral("3"));
    // Held without oral examination: not written.
    a.LiefereAbiturfach(3)->SetzeMuendlicheNote(QStringLiteral("4"));
    // The head is the flag, the grade "2" with its length byte, and the count 4 with the high byte
    // first. The subjects follow as abbreviation, two flags, written and oral grade, so an empty
    // one takes five bytes. The 1 near the end is the scheduled flag of subject 4.
    const QByteArray erwartet =
        Bytes({1, 1, '2', 0, 4, 1, 'M', 0, 0, 2, '1', '-', 0, 0, 0, 1, 0, 1, '3', 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(Geschrieben([&](Datenstrom& s) { a.Speichern(s); }), erwartet);
}

TEST(Abiturdaten, RundwegBytegenauOhneStatus)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    a.mitLernleistung = true;
    a.NoteLernleistung = QStringLiteral("2+");
    const QStringList kuerzel = {QStringLiteral("M"), QStringLiteral("PH"), QStringLiteral("D"), QStringLiteral("GE")};
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr f = a.LiefereAbiturfach(k);
        f->Kuerzel = kuerzel.at(k - 1);
        f->NoteSchriftlich = QString::number(k);
        // Subject 2 gets the voluntary flag and the others the scheduled one: swapped flags would
        // show, and with one of them set the oral grade is written for all four.
        f->angesetzt = k != 2;
        f->freiwillig = k == 2;
        f->SetzeMuendlicheNote(QStringLiteral("%1+").arg(k));
    }
    a.Status = QStringLiteral("bestanden");
    const QByteArray daten = Geschrieben([&](Datenstrom& s) {
        a.Speichern(s);
        s.SchreibeInt32(Waechter);
    });
    Datenstrom s(daten);
    Abiturdaten gelesen(s);
    EXPECT_EQ(s.LeseInt32(), Waechter);
    ASSERT_TRUE(s.Ok());
    // The verdict of the analysis is not part of the stored form.
    EXPECT_EQ(gelesen.Status, QString());
    EXPECT_TRUE(gelesen.mitLernleistung);
    EXPECT_EQ(gelesen.NoteLernleistung, QStringLiteral("2+"));
    for (qint64 k = 1; k <= 4; ++k) {
        const AbiturFachPtr f = gelesen.LiefereAbiturfach(k);
        EXPECT_EQ(f->Kuerzel, kuerzel.at(k - 1));
        EXPECT_EQ(f->NoteSchriftlich, QString::number(k));
        EXPECT_EQ(f->angesetzt, k != 2);
        EXPECT_EQ(f->freiwillig, k == 2);
        EXPECT_EQ(f->NoteMuendlich(), QStringLiteral("%1+").arg(k));
    }
    EXPECT_EQ(Geschrieben([&](Datenstrom& w) {
                  gelesen.Speichern(w);
                  w.SchreibeInt32(Waechter);
              }),
              daten);
}

TEST(Abiturdaten, AnzahlDerGespeichertenFaecherUngleichVier)
{
    Dokumentumgebung umgebung;
    QList<Eintrag> sechs;
    for (int j = 1; j <= 6; ++j)
        sechs.append({QStringLiteral("F%1").arg(j), j == 2, j == 3, QString::number(j), QStringLiteral("%1-").arg(j)});
    struct Fall
    {
        qint64 anzahl;
        qsizetype eintraege;
    };
    // Reading must consume all announced entries even when there are more than four: with 6,
    // entries 5 and 6 are read and dropped, or the sentinel would be missed. A smaller count
    // leaves the remaining positions in their initial state, and -1 reads no entry, like 0.
    for (const Fall& fall : {Fall {6, 6}, Fall {4, 4}, Fall {2, 2}, Fall {0, 0}, Fall {-1, 0}}) {
        const QByteArray daten = Gespeichert(false, QString(), fall.anzahl, sechs.mid(0, fall.eintraege));
        Datenstrom s(daten);
        Abiturdaten a(s);
        EXPECT_EQ(s.LeseInt32(), Waechter) << "count " << fall.anzahl;
        ASSERT_TRUE(s.Ok()) << "count " << fall.anzahl;
        for (qint64 k = 1; k <= 4; ++k) {
            const AbiturFachPtr f = a.LiefereAbiturfach(k);
            const bool gelesen = k <= fall.anzahl;
            EXPECT_EQ(f->Kuerzel, gelesen ? QStringLiteral("F%1").arg(k) : QString()) << fall.anzahl << "/" << k;
            // A stored flag replaces the initial one, also at position 4: with 4 or 6 entries F4
            // was stored unscheduled and stays so, while with fewer entries position 4 keeps its
            // oral examination.
            EXPECT_EQ(f->angesetzt, gelesen ? k == 2 : k == 4) << fall.anzahl << "/" << k;
            EXPECT_EQ(f->freiwillig, gelesen && k == 3) << fall.anzahl << "/" << k;
            EXPECT_EQ(f->NoteSchriftlich, gelesen ? QString::number(k) : QString()) << fall.anzahl << "/" << k;
        }
    }
}

TEST(Abiturdaten, MuendlicheNoteOhnePruefungGehtBeimSpeichernUndKopierenVerloren)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    a.LiefereAbiturfach(1)->SetzeMuendlicheNote(QStringLiteral("2"));
    const auto kopie = a.Clone();
    kopie->LiefereAbiturfach(1)->freiwillig = true;
    EXPECT_EQ(kopie->LiefereAbiturfach(1)->NoteMuendlich(), QString());

    const QByteArray daten = Geschrieben([&](Datenstrom& s) { a.Speichern(s); });
    Datenstrom s(daten);
    Abiturdaten gelesen(s);
    gelesen.LiefereAbiturfach(1)->freiwillig = true;
    EXPECT_EQ(gelesen.LiefereAbiturfach(1)->NoteMuendlich(), QString());
}

TEST(Abiturdaten, KopieIstTiefUndNimmtStatusUndKursangabenMit)
{
    Dokumentumgebung umgebung;
    Abiturdaten a;
    a.mitLernleistung = true;
    a.NoteLernleistung = QStringLiteral("3");
    a.Status = QStringLiteral("nicht bestanden");
    const AbiturFachPtr f = a.LiefereAbiturfach(2);
    f->Kuerzel = QStringLiteral("E");
    f->NoteDurchschnitt = QStringLiteral("9,25");
    f->Note132 = QStringLiteral("11");
    f->NoteSchriftlich = QStringLiteral("2");
    f->angesetzt = true;
    f->SetzeMuendlicheNote(QStringLiteral("1"));
    const auto kopie = a.Clone();
    EXPECT_EQ(kopie->Status, QStringLiteral("nicht bestanden"));
    EXPECT_TRUE(kopie->mitLernleistung);
    EXPECT_EQ(kopie->NoteLernleistung, QStringLiteral("3"));
    const AbiturFachPtr g = kopie->LiefereAbiturfach(2);
    // Different objects at the same position: a shallow copy would pass the value checks but let
    // the change to g reach f.
    ASSERT_NE(g, f);
    EXPECT_EQ(g->Nummer, 2);
    EXPECT_EQ(g->Kuerzel, QStringLiteral("E"));
    EXPECT_EQ(g->NoteDurchschnitt, QStringLiteral("9,25"));
    EXPECT_EQ(g->Note132, QStringLiteral("11"));
    EXPECT_EQ(g->NoteSchriftlich, QStringLiteral("2"));
    EXPECT_TRUE(g->angesetzt);
    EXPECT_EQ(g->NoteMuendlich(), QStringLiteral("1"));
    g->NoteSchriftlich = QStringLiteral("5");
    EXPECT_EQ(f->NoteSchriftlich, QStringLiteral("2"));
    EXPECT_TRUE(kopie->LiefereAbiturfach(4)->angesetzt);
}

TEST(Abiturdaten, AbgeschnitteneDatenScheiternSauber)
{
    Dokumentumgebung umgebung;
    QList<Eintrag> vier(4, Eintrag {QStringLiteral("M"), true, false, QStringLiteral("2"), QStringLiteral("3")});
    QByteArray daten = Gespeichert(true, QStringLiteral("1"), 4, vier);
    daten.chop(4); // no sentinel
    // Each proper prefix of the valid bytes must end in a stream error, including the empty one,
    // while the constructor still returns a usable record of four subjects.
    for (qsizetype laenge = 0; laenge < daten.size(); ++laenge) {
        Datenstrom s(daten.left(laenge));
        Abiturdaten a(s);
        EXPECT_TRUE(s.Fehler()) << laenge << " bytes";
        // Only subjects whose entry was read completely carry stored values.
        for (qint64 k = 1; k <= 4; ++k) {
            const AbiturFachPtr f = a.LiefereAbiturfach(k);
            // The oral grade is the last field of an entry, so a subject with an abbreviation but
            // without that grade would have been taken over half read.
            if (!f->Kuerzel.isEmpty()) {
                EXPECT_EQ(f->NoteMuendlich(), QStringLiteral("3")) << laenge << "/" << k;
            }
        }
    }
    // An announced count of 0x7FFF = 32767 subjects followed by five zero bytes, enough for one
    // empty entry; the second must end in an error.
    const QByteArray gross = Bytes({0, 0, 0x7F, 0xFF, 0, 0, 0, 0, 0});
    Datenstrom s(gross);
    Abiturdaten a(s);
    EXPECT_TRUE(s.Fehler());
}

TEST(Abiturdaten, NotenOhneAbiturNotensystemWerfenAPOFehler)
{
    Dokumentumgebung umgebung;
    // Takes the rule file away, and with it the grade system. Even an empty grade then throws,
    // while with the rule file it gave "--" and 0.
    KUVRADaten::APODaten.reset();
    AbiturFach f(1);
    EXPECT_THROW(f.PunkteSchriftlich(), APOFehler);
    EXPECT_THROW(f.WertSchriftlich(), APOFehler);
    EXPECT_THROW(Abiturdaten().WertLernleistung(), APOFehler);
    // Without an oral examination the oral grade needs no grade system.
    EXPECT_EQ(f.PunkteMuendlich(), QString());
    EXPECT_EQ(f.WertMuendlich(), 0);
}
