#include "core/Datenstrom.h"
#include "settings/LernabschnittFehler.h"
#include "settings/ProgrammEinstellungen.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{
// The fields of one stored form, written as a document of that version holds
// them; fields a form lacks are left out, the dropped integer is 77.
struct Form
{
    qint64 von, bis;
    bool verworfen, grenzeQ, grenzeEPH, punkte, plan;
};

// The five layouts of the record; 23 to 30 split where the learning periods
// change their own form.
const Form kFormen[] = {
    {1, 8, true, false, false, false, false}, {9, 16, true, true, false, false, false},
    {17, 19, true, true, true, false, false}, {20, 22, false, true, true, true, false},
    {23, 24, false, true, true, true, true},  {25, 25, false, true, true, true, true},
    {26, 26, false, true, true, true, true},  {27, 27, false, true, true, true, true},
    {28, 30, false, true, true, true, true},
};

void SchreibeAbschnitt(Datenstrom& w, qint64 version, qint64 slot)
{
    if (version < 25)
        return;
    w.SchreibeInt16(2020 + slot);
    if (version >= 27)
        w.SchreibePString(QStringLiteral("i%1").arg(slot));
    w.SchreibePString(QStringLiteral("b%1").arg(slot));
    if (version >= 26) {
        w.SchreibePString(QStringLiteral("K"));
        w.SchreibePString(QStringLiteral("S"));
    }
    if (version >= 28) {
        w.SchreibeInt16(slot == 1 ? 0 : 3);
        w.SchreibePString(QStringLiteral("01.08.2024"));
        w.SchreibePString(QStringLiteral("31.01.2025"));
    }
}

QByteArray AlteForm(const Form& f, qint64 version)
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(5);
    w.SchreibeInt16(2);
    if (f.verworfen)
        w.SchreibeInt16(77);
    if (f.grenzeEPH)
        w.SchreibeInt16(1);
    if (f.grenzeQ)
        w.SchreibeInt16(6);
    if (f.grenzeQ)
        w.SchreibeBool(false);
    if (f.punkte) {
        w.SchreibeBool(false);
        w.SchreibeBool(false);
    }
    if (f.plan) {
        w.SchreibeBool(false);
        w.SchreibeInt16(1);
        w.SchreibeInt16(8);
        for (int i = 0; i <= 12; ++i) {
            w.SchreibePString(QStringLiteral("v%1").arg(i));
            w.SchreibePString(QStringLiteral("b%1").arg(i));
        }
    }
    for (qint64 slot = 1; slot <= 6; ++slot)
        SchreibeAbschnitt(w, version, slot);
    w.SchreibeInt16(0x5AA5); // sentinel: the reader must stop before it
    return bytes;
}
} // namespace

TEST(ProgrammEinstellungen, JedeGespeicherteFormErgibtDenVollstaendigenDatensatz)
{
    for (const Form& f : kFormen) {
        for (qint64 v : {f.von, f.bis}) {
            SCOPED_TRACE(v);
            Datenstrom s(AlteForm(f, v));
            const ProgrammEinstellungen p(s, v);
            ASSERT_TRUE(s.Ok()) << s.Fehlermeldung().toStdString();
            EXPECT_EQ(s.LeseInt16(), 0x5AA5);
            EXPECT_EQ(p.AktuellesHalbjahr, 5);
            EXPECT_EQ(p.ErsterDialog, 2);
            // Fields the form lacks get the values of a new record.
            EXPECT_EQ(p.KursDefizitGrenzeEPH, f.grenzeEPH ? 1 : 3);
            EXPECT_EQ(p.KursDefizitGrenzeQ, f.grenzeQ ? 6 : 4);
            EXPECT_EQ(p.KursDefizitAnzeigen, !f.grenzeQ);
            EXPECT_EQ(p.PunkteEZeigen, !f.punkte);
            EXPECT_EQ(p.PunkteQZeigen, !f.punkte);
            EXPECT_EQ(p.PlanBisFreitag, !f.plan);
            EXPECT_EQ(p.PlanErsteStunde, f.plan ? 1 : 0);
            EXPECT_EQ(p.PlanLetzteStunde, f.plan ? 8 : 12);
            EXPECT_EQ(p.PlanVon[12], f.plan ? "v12" : "");
            EXPECT_EQ(p.PlanBis[0], f.plan ? "b0" : "");
            EXPECT_EQ(p.Lernabschnitte[0], nullptr);
            for (qint64 slot = 1; slot <= 6; ++slot) {
                SCOPED_TRACE(slot);
                const Lernabschnitt& a = *p.Lernabschnitte[slot];
                const QString standard = ProgrammEinstellungen::LAKlasseStandard(slot);
                // Half-year, class and stage: the completion table up to 25,
                // only the half-year in 26 and 27, as stored from 28.
                EXPECT_EQ(a.Halbjahr, v >= 28 ? (slot == 1 ? 0 : 3) : (slot % 2 == 1 ? 1 : 2));
                EXPECT_EQ(a.Klasse, v >= 26 ? "K" : standard);
                EXPECT_EQ(a.Stufe, v >= 26 ? "S" : QString::number(10 + (slot + 1) / 2));
                EXPECT_EQ(a.Schuljahr, v >= 25 ? 2020 + slot : 0);
                EXPECT_EQ(a.Bezeichnung, v >= 25 ? QStringLiteral("b%1").arg(slot) : "");
                EXPECT_EQ(a.ID, v >= 27 ? QStringLiteral("i%1").arg(slot) : "");
                EXPECT_EQ(a.gueltigAb, v >= 28 ? "01.08.2024" : "");
                EXPECT_EQ(a.gueltigBis, v >= 28 ? "31.01.2025" : "");
            }
        }
    }
}

