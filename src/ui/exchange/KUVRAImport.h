#pragma once

#include "document/Dateiextern.h"
#include "exchange/DokumentImport.h"
#include "exchange/TextZuordnung.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QList>
#include <QtGlobal>

#include <memory>

class Listeninhalt;
class Listenfeld;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ToolbarVorlage;
class Textlisten;
class Zusatzlisten;

// "KUVRA-Daten importieren": opens another document read-only, lists its
// students and transfers the chosen ones into the open document, with the
// conflict pages of the transfer (regulation version, GUID, SchILD
// identifier) and the pairing of additional-grade kinds by drag and drop.
// Shown application-modal, one at a time; it reacts to no change message.
class KUVRAImport : public Nachrichtenfenster, public ListenZeichner
{
    Q_OBJECT

public:
    explicit KUVRAImport(QWidget* parent = nullptr);
    ~KUVRAImport() override;

    void ToolbarWerkzeuge_Pressed(QAction* item);
    // "KUVRA-Datei öffnen": true when the other document is open.
    bool DateiGeoeffnet();
    // What follows an opening of andereDatei: the commands enabled or
    // disabled, the lists filled or emptied, the name shown.
    bool Uebernehmen();
    void SchuelerListeErzeugen();
    void ZusatzListenErzeugen();
    void SchuelerImportieren();
    // "Filter importieren" and "Wenn-Dann importieren": once per opened document.
    void FilterImportieren();
    void WDBausteineImportieren();
    // "Text importieren": the text page with the assignment by name.
    void TextBausteineImportieren();
    void PushButtonUebernahme_Pressed();
    void PushButtonOK_Pressed();
    void PushButtonAbbrechen_Pressed();
    // The rows of the four lists of the text page.
    TextZuordnung zTexte;
    // Redraws the four lists from zTexte.
    void TextlistenAktualisieren();
    // The "Ok" of the three conflict pages and of the mapping page.
    void OkButtonAPO_Pressed();
    void OkButtonKennung1_Pressed();
    void OkButtonKennung_Pressed();
    void OkButtonZusatzNoten_Pressed();
    void CheckZusatzNoten_ValueChanged();
    void ListBoxAndereSchueler_SelectionChanged();

    // Pairs kind k of the open document with kind m of the other (-1 unpairs),
    // as a drop does.
    void Zuordnen(qint64 k, qint64 m);
    // The row tags of the open document's kinds: the paired index or -1.
    QList<qint64> Zuordnung() const;

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;

    DateiexternPtr andereDatei;
    std::unique_ptr<DokumentImport> zImport;
    qint64 standardAPOversion = 0;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolOeffnen = nullptr;
    QAction* zToolImport = nullptr;
    QAction* zToolZusatz = nullptr;
    QAction* zToolText = nullptr;
    QAction* zToolFilter = nullptr;
    QAction* zToolWennDann = nullptr;
    QStackedWidget* PagePanelImport = nullptr;
    QLabel* StaticDateiName = nullptr;
    Listenfeld* ListBoxAndereSchueler = nullptr;
    Listeninhalt* zAndereSchueler = nullptr;
    QStackedWidget* PagePanelProbleme = nullptr;
    QLabel* TextErgebnis = nullptr;
    QCheckBox* CheckTexte = nullptr;
    QCheckBox* CheckZusatzNoten = nullptr;
    QLabel* LabelProblemAPO = nullptr;
    QButtonGroup* RadioLoesungAPO = nullptr;
    QComboBox* PopupMenuAPO = nullptr;
    QCheckBox* CheckBoxFragenAPO = nullptr;
    QPushButton* OkButtonAPO = nullptr;
    QLabel* LabelProblemID = nullptr;
    QButtonGroup* RadioGULoesung = nullptr;
    QCheckBox* CheckBoxFragenKennung1 = nullptr;
    QPushButton* OkButtonKennung1 = nullptr;
    QLabel* LabelProblemKennung = nullptr;
    QButtonGroup* RadioLoesungKennung = nullptr;
    QCheckBox* CheckBoxFragenKennung = nullptr;
    QPushButton* OkButtonKennung = nullptr;
    Listenfeld* LBAktZusatzNoten = nullptr;
    Listenfeld* LBImportZusatzNoten = nullptr;
    QPushButton* OkButtonZusatzNoten = nullptr;
    Listenfeld* ListBoxBasistexte = nullptr;
    Listenfeld* ListBoxBasisNeueTexte = nullptr;
    Listenfeld* ListBoxGlobaltexte = nullptr;
    Listenfeld* ListBoxGlobalNeueTexte = nullptr;
    QPushButton* PushButtonUebernahme = nullptr;
    QPushButton* PushButtonAbbrechen = nullptr;
    QPushButton* PushButtonOK = nullptr;

private:
    // Shows the page of the conflict that waits, if any.
    void KonfliktZeigen();
    // A conflict page's "Ok": its answer goes to the engine while the engine
    // waits for that kind of conflict; the run then goes on.
    void KonfliktBeantworten(DokumentImport::Konflikt art, const QButtonGroup& loesung,
                             const QCheckBox& nichtMehrFragen);
    void Protokollieren(const QString& zeile);

    QList<Textlisten*> zTextlisten;
    Zusatzlisten* zAktZusatz = nullptr;
    Zusatzlisten* zImportZusatz = nullptr;
};
