// The student under check: the marking search. It looks for the most
// valuable set of present courses that may carry the marking of a marking
// list such that every goal that applies is met by one of its grids, and
// writes the marking onto them. Most valuable is the greatest point sum, or
// for a list with a score goal (Markierungsziel) the best score.

#include "student/Pruefling.h"

#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/MarkElement.h"
#include "rules/MarkRaster.h"
#include "rules/Markierungscache.h"
#include "rules/Markierungsziel.h"
#include "rules/Regeltext.h"
#include "student/Schueler.h"

#include <QSet>

#include <bit>
#include <optional>
#include <typeinfo>

namespace
{
// The marking set of a course without one.
const Menge keineMarkierung;

// The search keeps its state in the student's work fields and in the shared
// goals and grids of the marking list; a goal condition that started a second
// search on the same student would overwrite the first one's state.
class Suchlauf
{
public:
    explicit Suchlauf(bool& laeuft)
        : zLaeuft(laeuft)
    {
        if (zLaeuft)
            throw APOFehler(Regeltext::Beschaedigt(
                QStringLiteral("Die Bedingung eines Markierungsziels startet selbst eine Markierung.")));
        zLaeuft = true;
    }
    ~Suchlauf() { zLaeuft = false; }
    Suchlauf(const Suchlauf&) = delete;
    Suchlauf& operator=(const Suchlauf&) = delete;

private:
    bool& zLaeuft;
};

// The course of row i in half-year h when the student takes it.
KursPtr VorhandenerKurs(const LaufbahnDaten& laufbahn, qint64 i, qint64 h)
{
    const FachDatenPtr fach = laufbahn.FachdatenZeigen(i);
    const KursPtr kurs = fach ? fach->KursZeigen(h) : nullptr;
    return kurs && kurs->vorhanden ? kurs : nullptr;
}

// The abbreviation of the first subject that has a second row in the course
// path (letter case ignored, as subjects are compared); empty when none has.
QString MehrfachesFach(const LaufbahnDaten& laufbahn)
{
    QSet<QString> gesehen;
    for (qint64 i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDatenPtr fach = laufbahn.FachdatenZeigen(i);
        if (!fach)
            continue;
        const QString kuerzel = fach->Fachkuerzel.toCaseFolded();
        if (gesehen.contains(kuerzel))
            return fach->Fachkuerzel;
        gesehen.insert(kuerzel);
    }
    return {};
}
} // namespace

LochmusterPtr Pruefling::LiefereLaufbahnmuster() const
{
    const qint64 halbjahre = HalbjahrMax();
    auto muster = std::make_shared<Lochmuster>(Laufbahn->FachdatenMax(), halbjahre);
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i)
        for (qint64 h = 1; h <= halbjahre; ++h)
            if (VorhandenerKurs(*Laufbahn, i, h))
                muster->NeuesLoch(i, h);
    return muster;
}

