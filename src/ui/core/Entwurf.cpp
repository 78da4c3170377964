#include "ui/core/Entwurf.h"

#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace
{
// The pixel size of the system font: the desktop's font at its point size,
// as pixels, since the design measures in points drawn one to one.
constexpr int kSystemPunkte = 13;
constexpr int kKleinPunkte = 11;

void SchwarzeSchrift(QWidget* w, QPalette::ColorRole rolle)
{
    // Only while enabled: a disabled control keeps the platform's faded text,
    // so that it looks disabled.
    QPalette p = w->palette();
    p.setColor(QPalette::Active, rolle, Qt::black);
    p.setColor(QPalette::Inactive, rolle, Qt::black);
    w->setPalette(p);
}
} // namespace

namespace Entwurf
{
QFont Systemschrift(bool fett)
{
    QFont f = QApplication::font();
    f.setPixelSize(kSystemPunkte);
    f.setBold(fett);
    return f;
}

QFont KleineSystemschrift()
{
    QFont f = QApplication::font();
    f.setPixelSize(kKleinPunkte);
    return f;
}

QFont Schrift(const QString& name, int punkte)
{
    QFont f(name);
    f.setPixelSize(punkte);
    return f;
}

QPushButton* Knopf(QWidget* eltern, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setFocusPolicy(Qt::NoFocus);
    k->setFont(Systemschrift());
    SchwarzeSchrift(k, QPalette::ButtonText);
    return k;
}

QLineEdit* Textfeld(QWidget* eltern)
{
    auto* t = new QLineEdit(eltern);
    t->setFont(Systemschrift());
    QPalette p = t->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    t->setPalette(p);
    return t;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, const QFont& schrift)
{
    auto* l = new QLabel(text, eltern);
    l->setFont(schrift);
    l->setWordWrap(false);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SchwarzeSchrift(l, QPalette::WindowText);
    return l;
}

QGroupBox* Gruppe(QWidget* eltern, const QString& titel)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setFont(Systemschrift());
    return g;
}

Listeninhalt* Spalten(Listenfeld* liste, const QStringList& ueberschriften, const QString& breiten)
{
    const QStringList b = breiten.split(QLatin1Char(','));
    QList<ListenSpalte> spalten;
    for (qsizetype i = 0; i < ueberschriften.size(); ++i) {
        ListenSpalte s;
        s.Ueberschrift = ueberschriften.at(i);
        s.Versteckt = i < b.size() && b.at(i).trimmed() == QLatin1String("0");
        spalten.append(s);
    }
    auto* inhalt = new Listeninhalt(spalten, liste);
    liste->SetzeModell(inhalt);
    liste->SetzeSpaltenbreiten(breiten);
    liste->setFont(Systemschrift());
    return inhalt;
}
} // namespace Entwurf
