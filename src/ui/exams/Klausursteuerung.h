#pragma once

#include "exams/Klausurplanung.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

class Blockung;
class KursDaten;

// The state of the exam-planning window: the plan and block shown, the
// blocking of the plan's half-year, the shown week and the subject filter.
struct Klausurzustand
{
    std::shared_ptr<Blockung> zBlockung;
    // Empty: all subjects.
    QString zFach;
    KlausurplanungPtr zAktuelleKlausurplanung;
    // A moment of the week the grid shows.
    QDateTime zReferenzdatum;
    KlausurblockPtr zAktuellerKlausurblock;
    bool zBezeichnungAendern = false;
    // The date the grid returns to when an undated block becomes current.
    QDateTime zPlanungsdatum;
};

// One row of the course tree: a part-blocking, a timetable block (or the
// courses in no block, "nicht geblockt") or a course with its writers.
struct Kursknoten
{
    enum Art { Teilblockungszeile = 0, Blockzeile = 1, Kurszeile = 2 };
    Art Typ = Teilblockungszeile;
    QString Text;
    qint64 Teilblockung = 0;
    // Block number (0 for "nicht geblockt"); for a part-blocking its number of
    // child rows.
    qint64 Block = 0;
    // Course rows: the course group; block rows: the number of course rows.
    qint64 Kursgruppe = 0;
    qint64 Kurs = 0;
    // The writers' set text.
    QString Schueler;
    // Part-blockings and "nicht geblockt" open and close, and are not dragged.
    bool Ordner = false;
    // The rating of a course row against the current block (PruefeMoeglichkeit).
    qint64 Zustand = 0;
    Kursknoten* Eltern = nullptr;
    std::vector<Kursknoten> Kinder;
};

// What the window shows is rebuilt from the controller; the controller tells
// its view which part changed. The default view shows nothing (tests).
class Klausuransicht
{
public:
    virtual ~Klausuransicht() = default;
    // Before and after the tree's rows are rebuilt.
    virtual void KurslisteAbbau() { }
    virtual void KurslisteNeu() { }
    virtual void KurslisteVorhanden() { }
    virtual void KlausurkurseNeu() { }
    virtual void StundenplanNeu() { }
    virtual void BevelFachNeu() { }
    virtual void PlanMenueNeu() { }
    virtual void BlockMenueNeu() { }
    virtual void TextNeu() { }
    // The toolbar's enabling and the two edit buttons follow the current plan.
    virtual void WerkzeugeAnpassen() { }
};

// The exam-planning window without its widgets: the course tree, the block's
// course list and the week grid as data, the drops, the dating by clicks,
// the blocked days and the plan and block commands. It works on the
// document's exam plans themselves, not on a copy.
class Klausursteuerung
{
public:
    // The drag types of the window.
    static const QString TypKurs;         // "kuvra.kursinklausurblock"
    static const QString TypKursblock;    // "kuvra.kursblockinklausurblock"
    static const QString TypKursAusBlock; // "kuvra.kursausklausurblock"

    // Takes the document's current plan; the dates are jetzt.
    explicit Klausursteuerung(Klausuransicht* ansicht = nullptr, const QDateTime& jetzt = QDateTime::currentDateTime());

    Klausurzustand Z;
    // "nur nicht verplante Kurse": planned courses get no row in the tree.
    bool NurNichtVerplant = true;

    // --- Refresh ---
    // Takes up the current plan: its blocking, its current block and the
    // dates, then rebuilds every part. With melden, a plan without an active
    // blocking of its half-year is reported.
    void UpdateKlausurplanung(bool melden = true);
    void UpdateKurslisteNeu();
    void UpdateKurslisteVorhanden();
    void UpdateKlausurkurse();
    void UpdateStundenplan();
    void KlausurtermineEintragen();

