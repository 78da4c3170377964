#include "ui/controls/MarkMenue.h"
#include "ui/controls/MarkMenueEintraege.h"
#include "ui/controls/NotenMenue.h"

#include "Regelwerk.h"

#include "student/FachDaten.h"
#include "student/Kurs.h"

#include <QAction>

#include <gtest/gtest.h>

namespace
{
// The entries written compactly: "-" a separator, a trailing "✓" the check mark.
QStringList Kurz(const QList<MenueEintrag>& eintraege)
{
    QStringList texte;
    for (const MenueEintrag& e : eintraege)
        texte << (e.Trenner ? QStringLiteral("-") : e.Text + (e.Haken ? QStringLiteral("✓") : QString()));
    return texte;
}

QStringList Kurz(const QMenu& menue)
{
    QStringList texte;
    for (const QAction* a : menue.actions())
        texte << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + (a->isChecked() ? QStringLiteral("✓") : QString()));
    return texte;
}

QStringList L(std::initializer_list<const char*> texte)
{
    QStringList liste;
    for (const char* t : texte)
        liste << QString::fromUtf8(t);
    return liste;
}

// A subject row whose course of half-year h carries the markings.
FachDaten FachMitKurs(qint64 h, const QString& kurs, const QString& fach = QString())
{
    FachDaten f(6);
    f.KursZeigen(h)->Markierung->Setzen(kurs);
    f.Fachmarkierung->Setzen(fach);
    return f;
}
} // namespace

TEST(MarkMenue, KursmenueEinesHalbjahrs)
{
    Regelwerk::Fixture r;
    struct Fall
    {
        const char* fach;
        const char* menge;
        qint64 h;
        QStringList erwartet;
    };
    const QList<Fall> faelle {
        // Set on the course and still fitting: checked; Projekt is blocked by 10.
        {"M", "0,10", 3, L({"Zusatzkurs✓"})},
        {"M", "0", 3, L({"Zusatzkurs", "Projekt"})},
        {"M", "0", 5, L({"Vertiefung", "Facharbeit"})},
        {"D", "0", 5, L({"Facharbeit"})},
        {"Ph", "0", 3, {}},
    };
    for (const Fall& f : faelle) {
        const Menge menge(QString::fromUtf8(f.menge));
        const FachDaten fach = FachMitKurs(f.h, QString::fromUtf8(f.menge));
        EXPECT_EQ(Kurz(MarkMenueEintraege::KursMarkAnpassen(*r.version, QString::fromUtf8(f.fach), menge, f.h, fach)),
                  f.erwartet)
            << f.fach << " " << f.menge << " " << f.h;
    }
}

TEST(MarkMenue, KursmenueUeberMehrereHalbjahreOhneHaken)
{
    Regelwerk::Fixture r;
    EXPECT_EQ(Kurz(MarkMenueEintraege::KursMarkAnpassen(*r.version, "M", Menge(",0,10,"), Menge("3,4,5,6"))),
              L({"Zusatzkurs", "Vertiefung", "Facharbeit"}));
    EXPECT_EQ(Kurz(MarkMenueEintraege::KursMarkAnpassen(*r.version, "M", Menge(",0,"), Menge("3,4,5,6"))),
              L({"Zusatzkurs", "Projekt", "Vertiefung", "Facharbeit"}));
}

TEST(MarkMenue, FachmenueMitLeistungskursenNurInAlleLKFaecher)
{
    Regelwerk::Fixture r;
    // E is allowed by the markings 1 and 2 but not offered as advanced course.
    EXPECT_EQ(Kurz(MarkMenueEintraege::FachMarkAnpassen(*r.version, "E", Menge(",3,"), FachMitKurs(1, "0", "3"))),
              L({"Abi3✓", "Unsichtbar"}));
    // Abi3 is blocked by marking 1 set on the subject.
    EXPECT_EQ(Kurz(MarkMenueEintraege::FachMarkAnpassen(*r.version, "M", Menge(",1,"), FachMitKurs(1, "0", "1"))),
              L({"LK1✓", "LK2", "Unsichtbar"}));
}

