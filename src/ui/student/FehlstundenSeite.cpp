#include "ui/student/FehlstundenSeite.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/Darstellung.h"
#include "student/Basisdaten.h"
#include "student/Fehlstunden.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "ui/controls/Stundengrenze.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/Zellenmodell.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using Seitenlayout::Platzieren;

namespace
{
constexpr qint64 kLetzteSpalte = 12;
constexpr qint64 kHalbjahre = 6;

// The half-year of a data column: columns 1 and 2 belong to half-year 1.
qint64 HalbjahrVonSpalte(qint64 spalte)
{
    return (spalte + 1) / 2;
}

QPushButton* Kopfknopf(QWidget* eltern, const QString& text)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setFocusPolicy(Qt::NoFocus);
    return knopf;
}
} // namespace

FehlstundenSeite::FehlstundenSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Fehlstd"), initLaeuft, parent)
    , zZeichner(std::make_unique<Zellenzeichner>())
{
    QList<ListenSpalte> spalten {ListenSpalte {}};
    for (qint64 c = 1; c <= kLetzteSpalte; ++c)
        spalten.append({QString(), false, Qt::AlignHCenter | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar});
    zModell = new Zellenmodell(spalten, this);
    zModell->Zeilen = [this] { return zSchueler ? zSchueler->Laufbahn->FachdatenMax() + 1 : 0; };
    zModell->Zelle = [this](qint64 zeile, qint64 spalte) { return Zellentext(zeile, spalte); };
    zModell->Editierbar = [this](qint64 zeile, qint64 spalte) { return VorhandenerKurs(zeile, spalte) != nullptr; };
    zModell->Setzen = [this](qint64 zeile, qint64 spalte, const QString& text) {
        return FehlListe_CellAction(zeile, spalte, text);
    };

    zFehlListe = Platzieren(new Listenfeld(this), "FehlListe", 41, 79, 660, 420);
    zFehlListe->setFont(Seitenlayout::Schrift(QStringLiteral("Arial"), 12));
    zFehlListe->SetzeModell(zModell);
    zFehlListe->SetzeUeberschriftZeigen(false);
    zFehlListe->SetzeZeilenhoehe(20);
    zFehlListe->SetzeGitter(false, true);
    zFehlListe->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    zFehlListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zFehlListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zFehlListe->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zFehlListe->SetzeSpaltenbreiten(QStringLiteral("239,35,35,35,35,35,35,35,35,35,35,35,35"));
    zFehlListe->setFocusPolicy(Qt::ClickFocus);
    zZeichner->Hintergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
        return FehlListe_PaintCellBackground(g, zeile, spalte, r);
    };
    zZeichner->Vordergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
        return FehlListe_PaintCellText(g, zeile, spalte, r);
    };
    zZeichner->Gedrueckt = [this](qint64 zeile, qint64 spalte, const QPoint&) {
        return FehlListe_CellPressed(zeile, spalte);
    };
    zZeichner->Taste = [this](qint64 zeile, qint64 spalte, const QKeyEvent& taste) {
        return FehlListe_CellKeyDown(zeile, spalte, taste);
    };
    zFehlListe->SetzeZeichner(zZeichner.get());
    // Digits are not filtered while typing; the end of the edit reads the number.
    auto* delegat = new Zellendelegat(zFehlListe);
    delegat->SetzeZeichner(zZeichner.get());
    zFehlListe->setItemDelegate(delegat);
    connect(zFehlListe, &Listenfeld::ZelleBearbeitet, this, [this] { emit Geaendert(false); });

    zBevFehlFach = Platzieren(Kopfknopf(this, QStringLiteral("Fach")), "BevFehlFach", 41, 56, 240, 22);
    zBevFehlFach->setStyleSheet(QStringLiteral("text-align: left; padding-left: 5px;"));
    for (qint64 h = 1; h <= kHalbjahre; ++h)
        zBevFehlHalbjahr.append(Platzieren(Kopfknopf(this, QStringLiteral("Namenlos")), "BevFehlHalbjahr",
                                           int(281 + 70 * (h - 1)), 56, 70, 22));

    const QFont arial = Seitenlayout::Schrift(QStringLiteral("Arial"), 12);
    QWidget* vorher = nullptr;
    for (qint64 h = 1; h <= kHalbjahre; ++h) {
        for (bool unentschuldigt : {false, true}) {
            auto* feld = Platzieren(new QLineEdit(this), unentschuldigt ? "EditUFehl" : "EditFehl",
                                    int((unentschuldigt ? 316 : 281) + 70 * (h - 1)), 505, 35, 22);
            feld->setAlignment(Qt::AlignCenter);
            feld->setFont(arial);
            feld->setProperty("Index", h);
            feld->setContextMenuPolicy(Qt::CustomContextMenu);
            // A sum is read whole when its field is left, as the cells read
            // their hours: no key is refused on the way.
            feld->installEventFilter(this);
            connect(feld, &QLineEdit::textChanged, this, [this, feld] { Summenfeld_TextChanged(feld); });
            connect(feld, &QWidget::customContextMenuRequested, this,
                    [this, feld](const QPoint& punkt) { Summenmenue(feld, punkt); });
            (unentschuldigt ? zEditUFehl : zEditFehl).append(feld);
            if (vorher)
                setTabOrder(vorher, feld);
            vorher = feld;
        }
    }
    zCheckFehlSumme =
        Platzieren(new QCheckBox(QStringLiteral("Fehlstunden manuell"), this), "CheckFehlSumme", 41, 505, 205, 22);
    zCheckFehlSumme->setFont(Seitenlayout::Schrift(QString(), 12));
    setTabOrder(vorher, zCheckFehlSumme);
    connect(zCheckFehlSumme, &QCheckBox::toggled, this, &FehlstundenSeite::CheckFehlSumme_ValueChanged);

    HalbjahrBeschriftungen();
    FehlSummenAktivieren();
}

