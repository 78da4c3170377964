// The language rows and the text modules of the import: drops, menus, the
// language checks and the previews.

#include "exchange/SchuelerImportZustand.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "exchange/Importwerte.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"

namespace
{
// The language arrays are sized [4][7] and used from row 1, so a pair that passes here is a legal
// index into all of them and also into the mapping through SprachZiel. Row 0 is refused although
// the arrays have it.
bool ReiheGueltig(qint64 satz, qint64 reihe)
{
    return satz >= SchuelerImportZustand::SatzFach && satz <= SchuelerImportZustand::SatzNote && reihe >= 1 &&
        reihe <= 6;
}

// A grade of the lower secondary stage as the run reads it, in the form the
// grade system writes it; without a grade system only the empty text passes.
std::optional<QString> SekINote(const QString& note)
{
    // Two outcomes must stay apart: an empty cell gives an engaged but empty text, a grade that
    // cannot be read gives nullopt. Callers show the first as an empty caption and keep the
    // default caption for the second.
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    const std::shared_ptr<Notensystem> system = apo ? apo->NotensystemVonHalbjahr(0) : nullptr;
    if (Zellenbuch::Leer(note))
        return QString();
    return system ? Importwerte::Note(note, system.get(), 0).Wert : std::nullopt;
}

// A subject's abbreviation as the rule file writes it ("e" is "E").
QString Regelform(const QString& kuerzel)
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    // A code for which no form is found, or any code without a rule file, comes back as it was
    // given, so the result is empty only for an empty code.
    const QString form = apo ? Importwerte::Fachkuerzel(*apo, kuerzel) : QString();
    return form.isEmpty() ? kuerzel : form;
}

QString FachName(const QString& kuerzel)
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    return apo ? apo->FachNameVonKuerzel(kuerzel) : QString();
}

// A loaded rule file with its lower secondary stage (half-year entry 0).
bool MitSekI(const std::shared_ptr<APODatei>& apo)
{
    // The order of the tests matters: the file must exist before its maximum is asked for, and
    // entry 0 must exist before its subjects are read.
    return apo && apo->HalbjahrMax() >= 0 && apo->HalbjahrZeigen(0) && apo->HalbjahrZeigen(0)->erlaubteFaecher;
}

} // namespace

bool SchuelerImportZustand::SekIFach(const QString& kuerzel)
{
    if (kuerzel.contains(QLatin1Char(',')))
        return false;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    // Without a usable lower secondary stage the set stays null and every code is refused.
    const MengePtr faecher = MitSekI(apo) ? apo->ErlaubteFaecherSekundar() : nullptr;
    return faecher && faecher->Enthalten(kuerzel);
}

// Subject, from and to lie interleaved in steps of three, the grades follow in a block: row 1 has
// 14, 15, 16 and 32, row 6 has 29, 30, 31 and 37. This fills the gap between kZielMerkmal (13) and
// kZielFoto (38). Any other satz falls into the grade block, so callers test the pair first.
qint64 SchuelerImportZustand::SprachZiel(qint64 satz, qint64 reihe)
{
    switch (satz) {
    case SatzFach: return 3 * reihe + 11;
    case SatzVon: return 3 * reihe + 12;
    case SatzBis: return 3 * reihe + 13;
    default: return reihe + 31;
    }
}

QString SchuelerImportZustand::SprachVorgabe(qint64 satz)
{
    switch (satz) {
    case SatzFach: return QStringLiteral("Fach");
    case SatzVon: return QStringLiteral("von");
    case SatzBis: return QStringLiteral("bis");
    default: return QStringLiteral("Note");
    }
}

QString SchuelerImportZustand::Sprachtext(qint64 satz, qint64 reihe) const
{
    return ReiheGueltig(satz, reihe) ? zSprachtexte[satz][reihe] : QString();
}

bool SchuelerImportZustand::Sprachmarke(qint64 satz, qint64 reihe) const
{
    // The range test must stand first, as it guards the array access after it.
    return ReiheGueltig(satz, reihe) && zSprachmarken[satz][reihe];
}

