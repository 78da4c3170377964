/*
 * Shows a list of additional-grade kinds on clones of the document's objects, so that typing,
 * adding and deleting stay on the page until it is saved. InitZusatz fills zArten and the list
 * together, and the handlers take the selected row as the index into zArten, so both must always
 * change in step. A selection sets zAktZusatz, and ZusatzdatumAnzeigen carries it into the field
 * and the buttons. The button handlers change the page's own kinds and mark the window as changed;
 * SpeichernZusatzdaten then replaces the document's kinds as a whole.
 */
#include "ui/settings/VorgabenZusatzSeite.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "settings/ZusatzNoten.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ListenModell.h"
#include "ui/settings/VorgabenDaten.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Entwurf;

VorgabenZusatzSeite::VorgabenZusatzSeite(VorgabenDaten& fenster, QWidget* parent)
    : VorgabenDatenSeite(fenster, parent)
{
    ListBoxZusatzdaten = Platz(new Listenfeld(this), "ListBoxZusatzdaten", {20, 24, 238, 470}, true);
    Inhalt = Spalten(ListBoxZusatzdaten, {QStringLiteral("ZusatzNote")}, QStringLiteral("*"));
    ListBoxZusatzdaten->SetzeZeilenhoehe(20);
    ListBoxZusatzdaten->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxZusatzdaten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxZusatzdaten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxZusatzdaten->setFont(Systemschrift());
    connect(ListBoxZusatzdaten, &Listenfeld::AuswahlGeaendert, this,
            &VorgabenZusatzSeite::ListBoxZusatzdaten_SelectionChanged);

    BevelZusatzLoeschen = Platz(Knopf(this, QStringLiteral("Löschen")), "BevelZusatzLoeschen", {299, 218, 70, 22});
    connect(BevelZusatzLoeschen, &QPushButton::clicked, this, &VorgabenZusatzSeite::BevelZusatzLoeschen_Pressed);
    BevelZusatzNeu = Platz(Knopf(this, QStringLiteral("Neu")), "BevelZusatzNeu", {299, 150, 70, 22});
    connect(BevelZusatzNeu, &QPushButton::clicked, this, &VorgabenZusatzSeite::BevelZusatzNeu_Pressed);
    BevelZusatzSichern = Platz(Knopf(this, QStringLiteral("Sichern")), "BevelZusatzSichern", {299, 184, 70, 22});
    connect(BevelZusatzSichern, &QPushButton::clicked, this, &VorgabenZusatzSeite::BevelZusatzSichern_Pressed);

    EditZusatz = Platz(Textfeld(this), "EditZusatz", {299, 61, 243, 22});
    EditZusatz->setFont(Systemschrift());
    // The stored name has a byte limit: longer input is refused as it is typed.
    connect(EditZusatz, &QLineEdit::textEdited, this, [this](QString text) {
        if (Feldgrenzen::Passt(text, ZusatzNote::MaxBytesBezeichnung()))
            return;
        // Characters go from the end until the rest fits, so text pasted into the middle stays and
        // the tail is lost.
        while (!text.isEmpty() && !Feldgrenzen::Passt(text, ZusatzNote::MaxBytesBezeichnung()))
            text.chop(1);
        // setText does not emit textEdited, so the shortened text does not come back into this
        // handler.
        EditZusatz->setText(text);
    });
    setTabOrder(EditZusatz, ListBoxZusatzdaten);
}

void VorgabenZusatzSeite::InitZusatz()
{
    // The shown kind goes before the list is rebuilt, which leaves the field empty and both
    // buttons disabled.
    zAktZusatz = nullptr;
    ZusatzdatumAnzeigen();
    // The earlier value comes back at the end instead of a plain false, so a caller that is itself
    // filling the window keeps its flag.
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    zArten.clear();
    Inhalt->Neuaufbau([this] {
        Inhalt->AllesLoeschen();
        if (const ZusatzNotenPtr& arten = KUVRADaten::BasisZusatzNoten) {
            // MaxZusatzNoten serves as the last index, hence the "<=". Slots without a kind are
            // skipped, so a row number can be smaller than i, but list and zArten still grow
            // together.
            for (qint64 i = 0; i <= arten->MaxZusatzNoten(); ++i) {
                if (const ZusatzNotePtr art = arten->ZeigeZusatzNote(i)) {
                    zArten.append(art->Clone());
                    Inhalt->NeueZeile({art->Bezeichnung});
                }
            }
        }
    });
    Fenster.zEintragen = vorher;
}

