// The light edition's choice files: written here from the format's
// description, listed against the document's students, read into them and
// read back after the rewrite by the test's own reader.

#include "LiteFixtur.h"
#include "support/KleinerDatentraeger.h"
#include "support/VolleSchuelerliste.h"

#include "document/Datei.h"
#include "document/Security.h"

namespace
{
QStringList Namen(const QList<WahlImport::Zeile>& zeilen)
{
    QStringList namen;
    for (const WahlImport::Zeile& z : zeilen)
        namen << z.Datei + QStringLiteral(": ") + z.Name + (z.Neu ? QStringLiteral(" neu") : QString()) +
                     (z.Gelesen ? QStringLiteral(" gelesen") : QString());
    return namen;
}

// The rewritten file's fields 1 to 8.
struct Neuschrift
{
    qint64 Version = 0;
    bool Gelesen = false, OK = false, Neu = true;
    QString GUID, Name, Vornamen;
};
Neuschrift Kopf(const QByteArray& bytes)
{
    Leser l(bytes);
    Neuschrift n;
    n.Version = l.I16();
    n.Gelesen = l.Bool();
    n.OK = l.Bool();
    n.Neu = l.Bool();
    n.GUID = l.P();
    l.I16();
    n.Name = Security::Instanz().DeChiffre(l.P());
    n.Vornamen = Security::Instanz().DeChiffre(l.P());
    return n;
}

// The subjects of a student's course path, in its order.
QStringList Faecher(const Schueler& s)
{
    QStringList faecher;
    for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i)
        faecher << s.Laufbahn->FachdatenZeigen(i)->Fachkuerzel;
    return faecher;
}

QList<qint64> Alle(const QList<WahlImport::Zeile>& zeilen)
{
    QList<qint64> alle;
    for (qint64 i = 0; i < zeilen.size(); ++i)
        alle << i;
    return alle;
}
} // namespace

class WahlImportTest : public LiteTest
{
protected:
    void SetUp() override
    {
        LiteTest::SetUp();
        Adler1 = Neu(1, QStringLiteral("Adler"), QStringLiteral("Anna"), QStringLiteral("GUIDADLER00000001"));
        Adler2 = Neu(2, QStringLiteral("Adler"), QStringLiteral("Anna"), QStringLiteral("GUIDADLER00000002"));
        Berg = Neu(3, QStringLiteral("Berg"), QStringLiteral("Jörg"), QStringLiteral("GUIDBERG000000003"));
        Belegen(*Berg, QStringLiteral("D"), 1);
        KUVRADaten::aktuelleDatei->Geaendert = false;
    }
    Kvw BergDatei() const
    {
        Kvw k;
        k.GUID = QStringLiteral("guidberg000000003"); // letter case does not matter
        k.Name = QStringLiteral("Berg");
        k.Vornamen = QStringLiteral("Jörg");
        k.Sprachen = {QStringLiteral("E")};
        k.Faecher = {{QStringLiteral("E"), HMax, {1, 2}}, {QStringLiteral("D"), HMax, {1}}};
        return k;
    }
    std::shared_ptr<Schueler> Adler1, Adler2, Berg;
};