void SchuelerImportZustand::SpracheAblegen(qint64 satz, qint64 reihe, const QString& nutzlast)
{
    if (!ReiheGueltig(satz, reihe))
        return;
    bool kein = false;
    // Marke gives no column both for a payload without "<" and for one outside the data box.
    // Either way the button keeps its state, unlike a text target in Ablegen; SpracheEntfernen
    // removes a mapping.
    const std::optional<qint64> spalte = Marke(nutzlast, kein);
    if (!spalte)
        return;
    // The column is mapped before its value is looked at, so a record with an unusable value does
    // not prevent the mapping; a later record may hold a usable one.
    zZuordnung[SprachZiel(satz, reihe)] = *spalte;
    zSprachmarken[satz][reihe] = true;
    // The column stands instead of what was chosen on the button.
    zSprachwahl[satz][reihe].clear();
    const QString wert = DatenboxWert(*spalte);
    QString& text = zSprachtexte[satz][reihe];
    switch (satz) {
    case SatzFach: {
        // This may open a question or a message if the code is not known yet.
        const QString fach = FremdsprachenTest(Importwerte::Code(wert));
        text = fach.isEmpty() ? SprachVorgabe(satz) : fach + QStringLiteral(" - ") + FachName(fach);
        break;
    }
    case SatzVon:
    case SatzBis: text = wert.isEmpty() ? SprachVorgabe(satz) : QStringLiteral("Klasse ") + wert; break;
    // Only an unreadable grade falls back to "Note"; an empty cell leaves the caption empty.
    default: text = SekINote(wert).value_or(SprachVorgabe(satz)); break;
    }
}

void SchuelerImportZustand::SpracheEntfernen(qint64 satz, qint64 reihe)
{
    if (!ReiheGueltig(satz, reihe))
        return;
    // Caption, choice, mapping and mark go together. A choice left behind would return at the next
    // UpdateFremdsprachen, a mapping left behind would fill the caption again.
    zSprachtexte[satz][reihe] = SprachVorgabe(satz);
    zSprachwahl[satz][reihe].clear();
    zZuordnung[SprachZiel(satz, reihe)] = -1;
    zSprachmarken[satz][reihe] = false;
}

void SchuelerImportZustand::SpracheWaehlen(qint64 satz, qint64 reihe, const QString& text)
{
    if (!ReiheGueltig(satz, reihe))
        return;
    zSprachtexte[satz][reihe] = text;
    // What is chosen holds for every record while no column is mapped to the
    // button, as a gender picked from its menu does; a mapped class column
    // shows the next record's class again. A chosen subject stands instead
    // of its column.
    zSprachwahl[satz][reihe] = text;
    // UpdateFremdsprachen prefers a mapped column to a choice, so the subject's mapping has to go
    // or the next record would replace what was chosen.
    if (satz == SatzFach) {
        zZuordnung[SprachZiel(satz, reihe)] = -1;
        zSprachmarken[satz][reihe] = false;
    }
}

// Builds all captions anew for the current record. In each row the subject decides first: its
// mapped column, else the menu choice. Without a subject the row's classes and grade stay at their
// defaults even if they are mapped. Marks, mappings and choices are not changed.
void SchuelerImportZustand::UpdateFremdsprachen()
{
    for (qint64 reihe = 1; reihe <= 6; ++reihe) {
        // The defaults come first because the row may be left early below; otherwise it would go
        // on showing the previous record's captions.
        for (qint64 satz = SatzFach; satz <= SatzNote; ++satz)
            zSprachtexte[satz][reihe] = SprachVorgabe(satz);
        if (Zugeordnet(SprachZiel(SatzFach, reihe))) {
            const QString fach = FremdsprachenTest(Importwerte::Code(ErmittleInhalt(SprachZiel(SatzFach, reihe))));
            // A mapped column without a usable subject ends the row; there is no fallback to a
            // menu choice.
            if (fach.isEmpty())
                continue;
            zSprachtexte[SatzFach][reihe] = fach + QStringLiteral(" - ") + FachName(fach);
        } else if (!zSprachwahl[SatzFach][reihe].isEmpty()) {
            zSprachtexte[SatzFach][reihe] = zSprachwahl[SatzFach][reihe];
        } else {
            continue;
        }
        for (qint64 satz : {SatzVon, SatzBis}) {
            if (Zugeordnet(SprachZiel(satz, reihe)))
                zSprachtexte[satz][reihe] = QStringLiteral("Klasse ") + ErmittleInhalt(SprachZiel(satz, reihe));
            else if (!zSprachwahl[satz][reihe].isEmpty())
                zSprachtexte[satz][reihe] = zSprachwahl[satz][reihe];
        }
        // An unreadable grade leaves the default set above.
        if (Zugeordnet(SprachZiel(SatzNote, reihe)))
            if (const std::optional<QString> note = SekINote(ErmittleInhalt(SprachZiel(SatzNote, reihe))))
                zSprachtexte[SatzNote][reihe] = *note;
    }
}

