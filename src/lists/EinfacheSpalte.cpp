/*
 * Answers what a column shows and allows by passing its content code to FormularBausteine, and
 * turns stored numbers into usable values.
 */
#include "lists/EinfacheSpalte.h"

#include "placeholders/FormularBausteine.h"

#include <array>

EinfacheSpalte::EinfacheSpalte(qint64 breite)
    : Breite(breite)
{
}

QString EinfacheSpalte::DatenBeispiel() const
{
    return FormularBausteine::LiefereDatenbeispiel(KursInfo);
}

bool EinfacheSpalte::IstEdierbar() const
{
    return FormularBausteine::IstEdierbar(KursInfo);
}

void EinfacheSpalte::KursInfoAusAlterVersion(qint64 code)
{
    // The position is the code minus one, so the order is fixed: code 3 reads index 2, "<Name,
    // Vorname>".
    static const std::array<const char16_t*, 11> alteCodes {
        u"<Name>",    u"<Vorname>",        u"<Name, Vorname>", u"<Vorname Name>", u"<Note(kurz)>", u"<Punkte>",
        u"<Fehlstd>", u"<Fehlstd(unent)>", u"<Kurszeichen>",   u"<Fachzeichen>",  u"<lfd. Nr>"};
    if (code >= 1 && code <= static_cast<qint64>(alteCodes.size()))
        KursInfo = QString::fromUtf16(alteCodes[static_cast<size_t>(code - 1)]);
}

Spaltenausrichtung EinfacheSpalte::Alignment() const
{
    // Ausrichtung is a free number, so it is tested before the cast: 7 gives Standard.
    if (Ausrichtung >= 0 && Ausrichtung <= 4)
        return static_cast<Spaltenausrichtung>(Ausrichtung);
    return Spaltenausrichtung::Standard;
}
