#pragma once

#include "ui/student/SchuelerSeite.h"

class QLabel;
class QLineEdit;

// The tab "Daten" as far as the frame needs it: the names and the SchILD
// identifier of the student. The other personal data join it later.
class DatenSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    DatenSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    void Zeigen(Schueler& schueler) override;

    QLineEdit* EditName() const { return zEditName; }
    QLineEdit* EditVorname() const { return zEditVorname; }
    QLineEdit* EditRufname() const { return zEditRufname; }
    QLineEdit* EditKennung() const { return zEditKennung; }

    // The identifier is typed only for a new student, which has no place in
    // the list yet.
    void KennungBearbeitbar(bool bearbeitbar);

private:
    void Namensfeld_TextChanged();
    void EditKennung_TextChanged(const QString& text);

    Schueler* zSchueler = nullptr;
    QLineEdit* zEditName = nullptr;
    QLineEdit* zEditVorname = nullptr;
    QLineEdit* zEditRufname = nullptr;
    QLineEdit* zEditKennung = nullptr;
};
