// Every text field of a rule file holds what its reader gives back: a text
// of bytes that are no UTF-8, as long as the field allows, is read, written
// again by the refusing writers of the rule model, and then stays the same.

#include "APOTestdaten.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"

#include <functional>

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
// Writes the file into memory. A refused write marks the test as failed but still returns whatever
// was written, so the caller checks for an empty result itself.
QByteArray Geschrieben(const APODatei& datei)
{
    QByteArray bytes;
    Datenstrom strom(&bytes);
    EXPECT_TRUE(datei.Speichern(strom)) << strom.Fehlermeldung().toStdString();
    return bytes;
}
} // namespace

TEST(APODateiTextfelder, NichtUtf8TextBisZurGrenzeWirdGelesenUndStabilGeschrieben)
{
    struct Feld
    {
        const char* name;
        bool text16; // a signed 16-bit length, else one byte
        // Puts the text into exactly one field of the JSON source.
        std::function<void(Json&, const char*)> setzen;
    };
    // One row per text field, each reaching into a list entry that Quelle() must contain. A field
    // without a row is not checked.
    const Feld felder[] = {
        {"Land", false, [](Json& q, const char* t) { q["Land"] = t; }},
        {"Fach.Bezeichnung", false, [](Json& q, const char* t) { q["Faecher"][0]["Bezeichnung"] = t; }},
        {"Halbjahr.Bezeichnung", false, [](Json& q, const char* t) { q["Halbjahre"][1]["Bezeichnung"] = t; }},
        {"Halbjahr.Kuerzel", false, [](Json& q, const char* t) { q["Halbjahre"][1]["Kuerzel"] = t; }},
        {"Notensystem.Bezeichnung", false, [](Json& q, const char* t) { q["Notensysteme"][0]["Bezeichnung"] = t; }},
        {"Note.Kuerzel", false, [](Json& q, const char* t) { q["Notensysteme"][1]["Noten"][0]["Kuerzel"] = t; }},
        {"Note.Bezeichnung", false,
         [](Json& q, const char* t) { q["Notensysteme"][1]["Noten"][0]["Bezeichnung"] = t; }},
        {"Note.Punkte", false, [](Json& q, const char* t) { q["Notensysteme"][1]["Noten"][0]["Punkte"] = t; }},
        {"Darstellung.Bezeichnung", false, [](Json& q, const char* t) { q["Darstellungen"][0]["Bezeichnung"] = t; }},
        {"Darstellung.FachZeichen", false, [](Json& q, const char* t) { q["Darstellungen"][0]["FachZeichen"] = t; }},
        {"Darstellung.KursZeichen", false, [](Json& q, const char* t) { q["Darstellungen"][1]["KursZeichen"] = t; }},
        {"APOName", false, [](Json& q, const char* t) { q["Versionen"][0]["APOName"] = t; }},
        {"Fachgruppe.Bezeichnung", false,
         [](Json& q, const char* t) { q["Versionen"][0]["Fachgruppen"][0]["Bezeichnung"] = t; }},
        {"Markierung.Bezeichnung", false,
         [](Json& q, const char* t) { q["Versionen"][0]["Markierungen"][2]["Bezeichnung"] = t; }},
        {"Pruefliste.Bezeichnung", false,
         [](Json& q, const char* t) { q["Versionen"][0]["Prueflisten"][0]["Bezeichnung"] = t; }},
        {"Pruefung.Pruefbedingung", true,
         [](Json& q, const char* t) { q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][0]["Pruefbedingung"] = t; }},
        {"Pruefung.Fehlermeldung", true,
         [](Json& q, const char* t) { q["Versionen"][0]["Prueflisten"][0]["Pruefungen"][1]["Fehlermeldung"] = t; }},
        {"MarkListe.Bezeichnung", false,
         [](Json& q, const char* t) { q["Versionen"][0]["Marklisten"][0]["Bezeichnung"] = t; }},
        {"Berechnung.Bezeichnung", false,
         [](Json& q, const char* t) { q["Versionen"][0]["Berechnungen"][0]["Bezeichnung"] = t; }},
        {"Berechnung.Formel", true, [](Json& q, const char* t) { q["Versionen"][0]["Berechnungen"][0]["Formel"] = t; }},
        {"Notenbereich.Note", false, [](Json& q, const char* t) { q["Versionen"][0]["Notenbereiche"][0]["Note"] = t; }},
        {"GeRBereich.GeR", true, [](Json& q, const char* t) { q["Versionen"][0]["GeRBereiche"][0]["GeR"] = t; }},
    };
    // A marker of five ASCII characters, which is why the stored length searched for below is 5.
    const char* marke = "MARKE";
    for (const Feld& feld : felder) {
        Json q = Quelle();
        feld.setzen(q, marke);
        // The two-byte form needs its explicit size, as the zero byte in front would otherwise end
        // the text at once.
        const QByteArray laenge = feld.text16 ? QByteArray("\x00\x05", 2) : QByteArray("\x05");
        const QByteArray neueLaenge = feld.text16 ? QByteArray("\x7F\xFF") : QByteArray("\xFF");
        // The largest length each form can store: 0x7FFF for the signed 16-bit number and 0xFF for
        // the single byte. Both agree with neueLaenge above.
        const qsizetype grenze = feld.text16 ? 32767 : 255;
        QByteArray bytes = Bytes(q);
        // replace() changes every occurrence, so the marker with its length must be there exactly
        // once, or other bytes would be altered too.
        ASSERT_EQ(bytes.count(laenge + marke), 1) << feld.name;
        // The bytes are exchanged in the finished file, so the invalid text never passes through
        // the JSON. In UTF-8, E4 opens a three-byte sequence and needs continuation bytes, so a
        // run of E4 is invalid throughout.
        bytes.replace(laenge + marke, neueLaenge + QByteArray(grenze, '\xE4'));

        QString fehler;
        const APODateiPtr gelesen = Lesen(bytes, &fehler);
        ASSERT_NE(gelesen, nullptr) << feld.name << ": " << fehler.toStdString();
        // Reading must not make the text too long to write. If each bad byte turned into U+FFFD,
        // which takes three bytes in UTF-8, 255 of them would need 765 bytes and no longer fit
        // behind a one-byte length.
        const QByteArray erstes = Geschrieben(*gelesen);
        ASSERT_FALSE(erstes.isEmpty()) << feld.name;
        const APODateiPtr wieder = Lesen(erstes, &fehler);
        ASSERT_NE(wieder, nullptr) << feld.name << ": " << fehler.toStdString();
        // Compares the second writing with the first, not with the patched input: the first pass
        // may change the invalid text, but after that it has to stay the same.
        EXPECT_EQ(Geschrieben(*wieder), erstes) << feld.name;
    }
}
