// The helper that answers the real message boxes of window tests: each
// answer goes to the box of its text, whatever the order the boxes come in,
// and an answer whose box never came is a failure.

#include "support/Meldungsfenster.h"

#include "ui/core/QtDialoge.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace
{
DialogAnfrage Frage(const QString& text)
{
    DialogAnfrage anfrage;
    anfrage.Nachricht = text;
    anfrage.StandardKnopf = QStringLiteral("Ja");
    anfrage.AlternativKnopf = QStringLiteral("Nein");
    anfrage.AbbrechenKnopf = QStringLiteral("Abbrechen");
    return anfrage;
}
} // namespace

// The answers are queued in the other order than the boxes come, as the
// boxes of a slow machine may: each still answers its own box, and two
// answers of one text take their boxes in the order queued.
TEST(Meldungsfenster, JedeAntwortGehtAnDasFensterIhresTextes)
{
    QtDialoge dialoge;
    Meldungsfenster m;
    m.KnopfSpaeter(QStringLiteral("Zweite Frage?"), QStringLiteral("Nein"));
    m.TasteSpaeter(QStringLiteral("Dritte Frage?"), Qt::Key_Escape);
    m.KnopfSpaeter(QStringLiteral("Erste Frage?"), QStringLiteral("Ja"));
    m.KnopfSpaeter(QStringLiteral("Dritte Frage?"), QStringLiteral("Ja"));
    EXPECT_EQ(dialoge.Zeige(Frage(QStringLiteral("Erste Frage?"))), DialogKnopf::Standard);
    EXPECT_EQ(dialoge.Zeige(Frage(QStringLiteral("Zweite Frage?"))), DialogKnopf::Alternativ);
    EXPECT_EQ(dialoge.Zeige(Frage(QStringLiteral("Dritte Frage?"))), DialogKnopf::Abbrechen);
    EXPECT_EQ(dialoge.Zeige(Frage(QStringLiteral("Dritte Frage?"))), DialogKnopf::Standard);
    EXPECT_EQ(m.Texte, (QStringList {"Erste Frage?", "Zweite Frage?", "Dritte Frage?", "Dritte Frage?"}));
}

// An answer whose box was never shown is named when the helper ends.
TEST(Meldungsfenster, EineAntwortOhneIhrFensterIstEinFehler)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Meldungsfenster m;
            m.KnopfSpaeter(QStringLiteral("Nie gezeigt?"), QStringLiteral("Ja"));
        },
        "no message box of the text queued for: Nie gezeigt?");
}
