/*
 * Edits the default texts and grades for reports: ZeugnisEintragen copies them from the document's
 * settings into the fields, and SpeichernZeugnis writes them back. Edits in between mark the
 * window as changed through TextGeaendert, which stays silent while Fenster.zEintragen is set, so
 * that filling the fields does not count as an edit. The grades are numbers in the settings and
 * text in the fields; APODatei converts in both directions. They are picked from a menu that opens
 * on a mouse press, not typed.
 */
#include "ui/settings/VorgabenZeugnisSeite.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ZeugnisEinstellungen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/KopfNotenMenue.h"
#include "ui/core/Entwurf.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace Entwurf;

namespace
{
QPlainTextEdit* Textbereich(QWidget* eltern)
{
    auto* feld = new QPlainTextEdit(eltern);
    feld->setFont(KleineSystemschrift());
    // Tab moves on to the next field instead of entering a tab character, which the tab order set
    // in the constructor relies on.
    feld->setTabChangesFocus(true);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    Rechtschreibpruefung::Einrichten(feld);
    return feld;
}
} // namespace

VorgabenZeugnisSeite::VorgabenZeugnisSeite(VorgabenDaten& fenster, QWidget* parent)
    : VorgabenDatenSeite(fenster, parent)
{
    KNAusserunterricht = Platz(Textbereich(this), "KNAusserunterricht", {27, 222, 710, 48});
    KNBemerkungen = Platz(Textbereich(this), "KNBemerkungen", {27, 150, 710, 48});
    // Read-only, because the text must be one that KopfnoteInZahl can turn back into a number. The
    // event filter opens the menu instead. textChanged is used since textEdited would not report a
    // text set by the program, as the menu's choice is.
    const auto kopfnote = [this](const char* name, const QRect& ort) {
        QLineEdit* feld = Platz(Textfeld(this), name, ort);
        feld->setReadOnly(true);
        feld->setFont(KleineSystemschrift());
        feld->installEventFilter(this);
        connect(feld, &QLineEdit::textChanged, this, &VorgabenZeugnisSeite::TextGeaendert);
        return feld;
    };
    KNLeistung = kopfnote("KNLeistung", {154, 280, 100, 25});
    KNSorgfalt = kopfnote("KNSorgfalt", {409, 280, 100, 25});
    KNSozialverhalten = kopfnote("KNSozialverhalten", {637, 280, 100, 25});
    KNterrichtsveranstaltungen = Platz(Textbereich(this), "KNterrichtsveranstaltungen", {27, 78, 710, 48});
    // A default is as long as a student's own text may be, and no longer;
    // the document's defaults stand as they are.
    for (QPlainTextEdit* feld : {KNAusserunterricht, KNBemerkungen, KNterrichtsveranstaltungen})
        Bytegrenze::Setzen(*feld, ZeugnisEinstellungen::MaxBytesFreitext(),
                           {[this] { return Fenster.zEintragen; }, [this] { TextGeaendert(); }});

    QFont titel = Systemschrift(true);
    titel.setPointSize(14);
    Platz(Beschriftung(this, QStringLiteral("Textvorgaben für Zeugnisse"), titel), "StaticZeugnisse", {20, 15, 451, 30});
    // The labels are plain char literals with umlauts, so they are decoded as UTF-8.
    const auto rechts = [this](const char* text, const char* name, const QRect& ort) {
        QLabel* l = Platz(Beschriftung(this, QString::fromUtf8(text), KleineSystemschrift()), name, ort);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    rechts("Leistungsbereitschaft", "StaticText4", {27, 282, 119, 21});
    rechts("Zuverlässigkeit/Sorgfalt", "StaticText5", {263, 282, 138, 21});
    rechts("Sozialverhalten", "StaticText12", {515, 282, 114, 21});
    Platz(Beschriftung(this, QStringLiteral("Bemerkungen"), KleineSystemschrift()), "StaticText72", {27, 130, 100, 20});
    Platz(Beschriftung(this, QStringLiteral("Angaben zum außerunterrichtlichen Engagement"), KleineSystemschrift()),
          "StaticText73", {27, 202, 337, 20});
    Platz(Beschriftung(this, QStringLiteral("Zusätzliche Unterrichtsveranstaltungen"), KleineSystemschrift()),
          "StaticText74", {27, 57, 323, 20});

    // The fields are not created in reading order, so the tab order is set explicitly: the text
    // areas from top to bottom, then the grades from left to right.
    setTabOrder(KNterrichtsveranstaltungen, KNBemerkungen);
    setTabOrder(KNBemerkungen, KNAusserunterricht);
    setTabOrder(KNAusserunterricht, KNLeistung);
    setTabOrder(KNLeistung, KNSorgfalt);
    setTabOrder(KNSorgfalt, KNSozialverhalten);
}

// Gives a pressed grade field the focus and runs the menu before the press is passed on. The
// button is not checked, so a right click opens the menu too.
bool VorgabenZeugnisSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseButtonPress) {
        for (QLineEdit* feld : {KNLeistung, KNSorgfalt, KNSozialverhalten}) {
            if (objekt == feld) {
                feld->setFocus();
                KopfnoteWaehlen(feld, static_cast<QMouseEvent*>(ereignis)->position().toPoint());
            }
        }
    }
    // The click goes on to the field.
    return VorgabenDatenSeite::eventFilter(objekt, ereignis);
}

