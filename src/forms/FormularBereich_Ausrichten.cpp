// Part of FormularBereich: aligning, restacking and sizing the selected
// objects, and the tests the designer asks before it changes them.

#include "forms/FormularBereich.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
qint64 Halb(double wert)
{
    return static_cast<qint64>(std::trunc(wert / 2.0));
}
} // namespace

bool FormularBereich::AnpassenOben()
{
    const qint64 r = ObjektRahmen.Oben;
    if (!NeuerObererWertMoeglich(r))
        return false;
    ObjektRahmen.Unten = ObjektRahmen.Oben;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeVPos(r);
        ObjektRahmen.Unten = std::max(ObjektRahmen.Unten, o->VPos + o->Hoehe);
    }
    return true;
}

bool FormularBereich::AnpassenLinks()
{
    const qint64 r = ObjektRahmen.Links;
    ObjektRahmen.Rechts = ObjektRahmen.Links;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeHPos(r);
        ObjektRahmen.Rechts = std::max(ObjektRahmen.Rechts, o->HPos + o->Breite);
    }
    return true;
}

bool FormularBereich::AnpassenRechts()
{
    const qint64 r = ObjektRahmen.Rechts;
    ObjektRahmen.Links = ObjektRahmen.Rechts;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeHPos(r - o->Breite);
        ObjektRahmen.Links = std::min(ObjektRahmen.Links, o->HPos);
    }
    return true;
}

bool FormularBereich::AnpassenUnten()
{
    const qint64 r = ObjektRahmen.Unten;
    if (!NeuerUntererWertMoeglich(r))
        return false;
    ObjektRahmen.Oben = ObjektRahmen.Unten;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeVPos(r - o->Hoehe);
        ObjektRahmen.Oben = std::min(ObjektRahmen.Oben, o->VPos);
    }
    return true;
}

void FormularBereich::AnpassenZentriert()
{
    const qint64 c = Halb(static_cast<double>(Links) + static_cast<double>(Rechts));
    ObjektRahmen.Links = c;
    ObjektRahmen.Rechts = c;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeHPos(static_cast<qint64>(std::trunc(static_cast<double>(c) - static_cast<double>(o->Breite) / 2.0)));
        ObjektRahmen.Rechts = std::max(ObjektRahmen.Rechts, o->HPos + o->Breite);
        ObjektRahmen.Links = std::min(ObjektRahmen.Links, o->HPos);
    }
}

void FormularBereich::ObjektEbeneGanzVor()
{
    const auto mitte = std::stable_partition(FormularObjekte.begin(), FormularObjekte.end(),
                                             [](const std::unique_ptr<Rechteck>& o) { return o->Aktiv; });
    static_cast<void>(mitte);
}

void FormularBereich::ObjektEbeneGanzHinten()
{
    const auto mitte = std::stable_partition(FormularObjekte.begin(), FormularObjekte.end(),
                                             [](const std::unique_ptr<Rechteck>& o) { return !o->Aktiv; });
    static_cast<void>(mitte);
}

void FormularBereich::ObjektEbeneVor()
{
    const qint64 n = AnzahlObjekte();
    for (qint64 i = 0; i + 1 < n; ++i) {
        auto& vorn = FormularObjekte[static_cast<size_t>(i)];
        auto& hinten = FormularObjekte[static_cast<size_t>(i + 1)];
        if (!vorn->Aktiv && hinten->Aktiv)
            std::swap(vorn, hinten);
    }
}

void FormularBereich::ObjektEbeneHinten()
{
    for (qint64 i = AnzahlObjekte() - 1; i >= 1; --i) {
        auto& hinten = FormularObjekte[static_cast<size_t>(i)];
        auto& vorn = FormularObjekte[static_cast<size_t>(i - 1)];
        if (!hinten->Aktiv && vorn->Aktiv)
            std::swap(vorn, hinten);
    }
}

void FormularBereich::SetzeHPos(qint64 wert)
{
    ObjektRahmen.Links = wert;
    ObjektRahmen.Rechts = wert;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeHPos(wert);
        ObjektRahmen.Rechts = std::max(ObjektRahmen.Rechts, wert + o->Breite);
    }
}

void FormularBereich::SetzeVPos(qint64 wert)
{
    ObjektRahmen.Oben = wert;
    ObjektRahmen.Unten = wert;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeVPos(wert);
        ObjektRahmen.Unten = std::max(ObjektRahmen.Unten, wert + o->Hoehe);
    }
}

void FormularBereich::SetzeBreite(qint64 wert)
{
    ObjektRahmen.Rechts = ObjektRahmen.Links;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeBreite(wert);
        ObjektRahmen.Rechts = std::max(ObjektRahmen.Rechts, o->HPos + wert);
    }
}

void FormularBereich::SetzeHoehe(qint64 wert)
{
    ObjektRahmen.Unten = ObjektRahmen.Oben;
    for (Rechteck* o : zAktuelleObjekte) {
        o->SetzeHoehe(wert);
        ObjektRahmen.Unten = std::max(ObjektRahmen.Unten, o->VPos + wert);
    }
}

