#include "exchange/LiteDatei.h"

#include "core/Dateiersatz.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "document/Security.h"
#include "rules/APODatei.h"
#include "student/Basisdaten.h"
#include "student/Fremdsprachen.h"
#include "student/Schueler.h"

#include <QFileInfo>

namespace LiteDatei
{
namespace
{
bool PasstVerwuerfelt(const QString& text)
{
    return Feldgrenzen::Passt(Security::Instanz().Chiffre(text), MaxBytesText);
}

void Kopf(Datenstrom& strom, const Wahl& wahl)
{
    strom.SchreibeInt16(Formatversion);
    strom.SchreibeBool(true);
    strom.SchreibeBool(wahl.Mehrfachnutzung);
    strom.SchreibePString(Security::Instanz().Chiffre(wahl.Mail));
    strom.SchreibeBool(wahl.NeueSchueler);
    strom.SchreibeInt16(wahl.StandardAPOversion);
}

// Every student in list order, with the languages begun before the upper stage.
void Schuelerliste_(Datenstrom& strom, const Fortschritt& fortschritt)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 anzahl = liste ? liste->AnzahlSchueler() : 0;
    if (fortschritt)
        fortschritt(0, anzahl);
    strom.SchreibeInt16(anzahl);
    for (qint64 p = 1; p <= anzahl && strom.Ok(); ++p) {
        const std::shared_ptr<Schueler> s = liste->Zeigen(p);
        strom.SchreibeBool(false);
        strom.SchreibePString(s->GUID);
        strom.SchreibeInt16(s->Basis->APOVersion);
        // Bytes has refused names that do not fit scrambled.
        strom.SchreibePString(Security::Instanz().Chiffre(s->Basis->Name));
        strom.SchreibePString(Security::Instanz().Chiffre(s->Basis->Vornamen));
        s->Basis->LiefereSekISprachen()->Speichern(strom);
        if (fortschritt)
            fortschritt(p, anzahl);
    }
}
} // namespace

QString VorgeschlagenerName()
{
    return QStringLiteral("KUVRAlite.kvl");
}

QList<QStringList> ZuLangeNamen()
{
    QList<QStringList> namen;
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    for (qint64 p = 1; liste && p <= liste->AnzahlSchueler(); ++p) {
        const Basisdaten& b = *liste->Zeigen(p)->Basis;
        if (!PasstVerwuerfelt(b.Name) || !PasstVerwuerfelt(b.Vornamen))
            namen.append({b.Name, b.Vornamen, b.Geburtstag});
    }
    return namen;
}

QString ZuLangeNamenWarnung(qint64 anzahl)
{
    return QStringLiteral("Die KUVRAlite-Datei wurde nicht erzeugt: Die Datei speichert die Namen verwürfelt in "
                          "höchstens %1 Bytes, und dabei werden weiter hinten stehende Zeichen länger. Die Namen "
                          "folgender %2 Schülerinnen oder Schüler passen so nicht hinein; kürzen Sie sie bitte.")
        .arg(MaxBytesText)
        .arg(anzahl);
}

bool Bytes(const Wahl& wahl, QByteArray& bytes, QString& fehler, const Fortschritt& fortschritt)
{
    bytes.clear();
    if (!KUVRADaten::APODaten) {
        fehler = QStringLiteral("Es ist keine APO-Datei geladen.");
        return false;
    }
    if (!PasstVerwuerfelt(wahl.Mail)) {
        fehler = QStringLiteral("Die E-Mail-Adresse ist verwürfelt länger als %1 Bytes.").arg(MaxBytesText);
        return false;
    }
    if (const qsizetype n = ZuLangeNamen().size(); n > 0) {
        fehler = QStringLiteral("Die Namen von %1 Schülerinnen oder Schülern sind verwürfelt länger als %2 Bytes.")
                     .arg(n)
                     .arg(MaxBytesText);
        return false;
    }
    Datenstrom strom(&bytes);
    if (fortschritt)
        fortschritt(0, 0);
    Kopf(strom, wahl);
    if (strom.Ok())
        KUVRADaten::APODaten->SpeichernLite(strom);
    if (strom.Ok())
        Schuelerliste_(strom, fortschritt);
    if (strom.Ok())
        return true;
    fehler = strom.Fehlermeldung();
    bytes.clear();
    return false;
}

bool Schreiben(const Wahl& wahl, const QString& pfad, const Fortschritt& fortschritt)
{
    QByteArray bytes;
    QString ursache;
    if (Bytes(wahl, bytes, ursache, fortschritt) && Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache))
        return true;
    Dialoge::Meldung(QStringLiteral("Fehler beim Erzeugen der Datei!\n\nDie Datei »%1« wurde nicht geschrieben; "
                                    "eine vorhandene Datei dieses Namens bleibt unverändert.\n(%2)")
                         .arg(QFileInfo(pfad).fileName(), ursache));
    return false;
}
} // namespace LiteDatei
