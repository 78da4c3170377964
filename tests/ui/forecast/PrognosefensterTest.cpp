#include "PrognosefensterFixtur.h"

#include "core/Nachrichtenzentrum.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "student/Schueler.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/forecast/Prognoseposition.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

namespace
{
using P = Prognosefenster;

// Answers every grade and marking menu with its first entry without a check mark.
std::optional<QString> ErsterFreierEintrag(const QList<MenueEintrag>& eintraege)
{
    for (const MenueEintrag& e : eintraege)
        if (!e.Trenner && !e.Haken)
            return e.Text;
    return std::nullopt;
}

qint64 Fachzahl(const Prognosefenster& f)
{
    return f.derSchueler->Laufbahn->FachdatenMax() + 1;
}

// The Window-menu entries with that caption.
qint64 Menueeintraege(const QString& titel)
{
    qint64 n = 0;
    const FensterMenue& menue = Nachrichtenzentrum::Menue();
    for (qint64 k = 0; k < menue.EintragAnzahl(); ++k)
        n += menue.Eintrag(k).Beschriftung == titel ? 1 : 0;
    return n;
}
} // namespace

using PrognosefensterTest = PrognosefensterFixtur;

TEST_F(PrognosefensterTest, NichtsAusDerKopieErreichtDasDokument)
{
    const QByteArray vorher = Gespeicherte(2);
    Prognosefenster* f = P::Oeffnen(2);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->derSchueler.get(), &Gespeichert(2));
    LaufbahnTafel* laufbahn = f->LaufbahnTab();
    laufbahn->Menuewahl = &ErsterFreierEintrag;
    const qint64 faecher = Fachzahl(*f);

    // Every tool of the course-path grid, the entry and the subject menu.
    Zelle(laufbahn, 0, 3);
    f->ToolWechseln(P::Noten);
    Zelle(laufbahn, 1, 2);
    Zelle(laufbahn, 1, 3, true);
    EXPECT_EQ(f->derSchueler->Laufbahn->FachdatenZeigen(1)->KursZeigen(3)->Note, QString());
    f->ToolWechseln(P::Loeschen);
    Zelle(laufbahn, 0, 5);
    Zelle(laufbahn, 0, 5, true);
    // A subject with grades goes after "Ja" to the question, as in the student window.
    dialoge->Antworten = {DialogKnopf::Alternativ};
    Zelle(laufbahn, 2, 0);
    EXPECT_EQ(Fachzahl(*f), faecher - 1);
    f->ToolWechseln(P::Text);
    laufbahn->ManuelleEingabeAn(0, 1);
    QTest::keyClicks(laufbahn->EingabeFeld(), QStringLiteral("05"));
    QTest::keyClick(laufbahn->EingabeFeld(), Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    laufbahn->FachAusMenue(laufbahn->Steuerung().FachMenue().constLast());

    // The admission grid, the Abitur tab and a check run.
    Reiter(*f, P::Zulassung);
    f->ZulassungTab()->Menuewahl = &ErsterFreierEintrag;
    f->ToolWechseln(P::Noten);
    Zelle(f->ZulassungTab(), 0, 2);
    Reiter(*f, P::Abitur);
    Reiter(*f, P::Pruefen);
    QTreeWidget* baum = f->PruefenTab()->PruefungsAuswahl();
    ASSERT_GT(baum->topLevelItemCount(), 0);
    baum->topLevelItem(baum->topLevelItemCount() - 1)->setSelected(true);
    f->PruefenTab()->AuswahlPruefen();
    EXPECT_TRUE(f->derSchueler->Geaendert());

    f->Naechster();
    f->Voriger();
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Gespeicherte(2), vorher);
    EXPECT_TRUE(protokoll.Eintraege.isEmpty()) << protokoll.Eintraege.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PrognosefensterTest, JedesOeffnenGibtEinWeiteresFensterMitEigenerKopie)
{
    const qint64 vorher = Nachrichtenzentrum::AnzahlFenster();
    Prognosefenster* a = P::Oeffnen(1);
    Prognosefenster* b = P::Oeffnen(1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher + 2);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Prognose: Albers, Lea"));
    EXPECT_EQ(Menueeintraege(QStringLiteral("Prognose: Albers, Lea")), 2);
    EXPECT_EQ(a->zIndex, 1);

    a->ToolWechseln(P::Loeschen);
    dialoge->Antworten = {DialogKnopf::Alternativ}; // "Ja": the subject goes with its grades
    Zelle(a->LaufbahnTab(), 0, 0);
    EXPECT_EQ(Fachzahl(*a), Fachzahl(*b) - 1);
    EXPECT_EQ(Gespeichert(1).Laufbahn->FachdatenMax() + 1, Fachzahl(*b));

    // A position outside the list opens nothing.
    EXPECT_EQ(P::Oeffnen(0), nullptr);
    EXPECT_EQ(P::Oeffnen(4), nullptr);
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher + 2);
}

