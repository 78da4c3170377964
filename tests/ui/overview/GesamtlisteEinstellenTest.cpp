#include "GesamtlisteFixtur.h"

#include "document/Datei.h"
#include "ui/overview/GesamtlisteEinstellen.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace
{
QString Halbjahre(const GesamtlisteEinstellen& d)
{
    return d.Einstellung().Halbjahre->Ausgeben();
}

QStringList Angehakt(QToolButton* knopf)
{
    QStringList texte;
    for (QAction* a : knopf->menu()->actions())
        if (a->isChecked())
            texte << a->text();
    return texte;
}
} // namespace

TEST_F(GesamtlisteTest, EinstellenOeffnenAendertNichtsUndZeigtDieHalbjahrswahl)
{
    auto e = Einstellung({1});
    e.MitLeistung = false;
    e.Schriftgroesse = 10;
    e.SchriftArt = QStringLiteral("Keine Schrift dieses Namens");
    GesamtlisteEinstellen d(e, nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Gesamtliste - Einstellen"));
    EXPECT_EQ(d.size(), QSize(423, 492));
    EXPECT_EQ(Halbjahre(d), QStringLiteral(",1,"));
    // One half-year mode while "mit Noten" is off.
    EXPECT_EQ(d.PagePanelHalbjahre()->currentIndex(), 0);
    EXPECT_TRUE(d.RadioSemester(0)->isChecked());
    EXPECT_FALSE(d.GroupNoten()->isEnabled());
    EXPECT_EQ(d.RadioSemester(6), nullptr);
    EXPECT_EQ(d.RadioSemester(3)->geometry().top() + d.RadioSemester(3)->parentWidget()->geometry().top() +
                  d.PagePanelHalbjahre()->geometry().top(),
              133);
    // Only the current half-year is marked as such.
    for (qint64 i = 0; i < 6; ++i)
        EXPECT_EQ(d.CheckHalbjahr(i)->text().endsWith(QStringLiteral(" (aktuellesHalbjahr)")),
                  i + 1 == KUVRADaten::AktuellesHalbjahr())
            << i;
    // A size not in the menu and a font not installed show without a check mark.
    EXPECT_EQ(d.BevelSchriftGroesse()->text(), QStringLiteral("10"));
    EXPECT_TRUE(Angehakt(d.BevelSchriftGroesse()).isEmpty());
    EXPECT_EQ(d.BevelSchriftArt()->text(), e.SchriftArt);
    EXPECT_TRUE(Angehakt(d.BevelSchriftArt()).isEmpty());
    d.SchriftGroesseWaehlen(QStringLiteral("11"));
    EXPECT_EQ(Angehakt(d.BevelSchriftGroesse()), QStringList({"11"}));
    EXPECT_EQ(d.Einstellung().Schriftgroesse, 11);
}

TEST_F(GesamtlisteTest, EinstellenHalbjahreInDerReihenfolgeDesAnklickens)
{
    auto e = Einstellung({1});
    e.MitLeistung = true;
    GesamtlisteEinstellen d(e, nullptr);
    EXPECT_EQ(d.PagePanelHalbjahre()->currentIndex(), 1);
    EXPECT_TRUE(d.CheckHalbjahr(0)->isChecked());
    d.CheckHalbjahr(4)->click();
    d.CheckHalbjahr(2)->click();
    EXPECT_EQ(Halbjahre(d), QStringLiteral(",1,5,3,"));
    EXPECT_EQ(d.Einstellung().BlockHalbjahr, 1);
    d.CheckHalbjahr(0)->click();
    d.CheckHalbjahr(4)->click();
    EXPECT_EQ(Halbjahre(d), QStringLiteral(",3,"));
    EXPECT_EQ(d.Einstellung().BlockHalbjahr, 3);
    // The only half-year cannot be unchecked.
    d.CheckHalbjahr(2)->click();
    EXPECT_TRUE(d.CheckHalbjahr(2)->isChecked());
    EXPECT_EQ(Halbjahre(d), QStringLiteral(",3,"));
    // Course numbers need one half-year: the set shrinks to the block half-year.
    d.CheckHalbjahr(0)->click();
    d.CheckKursnummern()->click();
    EXPECT_EQ(d.PagePanelHalbjahre()->currentIndex(), 0);
    EXPECT_EQ(Halbjahre(d), QStringLiteral(",3,"));
    EXPECT_TRUE(d.RadioSemester(2)->isChecked());
    d.CheckKursnummern()->click();
    EXPECT_EQ(d.PagePanelHalbjahre()->currentIndex(), 1);
    EXPECT_FALSE(d.CheckHalbjahr(0)->isChecked());
    EXPECT_TRUE(d.CheckHalbjahr(2)->isChecked());
}

TEST_F(GesamtlisteTest, EinstellenOhneAktuelleBlockungMeldetUndBleibtOffen)
{
    auto* liste = new Gesamtliste(Einstellung({1}));
    GesamtlisteEinstellen d(liste->Einstellung(), liste);
    d.show();
    d.CheckBlocknummern()->click();
    d.RadioBloecke()->click();
    d.PushAnzeigen()->click();
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_EQ(rec->Meldungen[0],
              QStringLiteral("Da für das gewählte Halbjahr keine aktuelle Blockung existiert, "
                             "können in der Gesamtliste keine Organisationsdaten angezeigt "
                             "werden."));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.CheckBlocknummern()->isChecked());
    EXPECT_TRUE(d.RadioFaecher()->isChecked());
    d.CheckKursnummern()->click();
    d.PushSpeichern()->click();
    EXPECT_EQ(rec->Meldungen.size(), 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
}

TEST_F(GesamtlisteTest, EinstellenAnzeigenSetztDieListeUndSpeichernDieVorgabe)
{
    auto* liste = new Gesamtliste(Einstellung({1}));
    {
        GesamtlisteEinstellen d(liste->Einstellung(), liste);
        d.show();
        d.CheckNoten()->click();
        d.CheckHalbjahr(3)->click();
        d.PushAnzeigen()->click();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(liste->windowTitle(), QStringLiteral("Abitur 2029 - Gesamtliste - H1, H4"));
    EXPECT_EQ(Nachrichtenzentrum::Menue().Eintrag(liste->FensterIndex).Beschriftung, liste->windowTitle());
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);

    // From the menu: the document default, marked changed, and a new list.
    KUVRADaten::EinstellungGesamtliste = std::make_shared<GesamtlisteEinstellungen>(Einstellung({1}));
    const Menge* vorgabeMenge = KUVRADaten::EinstellungGesamtliste->Halbjahre.get();
    GesamtlisteEinstellen d;
    d.show();
    d.RadioSemester(1)->click();
    d.PushSpeichern()->click();
    EXPECT_EQ(KUVRADaten::EinstellungGesamtliste->Halbjahre->Ausgeben(), QStringLiteral(",2,"));
    EXPECT_EQ(KUVRADaten::EinstellungGesamtliste->Halbjahre.get(), vorgabeMenge);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    ASSERT_EQ(Nachrichtenzentrum::AnzahlFenster(), 2);
    EXPECT_EQ(Nachrichtenzentrum::Fenster(1)->FensterTitel(), QStringLiteral("Abitur 2029 - Gesamtliste - H2"));
}
