/*
 * Decides how two cells of a list column compare and turns that comparison into a new row order.
 * RegelFuer matches a content code against a rule table; the rule found then goes to Vergleich for
 * a single pair of rows or to Reihenfolge for a whole column. Both routes read numbers, dates and
 * grades in the same way but through separate branches, so a change to one rule has to be made in
 * both or they disagree. The rows themselves are not moved: the sort yields indices into them.
 */
#include "lists/Listensortierung.h"

#include "core/HilfsmittelDatum.h"
#include "rules/Notensystem.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace Listensortierung
{
namespace
{
// Compares instead of subtracting, because a difference such as 0.4 would be cut to 0 when
// returned as an integer.
qint64 Zeichen(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The integer overload keeps positions and seconds exact, and comparing cannot overflow as a
// difference of two extreme values could.
qint64 Zeichen(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Matches whole entries only, so "Note" does not find "Note(kurz)". Taking a view lets RegelFuer
// look up part of a code without copying it.
bool Enthalten(const QStringList& liste, QStringView code)
{
    for (const QString& eintrag : liste)
        if (code.compare(eintrag, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Higher values first; a text that is no grade has the value -100 and so
// comes after every grade.
qint64 NachWert(qint64 wert1, qint64 wert2)
{
    // The swapped arguments make the higher value come first: values 12 and 9 give Zeichen(9, 12)
    // = -1.
    return Zeichen(wert2, wert1);
}

const QCollator& Deutsch()
{
    // Built once and shared, so that single comparisons and the sort keys in Reihenfolge follow
    // the same collation settings.
    static const QCollator sammler = [] {
        QCollator c {QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return sammler;
}
} // namespace

const Regeltafel& Jahrgangsregeln()
{
    // Filled on the first call and constant afterwards. The Basis lists hold codes without their
    // hyphen and suffix; an entry containing a hyphen there could never match.
    static const Regeltafel tafel = [] {
        Regeltafel t;
        t.Keine = {QStringLiteral("lfd. Nr")};
        t.NotenName = {QStringLiteral("Note"), QStringLiteral("Lernleistung Note")};
        t.NotenKuerzel = {QStringLiteral("Note(kurz)"), QStringLiteral("Lernleistung Note(kurz)")};
        t.Zahl = {QStringLiteral("Fehlstunden"),
                  QStringLiteral("Fehlstunden (unent)"),
                  QStringLiteral("Punkte"),
                  QStringLiteral("Punkte(kurz)"),
                  QStringLiteral("Lernleistung Punkte"),
                  QStringLiteral("Lernleistung Punkte(kurz)"),
                  QStringLiteral("Lernleistung Abiturpunkte"),
                  QStringLiteral("ZwischenSumme"),
                  QStringLiteral("Block2Summe"),
                  QStringLiteral("GKSumme"),
                  QStringLiteral("LKSumme"),
                  QStringLiteral("LKSumme(einfach)"),
                  QStringLiteral("Block1Summe"),
                  QStringLiteral("GesamtSumme"),
                  QStringLiteral("Endnote")};
        t.Listenfolge = {QStringLiteral("Name"), QStringLiteral("Name, Vorname")};
        t.Deutsch = {QStringLiteral("Vorname"), QStringLiteral("Vornamen"), QStringLiteral("Vorname Name"),
                     QStringLiteral("Rufname")};
        t.Datum = {QStringLiteral("Geburtsdatum"), QStringLiteral("EintrittDatum")};
        t.NotenNameBasis = {QStringLiteral("schriftliche Note")};
        t.NotenKuerzelBasis = {QStringLiteral("schriftliche Note(kurz)"), QStringLiteral("mündliche Note(kurz)")};
        t.ZahlBasis = {QStringLiteral("schriftliche Punkte"), QStringLiteral("schriftliche Punkte(kurz)"),
                       QStringLiteral("mündliche Punkte"),    QStringLiteral("mündliche Punkte(kurz)"),
                       QStringLiteral("Durchschnitt"),        QStringLiteral("AuswahlDurchschnitt")};
        return t;
    }();
    return tafel;
}

// The lists are tried in a fixed order and the first hit wins, so a code entered in two lists
// takes the earlier rule. Whole codes go before the Basis lists, which lets a full code with a
// hyphen have a rule of its own.
Regel RegelFuer(const Regeltafel& t, const QString& code)
{
    if (Enthalten(t.Keine, code))
        return Regel::Keine;
    if (Enthalten(t.NotenName, code))
        return Regel::NotenName;
    if (Enthalten(t.NotenKuerzel, code))
        return Regel::NotenKuerzel;
    if (Enthalten(t.Zahl, code))
        return Regel::Zahl;
    if (Enthalten(t.Listenfolge, code))
        return Regel::Listenfolge;
    if (Enthalten(t.Deutsch, code))
        return Regel::Deutsch;
    if (Enthalten(t.Datum, code))
        return Regel::Datum;
    // "schriftliche Punkte-2" is cut at index 19 to "schriftliche Punkte" and found in ZahlBasis.
    // Without a hyphen the Basis lists are not consulted, and the code falls through to Text.
    const qsizetype strich = code.indexOf(QLatin1Char('-'));
    if (strich >= 0) {
        const QStringView basis = QStringView(code).left(strich);
        if (Enthalten(t.NotenNameBasis, basis))
            return Regel::NotenName;
        if (Enthalten(t.NotenKuerzelBasis, basis))
            return Regel::NotenKuerzel;
        if (Enthalten(t.ZahlBasis, basis))
            return Regel::Zahl;
    }
    return Regel::Text;
}

qint64 VergleichNoten(const Notensystem* noten, const QString& text1, const QString& text2)
{
    if (text1 == text2)
        return 0;
    // Two different texts that are both no grade tie at -100, as do all texts when there is no
    // grade system.
    return NachWert(noten ? noten->NameToWert(text1) : -100, noten ? noten->NameToWert(text2) : -100);
}

qint64 VergleichNotenKurz(const Notensystem* noten, const QString& text1, const QString& text2)
{
    if (text1 == text2)
        return 0;
    return NachWert(noten ? noten->KuerzelToWert(text1) : -100, noten ? noten->KuerzelToWert(text2) : -100);
}

double FuehrendeZahl(const QString& text)
{
    // Blanks before the number are skipped; then an optional sign, digits,
    // and a decimal sign with further digits.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    QString zahl;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        zahl.append(text.at(i++));
    bool ziffern = false;
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9')) {
        zahl.append(text.at(i++));
        ziffern = true;
    }
    if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        ++i;
        QString bruch;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            bruch.append(text.at(i++));
        // The decimal sign is taken over only with digits behind it: "3," stays "3", while ",5"
        // becomes ".5" and counts as a number.
        if (!bruch.isEmpty()) {
            zahl.append(QLatin1Char('.')).append(bruch);
            ziffern = true;
        }
    }
    // A lone sign or separator has no digits and therefore ties with "0".
    if (!ziffern)
        return 0;
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    return ok ? wert : 0;
}

qint64 VergleichZahlen(const QString& text1, const QString& text2)
{
    return Zeichen(FuehrendeZahl(text1), FuehrendeZahl(text2));
}

qint64 VergleichDeutsch(const QString& text1, const QString& text2)
{
    const int c = Deutsch().compare(text1, text2);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

qint64 VergleichDaten(const QString& text1, const QString& text2)
{
    const auto sekunden = [](const QString& text) -> qint64 {
        const QDateTime d = Hilfsmittel::ErzeugeDateTimeAusString(text);
        return d.isValid() ? d.toSecsSinceEpoch() : 0;
    };
    return Zeichen(sekunden(text1), sekunden(text2));
}

qint64 VergleichText(const QString& text1, const QString& text2)
{
    const int c = QString::compare(text1, text2);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

qint64 Vergleich(Regel regel, const Notensystem* noten, const Eintrag& a, const Eintrag& b)
{
    // Without a default branch the compiler can warn when a new Regel has no case here. The return
    // below the switch only serves values outside the enumeration.
    switch (regel) {
    case Regel::Keine: return 0;
    case Regel::Text: return VergleichText(a.Text, b.Text);
    case Regel::NotenName: return VergleichNoten(noten, a.Text, b.Text);
    case Regel::NotenKuerzel: return VergleichNotenKurz(noten, a.Text, b.Text);
    case Regel::Zahl: return VergleichZahlen(a.Text, b.Text);
    case Regel::Listenfolge: return Zeichen(a.Position, b.Position);
    case Regel::Deutsch: return VergleichDeutsch(a.Text, b.Text);
    case Regel::Datum: return VergleichDaten(a.Text, b.Text);
    }
    return 0;
}

std::vector<int> Reihenfolge(Regel regel, const Notensystem* noten, const std::vector<Eintrag>& zeilen, bool absteigend)
{
    std::vector<int> folge(zeilen.size());
    // Starts from the identity 0, 1, 2 and so on; only these indices are sorted, and they keep
    // pointing into zeilen and the key vectors.
    std::iota(folge.begin(), folge.end(), 0);
    if (regel == Regel::Keine)
        return folge;
    // Each row's key is computed once: reading a date or a number from its
    // text, looking a grade up or collating a name on every comparison would
    // cost the sort many times over.
    const auto sortiere = [&](auto&& vergleich) {
        // Stability keeps tied rows in their old order. The strict comparison in both directions
        // is needed for that and for a valid sort predicate: keys 3, 1, 3 give 1, 0, 2 ascending
        // and 0, 2, 1 descending.
        std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
            const qint64 c = vergleich(static_cast<size_t>(a), static_cast<size_t>(b));
            return absteigend ? c > 0 : c < 0;
        });
    };
    // The cell text is its own key here, so nothing is computed beforehand.
    if (regel == Regel::Text) {
        sortiere([&](size_t a, size_t b) { return VergleichText(zeilen[a].Text, zeilen[b].Text); });
        return folge;
    }
    if (regel == Regel::Deutsch) {
        // Collation keys compare like the collator that made them, so the order agrees with
        // VergleichDeutsch.
        std::vector<QCollatorSortKey> schluessel;
        schluessel.reserve(zeilen.size());
        for (const Eintrag& e : zeilen)
            schluessel.push_back(Deutsch().sortKey(e.Text));
        sortiere([&](size_t a, size_t b) {
            const int c = schluessel[a].compare(schluessel[b]);
            return qint64 {c < 0 ? -1 : (c > 0 ? 1 : 0)};
        });
        return folge;
    }
    // The other rules order by a number per row; grades by their value, the
    // higher first.
    std::vector<double> schluessel;
    schluessel.reserve(zeilen.size());
    for (const Eintrag& e : zeilen) {
        switch (regel) {
        // Negating turns "highest first" into plain ascending order: values 12 and 9 become -12
        // and -9, and a text that is no grade becomes 100 and lands last.
        case Regel::NotenName: schluessel.push_back(-double(noten ? noten->NameToWert(e.Text) : -100)); break;
        case Regel::NotenKuerzel: schluessel.push_back(-double(noten ? noten->KuerzelToWert(e.Text) : -100)); break;
        case Regel::Zahl: schluessel.push_back(FuehrendeZahl(e.Text)); break;
        case Regel::Listenfolge: schluessel.push_back(double(e.Position)); break;
        case Regel::Datum: {
            const QDateTime d = Hilfsmittel::ErzeugeDateTimeAusString(e.Text);
            schluessel.push_back(d.isValid() ? double(d.toSecsSinceEpoch()) : 0.0);
            break;
        }
        // Text, Deutsch and Keine have returned above. A key is still pushed, because the sort
        // indexes schluessel by row and needs one entry for each.
        default: schluessel.push_back(0); break;
        }
    }
    sortiere([&](size_t a, size_t b) { return Zeichen(schluessel[a], schluessel[b]); });
    return folge;
}
} // namespace Listensortierung
