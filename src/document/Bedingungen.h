#pragma once

#include "core/Auftrag.h"
#include "core/Menge.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class APOGost;
class Pruefliste;

// The conditions of the student selection. A block selects the students who
// meet all of its conditions ("und"); the whole selection is every student
// selected by at least one block ("oder"). Student sets hold the students'
// internal numbers as decimal texts. Blocks and conditions are numbered from
// 1; a position outside the lists is the caller's error and throws
// std::out_of_range. Nothing of a selection is stored in the document.

// One condition with its own student set. Five kinds: the manual condition
// (position 1 of every block, the direct pick), a course condition (a course
// row chosen in the course tree), a check-list condition ("<P:list>"), a
// data-field condition ("<field>") and the empty placeholder at the end of
// every block, into which the next condition is written.
class Bedingung
{
public:
    Bedingung();
    Bedingung(const QString& inhaltstyp, const QString& vergleicher, const QString& wert);

    // Computes Schueler from the three texts against the regulation version.
    // A check-list condition runs its check over every student at once (the
    // dialog runs the same check as a cooperative job, Pruefauftrag); a
    // data-field condition asks the student list.
    void ErzeugeSchuelerMenge(const std::shared_ptr<const APOGost>& apo);

    // The content code without its first and last character; empty for a
    // code shorter than two characters.
    QString InnererCode() const;
    // The content code names a check list ("<P:name>").
    bool IstPruefbedingung() const;

    QString Inhaltstyp;
    QString Vergleicher;
    QString Wert;
    bool manuell = false;
    MengePtr Schueler;
    bool Kurswahl = false;
};

using BedingungPtr = std::shared_ptr<Bedingung>;

// The check run of a check-list condition as a cooperative job: one student
// of the list per slice, under the check semaphore, earlier results of the
// students kept. The members are the students of the list when the job is
// built, in list order; one that has left the list meanwhile is passed over.
// When the run ends finished, Ergebnis() holds the students who are "korrekt"
// (no failed check of the list other than warnings) or "fehlerhaft" (at least
// one), as the comparison asks; any other comparison selects nobody. A
// cancelled or failed run leaves Ergebnis() null, so the condition keeps what
// it held. The check results recorded in the students stay as any check run
// leaves them; the document is not marked as changed.
class Bedingungspruefung : public Auftrag
{
    Q_OBJECT

public:
    Bedingungspruefung(const QString& liste, const QString& vergleicher, std::shared_ptr<const APOGost> apo,
                       QObject* eltern = nullptr);
    ~Bedingungspruefung() override;

    // The number of members: the end of the progress bar.
    qint64 Anzahl() const { return zReihenfolge.size(); }
    // The selected students once finished; null before and after a cancel.
    MengePtr Ergebnis() const { return zErgebnis; }

protected:
    bool Schritt() override;
    void Abschliessen(Ende ende) override;

private:
    QString zListenname;
    QString zVergleicher;
    std::shared_ptr<const APOGost> zAPO;
    std::unique_ptr<Pruefliste> zLauf;
    qint64 zNummer = 0;
    QList<qint64> zReihenfolge;
    qsizetype zPosition = 0;
    MengePtr zGesammelt;
    MengePtr zErgebnis;
};

// One block: the manual condition first, the placeholder last.
class Bedingungsblock
{
public:
    Bedingungsblock();

    BedingungPtr LiefereBedingung(qint64 j) const;
    qint64 BedingungsAnzahl() const { return static_cast<qint64>(zBedingung.size()); }
    // Appends a new placeholder.
    void NeueBedingung();
    // Evaluates the block and returns its own result set (not a copy): the
    // students of the manual condition, in its order, that every condition
    // between it and the placeholder holds.
    MengePtr LiefereSchuelerMenge();
    // Removes condition j; the manual condition and the placeholder stay.
    void LoescheBedingung(qint64 j);

private:
    void NeueBedingungManuell();
    void SchnittmengeBilden();

    std::vector<BedingungPtr> zBedingung;
    MengePtr zSchueler;
};

using BedingungsblockPtr = std::shared_ptr<Bedingungsblock>;

// The whole selection: never without a block.
class AlleBedingungen
{
public:
    AlleBedingungen();

    BedingungsblockPtr LiefereBlock(qint64 k) const;
    void NeuerBlock();
    qint64 BlockAnzahl() const { return static_cast<qint64>(zBedingungsblock.size()); }
    // One fresh block whose manual condition holds a copy of m.
    void Anpassen(const Menge& m);
    // A new set: the union of the blocks, each student once at the place of
    // its first block.
    MengePtr SchuelerWahl() const;
    // Removes block k; a fresh block takes the place of the last one.
    void LoescheBlock(qint64 k);
    void LoescheBedingung(qint64 k, qint64 j);

private:
    std::vector<BedingungsblockPtr> zBedingungsblock;
};
