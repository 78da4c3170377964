/*
 * Reads, writes, copies and trims the personal part of a student record. The stream constructor
 * and Speichern handle the fields in the same order, so a field added or moved in one must change
 * in the other. Older layouts are dealt with by version tests in the constructor alone, since
 * Speichern knows a single layout. The photo travels as JPEG bytes: MerkeJPEG stores them beside
 * the picture they gave, and JPEG hands them back to Speichern and Clone while that picture is
 * unchanged. The half-year count comes from the rule file in APOHalter, which therefore has to be
 * loaded before a record with languages is read.
 */
#include "student/Basisdaten.h"

#include "core/Bildleser.h"
#include "core/Datenstrom.h"
#include "core/HilfsmittelDatum.h"
#include "core/HilfsmittelZufallsdaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "student/Dokumentzugang.h"

#include <QBuffer>

#include <utility>

namespace
{
// Without a rule file, or with a negative count, the answer is 0, so it can be compared with a
// stored count without a further test.
qint64 GeladeneHalbjahre()
{
    return APOHalter::APODaten ? std::max<qint64>(0, APOHalter::APODaten->HalbjahrMax()) : 0;
}
} // namespace

// Creates every set and sub-record at once, because Speichern and Clone dereference these pointers
// without testing them.
Basisdaten::Basisdaten()
    : SekIIWiederholt(std::make_shared<Menge>())
    , Sprachen(std::make_shared<Fremdsprachen>())
    , Fehlstd(std::make_shared<Fehlstunden>())
    , Fehlermenge(std::make_shared<Menge>())
    , GeprueftMenge(std::make_shared<Menge>())
    , Feststellung(std::make_shared<SprachFeststellung>())
{
    // Without a rule file, without versions in it or with a null first entry, APOVersion keeps its
    // initial 0.
    const APODateiPtr& apo = APOHalter::APODaten;
    if (apo && !apo->APO.empty() && apo->APO.front())
        APOVersion = apo->APO.front()->APOVersion;
}

