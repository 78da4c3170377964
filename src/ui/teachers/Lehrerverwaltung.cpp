/*
 * Checks and carries out the adding, changing and deleting of teachers in KUVRADaten::alleLehrer.
 * The check functions give the refusal as a text, empty when the value passes; Einfuegen and
 * Aendern ask them first and touch the list only when that text stays empty. Once the list has
 * changed, Aendern and Loeschen announce the old and new abbreviation, and the document is marked
 * changed last. KurslehrerSetzen stands apart: it works on one course and neither announces nor
 * marks anything.
 */
#include "ui/teachers/Lehrerverwaltung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Feldgrenzen.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"

#include <algorithm>

namespace Lehrerverwaltung
{
namespace
{
const QString kLeer = QStringLiteral("Das Kürzel darf nicht leer sein.");

// The fields of the page take no more than this as typed; a text put there
// from the import preview may be longer and is refused here.
QString ZuLang(const QString& feld)
{
    return QStringLiteral("%1 ist zu lang: Das Dokument speichert höchstens %2 Bytes (Umlaute und ß zählen zwei).")
        .arg(feld)
        .arg(Lehrer::MaxBytesText());
}

// The announcement of a changed or deleted abbreviation; the courses of every
// blocking follow in the blockings' own handler, by the exact comparison.
void Melden(const QString& alt, const QString& neu)
{
    Nachrichtenzentrum::MessageLehrerGeaendert(alt, neu);
}
} // namespace

QString PruefeNeu(const Lehrerliste& liste, const QString& kurz)
{
    // The blanks are removed for this test only. The abbreviation is measured, compared and stored
    // as it was passed in.
    if (Hilfsmittel::NoSpace(kurz).isEmpty())
        return kLeer;
    if (!Feldgrenzen::Passt(kurz, Lehrer::MaxBytesText()))
        return ZuLang(QStringLiteral("Das Kürzel"));
    if (liste.KuerzelVorhanden(kurz))
        return QStringLiteral("Ein Lehrer mit diesem Kürzel existiert bereits!");
    return {};
}

QString PruefeAenderung(const Lehrerliste& liste, qint64 nummer, const QString& kurz)
{
    if (Hilfsmittel::NoSpace(kurz).isEmpty())
        return kLeer;
    if (!Feldgrenzen::Passt(kurz, Lehrer::MaxBytesText()))
        return ZuLang(QStringLiteral("Das Kürzel"));
    // The teacher's own position is left out, so a change of the name alone passes with the
    // abbreviation unchanged. "Ab" and "AB" count as different and may stand side by side.
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i) {
        if (i != nummer && liste.Zeigen(i)->Kurz.compare(kurz, Qt::CaseSensitive) == 0)
            return QStringLiteral("Das Kürzel existiert bereits.");
    }
    return {};
}

QString PruefeName(const QString& name)
{
    return Feldgrenzen::Passt(name, Lehrer::MaxBytesText()) ? QString() : ZuLang(QStringLiteral("Der Name"));
}

bool Einfuegen(const QString& kurz, const QString& name)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    QString fehler = PruefeNeu(liste, kurz);
    if (fehler.isEmpty())
        fehler = PruefeName(name);
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return false;
    }
    liste.Einfuegen(std::make_shared<Lehrer>(kurz, name));
    KUVRADaten::DateiGeaendert();
    return true;
}

bool Aendern(qint64 nummer, const QString& kurz, const QString& name)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    const LehrerPtr lehrer = liste.Zeigen(nummer);
    // A number that names no teacher gives only a sound, as there is no input to explain a refusal
    // for.
    if (!lehrer) {
        Dialoge::Signalton();
        return false;
    }
    QString fehler = PruefeAenderung(liste, nummer, kurz);
    if (fehler.isEmpty())
        fehler = PruefeName(name);
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return false;
    }
    // Copied before the next line overwrites it, since the announcement needs the old
    // abbreviation. It is sent after a change of the name alone too, then with both texts equal.
    const QString alt = lehrer->Kurz;
    lehrer->Kurz = kurz;
    lehrer->Name = name;
    liste.Ersetzen(nummer, lehrer);
    Melden(alt, kurz);
    KUVRADaten::DateiGeaendert();
    return true;
}

void Loeschen(QList<qint64> nummern)
{
    Lehrerliste& liste = *KUVRADaten::alleLehrer;
    // Each deletion moves the later teachers down by one, so the numbers must ascend and be unique
    // for nummer - entfernt to hit the right one. With 2, 5, 5 the list becomes 2, 5: teacher 2
    // goes, then position 5 - 1 = 4. A second 5 would reach position 3 and delete the former
    // teacher 4.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    qint64 entfernt = 0;
    for (qint64 nummer : nummern) {
        const LehrerPtr lehrer = liste.Zeigen(nummer - entfernt);
        // A number without a teacher is passed over and not counted, so it does not shift the
        // numbers after it.
        if (!lehrer)
            continue;
        const QString alt = lehrer->Kurz;
        liste.LoescheLehrer(nummer - entfernt);
        ++entfernt;
        Melden(alt, QString());
    }
    if (entfernt > 0)
        KUVRADaten::DateiGeaendert();
}

bool KurslehrerSetzen(KursDaten& kurs, const Lehrer& lehrer)
{
    if (kurs.LiefereLehrerKuerzel().compare(lehrer.Kurz, Qt::CaseInsensitive) == 0)
        return false;
    kurs.SetzeLehrerKuerzel(lehrer.Kurz);
    return true;
}
} // namespace Lehrerverwaltung
