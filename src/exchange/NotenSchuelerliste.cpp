#include "exchange/NotenSchuelerliste.h"

#include "core/Datenstrom.h"

NotenSchuelerliste::NotenSchuelerliste(Datenstrom& strom, qint64 version)
{
    zAnzahlSchueler = strom.LeseInt16();
    if (zAnzahlSchueler <= 0)
        return;
    if (!strom.PruefeAnzahl(zAnzahlSchueler, NotenSchueler::MindestBytes)) {
        zAnzahlSchueler = 0;
        return;
    }
    for (qint64 i = 1; i <= zAnzahlSchueler && strom.Ok(); ++i)
        zSchueler.append(std::make_shared<NotenSchueler>(strom, version));
    if (strom.Fehler()) {
        zSchueler.clear();
        zAnzahlSchueler = 0;
    }
}

NotenSchuelerPtr NotenSchuelerliste::Zeigen(qint64 position) const
{
    return position >= 1 && position <= zSchueler.size() ? zSchueler.at(position - 1) : nullptr;
}

NotenSchuelerPtr NotenSchuelerliste::ZeigenbyID(qint64 id) const
{
    for (const NotenSchuelerPtr& s : zSchueler)
        if (s->ID == id)
            return s;
    return nullptr;
}

bool NotenSchuelerliste::Speichern(Datenstrom& strom) const
{
    // A negative count read stays as read in AnzahlSchueler, but the list
    // holds no student: it is written as the empty list it is.
    if (!strom.SchreibeInt16(zSchueler.size()))
        return false;
    for (const NotenSchuelerPtr& s : zSchueler)
        if (!s->Speichern(strom))
            return false;
    return true;
}
