#pragma once

#include <QString>
#include <QtGlobal>

class FormularBereich;
class FormularLeinwand;

// The border between two areas of a page in the designer: a horizontal line
// across the page and a small captioned tab right of the printable area.
// Moving it gives the area above a new bottom and the area below a new top,
// which moves that area's objects with it. The separator refers to its areas
// and its canvas and owns none of them; either area may be missing.
class Trenner
{
public:
    Trenner(qint64 position, const QString& caption, qint64 breite, FormularLeinwand* fenster,
            FormularBereich* oberBereich, FormularBereich* unterBereich, qint64 captionLen);
    virtual ~Trenner() = default;

    // Draws line and tab while the separator is active.
    virtual void ZeichneDich() const;
    // Only the tab, widened by 10 points to the right, catches the pointer,
    // strictly within 8 points of the position; never while inactive.
    virtual bool Getroffen(qint64 x, qint64 y) const;
    // Moves the border by dy; the caller keeps it within its limits.
    virtual void BewegeUm(qint64 dy);
    // Binds the separator to the areas of a page (or page format) and
    // activates it.
    virtual void NeueBereiche(qint64 position, qint64 breite, FormularBereich* oberBereich,
                              FormularBereich* unterBereich);
    virtual void Deaktivieren() { zAktiv = false; }
    virtual void Aktivieren() { zAktiv = true; }

    QString caption;
    qint64 CaptionLen = 0;
    FormularBereich* OberBereich = nullptr;
    FormularBereich* UnterBereich = nullptr;
    bool zAktiv = true;
    qint64 Position = 0;
    // Where the tab begins: the right edge of the printable area.
    qint64 Breite = 0;
    FormularLeinwand* zFormularfenster = nullptr;
};
