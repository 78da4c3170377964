#include "blocking/Blockungen.h"
#include "core/Datenstrom.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Jahrgangsdaten.h"

#include <benchmark/benchmark.h>

// The blockings of a year group.
//
// Course changes: a part-blocking of 11 blocks with the year group's twelve
// subjects in 90 courses (7 or 8 per subject, each in one block, the courses
// of a subject in three blocks, every third course closed for
// redistribution) for 450 students, each taking ten of the subjects and
// sitting in one course of each; about one in eight must change.
// ErmittleUmwahlenNeu decides every student once; the reference beside it
// corrects every student on his own (ErmittleUmwahlEinesSchuelers), reading
// the part-blocking anew each time.
//
// Documents: the 1000 students of the year group with a blocking for each of
// the half-years 3 to 6 (12 subjects, 120 courses with a timetable entry
// and a teacher each), opened and saved; the reference is the same document
// without blockings.
namespace
{
using namespace Jahrgangsdaten;

// A part-blocking of the subjects for the students 1 to anzahl, with
// kurse[f] courses for subject f spread over the blocks.
TeilblockungPtr Teilblockung12(qint64 anzahl, const std::vector<qint64>& kurse, qint64 halbjahr, qint64 bloecke = 12)
{
    auto t = std::make_shared<Teilblockung>(QStringLiteral("1. Teilblockung"), halbjahr, bloecke);
    for (qsizetype f = 0; f < Faecher.size(); ++f) {
        auto fachSchueler = std::make_shared<Menge>();
        for (qint64 i = 1; i <= anzahl; ++i) {
            // Every student leaves out two subjects.
            if ((i + f) % 6 != 0)
                fachSchueler->Einfuegen(i);
        }
        auto gruppe =
            std::make_shared<Kursgruppe>(Faecher.at(f), QStringLiteral("GK"), QStringLiteral("Grundkurs"), QString(),
                                         std::make_shared<Menge>(QStringLiteral("1")), halbjahr, fachSchueler, bloecke);
        const qint64 n = kurse[static_cast<size_t>(f)];
        gruppe->AendereKurszahl(n);
        for (qint64 k = 1; k <= n; ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            const qint64 block = (f * 2 + (k % 3) * 4) % bloecke + 1;
            kurs->Bloecke->Einfuegen(block);
            kurs->NeuVerteilen = k % 3 != 0;
            kurs->SetzeLehrerKuerzel(QStringLiteral("L%1").arg((f * 10 + k) % 150));
            kurs->Plan->Eintragen(
                StundenplanDaten(1, block, 1 + k % 5, 1 + f % 8, QStringLiteral("R %1").arg(k), QString()));
        }
        for (qint64 i = 1; i <= anzahl; ++i) {
            if (fachSchueler->Enthalten(i))
                gruppe->ZeigeKurs((i * 7 + f) % n + 1)->Schueler->Einfuegen(i);
        }
        t->Kursgruppenliste->Anfuegen(gruppe);
    }
    for (qint64 j = 0; j <= t->KursgruppenMax(); ++j) {
        for (qint64 k = 1; k <= t->KursgruppeZeigen(j)->Kurszahl(); ++k)
            t->KursEintragen(*t->KursgruppeZeigen(j)->ZeigeKurs(k));
    }
    return t;
}

const std::vector<qint64> Kurse90 = {7, 8, 7, 8, 7, 8, 7, 8, 7, 8, 7, 8};

void Jahrgang(qint64 anzahl)
{
    DokumentAnlegen();
    for (qint64 i = 1; i <= anzahl; ++i)
        KUVRADaten::alleSchueler->Ersetzen(0, Beispielschueler(i));
}

void UmwahlenAllerSchueler(benchmark::State& state)
{
    Jahrgang(450);
    const TeilblockungPtr t = Teilblockung12(450, Kurse90, 3, 11);
    for (auto _ : state) {
        t->ErmittleUmwahlenNeu();
        benchmark::DoNotOptimize(t->Umwahlen);
    }
    state.SetItemsProcessed(state.iterations() * 450);
    state.counters["Umwahlen"] = static_cast<double>(t->Umwahlen->Anzahl());
}

void UmwahlenEinzelnReferenz(benchmark::State& state)
{
    Jahrgang(450);
    const TeilblockungPtr t = Teilblockung12(450, Kurse90, 3, 11);
    for (auto _ : state) {
        for (qint64 i = 1; i <= 450; ++i)
            t->ErmittleUmwahlEinesSchuelers(i);
        benchmark::DoNotOptimize(t->Umwahlen);
    }
    state.SetItemsProcessed(state.iterations() * 450);
}

// The document as a file in a temporary folder with its rule file in "APO".
struct Dokument
{
    QTemporaryDir ordner;
    QString pfad;
    qint64 bytes = 0;

