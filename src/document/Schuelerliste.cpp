#include "document/Schuelerliste.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelZufallsdaten.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "settings/Textdaten.h"
#include "student/Namenstabelle.h"
#include "student/Schueler.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace
{
// The order of people's names: German collation, letter case ignored.
QCollator NamensOrdnung()
{
    QCollator c(QLocale(QLocale::German, QLocale::Germany));
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

// Whether the new student goes in front of the one in the list: the name
// key of Einfuegen, an equal key going in front.
bool GehtVor(const Schueler& neu, const Schueler& vorhanden, const QLocale& deutsch)
{
    return Hilfsmittel::NameIstKleiner(neu.Basis->Name, neu.Basis->Vornamen, vorhanden.Basis->Name,
                                       vorhanden.Basis->Vornamen, deutsch);
}
} // namespace

// --- storage, order and positions -------------------------------------------

const std::shared_ptr<Schueler>& Schuelerliste::Stelle(qint64 position) const
{
    if (position < 1 || position > zSchueler.size())
        throw std::out_of_range("Schuelerliste: Position außerhalb der Liste");
    return zSchueler.at(position - 1);
}

std::shared_ptr<Schueler> Schuelerliste::Zeigen(qint64 position) const
{
    if (position < 0)
        throw std::out_of_range("Schuelerliste: negative Position");
    if (position == 0 || position > zSchueler.size())
        return std::make_shared<Schueler>();
    return zSchueler.at(position - 1);
}

qint64 Schuelerliste::LiefereNummerbyID(qint64 id) const
{
    auto eintrag = zNachID.constFind(id);
    // A student whose number was changed in place after all: the index is
    // built afresh rather than answer wrongly.
    if (eintrag != zNachID.cend() && eintrag->anzahl == 1 && eintrag->schueler->internID != id) {
        IndexNeuAufbauen();
        eintrag = zNachID.constFind(id);
    }
    if (eintrag == zNachID.cend())
        return 0;
    if (eintrag->anzahl == 1) {
        if (zPositionenGueltig)
            return zPositionen.value(id);
        if (const qint64 p = PositionNachNamen(*eintrag->schueler); p > 0) {
            // Many lookups of an unchanged list (a check run, a list window)
            // pay once for a table of all positions.
            if (++zSuchenSeitAenderung > 8 + zAnzahlSchueler / 64) {
                zPositionen.clear();
                zPositionen.reserve(zSchueler.size());
                for (qsizetype i = 0; i < zSchueler.size(); ++i)
                    zPositionen.insert(zSchueler.at(i)->internID, i + 1);
                zPositionenGueltig = true;
            }
            return p;
        }
        // Not where its name puts it: a name was changed in place, and the
        // list is no longer taken to be in order.
        zGeordnet = false;
    }
    for (qint64 i = 0; i < zSchueler.size(); ++i)
        if (zSchueler.at(i)->internID == id)
            return i + 1;
    return 0;
}

qint64 Schuelerliste::PositionNachNamen(const Schueler& schueler) const
{
    if (!zGeordnet)
        return 0;
    // The run of students with the same name key begins where Einfuegen
    // would put this one.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    auto stelle = std::partition_point(zSchueler.cbegin(), zSchueler.cend(), [&](const std::shared_ptr<Schueler>& s) {
        return !GehtVor(schueler, *s, deutsch);
    });
    for (; stelle != zSchueler.cend() && GehtVor(**stelle, schueler, deutsch); ++stelle)
        if ((*stelle)->internID == schueler.internID)
            return stelle - zSchueler.cbegin() + 1;
    return 0;
}

void Schuelerliste::IndexAufnehmen(const std::shared_ptr<Schueler>& schueler)
{
    IndexEintrag& eintrag = zNachID[schueler->internID];
    if (++eintrag.anzahl == 1)
        eintrag.schueler = schueler;
    zPositionenGueltig = false;
    zSuchenSeitAenderung = 0;
    zNachKennung.Aufnehmen(schueler);
    zNachNamen.Aufnehmen(schueler);
    zNachSchluesselname.Aufnehmen(schueler);
    zNachSchluesselkennung.Aufnehmen(schueler);
}

