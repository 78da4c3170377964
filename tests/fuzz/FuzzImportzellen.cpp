// The cells of a CSV student import as every column reads them: one input
// line a cell. A value a reading takes prints back as the cell says it, or
// in its stored form (a whole number without its sign or leading zeros, a
// date as day.month.year, a grade as its abbreviation, in a column of
// points, of grades or of both); a cell a reading
// refuses, or an empty one, never changes the value it was read for. Then
// the cells as one record over a stored student whose every personal-data
// field is mapped: each field is left as stored by an empty cell, and is
// either the cell's value or left as stored and named in the record's line.

#include "FuzzUmgebung.h"

#include "NotenFixtur.h"
#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ImportDatei.h"
#include "exchange/Importwerte.h"
#include "exchange/SchuelerImportLauf.h"
#include "exchange/SchuelerImportZustand.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Note.h"
#include "rules/Notensystem.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QDate>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace
{
using Z = SchuelerImportZustand;

[[noreturn]] void Verletzt(const char* was, const QString& zelle)
{
    std::fprintf(stderr, "%s: »%s«\n", was, zelle.toUtf8().toHex().constData());
    std::abort();
}

// A whole number as the cell writes it: without blanks around it, its plus
// sign and its leading zeros; empty where it is no plain decimal number.
QString Zahlform(const QString& zelle)
{
    static const QRegularExpression zahl(QStringLiteral("^([+-]?)0*([0-9]+)$"));
    const QRegularExpressionMatch m = zahl.match(zelle.trimmed());
    if (!m.hasMatch())
        return {};
    const QString ziffern = m.captured(2);
    return ziffern == QLatin1String("0") || m.captured(1) != QLatin1String("-") ? ziffern : QLatin1Char('-') + ziffern;
}

// The points of the upper stage as the rule files give them: "1+" 15 down
// to "6" 00.
const Notensystem& Oberstufe()
{
    static const std::shared_ptr<Notensystem> system = NotenFixtur::Oberstufe(2);
    return *system;
}

template <typename T>
void Unveraendert(const Importwerte::Lesung<T>& lesung, const QString& zelle)
{
    // A refused or empty cell: the stored value stays, and only a refused
    // one is named.
    T gespeichert {};
    const T vorher = gespeichert;
    QStringList abgelehnt;
    const bool genommen = Importwerte::Uebernehmen(lesung, gespeichert, abgelehnt, QStringLiteral("Feld"));
    if (genommen != lesung.Wert.has_value() || (lesung.Text.isEmpty() && genommen))
        Verletzt("taken without a value", zelle);
    if (!genommen && gespeichert != vorher)
        Verletzt("a refused cell changed the value", zelle);
    // A cell that says no value ("--") is what an empty target says
    // already.
    if (abgelehnt.size() != (lesung.Text.isEmpty() || genommen || lesung.Ohne ? 0 : 1))
        Verletzt("a refused cell was not named once", zelle);
    if (lesung.Ohne && (lesung.Wert || Importwerte::Code(zelle) != QLatin1String("--")))
        Verletzt("a cell that says a value read as none", zelle);
    if (!lesung.Text.isEmpty() && !Zellenbuch::Leer(zelle) && lesung.Text != zelle)
        Verletzt("the reading quotes another text", zelle);
    if (Zellenbuch::Leer(zelle) && !lesung.Text.isEmpty())
        Verletzt("a cell of blanks is a value", zelle);
}

void Zelle(const QString& zelle)
{
    const QString zahl = Zahlform(zelle);
    for (const auto& [lesung, von, bis] : {std::tuple {Importwerte::Stunden(zelle), qint64(0), qint64(32767)},
                                           std::tuple {Importwerte::Klasse(zelle), qint64(1), qint64(10)}}) {
        Unveraendert(lesung, zelle);
        if (lesung.Wert && (QString::number(*lesung.Wert) != zahl || *lesung.Wert < von || *lesung.Wert > bis))
            Verletzt("a number read as another", zelle);
        if (!lesung.Wert && !zahl.isEmpty() && zahl.toLongLong() >= von && zahl.toLongLong() <= bis && zahl.size() < 6)
            Verletzt("a number in range refused", zelle);
    }
    if (const std::optional<qint64> n = Importwerte::Ganzzahl(zelle, -1000, 1000); n && QString::number(*n) != zahl)
        Verletzt("a whole number read as another", zelle);

    const Importwerte::Lesung<qint64> halbjahr = Importwerte::Eintrittshalbjahr(zelle);
    Unveraendert(halbjahr, zelle);
    if (halbjahr.Wert &&
        KUVRADaten::APODaten->HalbjahrKuerzel(*halbjahr.Wert).compare(zelle.trimmed(), Qt::CaseInsensitive) != 0)
        Verletzt("a half-year read as another", zelle);

    for (const qint64 ziel : {Z::kZielGeburtsdatum, Z::kZielEintrittDatum}) {
        const Importwerte::Lesung<QString> datum = Importwerte::Datum(ziel, zelle);
        Unveraendert(datum, zelle);
        if (!datum.Wert)
            continue;
        const QDate tag = QDate::fromString(*datum.Wert, QStringLiteral("dd.MM.yyyy"));
        if (!tag.isValid() || Importwerte::Datum(ziel, *datum.Wert).Wert != datum.Wert)
            Verletzt("a date stored in no date's form", zelle);
        // The cell's numbers are the day's: day, month and year (or the
        // year's last two digits) in the order the cell writes them.
        static const QRegularExpression ziffern(QStringLiteral("[0-9]+"));
        QList<int> zahlen;
        for (auto treffer = ziffern.globalMatch(zelle); treffer.hasNext();)
            zahlen << treffer.next().captured().toInt();
        // A time after the date is midnight, which says the day alone.
        while (zahlen.size() > 3 && zahlen.last() == 0)
            zahlen.removeLast();
        const bool iso = zelle.contains(QLatin1Char('-'));
        const QList<int> erwartet =
            iso ? QList<int> {tag.year(), tag.month(), tag.day()} : QList<int> {tag.day(), tag.month(), tag.year()};
        if (zahlen.size() != 3 || zahlen[0] != erwartet[0] || zahlen[1] != erwartet[1] ||
            (zahlen[2] != erwartet[2] && zahlen[2] != erwartet[2] % 100))
            Verletzt("a date read as another day", zelle);
    }

    using F = Importwerte::Notenform;
    const F hinweis = Importwerte::Notenhinweis(zelle, &Oberstufe());
    for (const auto& [h, form] : {std::pair {qint64(0), F::Punkte}, std::pair {qint64(3), F::Punkte},
                                  std::pair {qint64(3), F::Zeichen}, std::pair {qint64(3), F::Beides}}) {
        const Importwerte::Lesung<QString> note = Importwerte::Note(zelle, &Oberstufe(), h, form);
        Unveraendert(note, zelle);
        // A number that is both points and a grade is neither in a column
        // of both forms.
        // (In this system every such number, "1" to "6", is another grade
        // as points.)
        const bool beides = !zahl.isEmpty() && zelle.trimmed() == zahl && Oberstufe().ErsteMitKuerzel(zahl);
        if (beides != (hinweis == F::Offen && Importwerte::Mehrdeutig(zelle, &Oberstufe())))
            Verletzt("a number that is points and a grade not told", zelle);
        if (h >= 1 && form == F::Beides && beides && note.Wert)
            Verletzt("a number that is points and a grade taken in a column of both", zelle);
        if (!note.Wert)
            continue;
        bool gefunden = false;
        for (qint64 i = 0; i <= Oberstufe().NotenMax(); ++i) {
            const NotePtr n = Oberstufe().NoteZeigen(i);
            if (n->Kuerzel != *note.Wert)
                continue;
            gefunden = true;
            // Digits in the upper stage are points, anything else the grade's
            // abbreviation itself.
            const bool punkte =
                h >= 1 && form != F::Zeichen && !zahl.isEmpty() && !zelle.trimmed().startsWith(QLatin1Char('+'));
            const bool gleich = punkte ? zahl.toLongLong() == n->Punkte.toLongLong()
                                       : n->Kuerzel.compare(zelle.trimmed(), Qt::CaseInsensitive) == 0;
            if (!gleich)
                Verletzt("a grade read as another", zelle);
        }
        if (!gefunden)
            Verletzt("a grade the system has not", zelle);
    }
}

// The cells as one record over a stored student: every personal-data field
// mapped to a cell of its own, the record found by name.
void Datensatz(const QStringList& zellen)
{
    const std::shared_ptr<APODatei>& apo = KUVRADaten::APODaten;
    if (!apo || apo->APO.empty() || !apo->APO.front())
        return;
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    auto gespeichert = std::make_shared<Schueler>(apo->APO.front()->APOVersion);
    Basisdaten& b = *gespeichert->Basis;
    b.Name = QStringLiteral("Meier");
    b.Vornamen = QStringLiteral("Anna");
    b.Strasse = QStringLiteral("Weg 1");
    b.Ort = QStringLiteral("Köln");
    b.Geburtstag = QStringLiteral("01.02.2008");
    b.SekIIEintritt = QStringLiteral("01.08.2024");
    b.SekIIEintrittJahrgang = 1;
    b.Geschlecht = 1;
    b.Merkmal = QStringLiteral("Notiz");
    gespeichert->SchildKennung = QStringLiteral("K1");
    KUVRADaten::alleSchueler->Ersetzen(0, gespeichert);
    const std::shared_ptr<Schueler> vorher = gespeichert->Clone();

    // Neither separators nor quotes nor line ends: one cell is one field.
    QStringList felder {QStringLiteral("Meier"), QStringLiteral("Anna")};
    for (QString zelle : zellen.mid(0, 8))
        felder << zelle.remove(QRegularExpression(QStringLiteral("[;\"\r\n]")));
    while (felder.size() < 10)
        felder << QString();
    Z zustand;
    zustand.DateiUebernehmen(ImportDatei(felder.join(QLatin1Char(';')).toUtf8()));
    const qint64 ziele[] = {Z::kZielName,         Z::kZielVorname,       Z::kZielStrasse,          Z::kZielOrt,
                            Z::kZielGeburtsdatum, Z::kZielEintrittDatum, Z::kZielEintrittHalbjahr, Z::kZielGeschlecht,
                            Z::kZielMerkmal,      Z::kZielKennung};
    for (qint64 i = 0; i < qint64(std::size(ziele)); ++i)
        zustand.zZuordnung[ziele[i]] = i;
    SchuelerImportLauf lauf(zustand, {Z::SchluesselName});
    lauf.BisZumEnde();
    if (KUVRADaten::alleSchueler->AnzahlSchueler() != 1)
        Verletzt("the record made a second student", felder.join(QLatin1Char(';')));
    const Schueler& nachher = *KUVRADaten::alleSchueler->Zeigen(1);
    const QString maengel = lauf.Maengel().join(QLatin1Char('\n'));
    const bool gekuerzt = !lauf.Gekuerzt().isEmpty();
    const auto geschlecht = [](const Basisdaten& daten) { return QString::number(daten.Geschlecht); };
    // The stored form of what a cell says; none where it says nothing the
    // field can hold.
    const auto wert = [](qint64 spalte, const QString& zelle) -> std::optional<QString> {
        switch (spalte) {
        case 4: return Importwerte::Datum(Z::kZielGeburtsdatum, zelle).Wert;
        case 5: return Importwerte::Datum(Z::kZielEintrittDatum, zelle).Wert;
        case 6: {
            const std::optional<qint64> h = Importwerte::Eintrittshalbjahr(zelle).Wert;
            return h ? std::optional<QString>(QString::number(*h)) : std::nullopt;
        }
        case 7: {
            if (Z::GeschlechtVon(zelle).isEmpty())
                return std::nullopt;
            Basisdaten daten;
            daten.SetzeGeschlecht(Z::GeschlechtVon(zelle));
            return QString::number(daten.Geschlecht);
        }
        // The identifier is a key: read without the blanks around it.
        case 9: return Importwerte::Code(zelle);
        default: return zelle;
        }
    };
    const struct
    {
        qint64 spalte;
        QString vor, nach;
    } pruefen[] = {
        {2, vorher->Basis->Strasse, nachher.Basis->Strasse},
        {3, vorher->Basis->Ort, nachher.Basis->Ort},
        {4, vorher->Basis->Geburtstag, nachher.Basis->Geburtstag},
        {5, vorher->Basis->SekIIEintritt, nachher.Basis->SekIIEintritt},
        {6, QString::number(vorher->Basis->SekIIEintrittJahrgang),
         QString::number(nachher.Basis->SekIIEintrittJahrgang)},
        {7, geschlecht(*vorher->Basis), geschlecht(*nachher.Basis)},
        {8, vorher->Basis->Merkmal, nachher.Basis->Merkmal},
        {9, vorher->SchildKennung, nachher.SchildKennung},
    };
    for (const auto& f : pruefen) {
        const QString zelle = felder.value(f.spalte);
        const QString satz = felder.join(QLatin1Char(';'));
        if (Zellenbuch::Leer(zelle)) {
            if (f.vor != f.nach)
                Verletzt("an empty cell changed a stored field", satz);
        } else if (const std::optional<QString> w = wert(f.spalte, zelle)) {
            if (f.nach != *w && !(gekuerzt && w->startsWith(f.nach)))
                Verletzt("a cell taken as something it does not say", satz);
        } else if (f.vor != f.nach || !maengel.contains(Importwerte::Zitat(zelle))) {
            Verletzt("a cell neither taken nor named", satz);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    FuzzUmgebung::RegeldateiLaden();
    const QStringList zellen = QString::fromUtf8(FuzzUmgebung::Bytes(daten, groesse)).split(QLatin1Char('\n'));
    for (const QString& zelle : zellen.mid(0, 64))
        Zelle(zelle);
    Datensatz(zellen);
    return 0;
}