// The sex starts as maennlich, not with the member's default, and stays so when SetzeGeschlecht
// rejects the stored text. The shared pointers need no initial objects here, since each is
// assigned from the stream further down.
Basisdaten::Basisdaten(Datenstrom& strom, qint64 version)
    : Geschlecht(Geschlechter::maennlich)
{
    Name = strom.LesePString();
    Vornamen = strom.LesePString();
    // Before version 30 no call name was stored, so it is filled from all first names. The notes
    // changed their form earlier: versions 23 to 29 have the 16-bit text without a call name in
    // front, versions up to 22 a short string.
    if (version >= 30) {
        Rufname = strom.LesePString();
        Merkmal = strom.LeseText16();
    } else {
        Rufname = Vornamen;
        Merkmal = version >= 23 ? strom.LeseText16() : strom.LesePString();
    }
    Ort = strom.LesePString();
    Strasse = strom.LesePString();
    PLZ = strom.LesePString();
    Geburtstag = Hilfsmittel::ErzeugeDatumStringAusString(strom.LesePString());
    Geburtsort = strom.LesePString();
    Konfession = strom.LesePString();
    // Up to version 20 the sex is one flag followed by two more. Those two are read and dropped
    // only to bring the stream to the photo length.
    if (version <= 20) {
        Geschlecht = strom.LeseBool() ? Geschlechter::maennlich : Geschlechter::weiblich;
        strom.LeseBool();
        strom.LeseBool();
    } else {
        SetzeGeschlecht(strom.LesePString());
    }
    // A length of 0 or less means no photo, and no bytes follow it. The anonymised form relies on
    // this by writing a bare 0.
    const qint64 bildLaenge = strom.LeseInt32();
    if (bildLaenge > 0) {
        // A damaged length must not make the reader allocate what the data
        // cannot hold.
        if (bildLaenge > strom.Rest()) {
            strom.SetzeFehler(QStringLiteral("Das Foto von »%1, %2« ist beschädigt: es soll %3 Bytes lang sein, "
                                             "die Daten enthalten nur noch %4 Bytes.")
                                  .arg(Name, Vornamen)
                                  .arg(bildLaenge)
                                  .arg(strom.Rest()));
        } else {
            MerkeJPEG(strom.LeseBytes(bildLaenge));
        }
    }
    APOVersion = strom.LeseInt16();
    Fehlermenge = std::make_shared<Menge>(strom, version);
    GeprueftMenge = std::make_shared<Menge>(strom, version);
    SekIIEintritt = Hilfsmittel::ErzeugeDatumStringAusString(strom.LesePString());
    SekIIEintrittJahrgang = strom.LeseInt16();
    SekIIWiederholt = std::make_shared<Menge>(strom, version);
    Sprachen = std::make_shared<Fremdsprachen>(strom, version, APOVersion);
    Feststellung = std::make_shared<SprachFeststellung>(strom, version);
    Fehlstd = std::make_shared<Fehlstunden>(strom);

    // The language records keep no count of their grades; the absences,
    // written right behind them, do. A document saved under a rule file with
    // another number of half-years has been misread from its languages on.
    const qint64 gespeichert = Fehlstd->GeleseneHalbjahre();
    // The check needs a stream without an earlier error, so that error is not replaced. A record
    // without languages passes with any count, as nothing in it depended on the number. For
    // example, one language stored with 6 half-years is refused when the loaded file has 7.
    if (strom.Ok() && version >= 20 && Sprachen->Anzahl() > 0 && gespeichert != GeladeneHalbjahre()) {
        strom.SetzeFehler(QStringLiteral("Die Sprachenfolge von »%1, %2« wurde mit %3 Halbjahren gespeichert, "
                                         "die geladene APO-Datei hat %4 Halbjahre. Das Dokument kann mit dieser "
                                         "APO-Datei nicht gelesen werden.")
                              .arg(Name, Vornamen)
                              .arg(gespeichert)
                              .arg(GeladeneHalbjahre()));
    }
}

