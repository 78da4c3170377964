/*
 * Runs a check list over a set of students in a background job and keeps the resulting listing up
 * to date. The constructor builds the rule list and the widgets and calls Pruefen, which replaces
 * the current job; the job's signals lead through Fortschritt and DurchlaufBeendet to RunBeenden,
 * which shows the results and informs the other windows. zDurchlauf names the one job whose
 * signals count, so it is cleared before a job is cancelled. Messages about one student lead to a
 * single recheck or a removal from the set, those about general data to a new run.
 */
#include "ui/checks/PruefFenster.h"

#include "core/Dialoge.h"
#include "core/MengenOperationen.h"
#include "core/Nachrichtenzentrum.h"
#include "core/Pruefsemaphore.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/Pruefling.h"
#include "student/Schueler.h"
#include "ui/checks/PruefErgebnis.h"
#include "ui/checks/Pruefdurchlauf.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/core/Bearbeitenfokus.h"
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <exception>

namespace
{
// The opener is shared by all windows; being a local static, it exists from the first call on,
// whichever of the two accessors comes first.
PruefFenster::SchuelerOeffner& Oeffner()
{
    static PruefFenster::SchuelerOeffner oeffner;
    return oeffner;
}

// Without a version, or with an identifier it does not know, the title is the bare prefix.
QString Titel(const APOGost* apo, qint64 id)
{
    const std::shared_ptr<Pruefliste> liste = apo ? apo->PrueflistenZeigenByID(id) : nullptr;
    return QStringLiteral("Prüfergebnisse: ") + (liste ? liste->Bezeichnung : QString());
}
} // namespace

void PruefFenster::SetzeSchuelerOeffner(SchuelerOeffner oeffner)
{
    Oeffner() = std::move(oeffner);
}

const PruefFenster::SchuelerOeffner& PruefFenster::SchuelerOeffnerAktuell()
{
    return Oeffner();
}

// The base class is initialised before the members, so Titel still sees apo before it is moved
// into zAPO. A null set becomes an empty one, which lets the other methods use zSchuelerMenge
// without a test.
PruefFenster::PruefFenster(qint64 pruefungsID, MengePtr schueler, std::shared_ptr<APOGost> apo, bool hinweise,
                           QWidget* parent)
    : Nachrichtenfenster(Titel(apo.get(), pruefungsID), parent)
    , zSchuelerMenge(schueler ? std::move(schueler) : std::make_shared<Menge>())
    , zPruefungsID(pruefungsID)
    , zAPO(std::move(apo))
{
    // Stays true until the end of the constructor, so that setting the box to hinweise below does
    // not already rebuild the listing.
    zEintragen = true;
    QString fehler;
    if (zAPO) {
        try {
            // Building the list can throw. The text is kept until the window is shown, and
            // zPruefliste stays null, which Pruefen and EinzelnPruefen test for.
            zPruefliste = std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                                       zPruefungsID, *zAPO);
            zListen = PruefErgebnis::Listen(*zPruefliste, zPruefungsID);
        } catch (const std::exception& e) {
            fehler = QString::fromUtf8(e.what());
        }
    }

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    zProgressBalken = new QProgressBar(mitte);
    zProgressBalken->setObjectName(QStringLiteral("ProgressBalken"));
    zProgressBalken->setFixedHeight(6);
    zProgressBalken->setTextVisible(false);
    zProgressBalken->setRange(0, 100);
    zProgressBalken->setValue(0);
    zProgressBalken->hide();
    spalte->addWidget(zProgressBalken);
    zTextFeld = new Prueftextfeld(mitte);
    zTextFeld->setObjectName(QStringLiteral("TextFeld"));
    zTextFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zTextFeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spalte->addWidget(zTextFeld, 1);
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(13, 4, 13, 6);
    zCheckBoxMitWarnung = new QCheckBox(QStringLiteral("Hinweise zeigen"), mitte);
    zCheckBoxMitWarnung->setObjectName(QStringLiteral("CheckBoxMitWarnung"));
    zCheckBoxMitWarnung->setFont(QFont(QStringLiteral("Arial"), 12));
    zCheckBoxMitWarnung->setChecked(true);
    unten->addWidget(zCheckBoxMitWarnung);
    unten->addStretch(1);
    spalte->addLayout(unten);
    setCentralWidget(mitte);

    resize(660, 466);
    setMinimumSize(180, 140);
    if (parent == nullptr) {
        // Centre minus half the own size gives the top left corner: at 660 x 466 rect().center()
        // is (329, 232), so a front window centred at (800, 500) puts this one at (471, 268).
        if (QWidget* vorne = Menuebefehle::VorderstesFenster())
            move(vorne->frameGeometry().center() - rect().center());
        else if (const QScreen* schirm = QGuiApplication::primaryScreen())
            move(schirm->availableGeometry().center() - rect().center());
    }

    connect(zCheckBoxMitWarnung, &QCheckBox::toggled, this, [this] {
        if (!zEintragen)
            ErgebnisZeigen();
    });
    connect(zTextFeld, &Prueftextfeld::SchuelerAngeklickt, this, &PruefFenster::SchuelerAngeklickt);
    zTextFeld->installEventFilter(this);
    // The window filters its own events too, which is how eventFilter gets to see the close event.
    installEventFilter(this);

    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return AblageDrucken(); });
    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] { return EditCopySpezial(); });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });

    zCheckBoxMitWarnung->setChecked(hinweise);
    show();
    if (!fehler.isEmpty())
        Dialoge::Meldung(fehler);
    Pruefen();
    zEintragen = false;
}

