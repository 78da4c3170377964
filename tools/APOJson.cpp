/*
 * Translates a rule file between its JSON source and its stored bytes, and back from the loaded
 * model. Kodieren walks the JSON in the order of the stored layout with one Kodierer, which looks
 * up a field, checks it and writes a value even when the check fails, so that one run can report
 * many faults. The bytes are handed out only if that run added no fault. Ausgeben takes the
 * opposite way and builds the JSON from an APODatei. Both sides spell the field names out by hand,
 * so a new or renamed field has to be changed in both.
 */
#include "APOJson.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Fach.h"
#include "rules/Fachgruppe.h"
#include "rules/GeRBereich.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/MarkElement.h"
#include "rules/MarkListe.h"
#include "rules/Markierung.h"
#include "rules/Note.h"
#include "rules/Notenbereich.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"

#include <functional>

namespace APOJson
{
namespace
{
// Writes the source field by field in the stored layout and collects every
// fault with its place ("Versionen[0].Markierungen[3].Faecher").
class Kodierer
{
public:
    // The fault list is held by reference and must outlive the encoder. It may already contain
    // entries, which stay untouched.
    Kodierer(QByteArray* ziel, QStringList& fehler)
        : zStrom(ziel)
        , zFehler(fehler)
    {
    }

    // Reports a missing field itself and returns nullptr, so the callers add a fault only for a
    // wrong type. The pointer leads into objekt and holds only as long as that is unchanged.
    const Json* Feld(const Json& objekt, const char* name, const QString& ort)
    {
        // The fault names the record and not the field, so a record of the wrong kind is reported
        // once for each field asked of it.
        if (!objekt.is_object()) {
            Fehler(ort, QStringLiteral("ist kein Objekt"));
            return nullptr;
        }
        auto it = objekt.find(name);
        if (it == objekt.end()) {
            Fehler(ort + QLatin1Char('.') + QLatin1String(name), QStringLiteral("fehlt"));
            return nullptr;
        }
        return &*it;
    }

    // Writes one byte for bytes == 1 and 16 bits otherwise. A missing, wrong or oversized number
    // is written as 0, which keeps the fields after it in place.
    void Zahl(const Json& objekt, const char* name, const QString& ort, int bytes)
    {
        const QString wo = ort + QLatin1Char('.') + QLatin1String(name);
        const Json* wert = Feld(objekt, name, ort);
        qint64 zahl = 0;
        if (wert && !wert->is_number_integer()) {
            Fehler(wo, QStringLiteral("ist keine ganze Zahl"));
        } else if (wert) {
            zahl = wert->get<qint64>();
            const qint64 grenze = bytes == 1 ? 127 : 32767;
            // The lower limit reaches one further than the upper: -128 to 127 for one byte, -32768
            // to 32767 for two. An LK of 200 is therefore reported as not fitting into 8 bits.
            if (zahl < -grenze - 1 || zahl > grenze) {
                Fehler(wo, QStringLiteral("%1 passt nicht in %2 Bit").arg(zahl).arg(bytes * 8));
                zahl = 0;
            }
        }
        // The write stands outside the checks because the stream needs a value here in each case.
        bytes == 1 ? zStrom.SchreibeInt8(zahl) : zStrom.SchreibeInt16(zahl);
    }

    // Takes only true and false; 0, 1 or a text counts as a fault and is stored as false.
    void Flag(const Json& objekt, const char* name, const QString& ort)
    {
        const Json* wert = Feld(objekt, name, ort);
        if (wert && !wert->is_boolean()) {
            Fehler(ort + QLatin1Char('.') + QLatin1String(name), QStringLiteral("ist kein Wahrheitswert"));
        }
        // is_boolean has to come before get, which throws on another type.
        zStrom.SchreibeBool(wert && wert->is_boolean() && wert->get<bool>());
    }

