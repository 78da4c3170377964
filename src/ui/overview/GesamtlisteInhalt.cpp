#include "ui/overview/GesamtlisteInhalt.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/Kursgruppenliste.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/LaufbahnDaten.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace
{
qint64 Trunc(double v)
{
    return static_cast<qint64>(v);
}

qint64 HalbjahrMax()
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 0;
}

QString HalbjahrKuerzel(qint64 h)
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(h) : QString();
}

Darstellung KursDarstellung(const Kurs* kurs)
{
    if (!kurs || !kurs->Markierung || !KUVRADaten::APODaten)
        return Darstellung();
    return KUVRADaten::APODaten->KursDarstellung(*kurs->Markierung);
}

// A tab or line break inside a name or an abbreviation would shift the copied
// fields: each becomes a blank.
QString Feld(QString text)
{
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}
} // namespace

GesamtlisteInhalt::GesamtlisteInhalt()
    : Einstellung(1)
{
}

QFont GesamtlisteInhalt::Schrift() const
{
    QFont schrift(Einstellung.SchriftArt);
    schrift.setPixelSize(static_cast<int>(std::max<qint64>(1, Einstellung.Schriftgroesse)));
    return schrift;
}

QString GesamtlisteInhalt::Wert(const Kurs& kurs, qint64 h, bool noten)
{
    if (noten)
        return kurs.Note;
    try {
        return kurs.Punkte(h);
    } catch (const std::exception&) {
        return QString();
    }
}

QList<qint64> GesamtlisteInhalt::HalbjahreAufsteigend() const
{
    QList<qint64> halbjahre;
    for (qint64 h = 1; h <= HalbjahrMax(); ++h) {
        if (Einstellung.Halbjahre->Enthalten(h))
            halbjahre.append(h);
    }
    return halbjahre;
}

QString GesamtlisteInhalt::Titel(const QString& dokumentname) const
{
    QString t = dokumentname + QStringLiteral(" - Gesamtliste - ");
    for (qint64 h : HalbjahreAufsteigend())
        t += HalbjahrKuerzel(h) + QStringLiteral(", ");
    t.chop(2);
    return t;
}

std::shared_ptr<LaufbahnDaten> GesamtlisteInhalt::Zeilendaten(qint64 position) const
{
    return KUVRADaten::alleSchueler->LiefereLaufbahndatenNachHalbjahren(position, *Einstellung.Halbjahre);
}

QString GesamtlisteInhalt::Nummernmuster(qint64 mindestens) const
{
    const qint64 groesste =
        std::max<qint64>(Zeilenzahl(), KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0);
    const qint64 ziffern = QString::number(std::max<qint64>(groesste, 1)).size();
    return QString(std::max(mindestens, ziffern + 1), QLatin1Char('9')) + QLatin1Char('.');
}

void GesamtlisteInhalt::DatenHolen()
{
    DatenArray.clear();
    const qint64 n = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    DatenArray.reserve(static_cast<size_t>(n));
    for (qint64 i = 1; i <= n; ++i)
        DatenArray.push_back(Zeilendaten(i));
}

qint64 GesamtlisteInhalt::SchuelerID(qint64 zeile) const
{
    if (zeile < 0 || !KUVRADaten::alleSchueler || zeile >= KUVRADaten::alleSchueler->AnzahlSchueler())
        return 0;
    return KUVRADaten::alleSchueler->SchuelerID(zeile + 1);
}

QString GesamtlisteInhalt::SchuelerName(qint64 zeile) const
{
    if (zeile < 0 || !KUVRADaten::alleSchueler || zeile >= KUVRADaten::alleSchueler->AnzahlSchueler())
        return QString();
    return KUVRADaten::alleSchueler->LiefereSchuelerName(zeile + 1);
}

// --- blocking data ----------------------------------------------------------

