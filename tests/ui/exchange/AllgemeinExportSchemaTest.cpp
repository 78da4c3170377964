// The general export window's schema files and converter page, offscreen
// through "Ablage › Exportieren › Allgemein" and the toolbar.

#include "ui/exchange/AllgemeinExportFixtur.h"

#include "core/Datenstrom.h"
#include "document/Datei.h"
#include "exchange/ExportschemaDatei.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "support/Feldgrenze.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/exchange/AllgemeinExport.h"
#include "ui/exchange/Austauschbefehle.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Builds a converter of one data row. The "*" in the row separates its columns, so "x*y" is input
// x and result y, and ZeigeReihe(1) finds this row because row 0 is the heading.
TransfertabellePtr Konverter(const QString& name, const QString& zeile)
{
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = name;
    k->ZeileAnhaengen(zeile);
    return k;
}

// Each test gets the bound commands and the open document from the base fixture plus a temporary
// folder of its own, so schema files of the same name in two tests never meet.
class AllgemeinExportSchemaTest : public AllgemeinExportFixtur
{
protected:
    void SetUp() override
    {
        AllgemeinExportFixtur::SetUp();
        ASSERT_TRUE(ordner.isValid());
    }

    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    // A file that cannot be opened and an empty one both give an empty array. A test that expects
    // content therefore asserts that the result is not empty before it looks at the bytes.
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The ASSERT leaves only this helper, not the test that called it. The QFile goes out of scope
    // at the end, which flushes and closes it, so the window finds the complete bytes when it
    // opens the path afterwards.
    static void Schreiben(const QString& pfad, const QByteArray& bytes)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A schema file written by the engine: one plain column, a converter
    // column with converter k.
    QByteArray MitKonverter(const TransfertabellePtr& k, const QString& name)
    {
        // Cells are addressed as row, then column: row 0 holds the heading "Name" and row 1 the
        // placeholder "<Name>", both in column 0. The converter column goes to index 1, which is
        // where the tests later ask for KonverterName(1).
        Exportschema s;
        s.Name = name;
        s.Basis().SetzeZelle(0, 0, QStringLiteral("Name"));
        s.Basis().SetzeZelle(1, 0, QStringLiteral("<Name>"));
        s.Basis().FilterEinfuegen(*k, 1);
        // The schema column refers to its converter by name, so the writer also needs the list
        // that holds the table. An empty return string means success; anything else is the error
        // text.
        Transfertabellen alle;
        alle.Anfuegen(k);
        QByteArray bytes;
        EXPECT_EQ(ExportschemaDatei::Schreiben(s, alle, &bytes), QString());
        return bytes;
    }

    QTemporaryDir ordner;
};
} // namespace

TEST_F(AllgemeinExportSchemaTest, SichernNeuOeffnenStelltDasSchemaWiederHer)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    Tippen(f.Excelliste, 0, 0, QStringLiteral("Name"));
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    f.TextFieldExportschema->setText(QStringLiteral("Liste"));
    ASSERT_TRUE(f.zGeaendert);
    ASSERT_TRUE(f.zToolSichern->isEnabled());

    // Answers are queued before the action is triggered, because trigger() runs the whole command,
    // dialogs included, before it returns. The answer has no extension, yet the file is read back
    // as "liste.kvx": the window adds the ending itself.
    rec->SpeicherAntworten = {Pfad(QStringLiteral("liste"))};
    f.zToolSichern->trigger();
    ASSERT_EQ(rec->SpeicherAnfragen.size(), 1);
    const QByteArray bytes = Lesen(Pfad(QStringLiteral("liste.kvx")));
    ASSERT_FALSE(bytes.isEmpty()) << rec->Meldungen.join(u'|').toStdString();
    // Two bytes of version with the high byte first (00 03), one length byte (05) and the five
    // letters of "Liste" make 8 bytes. The explicit length is needed because the literal starts
    // with a zero byte, at which a plain C string would end.
    EXPECT_EQ(bytes.left(8), QByteArray("\x00\x03\x05Liste", 8)) << "version 3, then the name from the field";
    EXPECT_FALSE(f.zGeaendert);
    EXPECT_FALSE(f.zToolSichern->isEnabled());

    // "Neues Schema" on a saved schema asks nothing.
    f.zToolNeu->trigger();
    EXPECT_TRUE(rec->Anfragen.isEmpty());
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QString());
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Neues Schema"));

    // A changed schema is offered for saving first; "Nein" saves nothing.
    Tippen(f.Excelliste, 1, 2, QStringLiteral("x"));
    rec->Antworten = {DialogKnopf::Alternativ};
    rec->DateiAntworten = {Pfad(QStringLiteral("liste.kvx"))};
    f.zToolOeffnen->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Exportschema öffnen?"));
    // Still the single request from the first save: declining the offer must not bring up a save
    // dialog.
    EXPECT_EQ(rec->SpeicherAnfragen.size(), 1);
    EXPECT_EQ(f.TextFieldExportschema->text(), QStringLiteral("Liste"));
    EXPECT_EQ(f.zSchema.Name, QStringLiteral("Liste"));
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QStringLiteral("<Name>"));
    // The "x" typed before opening is gone, which shows that the file replaces the grid and is not
    // merged into it. The grid's model is checked beside the schema because the two hold the text
    // separately.
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 2), QString());
    EXPECT_EQ(f.Excelliste->Modell()->Text(1, 0), QStringLiteral("<Name>"));
    EXPECT_FALSE(f.zGeaendert);
    EXPECT_FALSE(f.zEintragen);
    EXPECT_TRUE(rec->Meldungen.isEmpty());
}

