#include "ui/settings/MarkierungenSeite.h"

#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace Entwurf;

namespace
{
Listenfeld* Markliste(QWidget* eltern, Qt::ScrollBarPolicy bildlauf)
{
    auto* liste = new Listenfeld(eltern);
    liste->SetzeUeberschriftZeigen(false);
    liste->SetzeGitter(true, true);
    liste->SetzeZeilenhoehe(20);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(bildlauf);
    auto* inhalt = new Listeninhalt({ListenSpalte(), ListenSpalte(), ListenSpalte(), ListenSpalte()}, liste);
    liste->SetzeModell(inhalt);
    liste->SetzeSpaltenbreiten(QStringLiteral("20,50,275,55"));
    return liste;
}
} // namespace

MarkierungenSeite::MarkierungenSeite(VorgabenProgramm& fenster, QWidget* parent)
    : LeereSeite(fenster, "ToolItemMarkierung", "ToolMarkierungenSichern", parent)
{
    const QFont arial = Schrift(QStringLiteral("Arial"), 12);
    const auto gruppe = [this, &arial](const QString& titel, const char* name, const QRect& ort) {
        QGroupBox* g = Platz(Gruppe(this, titel), name, ort);
        g->setFont(arial);
        g->setEnabled(false);
        return g;
    };
    const auto kasten = [this, &arial](QGroupBox* g, const QString& text, const char* name, const QRect& ort) {
        auto* k = Platz(new QCheckBox(text, g), name, ort);
        k->setFont(arial);
        return k;
    };
    GroupFarbe = gruppe(QStringLiteral("Farbe"), "GroupFarbe", {449, 325, 150, 45});
    Checkfarbe = kasten(GroupFarbe, QString(), "Checkfarbe", {459, 345, 20, 20});
    Farbe = Platz(new QWidget(GroupFarbe), "Farbe", {486, 345, 108, 20});
    Farbe->setFocusPolicy(Qt::NoFocus);
    Farbe->setAutoFillBackground(true);
    GroupStil = gruppe(QStringLiteral("Stil"), "GroupStil", {449, 200, 150, 120});
    Checkfett = kasten(GroupStil, QStringLiteral("fett"), "Checkfett", {459, 220, 120, 20});
    CheckKursiv = kasten(GroupStil, QStringLiteral("kursiv"), "CheckKursiv", {459, 245, 120, 20});
    CheckUnterstrichen = kasten(GroupStil, QStringLiteral("unterstrichen"), "CheckUnterstrichen", {459, 270, 120, 20});
    CheckKlammer = kasten(GroupStil, QStringLiteral("geklammert"), "CheckKlammer", {459, 295, 120, 20});
    KGroupZeichen = gruppe(QStringLiteral("Kurszeichen"), "KGroupZeichen", {449, 140, 150, 55});
    KCheckZeichen = kasten(KGroupZeichen, QString(), "KCheckZeichen", {458, 167, 20, 20});
    KEditZeichen = Platz(Textfeld(KGroupZeichen), "KEditZeichen", {490, 166, 30, 21});
    KEditZeichen->setMaxLength(1);
    FGroupZeichen = gruppe(QStringLiteral("Fachzeichen"), "FGroupZeichen", {449, 80, 150, 55});
    FCheckZeichen = kasten(FGroupZeichen, QString(), "FCheckZeichen", {459, 107, 20, 20});
    FEditZeichen = Platz(Textfeld(FGroupZeichen), "FEditZeichen", {490, 107, 50, 21});
    GroupDarstellung = gruppe(QStringLiteral("Darstellung"), "GroupDarstellung", {449, 20, 150, 55});
    CheckFach = kasten(GroupDarstellung, QStringLiteral("Fach"), "CheckFach", {459, 47, 62, 20});
    CheckKurse = kasten(GroupDarstellung, QStringLiteral("Kurse"), "CheckKurse", {532, 47, 62, 20});
    FachMarkListe = Platz(Markliste(this, Qt::ScrollBarAlwaysOff), "FachMarkListe", {20, 20, 400, 160});
    KursMarkListe = Platz(Markliste(this, Qt::ScrollBarAsNeeded), "KursMarkListe", {20, 187, 400, 202});

    // Focus order: the subject markings, the groups from top to bottom, the
    // course markings, then the colour.
    setTabOrder(FachMarkListe, CheckFach);
    setTabOrder(CheckFach, CheckKurse);
    setTabOrder(CheckKurse, FCheckZeichen);
    setTabOrder(FCheckZeichen, FEditZeichen);
    setTabOrder(FEditZeichen, KCheckZeichen);
    setTabOrder(KCheckZeichen, KEditZeichen);
    setTabOrder(KEditZeichen, Checkfett);
    setTabOrder(Checkfett, CheckKursiv);
    setTabOrder(CheckKursiv, CheckUnterstrichen);
    setTabOrder(CheckUnterstrichen, CheckKlammer);
    setTabOrder(CheckKlammer, KursMarkListe);
    setTabOrder(KursMarkListe, Checkfarbe);
}
