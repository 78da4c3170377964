#include "forms/FormularBausteine.h"

#include "student/Geschlechter.h"

#include <QList>
#include <QStringList>

namespace
{
struct Rubrik
{
    qint64 Nr;
    QString Ueberschrift;
    QString Inhalte;
};

struct Baustein
{
    qint64 Nr;
    QString Bezeichnung;
};

const QList<Rubrik>& Rubriken()
{
    static const QList<Rubrik> rubriken = {
        {2, QStringLiteral("Personaldaten"), QStringLiteral("85,1,2,200,3,4,5,6,7,8,9,10,97,106")},
        {8, QStringLiteral("Prüfergebnisse"), QString()},
    };
    return rubriken;
}

const QList<Baustein>& Bausteine()
{
    static const QList<Baustein> bausteine = {
        {85, QStringLiteral("Kennung")},
        {1, QStringLiteral("Name")},
        {2, QStringLiteral("Vornamen")},
        {200, QStringLiteral("Rufname")},
        {3, QStringLiteral("Straße")},
        {4, QStringLiteral("Postleitzahl")},
        {5, QStringLiteral("Ort")},
        {6, QStringLiteral("Geburtsdatum")},
        {7, QStringLiteral("Geburtsort")},
        {8, QStringLiteral("Konfession")},
        {9, QStringLiteral("Geschlecht")},
        {10, QStringLiteral("Notizen")},
        {97, QStringLiteral("EintrittDatum")},
        {106, QStringLiteral("Feststellungsprüfung")},
    };
    return bausteine;
}

const Rubrik* FindeRubrik(qint64 nr)
{
    for (const Rubrik& r : Rubriken())
        if (r.Nr == nr)
            return &r;
    return nullptr;
}

bool Einer(const QString& name, const QStringList& namen)
{
    return namen.contains(name, Qt::CaseInsensitive);
}

Vergleicher Menue(const QStringList& eintraege, qint64 vorgabe, bool mitWert, const QString& typ)
{
    Vergleicher v;
    v.hatMenu = true;
    v.mitWert = mitWert;
    v.MenuWert = vorgabe;
    for (const QString& e : eintraege)
        v.MenuItems.Einfuegen(e);
    v.Typ = typ;
    return v;
}
} // namespace

namespace FormularBausteine
{
QString RubrikUeberschrift(qint64 nr)
{
    const Rubrik* r = FindeRubrik(nr);
    return r ? r->Ueberschrift : QString();
}

QString RubrikInhalte(qint64 nr)
{
    const Rubrik* r = FindeRubrik(nr);
    return r ? r->Inhalte : QString();
}

QString DatenBezeichnung(qint64 nr)
{
    for (const Baustein& b : Bausteine())
        if (b.Nr == nr)
            return b.Bezeichnung;
    return QString();
}

Vergleicher ZeigeVergleicher(const QString& code)
{
    const QString n = code.size() < 2 ? QString() : code.mid(1, code.size() - 2);
    const QString person = QStringLiteral("PERSON");
    if (n.startsWith(QStringLiteral("P:"), Qt::CaseInsensitive))
        return Menue({QStringLiteral("korrekt"), QStringLiteral("fehlerhaft")}, 0, false, QStringLiteral("PRUEF"));
    if (Einer(n,
              {QStringLiteral("Kennung"), QStringLiteral("Name"), QStringLiteral("Vornamen"), QStringLiteral("Rufname"),
               QStringLiteral("Ort"), QStringLiteral("Geburtsort")}))
        return Menue({QStringLiteral("enthält"), QStringLiteral("enthält nicht"), QStringLiteral("<"),
                      QStringLiteral("="), QStringLiteral(">")},
                     0, true, person);
    if (Einer(n, {QStringLiteral("Straße"), QStringLiteral("Konfession")}))
        return Menue({QStringLiteral("enthält"), QStringLiteral("enthält nicht"), QStringLiteral("=")}, 0, true,
                     person);
    if (Einer(n, {QStringLiteral("Postleitzahl"), QStringLiteral("Geburtsdatum"), QStringLiteral("EintrittDatum")}))
        return Menue({QStringLiteral("<"), QStringLiteral("="), QStringLiteral(">")}, 1, true, person);
    if (Einer(n, {QStringLiteral("Notizen")}))
        return Menue({QStringLiteral("enthält"), QStringLiteral("enthält nicht")}, 0, true, person);
    if (Einer(n, {QStringLiteral("Geschlecht")})) {
        QStringList texte;
        for (qint64 g = 1; g <= Geschlechter::Anzahl(); ++g)
            texte << Geschlechter::Variante(g);
        return Menue(texte, 0, false, person);
    }
    return Vergleicher();
}
} // namespace FormularBausteine
