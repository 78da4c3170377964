/*
 * Assembles a form page from its header, data and footer areas and passes every operation on to
 * them in that order. The same order governs the stored record, in reading and in writing. The
 * area pointers are const, so an area can be changed but not replaced during the page's life.
 */
#include "forms/FormularSeite.h"

#include "core/Datenstrom.h"

#include <cmath>

namespace
{
// Rounds down to whole points: for a height of 842, one fifth is 168.4 and gives 168.
qint64 Teil(qint64 hoehe, double faktor)
{
    return static_cast<qint64>(std::trunc(faktor * (static_cast<double>(hoehe) / 5.0)));
}
} // namespace

// Each area takes left, right, top and bottom. kopfUnten serves as the header's bottom and the
// data area's top, so the two touch without a gap. The borders are handed on as given, so callers
// pass them in ascending order down the page. Only the data area gets the flag true.
FormularSeite::FormularSeite(qint64 breite, qint64 hoehe, qint64 kopfUnten, qint64 datenUnten, qint64 fussOben,
                             FormularLeinwand* fenster)
    : KopfBereich(std::make_unique<FormularBereich>(0, breite, 0, kopfUnten, fenster, false))
    , DatenBereich(std::make_unique<FormularBereich>(0, breite, kopfUnten, datenUnten, fenster, true))
    , FussBereich(std::make_unique<FormularBereich>(0, breite, fussOben, hoehe, fenster, false))
{
}

// The data flag is not stored: it follows from the place in the record. An
// area after a failed one reads nothing, as the stream stays failed.
FormularSeite::FormularSeite(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : KopfBereich(std::make_unique<FormularBereich>(version, strom, fenster, false))
    , DatenBereich(std::make_unique<FormularBereich>(version, strom, fenster, true))
    , FussBereich(std::make_unique<FormularBereich>(version, strom, fenster, false))
{
}

std::unique_ptr<FormularSeite> FormularSeite::ErsteSeite(qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
{
    // A height of 842 puts the header at 0 to 168, the data area at 168 to 336 and the footer at
    // 673 to 842, leaving 336 to 673 for repeating the data area.
    return std::make_unique<FormularSeite>(breite, hoehe, Teil(hoehe, 1), Teil(hoehe, 2), Teil(hoehe, 4), fenster);
}

std::unique_ptr<FormularSeite> FormularSeite::Folgeseite(const FormularSeite& vorlage, FormularLeinwand* fenster)
{
    // The page stores no size, so its width is read from the header's right edge and its height
    // from the footer's bottom.
    return std::make_unique<FormularSeite>(vorlage.Kopf().Rechts, vorlage.Fuss().Unten, vorlage.Kopf().Unten,
                                           vorlage.Daten().Unten, vorlage.Fuss().Oben, fenster);
}

QString FormularSeite::Lesefehler(const QString& datei, const Datenstrom& strom)
{
    // Both texts go into one arg call, so a file name that itself contains %2 is not taken for a
    // placeholder.
    return QStringLiteral("Das Formular »%1« kann nicht gelesen werden. %2").arg(datei, strom.Fehlermeldung());
}

bool FormularSeite::Speichern(Datenstrom& strom)
{
    // Must match the order in which the class declares its area members, because that order
    // decides how the reading constructor initialises them. The chain stops at the first area that
    // fails; what was written before it stays in the stream.
    return KopfBereich->Speichern(strom) && DatenBereich->Speichern(strom) && FussBereich->Speichern(strom);
}

void FormularSeite::TextBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    // The list only borrows the areas. This loop recurs in each method below, so a further area
    // would have to be added to all of them.
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->TextBausteinNeuBenennen(alt, neu);
}

void FormularSeite::TextbausteineSuchen(Formular& formular)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->TextbausteineSuchen(formular);
}

void FormularSeite::TextbausteinLoeschen(const QString& name)
{
    // Nothing is reported back, so a caller cannot learn here whether the name was in use.
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->TextbausteinLoeschen(name);
}

void FormularSeite::GlobalbausteinLoeschen(const QString& name)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->GlobalbausteinLoeschen(name);
}

void FormularSeite::GlobalBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->GlobalBausteinNeuBenennen(alt, neu);
}

void FormularSeite::WennDannBausteineSuchen(Formular& formular)
{
    // All three areas work on the same Formular, one after the other.
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->WennDannBausteineSuchen(formular);
}

void FormularSeite::AlleBausteineSuchen(Formular& formular)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->AlleBausteineSuchen(formular);
}

void FormularSeite::WennDannBausteinLoeschen(const QString& name)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->WennDannBausteinLoeschen(name);
}

void FormularSeite::WennDannBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->WennDannBausteinNeuBenennen(alt, neu);
}

void FormularSeite::GlobalBausteineSuchen(Formular& formular)
{
    for (FormularBereich* b : {KopfBereich.get(), DatenBereich.get(), FussBereich.get()})
        b->GlobalBausteineSuchen(formular);
}
