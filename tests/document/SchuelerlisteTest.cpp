#include "document/Schuelerliste.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "document/Datei.h"

#include "student/SchuelerFixtur.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A document with the rule file of the student tests, an empty student list
// and the document not changed.
class SchuelerlisteTest : public ::testing::Test
{
protected:
    Schuelerliste& Liste() { return *KUVRADaten::alleSchueler; }

    // A student with the name key and the internal number, not yet in the list.
    static SchuelerPtr Neu(const QString& name, const QString& vornamen, qint64 id)
    {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Rufname = vornamen;
        s->internID = id;
        return s;
    }

    SchuelerPtr Dazu(const QString& name, const QString& vornamen, qint64 id)
    {
        SchuelerPtr s = Neu(name, vornamen, id);
        Liste().Ersetzen(0, s);
        return s;
    }

    // "surname vornamen" of every position, joined by "|".
    QString Namen()
    {
        QStringList n;
        for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
            n << Liste().Zeigen(p)->Basis->Name + QLatin1Char(' ') + Liste().Zeigen(p)->Basis->Vornamen;
        return n.join(QLatin1Char('|'));
    }

    static bool Geaendert() { return KUVRADaten::aktuelleDatei->Geaendert; }
    static void Unveraendert() { KUVRADaten::aktuelleDatei->Geaendert = false; }

    Schuelerumgebung umgebung;
};

std::string Text(const MengePtr& m)
{
    return m ? m->Ausgeben().toStdString() : std::string("<none>");
}
} // namespace

// --- storage, order and positions ----------------------------------------------

TEST_F(SchuelerlisteTest, LeereListe)
{
    EXPECT_EQ(Liste().AnzahlSchueler(), 0);
    EXPECT_TRUE(Liste().Schuelermenge()->Leer());
    EXPECT_EQ(Liste().LIefereNeueInterneID(), 1);
    EXPECT_EQ(Liste().SchuelerNummerZuBuchstabe(QStringLiteral("b")), 0);
    EXPECT_EQ(Liste().Ersetzen(0, Neu(QStringLiteral("Adam"), QStringLiteral("Eva"), 1)), 1);
}

TEST_F(SchuelerlisteTest, SortiertNachNachnameUndVornamenOhneGrossKlein)
{
    Dazu(QStringLiteral("Meier"), QStringLiteral("Anna"), 1);
    Dazu(QStringLiteral("Zander"), QStringLiteral("Ben"), 2);
    Dazu(QStringLiteral("Ärger"), QStringLiteral("Carl"), 3);
    Dazu(QStringLiteral("Meier"), QStringLiteral("Bert"), 4);
    EXPECT_EQ(Namen(), "Ärger Carl|Meier Anna|Meier Bert|Zander Ben");
    // An equal key (letter case ignored) goes in front of the existing student.
    EXPECT_EQ(Liste().Ersetzen(0, Neu(QStringLiteral("meier"), QStringLiteral("Anna"), 5)), 2);
    EXPECT_EQ(Liste().Zeigen(2)->internID, 5);
    EXPECT_EQ(Liste().Zeigen(3)->internID, 1);
}

// A stored list in any order is read into name order; students of equal
// names (letter case ignored) keep the file's order, where inserting them one
// by one puts each in front of the equal ones.
TEST_F(SchuelerlisteTest, LadenOrdnetNachNamenInDerReihenfolgeDerDatei)
{
    const std::vector<SchuelerPtr> gespeichert = {Neu(QStringLiteral("Meier"), QStringLiteral("Bert"), 1),
                                                  Neu(QStringLiteral("Zander"), QStringLiteral("Ben"), 2),
                                                  Neu(QStringLiteral("meier"), QStringLiteral("Anna"), 3),
                                                  Neu(QStringLiteral("Ärger"), QStringLiteral("Carl"), 4),
                                                  Neu(QStringLiteral("Meier"), QStringLiteral("Anna"), 5),
                                                  Neu(QStringLiteral("Adam"), QString(), 6),
                                                  Neu(QStringLiteral("MEIER"), QStringLiteral("bert"), 7)};
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    schreiben.SchreibeInt16(static_cast<qint64>(gespeichert.size()));
    for (const SchuelerPtr& s : gespeichert)
        ASSERT_TRUE(s->Speichern(schreiben, false));
    const auto ids = [](const Schuelerliste& liste) {
        QStringList n;
        for (qint64 p = 1; p <= liste.AnzahlSchueler(); ++p)
            n << QString::number(liste.SchuelerID(p));
        return n.join(QLatin1Char('|')).toStdString();
    };
    for (const SchuelerPtr& s : gespeichert)
        Liste().Ersetzen(0, s);
    EXPECT_EQ(ids(Liste()), "6|4|5|3|7|1|2");

    Schuelerliste gelesen;
    Datenstrom lesen(bytes);
    gelesen.Laden(lesen, Datei::kVersion);
    ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
    EXPECT_EQ(ids(gelesen), "6|4|3|5|1|7|2");
}

TEST_F(SchuelerlisteTest, ZeigenAusserhalbGibtEinenNeuenSchueler)
{
    Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), 1);
    Dazu(QStringLiteral("Becker"), QStringLiteral("Max"), 2);
    for (qint64 p : {0, 3}) {
        const SchuelerPtr neu = Liste().Zeigen(p);
        ASSERT_NE(neu, nullptr) << p;
        EXPECT_GE(neu->internID, 3) << p;
        EXPECT_EQ(Liste().LiefereNummerbyID(neu->internID), 0) << p;
    }
    EXPECT_EQ(Liste().AnzahlSchueler(), 2);
    EXPECT_THROW(Liste().Zeigen(-1), std::out_of_range);
}

TEST_F(SchuelerlisteTest, ErsetzenSortiertNeuEinUndMarkiertDasDokument)
{
    for (const auto& [name, id] : {std::pair {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}})
        Dazu(QString::fromUtf8(name), QString(), id);
    Unveraendert();
    // Unchanged unique key: the same position.
    EXPECT_EQ(Liste().Ersetzen(2, Liste().Zeigen(2)), 2);
    EXPECT_TRUE(Geaendert());
    // A key that now sorts last: the count, the students behind move forward.
    const SchuelerPtr b = Liste().Zeigen(2);
    b->Basis->Name = QStringLiteral("Z");
    EXPECT_EQ(Liste().Ersetzen(2, b), 4);
    EXPECT_EQ(Namen(), "A |C |D |Z ");
    EXPECT_THROW(Liste().Ersetzen(5, Neu(QStringLiteral("E"), QString(), 9)), std::out_of_range);
    EXPECT_EQ(Liste().AnzahlSchueler(), 4) << "unchanged after the failed replacement";
}

TEST_F(SchuelerlisteTest, EintragenErsetztOhneUmzusortieren)
{
    Dazu(QStringLiteral("A"), QString(), 1);
    Dazu(QStringLiteral("B"), QString(), 2);
    Unveraendert();
    Liste().Eintragen(1, Neu(QStringLiteral("Z"), QString(), 1));
    EXPECT_EQ(Namen(), "Z |B ");
    EXPECT_TRUE(Geaendert());
    EXPECT_THROW(Liste().Eintragen(3, Neu(QStringLiteral("X"), QString(), 7)), std::out_of_range);
    EXPECT_THROW(Liste().Eintragen(0, Neu(QStringLiteral("X"), QString(), 7)), std::out_of_range);
    EXPECT_EQ(Liste().AnzahlSchueler(), 2);
}

