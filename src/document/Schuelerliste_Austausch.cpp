// The student data exchanged with the school web platform and with Velko:
// the platform's student identifiers and absence records taken over from its
// parsed replies, and the students JSON for Velko.

#include "document/Schuelerliste.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/HilfsmittelDatum.h"
#include "document/AustauschFehler.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "student/Schueler.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <vector>

namespace
{
bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Records are numbered from 1 in what the user reads.
QString Datensatz(qsizetype index)
{
    return QStringLiteral("Datensatz Nr. %1").arg(index + 1);
}

QJsonObject AlsObjekt(const QJsonValue& wert, const QString& was, qsizetype index)
{
    if (!wert.isObject())
        throw AustauschFehler(AustauschFehler::KeinObjekt,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: %1 im %2 ist kein Objekt.")
                                  .arg(was, Datensatz(index)));
    return wert.toObject();
}

// The member of an object that must be an object itself; JSON null is none.
QJsonObject Objekt(const QJsonObject& objekt, const QString& schluessel, qsizetype index)
{
    const auto stelle = objekt.constFind(schluessel);
    if (stelle == objekt.constEnd())
        throw AustauschFehler(AustauschFehler::SchluesselFehlt,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Im %1 fehlt »%2«.")
                                  .arg(Datensatz(index), schluessel));
    return AlsObjekt(*stelle, QStringLiteral("»") + schluessel + QStringLiteral("«"), index);
}

// A scalar member as text: a number or a Boolean in its text form, JSON null
// as the empty text.
QString Text(const QJsonObject& objekt, const QString& schluessel, qsizetype index)
{
    const auto stelle = objekt.constFind(schluessel);
    if (stelle == objekt.constEnd())
        throw AustauschFehler(AustauschFehler::SchluesselFehlt,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Im %1 fehlt »%2«.")
                                  .arg(Datensatz(index), schluessel));
    const QJsonValue wert = *stelle;
    switch (wert.type()) {
    case QJsonValue::String: return wert.toString();
    case QJsonValue::Double: return wert.toVariant().toString();
    case QJsonValue::Bool: return wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null: return QString();
    default:
        throw AustauschFehler(AustauschFehler::KeinText,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: »%1« im %2 ist kein Text.")
                                  .arg(schluessel, Datensatz(index)));
    }
}

// The platform's identifier of a student: the document keeps it in a short
// text, and a cut identifier would match no student of the platform any
// more, so a longer one is refused.
QString Kennung(const QJsonObject& objekt, qsizetype index)
{
    const QString id = Text(objekt, QStringLiteral("_id"), index);
    if (!Feldgrenzen::Passt(id, Feldgrenzen::KurzerText))
        throw AustauschFehler(AustauschFehler::ZuLang,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Die Kennung »_id« im %1 ist "
                                             "länger als %2 Bytes.")
                                  .arg(Datensatz(index))
                                  .arg(Feldgrenzen::KurzerText));
    return id;
}

QJsonArray AlsArray(const QJsonValue& wert, const QString& was)
{
    if (!wert.isArray())
        throw AustauschFehler(AustauschFehler::KeinArray,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: %1 fehlt.").arg(was));
    return wert.toArray();
}

// The platform's "yyyy-mm-dd" as the stored "dd.mm.yyyy", the pieces taken as
// they stand.
QString Geburtsdatum(const QString& iso, qsizetype index)
{
    const QStringList teile = iso.split(u'-');
    if (teile.size() < 3)
        throw AustauschFehler(AustauschFehler::UngueltigesDatum,
                              QStringLiteral("Die Antwort von Portavo ist fehlerhaft: Das Geburtsdatum »%1« im %2 "
                                             "hat nicht die Form Jahr-Monat-Tag.")
                                  .arg(iso, Datensatz(index)));
    return teile.at(2) + u'.' + teile.at(1) + u'.' + teile.at(0);
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}
} // namespace

// --- student identifiers ------------------------------------------------------------

void Schuelerliste::JSONImportSchuelerID(const QJsonValue& schueler)
{
    JSONImportSchuelerID(AlsArray(schueler, QStringLiteral("Die Liste der Schüler")));
}

