#pragma once

#include <QtGlobal>

class Datenstrom;
class QPageLayout;

// The page format a form was designed for, in whole points: the paper, the
// printable area and the margins that place it. The printable area is always
// taken as centred on the paper, so the margins follow from the four sizes.
// A format not filled holds zeros; the designer then asks for one.
class FormularSetup
{
public:
    FormularSetup() = default;
    // From a page layout of the printing system.
    explicit FormularSetup(const QPageLayout& layout);
    // From a printer's sizes in device dots at its horizontal resolution.
    FormularSetup(double aufloesung, double papierBreite, double papierHoehe, double druckBreite,
                  double druckHoehe);
    // Reads the stored format of that form version: four sizes in 2 to 7,
    // six values in 10 to 13 (the stored margins are computed afresh),
    // nothing in any other version.
    FormularSetup(qint64 version, Datenstrom& strom);

    void SeitenformatUebernehmen(const QPageLayout& layout);
    void SeitenformatUebernehmen(double aufloesung, double papierBreite, double papierHoehe, double druckBreite,
                                 double druckHoehe);
    // The six values of the current layout.
    bool Speichern(Datenstrom& strom) const;

    // The fewest bytes the stored format of that version takes.
    static qint64 Bytes(qint64 version);

    qint64 DruckBreite = 0;
    qint64 DruckHoehe = 0;
    qint64 RandLinks = 0;
    qint64 RandOben = 0;
    qint64 SeitenBreite = 0;
    qint64 SeitenHoehe = 0;

private:
    void RaenderBerechnen();
};
