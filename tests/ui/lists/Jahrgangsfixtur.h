#pragma once

// A document with a few students, a lists folder of its own and a year-group
// template "Klasse" of the given content codes; the window is opened through
// the menu command and the template choice.

#include "student/Umgebung.h"
#include "support/DialogRecorder.h"
#include "support/OffeneFenster.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Tabellendaten.h"
#include "print/DruckListe.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Jahrgangsbefehle.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/Jahrgangslistenauswahl.h"
#include "ui/lists/Jahrgangstabelle.h"
#include "ui/lists/Zelleneingabe.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// A new window on the template, through "Jahrgangslisten" and "Zeigen".
inline Jahrgangsfenster* JahrgangslisteZeigen()
{
    const auto vorher = Offen<Jahrgangsfenster>();
    if (Offen<Jahrgangslistenauswahl>().isEmpty())
        Menuebefehle::Ausfuehren(QStringLiteral("DatenJahrgangslisten"));
    const auto auswahl = Offen<Jahrgangslistenauswahl>();
    if (auswahl.size() != 1)
        return nullptr;
    QTest::mouseClick(auswahl.front()->OK(), Qt::LeftButton);
    for (Jahrgangsfenster* f : Offen<Jahrgangsfenster>())
        if (!vorher.contains(f))
            return f;
    return nullptr;
}

class Jahrgangsfixtur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Nachrichtenzentrum::Init();
        KUVRADaten::Init();
        Dokumentumgebung::SetzeRegeldatei(6);
        const QString ordner = tmp.filePath(QStringLiteral("Listen"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        Tabellendaten::SetzeListenOrdner(ordner);
        Jahrgangsbefehle::Binden();
    }
    void TearDown() override
    {
        Nachrichtenzentrum::AlleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tabellendaten::SetzeListenOrdner(QString());
        Nachrichtenzentrum::Init();
    }

    // The template "Klasse" with one column per code, headed by the code.
    static void Vorlage(const QStringList& codes, const QString& ueberschrift = QStringLiteral("Stufe 12"))
    {
        Tabellendaten vorlagen;
        auto t = std::make_shared<EinfacheTabelle>(QStringLiteral("Klasse"), codes.size());
        t->TabellenUeberschrift = ueberschrift;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            t->Spalte(i)->KursInfo = QLatin1Char('<') + codes[i] + QLatin1Char('>');
            t->Spalte(i)->Ueberschrift = codes[i];
        }
        t->Geaendert();
        vorlagen.GLEinfuegen(t);
        ASSERT_TRUE(vorlagen.Speichern());
    }
    // A student added to the list (which keeps itself sorted by name).
    static std::shared_ptr<Schueler> Neu(const QString& name, qint64 id, const QString& rufname = QStringLiteral("Kim"))
    {
        auto s = std::make_shared<Schueler>();
        s->Basis->Name = name;
        s->Basis->Vornamen = s->Basis->Rufname = rufname;
        s->Basis->Geburtstag = QStringLiteral("29.02.2000");
        s->internID = id;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }

    static Jahrgangsfenster* Zeigen() { return JahrgangslisteZeigen(); }

    // The column texts of the table from the top.
    static QStringList Spalte(const DruckListe& t, int spalte)
    {
        QStringList texte;
        for (int r = 0; r < t.rowCount(); ++r)
            texte.append(t.item(r, spalte) ? t.item(r, spalte)->text() : QString());
        return texte;
    }

    // The cell the editor is open on; (-1, -1) without one.
    static QPoint OffeneZelle(Jahrgangsfenster& f)
    {
        if (!f.Eingabe()->Editor())
            return {-1, -1};
        const QModelIndex i = f.Tabelle()->currentIndex();
        return {i.column(), i.row()};
    }

    static void Klicken(DruckListe& t, int zeile, int spalte, Qt::KeyboardModifiers tasten = {})
    {
        QTest::mouseClick(t.viewport(), Qt::LeftButton, tasten, t.visualRect(t.model()->index(zeile, spalte)).center());
    }

    QTemporaryDir tmp;
    DialogRecorderGuard rec;
};
