#pragma once

#include "app/KUVRA.h"
#include "app/Menue.h"
#include "core/Nachrichtenzentrum.h"
#include "support/DialogRecorder.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Every shell test runs in the one application object of the test program;
// it leaves the object as it found it.
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        App().SetzeZustandsquelle([this] { return Zustand; });
        App().SetzeTastenquelle([this] { return Tasten; });
        App().SetzeProgrammende([this] { ++Programmenden; });
    }

    void TearDown() override
    {
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App().EditUmschalten(false);
        App().SetzeZustandsquelle({});
        App().SetzeTastenquelle({});
        App().SetzeProgrammende({});
        App().SetzeStageCode(KUVRA::Stufe::Final);
    }

    // The item of that name in the menu bar.
    static QAction* Eintrag(const QString& name)
    {
        QAction* eintrag = Menue::Instanz().Eintrag(name);
        EXPECT_NE(eintrag, nullptr) << name.toStdString();
        return eintrag;
    }

    // The enabling as at the opening of the menu bar.
    static bool Aktiv(const QString& name)
    {
        QAction* eintrag = Eintrag(name);
        return eintrag != nullptr && eintrag->isEnabled();
    }

    DialogRecorderGuard Rec;
    MenueZustand Zustand;
    Qt::KeyboardModifiers Tasten;
    int Programmenden = 0;
};

// A document window as the message centre sees it; an organisation window
// when asked to be one.
class Dokumentfenster : public Nachrichtenfenster
{
public:
    explicit Dokumentfenster(const QString& titel, bool organisation = false)
        : Nachrichtenfenster(titel)
        , zOrganisation(organisation)
    {
    }

    bool MOrganisationsfensterGeoeffnet() override { return zOrganisation; }

private:
    bool zOrganisation;
};
