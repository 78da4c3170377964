#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <memory>

class DruckListe;
class EinfacheTabelle;
class QLineEdit;
class Zelleneingabe;

// A year-group list: one row per student of the document, one column per
// column of a year-group list template. Cells of stored values are edited in
// place and written straight into the student records held by the document's
// student list; the window keeps no copy of a student.
class Jahrgangsfenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // The window at that top and left with the template object itself
    // (shared with its creator); filled, sized and shown.
    Jahrgangsfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage);

    DruckListe* Tabelle() const { return meineTabelle; }
    QLineEdit* UeberschriftFeld() const { return EditTabellenUeberschrift; }
    const std::shared_ptr<EinfacheTabelle>& Vorlage() const { return zTabelle; }

    // Refills every row from the student list and fits the window's height.
    void DatenEintragen();
    // Fits the height to whole rows within the screen's available area.
    void FensterEinrichten();

    // The typed text of the cell written back (see Listenzelle::ZellSchreiben).
    // False: refused; the system beep sounded and editortext holds the stored
    // value. Nothing happens unless the text was changed since the last store.
    bool ZelleGespeichert(int zeile, int spalte, QString& editortext);
    // Whether the cell may be edited for its row's student: its column's
    // content is editable and the student's record allows it.
    bool ZelleIstEdierbar(int zeile, int spalte) const;
    // The in-place editing of the table: the active cell and its editor.
    Zelleneingabe* Eingabe() const { return zEingabe; }

    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MListeZeugnisdatenGeaendert(qint64 schueler) override;
    // Before the document closes: the text of an open cell editor is written
    // back; a refused text keeps the document open.
    bool MFensterGesichert() override;

private:
    // Another window changed the student: its row is computed again; the
    // window's own message only clears the skip flag.
    void SchuelerNeu(qint64 id);
    int ZeileVon(qint64 id) const;

    std::shared_ptr<EinfacheTabelle> zTabelle;
    DruckListe* meineTabelle = nullptr;
    QLineEdit* EditTabellenUeberschrift = nullptr;
    Zelleneingabe* zEingabe = nullptr;
    bool zGeaendert = false;
    bool zDruckposition = false;
};
