#include "ui/blocking/BlockSteuerung.h"

#include "blocking/Blockung.h"
#include "blocking/BlockungsUmgebung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursname.h"
#include "blocking/Teilblockung.h"
#include "core/Aufzaehlung.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Zahlformat.h"
#include "document/KUVRADaten.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace
{
const QString kErsetzenTitel = QStringLiteral("Blockung ersetzen");
const QString kErsetzenErklaerung =
    QStringLiteral("Wenn Sie die eingetragene Blockung durch eine andere ersetzen wollen, müssen für dieses Halbjahr "
                   "vorhandene Klausurplanungen gelöscht werden.");

bool GleicherText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What one exam block holds before the plans' check runs: its courses with
// their labels (taken while they still resolve) and whether it has a date.
struct Blockstand
{
    QString Planung;
    QString Block;
    std::vector<std::pair<KlausurkursPtr, QString>> Kurse;
    bool Datiert = false;
    KlausurblockPtr Zeiger;
};

std::vector<Blockstand> Stand(const Klausurplanungen& plaene)
{
    std::vector<Blockstand> stand;
    for (const KlausurplanungPtr& plan : plaene.zKlausurplanung) {
        for (const KlausurblockPtr& block : plan->zKlausurblock) {
            Blockstand s;
            s.Planung = plan->Bezeichnung;
            s.Block = block->Bezeichnung;
            s.Datiert = block->Termin && block->Termin->Gesetzt;
            s.Zeiger = block;
            for (const KlausurkursPtr& kurs : block->zKurs)
                s.Kurse.emplace_back(kurs, kurs->Bezeichnung(false));
            stand.push_back(std::move(s));
        }
    }
    return stand;
}

// The rows of the warning after saving: every exam course the students'
// gathering or the check took out of its block, every block that lost its date.
QList<QStringList> Verluste(const std::vector<Blockstand>& vorher)
{
    QList<QStringList> zeilen;
    for (const Blockstand& s : vorher) {
        const Klausurblock& block = *s.Zeiger;
        for (const auto& [kurs, bezeichnung] : s.Kurse) {
            if (std::find(block.zKurs.begin(), block.zKurs.end(), kurs) == block.zKurs.end())
                zeilen.append({s.Planung, s.Block, QStringLiteral("Klausur entfernt: ") + bezeichnung});
        }
        if (s.Datiert && !(block.Termin && block.Termin->Gesetzt))
            zeilen.append({s.Planung, s.Block, QStringLiteral("Termin aufgehoben")});
    }
    return zeilen;
}

// Every part-blocking's occupancy rebuilt as reading the saved file rebuilds
// it. A student who sits in two courses of one block keeps only the course
// entered first there; the rows name those he leaves, so the saved file and
// the window agree and nobody drops out unnoticed.
QList<QStringList> Doppelbelegungen(const Blockungen& blockungen)
{
    QList<QStringList> zeilen;
    for (qint64 i = 0; i <= blockungen.MaxBlockung(); ++i) {
        const BlockungPtr blockung = blockungen.Zeigen(i);
        for (qint64 j = 0; j <= blockung->TeilBlockungMax(); ++j) {
            Teilblockung& t = *blockung->TeilBlockungZeigen(j);
            for (const Teilblockung::Doppelbelegung& d : t.BelegungNeuAufbauen()) {
                const KursgruppePtr gruppe = t.KursgruppeZeigen(d.Gruppe);
                const QString kurs = gruppe->Fach + QLatin1Char('-') + gruppe->KursArt + QString::number(d.Kurs) +
                    QStringLiteral(" (") + blockung->Bezeichnung + QLatin1Char(')');
                zeilen.append({BlockungsUmgebung::Aktuell().SchuelerName(d.Schueler), kurs,
                               d.Block > 0 ? t.BlockBezeichnung(d.Block) : QString()});
            }
        }
    }
    return zeilen;
}
} // namespace

BlockSteuerung::BlockSteuerung()
{
    KopienNehmen();
    StartAuswahl();
}

