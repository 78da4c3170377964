#include "RegeldateiFixtur.h"

#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/Basisdaten.h"
#include "student/Kurs.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Zellenmodell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

// The tabs of the student window together: what one tab changes in the
// working copy reaches the other tabs and the coupled check window.
class Zusammenspiel : public RegeldateiFixtur
{
protected:
    using S = SchuelerfensterSteuerung;

    Schuelerfenster* Oeffnen()
    {
        Schuelerfenster* f = Schuelerfenster::Oeffnen(Eintragen(0, QStringLiteral("Arslan")));
        EXPECT_NE(f, nullptr);
        return f;
    }
    template <class T>
    static T* Seite(Schuelerfenster* f, qint64 t)
    {
        f->Panel()->setCurrentIndex(int(t));
        return qobject_cast<T*>(f->Seite(t));
    }
    // Checks the list "Laufbahn" on the checking tab and opens the check window.
    static PruefFensterEinzel* LaufbahnPruefen(Schuelerfenster* f)
    {
        auto* seite = Seite<PruefenSeite>(f, S::Pruefen);
        QTreeWidget* baum = seite->PruefungsAuswahl();
        baum->clearSelection();
        baum->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(seite->ButPruefungStart(), Qt::LeftButton);
        seite->BevelPrueffenster()->click();
        return f->zPrueffenster;
    }
    // The failures a fresh check of the list gives for the copy as it is now.
    static QString FrischGeprueft(const Schueler& s, qint64 liste)
    {
        const auto kopie = s.Clone();
        Menge listen;
        listen.Einfuegen(liste);
        kopie->Pruefen(
            Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *kopie->AktuelleAPO()),
            true);
        return Sortiert(*kopie->Basis->Fehlermenge);
    }
    static QString Sortiert(const Menge& menge)
    {
        QStringList teile = menge.Ausgeben().split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::sort(teile.begin(), teile.end());
        return teile.join(QLatin1Char(','));
    }
    // The lines of a result text without the blank ones.
    static QStringList Zeilen(const QString& text)
    {
        QStringList zeilen;
        for (const QString& z : text.split(QLatin1Char('\n')))
            if (!z.trimmed().isEmpty())
                zeilen << z.trimmed();
        return zeilen;
    }
    static void Tippen(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& text)
    {
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, spalte));
        QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST_F(Zusammenspiel, EineNoteDesKursreitersErreichtPruefreiterUndPrueffenster)
{
    Schuelerfenster* f = Oeffnen();
    PruefFensterEinzel* p = LaufbahnPruefen(f);
    ASSERT_NE(p, nullptr);
    Schueler& kopie = *f->Steuerung().derSchueler;
    const QString vorher = Sortiert(*kopie.Basis->Fehlermenge);
    ASSERT_EQ(vorher, FrischGeprueft(kopie, 1));

    auto* kurse = Seite<KurseSeite>(f, S::Kurse);
    kurse->PopupSemester()->setCurrentIndex(2);
    for (qint64 zeile = 0; zeile < kurse->Kursdatenliste()->Modell()->Zeilenzahl(); ++zeile)
        Tippen(kurse->Kursdatenliste(), zeile, 0, QStringLiteral("6"));
    const QString nachher = FrischGeprueft(kopie, 1);
    ASSERT_NE(nachher, vorher);
    // The check window has checked the changed copy again ...
    EXPECT_EQ(Sortiert(*kopie.Basis->Fehlermenge), nachher);
    EXPECT_TRUE(kopie.Basis->GeprueftMenge->Enthalten(1));
    // ... and the checking tab shows the same results.
    auto* pruefen = Seite<PruefenSeite>(f, S::Pruefen);
    const QString tab = pruefen->Pruefergebnisse()->toPlainText();
    EXPECT_TRUE(tab.contains(QStringLiteral("Deutsch muss von EF.1 bis Q2.2 durchgehend belegt werden")))
        << tab.toStdString();
    EXPECT_EQ(Zeilen(tab), Zeilen(p->TextFeld()->toPlainText()));
}
