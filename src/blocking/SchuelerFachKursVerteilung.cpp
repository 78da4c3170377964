#include "blocking/SchuelerFachKursVerteilung.h"

#include "blocking/Blockmengen.h"
#include "blocking/Teilblockung.h"

#include <algorithm>

SchuelerFachKursVerteilung::SchuelerFachKursVerteilung(qint64 schuelerID, Teilblockung& teilblockung)
    : zSchuelerID(schuelerID)
    , zTeilblockung(teilblockung)
{
}

qint64 SchuelerFachKursVerteilung::Blockzahl(qint64 fach) const
{
    const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(fach);
    return gruppe ? std::max<qint64>(gruppe->Blockzahl, 1) : 1;
}

void SchuelerFachKursVerteilung::DatenEintragen()
{
    Eintragen(false, nullptr);
}

void SchuelerFachKursVerteilung::DatenEintragen1(const Menge& gruppen)
{
    Eintragen(true, &gruppen);
}

void SchuelerFachKursVerteilung::Eintragen(bool vorn, const Menge* gruppen)
{
    zKursliste.clear();
    std::vector<SchuelerKursInfo> vorne;
    for (qint64 i = 0; i <= zTeilblockung.KursgruppenMax(); ++i) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(i);
        if (!gruppe->FachSchueler->Enthalten(zSchuelerID))
            continue;
        const qint64 h = gruppe->KursdesSchuelers(zSchuelerID);
        // Every course of a group is the group's block count of records long;
        // the search steps through a subject's courses in that stride. A
        // course whose own count differs (a damaged file) is cut or padded
        // with block 0.
        const qint64 bloecke = Blockzahl(i);
        const bool zuerst = vorn && gruppen->Enthalten(i);
        std::vector<SchuelerKursInfo> gruppenSaetze;
        for (qint64 j = 1; j <= gruppe->Kurszahl(); ++j) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(j);
            for (qint64 k = 1; k <= bloecke; ++k) {
                const qint64 b = k <= kurs->Bloecke->Anzahl() ? Blockmengen::Zahl(kurs->Bloecke->Element(k)) : 0;
                SchuelerKursInfo info(i, j, b, gruppe->SchuelerzahlProKurs);
                // A subject he sits in is settled; a closed course takes nobody new.
                info.Gestrichen = h > 0 || !kurs->NeuVerteilen;
                info.Gesetzt = h == j;
                gruppenSaetze.push_back(info);
            }
        }
        std::vector<SchuelerKursInfo>& ziel = zuerst ? vorne : zKursliste;
        // The groups put first stand in reverse order of creation.
        if (zuerst)
            ziel.insert(ziel.begin(), gruppenSaetze.begin(), gruppenSaetze.end());
        else
            ziel.insert(ziel.end(), gruppenSaetze.begin(), gruppenSaetze.end());
    }
    zKursliste.insert(zKursliste.begin(), vorne.begin(), vorne.end());
    zMussUmwaehlen = zTeilblockung.Umwahlen->Enthalten(zSchuelerID);
}

void SchuelerFachKursVerteilung::Platzieren(qint64 fach, qint64 kurs)
{
    const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(fach);
    const KursDatenPtr daten = gruppe ? gruppe->ZeigeKurs(kurs) : nullptr;
    if (!daten)
        return;
    // The blocks' students follow the course, so the occupancy knows where
    // the student sits: a later move by hand into another course of one of
    // these blocks is refused, and the overview counts him.
    daten->Schueler->Einfuegen(zSchuelerID);
    zTeilblockung.SchuelerInBloeckeEinfuegen(zSchuelerID, *daten->Bloecke);
}

void SchuelerFachKursVerteilung::VerteilungVorbereiten()
{
    if (zMussUmwaehlen)
        return;
    BearbeiteGesetzteKurse();
    qint64 a = SucheEinzelKurs(-1);
    while (a >= 0) {
        const SchuelerKursInfo erster = zKursliste[static_cast<size_t>(a)];
        Platzieren(erster.FachNr, erster.KursNr);
        const qint64 bloecke = Blockzahl(erster.FachNr);
        for (qint64 m = 0; m < bloecke && a + m < static_cast<qint64>(zKursliste.size()); ++m) {
            SchuelerKursInfo& info = zKursliste[static_cast<size_t>(a + m)];
            info.Gesetzt = true;
            StreicheKurseMitBlocknummer(info.BlockNr);
        }
        // A forced course without given blocks strikes nothing by block; it is
        // struck here as every other forced course is by its own blocks, so
        // the next scan passes its records one by one.
        StreicheKurseMitFachKursNummer(erster.FachNr, erster.KursNr);
        a = SucheEinzelKurs(a);
    }
    Bereinigen();
}

void SchuelerFachKursVerteilung::BearbeiteGesetzteKurse()
{
    for (size_t i = 0; i < zKursliste.size(); ++i) {
        if (zKursliste[i].Gesetzt)
            StreicheKurseMitBlocknummer(zKursliste[i].BlockNr);
    }
}

void SchuelerFachKursVerteilung::StreicheKurseMitBlocknummer(qint64 block)
{
    if (block <= 0)
        return;
    for (size_t i = 0; i < zKursliste.size(); ++i) {
        if (zKursliste[i].BlockNr == block)
            StreicheKurseMitFachKursNummer(zKursliste[i].FachNr, zKursliste[i].KursNr);
    }
}

