#include "forms/FormularBereich.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/MengeText.h"
#include "forms/Graphik.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace
{
// The shortest object record: a tag of three letters alone ("TBQ").
constexpr qint64 KleinsterObjektsatz = 4;

// A tag as a message shows it: printable characters only, not too long.
QString Lesbar(const QString& kennung)
{
    QString text;
    for (const QChar c : kennung) {
        if (text.size() >= 20) {
            text += QStringLiteral("…");
            break;
        }
        text += c.isPrint() ? c : QChar(u'?');
    }
    return text;
}
} // namespace

FormularBereich::FormularBereich(qint64 links, qint64 rechts, qint64 oben, qint64 unten, FormularLeinwand* fenster,
                                 bool datenbereich)
    : Oben(oben)
    , Unten(unten)
    , Links(links)
    , Rechts(rechts)
    , IstDatenbereich(datenbereich)
    , zFormularfenster(fenster)
{
    RahmenLeeren();
}

FormularBereich::FormularBereich(qint64 version, Datenstrom& strom, FormularLeinwand* fenster, bool datenbereich)
    : IstDatenbereich(datenbereich)
    , zFormularfenster(fenster)
{
    Links = strom.LeseInt16();
    Rechts = strom.LeseInt16();
    Oben = strom.LeseInt16();
    Unten = strom.LeseInt16();
    const qint64 letzter = strom.LeseLetzterIndex(KleinsterObjektsatz);
    for (qint64 i = 0; i <= letzter && strom.Ok(); ++i)
        ObjektLesen(version, strom);
    if (strom.Ok())
        VerbindungenLaden(version, strom);
    if (strom.Fehler())
        FormularObjekte.clear();
    RahmenLeeren();
}

FormularBereich::~FormularBereich() = default;

bool FormularBereich::ObjektLesen(qint64 version, Datenstrom& strom)
{
    const QString kennung = strom.LesePString();
    if (strom.Fehler())
        return false;
    if (kennung == QLatin1String(Rechteck::Kennung)) {
        auto objekt = std::make_unique<Rechteck>(version, strom, zFormularfenster);
        if (strom.Fehler())
            return false;
        FormularObjekte.push_back(std::move(objekt));
        return true;
    }
    if (kennung == QLatin1String(Textrechteck::Kennung)) {
        auto objekt = std::make_unique<Textrechteck>(version, strom, zFormularfenster);
        if (strom.Fehler())
            return false;
        FormularObjekte.push_back(std::move(objekt));
        return true;
    }
    if (kennung == QLatin1String(Tabelle::Kennung)) {
        auto objekt = std::make_unique<Tabelle>(version, strom, zFormularfenster);
        if (strom.Fehler())
            return false;
        FormularObjekte.push_back(std::move(objekt));
        return true;
    }
    // A record of this tag holds no fields and makes no object.
    if (kennung == QLatin1String("TBQ"))
        return true;
    if (kennung == QLatin1String(Graphik::Kennung)) {
        auto objekt = std::make_unique<Graphik>(version, strom, zFormularfenster);
        if (strom.Fehler())
            return false;
        FormularObjekte.push_back(std::move(objekt));
        return true;
    }
    // Without knowing its fields, the next record cannot be found.
    strom.SetzeFehler(QStringLiteral("Das Formular ist beschädigt: ein Objekt hat die unbekannte Kennung »%1«.")
                          .arg(Lesbar(kennung)));
    return false;
}

void FormularBereich::RahmenLeeren()
{
    ObjektRahmen = Rahmen(Rechts, Links, Unten, Oben);
}

Rechteck* FormularBereich::Objekt(qint64 index) const
{
    if (index < 0 || index >= AnzahlObjekte())
        return nullptr;
    return FormularObjekte[static_cast<size_t>(index)].get();
}

template <typename F>
void FormularBereich::FuerJedesObjekt(F&& f)
{
    for (const auto& objekt : FormularObjekte)
        f(*objekt);
}

