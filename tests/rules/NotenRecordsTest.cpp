// Stored forms of the grade ranges, language-level ranges and marking
// displays: field order, byte-exact round trips and truncated records.

#include "NotenBytes.h"

#include "core/Datenstrom.h"
#include "rules/GeRBereich.h"
#include "rules/MarkDarstellung.h"
#include "rules/Notenbereich.h"
#include "rules/Note.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using NotenBytes::DarstellungDaten;

// Reads a record with its stream constructor and writes it again.
template <class R>
QByteArray Rundweg(const QByteArray& gespeichert, bool* ok)
{
    // The read counts only if the constructor consumed the whole record: AmEnde turns leftover
    // bytes into a failure. After a failed read the && chain stops, so Speichern does not run on a
    // half-filled record.
    Datenstrom lesen(gespeichert);
    const R r(lesen);
    QByteArray geschrieben;
    Datenstrom schreiben(&geschrieben);
    *ok = lesen.Ok() && lesen.AmEnde() && r.Speichern(schreiben);
    return geschrieben;
}

// Every proper prefix of a stored record must fail the stream, whatever
// field it ends in.
template <class R>
void PruefeAbgeschnitten(const QByteArray& ganz, const char* name)
{
    // The full length is left out because it must read without error. Length 0 is included, so an
    // empty stream also has to report the error instead of passing as a default record. A last
    // field that a reader treated as optional would break this check.
    for (qsizetype laenge = 0; laenge < ganz.size(); ++laenge) {
        Datenstrom s(ganz.left(laenge));
        const R r(s);
        EXPECT_TRUE(s.Fehler()) << name << " bei " << laenge << " von " << ganz.size() << " Bytes";
    }
}

// Texts and numbers differ so that a mix-up shows: the colour is 10, 0, 255 rather than a grey,
// and the two signs are § and Z. Among the flags only geklammert is false; the one-flag cases
// further down tell fett, geklammert and kursiv apart.
DarstellungDaten VollerDarstellungssatz()
{
    DarstellungDaten d;
    d.id = 12;
    d.bezeichnung = QStringLiteral("Zusatzkurs");
    d.fachMarkierung = true;
    d.fachDarstellen = true;
    d.fachZeichenAnzeigen = true;
    d.fachZeichen = QStringLiteral("§");
    d.kurseDarstellen = true;
    d.kursZeichenAnzeigen = true;
    d.kursZeichen = QStringLiteral("Z");
    d.fett = true;
    d.geklammert = false;
    d.kursiv = true;
    d.unterstrichen = true;
    d.farbeAnzeigen = true;
    d.rot = 10;
    d.gruen = 0;
    d.blau = 255;
    return d;
}

// The sets are given in the form in which Ausgeben returns them, with a comma at both ends. The
// numbers 15, 16 and 10 all differ, so swapping two of them shows up when the fields are compared.
QByteArray GeRSatz()
{
    return NotenBytes::GeRBereich(QStringLiteral(",E,F,"), 15, 16, QStringLiteral(",15,16,"), 10,
                                  QStringLiteral("B2 * Basis : B1 * Erweitert : B2/C1"));
}
} // namespace

TEST(NotenRecords, RundwegeSindByteGenau)
{
    struct Fall
    {
        const char* name;
        QByteArray gespeichert;
        // Each instantiation of Rundweg has this same signature whatever record type it reads, so
        // cases of different types fit into one table.
        std::function<QByteArray(const QByteArray&, bool*)> rundweg;
    };
    QByteArray langerGeR;
    // 300 ASCII characters make 300 bytes in UTF-8, 45 more than a single length byte could count.
    const QString lang(300, QLatin1Char('x'));
    // Besides ordinary records the table holds the edges: -32768 as the lowest 16-bit value, empty
    // texts, and sets without members, which are stored as a lone comma and must be written back
    // as one.
    const Fall faelle[] = {
        {"Note", NotenBytes::Note({QStringLiteral("2-"), QStringLiteral("gut minus"), QStringLiteral("10"), 10}),
         Rundweg<Note>},
        {"Note negativ", NotenBytes::Note({QString(), QString(), QString(), -32768}), Rundweg<Note>},
        {"Notenbereich", NotenBytes::Notenbereich(QStringLiteral("1,0"), 823, 900), Rundweg<Notenbereich>},
        {"Notenbereich negativ", NotenBytes::Notenbereich(QString(), -5, -1), Rundweg<Notenbereich>},
        {"GeRBereich", GeRSatz(), Rundweg<GeRBereich>},
        {"GeRBereich leere Mengen", NotenBytes::GeRBereich(QStringLiteral(","), 0, 0, QStringLiteral(","), 0, {}),
         Rundweg<GeRBereich>},
        // The level carries a 16-bit length, so it may exceed 255 bytes.
        {"GeRBereich langer Text", NotenBytes::GeRBereich(QStringLiteral(",L,"), 7, 12, QStringLiteral(","), 0, lang),
         Rundweg<GeRBereich>},
        {"MarkDarstellung voll", NotenBytes::MarkDarstellung(VollerDarstellungssatz()), Rundweg<MarkDarstellung>},
        {"MarkDarstellung leer", NotenBytes::MarkDarstellung(DarstellungDaten {}), Rundweg<MarkDarstellung>},
    };
    for (const Fall& f : faelle) {
        bool ok = false;
        const QByteArray geschrieben = f.rundweg(f.gespeichert, &ok);
        EXPECT_TRUE(ok) << f.name;
        // Comparing hex text instead of raw arrays lets a failure print both records readably, so
        // the first differing field can be found from the output.
        EXPECT_EQ(geschrieben.toHex().toStdString(), f.gespeichert.toHex().toStdString()) << f.name;
    }
}

