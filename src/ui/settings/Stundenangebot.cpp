#include "ui/settings/Stundenangebot.h"

#include "core/Nachrichtenzentrum.h"
#include "document/Schuelerliste.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "student/FachDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QRegularExpression>

#include <cmath>

const QString Stundenangebot::kKeine = QStringLiteral("-");

namespace
{
QString Zelle(qint64 stunden)
{
    return stunden != 0 ? QString::number(stunden) : Stundenangebot::kKeine;
}

// How many students of the list have the subject in their course path with a
// course in some half-year.
qint64 Belegungen(const Schuelerliste& liste, const QString& kuerzel)
{
    qint64 anzahl = 0;
    for (qint64 position = 1; position <= liste.AnzahlSchueler(); ++position) {
        const auto schueler = liste.Zeigen(position);
        const FachDatenPtr fach =
            schueler && schueler->Laufbahn ? schueler->Laufbahn->FindeFachdaten(kuerzel) : nullptr;
        if (!fach)
            continue;
        for (qint64 h = 0; h <= fach->HalbjahrMax(); ++h) {
            if (fach->KursVorhanden(h)) {
                ++anzahl;
                break;
            }
        }
    }
    return anzahl;
}

// The explanation of a basic-course withdrawal: each subject (its name and
// how many students take it) and what its courses count then.
QString GKErklaerung(const QList<QPair<QString, qint64>>& faecher)
{
    QStringList teile;
    for (const auto& [name, anzahl] : faecher) {
        const QString wer = anzahl == 0 ? QStringLiteral("keine Schülerin und kein Schüler belegt das Fach")
            : anzahl == 1               ? QStringLiteral("1 Schülerin oder Schüler belegt das Fach")
                                        : QStringLiteral("%1 Schülerinnen und Schüler belegen das Fach").arg(anzahl);
        teile << QStringLiteral("%1 (%2)").arg(name, wer);
    }
    return QStringLiteral("Sie haben die Kursart Grundkurs aus dem Fachangebot gelöscht: ") +
        teile.join(QStringLiteral(", ")) +
        QStringLiteral(".\nDie Grundkurse dieser Fächer zählen in den Laufbahnen der Schülerinnen und Schüler dann "
                       "mit 0 Wochenstunden!");
}
} // namespace

Stundenangebot Stundenangebot::Aus(const APODatei& apo)
{
    Stundenangebot s;
    const MengePtr angebot = apo.ErlaubteFaecherOberstufe();
    for (qint64 i = 0; i <= apo.FaecherMax(); ++i) {
        const auto fach = apo.FachZeigen(i);
        if (!fach || !angebot || !angebot->Enthalten(fach->Kuerzel))
            continue;
        s.Zeilen.append({i, fach->Kuerzel, fach->Bezeichnung, fach->LK > 0, Zelle(fach->LK), Zelle(fach->GK)});
    }
    return s;
}

qint64 Stundenangebot::Stunden(const QString& zelle)
{
    if (zelle == kKeine)
        return 0;
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch treffer = zahl.match(zelle);
    if (!treffer.hasMatch())
        return 0;
    const double wert = std::trunc(treffer.captured(1).toDouble());
    return std::isfinite(wert) && std::fabs(wert) < 1e15 ? static_cast<qint64>(wert) : 0;
}

bool Stundenangebot::WertErlaubt(const QString& text)
{
    return Stunden(text) <= 127;
}

bool Stundenangebot::TasteErlaubt(int taste, const QString& text)
{
    if (text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128)
        return true;
    switch (taste) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape: return true;
    default: return false;
    }
}

bool Stundenangebot::Geaendert(const APODatei& apo) const
{
    for (const Zeile& z : Zeilen) {
        const auto fach = apo.FachZeigen(z.Fach);
        if (!fach)
            continue;
        if (Stunden(z.LK) != fach->LK || Stunden(z.GK) != fach->GK)
            return true;
    }
    return false;
}

