// The timetable that the timetable program sends back: reading its document,
// checking it against the blocking and replacing the timetables of the
// blocking's courses. The whole document is read and checked before anything
// changes, and the new timetables are built beside the old ones, so a faulty
// element or a declined question leaves the blocking and the teachers as
// they were.
#include "blocking/Blockung.h"
#include "blocking/BlockungsUmgebung.h"
#include "blocking/KursDaten.h"
#include "blocking/Stundenplan.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Hilfsmittel.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace
{
// Opens the message whenever the document is rejected: unreadable text, a wrong root or faulty
// elements.
const QString JSONFehler = QStringLiteral("Ein Fehler beim JSON-Import ist aufgetreten: ");

// A placement as read.
struct Setzung
{
    // The three numbers are required, so these starting values never reach a timetable: a missing
    // key is a fault and drops the element. Only Raum may stay empty, for a placement without a
    // room.
    qint64 Version = 1;
    qint64 Tag = 0;
    qint64 Stunde = 0;
    QString Raum;
};

// A text value; a whole number stands for its decimal digits.
std::optional<QString> AlsText(const QJsonValue& wert)
{
    if (wert.isString())
        return wert.toString();
    if (wert.isDouble()) {
        const double d = wert.toDouble();
        // The bound lies just below 2^53, up to which a double holds every whole number exactly,
        // so the cast neither overflows nor changes a digit. 12 becomes "12", while 12.5 is no
        // text.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
    }
    return std::nullopt;
}

// A whole number; texts, truth values and fractions are none.
std::optional<qint64> AlsZahl(const QJsonValue& wert)
{
    if (!wert.isDouble())
        return std::nullopt;
    const double d = wert.toDouble();
    // The test for finite values comes first and the bound is the one in AlsText, so the cast
    // below is always defined. 3.0 passes as 3; the text "3" was already turned away above.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) >= 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(d);
}

QString Zitat(const QString& text)
{
    return u'"' + text + u'"';
}

// Collects the faults of one element; the first one counts.
class Pruefung
{
public:
    bool Fehlerfrei() const { return zFehler.isEmpty(); }
    QString Fehler() const { return zFehler; }
    void Melden(const QString& fehler)
    {
        // An empty text means "no fault", so a message passed in here must not be empty, or the
        // fault would go unnoticed.
        if (zFehler.isEmpty())
            zFehler = fehler;
    }

    // The text under the key of the object; empty and no fault when the key
    // is missing and not required. A text the document keeps in a field of
    // hoechstens bytes is a fault when it is longer: cut, a teacher's
    // abbreviation could name another teacher, and a room another room.
    QString Text(const QJsonObject& objekt, const QString& schluessel, bool noetig, const QString& ort = {},
                 qint64 hoechstens = -1)
    {
        // The caller passes ort already in quotation marks; "klasse" and the key kuerzel give
        // "klasse"/"kuerzel" in the message.
        const QString name = ort.isEmpty() ? Zitat(schluessel) : ort + u'/' + Zitat(schluessel);
        if (!objekt.contains(schluessel)) {
            if (noetig)
                Melden(name + QStringLiteral(" fehlt"));
            return {};
        }
        const std::optional<QString> text = AlsText(objekt.value(schluessel));
        if (!text) {
            Melden(name + QStringLiteral(" ist kein Text"));
            return {};
        }
        // The default of -1 switches the limit off. The length is counted in bytes, not in
        // characters.
        if (hoechstens >= 0 && !Feldgrenzen::Passt(*text, hoechstens)) {
            Melden(name + QStringLiteral(" ist länger als %1 Bytes").arg(hoechstens));
            return {};
        }
        return *text;
    }
    // The object under the key, or nullopt when it is missing (a fault when
    // required) or no object (always a fault).
    std::optional<QJsonObject> Objekt(const QJsonObject& objekt, const QString& schluessel, bool noetig)
    {
        if (!objekt.contains(schluessel)) {
            if (noetig)
                Melden(Zitat(schluessel) + QStringLiteral(" fehlt"));
            return std::nullopt;
        }
        const QJsonValue wert = objekt.value(schluessel);
        // A key that is present with the value null ends here too, so even an optional object has
        // to be left out entirely rather than set to null.
        if (!wert.isObject()) {
            Melden(Zitat(schluessel) + QStringLiteral(" ist kein Objekt"));
            return std::nullopt;
        }
        return wert.toObject();
    }

private:
    QString zFehler;
};
} // namespace

