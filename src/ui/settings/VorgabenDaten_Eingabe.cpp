#include "settings/TextBaustein.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/ListenTextfeld.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenTextSeite.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStackedWidget>

// The overlay entry of the two text-module lists: one field serves both; it
// lies over the text cell of the row being edited, 60 points high, framed,
// and writes its text back into the cell when it ends (Tab, focus lost, a
// press in the list, a button, a save or a pane switch).

void VorgabenDaten::EingabefeldAnlegen()
{
    EingabefeldRahmen = new QFrame(this);
    EingabefeldRahmen->setObjectName(QStringLiteral("EingabefeldRahmen"));
    EingabefeldRahmen->setFrameShape(QFrame::Box);
    EingabefeldRahmen->setLineWidth(1);
    EingabefeldRahmen->setAutoFillBackground(true);
    QPalette rahmen = EingabefeldRahmen->palette();
    rahmen.setColor(QPalette::Window, Qt::white);
    rahmen.setColor(QPalette::WindowText, Qt::black);
    EingabefeldRahmen->setPalette(rahmen);
    EingabefeldRahmen->hide();

    EingabeFeld = new ListenTextfeld(this);
    EingabeFeld->setObjectName(QStringLiteral("EingabeFeld"));
    EingabeFeld->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    EingabeFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EingabeFeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EingabeFeld->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab ends the entry through the focus moving on; it is never typed.
    EingabeFeld->setTabChangesFocus(true);
    QPalette feld = EingabeFeld->palette();
    feld.setColor(QPalette::Base, QColor(0xfe, 0xfd, 0x66));
    feld.setColor(QPalette::Text, Qt::black);
    EingabeFeld->setPalette(feld);
    EingabeFeld->aktpanel = -1;
    EingabeFeld->hide();
    EingabeFeld->installEventFilter(this);
    // The module's text stands as it is when the field lies over it; what is
    // entered beyond the stored bytes is refused.
    Bytegrenze::Setzen(*EingabeFeld, TextBaustein::MaxBytesText(),
                       {[this] { return zEintragen; }, [this] { EingabeFeld_TextChanged(); }});
}

VorgabenTextSeite* VorgabenDaten::TextSeite(qint64 marker) const
{
    if (marker == 1)
        return SeiteTexte;
    if (marker == 0)
        return SeiteGlobal;
    return nullptr;
}

void VorgabenDaten::ManuelleEingabeAn(qint64 zeile, qint64 spalte, qint64 marker)
{
    VorgabenTextSeite* seite = TextSeite(marker);
    if (!seite)
        return;
    const bool vorher = zEintragen;
    zEintragen = true;
    if (EingabeFeld->Ueberlegen(*seite->ListBox, zeile, spalte, seite->Zelle(zeile, spalte))) {
        // The field is higher than its row and may reach below the list.
        QRect ort = seite->ListBox->ZellRechteck(zeile, spalte);
        ort.setHeight(60);
        EingabeFeld->setParent(this);
        EingabeFeld->setGeometry(QRect(seite->ListBox->viewport()->mapTo(this, ort.topLeft()), ort.size()));
        EingabefeldRahmen->setGeometry(EingabeFeld->geometry().adjusted(-1, -1, 1, 1));
        EingabefeldRahmen->show();
        EingabefeldRahmen->raise();
        EingabeFeld->show();
        EingabeFeld->raise();
        EingabeFeld->setFocus(Qt::OtherFocusReason);
        EingabeFeld->selectAll();
        EingabeFeld->aktpanel = marker;
    }
    zEintragen = vorher;
}

void VorgabenDaten::ManuelleEingabeAus()
{
    if (!EingabeFeld)
        return;
    // The marker is cleared first: hiding the focused field loses its focus,
    // which ends the entry once more.
    const qint64 marker = EingabeFeld->aktpanel;
    EingabeFeld->aktpanel = -1;
    VorgabenTextSeite* seite = TextSeite(marker);
    if (seite)
        seite->SetzeZelle(EingabeFeld->aktRow, EingabeFeld->aktColumn, EingabeFeld->toPlainText());
    EingabeFeld->hide();
    EingabefeldRahmen->hide();
    if (seite)
        seite->ListBox->setFocus(Qt::OtherFocusReason);
}

void VorgabenDaten::EingabeFeld_TextChanged()
{
    if (!zEintragen)
        Geaendert();
}

bool VorgabenDaten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Tab ends the entry and goes on to the focus change; focus lost ends it.
    // A context menu (the spelling suggestions) takes the focus only for a
    // moment, and another window takes it only from the whole window:
    // neither leaves the field, whose text stays pending until the field is
    // left, the pane saved or switched.
    if (objekt == EingabeFeld && EingabeFeld->aktpanel >= 0) {
        const auto grund =
            ereignis->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(ereignis)->reason() : Qt::OtherFocusReason;
        const bool verlassen = ereignis->type() == QEvent::FocusOut && grund != Qt::PopupFocusReason &&
            grund != Qt::ActiveWindowFocusReason;
        if (verlassen ||
            (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Tab))
            ManuelleEingabeAus();
    }
    return Vorgabenrahmen::eventFilter(objekt, ereignis);
}

void VorgabenDaten::MBasisTexteGeaendert()
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    if (PagePanelEinstellungen->currentIndex() == Texte) {
        ManuelleEingabeAus();
        SeiteTexte->BausteineEintragen();
    }
}

void VorgabenDaten::MGlobaleTexteGeaendert()
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    if (PagePanelEinstellungen->currentIndex() == Global) {
        ManuelleEingabeAus();
        SeiteGlobal->BausteineEintragen();
    }
}
