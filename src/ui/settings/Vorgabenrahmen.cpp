/*
 * Keeps the common state of a window with several panes: which buttons exist, whether the shown
 * pane is changed, and what happens to the change on closing. Geaendert and NichtGeaendert switch
 * the flag and the save button together, and Seitenfrage clears both when an edit is dropped. Both
 * closing paths end in the derived window's Speichern, which decides whether the pane may be left.
 * KnoepfeAnlegen has to run before the edit state is changed, since it creates the save button.
 */
#include "ui/settings/Vorgabenrahmen.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/Vorgabenbild.h"

#include <QAction>
#include <QColor>
#include <QIcon>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QWidgetAction>

Vorgabenrahmen::Vorgabenrahmen(const QString& titel, const QString& schliessfrage)
    : Nachrichtenfenster(titel)
    , zSchliessfrage(schliessfrage)
{
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
}

void Vorgabenrahmen::BilderRegistrieren(std::initializer_list<Bildangabe> bilder)
{
    for (const Bildangabe& b : bilder) {
        const QString name = QLatin1String(b.name);
        const QString sichern = b.speicherbild ? QLatin1String(b.speicherbild) : name + QStringLiteral("Sichern");
        const QString zeichen = QString::fromUtf8(b.zeichen);
        // QColor ignores the alpha part of a QRgb, so a plain 0xRRGGBB value gives an opaque
        // colour.
        const QColor farbe(QRgb(b.farbe));
        // The card and its save picture are tested separately, as either name may be known
        // already. The painters copy mark and colour because they can run after this list is gone.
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
        // Buttons and help topics grow in step, so one page index serves both lists. The help
        // topic is kept as a bare pointer and must outlive the window, as a string literal does.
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
    // The action takes ownership of the widget, which is why it was made without a parent.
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
    // Without a page panel the index is -1, and no help is shown.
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

Sicherung Vorgabenrahmen::Seitenfrage(bool fragen, const QString& titel, const QString& frage,
                                      const std::function<void()>& verwerfen)
{
    const Sicherung antwort = Speicherfrage(fragen, titel, frage);
    if (antwort == Sicherung::Verworfen) {
        // The pane drops its edit first, so that a change mark set while its controls are refilled
        // is cleared as well.
        if (verwerfen)
            verwerfen();
        NichtGeaendert();
    }
    return antwort;
}

bool Vorgabenrahmen::MFensterGesichert()
{
    // Comes before the flag is read, because taking over an open editor can turn an unchanged pane
    // into a changed one.
    EingabenAbschliessen();
    if (!zGeaendert)
        return true;
    switch (Modales::JaNeinAbbrechen(QStringLiteral("Sichern"), zSchliessfrage, QString())) {
    case DialogKnopf::Standard: {
        // The pane saves what it can: a faulty field does not stop the
        // document's closing, "Abbrechen" at a question of the save does.
        const QScopedValueRollback<bool> schliesst(zSchliesst, true);
        // The user has just answered "Ja", so the pane is told not to ask again. The closing flag
        // falls back on both ways out.
        if (!Speichern(false))
            return false;
        break;
    }
    // "Nein" saves nothing and leaves zGeaendert set, which leads to the promise below.
    case DialogKnopf::Alternativ: break;
    case DialogKnopf::Abbrechen: return false;
    }
    // What is left unsaved goes only when the document has really closed;
    // the window's own closing then asks nothing more.
    if (zGeaendert)
        VerwerfenZusagen();
    return true;
}

bool Vorgabenrahmen::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // After "Nein" to the document's closing the window goes without asking.
    if (anwendungWirdBeendet || VerwerfenZugesagt())
        return false;
    // A faulty field does not keep the window; "Abbrechen" does.
    const QScopedValueRollback<bool> schliesst(zSchliesst, true);
    // The meaning turns round here: Speichern returns true when the pane may be left, while true
    // from this method stops the closing.
    return !Speichern(true);
}
