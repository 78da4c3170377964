#include "ui/lists/Zelleneingabe.h"

#include "ui/controls/Bytegrenze.h"
#include "ui/core/Bearbeitenfokus.h"
#include "ui/core/Eingabeablehnung.h"
#include "ui/lists/Zellnavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

#include <set>

// The table's cell editor: a line edit whose typing, keys and commit go
// through the editing piece.
class Zelleneditor : public QStyledItemDelegate
{
public:
    explicit Zelleneditor(Zelleneingabe* eingabe)
        : QStyledItemDelegate(eingabe)
        , zEingabe(eingabe)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        zEingabe->zEditorzelle = index;
        if (auto* feld = qobject_cast<QLineEdit*>(editor)) {
            // The document keeps a limited number of bytes of a free text.
            const auto& grenze = zEingabe->zFenster.Hoechstbytes;
            if (const qint64 bytes = grenze ? grenze(index.row(), index.column()) : 0; bytes > 0)
                Bytegrenze::Setzen(*feld, bytes);
            connect(feld, &QLineEdit::textEdited, zEingabe, [e = zEingabe] {
                if (e->zFenster.TextGeaendert)
                    e->zFenster.TextGeaendert();
            });
            feld->installEventFilter(zEingabe);
        }
        return editor;
    }

    // The view commits when the editor closes by itself (Return, a lost
    // focus): a refused text is put back and the editor opens again on the
    // cell once the view has closed it.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* feld = qobject_cast<QLineEdit*>(editor);
        if (!feld || !zEingabe->zFenster.Speichern) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        QString text = feld->text();
        const QPersistentModelIndex zelle(index);
        zEingabe->zGrund.clear();
        const bool angenommen = zEingabe->zFenster.Speichern(index.row(), index.column(), text);
        if (zelle.isValid())
            model->setData(zelle, text, Qt::EditRole);
        if (!angenommen && zelle.isValid()) {
            // The reason goes with the editor that opens again; nothing asks
            // while this editor closes.
            QPointer<Zelleneingabe> eingabe(zEingabe);
            QTimer::singleShot(0, zEingabe, [eingabe, zelle] {
                if (!eingabe || !zelle.isValid())
                    return;
                eingabe->AktiviereEditZelle(zelle.row(), zelle.column());
                if (QLineEdit* neu = eingabe->Editor())
                    eingabe->GrundZeigen(*neu);
            });
        }
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        if (feld && ereignis->type() == QEvent::FocusOut && zEingabe->InTabelle(QApplication::focusWidget())) {
            // A click into the table takes the focus before the press
            // arrives: the cell is written back here, and a refused value
            // keeps the editor open and drops the click.
            if (!zEingabe->Gespeichert(*feld, false)) {
                zEingabe->zKlickVerwerfen = true;
                QPointer<QLineEdit> zurueck(feld);
                QTimer::singleShot(0, feld, [zurueck, e = zEingabe] {
                    e->zKlickVerwerfen = false;
                    if (zurueck) {
                        zurueck->setFocus();
                        zurueck->selectAll();
                    }
                });
                return true;
            }
        }
        if (feld && ereignis->type() == QEvent::KeyPress) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() == Qt::Key_Escape && zEingabe->zFenster.Verworfen)
                zEingabe->zFenster.Verworfen();
            else if (zEingabe->EditorTaste(*feld, taste->key()))
                return true;
        }
        return QStyledItemDelegate::eventFilter(objekt, ereignis);
    }

private:
    Zelleneingabe* zEingabe;
};

Zelleneingabe::Zelleneingabe(QTableWidget* tabelle, Fenster fenster)
    : QObject(tabelle)
    , zTabelle(tabelle)
    , zFlaeche(tabelle->viewport())
    , zFenster(std::move(fenster))
{
    zDelegat = new Zelleneditor(this);
    zTabelle->setItemDelegate(zDelegat);
    // Only a click and the moves of this piece open a cell, each after
    // asking the window; letters without an open cell go to the type-ahead,
    // and a double click opens the row's student.
    zTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    zTabelle->installEventFilter(this);
    tabelle->viewport()->installEventFilter(this);
}