TEST_F(WahlImportTest, DieListeFindetJedeDateiIhrenSchueler)
{
    Ablegen(QStringLiteral("a.kvw"), BergDatei());
    Kvw namentlich;
    namentlich.Name = QStringLiteral("ADLER");
    namentlich.Vornamen = QStringLiteral("anna");
    Ablegen(QStringLiteral("b.kvw"), namentlich);
    Kvw neu = BergDatei();
    neu.NeuerSchueler = true;
    neu.GUID = QStringLiteral("GUIDNEU0000000005");
    neu.Name = QStringLiteral("Neumann");
    neu.Vornamen = QStringLiteral("Nora");
    Ablegen(QStringLiteral("c.KVW"), neu);
    Kvw fremd = BergDatei();
    fremd.GUID = QStringLiteral("UNBEKANNT00000000");
    Ablegen(QStringLiteral("d.kvw"), fremd);
    Kvw niemand;
    niemand.Name = QStringLiteral("Zorn");
    niemand.Vornamen = QStringLiteral("Zoe");
    Ablegen(QStringLiteral("e.kvw"), niemand);
    for (const qint64 version : {11, 13}) {
        Kvw alt = BergDatei();
        alt.Version = version;
        Ablegen(QStringLiteral("v%1.kvw").arg(version), alt);
    }
    QByteArray kaputt = BergDatei().Bytes();
    kaputt.chop(1);
    ASSERT_TRUE(Schreibe(Pfad(QStringLiteral("f.kvw")), kaputt));
    ASSERT_TRUE(Schreibe(Pfad(QStringLiteral("notiz.txt")), "x"));

    const QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    EXPECT_EQ(Namen(zeilen), (QStringList {"a.kvw: Berg, Jörg", "b.kvw: Adler, Anna", "c.KVW: Neumann, Nora neu"}));
    // The namesake first in list order, with the student's GUID for the empty one.
    EXPECT_EQ(zeilen.at(1).GUID, KUVRADaten::alleSchueler->Zeigen(1)->GUID);
    EXPECT_TRUE(zeilen.at(0).OK);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("KUVRAlite"));
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die  Daten für ADLER, anna importiert werden?"));
    EXPECT_EQ(rec->Anfragen.at(0).Erklaerung,
              QStringLiteral("Eine eindeutige Identifikation ist nicht möglich, so dass nach dem Namen gesucht wird!"));
    // The file of a GUID no student has is named with the reason, in the
    // one message after the listing.
    EXPECT_EQ(rec->Meldungen,
              (QStringList {QStringLiteral("Ein Schüler mit dem Namen Zorn, Zoe existiert nicht in der Datei!"),
                            QStringLiteral("Im Importordner befinden sich Wahl-Dateien, die nicht eingelesen werden "
                                           "können. Sie stammen von einer Datenversion, die dieses KUVRA-Programm "
                                           "nicht verarbeiten kann.\n\nDiese Wahl-Dateien sind beschädigt und werden "
                                           "nicht angezeigt: »f.kvw«\n\nDiese Wahl-Dateien gehören zu keiner "
                                           "Schülerin und keinem Schüler der Datei und werden nicht angezeigt:\n"
                                           "»d.kvw«: Keine Schülerin und kein Schüler hat die Kennung von Berg, "
                                           "Jörg.")}));

    // "Nein" to the name question: the file is not listed.
    rec->Meldungen.clear();
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(Namen(WahlImport::Auflisten()), (QStringList {"a.kvw: Berg, Jörg", "c.KVW: Neumann, Nora neu"}));
}

// A file too large to be a choice file is named with the reason after the
// listing, not left out without a word; the others are listed as before.
TEST_F(WahlImportTest, ZuGrosseDateiWirdMitGrundGemeldet)
{
    Ablegen(QStringLiteral("a.kvw"), BergDatei());
    QFile gross(Pfad(QStringLiteral("gross.kvw")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    ASSERT_TRUE(gross.resize(WahlDatei::MaxBytes + 1));
    gross.close();
    EXPECT_EQ(Namen(WahlImport::Auflisten()), QStringList {"a.kvw: Berg, Jörg"});
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Diese Wahl-Dateien wurden nicht gelesen und werden nicht "
                                                          "angezeigt:\n»gross.kvw«: Sie ist größer als 4 MB.")});
}

TEST_F(WahlImportTest, OhneOrdnerWirdNichtsGelesen)
{
    WahlImport::SetzeOrdner(Pfad(QStringLiteral("fehlt")));
    EXPECT_TRUE(WahlImport::Auflisten().isEmpty());
    QList<WahlImport::Zeile> zeilen;
    EXPECT_EQ(WahlImport::Einlesen(zeilen, {}), -1);
    EXPECT_EQ(rec->Meldungen, QStringList(2, QStringLiteral("Der KUVRAlite Import-Ordner konnte nicht gefunden werden.")));
}

TEST_F(WahlImportTest, DieErgebnissaetze)
{
    const std::vector<std::pair<qint64, const char*>> faelle {
        {0, "Es wurden keine Daten eingelesen."},
        {1, "Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen."},
        {3, "Die Daten von 3 Schülerinnen oder Schülern wurden eingelesen."},
        {1200, "Die Daten von 1200 Schülerinnen oder Schülern wurden eingelesen."},
    };
    for (const auto& [n, text] : faelle)
        EXPECT_EQ(WahlDatei::Ergebnistext(n), QString::fromUtf8(text)) << n;
}

