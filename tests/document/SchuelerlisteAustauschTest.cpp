#include "document/Schuelerliste.h"

#include "document/AustauschFehler.h"
#include "document/Datei.h"
#include "settings/ProgrammEinstellungen.h"
#include "support/DialogRecorder.h"

#include "student/SchuelerFixtur.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace
{
QJsonArray Array(const char* text)
{
    QJsonParseError fehler;
    const QJsonDocument dokument = QJsonDocument::fromJson(QByteArray(text), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << text;
    return dokument.array();
}

class SchuelerlisteAustauschTest : public ::testing::Test
{
protected:
    Schuelerliste& Liste() { return *KUVRADaten::alleSchueler; }

    SchuelerPtr Dazu(const QString& name, const QString& vornamen, const QString& geburtstag, qint64 id,
                     const QString& bid = QString())
    {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Geburtstag = geburtstag;
        s->internID = id;
        s->BID = bid;
        Liste().Ersetzen(0, s);
        return s;
    }

    static bool Geaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }
    static void Unveraendert() { KUVRADaten::aktuelleDatei->Geaendert = false; }

    Schuelerumgebung umgebung;
    DialogRecorderGuard rec;
};

// --- student identifiers ----------------------------------------------------------

class SchuelerIDTest : public SchuelerlisteAustauschTest
{
protected:
    SchuelerIDTest()
    {
        lena = Dazu(QStringLiteral("Meyer"), QStringLiteral("Lena"), QStringLiteral("02.11.2006"), 1);
        marie = Dazu(QStringLiteral("Meyer"), QStringLiteral("Lena Marie"), QStringLiteral("02.11.2006"), 2);
        tom = Dazu(QStringLiteral("Becker"), QStringLiteral("Tom"), QStringLiteral("05.03.2007"), 3,
                   QStringLiteral("alt"));
        Unveraendert();
    }

    // The BIDs of Lena, Lena Marie and Tom, joined by "|".
    std::string BIDs() const { return (lena->BID + u'|' + marie->BID + u'|' + tom->BID).toStdString(); }

    SchuelerPtr lena, marie, tom;
};
} // namespace

TEST_F(SchuelerIDTest, FindetNachNameVornamenUndGeburtsdatum)
{
    struct Fall
    {
        const char* name;
        const char* json;
        const char* bids;
    };
    const Fall faelle[] = {
        {"leere Liste", "[]", "||alt"},
        {"Groß- und Kleinschreibung zählt nicht",
         R"([{"_id":"p1","nachname":"MEYER","vorname":"lena","geburtsdatum":"2006-11-02","klasse":"Q1"}])", "p1||alt"},
        {"Lena findet nicht Lena Marie",
         R"([{"_id":"p2","nachname":"Meyer","vorname":"Lena Marie","geburtsdatum":"2006-11-02"}])", "|p2|alt"},
        {"eine vorhandene BID wird ersetzt",
         R"([{"_id":"neu","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])", "||neu"},
        {"der spätere Eintrag gewinnt",
         R"([{"_id":"a","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"},
             {"_id":"b","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])",
         "||b"},
        {"eine Zahl als Kennung, null als leerer Text",
         R"([{"_id":42,"nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"},
             {"_id":null,"nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"}])",
         "||42"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lena->BID.clear();
        marie->BID.clear();
        tom->BID = QStringLiteral("alt");
        Liste().JSONImportSchuelerID(Array(fall.json));
        EXPECT_EQ(BIDs(), fall.bids);
        EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
        EXPECT_FALSE(Geaendert()) << "the caller marks the document changed";
    }
}

TEST_F(SchuelerIDTest, UnbekannteSchuelerInEinerWarnungInEingangsreihenfolge)
{
    Liste().JSONImportSchuelerID(Array(R"([
        {"_id":"x1","nachname":"Zeller","vorname":"Ute","geburtsdatum":"2006-01-31"},
        {"_id":"p1","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"},
        {"_id":"x2","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-03"},
        {"_id":"x3","nachname":"Adam","vorname":"Eva","geburtsdatum":"2007-1-5"}])"));
    EXPECT_EQ(lena->BID, "p1");
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    const DialogRecorder::ListenWarnung& w = rec->ListenWarnungen.first();
    EXPECT_EQ(w.Warnung,
              "Einige Schülerdaten konnten nicht synchronisiert werden, weil sie in KUVRA nicht bekannt "
              "sind!\nDas betrifft folgende 3 Schüler:");
    EXPECT_EQ(w.Ueberschriften, "Name\tVornamen\tGeburtsdatum");
    const QList<QStringList> zeilen = {
        {"Zeller", "Ute", "31.01.2006"}, {"Meyer", "Lena", "03.11.2006"}, {"Adam", "Eva", "5.1.2007"}};
    EXPECT_EQ(w.Zeilen, zeilen);
}

TEST_F(SchuelerIDTest, FehlerhafteAntwortBrichtAbUndBehaeltDieFruherenKennungen)
{
    struct Fall
    {
        const char* name;
        const char* json;
        const char* bids;
        AustauschFehler::Art art;
    };
    const Fall faelle[] = {
        {"leeres Geburtsdatum nach einem Treffer",
         R"([{"_id":"p1","nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"},
             {"_id":"x","nachname":"Zeller","vorname":"Ute","geburtsdatum":""},
             {"_id":"p3","nachname":"Becker","vorname":"Tom","geburtsdatum":"2007-03-05"}])",
         "p1||alt", AustauschFehler::UngueltigesDatum},
        {"fehlender Schlüssel gleich am Anfang", R"([{"_id":"p1","nachname":"Meyer","vorname":"Lena"}])", "||alt",
         AustauschFehler::SchluesselFehlt},
        {"ein Element ist kein Objekt", R"([17])", "||alt", AustauschFehler::KeinObjekt},
        {"ein Objekt statt eines Textes",
         R"([{"_id":{"a":1},"nachname":"Meyer","vorname":"Lena","geburtsdatum":"2006-11-02"}])", "||alt",
         AustauschFehler::KeinText},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        lena->BID.clear();
        tom->BID = QStringLiteral("alt");
        Unveraendert();
        try {
            Liste().JSONImportSchuelerID(Array(fall.json));
            ADD_FAILURE() << "no failure";
        } catch (const AustauschFehler& f) {
            EXPECT_EQ(f.Nummer(), fall.art) << f.Meldung().toStdString();
            EXPECT_FALSE(f.Meldung().isEmpty());
        }
        EXPECT_EQ(BIDs(), fall.bids);
        // Identifiers stored before the fault must reach the file.
        EXPECT_EQ(Geaendert(), lena->BID == "p1");
        EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
    }
    // A reply whose list is no array at all.
    EXPECT_THROW(Liste().JSONImportSchuelerID(QJsonValue(QJsonObject())), AustauschFehler);
    EXPECT_THROW(Liste().JSONImportSchuelerID(QJsonValue()), AustauschFehler);
}
