#include "lists/AlteTabellendatei.h"

#include "core/Datenstrom.h"

#include <algorithm>

namespace AlteTabellendatei
{
namespace
{
// The fewest bytes of a table record and of a column record of a version:
// the table's name, column count, mark, two line fields, row height (5),
// font, size and heading (from 2); the column's width, content code
// (1 and 2) or text (from 3), alignment, four flags and heading (from 2).
qint64 MinTabellenBytes(qint64 version)
{
    return 1 + 2 + 1 + 2 + 2 + (version == 5 ? 2 : 0) + 1 + 2 + (version >= 2 ? 1 : 0);
}

qint64 MinSpaltenBytes(qint64 version)
{
    return 2 + (version <= 2 ? 2 : 1) + 2 + 4 + (version >= 2 ? 1 : 0);
}

EinfacheTabellePtr LeseTabelle(Datenstrom& strom, qint64 version)
{
    const QString name = strom.LesePString();
    const qint64 anzahl = strom.LeseInt16();
    if (strom.Fehler() || (anzahl > 0 && !strom.PruefeAnzahl(anzahl, MinSpaltenBytes(version))))
        return nullptr;
    auto tabelle = std::make_shared<EinfacheTabelle>(name, anzahl);
    strom.LeseBool(); // the standard mark is not taken over
    tabelle->LinienVertikal = strom.LeseInt16() != 1;
    tabelle->LinienHorizontal = strom.LeseInt16() != 1;
    if (version == 5)
        tabelle->ReihenHoehe = strom.LeseInt16();
    tabelle->Schriftart = strom.LesePString();
    tabelle->Schriftgroesse = strom.LeseInt16();
    if (version >= 2)
        tabelle->TabellenUeberschrift = strom.LesePString();
    for (const EinfacheSpaltePtr& spalte : tabelle->Spalten()) {
        spalte->Breite = strom.LeseInt16();
        if (version <= 2) {
            spalte->Breite = std::max<qint64>(spalte->Breite, 10);
            spalte->KursInfoAusAlterVersion(strom.LeseInt16());
        } else {
            spalte->KursInfo = strom.LesePString();
        }
        spalte->Ausrichtung = strom.LeseInt16();
        spalte->Fett = strom.LeseBool();
        spalte->Unterstrichen = strom.LeseBool();
        spalte->Kursiv = strom.LeseBool();
        spalte->Markierung = strom.LeseBool();
        if (version >= 2)
            spalte->Ueberschrift = strom.LesePString();
        if (strom.Fehler())
            return nullptr;
    }
    return strom.Fehler() ? nullptr : tabelle;
}

bool LeseBlock(Datenstrom& strom, qint64 version, QList<EinfacheTabellePtr>& ziel)
{
    const qint64 anzahl = strom.LeseInt16();
    if (strom.Fehler() || (anzahl > 0 && !strom.PruefeAnzahl(anzahl, MinTabellenBytes(version))))
        return false;
    for (qint64 n = 0; n < anzahl; ++n) {
        EinfacheTabellePtr tabelle = LeseTabelle(strom, version);
        if (!tabelle)
            return false;
        ziel.append(std::move(tabelle));
    }
    return true;
}
} // namespace

Ergebnis Lesen(const QByteArray& bytes, Vorlagen& vorlagen)
{
    vorlagen = {};
    qint64 version = 1;
    {
        Datenstrom kopf(bytes);
        const QString text = kopf.LesePString();
        if (kopf.Ok()) {
            for (qint64 v = 2; v <= 5; ++v) {
                if (text == QStringLiteral("Version %1").arg(v))
                    version = v;
            }
            if (version == 1 && text.startsWith(QLatin1String("Version")))
                return Ergebnis::NeuereVersion;
        }
    }
    Datenstrom strom(bytes);
    // Version 1 has no header and begins with its first block.
    if (version > 1)
        strom.LesePString();
    Vorlagen gelesen;
    bool ok = LeseBlock(strom, version, gelesen.Kurslisten);
    if (ok && version >= 4)
        ok = LeseBlock(strom, version, gelesen.Gesamtlisten);
    if (!ok)
        return Ergebnis::Beschaedigt;
    vorlagen = std::move(gelesen);
    return Ergebnis::Gelesen;
}
} // namespace AlteTabellendatei