void BlockSteuerung::KopienNehmen()
{
    zAlleBlockungen = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Clone() : std::make_shared<Blockungen>();
    zAlleKlausurplanungen = KUVRADaten::alleKlausurplanungen ? KUVRADaten::alleKlausurplanungen->Clone(zAlleBlockungen)
                                                             : std::make_shared<Klausurplanungen>();
}

bool BlockSteuerung::Plaene(qint64 halbjahr) const
{
    return zAlleKlausurplanungen->PlanungZumSemesterVorhanden(halbjahr);
}

// --- selection ---------------------------------------------------------------

void BlockSteuerung::StartAuswahl()
{
    zBlockung.reset();
    zTeilblockung.reset();
    zAktBlockung = -1;
    zAktTeilblockung = -1;
    if (zAlleBlockungen->MaxBlockung() < 0)
        return;
    qint64 start = 0;
    const qint64 halbjahr = KUVRADaten::AktuellesHalbjahr();
    for (qint64 i = 0; i <= zAlleBlockungen->MaxBlockung(); ++i) {
        const BlockungPtr b = zAlleBlockungen->Zeigen(i);
        if (b->Aktuell && b->Halbjahr == halbjahr)
            start = i;
    }
    BlockungWaehlen(start);
}

void BlockSteuerung::BlockungWaehlen(qint64 i)
{
    const BlockungPtr b = zAlleBlockungen->Zeigen(i);
    if (!b)
        return;
    zBlockung = b;
    zAktBlockung = i;
    TeilblockungWaehlen(0);
}

void BlockSteuerung::TeilblockungWaehlen(qint64 i)
{
    if (!zBlockung)
        return;
    const TeilblockungPtr t = zBlockung->TeilBlockungZeigen(i);
    zTeilblockung = t;
    zAktTeilblockung = t ? i : -1;
}

// --- change tracking -----------------------------------------------------------

void BlockSteuerung::Geaendert()
{
    zGeaendertAllgemein = true;
    if (zBlockung && zBlockung->Aktuell)
        zGeaenderteSemester.Einfuegen(zBlockung->Halbjahr);
    if (SichernZustand)
        SichernZustand(true);
}

void BlockSteuerung::GeaendertReset()
{
    // Saved or given up, the distribution keeps no course for a student
    // taken out.
    zHerausgenommen.clear();
    zGeaendertAllgemein = false;
    zGeaenderteSemester.Leeren();
    if (SichernZustand)
        SichernZustand(false);
}

// --- saving and closing --------------------------------------------------------

bool BlockSteuerung::Zurueckschreiben()
{
    const QList<QStringList> doppelt = Doppelbelegungen(*zAlleBlockungen);
    // The document gets copies of its own: the window goes on editing its
    // working copies, and nothing of that reaches the document unsaved.
    KUVRADaten::alleBlockungen = zAlleBlockungen->Clone();
    const std::vector<Blockstand> vorher = Stand(*zAlleKlausurplanungen);
    zAlleKlausurplanungen->ErmittleSchuelermengen();
    zAlleKlausurplanungen->Pruefen();
    KUVRADaten::alleKlausurplanungen = zAlleKlausurplanungen->Clone(KUVRADaten::alleBlockungen);
    KUVRADaten::DateiGeaendert();
    const Menge halbjahre = zGeaenderteSemester;
    Nachrichtenzentrum::MessageBlockungGeaendert(halbjahre);
    // The check corrects the plans without asking; the user learns afterwards
    // what it took out, so no exam disappears unnoticed.
    if (!doppelt.isEmpty())
        Dialoge::WarnungMitListe(
            QStringLiteral("Folgende Schülerinnen und Schüler saßen in zwei Kursen desselben Blockes. Gesichert ist "
                           "jeweils der zuerst eingetragene Kurs; aus dem genannten Kurs wurden sie herausgenommen:"),
            QStringLiteral("Schüler\tKurs\tBlock"), doppelt);
    const QList<QStringList> verluste = Verluste(vorher);
    if (!verluste.isEmpty())
        Dialoge::WarnungMitListe(
            QStringLiteral("Die Klausurplanungen wurden an die gesicherten Blockungen angepasst. Folgende Klausuren "
                           "wurden entfernt oder Termine aufgehoben:"),
            QStringLiteral("Klausurplanung\tKlausurblock\tÄnderung"), verluste);
    return !doppelt.isEmpty();
}