FehlstundenSeite::~FehlstundenSeite()
{
    zFehlListe->SetzeZeichner(nullptr);
    if (auto* delegat = qobject_cast<ListenDelegate*>(zFehlListe->itemDelegate()))
        delegat->SetzeZeichner(nullptr);
}

QLineEdit* FehlstundenSeite::EditFehl(qint64 h) const
{
    return h >= 1 && h <= zEditFehl.size() ? zEditFehl.at(h - 1) : nullptr;
}

QLineEdit* FehlstundenSeite::EditUFehl(qint64 h) const
{
    return h >= 1 && h <= zEditUFehl.size() ? zEditUFehl.at(h - 1) : nullptr;
}

QPushButton* FehlstundenSeite::BevFehlHalbjahr(qint64 h) const
{
    return h >= 1 && h <= zBevFehlHalbjahr.size() ? zBevFehlHalbjahr.at(h - 1) : nullptr;
}

void FehlstundenSeite::HalbjahrBeschriftungen()
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    for (qint64 h = 1; h <= kHalbjahre; ++h)
        BevFehlHalbjahr(h)->setText(apo && h <= apo->HalbjahrMax() ? apo->HalbjahrKuerzel(h) : QString());
}

void FehlstundenSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    UpdateFehlListe();
    zFuellt = true;
    zCheckFehlSumme->setChecked(schueler.Basis->Fehlstd->Manuell);
    zFuellt = false;
    FehlSummenAktivieren();
    UpdateFehlSummen();
}

bool FehlstundenSeite::Uebernehmen()
{
    Seitenlayout::EditorBeenden(*zFehlListe);
    // A sum still being typed is read as when its field is left; what it
    // refuses keeps the page shown and the student unsaved.
    bool genommen = true;
    for (QLineEdit* feld : zEditFehl + zEditUFehl)
        genommen = SummeLesen(feld) && genommen;
    if (zSchueler) {
        UpdateFehlListe();
        UpdateFehlSummen();
    }
    return genommen;
}

std::shared_ptr<Kurs> FehlstundenSeite::VorhandenerKurs(qint64 zeile, qint64 spalte) const
{
    if (!zSchueler || spalte < 1 || spalte > kLetzteSpalte)
        return nullptr;
    const FachDatenPtr fach = zSchueler->Laufbahn->FachdatenZeigen(zeile);
    const qint64 h = HalbjahrVonSpalte(spalte);
    return fach && fach->KursVorhanden(h) ? fach->KursZeigen(h) : nullptr;
}

QString FehlstundenSeite::Zellentext(qint64 zeile, qint64 spalte) const
{
    const KursPtr k = VorhandenerKurs(zeile, spalte);
    if (!k)
        return {};
    return QString::number(spalte % 2 == 1 ? k->Fehl : k->UnentFehl);
}

void FehlstundenSeite::UpdateFehlListe()
{
    zModell->Neu();
}

void FehlstundenSeite::UpdateFehlSummen()
{
    if (!zSchueler)
        return;
    zFuellt = true;
    const Fehlstunden& f = *zSchueler->Basis->Fehlstd;
    const LaufbahnDaten& laufbahn = *zSchueler->Laufbahn;
    for (qint64 h = 1; h <= kHalbjahre; ++h) {
        EditFehl(h)->setText(QString::number(f.Manuell ? f.FehlStundenLiefern(h) : laufbahn.Fehlstunden(h)));
        EditUFehl(h)->setText(QString::number(f.Manuell ? f.UFehlStundenLiefern(h) : laufbahn.FehlstundenUnent(h)));
    }
    zFuellt = false;
}

