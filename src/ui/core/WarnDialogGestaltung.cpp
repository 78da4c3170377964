/*
 * Holds the look shared by the warning windows, as free functions that set up a dialog and create
 * its "OK" button and warning label as children. Fenster prepares the dialog itself; Knopf and
 * Warnung place the controls for the initial size, and a window that can be enlarged must move
 * them itself.
 */
#include "ui/core/WarnDialogGestaltung.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace WarnDialogGestaltung
{
QFont Schrift()
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(14);
    return schrift;
}

QFont KleineSystemschrift()
{
    QFont schrift = QApplication::font();
    schrift.setPixelSize(11);
    return schrift;
}

void Fenster(QDialog& dialog)
{
    dialog.setWindowTitle(QStringLiteral("Warnung"));
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Because the dialog deletes itself when it closes, it must be created with new and not on the
    // stack.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(true);
    dialog.resize(Breite, Hoehe);
}

QPushButton* Knopf(QDialog& dialog)
{
    auto* knopf = new QPushButton(QStringLiteral("OK"), &dialog);
    knopf->setObjectName(QStringLiteral("OkButton"));
    knopf->setGeometry(291, 322, 74, 20);
    knopf->setFont(Schrift());
    knopf->setDefault(true);
    knopf->setAutoDefault(true);
    QObject::connect(knopf, &QPushButton::clicked, &dialog, &QDialog::accept);
    return knopf;
}

QLabel* Warnung(QDialog& dialog)
{
    auto* label = new QLabel(QStringLiteral("Label:"), &dialog);
    label->setObjectName(QStringLiteral("Warntext"));
    label->setGeometry(20, 20, 345, Warnhoehe);
    label->setFont(Schrift());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Warnings name students; they are shown as written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
int WarnungHoehe(const QLabel& label, int breite)
{
    // A text that needs 50 pixels still gets the designed 71, while one that needs 111 gets 111.
    return std::max(Warnhoehe, label.heightForWidth(breite));
}
} // namespace WarnDialogGestaltung
