#pragma once

// A document for the grade files, built in code: a rule file with the
// half-years SI, EF.1 to Q2.2 and the Abitur (entry 7), EF.1 with a grade
// system of three grades, the Abitur with one of two; one kind of additional
// grade; three students with GUIDs and SchILD identifiers; a current
// blocking of EF.1 with a group D GK of two courses (the second without
// teacher) and M LK, and one of Q2.2 with M LK.
//
// Beside it, the bytes of the files as the format describes them, built
// without the program's stream: a big-endian writer and reader and the
// scrambler's shift (7 for the first character, one more for each next).

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Datenstrom.h"
#include "core/Menge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Halbjahr.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/ZusatzNoten.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "support/DialogRecorder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// The scrambler's shift for texts of the Basic Multilingual Plane below the
// surrogates, as the fixtures use them.
inline QString Verschoben(const QString& text, int richtung)
{
    QString aus = text;
    for (qsizetype i = 0; i < aus.size(); ++i)
        aus[i] = QChar(char16_t(aus.at(i).unicode() + richtung * (7 + i)));
    return aus;
}

// Big-endian bytes as the format describes them.
struct Roh
{
    QByteArray b;
    Roh& Bool(bool w)
    {
        b.append(char(w ? 1 : 0));
        return *this;
    }
    Roh& I16(qint64 w)
    {
        b.append(char((w >> 8) & 0xFF)).append(char(w & 0xFF));
        return *this;
    }
    Roh& I32(qint64 w)
    {
        for (int s = 24; s >= 0; s -= 8)
            b.append(char((w >> s) & 0xFF));
        return *this;
    }
    Roh& P(const QString& t)
    {
        const QByteArray u = t.toUtf8();
        b.append(char(u.size())).append(u);
        return *this;
    }
    Roh& V(const QString& t) { return P(Verschoben(t, 1)); }
    Roh& M(const QString& menge)
    {
        const QByteArray u = menge.toUtf8();
        return I16(u.size()), b.append(u), *this;
    }
};

// Reads such bytes; every read past the end sets Kaputt.
struct Leser
{
    explicit Leser(QByteArray bytes)
        : b(std::move(bytes))
    {
    }
    QByteArray b;
    qsizetype pos = 0;
    bool Kaputt = false;
    bool Da(qsizetype n)
    {
        if (pos + n > b.size()) {
            Kaputt = true;
            return false;
        }
        return true;
    }
    bool Bool()
    {
        if (!Da(1))
            return false;
        const char c = b.at(pos++);
        if (c != 0 && c != 1)
            Kaputt = true;
        return c == 1;
    }
    qint64 I8() { return Da(1) ? qint64(qint8(b.at(pos++))) : 0; }
    qint64 I16()
    {
        if (!Da(2))
            return 0;
        const qint16 w = qint16((uchar(b.at(pos)) << 8) | uchar(b.at(pos + 1)));
        pos += 2;
        return w;
    }
    qint64 I32()
    {
        if (!Da(4))
            return 0;
        quint32 w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | uchar(b.at(pos + i));
        pos += 4;
        return qint32(w);
    }
    QString P()
    {
        if (!Da(1))
            return {};
        const qsizetype n = uchar(b.at(pos++));
        if (!Da(n))
            return {};
        const QString t = QString::fromUtf8(b.mid(pos, n));
        pos += n;
        return t;
    }
    QString V() { return Verschoben(P(), -1); }
    QString M()
    {
        const qsizetype n = I16();
        if (n < 0 || !Da(n))
            return {};
        const QString t = QString::fromUtf8(b.mid(pos, n));
        pos += n;
        return t;
    }
    bool AmEnde() const { return !Kaputt && pos == b.size(); }
};

// A student that counts the new decisions on oral examinations.
class Notenschueler : public Schueler
{
public:
    int Muendlich = 0;
    void ErmittleMuendlichePruefung() override { ++Muendlich; }
};

class NotenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
        auto apo = std::make_shared<APODatei>();
        const QStringList kuerzel {QStringLiteral("SI"),   QStringLiteral("EF.1"), QStringLiteral("EF.2"),
                                   QStringLiteral("Q1.1"), QStringLiteral("Q1.2"), QStringLiteral("Q2.1"),
                                   QStringLiteral("Q2.2"), QStringLiteral("ABI")};
        const NotensystemPtr halbjahr =
            System({{"11", "gut", "11", 11}, {"10", "gut minus", "10", 10}, {"05", "mangelhaft", "05", 5}});
        const NotensystemPtr abitur = System({{"15", "sehr gut plus", "15", 15}, {"01", "ungenügend", "01", 1}});
        for (qint64 h = 0; h < kuerzel.size(); ++h) {
            auto hj = std::make_shared<Halbjahr>();
            hj->ID = h;
            hj->Kuerzel = kuerzel.at(h);
            hj->Bezeichnung = QStringLiteral("Halbjahr %1").arg(kuerzel.at(h));
            hj->dasNotensystem = h == 7 ? abitur : halbjahr;
            apo->zHalbjahre.push_back(hj);
        }
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Deutsch"), QStringLiteral("D"), 5, 3));
        apo->FachAnfuegen(std::make_shared<Fach>(QStringLiteral("Mathematik"), QStringLiteral("M"), 5, 3));
        auto version = std::make_shared<APOGost>();
        version->APOVersion = 1;
        version->AllePruefungen = std::make_shared<Menge>();
        apo->APO.push_back(version);
        KUVRADaten::APODaten = apo;
        KUVRADaten::Init();
        KUVRADaten::EinstellungProgramm->KursDefizitGrenzeEPH = 3;
        KUVRADaten::EinstellungProgramm->KursDefizitGrenzeQ = 4;
        KUVRADaten::BasisZusatzNoten->Anfuegen(
            std::make_shared<ZusatzNote>(QStringLiteral("K1"), QStringLiteral("Mündlich")));
        KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("MEI"), QStringLiteral("Meier")));

        Adler = Neu(1, QStringLiteral("Adler"), QStringLiteral("Anna"), QStringLiteral("GUIDADLER00000001"),
                    QStringLiteral("S1"));
        Berg = Neu(2, QStringLiteral("Berg"), QStringLiteral("Björn"), QStringLiteral("GUIDBERG000000002"),
                   QStringLiteral("S2"));
        Cramer =
            Neu(3, QStringLiteral("Cramer"), QStringLiteral("Clara"), QStringLiteral("GUIDCRAMER0000003"), QString());
        // D in EF.1: Adler with markings 3 and 11, Berg with 4 and 5, Cramer
        // with 11; M in EF.1 and Q2.2 for Adler (Abitur subject 1) and
        // Berg (Abitur subject 4).
        KursVon(*Adler, QStringLiteral("D"), 1, {3, 11});
        KursVon(*Berg, QStringLiteral("D"), 1, {4, 5});
        KursVon(*Cramer, QStringLiteral("D"), 1, {11});
        KursVon(*Adler, QStringLiteral("M"), 1, {1});
        KursVon(*Adler, QStringLiteral("M"), 6, {1, 5});
        KursVon(*Berg, QStringLiteral("M"), 6, {4});
        Adler->Abitur->LiefereAbiturfach(1)->Kuerzel = QStringLiteral("M");
        Berg->Abitur->LiefereAbiturfach(4)->Kuerzel = QStringLiteral("M");

        auto ef = std::make_shared<::Blockung>(QStringLiteral("EF"), 1);
        ef->Aktuell = true;
        auto teil = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 1, 6);
        auto d = Gruppe(*teil, QStringLiteral("D"), QStringLiteral("GK"));
        KursIn(*d, QStringLiteral("MEI"), {1, 2});
        KursIn(*d, QString(), {3});
        auto m = Gruppe(*teil, QStringLiteral("M"), QStringLiteral("LK"));
        KursIn(*m, QStringLiteral("MEI"), {1});
        ef->TeilBlockungAnfuegen(teil);
        KUVRADaten::alleBlockungen->Anfuegen(ef);
        auto q = std::make_shared<::Blockung>(QStringLiteral("Q2"), 6);
        q->Aktuell = true;
        auto teilQ = std::make_shared<Teilblockung>(QStringLiteral("Schiene"), 6, 6);
        auto mq = Gruppe(*teilQ, QStringLiteral("M"), QStringLiteral("LK"));
        KursIn(*mq, QStringLiteral("MEI"), {1, 2, 3});
        q->TeilBlockungAnfuegen(teilQ);
        KUVRADaten::alleBlockungen->Anfuegen(q);
    }
    void TearDown() override
    {
        KUVRADaten::Zuruecksetzen();
        Nachrichtenzentrum::Init();
    }

    struct NoteRoh
    {
        const char* k;
        const char* b;
        const char* p;
        qint64 w;
    };
    static NotensystemPtr System(std::initializer_list<NoteRoh> noten)
    {
        Roh r;
        r.I16(1).P(QStringLiteral("Punkte")).I16(qint64(noten.size()) - 1);
        for (const NoteRoh& n : noten)
            r.P(QString::fromUtf8(n.k)).P(QString::fromUtf8(n.b)).P(QString::fromUtf8(n.p)).I16(n.w);
        Datenstrom strom(r.b);
        auto system = std::make_shared<Notensystem>(strom);
        EXPECT_TRUE(strom.Ok());
        return system;
    }
    static std::shared_ptr<Notenschueler> Neu(qint64 id, const QString& name, const QString& rufname,
                                              const QString& guid, const QString& schild)
    {
        auto s = std::make_shared<Notenschueler>();
        s->internID = id;
        s->GUID = guid;
        s->SchildKennung = schild;
        s->Basis->Name = name;
        s->Basis->Rufname = rufname;
        KUVRADaten::alleSchueler->Ersetzen(0, s);
        return s;
    }
    static void KursVon(Schueler& s, const QString& fach, qint64 h, std::initializer_list<qint64> marken)
    {
        FachDatenPtr daten = s.Laufbahn->FindeFachdaten(fach);
        if (!daten) {
            daten = std::make_shared<FachDaten>(fach, std::make_shared<Menge>());
            s.Laufbahn->FachdatenAnfuegen(daten);
        }
        auto kurs = std::make_shared<::Kurs>();
        for (const qint64 m : marken)
            kurs->Markierung->Einfuegen(m);
        daten->KursEintragen(h, kurs);
    }
    static KursgruppePtr Gruppe(Teilblockung& teil, const QString& fach, const QString& art)
    {
        auto gruppe = std::make_shared<Kursgruppe>(fach, QString());
        gruppe->KursArt = art;
        teil.Kursgruppenliste->Anfuegen(gruppe);
        return gruppe;
    }
    static void KursIn(Kursgruppe& gruppe, const QString& lehrer, std::initializer_list<qint64> schueler)
    {
        auto kurs = std::make_shared<KursDaten>();
        kurs->SetzeLehrerKuerzel(lehrer);
        for (const qint64 s : schueler)
            kurs->Schueler->Einfuegen(s);
        gruppe.KursAnfuegen(kurs);
    }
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
    QString Pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    QTemporaryDir ordner;
    std::shared_ptr<Notenschueler> Adler;
    std::shared_ptr<Notenschueler> Berg;
    std::shared_ptr<Notenschueler> Cramer;
    DialogRecorderGuard rec;
};
