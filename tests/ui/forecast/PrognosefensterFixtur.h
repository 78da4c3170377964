#pragma once

#include "student/Umgebung.h"
#include "support/Nachrichtenprotokoll.h"
#include "ui/student/RegeldateiFixtur.h"

#include "core/Datenstrom.h"
#include "core/FensterMenue.h"
#include "document/Datei.h"
#include "ui/core/Listenfeld.h"
#include "ui/forecast/Prognosefenster.h"
#include "ui/student/LaufbahnTafelOeffner.h"

#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The shipped rule file with three typical students in the list, an open
// document whose changed flag the tests read, and a recording window that
// writes down every message sent while a forecast window works.
class PrognosefensterFixtur : public RegeldateiFixtur
{
protected:
    class OffeneDatei : public Datei
    {
    public:
        bool Geoeffnet() const override { return true; }
    };

    void SetUp() override
    {
        RegeldateiFixtur::SetUp();
        // The figures read as the program writes them for its users.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        KUVRADaten::aktuelleDatei = std::make_shared<OffeneDatei>();
        Eintragen(1, QStringLiteral("Albers"));
        Eintragen(2, QStringLiteral("Berger"));
        Eintragen(3, QStringLiteral("Cordes"));
        KUVRADaten::aktuelleDatei->Geaendert = false;
        protokollfenster = std::make_unique<Protokollfenster>(QStringLiteral("P"), protokoll);
    }
    void TearDown() override
    {
        protokollfenster.reset();
        RegeldateiFixtur::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    static Schueler& Gespeichert(qint64 position) { return *KUVRADaten::alleSchueler->Zeigen(position); }
    static QByteArray Gespeicherte(qint64 position)
    {
        return Geschrieben([&](Datenstrom& s) { Gespeichert(position).Speichern(s, false); });
    }

    // A click on the tab of that index, as the user makes it.
    static void Reiter(Prognosefenster& f, int index)
    {
        QTabBar* leiste = f.Panel()->tabBar();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(index).center());
    }

    // A press on a grid cell; alt: with the Option key.
    static void Zelle(LaufbahnTafel* tafel, qint64 zeile, qint64 spalte, bool alt = false)
    {
        Listenfeld* liste = tafel->Liste();
        const QRect r = liste->visualRect(liste->model()->index(int(zeile), int(spalte)));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, alt ? Qt::AltModifier : Qt::KeyboardModifiers(),
                          r.center());
    }

    Protokoll protokoll;
    std::unique_ptr<Protokollfenster> protokollfenster;
};
