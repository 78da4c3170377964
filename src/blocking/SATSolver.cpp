#include "blocking/SATSolver.h"

#include <cadical.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <vector>

// Polled by the solver between its steps: a set stop flag ends the search.
class SATSolver::Abbruch : public CaDiCaL::Terminator
{
public:
    explicit Abbruch(const std::atomic<bool>& stopp)
        : zStopp(stopp)
    {
    }
    bool terminate() override { return zStopp.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>& zStopp;
};

SATSolver::SATSolver()
    : zSolver(std::make_unique<CaDiCaL::Solver>())
    , zAbbruch(std::make_unique<Abbruch>(zStopp))
{
    // The solver's default settings, switching between a focused and a
    // stable search: on blocking problems they find models far faster than
    // the stable search alone once the size difference is asked for at
    // once. They are the same on every run, so the same problem takes the
    // same course.
    //
    // One change: the focused search restarts after at least 50 conflicts
    // instead of 2. A blocking problem has few conflicts but a long trail
    // (every course counter is assigned before a conflict shows), and each
    // restart assigns and propagates nearly all of it again; on year groups
    // of 300 students that was almost all of the solving time.
    zSolver->set("restartint", Neustartabstand);
}

SATSolver::~SATSolver() = default;

bool SATSolver::OhneElimination()
{
    // Options can be set only while nothing has been added or reserved.
    if (zGeladen || zSolver->state() != CaDiCaL::CONFIGURING)
        return false;
    return zSolver->set("elim", 0);
}

bool SATSolver::Modellsuche()
{
    if (zGeladen || zSolver->state() != CaDiCaL::CONFIGURING)
        return false;
    if (!zSolver->configure("sat"))
        return false;
    return zSolver->set("restartint", Neustartabstand);
}

namespace
{

bool Leerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Reads DIMACS text token by token and keeps the line for the messages.
class DimacsLeser
{
public:
    explicit DimacsLeser(QByteArrayView text)
        : zText(text)
    {
    }

