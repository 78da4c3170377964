/*
 * Builds the common constraint dialog, keeps the entered course maxima in a table model of its own
 * and writes them into the part-blocking once OK has passed the check. OK closes an open cell
 * edit, reads the number fields, runs the capacity check and then copies the maxima row by row to
 * the courses. That copy relies on the rows having the same order as the walk over groups and
 * courses. Empty text and -1 both stand for "no limit" and are translated by Feldtext and
 * Feldwert. The dialog also acts as the painter and key handler of its table.
 */
#include "ui/blocking/VorgabenDialog.h"

#include "blocking/Kapazitaetspruefung.h"
#include "blocking/Teilblockung.h"
#include "core/Dialoge.h"
#include "ui/core/Kantenanker.h"
#include "ui/core/ListenDelegate.h"
#include "ui/core/Listenfeld.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemEditorFactory>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace
{

// At most two digits, in the fields as in the "max" cells.
QValidator* ZweiZiffern(QObject* eltern)
{
    // The validator matches the whole text, so an empty field is valid too; it stands for no
    // limit. The parent given owns the validator.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), eltern);
}

// The editor of the "max" cells: a centred line with the two-digit mask,
// however the edit was begun.
class MaxEditor : public QItemEditorCreatorBase
{
public:
    QWidget* createWidget(QWidget* eltern) const override
    {
        auto* feld = new QLineEdit(eltern);
        feld->setValidator(ZweiZiffern(feld));
        feld->setAlignment(Qt::AlignCenter);
        feld->setFrame(false);
        return feld;
    }
    // The delegate moves the cell's value into and out of the editor through the property named
    // here, the text of the QLineEdit.
    QByteArray valuePropertyName() const override { return "text"; }
};

// Changes only the Base colour in a copy of the field's palette, so its other colours stay as they
// were.
void Hintergrund(QLineEdit* feld, const QColor& farbe)
{
    QPalette farben = feld->palette();
    farben.setColor(QPalette::Base, farbe);
    feld->setPalette(farben);
}

} // namespace

VorgabenKursModell::VorgabenKursModell(QObject* parent)
    : ListenModell({ListenSpalte {QStringLiteral("Kurse")},
                    ListenSpalte {QStringLiteral("max"), false, Qt::AlignCenter, ListenSpalte::Art::Bearbeitbar}},
                   parent)
{
}

// Rebuilds all rows from the courses, which discards entries not yet confirmed and clears the
// marks. The sequence that Kapazitaetspruefung::Kurse delivers becomes the row order on which
// PushButtonStart_Pressed relies when it writes back.
void VorgabenKursModell::Fuellen(const Teilblockung& teilblockung)
{
    Neuaufbau([&] {
        zZeilen.clear();
        for (const auto& kurs : Kapazitaetspruefung::Kurse(teilblockung))
            zZeilen.push_back({kurs.Name, VorgabenDialog::Feldtext(kurs.Maximum), false});
    });
}

// Entry i belongs to row i; no row is left out, since both the check and the write-back match by
// position.
std::vector<qint64> VorgabenKursModell::Maxima() const
{
    std::vector<qint64> maxima;
    for (const Zeile& z : zZeilen)
        maxima.push_back(VorgabenDialog::Feldwert(z.Max));
    return maxima;
}

// Marks are matched by row. If marken is shorter than the table, the remaining rows lose their
// mark, so an empty vector clears them all.
void VorgabenKursModell::SetzeMarken(const std::vector<bool>& marken)
{
    for (size_t i = 0; i < zZeilen.size(); ++i)
        zZeilen[i].Markiert = i < marken.size() && marken[i];
    AllesGeaendert();
}

bool VorgabenKursModell::Markiert(qint64 zeile) const
{
    return zeile >= 0 && zeile < Zeilenzahl() && zZeilen[size_t(zeile)].Markiert;
}

QString VorgabenKursModell::Text(qint64 zeile, qint64 spalte) const
{
    if (zeile < 0 || zeile >= Zeilenzahl())
        return {};
    const Zeile& z = zZeilen[size_t(zeile)];
    return spalte == SpalteKurse ? z.Name : spalte == SpalteMax ? z.Max : QString();
}

bool VorgabenKursModell::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    return zeile >= 0 && zeile < Zeilenzahl() && spalte == SpalteMax;
}

