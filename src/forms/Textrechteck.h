#pragma once

#include "forms/Rechteck.h"
#include "forms/TextMitStil.h"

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

    TextMitStil& ZeigeStilText() { return zStilText; }
    const TextMitStil& ZeigeStilText() const { return zStilText; }
    // Takes the editor's text as the object's own.
    void Uebernehmen(const QTextDocument& editor);
    // How a message names the text area: its first words.
    QString Bezeichnung() const;

protected:
    void ZeichneInhalt() override;
    void DruckeInhalt(FormularDruckziel& drucker, qint64 versatz, Formular* formular) override;
    void BrowseInhalt(qint64 versatz) override;

private:
    TextMitStil zStilText;
};
