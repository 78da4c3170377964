#pragma once

#include "ui/student/SchuelerSeite.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The tab "Zeugnis": the report-card data of the six half-years on the pages
// of a nested tab panel (captioned with the rule file's half-years), each with
// the additional classes, the three head grades (read-only fields: they are
// picked from a menu, never typed), the remarks and the extra-curricular
// engagement. Member N of every control set stands on page N and serves
// half-year N; element N − 1 of the arrays below holds member N.
//
// A half-year without a value of its own shows the document's report-card
// default in italics, which is never stored. Choosing a head grade stores it;
// the eraser tool puts the default back and stores the empty value. Typed
// text is stored at every change, an edited default as the half-year's own
// text; the areas hold Zeugnisdaten::kTextBytes (Bytegrenze): an input that
// keeps nothing leaves the default in italics and unstored. Leaving an area
// that holds no text of its own shows the default again.
class ZeugnisSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    static constexpr int Halbjahre = 6;

    ZeugnisSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    // Fills all six pages from the copy's report-card record and the
    // defaults; a page shown anew turns to the document's current half-year.
    void Zeigen(Schueler& schueler) override;

    // Turns to the page of the document's current half-year.
    void AktuellesHalbjahrWaehlen();

    // The owner's current grid tool; "Text" while none is installed.
    std::function<qint64()> WerkzeugQuelle;

    QTabWidget* HalbjahrPanel = nullptr;
    std::array<QPlainTextEdit*, Halbjahre> KNterrichtsveranstaltungen {};
    std::array<QLineEdit*, Halbjahre> KNLeistung {};
    std::array<QLineEdit*, Halbjahre> KNSorgfalt {};
    std::array<QLineEdit*, Halbjahre> KNSelbststaendigkeit {};
    std::array<QPlainTextEdit*, Halbjahre> KNBemerkungen {};
    std::array<QPlainTextEdit*, Halbjahre> KNAusserunterricht {};

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    enum class Wert { Leistung, Sorgfalt, Sozialverhalten, Bemerkungen, Engagement, Unterricht };
    QString Gespeichert(Wert wert, qint64 h) const;
    void Speichern(Wert wert, const QString& text, qint64 h);
    // The default as shown: a head grade's word, a free text as it stands.
    static QString Vorgabe(Wert wert);
    static Wert WertVon(const QObject* feld);
    void Kopfnote_MouseDown(QLineEdit* feld, const QPoint& wo);
    void Kopfnote_TextChanged(QLineEdit* feld);
    void Freitext_FocusLost(QPlainTextEdit* bereich);
    void Freitext_TextChanged(QPlainTextEdit* bereich);
    bool Ruht() const;

    Schueler* zSchueler = nullptr;
    bool zFuellt = false;
    // The page was hidden since it was last filled.
    bool zNeuGezeigt = true;
};
