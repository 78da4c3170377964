#pragma once

#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Notenbereich.h"
#include "student/Schueler.h"

#include "SchuelerFixtur.h"

#include <QStringList>

#include <map>

// A student whose number expressions are plain decimal numbers, so that the
// results of the Abitur formulas can be worked out by hand: the evaluator
// reads the formula text as a number, consumes it as the real one does and
// records every text it was given, in order.
class Formelschueler : public Schueler
{
public:
    using Schueler::Schueler;

    float ErmittleZahl(QString& term) override
    {
        Ausgewertet << term;
        const float wert = term.toFloat();
        term.clear();
        return wert;
    }

    QStringList Ausgewertet;
};

// A regulation version of number 9 with formulas 1 to 64, each "0" unless
// given, and the limits 20 (61), 25 (62, 63) and 100 (64); installed in the
// rule file of the Schuelerumgebung.
inline std::shared_ptr<APOGost> Formelversion(const APODateiPtr& datei, const std::map<qint64, QString>& formeln,
                                              qint64 anzahl = 64)
{
    auto v = std::make_shared<APOGost>();
    v->APOVersion = 9;
    std::map<qint64, QString> alle = {{61, "20"}, {62, "25"}, {63, "25"}, {64, "100"}};
    for (const auto& [n, text] : formeln)
        alle[n] = text;
    for (qint64 n = 1; n <= anzahl; ++n) {
        const auto it = alle.find(n);
        v->BerechnungAnfuegen(
            std::make_shared<Berechnung>(n, QStringLiteral("Formel %1").arg(n), it == alle.end() ? "0" : it->second));
    }
    datei->APO.push_back(v);
    return v;
}

// The four examination grades entered (written 1 to 3, oral 4), no oral
// examination scheduled in 1 to 3: the examination is complete.
inline void AlleNotenEingetragen(Abiturdaten& a, const QString& note = QStringLiteral("3"))
{
    for (qint64 k = 1; k <= 3; ++k)
        a.LiefereAbiturfach(k)->NoteSchriftlich = note;
    a.LiefereAbiturfach(4)->SetzeMuendlicheNote(note);
}