TEST_F(SchuelerlisteTest, NaechsterUndVorherigerZyklisch)
{
    Dazu(QStringLiteral("A"), QString(), 1);
    EXPECT_EQ(Liste().FindeNaechstenIndex(1), 1);
    EXPECT_EQ(Liste().FindeVorherigenIndex(1), 1);
    Dazu(QStringLiteral("B"), QString(), 2);
    Dazu(QStringLiteral("C"), QString(), 3);
    EXPECT_EQ(Liste().FindeNaechstenIndex(3), 1);
    EXPECT_EQ(Liste().FindeNaechstenIndex(1), 2);
    EXPECT_EQ(Liste().FindeVorherigenIndex(1), 3);
    EXPECT_EQ(Liste().FindeVorherigenIndex(3), 2);
}

TEST_F(SchuelerlisteTest, PositionenNachDemLoeschenEinerMenge)
{
    struct Fall
    {
        const char* indizes;
        const char* bleiben;
    };
    const Fall faelle[] = {
        {"0,2", "B|D"}, {"", "A|B|C|D"},       {"3", "A|B|C"}, {"0,1,2,3", ""},
        {"2,0", "B|D"}, {"9,-1,4", "A|B|C|D"}, {"1,2", "A|D"},
    };
    for (const Fall& f : faelle) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (const auto& [name, id] : {std::pair {"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}})
            Dazu(QString::fromUtf8(name), QString(), id);
        Unveraendert();
        Liste().LoescheSchuelerMenge(Menge(QString::fromUtf8(f.indizes)));
        QStringList namen;
        for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
            namen << Liste().Zeigen(p)->Basis->Name;
        EXPECT_EQ(namen.join(QLatin1Char('|')), QString::fromUtf8(f.bleiben)) << f.indizes;
        EXPECT_TRUE(Geaendert()) << "marked changed also when nothing was removed: " << f.indizes;
    }
}

TEST_F(SchuelerlisteTest, NeueInterneNummer)
{
    struct Fall
    {
        std::vector<qint64> ids;
        qint64 neu;
    };
    const Fall faelle[] = {{{}, 1}, {{4, 5, 6}, 7}, {{1, 2, 5}, 4}, {{1, 2, 3}, 4}, {{2}, 3}, {{2, 3}, 4}, {{3}, 2}};
    for (const Fall& f : faelle) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        for (qint64 id : f.ids)
            Dazu(QStringLiteral("N%1").arg(id), QString(), id);
        EXPECT_EQ(Liste().LIefereNeueInterneID(), f.neu) << f.ids.size();
    }
    // The number of a deleted student is handed out again.
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    for (qint64 id : {1, 2, 3})
        Dazu(QStringLiteral("N%1").arg(id), QString(), id);
    Liste().LoescheSchuelerMenge(Menge(QStringLiteral("2")));
    EXPECT_EQ(Liste().LIefereNeueInterneID(), 3);
}

// Every way a student goes into the list leaves him a number of his own: a
// record whose number another student carries is given a new one, in the
// record itself, so that whoever stored it goes on with the number stored.
TEST_F(SchuelerlisteTest, JederSchuelerBehaeltEineEigeneNummer)
{
    const SchuelerPtr a = Dazu(QStringLiteral("A"), QString(), 1);
    const SchuelerPtr b = Dazu(QStringLiteral("B"), QString(), 2);
    struct Fall
    {
        const char* name;
        std::function<SchuelerPtr()> eintragen;
    };
    const Fall faelle[] = {
        {"a new student of a number carried",
         [&] {
             const SchuelerPtr s = Neu(QStringLiteral("C"), QString(), 1);
             Liste().Ersetzen(0, s);
             return s;
         }},
        {"a student replaced by a record of another student's number",
         [&] {
             const SchuelerPtr s = Neu(QStringLiteral("B"), QStringLiteral("x"), 1);
             Liste().Ersetzen(Liste().LiefereNummerbyID(2), s);
             return s;
         }},
        {"a student put in place with another student's number",
         [&] {
             const SchuelerPtr s = Neu(QStringLiteral("B"), QStringLiteral("y"), 1);
             Liste().Eintragen(Liste().LiefereNummerbyID(2), s);
             return s;
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        Liste().Ersetzen(0, a);
        Liste().Ersetzen(0, b);
        const SchuelerPtr s = fall.eintragen();
        EXPECT_EQ(a->internID, 1) << "the student stored first keeps his number";
        EXPECT_NE(s->internID, 1);
        EXPECT_EQ(Liste().LiefereSchuelerbyID(1), a);
        EXPECT_EQ(Liste().LiefereSchuelerbyID(s->internID), s);
        EXPECT_EQ(Liste().Schuelermenge()->Anzahl(), Liste().AnzahlSchueler()) << "no number twice";
    }
}

// A new student held outside the list (a new-student window) reserves his
// number: no other new student is given it until it is stored or given up.
TEST_F(SchuelerlisteTest, EineVorgemerkteNummerBekommtKeinAndererNeuer)
{
    Dazu(QStringLiteral("A"), QString(), 1);
    const qint64 erste = Liste().NeueInterneIDVormerken();
    const qint64 zweite = Liste().NeueInterneIDVormerken();
    EXPECT_EQ(erste, 2);
    EXPECT_EQ(zweite, 3);
    EXPECT_EQ(Liste().LIefereNeueInterneID(), 4);
    EXPECT_EQ(Liste().Zeigen(0)->internID, 4) << "a student made by the document";
    Liste().VormerkungAufheben(erste);
    EXPECT_EQ(Liste().LIefereNeueInterneID(), 2) << "given up: handed out again";
    // Stored under its number, the second is carried; giving up its
    // reservation then changes nothing.
    Dazu(QStringLiteral("B"), QString(), zweite);
    Liste().VormerkungAufheben(zweite);
    EXPECT_EQ(Liste().LiefereNummerbyID(zweite), 2);
    EXPECT_EQ(Liste().LIefereNeueInterneID(), 4);
}

// A file that holds one number for two students (written before each
// addition made the number its own) keeps both: the first in list order
// keeps the number, the other is given a new one, and the document hears
// that identifiers were made and for whom.
TEST_F(SchuelerlisteTest, EineDateiMitEinerNummerFuerZweiBehaeltBeide)
{
    const std::vector<SchuelerPtr> gespeichert = {Neu(QStringLiteral("Neuhaus"), QStringLiteral("Kim"), 3),
                                                  Neu(QStringLiteral("Adam"), QString(), 4),
                                                  Neu(QStringLiteral("Neumann"), QStringLiteral("Kim"), 3)};
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    schreiben.SchreibeInt16(qint64(gespeichert.size()));
    for (const SchuelerPtr& s : gespeichert)
        ASSERT_TRUE(s->Speichern(schreiben, false));
    KUVRADaten::aktuelleDatei->IDsGeaendert = false;
    Datenstrom lesen(bytes);
    Liste().Laden(lesen, Datei::kVersion);
    ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
    ASSERT_EQ(Namen(), "Adam |Neuhaus Kim|Neumann Kim");
    EXPECT_EQ(Liste().SchuelerID(2), 3);
    const qint64 neu = Liste().SchuelerID(3);
    EXPECT_NE(neu, 3);
    EXPECT_EQ(Liste().Schuelermenge()->Anzahl(), 3) << "no number twice";
    EXPECT_EQ(Liste().LiefereSchuelerbyID(neu)->Basis->Name, QStringLiteral("Neumann"));
    EXPECT_EQ(Liste().LiefereSchuelerbyID(3)->Basis->Name, QStringLiteral("Neuhaus"));
    EXPECT_TRUE(KUVRADaten::aktuelleDatei->IDsGeaendert);
    EXPECT_NE(Liste().LIefereNeueInterneID(), neu);
    // The document names him and the one that kept the number.
    ASSERT_EQ(Liste().NeueNummern().size(), 1U);
    EXPECT_EQ(Liste().NeueNummern().front().schueler->Basis->Name, QStringLiteral("Neumann"));
    EXPECT_EQ(Liste().NeueNummern().front().behalten->Basis->Name, QStringLiteral("Neuhaus"));
}

namespace
{
// The list as it was kept before it had an index: a walk for every insertion
// (in front of equal names; behind them when loading), every lookup by
// internal number and every new number. The indexed list must answer alike.
struct Walkliste
{
    std::vector<SchuelerPtr> liste;

    static bool GehtVor(const Schueler& neu, const Schueler& vorhanden)
    {
        return Hilfsmittel::NameIstKleiner(neu.Basis->Name, neu.Basis->Vornamen, vorhanden.Basis->Name,
                                           vorhanden.Basis->Vornamen, QLocale(QLocale::German, QLocale::Germany));
    }
    void Einfuegen(const SchuelerPtr& s)
    {
        auto i = std::find_if(liste.begin(), liste.end(), [&](const SchuelerPtr& v) { return GehtVor(*s, *v); });
        liste.insert(i, s);
    }
    void Laden(const SchuelerPtr& s)
    {
        auto i = std::find_if_not(liste.begin(), liste.end(), [&](const SchuelerPtr& v) { return GehtVor(*v, *s); });
        liste.insert(i, s);
    }
    qint64 Nummer(qint64 id) const
    {
        for (size_t i = 0; i < liste.size(); ++i)
            if (liste[i]->internID == id)
                return qint64(i) + 1;
        return 0;
    }
    qint64 NeueID() const
    {
        qint64 k = qint64(liste.size()) + 1;
        while (Nummer(k) != 0)
            ++k;
        return k;
    }
    qint64 NachKennung(const QString& kennung) const
    {
        for (size_t i = 0; i < liste.size(); ++i)
            if (!kennung.isEmpty() && liste[i]->SchildKennung.compare(kennung, Qt::CaseInsensitive) == 0)
                return qint64(i) + 1;
        return 0;
    }
    SchuelerPtr Doppelt(qint64 id, const QString& kennung) const
    {
        for (const SchuelerPtr& s : liste)
            if (!kennung.isEmpty() && s->internID != id && s->SchildKennung.compare(kennung, Qt::CaseInsensitive) == 0)
                return s;
        return nullptr;
    }
};
} // namespace

// Many changes of every kind (new students with names that tie in every
// way, replacements, entries out of order, deletions, far internal numbers
// and numbers another student carries, which the list makes new in the
// record the walk holds too, identifiers shared, in other letter case or changed in
// place with notice) and then a load into the list: after each step the
// order, every lookup by internal number and by identifier and the next new
// number are those of the walk over the list.
TEST_F(SchuelerlisteTest, DerIndexAntwortetWieDerGangUeberDieListe)
{
    const QStringList namen {"Meier", "meier", "MEIER", "Müller", "Mueller", "Ärger", "Arger", "Zander", ""};
    const QStringList vornamen {"Anna", "anna", "Ben", "Änne", "Anne", ""};
    quint32 zufall = 12345;
    const auto wuerfel = [&](quint32 n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 8) % n;
    };
    // Identifiers mostly of their own, some shared in any letter case
    // (also those whose case folding differs from the lower case).
    const QStringList kennungen {"", "K1", "k1", "Straße", "STRASSE", "ǅ", "ǆ", "Σ", "ς", "\U0001044F"};
    const auto kennung = [&] {
        return wuerfel(3) == 0 ? kennungen.at(qsizetype(wuerfel(quint32(kennungen.size()))))
                               : QStringLiteral("S-%1").arg(wuerfel(400));
    };
    const auto neu = [&](qint64 id) {
        SchuelerPtr s = Neu(namen.at(qsizetype(wuerfel(quint32(namen.size())))),
                            vornamen.at(qsizetype(wuerfel(quint32(vornamen.size())))), id);
        s->SchildKennung = kennung();
        return s;
    };
    Walkliste walk;
    const auto vergleiche = [&](int schritt) {
        ASSERT_EQ(Liste().AnzahlSchueler(), qint64(walk.liste.size())) << schritt;
        for (size_t i = 0; i < walk.liste.size(); ++i)
            ASSERT_EQ(Liste().Zeigen(qint64(i) + 1), walk.liste[i]) << "Schritt " << schritt << ", Stelle " << i + 1;
        // Twice, so that the second round runs on the table of positions.
        for (int runde = 0; runde < 2; ++runde) {
            for (qint64 id = 0; id <= qint64(walk.liste.size()) + 12; ++id) {
                ASSERT_EQ(Liste().LiefereNummerbyID(id), walk.Nummer(id)) << "Schritt " << schritt << ", Nummer " << id;
                const qint64 p = walk.Nummer(id);
                ASSERT_EQ(Liste().LiefereSchuelerbyID(id), p > 0 ? walk.liste[size_t(p - 1)] : nullptr) << schritt;
            }
        }
        ASSERT_EQ(Liste().LIefereNeueInterneID(), walk.NeueID()) << schritt;
        QStringList gefragt = kennungen;
        gefragt << QStringLiteral("\U00010427") << QStringLiteral("straße") << QStringLiteral("s-7");
        for (int k = 0; k < 12; ++k)
            gefragt << QStringLiteral("S-%1").arg(wuerfel(400));
        for (const QString& k : gefragt) {
            ASSERT_EQ(Liste().LiefereNummerbyKennung(k), walk.NachKennung(k))
                << "Schritt " << schritt << ", Kennung " << k.toStdString();
            const qint64 id = qint64(wuerfel(quint32(walk.liste.size() + 3)));
            ASSERT_EQ(Liste().KennungDoppelt(id, k), walk.Doppelt(id, k))
                << "Schritt " << schritt << ", Kennung " << k.toStdString();
        }
    };
    for (int schritt = 0; schritt < 600; ++schritt) {
        const quint32 art = wuerfel(100);
        const qint64 n = qint64(walk.liste.size());
        if (art < 55 || n == 0) {
            // A new student, mostly with the next new number.
            const quint32 wahl = wuerfel(10);
            const qint64 id = wahl < 7 ? walk.NeueID()
                : wahl < 9             ? n + 1 + qint64(wuerfel(6))
                : walk.Nummer(1) > 0   ? 1
                                       : 2;
            const SchuelerPtr s = neu(id);
            walk.Einfuegen(s);
            Liste().Ersetzen(0, s);
        } else if (art < 80) {
            // A changed student goes back to its sorted place.
            const qint64 p = 1 + qint64(wuerfel(quint32(n)));
            const SchuelerPtr s = neu(walk.liste[size_t(p - 1)]->internID);
            walk.liste.erase(walk.liste.begin() + (p - 1));
            walk.Einfuegen(s);
            Liste().Ersetzen(p, s);
        } else if (art < 88) {
            // Put in place without re-sorting: the order may break.
            const qint64 p = 1 + qint64(wuerfel(quint32(n)));
            const SchuelerPtr s = neu(walk.liste[size_t(p - 1)]->internID + (wuerfel(4) == 0 ? 1 : 0));
            walk.liste[size_t(p - 1)] = s;
            Liste().Eintragen(p, s);
        } else if (art < 92) {
            // An identifier changed in place, which the list is told of; or
            // changed away from what it was, which lookups notice.
            const qint64 p = 1 + qint64(wuerfel(quint32(n)));
            walk.liste[size_t(p - 1)]->SchildKennung = wuerfel(2) == 0 ? kennung() : QStringLiteral("weg");
            if (walk.liste[size_t(p - 1)]->SchildKennung != QStringLiteral("weg"))
                Liste().KennungenGeaendert();
        } else {
            Menge weg;
            for (quint32 k = wuerfel(3); k > 0; --k)
                weg.Einfuegen(qint64(wuerfel(quint32(n))));
            std::vector<SchuelerPtr> rest;
            for (size_t i = 0; i < walk.liste.size(); ++i)
                if (!weg.Enthalten(qint64(i)))
                    rest.push_back(walk.liste[i]);
            walk.liste = rest;
            Liste().LoescheSchuelerMenge(weg);
        }
        vergleiche(schritt);
        if (HasFatalFailure())
            return;
    }
    // Loaded behind the students of equal names, into the list as it stands.
    QByteArray bytes;
    Datenstrom schreiben(&bytes);
    const std::vector<SchuelerPtr> datei {neu(900), neu(901), neu(902), neu(903), neu(904), neu(905)};
    schreiben.SchreibeInt16(qint64(datei.size()));
    for (const SchuelerPtr& s : datei)
        ASSERT_TRUE(s->Speichern(schreiben, false));
    Datenstrom lesen(bytes);
    Liste().Laden(lesen, Datei::kVersion);
    ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
    std::vector<SchuelerPtr> geladen;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
        if (Liste().SchuelerID(p) >= 900)
            geladen.push_back(Liste().Zeigen(p));
    ASSERT_EQ(geladen.size(), datei.size());
    // The students read are new objects: the walk takes them in file order.
    std::vector<SchuelerPtr> inDatei(geladen);
    std::sort(inDatei.begin(), inDatei.end(),
              [](const SchuelerPtr& a, const SchuelerPtr& b) { return a->internID < b->internID; });
    for (const SchuelerPtr& s : inDatei)
        walk.Laden(s);
    vergleiche(-1);
}

namespace
{
// The matching by name as it was before the index: a walk over the list
// as it stands, the first match in list order.
qint64 NamenImGang(const Schuelerliste& liste, const QString& name, const QString& vornamen, const QString* geburtstag)
{
    if (name.isEmpty() && vornamen.isEmpty())
        return 0;
    const auto gleich = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    for (qint64 p = 1; p <= liste.AnzahlSchueler(); ++p) {
        const Basisdaten& b = *liste.Zeigen(p)->Basis;
        if (gleich(b.Name, name) && gleich(b.Vornamen, vornamen) && (!geburtstag || gleich(b.Geburtstag, *geburtstag)))
            return p;
    }
    return 0;
}

// The students whose surname is the key of the text as the imports read it,
// by a walk in list order.
QList<SchuelerPtr> TraegerImGang(const Schuelerliste& liste, const QString& name)
{
    QList<SchuelerPtr> traeger;
    const QString schluessel = Schuelerliste::Schluesseltext(name);
    for (qint64 p = 1; !schluessel.isEmpty() && p <= liste.AnzahlSchueler(); ++p)
        if (Schuelerliste::Schluesseltext(liste.Zeigen(p)->Basis->Name) == schluessel)
            traeger << liste.Zeigen(p);
    return traeger;
}
} // namespace

// Many changes of every kind (new students whose names tie in letter case,
// umlauts, folding and surrogates; replacements by a changed copy or by the
// same record changed; entries out of order; one record twice in the list;
// name fields changed in place with notice, or away from what they were
// without, and birth dates changed in place; deletions; a load): after each step every lookup by name, first
// names and birth date answers as the walk over the list does.
TEST_F(SchuelerlisteTest, DieSucheNachNamenAntwortetWieDerGangUeberDieListe)
{
    const QStringList namen {"Meier",       "meier",       "MEIER", "Müller", "MÜLLER",    "Mueller", "Straße",
                             "STRASSE",     "ẞ",           "ß",     "Kurz",   "\u212Aurz", "Σίσυφος", "ςίσυφος",
                             "\U00010400a", "\U00010428a", "",      " Meier", "Meier "};
    const QStringList vornamen {"Anna", "anna", "ANNA", "Änne", "ÄNNE", "Anne", "", "Anna Maria", "ǅ", "ǆ", "Ǆ"};
    const QStringList geburtstage {"", "03.04.2007", "3.4.2007", "03.04.2007 ", "05.06.2008"};
    quint32 zufall = 4711;
    const auto wuerfel = [&](quint32 n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 8) % n;
    };
    const auto aus = [&](const QStringList& liste) { return liste.at(qsizetype(wuerfel(quint32(liste.size())))); };
    qint64 naechsteID = 1;
    const auto neu = [&] {
        SchuelerPtr s = Neu(aus(namen), aus(vornamen), naechsteID++);
        s->Basis->Geburtstag = aus(geburtstage);
        return s;
    };
    const auto vergleiche = [&](int schritt) {
        std::vector<std::tuple<QString, QString, QString>> gefragt;
        for (int k = 0; k < 30; ++k)
            gefragt.emplace_back(aus(namen), aus(vornamen), aus(geburtstage));
        // The keys of students of the list, in other letter case; not those
        // changed without notice, which the list is not to know by them.
        for (int k = 0; k < 6 && Liste().AnzahlSchueler() > 0; ++k) {
            const Basisdaten& b = *Liste().Zeigen(1 + qint64(wuerfel(quint32(Liste().AnzahlSchueler()))))->Basis;
            if ((b.Name + b.Vornamen).contains(QLatin1String("Weg")))
                continue;
            gefragt.emplace_back(k % 2 ? b.Name.toUpper() : b.Name, k % 3 ? b.Vornamen : b.Vornamen.toLower(),
                                 b.Geburtstag);
        }
        for (const auto& [name, vor, geb] : gefragt) {
            const std::string was = "Schritt " + std::to_string(schritt) + ": " + name.toStdString() + ", " +
                vor.toStdString() + ", " + geb.toStdString();
            const qint64 mitDatum = NamenImGang(Liste(), name, vor, &geb);
            const qint64 ohneDatum = NamenImGang(Liste(), name, vor, nullptr);
            ASSERT_EQ(Liste().LiefereNummerbyNamenSchluessel(name, vor, geb), mitDatum) << was;
            ASSERT_EQ(Liste().LiefereNummerbyNamenSchluessel(name, vor), ohneDatum) << was;
            ASSERT_EQ(Liste().LiefereSchuelerbyName(name, vor, geb), mitDatum > 0 ? Liste().Zeigen(mitDatum) : nullptr)
                << was;
            ASSERT_EQ(Liste().LiefereSchuelerbyName(name, vor), ohneDatum > 0 ? Liste().Zeigen(ohneDatum) : nullptr)
                << was;
            // The imports' lookup by the surname's key, through its index.
            ASSERT_EQ(Liste().NamensTraeger(name), TraegerImGang(Liste(), name)) << was;
        }
    };
    for (int schritt = 0; schritt < 700; ++schritt) {
        const quint32 art = wuerfel(100);
        const qint64 n = Liste().AnzahlSchueler();
        const qint64 p = n > 0 ? 1 + qint64(wuerfel(quint32(n))) : 0;
        if (art < 38 || n == 0) {
            Liste().Ersetzen(0, neu());
        } else if (art < 55) {
            // A changed copy goes back: mostly only the birth date changed,
            // so that it keeps its place.
            const SchuelerPtr alt = Liste().Zeigen(p);
            SchuelerPtr s = neu();
            s->internID = alt->internID;
            if (wuerfel(3) != 0) {
                s->Basis->Name = alt->Basis->Name;
                s->Basis->Vornamen = alt->Basis->Vornamen;
            }
            Liste().Ersetzen(p, s);
        } else if (art < 63) {
            // The list's own record changed and put back by the list.
            const SchuelerPtr s = Liste().Zeigen(p);
            if (wuerfel(2) == 0)
                s->Basis->Name = aus(namen);
            s->Basis->Geburtstag = aus(geburtstage);
            Liste().Ersetzen(p, s);
        } else if (art < 70) {
            // Put in place without re-sorting; now and then a record that
            // stands elsewhere in the list already.
            Liste().Eintragen(p, wuerfel(4) == 0 ? Liste().Zeigen(1 + qint64(wuerfel(quint32(n)))) : neu());
        } else if (art < 80) {
            // Changed in place, and the list told.
            const SchuelerPtr s = Liste().Zeigen(p);
            switch (wuerfel(3)) {
            case 0: s->Basis->Name = aus(namen); break;
            case 1: s->Basis->Vornamen = aus(vornamen); break;
            default: s->Basis->Geburtstag = aus(geburtstage); break;
            }
            Liste().NamenGeaendert();
        } else if (art < 87) {
            // Changed in place without notice: a birth date to any other,
            // a name to what no lookup asks for, by which the student must
            // no longer be found by what it was.
            const SchuelerPtr s = Liste().Zeigen(p);
            const QString weg = QStringLiteral("Weg%1").arg(schritt);
            switch (wuerfel(3)) {
            case 0: s->Basis->Name = weg; break;
            case 1: s->Basis->Vornamen = weg; break;
            default: s->Basis->Geburtstag = aus(geburtstage); break;
            }
        } else if (art < 95) {
            Menge weg;
            for (quint32 k = 1 + wuerfel(3); k > 0; --k)
                weg.Einfuegen(qint64(wuerfel(quint32(n))));
            Liste().LoescheSchuelerMenge(weg);
        } else {
            QByteArray bytes;
            Datenstrom schreiben(&bytes);
            schreiben.SchreibeInt16(2);
            for (int k = 0; k < 2; ++k)
                ASSERT_TRUE(neu()->Speichern(schreiben, false));
            Datenstrom lesen(bytes);
            Liste().Laden(lesen, Datei::kVersion);
            ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
        }
        vergleiche(schritt);
        if (HasFatalFailure())
            return;
    }
}

// Between two lookups the student found changes its name, a student of the
// same name comes in front of it, or it goes: each is seen by the second
// lookup, whichever way the list changed.
TEST_F(SchuelerlisteTest, EineNamensaenderungZwischenZweiSuchenWirdGesehen)
{
    const QString geb = QStringLiteral("03.04.2007");
    struct Fall
    {
        const char* wie;
        std::function<void(Schuelerliste&, const SchuelerPtr&)> aendern;
        // The internal number of the student found afterwards by the name
        // key; 0 for none.
        qint64 danach;
    };
    const std::vector<Fall> faelle {
        {"a changed copy saved",
         [](Schuelerliste& l, const SchuelerPtr& s) {
             const SchuelerPtr kopie = s->Clone();
             kopie->Basis->Name = QStringLiteral("Zander");
             l.Ersetzen(l.LiefereNummerbyID(s->internID), kopie);
         },
         0},
        {"only the birth date of a copy",
         [](Schuelerliste& l, const SchuelerPtr& s) {
             const SchuelerPtr kopie = s->Clone();
             kopie->Basis->Geburtstag = QStringLiteral("04.04.2007");
             l.Ersetzen(l.LiefereNummerbyID(s->internID), kopie);
         },
         0},
        {"put in place",
         [](Schuelerliste& l, const SchuelerPtr& s) {
             const SchuelerPtr kopie = s->Clone();
             kopie->Basis->Vornamen = QStringLiteral("Berta");
             l.Eintragen(l.LiefereNummerbyID(s->internID), kopie);
         },
         0},
        {"first names changed in place with notice",
         [](Schuelerliste& l, const SchuelerPtr& s) {
             s->Basis->Vornamen = QStringLiteral("Berta");
             l.NamenGeaendert();
         },
         0},
        {"surname changed in place without notice",
         [](Schuelerliste&, const SchuelerPtr& s) { s->Basis->Name = QStringLiteral("Zander"); }, 0},
        {"birth date changed in place",
         [](Schuelerliste&, const SchuelerPtr& s) { s->Basis->Geburtstag = QStringLiteral("04.04.2007"); }, 0},
        {"the first of the list renamed into the key in place, with notice",
         [](Schuelerliste& l, const SchuelerPtr&) {
             const SchuelerPtr erster = l.Zeigen(1);
             erster->Basis->Name = QStringLiteral("Meier");
             erster->Basis->Vornamen = QStringLiteral("Anna");
             erster->Basis->Geburtstag = QStringLiteral("03.04.2007");
             l.NamenGeaendert();
         },
         3},
        {"the other one renamed into the key",
         [](Schuelerliste& l, const SchuelerPtr&) {
             const qint64 p = l.LiefereNummerbyID(2);
             const SchuelerPtr kopie = l.Zeigen(p)->Clone();
             kopie->Basis->Name = QStringLiteral("Meier");
             kopie->Basis->Vornamen = QStringLiteral("Anna");
             l.Ersetzen(p, kopie);
         },
         2},
        {"deleted",
         [](Schuelerliste& l, const SchuelerPtr& s) {
             Menge weg;
             weg.Einfuegen(l.LiefereNummerbyID(s->internID) - 1);
             l.LoescheSchuelerMenge(weg);
         },
         0},
    };
    for (const Fall& fall : faelle) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        const SchuelerPtr gesucht = Dazu(QStringLiteral("Meier"), QStringLiteral("Anna"), 1);
        gesucht->Basis->Geburtstag = geb;
        Dazu(QStringLiteral("Meyer"), QStringLiteral("Anna"), 2)->Basis->Geburtstag = geb;
        Dazu(QStringLiteral("Adam"), QStringLiteral("Udo"), 3);
        ASSERT_EQ(Liste().LiefereSchuelerbyName(QStringLiteral("MEIER"), QStringLiteral("anna"), geb), gesucht)
            << fall.wie;
        fall.aendern(Liste(), gesucht);
        const qint64 p = Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("MEIER"), QStringLiteral("anna"), geb);
        const qint64 erwartet = NamenImGang(Liste(), QStringLiteral("Meier"), QStringLiteral("Anna"), &geb);
        EXPECT_EQ(p, erwartet) << fall.wie;
        EXPECT_EQ(p == 0 ? 0 : Liste().SchuelerID(p), fall.danach) << fall.wie;
    }
    // A new student of the same name goes in front of the one found before.
    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    Dazu(QStringLiteral("Meier"), QStringLiteral("Anna"), 1);
    EXPECT_EQ(
        Liste().SchuelerID(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("meier"), QStringLiteral("anna"))), 1);
    Dazu(QStringLiteral("MEIER"), QStringLiteral("ANNA"), 2);
    EXPECT_EQ(
        Liste().SchuelerID(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("meier"), QStringLiteral("anna"))), 2);
}

