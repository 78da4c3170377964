// Part of Schueler: the evaluation of the document's if-then modules for the
// student, on personal data, check results and foreign languages.

#include "student/Schueler.h"

#include "core/HilfsmittelDatum.h"
#include "core/Pruefsemaphore.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Pruefliste.h"
#include "settings/WennDannDaten.h"
#include "student/Dokumentzugang.h"
#include "student/Fremdsprachen.h"
#include "student/Geschlechter.h"
#include "student/SprachKurs.h"
#include "student/WennDannVergleich.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <exception>
#include <optional>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool Gleich(const QString& a, const char* b)
{
    return Gleich(a, QString::fromUtf8(b));
}

// A decimal number, with a point or a comma before its decimals, blanks
// around it allowed ("07", "-3", "2,5").
std::optional<double> Zahl(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral(R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)\s*$)"));
    if (!muster.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double wert = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(wert) : std::nullopt;
}

// The order of texts: German, letter case ignored.
int Textordnung(const QString& links, const QString& rechts)
{
    static const QCollator ordnung = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return ordnung.compare(links, rechts);
}

template <typename T>
bool Ordnung(const QString& vergleicher, const T& links, const T& rechts)
{
    if (vergleicher == QLatin1String("<"))
        return links < rechts;
    if (vergleicher == QLatin1String("="))
        return links == rechts;
    if (vergleicher == QLatin1String(">"))
        return links > rechts;
    return false;
}

// The five operators, the student's value on the left. "<", "=" and ">"
// compare numbers when both sides are numbers, otherwise texts in their
// order ("=" as equal texts); letter case is ignored throughout.
bool Vergleiche(const QString& links, const QString& vergleicher, const QString& rechts)
{
    if (Gleich(vergleicher, "enthält"))
        return !links.isEmpty() && links.contains(rechts, Qt::CaseInsensitive);
    if (Gleich(vergleicher, "enthält nicht"))
        return links.isEmpty() || !links.contains(rechts, Qt::CaseInsensitive);
    const std::optional<double> a = Zahl(links);
    const std::optional<double> b = Zahl(rechts);
    if (a && b)
        return Ordnung(vergleicher, *a, *b);
    if (vergleicher == QLatin1String("="))
        return Gleich(links, rechts);
    return Ordnung(vergleicher, Textordnung(links, rechts), 0);
}

// Dates written day.month.year compare as days when both sides are dates,
// else as texts.
bool VergleicheDaten(const QString& links, const QString& vergleicher, const QString& rechts)
{
    const QDateTime a = Hilfsmittel::ErzeugeDateTimeAusString(links);
    const QDateTime b = Hilfsmittel::ErzeugeDateTimeAusString(rechts);
    if (a.isValid() && b.isValid())
        return Ordnung(vergleicher, a, b);
    return Vergleiche(links, vergleicher, rechts);
}

bool PersonBedingung(Schueler& s, const QString& feld, const QString& vergleicher, const QString& wert)
{
    if (!s.Basis)
        return false;
    const Basisdaten& b = *s.Basis;
    if (Gleich(feld, "Volljährig"))
        return s.IstVolljaehrig();
    if (Gleich(feld, "Geschlecht"))
        return Gleich(Geschlechter::ToString(b.Geschlecht), vergleicher);
    if (Gleich(feld, "Geburtsdatum"))
        return VergleicheDaten(b.Geburtstag, vergleicher, wert);
    if (Gleich(feld, "EintrittDatum"))
        return VergleicheDaten(b.SekIIEintritt, vergleicher, wert);

    struct Textfeld
    {
        const char* name;
        const QString* wert;
    };
    const Textfeld felder[] = {
        {"Kennung", &s.SchildKennung}, {"Name", &b.Name},
        {"Vorname", &b.Vornamen},      {"Vornamen", &b.Vornamen},
        {"Rufname", &b.Rufname},       {"Notizen", &b.Merkmal},
        {"Postleitzahl", &b.PLZ},      {"Ort", &b.Ort},
        {"Straße", &b.Strasse},        {"Geburtsort", &b.Geburtsort},
        {"Konfession", &b.Konfession},
    };
    for (const Textfeld& f : felder)
        if (Gleich(feld, f.name))
            return Vergleiche(*f.wert, vergleicher, wert);
    // A field the condition editor does not offer reads nothing and holds nothing.
    return false;
}

