#pragma once

// The sample school's Q1 and the lists that write into Albers's record: the
// fixture of the tests of several writers of one student.

#include "Beispielschule.h"
#include "Jahrgangsfixtur.h"

#include "blocking/KursDaten.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "print/DruckListe.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNote.h"
#include "settings/ZusatzNoten.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Fremdsprachen.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "student/Zeugnisdaten.h"
#include "support/DialogRecorder.h"
#include "support/Wiederoeffnen.h"
#include "support/Meldungsfenster.h"
#include "support/OffeneFenster.h"
#include "support/Schuelertexte.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangslistenauswahl.h"
#include "ui/lists/Jahrgangstabelle.h"
#include "ui/lists/Kursfenster.h"
#include "ui/lists/KurslistenAuswahl.h"
#include "ui/lists/KurslistenBaum.h"
#include "ui/lists/KurslistenBefehle.h"
#include "ui/lists/Kurstabelle.h"
#include "ui/lists/Zelleneingabe.h"
#include "ui/student/DatenSeite.h"
#include "ui/student/KurseSeite.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/SprachenSeite.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/ZeugnisSeite.h"
#include "ui/student/Zellenmodell.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace
{
using S = SchuelerfensterSteuerung;

const QString kBleibt = QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort "
                                       "geändert wurde, bleibt erhalten.");

// The columns of the two templates the lists run on: a course list made
// from the standard one with the course note and an additional grade, and a
// year-group list of fields of every other kind a list writes.
const QStringList kKursspalten = {"Name", "Hinweis", "Z:Mündlich", "Punkte(kurz)", "Fehlstd"};
const QStringList kJahrgangsspalten = {
    "Name",    "Geburtsort",    "Bemerkungen-4",    "T:Praktikum", "schriftliche Punkte(kurz)-A1",
    "Notizen", "Bemerkungen-3", "Manuell Fehlstd-4", "Lernleistung Punkte"};

// What one list stores, by the column's code, and the typed text.
struct Eintrag
{
    const char* code;
    QString text;
};

// A stored field the test compares, by name.
using Felder = std::map<QString, QString>;

// The fields of the record the cases compare.
inline Felder FelderVon(const Schueler& s)
{
    const KursPtr d = s.LiefereKurs(QStringLiteral("D"), 3);
    const SchuelerTextBausteinPtr text = s.TextBausteine->ZeigeBausteinZurID(1);
    const AbiturFachPtr a1 = s.Abitur->LiefereAbiturfach(1);
    return {{QStringLiteral("Hinweis"), d ? d->ZusatzInfo : QStringLiteral("-")},
            {QStringLiteral("Z:Mündlich"),
             d && d->ZusatzNoten->SucheZusatzNote(QStringLiteral("MDL"))
                 ? d->ZusatzNoten->SucheZusatzNote(QStringLiteral("MDL"))->Note
                 : QStringLiteral("-")},
            {QStringLiteral("Punkte(kurz)"), d ? d->Note : QStringLiteral("-")},
            {QStringLiteral("Fehlstd"), d ? QString::number(d->Fehl) : QStringLiteral("-")},
            {QStringLiteral("Geburtsort"), s.Basis->Geburtsort},
            {QStringLiteral("Bemerkungen-3"), s.Zeugnis->BemerkungenLiefern(3)},
            {QStringLiteral("Bemerkungen-4"), s.Zeugnis->BemerkungenLiefern(4)},
            {QStringLiteral("T:Praktikum"), text && text->Vorhanden ? text->derText : QStringLiteral("-")},
            {QStringLiteral("schriftliche Punkte(kurz)-A1"), a1 ? a1->NoteSchriftlich : QStringLiteral("-")},
            {QStringLiteral("Straße"), s.Basis->Strasse},
            {QStringLiteral("Ort"), s.Basis->Ort}};
}

