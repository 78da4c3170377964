#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <memory>

class Blockung;
class QTextEdit;

// "Übersicht": one blocking as a read-only text, rebuilt on the change
// messages that can alter it and closed whenever blockings are saved. It
// shows the blocking it is given (the document's own or a working copy of
// the blocking window), never copies and never changes it, and prints
// through the blocking's own overview print. Every opening makes a new
// window.
class BlockungsUebersicht : public Nachrichtenfenster
{
    Q_OBJECT
public:
    explicit BlockungsUebersicht(std::shared_ptr<Blockung> blockung);

    // Builds and shows a window on the blocking; nothing without one.
    static BlockungsUebersicht* Oeffnen(const std::shared_ptr<Blockung>& blockung);

    QTextEdit* ListeUebersicht() const { return zText; }
    const std::shared_ptr<Blockung>& Angezeigt() const { return zBlockung; }

    // Empties the text and writes it again from the blocking.
    void UebersichtErzeugen();
    bool AblageDrucken();

    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MAPODateiGeaendert() override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MKurslehrerGeaendert() override;
    void MStundenplanGeaendert(qint64 halbjahr) override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MSchuelerImportiert(const Menge& schueler) override;

private:
    std::shared_ptr<Blockung> zBlockung;
    QTextEdit* zText = nullptr;
};
