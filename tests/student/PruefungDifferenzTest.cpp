#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "student/Pruefling.h"
#include "rules/Pruefungen.h"
#include "student/AbiturFach.h"
#include "student/AbiturStatistikDaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "student/Regelschueler.h"
#include "support/DialogRecorder.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

// 400 students of varied course paths, seeded, checked against every list of
// the shipped rule file 2027: the failed checks, their messages, the course
// markings the marking search leaves and the Abitur totals give one digest,
// recorded from the check engine before its sets were read in one pass (with
// the rule files as they are now; a change of the shipped rules needs the
// digest recorded again from the engine before the change under test). Since
// the admission's marking list chooses by the score E_I, the digest is that
// of the same engine with that goal; against the choice by the point sum only
// the courses marked 8 and the Block I totals with the final grades differ.

namespace
{
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

QString Ergebnisse()
{
    const APODatei& datei = *KUVRADaten::APODaten;
    const Menge listen(QStringLiteral(",1,8,9,10,"));
    QString text;
    for (qint64 i = 1; i <= 400; ++i) {
        SchuelerPtr s = Regelschueler::Neu(i);
        std::mt19937 z(static_cast<unsigned>(i) * 7919u);
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            for (qint64 h = 1; h <= 6; ++h) {
                const KursPtr k = fach->KursZeigen(h);
                if (!k)
                    continue;
                if (z() % 5 == 0)
                    k->Note = datei.NotensystemVonHalbjahr(h)->WertToKuerzel(z() % 16);
                if (z() % 25 == 0)
                    k->vorhanden = !k->vorhanden;
                if (z() % 30 == 0)
                    k->Markierung->Einfuegen(qint64(z() % 6));
            }
        }
        Pruefling p(*s);
        p.Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *s->zAktuelleAPO),
                  true);
        const MengePtr alle = p.AlleFehler();
        text += QStringLiteral("S%1 %2\n").arg(i).arg(alle->Ausgeben());
        for (qint64 k = 1; k <= alle->Anzahl(); ++k)
            text +=
                alle->Element(k) + QLatin1Char(' ') + p.FehlerText(alle->Element(k).toLongLong()) + QLatin1Char('\n');
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            text += fach->Fachkuerzel;
            for (qint64 h = 1; h <= 6; ++h) {
                if (const KursPtr k = fach->KursZeigen(h))
                    text += QLatin1Char(' ') + k->Markierung->Ausgeben();
            }
            text += QLatin1Char('\n');
        }
        s->BerechneAbiturStatistik();
        text += QStringLiteral("B1 %1 B2 %2 %3\n")
                    .arg(s->AbiturStatistik->Block1Summe)
                    .arg(s->AbiturStatistik->Block2Summe)
                    .arg(s->AbiturStatistik->EndNote);
    }
    return text;
}
} // namespace

TEST(PruefungDifferenz, VierhundertSchuelerWieVorher)
{
    DialogRecorderGuard rec;
    Pruefungen::Init();
    KUVRADaten::SetzeAPOOrdner(Ausgabe);
    BasisEinstellungen::AktuelleAPOKennung = 127;
    ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
    const QString text = Ergebnisse();
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    EXPECT_EQ(digest.toStdString(), "77478c14489181666bd24786603bd33ad87d2ea70c06041cddaf0d046ad3e58d")
        << text.left(2000).toStdString();
    KUVRADaten::SetzeAPOOrdner(QString());
    KUVRADaten::Zuruecksetzen();
    BasisEinstellungen::Init();
}