PruefFenster::~PruefFenster()
{
    // Cleared first, so that a Fertig signal sent during Abbrechen no longer matches zDurchlauf
    // and cannot start work on a half-destroyed window.
    if (Pruefdurchlauf* lauf = zDurchlauf) {
        zDurchlauf = nullptr;
        lauf->Abbrechen();
    }
}

void PruefFenster::Pruefen()
{
    // The old job is detached before it is cancelled, so its end is not taken for the end of the
    // new run; the object itself goes once control is back in the event loop.
    if (zDurchlauf) {
        Pruefdurchlauf* alt = zDurchlauf;
        zDurchlauf = nullptr;
        alt->Abbrechen();
        alt->deleteLater();
    }
    // The partial listing belongs to the old run and must not be continued by the new one.
    zMitschrift.reset();
    zProgressBalken->show();
    zProgressBalken->setValue(0);
    if (!zPruefliste) {
        // A range of 0 to 0 puts the bar into Qt's busy display, as there are no steps to count.
        zProgressBalken->setMaximum(0);
        return;
    }
    auto* lauf = new Pruefdurchlauf(zSchuelerMenge, zPruefliste, Pruefsemaphore(), this);
    zDurchlauf = lauf;
    zProgressBalken->setMaximum(static_cast<int>(lauf->Anzahl()));
    zMitschrift = std::make_unique<Mitschrift>(*zTextFeld, zCheckBoxMitWarnung->isChecked());
    // Each handler remembers its own job and compares it with zDurchlauf, so signals of a replaced
    // job have no effect. Both connections are made before Starten, so that no early signal is
    // lost.
    connect(lauf, &Auftrag::Fortschritt, this, [this, lauf](qint64 stand) {
        if (lauf == zDurchlauf) {
            ListeFortschreiben(*lauf);
            Fortschritt(stand);
        }
    });
    connect(lauf, &Auftrag::Fertig, this, [this, lauf](Auftrag::Ende ende) {
        if (lauf == zDurchlauf)
            DurchlaufBeendet(static_cast<int>(ende));
    });
    lauf->Starten();
}

void PruefFenster::Fortschritt(qint64 stand)
{
    // QProgressBar ignores values outside its range, so with a maximum of 80 a position of 81 is
    // set as 80 instead of being dropped.
    zProgressBalken->setValue(static_cast<int>(std::min<qint64>(stand, zProgressBalken->maximum())));
}

// Takes the end state as an int and casts it back to Auftrag::Ende. The job is detached at once,
// so Durchlauf() is already null while messages and dialogs follow; deleteLater keeps lauf usable
// until this method has returned.
void PruefFenster::DurchlaufBeendet(int ende)
{
    Pruefdurchlauf* lauf = zDurchlauf;
    zDurchlauf = nullptr;
    if (lauf)
        lauf->deleteLater();
    switch (static_cast<Auftrag::Ende>(ende)) {
    case Auftrag::Ende::Fertig: {
        // Catches up on members checked since the last progress signal.
        if (lauf)
            ListeFortschreiben(*lauf);
        // Filled afresh and before RunBeenden, because the listing shows these reasons. Runs that
        // fail or are cancelled leave the former entries in place.
        zUnvollstaendig.clear();
        QStringList namen;
        if (lauf) {
            for (const auto& [id, grund] : lauf->Unvollstaendig()) {
                zUnvollstaendig.insert(id, grund);
                if (const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id))
                    namen.append(s->Name());
            }
        }
        RunBeenden(lauf && lauf->ErgebnisseGeaendert());
        // The others are checked; these few are named, the listing gives the
        // reason.
        if (!namen.isEmpty())
            Dialoge::Meldung(QStringLiteral("Die Prüfung konnte nicht für alle Schülerinnen und Schüler "
                                            "abgeschlossen werden. Nicht abgeschlossen (den Grund nennt die "
                                            "Ergebnisliste):\n") +
                             namen.join(QStringLiteral("\n")));
        break;
    }
    case Auftrag::Ende::Fehler:
        zMitschrift.reset();
        // The bar stays where the run stopped; the end of the run does not
        // take place.
        Dialoge::Meldung(lauf && !lauf->Fehlertext().isEmpty()
                             ? lauf->Fehlertext()
                             : QStringLiteral("Ein unbekannter Fehler ist aufgetreten."));
        break;
    case Auftrag::Ende::Abgebrochen: zMitschrift.reset(); break;
    }
}

