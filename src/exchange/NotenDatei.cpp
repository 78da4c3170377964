#include "exchange/NotenDatei.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Dateiersatz.h"
#include "core/Dateitypen.h"
#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "document/Security.h"
#include "exchange/Schreibmeldung.h"
#include "rules/APODatei.h"
#include "rules/Notensystem.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Schueler.h"

namespace
{
constexpr qint64 Formatversion = 11;

QString Halbjahrtext(qint64 h, bool bezeichnung)
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    if (!apo)
        return QString();
    return bezeichnung ? apo->HalbjahrBezeichnung(h) : apo->HalbjahrKuerzel(h);
}

BlockungPtr AktuelleBlockung(qint64 h)
{
    return KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(h) : nullptr;
}

void Verwuerfelt(Datenstrom& strom, const QString& text)
{
    strom.SchreibePString(Security::Instanz().Chiffre(text));
}

void Schuelerliste_(Datenstrom& strom)
{
    const SchuelerlistePtr& liste = KUVRADaten::alleSchueler;
    const qint64 anzahl = liste->AnzahlSchueler();
    strom.SchreibeInt16(anzahl);
    for (qint64 p = 1; p <= anzahl && strom.Ok(); ++p) {
        const std::shared_ptr<Schueler> s = liste->Zeigen(p);
        strom.SchreibeInt32(s->internID);
        strom.SchreibePString(s->GUID);
        Verwuerfelt(strom, s->Name());
    }
}

MengePtr Auswahl(const Menge& schueler, const QString& fach, qint64 markierung, qint64 h)
{
    return KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(schueler, fach, markierung, h);
}

void Kurslisten(Datenstrom& strom, const NotenDatei::Wahl& wahl)
{
    const BlockungPtr blockung = AktuelleBlockung(wahl.Halbjahr);
    struct Eintrag
    {
        KursgruppePtr Gruppe;
        qint64 Nummer;
    };
    QList<Eintrag> kurse;
    for (qint64 t = 0; blockung && t <= blockung->TeilBlockungMax(); ++t) {
        const TeilblockungPtr teil = blockung->TeilBlockungZeigen(t);
        for (qint64 g = 0; teil && g <= teil->KursgruppenMax(); ++g) {
            const KursgruppePtr gruppe = teil->KursgruppeZeigen(g);
            for (qint64 k = 1; gruppe && k <= gruppe->Kurszahl(); ++k)
                kurse.append({gruppe, k});
        }
    }
    strom.SchreibeInt16(kurse.size());
    const qint64 h = wahl.Halbjahr;
    const APODateiPtr& apo = KUVRADaten::APODaten;
    for (const Eintrag& e : kurse) {
        const Kursgruppe& gruppe = *e.Gruppe;
        const KursDatenPtr kurs = gruppe.ZeigeKurs(e.Nummer);
        for (int i = 0; i < 3; ++i)
            strom.SchreibeBool(false);
        Verwuerfelt(strom, gruppe.Fach);
        Verwuerfelt(strom, apo ? apo->FachNameVonKuerzel(gruppe.Fach) : QString());
        Verwuerfelt(strom, gruppe.KursArt);
        strom.SchreibeInt16(e.Nummer);
        Verwuerfelt(strom, kurs ? kurs->LiefereLehrerName() : QString());
        const Menge schueler = kurs && kurs->Schueler ? *kurs->Schueler : Menge();
        const QString& f = gruppe.Fach;
        if (!wahl.Abitur) {
            schueler.Speichern(strom);
            if (wahl.Abiturfach) {
                Auswahl(schueler, f, 3, h)->Speichern(strom);
                Auswahl(schueler, f, 4, h)->Speichern(strom);
            }
            if (wahl.Klausurkurs)
                Auswahl(schueler, f, 5, h)->Speichern(strom);
            if (wahl.Warnung)
                Auswahl(schueler, f, 11, h)->Speichern(strom);
            continue;
        }
        const MengePtr alle = KUVRADaten::alleSchueler->LiefereSchuelerAuswahl(f, QStringLiteral("[1][2][3]"), h);
        const MengePtr pruefling = MengenOperationen::Durchschnitt(schueler, *alle);
        pruefling->Speichern(strom);
        if (wahl.Abiturfach) {
            Auswahl(*pruefling, f, 3, h)->Speichern(strom);
            Menge().Speichern(strom);
        }
        if (wahl.Klausurkurs)
            Auswahl(schueler, f, 5, h)->Speichern(strom);
    }
}
} // namespace

QString NotenDatei::VorgeschlagenerName(const Wahl& wahl)
{
    if (wahl.Abitur)
        return QStringLiteral("KUVRA-Noten-Abitur");
    return QStringLiteral("KUVRA-Noten-") + Halbjahrtext(wahl.Halbjahr, false);
}