// A course element as read and checked.
struct Blockung::Plandokument
{
    struct Element
    {
        QString Kennung;
        QString Klasse;
        // Tells an element without a coupling from one whose coupling has no identifier, which is
        // allowed for unknown courses.
        bool MitKopplung = false;
        QString KopplungKennung;
        QString KopplungKuerzel;
        QString LehrerKuerzel;
        // The teacher's name where the element gives one.
        std::optional<QString> LehrerInfo;
        QString FachKuerzel;
        // The blocking's course of the identifier; none for an unknown one.
        KursDatenPtr Kurs;
        // Stays empty for an unknown course, whose placements are not read.
        std::vector<Setzung> Setzungen;
    };
    std::vector<Element> Elemente;
};

bool Blockung::PlanDokumentLesen(const QByteArray& text, QJsonObject& dokument)
{
    QString fehler;
    // The overload with the fault text does the work without any dialog; this one only adds the
    // message for callers that want it shown.
    if (PlanDokumentLesen(text, dokument, fehler))
        return true;
    Dialoge::Meldung(fehler);
    return false;
}

bool Blockung::PlanDokumentLesen(const QByteArray& text, QJsonObject& dokument, QString& fehler)
{
    // Emptied first, so that no failure leaves the caller with the content of an earlier document.
    dokument = QJsonObject();
    // Blank text is no reading fault and yields an empty object. An import of it is still refused
    // later, because JSONImportMoeglich then counts no course of the class.
    if (text.trimmed().isEmpty())
        return true;
    QJsonParseError lesefehler;
    const QJsonDocument gelesen = QJsonDocument::fromJson(text, &lesefehler);
    if (lesefehler.error != QJsonParseError::NoError) {
        fehler = JSONFehler + u'\n' + lesefehler.errorString() + QStringLiteral(" (Zeichen ") +
            QString::number(lesefehler.offset) + u')';
        return false;
    }
    // A list at the top level is valid JSON and passes the parser, but the import needs an object
    // to look up its root key.
    if (!gelesen.isObject()) {
        fehler = JSONFehler + u'\n' + QStringLiteral("Das Dokument ist kein JSON-Objekt.");
        return false;
    }
    dokument = gelesen.object();
    return true;
}

namespace
{
// The block of the course whose identifier the coupling names (the last of
// several), else the course's first block.
qint64 Zielblock(const KursDaten& kurs, const QString& kopplung, bool& gefunden)
{
    gefunden = false;
    // Element counts from 1. This first block is the answer whenever no block matches, and
    // gefunden then stays false.
    qint64 block = kurs.Bloecke->Element(1).toLongLong();
    // The course refers to its part-blocking only weakly. Once that is gone, no block identifier
    // can be compared and the first block has to do.
    const TeilblockungPtr teil = kurs.zTeilblockung.lock();
    if (!teil)
        return block;
    // The loop runs on after a match on purpose: if blocks 3 and 5 both carry the identifier, 5 is
    // returned.
    for (qint64 k = 1; k <= kurs.Bloecke->Anzahl(); ++k) {
        const qint64 n = kurs.Bloecke->Element(k).toLongLong();
        if (kopplung == teil->BlockID(n)) {
            block = n;
            gefunden = true;
        }
    }
    return block;
}
} // namespace

struct Blockung::Planimport::Stand
{
    // letzterTag is computed from rahmen, so rahmen must stay declared before it; members are
    // initialised in the order of their declaration.
    Stand(Blockung& b)
        : blockung(b)
        , rahmen(BlockungsUmgebung::Aktuell().Stundenplanrahmen())
        , letzterTag(rahmen.BisFreitag ? 5 : 6)
    {
    }
    // Checks element i and keeps it, or records what is wrong with it.
    void Element(qsizetype i);

