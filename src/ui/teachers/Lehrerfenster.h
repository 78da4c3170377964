#pragma once

#include "ui/core/Nachrichtenfenster.h"

#include <QByteArray>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QtGlobal>

#include <functional>
#include <memory>

class Blockung;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMimeData;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Teilblockung;
class TextCodierer;
class ToolbarVorlage;

// An entry field of the teacher page that takes a field of the import preview
// ("kuvra.lehrerimport") and hands its keys to the window first.
class LehrerEingabefeld : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void(const QMimeData*)> BeimAblegen;
    // True swallows the key.
    std::function<bool(QKeyEvent*)> BeiTaste;

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
};

// A list whose rows are dragged with a text payload of one type.
class LehrerZiehliste : public QTreeWidget
{
    Q_OBJECT
public:
    LehrerZiehliste(const QString& typ, std::function<QByteArray(int zeile)> nutzlast, QWidget* parent);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& zeilen) const override;

private:
    QString zTyp;
    std::function<QByteArray(int)> zNutzlast;
};

// The course list of page "Kurse": teachers ("kuvra.kurslehrer") are dropped
// onto its course rows.
class LehrerKursliste : public QTreeWidget
{
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    std::function<void(const QPoint&)> BeimZiehen;
    std::function<void(const QMimeData*, const QPoint&)> BeimAblegen;

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
};

// The teachers window "Lehrerdaten": page "Lehrer" keeps the document's
// teachers and imports them from delimited text files, page "Kurse" assigns
// teachers to the courses of the current half-year's active blocking by drag
// and drop. Every change goes into the document at once. At most one is open
// (Einzelfenster<Lehrerfenster>).
class Lehrerfenster : public Nachrichtenfenster
{
    Q_OBJECT
public:
    Lehrerfenster();
    ~Lehrerfenster() override;

    bool MOrganisationsfensterGeoeffnet() override { return true; }
    void MNeuesHalbjahr() override;
    void MErlaubteFaecherGeaendert(const Menge& faecher) override;
    void MAPODateiGeaendert() override;
    void MPlanImport() override;

    // Page "Lehrer".
    void UpdateLehrerliste();
    void LehrerEinfuegen();
    void LehrerAendern();
    void LehrerLoeschen();
    // The import.
    void DateiOeffnen();
    // Reads the import file's bytes (the open command's second half).
    void DatenImport(const QByteArray& datei);
    void ImportAusfuehren();
    void Schritt(bool vor);
    void FeldAblegen(qint64 eintrag, const QMimeData* daten);
    void ToolbarAnpassen();
    // Enables or disables the import controls, then the toolbar.
    void ImportAktivieren(bool an);
    // Page "Kurse".
    void UpdateLehrerKurse();
    void UpdateLehrerliste1();
    void UpdatePopUp();
    void Panelwechseln(qint64 seite);
    void KursAblegen(const QMimeData* daten, QTreeWidgetItem* zeile);

    QTabWidget* Panel = nullptr;
    LehrerEingabefeld* EditKuerzel = nullptr;
    LehrerEingabefeld* EditName = nullptr;
    QPushButton* PushEinfuegen = nullptr;
    QPushButton* PushAendern = nullptr;
    QPushButton* PushLoeschen = nullptr;
    QTreeWidget* ListBoxLehrer = nullptr;
    QGroupBox* GroupBoxTrenner = nullptr;
    QList<QRadioButton*> RadioButtontrenner;
    QCheckBox* CheckHeader = nullptr;
    TextCodierer* PopupEncoding = nullptr;
    LehrerZiehliste* Datenbox = nullptr;
    QLabel* LabelLehrerzahl = nullptr;
    QCheckBox* CheckBoxNeueNichtImportieren = nullptr;
    QCheckBox* CheckErsterDatensatz = nullptr;
    QProgressBar* ProgressBalken = nullptr;
    QLabel* StaticBlockInfoLehrer = nullptr;
    QComboBox* PopupTeilblockung = nullptr;
    LehrerKursliste* ListBoxLehrerKurse = nullptr;
    LehrerZiehliste* ListBoxLehrer1 = nullptr;
    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolOeffnen = nullptr;
    QAction* zToolImport = nullptr;
    QAction* zToolZurueck = nullptr;
    QAction* zToolVor = nullptr;

    // The import state.
    QList<QByteArray> zImportString;
    QByteArray zErsteZeile;
    QByteArray zAktuelleZeile;
    QList<qint64> zZuordnung {-1, -1};
    qint64 zAktDatensatz = -1;
    bool zUpdate = false;
    QString Trennzeichen = QStringLiteral(";");
    bool zDateiGeoeffnet = false;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ToolbarInit();
    void ToolbarPressed(QAction* item);
    void UpdateDatenbox();
    void UpdateDaten();
    QString ErmittleInhalt(qint64 eintrag) const;
    QString Dekodiert(const QByteArray& zeile) const;
    void UpdateSchluessel();
    void UpdateLehrerzahl();
    void LehrerWechseln();
    bool FeldTaste(qint64 eintrag, QKeyEvent* ereignis);
    void HeaderGeaendert(bool an);
    void AuswahlGeaendert();
    void GruppeAufklappen(QTreeWidgetItem* zeile);
    void GruppeZuklappen(QTreeWidgetItem* zeile);
    void BlockungHolen();

    std::shared_ptr<Blockung> zBlockung;
    std::shared_ptr<Teilblockung> zTeilblockung;
    QTreeWidgetItem* zAktDropRow = nullptr;
    bool zEncodingGesetzt = false;
};
