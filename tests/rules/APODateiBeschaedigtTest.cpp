/*
 * Damages the bytes of a good rule file and checks that reading refuses them. Bytes(Quelle())
 * supplies the good file, the tests cut or patch it, and Lesen has to return null, in most cases
 * with an error text. The tests that work on a path go through APODatei's own file functions,
 * where failure arrives as an APOFehler.
 */
#include "APOTestdaten.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace APOTestdaten;

namespace
{
// Replaces the first occurrence of muster, which the test expects to find.
QByteArray Ersetzt(QByteArray bytes, const QByteArray& muster, const QByteArray& durch)
{
    // A missing pattern marks the test as failed but does not stop it, so the guard below keeps
    // replace() from being called with position -1.
    const qsizetype stelle = bytes.indexOf(muster);
    EXPECT_GE(stelle, 0) << "Muster nicht gefunden: " << muster.toHex().toStdString();
    if (stelle >= 0)
        bytes.replace(stelle, muster.size(), durch);
    return bytes;
}
} // namespace

TEST(APODateiBeschaedigt, JedeAbgeschnitteneDateiScheitertMitMeldung)
{
    const QByteArray ganz = Bytes(Quelle());
    // The uncut bytes must be readable, or the failures below would say nothing about the cut.
    ASSERT_NE(Lesen(ganz), nullptr);
    // Every cut, at every field boundary and inside every field.
    for (qsizetype n = 0; n < ganz.size(); ++n) {
        // Declared inside the loop so that a message left by an earlier cut cannot satisfy the
        // check for this one.
        QString fehler;
        EXPECT_EQ(Lesen(ganz.left(n), &fehler), nullptr)
            << "abgeschnitten nach " << n << " von " << ganz.size() << " Bytes";
        EXPECT_FALSE(fehler.isEmpty()) << "abgeschnitten nach " << n;
    }
}

TEST(APODateiBeschaedigt, NegativeLaengenWerdenAbgewiesen)
{
    const QByteArray ganz = Bytes(Quelle());
    struct Fall
    {
        const char* was;
        QByteArray muster, durch;
    };
    // Each pattern is a big-endian 16-bit length followed by the start of its text, and only the
    // length changes: 2 becomes -2, 5 becomes -32768, 15 becomes -16, 2 becomes -1. The explicit
    // sizes are needed because the patterns begin with a zero byte. "B2" is a literal of its own
    // because B would otherwise continue the hex escape.
    const Fall faelle[] = {
        {"Text16 einer Prüfung", QByteArray("\x00\x02\xc3\xa4", 4), QByteArray("\xff\xfe\xc3\xa4", 4)},
        {"Menge eines Halbjahres", QByteArray("\x00\x05,E,F,", 7), QByteArray("\x80\x00,E,F,", 7)},
        {"Ziel einer Markierungsliste", QByteArray("\x00\x0f(0,1>", 7), QByteArray("\xff\xf0(0,1>", 7)},
        {"Text16 eines GeR-Bereichs",
         QByteArray("\x00\x02"
                    "B2",
                    4),
         QByteArray("\xff\xff"
                    "B2",
                    4)},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        EXPECT_EQ(Lesen(Ersetzt(ganz, f.muster, f.durch), &fehler), nullptr) << f.was;
        EXPECT_FALSE(fehler.isEmpty()) << f.was;
    }
}

TEST(APODateiBeschaedigt, LaengeUeberDasEndeHinausWirdAbgewiesen)
{
    QByteArray bytes = Bytes(Quelle());
    // The Land "NRW" claims 200 bytes.
    bytes = Ersetzt(bytes, QByteArray("\x03NRW"), QByteArray("\xc8NRW"));
    EXPECT_EQ(Lesen(bytes), nullptr);
}

TEST(APODateiBeschaedigt, RiesigeAnzahlenWerdenVorDemAnlegenAbgewiesen)
{
    const QByteArray ganz = Bytes(Quelle());
    // The subject list follows the header (6 bytes) and the Land (4 bytes).
    for (const QByteArray& anzahl : {QByteArray("\x7f\xff", 2), QByteArray("\x40\x00", 2)}) {
        QByteArray bytes = ganz;
        // Overwrites the last index in place with 32767 or 16384. Both are positive, so a check
        // for negative numbers alone would let them through, while the file holds far too few
        // bytes for so many entries.
        bytes.replace(10, 2, anzahl);
        QString fehler;
        EXPECT_EQ(Lesen(bytes, &fehler), nullptr) << anzahl.toHex().toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
    // A version whose marking list claims 32767 entries.
    Json q = Quelle();
    // An empty marking list is stored as last index -1, the bytes ff ff, which the assertion below
    // expects at the computed place.
    q["Versionen"][0]["Markierungen"] = Json::array();
    QByteArray bytes = Bytes(q);
    const QByteArray vorher = QByteArray("\x00\x00\x00\x07", 4); // one group, its ID 7
    const qsizetype gruppe = bytes.indexOf(vorher);
    ASSERT_GE(gruppe, 0);
    // Skips 20 bytes from the group list: 4 for index and ID, 1 + 8 for the name with its length
    // byte, 2 + 5 for the set with its 16-bit length.
    const qsizetype markierungen = gruppe + 4 + 1 + 8 + 2 + 5; // name "Sprachen", set ",D,E,"
    ASSERT_EQ(bytes.mid(markierungen, 2), QByteArray("\xff\xff", 2));
    bytes.replace(markierungen, 2, QByteArray("\x7f\xff", 2));
    EXPECT_EQ(Lesen(bytes), nullptr);
}

TEST(APODateiBeschaedigt, AusDateiLesenNenntDieDatei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kaputt.apo"));
    Schreiben(pfad, Bytes(Quelle()).left(40));
    try {
        APODatei::AusDateiLesen(pfad);
        FAIL() << "keine Ausnahme";
    } catch (const APOFehler& e) {
        EXPECT_TRUE(e.Meldung().contains(QStringLiteral("»kaputt.apo«"))) << e.Meldung().toStdString();
        EXPECT_TRUE(e.Meldung().contains(QStringLiteral("beschädigt"))) << e.Meldung().toStdString();
    }
    Json q = Quelle();
    q["Format"] = 9;
    Schreiben(pfad, Bytes(q));
    EXPECT_THROW(APODatei::AusDateiLesen(pfad), APOFehler);
    EXPECT_THROW(APODatei::AusDateiLesen(ordner.filePath(QStringLiteral("fehlt.apo"))), APOFehler);
}

TEST(APODateiSchreiben, ZuLangerTextWirdAbgewiesenUndLaesstDieAlteDateiStehen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("a.apo"));
    const QByteArray vorher = Bytes(Quelle());
    Schreiben(pfad, vorher);
    auto datei = Lesen(vorher);
    ASSERT_NE(datei, nullptr);
    // The Land is stored behind a single length byte, so 255 bytes is the limit and 300 cannot be
    // written.
    datei->APOLand = QString(300, QLatin1Char('x'));
    EXPECT_THROW(datei->InDateiSchreiben(pfad), APOFehler);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The refused write must leave the earlier contents byte for byte, so the target may not be
    // emptied before the failure is known.
    EXPECT_EQ(f.readAll(), vorher);
}
