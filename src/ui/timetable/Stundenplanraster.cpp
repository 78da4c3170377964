#include "ui/timetable/Stundenplanraster.h"

#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Lehrerkonflikte.h"
#include "blocking/Stundenplan.h"
#include "blocking/Teilblockung.h"

#include <QStringList>

#include <algorithm>

namespace
{
constexpr qint64 kLetzterTag = Stundenplanraster::Spalten - 1;

// Calls tu(kurs, g, c) for every course of the part-blocking, group by group.
template <class Tu>
void JederKurs(const Teilblockung& teil, Tu&& tu)
{
    for (qint64 g = 0; g <= teil.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = teil.KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        for (qint64 c = 1; c <= gruppe->Kurszahl(); ++c) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(c);
            if (kurs && kurs->Plan)
                tu(*kurs, g, c);
        }
    }
}

bool LiegtImBlock(const KursDaten& kurs, qint64 block)
{
    return kurs.Bloecke && kurs.Bloecke->Enthalten(block);
}
} // namespace

qint64 Stundenplanraster::Zeilenzahl() const
{
    return qint64(zZellen.size()) / Spalten;
}

bool Stundenplanraster::ImRaster(qint64 zeile, qint64 spalte) const
{
    return zeile >= 0 && zeile < Zeilenzahl() && spalte >= 1 && spalte < Spalten;
}

Menge* Stundenplanraster::Zelle(qint64 zeile, qint64 spalte)
{
    return ImRaster(zeile, spalte) ? &zZellen[size_t(zeile * Spalten + spalte)] : nullptr;
}

Menge Stundenplanraster::Zellmarken(qint64 zeile, qint64 spalte) const
{
    return ImRaster(zeile, spalte) ? zZellen[size_t(zeile * Spalten + spalte)] : Menge();
}

void Stundenplanraster::SetzeZellmarken(qint64 zeile, qint64 spalte, const Menge& marken)
{
    if (Menge* zelle = Zelle(zeile, spalte))
        *zelle = marken;
}

bool Stundenplanraster::Hervorgehoben(qint64 zeile, qint64 spalte) const
{
    return zAuswahlMenge.Enthalten(Schluessel(spalte, zeile + zErsteStunde));
}

void Stundenplanraster::PlandatenEintragen()
{
    zZellen.assign(size_t(std::max<qint64>(0, zLetzteStunde - zErsteStunde + 1) * Spalten), Menge());
    if (!zBlockung)
        return;
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        if (!teil)
            continue;
        JederKurs(*teil, [&](const KursDaten& kurs, qint64 g, qint64 c) {
            const qint64 anzahl = kurs.Plan->Anzahl();
            for (qint64 i = 1; i <= anzahl; ++i) {
                const StundenplanDaten d = kurs.Plan->ZeigePlandaten(i);
                if (d.Version == zPlanVersion)
                    MarkeEinfuegen(d.Tag, d.Stunde, Zellmarke(d.BlockNr, p, g, c));
            }
        });
    }
}

void Stundenplanraster::ZellenLeeren()
{
    for (Menge& zelle : zZellen)
        zelle.Leeren();
}

void Stundenplanraster::MarkeEinfuegen(qint64 tag, qint64 stunde, const QString& marke)
{
    if (Menge* zelle = Zelle(stunde - zErsteStunde, tag))
        zelle->Einfuegen(marke);
}

Setzergebnis Stundenplanraster::StundeSetzen(qint64 tag, qint64 stunde, bool block, const QString& nutzlast)
{
    Setzergebnis ergebnis;
    // A cell outside the grid has no place for the marks.
    if (!zBlockung || !ImRaster(stunde - zErsteStunde, tag))
        return ergebnis;
    const qint64 p = Feld(nutzlast, 1);
    const qint64 b = Feld(nutzlast, 2);
    const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
    // A payload may outlive the rows it came from (a drag from an earlier
    // state of the list): what names nothing of the working copy places
    // nothing.
    if (!teil || b < 1 || b > teil->Blockzahl)
        return ergebnis;
    auto setzen = [&](KursDaten& kurs, qint64 g, qint64 c) {
        kurs.Plan->Eintragen(StundenplanDaten(zPlanVersion, b, tag, stunde, QString(), QString()));
        MarkeEinfuegen(tag, stunde, Zellmarke(b, p, g, c));
        ++ergebnis.Kurse;
    };
    if (block) {
        JederKurs(*teil, [&](KursDaten& kurs, qint64 g, qint64 c) {
            if (LiegtImBlock(kurs, b))
                setzen(kurs, g, c);
        });
    } else {
        const qint64 g = Feld(nutzlast, 3);
        const qint64 c = Feld(nutzlast, 4);
        const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
        const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(c) : nullptr;
        if (!kurs || !kurs->Plan)
            return ergebnis;
        if (LiegtImBlock(*kurs, b))
            setzen(*kurs, g, c);
    }
    ergebnis.Ausgefuehrt = true;
    if (ergebnis.Kurse > 0) {
        // A single course asks only about its own teacher.
        QString lehrer;
        if (!block) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(Feld(nutzlast, 3));
            const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(Feld(nutzlast, 4)) : nullptr;
            lehrer = kurs ? kurs->LiefereLehrerKuerzel() : QString();
        }
        if (block || !lehrer.trimmed().isEmpty())
            ergebnis.Lehrerwarnung = Lehrerkonflikte::Warnung(Lehrerkonflikte::Ermitteln(*teil, lehrer, b));
    }
    ErmittleZeilenhoehe(tag, stunde);
    if (block)
        StundenZeigen(p, b);
    else
        StundenZeigen(p, b, Feld(nutzlast, 3), Feld(nutzlast, 4));
    return ergebnis;
}

