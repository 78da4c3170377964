// The judgement of a student's Abitur examination: passed, failed, or not
// complete and what is still needed (also the admission, without which the
// total is not known). It reads the totals and the forecast,
// which the caller computed for the same student, and computes nothing
// itself.
#include "student/Abiturdaten.h"

#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "rules/Notensystem.h"
#include "student/AbiturprognoseDaten.h"
#include "student/AbiturStatistikDaten.h"

#include <QStringList>

namespace
{
// The platform's end-of-line sequence.
const QString NL = QStringLiteral("\n");

// A needed oral result of 16 points or more lies beyond the best grade.
constexpr qint64 Unerreichbar = 16;

class Benennung
{
public:
    Benennung()
        : zAPO(APOHalter::APODaten)
    {
        // The needed grade is named in the grade system that rates the Abitur
        // examinations: the one of the half-year position after the last
        // course half-year, wherever that lies in the rule file.
        if (zAPO)
            zNoten = zAPO->NotensystemVonHalbjahr(zAPO->HalbjahrMax() + 1);
    }

    // Without a rule file names and grades come out as empty texts.
    QString Name(const AbiturFach& fach) const { return zAPO ? zAPO->FachNameVonKuerzel(fach.Kuerzel) : QString(); }
    QString Note(qint64 punkte) const { return zNoten ? zNoten->WertToKuerzel(punkte) : QString(); }

private:
    std::shared_ptr<APODatei> zAPO;
    std::shared_ptr<Notensystem> zNoten;
};

const QString NichtBestanden = QStringLiteral("nicht bestanden");
} // namespace

