#include "LaufbahnFixtur.h"

#include "core/Datenstrom.h"
#include "rules/Darstellung.h"

#include <QByteArray>

#include <functional>

// The grid rules headless: what each tool does on each kind of cell of the
// course-path and the admission grid, the in-grid entry and the adding of
// subjects, on the working copy alone.

namespace
{
using S = LaufbahnRasterSteuerung;

// The stored form of a subject: grades, markings, presence and all.
QByteArray Gespeichert(const FachDaten& fach)
{
    QByteArray daten;
    Datenstrom strom(&daten);
    fach.Speichern(strom);
    return daten;
}

class Raster : public LaufbahnFixtur
{
protected:
    Raster()
    {
        laufbahn.SetzeSchueler(schueler.get());
        zulassung.SetzeSchueler(schueler.get());
        for (auto* r : {&laufbahn, &zulassung}) {
            r->KlausurplanungPruefen = [this](Schueler&) { return klausurOK; };
            r->KlausurteilnehmerErneuern = [this](Schueler&) { ++erneuert; };
        }
    }

    S laufbahn {S::Art::Laufbahn};
    S zulassung {S::Art::Zulassung};
    Fragen fragen;
    bool klausurOK = true;
    int erneuert = 0;
};
} // namespace

TEST_F(Raster, ZeilenSindDieFaecherUndEineLeereZeile)
{
    EXPECT_EQ(laufbahn.Zeilenzahl(), 5);
    EXPECT_EQ(laufbahn.Position(3), 3);
    EXPECT_EQ(laufbahn.Fach(4), nullptr);
    // The admission grid: the subjects with a course in 3 to 6; SP keeps its
    // row through half-years 3 and 4.
    EXPECT_EQ(zulassung.Zeilenzahl(), 5);
    KursVon(3, 3)->vorhanden = false;
    KursVon(3, 4)->vorhanden = false;
    zulassung.Neuaufbau();
    EXPECT_EQ(zulassung.Zeilenzahl(), 4);
    EXPECT_EQ(zulassung.Halbjahr(1), 3);
    EXPECT_EQ(zulassung.Halbjahr(4), 6);
    EXPECT_EQ(zulassung.Halbjahr(5), 0);

    // A student without subjects: the trailing row only, every line at the top.
    schueler->Laufbahn = std::make_shared<LaufbahnDaten>();
    laufbahn.Neuaufbau();
    EXPECT_EQ(laufbahn.Zeilenzahl(), 1);
    EXPECT_EQ(laufbahn.Trennzeilen(), (std::array<qint64, 3> {0, 0, 0}));
}

TEST_F(Raster, TrennlinienZaehlenDieFaecherDerAufgabenfelder)
{
    // D, E | (none of field II) | M | SP
    EXPECT_EQ(laufbahn.Trennzeilen(), (std::array<qint64, 3> {2, 2, 3}));
    KursVon(3, 3)->vorhanden = false;
    KursVon(3, 4)->vorhanden = false;
    EXPECT_EQ(zulassung.Trennzeilen(), (std::array<qint64, 3> {2, 2, 3}));
    KursVon(0, 3)->vorhanden = KursVon(0, 4)->vorhanden = KursVon(0, 5)->vorhanden = KursVon(0, 6)->vorhanden = false;
    EXPECT_EQ(zulassung.Trennzeilen(), (std::array<qint64, 3> {1, 1, 2}));
}