bool Stundenplanraster::StundenLoeschen(qint64 tag, qint64 stunde)
{
    zAuswahlMenge.Leeren();
    const qint64 zeile = stunde - zErsteStunde;
    Menge* zelle = Zelle(zeile, tag);
    if (!zelle || !zBlockung)
        return false;
    bool entfernt = false;
    const Menge marken = *zelle;
    for (qint64 i = 1; i <= marken.Anzahl(); ++i) {
        const QString marke = marken.Element(i);
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(Feld(marke, 2));
        const KursgruppePtr gruppe = teil ? teil->KursgruppeZeigen(Feld(marke, 3)) : nullptr;
        const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(Feld(marke, 4)) : nullptr;
        // A mark whose lesson is gone already is passed over.
        if (kurs && kurs->Plan && kurs->Plan->Loeschen(zPlanVersion, Feld(marke, 1), tag, stunde)) {
            entfernt = true;
            StundeZeigen(tag, stunde);
        }
    }
    zelle->Leeren();
    ErmittleZeilenhoehe(tag, stunde);
    return entfernt;
}

void Stundenplanraster::PlanLeeren()
{
    ZellenLeeren();
    if (zBlockung) {
        for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
            if (const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p))
                JederKurs(*teil, [this](KursDaten& kurs, qint64, qint64) { kurs.Plan->Leeren(zPlanVersion); });
        }
    }
    zZeilenHoehe = MinZeilenhoehe;
}

qint64 Stundenplanraster::Zeilenbedarf(qint64 tag, qint64 stunde) const
{
    if (!zBlockung)
        return 0;
    qint64 zeilen = 0;
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        if (!teil)
            continue;
        for (qint64 b = 1; b <= teil->Blockzahl; ++b) {
            qint64 kurse = 0;
            JederKurs(*teil, [&](const KursDaten& kurs, qint64, qint64) {
                if (kurs.Plan->EintragVorhanden(zPlanVersion, b, tag, stunde))
                    ++kurse;
            });
            if (kurse > 0)
                zeilen += 1 + 2 * kurse;
        }
    }
    return zeilen;
}

void Stundenplanraster::ErmittleZeilenhoehe()
{
    zZeilenHoehe = MinZeilenhoehe;
    // Saturday counts also when only five days are visible.
    for (qint64 tag = 1; tag <= kLetzterTag; ++tag) {
        for (qint64 stunde = zErsteStunde; stunde <= zLetzteStunde; ++stunde)
            ErmittleZeilenhoehe(tag, stunde);
    }
}

void Stundenplanraster::ErmittleZeilenhoehe(qint64 tag, qint64 stunde)
{
    zZeilenHoehe = std::max(zZeilenHoehe, 10 * Zeilenbedarf(tag, stunde) + 12);
}

