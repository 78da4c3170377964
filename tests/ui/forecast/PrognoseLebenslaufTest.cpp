#include "PrognosefensterFixtur.h"

#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/forecast/PrognosefensterOeffner.h"
#include "ui/overview/Gesamtliste.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
using P = Prognosefenster;

std::optional<QString> ErsterFreierEintrag(const QList<MenueEintrag>& eintraege)
{
    for (const MenueEintrag& e : eintraege)
        if (!e.Trenner && !e.Haken)
            return e.Text;
    return std::nullopt;
}

qint64 Fachzahl(const Schueler& s)
{
    return s.Laufbahn->FachdatenMax() + 1;
}

QList<Prognosefenster*> OffeneFenster()
{
    QList<Prognosefenster*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Prognosefenster*>(w); f && f->isVisible())
            fenster << f;
    return fenster;
}

void Aufraeumen()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class PrognoseLebenslaufTest : public PrognosefensterFixtur
{
protected:
    void TearDown() override
    {
        Gesamtliste::SetzeOeffner({});
        PrognosefensterFixtur::TearDown();
    }

    // Every tool on every half-year column of the grid, each with and
    // without the Option key, and an entry typed in place.
    void AlleWerkzeuge(Prognosefenster& f, LaufbahnTafel* tafel)
    {
        tafel->Menuewahl = &ErsterFreierEintrag;
        tafel->Palettenwahl = [](FaecherPalette&) {};
        for (qint64 werkzeug : {P::Markieren, P::Noten, P::Loeschen}) {
            f.ToolbarWerkzeuge()->Pressed(werkzeug == P::Markieren   ? f.zToolMarkieren
                                              : werkzeug == P::Noten ? f.zToolNoten
                                                                     : f.zToolLoeschen);
            ASSERT_EQ(f.zAktuellesTool, werkzeug);
            for (bool alt : {false, true}) {
                Zelle(tafel, 1, 0, alt);
                for (qint64 spalte = 1; spalte <= tafel->Steuerung().Halbjahrspalten(); ++spalte)
                    Zelle(tafel, 0, spalte, alt);
            }
        }
        f.ToolbarWerkzeuge()->Pressed(f.zToolText);
        Zelle(tafel, 0, 1);
        QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("09"));
        QTest::keyClick(tafel->EingabeFeld(), Qt::Key_Tab);
        QTest::keyClick(tafel->EingabeFeld(), Qt::Key_Return);
        tafel->BevFach_Pressed();
    }
};

TEST_F(PrognoseLebenslaufTest, DieGesamtlisteOeffnetMitAltUndDoppelklickUndAlleWerkzeugeLassenDasDokument)
{
    const QByteArray vorher = Gespeicherte(2);
    Gesamtliste::SetzeOeffner([](Gesamtliste::Ziel ziel, qint64 position) {
        if (ziel == Gesamtliste::Ziel::Prognosefenster)
            PrognosefensterOeffner::Oeffnen(position);
    });
    auto* liste = new Gesamtliste(GesamtlisteEinstellungen(1));
    const QPoint mitte = liste->Liste()->ZellRechteck(1, 0).center();
    QTest::mouseClick(liste->Liste()->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste->Liste()->viewport(), Qt::LeftButton, Qt::AltModifier, mitte);
    QTest::mouseDClick(liste->Liste()->viewport(), Qt::LeftButton, Qt::AltModifier, mitte);
    const QList<Prognosefenster*> fenster = OffeneFenster();
    ASSERT_EQ(fenster.size(), 2);
    Prognosefenster& f = *fenster.constFirst();
    EXPECT_EQ(f.zIndex, 2);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prognose: Berger, Lea"));
    EXPECT_NE(fenster.at(0)->derSchueler, fenster.at(1)->derSchueler);

    AlleWerkzeuge(f, f.LaufbahnTab());
    Reiter(f, P::Zulassung);
    ASSERT_EQ(f.Panel()->currentIndex(), P::Zulassung);
    AlleWerkzeuge(f, f.ZulassungTab());
    Reiter(f, P::Abitur);
    Reiter(f, P::Pruefen);
    EXPECT_TRUE(f.derSchueler->Geaendert());

    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Gespeicherte(2), vorher);
    EXPECT_TRUE(protokoll.Eintraege.isEmpty()) << protokoll.Eintraege.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PrognoseLebenslaufTest, DieEigeneSpeicherungKopiertNeuUndAndereVerschiebenNurDiePosition)
{
    QPointer<Prognosefenster> f = P::Oeffnen(2);
    ASSERT_TRUE(f);
    f->ToolWechseln(P::Loeschen);
    dialoge->Antworten = {DialogKnopf::Alternativ}; // "Ja": the subject goes with its grades
    Zelle(f->LaufbahnTab(), 0, 0);
    ASSERT_EQ(Fachzahl(*f->derSchueler), Fachzahl(Gespeichert(2)) - 1);

    // Others move: only the position follows.
    f->MSchuelerGeaendert(3, 1);
    EXPECT_EQ(f->zIndex, 3);
    f->MSchuelerGeaendert(1, 3);
    EXPECT_EQ(f->zIndex, 2);
    EXPECT_EQ(Fachzahl(*f->derSchueler), Fachzahl(Gespeichert(2)) - 1);

    // Its own student stored: a fresh copy, the forecast changes gone.
    const Schueler* alt = f->derSchueler.get();
    f->MSchuelerGeaendert(2, 2);
    EXPECT_NE(f->derSchueler.get(), alt);
    EXPECT_EQ(Fachzahl(*f->derSchueler), Fachzahl(Gespeichert(2)));
    EXPECT_EQ(f->LaufbahnTab()->Liste()->model()->rowCount(), Fachzahl(Gespeichert(2)) + 1);

    // A position the list no longer has closes the window.
    f->MSchuelerGeaendert(2, 7);
    Aufraeumen();
    EXPECT_TRUE(f.isNull());
}

