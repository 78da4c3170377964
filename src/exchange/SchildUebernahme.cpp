#include "exchange/SchildUebernahme.h"

#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/SchildText.h"
#include "exchange/Schluesselabgleich.h"
#include "exchange/Schilddaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QSet>

#include <stdexcept>
#include <utility>

SchildUebernahme::SchildUebernahme(const Schilddaten& daten, QList<qint64> zeilen, TextEncoding kodierung,
                                   QObject* eltern)
    : Auftrag(eltern)
    , zDaten(daten)
    , zZeilen(std::move(zeilen))
    , zKodierung(kodierung)
{
}

std::shared_ptr<Schueler> SchildUebernahme::NeuerSchueler(const SchuelerBasisdaten& basis,
                                                          const SchuelerZusatzdaten* zusatz, TextEncoding kodierung,
                                                          QStringList* nichtUebernommen)
{
    auto schueler = std::make_shared<Schueler>();
    Uebernehmen(*schueler, basis, zusatz, kodierung, nichtUebernommen);
    return schueler;
}

void SchildUebernahme::Uebernehmen(Schueler& schueler, const SchuelerBasisdaten& basis,
                                   const SchuelerZusatzdaten* zusatz, TextEncoding kodierung,
                                   QStringList* nichtUebernommen)
{
    Basisdaten& b = *schueler.Basis;
    // A field the record leaves empty (or blank) keeps what the student
    // holds: a new student has nothing there, an updated one keeps his value.
    // The names that find the student are stored as the look-up reads them,
    // without the blanks around them and composed.
    const auto setzen = [kodierung](QString& feld, const SchildText& wert, bool schluessel = false) {
        const QString text = wert.Lesen(kodierung);
        if (!text.trimmed().isEmpty())
            feld = schluessel ? Schluesselabgleich::Gespeichert(text) : text;
    };
    setzen(b.Name, basis.Name, true);
    setzen(b.Rufname, basis.Rufname);
    setzen(b.Geburtstag, basis.Geburtsdatum);
    const QString geschlecht = basis.Geschlecht.Roh();
    if (!b.SetzeGeschlecht(geschlecht) && !geschlecht.trimmed().isEmpty() && nichtUebernommen)
        *nichtUebernommen << QStringLiteral("Geschlecht »%1« ist kein Geschlecht (m, w, d oder o) und wurde nicht "
                                            "übernommen")
                                 .arg(basis.Geschlecht.Lesen(kodierung));
    setzen(b.PLZ, basis.PLZ);
    setzen(b.Ort, basis.Ort);
    setzen(b.Strasse, basis.Strasse);
    setzen(b.Konfession, basis.Konfession);
    if (zusatz != nullptr) {
        setzen(b.Vornamen, zusatz->Vornamen, true);
        setzen(b.Geburtsort, zusatz->Geburtsort);
    }
}

namespace
{
// Whom the new student of a record names among the document's students:
// by surname, first names and birth date, as the CSV import's full key
// compares them. The first names come from the additional file, so a record
// without them, like one without a birth date, finds the one student of its
// name who lacks them too, and nobody where she is stored with them; a
// record that gives them finds the one stored without.
Schluesselabgleich::Zuordnung Zuordnen(const Schueler& neu)
{
    const Basisdaten& b = *neu.Basis;
    Schluesselabgleich::Schluessel schluessel;
    schluessel.Name = b.Name;
    schluessel.Vornamen = b.Vornamen;
    schluessel.Geburtsdatum = b.Geburtstag;
    schluessel.NeuerName = b.Name;
    Schluesselabgleich::Regeln regeln;
    regeln.VornamenOffen = true;
    regeln.Bezug = QString();
    regeln.Passt = QStringLiteral("Name, Vornamen und Geburtsdatum passen auf");
    regeln.Rat = QString();
    return Schluesselabgleich::Zuordnen(*KUVRADaten::alleSchueler, Schluesselabgleich::Art::Komplett, schluessel,
                                        regeln);
}
} // namespace

bool SchildUebernahme::ZuVieleNeue() const
{
    const qint64 frei = KUVRADaten::alleSchueler->FreiePlaetze();
    qint64 gewaehlt = 0;
    for (const qint64 position : zZeilen)
        gewaehlt += position >= 0 ? 1 : 0;
    if (gewaehlt <= frei)
        return false;
    // The keys of the new students so far, as the look-up compares them.
    QSet<QString> neu;
    for (const qint64 position : zZeilen) {
        const SchuelerBasisdaten* basis = zDaten.LiefereSchuelerBasis(position);
        if (!basis)
            continue;
        const std::shared_ptr<Schueler> schueler = NeuerSchueler(
            *basis, zDaten.LiefereZusatzdaten(basis->Name, basis->Rufname, basis->Geburtsdatum), zKodierung);
        if (Zuordnen(*schueler).Ausgang != Schluesselabgleich::Zuordnung::Ergebnis::Neu)
            continue;
        const Basisdaten& b = *schueler->Basis;
        const QString schluessel = Schluesselabgleich::Schluesseltext(
            Schluesselabgleich::Art::Komplett, {b.Name, b.Vornamen, b.Geburtstag, QString(), QString(), QString()});
        if (neu.contains(schluessel))
            continue;
        neu.insert(schluessel);
        if (neu.size() > frei)
            return true;
    }
    return false;
}

