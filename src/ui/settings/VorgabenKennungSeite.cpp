#include "ui/settings/VorgabenKennungSeite.h"

#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/settings/VorgabenDaten.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>

using namespace Entwurf;

namespace
{
enum Spalte : qint64 { SpalteID = 0, SpalteName = 1, SpalteKennung = 2 };
} // namespace

bool Kennungsinhalt::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    return Frei && spalte == SpalteKennung && Listeninhalt::Bearbeitbar(zeile, spalte);
}

VorgabenKennungSeite::VorgabenKennungSeite(VorgabenDaten& fenster, QWidget* parent)
    : VorgabenDatenSeite(fenster, parent)
{
    ListboxKennung = Platz(new Listenfeld(this), "ListboxKennung", {31, 24, 315, 461}, true);
    Inhalt = new Kennungsinhalt({ListenSpalte {QString(), true}, ListenSpalte {QStringLiteral("Name")},
                                 ListenSpalte {QStringLiteral("Kennung"), false, Qt::AlignLeft | Qt::AlignVCenter,
                                               ListenSpalte::Art::Bearbeitbar}},
                                ListboxKennung);
    ListboxKennung->SetzeModell(Inhalt);
    ListboxKennung->SetzeSpaltenbreiten(QStringLiteral("0,220,80"));
    ListboxKennung->SetzeZeilenhoehe(18);
    ListboxKennung->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListboxKennung->SetzeGitter(true, true);
    ListboxKennung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxKennung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListboxKennung->setFocusPolicy(Qt::StrongFocus);
    ListboxKennung->SetzeZeichner(this);
    ListboxKennung->installEventFilter(this);
    connect(ListboxKennung, &Listenfeld::ZellTextGeaendert, this, &VorgabenKennungSeite::ListboxKennung_CellTextChanged);

    LabelWarnung = Platz(
        Beschriftung(this,
                     QStringLiteral("ACHTUNG!\rÜber die Kennung kann jede Schülerin und jeder Schüler (ggfs. auch "
                                    "außerhalb von KUVRA) eindeutig identifiziert werden.\rUm Probleme beim "
                                    "Datenaustausch mit anderen Anwendungen oder den Daten anderer Jahrgangsstufen zu "
                                    "vermeiden, sollten Sie sicher sein, dass Änderungen der Kennung an dieser Stelle "
                                    "abgestimmt sind.\rWenn Sie die Checkbox aktivieren, können Sie Änderungen "
                                    "vornehmen. Wenn Sie sie deaktivieren, werden ungesicherte Änderungen rückgängig "
                                    "gemacht.")
                         .replace(u'\r', u'\n'),
                     Schrift(QStringLiteral("Arial"), 13)),
        "LabelWarnung", {365, 45, 340, 220});
    LabelWarnung->setWordWrap(true);
    LabelWarnung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelWarnung->setStyleSheet(QStringLiteral("color: red;"));

    CheckKennungAendern =
        Platz(new QCheckBox(QStringLiteral("Ich möchte die Kennungen ändern!"), this), "CheckKennungAendern",
              {365, 280, 297, 20});
    CheckKennungAendern->setFont(Systemschrift());
    connect(CheckKennungAendern, &QCheckBox::toggled, this, &VorgabenKennungSeite::CheckKennungAendern_ValueChanged);

    LabelFehler = Platz(Beschriftung(this, QString()), "LabelFehler", {365, 45, 340, 220});
    LabelFehler->setWordWrap(true);
    LabelFehler->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelFehler->setStyleSheet(QStringLiteral("color: red;"));
    LabelFehler->hide();
    setTabOrder(ListboxKennung, CheckKennungAendern);
}

bool VorgabenKennungSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ListboxKennung) {
        if (ereignis->type() == QEvent::FocusIn)
            Menuebefehle::EditUmschalten(true);
        else if (ereignis->type() == QEvent::FocusOut)
            Menuebefehle::EditUmschalten(false);
    }
    return VorgabenDatenSeite::eventFilter(objekt, ereignis);
}

void VorgabenKennungSeite::InitKennung()
{
    Fenster.zEintragen = true;
    // Clearing the switch reloads the pane through its handler once more,
    // which finds it cleared.
    CheckKennungAendern->setChecked(false);
    Fenster.zEintragen = true;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    Inhalt->Neuaufbau([&] {
        Inhalt->AllesLoeschen();
        for (qint64 p = 1; p <= liste.AnzahlSchueler(); ++p) {
            const std::shared_ptr<Schueler> s = liste.Zeigen(p);
            if (s)
                Inhalt->NeueZeile({QString::number(s->internID), s->Name(), s->SchildKennung});
        }
    });
    Fenster.SpeicherbildSetzen("ToolKennungSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemKennung"));
    Fenster.NichtGeaendert();
    Fenster.zEintragen = false;
}

