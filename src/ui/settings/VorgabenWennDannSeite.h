#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/settings/VorgabenDatenSeite.h"

#include <QString>
#include <QtGlobal>

#include <memory>

#include "placeholders/Inhaltscodes.h"

#include <QList>
#include <QSet>

class AufklapplisteEinzel;
class EinfacherKnopf;
class Listeninhalt;
class Listenfeld;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class WennDannBaustein;
class WennDannBedingung;
class WennDannDaten;
class WDZeilen;

// The pane "Wenn..Dann": the document's if-then modules on a working copy.
// The module list (names unique ignoring letter case, "Neu" at the top), the
// current module's conditions as WENN/DANN row pairs, the editor of the
// current condition (content, operator, value, then-text) and the else-text.
// All conditions of one module test one kind of data; a content of another
// kind is refused. Nothing reaches the document before the pane is saved.
class VorgabenWennDannSeite : public VorgabenDatenSeite
{
    Q_OBJECT
public:
    static const QString kTrenner;

    VorgabenWennDannSeite(VorgabenDaten& fenster, QWidget* parent);
    ~VorgabenWennDannSeite() override;

    void Init() override { InitWennDann(); }
    bool Speichern(bool fragen) override { return SpeichernWennDann(fragen); }

    void InitWennDann();
    void WDBausteinListeAnzeigen();
    void WDBausteinAnzeigen();
    bool SpeichernWennDann(bool fragen);
    bool WDBausteineLeer() const;
    bool WDBausteineDoppelt() const;

    void WDBedingungListeAnzeigen();
    void WDBedingungAnzeigen();
    void WDBedingungEintragen();
    // A content picked for the current condition: it replaces the condition
    // by one that carries only this content, under the one-kind rule.
    void InhaltGewaehlt(const QString& code);

    void ListboxWDBausteine_SelectionChanged();
    void ListboxWDBausteine_CellAction(qint64 zeile);
    void ListboxWDBausteine_DragReorderRows(qint64 von, qint64 nach);
    void BevelWennNeu_Pressed();
    void BevelWennLoeschen_Pressed();
    void ListboxWDBedingungen_SelectionChanged();
    void ListboxWDBedingungen_DragReorderRows(qint64 von, qint64 nach);
    void BevelVergleicher_MenuSelected(const QString& text);
    void ButWDNeu_Aktion();
    void ButWDLoeschen_Aktion();
    void CheckSonst_ValueChanged();

    // The content chooser: one list per catalogue category (index = the
    // category's number), shown below its open heading in the accordion.
    void InhaltslistenErzeugen();
    void InhalteEintragen(const QString& rubriken);
    // A press in row zeile of category rubrik at x (from the row's left
    // edge); true when it is consumed.
    bool Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x);
    Listenfeld* Inhaltsliste(qint64 rubrik) const { return zInhaltslisten.value(rubrik); }
    Listeninhalt* Inhaltszeilen(qint64 rubrik) const { return zInhaltszeilen.value(rubrik); }
    AufklapplisteEinzel* ListBoxInhalteMutter = nullptr;
    Inhaltscodes::Wahl zWahl;

    Listenfeld* ListboxWDBausteine = nullptr;
    WDZeilen* Bausteine = nullptr;
    QPushButton* BevelWennNeu = nullptr;
    QPushButton* BevelWennLoeschen = nullptr;
    QGroupBox* GroupBaustein = nullptr;
    EinfacherKnopf* ButWDNeu = nullptr;
    EinfacherKnopf* ButWDLoeschen = nullptr;
    QGroupBox* GroupBoxInhalte = nullptr;
    QLineEdit* EditInhalt = nullptr;
    QToolButton* BevelVergleicher = nullptr;
    QLineEdit* EditWert = nullptr;
    QLineEdit* EditDann = nullptr;
    Listenfeld* ListboxWDBedingungen = nullptr;
    WDZeilen* Bedingungen = nullptr;
    QLineEdit* EditSonst = nullptr;
    QCheckBox* CheckSonst = nullptr;

    std::shared_ptr<WennDannDaten> zWDBausteine;
    qint64 zAktWDNummer = -1;
    std::shared_ptr<WennDannBaustein> zAktWDBaustein;
    qint64 zAktBedingung = -1;
    QString zInhaltTyp;
    bool zDannGewaehlt = false;
    bool zSonstGewaehlt = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::shared_ptr<WennDannBedingung> AktuelleBedingung() const;
    // The name of the current module before its cell was edited.
    QString zAlterName;
    void CodeAbgeben(const QString& code);
    void Inhaltshoehe(qint64 rubrik, qint64 zeilen);
    qint64 Abstandszeilen(qint64 rubrik) const;
    class InhaltsZeichner;
    QList<Listenfeld*> zInhaltslisten;
    QList<Listeninhalt*> zInhaltszeilen;
    QList<std::shared_ptr<InhaltsZeichner>> zInhaltsZeichner;
    QSet<qint64> zOrdnerInhalteOffen;
    class Zeichner;
    std::unique_ptr<Zeichner> zBausteinZeichner;
    std::unique_ptr<Zeichner> zBedingungZeichner;
};
