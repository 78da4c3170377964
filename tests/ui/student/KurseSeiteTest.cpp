#include "KursdatenFixtur.h"

#include "ui/student/KurseSeite.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "settings/ProgrammEinstellungen.h"
#include "settings/ZusatzNoten.h"

namespace
{
KurseSeite* Seite(Schuelerfenster* f)
{
    return qobject_cast<KurseSeite*>(f->Seite(SchuelerfensterSteuerung::Kurse));
}

QStringList Ueberschriften(Listenfeld* liste)
{
    QStringList texte;
    for (int s = 0; s < liste->model()->columnCount(); ++s)
        texte << liste->model()->headerData(s, Qt::Horizontal).toString();
    return texte;
}
} // namespace

TEST_F(KursdatenTest, SpaltenUndBreitenFolgenDenArtenDerZusatznoten)
{
    struct Fall
    {
        QStringList arten;
        int breite;
    };
    for (const Fall& fall : {Fall {{}, 332}, Fall {{"A"}, 392}, Fall {{"A", "B", "C"}, 512},
                             Fall {{"A", "B", "C", "D"}, 522}, Fall {{"A", "B", "C", "D", "E"}, 522}}) {
        Dokumentumgebung::SetzeArten(fall.arten);
        const qint64 p = Schueler({Fach("D", {1})});
        auto* f = Oeffnen(SchuelerfensterSteuerung::Kurse, p);
        ASSERT_NE(f, nullptr);
        Listenfeld* liste = Seite(f)->Kursdatenliste();
        const qint64 spalten = fall.arten.size() + 4;
        ASSERT_EQ(liste->model()->columnCount(), spalten);
        QStringList erwartet {"Note", "Fehlstd", "u.Fehlstd"};
        for (const QString& art : fall.arten)
            erwartet << QStringLiteral("Art ") + art;
        erwartet << QStringLiteral("Hinweise");
        EXPECT_EQ(Ueberschriften(liste), erwartet);
        for (int s = 0; s + 1 < spalten; ++s)
            EXPECT_EQ(liste->columnWidth(s), 60);
        EXPECT_EQ(liste->columnWidth(int(spalten - 1)), 150);
        EXPECT_EQ(liste->width(), fall.breite);
        EXPECT_EQ(Seite(f)->UeSeparator(1)->width(), 210 + fall.breite);
        // Four kinds and more are reached with the horizontal scroll bar.
        EXPECT_EQ(liste->horizontalScrollBar()->maximum() > 0, fall.breite == 522 && spalten > 7);
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KursdatenTest, NurBelegteKurseDesHalbjahrsMitTrennlinienDerAufgabenfelder)
{
    const auto version = KUVRADaten::APODaten->APO.front();
    version->APOAufgabenfeld[0] = std::make_shared<Menge>(QStringLiteral("D,E"));
    version->APOAufgabenfeld[1] = std::make_shared<Menge>(QStringLiteral("GE"));
    version->APOAufgabenfeld[2] = std::make_shared<Menge>(QStringLiteral("M"));
    Schueler({Fach("D", {1, 2}), Fach("E", {2}), Fach("GE", {1}), Fach("M", {1})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Kurse);
    ASSERT_NE(f, nullptr);
    KurseSeite* seite = Seite(f);
    QAbstractItemModelTester pruefer(seite->Kursdatenliste()->model(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(seite->PopupSemester()->count(), 6);
    EXPECT_EQ(seite->PopupSemester()->currentText(), QStringLiteral("H1"));
    // E has no course in half-year 1.
    EXPECT_EQ(seite->Kurseliste()->model()->rowCount(), 3);
    EXPECT_EQ(seite->Kursdatenliste()->model()->rowCount(), 3);
    const int kopf = seite->Kursdatenliste()->horizontalHeader()->height();
    const auto oben = [&](qint64 j) { return seite->UeSeparator(j)->geometry().top() + 44; };
    EXPECT_EQ(oben(1), 80 + kopf + 20);
    EXPECT_EQ(oben(2), 80 + kopf + 40);
    EXPECT_EQ(oben(3), 80 + kopf + 60);

    seite->PopupSemester()->setCurrentIndex(1);
    EXPECT_EQ(seite->zUebersichtSemester, 2);
    EXPECT_EQ(seite->Kursdatenliste()->model()->rowCount(), 2);
    EXPECT_EQ(oben(1), 80 + kopf + 40);
    EXPECT_EQ(oben(3), 80 + kopf + 40);
    // Another student keeps the half-year.
    f->Naechster();
    EXPECT_EQ(seite->zUebersichtSemester, 2);
}

TEST_F(KursdatenTest, EingabenWerdenGeprueftAbgelehnteWiederBearbeitet)
{
    Dokumentumgebung::SetzeArten({"A"});
    const FachDatenPtr d = Fach("D", {1});
    d->KursZeigen(1)->Fehl = 10;
    d->KursZeigen(1)->UnentFehl = 4;
    Schueler({d});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Kurse);
    ASSERT_NE(f, nullptr);
    Listenfeld* liste = Seite(f)->Kursdatenliste();
    const KursPtr k = Kopie(f)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1);
    EXPECT_FALSE(f->zToolSichern->isEnabled());

    // An unknown grade: the beep, the old grade, the cell edited again.
    Tippen(liste, 0, 0, QStringLiteral("7+"));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(k->Note, QStringLiteral("2"));
    EXPECT_EQ(Zelle(liste, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(OffeneZelle(liste), (QPair<qint64, qint64>(0, 0)));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);
    Warten();

    Tippen(liste, 0, 0, QStringLiteral("1-"));
    EXPECT_EQ(k->Note, QStringLiteral("1-"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    // Absences equal to the unexcused hours are accepted, fewer refused.
    Tippen(liste, 0, 1, QStringLiteral("3"));
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(k->Fehl, 10);
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);
    Tippen(liste, 0, 1, QStringLiteral("4"));
    EXPECT_EQ(k->Fehl, 4);
    Tippen(liste, 0, 2, QStringLiteral("5"));
    EXPECT_EQ(rec->Signaltoene, 3);
    EXPECT_EQ(k->UnentFehl, 4);
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Escape);
    // The additional grade follows the grade system, the note is free text.
    Tippen(liste, 0, 3, QStringLiteral("3+"));
    EXPECT_EQ(k->ZusatzNoten->ZeigeZusatzNote(0)->Note, QStringLiteral("3+"));
    Tippen(liste, 0, 4, QStringLiteral("<nachgeschrieben>"));
    EXPECT_EQ(k->ZusatzInfo, QStringLiteral("<nachgeschrieben>"));
    // An empty grade clears it.
    Tippen(liste, 0, 0, QString());
    EXPECT_TRUE(k->Note.isEmpty());
    EXPECT_EQ(rec->Signaltoene, 3);
    // The document's student is untouched until "Sichern".
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(1)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Fehl, 10);
}

TEST_F(KursdatenTest, TabWandertSpaltenweiseUndVonHinweisenZuFehlstunden)
{
    const FachDatenPtr d = Fach("D", {1});
    d->KursZeigen(1)->Fehl = 5;
    Schueler({d, Fach("M", {1})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Kurse);
    ASSERT_NE(f, nullptr);
    Listenfeld* liste = Seite(f)->Kursdatenliste();
    ASSERT_TRUE(liste->ZelleBearbeiten(0, 0));
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Tab);
    Warten();
    EXPECT_EQ(OffeneZelle(liste), (QPair<qint64, qint64>(1, 0)));
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Tab);
    Warten();
    EXPECT_EQ(OffeneZelle(liste), (QPair<qint64, qint64>(0, 1)));
    ASSERT_TRUE(liste->ZelleBearbeiten(1, 3));
    QTest::keyClick(Seitenlayout::OffenerEditor(*liste), Qt::Key_Tab);
    Warten();
    EXPECT_EQ(OffeneZelle(liste), (QPair<qint64, qint64>(0, 1)));
    // A text that is no hours, left for another cell, is refused: the beep,
    // and the course keeps its hours.
    QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
    editor->setText(QStringLiteral("x"));
    ASSERT_TRUE(liste->ZelleBearbeiten(0, 0));
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(Kopie(f)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Fehl, 5);
    // A refused entry keeps the editor on its cell.
    editor = Seitenlayout::OffenerEditor(*liste);
    editor->setText(QStringLiteral("9-"));
    QTest::keyClick(editor, Qt::Key_Tab);
    Warten();
    EXPECT_EQ(OffeneZelle(liste), (QPair<qint64, qint64>(0, 0)));
    EXPECT_EQ(rec->Signaltoene, 2);
    EXPECT_EQ(Kopie(f)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1)->Note, QStringLiteral("2"));
}

