/*
 * Picks the subjects of a student that take part and turns each into a block of export fields.
 * Besteht is the one test behind the count and both outputs, so blocks counted and blocks written
 * agree while the choice stays unchanged. The horizontal output pads up to zMaxAnzahlFach, which
 * therefore has to be determined first; the vertical output picks a single subject by its rank.
 */
#include "exchange/ExportFachBox.h"

#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "rules/APODatei.h"
#include "student/FachDaten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

ExportFachBox::ExportFachBox(qint64 spalten)
    : ExportBox(spalten)
{
    // A virtual call made while the base constructor runs does not reach this class's Reset, so
    // the choice is set here.
    AuswahlZuruecksetzen();
}

void ExportFachBox::AuswahlZuruecksetzen()
{
    Halbjahre = Menge(QStringLiteral(",0,"));
    const auto& apo = KUVRADaten::APODaten;
    const MengePtr faecher = apo ? apo->ErlaubteFaecherOberstufe() : nullptr;
    Faecher = faecher ? *faecher : Menge();
    MarkString.clear();
}

void ExportFachBox::Reset()
{
    ExportBox::Reset();
    AuswahlZuruecksetzen();
}

void ExportFachBox::Leeren()
{
    Trennzeichen = QStringLiteral(";");
    AuswahlZuruecksetzen();
    ExportBox::Leeren();
}

void ExportFachBox::SpalteAnfuegen()
{
    SpalteAnhaengen(QStringLiteral("export"));
}

bool ExportFachBox::Besteht(const FachDaten& fach) const
{
    if (!Faecher.Enthalten(fach.Fachkuerzel))
        return false;
    if (!fach.ErfuelltFachMarkierung(MarkString))
        return false;
    // Works on a copy, so the stored choice keeps "0" and goes on following the current half-year.
    // With Halbjahre {0,2} and current half-year 4, a course in 2 or 4 is enough. The loop starts
    // at 1, so 0 itself matches nothing; without a rule file it does not run and no subject
    // passes.
    Menge wirksam = Halbjahre;
    if (wirksam.Enthalten(QStringLiteral("0")))
        wirksam.Einfuegen(KUVRADaten::AktuellesHalbjahr());
    const auto& apo = KUVRADaten::APODaten;
    const qint64 letztes = apo ? apo->HalbjahrMax() : 0;
    for (qint64 j = 1; j <= letztes; ++j)
        if (wirksam.Enthalten(j) && fach.KursVorhanden(j))
            return true;
    return false;
}

qint64 ExportFachBox::ErmittleFachAnzahl(const Schueler* schueler) const
{
    if (!schueler || !schueler->Laufbahn)
        return 0;
    qint64 anzahl = 0;
    for (qint64 i = 0; i <= schueler->Laufbahn->FachdatenMax(); ++i) {
        const auto fach = schueler->Laufbahn->FachdatenZeigen(i);
        if (fach && Besteht(*fach))
            ++anzahl;
    }
    return anzahl;
}

QString ExportFachBox::FachBlock(const Schueler* schueler, const FachDaten& fach, qint64 r) const
{
    return Block(
        r, [&](const QString& innen) { return FormularBausteine::ErsetzeFachBaustein(innen, schueler, &fach, false); });
}

QString ExportFachBox::ErmittleAusgabe(const Schueler* schueler, qint64 r) const
{
    QString text;
    qint64 anzahl = 0;
    if (schueler && schueler->Laufbahn) {
        for (qint64 i = 0; i <= schueler->Laufbahn->FachdatenMax(); ++i) {
            const auto fach = schueler->Laufbahn->FachdatenZeigen(i);
            if (!fach || !Besteht(*fach))
                continue;
            text += FachBlock(schueler, *fach, r);
            ++anzahl;
        }
    }
    // With 2 passing subjects and zMaxAnzahlFach 4, n takes 3 and 4 and adds two empty blocks.
    for (qint64 n = anzahl + 1; n <= zMaxAnzahlFach; ++n)
        text += LeererBlock();
    if (!text.isEmpty())
        text.chop(Trennzeichen.size());
    return text;
}

QString ExportFachBox::ErmittleAusgabe(const Schueler* schueler, qint64 r, qint64 k) const
{
    if (!schueler || !schueler->Laufbahn)
        return QString();
    qint64 anzahl = 0;
    for (qint64 i = 0; i <= schueler->Laufbahn->FachdatenMax(); ++i) {
        const auto fach = schueler->Laufbahn->FachdatenZeigen(i);
        // The counter rises only for passing subjects, because || stops at the first true test;
        // for k = 3 the first two are skipped.
        if (!fach || !Besteht(*fach) || ++anzahl < k)
            continue;
        QString text = FachBlock(schueler, *fach, r);
        if (!text.isEmpty())
            text.chop(Trennzeichen.size());
        return text;
    }
    return QString();
}
