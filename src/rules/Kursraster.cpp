#include "rules/Kursraster.h"

#include "core/MengenOperationen.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "core/MengeText.h"
#include "rules/Fachgruppe.h"
#include "rules/Pruefungen.h"
#include "rules/Zahlwerte.h"

namespace
{
[[noreturn]] void Fehlerhaft(const QString& term)
{
    throw APOFehler(QStringLiteral("Der Kursfilter »%1« der APO-Datei ist fehlerhaft.").arg(term));
}

// The text before the first comma of t; the whole text when it holds none.
QString VorKomma(const QString& t)
{
    const qsizetype p = t.indexOf(QLatin1Char(','));
    return p < 0 ? t : t.left(p);
}

// The next field: the text after the first comma. A filter that ends before
// all four fields are there is refused (rest would hand back the whole text
// and the next field would read the previous one again).
QString NaechstesFeld(const QString& t, const QString& term)
{
    if (!t.contains(QLatin1Char(',')))
        Fehlerhaft(term);
    return Pruefungen::rest(t);
}

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

Kursraster::Kursraster(const std::shared_ptr<APOGost>& apo)
    : Halbjahre(std::make_shared<Menge>())
    , Faecher(apo && apo->APOFaecher ? apo->APOFaecher->Clone() : std::make_shared<Menge>())
    , zAPO(apo)
{
}

qint64 Kursraster::TextZuZahl(const QString& text)
{
    qsizetype p = 0;
    const qsizetype n = text.size();
    while (p < n && (text.at(p) == QLatin1Char(' ') || text.at(p) == QLatin1Char('\t')))
        ++p;
    const qsizetype anfang = p;
    if (p < n && (text.at(p) == QLatin1Char('+') || text.at(p) == QLatin1Char('-')))
        ++p;
    qsizetype ziffern = 0;
    while (p < n && IstZiffer(text.at(p)))
        ++p, ++ziffern;
    if (p < n && text.at(p) == QLatin1Char('.')) {
        ++p;
        while (p < n && IstZiffer(text.at(p)))
            ++p, ++ziffern;
    }
    if (ziffern == 0)
        return 0;
    if (p < n && (text.at(p) == QLatin1Char('e') || text.at(p) == QLatin1Char('E'))) {
        qsizetype q = p + 1;
        if (q < n && (text.at(q) == QLatin1Char('+') || text.at(q) == QLatin1Char('-')))
            ++q;
        if (q < n && IstZiffer(text.at(q))) {
            while (q < n && IstZiffer(text.at(q)))
                ++q;
            p = q;
        }
    }
    // Beyond the 64-bit range the value is held at its bound.
    return Zahlwerte::TextAbgeschnitten(text.mid(anfang, p - anfang));
}

qint64 Kursraster::TextZuGanzzahl(const QString& text)
{
    QString t = text;
    bool negativ = false;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) {
        negativ = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    const qint64 betrag = Pruefungen::LiesZahl(t);
    return negativ ? -betrag : betrag;
}

void Kursraster::Decodiere(QString& s)
{
    // Work on a copy, so that a refused term leaves the caller's text and
    // the fields as they were.
    QString text = s;
    if (Pruefungen::GruppenEnde(text) < 0)
        Fehlerhaft(s);
    QString term;
    Pruefungen::Eingeklammert(text, term);

    // Half-year field. Each end of a range is one digit.
    QString t = term;
    const QString h = VorKomma(t);
    const bool keinHalbjahr = h.contains(QLatin1Char('?'));
    qint64 von = 0;
    qint64 bis = 0;
    if (h.contains(QLatin1Char('-'))) {
        von = TextZuZahl(h.mid(0, 1));
        bis = TextZuZahl(h.mid(2, 1));
    } else
        von = bis = TextZuZahl(h);

    // Subject field.
    t = NaechstesFeld(t, term);
    MengePtr faecher = Faecher;
    QString beschreibung = Fachbeschreibung;
    // "?" keeps all subjects of the version.
    if (t.startsWith(QLatin1Char('('))) {
        if (Pruefungen::GruppenEnde(t) < 0)
            Fehlerhaft(term);
        Pruefungen::Eingeklammert(t, beschreibung);
    } else if (!t.startsWith(QLatin1Char('?'))) {
        const qint64 g = TextZuGanzzahl(VorKomma(t));
        const auto gruppe = zAPO ? zAPO->FachgruppeZeigen(g) : nullptr;
        if (!gruppe || !gruppe->Faecher)
            throw APOFehler(QStringLiteral("Der Kursfilter »%1« der APO-Datei nennt die Fachgruppe %2, "
                                           "die es in der APO-Version nicht gibt.")
                                .arg(term)
                                .arg(g));
        faecher = faecher->Clone();
        faecher->Schnitt(*gruppe->Faecher);
    }

    // Marking field. The walk only moves forward through t: a group that
    // does not close, or a field that ends without the comma before the
    // grades, is refused instead of searched for.
    t = NaechstesFeld(t, term);
    std::vector<MengePtr> mark;
    std::vector<MengePtr> nichtMark;
    if (t.startsWith(QLatin1Char('?')))
        t = NaechstesFeld(t, term);
    else {
        qsizetype p = 0; // t is read from here on
        for (;;) {
            p = t.indexOf(QLatin1Char('['), p);
            if (p < 0)
                Fehlerhaft(term);
            mark.push_back(std::make_shared<Menge>());
            nichtMark.push_back(std::make_shared<Menge>());
            const qsizetype zu = t.indexOf(QLatin1Char(']'), p);
            if (zu < 0)
                Fehlerhaft(term);
            // Items from behind the "[" or the separating "," up to the next
            // "," or the "]".
            do {
                ++p;
                Menge* ziel = mark.back().get();
                if (p < zu && t.at(p) == QLatin1Char('*')) {
                    ++p;
                    ziel = nichtMark.back().get();
                }
                qsizetype ende = p;
                while (ende < zu && t.at(ende) != QLatin1Char(','))
                    ++ende;
                ziel->Einfuegen(t.mid(p, ende - p));
                p = ende;
            } while (p < zu);
            p = zu + 1;
            if (p < t.size() && t.at(p) == QLatin1Char(','))
                break;
        }
        t = t.mid(p + 1);
    }

    // Grade field: all that is left.
    qint64 minNote = MinNote;
    qint64 maxNote = MaxNote;
    if (t.startsWith(QLatin1Char('?'))) {
        minNote = -100;
        maxNote = 100;
    } else if (!t.contains(QLatin1Char(':')))
        minNote = maxNote = TextZuZahl(t);
    else {
        const qsizetype p = t.indexOf(QLatin1Char(':'));
        minNote = TextZuZahl(t.left(p));
        maxNote = TextZuZahl(t.mid(p + 1));
    }

    if (keinHalbjahr)
        Halbjahre->Leeren();
    else
        SetzeHalbjahre(von, bis);
    Faecher = faecher;
    Fachbeschreibung = beschreibung;
    Mark = std::move(mark);
    NichtMark = std::move(nichtMark);
    MinNote = minNote;
    MaxNote = maxNote;
    s = text;
}

void Kursraster::SetzeHalbjahre(qint64 von, qint64 bis)
{
    Halbjahre->Leeren();
    if (bis < von)
        return;
    for (qint64 h = von;; ++h) {
        Halbjahre->Einfuegen(h);
        if (h == bis)
            break;
    }
}

bool Kursraster::ImBereich(qint64 x, qint64 unten, qint64 oben) const
{
    return unten <= x && x <= oben;
}

bool Kursraster::MarkierungOK(const Menge& markierungen) const
{
    if (Mark.empty())
        return true;
    // The excluded markings are looked at only where all required ones are there.
    for (size_t g = 0; g < Mark.size(); ++g) {
        if (!MengenOperationen::Teilmenge(*Mark[g], markierungen))
            continue;
        if (g >= NichtMark.size() || MengenOperationen::Disjunkt(*NichtMark[g], markierungen))
            return true;
    }
    return false;
}

// --- The filters of a version, decoded once ---

QMutex& APOGost::Cachehalter::Anlegesperre()
{
    static QMutex sperre;
    return sperre;
}

Kursrastercache& APOGost::Filtercache() const
{
    return Cachehalter::Angelegt(zFiltercache.cache);
}

namespace
{
// The version seen by the filters it holds: they live inside it, so they must
// not own it.
std::shared_ptr<APOGost> OhneBesitz(const APOGost& apo)
{
    return std::shared_ptr<APOGost>(std::shared_ptr<APOGost>(), const_cast<APOGost*>(&apo));
}

// The marking number 0 to 63 that the text is in its plain form (digits, no
// leading zero); -1 for any other text.
int Markierungsnummer(QStringView e)
{
    if (e.isEmpty() || e.size() > 2 || (e.size() == 2 && e.at(0) == QLatin1Char('0')))
        return -1;
    int n = 0;
    for (const QChar c : e) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n < 64 ? n : -1;
}

// The letters of a short ASCII text, folded to small letters, packed into a
// number with the length in the top byte; 0 for a text that is empty, longer
// than 7 or not ASCII.
quint64 Kurzschluessel(QStringView text)
{
    if (text.isEmpty() || text.size() > 7)
        return 0;
    quint64 schluessel = quint64(text.size()) << 56;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return 0;
        schluessel |= quint64(MengeText::Klein(c)) << (8 * i);
    }
    return schluessel;
}

bool GleicherText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}
} // namespace

