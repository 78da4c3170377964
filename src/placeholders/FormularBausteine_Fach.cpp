// The replacers of the rows of form tables and export boxes: the subjects of
// the course path with their courses, the foreign languages, and the
// additional grades of a subject's course.

#include "placeholders/FormularBausteine.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Darstellung.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

#include <exception>

namespace
{
bool Gleich(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

const QString kNichtBelegt = QStringLiteral("--");

// The field of a "|"-separated text, counted from 1; empty when missing.
QString Feld(const QString& text, qsizetype nummer)
{
    const QStringList felder = text.split(QLatin1Char('|'));
    return nummer >= 1 && nummer <= felder.size() ? felder.at(nummer - 1) : QString();
}

// The part of a course text with blocks before the first "(", and the
// block numbers between it and the closing ")" at the end.
QString VorKlammer(const QString& text)
{
    const qsizetype auf = text.indexOf(QLatin1Char('('));
    return auf < 0 ? text : text.left(auf);
}

QString Bloecke(const QString& text)
{
    const qsizetype auf = text.indexOf(QLatin1Char('('));
    const QString rest = auf < 0 ? QString() : text.mid(auf + 1);
    return rest.isEmpty() ? rest : rest.chopped(1);
}

// The names without suffix: the subject as a whole.
QString Fachwert(const QString& name, const Schueler& s, const FachDaten& fach)
{
    const auto& apo = KUVRADaten::APODaten;
    if (Gleich(name, "Fach"))
        return apo ? apo->FachNameVonKuerzel(fach.Fachkuerzel) : QString();
    if (Gleich(name, "Fach(kurz)"))
        return fach.Fachkuerzel;
    const Menge leer;
    const Menge& markierung = fach.Fachmarkierung ? *fach.Fachmarkierung : leer;
    if (Gleich(name, "Fachzeichen"))
        return apo ? apo->FachDarstellung(markierung).Zeichen : QString();
    if (Gleich(name, "Fachmarkierung")) {
        const qint64 n = apo ? apo->ErsteMarkNummer(markierung) : -1;
        const std::shared_ptr<APOGost> version = s.AktuelleAPO();
        const std::shared_ptr<Markierung> m = n >= 0 && version ? version->FachMarkierungSuchen(n) : nullptr;
        return m ? m->Bezeichnung : QString();
    }
    const bool lk = Gleich(name, "LKPunkte");
    const bool lkEinfach = Gleich(name, "LKPunkte(einfach)");
    if (lk || lkEinfach || Gleich(name, "GKPunkte")) {
        FachSummen summen;
        summen.Berechne(s.AktuelleAPO(), fach);
        const qint64 wert = lk ? summen.LK : lkEinfach ? summen.LK / 2 : summen.GK;
        return wert < 0 ? QString() : QString::number(wert);
    }
    if (Gleich(name, "AuswahlDurchschnitt"))
        return fach.istAbifach() ? fach.Durchschnitt() : QString();
    return QString();
}

// The names of the student's course in the current blocking of half-year h.
// The teacher is looked up whether or not the subject is taken then; the
// other names are empty for a course not taken.
QString Blockungswert(const QString& name, const Schueler& s, const FachDaten& fach, const Kurs& kurs, qint64 h,
                      bool& erkannt)
{
    erkannt = true;
    const bool lehrerKuerzel = Gleich(name, "Lehrerkürzel");
    const bool lehrerName = Gleich(name, "Lehrername");
    const bool fachArtBlock = Gleich(name, "Fach/Art/Block");
    const bool artFachBlock = Gleich(name, "Art/Fach/Block");
    const bool fachArtNr = Gleich(name, "Fach/Art/Nr");
    const bool artFachNr = Gleich(name, "Art/Fach/Nr");
    const bool blocknummer = Gleich(name, "Blocknummer");
    const bool kursnummer = Gleich(name, "Kursnummer");
    if (!(lehrerKuerzel || lehrerName || fachArtBlock || artFachBlock || fachArtNr || artFachNr || blocknummer ||
          kursnummer)) {
        erkannt = false;
        return QString();
    }
    const BlockungPtr blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(h) : nullptr;
    if (!blockung)
        return QString();
    const qint64 id = s.internID;
    const QString& kuerzel = fach.Fachkuerzel;
    if (lehrerKuerzel || lehrerName) {
        const KursDatenPtr kursDaten = blockung->LiefereKursDaten(id, kuerzel);
        if (!kursDaten)
            return QString();
        return lehrerKuerzel ? kursDaten->LiefereLehrerKuerzel() : kursDaten->LiefereLehrerName();
    }
    if (!kurs.vorhanden)
        return QString();
    if (blocknummer)
        return blockung->LiefereBlockBezeichnung(id, kuerzel);
    if (kursnummer)
        return blockung->LiefereKursnummer(id, kuerzel);
    if (fachArtBlock) {
        const QString text = blockung->LiefereKursBezeichnung(id, kuerzel, true, false, true, QString());
        return VorKlammer(text) + Bloecke(text);
    }
    if (artFachBlock) {
        const QString text = blockung->LiefereKursBezeichnung(id, kuerzel, true, false, true, QStringLiteral("|"));
        return Feld(VorKlammer(text), 2) + kuerzel + Bloecke(text);
    }
    if (fachArtNr)
        return blockung->LiefereKursBezeichnung(id, kuerzel, true, true, false, QString());
    const QString text = blockung->LiefereKursBezeichnung(id, kuerzel, true, true, false, QStringLiteral("|"));
    return Feld(text, 2) + kuerzel + Feld(text, 3);
}

// The names with a half-year suffix: the subject's course of half-year h.
QString Kurswert(const QString& name, const Schueler& s, const FachDaten& fach, qint64 h, bool defizitZeigen)
{
    const KursPtr kurs = fach.KursZeigen(h);
    if (!kurs)
        return QString();
    bool erkannt = false;
    const QString blockwert = Blockungswert(name, s, fach, *kurs, h, erkannt);
    if (erkannt)
        return blockwert;

    enum class Art { Note, NoteKurz, Punkte, PunkteKurz, Fehl, Unent, Hinweis, Zusatznote, Kurszeichen, Keine };
    struct Eintrag
    {
        const char* name;
        Art art;
    };
    static const Eintrag namen[] = {
        {"Note", Art::Note},
        {"Note(kurz)", Art::NoteKurz},
        {"Punkte", Art::Punkte},
        {"Punkte(kurz)", Art::PunkteKurz},
        {"Fehlstd", Art::Fehl},
        {"Fehlstd(unent)", Art::Unent},
        {"Hinweis", Art::Hinweis},
        {"Zusatznote", Art::Zusatznote},
        {"Kurszeichen", Art::Kurszeichen},
    };
    Art art = Art::Keine;
    for (const Eintrag& e : namen)
        if (Gleich(name, e.name))
            art = e.art;
    if (art == Art::Keine)
        return QString();
    if (!kurs->vorhanden || art == Art::Zusatznote)
        return kNichtBelegt;

    const auto& apo = KUVRADaten::APODaten;
    QString wert;
    switch (art) {
    case Art::Note: {
        const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(h) : nullptr;
        wert = system ? system->KuerzelToName(kurs->Note) : QString();
        break;
    }
    case Art::NoteKurz: wert = kurs->Note; break;
    case Art::Punkte: wert = kurs->Punkte(h); break;
    case Art::PunkteKurz: wert = QString::number(kurs->Wert(h)); break;
    case Art::Fehl: return QString::number(kurs->Fehl);
    case Art::Unent: return QString::number(kurs->UnentFehl);
    case Art::Hinweis: return kurs->ZusatzInfo;
    case Art::Kurszeichen: {
        const Menge leer;
        return apo ? apo->KursDarstellung(kurs->Markierung ? *kurs->Markierung : leer).Zeichen : QString();
    }
    case Art::Zusatznote:
    case Art::Keine: break;
    }
    // The deficit test always reads the grade as entered.
    if (defizitZeigen && KUVRADaten::DefizitNote(kurs->Note, h))
        return FormularBausteine::DefizitPraefix + wert;
    return wert;
}
} // namespace

namespace FormularBausteine
{
QString ErsetzeFachBaustein(const QString& name, const Schueler* schueler, const FachDaten* fach, bool defizitZeigen)
{
    if (!schueler || !fach)
        return QString();
    qint64 h = LiefereTeilSemester(name);
    const QString basis = LiefereTeilbaustein(name);
    try {
        if (h < 0)
            return Fachwert(basis, *schueler, *fach);
        if (h == 0)
            h = KUVRADaten::AktuellesHalbjahr();
        return Kurswert(basis, *schueler, *fach, h, defizitZeigen);
    } catch (const std::exception&) {
        // Without a rule file, a grade system for the half-year or the point
        // formulas of the student's regulation version the value cannot be
        // known: the cell stays empty.
        return QString();
    }
}

QString ErsetzeSprachBaustein(const QString& name, const SprachKurs* sprache)
{
    if (!sprache)
        return QString();
    const SprachKurs& s = *sprache;
    if (Gleich(name, "Sprache")) {
        const auto& apo = KUVRADaten::APODaten;
        return apo ? apo->FachNameVonKuerzel(s.Fach) : QString();
    }
    if (Gleich(name, "Sprache(kurz)"))
        return s.Fach;
    if (Gleich(name, "von"))
        return s.VonKlasse();
    if (Gleich(name, "von(kurz)"))
        return s.VonKlasseKurz();
    if (Gleich(name, "bis"))
        return s.BisKlasse();
    if (Gleich(name, "bis(kurz)"))
        return s.BisKlasseKurz();
    if (Gleich(name, "Note"))
        return s.SINote();
    if (Gleich(name, "GeR"))
        return s.GeR;
    if (Gleich(name, "Sonstiges"))
        return s.Sonstiges;
    return QString();
}

QString ErsetzeZusatzNote(const QString& name, const FachDaten* fach, bool defizitZeigen)
{
    if (!fach)
        return QString();
    qint64 h = LiefereTeilSemester(name);
    const QString art = LiefereTeilbaustein(name);
    if (h == 0)
        h = KUVRADaten::AktuellesHalbjahr();
    if (h < 1 || !fach->KursVorhanden(h))
        return QString();
    const KursPtr kurs = fach->KursZeigen(h);
    const auto& arten = KUVRADaten::BasisZusatzNoten;
    if (!kurs || !arten)
        return QString();
    for (qint64 i = 0; i <= arten->MaxZusatzNoten(); ++i) {
        if (arten->ZeigeZusatzNote(i)->Bezeichnung.compare(art, Qt::CaseInsensitive) != 0)
            continue;
        // Every course keeps one additional grade per kind, at the kind's position.
        const KursZusatzNotePtr note = kurs->ZusatzNoten ? kurs->ZusatzNoten->ZeigeZusatzNote(i) : nullptr;
        if (!note)
            return QString();
        if (defizitZeigen && KUVRADaten::DefizitNote(note->Note, h))
            return FormularBausteine::DefizitPraefix + note->Note;
        return note->Note;
    }
    return QString();
}
} // namespace FormularBausteine