    // Only a reference: the blocking has to outlive the import.
    Blockung& blockung;
    // Copied once at the start, so that all elements are measured against the same days and
    // lessons, even when the checking is spread over several calls.
    const BlockungsUmgebung::Planrahmen rahmen;
    const qint64 letzterTag;
    Plandokument plan;
    // At most one message per element, in the order of the document. A single entry stops the
    // whole import.
    QStringList fehler;
    // The message of a document whose root cannot hold the elements.
    QString abgewiesen;
    QJsonArray elemente;
    // Index from 0 of the next element to check; it equals the number of elements already checked.
    qsizetype naechstes = 0;
};

Blockung::Planimport::Planimport(Blockung& blockung, const QJsonObject& dokument)
    : zStand(std::make_unique<Stand>(blockung))
{
    // The list of all courses must be current before the first element is checked, because Element
    // looks up its identifier there.
    blockung.SammleAlleKurse();
    // A missing root key is no fault here and leaves the list empty. A root of the wrong kind is
    // only noted, as the constructor shows nothing; Uebernehmen reports it.
    if (dokument.contains(QStringLiteral("horavi2kuvra"))) {
        const QJsonValue wurzel = dokument.value(QStringLiteral("horavi2kuvra"));
        if (!wurzel.isArray())
            zStand->abgewiesen = JSONFehler + u'\n' + QStringLiteral("\"horavi2kuvra\" ist keine Liste.");
        else
            zStand->elemente = wurzel.toArray();
    }
}

// Defined here, where Stand is a complete type, since destroying the pointer to it needs the full
// definition.
Blockung::Planimport::~Planimport() = default;

qint64 Blockung::Planimport::Anzahl() const
{
    return zStand->elemente.size();
}

qint64 Blockung::Planimport::Geprueft() const
{
    return zStand->naechstes;
}

// Checks at most anzahl further elements and tells whether some are left, so a caller can split a
// long document into slices. With 10 elements and slices of 4 the calls return true, true and
// false.
bool Blockung::Planimport::Pruefen(qint64 anzahl)
{
    Stand& z = *zStand;
    // The position moves on whether the element is sound or faulty, so none is checked twice and
    // the loop always ends.
    for (qint64 n = 0; n < anzahl && z.naechstes < z.elemente.size(); ++n)
        z.Element(z.naechstes++);
    return z.naechstes < z.elemente.size();
}

