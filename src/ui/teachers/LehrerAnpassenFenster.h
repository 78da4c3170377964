#pragma once

#include "ui/teachers/LehrerAnpassung.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The dialog "Lehrerdaten" that gives the teacher texts of an old document's
// courses their abbreviations while the document is opened. It works on the
// document being read and sends no message; it is left through "OK" (which
// corrects the courses and creates the teachers) or "Abbrechen".
class LehrerAnpassenFenster : public QDialog
{
    Q_OBJECT
public:
    explicit LehrerAnpassenFenster(QWidget* parent = nullptr);

    // Installs the dialog as the reader's correction of old documents.
    static void Installieren();

    void Aendern();
    void Loeschen();
    void OK();
    void Abbrechen();

    LehrerAnpassung Daten;
    QLineEdit* EditKuerzel = nullptr;
    QLineEdit* EditName = nullptr;
    QTreeWidget* ListBoxLehrer = nullptr;
    QPushButton* PushAendern = nullptr;
    QPushButton* PushLoeschen = nullptr;
    QPushButton* PushSchliessen = nullptr;
    QPushButton* PushAbbrechen = nullptr;

protected:
    void reject() override;

private:
    void ZeilenZeigen();
    void AuswahlGeaendert();
    qint64 ErsteAuswahl() const;
};