Menge Stundenangebot::Geloescht(const APODatei& apo, QString Zeile::*zelle, qint64 Fach::*stunden) const
{
    Menge geloescht;
    for (const Zeile& z : Zeilen) {
        const auto fach = apo.FachZeigen(z.Fach);
        // No hours, typed as "0" or emptied, withdraw the course as "-" does.
        if (fach && Stunden(z.*zelle) <= 0 && (*fach).*stunden != 0)
            geloescht.Einfuegen(fach->Kuerzel);
    }
    return geloescht;
}

Menge Stundenangebot::LKGeloescht(const APODatei& apo) const
{
    return Geloescht(apo, &Zeile::LK, &Fach::LK);
}

Menge Stundenangebot::GKGeloescht(const APODatei& apo) const
{
    return Geloescht(apo, &Zeile::GK, &Fach::GK);
}

bool Stundenangebot::Uebernehmen(APODatei& apo) const
{
    bool geaendert = false;
    if (!apo.AlleLKFaecher)
        apo.AlleLKFaecher = std::make_shared<Menge>();
    for (const Zeile& z : Zeilen) {
        const auto fach = apo.FachZeigen(z.Fach);
        if (!fach)
            continue;
        const qint64 lk = Stunden(z.LK);
        if (lk > 0) {
            if (lk != fach->LK) {
                fach->LK = lk;
                geaendert = true;
            }
            apo.AlleLKFaecher->Einfuegen(fach->Kuerzel);
        } else {
            // A withdrawn advanced course changes the hours too.
            if (fach->LK != 0) {
                fach->LK = 0;
                geaendert = true;
            }
            apo.AlleLKFaecher->Entnehmen(fach->Kuerzel);
        }
        const qint64 gk = Stunden(z.GK);
        if (gk != fach->GK) {
            fach->GK = gk;
            geaendert = true;
        }
    }
    return geaendert;
}

Sicherung Stundenangebot::Speichern(APODatei& apo, bool fragen, const Schuelerliste* schueler) const
{
    const Menge geloescht = LKGeloescht(apo);
    const Menge gkGeloescht = GKGeloescht(apo);
    const QString titel = QStringLiteral("Vorgaben speichern?");
    Sicherung antwort = Sicherung::Geschrieben;
    if (!geloescht.Leer() || !gkGeloescht.Leer()) {
        QStringList erklaerung;
        if (!geloescht.Leer())
            erklaerung << QStringLiteral("Sie haben die Kursart Leistungskurs aus dem Fachangebot gelöscht.\n"
                                         "Kurse in den Laufbahnen der Schülerinnen und Schüler werden automatisch "
                                         "korrigiert! \nEntsprechende Kurse in vorhandenen Blockungen werden "
                                         "angepasst.");
        if (!gkGeloescht.Leer()) {
            QList<QPair<QString, qint64>> faecher;
            for (const Zeile& z : Zeilen) {
                const auto fach = apo.FachZeigen(z.Fach);
                if (fach && gkGeloescht.Enthalten(fach->Kuerzel))
                    faecher.append({fach->Bezeichnung, schueler ? Belegungen(*schueler, fach->Kuerzel) : 0});
            }
            erklaerung << GKErklaerung(faecher);
        }
        antwort = Speicherfrage(titel, QStringLiteral("Sollen die Änderungen des Kursangebots gespeichert werden?"),
                                erklaerung.join(QStringLiteral("\n\n")));
    } else {
        antwort = Speicherfrage(fragen, titel,
                                QStringLiteral("Sollen die Änderungen der Stundenzahlen gespeichert werden?"));
    }
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    const bool geaendert = Uebernehmen(apo);
    if (!geloescht.Leer())
        Nachrichtenzentrum::MessageErlaubteKurseGeloescht(geloescht);
    if (geaendert)
        Nachrichtenzentrum::MessageStundenzahlGeaendert();
    return Sicherung::Geschrieben;
}