TEST_F(SchuelerlisteTest, MengenInListenordnung)
{
    Dazu(QStringLiteral("Adam"), QString(), 3);
    Dazu(QStringLiteral("Zander"), QString(), 7);
    Dazu(QStringLiteral("Becker"), QString(), 5);
    const Menge gegeben(QStringLiteral("7,3,99"));
    EXPECT_EQ(Text(Liste().SortiereSchuelerMenge(gegeben)), ",3,7,");
    EXPECT_EQ(gegeben.Ausgeben(), ",7,3,99,") << "the given set stays";
    EXPECT_EQ(Text(Liste().Schuelermenge()), ",3,5,7,");
}

// --- lookups ------------------------------------------------------------------------

TEST_F(SchuelerlisteTest, BuchstabensprungZumErstenPassendenNachnamen)
{
    Dazu(QStringLiteral("Adam"), QString(), 1);
    Dazu(QStringLiteral("Becker"), QString(), 2);
    Dazu(QStringLiteral("Zander"), QString(), 3);
    struct Fall
    {
        const char* taste;
        qint64 position;
    };
    for (const Fall& f : {Fall {"b", 2}, {"B", 2}, {"c", 3}, {"z", 3}, {"a", 1}, {"", 1}, {"Ä", 2}})
        EXPECT_EQ(Liste().SchuelerNummerZuBuchstabe(QString::fromUtf8(f.taste)), f.position) << f.taste;

    KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
    Dazu(QStringLiteral("Adam"), QString(), 1);
    Dazu(QStringLiteral("Arndt"), QString(), 2);
    Dazu(QStringLiteral("Becker"), QString(), 3);
    EXPECT_EQ(Liste().SchuelerNummerZuBuchstabe(QStringLiteral("x")), 3) << "none at or after x: the last position";
}

