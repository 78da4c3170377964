#include "SchuelerfensterFixtur.h"

#include "core/Menge.h"
#include "ui/student/SchuelerfensterSteuerung.h"

namespace
{
using Nachrichten = QList<QPair<qint64, qint64>>;

// A controller whose student-changed messages are kept.
struct Protokollierte
{
    explicit Protokollierte(qint64 position)
        : s(position)
    {
        s.Senden = [this](qint64 alt, qint64 neu) { Gesendet.append({alt, neu}); };
    }
    SchuelerfensterSteuerung s;
    Nachrichten Gesendet;
};
} // namespace

TEST_F(SchuelerfensterTest, NeuerSchuelerOhneKennungFragtUndWirdNurNachJaEingetragen)
{
    VieleSchueler(3);
    Protokollierte neu(0);
    neu.s.derSchueler->Basis->Name = QStringLiteral("Name02a");
    neu.s.derSchueler->GeaendertName();
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_FALSE(neu.s.Sichern());
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Fehlende Kennung"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht, QStringLiteral("Sollen die Daten des Schülers gesichert werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Ja"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    EXPECT_TRUE(neu.Gesendet.isEmpty());
    EXPECT_TRUE(neu.s.UngesicherteAenderungen());

    EXPECT_TRUE(neu.s.Sichern()); // "Ja", the default button
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    EXPECT_EQ(NameAn(3), QStringLiteral("Name02a"));
    EXPECT_EQ(neu.Gesendet, (Nachrichten {{0, 3}}));
    EXPECT_EQ(neu.s.zIndex, 3);
    EXPECT_FALSE(neu.s.UngesicherteAenderungen());
    // The list holds a copy of its own.
    EXPECT_NE(KUVRADaten::alleSchueler->Zeigen(3), neu.s.derSchueler);
}

TEST_F(SchuelerfensterTest, DoppelteKennungNenntBeideSchuelerUndSpeichertNichts)
{
    VieleSchueler(3);
    Protokollierte neu(0);
    neu.s.derSchueler->Basis->Name = QStringLiteral("Neu");
    neu.s.derSchueler->Basis->Rufname = QStringLiteral("Nina");
    neu.s.derSchueler->SchildKennung = QStringLiteral("K2");
    neu.s.derSchueler->GeaendertName();
    EXPECT_FALSE(neu.s.Sichern());
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Die Kennungen von Neu, Nina und Name02, Vorname sind identisch! Sie "
                             "müssen eine andere Kennung vergeben."));
    EXPECT_FALSE(neu.s.Wechseln(true));
    EXPECT_EQ(rec->Meldungen[1], QStringLiteral("Die Kennungen von Neu, Nina und Name02, Vorname sind identisch!"));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
    EXPECT_TRUE(neu.Gesendet.isEmpty());
    EXPECT_EQ(neu.s.zIndex, 0);
    // A listed student is saved without the identifier check.
    Protokollierte alt(1);
    alt.s.derSchueler->SchildKennung = QStringLiteral("K2");
    alt.s.derSchueler->GeaendertBasis();
    EXPECT_TRUE(alt.s.Sichern());
    EXPECT_EQ(alt.Gesendet, (Nachrichten {{1, 1}}));
}

TEST_F(SchuelerfensterTest, UmbenennenVonFuenfNachAchtSendetFuenfUndAchtUndFuehrtZumRichtigenNachbarn)
{
    struct Fall
    {
        const char* Aktion;
        QString NeuerName;
        Nachrichten Erwartet;
        qint64 Position;
        QString Gezeigt;
    };
    const QList<Fall> faelle = {
        {"Sichern", "Name08a", {{5, 8}}, 8, "Name08a"}, {"Nächster", "Name08a", {{5, 8}}, 5, "Name06"},
        {"Voriger", "Name08a", {{5, 8}}, 4, "Name04"},  {"Voriger", "Name01a", {{5, 2}}, 5, "Name04"},
        {"Nächster", "Name01a", {{5, 2}}, 6, "Name06"}, {"Nächster", "", {}, 6, "Name06"},
    };
    for (const Fall& f : faelle) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        VieleSchueler(10);
        Protokollierte w(5);
        if (!f.NeuerName.isEmpty()) {
            w.s.derSchueler->Basis->Name = f.NeuerName;
            w.s.derSchueler->GeaendertName();
        }
        const QString aktion = QString::fromUtf8(f.Aktion);
        if (aktion == QLatin1String("Sichern"))
            w.s.Sichern();
        else
            w.s.Wechseln(aktion == QStringLiteral("Nächster"));
        const QString fall = aktion + QLatin1Char(' ') + f.NeuerName;
        EXPECT_EQ(w.Gesendet, f.Erwartet) << fall.toStdString();
        EXPECT_EQ(w.s.zIndex, f.Position) << fall.toStdString();
        EXPECT_EQ(w.s.derSchueler->Basis->Name, f.Gezeigt) << fall.toStdString();
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 10) << fall.toStdString();
    }
}

