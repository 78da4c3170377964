#include "Vorgabenfixtur.h"

#include "document/DokumentTestbasis.h"
#include "support/Tastatur.h"

#include "settings/ZeugnisEinstellungen.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenZeugnisSeite.h"
#include "ui/settings/Vorgabenbefehle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace
{
// A document behind a real file, opened, with the defaults window at hand
// through its menu command.
class ZeugnisvorgabenTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        ASSERT_TRUE(Oeffne(Bytes()));
        Vorgabenbefehle::Binden();
    }
    void TearDown() override
    {
        FensterOhneFrageSchliessen<VorgabenDaten>();
        DokumentTest::TearDown();
    }

    // The page "Zeugnis" of the window the menu command opens.
    static VorgabenZeugnisSeite* Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("DatenVorgaben")).has_value());
        VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
        if (!f)
            return nullptr;
        f->show();
        QCoreApplication::processEvents();
        Klick(f, f->zToolZeugnis);
        return f->SeiteZeugnis;
    }
    static void Klick(VorgabenDaten* f, QAction* knopf)
    {
        auto* taste = qobject_cast<QToolButton*>(f->ToolbarWerkzeuge->widgetForAction(knopf));
        ASSERT_NE(taste, nullptr) << knopf->objectName().toStdString();
        QTest::mouseClick(taste, Qt::LeftButton);
    }

    // "Speichern" of the window, the document's save over its file, and the
    // file opened again with fresh globals.
    void SpeichernUndOeffnen()
    {
        VorgabenDaten* f = Einzelfenster<VorgabenDaten>::Vorhanden();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->zToolSpeichern->isEnabled());
        Klick(f, f->zToolSpeichern);
        FensterOhneFrageSchliessen<VorgabenDaten>();
        KUVRADaten::DateiSpeichern();
        ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << rec->Meldungen.join('\n').toStdString();
        const QByteArray bytes = Lies(Pfad(QStringLiteral("Abitur 2029.kvd")));
        ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join('\n').toStdString();
    }
};
} // namespace

// Four sentences of remarks (297 bytes) typed as the user types them, and a
// pasted engagement text longer than a long text holds: the remarks are kept
// whole, the pasted text as far as the area took it, which is what the area
// showed; the reopened document shows both again.
TEST_F(ZeugnisvorgabenTest, LangeFreitexteBleibenGanzOderWerdenBeimEinfuegenBegrenzt)
{
    const QString bemerkungen = QStringLiteral(
        "Die Schülerin hat regelmäßig am Unterricht teilgenommen. Sie war im Schulsanitätsdienst tätig und hat die "
        "AG Robotik geleitet. Ihre Beiträge zur Schülerzeitung wurden mehrfach ausgezeichnet. Im Rahmen des "
        "Austauschprogramms war sie vierzehn Tage an einer Partnerschule in Marseille zu Gast.");
    ASSERT_EQ(bemerkungen.toUtf8().size(), 297);
    VorgabenZeugnisSeite* s = Oeffnen();
    ASSERT_NE(s, nullptr);
    rec->Signaltoene = 0;
    s->KNBemerkungen->setFocus();
    s->KNBemerkungen->selectAll();
    Tippen(s->KNBemerkungen, bemerkungen);
    EXPECT_EQ(s->KNBemerkungen->toPlainText(), bemerkungen);
    EXPECT_EQ(rec->Signaltoene, 0);

    // 16,384 umlauts are one byte too many: the last one is not taken.
    s->KNAusserunterricht->setFocus();
    QApplication::clipboard()->setText(QString(16384, QChar(u'ö')));
    QTest::keyClick(s->KNAusserunterricht, Qt::Key_V, Qt::ControlModifier);
    const QString engagement = s->KNAusserunterricht->toPlainText();
    EXPECT_EQ(engagement, QString(16383, QChar(u'ö')));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(s->KNAusserunterricht->toolTip(),
              QStringLiteral("Das Feld nimmt höchstens 32767 Bytes auf (Umlaute und ß zählen zwei)."));
    // The courses area is held to the same limit.
    s->KNterrichtsveranstaltungen->setFocus();
    QApplication::clipboard()->setText(QString(ZeugnisEinstellungen::MaxBytesFreitext() + 10, QLatin1Char('u')));
    QTest::keyClick(s->KNterrichtsveranstaltungen, Qt::Key_V, Qt::ControlModifier);
    const QString unterricht = s->KNterrichtsveranstaltungen->toPlainText();
    EXPECT_EQ(unterricht.size(), ZeugnisEinstellungen::MaxBytesFreitext());

    SpeichernUndOeffnen();
    const ZeugnisEinstellungen& z = *KUVRADaten::EinstellungZeugnis;
    EXPECT_EQ(z.DefaultBemerkungen, bemerkungen);
    EXPECT_EQ(z.DefaultEngagement, engagement);
    EXPECT_EQ(z.DefaultUnterricht, unterricht);
    VorgabenZeugnisSeite* wieder = Oeffnen();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->KNBemerkungen->toPlainText(), bemerkungen);
    EXPECT_EQ(wieder->KNAusserunterricht->toPlainText(), engagement);
}

// The head grades are chosen from their menu into read-only fields: what can
// be chosen is a grade's number, far inside the short text that holds it.
TEST_F(ZeugnisvorgabenTest, KopfnotenSindNurWaehlbar)
{
    VorgabenZeugnisSeite* s = Oeffnen();
    ASSERT_NE(s, nullptr);
    for (QLineEdit* feld : {s->KNLeistung, s->KNSorgfalt, s->KNSozialverhalten}) {
        EXPECT_TRUE(feld->isReadOnly()) << feld->objectName().toStdString();
        feld->setFocus();
        QApplication::clipboard()->setText(QString(300, QLatin1Char('x')));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        Tippen(feld, QStringLiteral("gut"));
        EXPECT_TRUE(feld->text().isEmpty()) << feld->objectName().toStdString();
    }
}