bool Pruefling::Markiere(qint64 liste, bool vonVorn)
{
    const Suchlauf lauf(zSucheLaeuft);
    // The grade values of the evaluation's table: read afresh for a search
    // of its own.
    if (zTiefe == 0 && !zImLauf)
        CacheVorbereiten();
    // The student record holds the work fields of its last search.
    struct Arbeitsfelder
    {
        Pruefling& p;
        Schueler* schueler;
        ~Arbeitsfelder()
        {
            if (!schueler)
                return;
            schueler->zMarkListe = p.zMarkListe;
            schueler->zArbeitsmuster = p.zArbeitsmuster;
            schueler->zOptLoesung = p.zOptLoesung;
            schueler->zKandidatenliste = p.zKandidatenliste;
        }
    } const arbeitsfelder {*this, zSchueler};
    const APOGost& apo = *APO();
    const qint64 halbjahre = HalbjahrMax();

    // A course path holds one row per subject. A repeated row is a fault of
    // the student's data: its courses would be candidates twice over, and
    // the search would spend its whole budget on the copies.
    if (const QString fach = MehrfachesFach(*Laufbahn); !fach.isEmpty())
        throw Suchabbruch(QStringLiteral("Das Fach »%1« steht mehrfach in der Laufbahn.").arg(fach));

    zMarkListe = apo.MarkListeZeigenByID(liste);
    if (!zMarkListe)
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Die Markierungsliste %1 gibt es in der APO-Version nicht.").arg(liste)));
    const qint64 m = zMarkListe->mark;
    const qint64 letztesZiel = zMarkListe->MarkElementMax();
    if (letztesZiel < 0)
        return false;
    Markierungsziel ziel;
    QString grund;
    if (!Markierungsziel::Lesen(zMarkListe->Ziel, ziel, grund))
        throw APOFehler(Regeltext::Beschaedigt(grund));
    zSchnitt.reset();

    const qint64 letzteZeile = Laufbahn->FachdatenMax();
    // The effects of the marking changes, for every student of the version.
    Markierungscache& effekte = apo.Markierungseffekte();
    if (vonVorn) {
        effekte.Abgleichen(apo);
        for (qint64 i = 0; i <= letzteZeile; ++i)
            for (qint64 h = 1; h <= halbjahre; ++h)
                if (VorhandenerKurs(*Laufbahn, i, h))
                    Laufbahn->FachdatenZeigen(i)->KursMarkierungLoeschen(h, m, apo, effekte);
        zArbeitsmuster = std::make_shared<Lochmuster>(letzteZeile, halbjahre);
    } else {
        zArbeitsmuster = LiefereMarkMuster(m);
    }
    // The courses that carry the marking before the search: all a search
    // that exceeds its budget leaves marked.
    const auto vorher = std::make_shared<Lochmuster>(letzteZeile, halbjahre);
    vorher->Uebernehmen(*zArbeitsmuster);
    zOptLoesung = std::make_shared<Lochmuster>(letzteZeile, halbjahre);
    zMarkierbar.assign(static_cast<size_t>((letzteZeile + 1) * (halbjahre + 1)), -1);
    zMarkierbarFuer = m;
    struct Vergessen
    {
        std::vector<signed char>& markierbar;
        ~Vergessen() { markierbar.clear(); }
    } const vergessen {zMarkierbar};

    // Goals that do not apply are done; a goal that applies without any
    // markable grid cannot be met.
    for (qint64 z = 0; z <= letztesZiel; ++z) {
        MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (Pruefe(ziel.Bedingung)) {
            if (!MarkierenVorbereiten(ziel))
                return false;
            DirektMarkieren(ziel);
        } else {
            ziel.IstErledigt();
        }
    }
    for (qint64 z = 0; z <= letztesZiel; ++z) {
        MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (ziel.Erledigt())
            continue;
        LoesungVorbereiten(ziel);
        if (!LoesungMoeglich(ziel))
            return false;
    }

    bool alleGefunden = true;
    bool offen = false;
    for (qint64 z = 0; z <= letztesZiel; ++z) {
        const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (ziel.Erledigt())
            continue;
        offen = true;
        if (alleGefunden)
            alleGefunden = LoesungGefunden(ziel);
    }
    if (alleGefunden) {
        zOptLoesung->Uebernehmen(*zArbeitsmuster);
        LoesungEintragen(m);
        // With every goal met for good, more courses only add points; a
        // score goal still asks which of them raise the score.
        if (!offen && !ziel.Schnitt)
            return true;
    }

    // The filters of a score goal, decoded for this version and student.
    std::optional<Kursraster> doppelt;
    std::optional<Kursraster> defizit;
    std::optional<Fachbits> doppeltFaecher;
    std::optional<Fachbits> defizitFaecher;
    if (ziel.Schnitt) {
        const auto decodiere = [this](Kursraster& filter, const QString& text) {
            QString rest = text;
            filter.Decodiere(rest);
            if (!rest.trimmed().isEmpty())
                throw APOFehler(Regeltext::Beschaedigt(
                    QStringLiteral("Der Kursfilter »%1« eines Markierungsziels ist beschädigt.").arg(text)));
            if (!filter.Fachbeschreibung.isEmpty()) {
                QString beschreibung = filter.Fachbeschreibung;
                filter.Faecher = ErmittleMenge(beschreibung);
            }
        };
        decodiere(doppelt.emplace(APO()), ziel.Doppelt);
        decodiere(defizit.emplace(APO()), ziel.Defizit);
        doppeltFaecher = RasterFaecher(*doppelt);
        defizitFaecher = RasterFaecher(*defizit);
        zSchnitt = std::make_unique<Schnittsuche>();
        zSchnitt->faktor = ziel.Faktor;
        zSchnitt->zuschlag = ziel.Zuschlag;
    }

    // Candidates: every present course that may carry the marking and is not
    // chosen yet, the most valuable first; equal values by row, and within a
    // row from the last half-year to the first. Under a score goal a course
    // of the doubling filter is worth twice its points.
    zKandidatenliste = std::make_shared<Kandidatenliste>();
    qint64 aktuell = 0;
    qint64 rest = 0;
    qint64 punkte = 0;
    qint64 kurse = 0;
    qint64 defizite = 0;
    for (qint64 j = 0; j <= letzteZeile; ++j) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(j);
        for (qint64 h = halbjahre; h >= 1; --h) {
            const KursPtr kurs = VorhandenerKurs(*Laufbahn, j, h);
            if (!kurs)
                continue;
            // Kurs::Wert: the grade value, no less than 0.
            qint64 wert = std::max<qint64>(0, Notenwert(j, *kurs, h));
            if (zSchnitt) {
                // Points first, then no deficit: for one number of courses
                // the point-sum search then takes the most points, and of
                // equal points the fewest deficits.
                if (ImZielfilter(*doppelt, doppeltFaecher, j, *fach, *kurs, h))
                    wert *= 2;
                const bool mangel = ImZielfilter(*defizit, defizitFaecher, j, *fach, *kurs, h);
                if (zArbeitsmuster->hatLoch(j, h)) {
                    punkte += wert;
                    ++kurse;
                    defizite += mangel ? 1 : 0;
                }
                wert = wert * Schnittsuche::Stufe + (mangel ? 0 : 1);
            }
            if (zArbeitsmuster->hatLoch(j, h)) {
                aktuell += wert;
            } else if (MarkierungMoeglich(apo, m, j, h, *fach, *kurs)) {
                zKandidatenliste->Einfuegen(std::make_shared<Kandidat>(j, h, wert));
                rest += wert;
            }
        }
    }
    qint64 bester = alleGefunden ? aktuell : -1;
    struct Aufraeumen
    {
        Pruefling& p;
        ~Aufraeumen()
        {
            p.zSchnitt.reset();
            p.zZaehlgrenzen.clear();
            p.zZielGrenze.clear();
            p.zZaehlziele.clear();
            p.zMusterziele.clear();
            p.zGrenzenVon.clear();
            p.zMindestmuster.clear();
            p.zMindestVon.clear();
            p.zKandidaten.clear();
            p.zZieleGehalten = false;
            p.zMerken = false;
            p.zZaehler.clear();
            p.zZaehlerVon.clear();
            p.zBesucht = {};
            p.zBesetzt = 0;
        }
    };
    {
        const Aufraeumen aufraeumen {*this};
        zSuchschritte = 0;
        ZaehlgrenzenAnlegen();
        if (zSchnitt) {
            Schnittsuche& schnitt = *zSchnitt;
            schnitt.gefunden = false;
            schnitt.alleGefunden = alleGefunden;
            schnitt.rest = rest;
            schnitt.aktuell = aktuell;
            VersucheSchnitt(punkte, kurse, defizite);
            bester = schnitt.gefunden ? 0 : -1;
        } else {
            Versuche(0, rest, aktuell, bester);
        }
    }
    if (zSuchschritte > zSuchbudget) {
        // The best choice is not known: the courses keep the marking they had
        // before, and the evaluation ends with the reason.
        zOptLoesung = vorher;
        effekte.Abgleichen(apo);
        for (qint64 i = 0; i <= letzteZeile; ++i)
            for (qint64 h = 1; h <= halbjahre; ++h)
                if (VorhandenerKurs(*Laufbahn, i, h) && !vorher->hatLoch(i, h))
                    Laufbahn->FachdatenZeigen(i)->KursMarkierungLoeschen(h, m, apo, effekte);
        throw Suchabbruch(
            QStringLiteral("Die Markierung »%1« konnte nicht abgeschlossen werden: Die Laufbahn lässt so viele "
                           "Kurswahlen zu, dass die Suche nach der besten Wahl ihre Grenze von %2 Schritten "
                           "überschritten hat. Es wurde nichts markiert.")
                .arg(zMarkListe->Bezeichnung)
                .arg(zSuchbudget));
    }
    if (bester < 0)
        return false;
    LoesungEintragen(m);
    return true;
}

