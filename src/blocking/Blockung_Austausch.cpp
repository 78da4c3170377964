// The blocking as the documents that outside programs read: the course lists
// of the web platform, the courses of the timetable program (JSON and XML)
// and the blocking of Velko. They read the blocking and the document through
// the blocking environment and change nothing.
#include "blocking/Blockung.h"
#include "blocking/BlockungsUmgebung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "core/Dialoge.h"
#include "core/HilfsmittelDatum.h"
#include "core/Menge.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <nlohmann/json.hpp>

namespace
{
using Json = nlohmann::ordered_json;

// Lists start as an empty object and become an array with their first
// element, so a list that receives none is written as {}.
void Anhaengen(Json& liste, Json element)
{
    // push_back on a JSON object throws for an element like these, so the placeholder object has
    // to be replaced first. The replacement drops whatever the object held, which is why it may be
    // used for lists alone.
    if (!liste.is_array())
        liste = Json::array();
    liste.push_back(std::move(element));
}

std::string Text(const QString& text)
{
    // toStdString yields UTF-8, the encoding the JSON library expects in its strings.
    return text.toStdString();
}

// A block of a course's part-blocking: the class text followed by the
// block's name, and the block's identifier.
Json Kopplung(const QString& klasse, const Teilblockung& teil, qint64 block)
{
    // The key order in the output is the order of these assignments, because Json is the ordered
    // variant; moving lines here or in the exports below changes the document's text. Class "Q1"
    // and block name "A" give the kuerzel "Q1A".
    Json kopplung = Json::object();
    kopplung["kuerzel"] = Text(klasse + teil.BlockBezeichnung(block));
    kopplung["kennung"] = Text(teil.BlockID(block));
    return kopplung;
}

// The couplings in the order of the course's block set.
Json Kopplungen(const QString& klasse, const Teilblockung& teil, const KursDaten& kurs)
{
    // Set elements are text, counted from 1, and are turned into block numbers before the
    // part-blocking is asked for name and identifier. A course without blocks yields {}.
    Json liste = Json::object();
    for (qint64 i = 1; i <= kurs.Bloecke->Anzahl(); ++i)
        Anhaengen(liste, Kopplung(klasse, teil, kurs.Bloecke->Element(i).toLongLong()));
    return liste;
}

qint64 Wochenstunden(const Kursgruppe& gruppe)
{
    // The hours belong to the subject, not to the single course, and are looked up separately for
    // LK groups and the others.
    return BlockungsUmgebung::Aktuell().FachStunden(gruppe.Fach, gruppe.IstLK());
}

// The student's course-kind code from the markings of his course: the first
// of the Abitur subjects 1 to 4 and the written course 5, else an oral
// basic course (also without a course of the subject).
QString Kursartcode(const MengePtr& markierung)
{
    // Marking m stands at index m - 1, and the loop runs upwards, so the lowest marking wins: a
    // set with 3 and 5 gives AB3, not GKS. A null set and a set without 1 to 5 both end at GKM.
    static const char* const codes[] = {"LK1", "LK2", "AB3", "AB4", "GKS"};
    if (markierung) {
        for (qint64 m = 1; m <= 5; ++m) {
            if (markierung->Enthalten(m))
                return QString::fromLatin1(codes[m - 1]);
        }
    }
    return QStringLiteral("GKM");
}

// XML 1.0 admits no control characters but tab, line feed and carriage
// return; a stored text that holds one loses it rather than breaking the
// document.
QString XMLText(const QString& text)
{
    QString sauber;
    sauber.reserve(text.size());
    for (const QChar c : text) {
        // The test works on UTF-16 units. The halves of a surrogate pair lie far above 0x20, so
        // characters outside the basic plane survive intact.
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
            sauber.append(c);
    }
    return sauber;
}

// Wraps a short name in an element of its own, as in <fach><kuerzel>M</kuerzel></fach>; the text
// is filtered by XMLText on the way.
void XMLKuerzel(QXmlStreamWriter& xml, const QString& element, const QString& kuerzel)
{
    xml.writeStartElement(element);
    xml.writeTextElement(QStringLiteral("kuerzel"), XMLText(kuerzel));
    xml.writeEndElement();
}
} // namespace

