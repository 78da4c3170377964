#pragma once

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>

// The decimal number a text begins with (an optional sign, digits, optionally
// a point and more digits), truncated toward zero; 0 when the text begins with
// none. A number beyond the 64-bit range is held at its bounds.
inline qint64 FuehrendeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+))"));
    const QRegularExpressionMatch treffer = zahl.match(text);
    if (!treffer.hasMatch())
        return 0;
    const double wert = std::trunc(treffer.captured(0).toDouble());
    constexpr double grenze = 9.0e18;
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(wert);
}
