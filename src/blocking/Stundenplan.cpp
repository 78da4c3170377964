/*
 * Stores timetable entries as texts in a set and edits them by splitting at "*", comparing key
 * fields as text and joining again. As the text is the entry itself, a changed field means taking
 * the old entry out and inserting a new one. Bulk removals instead rebuild the whole set text in
 * AlleEntnehmen. The loops walk a list of entries fetched once at their start, so the set may
 * change under them.
 */
#include "blocking/Stundenplan.h"

#include "blocking/Blockmengen.h"
#include "core/Datenstrom.h"
#include "core/Feldgrenzen.h"

#include <algorithm>

namespace
{
const QString Stern = QStringLiteral("*");

// Plain digits without grouping or leading zeros. Keys are compared as text, so 7 matches "7" but
// not a stored "07".
QString Dezimal(qint64 n)
{
    return QString::number(n);
}

// The key fields of an entry equal the plain decimal texts of the arguments.
bool Passt(const QStringList& felder, qint64 version, qint64 block, qint64 tag, qint64 stunde)
{
    return felder.size() >= 4 && felder[0] == Dezimal(version) && felder[1] == Dezimal(block) &&
        felder[2] == Dezimal(tag) && felder[3] == Dezimal(stunde);
}

// A room or label of a stored entry (so without a separator of its own)
// through the stream's free-text filter. The sample names are letters;
// should a replacement hold a separator all the same, it gives way to a
// blank, so that the entry keeps its fields. A longer name in its place may
// not carry the field past what a short text holds.
QString Gefiltert(const Datenstrom& strom, const QString& feld)
{
    QString text = strom.Freitext(feld);
    if (text == feld)
        return text;
    text.replace(QLatin1Char('*'), QLatin1Char(' '));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    // The limit is the larger of the short-text size and the field's own length: a 10-byte room
    // may grow to 255 bytes, a 300-byte one may stay at 300.
    const qint64 grenze = std::max<qint64>(Feldgrenzen::KurzerText, feld.toUtf8().size());
    return QString::fromUtf8(Datenstrom::Utf8Gekuerzt(text, grenze));
}
} // namespace

Stundenplan::Stundenplan(Datenstrom& strom, qint64 version)
    : Menge(strom, version)
{
    if (version < 1 || version > 23)
        return;
    // The entries must be fetched before the set is emptied. An old "3*1*2*R5*M" then returns as
    // "1*3*1*2*R5*M".
    const QStringList eintraege = Blockmengen::Elemente(*this);
    Menge::Leeren();
    for (const QString& e : eintraege)
        Einfuegen(QStringLiteral("1*") + e);
}

// A copy made through the base type is still a Stundenplan and keeps its plan methods.
std::shared_ptr<Menge> Stundenplan::Clone() const
{
    return PlanClone();
}

std::shared_ptr<Stundenplan> Stundenplan::PlanClone() const
{
    auto kopie = std::make_shared<Stundenplan>();
    kopie->SetzeText(Text());
    return kopie;
}

bool Stundenplan::FeldZulaessig(const QString& text)
{
    return !text.contains(QLatin1Char('*')) && !text.contains(QLatin1Char(','));
}

bool Stundenplan::Eintragen(const StundenplanDaten& daten)
{
    if (!FeldZulaessig(daten.Raum) || !FeldZulaessig(daten.KursInfo))
        return false;
    // All six fields are written even when room and label are empty: version 1, block 3, day 2,
    // lesson 4 gives "1*3*2*4**".
    Einfuegen(QStringList {Dezimal(daten.Version), Dezimal(daten.BlockNr), Dezimal(daten.Tag), Dezimal(daten.Stunde),
                           daten.Raum, daten.KursInfo}
                  .join(Stern));
    return true;
}

