#include "blocking/BlockInfo.h"
#include "blocking/Blockung.h"
#include "core/Datenstrom.h"
#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "support/DialogRecorder.h"
#include "support/Nachrichtenprotokoll.h"

#include "TestUmgebung.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{
// The teacher list of the test document, changed by the import.
class PlanUmgebung : public TestUmgebung
{
public:
    Abschnitt LernabschnittDaten(qint64 halbjahr) const override
    {
        Abschnitt a;
        a.Klasse = halbjahr == 3 ? QStringLiteral("Q1") : QStringLiteral("EF");
        return a;
    }
    void LehrerUebernehmen(const QString& kuerzel, const std::optional<QString>& name) const override
    {
        if (!Liste.contains(kuerzel) || name)
            Liste[kuerzel] = name.value_or(Liste.value(kuerzel));
    }
    mutable QMap<QString, QString> Liste;
};

const char* const Kopf = R"({"horavi2kuvra":[)";

// Three courses in a part-blocking of three blocks: K1 in blocks 1 and 2,
// K2 in block 3, K3 in block 2. Every course holds one old entry.
class PlanimportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BlockungsUmgebung::Setzen(u);
        Dialoge::Setzen(dialoge);
        Nachrichtenzentrum::SetzeDatenmodul(std::make_shared<Protokollmodul>(protokoll));
        u->Liste[QStringLiteral("Ab")] = QStringLiteral("Abel");
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("A"), 3, 3);
        for (qint64 n = 1; n <= 3; ++n)
            teil->AktuelleBlockVerteilung->BlockInformation(n)->ID = QStringLiteral("B%1").arg(n);
        auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QStringLiteral("M-GK"),
                                                   QStringLiteral("[0]"), std::make_shared<Menge>(QStringLiteral("3")),
                                                   3, std::make_shared<Menge>(), 3);
        for (const auto& [id, bloecke] : {std::pair {"K1", "1,2"}, std::pair {"K2", "3"}, std::pair {"K3", "2"}}) {
            auto kurs = std::make_shared<KursDaten>(QString::fromLatin1(id), 3, gruppe->Fach);
            kurs->Bloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(bloecke)));
            kurs->SetzeLehrerKuerzel(QStringLiteral("Ab"));
            kurs->Plan->Eintragen(StundenplanDaten(2, kurs->Bloecke->Element(1).toLongLong(), 4, 4, "R0", {}));
            gruppe->KursAnfuegen(kurs);
        }
        teil->Kursgruppenliste->Anfuegen(gruppe);
        b.TeilBlockungAnfuegen(teil);
        b.PlanVersionen = 2;
    }
    void TearDown() override
    {
        Nachrichtenzentrum::SetzeDatenmodul(nullptr);
        BlockungsUmgebung::Setzen(nullptr);
        Dialoge::Setzen(nullptr);
    }

    // The course elements joined under the root, read as a user's file is.
    bool Import(const QString& elemente)
    {
        QJsonObject dokument;
        EXPECT_TRUE(Blockung::PlanDokumentLesen((Kopf + elemente + "]}").toUtf8(), dokument));
        return b.JSONImport(dokument);
    }
    QByteArray Gespeichert() const
    {
        return ::Gespeichert([&](Datenstrom& s) { b.Speichern(s, false); });
    }
    KursDatenPtr Kurs(qint64 k) const { return b.TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(k); }
    qint64 Importmeldungen() const { return protokoll.Eintraege.count(QStringLiteral("MDatenPlanImport")); }

    std::shared_ptr<PlanUmgebung> u = std::make_shared<PlanUmgebung>();
    std::shared_ptr<DialogRecorder> dialoge = std::make_shared<DialogRecorder>();
    Protokoll protokoll;
    Blockung b {QStringLiteral("B"), 3};
};

QString Element(const QString& kennung, const QString& rest, const QString& klasse = QStringLiteral("Q1"))
{
    return QStringLiteral(R"({"kennung":"%1","klasse":{"kuerzel":"%2"},%3})").arg(kennung, klasse, rest);
}

const QString Setzung11 = QStringLiteral(R"("setzungen":[{"version":1,"tag":1,"stunde":1}])");
} // namespace

