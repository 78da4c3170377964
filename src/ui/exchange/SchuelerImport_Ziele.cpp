// The import window's targets: drops, keys, menus and what they show.

#include "ui/exchange/SchuelerImport.h"

#include "ui/core/Bildressourcen.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/exchange/Importbilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

#include <optional>

using Z = SchuelerImportZustand;

// The text-module list paints its mapped rows yellow and selects a cell's
// whole text when it opens for editing.
class SchuelerImport::Bausteinzeichner : public ListenZeichner
{
public:
    explicit Bausteinzeichner(SchuelerImport* fenster)
        : zFenster(fenster)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64 zeile, qint64, const QRect& rechteck, QStyle::State) override
    {
        const bool zugeordnet = zeile < zFenster->zImport.zBausteine.size() && zFenster->zImport.zBausteine[zeile].Spalte >= 0;
        g.fillRect(rechteck, zugeordnet ? QColor(255, 255, 0) : QColor(255, 255, 255));
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }
    void CellEditorOpened(qint64, qint64, QLineEdit& editor) override { editor.selectAll(); }

private:
    SchuelerImport* zFenster;
};

// The grid paints each column in the colour of its kind.
class SchuelerImport::Rasterzeichner : public ListenZeichner
{
public:
    explicit Rasterzeichner(SchuelerImport* fenster)
        : zFenster(fenster)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64, qint64 spalte, const QRect& rechteck, QStyle::State) override
    {
        g.fillRect(rechteck, QColor(QRgb(zFenster->zImport.zLeistungsdaten.Farbe(spalte))));
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }

private:
    SchuelerImport* zFenster;
};

SchuelerImport::~SchuelerImport()
{
    // A run still going ends here and announces what it stored; the window
    // hears nothing more of it.
    if (zLauf) {
        disconnect(zLauf.get(), nullptr, this, nullptr);
        zLauf->Abbrechen();
        zLauf.reset();
    }
    // The lists go with the window's children; nothing paints them meanwhile.
    ListBoxBausteine->SetzeZeichner(nullptr);
    ListboxLeistungsdaten->SetzeZeichner(nullptr);
    FilterAbbauen();
    delete zBausteinzeichner;
    delete zRasterzeichner;
}

QIcon SchuelerImport::GelbIcon()
{
    Importbilder::Registrieren();
    static const QIcon icon(Bildressourcen::Bild(QStringLiteral("GelbIcon.jpg")));
    return icon;
}

QWidget* SchuelerImport::Zielfeld(qint64 ziel) const
{
    switch (ziel) {
    case Z::kZielName: return EditName;
    case Z::kZielVorname: return EditVorname;
    case Z::kZielRufname: return EditRufname;
    case Z::kZielStrasse: return EditStrasse;
    case Z::kZielPLZ: return EditPLZ;
    case Z::kZielOrt: return EditOrt;
    case Z::kZielGeburtsdatum: return EditGeburtsdatum;
    case Z::kZielGeburtsort: return EditGeburtsort;
    case Z::kZielGeschlecht: return butGeschlecht;
    case Z::kZielKonfession: return EditKonfession;
    case Z::kZielEintrittDatum: return EditEintrittDatum;
    case Z::kZielEintrittHalbjahr: return EditEintrittHalbjahr;
    case Z::kZielKennung: return EditKennung;
    case Z::kZielMerkmal: return EditMerkmal;
    case Z::kZielFoto: return Rectangle1;
    default: return nullptr;
    }
}

QPushButton* SchuelerImport::Sprachknopf(qint64 satz, qint64 reihe) const
{
    QButtonGroup* gruppe = satz == Z::SatzFach ? SekIFach
        : satz == Z::SatzVon                   ? SpracheVon
        : satz == Z::SatzBis                   ? SpracheBis
                                               : SpracheNote;
    return qobject_cast<QPushButton*>(gruppe->button(int(reihe)));
}