bool Pruefling::MarkierenVorbereiten(MarkElement& ziel)
{
    bool markierbar = false;
    for (qint64 r = 0; r <= ziel.RasterMax(); ++r) {
        MarkRaster& raster = *ziel.ZeigeRaster(r);
        if (!raster.Fachbeschreibung.isEmpty()) {
            QString beschreibung = raster.Fachbeschreibung;
            raster.Faecher = ErmittleMenge(beschreibung);
        }
        raster.UebernehmeLochMuster(LiefereLochMuster(raster));
        markierbar = markierbar || raster.Markierbar;
    }
    return markierbar;
}

bool Pruefling::MarkierungMoeglich(const APOGost& apo, qint64 markierung, qint64 zeile, qint64 h, const FachDaten& fach,
                                   const Kurs& kurs) const
{
    const qint64 breite = HalbjahrMax() + 1;
    const qint64 i = zeile * breite + h;
    if (!zSucheLaeuft || markierung != zMarkierbarFuer || h < 0 || h >= breite || i < 0 ||
        i >= static_cast<qint64>(zMarkierbar.size()))
        return apo.MarkierungMoeglich(markierung, h, fach.Fachkuerzel, *kurs.Markierung);
    signed char& wert = zMarkierbar[static_cast<size_t>(i)];
    if (wert < 0)
        wert = apo.MarkierungMoeglich(markierung, h, fach.Fachkuerzel, *kurs.Markierung) ? 1 : 0;
    return wert == 1;
}

LochmusterPtr Pruefling::LiefereLochMuster(const MarkRaster& raster) const
{
    const APOGost& apo = *APO();
    const qint64 halbjahre = HalbjahrMax();
    auto muster = std::make_shared<Lochmuster>(Laufbahn->FachdatenMax(), halbjahre);
    std::vector<bool> halbjahr(static_cast<size_t>(std::max<qint64>(halbjahre + 1, 1)));
    for (qint64 h = 1; h <= halbjahre; ++h)
        halbjahr[static_cast<size_t>(h)] = raster.Halbjahre->Enthalten(h);
    // Within a search the subjects of the grid are asked as bits over the
    // version's subject list, and the courses from the evaluation's tables.
    const std::optional<Fachbits> faecher = RasterFaecher(raster);
    // What Regelanwendung::KursMoeglich asks, with the subject asked once
    // per row; the marking's own test, the dearest, last.
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(i);
        if (!RasterFach(raster, faecher, i, *fach))
            continue;
        for (qint64 h = 1; h <= halbjahre; ++h) {
            if (!halbjahr[static_cast<size_t>(h)])
                continue;
            const KursPtr geteilt = faecher && h < 8 ? nullptr : VorhandenerKurs(*Laufbahn, i, h);
            const Kurs* kurs = faecher && h < 8 ? KursVon(i, h) : geteilt.get();
            if (kurs && !kurs->vorhanden)
                kurs = nullptr;
            if (kurs && raster.MarkierungOK(kurs->Markierung ? *kurs->Markierung : keineMarkierung) &&
                raster.ImBereich(Notenwert(i, *kurs, h), raster.MinNote, raster.MaxNote) &&
                MarkierungMoeglich(apo, raster.MarkID, i, h, *fach, *kurs))
                muster->NeuesLoch(i, h);
        }
    }
    return muster;
}

LochmusterPtr Pruefling::LiefereMarkMuster(qint64 markierung) const
{
    auto muster = std::make_shared<Lochmuster>(Laufbahn->FachdatenMax(), HalbjahrMax());
    // Bounded by the pattern's own width, the course half-years of the
    // loaded rule file.
    for (qint64 i = 0; i <= muster->FaecherMax(); ++i)
        for (qint64 h = 1; h <= muster->HalbjahrMax(); ++h) {
            const KursPtr kurs = VorhandenerKurs(*Laufbahn, i, h);
            if (kurs && kurs->IstMarkiert(markierung))
                muster->NeuesLoch(i, h);
        }
    return muster;
}

void Pruefling::LoesungVorbereiten(MarkElement& ziel)
{
    for (qint64 r = 0; r <= ziel.RasterMax(); ++r) {
        if (ziel.ZeigeRaster(r)->Erledigt(*zArbeitsmuster)) {
            ziel.IstErledigt();
            return;
        }
    }
}

void Pruefling::DirektMarkieren(MarkElement& ziel)
{
    qint64 markierbare = 0;
    bool direkt = false;
    qint64 index = -1;
    for (qint64 r = 0; r <= ziel.RasterMax() && markierbare < 2; ++r) {
        const MarkRaster& raster = *ziel.ZeigeRaster(r);
        if (!raster.Markierbar)
            continue;
        ++markierbare;
        direkt = raster.MarkierungDirektMoeglich();
        if (direkt)
            index = r;
    }
    if (markierbare == 1 && direkt) {
        ziel.ZeigeRaster(index)->MarkiereDirekt(*zArbeitsmuster);
        ziel.IstErledigt();
    }
}

bool Pruefling::LoesungGefunden(const MarkElement& ziel) const
{
    for (qint64 r = 0; r <= ziel.RasterMax(); ++r)
        if (ziel.ZeigeRaster(r)->BedingungErfuellt(*zArbeitsmuster))
            return true;
    return false;
}

bool Pruefling::LoesungMoeglich(const MarkElement& ziel) const
{
    for (qint64 r = 0; r <= ziel.RasterMax(); ++r)
        if (ziel.ZeigeRaster(r)->BedingungErfuellbar(*zArbeitsmuster))
            return true;
    return false;
}

void Pruefling::LoesungEintragen(qint64 markierung)
{
    // The course markings change: what was asked of them is asked again.
    std::fill(zMarkierbar.begin(), zMarkierbar.end(), static_cast<signed char>(-1));
    const APOGost& apo = *APO();
    Markierungscache& effekte = apo.Markierungseffekte();
    effekte.Abgleichen(apo);
    for (qint64 i = 0; i <= zOptLoesung->FaecherMax(); ++i)
        for (qint64 h = 1; h <= zOptLoesung->HalbjahrMax(); ++h)
            if (zOptLoesung->hatLoch(i, h) && VorhandenerKurs(*Laufbahn, i, h))
                Laufbahn->FachdatenZeigen(i)->KursMarkierungSetzen(h, markierung, apo, effekte);
}