void Schuelerliste::IndexEntfernen(const std::shared_ptr<Schueler>& schueler, qint64 anzahlDanach)
{
    zNachNamen.Entfernen(schueler);
    zNachKennung.Entfernen(schueler);
    zNachSchluesselname.Entfernen(schueler);
    zNachSchluesselkennung.Entfernen(schueler);
    const qint64 id = schueler->internID;
    const auto eintrag = zNachID.find(id);
    if (eintrag != zNachID.end() && --eintrag->anzahl <= 0) {
        zNachID.erase(eintrag);
    } else if (eintrag != zNachID.end() && eintrag->anzahl == 1) {
        // Which of them is left is found by a walk.
        for (const auto& s : zSchueler)
            if (s->internID == id)
                eintrag->schueler = s;
    }
    zPositionenGueltig = false;
    zSuchenSeitAenderung = 0;
    // The numbers from the new count + 1 on must all be carried for the
    // search start to hold.
    const qint64 ab = anzahlDanach + 1;
    if (id >= ab && id < zFreiAb)
        zFreiAb = id;
    if (!zNachID.contains(ab))
        zFreiAb = 0;
}

void Schuelerliste::IndexNeuAufbauen() const
{
    zNachID.clear();
    zNachID.reserve(zSchueler.size());
    for (const auto& s : zSchueler) {
        IndexEintrag& eintrag = zNachID[s->internID];
        if (++eintrag.anzahl == 1)
            eintrag.schueler = s;
    }
    zPositionenGueltig = false;
    zSuchenSeitAenderung = 0;
    zFreiAb = 0;
    zNachKennung.Verwerfen();
    zNachNamen.Verwerfen();
    zNachSchluesselname.Verwerfen();
    zNachSchluesselkennung.Verwerfen();
}

namespace
{
// The key of an identifier in the index: every code point case-folded on
// its own, as the comparison ignoring letter case does.
QString Kennungsschluessel(const QString& kennung)
{
    QString schluessel;
    schluessel.reserve(kennung.size());
    for (const char32_t zeichen : kennung.toUcs4()) {
        const char32_t gefaltet = QChar::toCaseFolded(zeichen);
        if (QChar::requiresSurrogates(gefaltet)) {
            schluessel += QChar(QChar::highSurrogate(gefaltet));
            schluessel += QChar(QChar::lowSurrogate(gefaltet));
        } else {
            schluessel += QChar(char16_t(gefaltet));
        }
    }
    return schluessel;
}
} // namespace

void Schuelerindex::Eintragen(const std::shared_ptr<Schueler>& schueler)
{
    // The same object twice cannot be told apart by the index.
    const std::optional<QString> schluessel = zSchluessel(*schueler);
    if (!schluessel || zSchluesselVon.contains(schueler.get())) {
        Verwerfen();
        return;
    }
    zSchluesselVon.insert(schueler.get(), *schluessel);
    if (!schluessel->isEmpty())
        zNachSchluessel.insert(*schluessel, schueler);
}

void Schuelerindex::Aufnehmen(const std::shared_ptr<Schueler>& schueler)
{
    if (zGueltig)
        Eintragen(schueler);
}

void Schuelerindex::Entfernen(const std::shared_ptr<Schueler>& schueler)
{
    if (!zGueltig)
        return;
    const auto von = zSchluesselVon.constFind(schueler.get());
    if (von == zSchluesselVon.cend()) {
        Verwerfen();
        return;
    }
    zNachSchluessel.remove(*von, schueler);
    zSchluesselVon.erase(von);
}

bool Schuelerindex::Bereit(const QList<Schuelerplatz>& schueler)
{
    if (zGueltig)
        return true;
    zNachSchluessel.clear();
    zSchluesselVon.clear();
    zNachSchluessel.reserve(schueler.size());
    zSchluesselVon.reserve(schueler.size());
    zGueltig = true;
    for (const auto& s : schueler) {
        Eintragen(s);
        if (!zGueltig)
            break;
    }
    return zGueltig;
}

void Schuelerindex::Verwerfen()
{
    zGueltig = false;
    zNachSchluessel.clear();
    zSchluesselVon.clear();
}

std::optional<QString> Schuelerliste::KennungsschluesselVon(const Schueler& schueler)
{
    return Kennungsschluessel(schueler.SchildKennung);
}

void Schuelerliste::KennungenGeaendert()
{
    zNachKennung.Verwerfen();
    zNachSchluesselkennung.Verwerfen();
}

namespace
{
QString Hoechstzahl()
{
    return QLocale(QLocale::German, QLocale::Germany).toString(Schuelerliste::kHoechstzahl);
}
} // namespace

QString Schuelerliste::VollText()
{
    return QStringLiteral("Das Dokument enthält bereits %1 Schülerinnen und Schüler; mehr kann ein Dokument nicht "
                          "aufnehmen.")
        .arg(Hoechstzahl());
}