QStringList SchuelerImportZustand::FachMenue() const
{
    QStringList menue;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    // The allowed set comes from the chosen version, the subjects and their order from the loaded
    // file. Without a chosen version the menu is empty.
    const MengePtr erlaubt = zAktuelleAPO && MitSekI(apo) ? zAktuelleAPO->ErlaubteFaecherSekundar() : nullptr;
    if (!apo || !erlaubt)
        return menue;
    // FaecherMax is the last index, not a count, hence "<=". Walking the file's subjects and
    // filtering them by the set keeps the file's order.
    for (qint64 i = 0; i <= apo->FaecherMax(); ++i)
        if (const std::shared_ptr<Fach> fach = apo->FachZeigen(i); fach && erlaubt->Enthalten(fach->Kuerzel))
            menue << fach->Kuerzel + QStringLiteral(" - ") + fach->Bezeichnung;
    return menue;
}

QStringList SchuelerImportZustand::KlassenMenue()
{
    QStringList menue;
    // The items have the form that a dropped class column shows, such as "Klasse 7".
    for (int klasse = 1; klasse <= 10; ++klasse)
        menue << QStringLiteral("Klasse %1").arg(klasse);
    return menue;
}

QString SchuelerImportZustand::NeueFaecherKuerzel(const QString& code)
{
    static const std::pair<const char*, const char*> tabelle[] = {
        {"F1", "Fn"}, {"L1", "Ln"}, {"R1", "Rn"}, {"S1", "Sn"}, {"N1", "Nn"},   {"I1", "In"},
        {"T1", "Tn"}, {"G1", "Gn"}, {"H1", "Hn"}, {"C1", "Cn"}, {"S3", "SW-Z"}, {"G3", "GE-Z"},
    };
    // The whole code must match, in either letter case: "f1" becomes "Fn", while "F10" passes
    // unchanged.
    for (const auto& [alt, neu] : tabelle)
        if (code.compare(QLatin1String(alt), Qt::CaseInsensitive) == 0)
            return QLatin1String(neu);
    return code;
}

// The result is the abbreviation to use, or empty for a refused code. If "E5" is no subject but
// "E" is, the user is asked once: after yes every further "E5" gives "E", after no it gives
// nothing, both without another question.
QString SchuelerImportZustand::FremdsprachenTest(const QString& code)
{
    const QString neu = NeueFaecherKuerzel(code);
    // The rule file is asked before the remembered answers, so a code refused earlier is accepted
    // once the loaded rules know it.
    if (SekIFach(neu))
        return Regelform(neu);
    // Empty cells leave here, before the message below could appear for them.
    if (neu.isEmpty() || neu == QLatin1String(" "))
        return neu;
    // The remembered answers are sets of codes: a text with a comma would
    // stand for several, and names no code anyway.
    if (neu.contains(QLatin1Char(',')))
        return {};
    // Each code is asked about once in the window's life.
    if (zFachMenge.Enthalten(neu))
        return Regelform(neu.left(1));
    if (zNichtFachMenge.Enthalten(neu))
        return {};
    // The letter is taken from the translated code, not from the one in the file.
    const QString buchstabe = neu.left(1);
    if (SekIFach(buchstabe)) {
        if (Modales::JaNein(QStringLiteral("Falsches Fach"),
                            QStringLiteral("Der Bezeichner ") + neu +
                                QStringLiteral(" ist in KUVRA nicht bekannt. Soll statt dessen das Kürzel ") +
                                buchstabe + QStringLiteral(" für ") + FachName(buchstabe) +
                                QStringLiteral(" verwendet werden?"),
                            QString())) {
            // The full code is remembered, not its letter, so "E5" and "E7" are asked about
            // separately.
            zFachMenge.Einfuegen(neu);
            return Regelform(buchstabe);
        }
        zNichtFachMenge.Einfuegen(neu);
        return {};
    }
    Dialoge::Meldung(QStringLiteral("Der Bezeichner ") + neu +
                     QStringLiteral(" ist in KUVRA nicht bekannt. Er kann nicht verwendet werden."));
    // Remembering the code keeps the message from appearing again for each further record that
    // holds it.
    zNichtFachMenge.Einfuegen(neu);
    return {};
}

