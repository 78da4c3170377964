// The whole run of the CSV student import: a generated file over a small
// document, every record through the run. The document holds one student,
// Meier, Anna, with a place, a birth date, French from class 7 to 10 and
// German and mathematics in Q1.1 and Q1.2; the file's columns are mapped
// to the name, the first names, the place, the birth date, the French row
// and two rows of the performance grid that share the half-year and the
// grade column. The first byte chooses the program settings (grades of
// the introductory and the qualification phase as points or as grades) and
// whether the first line names the columns; the rest is the file.
//
// For each record entered into Meier: every non-empty mapped cell is in the
// student as the column reads it, or the record's line names it; an empty
// cell changes nothing; no field changes that no taken cell gives (the
// street, the courses no row names). A record not imported changes nothing
// and is named. Over the whole file a grade column of one phase is read one
// way: a number that is both points and a grade ("1" to "6") is read as
// the column's other cells say, by the settings where they say neither,
// and named where they say both.

#include "FuzzUmgebung.h"

#include "NotenFixtur.h"
#include "MarkierungFixtur.h"
#include "core/Datensatztrenner.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/Importwerte.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Note.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
using Z = SchuelerImportZustand;

[[noreturn]] void Verletzt(const char* was, const QString& satz)
{
    std::fprintf(stderr, "%s: »%s«\n", was, satz.toUtf8().constData());
    std::abort();
}

// The columns of the file.
enum Spalte : qint64 {
    kName,
    kVornamen,
    kOrt,
    kGeburt,
    kSprache,
    kVon,
    kBis,
    kSprachnote,
    kHalbjahr,
    kFach,
    kAbiturfach,
    kNote,
    kKursart,
    kFehl,
    kUnent,
    kKurs,
    kHinweis,
    kFach2,
    kSpalten
};

// Lower stage E, F, L; half-years EF.1 to Q2.2 offer D, E, F, L, M with the
// upper stage's grades "1+" (15 points) to "6" (00); subject marking 1 (an
// Abitur subject) for D and M.
std::shared_ptr<APODatei> Regeldatei()
{
    auto datei = NotenFixtur::Standard();
    const auto oberstufe = NotenFixtur::Oberstufe(3);
    datei->zNotensystem.push_back(oberstufe);
    const QStringList kuerzel {"D", "E", "F", "L", "M"};
    for (const QString& k : kuerzel)
        datei->FachAnfuegen(std::make_shared<Fach>(k + QStringLiteral("-Name"), k, 5, 3));
    const QStringList halbjahre {"", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abi"};
    for (size_t h = 0; h < datei->zHalbjahre.size(); ++h) {
        Halbjahr& halbjahr = *datei->zHalbjahre[h];
        halbjahr.Kuerzel = halbjahre.value(qsizetype(h));
        halbjahr.erlaubteFaecher = std::make_shared<Menge>(h == 0 ? "E,F,L" : "D,E,F,L,M");
        if (h >= 1 && h <= 6) {
            halbjahr.NotensystemID = oberstufe->ID;
            halbjahr.dasNotensystem = oberstufe;
        }
    }
    auto apo = MarkierungFixtur::Version({{1, true, QStringLiteral("D,M"), QStringLiteral("3,4,5,6")}});
    apo->APOName = QStringLiteral("APO 2027");
    apo->APOVersion = 27;
    apo->APOFaecher = std::make_shared<Menge>(kuerzel.join(QLatin1Char(',')));
    apo->APOFremdsprachenFort = std::make_shared<Menge>(QStringLiteral("E,F,L"));
    datei->APO.push_back(apo);
    return datei;
}

FachDatenPtr Fach(Schueler& s, const QString& kuerzel, const char* q11, const char* q12)
{
    auto daten = std::make_shared<FachDaten>(kuerzel, std::make_shared<Menge>());
    for (qint64 h = 1; h <= KUVRADaten::APODaten->HalbjahrMax(); ++h) {
        auto kurs = std::make_shared<Kurs>();
        kurs->vorhanden = h == 3 || h == 4;
        kurs->Note = QLatin1String(h == 3 ? q11 : h == 4 ? q12 : "");
        kurs->Fehl = h == 3 ? 4 : 0;
        kurs->UnentFehl = h == 3 ? 1 : 0;
        kurs->ZusatzInfo = h == 3 ? QStringLiteral("alt") : QString();
        daten->KursEintragen(h, kurs);
    }
    s.Laufbahn->FachdatenEinfuegen(daten);
    return daten;
}

std::shared_ptr<Schueler> Meier()
{
    auto s = std::make_shared<Schueler>(27);
    s->Basis->Name = QStringLiteral("Meier");
    s->Basis->Vornamen = QStringLiteral("Anna");
    s->Basis->Strasse = QStringLiteral("Weg 1");
    s->Basis->Ort = QStringLiteral("Köln");
    s->Basis->Geburtstag = QStringLiteral("01.02.2008");
    auto franzoesisch = std::make_shared<SprachKurs>(QStringLiteral("F"));
    franzoesisch->SetzeSIVon(7);
    franzoesisch->SetzeSIBis(10);
    franzoesisch->SetzeSINote(QStringLiteral("3"));
    if (!s->Basis->Sprachen)
        s->Basis->Sprachen = std::make_shared<Fremdsprachen>();
    s->Basis->Sprachen->Anfuegen(franzoesisch);
    Fach(*s, QStringLiteral("D"), "3-", "2");
    Fach(*s, QStringLiteral("M"), "2+", "");
    return s;
}

struct Kursstand
{
    bool vorhanden = false;
    QString Note, Hinweis;
    qint64 Fehl = 0, Unent = 0;
    // Derived from the subject marking, which a row sets for every course
    // of the subject; not compared.
    bool lk = false;
    bool operator==(const Kursstand& k) const
    {
        return vorhanden == k.vorhanden && Note == k.Note && Hinweis == k.Hinweis && Fehl == k.Fehl && Unent == k.Unent;
    }
};

Kursstand Stand(const Schueler& s, const QString& fach, qint64 h)
{
    const FachDatenPtr daten = s.Laufbahn ? s.Laufbahn->FindeFachdaten(fach) : nullptr;
    const KursPtr kurs = daten ? daten->KursZeigen(h) : nullptr;
    if (!kurs)
        return {};
    return {kurs->vorhanden, kurs->Note, kurs->ZusatzInfo, kurs->Fehl, kurs->UnentFehl, kurs->IstLK()};
}

std::shared_ptr<Schueler> MeierImDokument()
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 p = liste->LiefereNummerbyNamenSchluessel(QStringLiteral("Meier"), QStringLiteral("Anna"));
    return p > 0 ? liste->Zeigen(p) : nullptr;
}