TEST_F(WahlImportTest, EinNamensfundWirdGelesenUndMitGUIDNeuGeschrieben)
{
    Kvw namentlich;
    namentlich.OK = false;
    namentlich.Name = QStringLiteral("Adler");
    namentlich.Vornamen = QStringLiteral("Anna");
    namentlich.Sprachen = {QStringLiteral("F")};
    namentlich.Faecher = {{QStringLiteral("D"), HMax, {1, 2, 3}}};
    // A subject with more course records than the rule file has half-years:
    // the surplus ones are read and dropped.
    namentlich.Faecher.push_back({QStringLiteral("E"), HMax + 2, {1}});
    Ablegen(QStringLiteral("adler.kvw"), namentlich);
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    ASSERT_EQ(zeilen.size(), 1);
    const std::shared_ptr<Schueler> adler = KUVRADaten::alleSchueler->Zeigen(1);
    rec->Anfragen.clear();

    EXPECT_EQ(WahlImport::Einlesen(zeilen, {0}), 1);
    EXPECT_TRUE(rec->Anfragen.isEmpty()); // no subjects before: no overwrite question
    EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen."));
    EXPECT_TRUE(zeilen.at(0).Gelesen);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_EQ(adler->Laufbahn->FachdatenMax(), 1);
    EXPECT_EQ(adler->Laufbahn->FachdatenZeigen(0)->Fachkuerzel, QStringLiteral("D"));
    EXPECT_EQ(adler->Basis->Sprachen->Anzahl(), 1);
    EXPECT_EQ(adler->Basis->Name, QStringLiteral("Adler")); // the names stay the document's

    const Neuschrift neu = Kopf(Lies(Pfad(QStringLiteral("adler.kvw"))));
    EXPECT_EQ(neu.Version, 12);
    EXPECT_TRUE(neu.Gelesen);
    EXPECT_FALSE(neu.OK);
    EXPECT_FALSE(neu.Neu);
    EXPECT_EQ(neu.GUID, adler->GUID);
    EXPECT_EQ(neu.Vornamen, QStringLiteral("Anna"));

    // Listed again: by GUID, without the name question, as read.
    rec->Anfragen.clear();
    EXPECT_EQ(Namen(WahlImport::Auflisten()), QStringList {"adler.kvw: Adler, Anna gelesen"});
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

// A new student's file whose GUID a student of another name holds would
// give two students one identity: it is named with the reason and read into
// nobody. One without a GUID gets a GUID of its own.
TEST_F(WahlImportTest, EinNeuerSchuelerMitFremderGUIDWirdGenanntUndOhneGUIDBekommtEineEigene)
{
    Kvw fremd = BergDatei();
    fremd.NeuerSchueler = true;
    fremd.Name = QStringLiteral("Neumann");
    fremd.Vornamen = QStringLiteral("Nora");
    Ablegen(QStringLiteral("fremd.kvw"), fremd);
    Kvw neu = fremd;
    neu.GUID.clear();
    Ablegen(QStringLiteral("neu.kvw"), neu);
    const QByteArray fremdVorher = Lies(Pfad(QStringLiteral("fremd.kvw")));
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    EXPECT_EQ(Namen(zeilen), QStringList {"neu.kvw: Neumann, Nora neu"});
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Diese Wahl-Dateien gehören zu keiner Schülerin und keinem Schüler der "
                                          "Datei und werden nicht angezeigt:\n»fremd.kvw«: Neumann, Nora ist als neu "
                                          "eingetragen, aber die Kennung hat schon Berg, Jörg.")});
    ASSERT_EQ(zeilen.size(), 1);

    EXPECT_EQ(WahlImport::Einlesen(zeilen, {0}), 1);
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    const std::shared_ptr<Schueler> nora = KUVRADaten::alleSchueler->LiefereSchuelerbyName(
        QStringLiteral("Neumann"), QStringLiteral("Nora"));
    ASSERT_TRUE(nora);
    EXPECT_EQ(nora->GUID.size(), 17);
    EXPECT_NE(nora->GUID.toUpper(), Berg->GUID.toUpper());
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(Berg->GUID), Berg);
    EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(nora->GUID), nora);
    EXPECT_EQ(Berg->Laufbahn->FachdatenMax(), 0) << "Berg's course path as it was";
    EXPECT_EQ(nora->Laufbahn->FachdatenMax(), 1);
    EXPECT_FALSE(zeilen.at(0).Neu);
    EXPECT_EQ(zeilen.at(0).GUID, nora->GUID);
    EXPECT_EQ(Lies(Pfad(QStringLiteral("fremd.kvw"))), fremdVorher);

    const Neuschrift datei = Kopf(Lies(Pfad(QStringLiteral("neu.kvw"))));
    EXPECT_EQ(datei.GUID, nora->GUID);
    EXPECT_FALSE(datei.Neu);
    EXPECT_EQ(datei.Name, QStringLiteral("Neumann"));
    // A student entered in the light edition has first names but no call
    // name yet: the first names stand for it, and none is stored.
    rec->Meldungen.clear();
    EXPECT_EQ(Namen(WahlImport::Auflisten()), QStringList {"neu.kvw: Neumann, Nora gelesen"});
    EXPECT_TRUE(nora->Basis->Rufname.isEmpty());
}

