#include "forms/Bausteinzuordnung.h"

#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "forms/Formular.h"
#include "forms/Tabelle.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"

#include <algorithm>
#include <set>
#include <type_traits>
#include <utility>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qint64 IndexVon(const std::vector<QString>& namen, const QString& name)
{
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (Gleich(namen[i], name))
            return qint64(i);
    return -1;
}

template <class Sammlung>
std::vector<QString> Namen(const Sammlung& sammlung)
{
    std::vector<QString> namen;
    for (qint64 i = 0; i <= sammlung.MaxBausteine(); ++i)
        namen.push_back(sammlung.Bezeichnung(i));
    return namen;
}

// A name that no module can carry: a character of the private use area
// around the running number. Renaming through such names first keeps one
// family's renamings and removals from reaching each other's results.
QString Zwischenname(std::size_t n)
{
    return QChar(0xE000) + QString::number(n) + QChar(0xE000);
}

// The first free name: base itself, else base followed by 1, 2, ..., the
// base cut so that base and number keep within maxBytes: a longer name would
// be cut at the save and meet its base again.
template <class Sammlung>
QString FreierName(const Sammlung& sammlung, const QString& basis, qint64 maxBytes)
{
    QString name = basis;
    for (qint64 n = 1; sammlung.ZeigeIndexZurBezeichnung(name) >= 0; ++n)
        name = Hilfsmittel::MitZusatz(basis, QString::number(n), maxBytes);
    return name;
}

// One family's operations on the form and its document collection, and the
// bytes a name the mapping numbers may take.
struct Familienzugriff
{
    void (Formular::*NeuBenennen)(const QString&, const QString&);
    void (Formular::*Loeschen)(const QString&);
    void (*Nachricht)();
    qint64 MaxBytesName;
};

template <class Sammlung, class Baustein>
void FamilieAnwenden(const Bausteinzuordnung::Seiten& seiten, Formular& formular, Sammlung& dokument,
                     const Sammlung& kopien, const Familienzugriff& zugriff)
{
    std::vector<std::pair<QString, QString>> umbenennen;
    bool gewachsen = false;
    std::set<const Baustein*> genommen;
    for (const auto& zeile : seiten.Dokument) {
        if (!zeile.Modul.isEmpty()) {
            if (!zeile.KopieName.isEmpty() && !Gleich(zeile.KopieName, zeile.Modul))
                umbenennen.emplace_back(zeile.KopieName, zeile.Modul);
            continue;
        }
        const QString basis = zeile.KopieName;
        const QString name = FreierName(dokument, basis, zugriff.MaxBytesName);
        std::shared_ptr<Baustein> modul;
        if (formular.AktVersion > 10)
            modul = kopien.ZeigeBaustein(zeile.Kopie);
        // The same copy carried by two new rows becomes two modules: the
        // second is a copy of its own, not the first module renamed.
        if (modul && !genommen.insert(modul.get()).second)
            modul = modul->Clone();
        if (!modul) {
            if constexpr (std::is_same_v<Baustein, TextBaustein>)
                modul = std::make_shared<TextBaustein>(0, QString(), QString());
            else
                modul = std::make_shared<Baustein>();
        }
        modul->Bezeichnung = name;
        if constexpr (std::is_same_v<Baustein, TextBaustein>)
            modul->ID = dokument.neueID;
        dokument.Anfuegen(modul);
        gewachsen = true;
        if (!basis.isEmpty() && !Gleich(name, basis))
            umbenennen.emplace_back(basis, name);
    }
    // Every renamed placeholder first takes a name of its own, then the
    // waiting copies' placeholders go, and only then the new names arrive.
    for (std::size_t i = 0; i < umbenennen.size(); ++i)
        (formular.*zugriff.NeuBenennen)(umbenennen[i].first, Zwischenname(i));
    for (const auto& zeile : seiten.Formular)
        (formular.*zugriff.Loeschen)(zeile.Name);
    for (std::size_t i = 0; i < umbenennen.size(); ++i)
        (formular.*zugriff.NeuBenennen)(Zwischenname(i), umbenennen[i].second);
    if (gewachsen)
        zugriff.Nachricht();
}
} // namespace

void Bausteinzuordnung::Fuellen(Familie familie, const std::vector<QString>& module, const std::vector<QString>& kopien)
{
    Seiten& s = zSeiten[familie];
    s = {};
    for (const QString& name : module) {
        const qint64 k = IndexVon(kopien, name);
        s.Dokument.push_back({name, k, k < 0 ? QString() : name});
    }
    for (std::size_t j = 0; j < kopien.size(); ++j)
        if (IndexVon(module, kopien[j]) < 0)
            s.Formular.push_back({kopien[j], qint64(j)});
}

