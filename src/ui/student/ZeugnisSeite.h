#pragma once

#include "ui/student/SchuelerSeite.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// The tab "Zeugnis": the report-card data of the six half-years on the pages
// "1" to "6" of a nested tab panel, each with the additional classes, the
// three head grades (read-only fields: they are picked, never typed), the
// remarks and the extra-curricular engagement. Member N of every control set
// stands on page N and serves half-year N; element N − 1 of the arrays below
// holds member N.
class ZeugnisSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    static constexpr int Halbjahre = 6;

    ZeugnisSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    QTabWidget* HalbjahrPanel = nullptr;
    std::array<QPlainTextEdit*, Halbjahre> KNterrichtsveranstaltungen {};
    std::array<QLineEdit*, Halbjahre> KNLeistung {};
    std::array<QLineEdit*, Halbjahre> KNSorgfalt {};
    std::array<QLineEdit*, Halbjahre> KNSelbststaendigkeit {};
    std::array<QPlainTextEdit*, Halbjahre> KNBemerkungen {};
    std::array<QPlainTextEdit*, Halbjahre> KNAusserunterricht {};
};
