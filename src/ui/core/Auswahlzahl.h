#pragma once

#include <QString>
#include <QtGlobal>

// The count line of a student selection, with a blank before and after the
// words: "1 Schüler*in ausgewählt ", otherwise "n Schüler*innen ausgewählt ".
inline QString Auswahlzahl(qint64 anzahl)
{
    return QString::number(anzahl) +
        (anzahl == 1 ? QStringLiteral(" Schüler*in ausgewählt ") : QStringLiteral(" Schüler*innen ausgewählt "));
}
