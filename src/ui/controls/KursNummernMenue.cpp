#include "ui/controls/KursNummernMenue.h"

#include "blocking/Kursgruppe.h"

KursNummernMenue::KursNummernMenue(const Kursgruppe& gruppe, qint64 block, QWidget* parent)
    : QMenu(parent)
{
    for (qint64 i = 1; i <= gruppe.Kurszahl(); ++i) {
        const KursDatenPtr kurs = gruppe.ZeigeKurs(i);
        if (!kurs || !kurs->Bloecke || !kurs->Bloecke->Enthalten(block))
            continue;
        const qint64 schueler = kurs->Schueler ? kurs->Schueler->Anzahl() : 0;
        addAction(QStringLiteral("Kurs Nr.") + QString::number(i) + QStringLiteral(" - ") + QString::number(schueler) +
                  QStringLiteral(" Schüler*innen"));
    }
}