// A new student's file still says "new" when its read mark could not be
// written back: with the GUID and name of a student of the document it is
// that student's file, listed as his and read into him, and no second
// student comes of it. Each case is the file as it stays, listed and read
// twice.
TEST_F(WahlImportTest, DieDateiEinesSchonGelesenenNeuenSchuelersLiestInIhn)
{
    const std::shared_ptr<Schueler> nora =
        Neu(4, QStringLiteral("Neumann"), QStringLiteral("Nora"), QStringLiteral("GUIDNEU0000000004"));
    struct Fall
    {
        const char* name;
        const char* guid;
        const char* vornamen;
    };
    // The GUID's letter case and the names' do not matter.
    for (const Fall& f :
         {Fall {"Neumann", "GUIDNEU0000000004", "Nora"}, Fall {"NEUMANN", "guidneu0000000004", "nora"}}) {
        SCOPED_TRACE(f.name);
        Kvw neu = BergDatei();
        neu.NeuerSchueler = true;
        neu.GUID = QString::fromUtf8(f.guid);
        neu.Name = QString::fromUtf8(f.name);
        neu.Vornamen = QString::fromUtf8(f.vornamen);
        neu.APO = 5;
        neu.Faecher = {{QStringLiteral("D"), HMax, {1, 2}}};
        for (int runde = 0; runde < 2; ++runde) {
            Ablegen(QStringLiteral("neu.kvw"), neu);
            rec->Meldungen.clear();
            rec->Anfragen.clear();
            QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
            EXPECT_EQ(Namen(zeilen), QStringList {"neu.kvw: Neumann, Nora"}) << runde;
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
            EXPECT_EQ(WahlImport::Einlesen(zeilen, {0}), 1);
            EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4) << runde;
            EXPECT_EQ(KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(nora->GUID), nora);
            EXPECT_EQ(nora->Laufbahn->FachdatenMax(), 0);
            // The student's own names and rule version stay the document's.
            EXPECT_EQ(nora->Basis->Name, QStringLiteral("Neumann"));
            EXPECT_EQ(nora->Basis->APOVersion, 4);
            const Neuschrift datei = Kopf(Lies(Pfad(QStringLiteral("neu.kvw"))));
            EXPECT_TRUE(datei.Gelesen);
            EXPECT_FALSE(datei.Neu);
            EXPECT_EQ(datei.GUID, nora->GUID);
        }
    }
}

