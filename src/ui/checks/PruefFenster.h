#pragma once

#include "core/Menge.h"
#include "ui/checks/PruefErgebnis.h"
#include "ui/checks/Pruefdurchlauf.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QHash>
#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>

class APOGost;
class Drucker;
class Pruefliste;
class QCheckBox;
class QProgressBar;
class QTextDocument;

// The check-run window: checks a set of students against one check list of a
// regulation version as a cooperative job (Pruefdurchlauf) with a thin
// progress bar, then lists the results per student, prints and copies them,
// opens a student's window on a click on the name and keeps the listing
// current while the students change.
//
// The window shares its set with the run and only ever takes students out of
// it: deleted students and students moved to another regulation version leave
// it. Loading another rule file or importing students closes the window.
// Closing it during a run cancels the run at once; no slice runs afterwards.
class PruefFenster : public Nachrichtenfenster
{
    Q_OBJECT

public:
    // The check list's identifier within the version, the students' internal
    // numbers (decimal texts; the window keeps this set), the version and
    // whether hints are listed. Shows the window and starts the first run.
    PruefFenster(qint64 pruefungsID, MengePtr schueler, std::shared_ptr<APOGost> apo, bool hinweise,
                 QWidget* parent = nullptr);
    ~PruefFenster() override;

    // Opens the student window on a position of the student list (from 1).
    // The application installs the student window's opener; without one the
    // user is told that the function is not there yet.
    using SchuelerOeffner = std::function<void(qint64 position)>;
    static void SetzeSchuelerOeffner(SchuelerOeffner oeffner);
    static const SchuelerOeffner& SchuelerOeffnerAktuell();

    // A run over the whole set: a run under way is cancelled and the bar
    // starts again from 0.
    void Pruefen();
    // Rebuilds the whole listing from the students' current records.
    void ErgebnisZeigen();
    // Prints the listing as flowing text into a confirmed print job.
    void ErgebnisDrucken(Drucker& drucker);
    // "Drucken ...": page setup, print dialog, then the listing.
    bool AblageDrucken();
    // "Kopieren" of the result field: the selected lines as plain text,
    // without the students' numbers and without tabs.
    bool EditCopySpezial();

    // The run under way, nullptr between runs.
    Pruefdurchlauf* Durchlauf() const { return zDurchlauf; }
    Prueftextfeld* TextFeld() const { return zTextFeld; }
    QProgressBar* ProgressBalken() const { return zProgressBalken; }
    QCheckBox* CheckBoxMitWarnung() const { return zCheckBoxMitWarnung; }
    const Menge& SchuelerMenge() const { return *zSchuelerMenge; }
    bool TextfeldGefuellt() const { return zTextfeldGefuellt; }
    // The listing written beside the run under way; none when there is no
    // run or a change dropped it.
    const QTextDocument* MitschriftDokument() const { return zMitschrift ? &zMitschrift->aufbau.Dokument() : nullptr; }

    // Message handlers.
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MFremdsprachenGeaendert(bool geaendert) override;
    void MNotenWurdenImportiert(qint64 halbjahr) override;
    void MAbiturNotenWurdenImportiert() override;
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override;
    void MAPODateiGeaendert() override;
    void MStundenzahlGeaendert() override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MSchuelerImportiert(const Menge& schueler) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Fortschritt(qint64 stand);
    void DurchlaufBeendet(int ende);
    // The end of a completed run; the document is marked changed when some
    // student's stored results changed.
    void RunBeenden(bool ergebnisseGeaendert);
    // Checks one member again on the main thread (no semaphore, no progress).
    void EinzelnPruefen(qint64 internID);
    void SchuelerAngeklickt(const QString& kennung);
    void MenueEinstellen();
    // The listing's entries; a student whose check could not be completed
    // shows the reason instead of the results of the broken-off check.
    QList<PruefErgebnis::Eintrag> Eintraege() const;
    // Lists the members the run has done since the last call, apart from
    // the field, which goes on showing the former listing.
    void ListeFortschreiben(const Pruefdurchlauf& lauf);
    // The list holds the set's students in the order and under the names of
    // the entries.
    bool WieMitgeschrieben(const QList<PruefErgebnis::Eintrag>& eintraege) const;

    bool zTextfeldGefuellt = false;
    MengePtr zSchuelerMenge;
    qint64 zPruefungsID = 0;
    std::shared_ptr<const Pruefliste> zPruefliste;
    // The lists the run reaches (the chosen one first), for the listing.
    QList<qint64> zListen;
    std::shared_ptr<APOGost> zAPO;
    bool zEintragen = true;

    Prueftextfeld* zTextFeld = nullptr;
    QProgressBar* zProgressBalken = nullptr;
    QCheckBox* zCheckBoxMitWarnung = nullptr;
    QPointer<Pruefdurchlauf> zDurchlauf;
    // The students whose last check could not be completed, with the reason.
    QHash<qint64, QString> zUnvollstaendig;
    // The listing of the run under way, written as its students are checked,
    // so that it is there when the run ends (see ErgebnisZeigen).
    struct Mitschrift
    {
        Mitschrift(const Prueftextfeld& feld, bool mitHinweisen)
            : aufbau(feld)
            , hinweise(mitHinweisen)
        {
        }

        Prueftextaufbau aufbau;
        QList<PruefErgebnis::Eintrag> eintraege;
        // Whether hints are listed, as when the run began.
        bool hinweise = true;
        // The position in the run's order of the next member to list, and
        // in its list of incomplete checks of the next one to meet there.
        qsizetype naechster = 0;
        qsizetype unvollstaendig = 0;
    };
    std::unique_ptr<Mitschrift> zMitschrift;
};
