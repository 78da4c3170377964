#pragma once

#include "forms/FormularBereich.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class Datenstrom;
class Formular;
class FormularLeinwand;

// One page of a form: exactly three areas stacked from the top of the sheet,
// the header area (from the top), the data area (directly below it, filled
// once per student) and the footer area (down to the page's bottom). Between
// the data area's bottom and the footer's top lies a band of no area, where
// printing repeats the data area for further students. The page has no
// geometry of its own; its record is the three area records, nothing else.
class FormularSeite
{
public:
    // A new, empty page of the given width and height with the three borders.
    FormularSeite(qint64 breite, qint64 hoehe, qint64 kopfUnten, qint64 datenUnten, qint64 fussOben,
                  FormularLeinwand* fenster);
    // Reads a page record of the given form version. A damaged record fails
    // the stream with a German message.
    FormularSeite(qint64 version, Datenstrom& strom, FormularLeinwand* fenster);
    virtual ~FormularSeite() = default;
    FormularSeite(const FormularSeite&) = delete;
    FormularSeite& operator=(const FormularSeite&) = delete;

    // The first page of a new form, split at one, two and four fifths of
    // its height.
    static std::unique_ptr<FormularSeite> ErsteSeite(qint64 breite, qint64 hoehe, FormularLeinwand* fenster);
    // A new page with the geometry of the given one and empty areas.
    static std::unique_ptr<FormularSeite> Folgeseite(const FormularSeite& vorlage, FormularLeinwand* fenster);
    // The message when a form file cannot be read because of the failure of
    // the stream that read it.
    static QString Lesefehler(const QString& datei, const Datenstrom& strom);

    virtual bool Speichern(Datenstrom& strom);

    // The text-module references, handed on to the header, the data and the
    // footer area in this order.
    virtual void TextBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void TextbausteineSuchen(Formular& formular);
    virtual void TextbausteinLoeschen(const QString& name);
    virtual void GlobalbausteinLoeschen(const QString& name);
    virtual void GlobalBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void WennDannBausteineSuchen(Formular& formular);
    virtual void AlleBausteineSuchen(Formular& formular);
    virtual void WennDannBausteinLoeschen(const QString& name);
    virtual void WennDannBausteinNeuBenennen(const QString& alt, const QString& neu);
    virtual void GlobalBausteineSuchen(Formular& formular);

    FormularBereich& Kopf() const { return *KopfBereich; }
    FormularBereich& Daten() const { return *DatenBereich; }
    FormularBereich& Fuss() const { return *FussBereich; }

    const std::unique_ptr<FormularBereich> KopfBereich;
    const std::unique_ptr<FormularBereich> DatenBereich;
    const std::unique_ptr<FormularBereich> FussBereich;
};
