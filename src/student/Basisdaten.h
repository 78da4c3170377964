#pragma once

#include "core/Feldgrenzen.h"
#include "core/Menge.h"
#include "student/Fehlstunden.h"
#include "student/Fremdsprachen.h"
#include "student/Geschlechter.h"
#include "student/SprachFeststellung.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class Datenstrom;

// The personal part of a student record: names, birth data, address, sex,
// photo, the regulation version the course path is planned under, the stored
// results of the rule checks, the entry into the upper stage, and the
// languages, the language-level certificate and the hand-entered absences.
class Basisdaten
{
public:
    // A new record under the first regulation version of the loaded rule file.
    Basisdaten();
    // Reads the stored form of the document format version (1 to 31).
    Basisdaten(Datenstrom& strom, qint64 version);

    // The sample names an anonymised record was written with.
    struct Pseudonym
    {
        QString Name;
        QString Vorname;
    };
    // Writes the form of version 31; anonymised, names, address, birth data,
    // sex and photo are replaced by random sample data (the record itself
    // stays as it is), and the sample names go to pseudonym when given. A
    // pseudonym given with its names set gives those names instead of drawn
    // ones.
    void Speichern(Datenstrom& strom, bool anonym = false, Pseudonym* pseudonym = nullptr) const;
    // A deep copy; the photo is re-coded, never shared.
    std::shared_ptr<Basisdaten> Clone() const;

    // A new list holding the languages begun before the upper stage: the
    // entries themselves, so changes through it reach the student.
    FremdsprachenPtr LiefereSekISprachen() const;
    // The letter rule of the sex values; false, and the sex unchanged, for a
    // text whose first character is none of m, w, d, o.
    bool SetzeGeschlecht(const QString& text);
    // The name a student is called by in lists, titles and prints: the call
    // name, or all first names while no call name is stored (imports may
    // leave it empty; nothing is filled in for them).
    QString Anredename() const;

    // The most UTF-8 bytes the document file keeps of a personal text, and
    // of the notes; the writer cuts whatever is longer.
    static constexpr qint64 kFeldBytes = Feldgrenzen::KurzerText;
    static constexpr qint64 kNotizBytes = Feldgrenzen::LangerText;
    // Cuts every personal text (and the notes) longer than the file keeps to
    // what it keeps, at a whole character, and names the fields cut as the
    // student window labels them ("Straße", "Notizen"), in that window's order.
    QStringList Kuerzen();
    // The warning above the list of the records (anzahl) whose texts an
    // import cut; mitTexten for an import that brings the students' texts of
    // the text modules as well, which the document keeps as long as the notes.
    static QString Kuerzungswarnung(qsizetype anzahl, bool mitTexten = false);

    // The photo as JPEG at quality 100; empty without photo.
    static QByteArray BildAlsJPEG(const QImage& bild);
    // The picture of the JPEG data; a null image when they are no JPEG, do
    // not decode or are larger than kHoechsteBildseite a side (a photo is
    // 120 × 160), before or after decoding.
    static QImage BildAusJPEG(const QByteArray& daten);
    static constexpr int kHoechsteBildseite = 10000;

    qint64 APOVersion = 0;
    QImage Bild; // a null image: no photo
    QString Geburtstag;
    QString Konfession;
    qint64 Geschlecht = Geschlechter::weiblich;
    QString Merkmal; // free notes ("Notizen")
    QString Name;
    QString Ort;
    QString PLZ;
    QString SekIIEintritt; // "EintrittDatum"
    MengePtr SekIIWiederholt;
    QString Strasse;
    FremdsprachenPtr Sprachen;
    FehlstundenPtr Fehlstd;
    QString Vornamen;
    qint64 SekIIEintrittJahrgang = 1;
    MengePtr Fehlermenge;
    MengePtr GeprueftMenge;
    QString Geburtsort;
    SprachFeststellungPtr Feststellung;
    QString Rufname;

private:
    // The photo's JPEG data as read (or last coded) and the picture they gave:
    // as long as Bild is that picture, the writer and Clone use these bytes,
    // so saving again does not re-code the photo and lose quality each time.
    void MerkeJPEG(const QByteArray& jpeg);
    QByteArray JPEG() const;

    QByteArray zBildJPEG;
    qint64 zBildSchluessel = 0;
};

using BasisdatenPtr = std::shared_ptr<Basisdaten>;
