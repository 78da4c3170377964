// The check engine keeps what it derives from a regulation version's rules
// for every student the version checks (the decoded course filters, the
// effects of the marking changes). An edit of the rules must reach the very
// next check: here a marking's rules change between two runs over the same
// students, and the run under the edited rules must give what a copy of the
// version, which starts with empty caches, gives. The course statistics
// that a marking recomputes within a run use the run's tables: they must
// equal those of an evaluation of their own.

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Markierung.h"
#include "rules/Markierungscache.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursStatistikDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Pruefling.h"
#include "student/Regelschueler.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

namespace
{
// "Laufbahn" and "Zulassung" for 30 students under the version: the failed
// checks and the course markings the marking search leaves.
QString Ergebnisse(const std::shared_ptr<APOGost>& apo)
{
    const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",1,8,")),
                          *apo);
    QString text;
    for (qint64 i = 1; i <= 30; ++i) {
        const SchuelerPtr s = Regelschueler::Neu(i);
        s->zAktuelleAPO = apo;
        Pruefling p(*s);
        p.Pruefen(lauf, true);
        text += QStringLiteral("S%1 %2\n").arg(i).arg(p.AlleFehler()->Ausgeben());
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            text += fach->Fachkuerzel;
            for (qint64 h = 1; h <= 6; ++h)
                if (const KursPtr k = fach->KursZeigen(h))
                    text += QLatin1Char(' ') + k->Markierung->Ausgeben();
            text += QLatin1Char('\n');
        }
    }
    return text;
}

class Regelcache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pruefungen::Init();
        KUVRADaten::SetzeAPOOrdner(QStringLiteral(KUVRA_APO_AUSGABE));
        BasisEinstellungen::AktuelleAPOKennung = 127;
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    }
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }
    DialogRecorderGuard rec;
};

QString Statistik(const KursStatistikDaten& k)
{
    QString text = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                       .arg(k.LKAnzahl)
                       .arg(k.LKWertung)
                       .arg(k.LKDefizite)
                       .arg(k.GKAnzahl)
                       .arg(k.GKWertung)
                       .arg(k.GKDefizite)
                       .arg(k.LKPunktSumme)
                       .arg(k.GKPunktSumme)
                       .arg(k.Block1Summe);
    for (const qint64 n : k.Kurse)
        text += QLatin1Char(' ') + QString::number(n);
    return text + QLatin1Char(' ') + QString::number(k.Ausgleich);
}
} // namespace

// A check object of a derived kind: the record's formulas get an
// evaluation of their own, as before the run's tables served them.
class EigeneAuswertung : public Pruefling
{
public:
    using Pruefling::Pruefling;
};

TEST_F(Regelcache, KursstatistikImLaufWieEigeneAuswertung)
{
    const std::shared_ptr<APOGost> apo = Regelschueler::Neu(1)->zAktuelleAPO;
    const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, Menge(QStringLiteral(",1,8,")),
                          *apo);
    const QString leer = Statistik(KursStatistikDaten());
    qint64 berechnet = 0;
    for (qint64 i = 1; i <= 60; ++i) {
        const SchuelerPtr s = Regelschueler::Neu(i);
        Pruefling(*s).Pruefen(lauf, true);
        const SchuelerPtr vergleich = Regelschueler::Neu(i);
        EigeneAuswertung(*vergleich).Pruefen(lauf, true);
        const QString imLauf = Statistik(*s->KursStatistik);
        EXPECT_EQ(imLauf, Statistik(*vergleich->KursStatistik)) << i;
        berechnet += imLauf != leer ? 1 : 0;
    }
    // Markings were found, and the run computed the statistics.
    EXPECT_GT(berechnet, 10);
}

TEST_F(Regelcache, GeaenderteRegelnGeltenBeimNaechstenLauf)
{
    const std::shared_ptr<APOGost> apo = Regelschueler::Neu(1)->zAktuelleAPO;
    ASSERT_TRUE(apo);
    const MarkierungPtr angerechnet = apo->MarkierungSuchen(8);
    ASSERT_TRUE(angerechnet);

    const QString vorher = Ergebnisse(apo);
    EXPECT_GT(apo->Markierungseffekte().Anzahl(), 0);

    // The admission's marking now supersedes the written marking: the courses
    // it is set on lose theirs. A second edit in place, and a set replaced
    // as a whole, each reach the next run.
    const MengePtr ueber = angerechnet->Ueber;
    angerechnet->Ueber = std::make_shared<Menge>(QStringLiteral("5"));
    const QString geaendert = Ergebnisse(apo);
    EXPECT_NE(geaendert, vorher);
    EXPECT_EQ(geaendert, Ergebnisse(std::make_shared<APOGost>(*apo)));

    angerechnet->Ueber->Einfuegen(qint64(7));
    EXPECT_EQ(Ergebnisse(apo), Ergebnisse(std::make_shared<APOGost>(*apo)));

    // Back to the rules as loaded: the results as loaded.
    angerechnet->Ueber = ueber;
    EXPECT_EQ(Ergebnisse(apo), vorher);

    // Another rule file: its versions answer by their own rules.
    BasisEinstellungen::AktuelleAPOKennung = 128;
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    const std::shared_ptr<APOGost> andere = Regelschueler::Neu(1)->zAktuelleAPO;
    ASSERT_TRUE(andere);
    EXPECT_NE(andere.get(), apo.get());
    EXPECT_EQ(Ergebnisse(andere), Ergebnisse(std::make_shared<APOGost>(*andere)));
}
