#include "ui/lists/ListenGenerator.h"

#include "core/Hilfsmittel.h"
#include "core/Nachrichtenzentrum.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/lists/Jahrgangsfenster.h"
#include "ui/lists/KurslistenBefehle.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>

namespace
{
constexpr qint64 kKLName = 1;
constexpr qint64 kKLPosition = 2;
constexpr qint64 kGLName = 0;
constexpr qint64 kGLPosition = 1;
} // namespace

// ---- toolbar ------------------------------------------------------------------

void ListenGenerator::ToolbarWerkzeuge_Pressed(QAction* knopf)
{
    if (knopf == nullptr)
        return;
    const QString name = knopf->objectName();
    auto ist = [&name](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (ist("ToolItemNeu"))
        Neu();
    else if (ist("ToolItemDuplizieren"))
        Duplizieren();
    else if (ist("ToolItemLoeschen"))
        Loeschen();
    else if (ist("ToolItemzeigen"))
        Zeigen();
    else if (ist("ToolItemSichern"))
        Sichern();
    else if (ist("ToolItemHilfe"))
        Hilfsmittel::ZeigeHilfe(QStringLiteral("listengenerator"));
    ToolAnpassen();
}

void ListenGenerator::ToolAnpassen()
{
    const bool da = zTabelle != nullptr;
    zToolLoeschen->setEnabled(da);
    zToolZeigen->setEnabled(da);
    zToolDuplizieren->setEnabled(da);
    zToolSichern->setEnabled(zTabellen && zTabellen->IstGeaendert());
}

void ListenGenerator::EinfuegenUndWaehlen(const EinfacheTabellePtr& tabelle)
{
    const bool kurs = TabPanelListen->currentIndex() == 0;
    zTabelle = tabelle;
    tabelle->Geaendert();
    if (kurs) {
        zTabellen->KLEinfuegen(tabelle);
        UpdateKurslisten();
    } else {
        zTabellen->GLEinfuegen(tabelle);
        UpdateGesamtlisten();
    }
    // The new template's row, found by its store position (the rows may be
    // shown in the other order).
    qint64 position = -1;
    const qint64 max = kurs ? zTabellen->KLMaxTabellen() : zTabellen->GLMaxTabellen();
    for (qint64 i = 0; i <= max; ++i)
        if ((kurs ? zTabellen->ZeigeKursliste(i) : zTabellen->ZeigeGesamtliste(i)) == tabelle)
            position = i;
    Listeninhalt* inhalt = kurs ? zKurslistenInhalt : zGesamtlistenInhalt;
    for (qint64 z = 0; z < inhalt->Zeilenzahl(); ++z)
        if (Kennung(*inhalt, z, kurs) == position)
            (kurs ? Kurslisten : Gesamtlisten)->ZeileAuswaehlen(z);
}

void ListenGenerator::Neu()
{
    const bool kurs = TabPanelListen->currentIndex() == 0;
    const QString name = kurs ? zTabellen->KLNameKorrigieren(QStringLiteral("Neue Kursliste"))
                              : zTabellen->GLNameKorrigieren(QStringLiteral("Neue Gesamtliste"));
    EinfuegenUndWaehlen(std::make_shared<EinfacheTabelle>(name, 3));
}

void ListenGenerator::Duplizieren()
{
    if (!zTabelle)
        return;
    const bool kurs = TabPanelListen->currentIndex() == 0;
    EinfacheTabellePtr kopie = zTabelle->Clone();
    kopie->Name = kurs ? zTabellen->KLNameKorrigieren(kopie->Name) : zTabellen->GLNameKorrigieren(kopie->Name);
    EinfuegenUndWaehlen(kopie);
}

void ListenGenerator::Loeschen()
{
    if (!zTabelle)
        return;
    const bool kurs = TabPanelListen->currentIndex() == 0;
    Listenfeld* liste = kurs ? Kurslisten : Gesamtlisten;
    const qint64 zeile = liste->AusgewaehlteZeile();
    if (zeile < 0)
        return;
    const qint64 position = Kennung(kurs ? *zKurslistenInhalt : *zGesamtlistenInhalt, zeile, kurs);
    // A refused deletion (the standard template, a file that cannot be
    // removed) has said why; the template stays, and so does its editing.
    if (!(kurs ? zTabellen->KLLoeschen(position) : zTabellen->GLLoeschen(position)))
        return;
    if (kurs)
        UpdateKurslisten();
    else
        UpdateGesamtlisten();
    zTabelle = nullptr;
    Bearbeiten(kurs);
}

void ListenGenerator::Zeigen()
{
    if (!zTabelle)
        return;
    // A course list goes to the course selection over a copy of the
    // template; a year-group list opens on the template object itself, so
    // that the list shows the edits made here.
    if (zIstKursliste)
        KurslistenBefehle::VorlageZeigen(*zTabelle);
    else {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        new Jahrgangsfenster((schirm ? schirm->availableGeometry().top() : 0) + 50, 10, zTabelle);
    }
}

void ListenGenerator::Sichern()
{
    Speichern();
}

// ---- template lists -----------------------------------------------------------

qint64 ListenGenerator::Kennung(const Listeninhalt& inhalt, qint64 zeile, bool kursliste) const
{
    bool ok = false;
    const qint64 p = inhalt.Zelle(zeile, kursliste ? kKLPosition : kGLPosition).toLongLong(&ok);
    return ok ? p : -1;
}

void ListenGenerator::ListeFuellen(bool kurs)
{
    Listeninhalt* inhalt = kurs ? zKurslistenInhalt : zGesamtlistenInhalt;
    Listenfeld* liste = kurs ? Kurslisten : Gesamtlisten;
    const qint64 max = kurs ? zTabellen->KLMaxTabellen() : zTabellen->GLMaxTabellen();
    const bool ab = kurs ? zKurslistenAbsteigend : zGesamtlistenAbsteigend;
    const QSignalBlocker sperre(liste);
    liste->AuswahlAufheben();
    inhalt->AllesLoeschen();
    for (qint64 k = 0; k <= max; ++k) {
        const qint64 i = ab ? max - k : k;
        const QString name = kurs ? zTabellen->KLBezeichnung(i) : zTabellen->GLBezeichnung(i);
        if (kurs)
            inhalt->NeueZeile({QString(), name, QString::number(i)});
        else
            inhalt->NeueZeile({name, QString::number(i)});
    }
}

void ListenGenerator::UpdateKurslisten()
{
    ListeFuellen(true);
}

void ListenGenerator::UpdateGesamtlisten()
{
    ListeFuellen(false);
}

void ListenGenerator::Bearbeiten(bool kursliste)
{
    zIstKursliste = kursliste;
    MusterTabelle->horizontalScrollBar()->setValue(0);
    ScrollBarX->setValue(0);
    Update();
    UpdateUeberschrift();
    EigenschaftenInit();
    InhalteEintragen(QLatin1String(kursliste ? "12,13,14,31,23,6,7" : "12,13,16,25,9,15,24,6,7,28"));
}

void ListenGenerator::TabPanelListen_PanelChanged()
{
    zTabelle = nullptr;
    if (TabPanelListen->currentIndex() == 1) {
        Gesamtlisten->setFocus();
        if (zAktuelleGL >= 0 && zAktuelleGL <= zTabellen->GLMaxTabellen())
            zTabelle = zTabellen->ZeigeGesamtliste(zAktuelleGL);
        Bearbeiten(false);
    } else {
        Kurslisten->setFocus();
        if (zAktuelleKL >= 0 && zAktuelleKL <= zTabellen->KLMaxTabellen())
            zTabelle = zTabellen->ZeigeKursliste(zAktuelleKL);
        Bearbeiten(true);
    }
    ToolAnpassen();
}

void ListenGenerator::Liste_SelectionChanged(bool kurs)
{
    Listenfeld* liste = kurs ? Kurslisten : Gesamtlisten;
    const qint64 r = liste->AusgewaehlteZeile();
    const qint64 position = r >= 0 ? Kennung(kurs ? *zKurslistenInhalt : *zGesamtlistenInhalt, r, kurs) : -1;
    const qint64 max = kurs ? zTabellen->KLMaxTabellen() : zTabellen->GLMaxTabellen();
    if (position >= 0 && position <= max) {
        (kurs ? zAktuelleKL : zAktuelleGL) = position;
        zTabelle = kurs ? zTabellen->ZeigeKursliste(position) : zTabellen->ZeigeGesamtliste(position);
    } else
        zTabelle = nullptr;
    Bearbeiten(kurs);
}

QString ListenGenerator::NameFuerUmbenennung(bool kurs, const QString& text) const
{
    const qint64 max = kurs ? zTabellen->KLMaxTabellen() : zTabellen->GLMaxTabellen();
    auto vergeben = [&](const QString& name) {
        for (qint64 i = 0; i <= max; ++i) {
            const EinfacheTabellePtr t = kurs ? zTabellen->ZeigeKursliste(i) : zTabellen->ZeigeGesamtliste(i);
            if (t && t != zTabelle && t->Name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (!vergeben(text))
        return text;
    for (qint64 n = 1;; ++n) {
        const QString name = Hilfsmittel::MitZusatz(text, QString::number(n), EinfacheTabelle::MaxBytesText);
        if (!vergeben(name))
            return name;
    }
}

void ListenGenerator::Liste_CellAction(bool kurs, qint64 zeile)
{
    if (!zNameGeaendert || !zTabelle)
        return;
    const Listeninhalt* inhalt = kurs ? zKurslistenInhalt : zGesamtlistenInhalt;
    // The edited row's template, by its row tag.
    const qint64 position = Kennung(*inhalt, zeile, kurs);
    const EinfacheTabellePtr t = kurs ? zTabellen->ZeigeKursliste(position) : zTabellen->ZeigeGesamtliste(position);
    if (t && t == zTabelle) {
        zTabelle->Name = NameFuerUmbenennung(kurs, inhalt->Zelle(zeile, kurs ? kKLName : kGLName));
        zTabelle->Geaendert();
    }
    zNameGeaendert = false;
    ToolAnpassen();
}

void ListenGenerator::Kurslisten_StandardKlick(qint64 zeile)
{
    if (zeile < 0 || zeile >= zKurslistenInhalt->Zeilenzahl())
        return;
    const qint64 gewaehlt = Kennung(*zKurslistenInhalt, zeile, true);
    for (qint64 i = 0; i <= zTabellen->KLMaxTabellen(); ++i)
        zTabellen->ZeigeKursliste(i)->SetzeAktuell(i == gewaehlt);
    Kurslisten->viewport()->update();
    ToolAnpassen();
}