void FehlstundenSeite::FehlSummenAktivieren()
{
    const bool manuell = zSchueler && zSchueler->Basis->Fehlstd->Manuell;
    for (QLineEdit* feld : zEditFehl + zEditUFehl)
        feld->setReadOnly(!manuell);
}

void FehlstundenSeite::CheckFehlSumme_ValueChanged()
{
    if (Fuellt() || !zSchueler)
        return;
    zSchueler->Basis->Fehlstd->Manuell = zCheckFehlSumme->isChecked();
    zSchueler->GeaendertBasis();
    FehlSummenAktivieren();
    UpdateFehlSummen();
    emit Geaendert(false);
}

qint64 FehlstundenSeite::GespeicherteSumme(QLineEdit* feld) const
{
    const qint64 h = feld->property("Index").toLongLong();
    const Fehlstunden& f = *zSchueler->Basis->Fehlstd;
    return zEditFehl.contains(feld) ? f.FehlStundenLiefern(h) : f.UFehlStundenLiefern(h);
}

void FehlstundenSeite::Summenfeld_TextChanged(QLineEdit* feld)
{
    if (Fuellt() || !zSchueler || feld->isReadOnly())
        return;
    // The text is read when the field is left; until then the student counts
    // as edited, so that "Sichern" reads it and closing asks.
    if (feld->text() != QString::number(GespeicherteSumme(feld))) {
        zSchueler->GeaendertBasis();
        emit Geaendert(false);
    }
}

bool FehlstundenSeite::SummeLesen(QLineEdit* feld)
{
    if (!zSchueler || feld->isReadOnly())
        return true;
    const qint64 gespeichert = GespeicherteSumme(feld);
    if (feld->text() == QString::number(gespeichert))
        return true;
    zFuellt = true;
    const std::optional<qint64> wert = Stundengrenze::Lesen(*feld, gespeichert);
    zFuellt = false;
    if (!wert) {
        if (feld->isVisible())
            feld->setFocus(Qt::OtherFocusReason);
        return false;
    }
    SummeSpeichern(feld, *wert);
    return true;
}

void FehlstundenSeite::SummeSpeichern(QLineEdit* feld, qint64 wert)
{
    zFuellt = true;
    Stundengrenze::Zeigen(*feld, wert);
    zFuellt = false;
    if (wert == GespeicherteSumme(feld))
        return;
    const qint64 h = feld->property("Index").toLongLong();
    Fehlstunden& f = *zSchueler->Basis->Fehlstd;
    if (zEditFehl.contains(feld))
        f.FehlStundenSpeichern(wert, h);
    else
        f.UFehlstundenSpeichern(wert, h);
    zSchueler->GeaendertBasis();
    emit Geaendert(false);
}

void FehlstundenSeite::SummeUebernehmen(QLineEdit* feld)
{
    // A field that shows the computed sum takes nothing.
    if (!zSchueler || !feld || feld->isReadOnly())
        return;
    const qint64 h = feld->property("Index").toLongLong();
    const LaufbahnDaten& laufbahn = *zSchueler->Laufbahn;
    const qint64 summe = zEditFehl.contains(feld) ? laufbahn.Fehlstunden(h) : laufbahn.FehlstundenUnent(h);
    // A sum the record cannot hold is refused as a typed one is, and the
    // field keeps its hours.
    if (!Feldgrenzen::StundenPassen(summe)) {
        zFuellt = true;
        Stundengrenze::Ablehnen(*feld, GespeicherteSumme(feld), Feldgrenzen::Stundengrund(QString::number(summe)));
        zFuellt = false;
        return;
    }
    SummeSpeichern(feld, summe);
}

void FehlstundenSeite::Summenmenue(QLineEdit* feld, const QPoint& punkt)
{
    QMenu* menue = feld->createStandardContextMenu();
    menue->addSeparator();
    QAction* summe = menue->addAction(QStringLiteral("Summe der Kurse übernehmen"));
    summe->setEnabled(!feld->isReadOnly());
    connect(summe, &QAction::triggered, this, [this, feld] { SummeUebernehmen(feld); });
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(feld->mapToGlobal(punkt));
}

bool FehlstundenSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Leaving a sum reads it; the field's own menu and another window taking
    // the activation leave it as typed.
    if (ereignis->type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        if (auto* feld = qobject_cast<QLineEdit*>(objekt);
            feld && grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            SummeLesen(feld);
    }
    // The Option-click on a sum field takes the computed sum; the click then
    // goes on to the field as usual.
    if (ereignis->type() == QEvent::MouseButtonPress) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->modifiers().testFlag(Qt::AltModifier))
            SummeUebernehmen(qobject_cast<QLineEdit*>(objekt));
    }
    return SchuelerSeite::eventFilter(objekt, ereignis);
}

void FehlstundenSeite::Bearbeiten(qint64 zeile, qint64 spalte)
{
    // Editing a cell selects no row.
    zFehlListe->ZelleBearbeiten(zeile, spalte);
    zFehlListe->AuswahlAufheben();
}

