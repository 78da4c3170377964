#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QTableWidget;

// In-place editing of a list window's table, one cell at a time. The window
// says which cells may be edited and writes a cell's text back; this piece
// opens and closes the cell editor, moves it over the editable cells with
// Tab, Return and the arrow keys, and never lets a refused value leave its
// cell: a click elsewhere, a key or the window's own close is answered by
// the editor staying on the cell with the stored value, and saying why
// where the window gave a reason.
//
// Without an open cell, Return opens the row's student, the up and down
// arrows move a single selected row, and other keys go to the window's
// type-ahead. The edit menu's window variants are shown while the table or
// its cell editor has the focus.
class Zelleneingabe : public QObject
{
    Q_OBJECT
public:
    struct Fenster
    {
        // May the cell (row, column) be edited for its row's student.
        std::function<bool(int, int)> Edierbar;
        // Writes the text of the cell back. False: refused (the window has
        // beeped), and text holds the stored value for the editor.
        std::function<bool(int, int, QString&)> Speichern;
        // The most UTF-8 bytes the document keeps of the cell's text; the
        // editor refuses longer input as it is typed or pasted. 0 (or none
        // given): the window checks the value itself.
        std::function<qint64(int, int)> Hoechstbytes;
        // Text was typed into the open cell.
        std::function<void()> TextGeaendert;
        // Return without an open cell, exactly one row selected: the row.
        std::function<void(int)> Oeffnen;
        // A key no one else used (its text); true when it was used.
        std::function<bool(const QString&)> Tippen;
        // Escape dropped the typed text of the open cell.
        std::function<void()> Verworfen;
    };

    Zelleneingabe(QTableWidget* tabelle, Fenster fenster);

    // The active cell: the cell open for editing or clicked last.
    int activeRow = 0;
    int activeColumn = 1;

    // Opens the cell editor on the cell and makes it the active cell.
    void AktiviereEditZelle(int zeile, int spalte);
    // The open cell written back. True when no cell was open, nothing was
    // pending or the text was stored; false when it was refused, and the
    // editor then stays on the cell showing the stored value.
    bool ZelleSichern();
    // Closes an open cell editor without a further write-back.
    void EditorSchliessen();
    // The open cell editor, if any.
    QLineEdit* Editor() const;
    // Whether the table or its cell editor has the keyboard focus.
    bool HatFokus() const;
    // The rows with a selected cell, from the top.
    QList<int> AusgewaehlteZeilen() const;
    // Called by the window's Speichern as it refuses a text: the editor that
    // stays on the cell says why, below itself and as its tooltip.
    void AblehnungMelden(const QString& grund) { zGrund = grund; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    friend class Zelleneditor;
    bool EditorTaste(QLineEdit& editor, int taste);
    bool TabellenTaste(const QString& text, int taste);
    bool Gespeichert(QLineEdit& editor, bool fokus = true);
    bool InTabelle(const QWidget* w) const;
    void ArtSetzen(int zeile, int spalte);

    QTableWidget* zTabelle;
    // The table's viewport as the filter was installed on it: the filter
    // compares with it and never asks the table, which the filter also sees
    // while it is being destroyed.
    const QObject* zFlaeche;
    Fenster zFenster;
    class Zelleneditor* zDelegat = nullptr;
    // The cell of the open editor, and the cell a mouse press began on.
    QPersistentModelIndex zEditorzelle;
    QPersistentModelIndex zGedrueckt;
    // A write-back refused on a click: the click's press and release are dropped.
    bool zKlickVerwerfen = false;
    // Why the last write-back was refused, until the editor shows it.
    QString zGrund;
    // Shows the reason of the refusal on the editor and forgets it.
    void GrundZeigen(QLineEdit& editor);
};
