// The grade file for the teachers' program, read back field by field by the
// test's own reader from the layout the format describes, to its last byte.

#include "NotenFixtur.h"

#include "document/Security.h"
#include "exchange/NotenDatei.h"

namespace
{
struct Kvn
{
    bool Fuehrend = true;
    qint64 Version = 0;
    bool Abitur = false;
    qint64 Halbjahr = 0;
    QString Kuerzel, Bezeichnung;
    bool Abiturfach = false, Klausurkurs = false, Defizite = false, Warnung = false;
    qint64 GrenzeEPH = 0, GrenzeQ = 0;
    QStringList Arten; // "ID|Bezeichnung"
    qint64 LetzteNote = -99;
    QStringList Noten; // "Kuerzel|Bezeichnung|Punkte|Wert"
    QString Sicherheit;
    QStringList Mail;
    QStringList Schueler; // "ID|GUID|Name"
    struct Kurs
    {
        QString Fach, Name, Art, Lehrer;
        qint64 Nummer = 0;
        QStringList Mengen;
    };
    std::vector<Kurs> Kurse;
    bool Vollstaendig = false;
};

// Reads the file; the number of student sets per course follows from the
// header, as the teachers' program derives it.
Kvn Lesen(const QByteArray& bytes)
{
    Leser l(bytes);
    Kvn k;
    k.Fuehrend = l.Bool();
    k.Version = l.I16();
    k.Abitur = l.Bool();
    k.Halbjahr = l.I16();
    k.Kuerzel = l.P();
    k.Bezeichnung = l.P();
    k.Abiturfach = l.Bool();
    k.Klausurkurs = l.Bool();
    k.Defizite = l.Bool();
    k.GrenzeEPH = l.I16();
    k.GrenzeQ = l.I16();
    k.Warnung = l.Bool();
    for (qint64 n = l.I16(); n > 0 && !l.Kaputt; --n) {
        const QString id = l.P();
        k.Arten << id + QLatin1Char('|') + l.P();
    }
    k.LetzteNote = l.I16();
    for (qint64 i = 0; i <= k.LetzteNote && !l.Kaputt; ++i) {
        const QString a = l.P(), b = l.P(), c = l.P();
        k.Noten << QStringLiteral("%1|%2|%3|%4").arg(a, b, c).arg(l.I16());
    }
    k.Sicherheit = l.V();
    for (int i = 0; i < 5; ++i)
        k.Mail << l.V();
    for (qint64 n = l.I16(); n > 0 && !l.Kaputt; --n) {
        const qint64 id = l.I32();
        const QString guid = l.P();
        k.Schueler << QStringLiteral("%1|%2|%3").arg(id).arg(guid, l.V());
    }
    const int mengen = k.Abitur ? 1 + (k.Abiturfach ? 2 : 0) + (k.Klausurkurs ? 1 : 0)
                                : 1 + (k.Abiturfach ? 2 : 0) + (k.Klausurkurs ? 1 : 0) + (k.Warnung ? 1 : 0);
    for (qint64 n = l.I16(); n > 0 && !l.Kaputt; --n) {
        Kvn::Kurs kurs;
        for (int i = 0; i < 3; ++i)
            if (l.Bool())
                l.Kaputt = true;
        kurs.Fach = l.V();
        kurs.Name = l.V();
        kurs.Art = l.V();
        kurs.Nummer = l.I16();
        kurs.Lehrer = l.V();
        for (int i = 0; i < mengen; ++i)
            kurs.Mengen << l.M();
        k.Kurse.push_back(kurs);
    }
    const bool leer = l.I16() == 0 && l.I16() == 0 && l.I16() == 0;
    k.Vollstaendig = leer && l.AmEnde();
    return k;
}

NotenDatei::Wahl Halbjahreswahl()
{
    NotenDatei::Wahl w;
    w.Halbjahr = 1;
    w.Eintragsarten = {std::make_shared<ZusatzNote>(QString(), QStringLiteral("Note")),
                       std::make_shared<ZusatzNote>(QString(), QStringLiteral("Fehlstunden")),
                       std::make_shared<ZusatzNote>(QStringLiteral("K1"), QStringLiteral("Mündlich"))};
    w.Sicherheitspasswort = QStringLiteral(" geheim ");
    w.Mail = QStringLiteral("  noten@schule.de ");
    w.Standardkonto = {QStringLiteral("smtp.kuvra.example"), QStringLiteral("versand@kuvra.example"),
                       QStringLiteral("Konto-Passwort")};
    return w;
}
} // namespace