bool FehlstundenSeite::FehlListe_CellPressed(qint64 zeile, qint64 spalte)
{
    if (VorhandenerKurs(zeile, spalte))
        Bearbeiten(zeile, spalte);
    // Clicks never select rows.
    return true;
}

bool FehlstundenSeite::FehlListe_CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    if (spalte == 0)
        return true;
    if (taste.key() != Qt::Key_Tab && taste.key() != Qt::Key_Backtab)
        return false;
    QLineEdit* editor = Seitenlayout::OffenerEditor(*zFehlListe);
    if (editor && editor->text() != Zellentext(zeile, spalte)) {
        // The entry is checked before the editor moves on; a refused one
        // keeps the editor on its cell.
        if (!FehlListe_CellAction(zeile, spalte, editor->text())) {
            editor->setText(Zellentext(zeile, spalte));
            editor->selectAll();
            emit Geaendert(false);
            return true;
        }
        editor->setText(Zellentext(zeile, spalte));
        emit Geaendert(false);
    }
    if (spalte % 2 == 1) {
        Bearbeiten(zeile, spalte + 1);
        return true;
    }
    const qint64 letzteZeile = zModell->Zeilenzahl() - 1;
    qint64 z = zeile;
    qint64 s = spalte - 1;
    // Ends at the latest on the course just edited, which is taken.
    for (qint64 schritt = 0; schritt <= (letzteZeile + 1) * 6 + 1; ++schritt) {
        ++z;
        if (z > letzteZeile) {
            z = 0;
            s = s + 2 > kLetzteSpalte ? 1 : s + 2;
        }
        if (VorhandenerKurs(z, s)) {
            Bearbeiten(z, s);
            return true;
        }
    }
    return true;
}

bool FehlstundenSeite::FehlListe_CellAction(qint64 zeile, qint64 spalte, const QString& text)
{
    const KursPtr k = VorhandenerKurs(zeile, spalte);
    if (!k || text == Zellentext(zeile, spalte))
        return false;
    const std::optional<qint64> stunden = Feldgrenzen::GetippteStunden(text);
    const bool gesamt = spalte % 2 == 1;
    if (!stunden) {
        // No hours the course can store: the stored value comes back, and
        // the cell, edited again, says why.
        Dialoge::Signalton();
        Seitenlayout::SpaeterBearbeiten(zFehlListe, zeile, spalte, Feldgrenzen::Stundengrund(text));
        return false;
    }
    const qint64 v = *stunden;
    if (gesamt ? k->UnentFehl > v : v > k->Fehl) {
        // Unexcused hours stay within the total: the stored value comes back
        // and the cell is edited again.
        Dialoge::Signalton();
        Seitenlayout::SpaeterBearbeiten(zFehlListe, zeile, spalte);
        return false;
    }
    (gesamt ? k->Fehl : k->UnentFehl) = v;
    UpdateFehlSummen();
    zSchueler->GeaendertZusatz();
    return true;
}

bool FehlstundenSeite::FehlListe_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)
{
    if (spalte == 0 && zFehlListe->ZeileAusgewaehlt(zeile))
        g.fillRect(r, QColor(0x00, 0xC8, 0x00));
    // The vertical grid lines only.
    g.save();
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    g.drawLine(r.topRight(), r.bottomRight());
    g.restore();
    return true;
}

bool FehlstundenSeite::FehlListe_PaintCellText(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)
{
    if (spalte != 0) {
        g.setPen(Qt::black);
        return false;
    }
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const FachDatenPtr fach = zSchueler ? zSchueler->Laufbahn->FachdatenZeigen(zeile) : nullptr;
    if (!apo || !fach)
        return true;
    const Darstellung d = fach->Fachmarkierung ? apo->FachDarstellung(*fach->Fachmarkierung) : Darstellung();
    g.save();
    if (d.Farbe != QColor(0xFF, 0xFF, 0xFF))
        g.fillRect(r, d.Farbe);
    QFont schrift = g.font();
    schrift.setBold(false);
    schrift.setItalic(false);
    schrift.setUnderline(false);
    g.setFont(schrift);
    g.setPen(Qt::black);
    const int grundlinie = r.top() + 14;
    g.drawText(r.left() + 5, grundlinie, d.Zeichen);
    schrift.setBold(d.fett);
    schrift.setItalic(d.kursiv);
    schrift.setUnderline(d.unterstrichen);
    g.setFont(schrift);
    g.drawText(r.left() + 25, grundlinie, fach->Fachkuerzel);
    g.drawText(r.left() + 65, grundlinie, apo->FachNameVonKuerzel(fach->Fachkuerzel));
    // The grid line over the marking colour.
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    g.drawLine(r.topRight(), r.bottomRight());
    g.restore();
    return true;
}