TEST_F(AllgemeinExportSchemaTest, VersionenFragenOderWeisenAb)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    Exportschema s;
    s.Name = QStringLiteral("Alt");
    s.Basis().SetzeZelle(1, 0, QStringLiteral("<Name>"));
    // A valid version 3 file serves as the template. Each case overwrites only its two version
    // bytes, so any difference in behaviour comes from the version alone.
    QByteArray v3;
    ASSERT_EQ(ExportschemaDatei::Schreiben(s, Transfertabellen(), &v3), QString());
    // Each case gives the version, the queued answer, whether the schema is loaded, the number of
    // questions and whether a message appears. A newer version (4) is refused without a question;
    // older ones ask, and only DialogKnopf::Standard loads them.
    const struct
    {
        int version;
        std::deque<DialogKnopf> antwort;
        bool geladen;
        int fragen;
        bool meldung;
    } faelle[] = {
        {4, {}, false, 0, true},
        {2, {DialogKnopf::Standard}, true, 1, false},
        {2, {DialogKnopf::Alternativ}, false, 1, false},
        {0, {DialogKnopf::Standard}, true, 1, false},
        {-1, {DialogKnopf::Alternativ}, false, 1, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.version);
        // Starts each case from an unchanged, empty schema. A case that loaded leaves zGeaendert
        // set, and the next opening would then first ask about saving, which would upset the count
        // of questions and use up the queued answer.
        f.Neu();
        rec->Anfragen.clear();
        rec->Meldungen.clear();
        QByteArray bytes = v3;
        // Writes the version with the high byte first: 4 becomes 00 04 and -1 becomes ff ff. The
        // last case expects the question for an older file, so the two bytes have to be read as a
        // signed number; unsigned they would be 65535 and count as newer.
        bytes[0] = char((fall.version >> 8) & 0xff);
        bytes[1] = char(fall.version & 0xff);
        Schreiben(Pfad(QStringLiteral("v.kvx")), bytes);
        rec->Antworten = fall.antwort;
        rec->DateiAntworten = {Pfad(QStringLiteral("v.kvx"))};
        f.zToolOeffnen->trigger();
        EXPECT_EQ(rec->Anfragen.size(), fall.fragen);
        if (fall.fragen > 0) {
            EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Schema-Version"));
            EXPECT_EQ(rec->Anfragen.at(0).Nachricht,
                      QStringLiteral("Soll das Exportschema in die neuere Version konvertiert werden?"));
        }
        EXPECT_EQ(rec->Meldungen.size(), fall.meldung ? 1 : 0);
        if (fall.meldung) {
            EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Das Exportschema ist von einer neueren Version")));
        }
        // Where the file is refused or the question declined, the name that Neu() gave has to
        // survive, so a failed opening must not leave parts of the file in the schema.
        EXPECT_EQ(f.zSchema.Name, fall.geladen ? QStringLiteral("Alt") : QStringLiteral("Neues Schema"));
        EXPECT_EQ(f.zGeaendert, fall.geladen) << "an older file counts as changed";
        // Version 0 takes the header only.
        EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0),
                  fall.geladen && fall.version == 2 ? QStringLiteral("<Name>") : QString());
    }
}

