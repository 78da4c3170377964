// Files over the sample school's Q1 through the CSV import's window, its
// columns let go over their targets, the document saved and opened again:
// every cell a record was given is in the student as what it says, or it is
// named in the record's line with its text; an empty cell changes nothing
// stored; no student is made twice. What the cells say is read here from the
// file's description (dates day.month.year or year-month-day, grades of the
// upper stage as points or as grades, classes 1 to 10, whole hours), not by
// the import's own reading. And what the export schema "Schüler mit
// Fächern" writes is read back to the same grades.

#include "BeispielschuleFixtur.h"
#include "Beispielschule.h"
#include "Beispielvorlagen.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursname.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/ExportFachBox.h"
#include "exchange/ExportLauf.h"
#include "exchange/ExportschemaDatei.h"
#include "exchange/Importwerte.h"
#include "exchange/SchuelerImportLauf.h"
#include "rules/APODatei.h"
#include "rules/MarkDarstellung.h"
#include "rules/Fach.h"
#include "rules/Note.h"
#include "rules/Notensystem.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "support/DialogRecorder.h"
#include "support/Wiederoeffnen.h"
#include "support/OffeneFenster.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/exchange/Austauschbefehle.h"
#include "ui/exchange/SchuelerImport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace
{
using Z = SchuelerImportZustand;

// A column of the data box let go over a target.
void Fallenlassen(QWidget* ziel, int spalte, const QPoint& punkt = QPoint(5, 5))
{
    const QString nutzlast = QStringLiteral("<%1>").arg(spalte);
    QMimeData daten;
    daten.setData(SchuelerImport::Ziehtyp(), nutzlast.toUtf8());
    daten.setText(nutzlast);
    QDragEnterEvent hinein(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablage);
}

// --- What a cell says, read from the file's description.

QString Zelle(const QString& text)
{
    return text.trimmed();
}

std::optional<QString> SagtDatum(const QString& text)
{
    static const QRegularExpression deutsch(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    QDate tag;
    if (const auto m = deutsch.match(Zelle(text)); m.hasMatch())
        tag = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto m = iso.match(Zelle(text)); m.hasMatch())
        tag = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!tag.isValid() || tag.year() < 1900)
        return std::nullopt;
    return tag.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<qint64> SagtZahl(const QString& text, qint64 von, qint64 bis)
{
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]{1,6}$"));
    if (!ziffern.match(Zelle(text)).hasMatch())
        return std::nullopt;
    const qint64 n = Zelle(text).toLongLong();
    return n >= von && n <= bis ? std::optional<qint64>(n) : std::nullopt;
}

// A grade of the half-year: points for digits in the upper stage, else the
// abbreviation.
std::optional<QString> SagtNote(const QString& text, qint64 h)
{
    const NotensystemPtr system = KUVRADaten::APODaten->NotensystemVonHalbjahr(h);
    const std::optional<qint64> punkte = h >= 1 ? SagtZahl(text, 0, 99) : std::nullopt;
    for (qint64 i = 0; system && i <= system->NotenMax(); ++i) {
        const NotePtr n = system->NoteZeigen(i);
        if (punkte ? !n->Punkte.isEmpty() && n->Punkte.toLongLong() == *punkte
                   : n->Kuerzel.compare(Zelle(text), Qt::CaseInsensitive) == 0)
            return n->Kuerzel;
    }
    return std::nullopt;
}

std::optional<qint64> SagtGeschlecht(const QString& text)
{
    const QString z = Zelle(text).toLower();
    const QString zeichen = QStringLiteral("mwdo");
    return z.isEmpty() || !zeichen.contains(z.at(0)) ? std::nullopt : std::optional<qint64>(zeichen.indexOf(z.at(0)));
}

std::optional<qint64> SagtHalbjahr(const QString& text)
{
    for (qint64 n = 1; n <= KUVRADaten::APODaten->HalbjahrMax(); ++n)
        if (Zelle(text).compare(KUVRADaten::APODaten->HalbjahrKuerzel(n), Qt::CaseInsensitive) == 0)
            return n;
    return std::nullopt;
}

