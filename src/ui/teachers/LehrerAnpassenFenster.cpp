/*
 * Lets the user replace the teacher texts of an old document's courses by abbreviations and names
 * before the document is used. The constructor reads the distinct texts into Daten, and the list
 * shows Daten.Zeilen row by row, so a list row's index is also the index in Daten. Changes go to
 * Daten first and then to the list; the document itself stays untouched until OK. OK demands an
 * abbreviation in every remaining row, then corrects the courses and creates the teachers, while
 * leaving through Abbrechen or Escape needs a confirmation.
 */
#include "ui/teachers/LehrerAnpassenFenster.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehreranpassung.h"
#include "ui/controls/Bytegrenze.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
QFont Arial(int punkte)
{
    QFont f(QStringLiteral("Arial"));
    // The design measures in points of 72 per inch: one point is one pixel.
    f.setPixelSize(punkte);
    return f;
}
} // namespace

LehrerAnpassenFenster::LehrerAnpassenFenster(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Lehrerdaten"));
    // CustomizeWindowHint with the title alone leaves out the close button, so the window is left
    // through the two buttons or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(723, 600);
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    auto* titel = new QLabel(QStringLiteral("Anpassung der Lehrerdaten"), this);
    titel->setFont(Arial(24));
    titel->setGeometry(20, 14, 500, 40);
    auto* sk = new QLabel(QStringLiteral("Kürzel"), this);
    sk->setFont(Arial(9));
    sk->setGeometry(20, 66, 70, 14);
    EditKuerzel = new QLineEdit(this);
    EditKuerzel->setGeometry(20, 82, 100, 25);
    PushAendern = new QPushButton(QStringLiteral("Ändern"), this);
    PushAendern->setFont(Arial(12));
    PushAendern->setGeometry(130, 80, 100, 30);
    auto* sn = new QLabel(QStringLiteral("Name"), this);
    sn->setFont(Arial(9));
    sn->setGeometry(20, 114, 70, 14);
    EditName = new QLineEdit(this);
    EditName->setGeometry(20, 130, 350, 25);
    for (QLineEdit* feld : {EditKuerzel, EditName})
        Bytegrenze::Setzen(*feld, Lehrer::MaxBytesText());
    ListBoxLehrer = new QTreeWidget(this);
    ListBoxLehrer->setGeometry(20, 170, 350, 420 - 50);
    ListBoxLehrer->setColumnCount(3);
    ListBoxLehrer->setHeaderLabels({QString(), QStringLiteral("Kürzel"), QStringLiteral("Name")});
    // Column 0 keeps the course text a row stands for; columns 1 and 2 show what the user edits.
    ListBoxLehrer->setColumnHidden(0, true);
    ListBoxLehrer->setColumnWidth(1, 70);
    ListBoxLehrer->setRootIsDecorated(false);
    // Several rows can be selected for deletion; changing takes the first selected one.
    ListBoxLehrer->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Black texts, in selected rows too.
    QPalette schwarz = ListBoxLehrer->palette();
    schwarz.setColor(QPalette::HighlightedText, Qt::black);
    schwarz.setColor(QPalette::Text, Qt::black);
    ListBoxLehrer->setPalette(schwarz);
    auto* erklaerung = new QLabel(
        QStringLiteral("Diese Lehrernamen hat KUVRA beim Öffnen der alten Dateiversion bei den Kursen in den "
                       "Blockungen gefunden. \n\nDa in der neuen Dateiversion die Lehrer über Kürzel und Namen "
                       "identifiziert werden, müssen Sie hier die Kürzel nachtragen. Verwenden Sie bitte die in "
                       "Ihrer Schule üblichen Kürzel, damit es beispielsweise bei statistischen Auswertungen keine "
                       "Probleme gibt."),
        this);
    erklaerung->setFont(Arial(14));
    erklaerung->setWordWrap(true);
    erklaerung->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    erklaerung->setGeometry(390, 170, 313, 330);
    PushLoeschen = new QPushButton(QStringLiteral("Löschen"), this);
    PushLoeschen->setFont(Arial(12));
    PushLoeschen->setGeometry(20, 552, 100, 30);
    PushAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    PushAbbrechen->setFont(Arial(12));
    PushAbbrechen->setGeometry(493, 552, 100, 30);
    PushSchliessen = new QPushButton(QStringLiteral("OK"), this);
    PushSchliessen->setFont(Arial(12));
    PushSchliessen->setGeometry(603, 552, 100, 30);
    // Push buttons in a dialog become the default when they have the focus. Switching that off
    // keeps Enter on "OK" even after a click on one of the others.
    for (QPushButton* k : {PushAendern, PushLoeschen, PushAbbrechen})
        k->setAutoDefault(false);
    PushSchliessen->setDefault(true);

    connect(PushAendern, &QPushButton::clicked, this, &LehrerAnpassenFenster::Aendern);
    connect(PushLoeschen, &QPushButton::clicked, this, &LehrerAnpassenFenster::Loeschen);
    connect(PushSchliessen, &QPushButton::clicked, this, &LehrerAnpassenFenster::OK);
    connect(PushAbbrechen, &QPushButton::clicked, this, &LehrerAnpassenFenster::Abbrechen);
    connect(ListBoxLehrer, &QTreeWidget::itemSelectionChanged, this, &LehrerAnpassenFenster::AuswahlGeaendert);

    // The rows are built once, here, so the blockings must have been read before the dialog is
    // created; without them the list is empty.
    if (KUVRADaten::alleBlockungen)
        Daten.DatenEintragen(*KUVRADaten::alleBlockungen);
    ZeilenZeigen();
}

