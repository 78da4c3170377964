#include "exchange/SchuelerImportLauf.h"

#include "core/Datensatztrenner.h"
#include "core/Datenstrom.h"
#include "core/Feldgrenzen.h"
#include "core/Nachrichtenzentrum.h"
#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Importwerte.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/Notensystem.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNote.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Regelanwendung.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/SprachKurs.h"

#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

using Z = SchuelerImportZustand;

namespace
{
// The birth date of a key as the student would store it, so that "1.2.09"
// finds the student born on 01.02.2009; a text that is no date stays as it
// is.
QString Schluesseldatum(const QString& text)
{
    const QString datum = Z::Datumswert(Z::kZielGeburtsdatum, text);
    return datum.isEmpty() ? text : datum;
}

// The heading of the grid column that gives a row's value at that position
// (the input columns of a converter take no position).
QString Spaltenkopf(const Leistungsraster& raster, qsizetype position)
{
    for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
        if (raster.Art(s) != QLatin1String("filterimport") && position-- == 0)
            return raster.SpalteBei(s).Ueberschrift;
    return QString();
}

// The subject of a language row's caption "F - Französisch".
QString Sprachkuerzel(const QString& fach)
{
    const qsizetype trenner = fach.indexOf(QLatin1String(" - "));
    return trenner < 0 ? fach : fach.left(trenner);
}

// A language of the lower secondary stage of the loaded rule file.
bool SekISprache(const QString& fach)
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    if (!apo || apo->HalbjahrMax() < 0 || !apo->HalbjahrZeigen(0) || !apo->HalbjahrZeigen(0)->erlaubteFaecher)
        return false;
    const MengePtr faecher = apo->ErlaubteFaecherSekundar();
    return faecher && faecher->Enthalten(fach);
}
} // namespace

SchuelerImportLauf::SchuelerImportLauf(SchuelerImportZustand& zustand, Optionen optionen, Frage frage, QObject* eltern)
    : Auftrag(eltern)
    , zZustand(zustand)
    , zOptionen(optionen)
    , zFrage(std::move(frage))
{
    // Without a key every record is a new student.
    if (zOptionen.Schluessel == Z::SchluesselOhne)
        zOptionen.NeueNichtImportieren = false;
    zErste = zOptionen.ErsterNichtImportieren ? 1 : 0;
    zLetzte = zZustand.Datei().LetzterIndex();
    zZeile = zErste;
    // Entering performance data finds the blockings' courses by their labels.
    if (KUVRADaten::alleBlockungen)
        KUVRADaten::alleBlockungen->SammleAlleKurse();
}

QString SchuelerImportLauf::Importzahl(qint64 zeile) const
{
    const qint64 n = zZustand.Datei().Anzahl();
    const qint64 nummer = zOptionen.ErsterNichtImportieren ? zeile : zeile + 1;
    const qint64 von = zOptionen.ErsterNichtImportieren ? n - 1 : n;
    return QString::number(nummer) + QStringLiteral(" von ") + QString::number(von) +
        QStringLiteral(" Datensätzen importiert");
}

bool SchuelerImportLauf::Schritt()
{
    if (zZeile > zLetzte)
        return false;
    // A question inside a slice runs an event loop; no slice starts within
    // another.
    if (zImSchritt)
        return true;
    zImSchritt = true;
    struct Freigabe
    {
        bool& flag;
        ~Freigabe() { flag = false; }
    } freigabe {zImSchritt};

    const qint64 zeile = zZeile++;
    SetzeStand(zeile);
    zZustand.zAktDatensatz = zeile;
    zZustand.DatensatzLesen();
    zZustand.AnzeigenAktualisieren();
    // The record is entered as it stands; what does not fit the mapping is
    // told after the run.
    if (const QString mangel = zZustand.Satzmangel(); !mangel.isEmpty())
        MaengelMerken({mangel});
    emit Datensatz(zeile);
    // The student is looked up only now, just before its record is entered.
    const qint64 position = Suchen();
    if (position > 0)
        DatenEintragen(KUVRADaten::alleSchueler->SchuelerID(position));
    else
        NeuenSchuelerErzeugen();
    return zZeile <= zLetzte;
}

QString SchuelerImportLauf::Abbruchtext() const
{
    const qint64 importiert = zZeile - zErste;
    return QStringLiteral("%1 von %2 Datensätzen %3 importiert; der Import wurde abgebrochen.")
        .arg(importiert)
        .arg(std::max<qint64>(0, zLetzte - zErste + 1))
        .arg(importiert == 1 ? QStringLiteral("wurde") : QStringLiteral("wurden"));
}