QString Schuelerliste::ImportZuGrossText(qint64 frei)
{
    return QStringLiteral("Der Import wurde nicht begonnen: er würde mehr neue Schülerinnen und Schüler anlegen, als "
                          "das Dokument noch aufnehmen kann (noch %1). Ein Dokument kann höchstens %2 Schülerinnen und "
                          "Schüler aufnehmen.")
        .arg(QLocale(QLocale::German, QLocale::Germany).toString(frei), Hoechstzahl());
}

QString Schuelerliste::Namensschluessel(const QString& name, const QString& vornamen)
{
    // Each code unit folded on its own, as the comparison ignoring letter
    // case folds it; every surrogate half (folded there with its partner as
    // one code point) becomes the same mark. Texts equal but for letter case
    // give the same key; the students of a key are compared as before.
    QString schluessel;
    schluessel.reserve(name.size() + vornamen.size() + 1);
    const auto falten = [&](const QString& text) {
        for (const QChar zeichen : text) {
            if (zeichen.isSurrogate()) {
                schluessel += QChar(QChar::ReplacementCharacter);
                continue;
            }
            const char32_t gefaltet = QChar::toCaseFolded(char32_t(zeichen.unicode()));
            if (QChar::requiresSurrogates(gefaltet)) {
                schluessel += QChar(QChar::highSurrogate(gefaltet));
                schluessel += QChar(QChar::lowSurrogate(gefaltet));
            } else {
                schluessel += QChar(char16_t(gefaltet));
            }
        }
    };
    falten(name);
    schluessel += QChar(u'\0');
    falten(vornamen);
    return schluessel;
}

std::optional<QString> Schuelerliste::NamensschluesselVon(const Schueler& schueler)
{
    if (!schueler.Basis)
        return std::nullopt;
    return Namensschluessel(schueler.Basis->Name, schueler.Basis->Vornamen);
}

void Schuelerliste::NamenGeaendert()
{
    zNachNamen.Verwerfen();
    zNachSchluesselname.Verwerfen();
}

Schuelerliste::Kennungsfund Schuelerliste::KennungSuchen(const QString& kennung) const
{
    for (int versuch = 0; versuch < 2 && zNachKennung.Bereit(zSchueler); ++versuch) {
        const QList<std::shared_ptr<Schueler>> traeger = zNachKennung.Traeger(Kennungsschluessel(kennung));
        if (traeger.isEmpty())
            return {nullptr, 0, true};
        if (traeger.size() > 1)
            return {};
        const std::shared_ptr<Schueler>& s = traeger.first();
        // An identifier changed in place without notice: built afresh.
        if (s->SchildKennung.compare(kennung, Qt::CaseInsensitive) != 0) {
            zNachKennung.Verwerfen();
            continue;
        }
        const qint64 p = LiefereNummerbyID(s->internID);
        if (p > 0 && zSchueler.at(p - 1) == s)
            return {s, p, true};
        return {};
    }
    return {};
}

qint64 Schuelerliste::FindeNaechstenIndex(qint64 position) const
{
    return position == zAnzahlSchueler ? 1 : position + 1;
}

qint64 Schuelerliste::FindeVorherigenIndex(qint64 position) const
{
    return position == 1 ? zAnzahlSchueler : position - 1;
}

qint64 Schuelerliste::LIefereNeueInterneID() const
{
    // The numbers below zFreiAb were found carried before, and a student
    // added since only raised the count: the search goes on from there, so
    // a run of new students costs each a step or so.
    qint64 kandidat = std::max(zFreiAb, zAnzahlSchueler + 1);
    while (zNachID.contains(kandidat) || zVorgemerkt.contains(kandidat))
        ++kandidat;
    zFreiAb = kandidat;
    return kandidat;
}

qint64 Schuelerliste::NeueInterneIDVormerken()
{
    const qint64 id = LIefereNeueInterneID();
    ++zVorgemerkt[id];
    return id;
}

void Schuelerliste::VormerkungAufheben(qint64 id)
{
    const auto eintrag = zVorgemerkt.find(id);
    if (eintrag == zVorgemerkt.end())
        return;
    if (--eintrag.value() <= 0)
        zVorgemerkt.erase(eintrag);
    // The number may be free again below the search start.
    zFreiAb = 0;
}

void Schuelerliste::EigeneNummer(Schueler& schueler) const
{
    if (zNachID.contains(schueler.internID))
        schueler.internID = LIefereNeueInterneID();
}