void Blockung::Planimport::Stand::Element(qsizetype i)
{
    Pruefung p;
    Plandokument::Element e;
    const QJsonValue wert = elemente.at(i);
    if (!wert.isObject()) {
        // Messages count elements from 1, the list from 0.
        fehler.append(QStringLiteral("Element %1: kein Objekt").arg(i + 1));
        return;
    }
    const QJsonObject objekt = wert.toObject();
    e.Kennung = p.Text(objekt, QStringLiteral("kennung"), true);
    if (const auto klasse = p.Objekt(objekt, QStringLiteral("klasse"), true))
        e.Klasse = p.Text(*klasse, QStringLiteral("kuerzel"), true, QStringLiteral("\"klasse\""));
    // The lookup needs a sound identifier. After a fault Kurs stays empty, but then the element is
    // dropped at the end anyway.
    if (p.Fehlerfrei())
        e.Kurs = blockung.zAlleKursDaten->LiefereKursDatenByID(e.Kennung);
    // Decides how strict the rest is: an unknown course is merely listed for the user, so its
    // coupling needs no identifier and its placements are not looked at.
    const bool bekannt = e.Kurs != nullptr;
    if (const auto kopplung = p.Objekt(objekt, QStringLiteral("kopplung"), false)) {
        e.MitKopplung = true;
        e.KopplungKennung = p.Text(*kopplung, QStringLiteral("kennung"), bekannt, QStringLiteral("\"kopplung\""));
        e.KopplungKuerzel = p.Text(*kopplung, QStringLiteral("kuerzel"), false, QStringLiteral("\"kopplung\""));
    }
    if (const auto lehrer = p.Objekt(objekt, QStringLiteral("lehrer"), false)) {
        // Abbreviation and name go into the course and the teacher list,
        // each a short text of the document.
        e.LehrerKuerzel =
            p.Text(*lehrer, QStringLiteral("kuerzel"), true, QStringLiteral("\"lehrer\""), Feldgrenzen::KurzerText);
        // Keeps a missing name apart from an empty one: without the key LehrerInfo stays nullopt,
        // with an empty text it holds that text.
        if (lehrer->contains(QStringLiteral("info")))
            e.LehrerInfo =
                p.Text(*lehrer, QStringLiteral("info"), false, QStringLiteral("\"lehrer\""), Feldgrenzen::KurzerText);
    }
    if (const auto fach = p.Objekt(objekt, QStringLiteral("fach"), false))
        e.FachKuerzel = p.Text(*fach, QStringLiteral("kuerzel"), false, QStringLiteral("\"fach\""));

    // Only the placements of known courses are taken in, so only theirs
    // must be sound.
    if (bekannt && p.Fehlerfrei()) {
        const QJsonValue setzungen = objekt.value(QStringLiteral("setzungen"));
        if (!objekt.contains(QStringLiteral("setzungen")))
            p.Melden(QStringLiteral("\"setzungen\" fehlt"));
        else if (!setzungen.isArray())
            p.Melden(QStringLiteral("\"setzungen\" ist keine Liste"));
        // For a value that is no list toArray gives an empty one, so after the faults above the
        // loop has nothing to do.
        const QJsonArray liste = setzungen.toArray();
        for (qsizetype j = 0; j < liste.size() && p.Fehlerfrei(); ++j) {
            if (!liste.at(j).isObject()) {
                p.Melden(QStringLiteral("Setzung %1: kein Objekt").arg(j + 1));
                break;
            }
            const QJsonObject s = liste.at(j).toObject();
            // Each placement gets its own collector, so that its fault can be put behind the
            // placement's number before it goes to the element's collector.
            Pruefung q;
            Setzung setzung;
            for (const auto& [schluessel, ziel] : {std::pair {QStringLiteral("version"), &setzung.Version},
                                                   std::pair {QStringLiteral("tag"), &setzung.Tag},
                                                   std::pair {QStringLiteral("stunde"), &setzung.Stunde}}) {
                // A missing key and a value that is no whole number both end as nullopt; the
                // message below asks again which of the two it was.
                const std::optional<qint64> zahl =
                    s.contains(schluessel) ? AlsZahl(s.value(schluessel)) : std::nullopt;
                if (!zahl)
                    q.Melden(Zitat(schluessel) +
                             (s.contains(schluessel) ? QStringLiteral(" ist keine ganze Zahl")
                                                     : QStringLiteral(" fehlt")));
                else
                    *ziel = *zahl;
            }
            if (const auto raum = q.Objekt(s, QStringLiteral("raum"), false))
                setzung.Raum = q.Text(*raum, QStringLiteral("kuerzel"), true, QStringLiteral("\"raum\""),
                                      Stundenplan::MaxBytesFeld);
            // The ranges are tested only when all fields were read, one after the other, so the
            // first violation is reported. With BisFreitag set letzterTag is 5, and a placement
            // with tag 6 yields "Tag 6 liegt außerhalb der Stundenplanvorgaben (1 bis 5)". A
            // version has no upper limit here.
            if (q.Fehlerfrei() && setzung.Version < 1)
                q.Melden(QStringLiteral("Planversion %1 gibt es nicht").arg(setzung.Version));
            else if (q.Fehlerfrei() && (setzung.Tag < 1 || setzung.Tag > letzterTag))
                q.Melden(QStringLiteral("Tag %1 liegt außerhalb der Stundenplanvorgaben (1 bis %2)")
                             .arg(setzung.Tag)
                             .arg(letzterTag));
            else if (q.Fehlerfrei() &&
                     (setzung.Stunde < rahmen.ErsteStunde || setzung.Stunde > rahmen.LetzteStunde))
                q.Melden(QStringLiteral("Stunde %1 liegt außerhalb der Stundenplanvorgaben (%2 bis %3)")
                             .arg(setzung.Stunde)
                             .arg(rahmen.ErsteStunde)
                             .arg(rahmen.LetzteStunde));
            else if (q.Fehlerfrei() && !Stundenplan::FeldZulaessig(setzung.Raum))
                q.Melden(QStringLiteral("der Raum %1 enthält \"*\" oder \",\"").arg(Zitat(setzung.Raum)));
            if (!q.Fehlerfrei()) {
                p.Melden(QStringLiteral("Setzung %1: ").arg(j + 1) + q.Fehler());
                break;
            }
            e.Setzungen.push_back(setzung);
        }
    }
    if (!p.Fehlerfrei()) {
        // The identifier is added only if it could be read; otherwise the number alone has to lead
        // to the element.
        const QString name = e.Kennung.isEmpty() ? QString() : QStringLiteral(" (") + Zitat(e.Kennung) + u')';
        fehler.append(QStringLiteral("Element %1").arg(i + 1) + name + QStringLiteral(": ") + p.Fehler());
        return;
    }
    // Sound elements of unknown courses are kept as well, because JSONImportMoeglich counts and
    // lists them.
    plan.Elemente.push_back(std::move(e));
}

