#pragma once

#include "core/Datenmodul.h"
#include "core/Menge.h"
#include "core/Nachrichtenempfaenger.h"
#include "core/Nachrichtenzentrum.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One log for the data module and every window of a test, in call order.
// Entries read "A:MSchuelerGeaendert(0,3)" for windows and
// "MDatenSchuelerGeaendert" or "DateiGeaendert" for the data module.
struct Protokoll
{
    QStringList Eintraege;
    void Schreiben(const QString& eintrag) { Eintraege.append(eintrag); }
};

inline QString Zeiger(const void* p)
{
    return p == nullptr ? QStringLiteral("null") : QStringLiteral("obj");
}

// A registered window without widgets that writes every message it receives.
class Protokollfenster : public Nachrichtenempfaenger
{
public:
    Protokollfenster(QString name, Protokoll& protokoll)
        : Name(std::move(name))
        , zProtokoll(protokoll)
    {
        Nachrichtenzentrum::Anmelden(this);
    }

    QString Name;
    bool Gesichert = true;
    bool Organisation = false;
    bool ImportMoeglich = true;
    // Receivers begin with the skip-flag test, as windows that send do.
    bool MitUebergehen = false;
    // Refuses to close unless forced.
    bool Verweigert = false;
    bool Geschlossen = false;
    int NachVorne = 0;
    // Runs inside every receiver, after the entry is written.
    std::function<void(const QString& empfaenger)> Bei;

    void Senden(const std::function<void()>& sender)
    {
        zNachrichtUebergehen = true;
        sender();
    }
    bool Uebergehen() const { return zNachrichtUebergehen; }

    QString FensterTitel() const override { return Name; }
    void FensterNachVorne() override { ++NachVorne; }
    bool FensterSchliessen(bool erzwingen) override
    {
        if (Verweigert && !erzwingen)
            return false;
        Geschlossen = true;
        Nachrichtenzentrum::Abmelden(this);
        return true;
    }