TEST_F(SchuelerfensterTest, NavigationLaeuftUmDenAnfangUndDasEndeHerum)
{
    VieleSchueler(4);
    SchuelerfensterSteuerung letzter(4);
    EXPECT_TRUE(letzter.Wechseln(true));
    EXPECT_EQ(letzter.zIndex, 1);
    EXPECT_EQ(letzter.derSchueler->Basis->Name, QStringLiteral("Name01"));
    EXPECT_TRUE(letzter.Wechseln(false));
    EXPECT_EQ(letzter.zIndex, 4);
    // Moving on hands out a fresh copy, not the stored record.
    EXPECT_NE(letzter.derSchueler, KUVRADaten::alleSchueler->Zeigen(4));
    EXPECT_FALSE(letzter.UngesicherteAenderungen());
}

TEST_F(SchuelerfensterTest, NaechsterAufNeuemSchuelerSpeichertIhnUndBeginntDenNaechstenNeuen)
{
    VieleSchueler(2);
    Protokollierte neu(0);
    neu.s.derSchueler->Basis->Name = QStringLiteral("Name00");
    neu.s.derSchueler->SchildKennung = QStringLiteral("K9");
    neu.s.derSchueler->GeaendertName();
    const qint64 id = neu.s.derSchueler->internID;
    EXPECT_TRUE(neu.s.Wechseln(true));
    EXPECT_EQ(neu.Gesendet, (Nachrichten {{0, 1}}));
    EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(1), id);
    EXPECT_EQ(neu.s.zIndex, 0);
    EXPECT_NE(neu.s.derSchueler->internID, id);
    EXPECT_FALSE(neu.s.UngesicherteAenderungen()) << "the next new student is untouched";
}

TEST_F(SchuelerfensterTest, EinUnberuehrterNeuerSchuelerIstNichtGeaendert)
{
    VieleSchueler(2);
    Protokollierte neu(0);
    EXPECT_FALSE(neu.s.UngesicherteAenderungen());
    // Nothing to store: no question about the identifier, no entry, and
    // closing, moving on and closing the document ask nothing either.
    EXPECT_FALSE(neu.s.Sichern());
    EXPECT_FALSE(neu.s.SchliessenAbbrechen(false));
    EXPECT_TRUE(neu.s.FensterGesichert());
    EXPECT_TRUE(neu.s.Wechseln(true));
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_TRUE(neu.Gesendet.isEmpty());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 2);
}

TEST_F(SchuelerfensterTest, DiePositionFolgtFremdenSpeicherungenUndLoeschungen)
{
    struct Fall
    {
        qint64 Alt, Neu, Erwartet;
    };
    // The list is rearranged as the message says, then the window is told.
    for (const Fall& f : {Fall {0, 2, 6}, Fall {2, 8, 4}, Fall {8, 2, 6}, Fall {7, 9, 5}, Fall {3, 3, 5}}) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        VieleSchueler(9);
        SchuelerfensterSteuerung w(5);
        auto s = f.Alt == 0 ? std::make_shared<Schueler>() : KUVRADaten::alleSchueler->Zeigen(f.Alt)->Clone();
        if (f.Alt != 0) {
            Menge zeile;
            zeile.Einfuegen(f.Alt - 1);
            KUVRADaten::alleSchueler->LoescheSchuelerMenge(zeile);
        }
        // A name that sorts the student to the new position.
        s->Basis->Name = f.Neu <= 1 ? QStringLiteral("Name00") : NameAn(f.Neu - 1) + QStringLiteral("z");
        ASSERT_EQ(KUVRADaten::alleSchueler->Ersetzen(0, s), f.Neu);
        EXPECT_EQ(w.SchuelerGeaendert(f.Alt, f.Neu), SchuelerfensterSteuerung::Folge::Bleiben);
        EXPECT_EQ(w.zIndex, f.Erwartet) << f.Alt << " -> " << f.Neu;
        EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(w.zIndex), w.derSchueler->internID);
    }
    // Its own student stored elsewhere, or deleted: the window closes.
    SchuelerfensterSteuerung w(3);
    const qint64 id = w.derSchueler->internID;
    EXPECT_EQ(w.SchuelerGeaendert(3, 3), SchuelerfensterSteuerung::Folge::Schliessen);
    Menge ids;
    ids.Einfuegen(id);
    EXPECT_EQ(w.SchuelerGeloescht(ids), SchuelerfensterSteuerung::Folge::Schliessen);
    Menge andere;
    andere.Einfuegen(KUVRADaten::alleSchueler->SchuelerID(1));
    Menge zeile;
    zeile.Einfuegen(qint64(0));
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(zeile);
    EXPECT_EQ(w.SchuelerGeloescht(andere), SchuelerfensterSteuerung::Folge::Bleiben);
    EXPECT_EQ(w.zIndex, 2);
}

