#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <memory>

class Drucker;
class DruckListe;
class EinfacheTabelle;
class QLineEdit;
class Zelleneingabe;

// A year-group list: one row per student of the document, one column per
// column of a year-group list template. Cells of stored values are edited in
// place and written straight into the student records held by the document's
// student list; the window keeps no copy of a student. A row finds its
// student only through the internal number in its hidden column 0, since
// sorting and deleting change the row order.
class Jahrgangsfenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // The window at that top and left with the template object itself
    // (shared with its creator); filled, sized and shown.
    Jahrgangsfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage);
    ~Jahrgangsfenster() override;

    DruckListe* Tabelle() const { return meineTabelle; }
    QLineEdit* UeberschriftFeld() const { return EditTabellenUeberschrift; }
    const std::shared_ptr<EinfacheTabelle>& Vorlage() const { return zTabelle; }

    // Refills every row from the student list in its order and fits the
    // window's height; a sort order is gone.
    void DatenEintragen();
    // Fits the height to whole rows within the screen's available area.
    void FensterEinrichten();

    // The typed text of the cell written back (see Listenzelle::ZellSchreiben);
    // editortext then holds the value as the record keeps it, and the row is
    // computed again. False: refused; the system beep sounded, editortext
    // holds the stored value and the editor says why where there is a reason.
    // Nothing happens unless the text was changed since the last store.
    bool ZelleGespeichert(int zeile, int spalte, QString& editortext);
    // Whether the cell may be edited for its row's student: its column's
    // content is editable and the student's record allows it.
    bool ZelleIstEdierbar(int zeile, int spalte) const;
    // The in-place editing of the table: the active cell and its editor.
    Zelleneingabe* Eingabe() const { return zEingabe; }

    // A click on the heading of list column k: sorts by it, ascending, or
    // the other way round when it is the sorted column already. The running
    // number does not sort.
    void SpalteSortieren(int spalte);

    // The commands.
    void Drucken();
    // The selected rows as tab-separated lines, each ended by the line end.
    void KopierenSpezial();
    void AlleAuswaehlen();
    // After a question: the students of the selected rows are deleted.
    void LoescheMarkierteSchueler();
    // The student window of the row's student.
    void SchuelerOeffnen(int zeile);
    // Type-ahead: scrolls to the row of the first student whose name sorts
    // at or after the letter.
    bool BuchstabenSuche(const QString& text);

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MBasisTexteGeaendert() override;
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MGeprueft(const Menge& schueler) override;
    void MZeugnisVorgabenGeaendert() override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const std::shared_ptr<Kurs>& kurs) override;
    void MDefizitAnzeigeGeaendert() override;
    // Before the document closes: the text of an open cell editor is written
    // back; a refused text keeps the document open.
    bool MFensterGesichert() override;
    void MNeueKennungen() override;
    void MNotenWurdenImportiert(qint64 halbjahr) override;
    void MAbiturNotenWurdenImportiert() override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MAPODateiGeaendert() override;
    void MListeZeugnisdatenGeaendert(qint64 schueler) override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MKurslehrerGeaendert() override;
    void MGlobaleTexteGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MFehlStundenImportiert() override;
    void MSchuelerImportiert(const Menge& schueler) override;

protected:
    // An open cell whose value is refused keeps the window open.
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    bool event(QEvent* ereignis) override;

private:
    void AddMenuHandlers();
    void MenueEinstellen();
    // The window's own edit messages only clear the skip flag.
    bool Uebergehen();
    int ZeileVon(qint64 id) const;
    // The row of the student computed again, in its place.
    void ZeileNeu(qint64 id);
    void AlleZeilenNeu();
    // The table emptied and filled again in the order of the student list.
    void Neuaufbau();
    void Lehrerspalten();
    // The running numbers read 1, 2, 3 ... from the top.
    void Nummerieren();
    void SortierungZeigen();

    std::shared_ptr<EinfacheTabelle> zTabelle;
    DruckListe* meineTabelle = nullptr;
    QLineEdit* EditTabellenUeberschrift = nullptr;
    Zelleneingabe* zEingabe = nullptr;
    std::unique_ptr<Drucker> zDrucker;
    bool zGeaendert = false;
    bool zDruckposition = false;
    // The sorted list column (-1: in the order of the student list).
    int zSortSpalte = -1;
    bool zAbsteigend = false;
};
