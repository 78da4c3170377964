/*
 * Keeps the base grid and its sub-table boxes in step and turns them into the heading line and the
 * text lines of one student. A base column's tag holds a kind and a number, and that pair steers
 * everything: the kind picks the branch in the line builders, the number picks the box through
 * Untertabelle. Editing goes through the methods that change tag, cells and box together, because
 * the grids share one separator line and one numbering. For output, ZeilenDesSchuelers calls
 * ErmittleAusgabe or ErmittleAusgabeEinzeln once per line, and these walk the columns in the same
 * order as ErmittleKopf, so that fields and headings line up.
 */
#include "exchange/Exportschema.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Stundenplan.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Schueler.h"

namespace
{
const QString kExport = QStringLiteral("export");
const QString kFach = QStringLiteral("fachtabelle");
const QString kSprache = QStringLiteral("sprachtabelle");
const QString kPlan = QStringLiteral("plantabelle");

// Without loaded settings the answer is true, so the timetable then has five days. Heading and
// content both ask here, which keeps their number of day fields equal.
bool BisFreitag()
{
    const auto& e = KUVRADaten::EinstellungProgramm;
    return !e || e->PlanBisFreitag;
}
} // namespace

// The base grid starts with ten columns, and the loop makes ten pairs of boxes to match, so that
// each column number from 0 to 9 finds its box.
Exportschema::Exportschema()
    : Excelliste(std::make_shared<ExportBox>(Startspalten))
{
    for (qint64 j = 0; j < Startspalten; ++j)
        BoxenAnfuegen();
}

// Excelliste is still a null pointer when the assignment runs; that works because the assignment
// replaces the pointer and doesn't read the old grid.
Exportschema::Exportschema(const Exportschema& anderes)
{
    *this = anderes;
}

Exportschema& Exportschema::operator=(const Exportschema& anderes)
{
    // Without this test a self-assignment would clear the box lists below before copying from
    // them, and the boxes would be lost.
    if (this == &anderes)
        return *this;
    Excelliste = anderes.Excelliste->Clone();
    ExcellisteFach.clear();
    ExcellisteSprache.clear();
    // Each box is copied into a new object. Appending the shared pointers themselves would let two
    // schemas edit the same box.
    for (const auto& box : anderes.ExcellisteFach)
        ExcellisteFach.append(std::make_shared<ExportFachBox>(*box));
    for (const auto& box : anderes.ExcellisteSprache)
        ExcellisteSprache.append(std::make_shared<ExportSprachBox>(*box));
    zTrennLinie = anderes.zTrennLinie;
    Name = anderes.Name;
    zWaagerecht = anderes.zWaagerecht;
    Kodierung = anderes.Kodierung;
    return *this;
}

ExportFachBoxPtr Exportschema::FachBox(qint64 n) const
{
    // The number comes from a column tag, so it is checked here; QList::at must not be called
    // outside the list. Callers have to handle nullptr.
    return n >= 0 && n < ExcellisteFach.size() ? ExcellisteFach.at(n) : nullptr;
}

ExportSprachBoxPtr Exportschema::SprachBox(qint64 n) const
{
    return n >= 0 && n < ExcellisteSprache.size() ? ExcellisteSprache.at(n) : nullptr;
}

// A timetable column has no box and gives nullptr just like a plain column. Callers use this to
// skip columns without a box instead of testing the kind first.
ExportBoxPtr Exportschema::Untertabelle(const QString& art, qint64 n) const
{
    if (art == kFach)
        return FachBox(n);
    if (art == kSprache)
        return SprachBox(n);
    return nullptr;
}

// Both lists grow together, so BoxAnzahl, which counts only the subject boxes, holds for the
// language boxes too. Box n exists in both kinds, whichever of them column n uses.
void Exportschema::BoxenAnfuegen()
{
    auto fach = std::make_shared<ExportFachBox>(Startspalten);
    auto sprache = std::make_shared<ExportSprachBox>(Startspalten);
    fach->SetzeTrennLinie(zTrennLinie);
    sprache->SetzeTrennLinie(zTrennLinie);
    ExcellisteFach.append(fach);
    ExcellisteSprache.append(sprache);
}