TEST(MarkMenue, AbschnittsmenuesDerSelektionen)
{
    Regelwerk::Fixture r;
    struct Fall
    {
        const char* name;
        QList<MenueEintrag> eintraege;
        QStringList erwartet;
    };
    const QList<Fall> faelle {
        {"Alle 5", MarkMenueEintraege::AlleMarkAnpassen(5, false),
         L({"GK", "-", "LK1", "LK2", "Abi3", "Unsichtbar", "-", "Vertiefung", "Facharbeit"})},
        {"Alle 5 negiert", MarkMenueEintraege::AlleMarkAnpassen(5, true),
         L({"nicht GK", "-", "nicht LK1", "nicht LK2", "nicht Abi3", "nicht Unsichtbar", "-", "nicht Vertiefung",
            "nicht Facharbeit"})},
        // No subject marking fits: one separator only.
        {"Alle 7", MarkMenueEintraege::AlleMarkAnpassen(7, false), L({"GK", "-"})},
        {"Block 5", MarkMenueEintraege::BlockMarkAnpassen(5, false),
         L({"GK", "-", "LK1", "LK2", "Abi3", "Unsichtbar", "-", "Vertiefung", "-", "Facharbeit"})},
        // Marking 6 does not fit: the two separators follow each other.
        {"Block 6", MarkMenueEintraege::BlockMarkAnpassen(6, false),
         L({"GK", "-", "LK1", "LK2", "Abi3", "-", "-", "Facharbeit"})},
        {"Block 7 negiert", MarkMenueEintraege::BlockMarkAnpassen(7, true), L({"nicht GK", "-"})},
        {"Export", MarkMenueEintraege::ExportFachMarkAnpassen(false), L({"LK1", "LK2", "Abi3", "Unsichtbar"})},
        {"Export negiert", MarkMenueEintraege::ExportFachMarkAnpassen(true),
         L({"nicht LK1", "nicht LK2", "nicht Abi3", "nicht Unsichtbar"})},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Kurz(f.eintraege), f.erwartet) << f.name;
}

TEST(MarkMenue, TabellenmenueNimmtDasAktuelleHalbjahrFuerNullUndLaesstDieMengeStehen)
{
    Regelwerk::Fixture r;
    KUVRADaten::EinstellungProgramm->AktuellesHalbjahr = 5;
    const Menge halbjahre(QStringLiteral("0,3"));
    // Visible, not hand-settable markings are offered; the invisible one is not.
    EXPECT_EQ(
        Kurz(MarkMenueEintraege::TabellenMarkAnpassen(*r.version, halbjahre)),
        L({"GK", "-", "LK1", "LK2", "Abi3", "-", "Zusatzkurs", "Projekt", "Automatisch", "Vertiefung", "Facharbeit"}));
    EXPECT_EQ(halbjahre.Ausgeben(), Menge(QStringLiteral("0,3")).Ausgeben());
    EXPECT_TRUE(halbjahre.Enthalten(QStringLiteral("0")));
    EXPECT_FALSE(halbjahre.Enthalten(QStringLiteral("5")));
}

TEST(MarkMenue, OhneRegeldateiOderKursmarkierungen)
{
    KUVRADaten::Zuruecksetzen();
    EXPECT_TRUE(MarkMenueEintraege::AlleMarkAnpassen(1, false).isEmpty());
    EXPECT_TRUE(MarkMenueEintraege::BlockMarkAnpassen(1, false).isEmpty());
    EXPECT_TRUE(MarkMenueEintraege::ExportFachMarkAnpassen(true).isEmpty());
    // A version without course markings begins with its subject markings.
    APOGost leer;
    leer.MarkierungAnfuegen(Regelwerk::Markierung_({1, "LK1", true, true, true, "M", "1"}));
    EXPECT_EQ(Kurz(MarkMenueEintraege::TabellenMarkAnpassen(leer, Menge("1"))), L({"LK1", "-"}));
}

TEST(MarkMenue, DasMenueZeigtDieEintraegeMitTrennlinienUndHaken)
{
    Regelwerk::Fixture r;
    MarkMenue block;
    block.BlockMarkAnpassen(6, true);
    EXPECT_EQ(Kurz(block), Kurz(MarkMenueEintraege::BlockMarkAnpassen(6, true)));
    MarkMenue kurs;
    kurs.KursMarkAnpassen(*r.version, "M", Menge(",0,10,"), 3, FachMitKurs(3, "0,10"));
    EXPECT_EQ(Kurz(kurs), L({"Zusatzkurs✓"}));
    EXPECT_TRUE(kurs.actions().front()->isCheckable());
}

TEST(NotenMenue, NotenInDerReihenfolgeDesSystemsJedeGleicheMitHaken)
{
    Regelwerk::Fixture r({}, {"15", "1+", "1", "1", "2", ""});
    struct Fall
    {
        const char* aktuell;
        QStringList erwartet;
    };
    for (const Fall& f :
         {Fall {"1", L({"15", "1+", "1✓", "1✓", "2", ""})}, Fall {"15", L({"15✓", "1+", "1", "1", "2", ""})},
          // The empty grade meets the empty abbreviation only.
          Fall {"", L({"15", "1+", "1", "1", "2", "✓"})}, Fall {"ungenügend", L({"15", "1+", "1", "1", "2", ""})}})
        EXPECT_EQ(Kurz(NotenMenue::Eintraege(3, QString::fromUtf8(f.aktuell))), f.erwartet) << f.aktuell;
    NotenMenue menue(3, QStringLiteral("1"));
    EXPECT_EQ(Kurz(menue), L({"15", "1+", "1✓", "1✓", "2", ""}));
}

TEST(NotenMenue, OhneNotensystemKeineEintraege)
{
    Regelwerk::Fixture r;
    EXPECT_TRUE(NotenMenue::Eintraege(99, QStringLiteral("1")).isEmpty());
    KUVRADaten::Zuruecksetzen();
    EXPECT_TRUE(NotenMenue(1, QStringLiteral("1")).actions().isEmpty());
}
