/*
 * Shows the rooms of timetable entries in a table and lets the user change them or mark rows for
 * removal. The static forms build a Raumtabelle, Fuellen copies it into zTabelle, and Raummodell
 * reads and edits that same copy while the dialog itself serves the list box as painter and
 * handler of presses and keys. Edits and marks stay in zTabelle and enable OK through Geaendert.
 * OK first ends an open edit, then writes the table into the blocking and then tells the timetable
 * window; cancelling writes nothing.
 */
#include "ui/timetable/Raumfenster.h"

#include "blocking/Stundenplan.h"
#include "core/Dialoge.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/timetable/Stundenplanfenster.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace
{
QFont Arial(int punkte)
{
    QFont f(QStringLiteral("Arial"));
    // The design measures in points of 72 per inch: one point is one pixel.
    f.setPixelSize(punkte);
    return f;
}

// Positions in the order in which Spalten() appends the columns; 0 to 3 hold the row's address. A
// change of that order also has to be made here, in Text() and in the width list
// "0,0,0,0,0,200,*".
constexpr qint64 kMarke = 4;
constexpr qint64 kKurs = 5;
constexpr qint64 kRaum = 6;
} // namespace

// The room table's model: the row's address and its mark are hidden columns,
// which the list box keeps as roles of the row.
class Raummodell : public ListenModell
{
public:
    Raummodell(Raumtabelle& tabelle, QObject* parent)
        : ListenModell(Spalten(), parent)
        , zTabelle(tabelle)
    {
    }

    qint64 Zeilenzahl() const override { return zTabelle.Zeilen.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (zeile < 0 || zeile >= Zeilenzahl())
            return {};
        const Raumzeile& z = zTabelle.Zeilen.at(zeile);
        switch (spalte) {
        case 0: return QString::number(z.Teil);
        case 1: return QString::number(z.Gruppe);
        case 2: return QString::number(z.Kurs);
        case 3: return QString::number(z.Block);
        case kKurs: return z.Kursname;
        case kRaum: return z.Raum;
        // The mark column lands here and has no text, as its state is given by Angekreuzt.
        default: return {};
        }
    }
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        // A marked row cannot be edited: its lessons are removed on OK, and its room text is then
        // not written.
        return spalte == kRaum && zeile >= 0 && zeile < Zeilenzahl() && !zTabelle.Zeilen.at(zeile).Markiert;
    }
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override
    {
        if (!Bearbeitbar(zeile, spalte))
            return false;
        // A pasted "*" or "," would split the entry: refused like a typed one
        // (and so is a room longer than the cell's editor takes).
        if (!Raumtabelle::RaumZulaessig(text)) {
            Dialoge::Signalton();
            return false;
        }
        // This changes the table only. OK is enabled by the dialog's handler of ZelleBearbeitet.
        zTabelle.Zeilen[zeile].Raum = text;
        return true;
    }
    bool Angekreuzt(qint64 zeile, qint64 spalte) const override
    {
        return spalte == kMarke && zeile >= 0 && zeile < Zeilenzahl() && zTabelle.Zeilen.at(zeile).Markiert;
    }

private:
    static QList<ListenSpalte> Spalten()
    {
        QList<ListenSpalte> spalten;
        for (int i = 0; i < 4; ++i)
            spalten.append({QString(), true});
        spalten.append({QString(), true, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Ankreuzfeld});
        spalten.append({QStringLiteral("Kurs"), false});
        spalten.append(
            {QStringLiteral("Raum"), false, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar});
        return spalten;
    }

    // The dialog's own table, not a copy, so what is typed here is what Zurueckschreiben later
    // writes. Whoever replaces its rows must do so through Neuaufbau.
    Raumtabelle& zTabelle;
};