TEST_F(SchuelerlisteTest, LookupsNachPosition)
{
    const SchuelerPtr s = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva Maria"), 12);
    s->Basis->Rufname = QStringLiteral("Eva");
    s->Basis->APOVersion = 7;
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2}));
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {3}));
    EXPECT_EQ(Liste().SchuelerID(1), 12);
    EXPECT_EQ(Liste().LiefereSchuelerName(1), "Adam, Eva");
    EXPECT_EQ(Liste().LIefereAPOID(1), 7);
    const LaufbahnDatenPtr l = Liste().LiefereLaufbahndatenNachHalbjahren(1, Menge(QStringLiteral("2")));
    ASSERT_EQ(l->FachdatenMax(), 0);
    EXPECT_EQ(l->FachdatenZeigen(0)->Fachkuerzel, "D");
    EXPECT_EQ(Liste().LiefereLaufbahndatenNachHalbjahren(0, Menge(QStringLiteral("1,2,3")))->FachdatenMax(), -1);
    EXPECT_THROW(Liste().SchuelerID(0), std::out_of_range);
    EXPECT_THROW(Liste().LiefereSchuelerName(0), std::out_of_range);
    EXPECT_THROW(Liste().LIefereAPOID(2), std::out_of_range);
}

TEST_F(SchuelerlisteTest, LookupsNachInternerNummer)
{
    const SchuelerPtr s = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), 12);
    s->Basis->APOVersion = 3;
    s->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("D"), {1, 2}));
    s->Laufbahn->FachdatenZeigen(0)->KursZeigen(2)->Markierung->Einfuegen(5);
    s->Laufbahn->FachdatenZeigen(0)->KursZeigen(3)->Markierung->Einfuegen(5); // not taken

    EXPECT_EQ(Liste().ZeigenbyID(12), s);
    EXPECT_EQ(Liste().LiefereSchuelerbyID(12), s);
    EXPECT_EQ(Liste().LIefereNamebyID(12), "Adam, Eva");
    EXPECT_EQ(Liste().LiefereAPObyID(12), 3);
    EXPECT_EQ(Liste().LiefereBasisdatenbyID(12), s->Basis);
    EXPECT_EQ(Liste().LiefereZeugnisbyID(12), s->Zeugnis);
    EXPECT_EQ(Liste().LiefereKursbyID(12, QStringLiteral("D"), 1), s->Laufbahn->FachdatenZeigen(0)->KursZeigen(1));
    EXPECT_TRUE(Liste().SchuelerFachSchriftlichInHalbjahr(12, QStringLiteral("D"), 2));
    EXPECT_FALSE(Liste().SchuelerFachSchriftlichInHalbjahr(12, QStringLiteral("D"), 1)) << "no marking 5";
    EXPECT_FALSE(Liste().SchuelerFachSchriftlichInHalbjahr(12, QStringLiteral("D"), 3)) << "course not taken";
    EXPECT_FALSE(Liste().SchuelerFachSchriftlichInHalbjahr(12, QStringLiteral("M"), 2)) << "no such subject";
    EXPECT_EQ(Liste().LiefereKursbyID(12, QStringLiteral("D"), 3), nullptr);

    // A number no student has.
    EXPECT_EQ(Liste().LiefereSchuelerbyID(99), nullptr);
    EXPECT_EQ(Liste().LIefereNamebyID(99), "");
    EXPECT_EQ(Liste().LiefereAPObyID(99), -1);
    EXPECT_EQ(Liste().LiefereBasisdatenbyID(99), nullptr);
    EXPECT_EQ(Liste().LiefereZeugnisbyID(99), nullptr);
    EXPECT_EQ(Liste().LiefereKursbyID(99, QStringLiteral("D"), 1), nullptr);
    EXPECT_FALSE(Liste().SchuelerFachSchriftlichInHalbjahr(99, QStringLiteral("D"), 2));
    const SchuelerPtr neu = Liste().ZeigenbyID(99);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Liste().LiefereNummerbyID(neu->internID), 0);
    EXPECT_EQ(Liste().AnzahlSchueler(), 1);
}