    // Only fetches the text and writes nothing. An empty result can mean a fault already reported
    // or a text that is empty in the source, which is allowed.
    QString TextVon(const Json& objekt, const char* name, const QString& ort)
    {
        const Json* wert = Feld(objekt, name, ort);
        if (wert && !wert->is_string()) {
            Fehler(ort + QLatin1Char('.') + QLatin1String(name), QStringLiteral("ist kein Text"));
            return QString();
        }
        return wert ? QString::fromStdString(wert->get<std::string>()) : QString();
    }

    // The limit counts UTF-8 bytes, not characters: 128 times "ü" makes 256 bytes and is refused.
    void PString(const Json& objekt, const char* name, const QString& ort)
    {
        Text(objekt, name, ort, 255, &Datenstrom::SchreibePString);
    }

    // For texts that may outgrow 255 bytes, such as formulas, check conditions and messages.
    void Text16(const Json& objekt, const char* name, const QString& ort)
    {
        Text(objekt, name, ort, 32767, &Datenstrom::SchreibeText16);
    }

    // A text of at most hoechstens UTF-8 bytes; a longer one is reported and
    // written empty, so that the rest of the file keeps its layout.
    void Text(const Json& objekt, const char* name, const QString& ort, qsizetype hoechstens,
              bool (Datenstrom::*schreibe)(const QString&))
    {
        QString text = TextVon(objekt, name, ort);
        if (text.toUtf8().size() > hoechstens) {
            Fehler(ort + QLatin1Char('.') + QLatin1String(name),
                   QStringLiteral("ist länger als %1 Bytes").arg(hoechstens));
            text.clear();
        }
        (zStrom.*schreibe)(text);
    }

    // A set: an array of its elements, each non-empty, without commas and
    // without surrounding blanks, as the set keeps its elements.
    void Set(const Json& objekt, const char* name, const QString& ort)
    {
        const QString wo = ort + QLatin1Char('.') + QLatin1String(name);
        const Json* wert = Feld(objekt, name, ort);
        QStringList elemente;
        if (wert && !wert->is_array()) {
            Fehler(wo, QStringLiteral("ist keine Liste"));
        } else if (wert) {
            // A bad element is reported with its index and left out, and the loop goes on, so that
            // one run names each bad element of the list.
            for (size_t i = 0; i < wert->size(); ++i) {
                const Json& e = (*wert)[i];
                const QString ewo = wo + QStringLiteral("[%1]").arg(i);
                if (!e.is_string()) {
                    Fehler(ewo, QStringLiteral("ist kein Text"));
                    continue;
                }
                const QString text = QString::fromStdString(e.get<std::string>());
                // The elements are joined by commas below, so "D,E" as one element would turn into
                // two.
                if (text.isEmpty() || text.contains(QLatin1Char(',')) || text.trimmed() != text) {
                    Fehler(ewo, QStringLiteral("»%1« ist kein gültiges Element einer Menge").arg(text));
                    continue;
                }
                elemente << text;
            }
        }
        // The set text has a comma at both ends: ["D", "E"] becomes ",D,E,". The empty list needs
        // its own case, since joining nothing would give ",," instead of ",".
        const Menge menge(elemente.isEmpty() ? QStringLiteral(",")
                                             : QLatin1Char(',') + elemente.join(QLatin1Char(',')) + QLatin1Char(','));
        // The length is measured on the text the set gives out, after it has taken in the
        // elements. If it is too long, an empty set takes its place in the stream.
        if (menge.Ausgeben().toUtf8().size() > 32767) {
            Fehler(wo, QStringLiteral("ist länger als 32767 Bytes"));
            Menge().Speichern(zStrom);
            return;
        }
        menge.Speichern(zStrom);
    }