class NotenDateiTest : public NotenTest
{
protected:
    Kvn Erzeugen(NotenDatei::Wahl& wahl, DialogKnopf antwort = DialogKnopf::Standard)
    {
        rec->SpeicherAntworten.push_back(Pfad("Noten"));
        rec->Antworten.push_back(antwort);
        EXPECT_TRUE(NotenDatei::Erzeugen(wahl)) << rec->Meldungen.join("\n").toStdString();
        return Lesen(Lies(Pfad("Noten.kvn")));
    }
};

TEST_F(NotenDateiTest, HalbjahresdateiTraegtKopfArtenSkalaSchuelerUndKurseMitFuenfMengen)
{
    NotenDatei::Wahl wahl = Halbjahreswahl();
    wahl.Abiturfach = wahl.Klausurkurs = wahl.Warnung = true;
    wahl.Defizite = true;
    const Kvn k = Erzeugen(wahl);
    ASSERT_TRUE(k.Vollstaendig);
    EXPECT_EQ(rec->SpeicherAnfragen.first().VorgeschlagenerName, "KUVRA-Noten-EF.1.kvn");
    EXPECT_FALSE(k.Fuehrend);
    EXPECT_EQ(k.Version, 11);
    EXPECT_FALSE(k.Abitur);
    EXPECT_EQ(k.Halbjahr, 1);
    EXPECT_EQ(k.Kuerzel, "EF.1");
    EXPECT_EQ(k.Bezeichnung, "Halbjahr EF.1");
    EXPECT_TRUE(k.Abiturfach && k.Klausurkurs && k.Defizite && k.Warnung);
    EXPECT_EQ(k.GrenzeEPH, 3);
    EXPECT_EQ(k.GrenzeQ, 4);
    EXPECT_EQ(k.Arten, QStringList({"|Note", "|Fehlstunden", "K1|Mündlich"}));
    EXPECT_EQ(k.LetzteNote, 2);
    EXPECT_EQ(k.Noten, QStringList({"11|gut|11|11", "10|gut minus|10|10", "05|mangelhaft|05|5"}));
    EXPECT_EQ(k.Sicherheit, " geheim ");
    EXPECT_EQ(k.Mail,
              QStringList({"noten@schule.de", "versand@kuvra.example", "smtp.kuvra.example", "versand@kuvra.example",
                           "Konto-Passwort"}));
    EXPECT_EQ(k.Schueler,
              QStringList({"1|GUIDADLER00000001|Adler, Anna", "2|GUIDBERG000000002|Berg, Björn",
                           "3|GUIDCRAMER0000003|Cramer, Clara"}));
    ASSERT_EQ(k.Kurse.size(), 3u);
    const Kvn::Kurs& d1 = k.Kurse[0];
    const Kvn::Kurs& d2 = k.Kurse[1];
    EXPECT_EQ(d1.Fach, "D");
    EXPECT_EQ(d1.Name, "Deutsch");
    EXPECT_EQ(d1.Art, "GK");
    EXPECT_EQ(d1.Nummer, 1);
    EXPECT_EQ(d1.Lehrer, "Meier");
    // Course students, with markings 3, 4, 5 and 11.
    EXPECT_EQ(d1.Mengen, QStringList({",1,2,", ",1,", ",2,", ",2,", ",1,"}));
    EXPECT_EQ(d2.Fach, "D");
    EXPECT_EQ(d2.Art, "GK");
    EXPECT_EQ(d2.Nummer, 2);
    EXPECT_EQ(d2.Lehrer, "");
    EXPECT_EQ(d2.Mengen, QStringList({",3,", ",", ",", ",", ",3,"}));
    EXPECT_EQ(k.Kurse[2].Fach, "M");
    EXPECT_EQ(k.Kurse[2].Nummer, 1);
}