void SchuelerImportLauf::Abschliessen(Auftrag::Ende ende)
{
    // A stopped run announces what it stored before; a run that stored
    // nothing after a stop has nothing to tell.
    if (ende == Auftrag::Ende::Fertig || !zImportiert.isEmpty())
        Nachrichtenzentrum::MessageSchuelerImportiert(ImportMenge());
}

const Menge& SchuelerImportLauf::ImportMenge() const
{
    if (!zImportMengeAktuell) {
        zImportMenge.Setzen(zImportText);
        zImportMengeAktuell = true;
    }
    return zImportMenge;
}

void SchuelerImportLauf::Importiert(qint64 internID)
{
    if (zImportiert.contains(internID))
        return;
    zImportiert.insert(internID);
    zImportText += QString::number(internID);
    zImportText += QLatin1Char(',');
    zImportMengeAktuell = false;
}

qint64 SchuelerImportLauf::Suchen() const
{
    return Suchen({zZustand.ErmittleInhalt(Z::kZielName), zZustand.ErmittleInhalt(Z::kZielVorname),
                   Schluesseldatum(zZustand.ErmittleInhalt(Z::kZielGeburtsdatum)),
                   zZustand.ErmittleInhalt(Z::kZielKennung)});
}

qint64 SchuelerImportLauf::Suchen(const Schluesselwerte& werte) const
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    if (!liste)
        return 0;
    switch (zOptionen.Schluessel) {
    case Z::SchluesselKennung: return liste->LiefereNummerbyKennung(werte.Kennung);
    case Z::SchluesselKomplett:
        return liste->LiefereNummerbyNamenSchluessel(werte.Name, werte.Vornamen, werte.Geburtsdatum);
    case Z::SchluesselName: return liste->LiefereNummerbyNamenSchluessel(werte.Name, werte.Vornamen);
    default: return 0;
    }
}

bool SchuelerImportLauf::ZuVieleNeue() const
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    if (!liste || zOptionen.NeueNichtImportieren || NichtsZuTun())
        return false;
    const qint64 frei = liste->FreiePlaetze();
    // Records that all fit are not read.
    if (zLetzte - zErste + 1 <= frei)
        return false;
    if (zOptionen.Schluessel == Z::SchluesselOhne)
        return true;
    // The keys of the new students so far, letter case folded as the
    // look-ups compare them; the set stays within the places left.
    QSet<QString> neu;
    const auto spalte = [this](const QStringList& felder, qint64 ziel) {
        return felder.value(zZustand.zZuordnung.value(ziel, -1));
    };
    qint64 anzahl = 0;
    for (qint64 zeile = zErste; zeile <= zLetzte; ++zeile) {
        const QStringList felder =
            Datensatztrenner::FelderCSV(zZustand.Datei().Text(zeile, zZustand.zEncoding), zZustand.Trennzeichen);
        const Schluesselwerte werte {spalte(felder, Z::kZielName), spalte(felder, Z::kZielVorname),
                                     Schluesseldatum(spalte(felder, Z::kZielGeburtsdatum)),
                                     spalte(felder, Z::kZielKennung)};
        if (Suchen(werte) > 0)
            continue;
        const bool nachKennung = zOptionen.Schluessel == Z::SchluesselKennung;
        const bool leer = nachKennung ? werte.Kennung.isEmpty() : werte.Name.isEmpty() && werte.Vornamen.isEmpty();
        if (!leer) {
            const QString schluessel = nachKennung ? werte.Kennung.toCaseFolded()
                : zOptionen.Schluessel == Z::SchluesselName
                ? (werte.Name + QChar(u'\0') + werte.Vornamen).toCaseFolded()
                : (werte.Name + QChar(u'\0') + werte.Vornamen + QChar(u'\0') + werte.Geburtsdatum).toCaseFolded();
            if (neu.contains(schluessel))
                continue;
            neu.insert(schluessel);
        }
        if (++anzahl > frei)
            return true;
    }
    return false;
}

SchuelerImportLauf::Antwort SchuelerImportLauf::Fragen(const Kennungskonflikt& konflikt) const
{
    if (!zFrage)
        return {};
    Antwort antwort = zFrage(konflikt);
    // The dialog offers two answers; anything else counts as the first.
    if (antwort.Wahl != 2)
        antwort.Wahl = 1;
    return antwort;
}

