/*
 * Turns one stored course record of a given layout version into a subject, a number and a list of
 * labelled entries, and writes it back. Reading branches on the version: 10 and 11 store the entry
 * list itself, 1 to 9 store fixed fields that are relabelled one by one, and other versions yield
 * an empty list. Each read moves the stream on, so the fields are taken in stored order. Saving
 * writes the entry layout whatever version was read.
 */
#include "exchange/SchuelerKurs.h"

#include "core/Datenstrom.h"
#include "document/KUVRADaten.h"
#include "settings/ZusatzNoten.h"
#include "student/KursZusatzNoten.h"

namespace
{
const QString Note = QStringLiteral("Note");
const QString Fehlstunden = QStringLiteral("Fehlstunden");
const QString Unentschuldigt = QStringLiteral("unentschuldigte Fehlstunden");
const QString Hinweis = QStringLiteral("Hinweis");

void Spalte(KursEintraege& eintraege, const QString& bezeichnung, const QString& wert)
{
    // The empty first argument leaves a fixed field without the kind ID that additional grades
    // carry.
    eintraege.Anfuegen(std::make_shared<KursEintrag>(QString(), bezeichnung, wert));
}
} // namespace

SchuelerKurs::SchuelerKurs(const QString& fach, qint64 id)
    : FachKuerzel(fach)
    , ID(id)
{
}

SchuelerKurs::SchuelerKurs(Datenstrom& strom, qint64 version)
{
    FachKuerzel = strom.LesePString();
    ID = strom.LeseInt32();
    if (version >= 10 && version <= 11) {
        Eintraege = std::make_shared<KursEintraege>(strom);
        return;
    }
    Eintraege = std::make_shared<KursEintraege>();
    if (version < 1 || version > 9)
        return;
    const QString note = strom.LesePString();
    const qint64 fehl = strom.LeseInt16();
    const qint64 unent = strom.LeseInt16();
    Spalte(*Eintraege, Note, note);
    Spalte(*Eintraege, Fehlstunden, QString::number(fehl));
    Spalte(*Eintraege, Unentschuldigt, QString::number(unent));
    if (version <= 5)
        return;
    Spalte(*Eintraege, Hinweis, strom.LesePString());
    const ZusatzNotenPtr& arten = KUVRADaten::BasisZusatzNoten;
    if (version <= 8) {
        const QString zusatz = strom.LesePString();
        // The one additional grade of these versions belongs to the
        // document's first kind; a document without kinds has no place for it.
        const ZusatzNotePtr erste = arten ? arten->ZeigeZusatzNote(qint64(0)) : nullptr;
        if (erste)
            Eintraege->Anfuegen(std::make_shared<KursEintrag>(erste->ID, erste->Bezeichnung, zusatz));
        return;
    }
    const KursZusatzNoten gespeichert(strom);
    for (qint64 i = 0; i <= gespeichert.MaxZusatzNoten(); ++i) {
        const KursZusatzNotePtr z = gespeichert.ZeigeZusatzNote(i);
        // A kind the open document has no label for gives an empty string here, and its grade is
        // dropped although its bytes were already read.
        const QString bezeichnung = arten ? arten->Bezeichnung(z->ID) : QString();
        if (!bezeichnung.isEmpty())
            Eintraege->Anfuegen(std::make_shared<KursEintrag>(z->ID, bezeichnung, z->Note));
    }
}

bool SchuelerKurs::Speichern(Datenstrom& strom) const
{
    if (!strom.SchreibePString(FachKuerzel) || !strom.SchreibeInt32(ID))
        return false;
    // A missing list is saved as an empty one, so that the record stays complete for the reader.
    return Eintraege ? Eintraege->Speichern(strom) : KursEintraege().Speichern(strom);
}

std::shared_ptr<SchuelerKurs> SchuelerKurs::Clone() const
{
    auto kopie = std::make_shared<SchuelerKurs>(FachKuerzel, ID);
    kopie->Eintraege = Eintraege ? Eintraege->Clone() : nullptr;
    return kopie;
}

qint64 SchuelerKurs::MindestBytes(qint64 version)
{
    // An empty string takes 1 byte and the number 4. Version 5 thus needs 5 + 1 + 2 + 2 = 10
    // bytes, version 9 needs 13.
    const qint64 kopf = 1 + 4;
    if (version >= 1 && version <= 5)
        return kopf + 1 + 2 + 2;
    if (version >= 6 && version <= 8)
        return kopf + 1 + 2 + 2 + 1 + 1;
    if (version == 9)
        return kopf + 1 + 2 + 2 + 1 + 2;
    if (version >= 10 && version <= 11)
        return kopf + 2;
    return kopf;
}
