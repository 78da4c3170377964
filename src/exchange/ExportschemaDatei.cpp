/*
 * Turns an export schema into a byte sequence and back, together with the converters its columns
 * use. Schreiber writes a header and then one record per column, and goes down into the box of a
 * sub-table column; Leser takes the same steps in the same order. The records carry no lengths or
 * end marks, so both sides must agree on kind, row count and order, and a change on one side needs
 * the same change on the other. Both stop at the first error and keep its message. Reading works
 * on copies held in the result, which the caller should adopt only if Ok is set.
 */
#include "exchange/ExportschemaDatei.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/TextKodierung.h"

namespace ExportschemaDatei
{
namespace
{
// Version 1 data has no column tags, and SpaltenV1 recognises a sub-table by these very texts. If
// they changed, the box data behind such a column would be read as the next column's rows.
const QString FaecherLabel = QStringLiteral("Fächer/Kurse");
const QString SprachenLabel = QStringLiteral("Fremdsprachen");
// An input-column count no converter heading of 255 bytes can exceed.
constexpr qint64 MaxEingaben = 255;

// The part before the first star: "fachtabelle*3" gives "fachtabelle", and a tag without a star is
// returned whole.
QString Art(const QString& tag)
{
    return tag.section(QLatin1Char('*'), 0, 0);
}

// Field 2 of a tag as a decimal number; -1 when it is none.
qint64 Feld2Nummer(const QString& tag)
{
    bool ok = false;
    // "fachtabelle*3" gives 3. A tag without a star has an empty second field, the conversion
    // fails and the result is -1, a number no box has.
    const qint64 n = tag.section(QLatin1Char('*'), 1, 1).toLongLong(&ok);
    return ok ? n : -1;
}

// Writes one schema into the given byte array. Once zFehler is set, Kurz and Int16 write nothing
// more, and the steps are chained so that a failure ends the whole run. Schema and converters are
// held by reference and must outlive the writer.
class Schreiber
{
public:
    Schreiber(const Exportschema& schema, const Transfertabellen& konverter, QByteArray* bytes)
        : zSchema(schema), zKonverter(konverter), zStrom(bytes), N(schema.TrennLinie())
    {
    }

    bool Kurz(const QString& text, const QString& feld)
    {
        if (!zFehler.isEmpty())
            return false;
        // A text that is too long is refused and named in the message instead of being cut, so a
        // saved schema never differs silently from the one in the window.
        if (!Feldgrenzen::Passt(text, MaxBytesText)) {
            zFehler = QStringLiteral("Der Text von %1 ist länger als %2 Bytes und kann im Exportschema nicht "
                                     "gespeichert werden. Kürzen Sie ihn bitte.")
                          .arg(feld)
                          .arg(MaxBytesText);
            return false;
        }
        return Geschrieben(zStrom.SchreibePString(text));
    }
    bool Int16(qint64 wert) { return zFehler.isEmpty() && Geschrieben(zStrom.SchreibeInt16(wert)); }

    bool Kopf()
    {
        // The order of this chain is the layout of the header, and Leser::Lesen reads it in the
        // same order. The last value is the index of the last column and not a count: 4 announces
        // five columns, -1 none.
        return Int16(Version) && Kurz(zSchema.Name, QStringLiteral("„Name“")) &&
            Geschrieben(zStrom.SchreibeBool(zSchema.zWaagerecht)) &&
            Kurz(TextKodierung::InternetName(zSchema.Kodierung), QStringLiteral("„Zeichensatz“")) &&
            Kurz(zSchema.Basis().Trennzeichen, QStringLiteral("„Trennzeichen“")) && Int16(N) &&
            Int16(zSchema.Basis().SpaltenMax());
    }