// The checks of one record entered into Meier (vorher, nachher) or not
// entered at all; zeile is the record's line of Maengel, empty for none.
struct Pruefung
{
    const QStringList& felder;
    const QString& zeile;
    const QString& satz;

    QString Zelle(qint64 spalte) const { return felder.value(spalte); }
    bool Genannt(qint64 spalte) const { return zeile.contains(QLatin1Char(u'»') + Importwerte::Zitat(Zelle(spalte))); }
    // The field is as the cell reads it, or as stored and the cell named; an
    // empty cell leaves it.
    template <typename T>
    void Feld(qint64 spalte, const T& vor, const T& nach, const std::optional<T>& gelesen, const char* was) const
    {
        if (Zellenbuch::Leer(Zelle(spalte))) {
            if (vor != nach)
                Verletzt(was, satz);
        } else if (!(gelesen && nach == *gelesen) && !(vor == nach && Genannt(spalte))) {
            Verletzt(was, satz);
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    FuzzUmgebung::Vergessen();
    if (groesse < 1)
        return 0;
    const std::shared_ptr<APODatei> vorige = KUVRADaten::APODaten;
    KUVRADaten::APODaten = Regeldatei();
    const bool punkteE = daten[0] & 1, punkteQ = daten[0] & 2, ersteZeile = daten[0] & 4;
    KUVRADaten::EinstellungProgramm->PunkteEZeigen = punkteE;
    KUVRADaten::EinstellungProgramm->PunkteQZeigen = punkteQ;
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 3;
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    KUVRADaten::alleSchueler->Ersetzen(0, Meier());
    const NotensystemPtr oberstufe = KUVRADaten::APODaten->NotensystemVonHalbjahr(3);

    QByteArray datei = FuzzUmgebung::Bytes(daten + 1, groesse - 1);
    Z zustand;
    zustand.DateiUebernehmen(ImportDatei(datei));
    const qint64 basis[][2] = {
        {Z::kZielName, kName}, {Z::kZielVorname, kVornamen}, {Z::kZielOrt, kOrt}, {Z::kZielGeburtsdatum, kGeburt}};
    for (const auto& [ziel, spalte] : basis)
        zustand.zZuordnung[ziel] = spalte;
    zustand.SpracheAblegen(Z::SatzFach, 1, QStringLiteral("<%1>").arg(kSprache));
    zustand.SpracheAblegen(Z::SatzVon, 1, QStringLiteral("<%1>").arg(kVon));
    zustand.SpracheAblegen(Z::SatzBis, 1, QStringLiteral("<%1>").arg(kBis));
    zustand.SpracheAblegen(Z::SatzNote, 1, QStringLiteral("<%1>").arg(kSprachnote));
    // Row 1: every field; row 2 another subject with the same half-year and
    // grade column.
    const qint64 reihe1[] = {kHalbjahr, kFach, kAbiturfach, kNote, kKursart, kFehl, kUnent, kKurs, kHinweis};
    for (qint64 s = 0; s < qint64(std::size(reihe1)) && s < zustand.zLeistungsdaten.Spaltenzahl(); ++s)
        zustand.LeistungAblegen(0, s == 8 ? zustand.zLeistungsdaten.Spaltenzahl() - 1 : s,
                                QStringLiteral("<%1>").arg(reihe1[s]));
    for (const auto& [s, quelle] : {std::pair {0, kHalbjahr}, {1, kFach2}, {3, kNote}})
        zustand.LeistungAblegen(1, s, QStringLiteral("<%1>").arg(quelle));

    // What the file's grade column says of its form in each phase (true:
    // the qualification phase), over every record the run takes: a grade
    // that is no number says grades, a number that is no grade's
    // abbreviation or has a leading zero says points.
    QHash<bool, std::pair<bool, bool>> formen;
    for (qint64 i = ersteZeile ? 1 : 0; i <= zustand.Datei().LetzterIndex(); ++i) {
        const QStringList f =
            Datensatztrenner::FelderCSV(zustand.Datei().Text(i, zustand.zEncoding), zustand.Trennzeichen);
        if (kNote >= zustand.Datenboxzeilen())
            break;
        const Importwerte::Lesung<qint64> hj = Importwerte::Halbjahr(f.value(kHalbjahr));
        const qint64 h = kHalbjahr >= zustand.Datenboxzeilen() || hj.Text.isEmpty() ? 3 : hj.Wert.value_or(0);
        const QString code = Importwerte::Code(f.value(kNote));
        if (h < 1 || code.isEmpty())
            continue;
        const bool ziffern = std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const bool zeichen = !ziffern && oberstufe->ErsteMitKuerzel(code);
        const bool punkte = ziffern && oberstufe->PunkteToNote(code) != QStringLiteral(" ") &&
            ((code.size() > 1 && code.startsWith(QLatin1Char('0'))) || !oberstufe->ErsteMitKuerzel(code));
        for (const qint64 fachspalte : {qint64(kFach), qint64(kFach2)})
            if (fachspalte < zustand.Datenboxzeilen() &&
                !Importwerte::Fachkuerzel(*KUVRADaten::APODaten, f.value(fachspalte)).isEmpty()) {
                std::pair<bool, bool>& form = formen[h >= 3];
                form.first = form.first || punkte;
                form.second = form.second || zeichen;
            }
    }

    SchuelerImportLauf lauf(zustand, {Z::SchluesselName, ersteZeile, true});
    std::shared_ptr<Schueler> vorher;
    qint64 anzahl = 0;
    QObject::connect(&lauf, &SchuelerImportLauf::Datensatz, [&](qint64) {
        const std::shared_ptr<Schueler> meier = MeierImDokument();
        vorher = meier ? meier->Clone() : nullptr;
        anzahl = KUVRADaten::alleSchueler->AnzahlSchueler();
    });
    QObject::connect(&lauf, &SchuelerImportLauf::Gezaehlt, [&] {
        const qint64 index = zustand.zAktDatensatz;
        const QString satz = zustand.Datei().Text(index, zustand.zEncoding);
        QStringList felder = Datensatztrenner::FelderCSV(satz, zustand.Trennzeichen);
        // The language row and the grid take only the columns the file's
        // first line has (a drop names a column of the data box); a column
        // beyond them is mapped to nothing, as an empty cell.
        for (qsizetype c = std::max<qsizetype>(kSprache, zustand.Datenboxzeilen()); c < felder.size(); ++c)
            felder[c].clear();
        const QString kopf = QStringLiteral("Zeile %1: ").arg(zustand.Datei().Zeilennummer(index));
        const QString zeile =
            !lauf.Maengel().isEmpty() && lauf.Maengel().last().startsWith(kopf) ? lauf.Maengel().last() : QString();
        const std::shared_ptr<Schueler> nachher = MeierImDokument();
        if (KUVRADaten::alleSchueler->AnzahlSchueler() != anzahl)
            Verletzt("a record made a student while new students are not imported", satz);
        if (!vorher || !nachher)
            return;
        const bool nichtImportiert = zeile.contains(QStringLiteral("der Datensatz wurde nicht importiert"));
        const bool meierGemeint =
            Importwerte::Code(felder.value(kName)).compare(QStringLiteral("Meier"), Qt::CaseInsensitive) == 0 &&
            Importwerte::Code(felder.value(kVornamen)).compare(QStringLiteral("Anna"), Qt::CaseInsensitive) == 0;
        if (!meierGemeint || nichtImportiert) {
            // Nothing of the record reached the stored student.
            if (nachher->Basis->Ort != vorher->Basis->Ort || nachher->Basis->Geburtstag != vorher->Basis->Geburtstag ||
                !(Stand(*nachher, QStringLiteral("D"), 3) == Stand(*vorher, QStringLiteral("D"), 3)) ||
                !(Stand(*nachher, QStringLiteral("M"), 3) == Stand(*vorher, QStringLiteral("M"), 3)))
                Verletzt("a record not imported changed the student", satz);
            if (!zeile.contains(QStringLiteral("nicht importiert")))
                Verletzt("a record not imported was not named", satz);
            return;
        }
        const Pruefung p {felder, zeile, satz};
        const Basisdaten& vb = *vorher->Basis;
        const Basisdaten& nb = *nachher->Basis;
        if (nb.Strasse != vb.Strasse)
            Verletzt("a field no cell gives changed", satz);
        // A place longer than the document keeps is cut, and the list of
        // cut fields names it.
        const bool gekuerzt = !lauf.Gekuerzt().isEmpty() && lauf.Gekuerzt().last().startsWith(kopf) &&
            !nb.Ort.isEmpty() && felder.value(kOrt).startsWith(nb.Ort);
        p.Feld<QString>(kOrt, vb.Ort, nb.Ort, gekuerzt ? nb.Ort : felder.value(kOrt), "the place");
        p.Feld<QString>(kGeburt, vb.Geburtstag, nb.Geburtstag,
                        Importwerte::Datum(Z::kZielGeburtsdatum, felder.value(kGeburt)).Wert, "the birth date");

        // French, where the row names it: its caption, which the cell gives
        // (or the first letter of a code the rule file does not know, once
        // the question agreed to it).
        const QString sprache = zustand.Sprachtext(Z::SatzFach, 1).section(QStringLiteral(" - "), 0, 0);
        if (sprache.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0) {
            const SprachKursPtr f0 = vb.Sprachen->FindeSprache(QStringLiteral("F"));
            const SprachKursPtr f1 = nb.Sprachen ? nb.Sprachen->FindeSprache(QStringLiteral("F")) : nullptr;
            if (!f1)
                Verletzt("French was lost", satz);
            p.Feld<qint64>(kVon, f0->SIVon, f1->SIVon, Importwerte::Klasse(felder.value(kVon)).Wert, "from class");
            p.Feld<qint64>(kBis, f0->SIBis, f1->SIBis, Importwerte::Klasse(felder.value(kBis)).Wert, "to class");
            if (f1->SIBis < f1->SIVon)
                Verletzt("French ends before it begins", satz);
            // "--" says no grade: the stored one stays, and the cell is named.
            const QString sprachnote = felder.value(kSprachnote);
            if (Importwerte::Code(sprachnote) == QLatin1String("--") &&
                (f1->SINote() != f0->SINote() || !p.Genannt(kSprachnote)))
                Verletzt("\"--\" over a stored grade of the lower stage", satz);
            if (Zellenbuch::Leer(sprachnote) && f1->SINote() != f0->SINote())
                Verletzt("an empty grade changed the lower stage's", satz);
        } else if (const SprachKursPtr f0 = vb.Sprachen->FindeSprache(QStringLiteral("F")),
                   f1 = nb.Sprachen ? nb.Sprachen->FindeSprache(QStringLiteral("F")) : nullptr;
                   !f1 || f1->SIVon != f0->SIVon || f1->SIBis != f0->SIBis || f1->SINote() != f0->SINote()) {
            Verletzt("French changed by no cell of its row", satz);
        }

        // The grid: the rows' subjects in their half-year.
        const Importwerte::Lesung<qint64> halbjahr = Importwerte::Halbjahr(felder.value(kHalbjahr));
        const qint64 h = halbjahr.Text.isEmpty() ? 3 : halbjahr.Wert.value_or(0);
        const QString fach1 = Importwerte::Fachkuerzel(*KUVRADaten::APODaten, felder.value(kFach));
        const QString fach2 = Importwerte::Fachkuerzel(*KUVRADaten::APODaten, felder.value(kFach2));
        for (const QString& fach : {QStringLiteral("D"), QStringLiteral("M")})
            for (const qint64 hj : {qint64(3), qint64(4)}) {
                const Kursstand vor = Stand(*vorher, fach, hj);
                const Kursstand nach = Stand(*nachher, fach, hj);
                const bool genannt1 = fach == fach1 && hj == h;
                const bool genannt2 = fach == fach2 && hj == h && fach1 != fach2;
                if (!genannt1 && !genannt2) {
                    if (!(vor == nach))
                        Verletzt("a course no row names changed", satz);
                    continue;
                }
                // The grade: as the cell says it, as points or as a grade, or
                // named.
                const QString zelle = felder.value(kNote);
                const QString code = Importwerte::Code(zelle);
                const NotePtr alsKuerzel = oberstufe->ErsteMitKuerzel(code);
                const bool ziffern = !code.isEmpty() &&
                    std::all_of(code.cbegin(), code.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
                const QString alsPunkte = ziffern ? oberstufe->PunkteToNote(code) : QString();
                const auto sagt = [&](const QString& note) {
                    return (alsKuerzel && alsKuerzel->Kuerzel == note) || (!alsPunkte.isEmpty() && alsPunkte == note);
                };
                if (Zellenbuch::Leer(zelle)) {
                    if (!(vor.Note == nach.Note))
                        Verletzt("an empty grade changed the course's", satz);
                } else if (code == QLatin1String("--")) {
                    if (nach.Note != vor.Note || (!vor.Note.isEmpty() && !p.Genannt(kNote)))
                        Verletzt("\"--\" over a stored grade", satz);
                } else if (nach.Note != vor.Note ? !sagt(nach.Note) : !sagt(vor.Note) && !p.Genannt(kNote)) {
                    Verletzt("a grade neither as the cell says it nor named", satz);
                }
                // A number that is both is read as its column says, or by
                // the setting where the column says neither; in a column of
                // both it is named.
                if (Importwerte::Mehrdeutig(code, oberstufe.get())) {
                    const auto [punkte, zeichen] = formen.value(hj >= 3);
                    const bool alsPunkteGelesen = punkte || (!zeichen && (hj >= 3 ? punkteQ : punkteE));
                    const QString erwartet = punkte && zeichen ? vor.Note
                        : alsPunkteGelesen                     ? alsPunkte
                                                               : alsKuerzel->Kuerzel;
                    if (nach.Note != erwartet || (punkte && zeichen && !p.Genannt(kNote)))
                        Verletzt("a grade column read as another form than its cells say", satz);
                }
                if (genannt2)
                    continue;
                p.Feld<qint64>(kFehl, vor.Fehl, nach.Fehl, Importwerte::Stunden(felder.value(kFehl)).Wert, "hours");
                p.Feld<qint64>(kUnent, vor.Unent, nach.Unent, Importwerte::Stunden(felder.value(kUnent)).Wert,
                               "unexcused hours");
                if (!Zellenbuch::Leer(felder.value(kHinweis)) && !felder.value(kHinweis).startsWith(nach.Hinweis))
                    Verletzt("the remark", satz);
                if (Zellenbuch::Leer(felder.value(kHinweis)) && nach.Hinweis != vor.Hinweis)
                    Verletzt("an empty remark changed the course's", satz);
                // "GK" and "LK" over a course that is what they say are not
                // named; over one that is not, they are.
                const QString art = Importwerte::Code(felder.value(kKursart));
                const bool lk = art.compare(QStringLiteral("LK"), Qt::CaseInsensitive) == 0;
                if (nach.vorhanden && (lk || art.compare(QStringLiteral("GK"), Qt::CaseInsensitive) == 0) &&
                    zeile.contains(QStringLiteral("Kursart »%1«").arg(Importwerte::Zitat(felder.value(kKursart)))) ==
                        (lk == nach.lk))
                    Verletzt("a course kind named where it agrees, or taken where it does not", satz);
            }
    });
    lauf.BisZumEnde();
    KUVRADaten::APODaten = vorige;
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    return 0;
}