Json Blockung::AlsJSON2Portavo(bool alleKurse, const Menge& kursIDs) const
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    const qint64 aktuell = umgebung.AktuellesHalbjahr();
    // Two half-years are in play: the class text comes from the blocking's own, while the
    // lernabschnitt header and the students' markings come from the environment's current one.
    // They differ when the blocking belongs to another half-year than the current one.
    const QString klasse = umgebung.LernabschnittDaten(Halbjahr).Klasse;
    const BlockungsUmgebung::Abschnitt abschnitt = umgebung.LernabschnittDaten(aktuell);

    Json lernabschnitt = Json::object();
    lernabschnitt["schuljahr"] = Text(QString::number(abschnitt.Schuljahr));
    lernabschnitt["halbjahr"] = Text(QString::number(abschnitt.Halbjahr));
    lernabschnitt["bezeichnung"] = Text(abschnitt.Bezeichnung);

    Json kurslisten = Json::object();
    QString ausgelassen;
    KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64, qint64, qint64 k) {
        // With alleKurse set, kursIDs is not consulted. Courses left out here are deliberately not
        // gathered for the warning.
        if (!alleKurse && !kursIDs.Enthalten(kurs.ID))
            return;
        const QString nummer = QString::number(k);
        Json eintraege = Json::object();
        // The walk goes over the environment's student list rather than the course's set, so the
        // entries follow the order of that list.
        for (qint64 p = 1; p <= umgebung.AnzahlSchueler(); ++p) {
            const qint64 id = umgebung.SchuelerID(p);
            if (!kurs.Schueler->Enthalten(id))
                continue;
            const BlockungsUmgebung::Personalien daten = umgebung.SchuelerPersonalien(id);
            // A student lacking surname, first names or birthday is left out silently. If this
            // hits everyone in the course, it counts as empty below.
            if (daten.Name.isEmpty() || daten.Vornamen.isEmpty() || daten.Geburtstag.isEmpty())
                continue;
            Json schueler = Json::object();
            schueler["nachname"] = Text(daten.Name);
            schueler["vorname"] = Text(daten.Vornamen);
            schueler["geburtsdatum"] = Text(Hilfsmittel::ErzeugeISOTimeAusString(daten.Geburtstag));
            schueler["klasse"] = Text(klasse);
            Json eintrag = Json::object();
            eintrag["schueler"] = std::move(schueler);
            eintrag["kursart"] = Text(Kursartcode(umgebung.SchuelerMarkierung(id, gruppe.Fach, aktuell)));
            Anhaengen(eintraege, std::move(eintrag));
        }
        // Anhaengen turns the object into an array with the first entry, so a value that is still
        // an object means no student was added. Such a course is not exported, and its name goes
        // into the text for the warning.
        if (!eintraege.is_array()) {
            ausgelassen += gruppe.Fach + u' ' + gruppe.KursArt + u' ' + nummer + u'\n';
            return;
        }
        Json liste = Json::object();
        liste["istKlassenliste"] = false;
        liste["bezeichnung"] = Text(klasse + u' ' + gruppe.Fach + u' ' + gruppe.KursArt + u' ' + nummer);
        liste["lehrer"] = Text(kurs.LiefereLehrerKuerzel());
        liste["klassenkuerzel"] = Text(klasse);
        liste["fach"] = Text(gruppe.Fach);
        liste["kursID"] = Text(kurs.ID);
        liste["kursart"] = Text(gruppe.KursArt);
        liste["eintraege"] = std::move(eintraege);
        Anhaengen(kurslisten, std::move(liste));
    });
    // One warning covers all omitted courses, shown after the walk; the document is still returned
    // without them.
    if (!ausgelassen.isEmpty())
        Dialoge::WarnungMitZusatz(
            QStringLiteral("Folgende Kurse werden nicht an Portavo übergeben, weil die Kursliste leer ist: "),
            ausgelassen);

    Json wurzel = Json::object();
    wurzel["lernabschnitt"] = std::move(lernabschnitt);
    wurzel["kurslisten"] = std::move(kurslisten);
    return wurzel;
}

Json Blockung::AlsJSON2Horavi() const
{
    const QString klasse = BlockungsUmgebung::Aktuell().LernabschnittDaten(Halbjahr).Klasse;
    Json kurse = Json::object();
    KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64, qint64 k) {
        // t is the position of the course's part-blocking; it is needed because names and
        // identifiers of blocks are kept there.
        const Teilblockung& teil = *zTeilBlockung[size_t(t)];
        Json eintrag = Json::object();
        eintrag["kennung"] = Text(kurs.ID);
        // Kind and number run together here, "M GK2", while AlsJSON2Portavo puts a space between
        // them, "M GK 2".
        eintrag["kursbezeichnung"] = Text(gruppe.Fach + u' ' + gruppe.KursArt + QString::number(k));
        Json fach = Json::object();
        fach["kuerzel"] = Text(gruppe.Fach);
        eintrag["fach"] = std::move(fach);
        Json klassenobjekt = Json::object();
        klassenobjekt["kuerzel"] = Text(klasse);
        eintrag["klasse"] = std::move(klassenobjekt);
        const QString kuerzel = kurs.LiefereLehrerKuerzel();
        // A course without a teacher gets no lehrer key at all, rather than one with empty values.
        if (!kuerzel.isEmpty()) {
            Json lehrer = Json::object();
            lehrer["kuerzel"] = Text(kuerzel);
            lehrer["info"] = Text(kurs.LiefereLehrerName());
            eintrag["lehrer"] = std::move(lehrer);
        }
        eintrag["alleKopplungen"] = Kopplungen(klasse, teil, kurs);
        // Written as a JSON number, unlike the year and half-year in the other exports, which are
        // written as text.
        eintrag["stundenzahl"] = Wochenstunden(gruppe);
        Anhaengen(kurse, std::move(eintrag));
    });
    Json wurzel = Json::object();
    wurzel["kuvra2horavi"] = std::move(kurse);
    return wurzel;
}

