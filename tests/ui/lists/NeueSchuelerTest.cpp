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
#include "exams/Klausurblock.h"
#include "exams/Klausurkurs.h"
#include "exams/Klausurplanung.h"
#include "exams/Klausurplanungen.h"
#include "ui/blocking/BlockFenster.h"
#include "ui/blocking/Blockungsbefehle.h"
#include "ui/core/Einzelfenster.h"
#include "ui/core/ListenModell.h"
#include "ui/student/Schuelerfensterbefehle.h"
#include "ui/student/SchuelerfensterOeffner.h"

#include <QCheckBox>
#include <QRadioButton>

#include <functional>
#include <vector>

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

    // Every part-blocking of every blocking, with its blocking's position.
    static void JedeTeilblockung(const std::function<void(qint64, qint64, Teilblockung&)>& tun)
    {
        for (qint64 b = 0; b <= KUVRADaten::alleBlockungen->MaxBlockung(); ++b) {
            const BlockungPtr blockung = KUVRADaten::alleBlockungen->Zeigen(b);
            for (qint64 t = 0; t <= blockung->TeilBlockungMax(); ++t)
                tun(b, t, *blockung->TeilBlockungZeigen(t));
        }
    }

    // Where the plans hold the number: each course of every blocking
    // ("Kurs blockung/teil/Fach Nr"), each block that counts it ("Block
    // blockung/teil/Nr"), each exam course that lists it ("Klausur
    // plan/block/Nr", with "schreibt" where he writes there).
    static QStringList Plaetze(qint64 id)
    {
        QStringList plaetze;
        JedeTeilblockung([&](qint64 b, qint64 t, Teilblockung& teil) {
            for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g) {
                const KursgruppePtr gruppe = teil.KursgruppeZeigen(g);
                for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k)
                    if (gruppe->ZeigeKurs(k)->Schueler->Enthalten(id))
                        plaetze << QStringLiteral("Kurs %1/%2/%3 %4").arg(b).arg(t).arg(gruppe->Fach).arg(k);
            }
            for (qint64 block = 1; block <= teil.Blockzahl; ++block)
                if (teil.SchuelerImBlock(block)->Enthalten(id))
                    plaetze << QStringLiteral("Block %1/%2/%3").arg(b).arg(t).arg(block);
        });
        const KlausurplanungenPtr& plaene = KUVRADaten::alleKlausurplanungen;
        for (qint64 p = 0; p <= plaene->MaxPlanung(); ++p)
            for (qint64 kb = 0; kb <= plaene->Zeigen(p)->MaxKlausurblock(); ++kb) {
                const KlausurblockPtr block = plaene->Zeigen(p)->ZeigeKlausurBlock(kb);
                for (qint64 k = 0; k <= block->MaxKurse(); ++k)
                    if (block->Zeigen(k)->Kursschueler.Enthalten(id))
                        plaetze << QStringLiteral("Klausur %1/%2/%3%4")
                                       .arg(p)
                                       .arg(kb)
                                       .arg(k)
                                       .arg(block->Zeigen(k)->Klausurschueler.Enthalten(id) ? " schreibt" : "");
            }
        return plaetze;
    }

    // The student count of every course of every blocking.
    static std::vector<qint64> Kursgroessen()
    {
        std::vector<qint64> groessen;
        JedeTeilblockung([&](qint64, qint64, Teilblockung& teil) {
            for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g)
                for (qint64 k = 1; k <= teil.KursgruppeZeigen(g)->Kurszahl(); ++k)
                    groessen.push_back(teil.KursgruppeZeigen(g)->ZeigeKurs(k)->Schueler->Anzahl());
        });
        return groessen;
    }

    // The groups of the current blocking's first part-blocking whose course
    // holds the student in the block, by block; -1 where none.
    static std::vector<qint64> GruppenNachBlock(const Teilblockung& teil, qint64 id)
    {
        std::vector<qint64> gruppen(static_cast<size_t>(teil.Blockzahl + 1), -1);
        for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g)
            for (qint64 k = 1; k <= teil.KursgruppeZeigen(g)->Kurszahl(); ++k) {
                const KursDatenPtr kurs = teil.KursgruppeZeigen(g)->ZeigeKurs(k);
                if (!kurs->Schueler->Enthalten(id))
                    continue;
                for (qint64 block = 1; block <= teil.Blockzahl; ++block)
                    if (kurs->Bloecke->Enthalten(block))
                        gruppen[static_cast<size_t>(block)] = g;
            }
        return gruppen;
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

