#include "ui/settings/Vorgabenrahmen.h"

#include "core/Hilfsmittel.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/Vorgabenbild.h"

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QStackedWidget>
#include <QWidgetAction>

Vorgabenrahmen::Vorgabenrahmen(const QString& titel)
    : Nachrichtenfenster(titel)
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
}

void Vorgabenrahmen::BilderRegistrieren(std::initializer_list<Bildangabe> bilder)
{
    for (const Bildangabe& b : bilder) {
        const QString name = QLatin1String(b.name);
        const QString sichern = b.speicherbild ? QLatin1String(b.speicherbild) : name + QStringLiteral("Sichern");
        const QString zeichen = QString::fromUtf8(b.zeichen);
        const QColor farbe(QRgb(b.farbe));
        if (Bildressourcen::Ladevorgaenge(name) == 0)
            Bildressourcen::Registrieren(name, [zeichen, farbe] { return Vorgabenbild::Karte(zeichen, farbe, false); });
        if (Bildressourcen::Ladevorgaenge(sichern) == 0)
            Bildressourcen::Registrieren(sichern,
                                         [zeichen, farbe] { return Vorgabenbild::Karte(zeichen, farbe, true); });
    }
}

void Vorgabenrahmen::KnoepfeAnlegen(std::initializer_list<Knopfangabe> knoepfe, const char* speicherbild)
{
    for (const Knopfangabe& k : knoepfe) {
        zPaneKnoepfe.append(ToolbarWerkzeuge->Knopf(k.name, QString::fromUtf8(k.text), k.bild, true));
        zHilfen.append(k.hilfe);
    }
    zToolSpeichern = ToolbarWerkzeuge->Knopf("ToolItemSpeichern", QStringLiteral("Speichern"), speicherbild, false);
    zToolSpeichern->setEnabled(false);
}

QAction* Vorgabenrahmen::Abstand()
{
    auto* abstand = new QWidgetAction(ToolbarWerkzeuge);
    auto* platz = new QWidget();
    platz->setFixedWidth(16);
    abstand->setDefaultWidget(platz);
    return abstand;
}

qint64 Vorgabenrahmen::PaneVon(const QString& name) const
{
    for (qint64 seite = 0; seite < zPaneKnoepfe.size(); ++seite) {
        if (zPaneKnoepfe.at(seite)->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return seite;
    }
    return -1;
}

void Vorgabenrahmen::HilfeZeigen() const
{
    const qint64 aktuell = PagePanelEinstellungen ? PagePanelEinstellungen->currentIndex() : -1;
    if (aktuell >= 0 && aktuell < zHilfen.size() && zHilfen.at(aktuell))
        Hilfsmittel::ZeigeHilfe(QLatin1String(zHilfen.at(aktuell)));
}

void Vorgabenrahmen::Geaendert()
{
    zGeaendert = true;
    zToolSpeichern->setEnabled(true);
}

void Vorgabenrahmen::NichtGeaendert()
{
    zGeaendert = false;
    zToolSpeichern->setEnabled(false);
}

void Vorgabenrahmen::SpeicherbildSetzen(const char* bild)
{
    zToolSpeichern->setIcon(QIcon(Bildressourcen::Bild(QLatin1String(bild))));
}
