#include "blocking/Codierer.h"

#include "blocking/SATLauf.h"
#include "blocking/SATSolver.h"

#include <charconv>

KodierungZuGross::KodierungZuGross(const QString& meldung)
    : std::runtime_error(meldung.toStdString())
{
}

Codierer::Codierer()
    : Codierer([] { return false; })
{
}

Codierer::Codierer(Vorzeichenquelle negativ)
    : zNegativ(std::move(negativ))
    , zErgebnis(1, 0)
{
    zVarTRUE = NeueVariable();
    Klausel(zVarTRUE);
}

void Codierer::UmfangPruefen(qint64 variablen, qint64 klauseln) const
{
    if (variablen < 0 || klauseln < 0 || variablen > Hoechstzahl - zVars || klauseln > Hoechstzahl - zKlauselzahl)
        throw KodierungZuGross(QStringLiteral("Die Klauselmenge wäre zu groß: höchstens %1 Variablen und %1 Klauseln "
                                              "sind möglich.")
                                   .arg(Hoechstzahl));
}

qint64 Codierer::NeueVariable()
{
    if (zVars >= Hoechstzahl)
        throw KodierungZuGross(QStringLiteral("Die Klauselmenge hätte mehr als %1 Variablen.").arg(Hoechstzahl));
    ++zVars;
    return zNegativ() ? -zVars : zVars;
}

void Codierer::Anhaengen(qint64 literal)
{
    zLiterale.push_back(static_cast<int>(literal));
}

void Codierer::KlauselEnde()
{
    if (zKlauselzahl >= Hoechstzahl)
        throw KodierungZuGross(QStringLiteral("Die Klauselmenge hätte mehr als %1 Klauseln.").arg(Hoechstzahl));
    zLiterale.push_back(0);
    ++zKlauselzahl;
}

void Codierer::Klausel(qint64 a)
{
    Anhaengen(a);
    KlauselEnde();
}

void Codierer::Klausel(qint64 a, qint64 b)
{
    Anhaengen(a);
    Anhaengen(b);
    KlauselEnde();
}

void Codierer::Klausel(qint64 a, qint64 b, qint64 c)
{
    Anhaengen(a);
    Anhaengen(b);
    Anhaengen(c);
    KlauselEnde();
}

void Codierer::Klausel(const std::vector<qint64>& literale)
{
    for (const qint64 literal : literale)
        if (literal != 0)
            Anhaengen(literal);
    KlauselEnde();
}

void Codierer::KlauselNichtBeideWahr(qint64 a, qint64 b)
{
    Klausel(-a, -b);
}

void Codierer::KlauselEqual(qint64 a, qint64 b)
{
    Klausel(-a, b);
    Klausel(a, -b);
}

qint64 Codierer::NeueVariableOR(qint64 a, qint64 b)
{
    const qint64 r = NeueVariable();
    Klausel(-a, r);
    Klausel(-b, r);
    Klausel(a, b, -r);
    return r;
}

qint64 Codierer::NeueVariableAND(qint64 a, qint64 b)
{
    const qint64 r = NeueVariable();
    Klausel(a, -r);
    Klausel(b, -r);
    Klausel(-a, -b, r);
    return r;
}

namespace
{

void Schreiben(QByteArray& text, int zahl)
{
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    text.append(puffer, ende - puffer);
}

// One clause from position i of the literal list; returns the position after
// its closing 0.
size_t KlauselSchreiben(QByteArray& text, const std::vector<int>& literale, size_t i)
{
    for (; literale[i] != 0; ++i) {
        Schreiben(text, literale[i]);
        text.append(' ');
    }
    text.append('0');
    return i + 1;
}

} // namespace

QString Codierer::ZeigeKlausel(qint64 i) const
{
    if (i < 0 || i >= zKlauselzahl)
        return {};
    if (static_cast<qint64>(zAnfang.size()) != zKlauselzahl) {
        zAnfang.clear();
        zAnfang.reserve(static_cast<size_t>(zKlauselzahl));
        zAnfang.push_back(0);
        for (size_t p = 0; p + 1 < zLiterale.size(); ++p)
            if (zLiterale[p] == 0)
                zAnfang.push_back(static_cast<qint64>(p + 1));
    }
    QByteArray text;
    KlauselSchreiben(text, zLiterale, static_cast<size_t>(zAnfang[static_cast<size_t>(i)]));
    return QString::fromLatin1(text);
}

QByteArray Codierer::KlauselText() const
{
    QByteArray text;
    // Most literals of a large store have six or seven digits and a sign.
    text.reserve(static_cast<qsizetype>(zLiterale.size()) * 8);
    size_t i = 0;
    while (i < zLiterale.size()) {
        if (i > 0)
            text.append('\n');
        i = KlauselSchreiben(text, zLiterale, i);
    }
    return text;
}

QString Codierer::ZeigeAlleKlauseln() const
{
    return QString::fromLatin1(KlauselText());
}

QByteArray Codierer::DIMACS() const
{
    const auto klauseln = MaxKlausel() + 1 + static_cast<qint64>(zSchalter.size());
    QByteArray text = "p cnf " + QByteArray::number(zVars) + ' ' + QByteArray::number(klauseln) + '\n';
    text += KlauselText();
    for (const Schalter& schalter : zSchalter)
        text += '\n' + QByteArray::number(schalter.literal) + " 0";
    return text;
}

qint64 Codierer::NeuerSchalter(Vorgabe art, qint64 wert)
{
    const qint64 literal = NeueVariable();
    zSchalter.push_back({art, literal, wert});
    return literal;
}

void Codierer::LoesungGefunden()
{
    if (!zIstGeloest)
        zErgebnis.assign(static_cast<size_t>(zVars) + 1, 0);
    zIstGeloest = true;
}

void Codierer::ErgebnisEintragen(qint64 i, qint64 wert)
{
    if (wert > 0 && i >= 1 && i < static_cast<qint64>(zErgebnis.size()))
        zErgebnis[static_cast<size_t>(i)] = 1;
}

bool Codierer::IsTrue(qint64 literal) const
{
    const qint64 variable = literal > 0 ? literal : -literal;
    const bool wahr = variable < static_cast<qint64>(zErgebnis.size()) && zErgebnis[static_cast<size_t>(variable)];
    return literal > 0 ? wahr : !wahr;
}

int Codierer::Loesen(SATSolver& solver, QString* meldung)
{
    const SATErgebnis ergebnis = SATAufgabe::AusCodierer(*this).Loesen(solver);
    if (meldung)
        *meldung = ergebnis.Meldung;
    ergebnis.Eintragen(*this);
    return ergebnis.Antwort;
}
