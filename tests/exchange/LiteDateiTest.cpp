// The light edition's input file: the bytes for a small document, put
// together here from the format's description, and read back by the test's
// own reader with the scrambler's inverse.

#include "LiteFixtur.h"

#include "document/Security.h"
#include "exchange/LiteDatei.h"

namespace
{
// The rule-data part as the format lists it for the fixture's rule file.
QByteArray Regeldaten()
{
    Roh r;
    r.I16(10).I16(3).I16(27).P(QStringLiteral("NW"));
    r.I16(1).P(QStringLiteral("Deutsch")).P(QStringLiteral("D")).b.append(char(5)).append(char(3));
    r.P(QStringLiteral("Englisch")).P(QStringLiteral("E")).b.append(char(5)).append(char(3));
    const QStringList kuerzel = QStringLiteral("SI EF.1 EF.2 Q1.1 Q1.2 Q2.1").split(QLatin1Char(' '));
    // Six records: the Abitur entry, the list's last, is left out.
    r.I16(5);
    for (qint64 h = 0; h < kuerzel.size(); ++h)
        r.I16(h).P(QStringLiteral("Halbjahr ") + kuerzel.at(h)).P(kuerzel.at(h)).M(h > 0 ? QStringLiteral(",D,") : QStringLiteral(",")).I16(1);
    r.I16(0).I16(4).P(QStringLiteral("APO 2027"));
    for (int liste = 0; liste < 6; ++liste)
        r.I16(-1);
    return r.b;
}
} // namespace

TEST_F(LiteTest, DieDateiHatDieBytesDesFormats)
{
    auto adler = Neu(1, QStringLiteral("Adler"), QStringLiteral("Anna Lena"), QStringLiteral("GUIDADLER00000001"));
    auto berg = Neu(2, QStringLiteral("Berg"), QStringLiteral("Jörg"), QString());
    berg->Basis->APOVersion = 99; // copied as stored, though no version has it
    adler->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E"), false));
    adler->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("S"), true)); // begun in the upper stage
    berg->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("S"), true));

    LiteDatei::Wahl wahl;
    wahl.Mehrfachnutzung = true;
    wahl.Mail = QStringLiteral(" lehrer@schule.de");
    wahl.NeueSchueler = false;
    wahl.StandardAPOversion = 4;
    QByteArray bytes;
    QString fehler;
    ASSERT_TRUE(LiteDatei::Bytes(wahl, bytes, fehler)) << fehler.toStdString();

    Roh r;
    r.I16(12).Bool(true).Bool(true).V(QStringLiteral(" lehrer@schule.de")).Bool(false).I16(4);
    r.b.append(Regeldaten());
    r.I16(2);
    r.Bool(false).P(QStringLiteral("GUIDADLER00000001")).I16(4).V(QStringLiteral("Adler")).V(QStringLiteral("Anna Lena"));
    r.I16(1).P(QStringLiteral("E")).I16(5).I16(9).I16(5).I16(15);
    for (qint64 h = 0; h <= HMax; ++h)
        r.P(h == 1 ? QStringLiteral("11") : QString());
    r.Bool(false).P(QString()).M(QStringLiteral(",")).P(QString());
    r.Bool(false).P(QString()).I16(99).V(QStringLiteral("Berg")).V(QStringLiteral("Jörg")).I16(0);
    EXPECT_EQ(bytes.toHex().toStdString(), r.b.toHex().toStdString());

    // Read back: address and names through the program's own unscrambler.
    Leser l(bytes);
    EXPECT_EQ(l.I16(), 12);
    l.Bool();
    l.Bool();
    EXPECT_EQ(Security::Instanz().DeChiffre(l.P()), QStringLiteral(" lehrer@schule.de"));
    Leser namen(bytes.mid(bytes.indexOf(QByteArray("GUIDADLER00000001")) + 17 + 2));
    EXPECT_EQ(Security::Instanz().DeChiffre(namen.P()), QStringLiteral("Adler"));
    EXPECT_EQ(Security::Instanz().DeChiffre(namen.P()), QStringLiteral("Anna Lena"));
}

TEST_F(LiteTest, OhneSchuelerEndetDieDateiMitDerAnzahlNull)
{
    LiteDatei::Wahl wahl;
    wahl.NeueSchueler = true;
    QByteArray bytes;
    QString fehler;
    std::vector<std::pair<qint64, qint64>> fortschritt;
    ASSERT_TRUE(LiteDatei::Bytes(wahl, bytes, fehler, [&](qint64 w, qint64 m) { fortschritt.emplace_back(w, m); }));
    Roh r;
    r.I16(12).Bool(true).Bool(false).P(QString()).Bool(true).I16(0);
    r.b.append(Regeldaten());
    r.I16(0);
    EXPECT_EQ(bytes.toHex().toStdString(), r.b.toHex().toStdString());
    EXPECT_EQ(fortschritt, (std::vector<std::pair<qint64, qint64>> {{0, 0}, {0, 0}}));
}

TEST_F(LiteTest, EinScheiternLaesstDieVorhandeneDateiStehen)
{
    const QString pfad = Pfad(QStringLiteral("KUVRAlite.kvl"));
    ASSERT_TRUE(Schreibe(pfad, "vorher"));
    // A state name too long for its short-text field: the write is refused
    // before the file is touched.
    KUVRADaten::APODaten->APOLand = QString(300, QLatin1Char('x'));
    EXPECT_FALSE(LiteDatei::Schreiben({}, pfad));
    EXPECT_EQ(Lies(pfad), QByteArray("vorher"));
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Fehler beim Erzeugen der Datei!")));
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("»KUVRAlite.kvl«")));

    KUVRADaten::APODaten->APOLand = QStringLiteral("NW");
    ASSERT_TRUE(LiteDatei::Schreiben({}, pfad));
    EXPECT_TRUE(Lies(pfad).endsWith(Roh().I16(0).b));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
