// The course-change list beside every page: the students who must change a
// course choice, those not distributed, or every student; on the students
// page it chooses the student shown, on the others a click leads there.
#include "ui/blocking/BlockFenster.h"

#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace
{
constexpr qint64 kSchuelerseite = 4;

// The narrow list cuts long names: the pointer resting on a cut name shows
// it whole.
class GanzerName : public QObject
{
public:
    // The filter is a child of the viewport and goes with it. It keeps references to the list and
    // its content, so both must live at least as long as the filter can still receive events.
    GanzerName(Listenfeld& liste, const Listeninhalt& inhalt)
        : QObject(liste.viewport())
        , zListe(liste)
        , zInhalt(inhalt)
    {
        // An item view gets its tooltip events on the viewport, so the filter sits there. Their
        // positions are then already in the coordinates that indexAt expects.
        liste.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::ToolTip)
            return QObject::eventFilter(objekt, ereignis);
        const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const QModelIndex index = zListe.indexAt(hilfe->pos());
        const qint64 spalte = zInhalt.Spalte(index.column());
        const QString text = index.isValid() ? zInhalt.Zelle(index.row(), spalte) : QString();
        // Six pixels are allowed for the cell's margins: a name 95 pixels wide in a cell of 100
        // counts as cut, because 101 is more than 100.
        if (!text.isEmpty() && zListe.fontMetrics().horizontalAdvance(text) + 6 > zListe.visualRect(index).width())
            QToolTip::showText(hilfe->globalPos(), text, zListe.viewport());
        else
            QToolTip::hideText();
        return true;
    }

private:
    Listenfeld& zListe;
    const Listeninhalt& zInhalt;
};
} // namespace

// Sets up the three columns (hidden student ID, running number, name), the press handling and the
// signals. Rows come later from UpdateUmwahlliste.
void BlockFenster::UmwahllisteEinrichten()
{
    ListenSpalte id;
    id.Versteckt = true;
    ListenSpalte nummer;
    nummer.Ausrichtung = Qt::AlignRight | Qt::AlignVCenter;
    ListenSpalte name;
    zUmwahlinhalt = new Listeninhalt({id, nummer, name}, e.Umwahlliste);
    ListenModell* alt = e.Umwahlliste->Modell();
    e.Umwahlliste->SetzeModell(zUmwahlinhalt);
    e.Umwahlliste->SetzeSpaltenbreiten(QStringLiteral("0,30,*"));
    // The old model was fetched before the exchange and goes only now, when the list no longer
    // uses it.
    delete alt;
    new GanzerName(*e.Umwahlliste, *zUmwahlinhalt);
    zUmwahlzeichner = std::make_unique<Rueckrufzeichner>();
    zUmwahlzeichner->Gedrueckt = [this](qint64 zeile, qint64, const QPoint&) {
        // On the students page the list's own click selects the row; on the
        // others the press leads to the students page, which selects it.
        if (e.Panel->SelectedPanelIndex() == kSchuelerseite)
            return false;
        Umwahlliste_CellPressed(zeile);
        return true;
    };
    e.Umwahlliste->SetzeZeichner(zUmwahlzeichner.get());
    connect(e.Umwahlliste, &Listenfeld::AuswahlGeaendert, this, &BlockFenster::Umwahlliste_SelectionChanged);
    // A change of radio button toggles two buttons, one off and one on. Answering only the one
    // switched on refills the list once.
    connect(zUmwahlAnsicht, &QButtonGroup::idToggled, this, [this](int, bool an) {
        if (an)
            UpdateUmwahlliste(true);
    });
}

// Refills the list from the set that the controller gives for the chosen view. View 2 is refilled
// only when alle is true, so calls with false leave it as it stands.
void BlockFenster::UpdateUmwahlliste(bool alle)
{
    BlockSteuerung& s = *zSteuerung;
    if (!s.zBlockung) {
        zUmwahlinhalt->AllesLoeschen();
        return;
    }
    const int oben = e.Umwahlliste->verticalScrollBar()->value();
    const qint64 ansicht = zUmwahlAnsicht->checkedId();
    if (ansicht == 2 && !alle)
        return;
    const bool schuelerseite = e.Panel->SelectedPanelIndex() == kSchuelerseite;
    const Menge menge = s.Umwahlmenge(ansicht, e.CheckBoxNurTeilblockung->isChecked() && !schuelerseite);
    // The flag keeps Umwahlliste_SelectionChanged quiet while rows are selected here. Its old
    // value is put back instead of false, so a caller that had already set it stays protected.
    const bool vorher = zEintragen;
    zEintragen = true;
    zUmwahlinhalt->AllesLoeschen();
    bool getroffen = false;
    // Counts the listed rows, not the students: if students 2, 5 and 9 are in the set, they get
    // the numbers 1, 2 and 3.
    qint64 nummer = 1;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    for (qint64 i = 1; i <= liste.AnzahlSchueler(); ++i) {
        const qint64 id = liste.SchuelerID(i);
        if (!menge.Enthalten(id))
            continue;
        const qint64 zeile =
            zUmwahlinhalt->NeueZeile({QString::number(id), QString::number(nummer), liste.LiefereSchuelerName(i)});
        if (id == s.zAktSchuelerID) {
            e.Umwahlliste->ZeileAuswaehlen(zeile);
            getroffen = true;
        }
        ++nummer;
    }
    e.Umwahlliste->verticalScrollBar()->setValue(oben);
    zEintragen = vorher;
    // On the students page the shown student must be in the list. If not, the choice is dropped
    // and the page is filled again without one.
    if (!getroffen && schuelerseite) {
        s.zAktSchuelerID = -1;
        OrganisationsdatenEintragen();
    }
}

void BlockFenster::Umwahlliste_CellPressed(qint64 zeile)
{
    if (e.Panel->SelectedPanelIndex() == kSchuelerseite || zeile < 0 || zeile >= zUmwahlinhalt->Zeilenzahl())
        return;
    // The student is set before the page changes, so whatever is filled by the change already
    // finds the new one.
    zSteuerung->zAktSchuelerID = zUmwahlinhalt->Zelle(zeile, 0).toLongLong();
    e.Panel->SetzeSelectedPanelIndex(kSchuelerseite);
}

void BlockFenster::Umwahlliste_SelectionChanged()
{
    // Row changes made by a refill are not the user's choice, and on the other pages
    // Umwahlliste_CellPressed does the work.
    if (zEintragen || e.Panel->SelectedPanelIndex() != kSchuelerseite)
        return;
    const qint64 zeile = e.Umwahlliste->AusgewaehlteZeile();
    if (zeile < 0)
        return;
    zSteuerung->zAktSchuelerID = zUmwahlinhalt->Zelle(zeile, 0).toLongLong();
    OrganisationsdatenEintragen();
}
