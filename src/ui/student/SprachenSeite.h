#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QList>

#include <memory>

class APOGost;
class Listenfeld;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMimeData;
class QPushButton;
class QTextEdit;
class Schuelerfenster;
class SprachKnopf;
class SprachKurs;
class Zellenmodell;
class Zellenzeichner;

// The tab "Sprachen": the student's foreign languages in six rows (the
// language, the first and last class and the grade of the lower secondary
// stage, the points of the six half-years, the level of the Common European
// Framework of Reference and a certificate), and below them the record of a
// language assessment exam with its official confirmation text. The page
// shows the working copy and changes it at once; every change of a row
// fills the rows again from the copy.
class SprachenSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    static constexpr qint64 Zeilen = 6;
    // The drag type of a language row; the data is the row number.
    static constexpr const char* Ziehtyp = "kuvra.fremdsprachen";

    SprachenSeite(const bool& initLaeuft, QWidget* parent = nullptr);
    ~SprachenSeite() override;

    void Zeigen(Schueler& schueler) override;

    // The elements 1 to 6 of the row sets; nullptr for another index.
    SprachKnopf* SekIFach(qint64 i) const;
    SprachKnopf* SpracheVon(qint64 i) const;
    SprachKnopf* SpracheBis(qint64 i) const;
    SprachKnopf* SprachNote(qint64 i) const;
    SprachKnopf* GeR(qint64 i) const;
    SprachKnopf* Sonstiges(qint64 i) const;
    Listenfeld* ListboxNoten(qint64 i) const;

    QCheckBox* CheckBoxFeststellung() const { return zCheckBoxFeststellung; }
    // The language of the exam, chosen from the rule file's languages.
    QComboBox* TextFieldFach() const { return zTextFieldFach; }
    SprachKnopf* GeR1() const { return zGeR1; }
    QCheckBox* CheckBoxBestaetigung() const { return zCheckBoxBestaetigung; }
    QPushButton* BevelOffiziell() const { return zBevelOffiziell; }
    QTextEdit* TextAreaFeststellung() const { return zTextAreaFeststellung; }

    // A drop of dragged data on the language button of the row.
    void SekIFach_DropObject(qint64 zeile, const QMimeData& daten);

    void UpdateFremdsprachen();
    void UpdateFeststellung();

    static QString Stufenliste(const APOGost& version);

private:
    void ZeilenAufbauen(QGroupBox* gruppe);
    void KoepfeAufbauen();
    void FeststellungAufbauen();

    Schuelerfenster* Fenster() const;
    qint64 Werkzeug() const;
    void WerkzeugText();
    void Cursor(const QString& bild);
    // The language of the row; nullptr for a row without one.
    std::shared_ptr<SprachKurs> Sprache(qint64 zeile) const;
    qint64 Anzahl() const;
    // The level recomputed under the student's regulation version.
    void GeREintragen(SprachKurs& sprache);
    // The copy's languages changed: the rows are filled again and the
    // window learns of the change.
    void SprachenGeaendert();
    QString Punkte(qint64 zeile, qint64 spalte) const;

    bool SekIFach_MouseDown(SprachKnopf& knopf);
    void SekIFach_MenuSelected(const QString& text);
    bool SpracheVon_MouseDown(SprachKnopf& knopf);
    void SpracheVon_MenuSelected(SprachKnopf& knopf, const QString& text);
    bool SpracheBis_MouseDown(SprachKnopf& knopf);
    void SpracheBis_MenuSelected(SprachKnopf& knopf, const QString& text);
    bool SprachNote_MouseDown(SprachKnopf& knopf);
    void SprachNote_MenuSelected(SprachKnopf& knopf, const QString& text);
    bool GeR_MouseDown(SprachKnopf& knopf, Qt::KeyboardModifiers tasten);
    void GeR_MenuSelected(SprachKnopf& knopf, const QString& text);
    bool Sonstiges_MouseDown(SprachKnopf& knopf);
    void Sonstiges_MenuSelected(SprachKnopf& knopf, const QString& text);
    bool ListboxNoten_PaintCellBackground(qint64 zeile, QPainter& g, qint64 spalte, const QRect& r);

    void CheckBoxFeststellung_ValueChanged();
    void TextFieldFach_TextChanged();
    bool GeR1_MouseDown(SprachKnopf& knopf);
    void GeR1_MenuSelected(const QString& text);
    void CheckBoxBestaetigung_ValueChanged();
    void TextAreaFeststellung_TextChanged();
    void BevelOffiziell_Pressed();
    // The language box: an empty entry, the version's languages and the
    // record's language, which is chosen.
    void FeststellungSprachenEintragen();
    // The confirmation text of the record in the text area.
    void ErgebnisZeigen();
    // Marks the copy changed; a change the check reads (the exam, its
    // language, its level) also voids its check results.
    void FeststellungGeaendert(bool geprueft);

    bool Fuellt() const { return InitLaeuft() || zFuellt; }

    Schueler* zSchueler = nullptr;
    QList<SprachKnopf*> zSekIFach;
    QList<SprachKnopf*> zSpracheVon;
    QList<SprachKnopf*> zSpracheBis;
    QList<SprachKnopf*> zSprachNote;
    QList<SprachKnopf*> zGeR;
    QList<SprachKnopf*> zSonstiges;
    QList<Listenfeld*> zListboxNoten;
    QList<Zellenmodell*> zPunkteModelle;
    QList<std::shared_ptr<Zellenzeichner>> zPunkteZeichner;

    QCheckBox* zCheckBoxFeststellung = nullptr;
    QComboBox* zTextFieldFach = nullptr;
    SprachKnopf* zGeR1 = nullptr;
    QCheckBox* zCheckBoxBestaetigung = nullptr;
    QPushButton* zBevelOffiziell = nullptr;
    QTextEdit* zTextAreaFeststellung = nullptr;
    bool zFuellt = false;
    // The page itself puts the record's text into the text area.
    bool zErgebnisZeigt = false;
};
