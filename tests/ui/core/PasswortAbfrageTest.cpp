/*
 * Drives the password prompt that QtDialoge::TextEingeben opens. The call returns only when the
 * dialog ends, so each test first hands ImNaechstenDialog a callback that types and confirms or
 * cancels, and makes the call afterwards. What the callback reads from the dialog reaches the
 * later checks through captured locals.
 */
#include "ModalerDialog.h"

#include "ui/core/PasswortAbfrage.h"
#include "ui/core/QtDialoge.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(PasswortAbfrage, VerdeckteEingabeMitFehlertextUndOK)
{
    QtDialoge dialoge;
    TextAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Passwort");
    anfrage.Nachricht = QStringLiteral("Geben Sie das Passwort für die Datei ein");
    anfrage.Verdeckt = true;
    anfrage.Fehler = QStringLiteral("Das eingegebene Passwort ist nicht korrekt!");
    bool verdeckt = false;
    QString fehler;
    QSize groesse;
    ImNaechstenDialog([&](QWidget* dialog) {
        auto* abfrage = dynamic_cast<PasswortAbfrage*>(dialog);
        ASSERT_NE(abfrage, nullptr);
        groesse = abfrage->size();
        verdeckt = abfrage->TextFieldPasswort->echoMode() == QLineEdit::Password;
        fehler = abfrage->LabelFehler->text();
        QTest::keyClicks(abfrage->TextFieldPasswort, QStringLiteral("geheim"));
        QTest::keyClick(abfrage->TextFieldPasswort, Qt::Key_Return);
    });
    QString text;
    ASSERT_TRUE(dialoge.TextEingeben(anfrage, text));
    EXPECT_EQ(text, "geheim");
    EXPECT_TRUE(verdeckt);
    EXPECT_EQ(fehler, anfrage.Fehler);
    EXPECT_EQ(groesse, QSize(356, 182));
}

TEST(PasswortAbfrage, AbbrechenGibtNichts)
{
    QtDialoge dialoge;
    TextAnfrage anfrage;
    anfrage.Verdeckt = true;
    ImNaechstenDialog([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("abc"));
        KnopfMit(dialog, QStringLiteral("Abbrechen"))->click();
    });
    // Preset so that an untouched output can be told from a cleared one: after cancelling, the
    // call returns false and "vorher" still stands, although "abc" was typed into the field.
    QString text = QStringLiteral("vorher");
    EXPECT_FALSE(dialoge.TextEingeben(anfrage, text));
    EXPECT_EQ(text, "vorher");
}
