#pragma once

#include "blocking/Kursauswahl.h"
#include "core/Menge.h"

#include <QDialog>

#include <memory>
#include <vector>

class AlleBedingungen;
class APOGost;
class Auswahlliste;
class Bedingung;
class Blockung;
class Bedingungspruefung;
class BedingungenListbox;
class MarkierungenListbox;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The modal student selection. The page "Schülerauswahl" describes students
// by blocks of conditions and a direct pick in the student list; the page
// "Kursauswahl" (locked when the caller wants one set of students) chooses
// courses. The dialog is built afresh for every selection and keeps nothing
// of a student beyond its run: its rows and sets come from the student list
// when it is built. Places are in points from the content area's top left;
// the width follows the page (893 on "Schülerauswahl", 537 on "Kursauswahl").
class SchuelerAuswahlDialog : public QDialog
{
    Q_OBJECT

public:
    // The rows of the course trees: the part-blocking k, the kind (0 part-
    // blocking, 1 course group, 2 course), the course group g and the course n,
    // as data roles of column 0.
    static constexpr int kTeil = Qt::UserRole + 11;
    static constexpr int kArt = Qt::UserRole + 12;
    static constexpr int kGruppe = Qt::UserRole + 14;
    static constexpr int kKurs = Qt::UserRole + 15;

    // The drag type of a content code (UTF-8) from the content tree.
    static QString Bausteintyp() { return QStringLiteral("kuvra.auswahlbaustein"); }
    // The hidden columns of the content tree, as data roles of column 0.
    static constexpr int kSpalte1 = Qt::UserRole + 1;
    static constexpr int kSpalte2 = Qt::UserRole + 2;

    explicit SchuelerAuswahlDialog(QWidget* eltern = nullptr);
    ~SchuelerAuswahlDialog() override;

    // The result container and the mode: a print selection, or one set of
    // students (the page "Kursauswahl" locked).
    void ErmittleAuswahl(std::shared_ptr<Auswahlliste> liste);
    void ErmittleAuswahlSchueler(std::shared_ptr<Auswahlliste> liste);

    // The union of the blocks in block order, not sorted.
    MengePtr ZeigeMenge() const;
    AlleBedingungen& Bedingungen() { return *zBedingungen; }

    // Rebuilds the condition list from the conditions; the current
    // condition and the view (held by the list) stay.
    void UpdateBedingungsliste();
    // Makes condition c of block b current in the condition view: the
    // student list shows its set, the editor its texts.
    void BedingungAnzeigen(qint64 b, qint64 c);

    // Shows the set as the selection of the student list, with its count.
    void SchuelerMengeAnzeigen(const Menge& m);

    // The controls, by the names of the layout.
    QTabWidget* TabPanel1() const { return zTabPanel; }
    QListWidget* SDAListe1() const { return zSchuelerListe; }
    QLabel* STSchuelerzahl() const { return zSchuelerzahl; }
    BedingungenListbox* ListBoxBedingung() const { return zBedingungsliste; }
    MarkierungenListbox* ListBoxMarkierung() const { return zMarkierungen; }
    QTreeWidget* LBKursListe(qint64 index) const { return index == 1 ? zKursliste1 : zKursliste2; }
    QTreeWidget* Inhaltsliste() const { return zInhaltsliste; }
    QPushButton* SchuelerwahlOK() const { return zSchuelerwahlOK; }
    QPushButton* Abbrechen1() const { return zAbbrechen1; }
    QPushButton* KurswahlOK() const { return zKurswahlOK; }
    QPushButton* Abbrechen2() const { return zAbbrechen2; }
    QPushButton* BedingungOK() const { return zBedingungOK; }
    QLabel* StaticInhalt() const { return zStaticInhalt; }
    QToolButton* BevelVergleicher() const { return zBevelVergleicher; }
    QLineEdit* EditWert() const { return zEditWert; }
    QLabel* STcounter() const { return zSTcounter; }
    Bedingungspruefung* LaufendePruefung() const { return zPruefung; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void CreateControls();
    void ErzeugeSchuelerListe();
    void SchuelerMengeEinlesen(Menge& m);
    void SetzeBreite(int breite);
    void TabPanel1_PanelChanged(int seite);
    bool SDAListe1_CellPressed() const;
    void ListBoxBedingung_CellPressed(qint64 zeile, qint64 spalte, bool alt);
    void EditorLeeren();
    void Zeigen(const QString& rubriken);
    void ErzeugeKurslisten();
    void LBKursListe_RowExpanded(QTreeWidgetItem* zeile);
    void LBKursListe_RowCollapsed(QTreeWidgetItem* zeile);
    void KurswahlOK_Pressed();
    void SammleSchueler(QTreeWidgetItem* zeile);
    void LBKursListe_SelectionChanged(qint64 index);
    qint64 AuswahlAuswerten() const;
    // The chosen rows of the course tree of the page "Kursauswahl", in tree order.
    std::vector<Kursbaumzeile> GewaehlteZeilen() const;
    void DeselektiereKursliste();
    void SelektiereKursliste(const QString& text);
    void FuegeMengeEin(qint64 k, qint64 g, qint64 n, const QString& bedingung);
    void ErzeugeInhaltsListe();
    bool Inhaltsliste_CellPressed(QTreeWidgetItem* zeile);
    void EditorFuellen(const QString& code);
    void BevelVergleicher_MenuSelected(QAction* eintrag);
    void VergleichsMenue(const QStringList& eintraege, const QString& gewaehlt);
    void BedingungOK_Pressed();
    void BedingungEnabled(bool an);
    void SDAListe1_SelectionChanged();
    void SchuelerwahlOK_Pressed();
    void Abbrechen1_Pressed();
    void Abbrechen2_Pressed();
    std::shared_ptr<Bedingung> AktuelleBedingung() const;
    void ZeigeSeite(int seite);

    std::shared_ptr<Auswahlliste> zSchuelerAuswahl;
    std::unique_ptr<AlleBedingungen> zBedingungen;
    std::shared_ptr<const APOGost> zAktuelleAPO;
    std::shared_ptr<const Blockung> zBlockung;
    MengePtr zMengeSchueler;
    Menge zRubriken;
    // The check run of a check-list condition while it runs (tests cancel it).
    Bedingungspruefung* zPruefung = nullptr;
    bool zAnzeigen = false;
    bool zKursAnzeigen = false;
    bool zNurSchueler = false;

    QTabWidget* zTabPanel = nullptr;
    QList<QWidget*> zSeite0;
    QList<QWidget*> zSeite1;
    // Controls anchored to the right edge with their left place at width 900.
    QList<QPair<QWidget*, int>> zRechts;
    QListWidget* zSchuelerListe = nullptr;
    QLabel* zSchuelerzahl = nullptr;
    BedingungenListbox* zBedingungsliste = nullptr;
    MarkierungenListbox* zMarkierungen = nullptr;
    QTreeWidget* zKursliste1 = nullptr;
    QTreeWidget* zKursliste2 = nullptr;
    QTreeWidget* zInhaltsliste = nullptr;
    QPushButton* zSchuelerwahlOK = nullptr;
    QPushButton* zAbbrechen1 = nullptr;
    QPushButton* zKurswahlOK = nullptr;
    QPushButton* zAbbrechen2 = nullptr;
    QPushButton* zBedingungOK = nullptr;
    QLabel* zStaticInhalt = nullptr;
    QToolButton* zBevelVergleicher = nullptr;
    QLineEdit* zEditWert = nullptr;
    QLabel* zSTcounter = nullptr;
};