// Surrounding blanks are dropped before the test: " 7 " is stored as "7", while "123" or "x" is
// refused and the old entry stays. An empty text is accepted and removes the limit. The mark of
// the last check is not touched; it changes with the next check or refill.
bool VorgabenKursModell::TextSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if (!Bearbeitbar(zeile, spalte))
        return false;
    const QString eintrag = text.trimmed();
    // The editor's mask allows no more; a text set otherwise is held to it.
    static const QRegularExpression zweiZiffern(QStringLiteral("^\\d{0,2}$"));
    if (!zweiZiffern.match(eintrag).hasMatch())
        return false;
    // The row must hold the new text before the change is announced, because a view reads the cell
    // again on that signal.
    zZeilen[size_t(zeile)].Max = eintrag;
    ZelleGeaendert(zeile, spalte);
    return true;
}

// Builds the widgets at fixed pixel positions; those that differ between the dialogs come from
// entwurf. The part-blocking is held by reference and must outlive the dialog. The course table is
// still empty afterwards: the derived class fills it with KursListeEintragen and sets the focus
// order.
VorgabenDialog::VorgabenDialog(Teilblockung& teilblockung, const Entwurf& entwurf, QWidget* parent)
    : QDialog(parent)
    , zTeilblockung(teilblockung)
{
    setWindowTitle(QStringLiteral("Automatische Blockung"));
    // With CustomizeWindowHint just the hints listed appear, so there is a title but no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    // Minimum and maximum width are equal, so only the height can be changed by the user.
    setMinimumSize(Breite, entwurf.MinHoehe);
    setMaximumSize(Breite, Hoechsthoehe);
    resize(Breite, entwurf.Hoehe);
    zAnker = new Kantenanker(this);

    zUeberschrift = new QLabel(entwurf.Ueberschrift, this);
    zUeberschrift->setObjectName(QStringLiteral("LabelUeberschrift"));
    zUeberschrift->setGeometry(20, 20, 590, 33);
    zUeberschrift->setAlignment(Qt::AlignCenter);
    // The design measures in pixels, its 18 points included.
    QFont gross = zUeberschrift->font();
    gross.setPixelSize(18);
    zUeberschrift->setFont(gross);
    zAnker->Binden(zUeberschrift, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Rechts);

    zSchuelerZahl = new QLabel(QStringLiteral("maximale Schülerzahl"), this);
    zSchuelerZahl->setObjectName(QStringLiteral("LabelSchuelerZahl"));
    zSchuelerZahl->setGeometry(419, 65, 191, 20);

    zGruppeVerteilung = new QGroupBox(QStringLiteral("Schüler"), this);
    zGruppeVerteilung->setObjectName(QStringLiteral("GroupBoxVerteilung"));
    zGruppeVerteilung->setGeometry(20, entwurf.VerteilungOben, 350, 85);
    // Both radio buttons share the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    zNeuVerteilen = new QRadioButton(QStringLiteral("neu verteilen"), zGruppeVerteilung);
    zNeuVerteilen->setObjectName(QStringLiteral("RadioButtonVerteilen1"));
    zNeuVerteilen->setGeometry(20, 24, 310, 20);
    // Checked before the signal is connected, so the handler does not run here; zNeueVerteilung
    // already starts as true to match.
    zNeuVerteilen->setChecked(true);
    zVerteilungBehalten = new QRadioButton(QStringLiteral("vorhandene Verteilung beibehalten"), zGruppeVerteilung);
    zVerteilungBehalten->setObjectName(QStringLiteral("RadioButtonVerteilen2"));
    zVerteilungBehalten->setGeometry(20, 56, 310, 20);
    // The flag follows the selection, so it tells the shown choice whether
    // or not the user touched it.
    connect(zNeuVerteilen, &QRadioButton::toggled, this, [this](bool an) { zNeueVerteilung = an; });

    zLabelDifferenzen =
        Feldbeschriftung(QStringLiteral("LabelDiffenzen"),
                         QStringLiteral("maximale Differenz zwischen Teilnehmerzahlen"), entwurf.DifferenzenOben);
    zDifferenzen = Zahlenfeld(QStringLiteral("TextFieldDifferenzen"), entwurf.DifferenzenOben);
    // This and the 29 below equal the defaults of SATVorgaben; a derived class can overwrite them
    // with remembered values.
    zDifferenzen->setText(QStringLiteral("3"));
    zLabelTeilnehmer = Feldbeschriftung(QStringLiteral("LabelTeilnehmer"),
                                        QStringLiteral("maximale Teilnehmerzahl pro Kurs"), entwurf.TeilnehmerOben);
    zObergrenze = Zahlenfeld(QStringLiteral("TextFieldObergrenze"), entwurf.TeilnehmerOben);
    zObergrenze->setText(QStringLiteral("29"));

    zModell = new VorgabenKursModell(this);
    zKurse = new Listenfeld(this);
    zKurse->setObjectName(QStringLiteral("ListBoxKurse"));
    zKurse->setGeometry(410, 90, 200, entwurf.ListeHoehe);
    zKurse->SetzeModell(zModell);
    // ListenZeichner is a private base, so this conversion is possible only inside the class.
    // Through it the table reaches the cell painting and key methods at the end of the file.
    zKurse->SetzeZeichner(this);
    zKurse->SetzeUeberschriftZeigen(true);
    zKurse->SetzeGitter(true, true);
    zKurse->SetzeZeilenhoehe(18);
    zKurse->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    zKurse->SetzeSpaltenbreiten(QStringLiteral("*,40"));
    zKurse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zKurse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zKurse->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    zKurse->horizontalHeader()->setSectionsMovable(false);
    zKurse->setDragEnabled(false);
    zKurse->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The delegate does not take ownership of its factory, so zEditorFabrik holds it. The factory
    // in turn owns the registered MaxEditor.
    auto* fabrik = new QItemEditorFactory;
    fabrik->registerEditor(QMetaType::QString, new MaxEditor);
    zEditorFabrik.reset(fabrik);
    zKurse->Delegat()->setItemEditorFactory(fabrik);
    zAnker->Binden(zKurse, Kantenanker::Links | Kantenanker::Oben | Kantenanker::Unten);

    zAbbruch = new QPushButton(QStringLiteral("Abbrechen"), this);
    zAbbruch->setObjectName(QStringLiteral("PushButtonAbbruch"));
    zAbbruch->setGeometry(entwurf.AbbruchLinks, entwurf.KnoepfeOben, 92, 20);
    // Without this, Return would press "Abbrechen" while it has the focus; so the default button
    // OK keeps that key.
    zAbbruch->setAutoDefault(false);
    zOK = new QPushButton(QStringLiteral("OK"), this);
    zOK->setObjectName(QStringLiteral("PushButtonStart"));
    zOK->setGeometry(entwurf.OKLinks, entwurf.KnoepfeOben, 92, 20);
    zOK->setDefault(true);
    zAnker->Binden(zAbbruch, Kantenanker::Rechts | Kantenanker::Unten);
    zAnker->Binden(zOK, Kantenanker::Rechts | Kantenanker::Unten);
    connect(zAbbruch, &QPushButton::clicked, this, &VorgabenDialog::PushButtonAbbruch_Pressed);
    connect(zOK, &QPushButton::clicked, this, &VorgabenDialog::PushButtonStart_Pressed);
}

