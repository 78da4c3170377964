#include "APOWerkzeug.h"

#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/GeRBereich.h"
#include "rules/Markierung.h"
#include "rules/MarkListe.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"
#include "rules/Pruefungen.h"
#include "student/Regelanwendung.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The rule files that ship: one per Abitur year group in the upper stage,
// compiled from the year's source over the shared base.

namespace
{
const QString Quellen = QStringLiteral(KUVRA_APO_QUELLEN);
const QString Ausgabe = QStringLiteral(KUVRA_APO_AUSGABE);

struct Jahrgang
{
    qint64 kennung;
    int jahr;
};

class APORegelwerk : public ::testing::TestWithParam<Jahrgang>
{
protected:
    void SetUp() override
    {
        KUVRADaten::SetzeAPOOrdner(Ausgabe);
        BasisEinstellungen::AktuelleAPOKennung = GetParam().kennung;
        ASSERT_TRUE(KUVRADaten::APOLaden()) << rec->Meldungen.join('\n').toStdString();
        apo = KUVRADaten::APODaten->LiefereAktuelleAPO(1);
        ASSERT_NE(apo, nullptr);
    }
    void TearDown() override
    {
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        BasisEinstellungen::Init();
    }

    DialogRecorderGuard rec;
    std::shared_ptr<APOGost> apo;
};

} // namespace