std::optional<QString> SagtFach(const QString& text)
{
    for (qint64 i = 0; i <= KUVRADaten::APODaten->FaecherMax(); ++i)
        if (const auto fach = KUVRADaten::APODaten->FachZeigen(i);
            fach && fach->Kuerzel.compare(Zelle(text), Qt::CaseInsensitive) == 0)
            return fach->Kuerzel;
    return std::nullopt;
}

// The course marking of a course sign.
std::optional<qint64> SagtKurszeichen(const QString& text)
{
    const APODatei& apo = *KUVRADaten::APODaten;
    for (qint64 i = 0; i <= apo.MarkDarstellungMax(); ++i)
        if (const auto d = apo.MarkDarstellungZeigen(i); d && !d->FachMarkierung && !d->KursZeichen.isEmpty() &&
            d->KursZeichen.compare(Zelle(text), Qt::CaseInsensitive) == 0)
            return d->ID;
    return std::nullopt;
}

// The course of the active blocking of half-year h that a label names, in
// either form; nullptr for none.
KursDatenPtr SagtKurs(const QString& text, qint64 h)
{
    const BlockungPtr blockung = KUVRADaten::alleBlockungen->AktuelleBlockung(h);
    KursDatenPtr gefunden;
    if (blockung)
        blockung->KurseDurchlaufen([&](const Kursgruppe& g, KursDaten& k, qint64, qint64, qint64 n) {
            // As the lists label a course ("D-GK2") and as the windows name
            // it ("D GK 2").
            const QString form = Zelle(text).simplified();
            const QString label = g.Fach + QLatin1Char('-') + g.KursArt + QString::number(n);
            if (!gefunden &&
                (form.compare(label, Qt::CaseInsensitive) == 0 ||
                 form.compare(Kursname::Von(g, n), Qt::CaseInsensitive) == 0))
                gefunden = g.ZeigeKurs(n);
            (void)k;
        });
    return gefunden;
}

// The columns of the generated file.
enum Spalte : int {
    SName,
    SVornamen,
    SGeburtsdatum,
    SGeschlecht,
    SOrt,
    SStrasse,
    SEintritt,
    SJahrgang,
    SNotizen,
    SVon,
    SBis,
    SSNote,
    SHJ,
    SFach,
    SNote,
    SZeichen,
    SFehl,
    SUnent,
    SKurs,
    SHinweis,
    Spaltenzahl
};

class SchuelerImportZellen : public BeispielschuleFixtur
{
protected:
    SchuelerImportZellen() : BeispielschuleFixtur(true) {}

    static std::shared_ptr<Schueler> Gefunden(const QString& name, const QString& vornamen)
    {
        const qint64 p = Liste().LiefereNummerbyNamenSchluessel(name, vornamen);
        return p > 0 ? Liste().Zeigen(p) : nullptr;
    }

    // The CSV import's window through its menu command, the file opened
    // through its dialog, the first line taken as the head.
    SchuelerImport* Oeffnen(const QByteArray& inhalt)
    {
        const QList<QWidget*> vorher = QApplication::topLevelWidgets();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("ImportCSV")), std::optional<bool>(true));
        SchuelerImport* f = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* i = qobject_cast<SchuelerImport*>(w); i && !vorher.contains(w))
                f = i;
        if (!f || !QTest::qWaitForWindowExposed(f))
            return nullptr;
        QFile datei(ordner.filePath(QStringLiteral("schueler.csv")));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        EXPECT_EQ(datei.write(inhalt), inhalt.size());
        datei.close();
        (*rec)->DateiAntworten.push_back(datei.fileName());
        f->zToolOeffnen->trigger();
        f->zToolVor->trigger();
        f->CheckErsterDatensatz->setChecked(true);
        return f;
    }
    // Starts the run and waits for its end.
    static ::testing::AssertionResult Importieren(SchuelerImport* f)
    {
        f->zToolImport->trigger();
        if (!QTest::qWaitFor([f] { return f->zLauf && f->zLauf->Beendet(); }, 120000))
            return ::testing::AssertionFailure() << "the run did not end";
        return ::testing::AssertionSuccess();
    }
    // The grid's cell of row r, column s, as the mouse lets a column go.
    static void Raster(SchuelerImport* f, qint64 reihe, qint64 spalte, int quelle)
    {
        f->ImportPanel->setCurrentIndex(2);
        Listenfeld* raster = f->ListboxLeistungsdaten;
        Fallenlassen(raster->viewport(), quelle, raster->ZellRechteck(reihe, spalte).center());
    }
    // Saves the document and opens it again, as a user finds it next time.
    ::testing::AssertionResult SichernUndOeffnen()
    {
        return BeispielschuleFixtur::SichernUndOeffnen(QStringLiteral("Gesichert.kvd"));
    }
};
} // namespace