TEST_F(AllgemeinExportSchemaTest, KonverterKommenUnterFreiemNamenEinmalGemeldet)
{
    DialogRecorderGuard rec;
    KUVRADaten::KonverterExport->Anfuegen(Konverter(QStringLiteral("K"), QStringLiteral("a*b")));
    AllgemeinExport& f = Oeffnen();

    // Identical content: nothing added, no message, unchanged.
    Schreiben(Pfad(QStringLiteral("gleich.kvx")),
              MitKonverter(Konverter(QStringLiteral("K"), QStringLiteral("A*B")), QStringLiteral("Gleich")));
    rec->DateiAntworten = {Pfad(QStringLiteral("gleich.kvx"))};
    f.zToolOeffnen->trigger();
    EXPECT_TRUE(rec->Meldungen.isEmpty());
    // MaxTabellen() is the highest index, not a count: 0 means one table, -1 means none.
    EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), 0);
    EXPECT_FALSE(f.zGeaendert);
    EXPECT_EQ(f.zSchema.Basis().KonverterName(1), QStringLiteral("K"));

    // Same name, other content: "K1", the column carries it, one message.
    Schreiben(Pfad(QStringLiteral("anders.kvx")),
              MitKonverter(Konverter(QStringLiteral("K"), QStringLiteral("x*y")), QStringLiteral("Anders")));
    const QString erwartet = QStringLiteral("Das Exportschema enthält Filter, die in die Datei übernommen wurden.");
    // The same file is opened twice. First K is taken by "a*b", so "x*y" comes in as K1. The
    // second time K is still different and K1 is taken, so it becomes K2, although K1 already has
    // the same content: only the table of the same name is compared.
    for (const QString& name : {QStringLiteral("K1"), QStringLiteral("K2")}) {
        rec->Meldungen.clear();
        // Cleared before each round for two reasons: a changed schema would bring up the question
        // about saving first, and the check at the end of the round should show that this opening
        // set the flag.
        f.zGeaendert = false;
        rec->DateiAntworten = {Pfad(QStringLiteral("anders.kvx"))};
        f.zToolOeffnen->trigger();
        EXPECT_EQ(rec->Meldungen, QStringList {erwartet});
        EXPECT_EQ(KUVRADaten::KonverterExport->ZeigeTabelleZurBezeichnung(name)->ZeigeReihe(1), QStringLiteral("x*y"));
        EXPECT_EQ(f.zSchema.Basis().KonverterName(1), name);
        EXPECT_TRUE(f.zGeaendert);
    }
}

TEST_F(AllgemeinExportSchemaTest, BeschaedigteDateiAendertNichts)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    const QByteArray bytes =
        MitKonverter(Konverter(QStringLiteral("Neu"), QStringLiteral("x*y")), QStringLiteral("Kaputt"));
    // Without its last three bytes the file still has a readable version and name, so the damage
    // shows only further in. Nothing read up to that point may reach the window or the document.
    Schreiben(Pfad(QStringLiteral("kaputt.kvx")), bytes.left(bytes.size() - 3));
    rec->Antworten = {DialogKnopf::Alternativ}; // do not save first
    rec->DateiAntworten = {Pfad(QStringLiteral("kaputt.kvx"))};
    f.zToolOeffnen->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("„kaputt.kvx“"))) << rec->Meldungen.at(0).toStdString();
    // -1 means that the list is still empty: the converter "Neu" from the damaged file was not
    // taken over.
    EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), -1);
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QStringLiteral("<Name>"));
    // The file also has "<Name>" in cell (1, 0), so it is the name that tells the kept schema from
    // the file's "Kaputt".
    EXPECT_EQ(f.zSchema.Name, QStringLiteral("Neues Schema"));
    EXPECT_TRUE(f.zGeaendert);
    EXPECT_FALSE(f.zEintragen);
}

