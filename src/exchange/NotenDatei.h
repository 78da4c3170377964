#pragma once

#include "core/Feldgrenzen.h"
#include "settings/ZusatzNote.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The grade file (".kvn") for the teachers' grade-entry program: the chosen
// half-year or the Abitur, the kinds of entries the teachers make, the grade
// scale, the security password and the mail values, every student of the
// document and every course of the half-year's current blocking with its
// student sets. Texts marked as scrambled pass through the fixed-shift
// scrambler, which anyone can reverse: the file protects nothing, so the
// password of a mail account is written only when the user agrees.
namespace NotenDatei
{
// The default mail account that the school sets up for the teachers'
// results: its SMTP server, its address (user name and sender) and its
// password.
struct Mailkonto
{
    QString Server;
    QString Adresse;
    QString Passwort;
};

// What the preparation window hands to the writer.
struct Wahl
{
    bool Abitur = false;      // "Abitur" chosen instead of a half-year
    qint64 Halbjahr = 1;      // the chosen half-year, from 1; 6 once the Abitur is written
    bool Abiturfach = false;  // "Abiturfach"
    bool Klausurkurs = false; // "Klausurkurs"
    bool Defizite = false;    // "Defizite"
    bool Warnung = false;     // "Warnung"
    // The kinds of entries whose rows are ticked, in row order: the fixed
    // rows with an empty identifier, then kinds of additional grades.
    QList<ZusatzNotePtr> Eintragsarten;
    QString Sicherheitspasswort; // written exactly as typed
    bool KUVRAVerbindung = true; // the default mail account serves, not an own server
    Mailkonto Standardkonto;
    QString Mail; // the recipient
    QString Server;
    QString Benutzer;
    QString Passwort;
};

// The half-year number of an Abitur file and the rule file's half-year entry
// whose grade system it carries.
constexpr qint64 AbiturHalbjahr = 6;
constexpr qint64 AbiturNotensystem = 7;

// "KUVRA-Noten-Abitur", or "KUVRA-Noten-" and the half-year's abbreviation.
QString VorgeschlagenerName(const Wahl& wahl);

// What a scrambled text field keeps: one length byte. Scrambling may take a
// text that fits plain beyond it.
constexpr qint64 MaxBytesText = Feldgrenzen::KurzerText;

// The names that do not fit their field once scrambled: every student's
// (kind, name and an empty cell) and each teacher's of the courses written
// (kind, name and his first course), students first, in file order. The file
// is not written while one is left: a cut name would stand in the teachers'
// program for no one.
QList<QStringList> ZuLangeNamen(const Wahl& wahl);
// The warning that lists them, for anzahl names.
QString ZuLangeNamenWarnung(qint64 anzahl);

// The bytes of the file; the mail account's password is written only with
// mitPasswort, else the field holds the empty text. False, with the cause,
// when a value does not fit its field, scrambled where it is scrambled.
bool Bytes(const Wahl& wahl, bool mitPasswort, QByteArray& bytes, QString& fehler);

// The whole step of the toolbar command: the test for a current blocking,
// the list of names that do not fit, the save dialog, the question about
// the password, the write in place of the file chosen. True when the file
// was written (the window then closes); every other end is reported. The
// Abitur sets wahl.Halbjahr to 6.
bool Erzeugen(Wahl& wahl);
} // namespace NotenDatei