qint64 Schuelerliste::Ersetzen(qint64 position, const std::shared_ptr<Schueler>& schueler)
{
    if (!schueler)
        return 0;
    // A changed student whose place in the name order stays is put in
    // place: an import of thousands of records does not shift the list
    // twice for each of them.
    if (position > 0) {
        // A position above the count is an error before anything changes.
        const std::shared_ptr<Schueler> bisher = Stelle(position);
        if (zGeordnet && BleibtAnSeinerStelle(position - 1, *schueler)) {
            zSchueler[position - 1] = schueler;
            IndexEntfernen(bisher, zSchueler.size() - 1);
            EigeneNummer(*schueler);
            IndexAufnehmen(schueler);
            KUVRADaten::DateiGeaendert();
            return position;
        }
    }
    if (position != 0)
        LoescheSchueler(position);
    EigeneNummer(*schueler);
    const qint64 neu = Einfuegen(schueler);
    KUVRADaten::DateiGeaendert();
    return neu;
}

void Schuelerliste::Eintragen(qint64 position, const std::shared_ptr<Schueler>& schueler)
{
    Stelle(position);
    if (!schueler)
        return;
    const std::shared_ptr<Schueler> bisher = zSchueler.at(position - 1);
    zSchueler[position - 1] = schueler;
    IndexEntfernen(bisher, zSchueler.size());
    EigeneNummer(*schueler);
    IndexAufnehmen(schueler);
    zFreiAb = 0;
    // Without re-sorting the student may stand out of name order.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    if ((position > 1 && !GehtVor(*zSchueler.at(position - 2), *schueler, deutsch)) ||
        (position < zSchueler.size() && !GehtVor(*schueler, *zSchueler.at(position), deutsch)))
        zGeordnet = false;
    KUVRADaten::DateiGeaendert();
}

void Schuelerliste::LoescheSchuelerMenge(const Menge& indizes)
{
    // From the top down, so that the indices still to be visited stay valid.
    bool entfernt = false;
    for (qint64 i = zSchueler.size() - 1; i >= 0; --i) {
        if (indizes.Enthalten(i)) {
            zSchueler.removeAt(i);
            --zAnzahlSchueler;
            entfernt = true;
        }
    }
    if (entfernt) {
        IndexNeuAufbauen();
        if (zSchueler.isEmpty())
            zGeordnet = true;
    }
    KUVRADaten::DateiGeaendert();
}

MengePtr Schuelerliste::SortiereSchuelerMenge(const Menge& schueler) const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        if (schueler.Enthalten(s->internID))
            ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

MengePtr Schuelerliste::Schuelermenge() const
{
    auto ergebnis = std::make_shared<Menge>();
    for (const auto& s : zSchueler)
        ergebnis->Einfuegen(s->internID);
    return ergebnis;
}

qint64 Schuelerliste::Einfuegen(const std::shared_ptr<Schueler>& schueler)
{
    // In front of the first student the new one goes before; in a list in
    // name order that place is found by halving.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const auto davor = [&](const std::shared_ptr<Schueler>& vorhanden) {
        return !GehtVor(*schueler, *vorhanden, deutsch);
    };
    const auto stelle = zGeordnet ? std::partition_point(zSchueler.cbegin(), zSchueler.cend(), davor)
                                  : std::find_if_not(zSchueler.cbegin(), zSchueler.cend(), davor);
    const qsizetype i = stelle - zSchueler.cbegin();
    EinfuegenBei(i, schueler);
    return i + 1;
}

bool Schuelerliste::BleibtAnSeinerStelle(qsizetype stelle, const Schueler& schueler) const
{
    // The halving of Einfuegen over the list without the student at the
    // place, step by step as std::partition_point takes it, so that the
    // place found is the one removing and inserting would give.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    qsizetype erste = 0;
    qsizetype laenge = zSchueler.size() - 1;
    while (laenge > 0) {
        const qsizetype haelfte = laenge >> 1;
        const qsizetype mitte = erste + haelfte;
        const Schueler& vorhanden = *zSchueler.at(mitte < stelle ? mitte : mitte + 1);
        if (!GehtVor(schueler, vorhanden, deutsch)) {
            erste = mitte + 1;
            laenge -= haelfte + 1;
        } else {
            laenge = haelfte;
        }
    }
    return erste == stelle;
}