void SchuelerImport::ZieleVerbinden()
{
    for (qint64 ziel = 0; ziel <= Z::kZielFoto; ++ziel) {
        QWidget* feld = Zielfeld(ziel);
        if (!feld)
            continue;
        feld->setAcceptDrops(true);
        feld->installEventFilter(this);
        if (auto* zeile = qobject_cast<QLineEdit*>(feld))
            connect(zeile, &QLineEdit::textEdited, this, [this, ziel](const QString& text) {
                zImport.TextSetzen(ziel, text);
            });
    }
    // The notes area takes its drops and keys in its viewport.
    EditMerkmal->viewport()->setAcceptDrops(true);
    EditMerkmal->viewport()->installEventFilter(this);
    connect(EditMerkmal, &QTextEdit::textChanged, this, [this] {
        if (!zAnzeigen)
            zImport.TextSetzen(Z::kZielMerkmal, EditMerkmal->toPlainText());
    });
    EditEintrittHalbjahr->setContextMenuPolicy(Qt::DefaultContextMenu);

    // The gender menu, with a check mark at the gender shown.
    QMenu* geschlechter = butGeschlecht->menu();
    connect(geschlechter, &QMenu::aboutToShow, this, [this, geschlechter] {
        geschlechter->clear();
        for (const QString& text : Z::Geschlechtstexte()) {
            QAction* a = geschlechter->addAction(text);
            a->setCheckable(true);
            a->setChecked(text == butGeschlecht->text());
            connect(a, &QAction::triggered, this, [this, text] {
                zImport.TextSetzen(Z::kZielGeschlecht, text);
                ZielAnzeigen(Z::kZielGeschlecht);
            });
        }
    });

    connect(popAktuelleAPO, &QComboBox::currentIndexChanged, this, [this](int zeile) {
        if (!zAnzeigen)
            zImport.APOWaehlen(zeile);
    });

    // The language buttons: drops, Option-presses and the context menu here,
    // the menus of fixed values built once.
    const QStringList faecher = zImport.FachMenue();
    for (qint64 satz = Z::SatzFach; satz <= Z::SatzNote; ++satz)
        for (qint64 reihe = 1; reihe <= 6; ++reihe) {
            QPushButton* knopf = Sprachknopf(satz, reihe);
            knopf->setAcceptDrops(true);
            knopf->installEventFilter(this);
            const QStringList eintraege = satz == Z::SatzFach ? faecher
                : satz == Z::SatzNote                         ? QStringList()
                                                              : Z::KlassenMenue();
            if (eintraege.isEmpty())
                continue;
            auto* menue = new QMenu(knopf);
            for (const QString& text : eintraege)
                connect(menue->addAction(text), &QAction::triggered, this, [this, satz, reihe, text] {
                    zImport.SpracheWaehlen(satz, reihe, text);
                    ZieleAnzeigen();
                });
            knopf->setMenu(menue);
        }

    zRasterzeichner = new Rasterzeichner(this);
    ListboxLeistungsdaten->SetzeZeichner(zRasterzeichner);
    ListboxLeistungsdaten->viewport()->setAcceptDrops(true);
    ListboxLeistungsdaten->viewport()->installEventFilter(this);
    connect(ListboxLeistungsdaten, &Listenfeld::DoppelKlick, this, [this](qint64, qint64 spalte) {
        zImport.zLeistungsdaten.Umschalten(spalte);
        LeistungsdatenAnzeigen();
    });

    zBausteinzeichner = new Bausteinzeichner(this);
    ListBoxBausteine->SetzeZeichner(zBausteinzeichner);
    ListBoxBausteine->viewport()->setAcceptDrops(true);
    ListBoxBausteine->viewport()->installEventFilter(this);
    connect(ListBoxBausteine, &Listenfeld::ZellTextGeaendert, this, [this](qint64 zeile, qint64 spalte) {
        if (spalte == 1)
            zImport.BausteinTextSetzen(zeile, zBausteinInhalt->Zelle(zeile, 1));
    });
    connect(ListBoxBausteine, &Listenfeld::ZelleBearbeitet, this, [this](qint64 zeile, qint64 spalte) {
        if (spalte == 1)
            zImport.BausteinTextSetzen(zeile, zBausteinInhalt->Zelle(zeile, 1));
    });
}

qint64 SchuelerImport::ZielVon(QObject* objekt) const
{
    if (objekt == EditMerkmal->viewport())
        return Z::kZielMerkmal;
    if (objekt == ListBoxBausteine->viewport())
        return kBausteinziel;
    if (objekt == ListboxLeistungsdaten->viewport())
        return kLeistungsziel;
    for (qint64 ziel = 0; ziel <= Z::kZielFoto; ++ziel)
        if (Zielfeld(ziel) && Zielfeld(ziel) == objekt)
            return ziel;
    for (qint64 satz = Z::SatzFach; satz <= Z::SatzNote; ++satz)
        for (qint64 reihe = 1; reihe <= 6; ++reihe)
            if (Sprachknopf(satz, reihe) == objekt)
                return kSprachziel + satz * 10 + reihe;
    return -1;
}

