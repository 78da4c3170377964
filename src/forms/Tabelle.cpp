/*
 * Holds the designer side of a form's table: loading and saving its record, its geometry, and the
 * placeholders in its columns. The list of columns is the source for the width, so the methods
 * that change columns recompute the count and the sum of the widths. A hit test chooses the
 * current column, and the width, delete and placeholder methods then work on that one. A fixed row
 * count ties the height to the row height; with 0 rows the height is free in the designer and
 * follows the student's rows once AutoResize has collected them.
 */
#include "forms/Tabelle.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Modales.h"
#include "forms/Formular.h"
#include "forms/FormularLeinwand.h"
#include "placeholders/Formularcodes.h"

#include <algorithm>
#include <cmath>

namespace
{
// The fewest bytes of a filter record: four empty sets or short strings.
qint64 RasterMindestBytes(qint64 version)
{
    // Gives 7 bytes from version 6 on, 4 for versions 3 to 5 and 7 for older ones. It is only a
    // lower bound, tested before a record is read.
    return version >= 6 ? 2 + 2 + 1 + 2 : 3 + (version >= 3 ? 1 : 4);
}
} // namespace

// The three columns must agree with the default of Spaltenzahl in the header. The given width
// stays until a column changes: three default columns add up to 120 points, whatever breite says.
Tabelle::Tabelle(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : Rechteck(hPos, vPos, breite, hoehe, fenster)
    , Spalten(3)
    , meinRaster(std::make_unique<Tabellenraster>())
{
}

Tabelle::Tabelle(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : Rechteck(version, strom, fenster)
{
    // The order of the reads is the file format and must match Speichern field by field.
    Schriftart = strom.LesePString();
    SchriftGroesse = strom.LeseInt16();
    Reihenhoehe = strom.LeseInt16();
    Reihenzahl = strom.LeseInt16();
    LinienHorizontal = strom.LeseBool();
    LinienVertikal = strom.LeseBool();
    // Records before version 10 do not contain this flag, so reading it there would shift every
    // later field by its size.
    DefiziteZeigen = version >= 10 ? strom.LeseBool() : false;
    zInhaltstyp = strom.LesePString();
    // The filter must exist even after a failed read, because Clone, Speichern and the row filter
    // use meinRaster without a null test.
    if (strom.Ok() && strom.PruefeAnzahl(1, RasterMindestBytes(version)))
        meinRaster = std::make_unique<Tabellenraster>(version, strom);
    else
        meinRaster = std::make_unique<Tabellenraster>();
    const qint64 anzahl = strom.LeseInt16();
    // The count is held against the remaining bytes before reserve, so that a damaged number
    // cannot ask for memory the record could never fill.
    if (strom.Ok() && anzahl > 0 && strom.PruefeAnzahl(anzahl, Spalte::MindestBytes(version))) {
        Spalten.reserve(static_cast<size_t>(anzahl));
        for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
            Spalten.emplace_back(version, strom);
    }
    // Columns read before the failure are dropped, so no half-read list remains. A message the
    // stream already has is kept, as it names the earlier cause.
    if (strom.Fehler()) {
        Spalten.clear();
        if (strom.Fehlermeldung().isEmpty())
            strom.SetzeFehler(QStringLiteral("Das Formular ist beschädigt: eine Tabelle ist unvollständig."));
    }
    // A damaged count of 0 or less keeps the one column every table has.
    if (Spalten.empty())
        Spalten.emplace_back();
    // Taken from the list and not from the stored number: a stored 0 gives 1 here, and the index
    // checks elsewhere rely on the two being equal.
    Spaltenzahl = static_cast<qint64>(Spalten.size());
    AktuelleSpalte = 0;
}

// Writes Breite directly, since SetzeBreite ignores its value for a table. Columns of 40, 60 and
// 20 points give 120.
void Tabelle::BreiteAusSpalten()
{
    qint64 summe = 0;
    for (const Spalte& s : Spalten)
        summe += s.Breite;
    Breite = summe;
}

// Adds up the widths to the left of the column. With HPos 10 and widths 40 and 60, column 2 starts
// at 110; an index past the end gives the right edge of the table.
qint64 Tabelle::SpaltenLinks(qint64 spalte) const
{
    qint64 x = HPos;
    for (qint64 k = 0; k < spalte && k < Spaltenzahl; ++k)
        x += Spalten[static_cast<size_t>(k)].Breite;
    return x;
}

void Tabelle::AendereSpaltenAnzahl(qint64 anzahl)
{
    const qint64 c = std::max<qint64>(anzahl, 1);
    Spalten.resize(static_cast<size_t>(c));
    Spaltenzahl = c;
    BreiteAusSpalten();
    // A current column that was cut off falls back to the first: going from 5 columns to 3 turns 4
    // into 0. The value -1 for no column stays as it is.
    if (AktuelleSpalte >= c)
        AktuelleSpalte = 0;
}

void Tabelle::SetzeSpaltenBreite(qint64 breite)
{
    // A click on a column border leaves -1 here, which must not reach the index below.
    if (AktuelleSpalte < 0 || AktuelleSpalte >= Spaltenzahl)
        return;
    Spalten[static_cast<size_t>(AktuelleSpalte)].Breite = breite;
    BreiteAusSpalten();
}

// With a fixed row count the height is derived, so 5 rows of 20 points give 100. HoeheOriginal is
// set along with it as the designed height, which AutoResize later leaves alone. Without a fixed
// count only the row height changes.
void Tabelle::SetzeReihenHoehe(qint64 hoehe)
{
    Reihenhoehe = hoehe;
    if (Reihenzahl > 0) {
        Hoehe = Reihenzahl * hoehe;
        HoeheOriginal = Hoehe;
    }
}

// Going back to 0 keeps the last height, which may then be changed freely by SetzeHoehe and
// Resize.
void Tabelle::SetzeReihenzahl(qint64 anzahl)
{
    Reihenzahl = anzahl;
    if (anzahl > 0) {
        Hoehe = anzahl * Reihenhoehe;
        HoeheOriginal = Hoehe;
    }
}

// With a fixed row count the value is ignored, because the height has to stay the row count times
// the row height.
void Tabelle::SetzeHoehe(qint64 wert)
{
    if (Reihenzahl == 0)
        Rechteck::SetzeHoehe(wert);
}

void Tabelle::SetzeBreite(qint64 wert)
{
    // The width follows the columns.
    static_cast<void>(wert);
}

// Both borders of a column are excluded. With HPos 0 and two columns of 40 points, x = 39 gives 0,
// x = 40 gives -1 and x = 41 gives 1.
qint64 Tabelle::ErmittleSpalte(qint64 x, qint64 y) const
{
    if (!(VPos < y && y < VPos + Hoehe))
        return -1;
    qint64 links = HPos;
    for (qint64 k = 0; k < Spaltenzahl; ++k) {
        const qint64 rechts = links + Spalten[static_cast<size_t>(k)].Breite;
        if (links < x && x < rechts)
            return k;
        links = rechts;
    }
    return -1;
}

// Changes the current column although it is const, which is why that field is mutable. A miss
// leaves the earlier choice alone, so a column stays current when the user clicks elsewhere.
bool Tabelle::Getroffen(qint64 x, qint64 y) const
{
    const bool getroffen = HPos < x && x < HPos + Breite && VPos < y && y < VPos + Hoehe;
    if (getroffen)
        AktuelleSpalte = ErmittleSpalte(x, y);
    return getroffen;
}

void Tabelle::Resize(qint64 dx, qint64 dy)
{
    // A step that would go below this height is dropped whole, not shortened: at height 100, a dy
    // of 80 in mode 1 would leave 20, so nothing changes.
    constexpr qint64 kleinste = 21;
    switch (ResizeMode) {
    case 0: BewegeUm(dx, dy); return;
    case 1:
    case 2:
        // The height shrinks by what the table moves down, so the lower edge stays in place:
        // height 100 and dy 30 give height 70, moved by 30. dx plays no part, since the width
        // belongs to the columns.
        if (Reihenzahl == 0 && Hoehe - dy >= kleinste) {
            SetzeHoehe(Hoehe - dy);
            BewegeUm(0, dy);
        }
        return;
    case 3:
    case 4:
        // Here the upper edge stays and only the height changes.
        if (Reihenzahl == 0 && Hoehe + dy >= kleinste)
            SetzeHoehe(Hoehe + dy);
        return;
    default: return;
    }
}

void Tabelle::AutoResize(const std::shared_ptr<Schueler>& schueler)
{
    zSchueler = schueler;
    // Has to come before the row count is used, as it sets zAktuelleReihenzahl anew for this
    // student.
    HoleDaten();
    // A fixed count replaces the number of rows found: 3 subjects in a table of 5 rows of 20
    // points still take 100 points, not 60.
    if (Reihenzahl != 0)
        zAktuelleReihenzahl = Reihenzahl;
    Hoehe = zAktuelleReihenzahl * Reihenhoehe;
    // The successors are moved only after the new height is set, so that the shift is asked for
    // with that height in place.
    for (Rechteck* sohn : VerbNachfolger)
        sohn->VerschiebeUm(Verschiebung());
}

void Tabelle::Bearbeiten(bool datenbereich, bool direkt)
{
    static_cast<void>(datenbereich);
    static_cast<void>(direkt);
    if (!zFormularfenster)
        return;
    zFormularfenster->EditModus(*this, QStringLiteral("1,4,5,6,7,8,11"));
    zFormularfenster->InhalteZeigen(QStringLiteral("4,20,31,5,19,29"));
}

void Tabelle::Loeschen()
{
    // The last column is kept, and with -1 the iterator below would point before the list.
    if (Spaltenzahl <= 1 || AktuelleSpalte < 0 || AktuelleSpalte >= Spaltenzahl)
        return;
    Spalten.erase(Spalten.begin() + AktuelleSpalte);
    Spaltenzahl = static_cast<qint64>(Spalten.size());
    BreiteAusSpalten();
    AktuelleSpalte = 0;
}

// A field added to the table must be copied here too. The filter is cloned because each table owns
// its own. The collected rows are not copied here; HoleDaten fills them for a student.
std::unique_ptr<Rechteck> Tabelle::Clone() const
{
    auto kopie = std::make_unique<Tabelle>(HPos, VPos, Breite, Hoehe, zFormularfenster);
    KopiereNach(*kopie);
    kopie->meinRaster = meinRaster->Clone();
    kopie->Reihenhoehe = Reihenhoehe;
    kopie->Reihenzahl = Reihenzahl;
    kopie->Spalten = Spalten;
    kopie->Spaltenzahl = Spaltenzahl;
    // The copy's width is the sum of its columns, even where the original still has the width it
    // was created with.
    kopie->BreiteAusSpalten();
    kopie->AktuelleSpalte = AktuelleSpalte;
    kopie->LinienHorizontal = LinienHorizontal;
    kopie->LinienVertikal = LinienVertikal;
    kopie->DefiziteZeigen = DefiziteZeigen;
    kopie->Schriftart = Schriftart;
    kopie->SchriftGroesse = SchriftGroesse;
    kopie->zInhaltstyp = zInhaltstyp;
    return kopie;
}

bool Tabelle::Speichern(Datenstrom& strom) const
{
    // The count is stored in 16 bits.
    if (Spaltenzahl > 32767) {
        strom.SetzeFehler(
            QStringLiteral("Eine Tabelle des Formulars hat mehr Spalten, als gespeichert werden können."));
        return false;
    }
    // Writes the tag and then the fields in the order the reading constructor expects, in the
    // layout of version 10 and later, where DefiziteZeigen is part of the record. The first write
    // that fails ends the chain.
    if (!strom.SchreibePString(QString::fromLatin1(Kennung)) || !RechteckfelderSpeichern(strom) ||
        !strom.SchreibePString(Schriftart) || !strom.SchreibeInt16(static_cast<qint16>(SchriftGroesse)) ||
        !strom.SchreibeInt16(static_cast<qint16>(Reihenhoehe)) ||
        !strom.SchreibeInt16(static_cast<qint16>(Reihenzahl)) || !strom.SchreibeBool(LinienHorizontal) ||
        !strom.SchreibeBool(LinienVertikal) || !strom.SchreibeBool(DefiziteZeigen) ||
        !strom.SchreibePString(zInhaltstyp) || !meinRaster->Speichern(strom) ||
        !strom.SchreibeInt16(static_cast<qint16>(Spaltenzahl)))
        return false;
    // As many column records must follow as the count just written, so Spaltenzahl and the list
    // have to agree.
    for (const Spalte& s : Spalten)
        if (!s.Speichern(strom))
            return false;
    return true;
}

QString Tabelle::LiefereBaustein(qint64 spalte) const
{
    if (spalte < 0 || spalte >= Spaltenzahl)
        return QString();
    const QString& info = Spalten[static_cast<size_t>(spalte)].Kursinfo;
    // "<W:Bonus>" gives "W:Bonus". "<>" gives an empty result just as a plain text does, so
    // LiefereZellenInfo shows it literally.
    if (info.size() >= 2 && info.startsWith(QLatin1Char('<')) && info.endsWith(QLatin1Char('>')))
        return info.mid(1, info.size() - 2);
    return QString();
}

qint64 Tabelle::LiefereSemester(qint64 spalte) const
{
    if (spalte < 0 || spalte >= Spaltenzahl)
        return -1;
    return HalbjahrImPlatzhalter(Spalten[static_cast<size_t>(spalte)].Kursinfo);
}

// For "<Note-3>" the brackets are cut off first, then the digits after the "-" are read, giving 3.
// A "-" without a digit after it gives 0, which LiefereZellDarstellung takes as the current
// half-year. The limit of nine digits keeps the number far inside the range of qint64.
qint64 Tabelle::HalbjahrImPlatzhalter(const QString& platzhalter)
{
    const QString rumpf = platzhalter.size() >= 2 ? platzhalter.mid(1, platzhalter.size() - 2) : QString();
    const qsizetype strich = rumpf.indexOf(QLatin1Char('-'));
    if (strich < 0)
        return -1;
    const QString nach = rumpf.mid(strich + 1);
    qsizetype n = 0;
    while (n < nach.size() && n < 9 && nach.at(n).isDigit())
        ++n;
    return nach.left(n).toLongLong();
}

QString Tabelle::LiefereGekuerztenString(qint64 laenge, const QString& text) const
{
    static_cast<void>(laenge);
    return text;
}

// The first placeholder fixes the row kind without a question. Refusing the question changes
// nothing.
bool Tabelle::InhaltOK(const QString& kategorie)
{
    if (zInhaltstyp.isEmpty()) {
        zInhaltstyp = kategorie;
        return true;
    }
    if (zInhaltstyp == kategorie)
        return true;
    const QString name = zInhaltstyp == QLatin1String("A") ? QStringLiteral("Abiturdaten")
        : zInhaltstyp == QLatin1String("S")                ? QStringLiteral("Sprachdaten")
                                                           : QStringLiteral("Kursdaten");
    if (!Modales::JaNein(QStringLiteral("Verschiedene Inhaltstypen"),
                         QStringLiteral("Soll der Inhalt geändert werden?"),
                         QStringLiteral("Der Inhalt der Tabelle ist durch die Eingabe von %1 festgelegt.").arg(name)))
        return false;
    // Texts are emptied along with placeholders, and the current column too; the caller then
    // enters the new content.
    for (Spalte& s : Spalten)
        s.Kursinfo.clear();
    // Another letter empties the columns but leaves the row kind as it was.
    if (kategorie == QLatin1String("A") || kategorie == QLatin1String("S") || kategorie == QLatin1String("F"))
        zInhaltstyp = kategorie;
    return true;
}

void Tabelle::BausteinEintragen(const QString& text)
{
    // A placeholder built from a long module or grade name may not fit the
    // column's short text: it is refused before the question about the row
    // kind could empty the columns.
    const QString eintrag = Formularcodes::Eintrag(text, Formularcodes::Ziel::Spalte);
    const bool spalte = AktuelleSpalte >= 0 && AktuelleSpalte < Spaltenzahl;
    // The limit counts UTF-8 bytes, not characters, so an umlaut takes two.
    if (spalte && !Feldgrenzen::Passt(eintrag, Spalte::MaxBytesKursinfo())) {
        Dialoge::Meldung(QStringLiteral("Der Inhalt »%1…« passt nicht in die Spalte (%2 Bytes, höchstens %3).")
                             .arg(eintrag.left(20))
                             .arg(eintrag.toUtf8().size())
                             .arg(Spalte::MaxBytesKursinfo()));
        return;
    }
    // The character after "<" is the row kind: "<F:Note>" asks InhaltOK for "F".
    if (text.size() >= 2 && InhaltOK(text.mid(1, 1)) && spalte)
        Spalten[static_cast<size_t>(AktuelleSpalte)].Kursinfo = eintrag;
    // Runs after a refused question as well; only the message about the length leaves earlier.
    if (zFormularfenster) {
        zFormularfenster->UpdateZeichenebene();
        zFormularfenster->EigenschaftenTabelleAnpassen();
    }
}

void Tabelle::WennDannBausteineSuchen(Formular& formular)
{
    for (const QString& name : WennDannVerweise())
        formular.WennDannBausteinEintragen(name);
}

void Tabelle::AlleBausteineSuchen(Formular& formular)
{
    WennDannBausteineSuchen(formular);
}

QStringList Tabelle::WennDannVerweise() const
{
    QStringList namen;
    for (const Spalte& s : Spalten) {
        // In "<W:Foo>" the name starts at a + 3 = 3 and the ">" is at 6, so three characters are
        // taken. A reference without ">" is passed over.
        const qsizetype a = s.Kursinfo.indexOf(QLatin1String("<W:"), 0, Qt::CaseInsensitive);
        if (a < 0)
            continue;
        const qsizetype b = s.Kursinfo.indexOf(QLatin1Char('>'), a + 3);
        if (b >= 0)
            namen << s.Kursinfo.mid(a + 3, b - a - 3);
    }
    return namen;
}

void Tabelle::WennDannBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    const QString bisher = QStringLiteral("<W:") + alt + QLatin1Char('>');
    const QString kuenftig = QStringLiteral("<W:") + neu + QLatin1Char('>');
    // Tested once, since each matching column would get the same text.
    const bool passt = Feldgrenzen::Passt(kuenftig, Spalte::MaxBytesKursinfo());
    for (Spalte& s : Spalten) {
        // The whole content has to be the reference, in upper or lower case; other columns stay
        // untouched.
        if (s.Kursinfo.compare(bisher, Qt::CaseInsensitive) != 0)
            continue;
        if (passt) {
            s.Kursinfo = kuenftig;
            continue;
        }
        s.Kursinfo.clear();
        Dialoge::Meldung(QStringLiteral("Eine Tabellenspalte kann den bedingten Baustein »%1…« nicht nennen (%2 "
                                        "Bytes, höchstens %3): sie bleibt leer.")
                             .arg(neu.left(20))
                             .arg(kuenftig.toUtf8().size())
                             .arg(Spalte::MaxBytesKursinfo()));
    }
}

// Only the content goes. The column keeps its place and width, so the geometry does not change.
void Tabelle::WennDannBausteinLoeschen(const QString& name)
{
    const QString verweis = QStringLiteral("<W:") + name + QLatin1Char('>');
    for (Spalte& s : Spalten)
        if (s.Kursinfo.compare(verweis, Qt::CaseInsensitive) == 0)
            s.Kursinfo.clear();
}
