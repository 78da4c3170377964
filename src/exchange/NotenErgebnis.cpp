/*
 * Reads grade-result files and writes them back in the current layout. KopfLesen takes the header
 * fields in stored order and decides by Version which of them exist; Lesen goes on to the sets and
 * lists only after a complete header. Schreiben ignores the version that was read, so reading a
 * file and writing it again converts it. In between the course texts are plain: unscrambled when
 * read from version 3 on, scrambled again when written.
 */
#include "exchange/NotenErgebnis.h"

#include "core/Datenstrom.h"
#include "document/Security.h"

namespace
{
// The sets of a result file always carry the 16-bit length.
constexpr qint64 MengenVersion = 7;

qint64 Optionsflaggen(qint64 version)
{
    // Versions 6 to 8 would also pass the test below, so they are taken out first. Version 5 has 4
    // flags, 7 has 6, 9 has 4 and 10 none.
    if (version >= 6 && version <= 8)
        return 6;
    return version <= 9 ? 4 : 0;
}

QString KursText(Datenstrom& strom, qint64 version)
{
    const QString text = strom.LesePString();
    return version >= 3 ? Security::Instanz().DeChiffre(text) : text;
}
} // namespace

NotenErgebnis::Kopfstand NotenErgebnis::KopfLesen(Datenstrom& strom)
{
    Ergebnis = strom.LeseBool();
    Version = strom.LeseInt16();
    if (strom.Fehler())
        return Kopfstand::Beschaedigt;
    // Tested before the first field whose presence depends on the version; Version keeps the
    // foreign number for the message in Lesen.
    if (Version < 1 || Version > AktuelleVersion)
        return Kopfstand::FremdeVersion;
    Abitur = Version >= 4 ? strom.LeseBool() : false;
    Importiert = strom.LeseBool();
    Halbjahr = strom.LeseInt16();
    HalbjahrKuerzel = strom.LesePString();
    HalbjahrBezeichnung = strom.LesePString();
    // The values are dropped, but they have to be read: otherwise the course texts would start at
    // the wrong byte.
    for (qint64 i = 0; i < Optionsflaggen(Version); ++i)
        (void)strom.LeseBool();
    Fach = KursText(strom, Version);
    FachName = KursText(strom, Version);
    KursArt = KursText(strom, Version);
    KursNummer = strom.LeseInt16();
    Lehrer = KursText(strom, Version);
    return strom.Ok() ? Kopfstand::Gelesen : Kopfstand::Beschaedigt;
}

bool NotenErgebnis::Lesen(const QByteArray& bytes, QString& fehler)
{
    Datenstrom strom(bytes);
    const Kopfstand kopf = KopfLesen(strom);
    if (kopf == Kopfstand::FremdeVersion) {
        fehler = QStringLiteral("Die Datei hat die unbekannte Formatversion %1.").arg(Version);
        return false;
    }
    if (kopf == Kopfstand::Gelesen) {
        Kursschueler = Menge(strom, MengenVersion);
        // The flag exists from version 10 on, and the set follows only where it is true. Schreiben
        // keeps the same rule.
        Warnung = Version >= 10 ? strom.LeseBool() : false;
        Warnschueler = Warnung ? Menge(strom, MengenVersion) : Menge();
        Schueler = std::make_shared<NotenSchuelerliste>(strom, Version);
        Kurse = std::make_shared<SchuelerKursliste>(strom, Version);
    }
    // Catches a damaged header as well as a failure in the sets or lists, as KopfLesen reports
    // Beschaedigt only for a failed stream.
    if (strom.Fehler()) {
        fehler = strom.Fehlermeldung().isEmpty() ? QStringLiteral("Die Datei endet zu früh.") : strom.Fehlermeldung();
        return false;
    }
    return true;
}

bool NotenErgebnis::Schreiben(QByteArray& bytes, QString& fehler) const
{
    bytes.clear();
    Datenstrom strom(&bytes);
    const Security& s = Security::Instanz();
    strom.SchreibeBool(Ergebnis);
    // The version written is the layout's, not the member Version, which still tells what was
    // read.
    strom.SchreibeInt16(AktuelleVersion);
    strom.SchreibeBool(Abitur);
    strom.SchreibeBool(true);
    strom.SchreibeInt16(Halbjahr);
    strom.SchreibePString(HalbjahrKuerzel);
    strom.SchreibePString(HalbjahrBezeichnung);
    strom.SchreibePString(s.Chiffre(Fach));
    strom.SchreibePString(s.Chiffre(FachName));
    strom.SchreibePString(s.Chiffre(KursArt));
    strom.SchreibeInt16(KursNummer);
    strom.SchreibePString(s.Chiffre(Lehrer));
    Kursschueler.Speichern(strom);
    strom.SchreibeBool(Warnung);
    // The two lists after this are written even when their pointers are null, as empty ones,
    // because the layout has a place for both.
    if (Warnung)
        Warnschueler.Speichern(strom);
    (Schueler ? *Schueler : NotenSchuelerliste()).Speichern(strom);
    (Kurse ? *Kurse : SchuelerKursliste()).Speichern(strom);
    if (strom.Fehler()) {
        fehler = strom.Fehlermeldung();
        bytes.clear();
        return false;
    }
    return true;
}