bool SchuelerImport::Ablegen(qint64 ziel, QEvent* ereignis)
{
    const auto* ablage = static_cast<QDropEvent*>(ereignis);
    const QMimeData* daten = ablage->mimeData();
    // Only the data box's drag is taken: no plain text, files or pictures.
    if (!daten || !daten->hasFormat(Ziehtyp())) {
        ereignis->ignore();
        return true;
    }
    if (ereignis->type() != QEvent::Drop) {
        static_cast<QDropEvent*>(ereignis)->acceptProposedAction();
        return true;
    }
    const QString nutzlast = QString::fromUtf8(daten->data(Ziehtyp()));
    if (ziel == kLeistungsziel) {
        const QModelIndex index = ListboxLeistungsdaten->indexAt(ablage->position().toPoint());
        if (index.isValid())
            zImport.LeistungAblegen(index.row(), zLeistungInhalt->Spalte(index.column()), nutzlast);
    } else if (ziel == kBausteinziel) {
        const QPoint punkt = ablage->position().toPoint();
        const QModelIndex index = ListBoxBausteine->indexAt(punkt);
        if (index.isValid())
            zImport.BausteinAblegen(index.row(), nutzlast);
    } else if (ziel >= kSprachziel) {
        zImport.SpracheAblegen((ziel - kSprachziel) / 10, (ziel - kSprachziel) % 10, nutzlast);
    } else {
        zImport.Ablegen(ziel, nutzlast);
    }
    static_cast<QDropEvent*>(ereignis)->acceptProposedAction();
    ZieleAnzeigen();
    return true;
}

bool SchuelerImport::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type typ = ereignis->type();
    const bool ziehen = typ == QEvent::DragEnter || typ == QEvent::DragMove || typ == QEvent::Drop;
    const bool taste = typ == QEvent::KeyPress;
    const bool fokus = typ == QEvent::FocusOut;
    const bool druck = typ == QEvent::MouseButtonPress;
    const bool menue = typ == QEvent::ContextMenu;
    // The grid does not scroll by the wheel.
    if (typ == QEvent::Wheel && objekt == ListboxLeistungsdaten->viewport())
        return true;
    if (!ziehen && !taste && !fokus && !druck && !menue)
        return Nachrichtenfenster::eventFilter(objekt, ereignis);
    qint64 ziel = ZielVon(objekt);
    // The notes area gets its keys itself, its drops in its viewport.
    if (ziel < 0 && objekt == EditMerkmal)
        ziel = Z::kZielMerkmal;
    if (ziel < 0)
        return Nachrichtenfenster::eventFilter(objekt, ereignis);
    if (ziehen)
        return Ablegen(ziel, ereignis);

    if (ziel >= kSprachziel && ziel < kBausteinziel) {
        const qint64 satz = (ziel - kSprachziel) / 10;
        const qint64 reihe = (ziel - kSprachziel) % 10;
        if (druck && static_cast<QMouseEvent*>(ereignis)->modifiers().testFlag(Qt::AltModifier)) {
            // Option-press: the mapping goes, and no menu opens.
            zImport.SpracheEntfernen(satz, reihe);
            ZieleAnzeigen();
            return true;
        }
        if (menue) {
            Sprachmenue(satz, reihe, static_cast<QContextMenuEvent*>(ereignis)->globalPos());
            return true;
        }
        return false;
    }
    if (ziel == kLeistungsziel) {
        if (druck && static_cast<QMouseEvent*>(ereignis)->modifiers().testFlag(Qt::AltModifier)) {
            const QModelIndex index = ListboxLeistungsdaten->indexAt(static_cast<QMouseEvent*>(ereignis)->pos());
            if (index.isValid()) {
                zImport.LeistungEntfernen(index.row(), zLeistungInhalt->Spalte(index.column()));
                LeistungsdatenAnzeigen();
            }
            return true;
        }
        if (menue) {
            Leistungsmenue(static_cast<QContextMenuEvent*>(ereignis)->pos());
            return true;
        }
        return false;
    }
    if (ziel == kBausteinziel) {
        if (druck && static_cast<QMouseEvent*>(ereignis)->modifiers().testFlag(Qt::AltModifier)) {
            // Option-press, in either column: the row's mapping goes.
            const QModelIndex index = ListBoxBausteine->indexAt(static_cast<QMouseEvent*>(ereignis)->pos());
            if (index.isValid()) {
                zImport.BausteinEntfernen(index.row());
                ZieleAnzeigen();
            }
            return true;
        }
        if (menue) {
            Bausteinmenue(static_cast<QContextMenuEvent*>(ereignis)->pos());
            return true;
        }
        return false;
    }
    if (taste && objekt != EditMerkmal->viewport()) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const QString text = k->text();
        // Keys that do not edit the text (arrows, modifiers, copying,
        // selecting all) leave the mapping.
        const bool befehl = k->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier) &&
            !k->matches(QKeySequence::Paste) && !k->matches(QKeySequence::Cut);
        if (text.isEmpty() || befehl)
            return false;
        const bool geschluckt = zImport.Taste(ziel, text);
        ZielAnzeigen(ziel);
        if (Z::SchluesselFelder().contains(ziel))
            for (qint64 schluesselfeld : Z::SchluesselFelder())
                ZielAnzeigen(schluesselfeld);
        return geschluckt;
    }
    if (fokus) {
        zImport.FokusVerloren(ziel);
        ZielAnzeigen(ziel);
        return false;
    }
    if (menue && ziel == Z::kZielEintrittHalbjahr) {
        QMenu* m = EditEintrittHalbjahr->createStandardContextMenu();
        m->addSeparator();
        for (const QString& kuerzel : Z::HalbjahrKuerzel())
            connect(m->addAction(kuerzel), &QAction::triggered, this, [this, kuerzel] {
                zImport.TextSetzen(Z::kZielEintrittHalbjahr, kuerzel);
                ZielAnzeigen(Z::kZielEintrittHalbjahr);
            });
        m->exec(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        delete m;
        return true;
    }
    return false;
}

