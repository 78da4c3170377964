#include "ui/exams/Klausurtexte.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"
#include "core/HilfsmittelDatum.h"
#include "core/MengenOperationen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurstunden.h"
#include "print/Drucker.h"
#include "student/Schueler.h"
#include "ui/exams/Klausursteuerung.h"

const QString Klausurtexte::Schrift = QStringLiteral("Arial");

namespace
{
const QChar Zeilenende = QLatin1Char('\n');

void Anfuegen(TextMitStil& text, const QString& inhalt, qint64 groesse, bool fett)
{
    text.TextAnfuegen(inhalt, Klausurtexte::Schrift, groesse, fett, false, false, Qt::black);
}

void Einfuegen(TextMitStil& text, const QString& inhalt, qint64 groesse, bool fett)
{
    text.TextEinfuegen(0, inhalt, Klausurtexte::Schrift, groesse, fett, false, false, Qt::black);
}

void AlleAnfuegen(TextMitStil& ziel, const TextMitStil& quelle)
{
    for (qint64 i = 0; i <= quelle.MaxRun(); ++i) {
        const Stilrun& r = quelle.ZeigeRun(i);
        ziel.TextAnfuegen(r.Text, r.Schrift, r.Groesse, r.Fett, r.Kursiv, r.Unterstrichen, r.Farbe);
    }
}

// One paragraph of flowing text, left-aligned.
void Absatz(Drucker& drucker, const QString& text, qint64 groesse, bool fett)
{
    drucker.DruckTextAnfuegen(text, Klausurtexte::Schrift, groesse, fett, false, false, Qt::black, 1);
}

QString Schreibende(const Klausurblock& block)
{
    return QStringLiteral("(%1 schreibende Schüler*innen von %2)")
        .arg(block.KlausurschuelerMenge.Anzahl())
        .arg(block.GesamtSchuelerzahl());
}

QString Dreiklausurenkopf(const Klausurblock& block)
{
    return QStringLiteral("Folgende Schüler*innen dieses Klausurblocks schreiben in der %1. Kalenderwoche drei "
                          "Klausuren:")
        .arg(Hilfsmittel::Kalenderwoche(block.Termin->Datum));
}

// The numbered student lines of one lesson: "1.  Name, Vorname".
QStringList Nummeriert(const Menge& schueler)
{
    QStringList zeilen;
    const QStringList namen = Klausurtexte::Schuelernamen(schueler);
    for (qsizetype i = 0; i < namen.size(); ++i)
        zeilen << QStringLiteral("%1.  %2").arg(i + 1).arg(namen[i]);
    return zeilen;
}
} // namespace

Klausurtexte::Klausurtexte(const Klausurzustand& zustand)
    : Z(zustand)
{
}

// --- Pieces ---

QStringList Klausurtexte::Schuelernamen(const Menge& schueler)
{
    QStringList namen;
    const auto& liste = KUVRADaten::alleSchueler;
    if (!liste)
        return namen;
    for (qint64 p = 1; p <= liste->AnzahlSchueler(); ++p) {
        const auto s = liste->Zeigen(p);
        if (s && schueler.Enthalten(s->internID))
            namen << s->Name();
    }
    return namen;
}

QString Klausurtexte::ProblemSchuelerText(const Menge& schueler)
{
    QString text;
    for (const QString& name : Schuelernamen(schueler))
        text += name + Zeilenende;
    return text + Zeilenende;
}

QString Klausurtexte::Datumsteil(const Klausurblock& block)
{
    const Klausurtermin& t = *block.Termin;
    if (!t.Gesetzt)
        return QStringLiteral(" (noch ohne Termin)");
    QString text = QStringLiteral(" am ") + Hilfsmittel::WochentagLang(Hilfsmittel::Wochentag(t.Datum)) +
        QStringLiteral(", ") + Hilfsmittel::ErzeugeStringAusDateTime(t.Datum) + QLatin1Char(' ');
    return text + Klausurstunden::Angabe(t);
}

QString Klausurtexte::Blockzeile(const Klausurblock& block)
{
    return block.Bezeichnung + Datumsteil(block);
}

QString Klausurtexte::Kurskopf(const QString& fach, const QString& kursArt, qint64 nummer, const QString& lehrer)
{
    // Without a teacher the label ends at the number, with no dangling dash.
    const QString kopf = QStringLiteral("%1 %2 %3").arg(fach, kursArt).arg(nummer);
    return lehrer.isEmpty() ? kopf : kopf + QStringLiteral(" - ") + lehrer;
}