    // Skips blanks and line ends; false at the end of the text.
    bool Weiter()
    {
        while (zPos < zText.size() && Leerraum(zText[zPos])) {
            if (zText[zPos] == '\n')
                ++zZeile;
            ++zPos;
        }
        return zPos < zText.size();
    }
    // At the first character of a line (only blanks before it).
    bool AmZeilenanfang() const
    {
        qsizetype i = zPos;
        while (i > 0 && (zText[i - 1] == ' ' || zText[i - 1] == '\t' || zText[i - 1] == '\r'))
            --i;
        return i == 0 || zText[i - 1] == '\n';
    }
    char Zeichen() const { return zText[zPos]; }
    void ZeileUeberspringen()
    {
        while (zPos < zText.size() && zText[zPos] != '\n')
            ++zPos;
    }
    // The next token up to a blank or line end.
    QByteArrayView Wort()
    {
        const qsizetype anfang = zPos;
        while (zPos < zText.size() && !Leerraum(zText[zPos]))
            ++zPos;
        return zText.sliced(anfang, zPos - anfang);
    }
    // The rest of the current line, for the messages.
    QByteArrayView RestDerZeile(qsizetype anfang) const
    {
        qsizetype ende = anfang;
        while (ende < zText.size() && zText[ende] != '\n' && zText[ende] != '\r')
            ++ende;
        return zText.sliced(anfang, ende - anfang);
    }
    qsizetype Position() const { return zPos; }
    qint64 Zeile() const { return zZeile; }

private:
    QByteArrayView zText;
    qsizetype zPos = 0;
    qint64 zZeile = 1;
};

enum class Zahlart { Gueltig, KeineZahl, ZuGross };

// A decimal number, optionally negative, whose magnitude is at most the bound.
Zahlart Zahl(QByteArrayView wort, qint64 hoechstens, qint64& wert)
{
    const bool negativ = !wort.isEmpty() && wort[0] == '-';
    const qsizetype anfang = negativ ? 1 : 0;
    if (anfang >= wort.size())
        return Zahlart::KeineZahl;
    qint64 betrag = 0;
    bool zuGross = false;
    for (qsizetype i = anfang; i < wort.size(); ++i) {
        const char c = wort[i];
        if (c < '0' || c > '9')
            return Zahlart::KeineZahl;
        // Past the bound the value is not accumulated any further, so it
        // cannot overflow, but the remaining characters are still checked.
        if (!zuGross) {
            betrag = betrag * 10 + (c - '0');
            zuGross = betrag > hoechstens;
        }
    }
    if (zuGross)
        return Zahlart::ZuGross;
    wert = negativ ? -betrag : betrag;
    return Zahlart::Gueltig;
}

QString Text(QByteArrayView wort)
{
    constexpr qsizetype laenge = 40;
    const QString text = QString::fromLatin1(wort.first(std::min(wort.size(), laenge)));
    return wort.size() > laenge ? text + QStringLiteral("…") : text;
}

} // namespace

QString SATSolver::ParseString(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    return ParseString(QByteArrayView(latin));
}

QString SATSolver::ParseString(QByteArrayView text)
{
    if (zGeladen)
        return QStringLiteral("Der Solver hat bereits ein Problem geladen.");
    DimacsLeser leser(text);

    // Comment lines may stand before the header.
    while (leser.Weiter() && leser.Zeichen() == 'c' && leser.AmZeilenanfang())
        leser.ZeileUeberspringen();
    if (!leser.Weiter() || leser.Zeichen() != 'p')
        return QStringLiteral("Der Text beginnt nicht mit der Kopfzeile „p cnf Variablen Klauseln“.");

    const qint64 kopfzeile = leser.Zeile();
    const QString kopf = Text(leser.RestDerZeile(leser.Position()));
    const QString kopfFalsch =
        QStringLiteral("Die Kopfzeile „%1“ ist ungültig: erwartet wird „p cnf Variablen Klauseln“.");
    qint64 variablen = 0;
    qint64 klauseln = 0;
    if (leser.Wort() != "p" || !leser.Weiter() || leser.Zeile() != kopfzeile || leser.Wort() != "cnf")
        return kopfFalsch.arg(kopf);
    const auto kopfzahl = [&](qint64& wert) {
        if (!leser.Weiter() || leser.Zeile() != kopfzeile)
            return false;
        return Zahl(leser.Wort(), LLONG_MAX / 10, wert) == Zahlart::Gueltig && wert >= 0;
    };
    if (!kopfzahl(variablen) || !kopfzahl(klauseln))
        return kopfFalsch.arg(kopf);
    if (leser.Weiter() && leser.Zeile() == kopfzeile)
        return kopfFalsch.arg(kopf);
    if (variablen > INT_MAX)
        return QStringLiteral("Die Kopfzeile nennt %1 Variablen, der Solver kann höchstens %2 aufnehmen.")
            .arg(variablen)
            .arg(INT_MAX);

    // Every clause holds at least its closing 0 and a blank, so the text's
    // length bounds the list before anything is allocated.
    if (klauseln > text.size() / 2 + 1)
        return QStringLiteral("Die Kopfzeile nennt %1 Klauseln, der Text ist dafür zu kurz.").arg(klauseln);
    std::vector<int> literale;
    literale.reserve(static_cast<size_t>(text.size() / 2 + 1));
    qint64 gelesen = 0;
    bool offen = false;
    while (leser.Weiter()) {
        if (leser.Zeichen() == 'c' && leser.AmZeilenanfang()) {
            leser.ZeileUeberspringen();
            continue;
        }
        const qint64 zeile = leser.Zeile();
        const QByteArrayView wort = leser.Wort();
        qint64 literal = 0;
        switch (Zahl(wort, variablen, literal)) {
        case Zahlart::Gueltig: break;
        case Zahlart::ZuGross:
            return QStringLiteral("Zeile %1: Das Literal %2 liegt außerhalb der %3 Variablen der Kopfzeile.")
                .arg(zeile)
                .arg(Text(wort))
                .arg(variablen);
        case Zahlart::KeineZahl: return QStringLiteral("Zeile %1: „%2“ ist kein Literal.").arg(zeile).arg(Text(wort));
        }
        if (literal == 0) {
            if (++gelesen > klauseln)
                return QStringLiteral("Der Text enthält mehr als die %1 Klauseln der Kopfzeile.").arg(klauseln);
            offen = false;
        } else {
            offen = true;
        }
        literale.push_back(static_cast<int>(literal));
    }
    if (offen)
        return QStringLiteral("Die letzte Klausel ist nicht mit 0 abgeschlossen.");
    if (gelesen != klauseln)
        return QStringLiteral("Die Kopfzeile nennt %1 Klauseln, der Text enthält %2.").arg(klauseln).arg(gelesen);
    return Laden(literale, static_cast<int>(variablen));
}

QString SATSolver::Pruefen(std::span<const int> literale, int maxVar)
{
    if (maxVar < 0)
        return QStringLiteral("Die Zahl der Variablen %1 ist ungültig.").arg(maxVar);
    for (const int literal : literale)
        if (literal < -maxVar || literal > maxVar)
            return QStringLiteral("Das Literal %1 liegt außerhalb der %2 Variablen.").arg(literal).arg(maxVar);
    if (!literale.empty() && literale.back() != 0)
        return QStringLiteral("Die letzte Klausel ist nicht mit 0 abgeschlossen.");
    return {};
}

QString SATSolver::Klauseln(std::span<const int> literale, int maxVar)
{
    if (zGeladen)
        return QStringLiteral("Der Solver hat bereits ein Problem geladen.");
    if (QString fehler = Pruefen(literale, maxVar); !fehler.isEmpty())
        return fehler;
    return Laden(literale, maxVar);
}

QString SATSolver::Nachtragen(std::span<const int> literale)
{
    if (!zGeladen)
        return QStringLiteral("Der Solver hat noch kein Problem geladen.");
    if (QString fehler = Pruefen(literale, zMaxVar); !fehler.isEmpty())
        return fehler;
    for (const int literal : literale)
        zSolver->add(literal);
    return {};
}

int SATSolver::NeueVariable()
{
    ++zMaxVar;
    zSolver->reserve(zMaxVar);
    return zMaxVar;
}

QString SATSolver::Laden(std::span<const int> literale, int maxVar)
{
    // Declared variables that no clause uses still count, so that a model
    // covers every variable of the problem.
    if (maxVar > 0)
        zSolver->reserve(maxVar);
    for (const int literal : literale)
        zSolver->add(literal);
    zMaxVar = maxVar;
    zGeladen = true;
    return {};
}

bool SATSolver::Annahme(int literal)
{
    if (literal == 0 || literal < -zMaxVar || literal > zMaxVar)
        return false;
    zSolver->assume(literal);
    return true;
}

int SATSolver::Sat(qint64 konflikte)
{
    zErgebnis = 0;
    if (Gestoppt())
        return 0;
    if (konflikte > 0)
        zSolver->limit("conflicts", static_cast<int>(std::min<qint64>(konflikte, INT_MAX)));
    zSolver->connect_terminator(zAbbruch.get());
    const int ergebnis = zSolver->solve();
    zSolver->disconnect_terminator();
    zErgebnis = (ergebnis == 10 || ergebnis == 20) ? ergebnis : 0;
    return zErgebnis;
}

bool SATSolver::Gescheitert(int literal) const
{
    if (zErgebnis != 20 || literal == 0 || literal < -zMaxVar || literal > zMaxVar)
        return false;
    return zSolver->failed(literal);
}

int SATSolver::Deref(int i) const
{
    if (zErgebnis != 10 || i < 1 || i > zMaxVar)
        return 0;
    return zSolver->val(i) > 0 ? 1 : -1;
}
