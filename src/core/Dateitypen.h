#pragma once

#include "core/Dateityp.h"

#include <QList>
#include <QString>

#include <initializer_list>

// The file types of the program's own files and of the outside files it reads
// and writes. They are built and registered once, early in the start-up,
// before the application object exists; before that every accessor yields no
// object. Afterwards they are only read: as dialog name filters and to
// recognise a file's type by its extension.
namespace Dateitypen
{
// The reverse-DNS prefix under which the identifiers of our own formats lie.
inline const QString Typpraefix = QStringLiteral("de.kuvra-team");

// Registers a type: from now on a file with one of its extensions is
// reported under its name. Registering the same type again changes nothing.
void Registrieren(const DateitypPtr& typ);
// The registered types in the order of registration.
QList<DateitypPtr> Registriert();
// The name of the registered type of a file, by its extension (letter case
// does not count); empty when no registered type has that extension.
QString TypVon(const QString& dateiname);
// The name filter of an open or save dialog offering the files of the given
// types: with several types first one entry for all of them, then one for
// each. Types that do not exist yet are left out.
QString Filter(std::initializer_list<DateitypPtr> typen);

// Back to the state before the start-up: no type built, none registered.
void Zuruecksetzen();
} // namespace Dateitypen

// Builds and registers every type: pictures, texts, calendar files, list
// templates and the program's own files, in this order.
void _InitFileTypes();

// JPEG and PNG pictures.
namespace GraphikTypen
{
DateitypPtr ImageJpeg();
DateitypPtr ImagePng();
void _Initialize();
} // namespace GraphikTypen

// Plain, rich, comma-separated and ".dat" text.
namespace TextTypen
{
DateitypPtr TextPlain();
DateitypPtr TextRichtext();
DateitypPtr TextCSV();
DateitypPtr TextDAT();
void _Initialize();
} // namespace TextTypen

// Calendar files.
namespace FileTypeGruppe
{
DateitypPtr ICSDatei();
void _Initialize();
} // namespace FileTypeGruppe

// The list templates.
namespace Listentypen
{
DateitypPtr Gesamtliste();
DateitypPtr Kursliste();
DateitypPtr TabellenDatei();
void _Initialize();
} // namespace Listentypen

// The program's own document and exchange files.
namespace KUVRADateien
{
DateitypPtr KUVRADatei();
DateitypPtr FormularDatei();
DateitypPtr APODatei();
DateitypPtr KUVRAlite();
DateitypPtr KUVRANoten();
DateitypPtr NotenErgebnis();
DateitypPtr Exportschema();
DateitypPtr WahlDatei();
void _Initialize();
} // namespace KUVRADateien
