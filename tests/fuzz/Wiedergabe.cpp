// Replays inputs through a fuzz target without libFuzzer: every file named
// on the command line, and every file in a folder named there, once each.
// Fails when there was no input, so that a missing corpus is noticed.

#include "FuzzUmgebung.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    qint64 anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        QStringList dateien;
        if (QFileInfo(pfad).isDir()) {
            QDirIterator eintraege(pfad, QDir::Files, QDirIterator::Subdirectories);
            while (eintraege.hasNext())
                dateien << eintraege.next();
            dateien.sort();
        } else {
            dateien << pfad;
        }
        for (const QString& datei : dateien) {
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "%s kann nicht gelesen werden.\n", qPrintable(datei));
                return 1;
            }
            const QByteArray bytes = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            ++anzahl;
        }
    }
    std::printf("%lld Eingaben wiedergegeben.\n", static_cast<long long>(anzahl));
    return anzahl > 0 ? 0 : 1;
}