QString Abiturdaten::PruefAnalyse(const AbiturStatistikDaten& statistik, const AbiturprognoseDaten& prognose)
{
    const Benennung benennung;
    const QString d = QString::number(statistik.Defizitgrenze);
    Menge schwach;
    for (qint64 i = 1; i <= 4; ++i)
        if (statistik.AbiGesamt[i] < statistik.Defizitgrenze)
            schwach.Einfuegen(i);
    const bool beideLK = schwach.Enthalten(qint64 {1}) && schwach.Enthalten(qint64 {2});
    const qint64 anzahlSchwach = schwach.Anzahl();
    auto fach = [this](qint64 i) { return LiefereAbiturfach(i); };
    auto name = [&](qint64 i) { return benennung.Name(*fach(i)); };

    if (Abgeschlossen()) {
        const QString verloren = QStringLiteral("• Die Abiturprüfung ist nicht bestanden!") + NL;
        if (statistik.Block2Summe < statistik.Minimum) {
            Status = NichtBestanden;
            return verloren + QStringLiteral("Erreichte Punktsumme: ") + QString::number(statistik.Block2Summe);
        }
        if (beideLK) {
            Status = NichtBestanden;
            return verloren + QStringLiteral("In beiden Leistungskursen wurden keine ") + d +
                QStringLiteral(" Punkte erreicht.") + NL;
        }
        if (anzahlSchwach == 3) {
            Status = NichtBestanden;
            return verloren + QStringLiteral("Nur in einem Prüfungsfach sind ") + d +
                QStringLiteral(" Punkte erreicht.");
        }
        if (anzahlSchwach == 4) {
            Status = NichtBestanden;
            return verloren + QStringLiteral("In keinem Prüfungsfach sind ") + d + QStringLiteral(" Punkte erreicht.");
        }
        // Passed needs the whole total. Block I counts the courses that the
        // admission check chose; before that check it is 0, and the verdict
        // waits for it.
        if (statistik.Block1Summe <= 0) {
            Status.clear();
            return QStringLiteral("• Die Abiturprüfung ist abgeschlossen, die Zulassung ist aber noch nicht "
                                  "geprüft.") +
                NL +
                QStringLiteral("Block I und die Gesamtpunktzahl stehen erst nach der Prüfung der Zulassung fest.") +
                NL + QStringLiteral("Erreichte Punktsumme im Abiturbereich: ") + QString::number(statistik.Block2Summe);
        }
        // A total below the final-grade table gives no Abitur grade.
        if (statistik.EndNote.isEmpty() && !statistik.Notenbereich.isEmpty()) {
            Status = NichtBestanden;
            return verloren + QStringLiteral("Die Gesamtpunktzahl ") + QString::number(statistik.EndSumme) +
                QStringLiteral(" ergibt keine Abiturnote (") + statistik.Notenbereich + QStringLiteral(").");
        }
        Status = QStringLiteral("bestanden");
        return QStringLiteral("W Die Abiturprüfung ist bestanden!") + NL + QStringLiteral("Erreichte Punktsumme: ") +
            QString::number(statistik.Block2Summe);
    }

    QString t = QStringLiteral("• Die Abiturprüfung ist noch nicht abgeschlossen.") + NL;

    // Missing grades: nothing more can be judged until they are entered.
    QString fehlend;
    if (mitLernleistung && NoteLernleistung.isEmpty())
        fehlend += QStringLiteral("Note für die besondere Lernleistung") + NL;
    for (qint64 i = 1; i <= 4; ++i)
        if (!fach(i)->NoteEingetragen())
            fehlend += QString::number(i) + QStringLiteral(". Fach ") + name(i) + NL;
    if (!fehlend.isEmpty())
        return t + NL + QStringLiteral("Folgende Prüfungsnoten sind noch nicht eingetragen:") + NL + fehlend;

    QStringList abweichung;
    for (qint64 i = 1; i <= 3; ++i)
        if (fach(i)->Abweichung() >= statistik.Abweichung && !fach(i)->Abgeschlossen())
            abweichung << QString::number(i) + QStringLiteral(". Fach ") + name(i);
    if (!abweichung.isEmpty())
        t += NL + QStringLiteral("Abweichungsprüfungen sind in folgenden Fächern notwendig:") + NL +
            abweichung.join(QStringLiteral(", ")) + NL;

    if (statistik.Block2Summe < statistik.Minimum) {
        t += NL + QStringLiteral("Im Abiturbereich müssen mindestens ") + QString::number(statistik.Minimum) +
            QStringLiteral(" Punkte erreicht werden.") + NL;
        if (prognose.AbiMaximal < statistik.Minimum) {
            t += QStringLiteral("Durch weitere Prüfungen können maximal ") + QString::number(prognose.AbiMaximal) +
                QStringLiteral(" Punkte erreicht werden.") + NL +
                QStringLiteral("Die Abiturprüfung ist nicht bestanden!") + NL;
            Status = NichtBestanden;
        } else {
            t += QStringLiteral("Durch die ausstehenden Prüfungen kann diese Punktzahl noch erreicht werden.") + NL;
        }
    }

    const QString unerfuellbar = QStringLiteral("Die Bedingung kann demnach nicht mehr erfüllt werden.") + NL;
    if (!beideLK) {
        if (anzahlSchwach != 3)
            return t;
        t += NL + QStringLiteral("In zwei Prüfungsfächern müssen jeweils mindestens ") + d +
            QStringLiteral(" Punkte erreicht werden.") + NL;
        bool moeglich = false;
        for (qint64 i = 1; i <= 3; ++i) {
            const QString im = QStringLiteral("Im ") + QString::number(i) + QStringLiteral(". Fach ") + name(i);
            if (!schwach.Enthalten(i))
                t += im + QStringLiteral(" ist die erforderliche Punktzahl bereits erreicht.") + NL;
            else if (fach(i)->Abgeschlossen())
                t += im + QStringLiteral(" ist die Prüfung bereits abgeschlossen.") + NL;
            else if (prognose.PunkteOptimal[i] < Unerreichbar) {
                t += QStringLiteral("Im Fach ") + name(i) + QStringLiteral(" müsste dafür mindestens die Note ") +
                    benennung.Note(prognose.PunkteOptimal[i]) + QStringLiteral(" erreicht werden.") + NL;
                moeglich = true;
            } else
                t += im + QStringLiteral(" kann die erforderliche Punktzahl nicht mehr erreicht werden.") + NL;
        }
        if (moeglich)
            return t;
        Status = NichtBestanden;
        return t + NL + unerfuellbar + QStringLiteral("Die Abiturprüfung ist nicht bestanden!.") + NL;
    }

    // Both advanced courses are weak: at least one of them must reach the limit.
    qint64 moeglich = 0;
    auto zeile = [&](qint64 i) {
        QString z = QStringLiteral("Im ") + QString::number(i) + QStringLiteral(". Fach ") + name(i);
        if (fach(i)->Abgeschlossen())
            z += QStringLiteral(" ist die Prüfung bereits abgeschlossen.");
        else if (prognose.PunkteOptimal[i] < Unerreichbar) {
            z += QStringLiteral(" müsste dafür mindestens die Note ") + benennung.Note(prognose.PunkteOptimal[i]) +
                QStringLiteral(" erreicht werden.");
            ++moeglich;
        } else
            z += QStringLiteral(" kann die erforderliche Punktzahl nicht mehr erreicht werden.");
        return z + NL;
    };
    t += NL + QStringLiteral("Mindestens in einem Leistungsfach müssen ") + d +
        QStringLiteral(" Punkte erreicht werden.") + NL;
    t += zeile(1);
    t += zeile(2);
    t += NL;
    const QString verloren = unerfuellbar + QStringLiteral("Die Abiturprüfung ist nicht bestanden!");
    if (moeglich == 0) {
        Status = NichtBestanden;
        return t + verloren;
    }
    if (anzahlSchwach < 4)
        return t;
    t += QStringLiteral("Insgesamt müssen in zwei Prüfungsfächern jeweils mindestens ") + d +
        QStringLiteral(" Punkte erreicht werden.") + NL;
    t += zeile(3);
    if (moeglich >= 2)
        return t;
    Status = NichtBestanden;
    return t + verloren;
}
