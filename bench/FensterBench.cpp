// The waits of windows at a school's size, at 1,000, 5,000 and 20,000
// students: the student selection window opened, a set shown in its list and
// a selection read back into the manual condition; the check window's
// listing written into its result field (line by line as before, in one
// edit block, and written beside the check run); and the form print of the
// whole year group to PDF, in one go beside slice by slice as the print job
// runs it.

#include "print/Aufzeichnung.h"
#include "print/FormularBeispiel.h"

#include "core/Menge.h"
#include "document/Bedingungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "forms/Formularfeld.h"
#include "placeholders/FormularBausteine.h"
#include "print/FormularDrucker.h"
#include "ui/checks/PruefErgebnis.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/forms/FormularDruckauftrag.h"
#include "ui/selection/SchuelerAuswahlDialog.h"

#include "Jahrgangsdaten.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// A student list of that many students with names in the list's order,
// entered last first so that each goes to the front.
void Jahrgang(qint64 anzahl)
{
    KUVRADaten::Zuruecksetzen();
    KUVRADaten::Init();
    for (qint64 i = anzahl; i >= 1; --i) {
        KUVRADaten::alleSchueler->Ersetzen(
            0, std::make_shared<FormularBeispiel::Druckschueler>(i, QStringLiteral("Name%1").arg(i, 6, 10, QChar(u'0'))));
    }
}

// Every second student of the list.
Menge JederZweite(qint64 anzahl)
{
    Menge m;
    for (qint64 i = 1; i <= anzahl; i += 2)
        m.Einfuegen(i);
    return m;
}

void Schuelerauswahl_Oeffnen(benchmark::State& state)
{
    Jahrgang(state.range(0));
    for (auto _ : state) {
        SchuelerAuswahlDialog dialog;
        benchmark::DoNotOptimize(dialog.SDAListe1()->count());
    }
}

void Schuelerauswahl_MengeAnzeigen(benchmark::State& state)
{
    Jahrgang(state.range(0));
    SchuelerAuswahlDialog dialog;
    const Menge menge = JederZweite(state.range(0));
    const Menge alle = *KUVRADaten::alleSchueler->Schuelermenge();
    for (auto _ : state) {
        dialog.SchuelerMengeAnzeigen(menge);
        dialog.SchuelerMengeAnzeigen(alle);
    }
}

// Every second row shown, then the whole list selected: the manual condition
// reads its set from the list. The figure holds the selection model's own
// work for selectAll over a selection in many runs.
void Schuelerauswahl_MengeEinlesen(benchmark::State& state)
{
    Jahrgang(state.range(0));
    SchuelerAuswahlDialog dialog;
    QListWidget& liste = *dialog.SDAListe1();
    const Menge menge = JederZweite(state.range(0));
    qint64 gewaehlt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dialog.SchuelerMengeAnzeigen(menge);
        state.ResumeTiming();
        liste.selectAll();
        gewaehlt = dialog.Bedingungen().LiefereBlock(1)->LiefereBedingung(1)->Schueler->Anzahl();
    }
    if (gewaehlt != state.range(0))
        state.SkipWithError("Die manuelle Bedingung hat die Auswahl nicht übernommen.");
}

// The listing of a check run: 14 lines per student, the name, twelve
// messages (a hint among them) and the gap.
QList<PruefErgebnis::Eintrag> Eintraege(qint64 anzahl)
{
    QList<PruefErgebnis::Eintrag> eintraege;
    for (qint64 i = 1; i <= anzahl; ++i) {
        PruefErgebnis::Eintrag e;
        e.internID = i;
        e.name = QStringLiteral("Name%1, Kim").arg(i);
        for (int k = 0; k < 12; ++k)
            e.meldungen << (k == 5 ? QStringLiteral("W Ein Hinweis zur Laufbahn.")
                                   : QStringLiteral("F Im Fach %1 fehlt eine Belegung in der Qualifikationsphase.").arg(k));
        eintraege.append(e);
    }
    return eintraege;
}

// Whether the entries name the same students in the same order, as the
// window asks at the end of a run of what the list holds then.
bool SelbeSchueler(const QList<PruefErgebnis::Eintrag>& a, const QList<PruefErgebnis::Eintrag>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).internID != b.at(i).internID || a.at(i).name != b.at(i).name)
            return false;
    }
    return true;
}

