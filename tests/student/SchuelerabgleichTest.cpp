#include "student/Schuelerabgleich.h"

#include "Regelschueler.h"
#include "student/Programmstart.h"

#include "document/KUVRADaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Fehlstunden.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/Zeugnisdaten.h"
#include "core/Datenstrom.h"
#include "student/Fremdsprachen.h"
#include "student/SprachKurs.h"
#include "student/FachDaten.h"
#include "student/LaufbahnDaten.h"
#include "rules/APOGost.h"
#include "student/Regelanwendung.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{
// The student as the window took it, the window's copy and the record as
// another writer stored it meanwhile, under the shipped rule file.
class Schuelerabgleich_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleNeu();
        ASSERT_TRUE(RegeldateiLaden());
        // One kind of additional grade, which every course then carries.
        ASSERT_NE(KUVRADaten::BasisZusatzNoten, nullptr);
        KUVRADaten::BasisZusatzNoten->Anfuegen(
            std::make_shared<ZusatzNote>(QStringLiteral("K1"), QStringLiteral("Mdl")));
        Neu();
    }
    void TearDown() override { KUVRADaten::Zuruecksetzen(); }

    // The three records afresh: all alike, the copy and the stored record
    // clones of the base.
    void Neu()
    {
        basis = Regelschueler::Neu(0);
        for (qint64 k = 1; k <= 4; ++k)
            basis->Laufbahn->FindeFachdaten(basis->Abitur->LiefereAbiturfach(k)->Kuerzel)->Fachmarkierung->Einfuegen(k);
        basis->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(1, false, QString()));
        basis->TextBausteine->Anfuegen(std::make_shared<SchuelerTextBaustein>(2, false, QString()));
        basis->Basis->Ort = QStringLiteral("Bonn");
        basis->GeaendertReset();
        kopie = basis->Clone();
        gespeichert = basis->Clone();
    }

    static QString Note(const Schueler& s, const char* fach, qint64 h)
    {
        return s.Laufbahn->FindeFachdaten(QString::fromLatin1(fach))->KursZeigen(h)->Note;
    }
    static QString Kuerzel(qint64 h, qint64 wert)
    {
        return KUVRADaten::APODaten->NotensystemVonHalbjahr(h)->WertToKuerzel(wert);
    }
    static void SetzeNote(Schueler& s, const char* fach, qint64 h, qint64 wert)
    {
        s.Laufbahn->FindeFachdaten(QString::fromLatin1(fach))->KursZeigen(h)->Note = Kuerzel(h, wert);
    }

    SchuelerPtr basis;
    SchuelerPtr kopie;
    SchuelerPtr gespeichert;
};

using Aenderung = std::function<void(Schueler&)>;
using Pruefung = std::function<void(const Schueler& ergebnis)>;

struct Fall
{
    const char* name;
    Aenderung kopie;
    Aenderung gespeichert;
    QStringList konflikte;
    Pruefung erwartet;
};
} // namespace

TEST_F(Schuelerabgleich_, JedesFeldNimmtDieAenderungDesSchreibersDerEsGeaendertHat)
{
    const auto ort = [](const QString& wert) { return [wert](Schueler& s) { s.Basis->Ort = wert; }; };
    // A grade typed as the window and the lists type it: what follows from
    // the course path (Abitur data, oral examinations, check results) follows.
    const auto note = [](const char* fach, qint64 h, qint64 wert) {
        return [fach, h, wert](Schueler& s) {
            SetzeNote(s, fach, h, wert);
            s.GeaendertLaufbahn(QString::fromLatin1(fach));
        };
    };
    const auto text = [](qint64 i, const QString& wert) {
        return [i, wert](Schueler& s) {
            s.TextBausteine->ZeigeBaustein(i)->Vorhanden = true;
            s.TextBausteine->ZeigeBaustein(i)->derText = wert;
        };
    };
    const auto bemerkung = [](qint64 h, const QString& wert) {
        return [h, wert](Schueler& s) { s.Zeugnis->BemerkungenSpeichern(wert, h); };
    };
    const auto beides = [](Aenderung a, Aenderung b) {
        return [a, b](Schueler& s) {
            a(s);
            b(s);
        };
    };
    const Fall faelle[] = {
        {"different fields of the personal data",
         [](Schueler& s) { s.Basis->Vornamen = QStringLiteral("Berta"); },
         ort(QStringLiteral("Köln")),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.Basis->Vornamen, QStringLiteral("Berta"));
             EXPECT_EQ(e.Basis->Ort, QStringLiteral("Köln"));
         }},
        {"one field, the same value",
         ort(QStringLiteral("Köln")),
         beides(ort(QStringLiteral("Köln")), [](Schueler& s) { s.Basis->PLZ = QStringLiteral("50667"); }),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.Basis->Ort, QStringLiteral("Köln"));
             EXPECT_EQ(e.Basis->PLZ, QStringLiteral("50667"));
         }},
        {"one field, two values",
         ort(QStringLiteral("Köln")),
         ort(QStringLiteral("Aachen")),
         {"Ort"},
         [](const Schueler& e) { EXPECT_EQ(e.Basis->Ort, QStringLiteral("Köln")); }},
        {"grades of different subjects",
         note("D", 1, 14),
         note("M", 2, 3),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(Note(e, "D", 1), Kuerzel(1, 14));
             EXPECT_EQ(Note(e, "M", 2), Kuerzel(2, 3));
         }},
        {"grades of one subject in two half-years",
         note("D", 1, 14),
         note("D", 2, 3),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(Note(e, "D", 1), Kuerzel(1, 14));
             EXPECT_EQ(Note(e, "D", 2), Kuerzel(2, 3));
         }},
        {"the grade of one course",
         note("D", 3, 14),
         note("D", 3, 3),
         {"Fach D (Q1.1): Note"},
         [](const Schueler& e) { EXPECT_EQ(Note(e, "D", 3), Kuerzel(3, 14)); }},
        {"the grade, the note, the absences and an additional grade of one course",
         note("D", 3, 14),
         [](Schueler& s) {
             const KursPtr k = s.LiefereKurs(QStringLiteral("D"), 3);
             k->ZusatzInfo = QStringLiteral("Referat");
             k->Fehl = 4;
             k->UnentFehl = 1;
             k->ZusatzNoten->ZeigeZusatzNote(0)->Note = Kuerzel(3, 9);
         },
         {},
         [](const Schueler& e) {
             const KursPtr k = e.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(k->Note, Kuerzel(3, 14));
             EXPECT_EQ(k->ZusatzInfo, QStringLiteral("Referat"));
             EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {4}, qint64 {1}));
             EXPECT_EQ(k->ZusatzNoten->ZeigeZusatzNote(0)->Note, Kuerzel(3, 9));
         }},
        {"a course's markings and another writer's grade of it",
         [](Schueler& s) { s.LiefereKurs(QStringLiteral("SW"), 3)->Markierung->Einfuegen(5); },
         note("SW", 3, 3),
         {},
         [](const Schueler& e) {
             EXPECT_TRUE(e.LiefereKurs(QStringLiteral("SW"), 3)->IstMarkiert(5));
             EXPECT_EQ(Note(e, "SW", 3), Kuerzel(3, 3));
         }},
        {"a subject left by the copy",
         [](Schueler& s) { s.Laufbahn->FachdatenLoeschen(s.Laufbahn->FachdatenMax()); },
         note("D", 1, 14),
         {},
         [](const Schueler& e) {
             EXPECT_FALSE(e.Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));
             EXPECT_EQ(Note(e, "D", 1), Kuerzel(1, 14));
         }},
        {"a subject left by the stored record, the personal data by the copy",
         ort(QStringLiteral("Köln")),
         [](Schueler& s) { s.Laufbahn->FachdatenLoeschen(s.Laufbahn->FachdatenMax()); },
         {},
         [](const Schueler& e) {
             EXPECT_FALSE(e.Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));
             EXPECT_EQ(e.Basis->Ort, QStringLiteral("Köln"));
         }},
        {"a subject left by one and changed by the other",
         [](Schueler& s) { s.Laufbahn->FachdatenLoeschen(s.Laufbahn->FachdatenMax()); },
         note("SW", 1, 3),
         {"Fach SW", "Fach SW (EF.1): Note"},
         [](const Schueler& e) { EXPECT_FALSE(e.Laufbahn->FachSchonGewaehlt(QStringLiteral("SW"))); }},
        {"texts of two modules",
         text(0, QStringLiteral("eins")),
         text(1, QStringLiteral("zwei")),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.TextBausteine->ZeigeBausteinZurID(1)->derText, QStringLiteral("eins"));
             EXPECT_EQ(e.TextBausteine->ZeigeBausteinZurID(2)->derText, QStringLiteral("zwei"));
         }},
        {"the text of one module",
         text(0, QStringLiteral("eins")),
         text(0, QStringLiteral("zwei")),
         {QStringLiteral("Text 1")},
         [](const Schueler& e) { EXPECT_EQ(e.TextBausteine->ZeigeBausteinZurID(1)->derText, QStringLiteral("eins")); }},
        {"remarks of two half-years",
         bemerkung(3, QStringLiteral("drei")),
         bemerkung(4, QStringLiteral("vier")),
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.Zeugnis->BemerkungenLiefern(3), QStringLiteral("drei"));
             EXPECT_EQ(e.Zeugnis->BemerkungenLiefern(4), QStringLiteral("vier"));
         }},
        {"the remarks of one half-year",
         bemerkung(3, QStringLiteral("drei")),
         bemerkung(3, QStringLiteral("3")),
         {"Bemerkungen (Q1.1)"},
         [](const Schueler& e) { EXPECT_EQ(e.Zeugnis->BemerkungenLiefern(3), QStringLiteral("drei")); }},
        {"an oral Abitur grade against the stored written one",
         [](Schueler& s) { s.Abitur->LiefereAbiturfach(4)->SetzeMuendlicheNote(QStringLiteral("08")); },
         [](Schueler& s) { s.Abitur->LiefereAbiturfach(1)->NoteSchriftlich = QStringLiteral("11"); },
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.Abitur->LiefereAbiturfach(4)->NoteMuendlich(), QStringLiteral("08"));
             EXPECT_EQ(e.Abitur->LiefereAbiturfach(1)->NoteSchriftlich, QStringLiteral("11"));
         }},
        {"the identifier and the notes",
         [](Schueler& s) { s.SchildKennung = QStringLiteral("K1"); },
         [](Schueler& s) { s.Basis->Merkmal = QStringLiteral("Notiz"); },
         {},
         [](const Schueler& e) {
             EXPECT_EQ(e.SchildKennung, QStringLiteral("K1"));
             EXPECT_EQ(e.Basis->Merkmal, QStringLiteral("Notiz"));
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Neu();
        fall.kopie(*kopie);
        fall.gespeichert(*gespeichert);
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_FALSE(abgleich.GespeichertUnveraendert());
        EXPECT_EQ(abgleich.Konflikte(), fall.konflikte);
        const SchuelerPtr ergebnis = abgleich.Ergebnis();
        ASSERT_NE(ergebnis, gespeichert);
        EXPECT_FALSE(ergebnis->Geaendert());
        EXPECT_EQ(ergebnis->internID, gespeichert->internID);
        EXPECT_EQ(ergebnis->GUID, gespeichert->GUID);
        fall.erwartet(*ergebnis);
        // Everything neither writer touched is the stored record's.
        EXPECT_EQ(ergebnis->Basis->Name, basis->Basis->Name);
        EXPECT_EQ(ergebnis->Laufbahn->FindeFachdaten(QStringLiteral("E"))->KursZeigen(3)->Note, Note(*basis, "E", 3));
        EXPECT_EQ(ergebnis->Abitur->LiefereAbiturfach(2)->Kuerzel, QStringLiteral("E"));
    }
}

