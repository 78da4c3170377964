#pragma once

#include "ui/core/Nachrichtenfenster.h"
#include "ui/overview/GesamtlisteInhalt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class Listeninhalt;
class Listenfeld;
class QPushButton;
class QScrollBar;
class GesamtlistenModell;
class GesamtlistenZeichner;

// The overall student list: the main window of an open document. One row per
// student of the document's student list, in its order, in the half-year view
// (the subjects of the chosen half-years) or the block view (the subjects by
// the blocks of the current blocking of one half-year). The window keeps its
// own settings copy and follows the document through its message handlers;
// several may be open at once.
//
// Refresh cycle: DatenHolen, ErmittleBlockungsdaten, FensterEinrichten,
// UpdateFenster; commands and messages enter it at the step their change needs.
class Gesamtliste : public Nachrichtenfenster
{
    Q_OBJECT
public:
    // On a copy of the document's default settings.
    Gesamtliste();
    // On the given settings (the settings dialog hands over a copy of its own).
    explicit Gesamtliste(const GesamtlisteEinstellungen& einstellung);
    ~Gesamtliste() override;

    // Which window a row opens: the student window or the forecast window.
    enum class Ziel { Schuelerfenster, Prognosefenster };
    // Opens the window on the student at the position (from 1). The
    // application installs the windows' constructors; without an opener the
    // user is told that the function is not there yet.
    using Oeffner = std::function<void(Ziel ziel, qint64 position)>;
    static void SetzeOeffner(Oeffner oeffner);

    // Takes the settings into the window's own copy and refreshes everything.
    void Einstellen(const GesamtlisteEinstellungen& einstellung);

    // The steps of the refresh cycle.
    void TitelEintragen();
    void DatenHolen();
    void ErmittleBlockungsdaten();
    void FensterEinrichten();
    void UpdateFenster();
    void ZeichneUeberschrift();
    void RollbalkenEinstellen();
    void FensterMasse();

    // The list commands.
    void AlleAuswaehlen();
    void AlleDeselektieren();
    void LoescheMarkierteSchueler();
    bool KopierenSpezial();
    bool Drucken();

    // What the window shows, for the painting, copying, printing and tests.
    const GesamtlisteInhalt& Inhalt() const { return zInhalt; }
    const GesamtlisteEinstellungen& Einstellung() const { return zInhalt.Einstellung; }
    Listenfeld* Liste() const { return zListe; }
    Listenfeld* Ueberschrift1() const { return zUeberschrift1; }
    Listenfeld* Ueberschrift2() const { return zUeberschrift2; }
    QScrollBar* ScrollBarX() const { return zScrollBarX; }
    QPushButton* BevelEinstellen() const { return zBevelEinstellen; }
    qint64 activeRow = 0;
    bool bSchuelerLoeschen = false;

    // The message handlers.
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MDarstellungenGeaendert() override;
    void MGeprueft(const Menge& schueler) override;
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MDefizitAnzeigeGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;
    void MNotenWurdenImportiert(qint64 halbjahr) override;
    void MAPODateiGeaendert() override;
    void MStundenplanGeaendert(qint64 halbjahr) override;
    void MErlaubteKurseGeloescht(const Menge& faecher) override;
    void MNeuerDateiName() override;
    void MSchuelerImportiert(const Menge& schueler) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    friend class GesamtlistenZeichner;

    void Aufbauen();
    void Steuerelemente();
    void AddMenuHandlers();
    void MenueEinstellen();
    void Anordnen();
    void KopfBreitenAnwenden();
    void ZeileNeuZeichnen(qint64 zeile);
    void AllesNeuZeichnen();
    // The row refresh of the student at the position (1 from).
    void ZeileAktualisieren(qint64 position, bool zeichnen);
    // The rows of the students at the positions (1 from) built anew from the
    // students, with the block data and, where it changed, the layout.
    void ZeilenNeuAufbauen(const QList<qint64>& positionen);
    bool ListeTaste(QKeyEvent& taste);
    void BuchstabenSuche(const QString& text);
    void DoppelKlick();
    // The context menu of the row at the point of the list's viewport.
    void ZeilenMenue(const QPoint& stelle);
    void BevelEinstellen_Pressed();
    void Rollen(int wert);
    static void Oeffnen(Ziel ziel, qint64 position);

    GesamtlisteInhalt zInhalt;
    QWidget* zFlaeche = nullptr;
    Listenfeld* zUeberschrift1 = nullptr;
    Listenfeld* zListe = nullptr;
    QScrollBar* zScrollBarX = nullptr;
    QPushButton* zBevelEinstellen = nullptr;
    Listenfeld* zUeberschrift2 = nullptr;
    std::unique_ptr<GesamtlistenModell> zModell;
    std::unique_ptr<Listeninhalt> zKopf1;
    std::unique_ptr<Listeninhalt> zKopf2;
    std::unique_ptr<GesamtlistenZeichner> zZeichner;
    std::unique_ptr<GesamtlistenZeichner> zKopfZeichner;
    QStringList zBreitenOben;
    QStringList zBreitenUnten;
};

// The commands of the overall list's area.
namespace Gesamtlistenbefehle
{
// Binds "DatenGesamtliste"; optionGedrueckt tells whether the Option key is held.
void Binden(std::function<bool()> optionGedrueckt);
// The menu command: a new overall list each time; with Option the settings
// dialog on the document default.
bool DatenGesamtliste(bool option);
// Opens one overall list on the document just opened or created.
void NachDemOeffnen();
} // namespace Gesamtlistenbefehle
