#pragma once

#include <QChar>
#include <QSet>
#include <QString>

class QMenuBar;

// The access keys of menus: the letter after the "&" of a caption, which
// Alt and that letter choose in the menu bar and in an open menu.
namespace Zugriffstasten
{
// The access key of a caption, lower-case: the character after its single
// "&" ("&&" is a plain ampersand); a null character when it has none.
QChar Taste(const QString& text);

// A caption shown as it is ("&" written "&&") with an access key not in
// belegt: the first free initial letter of one of its words, else its first
// free letter or digit; belegt gains that key. Without a free character the
// caption gets no key.
QString Vergeben(const QString& text, QSet<QChar>& belegt);

// F10 opens the first menu of the menu bar in its window, as on other
// desktops.
void F10Binden(QMenuBar& leiste);
} // namespace Zugriffstasten
