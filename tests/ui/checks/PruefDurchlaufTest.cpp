/*
 * Tests the check run that works through a set of students one slice at a time, and the window
 * that shows its progress and results. A slice needs the slot of a semaphore shared by all runs,
 * checks one student and gives the slot back, so several runs take turns. Some tests let the event
 * loop drive the run, others call NaechsteScheibe or BisZumEnde to change data at an exact point
 * between two students. Beside the run the window writes its listing, which must end up equal to
 * one built anew from the records. The remaining tests cover aborting, restarting and students
 * whose check throws.
 */
#include "Prueffixtur.h"

#include "core/Nachrichtenempfaenger.h"
#include "student/Pruefling.h"
#include "ui/checks/Pruefdurchlauf.h"
#include "ui/controls/Prueftextfeld.h"

#include <QProgressBar>
#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTest>

#include <memory>
#include <stdexcept>

// The check run: slices over the members in list order, the semaphore's turn
// taking, members leaving during the run and the window's end of run.

namespace
{
// Records what the run's window shows when MGeprueft arrives.
class Zeuge : public Nachrichtenempfaenger
{
public:
    // Takes a reference to the caller's pointer because the witness is created before the window.
    // The pointer is still null then and must be set by the time MGeprueft arrives.
    explicit Zeuge(PruefFenster*& fenster)
        : zFenster(fenster)
    {
        Nachrichtenzentrum::Anmelden(this);
    }
    // The message centre was given this object's address, so the registration has to end before
    // the object does.
    ~Zeuge() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Zeuge"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return false; }
    // The state is copied at the moment of the message. Reading it after the run could not tell
    // what was already done when the message went out and what followed.
    void MGeprueft(const Menge& schueler) override
    {
        Menge = schueler.Ausgeben();
        BalkenVersteckt = zFenster->ProgressBalken()->isHidden();
        Gelistet = zFenster->TextfeldGefuellt();
        DokumentGeaendert = KUVRADaten::aktuelleDatei->Geaendert;
        ++Anzahl;
    }
    QString Menge;
    // The starting values are the opposite of what the test expects, so the expectations cannot
    // hold unless the message really arrived.
    bool BalkenVersteckt = false;
    bool Gelistet = false;
    bool DokumentGeaendert = true;
    int Anzahl = 0;

private:
    PruefFenster*& zFenster;
};

// The listing of a field line by line: text, style and the hidden identifier.
QStringList Zeilen(const Prueftextfeld& feld)
{
    // Each text block becomes one string with its text, its identifier in brackets and then
    // colour/size/weight for each fragment. A line without an identifier shows "[]". Two listings
    // are equal only if their hidden identifiers and formats match as well as their words.
    QStringList zeilen;
    for (QTextBlock b = feld.document()->begin(); b.isValid(); b = b.next()) {
        QString zeile = b.text() + QStringLiteral(" [") + Prueftextfeld::Kennung(b).value_or(QString()) + u']';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            zeile += QStringLiteral(" %1/%2/%3")
                         .arg(f.foreground().color().name())
                         .arg(f.fontPointSize())
                         .arg(f.fontWeight());
        }
        zeilen.append(zeile);
    }
    return zeilen;
}

// Reads the first argument of each recorded signal as a number and keeps the order of emission.
QList<qint64> Werte(const QSignalSpy& spy)
{
    QList<qint64> werte;
    for (const QList<QVariant>& aufruf : spy)
        werte.append(aufruf.at(0).toLongLong());
    return werte;
}
} // namespace

class PruefDurchlaufTest : public Prueffixtur
{
protected:
    std::shared_ptr<const Pruefliste> Hauptliste(qint64 id = 1) const
    {
        return std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, id, *apo);
    }
};