// The sample school's Q1 written once into a folder of the test, with the
// two templates in a lists folder of their own; each case opens it afresh.
class ListenUeberSchuelerfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        pfad = ordner.filePath(Beispielschule::DateiQ1);
        ASSERT_EQ(Beispielschule::Schreiben(pfad, QStringLiteral(KUVRA_APO_AUSGABE), true), QString());
        const QString listen = ordner.filePath(QStringLiteral("Listen"));
        ASSERT_TRUE(QDir().mkpath(listen));
        Tabellendaten::SetzeListenOrdner(listen);
        Tabellendaten vorlagen;
        vorlagen.KLEinfuegen(Vorlage(QStringLiteral("Kursliste mit Hinweis"), kKursspalten, true));
        vorlagen.GLEinfuegen(Vorlage(QStringLiteral("Jahrgang"), kJahrgangsspalten, false));
        ASSERT_TRUE(vorlagen.Speichern());
    }
    void TearDown() override
    {
        AlleFensterZu();
        Menuebefehle::AnwendungsbindungenLoeschen();
        Tabellendaten::SetzeListenOrdner(QString());
        KUVRADaten::SetzeAPOOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        KUVRADaten::Init();
        BasisEinstellungen::Init();
        Nachrichtenzentrum::Init();
    }

    static std::shared_ptr<EinfacheTabelle> Vorlage(const QString& name, const QStringList& codes, bool aktuell)
    {
        auto t = std::make_shared<EinfacheTabelle>(name, codes.size());
        t->Aktuell = aktuell;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            t->Spalte(i)->KursInfo = QLatin1Char('<') + codes[i] + QLatin1Char('>');
            t->Spalte(i)->Ueberschrift = codes[i];
            t->Spalte(i)->Breite = i == 0 ? 150 : 90;
        }
        t->Geaendert();
        return t;
    }

    // The document opened anew, with a kind of additional grade "Mündlich"
    // and a text module "Praktikum", as the settings would add them; the
    // list commands bound; Albers's record and position.
    void Oeffnen()
    {
        AlleFensterZu();
        Menuebefehle::AnwendungsbindungenLoeschen();
        ASSERT_TRUE(DokumentOeffnen(pfad, QStringLiteral(KUVRA_APO_AUSGABE)))
            << aufnahme->Meldungen.join('\n').toStdString();
        ArtHinzufuegen();
        KUVRADaten::Basistexte->Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Praktikum"), QString()));
        Nachrichtenzentrum::MessageBasisTexteGeaendert();
        KurslistenBefehle::Binden([] { return Qt::KeyboardModifiers(); });
        Jahrgangsbefehle::Binden();
        position = 0;
        for (qint64 p = 1; p <= KUVRADaten::alleSchueler->AnzahlSchueler(); ++p)
            if (KUVRADaten::alleSchueler->Zeigen(p)->Basis->Name == QLatin1String("Albers"))
                position = p;
        ASSERT_GT(position, 0);
        id = KUVRADaten::alleSchueler->Zeigen(position)->internID;
        Gespeichert().GeaendertReset();
        noten = KUVRADaten::APODaten->NotensystemVonHalbjahr(3);
        ASSERT_NE(noten, nullptr);
        beimOeffnen = aufnahme->Meldungen;
        aufnahme->Meldungen.clear();
    }
    static void ArtHinzufuegen()
    {
        KUVRADaten::BasisZusatzNoten->Anfuegen(
            std::make_shared<ZusatzNote>(QStringLiteral("MDL"), QStringLiteral("Mündlich")));
        Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    }

    // The question a window with edits of the student asks as it is to
    // close, with the hint.
    QString Frage(const QString& hinweis) const
    {
        return QStringLiteral("Die geänderten Daten von %1 wurden noch nicht gesichert. ").arg(Gespeichert().Name()) +
            hinweis;
    }

    Schueler& Gespeichert() const
    {
        const auto s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
        EXPECT_NE(s, nullptr);
        return *s;
    }

    // The course list of Albers's course of the subject (German unless
    // named), through "Kurslisten" and the choice of its row.
    Kursfenster* Kursliste(const char* fach = "D")
    {
        const auto vorher = Offen<Kursfenster>();
        Menuebefehle::Ausfuehren(QStringLiteral("OrgaKursListen"));
        const auto auswahl = Offen<KurslistenAuswahl>();
        if (auswahl.size() != 1) {
            ADD_FAILURE() << "no course selection";
            return nullptr;
        }
        KurslistenAuswahl& a = *auswahl.front();
        // The groups show their courses once expanded.
        for (int ebene = 0; ebene < 2; ++ebene)
            for (const QModelIndex& i : a.Kursbaum()->AlleZeilen())
                a.LBKurse()->expand(i);
        for (const QModelIndex& i : a.Kursbaum()->AlleZeilen()) {
            const Kursbaumzeile z = a.Kursbaum()->Zeile(i);
            const auto kurs = z.Ebene == 2 ? Kurstabelle::Kurs(KUVRADaten::AktuellesHalbjahr(), z.Adresse) : nullptr;
            if (kurs && i.data().toString().startsWith(QLatin1String(fach) + QLatin1Char(' ')) && kurs->Schueler->Enthalten(id))
                a.LBKurse()->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QTest::mouseClick(a.butOK(), Qt::LeftButton);
        for (Kursfenster* f : Offen<Kursfenster>())
            if (!vorher.contains(f))
                return f;
        ADD_FAILURE() << "no course list opened";
        return nullptr;
    }

    // The year-group list on the template, through "Jahrgangslisten".
    static Jahrgangsfenster* Jahrgangsliste()
    {
        Jahrgangsfenster* f = JahrgangslisteZeigen();
        EXPECT_NE(f, nullptr) << "no year-group list opened";
        return f;
    }

    // Types the text into the editor of the cell and leaves it with Return.
    static void Tippen(QWidget& fenster, const std::function<void()>& oeffnen,
                       const std::function<QLineEdit*()>& editor, const QString& text)
    {
        fenster.activateWindow();
        oeffnen();
        QLineEdit* feld = editor();
        ASSERT_NE(feld, nullptr) << "no editor opened";
        feld->selectAll();
        // The empty text clears the cell.
        if (text.isEmpty())
            QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        QTest::keyClick(feld, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void InKursliste(Kursfenster& f, const Eintrag& e)
    {
        const int zeile = Kurstabelle::ZeileVon(*f.Tabelle(), id);
        const int spalte = int(kKursspalten.indexOf(QString::fromUtf8(e.code))) + 1;
        ASSERT_GE(zeile, 0);
        ASSERT_TRUE(f.ZelleIstEdierbar(zeile, spalte)) << e.code;
        DruckListe& t = *f.Tabelle();
        Tippen(
            f,
            [&] {
                t.setFocus();
                f.AktiviereEditZelle(zeile, spalte);
            },
            [&] { return qobject_cast<QLineEdit*>(t.indexWidget(t.model()->index(zeile, spalte))); }, e.text);
    }
    void InJahrgangsliste(Jahrgangsfenster& f, const Eintrag& e)
    {
        int zeile = -1;
        for (int r = 0; r < f.Tabelle()->rowCount(); ++r)
            if (Jahrgangstabelle::SchuelerID(*f.Tabelle(), r) == id)
                zeile = r;
        const int spalte = int(kJahrgangsspalten.indexOf(QString::fromUtf8(e.code))) + 1;
        ASSERT_GE(zeile, 0);
        Tippen(
            f, [&] { f.Eingabe()->AktiviereEditZelle(zeile, spalte); }, [&] { return f.Eingabe()->Editor(); }, e.text);
    }

    // What each list writes here: into the course list's and the year-group
    // list's row of Albers, in the order a row is usually filled.
    std::vector<Eintrag> Kurseintraege() const
    {
        return {{"Hinweis", QStringLiteral("Referat")},
                {"Z:Mündlich", noten->WertToKuerzel(11)},
                {"Punkte(kurz)", QStringLiteral("12")},
                {"Fehlstd", QStringLiteral("4")}};
    }
    static std::vector<Eintrag> Jahrgangseintraege()
    {
        return {{"Geburtsort", QStringLiteral("Soest")},
                {"Bemerkungen-4", QStringLiteral("nimmt an der AG teil")},
                {"T:Praktikum", QStringLiteral("Stadtwerke")},
                {"schriftliche Punkte(kurz)-A1", QStringLiteral("10")}};
    }
    // The stored values the entries give, by the field names of FelderVon.
    Felder Geschrieben() const
    {
        Felder f;
        for (const Eintrag& e : Kurseintraege())
            f[QString::fromUtf8(e.code)] = e.text;
        f[QStringLiteral("Punkte(kurz)")] = noten->WertToKuerzel(12);
        for (const Eintrag& e : Jahrgangseintraege())
            f[QString::fromUtf8(e.code)] = e.text;
        // The Abitur's grade system follows the half-years'.
        const APODateiPtr& apo = KUVRADaten::APODaten;
        f[QStringLiteral("schriftliche Punkte(kurz)-A1")] =
            apo->NotensystemVonHalbjahr(apo->HalbjahrMax() + 1)->WertToKuerzel(10);
        return f;
    }
    // Both lists write all their entries into Albers's rows.
    void ListenSchreiben()
    {
        Kursfenster* kurs = Kursliste();
        ASSERT_NE(kurs, nullptr);
        for (const Eintrag& e : Kurseintraege())
            InKursliste(*kurs, e);
        Jahrgangsfenster* jahrgang = Jahrgangsliste();
        ASSERT_NE(jahrgang, nullptr);
        for (const Eintrag& e : Jahrgangseintraege())
            InJahrgangsliste(*jahrgang, e);
        EXPECT_EQ(aufnahme->Signaltoene, 0) << "a list refused an entry";
    }

    // Types the text into the column of the subject's row (German unless
    // named) of Q1.1 on the window's courses tab and leaves the cell with
    // Return.
    static void ImKursreiter(Schuelerfenster& f, qint64 spalte, const QString& text, const char* fach = "D")
    {
        Schuelertexte::ImKursreiter(f, 3, spalte, text, QString::fromLatin1(fach));
    }

    // Another window of Albers stores the town typed into it, and the
    // messages of that store are delivered: a window of Albers that holds
    // edits of its own closes, asking first.
    void AndererSichertOrt(const QString& ort) const
    {
        QPointer<Schuelerfenster> anderer = Schuelerfenster::Oeffnen(position);
        ASSERT_TRUE(anderer);
        TippenInDaten(*anderer, anderer->Daten()->EditOrt(), ort);
        anderer->zToolSichern->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The same, and the question it asks the window with edits of its own
    // names nothing of them (the town is no field of theirs); it is
    // answered with antwort.
    void AndererSichertOrtOhneNennung(const QString& ort, const QString& antwort) const
    {
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(Frage(kBleibt), antwort);
        AndererSichertOrt(ort);
        ASSERT_EQ(meldungen.Texte.size(), 1);
        const QString& frage = meldungen.Texte.front();
        EXPECT_TRUE(frage.contains(kBleibt) && !frage.contains(QStringLiteral("überschreibt")))
            << "the question names nothing: " << frage.toStdString();
    }

    // The class in which the language of the row (from 1) began, chosen from
    // the menu of the row's "von" button on the window's languages tab.
    static void SpracheBeginntIn(Schuelerfenster& f, qint64 zeile, const QString& klasse)
    {
        f.activateWindow();
        f.Panel()->setCurrentIndex(S::Sprachen);
        auto* seite = qobject_cast<SprachenSeite*>(f.Seite(S::Sprachen));
        ASSERT_NE(seite, nullptr);
        SprachKnopf* von = seite->SpracheVon(zeile);
        ASSERT_NE(von, nullptr);
        QTest::mouseClick(von, Qt::LeftButton);
        QMenu* menue = von->Menue();
        ASSERT_TRUE(menue && menue->isVisible());
        for (QAction* a : menue->actions())
            if (a->text() == klasse) {
                QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                break;
            }
        ASSERT_FALSE(menue->isVisible()) << "no entry " << klasse.toStdString();
    }

    static void TippenInDaten(Schuelerfenster& f, QLineEdit* feld, const QString& text)
    {
        f.activateWindow();
        f.Panel()->setCurrentIndex(S::Daten);
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }

    QTemporaryDir ordner;
    QString pfad;
    qint64 position = 0;
    qint64 id = 0;
    std::shared_ptr<Notensystem> noten;
    DialogRecorderGuard rec;
    // The recorder installed now.
    DialogRecorder* aufnahme = &*rec;
    // The messages of the last Oeffnen, up to the document opened.
    QStringList beimOeffnen;
};

} // namespace
