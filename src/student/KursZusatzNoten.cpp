#include "student/KursZusatzNoten.h"

#include "core/Datenstrom.h"
#include "settings/ZusatzNoten.h"
#include "student/Dokumentzugang.h"

KursZusatzNoten::KursZusatzNoten()
{
    const ZusatzNotenPtr arten = Dokumentzugang::Dokument().BasisZusatzNoten();
    if (!arten)
        return;
    for (qint64 i = 0; i <= arten->MaxZusatzNoten(); ++i)
        zKursZusatzNoten.append(std::make_shared<KursZusatzNote>(arten->ZeigeZusatzNote(i)->ID));
}

KursZusatzNoten::KursZusatzNoten(Datenstrom& strom)
{
    const qint64 anzahl = strom.LeseInt16();
    // Every stored grade takes at least its two length bytes.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 2))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zKursZusatzNoten.append(std::make_shared<KursZusatzNote>(strom));
}

void KursZusatzNoten::Speichern(Datenstrom& strom) const
{
    strom.SchreibeInt16(zKursZusatzNoten.size());
    for (const KursZusatzNotePtr& note : zKursZusatzNoten)
        note->Speichern(strom);
}

std::shared_ptr<KursZusatzNoten> KursZusatzNoten::Clone() const
{
    auto kopie = std::make_shared<KursZusatzNoten>();
    for (const KursZusatzNotePtr& note : zKursZusatzNoten)
        kopie->NoteEinfuegen(*note);
    return kopie;
}

KursZusatzNotePtr KursZusatzNoten::ZeigeZusatzNote(qint64 index) const
{
    if (index < 0 || index >= zKursZusatzNoten.size())
        return nullptr;
    return zKursZusatzNoten.at(index);
}

KursZusatzNotePtr KursZusatzNoten::SucheZusatzNote(const QString& id) const
{
    for (const KursZusatzNotePtr& note : zKursZusatzNoten) {
        if (note->ID.compare(id, Qt::CaseInsensitive) == 0)
            return note;
    }
    return nullptr;
}

void KursZusatzNoten::NoteEinfuegen(const KursZusatzNote& note)
{
    for (const KursZusatzNotePtr& eigene : zKursZusatzNoten) {
        if (eigene->ID.compare(note.ID, Qt::CaseInsensitive) == 0)
            eigene->Note = note.Note;
    }
}
