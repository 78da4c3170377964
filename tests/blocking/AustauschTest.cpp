/*
 * Checks the texts a Blockung writes for other programs: three JSON exports (Portavo, Horavi,
 * Velko) and one XML export. SetUp installs an environment with fixed learning periods, people,
 * markings and subjects, then builds one part-blocking with fixed IDs, so whole outputs can be
 * compared with golden texts. Each JSON golden is checked twice, against the writer's own text and
 * against what python3 makes of it; the XML goes through xmllint and python3. A recorder takes the
 * place of the dialogs so that warnings can be read. The tests need python3 and xmllint on the
 * path.
 */
#include "blocking/BlockInfo.h"
#include "blocking/Blockung.h"
#include "support/DialogRecorder.h"

#include "TestUmgebung.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
// The test document with learning periods, personal data, course markings
// and a rule file's subjects.
class AustauschUmgebung : public TestUmgebung
{
public:
    // QMap::value gives a default-made entry for an unknown key, so a half-year or student that
    // was not entered yields empty data instead of a failure.
    Abschnitt LernabschnittDaten(qint64 halbjahr) const override { return Abschnitte.value(halbjahr); }
    Personalien SchuelerPersonalien(qint64 id) const override { return Personen.value(id); }
    // Returns null when nothing is entered, which differs from an empty set. Student 2 has no
    // entry for E, and the Portavo list then shows the kind GKM.
    MengePtr SchuelerMarkierung(qint64 id, const QString& fach, qint64 halbjahr) const override
    {
        // Student 1, subject M and half-year 3 give "1M3"; SetUp writes its keys in the same form.
        const QString key = QString::number(id) + fach + QString::number(halbjahr);
        return Markierungen.contains(key) ? std::make_shared<Menge>(Markierungen.value(key)) : nullptr;
    }
    // An unknown subject has 0 lessons. The XML test relies on this when it renames a subject.
    qint64 FachStunden(const QString& fach, bool lk) const override
    {
        return Stunden.contains(fach) ? (lk ? Stunden.value(fach).second : Stunden.value(fach).first) : 0;
    }
    // Empty for a subject without an entry, as for E in the Velko text.
    QString FachName(const QString& fach) const override { return FachNamen.value(fach); }

    QMap<qint64, Abschnitt> Abschnitte;
    QMap<qint64, Personalien> Personen;
    // Student, subject and half-year joined -> the markings as a set text.
    QMap<QString, QString> Markierungen;
    // Lessons by subject: the first number for a basic course, the second for an LK.
    QMap<QString, std::pair<qint64, qint64>> Stunden;
    QMap<QString, QString> FachNamen;
};

KursDatenPtr Kurs(const KursgruppePtr& gruppe, const char* id, const char* bloecke, const char* lehrer,
                  const char* schueler)
{
    // The ID is given by the caller because it appears in the golden texts.
    auto kurs = std::make_shared<KursDaten>(QString::fromLatin1(id), 3, gruppe->Fach);
    // Brings the list into the form Setzen takes, with its order kept: "3,2" still leads to block
    // 3 before block 2 in the exports.
    kurs->Bloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(bloecke)));
    kurs->Schueler->Setzen(Menge::Normalisiert(QString::fromLatin1(schueler)));
    kurs->SetzeLehrerKuerzel(QString::fromLatin1(lehrer));
    // The place in the group gives the course its number, so the order of the calls decides which
    // course is M GK 1 and which is M GK 2.
    gruppe->KursAnfuegen(kurs);
    return kurs;
}

// Runs python3 on the text (stdin) and returns what it writes, or a marker
// when it fails.
QString Python(const QString& programm, const QStringList& argumente, const QByteArray& eingabe)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList {QStringLiteral("-c"), programm} + argumente);
    if (!python.waitForStarted())
        return QStringLiteral("<python3 fehlt>");
    python.write(eingabe);
    // The programs read stdin to its end. Without closing the channel python3 would wait for more
    // input and waitForFinished would run into its timeout.
    python.closeWriteChannel();
    // Covers a timeout, a crash and an exit code other than 0. The marker carries python3's error
    // text, so the failed comparison in the calling test shows the reason.
    if (!python.waitForFinished() || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QStringLiteral("<python3: ") + QString::fromUtf8(python.readAllStandardError()) + u'>';
    return QString::fromUtf8(python.readAllStandardOutput());
}

