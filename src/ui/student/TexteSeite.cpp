#include "ui/student/TexteSeite.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SchuelerTextdaten.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/student/Seitenplatz.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QUrl>

namespace
{
constexpr QRect Platz {41, 60, 732, 483};
constexpr int Zeilenhoehe = 20;
// The text column begins this far right of the list's left edge.
constexpr int TextSpalteLinks = 275;
constexpr int Rahmenstaerke = 2;
constexpr int SpalteKasten = 1;
constexpr int SpalteText = 2;

// Rows of the fixed height with a grid line under each; the selected row is
// yellow and every text black.
class ZeilenDelegat : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Zeilenhoehe};
    }
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        if (o.state.testFlag(QStyle::State_Selected))
            maler->fillRect(o.rect, QColor(255, 255, 0));
        o.state &= ~QStyle::State_Selected;
        o.palette.setColor(QPalette::Text, Qt::black);
        QStyledItemDelegate::paint(maler, o, index);
        maler->save();
        maler->setPen(QColor(0xC0C0C0));
        maler->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        maler->restore();
    }
};

// The rounded frame behind the editor: only its border shows.
class Rahmen : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, Rahmenstaerke));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

QString OhneSpitzeKlammern(QString text)
{
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    return text;
}
} // namespace

TextEingabeFeld::TextEingabeFeld(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("TextEingabeFeld"));
    setAcceptDrops(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
}

bool TextEingabeFeld::event(QEvent* ereignis)
{
    // The Tab key moves the focus before any key handler sees it: the edit ends first.
    if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Tab)
        emit TabGedrueckt();
    return QPlainTextEdit::event(ereignis);
}

void TextEingabeFeld::keyPressEvent(QKeyEvent* ereignis)
{
    const QString zeichen = ereignis->text();
    if (zeichen == QLatin1String("<") || zeichen == QLatin1String(">"))
        return; // nothing is inserted
    if (ereignis->key() == Qt::Key_Tab) {
        // Never a tab character, also when the focus has nowhere to go.
        ereignis->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(ereignis);
}

bool TextEingabeFeld::canInsertFromMimeData(const QMimeData* daten) const
{
    return daten->hasText() || daten->hasUrls();
}

void TextEingabeFeld::insertFromMimeData(const QMimeData* daten)
{
    // Pasted text goes in at the caret, without its angle brackets.
    if (daten->hasText())
        insertPlainText(OhneSpitzeKlammern(daten->text()));
}

void TextEingabeFeld::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (NimmtAbwurf && !isReadOnly() && canInsertFromMimeData(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void TextEingabeFeld::dragMoveEvent(QDragMoveEvent* ereignis)
{
    if (NimmtAbwurf && !isReadOnly() && canInsertFromMimeData(ereignis->mimeData()))
        ereignis->acceptProposedAction();
    else
        ereignis->ignore();
}

void TextEingabeFeld::dropEvent(QDropEvent* ereignis)
{
    if (!NimmtAbwurf || isReadOnly()) {
        ereignis->ignore();
        return;
    }
    const QMimeData* daten = ereignis->mimeData();
    QString text;
    bool geaendert = false;
    // Files first, each appended with a line ending; then the text, as it is.
    for (const QUrl& url : daten->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString pfad = url.toLocalFile();
        QFile datei(pfad);
        if (QFileInfo(pfad).size() > HoechsteDateigroesse) {
            Dialoge::Meldung(QStringLiteral("Die Datei „%1“ ist zu groß, um als Text übernommen zu werden.")
                                 .arg(QFileInfo(pfad).fileName()));
            break;
        }
        if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
            Dialoge::Meldung(
                QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.").arg(QFileInfo(pfad).fileName()));
            break;
        }
        text += QString::fromUtf8(datei.read(HoechsteDateigroesse)) + QLatin1Char('\n');
        geaendert = true;
    }
    if (daten->hasText() && !daten->hasUrls()) {
        text += daten->text();
        geaendert = true;
    }
    // Appended as one edit: one step of the undo history, and the limit
    // keeps of it what fits, the caret behind that.
    if (geaendert) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(OhneSpitzeKlammern(text));
        setTextCursor(cursor);
    }
    ereignis->acceptProposedAction();
}

TexteSeite::TexteSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Texte"), initLaeuft, parent)
{
    ListBoxBausteine = Seitenplatz::Setzen(new QTreeWidget(this), "ListBoxBausteine", Platz.x(), Platz.y(),
                                           Platz.width(), Platz.height());
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    ListBoxBausteine->setFont(arial);
    ListBoxBausteine->setColumnCount(3);
    ListBoxBausteine->setHeaderHidden(true);
    ListBoxBausteine->setRootIsDecorated(false);
    ListBoxBausteine->setItemsExpandable(false);
    ListBoxBausteine->setUniformRowHeights(true);
    ListBoxBausteine->setItemDelegate(new ZeilenDelegat(ListBoxBausteine));
    ListBoxBausteine->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBoxBausteine->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxBausteine->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxBausteine->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ListBoxBausteine->setDragEnabled(false);
    ListBoxBausteine->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* kopf = ListBoxBausteine->header();
    kopf->setStretchLastSection(true);
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->resizeSection(0, 250);
    kopf->resizeSection(SpalteKasten, 25);

    // The editor and its frame lie above the list and stay hidden until a
    // text is edited.
    TextEingabefeldRahmen = new Rahmen(this);
    TextEingabefeldRahmen->setObjectName(QStringLiteral("TextEingabefeldRahmen"));
    TextEingabefeldRahmen->resize(404, 64);
    TextEingabefeldRahmen->hide();
    TextEingabe = new TextEingabeFeld(this);
    Rechtschreibpruefung::Einrichten(TextEingabe);
    TextEingabe->resize(400, 60);
    TextEingabe->move(Platz.x() + TextSpalteLinks - Seitenplatz::Seite.x(), 0);
    TextEingabe->hide();

    ListBoxBausteine->viewport()->installEventFilter(this);
    connect(ListBoxBausteine, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* zeile, int spalte) {
        if (spalte == SpalteText)
            ManuelleTextEingabeAn(ListBoxBausteine->indexOfTopLevelItem(zeile), SpalteText);
    });
    connect(ListBoxBausteine, &QTreeWidget::itemChanged, this, &TexteSeite::CellAction);
    // What the page puts in stands as it is; what is entered beyond the
    // entry's bytes is refused.
    Bytegrenze::Setzen(*TextEingabe, SchuelerTextBaustein::kTextBytes,
                       {[this] { return Fuellt(); }, [this] { EditorGeaendert(); }});
    connect(TextEingabe, &TextEingabeFeld::TabGedrueckt, this, &TexteSeite::ManuelleTextEingabeAus);
}

void TexteSeite::resizeEvent(QResizeEvent* ereignis)
{
    SchuelerSeite::resizeEvent(ereignis);
    // The list keeps its distances to all four edges of the page, measured
    // when the page is first shown in its laid-out size.
    if (!zGrundgroesse.isValid())
        return;
    const QSize zuwachs = ereignis->size() - zGrundgroesse;
    ListBoxBausteine->resize(qMax(0, Platz.width() + zuwachs.width()), qMax(0, Platz.height() + zuwachs.height()));
}

void TexteSeite::showEvent(QShowEvent* ereignis)
{
    SchuelerSeite::showEvent(ereignis);
    if (!zGrundgroesse.isValid())
        zGrundgroesse = size();
}

void TexteSeite::hideEvent(QHideEvent* ereignis)
{
    SchuelerSeite::hideEvent(ereignis);
    // Leaving the tab ends the edit for good.
    zWiederOeffnen = -1;
}

bool TexteSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ListBoxBausteine->viewport()) {
        // Any press in the list ends the edit first; the list then goes on.
        if (ereignis->type() == QEvent::MouseButtonPress)
            ManuelleTextEingabeAus();
        // The list does not scroll under the open editor.
        if (ereignis->type() == QEvent::Wheel && TextEingabe->isVisible())
            return true;
    }
    return SchuelerSeite::eventFilter(objekt, ereignis);
}

void TexteSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    const qint64 wieder = zWiederOeffnen;
    zWiederOeffnen = -1;
    BausteineEintragen();
    if (wieder >= 0 && isVisible() && wieder < ListBoxBausteine->topLevelItemCount()) {
        ListBoxBausteine->setCurrentItem(ListBoxBausteine->topLevelItem(int(wieder)));
        ManuelleTextEingabeAn(wieder, SpalteText);
    }
}

bool TexteSeite::Uebernehmen()
{
    const qint64 offen = zAktuelleBausteinNr;
    ManuelleTextEingabeAus();
    zWiederOeffnen = offen;
    return true;
}

void TexteSeite::BausteineEintragen()
{
    zFuellt = true;
    ListBoxBausteine->clear();
    const Textdaten* module = KUVRADaten::Basistexte.get();
    const SchuelerTextdaten* eintraege = zSchueler ? zSchueler->TextBausteine.get() : nullptr;
    for (qint64 i = 0; module && i <= module->MaxBausteine(); ++i) {
        auto* zeile = new QTreeWidgetItem(ListBoxBausteine, {module->Bezeichnung(i)});
        zeile->setFlags((zeile->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        const SchuelerTextBausteinPtr eintrag = eintraege ? eintraege->ZeigeBaustein(i) : nullptr;
        const bool eigen = eintrag && eintrag->Vorhanden;
        zeile->setCheckState(SpalteKasten, eigen ? Qt::Unchecked : Qt::Checked);
        const TextBausteinPtr baustein = module->ZeigeBaustein(i);
        zeile->setText(SpalteText, eigen ? eintrag->derText : (baustein ? baustein->TextValue : QString()));
    }
    zFuellt = false;
}

bool TexteSeite::StandardtextGilt(qint64 zeile) const
{
    const QTreeWidgetItem* z = ListBoxBausteine->topLevelItem(int(zeile));
    return z == nullptr || z->checkState(SpalteKasten) == Qt::Checked;
}

void TexteSeite::CellAction(QTreeWidgetItem* zeile, int spalte)
{
    if (zFuellt || InitLaeuft() || spalte != SpalteKasten || zSchueler == nullptr)
        return;
    const qint64 r = ListBoxBausteine->indexOfTopLevelItem(zeile);
    const SchuelerTextBausteinPtr eintrag = zSchueler->TextBausteine->ZeigeBaustein(r);
    const TextBausteinPtr baustein = KUVRADaten::Basistexte ? KUVRADaten::Basistexte->ZeigeBaustein(r) : nullptr;
    if (!eintrag)
        return;
    const bool standard = zeile->checkState(SpalteKasten) == Qt::Checked;
    if (eintrag->Vorhanden == !standard)
        return; // the text cell changed, not the box
    // The own text stays with the entry while the standard text applies.
    eintrag->Vorhanden = !standard;
    zFuellt = true;
    zeile->setText(SpalteText, standard ? (baustein ? baustein->TextValue : QString()) : eintrag->derText);
    zFuellt = false;
    zSchueler->GeaendertTexte();
    emit Geaendert(false);
}

void TexteSeite::ManuelleTextEingabeAn(qint64 zeile, qint64 spalte)
{
    zFuellt = true;
    if (zeile < 0 || zeile >= ListBoxBausteine->topLevelItemCount()) {
        zAktuelleBausteinNr = zeile;
        zFuellt = false;
        return;
    }
    const QModelIndex erste = ListBoxBausteine->indexAt(QPoint(0, 0));
    const qint64 oben = erste.isValid() ? erste.row() : 0;
    const int y = Platz.y() + int(zeile - oben) * Zeilenhoehe - Seitenplatz::Seite.y();
    TextEingabe->move(TextEingabe->x(), y);
    TextEingabe->setPlainText(ListBoxBausteine->topLevelItem(int(zeile))->text(int(spalte)));
    TextEingabe->aktRow = zeile;
    TextEingabe->aktColumn = spalte;
    TextEingabefeldRahmen->move(TextEingabe->x() - Rahmenstaerke, y - Rahmenstaerke);
    TextEingabefeldRahmen->show();
    TextEingabefeldRahmen->raise();
    TextEingabe->show();
    TextEingabe->raise();
    TextEingabe->setFocus();
    const bool nurLesen = StandardtextGilt(zeile);
    TextEingabe->setReadOnly(nurLesen);
    TextEingabe->NimmtAbwurf = !nurLesen;
    if (!nurLesen)
        TextEingabe->selectAll();
    zAktuelleBausteinNr = zeile;
    zFuellt = false;
}

void TexteSeite::ManuelleTextEingabeAus()
{
    if (zTextGeaendert && zSchueler) {
        const qint64 r = TextEingabe->aktRow;
        if (const SchuelerTextBausteinPtr eintrag = zSchueler->TextBausteine->ZeigeBaustein(r))
            eintrag->derText = TextEingabe->toPlainText();
        zSchueler->GeaendertTexte();
        zTextGeaendert = false;
        if (QTreeWidgetItem* zeile = ListBoxBausteine->topLevelItem(int(r))) {
            zFuellt = true;
            zeile->setText(int(TextEingabe->aktColumn), TextEingabe->toPlainText());
            zFuellt = false;
        }
        ListBoxBausteine->setFocus();
        emit TextGeaendert(false);
        emit Geaendert(false);
    }
    TextEingabe->hide();
    TextEingabefeldRahmen->hide();
    zAktuelleBausteinNr = -1;
}

void TexteSeite::EditorGeaendert()
{
    // Angle brackets never stay, whoever put them in.
    const QString text = TextEingabe->toPlainText();
    const QString sauber = OhneSpitzeKlammern(text);
    if (sauber != text) {
        const int position = TextEingabe->textCursor().position();
        const int vorher =
            int(text.left(position).count(QLatin1Char('<')) + text.left(position).count(QLatin1Char('>')));
        const QSignalBlocker sperre(TextEingabe);
        TextEingabe->setPlainText(sauber);
        QTextCursor c = TextEingabe->textCursor();
        c.setPosition(qMin(position - vorher, int(sauber.size())));
        TextEingabe->setTextCursor(c);
    }
    if (Fuellt())
        return;
    if (!zTextGeaendert) {
        zTextGeaendert = true;
        emit TextGeaendert(true);
    }
}

bool TexteSeite::Fuellt() const
{
    return zFuellt || InitLaeuft() || TextEingabe->isReadOnly() || TextEingabe->isHidden();
}

void TexteSeite::TextVonListe(qint64 zeile, const QString& text)
{
    QTreeWidgetItem* z = ListBoxBausteine->topLevelItem(int(zeile));
    if (z == nullptr)
        return;
    ListBoxBausteine->setCurrentItem(z);
    zFuellt = true;
    z->setCheckState(SpalteKasten, Qt::Unchecked);
    z->setText(SpalteText, text);
    zFuellt = false;
    ManuelleTextEingabeAn(zeile, SpalteText);
}
