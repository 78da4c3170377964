#include "ui/teachers/Lehrerimport.h"

#include "core/Datenstrom.h"
#include "core/Datensatztrenner.h"
#include "core/Feldgrenzen.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"

#include <QHash>

using Datensatztrenner::Feld;

namespace Lehrerimport
{
namespace
{
// The beginning of a refused abbreviation, enough to find its line by.
QString Anfang(const QString& text)
{
    constexpr qint64 kBytes = 24;
    const QByteArray anfang = Datenstrom::Utf8Gekuerzt(text, kBytes);
    return QString::fromUtf8(anfang) + (anfang.size() < text.toUtf8().size() ? QStringLiteral("…") : QString());
}

// The warning above one of a report's lists: the field as one record had it
// ("ein Kürzel, das") and as several had it ("Kürzel, die"), and what became
// of those records.
QString Warnung(qsizetype anzahl, const QString& einer, const QString& mehrere, const QString& folge)
{
    const QString grenze = QStringLiteral(" (höchstens %1 Bytes). ").arg(Lehrer::MaxBytesText());
    return anzahl == 1
        ? QStringLiteral("Ein Datensatz hatte %1 länger ist, als das Dokument speichern kann").arg(einer) + grenze +
            QStringLiteral("Er wurde %1:").arg(folge)
        : QStringLiteral("%1 Datensätze hatten %2 länger sind, als das Dokument speichern kann")
                .arg(QString::number(anzahl), mehrere) +
            grenze + QStringLiteral("Sie wurden %1:").arg(folge);
}
} // namespace

Bericht Ausfuehren(Lehrerliste& liste, const QStringList& datensaetze, const Lauf& lauf)
{
    Bericht bericht;
    if (lauf.KuerzelFeld < 0)
        return bericht;
    const qint64 grenze = Lehrer::MaxBytesText();
    // The teachers by their abbreviations as the run reads a cell: without
    // the blanks around them, so that "CD " in a file finds CD, and CD
    // stored with a blank (by an earlier import of a padded file) is found
    // rather than made again. An abbreviation stored exactly comes first.
    QHash<QString, LehrerPtr> kuerzel;
    for (qint64 n = 1; n <= liste.AnzahlLehrer(); ++n) {
        const LehrerPtr l = liste.Zeigen(n);
        const QString k = l->Kurz.trimmed();
        if (!k.isEmpty() && (!kuerzel.contains(k) || l->Kurz == k))
            kuerzel.insert(k, l);
    }
    for (qsizetype i = 0; i < datensaetze.size(); ++i) {
        const QString& satz = datensaetze.at(i);
        const QString zeile = QStringLiteral("Zeile %1").arg(lauf.ErsteZeile + i);
        const QString kurz = Feld(satz, lauf.Trenner, lauf.KuerzelFeld).trimmed();
        if (kurz.isEmpty()) {
            // A line of nothing but blanks and separators gives nothing, as
            // an empty line does; a line that says something but no
            // abbreviation is named.
            if (!QString(satz).remove(lauf.Trenner).trimmed().isEmpty())
                bericht.OhneKuerzel << zeile + QStringLiteral(": ") + Anfang(satz.trimmed());
            continue;
        }
        if (!Feldgrenzen::Passt(kurz, grenze)) {
            bericht.Abgewiesen << zeile + QStringLiteral(": ") + Anfang(kurz);
            continue;
        }
        QString name = (lauf.NameFeld >= 0 ? Feld(satz, lauf.Trenner, lauf.NameFeld) : lauf.Vorgabename).trimmed();
        const bool zuLang = !Feldgrenzen::Passt(name, grenze);
        if (zuLang)
            name = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(name, grenze)).trimmed();
        const LehrerPtr lehrer = kuerzel.value(kurz);
        // An empty or blank name cell names no one else: the teacher keeps
        // his name.
        if (lehrer && lauf.NameFeld >= 0 && !name.isEmpty()) {
            if (lehrer->Name != name) {
                lehrer->Name = name;
                bericht.Geaendert = true;
            }
        } else if (!lehrer && !lauf.NeueNichtImportieren) {
            const auto neu = std::make_shared<Lehrer>(kurz, name);
            liste.Einfuegen(neu);
            kuerzel.insert(kurz, neu);
            bericht.Geaendert = true;
        } else {
            // The record's name is not taken: nothing was cut.
            continue;
        }
        if (zuLang)
            bericht.Gekuerzt << zeile + QStringLiteral(" (") + kurz + QStringLiteral("): Name");
    }
    return bericht;
}

QString Abweisungswarnung(qsizetype anzahl)
{
    return Warnung(anzahl, QStringLiteral("ein Kürzel, das"), QStringLiteral("Kürzel, die"),
                   QStringLiteral("nicht importiert"));
}

QString OhneKuerzelWarnung(qsizetype anzahl)
{
    return anzahl == 1 ? QStringLiteral("Ein Datensatz hatte kein Kürzel. Er wurde nicht importiert:")
                       : QStringLiteral("%1 Datensätze hatten kein Kürzel. Sie wurden nicht importiert:").arg(anzahl);
}

QString Kuerzungswarnung(qsizetype anzahl)
{
    return Warnung(anzahl, QStringLiteral("einen Namen, der"), QStringLiteral("Namen, die"), QStringLiteral("gekürzt"));
}
} // namespace Lehrerimport
