#include "exchange/SchildExport.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dateiersatz.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/SchildAnpassung.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/AbiturFach.h"
#include "student/AbiturStatistikDaten.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Geschlechter.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QFileInfo>

namespace SchildExport
{
namespace
{
const QString kSchildTrenner = QStringLiteral("|");
const QString kASDPCTrenner = QStringLiteral(";");

// The learning period of the current half-year; an empty one when the
// settings hold none.
Lernabschnitt Abschnitt()
{
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    if (KUVRADaten::EinstellungProgramm && h >= 0 && h < qint64(KUVRADaten::EinstellungProgramm->Lernabschnitte.size()))
        if (const LernabschnittPtr& a = KUVRADaten::EinstellungProgramm->Lernabschnitte[size_t(h)])
            return *a;
    return {};
}

// The fields of one record, replacing what would break it.
class Satz
{
public:
    Satz(Datei& datei, QString datensatz)
        : zDatei(datei)
        , zDatensatz(std::move(datensatz))
    {
    }

    // A SchILD field: "|" and line breaks become blanks.
    QString Schild(QString wert, const QString& feld)
    {
        return Ersetzen(std::move(wert), feld, {u'|', u'\r', u'\n'}, {});
    }
    // A quoted ASDPC field.
    QString Zitat(QString wert, const QString& feld)
    {
        return Hilfsmittel::Hochkomma(Ersetzen(std::move(wert), feld, {u';', u'\r', u'\n'}, {u'"'}));
    }

private:
    QString Ersetzen(QString wert, const QString& feld, std::initializer_list<char16_t> leer,
                     std::initializer_list<char16_t> apostroph)
    {
        bool ersetzt = false;
        for (QChar& c : wert) {
            if (std::find(leer.begin(), leer.end(), c.unicode()) != leer.end()) {
                c = QLatin1Char(' ');
                ersetzt = true;
            } else if (std::find(apostroph.begin(), apostroph.end(), c.unicode()) != apostroph.end()) {
                c = QLatin1Char('\'');
                ersetzt = true;
            }
        }
        if (ersetzt)
            zDatei.Ersetzt.append({zDatensatz, feld});
        return wert;
    }

