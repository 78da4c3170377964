// The editor of the document's SchILD converters in the export window. The
// converters live in KUVRADaten::KonverterSchild while the document is open;
// the list shows the current one, its heading row first, its value rows, and
// an empty entry row last, and is written back when another one is chosen.
#include "ui/exchange/SchildExport1.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "settings/Transfertabelle.h"
#include "settings/Transfertabellen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

Q_DECLARE_METATYPE(std::shared_ptr<Transfertabelle>)

namespace
{
const QString kStern = QStringLiteral("*");

TransfertabellenPtr& Konverter()
{
    if (!KUVRADaten::KonverterSchild)
        KUVRADaten::KonverterSchild = std::make_shared<Transfertabellen>();
    return KUVRADaten::KonverterSchild;
}

// The position of the first converter of that name (letter case ignored), -1 for none.
qint64 IndexZurBezeichnung(const QString& name)
{
    for (qint64 i = 0; i <= Konverter()->MaxTabellen(); ++i)
        if (Konverter()->Bezeichnung(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool GleicherInhalt(const Transfertabelle& a, const Transfertabelle& b)
{
    return a.EingabeSpaltenZahl == b.EingabeSpaltenZahl && a.ReihenAnzahl == b.ReihenAnzahl && a.zDaten == b.zDaten;
}

std::shared_ptr<Transfertabelle> Kopie(const Transfertabelle& t)
{
    auto kopie = std::make_shared<Transfertabelle>();
    kopie->Bezeichnung = t.Bezeichnung;
    kopie->EingabeSpaltenZahl = t.EingabeSpaltenZahl;
    kopie->zDaten = t.zDaten;
    kopie->ReihenAnzahl = t.ReihenAnzahl;
    return kopie;
}

// Enters a converter: appended under its name when that is free; left out
// when one of its name has the same content; else renamed with the first
// free number. False when it was left out.
bool Eintragen(const std::shared_ptr<Transfertabelle>& tabelle)
{
    const qint64 vorhanden = IndexZurBezeichnung(tabelle->Bezeichnung);
    if (vorhanden >= 0) {
        if (GleicherInhalt(*Konverter()->ZeigeTabelle(vorhanden), *tabelle))
            return false;
        qint64 n = 1;
        const auto name = [&tabelle](qint64 n) {
            return Hilfsmittel::MitZusatz(tabelle->Bezeichnung, QString::number(n),
                                          Transfertabelle::MaxBytesBezeichnung());
        };
        while (IndexZurBezeichnung(name(n)) >= 0)
            ++n;
        tabelle->Bezeichnung = name(n);
    }
    Konverter()->Anfuegen(tabelle);
    return true;
}

void Loeschen(const std::shared_ptr<Transfertabelle>& tabelle)
{
    auto rest = std::make_shared<Transfertabellen>();
    for (qint64 i = 0; i <= Konverter()->MaxTabellen(); ++i)
        if (Konverter()->ZeigeTabelle(i) != tabelle)
            rest->Anfuegen(Konverter()->ZeigeTabelle(i));
    KUVRADaten::KonverterSchild = rest;
}

std::shared_ptr<Transfertabelle> Eintrag(const QComboBox& auswahl, int index)
{
    return auswahl.itemData(index).value<std::shared_ptr<Transfertabelle>>();
}

QStringList Felder(const QString& zeile, qint64 anzahl)
{
    const QStringList felder = zeile.split(kStern);
    QStringList ergebnis;
    for (qint64 i = 0; i < anzahl; ++i)
        ergebnis << felder.value(i);
    return ergebnis;
}
} // namespace

void SchildExport1::UpdateTransferTabelle(const std::shared_ptr<Transfertabelle>& tabelle)
{
    TabellenInhalt->AllesLoeschen();
    if (tabelle) {
        const qint64 spalten = 2;
        TabellenInhalt->NeueZeile(Felder(tabelle->ZeigeReihe(0), spalten));
        for (qint64 r = 1; r <= tabelle->ReihenAnzahl; ++r)
            TabellenInhalt->NeueZeile(Felder(tabelle->ZeigeReihe(r), spalten));
        TabellenInhalt->NeueZeile();
    }
    zAktTabelle = tabelle;
}

void SchildExport1::UebernehmeFilter()
{
    if (!zAktTabelle)
        return;
    const auto zeile = [this](qint64 r) {
        QStringList zellen;
        for (qint64 s = 0; s < 2; ++s)
            zellen << TabellenInhalt->Zelle(r, s);
        return zellen.join(kStern);
    };
    const QString ueberschrift = TabellenInhalt->Zeilenzahl() > 0 ? zeile(0) : zAktTabelle->ZeigeReihe(0);
    zAktTabelle->zDaten = QStringList {ueberschrift};
    zAktTabelle->ReihenAnzahl = 0;
    for (qint64 r = 1; r < TabellenInhalt->Zeilenzahl() - 1; ++r)
        zAktTabelle->ZeileAnhaengen(zeile(r));
}

void SchildExport1::ComboBoxFilter_SelectionChanged()
{
    const int index = ComboBoxFilter->currentIndex();
    if (index < 0)
        return;
    UebernehmeFilter();
    UpdateTransferTabelle(Eintrag(*ComboBoxFilter, index));
}

void SchildExport1::ComboBoxFilter_FocusLost()
{
    if (zAktTabelle)
        zAktTabelle->Bezeichnung = ComboBoxFilter->currentText();
}

void SchildExport1::Aufnehmen(const std::shared_ptr<Transfertabelle>& tabelle)
{
    ComboBoxFilter->addItem(tabelle->Bezeichnung, QVariant::fromValue(tabelle));
    const int index = ComboBoxFilter->count() - 1;
    if (ComboBoxFilter->currentIndex() == index)
        ComboBoxFilter_SelectionChanged();
    else
        ComboBoxFilter->setCurrentIndex(index);
}

void SchildExport1::BevelFilterNeu_Pressed()
{
    auto tabelle = std::make_shared<Transfertabelle>();
    const QString name = tabelle->Bezeichnung;
    for (qint64 n = 1; IndexZurBezeichnung(tabelle->Bezeichnung) >= 0; ++n)
        tabelle->Bezeichnung = name + QString::number(n);
    Konverter()->Anfuegen(tabelle);
    Aufnehmen(tabelle);
}

void SchildExport1::BevelFilterKopie_Pressed()
{
    if (!zAktTabelle)
        return;
    const std::shared_ptr<Transfertabelle> kopie = Kopie(*zAktTabelle);
    kopie->Bezeichnung = Hilfsmittel::MitZusatz(zAktTabelle->Bezeichnung, QStringLiteral(" Kopie"),
                                                Transfertabelle::MaxBytesBezeichnung());
    if (!Eintragen(kopie))
        return;
    Aufnehmen(kopie);
}

void SchildExport1::BevelFilterLoeschen_Pressed()
{
    if (ComboBoxFilter->count() == 1) {
        Dialoge::Meldung(QStringLiteral("Der letzte Konverter kann nicht gelöscht werden."));
        return;
    }
    const int index = ComboBoxFilter->currentIndex();
    if (ComboBoxFilter->count() == 0 || index < 0)
        return;
    Loeschen(Eintrag(*ComboBoxFilter, index));
    // The removed converter is current until the first entry is chosen.
    {
        const QSignalBlocker still(ComboBoxFilter);
        ComboBoxFilter->removeItem(index);
        ComboBoxFilter->setCurrentIndex(-1);
    }
    ComboBoxFilter->setCurrentIndex(0);
}

bool SchildExport1::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck,
                                        QStyle::State /*zustand*/)
{
    if (zeile == 0 || spalte == 1)
        g.fillRect(rechteck, QColor(255, 255, 0));
    return true;
}

void SchildExport1::CellEditorOpened(qint64 zeile, qint64 spalte, QLineEdit& editor)
{
    // A row is stored as its two cells joined by "*" in one short text: a
    // cell takes what the other leaves of it.
    const qint64 andere = TabellenInhalt->Zelle(zeile, 1 - spalte).toUtf8().size();
    Bytegrenze::Setzen(editor, std::max<qint64>(0, Transfertabelle::MaxBytesZeile() - kStern.size() - andere));
}

bool SchildExport1::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    if (taste.key() != Qt::Key_Tab)
        return false;
    qint64 naechsteZeile = zeile;
    qint64 naechsteSpalte = spalte + 1;
    if (naechsteSpalte > 1) {
        naechsteSpalte = 0;
        naechsteZeile = zeile + 1 < TabellenInhalt->Zeilenzahl() ? zeile + 1 : 0;
    }
    // After the editor has closed and its text is taken.
    QTimer::singleShot(0, this, [this, naechsteZeile, naechsteSpalte] {
        ListboxTabelle->ZelleBearbeiten(naechsteZeile, naechsteSpalte);
    });
    return true;
}

void SchildExport1::ListboxTabelle_CellAction(qint64 zeile, qint64 spalte)
{
    if (zeile == TabellenInhalt->Zeilenzahl() - 1 && !TabellenInhalt->Zelle(zeile, spalte).isEmpty())
        TabellenInhalt->NeueZeile();
}

bool SchildExport1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if ((objekt == ComboBoxFilter || objekt == ComboBoxFilter->lineEdit()) && ereignis->type() == QEvent::FocusOut) {
        const auto* fokus = static_cast<QFocusEvent*>(ereignis);
        // Leaving the field for its own pop-up list is no leaving of the chooser.
        if (fokus->reason() != Qt::PopupFocusReason)
            ComboBoxFilter_FocusLost();
    }
    if (objekt == ListboxTabelle->viewport()) {
        // Rows are reordered by dragging: press on a row, move past the drag
        // distance, release over the row where it is to go. A press released
        // in place selects the row and edits its cell.
        if (ereignis->type() == QEvent::MouseButtonPress) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const QModelIndex index = ListboxTabelle->indexAt(maus->position().toPoint());
            if (!index.isValid() || maus->button() != Qt::LeftButton)
                return QMainWindow::eventFilter(objekt, ereignis);
            ListboxTabelle->setCurrentIndex({});
            zZiehZeile = index.row();
            zZiehStart = maus->position().toPoint();
            return true;
        }
        if (ereignis->type() == QEvent::MouseButtonRelease && zZiehZeile >= 0) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const qint64 von = zZiehZeile;
            zZiehZeile = -1;
            const QModelIndex ziel = ListboxTabelle->indexAt(maus->position().toPoint());
            const bool gezogen =
                (maus->position().toPoint() - zZiehStart).manhattanLength() >= QApplication::startDragDistance();
            if (!gezogen) {
                if (ziel.isValid()) {
                    ListboxTabelle->ZeileAuswaehlen(ziel.row());
                    ListboxTabelle->ZelleBearbeiten(ziel.row(), ziel.column());
                }
                return true;
            }
            const qint64 nach = ziel.isValid() ? ziel.row() : TabellenInhalt->Zeilenzahl() - 1;
            if (nach != von) {
                QStringList texte;
                for (qint64 s = 0; s < 2; ++s)
                    texte << TabellenInhalt->Zelle(von, s);
                TabellenInhalt->ZeileEntfernen(von);
                TabellenInhalt->ZeileEinfuegen(nach, texte);
                ListboxTabelle->ZeileAuswaehlen(nach);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}
