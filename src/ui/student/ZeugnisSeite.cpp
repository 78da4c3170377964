#include "ui/student/ZeugnisSeite.h"

#include "ui/student/AbiturSeite.h"
#include "ui/student/Seitenplatz.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace
{
using Seitenplatz::Setzen;

// Where a page of the half-year panel begins, in window coordinates.
constexpr QPoint HalbjahrSeite {42, 85};

template <class W>
W* Glied(int halbjahr, QWidget* eltern, const char* name, int x, int y, int b, int h)
{
    auto* w = Setzen(new Satzglied<W>(halbjahr, eltern), name, x, y, b, h, HalbjahrSeite);
    w->setProperty("index", halbjahr);
    return w;
}

QPlainTextEdit* Textbereich(int halbjahr, QWidget* eltern, const char* name, int y, int breite)
{
    auto* t = Glied<QPlainTextEdit>(halbjahr, eltern, name, 60, y, breite, 48);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setTabChangesFocus(true);
    return t;
}

QLabel* Beschriftung(int halbjahr, QWidget* eltern, const char* name, const QString& text, int y, int breite, int hoehe,
                     bool fett)
{
    auto* l = Glied<QLabel>(halbjahr, eltern, name, 60, y, breite, hoehe);
    l->setText(text);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
    return l;
}
} // namespace

ZeugnisSeite::ZeugnisSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Zeugnis"), initLaeuft, parent)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    HalbjahrPanel = Setzen(new QTabWidget(this), "HalbjahrPanel", 41, 61, 731, 400);
    QFont klein = HalbjahrPanel->tabBar()->font();
    klein.setPixelSize(11);
    HalbjahrPanel->tabBar()->setFont(klein);

    for (int n = 1; n <= Halbjahre; ++n) {
        auto* seite = new QWidget;
        const size_t i = static_cast<size_t>(n - 1);
        // The three text areas of page 5 are wider.
        const int breite = n == 5 ? 693 : 660;
        KNLeistung.at(i) = Glied<QLineEdit>(n, seite, "KNLeistung", 215, 201, 100, 25);
        KNSorgfalt.at(i) = Glied<QLineEdit>(n, seite, "KNSorgfalt", 215, 227, 100, 25);
        KNSelbststaendigkeit.at(i) = Glied<QLineEdit>(n, seite, "KNSelbststaendigkeit", 215, 253, 100, 25);
        KNBemerkungen.at(i) = Textbereich(n, seite, "KNBemerkungen", 318, breite);
        KNAusserunterricht.at(i) = Textbereich(n, seite, "KNAusserunterricht", 399, breite);
        KNterrichtsveranstaltungen.at(i) = Textbereich(n, seite, "KNterrichtsveranstaltungen", 116, breite);
        for (QLineEdit* kopfnote : {KNLeistung.at(i), KNSorgfalt.at(i), KNSelbststaendigkeit.at(i)})
            kopfnote->setReadOnly(true);
        // The Tab key runs through the head grades and the areas, the
        // topmost area last.
        setTabOrder(KNLeistung.at(i), KNSorgfalt.at(i));
        setTabOrder(KNSorgfalt.at(i), KNSelbststaendigkeit.at(i));
        setTabOrder(KNSelbststaendigkeit.at(i), KNBemerkungen.at(i));
        setTabOrder(KNBemerkungen.at(i), KNAusserunterricht.at(i));
        setTabOrder(KNAusserunterricht.at(i), KNterrichtsveranstaltungen.at(i));

        Beschriftung(n, seite, "ZStaticKN", QStringLiteral("Kopfnoten"), 178, 119, 20, true);
        Beschriftung(n, seite, "ZStaticLB", QStringLiteral("Leistungsbereitschaft"), 204, 150, 21, false);
        Beschriftung(n, seite, "ZStaticZS", QStringLiteral("Zuverlässigkeit/Sorgfalt"), 230, 150, 21, false);
        Beschriftung(n, seite, "ZStaticSV", QStringLiteral("Sozialverhalten"), 256, 150, 21, false);
        Beschriftung(n, seite, "ZStaticBM", QStringLiteral("Bemerkungen"), 298, 100, 20, true);
        Beschriftung(n, seite, "ZStaticAE", QStringLiteral("Angaben zum außerunterrichtlichen Engagement"), 379, 337,
                     20, true);
        Beschriftung(n, seite, "ZStaticUV", QStringLiteral("Zusätzliche Unterrichtsveranstaltungen"), 96, 323, 20,
                     true);
        HalbjahrPanel->addTab(seite, QString::number(n));
    }

    // Black labels, white fields and areas with black text on every appearance.
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        w->setPalette(p);
    }
}
