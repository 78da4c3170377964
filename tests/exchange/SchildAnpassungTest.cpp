#include "SchildExportFixtur.h"

#include "exchange/SchildAnpassung.h"

namespace
{
KursPtr KursMit(std::initializer_list<qint64> marken)
{
    auto kurs = std::make_shared<Kurs>();
    for (const qint64 m : marken)
        kurs->Markierung->Einfuegen(m);
    return kurs;
}
} // namespace

// The fixture's rule file: E and F continued, S new foreign languages.
TEST_F(SchildExportTest, DieCodesDerFaecherUndKursarten)
{
    struct Fall
    {
        const char* fach;
        const char* kursart;    // SchildKursArt, a course without markings 1, 2 and 5
        const char* schild;     // SchildFachErsetzen, a student without languages
        const char* schluessel; // SchildKursArtSchluessel of a GK group
    };
    const Fall faelle[] = {
        {"M-V", "VTF", "VX_M", "77"}, {"SW-Z", "ZK", "SW", "76"}, {"PL-P", "PJK", "PL-P", "78"},
        {"IP", "GKM", "IV", "71"},    {"ip", "GKM", "IV", "71"},  {"VP", "GKM", "IV", "71"},
        {"IPX", "GKM", "IPX", "71"},  {"D", "GKM", "D", "71"},    {"S", "GKM", "S0", "71"},
        {"-Z", "GKM", "", "76"},      {"-V", "VTF", "VX_", "77"}, {"-P", "GKM", "-P", "78"},
        {"GE-Z-P", "ZK", "GE", "78"}, {"E", "GKM", "E", "71"},
    };
    for (const Fall& f : faelle) {
        const QString fach = QString::fromLatin1(f.fach);
        EXPECT_EQ(SchildAnpassung::SchildKursArt(fach, *KursMit({})), QLatin1String(f.kursart)) << f.fach;
        EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(fach, nullptr), QLatin1String(f.schild)) << f.fach;
        EXPECT_EQ(SchildAnpassung::SchildKursArtSchluessel(Kursgruppe(fach, QString())), QLatin1String(f.schluessel))
            << f.fach;
    }
    EXPECT_EQ(SchildAnpassung::SchildKursArt(QStringLiteral("GE-Z"), *KursMit({2, 5})), QStringLiteral("LK2"));
    EXPECT_EQ(SchildAnpassung::SchildKursArt(QStringLiteral("GE-Z"), *KursMit({3, 5})), QStringLiteral("GKS"));
    EXPECT_EQ(SchildAnpassung::SchildKursArt(QStringLiteral("GE-Z"), *KursMit({5, 1})), QStringLiteral("LK1"));
    EXPECT_EQ(SchildAnpassung::SchildKursArt(QStringLiteral("GE-Z"), *KursMit({4})), QStringLiteral("ZK"));
    EXPECT_EQ(SchildAnpassung::SchildKursArtSchluessel(Kursgruppe(QStringLiteral("M"), QStringLiteral("[2]"))),
              QStringLiteral("72"));
}

TEST_F(SchildExportTest, FremdsprachenBekommenDieKlasseIhresBeginns)
{
    // One student's languages.
    Fremdsprachen sprachen;
    for (const auto& [fach, von] : {std::pair {"E", 0}, {"F", 6}, {"S", 7}}) {
        auto s = std::make_shared<SprachKurs>(QString::fromLatin1(fach));
        s->Von = von;
        sprachen.Anfuegen(s);
    }
    const std::pair<const char*, const char*> einzeln[] = {{"E", "E5"}, {"F", "F6"}, {"S", "S0"}, {"e", "e5"}};
    for (const auto& [fach, ergebnis] : einzeln)
        EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(QString::fromLatin1(fach), &sprachen), QLatin1String(ergebnis))
            << fach;
    Fremdsprachen ohneF;
    EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(QStringLiteral("F"), &ohneF), QStringLiteral("F"));
    auto spaet = std::make_shared<SprachKurs>(QStringLiteral("F"));
    spaet->Von = 10;
    ohneF.Anfuegen(spaet);
    EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(QStringLiteral("F"), &ohneF), QStringLiteral("F10"));

    // A group: Adler began F in class 7, Berg in 6; Cramer has E from class 3.
    const std::pair<const char*, const char*> gruppen[] = {
        {",1,2,", "F6"}, {",1,", "F7"}, {",", "F"}, {",3,", "F"}, {",99,1,", "F7"}};
    for (const auto& [menge, ergebnis] : gruppen)
        EXPECT_EQ(SchildAnpassung::FSMitZusatz(QStringLiteral("F"), Menge(QLatin1String(menge))),
                  QLatin1String(ergebnis))
            << menge;
    EXPECT_EQ(SchildAnpassung::FSMitZusatz(QStringLiteral("E"), Menge(QStringLiteral(",3,"))), QStringLiteral("E5"));
    EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(QStringLiteral("F"), Menge(QStringLiteral(",1,2,"))),
              QStringLiteral("F6"));
    EXPECT_EQ(SchildAnpassung::SchildFachErsetzen(QStringLiteral("S"), Menge(QStringLiteral(",1,2,"))),
              QStringLiteral("S0"));
}