TEST_P(APORegelwerk, QuelleBestehtDiePruefungDesWerkzeugs)
{
    QStringList fehler;
    const QString quelle = Quellen + QStringLiteral("/Abitur%1.json").arg(GetParam().jahr);
    const auto json = APOWerkzeug::QuelleLaden(quelle, fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.join('\n').toStdString();
    EXPECT_NE(APOWerkzeug::Uebersetzen(json, fehler), nullptr) << fehler.join('\n').toStdString();
    EXPECT_EQ(json["Kennung"].get<qint64>(), GetParam().kennung);
}

TEST_P(APORegelwerk, DateiTraegtKennungUndNamenDesJahrgangs)
{
    const APODatei& datei = *KUVRADaten::APODaten;
    EXPECT_EQ(datei.APOKennung, GetParam().kennung);
    EXPECT_GE(datei.APODateiRelease, 1);
    EXPECT_EQ(apo->APOName, QStringLiteral("APO-GOSt (Abitur %1)").arg(GetParam().jahr));
    EXPECT_EQ(datei.HalbjahrMax(), 6);
}

TEST_P(APORegelwerk, EndnotentabelleFolgtDerTabelleDerAPO)
{
    EXPECT_EQ(apo->LiefereEndnote(900), "1,0");
    EXPECT_EQ(apo->LiefereEndnote(823), "1,0");
    EXPECT_EQ(apo->LiefereEndnote(822), "1,1");
    EXPECT_EQ(apo->LiefereEndnote(300), "4,0");
    EXPECT_EQ(apo->LiefereEndnote(299), "");
    EXPECT_EQ(apo->LiefereNotenbereich(623), "607 - 624");
    for (qint64 p = 300; p <= 900; ++p) {
        // The regulation's final grade 17/3 - p/180, cut after the first
        // decimal (not rounded), never better than 1,0: (1020 - p) / 18 tenths.
        const qint64 zehntel = std::max<qint64>(10, (1020 - p) / 18);
        EXPECT_EQ(apo->LiefereEndnote(p), QStringLiteral("%1,%2").arg(zehntel / 10).arg(zehntel % 10)) << p;
    }
}

TEST_P(APORegelwerk, FHRNotentabelleReichtVon95Bis285Punkten)
{
    EXPECT_EQ(apo->LiefereFHRNote(285), "1,0");
    EXPECT_EQ(apo->LiefereFHRNote(95), "4,0");
    EXPECT_EQ(apo->LiefereFHRNote(94), "");
    for (qint64 p = 95; p <= 285; ++p) {
        // 17/3 - p/57 in tenths, cut: 10 * (969 - 3p) / 171.
        const qint64 zehntel = std::max<qint64>(10, 10 * (969 - 3 * p) / 171);
        EXPECT_EQ(apo->LiefereFHRNote(p), QStringLiteral("%1,%2").arg(zehntel / 10).arg(zehntel % 10)) << p;
    }
}

TEST_P(APORegelwerk, FormelnDerNummern1Bis64SindDa)
{
    ASSERT_EQ(apo->zBerechnung.size(), 64u);
    for (qint64 n = 1; n <= 64; ++n) {
        EXPECT_EQ(apo->BerechnungZeigen(n)->ID, n);
        EXPECT_FALSE(apo->BerechnungZeigen(n)->Formel.isEmpty()) << n;
    }
    // The limits are plain numbers: deviation 4 points, deficit limit 25
    // (20 with a special learning achievement), Abitur block at least 100.
    EXPECT_EQ(apo->BerechnungZeigen(61)->Formel, "4");
    EXPECT_EQ(apo->BerechnungZeigen(62)->Formel, "25");
    EXPECT_EQ(apo->BerechnungZeigen(63)->Formel, "20");
    EXPECT_EQ(apo->BerechnungZeigen(64)->Formel, "100");
}

TEST_P(APORegelwerk, JedePrueflisteIstErreichbarUndJedeMarkierungslisteDa)
{
    QSet<qint64> aufgerufen;
    const QRegularExpression aufruf(QStringLiteral("^PRUEFE[?!]\\((\\d+)\\)"));
    const QRegularExpression markieren(QStringLiteral("mark[0+]\\((\\d+)\\)"));
    const QRegularExpression gruppe(QStringLiteral("\\{[0-9?-]+,(\\d+),"));
    auto gruppenDa = [&](const QString& text) {
        for (const auto& m : gruppe.globalMatch(text))
            EXPECT_NE(apo->FachgruppeZeigen(m.captured(1).toLongLong()), nullptr) << text.toStdString();
    };
    for (const auto& liste : apo->zPruefliste) {
        for (qint64 k = 0; k <= liste->PruefungMax(); ++k) {
            const QString text = liste->PruefungZeigen(k)->Pruefbedingung;
            if (const auto m = aufruf.match(text); m.hasMatch())
                aufgerufen.insert(m.captured(1).toLongLong());
            for (const auto& m : markieren.globalMatch(text))
                EXPECT_NE(apo->MarkListeZeigenByID(m.captured(1).toLongLong()), nullptr) << text.toStdString();
            gruppenDa(text);
            EXPECT_FALSE(liste->PruefungZeigen(k)->Fehlermeldung.isEmpty()) << text.toStdString();
        }
    }
    for (const auto& liste : apo->zPruefliste)
        EXPECT_TRUE(liste->Anzeigen || aufgerufen.contains(liste->Id)) << liste->Id;
    for (const auto& l : apo->zMarkliste) {
        EXPECT_NE(apo->MarkierungSuchen(l->mark), nullptr) << l->ID;
        for (qint64 i = 0; i <= l->MarkElementMax(); ++i)
            gruppenDa(l->MarkElementZeigen(i)->zBeschreibung);
    }
    for (const auto& b : apo->zBerechnung)
        gruppenDa(b->Formel);
    // Other parts of the program find these lists by their names.
    for (const char* name : {"Laufbahn", "Zulassung", "Abiturprüfung", "Fachhochschulreife"})
        EXPECT_NE(apo->PruefIDZeigenByBezeichnung(QString::fromUtf8(name)), 0) << name;
}

TEST_P(APORegelwerk, MarkierungenDerAPO)
{
    struct Fall
    {
        qint64 id;
        const char* name;
    };
    for (const Fall f : {Fall {0, "Grundkurs"}, Fall {1, "1. Abiturfach (Leistungskurs)"},
                         Fall {4, "4. Abiturfach (mündlich)"}, Fall {5, "schriftlich"}, Fall {6, "Zusatzkurs"},
                         Fall {7, "Facharbeit"}, Fall {8, "angerechnet (Zulassung)"}}) {
        ASSERT_NE(apo->MarkierungSuchen(f.id), nullptr) << f.id;
        EXPECT_EQ(apo->MarkierungSuchen(f.id)->Bezeichnung, QString::fromUtf8(f.name));
    }
    // The four Abitur subjects are subject markings (the Abitur record takes
    // them from the subjects that carry them), the others course markings.
    for (qint64 id = 0; id <= 8; ++id)
        EXPECT_EQ(apo->IstFachmarkierung(id), id >= 1 && id <= 4) << id;
    // An advanced course is written and no longer a basic course; a
    // Zusatzkurs is only possible in Q2 for history and social sciences.
    EXPECT_TRUE(apo->MarkierungSuchen(1)->Folge->Enthalten("5"));
    EXPECT_TRUE(apo->MarkierungSuchen(1)->Ueber->Enthalten("0"));
    EXPECT_TRUE(apo->MarkierungMoeglich(6, 5, "GE"));
    EXPECT_FALSE(apo->MarkierungMoeglich(6, 4, "GE"));
    EXPECT_FALSE(apo->MarkierungMoeglich(6, 5, "M"));
    EXPECT_FALSE(apo->MarkierungMoeglich(8, 3, "VD"));
}

TEST_P(APORegelwerk, SprachniveauNachBeginnEndeUndNotenDerSprache)
{
    struct Fall
    {
        const char* fach;
        qint64 von;
        qint64 bis;
        const char* letzteNoten; // grades of the last two half-years of the course
        const char* ger;
        const char* halbjahre;
    };
    const Fall faelle[] = {
        {"E", 5, 16, "2-,3", "Grundkurs : B2*Leistungskurs : C1", ",15,16,"},
        {"E", 5, 16, "5-,5-", "--", ","},
        {"E", 5, 14, "3,3", "B1+", ",13,14,"},
        {"E", 5, 12, "3,3", "B1", ",11,12,"},
        {"F", 7, 16, "3,3", "Grundkurs : B1+*Leistungskurs : B2", ",15,16,"},
        {"SN", 11, 16, "3,3", "B1", ",15,16,"},
        {"SN", 11, 12, "4,4", "A2", ",11,12,"},
        // Latin leads to the Latinum, not to a language level.
        {"L", 5, 16, "3,3", "--", ","},
    };
    for (const Fall& f : faelle) {
        SprachKurs kurs(QString::fromLatin1(f.fach));
        kurs.Von = f.von;
        kurs.Bis = f.bis;
        kurs.Noten = QStringList(7, QString());
        const QStringList noten = QString::fromLatin1(f.letzteNoten).split(QLatin1Char(','));
        kurs.Noten[f.bis - 11] = noten.at(0);
        kurs.Noten[f.bis - 10] = noten.at(1);
        const auto ergebnis = Regelanwendung::GeRSuchen(*apo, &kurs);
        EXPECT_EQ(ergebnis.value(QStringLiteral("GER")), QString::fromUtf8(f.ger)) << f.fach << " " << f.bis;
        EXPECT_EQ(ergebnis.value(QStringLiteral("Halbjahre")), QString::fromLatin1(f.halbjahre))
            << f.fach << " " << f.bis;
    }
    // Without a course: the levels offered for the assessment exam (and by
    // hand), each one the check reads as its level, and "--" for none.
    const QString stufen = Regelanwendung::GeRSuchen(*apo, nullptr).value(QStringLiteral("GER"));
    EXPECT_EQ(stufen, QStringLiteral("A1*A2*B1*B2*C1*C2**--"));
    qint64 vorige = -1;
    for (const QString& stufe : stufen.split(QLatin1Char('*'), Qt::SkipEmptyParts)) {
        if (stufe == QLatin1String("--"))
            continue;
        EXPECT_EQ(Pruefungen::GeRStufe(stufe), vorige + 1) << stufe.toStdString();
        vorige = Pruefungen::GeRStufe(stufe);
    }
    EXPECT_EQ(vorige, 5);
}

INSTANTIATE_TEST_SUITE_P(Jahrgaenge, APORegelwerk,
                         ::testing::Values(Jahrgang {127, 2027}, Jahrgang {128, 2028}, Jahrgang {129, 2029},
                                           Jahrgang {130, 2030}),
                         [](const auto& info) { return std::to_string(info.param.jahr); });
