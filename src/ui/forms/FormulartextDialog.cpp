#include "ui/forms/FormulartextDialog.h"

#include "core/Modales.h"
#include "document/KUVRADaten.h"
#include "forms/Formular.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "ui/core/ListenModell.h"
#include "ui/core/ListenZeichner.h"
#include "ui/core/Listenfeld.h"

#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <functional>

using Familie = Bausteinzuordnung::Familie;

namespace
{
constexpr int Zeilenhoehe = 16;

// One list of a family over the dialog's mapping: the document side (module,
// hidden copy index, assigned copy) or the form side (copy, hidden copy
// index). Its drags carry the payload of the family's type.
class Zuordnungsliste : public ListenModell
{
public:
    Zuordnungsliste(const Bausteinzuordnung& zuordnung, Familie familie, bool dokument, QObject* eltern)
        : ListenModell(dokument ? QList<ListenSpalte> {{}, {QString(), true}, {}}
                                : QList<ListenSpalte> {{}, {QString(), true}},
                       eltern)
        , zZuordnung(zuordnung)
        , zFamilie(familie)
        , zDokumentseite(dokument)
    {
    }

    qint64 Zeilenzahl() const override
    {
        const auto& s = zZuordnung.Zeigen(zFamilie);
        return zDokumentseite ? qint64(s.Dokument.size()) : qint64(s.Formular.size());
    }

    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (zeile < 0 || zeile >= Zeilenzahl())
            return {};
        const auto& s = zZuordnung.Zeigen(zFamilie);
        if (zDokumentseite) {
            const auto& z = s.Dokument[zeile];
            switch (spalte) {
            case 0: return z.Modul;
            case 1: return QString::number(z.Kopie);
            case 2: return z.KopieName;
            default: return {};
            }
        }
        const auto& z = s.Formular[zeile];
        return spalte == 0 ? z.Name : spalte == 1 ? QString::number(z.Kopie) : QString();
    }

    // A form list's rows can all be dragged, a document list's only while
    // they carry a copy.
    bool Ziehbar(qint64 zeile) const { return !zDokumentseite || !Text(zeile, 2).isEmpty(); }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = ListenModell::flags(index) | Qt::ItemIsDropEnabled;
        if (index.isValid() && Ziehbar(index.row()))
            f |= Qt::ItemIsDragEnabled;
        return f;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    QStringList mimeTypes() const override { return {Angenommen()}; }
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction, int, int, const QModelIndex&) const override
    {
        return daten && daten->hasFormat(Angenommen());
    }
    // The list itself never takes a drop: its view hands it to the dialog.
    bool dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) override { return false; }

    QMimeData* mimeData(const QModelIndexList& indizes) const override
    {
        if (indizes.isEmpty() || !Ziehbar(indizes.first().row()))
            return nullptr;
        const qint64 zeile = indizes.first().row();
        auto* daten = new QMimeData();
        if (zDokumentseite) {
            daten->setData(
                FormulartextDialog::Ruecktyp(zFamilie),
                (QString::number(zeile) + QLatin1Char('*') + Text(zeile, 1) + QLatin1Char('*') + Text(zeile, 2))
                    .toUtf8());
        } else {
            daten->setData(FormulartextDialog::Hintyp(zFamilie),
                           (Text(zeile, 0) + QLatin1Char('*') + Text(zeile, 1)).toUtf8());
        }
        return daten;
    }

    QString Angenommen() const
    {
        return zDokumentseite ? FormulartextDialog::Hintyp(zFamilie) : FormulartextDialog::Ruecktyp(zFamilie);
    }

private:
    const Bausteinzuordnung& zZuordnung;
    Familie zFamilie;
    bool zDokumentseite;
};

