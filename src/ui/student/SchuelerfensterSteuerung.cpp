#include "ui/student/SchuelerfensterSteuerung.h"

#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Schueler.h"
#include "student/Schuelerabgleich.h"

namespace
{
const QString kKennungTitel = QStringLiteral("Fehlende Kennung");
const QString kKennungFrage = QStringLiteral("Sollen die Daten des Schülers gesichert werden?");
const QString kKennungGrund = QStringLiteral("Sie haben dem Schüler keine Kennung zugewiesen. Das ist ein wichtiges "
                                             "Identifikationsmerkmal und sollte keinesfalls fehlen.");

Schuelerliste& Liste()
{
    return *KUVRADaten::alleSchueler;
}

bool Gueltig(qint64 position)
{
    return position >= 1 && position <= Liste().AnzahlSchueler();
}

const QString kSichernTitel = QStringLiteral("Sichern");
} // namespace

QString SchuelerfensterSteuerung::Titel(qint64 seite)
{
    static const char* const titel[Seitenzahl] = {"Daten", "Laufbahn", "Kurse", "Zulassung", "Abitur",  "Prüfen",
                                                  "Texte", "Fehlstd",  "Plan",  "Klausur",   "Zeugnis", "Sprachen"};
    return seite >= 0 && seite < Seitenzahl ? QString::fromUtf8(titel[seite]) : QString();
}

QString SchuelerfensterSteuerung::Hilfethema(qint64 seite)
{
    static const char* const themen[Seitenzahl] = {"schueler-daten",     "schueler-laufbahn",    "",
                                                   "schueler-zulassung", "schueler-abitur",      "schueler-pruefen",
                                                   "schueler-texte",     "schueler-fehlstunden", "schueler-plan",
                                                   "schueler-klausur",   "schueler-zeugnis",     "schueler-sprachen"};
    return seite >= 0 && seite < Seitenzahl ? QString::fromLatin1(themen[seite]) : QString();
}

bool SchuelerfensterSteuerung::Druckbar(qint64 seite)
{
    return seite == Laufbahn || seite == Zulassung || seite == Pruefen || seite == Plan || seite == Klausur;
}

SchuelerfensterSteuerung::Werkzeugzustand SchuelerfensterSteuerung::Zustand(qint64 seite, bool planDruckbar)
{
    Werkzeugzustand z;
    switch (seite) {
    case Daten:
    case Zeugnis:
    case Sprachen: z.Text = z.Loeschen = true; break;
    case Laufbahn:
    case Zulassung: z.Text = z.Noten = z.Markieren = z.Loeschen = z.Drucken = true; break;
    case Kurse: z.Setzt = false; break;
    case Abitur: z.Text = z.Noten = z.Loeschen = true; break;
    case Pruefen: z.Text = z.Drucken = true; break;
    case Texte:
    case Fehlstd: z.Text = true; break;
    case Plan: z.Drucken = planDruckbar; break;
    case Klausur: z.Drucken = true; break;
    default: z.Setzt = false; break;
    }
    return z;
}

SchuelerfensterSteuerung::SchuelerfensterSteuerung(qint64 position)
{
    if (position != 0 && Gueltig(position)) {
        zIndex = position;
        derSchueler = Liste().Zeigen(position)->Clone();
        zBasis = derSchueler->Clone();
    } else {
        NeuerSchueler();
    }
    WerkzeugInit();
}

SchuelerfensterSteuerung::~SchuelerfensterSteuerung()
{
    VormerkungAufheben();
}

void SchuelerfensterSteuerung::NeuerSchueler()
{
    // A new, empty record: it counts as changed only once something is
    // entered, so a window nobody touched neither offers "Sichern" nor asks
    // on closing. Its number is reserved, so that no other new student (of
    // another window or an import) is given it before this one is stored.
    VormerkungAufheben();
    derSchueler = std::make_shared<Schueler>();
    derSchueler->internID = Liste().NeueInterneIDVormerken();
    derSchueler->GeaendertReset();
    zVormerkung = derSchueler->internID;
    zVormerkliste = KUVRADaten::alleSchueler;
    zBasis = nullptr;
    zIndex = 0;
}

void SchuelerfensterSteuerung::VormerkungAufheben()
{
    if (const std::shared_ptr<Schuelerliste> liste = zVormerkliste.lock(); liste && zVormerkung != 0)
        liste->VormerkungAufheben(zVormerkung);
    zVormerkung = 0;
    zVormerkliste.reset();
}

std::shared_ptr<Schueler> SchuelerfensterSteuerung::Gespeicherter() const
{
    // A new student is none of the stored ones, whatever number it carries.
    return IstNeu() ? nullptr : Liste().LiefereSchuelerbyID(derSchueler->internID);
}

