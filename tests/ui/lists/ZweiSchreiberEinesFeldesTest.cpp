// Two writers of Albers's record that change fields which hold only together:
// a subject one removed and a grade the other gave its course, an Abitur
// subject one moved and its grade the other wrote, a switch one turned off
// and the grade the other entered. The window's question names exactly what
// its "Nein" keeps, and each answer stores a record the windows could have
// made. Typed and clicked as a teacher does, answered through the real
// message boxes.

#include "Schreiberfixtur.h"

#include "ui/student/AbiturSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"

#include <QCheckBox>
#include <QMenu>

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

    // The eraser on the subject's row; the subject has grades, so the grid
    // asks first, answered "Ja".
    static void FachLoeschen(Schuelerfenster& f, const char* fach)
    {
        LaufbahnTafel* tafel = Tafel(f);
        const qint64 zeile = Zeile(*tafel, fach);
        ASSERT_GE(zeile, 0) << fach;
        f.zToolLoeschen->trigger();
        Meldungsfenster frage;
        frage.KnopfSpaeter(QStringLiteral("Ja"));
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, {},
                          tafel->Liste()->ZellRechteck(zeile, 0).center());
        ASSERT_EQ(frage.Texte.size(), 1);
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

    // The question of the window's "Sichern", answered; its text.
    static QString SichernMit(Schuelerfenster& f, const QString& antwort)
    {
        Meldungsfenster meldungen;
        if (antwort == QLatin1String("Escape"))
            meldungen.TasteSpaeter(Qt::Key_Escape);
        else
            meldungen.KnopfSpaeter(antwort);
        f.zToolSichern->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(meldungen.Texte.size(), 1);
        return meldungen.Texte.value(0);
    }

    static QString Ueberschreibt(const QString& felder)
    {
        return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die "
                              "dort gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
            .arg(felder);
    }
};
} // namespace

// German's grade of Q1.1 and its remark typed on the courses tab; the course
// list stores another grade of German. "Sichern" names the grade alone, and
// "Nein" keeps the list's grade and stores the window's remark of the same
// course.
TEST_F(ZweiSchreiber, NeinBehaeltNurDieGenannteNote)
{
    DialogRecorderGuard stumm;
    aufnahme = &*stumm;
    Oeffnen();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    ImKursreiter(*f, 0, noten->WertToKuerzel(3));
    // Grade, absences, unexcused absences, the kind "Mündlich", the remark.
    ImKursreiter(*f, 4, QStringLiteral("Referat im Fenster"));
    ASSERT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3)->ZusatzInfo,
              QStringLiteral("Referat im Fenster"));
    Kursfenster* k = Kursliste();
    ASSERT_NE(k, nullptr);
    InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
    EXPECT_EQ(SichernMit(*f, QStringLiteral("Nein")), Ueberschreibt(QStringLiteral("Fach D (Q1.1): Note")));
    const KursPtr d = Gespeichert().LiefereKurs(QStringLiteral("D"), 3);
    EXPECT_EQ(d->Note, noten->WertToKuerzel(9));
    EXPECT_EQ(d->ZusatzInfo, QStringLiteral("Referat im Fenster"));
    EXPECT_FALSE(f->zToolSichern->isEnabled());
    EXPECT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3)->Note, noten->WertToKuerzel(9));
    EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
}

