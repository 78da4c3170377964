// The comparison of two writers' records of one student against the record
// both began with, and the merge it gives. The table of compared fields is
// Schuelerabgleich_Felder.cpp.

#include "student/Schuelerabgleich.h"

#include "student/Schueler.h"
#include "student/Schuelerabgleich_Intern.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{
using Feld = Schuelerabgleich::Feld;
using Kopplung = Schuelerabgleich::Kopplung;

// The values of every field in the three records.
struct Werte
{
    std::vector<QByteArray> Basis, Kopie, Gespeichert;
};

std::vector<QByteArray> WerteVon(const std::vector<Feld>& felder, const Schueler& s)
{
    std::vector<QByteArray> werte;
    werte.reserve(felder.size());
    for (const Feld& f : felder)
        werte.push_back(f.Wert(s));
    return werte;
}

Werte WerteVon(const std::vector<Feld>& felder, const Schueler& basis, const Schueler& kopie,
               const Schueler& gespeichert)
{
    return {WerteVon(felder, basis), WerteVon(felder, kopie), WerteVon(felder, gespeichert)};
}

// A choice of the record each field's value comes from (the copy where
// vonKopie holds, and where the two values differ) made to fit every coupled
// pair: where a pair takes its two values from different records and they
// do not fit, the field from the other record follows the record of the
// choice (zurKopie: the stored record's field takes the copy's value; else
// the copy's field keeps the stored value). Each step moves a field whose
// values differ one way only, so the walk ends; at worst it gives one of the
// two records whole, and either fits.
void Angleichen(const std::vector<Kopplung>& kopplungen, const Werte& w, const Schueler& kopie,
                const Schueler& gespeichert, std::vector<bool>& vonKopie, bool zurKopie)
{
    const auto ausKopie = [&](size_t i) { return vonKopie[i] && w.Kopie[i] != w.Gespeichert[i]; };
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (const Kopplung& k : kopplungen) {
            const bool a = ausKopie(k.A);
            if (a == ausKopie(k.B) || k.Passt(a ? kopie : gespeichert, a ? gespeichert : kopie))
                continue;
            const size_t folgt = a == zurKopie ? k.B : k.A;
            if (w.Kopie[folgt] == w.Gespeichert[folgt])
                continue;
            vonKopie[folgt] = zurKopie;
            weiter = true;
        }
    }
}

// Whether record r (its values werte) edited field i against the base: it
// holds another value there, and not just the empty part its own move of
// the part's subject left (the record moved the subject, not the part).
bool Bearbeitet(const std::vector<Feld>& felder, size_t i, const std::vector<QByteArray>& werte,
                const std::vector<QByteArray>& basis, const Schueler& r)
{
    const Feld& f = felder[i];
    if (werte[i] == basis[i])
        return false;
    return !f.MitZeileGeleert || f.Zeile == Feld::kKeineZeile || werte[f.Zeile] == basis[f.Zeile] || !f.Leer ||
        !f.Leer(r);
}

// The fields the copy changed, as the copy's own edits: a field whose value
// the copy changed, and a field of the stored record that would not fit one
// of these, so that the copy's edit is not lost unnamed (a subject another
// writer removed while the copy typed a grade in it comes back; the number
// of hours another writer lowered below the copy's unexcused hours is the
// copy's; an Abitur subject another writer moved stays where the copy gave
// it a grade).
// A part the copy's move of its subject emptied is not among them: the copy
// changed the subject, not the part, so that where the other writer made
// the same move and gave the part a value, that value stands. Nor is a field
// that holds nothing of the copy's own before and after (a level the copy
// derived anew where the base held one never derived): where the other
// writer gave it a value of its own (a level chosen by hand), that stands.
std::vector<bool> EigeneAenderungen(const std::vector<Feld>& felder, const std::vector<Kopplung>& kopplungen,
                                    const Werte& w, const Schueler& basis, const Schueler& kopie,
                                    const Schueler& gespeichert)
{
    std::vector<bool> eigen(w.Kopie.size());
    for (size_t i = 0; i < eigen.size(); ++i) {
        const Feld& f = felder[i];
        eigen[i] = Bearbeitet(felder, i, w.Kopie, w.Basis, kopie) &&
            !(f.Leer && f.Leer(kopie) && f.Leer(basis) && !f.Leer(gespeichert));
    }
    Angleichen(kopplungen, w, kopie, gespeichert, eigen, true);
    return eigen;
}

