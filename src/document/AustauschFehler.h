#pragma once

#include "core/NummerierterFehler.h"

#include <QString>

// A reply of the school web platform that the student list cannot take over:
// a value of the wrong kind where an array or object is expected, a missing
// key, a date without its three parts, an identifier longer than the
// document stores, or a course identifier that names no course of the
// current blocking. It reaches the exchange window, which
// reports the German message with the number and requests nothing further.
class AustauschFehler : public NummerierterFehler
{
public:
    // What went wrong, so that a report can name the kind of fault.
    enum Art : qint64 {
        KeinArray = 1,
        KeinObjekt = 2,
        SchluesselFehlt = 3,
        KeinText = 4,
        UngueltigesDatum = 5,
        UnbekannterKurs = 6,
        KeineBlockung = 7,
        ZuLang = 8,
        // More hours of absence than a course can keep.
        ZuVieleStunden = 9,
    };

    AustauschFehler(Art art, const QString& meldung)
        : NummerierterFehler(art, meldung)
    {
    }
};
