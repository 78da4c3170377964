#pragma once

#include "exchange/ExportFixtur.h"

#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/AllgemeinExport.h"
#include "ui/exchange/Austauschbefehle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

// The export data of ExportFixtur in an open document, the exchange commands
// bound; the general export window opened as its menu item opens it and
// closed after the test without a question.
class AllgemeinExportFixtur : public ExportFixtur
{
protected:
    class OffeneDatei : public Datei
    {
    public:
        bool Geoeffnet() const override { return true; }
    };

    void SetUp() override
    {
        ExportFixtur::SetUp();
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        Menuebefehle::AnwendungsbindungenLoeschen();
        Austauschbefehle::Binden();
    }
    void TearDown() override
    {
        if (AllgemeinExport* f = Einzelfenster<AllgemeinExport>::Vorhanden()) {
            f->zGeaendert = false;
            f->zFilterGeaendert = false;
            f->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menuebefehle::AnwendungsbindungenLoeschen();
        ExportFixtur::TearDown();
    }

    // "Ablage › Exportieren › Allgemein".
    AllgemeinExport& Oeffnen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("ExportAllgemein")).value_or(false));
        AllgemeinExport* f = Einzelfenster<AllgemeinExport>::Vorhanden();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return *f;
    }

    // Types the text into a cell of the grid through its editor.
    static void Tippen(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& text)
    {
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, spalte));
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};