TEST_F(SchuelerImportZellen, EveryCellOfAFileOverTheSampleSchoolIsTakenAsItSaysOrNamed)
{
    const qint64 halbjahr = KUVRADaten::AktuellesHalbjahr();
    ASSERT_EQ(halbjahr, 3);
    // The students as they were, by name.
    std::map<QString, std::shared_ptr<Schueler>> vorher;
    QList<std::shared_ptr<Schueler>> schueler;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p) {
        schueler << Liste().Zeigen(p);
        vorher[Liste().Zeigen(p)->Name()] = Liste().Zeigen(p)->Clone();
    }
    const qint64 anzahlVorher = Liste().AnzahlSchueler();
    ASSERT_GE(anzahlVorher, 30);
    // The courses' labels, as the lists write them.
    KUVRADaten::alleBlockungen->SammleAlleKurse();

    // One record per student and one of a new one; the cells of each column
    // go round their variants at steps of their own, so that they meet in
    // many combinations: valid cells, cells that cannot be read, blanks
    // around codes, subject names in place of codes, course labels in both
    // forms, empty cells over stored values, ISO dates in the key, grades as
    // points and as grades.
    const QStringList geschlechter {"m", "w", "", "x", " d", "O"};
    const QStringList orte {"Essen", "", "  ", "Köln"};
    const QStringList eintritte {"1.8.2024", "", "bald", "2024-08-01", "31.02.2024"};
    const QStringList jahrgaenge {"EF.1", "", "Q3", " q1.1"};
    const QStringList klassen {"5", "", "x", "12", " 6 "};
    const QStringList snoten {"2", "", "2-", "sehr gut", "1"};
    const QStringList halbjahre {"3", "", "9", "3", "4"};
    const QStringList faecher {"D", "D ", " m", "Deutsch", "XY", "e", "M", "d"};
    const QStringList noten {"07", "12", "2+", "4", "sehr gut", "", "--", "16", "15", "3-"};
    const QStringList zeichen {"", "", "s", "q", " S", "FA"};
    const QStringList fehl {"5", "", "k.A.", "12,5", "40000", "3", "0"};
    const QStringList unent {"0", "", "2", "99", "1"};
    const QStringList hinweise {"", "Referat", "", " "};
    QStringList zeilen {QStringLiteral("Name;Vornamen;Geburtsdatum;Geschlecht;Ort;Straße;Eintritt;Jahrgang;Notizen;"
                                       "von;bis;Note;HJ;Fach;Note;Kurszeichen;Fehlstd;unent;Kurs;Hinweis")};
    QList<QStringList> saetze;
    const auto zeile = [](const QStringList& liste, qsizetype i) { return liste.at(i % liste.size()); };
    for (qsizetype i = 0; i <= schueler.size(); ++i) {
        QStringList z(Spaltenzahl);
        if (i < schueler.size()) {
            const Basisdaten& b = *schueler.at(i)->Basis;
            z[SName] = b.Name;
            z[SVornamen] = b.Vornamen;
            const QDate geburt = QDate::fromString(b.Geburtstag, QStringLiteral("dd.MM.yyyy"));
            z[SGeburtsdatum] = i % 3 == 0 ? b.Geburtstag
                : i % 3 == 1              ? geburt.toString(QStringLiteral("yyyy-MM-dd"))
                                          : geburt.toString(QStringLiteral("d.M.yyyy"));
        } else {
            z[SName] = QStringLiteral("Neu");
            z[SVornamen] = QStringLiteral("Nina");
            z[SGeburtsdatum] = QStringLiteral("2009-03-04");
        }
        // A key whose birth date is no date finds nobody and makes nobody.
        if (i == 5)
            z[SGeburtsdatum] = QStringLiteral("31.02.2009");
        z[SGeschlecht] = zeile(geschlechter, i);
        z[SOrt] = zeile(orte, i);
        z[SStrasse] = i % 2 ? QStringLiteral("Weg %1").arg(i) : QString();
        z[SEintritt] = zeile(eintritte, i * 3);
        z[SJahrgang] = zeile(jahrgaenge, i * 5);
        z[SNotizen] = i % 3 ? QString() : QStringLiteral("Notiz %1").arg(i);
        z[SVon] = zeile(klassen, i);
        z[SBis] = zeile(klassen, i * 7 + 1);
        z[SSNote] = zeile(snoten, i * 3);
        z[SHJ] = zeile(halbjahre, i);
        z[SFach] = zeile(faecher, i * 3);
        z[SNote] = zeile(noten, i * 7);
        z[SZeichen] = zeile(zeichen, i * 5);
        z[SFehl] = zeile(fehl, i * 3);
        z[SUnent] = zeile(unent, i * 7);
        z[SHinweis] = zeile(hinweise, i);
        // A course of the row's subject in the blocking, in the form the
        // windows show or as the lists label it; one that is none; one of
        // another subject.
        const qint64 h = SagtZahl(z[SHJ], 1, 6).value_or(halbjahr);
        const std::optional<QString> fach = SagtFach(z[SFach]);
        QString form, label;
        if (const BlockungPtr blockung = KUVRADaten::alleBlockungen->AktuelleBlockung(h); blockung && fach)
            blockung->KurseDurchlaufen([&](const Kursgruppe& g, KursDaten& k, qint64, qint64, qint64 n) {
                if (label.isEmpty() && g.Fach == *fach) {
                    form = Kursname::Von(g, n);
                    label = k.Bezeichnung;
                }
            });
        const QStringList kurse {QString(), form, label.toLower(), QStringLiteral("D-GK9"), QStringLiteral("BI-GK1")};
        z[SKurs] = zeile(kurse, i * 3 + 1);
        saetze << z;
        zeilen << z.join(QLatin1Char(';'));
    }

    SchuelerImport* f = Oeffnen(zeilen.join(QStringLiteral("\r\n")).toUtf8());
    ASSERT_TRUE(f);
    const std::initializer_list<std::pair<QWidget*, int>> basis {{f->EditName, SName},
                                                                 {f->EditVorname, SVornamen},
                                                                 {f->EditGeburtsdatum, SGeburtsdatum},
                                                                 {f->butGeschlecht, SGeschlecht},
                                                                 {f->EditOrt, SOrt},
                                                                 {f->EditStrasse, SStrasse},
                                                                 {f->EditEintrittDatum, SEintritt},
                                                                 {f->EditEintrittHalbjahr, SJahrgang},
                                                                 {f->EditMerkmal->viewport(), SNotizen}};
    for (const auto& [ziel, spalte] : basis)
        Fallenlassen(ziel, spalte);
    // The first record's values are dates and a half-year, so that the
    // targets take their columns.
    ASSERT_TRUE(f->zImport.Zugeordnet(Z::kZielGeburtsdatum));
    ASSERT_TRUE(f->zImport.Zugeordnet(Z::kZielEintrittDatum));
    ASSERT_TRUE(f->zImport.Zugeordnet(Z::kZielEintrittHalbjahr));
    f->ImportPanel->setCurrentIndex(1);
    Fallenlassen(f->Sprachknopf(Z::SatzVon, 1), SVon);
    Fallenlassen(f->Sprachknopf(Z::SatzBis, 1), SBis);
    Fallenlassen(f->Sprachknopf(Z::SatzNote, 1), SSNote);
    // The language of row 1 chosen in its menu: the file has no column of it.
    QMenu* menue = f->Sprachknopf(Z::SatzFach, 1)->menu();
    ASSERT_TRUE(menue);
    QAction* englisch = nullptr;
    for (QAction* a : menue->actions())
        if (a->text().startsWith(QStringLiteral("E - ")))
            englisch = a;
    ASSERT_TRUE(englisch);
    englisch->trigger();
    for (const auto& [spalte, quelle] : std::initializer_list<std::pair<qint64, int>> {
             {0, SHJ}, {1, SFach}, {3, SNote}, {4, SZeichen}, {5, SFehl}, {6, SUnent}, {7, SKurs}})
        Raster(f, 0, spalte, quelle);
    const qint64 hinweis = f->zImport.zLeistungsdaten.Spaltenzahl() - 1;
    Raster(f, 0, hinweis, SHinweis);
    ASSERT_EQ(f->zImport.zLeistungsdaten.SpalteBei(hinweis).Ueberschrift, QStringLiteral("Hinweis"));

    ASSERT_TRUE(Importieren(f));
    const QStringList maengel = f->zLauf->Maengel();
    EXPECT_EQ(f->LabelSchuelerzahl->text(),
              QStringLiteral("%1 von %2 Datensätzen importiert, 1 nicht importiert")
                  .arg(saetze.size() - 1)
                  .arg(saetze.size()));
    ASSERT_TRUE(SichernUndOeffnen());

    // No student is made twice: one new one, and none of the record whose
    // key cannot be read.
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahlVorher + 1);
    const auto zeileVon = [&](qsizetype i) {
        const QString anfang = QStringLiteral("Zeile %1: ").arg(i + 2);
        for (const QString& m : maengel)
            if (m.startsWith(anfang))
                return m;
        return QString();
    };
    // A cell named in its record's line: with its column's heading (the
    // course's grade beside the language's, which the line names with its
    // language).
    const auto genannt = [&](qsizetype i, const QString& feld, const QString& zelle, bool sprache = false) {
        const QString text = feld + QStringLiteral(" »") + Importwerte::Zitat(zelle) + QStringLiteral("«");
        QString zeile = zeileVon(i);
        if (sprache)
            return zeile.contains(text + QStringLiteral(" (E, Sek I)"));
        return zeile.remove(text + QStringLiteral(" (E, Sek I)")).contains(text);
    };
    EXPECT_TRUE(zeileVon(5).endsWith(QStringLiteral("der Datensatz wurde nicht importiert")))
        << zeileVon(5).toStdString();

    int gepruefteZellen = 0;
    for (qsizetype i = 0; i < saetze.size(); ++i) {
        const QStringList& z = saetze.at(i);
        SCOPED_TRACE(
            QStringLiteral("Zeile %1: %2 | %3").arg(i + 2).arg(z.join(QLatin1Char(';')), zeileVon(i)).toStdString());
        const std::shared_ptr<Schueler> nachher = Gefunden(z[SName], z[SVornamen]);
        ASSERT_TRUE(nachher);
        const bool neu = i == schueler.size();
        const std::shared_ptr<Schueler> alt =
            neu ? std::make_shared<Schueler>(nachher->Basis->APOVersion) : vorher.at(nachher->Name());
        if (i == 5) {
            EXPECT_EQ(nachher->Basis->Ort, alt->Basis->Ort);
            EXPECT_EQ(nachher->Basis->Geschlecht, alt->Basis->Geschlecht);
            continue;
        }
        // One cell against its field: empty, it leaves the stored value;
        // named, too; otherwise the field is what the cell says.
        const auto pruefen = [&](const char* feld, const QString& zelle, const QString& gespeichert,
                                 const QString& jetzt, const std::optional<QString>& sagt, bool sprache = false) {
            SCOPED_TRACE(std::string(feld) + " »" + zelle.toStdString() + "«");
            ++gepruefteZellen;
            if (Zellenbuch::Leer(zelle) || genannt(i, QString::fromUtf8(feld), zelle, sprache)) {
                EXPECT_EQ(jetzt, gespeichert);
            } else {
                EXPECT_EQ(std::optional<QString>(jetzt), sagt) << "neither taken as it says nor named";
            }
        };
        const auto text = [](const QString& z) { return std::optional<QString>(z); };
        const auto zahl = [](std::optional<qint64> n) {
            return n ? std::optional<QString>(QString::number(*n)) : std::nullopt;
        };
        const Basisdaten& a = *alt->Basis;
        const Basisdaten& b = *nachher->Basis;
        pruefen("Ort", z[SOrt], a.Ort, b.Ort, text(z[SOrt]));
        pruefen("Straße", z[SStrasse], a.Strasse, b.Strasse, text(z[SStrasse]));
        pruefen("Notizen", z[SNotizen], a.Merkmal, b.Merkmal, text(z[SNotizen]));
        pruefen("Geschlecht", z[SGeschlecht], QString::number(neu ? 3 : a.Geschlecht), QString::number(b.Geschlecht),
                zahl(SagtGeschlecht(z[SGeschlecht])));
        pruefen("Eintrittsdatum", z[SEintritt], a.SekIIEintritt, b.SekIIEintritt, SagtDatum(z[SEintritt]));
        pruefen("Jahrgang", z[SJahrgang], QString::number(a.SekIIEintrittJahrgang),
                QString::number(b.SekIIEintrittJahrgang), zahl(SagtHalbjahr(z[SJahrgang])));
        EXPECT_EQ(b.Geburtstag, SagtDatum(z[SGeburtsdatum]).value_or(QStringLiteral("?")));

        // The language chosen in the box: English, with the record's classes
        // and grade.
        const SprachKursPtr e = b.Sprachen ? b.Sprachen->FindeSprache(QStringLiteral("E")) : nullptr;
        const SprachKursPtr e0 = a.Sprachen ? a.Sprachen->FindeSprache(QStringLiteral("E")) : nullptr;
        ASSERT_TRUE(e);
        pruefen("von Klasse", z[SVon], QString::number(e0 ? e0->SIVon : 0), QString::number(e->SIVon),
                zahl(SagtZahl(z[SVon], 1, 10)), true);
        if (Zellenbuch::Leer(z[SVon]) || genannt(i, QStringLiteral("von Klasse"), z[SVon], true) ||
            SagtZahl(z[SBis], 1, 10))
            pruefen("bis Klasse", z[SBis], QString::number(e0 ? e0->SIBis : 0), QString::number(e->SIBis),
                    zahl(SagtZahl(z[SBis], 1, 10)), true);
        pruefen("Note", z[SSNote], e0 ? e0->SINote() : QString(), e->SINote(), SagtNote(z[SSNote], 0), true);

        // The performance row: the subject's course of the half-year.
        const std::optional<QString> fach = SagtFach(z[SFach]);
        const std::optional<qint64> h =
            Zellenbuch::Leer(z[SHJ]) ? std::optional<qint64>(halbjahr) : SagtZahl(z[SHJ], 1, 6);
        const KursPtr kurs = fach && h ? nachher->LiefereKurs(*fach, *h) : nullptr;
        const KursPtr kurs0 = fach && h ? alt->LiefereKurs(*fach, *h) : nullptr;
        if (!fach || !h || !kurs || !kurs->vorhanden) {
            // Nothing of the row entered: each of its cells is named.
            ++gepruefteZellen;
            for (const auto& [s, feld] : {std::pair {SNote, "Note"}, {SFehl, "Fehlstd"}, {SHinweis, "Hinweis"}}) {
                if (!Zellenbuch::Leer(z[s]) && Zelle(z[s]) != QLatin1String("--")) {
                    EXPECT_TRUE(genannt(i, QLatin1String(feld), z[s])) << feld;
                }
            }
            EXPECT_TRUE(Zellenbuch::Leer(z[SFach]) || genannt(i, QStringLiteral("Fach"), z[SFach]) || (fach && h))
                << "the subject";
            continue;
        }
        EXPECT_EQ(QStringList(nachher->Laufbahn->FindeFachdaten(*fach)->Fachkuerzel), QStringList(*fach));
        const auto note = [&](const QString& zelle) {
            return Zelle(zelle) == QLatin1String("--") ? std::nullopt : SagtNote(zelle, *h);
        };
        if (Zelle(z[SNote]) != QLatin1String("--")) {
            pruefen("Note", z[SNote], kurs0 ? kurs0->Note : QString(), kurs->Note, note(z[SNote]));
        } else {
            EXPECT_EQ(kurs->Note, kurs0 ? kurs0->Note : QString());
        }
        pruefen("Hinweis", z[SHinweis], kurs0 ? kurs0->ZusatzInfo : QString(), kurs->ZusatzInfo, text(z[SHinweis]));
        // Hours: whole hours, the unexcused ones within the hours.
        const qint64 fehl0 = kurs0 ? kurs0->Fehl : 0;
        const qint64 unent0 = kurs0 ? kurs0->UnentFehl : 0;
        pruefen("Fehlstd", z[SFehl], QString::number(fehl0), QString::number(kurs->Fehl),
                zahl(SagtZahl(z[SFehl], 0, 32767)));
        pruefen("Fehl(unent)", z[SUnent], QString::number(unent0), QString::number(kurs->UnentFehl),
                zahl(SagtZahl(z[SUnent], 0, 32767)));
        EXPECT_LE(kurs->UnentFehl, kurs->Fehl);
        if (!Zellenbuch::Leer(z[SZeichen]) && !genannt(i, QStringLiteral("Kursart"), z[SZeichen])) {
            ++gepruefteZellen;
            const std::optional<qint64> marke = SagtKurszeichen(z[SZeichen]);
            ASSERT_TRUE(marke) << "a course sign neither taken nor named";
            EXPECT_TRUE(kurs->Markierung->Enthalten(*marke));
        }
        if (!Zellenbuch::Leer(z[SKurs])) {
            ++gepruefteZellen;
            const KursDatenPtr platz = SagtKurs(z[SKurs], *h);
            if (!genannt(i, QStringLiteral("Kurs"), z[SKurs])) {
                ASSERT_TRUE(platz) << "a course label neither taken nor named";
                EXPECT_TRUE(platz->Schueler->Enthalten(nachher->internID));
            } else if (platz && !zeileVon(i).contains(QStringLiteral("ist kein Kurs des Faches"))) {
                // A course of a subject the student does not take holds him
                // nowhere. (One of another subject than its row's is not
                // taken either; whether the student is in it is the
                // blocking's business, as he may take that subject.)
                EXPECT_FALSE(platz->Schueler->Enthalten(nachher->internID));
            }
        }
    }
    EXPECT_GT(gepruefteZellen, 300);
}

