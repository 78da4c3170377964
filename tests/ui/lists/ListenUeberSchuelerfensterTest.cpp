// The course list, the year-group list and an open student window of the
// same student as writers of one record, on the sample school's Albers: what
// the lists store (note, additional grade, grade, absences, report-card
// entry, text, Abitur grade, personal data) stays in the student's record
// whatever the window then does, and a window nobody typed into stays
// unchanged. The lists are typed into as a teacher does, the window is
// answered through its real message boxes.

#include "Schreiberfixtur.h"

#include "student/Fehlstunden.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/FehlstundenSeite.h"
#include "ui/student/LaufbahnSeite.h"
#include "ui/student/LaufbahnTafel.h"

namespace
{
// The question of a window with edits that is closed.
const QString kSchliessenFrage = QStringLiteral(
    "Die geänderten Daten von %1 wurden noch nicht gesichert. Soll das Schülerfenster dennoch geschlossen werden?");
// The grid's question before its eraser takes German with its grades.
const QString kFachLoeschenFrage = QStringLiteral("Das Fach Deutsch hat Noten in 3 Halbjahren und Markierungen. Soll "
                                                  "es mit allen Noten und Markierungen gelöscht werden?");

// How the student window ends after the lists wrote.
enum class Ende {
    Sichern,
    Naechster,
    // The window closed by the user, "Ja" to closing anyway.
    SchliessenJa,
    // The closing stopped by Escape or "Nein", then "Sichern".
    SchliessenEscape,
    SchliessenNein,
    // Another window of the student stores its town: this window's question
    // to store its own edits is answered; after Escape ("Abbrechen") the
    // window stays open, then "Sichern".
    AndererJa,
    AndererEscape,
    AndererNein,
};

} // namespace