TEST_F(Schuelerabgleich_, DieKopieGenuegtWoDerGespeicherteUnveraendertIstOderNurDasselbeHat)
{
    kopie->Basis->Ort = QStringLiteral("Köln");
    {
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_TRUE(abgleich.GespeichertUnveraendert());
        EXPECT_TRUE(abgleich.KopieGenuegt());
        EXPECT_TRUE(abgleich.Hinweis().isEmpty());
        EXPECT_EQ(abgleich.Ergebnis()->Basis->Ort, QStringLiteral("Köln"));
    }
    // The stored record took the same value, and one more: the merge is the
    // stored record with its check results.
    gespeichert->Basis->Ort = QStringLiteral("Köln");
    gespeichert->Basis->PLZ = QStringLiteral("50667");
    gespeichert->Basis->Fehlermenge->Setzen(QStringLiteral("208"));
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_FALSE(abgleich.KopieGenuegt());
    EXPECT_TRUE(abgleich.Konflikte().isEmpty());
    EXPECT_EQ(abgleich.Hinweis(),
              QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was "
                             "dort geändert wurde, bleibt erhalten."));
    const SchuelerPtr ergebnis = abgleich.Ergebnis();
    EXPECT_EQ(ergebnis->Basis->PLZ, QStringLiteral("50667"));
    EXPECT_EQ(ergebnis->Basis->Fehlermenge->Ausgeben(), QStringLiteral(",208,"));
}

TEST_F(Schuelerabgleich_, EinGemischterDatensatzVerliertDiePruefergebnisseUndLeitetDieAbiturfaecherNeuAb)
{
    // The copy makes physics the fourth Abitur subject in place of history;
    // the stored record has a new grade in German: both stay, and the
    // Abitur subjects follow the merged course path.
    const FachDatenPtr ge = kopie->Laufbahn->FindeFachdaten(QStringLiteral("GE"));
    const FachDatenPtr ph = kopie->Laufbahn->FindeFachdaten(QStringLiteral("PH"));
    ge->Fachmarkierung->Entnehmen(qint64(4));
    ph->Fachmarkierung->Einfuegen(4);
    kopie->AktualisiereAbiturDaten();
    kopie->Basis->Fehlermenge->Setzen(QStringLiteral("411"));
    SetzeNote(*gespeichert, "D", 1, 14);
    gespeichert->Basis->Fehlermenge->Setzen(QStringLiteral("208"));
    gespeichert->Basis->GeprueftMenge->Setzen(QStringLiteral("1"));

    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_TRUE(abgleich.Konflikte().isEmpty()) << abgleich.Konflikte().join(',').toStdString();
    const SchuelerPtr ergebnis = abgleich.Ergebnis();
    EXPECT_EQ(Note(*ergebnis, "D", 1), Kuerzel(1, 14));
    EXPECT_EQ(ergebnis->Abitur->LiefereAbiturfach(4)->Kuerzel, QStringLiteral("PH"));
    EXPECT_TRUE(ergebnis->Basis->Fehlermenge->Leer());
    EXPECT_TRUE(ergebnis->Basis->GeprueftMenge->Leer());
}

TEST_F(Schuelerabgleich_, DieKopieNimmtWasAndereSpeichertenUndBehaeltIhreEigenenAenderungen)
{
    // A list stored a note and a grade of German in Q1.1 and a town; the
    // window had changed the first names, the Q1.2 grade of German and the
    // town to the same value.
    const KursPtr kurs = gespeichert->LiefereKurs(QStringLiteral("D"), 3);
    kurs->ZusatzInfo = QStringLiteral("Referat");
    SetzeNote(*gespeichert, "D", 3, 12);
    gespeichert->Basis->Ort = QStringLiteral("Köln");
    gespeichert->GUID = QStringLiteral("GUIDIMPORT");
    kopie->Basis->Vornamen = QStringLiteral("Berta");
    kopie->Basis->Ort = QStringLiteral("Köln");
    SetzeNote(*kopie, "D", 4, 5);
    const KursPtr eigener = kopie->LiefereKurs(QStringLiteral("D"), 3);

    const Schuelerabgleich::Nachgezogen n = Schuelerabgleich::Nachziehen(*basis, *kopie, *gespeichert);
    EXPECT_TRUE(n.Etwas);
    EXPECT_TRUE(n.Laufbahn);
    EXPECT_EQ(kopie->LiefereKurs(QStringLiteral("D"), 3), eigener) << "the copy's course itself takes the values";
    EXPECT_EQ(eigener->ZusatzInfo, QStringLiteral("Referat"));
    EXPECT_EQ(Note(*kopie, "D", 3), Kuerzel(3, 12));
    EXPECT_EQ(kopie->Basis->Vornamen, QStringLiteral("Berta"));
    EXPECT_EQ(Note(*kopie, "D", 4), Kuerzel(4, 5));
    EXPECT_EQ(kopie->GUID, QStringLiteral("GUIDIMPORT"));
    EXPECT_EQ(basis->GUID, QStringLiteral("GUIDIMPORT"));
    // What the window took and what both hold alike is no edit of its own.
    EXPECT_EQ(Note(*basis, "D", 3), Kuerzel(3, 12));
    EXPECT_EQ(basis->Basis->Ort, QStringLiteral("Köln"));
    EXPECT_EQ(basis->Basis->Vornamen, QStringLiteral("Vorname"));
    EXPECT_NE(Note(*basis, "D", 4), Kuerzel(4, 5));
    {
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_TRUE(abgleich.GespeichertUnveraendert());
        EXPECT_TRUE(abgleich.KopieGenuegt());
    }
    // Nothing more to take: the second run takes nothing.
    EXPECT_FALSE(Schuelerabgleich::Nachziehen(*basis, *kopie, *gespeichert).Etwas);

    // Another writer then stores a town and a Q1.2 grade: the town stands
    // without a conflict, the grade the window changed as well is named.
    gespeichert->Basis->Ort = QStringLiteral("Aachen");
    SetzeNote(*gespeichert, "D", 4, 9);
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_EQ(abgleich.Konflikte(), QStringList {"Fach D (Q1.2): Note"});
    const SchuelerPtr ergebnis = abgleich.Ergebnis();
    EXPECT_EQ(ergebnis->Basis->Ort, QStringLiteral("Aachen"));
    EXPECT_EQ(ergebnis->Basis->Vornamen, QStringLiteral("Berta"));
    EXPECT_EQ(Note(*ergebnis, "D", 4), Kuerzel(4, 5));
    EXPECT_EQ(ergebnis->LiefereKurs(QStringLiteral("D"), 3)->ZusatzInfo, QStringLiteral("Referat"));

    // The same run again takes the town, keeps the copy's grade over the
    // stored one and the base's old grade, so that the conflict stays named.
    Schuelerabgleich::Nachziehen(*basis, *kopie, *gespeichert);
    EXPECT_EQ(kopie->Basis->Ort, QStringLiteral("Aachen"));
    EXPECT_EQ(Note(*kopie, "D", 4), Kuerzel(4, 5));
    EXPECT_EQ(Schuelerabgleich(*basis, *kopie, *gespeichert).Konflikte(), QStringList {"Fach D (Q1.2): Note"});
}

TEST_F(Schuelerabgleich_, DerGemischteDatensatzTraegtStetsDieKennungenDesGespeicherten)
{
    // An import replaced the student with a record of its own GUID; the
    // window's copy alone would suffice, but never puts the old GUID back.
    kopie->Basis->Ort = QStringLiteral("Köln");
    gespeichert->GUID = QStringLiteral("GUIDIMPORT");
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    ASSERT_TRUE(abgleich.KopieGenuegt());
    const SchuelerPtr ergebnis = abgleich.Ergebnis();
    EXPECT_EQ(ergebnis->GUID, QStringLiteral("GUIDIMPORT"));
    EXPECT_EQ(ergebnis->internID, gespeichert->internID);
    EXPECT_EQ(ergebnis->Basis->Ort, QStringLiteral("Köln"));
}

