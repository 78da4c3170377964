#pragma once

// Two writers of Albers's record through the real windows: the window's
// course-path grid, its Abitur and languages tabs, and the questions its
// "Sichern" asks, answered through the real message boxes.

#include "Schreiberfixtur.h"
#include "support/Schuelertexte.h"

#include "ui/student/AbiturSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"

#include "rules/APOGost.h"

#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

namespace
{
class ZweiSchreiber : public ListenUeberSchuelerfenster
{
protected:
    static LaufbahnTafel* Tafel(Schuelerfenster& f)
    {
        f.activateWindow();
        f.Panel()->setCurrentIndex(S::Laufbahn);
        return static_cast<LaufbahnSeite*>(f.Seite(S::Laufbahn))->Tafel();
    }
    static qint64 Zeile(LaufbahnTafel& tafel, const char* fach)
    {
        for (qint64 r = 0; r + 1 < tafel.Liste()->model()->rowCount(); ++r)
            if (const FachDatenPtr f = tafel.Steuerung().Fach(r); f && f->Fachkuerzel == QLatin1String(fach))
                return r;
        return -1;
    }

    // The marking tool on the subject's row of the window's course-path
    // grid, the entry chosen from the menu it pops up.
    static void Markieren(Schuelerfenster& f, const char* fach, const QString& eintrag)
    {
        LaufbahnTafel* tafel = Tafel(f);
        const qint64 zeile = Zeile(*tafel, fach);
        ASSERT_GE(zeile, 0) << fach;
        f.zToolMarkieren->trigger();
        QStringList angeboten;
        QTimer::singleShot(0, [&angeboten, eintrag] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menue, nullptr);
            for (QAction* a : menue->actions())
                angeboten << a->text();
            for (QAction* a : menue->actions())
                if (a->text() == eintrag) {
                    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                    return;
                }
            menue->close();
        });
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, {},
                          tafel->Liste()->ZellRechteck(zeile, 0).center());
        ASSERT_TRUE(angeboten.contains(eintrag)) << angeboten.join(QStringLiteral(" | ")).toStdString();
    }

    // The grid's question before it erases a subject of the student graded
    // in three half-years, marked or not.
    static QString FachLoeschenFrage(const char* fach, bool markiert)
    {
        const QString name = KUVRADaten::APODaten->FachNameVonKuerzel(QString::fromUtf8(fach));
        return markiert ? QStringLiteral("Das Fach %1 hat Noten in 3 Halbjahren und Markierungen. Soll es mit allen "
                                         "Noten und Markierungen gelöscht werden?")
                              .arg(name)
                        : QStringLiteral("Das Fach %1 hat Noten in 3 Halbjahren. Soll es mit allen Noten gelöscht "
                                         "werden?")
                              .arg(name);
    }

    // The eraser on the subject's row; the subject has grades (and
    // markings, where markiert), so the grid asks first, answered "Ja".
    static void FachLoeschen(Schuelerfenster& f, const char* fach, bool markiert)
    {
        LaufbahnTafel* tafel = Tafel(f);
        const qint64 zeile = Zeile(*tafel, fach);
        ASSERT_GE(zeile, 0) << fach;
        f.zToolLoeschen->trigger();
        Meldungsfenster frage;
        frage.KnopfSpaeter(FachLoeschenFrage(fach, markiert), QStringLiteral("Ja"));
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, {},
                          tafel->Liste()->ZellRechteck(zeile, 0).center());
        ASSERT_EQ(frage.Texte.size(), 1);
    }

    // Spanish given to the first free row of the languages tab (row 3, after
    // Albers's English and French, unless the window holds more), from the
    // class, with the grade where one is given.
    static void SpanischDazu(Schuelerfenster& f, const QString& klasse, const QString& note = QString())
    {
        const qint64 zeile = f.Steuerung().derSchueler->Basis->Sprachen->Anzahl() + 1;
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::SekIFach, zeile, QStringLiteral("S - Spanisch"));
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::SpracheVon, zeile, klasse);
        if (!note.isEmpty())
            Schuelertexte::AusSprachmenue(f, &SprachenSeite::SprachNote, zeile, note);
    }

    // Spanish begun in the upper stage (SN) in Albers's stored course path,
    // taken in every half-year and graded in EF.1 to Q1.1, as the grid would
    // enter it, and in her language list after English and French.
    void SpanischDerOberstufe() const
    {
        Schueler& s = Gespeichert();
        auto sn = std::make_shared<FachDaten>(QStringLiteral("SN"), std::make_shared<Menge>());
        for (qint64 h = 1; h <= 6; ++h) {
            auto kurs = std::make_shared<Kurs>();
            if (h <= 3)
                kurs->Note = noten->WertToKuerzel(8 + h);
            sn->KursEintragen(h, kurs);
        }
        s.Laufbahn->FachdatenAnfuegen(sn);
        s.GeaendertLaufbahn(true);
        s.ErmittleFremdsprachen();
        ASSERT_EQ(s.Basis->Sprachen->Anzahl(), 3);
        ASSERT_EQ(s.Basis->Sprachen->ZeigeSprache(3)->Fach, QStringLiteral("SN"));
        s.GeaendertReset();
    }

    // The subject added from the menu of the course-path grid's "Fach"
    // button, chosen with the mouse.
    static void FachAusMenue(Schuelerfenster& f, const QString& eintrag)
    {
        LaufbahnTafel* tafel = Tafel(f);
        QMenu* menue = tafel->FachKnopf()->menu();
        ASSERT_NE(menue, nullptr);
        menue->popup(tafel->FachKnopf()->mapToGlobal(QPoint(0, tafel->FachKnopf()->height())));
        ASSERT_TRUE(QTest::qWaitFor([menue] { return menue->isVisible(); }));
        QAction* gewaehlt = nullptr;
        for (QAction* a : menue->actions())
            if (a->text() == eintrag)
                gewaehlt = a;
        ASSERT_NE(gewaehlt, nullptr) << eintrag.toStdString();
        // A long menu scrolls: the entry is made the active one and taken
        // with Return, as the keyboard does.
        menue->setActiveAction(gewaehlt);
        QTest::keyClick(menue, Qt::Key_Return);
        ASSERT_FALSE(menue->isVisible());
    }

    // Every stored field of the subject's row and of the language.
    static QStringList Zeile(const Schueler& s, const char* fach)
    {
        return Schuelertexte::Zeile(s, QString::fromUtf8(fach));
    }
    static QString Sprache(const Schueler& s, const char* fach)
    {
        return Schuelertexte::Sprache(s, QString::fromUtf8(fach));
    }

    // Every stored field of every language of the record, in its order.
    static QStringList Sprachen(const Schueler& s)
    {
        QStringList sprachen;
        for (qint64 i = 1; i <= s.Basis->Sprachen->Anzahl(); ++i)
            sprachen << Sprache(s, s.Basis->Sprachen->ZeigeSprache(i)->Fach.toUtf8().constData());
        return sprachen;
    }

    static AbiturSeite* Abiturreiter(Schuelerfenster& f)
    {
        f.activateWindow();
        f.Panel()->setCurrentIndex(S::Abitur);
        return qobject_cast<AbiturSeite*>(f.Seite(S::Abitur));
    }

    static void TippenIn(QLineEdit* feld, const QString& text)
    {
        ASSERT_NE(feld, nullptr);
        ASSERT_TRUE(feld->isEnabled());
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    // A grade of the Abitur's grade system.
    static QString Abiturnote(qint64 punkte)
    {
        const APODateiPtr& apo = KUVRADaten::APODaten;
        return apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1)->WertToKuerzel(punkte);
    }

    // The subjects of the record that carry Abitur number k.
    static QStringList Traeger(const Schueler& s, qint64 k)
    {
        QStringList faecher;
        for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i)
            if (s.Laufbahn->FachdatenZeigen(i)->Fachmarkierung->Enthalten(k))
                faecher << s.Laufbahn->FachdatenZeigen(i)->Fachkuerzel;
        return faecher;
    }

    // The question of the window's "Sichern", of the text frage, answered;
    // the texts of the questions asked.
    static QStringList SichernMit(Schuelerfenster& f, const QString& frage, const QString& antwort)
    {
        Meldungsfenster meldungen;
        if (antwort == QLatin1String("Escape"))
            meldungen.TasteSpaeter(frage, Qt::Key_Escape);
        else
            meldungen.KnopfSpaeter(frage, antwort);
        f.zToolSichern->trigger();
        QCoreApplication::processEvents();
        return meldungen.Texte;
    }

    // The other window's "Sichern", while this window holds edits of its
    // own: the one closing question this window asks, the window's student
    // named and then the hint, answered; its text.
    static QString AndererSichert(Schuelerfenster& anderer, const QString& hinweis, const QString& antwort)
    {
        const QString frage = QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. ")
                                  .arg(anderer.Steuerung().derSchueler->Name()) +
            hinweis;
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(frage, antwort);
        anderer.zToolSichern->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(meldungen.Texte.size(), 1) << "the closing question";
        return meldungen.Texte.value(0);
    }

    // The window's "Sichern" where nothing clashes: the texts of what it
    // asked nonetheless.
    static QStringList SichernOhneFrage(Schuelerfenster& f)
    {
        Meldungsfenster meldungen;
        f.zToolSichern->trigger();
        QCoreApplication::processEvents();
        return meldungen.Texte;
    }

    static QString Ueberschreibt(const QString& felder)
    {
        return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die "
                              "dort gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
            .arg(felder);
    }
};
} // namespace