void LehrerAnpassenFenster::Installieren()
{
    // Each call builds a fresh dialog, whose constructor reads the blockings present at that
    // moment. exec returns only when the user has decided, so the caller waits for the correction.
    Lehreranpassung::Setzen([] {
        LehrerAnpassenFenster fenster;
        fenster.exec();
    });
}

void LehrerAnpassenFenster::ZeilenZeigen()
{
    // Keeps the order of Daten.Zeilen, since ErsteAuswahl, Aendern and Loeschen use the list's row
    // as index into it.
    ListBoxLehrer->clear();
    for (const LehrerAnpassung::Zeile& z : Daten.Zeilen)
        ListBoxLehrer->addTopLevelItem(new QTreeWidgetItem(QStringList {z.Text, z.Kurz, z.Name}));
}

// Takes the topmost selected row, whatever the order of the clicks, and −1 without a selection.
qint64 LehrerAnpassenFenster::ErsteAuswahl() const
{
    for (int i = 0; i < ListBoxLehrer->topLevelItemCount(); ++i) {
        if (ListBoxLehrer->topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

void LehrerAnpassenFenster::AuswahlGeaendert()
{
    const qint64 r = ErsteAuswahl();
    EditKuerzel->setText(r < 0 ? QString() : Daten.Zeilen[r].Kurz);
    EditName->setText(r < 0 ? QString() : Daten.Zeilen[r].Name);
}

void LehrerAnpassenFenster::Aendern()
{
    const qint64 r = ErsteAuswahl();
    if (r < 0) {
        Dialoge::Signalton();
        return;
    }
    // Daten tests the input and writes the row only if it accepts it. After a refusal row and
    // fields stay as they are, so the user can correct the typing.
    const QString fehler = Daten.Aendern(r, EditKuerzel->text(), EditName->text());
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(fehler);
        return;
    }
    // Column 0 is left alone: the original text remains the key by which the courses are found in
    // OK.
    QTreeWidgetItem* zeile = ListBoxLehrer->topLevelItem(int(r));
    zeile->setText(1, Daten.Zeilen[r].Kurz);
    zeile->setText(2, Daten.Zeilen[r].Name);
}

void LehrerAnpassenFenster::Loeschen()
{
    QList<qint64> zeilen;
    for (int i = 0; i < ListBoxLehrer->topLevelItemCount(); ++i) {
        if (ListBoxLehrer->topLevelItem(i)->isSelected())
            zeilen.append(i);
    }
    if (zeilen.isEmpty())
        return;
    // Courses whose row is deleted here get an empty abbreviation in OK, since their text is no
    // longer found. The list is then rebuilt so that its indexes match Daten again.
    Daten.Loeschen(zeilen);
    ZeilenZeigen();
}

void LehrerAnpassenFenster::OK()
{
    // Rows without an abbreviation must be filled or deleted first. An empty list passes, as it
    // has no such row.
    if (Daten.LeereKuerzel()) {
        Dialoge::Meldung(QStringLiteral("Kürzel dürfen nicht leer sein!"));
        return;
    }
    if (KUVRADaten::alleBlockungen)
        Daten.LehrerKorrigieren(*KUVRADaten::alleBlockungen);
    // Comes after the correction of the courses and takes the same rows, so the abbreviations in
    // the courses and in the teacher list agree.
    Daten.LehrerlisteErzeugen(*KUVRADaten::alleLehrer);
    KUVRADaten::DateiGeaendert();
    accept();
}

void LehrerAnpassenFenster::Abbrechen()
{
    // NeinJa is true for the default answer "Nein".
    if (Modales::NeinJa(QStringLiteral("Lehrerdaten?"),
                        QStringLiteral("Soll die Eingabe an dieser Stelle wirklich abgebrochen werden?"),
                        QStringLiteral("Wenn Sie die Lehrerdaten hier nicht anpassen, gehen die in der alten Datei "
                                       "eingetragenen Lehrernamen in der neuen Dateiversion verloren.")))
        return;
    // Calls the base class directly: the override of reject leads back to this method and would
    // ask again without end.
    QDialog::reject();
}

void LehrerAnpassenFenster::reject()
{
    // Escape asks like "Abbrechen".
    Abbrechen();
}
