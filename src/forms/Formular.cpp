#include "forms/Formular.h"

#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/DarstellungKombinieren.h"
#include "rules/MarkDarstellung.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"

#include <QPageLayout>
#include <QPageSize>

#include <algorithm>

namespace
{
// The fewest bytes of one stored style, of a page (three area records) and
// of a stored module.
constexpr qint64 StilBytes = 2 + 2 + 1 + 2 + 1 + 5 + 6;
constexpr qint64 SeitenBytes = 3 * 10;
constexpr qint64 TextbausteinBytes = 1 + 2;
constexpr qint64 WennDannBytes = 1 + 1 + 1 + 1;

QPageLayout StandardLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

// Skips a block of bytes that the form does not keep, its length stored
// before it in 16 or 32 bits.
void Ueberspringen(Datenstrom& strom, bool lang, const char* was)
{
    const qint64 laenge = lang ? strom.LeseInt32() : strom.LeseInt16();
    if (strom.Fehler())
        return;
    if (laenge < 0 || laenge > strom.Rest()) {
        strom.SetzeFehler(
            QStringLiteral("Das Formular ist beschädigt: %1 ist länger als die Datei.").arg(QString::fromUtf8(was)));
        return;
    }
    strom.LeseBytes(laenge);
}
} // namespace

Formular::Formular(FormularLeinwand* fenster)
    : zFormularfenster(fenster)
    , zGefundeneTextBausteine(std::make_shared<Textdaten>())
    , zGefundeneGlobalBausteine(std::make_shared<Textdaten>())
    , zSetup(StandardLayout())
    , zGefundeneWennDannBausteine(std::make_shared<WennDannDaten>())
{
    DarstellungenUebernehmen();
    ErsteSeiteAnlegen(zSetup.SeitenBreite, zSetup.SeitenHoehe);
}

