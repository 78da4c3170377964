#pragma once

#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"

#include <QDialog>
#include <QtGlobal>

#include <memory>
#include <vector>

class Kantenanker;
class QItemEditorFactory;
class Listenfeld;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Teilblockung;

// The limits of one automatic run, as the blocking window keeps them between
// runs (-1: no limit). A new window starts with these values.
struct SATVorgaben
{
    qint64 maxUmwahlen = 0;
    qint64 maxDifferenz = 3;
    qint64 maxKursteilnehmer = 29;
    bool NeueBlockung = true;
    bool NeueVerteilung = true;
};

// What a constraint dialog hands back: whether it was confirmed, the values
// to run with and to remember, and whether the confirmation changed a
// course's own maximum in the part-blocking (the blocking is then changed).
struct VorgabenErgebnis
{
    bool start = false;
    SATVorgaben Werte;
    // The limit on course changes to run with (the distribution takes the
    // present number of students who must change, not a remembered value).
    qint64 UmwahlGrenze = 0;
    bool MaximaGeaendert = false;
};

// The course table of a constraint dialog: one row per course of the
// part-blocking, in the fixed course order, with the entered maximum (empty
// for none) and the mark of the last check. The rows belong to the dialog
// until OK passes; the courses are not touched before.
class VorgabenKursModell : public ListenModell
{
    Q_OBJECT
public:
    enum Spalten { SpalteKurse, SpalteMax };

    explicit VorgabenKursModell(QObject* parent = nullptr);

    void Fuellen(const Teilblockung& teilblockung);
    // The entered maximum of each row, -1 for an empty cell.
    std::vector<qint64> Maxima() const;
    void SetzeMarken(const std::vector<bool>& marken);
    bool Markiert(qint64 zeile) const;

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override;

private:
    struct Zeile
    {
        QString Name;
        QString Max;
        bool Markiert = false;
    };
    std::vector<Zeile> zZeilen;
};

// The common part of the two constraint dialogs "Automatische Blockung"
// (BlockVorgaben, VerteilungsVorgaben): the number fields, the choice of
// "neu verteilen", the course table with its "max" cells, and OK, which
// checks the capacities and, when every group can take its students, writes
// the course maxima into the part-blocking and closes the dialog. A failed
// check marks the overfull groups and keeps the dialog open; "Abbrechen"
// (or Escape) closes it and leaves the part-blocking as it was.
class VorgabenDialog : public QDialog, private ListenZeichner
{
    Q_OBJECT
public:
    static constexpr int Breite = 630;
    static constexpr int Hoechsthoehe = 32000;

    ~VorgabenDialog() override;

    bool start() const { return zStart; }
    qint64 maxDifferenz() const { return zMaxDifferenz; }
    qint64 maxKursteilnehmer() const { return zMaxKursteilnehmer; }
    bool NeueVerteilung() const { return zNeueVerteilung; }
    // Whether the confirming OK changed a course's own maximum.
    bool MaximaGeaendert() const { return zMaximaGeaendert; }

    QLabel* LabelUeberschrift() const { return zUeberschrift; }
    QLabel* LabelSchuelerZahl() const { return zSchuelerZahl; }
    QLabel* LabelDiffenzen() const { return zLabelDifferenzen; }
    QLabel* LabelTeilnehmer() const { return zLabelTeilnehmer; }
    QLineEdit* TextFieldDifferenzen() const { return zDifferenzen; }
    QLineEdit* TextFieldObergrenze() const { return zObergrenze; }
    QGroupBox* GroupBoxVerteilung() const { return zGruppeVerteilung; }
    // Member 1 "neu verteilen", member 2 "vorhandene Verteilung beibehalten".
    QRadioButton* RadioButtonVerteilen(int index) const;
    Listenfeld* ListBoxKurse() const { return zKurse; }
    VorgabenKursModell* KursModell() const { return zModell; }
    QPushButton* PushButtonAbbruch() const { return zAbbruch; }
    QPushButton* PushButtonStart() const { return zOK; }

    // Refills the course table from the part-blocking.
    void KursListeEintragen();
    // The capacity check over the entered values; marks the table and the
    // upper-limit field. True when every group can take all its students.
    bool EingabeGeprueft();

    // The text a number shows in its field: empty for no limit.
    static QString Feldtext(qint64 wert);
    // The value of a field's text: -1 when empty.
    static qint64 Feldwert(const QString& text);

    // The layout differs between the two dialogs in these places.
    struct Entwurf
    {
        QString Ueberschrift;
        int Hoehe = 0;
        int MinHoehe = 0;
        int VerteilungOben = 0;
        int DifferenzenOben = 0;
        int TeilnehmerOben = 0;
        int ListeHoehe = 0;
        int AbbruchLinks = 0;
        int OKLinks = 0;
        int KnoepfeOben = 0;
    };

protected:
    VorgabenDialog(Teilblockung& teilblockung, const Entwurf& entwurf, QWidget* parent);

    // A centred two-digit number field at the place given.
    QLineEdit* Zahlenfeld(const QString& name, int oben);
    QLabel* Feldbeschriftung(const QString& name, const QString& text, int oben);
    // Reads the dialog's own fields into its properties before the check.
    virtual void EingabeUebernehmen();
    // Makes the focus order of the dialog.
    virtual void Fokusfolge() = 0;
    Kantenanker* Anker() const { return zAnker; }

    Teilblockung& zTeilblockung;
    qint64 zMaxDifferenz = -1;
    qint64 zMaxKursteilnehmer = -1;
    bool zNeueVerteilung = true;
    bool zStart = false;

private:
    void PushButtonStart_Pressed();
    void PushButtonAbbruch_Pressed();

    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                             QStyle::State zustand) override;
    bool PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State zustand) override;
    bool CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste) override;

    bool zMaximaGeaendert = false;
    std::unique_ptr<QItemEditorFactory> zEditorFabrik;
    Kantenanker* zAnker = nullptr;
    QLabel* zUeberschrift = nullptr;
    QLabel* zSchuelerZahl = nullptr;
    QLabel* zLabelDifferenzen = nullptr;
    QLabel* zLabelTeilnehmer = nullptr;
    QLineEdit* zDifferenzen = nullptr;
    QLineEdit* zObergrenze = nullptr;
    QGroupBox* zGruppeVerteilung = nullptr;
    QRadioButton* zNeuVerteilen = nullptr;
    QRadioButton* zVerteilungBehalten = nullptr;
    Listenfeld* zKurse = nullptr;
    VorgabenKursModell* zModell = nullptr;
    QPushButton* zAbbruch = nullptr;
    QPushButton* zOK = nullptr;
};
