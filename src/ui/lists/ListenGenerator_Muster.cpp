#include "ui/lists/ListenGenerator.h"

#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// The sample table's rows: row 0 the headings (centred, bold, edited in
// place), row 1 the example values in the column's alignment and styles,
// rows 2 and 3 empty.
class MusterInhalt : public Listeninhalt
{
public:
    MusterInhalt(const EinfacheTabelle& t, QObject* parent)
        : Listeninhalt(Spalten(t.SpaltenAnzahl()), parent)
        , zSchrift(t.Schriftart)
    {
        zSchrift.setPixelSize(int(std::clamp<qint64>(t.Schriftgroesse, 1, 400)));
        for (const EinfacheSpaltePtr& s : t.Spalten())
            zSpalten.push_back(*s);
    }

    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override
    {
        return zeile == 0 && spalte >= 0 && spalte < Spaltenzahl();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const qint64 z = index.row();
        const qint64 s = Spalte(index.column());
        if (s < 0 || s >= qint64(zSpalten.size()))
            return Listeninhalt::data(index, role);
        const EinfacheSpalte& sp = zSpalten.at(size_t(s));
        if (role == Qt::FontRole) {
            QFont f = zSchrift;
            if (z == 0)
                f.setBold(true);
            else if (z == 1) {
                f.setBold(sp.Fett || sp.Markierung);
                f.setItalic(sp.Kursiv);
                f.setUnderline(sp.Unterstrichen);
            }
            return f;
        }
        if (role == Qt::TextAlignmentRole) {
            if (z == 0)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            Qt::Alignment a = Qt::AlignLeft;
            switch (sp.Alignment()) {
            case Spaltenausrichtung::Zentriert: a = Qt::AlignHCenter; break;
            case Spaltenausrichtung::Rechts:
            case Spaltenausrichtung::Dezimal: a = Qt::AlignRight; break;
            default: break;
            }
            return QVariant::fromValue(a | Qt::AlignVCenter);
        }
        return Listeninhalt::data(index, role);
    }

private:
    static QList<ListenSpalte> Spalten(qint64 n)
    {
        QList<ListenSpalte> spalten;
        for (qint64 i = 0; i < std::max<qint64>(n, 1); ++i)
            spalten << ListenSpalte {};
        return spalten;
    }
    QFont zSchrift;
    std::vector<EinfacheSpalte> zSpalten;
};
} // namespace

qint64 ListenGenerator::SpaltenLinks(qint64 spalte) const
{
    qint64 x = 0;
    for (qint64 i = 0; i < spalte && i < zTabelle->SpaltenAnzahl(); ++i)
        x += zTabelle->Spalte(i)->Breite;
    return x;
}

void ListenGenerator::Update()
{
    if (zTabelle) {
        UpdateMusterTabelle();
        NeuePositionen();
        RollbalkenEinstellen();
        EditUeberschrift->setVisible(true);
    } else {
        MusterTabelle->hide();
        EditUeberschrift->hide();
        MarkAktuelleSpalte->hide();
        ScrollBarX->hide();
    }
    ToolAnpassen();
}

void ListenGenerator::UpdateMusterTabelle()
{
    if (!zTabelle)
        return;
    MusterTabelle->show();
    const int scroll = MusterTabelle->horizontalScrollBar()->value();
    auto* neu = new MusterInhalt(*zTabelle, MusterTabelle);
    for (int z = 0; z < 4; ++z)
        neu->NeueZeile();
    for (qint64 s = 0; s < zTabelle->SpaltenAnzahl(); ++s) {
        neu->SetzeZelle(0, s, zTabelle->Spalte(s)->Ueberschrift);
        neu->SetzeZelle(1, s, zTabelle->Spalte(s)->DatenBeispiel());
    }
    Listeninhalt* alt = zMusterInhalt;
    zMusterInhalt = neu;
    MusterTabelle->SetzeModell(neu);
    MusterTabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (alt)
        alt->deleteLater();
    MusterTabelle->SetzeGitter(zTabelle->LinienHorizontal, zTabelle->LinienVertikal);
    MusterTabelle->horizontalHeader()->setMinimumSectionSize(10);
    const qint64 hoehe = std::clamp<qint64>(zTabelle->ReihenHoehe, 1, 400);
    MusterTabelle->SetzeZeilenhoehe(int(hoehe));
    MusterTabelle->resize(MusterTabelle->width(), int(std::min<qint64>(4 * hoehe + 2, 160)));
    MusterTabelle->SetzeSpaltenbreiten(zTabelle->BreitenString());
    MusterTabelle->horizontalScrollBar()->setValue(scroll);
}

void ListenGenerator::SetzeAktuelleSpalte(qint64 n)
{
    zTabelle->AktuelleSpalte = n;
    MarkiereAktuelleSpalte();
    ListeSpalteEintragen();
}