    // Writes the number of entries and then lets record write each one. The place handed to record
    // carries the index, so nested lists build up places such as
    // "APO.Versionen[0].Prueflisten[2].Pruefungen[1]". record has to write the same fields for a
    // broken entry as for a good one.
    void Liste(const Json& objekt, const char* name, const QString& ort,
               const std::function<void(const Json&, const QString&)>& record)
    {
        const QString wo = ort + QLatin1Char('.') + QLatin1String(name);
        const Json* wert = Feld(objekt, name, ort);
        if (wert && !wert->is_array()) {
            Fehler(wo, QStringLiteral("ist keine Liste"));
        }
        // Covers both the missing field, which Feld has reported, and the wrong type reported just
        // above; either way an empty list is written.
        if (!wert || !wert->is_array()) {
            zStrom.SchreibeLetzterIndex(0);
            return;
        }
        // 32768 entries have the indices 0 to 32767, and 32767 is the highest value of a signed
        // 16-bit number.
        if (wert->size() > 32768) {
            Fehler(wo, QStringLiteral("hat mehr als 32768 Einträge"));
            zStrom.SchreibeLetzterIndex(0);
            return;
        }
        // Despite its name the call is handed the count and not the last index, just as the empty
        // list passes 0.
        zStrom.SchreibeLetzterIndex(qint64(wert->size()));
        for (size_t i = 0; i < wert->size(); ++i) {
            record((*wert)[i], wo + QStringLiteral("[%1]").arg(i));
        }
    }

    // Joins place and fault into one sentence: a missing Land gives "APO.Land fehlt."
    void Fehler(const QString& ort, const QString& was) { zFehler << ort + QLatin1Char(' ') + was + QLatin1Char('.'); }