void Schuelerliste::EinfuegenBei(qsizetype stelle, const std::shared_ptr<Schueler>& schueler)
{
    zSchueler.insert(stelle, schueler);
    ++zAnzahlSchueler;
    IndexAufnehmen(schueler);
}

void Schuelerliste::LoescheSchueler(qint64 position)
{
    if (position <= 0)
        return;
    const std::shared_ptr<Schueler> schueler = Stelle(position);
    zSchueler.removeAt(position - 1);
    --zAnzahlSchueler;
    IndexEntfernen(schueler, zSchueler.size());
    if (zSchueler.isEmpty())
        zGeordnet = true;
}

void Schuelerliste::Laden(Datenstrom& strom, qint64 version)
{
    zNeueNummern.clear();
    const qint64 anzahl = strom.LeseInt16();
    // Identifiers and the internal number take at least seven bytes.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, 7))
        return;
    // Each student read goes behind the students of the same name, unlike
    // Einfuegen, which puts a new one in front of them: so the list keeps the
    // file's order among equal names and an unchanged document saves to the
    // same bytes. A list in name order stays so, and the place is found by
    // halving; one out of order (Eintragen does not sort) gets a scan.
    const bool geordnet = zGeordnet;
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto schueler = std::make_shared<Schueler>(strom, version);
        if (!strom.Ok())
            break;
        const auto davor = [&](const std::shared_ptr<Schueler>& vorhanden) {
            return GehtVor(*vorhanden, *schueler, deutsch);
        };
        const auto stelle = geordnet ? std::partition_point(zSchueler.cbegin(), zSchueler.cend(), davor)
                                     : std::find_if_not(zSchueler.cbegin(), zSchueler.cend(), davor);
        EinfuegenBei(stelle - zSchueler.cbegin(), schueler);
    }
    // As many numbers in the index as students: every number is its
    // student's own, as in every document but a damaged or an old one.
    if (!strom.Ok() || qsizetype(zNachID.size()) == zSchueler.size())
        return;
    // One number for several students: every writer and window finds "its"
    // student by the number, so each of them gets one of his own; the first
    // in list order, which every lookup found before, keeps it.
    QHash<qint64, std::shared_ptr<Schueler>> erster;
    for (const auto& s : zSchueler) {
        const auto gesehen = erster.constFind(s->internID);
        if (gesehen == erster.cend())
            erster.insert(s->internID, s);
        else
            zNeueNummern.push_back({s, *gesehen});
    }
    if (zNeueNummern.empty())
        return;
    for (const NeueNummer& n : zNeueNummern) {
        const qint64 neu = LIefereNeueInterneID();
        // Taken before the next search, which would find it free otherwise.
        zNachID[neu] = {n.schueler, 1};
        n.schueler->internID = neu;
    }
    IndexNeuAufbauen();
    KUVRADaten::DateiIDsGeaendert();
}

bool Schuelerliste::Speichern(Datenstrom& strom, bool anonym) const
{
    bool ok = strom.SchreibeInt16(zSchueler.size());
    if (!anonym) {
        for (qsizetype i = 0; ok && i < zSchueler.size(); ++i)
            ok = zSchueler.at(i)->Speichern(strom, false);
        return ok && strom.Ok();
    }
    // The sample names of all students are drawn first: a remark naming a
    // classmate names him by the sample names of his own record. The
    // teachers' names go as well; the copy keeps no teachers.
    Namenstabelle namen;
    std::vector<Basisdaten::Pseudonym> pseudonyme;
    pseudonyme.reserve(size_t(zSchueler.size()));
    for (const auto& s : zSchueler) {
        pseudonyme.push_back({Hilfsmittel::RandNachname(), Hilfsmittel::RandVorname()});
        namen.Person(s->Basis->Name, {s->Basis->Vornamen, s->Basis->Rufname}, pseudonyme.back().Name,
                     pseudonyme.back().Vorname);
    }
    if (const LehrerlistePtr& lehrer = KUVRADaten::alleLehrer)
        for (qint64 n = 1; n <= lehrer->AnzahlLehrer(); ++n)
            if (const LehrerPtr l = lehrer->Zeigen(n)) {
                const QString ersatz = Hilfsmittel::RandNachname();
                namen.Person(l->Name, {}, ersatz, ersatz);
            }
    for (qsizetype i = 0; ok && i < zSchueler.size(); ++i)
        ok = zSchueler.at(i)->AnonymSpeichern(strom, namen, pseudonyme.at(size_t(i)));
    strom.SetzeFreitextfilter(namen.Filter());
    return ok && strom.Ok();
}

