// New students on the sample school: every student in the document has a
// number of his own, whatever windows do meanwhile. Two new-student windows
// store two students; a later save of one of them never turns him into the
// other, in the document and in the saved file; and a document that holds
// one number for two students opens with both, each with a number of his
// own.

#include "Schreiberfixtur.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/blocking/Blockungsbefehle.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/student/Schuelerfensterbefehle.h"
#include "ui/student/SchuelerfensterOeffner.h"

#include <QCheckBox>
#include <QRadioButton>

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

    // How many courses of the current blocking hold the number.
    static qint64 KurseMit(qint64 id)
    {
        const BlockungPtr b = KUVRADaten::alleBlockungen->AktuelleBlockung(KUVRADaten::AktuellesHalbjahr());
        qint64 anzahl = 0;
        for (qint64 t = 0; b && t <= b->TeilBlockungMax(); ++t) {
            const TeilblockungPtr teil = b->TeilBlockungZeigen(t);
            for (qint64 g = 0; g <= teil->KursgruppenMax(); ++g)
                for (qint64 k = 1; k <= teil->KursgruppeZeigen(g)->Kurszahl(); ++k)
                    anzahl += teil->KursgruppeZeigen(g)->ZeigeKurs(k)->Schueler->Enthalten(id) ? 1 : 0;
        }
        return anzahl;
    }

    // The names the blocking window lists under "nicht verteilte Schüler"
    // for the whole blocking, opened through its menu command.
    static QStringList NichtVerteilt()
    {
        Blockungsbefehle::Binden();
        EXPECT_EQ(Menuebefehle::Ausfuehren(QStringLiteral("OrgaBlocken")), std::optional<bool>(true));
        BlockFenster* f = Einzelfenster<BlockFenster>::Vorhanden();
        if (f == nullptr) {
            ADD_FAILURE() << "no blocking window";
            return {};
        }
        f->findChildren<QRadioButton*>(QStringLiteral("RadioButtonUmwahl"))[1]->click();
        if (f->CheckBoxNurTeilblockung()->isChecked())
            f->CheckBoxNurTeilblockung()->click();
        QStringList namen;
        for (qint64 z = 0; z < f->Umwahlinhalt()->Zeilenzahl(); ++z)
            namen << f->Umwahlinhalt()->Zelle(z, 2);
        return namen;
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
// his own, and says once who was given a new one. The blocking lists him
// among the students not distributed, and its courses keep the first. The
// window of the second stores into him, and the first stays as he was.
TEST_F(NeueSchueler, EinDokumentMitEinerNummerFuerZweiOeffnetMitBeiden)
{
    Oeffnen();
    const qint64 anzahl = Liste().AnzahlSchueler();
    const std::shared_ptr<Schueler> erster = Liste().Zeigen(1);
    const std::shared_ptr<Schueler> zweiter = Liste().Zeigen(2);
    const QString nameErster = erster->Name();
    const QString nameZweiter = zweiter->Name();
    const QString strasseErster = erster->Basis->Strasse;
    const qint64 nummer = erster->internID;
    const qint64 kurseErster = KurseMit(nummer);
    ASSERT_GT(kurseErster, 0);
    ASSERT_GT(KurseMit(zweiter->internID), 0);
    // The plans know the number once, for the first, as the stores of two
    // windows under one number left them; the second takes it in place, as
    // a damaged list would hold it, and the document is saved so.
    Menge weg;
    weg.Einfuegen(zweiter->internID);
    Nachrichtenzentrum::MessageSchuelerLoeschen(weg);
    zweiter->internID = nummer;
    KUVRADaten::DateiSpeichern();

    Oeffnen();
    EXPECT_EQ(Liste().AnzahlSchueler(), anzahl);
    NummernEigen();
    ASSERT_EQ(Liste().Zeigen(1)->Name(), nameErster);
    ASSERT_EQ(Liste().Zeigen(2)->Name(), nameZweiter);
    EXPECT_EQ(Liste().SchuelerID(1), nummer);
    const qint64 neu = Liste().SchuelerID(2);
    EXPECT_NE(neu, nummer);
    // One notice, in place of the beep, naming both and the one renumbered.
    ASSERT_EQ(beimOeffnen.size(), 1) << beimOeffnen.join('|').toStdString();
    EXPECT_TRUE(beimOeffnen.front().startsWith(
        QStringLiteral("Die Schüler „%1“ und „%2“ hatten dieselbe interne Nummer; „%2“ hat eine neue erhalten.\n\n")
            .arg(nameErster, nameZweiter)))
        << beimOeffnen.front().toStdString();
    EXPECT_TRUE(beimOeffnen.front().contains(QStringLiteral("bei den nicht verteilten Schülern")));
    EXPECT_EQ(aufnahme->Signaltoene, 0);
    // The courses keep the first; the second is in none and not distributed.
    EXPECT_EQ(KurseMit(nummer), kurseErster);
    EXPECT_EQ(KurseMit(neu), 0);
    EXPECT_EQ(NichtVerteilt(), QStringList {nameZweiter});
    EXPECT_TRUE(aufnahme->Meldungen.isEmpty()) << aufnahme->Meldungen.join('|').toStdString();
    AlleFensterZu();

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
