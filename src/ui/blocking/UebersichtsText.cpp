/*
 * Turns a blocking into a flat list of text lines, with the flag set on headings and an empty
 * Zeile as spacer. Zeilen walks the part-blockings and appends for each its blocks, then the
 * Umwahlen, then the courses by group. Names and pupil counts come from the shared KUVRADaten;
 * where its pupil list or APO data is missing, names stay empty and counts become 0.
 */
#include "ui/blocking/UebersichtsText.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"

namespace
{
using UebersichtsText::Zeile;

// The parts are joined without spaces: Fach M, KursArt GK and course 2 give MGK2.
QString Kurscode(const Kursgruppe& g, qint64 k)
{
    return g.Fach + g.KursArt + QString::number(k);
}

void SchreibeBlockung(QList<Zeile>& zeilen, const Teilblockung& t)
{
    zeilen.append({t.Bezeichnung, true});
    // Blocks and courses are numbered from 1, course groups from 0, hence the different loop
    // bounds.
    for (qint64 i = 1; i <= t.Blockzahl; ++i) {
        const MengePtr imBlock = t.SchuelerImBlock(i);
        QString text = QStringLiteral("  Block ") + t.BlockBezeichnung(i) + QStringLiteral(": (") +
            QString::number(imBlock ? imBlock->Anzahl() : 0) + QStringLiteral(")   ");
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
            for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k) {
                // A course that lies in several blocks is listed on the line of each of them.
                if (gruppe.ZeigeKurs(k)->Bloecke->Enthalten(i))
                    text += Kurscode(gruppe, k) + QStringLiteral("  ");
            }
        }
        zeilen.append({text, false});
    }
    zeilen.append(Zeile {});
}

void SchreibeUmwahlen(QList<Zeile>& zeilen, const Teilblockung& t)
{
    // With no entries the whole section is left out, its heading and spacer included.
    if (!t.Umwahlen || t.Umwahlen->Leer())
        return;
    zeilen.append({QStringLiteral("Umwahlen:  ") + QString::number(t.Umwahlen->Anzahl()), true});
    const auto& schueler = KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= t.Umwahlen->Anzahl(); ++i) {
        // The set hands out its elements by position from 1; each is converted to the number by
        // which the pupil's name is looked up.
        const qint64 id = t.Umwahlen->Element(i).toLongLong();
        zeilen.append({QStringLiteral("  ") + (schueler ? schueler->LIefereNamebyID(id) : QString()), false});
    }
    zeilen.append(Zeile {});
}

bool MarkierungMoeglich(qint64 markierung, qint64 halbjahr, const QString& fach)
{
    // Only the first APO entry is asked. If the data or that entry is missing the answer is false,
    // and SchreibeKurse then leaves out the third and fourth subject counts.
    const auto& apo = KUVRADaten::APODaten;
    return apo && !apo->APO.empty() && apo->APO.front() &&
        apo->APO.front()->MarkierungMoeglich(markierung, halbjahr, fach);
}

void SchreibeKurse(QList<Zeile>& zeilen, const Teilblockung& t, qint64 halbjahr)
{
    const auto& schueler = KUVRADaten::alleSchueler;
    const auto& apo = KUVRADaten::APODaten;
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const Kursgruppe& gruppe = *t.KursgruppeZeigen(g);
        zeilen.append({(apo ? apo->FachNameVonKuerzel(gruppe.Fach) : QString()) + QStringLiteral("  (") +
                           QString::number(gruppe.FachSchueler->Anzahl()) + QStringLiteral(" Schüler*innen)"),
                       true});
        // Advanced courses never count third or fourth subjects.
        const bool lk = gruppe.IstLK();
        // Possible marks depend on the subject and half-year, not on the course, so they are
        // worked out once per group.
        const bool dritte = !lk && MarkierungMoeglich(3, halbjahr, gruppe.Fach);
        const bool vierte = !lk && MarkierungMoeglich(4, halbjahr, gruppe.Fach);
        for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k) {
            const KursDaten& kurs = *gruppe.ZeigeKurs(k);
            // The course stores block numbers; the line shows their designations, joined by
            // commas.
            QStringList bloecke;
            for (qint64 b = 1; b <= kurs.Bloecke->Anzahl(); ++b)
                bloecke << t.BlockBezeichnung(kurs.Bloecke->Element(b).toLongLong());
            const Menge& s = *kurs.Schueler;
            // Builds a line such as "  MGK2  Block A,C  21 (12w/9m) | 8 x Klausur". Code 1 is
            // counted as w and code 0 as m.
            QString text = QStringLiteral("  ") + Kurscode(gruppe, k) + QStringLiteral("  Block ") +
                bloecke.join(QLatin1Char(',')) + QStringLiteral("  ") + QString::number(s.Anzahl()) +
                QStringLiteral(" (") + QString::number(schueler ? schueler->SchuelerMitGeschlecht(1, s) : 0) +
                QStringLiteral("w/") + QString::number(schueler ? schueler->SchuelerMitGeschlecht(0, s) : 0) +
                QStringLiteral("m)") + QStringLiteral(" | ") +
                QString::number(schueler ? schueler->KlausurSchueler(s, gruppe.Fach, KUVRADaten::AktuellesHalbjahr())
                                         : 0) +
                QStringLiteral(" x Klausur");
            // A count of 0 is still written, whereas a mark that is not possible leaves out its
            // part of the line.
            if (dritte)
                text += QStringLiteral(" | ") +
                    QString::number(schueler ? schueler->SchuelerAnzahlDrittesFach(s, gruppe.Fach) : 0) +
                    QStringLiteral(" x 3.Fach");
            if (vierte)
                text += QStringLiteral(" | ") +
                    QString::number(schueler ? schueler->SchuelerAnzahlViertesFach(s, gruppe.Fach) : 0) +
                    QStringLiteral(" x 4.Fach");
            text += QStringLiteral(" | ") + kurs.LiefereLehrerName();
            zeilen.append({text, false});
        }
        zeilen.append(Zeile {});
    }
    // Each group has already added a spacer, so this second one sets part-blockings further apart
    // than groups.
    zeilen.append(Zeile {});
}
} // namespace

namespace UebersichtsText
{
QList<Zeile> Zeilen(const Blockung& blockung)
{
    QList<Zeile> zeilen;
    for (qint64 i = 0; i <= blockung.TeilBlockungMax(); ++i) {
        const TeilblockungPtr t = blockung.TeilBlockungZeigen(i);
        // A part-blocking without course groups has a KursgruppenMax below 0 and is skipped
        // entirely, so its name and blocks do not appear either.
        if (!t || t->KursgruppenMax() < 0)
            continue;
        SchreibeBlockung(zeilen, *t);
        SchreibeUmwahlen(zeilen, *t);
        SchreibeKurse(zeilen, *t, blockung.Halbjahr);
    }
    return zeilen;
}
} // namespace UebersichtsText
