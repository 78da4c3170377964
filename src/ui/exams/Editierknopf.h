#pragma once

#include <QWidget>

// A drawn button beside a name field: a pen while the name is shown, a save
// picture while it is edited. A release after a press on it, wherever the
// pointer then is, raises Aktion with the state before the click and then
// turns the state over.
class Editierknopf : public QWidget
{
    Q_OBJECT

public:
    explicit Editierknopf(QWidget* parent = nullptr);

    bool EditModus() const { return zEditModus; }
    // Sets the state without raising Aktion.
    void Edit(bool modus);

signals:
    void Aktion(bool editModusVorher);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    bool zEditModus = false;
    bool zGedrueckt = false;
};
