/*
 * Reads a second document into a Dateiextern while another document is open in the KUVRADaten
 * globals, and checks that the two do not mix. The bytes of the other document are built from the
 * globals first; OeffneEigenes then resets the globals, opens a document of its own and keeps its
 * bytes, password hash, rule file and half-year limit. After a read, EigenesUnveraendert compares
 * the globals with those kept values, and after a failed read WieNeu checks that the Dateiextern
 * looks freshly made. Answers to dialogs are queued in rec beforehand, and the messages shown are
 * read from it afterwards.
 */
#include "DokumentTestbasis.h"

#include "document/Dateiextern.h"
#include "settings/WennDannDaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QFileInfo>

namespace
{
// Expected for a version above Datei::kVersion; zero and negative versions get the "keine
// KUVRA-Datei" message instead.
const QString kVersionZuNeu = QStringLiteral(
    "Die Datei kann von diesem KUVRA-Programm nicht bearbeitet werden. Sie benötigen eine neuere KUVRA-Version!");

// The open document and another one beside it. The other document is put
// together in the globals first and kept as bytes; then the globals become
// the open document, which is read from its own file and must come out of
// every read of the other one unchanged.
class DateiexternTest : public DokumentTest
{
protected:
    // Another document: texts, tables, an if-then module, two kinds of
    // additional grades and two students with stored check results.
    QByteArray AndereDatei()
    {
        // Everything here goes into the globals, so this must run before OeffneEigenes, which
        // calls Init. A password meant for the other document has to be set even earlier, because
        // Bytes() at the end stores it.
        KUVRADaten::Globaltexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Schule"), QStringLiteral("Gymnasium")));
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe")));
        auto tabelle = std::make_shared<Transfertabelle>();
        tabelle->Bezeichnung = QStringLiteral("Noten");
        KUVRADaten::KonverterImport->Anfuegen(tabelle);
        auto baustein = std::make_shared<WennDannBaustein>();
        baustein->Bezeichnung = QStringLiteral("Anrede");
        KUVRADaten::WDBausteine->Anfuegen(baustein);
        KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
        KUVRADaten::BasisZusatzNoten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Klausur")));
        // Teachers are stored behind the students. The open document must still count one teacher
        // after the read, so this entry would show up there if it leaked.
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("XY"), QStringLiteral("Fremd")));
        // Inserted as Zeller, then Adam, but expected back as Adam at position 1 and Zeller at 2:
        // the list orders by name, not by insertion.
        for (const char* name : {"Zeller", "Adam"}) {
            auto s = std::make_shared<Schueler>();
            s->Basis->Name = QString::fromUtf8(name);
            s->Basis->Vornamen = QStringLiteral("Kim");
            // Both sets are filled so that the reading test can tell cleared from never set: it
            // expects them empty in the Dateiextern.
            s->Basis->Fehlermenge->Einfuegen(12);
            s->Basis->GeprueftMenge->Einfuegen(3);
            KUVRADaten::alleSchueler->Ersetzen(0, s);
        }
        return Bytes();
    }

    // The sections behind the students, as the document writes them.
    static QByteArray HinterDenSchuelern()
    {
        QByteArray bytes;
        Datenstrom s(&bytes);
        // The order must match the document's own: blockings, overall-list settings, teachers,
        // exam plans. It reads the globals, so it has to be called while they still hold the other
        // document. The && chain stops at the first section that fails to save.
        EXPECT_TRUE(KUVRADaten::alleBlockungen->Speichern(s, false) &&
                    KUVRADaten::EinstellungGesamtliste->Speichern(s) && KUVRADaten::alleLehrer->Speichern(s, false) &&
                    KUVRADaten::alleKlausurplanungen->Speichern(s));
        return bytes;
    }

    // Opens a document of its own, with one teacher, one text module and a
    // password, and keeps what it saves to.
    void OeffneEigenes()
    {
        KUVRADaten::Init();
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MUE"), QStringLiteral("Müller")));
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Eigen"), QStringLiteral("Text")));
        // Set before Bytes(), so the saved document carries the password and opening it asks for
        // one; the matching answer is queued just below.
        Security::Instanz().PasswortNeu(QStringLiteral("offen"));
        const QByteArray eigen = Bytes();
        rec->TextAntworten = {QStringLiteral("offen")};
        ASSERT_TRUE(Oeffne(eigen)) << rec->Meldungen.join("\n").toStdString();
        // The baseline is what the opened document saves, not the bytes it was read from, so a
        // change made by opening itself is already part of it.
        zEigen = Bytes();
        zHash = Security::Instanz().PasswortZeigen();
        zAPO = KUVRADaten::APODaten;
        zHalbjahrMax = KUVRADaten::DokumentHalbjahrMax;
        // Drops the traces of opening the own document, so that later checks such as "one password
        // question" count just the read of the other file.
        rec->Meldungen.clear();
        rec->TextAnfragen.clear();
    }

    // The open document is as it was: the same bytes, rule file, rule-file
    // numbers and password.
    void EigenesUnveraendert()
    {
        EXPECT_EQ(Bytes(), zEigen);
        EXPECT_EQ(Security::Instanz().PasswortZeigen(), zHash);
        // Compares the shared pointers, so even an equal rule file loaded anew would fail here.
        EXPECT_EQ(KUVRADaten::APODaten, zAPO);
        EXPECT_EQ(KUVRADaten::DokumentHalbjahrMax, zHalbjahrMax);
        // The three numbers are the ones SetUp puts in place for the rule file.
        EXPECT_EQ(BasisEinstellungen::AktuelleAPOKennung, 126);
        EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiRelease, 3);
        EXPECT_EQ(BasisEinstellungen::AktuelleAPODateiVersion, 10);
    }

    std::shared_ptr<Dateiextern> LiesAndere(const QByteArray& bytes, const QString& name = QStringLiteral("Andere.kvd"))
    {
        // Schreibe replaces an existing file, so loops can reuse one name for different contents.
        // The outcome is not judged here: the returned object is never null, and callers ask
        // Geoeffnet().
        Schreibe(Pfad(name), bytes);
        auto andere = std::make_shared<Dateiextern>();
        andere->OeffneDatei(Pfad(name));
        return andere;
    }

    // The fields hold what the constructor made.
    static void WieNeu(const Dateiextern& d)
    {
        EXPECT_FALSE(d.Geoeffnet());
        ASSERT_NE(d.meineBasistexte, nullptr);
        // MaxBausteine gives the highest index, not a count: -1 means empty and 0 means one
        // module. AnzahlSchueler and Anzahl are real counts.
        EXPECT_EQ(d.meineBasistexte->MaxBausteine(), -1);
        ASSERT_NE(d.meineSchueler, nullptr);
        EXPECT_EQ(d.meineSchueler->AnzahlSchueler(), 0);
        ASSERT_NE(d.meineGlobalTexte, nullptr);
        EXPECT_EQ(d.meineGlobalTexte->MaxBausteine(), -1);
        // These four stay null until a read succeeds, while the two text lists and the student
        // list exist, empty, from the start.
        EXPECT_EQ(d.meinKonverterImport, nullptr);
        EXPECT_EQ(d.meinKonverterExport, nullptr);
        EXPECT_EQ(d.meineWDBausteine, nullptr);
        EXPECT_EQ(d.meineBasisZusatzNoten, nullptr);
        EXPECT_FALSE(d.Geaendert);
    }

    // State of the open document as OeffneEigenes found it after opening; EigenesUnveraendert
    // compares against these fields.
    QByteArray zEigen;
    QString zHash;
    std::shared_ptr<APODatei> zAPO;
    qint64 zHalbjahrMax = -1;
};
} // namespace