bool BlockSteuerung::Sichern()
{
    if (!zGeaendertAllgemein)
        return false;
    const bool herausgenommen = Zurueckschreiben();
    GeaendertReset();
    return herausgenommen;
}

bool BlockSteuerung::Schliessen(bool anwendungWirdBeendet)
{
    if (anwendungWirdBeendet || !zGeaendertAllgemein)
        return true;
    // "Nein" lets the work go with the window that closes now.
    return SichernFragen(QStringLiteral("Sollen die geänderten Blockungsdaten vor dem Schließen des "
                                        "Organisationsfensters gesichert werden?")) != Abschluss::Abgebrochen;
}

BlockSteuerung::Abschluss BlockSteuerung::FensterGesichert()
{
    if (!zGeaendertAllgemein)
        return Abschluss::Gesichert;
    return SichernFragen(QStringLiteral("Sollen die geänderten Blockungsdaten vor dem Schließen der Datei "
                                        "gesichert werden?"));
}

BlockSteuerung::Abschluss BlockSteuerung::SichernFragen(const QString& frage)
{
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Sichern"), frage, QString())) {
    case DialogKnopf::Standard:
        // Whether anybody left a second course of a block is told by the
        // write-back's own warning; the closing goes on in any case.
        Zurueckschreiben();
        GeaendertReset();
        return Abschluss::Gesichert;
    case DialogKnopf::Alternativ: return Abschluss::Verworfen;
    case DialogKnopf::Abbrechen: break;
    }
    return Abschluss::Abgebrochen;
}

// --- blockings -----------------------------------------------------------------

QString BlockSteuerung::FreierName(const Blockungen& blockungen, const QString& wunsch)
{
    QString name = wunsch;
    for (qint64 k = 1; blockungen.NameVorhanden(name); ++k)
        name = Hilfsmittel::MitZusatz(wunsch, QString::number(k), Blockung::MaxBytesBezeichnung());
    return name;
}

void BlockSteuerung::BlockungNeu()
{
    const QString grund = QStringLiteral("Neue Blockung");
    QString name = grund;
    // The first numbered name ends in 2: "Neue Blockung" counts as the first.
    for (qint64 k = 1; zAlleBlockungen->NameVorhanden(name);) {
        ++k;
        name = grund + QString::number(k);
    }
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    auto blockung = std::make_shared<Blockung>(name, h);
    blockung->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(QStringLiteral("1. Teilblockung"), h, 1));
    zAlleBlockungen->Anfuegen(blockung);
    BlockungWaehlen(zAlleBlockungen->MaxBlockung());
    Geaendert();
}

void BlockSteuerung::BlockungKopieren()
{
    if (!zBlockung)
        return;
    zAlleBlockungen->Kopieren(zAktBlockung);
    const qint64 teil = zAktTeilblockung;
    zAktBlockung = zAlleBlockungen->MaxBlockung();
    zBlockung = zAlleBlockungen->Zeigen(zAktBlockung);
    TeilblockungWaehlen(teil);
    Geaendert();
}