    void MNeuesHalbjahr() override { Schreibe(QStringLiteral("MNeuesHalbjahr"), {}); }
    void MSchuelerGeaendert(qint64 alt, qint64 neu) override
    {
        Schreibe(QStringLiteral("MSchuelerGeaendert"), {QString::number(alt), QString::number(neu)});
    }
    void MBlockungGeaendert(const Menge& halbjahre) override
    {
        Schreibe(QStringLiteral("MBlockungGeaendert"), {halbjahre.Ausgeben()});
    }
    void MSchuelerLoeschen(const Menge& schueler) override
    {
        Schreibe(QStringLiteral("MSchuelerLoeschen"), {schueler.Ausgeben()});
    }
    void MErlaubteFaecherGeaendert(const Menge& faecher) override
    {
        Schreibe(QStringLiteral("MErlaubteFaecherGeaendert"), {faecher.Ausgeben()});
    }
    void MListeFachNoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& note) override
    {
        Schreibe(QStringLiteral("MListeFachNoteGeaendert"),
                 {QString::number(schueler), fach, QString::number(halbjahr), note});
    }
    void MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                      qint64 kurs) override
    {
        Schreibe(
            QStringLiteral("MListeSchuelerMengeGeaendert"),
            {schueler.Ausgeben(), QString::number(teilblockung), QString::number(kursgruppe), QString::number(kurs)});
    }
    void MDarstellungenGeaendert() override { Schreibe(QStringLiteral("MDarstellungenGeaendert"), {}); }
    void MListenGeaendert() override { Schreibe(QStringLiteral("MListenGeaendert"), {}); }
    void MBasisTexteGeaendert() override { Schreibe(QStringLiteral("MBasisTexteGeaendert"), {}); }
    void MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text) override
    {
        Schreibe(QStringLiteral("MListeSchuelerTextGeaendert"), {name, QString::number(schueler), text});
    }
    void MListeBasisdatenGeaendert(qint64 schueler, const QString& feld, const QString& wert) override
    {
        Schreibe(QStringLiteral("MListeBasisdatenGeaendert"), {QString::number(schueler), feld, wert});
    }
    void MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld,
                                    const std::shared_ptr<AbiturFach>& fach) override
    {
        Schreibe(QStringLiteral("MListeAbiturdatenGeaendert"), {QString::number(schueler), feld, Zeiger(fach.get())});
    }
    void MGeprueft(const Menge& schueler) override { Schreibe(QStringLiteral("MGeprueft"), {schueler.Ausgeben()}); }
    void MZeugnisVorgabenGeaendert() override { Schreibe(QStringLiteral("MZeugnisVorgabenGeaendert"), {}); }
    void MSchuelerAPOGeaendert(const Menge& schueler) override
    {
        Schreibe(QStringLiteral("MSchuelerAPOGeaendert"), {schueler.Ausgeben()});
    }
    void MListeKursFehlGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr,
                                 const std::shared_ptr<Kurs>& kurs) override
    {
        Schreibe(QStringLiteral("MListeKursFehlGeaendert"),
                 {QString::number(schueler), fach, QString::number(halbjahr), Zeiger(kurs.get())});
    }
    void MDefizitAnzeigeGeaendert() override { Schreibe(QStringLiteral("MDefizitAnzeigeGeaendert"), {}); }
    bool MFensterGesichert() override
    {
        Schreibe(QStringLiteral("MFensterGesichert"), {});
        return Gesichert;
    }
    void MNeueHalbjahrBezeichnung() override { Schreibe(QStringLiteral("MNeueHalbjahrBezeichnung"), {}); }
    void MFremdsprachenGeaendert(bool geaendert) override
    {
        Schreibe(QStringLiteral("MFremdsprachenGeaendert"), {QString::fromLatin1(geaendert ? "true" : "false")});
    }
    void MNeueKennungen() override { Schreibe(QStringLiteral("MNeueKennungen"), {}); }
    void MNotenWurdenImportiert(qint64 halbjahr) override
    {
        Schreibe(QStringLiteral("MNotenWurdenImportiert"), {QString::number(halbjahr)});
    }
    bool MNotenImportGeplant() override
    {
        Schreibe(QStringLiteral("MNotenImportGeplant"), {});
        return true;
    }
    void MAbiturNotenWurdenImportiert() override { Schreibe(QStringLiteral("MAbiturNotenWurdenImportiert"), {}); }
    void MListeLernleistungGeaendert(qint64 schueler, const QString& text) override
    {
        Schreibe(QStringLiteral("MListeLernleistungGeaendert"), {QString::number(schueler), text});
    }
    void MAPODateiGeaendert() override { Schreibe(QStringLiteral("MAPODateiGeaendert"), {}); }
    void MListeZeugnisdatenGeaendert(qint64 schueler) override
    {
        Schreibe(QStringLiteral("MListeZeugnisdatenGeaendert"), {QString::number(schueler)});
    }
    void MLehrergeaendert(const QString& alt, const QString& neu) override
    {
        Schreibe(QStringLiteral("MLehrergeaendert"), {alt, neu});
    }
    void MKurslehrerGeaendert() override { Schreibe(QStringLiteral("MKurslehrerGeaendert"), {}); }
    void MStundenplanGeaendert(qint64 halbjahr) override
    {
        Schreibe(QStringLiteral("MStundenplanGeaendert"), {QString::number(halbjahr)});
    }
    void MGlobaleTexteGeaendert() override { Schreibe(QStringLiteral("MGlobaleTexteGeaendert"), {}); }
    bool MOrganisationsfensterGeoeffnet() override
    {
        Schreibe(QStringLiteral("MOrganisationsfensterGeoeffnet"), {});
        return Organisation;
    }
    void MKlausurplanungGeaendert() override { Schreibe(QStringLiteral("MKlausurplanungGeaendert"), {}); }
    void MPrueffensterGeschlossen() override { Schreibe(QStringLiteral("MPrueffensterGeschlossen"), {}); }
    void MExportFilterImportiert() override { Schreibe(QStringLiteral("MExportFilterImportiert"), {}); }
    void MStundenzahlGeaendert() override { Schreibe(QStringLiteral("MStundenzahlGeaendert"), {}); }
    void MImportFilterImportiert() override { Schreibe(QStringLiteral("MImportFilterImportiert"), {}); }
    void MWDBausteineGeaendert() override { Schreibe(QStringLiteral("MWDBausteineGeaendert"), {}); }
    void MLeistungsAnzeigeGeaendert() override { Schreibe(QStringLiteral("MLeistungsAnzeigeGeaendert"), {}); }
    void MListeKursInfoGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text) override
    {
        Schreibe(QStringLiteral("MListeKursInfoGeaendert"),
                 {QString::number(schueler), fach, QString::number(halbjahr), text});
    }
    void MWDBausteineImportiert() override { Schreibe(QStringLiteral("MWDBausteineImportiert"), {}); }
    void MListeZusatznoteGeaendert(qint64 schueler, const QString& fach, qint64 halbjahr, const QString& text) override
    {
        Schreibe(QStringLiteral("MListeZusatznoteGeaendert"),
                 {QString::number(schueler), fach, QString::number(halbjahr), text});
    }
    bool MNotenImportMoeglich() override
    {
        Schreibe(QStringLiteral("MNotenImportMoeglich"), {});
        return ImportMoeglich;
    }
    void MErlaubteKurseGeloescht(const Menge& faecher) override
    {
        Schreibe(QStringLiteral("MErlaubteKurseGeloescht"), {faecher.Ausgeben()});
    }
    void MNeuerDateiName() override { Schreibe(QStringLiteral("MNeuerDateiName"), {}); }
    void MPlanAnders() override { Schreibe(QStringLiteral("MPlanAnders"), {}); }
    void MPlanImport() override { Schreibe(QStringLiteral("MPlanImport"), {}); }
    void MPlanVersionenAnders(qint64 halbjahr) override
    {
        Schreibe(QStringLiteral("MPlanVersionenAnders"), {QString::number(halbjahr)});
    }
    void MNeueLernabschnitte() override { Schreibe(QStringLiteral("MNeueLernabschnitte"), {}); }
    void MZusatzdatenGeaendert() override { Schreibe(QStringLiteral("MZusatzdatenGeaendert"), {}); }
    void MPortavoAnders() override { Schreibe(QStringLiteral("MPortavoAnders"), {}); }
    void MFehlStundenImportiert() override { Schreibe(QStringLiteral("MFehlStundenImportiert"), {}); }
    void MImportSchuelerID() override { Schreibe(QStringLiteral("MImportSchuelerID"), {}); }
    void MSchuelerImportiert(const Menge& schueler) override
    {
        Schreibe(QStringLiteral("MSchuelerImportiert"), {schueler.Ausgeben()});
    }
    void MKursgruppenAnAPOAnpassen() override { Schreibe(QStringLiteral("MKursgruppenAnAPOAnpassen"), {}); }