// A file beyond any schema's size is refused before it is read.
TEST_F(AllgemeinExportSchemaTest, UeberGrosseDateiWirdNichtGelesen)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));
    QFile gross(Pfad(QStringLiteral("gross.kvx")));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // The file begins with a complete schema and is then stretched to one byte over the limit. Its
    // beginning would be readable, so the refusal comes from the size.
    ASSERT_TRUE(gross.write(MitKonverter(Konverter(QStringLiteral("Neu"), QStringLiteral("x*y")),
                                         QStringLiteral("Gross"))) > 0);
    ASSERT_TRUE(gross.resize(ExportschemaDatei::MaxBytes + 1));
    gross.close();
    rec->Antworten = {DialogKnopf::Alternativ}; // do not save first
    rec->DateiAntworten = {gross.fileName()};
    f.zToolOeffnen->trigger();
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral(
                  "Das Exportschema „gross.kvx“ ist zu groß (höchstens 32 MB) und wird nicht gelesen.")});
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), QStringLiteral("<Name>"));
    EXPECT_TRUE(f.zGeaendert);
}

TEST_F(AllgemeinExportSchemaTest, SichernWirdAbgelehntOderScheitertOhneDatenverlust)
{
    DialogRecorderGuard rec;
    KUVRADaten::KonverterExport->Anfuegen(Konverter(QStringLiteral("K"), QStringLiteral("a*b")));
    AllgemeinExport& f = Oeffnen();
    Tippen(f.Excelliste, 1, 0, QStringLiteral("<Name>"));

    // A folder that does not exist: the message, the schema stays changed.
    rec->SpeicherAntworten = {Pfad(QStringLiteral("fehlt/x.kvx"))};
    f.zToolSichern->trigger();
    EXPECT_EQ(rec->Meldungen, QStringList {QStringLiteral("Beim Speichern des Exportschemas ist ein Fehler aufgetreten!"
                                                          "\n\n(Der Ordner existiert nicht.)")});
    EXPECT_TRUE(f.zGeaendert);

    // A converter column whose converter is gone: refused, nothing written,
    // the previous file kept.
    Schreiben(Pfad(QStringLiteral("alt.kvx")), "alt");
    // The order matters: the column is inserted while K still exists, and only then is the
    // document's list exchanged for an empty one. This leaves a column whose converter name leads
    // nowhere.
    f.KonverterEinsetzen(f.Excelliste, 2, QStringLiteral("K"));
    KUVRADaten::KonverterExport = std::make_shared<Transfertabellen>();
    rec->Meldungen.clear();
    rec->SpeicherAntworten = {Pfad(QStringLiteral("alt.kvx"))};
    f.zToolSichern->trigger();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    // The message counts columns from 1, so index 2 is reported as "Spalte 3".
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("Spalte 3"))) << rec->Meldungen.at(0).toStdString();
    // The old three bytes are still there, so the converter has to be looked up before the target
    // file is opened for writing, which would truncate it.
    EXPECT_EQ(Lesen(Pfad(QStringLiteral("alt.kvx"))), QByteArray("alt"));
    EXPECT_TRUE(f.zGeaendert);
}