bool Kursrastercache::Unveraendert(const APOGost& apo) const
{
    const QString faecher = apo.APOFaecher ? apo.APOFaecher->Ausgeben() : QString();
    if (!GleicherText(faecher, zFaecherText) || apo.zFachgruppen.size() != zGruppen.size())
        return false;
    for (size_t g = 0; g < zGruppen.size(); ++g) {
        const Fachgruppe* gruppe = apo.zFachgruppen[g].get();
        if (gruppe != zGruppen[g].first)
            return false;
        const QString text = gruppe && gruppe->Faecher ? gruppe->Faecher->Ausgeben() : QString();
        if (!GleicherText(text, zGruppen[g].second))
            return false;
    }
    return true;
}

void Kursrastercache::Aufbauen(const APOGost& apo)
{
    ++zStand;
    zFilter.clear();
    zMengen.clear();
    zFaecher.clear();
    zIndex.clear();
    zKurzIndex.clear();
    zAlle.reset();
    zGruppen.clear();
    zFaecherText = apo.APOFaecher ? apo.APOFaecher->Ausgeben() : QString();
    for (const auto& gruppe : apo.zFachgruppen)
        zGruppen.emplace_back(gruppe.get(), gruppe && gruppe->Faecher ? gruppe->Faecher->Ausgeben() : QString());
    zGebaut = true;
    zNutzbar = false;
    if (!apo.APOFaecher)
        return;
    bool gut = true;
    MengeText::JedesElement(zFaecherText, [&](QStringView e) {
        if (e.isEmpty() || e.trimmed().size() != e.size() || !MengeText::NurAscii(e) || zFaecher.size() >= MaxFaecher ||
            zIndex.contains(e.toString().toLower())) {
            gut = false;
            return true;
        }
        zIndex.insert(e.toString().toLower(), static_cast<qint64>(zFaecher.size()));
        if (const quint64 kurz = Kurzschluessel(e))
            zKurzIndex.insert(kurz, static_cast<qint64>(zFaecher.size()));
        zFaecher.push_back(e.toString());
        return false;
    });
    if (!gut) {
        zFaecher.clear();
        return;
    }
    for (size_t p = 0; p < zFaecher.size(); ++p)
        zAlle.set(p);
    zNutzbar = true;
}

