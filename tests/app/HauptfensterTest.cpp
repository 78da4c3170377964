#include "app/Hauptfenster.h"

#include <gtest/gtest.h>

TEST(Hauptfenster, TraegtDenProgrammnamen)
{
    Hauptfenster fenster;
    fenster.show();
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("KUVRA"));
    EXPECT_TRUE(fenster.isVisible());
}
