#include "exchange/Schluesselabgleich.h"

#include "core/Aufzaehlung.h"
#include "document/Schuelerliste.h"
#include "exchange/SchuelerImportZustand.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QStringList>

namespace Schluesselabgleich
{
namespace
{
const QString kNiemand = QStringLiteral(", so dass der Datensatz niemandem zugeordnet werden kann");

QString Text(const QString& text)
{
    return Schuelerliste::Schluesseltext(text);
}

// A stored student as the reasons name her: name, first names and what
// else tells her apart from another of the name.
QString Beschrieben(const Schueler& s)
{
    const Basisdaten& b = *s.Basis;
    QStringList merkmale;
    const QString geburt = Gespeichert(b.Geburtstag);
    merkmale << (geburt.isEmpty() ? QStringLiteral("ohne Geburtsdatum") : QStringLiteral("geboren ") + geburt);
    if (const QString kennung = Gespeichert(s.SchildKennung); !kennung.isEmpty())
        merkmale << QStringLiteral("Kennung ") + kennung;
    return Gespeichert(b.Name) + QStringLiteral(", ") + Gespeichert(b.Vornamen) + QStringLiteral(" (") +
        merkmale.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// How a part of the key that may be left open compares with a stored one.
enum class Teil { Gleich, Ergaenzt, Fehlt, Anders };

Teil Vergleichen(const QString& satz, const QString& gespeichert)
{
    if (satz == gespeichert)
        return Teil::Gleich;
    if (gespeichert.isEmpty())
        return Teil::Ergaenzt;
    if (satz.isEmpty())
        return Teil::Fehlt;
    return Teil::Anders;
}

Zuordnung Niemand(const QString& grund)
{
    return {Zuordnung::Ergebnis::Niemand, nullptr, grund};
}
} // namespace

QString Gespeichert(const QString& zelle)
{
    return zelle.trimmed().normalized(QString::NormalizationForm_C);
}

QString Datum(const QString& text)
{
    const QString datum = SchuelerImportZustand::Datumswert(SchuelerImportZustand::kZielGeburtsdatum, text);
    return datum.isEmpty() ? Gespeichert(text) : datum;
}

QString Schluesseltext(Art art, const Schluessel& s)
{
    switch (art) {
    case Art::Kennung: return Text(s.Kennung);
    case Art::Name: return Text(s.Name) + QChar(u'\0') + Text(s.Vornamen);
    case Art::Komplett:
        return Text(s.Name) + QChar(u'\0') + Text(s.Vornamen) + QChar(u'\0') + Text(Datum(s.Geburtsdatum));
    case Art::Ohne: break;
    }
    return {};
}

Zuordnung Zuordnen(const Schuelerliste& liste, Art art, const Schluessel& s, const Regeln& regeln)
{
    const QString name = Text(s.Name);
    const QString vornamen = Text(s.Vornamen);
    const bool nachNamen = art == Art::Name || art == Art::Komplett;

    // An empty key cell names nobody; a new student of it would have no
    // name, or be made again on every run.
    if (nachNamen) {
        const bool ohneVornamen = vornamen.isEmpty() && !regeln.VornamenOffen;
        if (name.isEmpty() && ohneVornamen)
            return Niemand(QStringLiteral("Name und Vornamen%1 sind leer").arg(regeln.Bezug) + kNiemand);
        if (name.isEmpty())
            return Niemand(QStringLiteral("Name%1 ist leer").arg(regeln.Bezug) + kNiemand);
        if (ohneVornamen)
            return Niemand(QStringLiteral("Vornamen%1 sind leer").arg(regeln.Bezug) + kNiemand);
    }
    if (art == Art::Kennung && Text(s.Kennung).isEmpty())
        return Niemand(QStringLiteral("Kennung%1 ist leer").arg(regeln.Bezug) + kNiemand);
    if (art == Art::Komplett && !s.Datumsfehler.isEmpty())
        return Niemand(s.Datumsfehler + kNiemand);

    QList<std::shared_ptr<Schueler>> passend;
    switch (art) {
    case Art::Ohne: break;
    case Art::Kennung: passend = liste.KennungsTraeger(s.Kennung); break;
    case Art::Name:
        for (const std::shared_ptr<Schueler>& t : liste.NamensTraeger(s.Name))
            if (Text(t->Basis->Vornamen) == vornamen)
                passend << t;
        break;
    case Art::Komplett: {
        // The birth date (and, where they are open, the first names): a
        // student whose key is the record's, else one who lacks what the
        // record gives; one who holds what the record lacks is no new one.
        const QString datum = Text(Datum(s.Geburtsdatum));
        QList<std::shared_ptr<Schueler>> ergaenzt;
        QList<std::shared_ptr<Schueler>> fehlt;
        bool ohneVornamen = false;
        bool ohneDatum = false;
        for (const std::shared_ptr<Schueler>& t : liste.NamensTraeger(s.Name)) {
            const QString tv = Text(t->Basis->Vornamen);
            const Teil v = regeln.VornamenOffen ? Vergleichen(vornamen, tv)
                : vornamen == tv                ? Teil::Gleich
                                                : Teil::Anders;
            const Teil d = Vergleichen(datum, Text(Datum(t->Basis->Geburtstag)));
            if (v == Teil::Anders || d == Teil::Anders)
                continue;
            if (v == Teil::Gleich && d == Teil::Gleich) {
                passend << t;
            } else if (v != Teil::Fehlt && d != Teil::Fehlt) {
                ergaenzt << t;
            } else {
                fehlt << t;
                ohneVornamen = ohneVornamen || v == Teil::Fehlt;
                ohneDatum = ohneDatum || d == Teil::Fehlt;
            }
        }
        if (passend.isEmpty())
            passend = ergaenzt;
        if (passend.isEmpty() && !fehlt.isEmpty()) {
            const QString teile = ohneVornamen && ohneDatum ? QStringLiteral("Vornamen und Geburtsdatum")
                : ohneVornamen                              ? QStringLiteral("Vornamen")
                                                            : QStringLiteral("Geburtsdatum");
            const QString ist = ohneVornamen ? QStringLiteral("sind") : QStringLiteral("ist");
            QStringList namen;
            for (const std::shared_ptr<Schueler>& t : std::as_const(fehlt))
                if (const QString n = Gespeichert(t->Basis->Name) + QStringLiteral(", ") +
                        Gespeichert(t->Basis->Vornamen);
                    !namen.contains(n))
                    namen << n;
            return Niemand(QStringLiteral("%1%2 %3 leer, und %4 %5 mit %1 gespeichert")
                               .arg(teile, regeln.Bezug, ist, Aufzaehlung::Text(namen),
                                    namen.size() == 1 ? QStringLiteral("ist") : QStringLiteral("sind")) +
                           kNiemand);
        }
        break;
    }
    }
    if (passend.size() == 1)
        return {Zuordnung::Ergebnis::Gefunden, passend.first(), QString()};
    if (passend.size() > 1) {
        QStringList beschrieben;
        for (const std::shared_ptr<Schueler>& t : std::as_const(passend))
            beschrieben << Beschrieben(*t);
        return Niemand(QStringLiteral("%1 %2 Schüler*innen, %3").arg(regeln.Passt).arg(passend.size()).arg(
                           Aufzaehlung::Text(beschrieben)) +
                       kNiemand + regeln.Rat);
    }
    if (Text(s.NeuerName).isEmpty())
        return Niemand(QStringLiteral("Name ist leer, und ohne Namen wird niemand angelegt"));
    return {};
}

std::shared_ptr<Schueler> Kennungsinhaber(const Schuelerliste& liste, const QString& kennung, qint64 ausser)
{
    for (const std::shared_ptr<Schueler>& t : liste.KennungsTraeger(kennung))
        if (t->internID != ausser)
            return t;
    return nullptr;
}
} // namespace Schluesselabgleich
