#pragma once

#include <QString>
#include <QStringList>

// The layers of the source tree and the include edges they allow. Every
// folder of src/ belongs to one layer; a file may include its own folder and
// the folders of lower layers, never a higher one nor another folder of its
// own layer. Lower to higher:
//   core; rules; the records of settings, blocking and exams; student;
//   document; the engines over the document (every other folder of src/);
//   print; ui/core and the shared controls (ui/controls, which may use
//   ui/core); the areas ui/<area> (another area only through the header of
//   its opener, a name ending in "Oeffner.h"); app.
// Besides, no two headers define a class or struct of one name at global
// scope (DoppelteKlassen).
namespace Schichten
{
// The layer of a folder of src/ ("core", "ui/core", "ui/schueler", ...),
// counted from 0 for core.
int Ebene(const QString& ordner);

// Whether a file of folder von may include the file datei of folder nach.
bool Erlaubt(const QString& von, const QString& nach, const QString& datei);

// The folder of src/ that holds the file at this path relative to src/
// ("student/Schueler.cpp" gives "student", "ui/core/X.h" gives "ui/core");
// empty for a file directly in src/.
QString Ordner(const QString& relativerPfad);

// Reads every .h and .cpp file under the folder and gives one line
// "<file>:<line>: <from> -> <to>" per include of a folder of src/ that the
// layers do not allow; empty when every edge is allowed. A folder that cannot
// be read gives one line saying so.
QStringList Verstoesse(const QString& srcOrdner);

// The names of the classes and structs a header defines at global scope, in
// the order they appear: a definition outside every brace, its body
// following. Forward declarations, classes inside a namespace or another
// class, enums and template parameters are not among them; comments, string
// literals and preprocessor lines are skipped.
QStringList GlobaleKlassen(const QString& inhalt);

// Reads every .h file under the folder and gives one line
// "<name>: <file>, <file>" per class or struct that two headers define at
// global scope: one program may hold only one definition of a class. Empty
// when every name is defined once. A folder that cannot be read gives one
// line saying so.
QStringList DoppelteKlassen(const QString& srcOrdner);
} // namespace Schichten