TEST_F(PruefDurchlaufTest, DreiVonZweihundertEndenMitBalkenListeNachrichtUndAenderungInDieserFolge)
{
    QList<qint64> ids;
    // The index is padded to three digits, as in "Name007", so that sorting by name gives the same
    // order as the index.
    for (int i = 0; i < 200; ++i)
        ids.append(Neu(QStringLiteral("Name%1").arg(i, 3, 10, QLatin1Char('0'))));
    // Creating the students may have set the flag. It is cleared so that its later state can be
    // put down to the run.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    PruefFenster* fenster = nullptr;
    Zeuge zeuge(fenster);
    // The set in another order than the list.
    fenster = new PruefFenster(1, Satz({ids.at(150), ids.at(7), ids.at(90)}), apo, true);
    ASSERT_NE(fenster->Durchlauf(), nullptr);
    EXPECT_TRUE(fenster->ProgressBalken()->isVisible());
    EXPECT_EQ(fenster->ProgressBalken()->maximum(), 3);
    // The run follows the student list and not the order in which the set was given: 150, 7, 90
    // becomes 7, 90, 150.
    EXPECT_EQ(fenster->Durchlauf()->Reihenfolge(), (QList<qint64> {ids.at(7), ids.at(90), ids.at(150)}));
    // The window has already started its run, but the slices wait for the event loop. Spies
    // attached before the first wait therefore miss nothing.
    QSignalSpy fortschritt(fenster->Durchlauf(), &Auftrag::Fortschritt);
    QSignalSpy geprueft(fenster->Durchlauf(), &Pruefdurchlauf::SchuelerGeprueft);

    // The window lets go of its run when it ends, so a null Durchlauf() serves as the sign of
    // completion.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->Durchlauf() == nullptr; }, 5000));
    EXPECT_EQ(Werte(fortschritt), (QList<qint64> {1, 2, 3}));
    EXPECT_EQ(Werte(geprueft), (QList<qint64> {ids.at(7), ids.at(90), ids.at(150)}));
    EXPECT_EQ(zeuge.Anzahl, 1);
    EXPECT_EQ(zeuge.Menge, Satz({ids.at(150), ids.at(7), ids.at(90)})->Ausgeben());
    EXPECT_TRUE(zeuge.BalkenVersteckt);
    EXPECT_TRUE(zeuge.Gelistet);
    // This flag and the next line together fix the order at the end: the message goes out first,
    // and only then is the document marked as changed.
    EXPECT_FALSE(zeuge.DokumentGeaendert);
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(fenster->ProgressBalken()->value(), 3);
    EXPECT_EQ(Von(ids.at(7))->Fehlermenge(1)->Anzahl(), 3); // two of its own and the called list's error
    // The neighbour in the list was not in the set, so its results stay empty.
    EXPECT_TRUE(Von(ids.at(8))->Fehlermenge(1)->Leer());
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Prüfergebnisse: Laufbahn"));

    // The same run again finds the stored results: the document and the
    // students stay unchanged.
    KUVRADaten::aktuelleDatei->Geaendert = false;
    // Both the student's and the document's flags are cleared, so that a second run which stored
    // equal results again as a change would be noticed.
    Von(ids.at(7))->GeaendertReset();
    auto* zweites = new PruefFenster(1, Satz({ids.at(150), ids.at(7), ids.at(90)}), apo, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zweites->Durchlauf() == nullptr; }, 5000));
    EXPECT_EQ(zeuge.Anzahl, 2);
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_FALSE(Von(ids.at(7))->Geaendert());
    EXPECT_EQ(Von(ids.at(7))->Fehlermenge(1)->Anzahl(), 3);
}

// The name selects the change made between the first and second slice and also becomes the name of
// the test case, so it has to be unique and made of letters, digits or underscores.
struct Aenderung
{
    const char* fall;
    int geprueft; // students checked
};

class PruefDurchlaufAenderungTest : public PruefDurchlaufTest, public ::testing::WithParamInterface<Aenderung>
{ };