void SchuelerImportLauf::NeuenSchuelerErzeugen()
{
    if (zOptionen.NeueNichtImportieren)
        return;
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    // The run ends here, as failed with the reason, rather than leaving a
    // document that cannot be saved.
    if (liste->FreiePlaetze() <= 0)
        throw std::length_error(Schuelerliste::VollText().toStdString());
    auto schueler = std::make_shared<Schueler>(zZustand.zAktuelleAPOVersion);
    Basisdaten& b = *schueler->Basis;
    schueler->SchildKennung = zZustand.ZielText(Z::kZielKennung);
    b.Name = zZustand.ZielText(Z::kZielName);
    b.Vornamen = zZustand.ZielText(Z::kZielVorname);
    // A mapped call name is taken, as an update takes it.
    if (zZustand.Zugeordnet(Z::kZielRufname))
        b.Rufname = zZustand.ZielText(Z::kZielRufname);
    b.Strasse = zZustand.ZielText(Z::kZielStrasse);
    b.PLZ = zZustand.ZielText(Z::kZielPLZ);
    b.Ort = zZustand.ZielText(Z::kZielOrt);
    b.Geburtsort = zZustand.ZielText(Z::kZielGeburtsort);
    b.SetzeGeschlecht(zZustand.ZielText(Z::kZielGeschlecht));
    b.Konfession = zZustand.ZielText(Z::kZielKonfession);
    b.Merkmal = zZustand.ZielText(Z::kZielMerkmal);
    QStringList abgelehnt = DatenLesen(b, true);
    abgelehnt += SprachenEintragen(*schueler);
    const QList<Kursplatz> plaetze = LeistungsdatenEintragen(*schueler, abgelehnt);
    schueler->ErmittleFremdsprachen();
    const QStringList texte = TexteEintragen(*schueler);
    const QStringList gekuerzt = Kuerzen(*schueler) + texte;

    // The key "Kennung" found nobody with this identifier: no conflict.
    if (zOptionen.Schluessel != Z::SchluesselKennung && !schueler->SchildKennung.isEmpty()) {
        if (const qint64 inhaber = liste->LiefereNummerbyKennung(schueler->SchildKennung); inhaber > 0) {
            Antwort antwort {WahlNeuerSchuelerKennung, true};
            if (!NichtFragenNeuerSchuelerKennung) {
                antwort = Fragen({true, inhaber, liste->Zeigen(inhaber), schueler.get()});
                NichtFragenNeuerSchuelerKennung = antwort.NichtFragen;
                WahlNeuerSchuelerKennung = antwort.Wahl;
            }
            if (antwort.Wahl != 1)
                return;
            schueler->SchildKennung.clear();
        }
    }
    // While a question was open another window may have added a student with
    // the number this one was given.
    if (liste->LiefereNummerbyID(schueler->internID) > 0)
        schueler->internID = liste->LIefereNeueInterneID();
    liste->Ersetzen(0, schueler);
    KursplaetzeEintragen(plaetze, schueler->internID, abgelehnt);
    Importiert(schueler->internID);
    GekuerztMerken(gekuerzt);
    MaengelMerken(abgelehnt);
}

QStringList SchuelerImportLauf::Kuerzen(Schueler& schueler)
{
    QStringList felder = schueler.Basis->Kuerzen();
    if (schueler.SchildKennung.toUtf8().size() > Basisdaten::kFeldBytes) {
        schueler.SchildKennung = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(schueler.SchildKennung, Basisdaten::kFeldBytes));
        felder << QStringLiteral("SchildKennung");
    }
    // The remarks of the performance rows, each named with the subject and
    // the half-year of its course: "Hinweis (D, Q1.1)".
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    for (qint64 i = 0; schueler.Laufbahn && i <= schueler.Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr daten = schueler.Laufbahn->FachdatenZeigen(i);
        for (qint64 h = 1; daten && h <= daten->HalbjahrMax(); ++h) {
            const KursPtr kurs = daten->KursZeigen(h);
            if (!kurs || kurs->ZusatzInfo.size() * 3 <= Kurs::kZusatzInfoBytes ||
                Feldgrenzen::Passt(kurs->ZusatzInfo, Kurs::kZusatzInfoBytes))
                continue;
            kurs->ZusatzInfo = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(kurs->ZusatzInfo, Kurs::kZusatzInfoBytes));
            felder << QStringLiteral("Hinweis (%1, %2)")
                          .arg(daten->Fachkuerzel, apo ? apo->HalbjahrKuerzel(h) : QString::number(h));
        }
    }
    return felder;
}