TEST_F(PlanimportTest, VerschobeneUndUnbekannteKurseWerdenGelistetUndNeinAendertNichts)
{
    const QByteArray vorher = Gespeichert();
    const QString dokument =
        Element("K2",
                R"("lehrer":{"kuerzel":"Ce"},"fach":{"kuerzel":"M"},"kopplung":{"kennung":"B1","kuerzel":"Q1A"},)" +
                    Setzung11) +
        u',' + Element("K1", R"("kopplung":{"kennung":"B2","kuerzel":"Q1B"},)" + Setzung11) + u',' +
        Element("KX", R"("lehrer":{"kuerzel":"Xy"},"fach":{"kuerzel":"D"})") + u',' +
        Element("K3", R"("fach":{"kuerzel":"E"},"setzungen":[])", QStringLiteral("Q2"));
    EXPECT_FALSE(Import(dokument));

    ASSERT_EQ(dialoge->ListenWarnungen.size(), 2) << dialoge->Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(dialoge->ListenWarnungen[0].Warnung,
              "Einige Stundenplandaten sind in HORAVI anderen Blöcken zugeordnet. Sie werden wieder in ihre "
              "ursprünglichen Blöcke gesetzt.\nDas betrifft folgende 1 der übertragenen 3 Kurse:");
    EXPECT_EQ(dialoge->ListenWarnungen[0].Ueberschriften, "Lehrer\tFach\tBlock");
    EXPECT_EQ(dialoge->ListenWarnungen[0].Zeilen, (QList<QStringList> {{"Ce", "M", "Q1A"}}));
    EXPECT_EQ(dialoge->ListenWarnungen[1].Warnung,
              "Einige Stundenplandaten können nicht importiert werden, weil sie in KUVRA nicht bekannt sind!\n"
              "Das betrifft folgende 1 der übertragenen 3 Kurse:");
    EXPECT_EQ(dialoge->ListenWarnungen[1].Zeilen, (QList<QStringList> {{"Xy", "D", ""}}));
    ASSERT_EQ(dialoge->Anfragen.size(), 1);
    EXPECT_EQ(dialoge->Anfragen[0].Titel, "StundenplanImport");
    EXPECT_EQ(dialoge->Anfragen[0].Nachricht,
              "Soll der Import dennoch mit den restlichen 2 Kursen abgeschlossen werden?");
    EXPECT_EQ(dialoge->Anfragen[0].StandardKnopf, "Nein");
    EXPECT_EQ(Gespeichert(), vorher);
    EXPECT_EQ(Importmeldungen(), 0);

    // "Ja": the moved course's placements go into its own block 3.
    dialoge->Antworten = {DialogKnopf::Alternativ};
    EXPECT_TRUE(Import(dokument));
    EXPECT_EQ(Kurs(2)->Plan->Ausgeben(), ",1*3*1*1**,");
    EXPECT_EQ(Kurs(1)->Plan->Ausgeben(), ",1*2*1*1**,");
    EXPECT_EQ(Kurs(2)->LiefereLehrerKuerzel(), "Ce");
    EXPECT_EQ(Importmeldungen(), 1);
}