void Schuelerliste::JSONImportSchuelerID(const QJsonArray& schueler)
{
    QList<QStringList> unbekannt;
    bool gespeichert = false;
    try {
        for (qsizetype i = 0; i < schueler.size(); ++i) {
            const QJsonObject element = AlsObjekt(schueler.at(i), QStringLiteral("Der Eintrag"), i);
            const QString id = Kennung(element, i);
            const QString nachname = Text(element, QStringLiteral("nachname"), i);
            const QString vorname = Text(element, QStringLiteral("vorname"), i);
            const QString datum = Geburtsdatum(Text(element, QStringLiteral("geburtsdatum"), i), i);
            if (const std::shared_ptr<Schueler> s = LiefereSchuelerbyName(nachname, vorname, datum)) {
                s->BID = id;
                gespeichert = true;
            } else {
                unbekannt.append({nachname, vorname, datum});
            }
        }
    } catch (...) {
        // The identifiers stored before the fault stay: the document must be
        // saved with them, though the caller announces no change.
        if (gespeichert)
            KUVRADaten::DateiGeaendert();
        throw;
    }
    if (unbekannt.isEmpty())
        return;
    Dialoge::WarnungMitListe(QStringLiteral("Einige Schülerdaten konnten nicht synchronisiert werden, weil sie in "
                                            "KUVRA nicht bekannt sind!\nDas betrifft folgende ") +
                                 QString::number(unbekannt.size()) + QStringLiteral(" Schüler:"),
                             QStringLiteral("Name\tVornamen\tGeburtsdatum"), unbekannt);
}

// --- absences -------------------------------------------------------------------------

void Schuelerliste::LoescheAlleFehlstunden(qint64 h)
{
    for (qint64 p = 1; p <= zAnzahlSchueler; ++p)
        Stelle(p)->LoescheFehlStunden(h);
}

FehlstundenSicherung Schuelerliste::SichereFehlstunden(qint64 h) const
{
    FehlstundenSicherung sicherung;
    sicherung.zHalbjahr = h;
    for (const std::shared_ptr<Schueler>& s : zSchueler) {
        if (!s->Laufbahn)
            continue;
        for (qint64 i = 0; i <= s->Laufbahn->FachdatenMax(); ++i) {
            const FachDatenPtr fach = s->Laufbahn->FachdatenZeigen(i);
            const KursPtr kurs = fach ? fach->KursZeigen(h) : nullptr;
            if (kurs)
                sicherung.zEintraege.push_back({kurs, kurs->Fehl, kurs->UnentFehl});
        }
    }
    return sicherung;
}

void Schuelerliste::StelleFehlstundenWieder(const FehlstundenSicherung& sicherung)
{
    for (const FehlstundenSicherung::Eintrag& eintrag : sicherung.zEintraege) {
        eintrag.kurs->Fehl = eintrag.Fehl;
        eintrag.kurs->UnentFehl = eintrag.UnentFehl;
    }
}

void Schuelerliste::JSONFehlStundenImport(const QJsonValue& fehlstunden, qint64 h, const QDateTime& ab,
                                          const QDateTime& bis)
{
    JSONFehlStundenImport(AlsArray(fehlstunden, QStringLiteral("Die Liste der Fehlstunden")), h, ab, bis);
}

