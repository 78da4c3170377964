#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// The document's students, in their sorted order.
class Schuelerliste
{
public:
    // A list window changed one of a student's texts (by the text's name).
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text);
    // Grades were imported; every student hears of it.
    void MNotenWurdenImportiert();
};

using SchuelerlistePtr = std::shared_ptr<Schuelerliste>;