// Waits until the menu closes. Without a choice the field keeps its text; a new grade reaches
// TextGeaendert through textChanged, while picking the same one again changes nothing and sends no
// signal.
void VorgabenZeugnisSeite::KopfnoteWaehlen(QLineEdit* feld, const QPoint& punkt)
{
    KopfNotenMenue menue(feld);
    if (QAction* gewaehlt = menue.exec(feld->mapToGlobal(punkt)))
        feld->setText(gewaehlt->text());
}

void VorgabenZeugnisSeite::TextGeaendert()
{
    if (!Fenster.zEintragen)
        Fenster.Geaendert();
}

void VorgabenZeugnisSeite::ZeugnisEintragen()
{
    // The earlier value is restored at the end rather than false, so a caller that is itself
    // filling the window stays in that state.
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    const ZeugnisEinstellungen& z = *KUVRADaten::EinstellungZeugnis;
    KNterrichtsveranstaltungen->setPlainText(z.DefaultUnterricht);
    KNBemerkungen->setPlainText(z.DefaultBemerkungen);
    KNAusserunterricht->setPlainText(z.DefaultEngagement);
    KNLeistung->setText(APODatei::KopfZahlInNote(z.DefaultLeistung));
    KNSorgfalt->setText(APODatei::KopfZahlInNote(z.DefaultSorgfalt));
    KNSozialverhalten->setText(APODatei::KopfZahlInNote(z.DefaultSozialverhalten));
    Fenster.zEintragen = vorher;
}

// True means the caller may go on, either because the values were written or because the user
// discarded them; any other answer returns false. Only Geschrieben leads on to the writing below.
bool VorgabenZeugnisSeite::SpeichernZeugnis(bool fragen)
{
    if (const Sicherung antwort = Fenster.Seitenfrage(
            fragen, QStringLiteral("Vorgaben speichern?"),
            QStringLiteral("Sollen die Änderungen der Vorgaben für die Zeugnistexte gespeichert werden?"));
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    ZeugnisEinstellungen& z = *KUVRADaten::EinstellungZeugnis;
    z.DefaultUnterricht = KNterrichtsveranstaltungen->toPlainText();
    z.DefaultBemerkungen = KNBemerkungen->toPlainText();
    z.DefaultEngagement = KNAusserunterricht->toPlainText();
    z.DefaultLeistung = APODatei::KopfnoteInZahl(KNLeistung->text());
    z.DefaultSorgfalt = APODatei::KopfnoteInZahl(KNSorgfalt->text());
    z.DefaultSozialverhalten = APODatei::KopfnoteInZahl(KNSozialverhalten->text());
    // Sent after the settings hold the new values, so a receiver that reads them gets the current
    // state. The changed mark is taken back last.
    Nachrichtenzentrum::MessageZeugnisVorgabenGeaendert();
    Fenster.NichtGeaendert();
    return true;
}
