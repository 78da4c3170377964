#include "ui/controls/Verbindungshinweis.h"

#include "ui/core/Entwurf.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

Verbindungshinweis::Verbindungshinweis(QWidget* eltern)
    : QWidget(eltern)
{
    LabelWarten = Entwurf::Beschriftung(this, QString());
    LabelWarten->setObjectName(QStringLiteral("LabelWarten"));
    ButtonAbbrechen = Entwurf::Knopf(this, QStringLiteral("Abbrechen"));
    ButtonAbbrechen->setObjectName(QStringLiteral("ButtonAbbrechen"));
    ButtonAbbrechen->setAutoDefault(false);
    auto* reihe = new QHBoxLayout(this);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(LabelWarten, 1);
    reihe->addWidget(ButtonAbbrechen);
    zTakt = new QTimer(this);
    zTakt->setInterval(1000);
    connect(zTakt, &QTimer::timeout, this, [this] { Sekunde(); });
    connect(ButtonAbbrechen, &QPushButton::clicked, this, [this] {
        if (!zWartet)
            return;
        Beenden();
        emit Abgebrochen();
    });
    hide();
}

QString Verbindungshinweis::Text(const QString& server, qint64 sekunden)
{
    return QStringLiteral("Verbindung zu %1 wird aufgebaut … %2 s").arg(server).arg(sekunden);
}

void Verbindungshinweis::Starten(const QString& server)
{
    zServer = server;
    zSekunden = 0;
    zWartet = true;
    Zeigen();
    zTakt->start();
    show();
}

void Verbindungshinweis::Beenden()
{
    zWartet = false;
    zTakt->stop();
    hide();
}

void Verbindungshinweis::Sekunde()
{
    if (!zWartet)
        return;
    ++zSekunden;
    Zeigen();
}

void Verbindungshinweis::Zeigen()
{
    LabelWarten->setText(Text(zServer, zSekunden));
}