    // Open to the functions outside the class, because Version and Farbe write to it directly and
    // Kodieren asks it for write errors.
    Datenstrom zStrom;
    QStringList& zFehler;
    // The source's format number, which decides the layout of the lists.
    qint64 zFormat = APODatei::Formatnummer;
};

// Has the name of the model class and hides it inside this namespace, which is why the functions
// further down write ::Fachgruppe for the class. The same holds for Notenbereich.
void Fachgruppe(Kodierer& k, const Json& g, const QString& o)
{
    k.Zahl(g, "ID", o, 2);
    k.PString(g, "Bezeichnung", o);
    k.Set(g, "Faecher", o);
}

// Checks each limit only for its width; the two are not compared with each other here.
void Notenbereich(Kodierer& k, const Json& n, const QString& o)
{
    k.PString(n, "Note", o);
    k.Zahl(n, "UntereGrenze", o, 2);
    k.Zahl(n, "ObereGrenze", o, 2);
}

// The order of the calls is the order of the bytes. Moving a line changes the file layout, even
// though the JSON source would look the same.
void Version(Kodierer& k, const Json& v, const QString& o)
{
    k.Zahl(v, "APOVersion", o, 2);
    k.PString(v, "APOName", o);
    k.Liste(v, "BasisFachgruppen", o, [&k](const Json& g, const QString& go) { Fachgruppe(k, g, go); });
    k.Liste(v, "Fachgruppen", o, [&k](const Json& g, const QString& go) { Fachgruppe(k, g, go); });
    k.Liste(v, "Markierungen", o, [&k](const Json& m, const QString& mo) {
        k.Zahl(m, "ID", mo, 2);
        k.PString(m, "Bezeichnung", mo);
        k.Flag(m, "FachMarkierung", mo);
        k.Flag(m, "manuell", mo);
        k.Flag(m, "Sichtbar", mo);
        // The order of the names in this list is the stored order of the six sets.
        for (const char* set : {"Faecher", "Halbjahre", "Folge", "Blockade", "loesch", "Ueber"}) {
            k.Set(m, set, mo);
        }
    });
    k.Liste(v, "Prueflisten", o, [&k](const Json& p, const QString& po) {
        // The key is "Id" here, unlike the "ID" of the other records; JSON keys are
        // case-sensitive.
        k.Zahl(p, "Id", po, 2);
        k.PString(p, "Bezeichnung", po);
        k.Flag(p, "Anzeigen", po);
        k.Liste(p, "Pruefungen", po, [&k](const Json& e, const QString& eo) {
            k.Zahl(e, "ID", eo, 2);
            k.Text16(e, "Pruefbedingung", eo);
            k.Text16(e, "Fehlermeldung", eo);
        });
    });
    k.Liste(v, "Marklisten", o, [&k](const Json& l, const QString& lo) {
        k.Zahl(l, "ID", lo, 2);
        k.Zahl(l, "mark", lo, 2);
        k.PString(l, "Bezeichnung", lo);
        // The search goal, from format 11 on; a list without one keeps the
        // point sum.
        if (k.zFormat >= MarkListe::FormatMitZiel) {
            // Ziel is the one field that may be missing. It is looked for first, because Feld
            // would report its absence, and an empty text is written in its place so that the
            // layout of this format is kept.
            if (l.is_object() && l.contains("Ziel"))
                k.Text16(l, "Ziel", lo);
            else
                k.zStrom.SchreibeText16(QString());
        } else if (l.is_object() && l.contains("Ziel")) {
            // Older formats have no room for a goal, so nothing is written. The fault keeps a goal
            // given in the source from getting lost unnoticed.
            k.Fehler(lo + QStringLiteral(".Ziel"),
                     QStringLiteral("gibt es erst ab Format %1").arg(MarkListe::FormatMitZiel));
        }
        k.Liste(l, "Elemente", lo, [&k](const Json& e, const QString& eo) { k.Text16(e, "zBeschreibung", eo); });
    });
    k.Liste(v, "Berechnungen", o, [&k](const Json& b, const QString& bo) {
        k.Zahl(b, "ID", bo, 2);
        k.PString(b, "Bezeichnung", bo);
        k.Text16(b, "Formel", bo);
    });
    k.Liste(v, "Notenbereiche", o, [&k](const Json& n, const QString& no) { Notenbereich(k, n, no); });
    k.Liste(v, "FHRNotenbereiche", o, [&k](const Json& n, const QString& no) { Notenbereich(k, n, no); });
    k.Liste(v, "GeRBereiche", o, [&k](const Json& g, const QString& go) {
        k.Set(g, "Faecher", go);
        k.Zahl(g, "VonMin", go, 2);
        k.Zahl(g, "Bis", go, 2);
        k.Set(g, "Halbjahre", go);
        k.Zahl(g, "Grenze", go, 2);
        k.Text16(g, "GeR", go);
    });
}

// Writes three 16-bit numbers in the order red, green, blue, whatever the source holds.
void Farbe(Kodierer& k, const Json& d, const QString& o)
{
    const Json* farbe = k.Feld(d, "Farbe", o);
    // White stands in for each part that is missing or refused; with a fault the bytes are
    // discarded anyway.
    qint64 teile[3] = {255, 255, 255};
    if (farbe && !(farbe->is_array() && farbe->size() == 3)) {
        k.Fehler(o + QStringLiteral(".Farbe"), QStringLiteral("ist keine Liste aus Rot, Grün und Blau"));
    } else if (farbe) {
        for (int i = 0; i < 3; ++i) {
            const Json& t = (*farbe)[i];
            // The type is tested first, since get would throw on a text. The range 0 to 255 is
            // narrower than the 16 bits stored.
            if (!t.is_number_integer() || t.get<qint64>() < 0 || t.get<qint64>() > 255) {
                k.Fehler(o + QStringLiteral(".Farbe[%1]").arg(i), QStringLiteral("liegt nicht zwischen 0 und 255"));
            } else {
                teile[i] = t.get<qint64>();
            }
        }
    }
    for (qint64 t : teile) {
        k.zStrom.SchreibeInt16(t);
    }
}

// The counterpart of Kodierer::Set. A null pointer gives an empty array, the same as an empty set.
Json SetAus(const MengePtr& menge)
{
    Json liste = Json::array();
    // The elements of a set are counted from 1 up to and including Anzahl.
    for (qint64 i = 1; menge && i <= menge->Anzahl(); ++i) {
        liste.push_back(menge->Element(i).toStdString());
    }
    return liste;
}

// The JSON library works with std::string in UTF-8, which toStdString yields; TextVon goes back
// with fromStdString.
std::string T(const QString& text)
{
    return text.toStdString();
}

Json GruppeAus(const ::Fachgruppe& g)
{
    return Json {{"ID", g.ID}, {"Bezeichnung", T(g.Bezeichnung)}, {"Faecher", SetAus(g.Faecher)}};
}

Json BereichAus(const ::Notenbereich& n)
{
    return Json {{"Note", T(n.Note)}, {"UntereGrenze", n.UntereGrenze}, {"ObereGrenze", n.ObereGrenze}};
}

// PruefungMax is taken as the last index, hence the <=; a value below 0 gives an empty array.
Json Pruefungen(const Pruefliste& p)
{
    Json liste = Json::array();
    for (qint64 k = 0; k <= p.PruefungMax(); ++k) {
        const auto e = p.PruefungZeigen(k);
        liste.push_back(
            Json {{"ID", e->ID}, {"Pruefbedingung", T(e->Pruefbedingung)}, {"Fehlermeldung", T(e->Fehlermeldung)}});
    }
    return liste;
}

// Wraps each text in an object of its own, because Version expects the field "zBeschreibung" there
// and not a bare text.
Json Elemente(const MarkListe& l)
{
    Json liste = Json::array();
    for (qint64 i = 0; i <= l.MarkElementMax(); ++i) {
        liste.push_back(Json {{"zBeschreibung", T(l.MarkElementZeigen(i)->zBeschreibung)}});
    }
    return liste;
}

// Calls f with the object each pointer in the list leads to, so the list must not hold null
// pointers.
template <typename Liste, typename F>
Json ListeAus(const Liste& liste, F&& f)
{
    // Starting from an array matters for empty lists: a default Json would stay null, and Liste
    // would refuse it when the source is encoded again.
    Json ergebnis = Json::array();
    for (const auto& e : liste) {
        ergebnis.push_back(f(*e));
    }
    return ergebnis;
}
} // namespace

QByteArray Kodieren(const Json& q, QStringList& fehler)
{
    QByteArray bytes;
    // The caller may pass a list that already has faults, so success is judged by what this run
    // adds.
    const qsizetype vorher = fehler.size();
    {
        Kodierer k(&bytes, fehler);
        const QString o = QStringLiteral("APO");
        // The format has to be known before the versions are encoded, since it decides on the
        // field Ziel. A missing or wrong one is passed over here, as Zahl reports it below; the
        // default format then applies to the rest of the run.
        if (q.is_object() && q.contains("Format") && q["Format"].is_number_integer())
            k.zFormat = q["Format"].get<qint64>();
        // These three numbers open the file in this order, and APOWerkzeug::Uebersetzen reads them
        // back singly before it builds the model.
        k.Zahl(q, "Format", o, 2);
        k.Zahl(q, "Release", o, 2);
        k.Zahl(q, "Kennung", o, 2);
        k.PString(q, "Land", o);
        k.Liste(q, "Faecher", o, [&k](const Json& f, const QString& fo) {
            k.PString(f, "Bezeichnung", fo);
            k.PString(f, "Kuerzel", fo);
            // LK and GK are the only numbers stored in a single byte.
            k.Zahl(f, "LK", fo, 1);
            k.Zahl(f, "GK", fo, 1);
        });
        k.Liste(q, "Halbjahre", o, [&k](const Json& h, const QString& ho) {
            k.Zahl(h, "ID", ho, 2);
            k.PString(h, "Bezeichnung", ho);
            k.PString(h, "Kuerzel", ho);
            k.Set(h, "erlaubteFaecher", ho);
            k.Zahl(h, "NotensystemID", ho, 2);
        });
        k.Liste(q, "Notensysteme", o, [&k](const Json& n, const QString& no) {
            k.Zahl(n, "ID", no, 2);
            k.PString(n, "Bezeichnung", no);
            k.Liste(n, "Noten", no, [&k](const Json& g, const QString& go) {
                k.PString(g, "Kuerzel", go);
                k.PString(g, "Bezeichnung", go);
                // Punkte is a text, while the numeric value of the grade stands in AlsWert.
                k.PString(g, "Punkte", go);
                k.Zahl(g, "AlsWert", go, 2);
            });
        });
        k.Liste(q, "Darstellungen", o, [&k](const Json& d, const QString& dox) {
            k.Zahl(d, "ID", dox, 2);
            k.PString(d, "Bezeichnung", dox);
            k.Flag(d, "FachMarkierung", dox);
            k.Flag(d, "FachDarstellen", dox);
            k.Flag(d, "FachZeichenAnzeigen", dox);
            k.PString(d, "FachZeichen", dox);
            k.Flag(d, "KurseDarstellen", dox);
            k.Flag(d, "KursZeichenAnzeigen", dox);
            k.PString(d, "KursZeichen", dox);
            k.Flag(d, "fett", dox);
            k.Flag(d, "geklammert", dox);
            k.Flag(d, "kursiv", dox);
            k.Flag(d, "unterstrichen", dox);
            k.Flag(d, "FarbeAnzeigen", dox);
            Farbe(k, d, dox);
        });
        k.Liste(q, "Versionen", o, [&k](const Json& v, const QString& vo) { Version(k, v, vo); });
        // A stream error is added only if the checks found nothing, so that it does not pile up on
        // faults with a precise place.
        if (k.zStrom.Fehler() && fehler.size() == vorher) {
            fehler << k.zStrom.Fehlermeldung();
        }
    }
    // With a fault the bytes contain substitutes such as 0 or empty texts, so none of them are
    // returned.
    if (fehler.size() > vorher) {
        return QByteArray();
    }
    return bytes;
}

// The keys have to match those Kodieren asks for. The first three differ from the members they
// come from: Format, for instance, is filled from APODateiVersion.
Json Ausgeben(const APODatei& d)
{
    Json j;
    j["Format"] = d.APODateiVersion;
    j["Release"] = d.APODateiRelease;
    j["Kennung"] = d.APOKennung;
    j["Land"] = T(d.APOLand);
    j["Faecher"] = ListeAus(d.zFaecher, [](const Fach& f) {
        return Json {{"Bezeichnung", T(f.Bezeichnung)}, {"Kuerzel", T(f.Kuerzel)}, {"LK", f.LK}, {"GK", f.GK}};
    });
    j["Halbjahre"] = ListeAus(d.zHalbjahre, [](const Halbjahr& h) {
        return Json {{"ID", h.ID},
                     {"Bezeichnung", T(h.Bezeichnung)},
                     {"Kuerzel", T(h.Kuerzel)},
                     {"erlaubteFaecher", SetAus(h.erlaubteFaecher)},
                     {"NotensystemID", h.NotensystemID}};
    });
    j["Notensysteme"] = ListeAus(d.zNotensystem, [](const Notensystem& n) {
        return Json {{"ID", n.ID}, {"Bezeichnung", T(n.Bezeichnung)}, {"Noten", ListeAus(n.zNote, [](const Note& g) {
                                                                           return Json {
                                                                               {"Kuerzel", T(g.Kuerzel)},
                                                                               {"Bezeichnung", T(g.Bezeichnung)},
                                                                               {"Punkte", T(g.Punkte)},
                                                                               {"AlsWert", g.AlsWert}};
                                                                       })}};
    });
    j["Darstellungen"] = ListeAus(d.zDarstellung, [](const MarkDarstellung& m) {
        return Json {{"ID", m.ID},
                     {"Bezeichnung", T(m.Bezeichnung)},
                     {"FachMarkierung", m.FachMarkierung},
                     {"FachDarstellen", m.FachDarstellen},
                     {"FachZeichenAnzeigen", m.FachZeichenAnzeigen},
                     {"FachZeichen", T(m.FachZeichen)},
                     {"KurseDarstellen", m.KurseDarstellen},
                     {"KursZeichenAnzeigen", m.KursZeichenAnzeigen},
                     {"KursZeichen", T(m.KursZeichen)},
                     {"fett", m.fett},
                     {"geklammert", m.geklammert},
                     {"kursiv", m.kursiv},
                     {"unterstrichen", m.unterstrichen},
                     {"FarbeAnzeigen", m.FarbeAnzeigen},
                     {"Farbe", Json::array({m.Farbe.red(), m.Farbe.green(), m.Farbe.blue()})}};
    });
    j["Versionen"] = ListeAus(d.APO, [](const APOGost& v) {
        Json vj;
        vj["APOVersion"] = v.APOVersion;
        vj["APOName"] = T(v.APOName);
        // GruppeAus serves both group lists, just as Kodieren uses one function for the two.
        vj["BasisFachgruppen"] = ListeAus(v.zBasisFachgruppen, GruppeAus);
        vj["Fachgruppen"] = ListeAus(v.zFachgruppen, GruppeAus);
        vj["Markierungen"] = ListeAus(v.zMarkierungen, [](const Markierung& m) {
            return Json {{"ID", m.ID},
                         {"Bezeichnung", T(m.Bezeichnung)},
                         {"FachMarkierung", m.FachMarkierung},
                         {"manuell", m.manuell},
                         {"Sichtbar", m.Sichtbar},
                         {"Faecher", SetAus(m.Faecher)},
                         {"Halbjahre", SetAus(m.Halbjahre)},
                         {"Folge", SetAus(m.Folge)},
                         {"Blockade", SetAus(m.Blockade)},
                         {"loesch", SetAus(m.loesch)},
                         {"Ueber", SetAus(m.Ueber)}};
        });
        vj["Prueflisten"] = ListeAus(v.zPruefliste, [](const Pruefliste& p) {
            return Json {{"Id", p.Id},
                         {"Bezeichnung", T(p.Bezeichnung)},
                         {"Anzeigen", p.Anzeigen},
                         {"Pruefungen", Pruefungen(p)}};
        });
        vj["Marklisten"] = ListeAus(v.zMarkliste, [](const MarkListe& l) {
            Json lj {{"ID", l.ID}, {"mark", l.mark}, {"Bezeichnung", T(l.Bezeichnung)}};
            // An empty goal is left out, which Kodieren turns back into an empty text. It also
            // keeps sources of older formats compilable, where the mere presence of Ziel is a
            // fault.
            if (!l.Ziel.isEmpty())
                lj["Ziel"] = T(l.Ziel);
            // Added after Ziel because ordered_json keeps the order of insertion, and the goal
            // precedes the elements in the rule file.
            lj["Elemente"] = Elemente(l);
            return lj;
        });
        vj["Berechnungen"] = ListeAus(v.zBerechnung, [](const Berechnung& b) {
            return Json {{"ID", b.ID}, {"Bezeichnung", T(b.Bezeichnung)}, {"Formel", T(b.Formel)}};
        });
        vj["Notenbereiche"] = ListeAus(v.zNotenbereich, BereichAus);
        vj["FHRNotenbereiche"] = ListeAus(v.zFHRNotenbereich, BereichAus);
        vj["GeRBereiche"] = ListeAus(v.zGeRBereich, [](const GeRBereich& g) {
            return Json {{"Faecher", SetAus(g.Faecher)},     {"VonMin", g.VonMin}, {"Bis", g.Bis},
                         {"Halbjahre", SetAus(g.Halbjahre)}, {"Grenze", g.Grenze}, {"GeR", T(g.GeR)}};
        });
        return vj;
    });
    return j;
}
} // namespace APOJson