void SchuelerImportLauf::GekuerztMerken(const QStringList& felder)
{
    if (!felder.isEmpty())
        zGekuerzt << QStringLiteral("Zeile %1: %2")
                         .arg(zZustand.Datei().Zeilennummer(zZustand.zAktDatensatz))
                         .arg(felder.join(QStringLiteral(", ")));
}

void SchuelerImportLauf::MaengelMerken(const QStringList& maengel)
{
    if (maengel.isEmpty())
        return;
    const QString text = maengel.join(QStringLiteral("; "));
    // One line per record: what entering it refused follows what its line
    // missed of the mapping.
    if (zMangelDatensatz == zZustand.zAktDatensatz && !zMaengel.isEmpty()) {
        zMaengel.last() += QStringLiteral("; ") + text;
        return;
    }
    zMaengel << QStringLiteral("Zeile %1: %2").arg(zZustand.Datei().Zeilennummer(zZustand.zAktDatensatz)).arg(text);
    zMangelDatensatz = zZustand.zAktDatensatz;
}

void SchuelerImportLauf::DatenEintragen(qint64 internID)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 position = liste->LiefereNummerbyID(internID);
    if (position < 1)
        return;
    const std::shared_ptr<Schueler> kopie = liste->Zeigen(position)->Clone();
    const QString alteKennung = kopie->SchildKennung;
    Basisdaten& b = *kopie->Basis;
    const auto feld = [&](qint64 ziel, QString& wert) {
        if (zZustand.Zugeordnet(ziel))
            wert = zZustand.ZielText(ziel);
    };
    feld(Z::kZielName, b.Name);
    feld(Z::kZielVorname, b.Vornamen);
    feld(Z::kZielRufname, b.Rufname);
    feld(Z::kZielStrasse, b.Strasse);
    feld(Z::kZielPLZ, b.PLZ);
    feld(Z::kZielOrt, b.Ort);
    feld(Z::kZielGeburtsort, b.Geburtsort);
    // A cell that names no gender leaves the student's as it is and is
    // named; an empty one is none given, as for a new student.
    QStringList abgelehnt;
    if (zZustand.Zugeordnet(Z::kZielGeschlecht)) {
        const QString zelle = zZustand.ErmittleInhalt(Z::kZielGeschlecht);
        if (zelle.isEmpty() || !Z::GeschlechtVon(zelle).isEmpty())
            b.SetzeGeschlecht(zZustand.ZielText(Z::kZielGeschlecht));
        else
            abgelehnt << Importwerte::Abgelehnt(QStringLiteral("Geschlecht"), zelle, QString(),
                                                QStringLiteral("kein Geschlecht"));
    }
    feld(Z::kZielKonfession, b.Konfession);
    feld(Z::kZielKennung, kopie->SchildKennung);
    feld(Z::kZielMerkmal, b.Merkmal);
    abgelehnt += DatenLesen(b, false);
    abgelehnt += SprachenEintragen(*kopie);
    const QList<Kursplatz> plaetze = LeistungsdatenEintragen(*kopie, abgelehnt);
    kopie->ErmittleFremdsprachen();
    kopie->AktualisiereAbiturDaten();
    kopie->ErmittleMuendlichePruefung();
    const QStringList texte = TexteEintragen(*kopie);
    const QStringList gekuerzt = Kuerzen(*kopie) + texte;

    // Under the key "Kennung" the record was found by this very identifier.
    if (zOptionen.Schluessel != Z::SchluesselKennung) {
        if (const std::shared_ptr<Schueler> inhaber = liste->KennungDoppelt(internID, kopie->SchildKennung)) {
            Antwort antwort {WahlUeberschreibenKennung, true};
            if (!NichtFragenUeberschreibenKennung) {
                antwort = Fragen({false, 0, inhaber, kopie.get()});
                NichtFragenUeberschreibenKennung = antwort.NichtFragen;
                WahlUeberschreibenKennung = antwort.Wahl;
            }
            if (antwort.Wahl != 1)
                return;
            kopie->SchildKennung = alteKennung;
        }
    }
    // The position is taken again: while a question was open the list may
    // have changed, and the student may even be gone.
    const qint64 jetzt = liste->LiefereNummerbyID(internID);
    if (jetzt < 1)
        return;
    liste->Ersetzen(jetzt, kopie);
    KursplaetzeEintragen(plaetze, internID, abgelehnt);
    Importiert(internID);
    GekuerztMerken(gekuerzt);
    MaengelMerken(abgelehnt);
}

