#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Blockung;
class Menge;

// The data module as the message centre reaches it. Before any window hears a
// message that concerns the model, the centre lets the data module bring the
// document up to date (blockings, exam plans, every student), and it marks the
// document changed for the messages that change stored data. The data module
// installs its implementation when it is initialised
// (Nachrichtenzentrum::SetzeDatenmodul), so the core layer needs no link to the
// document layer and tests can watch the order of the calls.
class Datenmodul
{
public:
    virtual ~Datenmodul() = default;

    // Marks the open document as having unsaved changes.
    virtual void DateiGeaendert() = 0;

    // The first handlers of the model messages, called with the senders' arguments.
    virtual void MDatenSchuelerGeaendert(qint64 alt, qint64 neu) = 0;
    virtual void MDatenSchuelerLoeschen(const Menge& schueler) = 0;
    virtual void MDatenErlaubteFaecherGeaendert(const Menge& faecher) = 0;
    virtual void MDatenListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                                   qint64 kurs) = 0;
    virtual void MDatenBasisTexteGeaendert() = 0;
    virtual void MDatenSchuelerAPOGeaendert(const Menge& schueler) = 0;
    virtual void MDatenFremdsprachenGeaendert(bool geaendert) = 0;
    virtual void MDatenLehrergeaendert(const QString& alt, const QString& neu) = 0;
    virtual void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung) = 0;
    virtual void MDatenAPODateiGeaendert() = 0;
    virtual void MDatenStundenzahlGeaendert() = 0;
    virtual void MDatenErlaubteKurseGeloescht(const Menge& faecher) = 0;
    virtual void MDatenPlanAnders() = 0;
    virtual void MDatenPlanImport() = 0;
    virtual void MDatenZusatzdatenGeaendert() = 0;
    virtual void MDatenSchuelerImportiert(const Menge& schueler) = 0;
    virtual void MDatenKursgruppenAnAPOAnpassen() = 0;

    // The two messages whose first handler belongs to the student list.
    virtual void ListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) = 0;
    virtual void NotenWurdenImportiert(const Menge& schueler) = 0;
};
