/*
 * Lays out the Abitur page and turns each entry in it into a change of the student's Abitur
 * record. Zeigen takes the student, has an AbiturAnzeige computed and lets Anwenden spread it over
 * the controls. A click on a grade field first passes eventFilter, where the chosen tool may
 * replace the text. Each change of text or box then reaches its handler, which checks and stores
 * it and calls Folgeschritte to recompute and refill the page. As refilling fires the same
 * signals, the handlers do nothing while Ruht is true.
 */
#include "ui/student/AbiturSeite.h"

#include "core/Dialoge.h"
#include "rules/Notensystem.h"
#include "student/Schueler.h"
#include "ui/controls/AbiturNotenMenue.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Eingabeablehnung.h"
#include "ui/student/AbiturAnzeige.h"
#include "ui/student/LaufbahnRasterSteuerung.h"
#include "ui/student/Seitenmenue.h"
#include "ui/student/Seitenplatz.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>

namespace
{
using Seitenplatz::Setzen;

// Sizes are in pixels, matching the fixed pixel layout, so the text does not grow with the
// screen's point scaling.
QFont Schrift(int groesse, bool fett = false, const QString& name = QString())
{
    QFont f = name.isEmpty() ? QFont() : QFont(name);
    f.setPixelSize(groesse);
    f.setBold(fett);
    return f;
}

// "System" and "SmallSystem" of the layout.
constexpr int System = 12;
constexpr int SmallSystem = 10;

// The position is given in page coordinates even for a control inside a group; ursprung is the
// corner of the surrounding group. A label at 360, 265 in the group at 296, 243 thus lies 64 to
// the right of and 22 below its corner.
QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, int x, int y, int b, int h,
                     Qt::Alignment ausrichtung, QPoint ursprung)
{
    auto* l = Setzen(new QLabel(text, eltern), name, x, y, b, h, ursprung);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

// Makes one control of a numbered row. The index is also stored as a property, from which IndexVon
// reads it back when a signal or an event arrives.
template <class W>
W* Glied(qint64 index, QWidget* eltern, const char* name, int x, int y, int b, int h, QPoint ursprung)
{
    auto* w = Setzen(new Satzglied<W>(index, eltern), name, x, y, b, h, ursprung);
    w->setProperty("index", index);
    return w;
}

qint64 IndexVon(const QObject* objekt)
{
    // An object without the property yields 0 and would pass for the first subject, so LLNote must
    // be told apart before this is called.
    return objekt->property("index").toLongLong();
}

void Notenfeld(QLineEdit* feld)
{
    feld->setAlignment(Qt::AlignCenter);
    QPalette p = feld->palette();
    // setColor without a colour group sets the active, inactive and disabled colours alike, so a
    // disabled field looks no different in these two.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    feld->setPalette(p);
}

void TextfarbeSetzen(QLineEdit* feld, const std::optional<QColor>& farbe)
{
    // A field without a colour keeps the last one; this happens when a row is emptied.
    if (!farbe)
        return;
    QPalette p = feld->palette();
    p.setColor(QPalette::Text, *farbe);
    feld->setPalette(p);
}

void FeldSetzen(QLineEdit* feld, const AbiturAnzeige::Feld& inhalt)
{
    TextfarbeSetzen(feld, inhalt.farbe);
    // This emits textChanged when the text differs, so filling a field would count as an entry if
    // Ruht did not hold the handlers back.
    feld->setText(inhalt.text);
    feld->setEnabled(inhalt.aktiv);
}
} // namespace

AbiturSeite::AbiturSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Abitur"), initLaeuft, parent)
{
    Aufbauen();
}

AbiturSeite::~AbiturSeite() = default;

