/*
 * Runs a popup that edits one course directly in the student's working copy. The constructor
 * builds the controls, fills the two lists, lays out the lower part from their row counts and then
 * fills the fields. From there, storing is driven by focus: the event filter passes a field that
 * is left to FeldVerlassen, which picks the matching store method, and closing the box does the
 * same for the field still in use. Two flags collect what changed, one for the grade and one for
 * the rest, and closeEvent turns them into a single report. zFuellen and zGeschlossen keep filling
 * and closing from being taken for user input.
 */
#include "ui/student/Kursinhalt.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Markierung.h"
#include "rules/Notensystem.h"
#include "settings/ZusatzNoten.h"
#include "student/KursZusatzNoten.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Fensterabbau.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Rechtschreibpruefung.h"
#include "ui/controls/Stundengrenze.h"
#include "ui/core/Eingabeablehnung.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace
{
constexpr int kBreite = 390;
// Serves both as the row height of the lists and as the factor for their total height. The two
// must agree, because the lists have no scroll bars to reach a row that is cut off.
constexpr int kZeilenhoehe = 20;

QLineEdit* Zahlfeld(QWidget* eltern, const char* name, int x, int y)
{
    QLineEdit* feld = Entwurf::Textfeld(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setAlignment(Qt::AlignCenter);
    feld->setGeometry(x, y, 35, 22);
    return feld;
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int y)
{
    QLabel* label = Entwurf::Beschriftung(eltern, text);
    label->setGeometry(10, y, 128, 20);
    return label;
}

// The caller has to make the list as high as its rows, since both scroll bars are off. The list
// takes no focus, so a click on it does not by itself make a field lose the focus and store.
Listenfeld* Liste(QWidget* eltern, const char* name)
{
    auto* liste = new Listenfeld(eltern);
    liste->setObjectName(QLatin1String(name));
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeZeilenhoehe(kZeilenhoehe);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setFocusPolicy(Qt::NoFocus);
    liste->setFont(Entwurf::Systemschrift());
    liste->viewport()->setAutoFillBackground(false);
    return liste;
}
} // namespace

Kursinhalt::Kursinhalt(Schueler& schueler, FachDatenPtr fach, qint64 halbjahr, QPoint position, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , zSchueler(schueler)
    , zFachDaten(std::move(fach))
    , zKurs(zFachDaten->KursZeigen(halbjahr))
    , zFach(zFachDaten->Fachkuerzel)
    , zSemester(halbjahr)
{
    // Closing deletes the box, so it must be created with new, and whoever opened it must not use
    // the pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Kursinhalt"));
    setFont(Entwurf::Systemschrift());
    // Without rules data zNotensystem stays null. NoteSpeichern then accepts nothing but an empty
    // grade, and ZusatzNoteBearbeitet refuses what is entered.
    if (KUVRADaten::APODaten)
        zNotensystem = KUVRADaten::APODaten->NotensystemVonHalbjahr(halbjahr);
    Aufbauen();
    MarkierungenFuellen();
    ZusatzNotenFuellen();
    // Must follow the two fillings: the positions and the height of the box are computed from the
    // rows they added.
    UntenAnordnen();

    {
        // While this is set, the change handlers leave the change flags alone; the old value
        // returns at the end of the block.
        const QScopedValueRollback<bool> fuellen(zFuellen, true);
        zNote->setText(zKurs->Note);
        // Called directly because setText emits no textChanged when the text stays the same, as
        // with a course that has no grade yet.
        NoteFaerben();
        zFehl->setText(QString::number(zKurs->Fehl));
        zUFehl->setText(QString::number(zKurs->UnentFehl));
        zZusatzText->setPlainText(zKurs->ZusatzInfo);
    }
    zAnders = false;
    zNoteAnders = false;
    // Uses the size that UntenAnordnen gave the box, so only the position comes from the caller.
    setGeometry(QRect(position, size()));
}

Kursinhalt::~Kursinhalt()
{
    Fensterabbau::FokusAbgeben(this);
}

void Kursinhalt::Aufbauen()
{
    zLabelFach = Entwurf::Beschriftung(this, QString(), Entwurf::Systemschrift(true));
    zLabelFach->setObjectName(QStringLiteral("LabelFach"));
    zLabelFach->setAlignment(Qt::AlignCenter);
    zLabelFach->setGeometry(0, 4, kBreite, 22);
    const auto& apo = KUVRADaten::APODaten;
    if (apo)
        zLabelFach->setText(apo->HalbjahrKuerzel(zSemester) + QStringLiteral(" - ") + apo->FachNameVonKuerzel(zFach));

    Beschriftung(this, QStringLiteral("Note"), 39)->setObjectName(QStringLiteral("LabelNote"));
    zNote = Zahlfeld(this, "TextFieldNote", 141, 38);
    Beschriftung(this, QStringLiteral("Fehlstunden"), 65)->setObjectName(QStringLiteral("LabelFehl"));
    zFehl = Zahlfeld(this, "TextFieldFehl", 141, 64);
    Beschriftung(this, QStringLiteral("unent. Fehlstunden"), 92)->setObjectName(QStringLiteral("LabelUFehl"));
    zUFehl = Zahlfeld(this, "TextFieldUFehl", 141, 90);

    zMarkierung = Liste(this, "ListboxMarkierung");
    zMarkierung->setFrameShape(QFrame::NoFrame);
    zMarkierungInhalt = Entwurf::Spalten(zMarkierung, {QString()}, QStringLiteral("*"));
    zMarkierung->setFont(Entwurf::Systemschrift());

    zLabelZusatznoten = Beschriftung(this, QStringLiteral("weitere Noten"), 0);
    zLabelZusatznoten->setObjectName(QStringLiteral("LabelZusatznoten"));
    zZusatzNoten = Liste(this, "ListboxZusatzNoten");
    zZusatzNoten->SetzeGitter(true, true);
    zZusatzNoten->setFrameShape(QFrame::NoFrame);
    ListenSpalte art;
    ListenSpalte note;
    note.Typ = ListenSpalte::Art::Bearbeitbar;
    note.Ausrichtung = Qt::AlignCenter;
    // Column 0 holds the name of the kind, column 1 the grade, which is the column made editable
    // here. The handler below relies on this order.
    zZusatzNotenInhalt = new Listeninhalt({art, note}, zZusatzNoten);
    zZusatzNoten->SetzeModell(zZusatzNotenInhalt);
    zZusatzNoten->SetzeSpaltenbreiten(QStringLiteral("*,40"));
    connect(zZusatzNoten, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        if (spalte == 1)
            ZusatzNoteBearbeitet(zeile);
    });

    zLabelZusatzText = Beschriftung(this, QStringLiteral("Hinweise"), 0);
    zLabelZusatzText->setObjectName(QStringLiteral("LabelZusatzText"));
    zZusatzText = new QTextEdit(this);
    Rechtschreibpruefung::Einrichten(zZusatzText);
    zZusatzText->setObjectName(QStringLiteral("TextAreaZusatzText"));
    zZusatzText->setAcceptRichText(false);
    zZusatzText->setTabChangesFocus(true);
    zZusatzText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zZusatzText->setFont(Entwurf::Systemschrift());
    // Longer notes could not be stored: the area takes no more; the course's
    // own notes stand as they are.
    Bytegrenze::Setzen(*zZusatzText, Kurs::kZusatzInfoBytes,
                       {[this] { return zFuellen; },
                        [this] {
                            // Marks the change while typing, which is why ZusatzTextSpeichern sets
                            // no flag when it stores the text.
                            if (!zFuellen)
                                zAnders = true;
                        }});

    setTabOrder(zNote, zFehl);
    setTabOrder(zFehl, zUFehl);
    setTabOrder(zUFehl, zZusatzText);

    // Any change of the text counts, even if the old grade is typed again afterwards; the flag is
    // not taken back.
    connect(zNote, &QLineEdit::textChanged, this, [this] {
        NoteFaerben();
        if (!zFuellen)
            zNoteAnders = true;
    });
    // The hours are read whole when their field is left, as the cells read
    // them: no key is refused on the way, and only hours stored change the
    // course (a refused text puts the stored hours back and changes nothing).
    for (QWidget* feld : {static_cast<QWidget*>(zNote), static_cast<QWidget*>(zFehl), static_cast<QWidget*>(zUFehl),
                          static_cast<QWidget*>(zZusatzText)})
        feld->installEventFilter(this);
}

void Kursinhalt::MarkierungenFuellen()
{
    // The first row describes the subject: "Grundkurs" if it carries no marking, otherwise the
    // name of its first one. That needs the rules, so a marked subject without rules gets no row
    // here.
    const std::shared_ptr<APOGost> apo = zSchueler.AktuelleAPO();
    QStringList zeilen;
    const Menge& fach = *zFachDaten->Fachmarkierung;
    if (fach.Leer()) {
        zeilen << QStringLiteral("Grundkurs");
    } else if (apo) {
        // Only the first subject marking is named.
        const auto erste = apo->FachMarkierungSuchen(fach.Element(1).toLongLong());
        zeilen << (erste ? erste->Bezeichnung : QString());
    }
    if (apo) {
        // KursMarkMax is the last index, not a count, hence the <=. A marking gets a row when it
        // is flagged as manual and the course holds its ID.
        for (qint64 i = 0; i <= apo->KursMarkMax(); ++i) {
            const auto m = apo->KursMarkierungZeigen(i);
            if (m && m->manuell && zKurs->Markierung->Enthalten(m->ID))
                zeilen << m->Bezeichnung;
        }
    }
    for (const QString& zeile : zeilen)
        zMarkierungInhalt->NeueZeile({zeile});
    zMarkierung->setGeometry(188, 38, 190, int(zeilen.size()) * kZeilenhoehe);
}

QStringList Kursinhalt::Markierungen() const
{
    QStringList zeilen;
    for (qint64 i = 0; i < zMarkierungInhalt->Zeilenzahl(); ++i)
        zeilen << zMarkierungInhalt->Zelle(i, 0);
    return zeilen;
}

void Kursinhalt::ZusatzNotenFuellen()
{
    const auto& arten = KUVRADaten::BasisZusatzNoten;
    // With no kinds defined the last index is -1, so the loop adds no row and the list ends up
    // with height 0.
    const qint64 letzte = arten ? arten->MaxZusatzNoten() : -1;
    for (qint64 i = 0; i <= letzte; ++i) {
        const auto art = arten->ZeigeZusatzNote(i);
        const auto note = zKurs->ZusatzNoten ? zKurs->ZusatzNoten->ZeigeZusatzNote(i) : nullptr;
        // A row is added even when the kind or the course's grade is absent. ZusatzNoteBearbeitet
        // uses the row number as the index of the grade, so a skipped entry would shift the ones
        // after it.
        zZusatzNotenInhalt->NeueZeile({art ? art->Bezeichnung : QString(), note ? note->Note : QString()});
    }
}

void Kursinhalt::UntenAnordnen()
{
    // Starts 10 below whichever reaches lower, the last hours field (90 + 22 = 112) or the
    // markings. Three markings end at 38 + 60 = 98, giving 122; five end at 138, giving 148. The +
    // 1 is needed because QRect::bottom() is the last row inside the rectangle.
    const int zusatzOben = std::max(90 + 22, zMarkierung->geometry().bottom() + 1) + 10;
    zLabelZusatznoten->move(10, zusatzOben);
    const int zusatzHoehe = int(zZusatzNotenInhalt->Zeilenzahl()) * kZeilenhoehe;
    zZusatzNoten->setGeometry(141, zusatzOben, 237, zusatzHoehe);
    // The label needs 20 even when the list is empty. From 122, no kinds give 122 + 20 + 10 = 152,
    // and three kinds give 122 + 60 + 10 = 192.
    const int textOben = std::max(zusatzOben + 20, zusatzOben + zusatzHoehe) + 10;
    zLabelZusatzText->move(10, textOben);
    zZusatzText->setGeometry(141, textOben, 237, 47);
    resize(kBreite, textOben + 47 + 10);
}

void Kursinhalt::NoteFaerben()
{
    // Judges the text in the field, not the stored grade, so the colour follows the typing.
    QPalette p = zNote->palette();
    p.setColor(QPalette::Text,
               KUVRADaten::DefizitAnzeigen(zNote->text(), zSemester) ? QColor(255, 0, 0) : QColor(0, 0, 0));
    zNote->setPalette(p);
}

void Kursinhalt::FokusZurueck(QWidget* feld)
{
    // A box that is closing keeps the focus where it is.
    if (!zGeschlossen)
        feld->setFocus(Qt::OtherFocusReason);
}

bool Kursinhalt::NoteSpeichern()
{
    const QString text = zNote->text();
    if (zNotensystem ? zNotensystem->NoteOK(text) : text.isEmpty()) {
        zKurs->Note = text;
        return true;
    }
    // Showing the stored grade again changes the field's text: the box
    // reports a grade change when it closes.
    zNote->setText(zKurs->Note);
    Dialoge::Signalton();
    FokusZurueck(zNote);
    zNote->selectAll();
    return false;
}

// Handles both hours fields; the reference picks the course value that belongs to the field, so
// one assignment stores either. With 10 absences and 4 unexcused, a total of 3 is refused and 4 is
// accepted, while 11 unexcused hours are refused. To raise both beyond the old total, the total
// has to be entered first.
bool Kursinhalt::StundenSpeichern(QLineEdit* feld)
{
    const bool gesamt = feld == zFehl;
    qint64& gespeichert = gesamt ? zKurs->Fehl : zKurs->UnentFehl;
    std::optional<qint64> stunden = Stundengrenze::Lesen(*feld, gespeichert);
    // The unexcused hours stay within the total, as the course stores it.
    if (stunden && (gesamt ? *stunden < zKurs->UnentFehl : *stunden > zKurs->Fehl)) {
        Stundengrenze::Ablehnen(*feld, gespeichert);
        stunden.reset();
    }
    if (!stunden) {
        FokusZurueck(feld);
        return false;
    }
    // Leaving the field with the same number must not count as a change.
    if (gespeichert != *stunden) {
        gespeichert = *stunden;
        zAnders = true;
    }
    Stundengrenze::Zeigen(*feld, *stunden);
    return true;
}

void Kursinhalt::ZusatzTextSpeichern()
{
    zKurs->ZusatzInfo = zZusatzText->toPlainText();
}

// The result matters to closeEvent, which remembers a refusal. An object that is none of the four
// fields, such as the editor of a list cell, counts as accepted.
bool Kursinhalt::FeldVerlassen(QObject* feld)
{
    if (feld == zNote)
        return NoteSpeichern();
    if (feld == zFehl || feld == zUFehl)
        return StundenSpeichern(static_cast<QLineEdit*>(feld));
    if (feld == zZusatzText)
        ZusatzTextSpeichern();
    return true;
}

void Kursinhalt::ZusatzNoteBearbeitet(qint64 zeile)
{
    // A row for which the course holds no grade object has nowhere to store the entry, so the edit
    // is ignored.
    const auto note = zKurs->ZusatzNoten ? zKurs->ZusatzNoten->ZeigeZusatzNote(zeile) : nullptr;
    if (!note)
        return;
    const QString text = zZusatzNotenInhalt->Zelle(zeile, 1);
    if (zNotensystem && zNotensystem->NoteOK(text)) {
        note->Note = text;
        zAnders = true;
        // The copy is told at once about the additional grade; zAnders also brings the change into
        // the report sent on closing.
        zSchueler.GeaendertZusatz();
        return;
    }
    Dialoge::Signalton();
    zZusatzNotenInhalt->SetzeZelle(zeile, 1, note->Note);
}

bool Kursinhalt::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Leaving a field stores it; the popup's own closing is handled there.
    if (ereignis->type() == QEvent::FocusOut && !zGeschlossen) {
        const auto* fokus = static_cast<QFocusEvent*>(ereignis);
        // A menu opening over the field or a change of the active window is not leaving it: the
        // text stays unchecked, and closeEvent stores it if the box closes.
        if (fokus->reason() != Qt::PopupFocusReason && fokus->reason() != Qt::ActiveWindowFocusReason)
            FeldVerlassen(objekt);
    }
    // The event is passed on even after a refusal, so the field still does its own focus handling.
    return QWidget::eventFilter(objekt, ereignis);
}