// --- change handlers --------------------------------------------------------------------

TEST_F(SchuelerlisteTest, TextEinesSchuelersNachModulname)
{
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(2, QStringLiteral("Bemerkung"), QStringLiteral("Standard")));
    const SchuelerPtr s = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), 12);
    s->MBasisTexteGeaendert();
    ASSERT_NE(s->TextBausteine->ZeigeBaustein(1), nullptr);
    EXPECT_FALSE(s->TextBausteine->ZeigeBaustein(1)->Vorhanden);
    Unveraendert();

    Liste().MListeSchuelerTextGeaendert(QStringLiteral("BEMERKUNG"), 12, QStringLiteral("Neu"));
    EXPECT_TRUE(s->TextBausteine->ZeigeBaustein(1)->Vorhanden);
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(1)->derText, "Neu");
    EXPECT_TRUE(Geaendert());

    Unveraendert();
    Liste().MListeSchuelerTextGeaendert(QStringLiteral("Unbekannt"), 12, QStringLiteral("X"));
    Liste().MListeSchuelerTextGeaendert(QStringLiteral("Bemerkung"), 99, QStringLiteral("X"));
    EXPECT_FALSE(Geaendert());
    EXPECT_EQ(s->TextBausteine->ZeigeBaustein(1)->derText, "Neu");
}

