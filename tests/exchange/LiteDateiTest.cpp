// The light edition's input file: the bytes for a small document, put
// together here from the format's description, and read back by the test's
// own reader with the scrambler's inverse.

#include "LiteFixtur.h"

#include "document/Security.h"
#include "exchange/LiteDatei.h"
#include "rules/Berechnung.h"
#include "rules/Fachgruppe.h"
#include "rules/MarkListe.h"
#include "rules/Markierung.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefungen.h"

using namespace Qt::Literals::StringLiterals;

namespace
{
// The rule-data part as the format lists it for the fixture's rule file.
QByteArray Regeldaten()
{
    // Built field by field, so a change to the document in LiteFixtur.h needs the same change
    // here. Lists start with their last index, not with their number of records.
    Roh r;
    r.I16(10).I16(3).I16(27).P(QStringLiteral("NW"));
    // Last index 1 means two subjects. Appending to b returns the byte array and no longer the
    // writer, so each chain ends there and the next one starts again from r.
    r.I16(1).P(QStringLiteral("Deutsch")).P(QStringLiteral("D")).b.append(char(5)).append(char(3));
    r.P(QStringLiteral("Englisch")).P(QStringLiteral("E")).b.append(char(5)).append(char(3));
    const QStringList kuerzel = QStringLiteral("SI EF.1 EF.2 Q1.1 Q1.2 Q2.1").split(QLatin1Char(' '));
    // Six records: the Abitur entry, the list's last, is left out.
    r.I16(5);
    for (qint64 h = 0; h < kuerzel.size(); ++h)
        r.I16(h).P(QStringLiteral("Halbjahr ") + kuerzel.at(h)).P(kuerzel.at(h)).M(h > 0 ? QStringLiteral(",D,") : QStringLiteral(",")).I16(1);
    // Last index 0 for the one regulation version, then its number and name.
    r.I16(0).I16(4).P(QStringLiteral("APO 2027"));
    // The version's six lists are empty, and an empty list is its last index -1 with nothing after
    // it. They are the two kinds of subject groups, the markings, the check lists, the marking
    // lists and the formulas.
    for (int liste = 0; liste < 6; ++liste)
        r.I16(-1);
    return r.b;
}
} // namespace

TEST_F(LiteTest, DieDateiHatDieBytesDesFormats)
{
    // Adler and Berg differ where the format does: Adler has an identifier and a language that is
    // written, Berg has an empty identifier and none.
    auto adler = Neu(1, QStringLiteral("Adler"), QStringLiteral("Anna Lena"), QStringLiteral("GUIDADLER00000001"));
    auto berg = Neu(2, QStringLiteral("Berg"), QStringLiteral("Jörg"), QString());
    berg->Basis->APOVersion = 99; // copied as stored, though no version has it
    adler->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("E"), false));
    // Languages begun in the upper stage do not reach the file: Adler's count below is 1 although
    // two are entered, and Berg's is 0.
    adler->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("S"), true)); // begun in the upper stage
    berg->Basis->Sprachen->Anfuegen(Sprache(QStringLiteral("S"), true));

    LiteDatei::Wahl wahl;
    wahl.Mehrfachnutzung = true;
    // The leading blank is intended: the address must come back exactly as it was entered.
    wahl.Mail = QStringLiteral(" lehrer@schule.de");
    wahl.NeueSchueler = false;
    wahl.StandardAPOversion = 4;
    QByteArray bytes;
    QString fehler;
    ASSERT_TRUE(LiteDatei::Bytes(wahl, bytes, fehler)) << fehler.toStdString();

    // The expected bytes are put together without LiteDatei, so an error in the writer cannot hide
    // in the expectation.
    Roh r;
    r.I16(12).Bool(true).Bool(true).V(QStringLiteral(" lehrer@schule.de")).Bool(false).I16(4);
    r.b.append(Regeldaten());
    r.I16(2);
    r.Bool(false).P(QStringLiteral("GUIDADLER00000001")).I16(4).V(QStringLiteral("Adler")).V(QStringLiteral("Anna Lena"));
    // One language: its abbreviation and four numbers, then six marks for the half-years 0 to 5,
    // of which only number 1 is filled.
    r.I16(1).P(QStringLiteral("E")).I16(5).I16(9).I16(5).I16(15);
    for (qint64 h = 0; h <= HMax; ++h)
        r.P(h == 1 ? QStringLiteral("11") : QString());
    r.Bool(false).P(QString()).M(QStringLiteral(",")).P(QString());
    r.Bool(false).P(QString()).I16(99).V(QStringLiteral("Berg")).V(QStringLiteral("Jörg")).I16(0);
    // Compared as hex text, so that a failure shows both byte sequences in readable form. This
    // works only because scrambling the same text gives the same bytes each time.
    EXPECT_EQ(bytes.toHex().toStdString(), r.b.toHex().toStdString());

    // Read back: address and names through the program's own unscrambler.
    Leser l(bytes);
    EXPECT_EQ(l.I16(), 12);
    l.Bool();
    l.Bool();
    EXPECT_EQ(Security::Instanz().DeChiffre(l.P()), QStringLiteral(" lehrer@schule.de"));
    // Jumps to the scrambled names: the identifier is 17 bytes long and the regulation version
    // after it takes 2 more, so reading starts at the surname.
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
    // The callback collects each progress report as a pair of numbers. Even without students it is
    // called twice, both times with 0 and 0.
    ASSERT_TRUE(LiteDatei::Bytes(wahl, bytes, fehler, [&](qint64 w, qint64 m) { fortschritt.emplace_back(w, m); }));
    Roh r;
    // The fields of the choice that are not set show their defaults here: no multiple use, an
    // empty address and the regulation version 0.
    r.I16(12).Bool(true).Bool(false).P(QString()).Bool(true).I16(0);
    r.b.append(Regeldaten());
    // The students are counted, unlike the lists of the rule data: none is 0 here and not -1.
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
    // Must hold before the text is examined, because at(0) needs a message. It also shows that the
    // failure is reported once and not several times.
    ASSERT_EQ(rec->Meldungen.size(), 1);
    EXPECT_TRUE(rec->Meldungen.at(0).startsWith(QStringLiteral("Fehler beim Erzeugen der Datei!")));
    EXPECT_TRUE(rec->Meldungen.at(0).contains(QStringLiteral("»KUVRAlite.kvl«")));

    KUVRADaten::APODaten->APOLand = QStringLiteral("NW");
    // The same document with a valid state name now replaces the old content, so the refusal
    // before left nothing behind that blocks a later write.
    ASSERT_TRUE(LiteDatei::Schreiben({}, pfad));
    // No student was added, so the file has to end with the student count 0.
    EXPECT_TRUE(Lies(pfad).endsWith(Roh().I16(0).b));
    // Hidden files are counted too: a temporary file left over from either write would make it
    // more than one.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