bool SchildUebernahme::Schritt()
{
    if (zZeile >= zZeilen.size())
        return false;
    const qint64 zeile = zZeile++;
    SetzeStand(zeile);
    if (const SchuelerBasisdaten* basis = zDaten.LiefereSchuelerBasis(zZeilen.at(zeile))) {
        const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
        const SchuelerZusatzdaten* zusatz = zDaten.LiefereZusatzdaten(basis->Name, basis->Rufname, basis->Geburtsdatum);
        QStringList nicht;
        const std::shared_ptr<Schueler> schueler = NeuerSchueler(*basis, zusatz, zKodierung, &nicht);
        const auto nennen = [&](const Schueler& s) {
            for (const QString& satz : std::as_const(nicht))
                zNichtUebernommen << s.Name() + QStringLiteral(": ") + satz;
        };
        const Schluesselabgleich::Zuordnung zuordnung = Zuordnen(*schueler);
        if (zuordnung.Ausgang == Schluesselabgleich::Zuordnung::Ergebnis::Niemand) {
            // Named with its line, and nobody made of it: a new student
            // would be one of the document's made twice, or one without a
            // name.
            zNichtPlatziert.append(QStringLiteral("Zeile %1: %2, %3: %4; der Datensatz wurde nicht übernommen")
                                       .arg(basis->Zeile)
                                       .arg(basis->Name.Lesen(zKodierung), basis->Rufname.Lesen(zKodierung),
                                            zuordnung.Grund));
        } else if (const qint64 alt = zuordnung.Fund ? liste->LiefereNummerbyID(zuordnung.Fund->internID) : 0;
                   alt > 0) {
            const std::shared_ptr<Schueler> kopie = liste->Zeigen(alt)->Clone();
            nicht.clear();
            Uebernehmen(*kopie, *basis, zusatz, zKodierung, &nicht);
            nennen(*kopie);
            GekuerztMerken(*kopie);
            const qint64 position = liste->Ersetzen(alt, kopie);
            zAktualisiert.append(kopie->Name());
            Nachrichtenzentrum::MessageSchuelerGeaendert(alt, position);
        } else {
            // The run ends here, as failed with the reason, rather than
            // leaving a document that cannot be saved.
            if (liste->FreiePlaetze() <= 0)
                throw std::length_error(Schuelerliste::VollText().toStdString());
            nennen(*schueler);
            GekuerztMerken(*schueler);
            const qint64 position = liste->Ersetzen(0, schueler);
            zAngelegt.append(schueler->Name());
            Nachrichtenzentrum::MessageSchuelerGeaendert(0, position);
        }
    }
    return zZeile < zZeilen.size();
}

void SchildUebernahme::GekuerztMerken(Schueler& schueler)
{
    if (const QStringList felder = schueler.Basis->Kuerzen(); !felder.isEmpty())
        zGekuerzt << schueler.Name() + QStringLiteral(": ") + felder.join(QStringLiteral(", "));
}

void SchildUebernahme::Melden() const
{
    if (!Beendet() || Ergebnis() == Ende::Abgebrochen)
        return;
    if (Ergebnis() == Ende::Fertig) {
        QString meldung = QStringLiteral("Der Import wurde erfolgreich beendet: %1 %2 neu angelegt, %3 aktualisiert")
                              .arg(zAngelegt.size())
                              .arg(zAngelegt.size() == 1 ? QStringLiteral("Schüler*in")
                                                         : QStringLiteral("Schüler*innen"))
                              .arg(zAktualisiert.size());
        if (!zNichtPlatziert.isEmpty())
            meldung += QStringLiteral(", %1 nicht übernommen").arg(zNichtPlatziert.size());
        Dialoge::Meldung(meldung + QLatin1Char('.'));
        if (!zGekuerzt.isEmpty())
            Dialoge::WarnungMitZusatz(Basisdaten::Kuerzungswarnung(zGekuerzt.size()), zGekuerzt.join(QLatin1Char('\n')));
        if (const QStringList nicht = zNichtPlatziert + zNichtUebernommen; !nicht.isEmpty())
            Dialoge::WarnungMitZusatz(QStringLiteral("Nicht alles wurde übernommen; was nicht übernommen wurde, nennt "
                                                     "die Liste:"),
                                      nicht.join(QLatin1Char('\n')));
        return;
    }
    QString warnung = QStringLiteral("Der Import wurde wegen eines Fehlers abgebrochen.");
    if (!Fehlertext().isEmpty())
        warnung += QStringLiteral("\n\n") + Fehlertext();
    const QString zusatz = zAngelegt.isEmpty()
        ? QStringLiteral("Vor dem Abbruch wurde kein Schüler angelegt.")
        : QStringLiteral("Vor dem Abbruch wurden diese Schüler angelegt:\n") + zAngelegt.join(QLatin1Char('\n'));
    Dialoge::WarnungMitZusatz(warnung, zusatz);
}