TEST_P(PruefDurchlaufAenderungTest, DerLaufEndetMitDemBalkenAmEnde)
{
    const qint64 a = Neu(QStringLiteral("A"));
    const qint64 b = Neu(QStringLiteral("B"));
    const qint64 c = Neu(QStringLiteral("C"));
    const qint64 d = Neu(QStringLiteral("D"));
    PruefFenster* fenster = new PruefFenster(1, Satz({a, b, c, d}), apo, true);
    Pruefdurchlauf* lauf = fenster->Durchlauf();
    QSignalSpy geprueft(lauf, &Pruefdurchlauf::SchuelerGeprueft);
    QSignalSpy fertig(lauf, &Auftrag::Fertig);
    // One slice checks exactly one student, here A, and returns true as long as the run is not
    // finished. The event loop does not run in this test, so the change below falls between A and
    // B.
    ASSERT_TRUE(lauf->NaechsteScheibe());
    // The listing is written beside the run, student by student.
    ASSERT_NE(fenster->MitschriftDokument(), nullptr);
    // QPointer needs a pointer to a non-const object, hence the cast. It turns null if the window
    // deletes the document, which tells a kept listing from a dropped one at the end.
    const QPointer<QTextDocument> mitschrift = const_cast<QTextDocument*>(fenster->MitschriftDokument());
    EXPECT_TRUE(mitschrift->firstBlock().text().startsWith(QStringLiteral("• A, "))) << mitschrift->toPlainText().toStdString();
    EXPECT_FALSE(mitschrift->toPlainText().contains(QStringLiteral("• B, ")));

    const QString fall = QString::fromLatin1(GetParam().fall);
    if (fall == QLatin1String("ohneHinweise")) {
        fenster->CheckBoxMitWarnung()->setChecked(false);
    } else if (fall == QLatin1String("geloescht")) {
        // C leaves the list and the set.
        KUVRADaten::alleSchueler->LoescheSchuelerMenge(
            Menge(QString::number(KUVRADaten::alleSchueler->LiefereNummerbyID(c) - 1)));
        // The message follows the removal, so the window finds C already gone from the list when
        // it handles it.
        fenster->MSchuelerLoeschen(*Satz({c}));
    } else if (fall == QLatin1String("andereVersion")) {
        // C moves to the other version before the window is told. It no longer belongs to this
        // window's set, and the run goes on to check only three students.
        Von(c)->zAktuelleAPO = andere;
        Von(c)->Basis->APOVersion = 2;
        const qint64 position = KUVRADaten::alleSchueler->LiefereNummerbyID(c);
        fenster->MSchuelerGeaendert(position, position);
    } else if (fall == QLatin1String("eingefuegt")) {
        // A new student in front of all shifts every position.
        const qint64 neu = Neu(QStringLiteral("AA"));
        // The run must hold on to students and not to positions. The new one is not in the set, so
        // the same four are checked, none of them twice and none left out.
        fenster->MSchuelerGeaendert(0, KUVRADaten::alleSchueler->LiefereNummerbyID(neu));
    } else if (fall == QLatin1String("umbenanntOhneNachricht")) {
        // A, listed already, gets another name behind the window's back.
        Von(a)->Basis->Name = QStringLiteral("AX");
    } else if (fall == QLatin1String("geloeschtOhneNachricht")) {
        // The list gets shorter; the set still names the student.
        KUVRADaten::alleSchueler->LoescheSchuelerMenge(
            Menge(QString::number(KUVRADaten::alleSchueler->LiefereNummerbyID(d) - 1)));
    }
    // Runs the slices still due; the first false means that the run has ended.
    while (lauf->NaechsteScheibe()) {
    }
    EXPECT_EQ(fertig.size(), 1);
    EXPECT_EQ(geprueft.size(), GetParam().geprueft);
    // The bar reaches 4 even in the cases where only three students were checked. A student who
    // drops out must not leave it short of its end.
    EXPECT_EQ(fenster->ProgressBalken()->value(), 4);
    EXPECT_TRUE(fenster->ProgressBalken()->isHidden());
    EXPECT_EQ(fenster->Durchlauf(), nullptr);
    // The listing at the end, the one written beside the run where nothing
    // it shows changed, is the one built anew from the records.
    const QStringList amEnde = Zeilen(*fenster->TextFeld());
    // A change the window rebuilds its listing for drops the one written so far.
    const bool neuAufgebaut = fall == QLatin1String("ohneHinweise") || fall == QLatin1String("geloescht") ||
                              fall == QLatin1String("andereVersion") || fall == QLatin1String("umbenanntOhneNachricht");
    // Compares the addresses of the documents: in the undisturbed cases the field takes over the
    // very document written beside the run, otherwise it shows another one.
    EXPECT_EQ(fenster->TextFeld()->document() == mitschrift, !neuAufgebaut);
    EXPECT_EQ(fenster->MitschriftDokument(), nullptr);
    // Builds the listing anew from the records. Equal results before and after show that writing
    // along with the run lost or repeated nothing.
    fenster->ErgebnisZeigen();
    EXPECT_EQ(amEnde, Zeilen(*fenster->TextFeld()));
    // Student headings begin with the bullet and carry a numeric identifier in brackets, so
    // counting them gives the number of students listed.
    EXPECT_EQ(amEnde.filter(QRegularExpression(QStringLiteral("^• .*\\[\\d+\\]"))).size(), GetParam().geprueft)
        << amEnde.join(u'\n').toStdString();
    EXPECT_EQ(amEnde.filter(QStringLiteral("Hinweis")).isEmpty(), fall == QLatin1String("ohneHinweise"));
    EXPECT_EQ(amEnde.filter(QStringLiteral("• AX, ")).size(), fall == QLatin1String("umbenanntOhneNachricht") ? 1 : 0);
}

