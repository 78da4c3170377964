#pragma once

#include "core/Menge.h"
#include "core/TextKodierung.h"
#include "exchange/ImportDatei.h"
#include "exchange/Leistungsraster.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class APOGost;

// The state of one CSV student import, without widgets: the file's lines, the
// separator and encoding in which they are read, the first line (which names
// the source columns), the record cursor and the mapping of target fields to
// source columns. The import window shows it and changes it only through
// these operations, so what it shows is tested headless.
//
// Fields are split at the separator with the quoting of
// Datensatztrenner::FelderCSV, without trimming: outside quotes n separators
// give n + 1 fields; an empty line has no field.
class SchuelerImportZustand
{
public:
    // The keys by which a record finds the student it updates.
    enum Schluessel : qint64 {
        SchluesselOhne = 0,
        SchluesselKennung = 1,
        SchluesselName = 2,
        SchluesselKomplett = 3,
    };
    // The target fields that the keys need.
    static constexpr qint64 kZielName = 0;
    static constexpr qint64 kZielVorname = 1;
    static constexpr qint64 kZielGeburtsdatum = 6;
    static constexpr qint64 kZielKennung = 12;
    // Target fields beside those of the kinds of additional grades.
    static constexpr qint64 kFesteZiele = 40;

    // The mapping has one entry per target field: the fixed ones and one per
    // kind of additional grade of the document, all unmapped.
    explicit SchuelerImportZustand(qint64 zusatznotenArten = 0);

    // A new file: its lines replace the old ones; the first line, read in the
    // chosen encoding, becomes the first and the current record (none for an
    // empty file). Separator, encoding and mapping stay.
    void DateiUebernehmen(ImportDatei datei);
    const ImportDatei& Datei() const { return zImportString; }
    // Whether the first line's bytes are valid text in the chosen encoding.
    bool ErsteZeileGueltig() const;

    // The separator of a separator button (0 ";", 1 ",", 2 tab, 3 "|"); empty
    // for any other index.
    static QString TrennerVon(qint64 index);
    // Sets the separator of the button and splits the first and the current
    // line again; another index changes nothing.
    void TrennerSetzen(qint64 index);
    // The first line keeps the encoding in which it was read when the file
    // was opened; the current record takes the new one at its next reading.
    void EncodingSetzen(TextEncoding kodierung) { zEncoding = kodierung; }

    // Reads the current record anew in the chosen encoding, splits it and
    // writes it into the data box; false, changing nothing, without a
    // current record.
    bool DatensatzLesen();
    // Whether a step back or on stays within the records: back not below the
    // first record (the heading line is no record while it is shown), on not
    // past the last line.
    bool VorigerMoeglich(bool headerZeigen) const;
    bool NaechsterMoeglich() const;
    // One record back or on and reads it; false, changing nothing, where the
    // step would leave the records.
    bool Schritt(bool vor, bool headerZeigen);
    // The heading is shown: from the first line the cursor moves to the
    // second, if there is one. True when it moved (and the record was read).
    bool HeaderEinschalten();

    // "<n> Datensätze": the lines of the file, one less while the first
    // record is not imported.
    QString Datensatzzahl(bool ersterNichtImportieren) const;

    // The current record's field of the source column mapped onto the
    // target; empty when the target is unmapped or the record is shorter.
    QString ErmittleInhalt(qint64 ziel) const;
    // What is wrong with the current record for the mapping: "3 von 12
    // Feldern" when it is short of a mapped column (of the first line's
    // fields, or of the mapped ones where they are more); empty when it is
    // not. What its cells hold is read, and named, as the record is entered.
    QString Satzmangel() const;
    // The number between the first "<" and the next ">" of a drag payload
    // (its leading decimal digits, 0 without any); none without a "<".
    static std::optional<qint64> Spaltenmarke(const QString& nutzlast);
    // The source column that a payload names, only when the data box has
    // such a row (one per field of the first line).
    std::optional<qint64> Quellspalte(const QString& nutzlast) const;

    bool Zugeordnet(qint64 ziel) const;
    // The target fields that a key needs mapped, and all four key fields.
    static QList<qint64> Schluesselfelder(qint64 schluessel);
    static QList<qint64> SchluesselFelder() { return {kZielName, kZielVorname, kZielGeburtsdatum, kZielKennung}; }
    bool SchluesselVollstaendig(qint64 schluessel) const;
    // The background of a key field: mapped yellow, unmapped and needed by
    // the key red, otherwise white.
    QColor Schluesselfarbe(qint64 ziel, qint64 schluessel) const;