// The window's eraser took German from the course path, and its street was
// typed; the course list then stored a grade of German. "Sichern" names the
// subject and the grade; "Nein" stores the street and keeps German with the
// list's grade, "Ja" stores the window's path without German, Escape stores
// nothing.
TEST_F(ZweiSchreiber, EinEntferntesFachUndDieNoteDerListeWerdenGenannt)
{
    const QString strasse = QStringLiteral("Lindenweg 3");
    for (const QString& antwort : {QStringLiteral("Nein"), QStringLiteral("Ja"), QStringLiteral("Escape")}) {
        SCOPED_TRACE(antwort.toStdString());
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        TippenInDaten(*f, f->Daten()->EditStrasse(), strasse);
        FachLoeschen(*f, "D");
        ASSERT_FALSE(f->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
        Kursfenster* k = Kursliste();
        ASSERT_NE(k, nullptr);
        InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
        ASSERT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Note, noten->WertToKuerzel(9));

        EXPECT_EQ(SichernMit(*f, antwort), Ueberschreibt(QStringLiteral("Fach D; Fach D (Q1.1): Note")));
        ASSERT_TRUE(f);
        const Schueler& s = Gespeichert();
        if (antwort == QLatin1String("Escape")) {
            EXPECT_TRUE(s.Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
            EXPECT_NE(s.Basis->Strasse, strasse);
            EXPECT_TRUE(f->zToolSichern->isEnabled());
            EXPECT_FALSE(f->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
        } else if (antwort == QLatin1String("Ja")) {
            EXPECT_FALSE(s.Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
            EXPECT_EQ(s.Basis->Strasse, strasse);
        } else {
            ASSERT_TRUE(s.Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
            EXPECT_EQ(s.LiefereKurs(QStringLiteral("D"), 3)->Note, noten->WertToKuerzel(9));
            EXPECT_EQ(s.Basis->Strasse, strasse) << "the window's other edit is stored";
            EXPECT_TRUE(f->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")))
                << "the window shows what was stored";
        }
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// The marking tool makes German the first Abitur subject in place of
// mathematics; the year-group list then writes the written grade of the
// first Abitur subject, meant for mathematics. The window shows German
// without that grade, and "Sichern" names the move and the grade: "Ja"
// stores German as the first Abitur subject without a grade, "Nein"
// mathematics with the list's grade; either way one subject carries the
// number.
TEST_F(ZweiSchreiber, EinVerschobenesAbiturfachBekommtKeineNoteDesAnderen)
{
    const QString erstes = QStringLiteral("1. Abiturfach (Leistungskurs)");
    for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Nein")}) {
        SCOPED_TRACE(antwort.toStdString());
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        ASSERT_EQ(Gespeichert().Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("M"));
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        Markieren(*f, "D", erstes);
        const AbiturFachPtr imFenster = f->Steuerung().derSchueler->Abitur->LiefereAbiturfach(1);
        ASSERT_EQ(imFenster->Kuerzel, QStringLiteral("D"));
        Jahrgangsfenster* j = Jahrgangsliste();
        ASSERT_NE(j, nullptr);
        InJahrgangsliste(*j, {"schriftliche Punkte(kurz)-A1", QStringLiteral("10")});
        ASSERT_EQ(Gespeichert().Abitur->LiefereAbiturfach(1)->NoteSchriftlich, Abiturnote(10));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Steuerung().derSchueler->Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("D"));
        EXPECT_EQ(f->Steuerung().derSchueler->Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QString())
            << "mathematics' grade is not German's";
        EXPECT_EQ(Abiturreiter(*f)->AbiNoteSchriftlich.at(0)->text(), QString());

        EXPECT_EQ(SichernMit(*f, antwort),
                  Ueberschreibt(QStringLiteral("Fach D; Fach M; Abiturfach 1: Fach, schriftliche Note")));
        const Schueler& s = Gespeichert();
        const AbiturFachPtr a1 = s.Abitur->LiefereAbiturfach(1);
        if (antwort == QLatin1String("Ja")) {
            EXPECT_EQ(a1->Kuerzel, QStringLiteral("D"));
            EXPECT_EQ(a1->NoteSchriftlich, QString());
            EXPECT_EQ(Traeger(s, 1), QStringList {"D"});
        } else {
            EXPECT_EQ(a1->Kuerzel, QStringLiteral("M"));
            EXPECT_EQ(a1->NoteSchriftlich, Abiturnote(10));
            EXPECT_EQ(Traeger(s, 1), QStringList {"M"});
        }
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// The same move, while a second window of Albers gives mathematics its
// written grade on the Abitur tab and stores; then two windows give the
// first Abitur subject to German and to French. This window's closing
// question names what "Ja" overwrites, and "Ja" stores exactly that: German
// without the grade, and German alone with the number.
TEST_F(ZweiSchreiber, DieSchliessfrageNenntDasVerschobeneAbiturfach)
{
    const QString erstes = QStringLiteral("1. Abiturfach (Leistungskurs)");
    struct Fall
    {
        const char* name;
        std::function<void(Schuelerfenster&)> anderer;
        QString genannt;
    };
    const Fall faelle[] = {
        {"the written grade of mathematics",
         [](Schuelerfenster& a) { TippenIn(Abiturreiter(a)->AbiNoteSchriftlich.at(0), QStringLiteral("10")); },
         QStringLiteral("Fach D; Fach M; Abiturfach 1: Fach, schriftliche Note")},
        {"French made the first Abitur subject", [erstes](Schuelerfenster& a) { Markieren(a, "F", erstes); },
         QStringLiteral("Fach D; Fach F; Abiturfach 1: Fach")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        Markieren(*f, "D", erstes);
        QPointer<Schuelerfenster> anderer = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(anderer);
        fall.anderer(*anderer);
        {
            Meldungsfenster meldungen;
            meldungen.KnopfSpaeter(QStringLiteral("Ja"));
            anderer->zToolSichern->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(f.isNull());
            ASSERT_EQ(meldungen.Texte.size(), 1);
            EXPECT_TRUE(meldungen.Texte.front().endsWith(Ueberschreibt(fall.genannt)))
                << meldungen.Texte.front().toStdString();
        }
        const Schueler& s = Gespeichert();
        EXPECT_EQ(s.Abitur->LiefereAbiturfach(1)->Kuerzel, QStringLiteral("D"));
        EXPECT_EQ(s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QString());
        EXPECT_EQ(Traeger(s, 1), QStringList {"D"});
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// A switch turned off by the other writer against a grade this window
// entered: the year-group list's empty learning-achievement grade clears the
// box, and this window's "Sichern" asks; another window clears "freiwillig"
// and stores, and this window's closing question asks. Each names the switch
// and the grade; "Ja" stores both as the window has them, "Nein" leaves both
// as the other writer stored them, never a grade without its switch.
TEST_F(ZweiSchreiber, EinAbgeschalteterSchalterGegenEineEingetrageneNote)
{
    struct Fall
    {
        const char* name;
        // The stored record before the window opens.
        std::function<void(Schueler&)> vorher;
        std::function<void(Schuelerfenster&)> fenster;
        // The other writer; true where it is a window whose save closes
        // this one with the question, answered with the text given.
        std::function<void(const QString& antwort)> anderer;
        bool schliesst;
        QString genannt;
        // The switch and the grade in a record.
        std::function<std::pair<bool, QString>(const Schueler&)> wert;
    };
    const Fall faelle[] = {
        {"the learning achievement's box cleared by the year-group list",
         [](Schueler& s) {
             s.Abitur->LernleistungAnmelden(true);
             s.Abitur->NoteLernleistung = Abiturnote(8);
         },
         [](Schuelerfenster& f) { TippenIn(Abiturreiter(f)->LLNote, Abiturnote(12)); },
         [this](const QString&) {
             Jahrgangsfenster* j = Jahrgangsliste();
             ASSERT_NE(j, nullptr);
             InJahrgangsliste(*j, {"Lernleistung Punkte", QString()});
             ASSERT_FALSE(Gespeichert().Abitur->mitLernleistung);
         },
         false, QStringLiteral("Besondere Lernleistung: Anmeldung, Note"),
         [](const Schueler& s) { return std::pair(s.Abitur->mitLernleistung, s.Abitur->NoteLernleistung); }},
        {"the volunteered oral examination cleared by another window",
         [](Schueler& s) { s.Abitur->LiefereAbiturfach(1)->SetzeFreiwilligePruefung(true); },
         [](Schuelerfenster& f) { TippenIn(Abiturreiter(f)->AbiNoteMuendlich.at(0), Abiturnote(12)); },
         [this](const QString& antwort) {
             QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
             ASSERT_TRUE(a);
             AbiturSeite* abitur = Abiturreiter(*a);
             ASSERT_TRUE(abitur->AbiMuendlichFreiwillig.at(0)->isChecked());
             QTest::mouseClick(abitur->AbiMuendlichFreiwillig.at(0), Qt::LeftButton);
             Meldungsfenster meldungen;
             meldungen.KnopfSpaeter(antwort);
             a->zToolSichern->trigger();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_EQ(meldungen.Texte.size(), 1);
             EXPECT_TRUE(meldungen.Texte.front().endsWith(Ueberschreibt(QStringLiteral(
                 "Abiturfach 1: freiwillige mündliche Prüfung, mündliche Note"))))
                 << meldungen.Texte.front().toStdString();
         },
         true, QString(),
         [](const Schueler& s) {
             const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(1);
             return std::pair(a->freiwillig, a->NoteMuendlich());
         }},
    };
    for (const Fall& fall : faelle)
        for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Nein")}) {
            SCOPED_TRACE(fall.name);
            SCOPED_TRACE(antwort.toStdString());
            DialogRecorderGuard stumm;
            aufnahme = &*stumm;
            Oeffnen();
            fall.vorher(Gespeichert());
            QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(f);
            fall.fenster(*f);
            const std::pair<bool, QString> imFenster = fall.wert(*f->Steuerung().derSchueler);
            ASSERT_TRUE(imFenster.first);
            ASSERT_FALSE(imFenster.second.isEmpty());
            fall.anderer(antwort);
            if (fall.schliesst) {
                EXPECT_TRUE(f.isNull());
            } else {
                ASSERT_TRUE(f);
                EXPECT_EQ(SichernMit(*f, antwort), Ueberschreibt(fall.genannt));
            }
            EXPECT_EQ(fall.wert(Gespeichert()),
                      antwort == QLatin1String("Ja") ? imFenster : std::pair(false, QString()));
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            AlleFensterZu();
        }
}