    Datei& zDatei;
    QString zDatensatz;
};

QString Zahl(qint64 n)
{
    return QString::number(n);
}

// The overall grade with a decimal point in place of its first comma.
QString MitPunkt(QString note)
{
    const qsizetype komma = note.indexOf(QLatin1Char(','));
    if (komma >= 0)
        note[komma] = QLatin1Char('.');
    return note;
}

bool OhneErgebnis(const Schueler& s)
{
    return s.PruefStatus().compare(QLatin1String("nicht bestanden"), Qt::CaseInsensitive) == 0 || !s.AbiturStatistik ||
        s.AbiturStatistik->EndNote.isEmpty();
}

// Every course of the blocking: part-blockings, their course groups, the
// groups' courses, in that order.
void AlleKurse(const Blockung& blockung, const std::function<void(const Kursgruppe&, qint64, const KursDaten&)>& tun)
{
    blockung.KurseDurchlaufen(
        [&](const Kursgruppe& gruppe, KursDaten& kurs, qint64, qint64, qint64 k) { tun(gruppe, k, kurs); });
}

// A student as the warning names the record.
QString Datensatzname(const Schueler& s)
{
    return s.Basis->Name + QStringLiteral(", ") + s.Basis->Vornamen;
}

qint64 AnzahlSchueler()
{
    return KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
}
} // namespace

QString BlockString(const QString& bloecke)
{
    return bloecke.size() < 2 ? QString() : bloecke.mid(1, bloecke.size() - 2);
}

Datei Kurse(const Blockung& blockung, bool mitBlockung)
{
    Datei datei;
    datei.Name = QStringLiteral("Kurse.dat");
    datei.Zeilen << QStringLiteral(
        "KursBez|Klasse|Jahr|Abschnitt|Jahrgang|Fach|Kursart|Wochenstd.|Wochenstd. KL|Kursleiter");
    const Lernabschnitt abschnitt = Abschnitt();
    AlleKurse(blockung, [&](const Kursgruppe& gruppe, qint64 nummer, const KursDaten& kurs) {
        QString bezeichnung = gruppe.Fach + QLatin1Char('_') + gruppe.KursArt + QLatin1Char('_') + Zahl(nummer);
        if (mitBlockung)
            bezeichnung +=
                QLatin1Char('(') + BlockString(kurs.Bloecke ? kurs.Bloecke->Ausgeben() : QString()) + QLatin1Char(')');
        Satz satz(datei, bezeichnung);
        const Menge leer;
        datei.Zeilen << QStringList {satz.Schild(bezeichnung, QStringLiteral("KursBez")),
                                     QString(),
                                     Zahl(abschnitt.Schuljahr),
                                     Zahl(abschnitt.Halbjahr),
                                     satz.Schild(abschnitt.Stufe, QStringLiteral("Jahrgang")),
                                     satz.Schild(SchildAnpassung::SchildFachErsetzen(
                                                     gruppe.Fach, gruppe.FachSchueler ? *gruppe.FachSchueler : leer),
                                                 QStringLiteral("Fach")),
                                     satz.Schild(gruppe.KursArt, QStringLiteral("Kursart")),
                                     Zahl(gruppe.Wochenstunden()),
                                     QString(),
                                     satz.Schild(kurs.LiefereLehrerKuerzel(), QStringLiteral("Kursleiter"))}
                            .join(kSchildTrenner);
    });
    return datei;
}

Datei Leistungsdaten(const Blockung& blockung, bool mitBlockung, const Fortschritt& fortschritt)
{
    Datei datei;
    datei.Name = QStringLiteral("SchuelerLeistungsdaten.dat");
    datei.Zeilen << QStringLiteral("Nachname|Vorname|Geburtsdatum|Jahr|Abschnitt|Fach|Fachlehrer|Kursart|Kurs|Note|"
                                   "Abiturfach|Wochenstd.|Externe Schulnr|Zusatzkraft|Wochenstd. ZK|Jahrgang|"
                                   "Jahrgänge|Fehlstd.|unentsch.Fehlstd.");
    const Lernabschnitt abschnitt = Abschnitt();
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const qint64 anzahl = AnzahlSchueler();
    for (qint64 p = 1; p <= anzahl; ++p) {
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(p);
        if (fortschritt)
            fortschritt(p, anzahl);
        const FremdsprachenPtr sprachen = s->LiefereFremdsprachen();
        if (!sprachen || sprachen->Anzahl() == 0)
            datei.OhneSprachen.append(Datensatzname(*s));
        if (!s->Laufbahn)
            continue;
        Satz satz(datei, Datensatzname(*s));
        for (qint64 f = 0; f <= s->Laufbahn->FachdatenMax(); ++f) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(f);
            if (!fach || !fach->KursVorhanden(h))
                continue;
            const KursPtr kurs = fach->KursZeigen(h);
            const KursDatenPtr block = blockung.LiefereKursDaten(s->internID, fach->Fachkuerzel);
            if (!kurs || !block)
                continue;
            const qint64 abiturfach = kurs->Abiturfach();
            datei.Zeilen
                << QStringList {satz.Schild(s->Basis->Name, QStringLiteral("Nachname")),
                                satz.Schild(s->Basis->Vornamen, QStringLiteral("Vorname")),
                                satz.Schild(s->Basis->Geburtstag, QStringLiteral("Geburtsdatum")),
                                Zahl(abschnitt.Schuljahr),
                                Zahl(abschnitt.Halbjahr),
                                satz.Schild(SchildAnpassung::SchildFachErsetzen(fach->Fachkuerzel, sprachen.get()),
                                            QStringLiteral("Fach")),
                                satz.Schild(block->LiefereLehrerKuerzel(), QStringLiteral("Fachlehrer")),
                                SchildAnpassung::SchildKursArt(fach->Fachkuerzel, *kurs),
                                satz.Schild(blockung.LiefereKursBezeichnung(s->internID, fach->Fachkuerzel, true, true,
                                                                            mitBlockung, QStringLiteral("_")),
                                            QStringLiteral("Kurs")),
                                satz.Schild(kurs->Note, QStringLiteral("Note")),
                                abiturfach == 0 ? QString() : Zahl(abiturfach),
                                Zahl(fach->Wochenstunden(h)),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                QString(),
                                Zahl(kurs->Fehl),
                                Zahl(kurs->UnentFehl)}
                       .join(kSchildTrenner);
        }
    }
    return datei;
}

