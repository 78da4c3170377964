/*
 * Keeps the grades and oral examination flags of one Abitur subject and turns grades into points
 * and values. WirdGeprueft joins the two flags and decides whether the stored oral grade is
 * visible through the getters. Points and values come from AbiturNotensystem, which needs
 * APOHalter::APODaten to be loaded first.
 */
#include "student/AbiturFach.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "rules/Zahlwerte.h"

#include <QRegularExpression>

#include <cmath>

AbiturFach::AbiturFach(qint64 nummer)
    : angesetzt(nummer == 4)
    , Nummer(nummer)
{
}

std::shared_ptr<Notensystem> AbiturFach::AbiturNotensystem()
{
    if (!APOHalter::APODaten)
        throw APOFehler(QStringLiteral("Es ist keine APO-Datei geladen; die Abiturnote kann nicht bewertet werden."));
    const qint64 abitur = APOHalter::APODaten->HalbjahrMax() + 1;
    std::shared_ptr<Notensystem> system = APOHalter::APODaten->NotensystemVonHalbjahr(abitur);
    if (!system)
        throw APOFehler(QStringLiteral("Die APO-Datei hat kein Notensystem für das Abitur."));
    return system;
}

QString AbiturFach::PunkteSchriftlich() const
{
    return AbiturNotensystem()->KuerzelToPunkte(NoteSchriftlich);
}

QString AbiturFach::PunkteMuendlich() const
{
    // Leaving before the lookup means that a subject without oral examination needs no rule file
    // and cannot throw here.
    if (!WirdGeprueft())
        return QString();
    return AbiturNotensystem()->KuerzelToPunkte(zNoteMuendlich);
}

void AbiturFach::Loeschen()
{
    Kuerzel.clear();
    NoteDurchschnitt.clear();
    zNoteMuendlich.clear();
    NoteSchriftlich.clear();
    Note132.clear();
    freiwillig = false;
    angesetzt = Nummer == 4;
}

bool AbiturFach::WirdGeprueft() const
{
    return angesetzt || freiwillig;
}

void AbiturFach::SetzeFreiwilligePruefung(bool flag)
{
    // Tests the stored grade rather than NoteMuendlich(), so a grade hidden for lack of an
    // examination blocks the change too.
    if (zNoteMuendlich.isEmpty())
        freiwillig = flag;
}

bool AbiturFach::Vorhanden() const
{
    return !Kuerzel.isEmpty();
}

bool AbiturFach::Abgeschlossen() const
{
    // A written grade alone completes subject 2, but once an oral examination is scheduled or
    // volunteered its grade must be there as well.
    return NoteEingetragen() && (!zNoteMuendlich.isEmpty() || !WirdGeprueft());
}

bool AbiturFach::NoteEingetragen() const
{
    return !NoteSchriftlich.isEmpty() || (Nummer == 4 && !zNoteMuendlich.isEmpty());
}

void AbiturFach::SetzeMuendlichePruefung(bool flag)
{
    // The fourth subject is examined orally in any case.
    if (Nummer == 4)
        return;
    // Scheduling without a written grade also clears a flag that was set before.
    if (flag)
        angesetzt = !NoteSchriftlich.isEmpty();
    else
        angesetzt = angesetzt && !zNoteMuendlich.isEmpty();
}

qint64 AbiturFach::Abweichung() const
{
    // The average is held as displayed, possibly with a decimal comma; a text
    // that does not begin with a number counts as 0.
    static const QRegularExpression zahl(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    QString text = NoteDurchschnitt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch treffer = zahl.match(text);
    const double durchschnitt = treffer.hasMatch() ? treffer.captured(0).toDouble() : 0.0;
    // With the average "12,6" and a written grade worth 9, the distance is 3.6 and the result 3.
    // The sign is lost, so the caller cannot tell which of the two was higher.
    const double wert = static_cast<double>(AbiturNotensystem()->KuerzelToWert(NoteSchriftlich));
    // An average too long for a double must not overflow the conversion.
    return Zahlwerte::Abgeschnitten(std::fabs(wert - durchschnitt));
}

QString AbiturFach::NoteMuendlich() const
{
    // The grade is hidden, not deleted: it shows again as soon as either flag is set.
    return WirdGeprueft() ? zNoteMuendlich : QString();
}

void AbiturFach::SetzeMuendlicheNote(const QString& note)
{
    zNoteMuendlich = note;
}

qint64 AbiturFach::WertMuendlich() const
{
    if (!WirdGeprueft())
        return 0;
    return AbiturNotensystem()->KuerzelToWertUeberNull(zNoteMuendlich);
}

qint64 AbiturFach::WertSchriftlich() const
{
    return AbiturNotensystem()->KuerzelToWertUeberNull(NoteSchriftlich);
}
