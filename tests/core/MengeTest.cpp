/*
 * Checks Menge, a set kept as text in which each element stands between commas, together with the
 * free set operations and its stored form. The first tests fix single rules with small examples:
 * trimming, letter case, empty elements, lists taken over as a whole, and reading and writing
 * through Datenstrom. The last test runs random operations on Menge and on Referenz, a plain text
 * model, side by side and compares them after each step. The model thereby defines the expected
 * result in odd cases too, so a deliberate change in behaviour has to be made in both.
 */
#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/MengenOperationen.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace MengenOperationen;

TEST(Menge, NeueMengeIstLeer)
{
    Menge m;
    EXPECT_TRUE(m.Leer());
    EXPECT_EQ(m.Anzahl(), 0);
    // An empty set is a single comma. The number of elements is the number of commas less one,
    // which gives 0 here.
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));
    EXPECT_EQ(m.Element(1), QString());
}

TEST(Menge, EinzelneElementeWerdenGetrimmtUndNurEinmalAufgenommen)
{
    Menge m;
    m.Einfuegen(QStringLiteral(" 7"));
    m.Einfuegen(QStringLiteral("7"));
    m.Einfuegen(qint64(7));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",7,"));
    EXPECT_TRUE(m.Enthalten(qint64(7)));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("7")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral(" 7 ")));
    // Elements are compared as text and not as numbers, so "07" and "7" are different.
    EXPECT_FALSE(m.Enthalten(QStringLiteral("07")));
}

TEST(Menge, ElementWirdNieInEinemAnderenGefunden)
{
    Menge m(QStringLiteral(",17,7,"));
    EXPECT_FALSE(m.Enthalten(QStringLiteral("1")));
    // The search includes the enclosing commas: ",7," does not occur inside ",17,", so the 7 of 17
    // stays untouched wherever the real 7 stands.
    m.Entnehmen(QStringLiteral("7"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",17,"));
    Menge n(QStringLiteral(",7,17,"));
    n.Entnehmen(qint64(7));
    EXPECT_EQ(n.Ausgeben(), QStringLiteral(",17,"));
    Menge s(QStringLiteral(",17,"));
    EXPECT_FALSE(s.Enthalten(qint64(7)));
}

// Letter case is ignored as text equality ignores it, for ASCII letters and
// beyond them alike; removal takes the first element that matches.
TEST(Menge, GrossUndKleinschreibungZaehltNicht)
{
    Menge m(QStringLiteral(",Ph,sw,Äk,"));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("PH")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("SW")));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("äK")));
    EXPECT_FALSE(m.Enthalten(QStringLiteral("P")));
    m.Entnehmen(QStringLiteral("äk"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",Ph,sw,"));
    m.Entnehmen(QStringLiteral("pH"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",sw,"));
    // The Kelvin sign folds to k, so a set that holds it holds k.
    Menge kelvin(QStringLiteral(",") + QChar(0x212A) + QStringLiteral(","));
    EXPECT_TRUE(kelvin.Enthalten(QStringLiteral("k")));
    // The stored "a" stands first and matches "A", so it goes and the exact match stays.
    Menge zweimal(QStringLiteral(",a,A,"));
    zweimal.Entnehmen(QStringLiteral("A"));
    EXPECT_EQ(zweimal.Ausgeben(), QStringLiteral(",A,"));
}

TEST(Menge, LeeresElement)
{
    Menge m;
    m.Einfuegen(QStringLiteral("   "));
    // Blanks are trimmed to an empty element, which is still an element: two commas mean one
    // entry, so this set is not empty. Element(1) returns the same empty string as an invalid
    // index would, so only Anzahl() or Leer() tells the two apart.
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",,"));
    EXPECT_EQ(m.Anzahl(), 1);
    EXPECT_EQ(m.Element(1), QString());
    EXPECT_FALSE(m.Leer());
    EXPECT_TRUE(m.Enthalten(QString()));
    m.Entnehmen(QString());
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));
}

