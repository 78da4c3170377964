#pragma once

#include "ui/settings/VorgabenDatenSeite.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The pane "Zeugnis": the document's report-card defaults, three texts and
// three head grades, which stand in for a student's empty entries. The head
// grades are stored as "1" to "4" and shown as words, chosen from a pop-up
// menu only.
class VorgabenZeugnisSeite : public VorgabenDatenSeite
{
    Q_OBJECT
public:
    VorgabenZeugnisSeite(VorgabenDaten& fenster, QWidget* parent);

    void Init() override { ZeugnisEintragen(); }
    // The report-card pane keeps the window on it only on "Abbrechen".
    bool Speichern(bool fragen) override { return SpeichernZeugnis(fragen); }

    void ZeugnisEintragen();
    bool SpeichernZeugnis(bool fragen);
    // The head-grade menu at a point of the field; the chosen word goes into
    // the field (tests call it with the word the user would choose).
    void KopfnoteWaehlen(QLineEdit* feld, const QPoint& punkt);

    QPlainTextEdit* KNAusserunterricht = nullptr;
    QPlainTextEdit* KNBemerkungen = nullptr;
    QLineEdit* KNLeistung = nullptr;
    QLineEdit* KNSorgfalt = nullptr;
    QLineEdit* KNSozialverhalten = nullptr;
    QPlainTextEdit* KNterrichtsveranstaltungen = nullptr;

private:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void TextGeaendert();
};