bool SchuelerfensterSteuerung::RegelversionVorhanden() const
{
    return derSchueler->AktuelleAPO() != nullptr;
}

bool SchuelerfensterSteuerung::UngesicherteAenderungen() const
{
    return zTextGeaendert || derSchueler->Geaendert();
}

void SchuelerfensterSteuerung::WerkzeugInit()
{
    zToolAktuell = {Text, Markieren, Text, Markieren, Noten, Text, Text, Text, KeinWerkzeug, KeinWerkzeug, Text, Text};
}

void SchuelerfensterSteuerung::ToolSetzen(qint64 werkzeug)
{
    if (aktPanel >= 0 && aktPanel < Seitenzahl)
        zToolAktuell[static_cast<size_t>(aktPanel)] = werkzeug;
    zAktuellesTool = werkzeug;
}

bool SchuelerfensterSteuerung::KennungPruefen(Aktion aktion)
{
    if (derSchueler->SchildKennung.isEmpty()) {
        // Moving on ends the explanation with a blank, as it always did.
        const QString grund = aktion == Aktion::Sichern ? kKennungGrund : kKennungGrund + QLatin1Char(' ');
        return Modales::JaNein(kKennungTitel, kKennungFrage, grund);
    }
    const std::shared_ptr<Schueler> anderer = Liste().KennungDoppelt(derSchueler->internID, derSchueler->SchildKennung);
    if (!anderer)
        return true;
    QString text =
        QStringLiteral("Die Kennungen von %1 und %2 sind identisch!").arg(derSchueler->Name(), anderer->Name());
    if (aktion == Aktion::Sichern)
        text += QStringLiteral(" Sie müssen eine andere Kennung vergeben.");
    Dialoge::Meldung(text);
    return false;
}

bool SchuelerfensterSteuerung::PlatzFuerNeuen() const
{
    if (Liste().FreiePlaetze() > 0)
        return true;
    Dialoge::Meldung(Schuelerliste::VollText());
    return false;
}

qint64 SchuelerfensterSteuerung::GeprueftePosition() const
{
    if (zIndex == 0)
        return 0;
    if (Gueltig(zIndex) && Liste().SchuelerID(zIndex) == derSchueler->internID)
        return zIndex;
    return Liste().LiefereNummerbyID(derSchueler->internID);
}

qint64 SchuelerfensterSteuerung::Zurueckschreiben(const std::shared_ptr<Schueler>& r)
{
    // A record whose names differ from the stored one's moves to its place
    // in the sorted list (a merged record may take the other writer's names).
    const std::shared_ptr<Schueler> alt = zIndex == 0 ? nullptr : Liste().Zeigen(zIndex);
    if (!alt || derSchueler->IstGeaendertName() || alt->Basis->Name != r->Basis->Name ||
        alt->Basis->Vornamen != r->Basis->Vornamen)
        return Liste().Ersetzen(zIndex, r);
    Liste().Eintragen(zIndex, r);
    return zIndex;
}

std::unique_ptr<Schuelerabgleich> SchuelerfensterSteuerung::Abgleich() const
{
    if (zIndex == 0)
        return nullptr;
    const std::shared_ptr<Schueler> gespeichert = Gespeicherter();
    if (!gespeichert)
        return nullptr;
    return std::make_unique<Schuelerabgleich>(*zBasis, *derSchueler, *gespeichert);
}

Schuelerabgleich::Nachgezogen SchuelerfensterSteuerung::Nachziehen(const std::function<void(Schueler&)>& anpassen)
{
    const Schueler::Aenderungsstand stand = derSchueler->Aenderungen();
    if (anpassen) {
        anpassen(*derSchueler);
        if (zBasis)
            anpassen(*zBasis);
    }
    Schuelerabgleich::Nachgezogen n;
    const std::shared_ptr<Schueler> gespeichert = zIndex == 0 ? nullptr : Gespeicherter();
    if (gespeichert)
        n = Schuelerabgleich::Nachziehen(*zBasis, *derSchueler, *gespeichert);
    derSchueler->AenderungenSetzen(stand);
    return n;
}

