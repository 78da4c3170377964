#include "forms/Formularfeld.h"

#include "forms/FormularDruckziel.h"
#include "forms/Textlayout.h"
#include "placeholders/FormularBausteine.h"

#include <QTextBlock>

Formularfeld::Formularfeld()
    : zAuswahl(&zDokument)
{
    // The text panel's default: what a text that names no font is shown,
    // stored and printed in.
    zDokument.setDefaultFont(QFont(Textlayout::Standardschrift(), 10));
    QObject::connect(&zDokument, &QTextDocument::contentsChanged, &zDokument, [this] { Geaendert = true; });
}

TextMitStil Formularfeld::ZeigeStilText() const
{
    TextMitStil text;
    text.Uebernehmen(zDokument);
    return text;
}

void Formularfeld::SetzeAuswahl(qint64 start, qint64 laenge)
{
    const qint64 ende = std::max<qint64>(0, zDokument.characterCount() - 1);
    const qint64 s = std::clamp<qint64>(start, 0, ende);
    zAuswahl.setPosition(static_cast<int>(s));
    zAuswahl.setPosition(static_cast<int>(std::clamp<qint64>(s + laenge, 0, ende)), QTextCursor::KeepAnchor);
}

qint64 Formularfeld::AuswahlStart() const
{
    return zAuswahl.selectionStart();
}

qint64 Formularfeld::AuswahlLaenge() const
{
    return zAuswahl.selectionEnd() - zAuswahl.selectionStart();
}

void Formularfeld::SelektiereBausteine()
{
    const QString text = Text();
    qint64 s = AuswahlStart();
    qint64 e = s + AuswahlLaenge();
    qsizetype a = text.indexOf(QLatin1Char('<'));
    qsizetype b = text.indexOf(QLatin1Char('>'));
    while (a >= 0 && b >= 0) {
        if (a < s && s <= b)
            s = a;
        if (a < e && e <= b)
            e = b + 1;
        a = text.indexOf(QLatin1Char('<'), b + 1);
        b = text.indexOf(QLatin1Char('>'), b + 1);
    }
    SetzeAuswahl(s, e - s);
}

void Formularfeld::SetzeFont(const QString& schrift)
{
    QTextCharFormat format;
    format.setFontFamilies({schrift});
    zAuswahl.mergeCharFormat(format);
    Geaendert = true;
}

void Formularfeld::SetzeSize(qint64 groesse)
{
    if (groesse <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(static_cast<qreal>(groesse));
    zAuswahl.mergeCharFormat(format);
    Geaendert = true;
}

void Formularfeld::SetzeAlign(qint64 code)
{
    QTextBlockFormat format;
    format.setAlignment(code == 0 || code == 1 ? (Qt::AlignLeft | Qt::AlignAbsolute)
                            : code == 2        ? Qt::Alignment(Qt::AlignHCenter)
                            : code == 3        ? (Qt::AlignRight | Qt::AlignAbsolute)
                                               : Qt::Alignment());
    zAuswahl.mergeBlockFormat(format);
    Geaendert = true;
}

void Formularfeld::SetzeColor(const QColor& farbe)
{
    QTextCharFormat format;
    format.setForeground(farbe);
    zAuswahl.mergeCharFormat(format);
    Geaendert = true;
}

void Formularfeld::Eintragen(const TextMitStil& text, qint64 breite, qint64 hoehe)
{
    Breite = breite;
    Hoehe = hoehe;
    Links = -breite - 20;
    text.ZeigeStyledText(zDokument);
    zAuswahl = QTextCursor(&zDokument);
    Geaendert = false;
}

void Formularfeld::EintragenDruck(const TextMitStil& text, qint64 breite, qint64 hoehe,
                                  const FormularDruckziel& drucker)
{
    TextMitStil skaliert;
    for (qint64 i = 0; i <= text.MaxRun(); ++i) {
        const Stilrun& run = text.ZeigeRun(i);
        skaliert.TextAnfuegen(run.Text, run.Schrift, drucker.VerResPoint(static_cast<double>(run.Groesse)), run.Fett,
                              run.Kursiv, run.Unterstrichen, run.Farbe);
    }
    for (qint64 i = 0; i < text.AnzahlAbsaetze(); ++i)
        skaliert.SetzeAusrichtung(i, text.ZeigeAusrichtung(i));
    Eintragen(skaliert, drucker.HorResPoint(static_cast<double>(breite)),
              drucker.VerResPoint(static_cast<double>(hoehe)));
}

void Formularfeld::ErsetzeBausteine(Schueler* schueler, qint64 laufendeNummer, const QString& kurs, bool vorschau)
{
    static_cast<void>(vorschau); // the value is the same in the preview
    for (qint64 n = 0; n < MaxErsetzungen; ++n) {
        const QString text = Text();
        const qsizetype a = text.indexOf(QLatin1Char('<'));
        if (a < 0)
            return;
        const qsizetype b = text.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0)
            return;
        const QString platzhalter = text.mid(a, b - a + 1);
        const QString wert = platzhalter.compare(QLatin1String("<Kurs>"), Qt::CaseInsensitive) == 0
            ? kurs
            : FormularBausteine::ErsetzeBaustein(platzhalter, schueler, laufendeNummer);
        QTextCursor cursor(&zDokument);
        cursor.setPosition(static_cast<int>(a + 1));
        const QTextCharFormat stil = cursor.charFormat(); // the format of the "<"
        cursor.setPosition(static_cast<int>(a));
        cursor.setPosition(static_cast<int>(b + 1), QTextCursor::KeepAnchor);
        cursor.insertText(wert, stil);
    }
}

void Formularfeld::ErsetzeText(const QString& alt, const QString& neu)
{
    if (alt.isEmpty())
        return;
    qsizetype von = 0;
    for (;;) {
        const qsizetype fund = Text().indexOf(alt, von, Qt::CaseInsensitive);
        if (fund < 0)
            return;
        QTextCursor cursor(&zDokument);
        cursor.setPosition(static_cast<int>(fund + 1));
        const QTextCharFormat stil = cursor.charFormat();
        cursor.setPosition(static_cast<int>(fund));
        cursor.setPosition(static_cast<int>(fund + alt.size()), QTextCursor::KeepAnchor);
        cursor.insertText(neu, stil);
        Geaendert = true;
        von = fund + neu.size();
    }
}