bool BlockSteuerung::BlockungLoeschen()
{
    if (!zBlockung)
        return false;
    QString erklaerung;
    if (zAlleBlockungen->MaxBlockung() == 0)
        erklaerung = QStringLiteral("Danach sind keine Blockungen mehr vorhanden. ");
    bool plaene = false;
    if (zBlockung->Aktuell) {
        erklaerung += QStringLiteral("Die gelöschte Blockung ist die aktuelle Blockung für das Halbjahr ") +
            HalbjahrKuerzel(zBlockung->Halbjahr) + QStringLiteral(". ");
        plaene = Plaene(zBlockung->Halbjahr);
        if (plaene)
            erklaerung += QStringLiteral("Wenn diese Blockung gelöscht wird, werden auch die zugehörigen "
                                         "Klausurplanungen gelöscht.");
    }
    if (Modales::NeinJa(QStringLiteral("Blockung löschen"),
                        QStringLiteral("Soll die Blockung \"") + zBlockung->Bezeichnung +
                            QStringLiteral("\" wirklich gelöscht werden?"),
                        erklaerung))
        return false;
    zAlleBlockungen->Loeschen(zAktBlockung);
    if (plaene)
        zAlleKlausurplanungen->KlausurplanungLoeschen(zBlockung->Halbjahr);
    // Still the deleted blocking: a deleted current blocking records its half-year.
    Geaendert();
    StartAuswahl();
    return true;
}

bool BlockSteuerung::BlockungAendern(qint64 halbjahr, const QString& name)
{
    if (!zBlockung)
        return true;
    bool angenommen = true;
    const qint64 alt = zBlockung->Halbjahr;
    if (halbjahr != alt && halbjahr >= 1 && halbjahr <= 6) {
        QString erklaerung =
            QStringLiteral("In diesem Fall wird die Blockung an die Vorgaben des neuen Halbjahres angepasst.");
        const bool plaene = zBlockung->Aktuell && Plaene(alt);
        if (plaene)
            erklaerung +=
                QStringLiteral(" Außerdem müssen die Klausurplanungen in dem alten Halbjahr gelöscht werden.");
        if (Modales::JaNein(QStringLiteral("Halbjahr ändern?"),
                            QStringLiteral("Soll das Halbjahr für diese Blockung geändert werden?"), erklaerung)) {
            if (plaene)
                zAlleKlausurplanungen->KlausurplanungLoeschen(alt);
            // Still current here, so the old half-year is recorded.
            Geaendert();
            zBlockung->HalbjahrAendern(halbjahr);
        } else {
            angenommen = false;
        }
    }
    if (!GleicherText(name, zBlockung->Bezeichnung)) {
        zBlockung->Bezeichnung = FreierName(*zAlleBlockungen, name);
        Geaendert();
    }
    return angenommen;
}

bool BlockSteuerung::AktuellMachen(qint64 i, const QString& frage)
{
    const BlockungPtr blockung = zAlleBlockungen->Zeigen(i);
    if (!blockung || blockung->Aktuell)
        return false;
    const qint64 h = blockung->Halbjahr;
    const bool plaene = Plaene(h);
    // Replacing deletes the half-year's exam plans: "Nein" is the default.
    if (plaene && Modales::NeinJa(kErsetzenTitel, frage, kErsetzenErklaerung))
        return false;
    for (qint64 j = 0; j <= zAlleBlockungen->MaxBlockung(); ++j) {
        const BlockungPtr b = zAlleBlockungen->Zeigen(j);
        if (b->Halbjahr == h)
            b->Aktuell = false;
    }
    // The exam courses name the courses of the current blocking by their
    // positions; another blocking's positions mean other courses.
    if (plaene)
        zAlleKlausurplanungen->KlausurplanungLoeschen(h);
    blockung->Aktuell = true;
    if (i != zAktBlockung)
        BlockungWaehlen(i);
    Geaendert();
    return true;
}

bool BlockSteuerung::DoppelKlick(qint64 i)
{
    return AktuellMachen(i, QStringLiteral("Soll die bisherige aktuelle Blockung ersetzt werden?"));
}

QString BlockSteuerung::SlotDaten(qint64 i, qint64 halbjahr)
{
    return QString::number(i) + QLatin1Char('*') + QString::number(halbjahr);
}

