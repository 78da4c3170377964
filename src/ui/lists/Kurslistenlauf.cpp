/*
 * Carries out a course-list order, either as one print job or as one window per course. Both ways
 * take the courses in the order's sequence and apply the same template and marking filter to each.
 * Without a template neither does anything.
 */
#include "ui/lists/Kurslistenlauf.h"

#include "lists/EinfacheTabelle.h"
#include "print/DruckListe.h"
#include "print/Drucker.h"
#include "print/Druckvorlagen.h"
#include "ui/lists/Kursfenster.h"
#include "ui/lists/Kurstabelle.h"

#include <QGuiApplication>
#include <QScreen>

namespace Kurslistenlauf
{
namespace
{
QRect Bildschirm()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect(0, 0, 1600, 1000);
}
} // namespace

void Ausfuehren(const KurslistenAuftrag& auftrag)
{
    if (auftrag.Drucken)
        Drucken(auftrag);
    else
        Zeigen(auftrag);
}

void Drucken(const KurslistenAuftrag& auftrag)
{
    Drucker* drucker = auftrag.Druckgeraet;
    if (!drucker || !auftrag.Vorlage)
        return;
    // The second question is asked only if the first succeeds. If either fails no list is laid
    // out, but the closing Drucken call below is still made.
    if (drucker->DruckerEingestellt() && drucker->DruckGraphikErmittelt()) {
        const DruckListenVorlage vorlage = Druckvorlagen::AusTabelle(*auftrag.Vorlage);
        const auto anzahl = static_cast<qint64>(auftrag.Kurse.size());
        qint64 zaehler = 1;
        for (const Kursadresse& adresse : auftrag.Kurse) {
            // The rows a window would show, printed without building one.
            const Kurstabelle::Kursliste liste = Kurstabelle::Liste(adresse, auftrag.MarkString);
            DruckListe tabelle;
            Kurstabelle::Einrichten(tabelle, *auftrag.Vorlage);
            Kurstabelle::Fuellen(tabelle, *auftrag.Vorlage, liste);
            tabelle.DruckeDich(*drucker, vorlage, Kurstabelle::Titel(liste), true);
            // Breaks only between lists: three courses give two page changes, so no blank page
            // follows the last.
            if (zaehler < anzahl) {
                drucker->NaechsteSeite();
                ++zaehler;
            }
        }
    }
    drucker->Drucken();
}

void Zeigen(const KurslistenAuftrag& auftrag)
{
    if (!auftrag.Vorlage)
        return;
    const QRect frei = Bildschirm();
    qint64 oben = frei.top() + 30;
    qint64 links = 2;
    for (const Kursadresse& adresse : auftrag.Kurse) {
        auto* fenster = new Kursfenster(oben, links, auftrag.Vorlage, adresse, auftrag.MarkString);
        // Works out the place of the next window, and needs the width of the one just built.
        BestimmeFensterPosition(oben, links, fenster->width(), frei);
    }
}

void BestimmeFensterPosition(qint64& oben, qint64& links, qint64 breite, const QRect& frei)
{
    // Asks whether another window fits to the right of the next one's left edge. With width 500 on
    // a 1600 wide area, links runs 2, 502, 1002; then 1002 + 1000 is too much and a new row starts
    // 100 lower.
    if (links + 2 * breite < frei.width()) {
        links += breite;
        return;
    }
    oben += 100;
    links = 2;
    // On a height of 1000, a row at 930 would be followed by 1030, so placing starts again at 50,
    // over the earlier windows.
    if (frei.height() < oben)
        oben = 50;
}
} // namespace Kurslistenlauf