namespace
{
// The group is placed for the student: the first of its courses that holds
// the student lies in exactly the group's number of blocks.
bool Platziert(const Kursgruppe& gruppe, qint64 id)
{
    for (qint64 k = 1; k <= gruppe.Kurszahl(); ++k) {
        const KursDatenPtr kurs = gruppe.ZeigeKurs(k);
        if (kurs && kurs->Schueler->Enthalten(id))
            return kurs->Bloecke->Anzahl() == gruppe.Blockzahl;
    }
    return false;
}
} // namespace

void GesamtlisteInhalt::ErmittleBlockungsdaten()
{
    zBlockung =
        KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(Einstellung.BlockHalbjahr) : nullptr;
    zGesamtzahlBloecke = 0;
    zAnzahlUngeblockteFaecher = 0;
    if (!Einstellung.NachBloecken || !zBlockung)
        return;
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p)
        zGesamtzahlBloecke += zBlockung->TeilBlockungZeigen(p)->Blockzahl;

    const qint64 n = Zeilenzahl();
    Menge zeilen;
    for (qint64 i = 0; i < n; ++i)
        zeilen.Einfuegen(i);
    zAnzahlUngeblockteFaecher = zBlockung->LiefereMaxUngeblockteFaecher(zeilen);
    if (zAnzahlUngeblockteFaecher < 1)
        return;

    UngeblockteDatenArray.clear();
    for (qint64 r = 0; r < n; ++r) {
        const qint64 id = SchuelerID(r);
        const std::shared_ptr<LaufbahnDaten>& pfad = DatenArray[static_cast<size_t>(r)];
        auto u = std::make_shared<LaufbahnDaten>();
        for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
            const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
            for (qint64 g = 0; g <= teil->Kursgruppenliste->MaxKursgruppe(); ++g) {
                const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(g);
                if (!gruppe || !gruppe->FachSchueler->Enthalten(id) || Platziert(*gruppe, id))
                    continue;
                const FachDatenPtr fach = pfad ? pfad->FindeFachdaten(gruppe->Fach) : nullptr;
                if (!fach) {
                    Dialoge::Signalton();
                    continue;
                }
                u->FachdatenAnfuegen(fach->Clone());
            }
        }
        UngeblockteDatenArray.push_back(u);
    }
}

QString GesamtlisteInhalt::LiefereFachkuerzelFuerBlockspalte(qint64 spalte, qint64 id) const
{
    if (!zBlockung || spalte < 0 || spalte >= zGesamtzahlBloecke)
        return QString();
    qint64 erste = 0;
    for (qint64 p = 0; p <= zBlockung->TeilBlockungMax(); ++p) {
        const TeilblockungPtr teil = zBlockung->TeilBlockungZeigen(p);
        if (spalte < erste + teil->Blockzahl) {
            const qint64 block = spalte - erste + 1;
            for (qint64 g = 0; g <= teil->Kursgruppenliste->MaxKursgruppe(); ++g) {
                const KursgruppePtr gruppe = teil->Kursgruppenliste->LiefereKursgruppe(g);
                if (gruppe && gruppe->FachSchueler->Enthalten(id) && gruppe->SchuelerInBlock(id, block))
                    return gruppe->Fach;
            }
            return QString();
        }
        erste += teil->Blockzahl;
    }
    return QString();
}

FachDatenPtr GesamtlisteInhalt::FindeUngeblocktesFach(const std::shared_ptr<LaufbahnDaten>& pfad, qint64 index)
{
    if (!pfad || index < 0 || pfad->FachdatenMax() < index)
        return nullptr;
    return pfad->FachdatenZeigen(index);
}