TEST_F(PrognosefensterTest, ReturnSchliesstSofortAusserInDerEingabe)
{
    QPointer<Prognosefenster> f = P::Oeffnen(1);
    ASSERT_TRUE(f);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));

    // Return in the in-grid entry ends the entry only.
    f->ToolWechseln(P::Text);
    f->LaufbahnTab()->ManuelleEingabeAn(0, 1);
    QTest::keyClick(f->LaufbahnTab()->EingabeFeld(), Qt::Key_Return);
    EXPECT_FALSE(f->LaufbahnTab()->EingabeFeld()->isVisible());
    ASSERT_TRUE(f && f->isVisible());

    const qint64 vorher = Nachrichtenzentrum::AnzahlFenster();
    QTest::keyClick(f->LaufbahnTab()->Liste(), Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(Nachrichtenzentrum::AnzahlFenster(), vorher - 1);
    EXPECT_TRUE(dialoge->Anfragen.isEmpty());
    EXPECT_TRUE(dialoge->Meldungen.isEmpty());
}

TEST_F(PrognosefensterTest, JederReiterHatSeineWerkzeuge)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->zAktuellesTool, P::Markieren);
    EXPECT_TRUE(f->zToolMarkieren->isChecked());
    EXPECT_TRUE(f->zToolDrucken->isEnabled());

    Reiter(*f, P::Abitur);
    EXPECT_EQ(f->Panel()->currentIndex(), P::Abitur);
    EXPECT_EQ(f->zAktuellesTool, P::Noten);
    EXPECT_TRUE(f->zToolNoten->isChecked());
    EXPECT_FALSE(f->zToolMarkieren->isEnabled());
    EXPECT_FALSE(f->zToolDrucken->isEnabled());
    EXPECT_TRUE(f->zToolLoeschen->isEnabled());

    Reiter(*f, P::Pruefen);
    EXPECT_EQ(f->zAktuellesTool, P::Text);
    const std::array<QAction*, 5> knoepfe {f->zToolText, f->zToolNoten, f->zToolMarkieren, f->zToolLoeschen,
                                           f->zToolDrucken};
    const std::array<bool, 5> erwartet {true, false, false, false, true};
    for (size_t i = 0; i < knoepfe.size(); ++i)
        EXPECT_EQ(knoepfe[i]->isEnabled(), erwartet[i]) << i;
    EXPECT_TRUE(f->zToolZurueck->isEnabled() && f->zToolVor->isEnabled());
    EXPECT_TRUE(f->ToolbarWerkzeuge()->ToolItemHilfe->isEnabled());
    EXPECT_EQ(f->PruefenTab()->CheckBoxMitWarnung()->text(), QStringLiteral("Warnungen zeigen"));
    EXPECT_TRUE(f->PruefenTab()->CheckBoxMitWarnung()->isChecked());

    // Each tab keeps the tool last chosen on it.
    Reiter(*f, P::Laufbahn);
    EXPECT_EQ(f->zAktuellesTool, P::Markieren);
    f->ToolbarWerkzeuge()->Pressed(f->zToolLoeschen);
    Reiter(*f, P::Zulassung);
    EXPECT_EQ(f->zAktuellesTool, P::Markieren);
    Reiter(*f, P::Laufbahn);
    EXPECT_EQ(f->zAktuellesTool, P::Loeschen);
    EXPECT_TRUE(f->zToolLoeschen->isChecked());
}

