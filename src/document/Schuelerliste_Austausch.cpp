// The student data exchanged with the school web platform and with Velko:
// the platform's student identifiers and absence records taken over from its
// parsed replies.

#include "document/Schuelerliste.h"

#include "core/Dialoge.h"
#include "document/AustauschFehler.h"
#include "document/KUVRADaten.h"
#include "student/Schueler.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

namespace
{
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
            const QString id = Text(element, QStringLiteral("_id"), i);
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
