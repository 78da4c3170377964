#include "PrognosefensterFixtur.h"

#include "core/Menge.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/LaufbahnDaten.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

// The tabs "Abitur" and "Prüfen" of the forecast window on its copy, and the
// check window coupled to that copy.

namespace
{
using P = Prognosefenster;

QString Abiturnote(qint64 wert)
{
    return AbiturFach::AbiturNotensystem()->WertToKuerzel(wert);
}

// Selects exactly the top-level rows of the check-list tree with these indexes.
void Auswaehlen(QTreeWidget* baum, std::initializer_list<int> zeilen)
{
    baum->clearSelection();
    for (int i : zeilen)
        baum->topLevelItem(i)->setSelected(true);
}
} // namespace

using PrognoseAbiturTest = PrognosefensterFixtur;

TEST_F(PrognoseAbiturTest, AbiturEingabenBleibenInDerKopieUndGleichenDerSchuelerseite)
{
    const QByteArray vorher = Gespeicherte(1);
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Abitur);
    AbiturSeite* seite = f->AbiturTab();
    ASSERT_TRUE(seite->AbiNoteSchriftlich.at(0)->isEnabled());

    seite->AbiNoteSchriftlich.at(0)->setText(Abiturnote(3));
    EXPECT_EQ(f->derSchueler->Abitur->LiefereAbiturfach(1)->NoteSchriftlich, Abiturnote(3));
    seite->AbiNoteSchriftlich.at(1)->clear();
    EXPECT_TRUE(f->derSchueler->Abitur->LiefereAbiturfach(2)->NoteSchriftlich.isEmpty());
    seite->LLCheck->setChecked(!seite->LLCheck->isChecked());
    for (QCheckBox* k : seite->AbiMuendlichFreiwillig)
        if (k->isEnabled())
            k->setChecked(!k->isChecked());

    // The figures are those of the student window's page for the same copy.
    bool init = false;
    AbiturSeite vergleich(init);
    std::shared_ptr<Schueler> kopie = f->derSchueler->Clone();
    kopie->ErmittleMuendlichePruefung();
    f->UpdateAbiturDaten();
    vergleich.Zeigen(*kopie);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seite->AbiFach.at(i)->text(), vergleich.AbiFach.at(i)->text()) << i;
        EXPECT_EQ(seite->AbiFachSumme.at(i)->text(), vergleich.AbiFachSumme.at(i)->text()) << i;
    }
    for (const auto& [a, b] :
         {std::pair {seite->EndSumme, vergleich.EndSumme}, std::pair {seite->GesamtSumme, vergleich.GesamtSumme},
          std::pair {seite->QualiSumme, vergleich.QualiSumme}, std::pair {seite->Note, vergleich.Note}})
        EXPECT_EQ(a->text(), b->text()) << a->objectName().toStdString();

    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Gespeicherte(1), vorher);
    EXPECT_TRUE(protokoll.Eintraege.isEmpty()) << protokoll.Eintraege.join(QLatin1Char(' ')).toStdString();
}

TEST_F(PrognoseAbiturTest, OhneAbiturfaecherBleibenDieZeilenLeerUndGesperrt)
{
    SchuelerPtr leer = Regelschueler::Neu(4);
    leer->Laufbahn = std::make_shared<LaufbahnDaten>();
    leer->Basis->Name = QStringLiteral("Dahl");
    leer->GeaendertReset();
    Prognosefenster* f = P::Oeffnen(KUVRADaten::alleSchueler->Ersetzen(0, leer));
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Abitur);
    AbiturSeite* seite = f->AbiturTab();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(seite->AbiFach.at(i)->text().isEmpty()) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(seite->AbiNoteSchriftlich.at(i)->isEnabled()) << i;
        EXPECT_FALSE(seite->AbiMuendlichAngesetzt.at(i)->isChecked() ||
                     seite->AbiMuendlichAngesetzt.at(i)->isEnabled());
        EXPECT_FALSE(seite->AbiMuendlichFreiwillig.at(i)->isChecked() ||
                     seite->AbiMuendlichFreiwillig.at(i)->isEnabled());
    }
    EXPECT_FALSE(seite->EndSumme->text().isEmpty());
    EXPECT_FALSE(seite->GesamtSumme->text().isEmpty());
    EXPECT_FALSE(seite->PruefPrognose->toPlainText().isEmpty());
}