bool Kursrastercache::Bereit(const APOGost& apo)
{
    const QMutexLocker sperre(&zSperre);
    if (!zGebaut || !Unveraendert(apo))
        Aufbauen(apo);
    return zNutzbar;
}

qint64 Kursrastercache::Position(QStringView kuerzel) const
{
    const QMutexLocker sperre(&zSperre);
    // The subjects are ASCII: an ASCII text matches by its small letters.
    if (const quint64 kurz = Kurzschluessel(kuerzel))
        return zKurzIndex.value(kurz, -1);
    if (MengeText::NurAscii(kuerzel))
        return zIndex.value(kuerzel.toString().toLower(), -1);
    for (size_t p = 0; p < zFaecher.size(); ++p)
        if (MengeText::Gleich(zFaecher[p], kuerzel))
            return static_cast<qint64>(p);
    return -1;
}

std::shared_ptr<const Kursrastercache::Filter> Kursrastercache::Decodiere(const APOGost& apo, QString& s)
{
    const qsizetype ende = Pruefungen::GruppenEnde(s);
    const QString term = ende < 0 ? s : s.left(ende + 1);
    QMutexLocker sperre(&zSperre);
    if (ende >= 0) {
        const auto gefunden = zFilter.constFind(term);
        if (gefunden != zFilter.constEnd()) {
            const std::shared_ptr<const Filter>& filter = *gefunden;
            if (filter->vorsatz.isEmpty())
                s.remove(0, ende + 1);
            else
                s.replace(0, ende + 1, filter->vorsatz);
            return filter;
        }
    }
    sperre.unlock();
    auto filter = std::make_shared<Filter>(OhneBesitz(apo));
    QString rest = s;
    filter->raster.Decodiere(rest);
    const Kursraster& r = filter->raster;
    const auto elemente = [](const std::vector<MengePtr>& gruppen) {
        std::vector<std::vector<QString>> liste;
        for (const MengePtr& gruppe : gruppen) {
            std::vector<QString> texte;
            MengeText::JedesElement(gruppe->Ausgeben(), [&texte](QStringView e) {
                texte.push_back(e.trimmed().toString());
                return false;
            });
            liste.push_back(std::move(texte));
        }
        return liste;
    };
    if (!r.Mark.empty()) {
        filter->sekIVon = Kursraster::TextZuZahl(r.Mark[0]->Element(1));
        filter->sekIBis = Kursraster::TextZuZahl(r.Mark[0]->Element(2));
    }
    filter->mark = elemente(r.Mark);
    filter->nichtMark = elemente(r.NichtMark);
    filter->alsBits = filter->mark.size() == filter->nichtMark.size();
    const auto bits = [&filter](const std::vector<QString>& gruppe) {
        quint64 b = 0;
        for (const QString& e : gruppe) {
            const int n = Markierungsnummer(e);
            if (n < 0)
                filter->alsBits = false;
            else
                b |= quint64(1) << n;
        }
        return b;
    };
    for (size_t g = 0; g < filter->mark.size() && filter->alsBits; ++g)
        filter->bits.emplace_back(bits(filter->mark[g]), bits(filter->nichtMark[g]));
    for (size_t p = 0; p < zFaecher.size(); ++p)
        if (r.Faecher->Enthalten(zFaecher[p]))
            filter->faecher.set(p);
    filter->ohneHalbjahr = r.Halbjahre->Leer();
    for (qint64 h = 0; h < 7; ++h)
        filter->halbjahr[static_cast<size_t>(h)] = r.Halbjahre->Enthalten(h);
    const QStringView danach = QStringView(s).mid(ende + 1);
    if (ende >= 0 && QStringView(rest).endsWith(danach)) {
        filter->vorsatz = rest.left(rest.size() - danach.size());
        sperre.relock();
        // A rule file holds a few hundred distinct filters; texts from
        // elsewhere (a long run over changing texts, a fuzz run) must not grow
        // the cache without end, so a full cache starts anew.
        if (zFilter.size() >= kHoechstFilter)
            zFilter.clear();
        zFilter.insert(term, filter);
    }
    s = rest;
    return filter;
}