void Kursinhalt::paintEvent(QPaintEvent* ereignis)
{
    QWidget::paintEvent(ereignis);
    // The box has no frame of its own; a thin outline sets it off from the
    // grid it lies on.
    QPainter g(this);
    g.setPen(QColor(0x80, 0x80, 0x80));
    // drawRect with a one pixel pen reaches one pixel past the width and height, so the rectangle
    // is reduced to keep the right and bottom lines visible.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Kursinhalt::closeEvent(QCloseEvent* ereignis)
{
    // The box never refuses to close; it is reported once.
    ereignis->accept();
    if (zGeschlossen)
        return;
    // Set before anything is stored: from here on the event filter ignores lost focus and
    // FokusZurueck does not pull the focus back into the closing box.
    zGeschlossen = true;
    // The field being edited when the box loses the activation keeps what
    // was typed, as a click on another field would. What it refuses is said
    // where the field stood, over the grid the box lies on: the box is gone
    // by the time the tip shows.
    if (QWidget* fokus = focusWidget(); fokus && !FeldVerlassen(fokus)) {
        zAbgelehnt = true;
        if (parentWidget() && !fokus->toolTip().isEmpty())
            Eingabeablehnung::ZeigenAn(*parentWidget(), fokus->mapToGlobal(QPoint(0, fokus->height())),
                                       fokus->toolTip());
    }
    // So does an additional grade whose in-place edit is still open.
    if (auto* editor = zZusatzNoten->viewport()->findChild<QLineEdit*>())
        emit zZusatzNoten->itemDelegate()->commitData(editor);
    // Read after the storing above, which can still set the flags. A changed grade takes
    // precedence and one report covers both kinds of change; with neither flag set, nothing is
    // sent.
    if (zNoteAnders) {
        zSchueler.GeaendertLaufbahn(zFach);
        emit Geschlossen(true);
    } else if (zAnders) {
        zSchueler.GeaendertLaufbahn(false);
        emit Geschlossen(false);
    }
}
