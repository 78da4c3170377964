#include "ui/controls/ListenTextfeld.h"

#include "ui/controls/Rechtschreibpruefung.h"
#include "ui/core/Listenfeld.h"

ListenTextfeld::ListenTextfeld(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    // The longer cell texts are remarks and text modules: spell-checked.
    Rechtschreibpruefung::Einrichten(this);
    hide();
}

bool ListenTextfeld::Ueberlegen(Listenfeld& liste, qint64 zeile, qint64 spalte, const QString& text)
{
    const QRect zelle = liste.ZellRechteck(zeile, spalte);
    if (zelle.isEmpty())
        return false;
    setParent(liste.viewport());
    setGeometry(zelle);
    setPlainText(text);
    aktRow = zeile;
    aktColumn = spalte;
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    return true;
}
