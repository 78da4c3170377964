/*
 * Works out what a grid cell shows, as plain values that a painter or printer can use without
 * knowing the rules. Each function starts from an empty white cell and fills in only what applies,
 * so an early return yields a blank cell. Colours and font styles come from the rule file's
 * display for a marking, when one is loaded.
 */
#include "ui/student/LaufbahnZelle.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "student/FachDaten.h"
#include "student/FachSummen.h"
#include "student/Kurs.h"
#include "student/Schueler.h"

#include <exception>

namespace
{
void StilUebernehmen(LaufbahnZelle& zelle, const Darstellung& d)
{
    zelle.Fuellung = d.Farbe;
    zelle.Zeichen = d.Zeichen;
    zelle.fett = d.fett;
    zelle.kursiv = d.kursiv;
    zelle.unterstrichen = d.unterstrichen;
}
} // namespace

LaufbahnZelle LaufbahnZelle::FachZelle(const FachDaten& fach)
{
    LaufbahnZelle zelle;
    zelle.Typ = Art::Fach;
    zelle.Text = fach.Fachkuerzel;
    if (const auto& apo = KUVRADaten::APODaten) {
        if (fach.Fachmarkierung)
            StilUebernehmen(zelle, apo->FachDarstellung(*fach.Fachmarkierung));
        zelle.Name = apo->FachNameVonKuerzel(fach.Fachkuerzel);
    }
    return zelle;
}

LaufbahnZelle LaufbahnZelle::KursZelle(const FachDaten& fach, qint64 h)
{
    LaufbahnZelle zelle;
    const KursPtr kurs = fach.KursZeigen(h);
    // A course not taken returns before Typ is set, so the cell stays Leer.
    if (!kurs || !kurs->vorhanden)
        return zelle;
    zelle.Typ = Art::Kurs;
    Darstellung d;
    if (KUVRADaten::APODaten && kurs->Markierung)
        d = KUVRADaten::APODaten->KursDarstellung(*kurs->Markierung);
    StilUebernehmen(zelle, d);
    if (KUVRADaten::DefizitAnzeigen(kurs->Note, h))
        zelle.Textfarbe = QColor(255, 0, 0);
    // Leistung keeps the bare value beside Text: a performance of 2 shown in brackets gives Text
    // "(2)" and Leistung "2".
    zelle.Leistung = kurs->Leistung(h);
    zelle.geklammert = d.geklammert;
    zelle.Text = zelle.Leistung;
    if (d.geklammert)
        zelle.Text = QLatin1Char('(') + zelle.Text + QLatin1Char(')');
    return zelle;
}

LaufbahnZelle LaufbahnZelle::SummenZelle(const Schueler& schueler, const FachDaten& fach, FachSummen& summen, bool lk)
{
    LaufbahnZelle zelle;
    zelle.Typ = Art::Summe;
    try {
        summen.Berechne(schueler.AktuelleAPO(), fach);
    } catch (const std::exception&) {
        // A regulation version without the two formulas: the cell stays
        // empty rather than ending the paint of the whole grid.
        return zelle;
    }
    // Berechne fills both values at once; lk only picks one. A value of 0 leaves the text empty.
    const qint64 wert = lk ? summen.LK : summen.GK;
    if (wert >= 1)
        zelle.Text = QString::number(wert);
    return zelle;
}
