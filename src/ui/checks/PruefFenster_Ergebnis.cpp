// The output side of the check-run window: the listing in the result field,
// its print, the special copy and opening a student from a name line.

#include "ui/checks/PruefFenster.h"

#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "print/Drucker.h"
#include "rules/Pruefungen.h"
#include "student/Schueler.h"
#include "ui/checks/Pruefdurchlauf.h"
#include "ui/checks/PruefErgebnis.h"
#include "ui/controls/Prueftextfeld.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <utility>

namespace
{
const QColor Schwarz = QColor::fromRgb(0, 0, 0);
const QColor Gruen = QColor::fromRgb(0, 127, 0);
const QColor Rot = QColor::fromRgb(190, 0, 0);
const QString Schrift = QStringLiteral("System");
} // namespace

QList<PruefErgebnis::Eintrag> PruefFenster::Eintraege() const
{
    QList<PruefErgebnis::Eintrag> eintraege =
        PruefErgebnis::Ermitteln(*zSchuelerMenge, zPruefungsID, zListen, zCheckBoxMitWarnung->isChecked());
    for (PruefErgebnis::Eintrag& e : eintraege) {
        const auto grund = zUnvollstaendig.constFind(e.internID);
        if (grund != zUnvollstaendig.constEnd())
            e.meldungen = QStringList {QStringLiteral("F Die Prüfung konnte nicht abgeschlossen werden: ") + *grund};
    }
    return eintraege;
}

void PruefFenster::ListeFortschreiben(const Pruefdurchlauf& lauf)
{
    if (!zMitschrift)
        return;
    Mitschrift& m = *zMitschrift;
    const QList<qint64>& reihe = lauf.Reihenfolge();
    const auto& unvollstaendig = lauf.Unvollstaendig();
    const qsizetype bis = std::min<qsizetype>(lauf.Stand(), reihe.size());
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (; m.naechster < bis; ++m.naechster) {
        const qint64 id = reihe.at(m.naechster);
        // Both lists hold the members in the run's order.
        const bool abgebrochen =
            m.unvollstaendig < unvollstaendig.size() && unvollstaendig.at(m.unvollstaendig).first == id;
        const std::shared_ptr<Schueler> s = liste.LiefereSchuelerbyID(id);
        if (s && zSchuelerMenge->Enthalten(id)) {
            PruefErgebnis::Eintrag e = PruefErgebnis::EintragVon(*s, zPruefungsID, zListen, m.hinweise);
            if (abgebrochen)
                e.meldungen = QStringList {QStringLiteral("F Die Prüfung konnte nicht abgeschlossen werden: ") +
                                           unvollstaendig.at(m.unvollstaendig).second};
            PruefErgebnis::EintragAnzeigen(m.aufbau, e);
            m.eintraege.append(std::move(e));
        }
        if (abgebrochen)
            ++m.unvollstaendig;
    }
}

bool PruefFenster::WieMitgeschrieben(const QList<PruefErgebnis::Eintrag>& eintraege) const
{
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    const qint64 n = liste.AnzahlSchueler();
    qsizetype k = 0;
    for (qint64 i = 1; i <= n; ++i) {
        const std::shared_ptr<Schueler> s = liste.Zeigen(i);
        if (!zSchuelerMenge->Enthalten(s->internID))
            continue;
        if (k >= eintraege.size() || eintraege.at(k).internID != s->internID || eintraege.at(k).name != s->Name())
            return false;
        ++k;
    }
    return k == eintraege.size();
}

void PruefFenster::ErgebnisZeigen()
{
    zTextfeldGefuellt = false;
    // The listing written during the run serves only the end of that run.
    // Its messages are the results the run has just recorded: a change of a
    // student's record during the run reaches the window as a message, on
    // which it lists anew and drops what was written so far. So at the end
    // it is shown when the hints are shown as when it was begun and the list
    // still holds the run's students in that order under those names.
    const std::unique_ptr<Mitschrift> mitschrift = std::move(zMitschrift);
    if (mitschrift && !zDurchlauf && mitschrift->hinweise == zCheckBoxMitWarnung->isChecked() &&
        WieMitgeschrieben(mitschrift->eintraege)) {
        zTextFeld->AufbauZeigen(std::move(mitschrift->aufbau));
    } else {
        zTextFeld->Leeren();
        PruefErgebnis::Auflisten(*zTextFeld, Eintraege());
    }
    zTextfeldGefuellt = true;
    zTextFeld->moveCursor(QTextCursor::Start);
    zTextFeld->verticalScrollBar()->setValue(0);
}

void PruefFenster::ErgebnisDrucken(Drucker& drucker)
{
    // Every page names the check list, the document and the day, and is
    // numbered.
    QString zeile = KUVRADaten::aktuelleDatei ? KUVRADaten::aktuelleDatei->DateiName : QString();
    if (!zeile.isEmpty())
        zeile += QStringLiteral(", ");
    zeile += QStringLiteral("gedruckt am ") + Hilfsmittel::ErzeugeStringAusDateTime(QDateTime::currentDateTime());
    drucker.SetzeSeitenkopf(windowTitle(), zeile);
    drucker.DruckTextStarten();
    const auto eintraege = Eintraege();
    for (const PruefErgebnis::Eintrag& e : eintraege) {
        drucker.DruckTextAnfuegen(QStringLiteral("• ") + e.name, Schrift, 12, true, false, false, Schwarz, 1);
        drucker.Zeilenvorschub(3);
        for (const QString& meldung : e.meldungen) {
            drucker.DruckTextAnfuegen(meldung.mid(2), Schrift, 12, false, false, false,
                                      Pruefungen::IstWarnung(meldung) ? Gruen : Rot, 1);
            drucker.Zeilenvorschub(3);
        }
        drucker.Zeilenvorschub(12);
    }
}

bool PruefFenster::AblageDrucken()
{
    Drucker drucker;
    if (!drucker.DruckerEingestellt())
        return true;
    if (!drucker.DruckGraphikErmittelt())
        return true;
    ErgebnisDrucken(drucker);
    drucker.Drucken();
    return true;
}

bool PruefFenster::EditCopySpezial()
{
    // The students' numbers live in the name lines' block data, never in the
    // text, so the selected text goes as it stands, only without tabs.
    QString text = zTextFeld->textCursor().selection().toPlainText();
    text.remove(QLatin1Char('\t'));
    QApplication::clipboard()->setText(text);
    return true;
}

void PruefFenster::SchuelerAngeklickt(const QString& kennung)
{
    // While the first listing is built, a click opens nothing.
    if (!zTextfeldGefuellt)
        return;
    // The bullet and the name of the clicked line stay selected.
    QTextCursor c = zTextFeld->textCursor();
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    zTextFeld->setTextCursor(c);
    bool zahl = false;
    const qint64 id = kennung.toLongLong(&zahl);
    const qint64 position = zahl ? KUVRADaten::alleSchueler->LiefereNummerbyID(id) : 0;
    // A student who left the list meanwhile has no window to open.
    if (position < 1)
        return;
    const SchuelerOeffner& oeffner = SchuelerOeffnerAktuell();
    if (oeffner)
        oeffner(position);
    else
        Dialoge::Meldung(QStringLiteral("Diese Funktion ist noch nicht verfügbar."));
}
