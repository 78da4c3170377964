// Two writers of Albers's record that change fields which hold only together:
// a subject one removed and a grade the other gave its course, an Abitur
// subject one moved and its grade the other wrote, a switch one turned off
// and the grade the other entered. The window's question names exactly what
// its "Nein" keeps, and each answer stores a record the windows could have
// made. Typed and clicked as a teacher does, answered through the real
// message boxes.

#include "ZweiSchreiberFixtur.h"

#include <vector>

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
    const QString frage = Ueberschreibt(QStringLiteral("Fach D (Q1.1): Note"));
    EXPECT_EQ(SichernMit(*f, frage, QStringLiteral("Nein")), QStringList {frage});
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
        FachLoeschen(*f, "D", true);
        ASSERT_FALSE(f->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
        Kursfenster* k = Kursliste();
        ASSERT_NE(k, nullptr);
        InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
        ASSERT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Note, noten->WertToKuerzel(9));

        const QString frage = Ueberschreibt(QStringLiteral("Fach D; Fach D (Q1.1): Note"));
        EXPECT_EQ(SichernMit(*f, frage, antwort), QStringList {frage});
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

        const QString frage = Ueberschreibt(QStringLiteral("Fach D; Fach M; Abiturfach 1: Fach, schriftliche Note"));
        EXPECT_EQ(SichernMit(*f, frage, antwort), QStringList {frage});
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
        const QString frage = AndererSichert(*anderer, Ueberschreibt(fall.genannt), QStringLiteral("Ja"));
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(frage.endsWith(Ueberschreibt(fall.genannt))) << frage.toStdString();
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
             meldungen.KnopfSpaeter(
                 Frage(Ueberschreibt(QStringLiteral("Abiturfach 1: freiwillige mündliche Prüfung, mündliche Note"))),
                 antwort);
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
                const QString frage = Ueberschreibt(fall.genannt);
                EXPECT_EQ(SichernMit(*f, frage, antwort), QStringList {frage});
            }
            EXPECT_EQ(fall.wert(Gespeichert()),
                      antwort == QLatin1String("Ja") ? imFenster : std::pair(false, QString()));
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            AlleFensterZu();
        }
}

