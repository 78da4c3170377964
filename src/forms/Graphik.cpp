#include "forms/Graphik.h"

#include "core/Datenstrom.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularLeinwand.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QFile>

#include <cmath>

namespace
{
const QColor Grau(170, 170, 170);

float Verhaeltnis(double zaehler, double nenner)
{
    return nenner != 0 ? static_cast<float>(zaehler / nenner) : 1.0F;
}

qint64 Mal(qint64 seite, float faktor)
{
    return static_cast<qint64>(std::trunc(static_cast<double>(seite) * static_cast<double>(faktor)));
}

// A stored ratio is a whole number in 16 bits.
qint64 AlsGanzzahl(float wert)
{
    const double t = std::trunc(static_cast<double>(wert));
    return t > 32767 ? 32767 : t < -32768 ? -32768 : static_cast<qint64>(t);
}

// The picture of a JPEG file, of which at most 32 MB are read; a null image
// when there is none.
QImage JPEGDatei(QFile& f)
{
    return Basisdaten::BildAusJPEG(f.read(32 * 1024 * 1024));
}
} // namespace

Graphik::Graphik(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : Rechteck(hPos, vPos, breite, hoehe, fenster)
    , zPropYWert(Verhaeltnis(static_cast<double>(breite), static_cast<double>(hoehe)))
    , zPropXWert(Verhaeltnis(static_cast<double>(hoehe), static_cast<double>(breite)))
{
}

Graphik::Graphik(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : Rechteck(version, strom, fenster)
{
    Proportional = strom.LeseBool();
    if (version <= 7)
        strom.LeseInt16();
    zPropXWert = static_cast<float>(strom.LeseInt16());
    if (version <= 7)
        strom.LeseInt16();
    zPropYWert = static_cast<float>(strom.LeseInt16());
    schuelerBild = strom.LeseBool();
    if (schuelerBild || strom.Fehler())
        return;
    const qint64 laenge = strom.LeseInt32();
    if (strom.Fehler())
        return;
    if (laenge < 0 || laenge > strom.Rest()) {
        strom.SetzeFehler(QStringLiteral("Das Formular ist beschädigt: ein Bild ist länger als die Datei."));
        return;
    }
    const QByteArray bytes = strom.LeseBytes(laenge);
    zBild = Basisdaten::BildAusJPEG(bytes);
    if (!zBild.isNull())
        zJPEG = bytes;
}

bool Graphik::JPEGLesbar(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) && !JPEGDatei(f).isNull();
}

bool Graphik::SetzeGraphik(const QString& datei)
{
    QFile f(datei);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return false;
    const QImage bild = JPEGDatei(f);
    if (bild.isNull()) {
        LoescheGraphik();
        return true;
    }
    SetzeGraphik(bild);
    return true;
}

void Graphik::SetzeGraphik(const QImage& bild)
{
    zBild = bild;
    zJPEG = Basisdaten::BildAlsJPEG(bild);
    if (bild.isNull())
        return;
    schuelerBild = false;
    zPropYWert = Verhaeltnis(bild.width(), bild.height());
    zPropXWert = Verhaeltnis(bild.height(), bild.width());
    if (Proportional)
        SetzeHoehe(std::min<qint64>(Hoehe, bild.height()));
}

void Graphik::LoescheGraphik()
{
    zBild = QImage();
    zJPEG.clear();
}

void Graphik::SetzeSchuelerBild()
{
    schuelerBild = true;
    Proportional = true;
    zPropYWert = 0.75F;
    zPropXWert = 4.0F / 3.0F;
    SetzeHoehe(Hoehe);
}

void Graphik::SetzeProportional(bool an)
{
    Proportional = an;
    if (!an)
        return;
    if (!zBild.isNull() || schuelerBild) {
        if (static_cast<double>(Breite) * static_cast<double>(zPropXWert) > static_cast<double>(Hoehe))
            SetzeHoehe(Hoehe);
        else
            SetzeBreite(Breite);
        return;
    }
    zPropXWert = Verhaeltnis(static_cast<double>(Hoehe), static_cast<double>(Breite));
    zPropYWert = Verhaeltnis(static_cast<double>(Breite), static_cast<double>(Hoehe));
}

void Graphik::SetzeBreite(qint64 wert)
{
    FormularObjekt::SetzeBreite(wert);
    if (Proportional)
        FormularObjekt::SetzeHoehe(Mal(Breite, zPropXWert));
}

void Graphik::SetzeHoehe(qint64 wert)
{
    FormularObjekt::SetzeHoehe(wert);
    if (Proportional)
        FormularObjekt::SetzeBreite(Mal(Hoehe, zPropYWert));
}

void Graphik::Resize(qint64 dx, qint64 dy)
{
    constexpr qint64 kleinste = 20;
    const qint64 w = Breite;
    const qint64 h = Hoehe;
    if (Proportional) {
        switch (ResizeMode) {
        case 0: BewegeUm(dx, dy); return;
        case 1:
            if (w - dx > kleinste) {
                SetzeBreite(w - dx);
                BewegeUm(dx, dy);
            }
            return;
        case 2:
            if (h - dy > kleinste) {
                SetzeHoehe(h - dy);
                BewegeUm(0, dy);
            }
            return;
        case 3:
            if (h + dy > kleinste)
                SetzeHoehe(h + dy);
            return;
        case 4:
            if (w - dx > kleinste) {
                BewegeUm(dx, 0);
                SetzeBreite(w - dx);
            }
            return;
        default: return;
        }
    }
    switch (ResizeMode) {
    case 0: BewegeUm(dx, dy); return;
    case 1:
        if (w - dx > kleinste)
            SetzeBreite(w - dx);
        BewegeUm(dx, dy);
        if (h - dy > kleinste)
            SetzeHoehe(h - dy);
        return;
    case 2:
        if (h - dy > kleinste) {
            SetzeHoehe(h - dy);
            BewegeUm(0, dy);
        }
        if (w + dx > kleinste)
            SetzeBreite(w + dx);
        return;
    case 3:
        if (w + dx > kleinste)
            SetzeBreite(w + dx);
        if (h + dy > kleinste)
            SetzeHoehe(h + dy);
        return;
    case 4:
        if (w - dx > kleinste)
            SetzeBreite(w - dx);
        if (h + dy > kleinste)
            SetzeHoehe(h + dy);
        BewegeUm(dx, 0);
        return;
    default: return;
    }
}

std::unique_ptr<Rechteck> Graphik::Clone() const
{
    auto kopie = std::make_unique<Graphik>(HPos, VPos, Breite, Hoehe, zFormularfenster);
    KopiereNach(*kopie);
    // QImage shares its pixels until one side changes them.
    kopie->zBild = zBild;
    kopie->zJPEG = zJPEG;
    kopie->schuelerBild = schuelerBild;
    kopie->Proportional = Proportional;
    kopie->zPropXWert = zPropXWert;
    kopie->zPropYWert = zPropYWert;
    return kopie;
}

bool Graphik::Speichern(Datenstrom& strom) const
{
    if (!strom.SchreibePString(QString::fromLatin1(Kennung)) || !RechteckfelderSpeichern(strom) ||
        !strom.SchreibeBool(Proportional) || !strom.SchreibeInt16(AlsGanzzahl(zPropXWert)) ||
        !strom.SchreibeInt16(AlsGanzzahl(zPropYWert)) || !strom.SchreibeBool(schuelerBild))
        return false;
    if (schuelerBild)
        return true;
    const QByteArray jpeg = !zJPEG.isEmpty() || zBild.isNull() ? zJPEG : Basisdaten::BildAlsJPEG(zBild);
    return strom.SchreibeInt32(jpeg.size()) && strom.SchreibeBytes(jpeg);
}

void Graphik::Bearbeiten(bool datenbereich, bool direkt)
{
    static_cast<void>(direkt);
    if (!zFormularfenster)
        return;
    zFormularfenster->EditModus(*this, datenbereich ? QStringLiteral("1,9") : QStringLiteral("1,10"));
    zFormularfenster->InhalteLoeschen();
}

QImage Graphik::Anzeige() const
{
    if (schuelerBild)
        return zSchueler && zSchueler->Basis ? zSchueler->Basis->Bild : QImage();
    return zBild;
}

void Graphik::ZeichneInhalt()
{
    FormularLeinwand* f = zFormularfenster;
    if (!f)
        return;
    if (schuelerBild)
        f->ZeichneText(HPos + 5, VPos + 10, QStringLiteral("Schülerbild"), Grau, QStringLiteral("System"), 9);
    else if (!zBild.isNull())
        f->ZeichneBild(HPos, VPos, Breite, Hoehe, zBild);
    else {
        f->ZeichneLinie(HPos, VPos, HPos + Breite, VPos + Hoehe - 1, Grau, 1);
        f->ZeichneLinie(HPos + Breite - 1, VPos, HPos, VPos + Hoehe - 1, Grau, 1);
    }
}

void Graphik::BrowseInhalt(qint64 versatz)
{
    const QImage bild = Anzeige();
    if (zFormularfenster && !bild.isNull())
        zFormularfenster->ZeichneBild(HPos, versatz + VPos, Breite, Hoehe, bild);
}

void Graphik::DruckeInhalt(FormularDruckziel& d, qint64 versatz, Formular* formular)
{
    static_cast<void>(formular); // the printer carries the form's margins
    const QImage bild = Anzeige();
    if (bild.isNull())
        return;
    d.BildZeichnen(d.HorResPoint(static_cast<double>(HPos - d.RandLinks())),
                   d.VerResPoint(static_cast<double>(versatz + VPos - d.RandOben())),
                   d.HorResPoint(static_cast<double>(Breite)), d.VerResPoint(static_cast<double>(Hoehe)), bild);
}
