#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QTimer;

// What a window shows while it waits for a server: "Verbindung zu HOST wird
// aufgebaut … 3 s", the seconds counting up once a second, and "Abbrechen",
// which ends the wait at once (the window drops its request on Abgebrochen).
// Hidden while nothing waits.
class Verbindungshinweis : public QWidget
{
    Q_OBJECT

public:
    explicit Verbindungshinweis(QWidget* eltern = nullptr);

    // Shows the hint for the server (its host name) from 0 seconds on.
    void Starten(const QString& server);
    // The request has ended: the hint goes.
    void Beenden();
    bool Wartet() const { return zWartet; }
    qint64 Sekunden() const { return zSekunden; }
    // One more second of waiting (the timer's step; public for tests, which
    // never wait for it).
    void Sekunde();

    static QString Text(const QString& server, qint64 sekunden);

    QLabel* LabelWarten = nullptr;
    QPushButton* ButtonAbbrechen = nullptr;

signals:
    void Abgebrochen();

private:
    void Zeigen();

    QTimer* zTakt = nullptr;
    QString zServer;
    qint64 zSekunden = 0;
    bool zWartet = false;
};
