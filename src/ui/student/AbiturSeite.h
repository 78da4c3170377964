#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QtGlobal>

#include <array>
#include <functional>

class AbiturAnzeige;
class Prueftextfeld;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// A member of a control set: a control of its kind that knows its index in
// the set. On the Abitur page member i serves examination subject i + 1.
template <class W>
class Satzglied : public W
{
public:
    Satzglied(qint64 index, QWidget* parent)
        : W(parent)
        , Index(index)
    {
    }
    const qint64 Index;
};

// The tab "Abitur": the four examination subjects with their averages,
// written and oral grades and points, the oral examinations scheduled or
// volunteered, the special learning achievement, the interim and total points
// per subject, the sums of the Abitur area and the qualification phase, the
// final grade with its point range and the analysis of the Abitur result.
//
// The page shows the copy it was last shown and stores the entries into it:
// the examination grades and the learning achievement's grade (typed, picked
// from the Abitur grade menu or erased, each tested against the Abitur grade
// system), the volunteered oral examinations and the learning achievement.
// After every stored entry the copy's Abitur data count as changed, the page
// is filled again and Geaendert reports the change. A refused grade puts the stored one back without any
// change of the copy. The student window and the forecast window use it,
// each over its own copy and with its own grid tool.
class AbiturSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    AbiturSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~AbiturSeite() override;

    // UpdateAbiturDaten: fills every variable control from the copy, whose
    // totals must be current; recomputes the forecast for the analysis.
    void Zeigen(Schueler& schueler) override;

    // The owner's current grid tool (0 "Text", 1 "Noten", 2 "Markieren",
    // 3 "Löschen"); "Text" while none is installed.
    std::function<qint64()> WerkzeugQuelle;

    // The controls, by set and index.
    std::array<QLabel*, 4> AbiNr {};
    std::array<QLabel*, 4> AbiFach {};
    std::array<QLabel*, 4> AbiSchnitt {};
    std::array<QLineEdit*, 3> AbiNoteSchriftlich {};
    std::array<QLabel*, 3> AbiPunkteSchriftlich {};
    std::array<QLineEdit*, 4> AbiNoteMuendlich {};
    std::array<QLabel*, 4> AbiPunkteMuendlich {};
    std::array<QCheckBox*, 3> AbiMuendlichAngesetzt {};
    std::array<QCheckBox*, 3> AbiMuendlichFreiwillig {};
    std::array<QLabel*, 4> AbiFachZwSumme {};
    std::array<QLabel*, 4> AbiFachSumme {};
    QCheckBox* LLCheck = nullptr;
    QLineEdit* LLNote = nullptr;
    QLabel* LLPunkte = nullptr;
    QLabel* LLSumme1 = nullptr;
    QLabel* LLSumme2 = nullptr;
    QLabel* ZWSumme = nullptr;
    QLabel* EndSumme = nullptr;
    QLabel* AbiSumme = nullptr;
    QLabel* QualiSumme = nullptr;
    QLabel* GesamtSumme = nullptr;
    QLabel* Note = nullptr;
    QLabel* Notenbereich = nullptr;
    Prueftextfeld* PruefPrognose = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aufbauen();
    void Anwenden(const AbiturAnzeige& anzeige);
    bool Ruht() const;
    qint64 Werkzeug() const;
    // A press in a grade field that accepts it, by tool; true when the press
    // is consumed.
    bool NachWerkzeug(QLineEdit* feld, const QString& aktuell, const QPoint& wo);
    void NoteGeaendert(QLineEdit* feld, qint64 index, bool muendlich);
    // A text in the grade field that is no grade of the Abitur grade system:
    // the stored grade back, a beep and the reason; true then.
    bool NoteAbgewiesen(QLineEdit* feld, const QString& gespeichert);
    void FreiwilligGeaendert(qint64 index, bool wert);
    void LernleistungGeaendert(bool wert);
    void LernleistungNoteGeaendert();
    // Marks the copy's Abitur data changed, fills the page again and reports it.
    void Folgeschritte(QLineEdit* notenfeld);

    Schueler* zSchueler = nullptr;
    // Set while the page fills itself after an entry.
    bool zFuellt = false;
};