bool SchuelerfensterSteuerung::Entscheiden(std::unique_ptr<Schuelerabgleich>& abgleich,
                                           Schuelerabgleich::Konfliktwahl& wahl)
{
    abgleich = Abgleich();
    wahl = Schuelerabgleich::Konfliktwahl::Ueberschreiben;
    while (abgleich && !abgleich->Konflikte().isEmpty()) {
        // Another writer stored fields this window changed too: storing the
        // window's values over them is never done unasked. Escape keeps both.
        const QStringList gefragt = abgleich->Konflikte();
        const DialogKnopf antwort = Modales::JaNeinAbbrechen(
            kSichernTitel, abgleich->Hinweis(),
            QStringLiteral("„Nein“ sichert die übrigen Änderungen von %1 und behält bei diesen Angaben die dort "
                           "gesicherten Werte. „Abbrechen“ sichert nichts; die Änderungen bleiben im Schülerfenster.")
                .arg(derSchueler->Name()));
        if (antwort == DialogKnopf::Abbrechen)
            return false;
        wahl = antwort == DialogKnopf::Standard ? Schuelerabgleich::Konfliktwahl::Ueberschreiben
                                                : Schuelerabgleich::Konfliktwahl::Behalten;
        // The student may have been stored again while the question was
        // open: the comparison is made afresh, and asked again where it
        // names other fields.
        zIndex = GeprueftePosition();
        abgleich = Abgleich();
        if (abgleich && abgleich->Konflikte() == gefragt)
            break;
    }
    return true;
}

std::shared_ptr<Schueler> SchuelerfensterSteuerung::Zuschreiben(const Schuelerabgleich* abgleich,
                                                                Schuelerabgleich::Konfliktwahl wahl)
{
    zAbgeglichen = abgleich && !abgleich->KopieGenuegt(wahl);
    return abgleich ? abgleich->Ergebnis(wahl) : derSchueler->Clone();
}

bool SchuelerfensterSteuerung::Sichern()
{
    // Nothing to store (an untouched new record, too): no question either.
    if (!derSchueler->Geaendert())
        return false;
    if (zIndex == 0 && (!PlatzFuerNeuen() || !KennungPruefen(Aktion::Sichern)))
        return false;
    // A position that no longer holds the window's student is never replaced.
    zIndex = GeprueftePosition();
    // Another writer may have stored the student since the copy was taken:
    // its changes stay, and the copy's are carried onto them; where both
    // changed a field, the user decides.
    std::unique_ptr<Schuelerabgleich> abgleich;
    Schuelerabgleich::Konfliktwahl wahl {};
    if (!Entscheiden(abgleich, wahl))
        return false;
    Speichern(abgleich.get(), wahl);
    return true;
}

void SchuelerfensterSteuerung::Speichern(const Schuelerabgleich* abgleich, Schuelerabgleich::Konfliktwahl wahl)
{
    const std::shared_ptr<Schueler> gespeichert = Zuschreiben(abgleich, wahl);
    const qint64 p = Zurueckschreiben(gespeichert);
    // The window goes on with what was stored; a merged record is new to it.
    if (zAbgeglichen)
        derSchueler = gespeichert->Clone();
    // The list may have given a new student another number than the one
    // reserved, should a student carry that one after all.
    derSchueler->GUID = gespeichert->GUID;
    derSchueler->internID = gespeichert->internID;
    zBasis = gespeichert->Clone();
    VormerkungAufheben();
    if (Senden)
        Senden(zIndex, p);
    zIndex = p;
    derSchueler->GeaendertReset();
    zUeberholt = Liste().LiefereSchuelerbyID(derSchueler->internID) != gespeichert;
}

bool SchuelerfensterSteuerung::Wechseln(bool naechster)
{
    // An untouched new record is not stored, so its identifier is not asked for.
    if (zIndex == 0 && derSchueler->Geaendert() && (!PlatzFuerNeuen() || !KennungPruefen(Aktion::Wechseln)))
        return false;
    zIndex = GeprueftePosition();
    qint64 p = zIndex;
    if (derSchueler->Geaendert()) {
        std::unique_ptr<Schuelerabgleich> abgleich;
        Schuelerabgleich::Konfliktwahl wahl {};
        if (!Entscheiden(abgleich, wahl))
            return false;
        const std::shared_ptr<Schueler> gespeichert = Zuschreiben(abgleich.get(), wahl);
        p = Zurueckschreiben(gespeichert);
        derSchueler->GeaendertReset();
        derSchueler->internID = gespeichert->internID;
        if (Senden)
            Senden(zIndex, p);
    }
    if (zIndex == 0 || Liste().AnzahlSchueler() == 0) {
        NeuerSchueler();
        zTextGeaendert = false;
        return true;
    }
    VormerkungAufheben();
    if (naechster && p <= zIndex)
        zIndex = Liste().FindeNaechstenIndex(zIndex);
    else if (!naechster && zIndex <= p)
        zIndex = Liste().FindeVorherigenIndex(zIndex);
    // The students behind a student that moved forward moved up by one; the
    // position may then lie one past the end.
    if (!Gueltig(zIndex))
        zIndex = naechster ? 1 : Liste().AnzahlSchueler();
    derSchueler = Liste().Zeigen(zIndex)->Clone();
    zBasis = derSchueler->Clone();
    zTextGeaendert = false;
    return true;
}

