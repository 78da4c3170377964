#pragma once

// Form file bodies in the layouts of older versions, written by test code
// for the form's reader: the page format, preview and printer settings of
// each version, the marking styles in one or two lists, the pages and the
// module copies with one condition per if-then module.

#include "core/Datenstrom.h"
#include "forms/FormularSeite.h"
#include "rules/MarkDarstellung.h"
#include "settings/TextBaustein.h"
#include "settings/WennDannBaustein.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace AlteFormulare
{
struct Koerper
{
    qint64 version = 12;
    // Page width, page height, printable width, printable height, margins.
    QList<qint64> format = {595, 842, 559, 783, 3, 4};
    QByteArray vorschau = QByteArray("vorschau-jpeg");
    QByteArray druckereinstellung = QByteArray("druckereinstellung");
    // Styles of subject markings first; in versions 4 and 5 they form the
    // first list, the course markings the second.
    std::vector<MarkDarstellung> stile;
    std::vector<FormularSeite*> seiten;
    QList<std::pair<QString, QString>> texte;
    QList<std::pair<QString, QString>> globale;
    std::vector<std::shared_ptr<WennDannBaustein>> wennDann;
};

inline void StilSchreiben(Datenstrom& s, const MarkDarstellung& d, bool mitName)
{
    s.SchreibeInt16(d.ID);
    if (mitName)
        s.SchreibePString(d.Bezeichnung);
    s.SchreibeBool(d.FachDarstellen);
    s.SchreibeBool(d.FachZeichenAnzeigen);
    s.SchreibePString(d.FachZeichen);
    s.SchreibeBool(d.KurseDarstellen);
    s.SchreibeBool(d.KursZeichenAnzeigen);
    s.SchreibePString(d.KursZeichen);
    s.SchreibeBool(d.fett);
    s.SchreibeBool(d.kursiv);
    s.SchreibeBool(d.geklammert);
    s.SchreibeBool(d.unterstrichen);
    s.SchreibeBool(d.FarbeAnzeigen);
    s.SchreibeInt16(d.Farbe.red());
    s.SchreibeInt16(d.Farbe.green());
    s.SchreibeInt16(d.Farbe.blue());
}

inline QByteArray Schreiben(const Koerper& k)
{
    QByteArray bytes;
    Datenstrom s(&bytes);
    const qint64 v = k.version;
    if (v >= 2 && v <= 7) {
        for (int i = 0; i < 4; ++i)
            s.SchreibeInt16(k.format[i]);
        s.SchreibeInt32(k.vorschau.size());
        s.SchreibeBytes(k.vorschau);
    } else if (v == 8 || v == 9) {
        s.SchreibeInt16(k.druckereinstellung.size());
        s.SchreibeBytes(k.druckereinstellung);
        s.SchreibeInt32(k.vorschau.size());
        s.SchreibeBytes(k.vorschau);
    } else if (v >= 10) {
        s.SchreibeInt32(k.vorschau.size());
        s.SchreibeBytes(k.vorschau);
        for (qint64 wert : k.format)
            s.SchreibeInt16(wert);
    }
    if (v == 4 || v == 5) {
        for (const bool fach : {true, false}) {
            std::vector<const MarkDarstellung*> liste;
            for (const MarkDarstellung& d : k.stile)
                if (d.FachMarkierung == fach)
                    liste.push_back(&d);
            s.SchreibeLetzterIndex(static_cast<qint64>(liste.size()));
            for (const MarkDarstellung* d : liste)
                StilSchreiben(s, *d, true);
        }
    } else if (v >= 6) {
        s.SchreibeLetzterIndex(static_cast<qint64>(k.stile.size()));
        for (const MarkDarstellung& d : k.stile)
            StilSchreiben(s, d, false);
    }
    s.SchreibeInt16(static_cast<qint64>(k.seiten.size()));
    for (FormularSeite* seite : k.seiten)
        seite->Speichern(s);
    if (v >= 11) {
        for (const auto& liste : {k.texte, k.globale}) {
            s.SchreibeLetzterIndex(liste.size());
            for (const auto& [name, text] : liste)
                TextBaustein(0, name, text).Speichern(s);
        }
        s.SchreibeLetzterIndex(static_cast<qint64>(k.wennDann.size()));
        for (const auto& b : k.wennDann) {
            if (v >= 13) {
                b->Speichern(s);
                continue;
            }
            s.SchreibePString(b->Bezeichnung);
            b->WDBedingungen.first()->Speichern(s);
            s.SchreibeBool(b->bSonst);
            s.SchreibePString(b->SonstString);
            s.SchreibePString(b->InhaltTyp);
        }
    }
    return bytes;
}
} // namespace AlteFormulare