TEST_F(Raster, ZellenAusDerArbeitskopie)
{
    // Two colour-bringing markings: the higher number's colour; bold and
    // italic of two styles combine; the brackets of 7 close the value.
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,5,7"));
    const LaufbahnZelle kurs = laufbahn.Zelle(0, 3);
    EXPECT_EQ(kurs.Typ, LaufbahnZelle::Art::Kurs);
    EXPECT_EQ(kurs.Fuellung, QColor(0, 0, 255));
    EXPECT_TRUE(kurs.fett && kurs.kursiv);
    EXPECT_EQ(kurs.Zeichen, QStringLiteral("s"));
    EXPECT_EQ(kurs.Text, QStringLiteral("(10)"));

    // An empty bracketed grade shows "()" where grades are shown as entered.
    KUVRADaten::EinstellungProgramm->PunkteEZeigen = false;
    KursVon(0, 1)->Note.clear();
    KursVon(0, 1)->Markierung->Setzen(QStringLiteral("7"));
    EXPECT_EQ(laufbahn.Zelle(0, 1).Text, QStringLiteral("()"));

    // A course not taken stays blank although a grade is stored.
    KursVon(0, 2)->vorhanden = false;
    EXPECT_EQ(laufbahn.Zelle(0, 2).Typ, LaufbahnZelle::Art::Leer);

    // The subject cell: the subject's style, symbol, code and name.
    FachAn(2)->Fachmarkierung->Setzen(QStringLiteral("1"));
    const LaufbahnZelle fach = laufbahn.Zelle(2, 0);
    EXPECT_EQ(fach.Text, QStringLiteral("M"));
    EXPECT_EQ(fach.Name, QStringLiteral("Mathematik"));
    EXPECT_EQ(fach.Zeichen, QStringLiteral("1"));
    EXPECT_TRUE(fach.fett);
    EXPECT_EQ(fach.Textfarbe, QColor(0, 0, 0));

    // The trailing row shows nothing.
    EXPECT_EQ(laufbahn.Zelle(4, 0).Typ, LaufbahnZelle::Art::Leer);
    EXPECT_EQ(zulassung.Zelle(4, 1).Typ, LaufbahnZelle::Art::Leer);
}

TEST_F(Raster, DefizitRotNurMitDefizitanzeige)
{
    // E in half-year 1 holds 3 points: at the limit of the introductory phase.
    EXPECT_EQ(laufbahn.Zelle(1, 1).Textfarbe, QColor(255, 0, 0));
    EXPECT_EQ(laufbahn.Zelle(1, 0).Textfarbe, QColor(0, 0, 0)) << "the subject cell stays black";
    EXPECT_EQ(laufbahn.Zelle(1, 2).Textfarbe, QColor(0, 0, 0)) << "4 points in half-year 2";
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = false;
    EXPECT_EQ(laufbahn.Zelle(1, 1).Textfarbe, QColor(0, 0, 0));
    KursVon(1, 1)->Note.clear();
    KUVRADaten::EinstellungProgramm->KursDefizitAnzeigen = true;
    EXPECT_EQ(laufbahn.Zelle(1, 1).Textfarbe, QColor(0, 0, 0)) << "an empty grade is never red";
}

// Every tool on the trailing row, on the subject column and on a course not
// taken: nothing changes (the erase tool's follow-up aside).
TEST_F(Raster, DruckeOhneWirkung)
{
    KursVon(3, 5)->Note = QStringLiteral("2");
    struct Fall
    {
        const char* name;
        qint64 werkzeug;
        bool option;
        bool control;
        qint64 zeile;
        qint64 spalte;
    };
    const Fall faelle[] = {
        {"Noten auf der leeren Zeile", S::Noten, false, false, 4, 1},
        {"Markieren auf der leeren Zeile", S::Markieren, false, false, 4, 0},
        {"Löschen auf der leeren Zeile", S::Loeschen, false, false, 4, 0},
        {"Control auf der leeren Zeile", S::Noten, false, true, 4, 2},
        {"Control auf dem Fach", S::Loeschen, false, true, 0, 0},
        {"Control auf einem abgewählten Kurs", S::Noten, false, true, 3, 5},
        {"Noten auf dem Fach", S::Noten, false, false, 0, 0},
        {"Noten auf einem abgewählten Kurs", S::Noten, false, false, 3, 5},
        {"Noten mit Option auf einem abgewählten Kurs", S::Noten, true, false, 3, 5},
        {"Markieren auf einem abgewählten Kurs", S::Markieren, false, false, 3, 6},
        {"ein unbekanntes Werkzeug", 7, false, false, 0, 1},
    };
    for (const Fall& f : faelle) {
        const QByteArray vorher = Gespeichert(*FachAn(f.zeile < 4 ? f.zeile : 0));
        const S::Folgen folgen = laufbahn.Druecken(f.zeile, f.spalte, f.werkzeug, f.option, f.control, fragen);
        EXPECT_FALSE(folgen.Geaendert || folgen.Zeile || folgen.Zelle || folgen.Kursinhalt) << f.name;
        EXPECT_FALSE(schueler->Geaendert()) << f.name;
        EXPECT_EQ(Gespeichert(*FachAn(f.zeile < 4 ? f.zeile : 0)), vorher) << f.name;
        EXPECT_EQ(laufbahn.activeRow, f.zeile) << f.name;
    }
    EXPECT_TRUE(fragen.Menues.isEmpty());
    EXPECT_EQ(KursVon(3, 5)->Note, QStringLiteral("2"));
}