// Each case: the window untouched or with a street typed, both lists write
// every entry, the window ends; the stored record holds every entry of the
// lists, the window's street where its end stores it, and nothing else
// changed. An untouched window offers nothing to store.
TEST_F(ListenUeberSchuelerfenster, WasDieListenSpeichernBleibtImDatensatz)
{
    struct Fall
    {
        const char* name;
        bool getippt;
        Ende ende;
    };
    const Fall faelle[] = {
        {"untouched, Sichern", false, Ende::Sichern},
        {"untouched, Nächster", false, Ende::Naechster},
        {"untouched, closed", false, Ende::SchliessenJa},
        {"untouched, another window stores", false, Ende::AndererJa},
        {"typed, Sichern", true, Ende::Sichern},
        {"typed, Nächster", true, Ende::Naechster},
        {"typed, closed with Ja", true, Ende::SchliessenJa},
        {"typed, closing stopped by Escape, Sichern", true, Ende::SchliessenEscape},
        {"typed, closing stopped by Nein, Sichern", true, Ende::SchliessenNein},
        {"typed, another window stores, Ja", true, Ende::AndererJa},
        {"typed, another window stores, Escape", true, Ende::AndererEscape},
        {"typed, another window stores, Nein", true, Ende::AndererNein},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What the case shows without a real message box.
        DialogRecorderGuard stumm;
        aufnahme = &*stumm;
        Oeffnen();
        const Felder vorher = FelderVon(Gespeichert());
        QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(f);
        const QString strasse = QStringLiteral("Lindenweg 3");
        if (fall.getippt)
            TippenInDaten(*f, f->Daten()->EditStrasse(), strasse);
        ListenSchreiben();
        ASSERT_TRUE(f);

        // The window shows what the lists stored, and their entries are no
        // edits of its own.
        EXPECT_EQ(f->zToolSichern->isEnabled(), fall.getippt);
        const Felder kopie = FelderVon(*f->Steuerung().derSchueler);
        for (const auto& [feld, wert] : Geschrieben())
            EXPECT_EQ(kopie.at(feld), wert) << "the window's copy, " << feld.toStdString();
        EXPECT_EQ(f->Daten()->EditGeburtsort()->text(), QStringLiteral("Soest"));

        // A window with an edit asks through its real message box; an
        // untouched one asks nothing, which the recorder would show.
        std::optional<Meldungsfenster> meldungen;
        if (fall.getippt)
            meldungen.emplace();
        const auto antworten = [&](Ende ende) {
            if (!meldungen)
                return;
            const QString frage = ende == Ende::AndererJa || ende == Ende::AndererEscape || ende == Ende::AndererNein
                ? Frage(kBleibt)
                : kSchliessenFrage.arg(Gespeichert().Name());
            if (ende == Ende::AndererEscape || ende == Ende::SchliessenEscape)
                meldungen->TasteSpaeter(frage, Qt::Key_Escape);
            else if (ende == Ende::AndererNein || ende == Ende::SchliessenNein)
                meldungen->KnopfSpaeter(frage, QStringLiteral("Nein"));
            else
                meldungen->KnopfSpaeter(frage, QStringLiteral("Ja"));
        };
        bool gespeichertVomFenster = fall.getippt;
        QString ort = vorher.at(QStringLiteral("Ort"));
        switch (fall.ende) {
        case Ende::Sichern: f->zToolSichern->trigger(); break;
        case Ende::Naechster: f->zToolVor->trigger(); break;
        case Ende::SchliessenJa:
            antworten(fall.ende);
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(f.isNull());
            gespeichertVomFenster = false;
            break;
        case Ende::SchliessenEscape:
        case Ende::SchliessenNein:
            antworten(fall.ende);
            f->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(f) << "the window stays with its edit";
            EXPECT_TRUE(f->zToolSichern->isEnabled());
            f->zToolSichern->trigger();
            break;
        case Ende::AndererJa:
        case Ende::AndererEscape:
        case Ende::AndererNein: {
            antworten(fall.ende);
            ort = QStringLiteral("Werl");
            AndererSichertOrt(ort);
            gespeichertVomFenster = fall.getippt && fall.ende != Ende::AndererNein;
            if (meldungen) {
                ASSERT_EQ(meldungen->Texte.size(), 1);
                // The lists' entries are nothing the window overwrites.
                EXPECT_TRUE(meldungen->Texte.front().endsWith(kBleibt)) << meldungen->Texte.front().toStdString();
            }
            if (fall.getippt && fall.ende == Ende::AndererEscape) {
                ASSERT_TRUE(f) << "the window stays with its edit";
                EXPECT_EQ(f->Daten()->EditOrt()->text(), ort) << "it shows what the other window stored";
                EXPECT_TRUE(f->zToolSichern->isEnabled());
                f->zToolSichern->trigger();
                break;
            }
            EXPECT_TRUE(f.isNull()) << "the window of the student stored elsewhere closes";
            break;
        }
        }
        if (!meldungen) {
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << "an untouched window asks nothing";
            EXPECT_TRUE(stumm->Meldungen.isEmpty()) << stumm->Meldungen.join('\n').toStdString();
        }
        meldungen.reset();

        // The stored record: the lists' entries, the other window's town and
        // the window's street where its end stored it; nothing else.
        Felder erwartet = vorher;
        for (const auto& [feld, wert] : Geschrieben())
            erwartet[feld] = wert;
        erwartet[QStringLiteral("Ort")] = ort;
        if (gespeichertVomFenster)
            erwartet[QStringLiteral("Straße")] = strasse;
        for (const auto& [feld, wert] : FelderVon(Gespeichert()))
            EXPECT_EQ(wert, erwartet.at(feld)) << "stored " << feld.toStdString();
        AlleFensterZu();
    }
}