void Pruefling::ZaehlgrenzenAnlegen()
{
    zZaehlgrenzen.clear();
    zZielGrenze.assign(static_cast<size_t>(zMarkListe->MarkElementMax() + 1), -1);
    zZaehlziele.clear();
    zMusterziele.clear();
    const qint64 letzter = zKandidatenliste->Max();
    for (qint64 z = 0; z <= zMarkListe->MarkElementMax(); ++z) {
        const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (ziel.Erledigt())
            continue;
        // Only a grid that alone can meet the goal bounds every solution.
        MarkRasterPtr einziges;
        qint64 markierbare = 0;
        for (qint64 r = 0; r <= ziel.RasterMax(); ++r) {
            if (ziel.ZeigeRaster(r)->Markierbar) {
                einziges = ziel.ZeigeRaster(r);
                ++markierbare;
            }
        }
        if (markierbare != 1 || !einziges->zLochmuster)
            continue;
        const MarkRaster& raster = *einziges;
        Zaehlgrenze grenze;
        // A grid over subjects asks at least K courses in each of F subjects
        // of its pattern, so at least F · K of the pattern: a bound for the
        // search only, the goal's answer stays its grid's.
        grenze.nurSchranke = raster.zFachZahl > 0;
        if (grenze.nurSchranke) {
            if (raster.zKursVergleich != QLatin1String(">") && raster.zKursVergleich != QLatin1String("="))
                continue;
            grenze.mindestens = raster.zFachZahl * std::max<qint64>(0, raster.zKurszahl);
        } else if (raster.zKursVergleich == QLatin1String("<"))
            grenze.hoechstens = raster.zKurszahl;
        else if (raster.zKursVergleich == QLatin1String("="))
            grenze.mindestens = grenze.hoechstens = raster.zKurszahl;
        else if (raster.zKursVergleich == QLatin1String(">"))
            grenze.mindestens = raster.zKurszahl;
        else
            continue;
        const Lochmuster& muster = *raster.zLochmuster;
        for (qint64 i = 0; i <= muster.FaecherMax(); ++i)
            for (qint64 h = 1; h <= muster.HalbjahrMax(); ++h)
                if (muster.hatLoch(i, h) && zArbeitsmuster->hatLoch(i, h))
                    ++grenze.gewaehlt;
        grenze.imRaster.resize(static_cast<size_t>(letzter + 1));
        grenze.danach.assign(static_cast<size_t>(letzter + 2), 0);
        grenze.summeAusser.assign(static_cast<size_t>(letzter + 2), 0);
        for (qint64 a = letzter; a >= 0; --a) {
            const Kandidat& k = *zKandidatenliste->Zeigen(a);
            const bool drin = muster.hatLoch(k.FachNr, k.Semester);
            const auto i = static_cast<size_t>(a);
            grenze.imRaster[i] = drin ? 1 : 0;
            grenze.danach[i] = grenze.danach[i + 1] + (drin ? 1 : 0);
            grenze.summeAusser[i] = grenze.summeAusser[i + 1] + (!drin && k.Wert > 0 ? k.Wert : 0);
        }
        grenze.rang.assign(static_cast<size_t>(letzter + 2), 0);
        grenze.summeIn.assign(1, 0);
        for (qint64 a = 0; a <= letzter; ++a) {
            const Kandidat& k = *zKandidatenliste->Zeigen(a);
            const auto i = static_cast<size_t>(a);
            const bool zaehlt = grenze.imRaster[i] && k.Wert > 0;
            grenze.rang[i + 1] = grenze.rang[i] + (zaehlt ? 1 : 0);
            if (zaehlt)
                grenze.summeIn.push_back(grenze.summeIn.back() + k.Wert);
        }
        if (!grenze.nurSchranke)
            zZielGrenze[static_cast<size_t>(z)] = static_cast<qint64>(zZaehlgrenzen.size());
        zZaehlgrenzen.push_back(std::move(grenze));
    }
    for (qint64 z = 0; z <= zMarkListe->MarkElementMax(); ++z) {
        const MarkElement* ziel = zMarkListe->MarkElementZeigen(z).get();
        if (ziel->Erledigt())
            continue;
        const qint64 g = zZielGrenze[static_cast<size_t>(z)];
        if (g >= 0)
            zZaehlziele.emplace_back(ziel, static_cast<size_t>(g));
        else
            zMusterziele.push_back(ziel);
    }
    zKandidaten.clear();
    for (qint64 a = 0; a <= letzter; ++a)
        zKandidaten.push_back(*zKandidatenliste->Zeigen(a));
    zGrenzenVon.assign(static_cast<size_t>(letzter + 1), {});
    for (size_t g = 0; g < zZaehlgrenzen.size(); ++g)
        for (size_t a = 0; a < zGrenzenVon.size(); ++a)
            if (zZaehlgrenzen[g].imRaster[a])
                zGrenzenVon[a].push_back(g);
    // The minima over patterns that share no candidate, taken together in
    // the bound of a cap: a pattern that shares one with a pattern taken
    // before is left out.
    zMindestmuster.clear();
    zMindestVon.assign(static_cast<size_t>(letzter + 1), -1);
    for (size_t g = 0; g < zZaehlgrenzen.size(); ++g) {
        const Zaehlgrenze& grenze = zZaehlgrenzen[g];
        if (grenze.mindestens <= 0 || grenze.danach[0] == letzter + 1)
            continue;
        bool frei = true;
        for (size_t a = 0; a < zMindestVon.size() && frei; ++a)
            frei = !grenze.imRaster[a] || zMindestVon[a] < 0;
        if (!frei)
            continue;
        for (size_t a = 0; a < zMindestVon.size(); ++a)
            if (grenze.imRaster[a])
                zMindestVon[a] = static_cast<qint64>(zMindestmuster.size());
        zMindestmuster.push_back(g);
    }
    zMindestFehlt.assign(zMindestmuster.size(), 0);
    zZieleGehalten = true;
    TeilproblemeAnlegen();
}

