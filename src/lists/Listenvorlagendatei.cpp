/*
 * Converts a list template between its in-memory table and the bytes of its file. Lesen accepts
 * two versions and Kodieren writes only the newer one, so a version 1 template that is read and
 * encoded again changes format. The fields carry no tags: both functions must go through them in
 * the same order and widths, and a field added to one needs its counterpart in the other.
 */
#include "lists/Listenvorlagendatei.h"

#include "core/Datenstrom.h"

namespace Listenvorlagendatei
{
namespace
{
// Width, content, alignment, four flags and heading: 2 + 1 + 2 + 4 + 1 bytes
// at the least.
constexpr qint64 MinSpaltenBytes = 10;
} // namespace

Ergebnis Lesen(const QByteArray& bytes, bool kursliste, EinfacheTabellePtr& tabelle)
{
    // Cleared first, so that after any result other than Gelesen the caller holds no template.
    tabelle.reset();
    Datenstrom strom(bytes);
    const QString version = strom.LesePString();
    if (strom.Fehler())
        return Ergebnis::Beschaedigt;
    const bool version1 = version == QLatin1String("Version 1");
    if (!version1 && version != QLatin1String("Version 2"))
        return Ergebnis::FremdeVersion;

    const QString name = strom.LesePString();
    const qint64 anzahl = strom.LeseInt16();
    // The column count comes from the file and is checked before the table is built for it: 3
    // columns need at least 30 bytes. A damaged count thus cannot cause a large allocation.
    if (strom.Fehler() || (anzahl > 0 && !strom.PruefeAnzahl(anzahl, MinSpaltenBytes)))
        return Ergebnis::Beschaedigt;
    auto neu = std::make_shared<EinfacheTabelle>(name, anzahl);
    // The read has to stand before the && : with the operands swapped, an overall list would skip
    // the byte and shift every later field.
    neu->Aktuell = strom.LeseBool() && kursliste;
    if (version1) {
        // Version 1 is inverted as well as wider: 1 gives false, any other number true.
        neu->LinienVertikal = strom.LeseInt16() != 1;
        neu->LinienHorizontal = strom.LeseInt16() != 1;
    } else {
        neu->LinienVertikal = strom.LeseBool();
        neu->LinienHorizontal = strom.LeseBool();
    }
    neu->ReihenHoehe = strom.LeseInt16();
    neu->Schriftart = strom.LesePString();
    neu->Schriftgroesse = strom.LeseInt16();
    neu->TabellenUeberschrift = strom.LesePString();
    for (const EinfacheSpaltePtr& spalte : neu->Spalten()) {
        spalte->Breite = strom.LeseInt16();
        spalte->KursInfo = strom.LesePString();
        spalte->Ausrichtung = strom.LeseInt16();
        spalte->Fett = strom.LeseBool();
        spalte->Unterstrichen = strom.LeseBool();
        spalte->Kursiv = strom.LeseBool();
        spalte->Markierung = strom.LeseBool();
        spalte->Ueberschrift = strom.LesePString();
        // Ends the loop early on damaged data; the check after it decides the result and also
        // covers the header fields of a template without columns.
        if (strom.Fehler())
            break;
    }
    if (strom.Fehler())
        return Ergebnis::Beschaedigt;
    // Handed over only once every field was read, so no half-filled template gets out.
    tabelle = std::move(neu);
    return Ergebnis::Gelesen;
}

bool Kodieren(const EinfacheTabelle& tabelle, QByteArray& bytes, QString& fehler)
{
    bytes.clear();
    Datenstrom strom(&bytes);
    strom.SchreibePString(QStringLiteral("Version 2"));
    strom.SchreibePStringGekuerzt(tabelle.Name);
    // The count must equal the number of records the loop below writes, as Lesen relies on it to
    // know where the columns end.
    strom.SchreibeInt16(tabelle.SpaltenAnzahl());
    strom.SchreibeBool(tabelle.Aktuell);
    strom.SchreibeBool(tabelle.LinienVertikal);
    strom.SchreibeBool(tabelle.LinienHorizontal);
    strom.SchreibeInt16(tabelle.ReihenHoehe);
    strom.SchreibePStringGekuerzt(tabelle.Schriftart);
    strom.SchreibeInt16(tabelle.Schriftgroesse);
    strom.SchreibePStringGekuerzt(tabelle.TabellenUeberschrift);
    for (const EinfacheSpaltePtr& spalte : tabelle.Spalten()) {
        strom.SchreibeInt16(spalte->Breite);
        strom.SchreibePStringGekuerzt(spalte->KursInfo);
        strom.SchreibeInt16(spalte->Ausrichtung);
        strom.SchreibeBool(spalte->Fett);
        strom.SchreibeBool(spalte->Unterstrichen);
        strom.SchreibeBool(spalte->Kursiv);
        strom.SchreibeBool(spalte->Markierung);
        strom.SchreibePStringGekuerzt(spalte->Ueberschrift);
    }
    // One check after all the writes is enough, because nothing is returned before it. The bytes
    // are dropped on failure so that no partial template can be saved.
    if (strom.Fehler()) {
        fehler = strom.Fehlermeldung();
        bytes.clear();
        return false;
    }
    return true;
}
} // namespace Listenvorlagendatei
