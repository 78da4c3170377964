#pragma once

#include "Aufzeichnung.h"

#include "print/Drucker.h"

#include <QString>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Test dialogs installed for each test; Starten runs a page printer through
// both dialogs, so that it holds a recording surface (or paints, with Malen).
class DruckFixtur : public ::testing::Test
{
protected:
    void SetUp() override { Dialoge = TestDruckDialoge::Installieren(); }
    void TearDown() override { TestDruckDialoge::Entfernen(); }

    static void Starten(Drucker& drucker)
    {
        ASSERT_TRUE(drucker.DruckerEingestellt());
        ASSERT_TRUE(drucker.DruckGraphikErmittelt());
    }
    Druckprotokoll& Aufgezeichnet() { return *Dialoge->Aufgezeichnet; }

    std::shared_ptr<TestDruckDialoge> Dialoge;
};