template <typename Zugehoerig>
bool Pruefling::ZaehlerAnlegen(qint64 anfang, qint64 kappe, Zugehoerig zugehoerig)
{
    kappe = std::max<qint64>(kappe, 0);
    Zaehlerfeld feld;
    feld.stand = anfang;
    feld.kappe = kappe;
    // A field never spans both words.
    const auto breite = static_cast<unsigned>(std::bit_width(static_cast<quint64>(kappe)));
    size_t bits = zSchluesselBits;
    if (bits % 64 + breite > 64)
        bits += 64 - bits % 64;
    if (bits + breite > 128)
        return false;
    feld.wort = bits / 64;
    feld.verschiebung = static_cast<unsigned>(bits % 64);
    zSchluesselBits = bits + breite;
    if (breite > 0)
        zSchluessel[feld.wort] |= static_cast<quint64>(std::min(anfang, kappe)) << feld.verschiebung;
    const size_t zaehler = zZaehler.size();
    zZaehler.push_back(feld);
    for (size_t a = 0; a < zKandidaten.size(); ++a)
        if (zugehoerig(zKandidaten[a]))
            zZaehlerVon[a].push_back(zaehler);
    return true;
}

void Pruefling::TeilproblemeAnlegen()
{
    zMerken = false;
    zZaehler.clear();
    zBesucht.clear();
    zBesetzt = 0;
    zZaehlerVon.assign(zKandidaten.size(), {});
    zSchluessel[0] = zSchluessel[1] = 0;
    // The position, counted from 1 so that no key is 0, in the lowest bits.
    zPositionBits = static_cast<unsigned>(std::bit_width(static_cast<quint64>(zKandidaten.size() + 1)));
    zSchluesselBits = zPositionBits;
    if (!zTeilsucheMerken)
        return;
    for (qint64 z = 0; z <= zMarkListe->MarkElementMax(); ++z) {
        const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (ziel.Erledigt())
            continue;
        for (qint64 r = 0; r <= ziel.RasterMax(); ++r) {
            const MarkRaster& raster = *ziel.ZeigeRaster(r);
            if (!raster.Markierbar || !raster.zLochmuster)
                continue;
            const Lochmuster& muster = *raster.zLochmuster;
            // "At least k" tells no count above k from k; "exactly" and "at
            // most" tell k + 1 and more apart from k only.
            const qint64 kappe =
                raster.zKursVergleich == QLatin1String(">") ? raster.zKurszahl : raster.zKurszahl + 1;
            const auto gemeinsam = [&](qint64 zeile) {
                qint64 anzahl = 0;
                for (qint64 h = 1; h <= muster.HalbjahrMax(); ++h)
                    anzahl += muster.hatLoch(zeile, h) && zArbeitsmuster->hatLoch(zeile, h) ? 1 : 0;
                return anzahl;
            };
            if (raster.zFachZahl <= 0) {
                qint64 anfang = 0;
                for (qint64 i = 0; i <= muster.FaecherMax(); ++i)
                    anfang += gemeinsam(i);
                if (!ZaehlerAnlegen(anfang, kappe,
                                    [&](const Kandidat& k) { return muster.hatLoch(k.FachNr, k.Semester); }))
                    return;
                continue;
            }
            for (qint64 i = 0; i <= muster.FaecherMax(); ++i) {
                if (muster.Kurszahl(i) <= 0)
                    continue;
                if (!ZaehlerAnlegen(gemeinsam(i), kappe, [&](const Kandidat& k) {
                        return k.FachNr == i && muster.hatLoch(k.FachNr, k.Semester);
                    }))
                    return;
            }
        }
    }
    zMerken = true;
}

namespace
{
size_t Streuung(const quint64 schluessel[2])
{
    quint64 x = schluessel[0] * 0x9E3779B97F4A7C15ULL ^ (schluessel[1] + 0x632BE59BD9B4E019ULL);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    x ^= x >> 29;
    return static_cast<size_t>(x);
}
} // namespace

void Pruefling::Verdoppeln()
{
    std::vector<Teilproblem> alt;
    alt.swap(zBesucht);
    zBesucht.assign(std::max<size_t>(alt.size() * 2, 1024), Teilproblem {});
    const size_t maske = zBesucht.size() - 1;
    for (const Teilproblem& t : alt) {
        if (t.schluessel[0] == 0 && t.schluessel[1] == 0)
            continue;
        size_t i = Streuung(t.schluessel) & maske;
        while (zBesucht[i].schluessel[0] != 0 || zBesucht[i].schluessel[1] != 0)
            i = (i + 1) & maske;
        zBesucht[i] = t;
    }
}

bool Pruefling::Bekannt(qint64 a, qint64 aktuell)
{
    const quint64 position = static_cast<quint64>(a + 1);
    zSchluessel[0] = (zSchluessel[0] >> zPositionBits << zPositionBits) | position;
    if (zBesucht.empty() || (zBesetzt * 2 >= zBesucht.size() && zBesucht.size() < MaxTeilprobleme))
        Verdoppeln();
    const size_t maske = zBesucht.size() - 1;
    const size_t anfang = Streuung(zSchluessel) & maske;
    // A few places from the key's own; when all are taken by other keys, the
    // key's own place is given to it.
    for (size_t k = 0; k < 8; ++k) {
        Teilproblem& t = zBesucht[(anfang + k) & maske];
        if (t.schluessel[0] == zSchluessel[0] && t.schluessel[1] == zSchluessel[1]) {
            if (aktuell <= t.wert)
                return true;
            t.wert = aktuell;
            return false;
        }
        if (t.schluessel[0] == 0 && t.schluessel[1] == 0) {
            t = Teilproblem {{zSchluessel[0], zSchluessel[1]}, aktuell};
            ++zBesetzt;
            return false;
        }
    }
    zBesucht[anfang] = Teilproblem {{zSchluessel[0], zSchluessel[1]}, aktuell};
    return false;
}

bool Pruefling::Lohnend(qint64 a, qint64 aktuell, qint64 bester) const
{
    const auto i = static_cast<size_t>(a);
    qint64 engste = -1;
    for (const Zaehlgrenze& grenze : zZaehlgrenzen) {
        if (grenze.gewaehlt + grenze.danach[i] < grenze.mindestens)
            return false;
        if (grenze.hoechstens < 0)
            continue;
        const qint64 frei = grenze.hoechstens - grenze.gewaehlt;
        if (frei < 0)
            return false;
        // A cap that all remaining candidates of its pattern fit under
        // bounds nothing beyond the sum of all of them.
        if (frei >= grenze.danach[i])
            continue;
        // The candidates stand by value, the highest first: the first free
        // ones of the pattern (of value above 0) are its best.
        const qint64 von = grenze.rang[i];
        const qint64 bis = std::min<qint64>(von + frei, static_cast<qint64>(grenze.summeIn.size()) - 1);
        const qint64 erreichbar = aktuell + grenze.summeAusser[i] + grenze.summeIn[static_cast<size_t>(bis)] -
            grenze.summeIn[static_cast<size_t>(von)];
        if (!(bester < erreichbar))
            return false;
        if (grenze.danach[i] == static_cast<qint64>(zKandidaten.size()) - a)
            engste = engste < 0 ? frei : std::min(engste, frei);
    }
    // The tightest cap over every remaining candidate: its free places hold
    // at least the best candidates that the minima of the patterns still lack.
    if (engste >= 0) {
        const qint64 beste = BesteSumme(a, engste);
        if (beste < 0 || !(bester < aktuell + beste))
            return false;
    }
    return true;
}