// python3's json module reads the expanded text, keeping the keys in their
// order and refusing a key twice, and writes it back compactly.
QString PythonKompakt(const nlohmann::ordered_json& dokument)
{
    // The hook sees the pairs before they become a dict, in which a repeated key would already
    // have vanished. Its assert ends python3 with an error, and the marker then fails the
    // comparison. The separators and ensure_ascii=False match the compact form of dump(), so both
    // readers can be held against one golden text.
    return Python(QStringLiteral("import json,sys\n"
                                 "def paare(p):\n"
                                 "    k = [a for a, _ in p]\n"
                                 "    assert len(k) == len(set(k)), k\n"
                                 "    return dict(p)\n"
                                 "d = json.loads(sys.stdin.buffer.read().decode('utf-8'), object_pairs_hook=paare)\n"
                                 "sys.stdout.write(json.dumps(d, separators=(',', ':'), ensure_ascii=False))"),
                  {}, QByteArray::fromStdString(dokument.dump(2)));
}

// Both readers agree on the golden text: ours as the writer writes it
// compactly, python3's after reading the expanded text.
void Golden(const nlohmann::ordered_json& dokument, const char* golden)
{
    // ordered_json keeps the keys in the order they were inserted, so the golden text fixes the
    // key order as well as the values.
    EXPECT_EQ(dokument.dump(), golden);
    EXPECT_EQ(PythonKompakt(dokument).toStdString(), golden);
}