// Three students are checked where C or D drops out before its turn and four otherwise. A student
// who was renamed or inserted does not change the count.
INSTANTIATE_TEST_SUITE_P(Faelle, PruefDurchlaufAenderungTest,
                         ::testing::Values(Aenderung {"keine", 4}, Aenderung {"ohneHinweise", 4},
                                           Aenderung {"geloescht", 3}, Aenderung {"andereVersion", 3},
                                           Aenderung {"eingefuegt", 4}, Aenderung {"umbenanntOhneNachricht", 4},
                                           Aenderung {"geloeschtOhneNachricht", 3}),
                         [](const auto& info) { return std::string(info.param.fall); });

TEST_F(PruefDurchlaufTest, ZweiLaeufeWechselnSichSchuelerFuerSchuelerAb)
{
    QList<qint64> ids;
    for (int i = 0; i < 4; ++i)
        ids.append(Neu(QStringLiteral("S%1").arg(i)));
    Pruefdurchlauf a(Satz({ids.at(0), ids.at(1), ids.at(2)}), Hauptliste(), Pruefsemaphore());
    // The two runs overlap in the second student, so it is checked once by each. The last argument
    // hands both the same semaphore, which makes them wait for each other.
    Pruefdurchlauf b(Satz({ids.at(1), ids.at(3)}), Hauptliste(4), Pruefsemaphore());
    QStringList folge;
    QObject::connect(&a, &Pruefdurchlauf::SchuelerGeprueft, [&](qint64 id) { folge << QStringLiteral("a%1").arg(id); });
    QObject::connect(&b, &Pruefdurchlauf::SchuelerGeprueft, [&](qint64 id) { folge << QStringLiteral("b%1").arg(id); });
    a.Starten();
    b.Starten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.Beendet() && b.Beendet(); }, 5000));
    // The runs alternate while both have work. Once b has finished its two students, a goes on
    // alone with its third.
    EXPECT_EQ(folge,
              (QStringList {QStringLiteral("a%1").arg(ids.at(0)), QStringLiteral("b%1").arg(ids.at(1)),
                            QStringLiteral("a%1").arg(ids.at(1)), QStringLiteral("b%1").arg(ids.at(3)),
                            QStringLiteral("a%1").arg(ids.at(2))}));
    // The slot is free again after both runs; otherwise a later run would wait for ever.
    EXPECT_EQ(Pruefsemaphore().available(), 1);
}

