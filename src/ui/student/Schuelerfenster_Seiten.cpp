// The student window's Abitur, checking, report-card and texts tabs as far
// as the frame holds them: the grid tool of the tabs that use it, the
// coupled single-student check window, the changed report-card defaults and
// text modules, and the Abitur grades and texts a list window stored.

#include "ui/student/Schuelerfenster.h"

#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "settings/Textdaten.h"
#include "student/AbiturFach.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/core/Bildschirmplatz.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/PruefFensterEinzel.h"
#include "ui/student/PruefenSeite.h"
#include "ui/student/TexteSeite.h"
#include "ui/student/ZeugnisSeite.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace
{
using S = SchuelerfensterSteuerung;

// The size the check window opens at.
constexpr qint64 PrueffensterBreite = 421;
constexpr qint64 PrueffensterHoehe = 443;
} // namespace

void Schuelerfenster::SeitenVerbinden()
{
    if (auto* abitur = qobject_cast<AbiturSeite*>(Seite(S::Abitur)))
        abitur->WerkzeugQuelle = [this] { return zSteuerung->zAktuellesTool; };
    if (auto* zeugnis = qobject_cast<ZeugnisSeite*>(Seite(S::Zeugnis)))
        zeugnis->WerkzeugQuelle = [this] { return zSteuerung->zAktuellesTool; };
    if (auto* texte = qobject_cast<TexteSeite*>(Seite(S::Texte))) {
        // An edit open in the texts tab counts as unsaved until it is stored.
        connect(texte, &TexteSeite::TextGeaendert, this, [this](bool offen) {
            zSteuerung->zTextGeaendert = offen;
            ToolSichernAnpassen();
        });
    }
    if (auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen))) {
        connect(pruefen, &PruefenSeite::PruefungGelaufen, this, [this] {
            PrueffensterAnpassen();
            ToolSichernAnpassen();
        });
        connect(pruefen, &PruefenSeite::PrueffensterGedrueckt, this, &Schuelerfenster::BevelPrueffenster_Pressed);
    }
}

void Schuelerfenster::BevelPrueffenster_Pressed(bool gedrueckt)
{
    auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen));
    if (!gedrueckt) {
        PrueffensterSchliessen();
        return;
    }
    const std::shared_ptr<Schueler>& s = zSteuerung->derSchueler;
    if (zPrueffenster || !s->Basis->GeprueftMenge || s->Basis->GeprueftMenge->Leer()) {
        // Nothing checked yet: the button springs back, nothing opens.
        if (pruefen)
            pruefen->PrueffensterZustand(!zPrueffenster.isNull());
        return;
    }
    const bool hinweise = pruefen ? pruefen->CheckBoxMitWarnung()->isChecked() : true;
    // Beside the student window on the side the screen has room on.
    const QRect platz = Bildschirmplatz::Daneben(*this, QSize(PrueffensterBreite, PrueffensterHoehe));
    zPrueffenster = new PruefFensterEinzel(s, platz.x(), platz.y(), platz.width(), platz.height(), hinweise);
    if (pruefen)
        pruefen->PrueffensterZustand(true);
}

void Schuelerfenster::PrueffensterAnpassen()
{
    const Schueler& s = *zSteuerung->derSchueler;
    if (!zPrueffenster || zPrueffenster->Geschlossen() || !s.Basis->GeprueftMenge || s.Basis->GeprueftMenge->Leer())
        return;
    auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen));
    zPrueffenster->Anpassen(*s.Basis->GeprueftMenge->Clone(),
                            pruefen ? pruefen->CheckBoxMitWarnung()->isChecked() : true);
}

void Schuelerfenster::PrueffensterAktualisieren()
{
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->Pruefen();
}

void Schuelerfenster::PrueffensterNeuerSchueler()
{
    if (!zPrueffenster || zPrueffenster->Geschlossen())
        return;
    zPrueffenster->NeuerSchueler(zSteuerung->derSchueler);
    zPrueffenster->Pruefen();
}

void Schuelerfenster::PrueffensterSchliessen()
{
    if (zPrueffenster && !zPrueffenster->Geschlossen())
        zPrueffenster->close();
    zPrueffenster = nullptr;
    if (auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen)))
        pruefen->PrueffensterZustand(false);
}

void Schuelerfenster::MPrueffensterGeschlossen()
{
    // Every window hears of every check window closing; only the owner of
    // the one that closed forgets it.
    if (zPrueffenster && zPrueffenster->Geschlossen()) {
        zPrueffenster = nullptr;
        if (auto* pruefen = qobject_cast<PruefenSeite*>(Seite(S::Pruefen)))
            pruefen->PrueffensterZustand(false);
    }
}

void Schuelerfenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString&, const std::shared_ptr<AbiturFach>&)
{
    if (Betrifft(schueler))
        VonAussen();
}

void Schuelerfenster::MZeugnisVorgabenGeaendert()
{
    // The italic defaults follow; a hidden tab shows them when it is next chosen.
    if (zSteuerung->aktPanel == S::Zeugnis)
        SeiteZeigen(S::Zeugnis);
}

void Schuelerfenster::MBasisTexteGeaendert()
{
    VonAussen([](Schueler& s) { s.MBasisTexteGeaendert(); });
}

void Schuelerfenster::MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString&)
{
    auto* texte = qobject_cast<TexteSeite*>(Seite(S::Texte));
    const bool gezeigt = zSteuerung->aktPanel == S::Texte && texte;
    qint64 zeile = gezeigt ? texte->AktuelleBausteinNr() : -1;
    // The open edit ends whichever student the message concerns; what it
    // held goes into the copy as the window's own edit.
    if (gezeigt)
        texte->ManuelleTextEingabeAus();
    if (!Betrifft(schueler))
        return;
    const Textdaten* module = KUVRADaten::Basistexte.get();
    for (qint64 i = 0; module && i <= module->MaxBausteine(); ++i)
        if (module->Bezeichnung(i).compare(name, Qt::CaseInsensitive) == 0) {
            zeile = i;
            break;
        }
    VonAussen({}, [this, texte, gezeigt, zeile] {
        if (!gezeigt) {
            GezeigteSeiteAuffrischen();
            return;
        }
        SeiteZeigen(S::Texte);
        // The text the list wrote opens in the editor, as the copy holds it.
        if (zeile >= 0 && zeile < texte->ListBoxBausteine->topLevelItemCount()) {
            texte->ListBoxBausteine->setCurrentItem(texte->ListBoxBausteine->topLevelItem(int(zeile)));
            texte->ManuelleTextEingabeAn(zeile, 2);
        }
    });
}