QLineEdit* Zelleneingabe::Editor() const
{
    if (!zEditorzelle.isValid())
        return nullptr;
    return qobject_cast<QLineEdit*>(zTabelle->indexWidget(zEditorzelle));
}

bool Zelleneingabe::InTabelle(const QWidget* w) const
{
    return w && (w == zTabelle || zTabelle->isAncestorOf(w));
}

bool Zelleneingabe::HatFokus() const
{
    return Bearbeitenfokus::Hat(*zTabelle) || InTabelle(QApplication::focusWidget()) ||
        InTabelle(zTabelle->window()->focusWidget());
}

void Zelleneingabe::ArtSetzen(int zeile, int spalte)
{
    // A cell of an editable column that is closed for its student opens no
    // editor; the others are opened (again).
    QTableWidgetItem* zelle = zTabelle->item(zeile, spalte);
    if (!zelle || !zFenster.Edierbar)
        return;
    const bool offen = zFenster.Edierbar(zeile, spalte);
    zelle->setFlags(offen ? zelle->flags() | Qt::ItemIsEditable : zelle->flags() & ~Qt::ItemIsEditable);
}

void Zelleneingabe::AktiviereEditZelle(int zeile, int spalte)
{
    if (zeile < 0 || zeile >= zTabelle->rowCount() || spalte < 1 || spalte >= zTabelle->columnCount())
        return;
    activeRow = zeile;
    activeColumn = spalte;
    const QModelIndex zelle = zTabelle->model()->index(zeile, spalte);
    if (QLineEdit* offen = Editor()) {
        if (zEditorzelle == zelle) {
            offen->setFocus();
            offen->selectAll();
            return;
        }
        EditorSchliessen();
    }
    ArtSetzen(zeile, spalte);
    zTabelle->setCurrentIndex(zelle);
    zTabelle->scrollTo(zelle);
    zTabelle->edit(zelle);
    if (QLineEdit* editor = Editor())
        editor->selectAll();
}

void Zelleneingabe::EditorSchliessen()
{
    if (QLineEdit* editor = Editor())
        emit zDelegat->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool Zelleneingabe::Gespeichert(QLineEdit& editor, bool fokus)
{
    const QPersistentModelIndex zelle = zEditorzelle;
    QString text = editor.text();
    zGrund.clear();
    const bool angenommen = !zFenster.Speichern || zFenster.Speichern(zelle.row(), zelle.column(), text);
    editor.setText(text);
    if (!angenommen) {
        if (fokus)
            editor.setFocus();
        editor.selectAll();
        GrundZeigen(editor);
        return false;
    }
    Eingabeablehnung::Aufheben(editor);
    if (zelle.isValid())
        zTabelle->model()->setData(zelle, text, Qt::EditRole);
    return true;
}

void Zelleneingabe::GrundZeigen(QLineEdit& editor)
{
    if (zGrund.isEmpty())
        return;
    Eingabeablehnung::Zeigen(editor, zGrund);
    zGrund.clear();
}

bool Zelleneingabe::ZelleSichern()
{
    QLineEdit* editor = Editor();
    return !editor || Gespeichert(*editor);
}

bool Zelleneingabe::EditorTaste(QLineEdit& editor, int qtTaste)
{
    const Zellnavigation::Taste taste = Zellnavigation::TasteVon(qtTaste);
    if (taste == Zellnavigation::Taste::Andere)
        return false;
    int zeile = zEditorzelle.row();
    int spalte = zEditorzelle.column();
    if (!Gespeichert(editor))
        return true; // the editor stays on the cell
    if (taste == Zellnavigation::Taste::Return)
        return false; // the editor closes as usual
    const Zellnavigation weg(zFenster.Edierbar, zTabelle->rowCount(), zTabelle->columnCount() - 1);
    weg.Ziel(taste, zeile, spalte);
    EditorSchliessen();
    AktiviereEditZelle(zeile, spalte);
    return true;
}

QList<int> Zelleneingabe::AusgewaehlteZeilen() const
{
    std::set<int> zeilen;
    for (const QModelIndex& i : zTabelle->selectionModel()->selectedIndexes())
        zeilen.insert(i.row());
    return QList<int>(zeilen.begin(), zeilen.end());
}

bool Zelleneingabe::TabellenTaste(const QString& text, int taste)
{
    const QList<int> auswahl = AusgewaehlteZeilen();
    const bool eine = auswahl.size() == 1 && activeRow >= 0 && activeRow < zTabelle->rowCount();
    const auto waehle = [this](int zeile) {
        activeRow = zeile;
        const QModelIndex i = zTabelle->model()->index(zeile, std::max(activeColumn, 1));
        zTabelle->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        zTabelle->scrollTo(i);
    };
    switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (eine && zFenster.Oeffnen)
            zFenster.Oeffnen(activeRow);
        return true;
    case Qt::Key_Up:
        if (eine && activeRow > 0)
            waehle(activeRow - 1);
        return true;
    case Qt::Key_Down:
        if (eine && activeRow + 1 < zTabelle->rowCount())
            waehle(activeRow + 1);
        return true;
    default: break;
    }
    if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace()) {
        // Letters jump to a student; the view's own search by item text
        // does not run.
        if (zFenster.Tippen)
            zFenster.Tippen(text);
        return true;
    }
    return false;
}