void SchuelerImport::Sprachmenue(qint64 satz, qint64 reihe, const QPoint& global)
{
    // Where the window manager takes the Option-press for itself, the mapping
    // is removed from here.
    QMenu m;
    QAction* entfernen = m.addAction(QStringLiteral("Zuordnung entfernen"));
    entfernen->setEnabled(zImport.Zugeordnet(Z::SprachZiel(satz, reihe)));
    if (m.exec(global) == entfernen) {
        zImport.SpracheEntfernen(satz, reihe);
        ZieleAnzeigen();
    }
}

void SchuelerImport::Bausteinmenue(const QPoint& punkt)
{
    const QModelIndex index = ListBoxBausteine->indexAt(punkt);
    if (!index.isValid())
        return;
    QMenu m;
    QAction* entfernen = m.addAction(QStringLiteral("Zuordnung entfernen"));
    entfernen->setEnabled(zImport.zBausteine.value(index.row()).Spalte >= 0);
    if (m.exec(ListBoxBausteine->viewport()->mapToGlobal(punkt)) == entfernen) {
        zImport.BausteinEntfernen(index.row());
        ZieleAnzeigen();
    }
}

void SchuelerImport::Leistungsmenue(const QPoint& punkt)
{
    const QModelIndex index = ListboxLeistungsdaten->indexAt(punkt);
    const qint64 spalte = index.isValid() ? zLeistungInhalt->Spalte(index.column()) : -1;
    const std::optional<QStringList> namen = zImport.zLeistungsdaten.Menue(spalte);
    // No menu over an input column or beside the columns.
    if (!namen)
        return;
    QMenu m;
    for (const QString& name : *namen)
        m.addAction(name);
    // Where the window manager takes the Option-press for itself, a cell's
    // mapping or the column's converter is removed from here.
    m.addSeparator();
    QAction* entfernen = m.addAction(QStringLiteral("Zuordnung entfernen"));
    QAction* gewaehlt = m.exec(ListboxLeistungsdaten->viewport()->mapToGlobal(punkt));
    if (gewaehlt == entfernen) {
        zImport.LeistungEntfernen(index.row(), spalte);
        LeistungsdatenAnzeigen();
    } else if (gewaehlt) {
        zImport.zLeistungsdaten.FilterWaehlen(gewaehlt->text(), spalte);
        zImport.zLeistungsdaten.Aktualisieren(zImport.zAktuelleZeile, zImport.Trennzeichen);
        LeistungsdatenAnzeigen();
    }
}

void SchuelerImport::LeistungsdatenAnzeigen()
{
    const Leistungsraster& raster = zImport.zLeistungsdaten;
    bool gleich = zLeistungInhalt && zLeistungInhalt->Spaltenzahl() == raster.Spaltenzahl();
    for (qint64 s = 0; gleich && s < raster.Spaltenzahl(); ++s)
        gleich = zLeistungInhalt->SpalteBeschreibung(s).Ueberschrift == raster.SpalteBei(s).Ueberschrift;
    if (!gleich) {
        // Converter columns insert and remove columns: the model is made anew.
        QList<ListenSpalte> spalten;
        for (qint64 s = 0; s < raster.Spaltenzahl(); ++s) {
            ListenSpalte spalte;
            spalte.Ueberschrift = raster.SpalteBei(s).Ueberschrift;
            spalte.Ausrichtung = Qt::AlignCenter;
            spalten << spalte;
        }
        Listeninhalt* alt = zLeistungInhalt;
        zLeistungInhalt = new Listeninhalt(spalten, ListboxLeistungsdaten);
        ListboxLeistungsdaten->SetzeModell(zLeistungInhalt);
        delete alt;
    }
    zLeistungInhalt->Neuaufbau([&] {
        zLeistungInhalt->AllesLoeschen();
        for (qint64 z = 0; z < Leistungsraster::kZeilen; ++z) {
            QStringList texte;
            for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
                texte << raster.ZelleBei(z, s).Text;
            zLeistungInhalt->NeueZeile(texte);
        }
    });
    QStringList breiten;
    for (qint64 s = 0; s < raster.Spaltenzahl(); ++s)
        breiten << QString::number(raster.SpalteBei(s).Breite);
    ListboxLeistungsdaten->SetzeSpaltenbreiten(breiten.join(QLatin1Char(',')));
}