// A list that takes only its model's drop type and hands each drop to the
// dialog with the drop point's height in its rows.
class Zuordnungsfeld : public Listenfeld
{
public:
    Zuordnungsfeld(bool indikator, QWidget* eltern)
        : Listenfeld(eltern)
        , zIndikator(indikator)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::CopyAction);
        setDropIndicatorShown(indikator);
        setDragDropOverwriteMode(true);
    }

    std::function<void(const QByteArray&, qint64)> Ablegen;

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override
    {
        if (!Passt(ereignis->mimeData()))
            return ereignis->ignore();
        if (zIndikator)
            Listenfeld::dragEnterEvent(ereignis);
        ereignis->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* ereignis) override
    {
        if (!Passt(ereignis->mimeData()))
            return ereignis->ignore();
        if (zIndikator)
            Listenfeld::dragMoveEvent(ereignis);
        ereignis->acceptProposedAction();
    }
    void dropEvent(QDropEvent* ereignis) override
    {
        if (!Passt(ereignis->mimeData()))
            return ereignis->ignore();
        const QByteArray daten = ereignis->mimeData()->data(Typ());
        const qint64 y = qint64(ereignis->position().y());
        // The view ends its drag state (indicator, auto scroll); the model takes nothing.
        Listenfeld::dropEvent(ereignis);
        ereignis->acceptProposedAction();
        if (Ablegen)
            Ablegen(daten, y);
    }
    void startDrag(Qt::DropActions) override
    {
        const QModelIndex index = currentIndex();
        if (!index.isValid() || !model())
            return;
        QMimeData* daten = model()->mimeData({index});
        if (!daten)
            return;
        auto* ziehen = new QDrag(this);
        ziehen->setMimeData(daten);
        QGuiApplication::setOverrideCursor(Qt::OpenHandCursor);
        ziehen->exec(Qt::CopyAction, Qt::CopyAction);
        QGuiApplication::restoreOverrideCursor();
        ziehen->deleteLater();
    }

private:
    QString Typ() const { return static_cast<const Zuordnungsliste*>(Modell())->Angenommen(); }
    bool Passt(const QMimeData* daten) const { return Modell() && daten && daten->hasFormat(Typ()); }

    bool zIndikator;
};

// Every cell white whether selected or not, its text black; the form lists,
// whose grid has no column lines, draw a line under each row themselves.
class Zellzeichner : public ListenZeichner
{
public:
    explicit Zellzeichner(QColor zeilenlinie)
        : zLinie(zeilenlinie)
    {
    }

    bool PaintCellBackground(QPainter& g, qint64, qint64, const QRect& rechteck, QStyle::State) override
    {
        g.fillRect(rechteck, Qt::white);
        if (zLinie.isValid()) {
            g.setPen(zLinie);
            g.drawLine(rechteck.bottomLeft(), rechteck.bottomRight());
        }
        return true;
    }
    bool PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State) override
    {
        g.setPen(Qt::black);
        return false;
    }

private:
    QColor zLinie;
};

// The leading number of a text, 0 when there is none.
qint64 Zahl(const QString& text)
{
    qsizetype ende = 0;
    const QString t = text.trimmed();
    if (ende < t.size() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))
        ++ende;
    while (ende < t.size() && t[ende].isDigit())
        ++ende;
    bool ok = false;
    const qint64 wert = t.left(ende).toLongLong(&ok);
    return ok ? wert : 0;
}

QFrame* Balken(QWidget* eltern, int x, int y, int b, int h)
{
    auto* balken = new QFrame(eltern);
    balken->setStyleSheet(QStringLiteral("background-color: #A8FF7C; border: 1px solid black;"));
    balken->setGeometry(x, y, b, h);
    return balken;
}

QLabel* Ueberschrift(QWidget* eltern, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, eltern);
    QFont schrift = label->font();
    schrift.setPixelSize(10);
    schrift.setBold(true);
    label->setFont(schrift);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    label->setGeometry(x, y, 200, 20);
    return label;
}

TextdatenPtr Sammlung(TextdatenPtr& sammlung)
{
    if (!sammlung)
        sammlung = std::make_shared<Textdaten>();
    return sammlung;
}

WennDannDatenPtr Sammlung(WennDannDatenPtr& sammlung)
{
    if (!sammlung)
        sammlung = std::make_shared<WennDannDaten>();
    return sammlung;
}
} // namespace