QStringList SchuelerImportLauf::DatenLesen(Basisdaten& b, bool neu) const
{
    QStringList abgelehnt;
    // An update takes only the mapped targets; a new student what every
    // target shows.
    const auto lesen = [&](qint64 ziel) { return neu || zZustand.Zugeordnet(ziel); };
    // An empty date cell clears the date, as the record says.
    for (const auto& [ziel, feld, wert] : {std::tuple {Z::kZielGeburtsdatum, "Geburtsdatum", &b.Geburtstag},
                                           std::tuple {Z::kZielEintrittDatum, "Eintrittsdatum", &b.SekIIEintritt}}) {
        if (!lesen(ziel))
            continue;
        const Importwerte::Lesung<QString> datum = Importwerte::Datum(ziel, zZustand.ZielText(ziel));
        if (datum.Text.isEmpty())
            wert->clear();
        Importwerte::Uebernehmen(datum, *wert, abgelehnt, QLatin1String(feld));
    }
    // An empty half-year of entry leaves the student's, a new student's 1.
    if (lesen(Z::kZielEintrittHalbjahr))
        Importwerte::Uebernehmen(Importwerte::Eintrittshalbjahr(zZustand.ZielText(Z::kZielEintrittHalbjahr)),
                                 b.SekIIEintrittJahrgang, abgelehnt, QStringLiteral("Jahrgang"));
    return abgelehnt;
}

QStringList SchuelerImportLauf::SprachenEintragen(Schueler& schueler) const
{
    QStringList abgelehnt;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(0) : nullptr;
    for (qint64 reihe = 1; reihe <= 6; ++reihe) {
        const QString fach = zZustand.Sprachtext(Z::SatzFach, reihe);
        const QString note = zZustand.Sprachtext(Z::SatzNote, reihe);
        if (!FachEintragen(schueler, fach, zZustand.Sprachtext(Z::SatzVon, reihe),
                           zZustand.Sprachtext(Z::SatzBis, reihe), note, &abgelehnt))
            continue;
        // The grade button shows the mapped column's grade only when the
        // lower stage's grade system has it, the grades the languages tab of
        // the student window offers; any other grade leaves the caption, and
        // the language enters without it (one the student had keeps its
        // grade).
        const qint64 ziel = Z::SprachZiel(Z::SatzNote, reihe);
        const QString wert = zZustand.Zugeordnet(ziel) ? zZustand.ErmittleInhalt(ziel) : QString();
        if (wert.isEmpty() || note.compare(Z::SprachVorgabe(Z::SatzNote), Qt::CaseInsensitive) != 0)
            continue;
        abgelehnt << Importwerte::Abgelehnt(QStringLiteral("Note"), wert,
                                            Sprachkuerzel(fach) + QStringLiteral(", Sek I"),
                                            Importwerte::Note(wert, system.get(), 0).Grund);
    }
    return abgelehnt;
}