Datei Abitur(const Fortschritt& fortschritt)
{
    Datei datei;
    datei.Name = QStringLiteral("SchuelerAbitur.dat");
    datei.Zeilen << QStringLiteral("Nachname|Vorname|Geburtsdatum|Zugelassen|Bestanden|Gesamtnote|Jahr|Abschnitt");
    const Lernabschnitt abschnitt = Abschnitt();
    const qint64 anzahl = AnzahlSchueler();
    for (qint64 p = 1; p <= anzahl; ++p) {
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(p);
        s->BerechneAbiturStatistik();
        if (fortschritt)
            fortschritt(p, anzahl);
        // Admission: the regulation's list "Zulassung" run through a main
        // list that calls it; admitted when it leaves no failure but warnings.
        bool zugelassen = false;
        if (const std::shared_ptr<APOGost> apo = s->AktuelleAPO()) {
            const qint64 liste = apo->PruefIDZeigenByBezeichnung(QStringLiteral("Zulassung"));
            if (liste != 0) {
                Menge listen;
                listen.Einfuegen(liste);
                s->Pruefen(Pruefliste(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *apo), false);
            }
            const MengePtr fehler = s->FehlermengeOhneWarnungen(liste);
            zugelassen = !fehler || fehler->Anzahl() == 0;
        }
        const bool bestanden = zugelassen && !OhneErgebnis(*s);
        Satz satz(datei, Datensatzname(*s));
        datei.Zeilen << QStringList {satz.Schild(s->Basis->Name, QStringLiteral("Nachname")),
                                     satz.Schild(s->Basis->Vornamen, QStringLiteral("Vorname")),
                                     satz.Schild(s->Basis->Geburtstag, QStringLiteral("Geburtsdatum")),
                                     QLatin1String(zugelassen ? "J" : "N"),
                                     QLatin1String(bestanden ? "J" : "N"),
                                     bestanden ? satz.Schild(MitPunkt(s->AbiturStatistik->EndNote),
                                                             QStringLiteral("Gesamtnote"))
                                               : QStringLiteral("0.0"),
                                     Zahl(abschnitt.Schuljahr),
                                     Zahl(abschnitt.Halbjahr)}
                            .join(kSchildTrenner);
    }
    return datei;
}

Datei UVD(const Blockung& blockung, const QString& produktversion)
{
    Datei datei;
    datei.Name = QStringLiteral("uvd.txt");
    QStringList kopf;
    for (const char* name : {"Klasse", "TKM", "Jahrg", "Kursart", "WoStd", "Fach", "Lehrer", "SchGes", "SchWeibl",
                             "Usprache", "Fremde", "Bildungsgang", "Produktname", "Produktversion"})
        kopf << Hilfsmittel::Hochkomma(QLatin1String(name));
    datei.Zeilen << kopf.join(kASDPCTrenner);
    const QString klasse = Abschnitt().Klasse;
    AlleKurse(blockung, [&](const Kursgruppe& gruppe, qint64 nummer, const KursDaten& kurs) {
        Satz satz(datei, gruppe.Fach + QLatin1Char('_') + gruppe.KursArt + QLatin1Char('_') + Zahl(nummer));
        const Menge leer;
        const Menge& schueler = kurs.Schueler ? *kurs.Schueler : leer;
        datei.Zeilen
            << QStringList {satz.Zitat(klasse, QStringLiteral("Klasse")),
                            QString(),
                            QString(),
                            satz.Zitat(SchildAnpassung::SchildKursArtSchluessel(gruppe), QStringLiteral("Kursart")),
                            satz.Zitat(Zahl(gruppe.Wochenstunden()) + QStringLiteral(",00"), QStringLiteral("WoStd")),
                            satz.Zitat(SchildAnpassung::SchildFachErsetzen(
                                           gruppe.Fach, gruppe.FachSchueler ? *gruppe.FachSchueler : leer),
                                       QStringLiteral("Fach")),
                            satz.Zitat(kurs.LiefereLehrerKuerzel(), QStringLiteral("Lehrer")),
                            Zahl(schueler.Anzahl()),
                            Zahl(KUVRADaten::alleSchueler
                                     ? KUVRADaten::alleSchueler->SchuelerMitGeschlecht(Geschlechter::weiblich, schueler)
                                     : 0),
                            QString(),
                            QString(),
                            QString(),
                            satz.Zitat(QStringLiteral("KUVRA"), QStringLiteral("Produktname")),
                            satz.Zitat(produktversion, QStringLiteral("Produktversion"))}
                   .join(kASDPCTrenner);
    });
    return datei;
}