void VorgabenZusatzSeite::ZusatzdatumAnzeigen()
{
    if (zAktZusatz) {
        EditZusatz->setText(zAktZusatz->Bezeichnung);
        EditZusatz->setFocus();
    } else {
        EditZusatz->clear();
    }
    BevelZusatzSichern->setEnabled(bool(zAktZusatz));
    BevelZusatzLoeschen->setEnabled(bool(zAktZusatz));
}

void VorgabenZusatzSeite::ListBoxZusatzdaten_SelectionChanged()
{
    const qint64 zeile = ListBoxZusatzdaten->AusgewaehlteZeile();
    // Without a valid row, such as -1 for no selection, nothing is shown.
    zAktZusatz = zeile >= 0 && zeile < zArten.size() ? zArten.at(zeile) : nullptr;
    ZusatzdatumAnzeigen();
}

void VorgabenZusatzSeite::BevelZusatzNeu_Pressed()
{
    auto neu = std::make_shared<ZusatzNote>(QStringLiteral("Neu"));
    // The kind must stand in zArten before its row is selected, because the selection handler
    // looks it up there. With two kinds present the new one gets index 2, which is the row
    // selected below.
    zArten.append(neu);
    Inhalt->NeueZeile({neu->Bezeichnung});
    zAktZusatz = neu;
    ListBoxZusatzdaten->ZeileAuswaehlen(zArten.size() - 1);
    ZusatzdatumAnzeigen();
    Fenster.Geaendert();
}

void VorgabenZusatzSeite::BevelZusatzSichern_Pressed()
{
    const qint64 zeile = ListBoxZusatzdaten->AusgewaehlteZeile();
    if (!zAktZusatz || zeile < 0 || zeile >= zArten.size())
        return;
    const QString name = EditZusatz->text();
    // An empty name is refused, and the field returns to the name the kind still has.
    if (name.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Die Bezeichner dürfen nicht leer sein."));
        ZusatzdatumAnzeigen();
        return;
    }
    zAktZusatz->Bezeichnung = name;
    Inhalt->SetzeZelle(zeile, 0, name);
    Fenster.Geaendert();
}

void VorgabenZusatzSeite::BevelZusatzLoeschen_Pressed()
{
    const qint64 zeile = ListBoxZusatzdaten->AusgewaehlteZeile();
    if (zeile < 0 || zeile >= zArten.size())
        return;
    // The selection goes while the row still exists in both lists. Then both lose the same index:
    // after deleting row 1 of three, the former row 2 is row 1 in each.
    ListBoxZusatzdaten->AuswahlAufheben();
    zArten.removeAt(zeile);
    Inhalt->ZeileEntfernen(zeile);
    zAktZusatz = nullptr;
    ZusatzdatumAnzeigen();
    Fenster.Geaendert();
}

bool VorgabenZusatzSeite::SpeichernZusatzdaten(bool fragen)
{
    // Only "Geschrieben" goes on to the writing. A discarded edit returns true, so the page may be
    // left; the remaining answer returns false.
    if (const Sicherung antwort =
            Fenster.Seitenfrage(fragen, QStringLiteral("Vorgaben speichern?"),
                                QStringLiteral("Sollen die Änderungen der Zusatzdaten gespeichert werden?"));
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    auto neu = std::make_shared<ZusatzNoten>();
    // The document gets clones again, so later edits on this page do not reach it before the next
    // save.
    for (const std::shared_ptr<ZusatzNote>& art : zArten)
        neu->Anfuegen(art->Clone());
    KUVRADaten::BasisZusatzNoten = neu;
    // The message follows the replacement, so that receivers already find the new kinds.
    Nachrichtenzentrum::MessageZusatzdatenGeaendert();
    Fenster.NichtGeaendert();
    return true;
}
