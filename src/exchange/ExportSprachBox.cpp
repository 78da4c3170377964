/*
 * Writes a student's foreign languages as blocks of export fields, either all in one line or one
 * language per call. Both outputs rely on ErmittleFachAnzahl for their bounds, and languages are
 * numbered from 1.
 */
#include "exchange/ExportSprachBox.h"

#include "placeholders/FormularBausteine.h"
#include "student/Basisdaten.h"
#include "student/Fremdsprachen.h"
#include "student/Schueler.h"
#include "student/SprachKurs.h"

ExportSprachBox::ExportSprachBox(qint64 spalten)
    : ExportBox(spalten)
{
}

void ExportSprachBox::Leeren()
{
    Trennzeichen = QStringLiteral(";");
    ExportBox::Leeren();
}

void ExportSprachBox::SpalteAnfuegen()
{
    SpalteAnhaengen(QStringLiteral("export"));
}

qint64 ExportSprachBox::ErmittleFachAnzahl(const Schueler* schueler) const
{
    // Returning 0 for any missing link lets both ErmittleAusgabe overloads dereference the chain
    // unchecked: they do so only when the count is at least 1.
    if (!schueler || !schueler->Basis || !schueler->Basis->Sprachen)
        return 0;
    return schueler->Basis->Sprachen->Anzahl();
}

QString ExportSprachBox::SprachBlock(const SprachKurs* sprache, qint64 r) const
{
    return Block(r, [&](const QString& innen) { return FormularBausteine::ErsetzeSprachBaustein(innen, sprache); });
}

QString ExportSprachBox::ErmittleAusgabe(const Schueler* schueler, qint64 r) const
{
    const qint64 anzahl = ErmittleFachAnzahl(schueler);
    QString text;
    for (qint64 j = 1; j <= anzahl; ++j) {
        const auto sprache = schueler->Basis->Sprachen->ZeigeSprache(j);
        text += SprachBlock(sprache.get(), r);
    }
    // With 1 language and zMaxAnzahlFach 3, two empty blocks follow, keeping later columns
    // aligned.
    for (qint64 n = anzahl + 1; n <= zMaxAnzahlFach; ++n)
        text += LeererBlock();
    // Each field ends with the separator, so exactly one, of whatever length, is cut.
    if (!text.isEmpty())
        text.chop(Trennzeichen.size());
    return text;
}

QString ExportSprachBox::ErmittleAusgabe(const Schueler* schueler, qint64 r, qint64 k) const
{
    if (k < 1 || k > ErmittleFachAnzahl(schueler))
        return QString();
    QString text = SprachBlock(schueler->Basis->Sprachen->ZeigeSprache(k).get(), r);
    if (!text.isEmpty())
        text.chop(Trennzeichen.size());
    return text;
}
