#include "student/Namensersatz.h"

#include "student/Basisdaten.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
using Ersetzung = std::pair<QString, QString>; // real name, sample name

void Hinzufuegen(std::vector<Ersetzung>& liste, const QString& text, const QString& ersatz)
{
    const QStringList woerter = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& wort : woerter) {
        liste.emplace_back(wort, ersatz);
        if (wort.contains(QLatin1Char('-')))
            for (const QString& teil : wort.split(QLatin1Char('-'), Qt::SkipEmptyParts))
                liste.emplace_back(teil, ersatz);
    }
}
} // namespace

Datenstrom::Textfilter Namensersatz(const Basisdaten& basis, const QString& name, const QString& vorname)
{
    std::vector<Ersetzung> liste;
    Hinzufuegen(liste, basis.Name, name);
    Hinzufuegen(liste, basis.Vornamen, vorname);
    Hinzufuegen(liste, basis.Rufname, vorname);
    // A single letter would replace initials and abbreviations everywhere.
    std::erase_if(liste, [](const Ersetzung& e) { return e.first.size() < 2; });
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Ersetzung& a, const Ersetzung& b) { return a.first.size() > b.first.size(); });
    std::vector<std::pair<QRegularExpression, QString>> muster;
    for (const Ersetzung& e : liste) {
        muster.emplace_back(QRegularExpression(QStringLiteral("(?<![\\w-])") + QRegularExpression::escape(e.first) +
                                                   QStringLiteral("(?![\\w])"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption),
                            e.second);
    }
    return [muster = std::move(muster)](const QString& text) {
        if (text.isEmpty())
            return text;
        QString ergebnis = text;
        for (const auto& [ausdruck, ersatz] : muster)
            ergebnis.replace(ausdruck, ersatz);
        return ergebnis;
    };
}