bool SchuelerImportLauf::FachEintragen(Schueler& schueler, const QString& fach, const QString& von, const QString& bis,
                                       const QString& note, QStringList* abgelehnt)
{
    if (fach.compare(QLatin1String("Fach"), Qt::CaseInsensitive) == 0 || !schueler.Basis)
        return false;
    const QString kuerzel = Sprachkuerzel(fach);
    if (!schueler.Basis->Sprachen)
        schueler.Basis->Sprachen = std::make_shared<Fremdsprachen>();
    Fremdsprachen& sprachen = *schueler.Basis->Sprachen;
    SprachKursPtr sprache = sprachen.FindeSprache(kuerzel);
    const bool neu = !sprache;
    if (neu)
        sprache = std::make_shared<SprachKurs>(kuerzel);
    // "Klasse 7": the class is the text after the first blank, a class of
    // the lower stage (1 to 10); "Klasse " alone is an empty cell. Any other
    // text leaves the language's class as it was and is named.
    QStringList klassenfehler;
    const auto klasse = [&](const QString& beschriftung, const char* vorgabe, const char* feld,
                            void (SprachKurs::*setzen)(qint64)) {
        if (beschriftung.compare(QLatin1String(vorgabe), Qt::CaseInsensitive) == 0)
            return;
        qint64 n = 0;
        if (Importwerte::Uebernehmen(Importwerte::Klasse(beschriftung.mid(beschriftung.indexOf(QLatin1Char(' ')) + 1)),
                                     n, klassenfehler, QLatin1String(feld), kuerzel + QStringLiteral(", Sek I")))
            ((*sprache).*setzen)(n);
    };
    klasse(von, "von", "von Klasse", &SprachKurs::SetzeSIVon);
    klasse(bis, "bis", "bis Klasse", &SprachKurs::SetzeSIBis);
    if (note.compare(QLatin1String("Note"), Qt::CaseInsensitive) != 0)
        sprache->SetzeSINote(note);
    if (const std::shared_ptr<APOGost> apo = schueler.AktuelleAPO())
        Regelanwendung::GeREintragen(*apo, *sprache);
    if (neu) {
        if (!SekISprache(kuerzel))
            return false;
        sprachen.Anfuegen(sprache);
    }
    if (abgelehnt)
        *abgelehnt += klassenfehler;
    return true;
}

QStringList SchuelerImportLauf::TexteEintragen(Schueler& schueler) const
{
    QStringList gekuerzt;
    if (!schueler.TextBausteine)
        return gekuerzt;
    bool gesetzt = false;
    for (qsizetype m = 0; m < zZustand.zBausteine.size(); ++m) {
        const Z::Textbaustein& zeile = zZustand.zBausteine.at(m);
        if (zeile.Spalte < 0)
            continue;
        if (const SchuelerTextBausteinPtr baustein = schueler.TextBausteine->ZeigeBaustein(m)) {
            baustein->Vorhanden = true;
            baustein->derText = zeile.Text;
            // The document keeps at most kTextBytes of a student's text: a
            // longer one is cut here, where the report can name it, and not
            // silently at the save. Each UTF-16 unit gives at most three bytes.
            constexpr qint64 grenze = SchuelerTextBaustein::kTextBytes;
            static_assert(grenze == Basisdaten::kNotizBytes, "the report gives one limit for notes and texts");
            if (zeile.Text.size() * 3 > grenze && !Feldgrenzen::Passt(zeile.Text, grenze)) {
                baustein->derText = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(zeile.Text, grenze));
                gekuerzt << QStringLiteral("Text »%1«").arg(zeile.Bezeichnung);
            }
            gesetzt = true;
        }
    }
    if (gesetzt)
        schueler.GeaendertTexte();
    return gekuerzt;
}