Raumfenster::Raumfenster(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Räume"));
    // Left only through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(300, 332);
    setModal(true);

    LabelUeberschrift = new QLabel(this);
    LabelUeberschrift->setObjectName(QStringLiteral("LabelUeberschrift"));
    // A heading wider than the dialog ("Version 1 - alle Stunden für ...")
    // breaks onto a second line instead of being cut at both ends.
    LabelUeberschrift->setGeometry(8, 6, 284, 38);
    LabelUeberschrift->setAlignment(Qt::AlignCenter);
    LabelUeberschrift->setWordWrap(true);
    QPalette schwarz = LabelUeberschrift->palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    LabelUeberschrift->setPalette(schwarz);

    zModell = new Raummodell(zTabelle, this);
    Raumliste = new Listenfeld(this);
    Raumliste->setObjectName(QStringLiteral("Raumliste"));
    Raumliste->setGeometry(8, 46, 284, 234);
    Raumliste->setFont(Arial(12));
    Raumliste->SetzeModell(zModell);
    Raumliste->SetzeZeichner(this);
    Raumliste->SetzeUeberschriftZeigen(true);
    Raumliste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    Raumliste->SetzeZeilenhoehe(18);
    Raumliste->SetzeSpaltenbreiten(QStringLiteral("0,0,0,0,0,200,*"));
    Raumliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Raumliste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Raumliste->horizontalHeader()->setSectionsClickable(false);
    // Mouse presses arrive at the viewport, not at the list box. The filter sees them before the
    // list box handles them, so zAlt is already set when CellPressed runs.
    Raumliste->viewport()->installEventFilter(this);
    connect(Raumliste, &Listenfeld::ZelleBearbeitet, this, [this](qint64, qint64 spalte) {
        if (spalte == kRaum)
            Geaendert();
    });

    PushOK = new QPushButton(QStringLiteral("OK"), this);
    PushOK->setObjectName(QStringLiteral("PushOK"));
    PushOK->setGeometry(202, 292, 90, 20);
    PushOK->setDefault(true);
    // Stays off until Geaendert reports the first edit or mark.
    PushOK->setEnabled(false);
    PushAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    PushAbbrechen->setObjectName(QStringLiteral("PushAbbrechen"));
    PushAbbrechen->setGeometry(8, 292, 90, 20);
    PushAbbrechen->setAutoDefault(false);
    connect(PushOK, &QPushButton::clicked, this, &Raumfenster::PushOK_Pressed);
    connect(PushAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

Raumfenster::~Raumfenster() = default;

void Raumfenster::Zeige(Stundenplanfenster& fenster, qint64 version, const BlockungPtr& blockung, qint64 tag,
                        qint64 stunde)
{
    if (!blockung)
        return;
    const Raumtabelle tabelle = Raumtabelle::EineStunde(*blockung, version, tag, stunde);
    if (tabelle.Zeilen.isEmpty())
        return;
    Raumfenster dialog;
    dialog.Fuellen(&fenster, blockung, tabelle);
    dialog.Anzeigen();
}

void Raumfenster::ZeigeAlle(Stundenplanfenster& fenster, qint64 version, const BlockungPtr& blockung, qint64 teil,
                            qint64 block, qint64 gruppe, qint64 kurs)
{
    if (!blockung)
        return;
    Raumfenster dialog;
    dialog.Fuellen(&fenster, blockung, Raumtabelle::AlleStunden(*blockung, version, teil, block, gruppe, kurs));
    dialog.Anzeigen();
}

void Raumfenster::Fuellen(Stundenplanfenster* fenster, const BlockungPtr& blockung, const Raumtabelle& tabelle)
{
    zStundenplanFenster = fenster;
    zBlockung = blockung;
    // The model reads its row count straight from zTabelle, so the rows are exchanged inside
    // Neuaufbau and not behind the model's back.
    zModell->Neuaufbau([&] { zTabelle = tabelle; });
    LabelUeberschrift->setText(tabelle.Ueberschrift);
}

int Raumfenster::Anzeigen()
{
    return exec();
}

void Raumfenster::Geaendert()
{
    PushOK->setEnabled(true);
}

void Raumfenster::PushOK_Pressed()
{
    if (!PushOK->isEnabled())
        return;
    // An edit still open belongs to its row.
    Raumliste->setCurrentIndex({});
    // Has to follow the clearing of the current cell, which closes an open editor and puts its
    // text into zTabelle. Written earlier, the room typed last would be missing.
    if (zBlockung)
        zTabelle.Zurueckschreiben(*zBlockung);
    // The QPointer turns null when the timetable window is destroyed, so the window is told only
    // while it exists, and only after the blocking holds the new rooms.
    if (zStundenplanFenster)
        zStundenplanFenster->RaumGeaendert();
    accept();
}

bool Raumfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // CellPressed is given no modifier keys, so the state of Alt is kept here for it. The press
    // itself is passed on.
    if (objekt == Raumliste->viewport() && ereignis->type() == QEvent::MouseButtonPress)
        zAlt = static_cast<QMouseEvent*>(ereignis)->modifiers().testFlag(Qt::AltModifier);
    return QDialog::eventFilter(objekt, ereignis);
}

bool Raumfenster::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    // Only the course cell is coloured: red for a row whose lessons go.
    if (spalte == kKurs && zeile >= 0 && zeile < zTabelle.Zeilen.size())
        g.fillRect(rechteck, zTabelle.Zeilen.at(zeile).Markiert ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::white));
    return true;
}

