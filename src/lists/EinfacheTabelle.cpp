/*
 * Edits a list template in memory and finds columns by position, by mouse coordinate or as the
 * current one. Spalte is the shared bounds check: most operations ask it first and do nothing when
 * it returns nullptr. It hands out the live column, so a caller that changes a field through the
 * pointer has to call Geaendert itself. That mark later decides whether DatenSpeichern writes a
 * file. Pruefebausteine compares the columns with the collections of the open document, which have
 * to be loaded before it runs.
 */
#include "lists/EinfacheTabelle.h"

#include "document/KUVRADaten.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNoten.h"

#include <QStringList>

#include <algorithm>

namespace
{
// The code without its first and last character; empty below three characters.
QString Innentext(const QString& code)
{
    // The brackets are cut off without being checked: "<Note>" gives "Note", and "<>" gives an
    // empty text.
    return code.size() < 3 ? QString() : code.mid(1, code.size() - 2);
}

bool HatPraefix(const QString& innen, QLatin1String praefix)
{
    // Exactly two characters are compared, so praefix must have that length; "t:Lob" matches "T:"
    // as well.
    return innen.left(2).compare(praefix, Qt::CaseInsensitive) == 0;
}

bool IstModulPraefix(const QString& innen)
{
    return HatPraefix(innen, QLatin1String("T:")) || HatPraefix(innen, QLatin1String("G:")) ||
        HatPraefix(innen, QLatin1String("Z:"));
}
} // namespace

EinfacheTabelle::EinfacheTabelle(const QString& name, qint64 anzahl)
    : Name(name)
{
    // Columns are appended directly and not by SpalteAnfuegen, which would mark the new template
    // changed.
    for (qint64 n = 0; n < anzahl; ++n)
        zSpalten.append(std::make_shared<EinfacheSpalte>(100));
}

EinfacheSpaltePtr EinfacheTabelle::Spalte(qint64 position) const
{
    if (position < 0 || position >= zSpalten.size())
        return nullptr;
    return zSpalten[position];
}

void EinfacheTabelle::SpalteAnfuegen()
{
    zSpalten.append(std::make_shared<EinfacheSpalte>(100));
    Geaendert();
}

void EinfacheTabelle::SpalteEntfernen()
{
    if (zSpalten.isEmpty())
        return;
    zSpalten.removeLast();
    Geaendert();
}

void EinfacheTabelle::SpalteVerschieben(qint64 von, qint64 nach)
{
    // QList::move needs two valid positions. Moving 0 to 2 in A, B, C gives B, C, A.
    if (!Spalte(von) || !Spalte(nach))
        return;
    zSpalten.move(von, nach);
    Geaendert();
}

void EinfacheTabelle::SpalteEnfernenNr(qint64 position)
{
    if (!Spalte(position))
        return;
    zSpalten.removeAt(position);
    Geaendert();
}

void EinfacheTabelle::SetzeSpaltenBreite(qint64 position, qint64 breite)
{
    const EinfacheSpaltePtr spalte = Spalte(position);
    if (!spalte)
        return;
    // A width of 4 becomes 10, and 40000 becomes 32767.
    spalte->Breite = std::clamp<qint64>(breite, 10, MaxWert);
    Geaendert();
}

void EinfacheTabelle::SetzeSpaltenAnzahl(qint64 anzahl)
{
    anzahl = std::clamp<qint64>(anzahl, 0, MaxWert);
    while (zSpalten.size() > anzahl)
        zSpalten.removeLast();
    while (zSpalten.size() < anzahl)
        zSpalten.append(std::make_shared<EinfacheSpalte>(100));
    // With a count of 0 this position names no column either; Spalte then returns nullptr and the
    // operations on the current column do nothing.
    AktuelleSpalte = 0;
    Geaendert();
}

qint64 EinfacheTabelle::ErmittleSpalte(qint64 x) const
{
    qint64 links = 0;
    for (qint64 i = 0; i < zSpalten.size(); ++i) {
        const qint64 rechts = links + zSpalten[i]->Breite;
        // Both bounds are exclusive: with widths 100 and 50, x = 100 gives -1 and x = 101 gives
        // column 1.
        if (links < x && x < rechts)
            return i;
        links = rechts;
    }
    return -1;
}

qint64 EinfacheTabelle::ErmittleTrenner(qint64 x) const
{
    qint64 rechts = 0;
    for (qint64 i = 0; i < zSpalten.size(); ++i) {
        rechts += zSpalten[i]->Breite;
        // For a first column of width 100 this catches x from 98 to 102.
        if (rechts - 3 < x && x < rechts + 3)
            return i;
    }
    return -1;
}