TEST_F(DateiexternTest, NeuHatLeereFelder)
{
    const Dateiextern neu;
    WieNeu(neu);
    // An unread object reports the current format version; after a read it reports the version
    // found in the file.
    EXPECT_EQ(neu.Version(), Datei::kVersion);
}

TEST_F(DateiexternTest, LiestBisZuDenSchuelernUndLaesstDasOffeneDokumentStehen)
{
    const QByteArray andere = AndereDatei();
    OeffneEigenes();

    // Through the open dialog.
    rec->DateiAntworten = {Pfad(QStringLiteral("Andere.kvd"))};
    Schreibe(Pfad(QStringLiteral("Andere.kvd")), andere);
    Dateiextern d;
    // The queued path stands for the user's choice, so the answer and the file must both be in
    // place before this call.
    d.Oeffnen();
    ASSERT_TRUE(d.Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(rec->DateiAnfragen.last().Filter, "KUVRA-Datei (*.kvd)");
    EXPECT_EQ(d.Name(), "Andere");
    EXPECT_FALSE(d.Geaendert);

    ASSERT_EQ(d.meineSchueler->AnzahlSchueler(), 2);
    EXPECT_EQ(d.meineSchueler->Zeigen(1)->Basis->Name, "Adam");
    EXPECT_EQ(d.meineSchueler->Zeigen(2)->Basis->Name, "Zeller");
    // Student positions count from 1, whereas the text modules and additional grades below are
    // indexed from 0.
    for (qint64 p = 1; p <= 2; ++p) {
        EXPECT_TRUE(d.meineSchueler->Zeigen(p)->Basis->Fehlermenge->Leer()) << p;
        EXPECT_TRUE(d.meineSchueler->Zeigen(p)->Basis->GeprueftMenge->Leer()) << p;
    }
    EXPECT_EQ(d.meineGlobalTexte->ZeigeBaustein(0)->Bezeichnung, "Schule");
    EXPECT_EQ(d.meineBasistexte->ZeigeBaustein(0)->Bezeichnung, "Brief");
    // Highest index again: 0 is the one table "Noten", and -1 for the export list means it is
    // empty, since AndereDatei fills the import list alone.
    EXPECT_EQ(d.meinKonverterImport->MaxTabellen(), 0);
    EXPECT_EQ(d.meinKonverterExport->MaxTabellen(), -1);
    EXPECT_EQ(d.meineWDBausteine->ZeigeBaustein(0)->Bezeichnung, "Anrede");
    EXPECT_EQ(d.meineBasisZusatzNoten->Anzahl(), 2);
    // Nothing is ever written to the other file.
    EXPECT_FALSE(d.Speichern());
    // Returns nothing to check, so the effect is read from outside: the file keeps its bytes and
    // no save dialog was asked for.
    d.SpeichernUnter(false);
    EXPECT_EQ(Lies(Pfad(QStringLiteral("Andere.kvd"))), andere);
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());

    // Clearing the check results marks the open document changed; its data stay.
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 0);
    EXPECT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 1);
    EXPECT_EQ(KUVRADaten::Basistexte->ZeigeBaustein(0)->Bezeichnung, "Eigen");
    // The other document has the global text "Schule" and the open one has none, so -1 shows that
    // it did not slip into the globals.
    EXPECT_EQ(KUVRADaten::Globaltexte->MaxBausteine(), -1);
    EigenesUnveraendert();

    // A cancelled dialog changes nothing and shows nothing.
    Dateiextern abgebrochen;
    // No path is queued for this dialog, which counts as cancelling. Unlike a cancelled password
    // question, this leaves no "konnte nicht geöffnet werden" message.
    abgebrochen.Oeffnen();
    WieNeu(abgebrochen);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(DateiexternTest, AeltereVersionenOhneUmwandlungsmeldung)
{
    OeffneEigenes();
    // The versions lie around the borders where AltesDokument gains sections: 14 adds the global
    // texts, 15 the converters, 19 the password hash and if-then modules, 26 the additional
    // grades. Version 18, for example, has a converter table but no module yet.
    for (qint64 v : {13, 14, 18, 20, 25, 29, 30}) {
        SCOPED_TRACE(v);
        rec->Meldungen.clear();
        // Each successful read sets this flag on the open document, so without the reset the check
        // at the end of the pass would prove nothing after the first version.
        KUVRADaten::aktuelleDatei->Geaendert = false;
        const std::shared_ptr<Dateiextern> d = LiesAndere(AltesDokument(v));
        ASSERT_TRUE(d->Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
        EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
        EXPECT_FALSE(d->Geaendert);
        EXPECT_EQ(d->Version(), v);
        EXPECT_EQ(d->meineGlobalTexte->MaxBausteine(), -1);
        ASSERT_EQ(d->meineBasistexte->MaxBausteine(), 0);
        EXPECT_EQ(d->meineBasistexte->ZeigeBaustein(0)->Bezeichnung, "Brief");
        EXPECT_EQ(d->meinKonverterImport->MaxTabellen(), v >= 15 ? 0 : -1);
        EXPECT_EQ(d->meinKonverterExport->MaxTabellen(), -1);
        EXPECT_EQ(d->meineWDBausteine->MaxBausteine(), v >= 19 ? 0 : -1);
        // Files before version 26 have no section for additional grades, and the reader supplies a
        // single one named "Note" with a 17-character ID. From 26 on the file itself states an
        // empty list, and that is kept.
        if (v < 26) {
            ASSERT_EQ(d->meineBasisZusatzNoten->Anzahl(), 1);
            EXPECT_EQ(d->meineBasisZusatzNoten->ZeigeZusatzNote(0)->Bezeichnung, "Note");
            EXPECT_EQ(d->meineBasisZusatzNoten->ZeigeZusatzNote(0)->ID.size(), 17);
        } else {
            EXPECT_EQ(d->meineBasisZusatzNoten->Anzahl(), 0);
        }
        EXPECT_EQ(d->meineSchueler->AnzahlSchueler(), 0);
        EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
        EigenesUnveraendert();
    }
}

TEST_F(DateiexternTest, UnbekannteVersionenWerdenAbgewiesen)
{
    OeffneEigenes();
    struct Fall
    {
        qint64 version;
        QString meldung;
    };
    for (const Fall& fall : {Fall {Datei::kVersion + 1, kVersionZuNeu},
                             Fall {0, QStringLiteral("Die Datei »Neuer.kvd« ist keine KUVRA-Datei.")},
                             Fall {-3, QStringLiteral("Die Datei »Neuer.kvd« ist keine KUVRA-Datei.")}}) {
        SCOPED_TRACE(fall.version);
        rec->Meldungen.clear();
        KUVRADaten::aktuelleDatei->Geaendert = false;
        QByteArray bytes = AltesDokument(30);
        // The version is the first 16-bit number of the file, high byte first. For -3 the two
        // bytes become FF and FD, which read as a signed number give -3 again.
        bytes[0] = char((fall.version >> 8) & 0xFF);
        bytes[1] = char(fall.version & 0xFF);
        const std::shared_ptr<Dateiextern> d = LiesAndere(bytes, QStringLiteral("Neuer.kvd"));
        WieNeu(*d);
        // The specific reason comes first, then the general message; the comparison covers order
        // and number.
        const QStringList erwartet = {fall.meldung,
                                      QStringLiteral("Die Datei »Neuer.kvd« konnte nicht geöffnet werden!")};
        EXPECT_EQ(rec->Meldungen, erwartet);
        // A rejected file leaves the flag alone, so the check results of the open document are
        // cleared on a successful read, not on the attempt.
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
        EigenesUnveraendert();
    }
}

TEST_F(DateiexternTest, EigenesPasswortDerAnderenDatei)
{
    // Must come before AndereDatei, which stores the password in the bytes. OeffneEigenes later
    // replaces it with "offen" for the open document.
    Security::Instanz().PasswortNeu(QStringLiteral("geheim"));
    const QByteArray andere = AndereDatei();
    OeffneEigenes();

    // Cancelled: not opened.
    const std::shared_ptr<Dateiextern> abgebrochen = LiesAndere(andere);
    ASSERT_EQ(rec->TextAnfragen.size(), 1);
    EXPECT_TRUE(rec->TextAnfragen.first().Verdeckt);
    WieNeu(*abgebrochen);
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Die Datei »Andere.kvd« konnte nicht geöffnet werden!")});
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EigenesUnveraendert();

    // The open document's password does not open it; its own does, and the
    // keeper still holds the open document's hash.
    rec->Meldungen.clear();
    // Used in turn: the wrong first answer leads to a second question instead of ending the read.
    rec->TextAntworten = {QStringLiteral("offen"), QStringLiteral("geheim")};
    const std::shared_ptr<Dateiextern> d = LiesAndere(andere);
    ASSERT_TRUE(d->Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(d->meineSchueler->AnzahlSchueler(), 2);
    EigenesUnveraendert();
}

TEST_F(DateiexternTest, AbgeschnittenHinterDenSchuelernReichtAbgeschnittenDavorNicht)
{
    const QByteArray andere = AndereDatei();
    const QByteArray rest = HinterDenSchuelern();
    // Proves that the separately written sections really are the tail of the file; only then does
    // cutting off their length end exactly behind the last student.
    ASSERT_TRUE(andere.endsWith(rest));
    const QByteArray bisSchueler = andere.left(andere.size() - rest.size());
    OeffneEigenes();
    // Its value after OeffneEigenes is not fixed here, so it is remembered instead of being
    // compared with a constant.
    const bool idsVorher = KUVRADaten::aktuelleDatei->IDsGeaendert;

    const std::shared_ptr<Dateiextern> ganz = LiesAndere(bisSchueler);
    ASSERT_TRUE(ganz->Geoeffnet()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_EQ(ganz->meineSchueler->AnzahlSchueler(), 2);

    // Tries every shorter prefix, from the empty file up to one byte before the end of the
    // students. None may open, and none may leave half-read fields behind.
    for (qsizetype laenge = 0; laenge < bisSchueler.size(); ++laenge) {
        SCOPED_TRACE(laenge);
        rec->Meldungen.clear();
        KUVRADaten::aktuelleDatei->Geaendert = false;
        const std::shared_ptr<Dateiextern> d = LiesAndere(bisSchueler.left(laenge));
        WieNeu(*d);
        ASSERT_FALSE(rec->Meldungen.isEmpty());
        // Only the start is compared, and only of the last message, since the reason for the
        // failure may vary with the place of the cut.
        EXPECT_TRUE(rec->Meldungen.last().startsWith("Die Datei »Andere.kvd« konnte nicht geöffnet werden!"))
            << rec->Meldungen.last().toStdString();
        EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
        EXPECT_EQ(KUVRADaten::aktuelleDatei->IDsGeaendert, idsVorher);
        // One bad length is enough; SCOPED_TRACE names it, and going on could repeat the same
        // failure for each remaining length.
        if (HasFailure())
            break;
    }
    EigenesUnveraendert();
}

TEST_F(DateiexternTest, SchreibgeschuetzteDateiWirdGelesen)
{
    OeffneEigenes();
    const QString pfad = Pfad(QStringLiteral("Geschuetzt.kvd"));
    Schreibe(pfad, AltesDokument(30));
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // Some users, such as root, may write despite the permissions. The file would then not count
    // as write-protected and the expected message would not come.
    if (QFileInfo(pfad).isWritable())
        GTEST_SKIP() << "the file system lets this user write every file";
    Dateiextern d;
    d.OeffneDatei(pfad);
    EXPECT_TRUE(d.Geoeffnet());
    // Write protection gives a notice but does not stop the read: the document is open and this is
    // the sole message.
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Die ausgewählte Datei ist schreibgeschützt. Änderungen "
                                          "können nicht gespeichert werden.")});
}