TEST_F(Raster, ControlOeffnetDenKursinhaltTextWechseltDieEingabe)
{
    EXPECT_TRUE(laufbahn.Druecken(1, 2, S::Loeschen, true, true, fragen).Kursinhalt);
    EXPECT_TRUE(KursVon(1, 2)->vorhanden) << "no tool acts on a Control-press";
    EXPECT_TRUE(zulassung.Druecken(2, 4, S::Noten, false, true, fragen).Kursinhalt);
    EXPECT_FALSE(zulassung.Druecken(2, 5, S::Noten, false, true, fragen).Kursinhalt) << "the LK column";
    EXPECT_TRUE(laufbahn.Druecken(4, 3, S::Text, false, false, fragen).EingabeWechseln);
    EXPECT_TRUE(laufbahn.Druecken(0, 0, S::Text, false, false, fragen).EingabeWechseln);
    EXPECT_FALSE(schueler->Geaendert());
}

TEST_F(Raster, NotenwerkzeugDesLaufbahnrasters)
{
    // The grade menu of the half-year's grade system, the current grade ticked.
    fragen.Antworten = {QStringLiteral("1+")};
    S::Folgen f = laufbahn.Druecken(0, 2, S::Noten, false, false, fragen);
    ASSERT_EQ(fragen.Menues.size(), 1);
    EXPECT_EQ(Texte(fragen.Menues[0]).size(), 16);
    EXPECT_TRUE(Texte(fragen.Menues[0]).contains(QStringLiteral("3+✓")));
    EXPECT_EQ(KursVon(0, 2)->Note, QStringLiteral("1+"));
    EXPECT_TRUE(f.Zelle && f.Geaendert);
    EXPECT_FALSE(f.Stundenstatistik) << "a grade leaves the hours";
    EXPECT_TRUE(schueler->zGeaendertLaufbahn);

    // Dismissed: unchanged; the grade already held counts as a change.
    schueler->GeaendertReset();
    EXPECT_FALSE(laufbahn.Druecken(0, 2, S::Noten, false, false, fragen).Geaendert);
    EXPECT_EQ(KursVon(0, 2)->Note, QStringLiteral("1+"));
    fragen.Antworten = {QStringLiteral("1+")};
    EXPECT_TRUE(laufbahn.Druecken(0, 2, S::Noten, false, false, fragen).Geaendert);
    EXPECT_TRUE(schueler->Geaendert());

    // Option clears the grade without a menu.
    const qsizetype menues = fragen.Menues.size();
    EXPECT_TRUE(laufbahn.Druecken(0, 2, S::Noten, true, false, fragen).Geaendert);
    EXPECT_EQ(KursVon(0, 2)->Note, QString());
    EXPECT_EQ(fragen.Menues.size(), menues);
}

