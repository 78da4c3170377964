#pragma once

#include "core/Nachrichtenzentrum.h"
#include "document/Datei.h"
#include "document/KUVRADaten.h"
#include "support/DialogRecorder.h"
#include "support/Meldungsfenster.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A quit stopped at either of two places keeps a window's work. The first
// stop is Escape on the window's own question (its text is frage). The
// second is verwerfen on that question ("Nein" to saving, or "Ja" to closing
// anyway) followed by "Abbrechen" on the document's question. behalten
// checks the work after each stop. The document is marked changed for the
// second stop; the first holds whatever the caller left it as.
inline void AbgebrochenesBeendenBehaeltDieArbeit(const QString& frage, const QString& verwerfen,
                                                 const std::function<void()>& behalten)
{
    struct Beenden
    {
        Beenden() { Nachrichtenfenster::SetzeAnwendungWirdBeendet(true); }
        ~Beenden() { Nachrichtenfenster::SetzeAnwendungWirdBeendet(false); }
    } beenden;
    const QString dateiFrage = QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?");
    Meldungsfenster meldungen;
    meldungen.TasteSpaeter(frage, Qt::Key_Escape);
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(meldungen.Texte.size(), 1) << "Escape stops at the window's question";
    EXPECT_EQ(meldungen.Texte.at(0), frage);
    // A save question offers "Abbrechen"; a question whether to close anyway
    // is stopped by its "Nein".
    if (verwerfen == QStringLiteral("Nein")) {
        EXPECT_TRUE(meldungen.Knoepfe.at(0).contains(QStringLiteral("Abbrechen")));
    }
    {
        SCOPED_TRACE("after Escape");
        behalten();
    }

    KUVRADaten::aktuelleDatei->Geaendert = true;
    meldungen.KnopfSpaeter(frage, verwerfen);
    meldungen.KnopfSpaeter(dateiFrage, QStringLiteral("Abbrechen"));
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(meldungen.Texte.size(), 3);
    EXPECT_EQ(meldungen.Texte.at(1), meldungen.Texte.at(0));
    EXPECT_EQ(meldungen.Texte.at(2), dateiFrage);
    SCOPED_TRACE(("after " + verwerfen + " and Abbrechen").toStdString());
    behalten();
}

// The document closes with "Nein" to the window's save question (its text is
// frage) and to the document's, then every window closes. Returns the
// recorder that took any question asked after the two.
inline std::shared_ptr<DialogRecorder> DateiOhneSichernSchliessen(const QString& frage)
{
    {
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(frage, QStringLiteral("Nein"));
        meldungen.KnopfSpaeter(QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"),
                               QStringLiteral("Nein"));
        EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
        EXPECT_EQ(meldungen.Texte.size(), 2);
    }
    auto danach = DialogRecorder::Installieren();
    Nachrichtenzentrum::AlleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return danach;
}