bool NotenDatei::Bytes(const Wahl& wahl, bool mitPasswort, QByteArray& bytes, QString& fehler)
{
    bytes.clear();
    if (!KUVRADaten::alleSchueler) {
        fehler = QStringLiteral("Es ist kein Dokument geöffnet.");
        return false;
    }
    Datenstrom strom(&bytes);
    const qint64 h = wahl.Halbjahr;
    const ProgrammEinstellungenPtr& programm = KUVRADaten::EinstellungProgramm;
    strom.SchreibeBool(false);
    strom.SchreibeInt16(Formatversion);
    strom.SchreibeBool(wahl.Abitur);
    strom.SchreibeInt16(h);
    strom.SchreibePString(Halbjahrtext(h, false));
    strom.SchreibePString(Halbjahrtext(h, true));
    strom.SchreibeBool(wahl.Abiturfach);
    strom.SchreibeBool(wahl.Klausurkurs);
    strom.SchreibeBool(wahl.Defizite);
    strom.SchreibeInt16(programm ? programm->KursDefizitGrenzeEPH : 0);
    strom.SchreibeInt16(programm ? programm->KursDefizitGrenzeQ : 0);
    strom.SchreibeBool(wahl.Warnung);

    strom.SchreibeInt16(wahl.Eintragsarten.size());
    for (const ZusatzNotePtr& art : wahl.Eintragsarten)
        art->Speichern(strom);

    const APODateiPtr& apo = KUVRADaten::APODaten;
    const NotensystemPtr system = apo ? apo->NotensystemVonHalbjahr(wahl.Abitur ? AbiturNotensystem : h) : nullptr;
    const qint64 letzte = system ? system->NotenMax() : -1;
    strom.SchreibeInt16(letzte);
    for (qint64 i = 0; i <= letzte; ++i)
        system->NoteZeigen(i)->Speichern(strom);

    Verwuerfelt(strom, wahl.Sicherheitspasswort);
    const QString mail = wahl.Mail.trimmed();
    // The default account's values are settings and go as they are; the
    // fields of an own server are typed and go trimmed.
    const Mailkonto konto = wahl.KUVRAVerbindung
        ? wahl.Standardkonto
        : Mailkonto {wahl.Server.trimmed(), wahl.Benutzer.trimmed(), wahl.Passwort.trimmed()};
    Verwuerfelt(strom, mail);
    Verwuerfelt(strom, wahl.KUVRAVerbindung ? konto.Adresse : mail);
    Verwuerfelt(strom, konto.Server);
    Verwuerfelt(strom, konto.Adresse);
    Verwuerfelt(strom, mitPasswort ? konto.Passwort : QString());

    Schuelerliste_(strom);
    Kurslisten(strom, wahl);
    // The students' course lists, always empty, and the trailer.
    strom.SchreibeInt16(0);
    strom.SchreibeInt16(0);
    strom.SchreibeInt16(0);
    if (strom.Fehler()) {
        fehler = strom.Fehlermeldung();
        bytes.clear();
        return false;
    }
    return true;
}

bool NotenDatei::Erzeugen(Wahl& wahl)
{
    if (wahl.Abitur)
        wahl.Halbjahr = AbiturHalbjahr;
    if (!AktuelleBlockung(wahl.Halbjahr) || !KUVRADaten::alleSchueler) {
        Dialoge::Meldung(wahl.Abitur ? QStringLiteral("Ein Export der Notendatei ist nicht möglich, da es im letzten "
                                                      "Halbjahr keine Blockung gibt.")
                                     : QStringLiteral("Ein Export der Notendatei ist nicht möglich, da es in der ") +
                                 Halbjahrtext(wahl.Halbjahr, true) + QStringLiteral(" keine Blockung gibt."));
        return false;
    }
    DateiAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Noten-Datei speichern");
    anfrage.Filter = Dateitypen::Filter({KUVRADateien::KUVRANoten()});
    anfrage.VorgeschlagenerName = VorgeschlagenerName(wahl) + QStringLiteral(".kvn");
    anfrage.OeffnenKnopf = QStringLiteral("Speichern");
    QString pfad;
    if (!Dialoge::DateiSpeichern(anfrage, pfad) || pfad.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Die Noten-Datei wurde nicht gespeichert."));
        return false;
    }
    if (!pfad.endsWith(QStringLiteral(".kvn"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".kvn");
    const QString passwort = wahl.KUVRAVerbindung ? wahl.Standardkonto.Passwort : wahl.Passwort.trimmed();
    const bool mitPasswort = !passwort.isEmpty() &&
        Modales::JaNein(QStringLiteral("Noten-Datei"),
                        QStringLiteral("Soll das Passwort des Mail-Kontos in die Noten-Datei geschrieben werden?"),
                        QStringLiteral("Das Passwort steht in der Noten-Datei nur verwürfelt, nicht verschlüsselt: "
                                       "Wer die Datei hat, kann es lesen. Mit „Nein“ bleibt das Passwort-Feld leer."));
    QByteArray bytes;
    QString ursache;
    if (!Bytes(wahl, mitPasswort, bytes, ursache) || !Dateiersatz::SchreibenGewaehlt(pfad, bytes, ursache)) {
        Dialoge::Meldung(QStringLiteral("Fehler beim Erzeugen der Noten-Datei!\n\n(%1)").arg(ursache));
        return false;
    }
    Dialoge::Meldung(Schreibmeldung::Geschrieben(pfad, KUVRADaten::alleSchueler->AnzahlSchueler()));
    return true;
}
