#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/exams/Klausursteuerung.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>

class Drucker;
class TextMitStil;
class EinfacherKnopf;
class Editierknopf;
class Kantenanker;
class Klausurkursliste;
class Klausurkursmodell;
class Kursbaumansicht;
class Kursbaummodell;
class Listenfeld;
class Listeninhalt;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTabWidget;
class QToolButton;
class StyledTextfeld;
class ToolbarVorlage;

// The exam-planning window "Klausurplanung": the course tree of the plan's
// half-year on the left, the current exam block's courses in the middle, the
// week grid in which the block is dated on the right, and the overview text
// below. It edits the document's exam plans directly; at most one is open
// (Einzelfenster<Klausurfenster>), and while it is open the organisation
// commands stay disabled.
class Klausurfenster : public Nachrichtenfenster, public Klausuransicht, public ListenZeichner
{
    Q_OBJECT
public:
    // The size of the content area below the toolbar.
    static constexpr int kBreite = 1088;
    static constexpr int kHoehe = 565;
    static constexpr int kMinHoehe = 550;

    Klausurfenster();
    ~Klausurfenster() override;

    Klausursteuerung& Steuerung() { return zSteuerung; }

    // The thirteen messages the window follows; they only refresh.
    void MSchuelerAPOGeaendert(const Menge& schueler) override;
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    bool MOrganisationsfensterGeoeffnet() override { return true; }
    void MAPODateiGeaendert() override;
    void MNeueHalbjahrBezeichnung() override;
    void MSchuelerLoeschen(const Menge& schueler) override;
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override;
    void MErlaubteKurseGeloescht(const Menge& kurse) override;
    void MPlanAnders() override;
    void MPlanImport() override;
    void MPlanVersionenAnders(qint64 halbjahr) override;
    void MSchuelerImportiert(const Menge& schueler) override;

    // The controller's views.
    void KurslisteAbbau() override;
    void KurslisteNeu() override;
    void KurslisteVorhanden() override;
    void KlausurkurseNeu() override;
    void StundenplanNeu() override;
    void BevelFachNeu() override;
    void PlanMenueNeu() override;
    void BlockMenueNeu() override;
    void TextNeu() override;
    void WerkzeugeAnpassen() override;

    // The toolbar.
    void ToolAnpassen();
    void BedienungAnpassen();
    void AnzeigenEnablen(bool an);
    void ToolbarWerkzeuge_Pressed(QAction* item);
    void ToolbarWerkzeuge_MenuItemSelected(QAction* item, qint64 position);
    // The name edits.
    void BezeichnungAendern(bool halbjahrZeigen, bool editModus);
    void EditPlanung_Aktion(bool editModus);
    void BlockBezeichnungAendern(bool editModus);
    void EditBlock_Aktion(bool editModus);
    void BevelFach_MenuSelected(const QString& text);

    // The text panel: the overview (tab "Übersicht") or the lists of the
    // affected courses (tab "Kurse"), of the plan or of its current block.
    void UpdateText();
    void TextUebersicht();
    void TextKurslisten();
    void TextKlausurplanung();
    void TextKlausurblock();
    void TextKlausurplanungListen();
    void TextKlausurblockListen();
    // Prints what the panel shows, after the page-setup and print dialogs.
    void Drucken();
    // Writes the dated exams of the plan into the iCalendar file chosen in
    // the save dialog.
    void ICSExport();
    // "Detailplanung": the modal table of the plan's exam courses.
    void Detailplanung();

    // The week grid's painting and clicks.
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    // Chooses an entry of a pop-up menu (a QMenu at the point); tests answer
    // themselves. A null text: nothing chosen.
    std::function<QString(const QStringList&, const QPoint&)> MenueWahl;

    Kursbaumansicht* LBKursListe = nullptr;
    Kursbaummodell* zKursbaum = nullptr;
    Klausurkursliste* LBKlausurkurse = nullptr;
    Klausurkursmodell* zKlausurkurse = nullptr;
    Listenfeld* LBStundenplan = nullptr;
    Listeninhalt* zStundenplan = nullptr;
    QLabel* LabelKurse = nullptr;
    QLabel* LabelKlausurblock = nullptr;
    QLabel* LabelPlanung = nullptr;
    QToolButton* BevelFach = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* LabelTermin = nullptr;
    QLabel* LabelWoche = nullptr;
    QTabWidget* TabPanelText = nullptr;
    QRadioButton* RadioKlausurplanung = nullptr;
    QRadioButton* RadioKlausurblock = nullptr;
    QCheckBox* CheckKurse = nullptr;
    QCheckBox* CheckProblem = nullptr;
    QRadioButton* RadioPlanungBetroffen = nullptr;
    QRadioButton* RadioBlockBetroffen = nullptr;
    QLineEdit* EditKlausurblock = nullptr;
    QCheckBox* CheckNichtVerplant = nullptr;
    StyledTextfeld* TextBox = nullptr;
    Editierknopf* EditPlanung = nullptr;
    Editierknopf* EditBlock = nullptr;
    QComboBox* popAktuellesSemester = nullptr;
    QLineEdit* EditKlausurPlanung = nullptr;
    EinfacherKnopf* ButZurueck = nullptr;
    EinfacherKnopf* ButHeute = nullptr;
    EinfacherKnopf* ButVor = nullptr;
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QCheckBox* CheckNachschreiber = nullptr;

    QAction* zToolPlanungen = nullptr;
    QAction* zToolPlanungenNeu = nullptr;
    QAction* zToolPlanungenLoeschen = nullptr;
    QAction* zToolPlanungenDuplizieren = nullptr;
    QAction* zToolBloecke = nullptr;
    QAction* zToolNeuerBlock = nullptr;
    QAction* zToolBlockLoeschen = nullptr;
    QAction* zToolDrucken = nullptr;
    QAction* zToolDetails = nullptr;
    QAction* zToolExport = nullptr;

private:
    void ControlsErzeugen();
    void ToolbarInit();
    void HalbjahreFuellen();
    QString Waehlen(const QStringList& eintraege, const QPoint& punkt);
    // Sets the caption, replaces the panel's text by the runs and scrolls to the top.
    void TextZeigen(const QString& titel, const TextMitStil& text);

    Klausursteuerung zSteuerung;
    Kantenanker* zAnker = nullptr;
    std::unique_ptr<Drucker> zDrucker;
};