TEST_F(SchuelerfensterTest, EineVeraltetePositionErsetztNieEinenFremdenEintrag)
{
    VieleSchueler(10);
    Protokollierte w(10);
    const qint64 id = w.s.derSchueler->internID;
    // Three students removed without the window being told.
    Menge zeilen;
    for (qint64 i : {0, 1, 2})
        zeilen.Einfuegen(i);
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(zeilen);
    w.s.derSchueler->Basis->Strasse = QStringLiteral("Weg 1");
    w.s.derSchueler->GeaendertBasis();
    EXPECT_TRUE(w.s.Sichern());
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 7);
    EXPECT_EQ(KUVRADaten::alleSchueler->SchuelerID(7), id);
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(7)->Basis->Strasse, QStringLiteral("Weg 1"));
    EXPECT_EQ(w.Gesendet, (Nachrichten {{7, 7}}));
    EXPECT_EQ(w.s.zIndex, 7);
}

TEST_F(SchuelerfensterTest, EinSchuelerDenDieListeNichtMehrHatGibtDerKopieNichts)
{
    VieleSchueler(3);
    SchuelerfensterSteuerung s(3);
    s.derSchueler->Basis->Strasse = QStringLiteral("Weg 1");
    s.derSchueler->GeaendertBasis();
    // Removed without the window being told: no record stands in for him.
    Menge zeile;
    zeile.Einfuegen(qint64 {2});
    KUVRADaten::alleSchueler->LoescheSchuelerMenge(zeile);
    const Schuelerabgleich::Nachgezogen n = s.Nachziehen();
    EXPECT_FALSE(n.Etwas);
    EXPECT_EQ(s.derSchueler->Basis->Name, QStringLiteral("Name03"));
    EXPECT_EQ(s.derSchueler->Basis->Strasse, QStringLiteral("Weg 1"));
    EXPECT_TRUE(s.derSchueler->Geaendert());
}

TEST_F(SchuelerfensterTest, SchliessenFragtNurBeiUngesichertenAenderungen)
{
    VieleSchueler(2);
    SchuelerfensterSteuerung w(1);
    EXPECT_FALSE(w.SchliessenAbbrechen(false));
    EXPECT_TRUE(w.FensterGesichert());
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    w.derSchueler->GeaendertBasis();
    // The default answer "Nein" keeps the window open; quitting never asks here.
    EXPECT_TRUE(w.SchliessenAbbrechen(false));
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Sichern"));
    EXPECT_EQ(rec->Anfragen[0].Nachricht,
              QStringLiteral("Die geänderten Daten von Name01, Vorname wurden noch nicht "
                             "gesichert. Soll das Schülerfenster dennoch geschlossen "
                             "werden?"));
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_FALSE(w.SchliessenAbbrechen(true));
    EXPECT_EQ(rec->Anfragen.size(), 1);
    // The document question: "Nein" keeps the document, "Ja" lets it close;
    // the edits stay until the document has really closed.
    EXPECT_FALSE(w.FensterGesichert());
    EXPECT_EQ(rec->Anfragen[1].Nachricht,
              QStringLiteral("Die geänderten Daten von Name01, Vorname wurden noch nicht "
                             "gesichert.\nSoll die Datei dennoch geschlossen werden?"));
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(w.FensterGesichert());
    EXPECT_TRUE(w.UngesicherteAenderungen());
}

TEST_F(SchuelerfensterTest, JedeSeiteHatIhrStartwerkzeugUndIhreFreigaben)
{
    using S = SchuelerfensterSteuerung;
    SchuelerfensterSteuerung w(0);
    const std::array<qint64, 12> start {0, 2, 0, 2, 1, 0, 0, 0, -1, -1, 0, 0};
    EXPECT_EQ(w.zToolAktuell, start);
    EXPECT_FALSE(S::Zustand(S::Kurse, true).Setzt);
    EXPECT_FALSE(S::Zustand(S::Plan, false).Drucken);
    EXPECT_TRUE(S::Zustand(S::Plan, true).Drucken);
    const auto daten = S::Zustand(S::Daten, true);
    EXPECT_TRUE(daten.Text && daten.Loeschen && !daten.Noten && !daten.Markieren && !daten.Drucken);
    const auto abitur = S::Zustand(S::Abitur, true);
    EXPECT_TRUE(abitur.Noten && !abitur.Markieren && !abitur.Drucken);
    EXPECT_EQ(S::Titel(5), QStringLiteral("Prüfen"));
    EXPECT_EQ(S::Hilfethema(7), QStringLiteral("schueler-fehlstunden"));
    EXPECT_TRUE(S::Hilfethema(S::Kurse).isEmpty());
}
