#pragma once

// The CSV import's window driven as a user does: through its menu command,
// its file dialog, the columns of the data box let go over their targets.

#include "support/DialogRecorder.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/SchuelerImport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace CSVImportBedienung
{
// A column of the CSV import's data box let go over one of its targets.
inline void Zuordnen(QWidget* ziel, int spalte)
{
    const QString nutzlast = QStringLiteral("<%1>").arg(spalte);
    QMimeData daten;
    daten.setData(SchuelerImport::Ziehtyp(), nutzlast.toUtf8());
    daten.setText(nutzlast);
    const QPoint punkt(5, 5);
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablage);
}

// The CSV import's window through "ImportCSV" on a file of the lines given
// (their first line naming the columns Name, Vornamen, Geburtsdatum,
// Strasse, Ort in this order, as many as there are), each column put on its
// target, the file's first line taken as a head; the file dialog is
// answered through the recorder vorab. nullptr, with a failure, where the
// window or the file is missing.
inline QPointer<SchuelerImport> Bereit(DialogRecorder& vorab, const QString& pfad, const QString& zeilen)
{
    const QList<QWidget*> vorhanden = QApplication::topLevelWidgets();
    EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("ImportCSV")), std::optional<bool>(true));
    QPointer<SchuelerImport> import;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<SchuelerImport*>(w); f && !vorhanden.contains(w))
            import = f;
    QFile datei(pfad);
    const QByteArray bytes = zeilen.toUtf8();
    if (!import || !QTest::qWaitForWindowExposed(import) || !datei.open(QIODevice::WriteOnly) ||
        datei.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "no CSV import window or file";
        return nullptr;
    }
    datei.close();
    vorab.DateiAntworten.push_back(pfad);
    import->zToolOeffnen->trigger();
    import->zToolVor->trigger();
    const QList<QLineEdit*> ziele = {import->EditName, import->EditVorname, import->EditGeburtsdatum,
                                     import->EditStrasse, import->EditOrt};
    const qsizetype spalten = zeilen.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(';')).size();
    for (qsizetype i = 0; i < spalten && i < ziele.size(); ++i)
        Zuordnen(ziele.at(i), int(i));
    import->CheckErsterDatensatz->setChecked(true);
    EXPECT_TRUE(import->zToolImport->isEnabled());
    return import;
}

// Starts the import and waits for its end, with what it asks answered as
// queued before.
inline void Importieren(SchuelerImport& import)
{
    import.zToolImport->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&import] { return import.zLauf && import.zLauf->Beendet(); }, 60000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace CSVImportBedienung
