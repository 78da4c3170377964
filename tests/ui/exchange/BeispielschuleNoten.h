#pragma once

// The sample school's Q1, written once per test into a folder of its own and
// opened as the program opens a document, with the student and exchange
// commands bound and the grade import's folder beside it; Albers and
// Bergmann found by name. A teacher's German list of Q1.1 for Albers is laid
// into the folder and read through "Ablage › Notenlisten › Einlesen" and
// "Daten einlesen".

#include "BeispielschuleFixtur.h"

#include "exchange/KveFixtur.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/NotenImport.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"
#include "support/Wiederoeffnen.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/NotenKUVRAeinlesen.h"
#include "ui/student/Schuelerfensterbefehle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

class BeispielschuleNoten : public BeispielschuleFixtur
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BeispielschuleFixtur::SetUp());
        for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p) {
            const auto s = Liste().Zeigen(p);
            if (s->Basis->Name == QLatin1String("Albers"))
                albers = s->internID;
            else if (s->Basis->Name == QLatin1String("Bergmann"))
                bergmann = s->internID;
        }
        ASSERT_NE(albers, 0);
        ASSERT_NE(bergmann, 0);
        notenOrdner = ordner.filePath(QStringLiteral("KUVRANoten Import"));
        ASSERT_TRUE(QDir().mkpath(notenOrdner));
        NotenImport::SetzeOrdner(notenOrdner);
    }
    void TearDown() override
    {
        BeispielschuleFixtur::TearDown();
        NotenImport::SetzeOrdner(QString());
    }

    Schueler& Albers() const { return *Liste().LiefereSchuelerbyID(albers); }

    // A teacher's German list of Q1.1 for Albers with the grade entry, in
    // the grade import's folder.
    void DeutschlisteAblegen(const QString& note) const
    {
        Kvefixtur::Kve kve;
        kve.Halbjahr = 3;
        kve.Kursschueler = QStringLiteral(",%1,").arg(albers);
        Kvefixtur::Satz satz = Kvefixtur::Standardsatz(albers, Albers().GUID, Albers().Name());
        satz.Eintraege = {{QString(), QStringLiteral("Note"), note}};
        kve.Saetze = {satz};
        QFile datei(QDir(notenOrdner).filePath(QStringLiteral("d.kve")));
        const QByteArray bytes = kve.Bytes();
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }

    // "Ablage › Notenlisten › Einlesen" with the German file chosen, and
    // "Daten einlesen"; the window, left open.
    static NotenKUVRAeinlesen* NotenEinlesen()
    {
        EXPECT_TRUE(Menuebefehle::Ausfuehren(QStringLiteral("NotenlistenEinlesen")).value_or(false));
        NotenKUVRAeinlesen* f = Einzelfenster<NotenKUVRAeinlesen>::Vorhanden();
        if (f == nullptr || !QTest::qWaitForWindowExposed(f) || f->Zeilen->Zeilenzahl() != 1) {
            ADD_FAILURE() << "no grade import window with the German file";
            return nullptr;
        }
        f->Importliste->ZeileAuswaehlen(0);
        EXPECT_TRUE(f->zToolEinlesen->isEnabled());
        f->zToolEinlesen->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return f;
    }

    QString notenOrdner;
    qint64 albers = 0;
    qint64 bergmann = 0;
};
