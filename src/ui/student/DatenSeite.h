#pragma once

#include "ui/student/DatenSteuerung.h"
#include "ui/student/SchuelerSeite.h"

#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QSize>

#include <array>
#include <functional>

class Basisdaten;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QImage;
class QMimeData;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class WinBildBearbeitung;

// The tab "Daten": the personal data of the student (names, address, birth,
// the adult box, denomination, SchILD identifier, gender, regulation
// version, entry into the upper stage and repeated half-years), the free
// notes and the photo with its editor. Every edit goes into the working copy
// at once, a date or the year group of entry when its field is left; the
// rules are those of its DatenSteuerung.
class DatenSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    DatenSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~DatenSeite() override;

    // Fills every control from the copy (the window runs it with its
    // InitLaeuft set) and gives the surname field the focus.
    void Zeigen(Schueler& schueler) override;
    // Applies a date or year group typed but not yet left; false while a
    // date field holds a date it refused (the copy keeps the stored one),
    // and AbgelehntesFeld then names that field.
    bool Uebernehmen() override;
    const QString& AbgelehntesFeld() const { return zAbgelehnt; }

    DatenSteuerung& Steuerung() { return zSteuerung; }

    // The window's grid tool and its tool change, for the eraser on the photo.
    std::function<qint64()> AktuellesWerkzeug;
    std::function<void(qint64)> WerkzeugSetzen;

    // The fields whose text is not in the copy yet: a date or the year
    // group of entry typed and not left.
    QList<QLineEdit*> OffeneEingaben() const;
    // After the copy took values stored elsewhere: every control shows the
    // copy again, except the fields named, which keep what was typed in
    // them; the focus stays where it is.
    void Auffrischen(const QList<QLineEdit*>& offen);

    // The identifier is typed only for a new student, which has no place in
    // the list yet.
    void KennungBearbeitbar(bool bearbeitbar);

    QLineEdit* EditName() const { return zEditName; }
    QLineEdit* EditVorname() const { return zEditVorname; }
    QLineEdit* EditRufname() const { return zEditRufname; }
    QLineEdit* EditStrasse() const { return zEditStrasse; }
    QLineEdit* EditPLZ() const { return zEditPLZ; }
    QLineEdit* EditOrt() const { return zEditOrt; }
    QLineEdit* EditGeburtsdatum() const { return zEditGeburtsdatum; }
    QLineEdit* EditGeburtsort() const { return zEditGeburtsort; }
    QCheckBox* CheckVolljaehrig() const { return zCheckVolljaehrig; }
    QLineEdit* EditKonfession() const { return zEditKonfession; }
    QComboBox* popAktuelleAPO() const { return zPopAPO; }
    QGroupBox* GroupSekII() const { return zGroupSekII; }
    QLineEdit* EditEintrittDatum() const { return zEditEintrittDatum; }
    QLineEdit* EditEintrittHalbjahr() const { return zEditEintrittHalbjahr; }
    QGroupBox* GroupHalbjahre() const { return zGroupHalbjahre; }
    // The box of half-year i (1 to 6); nullptr for any other number.
    QCheckBox* CheckHalbjahr(qint64 i) const;
    QLineEdit* EditKennung() const { return zEditKennung; }

    QPushButton* butGeschlecht() const { return zButGeschlecht; }
    QPlainTextEdit* EditMerkmal() const { return zEditMerkmal; }
    QWidget* SchuelerFoto() const { return zSchuelerFoto; }

    // The open photo editor, or nullptr.
    WinBildBearbeitung* zBildBearbeitung() const;
    // The editor ends (after "OK" or "Abbrechen"): the photo is drawn again,
    // the editor forgotten and the save tool adjusted.
    void BildBearbeitet();
    // Closes an open editor without storing (the window closes or moves on).
    void BildBearbeitungSchliessen();

    // What the photo's events do.
    void SchuelerFoto_Paint(QPainter& p, const QSize& groesse) const;
    void SchuelerFoto_MouseEnter();
    void SchuelerFoto_MouseUp();
    void SchuelerFoto_DoublePressed();
    void SchuelerFoto_DropObject(const QMimeData* daten);

    // A member of the set of repeated-half-year boxes, told apart by its number.
    class Halbjahrbox : public QCheckBox
    {
    public:
        Halbjahrbox(qint64 index, QWidget* eltern)
            : QCheckBox(eltern)
            , Index(index)
        {
        }
        const qint64 Index;
    };

signals:
    // The copy took another regulation version (before Geaendert is sent):
    // what the window built on the old version is given up.
    void RegelversionGeaendert();

private:
    using Datumsfeld = DatenSteuerung::Datumsfeld;

    void Aufbauen();
    void Tabulatorfolge();
    void GroupHalbjahre_Opening();
    void Textfeld_TextChanged(QLineEdit* feld, QString Basisdaten::*ziel, bool name);
    void EditKennung_TextChanged(const QString& text);
    void Datum_TextChanged(Datumsfeld feld, const QString& text);
    void Datum_FocusLost(Datumsfeld feld);
    void EditEintrittHalbjahr_FocusLost();
    void EditEintrittHalbjahr_ConstructContextualMenu(const QPoint& ort);
    void CheckHalbjahr_ValueChanged(Halbjahrbox* box);
    void butGeschlecht_MouseDown();
    void butGeschlecht_MenuSelected(const QString& text);
    void popAktuelleAPO_SelectionChanged(int zeile);
    void EditMerkmal_TextChanged();
    void EditorOeffnen(const QImage& bild);
    // True while the page itself writes into its controls.
    bool Fuellt() const { return InitLaeuft() || zFuellt; }
    QLineEdit* Datumsfeldwidget(Datumsfeld feld) const;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    DatenSteuerung zSteuerung;
    Schueler* zSchueler = nullptr;
    bool zFuellt = false;
    // The caption of the field the last Uebernehmen found refused, or empty.
    QString zAbgelehnt;
    QPointer<WinBildBearbeitung> zEditor;

    QLineEdit* zEditName = nullptr;
    QLineEdit* zEditVorname = nullptr;
    QLineEdit* zEditRufname = nullptr;
    QLineEdit* zEditStrasse = nullptr;
    QLineEdit* zEditPLZ = nullptr;
    QLineEdit* zEditOrt = nullptr;
    QLineEdit* zEditGeburtsdatum = nullptr;
    QLineEdit* zEditGeburtsort = nullptr;
    QCheckBox* zCheckVolljaehrig = nullptr;
    QLineEdit* zEditKonfession = nullptr;
    QComboBox* zPopAPO = nullptr;
    QGroupBox* zGroupSekII = nullptr;
    QLineEdit* zEditEintrittDatum = nullptr;
    QLineEdit* zEditEintrittHalbjahr = nullptr;
    QGroupBox* zGroupHalbjahre = nullptr;
    std::array<Halbjahrbox*, 6> zCheckHalbjahr {};
    QLineEdit* zEditKennung = nullptr;
    QPushButton* zButGeschlecht = nullptr;
    QPlainTextEdit* zEditMerkmal = nullptr;
    QWidget* zSchuelerFoto = nullptr;
};