TEST_F(KursdatenTest, NeueArtenDerZusatznotenImOffenenFenster)
{
    Dokumentumgebung::SetzeArten({"A", "B"});
    Schueler({Fach("D", {1})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Laufbahn);
    ASSERT_NE(f, nullptr);
    const KursPtr k = Kopie(f)->Laufbahn->FachdatenZeigen(0)->KursZeigen(1);
    k->ZusatzNoten->ZeigeZusatzNote(1)->Note = QStringLiteral("1");
    // B stays, A goes, C is new.
    auto arten = std::make_shared<ZusatzNoten>();
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("B"), QStringLiteral("Art B")));
    arten->Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("C"), QStringLiteral("Art C")));
    KUVRADaten::BasisZusatzNoten = arten;
    Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    f->Panel()->setCurrentIndex(SchuelerfensterSteuerung::Kurse);
    Listenfeld* liste = Seite(f)->Kursdatenliste();
    EXPECT_EQ(Ueberschriften(liste), QStringList({"Note", "Fehlstd", "u.Fehlstd", "Art B", "Art C", "Hinweise"}));
    EXPECT_EQ(Zelle(liste, 0, 3), QStringLiteral("1"));
    EXPECT_EQ(Zelle(liste, 0, 4), QString());
    EXPECT_EQ(liste->width(), 452);
}

TEST_F(KursdatenTest, DefiziteRotNurMitEingeschalteterAnzeige)
{
    const FachDatenPtr d = Fach("D", {1});
    d->KursZeigen(1)->Note = QStringLiteral("5");
    Schueler({d, Fach("M", {1})});
    auto* f = Oeffnen(SchuelerfensterSteuerung::Kurse);
    ASSERT_NE(f, nullptr);
    Listenfeld* liste = Seite(f)->Kursdatenliste();
    const auto rot = [liste](qint64 zeile) {
        const QImage bild = liste->viewport()->grab().toImage();
        const QRect r = liste->ZellRechteck(zeile, 0);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (bild.pixelColor(x, y).red() > 200 && bild.pixelColor(x, y).green() < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(rot(0));
    EXPECT_FALSE(rot(1));
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    liste->viewport()->update();
    EXPECT_FALSE(rot(0));
}
