// What one writer set by hand survives another writer's store of Albers's
// record: a level of English chosen by hand against the course list's entry
// of her English course, or another window's town; an Abitur subject's
// written grade against the other window's move of the subject, or the
// other window's grade where both windows made the same move; a class or
// the lower-stage grade chosen on the languages tab, with the level the tab
// derives, or the rule file's level chosen over one never derived, against
// another window's town. Typed and clicked as a teacher
// does, answered through the real message boxes, each stored record checked
// field by field.

#include "ZweiSchreiberFixtur.h"

namespace
{
class VonHandGesetzt : public ZweiSchreiber
{
protected:
    // The row (from 1) of the language on the languages tab.
    static qint64 Sprachzeile(const Schueler& s, const char* fach)
    {
        for (qint64 i = 1; i <= s.Basis->Sprachen->Anzahl(); ++i)
            if (s.Basis->Sprachen->ZeigeSprache(i)->Fach == QLatin1String(fach))
                return i;
        return 0;
    }

    // Albers's English from class 5 to 9, as the languages tab's menus give
    // it, and on through the course path, with the level the rule file
    // derives.
    void SprachenAbleiten() const
    {
        Schueler& s = Gespeichert();
        const SprachKursPtr englisch = s.Basis->Sprachen->FindeSprache(QStringLiteral("E"));
        ASSERT_NE(englisch, nullptr);
        englisch->SetzeSIVon(5);
        englisch->SetzeSIBis(9);
        s.ErmittleFremdsprachen();
        s.GeaendertReset();
        const SprachKursPtr e = s.Basis->Sprachen->FindeSprache(QStringLiteral("E"));
        ASSERT_NE(e, nullptr);
        ASSERT_GT(e->Von, 0);
        ASSERT_GT(e->Bis, 10);
        ASSERT_FALSE(e->manuell);
    }

    // Albers's English as SprachenAbleiten gives it, graded in Q1.1 and
    // Q1.2 and no further: the rule file gives it the one level "B1+".
    void EnglischBisQ12() const
    {
        SprachenAbleiten();
        Schueler& s = Gespeichert();
        for (qint64 h = 3; h <= 6; ++h) {
            const KursPtr k = s.LiefereKurs(QStringLiteral("E"), h);
            ASSERT_NE(k, nullptr);
            k->Note = h <= 4 ? noten->WertToKuerzel(8) : QString();
        }
        s.ErmittleFremdsprachen();
        s.GeaendertReset();
        ASSERT_EQ(Sprache(s, "E").section(QLatin1Char(' '), 4, 5), QStringLiteral("GeR=B1+ manuell=0"));
    }

    // A level of English that the rule file does not give her English ("A1",
    // or "--" for none): Control and the GeR button offer every level, and
    // the tab marks the one chosen as chosen by hand.
    static void EnglischVonHand(Schuelerfenster& f, const QString& stufe = QStringLiteral("A1"))
    {
        const qint64 zeile = Sprachzeile(*f.Steuerung().derSchueler, "E");
        ASSERT_GT(zeile, 0);
        Schuelertexte::AusSprachmenue(f, &SprachenSeite::GeR, zeile, stufe, Qt::ControlModifier);
        ASSERT_EQ(Sprache(*f.Steuerung().derSchueler, "E").section(QLatin1Char(' '), 4, 5),
                  QStringLiteral("GeR=%1 manuell=1").arg(stufe));
    }
    static QString GeRKnopf(Schuelerfenster& f)
    {
        auto* seite = qobject_cast<SprachenSeite*>(f.Seite(S::Sprachen));
        return seite->GeR(Sprachzeile(*f.Steuerung().derSchueler, "E"))->text();
    }

    // Every stored field of the first Abitur subject.
    static QString Abiturfach1(const Schueler& s)
    {
        const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(1);
        return QStringLiteral("%1 schriftlich=%2 freiwillig=%3 mündlich=%4 Träger=%5")
            .arg(a->Kuerzel, a->NoteSchriftlich)
            .arg(a->freiwillig)
            .arg(a->NoteMuendlich(), Traeger(s, 1).join(QLatin1Char(',')));
    }
};
} // namespace

