#pragma once

#include "core/Dokumentformat.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;
class Textdaten;
class Transfertabellen;
class WennDannDaten;
class ZusatzNoten;

// The file object of the open document: where the document lives, whether it
// is open and changed, the format version being read and the password hash
// read from the file. It reads and writes the document file ".kvd": the
// format version, from version 19 the password hash, then thirteen sections
// in a fixed order without lengths or end marker. The data module always
// keeps one; it is recreated with the document globals, never reopened.
class Datei
{
public:
    Datei() = default;
    virtual ~Datei() = default;

    // Shows the open dialog and opens the chosen file.
    virtual void Oeffnen();
    // Opens and reads the given file.
    virtual void OeffneDatei(const QString& pfad);
    virtual bool Geoeffnet() const { return zDateiOffen; }
    // Writes the whole document over its file; true on success, when the
    // changed flag is cleared. A failed save leaves the previous file intact.
    // Where the document's file is write-protected or its folder may not be
    // written into, the user is offered to save it under another name
    // instead ("Sichern unter"); a write-protected file stays as it was.
    virtual bool Speichern();
    // Asks for a location and a rule file and writes a new, empty document.
    virtual void Neu();
    // Writes the document to a file chosen in the save dialog; an anonymised
    // copy leaves the open document at its file with its changed flag, and
    // is refused over that file (also through a link), with the dialog
    // offered again.
    virtual void SpeichernUnter(bool anonym);
    // The closing question; the object stays open when saving failed.
    virtual void Schliessen();
    // The file name without its ".kvd" extension, for window titles.
    virtual QString Name() const;
    // The open command's failure message for the file name.
    static QString NichtGeoeffnet(const QString& name);
    // The message for a file that is no document ("Die Datei »…« ist keine
    // KUVRA-Datei.").
    static QString KeineKUVRADatei(const QString& name);

    // The document as the file holds it, in the current format version; an
    // empty result with the reason in fehler when it cannot be stored.
    QByteArray DokumentBytes(bool anonym, QString& fehler) const;
    // Writes the document to the path through a temporary file that replaces
    // the old one only when complete; a write-protected file is refused. The
    // message on failure begins with fehlerText.
    bool SchreibeNach(const QString& pfad, bool anonym, const QString& fehlerText) const;
    // Whether this process may create files in the folder of the path.
    static bool OrdnerSchreibbar(const QString& pfad);

    qint64 Version() const { return aktuelleDateiVersion; }

    // Location of the document file and its name with extension.
    QString DateiFolderItem;
    QString DateiName;
    // The document has changes that are not saved yet.
    bool Geaendert = false;
    // Identifiers were generated for students while reading.
    bool IDsGeaendert = false;

    // The format version this program writes and the oldest it reads.
    static constexpr qint64 kVersion = Dokumentformat::Neueste;
    static constexpr qint64 kAeltesteVersion = 1;

protected:
    virtual bool DateiVersionOK();
    // The format version lies between the oldest this program reads and the
    // one it writes; otherwise the reason is shown.
    bool VersionImBereich() const;
    // Reads the whole file and takes its location and name; false, with the
    // reason shown, when it cannot be read.
    bool DateiLesen(const QString& pfad, QByteArray& daten);
    // Reads the format version at the head of the file; false, with the
    // reason shown, when the file is empty or damaged.
    bool KopfLesen(Datenstrom& strom);
    // Reads the password hash (version 19 on) and asks for the password when
    // one is stored; false when the user gave up.
    virtual bool PasswortOK(Datenstrom& strom);

    // The readers of four sections into the holders given: the open
    // document's globals or the fields of another document being read. A
    // holder keeps its value when its record cannot be read.
    static void TexteLesen(Datenstrom& strom, qint64 version, std::shared_ptr<Textdaten>& global,
                           std::shared_ptr<Textdaten>& basis);
    static void FilterLesen(Datenstrom& strom, qint64 version, std::shared_ptr<Transfertabellen>& import,
                            std::shared_ptr<Transfertabellen>& exportTabellen);
    static void WennDannLesen(Datenstrom& strom, qint64 version, std::shared_ptr<WennDannDaten>& bausteine);
    static void ZusatzdatenLesen(Datenstrom& strom, qint64 version, std::shared_ptr<ZusatzNoten>& arten);

    bool zDateiOffen = false;
    qint64 aktuelleDateiVersion = kVersion;
    QString zPasswort;
    // The hash the keeper takes over: the stored one, or a new salted hash
    // of the typed password when the stored one has the older unsalted form.
    QString zUebernommenerHash;

private:
    // The size of the document last read or put together: the room the next
    // save starts with, so that its bytes rarely need to grow.
    mutable qint64 zLetzteGroesse = 0;

    // Puts the document together and writes it to the path; false with the
    // German cause, geschrieben telling whether the file was tried at all
    // (false: the document could not be put together).
    bool Schreibversuch(const QString& pfad, bool anonym, QString& ursache, bool& geschrieben) const;
    // The save dialog, and the document written where the user chose; false
    // when nothing was chosen or the write failed.
    bool NachWahlSchreiben(bool anonym);
    // The save of a document in a read-only place: the message and its
    // reason, and "Sichern unter …" offered; false when the user declines or
    // the save elsewhere fails.
    bool AnderswoSichernAnbieten(const QString& nachricht, const QString& grund);
    void Laden(Datenstrom& strom);
    // The twelve sections behind the settings, in the frame's order.
    void RestLaden(Datenstrom& strom);
    bool Schreiben(Datenstrom& strom, bool anonym) const;

    void EinstellungenLaden(Datenstrom& strom);
    bool EinstellungenSpeichern(Datenstrom& strom, bool anonym) const;
    void FaecherLaden(Datenstrom& strom);
    bool FaecherSpeichern(Datenstrom& strom) const;
    void HalbjahreLaden(Datenstrom& strom);
    bool HalbjahreSpeichern(Datenstrom& strom) const;
    void DarstellungenLaden(Datenstrom& strom);
    bool DarstellungenSpeichern(Datenstrom& strom) const;
    void TexteLaden(Datenstrom& strom);
    bool TexteSpeichern(Datenstrom& strom) const;
    void FilterLaden(Datenstrom& strom);
    bool FilterSpeichern(Datenstrom& strom) const;
    void WennDannLaden(Datenstrom& strom);
    bool WennDannSpeichern(Datenstrom& strom) const;
    void ZusatzdatenLaden(Datenstrom& strom, qint64 version);
    bool ZusatzdatenSpeichern(Datenstrom& strom) const;
};

using DateiPtr = std::shared_ptr<Datei>;