Formular::Formular(qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : zFormularfenster(fenster)
    , zGefundeneTextBausteine(std::make_shared<Textdaten>())
    , zGefundeneGlobalBausteine(std::make_shared<Textdaten>())
    , zGefundeneWennDannBausteine(std::make_shared<WennDannDaten>())
{
    DarstellungenUebernehmen();
    ErsteSeiteAnlegen(breite, hoehe);
}

void Formular::ErsteSeiteAnlegen(qint64 breite, qint64 hoehe)
{
    Seiten.push_back(FormularSeite::ErsteSeite(breite, hoehe, zFormularfenster));
    AktuelleSeitenNummer = 1;
    Geaendert = false;
}

Formular::Formular(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : zFormularfenster(fenster)
    , zGefundeneTextBausteine(std::make_shared<Textdaten>())
    , zGefundeneGlobalBausteine(std::make_shared<Textdaten>())
    , zGefundeneWennDannBausteine(std::make_shared<WennDannDaten>())
{
    AktVersion = version;
    if (version > Version) {
        strom.SetzeFehler(QStringLiteral("Das Formular wurde mit der Version %1 gespeichert; diese Programmversion "
                                         "liest Formulare bis zur Version %2.")
                              .arg(version)
                              .arg(Version));
        return;
    }
    // The oldest files have neither preview nor page format.
    const qint64 v = std::max<qint64>(version, 1);
    if (v >= 2 && v <= 7) {
        zSetup = FormularSetup(v, strom);
        Ueberspringen(strom, true, "die Vorschau");
    } else if (v == 8 || v == 9) {
        // The printer settings of these versions cannot be decoded here.
        Ueberspringen(strom, false, "die Druckereinstellung");
        Ueberspringen(strom, true, "die Vorschau");
    } else if (v >= 10) {
        Ueberspringen(strom, true, "die Vorschau");
        zSetup = FormularSetup(v, strom);
    }
    // A version that stores no page format printed on A4 portrait, so the
    // form gets that page rather than none.
    if (FormularSetup::Bytes(v) == 0)
        zSetup = FormularSetup(StandardLayout());
    DarstellungenEinlesen(v, strom);

    const qint64 seiten = strom.LeseInt16();
    if (strom.Ok() && seiten < 1)
        strom.SetzeFehler(QStringLiteral("Das Formular ist beschädigt: es hat keine Seite."));
    if (strom.Ok() && strom.PruefeAnzahl(seiten, SeitenBytes))
        for (qint64 i = 0; i < seiten && strom.Ok(); ++i)
            Seiten.push_back(std::make_unique<FormularSeite>(v, strom, fenster));
    if (strom.Fehler()) {
        Seiten.clear();
        return;
    }
    AktuelleSeitenNummer = 1;
    if (v >= 11)
        KopienLesen(v, strom);
    else
        AlleBausteineSuchen();
    Geaendert = v < Version;
}

void Formular::KopienLesen(qint64 version, Datenstrom& strom)
{
    for (const auto& liste : {zGefundeneTextBausteine, zGefundeneGlobalBausteine}) {
        const qint64 letzter = strom.LeseLetzterIndex(TextbausteinBytes);
        for (qint64 k = 0; k <= letzter && strom.Ok(); ++k) {
            auto baustein = std::make_shared<TextBaustein>(k, strom);
            if (strom.Ok() && !baustein->Bezeichnung.isEmpty())
                liste->Anfuegen(baustein);
        }
    }
    const qint64 letzter = strom.LeseLetzterIndex(WennDannBytes);
    for (qint64 k = 0; k <= letzter && strom.Ok(); ++k) {
        auto baustein = std::make_shared<WennDannBaustein>(version, strom);
        if (strom.Ok() && !baustein->Bezeichnung.isEmpty())
            zGefundeneWennDannBausteine->Anfuegen(baustein);
    }
}

std::unique_ptr<Formular> Formular::Lesen(qint64 version, const QByteArray& koerper, const QString& datei,
                                          FormularLeinwand* fenster, QString& meldung)
{
    Datenstrom strom(koerper);
    auto formular = std::make_unique<Formular>(version, strom, fenster);
    if (strom.Ok()) {
        meldung.clear();
        return formular;
    }
    meldung = FormularSeite::Lesefehler(datei, strom);
    return nullptr;
}

FormularSeite& Formular::AktuelleSeite() const
{
    const qint64 n = std::clamp<qint64>(AktuelleSeitenNummer, 1, SeitenZahl());
    return *Seiten[static_cast<size_t>(n - 1)];
}

void Formular::NeueSeite(qint64 n)
{
    if (n == -1 || Seiten.empty())
        return;
    FormularSeite& vorlage = AktuelleSeite();
    // The second page gives the first its data area down to the footer.
    if (SeitenZahl() == 1)
        vorlage.Daten().SetzeUnten(vorlage.Fuss().Oben);
    auto seite = FormularSeite::Folgeseite(vorlage, zFormularfenster);
    if (n > SeitenZahl() || n < 1) {
        Seiten.push_back(std::move(seite));
        n = SeitenZahl();
    } else {
        Seiten.insert(Seiten.begin() + (n - 1), std::move(seite));
    }
    AktuelleSeitenNummer = n;
    Geaendert = true;
}

void Formular::LoescheSeite()
{
    if (SeitenZahl() < 2)
        return;
    Seiten.erase(Seiten.begin() + (std::clamp<qint64>(AktuelleSeitenNummer, 1, SeitenZahl()) - 1));
    AktuelleSeitenNummer = 1;
    Geaendert = true;
}

bool Formular::Speichern(Datenstrom& strom)
{
    if (!zSetup.Speichern(strom) || !DarstellungenSpeichern(strom) || !strom.SchreibeInt16(SeitenZahl()))
        return false;
    for (const auto& seite : Seiten)
        if (!seite->Speichern(strom))
            return false;
    AlleBausteineSuchen();
    // The document's current module of every name found; a name the
    // document has no module of is left out, so the count matches the
    // records written.
    const auto textKopien = [](const Textdaten& gefunden, const TextdatenPtr& dokument) {
        std::vector<TextBausteinPtr> kopien;
        for (qint64 i = 0; dokument && i <= gefunden.MaxBausteine(); ++i)
            if (TextBausteinPtr b = dokument->ZeigeBausteinZurBezeichnung(gefunden.ZeigeBaustein(i)->Bezeichnung))
                kopien.push_back(std::move(b));
        return kopien;
    };
    for (const auto& kopien : {textKopien(*zGefundeneTextBausteine, KUVRADaten::Basistexte),
                               textKopien(*zGefundeneGlobalBausteine, KUVRADaten::Globaltexte)}) {
        if (!strom.SchreibeLetzterIndex(static_cast<qint64>(kopien.size())))
            return false;
        for (const TextBausteinPtr& b : kopien)
            if (!b->Speichern(strom))
                return false;
    }
    std::vector<WennDannBausteinPtr> wennDann;
    const WennDannDatenPtr& dokument = KUVRADaten::WDBausteine;
    for (qint64 i = 0; dokument && i <= zGefundeneWennDannBausteine->MaxBausteine(); ++i)
        if (WennDannBausteinPtr b =
                dokument->ZeigeBausteinZurBezeichnung(zGefundeneWennDannBausteine->ZeigeBaustein(i)->Bezeichnung))
            wennDann.push_back(std::move(b));
    if (!strom.SchreibeLetzterIndex(static_cast<qint64>(wennDann.size())))
        return false;
    for (const WennDannBausteinPtr& b : wennDann)
        if (!b->Speichern(strom))
            return false;
    Geaendert = false;
    return true;
}

void Formular::SeitenformatUebernehmen(const QPageLayout& layout)
{
    zSetup.SeitenformatUebernehmen(layout);
}

// --- Marking styles ---

void Formular::DarstellungenUebernehmen()
{
    zDarstellung.clear();
    const auto& apo = KUVRADaten::APODaten;
    for (qint64 i = 0; apo && i <= apo->MarkDarstellungMax(); ++i)
        if (const std::shared_ptr<MarkDarstellung> d = apo->MarkDarstellungZeigen(i))
            zDarstellung.push_back(d->Clone());
}

void Formular::DarstellungenEinlesen(qint64 version, Datenstrom& strom)
{
    DarstellungenUebernehmen();
    qint64 listen = 0;
    if (version == 4 || version == 5)
        listen = 2;
    else if (version >= 6 && version <= 13)
        listen = 1;
    for (qint64 l = 0; l < listen && strom.Ok(); ++l) {
        const qint64 letzter = strom.LeseLetzterIndex(StilBytes);
        for (qint64 i = 0; i <= letzter && strom.Ok(); ++i) {
            const qint64 id = strom.LeseInt16();
            if (listen == 2)
                strom.LesePString(); // the old name, no longer kept
            MarkDarstellung gelesen(id, QString());
            gelesen.AnzeigeLesen(strom);
            const int rot = static_cast<int>(std::clamp<qint64>(strom.LeseInt16(), 0, 255));
            const int gruen = static_cast<int>(std::clamp<qint64>(strom.LeseInt16(), 0, 255));
            const int blau = static_cast<int>(std::clamp<qint64>(strom.LeseInt16(), 0, 255));
            if (strom.Fehler())
                return;
            const std::shared_ptr<MarkDarstellung> d = MarkDarstellungSuchen(id);
            if (!d) {
                // A marking the rule file no longer has.
                if (listen == 2)
                    Geaendert = true;
                continue;
            }
            gelesen.Farbe = QColor(rot, gruen, blau);
            d->AnzeigeUebernehmen(gelesen);
        }
    }
}

bool Formular::DarstellungenSpeichern(Datenstrom& strom) const
{
    if (!strom.SchreibeLetzterIndex(static_cast<qint64>(zDarstellung.size())))
        return false;
    for (const auto& d : zDarstellung) {
        if (!strom.SchreibeInt16(static_cast<qint16>(d->ID)) || !d->AnzeigeSpeichern(strom))
            return false;
    }
    return true;
}

std::shared_ptr<MarkDarstellung> Formular::MarkDarstellungSuchen(qint64 id) const
{
    for (const auto& d : zDarstellung)
        if (d->ID == id)
            return d;
    return nullptr;
}

std::shared_ptr<MarkDarstellung> Formular::FachDarstellungSuchen(qint64 id) const
{
    for (const auto& d : zDarstellung)
        if (d->FachMarkierung && d->ID == id)
            return d;
    return nullptr;
}

Darstellung Formular::KursDarstellung(const Menge& markierungen) const
{
    return DarstellungKombinieren::Kurs(markierungen, [this](qint64 id) { return MarkDarstellungSuchen(id); });
}

Darstellung Formular::FachDarstellung(const Menge& markierungen) const
{
    return DarstellungKombinieren::Fach(markierungen, [this](qint64 id) { return FachDarstellungSuchen(id); });
}

std::shared_ptr<MarkDarstellung> Formular::MarkDarstellungZeigen(qint64 i) const
{
    return i >= 0 && i <= MarkDarstellungMax() ? zDarstellung[static_cast<size_t>(i)] : nullptr;
}

void Formular::MarkDarstellungErsetzen(qint64 i, const std::shared_ptr<MarkDarstellung>& d)
{
    if (d && i >= 0 && i <= MarkDarstellungMax())
        zDarstellung[static_cast<size_t>(i)] = d;
}

// --- Modules referred to ---

void Formular::TextbausteineSuchen()
{
    zGefundeneTextBausteine = std::make_shared<Textdaten>();
    for (const auto& seite : Seiten)
        seite->TextbausteineSuchen(*this);
}

void Formular::GlobalBausteineSuchen()
{
    zGefundeneGlobalBausteine = std::make_shared<Textdaten>();
    for (const auto& seite : Seiten)
        seite->GlobalBausteineSuchen(*this);
}

void Formular::WennDannBausteineSuchen()
{
    zGefundeneWennDannBausteine = std::make_shared<WennDannDaten>();
    for (const auto& seite : Seiten)
        seite->WennDannBausteineSuchen(*this);
}

void Formular::AlleBausteineSuchen()
{
    zGefundeneTextBausteine = std::make_shared<Textdaten>();
    zGefundeneGlobalBausteine = std::make_shared<Textdaten>();
    zGefundeneWennDannBausteine = std::make_shared<WennDannDaten>();
    for (const auto& seite : Seiten)
        seite->AlleBausteineSuchen(*this);
}

void Formular::TextbausteinEintragen(const QString& name)
{
    if (name.isEmpty() || zGefundeneTextBausteine->ZeigeIndexZurBezeichnung(name) >= 0)
        return;
    zGefundeneTextBausteine->Anfuegen(std::make_shared<TextBaustein>(zGefundeneTextBausteine->neueID, name, QString()));
}

void Formular::GlobalbausteinEintragen(const QString& name)
{
    if (name.isEmpty() || zGefundeneGlobalBausteine->ZeigeIndexZurBezeichnung(name) >= 0)
        return;
    zGefundeneGlobalBausteine->Anfuegen(
        std::make_shared<TextBaustein>(zGefundeneGlobalBausteine->neueID, name, QString()));
}

void Formular::WennDannBausteinEintragen(const QString& name)
{
    if (name.isEmpty() || zGefundeneWennDannBausteine->ZeigeIndexZurBezeichnung(name) >= 0)
        return;
    auto baustein = std::make_shared<WennDannBaustein>();
    baustein->Bezeichnung = name;
    zGefundeneWennDannBausteine->Anfuegen(baustein);
}

void Formular::TextBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    for (const auto& seite : Seiten)
        seite->TextBausteinNeuBenennen(alt, neu);
    Geaendert = true;
}

void Formular::GlobalBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    for (const auto& seite : Seiten)
        seite->GlobalBausteinNeuBenennen(alt, neu);
    Geaendert = true;
}