// What a record took of the course path, for what follows from it.
struct Genommen
{
    bool Laufbahn = false;
    // The regulation version, which adapts the whole course path.
    bool Ganz = false;
    // The subjects whose rows took something.
    QSet<QString> Faecher;
    // The fields taken whose edits derive more than their row.
    std::vector<const Feld*> Ableitend;
    // The derived parts both writers changed: derived anew for the record
    // as merged.
    std::vector<const Feld*> Herzuleiten;

    void Merken(const Feld& f)
    {
        Laufbahn = Laufbahn || f.Laufbahn;
        Ganz = Ganz || f.Zuerst;
        if (!f.Fach.isEmpty())
            Faecher.insert(f.Fach);
        if (f.Ableiten)
            Ableitend.push_back(&f);
    }
    void Herleiten(const Feld& f)
    {
        Laufbahn = Laufbahn || f.Laufbahn;
        Herzuleiten.push_back(&f);
        if (f.Ableiten)
            Ableitend.push_back(&f);
    }
};

// What follows from the course path, the Abitur data and the languages: the
// grades the language list copies from the rows taken, the languages they
// begin or end, the derived parts of a language both writers derived anew,
// the level of a language whose classes, lower-stage grade or derived parts
// were taken, the Abitur subjects and the oral examinations. Each derived
// as the windows derive it after the edit of the field taken: deriving
// every language anew would replace a level chosen by hand on one whose row
// neither writer touched, and would store a language neither writer
// touched otherwise than both windows show it. This is the one place both
// ways of a merge derive it: the stored record taking the copy's edits and
// the copy taking the stored record's (Nachziehen). And a value set by hand
// (a level chosen by hand) keeps what the record held before: the field
// holds the value decided for it, from the writer who set it or from the
// other, and no edit of the other writer's derived it away, or its own
// record would not hold it; nor the half-years its record gave it.
void Ableiten(Schueler& s, const Genommen& genommen, const std::vector<Feld>& felder, const Schueler& kopie,
              const Schueler& gespeichert)
{
    if (!genommen.Laufbahn)
        return;
    const std::shared_ptr<Schueler> vorher = s.Clone();
    if (genommen.Ganz) {
        s.ErmittleFremdsprachen();
    } else {
        // A subject that is no language leaves the list as it is.
        for (const QString& fach : genommen.Faecher)
            s.ErmittleFremdsprachen(fach);
    }
    for (const Feld* f : genommen.Herzuleiten)
        f->Herleiten(s, kopie, gespeichert);
    // After the rows: the level follows the grades they copied.
    for (const Feld* f : genommen.Ableitend)
        f->Ableiten(s);
    s.AktualisiereAbiturDaten();
    s.ErmittleMuendlichePruefung();
    for (const Feld& f : felder)
        if (f.VonHand && f.VonHand(*vorher))
            f.Uebernehmen(*vorher, s);
}

// Rounds of Nachziehen at most: each round takes what the one before made
// agree (an Abitur subject both moved, then its grade); a round that takes
// nothing ends it.
constexpr int kNachziehRunden = 8;
} // namespace