private:
    void Schreibe(const QString& empfaenger, const QStringList& argumente)
    {
        if (MitUebergehen && NachrichtUebergehen()) {
            zProtokoll.Schreiben(Name + QStringLiteral(":übergangen:") + empfaenger);
            return;
        }
        zProtokoll.Schreiben(Name + QLatin1Char(':') + empfaenger + QLatin1Char('(') +
                             argumente.join(QLatin1Char(',')) + QLatin1Char(')'));
        if (Bei)
            Bei(empfaenger);
    }

    Protokoll& zProtokoll;
};

// A data module that writes which of its handlers the message centre called.
class Protokollmodul : public Datenmodul
{
public:
    explicit Protokollmodul(Protokoll& protokoll)
        : zProtokoll(protokoll)
    {
    }

    void DateiGeaendert() override { Schreibe(QStringLiteral("DateiGeaendert"), {}); }
    void MDatenSchuelerGeaendert(qint64 alt, qint64 neu) override
    {
        Schreibe(QStringLiteral("MDatenSchuelerGeaendert"), {QString::number(alt), QString::number(neu)});
    }
    void MDatenSchuelerLoeschen(const Menge& m) override
    {
        Schreibe(QStringLiteral("MDatenSchuelerLoeschen"), {m.Ausgeben()});
    }
    void MDatenErlaubteFaecherGeaendert(const Menge& m) override
    {
        Schreibe(QStringLiteral("MDatenErlaubteFaecherGeaendert"), {m.Ausgeben()});
    }
    void MDatenListeSchuelerMengeGeaendert(const Menge& m, qint64 t, qint64 g, qint64 k) override
    {
        Schreibe(QStringLiteral("MDatenListeSchuelerMengeGeaendert"),
                 {m.Ausgeben(), QString::number(t), QString::number(g), QString::number(k)});
    }
    void MDatenBasisTexteGeaendert() override { Schreibe(QStringLiteral("MDatenBasisTexteGeaendert"), {}); }
    void MDatenSchuelerAPOGeaendert(const Menge& m) override
    {
        Schreibe(QStringLiteral("MDatenSchuelerAPOGeaendert"), {m.Ausgeben()});
    }
    void MDatenFremdsprachenGeaendert(bool b) override
    {
        Schreibe(QStringLiteral("MDatenFremdsprachenGeaendert"), {QString::fromLatin1(b ? "true" : "false")});
    }
    void MDatenLehrergeaendert(const QString& a, const QString& n) override
    {
        Schreibe(QStringLiteral("MDatenLehrergeaendert"), {a, n});
    }
    void MDatenStundenplanGeaendert(const std::shared_ptr<Blockung>& b) override
    {
        Schreibe(QStringLiteral("MDatenStundenplanGeaendert"), {Zeiger(b.get())});
    }
    void MDatenAPODateiGeaendert() override { Schreibe(QStringLiteral("MDatenAPODateiGeaendert"), {}); }
    void MDatenStundenzahlGeaendert() override { Schreibe(QStringLiteral("MDatenStundenzahlGeaendert"), {}); }
    void MDatenErlaubteKurseGeloescht(const Menge& m) override
    {
        Schreibe(QStringLiteral("MDatenErlaubteKurseGeloescht"), {m.Ausgeben()});
    }
    void MDatenPlanAnders() override { Schreibe(QStringLiteral("MDatenPlanAnders"), {}); }
    void MDatenPlanImport() override { Schreibe(QStringLiteral("MDatenPlanImport"), {}); }
    void MDatenZusatzdatenGeaendert() override { Schreibe(QStringLiteral("MDatenZusatzdatenGeaendert"), {}); }
    void MDatenSchuelerImportiert(const Menge& m) override
    {
        Schreibe(QStringLiteral("MDatenSchuelerImportiert"), {m.Ausgeben()});
    }
    void MDatenKursgruppenAnAPOAnpassen() override { Schreibe(QStringLiteral("MDatenKursgruppenAnAPOAnpassen"), {}); }
    void ListeSchuelerTextGeaendert(const QString& name, qint64 s, const QString& text) override
    {
        Schreibe(QStringLiteral("Schuelerliste.MListeSchuelerTextGeaendert"), {name, QString::number(s), text});
    }
    void NotenWurdenImportiert(const Menge& schueler) override
    {
        Schreibe(QStringLiteral("Schuelerliste.MNotenWurdenImportiert"), {schueler.Ausgeben()});
    }

private:
    void Schreibe(const QString& name, const QStringList& argumente)
    {
        zProtokoll.Schreiben(
            argumente.isEmpty() ? name : name + QLatin1Char('(') + argumente.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    Protokoll& zProtokoll;
};
