#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class Formular;
class FormularLeinwand;

// A whole ".kvf" form file as the form print window reads it: the signed
// 16-bit format version, then (from version 2) the fields ahead of the
// preview, the 32-bit length of the JPEG preview and its bytes, then the
// rest of the body. Every length is checked against the bytes that remain.
namespace FormularDruckdatei
{
struct Vorschau
{
    // The version read; 0 when the file is too short to hold one.
    qint64 Version = 0;
    // The JPEG bytes of the stored preview; empty when the file has none.
    QByteArray Jpeg;
    // Empty when Jpeg holds the preview, else the German text the window
    // shows in its place.
    QString Meldung;
};

// A form file larger than this is not a form: it is not read into memory.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// What the print window shows of a file newer than the program.
QString NeuereVersion();
QString KeineVorschau();

// The version and the stored preview of the file's bytes.
Vorschau VorschauLesen(const QByteArray& datei);

// The form of the file's bytes, read without a designer window; nullptr
// with the German message naming the file when the file is newer than this
// program or damaged. neuer is set when the file's version is too new. A
// designer window passes itself as the form's canvas.
std::unique_ptr<Formular> Lesen(const QByteArray& datei, const QString& name, QString& meldung, bool& neuer,
                                FormularLeinwand* fenster = nullptr);

// A whole file of the current version: version, the preview and the body.
// Empty when the form cannot be written; then meldung, when given, takes the
// writer's German reason (a text area too long, say), or stays empty when
// the writer gave none.
QByteArray Schreiben(Formular& formular, const QByteArray& jpeg, QString* meldung = nullptr);
} // namespace FormularDruckdatei