void VorgabenKennungSeite::CheckKennungAendern_ValueChanged()
{
    const bool frei = CheckKennungAendern->isChecked();
    if (frei) {
        Inhalt->Frei = true;
        LabelWarnung->hide();
        LabelFehler->clear();
        LabelFehler->show();
        return;
    }
    Inhalt->Frei = false;
    // An identifier being edited is taken into the list before the reload.
    ListboxKennung->setCurrentIndex({});
    if (!Fenster.zEintragen)
        InitKennung();
    LabelWarnung->show();
    LabelFehler->hide();
}

void VorgabenKennungSeite::ListboxKennung_CellTextChanged(qint64, qint64)
{
    if (Fenster.zEintragen)
        return;
    Fenster.Geaendert();
    LabelFehler->clear();
}

void VorgabenKennungSeite::AktiviereEditZelle(qint64 zeile)
{
    if (zeile < 0 || zeile >= Inhalt->Zeilenzahl())
        return;
    // An editor open elsewhere takes its text into its row first.
    ListboxKennung->setCurrentIndex(Inhalt->index(int(zeile), int(Inhalt->Ansichtsspalte(SpalteName))));
    ListboxKennung->ZeileAuswaehlen(zeile);
    ListboxKennung->ZelleBearbeiten(zeile, SpalteKennung);
}

bool VorgabenKennungSeite::CellKeyDown(qint64 zeile, qint64, const QKeyEvent& taste)
{
    const qint64 letzte = Inhalt->Zeilenzahl() - 1;
    qint64 ziel = -1;
    switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        ziel = zeile + 1 > letzte ? 0 : zeile + 1;
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        ziel = zeile - 1 < 0 ? letzte : zeile - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ziel = zeile;
        break;
    default:
        return false;
    }
    // The editor is closed with its text first; the target row's opens once
    // the key has been handled.
    ListboxKennung->setCurrentIndex(Inhalt->index(int(zeile), int(Inhalt->Ansichtsspalte(SpalteName))));
    QMetaObject::invokeMethod(this, [this, ziel] { AktiviereEditZelle(ziel); }, Qt::QueuedConnection);
    return true;
}

void VorgabenKennungSeite::CellEditorOpened(qint64, qint64, QLineEdit& editor)
{
    // The document keeps the identifier as a short text: a longer one is
    // refused as it is typed, so that two identifiers never become equal by
    // being cut at the save.
    Bytegrenze::Setzen(editor, Basisdaten::kFeldBytes);
}

bool VorgabenKennungSeite::DoppelVorhanden()
{
    const qint64 n = Inhalt->Zeilenzahl();
    for (qint64 i = 0; i < n; ++i) {
        const QString kennung = Inhalt->Zelle(i, SpalteKennung);
        if (kennung.isEmpty())
            continue;
        const QString id = Inhalt->Zelle(i, SpalteID);
        for (qint64 j = i + 1; j < n; ++j) {
            if (Inhalt->Zelle(j, SpalteID) == id ||
                kennung.compare(Inhalt->Zelle(j, SpalteKennung), Qt::CaseInsensitive) != 0)
                continue;
            AktiviereEditZelle(j);
            LabelFehler->setText(QStringLiteral("Die Kennungen von ") + Inhalt->Zelle(i, SpalteName) +
                                 QStringLiteral(" und ") + Inhalt->Zelle(j, SpalteName) +
                                 QStringLiteral(" sind identisch!"));
            LabelWarnung->hide();
            LabelFehler->show();
            return true;
        }
    }
    return false;
}

bool VorgabenKennungSeite::SpeichernID(bool fragen)
{
    // A cell being edited counts with the text typed so far.
    ListboxKennung->setCurrentIndex({});
    if (DoppelVorhanden())
        return false;
    if (const Sicherung antwort =
            Fenster.Seitenfrage(fragen, QStringLiteral("Kennungen speichern?"),
                                QStringLiteral("Sollen die Änderungen der Schüler-Kennungen gespeichert werden?"));
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    QHash<qint64, std::shared_ptr<Schueler>> nachID;
    for (qint64 p = 1; p <= liste.AnzahlSchueler(); ++p) {
        if (std::shared_ptr<Schueler> s = liste.Zeigen(p))
            nachID.insert(s->internID, s);
    }
    for (qint64 zeile = 0; zeile < Inhalt->Zeilenzahl(); ++zeile) {
        if (std::shared_ptr<Schueler> s = nachID.value(Inhalt->Zelle(zeile, SpalteID).toLongLong()))
            s->SchildKennung = Inhalt->Zelle(zeile, SpalteKennung);
    }
    KUVRADaten::alleSchueler->KennungenGeaendert();
    Nachrichtenzentrum::MessageNeueKennungen();
    Fenster.NichtGeaendert();
    return true;
}