void Exportschema::SpalteAnfuegen()
{
    BoxenAnfuegen();
    Excelliste->SpalteAnfuegen();
}

// The value is read back from the base grid after setting it, so the boxes follow what the grid
// really holds, even if that should differ from n.
void Exportschema::AlleTrennLinienSetzen(qint64 n)
{
    Excelliste->SetzeTrennLinie(n);
    zTrennLinie = Excelliste->zTrennLinie;
    for (const auto& box : ExcellisteFach)
        box->SetzeTrennLinie(zTrennLinie);
    for (const auto& box : ExcellisteSprache)
        box->SetzeTrennLinie(zTrennLinie);
}

bool Exportschema::MitPlan() const
{
    const qint64 letzte = Excelliste->SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c)
        if (Excelliste->Art(c) == kPlan)
            return true;
    return false;
}

QString Exportschema::UntertabellenArt(const QString& nutzlast)
{
    if (nutzlast == QStringLiteral("Fächer/Kurse"))
        return kFach;
    if (nutzlast == QStringLiteral("Fremdsprachen"))
        return kSprache;
    if (nutzlast == QStringLiteral("Stundenplan"))
        return kPlan;
    return QString();
}

// The kind has to be one of the three that UntertabellenArt names: the label falls to
// "Stundenplan" for whatever is neither subject nor language table. A column outside the grid is
// ignored.
void Exportschema::UntertabelleSetzen(qint64 c, const QString& art)
{
    ExportBox& basis = *Excelliste;
    if (c < 0 || c >= basis.SpaltenAnzahl())
        return;
    // The old kind is read first, because taking off a converter and setting the new tag both work
    // on the column's tag.
    const QString alt = basis.Art(c);
    if (basis.IstKonverter(c))
        basis.FilterLoeschen(c);
    const qint64 n = basis.Nummer(c);
    // The box of the old kind is emptied, not that of the new one. When column 3 turns from a
    // language into a subject table, language box 3 loses its contents.
    if (const ExportBoxPtr box = Untertabelle(alt, n))
        box->Leeren();
    const QString text = art == kFach ? QStringLiteral("Fächer/Kurse")
        : art == kSprache             ? QStringLiteral("Fremdsprachen")
                                      : QStringLiteral("Stundenplan");
    // The number stays, so a column tagged "export*3" becomes "fachtabelle*3" and is laid out by
    // subject box 3. A negative number is raised to 0.
    basis.SetzeTag(c, art + QLatin1Char('*') + QString::number(std::max<qint64>(n, 0)));
    for (qint64 r = 0; r <= zTrennLinie; ++r)
        basis.SetzeZelle(r, c, text);
}

void Exportschema::UntertabelleLoeschen(qint64 c)
{
    ExportBox& basis = *Excelliste;
    const QString art = basis.Art(c);
    // Plain columns and converters are left alone, so the call has no effect on them.
    if (art != kFach && art != kSprache && art != kPlan)
        return;
    const qint64 n = basis.Nummer(c);
    // For a timetable column this finds no box, and only the cells and the tag are reset.
    if (const ExportBoxPtr box = Untertabelle(art, n))
        box->Leeren();
    for (qint64 r = 0; r <= zTrennLinie; ++r)
        basis.SetzeZelle(r, c, QString());
    // The tag is replaced last, since the box had to be found by the old one. The number is kept,
    // so the column returns to the same box when it becomes a sub-table again.
    basis.SetzeTag(c, kExport + QLatin1Char('*') + QString::number(std::max<qint64>(n, 0)));
}