void Formular::WennDannBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    for (const auto& seite : Seiten)
        seite->WennDannBausteinNeuBenennen(alt, neu);
    Geaendert = true;
}

void Formular::TextbausteinLoeschen(const QString& name)
{
    for (const auto& seite : Seiten)
        seite->TextbausteinLoeschen(name);
    Geaendert = true;
}

void Formular::GlobalbausteinLoeschen(const QString& name)
{
    for (const auto& seite : Seiten)
        seite->GlobalbausteinLoeschen(name);
    Geaendert = true;
}

void Formular::WennDannBausteinLoeschen(const QString& name)
{
    for (const auto& seite : Seiten)
        seite->WennDannBausteinLoeschen(name);
    Geaendert = true;
}

bool Formular::BausteineAnpassenErforderlich() const
{
    return TextbausteineAnpassen() || zGefundeneWennDannBausteine->MaxBausteine() >= 0;
}

bool Formular::TextbausteineAnpassen() const
{
    return zGefundeneTextBausteine->MaxBausteine() >= 0 || zGefundeneGlobalBausteine->MaxBausteine() >= 0;
}

bool Formular::TextbausteineNeueVorhanden() const
{
    const auto fehlt = [](const Textdaten& gefunden, const TextdatenPtr& dokument) {
        for (qint64 i = 0; i <= gefunden.MaxBausteine(); ++i)
            if (!dokument || dokument->ZeigeIndexZurBezeichnung(gefunden.ZeigeBaustein(i)->Bezeichnung) < 0)
                return true;
        return false;
    };
    return fehlt(*zGefundeneTextBausteine, KUVRADaten::Basistexte) ||
        fehlt(*zGefundeneGlobalBausteine, KUVRADaten::Globaltexte);
}