bool Stundenplan::GefiltertSpeichern(Datenstrom& strom) const
{
    const QStringList eintraege = Blockmengen::Elemente(*this);
    // No entries are stored as the plan's own text: joined, they would be ",,".
    if (eintraege.isEmpty())
        return Menge::Speichern(strom);
    QStringList gefiltert;
    gefiltert.reserve(eintraege.size());
    for (const QString& eintrag : eintraege) {
        QStringList felder = eintrag.split(Stern);
        // Version, block, day and lesson come first; room and label after.
        for (qsizetype i = 4; i < felder.size(); ++i)
            felder[i] = Gefiltert(strom, felder[i]);
        gefiltert << felder.join(Stern);
    }
    // The text is in its stored form already: the set takes it unchanged.
    return Menge(QLatin1Char(',') + gefiltert.join(QLatin1Char(',')) + QLatin1Char(',')).Speichern(strom);
}

bool Stundenplan::EintragVorhanden(qint64 version, qint64 block, qint64 tag, qint64 stunde) const
{
    for (const QString& e : Blockmengen::Elemente(*this)) {
        if (Passt(e.split(Stern), version, block, tag, stunde))
            return true;
    }
    return false;
}

// An empty result can mean no matching entry or an entry without a room; EintragVorhanden tells
// the two apart.
QString Stundenplan::ZeigeRaum(qint64 version, qint64 block, qint64 tag, qint64 stunde) const
{
    for (const QString& e : Blockmengen::Elemente(*this)) {
        const QStringList felder = e.split(Stern);
        if (Passt(felder, version, block, tag, stunde))
            return felder.value(4);
    }
    return {};
}

void Stundenplan::SetzeRaum(qint64 version, qint64 block, qint64 tag, qint64 stunde, const QString& raum)
{
    if (!FeldZulaessig(raum))
        return;
    for (const QString& e : Blockmengen::Elemente(*this)) {
        QStringList felder = e.split(Stern);
        if (!Passt(felder, version, block, tag, stunde))
            continue;
        Entnehmen(e);
        // A stored entry may end after its key fields. Padding makes index 4 valid, so "1*3*2*4"
        // becomes "1*3*2*4*R5"; a label that is present stays behind the room.
        while (felder.size() < 5)
            felder.append(QString());
        felder[4] = raum;
        Einfuegen(felder.join(Stern));
        return;
    }
}

bool Stundenplan::Loeschen(qint64 version, qint64 block, qint64 tag, qint64 stunde)
{
    for (const QString& e : Blockmengen::Elemente(*this)) {
        if (Passt(e.split(Stern), version, block, tag, stunde)) {
            Entnehmen(e);
            return true;
        }
    }
    return false;
}

template <typename Bedingung>
void Stundenplan::AlleEntnehmen(Bedingung passt)
{
    // Every kept entry is enclosed by commas: two give ",a,b,", none gives ",". The order of the
    // kept entries does not change.
    QString behalten = QStringLiteral(",");
    bool entnommen = false;
    for (const QString& e : Blockmengen::Elemente(*this)) {
        if (passt(e.split(Stern))) {
            entnommen = true;
        } else {
            behalten += e + QLatin1Char(',');
        }
    }
    // Without a match the set text is not touched at all.
    if (entnommen)
        SetzeText(behalten);
}

void Stundenplan::Loeschen(qint64 block)
{
    const QString b = Dezimal(block);
    // The size test comes before the index, so an entry too short to have a block field is kept.
    // The other conditions passed to AlleEntnehmen guard their index in the same way.
    AlleEntnehmen([&b](const QStringList& f) { return f.size() > 1 && f[1] == b; });
}

QString Stundenplan::ZeigeRaeume(qint64 version, qint64 block) const
{
    const QString v = Dezimal(version);
    const QString b = Dezimal(block);
    // The set merges equal rooms: two lessons in R1 give "R1", lessons in R1 and R2 give
    // "mehrere". Entries with a blank room are left out and do not count as a different room.
    Menge raeume;
    for (const QString& e : Blockmengen::Elemente(*this)) {
        const QStringList felder = e.split(Stern);
        if (felder.size() > 1 && felder[0] == v && felder[1] == b && !felder.value(4).trimmed().isEmpty())
            raeume.Einfuegen(felder.value(4));
    }
    if (raeume.Anzahl() == 0)
        return {};
    if (raeume.Anzahl() == 1)
        return raeume.Element(1);
    return QStringLiteral("mehrere");
}