TEST_F(AllgemeinExportSchemaTest, KonverterseiteArbeitetAufEinerKopie)
{
    DialogRecorderGuard rec;
    auto a = Konverter(QStringLiteral("A"), QStringLiteral("x*y"));
    KUVRADaten::KonverterExport->Anfuegen(a);
    AllgemeinExport& f = Oeffnen();
    f.zToolFilter->trigger();
    // Index 3 is the converter page and 0 the grid's page; the same tool button switches to the
    // page and back.
    ASSERT_EQ(f.PagePanelListen->currentIndex(), 3);
    EXPECT_FALSE(f.BevelPlus->isEnabled());
    EXPECT_FALSE(f.BevelMinus->isEnabled());
    EXPECT_EQ(f.ListBoxKonverter->Modell()->Zeilenzahl(), 1);

    // Two clicks give two entries of the same name: the page does not make names unique when it
    // adds a converter.
    f.BevelFilterNeu->click();
    f.BevelFilterNeu->click();
    ListenModell* namen = f.ListBoxKonverter->Modell();
    ASSERT_EQ(namen->Zeilenzahl(), 3);
    EXPECT_EQ(namen->Text(1, 0), QStringLiteral("Neuer Konverter"));
    EXPECT_EQ(namen->Text(2, 0), QStringLiteral("Neuer Konverter"));
    EXPECT_EQ(f.ListboxTabelle->Modell()->Text(0, 0), QStringLiteral("Eingabe"));
    EXPECT_EQ(f.ListboxTabelle->Modell()->Text(0, 1), QStringLiteral("Ergebnis"));
    EXPECT_FALSE(f.BevelMinus->isEnabled()) << "two columns keep their input column";
    // Each column takes 80 pixels: two give 160, and the third added below gives 240.
    EXPECT_EQ(f.ListboxTabelle->width(), 160);

    // The copy is made from the selected converter, so the selection has to be on "A" first. The
    // copy is appended at the end, as row 3, and its table is the one shown afterwards.
    f.ListBoxKonverter->ZeileAuswaehlen(0);
    QCoreApplication::processEvents();
    f.BevelFilterKopie->click();
    ASSERT_EQ(namen->Zeilenzahl(), 4);
    EXPECT_EQ(namen->Text(3, 0), QStringLiteral("A Kopie"));
    EXPECT_EQ(f.ListboxTabelle->Modell()->Text(1, 1), QStringLiteral("y"));

    f.BevelPlus->click();
    EXPECT_EQ(f.ListboxTabelle->Modell()->Spaltenzahl(), 3);
    EXPECT_EQ(f.ListboxTabelle->width(), 240);
    // A new column starts with the content of the one before it: the result y from column 1
    // appears again in column 2.
    EXPECT_EQ(f.ListboxTabelle->Modell()->Text(1, 2), QStringLiteral("y"));
    EXPECT_TRUE(f.BevelMinus->isEnabled());
    // Five more columns make eight, which would need 640 pixels; the width stops at 480, the space
    // of six.
    for (int i = 0; i < 5; ++i)
        f.BevelPlus->click();
    EXPECT_EQ(f.ListboxTabelle->width(), 480);
    EXPECT_TRUE(f.zFilterGeaendert);
    EXPECT_TRUE(f.zToolFilterSpeichern->isEnabled());
    EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), 0) << "the document is not touched yet";

    // Leaving the page asks; "Nein" writes nothing and clears the flag.
    rec->Antworten = {DialogKnopf::Alternativ};
    f.zToolFilter->trigger();
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen.at(0).Titel, QStringLiteral("Filter speichern?"));
    EXPECT_FALSE(f.zFilterGeaendert);
    EXPECT_FALSE(f.zToolFilterSpeichern->isEnabled());
    EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), 0);
    EXPECT_EQ(f.PagePanelListen->currentIndex(), 0);

    // Back on the page: a fresh copy; "Filter speichern" writes it back and
    // marks the schema changed.
    f.zToolFilter->trigger();
    // Only "A" is listed: the two new converters and the copy were dropped with the declined
    // question.
    EXPECT_EQ(f.ListBoxKonverter->Modell()->Zeilenzahl(), 1);
    f.BevelFilterNeu->click();
    // Reset so that the check below shows that saving the converters, and not something earlier,
    // marks the schema changed.
    f.zGeaendert = false;
    f.zToolFilterSpeichern->trigger();
    EXPECT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), 1);
    EXPECT_EQ(KUVRADaten::KonverterExport->ZeigeTabelle(1)->ZeigeUeberschrift(), QStringLiteral("Eingabe*Ergebnis"));
    EXPECT_TRUE(f.zGeaendert);
    EXPECT_FALSE(f.zFilterGeaendert);
    // Saving puts other table objects into the document's list, even for the unchanged "A". A
    // pointer taken from the list before saving no longer refers to the document's table.
    EXPECT_NE(KUVRADaten::KonverterExport->ZeigeTabelle(0), a) << "the document holds its own copy";
}