bool BlockSteuerung::SlotAblegen(qint64 slot, const QString& daten)
{
    const QStringList teile = daten.split(QLatin1Char('*'));
    bool zeileOk = false;
    bool halbjahrOk = false;
    const qint64 zeile = teile.value(0).trimmed().toLongLong(&zeileOk);
    const qint64 halbjahr = teile.value(1).trimmed().toLongLong(&halbjahrOk);
    if (!zeileOk || !halbjahrOk || !zAlleBlockungen->Zeigen(zeile))
        return false;
    if (halbjahr != slot + 1) {
        Dialoge::Meldung(QStringLiteral("Die Blockung ist einem anderen Halbjahr zugeordnet!"));
        return false;
    }
    return AktuellMachen(zeile, QStringLiteral("Soll die vorhandene Blockung ersetzt werden?"));
}

void BlockSteuerung::BlockungVerschieben(qint64 von, qint64 nach)
{
    const qint64 max = zAlleBlockungen->MaxBlockung();
    if (von < 0 || von > max)
        return;
    nach = std::clamp<qint64>(nach, 0, max);
    zAlleBlockungen->BlockungVerschieben(von, nach);
    BlockungWaehlen(nach);
    Geaendert();
}

void BlockSteuerung::BlockungenSortieren(qint64 spalte, bool aufsteigend)
{
    if (spalte != 1 && spalte != 2)
        return;
    std::vector<BlockungPtr> folge;
    for (qint64 i = 0; i <= zAlleBlockungen->MaxBlockung(); ++i)
        folge.push_back(zAlleBlockungen->Zeigen(i));
    const auto vor = [spalte](const BlockungPtr& a, const BlockungPtr& b) {
        if (spalte == 1)
            return a->Bezeichnung.compare(b->Bezeichnung, Qt::CaseInsensitive) < 0;
        return a->Halbjahr < b->Halbjahr;
    };
    if (aufsteigend)
        std::stable_sort(folge.begin(), folge.end(), vor);
    else
        std::stable_sort(folge.begin(), folge.end(),
                         [&vor](const BlockungPtr& a, const BlockungPtr& b) { return vor(b, a); });
    // The same list object takes the new order, so nothing that holds it is
    // left with the old one.
    for (qint64 ziel = 0; ziel < qint64(folge.size()); ++ziel) {
        for (qint64 j = ziel; j <= zAlleBlockungen->MaxBlockung(); ++j) {
            if (zAlleBlockungen->Zeigen(j) == folge[size_t(ziel)]) {
                zAlleBlockungen->BlockungVerschieben(j, ziel);
                break;
            }
        }
    }
    if (zBlockung) {
        for (qint64 i = 0; i <= zAlleBlockungen->MaxBlockung(); ++i) {
            if (zAlleBlockungen->Zeigen(i) == zBlockung)
                zAktBlockung = i;
        }
    }
}

// --- part-blockings --------------------------------------------------------------

void BlockSteuerung::TeilblockungNeu()
{
    if (!zBlockung)
        return;
    Geaendert();
    const QString name = QString::number(zBlockung->TeilBlockungMax() + 2) + QStringLiteral(". Teilblockung");
    zBlockung->TeilBlockungAnfuegen(std::make_shared<Teilblockung>(name, zBlockung->Halbjahr, 1));
    TeilblockungWaehlen(zBlockung->TeilBlockungMax());
}

bool BlockSteuerung::TeilblockungLoeschen()
{
    if (!zBlockung || !zTeilblockung)
        return false;
    if (zBlockung->TeilBlockungMax() <= 0) {
        Dialoge::Meldung(QStringLiteral("Mindestens eine Teilblockung muss erhalten bleiben!"));
        return false;
    }
    const qint64 h = zBlockung->Halbjahr;
    const bool plaene = zBlockung->Aktuell && Plaene(h);
    const QString erklaerung = plaene ? QStringLiteral("Vorhandene Klausurplanungen aus ") + HalbjahrKuerzel(h) +
            QStringLiteral(" müssen dann angepasst werden.")
                                      : QString();
    if (Modales::NeinJa(QStringLiteral("Teilblockung löschen"),
                        QStringLiteral("Soll die Teilblockung \"") + zTeilblockung->Bezeichnung +
                            QStringLiteral("\" wirklich gelöscht werden?"),
                        erklaerung))
        return false;
    const qint64 geloescht = zAktTeilblockung;
    zBlockung->TeilBlockungLoeschen(geloescht);
    if (plaene)
        zAlleKlausurplanungen->TeilblockungLoeschen(h, geloescht);
    TeilblockungWaehlen(zBlockung->TeilBlockungMax() < geloescht ? geloescht - 1 : geloescht);
    Geaendert();
    return true;
}