TEST(ProgrammEinstellungen, EineFremdeVersionLiestNurZweiZahlenUndHatDochSechsAbschnitte)
{
    QByteArray bytes;
    Datenstrom w(&bytes);
    w.SchreibeInt16(3);
    w.SchreibeInt16(4);
    w.SchreibeInt16(9);
    Datenstrom s(bytes);
    const ProgrammEinstellungen p(s, 32);
    EXPECT_EQ(s.Rest(), 2);
    EXPECT_EQ(p.AktuellesHalbjahr, 3);
    for (qint64 slot = 1; slot <= 6; ++slot)
        ASSERT_NE(p.Lernabschnitte[slot], nullptr);
    EXPECT_EQ(p.Lernabschnitte[6]->Klasse, "Q2");
}

TEST(ProgrammEinstellungen, UnvollstaendigBisEinSchuljahrBezeichnungKlasseUndStufeHaben)
{
    ProgrammEinstellungen p;
    EXPECT_TRUE(p.UnVollstaendig());
    EXPECT_TRUE(p.UnVollstaendig(6));
    EXPECT_FALSE(p.UnVollstaendig(0));
    for (qint64 n = 1; n <= 4; ++n) {
        p.Lernabschnitte[n]->Schuljahr = n == 2 ? -1 : 2024; // any year but 0 will do
        p.Lernabschnitte[n]->Bezeichnung = QStringLiteral("HJ");
    }
    // Only the half-years of the regulation are looked at.
    EXPECT_FALSE(p.UnVollstaendig(4));
    EXPECT_TRUE(p.UnVollstaendig(5));
    p.Lernabschnitte[3]->Stufe.clear();
    EXPECT_TRUE(p.UnVollstaendig(4));
    p.Lernabschnitte[3]->Stufe = QStringLiteral("12");
    p.Lernabschnitte[1]->Klasse.clear();
    EXPECT_TRUE(p.UnVollstaendig(1));
}

TEST(ProgrammEinstellungen, StufennameDesHalbjahrs)
{
    const std::pair<qint64, const char*> faelle[] = {{1, "EF"}, {2, "EF"}, {3, "Q1"}, {4, "Q1"}, {5, "Q2"},
                                                     {6, "Q2"}, {0, ""},   {7, ""},   {-1, ""}};
    for (const auto& [halbjahr, name] : faelle)
        EXPECT_EQ(ProgrammEinstellungen::LAKlasseStandard(halbjahr), name) << halbjahr;
}

namespace
{
QJsonArray Json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

ProgrammEinstellungen MitSchuljahren()
{
    ProgrammEinstellungen p;
    for (qint64 n = 1; n <= 6; ++n)
        p.Lernabschnitte[n]->Schuljahr = 2023 + (n + 1) / 2;
    return p;
}
} // namespace