// What one list column or one window field writes is one field: the window
// changes one part of a record, another writer another part of the same
// record, and both stay without a conflict; where the two parts together
// would break a rule of the record, or one writer switched off what the
// other filled in, the pair is one conflict, named as the field.
TEST_F(Schuelerabgleich_, JedeSpalteEinerListeIstEinFeldFuerSich)
{
    const auto kurs = [](Schueler& s) { return s.LiefereKurs(QStringLiteral("D"), 3); };
    const auto abifach = [](const Schueler& s, qint64 k) { return s.Abitur->LiefereAbiturfach(k); };
    const auto fehlstd = [](const Schueler& s) { return s.Basis->Fehlstd; };
    struct Spaltenfall
    {
        const char* name;
        Aenderung basis;
        Aenderung kopie;
        Aenderung gespeichert;
        QStringList konflikte;
        Pruefung erwartet;
        // What "Nein" (the stored values kept) gives; empty: as erwartet.
        Pruefung behalten = {};
    };
    const Spaltenfall faelle[] = {
        {"the unexcused absences and the absences of one course",
         [&](Schueler& s) { kurs(s)->Fehl = 4; },
         [&](Schueler& s) { kurs(s)->UnentFehl = 2; },
         [&](Schueler& s) { kurs(s)->Fehl = 10; },
         {},
         [](const Schueler& e) {
             const KursPtr k = e.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {10}, qint64 {2}));
         }},
        {"the absences and the unexcused absences of one course",
         [&](Schueler& s) { kurs(s)->Fehl = 4; },
         [&](Schueler& s) { kurs(s)->Fehl = 6; },
         [&](Schueler& s) { kurs(s)->UnentFehl = 3; },
         {},
         [](const Schueler& e) {
             const KursPtr k = e.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {6}, qint64 {3}));
         }},
        {"unexcused absences above the hours the other writer stored",
         [&](Schueler& s) { kurs(s)->Fehl = 4; },
         [&](Schueler& s) { kurs(s)->UnentFehl = 4; },
         [&](Schueler& s) { kurs(s)->Fehl = 3; },
         {"Fach D (Q1.1): Fehlstunden", "Fach D (Q1.1): unentschuldigte Fehlstunden"},
         [](const Schueler& e) {
             const KursPtr k = e.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {4}, qint64 {4}));
         },
         [](const Schueler& e) {
             const KursPtr k = e.LiefereKurs(QStringLiteral("D"), 3);
             EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {3}, qint64 {0}));
         }},
        {"the volunteered oral examination and the written grade of one Abitur subject",
         [](Schueler&) {},
         [&](Schueler& s) { abifach(s, 1)->freiwillig = true; },
         [&](Schueler& s) { abifach(s, 1)->NoteSchriftlich = QStringLiteral("11"); },
         {},
         [&](const Schueler& e) {
             EXPECT_TRUE(abifach(e, 1)->freiwillig);
             EXPECT_EQ(abifach(e, 1)->NoteSchriftlich, QStringLiteral("11"));
         }},
        {"the written and the oral grade of one Abitur subject",
         [&](Schueler& s) { abifach(s, 1)->freiwillig = true; },
         [&](Schueler& s) { abifach(s, 1)->NoteSchriftlich = QStringLiteral("09"); },
         [&](Schueler& s) { abifach(s, 1)->SetzeMuendlicheNote(QStringLiteral("12")); },
         {},
         [&](const Schueler& e) {
             EXPECT_EQ(abifach(e, 1)->NoteSchriftlich, QStringLiteral("09"));
             EXPECT_EQ(abifach(e, 1)->NoteMuendlich(), QStringLiteral("12"));
         }},
        {"the oral examination given up against an oral grade entered",
         [&](Schueler& s) { abifach(s, 1)->freiwillig = true; },
         [&](Schueler& s) { abifach(s, 1)->freiwillig = false; },
         [&](Schueler& s) { abifach(s, 1)->SetzeMuendlicheNote(QStringLiteral("12")); },
         {"Abiturfach 1: freiwillige mündliche Prüfung", "Abiturfach 1: mündliche Note"},
         [&](const Schueler& e) {
             EXPECT_FALSE(abifach(e, 1)->freiwillig);
             EXPECT_EQ(abifach(e, 1)->NoteMuendlich(), QString());
         },
         [&](const Schueler& e) {
             EXPECT_TRUE(abifach(e, 1)->freiwillig);
             EXPECT_EQ(abifach(e, 1)->NoteMuendlich(), QStringLiteral("12"));
         }},
        {"the box of the special learning achievement and its grade",
         [](Schueler&) {},
         [](Schueler& s) { s.Abitur->LernleistungAnmelden(true); },
         [](Schueler& s) {
             s.Abitur->LernleistungAnmelden(true);
             s.Abitur->NoteLernleistung = QStringLiteral("10");
         },
         {},
         [](const Schueler& e) {
             EXPECT_TRUE(e.Abitur->mitLernleistung);
             EXPECT_EQ(e.Abitur->NoteLernleistung, QStringLiteral("10"));
         }},
        {"the box cleared against a grade entered",
         [](Schueler& s) { s.Abitur->LernleistungAnmelden(true); },
         [](Schueler& s) { s.Abitur->LernleistungAnmelden(false); },
         [](Schueler& s) { s.Abitur->NoteLernleistung = QStringLiteral("10"); },
         {"Besondere Lernleistung: Anmeldung", "Besondere Lernleistung: Note"},
         [](const Schueler& e) {
             EXPECT_FALSE(e.Abitur->mitLernleistung);
             EXPECT_EQ(e.Abitur->NoteLernleistung, QString());
         },
         [](const Schueler& e) {
             EXPECT_TRUE(e.Abitur->mitLernleistung);
             EXPECT_EQ(e.Abitur->NoteLernleistung, QStringLiteral("10"));
         }},
        {"an oral grade entered against the oral examination given up",
         [&](Schueler& s) { abifach(s, 1)->freiwillig = true; },
         [&](Schueler& s) { abifach(s, 1)->SetzeMuendlicheNote(QStringLiteral("12")); },
         [&](Schueler& s) { abifach(s, 1)->freiwillig = false; },
         {"Abiturfach 1: freiwillige mündliche Prüfung", "Abiturfach 1: mündliche Note"},
         [&](const Schueler& e) {
             EXPECT_TRUE(abifach(e, 1)->freiwillig);
             EXPECT_EQ(abifach(e, 1)->NoteMuendlich(), QStringLiteral("12"));
         },
         [&](const Schueler& e) {
             EXPECT_FALSE(abifach(e, 1)->freiwillig);
             EXPECT_EQ(abifach(e, 1)->NoteMuendlich(), QString());
         }},
        {"a grade entered against the box cleared",
         [](Schueler& s) { s.Abitur->LernleistungAnmelden(true); },
         [](Schueler& s) { s.Abitur->NoteLernleistung = QStringLiteral("10"); },
         [](Schueler& s) { s.Abitur->LernleistungAnmelden(false); },
         {"Besondere Lernleistung: Anmeldung", "Besondere Lernleistung: Note"},
         [](const Schueler& e) {
             EXPECT_TRUE(e.Abitur->mitLernleistung);
             EXPECT_EQ(e.Abitur->NoteLernleistung, QStringLiteral("10"));
         },
         [](const Schueler& e) {
             EXPECT_FALSE(e.Abitur->mitLernleistung);
             EXPECT_EQ(e.Abitur->NoteLernleistung, QString());
         }},
        {"the hand-kept totals of two half-years",
         [](Schueler&) {},
         [&](Schueler& s) { fehlstd(s)->FehlStundenSpeichern(5, 3); },
         [&](Schueler& s) { fehlstd(s)->FehlStundenSpeichern(7, 4); },
         {},
         [&](const Schueler& e) {
             EXPECT_EQ(fehlstd(e)->FehlStundenLiefern(3), 5);
             EXPECT_EQ(fehlstd(e)->FehlStundenLiefern(4), 7);
         }},
        {"the switch of the hand-kept totals and a total",
         [](Schueler&) {},
         [&](Schueler& s) { fehlstd(s)->Manuell = true; },
         [&](Schueler& s) { fehlstd(s)->FehlStundenSpeichern(5, 3); },
         {},
         [&](const Schueler& e) {
             EXPECT_TRUE(fehlstd(e)->Manuell);
             EXPECT_EQ(fehlstd(e)->FehlStundenLiefern(3), 5);
         }},
        {"the unexcused and all hand-kept hours of one half-year",
         [&](Schueler& s) { fehlstd(s)->FehlStundenSpeichern(2, 3); },
         [&](Schueler& s) { fehlstd(s)->UFehlstundenSpeichern(1, 3); },
         [&](Schueler& s) { fehlstd(s)->FehlStundenSpeichern(8, 3); },
         {},
         [&](const Schueler& e) {
             EXPECT_EQ(fehlstd(e)->FehlStundenLiefern(3), 8);
             EXPECT_EQ(fehlstd(e)->UFehlStundenLiefern(3), 1);
         }},
    };
    for (const Spaltenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Neu();
        fall.basis(*basis);
        kopie = basis->Clone();
        gespeichert = basis->Clone();
        fall.kopie(*kopie);
        fall.gespeichert(*gespeichert);
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_EQ(abgleich.Konflikte(), fall.konflikte);
        fall.erwartet(*abgleich.Ergebnis());
        (fall.behalten ? fall.behalten : fall.erwartet)(*abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten));

        // A window holding the copy takes what was stored beside its own edit.
        const SchuelerPtr fensterBasis = basis->Clone();
        const SchuelerPtr fenster = kopie->Clone();
        Schuelerabgleich::Nachziehen(*fensterBasis, *fenster, *gespeichert);
        EXPECT_EQ(Schuelerabgleich(*fensterBasis, *fenster, *gespeichert).Konflikte(), fall.konflikte);
        if (fall.konflikte.isEmpty())
            fall.erwartet(*fenster);
    }
}

// A subject another writer removed while the window typed a grade in it:
// the question names the subject with the grade, and "Ja" brings both back,
// so that what it names is what it stores; "Nein" keeps the subject removed.
// The window keeps the subject meanwhile.
TEST_F(Schuelerabgleich_, EinEntfernterFachMitGetippterNoteWirdGenanntUndKommtZurueck)
{
    SetzeNote(*kopie, "SW", 1, 14);
    kopie->Basis->Ort = QStringLiteral("Köln");
    gespeichert->Laufbahn->FachdatenLoeschen(gespeichert->Laufbahn->FachdatenMax());
    ASSERT_FALSE(gespeichert->Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));

    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_EQ(abgleich.Konflikte(), (QStringList {"Fach SW", "Fach SW (EF.1): Note"}));
    const SchuelerPtr ja = abgleich.Ergebnis();
    ASSERT_TRUE(ja->Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));
    EXPECT_EQ(Note(*ja, "SW", 1), Kuerzel(1, 14));
    EXPECT_EQ(ja->Basis->Ort, QStringLiteral("Köln"));
    const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
    EXPECT_FALSE(nein->Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));
    EXPECT_EQ(nein->Basis->Ort, QStringLiteral("Köln"));

    Schuelerabgleich::Nachziehen(*basis, *kopie, *gespeichert);
    ASSERT_TRUE(kopie->Laufbahn->FachSchonGewaehlt(QStringLiteral("SW")));
    EXPECT_EQ(Note(*kopie, "SW", 1), Kuerzel(1, 14));
    EXPECT_EQ(Schuelerabgleich(*basis, *kopie, *gespeichert).Konflikte(), (QStringList {"Fach SW", "Fach SW (EF.1): Note"}));
}


// "Nein" keeps the stored values of exactly the fields the question names:
// the window's other entries of the same course are stored, and so is a
// subject the window removed where another writer then gave its course a
// grade: the subject stays with that grade, as the question said.
TEST_F(Schuelerabgleich_, BehaltenGiltNurFuerDieGenanntenFelder)
{
    const KursPtr d = kopie->LiefereKurs(QStringLiteral("D"), 3);
    d->Fehl = 5;
    d->UnentFehl = 2;
    d->ZusatzInfo = QStringLiteral("Referat im Fenster");
    SetzeNote(*kopie, "D", 3, 14);
    kopie->Basis->Ort = QStringLiteral("Köln");
    SetzeNote(*gespeichert, "D", 3, 2);
    {
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        ASSERT_EQ(abgleich.Konflikte(), QStringList {"Fach D (Q1.1): Note"});
        EXPECT_TRUE(abgleich.Hinweis().contains(QStringLiteral("bei: Fach D (Q1.1): Note. Alles andere")))
            << abgleich.Hinweis().toStdString();
        const SchuelerPtr e = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
        const KursPtr k = e->LiefereKurs(QStringLiteral("D"), 3);
        EXPECT_EQ(k->Note, Kuerzel(3, 2));
        EXPECT_EQ(k->ZusatzInfo, QStringLiteral("Referat im Fenster"));
        EXPECT_EQ(std::pair(k->Fehl, k->UnentFehl), std::pair(qint64 {5}, qint64 {2}));
        EXPECT_EQ(e->Basis->Ort, QStringLiteral("Köln"));
        EXPECT_EQ(Note(*abgleich.Ergebnis(), "D", 3), Kuerzel(3, 14));
    }

    // The eraser took German out of the window's course path; a list then
    // stored a grade of German.
    Neu();
    ASSERT_EQ(kopie->Laufbahn->FachdatenZeigen(0)->Fachkuerzel, QStringLiteral("D"));
    kopie->Laufbahn->FachdatenLoeschen(0);
    kopie->Basis->Ort = QStringLiteral("Köln");
    SetzeNote(*gespeichert, "D", 3, 2);
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_EQ(abgleich.Konflikte(), (QStringList {"Fach D", "Fach D (Q1.1): Note"}));
    EXPECT_FALSE(abgleich.Ergebnis()->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
    const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
    ASSERT_TRUE(nein->Laufbahn->FachSchonGewaehlt(QStringLiteral("D")));
    EXPECT_EQ(Note(*nein, "D", 3), Kuerzel(3, 2));
    EXPECT_EQ(Note(*nein, "D", 1), Note(*basis, "D", 1));
    EXPECT_EQ(nein->Basis->Ort, QStringLiteral("Köln"));
}

namespace
{
// How many subjects of the course path carry Abitur number k.
qint64 Traeger(const Schueler& s, qint64 k)
{
    qint64 n = 0;
    for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i)
        n += s.Laufbahn->FachdatenZeigen(i)->Fachmarkierung->Enthalten(k) ? 1 : 0;
    return n;
}

// The marking tool's "1. Abiturfach" (or another number) on a subject's row:
// the subject takes the number, the one that had it gives it up.
void AbiturfachSetzen(Schueler& s, const char* fach, qint64 k)
{
    const std::shared_ptr<APOGost> apo = s.AktuelleAPO();
    const FachDatenPtr zeile = s.Laufbahn->FindeFachdaten(QString::fromLatin1(fach));
    zeile->FachmarkierungSwitchen(k, *apo);
    s.Laufbahn->AbiturfachAllein(*zeile, k, *apo);
    s.GeaendertLaufbahn(true);
}
} // namespace