void BlockSteuerung::TeilblockungVerschieben(qint64 von, qint64 nach)
{
    if (!zBlockung || von < 0 || von > zBlockung->TeilBlockungMax())
        return;
    nach = std::clamp<qint64>(nach, 0, zBlockung->TeilBlockungMax());
    if (nach == von)
        return;
    zBlockung->TeilBlockungVerschieben(von, nach);
    if (zBlockung->Aktuell && Plaene(zBlockung->Halbjahr))
        zAlleKlausurplanungen->TeilblockungVerschieben(zBlockung->Halbjahr, von, nach);
    TeilblockungWaehlen(nach);
    Geaendert();
}

void BlockSteuerung::TeilblockungBenennen(const QString& name)
{
    if (!zTeilblockung)
        return;
    zTeilblockung->Bezeichnung = name;
    Geaendert();
}

qint64 BlockSteuerung::Zahlwert(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QChar(0x2212))) {
        negativ = true;
        ++i;
    } else if (i < text.size() && text.at(i) == QLatin1Char('+')) {
        ++i;
    }
    qint64 wert = 0;
    for (; i < text.size() && text.at(i).isDigit(); ++i) {
        // Beyond any count worth keeping the digits no longer change the
        // answer, and the sum cannot overflow.
        if (wert < 1'000'000'000'000)
            wert = wert * 10 + text.at(i).digitValue();
    }
    return negativ ? -wert : wert;
}

BlockSteuerung::Eingabe BlockSteuerung::BlockzahlEingeben(const QString& text)
{
    if (!zTeilblockung || text.isEmpty())
        return Eingabe::Keine;
    const qint64 n = Zahlwert(text);
    if (n < 0)
        return Eingabe::Zurueckgesetzt;
    if (n == 0) {
        Dialoge::Meldung(QStringLiteral("In jeder Teilblockung muss es mindestens einen Block geben."));
        return Eingabe::Zurueckgesetzt;
    }
    if (n > MaxBlockzahl) {
        Dialoge::Meldung(QStringLiteral("Eine Teilblockung kann höchstens %1 Blöcke haben.").arg(MaxBlockzahl));
        return Eingabe::Zurueckgesetzt;
    }
    if (n == zTeilblockung->Blockzahl)
        return Eingabe::Keine;
    const bool weniger = n < zTeilblockung->Blockzahl;
    if (weniger && !BlockverlustBestaetigt(n))
        return Eingabe::Zurueckgesetzt;
    zTeilblockung->SetzeBlockZahl(n);
    // Only lost blocks can force students to change a course.
    if (weniger)
        zTeilblockung->ErmittleUmwahlenNeu();
    Geaendert();
    return Eingabe::Uebernommen;
}

bool BlockSteuerung::BlockverlustBestaetigt(qint64 bloecke) const
{
    // The courses placed in a block beyond the new count leave it.
    QStringList namen;
    Menge schueler;
    const Teilblockung& t = *zTeilblockung;
    for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            bool betroffen = false;
            for (qint64 b = bloecke + 1; b <= t.Blockzahl && !betroffen; ++b)
                betroffen = kurs->Bloecke->Enthalten(b);
            if (!betroffen || kurs->Schueler->Leer())
                continue;
            namen.append(Kursname::Von(*gruppe, k));
            schueler.MengeEinfuegen(*kurs->Schueler);
        }
    }
    if (namen.isEmpty())
        return true;
    const bool einer = namen.size() == 1;
    const QString kurse = einer ? QStringLiteral("verliert der Kurs %1 seinen Block").arg(namen.first())
                                : QStringLiteral("verlieren die Kurse %1 ihre Blöcke").arg(Aufzaehlung::Text(namen));
    return KursverlustBestaetigt(
        QStringLiteral("Blockzahl senken?"),
        QStringLiteral("Mit %1 %2 %3.")
            .arg(bloecke)
            .arg(bloecke == 1 ? QStringLiteral("Block") : QStringLiteral("Blöcken"), kurse),
        schueler, QStringLiteral("Soll die Blockzahl dennoch gesenkt werden?"));
}