// --- lookups ------------------------------------------------------------------

qint64 Schuelerliste::SchuelerID(qint64 position) const
{
    return Stelle(position)->internID;
}

QString Schuelerliste::LiefereSchuelerName(qint64 position) const
{
    return Stelle(position)->Name();
}

qint64 Schuelerliste::LIefereAPOID(qint64 position) const
{
    return Stelle(position)->Basis->APOVersion;
}

std::shared_ptr<LaufbahnDaten> Schuelerliste::LiefereLaufbahndatenNachHalbjahren(qint64 position,
                                                                                 const Menge& halbjahre) const
{
    return Zeigen(position)->LiefereLaufbahndatenNachHalbjahren(halbjahre);
}

std::shared_ptr<Schueler> Schuelerliste::ZeigenbyID(qint64 id) const
{
    return Zeigen(LiefereNummerbyID(id));
}

std::shared_ptr<Schueler> Schuelerliste::LiefereSchuelerbyID(qint64 id) const
{
    const auto eintrag = zNachID.constFind(id);
    if (eintrag != zNachID.cend() && eintrag->anzahl == 1 && eintrag->schueler->internID == id)
        return eintrag->schueler;
    // Found by position: a repeated number, a miss, or a stale entry.
    const qint64 p = LiefereNummerbyID(id);
    return p > 0 ? Stelle(p) : nullptr;
}

QString Schuelerliste::LIefereNamebyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Name() : QString();
}

qint64 Schuelerliste::LiefereAPObyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Basis->APOVersion : -1;
}

std::shared_ptr<Basisdaten> Schuelerliste::LiefereBasisdatenbyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Basis : nullptr;
}

std::shared_ptr<Zeugnisdaten> Schuelerliste::LiefereZeugnisbyID(qint64 id) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->Zeugnis : nullptr;
}

std::shared_ptr<Kurs> Schuelerliste::LiefereKursbyID(qint64 id, const QString& fach, qint64 h) const
{
    const std::shared_ptr<Schueler> s = LiefereSchuelerbyID(id);
    return s ? s->LiefereKurs(fach, h) : nullptr;
}

bool Schuelerliste::SchuelerFachSchriftlichInHalbjahr(qint64 id, const QString& fach, qint64 h) const
{
    const KursPtr kurs = LiefereKursbyID(id, fach, h);
    return kurs && kurs->IstMarkiert(5);
}

qint64 Schuelerliste::SchuelerNummerZuBuchstabe(const QString& text) const
{
    if (zSchueler.isEmpty())
        return 0;
    const QCollator ordnung = NamensOrdnung();
    const QString gesucht = text.toUpper();
    for (qint64 p = 1; p < zSchueler.size(); ++p) {
        const QString anfang = zSchueler.at(p - 1)->Name().left(1);
        if (ordnung.compare(anfang, gesucht) >= 0)
            return p;
    }
    return zSchueler.size();
}

// --- change handlers ------------------------------------------------------------

void Schuelerliste::LoescheAllePruefergebnisse()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->PruefergebnisseLoeschen();
    KUVRADaten::DateiGeaendert();
}

void Schuelerliste::MBasisTexteGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MBasisTexteGeaendert();
}

void Schuelerliste::MStundenzahlGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MStundenzahlGeaendert();
}

void Schuelerliste::MBasisZusatzdatenGeaendert()
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->MBasisZusatzdatenGeaendert();
}

void Schuelerliste::MNotenWurdenImportiert(const Menge& schueler)
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        if (schueler.Enthalten(Stelle(p)->internID))
            Stelle(p)->MNotenWurdenImportiert();
}

void Schuelerliste::MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    const qint64 p = LiefereNummerbyID(schueler);
    if (p == 0 || !KUVRADaten::Basistexte)
        return;
    const std::shared_ptr<Schueler>& s = Stelle(p);
    for (qint64 i = 0; i <= KUVRADaten::Basistexte->MaxBausteine(); ++i) {
        if (!Vergleich(KUVRADaten::Basistexte->Bezeichnung(i), name))
            continue;
        // The student's modules stand in the order of the document's.
        const SchuelerTextBausteinPtr baustein = s->TextBausteine ? s->TextBausteine->ZeigeBaustein(i) : nullptr;
        if (!baustein)
            throw std::out_of_range("Schuelerliste: der Schüler hat diesen Textbaustein nicht");
        baustein->Vorhanden = true;
        baustein->derText = text;
        KUVRADaten::DateiGeaendert();
        return;
    }
}
