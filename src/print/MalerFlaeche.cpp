#include "print/MalerFlaeche.h"

#include "core/Dialoge.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
QString NichtGeschrieben(const QString& ziel)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(ziel));
}

// A temporary file beside the PDF the user chose, with the permissions an
// existing file of that name has (or the usual ones), so the renamed file
// looks as if it had been written in place. Empty when none can be made.
QString ZwischendateiAnlegen(const QString& ziel)
{
    const QFileInfo info(ziel);
    QTemporaryFile datei(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX.pdf").arg(info.completeBaseName())));
    datei.setAutoRemove(false);
    if (!datei.open())
        return QString();
    const auto rechte = info.exists()
        ? QFile::permissions(ziel)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    datei.setPermissions(rechte);
    const QString name = datei.fileName();
    datei.close();
    return name;
}

bool Umbenennen(const QString& von, const QString& nach)
{
    // std::filesystem::rename replaces an existing target in one step.
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(von).toStdString()),
                            std::filesystem::path(QFile::encodeName(nach).toStdString()), fehler);
    return !fehler;
}
} // namespace

std::unique_ptr<MalerFlaeche> MalerFlaeche::FuerDrucker(QPrinter& drucker)
{
    QString ziel;
    QString zwischendatei;
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        ziel = drucker.outputFileName();
        zwischendatei = ZwischendateiAnlegen(ziel);
        if (zwischendatei.isEmpty()) {
            Dialoge::Meldung(NichtGeschrieben(ziel));
            return nullptr;
        }
        drucker.setOutputFileName(zwischendatei);
    }
    auto maler = std::make_unique<QPainter>();
    if (!maler->begin(&drucker)) {
        if (!zwischendatei.isEmpty()) {
            QFile::remove(zwischendatei);
            drucker.setOutputFileName(ziel);
            Dialoge::Meldung(NichtGeschrieben(ziel));
        } else {
            Dialoge::Meldung(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        }
        return nullptr;
    }
    return std::unique_ptr<MalerFlaeche>(new MalerFlaeche(drucker, std::move(maler), ziel, zwischendatei));
}

MalerFlaeche::MalerFlaeche(QPrinter& drucker, std::unique_ptr<QPainter> maler, const QString& ziel,
                           const QString& zwischendatei)
    : zDrucker(&drucker)
    , zEigenerMaler(std::move(maler))
    , zMaler(zEigenerMaler.get())
    , zZiel(ziel)
    , zZwischendatei(zwischendatei)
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
    if (zZwischendatei.isEmpty()) {
        if (!beendet)
            Dialoge::Meldung(QStringLiteral("Der Druckauftrag konnte nicht abgeschlossen werden."));
        return beendet;
    }
    zDrucker->setOutputFileName(zZiel);
    if (beendet && Umbenennen(zZwischendatei, zZiel))
        return true;
    QFile::remove(zZwischendatei);
    Dialoge::Meldung(NichtGeschrieben(zZiel));
    return false;
}

void MalerFlaeche::Verwerfen()
{
    if (zAbgeschlossen || !zEigenerMaler)
        return;
    zAbgeschlossen = true;
    zDrucker->abort();
    zEigenerMaler->end();
    if (zZwischendatei.isEmpty())
        return;
    zDrucker->setOutputFileName(zZiel);
    QFile::remove(zZwischendatei);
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