// --- The performance-data grid ---

void SchuelerImportZustand::LeistungAblegen(qint64 zeile, qint64 spalte, const QString& nutzlast)
{
    bool kein = false;
    // Here quelle is the source column in the file, while spalte is the column of the grid cell. A
    // payload that names no source column leaves the grid as it is.
    if (const std::optional<qint64> quelle = Marke(nutzlast, kein))
        zLeistungsdaten.Ablegen(zeile, spalte, *quelle, DatenboxWert(*quelle), zAktuelleZeile, Trennzeichen);
}

void SchuelerImportZustand::LeistungEntfernen(qint64 zeile, qint64 spalte)
{
    zLeistungsdaten.Entfernen(zeile, spalte, zAktuelleZeile, Trennzeichen);
}

// --- The text modules ---

void SchuelerImportZustand::BausteineAufbauen()
{
    // The new list is built beside the old one, which is still searched for mappings. Without base
    // texts it stays empty, and all rows and mappings are dropped.
    QList<Textbaustein> neu;
    if (const TextdatenPtr& texte = KUVRADaten::Basistexte) {
        for (qint64 i = 0; i <= texte->MaxBausteine(); ++i) {
            const TextBausteinPtr modul = texte->ZeigeBaustein(i);
            // Skipped entries make the rows move up, so a row number need not equal the module's
            // index in the document.
            if (!modul)
                continue;
            Textbaustein zeile;
            // A module that stays keeps its mapping under its new name.
            for (const Textbaustein& alt : std::as_const(zBausteine))
                if (alt.ID == modul->ID) {
                    zeile = alt;
                    break;
                }
            // Set for kept and new rows alike: a kept row brings its old name along in the copy, a
            // new one starts unmapped.
            zeile.ID = modul->ID;
            zeile.Bezeichnung = modul->Bezeichnung;
            neu << zeile;
        }
    }
    zBausteine = neu;
}

void SchuelerImportZustand::BausteinAblegen(qint64 zeile, const QString& nutzlast)
{
    bool kein = false;
    const std::optional<qint64> spalte = Marke(nutzlast, kein);
    if (!spalte || zeile < 0 || zeile >= zBausteine.size())
        return;
    zBausteine[zeile].Spalte = *spalte;
    zBausteine[zeile].Text = DatenboxWert(*spalte);
}

void SchuelerImportZustand::BausteinEntfernen(qint64 zeile)
{
    if (zeile < 0 || zeile >= zBausteine.size())
        return;
    // Without the -1 the next UpdateTexte would fill the cleared text again.
    zBausteine[zeile].Spalte = -1;
    zBausteine[zeile].Text.clear();
}

void SchuelerImportZustand::BausteinTextSetzen(qint64 zeile, const QString& text)
{
    // The mapping stays, so in a mapped row the typed text lasts until the next UpdateTexte; in an
    // unmapped row it holds for the following records too.
    if (zeile >= 0 && zeile < zBausteine.size())
        zBausteine[zeile].Text = text;
}

void SchuelerImportZustand::UpdateTexte()
{
    // A record too short for the mapped column gives an empty text, so nothing of the previous
    // record remains. Unmapped rows keep theirs.
    for (Textbaustein& b : zBausteine)
        if (b.Spalte >= 0)
            b.Text = zAktuelleZeileArray.value(b.Spalte);
}