Schuelerabgleich::Schuelerabgleich(const Schueler& basis, const Schueler& kopie, const Schueler& gespeichert)
    : zKopie(kopie)
    , zGespeichert(gespeichert)
{
    Aufstellung auf = Felder({&kopie, &gespeichert, &basis});
    // The fields are the comparison's own; the couplings serve only here.
    zFelder = std::move(auf.Felder);
    zSprachfolge = std::move(auf.Sprachfolge);
    const Werte w = WerteVon(zFelder, basis, kopie, gespeichert);
    const std::vector<bool> eigen = EigeneAenderungen(zFelder, auf.Kopplungen, w, basis, kopie, gespeichert);
    const size_t n = zFelder.size();
    zVonKopie.assign(n, false);
    zKonflikt.assign(n, false);
    zHerleiten.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        const QByteArray& b = w.Basis[i];
        const QByteArray& k = w.Kopie[i];
        const QByteArray& g = w.Gespeichert[i];
        const Feld& f = zFelder[i];
        if (g != b)
            zGespeichertGeaendert = true;
        // The copy left the field as it found it: the stored value stands.
        if (g == k || !eigen[i])
            continue;
        const bool auchGespeichert = Bearbeitet(zFelder, i, w.Gespeichert, w.Basis, gespeichert);
        // A derived part both changed is derived from the merged record,
        // whichever way it is stored; one only the copy changed is the
        // copy's. Neither is asked.
        if (f.Abgeleitet()) {
            zHerleiten[i] = auchGespeichert;
            zVonKopie[i] = !auchGespeichert;
            continue;
        }
        zVonKopie[i] = true;
        // Another writer changed it as well: a conflict, unless neither
        // holds anything of its own there, or the other writer held nothing
        // of its own before and after (it derived anew a level never
        // derived, where the copy chose one by hand).
        zKonflikt[i] = auchGespeichert && !(f.Leer && f.Leer(gespeichert) && (f.Leer(kopie) || f.Leer(basis)));
    }
    // The stored values of the conflicts kept, the copy's other edits taken:
    // a field of these that does not fit a kept one keeps its stored value
    // too, and is named with them.
    std::vector<bool> behalten(n);
    for (size_t i = 0; i < n; ++i)
        behalten[i] = eigen[i] && !zKonflikt[i];
    Angleichen(auf.Kopplungen, w, kopie, gespeichert, behalten, false);
    for (size_t i = 0; i < n; ++i)
        if (zVonKopie[i])
            zKonflikt[i] = !behalten[i];
    Pruefen(w.Kopie, w.Gespeichert, w.Basis);
    zGenannt.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        zGespeichertBleibt = zGespeichertBleibt || (!zVonKopie[i] && w.Kopie[i] != w.Gespeichert[i]);
        if (!zKonflikt[i])
            continue;
        // An entry named only because its subject or language is: the
        // window left it as it was, or it went with the row the window
        // removed, where the other writer left it alone.
        const size_t z = zFelder[i].Zeile;
        const bool kopieGeaendert = w.Kopie[i] != w.Basis[i];
        const bool mitgenannt = z != Feld::kKeineZeile && zKonflikt[z] &&
            !(kopieGeaendert && (w.Gespeichert[i] != w.Basis[i] || !w.Kopie[z].isEmpty()));
        zGenannt[i] = !mitgenannt;
        if (zGenannt[i])
            zKonflikte << zFelder[i].Name();
    }
}

Schuelerabgleich::~Schuelerabgleich() = default;

bool Schuelerabgleich::VonKopie(size_t i, Konfliktwahl wahl) const
{
    // Kept are the stored values of exactly the fields named.
    return zVonKopie[i] && !(wahl == Konfliktwahl::Behalten && zKonflikt[i]);
}

void Schuelerabgleich::Pruefen(const std::vector<QByteArray>& kopie, const std::vector<QByteArray>& gespeichert,
                               const std::vector<QByteArray>& basis)
{
    const size_t n = zFelder.size();
    const auto bleibt = [&] {
        for (size_t i = 0; i < n; ++i)
            if (!zVonKopie[i] && kopie[i] != gespeichert[i])
                return true;
        return false;
    };
    // "Ja" as the copy whole: every field that differs takes the copy's
    // value, and where the other writer changed it, it is named. A derived
    // part stays as decided: it follows what is taken.
    const auto kopieGanz = [&] {
        for (size_t i = 0; i < n; ++i)
            if (kopie[i] != gespeichert[i] && !zVonKopie[i] && !zFelder[i].Abgeleitet()) {
                zVonKopie[i] = true;
                zKonflikt[i] = gespeichert[i] != basis[i];
            }
    };
    // "Nein" as the stored record whole: every edit of the copy is named.
    const auto gespeichertGanz = [&] {
        for (size_t i = 0; i < n; ++i)
            if (zVonKopie[i] && !zFelder[i].Abgeleitet())
                zKonflikt[i] = true;
    };
    // A merge is built from the decisions and derived again; where a field
    // of it then holds another value than the record it was decided from
    // (a row taken with what it holds, a language the list derived again
    // dropped), the field is named and follows the choice, or, where that
    // cannot be, the choice gives its record whole. Either whole record
    // holds its own values, so the walk ends there at the latest.
    for (int runde = 0;; ++runde) {
        bool weiter = false;
        for (const Konfliktwahl wahl : {Konfliktwahl::Ueberschreiben, Konfliktwahl::Behalten}) {
            const bool ueberschreiben = wahl == Konfliktwahl::Ueberschreiben;
            if (!bleibt() &&
                (ueberschreiben || std::none_of(zKonflikt.begin(), zKonflikt.end(), [](bool b) { return b; })))
                continue;
            const std::shared_ptr<Schueler> ergebnis = Zusammenfuehren(wahl);
            bool ganz = false;
            for (size_t i = 0; i < n; ++i) {
                const bool vonKopie = VonKopie(i, wahl);
                // A derived part holds what deriving the merge gives it.
                if (zFelder[i].Abgeleitet() || zFelder[i].Wert(*ergebnis) == (vonKopie ? kopie[i] : gespeichert[i]))
                    continue;
                // A part that holds nothing of its own holds nothing in the
                // merge either: it names only what another field gives it.
                const Feld& f = zFelder[i];
                if (f.Leer && f.Leer(vonKopie ? zKopie : zGespeichert) && f.Leer(*ergebnis))
                    continue;
                weiter = true;
                if (ueberschreiben && !vonKopie && kopie[i] != gespeichert[i]) {
                    zVonKopie[i] = true;
                    zKonflikt[i] = true;
                } else if (!ueberschreiben && vonKopie) {
                    zKonflikt[i] = true;
                } else {
                    ganz = true;
                }
            }
            if (ganz || runde >= 4) {
                if (ueberschreiben)
                    kopieGanz();
                else
                    gespeichertGanz();
            }
        }
        if (!weiter || runde >= 6)
            return;
    }
}