TEST_F(PlanimportTest, ErsetztPlaeneLehrerUndPlanversionen)
{
    Protokollfenster fenster(QStringLiteral("A"), protokoll);
    dialoge->Antworten = {DialogKnopf::Alternativ};
    const QString dokument =
        // Versions 1 and 3, a duplicate, no coupling: all into block 1.
        Element("K1",
                R"("lehrer":{"kuerzel":"Ab"},"setzungen":[{"version":1,"tag":2,"stunde":3,"raum":{"kuerzel":"R1"}},)"
                R"({"version":3,"tag":5,"stunde":0},{"version":1,"tag":2,"stunde":3,"raum":{"kuerzel":"R1"}}])") +
        u',' +
        // A new teacher with a name; his abbreviation becomes K2's.
        Element("K2",
                R"("lehrer":{"kuerzel":"Ne","info":"Neumann"},"kopplung":{"kennung":"B3","kuerzel":"Q1C"},)" +
                    Setzung11) +
        u',' +
        // An unknown course counts for no version; a blank teacher changes nothing.
        Element("KX", R"("setzungen":[{"version":9,"tag":1,"stunde":1}])") + u',' +
        Element("K3", R"("lehrer":{"kuerzel":"  ","info":"Leer"},"setzungen":[])");
    ASSERT_TRUE(Import(dokument)) << dialoge->Meldungen.join(u'\n').toStdString();

    EXPECT_EQ(Kurs(1)->Plan->Ausgeben(), ",1*1*2*3*R1*,3*1*5*0**,");
    EXPECT_EQ(Kurs(2)->Plan->Ausgeben(), ",1*3*1*1**,");
    EXPECT_TRUE(Kurs(3)->Plan->Leer());
    EXPECT_EQ(b.PlanVersionen, 3);
    EXPECT_EQ(Kurs(2)->LiefereLehrerKuerzel(), "Ne");
    EXPECT_EQ(Kurs(3)->LiefereLehrerKuerzel(), "Ab");
    // Ab came without "info" and keeps his name.
    EXPECT_EQ(u->Liste, (QMap<QString, QString> {{"Ab", "Abel"}, {"Ne", "Neumann"}}));
    EXPECT_EQ(protokoll.Eintraege.count(QStringLiteral("A:MPlanImport()")), 1);
    EXPECT_EQ(Importmeldungen(), 1);
    EXPECT_TRUE(dialoge->ListenWarnungen.size() == 2 && dialoge->Anfragen.size() == 1);
}

TEST_F(PlanimportTest, FehlerhafteElementeAendernNichtsUndWerdenBenannt)
{
    const QString gut = Element("K1", R"("lehrer":{"kuerzel":"Ne","info":"Neu"},)" + Setzung11);
    struct Fall
    {
        const char* fuenftes;
        const char* meldung;
    };
    for (const Fall& fall : {
             Fall {R"("lehrer":{"kuerzel":"Ab"})", R"(Element 5 ("K2"): "setzungen" fehlt)"},
             Fall {R"("setzungen":[{"version":1,"tag":"1","stunde":1}])",
                   R"(Element 5 ("K2"): Setzung 1: "tag" ist keine ganze Zahl)"},
             Fall {R"("setzungen":[{"version":1,"tag":1,"stunde":1,"raum":{"kuerzel":"1*4"}}])",
                   R"(Element 5 ("K2"): Setzung 1: der Raum "1*4" enthält "*" oder ",")"},
             Fall {R"("setzungen":[{"version":1,"tag":1,"stunde":1},{"version":1,"tag":6,"stunde":1}])",
                   "Element 5 (\"K2\"): Setzung 2: Tag 6 liegt außerhalb der Stundenplanvorgaben (1 bis 5)"},
             Fall {R"("setzungen":[{"version":1,"tag":1,"stunde":13}])",
                   "Element 5 (\"K2\"): Setzung 1: Stunde 13 liegt außerhalb der Stundenplanvorgaben (0 bis 12)"},
             Fall {R"("setzungen":[{"version":0,"tag":1,"stunde":1}])",
                   "Element 5 (\"K2\"): Setzung 1: Planversion 0 gibt es nicht"},
             Fall {R"("kopplung":"B3","setzungen":[])", R"(Element 5 ("K2"): "kopplung" ist kein Objekt)"},
             Fall {R"("setzungen":{})", R"(Element 5 ("K2"): "setzungen" ist keine Liste)"},
         }) {
        SCOPED_TRACE(fall.fuenftes);
        dialoge->Meldungen.clear();
        const QByteArray vorher = Gespeichert();
        const auto lehrer = u->Liste;
        EXPECT_FALSE(Import(gut + u',' + gut + u',' + gut + u',' + gut + u',' + Element("K2", fall.fuenftes)));
        ASSERT_EQ(dialoge->Meldungen.size(), 1);
        EXPECT_EQ(dialoge->Meldungen[0],
                  QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: \nDer Stundenplan "
                                 "wurde nicht importiert.\n") +
                      QString::fromUtf8(fall.meldung));
        EXPECT_EQ(Gespeichert(), vorher);
        EXPECT_EQ(b.PlanVersionen, 2);
        EXPECT_EQ(u->Liste, lehrer);
        EXPECT_TRUE(dialoge->ListenWarnungen.isEmpty() && dialoge->Anfragen.isEmpty());
        EXPECT_EQ(Importmeldungen(), 0);
    }
}