// Defined here because the header only forward-declares QItemEditorFactory, and the unique_ptr
// needs the complete type to delete it.
VorgabenDialog::~VorgabenDialog() = default;

// The index counts from 1; any other value than 1 or 2 gives null.
QRadioButton* VorgabenDialog::RadioButtonVerteilen(int index) const
{
    return index == 1 ? zNeuVerteilen : index == 2 ? zVerteilungBehalten : nullptr;
}

QLineEdit* VorgabenDialog::Zahlenfeld(const QString& name, int oben)
{
    auto* feld = new QLineEdit(this);
    feld->setObjectName(name);
    feld->setGeometry(324, oben, 40, 22);
    feld->setAlignment(Qt::AlignCenter);
    feld->setValidator(ZweiZiffern(feld));
    Hintergrund(feld, Qt::white);
    return feld;
}

QLabel* VorgabenDialog::Feldbeschriftung(const QString& name, const QString& text, int oben)
{
    auto* beschriftung = new QLabel(text, this);
    beschriftung->setObjectName(name);
    // The right-aligned label ends at 312, 12 pixels before the number field at 324.
    beschriftung->setGeometry(28, oben, 284, 20);
    beschriftung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return beschriftung;
}

// Any negative number gives an empty text. A 0 is shown as "0", since it is a real limit and not
// the absence of one.
QString VorgabenDialog::Feldtext(qint64 wert)
{
    return wert < 0 ? QString() : QString::number(wert);
}

// The counterpart of Feldtext: "" gives -1, "0" gives 0, and " 07 " gives 7.
qint64 VorgabenDialog::Feldwert(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return -1;
    bool ok = false;
    const qint64 wert = t.toLongLong(&ok);
    // The mask lets nothing else through; an entry that is no number counts
    // as no limit rather than as a limit of 0.
    return ok && wert >= 0 ? wert : -1;
}

void VorgabenDialog::KursListeEintragen()
{
    zModell->Fuellen(zTeilblockung);
}

// Must run before EingabeGeprueft, which takes the upper limit from zMaxKursteilnehmer and not
// from the field.
void VorgabenDialog::EingabeUebernehmen()
{
    zMaxDifferenz = Feldwert(zDifferenzen->text());
    zMaxKursteilnehmer = Feldwert(zObergrenze->text());
}