Kursrastercache::Fachbits Kursrastercache::Bits(const Menge& menge)
{
    const QString text = menge.Ausgeben();
    const QMutexLocker sperre(&zSperre);
    if (const auto gefunden = zMengen.constFind(text); gefunden != zMengen.constEnd())
        return *gefunden;
    Fachbits bits;
    for (size_t p = 0; p < zFaecher.size(); ++p)
        if (menge.Enthalten(zFaecher[p]))
            bits.set(p);
    // The grids of a rule file hold a few dozen subject sets.
    if (zMengen.size() >= kHoechstFilter)
        zMengen.clear();
    zMengen.insert(text, bits);
    return bits;
}

qsizetype Kursrastercache::AnzahlFilter() const
{
    const QMutexLocker sperre(&zSperre);
    return zFilter.size();
}

quint64 Kursrastercache::Filter::MarkierungsBits(const QString& markierungen)
{
    // A plain number matches an element of the text only when the element is
    // that number in the same plain form.
    quint64 vorhanden = 0;
    MengeText::JedesElement(markierungen, [&vorhanden](QStringView e) {
        const int n = Markierungsnummer(e);
        if (n >= 0)
            vorhanden |= quint64(1) << n;
        return false;
    });
    return vorhanden;
}

bool Kursrastercache::Filter::BitsOK(quint64 vorhanden) const
{
    if (mark.empty())
        return true;
    for (const auto& [gefordert, ausgeschlossen] : bits)
        if ((gefordert & ~vorhanden) == 0 && (ausgeschlossen & vorhanden) == 0)
            return true;
    return false;
}

bool Kursrastercache::Filter::MarkierungOK(const QString& markierungen) const
{
    if (mark.empty())
        return true;
    if (alsBits)
        return BitsOK(MarkierungsBits(markierungen));
    const auto enthalten = [&markierungen](const QString& element) {
        return MengeText::JedesElement(markierungen,
                                       [&element](QStringView e) { return MengeText::Gleich(e, element); });
    };
    // As Kursraster::MarkierungOK: the excluded markings are looked at only
    // where all required ones are there.
    for (size_t g = 0; g < mark.size(); ++g) {
        if (!std::all_of(mark[g].begin(), mark[g].end(), enthalten))
            continue;
        if (g >= nichtMark.size() || std::none_of(nichtMark[g].begin(), nichtMark[g].end(), enthalten))
            return true;
    }
    return false;
}
