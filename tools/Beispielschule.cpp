#include "Beispielschule.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "settings/GesamtlisteEinstellungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QFileInfo>

#include <memory>

namespace
{
// Keeps the messages of the data module (a refused rule file, a failed write).
class Meldungen : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override
    {
        Texte << anfrage.Nachricht;
        return DialogKnopf::Standard;
    }
    void Meldung(const QString& text) override { Texte << text; }
    bool TextEingeben(const TextAnfrage&, QString&) override { return false; }
    QStringList Texte;
};

void Aufbauen(bool nachBloecken)
{
    const QStringList namen = {"Albers",   "Bergmann", "Celik",  "Dietrich",  "Engel",   "Fischer",   "Günther",
                               "Hoffmann", "Iwanow",   "Jansen", "Krüger",    "Lehmann", "Meier",     "Nowak",
                               "Oswald",   "Peters",   "Quast",  "Richter",   "Schmitz", "Tiedemann", "Ulrich",
                               "Vogel",    "Weber",    "Yilmaz", "Zimmermann"};
    const QStringList vornamen = {"Anna", "Ben",  "Can", "Dana", "Emil",    "Fiona",   "Gustav", "Hanna",  "Igor",
                                  "Jana", "Kai",  "Lea", "Max",  "Nina",    "Otto",    "Paula",  "Quirin", "Rosa",
                                  "Sven", "Tina", "Uwe", "Vera", "Wilhelm", "Yasemin", "Zoe"};
    const QStringList faecher = {"D", "E", "M", "PH", "BI", "GE", "KR", "SP"};
    const QStringList noten = {"1", "2+", "2", "3-", "4", "5", "3+", "2-"};
    for (int i = 0; i < namen.size(); ++i) {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = namen[i];
        s->Basis->Vornamen = vornamen[i];
        s->Basis->Rufname = vornamen[i];
        s->internID = i + 1;
        for (int k = 0; k < faecher.size(); ++k) {
            if ((i + k) % 5 == 4)
                continue;
            auto f = std::make_shared<FachDaten>(6);
            f->Fachkuerzel = faecher[k];
            for (qint64 h = 1; h <= 6; ++h) {
                const KursPtr kurs = f->KursZeigen(h);
                kurs->vorhanden = h <= 3 && !(k == 7 && h == 2);
                kurs->Note = noten[(i + k + h) % noten.size()];
                if (k < 2 && h == 3)
                    kurs->Markierung->Setzen(QStringLiteral("1"));
                // Written in half-year 1, for the exam planning.
                if (k < 5 && h == 1)
                    kurs->Markierung->Setzen(QStringLiteral("5"));
            }
            s->Laufbahn->FachdatenAnfuegen(f);
        }
        KUVRADaten::alleSchueler->Ersetzen(0, s);
    }

    // A current blocking of half-year 1: a part-blocking of three blocks and
    // one of two; sport is left out of every block.
    auto b = std::make_shared<Blockung>(QStringLiteral("Planung EF.1"), 1);
    b->Aktuell = true;
    auto schiene1 = std::make_shared<Teilblockung>(QStringLiteral("Grundkurse"), 1, 3);
    auto schiene2 = std::make_shared<Teilblockung>(QStringLiteral("Wahlkurse"), 1, 2);
    b->TeilBlockungAnfuegen(schiene1);
    b->TeilBlockungAnfuegen(schiene2);
    const auto gruppe = [](const TeilblockungPtr& teil, const QString& fach, const QList<qint64>& bloecke) {
        auto g = std::make_shared<Kursgruppe>(fach, QString());
        for (qint64 block : bloecke) {
            auto k = std::make_shared<KursDaten>(1, fach);
            k->Bloecke->Einfuegen(block);
            // Two lessons a week per block: Monday and Wednesday for block 1,
            // Tuesday and Thursday for 2, Friday for 3.
            const QList<QPair<qint64, qint64>> stunden = block == 1 ? QList<QPair<qint64, qint64>> {{1, 1}, {3, 3}}
                : block == 2                                        ? QList<QPair<qint64, qint64>> {{2, 3}, {4, 1}}
                                                                    : QList<QPair<qint64, qint64>> {{5, 2}, {5, 3}};
            for (const auto& [tag, stunde] : stunden)
                k->Plan->Eintragen(StundenplanDaten(1, block, tag, stunde, QString(), QString()));
            g->KursAnfuegen(k);
        }
        teil->Kursgruppenliste->Anfuegen(g);
        return g;
    };
    QList<KursgruppePtr> gruppen = {gruppe(schiene1, "D", {1, 2}), gruppe(schiene1, "E", {2, 3}),
                                    gruppe(schiene1, "M", {3, 1}), gruppe(schiene2, "PH", {1}),
                                    gruppe(schiene2, "BI", {2}),   gruppe(schiene2, "GE", {1, 2}),
                                    gruppe(schiene2, "SP", {1})};
    for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p) {
        const auto s = KUVRADaten::alleSchueler->Zeigen(p);
        for (int g = 0; g < gruppen.size(); ++g) {
            if (!s->Laufbahn->FindeFachdaten(gruppen[g]->Fach))
                continue;
            gruppen[g]->FachSchueler->Einfuegen(s->internID);
            // Sport stays unplaced; every seventh student waits for a course.
            if (gruppen[g]->Fach == QLatin1String("SP") || (p + g) % 7 == 0)
                continue;
            gruppen[g]->ZeigeKurs(1 + (p % gruppen[g]->Kurszahl()))->Schueler->Einfuegen(s->internID);
        }
    }
    KUVRADaten::alleBlockungen->Anfuegen(b);

    // An exam plan of half-year 1: a block on Tuesday, lessons 2 to 4, another
    // on Thursday, and a blocked Friday of that week.
    auto plan = std::make_shared<Klausurplanung>();
    plan->Semester = 1;
    plan->Bezeichnung = QStringLiteral("Klausuren EF.1");
    const QDate dienstag = QDate::currentDate().addDays(2 - QDate::currentDate().dayOfWeek());
    const auto block = [&](const QString& name, const QDate& tag, qint64 erste, qint64 letzte,
                           const QList<QList<qint64>>& kurse) {
        auto k = std::make_shared<Klausurblock>();
        k->Bezeichnung = name;
        k->Termin->Datum = QDateTime(tag, QTime(0, 0));
        k->Termin->Gesetzt = true;
        k->Termin->ErsteStunde = erste;
        k->Termin->LetzteStunde = letzte;
        for (const auto& n : kurse)
            k->Einfuegen(std::make_shared<Klausurkurs>(1, n[0], n[1], n[2], b));
        plan->Einfuegen(k);
    };
    block(QStringLiteral("Zweiter Klausurblock"), dienstag.addDays(2), 5, 6, {{0, 1, 1}});
    block(QStringLiteral("Erster Klausurblock"), dienstag, 2, 4, {{0, 0, 1}, {1, 0, 1}});
    KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    KUVRADaten::alleKlausurplanungen->SperrterminSetzen(QDateTime(dienstag.addDays(3), QTime(0, 0)));

    auto& e = *KUVRADaten::EinstellungGesamtliste;
    // Half-year view: two half-years with performance and markings. Block
    // view: half-year 1 with course and block
    // numbers; a stored record keeps organisation data with one half-year only.
    const bool bloecke = nachBloecken;
    e.Halbjahre->Setzen(bloecke ? QStringLiteral("1") : QStringLiteral("1,2"));
    e.MitLeistung = true;
    e.MitMarkierungen = true;
    e.MitKursnummern = bloecke;
    e.MitBlocknummern = bloecke;
    e.BlockHalbjahr = 1;
    e.NachBloecken = bloecke;
}
} // namespace