QString Klausurtexte::Stundenzeile(qint64 stunde, qint64 fehlende, qint64 schueler, bool druck)
{
    return QStringLiteral("%1. Stunde  (fehlende %2 %3 von %4)")
        .arg(stunde)
        .arg(druck ? QStringLiteral("Schüler") : QStringLiteral("Schüler*innen"))
        .arg(fehlende)
        .arg(schueler);
}

const Klausurblock* Klausurtexte::Block(qint64 index) const
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan || index < 0 || index > plan->MaxKlausurblock())
        return nullptr;
    return plan->ZeigeKlausurBlock(index).get();
}

void Klausurtexte::KurseDurchlaufen(
    const std::function<void(const KursDaten&, const QString&, const QString&, qint64, qint64, qint64)>& tun) const
{
    if (Z.zBlockung)
        Z.zBlockung->KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64 g, qint64 k) {
            tun(kurs, gruppe.Fach, gruppe.KursArt, t, g, k);
        });
}

QString Klausurtexte::Kopf(const KursDaten& kurs, qint64 teilblockung, qint64 kursgruppe, qint64 nummer) const
{
    const TeilblockungPtr teil = Z.zBlockung ? Z.zBlockung->TeilBlockungZeigen(teilblockung) : nullptr;
    const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(kursgruppe) : nullptr;
    return Kurskopf(gruppe ? gruppe->Fach : QString(), gruppe ? gruppe->KursArt : QString(), nummer,
                    kurs.LiefereLehrerName());
}

// --- Selection ---

std::vector<std::pair<qint64, QStringList>> Klausurtexte::BetroffeneKurse(const Klausurblock& block) const
{
    std::vector<std::pair<qint64, QStringList>> stunden;
    const Klausurtermin& t = *block.Termin;
    const qint64 version = Z.zBlockung->PlanVersion(Hilfsmittel::Kalenderwoche(t.Datum));
    const qint64 tag = Hilfsmittel::Wochentag(t.Datum);
    for (qint64 s = t.ErsteStunde; s <= t.LetzteStunde; ++s) {
        QStringList zeilen;
        KurseDurchlaufen(
            [&](const KursDaten& kurs, const QString& fach, const QString& kursArt, qint64, qint64, qint64 k) {
                if (!kurs.Plan)
                    return;
                const qint64 alle = kurs.Schueler ? kurs.Schueler->Anzahl() : 0;
                for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
                    const StundenplanDaten d = kurs.Plan->ZeigePlandaten(i);
                    if (d.Version != version || d.Tag + 1 != tag || d.Stunde != s)
                        continue;
                    const qint64 bleiben = kurs.Schueler
                        ? MengenOperationen::Differenz(*kurs.Schueler, block.KlausurschuelerMenge)->Anzahl()
                        : 0;
                    zeilen << Kurskopf(fach, kursArt, k, kurs.LiefereLehrerName()) +
                            QStringLiteral(" (%1 von %2)").arg(bleiben).arg(alle);
                }
            });
        stunden.emplace_back(s, zeilen);
    }
    return stunden;
}

std::vector<Klausurtexte::Stundenabschnitt> Klausurtexte::Abschnitte(const KursDaten& kurs,
                                                                     const Klausurblock& block) const
{
    std::vector<Stundenabschnitt> abschnitte;
    const Klausurtermin& t = *block.Termin;
    if (!Z.zBlockung || !t.Gesetzt || !kurs.Plan || !kurs.Schueler)
        return abschnitte;
    const Menge fehlende = *MengenOperationen::Durchschnitt(block.KlausurschuelerMenge, *kurs.Schueler);
    if (fehlende.Leer())
        return abschnitte;
    const qint64 version = Z.zBlockung->PlanVersion(Hilfsmittel::Kalenderwoche(t.Datum));
    const qint64 tag = Hilfsmittel::Wochentag(t.Datum);
    for (qint64 s = t.ErsteStunde; s <= t.LetzteStunde; ++s)
        for (qint64 i = 1; i <= kurs.Plan->Anzahl(); ++i) {
            const StundenplanDaten d = kurs.Plan->ZeigePlandaten(i);
            if (d.Version == version && d.Tag + 1 == tag && d.Stunde == s)
                abschnitte.push_back({s, fehlende});
        }
    return abschnitte;
}