TEST(Menge, GanzeListenWerdenUnveraendertUebernommen)
{
    Menge m(QStringLiteral(",a,"));
    // The text is not split at its comma. ",a,b," does not occur in ",a,", so "a,b" is appended
    // whole and "a" is then present twice.
    m.Einfuegen(QStringLiteral("a,b"));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",a,a,b,"));
    EXPECT_TRUE(m.Enthalten(QStringLiteral("a,b")));

    Menge d;
    d.Setzen(QStringLiteral("a,a"));
    EXPECT_EQ(d.Anzahl(), 2);
    // Setting a whole list keeps duplicates and removal takes out one match, so the second "a" is
    // still there.
    d.Entnehmen(QStringLiteral("a"));
    EXPECT_TRUE(d.Enthalten(QStringLiteral("a")));

    Menge b;
    // Only the outer blanks of the list go; those next to inner commas stay part of their
    // elements. A search trims its argument, looks for ",a," and misses "a ", which is why this
    // set is not even equal to itself.
    b.Setzen(QStringLiteral(" a , b "));
    EXPECT_EQ(b.Ausgeben(), QStringLiteral(",a , b,"));
    EXPECT_EQ(b.Element(1), QStringLiteral("a "));
    EXPECT_EQ(b.Element(2), QStringLiteral(" b"));
    EXPECT_FALSE(b.Enthalten(QStringLiteral("b")));
    EXPECT_FALSE(Gleich(b, b));
}

TEST(Menge, Normalisierung)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"", ","}, {",", ","}, {"12,7", ",12,7,"}, {" ,12,7, ", ",12,7,"}, {"a , b", ",a , b,"}, {",,", ",,"},
    };
    for (const auto& [ein, aus] : faelle)
        EXPECT_EQ(Menge(QString::fromUtf8(ein)).Ausgeben(), QString::fromUtf8(aus)) << ein;
}

TEST(Menge, ElementeAusserhalbSindLeer)
{
    Menge m(QStringLiteral("1,2"));
    // Positions count from 1, so 0 is already outside.
    EXPECT_EQ(m.Element(0), QString());
    EXPECT_EQ(m.Element(-1), QString());
    EXPECT_EQ(m.Element(3), QString());
    EXPECT_EQ(m.Element(2), QStringLiteral("2"));
}

TEST(Menge, SchnittUndMengenEinfuegen)
{
    Menge m(QStringLiteral(",3,1,2,"));
    m.Schnitt(Menge(QStringLiteral(",2,3,")));
    // The result keeps the order of the set being cut, not that of the argument.
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",3,2,"));
    m.Schnitt(Menge());
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(","));

    Menge e(QStringLiteral(",1,2,"));
    e.MengeEinfuegen(Menge(QStringLiteral(",3,1,4,")));
    // New elements go to the end in the order of the argument, and the 1 already present is
    // skipped.
    EXPECT_EQ(e.Ausgeben(), QStringLiteral(",1,2,3,4,"));
    e.MengeEntnehmen(Menge(QStringLiteral(",1,4,9,")));
    // The 9 is not in the set, and removing it has no effect.
    EXPECT_EQ(e.Ausgeben(), QStringLiteral(",2,3,"));
}

TEST(Menge, CloneIstUnabhaengig)
{
    Menge m(QStringLiteral("1,2"));
    auto k = m.Clone();
    k->Einfuegen(qint64(3));
    EXPECT_EQ(m.Ausgeben(), QStringLiteral(",1,2,"));
    EXPECT_EQ(k->Ausgeben(), QStringLiteral(",1,2,3,"));
}

TEST(MengenOperationen, Tabelle)
{
    const Menge a(QStringLiteral(",3,1,2,"));
    const Menge b(QStringLiteral(",2,3,"));
    EXPECT_EQ(Durchschnitt(a, b)->Ausgeben(), QStringLiteral(",3,2,"));
    EXPECT_EQ(Differenz(a, b)->Ausgeben(), QStringLiteral(",1,"));
    const Menge doppelt(QStringLiteral("a,a"));
    // Durchschnitt builds a new set by inserting one element at a time, so duplicates collapse,
    // unlike Schnitt in the model below, which copies matches as they are.
    EXPECT_EQ(Durchschnitt(doppelt, doppelt)->Ausgeben(), QStringLiteral(",a,"));
    // The empty set has no element that could break either condition, so it is both a subset of
    // any set and disjoint from it.
    EXPECT_TRUE(Teilmenge(Menge(), a));
    EXPECT_TRUE(Disjunkt(Menge(), a));
    EXPECT_TRUE(Teilmenge(b, a));
    EXPECT_FALSE(Teilmenge(a, b));
    EXPECT_TRUE(Gleich(Menge(QStringLiteral("1,2")), Menge(QStringLiteral("2,1"))));
    EXPECT_FALSE(Gleich(Menge(), Menge(QStringLiteral("1"))));
    EXPECT_FALSE(Disjunkt(a, b));
    EXPECT_TRUE(Disjunkt(Menge(QStringLiteral("5,6")), b));
}

