// The student under check: check conditions and check-list runs.

#include "student/Pruefling.h"

#include "core/MengenOperationen.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "rules/Zahlwerte.h"
#include "student/Schueler.h"

#include <typeinfo>

namespace
{
// Codes of the condition recogniser.
constexpr qint64 CodeWenn = 20;
constexpr qint64 CodeOder = 21;
constexpr qint64 CodeUnd = 22;
constexpr qint64 CodeMark0 = 23;
constexpr qint64 CodeMarkPlus = 24;
constexpr qint64 CodeNicht = 26;
constexpr qint64 CodeMengen = 27;
constexpr qint64 CodeZahlen = 28;

// Codes of the command recogniser.
constexpr qint64 CodeEnde = 31;
constexpr qint64 CodeAufruf = 32;
constexpr qint64 CodeAufrufImmer = 33;
constexpr qint64 CodeIntern = 34;
constexpr qint64 CodeSprung = 35;

// Entry 8 of the keyword table, "dann": the connective is passed over by its
// length without being compared.
qsizetype DannLaenge()
{
    if (Pruefungen::symbol.size() <= 8)
        Pruefungen::Init();
    return Pruefungen::symbol.at(8).size();
}

// The operator character in front of the text, cut; empty at the end.
QChar Operator(QString& text)
{
    if (text.isEmpty())
        return QChar();
    const QChar c = text.at(0);
    text.remove(0, 1);
    return c;
}

// The text after its first ":"; a text without one stays whole.
QString NachDoppelpunkt(const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(':'));
    return p < 0 ? text : text.mid(p + 1);
}
} // namespace

bool Pruefling::BereitsGeprueft(qint64 liste) const
{
    return Basis->GeprueftMenge->Enthalten(liste);
}

bool Pruefling::Pruefe(QString t)
{
    if (t.isEmpty())
        return true;
    if (zTiefe == 0 && !zImLauf)
        CacheVorbereiten();
    const Tiefe tiefe(*this);
    const qint64 code = Pruefungen::WelcheBedingung(t);
    switch (code) {
    case CodeWenn: {
        QString voraussetzung;
        Element(t, voraussetzung);
        if (!Pruefe(voraussetzung))
            return true;
        t.remove(0, DannLaenge());
        QString folge;
        Element(t, folge);
        return Pruefe(folge);
    }
    case CodeOder:
    case CodeUnd: {
        // Short-circuit: "oder" stops at the first element that holds, "und"
        // at the first that does not; otherwise the last element decides.
        const bool abbruchBei = code == CodeOder;
        for (;;) {
            QString element;
            const bool letztes = Element(t, element);
            const bool wert = Pruefe(element);
            if (wert == abbruchBei || letztes)
                return wert;
        }
    }
    case CodeNicht: {
        QString element;
        Element(t, element);
        return !Pruefe(element);
    }
    case CodeMark0:
    case CodeMarkPlus: {
        // One separator after the keyword, then the list number; the rest is
        // not read.
        t.remove(0, 1);
        const qint64 liste = Zahl(t);
        const bool gefunden = Markiere(liste, code == CodeMark0);
        if (gefunden)
            BerechneKursStatistik();
        return gefunden;
    }
    case CodeMengen: {
        if (zCache) {
            const Fachbits links = MengeBits(t, nullptr);
            const QChar op = Operator(t);
            const Fachbits rechts = MengeBits(t, nullptr);
            if (op == QLatin1Char('<'))
                return (links & ~rechts).none();
            if (op == QLatin1Char('='))
                return links == rechts;
            if (op == QLatin1Char('>'))
                return (rechts & ~links).none();
            return false;
        }
        const MengePtr links = ErmittleMenge(t);
        const QChar op = Operator(t);
        const MengePtr rechts = ErmittleMenge(t);
        if (op == QLatin1Char('<'))
            return MengenOperationen::Teilmenge(*links, *rechts);
        if (op == QLatin1Char('='))
            return MengenOperationen::Gleich(*links, *rechts);
        if (op == QLatin1Char('>'))
            return MengenOperationen::Teilmenge(*rechts, *links);
        return false;
    }
    case CodeZahlen: {
        const qint64 links = Zahlwerte::Abgeschnitten(ErmittleZahl(t));
        const QChar op = Operator(t);
        const qint64 rechts = Zahlwerte::Abgeschnitten(ErmittleZahl(t));
        if (op == QLatin1Char('<'))
            return links < rechts;
        if (op == QLatin1Char('='))
            return links == rechts;
        if (op == QLatin1Char('>'))
            return links > rechts;
        return false;
    }
    default:
        // "mark-" is known to the lexer but marks nothing: the condition
        // does not hold and nothing changes.
        return false;
    }
}

