#include "print/MalerFlaeche.h"

#include "core/Dateiersatz.h"
#include "core/Dateifehler.h"
#include "core/Dialoge.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cerrno>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString NichtGeschrieben(const QString& ziel)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(ziel));
}

// All bytes of the file in memory, read from its start.
bool SpeicherLesen(int fd, QByteArray& bytes)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0)
        return false;
    bytes.resize(static_cast<qsizetype>(info.st_size));
    qsizetype gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + gelesen, static_cast<size_t>(bytes.size() - gelesen), gelesen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        gelesen += n;
    }
    return true;
}
} // namespace

std::unique_ptr<MalerFlaeche> MalerFlaeche::FuerDrucker(QPrinter& drucker)
{
    QString ziel;
    int speicher = -1;
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        ziel = drucker.outputFileName();
        // A folder that is not there is refused before anything is drawn.
        const QString datei = Dateiersatz::Ziel(ziel);
        const QFileInfo ordner(QFileInfo(datei).absolutePath());
        if (datei.isEmpty() || !ordner.isDir()) {
            Dialoge::Meldung(NichtGeschrieben(ziel));
            return nullptr;
        }
        // So is a PDF the user protected: it stays as it is.
        if (Dateiersatz::Schreibgeschuetzt(datei)) {
            Dialoge::Meldung(NichtGeschrieben(ziel) + QStringLiteral("\n\n(") + Dateiersatz::SchreibgeschuetztUrsache() +
                             QLatin1Char(')'));
            return nullptr;
        }
        // Qt's PDF engine does not notice a write that failed; into memory
        // nothing fails, and the bytes are saved by the job's end.
        speicher = ::memfd_create("kuvra-druck", MFD_CLOEXEC);
        if (speicher < 0) {
            Dialoge::Meldung(NichtGeschrieben(ziel) + QStringLiteral("\n\n(") +
                             Dateifehler::Ursache(errno, QFileDevice::OpenError, QString()) + QLatin1Char(')'));
            return nullptr;
        }
        drucker.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(speicher));
    }
    auto maler = std::make_unique<QPainter>();
    if (!maler->begin(&drucker)) {
        if (speicher >= 0) {
            ::close(speicher);
            drucker.setOutputFileName(ziel);
            Dialoge::Meldung(NichtGeschrieben(ziel));
        } else {
            Dialoge::Meldung(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        }
        return nullptr;
    }
    return std::unique_ptr<MalerFlaeche>(new MalerFlaeche(drucker, std::move(maler), ziel, speicher));
}

MalerFlaeche::MalerFlaeche(QPrinter& drucker, std::unique_ptr<QPainter> maler, const QString& ziel, int speicher)
    : zDrucker(&drucker)
    , zEigenerMaler(std::move(maler))
    , zMaler(zEigenerMaler.get())
    , zZiel(ziel)
    , zSpeicher(speicher)
{
    zSchrift = zMaler->font();
}

MalerFlaeche::MalerFlaeche(QPainter& maler)
    : zMaler(&maler)
    , zAbgeschlossen(true)
{
    zSchrift = zMaler->font();
}

MalerFlaeche::~MalerFlaeche()
{
    Abschliessen();
}

