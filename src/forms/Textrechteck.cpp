/*
 * Keeps a rectangle's styled text with its placeholders, shows and prints it, and finds or
 * replaces the module references in it. zStilText is the one stored text: drawing, browsing and
 * printing load it into a local Formularfeld, and the latter two fill the placeholders there
 * before Textlayout::SchreibeStyledText lays out the box. The searches for references rest on
 * Verweise, renaming and deleting on VerweisErsetzen, which writes its result back to zStilText.
 * Editing goes through the canvas, which may be missing; those steps are then skipped.
 */
#include "forms/Textrechteck.h"

#include "core/Datenstrom.h"
#include "forms/Formular.h"
#include "forms/FormularDruckziel.h"
#include "forms/FormularLeinwand.h"
#include "forms/Formularfeld.h"
#include "forms/Textlayout.h"
#include "placeholders/FormularBausteine.h"
#include "student/Schueler.h"

#include <QPainter>
#include <QTextDocument>

Textrechteck::Textrechteck(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster)
    : Rechteck(hPos, vPos, breite, hoehe, fenster)
{
}

Textrechteck::Textrechteck(qint64 version, Datenstrom& strom, FormularLeinwand* fenster)
    : Rechteck(version, strom, fenster)
{
    // The text follows the rectangle fields in the stream, so it is read only when those were read
    // without error; otherwise zStilText stays as default-constructed.
    if (strom.Ok())
        zStilText = TextMitStil(version, strom);
}

std::unique_ptr<Rechteck> Textrechteck::Clone() const
{
    auto kopie = std::make_unique<Textrechteck>(HPos, VPos, Breite, Hoehe, zFormularfenster);
    KopiereNach(*kopie);
    // The text is handed over as RTF in a step of its own, after KopiereNach, so the copy has its
    // own TextMitStil and keeps the placeholders.
    kopie->zStilText.SetzeRTFString(zStilText.ZeigeRTFString());
    return kopie;
}

bool Textrechteck::Speichern(Datenstrom& strom) const
{
    // The text is checked first, so a refused text leaves no half record.
    if (zStilText.ZeigeRTFString().size() > TextMitStil::MaxRTFBytes)
        return zStilText.Speichern(strom, Bezeichnung());
    // Tag, rectangle fields and text must keep this order, since the reading constructor expects
    // the fields and then the text after the tag. The first write that fails stops the rest.
    return strom.SchreibePString(QString::fromLatin1(Kennung)) && RechteckfelderSpeichern(strom) &&
        zStilText.Speichern(strom, Bezeichnung());
}

QString Textrechteck::Bezeichnung() const
{
    // simplified() turns line breaks and runs of blanks into single blanks, so the name fits on
    // one line of a message. It has at most 41 characters, the ellipsis included, and is empty for
    // an empty text.
    const QString text = zStilText.ZeigeText().simplified();
    return text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
}

bool Textrechteck::KopfFussMoeglich() const
{
    const QString text = zStilText.ZeigeText();
    qsizetype p = 0;
    for (;;) {
        const qsizetype a = text.indexOf(QLatin1Char('<'), p);
        if (a < 0)
            return true;
        const qsizetype b = text.indexOf(QLatin1Char('>'), a);
        // A "<" that is never closed counts as a forbidden placeholder, even if it was meant as a
        // plain character. The comparison below heeds letter case, so "<datum>" is refused too.
        if (b < 0)
            return false;
        const QString platzhalter = text.mid(a, b - a + 1);
        if (platzhalter != QLatin1String("<Datum>") && platzhalter != QLatin1String("<Schule>"))
            return false;
        p = b;
    }
}

void Textrechteck::Bearbeiten(bool datenbereich, bool direkt)
{
    if (!zFormularfenster)
        return;
    zFormularfenster->InhalteZeigen(datenbereich ? QStringLiteral("1,2,17,9,10,18,24,6,7,8,28")
                                                 : QStringLiteral("11,7"));
    zFormularfenster->EditModus(*this, direkt ? QStringLiteral("1,3") : QStringLiteral("1"));
    // Without direkt the tree and the position group are shown, but the in-place editor stays
    // closed.
    if (direkt)
        zFormularfenster->TextEditieren(*this);
}

void Textrechteck::BausteinEintragen(const QString& text)
{
    if (zFormularfenster)
        zFormularfenster->TextEinfuegen(text);
}

bool Textrechteck::BausteineAktivieren()
{
    if (zFormularfenster)
        zFormularfenster->TextBausteinEditieren(*this, QStringLiteral("1,3"));
    return true;
}

void Textrechteck::Uebernehmen(const QTextDocument& editor)
{
    // Typed text that sets no font of its own shows in the editor's default
    // font, the one the text panel names: the run keeps that name, so the
    // form file's RTF names it and the print uses it.
    zStilText.Uebernehmen(editor, editor.defaultFont().family());
}

void Textrechteck::ZeichneInhalt()
{
    QPainter* maler = zFormularfenster ? zFormularfenster->Maler() : nullptr;
    if (!maler)
        return;
    // The designer shows the placeholders as typed.
    Formularfeld feld;
    feld.Eintragen(zStilText, Breite, Hoehe);
    Textlayout::SchreibeStyledText(*maler, feld, HPos, VPos);
}

