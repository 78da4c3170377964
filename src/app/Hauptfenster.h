#pragma once

#include <QMainWindow>

class QCloseEvent;
class QLabel;

// The small window that carries the menu bar while no document window is
// open, so that "Neu" and "Öffnen ..." can always be chosen: this desktop has
// no menu bar of its own outside the windows. The user closing it quits the
// program, as "Beenden" does.
class Hauptfenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);

    // The text names the open document, or says that none is open.
    void Aktualisieren();
    QString Hinweis() const;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QLabel* zHinweis = nullptr;
};
