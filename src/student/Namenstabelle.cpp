#include "student/Namenstabelle.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

Namenstabelle::Namenstabelle() = default;
Namenstabelle::~Namenstabelle() = default;

void Namenstabelle::Eintragen(Ersatztabelle& tabelle, const QString& text, const QString& ersatz)
{
    static const QRegularExpression leer(QStringLiteral("\\s+"));
    static const QRegularExpression rand(QStringLiteral("^[^\\p{L}]+|[^\\p{L}]+$"));
    const auto aufnehmen = [&](QString wort) {
        wort.remove(rand);
        if (wort.size() < 2 || wort.at(0).isLower())
            return;
        tabelle.insert(wort.toCaseFolded(), ersatz);
    };
    for (const QString& wort : text.split(leer, Qt::SkipEmptyParts)) {
        if (wort.contains(QLatin1Char('-')))
            for (const QString& teil : wort.split(QLatin1Char('-'), Qt::SkipEmptyParts))
                if (!tabelle.contains(teil.toCaseFolded()))
                    aufnehmen(teil);
        if (!tabelle.contains(wort.toCaseFolded()))
            aufnehmen(wort);
    }
}

void Namenstabelle::Person(const QString& name, const QStringList& vornamen, const QString& ersatzName,
                           const QString& ersatzVorname)
{
    Eintragen(zErsatz, name, ersatzName);
    for (const QString& vorname : vornamen)
        Eintragen(zErsatz, vorname, ersatzVorname);
    zMuster.reset();
}

Datenstrom::Textfilter Namenstabelle::Filter(const QString& name, const QStringList& vornamen,
                                             const QString& ersatzName, const QString& ersatzVorname) const
{
    Ersatztabelle eigene;
    Eintragen(eigene, name, ersatzName);
    for (const QString& vorname : vornamen)
        Eintragen(eigene, vorname, ersatzVorname);
    // A name the folding of the pattern matched otherwise than ours still
    // goes; the student's surname stands in for it.
    return Ersetzer(std::move(eigene), ersatzName);
}

Datenstrom::Textfilter Namenstabelle::Filter() const
{
    return Ersetzer({}, QStringLiteral("NN"));
}

Datenstrom::Textfilter Namenstabelle::Ersetzer(Ersatztabelle eigene, const QString& ausweich) const
{
    if (!zMuster) {
        QStringList namen = zErsatz.keys();
        // At one place the longest name that fits wins.
        std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        for (QString& n : namen)
            n = QRegularExpression::escape(n);
        zMuster = std::make_shared<const QRegularExpression>(
            namen.isEmpty() ? QStringLiteral("(?!)")
                            : QStringLiteral("(?<!\\w)(") + namen.join(QLatin1Char('|')) +
                    QStringLiteral(")((?:['\u2019]s?)|s)?(?!\\w)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    }
    return [muster = zMuster, andere = zErsatz, eigene = std::move(eigene), ausweich](const QString& text) {
        if (text.isEmpty())
            return text;
        QString ergebnis;
        qsizetype bis = 0;
        QRegularExpressionMatchIterator treffer = muster->globalMatch(text);
        while (treffer.hasNext()) {
            const QRegularExpressionMatch m = treffer.next();
            const QString schluessel = m.captured(1).toCaseFolded();
            const QString ersatz = eigene.value(schluessel, andere.value(schluessel, ausweich));
            ergebnis += QStringView(text).mid(bis, m.capturedStart() - bis);
            ergebnis += ersatz + m.captured(2);
            bis = m.capturedEnd();
        }
        if (bis == 0)
            return text;
        ergebnis += QStringView(text).mid(bis);
        return ergebnis;
    };
}