TEST_F(PrognoseAbiturTest, PruefenSammeltDieListenUndOhneAuswahlGeschiehtNichts)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Pruefen);
    EXPECT_EQ(f->activeRow, 0);
    QTreeWidget* baum = f->PruefenTab()->PruefungsAuswahl();
    ASSERT_GE(baum->topLevelItemCount(), 3);
    const MengePtr& geprueft = f->derSchueler->Basis->GeprueftMenge;

    Auswaehlen(baum, {});
    EXPECT_FALSE(f->PruefenTab()->AuswahlPruefen());
    EXPECT_TRUE(!geprueft || geprueft->Leer());

    const int letzte = baum->topLevelItemCount() - 1;
    Auswaehlen(baum, {letzte});
    ASSERT_TRUE(f->PruefenTab()->AuswahlPruefen());
    const qint64 eine = f->derSchueler->Basis->GeprueftMenge->Anzahl();
    Auswaehlen(baum, {letzte - 1});
    ASSERT_TRUE(f->PruefenTab()->AuswahlPruefen());
    EXPECT_GT(f->derSchueler->Basis->GeprueftMenge->Anzahl(), eine);
    EXPECT_TRUE(Gespeichert(1).Basis->GeprueftMenge == nullptr || Gespeichert(1).Basis->GeprueftMenge->Leer());
}

TEST_F(PrognoseAbiturTest, DasPrueffensterFolgtDerKopieUndSchliesstMitDemFenster)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Pruefen);
    QTreeWidget* baum = f->PruefenTab()->PruefungsAuswahl();
    Auswaehlen(baum, {baum->topLevelItemCount() - 1});
    ASSERT_TRUE(f->PruefenTab()->AuswahlPruefen());
    f->PruefenTab()->BevelPrueffenster()->click();
    QPointer<PruefFensterEinzel> pruef = f->zPrueffenster.data();
    ASSERT_TRUE(pruef);
    EXPECT_EQ(f->PruefenTab()->BevelPrueffenster()->text(), QStringLiteral("Prüffenster schließen"));
    EXPECT_EQ(pruef->windowTitle(), QStringLiteral("Prüfergebnisse: Albers, Lea"));

    // A change on the grid re-checks; a step hands the new copy over.
    Reiter(*f, P::Laufbahn);
    f->ToolWechseln(P::Loeschen);
    Zelle(f->LaufbahnTab(), 0, 0);
    f->Naechster();
    ASSERT_EQ(f->zPrueffenster.data(), pruef.data());
    EXPECT_EQ(pruef->windowTitle(), QStringLiteral("Prüfergebnisse: Berger, Lea"));

    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pruef.isNull() || pruef->Geschlossen());
    EXPECT_TRUE(protokoll.Eintraege.filter(QStringLiteral("MSchueler")).isEmpty());
}

TEST_F(PrognoseAbiturTest, EineAbgelehnteNoteOhneGueltigeAlteEndetNachEinemZuruecksetzen)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    // A stored written grade the Abitur grade system does not know.
    f->derSchueler->Abitur->LiefereAbiturfach(1)->NoteSchriftlich = QStringLiteral("ZZ");
    Reiter(*f, P::Abitur);
    QLineEdit* feld = f->AbiturTab()->AbiNoteSchriftlich.at(0);
    ASSERT_TRUE(feld->isEnabled());
    feld->setFocus();
    feld->end(false);
    QTest::keyClick(feld, Qt::Key_X);
    EXPECT_EQ(dialoge->Signaltoene, 1);
    EXPECT_EQ(feld->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(f->derSchueler->Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QStringLiteral("ZZ"));
}

TEST_F(PrognoseAbiturTest, NotenAusDenListenfensternErreichenDieKopieNachInternerNummer)
{
    Prognosefenster* f = P::Oeffnen(1);
    ASSERT_NE(f, nullptr);
    Reiter(*f, P::Abitur);
    Schueler& s = *f->derSchueler;
    const QString kuerzel = s.Abitur->LiefereAbiturfach(1)->Kuerzel;
    ASSERT_FALSE(kuerzel.isEmpty());
    auto fach = std::make_shared<AbiturFach>(1);
    fach->Kuerzel = kuerzel.toLower();
    fach->NoteSchriftlich = Abiturnote(4);

    // Another student's grade changes nothing here.
    f->MListeAbiturdatenGeaendert(s.internID + 100, QStringLiteral("schriftliche Note(kurz)"), fach);
    EXPECT_NE(s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich, Abiturnote(4));
    f->MListeAbiturdatenGeaendert(s.internID, QStringLiteral("schriftliche Note(kurz)"), fach);
    EXPECT_EQ(s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich, Abiturnote(4));
    EXPECT_EQ(f->AbiturTab()->AbiNoteSchriftlich.at(0)->text(), Abiturnote(4));

    f->MListeLernleistungGeaendert(s.internID, Abiturnote(5));
    EXPECT_EQ(s.Abitur->NoteLernleistung, Abiturnote(5));

    // A course-list grade for a subject of the copy goes into its course.
    const FachDatenPtr erstes = s.Laufbahn->FachdatenZeigen(0);
    ASSERT_TRUE(erstes->KursVorhanden(1));
    const QString note = KUVRADaten::APODaten->NotensystemVonHalbjahr(1)->PunkteToNote(QStringLiteral("03"));
    f->MListeFachNoteGeaendert(s.internID, erstes->Fachkuerzel, 1, note);
    EXPECT_EQ(erstes->KursZeigen(1)->Note, note);
    EXPECT_TRUE(protokoll.Eintraege.isEmpty());
}