SchuelerfensterSteuerung::Folge SchuelerfensterSteuerung::SchuelerGeaendert(qint64 alt, qint64 neu)
{
    // A new student is stored by no one else: another new student stored
    // meanwhile is never this one.
    if (!IstNeu() && Gueltig(neu) && Liste().SchuelerID(neu) == derSchueler->internID)
        return Folge::Schliessen;
    if (zIndex != 0) {
        if (alt != 0 && alt < zIndex)
            --zIndex;
        if (neu <= zIndex)
            ++zIndex;
        zIndex = GeprueftePosition();
    }
    return Folge::Bleiben;
}

SchuelerfensterSteuerung::Folge SchuelerfensterSteuerung::SchuelerGeloescht(const Menge& ids)
{
    if (!IstNeu() && ids.Enthalten(derSchueler->internID))
        return Folge::Schliessen;
    if (zIndex != 0)
        zIndex = Liste().LiefereNummerbyID(derSchueler->internID);
    return Folge::Bleiben;
}

bool SchuelerfensterSteuerung::VorDemSchliessen(Schliessanlass anlass, bool eingabenGenommen, const QString& ablehnung)
{
    // Where another writer stored the student meanwhile, the question says
    // that its changes stay and which of them "Ja" overwrites. "Nein" drops
    // the edits, so "Abbrechen" is offered and answers Escape: the window
    // stays open with them, and a grade import does not begin.
    if (UngesicherteAenderungen()) {
        QString text =
            QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert.").arg(derSchueler->Name());
        const std::unique_ptr<Schuelerabgleich> abgleich = Abgleich();
        if (const QString hinweis = abgleich ? abgleich->Hinweis() : QString(); !hinweis.isEmpty())
            text += QLatin1Char(' ') + hinweis;
        QString erklaerung = kKennungFrage +
            QStringLiteral(" „Nein“ schließt das Schülerfenster und verwirft die Änderungen. „Abbrechen“ lässt es "
                           "mit den Änderungen geöffnet.");
        if (anlass == Schliessanlass::NotenImport)
            erklaerung += QStringLiteral(" Der Notenimport wird dann nicht gestartet.");
        const DialogKnopf antwort = Modales::JaNeinAbbrechen(kSichernTitel, text, erklaerung);
        if (antwort == DialogKnopf::Abbrechen) {
            zIndex = GeprueftePosition();
            return false;
        }
        // "Ja" stores what the question names; nothing is asked a second
        // time, but a store that is refused leaves the window open.
        if (antwort == DialogKnopf::Standard) {
            if (!eingabenGenommen) {
                if (!ablehnung.isEmpty())
                    Dialoge::Meldung(ablehnung);
                return OffenGeblieben(anlass);
            }
            if (derSchueler->Geaendert()) {
                if (zIndex == 0 && (!PlatzFuerNeuen() || !KennungPruefen(Aktion::Sichern)))
                    return OffenGeblieben(anlass);
                zIndex = GeprueftePosition();
                Speichern(Abgleich().get(), Schuelerabgleich::Konfliktwahl::Ueberschreiben);
            }
        }
    }
    zTextGeaendert = false;
    derSchueler->GeaendertReset();
    return true;
}

bool SchuelerfensterSteuerung::OffenGeblieben(Schliessanlass anlass)
{
    QString text = QStringLiteral("Das Schülerfenster von %1 bleibt mit den nicht gesicherten Änderungen geöffnet.")
                       .arg(derSchueler->Name());
    if (anlass == Schliessanlass::NotenImport)
        text += QStringLiteral(" Der Notenimport wird nicht gestartet.");
    Dialoge::Meldung(text);
    zIndex = GeprueftePosition();
    return false;
}

bool SchuelerfensterSteuerung::SchliessenAbbrechen(bool anwendungWirdBeendet)
{
    if (anwendungWirdBeendet || !derSchueler->Geaendert())
        return false;
    return Modales::NeinJa(
        kSichernTitel,
        QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. Soll das "
                       "Schülerfenster dennoch geschlossen werden?")
            .arg(derSchueler->Name()),
        QStringLiteral("Wenn Sie das Fenster schließen, werden die geänderten Daten nicht gesichert."));
}

bool SchuelerfensterSteuerung::FensterGesichert()
{
    if (!derSchueler->Geaendert())
        return true;
    if (Modales::NeinJa(kSichernTitel,
                        QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert.\nSoll die Datei "
                                       "dennoch geschlossen werden?")
                            .arg(derSchueler->Name()),
                        QStringLiteral("Sie können das Schließen der Datei hier abbrechen und zuvor die Daten im "
                                       "Schülerfenster speichern.")))
        return false;
    // The edits stay until the document has really closed.
    return true;
}