TEST_F(SchuelerlisteTest, PruefergebnisseAllerSchuelerLoeschen)
{
    Unveraendert();
    Liste().LoescheAllePruefergebnisse();
    EXPECT_TRUE(Geaendert()) << "also for the empty list";
    const SchuelerPtr s = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), 12);
    s->Basis->Fehlermenge->Einfuegen(4);
    s->Basis->GeprueftMenge->Einfuegen(1);
    Liste().LoescheAllePruefergebnisse();
    EXPECT_TRUE(s->Basis->Fehlermenge->Leer());
    EXPECT_TRUE(s->Basis->GeprueftMenge->Leer());
}

// --- selection queries ---------------------------------------------------------------------

TEST_F(SchuelerlisteTest, Markierungsbedingungen)
{
    struct Fall
    {
        const char* bedingung;
        const char* markierung; // the course's markings; nullptr: course not taken
        bool gewaehlt;
    };
    const Fall faelle[] = {
        {"", "", true},
        {"", nullptr, false},
        {"[]", "3", true},
        {"[]", nullptr, false},
        {"[*5]", nullptr, false},
        {"[*5]", "1", true},
        {"[*5]", "5", false},
        {"[1][2]", "2", true},
        {"[1,2]", "2", false},
        {"[1,2]", "1,2", true},
        {"[1, 2]", "1,2", true},
        {"[1][2][3]", "3", true},
        {"[1][2][3]", "4", false},
        {"[1,*5]", "1,3", true},
        {"[1,*5]", "1,5", false},
        {"1", "1", false},
        {" [1]", "1", false},
        {"[1]x", "1", true},
        {"[1]x", "2", false},
        {"x[1]", "1", false},
        {"[1,,5]", "1", true},
        {"[,5]", "", true},
        {"[,5]", "3", true},
        // A group without its closing bracket runs to the end of the text;
        // the evaluation ends in every case.
        {"[1", "1", true},
        {"[1", "2", false},
        {"[2][1", "1", true},
        {"[", "", true},
        {"[*", "1", true},
        {"[[[", "1", false},
    };
    for (const Fall& f : faelle) {
        KUVRADaten::alleSchueler = std::make_shared<Schuelerliste>();
        const SchuelerPtr s = Dazu(QStringLiteral("Adam"), QStringLiteral("Eva"), 12);
        const FachDatenPtr d = Fach(QStringLiteral("D"), {1, 2});
        if (!f.markierung)
            d->KursZeigen(2)->vorhanden = false;
        d->KursZeigen(2)->Markierung->Setzen(QString::fromUtf8(f.markierung ? f.markierung : "1,2,3,5"));
        s->Laufbahn->FachdatenAnfuegen(d);
        const QString bedingung = QString::fromUtf8(f.bedingung);
        s->Basis->APOVersion = 3;
        const std::string erwartet = f.gewaehlt ? ",12," : ",";
        EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(QStringLiteral("D"), bedingung, 2)), erwartet)
            << "condition " << f.bedingung << " on " << (f.markierung ? f.markierung : "(not taken)");
        EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(QStringLiteral("D"), bedingung, 2, Menge(QStringLiteral("3")))),
                  erwartet)
            << "with versions, condition " << f.bedingung;
        EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(Menge(QStringLiteral("12")), QStringLiteral("D"), bedingung, 2)),
                  erwartet)
            << "with students, condition " << f.bedingung;
    }
}