// Albers's window chooses English's level "A1" by hand; the course list of
// her English course then stores her hours, her remark or her grade. The
// window keeps "A1" on screen, and its "Sichern" asks nothing and stores the
// level beside the list's entry.
TEST_F(VonHandGesetzt, EineStufeVonHandBleibtNebenDemEintragDerKursliste)
{
    const Eintrag eintraege[] = {
        {"Fehlstd", QStringLiteral("4")},
        {"Hinweis", QStringLiteral("Referat")},
        {"Punkte(kurz)", QStringLiteral("12")},
    };
    for (const Eintrag& e : eintraege) {
        SCOPED_TRACE(e.code);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        SprachenAbleiten();
        ASSERT_TRUE(Gespeichert().Laufbahn->FachSchonGewaehlt(QStringLiteral("E")));
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        EnglischVonHand(*f);
        Kursfenster* k = Kursliste("E");
        ASSERT_NE(k, nullptr);
        InKursliste(*k, e);
        ASSERT_EQ(aufnahme->Signaltoene, 0) << "the list refused the entry";
        ASSERT_TRUE(f);
        f->activateWindow();
        f->Panel()->setCurrentIndex(S::Sprachen);
        EXPECT_EQ(GeRKnopf(*f), QStringLiteral("A1")) << "the window keeps its level";
        const QStringList vorherZeile = Zeile(Gespeichert(), "E");

        EXPECT_EQ(SichernOhneFrage(*f), QStringList()) << "nothing clashed";
        const Schueler& s = Gespeichert();
        EXPECT_EQ(Sprache(s, "E").section(QLatin1Char(' '), 4, 5), QStringLiteral("GeR=A1 manuell=1"));
        EXPECT_EQ(Zeile(s, "E"), vorherZeile) << "the list's entry stays";
        EXPECT_FALSE(f->zToolSichern->isEnabled());
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// Albers's window types English's hours of Q1.1 on the courses tab and
// chooses English's level by hand ("A1", or "--" over the level the rule
// file gives); another window types the town "Essen" and stores. Nothing
// clashed: the closing question names no field, and "Ja", or "Abbrechen"
// followed by a "Sichern" that asks nothing, stores the hours, the level
// and the town.
TEST_F(VonHandGesetzt, EineStufeVonHandGegenDenOrtEinesAnderenFragtNichts)
{
    for (const QString& stufe : {QStringLiteral("A1"), QStringLiteral("--")})
        for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Abbrechen")}) {
            SCOPED_TRACE(stufe.toStdString() + ", " + antwort.toStdString());
            DialogRecorderGuard stumm;
            aufnahme = &*stumm;
            Oeffnen();
            EnglischBisQ12();
            QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(f);
            // Grade, absences, unexcused absences, the kind "Mündlich", the remark.
            ImKursreiter(*f, 1, QStringLiteral("7"), "E");
            ASSERT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("E"), 3)->Fehl, 7);
            EnglischVonHand(*f, stufe);
            ASSERT_NO_FATAL_FAILURE(AndererSichertOrtOhneNennung(QStringLiteral("Essen"), antwort));
            if (antwort == QLatin1String("Abbrechen")) {
                ASSERT_TRUE(f) << "the window stays with its edits";
                EXPECT_EQ(f->Steuerung().derSchueler->Basis->Ort, QStringLiteral("Essen"));
                EXPECT_EQ(GeRKnopf(*f), stufe);
                EXPECT_EQ(SichernOhneFrage(*f), QStringList());
            } else {
                EXPECT_TRUE(f.isNull());
            }
            const Schueler& s = Gespeichert();
            EXPECT_EQ(s.Basis->Ort, QStringLiteral("Essen"));
            EXPECT_EQ(s.LiefereKurs(QStringLiteral("E"), 3)->Fehl, 7);
            EXPECT_EQ(Sprache(s, "E").section(QLatin1Char(' '), 4, 5), QStringLiteral("GeR=%1 manuell=1").arg(stufe));
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            AlleFensterZu();
        }
}

