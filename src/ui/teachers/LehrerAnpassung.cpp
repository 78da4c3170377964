/*
 * Maps the teacher texts of old courses to abbreviations, using a plain list of rows and no
 * widgets. DatenEintragen collects the texts, Aendern and Loeschen edit the rows, and
 * LehrerKorrigieren then writes the abbreviations into the courses. That last step overwrites the
 * very texts the rows were built from, so it belongs at the end and runs once.
 */
#include "ui/teachers/LehrerAnpassung.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Teilblockung.h"
#include "core/Hilfsmittel.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"

#include <algorithm>
#include <functional>

namespace
{
// Visits every course in stored order: blockings, part-blockings, groups, courses.
void JederKurs(const Blockungen& blockungen, const std::function<void(KursDaten&)>& tun)
{
    // MaxBlockung is the highest index, not a count, hence the <=. Places without a blocking are
    // skipped.
    for (qint64 b = 0; b <= blockungen.MaxBlockung(); ++b) {
        const BlockungPtr blockung = blockungen.Zeigen(b);
        if (blockung)
            blockung->KurseDurchlaufen([&](const Kursgruppe&, KursDaten& kurs, qint64, qint64, qint64) { tun(kurs); });
    }
}
} // namespace

void LehrerAnpassung::DatenEintragen(const Blockungen& blockungen)
{
    Zeilen.clear();
    JederKurs(blockungen, [this](KursDaten& kurs) {
        const QString text = kurs.LiefereLehrerKuerzel();
        // "Meier", "MEIER" and "Schulz" give two rows, "Meier" and "Schulz". The text also serves
        // as the first proposal for the name.
        if (!NameDoppelt(text))
            Zeilen.append({text, QString(), text});
    });
}

bool LehrerAnpassung::NameDoppelt(const QString& text) const
{
    return std::any_of(Zeilen.cbegin(), Zeilen.cend(),
                       [&](const Zeile& z) { return z.Text.compare(text, Qt::CaseInsensitive) == 0; });
}

QString LehrerAnpassung::SucheKuerzel(const QString& text) const
{
    for (const Zeile& z : Zeilen) {
        if (z.Text.compare(text, Qt::CaseInsensitive) == 0)
            return z.Kurz;
    }
    return {};
}

bool LehrerAnpassung::KuerzelDoppelt(const QString& kurz, qint64 ausser) const
{
    for (qsizetype i = 0; i < Zeilen.size(); ++i) {
        // The row being edited is left out, so that it can keep its own abbreviation. "me" and
        // "ME" count as different.
        if (i != ausser && Zeilen[i].Kurz.compare(kurz, Qt::CaseSensitive) == 0)
            return true;
    }
    return false;
}

bool LehrerAnpassung::LeereKuerzel() const
{
    return std::any_of(Zeilen.cbegin(), Zeilen.cend(), [](const Zeile& z) { return z.Kurz.isEmpty(); });
}

QString LehrerAnpassung::Aendern(qint64 zeile, const QString& kurz, const QString& name)
{
    if (zeile < 0 || zeile >= Zeilen.size())
        return {};
    // Blanks alone count as empty, but the abbreviation is stored as typed. Both tests precede the
    // writing, so a refusal changes nothing.
    if (Hilfsmittel::NoSpace(kurz).isEmpty())
        return QStringLiteral("Das Kürzel darf nicht leer sein.");
    if (KuerzelDoppelt(kurz, zeile))
        return QStringLiteral("Das Kürzel existiert bereits.");
    Zeilen[zeile].Kurz = kurz;
    Zeilen[zeile].Name = name;
    return {};
}

void LehrerAnpassung::Loeschen(QList<qint64> zeilen)
{
    // Removing from the highest index down keeps the smaller ones valid, and a doubled index would
    // remove a second row: 1, 3, 1 becomes 3, 1.
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    zeilen.erase(std::unique(zeilen.begin(), zeilen.end()), zeilen.end());
    for (qint64 z : zeilen) {
        if (z >= 0 && z < Zeilen.size())
            Zeilen.removeAt(z);
    }
}

void LehrerAnpassung::LehrerKorrigieren(const Blockungen& blockungen) const
{
    JederKurs(blockungen,
              [this](KursDaten& kurs) { kurs.SetzeLehrerKuerzel(SucheKuerzel(kurs.LiefereLehrerKuerzel())); });
}

void LehrerAnpassung::LehrerlisteErzeugen(Lehrerliste& liste) const
{
    for (const Zeile& z : Zeilen)
        liste.Ersetzen(0, std::make_shared<Lehrer>(z.Kurz, z.Name));
}
