#include "exchange/SchuelerImportLauf.h"

#include "core/Datensatztrenner.h"
#include "core/Datenstrom.h"
#include "core/Feldgrenzen.h"
#include "core/Nachrichtenzentrum.h"
#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursname.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/Importwerte.h"
#include "exchange/Schluesselabgleich.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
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

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

using Z = SchuelerImportZustand;

namespace
{
// The heading of the grid column that gives a row's value at that position
// (the input columns of a converter take no position).
qint64 Rasterspalte(const Leistungsraster& raster, qsizetype position)
{
    for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
        if (raster.Art(s) != QLatin1String("filterimport") && position-- == 0)
            return s;
    return -1;
}

QString Spaltenkopf(const Leistungsraster& raster, qsizetype position)
{
    const qint64 s = Rasterspalte(raster, position);
    return s >= 0 ? raster.SpalteBei(s).Ueberschrift : QString();
}

// The values of a grid row by position, as the preview left them: a
// converter that found no row gives none.
QStringList Reihenwerte(const Leistungsraster& raster, qint64 reihe)
{
    QStringList werte;
    for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
        if (raster.Art(s) != QLatin1String("filterimport")) {
            const Leistungsraster::Zelle& zelle = raster.ZelleBei(reihe, s);
            werte << (zelle.OhneErgebnis ? QString() : zelle.Text);
        }
    return werte;
}

// The positions of a row's grades: the grade and the additional grades
// (the last value is the remark).
QList<qsizetype> Notenpositionen(const QStringList& werte)
{
    QList<qsizetype> positionen {3};
    for (qsizetype j = 8; j + 1 < werte.size(); ++j)
        positionen << j;
    return positionen;
}

// The subject of a language row's caption "F - Französisch".
QString Sprachkuerzel(const QString& fach)
{
    const qsizetype trenner = fach.indexOf(QLatin1String(" - "));
    return trenner < 0 ? fach : fach.left(trenner);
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
    const Leistungsraster& raster = zZustand.zLeistungsdaten;
    zSpaltenZugeordnet =
        std::any_of(zZustand.zZuordnung.cbegin(), zZustand.zZuordnung.cend(), [](qint64 s) { return s >= 0; }) ||
        std::any_of(zZustand.zBausteine.cbegin(), zZustand.zBausteine.cend(),
                    [](const Z::Textbaustein& b) { return b.Spalte >= 0; });
    for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
        zSpaltenZugeordnet = zSpaltenZugeordnet || !raster.Art(s).isEmpty();
    // Entering performance data finds the blockings' courses by their labels.
    if (KUVRADaten::alleBlockungen)
        KUVRADaten::alleBlockungen->SammleAlleKurse();
    NotenformenErmitteln();
}

QString SchuelerImportLauf::Notenspalte(const Leistungsraster& raster, qint64 reihe, qint64 s, qint64 h)
{
    // A mapped cell by its column of the file, a converter's cell by its
    // place in the grid; the phase as the settings tell the forms apart.
    const QString phase = h < 3 ? QStringLiteral("E") : QStringLiteral("Q");
    if (const QString tag = raster.ZelleBei(reihe, s).Tag; raster.Art(s) == QLatin1String("import") && !tag.isEmpty())
        return phase + tag;
    return phase + QStringLiteral("%1*%2").arg(reihe).arg(s);
}

void SchuelerImportLauf::NotenformenErmitteln()
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    if (!apo)
        return;
    struct Spalte
    {
        bool Punkte = false;
        bool Zeichen = false;
        // A cell that could be either.
        bool Zahlen = false;
        qint64 Halbjahr = 0;
        qint64 Reihe = 0;
        qint64 Rasterspalte = 0;
    };
    QHash<QString, Spalte> spalten;
    QStringList reihenfolge;
    // The grid is filled for each record as its preview fills it, on a
    // copy, so that the window's grid keeps showing the current record.
    Leistungsraster raster = zZustand.zLeistungsdaten;
    for (qint64 zeile = zErste; zeile <= zLetzte; ++zeile) {
        raster.Aktualisieren(zZustand.Datei().Text(zeile, zZustand.zEncoding), zZustand.Trennzeichen);
        for (qint64 reihe = 0; reihe <= raster.zReiheMax && reihe < Leistungsraster::kZeilen; ++reihe) {
            const QStringList werte = Reihenwerte(raster, reihe);
            // A row that enters no course says nothing of a column.
            if (Importwerte::Fachkuerzel(*apo, werte.value(1)).isEmpty())
                continue;
            qint64 h = KUVRADaten::AktuellesHalbjahr();
            if (const Importwerte::Lesung<qint64> halbjahr = Importwerte::Halbjahr(werte.value(0));
                !halbjahr.Text.isEmpty())
                h = halbjahr.Wert.value_or(0);
            if (h < 1 || h > apo->HalbjahrMax())
                continue;
            const NotensystemPtr system = apo->NotensystemVonHalbjahr(h);
            for (const qsizetype p : Notenpositionen(werte)) {
                const QString text = werte.value(p);
                if (Zellenbuch::Leer(text))
                    continue;
                const qint64 s = Rasterspalte(raster, p);
                const QString schluessel = Notenspalte(raster, reihe, s, h);
                if (!spalten.contains(schluessel))
                    reihenfolge << schluessel;
                Spalte& spalte = spalten[schluessel];
                if (spalte.Halbjahr == 0)
                    spalte = {false, false, false, h, reihe, s};
                switch (Importwerte::Notenhinweis(text, system.get())) {
                case Importwerte::Notenform::Punkte: spalte.Punkte = true; break;
                case Importwerte::Notenform::Zeichen: spalte.Zeichen = true; break;
                default: spalte.Zahlen = spalte.Zahlen || Importwerte::Mehrdeutig(text, system.get()); break;
                }
            }
        }
    }
    for (const QString& schluessel : std::as_const(reihenfolge)) {
        const Spalte& spalte = spalten.value(schluessel);
        const bool einstellung = Kurs::PunkteAngezeigt(spalte.Halbjahr);
        zNotenformen.insert(schluessel, Importwerte::Spaltenform(spalte.Punkte, spalte.Zeichen, einstellung));
        if (spalte.Punkte || spalte.Zeichen || !spalte.Zahlen)
            continue;
        // Where the cells did not say it, the run says once how it read them.
        const Leistungsraster::Zelle& zelle = raster.ZelleBei(spalte.Reihe, spalte.Rasterspalte);
        const QString kopf = raster.SpalteBei(spalte.Rasterspalte).Ueberschrift;
        QString name;
        if (raster.Art(spalte.Rasterspalte) == QLatin1String("import") && !zelle.Tag.isEmpty()) {
            const qint64 quelle = zelle.Tag.section(QLatin1Char('*'), 1, 1).toLongLong();
            const QString datei =
                zOptionen.ErsterNichtImportieren ? zZustand.zErsteZeileArray.value(quelle).trimmed() : QString();
            name = QStringLiteral("Spalte %1%2 (%3)")
                       .arg(quelle + 1)
                       .arg(datei.isEmpty() ? QString() : QStringLiteral(" »%1«").arg(Importwerte::Zitat(datei)), kopf);
        } else {
            name = QStringLiteral("Der Konverter in Spalte »%1« (Leistungsdaten %2)").arg(kopf).arg(spalte.Reihe + 1);
        }
        zLesarten << QStringLiteral("%1 hat in der %2 nur Zahlen, die Punkte wie Noten sein können, und wurde, wie "
                                    "die Einstellung »Leistungen anzeigen« es sagt, als %3 gelesen")
                         .arg(name,
                              spalte.Halbjahr < 3 ? QStringLiteral("Einführungsphase")
                                                  : QStringLiteral("Qualifikationsphase"),
                              einstellung ? QStringLiteral("Punkte") : QStringLiteral("Noten"));
    }
}

