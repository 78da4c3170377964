#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The modal warning window with a table of affected records in three columns.
// It only informs: "OK" is the only way out. It opens as large as its table
// needs (every column as wide as its content, within most of the screen) and
// can be enlarged (the table grows with it) but not made smaller than its
// initial size. One shared
// instance, built on first access and released when it closes, so every use
// starts with an empty table.
class WarnDialogmitListe : public QDialog
{
    Q_OBJECT
public:
    static WarnDialogmitListe* Instanz();

    static constexpr int Spalten = 3;
    static constexpr int Zeilenhoehe = 20;

    // All headings at once from one text, separated by tabs.
    void SetzeUeberschriften(const QString& ueberschriften);
    // One row with the cells of columns 0 to 2.
    void ZeileHinzufuegen(const QStringList& zellen);
    // Sets the warning, the headings and the rows and shows the window modally until "OK".
    void Zeigen(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen);
    // Columns to their content, the window to the table.
    void Einpassen();

    QPushButton* OkButton = nullptr;
    QLabel* Warntext = nullptr;
    QTreeWidget* FehlerListbox = nullptr;

    void done(int ergebnis) override;
    // Neither the escape key nor the window's frame closes the warning.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    WarnDialogmitListe();
    static QPointer<WarnDialogmitListe>& Zeiger();
};