    // The column records of a grid; bereich names the grid in messages.
    bool Spalten(const ExportBox& box, bool basis, const QString& bereich)
    {
        const qint64 letzte = box.SpaltenMax();
        for (qint64 c = 0; c <= letzte; ++c) {
            const QString spalte = QStringLiteral("Spalte %1%2").arg(c + 1).arg(bereich);
            const QString tag = box.Tag(c);
            // The tag comes first in each record, because the reader learns from it which data
            // follows.
            if (!Kurz(tag, spalte))
                return false;
            const QString art = Art(tag);
            bool ok = true;
            // The kind decides the shape of the record. A plain column stores rows 0 to N,
            // "filterexport" starts at row 1, and a kind that matches no branch stores its tag
            // alone. SpaltenV3 and Sprachteil must read exactly these shapes.
            if (art == QLatin1String("export"))
                ok = Zeilen(box, c, 0, spalte);
            else if (art == QLatin1String("filterexport"))
                ok = Zeilen(box, c, 1, spalte);
            else if (art == QLatin1String("filter") || art == QLatin1String("filterauf"))
                ok = Konverter(box, c, spalte);
            else if (basis && art == QLatin1String("plantabelle"))
                ok = Zeilen(box, c, 0, spalte);
            else if (basis && (art == QLatin1String("fachtabelle") || art == QLatin1String("sprachtabelle")))
                ok = Zeilen(box, c, 0, spalte) && Untertabelle(art, Feld2Nummer(tag), c);
            if (!ok)
                return false;
        }
        return true;
    }

    QString Fehler() const { return !zFehler.isEmpty() ? zFehler : zStrom.Fehlermeldung(); }

private:
    // Passes the result through, so it can stand inside a chain of conditions. The stream's
    // message is taken over only if no earlier error has been noted.
    bool Geschrieben(bool ok)
    {
        if (!ok && zFehler.isEmpty())
            zFehler = zStrom.Fehlermeldung();
        return ok;
    }

    // The number of rows is not stored. The reader works it out from N and the kind: with N = 2 a
    // plain column has three texts, a "filterexport" column two.
    bool Zeilen(const ExportBox& box, qint64 c, qint64 von, const QString& spalte)
    {
        for (qint64 r = von; r <= N; ++r)
            if (!Kurz(box.Zelle(r, c), QStringLiteral("%1, Zeile %2").arg(spalte).arg(r)))
                return false;
        return true;
    }

    bool Konverter(const ExportBox& box, qint64 c, const QString& spalte)
    {
        if (!Kurz(box.Zelle(0, c), QStringLiteral("%1, Zeile 0").arg(spalte)))
            return false;
        // The column knows its converter only by name, so the name is looked up in the collection.
        // The complete converter is then stored, and the schema can be loaded where that converter
        // doesn't exist yet.
        const QString name = box.KonverterName(c);
        const auto konverter = zKonverter.ZeigeTabelleZurBezeichnung(name);
        // The tag and heading are already in the buffer at this point. That does no harm, because
        // Schreiben drops the buffer when an error is reported.
        if (!konverter) {
            zFehler = QStringLiteral("Der Konverter „%1“ der %2 ist nicht mehr vorhanden. Das Exportschema wurde "
                                     "nicht gespeichert; ordnen Sie der Spalte bitte einen vorhandenen Konverter zu.")
                          .arg(name, spalte);
            return false;
        }
        return Geschrieben(konverter->Speichern(zStrom));
    }