QList<Rasterzeile> Stundenplanraster::Zellzeilen(qint64 zeile, qint64 spalte, bool komplett) const
{
    QList<Rasterzeile> zeilen;
    if (!zBlockung || !ImRaster(zeile, spalte))
        return zeilen;
    const Menge marken = Zellmarken(zeile, spalte);
    const qint64 anzahl = marken.Anzahl();
    QStringList liste;
    for (qint64 i = 1; i <= anzahl; ++i)
        liste << marken.Element(i);
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        if (!teil)
            continue;
        for (qint64 b = 1; b <= teil->Blockzahl; ++b) {
            const QString blockzeile = teil->Bezeichnung + QLatin1Char(' ') + teil->BlockBezeichnung(b);
            bool erste = true;
            for (const QString& marke : liste) {
                if (Feld(marke, 1) != b || Feld(marke, 2) != p)
                    continue;
                if (!komplett) {
                    zeilen.append({blockzeile, false, 0});
                    break;
                }
                // A mark whose group or course is gone has nothing to draw.
                const KursgruppePtr gruppe = teil->KursgruppeZeigen(Feld(marke, 3));
                const qint64 c = Feld(marke, 4);
                const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(c) : nullptr;
                if (!kurs)
                    continue;
                if (erste) {
                    zeilen.append({blockzeile, true, 0});
                    erste = false;
                }
                QString text =
                    gruppe->Fach + QLatin1Char(' ') + gruppe->KursArt + QLatin1Char(' ') + QString::number(c);
                const QString raum =
                    kurs->Plan ? kurs->Plan->ZeigeRaum(zPlanVersion, b, spalte, zeile + zErsteStunde) : QString();
                if (!raum.isEmpty())
                    text += QStringLiteral(" (") + raum + QLatin1Char(')');
                zeilen.append({text, false, 5});
                zeilen.append({kurs->LiefereLehrerName(), false, 10});
            }
        }
    }
    return zeilen;
}

void Stundenplanraster::StundeZeigen(qint64 tag, qint64 stunde)
{
    zAuswahlMenge.Leeren();
    zAuswahlMenge.Einfuegen(Schluessel(tag, stunde));
}

void Stundenplanraster::StundenZeigen(qint64 teil, qint64 block)
{
    zAuswahlMenge.Leeren();
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(teil) : nullptr;
    if (!t)
        return;
    JederKurs(*t, [&](const KursDaten& kurs, qint64, qint64) {
        const qint64 anzahl = kurs.Plan->Anzahl();
        for (qint64 i = 1; i <= anzahl; ++i) {
            const StundenplanDaten d = kurs.Plan->ZeigePlandaten(i);
            if (d.BlockNr == block && d.Version == zPlanVersion)
                zAuswahlMenge.Einfuegen(Schluessel(d.Tag, d.Stunde));
        }
    });
}

void Stundenplanraster::StundenZeigen(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs)
{
    zAuswahlMenge.Leeren();
    const TeilblockungPtr t = zBlockung ? zBlockung->TeilBlockungZeigen(teil) : nullptr;
    const KursgruppePtr g = t ? t->KursgruppeZeigen(gruppe) : nullptr;
    const KursDatenPtr k = g ? g->ZeigeKurs(kurs) : nullptr;
    if (!k || !k->Plan)
        return;
    const qint64 anzahl = k->Plan->Anzahl();
    for (qint64 i = 1; i <= anzahl; ++i) {
        const StundenplanDaten d = k->Plan->ZeigePlandaten(i);
        if (d.BlockNr == block && d.Version == zPlanVersion)
            zAuswahlMenge.Einfuegen(Schluessel(d.Tag, d.Stunde));
    }
}

QString Stundenplanraster::Schluessel(qint64 tag, qint64 stunde)
{
    return QLatin1Char('(') + QString::number(tag) + QLatin1Char(',') + QString::number(stunde) + QLatin1Char(')');
}

QString Stundenplanraster::Zellmarke(qint64 block, qint64 teil, qint64 gruppe, qint64 kurs)
{
    return QStringLiteral("%1*%2*%3*%4").arg(block).arg(teil).arg(gruppe).arg(kurs);
}

QString Stundenplanraster::Blocknutzlast(qint64 teil, qint64 block)
{
    return QStringLiteral("%1*%2").arg(teil).arg(block);
}

QString Stundenplanraster::Kursnutzlast(qint64 teil, qint64 block, qint64 gruppe, qint64 kurs)
{
    return QStringLiteral("%1*%2*%3*%4").arg(teil).arg(block).arg(gruppe).arg(kurs);
}

qint64 Stundenplanraster::Feld(const QString& text, qint64 i)
{
    const QStringList felder = text.split(QLatin1Char('*'));
    if (i < 1 || i > felder.size())
        return 0;
    const QString feld = felder.at(i - 1).trimmed();
    qint64 wert = 0;
    // Digits beyond what a lesson, block or position can be are cut off, so
    // the value cannot overflow.
    for (qsizetype k = 0; k < feld.size() && k < 9 && feld.at(k) >= QLatin1Char('0') && feld.at(k) <= QLatin1Char('9');
         ++k)
        wert = wert * 10 + feld.at(k).digitValue();
    return wert;
}
