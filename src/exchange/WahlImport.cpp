#include "exchange/WahlImport.h"

#include "core/Dateiersatz.h"
#include "core/Dateilesen.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Programmordner.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "document/Security.h"
#include "rules/APOFehler.h"
#include "student/Fremdsprachen.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace
{
// The sub-records of a choice file have the form of document version 30.
constexpr qint64 LiteVersion = 30;

QString& GesetzterOrdner()
{
    static QString ordner;
    return ordner;
}

// The file's bytes; none when it cannot be read or is too large to be a
// choice file, and grund (when given) then says why.
std::optional<QByteArray> Inhalt(const QFileInfo& datei, QString* grund = nullptr)
{
    QByteArray bytes;
    QString warum;
    if (!Dateilesen::Lesen(datei.absoluteFilePath(), WahlDatei::MaxBytes, bytes, warum)) {
        if (grund)
            *grund = warum;
        return std::nullopt;
    }
    return bytes;
}

bool IstWahlDatei(const QFileInfo& datei)
{
    return datei.isFile() && datei.suffix().compare(QLatin1String("kvw"), Qt::CaseInsensitive) == 0;
}

QFileInfoList Eintraege(const QString& ordner)
{
    QFileInfoList wahl;
    for (const QFileInfo& e : QDir(ordner).entryInfoList(QDir::Files, QDir::Name))
        if (IstWahlDatei(e))
            wahl.append(e);
    return wahl;
}

QString NameVon(const WahlDatei::Kopf& kopf)
{
    return kopf.Name + QStringLiteral(", ") + kopf.Vornamen;
}

// Reads the student record into the student (a new one, or one of the
// document: then as his, whatever the file's new-student mark says); false,
// with the cause in the stream, when it was not read. A rule file that
// cannot grade the courses read stops the reading as a damaged record does.
bool LiteLesen(Schueler& schueler, Datenstrom& strom, bool bestehend)
{
    try {
        schueler.LiteDatenEinlesen(strom, bestehend);
    } catch (const APOFehler& fehler) {
        strom.SetzeFehler(fehler.Meldung());
    }
    return strom.Ok();
}

void Beschaedigt(const QString& datei, const QString& ursache)
{
    Dialoge::Meldung(QStringLiteral("Die Datei »%1« ist beschädigt und wurde nicht eingelesen.\n\n(%2)")
                         .arg(datei, ursache));
}

// The file's names are the student's, letter case aside, as the look-up by
// name compares them.
bool GleicherName(const Schueler& schueler, const WahlDatei::Kopf& kopf)
{
    return schueler.Basis->Name.compare(kopf.Name, Qt::CaseInsensitive) == 0 &&
        schueler.Basis->Vornamen.compare(kopf.Vornamen, Qt::CaseInsensitive) == 0;
}

// The identity of a choice file: its GUID, and for a new student's file
// without one an identifier derived from its bytes. The student such a file
// makes gets that identifier, so that the file read again (its read mark
// could not be written back) or a copy of it finds him, as a new student's
// file with a GUID does, instead of making a second student. The file itself
// stays in the light edition's layout.
QString Kennung(const WahlDatei::Kopf& kopf, const QByteArray& bytes)
{
    if (!kopf.Neu || !kopf.GUID.isEmpty())
        return kopf.GUID;
    return Hilfsmittel::IDAusInhalt(bytes);
}

// A new student's file whose identity another student holds: read, it would
// give two students one identity. Without a GUID of its own the file, or a
// copy of it, was read before, and its student has another name since.
QString FremdeKennung(const WahlDatei::Kopf& kopf, const Schueler& inhaber)
{
    const QString name = inhaber.Basis->Name + QStringLiteral(", ") + inhaber.Basis->Vornamen;
    if (kopf.GUID.isEmpty())
        return QStringLiteral("%1 ist als neu eingetragen, aber diese Datei wurde schon für %2 eingelesen.")
            .arg(NameVon(kopf), name);
    return QStringLiteral("%1 ist als neu eingetragen, aber die Kennung hat schon %2.").arg(NameVon(kopf), name);
}

} // namespace