    // Writes the contents of box n behind the rows of its base column c. The number comes from the
    // tag and may be -1 if the tag has none; no box is found then and saving ends with a message.
    bool Untertabelle(const QString& art, qint64 n, qint64 c)
    {
        const bool fach = art == QLatin1String("fachtabelle");
        const ExportBox* box = fach ? static_cast<const ExportBox*>(zSchema.FachBox(n).get())
                                    : static_cast<const ExportBox*>(zSchema.SprachBox(n).get());
        if (!box) {
            zFehler = QStringLiteral("Die Untertabelle der Spalte %1 fehlt. Das Exportschema wurde nicht gespeichert.")
                          .arg(c + 1);
            return false;
        }
        const QString bereich =
            QStringLiteral(" der %1 in Spalte %2").arg(fach ? QStringLiteral("Fachtabelle") : QStringLiteral("Sprachtabelle")).arg(c + 1);
        // A subject box has three more items, and they go before the part both kinds share.
        // Fachteil reads them in this order and then continues with Sprachteil.
        if (fach) {
            const auto* fachBox = static_cast<const ExportFachBox*>(box);
            if (!Geschrieben(fachBox->Faecher.Speichern(zStrom)) || !Geschrieben(fachBox->Halbjahre.Speichern(zStrom)) ||
                !Kurz(fachBox->MarkString, QStringLiteral("„Eigenschaften“%1").arg(bereich)))
                return false;
        }
        return Kurz(box->Trennzeichen, QStringLiteral("„Trennzeichen“%1").arg(bereich)) && Int16(box->SpaltenMax()) &&
            Spalten(*box, false, bereich);
    }

    const Exportschema& zSchema;
    const Transfertabellen& zKonverter;
    Datenstrom zStrom;
    // Taken once from the schema and used for the sub-tables too, since all grids share the
    // separator line.
    const qint64 N;
    QString zFehler;
};

// Fills the result directly while reading, so after a failure it holds a half-loaded schema.
// Errors come from two sources: the stream itself, or a value that can be read but makes no sense,
// noted in zKaputt. Ok and Grund look at both.
class Leser
{
public:
    Leser(const QByteArray& daten, Geladen& ergebnis) : zStrom(daten), zErgebnis(ergebnis) {}

    bool Lesen()
    {
        Geladen& e = zErgebnis;
        e.Version = zStrom.LeseInt16();
        // The version decides how everything after it is read, so it has to be valid before going
        // on.
        if (zStrom.Fehler())
            return false;
        if (e.Version > Version)
            return Kaputt(QStringLiteral("Das Exportschema ist von einer neueren Version."));
        e.Schema.Name = zStrom.LesePString();
        e.Schema.zWaagerecht = zStrom.LeseBool();
        const QString kodierung = zStrom.LesePString();
        // An unknown encoding name is not an error. The schema keeps the encoding of the start
        // schema, and KodierungBekannt is not set here, which lets the caller tell the two cases
        // apart.
        if (const auto k = TextKodierung::VonInternetName(kodierung)) {
            e.Schema.Kodierung = *k;
            e.KodierungBekannt = true;
        }
        // The schema began as a copy of the start schema, so its old columns have to go before new
        // ones are read. This comes before the new separator line is set, because clearing reaches
        // only as far as the current one.
        e.Schema.Leeren();
        // Clearing keeps timetable columns; a loaded schema has only the
        // timetable it stores.
        for (qint64 c = 0; c < e.Schema.Basis().SpaltenAnzahl(); ++c)
            if (e.Schema.Basis().Art(c) == QLatin1String("plantabelle"))
                e.Schema.UntertabelleLoeschen(c);
        e.Schema.Basis().Trennzeichen = zStrom.LesePString();
        N = zStrom.LeseInt16();
        const qint64 letzte = zStrom.LeseInt16();
        // One check covers all reads since the last one, before any of these numbers is used.
        if (zStrom.Fehler())
            return false;
        // N sets how many texts belong to a column and later serves as a divisor in
        // ZeilenDesSchuelers, so 0 must not get through.
        if (N < 1 || N > ExportBox::MaxTrennLinie)
            return Kaputt(QStringLiteral("Die Zahl der Zeilen (%1) liegt nicht zwischen 1 und 17.").arg(N));
        e.Schema.AlleTrennLinienSetzen(N);
        // The value is a last index, so -1 is valid and means a schema without columns.
        if (letzte < -1)
            return Kaputt(QStringLiteral("Die Spaltenzahl ist ungültig."));
        if (e.Version == 1)
            return SpaltenV1(letzte);
        // Versions 2 and 3 share one column layout.
        if (e.Version == 2 || e.Version == 3)
            return SpaltenV3(letzte);
        return true; // an older version accepted: the header only
    }