void Pruefling::GeaendertBasis()
{
    zGeaendertBasis = true;
    if (zSchueler)
        zSchueler->GeaendertBasis();
}

void Pruefling::Erfassen(qint64 code)
{
    Basis->Fehlermenge->Einfuegen(code);
    GeaendertBasis();
}

void Pruefling::PruefergebnisseLoeschen()
{
    Basis->Fehlermenge->Leeren();
    Basis->GeprueftMenge->Leeren();
    GeaendertBasis();
}

void Pruefling::PruefergebnisseLoeschen(const Pruefliste& liste)
{
    // The codes of liste.Fehlermenge() as one text: removal asks membership
    // only, so a code named twice does no harm.
    QString codes(QStringLiteral(","));
    for (qint64 i = 0; i <= liste.PruefungMax(); ++i) {
        codes += QString::number(liste.PruefungZeigen(i)->ID);
        codes += QLatin1Char(',');
    }
    Basis->Fehlermenge->MengeEntnehmen(Menge(codes));
}

void Pruefling::Pruefen(const Pruefliste& liste, bool neu)
{
    // Neither the version nor the subjects change during the run: the cache
    // is prepared once for all its checks.
    CacheVorbereiten();
    struct Lauf
    {
        bool& imLauf;
        const bool vorher;
        ~Lauf() { imLauf = vorher; }
    } const lauf {zImLauf, zImLauf};
    zImLauf = true;
    // The record's own formulas, asked during the run, use its tables
    // (Schueler::ErmittleZahl, where a plain object would evaluate them).
    struct Anmeldung
    {
        Schueler* schueler;
        Pruefling* vorher;
        ~Anmeldung()
        {
            if (schueler)
                schueler->zLaufendePruefung = vorher;
        }
    };
    Schueler* const anmelden = typeid(*this) == typeid(Pruefling) ? zSchueler : nullptr;
    const Anmeldung anmeldung {anmelden, anmelden ? anmelden->zLaufendePruefung : nullptr};
    if (anmelden)
        anmelden->zLaufendePruefung = this;
    const qint64 letzte = liste.PruefungMax();
    if (neu)
        PruefergebnisseLoeschen(liste);
    const Menge& gezeigt = *APO()->AllePruefungen;

    bool springen = false;
    QString marke;
    for (qint64 i = 0; i <= letzte; ++i) {
        const PruefungPtr pruefung = liste.PruefungZeigen(i);
        QString text = pruefung->Pruefbedingung;
        const qint64 code = Pruefungen::WelcherBefehl(text);
        switch (code) {
        case CodeAufruf:
        case CodeAufrufImmer: {
            if (springen) {
                liste.AufrufUeberspringen(i);
                break;
            }
            text.remove(0, 1);
            const qint64 k = Zahl(text);
            // A list that is not shown has no results of its own: its
            // entries count for the list that calls it.
            if (!gezeigt.Enthalten(k))
                break;
            if (code == CodeAufruf && !neu && BereitsGeprueft(k)) {
                liste.AufrufUeberspringen(i);
                break;
            }
            Basis->GeprueftMenge->Einfuegen(k);
            Erfassen(k * 100);
            break;
        }
        case CodeIntern:
            // The text of an internal check is computed when it is shown.
            if (springen)
                liste.AufrufUeberspringen(i);
            else
                Erfassen(pruefung->ID);
            break;
        case CodeEnde: break;
        case CodeSprung: {
            if (springen)
                break;
            QString bedingung;
            const bool nurMarke = Element(text, marke);
            if (nurMarke) {
                springen = true;
                break;
            }
            Element(text, bedingung);
            if (!Pruefe(bedingung)) {
                Erfassen(pruefung->ID);
                springen = true;
            }
            break;
        }
        default:
            if (springen) {
                if (!text.startsWith(marke, Qt::CaseInsensitive))
                    break;
                springen = false;
                text = NachDoppelpunkt(text);
            } else if (text.startsWith(QLatin1Char('#'))) {
                text = NachDoppelpunkt(text);
            }
            if (!text.isEmpty() && !Pruefe(text))
                Erfassen(pruefung->ID);
            break;
        }
    }
}
