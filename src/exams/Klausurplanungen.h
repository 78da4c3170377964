#pragma once

#include "exams/Klausurplanung.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

class Blockung;
class Blockungen;
class Datenstrom;
class Menge;
class Schueler;

// The document's exam plans with the current plan and the blocked days.
class Klausurplanungen
{
public:
    Klausurplanungen() = default;
    virtual ~Klausurplanungen() = default;

    // The current plan; nullptr when there is none.
    KlausurplanungPtr ZeigeAktuellePlanung() const { return Zeigen(Aktuell); }
    // Appends the plan and makes it current.
    void Einfuegen(const KlausurplanungPtr& planung);
    qint64 MaxPlanung() const { return static_cast<qint64>(zKlausurplanung.size()) - 1; }
    // The plan at the index; nullptr for a negative index or one beyond the list.
    KlausurplanungPtr Zeigen(qint64 i) const;
    // Removes the current plan; the last one becomes current.
    void AktuelleKlausurplanungLoeschen();
    // Appends the user copy of the current plan and makes it current.
    void KlausurplanungDuplizieren();
    bool PlanungZumSemesterVorhanden(qint64 halbjahr) const;
    // The number of plans of the half-year with the name, letter case ignored.
    qint64 Vorhanden(const QString& name, qint64 halbjahr) const;
    std::shared_ptr<Klausurplanungen> Clone(const std::shared_ptr<Blockungen>& blockungen) const;
    // Removes every plan of the half-year.
    void KlausurplanungLoeschen(qint64 halbjahr);
    // Copies of the plans not over yet, without their blocks before the most
    // recent Sunday (jetzt: the present moment).
    std::shared_ptr<Klausurplanungen> ZukuenftigePlanungen(const QDateTime& jetzt = QDateTime::currentDateTime()) const;

    void SperrterminSetzen(const QDateTime& tag);
    // Unblocks the first blocked day on the same calendar day.
    void SperrterminLoeschen(const QDateTime& tag);
    qint64 SperrterminMax() const { return static_cast<qint64>(zSperrtermine.size()) - 1; }
    const QDateTime& SperrterminZeigen(qint64 i) const { return zSperrtermine.at(static_cast<size_t>(i)); }

    // Reads the exam-plans section (from format version 11; the blocked days
    // from 18). A damaged section fails the stream with a message. Exam
    // courses that name no course of their half-year's active blocking are
    // dropped; the plans that lost courses are named in VerkuerztePlanungen.
    void Laden(Datenstrom& strom, qint64 version);
    // Writes the section in the current layout.
    bool Speichern(Datenstrom& strom) const;
    // The message for the plans the reader had to cut down; empty when none.
    QString LadeHinweis() const;

    qint64 Anzahl() const { return MaxPlanung() + 1; }

    void ErmittleSchuelermengen();
    void ErmittleSchuelermengen(const Schueler& schueler);
    // The plan check of every plan.
    void Pruefen();

    // Structural changes of the active blocking of half-year h, called after
    // the blocking changed its lists with the same numbers (part-blocking t
    // and course group g from 0, course k from 1): the exam courses that name
    // removed entries leave the half-year's plans, the others are renumbered.
    virtual void TeilblockungLoeschen(qint64 h, qint64 t);
    virtual void KursgruppeLoeschen(qint64 h, qint64 t, qint64 g);
    virtual void KursLoeschen(qint64 h, qint64 t, qint64 g, qint64 k);
    // Only courses 1 to n remain in course group g.
    virtual void SetzeKurszahl(qint64 h, qint64 t, qint64 g, qint64 n);
    // Part-blocking a was moved to position b.
    virtual void TeilblockungVerschieben(qint64 h, qint64 a, qint64 b);

    // The changes of the document that the exam plans follow, passed on by
    // the data module before any window hears of them.
    virtual void MSchuelerGeaendert(qint64 alt, qint64 neu);
    virtual void MSchuelerLoeschen(const Menge& schueler);
    virtual void MAPODateiGeaendert();
    virtual void MSchuelerImportiert(const Menge& schueler);
    virtual void MSchuelerAPOGeaendert();
    virtual void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                              qint64 kurs);
    virtual void MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung);
    virtual void MErlaubteKurseGeloescht();
    virtual void MPlanAnders();
    // An imported timetable asks nothing of the exam plans.
    virtual void MPlanImport();

    std::vector<KlausurplanungPtr> zKlausurplanung;
    // Index of the current plan from 0; -1 when there is none.
    qint64 Aktuell = -1;
    // The blocked days, in the order they were blocked.
    std::vector<QDateTime> zSperrtermine;
    // The names of the plans whose unresolved courses the reader dropped.
    QStringList VerkuerztePlanungen;
};

using KlausurplanungenPtr = std::shared_ptr<Klausurplanungen>;