    // --- Course tree ---
    // 2 already planned, 1 a writer writes in the current block, 3 a writer
    // writes on the block's day elsewhere, 4 a fourth exam in its week, else 0.
    qint64 PruefeMoeglichkeit(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const;
    // The writers of a course of the window's blocking (empty when the
    // numbers name none).
    Menge Schreiber(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const;
    const std::vector<Kursknoten>& Kursbaum() const { return zKursbaum; }
    // Builds the children of a part-blocking or block row afresh into its
    // Kinder (the row's own cells as they are); used when a row is opened.
    void KinderBauen(Kursknoten& knoten);
    // Points the children's parent at the row, through every level.
    static void Elternsetzen(Kursknoten& knoten);
    // The course label "D GK 2 (18 von 22)".
    static QString KursText(const QString& fach, const QString& kursArt, qint64 kurs, qint64 schreiber,
                            qint64 schueler);
    // A press on a course row in state 3 or 4 explains why it cannot go into
    // the block; true when it was such a row.
    bool KursGedrueckt(const Kursknoten& knoten) const;
    // The payload of a drag from the tree: the type and text; an empty type
    // when the row cannot be dragged.
    QPair<QString, QString> Ziehen(const Kursknoten& knoten) const;
    // The blocks of the plan that none of the row's writers writes in yet.
    QStringList KontextBloecke(const Kursknoten& knoten) const;
    // Makes the first block of that name current.
    void KontextBlockWaehlen(const QString& name);

    // --- Drops and reorder ---
    // The stand of the drag target: changes whenever the current plan or
    // block changes, so a drop that was started for another block is refused.
    qint64 Zielstand() const { return zZielstand; }
    // A course or a timetable block dropped on the block list; false when
    // refused (another target, an unknown course, a type not taken).
    bool KursAblegen(const QString& typ, const QString& nutzlast, qint64 stand);
    // An exam course dragged from the block list onto the tree.
    bool KursEntfernen(const QString& nutzlast, qint64 stand);
    // Moves the exam course within the block.
    bool KursVerschieben(qint64 von, qint64 nach);
    // The block list's rows: number, label, part-blocking, group, course.
    const QList<QStringList>& Klausurkurse() const { return zKlausurkurse; }

    // --- Week grid ---
    // Row 0 the headings, rows 1 to 13 lessons 0 to 12; odd columns the days
    // Monday to Saturday, each followed by its marker column.
    using Raster = std::array<std::array<QString, 13>, 14>;
    const Raster& Stundenplan() const { return zRaster; }
    const QString& WochenText() const { return zWochenText; }
    // A click into the grid. Answers the block names of a heading menu to
    // show (then RasterBlockWaehlen with the choice), else an empty list.
    QStringList RasterGedrueckt(qint64 zeile, qint64 spalte);
    void RasterBlockWaehlen(qint64 spalte, const QString& name);
    // Dates the current block on weekday w (1 Sunday .. 7 Saturday) of the
    // shown week with lesson s, or widens or narrows its lessons there.
    void BestimmeKlausurtermin(qint64 w, qint64 s);
    void WocheZurueck();
    void WocheVor();
    void Heute(const QDateTime& jetzt = QDateTime::currentDateTime());
    // The six headings of the week that holds the date ("MO , 05.02").
    static QStringList Tagesueberschriften(const QDate& datum);
    static qint64 TageImMonat(qint64 monat, qint64 jahr);
    // Weekday numbering of the exam dates: 1 Sunday to 7 Saturday.
    static qint64 Wochentag(const QDate& datum);

    // --- Plans and blocks ---
    // "Neu": a new plan of the current half-year with its first block.
    void NeuePlanung(const QDateTime& jetzt = QDateTime::currentDateTime());
    // "Löschen" after the question; false when not deleted.
    bool PlanungLoeschen(const QDateTime& jetzt = QDateTime::currentDateTime());
    void PlanungDuplizieren(const QDateTime& jetzt = QDateTime::currentDateTime());
    void NeuerKlausurblock();
    bool BlockLoeschen();
    void PlanungWaehlen(qint64 k, const QDateTime& jetzt = QDateTime::currentDateTime());
    void BlockWaehlen(qint64 k);
    // Confirms a plan name; false (with the message) when another plan of the
    // half-year bears it.
    bool PlanungBenennen(const QString& name, qint64 halbjahr);
    // Names the current block, with " - 1", " - 2" when another block of the
    // plan bears the name; answers the name given.
    QString BlockBenennen(const QString& name);
    // Every exam time of the plan's dated blocks is a valid time of day.
    bool EingabeVollstaendig() const;
    static bool ZeitKorrekt(const QString& zeit);

    // The names of the students of the set, one a line, in list order.
    static QString ProblemSchuelerText(const Menge& schueler);

private:
    Klausuransicht& Ansicht() const { return zAnsicht ? *zAnsicht : zLeer; }
    void KursbaumFuellen(Kursknoten& knoten);
    void KurseFuellen(Kursknoten& knoten);
    bool LiegtImBlock(const KursDaten& kurs, qint64 block) const;
    bool InWoche(const QDateTime& datum) const;
    void AufPlanAnzeigen(const KursDaten& kurs, qint64 nummer, qint64 version);
    void SperrtermineEintragen();
    void KursEinfuegen(qint64 t, qint64 g, qint64 k);
    void NachDemAblegen();
    void BlockdatumFolgen();
    void ZielGeaendert() { ++zZielstand; }
    // The refresh after another block became current from a list.
    void NachBlockwahl();

    Klausuransicht* zAnsicht = nullptr;
    mutable Klausuransicht zLeer;
    std::vector<Kursknoten> zKursbaum;
    QList<QStringList> zKlausurkurse;
    Raster zRaster;
    QString zWochenText;
    qint64 zZielstand = 0;
};