TEST_F(PruefDurchlaufTest, EinBelegterSlotLaesstDieScheibeWarten)
{
    const qint64 a = Neu(QStringLiteral("A"));
    Pruefdurchlauf lauf(Satz({a}), Hauptliste(), Pruefsemaphore());
    QSignalSpy geprueft(&lauf, &Pruefdurchlauf::SchuelerGeprueft);
    // The test holds the slot itself. A slice that finds it taken neither blocks nor skips the
    // student: it returns true, leaves the progress at 0 and can be tried again.
    ASSERT_TRUE(Pruefsemaphore().tryAcquire());
    EXPECT_TRUE(lauf.NaechsteScheibe());
    EXPECT_TRUE(lauf.NaechsteScheibe());
    EXPECT_EQ(geprueft.size(), 0);
    EXPECT_EQ(lauf.Stand(), 0);
    Pruefsemaphore().release();
    // With the slot free the waiting student is checked. It is the only one, so this slice also
    // finishes the run and returns false.
    EXPECT_FALSE(lauf.NaechsteScheibe());
    EXPECT_EQ(geprueft.size(), 1);
    EXPECT_EQ(lauf.Ergebnis(), Auftrag::Ende::Fertig);
    EXPECT_EQ(Pruefsemaphore().available(), 1);
}

TEST_F(PruefDurchlaufTest, SchliessenNachZweiVonFuenfGibtDenSlotFreiUndPrueftNichtWeiter)
{
    QList<qint64> ids;
    for (int i = 0; i < 5; ++i)
        ids.append(Neu(QStringLiteral("S%1").arg(i)));
    auto* fenster = new PruefFenster(1, Satz({ids.at(0), ids.at(1), ids.at(2), ids.at(3), ids.at(4)}), apo, true);
    QPointer<Pruefdurchlauf> lauf = fenster->Durchlauf();
    QSignalSpy geprueft(lauf.data(), &Pruefdurchlauf::SchuelerGeprueft);
    ASSERT_TRUE(lauf->NaechsteScheibe());
    ASSERT_TRUE(lauf->NaechsteScheibe());
    // Closing aborts the run after two of five students. The slot must be free immediately,
    // without the event loop having to run first.
    fenster->close();
    EXPECT_EQ(Pruefsemaphore().available(), 1);
    // The run may already have been deleted together with the window or still await its deletion,
    // so its state is read only if it exists.
    if (lauf) {
        EXPECT_TRUE(lauf->Beendet());
        EXPECT_EQ(lauf->Ergebnis(), Auftrag::Ende::Abgebrochen);
    }
    // Gives the event loop time in which a slice left in the queue could still run; the count of
    // two shows that none did.
    QTest::qWait(30);
    EXPECT_EQ(geprueft.size(), 2);
    EXPECT_TRUE(Von(ids.at(2))->Fehlermenge(1)->Leer());
}

TEST_F(PruefDurchlaufTest, EinNeustartBeginntDenBalkenVonVorn)
{
    const qint64 a = Neu(QStringLiteral("A"));
    const qint64 b = Neu(QStringLiteral("B"));
    auto* fenster = new PruefFenster(1, Satz({a, b}), apo, true);
    QPointer<Pruefdurchlauf> erster = fenster->Durchlauf();
    ASSERT_TRUE(erster->NaechsteScheibe());
    EXPECT_EQ(fenster->ProgressBalken()->value(), 1);
    // This message makes the window drop the present run and begin a new one with all its
    // students, so the bar falls from 1 back to 0.
    fenster->MStundenzahlGeaendert();
    EXPECT_NE(fenster->Durchlauf(), erster.data());
    // The old run may be gone already; if it still exists, it has to be marked as aborted.
    EXPECT_TRUE(!erster || erster->Ergebnis() == Auftrag::Ende::Abgebrochen);
    EXPECT_EQ(fenster->ProgressBalken()->value(), 0);
    EXPECT_TRUE(fenster->ProgressBalken()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->Durchlauf() == nullptr; }, 5000));
    EXPECT_TRUE(fenster->ProgressBalken()->isHidden());
}

