/*
 * Drives the page printer through its two dialogs, printer setup and print, by arranging in
 * advance how the next dialog is answered. Each dialog is cancelled first and then accepted on the
 * same Drucker, so a cancelled attempt must leave it usable.
 */
#include "ui/core/ModalerDialog.h"

#include "print/DruckDialoge.h"
#include "print/Drucker.h"

#include <QDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The page printer with Qt's own dialogs, driven offscreen.
namespace
{
void Bestaetigen(QWidget* dialog)
{
    qobject_cast<QDialog*>(dialog)->accept();
}

void Abbrechen(QWidget* dialog)
{
    qobject_cast<QDialog*>(dialog)->reject();
}

TEST(QtDruckDialoge, AbbrechenDruecktNichts_BestaetigenBeginntDenAuftrag)
{
    DruckDialoge::Setzen(nullptr);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Drucker drucker;

    // The answer has to be arranged before the call, because the dialog opens inside it.
    ImNaechstenDialog(Abbrechen);
    EXPECT_FALSE(drucker.DruckerEingestellt());
    ImNaechstenDialog(Bestaetigen);
    EXPECT_TRUE(drucker.DruckerEingestellt());

    ImNaechstenDialog(Abbrechen);
    EXPECT_FALSE(drucker.DruckGraphikErmittelt());
    EXPECT_EQ(drucker.ZeigeDruckGrafik(), nullptr);

    const QString pdf = ordner.filePath(QStringLiteral("Dialog.pdf"));
    // Sends the accepted job to a PDF in the temporary folder, whose size then proves that
    // something was printed.
    drucker.DruckerSetUp().setOutputFileName(pdf);
    ImNaechstenDialog(Bestaetigen);
    ASSERT_TRUE(drucker.DruckGraphikErmittelt());
    drucker.TextSchreiben(QStringLiteral("Aus dem Druckdialog"), 0, drucker.VerResPoint(20), Qt::black,
                          QStringLiteral("Arial"), drucker.VerResPoint(12), false, false, false);
    drucker.Drucken();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
} // namespace
