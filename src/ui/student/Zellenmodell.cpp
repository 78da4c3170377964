/*
 * Gives list cells an editor aligned as their column and optionally limited in bytes, and lets a
 * page find, end or reopen that editor. The functions keep no state: each looks among the list's
 * viewport children for the editor open at that moment.
 */
#include "ui/student/Zellenmodell.h"

#include "ui/controls/Bytegrenze.h"
#include "ui/core/Listenfeld.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

Zellendelegat::Zellendelegat(QObject* parent, qint64 hoechstBytes)
    : ListenDelegate(parent)
    , zHoechstBytes(hoechstBytes)
{
}

QWidget* Zellendelegat::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    QWidget* editor = ListenDelegate::createEditor(parent, option, index);
    // An editor that is no line edit, or a null one, is handed on unchanged.
    if (auto* feld = qobject_cast<QLineEdit*>(editor)) {
        feld->setAlignment(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>());
        if (zHoechstBytes > 0)
            Bytegrenze::Setzen(*feld, zHoechstBytes);
    }
    return editor;
}

namespace Seitenlayout
{
QFont Schrift(const QString& familie, int groesse, bool fett)
{
    QFont schrift;
    if (!familie.isEmpty())
        schrift.setFamily(familie);
    schrift.setPixelSize(groesse);
    schrift.setBold(fett);
    return schrift;
}

QLineEdit* OffenerEditor(const Listenfeld& liste)
{
    // Only a visible field counts, since the view hides a closed editor and deletes it later.
    for (QLineEdit* feld : liste.viewport()->findChildren<QLineEdit*>())
        if (feld->isVisible())
            return feld;
    return nullptr;
}

void EditorBeenden(Listenfeld& liste)
{
    QLineEdit* editor = OffenerEditor(liste);
    if (!editor)
        return;
    QAbstractItemDelegate* delegat = liste.itemDelegate();
    // The commit must come first: closing takes the editor away, and its text with it.
    emit delegat->commitData(editor);
    emit delegat->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void SpaeterBearbeiten(Listenfeld* liste, qint64 zeile, qint64 spalte, const QString& grund)
{
    QPointer<Listenfeld> ziel(liste);
    // The zero timer lets the closing of the refused editor finish first; with the list as
    // context, a destroyed list cancels the call.
    QTimer::singleShot(0, liste, [ziel, zeile, spalte, grund] {
        if (!ziel || !ziel->isVisible() || OffenerEditor(*ziel))
            return;
        // A list whose editing selects no row stays without selection.
        const bool ohneAuswahl = ziel->AusgewaehlteZeilen().isEmpty();
        ziel->ZelleBearbeiten(zeile, spalte);
        if (ohneAuswahl)
            ziel->AuswahlAufheben();
        if (QLineEdit* editor = OffenerEditor(*ziel); editor && !grund.isEmpty())
            Bytegrenze::GrundZeigen(*editor, grund);
    });
}
} // namespace Seitenlayout