TEST_F(Raster, MarkierwerkzeugAufHalbjahrFachUndAllenHalbjahren)
{
    // Half-year 3 of D: the hand-settable course markings of the half-year.
    fragen.Antworten = {QStringLiteral("schriftlich")};
    S::Folgen f = laufbahn.Druecken(0, 3, S::Markieren, true, false, fragen);
    EXPECT_EQ(Texte(fragen.Menues.at(0)),
              (QStringList {QStringLiteral("schriftlich"), QStringLiteral("Zusatz"), QStringLiteral("Projekt")}));
    EXPECT_TRUE(KursVon(0, 3)->IstMarkiert(5)) << "Option on a half-year makes no difference";
    EXPECT_TRUE(f.Zeile && f.Stundenstatistik && f.Geaendert);

    // The subject column: the subject markings, then with Option the course
    // markings of all six half-years, set on every course.
    fragen.Antworten = {QStringLiteral("LK1")};
    laufbahn.Druecken(0, 0, S::Markieren, false, false, fragen);
    EXPECT_EQ(Texte(fragen.Menues.at(1)), (QStringList {QStringLiteral("LK1"), QStringLiteral("LK2")}));
    EXPECT_TRUE(FachAn(0)->Fachmarkierung->Enthalten(1));
    fragen.Antworten = {QStringLiteral("Zusatz")};
    laufbahn.Druecken(1, 0, S::Markieren, true, false, fragen);
    for (qint64 h = 1; h <= 6; ++h)
        EXPECT_TRUE(KursVon(1, h)->IstMarkiert(7)) << h;

    // A dismissed or empty menu changes nothing.
    schueler->GeaendertReset();
    EXPECT_FALSE(laufbahn.Druecken(3, 1, S::Markieren, false, false, fragen).Geaendert);
    EXPECT_FALSE(schueler->Geaendert());
    EXPECT_EQ(erneuert, 0);
}

// A change the exam plans refuse is undone from the copy taken before it:
// grades, markings and presence exactly as they were, no change flag.
TEST_F(Raster, AbgelehnteMarkierungStelltDasFachWiederHer)
{
    KursVon(0, 3)->Markierung->Setzen(QStringLiteral("0,9"));
    struct Fall
    {
        const char* name;
        S* raster;
        qint64 zeile;
        qint64 spalte;
        bool option;
        const char* wahl;
    };
    const Fall faelle[] = {
        // "Zusatz" supersedes nothing but blocks "Projekt": switching it on
        // drops 9, which toggling back would not bring back.
        {"Kursmarkierung", &laufbahn, 0, 3, false, "Zusatz"},
        {"Fachmarkierung", &laufbahn, 0, 0, false, "LK1"},
        {"alle Halbjahre", &laufbahn, 0, 0, true, "Zusatz"},
        {"Kursmarkierung der Zulassung", &zulassung, 0, 1, false, "Zusatz"},
        {"alle Halbjahre der Zulassung", &zulassung, 0, 0, true, "schriftlich"},
    };
    klausurOK = false;
    for (const Fall& f : faelle) {
        const QByteArray vorher = Gespeichert(*FachAn(0));
        const FachDaten* identitaet = FachAn(0).get();
        fragen.Antworten = {QString::fromUtf8(f.wahl)};
        const int zuvor = erneuert;
        const S::Folgen folgen = f.raster->Druecken(f.zeile, f.spalte, S::Markieren, f.option, false, fragen);
        EXPECT_EQ(Gespeichert(*FachAn(0)), vorher) << f.name;
        EXPECT_EQ(FachAn(0).get(), identitaet) << f.name;
        EXPECT_TRUE(folgen.Zeile) << f.name;
        EXPECT_FALSE(folgen.Geaendert || folgen.Stundenstatistik || folgen.Kursstatistik) << f.name;
        EXPECT_FALSE(schueler->Geaendert()) << f.name;
        EXPECT_EQ(erneuert, zuvor + 1) << f.name;
    }
    // Accepted, the same change drops "Projekt" for good.
    klausurOK = true;
    fragen.Antworten = {QStringLiteral("Zusatz")};
    laufbahn.Druecken(0, 3, S::Markieren, false, false, fragen);
    EXPECT_EQ(KursVon(0, 3)->Markierung->Ausgeben(), QStringLiteral(",0,7,"));
}

