#pragma once

// What tests of two writers compare a student record by, field by field, and
// the languages tab's menus as a user chooses from them.

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "core/Menge.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/SchuelerfensterSteuerung.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/Zellenmodell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace Schuelertexte
{
// Every stored field of the subject's row, half-year by half-year; empty
// where the record lacks the subject.
inline QStringList Zeile(const Schueler& s, const QString& fach)
{
    const FachDatenPtr daten = s.Laufbahn->FindeFachdaten(fach);
    if (!daten)
        return {};
    QStringList felder {QStringLiteral("Fach %1 %2").arg(daten->Fachkuerzel, daten->Fachmarkierung->Ausgeben())};
    for (qint64 h = 1; h <= KUVRADaten::APODaten->HalbjahrMax(); ++h) {
        const KursPtr k = daten->KursZeigen(h);
        if (!k) {
            felder << QStringLiteral("%1: -").arg(h);
            continue;
        }
        QStringList zusatz;
        for (qint64 i = 0; k->ZusatzNoten && i <= k->ZusatzNoten->MaxZusatzNoten(); ++i)
            if (const KursZusatzNotePtr note = k->ZusatzNoten->ZeigeZusatzNote(i))
                zusatz << note->ID + QLatin1Char(':') + note->Note;
        felder << QStringLiteral("%1: %2 Note=%3 Fehl=%4/%5 Hinweise=%6 Markierung=%7 Zusatz=%8")
                      .arg(h)
                      .arg(k->vorhanden)
                      .arg(k->Note)
                      .arg(k->Fehl)
                      .arg(k->UnentFehl)
                      .arg(k->ZusatzInfo, k->Markierung->Ausgeben(), zusatz.join(QLatin1Char(',')));
    }
    return felder;
}

// Every stored field of the language: classes, grade, level and its kind,
// the other qualifications; empty where the record lacks it.
inline QString Sprache(const Schueler& s, const QString& fach)
{
    const SprachKursPtr k = s.Basis->Sprachen ? s.Basis->Sprachen->FindeSprache(fach) : nullptr;
    if (!k)
        return {};
    return QStringLiteral("%1 von=%2 bis=%3 Note=%4 GeR=%5 manuell=%6 neu=%7 Sonstiges=%8")
        .arg(k->Fach)
        .arg(k->SIVon)
        .arg(k->SIBis)
        .arg(k->SINote(), k->GeR)
        .arg(k->manuell)
        .arg(k->IstNeueSprache)
        .arg(k->Sonstiges);
}

// The entry of the menu a press on the button of the window's languages tab
// pops up (with the keys held), chosen with the mouse.
inline void AusSprachmenue(Schuelerfenster& f, SprachKnopf* (SprachenSeite::*knopf)(qint64) const, qint64 zeile,
                           const QString& eintrag, Qt::KeyboardModifiers tasten = {})
{
    f.activateWindow();
    f.Panel()->setCurrentIndex(SchuelerfensterSteuerung::Sprachen);
    auto* seite = qobject_cast<SprachenSeite*>(f.Seite(SchuelerfensterSteuerung::Sprachen));
    ASSERT_NE(seite, nullptr);
    SprachKnopf* k = (seite->*knopf)(zeile);
    ASSERT_NE(k, nullptr);
    QTest::mouseClick(k, Qt::LeftButton, tasten);
    QMenu* menue = k->Menue();
    ASSERT_TRUE(menue && menue->isVisible()) << "no menu for " << eintrag.toStdString();
    QStringList angeboten;
    for (QAction* a : menue->actions())
        angeboten << a->text();
    for (QAction* a : menue->actions())
        if (a->text() == eintrag) {
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
            break;
        }
    if (menue->isVisible())
        menue->close();
    ASSERT_TRUE(angeboten.contains(eintrag)) << angeboten.join(QStringLiteral(" | ")).toStdString();
}
// The text typed into the column of the subject's course in half-year h on
// the window's courses tab, and taken with Return.
inline void ImKursreiter(Schuelerfenster& f, qint64 h, qint64 spalte, const QString& text, const QString& fach)
{
    f.activateWindow();
    f.Panel()->setCurrentIndex(SchuelerfensterSteuerung::Kurse);
    auto* kurse = qobject_cast<KurseSeite*>(f.Seite(SchuelerfensterSteuerung::Kurse));
    ASSERT_NE(kurse, nullptr);
    kurse->PopupSemester()->setCurrentIndex(int(h - 1));
    // The tab's rows are the subjects with a course in the half-year.
    const LaufbahnDatenPtr halbjahr =
        f.Steuerung().derSchueler->LiefereLaufbahndatenNachHalbjahren(Menge(QString::number(h)));
    qint64 zeile = -1;
    for (qint64 z = 0; z <= halbjahr->FachdatenMax(); ++z)
        if (halbjahr->FachdatenZeigen(z)->Fachkuerzel == fach)
            zeile = z;
    ASSERT_GE(zeile, 0) << fach.toStdString();
    ASSERT_TRUE(kurse->Kursdatenliste()->ZelleBearbeiten(zeile, spalte));
    QLineEdit* editor = Seitenlayout::OffenerEditor(*kurse->Kursdatenliste());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}
} // namespace Schuelertexte