void Textrechteck::BrowseInhalt(qint64 versatz)
{
    QPainter* maler = zFormularfenster ? zFormularfenster->Maler() : nullptr;
    if (!maler)
        return;
    Formularfeld feld;
    feld.Eintragen(zStilText, Breite, Hoehe);
    // Only the local feld is filled. "<Kurs>" gets a sample value here, whereas DruckeInhalt puts
    // in the course being printed.
    feld.ErsetzeBausteine(zSchueler.get(), zLaufNummer,
                          FormularBausteine::LiefereDatenbeispiel(QStringLiteral("<Kurs>")), false);
    Textlayout::SchreibeStyledText(*maler, feld, HPos, VPos + versatz);
}

void Textrechteck::DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular)
{
    QPainter* maler = drucker.Maler();
    if (!maler)
        return;
    Formularfeld feld;
    feld.EintragenDruck(zStilText, Breite, Hoehe, drucker);
    // "<Kurs>" names the course of the group being printed.
    feld.ErsetzeBausteine(zSchueler.get(), zLaufNummer, formular ? formular->AktuellerDruckKurs : QString(), false);
    // The margins are taken off in form units before the conversion to printer units: with HPos
    // 100 and RandLinks 15, the distance converted is 85.
    const qint64 x = drucker.HorResPoint(static_cast<double>(HPos - drucker.RandLinks()));
    const qint64 y = drucker.VerResPoint(static_cast<double>(versatz + VPos - drucker.RandOben()));
    // The inset is in points, as on screen, so the text starts inside the
    // frame line at any printer resolution.
    if (!Textlayout::SchreibeStyledText(*maler, feld, x, y, drucker.HorResPoint(2), drucker.VerResPoint(1)))
        drucker.TextNichtGanz(FormularDruckziel::Auslassung::Fuer(zSchueler.get(),
                                                                  formular ? formular->AktuelleSeitenNummer : 0,
                                                                  QStringLiteral("Feld „%1“").arg(Bezeichnung())));
}

QStringList Textrechteck::Verweise(const QString& praefix) const
{
    QStringList namen;
    const QString text = zStilText.ZeigeText();
    qsizetype b = 0;
    for (;;) {
        b = text.indexOf(praefix, b, Qt::CaseInsensitive);
        if (b < 0)
            return namen;
        const qsizetype c = text.indexOf(QLatin1Char('>'), b);
        // A prefix without a closing ">" ends the scan.
        if (c < 0)
            return namen;
        // The name lies between prefix and ">": in "<T:Gruss>" b is 0 and c is 8, so 5 characters
        // from index 3 are taken. The next ">" closes the reference even if another "<" comes
        // first.
        namen << text.mid(b + praefix.size(), c - b - praefix.size());
        b = c;
    }
}

void Textrechteck::TextbausteineSuchen(Formular& formular)
{
    // Verweise does not filter duplicates, so a module used twice in the text is passed to the
    // form twice.
    for (const QString& name : Verweise(QStringLiteral("<T:")))
        formular.TextbausteinEintragen(name);
}

void Textrechteck::GlobalBausteineSuchen(Formular& formular)
{
    for (const QString& name : Verweise(QStringLiteral("<G:")))
        formular.GlobalbausteinEintragen(name);
}

void Textrechteck::WennDannBausteineSuchen(Formular& formular)
{
    for (const QString& name : Verweise(QStringLiteral("<W:")))
        formular.WennDannBausteinEintragen(name);
}

void Textrechteck::AlleBausteineSuchen(Formular& formular)
{
    TextbausteineSuchen(formular);
    GlobalBausteineSuchen(formular);
    WennDannBausteineSuchen(formular);
}

void Textrechteck::VerweisErsetzen(const QString& praefix, const QString& alt, const QString& neu)
{
    // The closing ">" belongs to the search text, so renaming "A" does not touch "<T:AB>".
    const QString alterVerweis = praefix + alt + QLatin1Char('>');
    // A text without the reference is left alone and is not rebuilt from a document.
    if (!zStilText.ZeigeText().contains(alterVerweis, Qt::CaseInsensitive))
        return;
    Formularfeld feld;
    feld.Eintragen(zStilText, Breite, Hoehe);
    // A null neu means deletion and an empty replacement. A neu that is empty but not null would
    // instead leave a reference with no name, such as "<T:>".
    feld.ErsetzeText(alterVerweis, neu.isNull() ? QString() : praefix + neu + QLatin1Char('>'));
    zStilText.Uebernehmen(feld.Dokument());
}

void Textrechteck::TextBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    VerweisErsetzen(QStringLiteral("<T:"), alt, neu);
}

void Textrechteck::GlobalBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    VerweisErsetzen(QStringLiteral("<G:"), alt, neu);
}

void Textrechteck::WennDannBausteinNeuBenennen(const QString& alt, const QString& neu)
{
    VerweisErsetzen(QStringLiteral("<W:"), alt, neu);
}

void Textrechteck::TextbausteinLoeschen(const QString& name)
{
    // The null QString makes VerweisErsetzen delete the reference instead of renaming it.
    VerweisErsetzen(QStringLiteral("<T:"), name, QString());
}

void Textrechteck::GlobalbausteinLoeschen(const QString& name)
{
    VerweisErsetzen(QStringLiteral("<G:"), name, QString());
}

void Textrechteck::WennDannBausteinLoeschen(const QString& name)
{
    VerweisErsetzen(QStringLiteral("<W:"), name, QString());
}