// --- Screen ---

TextMitStil Klausurtexte::TextKlausurplanung(bool kurse, bool problem) const
{
    return TextPlanung(false, kurse, problem);
}

TextMitStil Klausurtexte::TextKlausurblock(bool kurse, bool problem) const
{
    return TextPlanung(true, kurse, problem);
}

TextMitStil Klausurtexte::TextPlanung(bool nurAktueller, bool kurse, bool problem) const
{
    TextMitStil text;
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return text;
    Anfuegen(text, plan->BezeichnungKomplett() + Zeilenende + Zeilenende, 14, true);
    const qint64 erster = nurAktueller ? plan->Aktuell : 0;
    const qint64 letzter = nurAktueller ? plan->Aktuell : plan->MaxKlausurblock();
    for (qint64 i = erster; i <= letzter; ++i)
        SchreibeKlausurblock(text, i, kurse, problem);
    return text;
}

void Klausurtexte::SchreibeKlausurblock(TextMitStil& text, qint64 index, bool kurse, bool problem) const
{
    const Klausurblock* block = Block(index);
    if (!block)
        return;
    Anfuegen(text, QStringLiteral("Klausurblock - ") + Blockzeile(*block) + Zeilenende, 13, true);
    if (block->MaxKurse() < 0)
        return;
    Anfuegen(text, Schreibende(*block) + Zeilenende, 12, true);
    QString kurstext;
    for (qint64 i = 0; i <= block->MaxKurse(); ++i)
        kurstext += block->Zeigen(i)->Bezeichnung(true) + Zeilenende;
    Anfuegen(text, kurstext + Zeilenende, 12, false);
    if (kurse && block->Termin->Gesetzt) {
        Anfuegen(text,
                 QStringLiteral("Von der Klausur betroffene Kurse mit dort verbliebenen Schüler*innen") + Zeilenende,
                 12, true);
        SchreibeBetroffeneKurse(text, *block);
    }
    if (problem) {
        const Menge drei = Z.zAktuelleKlausurplanung->ProblemschuelerDreiKlausuren(index);
        if (!drei.Leer()) {
            Anfuegen(text, Dreiklausurenkopf(*block) + Zeilenende, 12, true);
            Anfuegen(text, ProblemSchuelerText(drei), 12, false);
        }
    }
    Anfuegen(text, QString(Zeilenende), 12, false);
}

void Klausurtexte::SchreibeBetroffeneKurse(TextMitStil& text, const Klausurblock& block) const
{
    if (Z.zBlockung)
        for (const auto& [stunde, zeilen] : BetroffeneKurse(block)) {
            Anfuegen(text, QStringLiteral("%1. Stunde:").arg(stunde) + Zeilenende, 12, true);
            QString kurse;
            for (const QString& zeile : zeilen)
                kurse += zeile + Zeilenende;
            Anfuegen(text, kurse, 12, false);
        }
    Anfuegen(text, QString(Zeilenende), 12, false);
}

std::optional<TextMitStil> Klausurtexte::TextBetroffendurchBlock(const KursDaten& kurs, const Klausurblock& block,
                                                                 qint64 teilblockung, qint64 kursgruppe,
                                                                 qint64 nummer) const
{
    if (!block.Termin->Gesetzt || block.Vorhanden(teilblockung, kursgruppe, nummer))
        return std::nullopt;
    const std::vector<Stundenabschnitt> abschnitte = Abschnitte(kurs, block);
    if (abschnitte.empty())
        return std::nullopt;
    TextMitStil text;
    for (const Stundenabschnitt& a : abschnitte) {
        Anfuegen(text, Stundenzeile(a.Stunde, a.Fehlende.Anzahl(), kurs.Schueler->Anzahl(), false) + Zeilenende, 11,
                 true);
        QString namen;
        for (const QString& zeile : Nummeriert(a.Fehlende))
            namen += zeile + Zeilenende;
        Anfuegen(text, namen + Zeilenende, 10, false);
    }
    return text;
}