// Second argument 0: every line through the field's own insertion point, as
// the window wrote it before; 1: the listing in one edit block, into a
// document of its own shown whole; 2: the end of a run that wrote the listing
// beside its slices (untimed here, see Prueflisting_Mitschreiben): the
// students compared with those of the list, and the listing shown.
void Prueflisting(benchmark::State& state)
{
    const QList<PruefErgebnis::Eintrag> eintraege = Eintraege(state.range(0));
    // The run's own list of what it wrote, apart from the records' one.
    const QList<PruefErgebnis::Eintrag> mitgeschrieben = Eintraege(state.range(0));
    Prueftextfeld feld;
    feld.resize(600, 500);
    feld.show();
    for (auto _ : state) {
        if (state.range(1) == 2) {
            state.PauseTiming();
            Prueftextaufbau aufbau(feld);
            for (const PruefErgebnis::Eintrag& e : mitgeschrieben)
                PruefErgebnis::EintragAnzeigen(aufbau, e);
            state.ResumeTiming();
            if (SelbeSchueler(mitgeschrieben, eintraege))
                feld.AufbauZeigen(std::move(aufbau));
        } else {
            feld.Leeren();
            if (state.range(1)) {
                PruefErgebnis::Auflisten(feld, eintraege);
            } else {
                for (const PruefErgebnis::Eintrag& e : eintraege)
                    PruefErgebnis::EintragAnzeigen(feld, e);
            }
        }
        // Until the field has painted its first screen.
        feld.repaint();
        QCoreApplication::processEvents();
    }
    if (feld.document()->blockCount() != 27 * state.range(0) + 1)
        state.SkipWithError("Die Liste ist nicht vollständig.");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The listing written beside a run, student by student, into a listing apart
// from the field: what each slice of the run does more.
void Prueflisting_Mitschreiben(benchmark::State& state)
{
    const QList<PruefErgebnis::Eintrag> eintraege = Eintraege(state.range(0));
    Prueftextfeld feld;
    for (auto _ : state) {
        auto aufbau = std::make_unique<Prueftextaufbau>(feld);
        for (const PruefErgebnis::Eintrag& e : eintraege)
            PruefErgebnis::EintragAnzeigen(*aufbau, e);
        state.PauseTiming();
        aufbau.reset();
        state.ResumeTiming();
    }
    state.counters["je Schueler"] = Jahrgangsdaten::ZeitJe(state.range(0));
}

// The form of four students per sheet for the whole year group, to PDF.
// Second argument 0: in one call; 1: slice by slice through the print job.
void Formulardruck(benchmark::State& state)
{
    Jahrgang(state.range(0));
    FormularBausteine::ErzeugeBausteine();
    const auto dialoge = TestDruckDialoge::Installieren();
    QTemporaryDir ordner;
    dialoge->FormularAufPdf(ordner.filePath(QStringLiteral("Formular.pdf")));
    auto formular = FormularBeispiel::Neu();
    Auswahlliste auswahl;
    auswahl.NeueMenge(QString(), KUVRADaten::alleSchueler->Schuelermenge());
    Formularfeld feld;
    qint64 blaetter = 0;
    for (auto _ : state) {
        FormularDrucker drucker(feld);
        QString meldung;
        if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt() ||
            !drucker.DruckBeginnen(*formular, auswahl, QStringLiteral("Formular.kvf"), meldung)) {
            state.SkipWithError("Der Druck ließ sich nicht beginnen.");
            break;
        }
        if (state.range(1)) {
            FormularDruckauftrag auftrag(drucker);
            while (auftrag.NaechsteScheibe()) {
            }
        } else {
            while (drucker.NaechstesBlatt()) {
            }
        }
        blaetter = drucker.GedruckteBlaetter();
        drucker.Drucken();
    }
    TestDruckDialoge::Entfernen();
    state.counters["Blaetter"] = static_cast<double>(blaetter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
} // namespace

BENCHMARK(Schuelerauswahl_Oeffnen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(Schuelerauswahl_MengeAnzeigen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(Schuelerauswahl_MengeEinlesen)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
// The former line-by-line form takes minutes at 20,000 students: there only the others.
BENCHMARK(Prueflisting)
    ->Unit(benchmark::kMillisecond)
    ->ArgsProduct({{1000, 5000}, {0, 1, 2}})
    ->Args({20000, 1})
    ->Args({20000, 2});
BENCHMARK(Prueflisting_Mitschreiben)->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(5000)->Arg(20000);
BENCHMARK(Formulardruck)->Unit(benchmark::kMillisecond)->ArgsProduct({{1000, 5000, 20000}, {0, 1}});

// The windows need a widget application; without a display they draw offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return Jahrgangsdaten::BenchmarksAusfuehren<QApplication>(argc, argv);
}