void ListenGenerator::MarkiereAktuelleSpalte()
{
    if (!zTabelle)
        return;
    const EinfacheSpaltePtr s = zTabelle->Spalte(zTabelle->AktuelleSpalte);
    const qint64 tabLinks = MusterTabelle->x();
    qint64 links = tabLinks - MusterTabelle->horizontalScrollBar()->value() + SpaltenLinks(zTabelle->AktuelleSpalte);
    qint64 breite = s ? s->Breite : 0;
    if (links < tabLinks) {
        breite = std::max<qint64>(0, breite - (tabLinks - links));
        links = tabLinks;
    }
    const qint64 rechts = tabLinks + MusterTabelle->width();
    if (links + breite > rechts)
        breite = std::max<qint64>(0, rechts - links);
    MarkAktuelleSpalte->setGeometry(int(links), MarkAktuelleSpalte->y(), int(breite), MarkAktuelleSpalte->height());
    MarkAktuelleSpalte->setVisible(true);
    MarkAktuelleSpalte->raise();
}

void ListenGenerator::RollbalkenEinstellen()
{
    if (zTabelle && zMaxBreite < zTabelle->Gesamtbreite()) {
        const qint64 max = zTabelle->Gesamtbreite() - zMaxBreite;
        ScrollBarX->move(ScrollBarX->x(), MusterTabelle->y() + MusterTabelle->height());
        ScrollBarX->setMaximum(int(max));
        ScrollBarX->setValue(MusterTabelle->horizontalScrollBar()->value());
        ScrollBarX->setSingleStep(int(std::max<qint64>(1, max / 4)));
        ScrollBarX->setPageStep(int(std::max<qint64>(1, max / 4)));
        ScrollBarX->show();
    } else
        ScrollBarX->hide();
}

void ListenGenerator::NeuePositionen()
{
    const int teiler = Teiler->x();
    TabPanelListen->resize(std::max(0, teiler - 27), TabPanelListen->height());
    zMaxBreite = Inhalt->width() - teiler - 32;
    GroupBoxEigenschaften->move(teiler + 12, GroupBoxEigenschaften->y());
    GroupBoxInhalte->move(teiler + 300, GroupBoxInhalte->y());
    if (!zTabelle)
        return;
    const int w = int(std::max<qint64>(0, std::min(zTabelle->Gesamtbreite(), zMaxBreite)));
    MusterTabelle->setGeometry(teiler + 12, MusterTabelle->y(), w, MusterTabelle->height());
    EditUeberschrift->setGeometry(teiler + 12, EditUeberschrift->y(), w, EditUeberschrift->height());
    ScrollBarX->setGeometry(teiler + 12, ScrollBarX->y(), w, ScrollBarX->height());
    MarkiereAktuelleSpalte();
}

void ListenGenerator::UpdateUeberschrift()
{
    eintragen = true;
    if (zTabelle)
        EditUeberschrift->setText(zTabelle->TabellenUeberschrift);
    eintragen = false;
}

void ListenGenerator::EditUeberschrift_TextChanged(const QString& text)
{
    if (eintragen || !zTabelle)
        return;
    zTabelle->TabellenUeberschrift = text;
    zTabelle->Geaendert();
    ToolAnpassen();
}

bool ListenGenerator::MusterTabelle_CellPressed(qint64 zeile, qint64 spalte, bool option)
{
    if (!zTabelle || spalte < 0 || spalte >= zTabelle->SpaltenAnzahl())
        return true;
    if (option && zTabelle->SpaltenAnzahl() >= 2 && spalte == zTabelle->AktuelleSpalte) {
        zTabelle->LoescheSpalte();
        ListeTabelleEintragen();
        SetzeAktuelleSpalte(0);
        Update();
        return true;
    }
    SetzeAktuelleSpalte(spalte);
    if (zeile == 0)
        MusterTabelle->ZelleBearbeiten(0, spalte);
    else if (SpalteZiehen)
        SpalteZiehen(spalte);
    else {
        auto* daten = new QMimeData;
        daten->setData(QLatin1String(kMimeSpalten), QByteArray::number(spalte));
        auto* ziehen = new QDrag(MusterTabelle);
        ziehen->setMimeData(daten);
        ziehen->setDragCursor(QCursor(Qt::OpenHandCursor).pixmap(), Qt::MoveAction);
        ziehen->exec(Qt::MoveAction | Qt::CopyAction);
    }
    return true;
}

void ListenGenerator::MusterTabelle_CellAction(qint64 zeile, qint64 spalte)
{
    if (!zTabelle || zeile != 0 || spalte < 0 || spalte >= zTabelle->SpaltenAnzahl())
        return;
    zTabelle->Spalte(spalte)->Ueberschrift = zMusterInhalt->Zelle(0, spalte);
    zTabelle->Geaendert();
    ToolAnpassen();
}

void ListenGenerator::MusterTabelle_DropObject(const QMimeData& daten, qint64 x)
{
    if (!zTabelle || !daten.hasFormat(QLatin1String(kMimeSpalten)))
        return;
    const qint64 ziel = zTabelle->ErmittleSpalte(x);
    bool ok = false;
    const qint64 quelle = daten.data(QLatin1String(kMimeSpalten)).toLongLong(&ok);
    if (ziel >= 0 && ok && quelle >= 0 && quelle < zTabelle->SpaltenAnzahl()) {
        if (ziel != quelle)
            zTabelle->SpalteVerschieben(quelle, ziel);
        SetzeAktuelleSpalte(ziel);
    }
    Update();
}