std::optional<TextMitStil> Klausurtexte::KursUnterBlock(const KursDaten& kurs, const Klausurblock& block,
                                                        qint64 teilblockung, qint64 kursgruppe, qint64 nummer) const
{
    std::optional<TextMitStil> abschnitt = TextBetroffendurchBlock(kurs, block, teilblockung, kursgruppe, nummer);
    if (!abschnitt)
        return std::nullopt;
    Einfuegen(*abschnitt, Kopf(kurs, teilblockung, kursgruppe, nummer) + Zeilenende, 13, true);
    Einfuegen(*abschnitt, block.BezeichnungKomplett() + Zeilenende + Zeilenende, 12, true);
    return abschnitt;
}

TextMitStil Klausurtexte::TextKlausurblockListen() const
{
    TextMitStil text;
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!block || !Z.zBlockung)
        return text;
    KurseDurchlaufen([&](const KursDaten& kurs, const QString&, const QString&, qint64 t, qint64 g, qint64 k) {
        std::optional<TextMitStil> abschnitt = KursUnterBlock(kurs, *block, t, g, k);
        if (!abschnitt)
            return;
        Anfuegen(*abschnitt, QString(Zeilenende), 14, false);
        AlleAnfuegen(text, *abschnitt);
    });
    return text;
}

TextMitStil Klausurtexte::TextKlausurplanungListen() const
{
    TextMitStil text;
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan || !Z.zBlockung)
        return text;
    for (qint64 b = 0; b <= plan->MaxKlausurblock(); ++b) {
        const Klausurblock& block = *plan->ZeigeKlausurBlock(b);
        KurseDurchlaufen([&](const KursDaten& kurs, const QString&, const QString&, qint64 t, qint64 g, qint64 k) {
            std::optional<TextMitStil> abschnitt = KursUnterBlock(kurs, block, t, g, k);
            if (!abschnitt)
                return;
            Einfuegen(*abschnitt, plan->BezeichnungKomplett() + Zeilenende, 13, true);
            Anfuegen(*abschnitt, QString(Zeilenende), 13, false);
            AlleAnfuegen(text, *abschnitt);
        });
    }
    return text;
}

// --- Print ---

void Klausurtexte::DruckKlausurplanung(Drucker& drucker, bool kurse, bool problem) const
{
    DruckPlanung(drucker, false, kurse, problem);
}

void Klausurtexte::DruckKlausurblock(Drucker& drucker, bool kurse, bool problem) const
{
    DruckPlanung(drucker, true, kurse, problem);
}

void Klausurtexte::DruckPlanung(Drucker& drucker, bool nurAktueller, bool kurse, bool problem) const
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan)
        return;
    drucker.DruckTextStarten();
    Absatz(drucker, plan->BezeichnungKomplett(), 14, true);
    drucker.Zeilenvorschub(14);
    const qint64 erster = nurAktueller ? plan->Aktuell : 0;
    const qint64 letzter = nurAktueller ? plan->Aktuell : plan->MaxKlausurblock();
    for (qint64 i = erster; i <= letzter; ++i)
        DruckeEinenKlausurblock(drucker, i, kurse, problem);
}

void Klausurtexte::DruckeEinenKlausurblock(Drucker& drucker, qint64 index, bool kurse, bool problem) const
{
    const Klausurblock* block = Block(index);
    if (!block)
        return;
    Absatz(drucker, Blockzeile(*block), 13, true);
    if (block->Anzahl() == 0)
        return;
    Absatz(drucker, Schreibende(*block), 12, true);
    for (qint64 i = 0; i <= block->MaxKurse(); ++i)
        Absatz(drucker, block->Zeigen(i)->Bezeichnung(true), 12, false);
    drucker.Zeilenvorschub(12);
    if (kurse && block->Termin->Gesetzt) {
        Absatz(drucker,
               QStringLiteral("Von der Klausur betroffene Kurse mit dort verbliebenen Schülerinnen oder Schülern"), 12,
               true);
        DruckeBetroffeneKurse(drucker, *block);
    }
    if (problem) {
        const Menge drei = Z.zAktuelleKlausurplanung->ProblemschuelerDreiKlausuren(index);
        if (!drei.Leer()) {
            Absatz(drucker, Dreiklausurenkopf(*block), 12, true);
            for (const QString& name : Schuelernamen(drei))
                Absatz(drucker, name, 12, false);
            drucker.Zeilenvorschub(12);
        }
    }
    drucker.Zeilenvorschub(12);
}

