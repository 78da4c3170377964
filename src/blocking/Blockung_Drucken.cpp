// The text overview of a blocking on the pages of one print job.

#include "blocking/Blockung.h"

#include "blocking/Blockmengen.h"
#include "blocking/BlockungsDruck.h"

namespace
{
// A course's label in the printout: subject, course kind and number, run
// together (MGK2).
QString Kurslabel(const Kursgruppe& gruppe, qint64 nummer)
{
    return gruppe.Fach + gruppe.KursArt + QString::number(nummer);
}
} // namespace

void Blockung::DruckenUebersicht(BlockungsDruck& drucker)
{
    // Cursor and page number are members that the print steps below share and advance; they are
    // reset here so that a second printout does not go on where the last one ended. The heading
    // must come first because it sets the cursor for what follows.
    zDruckCursor = 0;
    zDruckSeite = 1;
    DruckenKopf(drucker);
    for (qint64 i = 0; i <= TeilBlockungMax(); ++i) {
        const TeilblockungPtr teil = TeilBlockungZeigen(i);
        DruckenBlockung(drucker, *teil);
        DruckenUmwahl(drucker, *teil);
        DruckenKurse(drucker, *teil);
    }
}

void Blockung::DruckenKopf(BlockungsDruck& drucker)
{
    const qint64 groesse = drucker.VerResPoint(10);
    // The cursor is set, not advanced, so the heading also serves each further page. It leaves the
    // cursor on its second line, at 14 + 14 = 28 points.
    zDruckCursor = drucker.VerResPoint(14);
    drucker.TextZentriert(drucker.Schulname(), 0, zDruckCursor, drucker.DruckBreite(), groesse);
    const QString zeile = drucker.DateiName() + QStringLiteral(" - Übersicht - Blockung ") + Bezeichnung +
        QStringLiteral(" - ") + drucker.HalbjahrKuerzel(Halbjahr) + QStringLiteral(" - ") + QStringLiteral(" Stand ") +
        drucker.Datum() + QStringLiteral(" ") + QStringLiteral(" Seite ") + QString::number(zDruckSeite);
    zDruckCursor += drucker.VerResPoint(14);
    drucker.TextZentriert(zeile, 0, zDruckCursor, drucker.DruckBreite(), groesse);
}

// Called before a line is written, while the cursor still stands on the previous one. Beyond 100
// points above the lower edge it starts a new page; exactly on that limit printing goes on.
void Blockung::NeueSeiteCheck(BlockungsDruck& drucker)
{
    const qint64 umbruch = drucker.DruckHoehe() - drucker.VerResPoint(100);
    if (zDruckCursor <= umbruch)
        return;
    drucker.NaechsteSeite();
    // The page number has to rise before DruckenKopf, which prints it. The heading resets the
    // cursor to 28 points, and the extra 10 put it at 38 before the caller adds its own line step.
    ++zDruckSeite;
    DruckenKopf(drucker);
    zDruckCursor += drucker.VerResPoint(10);
}

void Blockung::DruckenBlockung(BlockungsDruck& drucker, const Teilblockung& teil)
{
    const qint64 groesse = drucker.VerResPoint(8);
    NeueSeiteCheck(drucker);
    zDruckCursor += drucker.VerResPoint(30);
    drucker.TextSchreiben(teil.Bezeichnung, 5, zDruckCursor, groesse, true);
    zDruckCursor += drucker.VerResPoint(6);
    // Prints one line per block, with the number of students in it and the labels of its courses.
    // A course lying in several blocks appears in each of their lines.
    for (qint64 b = 1; b <= teil.Blockzahl; ++b) {
        NeueSeiteCheck(drucker);
        zDruckCursor += drucker.VerResPoint(14);
        const MengePtr imBlock = teil.SchuelerImBlock(b);
        // A null set from SchuelerImBlock is printed as 0.
        drucker.TextSchreiben(QStringLiteral("Block ") + teil.BlockBezeichnung(b) + QStringLiteral(": (") +
                                  QString::number(imBlock ? imBlock->Anzahl() : 0) + QLatin1Char(')'),
                              5, zDruckCursor, groesse, false);
        // The label column starts anew for each block and moves right by a fixed step for each
        // course found, whatever the width of the label.
        qint64 x = drucker.HorResPoint(100);
        for (qint64 j = 0; j <= teil.KursgruppenMax(); ++j) {
            const KursgruppePtr gruppe = teil.KursgruppeZeigen(j);
            for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
                if (!gruppe->ZeigeKurs(k)->Bloecke->Enthalten(b))
                    continue;
                drucker.TextSchreiben(Kurslabel(*gruppe, k), x, zDruckCursor, groesse, false);
                // The step is converted vertically, as the layout has always been.
                x += drucker.VerResPoint(40);
            }
        }
    }
}

