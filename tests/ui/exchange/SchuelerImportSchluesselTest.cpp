// A file over the sample school's Q1 through the CSV import's window under
// its default key "Name, Vornamen, Geburtsdatum", over stored students that
// carry blanks around their names, a decomposed umlaut, no birth date, and
// a twin of one name; the document saved and opened again. Every record
// entered went into exactly one student, the one its key names as the run
// reads keys (the key read here by the test, not by the import); no two
// students share a key who did not before; no student is made without a
// name; every record the run could not place is named with its line; and a
// second run of the same file makes nobody new.

#include "BeispielschuleFixtur.h"
#include "Beispielschule.h"
#include "CSVImportBedienung.h"

#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"
#include "support/Wiederoeffnen.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchuelerImport.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace
{
// A key cell as a reader of the file takes it: without the blanks around
// it, composed, letter case aside.
QString Gelesen(const QString& text)
{
    return text.trimmed().normalized(QString::NormalizationForm_C).toLower();
}

// The date a birth-date cell of the file says, as stored.
QString Datum(const QString& text)
{
    for (const char* form : {"dd.MM.yyyy", "yyyy-MM-dd", "d.M.yyyy"})
        if (const QDate tag = QDate::fromString(text.trimmed(), QLatin1String(form)); tag.isValid())
            return tag.toString(QStringLiteral("dd.MM.yyyy"));
    return {};
}

QString Schluessel(const QString& name, const QString& vornamen, const QString& geburt)
{
    return Gelesen(name) + QLatin1Char('|') + Gelesen(vornamen) + QLatin1Char('|') + Gelesen(geburt);
}

QString Schluessel(const Schueler& s)
{
    return Schluessel(s.Basis->Name, s.Basis->Vornamen, s.Basis->Geburtstag);
}

// A record of the file and what the test expects of it.
struct Satz
{
    QString name, vornamen, geburt, ort;
    // The student it goes into (internal number), 0 for a new one; none
    // when it is to be named and enter nothing.
    std::optional<qint64> ziel;
};

class SchuelerImportSchluessel : public BeispielschuleFixtur
{
protected:
    // The file through the window, its five columns on Name, Vornamen,
    // Geburtsdatum, Strasse and Ort, under the window's default key; the
    // faults the run names and the count it shows.
    std::pair<QStringList, QString> Importieren(const QString& inhalt, const QString& datei)
    {
        const QPointer<SchuelerImport> import = CSVImportBedienung::Bereit(**rec, ordner.filePath(datei), inhalt);
        if (!import)
            return {};
        EXPECT_TRUE(import->RadioKomplett->isChecked());
        CSVImportBedienung::Importieren(*import);
        return {import->zLauf->Maengel(), import->LabelSchuelerzahl->text()};
    }
};
} // namespace