    bool Ok() const { return zStrom.Ok() && zKaputt.isEmpty(); }
    QString Grund() const { return !zKaputt.isEmpty() ? zKaputt : zStrom.Fehlermeldung(); }

private:
    // Returns false in every case, so a caller can note the reason and leave in one statement. A
    // later reason doesn't replace the first.
    bool Kaputt(const QString& grund)
    {
        if (zKaputt.isEmpty())
            zKaputt = grund;
        return false;
    }

    // Room for that many records of at least one byte each.
    bool Platz(qint64 anzahl) { return anzahl <= 0 || zStrom.PruefeAnzahl(anzahl, 1); }

    bool Zeilen(ExportBox& box, qint64 c, qint64 von, qint64 bis)
    {
        // The count is checked against the remaining data before the loop starts: rows 0 to 2 need
        // at least three bytes. An empty range, such as 1 to 0, passes and reads nothing.
        if (!Platz(bis - von + 1))
            return false;
        for (qint64 r = von; r <= bis; ++r)
            box.SetzeZelle(r, c, zStrom.LesePString());
        return zStrom.Ok();
    }

    // A converter record entered into the working copy and put on column c.
    bool Konverter(ExportBox& box, qint64 c)
    {
        const QString kopf = zStrom.LesePString();
        auto konverter = std::make_shared<Transfertabelle>(zStrom);
        if (zStrom.Fehler())
            return false;
        // Checked before the converter is entered, so one with an impossible column count doesn't
        // reach the collection.
        if (konverter->EingabeSpaltenZahl < 0 || konverter->EingabeSpaltenZahl > MaxEingaben)
            return Kaputt(QStringLiteral("Ein Konverter hat eine ungültige Zahl von Eingabespalten."));
        // Entering may give the converter another name. The name as read is kept to notice this
        // and to look for an existing converter.
        const QString name = konverter->Bezeichnung;
        auto& alle = zErgebnis.Konverter;
        if (alle->Eintragen(konverter)) {
            zErgebnis.KonverterHinzugefuegt = true;
            if (konverter->Bezeichnung != name)
                zErgebnis.KonverterUmbenannt = true;
        } else if (const auto vorhanden = alle->ZeigeTabelleZurBezeichnung(name)) {
            konverter = vorhanden;
        }
        box.FilterEinfuegen(*konverter, c);
        // The stored heading is set after the converter has been put on the column, so that row 0
        // ends up with the text from the data.
        box.SetzeZelle(0, c, kopf);
        return true;
    }