// Mathematics, Albers's first Abitur subject, holds its written grade. The
// window ticks its volunteered oral examination and types the oral grade;
// another window makes German the first Abitur subject with the grid's
// marking tool and stores. The closing question names the move and the
// window's parts: "Ja" stores mathematics with the written grade, the
// examination and the oral grade, as the window shows it; "Nein" stores
// German without grades. "Abbrechen" keeps the window as it was, and its
// "Sichern" asks the same.
TEST_F(VonHandGesetzt, EinAbiturfachKommtMitAllenSeinenTeilenZurueck)
{
    const QString erstes = QStringLiteral("1. Abiturfach (Leistungskurs)");
    const QString genannt = Ueberschreibt(
        QStringLiteral("Fach D; Fach M; Abiturfach 1: Fach, freiwillige mündliche Prüfung, mündliche Note"));
    struct Fall
    {
        const char* name;
        QStringList antworten; // the closing question's, then the "Sichern"'s
        bool fenster;
    };
    const Fall faelle[] = {
        {"Ja", {"Ja"}, true},
        {"Nein", {"Nein"}, false},
        {"Abbrechen, then Sichern and Ja", {"Abbrechen", "Ja"}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        Gespeichert().Abitur->LiefereAbiturfach(1)->NoteSchriftlich = Abiturnote(10);
        ASSERT_EQ(Abiturfach1(Gespeichert()),
                  QStringLiteral("M schriftlich=%1 freiwillig=0 mündlich= Träger=M").arg(Abiturnote(10)));
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        AbiturSeite* abitur = Abiturreiter(*a);
        QTest::mouseClick(abitur->AbiMuendlichFreiwillig.at(0), Qt::LeftButton);
        ASSERT_TRUE(abitur->AbiMuendlichFreiwillig.at(0)->isChecked());
        TippenIn(abitur->AbiNoteMuendlich.at(0), Abiturnote(12));
        const QString imFenster =
            QStringLiteral("M schriftlich=%1 freiwillig=1 mündlich=%2 Träger=M").arg(Abiturnote(10), Abiturnote(12));
        Markieren(*b, "D", erstes);
        const QString frage = AndererSichert(*b, genannt, fall.antworten.front());
        EXPECT_TRUE(frage.endsWith(genannt)) << frage.toStdString();
        if (fall.antworten.size() > 1) {
            ASSERT_TRUE(a);
            EXPECT_EQ(Abiturfach1(*a->Steuerung().derSchueler), imFenster) << "the window keeps its subject";
            EXPECT_EQ(SichernMit(*a, genannt, fall.antworten.at(1)), QStringList {genannt})
                << "the clash is asked again";
        }
        const QString gespeichert = Abiturfach1(Gespeichert());
        if (fall.fenster)
            EXPECT_EQ(gespeichert, imFenster);
        else
            EXPECT_EQ(gespeichert, QStringLiteral("D schriftlich= freiwillig=0 mündlich= Träger=D"));
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// Both windows make German the first Abitur subject; the second also types
// German's written grade on the Abitur tab and stores. The first window's
// closing question names nothing: "Ja" stores German with the second
// window's grade, and so does "Abbrechen" followed by a "Sichern" that asks
// nothing, the window showing the grade in between.
TEST_F(VonHandGesetzt, DieselbeVerschiebungBehaeltDieNoteDesAnderen)
{
    const QString erstes = QStringLiteral("1. Abiturfach (Leistungskurs)");
    for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Abbrechen")}) {
        SCOPED_TRACE(antwort.toStdString());
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        Markieren(*a, "D", erstes);
        Markieren(*b, "D", erstes);
        TippenIn(Abiturreiter(*b)->AbiNoteSchriftlich.at(0), Abiturnote(11));
        const QString erwartet = QStringLiteral("D schriftlich=%1 freiwillig=0 mündlich= Träger=D").arg(Abiturnote(11));
        const QString frage = AndererSichert(*b, kBleibt, antwort);
        EXPECT_TRUE(frage.contains(kBleibt) && !frage.contains(QStringLiteral("überschreibt")))
            << "the question names nothing: " << frage.toStdString();
        ASSERT_EQ(Abiturfach1(Gespeichert()), erwartet) << "the second window's store";
        if (antwort == QLatin1String("Abbrechen")) {
            ASSERT_TRUE(a);
            EXPECT_EQ(Abiturfach1(*a->Steuerung().derSchueler), erwartet) << "the window shows the grade";
            EXPECT_EQ(Abiturreiter(*a)->AbiNoteSchriftlich.at(0)->text(), Abiturnote(11));
            EXPECT_EQ(SichernOhneFrage(*a), QStringList());
        } else {
            EXPECT_TRUE(a.isNull());
        }
        EXPECT_EQ(Abiturfach1(Gespeichert()), erwartet);
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// Albers's English from class 5 to 10, its level never derived, as an older
// document holds it. Her window chooses on the languages tab the class
// English began in, the class it ended in, or its lower-stage grade, and
// the tab derives the level at once, or it chooses with Control the level
// "--" the rule file gives; another window types the town "Essen"
// and stores. Nothing clashed: the closing question names nothing, and
// "Ja", or "Abbrechen" followed by a "Sichern" that asks nothing, stores the
// languages as the window shows them, in their order, with the level the
// window derived, beside the town.
TEST_F(VonHandGesetzt, EineKlasseAmSprachenreiterKommtMitIhrerStufe)
{
    struct Fall
    {
        const char* name;
        SprachKnopf* (SprachenSeite::*knopf)(qint64) const;
        QString eintrag;
        Qt::KeyboardModifiers tasten = {};
    };
    const Fall faelle[] = {
        {"von", &SprachenSeite::SpracheVon, QStringLiteral("Klasse 9")},
        {"bis", &SprachenSeite::SpracheBis, QStringLiteral("Klasse 9")},
        {"Note", &SprachenSeite::SprachNote, QStringLiteral("2")},
        {"GeR", &SprachenSeite::GeR, QStringLiteral("--"), Qt::ControlModifier},
    };
    for (const Fall& fall : faelle)
        for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Abbrechen")}) {
            SCOPED_TRACE(std::string(fall.name) + ", " + antwort.toStdString());
            DialogRecorderGuard stumm;
            aufnahme = &*stumm;
            Oeffnen();
            {
                const SprachKursPtr englisch = Gespeichert().Basis->Sprachen->FindeSprache(QStringLiteral("E"));
                ASSERT_NE(englisch, nullptr);
                englisch->SetzeSIVon(5);
                ASSERT_EQ(Sprache(Gespeichert(), "E"),
                          QStringLiteral("E von=5 bis=10 Note= GeR= manuell=0 neu=0 Sonstiges="));
            }
            const qint64 zeile = Sprachzeile(Gespeichert(), "E");
            QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(f);
            Schuelertexte::AusSprachmenue(*f, fall.knopf, zeile, fall.eintrag, fall.tasten);
            const QStringList imFenster = Sprachen(*f->Steuerung().derSchueler);
            const QString stufe = GeRKnopf(*f);
            ASSERT_FALSE(stufe.isEmpty()) << "the tab derives the level";
            ASSERT_EQ(imFenster.size(), 2);
            ASSERT_TRUE(imFenster.front().startsWith(QStringLiteral("E ")) &&
                        imFenster.front().contains(QStringLiteral(" GeR=%1 ").arg(stufe)))
                << imFenster.front().toStdString();
            ASSERT_NO_FATAL_FAILURE(AndererSichertOrtOhneNennung(QStringLiteral("Essen"), antwort));
            if (antwort == QLatin1String("Abbrechen")) {
                ASSERT_TRUE(f) << "the window stays with its edits";
                EXPECT_EQ(f->Steuerung().derSchueler->Basis->Ort, QStringLiteral("Essen"));
                EXPECT_EQ(Sprachen(*f->Steuerung().derSchueler), imFenster);
                EXPECT_EQ(GeRKnopf(*f), stufe) << "the window keeps its level";
                EXPECT_EQ(SichernOhneFrage(*f), QStringList());
            } else {
                EXPECT_TRUE(f.isNull());
            }
            const Schueler& s = Gespeichert();
            EXPECT_EQ(s.Basis->Ort, QStringLiteral("Essen"));
            EXPECT_EQ(Sprachen(s), imFenster) << "the languages as the window showed them, in their order";
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            AlleFensterZu();
        }
}