TEST_F(PlanimportTest, LeereUndFehlerhafteTexte)
{
    const QByteArray vorher = Gespeichert();
    for (const char* text : {"", "   "}) {
        QJsonObject dokument {{"x", 1}};
        EXPECT_TRUE(Blockung::PlanDokumentLesen(text, dokument));
        EXPECT_TRUE(dokument.isEmpty());
        EXPECT_FALSE(b.JSONImport(dokument));
    }
    EXPECT_EQ(dialoge->Meldungen,
              QStringList(2, QStringLiteral("Die importierten Daten enthalten keine Kurse der Q1")));
    EXPECT_EQ(Gespeichert(), vorher);

    dialoge->Meldungen.clear();
    for (const char* text : {"{", "[1]", R"({"horavi2kuvra":{}})"}) {
        SCOPED_TRACE(text);
        QJsonObject dokument;
        if (Blockung::PlanDokumentLesen(text, dokument)) {
            EXPECT_FALSE(b.JSONImport(dokument));
        }
    }
    ASSERT_EQ(dialoge->Meldungen.size(), 3);
    for (const QString& meldung : dialoge->Meldungen)
        EXPECT_TRUE(meldung.startsWith(QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: \n")))
            << meldung.toStdString();
    EXPECT_EQ(Gespeichert(), vorher);
    EXPECT_EQ(Importmeldungen(), 0);
}

// Teacher and room go into fields of 255 bytes: a longer text is a faulty
// element, named like any other, and nothing changes; a text of 255 bytes
// (an umlaut at its end) is taken whole and comes back whole from the
// stored blocking.
TEST_F(PlanimportTest, TexteUeberDemFeldDesDokumentsSindFehlerhafteElemente)
{
    const QString voll = QString(253, u'x') + QStringLiteral("ü");
    const QString zuLang = QString(254, u'x') + QStringLiteral("ü");
    const auto mit = [](const QString& lehrer, const QString& info, const QString& raum) {
        return QStringLiteral(R"("lehrer":{"kuerzel":"%1","info":"%2"},"setzungen":[{"version":1,"tag":1,)"
                              R"("stunde":1,"raum":{"kuerzel":"%3"}}])")
            .arg(lehrer, info, raum);
    };
    const struct
    {
        const char* fall;
        QString element, meldung;
    } faelle[] = {
        {"Kürzel", mit(zuLang, "Neu", "R1"), R"(Element 2 ("K2"): "lehrer"/"kuerzel" ist länger als 255 Bytes)"},
        {"Name", mit("Ne", zuLang, "R1"), R"(Element 2 ("K2"): "lehrer"/"info" ist länger als 255 Bytes)"},
        {"Raum", mit("Ne", "Neu", zuLang), R"(Element 2 ("K2"): Setzung 1: "raum"/"kuerzel" ist länger als 255 Bytes)"},
    };
    const QString gut = Element("K1", Setzung11);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        dialoge->Meldungen.clear();
        const QByteArray vorher = Gespeichert();
        const auto lehrer = u->Liste;
        EXPECT_FALSE(Import(gut + u',' + Element("K2", fall.element)));
        EXPECT_EQ(dialoge->Meldungen,
                  QStringList {QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: \nDer "
                                              "Stundenplan wurde nicht importiert.\n") +
                               fall.meldung});
        EXPECT_EQ(Gespeichert(), vorher);
        EXPECT_EQ(u->Liste, lehrer);
        EXPECT_EQ(Importmeldungen(), 0);
    }

    dialoge->Meldungen.clear();
    ASSERT_TRUE(Import(gut + u',' + Element("K2", mit(voll, voll, voll))))
        << dialoge->Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(u->Liste.value(voll), voll);
    Datenstrom strom(Gespeichert());
    const Blockung gelesen(strom, Datei::kVersion);
    ASSERT_TRUE(strom.Ok()) << strom.Fehlermeldung().toStdString();
    const KursDatenPtr k2 = gelesen.TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(2);
    EXPECT_EQ(k2->LiefereLehrerKuerzel(), voll);
    EXPECT_EQ(k2->Plan->ZeigeRaum(1, 3, 1, 1), voll);
}