namespace WahlDatei
{
Befund Pruefen(const QByteArray& bytes, Kopf& kopf, QString& ursache)
{
    kopf = Kopf();
    Datenstrom strom(bytes);
    kopf.Version = strom.LeseInt16();
    if (strom.Ok() && kopf.Version != Formatversion)
        return Befund::AndereVersion;
    kopf.Gelesen = strom.LeseBool();
    kopf.OK = strom.LeseBool();
    kopf.Neu = strom.LeseBool();
    kopf.GUID = strom.LesePString();
    kopf.APOVersion = strom.LeseInt16();
    kopf.Name = Security::Instanz().DeChiffre(strom.LesePString());
    kopf.Vornamen = Security::Instanz().DeChiffre(strom.LesePString());
    try {
        if (strom.Ok()) {
            const Fremdsprachen sprachen(strom, LiteVersion, kopf.APOVersion);
        }
        if (strom.Ok()) {
            const LaufbahnDaten laufbahn(strom, LiteVersion);
        }
    } catch (const std::exception&) {
        strom.SetzeFehler(QStringLiteral("Die Laufbahndaten der Wahldatei sind fehlerhaft."));
    }
    if (strom.Ok() && !strom.AmEnde())
        strom.SetzeFehler(QStringLiteral("Hinter den Laufbahndaten folgen weitere Daten."));
    if (strom.Ok())
        return Befund::Lesbar;
    ursache = strom.Fehlermeldung().isEmpty() ? QStringLiteral("Die Datei ist unvollständig.") : strom.Fehlermeldung();
    return Befund::Beschaedigt;
}

bool Bytes(bool ok, const Schueler& schueler, QByteArray& bytes, QString& fehler)
{
    bytes.clear();
    Datenstrom strom(&bytes);
    strom.SchreibeInt16(Formatversion);
    strom.SchreibeBool(true);
    strom.SchreibeBool(ok);
    strom.SchreibeBool(false);
    if (strom.Ok())
        schueler.LiteDatenSpeichern(strom);
    if (strom.Ok())
        return true;
    fehler = strom.Fehlermeldung();
    return false;
}

QString Ergebnistext(qint64 n)
{
    if (n <= 0)
        return QStringLiteral("Es wurden keine Daten eingelesen.");
    if (n == 1)
        return QStringLiteral("Die Daten einer Schülerin bzw. eines Schülers wurden eingelesen.");
    return QStringLiteral("Die Daten von ") + QString::number(n) +
           QStringLiteral(" Schülerinnen oder Schülern wurden eingelesen.");
}
} // namespace WahlDatei

QString WahlImport::Ordner()
{
    if (!GesetzterOrdner().isEmpty())
        return GesetzterOrdner();
    return Programmordner::Schreibordner(Programmordner::WahlImport);
}

void WahlImport::SetzeOrdner(const QString& ordner)
{
    GesetzterOrdner() = ordner;
}

std::optional<WahlImport::Zeile> WahlImport::SchuelerDatenEintragen(const QFileInfo& datei, WahlDatei::Befund& befund,
                                                                    QString* grund)
{
    befund = WahlDatei::Befund::Lesbar;
    const std::optional<QByteArray> bytes = Inhalt(datei, grund);
    if (!bytes) {
        befund = WahlDatei::Befund::NichtLesbar;
        return std::nullopt;
    }
    WahlDatei::Kopf kopf;
    QString ursache;
    befund = WahlDatei::Pruefen(*bytes, kopf, ursache);
    if (befund != WahlDatei::Befund::Lesbar)
        return std::nullopt;

    Zeile zeile;
    zeile.GUID = kopf.GUID;
    zeile.Gelesen = kopf.Gelesen;
    zeile.Datei = datei.fileName();
    zeile.OK = kopf.OK;
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    if (kopf.Neu) {
        // A new student's file whose read mark could not be written back
        // still says "new": the student it made, with its identity and name,
        // is its student, and it is read into him, not into a second one.
        if (const std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyGUID(Kennung(kopf, *bytes))) {
            if (!GleicherName(*s, kopf)) {
                befund = WahlDatei::Befund::OhneSchueler;
                if (grund)
                    *grund = FremdeKennung(kopf, *s);
                return std::nullopt;
            }
            // A file without a GUID is found by the one its student got.
            if (zeile.GUID.isEmpty())
                zeile.GUID = s->GUID;
            zeile.Name = s->Name();
            return zeile;
        }
        zeile.Neu = true;
        zeile.Name = NameVon(kopf);
        return zeile;
    }
    if (!kopf.GUID.isEmpty()) {
        const std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyGUID(kopf.GUID);
        if (!s) {
            befund = WahlDatei::Befund::OhneSchueler;
            if (grund)
                *grund = QStringLiteral("Keine Schülerin und kein Schüler hat die Kennung von %1.").arg(NameVon(kopf));
            return std::nullopt;
        }
        zeile.Name = s->Name();
        return zeile;
    }
    const std::shared_ptr<Schueler> s = liste->LiefereSchuelerbyName(kopf.Name, kopf.Vornamen);
    if (!s) {
        Dialoge::Meldung(QStringLiteral("Ein Schüler mit dem Namen ") + NameVon(kopf) +
                         QStringLiteral(" existiert nicht in der Datei!"));
        return std::nullopt;
    }
    if (!Modales::JaNein(QStringLiteral("KUVRAlite"),
                         QStringLiteral("Sollen die  Daten für ") + NameVon(kopf) + QStringLiteral(" importiert werden?"),
                         QStringLiteral("Eine eindeutige Identifikation ist nicht möglich, so dass nach dem Namen "
                                        "gesucht wird!")))
        return std::nullopt;
    zeile.GUID = s->GUID;
    zeile.Name = s->Name();
    return zeile;
}

