#pragma once

#include "blocking/SchuelerFachInformation.h"
#include "blocking/Umwahlgrundlage.h"

#include <QtGlobal>

#include <vector>

// Whether one student must change a course choice in a part-blocking: his
// subjects there cannot all be taken in courses whose blocks are pairwise
// distinct. A subject is fixed when its group has one course or the student
// sits in a course closed for redistribution; fixed courses occupy their
// blocks. The cheap tests come first (collision of fixed courses, free
// against needed blocks, forcing single candidates); only then a depth-first
// search over the open subjects. The whole decision runs in the constructor.
class SchuelerUmwahlDaten
{
public:
    SchuelerUmwahlDaten(qint64 id, const Umwahlgrundlage& grundlage);

    qint64 SchuelerID = 0;
    bool MussUmwaehlen = false;
    qint64 FreieBloecke = 0;
    qint64 BenoetigteBloecke = 0;

private:
    void PruefeUmwahl();
    bool BearbeiteEinzelKurs();
    bool Moeglich(size_t index);
    void StreicheBlock(qint64 block);
    qint64 SucheNaechstenKurs(qint64 k, const SchuelerFachInformation& fach) const;
    void Besetze(qint64 block);

    std::vector<SchuelerFachInformation> zFachInfoListe;
    // Per block number (index 0 unused).
    std::vector<bool> zBlockBesetzt;
    qint64 zAnzahlBloecke = 0;
};
