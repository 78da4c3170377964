/*
 * Reads, writes and hands out a student's report-card texts. The public getters and setters are
 * thin fronts: free texts pass through Lies and Setze unchanged, head grades through LiesKopfnote
 * and SetzeKopfnote, which translate between word and digit. Both paths end in Index, where the
 * half-year is checked. The stream constructor and Speichern share Gruppenfolge and
 * GenutzteHalbjahre, so a change to either helper alters reading and writing alike.
 */
#include "student/Zeugnisdaten.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "student/Dokumentzugang.h"

#include <algorithm>
#include <stdexcept>

namespace
{
// The order of the ten texts in a stored half-year group, which differs
// from the order of the fields.
using Feld = Zeugnisdaten::Eintraege Zeugnisdaten::*;
// Reader and writer both walk this table. Reordering it would put the texts of existing documents
// into the wrong fields.
constexpr std::array<Feld, 10> Gruppenfolge = {
    &Zeugnisdaten::Ausserunterricht,   &Zeugnisdaten::Bemerkungen, &Zeugnisdaten::Unterrichtsveranstaltungen,
    &Zeugnisdaten::Konflikt,           &Zeugnisdaten::Kooperation, &Zeugnisdaten::Leistung,
    &Zeugnisdaten::Selbststaendigkeit, &Zeugnisdaten::Sorgfalt,    &Zeugnisdaten::Sozialverhalten,
    &Zeugnisdaten::Verantwortung,
};

// Turns a half-year into an array position: 1 gives 0, 6 gives 5.
qsizetype Index(qint64 h)
{
    if (h < 1 || h > Zeugnisdaten::Halbjahre)
        throw std::out_of_range("Zeugnisdaten: Halbjahr ausserhalb von 1 bis 6");
    return static_cast<qsizetype>(h - 1);
}
} // namespace

// The entries start out empty, so each early return leaves an empty record.
Zeugnisdaten::Zeugnisdaten(Datenstrom& strom, qint64 version)
{
    // Versions 1 to 4 stored the texts with a one-byte length; no other
    // version reaches the reader (the document reader refuses those above the newest).
    const bool kurz = version >= 1 && version <= 4;
    if (!kurz && (version < 5 || version > Dokumentformat::Neueste))
        return;
    const qint64 gruppen = strom.LeseInt16();
    if (gruppen <= 0)
        return;
    // Even an empty text takes its length field, so a group needs at least 10 bytes in the short
    // form and 20 in the later one.
    const qint64 laengenbytes = kurz ? 1 : 2;
    if (!strom.PruefeAnzahl(gruppen, 10 * laengenbytes))
        return;
    const qint64 behalten = GenutzteHalbjahre();
    // Surplus groups are read too, so that the stream ends up behind the record. With 8 stored
    // groups and 6 kept, groups 7 and 8 are consumed and dropped.
    for (qint64 k = 1; k <= gruppen && strom.Ok(); ++k) {
        for (Feld feld : Gruppenfolge) {
            const QString text = kurz ? strom.LesePString() : strom.LeseText16();
            // The stream is asked again after the read, so a text whose reading failed is not
            // stored. The first test also keeps k - 1 inside the array.
            if (k <= behalten && strom.Ok())
                (this->*feld)[k - 1] = text;
        }
    }
}

qint64 Zeugnisdaten::GenutzteHalbjahre()
{
    // The record has room for six half-years; a rule file with more of them
    // must not make the writer or the reader reach past the arrays. Without a
    // rule file nothing is dropped.
    if (!APOHalter::APODaten)
        return Halbjahre;
    // A rule file with 8 half-years gives 6, one with 4 gives 4.
    return std::clamp<qint64>(APOHalter::APODaten->HalbjahrMax(), 0, Halbjahre);
}

// Entries beyond the written groups stay in memory but do not reach the file: with 4 half-years,
// those of 5 and 6 are missing after reloading.
void Zeugnisdaten::Speichern(Datenstrom& strom) const
{
    const qint64 gruppen = GenutzteHalbjahre();
    strom.SchreibeInt16(gruppen);
    for (qint64 k = 1; k <= gruppen; ++k) {
        for (Feld feld : Gruppenfolge)
            strom.SchreibeText16Gekuerzt(strom.Freitext((this->*feld)[k - 1]));
    }
}