QList<SchuelerImportLauf::Kursplatz> SchuelerImportLauf::LeistungsdatenEintragen(Schueler& schueler,
                                                                                 QStringList& abgelehnt) const
{
    QList<Kursplatz> plaetze;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    const std::shared_ptr<APOGost> version = schueler.AktuelleAPO();
    if (!apo || !version || !schueler.Laufbahn)
        return plaetze;
    const MengePtr oberstufe = version->ErlaubteFaecherOberstufe();
    const qint64 halbjahrMax = apo->HalbjahrMax();
    const Leistungsraster& raster = zZustand.zLeistungsdaten;
    bool eingetragen = false;
    for (qint64 zeile = 0; zeile <= raster.zReiheMax && zeile < Leistungsraster::kZeilen; ++zeile) {
        // The row's values by position; the input columns of a converter
        // take no position.
        // A converter that found no row gives no value (its cell shows the
        // converter's name).
        QStringList werte;
        for (qint64 s = 0; s < raster.Spaltenzahl(); ++s) {
            if (raster.Art(s) == QLatin1String("filterimport"))
                continue;
            const Leistungsraster::Zelle& zelle = raster.ZelleBei(zeile, s);
            werte << (zelle.OhneErgebnis ? QString() : zelle.Text);
        }
        const QString fach = werte.value(1);
        if (fach.isEmpty() || !oberstufe || !oberstufe->Enthalten(fach))
            continue;
        // Without a half-year the row is the current half-year's. A
        // half-year that is none puts its values into no other half-year:
        // nothing of the row is entered, and the record's line says so.
        qint64 h = KUVRADaten::AktuellesHalbjahr();
        if (const Importwerte::Lesung<qint64> halbjahr = Importwerte::Halbjahr(werte.value(0));
            !halbjahr.Text.isEmpty()) {
            if (!halbjahr.Wert) {
                abgelehnt << Importwerte::Abgelehnt(Spaltenkopf(raster, 0), halbjahr.Text, fach, halbjahr.Grund,
                                                    QStringLiteral("mit den übrigen Leistungsdaten von %1").arg(fach));
                continue;
            }
            h = *halbjahr.Wert;
        }
        // The subject marking is set as the version lets it; a text that
        // names none of its subject markings is named.
        const auto fachmarkierung = [&](FachDaten& daten) {
            qint64 n = 0;
            if (Importwerte::Uebernehmen(Importwerte::Fachmarkierung(werte.value(2), *version), n, abgelehnt,
                                         Spaltenkopf(raster, 2), fach))
                daten.FachmarkierungSetzen(n, *version);
        };
        const auto fuellen = [&](FachDaten& daten) {
            const MengePtr erlaubt = h != 0 ? version->ErlaubteFaecherImHalbjahr(h) : nullptr;
            const KursPtr kurs = erlaubt && erlaubt->Enthalten(fach) ? daten.KursZeigen(h) : nullptr;
            if (!kurs)
                return;
            kurs->vorhanden = true;
            KursFuellen(daten, *kurs, h, werte, raster, *apo, *version, abgelehnt);
        };
        if (FachDatenPtr daten =
                schueler.Laufbahn->FachSchonGewaehlt(fach) ? schueler.Laufbahn->FindeFachdaten(fach) : nullptr) {
            fachmarkierung(*daten);
            fuellen(*daten);
        } else {
            daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
            for (qint64 n = 1; n <= halbjahrMax; ++n) {
                auto kurs = std::make_shared<Kurs>();
                kurs->vorhanden = false;
                daten->KursEintragen(n, kurs);
            }
            fachmarkierung(*daten);
            fuellen(*daten);
            schueler.Laufbahn->FachdatenEinfuegen(daten);
        }
        eingetragen = true;
        // The label alone finds the course, whatever the row's subject; once
        // the student is stored, his course path decides whether it takes him.
        if (const QString kurs = werte.value(7); !kurs.isEmpty() && h != 0)
            plaetze.append({h, kurs});
    }
    if (eingetragen)
        schueler.GeaendertLaufbahn(false);
    return plaetze;
}

void SchuelerImportLauf::KursFuellen(FachDaten& daten, Kurs& kurs, qint64 h, const QStringList& werte,
                                     const Leistungsraster& raster, const APODatei& apo, const APOGost& version,
                                     QStringList& abgelehnt)
{
    if (const QString zeichen = werte.value(4); !zeichen.isEmpty()) {
        for (qint64 i = 0; i <= apo.MarkDarstellungMax(); ++i) {
            const std::shared_ptr<MarkDarstellung> d = apo.MarkDarstellungZeigen(i);
            if (d && !d->FachMarkierung && d->KursZeichen.compare(zeichen, Qt::CaseInsensitive) == 0) {
                daten.KursMarkierungSetzen(h, d->ID, version);
                break;
            }
        }
    }
    // A grade, as the file (or its converter) gives it, is entered only when
    // the half-year's grade system has it, as the courses tab and the grade
    // import take grades: any other text would count as no grade in every
    // check, list and print. A refused grade leaves the course's grade as it
    // was and is named with its column, subject and half-year.
    const NotensystemPtr system = apo.NotensystemVonHalbjahr(h);
    const QString wo = daten.Fachkuerzel + QStringLiteral(", ") + apo.HalbjahrKuerzel(h);
    const auto benoten = [&](qsizetype position, QString& ziel) {
        Importwerte::Uebernehmen(Importwerte::Note(werte.value(position), system.get(), h), ziel, abgelehnt,
                                 Spaltenkopf(raster, position), wo);
    };
    benoten(3, kurs.Note);
    // Hours are taken as whole hours the course can store, and the unexcused
    // ones stay within the hours, as every editor keeps them: the pair the
    // course would hold afterwards is tested. What is refused leaves the
    // course's hours as they were.
    Importwerte::Lesung<qint64> fehl = Importwerte::Stunden(werte.value(5));
    Importwerte::Lesung<qint64> unent = Importwerte::Stunden(werte.value(6));
    if (const qint64 gesamt = fehl.Wert.value_or(kurs.Fehl); unent.Wert && *unent.Wert > gesamt)
        unent.Verwerfen(QStringLiteral("mehr als die Fehlstunden des Kurses (%1)").arg(gesamt));
    if (const qint64 unentschuldigt = unent.Wert.value_or(kurs.UnentFehl); fehl.Wert && *fehl.Wert < unentschuldigt)
        fehl.Verwerfen(
            QStringLiteral("weniger als die unentschuldigten Fehlstunden des Kurses (%1)").arg(unentschuldigt));
    Importwerte::Uebernehmen(fehl, kurs.Fehl, abgelehnt, Spaltenkopf(raster, 5), wo);
    Importwerte::Uebernehmen(unent, kurs.UnentFehl, abgelehnt, Spaltenkopf(raster, 6), wo);
    // From position 8 on: the additional grades, the last one the remark.
    for (qsizetype j = 8; j + 1 < werte.size(); ++j)
        if (kurs.ZusatzNoten)
            if (const KursZusatzNotePtr zusatz = kurs.ZusatzNoten->ZeigeZusatzNote(j - 8))
                benoten(j, zusatz->Note);
    if (werte.size() > 8 && !werte.last().isEmpty())
        kurs.ZusatzInfo = werte.last();
}