qint64 Pruefling::BesteSumme(qint64 a, qint64 frei) const
{
    // The minima of the chosen patterns take the first candidates of their
    // pattern from a on; the other places the first of the rest, as the
    // candidates stand by value.
    qint64 rest = frei;
    for (size_t m = 0; m < zMindestmuster.size(); ++m) {
        const Zaehlgrenze& grenze = zZaehlgrenzen[zMindestmuster[m]];
        zMindestFehlt[m] = std::max<qint64>(0, grenze.mindestens - grenze.gewaehlt);
        rest -= zMindestFehlt[m];
    }
    if (rest < 0)
        return -1;
    qint64 summe = 0;
    qint64 offen = frei - rest;
    const auto n = static_cast<qint64>(zKandidaten.size());
    for (qint64 k = a; k < n && (offen > 0 || rest > 0); ++k) {
        const qint64 wert = std::max<qint64>(0, zKandidaten[static_cast<size_t>(k)].Wert);
        const qint64 m = zMindestVon.empty() ? -1 : zMindestVon[static_cast<size_t>(k)];
        if (m >= 0 && zMindestFehlt[static_cast<size_t>(m)] > 0) {
            --zMindestFehlt[static_cast<size_t>(m)];
            --offen;
            summe += wert;
        } else if (rest > 0) {
            --rest;
            summe += wert;
        }
    }
    return offen > 0 ? -1 : summe;
}

void Pruefling::Zaehlen(qint64 a, qint64 schritt)
{
    if (static_cast<size_t>(a) < zGrenzenVon.size())
        for (const size_t g : zGrenzenVon[static_cast<size_t>(a)])
            zZaehlgrenzen[g].gewaehlt += schritt;
    if (zMerken && static_cast<size_t>(a) < zZaehlerVon.size())
        for (const size_t z : zZaehlerVon[static_cast<size_t>(a)]) {
            Zaehlerfeld& feld = zZaehler[z];
            const qint64 vorher = std::min(feld.stand, feld.kappe);
            feld.stand += schritt;
            const qint64 jetzt = std::min(feld.stand, feld.kappe);
            if (jetzt != vorher)
                zSchluessel[feld.wort] ^= static_cast<quint64>(vorher ^ jetzt) << feld.verschiebung;
        }
}

void Pruefling::ZieleBewerten(bool& gefunden, bool& moeglich) const
{
    // The choice is a solution when every goal is met, and worth going on
    // with when every goal can still be met; a met goal can always still be
    // met, so the goals may be asked in any order. A goal with a count bound
    // is answered from its count, which the search keeps (the same answer as
    // its grid's), and asked first; the others walk the patterns, and only as
    // far as the answer is still open.
    gefunden = true;
    moeglich = true;
    if (zZieleGehalten) {
        for (const auto& [ziel, g] : zZaehlziele) {
            const Zaehlgrenze& grenze = zZaehlgrenzen[g];
            if (gefunden)
                gefunden = grenze.Erfuellt();
            if (!gefunden && !(moeglich = grenze.Erfuellbar()))
                return;
        }
        for (size_t z = 0; z < zMusterziele.size() && moeglich; ++z) {
            if (gefunden)
                gefunden = LoesungGefunden(*zMusterziele[z]);
            if (!gefunden)
                moeglich = LoesungMoeglich(*zMusterziele[z]);
        }
        return;
    }
    const qint64 letztesZiel = zMarkListe->MarkElementMax();
    for (qint64 z = 0; z <= letztesZiel && moeglich; ++z) {
        const MarkElement& ziel = *zMarkListe->MarkElementZeigen(z);
        if (ziel.Erledigt())
            continue;
        if (gefunden)
            gefunden = LoesungGefunden(ziel);
        if (!gefunden)
            moeglich = LoesungMoeglich(ziel);
    }
}

void Pruefling::Versuche(qint64 a, qint64 rest, qint64 aktuell, qint64& bester)
{
    // Beyond the work budget every step returns at once; Markiere reports it.
    if (zSuchschritte > zSuchbudget || ++zSuchschritte > zSuchbudget)
        return;
    // Even all remaining candidates cannot beat the best solution.
    if (!(bester < rest + aktuell) || a > zKandidatenliste->Max())
        return;
    // Nor can the best of them that the count bounds admit; or no completion
    // can meet a bound at all.
    if (!Lohnend(a, aktuell, bester))
        return;
    // Or this sub-problem was explored before from a choice worth as much.
    if (zMerken && Bekannt(a, aktuell))
        return;
    const KandidatPtr gezeigt = zZieleGehalten ? nullptr : zKandidatenliste->Zeigen(a);
    const Kandidat& kandidat = gezeigt ? *gezeigt : zKandidaten[static_cast<size_t>(a)];
    zArbeitsmuster->NeuesLoch(kandidat.FachNr, kandidat.Semester);
    Zaehlen(a, 1);
    qint64 neu = aktuell;
    if (kandidat.Wert > 0) {
        neu = aktuell + kandidat.Wert;
        rest -= kandidat.Wert;
    }

    bool gefunden = true;
    bool moeglich = true;
    if (bester < neu) {
        ZieleBewerten(gefunden, moeglich);
        if (gefunden) {
            zOptLoesung->Uebernehmen(*zArbeitsmuster);
            bester = neu;
        }
    }
    if (moeglich)
        Versuche(a + 1, rest, neu, bester);
    zArbeitsmuster->LochSchliessen(kandidat.FachNr, kandidat.Semester);
    Zaehlen(a, -1);
    Versuche(a + 1, rest, aktuell, bester);
}