namespace
{
// Reads a light-edition file as its layout lists it, field by field, and
// notes every record it meets; a wrong field or a byte left over fails.
struct LiteLeser
{
    // Takes the file's bytes and reads them once from front to back. Lesen() may run only once per
    // object, since the position in l is not set back.
    explicit LiteLeser(const QByteArray& bytes)
        : l(bytes)
    {
    }
    Leser l;
    // One line per record in the order of the file, such as "Fach: Deutsch|D|5|3", so that two
    // files can be compared as text.
    QStringList Records;

    QString Text() { return l.M(); }
    QString Menge() { return l.M(); }
    // A list with a last index in front; each record is read by lies.
    template <typename F>
    void Liste(F&& lies)
    {
        // The number in front is the last index: -1 runs the loop not at all, 1 runs it twice. The
        // check of Kaputt stops a damaged file from being read on up to a wrong, large number.
        const qint64 letzter = l.I16();
        for (qint64 i = 0; i <= letzter && !l.Kaputt; ++i)
            lies();
    }
    void Notiz(const QString& record, const QStringList& felder) { Records << record + u": "_s + felder.join(u'|'); }

    // Each call on l moves the reading position, so the order of the calls is the layout. Inside
    // braces C++ evaluates from left to right; passing the same calls as ordinary function
    // arguments would leave their order open.
    bool Lesen()
    {
        Notiz(u"Kopf"_s,
              {QString::number(l.I16()), QString::number(l.Bool()), QString::number(l.Bool()),
               Security::Instanz().DeChiffre(l.P()), QString::number(l.Bool()), QString::number(l.I16())});
        Notiz(u"Regeldatei"_s, {QString::number(l.I16()), QString::number(l.I16()), QString::number(l.I16()), l.P()});
        Liste([&] { Notiz(u"Fach"_s, {l.P(), l.P(), QString::number(l.I8()), QString::number(l.I8())}); });
        // Kept for later, as each language record has one mark for every half-year from 0 to this
        // index, without a number of its own.
        const qint64 hmax = l.I16();
        for (qint64 h = 0; h <= hmax && !l.Kaputt; ++h)
            Notiz(u"Halbjahr"_s, {QString::number(l.I16()), l.P(), l.P(), Menge(), QString::number(l.I16())});
        Liste([&] {
            Notiz(u"Version"_s, {QString::number(l.I16()), l.P()});
            // Both kinds of subject groups have the same record layout and follow one another as
            // two separate lists.
            for (const QString& gruppe : {u"Basisfachgruppe"_s, u"Fachgruppe"_s})
                Liste([&] { Notiz(gruppe, {QString::number(l.I16()), l.P(), Menge()}); });
            Liste([&] {
                QStringList f {QString::number(l.I16()), l.P(), QString::number(l.Bool()), QString::number(l.Bool()),
                               QString::number(l.Bool())};
                // Six sets in a fixed order. In the test below the first holds the subjects, the
                // second the half-years and the fourth the blockade; the others stay empty and
                // read as a lone comma.
                for (int menge = 0; menge < 6; ++menge)
                    f << Menge();
                Notiz(u"Markierung"_s, f);
            });
            // The lists are nested: each check list carries its own last index and its checks
            // before the next check list begins.
            Liste([&] {
                Notiz(u"Pruefliste"_s, {QString::number(l.I16()), l.P(), QString::number(l.Bool())});
                Liste([&] { Notiz(u"Pruefung"_s, {QString::number(l.I16()), Text(), Text()}); });
            });
            Liste([&] {
                // No goal text is read between the name and the elements. If the writer put one
                // there, the next number would be taken from the text and the rest would be out of
                // step.
                Notiz(u"Markierungsliste"_s, {QString::number(l.I16()), QString::number(l.I16()), l.P()});
                Liste([&] { Notiz(u"Element"_s, {Text()}); });
            });
            Liste([&] { Notiz(u"Formel"_s, {QString::number(l.I16()), l.P(), Text()}); });
        });
        // A real count, as for the languages further down, so these loops run with "<" and not
        // through Liste.
        const qint64 anzahl = l.I16();
        for (qint64 s = 0; s < anzahl && !l.Kaputt; ++s) {
            Notiz(u"Schueler"_s,
                  {QString::number(l.Bool()), l.P(), QString::number(l.I16()), Security::Instanz().DeChiffre(l.P()),
                   Security::Instanz().DeChiffre(l.P())});
            const qint64 sprachen = l.I16();
            for (qint64 k = 0; k < sprachen && !l.Kaputt; ++k) {
                QStringList f {l.P(), QString::number(l.I16()), QString::number(l.I16()), QString::number(l.I16()),
                               QString::number(l.I16())};
                for (qint64 h = 0; h <= hmax; ++h)
                    f << l.P();
                f << QString::number(l.Bool()) << l.P() << Menge() << l.P();
                Notiz(u"Sprache"_s, f);
            }
        }
        // Only a file used up to the last byte passes, so a field too many at the end is found as
        // well.
        return l.AmEnde();
    }
};
} // namespace

