#include "ui/forms/Formularfenster.h"

#include "forms/Formular.h"
#include "ui/forms/MarkDialog.h"

#include <QPointer>

void Formularfenster::MarkierungenBearbeiten()
{
    Formular* formular = AktuellesFormular();
    if (!formular)
        return;
    const QPointer<Formularfenster> selbst(this);
    {
        // A dialog of its own each time, without a parent window; it edits
        // copies, so nothing of the form changes before it has closed.
        MarkDialog dialog;
        dialog.Eintragen(*formular);
        dialog.exec();
        if (!selbst || formular != AktuellesFormular())
            return;
        if (dialog.DarstellungGeaendert) {
            // By position: the subject styles first, the course styles after
            // them, each in the order the dialog listed them. The copies
            // themselves become the form's styles.
            qint64 k = 0;
            for (const MarkDarstellungPtr& d : dialog.FachDarstellung)
                formular->MarkDarstellungErsetzen(k++, d);
            for (const MarkDarstellungPtr& d : dialog.KursDarstellung)
                formular->MarkDarstellungErsetzen(k++, d);
        }
    }
    // The marking display counts as a change of the form in every case.
    UpdateZeichenebene(true, true);
}