// Both branches write the same sequence of fields up to the photo, so the reader cannot tell an
// anonymised record from a normal one. The record's own fields are not touched.
void Basisdaten::Speichern(Datenstrom& strom, bool anonym, Pseudonym* pseudonym) const
{
    if (!anonym) {
        strom.SchreibePStringGekuerzt(Name);
        strom.SchreibePStringGekuerzt(Vornamen);
        strom.SchreibePStringGekuerzt(Rufname);
        strom.SchreibeText16Gekuerzt(Merkmal);
        strom.SchreibePStringGekuerzt(Ort);
        strom.SchreibePStringGekuerzt(Strasse);
        strom.SchreibePStringGekuerzt(PLZ);
        strom.SchreibePStringGekuerzt(Geburtstag);
        strom.SchreibePStringGekuerzt(Geburtsort);
        strom.SchreibePStringGekuerzt(Konfession);
        strom.SchreibePStringGekuerzt(Geschlechter::Buchstabe(Geschlecht));
        // Fetched once, so the length and the bytes written belong together even when the picture
        // has to be coded now. A picture that yields no bytes puts the stream into error instead
        // of being saved silently as no photo.
        const QByteArray jpeg = JPEG();
        if (!Bild.isNull() && jpeg.isEmpty())
            strom.SetzeFehler(
                QStringLiteral("Das Foto von »%1, %2« konnte nicht als JPEG gespeichert werden.").arg(Name, Vornamen));
        strom.SchreibeInt32(jpeg.size());
        strom.SchreibeBytes(jpeg);
    } else {
        // The sample values are drawn in this order: surname, first name,
        // town, its postcode, birth date, place of birth, the sex of the name.
        const bool vorgegeben = pseudonym && !pseudonym->Name.isEmpty() && !pseudonym->Vorname.isEmpty();
        const QString name = vorgegeben ? pseudonym->Name : Hilfsmittel::RandNachname();
        const QString vorname = vorgegeben ? pseudonym->Vorname : Hilfsmittel::RandVorname();
        const QString ort = Hilfsmittel::RandOrt();
        const QString plz = Hilfsmittel::RandPLZ(ort);
        // A missing birth date stays missing; otherwise the sample date is drawn for the
        // document's current half-year.
        const QString geburtstag = Geburtstag.isEmpty()
            ? QString()
            : Hilfsmittel::RandDatum(static_cast<int>(Dokumentzugang::Dokument().AktuellesHalbjahr()));
        const QString geburtsort = Hilfsmittel::RandOrt();
        // Derived from the first name finally used, given or drawn, so name and sex match.
        const QString geschlecht = Hilfsmittel::RandGeschlecht(vorname);
        // Handing the names back lets the caller pass the same object again and get the same
        // person in a further record.
        if (pseudonym)
            *pseudonym = Pseudonym {name, vorname};
        strom.SchreibePStringGekuerzt(name);
        strom.SchreibePStringGekuerzt(vorname);
        strom.SchreibePStringGekuerzt(vorname);
        strom.SchreibeText16(QString());
        strom.SchreibePStringGekuerzt(ort);
        strom.SchreibePStringGekuerzt(QString());
        strom.SchreibePStringGekuerzt(plz);
        strom.SchreibePStringGekuerzt(geburtstag);
        strom.SchreibePStringGekuerzt(geburtsort);
        strom.SchreibePStringGekuerzt(Konfession);
        strom.SchreibePStringGekuerzt(geschlecht);
        strom.SchreibeInt32(0);
    }
    // From here on both forms are written alike, from the record itself.
    strom.SchreibeInt16(APOVersion);
    Fehlermenge->Speichern(strom);
    GeprueftMenge->Speichern(strom);
    strom.SchreibePStringGekuerzt(SekIIEintritt);
    strom.SchreibeInt16(SekIIEintrittJahrgang);
    SekIIWiederholt->Speichern(strom);
    Sprachen->Speichern(strom);
    Feststellung->Speichern(strom);
    Fehlstd->Speichern(strom);
}

// Starts from a default record and replaces its sets and sub-records by clones, so changes to the
// copy do not reach this record. A new member has to be added here by hand.
std::shared_ptr<Basisdaten> Basisdaten::Clone() const
{
    auto kopie = std::make_shared<Basisdaten>();
    kopie->Name = Name;
    kopie->Vornamen = Vornamen;
    kopie->Rufname = Rufname;
    kopie->Merkmal = Merkmal;
    kopie->Strasse = Strasse;
    kopie->PLZ = PLZ;
    kopie->Ort = Ort;
    kopie->Geburtstag = Geburtstag;
    kopie->Geburtsort = Geburtsort;
    kopie->Konfession = Konfession;
    kopie->SekIIEintritt = SekIIEintritt;
    kopie->Geschlecht = Geschlecht;
    kopie->SekIIEintrittJahrgang = SekIIEintrittJahrgang;
    kopie->SekIIWiederholt = SekIIWiederholt->Clone();
    kopie->Fehlermenge = Fehlermenge->Clone();
    kopie->GeprueftMenge = GeprueftMenge->Clone();
    kopie->Sprachen = Sprachen->Clone();
    kopie->Feststellung = Feststellung->Clone();
    kopie->Fehlstd = Fehlstd->Clone();
    // A new picture from the JPEG data: the copy never shares the photo.
    if (!Bild.isNull())
        kopie->MerkeJPEG(JPEG());
    // Replaces the first version of the loaded rule file, which the default constructor has put
    // in.
    kopie->APOVersion = APOVersion;
    return kopie;
}

FremdsprachenPtr Basisdaten::LiefereSekISprachen() const
{
    auto liste = std::make_shared<Fremdsprachen>();
    // The language list counts from 1, so the loop runs up to and including Anzahl.
    for (qint64 i = 1; i <= Sprachen->Anzahl(); ++i) {
        const SprachKursPtr sprache = Sprachen->ZeigeSprache(i);
        if (!sprache->IstNeueSprache)
            liste->Anfuegen(sprache);
    }
    return liste;
}

