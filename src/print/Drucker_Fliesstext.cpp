/*
 * Sets running text line by line below a cursor that holds the next baseline. DruckTextAnfuegen
 * splits a text into lines, ZeileAusgeben starts a new page when a line no longer fits, and
 * DruckZeileAnfuegen draws the line and moves the cursor down. DruckTextStarten resets the cursor
 * on each new page and draws the page head if there is one. The head changes the surface's font,
 * so the text font is set again before every line.
 */
#include "print/Drucker.h"

#include <QList>
#include <QStringList>
#include <QTextBoundaryFinder>

void Drucker::SetzeSeitenkopf(const QString& titel, const QString& zweiteZeile)
{
    zKopfTitel = titel;
    zKopfZeile = zweiteZeile;
    // A number above 0 also switches on the counting in NaechsteSeite.
    zSeitennummer = titel.isEmpty() ? 0 : 1;
}

void Drucker::DruckTextStarten()
{
    // Without a head this is all that happens, so no surface is needed; with a head the drawing
    // below throws when no job is open.
    zDruckCursor = VerResPoint(20);
    if (zKopfTitel.isEmpty())
        return;
    const QString schrift = QStringLiteral("Arial");
    const qint64 groesse = VerResPoint(10);
    const qint64 breite = DruckBreite();
    const QColor schwarz(0, 0, 0);
    const QString seite = QStringLiteral("Seite ") + QString::number(zSeitennummer);
    TextSchreibenMitBreite(seite, 0, VerResPoint(20), breite, schwarz, schrift, groesse, false, false, false, 3);
    TextZustandSetzen(schwarz, schrift, groesse, false, false, false);
    // The title gets what the page number leaves free, less a gap of 10 points, so a long title is
    // shortened before it runs into the number.
    const qint64 platz = breite - TextBreite(seite) - HorResPoint(10);
    TextSchreibenMitBreite(zKopfTitel, 0, VerResPoint(20), platz, schwarz, schrift, groesse, true, false, false, 1);
    TextSchreibenMitBreite(zKopfZeile, 0, VerResPoint(33), breite, schwarz, schrift, groesse, false, false, false, 1);
    LinieZeichnen(HorResPoint(2), VerResPoint(38), breite - HorResPoint(2), VerResPoint(38), 1, schwarz);
    zDruckCursor = VerResPoint(56);
}

void Drucker::Zeilenvorschub(qint64 punkte)
{
    // Makes no page break itself; the next line written finds the cursor too low and starts the
    // page.
    zDruckCursor += VerResPoint(static_cast<double>(punkte));
}

void Drucker::DruckTextAnfuegen(const QString& text, const QString& schriftname, qint64 schriftgroesse, bool fett,
                                bool kursiv, bool unterstrichen, const QColor& farbe, qint64 ausrichtung)
{
    // Set here because the words are measured before the first line is drawn. An empty text still
    // yields one word, a single space, and so moves the cursor down by one line.
    TextZustandSetzen(farbe, schriftname, VerResPoint(static_cast<double>(schriftgroesse)), fett, kursiv,
                      unterstrichen);
    const qint64 grenze = DruckBreite() - 2 * HorResPoint(20);
    const auto ausgeben = [&](const QString& zeile, qint64 breite) {
        ZeileAusgeben(zeile, breite, schriftname, schriftgroesse, fett, kursiv, unterstrichen, farbe, ausrichtung);
    };

    // Every word is written with one space after it, so a run of spaces in the
    // text keeps its width on paper.
    QString zeile;
    qint64 breite = 0;
    for (const QString& wort : text.split(u' ')) {
        const QString mitLeerzeichen = wort + u' ';
        // With a limit of 1000, a line of 900 and a word of 150 make 1050: the line is written and
        // the word opens the next one with a width of 150.
        qint64 kandidat = breite + TextBreite(mitLeerzeichen);
        if (kandidat >= grenze && !zeile.isEmpty()) {
            ausgeben(zeile, breite);
            zeile.clear();
            breite = 0;
            // Measured after the line was written, possibly across a page break with a head; this
            // is right only because DruckZeileAnfuegen sets the text font again.
            kandidat = TextBreite(mitLeerzeichen);
        }
        if (kandidat < grenze) {
            zeile += mitLeerzeichen;
            breite = kandidat;
            continue;
        }
        // A word wider than a whole line goes on lines of its own, broken
        // between characters, so nothing of it is lost at the margin.
        QList<qsizetype> stellen;
        QTextBoundaryFinder zeichen(QTextBoundaryFinder::Grapheme, mitLeerzeichen);
        for (qsizetype stelle = zeichen.toNextBoundary(); stelle > 0; stelle = zeichen.toNextBoundary())
            stellen.append(stelle);
        qsizetype anfang = 0;
        qsizetype vorige = 0;
        for (const qsizetype stelle : stellen) {
            // With a limit of 100 and characters 30 wide, the fourth would make 120, so a piece of
            // three is written and the next begins there. The check on vorige gives each piece at
            // least one character, even one wider than the limit.
            if (vorige > anfang && TextBreite(mitLeerzeichen.mid(anfang, stelle - anfang)) >= grenze) {
                const QString stueck = mitLeerzeichen.mid(anfang, vorige - anfang);
                ausgeben(stueck, TextBreite(stueck));
                anfang = vorige;
            }
            vorige = stelle;
        }
        const QString rest = mitLeerzeichen.mid(anfang);
        ausgeben(rest, TextBreite(rest));
    }
    ausgeben(zeile, breite);
}

void Drucker::ZeileAusgeben(const QString& zeile, qint64 zeilenbreite, const QString& schriftname,
                            qint64 schriftgroesse, bool fett, bool kursiv, bool unterstrichen, const QColor& farbe,
                            qint64 ausrichtung)
{
    // TextHoehe has to be read while the text font is set; after DruckTextStarten it could be that
    // of the head.
    if (DruckHoehe() < zDruckCursor + TextHoehe()) {
        NaechsteSeite();
        DruckTextStarten();
    }
    DruckZeileAnfuegen(zeile, zeilenbreite, schriftname, schriftgroesse, fett, kursiv, unterstrichen, farbe,
                       ausrichtung);
}

void Drucker::DruckZeileAnfuegen(const QString& zeile, qint64 zeilenbreite, const QString& schriftname,
                                 qint64 schriftgroesse, bool fett, bool kursiv, bool unterstrichen, const QColor& farbe,
                                 qint64 ausrichtung)
{
    TextZustandSetzen(farbe, schriftname, VerResPoint(static_cast<double>(schriftgroesse)), fett, kursiv,
                      unterstrichen);
    const qint64 rand = HorResPoint(20);
    // With a print width of 4000, margins of 166 and a line of 3000, 668 stay free: a centred line
    // starts at 166 + 334 = 500, a right-aligned one at 834. With nothing free it starts at the
    // left margin.
    const qint64 frei = DruckBreite() - 2 * rand - zeilenbreite;
    qint64 x = rand;
    // The program sets flowing text left-aligned; the other codes place the
    // line within the margins.
    if (ausrichtung == 2 && frei > 0)
        x += frei / 2;
    else if (ausrichtung == 3 && frei > 0)
        x += frei;
    Flaeche().TextZeichnen(zeile, static_cast<double>(x), static_cast<double>(zDruckCursor));
    zDruckCursor += TextHoehe();
}