bool Blockung::Planimport::Uebernehmen()
{
    // Every element is checked first, whatever the caller left.
    while (Pruefen(std::numeric_limits<qint64>::max())) {
    }
    Stand& z = *zStand;
    if (!z.abgewiesen.isEmpty()) {
        Dialoge::Meldung(z.abgewiesen);
        return false;
    }
    Blockung& blockung = z.blockung;
    const Plandokument& plan = z.plan;
    const QStringList& fehler = z.fehler;
    if (!fehler.isEmpty()) {
        Dialoge::Meldung(JSONFehler + u'\n' + QStringLiteral("Der Stundenplan wurde nicht importiert.") + u'\n' +
                         fehler.join(u'\n'));
        return false;
    }

    // The last point at which the import can be declined. It has to stay ahead of the assignments
    // to courses and teachers below.
    if (!blockung.JSONImportMoeglich(plan))
        return false;

    // The new timetables beside the old ones.
    std::map<const KursDaten*, Stundenplan> plaene;
    // Every course gets an entry, also one the document does not mention. Such a course ends up
    // with an empty timetable, as the import replaces and does not merge.
    for (qint64 i = 1; i <= blockung.zAlleKursDaten->Anzahl(); ++i)
        plaene[blockung.zAlleKursDaten->Zeigen(i).get()];
    std::map<const KursDaten*, QString> lehrer;
    std::vector<std::pair<QString, std::optional<QString>>> lehrerliste;
    // Starts at 1, so the blocking has at least one plan version even when no placement comes in.
    qint64 hoechste = 1;
    StundenplanDaten daten;
    for (const Plandokument::Element& e : plan.Elemente) {
        if (!e.Kurs)
            continue;
        // Without an abbreviation the course keeps the teacher it has. If several elements of one
        // course name a teacher, the last one goes into the course, while the list keeps them all.
        if (!Hilfsmittel::NoSpace(e.LehrerKuerzel).isEmpty()) {
            lehrer[e.Kurs.get()] = e.LehrerKuerzel;
            lehrerliste.emplace_back(e.LehrerKuerzel, e.LehrerInfo);
        }
        bool gefunden = false;
        // Whether the coupling was found does not matter here: the placements go into the block
        // returned, be it the named one or the first.
        daten.BlockNr = Zielblock(*e.Kurs, e.MitKopplung ? e.KopplungKennung : QString(), gefunden);
        // Several elements may belong to the same course, for instance one per coupling; their
        // placements gather in one timetable.
        Stundenplan& neu = plaene[e.Kurs.get()];
        for (const Setzung& s : e.Setzungen) {
            daten.Version = s.Version;
            daten.Tag = s.Tag;
            daten.Stunde = s.Stunde;
            daten.Raum = s.Raum;
            neu.Eintragen(daten);
            // Placements of versions 1 and 3 make this 3, even if version 2 does not occur.
            hoechste = std::max(hoechste, s.Version);
        }
    }

    // One step that cannot fail: timetables, teachers, version count.
    for (qint64 i = 1; i <= blockung.zAlleKursDaten->Anzahl(); ++i) {
        const KursDatenPtr kurs = blockung.zAlleKursDaten->Zeigen(i);
        if (!kurs->Plan)
            kurs->Plan = std::make_shared<Stundenplan>();
        *kurs->Plan = plaene[kurs.get()];
        if (const auto l = lehrer.find(kurs.get()); l != lehrer.end())
            kurs->SetzeLehrerKuerzel(l->second);
    }
    for (const auto& [kuerzel, name] : lehrerliste)
        BlockungsUmgebung::Aktuell().LehrerUebernehmen(kuerzel, name);
    blockung.PlanVersionen = hoechste;
    // Sent last, so that listeners find timetables, teachers and version count already in place.
    Nachrichtenzentrum::MessagePlanImport();
    return true;
}

