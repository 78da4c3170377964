#include "ui/core/FensterMenueAnsicht.h"

#include "core/FensterMenue.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/core/Menuebefehle.h"
#include "ui/core/Zugriffstasten.h"

#include <QAction>
#include <QKeySequence>

FensterMenueAnsicht::FensterMenueAnsicht(QWidget* parent)
    : QMenu(QLatin1Char('&') + FensterMenue::Titel, parent)
{
    setObjectName(FensterMenue::Titel);
    QAction* hilfe = addAction(QLatin1Char('&') + FensterMenue::HilfeBeschriftung);
    hilfe->setObjectName(QStringLiteral("HilfeItem"));
    hilfe->setShortcut(QKeySequence(FensterMenue::HilfeKurzbefehl));
    connect(hilfe, &QAction::triggered, this, [] { Nachrichtenzentrum::Menue().HilfeWaehlen(); });
    addSeparator()->setObjectName(QStringLiteral("FensterSeparator1"));

    connect(&Nachrichtenzentrum::Menue(), &FensterMenue::Geaendert, this, &FensterMenueAnsicht::Abgleichen);
    connect(this, &QMenu::aboutToShow, this, [] { Nachrichtenzentrum::FensterMenueEnable(); });
    Abgleichen();
}

QAction* FensterMenueAnsicht::EintragAktion(qint64 k) const
{
    if (k < 0 || k >= zEintraege.size())
        return nullptr;
    return zEintraege.at(k);
}

void FensterMenueAnsicht::Abgleichen()
{
    const FensterMenue& menue = Nachrichtenzentrum::Menue();
    while (zEintraege.size() > menue.EintragAnzahl()) {
        QAction* aktion = zEintraege.takeLast();
        removeAction(aktion);
        // The action may be the one being triggered right now.
        aktion->deleteLater();
    }
    while (zEintraege.size() < menue.EintragAnzahl()) {
        const qint64 k = zEintraege.size();
        QAction* aktion = addAction(QString());
        aktion->setObjectName(QStringLiteral("FensterItem"));
        aktion->setProperty("Index", k);
        // The entries are bound by name like every menu item; without a
        // binding the entry brings its window forward itself.
        connect(aktion, &QAction::triggered, this, [k] {
            if (!Menuebefehle::Ausfuehren(QStringLiteral("FensterItem"), k).has_value())
                Nachrichtenzentrum::FensterZeigen(k);
        });
        zEintraege.append(aktion);
    }
    // A window title is shown as it is, with an access key of its own
    // beside the one of "Hilfe".
    QSet<QChar> belegt {Zugriffstasten::Taste(QLatin1Char('&') + FensterMenue::HilfeBeschriftung)};
    for (qint64 k = 0; k < zEintraege.size(); ++k) {
        const FensterMenueEintrag eintrag = menue.Eintrag(k);
        zEintraege[k]->setText(Zugriffstasten::Vergeben(eintrag.Beschriftung, belegt));
        zEintraege[k]->setEnabled(eintrag.Aktiviert);
    }
}