// Creates the controls group by group and connects them at the end. The closing loops find labels
// and fields by searching the children, so a control added later in the method than its loop would
// miss its colours and its event filter.
void AbiturSeite::Aufbauen()
{
    setFont(Schrift(System));
    const QPoint seite = Seitenplatz::Seite;
    const Qt::Alignment rechts = Qt::AlignRight;
    const Qt::Alignment links = Qt::AlignLeft;

    // The subject rows and their headings; the labels at 122, 150, 178, 206.
    const std::array<int, 4> fachOben {122, 149, 177, 205};
    for (int i = 0; i < 4; ++i) {
        // Rows are 28 apart: the fourth number stands at 122 + 3 * 28 = 206. Columns with their
        // own table of heights differ from this by a pixel in places.
        AbiNr.at(i) = Glied<QLabel>(i, this, "AbiNr", 51, 122 + 28 * i, 12, 20, seite);
        AbiNr.at(i)->setText(QString::number(i + 1));
        AbiNr.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AbiFach.at(i) = Glied<QLabel>(i, this, "AbiFach", 75, fachOben.at(i), 160, 20, seite);
        AbiSchnitt.at(i) = Glied<QLabel>(i, this, "AbiSchnitt", 257, fachOben.at(i), 35, 20, seite);
        AbiSchnitt.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Beschriftung(this, "StaticFach", QStringLiteral("Fach"), 75, 95, 45, 20, links, seite)
        ->setFont(Schrift(System, true));
    auto* schnitt =
        Setzen(new QLabel(QStringLiteral("Durch-\nschnitt"), this), "StaticSchnitt", 238, 85, 54, 30, seite);
    schnitt->setFont(Schrift(SmallSystem));
    schnitt->setAlignment(Qt::AlignRight | Qt::AlignBottom);

    // Group "Bewertung": written grades of subjects 1 to 3, the grade of subject 4.
    const QPoint bewertungUrsprung(310, 92);
    auto* bewertung = Setzen(new QGroupBox(QStringLiteral("Bewertung"), this), "schriftlich", 310, 92, 90, 146, seite);
    const std::array<int, 3> punkteOben {122, 150, 177};
    for (int i = 0; i < 3; ++i) {
        AbiNoteSchriftlich.at(i) =
            Glied<QLineEdit>(i, bewertung, "AbiNoteSchriftlich", 320, 120 + 28 * i, 30, 25, bewertungUrsprung);
        AbiPunkteSchriftlich.at(i) =
            Glied<QLabel>(i, bewertung, "AbiPunkteSchriftlich", 360, punkteOben.at(i), 30, 20, bewertungUrsprung);
        AbiPunkteSchriftlich.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The fourth subject has no written field. Its grade stands in this column but belongs to the
    // oral fields by array and object name, so it is checked and stored as an oral grade.
    AbiNoteMuendlich.at(3) = Glied<QLineEdit>(3, bewertung, "AbiNoteMuendlich", 320, 204, 30, 25, bewertungUrsprung);
    AbiPunkteMuendlich.at(3) = Glied<QLabel>(3, bewertung, "AbiPunkteMuendlich", 360, 206, 30, 20, bewertungUrsprung);
    AbiPunkteMuendlich.at(3)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The Tab key runs down the grade column.
    setTabOrder(AbiNoteSchriftlich.at(0), AbiNoteSchriftlich.at(1));
    setTabOrder(AbiNoteSchriftlich.at(1), AbiNoteSchriftlich.at(2));
    setTabOrder(AbiNoteSchriftlich.at(2), AbiNoteMuendlich.at(3));

    // Group "Lernleistung" and the row label of the sums.
    const QPoint llUrsprung(296, 243);
    auto* ll = Setzen(new QGroupBox(QStringLiteral("Lernleistung"), this), "Lernleistung", 296, 243, 104, 53, seite);
    // The check box and the grade field of the learning achievement carry no index, since they
    // belong to no subject row.
    LLCheck = Setzen(new QCheckBox(ll), "LLCheck", 300, 265, 18, 20, llUrsprung);
    LLCheck->setFont(Schrift(12, false, QStringLiteral("Arial")));
    LLNote = Setzen(new QLineEdit(ll), "LLNote", 320, 263, 30, 25, llUrsprung);
    LLPunkte = Beschriftung(ll, "LLPunkte", QString(), 360, 265, 30, 20, rechts, llUrsprung);
    Beschriftung(this, "StaticText75", QStringLiteral("Summe"), 297, 298, 103, 20, rechts, seite);

    // Group "Stand": the interim sums.
    const QPoint standUrsprung(410, 92);
    auto* stand = Setzen(new QGroupBox(QStringLiteral("Stand"), this), "GroupBox2", 410, 92, 60, 235, seite);
    for (int i = 0; i < 4; ++i) {
        AbiFachZwSumme.at(i) = Glied<QLabel>(i, stand, "AbiFachZwSumme", 425, 122 + 28 * i, 30, 20, standUrsprung);
        AbiFachZwSumme.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    LLSumme1 = Beschriftung(stand, "LLSumme1", QString(), 425, 265, 30, 20, rechts, standUrsprung);
    ZWSumme = Beschriftung(stand, "ZWSumme", QString(), 425, 298, 30, 20, rechts, standUrsprung);
    ZWSumme->setFont(Schrift(System, true));

    // Group "mündlich": oral examinations of subjects 1 to 3.
    const QPoint mUrsprung(480, 74);
    auto* muendlich = Setzen(new QGroupBox(QStringLiteral("mündlich"), this), "muendlich", 480, 74, 180, 140, seite);
    Beschriftung(muendlich, "LabelAngesetzt", QStringLiteral("ang."), 487, 101, 35, 20, rechts, mUrsprung)
        ->setFont(Schrift(SmallSystem));
    Beschriftung(muendlich, "LabelFreiwillig", QStringLiteral("freiw."), 532, 101, 35, 20, links, mUrsprung)
        ->setFont(Schrift(SmallSystem));
    const std::array<int, 3> freiwOben {123, 151, 177};
    for (int i = 0; i < 3; ++i) {
        AbiMuendlichAngesetzt.at(i) =
            Glied<QCheckBox>(i, muendlich, "AbiMuendlichAngesetzt", 499, 122 + 28 * i, 18, 20, mUrsprung);
        AbiMuendlichFreiwillig.at(i) =
            Glied<QCheckBox>(i, muendlich, "AbiMuendlichFreiwillig", 535, freiwOben.at(i), 18, 20, mUrsprung);
        for (QCheckBox* k : {AbiMuendlichAngesetzt.at(i), AbiMuendlichFreiwillig.at(i)}) {
            k->setFont(Schrift(12, false, QStringLiteral("Arial")));
            // Without focus the boxes cannot be switched from the keyboard. For "ang." this
            // completes the event filter, which stops only the mouse.
            k->setFocusPolicy(Qt::NoFocus);
        }
        AbiNoteMuendlich.at(i) =
            Glied<QLineEdit>(i, muendlich, "AbiNoteMuendlich", 575, 120 + 28 * i, 30, 25, mUrsprung);
        AbiPunkteMuendlich.at(i) =
            Glied<QLabel>(i, muendlich, "AbiPunkteMuendlich", 615, 122 + 28 * i, 30, 20, mUrsprung);
        AbiPunkteMuendlich.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setTabOrder(AbiNoteMuendlich.at(0), AbiNoteMuendlich.at(1));
    setTabOrder(AbiNoteMuendlich.at(1), AbiNoteMuendlich.at(2));

    // Group "Summe": the totals per subject.
    const QPoint sUrsprung(670, 95);
    auto* summe = Setzen(new QGroupBox(QStringLiteral("Summe"), this), "AbiturSumme", 670, 95, 60, 235, seite);
    for (int i = 0; i < 4; ++i) {
        AbiFachSumme.at(i) = Glied<QLabel>(i, summe, "AbiFachSumme", 684, 125 + 28 * i, 30, 20, sUrsprung);
        AbiFachSumme.at(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    LLSumme2 = Beschriftung(summe, "LLSumme2", QString(), 684, 268, 30, 20, rechts, sUrsprung);
    EndSumme = Beschriftung(summe, "EndSumme", QString(), 684, 301, 30, 20, rechts, sUrsprung);
    EndSumme->setFont(Schrift(System, true));

    // The result box and the analysis.
    const QPoint aUrsprung(66, 348);
    auto* abrechnung = Setzen(new QGroupBox(this), "Abrechnung", 66, 348, 228, 160, seite);
    abrechnung->setFont(Schrift(12, false, QStringLiteral("Arial")));
    Beschriftung(abrechnung, "StaticTextAbi", QStringLiteral("Abiturbereich"), 76, 360, 120, 20, links, aUrsprung);
    Beschriftung(abrechnung, "StaticTextQuali", QStringLiteral("Qualifikationsphase"), 76, 395, 120, 20, links,
                 aUrsprung);
    Beschriftung(abrechnung, "StaticTextGesamt", QStringLiteral("Gesamtpunktzahl"), 76, 430, 120, 20, links, aUrsprung);
    // This text stands only until Anwenden puts the student's own range here.
    Notenbereich = Beschriftung(abrechnung, "Notenbereich", QStringLiteral("(398-414)"), 76, 448, 100, 20,
                                Qt::AlignHCenter, aUrsprung);
    Notenbereich->setFont(Schrift(SmallSystem));
    Beschriftung(abrechnung, "StaticTextNote", QStringLiteral("Endnote"), 76, 476, 120, 20, links, aUrsprung)
        ->setFont(Schrift(12, true, QStringLiteral("Arial")));
    AbiSumme = Beschriftung(abrechnung, "AbiSumme", QString(), 214, 360, 60, 20, rechts, aUrsprung);
    QualiSumme = Beschriftung(abrechnung, "QualiSumme", QString(), 214, 395, 60, 20, rechts, aUrsprung);
    GesamtSumme = Beschriftung(abrechnung, "GesamtSumme", QString(), 214, 430, 60, 20, rechts, aUrsprung);
    Note = Beschriftung(abrechnung, "Note", QString(), 214, 476, 60, 20, rechts, aUrsprung);
    Note->setFont(Schrift(12, true, QStringLiteral("Arial")));
    PruefPrognose = Setzen(new Prueftextfeld(this), "PruefPrognose", 310, 348, 421, 180, seite);
    PruefPrognose->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PruefPrognose->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PruefPrognose->setFocusPolicy(Qt::NoFocus);

    // Labels draw black on every appearance.
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }

    // Reactions.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* s = AbiNoteSchriftlich.at(i);
        // The signal also comes when the program sets the text. That is wanted for the tools,
        // which store their grade this way, and is held back by Ruht during filling.
        connect(s, &QLineEdit::textChanged, this, [this, s] { NoteGeaendert(s, IndexVon(s), false); });
        QCheckBox* f = AbiMuendlichFreiwillig.at(i);
        connect(f, &QCheckBox::toggled, this, [this, f](bool wert) { FreiwilligGeaendert(IndexVon(f), wert); });
        // The filter goes on the "ang." boxes alone; the "freiw." boxes stay open to clicks.
        AbiMuendlichAngesetzt.at(i)->installEventFilter(this);
    }
    // Covers the fourth subject's field in the group "Bewertung" as well.
    for (QLineEdit* m : AbiNoteMuendlich)
        connect(m, &QLineEdit::textChanged, this, [this, m] { NoteGeaendert(m, IndexVon(m), true); });
    connect(LLCheck, &QCheckBox::toggled, this, &AbiturSeite::LernleistungGeaendert);
    connect(LLNote, &QLineEdit::textChanged, this, &AbiturSeite::LernleistungNoteGeaendert);
    for (QLineEdit* feld : findChildren<QLineEdit*>()) {
        Notenfeld(feld);
        feld->installEventFilter(this);
    }
}

// Tells whether a change of a control is no entry by the user: while the window is set up, while
// Folgeschritte refills the page, or before a student has been shown.
bool AbiturSeite::Ruht() const
{
    return InitLaeuft() || zFuellt || zSchueler == nullptr;
}

qint64 AbiturSeite::Werkzeug() const
{
    // Without a source the tool is 0, the plain text entry.
    return WerkzeugQuelle ? WerkzeugQuelle() : 0;
}

// Keeps a pointer to the student, who must therefore live as long as the page works with him. The
// display values are complete before the first control changes, so an exception from the
// computation leaves the old contents standing. The method does not set zFuellt itself: a caller
// other than Folgeschritte needs InitLaeuft() to be true, or the filling counts as entries.
void AbiturSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    const AbiturAnzeige anzeige(schueler);
    Anwenden(anzeige);
}

void AbiturSeite::Anwenden(const AbiturAnzeige& a)
{
    LLCheck->setChecked(a.mitLernleistung);
    FeldSetzen(LLNote, a.lernleistung);
    LLPunkte->setText(a.punkteLernleistung);
    LLSumme1->setText(a.summeLernleistung);
    // The learning achievement has a single sum, which stands in both the interim and the final
    // column.
    LLSumme2->setText(a.summeLernleistung);
    for (int i = 0; i < 4; ++i) {
        // A row without a subject arrives with default values and so empties and disables its
        // controls.
        const AbiturAnzeige::Zeile& z = a.zeilen.at(i);
        AbiFach.at(i)->setText(z.fach);
        AbiSchnitt.at(i)->setText(z.schnitt);
        // Only the first three subjects have a written grade and the two boxes; those arrays are
        // not touched for the fourth.
        if (i < 3) {
            FeldSetzen(AbiNoteSchriftlich.at(i), z.schriftlich);
            AbiPunkteSchriftlich.at(i)->setText(z.punkteSchriftlich);
            AbiMuendlichAngesetzt.at(i)->setChecked(z.angesetzt.gesetzt);
            AbiMuendlichAngesetzt.at(i)->setEnabled(z.angesetzt.aktiv);
            AbiMuendlichFreiwillig.at(i)->setChecked(z.freiwillig.gesetzt);
            AbiMuendlichFreiwillig.at(i)->setEnabled(z.freiwillig.aktiv);
        }
        FeldSetzen(AbiNoteMuendlich.at(i), z.muendlich);
        AbiPunkteMuendlich.at(i)->setText(z.punkteMuendlich);
        AbiFachZwSumme.at(i)->setText(z.zwischenSumme);
        AbiFachSumme.at(i)->setText(z.summe);
    }
    ZWSumme->setText(a.zwischenSumme);
    EndSumme->setText(a.abiturSumme);
    AbiSumme->setText(a.abiturSumme);
    QualiSumme->setText(a.qualiSumme);
    GesamtSumme->setText(a.gesamtSumme);
    Note->setText(a.note);
    Notenbereich->setText(a.notenbereich);
    // The old analysis goes in any case, so none is left standing when the new one is empty.
    PruefPrognose->Leeren();
    if (!a.analyse.isEmpty())
        PruefPrognose->FehlerAnzeigen(a.analyse);
    // Back to the top, since showing a text can leave the view further down.
    PruefPrognose->verticalScrollBar()->setValue(0);
}

// Decides about mouse and key events before the control sees them: true swallows the event, false
// or the base class lets it go on. For a press on a grade field it finds the stored grade and
// hands both to NachWerkzeug.
bool AbiturSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    const bool druck = art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick;
    if (const auto* kasten = qobject_cast<QCheckBox*>(objekt)) {
        // The "ang." boxes show what the system determined; no click changes them.
        return druck || art == QEvent::MouseButtonRelease
            ? kasten->objectName() == QLatin1String("AbiMuendlichAngesetzt")
            : false;
    }
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld == nullptr || zSchueler == nullptr)
        return SchuelerSeite::eventFilter(objekt, ereignis);
    if (feld == LLNote && !LLCheck->isChecked() &&
        (druck || art == QEvent::KeyPress || art == QEvent::MouseButtonRelease))
        return true; // silently: no learning achievement, no grade
    // Only a press or double click uses a tool; other events take their usual way.
    if (!druck)
        return SchuelerSeite::eventFilter(objekt, ereignis);
    // The menu opens at a place on the screen, hence global coordinates. The cast is valid because
    // only mouse presses get this far.
    const QPoint wo = static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint();
    const Abiturdaten& abitur = *zSchueler->Abitur;
    // Must come before the index is read, because this field has none.
    if (feld == LLNote)
        return NachWerkzeug(feld, abitur.NoteLernleistung, wo);
    const qint64 index = IndexVon(feld);
    // Field indices start at 0 and subjects at 1: index 2 is the third subject.
    const AbiturFach& fach = *abitur.LiefereAbiturfach(index + 1);
    if (feld->objectName() == QLatin1String("AbiNoteSchriftlich"))
        return NachWerkzeug(feld, fach.NoteSchriftlich, wo);
    if (!fach.WirdGeprueft())
        return false; // no oral examination: the press goes on as usual
    return NachWerkzeug(feld, fach.NoteMuendlich(), wo);
}

// Applies the chosen tool to a pressed field. The return value is that of the event filter: false
// lets the press through, true ends it, which also holds for tools that do nothing here. A tool
// only sets the text; the field's textChanged handler checks and stores it.
bool AbiturSeite::NachWerkzeug(QLineEdit* feld, const QString& aktuell, const QPoint& wo)
{
    switch (Werkzeug()) {
    // "Text": the field takes the focus and the caret lands where clicked.
    case 0: return false;
    case 1: {
        AbiturNotenMenue menue(aktuell, this);
        // Closing the menu without a choice gives no value, and the grade stays. An empty choice
        // would be a value and is set.
        if (const std::optional<QString> gewaehlt = Seitenmenue::Zeigen(menue, wo))
            feld->setText(*gewaehlt);
        break;
    }
    // Clearing the text runs through the same check and storing as an entry typed by hand.
    case 3: feld->setText(QString()); break;
    default: break;
    }
    return true;
}

// Runs at each change of the text, not only when the entry is finished, so each intermediate state
// of a typed grade must pass the check too. A refused text changes nothing in the record; an
// accepted one is stored and the whole page is computed anew.
void AbiturSeite::NoteGeaendert(QLineEdit* feld, qint64 index, bool muendlich)
{
    if (Ruht())
        return;
    AbiturFach& fach = *zSchueler->Abitur->LiefereAbiturfach(index + 1);
    const QString text = feld->text();
    // The grade stored so far goes along, as the field returns to it on refusal.
    if (NoteAbgewiesen(feld, muendlich ? fach.NoteMuendlich() : fach.NoteSchriftlich))
        return;
    if (muendlich)
        fach.SetzeMuendlicheNote(text);
    else
        fach.NoteSchriftlich = text;
    Folgeschritte(feld);
}

bool AbiturSeite::NoteAbgewiesen(QLineEdit* feld, const QString& gespeichert)
{
    const QString text = feld->text();
    const std::shared_ptr<Notensystem> system = AbiturFach::AbiturNotensystem();
    // An accepted text also takes back the notice of an earlier refusal. The text is not stored
    // here; that is left to the caller.
    if (system->NoteOK(text)) {
        Eingabeablehnung::Aufheben(*feld);
        return false;
    }
    // The stored grade goes back without counting as an entry: the copy
    // stays exactly as it was, and the field says why.
    {
        // The inner block ends the signal lock right after setText; without the lock the restored
        // grade would run through the change handler again.
        const QSignalBlocker sperre(feld);
        feld->setText(gespeichert);
    }
    // Selects the first two characters, so that the next key typed replaces the restored grade
    // instead of adding to it.
    feld->setSelection(0, 2);
    Dialoge::Signalton();
    Eingabeablehnung::Zeigen(
        *feld, LaufbahnRasterSteuerung::Ablehnungsgrund(*system, false, text, QStringLiteral("des Abiturs")));
    return true;
}

void AbiturSeite::FreiwilligGeaendert(qint64 index, bool wert)
{
    if (Ruht())
        return;
    // Without effect once an oral grade is stored; the page then shows the box as it was.
    zSchueler->Abitur->LiefereAbiturfach(index + 1)->SetzeFreiwilligePruefung(wert);
    // No grade field is involved, so no caret has to be placed.
    Folgeschritte(nullptr);
}

void AbiturSeite::LernleistungGeaendert(bool wert)
{
    if (Ruht())
        return;
    zSchueler->Abitur->LernleistungAnmelden(wert);
    // The refilling also enables or disables the grade field according to the new state.
    Folgeschritte(nullptr);
}

void AbiturSeite::LernleistungNoteGeaendert()
{
    if (Ruht())
        return;
    // A grade of the Abitur grade system, as the examination grades: the
    // file keeps a short text, and nothing else counts for the points.
    if (NoteAbgewiesen(LLNote, zSchueler->Abitur->NoteLernleistung))
        return;
    zSchueler->Abitur->NoteLernleistung = LLNote->text();
    // Refilling sets the text of this same field again, which moves the caret to the end. It is
    // therefore remembered and put back, so typing can go on in the middle.
    const int position = LLNote->cursorPosition();
    Folgeschritte(nullptr);
    LLNote->setCursorPosition(position);
}

// Brings record, page and window into line after a stored change. GeaendertAbitur comes first, so
// that the display is built from the student's updated state. zFuellt then covers the refilling,
// which may set the very field whose signal is still being handled.
void AbiturSeite::Folgeschritte(QLineEdit* notenfeld)
{
    zSchueler->GeaendertAbitur();
    zFuellt = true;
    try {
        Zeigen(*zSchueler);
    } catch (...) {
        // If the flag stayed set, the page would ignore all further entries. The change is already
        // stored at this point, so it is reported before the exception goes on.
        zFuellt = false;
        emit Geaendert(false);
        throw;
    }
    zFuellt = false;
    // Places the caret behind a two-character grade; after a shorter one it already stands at the
    // end.
    if (notenfeld)
        notenfeld->setCursorPosition(2);
    emit Geaendert(false);
}