// The listing is rebuilt before MessageGeprueft goes out. That message is sent after every
// completed run, even when no result changed.
void PruefFenster::RunBeenden(bool ergebnisseGeaendert)
{
    zProgressBalken->setValue(zProgressBalken->maximum());
    zProgressBalken->hide();
    ErgebnisZeigen();
    Nachrichtenzentrum::MessageGeprueft(*zSchuelerMenge);
    // The results are stored in the students: the document changed only
    // where a result did.
    if (ergebnisseGeaendert)
        KUVRADaten::DateiGeaendert();
}

// Only updates the student and the entry in zUnvollstaendig: a completed check removes an old
// reason, a broken-off one stores the new. Callers must call ErgebnisZeigen themselves.
void PruefFenster::EinzelnPruefen(qint64 internID)
{
    if (!zPruefliste)
        return;
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(internID);
    if (!s)
        return;
    try {
        s->Pruefen(*zPruefliste, true);
        zUnvollstaendig.remove(internID);
    } catch (const Suchabbruch& abbruch) {
        zUnvollstaendig.insert(internID, abbruch.Meldung());
    }
}

bool PruefFenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == this && ereignis->type() == QEvent::Close) {
        // Closing ends the run at once: no slice runs on a closed window.
        if (zDurchlauf) {
            // The job is detached before cancelling, as in the destructor, so DurchlaufBeendet
            // does not run for it.
            Pruefdurchlauf* lauf = zDurchlauf;
            zDurchlauf = nullptr;
            lauf->Abbrechen();
        }
    } else if (objekt == zTextFeld) {
        // Only passed on for tracking the focus, which MenueEinstellen asks about; the event then
        // takes its normal way through the base class.
        Bearbeitenfokus::Ereignis(*ereignis);
    }
    return Nachrichtenfenster::eventFilter(objekt, ereignis);
}

void PruefFenster::MenueEinstellen()
{
    Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
    // Copying is enabled or disabled here only while the result field has the focus; otherwise the
    // command's state is left alone.
    if (Bearbeitenfokus::Hat(*zTextFeld)) {
        Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), zTextFeld->textCursor().hasSelection());
    }
}

// --- messages ----------------------------------------------------------------

void PruefFenster::MSchuelerGeaendert(qint64, qint64 neu)
{
    // neu is a position in the student list, counted from 1; anything outside the list is ignored.
    if (neu < 1 || neu > KUVRADaten::alleSchueler->AnzahlSchueler())
        return;
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(neu);
    if (!zSchuelerMenge->Enthalten(s->internID))
        return;
    const std::shared_ptr<APOGost> version = s->AktuelleAPO();
    // Versions are compared by APOVersion, not by pointer, so another object of the same version
    // still counts as equal. A student without a version, or with a different one, leaves the set.
    if (zAPO && version && version->APOVersion == zAPO->APOVersion)
        EinzelnPruefen(s->internID);
    else
        zSchuelerMenge->Entnehmen(s->internID);
    ErgebnisZeigen();
}

void PruefFenster::MListeFachNoteGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    // Students outside the set cost neither a check nor a rebuild. The handlers for Abitur data
    // and for the Lernleistung come through here as well, since only the student's number matters.
    if (!zSchuelerMenge->Enthalten(schueler))
        return;
    EinzelnPruefen(schueler);
    ErgebnisZeigen();
}

void PruefFenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString& feld, const std::shared_ptr<AbiturFach>&)
{
    MListeFachNoteGeaendert(schueler, feld, 0, QString());
}

void PruefFenster::MListeLernleistungGeaendert(qint64 schueler, const QString& text)
{
    MListeFachNoteGeaendert(schueler, text, 0, QString());
}

void PruefFenster::MSchuelerLoeschen(const Menge& schueler)
{
    // Without a common member the listing cannot change, so the rebuild is saved.
    if (MengenOperationen::Disjunkt(schueler, *zSchuelerMenge))
        return;
    zSchuelerMenge->MengeEntnehmen(schueler);
    ErgebnisZeigen();
}

void PruefFenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    zSchuelerMenge->MengeEntnehmen(schueler);
    ErgebnisZeigen();
}

// The subjects passed in are not looked at: the whole set is checked again, as in the handlers
// that follow up to MErlaubteKurseGeloescht. If several such messages arrive in a row, each
// cancels the run before it and the last one delivers the listing.
void PruefFenster::MErlaubteFaecherGeaendert(const Menge&)
{
    Pruefen();
}

void PruefFenster::MFremdsprachenGeaendert(bool)
{
    Pruefen();
}

void PruefFenster::MNotenWurdenImportiert(qint64)
{
    Pruefen();
}

void PruefFenster::MAbiturNotenWurdenImportiert()
{
    Pruefen();
}

void PruefFenster::MStundenzahlGeaendert()
{
    Pruefen();
}

void PruefFenster::MErlaubteKurseGeloescht(const Menge&)
{
    Pruefen();
}

// close() sends the close event through eventFilter, so a run under way is cancelled here too.
void PruefFenster::MAPODateiGeaendert()
{
    close();
}

void PruefFenster::MSchuelerImportiert(const Menge&)
{
    close();
}