std::optional<Pruefling::Fachbits> Pruefling::RasterFaecher(const Kursraster& raster) const
{
    if (!zSucheLaeuft || !zCache || !raster.Faecher || typeid(*raster.Faecher) != typeid(Menge) ||
        static_cast<qint64>(zZeilen.size()) != Laufbahn->FachdatenMax() + 1)
        return std::nullopt;
    return zCache->Bits(*raster.Faecher);
}

bool Pruefling::RasterFach(const Kursraster& raster, const std::optional<Fachbits>& faecher, qint64 zeile,
                           const FachDaten& fach) const
{
    const qint64 position = faecher ? zZeilen[static_cast<size_t>(zeile)].position : -1;
    return position >= 0 ? (*faecher)[static_cast<size_t>(position)] : raster.Faecher->Enthalten(fach.Fachkuerzel);
}

bool Pruefling::ImZielfilter(const Kursraster& filter, const std::optional<Fachbits>& faecher, qint64 zeile,
                             const FachDaten& fach, const Kurs& kurs, qint64 h) const
{
    return filter.Halbjahre->Enthalten(h) && RasterFach(filter, faecher, zeile, fach) &&
        filter.MarkierungOK(kurs.Markierung ? *kurs.Markierung : keineMarkierung) &&
        filter.ImBereich(Notenwert(zeile, kurs, h), filter.MinNote, filter.MaxNote);
}

qint64 Pruefling::Schnittwert(qint64 punkte, qint64 kurse) const
{
    const qint64 nenner = kurse + zSchnitt->zuschlag;
    if (nenner <= 0)
        return 0;
    return (2 * zSchnitt->faktor * punkte + nenner) / (2 * nenner);
}