    // --- The data box: one row per field of the first line, the heading
    // beside the current record's value.
    // Rebuilds the rows from the first line and the current record; a row
    // for which the record has no field keeps an empty value.
    void DatenboxAufbauen();
    // Writes the current record's fields into the value column; rows beyond
    // a shorter record keep their text.
    void DatenboxAktualisieren();
    // The heading and the value column of a row; empty outside the box.
    qint64 Datenboxzeilen() const { return zDatenbox.size(); }
    QString DatenboxKopf(qint64 zeile) const;
    QString DatenboxWert(qint64 zeile) const;
    // The previews of the current record: basic data, language rows, text
    // modules, in this order.
    void AnzeigenAktualisieren()
    {
        UpdateBasisDaten();
        UpdateFremdsprachen();
        zLeistungsdaten.Aktualisieren(zAktuelleZeile, Trennzeichen);
        UpdateTexte();
    }

    // --- The targets of the mapping (SchuelerImportZustand_Ziele.cpp). What
    // they show is what record creation takes.
    static constexpr qint64 kZielRufname = 2;
    static constexpr qint64 kZielStrasse = 3;
    static constexpr qint64 kZielPLZ = 4;
    static constexpr qint64 kZielOrt = 5;
    static constexpr qint64 kZielGeburtsort = 7;
    static constexpr qint64 kZielGeschlecht = 8;
    static constexpr qint64 kZielKonfession = 9;
    static constexpr qint64 kZielEintrittDatum = 10;
    static constexpr qint64 kZielEintrittHalbjahr = 11;
    static constexpr qint64 kZielMerkmal = 13;
    static constexpr qint64 kZielFoto = 38;
    // The four buttons of a language row.
    enum Sprachsatz : qint64 { SatzFach = 0, SatzVon = 1, SatzBis = 2, SatzNote = 3 };

    // A drop of a drag payload on a basic-data target (0 to 13, 38): maps the
    // named column and shows its value, tested for the dates, the entry
    // half-year and the gender; a payload without "<" removes the mapping of
    // a text or photo target. A payload naming no row changes nothing.
    void Ablegen(qint64 ziel, const QString& nutzlast);
    // A key typed into a text target (the key as its text): true swallows it
    // ("<" and ">"); any other key but Tab removes the target's mapping and
    // its text before it reaches the field.
    bool Taste(qint64 ziel, const QString& taste);
    // The field was left: dates are tested, a half-year that is none loses
    // its text and mapping.
    void FokusVerloren(qint64 ziel);
    // The text of a target typed or chosen by the user.
    void TextSetzen(qint64 ziel, const QString& text) { if (ziel >= 0 && ziel < zTexte.size()) zTexte[ziel] = text; }
    QString ZielText(qint64 ziel) const { return zTexte.value(ziel); }
    QColor ZielFarbe(qint64 ziel) const { return ziel == kZielFoto ? zFotoFarbe : zFarben.value(ziel); }
    // Colours the four key fields from the mapping and the chosen key.
    void SchluesselFaerben();
    // Writes the current record's value into every mapped basic-data target,
    // untested.
    void UpdateBasisDaten();
    // The displays after a file is opened: texts empty, the gender
    // "ohne Angabe", language captions at their defaults, the text modules
    // unmapped; the mapping of the other targets stays, and their colours
    // and marks show it (the next reading of a record fills them).
    void AnzeigenZuruecksetzen();

    // A date as day, month and year with points ("01.02.2003"), from 1900 on;
    // empty for an empty text, and with the system beep for any other text
    // that is no date. The birth date's target (ziel) reads a two-digit year
    // as Datumswert does.
    static QString TesteDatum(const QString& text, qint64 ziel = kZielEintrittDatum);
    // The stored text of a date target's value ("01.02.2003"), empty for a
    // text that is no date. A birth date with a two-digit year ("1.2.09") is
    // the day of that year in the century that makes the person younger
    // than 100 years on the day heute; no other date takes two digits.
    static QString Datumswert(qint64 ziel, const QString& text, const QDate& heute = QDate::currentDate());
    // Whether the text is the abbreviation of a half-year of the loaded rule
    // file (letter case ignored).
    static bool HalbjahrOK(const QString& text);
    static QStringList HalbjahrKuerzel();
    // The genders the button offers, and the one a value's first letter names.
    static QStringList Geschlechtstexte();
    // The gender the value names by its letter or its name, whole or cut
    // short (letter case and a closing point ignored); empty for none.
    static QString GeschlechtVon(const QString& wert);
    // A subject the rule file allows in the lower secondary stage; a text
    // with a comma would read as several elements of the set and is none.
    static bool SekIFach(const QString& kuerzel);
    // The gender button carries a mapping mark once a column was dropped.
    bool GeschlechtMarke() const { return zGeschlechtMarke; }

