#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// PDF files the program writes, read back by an independent reader: poppler's
// pdfinfo, pdftotext and pdftoppm (package poppler-utils, in scripts/setup).
namespace PdfLeser
{
// What the poppler tool prints for the arguments; a missing tool or a
// failed run fails the test and gives the empty text.
inline QString Ausgabe(const QString& werkzeug, const QStringList& argumente)
{
    const QString pfad = QStandardPaths::findExecutable(werkzeug);
    if (pfad.isEmpty()) {
        ADD_FAILURE() << werkzeug.toStdString() << " fehlt (Paket poppler-utils, scripts/setup)";
        return QString();
    }
    QProcess prozess;
    prozess.start(pfad, argumente);
    if (!prozess.waitForFinished(60'000) || prozess.exitCode() != 0) {
        ADD_FAILURE() << werkzeug.toStdString() << " " << argumente.join(u' ').toStdString() << ": "
                      << prozess.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

// The number of pages, -1 when pdfinfo names none.
inline int Seitenzahl(const QString& pdf)
{
    const QRegularExpressionMatch treffer =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(Ausgabe(QStringLiteral("pdfinfo"), {pdf}));
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

// The fonts the file embeds or names, as pdffonts lists them.
inline QString Schriften(const QString& pdf)
{
    return Ausgabe(QStringLiteral("pdffonts"), {pdf});
}

// The text of one page (counted from 1) in its layout.
inline QString SeitenText(const QString& pdf, int seite)
{
    return Ausgabe(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"), QString::number(seite),
                    QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}
} // namespace PdfLeser
