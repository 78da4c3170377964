#include "settings/ProgrammEinstellungen.h"

#include "core/Datenstrom.h"
#include "core/Dokumentformat.h"
#include "core/HilfsmittelDatum.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "settings/LernabschnittFehler.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace
{
QString Abschnitt(qsizetype index)
{
    return QStringLiteral("Lernabschnitt Nr. %1").arg(index + 1);
}

QString Fehlerhaft(const QString& was)
{
    return QStringLiteral("Die Antwort von Portavo ist fehlerhaft: ") + was;
}

QJsonValue Wert(const QJsonObject& objekt, const QString& schluessel, qsizetype index)
{
    const auto stelle = objekt.constFind(schluessel);
    if (stelle == objekt.constEnd())
        throw LernabschnittFehler(LernabschnittFehler::SchluesselFehlt,
                                  Fehlerhaft(QStringLiteral("Im %1 fehlt »%2«.").arg(Abschnitt(index), schluessel)));
    return *stelle;
}

// A number, or a text of digits, taken as an integer.
qint64 Ganzzahl(const QJsonObject& objekt, const QString& schluessel, qsizetype index)
{
    const QJsonValue wert = Wert(objekt, schluessel, index);
    if (wert.isDouble()) {
        const double zahl = wert.toDouble();
        if (std::isfinite(zahl) && zahl == std::trunc(zahl) && std::fabs(zahl) < 1e15)
            return static_cast<qint64>(zahl);
    } else if (wert.isString()) {
        bool ok = false;
        const qint64 zahl = wert.toString().trimmed().toLongLong(&ok);
        if (ok)
            return zahl;
    }
    throw LernabschnittFehler(
        LernabschnittFehler::KeineZahl,
        Fehlerhaft(QStringLiteral("»%1« im %2 ist keine ganze Zahl.").arg(schluessel, Abschnitt(index))));
}

// A text; a number in its text form, JSON null as the empty text.
QString Text(const QJsonObject& objekt, const QString& schluessel, qsizetype index)
{
    const QJsonValue wert = Wert(objekt, schluessel, index);
    switch (wert.type()) {
    case QJsonValue::String: return wert.toString();
    case QJsonValue::Double: return wert.toVariant().toString();
    case QJsonValue::Null: return QString();
    default:
        throw LernabschnittFehler(
            LernabschnittFehler::KeinText,
            Fehlerhaft(QStringLiteral("»%1« im %2 ist kein Text.").arg(schluessel, Abschnitt(index))));
    }
}

// The platform's ISO date or date-time as the stored "dd.mm.yyyy"; one that
// the stored short text cannot hold is no date either.
QString Datum(const QString& iso, qsizetype index)
{
    const qsizetype t = iso.indexOf(u'T');
    const QString datum = Hilfsmittel::ErzeugeStringAusISOTime(iso);
    if ((t < 0 ? iso : iso.left(t)).split(u'-').size() < 3 || !Feldgrenzen::Passt(datum, Lernabschnitt::MaxBytesText()))
        throw LernabschnittFehler(LernabschnittFehler::UngueltigesDatum,
                                  Fehlerhaft(QStringLiteral("Das Datum »%1« im %2 hat nicht die Form Jahr-Monat-Tag.")
                                                 .arg(iso.left(40), Abschnitt(index))));
    return datum;
}

// The platform's identifier of a period: the settings keep it in a short
// text, and a cut identifier would name no period of the platform any more,
// so a longer one is refused.
QString Kennung(const QJsonObject& objekt, qsizetype index)
{
    const QString id = Text(objekt, QStringLiteral("_id"), index);
    if (!Feldgrenzen::Passt(id, Lernabschnitt::MaxBytesText()))
        throw LernabschnittFehler(LernabschnittFehler::ZuLang,
                                  Fehlerhaft(QStringLiteral("Die Kennung »_id« im %1 ist länger als %2 Bytes.")
                                                 .arg(Abschnitt(index))
                                                 .arg(Lernabschnitt::MaxBytesText())));
    return id;
}
} // namespace

void ProgrammEinstellungen::Standardabschnitt(Lernabschnitt& abschnitt, qint64 n)
{
    static const char* const klassen[] = {"EF", "EF", "Q1", "Q1", "Q2", "Q2"};
    static const char* const stufen[] = {"11", "11", "12", "12", "13", "13"};
    abschnitt.Halbjahr = (n % 2 == 1) ? 1 : 2;
    abschnitt.Klasse = QString::fromLatin1(klassen[n - 1]);
    abschnitt.Stufe = QString::fromLatin1(stufen[n - 1]);
}

ProgrammEinstellungen::ProgrammEinstellungen()
{
    for (qint64 n = 1; n <= 6; ++n) {
        auto abschnitt = std::make_shared<Lernabschnitt>();
        Standardabschnitt(*abschnitt, n);
        Lernabschnitte[n] = abschnitt;
    }
}