    bool SpaltenV3(qint64 letzte)
    {
        if (!Platz(letzte + 1))
            return false;
        ExportBox& basis = zErgebnis.Schema.Basis();
        for (qint64 i = 0; i <= letzte; ++i) {
            // Keeps one spare column behind the one being read. With ten columns, reading index 9
            // appends an eleventh. SpalteAnfuegen also adds the boxes, so their number grows along
            // with the columns.
            if (i >= basis.SpaltenAnzahl() - 1)
                zErgebnis.Schema.SpalteAnfuegen();
            const QString tag = zStrom.LesePString();
            if (zStrom.Fehler())
                return false;
            const QString art = Art(tag);
            bool ok = true;
            // A plain column keeps the tag it has from clearing; the number in the stored tag is
            // not used.
            if (art == QLatin1String("export")) {
                ok = Zeilen(basis, i, 0, N);
            } else if (art == QLatin1String("filterexport")) {
                basis.SetzeTag(i, tag);
                ok = Zeilen(basis, i, 1, N);
            } else if (art == QLatin1String("plantabelle")) {
                basis.SetzeTag(i, tag);
                ok = Zeilen(basis, i, 0, N);
            } else if (art == QLatin1String("fachtabelle") || art == QLatin1String("sprachtabelle")) {
                const qint64 n = Feld2Nummer(tag);
                const bool fach = art == QLatin1String("fachtabelle");
                // The number comes from the data and may be anything. For one outside the boxes
                // made so far FachBox and SprachBox return nullptr, which would be dereferenced
                // below.
                if (n < 0 || n >= zErgebnis.Schema.BoxAnzahl())
                    return Kaputt(QStringLiteral("Eine Untertabelle gehört zu keiner Spalte."));
                basis.SetzeTag(i, tag);
                ok = Zeilen(basis, i, 0, N) &&
                    (fach ? Fachteil(*zErgebnis.Schema.FachBox(n)) : Sprachteil(*zErgebnis.Schema.SprachBox(n)));
            } else if (art == QLatin1String("filter") || art == QLatin1String("filterauf")) {
                // The tag is not copied for a converter column; putting the converter on the
                // column takes its place.
                ok = Konverter(basis, i);
            }
            if (!ok)
                return false;
        }
        return zStrom.Ok();
    }

    // Reads the layout without tags. A column has just rows 1 to N, and its text tells whether a
    // sub-table follows, so the rows must be read before the kind is known.
    bool SpaltenV1(qint64 letzte)
    {
        // Each column has N texts of at least one byte, so four columns with N = 3 need twelve
        // bytes or more.
        if (!Platz((letzte + 1) * N))
            return false;
        Exportschema& schema = zErgebnis.Schema;
        ExportBox& basis = schema.Basis();
        for (qint64 j = 0; j <= letzte; ++j) {
            if (j >= basis.SpaltenAnzahl() - 1)
                schema.SpalteAnfuegen();
            if (!Zeilen(basis, j, 1, N))
                return false;
            // Row N, the last content row, is the one compared with the labels.
            const QString text = basis.Zelle(N, j);
            if (text == FaecherLabel) {
                // There was no number to read, so column j gets box j. It exists because each
                // appended column brings its own pair of boxes. Row 0 is not stored either and
                // receives the label.
                basis.SetzeTag(j, QStringLiteral("fachtabelle*%1").arg(j));
                basis.SetzeZelle(0, j, FaecherLabel);
                if (!Fachteil(*schema.FachBox(j)))
                    return false;
            } else if (text == SprachenLabel) {
                basis.SetzeTag(j, QStringLiteral("sprachtabelle*%1").arg(j));
                basis.SetzeZelle(0, j, SprachenLabel);
                if (!Sprachteil(*schema.SprachBox(j)))
                    return false;
            }
        }
        return zStrom.Ok();
    }

    // Reads the three items only a subject box has; the rest has the same form as a language box
    // and is left to Sprachteil.
    bool Fachteil(ExportFachBox& box)
    {
        box.Faecher = Menge(zStrom, 3);
        box.Halbjahre = Menge(zStrom, 3);
        box.MarkString = zStrom.LesePString();
        return zStrom.Ok() && Sprachteil(box);
    }

