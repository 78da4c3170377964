/*
 * Draws a movable border with its captioned tab, tests whether the pointer hits the tab, and
 * passes a move on to the areas above and below. Position is the shared value: drawing and hit
 * test read it, and BewegeUm and NeueBereiche set it.
 */
#include "forms/Trenner.h"

#include "forms/FormularBereich.h"
#include "forms/FormularLeinwand.h"

namespace
{
const QColor Hellgrau(239, 239, 239);
const QColor Grau(140, 140, 140);
const QColor Weiss(255, 255, 255);
const QColor Schwarz(0, 0, 0);
} // namespace

Trenner::Trenner(qint64 position, const QString& caption, qint64 breite, FormularLeinwand* fenster,
                 FormularBereich* oberBereich, FormularBereich* unterBereich, qint64 captionLen)
    : caption(caption)
    , CaptionLen(captionLen)
    , OberBereich(oberBereich)
    , UnterBereich(unterBereich)
    , Position(position)
    , Breite(breite)
    , zFormularfenster(fenster)
{
}

void Trenner::ZeichneDich() const
{
    FormularLeinwand* f = zFormularfenster;
    if (!zAktiv || !f)
        return;
    const qint64 p = Position;
    const qint64 b = Breite;
    const qint64 c = CaptionLen;
    // A light band from the left edge to just before the tab, edged by two
    // thin grey lines, and a raised tab with the caption.
    f->ZeichneLinie(0, p - 2, b / 2, p - 2, Hellgrau, 4);
    // The band is drawn in two halves, from the left edge and from just before the tab, that meet
    // at b / 2.
    f->ZeichneLinie(b - 5, p - 2, b / 2, p - 2, Hellgrau, 4);
    f->ZeichneGefuelltesRechteck(b, p - 8, c, 16, Hellgrau);
    f->ZeichneLinie(0, p + 2, b - 2, p + 2, Grau, 1);
    f->ZeichneLinie(0, p - 2, b - 2, p - 2, Grau, 1);
    f->ZeichneRechteck(b, p - 7, c, 14, Grau, 1);
    f->ZeichneLinie(b + 1, p - 6, b + c - 2, p - 6, Weiss, 1);
    f->ZeichneLinie(b + 1, p - 6, b + 1, p + 6, Weiss, 5);
    f->ZeichneLinie(b + 2, p + 6, b + c - 1, p + 6, Grau, 1);
    f->ZeichneLinie(b + c - 1, p - 6, b + c - 1, p + 6, Grau, 1);
    f->ZeichneTextinRechteck(b, p - 6, c, 12, caption, Schwarz, QStringLiteral("Arial"), 9, false, false, false, 2);
}

bool Trenner::Getroffen(qint64 x, qint64 y) const
{
    // With Breite 500, CaptionLen 40 and Position 200, x from 501 to 549 and y from 193 to 207 hit
    // the tab.
    return zAktiv && Breite < x && x < Breite + CaptionLen + 10 && Position - 8 < y && y < Position + 8;
}

void Trenner::BewegeUm(qint64 dy)
{
    // Position changes first, because both areas take the new value as their common edge.
    Position += dy;
    if (OberBereich)
        OberBereich->SetzeUnten(Position);
    if (UnterBereich)
        UnterBereich->SetzeOben(Position);
}

void Trenner::NeueBereiche(qint64 position, qint64 breite, FormularBereich* oberBereich, FormularBereich* unterBereich)
{
    Position = position;
    Breite = breite;
    OberBereich = oberBereich;
    UnterBereich = unterBereich;
    // Rebinding also activates, so a caller that wants the separator inactive must call
    // Deaktivieren afterwards.
    zAktiv = true;
}
