#include "app/Splashbild.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace Splashbild
{
QPixmap Zeichnen()
{
    QPixmap bild(Breite, Hoehe);
    bild.fill(QColor(0xf6f8fb));
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The band: deep blue into teal.
    const QRectF band(0, 0, Breite, 160);
    QLinearGradient verlauf(band.topLeft(), band.bottomRight());
    verlauf.setColorAt(0.0, QColor(0x13315c));
    verlauf.setColorAt(1.0, QColor(0x1b7f8e));
    p.fillRect(band, verlauf);

    // A course grid: four blocks of half-year courses, some of them chosen.
    const int spalten = 5;
    const int reihen = 4;
    const qreal zelle = 15;
    const qreal abstand = 5;
    const qreal links = Breite - 28 - spalten * zelle - (spalten - 1) * abstand;
    const qreal oben = 28;
    for (int r = 0; r < reihen; ++r) {
        for (int s = 0; s < spalten; ++s) {
            const QRectF feld(links + s * (zelle + abstand), oben + r * (zelle + abstand), zelle, zelle);
            const bool belegt = (r * 7 + s * 3) % 5 < 2 || s == 3 - r;
            p.setPen(Qt::NoPen);
            p.setBrush(belegt ? QColor(0xf2b134) : QColor(255, 255, 255, 60));
            p.drawRoundedRect(feld, 3, 3);
        }
    }

    // The path of one student through the grid.
    QPainterPath pfad;
    pfad.moveTo(links + zelle / 2, oben + 3 * (zelle + abstand) + zelle / 2);
    pfad.cubicTo(links + 1.5 * (zelle + abstand), oben + 2 * (zelle + abstand), links + 2.5 * (zelle + abstand),
                 oben + (zelle + abstand), links + 4 * (zelle + abstand) + zelle / 2, oben + zelle / 2);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pfad);

    // The name.
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(52);
    titel.setBold(true);
    titel.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(titel);
    p.setPen(Qt::white);
    p.drawText(QPointF(38, 92), QStringLiteral("KUVRA"));

    QFont unter(QStringLiteral("Arial"));
    unter.setPixelSize(14);
    p.setFont(unter);
    p.setPen(QColor(0xdbe9f4));
    p.drawText(QPointF(41, 122), QStringLiteral("Laufbahnplanung in der Oberstufe"));

    // The seam between band and field.
    p.fillRect(QRectF(0, 160, Breite, 4), QColor(0xf2b134));

    // A thin frame, since the window itself has none.
    p.setPen(QPen(QColor(0x13315c), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, Breite - 1, Hoehe - 1));
    return bild;
}

QLabel* Beschriftung(QWidget* eltern, const QRect& lage, int punkte, Qt::Alignment ausrichtung)
{
    auto* label = new QLabel(eltern);
    label->setGeometry(lage);
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPointSize(punkte);
    label->setFont(schrift);
    label->setAlignment(ausrichtung);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette farben = label->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(farben);
    return label;
}

void Schulname(QLabel* label, const QRect& lage, const QString& name)
{
    const QFontMetrics masse(label->font());
    // A name is text, never markup, also where it holds angle brackets.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(QString());
    if (masse.horizontalAdvance(name) <= lage.width()) {
        label->setGeometry(lage);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(name);
        return;
    }
    const QRect breit(lage.left(), lage.top(), Textrand - lage.left(), 2 * masse.lineSpacing() + 2);
    label->setGeometry(breit);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The first line breaks where the text layout breaks it (at a blank, or
    // inside a word too long for the line); the rest is the second line.
    QTextLayout satz(name, label->font());
    QTextOption umbruch;
    umbruch.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    satz.setTextOption(umbruch);
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    zeile.setLineWidth(breit.width());
    const int ende = zeile.textStart() + zeile.textLength();
    satz.endLayout();
    const QString erste = name.left(ende).trimmed();
    const QString rest = name.mid(ende).trimmed();
    const QString zweite = masse.elidedText(rest, Qt::ElideRight, breit.width());
    label->setText(erste + QLatin1Char('\n') + zweite);
    if (zweite != rest)
        label->setToolTip(name);
}
} // namespace Splashbild