// A grade belongs to the subject it was given for: the window moves the
// third Abitur subject from biology to German while a list writes the
// written grade of biology, or two writers give the number to two
// subjects. Each is a conflict the question names, "Ja" and "Nein" each give
// a course path with the number on one subject, and neither puts one
// subject's grade on another.
TEST_F(Schuelerabgleich_, EinAbiturfachBehaeltSeineNotenUndSeineNummer)
{
    ASSERT_NE(kopie->AktuelleAPO(), nullptr);
    const auto a3 = [](const Schueler& s) { return s.Abitur->LiefereAbiturfach(3); };
    ASSERT_EQ(a3(*basis)->Kuerzel, QStringLiteral("BI"));
    AbiturfachSetzen(*kopie, "D", 3);
    ASSERT_EQ(a3(*kopie)->Kuerzel, QStringLiteral("D"));
    kopie->Basis->Ort = QStringLiteral("Köln");
    a3(*gespeichert)->NoteSchriftlich = QStringLiteral("10");
    {
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_EQ(abgleich.Konflikte(), (QStringList {"Fach D", "Fach BI", "Abiturfach 3: Fach",
                                                      "Abiturfach 3: schriftliche Note"}));
        const SchuelerPtr ja = abgleich.Ergebnis();
        EXPECT_EQ(a3(*ja)->Kuerzel, QStringLiteral("D"));
        EXPECT_EQ(a3(*ja)->NoteSchriftlich, QString());
        const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
        EXPECT_EQ(a3(*nein)->Kuerzel, QStringLiteral("BI"));
        EXPECT_EQ(a3(*nein)->NoteSchriftlich, QStringLiteral("10"));
        EXPECT_EQ(nein->Basis->Ort, QStringLiteral("Köln"));
        for (const SchuelerPtr& e : {ja, nein})
            EXPECT_EQ(Traeger(*e, 3), 1);
    }
    // The window takes nothing of the list's grade onto its German, and a
    // later save names the same fields.
    const SchuelerPtr fensterBasis = basis->Clone();
    const SchuelerPtr fenster = kopie->Clone();
    Schuelerabgleich::Nachziehen(*fensterBasis, *fenster, *gespeichert);
    EXPECT_EQ(a3(*fenster)->Kuerzel, QStringLiteral("D"));
    EXPECT_EQ(a3(*fenster)->NoteSchriftlich, QString());
    EXPECT_EQ(Schuelerabgleich(*fensterBasis, *fenster, *gespeichert).Konflikte().size(), 4);

    // The other way round: another writer moved the subject, the window gave
    // biology its written grade. The window keeps biology with the grade; "Ja" stores that, "Nein" the other writer's German.
    Neu();
    a3(*kopie)->NoteSchriftlich = QStringLiteral("10");
    AbiturfachSetzen(*gespeichert, "D", 3);
    {
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        EXPECT_EQ(abgleich.Konflikte(), (QStringList {"Fach D", "Fach BI", "Abiturfach 3: Fach",
                                                      "Abiturfach 3: schriftliche Note"}));
        const SchuelerPtr ja = abgleich.Ergebnis();
        EXPECT_EQ(a3(*ja)->Kuerzel, QStringLiteral("BI"));
        EXPECT_EQ(a3(*ja)->NoteSchriftlich, QStringLiteral("10"));
        const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
        EXPECT_EQ(a3(*nein)->Kuerzel, QStringLiteral("D"));
        EXPECT_EQ(a3(*nein)->NoteSchriftlich, QString());
        for (const SchuelerPtr& e : {ja, nein})
            EXPECT_EQ(Traeger(*e, 3), 1);
        const SchuelerPtr fb = basis->Clone();
        const SchuelerPtr f = kopie->Clone();
        Schuelerabgleich::Nachziehen(*fb, *f, *gespeichert);
        EXPECT_EQ(a3(*f)->Kuerzel, QStringLiteral("BI"));
        EXPECT_EQ(a3(*f)->NoteSchriftlich, QStringLiteral("10"));
    }

    // Two writers give the third Abitur subject to German and to French.
    Neu();
    AbiturfachSetzen(*kopie, "D", 3);
    AbiturfachSetzen(*gespeichert, "F", 3);
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_EQ(abgleich.Konflikte(), (QStringList {"Fach D", "Fach F", "Abiturfach 3: Fach"}));
    const SchuelerPtr ja = abgleich.Ergebnis();
    const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
    EXPECT_EQ(a3(*ja)->Kuerzel, QStringLiteral("D"));
    EXPECT_EQ(a3(*nein)->Kuerzel, QStringLiteral("F"));
    for (const SchuelerPtr& e : {ja, nein})
        for (qint64 k = 1; k <= 4; ++k)
            EXPECT_EQ(Traeger(*e, k), 1) << "Abitur number " << k;
}

// The language list is compared as its panel edits it: a grade of French in
// the window and one of English in a list change the grades the list copies
// from the course path on both sides, and are no conflict; nor is the class
// in which English began, edited on the languages tab beside them.
TEST_F(Schuelerabgleich_, DieSprachenfolgeIstKeinFeldDerNotenAbschreibt)
{
    const auto note = [](const char* fach, qint64 h, qint64 wert) {
        return [fach, h, wert](Schueler& s) {
            SetzeNote(s, fach, h, wert);
            s.GeaendertLaufbahn(QString::fromLatin1(fach));
        };
    };
    note("F", 3, 11)(*kopie);
    kopie->Basis->Sprachen->FindeSprache(QStringLiteral("E"))->SetzeSIVon(6);
    kopie->GeaendertSprachen();
    note("E", 3, 4)(*gespeichert);
    const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
    EXPECT_TRUE(abgleich.Konflikte().isEmpty()) << abgleich.Konflikte().join(',').toStdString();
    for (const SchuelerPtr& e : {abgleich.Ergebnis(), abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten)}) {
        EXPECT_EQ(Note(*e, "F", 3), Kuerzel(3, 11));
        EXPECT_EQ(Note(*e, "E", 3), Kuerzel(3, 4));
        const SprachKursPtr englisch = e->Basis->Sprachen->FindeSprache(QStringLiteral("E"));
        EXPECT_EQ(englisch->SIVon, 6);
        EXPECT_EQ(englisch->Noten.value(3), Kuerzel(3, 4)) << "the language list copies the merged grade";
        EXPECT_EQ(e->Basis->Sprachen->FindeSprache(QStringLiteral("F"))->Noten.value(3), Kuerzel(3, 11));
    }
}

namespace
{
// One field as a window or a list writes it.
struct Schreiben
{
    std::string name;
    std::function<void(Schueler&)> tun;
};

// A level of the language chosen by hand as the languages tab offers it:
// one of the alternatives the rule file gives, so that it stays when the
// list is derived again.
void GeRVonHand(Schueler& s, const char* fach)
{
    const SprachKursPtr sprache = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
    ASSERT_NE(sprache, nullptr);
    const QStringList alternativen =
        Regelanwendung::GeRSuchen(*s.AktuelleAPO(), sprache.get()).value(QStringLiteral("GER")).split(QLatin1Char('*'));
    ASSERT_GT(alternativen.size(), 1) << fach;
    sprache->manuell = true;
    sprache->GeR = alternativen.last().section(QLatin1Char(':'), 1).trimmed();
}

// The record as stored, byte for byte, its check results aside: they belong
// to the record they were found for.
QByteArray Gespeichert(const Schueler& s)
{
    const SchuelerPtr kopie = s.Clone();
    kopie->PruefergebnisseLoeschen();
    QByteArray bytes;
    Datenstrom strom(&bytes);
    kopie->Speichern(strom, false);
    return bytes;
}

// The language list in its order, each language with its classes and its
// level: what a stored record that differs shows first.
std::string Sprachen(const Schueler& s)
{
    QStringList sprachen;
    for (qint64 i = 1; i <= s.Basis->Sprachen->Anzahl(); ++i) {
        const SprachKursPtr k = s.Basis->Sprachen->ZeigeSprache(i);
        sprachen << QStringLiteral("%1 %2-%3 Klasse %4-%5 GeR=%6%7 (%8)")
                        .arg(k->Fach)
                        .arg(k->Von)
                        .arg(k->Bis)
                        .arg(k->SIVon)
                        .arg(k->SIBis)
                        .arg(k->GeR, k->manuell ? QStringLiteral(" manuell") : QString(),
                             k->GERHalbjahre ? k->GERHalbjahre->Ausgeben() : QString());
    }
    return sprachen.join(QStringLiteral("; ")).toStdString();
}
} // namespace