bool Blockung::JSONImport(const QJsonObject& dokument)
{
    // Checks and takes over in one go; the temporary import lives until the call returns.
    return Planimport(*this, dokument).Uebernehmen();
}

// Decides whether a sound document may be taken over. It only asks and warns, and changes nothing
// in the blocking.
bool Blockung::JSONImportMoeglich(const Plandokument& dokument) const
{
    const QString klasse = BlockungsUmgebung::Aktuell().LernabschnittDaten(Halbjahr).Klasse;
    qint64 uebertragen = 0;
    QList<QStringList> unbekannt;
    QList<QStringList> verschoben;
    for (const Plandokument::Element& e : dokument.Elemente) {
        // Counts and lists cover only the class of the blocking's half-year.
        if (e.Klasse != klasse)
            continue;
        ++uebertragen;
        const QStringList zeile {e.LehrerKuerzel, e.FachKuerzel, e.KopplungKuerzel};
        // An unknown course has no blocks to compare, so it is listed once as unknown and not as
        // moved too.
        if (!e.Kurs) {
            unbekannt.append(zeile);
            continue;
        }
        bool gefunden = false;
        // The same call as in Uebernehmen, here only for gefunden: false means the placements will
        // go to the course's first block.
        Zielblock(*e.Kurs, e.MitKopplung ? e.KopplungKennung : QString(), gefunden);
        if (!gefunden)
            verschoben.append(zeile);
    }
    if (uebertragen == 0) {
        Dialoge::Meldung(QStringLiteral("Die importierten Daten enthalten keine Kurse der ") + klasse);
        return false;
    }
    const QString ueberschriften = QStringLiteral("Lehrer\tFach\tBlock");
    // Only a notice; it does not stop the import.
    if (!verschoben.isEmpty())
        Dialoge::WarnungMitListe(
            QStringLiteral("Einige Stundenplandaten sind in HORAVI anderen Blöcken zugeordnet. Sie werden wieder in "
                           "ihre ursprünglichen Blöcke gesetzt.") +
                u'\n' +
                QStringLiteral("Das betrifft folgende %1 der übertragenen %2 Kurse:")
                    .arg(verschoben.size())
                    .arg(uebertragen),
            ueberschriften, verschoben);
    if (unbekannt.isEmpty())
        return true;
    Dialoge::WarnungMitListe(
        QStringLiteral(
            "Einige Stundenplandaten können nicht importiert werden, weil sie in KUVRA nicht bekannt sind!") +
            u'\n' +
            QStringLiteral("Das betrifft folgende %1 der übertragenen %2 Kurse:")
                .arg(unbekannt.size())
                .arg(uebertragen),
        ueberschriften, unbekannt);
    // Of 12 courses with 3 unknown, 9 remain and the user is asked. If all 12 are unknown, 0
    // remain and the import ends without a question.
    const qint64 rest = uebertragen - unbekannt.size();
    if (rest <= 0)
        return false;
    // The answer is negated: true from NeinJa stops the import.
    return !Modales::NeinJa(
        QStringLiteral("StundenplanImport"),
        QStringLiteral("Soll der Import dennoch mit den restlichen %1 Kursen abgeschlossen werden?").arg(rest),
        QString());
}