FachDatenPtr GesamtlisteInhalt::BlockFach(qint64 zeile, qint64 c) const
{
    if (!ZeileGueltig(zeile) || c < 0)
        return nullptr;
    if (c < zGesamtzahlBloecke) {
        const QString kuerzel = LiefereFachkuerzelFuerBlockspalte(c, SchuelerID(zeile));
        const std::shared_ptr<LaufbahnDaten>& pfad = DatenArray[static_cast<size_t>(zeile)];
        if (kuerzel.isEmpty() || !pfad)
            return nullptr;
        return pfad->FindeFachdaten(kuerzel);
    }
    if (zAnzahlUngeblockteFaecher < 1 || zeile >= static_cast<qint64>(UngeblockteDatenArray.size()))
        return nullptr;
    return FindeUngeblocktesFach(UngeblockteDatenArray[static_cast<size_t>(zeile)], c - zGesamtzahlBloecke);
}

QString GesamtlisteInhalt::Nummern(qint64 id, const QString& kuerzel) const
{
    QString t;
    if (Einstellung.MitKursnummern && zBlockung)
        t = zBlockung->LiefereKursnummer(id, kuerzel);
    if (Einstellung.MitBlocknummern)
        t += QStringLiteral("(") + (zBlockung ? zBlockung->LiefereBlockBezeichnung(id, kuerzel) : QString()) +
            QStringLiteral(")");
    return t;
}

// --- layout -----------------------------------------------------------------

void GesamtlisteInhalt::FensterEinrichten()
{
    // Measured on a picture of its own, in the font the cells are painted in.
    QImage bild(100, 100, QImage::Format_ARGB32);
    const QFont normal = Schrift();
    QFont fett = normal;
    fett.setBold(true);
    const QFontMetricsF m(normal, &bild);
    const QFontMetricsF mf(fett, &bild);
    const auto W = [&m](const QString& t) { return m.horizontalAdvance(t); };
    const auto WF = [&mf](const QString& t) { return mf.horizontalAdvance(t); };
    const GesamtlisteEinstellungen& e = Einstellung;

    zZeilenHoehe = Trunc(m.height() + 2);

    qint64 q = Trunc(e.MitMarkierungen ? WF(QStringLiteral("WW-Z")) : W(QStringLiteral("WW-Z")));
    if (e.MitKursnummern && e.MitBlocknummern)
        q = Trunc(q + W(QStringLiteral(" X(XX,XX)")));
    else if (e.MitKursnummern)
        q = Trunc(q + W(QStringLiteral(" X ")));
    else if (e.MitBlocknummern)
        q = Trunc(q + W(QStringLiteral(" (X,X)")));
    if (e.MitMarkierungen && !e.MitLeistung)
        q = Trunc(q + WF(QStringLiteral("(W)")));

    qint64 p = 0;
    if (e.MitLeistung && !e.MitMarkierungen)
        p = Trunc(W(QStringLiteral(" 2+ ")));
    else if (e.MitLeistung)
        p = Trunc(W(QStringLiteral("  2+ ")) + Trunc(WF(QStringLiteral("(W)"))));
    zSpaltenbreite = std::max(q, p);

    double w = 12;
    const qint64 schueler = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    for (qint64 i = 1; i <= schueler; ++i)
        w = std::max<double>(w, Trunc(W(KUVRADaten::alleSchueler->LiefereSchuelerName(i) + QStringLiteral("x"))));
    zBreiteErsteSpalte = Trunc(W(Nummernmuster()) + w);

    qint64 n = 0;
    if (!e.NachBloecken) {
        for (const auto& pfad : DatenArray)
            n = std::max(n, pfad ? pfad->FachdatenMax() + 1 : 0);
    } else {
        n = zAnzahlUngeblockteFaecher + zGesamtzahlBloecke;
    }
    Datenspalten = n;

    Spaltenbreiten = QString::number(zBreiteErsteSpalte);
    for (qint64 i = 0; i < n; ++i)
        Spaltenbreiten += QStringLiteral(", ") + QString::number(zSpaltenbreite);
    zBreitederListe = n * zSpaltenbreite + zBreiteErsteSpalte + 16;
    Reihenhoehe = e.MitLeistung ? (e.Halbjahre->Anzahl() + 1) * zZeilenHoehe : zZeilenHoehe;
}