QString BlockSteuerung::SchuelerDurchschnitt(bool nurTeilblockung) const
{
    if (!zBlockung)
        return {};
    qint64 schueler = 0;
    qint64 kurse = 0;
    const auto zaehlen = [&](const Teilblockung& t) {
        for (qint64 g = 0; g <= t.KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = t.KursgruppeZeigen(g);
            schueler += gruppe->FachSchueler->Anzahl();
            kurse += gruppe->Kurszahl();
        }
    };
    if (nurTeilblockung) {
        if (zTeilblockung)
            zaehlen(*zTeilblockung);
    } else {
        for (qint64 i = 0; i <= zBlockung->TeilBlockungMax(); ++i)
            zaehlen(*zBlockung->TeilBlockungZeigen(i));
    }
    if (kurse == 0)
        return {};
    return Zahlformat::Formatieren(double(schueler) / double(kurse), QStringLiteral("##.0"));
}

// --- messages ------------------------------------------------------------------------

BlockSteuerung::Reaktion BlockSteuerung::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung,
                                                                      qint64 kursgruppe, qint64 kurs)
{
    if (zGeaenderteSemester.Enthalten(KUVRADaten::AktuellesHalbjahr())) {
        if (!Modales::JaNein(QStringLiteral("Organisationsdaten anpassen?"),
                             QStringLiteral("Sollen die Änderungen im Organisationsfenster verworfen werden?"),
                             QStringLiteral("Aus einer Kursliste wurden Schülerinnen oder Schüler gelöscht. Auch im "
                                            "Organisationsfenster wurde die Blockung des aktuellen Halbjahres "
                                            "geändert.")))
            return Reaktion::Nichts;
        KopienNehmen();
        StartAuswahl();
        GeaendertReset();
        return Reaktion::Neuaufbau;
    }
    zAlleBlockungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    zAlleKlausurplanungen->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
    if (zTeilblockung)
        zTeilblockung->ErmittleUmwahlenNeu();
    return Reaktion::SeiteNeu;
}

BlockSteuerung::Reaktion BlockSteuerung::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    zAlleBlockungen->MErlaubteFaecherGeaendert(halbjahre, zAlleKlausurplanungen);
    if (!zBlockung || !halbjahre.Enthalten(zBlockung->Halbjahr))
        return Reaktion::Nichts;
    if (zTeilblockung)
        zTeilblockung->ErmittleUmwahlenNeu();
    return Reaktion::SeiteNeu;
}

BlockSteuerung::Reaktion BlockSteuerung::MAPODateiGeaendert()
{
    zAlleBlockungen->MAPODateiGeaendert();
    zAlleKlausurplanungen->MAPODateiGeaendert();
    return Reaktion::SeiteNeu;
}

BlockSteuerung::Reaktion BlockSteuerung::MErlaubteKurseGeloescht(const Menge& faecher)
{
    zAlleBlockungen->MErlaubteKurseGeloescht(faecher);
    if (zTeilblockung)
        zTeilblockung->ErmittleUmwahlenNeu();
    return Reaktion::SeiteNeu;
}

BlockSteuerung::Reaktion BlockSteuerung::MSchuelerImportiert(const Menge& schueler)
{
    zAlleBlockungen->MSchuelerImportiert(schueler);
    zAlleKlausurplanungen->MSchuelerImportiert(schueler);
    return zBlockung ? Reaktion::SeiteNeu : Reaktion::Nichts;
}

// --- helpers -----------------------------------------------------------------------------

QString BlockSteuerung::HalbjahrKuerzel(qint64 h)
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(h) : QString();
}