qint64 ListenGenerator::TrennerBand() const
{
    return MusterTabelle->rowHeight(0);
}

bool ListenGenerator::MusterTabelle_MouseDown(qint64 x, qint64 y)
{
    if (!zTabelle || y >= TrennerBand())
        return false;
    zXPos = x + MusterTabelle->horizontalScrollBar()->value();
    const qint64 nr = zTabelle->ErmittleTrenner(zXPos);
    if (nr < 0)
        return false;
    zSpaltenNr = nr;
    MusterTabelle->viewport()->setCursor(Qt::SplitHCursor);
    zAlteBreite = zTabelle->Spalte(nr)->Breite;
    zBreiteZieht = true;
    return true;
}

void ListenGenerator::MusterTabelle_MouseDrag(qint64 x)
{
    if (!zBreiteZieht || !zTabelle)
        return;
    zTabelle->SetzeSpaltenBreite(zSpaltenNr, zAlteBreite + (x + MusterTabelle->horizontalScrollBar()->value() - zXPos));
    ListeSpalteEintragen();
    MusterTabelle->SetzeSpaltenbreiten(zTabelle->BreitenString());
    const int w = int(std::min(zTabelle->Gesamtbreite(), zMaxBreite));
    MusterTabelle->resize(w, MusterTabelle->height());
    EditUeberschrift->resize(w, EditUeberschrift->height());
    ScrollBarX->resize(w, ScrollBarX->height());
    MarkiereAktuelleSpalte();
    RollbalkenEinstellen();
}

void ListenGenerator::MusterTabelle_MouseUp()
{
    zBreiteZieht = false;
    MusterTabelle->viewport()->setCursor(Qt::ArrowCursor);
    ToolAnpassen();
}

void ListenGenerator::MusterTabelle_MouseMove(qint64 x, qint64 y)
{
    if (!zTabelle)
        return;
    zSpaltenNr = zTabelle->ErmittleTrenner(x + MusterTabelle->horizontalScrollBar()->value());
    MusterTabelle->viewport()->setCursor(y < TrennerBand() && zSpaltenNr >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

bool ListenGenerator::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == zSpaltenFlaeche) {
        // The Option key of a press on the column panel ("Inhalt" clears).
        if (ereignis->type() == QEvent::MouseButtonPress)
            zOption = static_cast<QMouseEvent*>(ereignis)->modifiers().testFlag(Qt::AltModifier);
        return false;
    }
    if (objekt != zMusterFlaeche)
        return Nachrichtenfenster::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        zOption = m->modifiers().testFlag(Qt::AltModifier);
        if (m->button() == Qt::LeftButton)
            return MusterTabelle_MouseDown(qint64(m->position().x()), qint64(m->position().y()));
        return false;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        if (zBreiteZieht) {
            MusterTabelle_MouseDrag(qint64(m->position().x()));
            return true;
        }
        MusterTabelle_MouseMove(qint64(m->position().x()), qint64(m->position().y()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (zBreiteZieht) {
            MusterTabelle_MouseUp();
            return true;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(ereignis);
        if (d->mimeData()->hasFormat(QLatin1String(kMimeSpalten)))
            d->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(ereignis);
        const qint64 x = qint64(d->position().x()) + MusterTabelle->horizontalScrollBar()->value();
        d->acceptProposedAction();
        MusterTabelle_DropObject(*d->mimeData(), x);
        return true;
    }
    case QEvent::Wheel: {
        auto* w = static_cast<QWheelEvent*>(ereignis);
        if (ScrollBarX->isVisible())
            ScrollBarX->setValue(ScrollBarX->value() - w->angleDelta().x() / 8);
        return true;
    }
    default: return false;
    }
}

bool ListenGenerator::Event_MouseDown(qint64 x, qint64 y)
{
    const QRect t = Teiler->geometry();
    if (!(t.left() < x && x < t.left() + t.width() && t.top() < y && y < t.top() + t.height()))
        return false;
    zXAlt = x;
    zTeilerZieht = true;
    setCursor(Qt::SplitHCursor);
    return true;
}

void ListenGenerator::Event_MouseDrag(qint64 x)
{
    if (!zTeilerZieht || x == zXAlt)
        return;
    const qint64 links = std::min<qint64>(std::max<qint64>(Teiler->x() + (x - zXAlt), 300), Inhalt->width() - 600);
    Teiler->move(int(std::max<qint64>(links, 300)), Teiler->y());
    zXAlt = x;
    NeuePositionen();
    RollbalkenEinstellen();
}

void ListenGenerator::Event_MouseUp()
{
    if (!zTeilerZieht)
        return;
    zTeilerZieht = false;
    unsetCursor();
    setMinimumWidth(Teiler->x() + 600);
}
