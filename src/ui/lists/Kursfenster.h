#pragma once

#include "ui/core/Nachrichtenfenster.h"
#include "ui/lists/Kurstabelle.h"

#include <memory>

class Drucker;
class DruckListe;
class EinfacheTabelle;
class Notensystem;
class QLineEdit;
class Zelleneingabe;

// A course list: one row per student of one course of the current blocking
// of the current half-year who passes the marking filter, one column per
// column of a course-list template. Cells of stored values are edited in
// place and written straight into the student records held by the
// document's student list and into their courses; the window keeps no copy
// of a student. It closes when the current half-year or its blockings
// change.
class Kursfenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // The window at that top and left for the course at the address in the
    // current blocking, with the template object itself (shared with its
    // creator) and the marking filter text; filled, sized, titled and shown.
    Kursfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage, const Kursadresse& adresse,
                const QString& markString);
    ~Kursfenster() override;

    DruckListe* Tabelle() const { return meineTabelle; }
    QLineEdit* UeberschriftFeld() const { return EditTabellenUeberschrift; }
    const std::shared_ptr<EinfacheTabelle>& Vorlage() const { return zTabelle; }
    const Kurstabelle::Kursliste& Liste() const { return zListe; }
    const QString& MarkString() const { return zMarkString; }

    // Rebuilds every row from the listed students and fits the height.
    void DatenEintragen();
    // Fits the height to whole rows within the screen's available area.
    void FensterEinrichten();
    // The course's name, blocks and teacher as the window title.
    void TitelEIntragen();
    // Prints the list into the open job of the printer, the title (and with
    // mitDatum " - " and today's date) heading each page.
    void Drucken(Drucker& drucker, bool mitDatum);

    // Sorts the rows by the list column as its content code asks; a second
    // sort by the same column reverses the order. The running number does
    // not sort.
    void Sortieren(int spalte);

    bool ZelleIstEdierbar(int zeile, int spalte) const;
    // Opens the cell editor on that cell, which becomes the active cell.
    void AktiviereEditZelle(int zeile, int spalte);
    int VergleichNoten(const QString& a, const QString& b) const;
    int AktiveZeile() const;
    int AktiveSpalte() const;

    // The typed text of the cell written back (see Kurszelle::ZellSchreiben).
    // False: refused (the system beep sounded, editortext holds the stored
    // value) or nothing could take it. Nothing happens unless the text was
    // changed since the last store.
    bool ZelleGespeichert(int zeile, int spalte, QString& editortext);
    // The cell editor changed its text.
    void TextGeaendert() { zGeaendert = true; }

    // The commands of the window's own menu bindings.
    bool AblageDrucken();
    bool EditClearSpezial();
    bool EditCopySpezial();
    bool EditSelectAllSpezial();
    // Double click: the student of the topmost chosen row in a student window.
    void SchuelerOeffnen();

    void MNeuesHalbjahr() override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MDarstellungenGeaendert() override;
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const std::shared_ptr<Kurs>& kurs) override;
    void MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text) override;
    void MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text) override;
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MListeZeugnisdatenGeaendert(qint64 schueler) override;
    void MGeprueft(const Menge& schueler) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MAPODateiGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MDefizitAnzeigeGeaendert() override;
    void MNotenWurdenImportiert(qint64 halbjahr) override;
    void MAbiturNotenWurdenImportiert() override;
    void MNeueKennungen() override;
    void MFehlStundenImportiert() override;
    void MSchuelerImportiert(const Menge& schueler) override;
    void MBasisTexteGeaendert() override;
    void MGlobaleTexteGeaendert() override;
    void MZusatzdatenGeaendert() override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MKurslehrerGeaendert() override;
    // Before the document closes: the text of an open cell editor is written
    // back; a refused text keeps the document open.
    bool MFensterGesichert() override;

protected:
    bool Event_CancelClosing(bool anwendungWirdBeendet) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The row of the student refilled, unless the window's own message is
    // coming back (the skip flag is then cleared).
    void ZeileNeu(qint64 id);
    // A row message of the list's subject in the current half-year.
    void FachZeileNeu(qint64 id, const QString& fach, qint64 halbjahr);
    void ZeileEintragen(int zeile);
    void Vorlagenpruefung();
    void MenueEinstellen();
    // The open cell editor, if any.
    QLineEdit* Zelleneditor() const;

    std::shared_ptr<EinfacheTabelle> zTabelle;
    Kurstabelle::Kursliste zListe;
    QString zMarkString;
    std::unique_ptr<Drucker> zDrucker;
    DruckListe* meineTabelle = nullptr;
    QLineEdit* EditTabellenUeberschrift = nullptr;
    // The cell editor and the active cell.
    Zelleneingabe* zEingabe = nullptr;
    bool zGeaendert = false;
    bool zDruckposition = false;
    int zSortspalte = -1;
    bool zAbsteigend = false;
};
