#pragma once

#include <QString>
#include <QStringList>

// Where the program's folders are ("APO", "Listen", "Formulare", "Export",
// "Schild Import", "KUVRANoten Import", "KUVRAlite Import").
//
// Shipped data is looked up in three places, in this order: the user's data
// folder (files the user saved there), the folder beside the executable (the
// build folder or a portable copy) and the installed share folder
// ("share/kuvra" beside the executable's "bin"), so that one build serves
// every prefix and a relocated installation works too.
//
// A folder the program writes into is the one beside the executable where it
// exists and is writable, and otherwise the one in the user's data folder.
// That one is created on first use and receives a copy of the shipped files
// of the same folder; a file already there is never overwritten, so a file
// the user saved is never replaced or shadowed by a shipped one.
namespace Programmordner
{
inline const QString APO = QStringLiteral("APO");
inline const QString Listen = QStringLiteral("Listen");
inline const QString Formulare = QStringLiteral("Formulare");
inline const QString Export = QStringLiteral("Export");
inline const QString SchildImport = QStringLiteral("Schild Import");
inline const QString NotenImport = QStringLiteral("KUVRANoten Import");
inline const QString WahlImport = QStringLiteral("KUVRAlite Import");

// The places the folders lie in: the user's data folder, the folder of the
// executable and the installed share folders, in the order of the lookup.
struct Orte
{
    QString Benutzer;
    QString Programm;
    QStringList Installiert;
};

// The places of this program: the user's data folder of the application
// (QStandardPaths::AppDataLocation), the executable's folder and its
// "../share/kuvra".
Orte ProgrammOrte();
// The places in use: those set for a test, otherwise ProgrammOrte().
Orte AktuelleOrte();
// Sets the places for a test; empty fields go back to the program's own.
void SetzeOrte(const Orte& orte);
void OrteZuruecksetzen();

// The existing folders of that name in the order of the lookup, each once.
QStringList Suchordner(const QString& name);
// The path of the first file of that name in Suchordner(ordner); empty when
// there is none.
QString Finden(const QString& ordner, const QString& datei);
// The help page that ships with the program (the user's part of the README
// as HTML): "Hilfe/kuvra.html" beside the executable (the build folder), or
// "share/doc/kuvra/kuvra.html" of the installation; empty when neither
// exists.
QString Hilfedatei();
// The folder of that name to write into (see above); created when missing.
// Its path even when it could not be created, so that the caller reports
// the missing folder.
QString Schreibordner(const QString& name);
} // namespace Programmordner