bool Zelleneingabe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (objekt == zTabelle) {
        if (art == QEvent::KeyPress && !Editor()) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            return TabellenTaste(taste->text(), taste->key());
        }
        if (art == QEvent::FocusIn)
            Bearbeitenfokus::Ereignis(*ereignis);
        // Into its own cell editor the table keeps the edit menu.
        if (art == QEvent::FocusOut && !InTabelle(QApplication::focusWidget()))
            Bearbeitenfokus::Ereignis(*ereignis);
    } else if (objekt == zFlaeche) {
        if (zKlickVerwerfen &&
            (art == QEvent::MouseButtonPress || art == QEvent::MouseButtonRelease ||
             art == QEvent::MouseButtonDblClick)) {
            // The rest of a click whose write-back was refused.
            if (art == QEvent::MouseButtonRelease)
                zKlickVerwerfen = false;
            return true;
        }
        if (art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const QModelIndex zelle = zTabelle->indexAt(maus->position().toPoint());
            QLineEdit* editor = Editor();
            if (editor && zelle != zEditorzelle) {
                // The open cell is written back before the click counts; a
                // refused value keeps the editor, and the click is dropped.
                if (!Gespeichert(*editor)) {
                    zKlickVerwerfen = art == QEvent::MouseButtonPress;
                    return true;
                }
                EditorSchliessen();
            }
            if (zelle.isValid() && art == QEvent::MouseButtonPress) {
                activeRow = zelle.row();
                activeColumn = std::max(zelle.column(), 1);
                ArtSetzen(zelle.row(), zelle.column());
                zGedrueckt = maus->button() == Qt::LeftButton && maus->modifiers() == Qt::NoModifier
                    ? QPersistentModelIndex(zelle)
                    : QPersistentModelIndex();
            }
        } else if (art == QEvent::MouseButtonRelease) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const QModelIndex zelle = zTabelle->indexAt(maus->position().toPoint());
            const bool oeffnen = zGedrueckt.isValid() && zelle == zGedrueckt && !Editor() &&
                (zTabelle->model()->flags(zelle) & Qt::ItemIsEditable);
            zGedrueckt = QPersistentModelIndex();
            if (oeffnen)
                AktiviereEditZelle(zelle.row(), zelle.column());
        }
    } else if (auto* editor = qobject_cast<QLineEdit*>(objekt); editor && art == QEvent::FocusOut) {
        if (!InTabelle(QApplication::focusWidget()))
            Bearbeitenfokus::Ereignis(*ereignis);
    }
    return QObject::eventFilter(objekt, ereignis);
}
