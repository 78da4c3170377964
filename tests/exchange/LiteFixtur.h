#pragma once

// A document for the light edition's files, built in code: a rule file with
// seven half-year entries (SI, EF.1 to Q2.1 and the Abitur), the subjects D
// and E, one regulation version with empty lists; two namesakes "Adler,
// Anna" (the first without subjects) and "Berg" with a language and a
// subject. Beside it the bytes of a choice file as its layout describes
// them, built with the test's own big-endian writer (NotenFixtur.h).

#include "NotenFixtur.h"

#include "exchange/WahlImport.h"
#include "student/Fremdsprachen.h"
#include "student/SprachKurs.h"

#include <vector>

class LiteTest : public ::testing::Test
{
protected:
    static constexpr qint64 Eintraege = 7; // half-year entries of the rule file
    static constexpr qint64 HMax = Eintraege - 2;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        auto apo = std::make_shared<APODatei>();
        apo->APODateiVersion = 10;
        apo->APODateiRelease = 3;
        apo->APOKennung = 27;
        apo->APOLand = QStringLiteral("NW");
        const QStringList kuerzel {QStringLiteral("SI"),   QStringLiteral("EF.1"), QStringLiteral("EF.2"),
                                   QStringLiteral("Q1.1"), QStringLiteral("Q1.2"), QStringLiteral("Q2.1"),
                                   QStringLiteral("ABI")};
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto hj = std::make_shared<Halbjahr>();
            hj->ID = h;
            hj->Kuerzel = kuerzel.at(h);
            hj->Bezeichnung = QStringLiteral("Halbjahr %1").arg(kuerzel.at(h));
            hj->erlaubteFaecher = std::make_shared<Menge>();
            if (h > 0)
                hj->erlaubteFaecher->Einfuegen(QStringLiteral("D"));
            hj->NotensystemID = h == 6 ? 2 : 1;
            apo->zHalbjahre.push_back(hj);
        }
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Deutsch"), QStringLiteral("D"), 5, 3));
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Englisch"), QStringLiteral("E"), 5, 3));
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 4;
        version->APOName = QStringLiteral("APO 2027");
        version->AllePruefungen = std::make_shared<Menge>();
        apo->APO.push_back(version);
        KUVRADaten::APODaten = apo;
        KUVRADaten::Init();
        WahlImport::SetzeOrdner(ordner.path());
    }
    void TearDown() override
    {
        WahlImport::SetzeOrdner(QString());
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    static std::shared_ptr<Schueler> Neu(qint64 id, const QString& name, const QString& vornamen,
                                         const QString& guid)
    {
        auto s = std::make_shared<Schueler>();
        s->internID = id;
        s->GUID = guid;
        s->Basis->Name = name;
        s->Basis->Vornamen = vornamen;
        s->Basis->Rufname = vornamen;
        s->Basis->APOVersion = 4;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }
    static void Belegen(Schueler& s, const QString& fach, qint64 h)
    {
        auto daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
        s.Laufbahn->FachdatenAnfuegen(daten);
        auto kurs = std::make_shared<::Kurs>();
        daten->KursEintragen(h, kurs);
    }
    static SprachKursPtr Sprache(const QString& fach, bool neu)
    {
        auto k = std::make_shared<SprachKurs>(fach);
        k->IstNeueSprache = neu;
        k->SIVon = 5;
        k->SIBis = 9;
        k->Von = 5;
        k->Bis = 15;
        k->GERHalbjahre = std::make_shared<Menge>();
        k->Noten = QStringList(HMax + 1, QString());
        k->Noten[1] = QStringLiteral("11");
        return k;
    }

    // A subject of a choice file's course path: abbreviation and the taken
    // half-years 1 to h (each with grade "10").
    struct Fachroh
    {
        QString Kuerzel;
        qint64 Kurse = HMax;
        QList<qint64> Belegt;
    };
    // A choice file as its layout gives it.
    struct Kvw
    {
        qint64 Version = 12;
        bool Gelesen = false, OK = true, NeuerSchueler = false;
        QString GUID;
        qint64 APO = 4;
        QString Name, Vornamen;
        QStringList Sprachen; // abbreviations, each SI 5 to 9
        std::vector<Fachroh> Faecher;

        QByteArray Bytes() const
        {
            Roh r;
            r.I16(Version).Bool(Gelesen).Bool(OK).Bool(NeuerSchueler).P(GUID).I16(APO).V(Name).V(Vornamen);
            r.I16(Sprachen.size());
            for (const QString& s : Sprachen) {
                r.P(s).I16(5).I16(9).I16(5).I16(9);
                for (qint64 h = 0; h <= HMax; ++h)
                    r.P(QString());
                r.Bool(false).P(QString()).M(QStringLiteral(",")).P(QString());
            }
            r.I16(qint64(Faecher.size()) - 1);
            for (const Fachroh& f : Faecher) {
                r.P(f.Kuerzel).M(QStringLiteral(",")).I16(f.Kurse);
                for (qint64 h = 1; h <= f.Kurse; ++h) {
                    const bool belegt = f.Belegt.contains(h);
                    r.Bool(belegt).P(belegt ? QStringLiteral("10") : QString()).M(QStringLiteral(",0,"));
                    r.I16(0).I16(0).P(QString()).I16(0);
                }
            }
            return r.b;
        }
    };

    QString Pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }
    static QByteArray Lies(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool Schreibe(const QString& pfad, const QByteArray& bytes)
    {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    void Ablegen(const QString& name, const Kvw& datei) const { ASSERT_TRUE(Schreibe(Pfad(name), datei.Bytes())); }

    QTemporaryDir ordner;
    DialogRecorderGuard rec;
};