bool VorgabenDialog::EingabeGeprueft()
{
    const auto befund = Kapazitaetspruefung::Pruefen(zTeilblockung, zMaxKursteilnehmer, zModell->Maxima());
    // Coloured on every check, passed or not, so that the red of an earlier failure disappears
    // once the entry is corrected.
    Hintergrund(zObergrenze, befund.ObergrenzeMarkiert ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF));
    zModell->SetzeMarken(befund.Markiert);
    zKurse->viewport()->update();
    // A group without courses has no row that could turn red.
    for (const QString& gruppe : befund.GruppenOhneKurse)
        Dialoge::Meldung(QStringLiteral("Die Kursgruppe %1 hat Schüler, aber keinen Kurs: ihre Schüler finden keinen "
                                        "Platz. Legen Sie Kurse an oder entfernen Sie die Kursgruppe.")
                             .arg(gruppe));
    return befund.Bestanden;
}

void VorgabenDialog::PushButtonStart_Pressed()
{
    // An edit still open in the table counts as entered.
    if (QWidget* editor = zKurse->indexWidget(zKurse->currentIndex())) {
        emit zKurse->Delegat()->commitData(editor);
        emit zKurse->Delegat()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Comes after the open edit was committed; otherwise the check and the write-back would work
    // with the cell's old text.
    EingabeUebernehmen();
    if (!EingabeGeprueft())
        return;
    // Only a confirmed dialog writes into the part-blocking.
    const std::vector<qint64> maxima = zModell->Maxima();
    // Counts the table rows across all groups. If the first group has 2 courses and the next has
    // 3, the second group's courses take rows 2 to 4.
    size_t zeile = 0;
    // Group numbers run from 0 up to and including KursgruppenMax and may have gaps; a gap uses up
    // no table row. Within a group, courses count from 1, and zeile advances with k even where
    // ZeigeKurs gives null.
    for (qint64 g = 0; g <= zTeilblockung.KursgruppenMax(); ++g) {
        const KursgruppePtr gruppe = zTeilblockung.KursgruppeZeigen(g);
        if (!gruppe)
            continue;
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k, ++zeile) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            // Only a differing maximum is written, so an OK without changes leaves
            // zMaximaGeaendert false and the blocking counts as unchanged.
            if (kurs && zeile < maxima.size() && kurs->MaxSchueler != maxima[zeile]) {
                kurs->MaxSchueler = maxima[zeile];
                zMaximaGeaendert = true;
            }
        }
    }
    // Set before accept ends the modal loop, because the caller then asks start() and not the
    // result code.
    zStart = true;
    accept();
}

// Escape calls reject directly without passing here; zStart is still false then, since it becomes
// true only right before accept.
void VorgabenDialog::PushButtonAbbruch_Pressed()
{
    zStart = false;
    reject();
}

bool VorgabenDialog::PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& rechteck, QStyle::State)
{
    // The "max" cells are red when the check marked them; every other cell
    // is white. No cell shows a selection highlight.
    const bool rot =
        spalte == VorgabenKursModell::SpalteMax && zeile < zModell->Zeilenzahl() && zModell->Markiert(zeile);
    g.fillRect(rechteck, rot ? QColor(0xFF, 0, 0) : QColor(0xFF, 0xFF, 0xFF));
    return true;
}

// Sets the pen to black and draws nothing itself. The background is white or red even in a
// selected cell, so a highlight text colour would not suit it.
bool VorgabenDialog::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}

// Tab, Down and Up move the edit within the same column and wrap around: with 5 rows, Down on row
// 4 leads to row 0 and Up on row 0 to row 4. Other keys return false and are not handled here.
bool VorgabenDialog::CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    const qint64 zeilen = zModell->Zeilenzahl();
    qint64 ziel = 0;
    switch (taste.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Down: ziel = zeile + 1 >= zeilen ? 0 : zeile + 1; break;
    case Qt::Key_Up: ziel = zeile <= 0 ? zeilen - 1 : zeile - 1; break;
    default: return false;
    }
    const QModelIndex hier = zModell->index(int(zeile), zModell->Ansichtsspalte(spalte));
    // Commits and closes the edit in the old cell first, so its entry is in the model before the
    // next editor opens. NoHint keeps the view from choosing a next cell by itself.
    if (QWidget* editor = zKurse->indexWidget(hier)) {
        emit zKurse->Delegat()->commitData(editor);
        emit zKurse->Delegat()->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    zKurse->ZelleBearbeiten(ziel, spalte);
    const QModelIndex dort = zModell->index(int(ziel), zModell->Ansichtsspalte(spalte));
    // Selects the whole entry, at most two digits, so that typing replaces it.
    if (auto* feld = qobject_cast<QLineEdit*>(zKurse->indexWidget(dort)))
        feld->setSelection(0, 2);
    return true;
}
