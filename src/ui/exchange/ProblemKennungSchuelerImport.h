#pragma once

#include <QDialog>
#include <QtGlobal>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Schueler;

// The modal warning "Warnung" of the CSV student import when a record's
// identifier is already held by another student: it names the student,
// explains the conflict and offers two solutions, with "nicht mehr fragen"
// for the rest of the run. It only collects the answer (Wahl 1 or 2,
// NichtFragen); the import carries it out. "Ok" is the only way out.
class ProblemKennungSchuelerImport : public QDialog
{
    Q_OBJECT
public:
    ProblemKennungSchuelerImport();

    // A new student whose identifier the student at position p (from 1) of
    // the document's student list already bears.
    void LoesenNeuerSchueler(qint64 position, const Schueler& neu);
    // The student updated by a record (with the record's identifier) and the
    // other student who already bears that identifier.
    void LoesenUeberschreiben(const Schueler& inhaber, const Schueler& betroffen);

    // The answer, read after the dialog has closed.
    qint64 Wahl = 0;
    bool NichtFragen = false;

    QLabel* LabelName = nullptr;
    QLabel* LabelProblem = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioLoesung(qint64 index) const;
    QCheckBox* CheckBoxFragen = nullptr;
    QPushButton* OkButton = nullptr;

    // How the import asks: the dialog, prepared by one of the two entry
    // operations, is shown modally; tests put their own here to answer it.
    using Frage = std::function<void(ProblemKennungSchuelerImport& dialog)>;
    static void SetzeFrage(Frage frage);
    static void Fragen(ProblemKennungSchuelerImport& dialog);

    // Neither Escape nor the frame closes it.
    void reject() override;

private:
    void Vorbereiten(const Schueler& betroffen, const QString& problem, const QString& loesung1,
                     const QString& loesung2);
    QButtonGroup* zLoesungen = nullptr;
};