TEST_F(NotenDateiTest, OhneOptionenEineMengeUndEigenerServerGetrimmt)
{
    NotenDatei::Wahl wahl = Halbjahreswahl();
    wahl.Eintragsarten.clear();
    wahl.KUVRAVerbindung = false;
    wahl.Server = QStringLiteral(" mail.schule.de ");
    wahl.Benutzer = QStringLiteral(" lehrer ");
    wahl.Passwort = QStringLiteral(" pw ");
    const Kvn k = Erzeugen(wahl);
    ASSERT_TRUE(k.Vollstaendig);
    EXPECT_TRUE(k.Arten.isEmpty());
    EXPECT_EQ(k.Mail, QStringList({"noten@schule.de", "noten@schule.de", "mail.schule.de", "lehrer", "pw"}));
    ASSERT_EQ(k.Kurse.size(), 3u);
    for (const Kvn::Kurs& kurs : k.Kurse)
        EXPECT_EQ(kurs.Mengen.size(), 1);
}

TEST_F(NotenDateiTest, AbiturdateiTraegtHalbjahrSechsSkalaSiebenUndPrueflinge)
{
    NotenDatei::Wahl wahl = Halbjahreswahl();
    wahl.Abitur = true;
    wahl.Abiturfach = true;
    wahl.Warnung = true; // never adds a set to an Abitur file
    const Kvn k = Erzeugen(wahl);
    ASSERT_TRUE(k.Vollstaendig);
    EXPECT_EQ(wahl.Halbjahr, 6);
    EXPECT_EQ(rec->SpeicherAnfragen.first().VorgeschlagenerName, "KUVRA-Noten-Abitur.kvn");
    EXPECT_TRUE(k.Abitur);
    EXPECT_EQ(k.Halbjahr, 6);
    EXPECT_EQ(k.Kuerzel, "Q2.2");
    EXPECT_EQ(k.LetzteNote, 1);
    EXPECT_EQ(k.Noten, QStringList({"15|sehr gut plus|15|15", "01|ungenügend|01|1"}));
    ASSERT_EQ(k.Kurse.size(), 1u);
    // Adler takes M as Abitur subject 1; Berg as 4 and Cramer without
    // course are no examinees.
    EXPECT_EQ(k.Kurse[0].Mengen, QStringList({",1,", ",", ","}));
}

TEST_F(NotenDateiTest, PasswortNurNachZustimmung)
{
    struct Fall
    {
        DialogKnopf Antwort;
        QString Passwort;
    };
    for (const Fall& f :
         {Fall {DialogKnopf::Standard, QStringLiteral("Konto-Passwort")}, Fall {DialogKnopf::Alternativ, QString()}}) {
        rec->Anfragen.clear();
        NotenDatei::Wahl wahl = Halbjahreswahl();
        const Kvn k = Erzeugen(wahl, f.Antwort);
        ASSERT_TRUE(k.Vollstaendig);
        EXPECT_EQ(k.Mail.last(), f.Passwort);
        ASSERT_EQ(rec->Anfragen.size(), 1);
        EXPECT_TRUE(rec->Anfragen.first().Erklaerung.contains(QStringLiteral("Wer die Datei hat, kann es lesen")));
    }
    // Without a password there is nothing to ask.
    rec->Anfragen.clear();
    NotenDatei::Wahl wahl = Halbjahreswahl();
    wahl.Standardkonto.Passwort.clear();
    EXPECT_EQ(Erzeugen(wahl).Mail.last(), "");
    EXPECT_TRUE(rec->Anfragen.isEmpty());
}