void Exportschema::Leeren()
{
    ExportBox& basis = *Excelliste;
    // The loop covers all columns of the grid and not just those up to SpaltenMax. A timetable
    // column matches none of the branches and therefore stays as it is.
    for (qint64 c = 0; c < basis.SpaltenAnzahl(); ++c) {
        const QString art = basis.Art(c);
        if (art == kFach || art == kSprache) {
            const qint64 n = basis.Nummer(c);
            for (qint64 r = 0; r <= zTrennLinie; ++r)
                basis.SetzeZelle(r, c, QString());
            if (const ExportBoxPtr box = Untertabelle(art, n))
                box->Leeren();
            basis.SetzeTag(c, kExport + QLatin1Char('*') + QString::number(n));
        } else if (basis.IstKonverter(c)) {
            basis.FilterLoeschen(c);
        } else if (art == kExport) {
            for (qint64 r = 0; r <= zTrennLinie; ++r)
                basis.SetzeZelle(r, c, QString());
        }
    }
}

void Exportschema::Neu()
{
    // Clearing has to come before the separator line is set, because Leeren empties only rows 0 to
    // the current line. With a line of 4 it reaches rows 0 to 4; after setting 1 it would reach
    // only rows 0 and 1. Direction and encoding are not reset here.
    Leeren();
    AlleTrennLinienSetzen(1);
    Name = QStringLiteral("Neues Schema");
}

void Exportschema::ErmittleMaxFachAnzahl(const Menge& schueler)
{
    const qint64 letzte = Excelliste->SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c) {
        // The box is told the direction as well as the students: the second argument is true for a
        // vertical schema.
        if (const ExportBoxPtr box = Untertabelle(Excelliste->Art(c), Excelliste->Nummer(c)))
            box->ErmittleMaxFachAnzahl(schueler, !zWaagerecht);
    }
}

// A timetable column is enough by itself, since its day names are fixed. A sub-table asks its box
// and not its own row 0, which holds just the label written by UntertabelleSetzen. Plain and
// converter columns count when row 0 has text.
bool Exportschema::ErmittleKopfVorhanden() const
{
    const qint64 letzte = Excelliste->SpaltenMax();
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Excelliste->Art(c);
        const qint64 n = Excelliste->Nummer(c);
        if (art == kPlan)
            return true;
        if (const ExportBoxPtr box = Untertabelle(art, n); box && box->ErmittleKopfVorhanden())
            return true;
        if ((art == kExport || Excelliste->IstKonverter(c)) && !Excelliste->Zelle(0, c).isEmpty())
            return true;
    }
    return false;
}

// With ";" as base separator, a part "a;b" from a box that also uses ";" adds two fields to the
// line, while "a,b" from a box using "," adds one.
QString Exportschema::Teil(const QString& teil, const ExportBox& box) const
{
    // With the base grid's separator the part's fields are fields of the
    // line; with another one the part is a single field of the line.
    if (box.Trennzeichen == Excelliste->Trennzeichen)
        return teil;
    return Exportersetzung::Feld(teil, Excelliste->Trennzeichen);
}