// The read mark of a new student's file cannot be written back (a read-only
// file system, which stops root as well): the failure is said, and the file
// read again later gives no second student.
TEST_F(WahlImportTest, EinNichtZurueckgeschriebenerNeuerSchuelerKommtNichtZweimal)
{
    KleinerDatentraeger datentraeger(Pfad(QStringLiteral("klein")));
    if (!datentraeger.Gemountet())
        GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
    WahlImport::SetzeOrdner(Pfad(QStringLiteral("klein")));
    Kvw neu = BergDatei();
    neu.NeuerSchueler = true;
    neu.GUID = QStringLiteral("GUIDNEU0000000007");
    neu.Name = QStringLiteral("Neumann");
    neu.Vornamen = QStringLiteral("Nora");
    const QByteArray bytes = neu.Bytes();
    ASSERT_TRUE(Schreibe(Pfad(QStringLiteral("klein/neu.kvw")), bytes));
    ASSERT_TRUE(datentraeger.NurLesen());

    for (int runde = 0; runde < 3; ++runde) {
        SCOPED_TRACE(runde);
        rec->Meldungen.clear();
        QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
        ASSERT_EQ(zeilen.size(), 1);
        EXPECT_EQ(zeilen.at(0).Neu, runde == 0);
        EXPECT_EQ(WahlImport::Einlesen(zeilen, {0}), 1);
        ASSERT_EQ(rec->Meldungen.size(), 2);
        EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Ein Fehler beim Speichern ist aufgetreten!")))
            << rec->Meldungen.at(0).toStdString();
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
        EXPECT_EQ(Lies(Pfad(QStringLiteral("klein/neu.kvw"))), bytes);
    }
    const std::shared_ptr<Schueler> nora =
        KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(QStringLiteral("GUIDNEU0000000007"));
    ASSERT_TRUE(nora);
    EXPECT_EQ(nora->Basis->Name, QStringLiteral("Neumann"));
    WahlImport::SetzeOrdner(ordner.path());
}

// A new student's file without a GUID gives the student it makes the GUID
// its bytes give: read again (its read mark could not be written back), or
// as a copy beside it, it finds him and reads into him. Each case lists and
// reads its folder over several runs; one student holds the file's choices.
TEST_F(WahlImportTest, EineNeueDateiOhneGUIDMachtNurEinenSchueler)
{
    const struct
    {
        const char* Fall;
        const char* Vornamen;
        QStringList Dateien; // copies of one file
        bool NurLesen;
        int Runden;
    } faelle[] = {
        {"schreibgeschützt, dreimal gelesen", "Nora", {QStringLiteral("neu.kvw")}, true, 3},
        {"zwei Kopien, beschreibbar", "Nele", {QStringLiteral("a.kvw"), QStringLiteral("b.kvw")}, false, 2},
        {"zwei Kopien, schreibgeschützt", "Nina", {QStringLiteral("a.kvw"), QStringLiteral("b.kvw")}, true, 2},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        const QString name = QString::fromUtf8(fall.Vornamen);
        KleinerDatentraeger datentraeger(Pfad(name));
        if (!datentraeger.Gemountet())
            GTEST_SKIP() << "tmpfs lässt sich nicht einhängen: " << datentraeger.Fehler().toStdString();
        WahlImport::SetzeOrdner(Pfad(name));
        Kvw neu = BergDatei();
        neu.NeuerSchueler = true;
        neu.GUID.clear();
        neu.Name = QStringLiteral("Neumann");
        neu.Vornamen = name;
        const QByteArray bytes = neu.Bytes();
        for (const QString& datei : fall.Dateien)
            ASSERT_TRUE(Schreibe(Pfad(name + QLatin1Char('/') + datei), bytes));
        if (fall.NurLesen) {
            ASSERT_TRUE(datentraeger.NurLesen());
        }
        const qint64 vorher = KUVRADaten::alleSchueler->AnzahlSchueler();
        const qint64 anzahl = fall.Dateien.size();

        for (int runde = 0; runde < fall.Runden; ++runde) {
            SCOPED_TRACE(runde);
            rec->Meldungen.clear();
            QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
            EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
            ASSERT_EQ(zeilen.size(), anzahl);
            for (const WahlImport::Zeile& z : zeilen)
                EXPECT_EQ(z.Neu, runde == 0) << z.Datei.toStdString();
            EXPECT_EQ(WahlImport::Einlesen(zeilen, Alle(zeilen)), anzahl);
            ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), vorher + 1);
            const std::shared_ptr<Schueler> schueler =
                KUVRADaten::alleSchueler->LiefereSchuelerbyName(QStringLiteral("Neumann"), name);
            ASSERT_TRUE(schueler);
            EXPECT_EQ(Faecher(*schueler), (QStringList {QStringLiteral("E"), QStringLiteral("D")}));
            EXPECT_EQ(schueler->GUID.size(), 17);
            for (const WahlImport::Zeile& z : zeilen)
                EXPECT_EQ(z.GUID, schueler->GUID) << z.Datei.toStdString();
            EXPECT_EQ(Berg->Laufbahn->FachdatenMax(), 0) << "Berg's course path as it was";
            // Every file is read, and every failed rewrite is said.
            ASSERT_EQ(rec->Meldungen.size(), (fall.NurLesen ? anzahl : 0) + 1);
            for (qint64 i = 0; i + 1 < rec->Meldungen.size(); ++i)
                EXPECT_TRUE(
                    rec->Meldungen.at(i).startsWith(QStringLiteral("Ein Fehler beim Speichern ist aufgetreten!")))
                    << rec->Meldungen.at(i).toStdString();
            EXPECT_EQ(rec->Meldungen.last(), WahlDatei::Ergebnistext(anzahl));
            for (const QString& datei : fall.Dateien) {
                const QByteArray jetzt = Lies(Pfad(name + QLatin1Char('/') + datei));
                if (fall.NurLesen) {
                    EXPECT_EQ(jetzt, bytes) << datei.toStdString();
                } else {
                    const Neuschrift kopf = Kopf(jetzt);
                    EXPECT_TRUE(kopf.Gelesen) << datei.toStdString();
                    EXPECT_FALSE(kopf.Neu) << datei.toStdString();
                    EXPECT_EQ(kopf.GUID, schueler->GUID) << datei.toStdString();
                }
            }
        }
    }
    WahlImport::SetzeOrdner(ordner.path());
}