void Klausurtexte::DruckeBetroffeneKurse(Drucker& drucker, const Klausurblock& block) const
{
    if (Z.zBlockung)
        for (const auto& [stunde, zeilen] : BetroffeneKurse(block)) {
            Absatz(drucker, QStringLiteral("%1. Stunde:").arg(stunde), 12, true);
            for (const QString& zeile : zeilen)
                Absatz(drucker, zeile, 12, false);
        }
    drucker.Zeilenvorschub(12);
}

void Klausurtexte::DruckKlausurblockListen(Drucker& drucker) const
{
    if (!Z.zAktuellerKlausurblock || !Z.zBlockung)
        return;
    bool gedruckt = false;
    KurseDurchlaufen([&](const KursDaten& kurs, const QString&, const QString&, qint64 t, qint64 g, qint64 k) {
        if (DruckeBetroffendurchBlock(drucker, kurs, t, g, k, gedruckt))
            gedruckt = true;
    });
}

bool Klausurtexte::DruckeBetroffendurchBlock(Drucker& drucker, const KursDaten& kurs, qint64 teilblockung,
                                             qint64 kursgruppe, qint64 nummer, bool gedruckt) const
{
    const KlausurblockPtr& block = Z.zAktuellerKlausurblock;
    if (!block || !block->Termin->Gesetzt || block->Vorhanden(teilblockung, kursgruppe, nummer))
        return false;
    const std::vector<Stundenabschnitt> abschnitte = Abschnitte(kurs, *block);
    if (abschnitte.empty())
        return false;
    if (gedruckt)
        drucker.NaechsteSeite();
    drucker.DruckTextStarten();
    Absatz(drucker, Blockzeile(*block), 12, true);
    drucker.Zeilenvorschub(12);
    Absatz(drucker, Kopf(kurs, teilblockung, kursgruppe, nummer), 14, true);
    drucker.Zeilenvorschub(14);
    DruckeAbschnitte(drucker, kurs, abschnitte);
    return true;
}

void Klausurtexte::DruckeAbschnitte(Drucker& drucker, const KursDaten& kurs,
                                    const std::vector<Stundenabschnitt>& abschnitte) const
{
    for (const Stundenabschnitt& a : abschnitte) {
        Absatz(drucker, Stundenzeile(a.Stunde, a.Fehlende.Anzahl(), kurs.Schueler->Anzahl(), true), 11, true);
        for (const QString& zeile : Nummeriert(a.Fehlende))
            Absatz(drucker, zeile, 10, false);
        drucker.Zeilenvorschub(10);
    }
}

void Klausurtexte::DruckKlausurplanungListen(Drucker& drucker) const
{
    if (!Z.zAktuelleKlausurplanung)
        return;
    drucker.DruckTextStarten();
    if (!Z.zBlockung)
        return;
    bool gedruckt = false;
    KurseDurchlaufen([&](const KursDaten& kurs, const QString&, const QString&, qint64 t, qint64 g, qint64 k) {
        if (DruckeBetroffendurchPlanung(drucker, kurs, t, g, k, gedruckt))
            gedruckt = true;
    });
}

bool Klausurtexte::DruckeBetroffendurchPlanung(Drucker& drucker, const KursDaten& kurs, qint64 teilblockung,
                                               qint64 kursgruppe, qint64 nummer, bool gedruckt) const
{
    const KlausurplanungPtr& plan = Z.zAktuelleKlausurplanung;
    if (!plan || !Z.zBlockung)
        return false;
    bool kopfFehlt = true;
    for (qint64 b = 0; b <= plan->MaxKlausurblock(); ++b) {
        const Klausurblock& block = *plan->ZeigeKlausurBlock(b);
        const std::vector<Stundenabschnitt> abschnitte = Abschnitte(kurs, block);
        if (abschnitte.empty())
            continue;
        if (kopfFehlt) {
            if (gedruckt)
                drucker.NaechsteSeite();
            drucker.DruckTextStarten();
            Absatz(drucker, Kopf(kurs, teilblockung, kursgruppe, nummer), 14, true);
            drucker.Zeilenvorschub(14);
            Absatz(drucker, plan->BezeichnungKomplett(), 12, true);
            drucker.Zeilenvorschub(12);
            kopfFehlt = false;
        }
        Absatz(drucker, Blockzeile(block), 12, true);
        drucker.Zeilenvorschub(12);
        DruckeAbschnitte(drucker, kurs, abschnitte);
    }
    return !kopfFehlt;
}