QList<WahlImport::Zeile> WahlImport::Auflisten()
{
    QList<Zeile> zeilen;
    const QFileInfo ordner(Ordner());
    if (!ordner.isDir()) {
        Dialoge::Meldung(QStringLiteral("Der KUVRAlite Import-Ordner konnte nicht gefunden werden."));
        return zeilen;
    }
    bool andereVersion = false;
    QStringList beschaedigt;
    QStringList nichtLesbar;
    QStringList ohneSchueler;
    for (const QFileInfo& e : Eintraege(ordner.absoluteFilePath())) {
        WahlDatei::Befund befund = WahlDatei::Befund::Lesbar;
        QString grund;
        if (std::optional<Zeile> zeile = SchuelerDatenEintragen(e, befund, &grund))
            zeilen.append(*zeile);
        if (befund == WahlDatei::Befund::AndereVersion)
            andereVersion = true;
        else if (befund == WahlDatei::Befund::Beschaedigt)
            beschaedigt.append(QStringLiteral("»%1«").arg(e.fileName()));
        else if (befund == WahlDatei::Befund::NichtLesbar)
            nichtLesbar.append(QStringLiteral("»%1«: %2").arg(e.fileName(), grund));
        else if (befund == WahlDatei::Befund::OhneSchueler)
            ohneSchueler.append(QStringLiteral("»%1«: %2").arg(e.fileName(), grund));
    }
    QStringList meldung;
    if (andereVersion)
        meldung << QStringLiteral("Im Importordner befinden sich Wahl-Dateien, die nicht eingelesen werden können. "
                                  "Sie stammen von einer Datenversion, die dieses KUVRA-Programm nicht verarbeiten "
                                  "kann.");
    if (!beschaedigt.isEmpty())
        meldung << QStringLiteral("Diese Wahl-Dateien sind beschädigt und werden nicht angezeigt: ") +
                       beschaedigt.join(QStringLiteral(", "));
    if (!nichtLesbar.isEmpty())
        meldung << QStringLiteral("Diese Wahl-Dateien wurden nicht gelesen und werden nicht angezeigt:\n") +
                       nichtLesbar.join(QLatin1Char('\n'));
    if (!ohneSchueler.isEmpty())
        meldung << QStringLiteral("Diese Wahl-Dateien gehören zu keiner Schülerin und keinem Schüler der Datei und "
                                  "werden nicht angezeigt:\n") +
                       ohneSchueler.join(QLatin1Char('\n'));
    if (!meldung.isEmpty())
        Dialoge::Meldung(meldung.join(QStringLiteral("\n\n")));
    return zeilen;
}