// A file without a GUID whose student has another name since it was read
// (the document's name was corrected) goes nowhere: neither into him nor
// into a second student. The copy of the file that was rewritten carries the
// student's GUID and is his.
TEST_F(WahlImportTest, EineNeueDateiOhneGUIDEinesUmbenanntenSchuelersGehtNirgendwohin)
{
    Kvw neu = BergDatei();
    neu.NeuerSchueler = true;
    neu.GUID.clear();
    neu.Name = QStringLiteral("Neumann");
    neu.Vornamen = QStringLiteral("Nora");
    Ablegen(QStringLiteral("a.kvw"), neu);
    Ablegen(QStringLiteral("b.kvw"), neu);
    const QByteArray bytes = neu.Bytes();
    const QString grund = QStringLiteral("Neumann, Nora ist als neu eingetragen, aber diese Datei wurde schon für "
                                         "Neumann-Ost, Nora eingelesen.");

    // In one run: the name is corrected after the first copy was read.
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(WahlImport::Einlesen(zeilen, {0}), 1);
    ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    const std::shared_ptr<Schueler> nora =
        KUVRADaten::alleSchueler->LiefereSchuelerbyName(QStringLiteral("Neumann"), QStringLiteral("Nora"));
    ASSERT_TRUE(nora);
    nora->Basis->Name = QStringLiteral("Neumann-Ost");
    rec->Meldungen.clear();
    EXPECT_EQ(WahlImport::Einlesen(zeilen, {1}), 0);
    EXPECT_EQ(rec->Meldungen,
              (QStringList {QStringLiteral("Die Datei »b.kvw« wurde nicht eingelesen.\n\n(%1)").arg(grund),
                            WahlDatei::Ergebnistext(0)}));
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 4);
    EXPECT_EQ(Lies(Pfad(QStringLiteral("b.kvw"))), bytes);

    // Listed again: the rewritten copy is his, the other is named with the reason.
    rec->Meldungen.clear();
    zeilen = WahlImport::Auflisten();
    EXPECT_EQ(Namen(zeilen), QStringList {"a.kvw: Neumann-Ost, Nora gelesen"});
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Diese Wahl-Dateien gehören zu keiner Schülerin und keinem Schüler der "
                                          "Datei und werden nicht angezeigt:\n»b.kvw«: %1")
                               .arg(grund)});
}