qint64 EinfacheTabelle::Gesamtbreite() const
{
    qint64 summe = 0;
    for (const EinfacheSpaltePtr& spalte : zSpalten)
        summe += spalte->Breite;
    return summe;
}

QString EinfacheTabelle::BreitenString() const
{
    QStringList breiten;
    for (const EinfacheSpaltePtr& spalte : zSpalten)
        breiten.append(QString::number(spalte->Breite));
    return breiten.join(u',');
}

bool EinfacheTabelle::SetzeSpaltenInhalt(const QString& code)
{
    const EinfacheSpaltePtr spalte = Spalte(AktuelleSpalte);
    // The test comes before the first assignment, so a refused code leaves content and heading as
    // they were.
    if (!spalte || !Feldgrenzen::Passt(code, MaxBytesText))
        return false;
    const QString innen = Innentext(code);
    spalte->KursInfo = code;
    // "<T:Sport>" stays whole in KursInfo and gives the heading "Sport"; "<Name>" gives "Name".
    spalte->Ueberschrift = IstModulPraefix(innen) ? innen.mid(2) : innen;
    Geaendert();
    return true;
}

void EinfacheTabelle::SetzeSpaltenAusrichtung(qint64 code)
{
    const EinfacheSpaltePtr spalte = Spalte(AktuelleSpalte);
    if (!spalte)
        return;
    // The code is stored unchecked; Alignment reads an unknown one as the default.
    spalte->Ausrichtung = code;
    Geaendert();
}

void EinfacheTabelle::LoescheSpalte()
{
    if (!Spalte(AktuelleSpalte))
        return;
    // The next column moves up and becomes the current one. After the last column is removed, the
    // position lies outside and a further call does nothing.
    zSpalten.removeAt(AktuelleSpalte);
    Geaendert();
}

void EinfacheTabelle::SetzeSchriftart(const QString& name)
{
    Schriftart = name;
    Geaendert();
}

void EinfacheTabelle::SetzeAktuell(bool aktuell)
{
    if (Aktuell != aktuell)
        Geaendert();
    Aktuell = aktuell;
}

void EinfacheTabelle::Pruefebausteine()
{
    for (const EinfacheSpaltePtr& spalte : zSpalten) {
        const QString innen = Innentext(spalte->KursInfo);
        const QString name = innen.mid(2);
        // Codes without one of the three prefixes keep this value and are left alone.
        bool vorhanden = true;
        // A collection the document does not hold counts as empty.
        if (HatPraefix(innen, QLatin1String("Z:"))) {
            const ZusatzNotenPtr& arten = KUVRADaten::BasisZusatzNoten;
            vorhanden = arten && arten->ZeigeZusatzNote(name);
        } else if (HatPraefix(innen, QLatin1String("T:"))) {
            const TextdatenPtr& texte = KUVRADaten::Basistexte;
            vorhanden = texte && texte->ZeigeBausteinZurBezeichnung(name);
        } else if (HatPraefix(innen, QLatin1String("G:"))) {
            const TextdatenPtr& texte = KUVRADaten::Globaltexte;
            vorhanden = texte && texte->ZeigeBausteinZurBezeichnung(name);
        }
        if (!vorhanden) {
            // The column itself stays, with its width and styles, so the positions of the others
            // do not shift.
            spalte->KursInfo.clear();
            spalte->Ueberschrift.clear();
            Geaendert();
        }
    }
}

std::shared_ptr<EinfacheTabelle> EinfacheTabelle::Clone() const
{
    // The copy starts without columns and gets its own column objects below, so edits to one
    // template do not reach the other. Fields are copied one by one: a new field of the class has
    // to be added here.
    auto kopie = std::make_shared<EinfacheTabelle>(Name + QStringLiteral(" Kopie"), 0);
    kopie->AktuelleSpalte = AktuelleSpalte;
    kopie->LinienHorizontal = LinienHorizontal;
    kopie->LinienVertikal = LinienVertikal;
    kopie->ReihenHoehe = ReihenHoehe;
    kopie->Schriftart = Schriftart;
    kopie->Schriftgroesse = Schriftgroesse;
    kopie->TabellenUeberschrift = TabellenUeberschrift;
    for (const EinfacheSpaltePtr& spalte : zSpalten)
        kopie->zSpalten.append(std::make_shared<EinfacheSpalte>(*spalte));
    return kopie;
}
