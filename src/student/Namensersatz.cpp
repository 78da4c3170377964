#include "student/Namensersatz.h"

#include "student/Basisdaten.h"
#include "student/Namenstabelle.h"

Datenstrom::Textfilter Namensersatz(const Basisdaten& basis, const QString& name, const QString& vorname)
{
    Namenstabelle tabelle;
    tabelle.Person(basis.Name, {basis.Vornamen, basis.Rufname}, name, vorname);
    return tabelle.Filter(basis.Name, {basis.Vornamen, basis.Rufname}, name, vorname);
}
