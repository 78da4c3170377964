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
// stop is Escape on the window's own question (its text ends in frage). The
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
    Meldungsfenster meldungen;
    meldungen.TasteSpaeter(Qt::Key_Escape);
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(meldungen.Texte.size(), 1) << "Escape stops at the window's question";
    EXPECT_TRUE(meldungen.Texte.at(0).endsWith(frage)) << meldungen.Texte.at(0).toStdString();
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
    meldungen.KnopfSpaeter(verwerfen);
    meldungen.KnopfSpaeter(QStringLiteral("Abbrechen"));
    EXPECT_FALSE(KUVRADaten::DateiGeschlossen());
    ASSERT_EQ(meldungen.Texte.size(), 3);
    EXPECT_EQ(meldungen.Texte.at(1), meldungen.Texte.at(0));
    EXPECT_EQ(meldungen.Texte.at(2), QStringLiteral("Soll die aktuell geöffnete Datei gesichert werden?"));
    SCOPED_TRACE(("after " + verwerfen + " and Abbrechen").toStdString());
    behalten();
}

// The document closes with "Nein" to the window's save question and to the
// document's, then every window closes. Returns the recorder that took any
// question asked after the two.
inline std::shared_ptr<DialogRecorder> DateiOhneSichernSchliessen()
{
    {
        Meldungsfenster meldungen;
        meldungen.KnopfSpaeter(QStringLiteral("Nein"));
        meldungen.KnopfSpaeter(QStringLiteral("Nein"));
        EXPECT_TRUE(KUVRADaten::DateiGeschlossen());
        EXPECT_EQ(meldungen.Texte.size(), 2);
    }
    auto danach = DialogRecorder::Installieren();
    Nachrichtenzentrum::AlleFensterSchliessen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return danach;
}