// A student with a new student's file's GUID may come between the listing
// and the reading of that file: a copy of it read before it, in the same run
// or in an earlier one over the same listing. The copy is read into him when
// the names agree, and into nobody, with the reason, when they do not; no
// second student comes of it.
TEST_F(WahlImportTest, EineKopieDerDateiEinesNeuenSchuelersLiestInDenSchuelerDerErsten)
{
    const struct
    {
        const char* Fall;
        const char* VornamenDerKopie;
        QList<QList<qint64>> Laeufe; // the rows read in each run
        QStringList Meldungen;
    } faelle[] = {
        {"beide in einem Lauf", "Nora", {{0, 1}}, {WahlDatei::Ergebnistext(2)}},
        {"die zweite zuerst", "Nora", {{1}, {0}}, {WahlDatei::Ergebnistext(1), WahlDatei::Ergebnistext(1)}},
        {"die Kopie mit anderem Namen",
         "Nele",
         {{0, 1}},
         {QStringLiteral(
              "Die Datei »b.kvw« wurde nicht eingelesen.\n\n(Neumann, Nele ist als neu eingetragen, aber die "
              "Kennung hat schon Neumann, Nora.)"),
          WahlDatei::Ergebnistext(1)}},
    };
    int nummer = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        const QString guid = QStringLiteral("GUIDNEUKOPIE0000%1").arg(++nummer);
        const qint64 vorher = KUVRADaten::alleSchueler->AnzahlSchueler();
        Kvw neu = BergDatei();
        neu.NeuerSchueler = true;
        neu.GUID = guid;
        neu.Name = QStringLiteral("Neumann");
        neu.Vornamen = QStringLiteral("Nora");
        Ablegen(QStringLiteral("a.kvw"), neu);
        Kvw kopie = neu;
        kopie.Vornamen = QString::fromUtf8(fall.VornamenDerKopie);
        kopie.Faecher = {{QStringLiteral("D"), HMax, {1}}};
        Ablegen(QStringLiteral("b.kvw"), kopie);
        const bool gleich = kopie.Vornamen == neu.Vornamen;

        QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
        ASSERT_EQ(
            Namen(zeilen),
            (QStringList {"a.kvw: Neumann, Nora neu", QStringLiteral("b.kvw: Neumann, %1 neu").arg(kopie.Vornamen)}));
        rec->Meldungen.clear();
        for (const QList<qint64>& lauf : fall.Laeufe)
            WahlImport::Einlesen(zeilen, lauf);
        EXPECT_EQ(rec->Meldungen, fall.Meldungen);
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), vorher + 1);
        const std::shared_ptr<Schueler> nora = KUVRADaten::alleSchueler->LiefereSchuelerbyGUID(guid);
        ASSERT_TRUE(nora);
        EXPECT_EQ(nora->Basis->Vornamen, QStringLiteral("Nora"));
        // The file read last holds: the copy where it is hers.
        const bool kopieZuletzt = gleich && fall.Laeufe.last().last() == 1;
        EXPECT_EQ(Faecher(*nora),
                  kopieZuletzt ? QStringList {QStringLiteral("D")}
                               : (QStringList {QStringLiteral("E"), QStringLiteral("D")}));
        EXPECT_EQ(zeilen.at(1).Gelesen, gleich);
        EXPECT_FALSE(zeilen.at(1).Neu && gleich);
        const Neuschrift b = Kopf(Lies(Pfad(QStringLiteral("b.kvw"))));
        EXPECT_EQ(b.Gelesen, gleich);
        EXPECT_EQ(b.Neu, !gleich);
    }
}

TEST_F(WahlImportTest, ZweiDateienEinesSchuelersDieSpaetereGiltUndNeinLiestNichts)
{
    Kvw erste = BergDatei();
    erste.Faecher = {{QStringLiteral("E"), HMax, {1}}};
    Ablegen(QStringLiteral("1.kvw"), erste);
    Ablegen(QStringLiteral("2.kvw"), BergDatei());
    Kvw adler;
    adler.GUID = Adler2->GUID;
    adler.Faecher = {{QStringLiteral("D"), HMax, {1}}};
    Ablegen(QStringLiteral("3.kvw"), adler);
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    ASSERT_EQ(zeilen.size(), 3);
    // Listed in reverse order: files are read in folder order all the same.
    std::reverse(zeilen.begin(), zeilen.end());

    EXPECT_EQ(WahlImport::Einlesen(zeilen, Alle(zeilen)), 3);
    EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Die Daten von 3 Schülerinnen oder Schülern wurden eingelesen."));
    ASSERT_EQ(Berg->Laufbahn->FachdatenMax(), 1); // the later file's two subjects
    EXPECT_EQ(rec->Anfragen.size(), 2);           // Berg had subjects both times
    EXPECT_EQ(rec->Anfragen.at(0).Nachricht, QStringLiteral("Sollen die neuen Daten für Berg, Jörg eingelesen werden?"));

    // Read again, "Nein": nothing read, the row and the document as they were.
    for (WahlImport::Zeile& z : zeilen)
        z.Gelesen = false;
    KUVRADaten::aktuelleDatei->Geaendert = false;
    const QByteArray vorher = Lies(Pfad(QStringLiteral("2.kvw")));
    rec->Antworten = {DialogKnopf::Alternativ};
    EXPECT_EQ(WahlImport::Einlesen(zeilen, {1}), 0);
    EXPECT_FALSE(zeilen.at(1).Gelesen);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad(QStringLiteral("2.kvw"))), vorher);
    EXPECT_EQ(rec->Meldungen.last(), QStringLiteral("Es wurden keine Daten eingelesen."));
}