// The schema file keeps 255 bytes of the name and of each cell: the name
// field and a cell's editor refuse more and say why, a dropped placeholder
// that would take more is refused with a message, and a saved schema opens
// again with what the window showed.
TEST_F(AllgemeinExportSchemaTest, TexteNehmenHoechstensWasDieSchemadateiHaelt)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    EXPECT_TRUE(NimmtHoechstens(*f.TextFieldExportschema, 255));
    EXPECT_EQ(f.zSchema.Name, Gefuellt(255));
    ASSERT_TRUE(f.Excelliste->ZelleBearbeiten(1, 0));
    // Lets the editor receive the focus before it is looked up through focusWidget().
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(NimmtHoechstens(*editor, 255));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 0), Gefuellt(255));

    auto daten = std::make_unique<QMimeData>();
    // "<T:" is 3 bytes, the filling 252 and ">" 1: together 256, one more than a cell holds.
    daten->setData(AllgemeinExport::BausteinTyp(), (QStringLiteral("<T:") + QString(252, u'x') + u'>').toUtf8());
    const QPoint ort = f.Excelliste->ZellRechteck(1, 1).center();
    // The events go to the viewport, which is where a scroll area receives its drags. Enter comes
    // before drop, as in a real drag, and the data must outlive both because the events only hold
    // a pointer to it.
    QDragEnterEvent hinein(ort, Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.Excelliste->viewport(), &hinein);
    QDropEvent fallen(QPointF(ort), Qt::CopyAction, daten.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(f.Excelliste->viewport(), &fallen);
    EXPECT_EQ(f.zSchema.Basis().Zelle(1, 1), QString());
    EXPECT_EQ(rec->Meldungen,
              QStringList {QStringLiteral("Der Inhalt »<T:xxxxxxxxxxxxxxxxx…« passt nicht in die Zelle "
                                          "(256 Bytes, höchstens 255).")});

    rec->Meldungen.clear();
    rec->SpeicherAntworten = {Pfad(QStringLiteral("lang"))};
    f.zToolSichern->trigger();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join(u'|').toStdString();
    // Empties the window between saving and opening, so the long texts found afterwards can only
    // come from the file. The schema has just been saved, so no question needs an answer.
    f.zToolNeu->trigger();
    ASSERT_EQ(f.zSchema.Basis().Zelle(1, 0), QString());
    rec->DateiAntworten = {Pfad(QStringLiteral("lang.kvx"))};
    f.zToolOeffnen->trigger();
    EXPECT_EQ(f.TextFieldExportschema->text(), Gefuellt(255));
    EXPECT_EQ(f.zSchema.Name, Gefuellt(255));
    EXPECT_EQ(f.Excelliste->Modell()->Text(1, 0), Gefuellt(255));
}

// The export's converter page keeps, as the import's does, 255 bytes of a
// converter's name and of each row: a cell takes what the row leaves.
TEST_F(AllgemeinExportSchemaTest, KonverterTexteNehmenHoechstensWasDasDokumentSpeichert)
{
    DialogRecorderGuard rec;
    AllgemeinExport& f = Oeffnen();
    f.zToolFilter->trigger();
    f.BevelFilterNeu->click();
    ASSERT_TRUE(f.ListboxTabelle->ZelleBearbeiten(0, 0));
    auto* zelle = qobject_cast<QLineEdit*>(f.ListboxTabelle->indexWidget(f.ListboxTabelle->model()->index(0, 0)));
    ASSERT_NE(zelle, nullptr);
    // A row is stored as one string with its separators, so the cells share the 255 bytes. The
    // neighbour "Ergebnis" and the "*" take 9, which leaves 246 for this cell.
    EXPECT_TRUE(NimmtHoechstens(*zelle, 255 - QByteArray("*Ergebnis").size()));
    QTest::keyClick(zelle, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.ListBoxKonverter->ZelleBearbeiten(0, 0));
    auto* name = qobject_cast<QLineEdit*>(f.ListBoxKonverter->indexWidget(f.ListBoxKonverter->model()->index(0, 0)));
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(NimmtHoechstens(*name, 255));
    QTest::keyClick(name, Qt::Key_Return);
    QCoreApplication::processEvents();

    f.zToolFilterSpeichern->trigger();
    ASSERT_EQ(KUVRADaten::KonverterExport->MaxTabellen(), 0);
    QByteArray bytes;
    {
        Datenstrom schreiben(&bytes);
        ASSERT_TRUE(KUVRADaten::KonverterExport->Speichern(schreiben));
    }
    Datenstrom lesen(bytes);
    const Transfertabellen gelesen(lesen);
    // The constructor reads the tables and cannot return an error, so the stream's state has to be
    // checked before the contents are used.
    ASSERT_TRUE(lesen.Ok());
    ASSERT_EQ(gelesen.MaxTabellen(), 0);
    EXPECT_EQ(gelesen.ZeigeTabelle(0)->Bezeichnung, Gefuellt(255));
    // 246 bytes from the cell and 9 from "*Ergebnis" make exactly 255, so the longest row allowed
    // comes back uncut.
    EXPECT_EQ(gelesen.ZeigeTabelle(0)->ZeigeUeberschrift(), Gefuellt(246) + QStringLiteral("*Ergebnis"));
    f.zGeaendert = false;
}