TEST_F(SchuelerImportSchluessel, EveryRecordGoesIntoTheOneStudentItsKeyNamesAndNobodyIsMadeTwice)
{
    // The stored students: one with a blank before her surname (an earlier
    // import of a padded file), one with a blank after his first names (the
    // student window keeps a typed one), one whose umlaut is a letter and a
    // combining mark, one without a birth date, and a twin of one name born
    // on another day.
    ASSERT_GE(Liste().AnzahlSchueler(), 10);
    QList<std::shared_ptr<Schueler>> schueler;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
        schueler << Liste().Zeigen(p);
    schueler[0]->Basis->Name = QLatin1Char(' ') + schueler[0]->Basis->Name;
    schueler[1]->Basis->Vornamen += QLatin1Char(' ');
    schueler[2]->Basis->Name = QStringLiteral("Ju\u0308rgens");
    schueler[3]->Basis->Name = QStringLiteral("Köhler");
    schueler[4]->Basis->Geburtstag.clear();
    Liste().NamenGeaendert();
    auto zwilling = std::make_shared<Schueler>(schueler[5]->Basis->APOVersion);
    zwilling->Basis->Name = schueler[5]->Basis->Name;
    zwilling->Basis->Vornamen = schueler[5]->Basis->Vornamen;
    zwilling->Basis->Geburtstag = QStringLiteral("09.09.2007");
    ASSERT_NE(zwilling->Basis->Geburtstag, schueler[5]->Basis->Geburtstag);
    Liste().Ersetzen(0, zwilling);
    ASSERT_TRUE(SichernUndOeffnen(QStringLiteral("Vorher.kvd")));
    ASSERT_EQ(Liste().LiefereSchuelerbyID(schueler[0]->internID)->Basis->Name, schueler[0]->Basis->Name)
        << "stored with the blank";
    ASSERT_EQ(Liste().LiefereSchuelerbyID(schueler[2]->internID)->Basis->Name, QStringLiteral("Ju\u0308rgens"));

    // The stored students as they are now, and the keys they shared before.
    std::map<qint64, std::shared_ptr<Schueler>> vorher;
    QMap<QString, int> schluesselVorher;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p) {
        const std::shared_ptr<Schueler> s = Liste().Zeigen(p);
        vorher[s->internID] = s->Clone();
        ++schluesselVorher[Schluessel(*s)];
    }

    // One record per stored student, its key written clean, the birth date
    // in one of three forms; the student without one is given hers.
    QList<Satz> saetze;
    qint64 i = 0;
    for (const auto& [id, s] : vorher) {
        const Basisdaten& b = *s->Basis;
        const QDate tag = QDate::fromString(b.Geburtstag, QStringLiteral("dd.MM.yyyy"));
        QString geburt = i % 3 == 0 ? b.Geburtstag
            : i % 3 == 1            ? tag.toString(QStringLiteral("yyyy-MM-dd"))
                                    : tag.toString(QStringLiteral("d.M.yyyy"));
        if (b.Geburtstag.isEmpty())
            geburt = QStringLiteral("14.07.2008");
        QString name = b.Name.trimmed().normalized(QString::NormalizationForm_C);
        // The composed one written with a letter and a combining mark.
        if (name == QStringLiteral("Köhler"))
            name = QStringLiteral("Ko\u0308hler");
        saetze.append({name, b.Vornamen.trimmed(), geburt, QStringLiteral("Ort %1").arg(i), id});
        ++i;
    }
    const Basisdaten& z = *vorher.at(zwilling->internID)->Basis;
    // What cannot be placed: empty key cells, a spreadsheet's total line, a
    // twin's name without a birth date.
    saetze.append({QString(), QString(), QString(), QStringLiteral("Summe"), std::nullopt});
    saetze.append({z.Name, QString(), z.Geburtstag, QStringLiteral("Ort ohne Vornamen"), std::nullopt});
    saetze.append({QString(), QString(), QStringLiteral("01.01.2009"), QStringLiteral("Ort ohne Namen"), std::nullopt});
    saetze.append({z.Name, z.Vornamen, QString(), QStringLiteral("Ort ohne Datum"), std::nullopt});
    // Two new students, each in two records of one key: without the date
    // and then with it; and in two spellings.
    saetze.append({QStringLiteral("Neu"), QStringLiteral("Nina"), QString(), QStringLiteral("Ort Nina 1"), 0});
    saetze.append({QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("1.1.2009"),
                   QStringLiteral("Ort Nina 2"), 0});
    saetze.append({QStringLiteral("Neu"), QStringLiteral("Nils"), QStringLiteral("2009-02-02"),
                   QStringLiteral("Ort Nils 1"), 0});
    saetze.append({QStringLiteral(" neu"), QStringLiteral("NILS "), QStringLiteral("02.02.2009"),
                   QStringLiteral("Ort Nils 2"), 0});

    QStringList zeilen {QStringLiteral("Name;Vornamen;Geburtsdatum;Strasse;Ort")};
    for (const Satz& s : std::as_const(saetze))
        zeilen << QStringList {s.name, s.vornamen, s.geburt, QString(), s.ort}.join(QLatin1Char(';'));
    const QString inhalt = zeilen.join(QStringLiteral("\r\n"));
    const auto [maengel, zahl] = Importieren(inhalt, QStringLiteral("schueler.csv"));
    const qint64 genannt = std::count_if(saetze.cbegin(), saetze.cend(), [](const Satz& s) { return !s.ziel; });
    EXPECT_EQ(zahl, QStringLiteral("%1 von %2 Datensätzen importiert, %3 nicht importiert")
                        .arg(saetze.size() - genannt)
                        .arg(saetze.size())
                        .arg(genannt));
    ASSERT_TRUE(SichernUndOeffnen(QStringLiteral("Nachher.kvd")));

    // Every record the run could not place is named with its line, and only
    // those.
    QStringList zeilenGenannt;
    for (const QString& m : maengel)
        zeilenGenannt << m.section(QLatin1Char(':'), 0, 0);
    QStringList zeilenErwartet;
    for (qsizetype k = 0; k < saetze.size(); ++k)
        if (!saetze.at(k).ziel)
            zeilenErwartet << QStringLiteral("Zeile %1").arg(k + 2);
    EXPECT_EQ(zeilenGenannt, zeilenErwartet) << maengel.join('\n').toStdString();

    // Two new students, none without a name, no key shared that was not.
    EXPECT_EQ(Liste().AnzahlSchueler(), qint64(vorher.size()) + 2);
    QMap<QString, int> schluesselNachher;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p) {
        const std::shared_ptr<Schueler> s = Liste().Zeigen(p);
        SCOPED_TRACE(s->Name().toStdString());
        EXPECT_FALSE(Gelesen(s->Basis->Name).isEmpty());
        EXPECT_FALSE(Gelesen(s->Basis->Vornamen).isEmpty());
        ++schluesselNachher[Schluessel(*s)];
    }
    for (auto it = schluesselNachher.cbegin(); it != schluesselNachher.cend(); ++it)
        EXPECT_LE(it.value(), std::max(1, schluesselVorher.value(it.key()))) << it.key().toStdString();

    // Every record entered went into the one student its key names: the
    // stored one of its record, with its key and its town; a record not
    // placed left its town nowhere.
    QMap<QString, qint64> orte;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
        orte[Liste().Zeigen(p)->Basis->Ort] += 1;
    for (qsizetype k = 0; k < saetze.size(); ++k) {
        const Satz& s = saetze.at(k);
        SCOPED_TRACE(QStringLiteral("Zeile %1: %2;%3;%4;%5").arg(k + 2).arg(s.name, s.vornamen, s.geburt, s.ort)
                         .toStdString());
        if (!s.ziel) {
            EXPECT_EQ(orte.value(s.ort), 0);
            continue;
        }
        // The new students below.
        if (*s.ziel == 0)
            continue;
        const std::shared_ptr<Schueler> nachher = Liste().LiefereSchuelerbyID(*s.ziel);
        ASSERT_TRUE(nachher);
        EXPECT_EQ(nachher->Basis->Ort, s.ort);
        EXPECT_EQ(orte.value(s.ort), 1);
        EXPECT_EQ(Schluessel(*nachher), Schluessel(s.name, s.vornamen, Datum(s.geburt)));
        // The names as the run reads them: no blanks around, composed.
        EXPECT_EQ(nachher->Basis->Name, s.name.trimmed().normalized(QString::NormalizationForm_C));
        EXPECT_EQ(nachher->Basis->Vornamen, s.vornamen);
    }
    const std::shared_ptr<Schueler> ohneDatum = Liste().LiefereSchuelerbyID(schueler[4]->internID);
    ASSERT_TRUE(ohneDatum);
    EXPECT_EQ(ohneDatum->Basis->Geburtstag, QStringLiteral("14.07.2008")) << "the date entered";
    for (const auto& [name, vornamen, geburt, ort] :
         {std::tuple {"Neu", "Nina", "01.01.2009", "Ort Nina 2"}, {"Neu", "Nils", "02.02.2009", "Ort Nils 2"}}) {
        const std::shared_ptr<Schueler> neu =
            Liste().LiefereSchuelerbyName(QLatin1String(name), QLatin1String(vornamen), QLatin1String(geburt));
        ASSERT_TRUE(neu) << name << " " << vornamen;
        EXPECT_EQ(neu->Basis->Ort, QLatin1String(ort)) << "the second record found the student the first made";
    }

    // The same file again: every record finds its student, nobody new; the
    // record of Nina without her date now names her stored with one.
    const qint64 anzahl = Liste().AnzahlSchueler();
    const auto [maengel2, zahl2] = Importieren(inhalt, QStringLiteral("schueler2.csv"));
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl);
    QStringList zeilen2;
    for (const QString& m : maengel2)
        zeilen2 << m.section(QLatin1Char(':'), 0, 0);
    const qsizetype nina = std::find_if(saetze.cbegin(), saetze.cend(),
                                        [](const Satz& s) { return s.ort == QLatin1String("Ort Nina 1"); }) -
        saetze.cbegin();
    zeilenErwartet << QStringLiteral("Zeile %1").arg(nina + 2);
    EXPECT_EQ(zeilen2, zeilenErwartet) << maengel2.join('\n').toStdString();
}