void FormularBereich::ObjektNeu(std::unique_ptr<Rechteck> objekt)
{
    if (!objekt)
        return;
    Deaktivieren();
    Rechteck* neu = objekt.get();
    neu->Aktiv = true;
    FormularObjekte.insert(FormularObjekte.begin(), std::move(objekt));
    aktuellesObjekt = neu;
    zAktuelleObjekte.insert(zAktuelleObjekte.begin(), neu);
    ObjektRahmen.Anpassen(*neu);
}

void FormularBereich::Loeschen()
{
    std::unordered_set<const Rechteck*> geloescht;
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i) {
        Rechteck* objekt = FormularObjekte[static_cast<size_t>(i)].get();
        if (!objekt->Aktiv)
            continue;
        objekt->VerbindungenTrennen();
        geloescht.insert(objekt);
        FormularObjekte.erase(FormularObjekte.begin() + i);
    }
    // No reference of the area may outlive its object.
    const auto weg = [&](const Rechteck* r) { return geloescht.count(r) > 0; };
    FormularObjekteSortiert.erase(std::remove_if(FormularObjekteSortiert.begin(), FormularObjekteSortiert.end(), weg),
                                  FormularObjekteSortiert.end());
    for (Rechteck** verweis : {&aktuellesObjekt, &zStartObjekt, &zZielObjekt}) {
        if (weg(*verweis))
            *verweis = nullptr;
    }
    zAktuelleObjekte.clear();
    RahmenLeeren();
}

void FormularBereich::ZeichneDich()
{
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->ZeichneDich();
}

void FormularBereich::Deaktivieren()
{
    for (Rechteck* objekt : zAktuelleObjekte)
        objekt->Aktiv = false;
    zAktuelleObjekte.clear();
    RahmenLeeren();
}

void FormularBereich::ObjekteIndizieren()
{
    for (qint64 i = 0; i < AnzahlObjekte(); ++i)
        FormularObjekte[static_cast<size_t>(i)]->ObjektNummer = i;
}

void FormularBereich::SetzeOben(qint64 oben)
{
    const qint64 d = oben - Oben;
    FuerJedesObjekt([d](Rechteck& objekt) { objekt.BewegeUm(0, d); });
    Oben = oben;
    ObjektRahmen.BewegeUm(0, d);
}

void FormularBereich::SetzeUnten(qint64 unten)
{
    Unten = unten;
}

void FormularBereich::NeuesFormularFormat(qint64 rechts, qint64 oben, qint64 unten)
{
    const qint64 altesOben = Oben;
    FuerJedesObjekt([&](Rechteck& objekt) { objekt.BereichAendern(altesOben, oben, rechts, unten - oben); });
    Oben = oben;
    Unten = unten;
    Rechts = rechts;
    ObjektRahmen.BereichAendern(Rechts, Links, Unten, Oben);
}

bool FormularBereich::Speichern(Datenstrom& strom)
{
    // The edges are stored in 16 bits, cut as the record defines.
    bool ok = strom.SchreibeInt16(static_cast<qint16>(Links)) && strom.SchreibeInt16(static_cast<qint16>(Rechts)) &&
        strom.SchreibeInt16(static_cast<qint16>(Oben)) && strom.SchreibeInt16(static_cast<qint16>(Unten)) &&
        strom.SchreibeLetzterIndex(AnzahlObjekte());
    for (const auto& objekt : FormularObjekte) {
        if (!ok)
            break;
        ok = objekt->Speichern(strom);
    }
    if (ok)
        VerbindungenSpeichern(strom);
    return strom.Ok();
}

void FormularBereich::VerbindungenSpeichern(Datenstrom& strom)
{
    ObjekteIndizieren();
    std::unordered_map<const Rechteck*, qint64> nummer;
    for (const auto& objekt : FormularObjekte)
        nummer.emplace(objekt.get(), objekt->ObjektNummer);
    if (!strom.SchreibeLetzterIndex(AnzahlObjekte()))
        return;
    for (const auto& objekt : FormularObjekte) {
        // Each successor once, in the order of the list.
        QString text = QStringLiteral(",");
        std::unordered_set<qint64> drin;
        for (const Rechteck* sohn : objekt->VerbNachfolger) {
            const auto gefunden = nummer.find(sohn);
            if (gefunden == nummer.end() || !drin.insert(gefunden->second).second)
                continue;
            text += QString::number(gefunden->second);
            text += QLatin1Char(',');
        }
        if (!Menge(text).Speichern(strom))
            return;
    }
}

