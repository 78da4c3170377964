#include "ui/core/Zugriffstasten.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>

namespace Zugriffstasten
{
QChar Taste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

QString Vergeben(const QString& text, QSet<QChar>& belegt)
{
    const auto frei = [&belegt](QChar zeichen) { return zeichen.isLetterOrNumber() && !belegt.contains(zeichen.toLower()); };
    qsizetype stelle = -1;
    for (qsizetype i = 0; i < text.size() && stelle < 0; ++i) {
        const bool wortanfang = i == 0 || !text.at(i - 1).isLetterOrNumber();
        if (wortanfang && frei(text.at(i)))
            stelle = i;
    }
    for (qsizetype i = 0; i < text.size() && stelle < 0; ++i) {
        if (frei(text.at(i)))
            stelle = i;
    }
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == stelle)
            ergebnis += QLatin1Char('&');
        ergebnis += text.at(i);
        if (text.at(i) == QLatin1Char('&'))
            ergebnis += QLatin1Char('&');
    }
    if (stelle >= 0)
        belegt.insert(text.at(stelle).toLower());
    return ergebnis;
}

void F10Binden(QMenuBar& leiste)
{
    auto* taste = new QShortcut(QKeySequence(Qt::Key_F10), &leiste);
    taste->setContext(Qt::WindowShortcut);
    QObject::connect(taste, &QShortcut::activated, &leiste, [&leiste] {
        for (QAction* titel : leiste.actions()) {
            if (titel->isVisible() && titel->menu() != nullptr) {
                leiste.setActiveAction(titel);
                return;
            }
        }
    });
}
} // namespace Zugriffstasten