// A remark typed into the window's report-card tab stays in the window and is
// stored beside the year-group list's entry of another half-year.
TEST_F(ListenUeberSchuelerfenster, EineGetippteBemerkungBleibtNebenDemEintragDerListe)
{
    Oeffnen();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    f->activateWindow();
    f->Panel()->setCurrentIndex(S::Zeugnis);
    auto* zeugnis = qobject_cast<ZeugnisSeite*>(f->Seite(S::Zeugnis));
    ASSERT_NE(zeugnis, nullptr);
    zeugnis->HalbjahrPanel->setCurrentIndex(2);
    QPlainTextEdit* bemerkung = zeugnis->KNBemerkungen[2];
    bemerkung->setFocus();
    QTest::keyClicks(bemerkung, QStringLiteral("versetzt"));
    ASSERT_EQ(f->Steuerung().derSchueler->Zeugnis->BemerkungenLiefern(3), QStringLiteral("versetzt"));

    Jahrgangsfenster* jahrgang = Jahrgangsliste();
    ASSERT_NE(jahrgang, nullptr);
    InJahrgangsliste(*jahrgang, {"Bemerkungen-4", QStringLiteral("nimmt an der AG teil")});
    EXPECT_EQ(bemerkung->toPlainText(), QStringLiteral("versetzt"));
    EXPECT_EQ(zeugnis->KNBemerkungen[3]->toPlainText(), QStringLiteral("nimmt an der AG teil"));
    EXPECT_TRUE(f->zToolSichern->isEnabled());

    f->zToolSichern->trigger();
    EXPECT_EQ(Gespeichert().Zeugnis->BemerkungenLiefern(3), QStringLiteral("versetzt"));
    EXPECT_EQ(Gespeichert().Zeugnis->BemerkungenLiefern(4), QStringLiteral("nimmt an der AG teil"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
}

// New kinds of additional grades while the window holds an edit: the
// window's base follows them, so that another window's grade stored after
// is neither a conflict nor overwritten, nor is the note a list wrote.
TEST_F(ListenUeberSchuelerfenster, NeueZusatznotenartenMachenKeinenKursZurEigenenAenderung)
{
    Oeffnen();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    TippenInDaten(*f, f->Daten()->EditStrasse(), QStringLiteral("Lindenweg 3"));
    KUVRADaten::BasisZusatzNoten->Anfuegen(
        std::make_shared<ZusatzNote>(QStringLiteral("REF"), QStringLiteral("Referat")));
    Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    EXPECT_TRUE(f->zToolSichern->isEnabled());
    Kursfenster* kurs = Kursliste();
    ASSERT_NE(kurs, nullptr);
    InKursliste(*kurs, {"Hinweis", QStringLiteral("Referat")});

    // Another window of the student types a grade of German in Q1.1 on its
    // courses tab and stores it.
    QPointer<Schuelerfenster> anderer = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(anderer);
    anderer->activateWindow();
    anderer->Panel()->setCurrentIndex(S::Kurse);
    auto* kurse = qobject_cast<KurseSeite*>(anderer->Seite(S::Kurse));
    ASSERT_NE(kurse, nullptr);
    kurse->PopupSemester()->setCurrentIndex(2);
    // The tab's rows are the subjects with a course in the half-year.
    const LaufbahnDatenPtr q11 =
        anderer->Steuerung().derSchueler->LiefereLaufbahndatenNachHalbjahren(Menge(QStringLiteral("3")));
    qint64 zeile = -1;
    for (qint64 z = 0; z <= q11->FachdatenMax(); ++z)
        if (q11->FachdatenZeigen(z)->Fachkuerzel == QLatin1String("D"))
            zeile = z;
    ASSERT_GE(zeile, 0);
    ASSERT_EQ(kurse->Kursdatenliste()->Modell()->Zeilenzahl(), q11->FachdatenMax() + 1);
    ASSERT_TRUE(kurse->Kursdatenliste()->ZelleBearbeiten(zeile, 0));
    QLineEdit* editor = Seitenlayout::OffenerEditor(*kurse->Kursdatenliste());
    ASSERT_NE(editor, nullptr);
    const QString note = noten->WertToKuerzel(3);
    editor->selectAll();
    QTest::keyClicks(editor, note);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    {
        // The store's question through the real message box; what comes
        // before and after it goes to the recorder.
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(Frage(kBleibt), QStringLiteral("Ja"));
        anderer->zToolSichern->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());
        ASSERT_EQ(meldungen.Texte.size(), 1);
        EXPECT_TRUE(meldungen.Texte.front().endsWith(kBleibt)) << meldungen.Texte.front().toStdString();
    }
    const KursPtr d = Gespeichert().LiefereKurs(QStringLiteral("D"), 3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Note, note);
    EXPECT_EQ(d->ZusatzInfo, QStringLiteral("Referat"));
    EXPECT_EQ(d->ZusatzNoten->MaxZusatzNoten(), 1) << "both kinds";
    EXPECT_EQ(Gespeichert().Basis->Strasse, QStringLiteral("Lindenweg 3"));
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join('\n').toStdString();
}

namespace
{
// How the window ends after its edit and the list's entry: its own save, the
// next student, or another window of the student stores and this window's
// question is answered "Ja".
enum class Abschluss { Sichern, Naechster, AndererJa };
} // namespace

// What one list column writes is one field of the comparison: the window
// changes one part of a record, the list writes another part of the same
// record; the window shows the list's value at once, and whatever way the
// window ends, the stored record holds both, with no question.
TEST_F(ListenUeberSchuelerfenster, FensterUndListeSchreibenTeileEinesDatensatzes)
{
    struct Teil
    {
        const char* name;
        // The window's edit, typed into its tab.
        std::function<void(Schuelerfenster&)> fenster;
        // The list's entry.
        std::function<void()> liste;
        // Checks a record (the stored one, or the window's copy) for both.
        std::function<void(const Schueler&)> beide;
    };
    const Teil teile[] = {
        {"the unexcused absences of the courses tab and the course list's absences",
         [](Schuelerfenster& f) { ImKursreiter(f, 2, QStringLiteral("2")); },
         [this] {
             Kursfenster* k = Kursliste();
             ASSERT_NE(k, nullptr);
             InKursliste(*k, {"Fehlstd", QStringLiteral("10")});
         },
         [](const Schueler& s) {
             const KursPtr d = s.LiefereKurs(QStringLiteral("D"), 3);
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(std::pair(d->Fehl, d->UnentFehl), std::pair(qint64 {10}, qint64 {2}));
         }},
        {"the volunteered oral examination of the Abitur tab and the year-group list's written grade",
         [](Schuelerfenster& f) {
             f.activateWindow();
             f.Panel()->setCurrentIndex(S::Abitur);
             auto* abitur = qobject_cast<AbiturSeite*>(f.Seite(S::Abitur));
             ASSERT_NE(abitur, nullptr);
             ASSERT_TRUE(abitur->AbiMuendlichFreiwillig.at(0)->isEnabled());
             QTest::mouseClick(abitur->AbiMuendlichFreiwillig.at(0), Qt::LeftButton);
         },
         [this] {
             Jahrgangsfenster* j = Jahrgangsliste();
             ASSERT_NE(j, nullptr);
             InJahrgangsliste(*j, {"schriftliche Punkte(kurz)-A1", QStringLiteral("10")});
         },
         [](const Schueler& s) {
             const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(1);
             EXPECT_TRUE(a->freiwillig);
             const APODateiPtr& apo = KUVRADaten::APODaten;
             EXPECT_EQ(a->NoteSchriftlich, apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1)->WertToKuerzel(10));
         }},
        {"a grade of French on the courses tab, the class English began in on the languages tab and the "
         "course list's grade of English",
         [this](Schuelerfenster& f) {
             ImKursreiter(f, 0, noten->WertToKuerzel(11), "F");
             ASSERT_EQ(f.Steuerung().derSchueler->Basis->Sprachen->ZeigeSprache(1)->Fach, QStringLiteral("E"));
             SpracheBeginntIn(f, 1, QStringLiteral("Klasse 6"));
         },
         [this] {
             Kursfenster* k = Kursliste("E");
             ASSERT_NE(k, nullptr);
             InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
         },
         [this](const Schueler& s) {
             EXPECT_EQ(s.LiefereKurs(QStringLiteral("F"), 3)->Note, noten->WertToKuerzel(11));
             EXPECT_EQ(s.LiefereKurs(QStringLiteral("E"), 3)->Note, noten->WertToKuerzel(9));
             // The language list copies both grades, and keeps the class.
             const SprachKursPtr englisch = s.Basis->Sprachen->FindeSprache(QStringLiteral("E"));
             ASSERT_NE(englisch, nullptr);
             EXPECT_EQ(englisch->SIVon, 6);
             EXPECT_EQ(englisch->Noten.value(3), noten->WertToKuerzel(9));
             EXPECT_EQ(s.Basis->Sprachen->FindeSprache(QStringLiteral("F"))->Noten.value(3), noten->WertToKuerzel(11));
         }},
        {"the remark of German on the courses tab and the course list's grade of German",
         // Grade, absences, unexcused absences, the kind "Mündlich", the remark.
         [](Schuelerfenster& f) { ImKursreiter(f, 4, QStringLiteral("Referat im Fenster")); },
         [this] {
             Kursfenster* k = Kursliste();
             ASSERT_NE(k, nullptr);
             InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
         },
         [this](const Schueler& s) {
             const KursPtr d = s.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(d->Note, noten->WertToKuerzel(9));
             EXPECT_EQ(d->ZusatzInfo, QStringLiteral("Referat im Fenster"));
         }},
        {"the hand-kept total of Q1.1 and the year-group list's total of Q1.2",
         [](Schuelerfenster& f) {
             f.activateWindow();
             f.Panel()->setCurrentIndex(S::Fehlstd);
             auto* fehl = qobject_cast<FehlstundenSeite*>(f.Seite(S::Fehlstd));
             ASSERT_NE(fehl, nullptr);
             QTest::mouseClick(fehl->CheckFehlSumme(), Qt::LeftButton);
             ASSERT_FALSE(fehl->EditFehl(3)->isReadOnly());
             fehl->EditFehl(3)->setFocus();
             fehl->EditFehl(3)->selectAll();
             QTest::keyClicks(fehl->EditFehl(3), QStringLiteral("5"));
         },
         [this] {
             Jahrgangsfenster* j = Jahrgangsliste();
             ASSERT_NE(j, nullptr);
             InJahrgangsliste(*j, {"Manuell Fehlstd-4", QStringLiteral("7")});
         },
         [](const Schueler& s) {
             const Fehlstunden& f = *s.Basis->Fehlstd;
             EXPECT_TRUE(f.Manuell);
             EXPECT_EQ(f.FehlStundenLiefern(3), 5);
             EXPECT_EQ(f.FehlStundenLiefern(4), 7);
         }},
    };
    for (const Teil& teil : teile)
        for (const Abschluss abschluss : {Abschluss::Sichern, Abschluss::Naechster, Abschluss::AndererJa}) {
            SCOPED_TRACE(teil.name);
            SCOPED_TRACE(int(abschluss));
            DialogRecorderGuard stumm;
            aufnahme = &*stumm;
            Oeffnen();
            // Enough absences in German's course of Q1.1 for the unexcused ones typed.
            Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Fehl = 4;
            QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(f);
            teil.fenster(*f);
            ASSERT_TRUE(f->zToolSichern->isEnabled()) << "the window's edit is pending";
            teil.liste();
            ASSERT_TRUE(f);
            // The window shows the list's value beside its own edit at once.
            teil.beide(*f->Steuerung().derSchueler);
            EXPECT_TRUE(f->zToolSichern->isEnabled());
            switch (abschluss) {
            case Abschluss::Sichern: f->zToolSichern->trigger(); break;
            case Abschluss::Naechster: f->zToolVor->trigger(); break;
            case Abschluss::AndererJa: {
                Meldungsfenster meldungen;
                meldungen.KnopfSpaeter(Frage(kBleibt), QStringLiteral("Ja"));
                AndererSichertOrt(QStringLiteral("Werl"));
                EXPECT_TRUE(f.isNull());
                ASSERT_EQ(meldungen.Texte.size(), 1);
                EXPECT_TRUE(meldungen.Texte.front().endsWith(kBleibt)) << meldungen.Texte.front().toStdString();
                EXPECT_EQ(Gespeichert().Basis->Ort, QStringLiteral("Werl"));
                break;
            }
            }
            teil.beide(Gespeichert());
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            EXPECT_TRUE(stumm->Meldungen.isEmpty()) << stumm->Meldungen.join('\n').toStdString();
            AlleFensterZu();
        }
}

