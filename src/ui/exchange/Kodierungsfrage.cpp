/*
 * Runs the encoding test over the import files and turns its finding into silence, a message or a
 * yes/no question. The chooser's entries serve twice: as the candidates the test may suggest, and
 * as the names used in the texts. An encoding the user accepts comes back in Gewaehlt, and Waehlen
 * can set it in the chooser.
 */
#include "ui/exchange/Kodierungsfrage.h"

#include "core/Dialoge.h"
#include "core/Modales.h"
#include "ui/controls/TextCodierer.h"

namespace Kodierungsfrage
{
namespace
{
// The chooser's encodings, Windows-1252 first: the first in which every
// line is text is offered.
QList<TextEncoding> Angebot()
{
    QList<TextEncoding> angebot;
    for (const TextCodierer::Eintrag& e : TextCodierer::Eintraege())
        if (e.Kodierung == TextEncoding::WindowsANSI)
            angebot.prepend(e.Kodierung);
        else
            angebot.append(e.Kodierung);
    return angebot;
}

QString Name(TextEncoding kodierung)
{
    for (const TextCodierer::Eintrag& e : TextCodierer::Eintraege())
        if (e.Kodierung == kodierung)
            return e.Text;
    // An encoding without a row in the chooser still needs a name for the message.
    return TextKodierung::InternetName(kodierung);
}
} // namespace

Antwort Stellen(const QList<Kodierungspruefung::Datei>& dateien, TextEncoding gewaehlt, bool anbieten)
{
    using Kodierungspruefung::Befund;
    const Kodierungspruefung::Ergebnis ergebnis = Kodierungspruefung::Pruefen(dateien, gewaehlt, Angebot());
    Antwort antwort;
    antwort.Art = ergebnis.Art;
    if (ergebnis.Art == Befund::Text)
        return antwort;
    const QString meldung = Kodierungspruefung::Meldung(ergebnis, gewaehlt, &Name);
    antwort.KeinText = ergebnis.Art == Befund::KeinText;
    // A question needs a suggestion to offer; without one the finding is just told. For Ungeeignet
    // it also needs anbieten.
    if (antwort.KeinText || !ergebnis.Vorschlag || (ergebnis.Art == Befund::Ungeeignet && !anbieten)) {
        Dialoge::Meldung(meldung);
        return antwort;
    }
    if (Modales::JaNein(QStringLiteral("Textcodierung"), meldung, Kodierungspruefung::Frage(ergebnis, &Name)))
        antwort.Gewaehlt = ergebnis.Vorschlag;
    return antwort;
}

void Waehlen(TextCodierer& waehler, TextEncoding kodierung)
{
    // An encoding without a row leaves the selection as it was.
    for (const TextCodierer::Eintrag& e : TextCodierer::Eintraege())
        if (e.Kodierung == kodierung) {
            waehler.setCurrentIndex(waehler.findText(e.Text));
            return;
        }
}
} // namespace Kodierungsfrage