class AuswahlTest : public SchuelerlisteTest
{
protected:
    // Students 7 (Zander, version 3) and 3 (Adam, version 7) take D in
    // half-year 2 with marking 5; 4 (Becker, version 3) has D without the
    // course of half-year 2, whose stored course carries marking 5; 9
    // (Dorn) has no D.
    void SetUp() override
    {
        struct Zeile
        {
            const char* name;
            qint64 id;
            qint64 version;
            bool belegt;
        };
        for (const Zeile& z : {Zeile {"Zander", 7, 3, true}, {"Adam", 3, 7, true}, {"Becker", 4, 3, false}}) {
            const SchuelerPtr s = Dazu(QString::fromUtf8(z.name), QString(), z.id);
            s->Basis->APOVersion = z.version;
            const FachDatenPtr d = Fach(QStringLiteral("D"), {1, 2});
            d->KursZeigen(2)->vorhanden = z.belegt;
            d->KursZeigen(2)->Markierung->Einfuegen(5);
            s->Laufbahn->FachdatenAnfuegen(d);
        }
        Dazu(QStringLiteral("Dorn"), QString(), 9)->Laufbahn->FachdatenAnfuegen(Fach(QStringLiteral("M"), {2}));
        Unveraendert();
    }
};

TEST_F(AuswahlTest, NachVersionenSchuelernUndMarkierung)
{
    const QString d = QStringLiteral("D");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(d, QString(), 2, Menge())), ",") << "no versions, nobody";
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(d, QString(), 2, Menge(QStringLiteral("3")))), ",7,");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(d, QString(), 2, Menge(QStringLiteral("7,3")))), ",3,7,");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(d, QStringLiteral("[5]"), 2)), ",3,7,");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(d, QStringLiteral("[5]"), 1)), ",");
    // The set's order and numbers of no student do not matter.
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(Menge(QStringLiteral("7,3,99")), d, QString(), 2)), ",3,7,");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(Menge(), d, QString(), 2)), ",");
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(Menge(QStringLiteral("7,4,9")), d, 5, 2)), ",7,")
        << "the course of 4 carries 5 but is not taken";
    EXPECT_EQ(Text(Liste().LiefereSchuelerAuswahl(Menge(QStringLiteral("7,3")), d, 3, 2)), ",");
    EXPECT_FALSE(Geaendert()) << "the queries change nothing";
}

TEST_F(AuswahlTest, Zaehlungen)
{
    // Adam's D is the third and the fourth Abitur subject, Zander's the third;
    // Becker's D is the fourth, without a course in half-year 2.
    Liste()
        .LiefereSchuelerbyID(3)
        ->Laufbahn->FindeFachdaten(QStringLiteral("D"))
        ->Fachmarkierung->Setzen(QStringLiteral("3,4"));
    Liste()
        .LiefereSchuelerbyID(7)
        ->Laufbahn->FindeFachdaten(QStringLiteral("D"))
        ->Fachmarkierung->Setzen(QStringLiteral("3"));
    Liste()
        .LiefereSchuelerbyID(4)
        ->Laufbahn->FindeFachdaten(QStringLiteral("D"))
        ->Fachmarkierung->Setzen(QStringLiteral("4"));
    Liste().LiefereSchuelerbyID(3)->Basis->Geschlecht = Geschlechter::maennlich;
    Liste().LiefereSchuelerbyID(4)->Basis->Geschlecht = Geschlechter::divers;
    Liste().LiefereSchuelerbyID(9)->Basis->Geschlecht = Geschlechter::ohneAngabe;

    const Menge alle(QStringLiteral("3,4,7,9,99"));
    const QString d = QStringLiteral("D");
    EXPECT_EQ(Liste().SchuelerAnzahlDrittesFach(alle, d), 2);
    EXPECT_EQ(Liste().SchuelerAnzahlViertesFach(alle, d), 2);
    EXPECT_EQ(Liste().SchuelerAnzahlViertesFach(Menge(QStringLiteral("3,7")), d), 1);
    EXPECT_EQ(Liste().SchuelerAnzahlDrittesFach(Menge(), d), 0);
    EXPECT_EQ(Liste().KlausurSchueler(alle, d, 2), 2) << "not 4, whose course is not taken";
    EXPECT_EQ(Liste().KlausurSchueler(alle, d, 1), 0);
    EXPECT_EQ(Liste().SchuelerMitGeschlecht(Geschlechter::weiblich, alle), 1);
    EXPECT_EQ(Liste().SchuelerMitGeschlecht(Geschlechter::maennlich, alle), 1);
    EXPECT_EQ(Liste().SchuelerMitGeschlecht(Geschlechter::divers, alle), 1);
    EXPECT_EQ(Liste().SchuelerMitGeschlecht(Geschlechter::ohneAngabe, alle), 1);
    // Where the rule file keeps the Abitur markings with the courses, a taken
    // course marked 3 makes the subject the third one; one not taken does not.
    const FachDatenPtr m = Liste().LiefereSchuelerbyID(9)->Laufbahn->FindeFachdaten(QStringLiteral("M"));
    ASSERT_TRUE(m && m->KursZeigen(2));
    m->KursZeigen(2)->Markierung->Einfuegen(3);
    EXPECT_EQ(Liste().SchuelerAnzahlDrittesFach(alle, QStringLiteral("M")), 1);
    EXPECT_EQ(Liste().SchuelerAnzahlViertesFach(alle, QStringLiteral("M")), 0);
    m->KursZeigen(2)->vorhanden = false;
    EXPECT_EQ(Liste().SchuelerAnzahlDrittesFach(alle, QStringLiteral("M")), 0);
    // A deleted student no longer counts.
    Liste().LoescheSchuelerMenge(Menge(QStringLiteral("0")));
    EXPECT_EQ(Liste().SchuelerAnzahlDrittesFach(alle, d), 1);
}

// --- students under a condition ---------------------------------------------------------------