void FormularBereich::VerbindungenLaden(qint64 version, Datenstrom& strom)
{
    // Forms up to version 5 store each set with a one-byte length.
    const qint64 satzform = version <= 5 ? 1 : 2;
    const qint64 letzter = strom.LeseLetzterIndex(satzform);
    std::vector<Menge> saetze;
    for (qint64 j = 0; j <= letzter && strom.Ok(); ++j)
        saetze.emplace_back(strom, satzform);
    if (strom.Fehler())
        return;
    const qint64 anzahl = AnzahlObjekte();
    for (qint64 j = 0; j < static_cast<qint64>(saetze.size()); ++j) {
        const QString text = saetze[static_cast<size_t>(j)].Ausgeben();
        MengeText::JedesElement(text, [&](QStringView element) {
            bool zahl = false;
            const qint64 s = element.trimmed().toLongLong(&zahl);
            if (j >= anzahl || !zahl || s < 0 || s >= anzahl) {
                // A connection to or from an object that is not there.
                strom.SetzeFehler(QStringLiteral("Das Formular ist beschädigt: eine Verbindung im Bereich von %1 "
                                                 "bis %2 führt von Objekt %3 zu Objekt »%4«, doch der Bereich hat "
                                                 "%5 Objekte.")
                                      .arg(Oben)
                                      .arg(Unten)
                                      .arg(j)
                                      .arg(Lesbar(element.toString()))
                                      .arg(anzahl));
                return true;
            }
            Rechteck* vater = FormularObjekte[static_cast<size_t>(j)].get();
            Rechteck* sohn = FormularObjekte[static_cast<size_t>(s)].get();
            vater->VerbindenMitSohn(sohn);
            sohn->VerbindenMitVater(vater);
            return false;
        });
        if (strom.Fehler())
            return;
    }
}

void FormularBereich::TextBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    FuerJedesObjekt([&](Rechteck& o) { o.TextBausteinNeuBenennen(alt, neu); });
}

void FormularBereich::TextbausteineSuchen(Formular& formular)
{
    FuerJedesObjekt([&](Rechteck& o) { o.TextbausteineSuchen(formular); });
}

void FormularBereich::TextbausteinLoeschen(const QString& name)
{
    FuerJedesObjekt([&](Rechteck& o) { o.TextbausteinLoeschen(name); });
}

void FormularBereich::GlobalbausteinLoeschen(const QString& name)
{
    FuerJedesObjekt([&](Rechteck& o) { o.GlobalbausteinLoeschen(name); });
}

void FormularBereich::GlobalBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    FuerJedesObjekt([&](Rechteck& o) { o.GlobalBausteinNeuBenennen(alt, neu); });
}

void FormularBereich::WennDannBausteineSuchen(Formular& formular)
{
    FuerJedesObjekt([&](Rechteck& o) { o.WennDannBausteineSuchen(formular); });
}

void FormularBereich::AlleBausteineSuchen(Formular& formular)
{
    FuerJedesObjekt([&](Rechteck& o) { o.AlleBausteineSuchen(formular); });
}

void FormularBereich::WennDannBausteinLoeschen(const QString& name)
{
    FuerJedesObjekt([&](Rechteck& o) { o.WennDannBausteinLoeschen(name); });
}

void FormularBereich::WennDannBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    FuerJedesObjekt([&](Rechteck& o) { o.WennDannBausteinNeuBenennen(alt, neu); });
}

void FormularBereich::GlobalBausteineSuchen(Formular& formular)
{
    FuerJedesObjekt([&](Rechteck& o) { o.GlobalBausteineSuchen(formular); });
}