TEST_F(PrognosefensterTest, EinUnbekanntesKuerzelHaeltDenReiter)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    LaufbahnTafel* tafel = f->LaufbahnTab();
    f->ToolWechseln(P::Text);
    tafel->ManuelleEingabeAn(Fachzahl(*f), 1);
    ASSERT_TRUE(tafel->EingabeFeld()->isVisible());
    QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("QQ"));

    Reiter(*f, P::Zulassung);
    EXPECT_EQ(f->Panel()->currentIndex(), P::Laufbahn);
    EXPECT_EQ(f->aktPanel, P::Laufbahn);
    ASSERT_EQ(dialoge->Meldungen.size(), 1);
    EXPECT_EQ(dialoge->Meldungen.constFirst(),
              QStringLiteral("In der Fächerliste existiert kein Fach mit diesem Kürzel!"));
    EXPECT_TRUE(tafel->EingabeFeld()->isVisible());

    // Nor does another tool come.
    QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("QQ"));
    f->ToolbarWerkzeuge()->Pressed(f->zToolNoten);
    EXPECT_EQ(f->zAktuellesTool, P::Text);
    EXPECT_TRUE(f->zToolText->isChecked());
    // A tab change that came about otherwise is undone as well.
    QTest::keyClicks(tafel->EingabeFeld(), QStringLiteral("QQ"));
    f->Panel()->setCurrentIndex(P::Abitur);
    EXPECT_EQ(f->Panel()->currentIndex(), P::Laufbahn);
    EXPECT_TRUE(tafel->EingabeFeld()->isVisible());
}

TEST_F(PrognosefensterTest, EineMarkierungAufLaufbahnZeigtSichAufAbitur)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Abitur);
    const QString vorher = f->AbiturTab()->AbiFach.at(3)->text();
    ASSERT_FALSE(vorher.isEmpty());

    // The fourth Abitur subject loses its marking on the course-path grid.
    Reiter(*f, P::Laufbahn);
    const QString kuerzel = f->derSchueler->Abitur->LiefereAbiturfach(4)->Kuerzel;
    qint64 zeile = -1;
    for (qint64 r = 0; r < Fachzahl(*f); ++r)
        if (f->LaufbahnTab()->Steuerung().Fach(r)->Fachkuerzel == kuerzel)
            zeile = r;
    ASSERT_GE(zeile, 0);
    // With Option the subject's menu offers the course markings of every
    // half-year; the one some course carries leaves every course.
    f->LaufbahnTab()->Menuewahl = [](const QList<MenueEintrag>&) -> std::optional<QString> {
        return QStringLiteral("4. Abiturfach (mündlich)");
    };
    Zelle(f->LaufbahnTab(), zeile, 0, true);
    const FachDatenPtr fach = f->derSchueler->Laufbahn->FachdatenZeigen(zeile);
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_FALSE(fach->KursVorhanden(h) && fach->KursZeigen(h)->Markierung->Enthalten(qint64 {4})) << h;

    Reiter(*f, P::Abitur);
    EXPECT_NE(f->AbiturTab()->AbiFach.at(3)->text(), vorher);
    EXPECT_TRUE(Gespeichert(1).Laufbahn->FindeFachdaten(kuerzel)->KursZeigen(6)->Markierung->Enthalten(qint64 {4}));
}

TEST(Prognoseposition, FolgtDenAnderenSchuelern)
{
    struct Fall
    {
        qint64 index, alt, neu, erwartet;
    };
    const Fall faelle[] = {{3, 5, 2, 4}, {3, 2, 7, 2}, {3, 0, 3, 4}, {3, 0, 4, 3}, {3, 1, 1, 3}, {3, 4, 5, 3}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Prognoseposition::NachAenderung(f.index, f.alt, f.neu), f.erwartet)
            << f.index << " " << f.alt << "->" << f.neu;
}