    // The separator and the columns of a sub-table grid.
    bool Sprachteil(ExportBox& box)
    {
        box.Trennzeichen = zStrom.LesePString();
        // In version 1 a box brings its own row count r, which need not equal N, and stores plain
        // rows from 1 on without tags. A count of 0 is accepted and gives columns without any
        // text.
        if (zErgebnis.Version == 1) {
            const qint64 r = zStrom.LeseInt16();
            const qint64 letzte = zStrom.LeseInt16();
            if (zStrom.Fehler())
                return false;
            if (r < 0 || r > ExportBox::MaxTrennLinie || letzte < -1)
                return Kaputt(QStringLiteral("Eine Untertabelle hat ungültige Maße."));
            if (!Platz((letzte + 1) * r))
                return false;
            for (qint64 j = 0; j <= letzte; ++j) {
                if (j >= box.SpaltenAnzahl() - 1)
                    box.SpalteAnfuegen();
                if (!Zeilen(box, j, 1, r))
                    return false;
            }
            return true;
        }
        // From version 2 on the box has no row count of its own; its columns use N from the
        // header.
        const qint64 letzte = zStrom.LeseInt16();
        if (zStrom.Fehler())
            return false;
        if (letzte < -1)
            return Kaputt(QStringLiteral("Eine Untertabelle hat eine ungültige Spaltenzahl."));
        if (!Platz(letzte + 1))
            return false;
        for (qint64 k = 0; k <= letzte; ++k) {
            if (k >= box.SpaltenAnzahl() - 1)
                box.SpalteAnfuegen();
            // Only the kind is taken from the tag. Sub-table and timetable kinds are not handled
            // here, which matches the writer, who stores no rows for them inside a box.
            const QString art = Art(zStrom.LesePString());
            if (zStrom.Fehler())
                return false;
            bool ok = true;
            if (art == QLatin1String("filter") || art == QLatin1String("filterauf"))
                ok = Konverter(box, k);
            else if (art == QLatin1String("filterexport"))
                ok = Zeilen(box, k, 1, N);
            else if (art == QLatin1String("export"))
                ok = Zeilen(box, k, 0, N);
            if (!ok)
                return false;
        }
        return true;
    }

    Datenstrom zStrom;
    Geladen& zErgebnis;
    // Set from the header before the first column is read, as the length of the column records
    // depends on it.
    qint64 N = 1;
    QString zKaputt;
};
} // namespace

// Returns an empty text on success and otherwise the message for the user. The data is built in a
// local buffer, so the target stays unchanged after an error; with a null target the call only
// checks whether the schema can be saved.
QString Schreiben(const Exportschema& schema, const Transfertabellen& konverter, QByteArray* ziel)
{
    QByteArray bytes;
    QString fehler;
    {
        // The inner block ends the writer and its stream before the buffer is handed over.
        Schreiber schreiber(schema, konverter, &bytes);
        if (!schreiber.Kopf() || !schreiber.Spalten(schema.Basis(), true, QString()))
            fehler = schreiber.Fehler();
    }
    if (fehler.isEmpty() && ziel)
        *ziel = bytes;
    return fehler;
}

std::optional<qint64> LeseVersion(const QByteArray& daten)
{
    // The version takes two bytes. Shorter data has none, and the caller gets no value instead of
    // a made-up number. Whether the version is supported is not judged here.
    if (daten.size() < 2)
        return std::nullopt;
    Datenstrom strom(daten);
    return strom.LeseInt16();
}

Geladen Lesen(const QByteArray& daten, const Exportschema& start, const Transfertabellen& dokumentKonverter)
{
    Geladen ergebnis;
    ergebnis.Schema = start;
    // Converters found in the data are entered into this copy, so the document's own collection
    // stays as it is, whether loading succeeds or fails.
    ergebnis.Konverter = dokumentKonverter.Clone();
    Leser leser(daten, ergebnis);
    const bool gelesen = leser.Lesen();
    ergebnis.Ok = gelesen && leser.Ok();
    if (!ergebnis.Ok) {
        // If neither the reader nor the stream can name a reason, a general text is used, so a
        // failed result never comes with an empty message.
        ergebnis.Fehler = leser.Grund();
        if (ergebnis.Fehler.isEmpty())
            ergebnis.Fehler = QStringLiteral("Die Datei ist unvollständig.");
        // Converters may have been entered before the error occurred. Their flags are taken back,
        // since nothing of a failed result is meant to be adopted.
        ergebnis.KonverterHinzugefuegt = false;
        ergebnis.KonverterUmbenannt = false;
    }
    return ergebnis;
}
} // namespace ExportschemaDatei
