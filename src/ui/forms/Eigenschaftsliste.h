#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPainter;
class Eigenschaftsmodell;

// A property list of the designer's tool panel: two columns, the German label
// of one property (the row's key) and its value. The value cell of a row is
// plain text (shown, or changed through a menu or dialog the window opens on
// a press), a check box, or a text the user types. A press on a check box
// toggles it, a press on a typed value opens its editor with the whole text
// selected; both end in ZellAktion. The label column is never edited, and
// the list never keeps a selected row.
//
// The window hooks in where a panel differs: Gedrueckt sees every press first
// (true: handled, the list does nothing more), Hintergrund paints a cell's
// background (colour swatches), Taste sees every key typed into an editor
// (true: swallowed). Rows whose value opens a menu show a small arrow.
class Eigenschaftsliste : public Listenfeld, private ListenZeichner
{
    Q_OBJECT

public:
    enum class Art { Text, Eingabe, Ankreuzfeld };

    explicit Eigenschaftsliste(QWidget* parent = nullptr);

    static constexpr qint64 Zeilenhoehe = 18;

    void Leeren();
    // Appends a row; returns its index.
    qint64 NeueZeile(const QString& beschriftung, const QString& wert = QString(), Art art = Art::Text,
                     bool angekreuzt = false);
    qint64 Zeilenzahl() const;
    // Texts and states outside the rows read as empty and false; writes
    // outside them change nothing.
    QString Beschriftung(qint64 zeile) const;
    QString Wert(qint64 zeile) const;
    void SetzeWert(qint64 zeile, const QString& wert);
    bool Angekreuzt(qint64 zeile) const;
    void SetzeAngekreuzt(qint64 zeile, bool an);
    Art ArtVon(qint64 zeile) const;
    // The row shows the arrow of a pop-up menu in its value cell.
    void SetzePfeil(qint64 zeile, bool pfeil);
    // Has the value cell painted again (a swatch after a colour choice).
    void WertNeuZeichnen(qint64 zeile);
    // The list as high as its rows: rows x 18 + 2.
    void HoeheAnpassen();
    // Opens the editor of the value cell; with allesWaehlen its whole text
    // is selected, else the cursor stands at its end.
    bool WertBearbeiten(qint64 zeile, bool allesWaehlen);

    std::function<bool(qint64 zeile, qint64 spalte, const QPoint& punkt)> Gedrueckt;
    std::function<bool(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)> Hintergrund;
    std::function<bool(qint64 zeile, qint64 spalte, const QKeyEvent& taste)> Taste;

    // The modifier keys held at the last press.
    Qt::KeyboardModifiers Tasten() const { return zTasten; }

signals:
    // A value cell was changed by the user: a check box toggled, or the
    // editing of a typed value ended.
    void ZellAktion(qint64 zeile, qint64 spalte);

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    // An editor closed without its text taken (Escape) ends the edit too.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hinweis) override;

private:
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;

    Eigenschaftsmodell* zModell;
    bool zAllesWaehlen = true;
    bool zInBearbeitung = false;
    Qt::KeyboardModifiers zTasten;
};