std::shared_ptr<Zeugnisdaten> Zeugnisdaten::Clone() const
{
    // QString copies share nothing observable: each is copied on write.
    return std::make_shared<Zeugnisdaten>(*this);
}

QString Zeugnisdaten::Lies(const Eintraege& feld, qint64 h)
{
    // Half-year 0 is the document's current half-year.
    if (h == 0)
        h = Dokumentzugang::Dokument().AktuellesHalbjahr();
    // A current half-year taken from the document passes the same range check as one handed in.
    return feld[Index(h)];
}

QString Zeugnisdaten::LiesKopfnote(const Eintraege& feld, qint64 h)
{
    return APODatei::KopfZahlInNote(Lies(feld, h));
}

// Unlike Lies, this does not resolve half-year 0, which therefore throws in every setter.
void Zeugnisdaten::Setze(Eintraege& feld, qint64 h, const QString& text)
{
    feld[Index(h)] = text;
}

// The word becomes its digit before Setze checks the half-year; a bad half-year still leaves the
// entry as it was.
void Zeugnisdaten::SetzeKopfnote(Eintraege& feld, qint64 h, const QString& wort)
{
    Setze(feld, h, APODatei::KopfnoteInZahl(wort));
}

QString Zeugnisdaten::AusserunterrichtLiefern(qint64 h) const
{
    return Lies(Ausserunterricht, h);
}
QString Zeugnisdaten::KonfliktLiefern(qint64 h) const
{
    return LiesKopfnote(Konflikt, h);
}
QString Zeugnisdaten::KooperationLiefern(qint64 h) const
{
    return LiesKopfnote(Kooperation, h);
}
QString Zeugnisdaten::LeistungLiefern(qint64 h) const
{
    return LiesKopfnote(Leistung, h);
}
QString Zeugnisdaten::SelbststaendigkeitLiefern(qint64 h) const
{
    return LiesKopfnote(Selbststaendigkeit, h);
}
QString Zeugnisdaten::SorgfaltLiefern(qint64 h) const
{
    return LiesKopfnote(Sorgfalt, h);
}
QString Zeugnisdaten::UnterrichtsveranstaltungLiefern(qint64 h) const
{
    return Lies(Unterrichtsveranstaltungen, h);
}
QString Zeugnisdaten::VerantwortungLiefern(qint64 h) const
{
    return LiesKopfnote(Verantwortung, h);
}
// The public setters take the value first and the half-year second, the reverse of Setze and
// SetzeKopfnote.
void Zeugnisdaten::AusserunterrichtSpeichern(const QString& text, qint64 h)
{
    Setze(Ausserunterricht, h, text);
}
QString Zeugnisdaten::BemerkungenLiefern(qint64 h) const
{
    return Lies(Bemerkungen, h);
}
void Zeugnisdaten::BemerkungenSpeichern(const QString& text, qint64 h)
{
    Setze(Bemerkungen, h, text);
}
void Zeugnisdaten::KonfliktSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Konflikt, h, wort);
}
void Zeugnisdaten::KooperationSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Kooperation, h, wort);
}
void Zeugnisdaten::LeistungSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Leistung, h, wort);
}
void Zeugnisdaten::SelbststaendigkeitSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Selbststaendigkeit, h, wort);
}
void Zeugnisdaten::SorgfaltSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Sorgfalt, h, wort);
}
void Zeugnisdaten::UnterrichtsveranstaltungSpeichern(const QString& text, qint64 h)
{
    Setze(Unterrichtsveranstaltungen, h, text);
}
void Zeugnisdaten::VerantwortungSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Verantwortung, h, wort);
}
// Social behaviour is a head grade as well, so it needs the translating pair, not Lies and Setze.
QString Zeugnisdaten::SozialverhaltenLiefern(qint64 h) const
{
    return LiesKopfnote(Sozialverhalten, h);
}
void Zeugnisdaten::SozialverhaltenSpeichern(const QString& wort, qint64 h)
{
    SetzeKopfnote(Sozialverhalten, h, wort);
}