// A document saved with one number for two students that were both placed:
// the number stands in the courses of each, and in the blocks where a course
// of the one's subjects and a course of the other's lie side by side, in
// two courses of one block. Opened, the one who keeps the number stays in
// every course, block and exam of his own, whichever of the two courses the
// block lists first; the places of the other's subjects go, the other is in
// no course and not distributed, and every course counts one student fewer
// only where the other sat. Saved and opened again, the plans stay so and no
// notice comes.
TEST_F(NeueSchueler, DerErsteBehaeltSeineKurseNebenDenenDesZweiten)
{
    Oeffnen();
    const BlockungPtr aktuell = KUVRADaten::alleBlockungen->AktuelleBlockung(KUVRADaten::AktuellesHalbjahr());
    ASSERT_TRUE(aktuell);
    // Two students with a block where the first's course of a subject the
    // second does not take comes before the second's course of a subject
    // the first does not take, and one where it comes after.
    const auto nebeneinander = [&](qint64 x, qint64 y, bool vorne) {
        for (qint64 t = 0; t <= aktuell->TeilBlockungMax(); ++t) {
            const Teilblockung& teil = *aktuell->TeilBlockungZeigen(t);
            const std::vector<qint64> gx = GruppenNachBlock(teil, x);
            const std::vector<qint64> gy = GruppenNachBlock(teil, y);
            for (size_t b = 1; b < gx.size(); ++b)
                if (gx[b] >= 0 && gy[b] >= 0 && (vorne ? gx[b] < gy[b] : gx[b] > gy[b]) &&
                    !teil.KursgruppeZeigen(gx[b])->FachSchueler->Enthalten(y) &&
                    !teil.KursgruppeZeigen(gy[b])->FachSchueler->Enthalten(x))
                    return true;
        }
        return false;
    };
    qint64 p = 0;
    qint64 q = 0;
    for (qint64 i = 1; i <= Liste().AnzahlSchueler() && p == 0; ++i)
        for (qint64 j = i + 1; j <= Liste().AnzahlSchueler() && p == 0; ++j)
            if (nebeneinander(Liste().SchuelerID(i), Liste().SchuelerID(j), true) &&
                nebeneinander(Liste().SchuelerID(i), Liste().SchuelerID(j), false)) {
                p = i;
                q = j;
            }
    ASSERT_GT(p, 0) << "no two students side by side in both orders";
    const std::shared_ptr<Schueler> erster = Liste().Zeigen(p);
    const std::shared_ptr<Schueler> zweiter = Liste().Zeigen(q);
    const QString nameZweiter = zweiter->Name();
    const qint64 nummer = erster->internID;
    const qint64 alt = zweiter->internID;
    // Where both take a subject, the second sits in the first's course or
    // in none, so that every course that holds the number is the one or the
    // other's.
    JedeTeilblockung([&](qint64, qint64, Teilblockung& teil) {
        for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g)
            for (qint64 k = 1; k <= teil.KursgruppeZeigen(g)->Kurszahl(); ++k) {
                const MengePtr schueler = teil.KursgruppeZeigen(g)->ZeigeKurs(k)->Schueler;
                if (teil.KursgruppeZeigen(g)->FachSchueler->Enthalten(nummer) && !schueler->Enthalten(nummer))
                    schueler->Entnehmen(alt);
            }
    });
    const QStringList plaetzeErster = Plaetze(nummer);
    ASSERT_TRUE(plaetzeErster.join(' ').contains(QStringLiteral("Klausur"))) << "he writes no exam";
    std::vector<qint64> groessen = Kursgroessen();
    {
        size_t i = 0;
        JedeTeilblockung([&](qint64, qint64, Teilblockung& teil) {
            for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g)
                for (qint64 k = 1; k <= teil.KursgruppeZeigen(g)->Kurszahl(); ++k, ++i)
                    groessen[i] -= teil.KursgruppeZeigen(g)->ZeigeKurs(k)->Schueler->Enthalten(alt) ? 1 : 0;
        });
    }
    // The plans name the second by the first's number, as the stores under
    // one number left them, and the document is saved so.
    JedeTeilblockung([&](qint64, qint64, Teilblockung& teil) {
        std::vector<MengePtr> mengen {teil.Umwahlen};
        for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g) {
            mengen.push_back(teil.KursgruppeZeigen(g)->FachSchueler);
            for (qint64 k = 1; k <= teil.KursgruppeZeigen(g)->Kurszahl(); ++k)
                mengen.push_back(teil.KursgruppeZeigen(g)->ZeigeKurs(k)->Schueler);
        }
        for (const MengePtr& m : mengen)
            if (m->Enthalten(alt)) {
                m->Entnehmen(alt);
                m->Einfuegen(nummer);
            }
    });
    zweiter->internID = nummer;
    KUVRADaten::DateiSpeichern();
    ASSERT_FALSE(KUVRADaten::aktuelleDatei->Geaendert) << aufnahme->Meldungen.join('\n').toStdString();

    Oeffnen();
    ASSERT_EQ(Liste().SchuelerID(p), nummer);
    const qint64 neu = Liste().SchuelerID(q);
    ASSERT_NE(neu, nummer);
    ASSERT_EQ(beimOeffnen.size(), 1) << beimOeffnen.join('|').toStdString();
    EXPECT_EQ(Plaetze(nummer), plaetzeErster);
    EXPECT_EQ(Plaetze(neu), QStringList());
    EXPECT_EQ(Kursgroessen(), groessen);
    EXPECT_EQ(NichtVerteilt(), QStringList {nameZweiter});
    AlleFensterZu();

    // "Sichern" keeps the new number and the plans as they are now.
    KUVRADaten::DateiSpeichern();
    Oeffnen();
    EXPECT_TRUE(beimOeffnen.isEmpty()) << beimOeffnen.join('|').toStdString();
    EXPECT_EQ(Liste().SchuelerID(p), nummer);
    EXPECT_EQ(Liste().SchuelerID(q), neu);
    EXPECT_EQ(Plaetze(nummer), plaetzeErster);
    EXPECT_EQ(Plaetze(neu), QStringList());
    EXPECT_EQ(Kursgroessen(), groessen);
    EXPECT_EQ(NichtVerteilt(), QStringList {nameZweiter});
}