// Sets only the pen and draws nothing itself, hence the false; the text is black on the red cell
// as well.
bool Raumfenster::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

bool Raumfenster::CellPressed(qint64 zeile, qint64, const QPoint&)
{
    // Without Alt the press is not taken here, so an ordinary click does not touch the mark.
    if (!zAlt || zeile < 0 || zeile >= zTabelle.Zeilen.size())
        return false;
    Raumzeile& z = zTabelle.Zeilen[zeile];
    // A second press with Alt takes the mark back, and the room text of the row is kept meanwhile.
    // OK stays enabled even then.
    z.Markiert = !z.Markiert;
    Geaendert();
    // The mark was changed in the table directly, so the model has to be told that the row looks
    // different now.
    zModell->ZeileGeaendert(zeile);
    Raumliste->ZeileAuswaehlen(zeile);
    return true;
}

bool Raumfenster::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    // Tab goes to the same column of the next unmarked row instead of the next cell. The jump is
    // queued with a zero timer, so it runs only after this key event has been dealt with.
    if (taste.key() == Qt::Key_Tab) {
        const qint64 n = zTabelle.Zeilen.size();
        qint64 ziel = zeile;
        // The search wraps around at the end. With 4 rows, from row 3 and with row 0 marked, it
        // tries (3 + 1) % 4 = 0, skips it and stops at row 1. At i = n it is back at the starting
        // row, which also remains the target when all rows are marked. An empty table never
        // reaches the modulo.
        for (qint64 i = 1; i <= n; ++i) {
            const qint64 r = (zeile + i) % n;
            if (!zTabelle.Zeilen.at(r).Markiert) {
                ziel = r;
                break;
            }
        }
        // Moving the current cell closes the open editor, which takes its text.
        QTimer::singleShot(0, this, [this, ziel, spalte] { Raumliste->ZelleBearbeiten(ziel, spalte); });
        return true;
    }
    // "*" and "," would split the timetable entry.
    if (taste.text() == QLatin1String(",") || taste.text() == QLatin1String("*")) {
        // Only a single typed character is caught here; text that arrives as a whole is checked in
        // TextSetzen.
        Dialoge::Signalton();
        return true;
    }
    return false;
}

void Raumfenster::CellEditorOpened(qint64, qint64, QLineEdit& editor)
{
    // The room is stored with every entry of its row: longer input is
    // refused as it is typed.
    Bytegrenze::Setzen(editor, Stundenplan::MaxBytesFeld);
}