void Pruefling::VersucheSchnitt(qint64 punkte, qint64 kurse, qint64 defizite)
{
    Schnittsuche& s = *zSchnitt;
    const auto n = static_cast<qint64>(zKandidaten.size());
    // How many candidates a choice adds: at least what the minima lack, at
    // most what the caps over every candidate leave.
    qint64 mindestens = 0;
    qint64 hoechstens = n;
    for (const Zaehlgrenze& grenze : zZaehlgrenzen) {
        mindestens = std::max(mindestens, grenze.mindestens - grenze.gewaehlt);
        if (grenze.hoechstens >= 0 && grenze.danach[0] == n)
            hoechstens = std::min(hoechstens, grenze.hoechstens - grenze.gewaehlt);
    }
    if (mindestens > hoechstens)
        return;

    if (zTeilsucheMerken) {
        s.vorher = kurse;
        s.von = mindestens;
        s.bis = hoechstens;
        const auto anzahl = static_cast<size_t>(hoechstens - mindestens + 1);
        s.wert.assign(anzahl, -1);
        s.schwelle.assign(anzahl, -1);
        s.wahl.assign(anzahl, Lochmuster(zArbeitsmuster->FaecherMax(), zArbeitsmuster->HalbjahrMax()));
        s.besteNote = -1;
        s.gewaehlt = 0;
        s.praefix.assign(1, 0);
        for (const Kandidat& k : zKandidaten)
            s.praefix.push_back(s.praefix.back() + std::max<qint64>(0, k.Wert));
        // The number of chosen candidates is part of the sub-problem.
        if (zMerken && !ZaehlerAnlegen(0, hoechstens + 1, [](const Kandidat&) { return true; }))
            zMerken = false;
        if (s.alleGefunden && mindestens == 0) {
            s.wert[0] = s.aktuell;
            s.wahl[0].Uebernehmen(*zArbeitsmuster);
            SchnittGefunden(s.aktuell, 0);
        }
        VersucheAlle(0, s.aktuell);
        zMerken = false;
        // The best score; of equal scores fewer deficits, then fewer courses.
        qint64 beste = -1;
        for (size_t i = 0; i < anzahl; ++i) {
            if (s.wert[i] < 0)
                continue;
            const qint64 k = kurse + mindestens + static_cast<qint64>(i);
            const qint64 note = Schnittwert(s.wert[i] / Schnittsuche::Stufe, k);
            const qint64 d = k - s.wert[i] % Schnittsuche::Stufe;
            if (beste < 0 || note > s.note || (note == s.note && (d < s.defizite || (d == s.defizite && k < s.kurse)))) {
                beste = static_cast<qint64>(i);
                s.note = note;
                s.defizite = d;
                s.kurse = k;
            }
        }
        if (beste >= 0) {
            s.gefunden = true;
            zOptLoesung = std::make_shared<Lochmuster>(s.wahl[static_cast<size_t>(beste)]);
        }
        return;
    }

    // One more count bound over every candidate: exactly j of them. It is
    // asked with the goals, and bounds the point sum as the caps do.
    Zaehlgrenze genau;
    genau.imRaster.assign(static_cast<size_t>(n), 1);
    genau.danach.resize(static_cast<size_t>(n + 1));
    genau.summeAusser.assign(static_cast<size_t>(n + 1), 0);
    genau.rang.assign(static_cast<size_t>(n + 1), 0);
    genau.summeIn.assign(1, 0);
    // The candidates without deficit, from the search values (points · Stufe
    // + 1 without deficit).
    qint64 ohneMangel = 0;
    for (qint64 a = 0; a < n; ++a) {
        const qint64 wert = zKandidaten[static_cast<size_t>(a)].Wert;
        genau.danach[static_cast<size_t>(a)] = n - a;
        genau.rang[static_cast<size_t>(a + 1)] = genau.rang[static_cast<size_t>(a)] + (wert > 0 ? 1 : 0);
        if (wert > 0)
            genau.summeIn.push_back(genau.summeIn.back() + wert);
        ohneMangel += wert % Schnittsuche::Stufe != 0 ? 1 : 0;
    }
    const size_t g = zZaehlgrenzen.size();
    zZaehlgrenzen.push_back(std::move(genau));
    zZaehlziele.emplace_back(nullptr, g);
    for (auto& grenzen : zGrenzenVon)
        grenzen.push_back(g);

    // Each number of courses in the order of the highest score it can reach,
    // from the most points of j candidates: the j most valuable, with the
    // best ones of the patterns whose minima they must meet among them. One
    // whose highest score cannot beat the best choice found, nor equal it
    // with fewer deficits or courses, is left out.
    const auto hoechstePunkte = [this](qint64 j) {
        const qint64 summe = BesteSumme(0, j);
        return summe < 0 ? summe : summe / Schnittsuche::Stufe;
    };
    std::vector<std::pair<qint64, qint64>> folge;
    for (qint64 j = mindestens; j <= hoechstens; ++j) {
        const qint64 hoechste = hoechstePunkte(j);
        if (hoechste >= 0)
            folge.emplace_back(Schnittwert(punkte + hoechste, kurse + j), j);
    }
    std::stable_sort(folge.begin(), folge.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    LochmusterPtr beste;
    for (const auto& [hoechsteNote, j] : folge) {
        // Once a choice is found, the point sum a choice of j courses needs
        // to beat it (or to equal its score with fewer deficits or courses)
        // bounds the search from the start.
        qint64 schwelle = -1;
        if (s.gefunden) {
            const qint64 defiziteMin = defizite + std::max<qint64>(0, j - ohneMangel);
            const bool gleichGenuegt = defiziteMin < s.defizite || (defiziteMin == s.defizite && kurse + j < s.kurse);
            const qint64 noteMin = gleichGenuegt ? s.note : s.note + 1;
            if (hoechsteNote < noteMin)
                continue;
            const qint64 nenner = kurse + j + s.zuschlag;
            if (nenner > 0 && noteMin > 0) {
                const qint64 zaehler = (2 * noteMin - 1) * nenner;
                schwelle = (zaehler + 2 * s.faktor - 1) / (2 * s.faktor) * Schnittsuche::Stufe - 1;
            }
        }
        Zaehlgrenze& grenze = zZaehlgrenzen[g];
        grenze.mindestens = grenze.hoechstens = j;
        zOptLoesung = std::make_shared<Lochmuster>(zArbeitsmuster->FaecherMax(), zArbeitsmuster->HalbjahrMax());
        qint64 bester = schwelle;
        if (s.alleGefunden && j == 0 && s.aktuell > schwelle) {
            bester = s.aktuell;
            zOptLoesung->Uebernehmen(*zArbeitsmuster);
        }
        Versuche(0, s.rest, s.aktuell, bester);
        if (bester <= schwelle)
            continue;
        qint64 p = punkte;
        qint64 d = defizite;
        for (const Kandidat& k : zKandidaten) {
            if (!zOptLoesung->hatLoch(k.FachNr, k.Semester))
                continue;
            p += k.Wert / Schnittsuche::Stufe;
            d += k.Wert % Schnittsuche::Stufe == 0 ? 1 : 0;
        }
        const qint64 note = Schnittwert(p, kurse + j);
        if (!s.gefunden || note > s.note ||
            (note == s.note && (d < s.defizite || (d == s.defizite && kurse + j < s.kurse)))) {
            s.gefunden = true;
            s.note = note;
            s.defizite = d;
            s.kurse = kurse + j;
            beste = zOptLoesung;
        }
    }
    if (beste)
        zOptLoesung = beste;
}

void Pruefling::SchnittGefunden(qint64 wert, qint64 gewaehlt)
{
    Schnittsuche& s = *zSchnitt;
    const qint64 note = Schnittwert(wert / Schnittsuche::Stufe, s.vorher + gewaehlt);
    if (note <= s.besteNote)
        return;
    s.besteNote = note;
    // The best choice of each number scores at least as much as any choice
    // of that number found, so the winner scores at least this: a choice that
    // scores less cannot win, whatever its deficits. The point sum a choice
    // of c courses needs for the score, as a value: more than that minus 1.
    for (size_t i = 0; i < s.schwelle.size(); ++i) {
        const qint64 nenner = s.vorher + s.von + static_cast<qint64>(i) + s.zuschlag;
        if (nenner <= 0 || note <= 0)
            continue;
        const qint64 zaehler = (2 * note - 1) * nenner;
        s.schwelle[i] = (zaehler + 2 * s.faktor - 1) / (2 * s.faktor) * Schnittsuche::Stufe - 1;
    }
}

void Pruefling::VersucheAlle(qint64 a, qint64 aktuell)
{
    // Beyond the work budget every step returns at once; Markiere reports it.
    if (zSuchschritte > zSuchbudget || ++zSuchschritte > zSuchbudget)
        return;
    Schnittsuche& s = *zSchnitt;
    const auto n = static_cast<qint64>(zKandidaten.size());
    if (a >= n)
        return;
    // The numbers a completion can still reach: is there one whose best
    // completion (its most valuable candidates from here on) exceeds what a
    // choice of it must? The least of those bounds the caps' test below.
    const qint64 von = std::max(s.gewaehlt, s.von);
    const qint64 bis = std::min(s.gewaehlt + n - a, s.bis);
    const auto ab = static_cast<size_t>(a);
    qint64 schwelle = -1;
    bool lohnend = false;
    for (qint64 c = von; c <= bis; ++c) {
        const auto i = static_cast<size_t>(c - s.von);
        const qint64 muss = std::max(s.wert[i], s.schwelle[i]);
        const qint64 erreichbar = aktuell + s.praefix[ab + static_cast<size_t>(c - s.gewaehlt)] - s.praefix[ab];
        if (muss < erreichbar) {
            schwelle = lohnend ? std::min(schwelle, muss) : muss;
            lohnend = true;
        }
    }
    if (!lohnend || !Lohnend(a, aktuell, schwelle))
        return;
    if (zMerken && Bekannt(a, aktuell))
        return;
    const Kandidat& kandidat = zKandidaten[ab];
    zArbeitsmuster->NeuesLoch(kandidat.FachNr, kandidat.Semester);
    Zaehlen(a, 1);
    ++s.gewaehlt;
    const qint64 neu = aktuell + std::max<qint64>(0, kandidat.Wert);
    bool gefunden = true;
    bool moeglich = true;
    if (s.gewaehlt >= s.von && s.gewaehlt <= s.bis) {
        const auto i = static_cast<size_t>(s.gewaehlt - s.von);
        if (std::max(s.wert[i], s.schwelle[i]) < neu) {
            ZieleBewerten(gefunden, moeglich);
            if (gefunden) {
                s.wert[i] = neu;
                s.wahl[i].Uebernehmen(*zArbeitsmuster);
                SchnittGefunden(neu, s.gewaehlt);
            }
        }
    }
    if (moeglich)
        VersucheAlle(a + 1, neu);
    zArbeitsmuster->LochSchliessen(kandidat.FachNr, kandidat.Semester);
    Zaehlen(a, -1);
    --s.gewaehlt;
    VersucheAlle(a + 1, aktuell);
}