TEST_F(PruefDurchlaufTest, EinzelnePrueffungenAufNachrichtenOhneBalken)
{
    const qint64 a = Neu(QStringLiteral("A"));
    const qint64 b = Neu(QStringLiteral("B"));
    auto* fenster = new PruefFenster(1, Satz({a, b}), apo, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->Durchlauf() == nullptr; }, 5000));
    // Emptying A's results first makes sure that the three errors found afterwards come from the
    // new check.
    Von(a)->PruefergebnisseLoeschen();
    ASSERT_TRUE(Von(a)->Fehlermenge(1)->Leer());
    // A grade of A changed: A alone is checked again, on the spot.
    fenster->MListeFachNoteGeaendert(a, QStringLiteral("D"), 1, QStringLiteral("10"));
    // The result is there as soon as the message call returns. There is no run and no progress bar
    // for a single student.
    EXPECT_EQ(Von(a)->Fehlermenge(1)->Anzahl(), 3);
    EXPECT_TRUE(fenster->ProgressBalken()->isHidden());
    EXPECT_EQ(fenster->Durchlauf(), nullptr);
    // Moved to another version: out of the set and the listing.
    EXPECT_TRUE(fenster->TextFeld()->toPlainText().contains(QStringLiteral("B, Vor")))
        << fenster->TextFeld()->toPlainText().toStdString();
    // B leaves both the window's set and its listing, so later messages and restarts no longer
    // include it.
    fenster->MSchuelerAPOGeaendert(*Satz({b}));
    EXPECT_FALSE(fenster->SchuelerMenge().Enthalten(b));
    EXPECT_FALSE(fenster->TextFeld()->toPlainText().contains(QStringLiteral("B, Vor")));
    // Another rule file closes the window.
    QPointer<PruefFenster> beobachter(fenster);
    fenster->MAPODateiGeaendert();
    // The window is closed by the message and deleted through the event queue, so the queued
    // deletion has to be delivered before the pointer can be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachter.isNull());
}

namespace
{
// A student whose check fails.
class Kaputt : public Schueler
{
public:
    Kaputt()
        : Schueler(qint64 {1})
    {
    }
    // An ordinary exception stands for a check that fails outright. The run treats it differently
    // from the Suchabbruch thrown by the class further below.
    void Pruefen(const Pruefliste&, bool) override { throw std::runtime_error("Die Prüfung ist gescheitert."); }
};
} // namespace

TEST_F(PruefDurchlaufTest, EinGescheiterterSchuelerBeendetDenLaufOhneSeinEnde)
{
    const qint64 a = Neu(QStringLiteral("A"));
    auto kaputt = std::make_shared<Kaputt>();
    kaputt->Basis->Name = QStringLiteral("B");
    KUVRADaten::alleSchueler->Ersetzen(0, kaputt);
    const qint64 c = Neu(QStringLiteral("C"));
    PruefFenster* fenster = nullptr;
    Zeuge zeuge(fenster);
    fenster = new PruefFenster(1, Satz({a, kaputt->internID, c}), apo, true);
    QSignalSpy geprueft(fenster->Durchlauf(), &Pruefdurchlauf::SchuelerGeprueft);
    // Works through the slices in one go without the event loop. The exception does not leave this
    // call: its text is shown as a message and the run stops there.
    fenster->Durchlauf()->BisZumEnde();
    EXPECT_EQ(dialoge->Meldungen, QStringList {QStringLiteral("Die Prüfung ist gescheitert.")});
    EXPECT_EQ(geprueft.size(), 1);
    // The slot is given back even though the check ended with an exception, so other runs are not
    // held up.
    EXPECT_EQ(Pruefsemaphore().available(), 1);
    // The bar stays visible at 1, where the run broke off after A. Together with the missing
    // MGeprueft this sets a failed run apart from a finished one.
    EXPECT_TRUE(fenster->ProgressBalken()->isVisible());
    EXPECT_EQ(fenster->ProgressBalken()->value(), 1);
    EXPECT_EQ(zeuge.Anzahl, 0);
    EXPECT_TRUE(Von(c)->Fehlermenge(1)->Leer());
}

namespace
{
// A student whose marking search goes beyond its work budget.
class Unvollstaendig : public Schueler
{
public:
    Unvollstaendig()
        : Schueler(qint64 {1})
    {
    }
    // Suchabbruch reports a check that could not be completed for this one student. The run notes
    // the reason and goes on with the next instead of ending.
    void Pruefen(const Pruefliste&, bool) override
    {
        throw Suchabbruch(QStringLiteral("Die Markierung »Zulassung« ging über ihre Grenze."));
    }
};
} // namespace

