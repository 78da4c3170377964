#pragma once

#include <QString>

// What the sample school brings beside its documents, written with the
// program's own writers into the folders "Formulare", "Listen" and "Export"
// below a folder: the report-card form of the qualification phase, a
// year-group list and a course list template, and an export schema of the
// students with their subjects to CSV.
namespace Beispielvorlagen
{
inline const QString Zeugnis = QStringLiteral("Zeugnis Q-Phase.kvf");
inline const QString Jahrgangsliste = QStringLiteral("Jahrgangsliste");
inline const QString Kursliste = QStringLiteral("Kursliste mit Noten");
inline const QString Schema = QStringLiteral("Schüler mit Fächern.kvx");

// Needs the rule file of the open document (the form's grade filter takes
// its grades). Empty on success, else what went wrong.
QString Schreiben(const QString& ordner);
} // namespace Beispielvorlagen