TEST_F(PrognoseLebenslaufTest, LoeschenUndImportSchliessen)
{
    QPointer<Prognosefenster> a = P::Oeffnen(1);
    QPointer<Prognosefenster> b = P::Oeffnen(2);
    QPointer<Prognosefenster> c = P::Oeffnen(3);
    ASSERT_TRUE(a && b && c);
    Menge andere;
    andere.Einfuegen(b->derSchueler->internID);
    a->MSchuelerLoeschen(andere);
    EXPECT_EQ(a->zIndex, 1);
    b->MSchuelerLoeschen(andere);
    EXPECT_TRUE(c->MNotenImportMoeglich());
    Aufraeumen();
    EXPECT_FALSE(a.isNull());
    EXPECT_TRUE(b.isNull());
    EXPECT_TRUE(c.isNull());
    a->MSchuelerImportiert(Menge());
    Aufraeumen();
    EXPECT_TRUE(a.isNull());
}

TEST_F(PrognoseLebenslaufTest, VorigerUndNaechsterLaufenUmUndBeginnenMitFrischerKopie)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->ToolWechseln(P::Loeschen);
    Zelle(f->LaufbahnTab(), 0, 0);
    f->ToolbarWerkzeuge()->Pressed(f->zToolZurueck);
    EXPECT_EQ(f->zIndex, 3);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Prognose: Cordes, Lea"));
    f->ToolbarWerkzeuge()->Pressed(f->zToolVor);
    EXPECT_EQ(f->zIndex, 1);
    EXPECT_EQ(Fachzahl(*f->derSchueler), Fachzahl(Gespeichert(1)));
    // The tab and the tools stay.
    EXPECT_EQ(f->aktPanel, P::Laufbahn);
    EXPECT_EQ(f->zAktuellesTool, P::Loeschen);
}

TEST_F(PrognoseLebenslaufTest, EineLeereLaufbahnUndDieEingabe)
{
    auto leer = Regelschueler::Neu(4);
    leer->Laufbahn = std::make_shared<LaufbahnDaten>();
    leer->Basis->Name = QStringLiteral("Dahl");
    leer->GeaendertReset();
    const qint64 position = KUVRADaten::alleSchueler->Ersetzen(0, leer);
    Prognosefenster* f = P::Oeffnen(position);
    ASSERT_NE(f, nullptr);
    LaufbahnTafel* tafel = f->LaufbahnTab();
    EXPECT_EQ(tafel->Liste()->model()->rowCount(), 1);
    for (qint64 i = 0; i <= 3; ++i)
        EXPECT_EQ(tafel->Stundentext(i), QStringLiteral("0,0")) << i;

    // A subject code opens over the subject column, a grade over its cell.
    f->ToolWechseln(P::Text);
    Zelle(tafel, 0, 3);
    EXPECT_EQ(tafel->EingabeFeld()->width(), 240);
    QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("D"));
    QTest::keyClick(tafel->EingabeFeld(), Qt::Key_Return);
    ASSERT_EQ(Fachzahl(*f->derSchueler), 1);
    EXPECT_EQ(tafel->Liste()->model()->rowCount(), 2);
    Zelle(tafel, 0, 1);
    ASSERT_TRUE(tafel->EingabeFeld()->isVisible());
    EXPECT_EQ(tafel->EingabeFeld()->size(), QSize(70, 20));
    const QString alt = tafel->EingabeFeld()->text();
    // A grade the half-year's system does not know beeps and comes back.
    QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("99"));
    QTest::keyClick(tafel->EingabeFeld(), Qt::Key_Return);
    EXPECT_EQ(dialoge->Signaltoene, 1);
    EXPECT_EQ(tafel->EingabeFeld()->text(), alt);
    EXPECT_TRUE(tafel->EingabeFeld()->isVisible());
    EXPECT_EQ(Fachzahl(Gespeichert(position)), 0);
}