std::pair<qint64, qint64> FormularBereich::ErlaubteWerte(const QString& art) const
{
    qint64 von = 0;
    qint64 bis = std::numeric_limits<qint64>::max();
    if (art == QLatin1String("links"))
        von = Links;
    for (const Rechteck* o : zAktuelleObjekte) {
        if (art == QLatin1String("links")) {
            bis = std::min(bis, Rechts - o->Breite);
        } else if (art == QLatin1String("oben")) {
            if (o->HatAktiveVerbindungen())
                return {1, 0};
            von = std::max(von, o->ObereNichtAktiveGrenze(Oben));
            bis = std::min(bis, o->UntereNichtAktiveGrenze(Unten) - o->Hoehe);
        } else if (art == QLatin1String("breite")) {
            bis = std::min(bis, Rechts - o->HPos);
        } else if (art == QLatin1String("hoehe")) {
            bis = std::min(bis, o->UntereGrenze(Unten) - o->VPos);
        } else {
            return {1, 0};
        }
    }
    if (zAktuelleObjekte.empty())
        return {1, 0};
    return {von, bis};
}

bool FormularBereich::NeueBreiteMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(),
                        [&](const Rechteck* o) { return o->HPos + wert > Rechts; });
}

bool FormularBereich::NeueHPosMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(),
                        [&](const Rechteck* o) { return wert + o->Breite > Rechts; });
}

bool FormularBereich::NeueHoeheMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(),
                        [&](const Rechteck* o) { return o->VPos + wert > o->UntereGrenze(Unten); });
}

bool FormularBereich::NeuerUntererWertMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(),
                        [&](const Rechteck* o) { return wert > o->UntereGrenze(Unten); });
}

bool FormularBereich::NeuerObererWertMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(),
                        [&](const Rechteck* o) { return wert < o->ObereGrenze(Oben); });
}

bool FormularBereich::NeueVPosMoeglich(qint64 wert) const
{
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(), [&](const Rechteck* o) {
        return o->HatAktiveVerbindungen() || wert + o->Hoehe > o->UntereNichtAktiveGrenze(Unten) ||
            wert < o->ObereNichtAktiveGrenze(Oben);
    });
}

bool FormularBereich::VertikaleBewegungMoeglich(qint64 d) const
{
    if (d == 0)
        return true;
    return std::none_of(zAktuelleObjekte.begin(), zAktuelleObjekte.end(), [&](const Rechteck* o) {
        return d > 0 ? o->VPos + o->Hoehe + d > o->UntereNichtAktiveGrenze(Unten)
                     : o->VPos + d < o->ObereNichtAktiveGrenze(Oben);
    });
}

namespace
{
// The value of a key as comparable text; empty for a text that is no key.
QString Wert(const Rechteck& o, const QString& schluessel)
{
    const auto zahl = [](qint64 n) { return QString::number(n); };
    const auto flag = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    if (schluessel == QLatin1String("links"))
        return zahl(o.HPos);
    if (schluessel == QLatin1String("oben"))
        return zahl(o.VPos);
    if (schluessel == QLatin1String("breite"))
        return zahl(o.Breite);
    if (schluessel == QLatin1String("hoehe"))
        return zahl(o.Hoehe);
    if (schluessel == QLatin1String("linienbreite"))
        return zahl(o.Linienbreite);
    if (schluessel == QLatin1String("rahmen"))
        return flag(o.RahmenZeichnen);
    if (schluessel == QLatin1String("transparent"))
        return flag(o.Transparent);
    if (schluessel == QLatin1String("rahmenfarbe"))
        return o.Farbe.name(QColor::HexArgb);
    if (schluessel == QLatin1String("hintergrund"))
        return o.HintergrundFarbe.name(QColor::HexArgb);
    return QString();
}
} // namespace

bool FormularBereich::WerteGleich(const QString& schluessel) const
{
    if (zAktuelleObjekte.empty())
        return false;
    const QString erster = Wert(*zAktuelleObjekte.front(), schluessel);
    if (erster.isEmpty())
        return false;
    return std::all_of(zAktuelleObjekte.begin() + 1, zAktuelleObjekte.end(),
                       [&](const Rechteck* o) { return Wert(*o, schluessel) == erster; });
}

QString FormularBereich::WertAusgeben(const QString& schluessel) const
{
    if (!WerteGleich(schluessel))
        return QStringLiteral("-");
    if (schluessel == QLatin1String("rahmenfarbe") || schluessel == QLatin1String("hintergrund"))
        return QString();
    return Wert(*zAktuelleObjekte.front(), schluessel);
}

void FormularBereich::SetzeFarbe(const QColor& farbe)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->Farbe = farbe;
}

void FormularBereich::SetzeHintergrundFarbe(const QColor& farbe)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->HintergrundFarbe = farbe;
}

QColor FormularBereich::AktuelleFarbe() const
{
    return zAktuelleObjekte.empty() ? QColor(0, 0, 0) : zAktuelleObjekte.front()->Farbe;
}

QColor FormularBereich::AktuelleHintergrundFarbe() const
{
    return zAktuelleObjekte.empty() ? QColor(255, 255, 255) : zAktuelleObjekte.front()->HintergrundFarbe;
}

void FormularBereich::SetzeRahmenzeichnen(bool wert)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->RahmenZeichnen = wert;
}

void FormularBereich::SetzeLinienbreite(qint64 wert)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->Linienbreite = wert;
}

void FormularBereich::SetzeTransparent(bool wert)
{
    for (Rechteck* o : zAktuelleObjekte)
        o->Transparent = wert;
}