// A blocking of half-year 4 (class Q1) while the current half-year is 3:
// M GK with a course in blocks 3 and 2 (in this order) taught by Ab and a
// course without blocks and teacher; E LK (filter [2]) in block 1 taught by
// "ab", whom the teacher list does not know in small letters.
class AustauschTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Environment and dialogs are installed for the whole process, not for one blocking. They
        // come before the objects built below, and TearDown has to remove them again.
        BlockungsUmgebung::Setzen(u);
        Dialoge::Setzen(dialoge);
        u->Halbjahr = 3;
        // Class XX must not appear in any export. The Portavo text takes its heading, Q1.1, from
        // this current period but the class, Q1, from the blocking's own half-year.
        u->Abschnitte[3] = {2025, 1, QStringLiteral("Q1.1"), QStringLiteral("XX"), QStringLiteral("11")};
        u->Abschnitte[4] = {2025, 2, QStringLiteral("Q1.2"), QStringLiteral("Q1"), QStringLiteral("12")};
        u->Schueler = {1, 2, 3};
        // A birth date without leading zeros: the Portavo export turns its parts around without
        // padding them, so 4.3.2005 becomes 2005-3-4, while student 2's 04.03.2005 becomes
        // 2005-03-04.
        u->Personen[1] = {QStringLiteral("g1"), QStringLiteral("Ahrens"), QStringLiteral("Anna Maria"),
                          QStringLiteral("4.3.2005"), QStringLiteral("S1")};
        u->Personen[2] = {QStringLiteral("g2"), QStringLiteral("Becker"), QStringLiteral("Ben"),
                          QStringLiteral("04.03.2005"), QStringLiteral("S2")};
        // The missing birth date keeps this student out of the Portavo lists. The Velko export
        // still writes the student, with an empty date.
        u->Personen[3] = {QStringLiteral("g3"), QStringLiteral("Cem"), QStringLiteral("Can"), QString(),
                          QStringLiteral("S3")};
        // The markings of the current half-year decide the course kind in the Portavo list,
        // whatever the kind of the group: here 2,5 gives LK2, 5 alone gives GKS, and 3 gives AB3
        // although E is an LK.
        u->Markierungen[QStringLiteral("1M3")] = QStringLiteral("2,5");
        u->Markierungen[QStringLiteral("2M3")] = QStringLiteral("5");
        u->Markierungen[QStringLiteral("1E3")] = QStringLiteral("3");
        // Student 1's markings in half-year 4 must not count.
        u->Markierungen[QStringLiteral("1M4")] = QStringLiteral("1");
        // The only known teacher. "ab" differs in letter case and is not found, so its info text
        // stays empty in the Horavi export.
        u->Lehrer[QStringLiteral("Ab")] = QStringLiteral("Abel");
        // M is taught as GK and E as LK, so the exports show 3 lessons for M and 5 for E; a mix-up
        // of the two numbers would be seen.
        u->Stunden[QStringLiteral("M")] = {3, 5};
        u->Stunden[QStringLiteral("E")] = {3, 5};
        // E gets no name on purpose, to show the empty text in the Velko export.
        u->FachNamen[QStringLiteral("M")] = QStringLiteral("Mathematik");

        teil = std::make_shared<Teilblockung>(QStringLiteral("A"), 4, 3);
        // Blocks count from 1. Each gets a set ID, such as BLOCK1AAAAAAAAAAA, because the golden
        // texts name them.
        for (qint64 n = 1; n <= 3; ++n)
            teil->AktuelleBlockVerteilung->BlockInformation(n)->ID = QStringLiteral("BLOCK%1AAAAAAAAAAA").arg(n);
        auto m = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QStringLiteral("Mathe-GK"),
                                              QStringLiteral("[0]"), std::make_shared<Menge>(QStringLiteral("3")), 4,
                                              std::make_shared<Menge>(), 3);
        // Blocks and students are both given in falling order. The exports keep the order of the
        // blocks, Q13 before Q12, but list student 1 before student 2.
        Kurs(m, "KURS1AAAAAAAAAAAA", "3,2", "Ab", "2,1");
        // Has only student 3, so its Portavo list ends up empty and the course is left out with a
        // warning.
        Kurs(m, "KURS2AAAAAAAAAAAA", "", "", "3");
        auto e = std::make_shared<Kursgruppe>(QStringLiteral("E"), QStringLiteral("LK"), QStringLiteral("Englisch-LK"),
                                              QStringLiteral("[2]"), std::make_shared<Menge>(QStringLiteral("3")), 4,
                                              std::make_shared<Menge>(), 3);
        Kurs(e, "KURS3AAAAAAAAAAAA", "1", "ab", "1,2");
        // M before E gives the order of the courses in every export and the group indices 0 and 1
        // used by the tests.
        teil->Kursgruppenliste->Anfuegen(m);
        teil->Kursgruppenliste->Anfuegen(e);
        b.TeilBlockungAnfuegen(teil);
    }
    void TearDown() override
    {
        // Taken away so that the next test does not meet this fixture's data or recorder.
        BlockungsUmgebung::Setzen(nullptr);
        Dialoge::Setzen(nullptr);
    }

    std::shared_ptr<AustauschUmgebung> u = std::make_shared<AustauschUmgebung>();
    std::shared_ptr<DialogRecorder> dialoge = std::make_shared<DialogRecorder>();
    // Shared with the blocking: a change made through this pointer shows in the blocking's
    // exports, as the XML test uses.
    TeilblockungPtr teil;
    Blockung b {QStringLiteral("B"), 4};
    // Has no part-blocking. It shows what each export writes when there is no course at all.
    Blockung leer {QStringLiteral("L"), 4};
};
} // namespace

