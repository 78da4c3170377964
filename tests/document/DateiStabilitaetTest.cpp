// A document that opens can always be saved again, and saving an unchanged
// document gives the same bytes every time.

#include "DokumentTestbasis.h"

#include "student/Basisdaten.h"
#include "student/Schueler.h"

namespace
{
// The bytes with the stored text (a one-byte length and the text) replaced
// by a text of the same field made of the given raw bytes.
QByteArray TextErsetzt(const QByteArray& bytes, const QByteArray& alt, const QByteArray& neu)
{
    const QByteArray gespeichert = char(alt.size()) + alt;
    EXPECT_EQ(bytes.count(gespeichert), 1) << alt.toStdString();
    QByteArray ergebnis = bytes;
    return ergebnis.replace(gespeichert, char(neu.size()) + neu);
}

std::shared_ptr<Schueler> Schueler_(const char* name, const char* vorname, const char* strasse)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QString::fromUtf8(name);
    s->Basis->Vornamen = QString::fromUtf8(vorname);
    s->Basis->Rufname = QString::fromUtf8(vorname);
    s->Basis->Strasse = QString::fromUtf8(strasse);
    return s;
}
} // namespace

// A subject name of 255 bytes that are no UTF-8 (an older program wrote
// Latin-1) decodes to 255 replacement characters, too long for the subject's
// field; the reader cuts it, so the document saves, and saves again the same.
TEST_F(DokumentTest, NichtUtf8FachnameOeffnetUndSpeichertStabil)
{
    const QByteArray bytes = TextErsetzt(Bytes(), "Deutsch", QByteArray(255, '\xE4'));
    ASSERT_TRUE(Oeffne(bytes)) << rec->Meldungen.join("\n").toStdString();
    const QString name = KUVRADaten::APODaten->FachNameVonKuerzel(QStringLiteral("D"));
    EXPECT_EQ(name, QString(85, QChar::ReplacementCharacter));

    KUVRADaten::DateiGeaendert();
    rec->Meldungen.clear();
    KUVRADaten::DateiSpeichern();
    EXPECT_TRUE(rec->Meldungen.isEmpty()) << rec->Meldungen.join("\n").toStdString();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    const QByteArray erstes = Lies(Pfad("Abitur 2029.kvd"));
    ASSERT_NE(erstes, bytes);

    ASSERT_TRUE(Oeffne(erstes)) << rec->Meldungen.join("\n").toStdString();
    KUVRADaten::DateiGeaendert();
    KUVRADaten::DateiSpeichern();
    EXPECT_FALSE(KUVRADaten::aktuelleDatei->Geaendert);
    EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), erstes);
}

// Teachers of the same abbreviation and students of the same name keep the
// file's order when read. By hand a new one goes in front of the equal ones.
TEST_F(DokumentTest, GleicheSchluesselBehaltenDieReihenfolgeDerDatei)
{
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Erste")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Zweite")));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AA"), QStringLiteral("Vorne")));
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Meier", "Anna", "Erster Weg 1"));
    EXPECT_EQ(KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Meier", "Anna", "Zweiter Weg 2")), 1);
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Adler", "Bernd", "Dritter Weg 3"));
    EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Name, "Zweite");
    EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Strasse, "Zweiter Weg 2");

    const QByteArray erstes = Bytes();
    for (int runde = 1; runde <= 2; ++runde) {
        ASSERT_TRUE(Oeffne(runde == 1 ? erstes : Lies(Pfad("Abitur 2029.kvd"))))
            << rec->Meldungen.join("\n").toStdString();
        ASSERT_EQ(KUVRADaten::alleLehrer->AnzahlLehrer(), 3);
        EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(2)->Name, "Zweite") << runde;
        EXPECT_EQ(KUVRADaten::alleLehrer->Zeigen(3)->Name, "Erste") << runde;
        ASSERT_EQ(KUVRADaten::alleSchueler->AnzahlSchueler(), 3);
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(2)->Basis->Strasse, "Zweiter Weg 2") << runde;
        EXPECT_EQ(KUVRADaten::alleSchueler->Zeigen(3)->Basis->Strasse, "Erster Weg 1") << runde;
        KUVRADaten::DateiGeaendert();
        KUVRADaten::DateiSpeichern();
        EXPECT_EQ(Lies(Pfad("Abitur 2029.kvd")), erstes) << runde;
    }
}