namespace Beispielschule
{
QString Schreiben(const QString& pfad, const QString& apoOrdner, bool nachBloecken)
{
    auto meldungen = std::make_shared<Meldungen>();
    Dialoge::Setzen(meldungen);
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::SetzeAPOOrdner(apoOrdner);
    BasisEinstellungen::AktuelleAPOKennung = 129;
    KUVRADaten::Init();
    QString fehler;
    if (!KUVRADaten::APOLaden()) {
        fehler = QStringLiteral("Die APO-Datei für das Abitur 2029 wurde in %1 nicht gefunden.").arg(apoOrdner);
    } else {
        Aufbauen(nachBloecken);
        KUVRADaten::aktuelleDatei->DateiName = QFileInfo(pfad).fileName();
        if (!KUVRADaten::aktuelleDatei->SchreibeNach(
                pfad, false, QStringLiteral("Die Beispieldatei konnte nicht geschrieben werden.")))
            fehler = QStringLiteral("Die Beispieldatei %1 konnte nicht geschrieben werden.").arg(pfad);
    }
    if (!fehler.isEmpty() && !meldungen->Texte.isEmpty())
        fehler += QLatin1Char('\n') + meldungen->Texte.join(QLatin1Char('\n'));
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
    Dialoge::Setzen(nullptr);
    return fehler;
}
} // namespace Beispielschule
