/*
 * Reads each group's subject students and course count once, then creates the seat variables
 * student by student, group by group. A flat membership table is filled alongside, so that
 * membership can be told even where a group has no courses and hence no seat literal.
 */
#include "blocking/MAPSchuelerInKurs.h"

#include "blocking/Codierer.h"
#include "blocking/Teilblockung.h"

#include <QSet>

MAPSchuelerInKurs::MAPSchuelerInKurs(Codierer& codierer, const Teilblockung& teilblockung,
                                     const std::vector<qint64>& schuelerIDs)
{
    // The subject students of every group as numbers, read once: the set's
    // text form would be searched anew for every student.
    std::vector<QSet<qint64>> fachSchueler;
    std::vector<qint64> kurszahl;
    for (qint64 g = 0; g <= teilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teilblockung.KursgruppeZeigen(g);
        QSet<qint64> menge;
        for (const QString& element : gruppe->FachSchueler->Ausgeben().split(QLatin1Char(','), Qt::SkipEmptyParts))
            menge.insert(element.trimmed().toLongLong());
        fachSchueler.push_back(std::move(menge));
        kurszahl.push_back(gruppe->Kurszahl());
    }

    zGruppenzahl = static_cast<qint64>(fachSchueler.size());
    zFachschueler.assign(schuelerIDs.size() * fachSchueler.size(), 0);
    zSchuelerListe.reserve(schuelerIDs.size());
    for (const qint64 id : schuelerIDs) {
        MAPSchuelerKurse kurse(id);
        qint64 c = 1;
        for (size_t g = 0; g < fachSchueler.size(); ++g) {
            if (fachSchueler[g].contains(id)) {
                // The student is not in zSchuelerListe yet, so its size is his row here, the s - 1
                // that IstFachschueler uses.
                zFachschueler[zSchuelerListe.size() * fachSchueler.size() + g] = 1;
                for (qint64 j = 1; j <= kurszahl[g]; ++j, ++c)
                    kurse.NeuerKurs(c, static_cast<qint64>(g), codierer.NeueVariable());
            } else {
                // Courses of a group he is not in still use up their global numbers: with 2, 3 and
                // 2 courses, a student of the third group alone gets 6 and 7.
                c += kurszahl[g];
            }
        }
        zSchuelerListe.push_back(std::move(kurse));
    }
}