// Gives six fields up to Friday or seven with Saturday, the hour column included.
// ErmittleStundenplanausgabe must yield the same number, or later columns would slip away from
// their headings.
QString Exportschema::PlanTage() const
{
    QString kopf;
    const QString& t = Excelliste->Trennzeichen;
    for (const char* tag : {"Std", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"})
        kopf += QString::fromLatin1(tag) + t;
    if (!BisFreitag())
        kopf += QStringLiteral("Samstag") + t;
    return kopf;
}

QString Exportschema::ErmittleKopf() const
{
    // An empty result stands for "no heading". Without this return a schema with three untitled
    // columns would give a line of bare separators.
    if (!ErmittleKopfVorhanden())
        return QString();
    const QString& t = Excelliste->Trennzeichen;
    const qint64 letzte = Excelliste->SpaltenMax();
    QString zeile;
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Excelliste->Art(c);
        const qint64 n = Excelliste->Nummer(c);
        if (art == kExport || Excelliste->IstKonverter(c)) {
            zeile += Exportersetzung::Feld(Excelliste->Zelle(0, c), t) + t;
        } else if (art == kFach || art == kSprache) {
            const ExportBoxPtr box = Untertabelle(art, n);
            // The separator is added even if the box is missing, so the column keeps its place in
            // the line.
            zeile += (box ? Teil(box->ErmittleKopf(), *box) : QString()) + t;
        } else if (art == kPlan) {
            // No separator is added here because PlanTage already ends with one.
            zeile += PlanTage();
        }
    }
    // Each field brought its own separator, so the last one is taken off: "A;B;" becomes "A;B". A
    // line without any field stays empty.
    zeile.chop(std::min<qsizetype>(t.size(), zeile.size()));
    return zeile;
}

Exportersetzung::Wert Exportschema::Schuelerwert(Schueler* schueler, qint64 lfd)
{
    // The placeholder arrives without its angle brackets and gets them back here. The returned
    // function keeps the plain pointer, so it must not be used after the student is gone.
    return [schueler, lfd](const QString& innen) {
        return FormularBausteine::ErsetzeBaustein(QLatin1Char('<') + innen + QLatin1Char('>'), schueler, lfd);
    };
}

QString Exportschema::KonverterFeld(qint64 r, qint64 c, const Exportersetzung::Wert& wert) const
{
    return Exportersetzung::Feld(Excelliste->KonverterWert(r, c, wert), Excelliste->Trennzeichen);
}

QString Exportschema::ErmittleStundenplanausgabe(const Schueler* schueler, qint64 r) const
{
    const QString& t = Excelliste->Trennzeichen;
    const auto& e = KUVRADaten::EinstellungProgramm;
    const qint64 erste = e ? e->PlanErsteStunde : 0;
    const qint64 letzte = e ? e->PlanLetzteStunde : 12;
    const qint64 tage = BisFreitag() ? 5 : 6;
    // Row 1 shows the first hour. With the default hours 0 to 12, row 1 gives hour 0 and row 13
    // gives hour 12, which fills exactly the 13 lines of PlanZeilen; row 14 would give 13 and
    // leave the fields empty.
    const qint64 stunde = r + erste - 1;
    QString felder;
    if (stunde > letzte) {
        // Beyond the school day the line keeps the timetable's fields, empty,
        // so that the columns after it stay where the heading has them.
        for (qint64 i = 0; i <= tage; ++i)
            felder += t;
        return felder;
    }
    felder = QString::number(stunde) + t;
    const auto blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    // If there is no current entry in alleBlockungen, no student or no plan for the student, the
    // hour is still printed and the day fields stay empty.
    const auto plan = blockung && schueler ? blockung->LieferePlan(schueler->internID) : nullptr;
    for (qint64 tag = 1; tag <= tage; ++tag)
        felder += (plan ? Exportersetzung::Feld(plan->ZeigeKursInfo(1, tag, stunde), t) : QString()) + t;
    return felder;
}

// Row r can lie beyond the separator line, because a timetable stretches the output to at least 13
// lines; the other columns are then asked for these rows too. The branches must stay in line with
// those of ErmittleKopf, each adding as many fields as the heading has.
QString Exportschema::ErmittleAusgabe(qint64 lfd, Schueler* schueler, qint64 r) const
{
    const QString& t = Excelliste->Trennzeichen;
    const Exportersetzung::Wert wert = Schuelerwert(schueler, lfd);
    const qint64 letzte = Excelliste->SpaltenMax();
    QString zeile;
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Excelliste->Art(c);
        const qint64 n = Excelliste->Nummer(c);
        if (art == kExport) {
            zeile += Exportersetzung::Zelle(Excelliste->Zelle(r, c), wert, t) + t;
        } else if (Excelliste->IstKonverter(c)) {
            zeile += KonverterFeld(r, c, wert) + t;
        } else if (art == kFach) {
            const auto box = FachBox(n);
            zeile += (box ? Teil(box->ErmittleAusgabe(schueler, r), *box) : QString()) + t;
        } else if (art == kSprache) {
            const auto box = SprachBox(n);
            zeile += (box ? Teil(box->ErmittleAusgabe(schueler, r), *box) : QString()) + t;
        } else if (art == kPlan) {
            zeile += ErmittleStundenplanausgabe(schueler, r);
        }
    }
    zeile.chop(std::min<qsizetype>(t.size(), zeile.size()));
    return zeile;
}