    explicit Dokument(bool mitBlockungen)
    {
        Jahrgang(Anzahl);
        BasisEinstellungen::Init();
        QDir(ordner.path()).mkpath(QStringLiteral("APO"));
        KUVRADaten::SetzeAPOOrdner(ordner.filePath(QStringLiteral("APO")));
        {
            QByteArray regeln;
            Datenstrom s(&regeln);
            KUVRADaten::APODaten->Speichern(s);
            QFile datei(ordner.filePath(QStringLiteral("APO/bench.apo")));
            if (datei.open(QIODevice::WriteOnly))
                datei.write(regeln);
        }
        for (int i = 0; i < 150; ++i)
            KUVRADaten::alleLehrer->Einfuegen(
                std::make_shared<Lehrer>(QStringLiteral("L%1").arg(i), QStringLiteral("Lehrkraft %1").arg(i)));
        if (mitBlockungen) {
            for (qint64 h = 3; h <= 6; ++h) {
                auto blockung = std::make_shared<Blockung>(QStringLiteral("Q%1").arg(h), h);
                blockung->Aktuell = true;
                blockung->TeilBlockungAnfuegen(Teilblockung12(Anzahl, std::vector<qint64>(12, 10), h));
                blockung->TeilBlockungZeigen(0)->ErmittleUmwahlenNeu();
                KUVRADaten::alleBlockungen->Anfuegen(blockung);
            }
        }
        QString fehler;
        const QByteArray daten = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
        bytes = daten.size();
        pfad = ordner.filePath(QStringLiteral("Abitur.kvd"));
        QFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly))
            datei.write(daten);
    }
};

void Oeffnen(benchmark::State& state, bool mitBlockungen)
{
    Dokument dokument(mitBlockungen);
    for (auto _ : state) {
        KUVRADaten::Init();
        KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
        if (!KUVRADaten::aktuelleDatei->Geoeffnet() ||
            KUVRADaten::alleBlockungen->MaxBlockung() != (mitBlockungen ? 3 : -1)) {
            state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
            break;
        }
    }
    state.counters["Dateigroesse KiB"] = static_cast<double>(dokument.bytes) / 1024.0;
}

void Speichern(benchmark::State& state, bool mitBlockungen)
{
    Dokument dokument(mitBlockungen);
    KUVRADaten::Init();
    KUVRADaten::aktuelleDatei->OeffneDatei(dokument.pfad);
    if (!KUVRADaten::aktuelleDatei->Geoeffnet()) {
        state.SkipWithError("Das Dokument ließ sich nicht öffnen.");
        return;
    }
    for (auto _ : state) {
        if (!KUVRADaten::aktuelleDatei->Speichern()) {
            state.SkipWithError("Das Dokument ließ sich nicht speichern.");
            break;
        }
    }
    state.counters["Dateigroesse KiB"] = static_cast<double>(dokument.bytes) / 1024.0;
}

void DokumentMitBlockungenOeffnen(benchmark::State& state)
{
    Oeffnen(state, true);
}
void DokumentOhneBlockungenOeffnen(benchmark::State& state)
{
    Oeffnen(state, false);
}
void DokumentMitBlockungenSpeichern(benchmark::State& state)
{
    Speichern(state, true);
}
void DokumentOhneBlockungenSpeichern(benchmark::State& state)
{
    Speichern(state, false);
}
} // namespace

BENCHMARK(UmwahlenAllerSchueler)->Unit(benchmark::kMillisecond);
BENCHMARK(UmwahlenEinzelnReferenz)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumentMitBlockungenOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumentOhneBlockungenOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumentMitBlockungenSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumentOhneBlockungenSpeichern)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return Jahrgangsdaten::BenchmarksAusfuehren(argc, argv);
}