    // The regulation version given to new students: the versions of the loaded
    // rule file by name; choosing one by its row.
    static QStringList APONamen();
    void APOWaehlen(qint64 zeile);
    std::shared_ptr<APOGost> zAktuelleAPO;
    qint64 zAktuelleAPOVersion = 0;

    // --- The language rows 1 to 6 (SchuelerImportZustand_Sprachen.cpp).
    static qint64 SprachZiel(qint64 satz, qint64 reihe);
    static QString SprachVorgabe(qint64 satz);
    QString Sprachtext(qint64 satz, qint64 reihe) const;
    bool Sprachmarke(qint64 satz, qint64 reihe) const;
    void SpracheAblegen(qint64 satz, qint64 reihe, const QString& nutzlast);
    // The mapping removed (the Option-press, or the target's context menu).
    void SpracheEntfernen(qint64 satz, qint64 reihe);
    // A menu item chosen: the caption, which holds for every record while no
    // column is mapped to the button; a subject also loses its mapping.
    void SpracheWaehlen(qint64 satz, qint64 reihe, const QString& text);
    void UpdateFremdsprachen();
    // The subject menu (lower-secondary languages of the chosen version, in
    // the rule file's order) and the class menu.
    QStringList FachMenue() const;
    static QStringList KlassenMenue();
    // An imported language code: old codes to new, a code of the lower
    // secondary stage as it is, else its first letter after a question asked
    // once per window; empty for none.
    QString FremdsprachenTest(const QString& code);
    static QString NeueFaecherKuerzel(const QString& code);
    Menge zFachMenge;
    Menge zNichtFachMenge;

    // --- The performance-data grid: a drop of a payload on a cell and the
    // Option-press on one.
    void LeistungAblegen(qint64 zeile, qint64 spalte, const QString& nutzlast);
    void LeistungEntfernen(qint64 zeile, qint64 spalte);
    Leistungsraster zLeistungsdaten;

    // --- The text modules of the document, one row each in its order.
    struct Textbaustein
    {
        qint64 ID = 0;
        QString Bezeichnung;
        QString Text;
        qint64 Spalte = -1;
    };
    // Takes the document's modules anew; rows of modules that remain keep
    // their mapping (a rename too), those of deleted ones are dropped.
    void BausteineAufbauen();
    void BausteinAblegen(qint64 zeile, const QString& nutzlast);
    void BausteinEntfernen(qint64 zeile);
    void BausteinTextSetzen(qint64 zeile, const QString& text);
    void UpdateTexte();
    QList<Textbaustein> zBausteine;

    // The key chosen in the window, for the key fields' colours.
    qint64 zSchluesselwahl = SchluesselKomplett;
    bool zUpdate = false;

    QString Trennzeichen = QStringLiteral(";");
    TextEncoding zEncoding = TextEncoding::UTF8;
    QString zErsteZeile;
    // The encoding in which the first line was read when the file was opened.
    TextEncoding zErsteZeileEncoding = TextEncoding::UTF8;
    QStringList zErsteZeileArray;
    QString zAktuelleZeile;
    QStringList zAktuelleZeileArray;
    qint64 zAktDatensatz = -1;
    QList<qint64> zZuordnung;

private:
    // Steps 1 to 8 of a drop on a target: the column a payload names, or
    // none when it names no row; kein is set for a payload without "<".
    std::optional<qint64> Marke(const QString& nutzlast, bool& kein) const;

    ImportDatei zImportString;
    QList<QStringList> zDatenbox;
    QStringList zTexte;
    QList<QColor> zFarben;
    QColor zFotoFarbe = QColor(255, 255, 255);
    bool zGeschlechtMarke = false;
    QString zSprachtexte[4][7];
    // What was chosen from a language button's menu; empty for nothing.
    QString zSprachwahl[4][7];
    bool zSprachmarken[4][7] = {};
};
