// The completion of a forecast window's working copy: missing grades as good
// as the latest known ones. The copy is never handed back to the list.
#include "student/Schueler.h"

#include "rules/APODatei.h"
#include "rules/APOHalter.h"

void Schueler::Prognose()
{
    const qint64 halbjahre = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrMax() : 0;
    for (qint64 n = 0; n <= Laufbahn->FachdatenMax(); ++n) {
        const FachDatenPtr fach = Laufbahn->FachdatenZeigen(n);
        // Grades flow forward within one subject only; half-years without a
        // course neither take nor reset the grade carried.
        QString uebertrag;
        for (qint64 h = 1; h <= halbjahre; ++h) {
            if (!fach->KursVorhanden(h))
                continue;
            const KursPtr kurs = fach->KursZeigen(h);
            if (!kurs->Note.isEmpty())
                uebertrag = kurs->Note;
            else
                kurs->Note = uebertrag;
        }
    }

    // The grade of the subject's last graded course, empty when it has none.
    auto letzteNote = [this](const QString& kuerzel) {
        const FachDatenPtr fach = kuerzel.isEmpty() ? nullptr : Laufbahn->FindeFachdaten(kuerzel);
        if (!fach)
            return QString();
        const qint64 h = fach->LetztesSemesterMitNote();
        return h > 0 ? fach->KursZeigen(h)->Note : QString();
    };
    for (qint64 k = 1; k <= 3; ++k) {
        const AbiturFachPtr abi = Abitur->LiefereAbiturfach(k);
        if (abi->NoteSchriftlich.isEmpty())
            abi->NoteSchriftlich = letzteNote(abi->Kuerzel);
    }
    const AbiturFachPtr viertes = Abitur->LiefereAbiturfach(4);
    if (viertes->NoteMuendlich().isEmpty()) {
        const QString note = letzteNote(viertes->Kuerzel);
        if (!note.isEmpty())
            viertes->SetzeMuendlicheNote(note);
    }
    PruefergebnisseLoeschen();
}