bool PruefBedingung(Schueler& s, const QString& liste, const QString& vergleicher)
{
    const std::shared_ptr<APOGost> apo = s.AktuelleAPO();
    // A check list the student's regulation version does not know has no
    // outcome: it is neither correct nor faulty.
    const qint64 id = apo ? apo->PruefIDZeigenByBezeichnung(liste) : 0;
    if (id == 0)
        return false;
    qint64 fehler = 0;
    try {
        Menge listen;
        listen.Einfuegen(id);
        const Pruefliste lauf(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer, listen, *apo);
        {
            // The check runs of the check windows take the same slot per
            // student; this run waits for its turn.
            QSemaphore& semaphore = Pruefsemaphore();
            semaphore.acquire();
            const Pruefslot slot(semaphore);
            s.Pruefen(lauf, false);
        }
        const MengePtr ohneWarnungen = s.FehlermengeOhneWarnungen(id);
        fehler = ohneWarnungen ? ohneWarnungen->Anzahl() : 0;
    } catch (const std::exception&) {
        // Damaged rule data: the list cannot run, so it has no outcome.
        return false;
    }
    if (Gleich(vergleicher, "korrekt"))
        return fehler == 0;
    if (Gleich(vergleicher, "fehlerhaft"))
        return fehler > 0;
    return false;
}

bool SprachBedingung(const Schueler& s, const QString& feld, const QString& vergleicher, const QString& wert)
{
    const FremdsprachenPtr sprachen = s.LiefereFremdsprachen();
    for (qint64 i = 1; sprachen && i <= sprachen->Anzahl(); ++i) {
        const SprachKursPtr k = sprachen->ZeigeSprache(i);
        if (!k)
            continue;
        bool erfuellt = false;
        if (Gleich(feld, "Sprache")) {
            const auto& apo = APOHalter::APODaten;
            erfuellt = Gleich(apo ? apo->FachNameVonKuerzel(k->Fach) : QString(), wert);
        } else if (Gleich(feld, "Sprache(kurz)")) {
            erfuellt = Gleich(k->Fach, wert);
        } else if (Gleich(feld, "Sonstiges")) {
            erfuellt = Gleich(k->Sonstiges, vergleicher);
        } else if (Gleich(feld, "von(kurz)")) {
            erfuellt = Vergleiche(k->VonKlasseKurz(), vergleicher, wert);
        } else if (Gleich(feld, "bis(kurz)")) {
            erfuellt = Vergleiche(k->BisKlasseKurz(), vergleicher, wert);
        } else if (Gleich(feld, "Note")) {
            erfuellt = Vergleiche(k->SINote(), vergleicher, wert);
        } else if (Gleich(feld, "GeR")) {
            erfuellt = Vergleiche(k->GeR, vergleicher, wert);
        } else {
            return false;
        }
        if (erfuellt)
            return true;
    }
    return false;
}

// Whether the condition holds for the student under its module's kind.
bool Erfuellt(Schueler& s, const QString& typ, const WennDannBedingung& bedingung)
{
    const QString& inhalt = bedingung.Inhalt;
    const QString feld = inhalt.size() < 2 ? QString() : inhalt.mid(1, inhalt.size() - 2);
    if (Gleich(typ, "PERSON"))
        return PersonBedingung(s, feld, bedingung.Vergleicher, bedingung.Wert);
    if (Gleich(typ, "PRUEF"))
        return PruefBedingung(s, feld.mid(2), bedingung.Vergleicher);
    if (Gleich(typ, "SPRACHE"))
        return SprachBedingung(s, feld.mid(2), bedingung.Vergleicher, bedingung.Wert);
    // Course-path modules are evaluated per subject row; any other kind holds
    // nothing.
    return false;
}
} // namespace

QString Schueler::ErsetzeWennBaustein(const QString& name)
{
    const std::shared_ptr<WennDannDaten> module = Dokumentzugang::Dokument().WDBausteine();
    const WennDannBausteinPtr baustein = module ? module->ZeigeBausteinZurBezeichnung(name) : nullptr;
    if (!baustein)
        return QString();
    for (const WennDannBedingungPtr& bedingung : baustein->WDBedingungen)
        if (bedingung && Erfuellt(*this, baustein->InhaltTyp, *bedingung))
            return bedingung->DannString;
    return baustein->bSonst ? baustein->SonstString : QString();
}

bool WennDannVergleich::Vergleiche(const QString& links, const QString& vergleicher, const QString& rechts)
{
    return ::Vergleiche(links, vergleicher, rechts);
}