bool MalerFlaeche::Abschliessen()
{
    if (zAbgeschlossen)
        return true;
    zAbgeschlossen = true;
    const bool beendet = zEigenerMaler->end() && zDrucker->printerState() != QPrinter::Error;
    if (zSpeicher < 0) {
        if (!beendet)
            Dialoge::Meldung(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
        return beendet;
    }
    zDrucker->setOutputFileName(zZiel);
    QByteArray bytes;
    const bool gelesen = beendet && SpeicherLesen(zSpeicher, bytes);
    ::close(zSpeicher);
    zSpeicher = -1;
    if (!gelesen) {
        Dialoge::Meldung(NichtGeschrieben(zZiel));
        return false;
    }
    QString ursache;
    if (!Dateiersatz::SchreibenGewaehlt(zZiel, bytes, ursache)) {
        Dialoge::Meldung(NichtGeschrieben(zZiel) + QStringLiteral("\n\n(") + ursache + QLatin1Char(')'));
        return false;
    }
    return true;
}

void MalerFlaeche::Verwerfen()
{
    if (zAbgeschlossen || !zEigenerMaler)
        return;
    zAbgeschlossen = true;
    zDrucker->abort();
    zEigenerMaler->end();
    if (zSpeicher < 0)
        return;
    zDrucker->setOutputFileName(zZiel);
    ::close(zSpeicher);
    zSpeicher = -1;
}

void MalerFlaeche::FarbeSetzen(const QColor& farbe)
{
    zFarbe = farbe;
}

void MalerFlaeche::SchriftnameSetzen(const QString& name)
{
    // "System" stands for the desktop's own font.
    if (name.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0)
        zSchrift.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    else
        zSchrift.setFamily(name);
    SchriftAnwenden();
}

void MalerFlaeche::SchriftgroesseSetzen(qint64 einheiten)
{
    // Qt refuses pixel sizes below 1; so small a text is a dot at best.
    zSchrift.setPixelSize(static_cast<int>(std::clamp<qint64>(einheiten, 1, 1'000'000)));
    SchriftAnwenden();
}

void MalerFlaeche::StilSetzen(bool fett, bool kursiv, bool unterstrichen)
{
    zSchrift.setBold(fett);
    zSchrift.setItalic(kursiv);
    zSchrift.setUnderline(unterstrichen);
    SchriftAnwenden();
}

void MalerFlaeche::StiftbreiteSetzen(double breite)
{
    zStiftbreite = breite;
}

void MalerFlaeche::SchriftAnwenden()
{
    zMaler->setFont(zSchrift);
}

void MalerFlaeche::TextZeichnen(const QString& text, double x, double y)
{
    zMaler->setPen(QPen(zFarbe));
    zMaler->drawText(QPointF(x, y), text);
}

void MalerFlaeche::TextZeichnenGekuerzt(const QString& text, double x, double y, double breite)
{
    const QFontMetricsF masse(zMaler->font(), zMaler->device());
    TextZeichnen(masse.elidedText(text, Qt::ElideRight, std::max(0.0, breite)), x, y);
}

void MalerFlaeche::LinieZeichnen(double x1, double y1, double x2, double y2)
{
    zMaler->setPen(QPen(zFarbe, zStiftbreite));
    zMaler->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void MalerFlaeche::RechteckZeichnen(double x, double y, double breite, double hoehe)
{
    zMaler->setPen(QPen(zFarbe, zStiftbreite));
    zMaler->setBrush(Qt::NoBrush);
    zMaler->drawRect(QRectF(x, y, breite, hoehe));
}

void MalerFlaeche::RechteckFuellen(double x, double y, double breite, double hoehe)
{
    zMaler->fillRect(QRectF(x, y, breite, hoehe), zFarbe);
}

void MalerFlaeche::BildZeichnen(const QImage& bild, double x, double y, double breite, double hoehe)
{
    zMaler->drawImage(QRectF(x, y, breite, hoehe), bild, QRectF(0, 0, bild.width(), bild.height()));
}

double MalerFlaeche::TextBreite(const QString& text) const
{
    return QFontMetricsF(zMaler->font(), zMaler->device()).horizontalAdvance(text);
}

double MalerFlaeche::TextHoehe() const
{
    return QFontMetricsF(zMaler->font(), zMaler->device()).lineSpacing();
}

double MalerFlaeche::FontAscent() const
{
    return QFontMetricsF(zMaler->font(), zMaler->device()).ascent();
}

void MalerFlaeche::NaechsteSeite()
{
    if (zDrucker && !zAbgeschlossen)
        zDrucker->newPage();
}

qint64 MalerFlaeche::ErsteSeite() const
{
    if (!zDrucker || zDrucker->printRange() != QPrinter::PageRange)
        return 1;
    return zDrucker->fromPage() > 0 ? zDrucker->fromPage() : 1;
}

qint64 MalerFlaeche::LetzteSeite() const
{
    if (!zDrucker || zDrucker->printRange() != QPrinter::PageRange || zDrucker->toPage() <= 0)
        return AlleSeiten;
    return zDrucker->toPage();
}