TEST(NotenRecords, AbgeschnitteneSaetzeSchlagenSauberFehl)
{
    // The texts are filled, so the cuts fall inside texts as well as between fields and inside
    // numbers.
    PruefeAbgeschnitten<Note>(NotenBytes::Note({QStringLiteral("1"), QStringLiteral("eins"), QStringLiteral("15"), 15}),
                              "Note");
    PruefeAbgeschnitten<Notenbereich>(NotenBytes::Notenbereich(QStringLiteral("1,0"), 823, 900), "Notenbereich");
    PruefeAbgeschnitten<GeRBereich>(GeRSatz(), "GeRBereich");
    PruefeAbgeschnitten<MarkDarstellung>(NotenBytes::MarkDarstellung(VollerDarstellungssatz()), "MarkDarstellung");
}

TEST(NotenRecords, MindestgroessenSindDieKleinstenGespeichertenSaetze)
{
    // With empty texts only the length prefixes and the fixed-size fields remain, so the builder's
    // output is the smallest possible record. A field added to a record needs its MindestBytes
    // raised by that field's smallest size.
    EXPECT_EQ(NotenBytes::Note({}).size(), Note::MindestBytes);
    EXPECT_EQ(NotenBytes::Notenbereich({}, 0, 0).size(), Notenbereich::MindestBytes);
    EXPECT_EQ(NotenBytes::GeRBereich({}, 0, 0, {}, 0, {}).size(), GeRBereich::MindestBytes);
    EXPECT_EQ(NotenBytes::MarkDarstellung(DarstellungDaten {}).size(), MarkDarstellung::MindestBytes);
}

TEST(NotenRecords, NotenbereichLiestNoteUndGrenzen)
{
    // The two bounds differ, so reading them in the wrong order would fail the checks below. The
    // stream is asserted first because fields from a failed read would prove nothing.
    Datenstrom s(NotenBytes::Notenbereich(QStringLiteral("2,3"), 600, 617));
    const Notenbereich b(s);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(b.Note, QStringLiteral("2,3"));
    EXPECT_EQ(b.UntereGrenze, 600);
    EXPECT_EQ(b.ObereGrenze, 617);
    // The copy's bounds are compared with the literal numbers, which ties them to the stored
    // record and not just to the object that was cloned.
    const auto kopie = b.Clone();
    EXPECT_EQ(kopie->Note, b.Note);
    EXPECT_EQ(kopie->UntereGrenze, 600);
    EXPECT_EQ(kopie->ObereGrenze, 617);
}

TEST(NotenRecords, GeRBereichLiestVonMinVorBis)
{
    // VonMin and Bis sit next to each other in the record. With 15 and 16 as their values, a
    // reader that took Bis first would deliver 16 and 15 and fail.
    Datenstrom s(GeRSatz());
    const GeRBereich g(s);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(g.Faecher->Ausgeben(), QStringLiteral(",E,F,"));
    EXPECT_EQ(g.VonMin, 15);
    EXPECT_EQ(g.Bis, 16);
    EXPECT_EQ(g.Halbjahre->Ausgeben(), QStringLiteral(",15,16,"));
    EXPECT_EQ(g.Grenze, 10);
    EXPECT_EQ(g.GeR, QStringLiteral("B2 * Basis : B1 * Erweitert : B2/C1"));
}

TEST(NotenRecords, GeRBereichCloneKopiertBeideMengen)
{
    // The constructor takes its arguments in the same order as the record: subjects, VonMin, Bis,
    // half-years, Grenze, level. A set built from E alone prints as ,E, with the outer commas
    // added.
    const GeRBereich g(Menge(QStringLiteral("E")), 5, 16, Menge(QStringLiteral("15")), 7, QStringLiteral("B1"));
    EXPECT_EQ(g.VonMin, 5);
    EXPECT_EQ(g.Bis, 16);
    EXPECT_EQ(g.Grenze, 7);
    const auto kopie = g.Clone();
    // Both sets are reached through pointers, so a Clone that copied only the pointers would share
    // them. The insertion would then appear in the original, and g.Faecher would print ,E,F,
    // instead of ,E,.
    kopie->Faecher->Einfuegen(QStringLiteral("F"));
    kopie->Halbjahre->Einfuegen(QStringLiteral("16"));
    EXPECT_EQ(g.Faecher->Ausgeben(), QStringLiteral(",E,"));
    EXPECT_EQ(g.Halbjahre->Ausgeben(), QStringLiteral(",15,"));
    EXPECT_EQ(kopie->GeR, QStringLiteral("B1"));
    EXPECT_EQ(kopie->VonMin, 5);
    EXPECT_EQ(kopie->Bis, 16);
    EXPECT_EQ(kopie->Grenze, 7);
}