TEST_F(Raster, LoeschwerkzeugDesLaufbahnrasters)
{
    KursVon(0, 4)->Markierung->Setzen(QStringLiteral("0,5"));
    // Erase, then restore: grade and markings come back.
    S::Folgen f = laufbahn.Druecken(0, 4, S::Loeschen, false, false, fragen);
    EXPECT_FALSE(KursVon(0, 4)->vorhanden);
    EXPECT_TRUE(f.Zeile && f.Stundenstatistik && f.Geaendert);
    EXPECT_EQ(schueler->StundenStatistik->Stundenzahl[4], 11) << "E 3, M as advanced course 5, SP 3";
    laufbahn.Druecken(0, 4, S::Loeschen, true, false, fragen);
    EXPECT_TRUE(KursVon(0, 4)->vorhanden);
    EXPECT_EQ(KursVon(0, 4)->Note, QStringLiteral("2"));
    EXPECT_EQ(KursVon(0, 4)->Markierung->Ausgeben(), QStringLiteral(",0,5,"));

    // Erasing a course not taken still runs the follow-up.
    schueler->GeaendertReset();
    const int zuvor = erneuert;
    EXPECT_TRUE(laufbahn.Druecken(3, 5, S::Loeschen, false, false, fragen).Geaendert);
    EXPECT_TRUE(schueler->Geaendert());
    EXPECT_EQ(erneuert, zuvor + 1);

    // Restoring where the rule file does not allow the subject: the message,
    // the course stays as it is, nothing counts as changed.
    schueler->GeaendertReset();
    f = laufbahn.Druecken(3, 5, S::Loeschen, true, false, fragen);
    EXPECT_EQ(rec->Meldungen.value(0), QStringLiteral("Das Fach Sport kann in diesem Halbjahr nicht gewählt werden."));
    EXPECT_FALSE(KursVon(3, 5)->vorhanden);
    EXPECT_TRUE(f.Zeile);
    EXPECT_FALSE(f.Geaendert);
    EXPECT_FALSE(schueler->Geaendert());

    // The subject column asks before a subject with grades goes; "Nein",
    // the default, keeps it and changes nothing.
    schueler->GeaendertReset();
    f = laufbahn.Druecken(1, 0, S::Loeschen, false, false, fragen);
    ASSERT_EQ(rec->Anfragen.size(), 1);
    EXPECT_EQ(rec->Anfragen[0].Titel, QStringLiteral("Fach löschen?"));
    EXPECT_TRUE(rec->Anfragen[0].Nachricht.startsWith(QStringLiteral("Das Fach ")));
    EXPECT_TRUE(rec->Anfragen[0].Nachricht.endsWith(
        QStringLiteral(" hat Noten in 6 Halbjahren. Soll es mit allen Noten gelöscht werden?")))
        << rec->Anfragen[0].Nachricht.toStdString();
    EXPECT_EQ(rec->Anfragen[0].StandardKnopf, QStringLiteral("Nein"));
    EXPECT_FALSE(f.Zeilenzahl || f.Geaendert);
    EXPECT_EQ(FachAn(1)->Fachkuerzel, QStringLiteral("E"));
    EXPECT_FALSE(schueler->Geaendert());
    rec->Antworten = {DialogKnopf::Alternativ};
    f = laufbahn.Druecken(1, 0, S::Loeschen, false, false, fragen);
    EXPECT_TRUE(f.Zeilenzahl && f.Linien && f.Geaendert);
    EXPECT_EQ(FachAn(1)->Fachkuerzel, QStringLiteral("M"));
    EXPECT_EQ(schueler->Laufbahn->FachdatenMax(), 2);

    // Markings alone are asked about too.
    for (qint64 h = 1; h <= 6; ++h)
        KursVon(1, h)->Note.clear();
    rec->Antworten = {DialogKnopf::Standard};
    laufbahn.Druecken(1, 0, S::Loeschen, false, false, fragen);
    ASSERT_EQ(rec->Anfragen.size(), 3);
    EXPECT_TRUE(rec->Anfragen[2].Nachricht.endsWith(
        QStringLiteral(" hat Markierungen. Soll es mit allen Markierungen gelöscht werden?")))
        << rec->Anfragen[2].Nachricht.toStdString();
    EXPECT_EQ(FachAn(1)->Fachkuerzel, QStringLiteral("M"));
    EXPECT_EQ(schueler->Laufbahn->FachdatenMax(), 2);
}

