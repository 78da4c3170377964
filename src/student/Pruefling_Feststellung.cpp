// The student under check: the language assessment exam in the check language.
//
// "feststellung(B1)" reads the student's assessment record: as a number it is
// 1 when an assessment exam took place and its level is at least B1 (on the
// order A1 < A2 < B1 < B2 < C1 < C2), 0 otherwise; as a set it holds the
// subject of the exam's language under the same condition. An empty level,
// "feststellung()", asks only whether an exam took place. The number counts an
// exam in any language, the set only one in a language of the rule file.

#include "student/Pruefling.h"

#include "rules/APODatei.h"
#include "rules/APOFehler.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "rules/Fach.h"
#include "rules/Pruefungen.h"
#include "rules/Regeltext.h"
#include "student/SprachFeststellung.h"

#include <QRegularExpression>

qint64 Pruefling::FeststellungStufe(QString& text)
{
    QString stufe;
    Element(text, stufe);
    stufe = stufe.trimmed();
    if (stufe.isEmpty())
        return -1;
    static const QRegularExpression form(QStringLiteral("^[ABC][12]$"), QRegularExpression::CaseInsensitiveOption);
    if (!form.match(stufe).hasMatch())
        throw APOFehler(Regeltext::Beschaedigt(
            QStringLiteral("Eine Prüfbedingung fragt nach der Sprachfeststellung auf der Stufe »%1«, die es nicht "
                           "gibt (A1, A2, B1, B2, C1 oder C2).")
                .arg(stufe.left(40))));
    return Pruefungen::GeRStufe(stufe);
}

bool Pruefling::FeststellungBestanden(qint64 stufe) const
{
    const SprachFeststellung* f = Basis ? Basis->Feststellung.get() : nullptr;
    if (!f || !f->IstFestgestellt)
        return false;
    return stufe < 0 || Pruefungen::GeRStufe(f->GeR) >= stufe;
}

QString Pruefling::FeststellungFach() const
{
    const SprachFeststellung* f = Basis ? Basis->Feststellung.get() : nullptr;
    const QString sprache = f ? f->Fach.trimmed() : QString();
    if (sprache.isEmpty())
        return QString();
    // The record holds the language as the user typed it: a subject's
    // abbreviation, or its name, which names a continued language before
    // its form begun in the upper stage.
    const Menge& faecher = *APO()->APOFaecher;
    for (qint64 i = 1; i <= faecher.Anzahl(); ++i)
        if (faecher.Element(i).compare(sprache, Qt::CaseInsensitive) == 0)
            return faecher.Element(i);
    const APODatei* datei = APOHalter::APODaten.get();
    QString gefunden;
    for (qint64 i = 0; datei && i <= datei->FaecherMax(); ++i) {
        const FachPtr fach = datei->FachZeigen(i);
        if (!fach || fach->Bezeichnung.compare(sprache, Qt::CaseInsensitive) != 0 || !faecher.Enthalten(fach->Kuerzel))
            continue;
        if (APO()->APOFremdsprachenFort && APO()->APOFremdsprachenFort->Enthalten(fach->Kuerzel))
            return fach->Kuerzel;
        if (gefunden.isEmpty())
            gefunden = fach->Kuerzel;
    }
    return gefunden;
}

float Pruefling::FeststellungWert(QString& text)
{
    return FeststellungBestanden(FeststellungStufe(text)) ? 1.0f : 0.0f;
}

MengePtr Pruefling::FeststellungMenge(QString& text)
{
    auto ergebnis = std::make_shared<Menge>();
    if (FeststellungBestanden(FeststellungStufe(text))) {
        const QString fach = FeststellungFach();
        if (!fach.isEmpty())
            ergebnis->Einfuegen(fach);
    }
    return ergebnis;
}

Pruefling::Fachbits Pruefling::FeststellungBits(QString& text)
{
    Fachbits ergebnis;
    if (FeststellungBestanden(FeststellungStufe(text))) {
        const QString fach = FeststellungFach();
        const qint64 p = fach.isEmpty() ? -1 : zCache->Position(fach);
        if (p >= 0)
            ergebnis.set(static_cast<size_t>(p));
    }
    return ergebnis;
}
