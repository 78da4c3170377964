#pragma once

#include "forms/FormularSeite.h"
#include "forms/FormularSetup.h"
#include "rules/Darstellung.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class Datenstrom;
class FormularLeinwand;
class MarkDarstellung;
class Menge;
class QPageLayout;
class Textdaten;
class WennDannDaten;

// One printable form design: its pages (at least one), the page format it
// was designed for, its own copies of the marking styles and the lists of
// the text, global and if-then modules its texts refer to. The form writes
// and reads the body of a ".kvf" form file: everything after the version
// number and the preview picture that the designer writes before it.
class Formular
{
public:
    // A new form for the designer on an A4 page, with the document's
    // marking styles.
    explicit Formular(FormularLeinwand* fenster);
    // A new form whose first page has that size; its caller sets the page
    // format.
    Formular(qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // Reads the body of a form file of that version. Every count and length
    // is checked against the bytes that remain; a damaged body fails the
    // stream with a German message, and the form read so far must not be
    // used.
    Formular(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);
    Formular(const Formular&) = delete;
    Formular& operator=(const Formular&) = delete;

    // The body of a form file of that version; nullptr with the message
    // naming the file when it cannot be read (a version above the current
    // one, a damaged or foreign file).
    static std::unique_ptr<Formular> Lesen(qint64 version, const QByteArray& koerper, const QString& datei,
                                           FormularLeinwand* fenster, QString& meldung);

    // The version this program writes and the newest it reads.
    static constexpr qint64 Version = 13;

    qint64 SeitenZahl() const { return static_cast<qint64>(Seiten.size()); }
    FormularSeite& AktuelleSeite() const;
    // Inserts a new page so that it gets the number n (1 to SeitenZahl + 1;
    // -1 does nothing).
    void NeueSeite(qint64 n);
    // Removes the current page while another remains; page 1 becomes current.
    void LoescheSeite();

    // Writes the body (format, styles, pages, module copies) in the current
    // version, with the document's current text of every module referred to.
    bool Speichern(Datenstrom& strom);

    // --- Page format ---
    void SetzeFormularSetUp(const FormularSetup& setup) { zSetup = setup; }
    FormularSetup& ZeigeFormularSetup() { return zSetup; }
    const FormularSetup& ZeigeFormularSetup() const { return zSetup; }
    void SeitenformatUebernehmen(const QPageLayout& layout);

    // --- Marking styles ---
    Darstellung KursDarstellung(const Menge& markierungen) const;
    Darstellung FachDarstellung(const Menge& markierungen) const;
    qint64 MarkDarstellungMax() const { return static_cast<qint64>(zDarstellung.size()) - 1; }
    // The style itself; nullptr outside the list.
    std::shared_ptr<MarkDarstellung> MarkDarstellungZeigen(qint64 i) const;
    // A position outside the list changes nothing.
    void MarkDarstellungErsetzen(qint64 i, const std::shared_ptr<MarkDarstellung>& d);

    // --- Modules referred to ---
    void TextbausteineSuchen();
    void GlobalBausteineSuchen();
    void WennDannBausteineSuchen();
    void AlleBausteineSuchen();
    // Records a name found by a search once (letter case ignored).
    void TextbausteinEintragen(const QString& name);
    void GlobalbausteinEintragen(const QString& name);
    void WennDannBausteinEintragen(const QString& name);
    // Rename or remove the references in every object; the lists stay.
    void TextBausteinNeuBenennen(const QString& alt, const QString& neu);
    void GlobalBausteinNeuBenennen(const QString& alt, const QString& neu);
    void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu);
    void TextbausteinLoeschen(const QString& name);
    void GlobalbausteinLoeschen(const QString& name);
    void WennDannBausteinLoeschen(const QString& name);
    // The lists themselves.
    const std::shared_ptr<Textdaten>& TextbausteineZeigen() const { return zGefundeneTextBausteine; }
    const std::shared_ptr<Textdaten>& GlobalbausteineZeigen() const { return zGefundeneGlobalBausteine; }
    const std::shared_ptr<WennDannDaten>& WennDannBausteineZeigen() const { return zGefundeneWennDannBausteine; }
    // Some list has an entry.
    bool BausteineAnpassenErforderlich() const;
    // The text or the global list has an entry.
    bool TextbausteineAnpassen() const;
    // A listed text or global module is missing in the open document.
    bool TextbausteineNeueVorhanden() const;

    std::vector<std::unique_ptr<FormularSeite>> Seiten;
    qint64 AktuelleSeitenNummer = 1;
    bool Geaendert = false;
    FormularLeinwand* zFormularfenster = nullptr;
    QString AktuellerDruckKurs;
    bool WeiterOeffnen = true;
    // The version read; 0 for a new form.
    qint64 AktVersion = 0;

private:
    void DarstellungenUebernehmen();
    void DarstellungenEinlesen(qint64 version, Datenstrom& strom);
    bool DarstellungenSpeichern(Datenstrom& strom) const;
    std::shared_ptr<MarkDarstellung> MarkDarstellungSuchen(qint64 id) const;
    std::shared_ptr<MarkDarstellung> FachDarstellungSuchen(qint64 id) const;
    void ErsteSeiteAnlegen(qint64 breite, qint64 hoehe);
    void KopienLesen(qint64 version, Datenstrom& strom);

    std::shared_ptr<Textdaten> zGefundeneTextBausteine;
    std::vector<std::shared_ptr<MarkDarstellung>> zDarstellung;
    std::shared_ptr<Textdaten> zGefundeneGlobalBausteine;
    FormularSetup zSetup;
    std::shared_ptr<WennDannDaten> zGefundeneWennDannBausteine;
};
