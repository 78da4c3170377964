#include "ui/settings/StundenSeite.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Fach.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/Stundenliste.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

namespace
{
const QString kHinweis = QStringLiteral(
    "Änderungen der Stundenzahlen wirken sich auf die Laufbahn der Schülerinnen und Schüler aus. \n\n \n"
    "Wenn Sie festlegen, dass in einem Fach keine Leistungskurse angeboten werden sollen, werden bereits erfolgte "
    "Leistungskurswahlen in diesem Fach zurückgenommen. Das gewählte Fach bleibt in den Laufbahnen als Grundkurs "
    "erhalten. \n"
    "Auch entsprechende Kursgruppen in vorhandenen Blockungen bleiben erhalten, die Schülergruppen werden angepasst.\n"
    "Die Wahl eines Leistungskurses in diesem Fach ist anschließend nicht möglich. \n\n\n\n");
} // namespace

StundenSeite::StundenSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    StundenListe = Platz(new Listenfeld(this), "StundenListe", {20, 20, 355, 366});
    StundenListe->SetzeUeberschriftZeigen(true);
    StundenListe->SetzeGitter(true, true);
    StundenListe->SetzeZeilenhoehe(18);
    StundenListe->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    StundenListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StundenListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StundenInhalt = new Stundenliste(StundenListe);
    StundenListe->SetzeModell(StundenInhalt);
    StundenListe->SetzeSpaltenbreiten(QStringLiteral("0,40,165,45,45,45"));
    zHaken.Gedrueckt = [this](qint64 zeile, qint64 spalte) { return StundenListe_CellPressed(zeile, spalte); };
    zHaken.Taste = [](qint64, qint64, const QKeyEvent& taste) {
        return !Stundenangebot::TasteErlaubt(taste.key(), taste.text());
    };
    StundenListe->SetzeZeichner(&zHaken);
    connect(StundenListe, &Listenfeld::ZelleBearbeitet, this,
            [this](qint64 zeile, qint64 spalte) { StundenListe_CellAction(zeile, spalte); });
    // The first digit typed is an edit: "Speichern" takes the number still
    // in its cell, and leaving the cell checks it against the stored hours.
    connect(StundenListe, &Listenfeld::ZellTextGeaendert, this, [this] {
        if (!Fenster.zEintragen)
            Fenster.Geaendert();
    });

    Label4 = Platz(Entwurf::Beschriftung(this, kHinweis), "Label4", {416, 22, 329, 289});
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette rot = Label4->palette();
    rot.setColor(QPalette::WindowText, QColor(0xFF0000));
    Label4->setPalette(rot);
}

void StundenSeite::Init()
{
    Fenster.SpeicherbildSetzen("ToolStundenSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemStunden"));
    Fuellen();
}

void StundenSeite::Fuellen()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    StundenInhalt->AllesLoeschen();
    if (const auto& apo = KUVRADaten::APODaten) {
        for (const Stundenangebot::Zeile& z : Stundenangebot::Aus(*apo).Zeilen) {
            const qint64 zeile =
                StundenInhalt->NeueZeile({QString::number(z.Fach), z.Kuerzel, z.Bezeichnung, QString(), z.LK, z.GK});
            StundenInhalt->SetzeAngekreuzt(zeile, 3, z.LKAngeboten);
        }
    }
    Fenster.NichtGeaendert();
    Fenster.zEintragen = vorher;
}

Stundenangebot StundenSeite::Angebot() const
{
    Stundenangebot s;
    for (qint64 zeile = 0; zeile < StundenInhalt->Zeilenzahl(); ++zeile) {
        s.Zeilen.append({StundenInhalt->Zelle(zeile, 0).toLongLong(), StundenInhalt->Zelle(zeile, 1),
                         StundenInhalt->Zelle(zeile, 2), StundenInhalt->Angekreuzt(zeile, 3),
                         StundenInhalt->Zelle(zeile, 4), StundenInhalt->Zelle(zeile, 5)});
    }
    return s;
}

bool StundenSeite::StundenListe_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 3)
        return false;
    // Only a subject the rule file gives advanced-course hours can be one.
    const auto& apo = KUVRADaten::APODaten;
    const auto fach = apo ? apo->FachZeigen(StundenInhalt->Zelle(zeile, 0).toLongLong()) : nullptr;
    if (fach && apo->AlleMoeglichenLKFaecher && apo->AlleMoeglichenLKFaecher->Enthalten(fach->Kuerzel))
        return false;
    Dialoge::Signalton();
    return true;
}

void StundenSeite::StundenListe_CellAction(qint64 zeile, qint64 spalte)
{
    if (spalte == 3) {
        // Ticking always offers 5 hours; an earlier number is not restored.
        StundenInhalt->SetzeZelle(zeile, 4,
                                  StundenInhalt->Angekreuzt(zeile, 3) ? QStringLiteral("5") : Stundenangebot::kKeine);
    } else if ((spalte == 4 || spalte == 5) && StundenInhalt->Zelle(zeile, spalte) != Stundenangebot::kKeine &&
               Stundenangebot::Stunden(StundenInhalt->Zelle(zeile, spalte)) <= 0) {
        // No hours are no course of that kind: an advanced course of 0 hours
        // is unticked as its tick would be, and saving asks for the withdrawal.
        StundenInhalt->SetzeZelle(zeile, spalte, Stundenangebot::kKeine);
        if (spalte == 4)
            StundenInhalt->SetzeAngekreuzt(zeile, 3, false);
    }
    const auto& apo = KUVRADaten::APODaten;
    if (apo && Angebot().Geaendert(*apo))
        Fenster.Geaendert();
    else
        Fenster.NichtGeaendert();
}

bool StundenSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert || !KUVRADaten::APODaten)
        return true;
    // A refused edit leaves the list: it shows the stored hours again, as
    // the greyed "Speichern" says.
    return Gesichert(Angebot().Speichern(*KUVRADaten::APODaten, fragen, KUVRADaten::alleSchueler.get()),
                     [this] { Fuellen(); });
}