TEST(Menge, GespeicherteForm)
{
    Menge m;
    m.Einfuegen(QStringLiteral("ä"));
    QByteArray daten;
    {
        Datenstrom s(&daten);
        ASSERT_TRUE(m.Speichern(s));
    }
    // The length comes first in two bytes, high byte first, and counts UTF-8 bytes: ",ä," has
    // three characters but four bytes. The explicit size is needed because the literal starts with
    // a zero byte, which would otherwise end it.
    EXPECT_EQ(daten, QByteArray("\x00\x04,\xC3\xA4,", 6));

    QByteArray leer;
    {
        Datenstrom s(&leer);
        ASSERT_TRUE(Menge().Speichern(s));
    }
    EXPECT_EQ(leer, QByteArray("\x00\x01,", 3));

    Datenstrom r(daten);
    EXPECT_EQ(Menge(r, 30).Ausgeben(), QStringLiteral(",ä,"));
}

// Long sets around the field's limit of 32,767 UTF-8 bytes, into a growing
// byte array and into a stream's own bytes: what fits reads back the same,
// what does not stops the stream with the set's own message.
TEST(Menge, LangeMengenAnDerGrenzeDesFeldes)
{
    struct Fall
    {
        QChar zeichen;
        qsizetype anzahl; // one element of this many characters
        bool passt;
    };
    const Fall faelle[] = {
        {QChar(0x20AC), 10920, true},  // 10,922 characters, 32,762 bytes
        {QChar(0x20AC), 10921, true},  // 10,923 characters, 32,765 bytes
        {QChar(0x20AC), 10922, false}, // 32,768 bytes
        {QChar(u'x'), 32765, true},    // 32,767 characters and bytes
        {QChar(u'x'), 32766, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        // The set adds two commas to the element, and they count towards the limit: 10,921 euro
        // signs of three bytes each make 32,763, plus 2 gives 32,765.
        const Menge m(QString(fall.anzahl, fall.zeichen));
        for (const bool eigen : {false, true}) {
            QByteArray daten;
            std::unique_ptr<Datenstrom> s = eigen ? std::make_unique<Datenstrom>(Datenstrom::Eigenpuffer {64})
                                                  : std::make_unique<Datenstrom>(&daten);
            EXPECT_EQ(m.Speichern(*s), fall.passt);
            // A stream with its own bytes has to hand them over before they can be read back; the
            // other one writes straight into daten.
            if (eigen)
                daten = s->Entnehmen();
            if (!fall.passt) {
                EXPECT_TRUE(s->Fehlermeldung().startsWith(QStringLiteral("Eine Menge ist zu groß")));
                continue;
            }
            Datenstrom r(daten);
            EXPECT_EQ(Menge(r, 30).Ausgeben(), m.Ausgeben());
            EXPECT_TRUE(r.Ok());
            // Nothing may be left over, which shows that the written length matches the bytes that
            // follow it.
            EXPECT_EQ(r.Rest(), 0);
        }
    }
}

TEST(Menge, LesenMitVersionEinsUndZwei)
{
    // Version 1 stores the length in a single byte. The literal is split because the hex escape
    // would otherwise swallow the digit 1 after it. The text has no outer commas, so reading has
    // to add them.
    Datenstrom v1(QByteArray("\x03"
                             "1,2",
                             4));
    EXPECT_EQ(Menge(v1, 1).Ausgeben(), QStringLiteral(",1,2,"));
    EXPECT_TRUE(v1.Ok());
    // A length of zero is valid as well and gives the empty set, not an error.
    Datenstrom v2(QByteArray("\x00\x00", 2));
    EXPECT_EQ(Menge(v2, 2).Ausgeben(), QStringLiteral(","));
    EXPECT_TRUE(v2.Ok());
}

TEST(Menge, BeschaedigteLaengeLiestNichtsAusserhalb)
{
    // Two lengths claim more than the single byte that follows, 0x0100 for instance claims 256,
    // and the third input ends in the middle of the length field. Each must give an empty set and
    // put the stream into its error state.
    for (const QByteArray& daten : {QByteArray("\xFF\xFF,", 3), QByteArray("\x01\x00,", 3), QByteArray("\x00", 1)}) {
        Datenstrom s(daten);
        EXPECT_EQ(Menge(s, 30).Ausgeben(), QStringLiteral(","));
        EXPECT_TRUE(s.Fehler());
    }
}

TEST(Menge, ZuGrosseMengeWirdNichtGeschrieben)
{
    Menge m(QString(40000, QLatin1Char('1')));
    QByteArray daten;
    Datenstrom s(&daten);
    EXPECT_FALSE(m.Speichern(s));
    // The size is checked before anything is written, so not even the length field reaches the
    // array.
    EXPECT_TRUE(daten.isEmpty());
}

namespace
{
// The set as its text, in the plainest form: every element found by cutting
// the text at its commas, membership as a search for the element enclosed in
// commas with letter case ignored, every operation element by element.
struct Referenz
{
    // Begins and ends with a comma after each operation. Counting, indexing and searching all rely
    // on this.
    QString text = QStringLiteral(",");

    static QString Normalisiert(const QString& t)
    {
        QString n = t.trimmed();
        if (!n.endsWith(QLatin1Char(',')))
            n.append(QLatin1Char(','));
        // Looks at the text after the step above: an empty text has become "," by then and must
        // not get a second comma.
        if (!n.startsWith(QLatin1Char(',')))
            n.prepend(QLatin1Char(','));
        return n;
    }
    static QString Gerahmt(const QString& e) { return QLatin1Char(',') + e.trimmed() + QLatin1Char(','); }

    qint64 Anzahl() const { return text.count(QLatin1Char(',')) - 1; }
    QString Element(qint64 i) const
    {
        if (i < 1 || i > Anzahl())
            return {};
        // The text starts with a comma, so the split yields an empty entry at index 0 and element
        // i sits at index i.
        return text.split(QLatin1Char(',')).at(i);
    }
    bool Enthalten(const QString& e) const { return text.contains(Gerahmt(e), Qt::CaseInsensitive); }
    bool Enthalten(qint64 n) const { return text.contains(QStringLiteral(",%1,").arg(n)); }
    void Einfuegen(const QString& e)
    {
        if (!Enthalten(e))
            text += e.trimmed() + QLatin1Char(',');
    }
    void Einfuegen(qint64 n)
    {
        if (!Enthalten(n))
            text += QString::number(n) + QLatin1Char(',');
    }
    void Entnehmen(const QString& e)
    {
        const QString g = Gerahmt(e);
        const qsizetype pos = text.indexOf(g, 0, Qt::CaseInsensitive);
        // The match covers both enclosing commas, and one has to remain to separate the
        // neighbours: ",17,7,5," without 7 becomes ",17,5,".
        if (pos >= 0)
            text.replace(pos, g.size(), QStringLiteral(","));
    }
    void Entnehmen(qint64 n)
    {
        const QString g = QStringLiteral(",%1,").arg(n);
        const qsizetype pos = text.indexOf(g);
        if (pos >= 0)
            text.replace(pos, g.size(), QStringLiteral(","));
    }
    void MengeEntnehmen(const Referenz& m)
    {
        // The count is taken once, but the elements are read from the current text. When a set is
        // removed from itself, the text shrinks during the loop: ",1,2,3," loses 1, then 3, which
        // is second by now, and ends as ",2,". Menge must give the same result.
        const qint64 n = m.Anzahl();
        for (qint64 i = 1; i <= n; ++i)
            Entnehmen(m.Element(i));
    }
    void MengeEinfuegen(const Referenz& m)
    {
        // The count is fixed before the loop, so elements appended while a set is inserted into
        // itself are not visited. ",a , b," grows to ",a , b,a,b,", because the untrimmed elements
        // do not match their trimmed forms.
        const qint64 n = m.Anzahl();
        for (qint64 i = 1; i <= n; ++i)
            Einfuegen(m.Element(i));
    }
    void Schnitt(const Referenz& m)
    {
        // Collected apart from text, because the loop still reads text and m may be this very
        // object. Matches are copied unchanged, so duplicates and inner blanks survive.
        QString ergebnis = QStringLiteral(",");
        for (qint64 i = 1; i <= Anzahl(); ++i) {
            if (m.Enthalten(Element(i)))
                ergebnis += Element(i) + QLatin1Char(',');
        }
        text = ergebnis;
    }
    // Gives the intersection for enthalten = true and the difference for false. Going through
    // Einfuegen trims the elements and drops repeats, so ",a,a," intersected with itself gives
    // ",a,".
    QString Auswahl(const Referenz& b, bool enthalten) const
    {
        Referenz ergebnis;
        for (qint64 i = 1; i <= Anzahl(); ++i) {
            if (b.Enthalten(Element(i)) == enthalten)
                ergebnis.Einfuegen(Element(i));
        }
        return ergebnis.text;
    }
    bool Teilmenge(const Referenz& b) const
    {
        for (qint64 i = 1; i <= Anzahl(); ++i) {
            if (!b.Enthalten(Element(i)))
                return false;
        }
        return true;
    }
    bool Disjunkt(const Referenz& b) const
    {
        for (qint64 i = 1; i <= Anzahl(); ++i) {
            if (b.Enthalten(Element(i)))
                return false;
        }
        return true;
    }
};

// Elements as sets hold them, and the cases that make matching hard: letter
// case inside and beyond ASCII, the Kelvin sign that folds to k, characters
// beyond the 16-bit range, blanks around and inside, empty elements and
// elements that hold commas.
QString ZufallsElement(std::mt19937& zufall, bool nurAscii = false)
{
    static const QStringList teile = {
        QStringLiteral("7"),
        QStringLiteral("17"),
        QStringLiteral("-3"),
        QStringLiteral("M"),
        QStringLiteral("m"),
        QStringLiteral("PH"),
        QStringLiteral("pH"),
        QStringLiteral("k"),
        QStringLiteral("K"),
        QStringLiteral("ä"),
        QStringLiteral("Ä"),
        QStringLiteral("ß"),
        QString(QChar(0x212A)),
        QStringLiteral(" "),
        QStringLiteral(""),
        QStringLiteral(","),
        QString::fromUcs4(U"\U00010400"),
        QString::fromUcs4(U"\U00010428"),
        QStringLiteral("Ab"),
        QStringLiteral("aB"),
    };
    std::uniform_int_distribution<int> teil(0, static_cast<int>(teile.size()) - 1);
    QString e;
    const int laenge = std::uniform_int_distribution<int>(0, 3)(zufall);
    for (int i = 0; i < laenge; ++i) {
        QString t = teile.at(teil(zufall));
        // Draws again until the part is pure ASCII. This ends because 14 of the 20 parts qualify,
        // the empty one included.
        while (nurAscii && std::any_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x80; }))
            t = teile.at(teil(zufall));
        // Commas only now and then, as in a list set as a whole.
        if (t == QStringLiteral(",") && zufall() % 4 != 0)
            t = QStringLiteral("x");
        e += t;
    }
    return e;
}