void Stundenplan::SetzeRaeume(qint64 version, qint64 block, const QString& raum)
{
    if (!FeldZulaessig(raum))
        return;
    const QString v = Dezimal(version);
    const QString b = Dezimal(block);
    for (const QString& e : Blockmengen::Elemente(*this)) {
        QStringList felder = e.split(Stern);
        if (felder.size() < 2 || felder[0] != v || felder[1] != b)
            continue;
        // Unlike SetzeRaum, this goes on after the first match, so every entry of the block in
        // this version gets the room. The changed entries end up behind the others, in their
        // former order among themselves.
        Entnehmen(e);
        while (felder.size() < 5)
            felder.append(QString());
        felder[4] = raum;
        Einfuegen(felder.join(Stern));
    }
}

StundenplanDaten Stundenplan::ZeigePlandaten(qint64 i) const
{
    // Missing trailing fields read as empty texts, so short entries need no separate case.
    const QStringList felder = Element(i).split(Stern);
    StundenplanDaten daten;
    daten.Version = Blockmengen::Zahl(felder.value(0));
    daten.BlockNr = Blockmengen::Zahl(felder.value(1));
    daten.Tag = Blockmengen::Zahl(felder.value(2));
    daten.Stunde = Blockmengen::Zahl(felder.value(3));
    daten.Raum = felder.value(4);
    daten.KursInfo = felder.size() == 5 ? QString() : felder.value(5);
    return daten;
}

QString Stundenplan::ZeigeKursInfo(qint64 version, qint64 tag, qint64 stunde) const
{
    const QString v = Dezimal(version);
    const QString t = Dezimal(tag);
    const QString s = Dezimal(stunde);
    // The block is not compared: should several blocks share the slot, the entry that comes first
    // in the set supplies the label.
    for (const QString& e : Blockmengen::Elemente(*this)) {
        const QStringList f = e.split(Stern);
        if (f.size() >= 4 && f[0] == v && f[2] == t && f[3] == s)
            return f.value(5);
    }
    return {};
}

void Stundenplan::TagLoeschen(qint64 tag)
{
    const QString t = Dezimal(tag);
    AlleEntnehmen([&t](const QStringList& f) { return f.size() > 2 && f[2] == t; });
}

void Stundenplan::StundeLoeschen(qint64 stunde)
{
    const QString s = Dezimal(stunde);
    AlleEntnehmen([&s](const QStringList& f) { return f.size() > 3 && f[3] == s; });
}

void Stundenplan::VersionLoeschen(qint64 version)
{
    // Renumbering changes the key of later entries, so the plan is built anew in a second object
    // while the positions in this one stay valid. Removing version 1 drops its entries and turns
    // those of version 2 into version 1. Each entry passes through Eintragen and so comes out with
    // six fields.
    Stundenplan neu;
    const qint64 n = Anzahl();
    for (qint64 i = 1; i <= n; ++i) {
        StundenplanDaten daten = ZeigePlandaten(i);
        if (daten.Version == version)
            continue;
        if (daten.Version > version)
            --daten.Version;
        // Fields of stored entries never hold "*" or ",", so nothing is refused.
        neu.Eintragen(daten);
    }
    SetzeText(neu.Text());
}

// Later versions keep their numbers here, unlike in VersionLoeschen. The inherited Leeren without
// an argument empties the whole plan.
void Stundenplan::Leeren(qint64 version)
{
    const QString v = Dezimal(version);
    AlleEntnehmen([&v](const QStringList& f) { return !f.isEmpty() && f[0] == v; });
}