void Schuelerliste::JSONFehlStundenImport(const QJsonArray& fehlstunden, qint64 h, const QDateTime& ab,
                                          const QDateTime& bis)
{
    const BlockungPtr blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->AktuelleBlockung(h) : nullptr;

    // Every record of the page finds its course before the first hour is
    // booked, so that a faulty record leaves the page unbooked as a whole.
    struct Buchung
    {
        KursPtr kurs;
        bool unentschuldigt;
        std::shared_ptr<Schueler> schueler;
        QString fach;
    };
    std::vector<Buchung> buchungen;
    for (qsizetype i = 0; i < fehlstunden.size(); ++i) {
        const QJsonObject element = AlsObjekt(fehlstunden.at(i), QStringLiteral("Der Eintrag"), i);
        // Keys are read only once the record gets that far: a record outside
        // the range needs no student, an unknown student or leave no lesson.
        const QDateTime tag = Hilfsmittel::ErzeugeDateTimeAusISOString(Text(element, QStringLiteral("datum"), i));
        if (!tag.isValid() || tag < ab || tag > bis)
            continue;
        const QJsonObject schueler = Objekt(element, QStringLiteral("schueler"), i);
        const std::shared_ptr<Schueler> s = LiefereSchuelerbyBID(Text(schueler, QStringLiteral("_id"), i));
        if (!s)
            continue;
        // Without an excuse entry or status a missed lesson is unexcused, and
        // so is one with a status the platform does not define.
        bool unentschuldigt = true;
        const QString entschuldigung = QStringLiteral("fehlstundenEntschuldigung");
        if (element.contains(entschuldigung)) {
            const QJsonObject eintrag = Objekt(element, entschuldigung, i);
            if (eintrag.contains(QStringLiteral("status"))) {
                const QString status = Text(eintrag, QStringLiteral("status"), i);
                if (Gleich(status, QStringLiteral("beurlaubt")))
                    continue;
                unentschuldigt = !Gleich(status, QStringLiteral("entschuldigt"));
            }
        }
        const QJsonObject stunde = Objekt(element, QStringLiteral("stundeneintrag"), i);
        const QJsonObject kurs = Objekt(stunde, QStringLiteral("kurs"), i);
        const QString kursID = Text(kurs, QStringLiteral("kursID"), i);
        if (!blockung)
            throw AustauschFehler(AustauschFehler::KeineBlockung,
                                  QStringLiteral("Für das Halbjahr %1 gibt es keine aktuelle Blockung.").arg(h));
        const KursDatenPtr kursDaten = blockung->LiefereKursDatenByID(kursID);
        if (!kursDaten)
            throw AustauschFehler(
                AustauschFehler::UnbekannterKurs,
                QStringLiteral("Der Kurs »%1« im %2 gehört nicht zur aktuellen Blockung.").arg(kursID, Datensatz(i)));
        // The subject alone decides, whatever course of the blocking the
        // student sits in.
        if (const KursPtr belegt = s->LiefereKurs(kursDaten->Fach, h))
            buchungen.push_back({belegt, unentschuldigt, s, kursDaten->Fach});
    }
    // A course keeps at most Feldgrenzen::Stunden hours: a page that would
    // book more is booked nowhere, rather than leaving a record that no
    // save can write.
    QHash<const Kurs*, std::pair<qint64, qint64>> dazu;
    for (const Buchung& buchung : buchungen) {
        auto& [fehl, unent] = dazu[buchung.kurs.get()];
        ++fehl;
        unent += buchung.unentschuldigt ? 1 : 0;
        if (!Feldgrenzen::StundenPassen(buchung.kurs->Fehl + fehl) ||
            !Feldgrenzen::StundenPassen(buchung.kurs->UnentFehl + unent))
            throw AustauschFehler(
                AustauschFehler::ZuVieleStunden,
                QStringLiteral("Mit diesen Fehlstunden hätte %1 im Kurs %2 (%3) mehr als %4 "
                               "Fehlstunden; so viele kann das Dokument nicht speichern. Es wurde "
                               "nichts übernommen.")
                    .arg(buchung.schueler->Name(), buchung.fach,
                         KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(h) : QString::number(h))
                    .arg(Feldgrenzen::Stunden));
    }
    for (const Buchung& buchung : buchungen) {
        ++buchung.kurs->Fehl;
        if (buchung.unentschuldigt)
            ++buchung.kurs->UnentFehl;
    }
}

// --- Velko ----------------------------------------------------------------------------

nlohmann::ordered_json Schuelerliste::AlsJSON2Velko() const
{
    nlohmann::ordered_json ergebnis = nlohmann::ordered_json::object();
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const ProgrammEinstellungenPtr einstellung = KUVRADaten::EinstellungProgramm;
    const LernabschnittPtr abschnitt = einstellung && h >= 1 && h < qint64(einstellung->Lernabschnitte.size())
        ? einstellung->Lernabschnitte[h]
        : nullptr;
    ergebnis["Klasse"] = Utf8(abschnitt ? abschnitt->Klasse : QString());
    ergebnis["stufe"] = Utf8(abschnitt ? abschnitt->Stufe : QString());
    // An array from the start, so that a list without students gives [].
    nlohmann::ordered_json liste = nlohmann::ordered_json::array();
    for (const std::shared_ptr<Schueler>& s : zSchueler) {
        nlohmann::ordered_json eintrag = nlohmann::ordered_json::object();
        eintrag["kennung"] = Utf8(s->GUID);
        eintrag["Name"] = Utf8(s->Basis->Name);
        eintrag["Vorname"] = Utf8(s->Basis->Vornamen);
        eintrag["Rufname"] = Utf8(s->Basis->Rufname);
        eintrag["Geburtsdatum"] = Utf8(s->Basis->Geburtstag);
        eintrag["Schildkennung"] = Utf8(s->SchildKennung);
        liste.push_back(std::move(eintrag));
    }
    ergebnis["Schueler"] = std::move(liste);
    return ergebnis;
}