// Every kind of rule record the light edition reads, in a version of each
// rule-file format: the marking lists keep the light edition's layout (no
// goal text) also where the rule file itself carries the goal.
TEST_F(LiteTest, EinLeserNachDemFormatLiestJedenRecordBisZumEnde)
{
    Pruefungen::Init();
    auto adler = Neu(1, u"Adler"_s, u"Anna"_s, u"GUIDADLER00000001"_s);
    adler->Basis->Sprachen->Anfuegen(Sprache(u"E"_s, false));
    // Points to the version inside the document itself, so everything added below is part of what
    // LiteDatei writes.
    const APOGostPtr version = KUVRADaten::APODaten->APO.at(0);
    auto basis = std::make_shared<Fachgruppe>(1);
    basis->Bezeichnung = u"alle Fächer"_s;
    basis->Faecher->Setzen("D,E");
    version->BasisFachgruppeAnfuegen(basis);
    auto gruppe = std::make_shared<Fachgruppe>(2);
    gruppe->Bezeichnung = u"Sprachen"_s;
    gruppe->Faecher->Setzen("E");
    version->FachgruppeAnfuegen(gruppe);
    // Values are set in some fields only. The filled and empty sets and the flags then show in the
    // expected line whether two fields were swapped.
    auto mark = std::make_shared<Markierung>();
    mark->ID = 3;
    mark->Bezeichnung = u"LK"_s;
    mark->manuell = true;
    mark->Faecher->Setzen("D");
    mark->Halbjahre->Setzen("1");
    mark->Blockade->Setzen("4");
    version->MarkierungAnfuegen(mark);
    auto liste = std::make_shared<Pruefliste>(u"Laufbahn"_s, 5);
    liste->Anzeigen = true;
    auto pruefung = std::make_shared<Pruefung>(501);
    pruefung->Pruefbedingung = u"anzahl(D)>0"_s;
    pruefung->Fehlermeldung = u"Deutsch fehlt in »Q1.1«."_s;
    liste->PruefungEintragen(pruefung);
    version->PrueflistenEintragen(liste);
    auto fuenf = std::make_shared<MarkListe>(version.get(), 6, 4, u"Fünf"_s);
    // A goal is set on purpose: only then does its absence from the light file prove that the
    // writer leaves it out.
    fuenf->Ziel = u"schnitt(2;1;{1,?,?,?};{?,?,?,0:4})"_s;
    for (const char* text : {"(0,1>{1,?,?,?})", "(0,2>{2,?,?,?})"})
        fuenf->MarkElementEinfuegen(std::make_shared<MarkElement>(version.get(), 4, text));
    version->MarkListeEintragen(fuenf);
    // A marking list without elements: in the file its name is followed directly by -1, and no
    // "Element" line may appear for it.
    auto leer = std::make_shared<MarkListe>(version.get(), 7, 8, u"leer"_s);
    leer->Ziel = u"schnitt(1;1;{1,?,?,?};{?,?,?,0:4})"_s;
    version->MarkListeEintragen(leer);
    version->BerechnungAnfuegen(std::make_shared<Berechnung>(9, u"Punkte"_s, u"summe(D;E)"_s));

    QStringList erwartet {
        u"Kopf: 12|1|0|lehrer@schule.de|1|4"_s,
        u"Regeldatei: %1|3|27|NW"_s,
        u"Fach: Deutsch|D|5|3"_s,
        u"Fach: Englisch|E|5|3"_s,
    };
    const QStringList kuerzel = u"SI EF.1 EF.2 Q1.1 Q1.2 Q2.1"_s.split(u' ');
    // The number replaces %1 first, then abbreviation and set replace %2 and %3, with %2 used
    // twice. For h = 0 this gives "Halbjahr: 0|Halbjahr SI|SI|,|1".
    for (qint64 h = 0; h < kuerzel.size(); ++h)
        erwartet << u"Halbjahr: %1|Halbjahr %2|%2|%3|1"_s.arg(h).arg(kuerzel.at(h), h > 0 ? u",D,"_s : u","_s);
    erwartet << u"Version: 4|APO 2027"_s << u"Basisfachgruppe: 1|alle Fächer|,D,E,"_s << u"Fachgruppe: 2|Sprachen|,E,"_s
             << u"Markierung: 3|LK|0|1|0|,D,|,1,|,|,4,|,|,"_s << u"Pruefliste: 5|Laufbahn|1"_s
             << u"Pruefung: 501|anzahl(D)>0|Deutsch fehlt in »Q1.1«."_s << u"Markierungsliste: 6|4|Fünf"_s
             << u"Element: (0,1>{1,?,?,?})"_s << u"Element: (0,2>{2,?,?,?})"_s << u"Markierungsliste: 7|8|leer"_s
             << u"Formel: 9|Punkte|summe(D;E)"_s << u"Schueler: 0|GUIDADLER00000001|4|Adler|Anna"_s
             << u"Sprache: E|5|9|5|15||11|||||0||,|"_s;

    LiteDatei::Wahl wahl;
    wahl.Mail = u"lehrer@schule.de"_s;
    // The choice does not keep the existing student out: Adler is still expected at the end of the
    // file.
    wahl.NeueSchueler = true;
    wahl.StandardAPOversion = 4;
    for (const qint64 format : {10, 11, 12}) {
        // The rule file and its version each hold a format number, and both are set so that they
        // agree in every round.
        KUVRADaten::APODaten->APODateiVersion = format;
        version->Dateiformat = format;
        QByteArray bytes;
        QString fehler;
        ASSERT_TRUE(LiteDatei::Bytes(wahl, bytes, fehler)) << fehler.toStdString();
        LiteLeser leser(bytes);
        // The message names the byte where reading stopped, which helps to find the field that
        // differs from the layout.
        EXPECT_TRUE(leser.Lesen()) << "Format " << format << ": bis Byte " << leser.l.pos << " von " << bytes.size()
                                   << " gelesen";
        QStringList e = erwartet;
        // Only the copy is filled in; the original must keep its placeholder for the next format.
        e[1] = e.at(1).arg(format);
        EXPECT_EQ(leser.Records.join(u'\n').toStdString(), e.join(u'\n').toStdString()) << "Format " << format;

        // The rule file's own record keeps the goal from format 11 on.
        QByteArray regel;
        Datenstrom schreiben(&regel);
        // Saves the same version as a rule-file record and reads it back with the same format
        // number, which the reader needs to know whether a goal follows. Format 10 therefore loses
        // the goal, and 11 and 12 return it.
        ASSERT_TRUE(version->Speichern(schreiben));
        Datenstrom lesen(regel);
        const APOGost gelesen(lesen, format);
        ASSERT_TRUE(lesen.Ok()) << lesen.Fehlermeldung().toStdString();
        EXPECT_TRUE(lesen.AmEnde());
        // Checked with ASSERT because the next lines access both lists by index.
        ASSERT_EQ(gelesen.zMarkliste.size(), 2U);
        EXPECT_EQ(gelesen.zMarkliste.at(0)->Ziel, format >= 11 ? fuenf->Ziel : QString()) << format;
        EXPECT_EQ(gelesen.zMarkliste.at(1)->MarkElementMax(), -1);
    }
}