bool WahlImport::ZeileEinlesen(Zeile& zeile, const QFileInfo& datei)
{
    const std::optional<QByteArray> bytes = Inhalt(datei);
    if (!bytes)
        return false;
    // The file may have changed since it was listed: it is checked again
    // whole before any student changes.
    WahlDatei::Kopf kopf;
    QString ursache;
    if (WahlDatei::Pruefen(*bytes, kopf, ursache) != WahlDatei::Befund::Lesbar) {
        Beschaedigt(datei.fileName(), ursache.isEmpty() ? QStringLiteral("andere Datenversion") : ursache);
        return false;
    }
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const QString kennung = Kennung(kopf, *bytes);
    // A student with the file's identity may have come since the listing (a
    // copy of the file read before it): as in the listing, he is the file's
    // student when the names agree, and the file is read into nobody when
    // they do not.
    if (zeile.Neu) {
        if (const std::shared_ptr<Schueler> inhaber = liste->LiefereSchuelerbyGUID(kennung)) {
            if (!GleicherName(*inhaber, kopf)) {
                Dialoge::Meldung(QStringLiteral("Die Datei »%1« wurde nicht eingelesen.\n\n(%2)")
                                     .arg(datei.fileName(), FremdeKennung(kopf, *inhaber)));
                return false;
            }
            zeile.Neu = false;
            zeile.GUID = inhaber->GUID;
        }
    }
    Datenstrom strom(*bytes);
    strom.LeseInt16();
    strom.LeseBool();
    strom.LeseBool();

    std::shared_ptr<Schueler> schueler;
    bool neuschreiben = false;
    bool gelesen = false;
    if (zeile.Neu) {
        // The file's identity, which no student has (see above); where there
        // is none the new student gets a GUID of its own.
        QString guid = kennung;
        if (guid.isEmpty() || liste->LiefereSchuelerbyGUID(guid))
            guid = Hilfsmittel::NeueID();
        schueler = std::make_shared<Schueler>(guid);
        if (!LiteLesen(*schueler, strom, false)) {
            Beschaedigt(datei.fileName(), strom.Fehlermeldung());
            return false;
        }
        const qint64 position = liste->Ersetzen(0, schueler);
        Nachrichtenzentrum::MessageSchuelerGeaendert(0, position);
        zeile.Neu = false;
        zeile.GUID = guid;
        neuschreiben = true;
        gelesen = true;
    } else {
        schueler = liste->LiefereSchuelerbyGUID(zeile.GUID);
        if (schueler) {
            if (schueler->Laufbahn->FachdatenMax() >= 0) {
                // The choice read into a copy first, so that the question
                // names the graded courses it drops.
                const std::shared_ptr<Schueler> probe = schueler->Clone();
                Datenstrom vorab(*bytes);
                vorab.LeseInt16();
                vorab.LeseBool();
                vorab.LeseBool();
                if (!LiteLesen(*probe, vorab, true)) {
                    Beschaedigt(datei.fileName(), vorab.Fehlermeldung());
                    return false;
                }
                QString erklaerung = QStringLiteral("Vorhandene Laufbahndaten werden durch die neuen Daten "
                                                    "überschrieben.");
                const QStringList verloren = schueler->Laufbahn->BenoteteKurseOhne(*probe->Laufbahn);
                if (!verloren.isEmpty())
                    erklaerung += QStringLiteral(" Dabei gehen die Noten von ") +
                        verloren.join(QStringLiteral(", ")) + QStringLiteral(" verloren.");
                if (!Modales::JaNein(QStringLiteral("Daten einlesen?"),
                                     QStringLiteral("Sollen die neuen Daten für ") + schueler->Name() +
                                         QStringLiteral(" eingelesen werden?"),
                                     erklaerung))
                    // Nothing was read: the row stays as it was, the document unchanged.
                    return false;
            }
            if (!LiteLesen(*schueler, strom, true)) {
                Beschaedigt(datei.fileName(), strom.Fehlermeldung());
                return false;
            }
            const qint64 position = liste->LiefereNummerbyID(schueler->internID);
            Nachrichtenzentrum::MessageSchuelerGeaendert(position, position);
            neuschreiben = !kopf.Gelesen;
            gelesen = true;
        }
    }
    zeile.Gelesen = true;
    KUVRADaten::DateiGeaendert();

    if (neuschreiben) {
        QByteArray neu;
        QString fehler;
        if (!WahlDatei::Bytes(kopf.OK, *schueler, neu, fehler) ||
            !Dateiersatz::Schreiben(datei.absoluteFilePath(), neu, fehler))
            Dialoge::Meldung(QStringLiteral("Ein Fehler beim Speichern ist aufgetreten!\n\n(»%1«: %2)")
                                 .arg(datei.fileName(), fehler));
    }
    return gelesen;
}

qint64 WahlImport::Einlesen(QList<Zeile>& zeilen, const QList<qint64>& ausgewaehlt)
{
    const QFileInfo ordner(Ordner());
    if (!ordner.isDir()) {
        Dialoge::Meldung(QStringLiteral("Der KUVRAlite Import-Ordner konnte nicht gefunden werden."));
        return -1;
    }
    qint64 n = 0;
    // The files of new students that a full student list could not take.
    qint64 ohnePlatz = 0;
    // Files in folder order, not in list order: two files of one student
    // are read one after the other, and the later one's course path stands.
    for (const QFileInfo& e : Eintraege(ordner.absoluteFilePath())) {
        for (qint64 i = 0; i < zeilen.size(); ++i) {
            if (!ausgewaehlt.contains(i) || zeilen[i].Datei.compare(e.fileName(), Qt::CaseInsensitive) != 0)
                continue;
            if (zeilen[i].Neu && KUVRADaten::alleSchueler->FreiePlaetze() <= 0) {
                ++ohnePlatz;
                continue;
            }
            if (ZeileEinlesen(zeilen[i], e))
                ++n;
        }
    }
    if (ohnePlatz > 0)
        Dialoge::Meldung(Schuelerliste::VollText() +
                         (ohnePlatz == 1 ? QStringLiteral(" Eine Wahl-Datei einer neuen Schülerin oder eines neuen "
                                                          "Schülers wurde nicht eingelesen.")
                                         : QStringLiteral(" %1 Wahl-Dateien neuer Schülerinnen und Schüler wurden "
                                                          "nicht eingelesen.")
                                               .arg(ohnePlatz)));
    Dialoge::Meldung(WahlDatei::Ergebnistext(n));
    return n;
}