QString SchuelerImportLauf::Importzahl() const
{
    const qint64 n = zZustand.Datei().Anzahl();
    const qint64 von = zOptionen.ErsterNichtImportieren ? n - 1 : n;
    QString text = QStringLiteral("%1 von %2 Datensätzen importiert").arg(zEingetragen).arg(von);
    if (zNichtEingetragen > 0)
        text += QStringLiteral(", %1 nicht importiert").arg(zNichtEingetragen);
    return text;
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
    zBuch.Leeren();
    ZellenNotieren();
    // The record is entered as it stands; what does not fit the mapping is
    // told after the run.
    if (const QString mangel = zZustand.Satzmangel(); !mangel.isEmpty())
        MaengelMerken({mangel});
    emit Datensatz(zeile);
    // The student is looked up only now, just before its record is entered.
    // A record whose mapped cells give nothing (a blank line, one with a
    // running number or a half-year only) would make a student without a
    // name; one whose key names nobody makes nobody either.
    if (Zellenbuch::Leerzeile(zZustand.zAktuelleZeileArray) || (zSpaltenZugeordnet && !zBuch.GibtWerte())) {
        NichtImportiert(QStringLiteral("die Zeile hat keinen Wert, der eingetragen werden kann"));
    } else if (const Schluesselabgleich::Zuordnung zuordnung = Zuordnen(zZustand.zAktuelleZeileArray);
               zuordnung.Ausgang == Schluesselabgleich::Zuordnung::Ergebnis::Niemand) {
        NichtImportiert(zuordnung.Grund);
    } else {
        const bool eingetragen =
            zuordnung.Fund ? DatenEintragen(zuordnung.Fund->internID) : NeuenSchuelerErzeugen();
        if (eingetragen) {
            ++zEingetragen;
            MaengelMerken(zBuch.Saetze());
        }
    }
    emit Gezaehlt();
    return zZeile <= zLetzte;
}

void SchuelerImportLauf::NichtImportiert(const QString& grund)
{
    ++zNichtEingetragen;
    MaengelMerken({grund + QStringLiteral("; der Datensatz wurde nicht importiert")});
}

Schluesselabgleich::Art SchuelerImportLauf::Schluesselart() const
{
    switch (zOptionen.Schluessel) {
    case Z::SchluesselKennung: return Schluesselabgleich::Art::Kennung;
    case Z::SchluesselName: return Schluesselabgleich::Art::Name;
    case Z::SchluesselKomplett: return Schluesselabgleich::Art::Komplett;
    default: return Schluesselabgleich::Art::Ohne;
    }
}

Schluesselabgleich::Schluessel SchuelerImportLauf::Schluesselzellen(const QStringList& felder) const
{
    const auto zelle = [&](qint64 ziel) { return felder.value(zZustand.zZuordnung.value(ziel, -1)); };
    Schluesselabgleich::Schluessel schluessel;
    schluessel.Name = zelle(Z::kZielName);
    schluessel.Vornamen = zelle(Z::kZielVorname);
    schluessel.Geburtsdatum = zelle(Z::kZielGeburtsdatum);
    schluessel.Kennung = zelle(Z::kZielKennung);
    // A new student takes the name the target shows, a typed one where the
    // name has no column.
    schluessel.NeuerName = zZustand.Zugeordnet(Z::kZielName) ? schluessel.Name : zZustand.ZielText(Z::kZielName);
    if (zOptionen.Schluessel == Z::SchluesselKomplett) {
        const Importwerte::Lesung<QString> datum = Importwerte::Datum(Z::kZielGeburtsdatum, schluessel.Geburtsdatum);
        if (!datum.Text.isEmpty() && !datum.Wert)
            schluessel.Datumsfehler = QStringLiteral("Geburtsdatum »%1« des Schlüssels ist %2")
                                          .arg(Importwerte::Zitat(schluessel.Geburtsdatum), datum.Grund);
    }
    return schluessel;
}

Schluesselabgleich::Zuordnung SchuelerImportLauf::Zuordnen(const QStringList& felder) const
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    if (!liste)
        return {Schluesselabgleich::Zuordnung::Ergebnis::Niemand, nullptr, QStringLiteral("kein Dokument ist offen")};
    // First names without a column are no cell of the record: they are left
    // open, found empty where the student's are and nowhere else.
    Schluesselabgleich::Regeln regeln;
    regeln.VornamenOffen = !zZustand.Zugeordnet(Z::kZielVorname);
    return Schluesselabgleich::Zuordnen(*liste, Schluesselart(), Schluesselzellen(felder), regeln);
}