TEST(ProgrammEinstellungen, JSONImportSetztKennungUndDatenDerPassendenAbschnitte)
{
    ProgrammEinstellungen p = MitSchuljahren();
    p.JSONImport(Json(R"([
        {"schuljahr": 2025, "halbjahr": 1, "gueltigAb": "2024-08-01T00:00:00.000Z", "gueltigBis": "2025-01-31", "_id": "x"},
        {"schuljahr": 2025, "halbjahr": 1, "gueltigAb": "2025-08-01", "gueltigBis": "2026-01-31", "_id": "spaeter"},
        {"schuljahr": 1999, "halbjahr": 2, "gueltigAb": "1999-01-01", "gueltigBis": "1999-07-01", "_id": "keiner"}
    ])"));
    // Half-year 3 is the first half of the second school year; the last
    // matching element wins.
    EXPECT_EQ(p.Lernabschnitte[3]->ID, "spaeter");
    EXPECT_EQ(p.Lernabschnitte[3]->gueltigAb, "01.08.2025");
    EXPECT_EQ(p.Lernabschnitte[3]->gueltigBis, "31.01.2026");
    EXPECT_EQ(p.Lernabschnitte[3]->Klasse, "Q1");
    for (qint64 n : {1, 2, 4, 5, 6})
        EXPECT_TRUE(p.Lernabschnitte[n]->ID.isEmpty()) << n;

    ProgrammEinstellungen leer = MitSchuljahren();
    leer.JSONImport(QJsonArray());
    EXPECT_TRUE(leer.Lernabschnitte[1]->ID.isEmpty());
    // The default periods (school year 0) match only a school year 0.
    ProgrammEinstellungen neu;
    neu.JSONImport(Json(
        R"([{"schuljahr": 0, "halbjahr": 2, "gueltigAb": "2024-08-01", "gueltigBis": "2025-01-31", "_id": "n"}])"));
    EXPECT_EQ(neu.Lernabschnitte[2]->ID, "n");
    EXPECT_EQ(neu.Lernabschnitte[4]->ID, "n");
    EXPECT_TRUE(neu.Lernabschnitte[1]->ID.isEmpty());
}

TEST(ProgrammEinstellungen, JSONImportEndetAmFehlerhaftenElementOhneEsAnzuwenden)
{
    const struct
    {
        const char* element;
        LernabschnittFehler::Art art;
    } faelle[] = {
        {R"({"schuljahr": 2024, "halbjahr": 2, "gueltigAb": "2024-08-01", "gueltigBis": "2025-01-31"})",
         LernabschnittFehler::SchluesselFehlt},
        {R"({"schuljahr": 2024, "halbjahr": 2, "gueltigAb": "2024-08", "gueltigBis": "2025-01-31", "_id": "b"})",
         LernabschnittFehler::UngueltigesDatum},
        {R"({"schuljahr": 2024, "halbjahr": 2, "gueltigAb": "", "gueltigBis": "2025-01-31", "_id": "b"})",
         LernabschnittFehler::UngueltigesDatum},
        {R"({"schuljahr": "zwei", "halbjahr": 2, "gueltigAb": "2024-08-01", "gueltigBis": "2025-01-31", "_id": "b"})",
         LernabschnittFehler::KeineZahl},
        {R"({"schuljahr": 2024.5, "halbjahr": 2, "gueltigAb": "2024-08-01", "gueltigBis": "2025-01-31", "_id": "b"})",
         LernabschnittFehler::KeineZahl},
        {R"({"schuljahr": 2024, "halbjahr": 2, "gueltigAb": "2024-08-01", "gueltigBis": "2025-01-31", "_id": [1]})",
         LernabschnittFehler::KeinText},
        {R"("text")", LernabschnittFehler::KeinObjekt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.element);
        ProgrammEinstellungen p = MitSchuljahren();
        const QByteArray text = QByteArray(R"([{"schuljahr": 2024, "halbjahr": 1, "gueltigAb": "2023-08-01",
            "gueltigBis": "2024-01-31", "_id": "a"},)") +
            fall.element + "]";
        try {
            p.JSONImport(QJsonDocument::fromJson(text).array());
            ADD_FAILURE() << "no failure";
        } catch (const LernabschnittFehler& fehler) {
            EXPECT_EQ(fehler.Nummer(), fall.art);
            EXPECT_TRUE(fehler.Meldung().contains("Lernabschnitt Nr. 2")) << fehler.Meldung().toStdString();
        }
        // The element before stays applied, the faulty one changed nothing.
        EXPECT_EQ(p.Lernabschnitte[1]->ID, "a");
        EXPECT_TRUE(p.Lernabschnitte[2]->ID.isEmpty());
        EXPECT_TRUE(p.Lernabschnitte[2]->gueltigAb.isEmpty());
    }
}