// Every pair of distinct fields that a window and a list or another window
// write: the window writes one, the other writer another. Nothing is asked,
// and the merge is the record both writes would have made one after the
// other, whichever of the two is the window's.
TEST_F(Schuelerabgleich_, ZweiSchreiberZweierFelderFragenNichtsUndVerlierenNichts)
{
    const auto note = [&](const char* fach, qint64 h, qint64 wert) {
        return [fach, h, wert](Schueler& s) {
            SetzeNote(s, fach, h, wert);
            s.GeaendertLaufbahn(QString::fromLatin1(fach));
        };
    };
    const auto sprache = [](Schueler& s, const char* fach) {
        return s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
    };
    std::vector<Schreiben> felder = {
        {"Straße", [](Schueler& s) { s.Basis->Strasse = QStringLiteral("Weg 1"); }},
        {"Ort", [](Schueler& s) { s.Basis->Ort = QStringLiteral("Köln"); }},
        {"Geburtsdatum", [](Schueler& s) { s.Basis->Geburtstag = QStringLiteral("01.02.2010"); }},
        {"Notizen", [](Schueler& s) { s.Basis->Merkmal = QStringLiteral("Notiz"); }},
        {"Kennung", [](Schueler& s) { s.SchildKennung = QStringLiteral("K-1"); }},
        {"F Q1.1 Note", note("F", 3, 11)},
        {"SP Q2.2 abgewählt",
         [](Schueler& s) {
             s.Laufbahn->FindeFachdaten(QStringLiteral("SP"))->KursAus(6);
             s.GeaendertLaufbahn(QStringLiteral("SP"));
         }},
        {"SW entfernt",
         [](Schueler& s) {
             s.Laufbahn->FachdatenLoeschen(s.Laufbahn->FachdatenMax());
             s.GeaendertLaufbahn(QStringLiteral("SW"));
         }},
        {"Pädagogik hinzugefügt",
         [](Schueler& s) {
             auto fach = std::make_shared<FachDaten>(QStringLiteral("PA"), std::make_shared<Menge>());
             for (qint64 h = 1; h <= 6; ++h)
                 fach->KursEintragen(h, std::make_shared<Kurs>());
             s.Laufbahn->FachdatenEinfuegen(fach);
             s.GeaendertLaufbahn(QStringLiteral("PA"));
         }},
        {"Abiturfach 3 nach Deutsch", [](Schueler& s) { AbiturfachSetzen(s, "D", 3); }},
        {"Lernleistung mit Note",
         [](Schueler& s) {
             s.Abitur->NoteLernleistung = QStringLiteral("10");
             s.Abitur->LernleistungAnmelden(true);
         }},
        {"Fehlstunden manuell", [](Schueler& s) { s.Basis->Fehlstd->Manuell = true; }},
        {"Fehlstunden Q1.1", [](Schueler& s) { s.Basis->Fehlstd->FehlStundenSpeichern(5, 3); }},
        {"unentschuldigt Q1.2", [](Schueler& s) { s.Basis->Fehlstd->UFehlstundenSpeichern(2, 4); }},
        {"Text 1",
         [](Schueler& s) {
             s.TextBausteine->ZeigeBaustein(0)->Vorhanden = true;
             s.TextBausteine->ZeigeBaustein(0)->derText = QStringLiteral("eins");
         }},
        {"Englisch von", [&](Schueler& s) { sprache(s, "E")->SetzeSIVon(6); }},
        {"Französisch bis", [&](Schueler& s) { sprache(s, "F")->SetzeSIBis(9); }},
        {"Latein Note", [&](Schueler& s) { sprache(s, "L")->SetzeSINote(QStringLiteral("2")); }},
        {"Französisch GeR von Hand", [&](Schueler& s) { GeRVonHand(s, "F"); }},
        {"Englisch Sonstiges", [&](Schueler& s) { sprache(s, "E")->Sonstiges = QStringLiteral("Zertifikat"); }},
        {"Sprachen umgestellt", [](Schueler& s) { s.Basis->Sprachen->Verschiebe(3, 1); }},
        {"Spanisch hinzugefügt",
         [](Schueler& s) {
             s.Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("S")));
             s.GeaendertSprachen();
         }},
    };
    // Each entry of German's course of Q1.1 and of English's of Q1.2.
    for (const auto& [fach, h] : {std::pair {"D", qint64 {3}}, std::pair {"E", qint64 {4}}}) {
        const std::string kurs = std::string(fach) + " " + std::to_string(h);
        const auto eintrag = [f = fach, h = h](std::function<void(Kurs&)> setzen) {
            return [f, h, setzen](Schueler& s) { setzen(*s.LiefereKurs(QString::fromLatin1(f), h)); };
        };
        felder.push_back({kurs + " Note", note(fach, h, 14)});
        felder.push_back({kurs + " Fehlstunden", eintrag([](Kurs& k) { k.Fehl = 6; })});
        felder.push_back({kurs + " unentschuldigt", eintrag([](Kurs& k) { k.UnentFehl = 2; })});
        felder.push_back({kurs + " Hinweise", eintrag([](Kurs& k) { k.ZusatzInfo = QStringLiteral("Referat"); })});
        felder.push_back({kurs + " Zusatznote", eintrag([h = h](Kurs& k) {
                              k.ZusatzNoten->ZeigeZusatzNote(0)->Note = Kuerzel(h, 9);
                          })});
    }
    // Each part of each Abitur subject; an oral grade of the written subjects
    // comes with the volunteered examination it needs.
    for (qint64 k = 1; k <= 4; ++k) {
        const std::string name = "Abiturfach " + std::to_string(k);
        if (k < 4) {
            felder.push_back({name + " schriftlich", [k](Schueler& s) {
                                  s.Abitur->LiefereAbiturfach(k)->NoteSchriftlich = QStringLiteral("11");
                              }});
            felder.push_back({name + " freiwillig", [k](Schueler& s) {
                                  s.Abitur->LiefereAbiturfach(k)->SetzeFreiwilligePruefung(true);
                              }});
        }
        felder.push_back({name + " mündlich", [k](Schueler& s) {
                              s.Abitur->LiefereAbiturfach(k)->SetzeFreiwilligePruefung(true);
                              s.Abitur->LiefereAbiturfach(k)->SetzeMuendlicheNote(QStringLiteral("08"));
                          }});
    }
    // Each report-card entry of Q1.1.
    for (auto [art, wert] : {std::pair {&Zeugnisdaten::Unterrichtsveranstaltungen, "AG"},
                             std::pair {&Zeugnisdaten::Leistung, "2"}, std::pair {&Zeugnisdaten::Sorgfalt, "1"},
                             std::pair {&Zeugnisdaten::Selbststaendigkeit, "3"},
                             std::pair {&Zeugnisdaten::Verantwortung, "2"}, std::pair {&Zeugnisdaten::Konflikt, "2"},
                             std::pair {&Zeugnisdaten::Kooperation, "1"},
                             std::pair {&Zeugnisdaten::Sozialverhalten, "1"},
                             std::pair {&Zeugnisdaten::Bemerkungen, "Gut."},
                             std::pair {&Zeugnisdaten::Ausserunterricht, "Schulsanitäter"}})
        felder.push_back({"Zeugnis Q1.1 " + std::string(wert), [art = art, wert = wert](Schueler& s) {
                              (s.Zeugnis.get()->*art)[2] = QString::fromUtf8(wert);
                          }});
    // The records as the program keeps them: what follows from the course
    // path derived, as every editor leaves it.
    basis->ErmittleFremdsprachen();
    basis->AktualisiereAbiturDaten();
    basis->ErmittleMuendlichePruefung();
    // Absences enough for the unexcused ones written.
    basis->Laufbahn->FindeFachdaten(QStringLiteral("D"))->KursZeigen(3)->Fehl = 4;
    basis->Laufbahn->FindeFachdaten(QStringLiteral("E"))->KursZeigen(4)->Fehl = 4;
    basis->GeaendertReset();
    const auto ableiten = [](Schueler& s) {
        s.ErmittleFremdsprachen();
        s.AktualisiereAbiturDaten();
        s.ErmittleMuendlichePruefung();
        s.PruefergebnisseLoeschen();
    };
    for (const Schreiben& fenster : felder)
        for (const Schreiben& liste : felder) {
            // The third Abitur subject moved against a part of it is a
            // conflict, as it should be (EinAbiturfachBehaeltSeineNotenUndSeineNummer).
            const auto verschoben = [](const Schreiben& a, const Schreiben& b) {
                return a.name == "Abiturfach 3 nach Deutsch" && b.name.starts_with("Abiturfach 3 ");
            };
            if (&fenster == &liste || verschoben(fenster, liste) || verschoben(liste, fenster))
                continue;
            SCOPED_TRACE("window: " + fenster.name + ", other writer: " + liste.name);
            kopie = basis->Clone();
            gespeichert = basis->Clone();
            fenster.tun(*kopie);
            liste.tun(*gespeichert);
            const SchuelerPtr beide = basis->Clone();
            fenster.tun(*beide);
            liste.tun(*beide);
            ableiten(*beide);
            const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
            // One write could undo the other where it is derived again,
            // also written one after the other; such a pair would be named
            // rather than stored unasked. (A level chosen by hand is never
            // derived away by the merge: the generated sweep below pairs it
            // with grades of its language.)
            bool verloren = false;
            for (const auto& feld :
                 Schuelerabgleich::Vergleichswerte({beide.get(), kopie.get(), gespeichert.get(), basis.get()})) {
                const std::vector<QByteArray>& v = feld.Werte;
                verloren = verloren || (v[1] != v[3] && v[0] != v[1]) || (v[2] != v[3] && v[0] != v[2]);
            }
            if (verloren) {
                EXPECT_FALSE(abgleich.Konflikte().isEmpty());
                continue;
            }
            ASSERT_TRUE(abgleich.Konflikte().isEmpty()) << abgleich.Konflikte().join(',').toStdString();
            const SchuelerPtr ergebnis = abgleich.Ergebnis();
            ableiten(*ergebnis);
            ASSERT_EQ(Gespeichert(*ergebnis), Gespeichert(*beide));
        }
}

namespace
{
// One edit of a writer, with what it touches (a subject, a language, a
// field): two writers whose edits touch nothing alike are never asked. An
// edit made again gives the same record (a subject added is added once).
// A move of an Abitur subject empties the parts of the subject it moves,
// whoever edits them: it is checked by the edits made one after the other.
struct Bearbeitung
{
    std::string name;
    QStringList was;
    std::function<void(Schueler&)> tun;
    bool verschiebt = false;
};

// Two records hold the same in the field: the same value, or nothing of
// their own.
bool Gleich(const Schuelerabgleich::Feldwerte& f, size_t a, size_t b)
{
    return f.Werte[a] == f.Werte[b] || (f.Leer[a] && f.Leer[b]);
}

// The compared fields of the records given, and the record r's edit of one
// against the record b: another value, but not the part of an Abitur
// subject that r's own move of the subject emptied (r moved the subject,
// and edited nothing of the part).
struct Felder
{
    std::vector<Schuelerabgleich::Feldwerte> werte;
    QHash<QString, size_t> index;

    explicit Felder(const std::vector<const Schueler*>& schueler)
        : werte(Schuelerabgleich::Vergleichswerte(schueler))
    {
        for (size_t i = 0; i < werte.size(); ++i)
            index.insert(werte[i].Name, i);
    }
    const Schuelerabgleich::Feldwerte& Zeile(const Schuelerabgleich::Feldwerte& f) const
    {
        return index.contains(f.Zeile) ? werte[index.value(f.Zeile)] : f;
    }
    bool Geaendert(const Schuelerabgleich::Feldwerte& f, size_t r, size_t b) const
    {
        if (Gleich(f, r, b))
            return false;
        return !f.MitZeileGeleert || !f.Leer[r] || Zeile(f).Werte[r] == Zeile(f).Werte[b];
    }
};

void Ableiten(Schueler& s)
{
    s.ErmittleFremdsprachen();
    s.AktualisiereAbiturDaten();
    s.ErmittleMuendlichePruefung();
}

// A row of the course path with a course in every half-year, each with the
// grade given (none for 0).
FachDatenPtr Zeile(const char* fach, qint64 wert)
{
    auto zeile = std::make_shared<FachDaten>(QString::fromLatin1(fach), std::make_shared<Menge>());
    for (qint64 h = 1; h <= 6; ++h) {
        auto kurs = std::make_shared<Kurs>();
        if (wert > 0)
            kurs->Note = KUVRADaten::APODaten->NotensystemVonHalbjahr(h)->WertToKuerzel(wert);
        zeile->KursEintragen(h, kurs);
    }
    return zeile;
}
} // namespace