TEST_F(SchuelerlisteTest, SchuelerUnterBedingung)
{
    struct Person
    {
        const char* name;
        qint64 id;
        const char* geburtstag;
        qint64 geschlecht;
        const char* notizen;
        std::vector<qint64> fehl; // hours of absence in half-years 1, 2, 3
    };
    const Person personen[] = {
        {"Adam", 1, "24.05.2007", Geschlechter::weiblich, "Chor und Theater", {4, 4, 3}},
        {"Becker", 2, "01.01.2008", Geschlechter::maennlich, "", {4, 4, 2}},
        {"Cramer", 3, "31.12.2007", Geschlechter::weiblich, "Theater", {0, 0, 0}},
        {"Dorn", 4, "", Geschlechter::divers, "Sport", {20, 0, 0}},
    };
    for (const Person& p : personen) {
        const SchuelerPtr s = Dazu(QString::fromUtf8(p.name), QStringLiteral("Vor") + QString::fromUtf8(p.name), p.id);
        s->Basis->Geburtstag = QString::fromUtf8(p.geburtstag);
        s->Basis->Geschlecht = p.geschlecht;
        s->Basis->Merkmal = QString::fromUtf8(p.notizen);
        const FachDatenPtr d = Fach(QStringLiteral("D"), {1, 2, 3});
        for (qint64 h = 1; h <= 3; ++h) {
            d->KursZeigen(h)->Fehl = p.fehl.at(h - 1);
            d->KursZeigen(h)->UnentFehl = h == 1 ? p.fehl.at(0) : 0;
        }
        s->Laufbahn->FachdatenAnfuegen(d);
    }
    Unveraendert();

    struct Fall
    {
        const char* feld;
        const char* vergleicher;
        const char* wert;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Summe Fehlstd", ">", "10", ",1,4,"},
        {"Summe Fehlstd", "=", "10", ",2,"},
        {"Summe Fehlstd", ">", "10,5", ",1,4,"},
        {"Summe Fehlstd", "<", "abc", ","},
        {"Summe Fehlstd", "=", "abc", ",3,"},
        {"Summe Fehlstd", "enthält", "1", ","},
        {"Summe Fehlstd(unent)", ">", "4", ",4,"},
        {"Geburtsdatum", "<", "01.01.2008", ",1,3,"},
        {"Geburtsdatum", "=", "1.1.2008", ",2,"},
        {"Geburtsdatum", ">", "31.12.2007", ",2,"},
        {"Geburtsdatum", "enthält", "2007", ","},
        {"Geburtsdatum", "<", "kein Datum", ","},
        {"Notizen", "enthält", "theater", ",1,3,"},
        {"Notizen", "enthält nicht", "Theater", ",2,4,"},
        {"Name", "=", "becker", ",2,"},
        {"Name", "<", "C", ",1,2,"},
        {"Name", ">", "C", ",3,4,"},
        {"Name", "gleich", "Adam", ","},
        {"Vorname", "=", "VorCramer", ",3,"},
        {"Vornamen", "=", "VorCramer", ",3,"},
        {"Geschlecht", "weiblich", "egal", ",1,3,"},
        {"Geschlecht", "divers", "", ",4,"},
        {"Geschlecht", "weiblichx", "", ","},
        {"volljährig", "=", "1", ","},
    };
    for (const Fall& f : faelle) {
        const MengePtr m = Liste().LiefereSchuelerUnterBedingung(
            QString::fromUtf8(f.feld), QString::fromUtf8(f.vergleicher), QString::fromUtf8(f.wert));
        EXPECT_EQ(Text(m), f.erwartet) << f.feld << " " << f.vergleicher << " " << f.wert;
    }
    EXPECT_FALSE(Geaendert());
}

// --- matching by name and identifiers ---------------------------------------------------------------

TEST_F(SchuelerlisteTest, AbgleichNachKennungenUndNamen)
{
    for (const auto& s : {Liste().LiefereNummerbyKennung(QString()),
                          Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("A"), QStringLiteral("B"))})
        EXPECT_EQ(s, 0) << "empty list";
    EXPECT_EQ(Liste().LiefereSchuelerbyGUID(QStringLiteral("X")), nullptr);

    const SchuelerPtr a = Dazu(QStringLiteral("Müller"), QStringLiteral("Anna"), 1);
    a->SchildKennung = QStringLiteral("4711");
    a->Basis->Geburtstag = QStringLiteral("05.03.2007");
    a->BID = QStringLiteral("b-1");
    const SchuelerPtr b = Dazu(QStringLiteral("Zorn"), QStringLiteral("Udo"), 2);
    b->SchildKennung = QStringLiteral("4711");
    const SchuelerPtr c = Dazu(QString(), QStringLiteral("Anna"), 3);
    const SchuelerPtr leer = Dazu(QString(), QString(), 4);
    const SchuelerPtr d = Dazu(QStringLiteral("Müller"), QStringLiteral("Anna"), 5); // stands before a
    d->Basis->Geburtstag = QStringLiteral("05.03.2007");

    // Identifiers.
    EXPECT_EQ(Liste().LiefereNummerbyKennung(QString()), 0) << "students without an identifier exist";
    EXPECT_EQ(Liste().LiefereNummerbyKennung(QStringLiteral("4711")), Liste().LiefereNummerbyID(1));
    EXPECT_EQ(Liste().KennungDoppelt(1, QStringLiteral("4711")), b);
    EXPECT_EQ(Liste().KennungDoppelt(2, QStringLiteral("4711")), a);
    b->SchildKennung = QStringLiteral("0815");
    EXPECT_EQ(Liste().KennungDoppelt(1, QStringLiteral("4711")), nullptr) << "the student itself is never reported";
    EXPECT_EQ(Liste().KennungDoppelt(9, QString()), nullptr);
    EXPECT_EQ(Liste().LiefereSchuelerbyBID(QStringLiteral("B-1")), a);
    EXPECT_EQ(Liste().LiefereSchuelerbyBID(QString()), nullptr);
    EXPECT_EQ(Liste().LiefereSchuelerbyGUID(c->GUID.toLower()), c);
    EXPECT_EQ(Liste().LiefereSchuelerbyGUID(QString()), nullptr);

    // Names: the lower position of two equal keys, letter case ignored, nothing trimmed.
    const qint64 posD = Liste().LiefereNummerbyID(5);
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("müller"), QStringLiteral("anna")), posD);
    EXPECT_EQ(Liste().LiefereSchuelerbyName(QStringLiteral("müller"), QStringLiteral("anna")), d);
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Müller"), QStringLiteral("Anna"),
                                                     QStringLiteral("05.03.2007")),
              posD);
    EXPECT_EQ(
        Liste().LiefereSchuelerbyName(QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("05.03.2007")),
        d);
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Müller"), QStringLiteral("Anna"),
                                                     QStringLiteral("5.3.2007")),
              0);
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral(" Müller"), QStringLiteral("Anna")), 0);
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QStringLiteral("Mueller"), QStringLiteral("Anna")), 0);
    EXPECT_EQ(Liste().LiefereSchuelerbyName(QString(), QString()), nullptr) << "student 4 has both empty";
    EXPECT_EQ(Liste().LiefereNummerbyNamenSchluessel(QString(), QString(), QString()), 0);
    EXPECT_EQ(Liste().LiefereSchuelerbyName(QString(), QStringLiteral("Anna")), c);

    // A student found is the list's own record.
    Liste().LiefereSchuelerbyBID(QStringLiteral("b-1"))->Basis->Ort = QStringLiteral("Köln");
    EXPECT_EQ(Liste().Zeigen(Liste().LiefereNummerbyID(1))->Basis->Ort, "Köln");
    EXPECT_NE(leer, nullptr);
}