QString Exportschema::ErmittleAusgabeEinzeln(qint64 lfd, Schueler* schueler, qint64 r, qint64 d) const
{
    const QString& t = Excelliste->Trennzeichen;
    const Exportersetzung::Wert wert = Schuelerwert(schueler, lfd);
    const qint64 letzte = Excelliste->SpaltenMax();
    QString zeile;
    for (qint64 c = 0; c <= letzte; ++c) {
        const QString art = Excelliste->Art(c);
        const qint64 n = Excelliste->Nummer(c);
        if (art == kExport) {
            zeile += Exportersetzung::Zelle(Excelliste->Zelle(r, c), wert, t) + t;
        } else if (Excelliste->IstKonverter(c)) {
            // The heading has a field for the converter in both directions.
            zeile += KonverterFeld(r, c, wert) + t;
        } else if (art == kFach || art == kSprache) {
            const ExportBoxPtr box = Untertabelle(art, n);
            // One sub-table that has run out ends the whole line. With a subject box of three rows
            // and a language box of two, d = 3 returns an empty line although a third subject
            // exists.
            if (!box || box->ErmittleFachAnzahl(schueler) < d)
                return QString();
            // Both boxes are fetched again by their own type, since the call with d is made on the
            // subject or language box and not on the common base. They can't be null here, as box
            // was found by the same kind and number.
            const QString teil = art == kFach ? FachBox(n)->ErmittleAusgabe(schueler, r, d)
                                              : SprachBox(n)->ErmittleAusgabe(schueler, r, d);
            zeile += Teil(teil, *box) + t;
        }
    }
    zeile.chop(std::min<qsizetype>(t.size(), zeile.size()));
    return zeile;
}

QStringList Exportschema::ZeilenDesSchuelers(qint64 lfd, Schueler* schueler) const
{
    QStringList zeilen;
    if (zWaagerecht) {
        // A separator line of 2 gives 2 lines, or 13 with a timetable; a separator line of 17
        // gives 17 either way.
        const qint64 anzahl = MitPlan() ? std::max(zTrennLinie, PlanZeilen) : zTrennLinie;
        for (qint64 r = 1; r <= anzahl; ++r)
            zeilen.append(ErmittleAusgabe(lfd, schueler, r));
        return zeilen;
    }
    if (Excelliste->UntertabellenZahl() == 0) {
        // Without a sub-table no line ever comes out empty: one pass.
        for (qint64 r = 1; r <= zTrennLinie; ++r)
            zeilen.append(ErmittleAusgabeEinzeln(lfd, schueler, r, 1));
        return zeilen;
    }
    // The loop has no upper limit of its own. It ends when d passes the row count of a sub-table
    // and ErmittleAusgabeEinzeln returns an empty line.
    for (qint64 k = 1;; ++k) {
        // The counter k runs through all content rows before moving to the next sub-table row.
        // With a separator line of 2, k = 1, 2, 3, 4 gives (r, d) = (1, 1), (2, 1), (1, 2), (2,
        // 2). The line must be at least 1, or this would divide by zero.
        const qint64 r = (k - 1) % zTrennLinie + 1;
        const qint64 d = (k - 1) / zTrennLinie + 1;
        QString zeile = ErmittleAusgabeEinzeln(lfd, schueler, r, d);
        if (zeile.isEmpty())
            break;
        zeilen.append(zeile);
    }
    return zeilen;
}