void Blockung::DruckenUmwahl(BlockungsDruck& drucker, const Teilblockung& teil)
{
    const qint64 anzahl = teil.Umwahlen->Anzahl();
    // Without entries the whole section is dropped, heading and spacing included, and the cursor
    // stays where it is.
    if (anzahl == 0)
        return;
    const qint64 groesse = drucker.VerResPoint(8);
    NeueSeiteCheck(drucker);
    zDruckCursor += drucker.VerResPoint(30);
    drucker.TextSchreiben(QStringLiteral("Umwahlen:  ") + QString::number(anzahl), 5, zDruckCursor, groesse, true);
    zDruckCursor += drucker.VerResPoint(6);
    for (qint64 i = 1; i <= anzahl; ++i) {
        // Checked for each name, so that a long list can run on over several pages.
        NeueSeiteCheck(drucker);
        zDruckCursor += drucker.VerResPoint(14);
        drucker.TextSchreiben(drucker.SchuelerName(teil.Umwahlen->Element(i).toLongLong()), drucker.HorResPoint(5),
                              zDruckCursor, groesse, false);
    }
}

void Blockung::DruckenKurse(BlockungsDruck& drucker, const Teilblockung& teil)
{
    const qint64 groesse = drucker.VerResPoint(8);
    zDruckCursor += drucker.VerResPoint(6);
    for (qint64 j = 0; j <= teil.KursgruppenMax(); ++j) {
        const KursgruppePtr gruppe = teil.KursgruppeZeigen(j);
        NeueSeiteCheck(drucker);
        zDruckCursor += drucker.VerResPoint(24);
        const qint64 x0 = drucker.HorResPoint(5);
        const QString fachname = drucker.FachName(gruppe->Fach);
        drucker.TextSchreiben(fachname, x0, zDruckCursor, groesse, true);
        // The count follows the bold subject name at its measured width plus a gap, so long names
        // push it to the right. It is taken from the group's FachSchueler and not summed from the
        // courses.
        const qint64 xAnzahl = x0 + drucker.TextBreite(fachname) + drucker.HorResPoint(20);
        drucker.TextSchreiben(QLatin1Char('(') + QString::number(gruppe->FachSchueler->Anzahl()) +
                                  QStringLiteral(" Schüler*innen)"),
                              xAnzahl, zDruckCursor, groesse, false);

        const bool lk = gruppe->IstLK();
        // The columns begin at 5, 55 and 115 points. The teacher's name follows at 225 in LK
        // groups and at 315 in others, whose figures can be longer by the two counts for the third
        // and fourth subject.
        const qint64 xBloecke = x0 + drucker.HorResPoint(50);
        const qint64 xZahlen = xBloecke + drucker.HorResPoint(60);
        const qint64 xLehrer = xZahlen + drucker.HorResPoint(lk ? 110 : 200);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDaten& kurs = *gruppe->ZeigeKurs(k);
            zDruckCursor += drucker.VerResPoint(14);
            QStringList bloecke;
            // The blocks are printed by their names in this part-blocking, not by the numbers
            // stored in the set.
            for (const QString& e : Blockmengen::Elemente(*kurs.Bloecke))
                bloecke.append(teil.BlockBezeichnung(Blockmengen::Zahl(e)));
            const Menge& schueler = *kurs.Schueler;
            // Gives for example "18 (10w/8m) | 12 x Klausur"; the sex code is 1 for w and 0 for m.
            QString zahlen = QString::number(schueler.Anzahl()) + QStringLiteral(" (") +
                QString::number(drucker.SchuelerMitGeschlecht(1, schueler)) + QStringLiteral("w/") +
                QString::number(drucker.SchuelerMitGeschlecht(0, schueler)) + QStringLiteral("m)") +
                QStringLiteral(" | ") + QString::number(drucker.KlausurSchueler(schueler, gruppe->Fach)) +
                QStringLiteral(" x Klausur");
            // LK groups never show these counts. In the others each one appears if the subject can
            // carry that marking in this half-year, even when the count is 0.
            if (!lk) {
                if (drucker.MarkierungMoeglich(3, Halbjahr, gruppe->Fach))
                    zahlen += QStringLiteral(" | ") + QString::number(drucker.DrittesFach(schueler, gruppe->Fach)) +
                        QStringLiteral(" x 3.Fach");
                if (drucker.MarkierungMoeglich(4, Halbjahr, gruppe->Fach))
                    zahlen += QStringLiteral(" | ") + QString::number(drucker.ViertesFach(schueler, gruppe->Fach)) +
                        QStringLiteral(" x 4.Fach");
            }
            drucker.TextSchreiben(Kurslabel(*gruppe, k), x0, zDruckCursor, groesse, false);
            drucker.TextSchreiben(QStringLiteral("Block ") + bloecke.join(QLatin1Char(',')), xBloecke, zDruckCursor,
                                  groesse, false);
            drucker.TextSchreiben(zahlen, xZahlen, zDruckCursor, groesse, false);
            drucker.TextSchreiben(kurs.LiefereLehrerName(), xLehrer, zDruckCursor, groesse, false);
        }
    }
    // Leaves a gap below the last course before the next part-blocking begins.
    zDruckCursor += drucker.VerResPoint(14);
}