namespace
{
// The question the window's own save asks where a list stored a field the
// window changed too.
QString Ueberschreibt(const QString& felder)
{
    return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die dort "
                          "gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
        .arg(felder);
}

enum class Antwort { Ja, Nein, Escape };
} // namespace

// The window and a list change one field: the window's "Sichern" or
// "Nächster" never stores over the list's value unasked. The question names
// the field; "Ja" stores the window's value, "Nein" keeps the list's and
// stores the window's other edit, Escape stores nothing and leaves the window
// with its edits, to be stored later.
TEST_F(ListenUeberSchuelerfenster, EinFeldBeiderWirdVorDemSichernGenannt)
{
    struct Feld
    {
        const char* name;
        QString genannt;
        std::function<void(Schuelerfenster&)> fenster;
        std::function<void()> liste;
        std::function<QString(const Schueler&)> wert;
        QString vomFenster;
        QString vonListe;
    };
    const auto note = [](const Schueler& s) { return s.LiefereKurs(QStringLiteral("D"), 3)->Note; };
    // The grade system of Q1.1, for the grades typed and listed.
    Oeffnen();
    const Feld felder[] = {
        {"the grade of German in Q1.1", QStringLiteral("Fach D (Q1.1): Note"),
         [this](Schuelerfenster& f) { ImKursreiter(f, 0, noten->WertToKuerzel(3)); },
         [this] {
             Kursfenster* k = Kursliste();
             ASSERT_NE(k, nullptr);
             InKursliste(*k, {"Punkte(kurz)", QStringLiteral("9")});
         },
         note, noten->WertToKuerzel(3), noten->WertToKuerzel(9)},
        {"the notes", QStringLiteral("Notizen"),
         [](Schuelerfenster& f) {
             f.activateWindow();
             f.Panel()->setCurrentIndex(S::Daten);
             QPlainTextEdit* notizen = f.Daten()->EditMerkmal();
             notizen->setFocus();
             notizen->selectAll();
             QTest::keyClicks(notizen, QStringLiteral("im Fenster"));
         },
         [this] {
             Jahrgangsfenster* j = Jahrgangsliste();
             ASSERT_NE(j, nullptr);
             InJahrgangsliste(*j, {"Notizen", QStringLiteral("in der Liste")});
         },
         [](const Schueler& s) { return s.Basis->Merkmal; }, QStringLiteral("im Fenster"),
         QStringLiteral("in der Liste")},
        {"a report-card remark of Q1.1", QStringLiteral("Bemerkungen (Q1.1)"),
         [](Schuelerfenster& f) {
             f.activateWindow();
             f.Panel()->setCurrentIndex(S::Zeugnis);
             auto* zeugnis = qobject_cast<ZeugnisSeite*>(f.Seite(S::Zeugnis));
             ASSERT_NE(zeugnis, nullptr);
             zeugnis->HalbjahrPanel->setCurrentIndex(2);
             QPlainTextEdit* bemerkung = zeugnis->KNBemerkungen[2];
             bemerkung->setFocus();
             QTest::keyClicks(bemerkung, QStringLiteral("versetzt"));
         },
         [this] {
             Jahrgangsfenster* j = Jahrgangsliste();
             ASSERT_NE(j, nullptr);
             InJahrgangsliste(*j, {"Bemerkungen-3", QStringLiteral("nimmt teil")});
         },
         [](const Schueler& s) { return s.Zeugnis->BemerkungenLiefern(3); }, QStringLiteral("versetzt"),
         QStringLiteral("nimmt teil")},
    };
    struct Fall
    {
        Antwort antwort;
        bool naechster;
    };
    const Fall faelle[] = {{Antwort::Ja, false},
                           {Antwort::Nein, false},
                           {Antwort::Escape, false},
                           {Antwort::Ja, true},
                           {Antwort::Escape, true}};
    const QString strasse = QStringLiteral("Lindenweg 3");
    for (const Feld& feld : felder)
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(feld.name);
            SCOPED_TRACE(int(fall.antwort));
            SCOPED_TRACE(fall.naechster ? "Nächster" : "Sichern");
            DialogRecorderGuard stumm;
            aufnahme = &*stumm;
            Oeffnen();
            QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
            ASSERT_TRUE(f);
            TippenInDaten(*f, f->Daten()->EditStrasse(), strasse);
            feld.fenster(*f);
            feld.liste();
            ASSERT_TRUE(f);
            EXPECT_EQ(feld.wert(Gespeichert()), feld.vonListe) << "the list stored";
            EXPECT_EQ(feld.wert(*f->Steuerung().derSchueler), feld.vomFenster) << "the window keeps its edit";
            {
                Meldungsfenster meldungen;
                const QString frage = Ueberschreibt(feld.genannt);
                switch (fall.antwort) {
                case Antwort::Ja: meldungen.KnopfSpaeter(frage, QStringLiteral("Ja")); break;
                case Antwort::Nein: meldungen.KnopfSpaeter(frage, QStringLiteral("Nein")); break;
                case Antwort::Escape: meldungen.TasteSpaeter(frage, Qt::Key_Escape); break;
                }
                (fall.naechster ? f->zToolVor : f->zToolSichern)->trigger();
                QCoreApplication::processEvents();
                ASSERT_EQ(meldungen.Texte, QStringList {Ueberschreibt(feld.genannt)});
                QStringList knoepfe = meldungen.Knoepfe.front();
                knoepfe.sort();
                EXPECT_EQ(knoepfe, (QStringList {"Abbrechen", "Ja", "Nein"}));
            }
            ASSERT_TRUE(f);
            if (fall.antwort == Antwort::Escape) {
                // Nothing stored, nothing lost: the window still holds both
                // edits and offers them, and the list's value stands.
                EXPECT_EQ(feld.wert(Gespeichert()), feld.vonListe);
                EXPECT_NE(Gespeichert().Basis->Strasse, strasse);
                EXPECT_EQ(f->Steuerung().derSchueler->Basis->Name, Gespeichert().Basis->Name) << "still Albers";
                EXPECT_EQ(feld.wert(*f->Steuerung().derSchueler), feld.vomFenster);
                EXPECT_EQ(f->Steuerung().derSchueler->Basis->Strasse, strasse);
                EXPECT_TRUE(f->zToolSichern->isEnabled());
            } else {
                EXPECT_EQ(feld.wert(Gespeichert()), fall.antwort == Antwort::Ja ? feld.vomFenster : feld.vonListe);
                EXPECT_EQ(Gespeichert().Basis->Strasse, strasse) << "the window's other edit is stored";
                if (!fall.naechster) {
                    EXPECT_EQ(feld.wert(*f->Steuerung().derSchueler), feld.wert(Gespeichert()))
                        << "the window shows what was stored";
                    EXPECT_FALSE(f->zToolSichern->isEnabled());
                }
            }
            EXPECT_TRUE(stumm->Anfragen.isEmpty()) << stumm->Anfragen.front().Nachricht.toStdString();
            AlleFensterZu();
        }
}