Datei ABI(const QString& gliederung, const Fortschritt& fortschritt)
{
    Datei datei;
    datei.Name = QStringLiteral("abi.txt");
    QStringList kopf;
    for (const char* name : {"ldNR", "Bildungsgang", "Gliederung", "Fachklasse", "Zeugnis", "Geburtsdatum",
                             "Geschlecht", "LK1", "LK2", "GKS", "GKM", "Abiturnote", "Staatsang", "Pruefstatus"})
        kopf << Hilfsmittel::Hochkomma(QLatin1String(name));
    datei.Zeilen << kopf.join(kASDPCTrenner);
    // The structure code is the same in every record: noted once.
    Satz alle(datei, QStringLiteral("alle Datensätze"));
    const QString gliederungsfeld = alle.Zitat(gliederung, QStringLiteral("Gliederung"));
    static const QStringList faecher {QStringLiteral("LK1"), QStringLiteral("LK2"), QStringLiteral("GKS"),
                                      QStringLiteral("GKM")};
    const qint64 anzahl = AnzahlSchueler();
    for (qint64 i = 1; i <= anzahl; ++i) {
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(i);
        s->BerechneAbiturStatistik();
        s->BerechneAbiturPrognose();
        if (fortschritt)
            fortschritt(i, anzahl);
        Satz satz(datei, Datensatzname(*s));
        QStringList felder {Zahl(i),
                            QString(),
                            gliederungsfeld,
                            QString(),
                            QString(),
                            satz.Zitat(s->Basis->Geburtstag, QStringLiteral("Geburtsdatum")),
                            Hilfsmittel::Hochkomma(Zahl(Geschlechter::ToZiffer(s->Basis->Geschlecht)))};
        const FremdsprachenPtr sprachen = s->LiefereFremdsprachen();
        for (qint64 k = 1; k <= 4; ++k) {
            const AbiturFachPtr fach = s->Abitur ? s->Abitur->LiefereAbiturfach(k) : nullptr;
            felder << satz.Zitat(SchildAnpassung::SchildFachErsetzen(fach ? fach->Kuerzel : QString(), sprachen.get()),
                                 faecher.at(k - 1));
        }
        const QString endnote = s->AbiturStatistik ? s->AbiturStatistik->EndNote : QString();
        if (s->Abitur && s->AbiturStatistik && s->AbiturPrognose)
            s->Abitur->PruefAnalyse(*s->AbiturStatistik, *s->AbiturPrognose);
        const bool ohne =
            s->PruefStatus().compare(QLatin1String("nicht bestanden"), Qt::CaseInsensitive) == 0 || endnote.isEmpty();
        felder << (ohne ? Hilfsmittel::Hochkomma(QStringLiteral("0.0"))
                        : satz.Zitat(MitPunkt(endnote), QStringLiteral("Abiturnote")))
               << Hilfsmittel::Hochkomma(QStringLiteral("000"))
               << Hilfsmittel::Hochkomma(QLatin1String(ohne ? "2" : "1"));
        datei.Zeilen << felder.join(kASDPCTrenner);
    }
    return datei;
}

bool Schreiben(const QString& pfad, const QStringList& zeilen, TextEncoding kodierung, QString& meldung)
{
    QByteArray bytes;
    for (const QString& zeile : zeilen)
        bytes += TextKodierung::KonvertiereEncoding(zeile + QStringLiteral("\r\n"), kodierung);
    QString ursache;
    if (!Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        meldung = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden. %2")
                      .arg(QFileInfo(pfad).fileName(), ursache);
        return false;
    }
    return true;
}

void ErsetzungenMelden(const QList<Datei>& dateien)
{
    QList<QStringList> zeilen;
    for (const Datei& datei : dateien)
        for (const QStringList& ersetzt : datei.Ersetzt)
            zeilen.append(QStringList {datei.Name} + ersetzt);
    if (zeilen.isEmpty())
        return;
    Dialoge::WarnungMitListe(
        QStringLiteral("Einige Felder enthielten Zeichen, die die Dateien als Trennzeichen lesen würden. Sie wurden "
                       "ersetzt: „|“, „;“ und Zeilenumbrüche durch Leerzeichen, Anführungszeichen durch "
                       "Apostrophe."),
        QStringLiteral("Datei\tDatensatz\tFeld"), zeilen);
}
} // namespace SchildExport