TEST_F(Raster, WerkzeugeDesZulassungsrasters)
{
    // Columns 1 to 4 are half-years 3 to 6.
    fragen.Antworten = {QStringLiteral("2")};
    S::Folgen f = zulassung.Druecken(0, 2, S::Noten, false, false, fragen);
    EXPECT_EQ(KursVon(0, 4)->Note, QStringLiteral("2"));
    EXPECT_TRUE(f.Zeile && f.Kursstatistik && f.Geaendert);
    // The grade already set counts as a change; Option clears without a menu.
    schueler->GeaendertReset();
    fragen.Antworten = {QStringLiteral("2")};
    EXPECT_TRUE(zulassung.Druecken(0, 2, S::Noten, false, false, fragen).Geaendert);
    const qsizetype menues = fragen.Menues.size();
    EXPECT_TRUE(zulassung.Druecken(0, 2, S::Noten, true, false, fragen).Kursstatistik);
    EXPECT_EQ(KursVon(0, 4)->Note, QString());
    EXPECT_EQ(fragen.Menues.size(), menues);

    // The erase tool on the LK column only runs its follow-up.
    schueler->GeaendertReset();
    f = zulassung.Druecken(1, 5, S::Loeschen, false, false, fragen);
    EXPECT_TRUE(f.Geaendert && f.Kursstatistik);
    EXPECT_TRUE(schueler->Geaendert());
    // A refused restore shows the message, and the follow-up runs all the same.
    schueler->GeaendertReset();
    f = zulassung.Druecken(3, 3, S::Loeschen, true, false, fragen);
    EXPECT_EQ(rec->Meldungen.value(0), QStringLiteral("Das Fach Sport kann in diesem Halbjahr nicht gewählt werden."));
    EXPECT_TRUE(f.Geaendert);
    EXPECT_TRUE(schueler->Geaendert());
    // Erase and restore in half-year 6.
    zulassung.Druecken(2, 4, S::Loeschen, false, false, fragen);
    EXPECT_FALSE(KursVon(2, 6)->vorhanden);
    zulassung.Druecken(2, 4, S::Loeschen, true, false, fragen);
    EXPECT_TRUE(KursVon(2, 6)->vorhanden);
    EXPECT_TRUE(KursVon(2, 6)->IstMarkiert(1));
    // The subject column deletes the subject with its half-years 1 and 2
    // ("Ja" to the question about its grades).
    rec->Antworten = {DialogKnopf::Alternativ};
    f = zulassung.Druecken(0, 0, S::Loeschen, false, false, fragen);
    EXPECT_TRUE(f.Zeilenzahl && f.Linien);
    EXPECT_FALSE(schueler->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
}

TEST_F(Raster, EingabeOrteUndNoten)
{
    EXPECT_EQ(laufbahn.Eingabeort(4, 3), (std::pair<qint64, qint64> {4, 0})) << "the trailing row takes a code";
    EXPECT_EQ(laufbahn.Eingabeort(3, 5), std::nullopt) << "SP is not taken in 5";
    EXPECT_EQ(laufbahn.Eingabeort(0, 2), (std::pair<qint64, qint64> {0, 2}));

    // The same grade stores nothing; an emptied one removes it.
    EXPECT_EQ(laufbahn.NoteEintragen(0, 2, KursVon(0, 2)->Note), S::Eingabe::Unveraendert);
    EXPECT_FALSE(schueler->Geaendert());
    EXPECT_EQ(laufbahn.NoteEintragen(0, 2, QString()), S::Eingabe::Gespeichert);
    EXPECT_EQ(KursVon(0, 2)->Note, QString());
    EXPECT_TRUE(schueler->Geaendert());
    // The admission grid's column 1 is half-year 3 of the row's subject.
    EXPECT_EQ(zulassung.NoteEintragen(2, 1, QStringLiteral("14")), S::Eingabe::Gespeichert);
    EXPECT_EQ(KursVon(2, 3)->Note, QStringLiteral("1"));
}

// A grade is typed in the form the cell shows it; every refusal beeps and
// says why.
TEST_F(Raster, NotenInDerFormDerZelle)
{
    const QString punkteFehler = QStringLiteral("„%1“ ist keine Punktzahl dieses Halbjahres (00 bis 15 Punkte).");
    const QString notenFehler = QStringLiteral("„%1“ ist keine Note dieses Halbjahres (1+ bis 6).");
    const struct
    {
        bool punkte;
        const char* getippt;
        S::Eingabe ergebnis;
        const char* note; // stored afterwards
        QString grund;
    } faelle[] = {
        {true, "09", S::Eingabe::Unveraendert, "3+", {}},
        {true, "3+", S::Eingabe::Unveraendert, "3+", {}},
        {true, "11", S::Eingabe::Gespeichert, "2", {}},
        {true, "5", S::Eingabe::Gespeichert, "4", {}},
        {true, "00", S::Eingabe::Gespeichert, "6", {}},
        {true, "2-", S::Eingabe::Gespeichert, "2-", {}},
        {true, "17", S::Eingabe::Abgelehnt, "3+", punkteFehler.arg(QStringLiteral("17"))},
        {true, "x", S::Eingabe::Abgelehnt, "3+", punkteFehler.arg(QStringLiteral("x"))},
        {false, "2", S::Eingabe::Gespeichert, "2", {}},
        {false, "11", S::Eingabe::Abgelehnt, "3+", notenFehler.arg(QStringLiteral("11"))},
        {false, "7", S::Eingabe::Abgelehnt, "3+", notenFehler.arg(QStringLiteral("7"))},
    };
    int toene = 0;
    for (const auto& f : faelle) {
        KUVRADaten::EinstellungProgramm->PunkteEZeigen = f.punkte;
        KursVon(0, 2)->Note = QStringLiteral("3+");
        EXPECT_EQ(laufbahn.AngezeigteNote(0, 2), f.punkte ? QStringLiteral("09") : QStringLiteral("3+"));
        const QString getippt = QString::fromUtf8(f.getippt);
        EXPECT_EQ(laufbahn.NoteEintragen(0, 2, getippt), f.ergebnis) << f.getippt;
        EXPECT_EQ(KursVon(0, 2)->Note, QString::fromUtf8(f.note)) << f.getippt;
        EXPECT_EQ(laufbahn.Ablehnung(), f.grund) << f.getippt;
        if (f.ergebnis == S::Eingabe::Abgelehnt)
            ++toene;
        EXPECT_EQ(rec->Signaltoene, toene) << f.getippt;
    }
    // The half-years of the qualification phase follow their own setting.
    KUVRADaten::EinstellungProgramm->PunkteQZeigen = false;
    EXPECT_EQ(laufbahn.AngezeigteNote(0, 3), KursVon(0, 3)->Note);
    EXPECT_EQ(laufbahn.NoteEintragen(0, 3, QStringLiteral("11")), S::Eingabe::Abgelehnt);
}

TEST_F(Raster, FachkuerzelEingeben)
{
    EXPECT_EQ(laufbahn.FachEintragen(QString()), S::Eingabe::Unveraendert);
    EXPECT_EQ(laufbahn.FachEintragen(QStringLiteral("XY")), S::Eingabe::Abgelehnt);
    EXPECT_EQ(rec->Meldungen.value(0), QStringLiteral("In der Fächerliste existiert kein Fach mit diesem Kürzel!"));
    EXPECT_EQ(laufbahn.FachEintragen(QStringLiteral("d")), S::Eingabe::Abgelehnt) << "held already";
    EXPECT_EQ(rec->Signaltoene, 1);
    EXPECT_EQ(laufbahn.Ablehnung(), QStringLiteral("Das Fach D ist schon in der Laufbahn."));
    // A new code in another case: in the rule file's spelling, at its place,
    // taken where the rule file allows it.
    EXPECT_EQ(laufbahn.FachEintragen(QStringLiteral("ge")), S::Eingabe::Gespeichert);
    EXPECT_EQ(FachAn(2)->Fachkuerzel, QStringLiteral("GE"));
    EXPECT_TRUE(FachAn(2)->KursVorhanden(6));
    EXPECT_EQ(KursVon(2, 6)->Note, QString());
    EXPECT_TRUE(schueler->Geaendert());
    // The admission grid allows the qualification phase's subjects only.
    apo->zHalbjahre[3]->erlaubteFaecher->Setzen(QStringLiteral("D,E,GE,M"));
    apo->zHalbjahre[4]->erlaubteFaecher->Setzen(QStringLiteral("D,E,GE,M"));
    EXPECT_EQ(zulassung.FachEintragen(QStringLiteral("SP")), S::Eingabe::Abgelehnt);
    EXPECT_EQ(laufbahn.ErlaubteFaecher()->Enthalten(QStringLiteral("SP")), true);
}

TEST_F(Raster, TabLaeuftSpaltenweiseUndSpringtUm)
{
    struct Fall
    {
        S* raster;
        qint64 zeile;
        qint64 spalte;
        bool zurueck;
        std::pair<qint64, qint64> erwartet;
    };
    const Fall faelle[] = {
        {&laufbahn, 0, 1, false, {1, 1}},
        {&laufbahn, 3, 4, false, {0, 5}},
        {&laufbahn, 2, 5, false, {0, 6}} /* SP has no course in 5 */,
        {&laufbahn, 2, 6, false, {0, 1}},
        {&laufbahn, 0, 1, true, {2, 6}},
        {&laufbahn, 0, 6, true, {2, 5}},
        {&laufbahn, 4, 0, false, {4, 0}},
        {&laufbahn, 4, 0, true, {4, 0}},
        {&zulassung, 3, 2, false, {0, 3}},
        {&zulassung, 2, 4, false, {0, 1}},
        {&zulassung, 0, 1, true, {2, 4}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.raster->Weiter(f.zeile, f.spalte, f.zurueck), f.erwartet)
            << f.zeile << "," << f.spalte << (f.zurueck ? " zurück" : "");
}

TEST_F(Raster, FaecherEintragen)
{
    // The menu: the allowed subjects in the rule file's order.
    EXPECT_EQ(laufbahn.FachMenue(),
              (QStringList {"D - Deutsch", "E - Englisch", "GE - Geschichte", "M - Mathematik", "PH - Physik",
                            "SP - Sport"}));
    EXPECT_EQ(S::KuerzelAusMenue(QStringLiteral("GE - Geschichte")), QStringLiteral("GE"));
    EXPECT_FALSE(laufbahn.NeuesFachEintragen(QStringLiteral("m")));
    // Three codes, one present: two added, each marked.
    EXPECT_TRUE(laufbahn.NeueFaecherEintragen(Menge(QStringLiteral("PH,D,GE"))));
    laufbahn.Neuaufbau();
    EXPECT_EQ(laufbahn.Zeilenzahl(), 7);
    QStringList codes;
    for (qint64 i = 0; i <= schueler->Laufbahn->FachdatenMax(); ++i)
        codes << FachAn(i)->Fachkuerzel;
    EXPECT_EQ(codes, (QStringList {"D", "E", "GE", "M", "PH", "SP"}));
    EXPECT_FALSE(laufbahn.NeueFaecherEintragen(Menge()));
}

TEST(Laufbahnstatistik, StundentextMitEinerNachkommastelle)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::pair<double, const char*> faelle[] = {
        {35.5, "35,5"}, {0, "0,0"}, {34.5, "34,5"}, {102, "102,0"}, {0.5, "0,5"}};
    for (const auto& [wert, text] : faelle)
        EXPECT_EQ(LaufbahnRasterSteuerung::Stundentext(wert), QString::fromUtf8(text)) << wert;
    QLocale::setDefault(QLocale::c());
}
