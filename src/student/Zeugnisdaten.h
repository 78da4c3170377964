#pragma once

#include "core/Feldgrenzen.h"

#include <QString>

#include <array>
#include <memory>

class Datenstrom;

// A student's report-card entries of the course phase: per half-year seven
// head grades and three free texts. An empty entry means that nothing was
// entered for this student; windows and forms then show the document's
// report-card default, which this record does not know.
//
// Head grades are held as the digits "1" to "4" and handed in and out as the
// words "sehr gut" to "unbefriedigend". Whatever else a stored document holds
// in a head-grade entry stays in the record and is written back unchanged.
//
// The record has room for six half-years, numbered 1 to 6. A half-year outside
// them (outside 0 to 6 for a getter, where 0 stands for the document's current
// half-year) throws std::out_of_range and changes nothing.
class Zeugnisdaten
{
public:
    static constexpr qint64 Halbjahre = 6;
    // The most UTF-8 bytes the document file keeps of an entry; the writer
    // cuts whatever is longer.
    static constexpr qint64 kTextBytes = Feldgrenzen::LangerText;
    using Eintraege = std::array<QString, Halbjahre>;

    // Sixty empty entries.
    Zeugnisdaten() = default;
    // Reads the stored form of the document format version. Half-year groups
    // beyond the loaded rule file's half-years (or beyond the record's six)
    // are read and dropped; a damaged record fails the stream.
    Zeugnisdaten(Datenstrom& strom, qint64 version);
    virtual ~Zeugnisdaten() = default;

    virtual QString AusserunterrichtLiefern(qint64 h) const;
    virtual QString KonfliktLiefern(qint64 h) const;
    virtual QString KooperationLiefern(qint64 h) const;
    virtual QString LeistungLiefern(qint64 h) const;
    virtual QString SelbststaendigkeitLiefern(qint64 h) const;
    virtual QString SorgfaltLiefern(qint64 h) const;
    virtual QString UnterrichtsveranstaltungLiefern(qint64 h) const;
    virtual QString VerantwortungLiefern(qint64 h) const;
    virtual void AusserunterrichtSpeichern(const QString& text, qint64 h);
    virtual QString BemerkungenLiefern(qint64 h) const;
    virtual void BemerkungenSpeichern(const QString& text, qint64 h);
    virtual void KonfliktSpeichern(const QString& wort, qint64 h);
    virtual void KooperationSpeichern(const QString& wort, qint64 h);
    virtual void LeistungSpeichern(const QString& wort, qint64 h);
    virtual void SelbststaendigkeitSpeichern(const QString& wort, qint64 h);
    virtual void SorgfaltSpeichern(const QString& wort, qint64 h);
    virtual void UnterrichtsveranstaltungSpeichern(const QString& text, qint64 h);
    virtual void VerantwortungSpeichern(const QString& wort, qint64 h);
    virtual QString SozialverhaltenLiefern(qint64 h) const;
    virtual void SozialverhaltenSpeichern(const QString& wort, qint64 h);

    // Writes the current form: the number of half-years of the loaded rule
    // file (at most the record's six), then ten texts per half-year.
    virtual void Speichern(Datenstrom& strom) const;
    // A copy of all sixty entries that shares nothing with this record.
    virtual std::shared_ptr<Zeugnisdaten> Clone() const;

    // Fields, in declaration order; entry h - 1 belongs to half-year h.
    Eintraege Unterrichtsveranstaltungen;
    Eintraege Leistung;
    Eintraege Sorgfalt;
    Eintraege Selbststaendigkeit;
    Eintraege Verantwortung;
    Eintraege Konflikt;
    Eintraege Kooperation;
    Eintraege Bemerkungen;
    Eintraege Ausserunterricht;
    Eintraege Sozialverhalten;

private:
    // The number of half-year groups the writer writes and the reader keeps.
    static qint64 GenutzteHalbjahre();
    static QString Lies(const Eintraege& feld, qint64 h);
    static QString LiesKopfnote(const Eintraege& feld, qint64 h);
    static void Setze(Eintraege& feld, qint64 h, const QString& text);
    static void SetzeKopfnote(Eintraege& feld, qint64 h, const QString& wort);
};

using ZeugnisdatenPtr = std::shared_ptr<Zeugnisdaten>;