bool Schuelerabgleich::KopieGenuegt(Konfliktwahl wahl) const
{
    return !zGespeichertBleibt &&
        (wahl == Konfliktwahl::Ueberschreiben ||
         std::none_of(zKonflikt.begin(), zKonflikt.end(), [](bool b) { return b; }));
}

std::shared_ptr<Schueler> Schuelerabgleich::Zusammenfuehren(Konfliktwahl wahl) const
{
    const std::shared_ptr<Schueler> ergebnis = zGespeichert.Clone();
    bool kommt = false;
    Genommen genommen;
    for (bool zuerst : {true, false})
        for (size_t i = 0; i < zFelder.size(); ++i) {
            const Feld& f = zFelder[i];
            if (f.Zuerst != zuerst)
                continue;
            if (zHerleiten[i]) {
                kommt = true;
                genommen.Herleiten(f);
            }
            if (!VonKopie(i, wahl))
                continue;
            f.Uebernehmen(zKopie, *ergebnis);
            kommt = true;
            genommen.Merken(f);
        }
    if (!kommt)
        return ergebnis;
    // What follows from the course path, the Abitur data and the languages
    // is derived again for the record as merged, and its languages stand in
    // the merge's order.
    Ableiten(*ergebnis, genommen, zFelder, zKopie, zGespeichert);
    zSprachfolge(*ergebnis, zKopie, zGespeichert);
    // Check results found for neither record as merged.
    ergebnis->PruefergebnisseLoeschen();
    ergebnis->GeaendertReset();
    return ergebnis;
}

std::shared_ptr<Schueler> Schuelerabgleich::Ergebnis(Konfliktwahl wahl) const
{
    if (!KopieGenuegt(wahl))
        return Zusammenfuehren(wahl);
    // The stored record's identifiers, whatever the copy was taken with: an
    // import may have given the student the GUID of its file since.
    const std::shared_ptr<Schueler> ergebnis = zKopie.Clone();
    ergebnis->GUID = zGespeichert.GUID;
    ergebnis->internID = zGespeichert.internID;
    return ergebnis;
}