void SchuelerImportLauf::KursplaetzeEintragen(const QList<Kursplatz>& plaetze, qint64 internID, QStringList& abgelehnt)
{
    const BlockungenPtr& blockungen = KUVRADaten::alleBlockungen;
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LiefereSchuelerbyID(internID) : nullptr;
    if (!blockungen || !schueler)
        return;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    for (const Kursplatz& platz : plaetze) {
        const BlockungPtr blockung = blockungen->AktuelleBlockung(platz.Halbjahr);
        const KursDatenPtr kurs = blockung ? blockung->LiefereKursDatenZurBezeichnung(platz.Kurs) : nullptr;
        if (!kurs)
            continue;
        // The course's place in its blocking: part-blocking, group, number.
        qint64 t = -1, g = -1, k = -1;
        const Kursgruppe* gruppe = nullptr;
        blockung->KurseDurchlaufen([&](const Kursgruppe& gr, KursDaten& kd, qint64 ti, qint64 gi, qint64 ki) {
            if (&kd != kurs.get() || gruppe)
                return;
            gruppe = &gr;
            t = ti;
            g = gi;
            k = ki;
        });
        const TeilblockungPtr teil = blockung->TeilBlockungZeigen(t);
        if (!gruppe || !teil)
            continue;
        const QString halbjahr = apo ? apo->HalbjahrKuerzel(platz.Halbjahr) : QString::number(platz.Halbjahr);
        const QString benannt =
            QStringLiteral("Kurs »%1« (%2, %3)").arg(Importwerte::Zitat(platz.Kurs), gruppe->Fach, halbjahr);
        // Only a course of a group the student belongs to takes him: one of
        // a subject his course path does not hold in the half-year, or of
        // another course kind, would count him where he takes nothing.
        if (!schueler->InKursgruppeEnthalten(*gruppe, platz.Halbjahr)) {
            const FachDatenPtr zeile = schueler->Laufbahn ? schueler->Laufbahn->FindeFachdaten(gruppe->Fach) : nullptr;
            const bool belegt = zeile && zeile->KursVorhanden(platz.Halbjahr);
            abgelehnt << benannt +
                    (belegt ? QStringLiteral(" passt nicht zur Belegung des Faches in diesem Halbjahr und wurde "
                                             "nicht übernommen")
                            : QStringLiteral(" ist ein Kurs eines Faches, das in diesem Halbjahr nicht belegt ist, "
                                             "und wurde nicht übernommen"));
            continue;
        }
        // The named course replaces the student's other course of the group,
        // as a move by hand does; a course of another subject in one of its
        // blocks is left too, and named.
        for (const auto& [gi, ki] : teil->SchuelerKursSetzen(internID, g, k)) {
            if (gi == g)
                continue;
            const KursgruppePtr andere = teil->KursgruppeZeigen(gi);
            const KursDatenPtr verlassen = andere ? andere->ZeigeKurs(ki) : nullptr;
            if (verlassen)
                abgelehnt << benannt +
                        QStringLiteral(" liegt in einem Block mit Kurs %1, der dafür verlassen wurde")
                            .arg(verlassen->Bezeichnung.isEmpty() ? andere->Fach : verlassen->Bezeichnung);
        }
    }
}