TEST_F(NotenDateiTest, MeldungenOhneBlockungAbbruchUndSchreibfehler)
{
    KUVRADaten::alleBlockungen->AktuelleBlockung(1)->Aktuell = false;
    KUVRADaten::alleBlockungen->AktuelleBlockung(6)->Aktuell = false;
    NotenDatei::Wahl wahl = Halbjahreswahl();
    EXPECT_FALSE(NotenDatei::Erzeugen(wahl));
    wahl.Abitur = true;
    EXPECT_FALSE(NotenDatei::Erzeugen(wahl));
    EXPECT_EQ(rec->Meldungen,
              QStringList({"Ein Export der Notendatei ist nicht möglich, da es in der Halbjahr EF.1 keine Blockung "
                           "gibt.",
                           "Ein Export der Notendatei ist nicht möglich, da es im letzten Halbjahr keine Blockung "
                           "gibt."}));
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());

    KUVRADaten::alleBlockungen->Zeigen(0)->Aktuell = true;
    rec->Meldungen.clear();
    wahl = Halbjahreswahl();
    EXPECT_FALSE(NotenDatei::Erzeugen(wahl));
    rec->SpeicherAntworten.push_back(Pfad("fehlt/Noten.kvn"));
    EXPECT_FALSE(NotenDatei::Erzeugen(wahl));
    ASSERT_EQ(rec->Meldungen.size(), 2);
    EXPECT_EQ(rec->Meldungen[0], "Die Noten-Datei wurde nicht gespeichert.");
    EXPECT_TRUE(rec->Meldungen[1].startsWith(QStringLiteral("Fehler beim Erzeugen der Noten-Datei!\n\n(")));
    EXPECT_FALSE(QFileInfo::exists(Pfad("fehlt")));
}

namespace
{
// The longest name of plain letters before the suffix that fits 255 bytes
// once the whole text is scrambled.
QString LaengsterName(const QString& danach)
{
    QString name;
    while (Security::Instanz().Chiffre(name + u'a' + danach).toUtf8().size() <= 255)
        name += u'a';
    return name;
}
} // namespace

// The file keeps every name scrambled in 255 bytes, and scrambling widens
// the later letters: while a student's or a teacher's name does not fit,
// no file is chosen or written, and one warning lists them all; names that
// fit come back whole.
TEST_F(NotenDateiTest, NamenDieVerwuerfeltNichtPassenVerhindernDieDatei)
{
    const QString anrede = QStringLiteral(", ") + Adler->Basis->Anredename();
    const QString schueler = LaengsterName(anrede);
    const QString lehrer = LaengsterName(QString());
    ASSERT_LT((schueler + anrede).toUtf8().size(), 255);
    Adler->Basis->Name = schueler + u'a';
    const LehrerPtr meier = KUVRADaten::alleLehrer->KuerzelDoppelt(QStringLiteral("MEI"));
    ASSERT_NE(meier, nullptr);
    meier->Name = lehrer + u'a';
    NotenDatei::Wahl wahl = Halbjahreswahl();
    EXPECT_FALSE(NotenDatei::Erzeugen(wahl));
    ASSERT_EQ(rec->ListenWarnungen.size(), 1);
    EXPECT_EQ(rec->ListenWarnungen.at(0).Warnung, NotenDatei::ZuLangeNamenWarnung(2));
    EXPECT_EQ(rec->ListenWarnungen.at(0).Ueberschriften, QStringLiteral("Art\tName\tKurs"));
    EXPECT_EQ(rec->ListenWarnungen.at(0).Zeilen,
              (QList<QStringList> {{QStringLiteral("Schülerin oder Schüler"), schueler + u'a' + anrede, QString()},
                                   {QStringLiteral("Lehrkraft"), lehrer + u'a', QStringLiteral("D GK 1")}}));
    EXPECT_TRUE(rec->SpeicherAnfragen.isEmpty());
    QByteArray bytes;
    QString fehler;
    EXPECT_FALSE(NotenDatei::Bytes(wahl, false, bytes, fehler));
    EXPECT_EQ(fehler,
              QStringLiteral("2 Namen von Schülerinnen, Schülern oder Lehrkräften sind verwürfelt länger "
                             "als 255 Bytes."));

    Adler->Basis->Name = schueler;
    meier->Name = lehrer;
    rec->ListenWarnungen.clear();
    const Kvn k = Erzeugen(wahl);
    ASSERT_TRUE(k.Vollstaendig);
    EXPECT_TRUE(rec->ListenWarnungen.isEmpty());
    ASSERT_FALSE(k.Schueler.isEmpty());
    EXPECT_EQ(k.Schueler.at(0), QStringLiteral("1|GUIDADLER00000001|") + schueler + anrede);
    ASSERT_FALSE(k.Kurse.empty());
    EXPECT_EQ(k.Kurse[0].Lehrer, lehrer);
}