Schuelerabgleich::Nachgezogen Schuelerabgleich::Nachziehen(Schueler& basis, Schueler& kopie,
                                                           const Schueler& gespeichert)
{
    Nachgezogen n;
    // Each round compares afresh: a field that agrees only once another was
    // taken (a written grade of the Abitur subject both writers moved to the
    // same subject) is taken in the next one, so that the copy shows what a
    // save would keep.
    for (int runde = 0; runde < kNachziehRunden; ++runde) {
        const Aufstellung auf = Felder({&kopie, &gespeichert, &basis});
        // Which fields are the copy's own edits is decided before anything
        // is taken, as a save would decide it.
        const Werte w = WerteVon(auf.Felder, basis, kopie, gespeichert);
        const std::vector<bool> eigen = EigeneAenderungen(auf.Felder, auf.Kopplungen, w, basis, kopie, gespeichert);
        const std::shared_ptr<Schueler> vorher = kopie.Clone();
        bool genommen = false;
        bool kopieNimmt = false;
        Genommen inKopie;
        // The regulation version first: taken into the copy, it adapts the
        // course path, whose fields are then compared as adapted.
        for (bool zuerst : {true, false})
            for (size_t i = 0; i < auf.Felder.size(); ++i) {
                const Feld& f = auf.Felder[i];
                if (f.Zuerst != zuerst)
                    continue;
                const QByteArray g = f.Wert(gespeichert);
                const QByteArray k = f.Wert(kopie);
                const QByteArray b = f.Wert(basis);
                // The window's own edit: the copy and the base keep their
                // values, so that a save still names it where the stored
                // record changed it as well. A derived part the stored
                // record changed too is derived from the copy as it takes
                // the stored record's fields, as a store derives it.
                if (k != g && eigen[i]) {
                    if (f.Abgeleitet() && b != g)
                        inKopie.Herleiten(f);
                    continue;
                }
                if (k != g) {
                    f.Uebernehmen(gespeichert, kopie);
                    genommen = true;
                    kopieNimmt = true;
                    inKopie.Merken(f);
                    n.Etwas = true;
                }
                if (b == g)
                    continue;
                // The base's course path is not adapted to another version:
                // its subjects agree or not each on their own.
                if (f.Zuerst)
                    basis.Basis->APOVersion = gespeichert.Basis->APOVersion;
                else
                    f.Uebernehmen(gespeichert, basis);
                genommen = true;
            }
        if (inKopie.Laufbahn) {
            // What follows from the course path follows the path the copy
            // now holds: the grades of the language list, the Abitur
            // subjects and the oral examinations are no fields and come
            // with nothing taken.
            Ableiten(kopie, inKopie, auf.Felder, *vorher, gespeichert);
            kopie.PruefergebnisseLoeschen();
        }
        n.Laufbahn = n.Laufbahn || inKopie.Laufbahn;
        // Held to what a store is held to: every field the window changed
        // still holds the window's value. One that what was taken changed
        // gets it back, and nothing more is taken; the base keeps its value
        // there, so that the next save compares it and names it where the
        // other writer changed it too. A regulation version taken adapts
        // the whole course path, the window's edits in it as well.
        // A derived part follows what was taken.
        bool zurueck = false;
        for (size_t i = 0; i < auf.Felder.size() && !inKopie.Ganz; ++i)
            if (eigen[i] && !auf.Felder[i].Abgeleitet() && auf.Felder[i].Wert(kopie) != w.Kopie[i]) {
                auf.Felder[i].Uebernehmen(*vorher, kopie);
                zurueck = true;
            }
        // The copy's languages in the order a store gives them, so that
        // the window shows them as "Ja" stores them.
        if (kopieNimmt)
            auf.Sprachfolge(kopie, *vorher, gespeichert);
        if (!genommen || zurueck)
            break;
    }
    kopie.GUID = gespeichert.GUID;
    basis.GUID = gespeichert.GUID;
    return n;
}

std::vector<Schuelerabgleich::Feldwerte> Schuelerabgleich::Vergleichswerte(const std::vector<const Schueler*>& schueler)
{
    const Aufstellung auf = Felder(schueler);
    std::vector<Feldwerte> werte;
    for (const Feld& f : auf.Felder) {
        // A derived part is none of the fields a writer sets.
        if (f.Abgeleitet())
            continue;
        Feldwerte w;
        w.Name = f.Name();
        w.Zeile = f.Zeile == Feld::kKeineZeile ? QString() : auf.Felder[f.Zeile].Name();
        w.Laufbahn = f.Laufbahn;
        w.MitZeileGeleert = f.MitZeileGeleert;
        for (const Schueler* s : schueler) {
            w.Werte.push_back(f.Wert(*s));
            w.Leer.push_back(f.Leer && f.Leer(*s));
        }
        werte.push_back(std::move(w));
    }
    return werte;
}
QString Schuelerabgleich::Hinweis() const
{
    if (!zGespeichertGeaendert)
        return {};
    if (zKonflikte.isEmpty())
        return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort geändert "
                              "wurde, bleibt erhalten.");
    // The parts of one course or subject after its name, once.
    QList<std::pair<QString, QStringList>> gruppen;
    for (size_t i = 0; i < zFelder.size(); ++i) {
        if (!zGenannt[i])
            continue;
        const Feld& f = zFelder[i];
        if (f.Teil.isEmpty() || gruppen.isEmpty() || gruppen.last().first != f.Gruppe ||
            gruppen.last().second.isEmpty())
            gruppen.append({f.Gruppe, {}});
        if (!f.Teil.isEmpty())
            gruppen.last().second << f.Teil;
    }
    QStringList namen;
    for (const auto& [gruppe, teile] : gruppen)
        namen << (teile.isEmpty() ? gruppe : gruppe + QStringLiteral(": ") + teile.join(QStringLiteral(", ")));
    return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die "
                          "dort gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
        .arg(namen.join(QStringLiteral("; ")));
}
