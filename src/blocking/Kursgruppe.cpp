#include "blocking/Kursgruppe.h"

Kursgruppe::Kursgruppe(const QString& fach, const QString& markAuswahl)
    : Fach(fach)
    , MarkAuswahl(markAuswahl)
{
}