// --- copy special -----------------------------------------------------------

QString GesamtlisteInhalt::KopierFach(const FachDaten& fach, qint64 id) const
{
    QString text = Feld(fach.Fachkuerzel);
    if (!Einstellung.MitLeistung && Einstellung.MitMarkierungen) {
        const Darstellung d = KursDarstellung(fach.KursZeigen(Einstellung.BlockHalbjahr).get());
        if (d.geklammert)
            text = QStringLiteral("(") + text + QStringLiteral(")");
        if (!d.Zeichen.isEmpty())
            text += QStringLiteral(" ") + Feld(d.Zeichen);
    }
    const QString nummern = Nummern(id, fach.Fachkuerzel);
    if (!nummern.isEmpty())
        text += QStringLiteral(" ") + Feld(nummern);
    return text;
}

QString GesamtlisteInhalt::KopierWert(const FachDaten& fach, qint64 h) const
{
    const KursPtr kurs = fach.KursZeigen(h);
    if (!kurs || !kurs->vorhanden)
        return QString();
    QString wert = Feld(Wert(*kurs, h, Einstellung.MitNoten));
    if (Einstellung.MitMarkierungen) {
        const Darstellung d = KursDarstellung(kurs.get());
        if (d.geklammert)
            wert = QStringLiteral("(") + wert + QStringLiteral(")");
        if (!d.Zeichen.isEmpty())
            wert = Feld(d.Zeichen) + QStringLiteral(" ") + wert;
    }
    return wert;
}

QString GesamtlisteInhalt::Kopiere(qint64 zeile) const
{
    if (!ZeileGueltig(zeile))
        return QString();
    const std::shared_ptr<LaufbahnDaten>& pfad = DatenArray[static_cast<size_t>(zeile)];
    const qint64 id = SchuelerID(zeile);
    const qint64 max = pfad ? pfad->FachdatenMax() : -1;
    QString text = QString::number(zeile + 1) + u'\t' + Feld(SchuelerName(zeile));
    for (qint64 i = 0; i <= max; ++i)
        text += u'\t' + KopierFach(*pfad->FachdatenZeigen(i), id);
    text += u'\n';
    if (!Einstellung.MitLeistung)
        return text;
    const bool beschriften = Einstellung.Halbjahre->Anzahl() > 1;
    for (qint64 h : HalbjahreAufsteigend()) {
        text += u'\t' + (beschriften ? Feld(HalbjahrKuerzel(h)) + QStringLiteral(": ") : QString());
        for (qint64 i = 0; i <= max; ++i)
            text += u'\t' + KopierWert(*pfad->FachdatenZeigen(i), h);
        text += u'\n';
    }
    return text;
}

QString GesamtlisteInhalt::KopiereNachBloecken(qint64 zeile) const
{
    if (!ZeileGueltig(zeile))
        return QString();
    const qint64 id = SchuelerID(zeile);
    QString text = QString::number(zeile + 1) + u'\t' + Feld(SchuelerName(zeile));
    QString leistung = QStringLiteral("\t");
    for (qint64 c = 0; c < Datenspalten; ++c) {
        const FachDatenPtr fach = BlockFach(zeile, c);
        text += u'\t' + (fach ? KopierFach(*fach, id) : QString());
        leistung += u'\t' + (fach ? KopierWert(*fach, Einstellung.BlockHalbjahr) : QString());
    }
    text += u'\n';
    if (Einstellung.MitLeistung)
        text += leistung + u'\n';
    return text;
}

QString GesamtlisteInhalt::Kopieren(const QList<qint64>& zeilen) const
{
    QList<qint64> sortiert = zeilen;
    std::sort(sortiert.begin(), sortiert.end());
    QString text;
    for (qint64 zeile : sortiert)
        text += Einstellung.NachBloecken ? KopiereNachBloecken(zeile) : Kopiere(zeile);
    return text;
}
