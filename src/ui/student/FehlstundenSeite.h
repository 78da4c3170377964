#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QList>

#include <memory>

class Kurs;
class Listenfeld;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Zellenmodell;
class Zellenzeichner;

// The tab "Fehlstd": per subject of the course path and per half-year the
// absence hours of its course in total and unexcused, typed in place; under
// them the sums of each half-year, computed from the courses or, with
// "Fehlstunden manuell", typed by hand and kept in the absence record.
class FehlstundenSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    FehlstundenSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~FehlstundenSeite() override;

    // The absences-tab refresh: the grid, the mode box and the sums.
    void Zeigen(Schueler& schueler) override;
    // Ends an open cell editor (its entry checked as usual), reads a sum
    // still being typed and shows the copy again; false when the sum is
    // refused.
    bool Uebernehmen() override;

    // The half-year captions of the rule file on the heading buttons.
    void HalbjahrBeschriftungen();

    Listenfeld* FehlListe() const { return zFehlListe; }
    QCheckBox* CheckFehlSumme() const { return zCheckFehlSumme; }
    // Elements 1 to 6; nullptr for another index.
    QLineEdit* EditFehl(qint64 h) const;
    QLineEdit* EditUFehl(qint64 h) const;
    QPushButton* BevFehlHalbjahr(qint64 h) const;

    // Takes the computed sum of half-year h into the field, as the
    // Option-click does (also offered in the field's context menu).
    void SummeUebernehmen(QLineEdit* feld);

    void UpdateFehlListe();
    void UpdateFehlSummen();
    void FehlSummenAktivieren();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The course of the row in the half-year of the column when it is taken.
    std::shared_ptr<Kurs> VorhandenerKurs(qint64 zeile, qint64 spalte) const;
    QString Zellentext(qint64 zeile, qint64 spalte) const;
    void Bearbeiten(qint64 zeile, qint64 spalte);
    bool FehlListe_CellPressed(qint64 zeile, qint64 spalte);
    bool FehlListe_CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste);
    bool FehlListe_CellAction(qint64 zeile, qint64 spalte, const QString& text);
    bool FehlListe_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r);
    bool FehlListe_PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r);
    void CheckFehlSumme_ValueChanged();
    void Summenfeld_TextChanged(QLineEdit* feld);
    // The hand-kept sum of the field's half-year as the record keeps it.
    qint64 GespeicherteSumme(QLineEdit* feld) const;
    // Reads the field's whole text when it is left; false when it is
    // refused, the field showing the stored sum and saying why.
    bool SummeLesen(QLineEdit* feld);
    void SummeSpeichern(QLineEdit* feld, qint64 wert);
    void Summenmenue(QLineEdit* feld, const QPoint& punkt);
    bool Fuellt() const { return InitLaeuft() || zFuellt; }

    Schueler* zSchueler = nullptr;
    Listenfeld* zFehlListe = nullptr;
    QPushButton* zBevFehlFach = nullptr;
    QList<QPushButton*> zBevFehlHalbjahr;
    QList<QLineEdit*> zEditFehl;
    QList<QLineEdit*> zEditUFehl;
    QCheckBox* zCheckFehlSumme = nullptr;
    Zellenmodell* zModell = nullptr;
    std::unique_ptr<Zellenzeichner> zZeichner;
    bool zFuellt = false;
};