TEST_F(WahlImportTest, JedeAbgeschnitteneDateiWirdAbgewiesenUndAendertNichts)
{
    Kvw neu = BergDatei();
    neu.NeuerSchueler = true;
    neu.GUID = QStringLiteral("GUIDNEU0000000009");
    neu.Name = QStringLiteral("Neumann");
    const QByteArray voll = neu.Bytes();
    const QByteArray bergVoll = BergDatei().Bytes();
    const QString pfad = Pfad(QStringLiteral("x.kvw"));
    const QString bergPfad = Pfad(QStringLiteral("y.kvw"));
    ASSERT_TRUE(Schreibe(pfad, voll));
    ASSERT_TRUE(Schreibe(bergPfad, bergVoll));
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    ASSERT_EQ(zeilen.size(), 2);
    const qint64 fachMax = Berg->Laufbahn->FachdatenMax();

    for (qsizetype laenge = 0; laenge < voll.size(); ++laenge) {
        WahlDatei::Kopf kopf;
        QString ursache;
        EXPECT_NE(WahlDatei::Pruefen(voll.left(laenge), kopf, ursache), WahlDatei::Befund::Lesbar) << laenge;
        ASSERT_TRUE(Schreibe(pfad, voll.left(laenge)));
        if (laenge < bergVoll.size()) {
            ASSERT_TRUE(Schreibe(bergPfad, bergVoll.left(laenge)));
        }
        rec->Meldungen.clear();
        EXPECT_TRUE(WahlImport::Auflisten().isEmpty()) << laenge;
        QList<WahlImport::Zeile> kopie = zeilen;
        EXPECT_EQ(WahlImport::Einlesen(kopie, {0, 1}), 0) << laenge;
        EXPECT_FALSE(kopie.at(0).Gelesen || kopie.at(1).Gelesen) << laenge;
        EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3) << laenge;
        EXPECT_EQ(Berg->Laufbahn->FachdatenMax(), fachMax) << laenge;
        EXPECT_EQ(Lies(pfad), voll.left(laenge)) << laenge;
    }
}

// A full document reads the files of students already there, and leaves the
// files of new ones unread, saying why.
TEST_F(WahlImportTest, EinVollesDokumentLiestKeineNeuenSchueler)
{
    Kvw neu = BergDatei();
    neu.NeuerSchueler = true;
    neu.GUID = QStringLiteral("GUIDNEU0000000001");
    neu.Name = QStringLiteral("Neumann");
    Ablegen(QStringLiteral("a-neu.kvw"), neu);
    Ablegen(QStringLiteral("b-berg.kvw"), BergDatei());
    SchuelerlisteFuellen(Schuelerliste::kHoechstzahl);
    QList<WahlImport::Zeile> zeilen = WahlImport::Auflisten();
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(WahlImport::Einlesen(zeilen, Alle(zeilen)), 1);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), Schuelerliste::kHoechstzahl);
    EXPECT_FALSE(KUVRADaten::alleSchueler->LiefereSchuelerbyName(QStringLiteral("Neumann"), QStringLiteral("Jörg")));
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_EQ(rec->Meldungen[0], Schuelerliste::VollText() +
                                     QStringLiteral(" Eine Wahl-Datei einer neuen Schülerin oder eines neuen Schülers "
                                                    "wurde nicht eingelesen."));
    EXPECT_TRUE(zeilen.at(0).Neu) << "the file stays to be read later";
}