ProgrammEinstellungen::ProgrammEinstellungen(Datenstrom& strom, qint64 version)
{
    AktuellesHalbjahr = strom.LeseInt16();
    ErsterDialog = strom.LeseInt16();
    if (version < 1 || version > Dokumentformat::Neueste) {
        // No document stores such a form; the periods are there all the same,
        // so that every user finds its six.
        for (qint64 n = 1; n <= 6; ++n) {
            Lernabschnitte[n] = std::make_shared<Lernabschnitt>();
            Standardabschnitt(*Lernabschnitte[n], n);
        }
        return;
    }
    if (version <= 8) {
        strom.LeseInt16(); // a value this record no longer holds
    } else if (version <= 16) {
        strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
    } else if (version <= 19) {
        strom.LeseInt16();
        KursDefizitGrenzeEPH = strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
    } else {
        KursDefizitGrenzeEPH = strom.LeseInt16();
        KursDefizitGrenzeQ = strom.LeseInt16();
        KursDefizitAnzeigen = strom.LeseBool();
        PunkteEZeigen = strom.LeseBool();
        PunkteQZeigen = strom.LeseBool();
        if (version >= 23) {
            PlanBisFreitag = strom.LeseBool();
            PlanErsteStunde = strom.LeseInt16();
            PlanLetzteStunde = strom.LeseInt16();
            for (int i = 0; i <= 12; ++i) {
                PlanVon[i] = strom.LesePString();
                PlanBis[i] = strom.LesePString();
            }
        }
    }
    for (qint64 n = 1; n <= 6; ++n) {
        auto abschnitt = std::make_shared<Lernabschnitt>(strom, version);
        if (version <= 25)
            Standardabschnitt(*abschnitt, n);
        else if (version <= 27)
            abschnitt->Halbjahr = (n % 2 == 0) ? 2 : 1;
        Lernabschnitte[n] = abschnitt;
    }
}

bool ProgrammEinstellungen::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(AktuellesHalbjahr) && strom.SchreibeInt16(ErsterDialog) &&
        strom.SchreibeInt16(KursDefizitGrenzeEPH) && strom.SchreibeInt16(KursDefizitGrenzeQ) &&
        strom.SchreibeBool(KursDefizitAnzeigen) && strom.SchreibeBool(PunkteEZeigen) &&
        strom.SchreibeBool(PunkteQZeigen) && strom.SchreibeBool(PlanBisFreitag) &&
        strom.SchreibeInt16(PlanErsteStunde) && strom.SchreibeInt16(PlanLetzteStunde);
    for (int i = 0; ok && i <= 12; ++i)
        ok = strom.SchreibePStringGekuerzt(PlanVon[i]) && strom.SchreibePStringGekuerzt(PlanBis[i]);
    for (qint64 n = 1; ok && n <= 6; ++n) {
        const Lernabschnitt leer;
        ok = (Lernabschnitte[n] ? *Lernabschnitte[n] : leer).Speichern(strom);
    }
    return ok;
}

bool ProgrammEinstellungen::UnVollstaendig() const
{
    return ErsterUnvollstaendiger() != 0;
}

qint64 ProgrammEinstellungen::ErsterUnvollstaendiger() const
{
    const auto& apo = APOHalter::APODaten;
    return ErsterUnvollstaendiger(apo ? apo->HalbjahrMax() : 6);
}

bool ProgrammEinstellungen::UnVollstaendig(qint64 halbjahre) const
{
    return ErsterUnvollstaendiger(halbjahre) != 0;
}

qint64 ProgrammEinstellungen::ErsterUnvollstaendiger(qint64 halbjahre) const
{
    // The record holds six periods; a regulation with more half-years is
    // checked as far as they go.
    const qint64 bis = qMin<qint64>(halbjahre, 6);
    for (qint64 n = 1; n <= bis; ++n) {
        if (!Luecken(n).isEmpty())
            return n;
    }
    return 0;
}

QStringList ProgrammEinstellungen::Luecken(qint64 n) const
{
    const LernabschnittPtr* p = n >= 1 && n <= 6 ? &Lernabschnitte[n] : nullptr;
    const Lernabschnitt leer;
    const Lernabschnitt& a = p && *p ? **p : leer;
    QStringList fehlt;
    if (a.Schuljahr == 0)
        fehlt << QStringLiteral("das Schuljahr");
    if (a.Bezeichnung.isEmpty())
        fehlt << QStringLiteral("die Bezeichnung");
    if (a.Klasse.isEmpty())
        fehlt << QStringLiteral("die Klasse");
    if (a.Stufe.isEmpty())
        fehlt << QStringLiteral("die Stufe");
    return fehlt;
}

QString ProgrammEinstellungen::LAKlasseStandard(qint64 halbjahr)
{
    switch (halbjahr) {
    case 1:
    case 2: return QStringLiteral("EF");
    case 3:
    case 4: return QStringLiteral("Q1");
    case 5:
    case 6: return QStringLiteral("Q2");
    default: return QString();
    }
}

void ProgrammEinstellungen::JSONImport(const QJsonArray& abschnitte)
{
    for (qsizetype i = 0; i < abschnitte.size(); ++i) {
        const QJsonValue element = abschnitte.at(i);
        if (!element.isObject())
            throw LernabschnittFehler(LernabschnittFehler::KeinObjekt,
                                      Fehlerhaft(QStringLiteral("Der %1 ist kein Objekt.").arg(Abschnitt(i))));
        const QJsonObject objekt = element.toObject();
        // Everything is read and converted before a period is touched, so a
        // faulty element changes nothing.
        const qint64 schuljahr = Ganzzahl(objekt, QStringLiteral("schuljahr"), i);
        const qint64 halbjahr = Ganzzahl(objekt, QStringLiteral("halbjahr"), i);
        const QString ab = Datum(Text(objekt, QStringLiteral("gueltigAb"), i), i);
        const QString bis = Datum(Text(objekt, QStringLiteral("gueltigBis"), i), i);
        const QString id = Kennung(objekt, i);
        for (qint64 n = 1; n <= 6; ++n) {
            const LernabschnittPtr& p = Lernabschnitte[n];
            if (p && p->Schuljahr == schuljahr && p->Halbjahr == halbjahr) {
                p->ID = id;
                p->gueltigAb = ab;
                p->gueltigBis = bis;
            }
        }
    }
}