TEST_F(AustauschTest, KurslistenFuerDiePlattform)
{
    // Student 3 has no birth date, so M GK 2 is left out and named once.
    Golden(b.AlsJSON2Portavo(true, Menge()),
           R"({"lernabschnitt":{"schuljahr":"2025","halbjahr":"1","bezeichnung":"Q1.1"},"kurslisten":[)"
           R"({"istKlassenliste":false,"bezeichnung":"Q1 M GK 1","lehrer":"Ab","klassenkuerzel":"Q1","fach":"M",)"
           R"("kursID":"KURS1AAAAAAAAAAAA","kursart":"GK","eintraege":[)"
           R"({"schueler":{"nachname":"Ahrens","vorname":"Anna Maria","geburtsdatum":"2005-3-4T12:00:00Z",)"
           R"("klasse":"Q1"},"kursart":"LK2"},)"
           R"({"schueler":{"nachname":"Becker","vorname":"Ben","geburtsdatum":"2005-03-04T12:00:00Z",)"
           R"("klasse":"Q1"},"kursart":"GKS"}]},)"
           R"({"istKlassenliste":false,"bezeichnung":"Q1 E LK 1","lehrer":"ab","klassenkuerzel":"Q1","fach":"E",)"
           R"("kursID":"KURS3AAAAAAAAAAAA","kursart":"LK","eintraege":[)"
           R"({"schueler":{"nachname":"Ahrens","vorname":"Anna Maria","geburtsdatum":"2005-3-4T12:00:00Z",)"
           R"("klasse":"Q1"},"kursart":"AB3"},)"
           R"({"schueler":{"nachname":"Becker","vorname":"Ben","geburtsdatum":"2005-03-04T12:00:00Z",)"
           R"("klasse":"Q1"},"kursart":"GKM"}]}]})");
    // ASSERT rather than EXPECT, because the next lines read element 0. However many courses are
    // left out, there is one warning.
    ASSERT_EQ(dialoge->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(dialoge->ZusatzWarnungen[0].Warnung,
              "Folgende Kurse werden nicht an Portavo übergeben, weil die Kursliste leer ist: ");
    // Each name ends with its own line break, the last one too.
    EXPECT_EQ(dialoge->ZusatzWarnungen[0].Zusatz, "M GK 2\n");

    // Only the chosen course; two left-out courses stand on two lines; an
    // empty choice gives an empty list and no warning.
    dialoge->ZusatzWarnungen.clear();
    // With false, the set of course IDs chooses what is exported; the call above passes true and
    // an empty set and gets all courses.
    const auto gewaehlt = b.AlsJSON2Portavo(false, Menge(QStringLiteral("KURS3AAAAAAAAAAAA")));
    ASSERT_EQ(gewaehlt["kurslisten"].size(), 1u);
    EXPECT_EQ(gewaehlt["kurslisten"][0]["kursID"], "KURS3AAAAAAAAAAAA");
    EXPECT_TRUE(dialoge->ZusatzWarnungen.isEmpty());
    // Student 1 loses the first names and student 2 the surname. Either gap is enough to drop a
    // student, so KURS1 is now empty as well, just as KURS2 already is through student 3.
    u->Personen[1].Vornamen.clear();
    u->Personen[2].Name.clear();
    // The returned document is not needed; the call is made for its warning.
    b.AlsJSON2Portavo(false, Menge(QStringLiteral("KURS1AAAAAAAAAAAA,KURS2AAAAAAAAAAAA")));
    ASSERT_EQ(dialoge->ZusatzWarnungen.size(), 1);
    EXPECT_EQ(dialoge->ZusatzWarnungen[0].Zusatz, "M GK 1\nM GK 2\n");
    dialoge->ZusatzWarnungen.clear();
    // An empty list is written as {} and not as []. The other JSON exports do the same, and the
    // golden texts hold them to it.
    Golden(b.AlsJSON2Portavo(false, Menge()),
           R"({"lernabschnitt":{"schuljahr":"2025","halbjahr":"1","bezeichnung":"Q1.1"},"kurslisten":{}})");
    EXPECT_TRUE(dialoge->ZusatzWarnungen.isEmpty());
}

TEST_F(AustauschTest, KurseFuerDasStundenplanprogramm)
{
    // A coupling's short name is the class followed by the block number: Q1 and block 3 give Q13.
    // A course without a teacher has no "lehrer" key at all, whereas one without blocks keeps
    // "alleKopplungen" as {}.
    Golden(b.AlsJSON2Horavi(),
           R"({"kuvra2horavi":[)"
           R"({"kennung":"KURS1AAAAAAAAAAAA","kursbezeichnung":"M GK1","fach":{"kuerzel":"M"},)"
           R"("klasse":{"kuerzel":"Q1"},"lehrer":{"kuerzel":"Ab","info":"Abel"},)"
           R"("alleKopplungen":[{"kuerzel":"Q13","kennung":"BLOCK3AAAAAAAAAAA"},)"
           R"({"kuerzel":"Q12","kennung":"BLOCK2AAAAAAAAAAA"}],"stundenzahl":3},)"
           R"({"kennung":"KURS2AAAAAAAAAAAA","kursbezeichnung":"M GK2","fach":{"kuerzel":"M"},)"
           R"("klasse":{"kuerzel":"Q1"},"alleKopplungen":{},"stundenzahl":3},)"
           R"({"kennung":"KURS3AAAAAAAAAAAA","kursbezeichnung":"E LK1","fach":{"kuerzel":"E"},)"
           R"("klasse":{"kuerzel":"Q1"},"lehrer":{"kuerzel":"ab","info":""},)"
           R"("alleKopplungen":[{"kuerzel":"Q11","kennung":"BLOCK1AAAAAAAAAAA"}],"stundenzahl":5}]})");
    Golden(leer.AlsJSON2Horavi(), R"({"kuvra2horavi":{}})");
}

TEST_F(AustauschTest, BlockungFuerVelko)
{
    // The learning period is the blocking's (4), not the current one (3).
    Golden(b.AlsJSON2Velko(),
           R"({"lernabschnitt":{"schuljahr":"2025","halbjahr":"2","klasse":"Q1","stufe":"12"},)"
           R"("kuvra2velkoBlockung":[)"
           R"({"kennung":"KURS1AAAAAAAAAAAA","bezeichnung":"Mathe-GK","kursart":"GK",)"
           R"("fach":{"kuerzel":"M","bezeichnung":"Mathematik"},"alleSchueler":[)"
           R"({"kennung":"g1","nachname":"Ahrens","vorname":"Anna Maria","geburtsdatum":"4.3.2005",)"
           R"("schildkennung":"S1"},)"
           R"({"kennung":"g2","nachname":"Becker","vorname":"Ben","geburtsdatum":"04.03.2005",)"
           R"("schildkennung":"S2"}],)"
           R"("alleKopplungen":[{"kuerzel":"Q13","kennung":"BLOCK3AAAAAAAAAAA"},)"
           R"({"kuerzel":"Q12","kennung":"BLOCK2AAAAAAAAAAA"}],"stundenzahl":3},)"
           R"({"kennung":"KURS2AAAAAAAAAAAA","bezeichnung":"Mathe-GK","kursart":"GK",)"
           R"("fach":{"kuerzel":"M","bezeichnung":"Mathematik"},"alleSchueler":[)"
           R"({"kennung":"g3","nachname":"Cem","vorname":"Can","geburtsdatum":"","schildkennung":"S3"}],)"
           R"("alleKopplungen":{},"stundenzahl":3},)"
           R"({"kennung":"KURS3AAAAAAAAAAAA","bezeichnung":"Englisch-LK","kursart":"LK",)"
           R"("fach":{"kuerzel":"E","bezeichnung":""},"alleSchueler":[)"
           R"({"kennung":"g1","nachname":"Ahrens","vorname":"Anna Maria","geburtsdatum":"4.3.2005",)"
           R"("schildkennung":"S1"},)"
           R"({"kennung":"g2","nachname":"Becker","vorname":"Ben","geburtsdatum":"04.03.2005",)"
           R"("schildkennung":"S2"}],)"
           R"("alleKopplungen":[{"kuerzel":"Q11","kennung":"BLOCK1AAAAAAAAAAA"}],"stundenzahl":5}]})");
    // A course without students; a blocking without courses.
    b.TeilBlockungZeigen(0)->KursgruppeZeigen(0)->ZeigeKurs(2)->Schueler->Leeren();
    // Index 1 is the course just emptied, the second of M GK. It stays in the export with an empty
    // list, unlike in the Portavo text.
    EXPECT_EQ(b.AlsJSON2Velko()["kuvra2velkoBlockung"][1]["alleSchueler"].dump(), "{}");
    // The heading comes from the half-year and not from the courses, so it is complete even here.
    Golden(leer.AlsJSON2Velko(),
           R"({"lernabschnitt":{"schuljahr":"2025","halbjahr":"2","klasse":"Q1","stufe":"12"},)"
           R"("kuvra2velkoBlockung":{}})");
}

TEST_F(AustauschTest, KurseAlsXML)
{
    // Characters with a meaning in XML in a block name and a subject.
    teil->BlockBezeichnungSetzen(1, QStringLiteral("A&B <x>"));
    // The name is changed on the group after its course was made, and the export shows the new
    // one. The environment has no lessons for "E<&>", so the course ends with 0 instead of 5.
    teil->KursgruppeZeigen(1)->Fach = QStringLiteral("E<&>");
    const QString xml = b.AlsXML();
    // A named block shows its name in place of the number, again behind the class: Q1 and A&B <x>.
    // The special characters must come out escaped, in the subject as well as in the block.
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kurseKuvra2Horavi>"
              "<kurs><ID>KURS1AAAAAAAAAAAA</ID><fach><kuerzel>M</kuerzel></fach><klasse><kuerzel>Q1</kuerzel></klasse>"
              "<alleKopplungen><kopplung><kuerzel>Q13</kuerzel></kopplung><kopplung><kuerzel>Q12</kuerzel></kopplung>"
              "</alleKopplungen><stundenAnzahl>3</stundenAnzahl></kurs>"
              "<kurs><ID>KURS2AAAAAAAAAAAA</ID><fach><kuerzel>M</kuerzel></fach><klasse><kuerzel>Q1</kuerzel></klasse>"
              "<alleKopplungen></alleKopplungen><stundenAnzahl>3</stundenAnzahl></kurs>"
              "<kurs><ID>KURS3AAAAAAAAAAAA</ID><fach><kuerzel>E&lt;&amp;&gt;</kuerzel></fach>"
              "<klasse><kuerzel>Q1</kuerzel></klasse><alleKopplungen><kopplung><kuerzel>Q1A&amp;B &lt;x&gt;</kuerzel>"
              "</kopplung></alleKopplungen><stundenAnzahl>0</stundenAnzahl></kurs></kurseKuvra2Horavi>");

    // xmllint accepts the text; python3 reads the typed texts back.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("kurse.xml"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(xml.toUtf8());
    // Closed before xmllint and python3 open the file, or part of the text could still sit in the
    // buffer.
    datei.close();
    QProcess xmllint;
    // With --noout xmllint prints nothing but errors; exit code 0 means that the text is
    // well-formed.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), pfad});
    ASSERT_TRUE(xmllint.waitForStarted());
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
    // The program walks the kuerzel elements in document order. The first two are those of subject
    // and class, so [2:] leaves just the couplings. The texts come back unescaped, which shows
    // that escaping lost nothing.
    EXPECT_EQ(Python(QStringLiteral("import sys, xml.etree.ElementTree as ET\n"
                                    "r = ET.parse(sys.argv[1]).getroot()\n"
                                    "for k in r.findall('kurs'):\n"
                                    "    print(k.findtext('ID'), k.findtext('fach/kuerzel'),"
                                    " k.findtext('klasse/kuerzel'),"
                                    " [c.text for c in k.iter('kuerzel')][2:], k.findtext('stundenAnzahl'))"),
                     {pfad}, {}),
              "KURS1AAAAAAAAAAAA M Q1 ['Q13', 'Q12'] 3\n"
              "KURS2AAAAAAAAAAAA M Q1 [] 3\n"
              "KURS3AAAAAAAAAAAA E<&> Q1 ['Q1A&B <x>'] 0\n");

    // The root element is written even without a course, so the text remains a valid document.
    EXPECT_EQ(leer.AlsXML(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kurseKuvra2Horavi></kurseKuvra2Horavi>");
}