// Builds the XML in memory through a buffer. Every start element is closed by hand in reverse
// order, so an added element needs its own writeEndElement before the enclosing one.
QString Blockung::AlsXML() const
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // Written to a device, the declaration names its encoding, UTF-8.
    QXmlStreamWriter xml(&puffer);
    // Without formatting no line breaks or indents get between the elements.
    xml.setAutoFormatting(false);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QStringLiteral("kurseKuvra2Horavi"));
    KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64, qint64) {
        const Teilblockung& teil = *zTeilBlockung[size_t(t)];
        // The class is looked up per course from the half-year of its part-blocking, not once from
        // the half-year of the blocking as in the JSON exports.
        const QString klasse = umgebung.LernabschnittDaten(teil.Halbjahr).Klasse;
        xml.writeStartElement(QStringLiteral("kurs"));
        xml.writeTextElement(QStringLiteral("ID"), XMLText(kurs.ID));
        XMLKuerzel(xml, QStringLiteral("fach"), gruppe.Fach);
        XMLKuerzel(xml, QStringLiteral("klasse"), klasse);
        xml.writeStartElement(QStringLiteral("alleKopplungen"));
        // Empty characters close the opening tag, so that an empty list is
        // written with both tags.
        xml.writeCharacters(QString());
        for (qint64 i = 1; i <= kurs.Bloecke->Anzahl(); ++i)
            XMLKuerzel(xml, QStringLiteral("kopplung"),
                       klasse + teil.BlockBezeichnung(kurs.Bloecke->Element(i).toLongLong()));
        // Closes alleKopplungen; the end element after the hours closes kurs.
        xml.writeEndElement();
        xml.writeTextElement(QStringLiteral("stundenAnzahl"), QString::number(Wochenstunden(gruppe)));
        xml.writeEndElement();
    });
    // An empty root, too, keeps both tags.
    xml.writeCharacters(QString());
    // The root's end tag ends the text: no line end follows it.
    xml.writeEndElement();
    // The buffer writes straight into bytes, so the text is complete here without closing the
    // buffer.
    return QString::fromUtf8(bytes);
}

Json Blockung::AlsJSON2Velko() const
{
    const BlockungsUmgebung& umgebung = BlockungsUmgebung::Aktuell();
    // Header, class and couplings all use the blocking's own half-year; the current one plays no
    // part, unlike in AlsJSON2Portavo.
    const BlockungsUmgebung::Abschnitt abschnitt = umgebung.LernabschnittDaten(Halbjahr);
    Json lernabschnitt = Json::object();
    lernabschnitt["schuljahr"] = Text(QString::number(abschnitt.Schuljahr));
    lernabschnitt["halbjahr"] = Text(QString::number(abschnitt.Halbjahr));
    lernabschnitt["klasse"] = Text(abschnitt.Klasse);
    lernabschnitt["stufe"] = Text(abschnitt.Stufe);

    Json kurse = Json::object();
    KurseDurchlaufen([&](const Kursgruppe& gruppe, KursDaten& kurs, qint64 t, qint64, qint64) {
        const Teilblockung& teil = *zTeilBlockung[size_t(t)];
        Json eintrag = Json::object();
        eintrag["kennung"] = Text(kurs.ID);
        eintrag["bezeichnung"] = Text(gruppe.KursBezeichnung);
        eintrag["kursart"] = Text(gruppe.KursArt);
        Json fach = Json::object();
        fach["kuerzel"] = Text(gruppe.Fach);
        fach["bezeichnung"] = Text(umgebung.FachName(gruppe.Fach));
        eintrag["fach"] = std::move(fach);
        Json schuelerliste = Json::object();
        for (qint64 p = 1; p <= umgebung.AnzahlSchueler(); ++p) {
            const qint64 id = umgebung.SchuelerID(p);
            // Membership is the sole condition here. Students with incomplete personal data stay
            // in the list, and a course without students is exported with alleSchueler as {}.
            if (!kurs.Schueler->Enthalten(id))
                continue;
            const BlockungsUmgebung::Personalien daten = umgebung.SchuelerPersonalien(id);
            Json schueler = Json::object();
            schueler["kennung"] = Text(daten.GUID);
            schueler["nachname"] = Text(daten.Name);
            schueler["vorname"] = Text(daten.Vornamen);
            // The birthday goes out as the environment delivers it, without the ISO conversion
            // that AlsJSON2Portavo applies.
            schueler["geburtsdatum"] = Text(daten.Geburtstag);
            schueler["schildkennung"] = Text(daten.SchildKennung);
            Anhaengen(schuelerliste, std::move(schueler));
        }
        eintrag["alleSchueler"] = std::move(schuelerliste);
        // The class text comes from the header's section, so the prefix of the couplings matches
        // the klasse field written above.
        eintrag["alleKopplungen"] = Kopplungen(abschnitt.Klasse, teil, kurs);
        eintrag["stundenzahl"] = Wochenstunden(gruppe);
        Anhaengen(kurse, std::move(eintrag));
    });
    Json wurzel = Json::object();
    wurzel["lernabschnitt"] = std::move(lernabschnitt);
    wurzel["kuvra2velkoBlockung"] = std::move(kurse);
    return wurzel;
}
