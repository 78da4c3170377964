// The student's reactions to changes made outside its own editing: personal
// data edited in a list, changed text modules and kinds of additional grades,
// permitted subjects and advanced-course kinds of the document's subject
// offer, and Abitur grades changed in a list.

#include "student/Schueler.h"

#include "core/Feldgrenzen.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Zahlwerte.h"
#include "student/Dokumentzugang.h"
#include "student/Regelanwendung.h"

#include <QRegularExpression>

#include <cmath>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The number at the front of a text, truncated to an integer; 0 when the text
// does not begin with a number. A decimal comma counts like a point.
qint64 Zahlwert(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)"));
    const QRegularExpressionMatch m = zahl.match(text);
    if (!m.hasMatch())
        return 0;
    QString t = m.captured(0).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = t.toDouble(&ok);
    // A number beyond the 64-bit range counts as no number at all.
    if (!ok || !std::isfinite(wert) || std::fabs(wert) > 9.0e18)
        return 0;
    return Zahlwerte::Abgeschnitten(wert);
}
} // namespace

void Schueler::MListeBasisDatenGeaendert(const QString& feld, const QString& wert)
{
    Basisdaten& b = *Basis;
    if (Gleich(feld, QStringLiteral("Notizen")))
        b.Merkmal = wert;
    else if (Gleich(feld, QStringLiteral("Postleitzahl")))
        b.PLZ = wert;
    else if (Gleich(feld, QStringLiteral("Ort")))
        b.Ort = wert;
    else if (Gleich(feld, QStringLiteral(u"Straße")))
        b.Strasse = wert;
    else if (Gleich(feld, QStringLiteral("Geburtsdatum")))
        b.Geburtstag = wert;
    else if (Gleich(feld, QStringLiteral("Geburtsort")))
        b.Geburtsort = wert;
    else if (Gleich(feld, QStringLiteral("Konfession")))
        b.Konfession = wert;
    else if (Gleich(feld, QStringLiteral("Geschlecht")))
        b.SetzeGeschlecht(wert);
    else if (Gleich(feld, QStringLiteral("EintrittDatum")))
        b.SekIIEintritt = wert;
    else if (Gleich(feld, QStringLiteral("ManuellWahl Fehlstd")))
        b.Fehlstd->Manuell = wert == QStringLiteral("j") || wert == QStringLiteral("J");

    // The absences of one half-year: the field name ends in "-" and one digit,
    // 0 standing for the document's current half-year.
    const qsizetype p = feld.indexOf(QLatin1Char('-'));
    if (p < 0 || feld.size() != p + 2)
        return;
    const QChar ziffer = feld.at(p + 1);
    qint64 h = ziffer.isDigit() ? ziffer.digitValue() : 0;
    if (h <= 0)
        h = Dokumentzugang::Dokument().AktuellesHalbjahr();
    const QString basis = feld.left(p);
    // A half-year the absence record does not hold stores nothing, nor do
    // hours beyond what the record's field holds.
    const qint64 stunden = Zahlwert(wert);
    if (!Feldgrenzen::StundenPassen(stunden))
        return;
    if (Gleich(basis, QStringLiteral("Manuell Fehlstd")))
        b.Fehlstd->FehlStundenSpeichern(stunden, h);
    else if (Gleich(basis, QStringLiteral("Manuell Fehlstd(unent)")))
        b.Fehlstd->UFehlstundenSpeichern(stunden, h);
}

void Schueler::MBasisTexteGeaendert()
{
    BasisTexteAnpassen();
}

void Schueler::MBasisZusatzdatenGeaendert()
{
    Laufbahn->MBasisZusatzdatenGeaendert();
}

void Schueler::MErlaubteFaecherGeaendert(const Menge& faecher)
{
    // Without a regulation version there is no subject offer to compare with.
    if (faecher.Leer() || !zAktuelleAPO)
        return;
    const MengePtr betroffen = Laufbahn->ErlaubteFaecherGeaendert(*zAktuelleAPO);
    if (betroffen->Leer())
        return;
    const auto& apo = APOHalter::APODaten;
    for (qint64 i = 1; i <= betroffen->Anzahl(); ++i) {
        const QString fach = betroffen->Element(i);
        if (apo && (apo->FachIstFremdsprache(fach) || apo->FachIstNeueFremdsprache(fach)))
            ErmittleFremdsprachen(fach);
    }
    GeaendertLaufbahn(true);
}

void Schueler::MErlaubteKurseGeloescht(const Menge& faecher)
{
    const std::shared_ptr<APOGost> apo = zAktuelleAPO;
    bool geaendert = false;
    // Without a regulation version no marking can be checked, so none is
    // taken away.
    if (apo) {
        const qint64 halbjahre = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrMax() : 0;
        for (qint64 n = Laufbahn->FachdatenMax(); n >= 0; --n) {
            const FachDatenPtr f = Laufbahn->FachdatenZeigen(n);
            if (!f || !faecher.Enthalten(f->Fachkuerzel))
                continue;
            Regelanwendung::FachMarkierungAnpassen(*apo, *f);
            for (qint64 h = 1; h <= halbjahre; ++h) {
                Regelanwendung::KursMarkierungAnpassen(*apo, *f, h);
                f->KursMarkierungSetzen(h, 0, *apo);
            }
            geaendert = true;
        }
    }
    if (geaendert) {
        AktualisiereAbiturDaten();
        ErmittleMuendlichePruefung();
    }
    PruefergebnisseLoeschen();
}

bool Schueler::MListeAbiturdatenGeaendert(const QString& feld, const std::shared_ptr<AbiturFach>& fach)
{
    if (!fach || fach->Nummer < 1 || fach->Nummer > Abiturdaten::Faecher)
        return false;
    AbiturFach& eigenes = *Abitur->LiefereAbiturfach(fach->Nummer);
    if (eigenes.Kuerzel.compare(fach->Kuerzel, Qt::CaseInsensitive) != 0)
        return false;
    if (feld == QLatin1String("schriftliche Note(kurz)") || feld == QLatin1String("schriftliche Punkte") ||
        feld == QLatin1String("schriftliche Punkte(kurz)"))
        eigenes.NoteSchriftlich = fach->NoteSchriftlich;
    else if (feld == QLatin1String("mündliche Note(kurz)") || feld == QLatin1String("mündliche Punkte") ||
             feld == QLatin1String("mündliche Punkte(kurz)"))
        eigenes.SetzeMuendlicheNote(fach->NoteMuendlich());
    GeaendertAbitur();
    return true;
}

LaufbahnDatenPtr Schueler::LiefereLaufbahndatenNachHalbjahren(const Menge& halbjahre) const
{
    auto l = std::make_shared<LaufbahnDaten>();
    for (qint64 i = 0; i <= Laufbahn->FachdatenMax(); ++i) {
        const FachDatenPtr f = Laufbahn->FachdatenZeigen(i);
        if (f && f->KursVorhanden(halbjahre))
            l->FachdatenAnfuegen(f);
    }
    return l;
}