// Both windows add Pedagogy from the grid's "Fach" menu; the second gives
// its course of Q1.1 a grade and stores. The first window's closing
// question names nothing (both added the same plan, and the entries the
// first never filled in are no edits of its own): "Ja" keeps the grade, and
// so does "Abbrechen" followed by a "Sichern" that asks nothing.
TEST_F(ZweiSchreiber, DasselbeFachAusDemMenueBehaeltDieNoteDesAnderen)
{
    for (const QString& antwort : {QStringLiteral("Ja"), QStringLiteral("Abbrechen")}) {
        SCOPED_TRACE(antwort.toStdString());
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        ASSERT_TRUE(Zeile(Gespeichert(), "PA").isEmpty());
        const QStringList vorherSprachen = Sprachen(Gespeichert());
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        FachAusMenue(*a, QStringLiteral("PA - Pädagogik"));
        FachAusMenue(*b, QStringLiteral("PA - Pädagogik"));
        ImKursreiter(*b, 0, noten->WertToKuerzel(11), "PA");
        const QString frage = AndererSichert(*b, kBleibt, antwort);
        EXPECT_TRUE(frage.endsWith(kBleibt)) << frage.toStdString();
        const QStringList vonB = Zeile(Gespeichert(), "PA");
        ASSERT_FALSE(vonB.isEmpty());
        EXPECT_TRUE(vonB.at(3).contains(QStringLiteral("Note=") + noten->WertToKuerzel(11)))
            << vonB.at(3).toStdString();
        if (antwort == QLatin1String("Abbrechen")) {
            ASSERT_TRUE(a) << "the window stays with its edit";
            EXPECT_TRUE(a->zToolSichern->isEnabled());
            Meldungsfenster keine;
            a->zToolSichern->trigger();
            QCoreApplication::processEvents();
            EXPECT_TRUE(keine.Texte.isEmpty()) << keine.Texte.join('\n').toStdString();
            EXPECT_FALSE(a->zToolSichern->isEnabled());
        } else {
            EXPECT_TRUE(a.isNull());
        }
        // Pedagogy as the second window stored it, entry by entry; the rest
        // of the record untouched.
        EXPECT_EQ(Zeile(Gespeichert(), "PA"), vonB);
        EXPECT_EQ(Sprachen(Gespeichert()), vorherSprachen);
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// Both windows give Spanish to the first free row, the first from class 8,
// the second from class 6 with the grade 2, and the second stores; the
// first window's question names the classes and is answered "Abbrechen".
// How the first window then stores, or what stands between: a year-group
// list stores the birthplace and "Nächster" stores; or the first answer
// was "Ja" while a birth date the personal-data tab refuses was pending,
// the date is put right and "Sichern" stores. Either way the store names
// the classes again, and "Ja" and "Nein" each store what they say; the
// second window's grade and what the list stored stay.
TEST_F(ZweiSchreiber, EinGenannterKonfliktBleibtBisZurBeantwortetenSpeicherung)
{
    enum class Weg { ListeUndNaechster, AbgelehntesDatum };
    struct Fall
    {
        const char* name;
        Weg weg;
        const char* antwort;
        qint64 von;
        qint64 bis;
    };
    const Fall faelle[] = {
        {"year-group list, Nächster, Ja", Weg::ListeUndNaechster, "Ja", 8, 8},
        {"year-group list, Nächster, Nein", Weg::ListeUndNaechster, "Nein", 6, 6},
        {"refused date, Sichern, Ja", Weg::AbgelehntesDatum, "Ja", 8, 8},
        {"refused date, Sichern, Nein", Weg::AbgelehntesDatum, "Nein", 6, 6},
    };
    const QString genannt = Ueberschreibt(QStringLiteral("Fremdsprache S: von, bis"));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        const Felder vorher = FelderVon(Gespeichert());
        const QStringList vorherSprachen = Sprachen(Gespeichert());
        const QString geburtstag = Gespeichert().Basis->Geburtstag;
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        SpanischDazu(*a, QStringLiteral("Klasse 8"));
        SpanischDazu(*b, QStringLiteral("Klasse 6"), QStringLiteral("2"));
        if (fall.weg == Weg::AbgelehntesDatum)
            TippenInDaten(*a, a->Daten()->EditGeburtsdatum(), QStringLiteral("31.02.2007"));
        {
            Meldungsfenster meldungen;
            if (fall.weg == Weg::ListeUndNaechster) {
                meldungen.KnopfSpaeter(Frage(genannt), QStringLiteral("Abbrechen"));
            } else {
                meldungen.KnopfSpaeter(Frage(genannt), QStringLiteral("Ja"));
                meldungen.KnopfSpaeter(QStringLiteral("Das Feld „Geburtsdatum“ enthält kein gültiges Datum. Die "
                                                      "Daten wurden nicht gesichert."),
                                       QStringLiteral("OK"));
                meldungen.KnopfSpaeter(
                    QStringLiteral("Das Schülerfenster von %1 bleibt mit den nicht gesicherten Änderungen geöffnet.")
                        .arg(Gespeichert().Name()),
                    QStringLiteral("OK"));
            }
            b->zToolSichern->trigger();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_GE(meldungen.Texte.size(), 1);
            EXPECT_TRUE(meldungen.Texte.front().endsWith(genannt)) << meldungen.Texte.front().toStdString();
            if (fall.weg == Weg::AbgelehntesDatum) {
                EXPECT_EQ(meldungen.Texte.mid(1),
                          QStringList({QStringLiteral("Das Feld „Geburtsdatum“ enthält kein gültiges Datum. Die "
                                                      "Daten wurden nicht gesichert."),
                                       QStringLiteral("Das Schülerfenster von Albers, Anna bleibt mit den nicht "
                                                      "gesicherten Änderungen geöffnet.")}));
            }
        }
        ASSERT_TRUE(a) << "the window stays with its edits";
        EXPECT_EQ(Sprache(Gespeichert(), "S"), QStringLiteral("S von=6 bis=6 Note=2 GeR=-- manuell=0 neu=0 Sonstiges="))
            << "the second window's Spanish";
        EXPECT_EQ(Sprache(*a->Steuerung().derSchueler, "S"),
                  QStringLiteral("S von=8 bis=8 Note=2 GeR=-- manuell=0 neu=0 Sonstiges="))
            << "the window keeps its classes and takes the grade it left alone";

        Felder erwartet = vorher;
        QString erwartetGeburtstag = geburtstag;
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(genannt, QString::fromUtf8(fall.antwort));
        if (fall.weg == Weg::ListeUndNaechster) {
            Jahrgangsfenster* j = Jahrgangsliste();
            ASSERT_NE(j, nullptr);
            InJahrgangsliste(*j, {"Geburtsort", QStringLiteral("Soest")});
            ASSERT_EQ(Gespeichert().Basis->Geburtsort, QStringLiteral("Soest"));
            erwartet[QStringLiteral("Geburtsort")] = QStringLiteral("Soest");
            a->activateWindow();
        } else {
            TippenInDaten(*a, a->Daten()->EditGeburtsdatum(), QStringLiteral("1.8.2007"));
            erwartetGeburtstag = QStringLiteral("01.08.2007");
        }
        // The languages tab shows the window's classes beside the grade.
        a->Panel()->setCurrentIndex(S::Sprachen);
        auto* seite = qobject_cast<SprachenSeite*>(a->Seite(S::Sprachen));
        EXPECT_EQ(seite->SpracheVon(3)->text(), QStringLiteral("Klasse 8"));
        EXPECT_EQ(seite->SprachNote(3)->text(), QStringLiteral("2"));
        if (fall.weg == Weg::ListeUndNaechster)
            a->zToolVor->trigger();
        else
            a->zToolSichern->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(meldungen.Texte.size(), 1) << "the clash is asked again";
        EXPECT_EQ(meldungen.Texte.front(), genannt);

        const Schueler& s = Gespeichert();
        QStringList sprachen = vorherSprachen;
        sprachen
            << QStringLiteral("S von=%1 bis=%2 Note=2 GeR=-- manuell=0 neu=0 Sonstiges=").arg(fall.von).arg(fall.bis);
        EXPECT_EQ(Sprachen(s), sprachen);
        EXPECT_EQ(s.Basis->Geburtstag, erwartetGeburtstag);
        for (const auto& [feld, wert] : FelderVon(s))
            EXPECT_EQ(wert, erwartet.at(feld)) << "stored " << feld.toStdString();
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

namespace
{
// The first window's answers where the question names SN: the closing
// question's, or "Abbrechen" and then its next "Sichern"'s; and whether the
// answer keeps the window's SN.
struct SnAntwort
{
    const char* name;
    QStringList antworten;
    bool behalten;
};

const std::vector<SnAntwort>& SnAntworten()
{
    static const std::vector<SnAntwort> antworten = {
        {"Ja", {"Ja"}, true},
        {"Nein", {"Nein"}, false},
        {"Abbrechen, then Sichern and Ja", {"Abbrechen", "Ja"}, true},
        {"Abbrechen, then Sichern and Nein", {"Abbrechen", "Nein"}, false},
    };
    return antworten;
}
} // namespace

// Spanish begun in the upper stage (SN) on Albers's course path. The first
// window chooses its level by hand (Control and the GeR button), the second
// takes SN out of the course path with the eraser and stores. The first
// window's question names the row, the language and its level as one
// clash: "Ja" stores the row with its grades and the language with the
// window's level, "Nein" neither; after "Abbrechen" the window keeps its
// level and its next "Sichern" asks again.
TEST_F(ZweiSchreiber, EineNeueSpracheUndIhrFachSindEinKonflikt)
{
    const QString genannt = Ueberschreibt(QStringLiteral("Fach SN; Fremdsprache SN; Fremdsprache SN: GeR"));
    for (const SnAntwort& fall : SnAntworten()) {
        SCOPED_TRACE(fall.name);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        ASSERT_NO_FATAL_FAILURE(SpanischDerOberstufe());
        const QStringList vorherZeile = Zeile(Gespeichert(), "SN");
        const QStringList vorherSprachen = Sprachen(Gespeichert());
        const Felder vorher = FelderVon(Gespeichert());
        const qint64 snZeile = Gespeichert().Basis->Sprachen->Anzahl();
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        auto* seite = qobject_cast<SprachenSeite*>(a->Seite(S::Sprachen));
        Schuelertexte::AusSprachmenue(*a, &SprachenSeite::GeR, snZeile, QStringLiteral("B1"), Qt::ControlModifier);
        ASSERT_EQ(seite->GeR(snZeile)->text(), QStringLiteral("B1"));
        FachLoeschen(*b, "SN", false);
        ASSERT_EQ(b->Steuerung().derSchueler->Basis->Sprachen->FindeSprache(QStringLiteral("SN")), nullptr);
        const QString frage = AndererSichert(*b, genannt, fall.antworten.front());
        EXPECT_TRUE(frage.endsWith(genannt)) << frage.toStdString();
        if (fall.antworten.size() > 1) {
            ASSERT_TRUE(a) << "the window stays with its edit";
            EXPECT_TRUE(Zeile(Gespeichert(), "SN").isEmpty()) << "the second window's path";
            EXPECT_EQ(seite->GeR(snZeile)->text(), QStringLiteral("B1")) << "the window keeps its level";
            EXPECT_EQ(Sprache(*a->Steuerung().derSchueler, "SN").section(QLatin1Char(' '), 4, 5),
                      QStringLiteral("GeR=B1 manuell=1"));
            EXPECT_EQ(SichernMit(*a, genannt, fall.antworten.at(1)), QStringList {genannt})
                << "the clash is asked again";
        } else {
            EXPECT_TRUE(a.isNull());
        }
        const Schueler& s = Gespeichert();
        QStringList sprachen = vorherSprachen;
        if (fall.behalten) {
            EXPECT_EQ(Zeile(s, "SN"), vorherZeile) << "the row with its grades";
            sprachen.last() = QStringLiteral("SN von=0 bis=0 Note= GeR=B1 manuell=1 neu=1 Sonstiges=");
        } else {
            EXPECT_TRUE(Zeile(s, "SN").isEmpty());
            sprachen.removeLast();
        }
        EXPECT_EQ(Sprachen(s), sprachen);
        for (const auto& [feld, wert] : FelderVon(s))
            EXPECT_EQ(wert, vorher.at(feld)) << "stored " << feld.toStdString();
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}

// Spanish begun in the upper stage (SN) on Albers's course path, after her
// English and French. The first window chooses SN's level by hand; the
// second takes SN out of the course path with the eraser, gives Spanish of
// the lower stage to the first free row and stores. The first window's
// question names SN's row, the language and its level. Whichever way the
// window stores, the languages stand in one order: what the other window
// stored where it stored it, the window's SN after it, with its level. "Ja"
// at once, or "Abbrechen", the window then showing that order, and "Ja" at
// its next "Sichern" store the same record; "Nein" keeps the other window's.
TEST_F(ZweiSchreiber, EineBehalteneSpracheStehtHinterDerDesAnderen)
{
    const QString genannt = Ueberschreibt(QStringLiteral("Fach SN; Fremdsprache SN; Fremdsprache SN: GeR"));
    for (const SnAntwort& fall : SnAntworten()) {
        SCOPED_TRACE(fall.name);
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        ASSERT_NO_FATAL_FAILURE(SpanischDerOberstufe());
        const QStringList vorherZeile = Zeile(Gespeichert(), "SN");
        const QStringList vorherSprachen = Sprachen(Gespeichert());
        QPointer<Schuelerfenster> a = Schuelerfenster::Oeffnen(position);
        QPointer<Schuelerfenster> b = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(a && b);
        Schuelertexte::AusSprachmenue(*a, &SprachenSeite::GeR, 3, QStringLiteral("B1"), Qt::ControlModifier);
        const QString snImFenster = Sprache(*a->Steuerung().derSchueler, "SN");
        ASSERT_EQ(snImFenster.section(QLatin1Char(' '), 4, 5), QStringLiteral("GeR=B1 manuell=1"));
        FachLoeschen(*b, "SN", false);
        SpanischDazu(*b, QStringLiteral("Klasse 6"));
        const QStringList vonB = Sprachen(*b->Steuerung().derSchueler);
        ASSERT_EQ(vonB.size(), 3);
        ASSERT_EQ(vonB.mid(0, 2), vorherSprachen.mid(0, 2));
        ASSERT_TRUE(vonB.last().startsWith(QStringLiteral("S "))) << vonB.last().toStdString();
        const QString frage = AndererSichert(*b, genannt, fall.antworten.front());
        EXPECT_TRUE(frage.endsWith(genannt)) << frage.toStdString();
        // English, French and the lower stage's Spanish as the second window
        // stored them, the window's SN behind them.
        QStringList erwartet = vonB;
        if (fall.behalten)
            erwartet << snImFenster;
        if (fall.antworten.size() > 1) {
            ASSERT_TRUE(a) << "the window stays with its edit";
            EXPECT_EQ(Sprachen(*a->Steuerung().derSchueler), vonB + QStringList {snImFenster})
                << "the window shows the order a store keeps";
            auto* seite = qobject_cast<SprachenSeite*>(a->Seite(S::Sprachen));
            EXPECT_EQ(seite->SekIFach(4)->text(), QStringLiteral("SN - Spanisch (neu einsetzend)"))
                << "and shows it on the tab";
            EXPECT_EQ(seite->GeR(4)->text(), QStringLiteral("B1"));
            EXPECT_EQ(SichernMit(*a, genannt, fall.antworten.at(1)), QStringList {genannt})
                << "the clash is asked again";
        } else {
            EXPECT_TRUE(a.isNull());
        }
        const Schueler& s = Gespeichert();
        EXPECT_EQ(Sprachen(s), erwartet);
        if (fall.behalten)
            EXPECT_EQ(Zeile(s, "SN"), vorherZeile) << "the row with its grades";
        else
            EXPECT_TRUE(Zeile(s, "SN").isEmpty());
        EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
        AlleFensterZu();
    }
}