QString Basisdaten::Anredename() const
{
    // A call name of blanks alone counts as missing, but a usable one is returned untrimmed.
    return Rufname.trimmed().isEmpty() ? Vornamen : Rufname;
}

QStringList Basisdaten::Kuerzen()
{
    // The table holds pointers to the members, so the loop can shorten them in place; its order is
    // the order of the names returned.
    const std::pair<const char*, QString*> felder[] = {
        {"Name", &Name},       {"Vornamen", &Vornamen},     {"Rufname", &Rufname},
        {"Straße", &Strasse},  {"PLZ", &PLZ},               {"Ort", &Ort},
        {"Geburtsdatum", &Geburtstag}, {"Geburtsort", &Geburtsort}, {"Konfession", &Konfession},
        {"Notizen", &Merkmal},
    };
    QStringList gekuerzt;
    for (const auto& [name, feld] : felder) {
        // The notes are recognised by the address of their member, not by the label, so a changed
        // label leaves their limit intact.
        const qint64 hoechstens = feld == &Merkmal ? kNotizBytes : kFeldBytes;
        // Each UTF-16 unit gives at most three bytes.
        if (feld->size() * 3 <= hoechstens || feld->toUtf8().size() <= hoechstens)
            continue;
        *feld = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(*feld, hoechstens));
        gekuerzt << QString::fromUtf8(name);
    }
    return gekuerzt;
}

QString Basisdaten::Kuerzungswarnung(qsizetype anzahl, bool mitTexten)
{
    // Only the plural text takes the count. The second literal numbers its placeholders from 1
    // again, which works because its values are filled in before the two parts are joined.
    return (anzahl == 1 ? QStringLiteral("Ein Datensatz hatte Texte, die länger sind, als das Dokument speichern kann")
                        : QStringLiteral("%1 Datensätze hatten Texte, die länger sind, als das Dokument speichern kann")
                              .arg(anzahl)) +
        QStringLiteral(" (höchstens %1 Bytes je Feld, %2 für die Notizen%3). Sie wurden gekürzt:")
            .arg(kFeldBytes)
            .arg(kNotizBytes)
            .arg(mitTexten ? QStringLiteral(" und die Texte") : QString());
}

bool Basisdaten::SetzeGeschlecht(const QString& text)
{
    return Geschlechter::AusText(text, Geschlecht);
}

void Basisdaten::MerkeJPEG(const QByteArray& jpeg)
{
    // Bytes that give no picture are dropped with it. The key is taken after the assignment,
    // because it has to be that of the picture now held.
    Bild = BildAusJPEG(jpeg);
    zBildJPEG = Bild.isNull() ? QByteArray() : jpeg;
    zBildSchluessel = Bild.cacheKey();
}

QByteArray Basisdaten::JPEG() const
{
    // Bild is public and can be cleared from outside while the bytes remain, so the picture is
    // tested before the bytes.
    if (Bild.isNull())
        return {};
    // Qt gives an altered or replaced image another cache key, so stale bytes are not returned for
    // it; such a picture is coded afresh below.
    if (!zBildJPEG.isEmpty() && Bild.cacheKey() == zBildSchluessel)
        return zBildJPEG;
    return BildAlsJPEG(Bild);
}

QByteArray Basisdaten::BildAlsJPEG(const QImage& bild)
{
    if (bild.isNull())
        return {};
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // A failed save returns no bytes, which Speichern recognises by the picture still being there.
    if (!bild.save(&puffer, "JPG", 100))
        return {};
    return daten;
}

QImage Basisdaten::BildAusJPEG(const QByteArray& daten)
{
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    // The square is formed in qint64: 10000 × 10000 would still fit an int, but from a side of
    // 46341 on the product would overflow.
    return Bildleser::JPEGLesen(puffer, kHoechsteBildseite, qint64(kHoechsteBildseite) * kHoechsteBildseite);
}
