#pragma once

// The SchILD import's fixtures: a folder "Schild Import" in a temporary
// folder, set as the one the import reads, and the lines of its two files
// built from their fields.

#include "core/Nachrichtenzentrum.h"
#include "core/TextKodierung.h"
#include "document/KUVRADaten.h"
#include "exchange/Schilddaten.h"
#include "support/DialogRecorder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace SchildFixtur
{
// A basic-data line: surname, call name, birth date, gender, then columns 5
// to 20 as given (empty when missing) and the year group as column 21.
inline QString Basiszeile(const QString& name, const QString& rufname, const QString& geburt, const QString& geschlecht,
                          const QString& jahrgang, QStringList weitere = {})
{
    QStringList felder {name, rufname, geburt, geschlecht};
    while (weitere.size() < 16)
        weitere.append(QString());
    felder << weitere.mid(0, 16) << jahrgang;
    return felder.join(QLatin1Char('|'));
}

// An additional-data line: surname, call name, birth date, first names, an
// empty column 5 and the birthplace.
inline QString Zusatzzeile(const QString& name, const QString& rufname, const QString& geburt, const QString& vornamen,
                           const QString& geburtsort = QString())
{
    return QStringList {name,
                        rufname,
                        geburt,
                        vornamen,
                        QString(),
                        geburtsort,
                        QString(),
                        QStringLiteral("0211"),
                        QStringLiteral("x@y.de")}
        .join(QLatin1Char('|'));
}

// A file of the heading line and the lines, each ended by CR LF, in the encoding.
inline QByteArray Datei(const QStringList& zeilen, TextEncoding kodierung = TextEncoding::UTF8)
{
    QString text = QStringLiteral("Kopfzeile|mit|Spalten\r\n");
    for (const QString& zeile : zeilen)
        text += zeile + QStringLiteral("\r\n");
    return TextKodierung::KonvertiereEncoding(text, kodierung);
}
} // namespace SchildFixtur

// Fresh document globals, a dialog recorder and an empty folder "Schild
// Import" that the import reads.
class SchildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zTemp.isValid());
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        KUVRADaten::Init();
        ASSERT_TRUE(QDir(zTemp.path()).mkdir(QStringLiteral("Schild Import")));
        Schilddaten::SetzeOrdner(Ordner());
    }
    void TearDown() override
    {
        Schilddaten::SetzeOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    QString Ordner() const { return zTemp.filePath(QStringLiteral("Schild Import")); }

    void Schreibe(const QString& name, const QByteArray& bytes) const
    {
        QFile datei(QDir(Ordner()).filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(bytes), bytes.size());
    }
    void Basis(const QStringList& zeilen) const { Schreibe(Schilddaten::Basisdatei, SchildFixtur::Datei(zeilen)); }
    void Zusatz(const QStringList& zeilen) const { Schreibe(Schilddaten::Zusatzdatei, SchildFixtur::Datei(zeilen)); }

    QTemporaryDir zTemp;
    DialogRecorderGuard rec;
};