// Another window removes German, in which this window typed a grade of Q1.1,
// and stores: this window's question names German and its course, and "Ja"
// stores German with the typed grade, as named.
TEST_F(ListenUeberSchuelerfenster, EinEntferntesFachMitGetippterNoteKommtMitJaZurueck)
{
    Oeffnen();
    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(f);
    const QString getippt = noten->WertToKuerzel(3);
    ImKursreiter(*f, 0, getippt);
    ASSERT_EQ(f->Steuerung().derSchueler->LiefereKurs(QStringLiteral("D"), 3)->Note, getippt);

    // The other window's eraser takes German from the course path; it asks
    // first, German having grades.
    QPointer<Schuelerfenster> anderer = Schuelerfenster::Oeffnen(position);
    ASSERT_TRUE(anderer);
    anderer->show();
    anderer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(anderer));
    anderer->Panel()->setCurrentIndex(S::Laufbahn);
    LaufbahnTafel* tafel = static_cast<LaufbahnSeite*>(anderer->Seite(S::Laufbahn))->Tafel();
    qint64 zeile = -1;
    for (qint64 r = 0; r + 1 < tafel->Liste()->model()->rowCount(); ++r)
        if (const FachDatenPtr fach = tafel->Steuerung().Fach(r); fach && fach->Fachkuerzel == QLatin1String("D"))
            zeile = r;
    ASSERT_GE(zeile, 0);
    anderer->zToolLoeschen->trigger();
    {
        Meldungsfenster frage;
        frage.KnopfSpaeter(kFachLoeschenFrage, QStringLiteral("Ja"));
        QTest::mouseClick(tafel->Liste()->viewport(), Qt::LeftButton, {},
                          tafel->Liste()->ZellRechteck(zeile, 0).center());
        ASSERT_EQ(frage.Texte.size(), 1);
    }
    ASSERT_FALSE(anderer->Steuerung().derSchueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
    ASSERT_TRUE(anderer->zToolSichern->isEnabled());

    Meldungsfenster meldungen;
    meldungen.KnopfSpaeter(Frage(Ueberschreibt(QStringLiteral("Fach D; Fach D (Q1.1): Note"))), QStringLiteral("Ja"));
    anderer->zToolSichern->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    ASSERT_EQ(meldungen.Texte.size(), 1);
    EXPECT_TRUE(meldungen.Texte.front().endsWith(Ueberschreibt(QStringLiteral("Fach D; Fach D (Q1.1): Note"))))
        << meldungen.Texte.front().toStdString();
    ASSERT_TRUE(Gespeichert().Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
    EXPECT_EQ(Gespeichert().LiefereKurs(QStringLiteral("D"), 3)->Note, getippt);
}