QString FormulartextDialog::Hintyp(Familie familie)
{
    switch (familie) {
    case Bausteinzuordnung::Texte: return QStringLiteral("kuvra.formulartext");
    case Bausteinzuordnung::Globaltexte: return QStringLiteral("kuvra.globalformulartext");
    case Bausteinzuordnung::WennDann: return QStringLiteral("kuvra.wenndannformular");
    }
    return {};
}

QString FormulartextDialog::Ruecktyp(Familie familie)
{
    switch (familie) {
    case Bausteinzuordnung::Texte: return QStringLiteral("kuvra.reformulartext");
    case Bausteinzuordnung::Globaltexte: return QStringLiteral("kuvra.reglobalformulartext");
    case Bausteinzuordnung::WennDann: return QStringLiteral("kuvra.rewenndannformular");
    }
    return {};
}

FormulartextDialog::FormulartextDialog(Formular& formular, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , zFormular(&formular)
{
    Aufbauen();
    Update();
}

FormulartextDialog::~FormulartextDialog()
{
    // The lists outlive the painters (they are children of the window).
    for (int f = 0; f < Bausteinzuordnung::Familien; ++f) {
        zDokument[f]->SetzeZeichner(nullptr);
        zFormularliste[f]->SetzeZeichner(nullptr);
    }
}

bool FormulartextDialog::Zuordnen(Formular& formular)
{
    if (!formular.BausteineAnpassenErforderlich())
        return true;
    // A form whose every module has its partner by name needs no mapping:
    // the dialog would offer nothing to do. Its placeholders still take the
    // document's spelling, as the dialog's "OK" would give them.
    Bausteinzuordnung zuordnung;
    zuordnung.Fuellen(formular, *Sammlung(KUVRADaten::Basistexte), *Sammlung(KUVRADaten::Globaltexte),
                      *Sammlung(KUVRADaten::WDBausteine));
    if (!zuordnung.Wartende()) {
        zuordnung.Anwenden(formular, *Sammlung(KUVRADaten::Basistexte), *Sammlung(KUVRADaten::Globaltexte),
                           *Sammlung(KUVRADaten::WDBausteine));
        formular.WeiterOeffnen = true;
        return true;
    }
    FormulartextDialog dialog(formular);
    dialog.exec();
    return formular.WeiterOeffnen;
}

void FormulartextDialog::Aufbauen()
{
    setWindowTitle(QStringLiteral("Bausteine zuordnen"));
    setModal(true);
    setFixedSize(664, 708);

    Balken(this, 221, 457, 199, 20);
    Balken(this, 444, 456, 200, 20);
    Balken(this, 21, 457, 200, 20);

    struct Lage
    {
        const char* name;
        int x, y, b, h;
    };
    auto liste = [this](const Lage& l, bool dokument, Familie familie, bool indikator) {
        auto* feld = new Zuordnungsfeld(indikator, this);
        feld->setObjectName(QString::fromLatin1(l.name));
        feld->setGeometry(l.x, l.y, l.b, l.h);
        feld->SetzeModell(new Zuordnungsliste(zZuordnung, familie, dokument, this));
        QStyleOptionViewItem stil;
        const QColor linie = dokument
            ? QColor()
            : QColor::fromRgba(QRgb(feld->style()->styleHint(QStyle::SH_Table_GridLineColor, &stil, feld)));
        zZeichner.push_back(std::make_unique<Zellzeichner>(linie));
        feld->SetzeZeichner(zZeichner.back().get());
        feld->SetzeUeberschriftZeigen(false);
        feld->SetzeZeilenhoehe(Zeilenhoehe);
        feld->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        feld->SetzeGitter(true, dokument);
        feld->SetzeSpaltenbreiten(dokument ? QStringLiteral("200,0,200") : QStringLiteral("*,0"));
        feld->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld->setFrameShape(QFrame::StyledPanel);
        feld->setAttribute(Qt::WA_MacShowFocusRect, false);
        if (dokument) {
            zDokument[familie] = feld;
            feld->Ablegen = [this, familie](const QByteArray& d, qint64 y) { DropAufDokument(familie, d, y); };
        } else {
            zFormularliste[familie] = feld;
            feld->Ablegen = [this, familie](const QByteArray& d, qint64) { DropAufFormular(familie, d); };
        }
        return feld;
    };
    liste({"ListBoxTexte", 20, 98, 400, 179}, true, Bausteinzuordnung::Texte, true);
    liste({"ListBoxTexteFormular", 444, 97, 200, 179}, false, Bausteinzuordnung::Texte, false);
    liste({"ListBoxGlobalTexteFormular", 444, 304, 200, 146}, false, Bausteinzuordnung::Globaltexte, false);
    liste({"ListBoxGlobaltexte", 20, 305, 400, 146}, true, Bausteinzuordnung::Globaltexte, false);

    auto knopf = [this](const char* name, const QString& text, int x, int y, int b) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        k->setGeometry(x, y, b, 20);
        k->setAutoDefault(false);
        return k;
    };
    QPushButton* abbrechen = knopf("PushButtonAbbrechen", QStringLiteral("Abbrechen"), 444, 667, 90);
    QPushButton* ok = knopf("PushButtonOK", QStringLiteral("OK"), 554, 668, 90);
    ok->setDefault(true);
    QPushButton* uebernehmen = knopf("PushUebernehmen", QStringLiteral("neue Bausteine übernehmen"), 444, 635, 200);
    QFont klein = uebernehmen->font();
    klein.setPixelSize(13);
    uebernehmen->setFont(klein);
    connect(abbrechen, &QPushButton::clicked, this, &FormulartextDialog::PushButtonAbbrechen_Pressed);
    connect(ok, &QPushButton::clicked, this, &FormulartextDialog::PushButtonOK_Pressed);
    connect(uebernehmen, &QPushButton::clicked, this, &FormulartextDialog::PushUebernehmen_Pressed);

    Balken(this, 20, 75, 200, 20);
    Balken(this, 221, 75, 199, 20);
    Balken(this, 221, 282, 199, 20);
    Balken(this, 21, 282, 200, 20);
    Balken(this, 444, 75, 200, 20);
    Balken(this, 444, 281, 200, 20);

    auto* hinweis =
        new QLabel(QStringLiteral("Die im Formular vorhandenen Bausteine müssen den bereits vorhandenen Bausteinen "
                                  "zugeordnet oder neu in die Datei aufgenommen werden.\nNicht zugeordnete Bausteine "
                                  "werden aus dem Formular entfernt."),
                   this);
    hinweis->setObjectName(QStringLiteral("Label1"));
    QFont schrift = hinweis->font();
    schrift.setPixelSize(14);
    hinweis->setFont(schrift);
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hinweis->setAutoFillBackground(true);
    hinweis->setGeometry(20, 15, 624, 60);

    Ueberschrift(this, QStringLiteral("vorhandene Texte"), 20, 74);
    Ueberschrift(this, QStringLiteral("zugeordnete Texte"), 221, 73);
    Ueberschrift(this, QStringLiteral("zugeordnete globale Texte"), 221, 281);
    Ueberschrift(this, QStringLiteral("neue Texte"), 444, 74);
    Ueberschrift(this, QStringLiteral("neue globale Texte"), 444, 280);
    Ueberschrift(this, QStringLiteral("vorhandene bedingte Bausteine"), 20, 456);
    Ueberschrift(this, QStringLiteral("zugeordnete bedingte Bausteine"), 221, 456);
    Ueberschrift(this, QStringLiteral("neue bedingte Bausteine"), 444, 455);

    liste({"ListBoxBedingteBausteineFormular", 444, 479, 200, 146}, false, Bausteinzuordnung::WennDann, false);
    liste({"ListBoxBedingteBausteine", 20, 480, 400, 146}, true, Bausteinzuordnung::WennDann, false);
    Ueberschrift(this, QStringLiteral("vorhandene globale Texte"), 20, 281);

    // The keyboard order of the lists and buttons.
    QWidget* reihe[] = {zDokument[0], zFormularliste[0], zFormularliste[1], zDokument[1], abbrechen,
                        ok,           uebernehmen,       zFormularliste[2], zDokument[2]};
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);
}

