#pragma once

#include "forms/Rechteck.h"
#include "forms/TextMitStil.h"

#include <QStringList>

class QTextDocument;

// The framed rectangle whose content is a styled text with placeholders
// (record tag "TRE"). The stored text always keeps its placeholders: browsing
// and printing fill a copy in a text field and lay that out in the box.
class Textrechteck : public Rechteck
{
public:
    Textrechteck(qint64 hPos, qint64 vPos, qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads the rectangle fields and the styled text of that form version
    // after the tag.
    Textrechteck(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);

    static constexpr const char* Kennung = "TRE";

    std::unique_ptr<Rechteck> Clone() const override;
    // Refuses a text whose RTF the record cannot hold, naming the text.
    bool Speichern(Datenstrom& strom) const override;
    // Only "<Datum>" and "<Schule>" may stand in a header or footer.
    bool KopfFussMoeglich() const override;
    // The content tree gets the categories of the area, the panels the
    // position group (and the text group when the text is edited in place,
    // direkt), then the in-place editor opens.
    void Bearbeiten(bool datenbereich, bool direkt) override;
    // A placeholder goes into the open in-place editor.
    void BausteinEintragen(const QString& text) override;
    // Enters the editing of placeholders with the groups "1,3".
    bool BausteineAktivieren() override;

    TextMitStil& ZeigeStilText() { return zStilText; }
    const TextMitStil& ZeigeStilText() const { return zStilText; }
    // Takes the editor's text as the object's own.
    void Uebernehmen(const QTextDocument& editor);
    // How a message names the text area: its first words.
    QString Bezeichnung() const;

    // The references to text, global and if-then modules in the text: each
    // "<T:", "<G:" or "<W:" up to the next ">" (letter case ignored).
    void TextbausteineSuchen(Formular& formular) override;
    void GlobalBausteineSuchen(Formular& formular) override;
    void WennDannBausteineSuchen(Formular& formular) override;
    // All text modules, then all global ones, then all if-then ones.
    void AlleBausteineSuchen(Formular& formular) override;
    // Every whole reference to the old name becomes one to the new name in
    // the style of the old; removing closes the text up.
    void TextBausteinNeuBenennen(const QString& alt, const QString& neu) override;
    void GlobalBausteinNeuBenennen(const QString& alt, const QString& neu) override;
    void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu) override;
    void TextbausteinLoeschen(const QString& name) override;
    void GlobalbausteinLoeschen(const QString& name) override;
    void WennDannBausteinLoeschen(const QString& name) override;
    // The names after each occurrence of the prefix, in text order.
    QStringList Verweise(const QString& praefix) const;

protected:
    void ZeichneInhalt() override;
    void DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular) override;
    void BrowseInhalt(qint64 versatz) override;

private:
    void VerweisErsetzen(const QString& praefix, const QString& alt, const QString& neu);

    TextMitStil zStilText;
};