QString ZufallsText(std::mt19937& zufall)
{
    // Large sets of ASCII only are searched through a hash of their elements;
    // a set of more than a few elements keeps a directory of them.
    const bool nurAscii = zufall() % 2 == 0;
    QStringList elemente;
    // About 20 % of the texts may have up to 200 elements, 27 % up to 60 and the rest up to 8, so
    // small and large sets both occur often.
    const int hoechstens = zufall() % 5 == 0 ? 200 : zufall() % 3 == 0 ? 60 : 8;
    const int anzahl = std::uniform_int_distribution<int>(0, hoechstens)(zufall);
    for (int i = 0; i < anzahl; ++i)
        elemente << (zufall() % 2 ? QString::number(zufall() % 40) : ZufallsElement(zufall, nurAscii));
    QString text = elemente.join(QLatin1Char(','));
    // Half of the texts come without outer commas, so Setzen has to add them. With no elements,
    // the framed form ",," is a set with one empty element, while the bare one is the empty set.
    if (zufall() % 2)
        text = QLatin1Char(',') + text + QLatin1Char(',');
    return text;
}
} // namespace

// Random sequences of every operation on three sets, among them a set with
// itself and copies of one another, give the same texts and answers as the
// plain form above.
TEST(Menge, GleichesErgebnisWieDieSchlichteForm)
{
    // The fixed seed repeats the same sequence on each run with the same standard library, so the
    // run and step printed on failure can be found again. An extra draw anywhere shifts all that
    // follow.
    std::mt19937 zufall(20271);
    for (int lauf = 0; lauf < 400; ++lauf) {
        Menge m[3];
        Referenz r[3];
        for (int k = 0; k < 3; ++k) {
            const QString text = ZufallsText(zufall);
            m[k].Setzen(text);
            r[k].text = Referenz::Normalisiert(text);
        }
        for (int schritt = 0; schritt < 40; ++schritt) {
            // Both indexes may be equal, which happens in about a third of the steps and covers a
            // set combined with itself.
            const int a = static_cast<int>(zufall() % 3);
            const int b = static_cast<int>(zufall() % 3);
            // One time in three an element is taken from set b, to get more hits. The + 1 avoids a
            // division by zero for an empty set, and the index just past the end simply gives an
            // empty string.
            const QString e =
                zufall() % 3 == 0 ? r[b].Element(1 + zufall() % (r[b].Anzahl() + 1)) : ZufallsElement(zufall);
            const qint64 n = static_cast<qint64>(zufall() % 40) - 2;
            const int art = static_cast<int>(zufall() % 17);
            switch (art) {
            case 0:
                m[a].Einfuegen(e);
                r[a].Einfuegen(e);
                break;
            case 1:
                m[a].Einfuegen(n);
                r[a].Einfuegen(n);
                break;
            case 2:
                m[a].Entnehmen(e);
                r[a].Entnehmen(e);
                break;
            case 3:
                m[a].Entnehmen(n);
                r[a].Entnehmen(n);
                break;
            case 4:
                m[a].MengeEinfuegen(m[b]);
                r[a].MengeEinfuegen(r[b]);
                break;
            case 5:
                m[a].MengeEntnehmen(m[b]);
                r[a].MengeEntnehmen(r[b]);
                break;
            case 6:
                m[a].Schnitt(m[b]);
                r[a].Schnitt(r[b]);
                break;
            case 7: {
                const QString text = ZufallsText(zufall);
                m[a].Setzen(text);
                r[a].text = Referenz::Normalisiert(text);
                break;
            }
            case 8:
                ASSERT_EQ(m[a].Enthalten(e), r[a].Enthalten(e)) << e.toStdString() << " in " << r[a].text.toStdString();
                break;
            case 9: ASSERT_EQ(m[a].Enthalten(n), r[a].Enthalten(n)); break;
            case 10: {
                // Runs from -1 to Anzahl() + 1, so invalid positions on both sides are asked for
                // too.
                const qint64 i = static_cast<qint64>(zufall() % (r[a].Anzahl() + 3)) - 1;
                ASSERT_EQ(m[a].Element(i), r[a].Element(i));
                break;
            }
            case 11: ASSERT_EQ(Durchschnitt(m[a], m[b])->Ausgeben(), r[a].Auswahl(r[b], true)); break;
            case 12: ASSERT_EQ(Differenz(m[a], m[b])->Ausgeben(), r[a].Auswahl(r[b], false)); break;
            case 13: ASSERT_EQ(Teilmenge(m[a], m[b]), r[a].Teilmenge(r[b])); break;
            case 14: ASSERT_EQ(Disjunkt(m[a], m[b]), r[a].Disjunkt(r[b])); break;
            case 15:
                // Copies by assignment or by way of a clone's text. Later steps change one of the
                // two sets, and a copy that still shared its state with the other would then
                // differ from the model.
                if (zufall() % 2) {
                    m[a] = m[b];
                } else {
                    m[a].Setzen(m[b].Clone()->Ausgeben());
                }
                r[a] = r[b];
                break;
            default:
                // Equality means that each set contains the other, so order and repeats do not
                // count.
                ASSERT_EQ(Gleich(m[a], m[b]), r[a].Teilmenge(r[b]) && r[b].Teilmenge(r[a]));
                ASSERT_EQ(m[a].Leer(), r[a].text == QStringLiteral(","));
                break;
            }
            // Runs after queries as well, which shows that they leave set a unchanged.
            ASSERT_EQ(m[a].Ausgeben(), r[a].text) << "Lauf " << lauf << ", Schritt " << schritt << ", Art " << art;
            ASSERT_EQ(m[a].Anzahl(), r[a].Anzahl());
        }
    }
}