void SchuelerFachKursVerteilung::StreicheKurseMitFachKursNummer(qint64 fach, qint64 kurs)
{
    for (SchuelerKursInfo& info : zKursliste) {
        if (info.FachNr == fach && info.KursNr == kurs)
            info.Gestrichen = true;
    }
}

qint64 SchuelerFachKursVerteilung::SucheEinzelKurs(qint64 start) const
{
    const auto anzahl = static_cast<qint64>(zKursliste.size());
    bool mitFach = false;
    qint64 fach = 0;
    qint64 gezaehlt = 0;
    qint64 gemerkt = -1;
    qint64 i = start + 1;
    while (i < anzahl) {
        const SchuelerKursInfo& info = zKursliste[static_cast<size_t>(i)];
        if (!mitFach || info.FachNr != fach) {
            if (mitFach && gezaehlt == 1)
                return gemerkt;
            mitFach = true;
            fach = info.FachNr;
            gezaehlt = 0;
        }
        if (info.Gestrichen) {
            ++i;
            continue;
        }
        gemerkt = i;
        ++gezaehlt;
        i += Blockzahl(info.FachNr);
    }
    return mitFach && gezaehlt == 1 ? gemerkt : -1;
}

void SchuelerFachKursVerteilung::Bereinigen()
{
    zKursliste.erase(std::remove_if(zKursliste.begin(), zKursliste.end(),
                                    [](const SchuelerKursInfo& info) { return info.Gestrichen; }),
                     zKursliste.end());
}

void SchuelerFachKursVerteilung::Verteilen()
{
    if (zMussUmwaehlen)
        return;
    zSchritte = 0;
    zSucheAbgebrochen = false;
    if (!Pruefen(0, static_cast<qint64>(zKursliste.size()) - 1))
        return;
    for (const SchuelerKursInfo& info : zKursliste) {
        if (!info.Gesetzt)
            continue;
        Platzieren(info.FachNr, info.KursNr);
    }
}

bool SchuelerFachKursVerteilung::Pruefen(qint64 erste, qint64 letzte)
{
    if (letzte < erste)
        return true;
    // The search is exponential in the open subjects; past the bound the
    // student is left as one without a combination.
    if (++zSchritte > MaxSuchschritte) {
        zSucheAbgebrochen = true;
        return false;
    }
    const qint64 f = zKursliste[static_cast<size_t>(erste)].FachNr;
    const qint64 b = Blockzahl(f);
    qint64 l = erste + 1;
    while (l <= letzte && zKursliste[static_cast<size_t>(l)].FachNr == f)
        ++l;
    for (qint64 i = erste; i < l; ++i)
        zKursliste[static_cast<size_t>(i)].Geprueft = false;
    qint64 c = SucheKleinstenKurs(erste, l, f, b - 1);
    while (c >= 0) {
        for (qint64 m = 0; m < b; ++m) {
            SchuelerKursInfo& info = zKursliste[static_cast<size_t>(c + m)];
            info.Gesetzt = true;
            if (info.BlockNr > 0) {
                for (qint64 r = l; r <= letzte; ++r) {
                    if (zKursliste[static_cast<size_t>(r)].BlockNr == info.BlockNr)
                        zKursliste[static_cast<size_t>(r)].Gestrichen = true;
                }
            }
        }
        if (Pruefen(l, letzte))
            return true;
        if (zSucheAbgebrochen)
            return false;
        for (qint64 m = 0; m < b; ++m) {
            SchuelerKursInfo& info = zKursliste[static_cast<size_t>(c + m)];
            info.Gesetzt = false;
            if (info.BlockNr > 0) {
                for (qint64 r = l; r <= letzte; ++r) {
                    if (zKursliste[static_cast<size_t>(r)].BlockNr == info.BlockNr)
                        zKursliste[static_cast<size_t>(r)].Gestrichen = false;
                }
            }
        }
        c = SucheKleinstenKurs(erste, l, f, b - 1);
    }
    return false;
}

qint64 SchuelerFachKursVerteilung::SucheKleinstenKurs(qint64 von, qint64 bis, qint64 fach, qint64 n)
{
    qint64 beste = -1;
    // Courses of 1000 students or more are never chosen.
    qint64 wenigste = 1000;
    const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(fach);
    for (qint64 a = von; a + n < bis; a += n + 1) {
        bool frei = true;
        for (qint64 m = 0; m <= n && frei; ++m) {
            const SchuelerKursInfo& info = zKursliste[static_cast<size_t>(a + m)];
            frei = !info.Gestrichen && !info.Geprueft;
        }
        if (!frei)
            continue;
        const KursDatenPtr kurs = gruppe ? gruppe->ZeigeKurs(zKursliste[static_cast<size_t>(a)].KursNr) : nullptr;
        const qint64 s = kurs ? kurs->Schueler->Anzahl() : wenigste;
        if (s < wenigste) {
            beste = a;
            wenigste = s;
        }
    }
    if (beste >= 0)
        zKursliste[static_cast<size_t>(beste)].Geprueft = true;
    return beste;
}
