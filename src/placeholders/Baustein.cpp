/*
 * Builds a catalogue entry and checks a written placeholder name against it.
 */
#include "placeholders/Baustein.h"

#include "core/MengenOperationen.h"

Baustein::Baustein(qint64 nr, const QString& bezeichnung, const QString& beispiel, bool edierbar,
                   const QString& erweiterung)
    : Bezeichnung(bezeichnung)
    , Nr(nr)
    , Beispiel(beispiel)
    , edierbar(edierbar)
    , Erweiterung(erweiterung)
{
}

bool Baustein::Korrekt(const QString& name) const
{
    const qsizetype strich = name.indexOf(QLatin1Char('-'));
    if (Erweiterung.Leer() || strich < 0)
        return name.compare(Bezeichnung, Qt::CaseInsensitive) == 0;
    if (name.left(strich).compare(Bezeichnung, Qt::CaseInsensitive) != 0)
        return false;
    // With 0 to 6 admitted, "Note-3" splits into "Note" and "3" and passes; "Note-3,9" fails
    // because of the 9.
    return MengenOperationen::Teilmenge(Menge(name.mid(strich + 1)), Erweiterung);
}
