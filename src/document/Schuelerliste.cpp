#include "document/Schuelerliste.h"

void Schuelerliste::MListeSchuelerTextGeaendert(const QString&, qint64, const QString&)
{
}

void Schuelerliste::MNotenWurdenImportiert()
{
}