TEST_F(PruefDurchlaufTest, EinNichtAbschliessbarerSchuelerWirdGenanntUndDerLaufGehtWeiter)
{
    const qint64 a = Neu(QStringLiteral("A"));
    auto breit = std::make_shared<Unvollstaendig>();
    breit->Basis->Name = QStringLiteral("B");
    breit->Basis->Vornamen = QStringLiteral("Vor");
    breit->Basis->Rufname = QStringLiteral("Vor");
    KUVRADaten::alleSchueler->Ersetzen(0, breit);
    const qint64 c = Neu(QStringLiteral("C"));
    PruefFenster* fenster = nullptr;
    Zeuge zeuge(fenster);
    fenster = new PruefFenster(1, Satz({a, breit->internID, c}), apo, true);
    Pruefdurchlauf* lauf = fenster->Durchlauf();
    QSignalSpy geprueft(lauf, &Pruefdurchlauf::SchuelerGeprueft);
    // The document of the listing exists before the first slice has run. It is remembered here to
    // check at the end that the field took over this same document.
    const QPointer<QTextDocument> mitschrift = const_cast<QTextDocument*>(fenster->MitschriftDokument());
    EXPECT_EQ(lauf->BisZumEnde(), Auftrag::Ende::Fertig);
    // The signal is sent only for students whose check was completed, so B is missing here and is
    // found in Unvollstaendig() with its identifier instead.
    EXPECT_EQ(Werte(geprueft), (QList<qint64> {a, c}));
    ASSERT_EQ(lauf->Unvollstaendig().size(), 1);
    EXPECT_EQ(lauf->Unvollstaendig().front().first, breit->internID);
    EXPECT_EQ(Pruefsemaphore().available(), 1);
    // C comes after the incomplete student and still gets its full three errors.
    EXPECT_EQ(Von(c)->Fehlermenge(1)->Anzahl(), 3);
    // The run ends as a finished one, and the student is named.
    EXPECT_EQ(zeuge.Anzahl, 1);
    EXPECT_TRUE(fenster->ProgressBalken()->isHidden());
    // One message at the end covers the incomplete students. It names B and leaves out A, whose
    // check succeeded.
    ASSERT_EQ(dialoge->Meldungen.size(), 1);
    EXPECT_TRUE(dialoge->Meldungen.front().contains(QStringLiteral("nicht für alle")));
    EXPECT_TRUE(dialoge->Meldungen.front().contains(breit->Name()));
    EXPECT_FALSE(dialoge->Meldungen.front().contains(Von(a)->Name()));
    // The listing gives the reason under the student's name, and the others'
    // results as usual.
    const QString text = fenster->TextFeld()->toPlainText();
    const qsizetype name = text.indexOf(QStringLiteral("B, Vor"));
    const qsizetype grund = text.indexOf(QStringLiteral(
        "Die Prüfung konnte nicht abgeschlossen werden: Die Markierung »Zulassung« ging über ihre Grenze."));
    // indexOf gives -1 for missing text. This check excludes that for the name, and the two
    // comparisons after it place the reason between B's heading and C's, so it cannot have slipped
    // under another student.
    ASSERT_GE(name, 0) << text.toStdString();
    EXPECT_GT(grund, name) << text.toStdString();
    EXPECT_LT(grund, text.indexOf(QStringLiteral("C, Vor"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ein Fehler der Laufbahn."))) << text.toStdString();
    // Written beside the run, the listing is the one built anew.
    EXPECT_EQ(fenster->TextFeld()->document(), mitschrift.data());
    const QStringList amEnde = Zeilen(*fenster->TextFeld());
    // The reason for B must also appear when the listing is rebuilt after the run, so it has to be
    // kept beyond the moment when it was first written.
    fenster->ErgebnisZeigen();
    EXPECT_EQ(amEnde, Zeilen(*fenster->TextFeld()));
}