void FormulartextDialog::Eintragen(Formular& formular)
{
    zFormular = &formular;
    Update();
}

void FormulartextDialog::Update()
{
    zZuordnung.Fuellen(*zFormular, *Sammlung(KUVRADaten::Basistexte), *Sammlung(KUVRADaten::Globaltexte),
                       *Sammlung(KUVRADaten::WDBausteine));
    Anzeigen();
}

void FormulartextDialog::Anzeigen()
{
    for (int f = 0; f < Bausteinzuordnung::Familien; ++f) {
        zDokument[f]->Modell()->Neuaufbau([] {});
        zFormularliste[f]->Modell()->Neuaufbau([] {});
    }
}

qint64 FormulartextDialog::DropPosition(const Listenfeld& liste, qint64 y)
{
    const qint64 h = liste.verticalHeader()->defaultSectionSize();
    const qint64 oben = liste.verticalScrollBar()->value();
    const qint64 zahl = liste.Modell() ? liste.Modell()->Zeilenzahl() : 0;
    for (qint64 i = 1; i <= zahl; ++i)
        if (y < h * i)
            return oben + i - 1;
    return oben + zahl + 1;
}

void FormulartextDialog::DropAufDokument(Familie familie, const QByteArray& daten, qint64 y)
{
    // Name "*" copy index; the index is the last field, so a name may hold "*".
    const QString text = QString::fromUtf8(daten);
    const qsizetype stern = text.lastIndexOf(QLatin1Char('*'));
    if (stern < 0)
        return;
    const QString name = text.left(stern);
    const qint64 kopie = Zahl(text.mid(stern + 1));
    zZuordnung.Zuweisen(familie, kopie, DropPosition(*zDokument[familie], y), name);
    Anzeigen();
}

