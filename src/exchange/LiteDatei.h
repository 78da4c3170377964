#pragma once

#include "core/Feldgrenzen.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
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

// What a scrambled text field keeps: one length byte. Scrambling may take a
// text that fits plain beyond it.
constexpr qint64 MaxBytesText = Feldgrenzen::KurzerText;

// The students whose name or first names do not fit their field once
// scrambled, in list order: name, first names and birth date each. The file
// is not written while one is left: a cut name would show wrongly in the
// light edition and no longer match when its choice file comes back.
QList<QStringList> ZuLangeNamen();
// The warning that lists them, for anzahl students.
QString ZuLangeNamenWarnung(qint64 anzahl);

// Told the progress: before the students (wert 0, maximum 0: no measurable
// progress), then after each student (wert, number of students).
using Fortschritt = std::function<void(qint64 wert, qint64 maximum)>;

// The bytes of the file for the open document. False, with the cause, when a
// value does not fit its field (a scrambled name or the address included) or
// no rule file is loaded.
bool Bytes(const Wahl& wahl, QByteArray& bytes, QString& fehler, const Fortschritt& fortschritt = {});

// Writes the file in place of the one at pfad, whole or not at all. False
// after the message "Fehler beim Erzeugen der Datei!" with the file's name
// and the cause; a file of that name then stays as it was.
bool Schreiben(const Wahl& wahl, const QString& pfad, const Fortschritt& fortschritt = {});
} // namespace LiteDatei