TEST_F(PrognosefensterTest, DieGitterwerkzeugeAufDerKopie)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    LaufbahnTafel* tafel = f->LaufbahnTab();
    Schueler& s = *f->derSchueler;

    // The grade already checked, chosen again, still counts as a change:
    // the copy's check results go.
    s.Basis->GeprueftMenge = std::make_shared<Menge>(QStringLiteral("1"));
    f->ToolWechseln(P::Noten);
    tafel->Menuewahl = [](const QList<MenueEintrag>& eintraege) -> std::optional<QString> {
        for (const MenueEintrag& e : eintraege)
            if (e.Haken)
                return e.Text;
        return std::nullopt;
    };
    const QString note = s.Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note;
    Zelle(tafel, 0, 1);
    EXPECT_EQ(s.Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note, note);
    EXPECT_TRUE(s.Basis->GeprueftMenge->Leer());

    // Erasing a subject keeps the empty last row.
    f->ToolWechseln(P::Loeschen);
    const qint64 faecher = Fachzahl(*f);
    dialoge->Antworten = {DialogKnopf::Alternativ}; // "Ja": the subject goes with its grades
    Zelle(tafel, 0, 0);
    EXPECT_EQ(Fachzahl(*f), faecher - 1);
    EXPECT_EQ(tafel->Liste()->model()->rowCount(), faecher);
    EXPECT_EQ(tafel->Steuerung().Fach(faecher - 1), nullptr);

    // The admission grid's subject menu: the qualification phase's subjects
    // of the copy's regulation version, in the rule file's order.
    QStringList erwartet;
    const MengePtr erlaubt = s.AktuelleAPO()->ErlaubteFaecherQualphase();
    for (qint64 i = 0; i <= KUVRADaten::APODaten->FaecherMax(); ++i) {
        const auto fach = KUVRADaten::APODaten->FachZeigen(i);
        if (erlaubt->Enthalten(fach->Kuerzel))
            erwartet << fach->Kuerzel + QStringLiteral(" - ") + fach->Bezeichnung;
    }
    EXPECT_FALSE(erwartet.isEmpty());
    Reiter(*f, P::Zulassung);
    EXPECT_EQ(f->ZulassungTab()->Steuerung().FachMenue(), erwartet);
}

TEST_F(PrognosefensterTest, DerZeigerZeigtDasWerkzeugUndDasKontextmenueDieAltVariante)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    f->show();
    LaufbahnTafel* tafel = f->LaufbahnTab();
    const auto ueber = [](LaufbahnTafel* t, qint64 zeile, qint64 spalte, Qt::KeyboardModifiers tasten = {}) {
        Listenfeld* liste = t->Liste();
        const QPoint punkt = liste->visualRect(liste->model()->index(int(zeile), int(spalte))).center();
        QTest::mouseEvent(QTest::MouseMove, liste->viewport(), Qt::NoButton, tasten, punkt);
    };
    const auto bild = [f] { return f->cursor().pixmap().toImage(); };

    f->ToolWechseln(P::Loeschen);
    ueber(tafel, 0, 2);
    EXPECT_EQ(bild(), Bildressourcen::Bild(QStringLiteral("radiergummi")).toImage());
    // The Option key is read as the application holds it at the move.
    QTest::keyPress(f->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    ueber(tafel, 0, 3);
    EXPECT_EQ(bild(), Bildressourcen::Bild(QStringLiteral("zauberstab")).toImage());
    QTest::keyRelease(f->windowHandle(), Qt::Key_Alt);
    ueber(tafel, 0, 2);
    EXPECT_EQ(bild(), Bildressourcen::Bild(QStringLiteral("radiergummi")).toImage());
    f->ToolWechseln(P::Text);
    ueber(tafel, 1, 2);
    EXPECT_EQ(f->cursor().shape(), Qt::IBeamCursor);

    // Over the admission grid the grade tool shows the arrow on the subjects.
    Reiter(*f, P::Zulassung);
    f->ToolWechseln(P::Noten);
    ueber(f->ZulassungTab(), 0, 0);
    EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
    ueber(f->ZulassungTab(), 0, 2);
    EXPECT_EQ(bild(), Bildressourcen::Bild(QStringLiteral("popupcursor")).toImage());

    // The context menu offers what Alt-click does: the grade goes.
    Reiter(*f, P::Laufbahn);
    f->ToolWechseln(P::Noten);
    QStringList angeboten;
    tafel->Kontextwahl = [&angeboten](const QString& text) {
        angeboten << text;
        return true;
    };
    ASSERT_TRUE(f->derSchueler->Laufbahn->FachdatenZeigen(0)->KursVorhanden(1));
    Listenfeld* liste = tafel->Liste();
    const QPoint punkt = liste->visualRect(liste->model()->index(0, 1)).center();
    QContextMenuEvent kontext(QContextMenuEvent::Mouse, punkt, liste->viewport()->mapToGlobal(punkt));
    QApplication::sendEvent(liste->viewport(), &kontext);
    EXPECT_EQ(angeboten, QStringList {QStringLiteral("Note löschen")});
    EXPECT_TRUE(f->derSchueler->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note.isEmpty());
    EXPECT_FALSE(Gespeichert(1).Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note.isEmpty());
}
