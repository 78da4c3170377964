#pragma once

// A regulation version and students built in code for the tests of the check
// language, and for the benchmark of check-list runs.

#include "rules/NotenFixtur.h"

#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Fachgruppe.h"
#include "rules/MarkElement.h"
#include "rules/Markierung.h"
#include "rules/MarkListe.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/Pruefling.h"
#include "student/SprachKurs.h"

#include <QStringList>

#include <algorithm>

#include <memory>
#include <utility>
#include <vector>

namespace PrueflingFixtur
{
// The marking the marking lists of the version hand out.
constexpr qint64 Anrechnen = 7;

inline MarkierungPtr Markierung_(qint64 id, const QString& faecher)
{
    auto m = std::make_shared<Markierung>();
    m->ID = id;
    m->Bezeichnung = QStringLiteral("M%1").arg(id);
    m->Faecher->Setzen(faecher);
    m->Halbjahre->Setzen(QStringLiteral("1,2,3,4,5,6"));
    return m;
}

inline PruefungPtr Eintrag(qint64 id, const QString& bedingung, const QString& meldung = QString())
{
    auto p = std::make_shared<Pruefung>(id);
    p->Pruefbedingung = bedingung;
    p->Fehlermeldung = meldung.isEmpty() ? QStringLiteral("Meldung %1").arg(id) : meldung;
    return p;
}

// A stored check list: entry k of the texts gets the ID nummer x 100 + k.
inline std::shared_ptr<Pruefliste> Liste(qint64 nummer, bool anzeigen,
                                         const std::vector<std::pair<QString, QString>>& eintraege)
{
    auto liste = std::make_shared<Pruefliste>(QStringLiteral("Liste %1").arg(nummer), nummer);
    liste->Anzeigen = anzeigen;
    qint64 k = 0;
    for (const auto& [bedingung, meldung] : eintraege)
        liste->PruefungEintragen(Eintrag(nummer * 100 + ++k, bedingung, meldung));
    return liste;
}

// The rule file: the standard grade systems, the subjects below with their
// names, the version 1 with the subject group 2 (M, PH, BI), the course
// markings 0, 5, 6 and 7 and the subject markings 8 and 9.
inline std::shared_ptr<APODatei> Regeldatei()
{
    auto datei = NotenFixtur::Standard();
    const QStringList kuerzel {"D", "E", "M", "PH", "BI", "GE", "F"};
    const QStringList namen {"Deutsch", "Englisch", "Mathematik", "Physik", "Biologie", "Geschichte", "Französisch"};
    for (qsizetype i = 0; i < kuerzel.size(); ++i)
        datei->FachAnfuegen(std::make_shared<Fach>(namen.at(i), kuerzel.at(i), 5, 3));

    auto apo = std::make_shared<APOGost>();
    apo->APOVersion = 1;
    apo->APOFaecher = std::make_shared<Menge>(kuerzel.join(QLatin1Char(',')));
    auto gruppe = std::make_shared<Fachgruppe>(2);
    gruppe->Faecher = std::make_shared<Menge>(QStringLiteral("M,PH,BI"));
    apo->FachgruppeAnfuegen(gruppe);
    const QString alle = kuerzel.join(QLatin1Char(','));
    for (qint64 id : {0, 5, 6, 7})
        apo->MarkierungAnfuegen(Markierung_(id, alle));
    for (qint64 id : {8, 9}) {
        auto m = Markierung_(id, alle);
        m->FachMarkierung = true;
        apo->MarkierungAnfuegen(m);
    }
    datei->APO.push_back(apo);
    return datei;
}

inline std::shared_ptr<APOGost> Version(const APODatei& datei)
{
    return datei.APO.front();
}

// A marking list of the version handing out marking 7.
inline void MarkListeAnfuegen(APOGost& apo, qint64 nummer, const QStringList& ziele)
{
    auto liste = std::make_shared<MarkListe>(&apo, nummer, Anrechnen, QStringLiteral("Liste %1").arg(nummer));
    for (const QString& ziel : ziele)
        liste->MarkElementEinfuegen(std::make_shared<MarkElement>(&apo, Anrechnen, ziel));
    apo.MarkListeEintragen(liste);
}

// One subject of a course path: per half-year 1 to 6 the grade ("-" not
// taken, "" taken without grade) and the course markings.
struct Zeile
{
    QString kuerzel;
    QStringList noten;
    QStringList markierungen; // one set text per half-year; empty: "0"
    QString fachmarkierung;
};

inline FachDatenPtr Fach_(const Zeile& z)
{
    auto fach = std::make_shared<FachDaten>(z.kuerzel, std::make_shared<Menge>(z.fachmarkierung));
    const qint64 halbjahre = std::max<qint64>(6, z.noten.size());
    for (qint64 h = 1; h <= halbjahre; ++h) {
        auto kurs = std::make_shared<Kurs>();
        const QString note = h - 1 < z.noten.size() ? z.noten.at(h - 1) : QStringLiteral("-");
        kurs->vorhanden = note != QLatin1String("-");
        kurs->Note = kurs->vorhanden ? note : QString();
        const QString mark = h - 1 < z.markierungen.size() ? z.markierungen.at(h - 1) : QString();
        kurs->Markierung->Setzen(mark.isEmpty() ? QStringLiteral("0") : mark);
        fach->KursEintragen(h, kurs);
    }
    return fach;
}

inline void Laufbahn(Pruefling& p, const std::vector<Zeile>& zeilen)
{
    p.Laufbahn = std::make_shared<LaufbahnDaten>();
    for (const Zeile& z : zeilen)
        p.Laufbahn->FachdatenAnfuegen(Fach_(z));
}

inline SprachKursPtr Sprache(const QString& fach, qint64 von, qint64 bis)
{
    auto s = std::make_shared<SprachKurs>(fach);
    s->SIVon = von;
    s->SIBis = bis;
    return s;
}

// The student of the expression tests:
//   D  10 11 12 12 13 13, markings 5 in 1-4, subject marking 8
//   E   8  8  9  9  9  9, marking 5 throughout, 6 in half-year 1
//   M   3  5  4  6  7  8, subject markings 8 and 9 (deficits in 1 and 3)
//   PH  9  9 in half-years 1 and 2 only
//   GE  taken throughout without grades
// languages E (from class 5 to 10) and F (7 to 9); Abitur subject 1 D with
// 11 written and 6 oral points.
inline void Standardschueler(Pruefling& p, const std::shared_ptr<APOGost>& apo)
{
    p.zAktuelleAPO = apo;
    Laufbahn(p,
             {
                 {"D", {"10", "11", "12", "12", "13", "13"}, {"0,5", "0,5", "0,5", "0,5"}, "8"},
                 {"E", {"8", "8", "9", "9", "9", "9"}, {"0,5,6", "0,5", "0,5", "0,5", "0,5", "0,5"}, ""},
                 {"M", {"3", "5", "4", "6", "7", "8"}, {}, "8,9"},
                 {"PH", {"9", "9"}, {}, ""},
                 {"GE", {"", "", "", "", "", ""}, {}, ""},
             });
    p.Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E"), 5, 10));
    p.Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("F"), 7, 9));
    const AbiturFachPtr eins = p.Abitur->LiefereAbiturfach(1);
    eins->Kuerzel = QStringLiteral("D");
    eins->NoteSchriftlich = QStringLiteral("11");
    eins->angesetzt = true;
    eins->SetzeMuendlicheNote(QStringLiteral("6"));
}
} // namespace PrueflingFixtur
