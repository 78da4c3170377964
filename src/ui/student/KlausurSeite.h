#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QtGlobal>

#include <memory>

class Klausurplanungen;
class QTextEdit;

// The tab "Klausur" of the student window: the student's exams in the exam
// plans not yet over. The page keeps the window's own copies of those plans,
// with the exam writers recomputed for the working copy; the tab, its print
// and the exam-plan guard of the course-path grids read only these copies,
// never the document's plans.
class KlausurSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    KlausurSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~KlausurSeite() override;

    // Fills the text from the copies (UpdateKlausurplanung); the copies
    // themselves are neither rebuilt nor recomputed.
    void Zeigen(Schueler& schueler) override;
    void Drucken(Drucker& drucker, Schueler& schueler) override;

    // New copies of the document's future plans, and with a student the exam
    // writers recomputed for that copy.
    void PlaeneErneuern(const Schueler* schueler);
    // The exam writers of the copies recomputed for the copy of the student.
    void SchreiberErmitteln(const Schueler& schueler);
    // The guard after a change of the student's markings: false, after a
    // message, when the changed path gives a conflict in a future plan.
    bool KlausurplanungOK(const Schueler& schueler);

    Klausurplanungen& ZukuenftigeKlausurplanungen() const { return *zZukuenftigeKlausurplanungen; }
    QTextEdit* TextKlausuren() const { return zTextKlausuren; }

private:
    QTextEdit* zTextKlausuren = nullptr;
    std::shared_ptr<Klausurplanungen> zZukuenftigeKlausurplanungen;
};
