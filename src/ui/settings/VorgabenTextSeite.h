#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/settings/VorgabenDatenSeite.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Listenfeld;
class QPushButton;
class Textdaten;
class TextbausteinListe;

// The panes "Texte" and "Global": the document's individual text modules
// (every student keeps a text of his own per module) and its global ones.
// The list is the working copy: it is filled from the document when the pane
// is shown and replaces the document's collection as a whole when it is
// saved. A module keeps its identifier through renames and moves, so the
// students' texts follow it; identifiers are never handed out twice. Long
// texts are typed in the window's field laid over the text cell.
class VorgabenTextSeite : public VorgabenDatenSeite, public ListenZeichner
{
    Q_OBJECT
public:
    // Which of the two collections the pane edits.
    enum class Art { Individuell, Global };

    VorgabenTextSeite(VorgabenDaten& fenster, QWidget* parent, Art art);

    void Init() override { BausteineEintragen(); }
    bool Speichern(bool fragen) override { return SpeichernTexte(fragen); }

    // The list marker of the overlay field: 1 for the individual, 0 for the
    // global list.
    qint64 Marker() const { return zArt == Art::Individuell ? 1 : 0; }

    void BausteineEintragen();
    void BausteineUebernehmen();
    bool TextBausteineKorrekt() const;
    bool SpeichernTexte(bool fragen);

    void BevelNeu_Pressed();
    void BevelLoeschen_Pressed();

    // The text of a cell, as the overlay field writes it back.
    QString Zelle(qint64 zeile, qint64 spalte) const;
    void SetzeZelle(qint64 zeile, qint64 spalte, const QString& text);

    Listenfeld* ListBox = nullptr;
    QPushButton* BevelNeu = nullptr;
    QPushButton* BevelLoeschen = nullptr;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                       QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;
    void CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::shared_ptr<Textdaten>& Sammlung() const;

    Art zArt;
    TextbausteinListe* zListe = nullptr;
};
