#pragma once

#include "ui/core/ListenZeichner.h"
#include "ui/core/Nachrichtenfenster.h"
#include "ui/lists/KurslistenAuftrag.h"

#include <QString>

#include <functional>
#include <memory>

class Blockung;
class Drucker;
class Kantenanker;
class KurslistenBaum;
class Listenfeld;
class Listeninhalt;
class MarkierungenListbox;
class QLabel;
class QPushButton;
class QTreeView;
class Seitenpanel;
class Tabellendaten;

// The window "Kurslistenauswahl": one course-list template, any number of
// courses of the current blocking (whole part-blockings, whole groups or
// single courses) and a marking filter, for which OK prints or shows course
// lists. Opened to show or to print with the template set, or by the list
// template generator with one template, whose copy it then keeps. It follows
// the current half-year, the blockings, the allowed subjects, the timetable
// and the teachers, and closes itself when the list templates change or its
// current blocking is gone.
class KurslistenAuswahl : public Nachrichtenfenster, private ListenZeichner
{
    Q_OBJECT
public:
    // A new window over the template set. Without a standard course-list
    // template (the store says so) or without a current blocking (the
    // window says so) it closes at once and nullptr is returned.
    static KurslistenAuswahl* Oeffnen(const std::shared_ptr<Tabellendaten>& tabellen, bool drucken, bool idZeigen);
    // A new window over a copy of one template, whose page "Vorlagen" stays locked.
    static KurslistenAuswahl* Oeffnen(const EinfacheTabelle& vorlage);

    // Where OK hands its selection; without one OK says the function is not
    // available yet.
    using Oeffner = std::function<void(const KurslistenAuftrag&)>;
    static void SetzeKurslistenOeffner(Oeffner oeffner);

    ~KurslistenAuswahl() override;

    // The number of courses the selection stands for, each once.
    qint64 AuswahlAuswerten() const;
    // The selection as OK would hand it on.
    KurslistenAuftrag Auftrag() const;

    // The controls, for the tests.
    Seitenpanel* TabPanel1() const { return zTabPanel; }
    QTreeView* LBKurse() const { return zLBKurse; }
    KurslistenBaum* Kursbaum() const { return zBaum; }
    Listenfeld* LBVorlagen() const { return zLBVorlagen; }
    MarkierungenListbox* ListBoxMarkierung() const { return zMarkierungen; }
    QLabel* STcounter() const { return zSTcounter; }
    QLabel* Vorlagenname() const { return zVorlagenname; }
    QPushButton* butOK() const { return zOK; }
    EinfacheTabellePtr Vorlage() const { return zTabellenStruktur; }
    const std::shared_ptr<Blockung>& AktuelleBlockung() const { return zBlockung; }

    void MNeuesHalbjahr() override;
    void MBlockungGeaendert(const Menge& halbjahre) override;
    void MErlaubteFaecherGeaendert(const Menge& halbjahre) override;
    void MStundenplanGeaendert(qint64 halbjahr) override;
    void MListenGeaendert() override;
    void MLehrergeaendert(const QString& alt, const QString& neu) override;
    void MKurslehrerGeaendert() override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    KurslistenAuswahl(bool drucken, bool nichtChangen, bool idZeigen);
    void SteuerelementeErzeugen();
    // The template label and the tree of the current blocking; without one
    // the message and false.
    bool BlockungUebernehmen();
    void UpdateVorlagen();
    void UpdateKurse();
    // The current blocking afresh; the tree rebuilt, or the window closed
    // silently when there is none.
    void BlockungNeuLesen();

    void TabPanel1_PanelChanged(qint64 seite);
    void LBKurse_SelectionChanged();
    void ListBoxMarkierung_MenueOeffnen();
    void butOK_Pressed();

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool CellPressed(qint64 zeile, qint64 spalte, const QPoint& punkt) override;

    std::shared_ptr<Blockung> zBlockung;
    EinfacheTabellePtr zTabellenStruktur;
    std::shared_ptr<Tabellendaten> zTabellen;
    std::unique_ptr<Drucker> zDrucker;
    bool zDrucken = false;
    bool NichtChangen = false;
    bool zIDZeigen = false;
    QString zMarkString;

    QWidget* zFlaeche = nullptr;
    Kantenanker* zAnker = nullptr;
    Seitenpanel* zTabPanel = nullptr;
    QTreeView* zLBKurse = nullptr;
    KurslistenBaum* zBaum = nullptr;
    Listenfeld* zLBVorlagen = nullptr;
    Listeninhalt* zVorlagen = nullptr;
    MarkierungenListbox* zMarkierungen = nullptr;
    QLabel* zSTcounter = nullptr;
    QLabel* zVorlagenname = nullptr;
    QPushButton* zOK = nullptr;
};
