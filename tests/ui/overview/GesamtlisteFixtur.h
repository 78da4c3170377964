#pragma once

#include "student/Umgebung.h"
#include "support/DialogRecorder.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Menge.h"
#include "core/Nachrichtenempfaenger.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "ui/overview/Gesamtliste.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPair>
#include <QStringList>

#include <gtest/gtest.h>

// A registered window without widgets that keeps the deletion messages.
class Loeschprotokoll : public Nachrichtenempfaenger
{
public:
    Loeschprotokoll() { Nachrichtenzentrum::Anmelden(this); }
    ~Loeschprotokoll() override { Nachrichtenzentrum::Abmelden(this); }
    QString FensterTitel() const override { return QStringLiteral("Protokoll"); }
    void FensterNachVorne() override { }
    bool FensterSchliessen(bool) override { return true; }
    void MSchuelerLoeschen(const Menge& schueler) override { Geloescht.append(schueler.Ausgeben()); }
    QStringList Geloescht;
};

// A document with a rule file of six half-years ("H1" to "H6", points
// grades), students built in code, a recording dialog seam and a recording
// opener for the student and forecast windows.
class GesamtlisteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Nachrichtenzentrum::Init();
        KUVRADaten::Init();
        Dokumentumgebung::SetzeRegeldatei(6);
        KUVRADaten::aktuelleDatei->DateiName = QStringLiteral("Abitur 2029.kvd");
        Gesamtliste::SetzeOeffner([this](Gesamtliste::Ziel ziel, qint64 position) {
            Geoeffnet.append({ziel, position});
        });
    }
    void TearDown() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Gesamtliste::SetzeOeffner({});
        Nachrichtenzentrum::SetzeDatenmodul(nullptr);
        Nachrichtenzentrum::Init();
    }

    // A subject with present courses in the half-years, each with the grade.
    static FachDatenPtr Fach(const QString& kuerzel, const QList<qint64>& halbjahre, const QString& note = "2")
    {
        auto f = std::make_shared<FachDaten>(6);
        f->Fachkuerzel = kuerzel;
        for (qint64 h = 1; h <= 6; ++h) {
            const KursPtr k = f->KursZeigen(h);
            k->vorhanden = halbjahre.contains(h);
            k->Note = note;
        }
        return f;
    }

    // Adds a student at its sorted place; returns its position.
    static qint64 Dazu(const QString& name, const QString& vorname, qint64 id, const QList<FachDatenPtr>& faecher = {})
    {
        auto s = std::make_shared<::Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = vorname;
        s->Basis->Rufname = vorname;
        s->internID = id;
        for (const FachDatenPtr& f : faecher)
            s->Laufbahn->FachdatenAnfuegen(f);
        return KUVRADaten::alleSchueler->Ersetzen(0, s);
    }

    // n students "Name01, Vorname" ... with internal numbers 1 to n, each
    // with the subjects D and M in half-years 1 and 2.
    static void VieleSchueler(qint64 n)
    {
        for (qint64 i = 1; i <= n; ++i)
            Dazu(QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Vorname"), i,
                 {Fach("D", {1, 2}), Fach("M", {1, 2})});
    }

    static GesamtlisteEinstellungen Einstellung(const QList<qint64>& halbjahre)
    {
        GesamtlisteEinstellungen e(1);
        e.Halbjahre->Leeren();
        for (qint64 h : halbjahre)
            e.Halbjahre->Einfuegen(h);
        e.BlockHalbjahr = halbjahre.isEmpty() ? 1 : halbjahre.first();
        return e;
    }

    // A current blocking of half-year 1 with part-blockings of the given
    // block counts; its groups are added by the test.
    static BlockungPtr Blockung1(const QList<qint64>& bloecke)
    {
        auto b = std::make_shared<Blockung>(QStringLiteral("Plan"), 1);
        b->Aktuell = true;
        qint64 i = 0;
        for (qint64 zahl : bloecke)
            b->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("Schiene %1").arg(++i), 1, zahl));
        KUVRADaten::alleBlockungen->Anfuegen(b);
        return b;
    }

    // A course group of the subject in the part-blocking with its students;
    // each course is given as (blocks, students).
    static KursgruppePtr Gruppe(const BlockungPtr& b, qint64 teil, const QString& fach, const QString& fachSchueler,
                                const QList<QPair<QString, QString>>& kurse, qint64 blockzahl = 1)
    {
        auto g = std::make_shared<Kursgruppe>(fach, QString());
        g->FachSchueler->Setzen(fachSchueler);
        g->Blockzahl = blockzahl;
        for (const auto& [bloecke, schueler] : kurse) {
            auto k = std::make_shared<KursDaten>();
            k->Bloecke->Setzen(bloecke);
            k->Schueler->Setzen(schueler);
            g->KursAnfuegen(k);
        }
        b->TeilBlockungZeigen(teil)->Kursgruppenliste->Anfuegen(g);
        return g;
    }

    // A marking display shown on courses: its sign, brackets and colour.
    static void MarkierungZeigen(qint64 id, const QString& zeichen, bool geklammert, const QColor& farbe = Qt::white)
    {
        auto d = std::make_shared<MarkDarstellung>(id, QStringLiteral("Markierung"));
        d->KurseDarstellen = true;
        d->KursZeichenAnzeigen = !zeichen.isEmpty();
        d->KursZeichen = zeichen;
        d->geklammert = geklammert;
        d->FarbeAnzeigen = farbe != QColor(Qt::white);
        d->Farbe = farbe;
        KUVRADaten::APODaten->MarkDarstellungAnfuegen(d);
    }

    Dokumentumgebung dokument;
    DialogRecorderGuard rec;
    QList<QPair<Gesamtliste::Ziel, qint64>> Geoeffnet;
};
