#pragma once

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "settings/Textdaten.h"
#include "student/Schueler.h"

#include "AlteFormen.h"
#include "Umgebung.h"

#include <QList>
#include <QStringList>

// A document with a rule file of six half-years, the subjects D, E, M, PH, BI
// and F (F a new foreign language, E a continued one), two regulation
// versions numbered 3 and 7, and one individual text module.
class Schuelerumgebung
{
public:
    Schuelerumgebung()
    {
        apo = Dokumentumgebung::SetzeRegeldatei(6,
                                                {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("M"),
                                                 QStringLiteral("PH"), QStringLiteral("BI"), QStringLiteral("F")},
                                                QStringLiteral("F"), QStringLiteral("E"));
        for (qint64 nummer : {3, 7}) {
            auto version = std::make_shared<APOGost>();
            version->APOVersion = nummer;
            apo->APO.push_back(version);
        }
        // One individual text module, identifier 1.
        KUVRADaten::Basistexte->Anfuegen(
            std::make_shared<TextBaustein>(1, QStringLiteral("Laufbahnhinweis"), QStringLiteral("Standardtext")));
    }
    ~Schuelerumgebung() = default;

    Dokumentumgebung dokument;
    APODateiPtr apo;
};

// A subject row with taken courses in the half-years of the list (marking 0),
// grade "2" in each.
inline FachDatenPtr Fach(const QString& kuerzel, const QList<qint64>& halbjahre, qint64 fachmarkierung = -1)
{
    auto f = std::make_shared<FachDaten>(6);
    f->Fachkuerzel = kuerzel;
    if (fachmarkierung >= 0)
        f->Fachmarkierung->Einfuegen(fachmarkierung);
    for (qint64 h = 1; h <= 6; ++h) {
        const KursPtr k = f->KursZeigen(h);
        k->vorhanden = halbjahre.contains(h);
        k->Note = QStringLiteral("2");
    }
    return f;
}

// Writers of the student record in older format versions.
namespace AlteFormen
{
struct Schueler
{
    QString guid = QStringLiteral("ABCDEFGHIJKLMNOPQ"); // versions 24 on
    QString bid = QStringLiteral("B-17");               // versions 27 on
    qint64 internID = 42;
    QString schild = QStringLiteral("S-0042"); // versions 7 on
    Person person;
    QList<Fach> faecher;
    // Abitur: the four subjects' abbreviations and written grades.
    QStringList abiFaecher = {QString(), QString(), QString(), QString()};
    QStringList abiNoten = {QString(), QString(), QString(), QString()};
    QString bemerkung1 = QStringLiteral("Bemerkung"); // report card, half-year 1
    QList<QPair<bool, QString>> texte = {{true, QStringLiteral("Eigener Text")}};
};

inline void Schreibe(Datenstrom& s, qint64 version, const Schueler& x)
{
    if (version >= 24)
        s.SchreibePString(x.guid);
    if (version >= 27)
        s.SchreibePString(x.bid);
    s.SchreibeInt32(x.internID);
    if (version >= 7)
        s.SchreibePString(x.schild);
    Schreibe(s, version, x.person);
    s.SchreibeInt16(qint64(x.faecher.size()) - 1);
    for (const Fach& f : x.faecher)
        Schreibe(s, version, f);
    // The Abitur record has one form in every version.
    s.SchreibeBool(false);
    s.SchreibePString(QString());
    s.SchreibeInt16(4);
    for (qint64 k = 0; k < 4; ++k) {
        s.SchreibePString(x.abiFaecher.at(k));
        s.SchreibeBool(k == 3);
        s.SchreibeBool(false);
        s.SchreibePString(x.abiNoten.at(k));
        s.SchreibePString(QString());
    }
    // Report card: six half-years of ten texts.
    s.SchreibeInt16(6);
    for (qint64 h = 1; h <= 6; ++h) {
        for (qint64 t = 0; t < 10; ++t) {
            const QString text = (h == 1 && t == 1) ? x.bemerkung1 : QString();
            if (version <= 4) {
                const QByteArray b = text.toUtf8();
                s.SchreibeUInt8(b.size());
                s.SchreibeBytes(b);
            } else {
                s.SchreibeText16(text);
            }
        }
    }
    s.SchreibeInt16(x.texte.size());
    for (const auto& [vorhanden, text] : x.texte) {
        s.SchreibeBool(vorhanden);
        if (version <= 5)
            s.SchreibePString(text);
        else
            s.SchreibeText16(text);
    }
}

// A subject row of version 30 with taken courses of half-years 1 to 6.
inline Fach Fachzeile(const QString& kuerzel, const QString& markierung = QStringLiteral(","))
{
    Fach f;
    f.kuerzel = kuerzel;
    f.markierung = markierung;
    for (qint64 h = 1; h <= 6; ++h) {
        Kurs k;
        k.note = QStringLiteral("2");
        k.markierung = markierung == QStringLiteral(",") ? QStringLiteral(",0,") : markierung;
        f.kurse.append(k);
    }
    return f;
}
} // namespace AlteFormen