QString SchuelerImportLauf::Abbruchtext() const
{
    return QStringLiteral("%1 von %2 Datensätzen %3 importiert; der Import wurde abgebrochen.")
        .arg(zEingetragen)
        .arg(std::max<qint64>(0, zLetzte - zErste + 1))
        .arg(zEingetragen == 1 ? QStringLiteral("wurde") : QStringLiteral("wurden"));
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

void SchuelerImportLauf::ZellenNotieren()
{
    static const std::pair<qint64, const char*> basis[] = {
        {Z::kZielName, "Name"},
        {Z::kZielVorname, "Vornamen"},
        {Z::kZielRufname, "Rufname"},
        {Z::kZielStrasse, "Straße"},
        {Z::kZielPLZ, "PLZ"},
        {Z::kZielOrt, "Ort"},
        {Z::kZielGeburtsdatum, "Geburtsdatum"},
        {Z::kZielGeburtsort, "Geburtsort"},
        {Z::kZielGeschlecht, "Geschlecht"},
        {Z::kZielKonfession, "Konfession"},
        {Z::kZielEintrittDatum, "Eintrittsdatum"},
        {Z::kZielEintrittHalbjahr, "Jahrgang"},
        {Z::kZielKennung, "Kennung"},
        {Z::kZielMerkmal, "Notizen"},
        {Z::kZielFoto, "Foto"},
    };
    for (const auto& [ziel, feld] : basis)
        if (zZustand.Zugeordnet(ziel))
            zBuch.Notieren(Zellenbuch::Ziel(ziel), zZustand.ErmittleInhalt(ziel), QString::fromUtf8(feld));
    static const char* const sprachfelder[] = {"Fremdsprache", "von Klasse", "bis Klasse", "Note"};
    for (qint64 reihe = 1; reihe <= 6; ++reihe)
        for (qint64 satz = Z::SatzFach; satz <= Z::SatzNote; ++satz)
            if (const qint64 ziel = Z::SprachZiel(satz, reihe); zZustand.Zugeordnet(ziel))
                zBuch.Notieren(Zellenbuch::Ziel(ziel), zZustand.ErmittleInhalt(ziel),
                               QString::fromUtf8(sprachfelder[satz]), QStringLiteral("Fremdsprache %1").arg(reihe));
    // The grid's cells by the position of their value; a converter that
    // found no row stands for the inputs it was given.
    const Leistungsraster& raster = zZustand.zLeistungsdaten;
    for (qint64 reihe = 0; reihe <= raster.zReiheMax && reihe < Leistungsraster::kZeilen; ++reihe) {
        qint64 position = 0;
        for (qint64 s = 0; s < raster.Spaltenzahl(); ++s) {
            if (raster.Art(s) == QLatin1String("filterimport"))
                continue;
            const Leistungsraster::Zelle& zelle = raster.ZelleBei(reihe, s);
            QString text = zelle.Text;
            if (zelle.OhneErgebnis) {
                QStringList eingaben;
                for (qint64 e = s + 1; e < raster.Spaltenzahl() && raster.Art(e) == QLatin1String("filterimport"); ++e)
                    if (const QString eingabe = raster.ZelleBei(reihe, e).Text; !Zellenbuch::Leer(eingabe))
                        eingaben << eingabe;
                text = eingaben.join(QStringLiteral(", "));
            }
            zBuch.Notieren(Zellenbuch::Leistung(reihe, position++), text, raster.SpalteBei(s).Ueberschrift,
                           QStringLiteral("Leistungsdaten %1").arg(reihe + 1));
        }
    }
    for (qsizetype m = 0; m < zZustand.zBausteine.size(); ++m)
        if (const Z::Textbaustein& zeile = zZustand.zBausteine.at(m); zeile.Spalte >= 0)
            zBuch.Notieren(Zellenbuch::Baustein(m), zeile.Text, QStringLiteral("Text »%1«").arg(zeile.Bezeichnung));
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
    // The keys of the new students so far, as the look-up compares them;
    // the set stays within the places left.
    QSet<QString> neu;
    qint64 anzahl = 0;
    for (qint64 zeile = zErste; zeile <= zLetzte; ++zeile) {
        const QStringList felder =
            Datensatztrenner::FelderCSV(zZustand.Datei().Text(zeile, zZustand.zEncoding), zZustand.Trennzeichen);
        // A blank record makes nobody, nor does one whose key names nobody or
        // a stored student; without a key every other record is a new
        // student.
        if (Zellenbuch::Leerzeile(felder) ||
            Zuordnen(felder).Ausgang != Schluesselabgleich::Zuordnung::Ergebnis::Neu)
            continue;
        if (Schluesselart() != Schluesselabgleich::Art::Ohne) {
            const QString schluessel = Schluesselabgleich::Schluesseltext(Schluesselart(), Schluesselzellen(felder));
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

QString SchuelerImportLauf::Kennungssatz(const QString& kennung, const Schueler& inhaber)
{
    return QStringLiteral("Kennung »%1« hat schon %2").arg(Importwerte::Zitat(kennung), inhaber.Name());
}

bool SchuelerImportLauf::NeuenSchuelerErzeugen()
{
    if (zOptionen.NeueNichtImportieren) {
        NichtImportiert(QStringLiteral("niemand hat seinen Schlüssel, und neue Schüler*innen werden nicht "
                                       "importiert"));
        return false;
    }
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    // The run ends here, as failed with the reason, rather than leaving a
    // document that cannot be saved.
    if (liste->FreiePlaetze() <= 0)
        throw std::length_error(Schuelerliste::VollText().toStdString());
    auto schueler = std::make_shared<Schueler>(zZustand.zAktuelleAPOVersion);
    BasisEintragen(*schueler, true);
    SprachenEintragen(*schueler);
    const QList<Kursplatz> plaetze = LeistungsdatenEintragen(*schueler, zBuch);
    schueler->ErmittleFremdsprachen();
    const QStringList texte = TexteEintragen(*schueler, true);
    const QStringList gekuerzt = Kuerzen(*schueler) + texte;

    // The key "Kennung" found nobody with this identifier: no conflict.
    if (zOptionen.Schluessel != Z::SchluesselKennung && !schueler->SchildKennung.isEmpty()) {
        if (const std::shared_ptr<Schueler> halter = Schluesselabgleich::Kennungsinhaber(*liste, schueler->SchildKennung);
            const qint64 inhaber = halter ? liste->LiefereNummerbyID(halter->internID) : 0) {
            const QString satz = Kennungssatz(schueler->SchildKennung, *halter);
            Antwort antwort {WahlNeuerSchuelerKennung, true};
            if (!NichtFragenNeuerSchuelerKennung) {
                antwort = Fragen({true, inhaber, liste->Zeigen(inhaber), schueler.get()});
                NichtFragenNeuerSchuelerKennung = antwort.NichtFragen;
                WahlNeuerSchuelerKennung = antwort.Wahl;
            }
            if (antwort.Wahl != 1) {
                NichtImportiert(satz);
                return false;
            }
            zBuch.Abgelehnt(Zellenbuch::Ziel(Z::kZielKennung),
                            satz + QStringLiteral(" und wurde dem neuen Datensatz nicht gegeben"));
            schueler->SchildKennung.clear();
        }
    }
    // While a question was open another window may have added a student with
    // the number this one was given.
    if (liste->LiefereNummerbyID(schueler->internID) > 0)
        schueler->internID = liste->LIefereNeueInterneID();
    liste->Ersetzen(0, schueler);
    KursplaetzeEintragen(plaetze, schueler->internID, zBuch);
    Importiert(schueler->internID);
    GekuerztMerken(gekuerzt);
    return true;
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

bool SchuelerImportLauf::DatenEintragen(qint64 internID)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 position = liste->LiefereNummerbyID(internID);
    if (position < 1)
        return false;
    const std::shared_ptr<Schueler> kopie = liste->Zeigen(position)->Clone();
    const QString alteKennung = kopie->SchildKennung;
    BasisEintragen(*kopie, false);
    SprachenEintragen(*kopie);
    const QList<Kursplatz> plaetze = LeistungsdatenEintragen(*kopie, zBuch);
    kopie->ErmittleFremdsprachen();
    kopie->AktualisiereAbiturDaten();
    kopie->ErmittleMuendlichePruefung();
    const QStringList texte = TexteEintragen(*kopie, false);
    const QStringList gekuerzt = Kuerzen(*kopie) + texte;

    // Under the key "Kennung" the record was found by this very identifier.
    if (zOptionen.Schluessel != Z::SchluesselKennung) {
        if (const std::shared_ptr<Schueler> inhaber =
                Schluesselabgleich::Kennungsinhaber(*liste, kopie->SchildKennung, internID)) {
            const QString satz = Kennungssatz(kopie->SchildKennung, *inhaber);
            Antwort antwort {WahlUeberschreibenKennung, true};
            if (!NichtFragenUeberschreibenKennung) {
                antwort = Fragen({false, 0, inhaber, kopie.get()});
                NichtFragenUeberschreibenKennung = antwort.NichtFragen;
                WahlUeberschreibenKennung = antwort.Wahl;
            }
            if (antwort.Wahl != 1) {
                NichtImportiert(satz);
                return false;
            }
            // The record's identifier is not taken where it is another than
            // the one kept.
            if (kopie->SchildKennung.compare(alteKennung, Qt::CaseInsensitive) != 0)
                zBuch.Abgelehnt(Zellenbuch::Ziel(Z::kZielKennung),
                                satz +
                                    QStringLiteral(" und wurde nicht übernommen; die alte Kennung »%1« bleibt")
                                        .arg(Importwerte::Zitat(alteKennung)));
            kopie->SchildKennung = alteKennung;
        }
    }
    // The position is taken again: while a question was open the list may
    // have changed, and the student may even be gone.
    const qint64 jetzt = liste->LiefereNummerbyID(internID);
    if (jetzt < 1) {
        NichtImportiert(QStringLiteral("der Schüler oder die Schülerin des Datensatzes wurde während der Frage "
                                       "entfernt"));
        return false;
    }
    liste->Ersetzen(jetzt, kopie);
    KursplaetzeEintragen(plaetze, internID, zBuch);
    Importiert(internID);
    GekuerztMerken(gekuerzt);
    return true;
}

void SchuelerImportLauf::BasisEintragen(Schueler& schueler, bool neu)
{
    Basisdaten& b = *schueler.Basis;
    // A new student takes what a target shows, typed or mapped, and keeps
    // its default where a mapped cell is empty; an update takes the mapped
    // cells that hold a value and leaves every other field as stored.
    // The key fields are taken as the look-up reads them, so that the next
    // run of the same file finds the student this one made.
    const auto text = [&](qint64 ziel, QString& wert, bool schluessel = false) {
        const bool zugeordnet = zZustand.Zugeordnet(ziel);
        if (zugeordnet ? Zellenbuch::Leer(zZustand.ErmittleInhalt(ziel)) : !neu)
            return;
        wert = schluessel ? Schluesselabgleich::Gespeichert(zZustand.ZielText(ziel)) : zZustand.ZielText(ziel);
        zBuch.Genommen(Zellenbuch::Ziel(ziel));
    };
    text(Z::kZielKennung, schueler.SchildKennung, true);
    text(Z::kZielName, b.Name, true);
    text(Z::kZielVorname, b.Vornamen, true);
    // A call name is taken only from its column, by a new student too.
    if (zZustand.Zugeordnet(Z::kZielRufname))
        text(Z::kZielRufname, b.Rufname);
    text(Z::kZielStrasse, b.Strasse);
    text(Z::kZielPLZ, b.PLZ);
    text(Z::kZielOrt, b.Ort);
    text(Z::kZielGeburtsort, b.Geburtsort);
    text(Z::kZielKonfession, b.Konfession);
    text(Z::kZielMerkmal, b.Merkmal);

    // The gender by the first letter of its cell; a cell that names none
    // leaves the stored gender (a new student has "ohne Angabe", as for an
    // empty cell) and is named.
    // An unmapped gender reads as an empty cell.
    const QString zelle = zZustand.ErmittleInhalt(Z::kZielGeschlecht);
    if (const QString geschlecht = Z::GeschlechtVon(zelle); !geschlecht.isEmpty()) {
        b.SetzeGeschlecht(geschlecht);
        zBuch.Genommen(Zellenbuch::Ziel(Z::kZielGeschlecht));
    } else {
        if (neu)
            b.SetzeGeschlecht(zZustand.ZielText(Z::kZielGeschlecht));
        if (!Zellenbuch::Leer(zelle))
            zBuch.Abgelehnt(Zellenbuch::Ziel(Z::kZielGeschlecht),
                            Importwerte::Abgelehnt(QStringLiteral("Geschlecht"), zelle, QString(),
                                                   QStringLiteral("kein Geschlecht (m, w, d, o oder ihr Name)")));
    }

    // Dates and the half-year of entry are read; an empty cell leaves what
    // is stored (a new student has no date, and entered in the first
    // half-year).
    const auto lesen = [&](qint64 ziel) { return neu || zZustand.Zugeordnet(ziel); };
    for (const auto& [ziel, feld, wert] : {std::tuple {Z::kZielGeburtsdatum, "Geburtsdatum", &b.Geburtstag},
                                           std::tuple {Z::kZielEintrittDatum, "Eintrittsdatum", &b.SekIIEintritt}})
        if (lesen(ziel))
            Importwerte::Uebernehmen(Importwerte::Datum(ziel, zZustand.ZielText(ziel)), *wert, zBuch,
                                     Zellenbuch::Ziel(ziel), QLatin1String(feld));
    if (lesen(Z::kZielEintrittHalbjahr))
        Importwerte::Uebernehmen(Importwerte::Eintrittshalbjahr(zZustand.ZielText(Z::kZielEintrittHalbjahr)),
                                 b.SekIIEintrittJahrgang, zBuch, Zellenbuch::Ziel(Z::kZielEintrittHalbjahr),
                                 QStringLiteral("Jahrgang"));

    // The import takes no photos.
    if (zBuch.Offen(Zellenbuch::Ziel(Z::kZielFoto)))
        zBuch.Abgelehnt(Zellenbuch::Ziel(Z::kZielFoto),
                        QStringLiteral("Foto »%1« wurde nicht übernommen (der Import übernimmt keine Fotos)")
                            .arg(Importwerte::Zitat(zBuch.Text(Zellenbuch::Ziel(Z::kZielFoto)))));
}

void SchuelerImportLauf::SprachenEintragen(Schueler& schueler)
{
    // The row that entered each language of the record: a later row of the
    // same language would replace its classes and grade without a word.
    QHash<QString, qint64> sprachen;
    for (qint64 reihe = 1; reihe <= 6; ++reihe) {
        const QString fach = zZustand.Sprachtext(Z::SatzFach, reihe);
        const qint64 fachzelle = Zellenbuch::Ziel(Z::SprachZiel(Z::SatzFach, reihe));
        const QString kuerzel = Sprachkuerzel(fach).toCaseFolded();
        QList<qint64> zellen;
        for (qint64 satz = Z::SatzFach; satz <= Z::SatzNote; ++satz)
            zellen << Zellenbuch::Ziel(Z::SprachZiel(satz, reihe));
        if (const auto frueher = sprachen.constFind(kuerzel); frueher != sprachen.cend()) {
            zBuch.Ablehnen(zellen,
                           QStringLiteral("Fremdsprache %1 nennt »%2« wie schon Fremdsprache %3")
                               .arg(reihe)
                               .arg(Importwerte::Zitat(Sprachkuerzel(fach)))
                               .arg(*frueher));
            continue;
        }
        if (FachEintragen(schueler, fach, zZustand.Sprachtext(Z::SatzVon, reihe),
                          zZustand.Sprachtext(Z::SatzBis, reihe), zZustand.Sprachtext(Z::SatzNote, reihe), zBuch,
                          reihe)) {
            zBuch.Genommen(fachzelle);
            sprachen.insert(kuerzel, reihe);
            continue;
        }
        // The row entered nothing: its subject is none of the lower stage,
        // or it has none. Its cells are named with the reason.
        const bool ohne = fach.compare(Z::SprachVorgabe(Z::SatzFach), Qt::CaseInsensitive) == 0;
        const QString sprache = zBuch.Notiert(fachzelle) ? zBuch.Text(fachzelle)
            : ohne                                       ? QString()
                                                         : Sprachkuerzel(fach);
        const QString grund = sprache.isEmpty()
            ? QStringLiteral("Fremdsprache %1 nennt keine Sprache").arg(reihe)
            : QStringLiteral("Fremdsprache »%1« ist keine Sprache der Sekundarstufe I")
                  .arg(Importwerte::Zitat(sprache));
        zBuch.Ablehnen(zellen, grund);
    }
}

bool SchuelerImportLauf::FachEintragen(Schueler& schueler, const QString& fach, const QString& von, const QString& bis,
                                       const QString& note, Zellenbuch& buch, qint64 reihe)
{
    if (fach.compare(QLatin1String("Fach"), Qt::CaseInsensitive) == 0 || !schueler.Basis)
        return false;
    const QString kuerzel = Sprachkuerzel(fach);
    if (!schueler.Basis->Sprachen)
        schueler.Basis->Sprachen = std::make_shared<Fremdsprachen>();
    Fremdsprachen& sprachen = *schueler.Basis->Sprachen;
    SprachKursPtr sprache = sprachen.FindeSprache(kuerzel);
    const bool neu = !sprache;
    if (neu) {
        if (!Z::SekIFach(kuerzel))
            return false;
        sprache = std::make_shared<SprachKurs>(kuerzel);
    }
    const QString wo = kuerzel + QStringLiteral(", Sek I");
    // "Klasse 7": the class is the text after the first blank, a class of
    // the lower stage (1 to 10); "Klasse " alone is an empty cell. Any other
    // text leaves the language's class as it was and is named.
    // The two classes are read first and set together: an end class below
    // the start class (of the row, or the stored one the other cell leaves)
    // contradicts it, and then neither cell changes the language; each cell
    // of the row that takes part is named.
    const auto klasse = [&](const QString& beschriftung, qint64 satz, const char* feld) {
        std::optional<qint64> n;
        if (beschriftung.compare(Z::SprachVorgabe(satz), Qt::CaseInsensitive) == 0)
            return n;
        qint64 wert = 0;
        if (Importwerte::Uebernehmen(Importwerte::Klasse(beschriftung.mid(beschriftung.indexOf(QLatin1Char(' ')) + 1)),
                                     wert, buch, Zellenbuch::Ziel(Z::SprachZiel(satz, reihe)), QLatin1String(feld), wo))
            n = wert;
        return n;
    };
    const std::optional<qint64> vonKlasse = klasse(von, Z::SatzVon, "von Klasse");
    const std::optional<qint64> bisKlasse = klasse(bis, Z::SatzBis, "bis Klasse");
    const qint64 beginn = vonKlasse.value_or(sprache->SIVon);
    const qint64 ende = bisKlasse.value_or(sprache->SIBis);
    if ((vonKlasse || bisKlasse) && beginn > 0 && ende > 0 && ende < beginn) {
        const QString grund = QStringLiteral("bis Klasse %1 liegt vor von Klasse %2").arg(ende).arg(beginn);
        const auto nennen = [&](qint64 satz, const char* feld, bool gespeichert) {
            const qint64 z = Zellenbuch::Ziel(Z::SprachZiel(satz, reihe));
            buch.Abgelehnt(z,
                           QStringLiteral("%1 »%2« (%3) widerspricht %4 (%5) und wurde nicht übernommen")
                               .arg(QLatin1String(feld), Importwerte::Zitat(buch.Text(z)), wo,
                                    gespeichert ? QStringLiteral("der gespeicherten Klasse")
                                                : QStringLiteral("der anderen Klasse der Zeile"),
                                    grund));
        };
        if (vonKlasse)
            nennen(Z::SatzVon, "von Klasse", !bisKlasse);
        if (bisKlasse)
            nennen(Z::SatzBis, "bis Klasse", !vonKlasse);
    } else {
        if (vonKlasse)
            sprache->SetzeSIVon(*vonKlasse);
        if (bisKlasse)
            sprache->SetzeSIBis(*bisKlasse);
    }
    // The grade button shows a mapped column's grade only when the lower
    // stage's grade system has it, the grades the languages tab of the
    // student window offers; any other grade leaves the caption, and the
    // language keeps its grade. An empty grade leaves it too.
    const qint64 notenzelle = Zellenbuch::Ziel(Z::SprachZiel(Z::SatzNote, reihe));
    if (note.compare(Z::SprachVorgabe(Z::SatzNote), Qt::CaseInsensitive) != 0 && !Zellenbuch::Leer(note)) {
        sprache->SetzeSINote(note);
        buch.Genommen(notenzelle);
    } else if (buch.Offen(notenzelle)) {
        const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
        const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(0) : nullptr;
        // The stored grade, so that "--" over it is named.
        QString stehen = sprache->SINote();
        Importwerte::Uebernehmen(Importwerte::Note(buch.Text(notenzelle), system.get(), 0), stehen, buch, notenzelle,
                                 QStringLiteral("Note"), wo);
    }
    if (const std::shared_ptr<APOGost> apo = schueler.AktuelleAPO())
        Regelanwendung::GeREintragen(*apo, *sprache);
    if (neu)
        sprachen.Anfuegen(sprache);
    return true;
}

QStringList SchuelerImportLauf::TexteEintragen(Schueler& schueler, bool neu)
{
    QStringList gekuerzt;
    if (!schueler.TextBausteine)
        return gekuerzt;
    bool gesetzt = false;
    for (qsizetype m = 0; m < zZustand.zBausteine.size(); ++m) {
        const Z::Textbaustein& zeile = zZustand.zBausteine.at(m);
        // An empty cell leaves a stored student's text as it is.
        if (zeile.Spalte < 0 || (!neu && Zellenbuch::Leer(zeile.Text)))
            continue;
        if (const SchuelerTextBausteinPtr baustein = schueler.TextBausteine->ZeigeBaustein(m)) {
            baustein->Vorhanden = true;
            baustein->derText = zeile.Text;
            zBuch.Genommen(Zellenbuch::Baustein(m));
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
                                                                                 Zellenbuch& buch) const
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
    // The row that entered each course of the record, by subject and half-year.
    QHash<std::pair<QString, qint64>, qint64> kurse;
    for (qint64 zeile = 0; zeile <= raster.zReiheMax && zeile < Leistungsraster::kZeilen; ++zeile) {
        // The row's values by position; the input columns of a converter
        // take no position. A converter that found no row gives no value
        // (its cell shows the converter's name), and its inputs are named.
        QStringList werte;
        for (qint64 s = 0; s < raster.Spaltenzahl(); ++s) {
            if (raster.Art(s) == QLatin1String("filterimport"))
                continue;
            const Leistungsraster::Zelle& zelle = raster.ZelleBei(zeile, s);
            if (const qint64 z = Zellenbuch::Leistung(zeile, werte.size()); zelle.OhneErgebnis && buch.Offen(z))
                buch.Abgelehnt(
                    z,
                    Importwerte::Abgelehnt(
                        raster.SpalteBei(s).Ueberschrift, buch.Text(z),
                        QStringLiteral("Leistungsdaten %1").arg(zeile + 1),
                        QStringLiteral("kein Eintrag des Filters »%1«").arg(Importwerte::Zitat(zelle.Text))));
            werte << (zelle.OhneErgebnis ? QString() : zelle.Text);
        }
        const auto zelle = [zeile](qsizetype position) { return Zellenbuch::Leistung(zeile, position); };
        QList<qint64> reihe;
        for (qsizetype p = 0; p < werte.size(); ++p)
            reihe << zelle(p);
        const QString fachtext = werte.value(1);
        const QString fach = Importwerte::Fachkuerzel(*apo, fachtext);
        if (Zellenbuch::Leer(fachtext)) {
            // A half-year alone says where, not what: a row of the grid that
            // gives nothing else loses nothing (one half-year column is often
            // put on every row).
            buch.Genommen(zelle(0));
            buch.Ablehnen(reihe, QStringLiteral("Leistungsdaten %1 nennen kein Fach").arg(zeile + 1));
            continue;
        }
        const qint64 fachzelle = zelle(1);
        reihe.removeAll(fachzelle);
        if (fach.isEmpty() || !oberstufe || !oberstufe->Enthalten(fach)) {
            const QString rest = buch.Mitsamt(reihe);
            buch.Abgelehnt(fachzelle,
                           Importwerte::Abgelehnt(Spaltenkopf(raster, 1), fachtext, QString(),
                                                  QStringLiteral("kein Fach der Oberstufe (ein Kürzel wie »D«)"),
                                                  rest.isEmpty() ? QString() : QStringLiteral("mit ") + rest));
            continue;
        }
        // Without a half-year the row is the current half-year's. A
        // half-year that is none puts its values into no other half-year:
        // nothing of the row is entered, and the record's line says so.
        qint64 h = KUVRADaten::AktuellesHalbjahr();
        const Importwerte::Lesung<qint64> halbjahr = Importwerte::Halbjahr(werte.value(0));
        if (!halbjahr.Text.isEmpty()) {
            if (!halbjahr.Wert) {
                reihe.removeAll(zelle(0));
                const QString rest = buch.Mitsamt(QList<qint64> {fachzelle} + reihe);
                buch.Abgelehnt(zelle(0),
                               Importwerte::Abgelehnt(Spaltenkopf(raster, 0), halbjahr.Text, fach, halbjahr.Grund,
                                                      QStringLiteral("mit ") + rest));
                continue;
            }
            h = *halbjahr.Wert;
        }
        // A record enters each course once: a later row of the same subject
        // and half-year would replace what the earlier one entered, and the
        // earlier cells would be lost without a word.
        if (const auto frueher = kurse.constFind({fach, h}); frueher != kurse.cend()) {
            buch.Ablehnen(QList<qint64> {fachzelle} + reihe,
                          QStringLiteral("Leistungsdaten %1 nennen Fach »%2« %3 wie schon Leistungsdaten %4")
                              .arg(zeile + 1)
                              .arg(fach,
                                   h >= 1 ? QStringLiteral("im Halbjahr %1").arg(apo->HalbjahrKuerzel(h))
                                          : QStringLiteral("ohne Halbjahr"))
                              .arg(*frueher + 1));
            continue;
        }
        kurse.insert({fach, h}, zeile);
        buch.Genommen(zelle(0));
        FachDatenPtr daten =
            schueler.Laufbahn->FachSchonGewaehlt(fach) ? schueler.Laufbahn->FindeFachdaten(fach) : nullptr;
        const bool neu = !daten;
        if (neu) {
            daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
            for (qint64 n = 1; n <= halbjahrMax; ++n) {
                auto kurs = std::make_shared<Kurs>();
                kurs->vorhanden = false;
                daten->KursEintragen(n, kurs);
            }
        }
        // The course of the half-year is filled where the half-year offers
        // the subject; otherwise the course's cells are named.
        const MengePtr erlaubt = h >= 1 && h <= halbjahrMax ? version->ErlaubteFaecherImHalbjahr(h) : nullptr;
        const KursPtr kurs = erlaubt && erlaubt->Enthalten(fach) ? daten->KursZeigen(h) : nullptr;
        if (kurs) {
            kurs->vorhanden = true;
            KursFuellen(*daten, *kurs, h, zeile, werte, raster, *apo, *version, buch);
        }
        // The subject marking after the course: a marking is set only where
        // a course can carry it, and the version decides; a text that names
        // none of its subject markings, or one the version does not let the
        // subject carry, is named.
        qint64 n = 0;
        if (Importwerte::Uebernehmen(Importwerte::Fachmarkierung(werte.value(2), *version), n, buch, zelle(2),
                                     Spaltenkopf(raster, 2), fach)) {
            daten->FachmarkierungSetzen(n, *version);
            if (!daten->Fachmarkierung->Enthalten(n))
                buch.Abgelehnt(zelle(2),
                               Importwerte::Abgelehnt(Spaltenkopf(raster, 2), werte.value(2), fach,
                                                      QStringLiteral("eine Fachmarkierung, die das Fach "
                                                                     "hier nicht tragen kann,")));
        }
        if (kurs && buch.Offen(zelle(4)))
            KursartPruefen(*kurs, fach + QStringLiteral(", ") + apo->HalbjahrKuerzel(h), zelle(4), werte.value(4),
                           Spaltenkopf(raster, 4), buch);
        // A subject new to the course path that gets neither a course nor a
        // marking would be an empty row: the row enters nothing, and its
        // subject is named with the course's cells.
        const bool leereZeile = neu && !kurs && daten->Fachmarkierung->Leer();
        if (!leereZeile) {
            if (neu)
                schueler.Laufbahn->FachdatenEinfuegen(daten);
            buch.Genommen(fachzelle);
            eingetragen = true;
        }
        if (!kurs) {
            QList<qint64> kurszellen;
            if (leereZeile)
                kurszellen << fachzelle;
            for (qsizetype p = 3; p < werte.size(); ++p)
                if (p != 7 || h < 1)
                    kurszellen << zelle(p);
            const QString wann = h < 1 ? QStringLiteral("ohne Halbjahr (und das Dokument hat kein aktuelles)")
                                       : QStringLiteral("im Halbjahr %1").arg(apo->HalbjahrKuerzel(h));
            buch.Ablehnen(kurszellen, QStringLiteral("Fach »%1« wird %2 nicht angeboten").arg(fach, wann));
        }
        // The label finds the course; once the student is stored, the row's
        // subject and his course path decide whether it takes him.
        if (const QString kurs = Importwerte::Code(werte.value(7)); !kurs.isEmpty() && h >= 1)
            plaetze.append({h, kurs, fach, zelle(7)});
    }
    if (eingetragen)
        schueler.GeaendertLaufbahn(false);
    return plaetze;
}

void SchuelerImportLauf::KursFuellen(FachDaten& daten, Kurs& kurs, qint64 h, qint64 reihe, const QStringList& werte,
                                     const Leistungsraster& raster, const APODatei& apo, const APOGost& version,
                                     Zellenbuch& buch) const
{
    const QString wo = daten.Fachkuerzel + QStringLiteral(", ") + apo.HalbjahrKuerzel(h);
    const auto zelle = [reihe](qsizetype position) { return Zellenbuch::Leistung(reihe, position); };
    // The course sign's first course marking of the rule file, set as the
    // version lets it; a sign that is none, or a marking the version does
    // not set, is named.
    if (const QString zeichen = Importwerte::Code(werte.value(4)); !zeichen.isEmpty()) {
        std::shared_ptr<MarkDarstellung> darstellung;
        for (qint64 i = 0; i <= apo.MarkDarstellungMax() && !darstellung; ++i)
            if (const std::shared_ptr<MarkDarstellung> d = apo.MarkDarstellungZeigen(i);
                d && !d->FachMarkierung && d->KursZeichen.compare(zeichen, Qt::CaseInsensitive) == 0)
                darstellung = d;
        // "GK" and "LK", as school exports write the course kind, are no
        // course sign of the rule file: whether they agree with the course
        // is told once the row's subject marking is set.
        const bool kursart = zeichen.compare(QLatin1String("GK"), Qt::CaseInsensitive) == 0 ||
            zeichen.compare(QLatin1String("LK"), Qt::CaseInsensitive) == 0;
        if (!darstellung && kursart) {
            // left open for KursartPruefen
        } else if (!darstellung) {
            buch.Abgelehnt(zelle(4),
                           Importwerte::Abgelehnt(Spaltenkopf(raster, 4), werte.value(4), wo,
                                                  QStringLiteral("kein Kurszeichen der Regeldatei")));
        } else {
            daten.KursMarkierungSetzen(h, darstellung->ID, version);
            if (kurs.Markierung && kurs.Markierung->Enthalten(darstellung->ID))
                buch.Genommen(zelle(4));
            else
                buch.Abgelehnt(zelle(4),
                               Importwerte::Abgelehnt(Spaltenkopf(raster, 4), werte.value(4), wo,
                                                      QStringLiteral("eine Kursart (%1), die der Kurs "
                                                                     "hier nicht haben kann,")
                                                          .arg(darstellung->Bezeichnung)));
        }
    }
    // A grade, as the file (or its converter) gives it, is entered only when
    // the half-year's grade system has it, as the courses tab and the grade
    // import take grades: any other text would count as no grade in every
    // check, list and print. A refused grade leaves the course's grade as it
    // was and is named with its column, subject and half-year.
    // Its column's form decides whether a number is points or a grade; a
    // column the run did not read before (a grid changed since) is read
    // by the cell alone.
    const NotensystemPtr system = apo.NotensystemVonHalbjahr(h);
    const auto benoten = [&](qsizetype position, QString& ziel) {
        const QString text = werte.value(position);
        const Importwerte::Notenform hinweis = Importwerte::Notenhinweis(text, system.get());
        const Importwerte::Notenform form = zNotenformen.value(
            Notenspalte(raster, reihe, Rasterspalte(raster, position), h),
            Importwerte::Spaltenform(hinweis == Importwerte::Notenform::Punkte,
                                     hinweis == Importwerte::Notenform::Zeichen, Kurs::PunkteAngezeigt(h)));
        Importwerte::Uebernehmen(Importwerte::Note(text, system.get(), h, form), ziel, buch, zelle(position),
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
    Importwerte::Uebernehmen(fehl, kurs.Fehl, buch, zelle(5), Spaltenkopf(raster, 5), wo);
    Importwerte::Uebernehmen(unent, kurs.UnentFehl, buch, zelle(6), Spaltenkopf(raster, 6), wo);
    // From position 8 on: the additional grades, the last one the remark. A
    // column without an additional grade of the course (the kinds changed
    // while the window was open) stays open and is named by the book.
    for (qsizetype j = 8; j + 1 < werte.size(); ++j)
        if (kurs.ZusatzNoten)
            if (const KursZusatzNotePtr zusatz = kurs.ZusatzNoten->ZeigeZusatzNote(j - 8))
                benoten(j, zusatz->Note);
    if (werte.size() > 8 && !Zellenbuch::Leer(werte.last())) {
        kurs.ZusatzInfo = werte.last();
        buch.Genommen(zelle(werte.size() - 1));
    }
}

void SchuelerImportLauf::KursartPruefen(const Kurs& kurs, const QString& wo, qint64 zelle, const QString& text,
                                        const QString& feld, Zellenbuch& buch)
{
    const bool lk = kurs.IstLK();
    if ((Importwerte::Code(text).compare(QLatin1String("LK"), Qt::CaseInsensitive) == 0) == lk) {
        buch.Genommen(zelle);
        return;
    }
    buch.Abgelehnt(zelle,
                   Importwerte::Abgelehnt(feld, text, wo,
                                          lk ? QStringLiteral("nicht die Kursart des Kurses: er ist ein "
                                                              "Leistungskurs (Abiturfach 1 oder 2),")
                                             : QStringLiteral("nicht die Kursart des Kurses: er ist kein "
                                                              "Leistungskurs (Abiturfach 1 oder 2),")));
}

void SchuelerImportLauf::KursplaetzeEintragen(const QList<Kursplatz>& plaetze, qint64 internID, Zellenbuch& buch)
{
    const BlockungenPtr& blockungen = KUVRADaten::alleBlockungen;
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->LiefereSchuelerbyID(internID) : nullptr;
    if (!schueler)
        return;
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    // The course each group took by a label of this record: another course
    // of the group would take the student out of it again without a word.
    QHash<const Kursgruppe*, std::pair<qint64, QString>> gewaehlt;
    for (const Kursplatz& platz : plaetze) {
        // A label as the lists write it ("D-GK2") or as the windows name the
        // course ("D GK 2"): letter case and the blanks between the parts
        // aside.
        const QString gesucht = platz.Kurs.simplified();
        const auto gleich = [&gesucht](const QString& bezeichnung) {
            return gesucht.compare(bezeichnung.simplified(), Qt::CaseInsensitive) == 0;
        };
        const QString halbjahr = apo ? apo->HalbjahrKuerzel(platz.Halbjahr) : QString::number(platz.Halbjahr);
        const BlockungPtr blockung = blockungen ? blockungen->AktuelleBlockung(platz.Halbjahr) : nullptr;
        // The course's place in its blocking: part-blocking, group, number.
        qint64 t = -1, g = -1, k = -1;
        const Kursgruppe* gruppe = nullptr;
        if (blockung)
            blockung->KurseDurchlaufen([&](const Kursgruppe& gr, KursDaten& kd, qint64 ti, qint64 gi, qint64 ki) {
                if (gruppe || !(gleich(kd.Bezeichnung) || gleich(Kursname::Von(gr, ki))))
                    return;
                gruppe = &gr;
                t = ti;
                g = gi;
                k = ki;
            });
        const TeilblockungPtr teil = blockung ? blockung->TeilBlockungZeigen(t) : nullptr;
        if (!gruppe || !teil) {
            buch.Abgelehnt(platz.Zelle,
                           QStringLiteral("Kurs »%1« (%2) ist %3 und wurde nicht übernommen")
                               .arg(Importwerte::Zitat(platz.Kurs), halbjahr,
                                    blockung ? QStringLiteral("kein Kurs der aktuellen Blockung dieses Halbjahres")
                                             : QStringLiteral("kein Kurs: das Halbjahr hat keine aktuelle Blockung")));
            continue;
        }
        const QString benannt =
            QStringLiteral("Kurs »%1« (%2, %3)").arg(Importwerte::Zitat(platz.Kurs), gruppe->Fach, halbjahr);
        // A course of another subject than its row's contradicts the row:
        // it would move the student in a subject the row does not name.
        if (!platz.Fach.isEmpty() && gruppe->Fach.compare(platz.Fach, Qt::CaseInsensitive) != 0) {
            buch.Abgelehnt(platz.Zelle,
                           benannt +
                               QStringLiteral(" ist kein Kurs des Faches »%1« seiner Zeile und wurde nicht übernommen")
                                   .arg(platz.Fach));
            continue;
        }
        // Only a course of a group the student belongs to takes him: one of
        // a subject his course path does not hold in the half-year, or of
        // another course kind, would count him where he takes nothing.
        if (!schueler->InKursgruppeEnthalten(*gruppe, platz.Halbjahr)) {
            const FachDatenPtr zeile = schueler->Laufbahn ? schueler->Laufbahn->FindeFachdaten(gruppe->Fach) : nullptr;
            const bool belegt = zeile && zeile->KursVorhanden(platz.Halbjahr);
            buch.Abgelehnt(platz.Zelle,
                           benannt +
                               (belegt ? QStringLiteral(" passt nicht zur Belegung des Faches in diesem Halbjahr und "
                                                        "wurde nicht übernommen")
                                       : QStringLiteral(" ist ein Kurs eines Faches, das in diesem Halbjahr nicht "
                                                        "belegt ist, und wurde nicht übernommen")));
            continue;
        }
        if (const auto frueher = gewaehlt.constFind(gruppe); frueher != gewaehlt.cend() && frueher->first != k) {
            buch.Abgelehnt(platz.Zelle,
                           benannt +
                               QStringLiteral(" liegt in der Kursgruppe des Kurses »%1«, den der "
                                              "Datensatz schon nennt, und wurde nicht übernommen")
                                   .arg(Importwerte::Zitat(frueher->second)));
            continue;
        }
        gewaehlt.insert(gruppe, {k, platz.Kurs});
        buch.Genommen(platz.Zelle);
        // The named course replaces the student's other course of the group,
        // as a move by hand does; a course of another subject in one of its
        // blocks is left too, and named.
        for (const auto& [gi, ki] : teil->SchuelerKursSetzen(internID, g, k)) {
            if (gi == g)
                continue;
            const KursgruppePtr andere = teil->KursgruppeZeigen(gi);
            const KursDatenPtr verlassen = andere ? andere->ZeigeKurs(ki) : nullptr;
            if (verlassen)
                buch.Hinweis(benannt +
                             QStringLiteral(" liegt in einem Block mit Kurs %1, der dafür verlassen wurde")
                                 .arg(verlassen->Bezeichnung.isEmpty() ? andere->Fach : verlassen->Bezeichnung));
        }
    }
}
