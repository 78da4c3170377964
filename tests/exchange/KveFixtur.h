/*
 * Builds the bytes of a result file in any layout from version 1 to 11, so that a reader can be
 * tested without stored samples. A test sets the course data in Kve and adds one Satz per student,
 * and Bytes() writes everything in one pass, with Version deciding which fields appear and how
 * texts are stored. A Satz holds the values of both layouts side by side, and only those of the
 * chosen version reach the output.
 */
#pragma once

// The teachers' result files (".kve") in their old and new layouts, written
// from the format's description with the fixture's own big-endian writer.

#include "NotenFixtur.h"

#include <QString>

#include <utility>
#include <vector>

namespace Kvefixtur
{
struct Eintrag
{
    QString ID, Bezeichnung, Wert;
};

// One student's record of a result file.
struct Satz
{
    qint64 ID = 0;
    QString Kennung;
    QString Name;
    std::vector<Eintrag> Eintraege; // versions 10 and 11
    // The fixed fields of versions 1 to 9.
    QString Note;
    qint64 Fehl = 0, Unent = 0;
    QString Hinweis, Zusatz;
    std::vector<std::pair<QString, QString>> Zusatznoten; // version 9
};

struct Kve
{
    bool Ergebnis = true;
    qint64 Version = 11;
    bool Abitur = false;
    bool Importiert = false;
    qint64 Halbjahr = 1;
    QString Fach = QStringLiteral("D");
    QString KursArt = QStringLiteral("GK");
    qint64 Nummer = 1;
    // Written as it stands and not derived from Saetze, so a test that changes the students has to
    // adjust it too if both are to agree.
    QString Kursschueler = QStringLiteral(",1,2,");
    bool Warnung = false;
    QString Warnschueler = QStringLiteral(",");
    std::vector<Satz> Saetze;

    QByteArray Bytes() const
    {
        Roh r;
        // From version 3 on these texts are scrambled (V), before that they are plain short texts
        // (P). Texts written with P directly stay plain in all versions.
        const auto text = [&](const QString& t) { return Version >= 3 ? r.V(t) : r.P(t); };
        r.Bool(Ergebnis).I16(Version);
        if (Version >= 4)
            r.Bool(Abitur);
        r.Bool(Importiert).I16(Halbjahr).P(QStringLiteral("EF.1")).P(QStringLiteral("Halbjahr EF.1"));
        // The number of flags does not grow steadily: version 5 has 4, version 7 has 6, version 9
        // has 4 again and version 10 none.
        const int flaggen = Version >= 6 && Version <= 8 ? 6 : (Version <= 9 ? 4 : 0);
        for (int i = 0; i < flaggen; ++i)
            r.Bool(true);
        text(Fach);
        text(QStringLiteral("Deutsch"));
        text(KursArt);
        r.I16(Nummer);
        text(QStringLiteral("Meier"));
        r.M(Kursschueler);
        if (Version >= 10) {
            r.Bool(Warnung);
            // The set of warned students exists only behind a true flag; with false the number of
            // students follows at once.
            if (Warnung)
                r.M(Warnschueler);
        }
        r.I16(qint64(Saetze.size()));
        for (const Satz& s : Saetze) {
            r.I32(s.ID).P(s.Kennung);
            Version >= 3 ? r.V(s.Name) : r.P(s.Name);
        }
        // The students are counted and walked a second time, now for their results; the ID links
        // each result to its name record above.
        r.I16(qint64(Saetze.size()));
        for (const Satz& s : Saetze) {
            r.P(Fach).I32(s.ID);
            if (Version >= 10) {
                r.I16(qint64(s.Eintraege.size()));
                for (const Eintrag& e : s.Eintraege)
                    r.P(e.ID).P(e.Bezeichnung).P(e.Wert);
                // Versions 10 and 11 carry the results as free entries, so the fixed fields below
                // must not follow.
                continue;
            }
            r.P(s.Note).I16(s.Fehl).I16(s.Unent);
            if (Version >= 6)
                r.P(s.Hinweis);
            if (Version >= 6 && Version <= 8)
                r.P(s.Zusatz);
            if (Version == 9) {
                r.I16(qint64(s.Zusatznoten.size()));
                for (const auto& [id, note] : s.Zusatznoten)
                    r.P(id).P(note);
            }
        }
        return r.b;
    }
};

// Puts the same mark 11 and the same 4 missed hours into the entries and into the fixed fields, so
// one record gives equal results in old and new versions.
inline Satz Standardsatz(qint64 id, const QString& kennung, const QString& name)
{
    Satz s;
    s.ID = id;
    s.Kennung = kennung;
    s.Name = name;
    s.Eintraege = {{QString(), QStringLiteral("Note"), QStringLiteral("11")},
                   {QString(), QStringLiteral("Fehlstunden"), QStringLiteral("4")}};
    s.Note = QStringLiteral("11");
    s.Fehl = 4;
    return s;
}
} // namespace Kvefixtur