// Generated pairs of edits of the window and another writer, among them both
// adding the same subject or language with different entries, each adding
// another language, a new language against its subject removed, levels
// chosen by hand (over the one level the rule file gives, over several, one
// of several) against the hours, note and grade of their language's row,
// the classes and the lower-stage grade chosen on the languages tab, which
// derive the level, a class chosen and chosen back and a grade entered as
// it stood, which derive the language with every field as it was, the
// tab's erasers, a row erased, added or dragged first, a level never
// derived (derived by either writer, chosen as the rule file gives it or by
// hand), and an Abitur subject moved against its parts or moved alike by
// both: each on the record as derived and on one whose languages were never
// derived, compared, merged, taken into the window (Nachziehen) and stored
// later. A field only one writer changed keeps that writer's
// value, a field both changed differently is named, "Ja" stores the
// window's value of every field named and "Nein" the stored one, an Abitur
// subject comes with the parts of the record it is taken from, and a pair
// with nothing alike, or whose edits made one after the other give one
// record in either order, asks nothing and stores that record. A pair that
// asks nothing stores, byte for byte as stored, the record of the edits
// made one after the other. After Nachziehen the window still holds every
// value it set and shows what "Ja" stores, and the later store asks what
// the closing question did and stores the same record, byte for byte, what
// is derived included, the check results aside.
TEST_F(Schuelerabgleich_, GenerierteBearbeitungenBeiderSchreiberBehaltenWasEntschiedenIst)
{
    ASSERT_TRUE(KUVRADaten::APODaten->AlleFremdsprachenNeu->Enthalten(QStringLiteral("SN")));
    // Spanish begun in the upper stage, with grades, as the course path
    // holds it.
    basis->Laufbahn->FachdatenEinfuegen(Zeile("SN", 9));
    Ableiten(*basis);
    // Italian of the lower stage from class 8, its level never derived, as
    // a document read may hold it.
    auto italienisch = std::make_shared<SprachKurs>(QStringLiteral("I"));
    italienisch->SetzeSIVon(8);
    basis->Basis->Sprachen->Anfuegen(italienisch);
    basis->GeaendertReset();
    ASSERT_NE(basis->Basis->Sprachen->FindeSprache(QStringLiteral("SN")), nullptr);

    const auto note = [](qint64 h, qint64 wert) {
        return KUVRADaten::APODaten->NotensystemVonHalbjahr(h)->WertToKuerzel(wert);
    };
    std::vector<Bearbeitung> bearbeitungen;
    for (const char* ort : {"Köln", "Essen"})
        bearbeitungen.push_back(
            {std::string("Ort ") + ort, {"Ort"}, [ort](Schueler& s) { s.Basis->Ort = QString::fromUtf8(ort); }});
    for (qint64 wert : {9, 12})
        bearbeitungen.push_back({"D Q1.1 " + std::to_string(wert), {"D"}, [=](Schueler& s) {
                                     s.LiefereKurs(QStringLiteral("D"), 3)->Note = note(3, wert);
                                     Ableiten(s);
                                 }});
    // Pedagogy from the grid's menu, with or without a grade and a remark in Q1.1.
    for (qint64 wert : {0, 10, 13})
        for (const char* hinweis : {"", "Referat"})
            bearbeitungen.push_back({"PA " + std::to_string(wert) + " " + hinweis, {"PA"}, [=](Schueler& s) {
                                         if (!s.Laufbahn->FachSchonGewaehlt(QStringLiteral("PA")))
                                             s.Laufbahn->FachdatenEinfuegen(Zeile("PA", 0));
                                         const KursPtr kurs = s.LiefereKurs(QStringLiteral("PA"), 3);
                                         if (wert > 0)
                                             kurs->Note = note(3, wert);
                                         kurs->ZusatzInfo = QString::fromUtf8(hinweis);
                                         Ableiten(s);
                                     }});
    // A language of the lower stage given to the first free row of the
    // languages tab, from the class, with the grade where one is given; the
    // tab derives its level with the class and with the grade.
    const auto sprachDazu = [](const char* fach, qint64 von, const char* schulnote) {
        return [=](Schueler& s) {
            SprachKursPtr sprache = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
            if (!sprache) {
                sprache = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
                s.Basis->Sprachen->Anfuegen(sprache);
            }
            sprache->SetzeSIVon(von);
            sprache->SetzeSINote(QString::fromUtf8(schulnote));
            Regelanwendung::GeREintragen(*s.AktuelleAPO(), *sprache);
        };
    };
    for (qint64 von : {6, 8})
        for (const char* schulnote : {"", "2"})
            bearbeitungen.push_back(
                {"S von " + std::to_string(von) + " " + schulnote, {"S"}, sprachDazu("S", von, schulnote)});
    bearbeitungen.push_back({"I von 7", {"I"}, sprachDazu("I", 7, "")});
    // The classes and the lower-stage grade of the languages the record
    // holds, chosen from the menus of the languages tab, which derives the
    // level at once.
    const auto amReiter = [](const char* fach, std::function<void(SprachKurs&)> setzen) {
        return [=](Schueler& s) {
            if (const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach))) {
                setzen(*k);
                Regelanwendung::GeREintragen(*s.AktuelleAPO(), *k);
            }
        };
    };
    for (qint64 von : {9, 7})
        bearbeitungen.push_back(
            {"E von " + std::to_string(von), {"E von"}, amReiter("E", [von](SprachKurs& k) { k.SetzeSIVon(von); })});
    bearbeitungen.push_back({"L bis 9", {"L bis"}, amReiter("L", [](SprachKurs& k) { k.SetzeSIBis(9); })});
    // A class chosen and chosen back: every field as it was, the overall
    // first class and end set from the lower stage's, the level derived.
    // (Not of French: the level by hand chosen there, replayed after it,
    // would be another of the levels the rule file then offers.)
    for (const char* fach : {"E", "L"})
        bearbeitungen.push_back({std::string(fach) + " von 8 und zurück",
                                 {QString::fromLatin1(fach) + QStringLiteral(" von")},
                                 amReiter(fach, [](SprachKurs& k) {
                                     const qint64 von = k.SIVon;
                                     k.SetzeSIVon(8);
                                     k.SetzeSIVon(von);
                                 })});
    bearbeitungen.push_back(
        {"L Note 2", {"L Note"}, amReiter("L", [](SprachKurs& k) { k.SetzeSINote(QStringLiteral("2")); })});
    // The row taken out takes its entries and its language's level with it.
    bearbeitungen.push_back(
        {"SN entfernt", {"SN", "SN GeR", "SN Fehl", "SN Hinweise", "SN Note", "SN Sonstiges"}, [](Schueler& s) {
             for (qint64 i = 0; i <= s.Laufbahn->FachdatenMax(); ++i)
                 if (s.Laufbahn->FachdatenZeigen(i)->Fachkuerzel == QLatin1String("SN"))
                     s.Laufbahn->FachdatenLoeschen(i);
             Ableiten(s);
         }});
    bearbeitungen.push_back({"SN GeR von Hand", {"SN GeR"}, [](Schueler& s) {
                                 const SprachKursPtr sn = s.Basis->Sprachen->FindeSprache(QStringLiteral("SN"));
                                 if (!sn)
                                     return;
                                 const QStringList alternativen = Regelanwendung::GeRSuchen(*s.AktuelleAPO(), sn.get())
                                                                      .value(QStringLiteral("GER"))
                                                                      .split(QLatin1Char('*'));
                                 sn->manuell = true;
                                 sn->GeR = alternativen.size() > 1
                                     ? alternativen.last().section(QLatin1Char(':'), 1).trimmed()
                                     : QStringLiteral("B1");
                             }});
    bearbeitungen.push_back({"E Sonstiges", {"E"}, [](Schueler& s) {
                                 s.Basis->Sprachen->FindeSprache(QStringLiteral("E"))->Sonstiges =
                                     QStringLiteral("Zertifikat");
                             }});
    bearbeitungen.push_back({"SN Sonstiges", {"SN Sonstiges"}, [](Schueler& s) {
                                 if (const SprachKursPtr sn = s.Basis->Sprachen->FindeSprache(QStringLiteral("SN")))
                                     sn->Sonstiges = QStringLiteral("Zertifikat");
                             }});
    // A level chosen by hand: Spanish's over the one level the rule file
    // gives it (the languages tab's Ctrl-click offers every level),
    // English's over its two, and one of French's two.
    const auto stufen = [](const Schueler& s, const char* fach) {
        const SprachKursPtr sprache = s.Basis->Sprachen->FindeSprache(QString::fromLatin1(fach));
        return Regelanwendung::GeRSuchen(*s.AktuelleAPO(), sprache.get())
            .value(QStringLiteral("GER"))
            .split(QLatin1Char('*'))
            .size();
    };
    ASSERT_EQ(stufen(*basis, "SN"), 1);
    ASSERT_GT(stufen(*basis, "E"), 1);
    for (const char* sprache : {"SN", "E", "I"}) {
        const QString fach = QString::fromLatin1(sprache);
        bearbeitungen.push_back(
            {std::string(sprache) + " GeR A1 von Hand", {fach + QStringLiteral(" GeR")}, [fach](Schueler& s) {
                 const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(fach);
                 if (!k)
                     return;
                 k->manuell = true;
                 k->GeR = QStringLiteral("A1");
                 if (k->GERHalbjahre)
                     k->GERHalbjahre->Leeren();
             }});
    }
    // One of French's two levels, as the tab's menu marks it: chosen by
    // hand, on no half-years. (Where French was never derived, the rule file
    // gives it one level, and Control offers every level.)
    {
        const SchuelerPtr f = basis->Clone();
        GeRVonHand(*f, "F");
        const QString stufe = f->Basis->Sprachen->FindeSprache(QStringLiteral("F"))->GeR;
        bearbeitungen.push_back({"F GeR von Hand", {"F GeR"}, [stufe](Schueler& s) {
                                     const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(QStringLiteral("F"));
                                     k->manuell = true;
                                     k->GeR = stufe;
                                     k->GERHalbjahre = std::make_shared<Menge>();
                                 }});
    }
    // The languages tab's eraser on a level chosen by hand, which derives
    // the level, and on the lower-stage grade, which derives it too.
    for (const char* sprache : {"SN", "F"}) {
        const QString fach = QString::fromLatin1(sprache);
        bearbeitungen.push_back(
            {std::string(sprache) + " GeR gelöscht", {fach + QStringLiteral(" GeR weg")}, [fach](Schueler& s) {
                 if (const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(fach); k && k->manuell) {
                     k->manuell = false;
                     Regelanwendung::GeREintragen(*s.AktuelleAPO(), *k);
                 }
             }});
    }
    bearbeitungen.push_back(
        {"L Note gelöscht", {"L Note weg"}, amReiter("L", [](SprachKurs& k) { k.SetzeSINote(QString()); })});
    // Italian's level as the rule file gives it, chosen with Control over
    // the level never derived: the tab marks it as the rule file's.
    bearbeitungen.push_back({"I GeR der Regeldatei", {"I GeR"}, [](Schueler& s) {
                                 const SprachKursPtr k = s.Basis->Sprachen->FindeSprache(QStringLiteral("I"));
                                 if (!k)
                                     return;
                                 const QMap<QString, QString> eigene =
                                     Regelanwendung::GeRSuchen(*s.AktuelleAPO(), k.get());
                                 k->manuell = false;
                                 k->GeR = eigene.value(QStringLiteral("GER"));
                                 k->GERHalbjahre = std::make_shared<Menge>(eigene.value(QStringLiteral("Halbjahre")));
                             }});
    // A row of the languages tab erased, a language added to the first free
    // row without a class, and a language dragged to the first row.
    bearbeitungen.push_back({"I gelöscht", {"I", "I GeR", "Reihenfolge"}, [](Schueler& s) {
                                 s.Basis->Sprachen->Loeschen(QStringLiteral("I"));
                             }});
    bearbeitungen.push_back({"S dazu", {"S"}, [](Schueler& s) {
                                 if (!s.Basis->Sprachen->FindeSprache(QStringLiteral("S")))
                                     s.Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("S")));
                             }});
    bearbeitungen.push_back({"L nach vorn", {"Reihenfolge"}, [](Schueler& s) {
                                 Fremdsprachen& sprachen = *s.Basis->Sprachen;
                                 for (qint64 i = 2; i <= sprachen.Anzahl(); ++i)
                                     if (sprachen.ZeigeSprache(i)->Fach == QLatin1String("L"))
                                         sprachen.Verschiebe(i, 1);
                             }});
    // The rows of those languages in Q1.1 as a list writes them: the
    // absences and the note derive nothing, a grade derives the language.
    for (const char* sprache : {"SN", "E", "F"}) {
        const QString fach = QString::fromLatin1(sprache);
        const std::string name = std::string(sprache) + " Q1.1 ";
        const auto kurs = [fach](Schueler& s) { return s.LiefereKurs(fach, 3); };
        bearbeitungen.push_back({name + "Fehlstunden", {fach + QStringLiteral(" Fehl")}, [=](Schueler& s) {
                                     if (const KursPtr k = kurs(s)) {
                                         k->Fehl = 4;
                                         s.GeaendertLaufbahn(false);
                                     }
                                 }});
        bearbeitungen.push_back({name + "Hinweise", {fach + QStringLiteral(" Hinweise")}, [=](Schueler& s) {
                                     if (const KursPtr k = kurs(s)) {
                                         k->ZusatzInfo = QStringLiteral("Referat");
                                         s.GeaendertLaufbahn(false);
                                     }
                                 }});
        for (qint64 wert : {4, 13})
            bearbeitungen.push_back(
                {name + "Note " + std::to_string(wert), {fach + QStringLiteral(" Note")}, [=](Schueler& s) {
                     if (const KursPtr k = kurs(s)) {
                         k->Note = note(3, wert);
                         s.GeaendertLaufbahn(fach);
                     }
                 }});
        // The grade as it stood, as a list stores a whole column: the row
        // derives its language.
        bearbeitungen.push_back({name + "Note wie gehabt", {fach + QStringLiteral(" Note")}, [=](Schueler& s) {
                                     if (kurs(s))
                                         s.GeaendertLaufbahn(fach);
                                 }});
    }
    // The third Abitur subject (biology, with its written grade) moved to
    // German with the grid's marking tool, which empties its parts, by
    // either writer or by both alike; its parts typed on the Abitur tab for
    // whichever subject it is.
    const QString dritte = basis->Abitur->LiefereAbiturfach(3)->Kuerzel;
    ASSERT_FALSE(basis->Abitur->LiefereAbiturfach(3)->NoteSchriftlich.isEmpty());
    bearbeitungen.push_back({"Abiturfach 3 nach D",
                             {"Abitur 3", "D", dritte},
                             [](Schueler& s) {
                                 if (s.Abitur->LiefereAbiturfach(3)->Kuerzel != QLatin1String("D"))
                                     AbiturfachSetzen(s, "D", 3);
                                 Ableiten(s);
                             },
                             true});
    for (const char* schriftlich : {"11", "07"})
        bearbeitungen.push_back(
            {std::string("Abiturfach 3 schriftlich ") + schriftlich, {"Abitur 3 schriftlich"}, [=](Schueler& s) {
                 s.Abitur->LiefereAbiturfach(3)->NoteSchriftlich = QString::fromLatin1(schriftlich);
                 Ableiten(s);
             }});
    bearbeitungen.push_back({"Abiturfach 3 mündlich freiwillig 08", {"Abitur 3 mündlich"}, [](Schueler& s) {
                                 const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(3);
                                 a->SetzeFreiwilligePruefung(true);
                                 a->SetzeMuendlicheNote(QStringLiteral("08"));
                                 Ableiten(s);
                             }});

    std::mt19937 zufall(20270101);
    const auto waehlen = [&](std::vector<const Bearbeitung*>& gewaehlt, QStringList& was) {
        const size_t anzahl = 1 + zufall() % 2;
        while (gewaehlt.size() < anzahl) {
            const Bearbeitung& b = bearbeitungen[zufall() % bearbeitungen.size()];
            // One edit of a thing per writer, as one save holds it.
            if (std::any_of(b.was.begin(), b.was.end(), [&](const QString& w) { return was.contains(w); }))
                continue;
            gewaehlt.push_back(&b);
            was << b.was;
        }
    };
    using Folge = std::vector<const Bearbeitung*>;
    std::vector<std::pair<Folge, Folge>> paare;
    // Every edit against every other, and against itself.
    for (const Bearbeitung& a : bearbeitungen)
        for (const Bearbeitung& b : bearbeitungen)
            paare.push_back({{&a}, {&b}});
    // The third Abitur subject moved and one of its parts typed after, or
    // before, by one writer, against the move or a part by the other.
    Folge abitur3;
    for (const Bearbeitung& b : bearbeitungen)
        if (b.name.starts_with("Abiturfach 3 "))
            abitur3.push_back(&b);
    ASSERT_EQ(abitur3.size(), 4u);
    ASSERT_TRUE(abitur3.front()->verschiebt);
    std::vector<Folge> zuAbitur3;
    for (const Bearbeitung* teil : abitur3)
        if (teil != abitur3.front()) {
            zuAbitur3.push_back({abitur3.front(), teil});
            zuAbitur3.push_back({teil, abitur3.front()});
        }
    for (const Folge& zwei : zuAbitur3)
        for (const Bearbeitung* eins : abitur3) {
            paare.push_back({zwei, {eins}});
            paare.push_back({{eins}, zwei});
        }
    // The window edits Spanish of the upper stage, which the other writer
    // erased while adding Spanish of the lower stage (or the other way
    // round): the languages each record adds stand in one order, whichever
    // way the window stores.
    const auto bearbeitung = [&](const std::string& name) {
        const auto b = std::find_if(bearbeitungen.begin(), bearbeitungen.end(),
                                    [&](const Bearbeitung& e) { return e.name == name; });
        if (b == bearbeitungen.end()) {
            ADD_FAILURE() << "no edit " << name;
            return &bearbeitungen.front();
        }
        return &*b;
    };
    const Folge spanischStattSN {bearbeitung("S von 6 "), bearbeitung("SN entfernt")};
    for (const char* name : {"SN Sonstiges", "SN GeR von Hand", "I von 7", "E von 9"}) {
        paare.push_back({{bearbeitung(name)}, spanischStattSN});
        paare.push_back({spanischStattSN, {bearbeitung(name)}});
    }
    // And pairs drawn at random, of one or two edits each.
    for (int paar = 0; paar < 300; ++paar) {
        std::pair<Folge, Folge> p;
        QStringList wasFenster, wasAnderer;
        waehlen(p.first, wasFenster);
        waehlen(p.second, wasAnderer);
        paare.push_back(std::move(p));
    }
    using W = Schuelerabgleich::Konfliktwahl;
    // Each pair on the record as derived, and on one whose continued
    // languages were never derived, as a document read may hold them (the
    // sample school's do): the overall first class 0 beside the lower
    // stage's start, no end, no grades copied, no level.
    const SchuelerPtr abgeleitet = basis->Clone();
    const SchuelerPtr nieAbgeleitet = basis->Clone();
    for (qint64 i = 1; i <= nieAbgeleitet->Basis->Sprachen->Anzahl(); ++i) {
        const SprachKursPtr k = nieAbgeleitet->Basis->Sprachen->ZeigeSprache(i);
        if (k->IstNeueSprache)
            continue;
        ASSERT_GT(k->SIVon, 0) << k->Fach.toStdString();
        k->Von = 0;
        k->Bis = 0;
        for (qsizetype h = 1; h < k->Noten.size(); ++h)
            k->Noten[h].clear();
        k->GeR.clear();
        k->manuell = false;
        k->GERHalbjahre = std::make_shared<Menge>();
    }
    for (size_t p = 0; p < 2 * paare.size(); ++p) {
        const auto& [fenster, anderer] = paare[p % paare.size()];
        const SchuelerPtr& anfang = p < paare.size() ? abgeleitet : nieAbgeleitet;
        basis = anfang->Clone();
        basis->GeaendertReset();
        std::string name = anfang == nieAbgeleitet ? "languages never derived; window:" : "window:";
        for (const Bearbeitung* b : fenster)
            name += " " + b->name + ";";
        name += " other writer:";
        for (const Bearbeitung* b : anderer)
            name += " " + b->name + ";";
        SCOPED_TRACE(name);
        kopie = basis->Clone();
        gespeichert = basis->Clone();
        for (const Bearbeitung* b : fenster)
            b->tun(*kopie);
        for (const Bearbeitung* b : anderer)
            b->tun(*gespeichert);

        // The closing question and the window's own store decide by this
        // comparison.
        const Schuelerabgleich abgleich(*basis, *kopie, *gespeichert);
        const QStringList genannt = abgleich.Konflikte();
        const SchuelerPtr ja = abgleich.Ergebnis(W::Ueberschreiben);
        const SchuelerPtr nein = abgleich.Ergebnis(W::Behalten);
        enum { B, K, G, J, N };
        const Felder felder({basis.get(), kopie.get(), gespeichert.get(), ja.get(), nein.get()});
        for (const auto& f : felder.werte) {
            SCOPED_TRACE(f.Name.toStdString());
            const bool benannt = genannt.contains(f.Name) || (!f.Zeile.isEmpty() && genannt.contains(f.Zeile));
            if (benannt) {
                EXPECT_TRUE(Gleich(f, J, K));
                EXPECT_TRUE(Gleich(f, N, G));
                continue;
            }
            const bool kopieGeaendert = felder.Geaendert(f, K, B);
            EXPECT_FALSE(kopieGeaendert && felder.Geaendert(f, G, B) && !Gleich(f, K, G)) << "both changed it, unnamed";
            for (const size_t r : {J, N}) {
                // A part the copy's move emptied goes with the subject where
                // the merge takes the copy's.
                const bool mitZeile = !kopieGeaendert && f.MitZeileGeleert &&
                    felder.Zeile(f).Werte[r] == felder.Zeile(f).Werte[K] &&
                    felder.Zeile(f).Werte[K] != felder.Zeile(f).Werte[G];
                EXPECT_TRUE(Gleich(f, r, kopieGeaendert || mitZeile ? K : G)) << (r == J ? "Ja" : "Nein");
            }
        }
        // An Abitur subject comes with its parts as the record it is taken
        // from holds them, where the two records give it differently.
        for (qint64 k = 1; k <= Abiturdaten::Faecher; ++k) {
            const QString gruppe = QStringLiteral("Abiturfach %1: ").arg(k);
            const auto& fach = felder.werte[felder.index.value(gruppe + QStringLiteral("Fach"))];
            if (fach.Werte[K] == fach.Werte[G])
                continue;
            for (const auto& f : felder.werte)
                if (f.Name.startsWith(gruppe) && &f != &fach)
                    for (const size_t r : {J, N})
                        for (const size_t von : {size_t(K), size_t(G)})
                            if (fach.Werte[r] == fach.Werte[von]) {
                                EXPECT_TRUE(Gleich(f, r, von)) << f.Name.toStdString() << " goes with its subject";
                            }
        }
        // Two writers whose edits touch nothing alike are not asked (a move
        // of an Abitur subject touches its parts, whoever types them); an
        // edit both made alike touches nothing of the other's.
        const auto eigene = [](const std::vector<const Bearbeitung*>& von,
                               const std::vector<const Bearbeitung*>& ohne) {
            QStringList was;
            for (const Bearbeitung* b : von)
                if (std::find(ohne.begin(), ohne.end(), b) == ohne.end())
                    was << b->was;
            return was;
        };
        const QStringList nurFenster = eigene(fenster, anderer);
        const QStringList nurAnderer = eigene(anderer, fenster);
        const auto verschiebt = [](const std::vector<const Bearbeitung*>& von) {
            return std::any_of(von.begin(), von.end(), [](const Bearbeitung* b) { return b->verschiebt; });
        };
        const bool getrennt = !verschiebt(fenster) && !verschiebt(anderer) &&
            std::none_of(nurFenster.begin(), nurFenster.end(),
                         [&](const QString& w) { return nurAnderer.contains(w); });
        if (getrennt) {
            EXPECT_TRUE(genannt.isEmpty()) << genannt.join(QStringLiteral("; ")).toStdString();
        }
        // The edits made one after the other, in either order: where both
        // orders give one record, and each edit changed the record or was
        // made alike by the other writer before, the pair is no clash, and
        // "Ja" and "Nein" store that record. Alike are the edits both
        // writers began with: the same edit after different ones may act
        // on another subject.
        Folge gleich;
        for (size_t i = 0; i < std::min(fenster.size(), anderer.size()) && fenster[i] == anderer[i]; ++i)
            gleich.push_back(fenster[i]);
        const auto nacheinander = [&](const Folge& erste, const Folge& zweite, bool& gemacht) {
            const SchuelerPtr s = basis->Clone();
            Folge schon;
            for (const Folge* folge : {&erste, &zweite})
                for (const Bearbeitung* b : *folge) {
                    const QByteArray vorher = Gespeichert(*s);
                    b->tun(*s);
                    const bool wieder = std::find(schon.begin(), schon.end(), b) != schon.end() &&
                        std::find(gleich.begin(), gleich.end(), b) != gleich.end();
                    gemacht = gemacht && (wieder || Gespeichert(*s) != vorher);
                    schon.push_back(b);
                }
            return s;
        };
        bool gemacht = true;
        const SchuelerPtr fensterZuerst = nacheinander(fenster, anderer, gemacht);
        const SchuelerPtr andererZuerst = nacheinander(anderer, fenster, gemacht);
        const Felder folgen({fensterZuerst.get(), andererZuerst.get(), ja.get(), nein.get()});
        if (gemacht &&
            std::all_of(folgen.werte.begin(), folgen.werte.end(), [](const auto& f) { return Gleich(f, 0, 1); })) {
            EXPECT_TRUE(genannt.isEmpty()) << "no clash: " << genannt.join(QStringLiteral("; ")).toStdString();
            for (const auto& f : folgen.werte) {
                EXPECT_TRUE(Gleich(f, 2, 0)) << f.Name.toStdString() << ": \"Ja\" stores the edits made in turn";
                EXPECT_TRUE(Gleich(f, 3, 0)) << f.Name.toStdString() << ": \"Nein\" stores the edits made in turn";
            }
        }
        // A pair that asks nothing stores, as stored and with what follows
        // from it (a language's level derived from its classes, the order
        // of the languages), the record of the two edits made one after the
        // other: both orders where they give one record, else, where the
        // two touch nothing alike, one of them. (Where both touched one
        // thing, each order may undo some of the other's: both adding
        // Spanish, one with a grade, give the grade unasked, which the edit
        // without it, replayed last, would erase.)
        const QByteArray zuerstFenster = Gespeichert(*fensterZuerst);
        const QByteArray zuerstAnderer = Gespeichert(*andererZuerst);
        if (gemacht && genannt.isEmpty() && (getrennt || zuerstFenster == zuerstAnderer)) {
            const QByteArray gespeichertJa = Gespeichert(*ja);
            EXPECT_TRUE(gespeichertJa == zuerstFenster || gespeichertJa == zuerstAnderer)
                << "\"Ja\" stores the edits made in turn: " << Sprachen(*ja) << " | window first "
                << Sprachen(*fensterZuerst) << " | other writer first " << Sprachen(*andererZuerst);
            EXPECT_TRUE(Gespeichert(*nein) == gespeichertJa) << "\"Nein\" stores what \"Ja\" does";
        }

        // The other writer's record reaches the window, and it stores later:
        // the window keeps every value it set, and the later store decides
        // as the closing question did.
        const SchuelerPtr fensterBasis = basis->Clone();
        const SchuelerPtr fensterKopie = kopie->Clone();
        Schuelerabgleich::Nachziehen(*fensterBasis, *fensterKopie, *gespeichert);
        {
            const Felder nachgezogen({basis.get(), kopie.get(), fensterKopie.get()});
            for (const auto& f : nachgezogen.werte) {
                if (nachgezogen.Geaendert(f, 1, 0)) {
                    EXPECT_TRUE(Gleich(f, 2, 1)) << f.Name.toStdString() << ": the window's own value is kept";
                }
            }
        }
        const Schuelerabgleich spaeter(*fensterBasis, *fensterKopie, *gespeichert);
        EXPECT_EQ(spaeter.Konflikte(), genannt);
        const SchuelerPtr jaSpaeter = spaeter.Ergebnis(W::Ueberschreiben);
        const SchuelerPtr neinSpaeter = spaeter.Ergebnis(W::Behalten);
        for (const auto& f : Schuelerabgleich::Vergleichswerte(
                 {fensterKopie.get(), jaSpaeter.get(), ja.get(), neinSpaeter.get(), nein.get()})) {
            SCOPED_TRACE(f.Name.toStdString());
            EXPECT_TRUE(Gleich(f, 0, 1)) << "the window shows what the store keeps";
            EXPECT_TRUE(Gleich(f, 1, 2));
            EXPECT_TRUE(Gleich(f, 3, 4));
        }
        // And the later store is the closing question's, as stored.
        EXPECT_TRUE(Gespeichert(*jaSpaeter) == Gespeichert(*ja))
            << "\"Ja\" after Nachziehen: " << Sprachen(*jaSpaeter) << " | at the closing question " << Sprachen(*ja);
        EXPECT_TRUE(Gespeichert(*neinSpaeter) == Gespeichert(*nein))
            << "\"Nein\" after Nachziehen: " << Sprachen(*neinSpaeter) << " | at the closing question "
            << Sprachen(*nein);
        if (HasFailure())
            return;
    }
}

