/*
 * Compares the pending edit of the learning periods with the program settings and the rule file,
 * and writes it back to both. Aus fills the edit, while Anders and Speichern share the group
 * comparisons Labels and Perioden, so the question and the messages follow the same rules. Each
 * comparison gives two answers: whether the user should hear of a difference, and whether any
 * stored character changes. Speichern has to compare a group before it overwrites it, because
 * afterwards nothing would differ.
 */
#include "ui/settings/Lernabschnittsvorgaben.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Halbjahr.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"

#include <algorithm>

namespace
{
// Holds the half-year count of the rule file to the arrays, whose last index is 6: a count of 8
// gives 6, and 0 or less makes the loops run not at all.
qint64 Zeilen(const APODatei& apo)
{
    return std::clamp<qint64>(apo.HalbjahrMax(), 0, 6);
}

bool Anders(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) != 0;
}

// How one group compares with what is stored: differing for the question
// and the message (letter case ignored), and differing at all.
struct Unterschied
{
    // Both flags only ever go from false to true, so the values of a group can be fed in any
    // order.
    bool Gemeldet = false;
    bool Zeichen = false;
    // "ef" against "EF" sets only Zeichen; "EF" against "Q1" sets both.
    void Text(const QString& alt, const QString& neu)
    {
        Gemeldet = Gemeldet || Anders(alt, neu);
        Zeichen = Zeichen || alt != neu;
    }
    void Zahl(qint64 alt, qint64 neu)
    {
        Gemeldet = Gemeldet || alt != neu;
        Zeichen = Zeichen || alt != neu;
    }
};

// Text that is no whole number, the empty one included, gives 0. Aus shows a stored 0 as an empty
// field, so an unset year compares as equal.
qint64 Jahr(const QString& text)
{
    return text.trimmed().toLongLong();
}

Unterschied Labels(const Lernabschnittsvorgaben& v, const APODatei& apo)
{
    Unterschied u;
    for (qint64 r = 1; r <= Zeilen(apo); ++r) {
        if (const auto h = apo.HalbjahrZeigen(r)) {
            u.Text(h->Kuerzel, v.Kurz[r]);
            u.Text(h->Bezeichnung, v.Bezeichnung[r]);
        }
    }
    return u;
}

Unterschied Perioden(const Lernabschnittsvorgaben& v, const ProgrammEinstellungen& e, const APODatei& apo)
{
    Unterschied u;
    for (qint64 r = 1; r <= Zeilen(apo); ++r) {
        if (const LernabschnittPtr& l = e.Lernabschnitte[r]) {
            u.Zahl(l->Schuljahr, Jahr(v.Schuljahr[r]));
            u.Text(l->Bezeichnung, v.Abschnitt[r]);
        }
    }
    // Class and stage are compared on the second period of each school year;
    // the first one only decides whether a character would change.
    for (qint64 k = 1; k <= 3; ++k) {
        if (const LernabschnittPtr& l = e.Lernabschnitte[2 * k]) {
            u.Text(l->Klasse, v.Klasse[k]);
            u.Text(l->Stufe, v.Jahrgang[k]);
        }
        // For k = 2 this is period 3: if its class differs from the field while that of period 4
        // matches, saving marks the document changed but announces nothing.
        if (const LernabschnittPtr& l = e.Lernabschnitte[2 * k - 1])
            u.Zeichen = u.Zeichen || l->Klasse != v.Klasse[k] || l->Stufe != v.Jahrgang[k];
    }
    return u;
}
} // namespace

bool Lernabschnittsvorgaben::SchuljahrKorrekt(const QString& text, qint64 heute)
{
    const QString t = text.trimmed();
    // Refuses signs and inner blanks; toLongLong alone would accept "+2024".
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // Empty text passes the loop above and fails here, as does a number too long for qint64.
    bool ok = false;
    const qint64 jahr = t.toLongLong(&ok);
    return ok && jahr >= 1980 && jahr <= heute + 3;
}

Lernabschnittsvorgaben Lernabschnittsvorgaben::Aus(const ProgrammEinstellungen& e, const APODatei& apo)
{
    Lernabschnittsvorgaben v;
    v.NeuesHalbjahr = e.AktuellesHalbjahr;
    for (qint64 r = 1; r <= 6; ++r) {
        v.Kurz[r] = apo.HalbjahrKuerzel(r);
        v.Bezeichnung[r] = apo.HalbjahrBezeichnung(r);
        if (const LernabschnittPtr& l = e.Lernabschnitte[r]) {
            v.Schuljahr[r] = l->Schuljahr ? QString::number(l->Schuljahr) : QString();
            v.Abschnitt[r] = l->Bezeichnung;
        }
    }
    for (qint64 k = 1; k <= 3; ++k) {
        // The fields show the second period of the school year; what the first one holds appears
        // only as a character difference in Perioden.
        if (const LernabschnittPtr& l = e.Lernabschnitte[2 * k]) {
            v.Klasse[k] = l->Klasse;
            v.Jahrgang[k] = l->Stufe;
        }
    }
    return v;
}

bool Lernabschnittsvorgaben::Anders(const ProgrammEinstellungen& e, const APODatei& apo) const
{
    return e.AktuellesHalbjahr != NeuesHalbjahr || Labels(*this, apo).Gemeldet || Perioden(*this, e, apo).Gemeldet;
}

Sicherung Lernabschnittsvorgaben::Speichern(ProgrammEinstellungen& e, APODatei& apo, bool fragen) const
{
    const Sicherung antwort =
        Speicherfrage(fragen && Anders(e, apo), QStringLiteral("Vorgaben speichern?"),
                      QStringLiteral("Sollen die Änderungen der Lernabschnitte gespeichert werden?"));
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    if (e.AktuellesHalbjahr != NeuesHalbjahr) {
        e.AktuellesHalbjahr = NeuesHalbjahr;
        Nachrichtenzentrum::MessageNeuesHalbjahr();
        KUVRADaten::DateiGeaendert();
    }

    // Taken before the loop below writes the new labels, which would make both sides equal.
    const Unterschied labels = Labels(*this, apo);
    for (qint64 r = 1; r <= Zeilen(apo); ++r) {
        if (const auto h = apo.HalbjahrZeigen(r)) {
            h->Kuerzel = Kurz[r];
            h->Bezeichnung = Bezeichnung[r];
        }
    }
    if (labels.Zeichen)
        KUVRADaten::DateiGeaendert();
    if (labels.Gemeldet)
        Nachrichtenzentrum::MessageNeueHalbjahrBezeichnung();

    // Again compared before writing; the result is used after both loops.
    const Unterschied perioden = Perioden(*this, e, apo);
    for (qint64 r = 1; r <= Zeilen(apo); ++r) {
        if (const LernabschnittPtr& l = e.Lernabschnitte[r]) {
            l->Schuljahr = Jahr(Schuljahr[r]);
            l->Bezeichnung = Abschnitt[r];
        }
    }
    for (qint64 k = 1; k <= 3; ++k) {
        // Both periods of the school year get the same class and stage: k = 3 writes periods 6 and
        // 5.
        for (qint64 r : {2 * k, 2 * k - 1}) {
            if (const LernabschnittPtr& l = e.Lernabschnitte[r]) {
                l->Klasse = Klasse[k];
                l->Stufe = Jahrgang[k];
            }
        }
    }
    if (perioden.Zeichen)
        KUVRADaten::DateiGeaendert();
    if (perioden.Gemeldet)
        Nachrichtenzentrum::MessageNeueLernabschnitte();
    return Sicherung::Geschrieben;
}