void SchuelerImport::ZielAnzeigen(qint64 ziel)
{
    QWidget* feld = Zielfeld(ziel);
    if (!feld)
        return;
    zAnzeigen = true;
    if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
        if (zeile->text() != zImport.ZielText(ziel))
            zeile->setText(zImport.ZielText(ziel));
        SetzeFeldfarbe(zeile, zImport.ZielFarbe(ziel));
    } else if (feld == EditMerkmal) {
        if (EditMerkmal->toPlainText() != zImport.ZielText(ziel))
            EditMerkmal->setPlainText(zImport.ZielText(ziel));
        SetzeFeldfarbe(EditMerkmal, zImport.ZielFarbe(ziel));
    } else if (feld == butGeschlecht) {
        butGeschlecht->setText(zImport.ZielText(ziel));
        butGeschlecht->setIcon(zImport.GeschlechtMarke() ? GelbIcon() : QIcon());
    } else if (feld == Rectangle1) {
        SetzeFeldfarbe(Rectangle1, zImport.ZielFarbe(ziel));
    }
    zAnzeigen = false;
}

void SchuelerImport::ZieleAnzeigen()
{
    for (qint64 ziel = 0; ziel <= Z::kZielMerkmal; ++ziel)
        ZielAnzeigen(ziel);
    ZielAnzeigen(Z::kZielFoto);
    for (qint64 satz = Z::SatzFach; satz <= Z::SatzNote; ++satz)
        for (qint64 reihe = 1; reihe <= 6; ++reihe) {
            QPushButton* knopf = Sprachknopf(satz, reihe);
            knopf->setText(zImport.Sprachtext(satz, reihe));
            knopf->setIcon(zImport.Sprachmarke(satz, reihe) ? GelbIcon() : QIcon());
        }
    LeistungsdatenAnzeigen();
    const QList<Z::Textbaustein>& bausteine = zImport.zBausteine;
    if (zBausteinInhalt->Zeilenzahl() != bausteine.size()) {
        zBausteinInhalt->Neuaufbau([&] {
            zBausteinInhalt->AllesLoeschen();
            for (const Z::Textbaustein& b : bausteine)
                zBausteinInhalt->NeueZeile({b.Bezeichnung, b.Text});
        });
    } else {
        for (qsizetype i = 0; i < bausteine.size(); ++i) {
            zBausteinInhalt->SetzeZelle(i, 0, bausteine[i].Bezeichnung);
            zBausteinInhalt->SetzeZelle(i, 1, bausteine[i].Text);
        }
        ListBoxBausteine->viewport()->update();
    }
}

void SchuelerImport::APOFuellen()
{
    zAnzeigen = true;
    popAktuelleAPO->clear();
    popAktuelleAPO->addItems(Z::APONamen());
    popAktuelleAPO->setCurrentIndex(popAktuelleAPO->count() > 0 ? 0 : -1);
    zAnzeigen = false;
}

void SchuelerImport::MAPODateiGeaendert()
{
    // A version chosen before is not kept: the first of the new rule file.
    APOFuellen();
    zImport.APOWaehlen(0);
}

void SchuelerImport::MNeueHalbjahrBezeichnung()
{
    // The mapping stays; the next record shows the column's value again.
    if (!Z::HalbjahrOK(zImport.ZielText(Z::kZielEintrittHalbjahr))) {
        zImport.TextSetzen(Z::kZielEintrittHalbjahr, QString());
        ZielAnzeigen(Z::kZielEintrittHalbjahr);
    }
}

void SchuelerImport::MBasisTexteGeaendert()
{
    zImport.BausteineAufbauen();
    ZieleAnzeigen();
}

void SchuelerImport::MFremdsprachenGeaendert(bool)
{
    zImport.UpdateFremdsprachen();
    ZieleAnzeigen();
}
