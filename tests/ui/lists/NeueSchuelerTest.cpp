// New students on the sample school: every student in the document has a
// number of his own, whatever windows do meanwhile. Two new-student windows
// store two students; a later save of one of them never turns him into the
// other, in the document and in the saved file; and a document that holds
// one number for two students opens with both, each with a number of his
// own.

#include "Schreiberfixtur.h"

#include "ui/student/Schuelerfensterbefehle.h"
#include "ui/student/SchuelerfensterOeffner.h"

namespace
{
class NeueSchueler : public ListenUeberSchuelerfenster
{
protected:
    static Schuelerliste& Liste() { return *KUVRADaten::alleSchueler; }

    // "Schüler › Neu": the window the command opens.
    static Schuelerfenster* NeuesFenster()
    {
        const QList<Schuelerfenster*> vorher = Offen<Schuelerfenster>();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("DatenEingeben")), std::optional<bool>(true));
        for (Schuelerfenster* f : Offen<Schuelerfenster>())
            if (!vorher.contains(f))
                return f;
        ADD_FAILURE() << "no new-student window";
        return nullptr;
    }

    // Name, first names and identifier typed into the window's "Daten" tab.
    static void Eingeben(Schuelerfenster& f, const QString& name, const QString& vornamen, const QString& kennung)
    {
        TippenInDaten(f, f.Daten()->EditName(), name);
        TippenInDaten(f, f.Daten()->EditVorname(), vornamen);
        TippenInDaten(f, f.Daten()->EditKennung(), kennung);
    }

    // The stored student with the identifier; nullptr for none or several.
    static std::shared_ptr<Schueler> MitKennung(const QString& kennung)
    {
        std::shared_ptr<Schueler> gefunden;
        for (qint64 p = 1; p <= Liste().AnzahlSchueler(); ++p)
            if (Liste().Zeigen(p)->SchildKennung == kennung) {
                if (gefunden)
                    return nullptr;
                gefunden = Liste().Zeigen(p);
            }
        return gefunden;
    }

    // Every student carries a number no other student carries.
    static void NummernEigen()
    {
        EXPECT_EQ(Liste().Schuelermenge()->Anzahl(), Liste().AnzahlSchueler()) << "a number carried twice";
    }
};
} // namespace

// Schüler › Neu twice, as at the start of a year: A's "Sichern" asks nothing
// of B, each stores a student of his own, and Neumann's window, opened from
// the list later, stores his street into Neumann, not into Neuhaus.
TEST_F(NeueSchueler, ZweiNeueSchuelerfensterSpeichernJeEinenSchueler)
{
    Oeffnen();
    Schuelerfensterbefehle::Binden();
    const qint64 anzahl = Liste().AnzahlSchueler();
    QPointer<Schuelerfenster> a = NeuesFenster();
    QPointer<Schuelerfenster> b = NeuesFenster();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->Steuerung().derSchueler->internID, b->Steuerung().derSchueler->internID);
    Eingeben(*a, QStringLiteral("Neumann"), QStringLiteral("Kim"), QStringLiteral("K-9001"));
    Eingeben(*b, QStringLiteral("Neuhaus"), QStringLiteral("Kim"), QStringLiteral("K-9002"));

    a->zToolSichern->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(b) << "the other new-student window stays open";
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << rec->Anfragen.front().Nachricht.toStdString();
    EXPECT_TRUE(b->zToolSichern->isEnabled()) << "its edits are still its own";
    EXPECT_EQ(b->Steuerung().derSchueler->Basis->Name, QStringLiteral("Neuhaus"));
    b->zToolSichern->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rec->Anfragen.isEmpty()) << rec->Anfragen.front().Nachricht.toStdString();

    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl + 2);
    NummernEigen();
    const auto neumann = MitKennung(QStringLiteral("K-9001"));
    const auto neuhaus = MitKennung(QStringLiteral("K-9002"));
    ASSERT_TRUE(neumann && neuhaus);
    EXPECT_EQ(neumann->Name(), QStringLiteral("Neumann, Kim"));
    EXPECT_EQ(neuhaus->Name(), QStringLiteral("Neuhaus, Kim"));
    AlleFensterZu();

    // Neumann's window, opened from the list, stores a street.
    SchuelerfensterOeffner::OeffnenNachID(neumann->internID);
    const QList<Schuelerfenster*> offen = Offen<Schuelerfenster>();
    ASSERT_EQ(offen.size(), 1);
    QPointer<Schuelerfenster> c = offen.front();
    TippenInDaten(*c, c->Daten()->EditStrasse(), QStringLiteral("Ringstr. 5"));
    c->zToolSichern->trigger();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Steuerung().derSchueler->Name(), QStringLiteral("Neumann, Kim"));
    ASSERT_TRUE(MitKennung(QStringLiteral("K-9001")) && MitKennung(QStringLiteral("K-9002")));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9001"))->Basis->Strasse, QStringLiteral("Ringstr. 5"));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9001"))->Name(), QStringLiteral("Neumann, Kim"));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9002"))->Basis->Strasse, QString());
    AlleFensterZu();

    // Saved and opened again: both, each with his number and identifier.
    KUVRADaten::DateiSpeichern();
    ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();
    Oeffnen();
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl + 2);
    NummernEigen();
    ASSERT_TRUE(MitKennung(QStringLiteral("K-9001")) && MitKennung(QStringLiteral("K-9002")));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9001"))->Name(), QStringLiteral("Neumann, Kim"));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9001"))->Basis->Strasse, QStringLiteral("Ringstr. 5"));
    EXPECT_EQ(MitKennung(QStringLiteral("K-9002"))->Name(), QStringLiteral("Neuhaus, Kim"));
}

// A document saved with one number for two students (as two new-student
// windows could store them before) opens with both, each with a number of
// his own; the window of the second stores into him, and the first stays as
// he was.
TEST_F(NeueSchueler, EinDokumentMitEinerNummerFuerZweiOeffnetMitBeiden)
{
    Oeffnen();
    const qint64 anzahl = Liste().AnzahlSchueler();
    const std::shared_ptr<Schueler> erster = Liste().Zeigen(1);
    const std::shared_ptr<Schueler> zweiter = Liste().Zeigen(2);
    const QString nameErster = erster->Name();
    const QString nameZweiter = zweiter->Name();
    const QString strasseErster = erster->Basis->Strasse;
    // The second takes the first's number in place, as a damaged list would
    // hold it, and the document is saved so.
    zweiter->internID = erster->internID;
    KUVRADaten::DateiSpeichern();

    Oeffnen();
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl);
    NummernEigen();
    ASSERT_EQ(Liste().Zeigen(1)->Name(), nameErster);
    ASSERT_EQ(Liste().Zeigen(2)->Name(), nameZweiter);
    EXPECT_NE(Liste().SchuelerID(1), Liste().SchuelerID(2));

    QPointer<Schuelerfenster> f = Schuelerfenster::Oeffnen(2);
    ASSERT_TRUE(f);
    TippenInDaten(*f, f->Daten()->EditStrasse(), QStringLiteral("Ringstr. 5"));
    f->zToolSichern->trigger();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Steuerung().derSchueler->Name(), nameZweiter);
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl);
    EXPECT_EQ(Liste().Zeigen(1)->Name(), nameErster);
    EXPECT_EQ(Liste().Zeigen(1)->Basis->Strasse, strasseErster);
    EXPECT_EQ(Liste().Zeigen(2)->Name(), nameZweiter);
    EXPECT_EQ(Liste().Zeigen(2)->Basis->Strasse, QStringLiteral("Ringstr. 5"));
}