void Bausteinzuordnung::Fuellen(const Formular& formular, const Textdaten& basis, const Textdaten& global,
                                const WennDannDaten& wennDann)
{
    auto namenOderLeer = [](const auto& sammlung) { return sammlung ? Namen(*sammlung) : std::vector<QString>(); };
    Fuellen(Texte, Namen(basis), namenOderLeer(formular.TextbausteineZeigen()));
    Fuellen(Globaltexte, Namen(global), namenOderLeer(formular.GlobalbausteineZeigen()));
    Fuellen(WennDann, Namen(wennDann), namenOderLeer(formular.WennDannBausteineZeigen()));
}

void Bausteinzuordnung::Zuweisen(Familie familie, qint64 kopie, qint64 zeile, const QString& name)
{
    Seiten& s = zSeiten[familie];
    if (zeile >= 0 && zeile < qint64(s.Dokument.size())) {
        DokumentZeile& z = s.Dokument[zeile];
        if (z.Kopie >= 0)
            Einreihen(familie, z.Kopie, z.KopieName);
        z.Kopie = kopie;
        z.KopieName = name;
    } else {
        s.Dokument.push_back({QString(), kopie, name});
    }
    const auto it = std::find_if(s.Formular.begin(), s.Formular.end(),
                                 [kopie](const FormularZeile& f) { return f.Kopie == kopie; });
    if (it != s.Formular.end())
        s.Formular.erase(it);
}

void Bausteinzuordnung::Zuruecknehmen(Familie familie, qint64 zeile, qint64 kopie, const QString& name)
{
    Seiten& s = zSeiten[familie];
    if (zeile < 0 || zeile >= qint64(s.Dokument.size()))
        return;
    if (s.Dokument[zeile].Modul.isEmpty())
        s.Dokument.erase(s.Dokument.begin() + zeile);
    else
        s.Dokument[zeile] = {s.Dokument[zeile].Modul, -1, QString()};
    Einreihen(familie, kopie, name);
}

void Bausteinzuordnung::Einreihen(Familie familie, qint64 kopie, const QString& name)
{
    auto& liste = zSeiten[familie].Formular;
    const auto it =
        std::find_if(liste.begin(), liste.end(), [kopie](const FormularZeile& f) { return f.Kopie > kopie; });
    liste.insert(it, {name, kopie});
}

void Bausteinzuordnung::AlleUebernehmen()
{
    for (Seiten& s : zSeiten) {
        for (auto it = s.Formular.rbegin(); it != s.Formular.rend(); ++it)
            s.Dokument.push_back({QString(), it->Kopie, it->Name});
        s.Formular.clear();
    }
}

bool Bausteinzuordnung::Wartende() const
{
    return std::any_of(zSeiten.begin(), zSeiten.end(), [](const Seiten& s) { return !s.Formular.empty(); });
}

void Bausteinzuordnung::Anwenden(Formular& formular, Textdaten& basis, Textdaten& global, WennDannDaten& wennDann) const
{
    const Textdaten leer;
    const WennDannDaten leerWD;
    const Textdaten& kopienTexte = formular.TextbausteineZeigen() ? *formular.TextbausteineZeigen() : leer;
    const Textdaten& kopienGlobal = formular.GlobalbausteineZeigen() ? *formular.GlobalbausteineZeigen() : leer;
    const WennDannDaten& kopienWD = formular.WennDannBausteineZeigen() ? *formular.WennDannBausteineZeigen() : leerWD;
    FamilieAnwenden<Textdaten, TextBaustein>(zSeiten[Texte], formular, basis, kopienTexte,
                                             {&Formular::TextBausteinNeuBenennen, &Formular::TextbausteinLoeschen,
                                              &Nachrichtenzentrum::MessageBasisTexteGeaendert,
                                              TextBaustein::MaxBytesBezeichnung()});
    FamilieAnwenden<Textdaten, TextBaustein>(zSeiten[Globaltexte], formular, global, kopienGlobal,
                                             {&Formular::GlobalBausteinNeuBenennen, &Formular::GlobalbausteinLoeschen,
                                              &Nachrichtenzentrum::MessageGlobaleTexteGeaendert,
                                              TextBaustein::MaxBytesBezeichnung()});
    // A table column names an if-then module in "<W:" name ">" within its
    // short text: a numbered name leaves room for them, so that the renamed
    // column still fits.
    FamilieAnwenden<WennDannDaten, WennDannBaustein>(
        zSeiten[WennDann], formular, wennDann, kopienWD,
        {&Formular::WennDannBausteinNeuBenennen, &Formular::WennDannBausteinLoeschen,
         &Nachrichtenzentrum::MessageWDBausteineGeaendert, Tabelle::MaxBytesWennDannName()});
}