TEST(NotenRecords, DarstellungLiestFettGeklammertKursivInDieserReihenfolge)
{
    // f1 to f3 are the flags put into the record, the second row is what the reader must deliver.
    // Each case sets exactly one flag, so two swapped fields cannot cancel each other out as they
    // could if both were true.
    struct Fall
    {
        bool f1, f2, f3;
        bool fett, geklammert, kursiv;
    };
    const Fall faelle[] = {
        {true, false, false, true, false, false},
        {false, true, false, false, true, false},
        {false, false, true, false, false, true},
    };
    for (const Fall& f : faelle) {
        DarstellungDaten d;
        d.fett = f.f1;
        d.geklammert = f.f2;
        d.kursiv = f.f3;
        Datenstrom s(NotenBytes::MarkDarstellung(d));
        const MarkDarstellung m(s);
        ASSERT_TRUE(s.Ok());
        EXPECT_EQ(m.fett, f.fett) << f.f1 << f.f2 << f.f3;
        EXPECT_EQ(m.geklammert, f.geklammert) << f.f1 << f.f2 << f.f3;
        EXPECT_EQ(m.kursiv, f.kursiv) << f.f1 << f.f2 << f.f3;
        // The flag checked here is false in each case, so a set kursiv must not spill over into
        // it.
        EXPECT_FALSE(m.unterstrichen);
    }
}

TEST(NotenRecords, DarstellungLiestAlleFelderAnIhrenPlatz)
{
    // The stored record is checked field by field against literals, because a round trip alone
    // would still pass if reader and writer swapped the same two fields. The flags fett,
    // geklammert and kursiv are left to the previous test.
    Datenstrom s(NotenBytes::MarkDarstellung(VollerDarstellungssatz()));
    const MarkDarstellung m(s);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(m.ID, 12);
    EXPECT_EQ(m.Bezeichnung, QStringLiteral("Zusatzkurs"));
    EXPECT_TRUE(m.FachMarkierung);
    EXPECT_TRUE(m.FachDarstellen);
    EXPECT_TRUE(m.FachZeichenAnzeigen);
    EXPECT_EQ(m.FachZeichen, QStringLiteral("§"));
    EXPECT_TRUE(m.KurseDarstellen);
    EXPECT_TRUE(m.KursZeichenAnzeigen);
    EXPECT_EQ(m.KursZeichen, QStringLiteral("Z"));
    EXPECT_TRUE(m.unterstrichen);
    EXPECT_TRUE(m.FarbeAnzeigen);
    EXPECT_EQ(m.Farbe, QColor(10, 0, 255));
}

TEST(NotenRecords, NeueDarstellungIstWeissUndOhneStil)
{
    const MarkDarstellung m(4, QStringLiteral("Abifach 4"));
    EXPECT_EQ(m.ID, 4);
    EXPECT_EQ(m.Bezeichnung, QStringLiteral("Abifach 4"));
    EXPECT_FALSE(m.FachMarkierung);
    EXPECT_FALSE(m.FachDarstellen || m.KurseDarstellen || m.FachZeichenAnzeigen || m.KursZeichenAnzeigen || m.fett ||
                 m.kursiv || m.geklammert || m.unterstrichen || m.FarbeAnzeigen);
    EXPECT_EQ(m.FachZeichen, QString());
    EXPECT_EQ(m.KursZeichen, QString());
    // A default-constructed QColor is invalid and does not equal white, so this holds only if the
    // constructor sets the colour itself.
    EXPECT_EQ(m.Farbe, QColor(255, 255, 255));
    // The third argument sets FachMarkierung; leaving it out, as above, means false.
    EXPECT_TRUE(MarkDarstellung(5, QStringLiteral("Fach"), true).FachMarkierung);
}

TEST(NotenRecords, CloneEinerDarstellungIstGleichUndGetrennt)
{
    Datenstrom s(NotenBytes::MarkDarstellung(VollerDarstellungssatz()));
    MarkDarstellung m(s);
    // The builder leaves this flag false. Setting it makes all four style flags true, so a Clone
    // that left one at false would produce different bytes.
    m.geklammert = true;
    const auto kopie = m.Clone();
    QByteArray a, b;
    // Writing both objects and comparing the bytes covers the stored fields without naming each
    // one, so a field added to Speichern is covered too.
    Datenstrom sa(&a), sb(&b);
    ASSERT_TRUE(m.Speichern(sa));
    ASSERT_TRUE(kopie->Speichern(sb));
    EXPECT_EQ(a.toHex().toStdString(), b.toHex().toStdString());
    // The copy is changed only after the comparison; the original must keep its sign Z and its
    // bold flag.
    kopie->KursZeichen = QStringLiteral("anders");
    kopie->fett = false;
    EXPECT_EQ(m.KursZeichen, QStringLiteral("Z"));
    EXPECT_TRUE(m.fett);
}
