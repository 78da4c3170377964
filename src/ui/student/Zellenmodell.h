#pragma once

#include "ui/core/ListenDelegate.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <functional>

class Listenfeld;
class QLineEdit;

// A list model whose rows and cells are read from the working copy each time
// they are shown, through functions of the page that owns the list. An edited
// cell goes to the page's check, which stores the entry in the copy or
// refuses it; a refused entry leaves the copy and the cell as they were.
class Zellenmodell : public ListenModell
{
    Q_OBJECT
public:
    using ListenModell::ListenModell;

    std::function<qint64()> Zeilen;
    std::function<QString(qint64 zeile, qint64 spalte)> Zelle;
    std::function<bool(qint64 zeile, qint64 spalte)> Editierbar;
    std::function<bool(qint64 zeile, qint64 spalte, const QString& text)> Setzen;

    // The rows or their texts have changed: the views read them again.
    void Neu()
    {
        Neuaufbau([] {});
    }

    qint64 Zeilenzahl() const override { return Zeilen ? Zeilen() : 0; }
    QString Text(qint64 zeile, qint64 spalte) const override { return Zelle ? Zelle(zeile, spalte) : QString(); }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override { return Editierbar && Editierbar(zeile, spalte); }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        return Setzen && Setzen(zeile, spalte, text);
    }
};

// The hooks of a list box as functions of the page; a hook left empty keeps
// the list's own handling.
class Zellenzeichner : public ListenZeichner
{
public:
    using Malen = std::function<bool(QPainter&, qint64, qint64, const QRect&, QStyle::State)>;
    Malen Hintergrund;
    Malen Vordergrund;
    std::function<bool(qint64, qint64, const QPoint&)> Gedrueckt;
    std::function<bool(qint64, qint64, const QKeyEvent&)> Taste;

    bool PaintCellBackground(QPainter& g, qint64 z, qint64 s, const QRect& r, QStyle::State st) override
    {
        return Hintergrund && Hintergrund(g, z, s, r, st);
    }
    bool PaintCellText(QPainter& g, qint64 z, qint64 s, const QRect& r, QStyle::State st) override
    {
        return Vordergrund && Vordergrund(g, z, s, r, st);
    }
    bool CellPressed(qint64 z, qint64 s, const QPoint& p) override { return Gedrueckt && Gedrueckt(z, s, p); }
    bool CellKeyDown(qint64 z, qint64 s, const QKeyEvent& t) override { return Taste && Taste(z, s, t); }
};

// The cell editors of these lists stand aligned as their column; with
// hoechstBytes above 0 they take no text longer than that many UTF-8 bytes
// (the field's stored limit). Numbers are not filtered while typing: the
// page's check reads the cell's text at the end of the edit and says why it
// refuses one, as the lists' cells do.
class Zellendelegat : public ListenDelegate
{
    Q_OBJECT
public:
    explicit Zellendelegat(QObject* parent, qint64 hoechstBytes = 0);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    qint64 zHoechstBytes;
};

// What the pages of the courses, absences and languages tabs share.
namespace Seitenlayout
{
// The layout gives places in the window's content area; a page begins inside
// the tab panel (20, 20) below its tab bar.
constexpr int SeiteLinks = 21;
constexpr int SeiteOben = 44;

template <class W>
W* Platzieren(W* w, const char* name, int x, int y, int breite, int hoehe)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x - SeiteLinks, y - SeiteOben, breite, hoehe);
    return w;
}

// A font of the layout: the family ("Arial"; empty for the system font) at a
// size in points, one pixel each.
QFont Schrift(const QString& familie, int groesse, bool fett = false);


// The editor open in the list, or nullptr.
QLineEdit* OffenerEditor(const Listenfeld& liste);

// Ends the open editor as Return does: its text goes to the cell's check.
void EditorBeenden(Listenfeld& liste);

// Opens the cell's editor again once the events under way are done: a
// refused entry is edited anew, and the editor says why where a reason is
// given. Nothing happens when the list is hidden by then, is editing another
// cell or lost the row.
void SpaeterBearbeiten(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& grund = QString());
} // namespace Seitenlayout