// Spanish begun in the upper stage: the window chooses its level by hand,
// another writer takes the subject out of the course path. The entry, its
// level and the subject's row are one clash: "Ja" stores the window's
// Spanish with its level, "Nein" none, and taking the other writer's record
// into the window (after "Abbrechen") keeps the window's level and the clash.
TEST_F(Schuelerabgleich_, EineNeueSpracheUndIhrFachSindEinKonflikt)
{
    basis->Laufbahn->FachdatenEinfuegen(Zeile("SN", 9));
    Ableiten(*basis);
    basis->GeaendertReset();
    kopie = basis->Clone();
    gespeichert = basis->Clone();
    const auto sn = [](const Schueler& s) { return s.Basis->Sprachen->FindeSprache(QStringLiteral("SN")); };
    ASSERT_NE(sn(*kopie), nullptr);
    sn(*kopie)->manuell = true;
    sn(*kopie)->GeR = QStringLiteral("A2");
    for (qint64 i = 0; i <= gespeichert->Laufbahn->FachdatenMax(); ++i)
        if (gespeichert->Laufbahn->FachdatenZeigen(i)->Fachkuerzel == QLatin1String("SN"))
            gespeichert->Laufbahn->FachdatenLoeschen(i);
    Ableiten(*gespeichert);
    ASSERT_EQ(sn(*gespeichert), nullptr);

    const QStringList erwartet {"Fach SN", "Fremdsprache SN", "Fremdsprache SN: GeR"};
    const auto pruefen = [&](const Schuelerabgleich& abgleich) {
        EXPECT_EQ(abgleich.Konflikte(), erwartet);
        const SchuelerPtr ja = abgleich.Ergebnis();
        ASSERT_TRUE(ja->Laufbahn->FachSchonGewaehlt(QStringLiteral("SN")));
        ASSERT_NE(sn(*ja), nullptr);
        EXPECT_EQ(sn(*ja)->GeR, QStringLiteral("A2"));
        EXPECT_TRUE(sn(*ja)->manuell);
        EXPECT_EQ(Note(*ja, "SN", 3), Note(*basis, "SN", 3)) << "the row comes back with its grades";
        const SchuelerPtr nein = abgleich.Ergebnis(Schuelerabgleich::Konfliktwahl::Behalten);
        EXPECT_FALSE(nein->Laufbahn->FachSchonGewaehlt(QStringLiteral("SN")));
        EXPECT_EQ(sn(*nein), nullptr);
    };
    pruefen(Schuelerabgleich(*basis, *kopie, *gespeichert));
    Schuelerabgleich::Nachziehen(*basis, *kopie, *gespeichert);
    ASSERT_NE(sn(*kopie), nullptr);
    EXPECT_EQ(sn(*kopie)->GeR, QStringLiteral("A2"));
    pruefen(Schuelerabgleich(*basis, *kopie, *gespeichert));
}
