#include "settings/Transfertabelle.h"

#include "core/Datenstrom.h"

Transfertabelle::Transfertabelle()
    : zDaten {QStringLiteral("Eingabe*Ergebnis")}
    , Bezeichnung(QStringLiteral("Neuer Konverter"))
{
}

Transfertabelle::Transfertabelle(Datenstrom& strom)
{
    Bezeichnung = strom.LesePString();
    EingabeSpaltenZahl = strom.LeseInt16();
    const qint64 reihen = strom.LeseInt16();
    // The heading and the data rows follow; each takes at least its length byte.
    const qint64 texte = qMax<qint64>(0, reihen + 1);
    if (!strom.PruefeAnzahl(texte, 1))
        return;
    for (qint64 i = 0; i < texte && strom.Ok(); ++i)
        zDaten.append(strom.LesePString());
    if (zDaten.isEmpty())
        zDaten.append(QString());
    ReihenAnzahl = zDaten.size() - 1;
}

bool Transfertabelle::Speichern(Datenstrom& strom) const
{
    // The stored row count always matches the row texts that follow.
    const QStringList zeilen = zDaten.isEmpty() ? QStringList {QString()} : zDaten;
    bool ok = strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibeInt16(EingabeSpaltenZahl) &&
        strom.SchreibeInt16(zeilen.size() - 1);
    for (qsizetype i = 0; ok && i < zeilen.size(); ++i)
        ok = strom.SchreibePStringGekuerzt(zeilen.at(i));
    return ok;
}

void Transfertabelle::ZeileAnhaengen(const QString& zeile)
{
    zDaten.append(zeile);
    ReihenAnzahl = zDaten.size() - 1;
}
