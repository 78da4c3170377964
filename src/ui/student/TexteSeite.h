#pragma once

#include "ui/student/SchuelerSeite.h"

#include <QSize>

class QTreeWidget;

// The tab "Texte": the document's text modules with the student's texts in
// one list of three columns (the module's name, a narrow column for the
// standard-text box and the text), which fills the page and follows it on
// all four edges.
class TexteSeite : public SchuelerSeite
{
    Q_OBJECT
public:
    TexteSeite(const bool& initLaeuft, QWidget* parent = nullptr);

    QTreeWidget* ListBoxBausteine = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The page's size when the list had its laid-out size.
    QSize zGrundgroesse;
};