// The export schema "Schüler mit Fächern" writes each student's subjects of
// the current half-year with their course signs and points; its file read
// back by the CSV import enters every record and changes no grade. So does
// the same schema with the grades as signs ("<Note(kurz)-0>": "2+", "1"),
// whose grades without a tendency are grades, not points, as the column's
// other cells say.
class SchuelerImportExport : public SchuelerImportZellen, public ::testing::WithParamInterface<const char*>
{ };

TEST_P(SchuelerImportExport, WhatTheExportSchemaWritesIsReadBackToTheSameGrades)
{
    QFile datei(QDir(ordner.path()).filePath(QStringLiteral("Export/") + Beispielvorlagen::Schema));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << datei.fileName().toStdString();
    const ExportschemaDatei::Geladen geladen =
        ExportschemaDatei::Lesen(datei.readAll(), Exportschema(), *KUVRADaten::KonverterExport);
    ASSERT_TRUE(geladen.Ok) << geladen.Fehler.toStdString();
    Exportschema schema = geladen.Schema;
    const QString note = QString::fromUtf8(GetParam());
    ExportFachBox* fach = schema.FachBox(schema.Basis().Nummer(3)).get();
    ASSERT_TRUE(fach);
    ASSERT_EQ(fach->Zelle(1, 2), QStringLiteral("<Punkte-0>"));
    fach->SetzeZelle(1, 2, note);
    Menge alle;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
        alle.Einfuegen(Liste().SchuelerID(p));
    ExportLauf lauf(schema, alle);
    ASSERT_EQ(lauf.BisZumEnde(), Auftrag::Ende::Fertig);
    const QByteArray bytes = lauf.Ergebnisbytes();
    const QStringList zeilen = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), Liste().AnzahlSchueler() + 1) << bytes.left(300).toStdString();
    const QStringList kopf = zeilen.first().split(QLatin1Char(';'));
    ASSERT_GE(kopf.size(), 6);
    ASSERT_EQ(kopf.mid(0, 6), (QStringList {"Name", "Vorname", "Geburtsdatum", "Fach", "Kurszeichen", "Note"}));
    // The export writes its subjects side by side: Fach, Kurszeichen, Note
    // again and again.
    const qint64 faecher = (kopf.size() - 3) / 3;
    ASSERT_GE(faecher, 8);
    ASSERT_LE(faecher, 15);
    // Points such as 07, or grades such as 2+ and among them ones without
    // a tendency.
    bool punkte = false, tendenz = false, ohneTendenz = false;
    for (const QString& z : zeilen.mid(1)) {
        punkte = punkte || z.contains(QRegularExpression(QStringLiteral(";0[0-9](;|$)")));
        tendenz = tendenz || z.contains(QRegularExpression(QStringLiteral(";[1-6][+-](;|$)")));
        ohneTendenz = ohneTendenz || z.contains(QRegularExpression(QStringLiteral(";[1-6](;|$)")));
    }
    if (note == QLatin1String("<Punkte-0>")) {
        EXPECT_TRUE(punkte) << "the export writes points such as 07";
    } else {
        EXPECT_FALSE(punkte);
        EXPECT_TRUE(tendenz && ohneTendenz) << "the export writes grades such as 2+ and 3";
    }

    std::map<qint64, std::shared_ptr<Schueler>> vorher;
    for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
        vorher[Liste().SchuelerID(p)] = Liste().Zeigen(p)->Clone();

    SchuelerImport* f = Oeffnen(bytes);
    ASSERT_TRUE(f);
    Fallenlassen(f->EditName, 0);
    Fallenlassen(f->EditVorname, 1);
    Fallenlassen(f->EditGeburtsdatum, 2);
    for (qint64 r = 0; r < faecher; ++r) {
        Raster(f, r, 1, int(3 + 3 * r));
        Raster(f, r, 4, int(4 + 3 * r));
        Raster(f, r, 3, int(5 + 3 * r));
    }
    ASSERT_TRUE(Importieren(f));
    EXPECT_EQ(f->zLauf->Maengel(), QStringList());
    EXPECT_EQ(f->LabelSchuelerzahl->text(),
              QStringLiteral("%1 von %1 Datensätzen importiert").arg(Liste().AnzahlSchueler()));
    // Only a column of grades 1 to 6 without a tendency says neither form;
    // the box after the run then tells how it was read.
    EXPECT_EQ((*rec)->ZusatzWarnungen.isEmpty(), f->zLauf->Lesarten().isEmpty());
    ASSERT_TRUE(SichernUndOeffnen());
    ASSERT_EQ(qint64(vorher.size()), Liste().AnzahlSchueler());
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    int kurse = 0;
    for (const auto& [id, alt] : vorher) {
        const std::shared_ptr<Schueler> s = Liste().LiefereSchuelerbyID(id);
        ASSERT_TRUE(s);
        SCOPED_TRACE(s->Name().toStdString());
        ASSERT_EQ(s->Laufbahn->FachdatenMax(), alt->Laufbahn->FachdatenMax());
        for (qint64 i = 0; i <= alt->Laufbahn->FachdatenMax(); ++i) {
            const FachDatenPtr a = alt->Laufbahn->FachdatenZeigen(i);
            const KursPtr vor = a->KursZeigen(h);
            const FachDatenPtr zeile = s->Laufbahn->FindeFachdaten(a->Fachkuerzel);
            ASSERT_TRUE(zeile) << a->Fachkuerzel.toStdString();
            const KursPtr nach = zeile->KursZeigen(h);
            // A subject whose row holds no course of the half-year.
            if (!vor) {
                EXPECT_FALSE(nach && nach->vorhanden) << a->Fachkuerzel.toStdString();
                continue;
            }
            ASSERT_TRUE(nach) << a->Fachkuerzel.toStdString();
            EXPECT_EQ(nach->vorhanden, vor->vorhanden) << a->Fachkuerzel.toStdString();
            EXPECT_EQ(nach->Note, vor->Note) << a->Fachkuerzel.toStdString();
            EXPECT_EQ(nach->Markierung->Ausgeben(), vor->Markierung->Ausgeben()) << a->Fachkuerzel.toStdString();
            kurse += vor->vorhanden;
        }
    }
    EXPECT_GT(kurse, 200);
}

INSTANTIATE_TEST_SUITE_P(PunkteUndNoten, SchuelerImportExport, ::testing::Values("<Punkte-0>", "<Note(kurz)-0>"));
