#pragma once

// A lists folder of its own for each test, and a dialog recorder that
// answers the questions and collects the messages.

#include "AlteTabellenSchreiber.h"

#include "lists/Tabellendaten.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class Listenfixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ordner = tmp.filePath(QStringLiteral("Listen"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        Tabellendaten::SetzeListenOrdner(ordner);
    }
    void TearDown() override { Tabellendaten::SetzeListenOrdner(QString()); }

    QString Pfad(const QString& name) const { return QDir(ordner).filePath(name); }
    void Ablegen(const QString& name, const QByteArray& bytes) const
    {
        QFile datei(Pfad(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }
    QByteArray Inhalt(const QString& name) const
    {
        QFile datei(Pfad(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    // The folder's entries, hidden ones included, sorted without regard to
    // letter case.
    QStringList Eintraege() const
    {
        QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        namen.sort(Qt::CaseInsensitive);
        return namen;
    }

    QTemporaryDir tmp;
    QString ordner;
    DialogRecorderGuard rec;
};
