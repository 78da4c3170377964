#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// The input file (".kvl") of the light edition, the separate program in
// which students enter their course choices: the options the teacher set,
// the address that receives the students' choice files, the loaded rule
// data and one record per student of the document (identifier, regulation
// version, name and the languages begun before the upper stage). Names and
// address are scrambled by the fixed-shift scrambler, which anyone can
// reverse: the file protects nothing.
namespace LiteDatei
{
constexpr qint64 Formatversion = 12;

// What the preparation window hands to the writer.
struct Wahl
{
    bool Mehrfachnutzung = false; // "Mehrfachnutzung ermöglichen"
    QString Mail;                 // as typed, not trimmed
    bool NeueSchueler = false;    // "Eingabe neuer Schülerinnen oder Schüler ermöglichen"
    qint64 StandardAPOversion = 0;
};

// "KUVRAlite.kvl", the name the save dialog suggests.
QString VorgeschlagenerName();

// Told the progress: before the students (wert 0, maximum 0: no measurable
// progress), then after each student (wert, number of students).
using Fortschritt = std::function<void(qint64 wert, qint64 maximum)>;

// The bytes of the file for the open document. False, with the cause, when a
// value does not fit its field or no rule file is loaded.
bool Bytes(const Wahl& wahl, QByteArray& bytes, QString& fehler, const Fortschritt& fortschritt = {});

// Writes the file in place of the one at pfad, whole or not at all. False
// after the message "Fehler beim Erzeugen der Datei!" with the file's name
// and the cause; a file of that name then stays as it was.
bool Schreiben(const Wahl& wahl, const QString& pfad, const Fortschritt& fortschritt = {});
} // namespace LiteDatei