void FormulartextDialog::DropAufFormular(Familie familie, const QByteArray& daten)
{
    // Row "*" copy index "*" name; the name is the rest, so it may hold "*".
    const QString text = QString::fromUtf8(daten);
    const qsizetype erster = text.indexOf(QLatin1Char('*'));
    const qsizetype zweiter = erster < 0 ? -1 : text.indexOf(QLatin1Char('*'), erster + 1);
    if (zweiter < 0)
        return;
    zZuordnung.Zuruecknehmen(familie, Zahl(text.left(erster)), Zahl(text.mid(erster + 1, zweiter - erster - 1)),
                             text.mid(zweiter + 1));
    Anzeigen();
}

void FormulartextDialog::PushButtonOK_Pressed()
{
    if (zZuordnung.Wartende() &&
        !Modales::JaNein(QStringLiteral("Texte im Formular"),
                         QStringLiteral("Soll die Zuordnung abgeschlossen werden?"),
                         QStringLiteral("Einige Textbausteine wurden nicht zugeordnet, sie werden aus dem "
                                        "Formular entfernt.")))
        return;
    zZuordnung.Anwenden(*zFormular, *Sammlung(KUVRADaten::Basistexte), *Sammlung(KUVRADaten::Globaltexte),
                        *Sammlung(KUVRADaten::WDBausteine));
    zFormular->WeiterOeffnen = true;
    zSchliessen = true;
    done(QDialog::Accepted);
}

void FormulartextDialog::PushButtonAbbrechen_Pressed()
{
    zFormular->WeiterOeffnen = false;
    zSchliessen = true;
    done(QDialog::Rejected);
}

void FormulartextDialog::PushUebernehmen_Pressed()
{
    zZuordnung.AlleUebernehmen();
    Anzeigen();
}

void FormulartextDialog::reject()
{
    // Escape presses no button.
}

void FormulartextDialog::closeEvent(QCloseEvent* ereignis)
{
    if (zSchliessen)
        QDialog::closeEvent(ereignis);
    else
        ereignis->ignore();
}
