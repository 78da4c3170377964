#pragma once

#include "SchuelerfensterFixtur.h"

#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/Zellenmodell.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

// A student window on a listed student whose course path the test builds,
// with helpers that type into the cells of a list as a user does.
class KursdatenTest : public SchuelerfensterTest
{
protected:
    // A subject row whose courses of the given half-years are taken, each
    // with the grade "2" and no absences.
    static FachDatenPtr Fach(const QString& kuerzel, const QList<qint64>& halbjahre)
    {
        auto f = std::make_shared<FachDaten>(6);
        f->Fachkuerzel = kuerzel;
        for (qint64 h = 1; h <= 6; ++h) {
            f->KursZeigen(h)->vorhanden = halbjahre.contains(h);
            f->KursZeigen(h)->Note = QStringLiteral("2");
        }
        return f;
    }

    // A listed student with these subject rows, named so that it sorts
    // after the students added before; returns its position.
    static qint64 Schueler(const QList<FachDatenPtr>& faecher)
    {
        static qint64 id = 0;
        ++id;
        const qint64 p = Dazu(QStringLiteral("Muster%1").arg(id, 3, 10, QLatin1Char('0')), id);
        const auto s = KUVRADaten::alleSchueler->Zeigen(p);
        for (const FachDatenPtr& f : faecher)
            s->Laufbahn->FachdatenAnfuegen(f);
        s->GeaendertReset();
        return p;
    }

    Schuelerfenster* Oeffnen(qint64 seite, qint64 position = 1)
    {
        auto* f = Schuelerfenster::Oeffnen(position);
        if (f)
            f->Panel()->setCurrentIndex(int(seite));
        return f;
    }

    static void Warten()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Opens the cell, types the text and presses Return; the events run.
    static void Tippen(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& text)
    {
        ASSERT_TRUE(liste->ZelleBearbeiten(zeile, spalte));
        QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        Warten();
    }

    // The cell whose editor is open, or (-1, -1).
    static QPair<qint64, qint64> OffeneZelle(Listenfeld* liste)
    {
        QLineEdit* editor = Seitenlayout::OffenerEditor(*liste);
        if (!editor)
            return {-1, -1};
        const QModelIndex i = liste->indexAt(editor->geometry().center());
        return {i.row(), liste->Modell()->Spalte(i.column())};
    }

    static QString Zelle(Listenfeld* liste, qint64 zeile, qint64 spalte)
    {
        return liste->Modell()->Text(zeile, spalte);
    }

    std::shared_ptr<::Schueler> Kopie(Schuelerfenster* f) { return f->Steuerung().derSchueler; }
};