TEST_F(PrognoseLebenslaufTest, DieZulassungZeigtNurDieQualifikationsphaseUndDieStatistikDerKopie)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    // A subject taken only in half-years 1 and 2 has no admission row.
    const FachDatenPtr fach = f->derSchueler->Laufbahn->FachdatenZeigen(0);
    for (qint64 h = 3; h <= 6; ++h)
        fach->KursZeigen(h)->vorhanden = false;
    Reiter(*f, P::Zulassung);
    LaufbahnTafel* tafel = f->ZulassungTab();
    for (qint64 r = 0; r + 1 < tafel->Liste()->model()->rowCount(); ++r)
        EXPECT_NE(tafel->Steuerung().Fach(r)->Fachkuerzel, fach->Fachkuerzel) << r;

    // The figures are those the student window's panel shows for the same copy.
    LaufbahnTafel vergleich(LaufbahnTafel::Art::Zulassung, QPoint(21, 44));
    std::shared_ptr<Schueler> kopie = f->derSchueler->Clone();
    kopie->BerechneKursStatistik();
    vergleich.Zeigen(*kopie);
    EXPECT_EQ(tafel->BlockItext(), vergleich.BlockItext());
    for (qint64 z = 0; z <= 1; ++z)
        for (qint64 s = 1; s <= 4; ++s)
            EXPECT_EQ(tafel->Statistiktext(z, s), vergleich.Statistiktext(z, s)) << z << s;
    for (qint64 i = 1; i <= 4; ++i)
        EXPECT_EQ(tafel->Kurszahltext(i), vergleich.Kurszahltext(i)) << i;
}

TEST_F(PrognoseLebenslaufTest, EinVerbotenesHalbjahrWirdMitMeldungAbgelehnt)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    // A subject of the upper stage that the rule file forbids in one half-year.
    const APODatei& apo = *KUVRADaten::APODaten;
    QString kuerzel;
    qint64 verboten = 0;
    for (const QString& eintrag : f->LaufbahnTab()->Steuerung().FachMenue()) {
        const QString k = LaufbahnRasterSteuerung::KuerzelAusMenue(eintrag);
        for (qint64 h = 1; h <= 6 && kuerzel.isEmpty(); ++h)
            if (!apo.FachHalbjahrMoeglich(h, k) && !f->derSchueler->Laufbahn->FindeFachdaten(k)) {
                kuerzel = k;
                verboten = h;
            }
    }
    ASSERT_FALSE(kuerzel.isEmpty());
    f->LaufbahnTab()->FachAusMenue(kuerzel + QStringLiteral(" - x"));
    qint64 zeile = -1;
    for (qint64 r = 0; r < Fachzahl(*f->derSchueler); ++r)
        if (f->LaufbahnTab()->Steuerung().Fach(r)->Fachkuerzel == kuerzel)
            zeile = r;
    ASSERT_GE(zeile, 0);
    EXPECT_FALSE(f->derSchueler->Laufbahn->FachdatenZeigen(zeile)->KursVorhanden(verboten));

    f->ToolWechseln(P::Loeschen);
    Zelle(f->LaufbahnTab(), zeile, verboten, true);
    ASSERT_EQ(dialoge->Meldungen.size(), 1);
    EXPECT_EQ(dialoge->Meldungen.constFirst(),
              QStringLiteral("Das Fach ") + apo.FachNameVonKuerzel(kuerzel) +
                  QStringLiteral(" kann in diesem Halbjahr nicht gewählt werden."));
    EXPECT_FALSE(f->derSchueler->Laufbahn->FachdatenZeigen(zeile)->KursVorhanden(verboten));
}

TEST_F(PrognoseLebenslaufTest, NeueKennungenUndEineNeueRegeldatei)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->ToolWechseln(P::Loeschen);
    Zelle(f->LaufbahnTab(), 0, 0);
    const qint64 faecher = Fachzahl(*f->derSchueler);
    Gespeichert(1).SchildKennung = QStringLiteral("NEU-1");
    f->MNeueKennungen();
    EXPECT_EQ(f->derSchueler->SchildKennung, QStringLiteral("NEU-1"));
    EXPECT_EQ(Fachzahl(*f->derSchueler), faecher);

    // The same version in a reloaded rule file: the copy's check results go,
    // and on "Prüfen" the coupled check window closes.
    Reiter(*f, P::Pruefen);
    QTreeWidget* baum = f->PruefenTab()->PruefungsAuswahl();
    baum->topLevelItem(baum->topLevelItemCount() - 1)->setSelected(true);
    ASSERT_TRUE(f->PruefenTab()->AuswahlPruefen());
    f->PruefenTab()->BevelPrueffenster()->click();
    ASSERT_TRUE(f->zPrueffenster);
    f->MAPODateiGeaendert();
    EXPECT_TRUE(f->derSchueler->Basis->GeprueftMenge->Leer());
    EXPECT_FALSE(f->zPrueffenster);
    EXPECT_EQ(f->PruefenTab()->BevelPrueffenster()->text(), QStringLiteral("Prüffenster öffnen"));
    EXPECT_EQ(Fachzahl(*f->derSchueler), faecher);
}
