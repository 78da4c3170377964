#include "ui/exchange/KUVRAImport.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/DokumentImport.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNoten.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/exchange/Importbilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <functional>

namespace
{
const QString kHin = QStringLiteral("kuvra.zusatzNoten");
const QString kZurueck = QStringLiteral("kuvra.rezusatzNoten");
const QString kFrage = QStringLiteral("nicht mehr fragen, analoge Fälle gleich behandeln");

void BilderRegistrieren()
{
    Importbilder::Registrieren();
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    Bildressourcen::Registrieren(QStringLiteral("ToolSchuelerImport"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0x1d5fa8), QColor(0x3c8ae0)); });
    Bildressourcen::Registrieren(QStringLiteral("ToolNoten"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0x2e7d32), QColor(0x4caf50)); });
    Bildressourcen::Registrieren(QStringLiteral("TooltextImport"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0x6a1b9a), QColor(0xab47bc)); });
    Bildressourcen::Registrieren(QStringLiteral("ToolWennDannImport"),
                                 [] { return Importbilder::BlattMitPfeil(11, 2, QColor(0xb26a00), QColor(0xffa726)); });
}

// The position of a control given in window coordinates, inside the problem
// panel that starts at 307, 43.
QRect ImPanel(int x, int y, int b, int h)
{
    return QRect(x - 307, y - 43, b, h);
}
} // namespace

// One of the two lists of the mapping page: the open document's kinds (two
// columns, the paired kind's name beside each) or the other document's.
// A row dragged from the other list carries "kuvra.zusatzNoten" with its
// number and name; one dragged back carries "kuvra.rezusatzNoten" with the
// open list's row. Each list accepts only the other's type.
class Zusatzlisten : public ListenModell
{
public:
    struct Zeile
    {
        QString Name;
        QString Zugeordnet;
        qint64 Tag = -1;
    };
    Zusatzlisten(bool aktuell, QObject* eltern)
        : ListenModell(Spalten(aktuell), eltern)
        , zAktuell(aktuell)
    {
    }
    QList<Zeile> Zeilen;
    // The drop: the receiving list's row (-1 none) and the payload.
    std::function<void(qint64 zeile, const QString& daten)> Abgelegt;

    qint64 Zeilenzahl() const override { return Zeilen.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        const Zeile& z = Zeilen.at(zeile);
        return spalte == 0 ? z.Name : z.Zugeordnet;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return ListenModell::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    QStringList mimeTypes() const override { return {zAktuell ? kHin : kZurueck}; }
    QMimeData* mimeData(const QModelIndexList& indizes) const override
    {
        if (indizes.isEmpty())
            return nullptr;
        const qint64 zeile = indizes.first().row();
        // A row of the open list without a name cannot be dragged back.
        if (zAktuell && Zeilen.at(zeile).Name.isEmpty())
            return nullptr;
        auto* daten = new QMimeData();
        if (zAktuell)
            daten->setData(kZurueck, QByteArray::number(zeile));
        else
            daten->setData(kHin, (QString::number(zeile) + QLatin1Char('*') + Zeilen.at(zeile).Name).toUtf8());
        return daten;
    }
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction, int, int, const QModelIndex&) const override
    {
        return daten && daten->hasFormat(zAktuell ? kHin : kZurueck);
    }
    bool dropMimeData(const QMimeData* daten, Qt::DropAction, int zeile, int, const QModelIndex& eltern) override
    {
        const QString art = zAktuell ? kHin : kZurueck;
        if (!daten || !daten->hasFormat(art))
            return false;
        qint64 ziel = eltern.isValid() ? eltern.row() : zeile;
        if (ziel < 0 || ziel >= Zeilenzahl())
            ziel = -1;
        if (Abgelegt)
            Abgelegt(ziel, QString::fromUtf8(daten->data(art)));
        // The owner has changed the rows; the view moves nothing itself.
        return false;
    }

private:
    static QList<ListenSpalte> Spalten(bool aktuell)
    {
        ListenSpalte name;
        name.Ueberschrift = aktuell ? QStringLiteral("aktuelle Datei") : QStringLiteral("Importdatei");
        if (!aktuell)
            return {name};
        ListenSpalte zuordnung;
        zuordnung.Ueberschrift = QStringLiteral("Zuordnung");
        return {name, zuordnung};
    }
    bool zAktuell;
};

// One of the four lists of the text page over the rows of its pair: an
// existing-texts list (the open document's modules and the assigned ones) or
// a new-texts list. A new text dragged carries "kuvra.neuer<art>text" with
// its name and import index; an assignment dragged back carries
// "kuvra.reneuer<art>text" with its row, index and name. Each list accepts
// only the type of the other list of its pair.
class Textlisten : public ListenModell
{
public:
    Textlisten(TextZuordnung::Paar& paar, bool vorhanden, const QString& art, QObject* eltern)
        : ListenModell(Spalten(vorhanden), eltern)
        , zPaar(paar)
        , zVorhanden(vorhanden)
        , zHin(QStringLiteral("kuvra.neuer") + art + QStringLiteral("text"))
        , zZurueck(QStringLiteral("kuvra.reneuer") + art + QStringLiteral("text"))
    {
    }
    std::function<void()> Geaendert;

    qint64 Zeilenzahl() const override { return zVorhanden ? zPaar.Vorhandene.size() : zPaar.Neue.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        if (!zVorhanden) {
            const TextZuordnung::Neu& n = zPaar.Neue.at(zeile);
            return spalte == 0 ? n.Name : QString::number(n.Index);
        }
        const TextZuordnung::Vorhanden& v = zPaar.Vorhandene.at(zeile);
        return spalte == 0 ? v.Name : spalte == 1 ? QString::number(v.Index) : v.Zugeordnet;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return ListenModell::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    QStringList mimeTypes() const override { return {zVorhanden ? zHin : zZurueck}; }
    QMimeData* mimeData(const QModelIndexList& indizes) const override
    {
        if (indizes.isEmpty())
            return nullptr;
        const qint64 zeile = indizes.first().row();
        auto* daten = new QMimeData();
        if (zVorhanden) {
            const TextZuordnung::Vorhanden& v = zPaar.Vorhandene.at(zeile);
            // A row without an assigned module cannot be dragged.
            if (v.Zugeordnet.isEmpty()) {
                delete daten;
                return nullptr;
            }
            daten->setData(zZurueck, QStringLiteral("%1*%2*%3").arg(zeile).arg(v.Index).arg(v.Zugeordnet).toUtf8());
        } else {
            const TextZuordnung::Neu& n = zPaar.Neue.at(zeile);
            daten->setData(zHin, QStringLiteral("%1*%2").arg(n.Name).arg(n.Index).toUtf8());
        }
        return daten;
    }
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction, int, int, const QModelIndex&) const override
    {
        return daten && daten->hasFormat(zVorhanden ? zHin : zZurueck);
    }
    bool dropMimeData(const QMimeData* daten, Qt::DropAction, int, int, const QModelIndex& eltern) override
    {
        const QString art = zVorhanden ? zHin : zZurueck;
        if (!daten || !daten->hasFormat(art))
            return false;
        const QString text = QString::fromUtf8(daten->data(art));
        if (zVorhanden) {
            // "name*index": the index after the last "*", so a name may hold one.
            const qsizetype stern = text.lastIndexOf(QLatin1Char('*'));
            bool ok = false;
            const qint64 k = text.mid(stern + 1).toLongLong(&ok);
            if (stern < 0 || !ok)
                return false;
            // Onto a row, or below the last one: a new-module row.
            const qint64 p = eltern.isValid() ? eltern.row() : Zeilenzahl();
            Neuaufbau([&] { TextZuordnung::Zuordnen(zPaar, k, p, text.left(stern)); });
        } else {
            bool ok = false;
            const qint64 r = text.section(QLatin1Char('*'), 0, 0).toLongLong(&ok);
            if (!ok)
                return false;
            Neuaufbau([&] { TextZuordnung::Zurueckziehen(zPaar, r); });
        }
        if (Geaendert)
            Geaendert();
        return false;
    }

private:
    static QList<ListenSpalte> Spalten(bool vorhanden)
    {
        ListenSpalte text;
        ListenSpalte versteckt;
        versteckt.Versteckt = true;
        return vorhanden ? QList<ListenSpalte> {text, versteckt, text} : QList<ListenSpalte> {text, versteckt};
    }
    TextZuordnung::Paar& zPaar;
    bool zVorhanden;
    QString zHin;
    QString zZurueck;
};

namespace
{
// A conflict page: its label, the group box with the radio buttons (index
// from 1, the first chosen), the check box and "Ok".
struct Konfliktseite
{
    QWidget* Seite;
    QLabel* Label;
    QButtonGroup* Gruppe;
    QGroupBox* Rahmen;
    QCheckBox* Frage;
    QPushButton* Ok;
};

Konfliktseite Seite(QStackedWidget* panel, const char* label, const char* gruppe, const QStringList& knoepfe,
                    const char* frage, const char* ok)
{
    Konfliktseite s {};
    s.Seite = new QWidget(panel);
    s.Label = new QLabel(QStringLiteral("Beim Import gibt es ein Problem:\n\n"), s.Seite);
    s.Label->setObjectName(QLatin1String(label));
    s.Label->setWordWrap(true);
    s.Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    s.Label->setGeometry(ImPanel(317, 56, 486, 74));
    s.Rahmen = Entwurf::Gruppe(s.Seite, QStringLiteral("Wie soll das Problem gelöst werden?"));
    s.Rahmen->setObjectName(QLatin1String(gruppe));
    s.Rahmen->setGeometry(ImPanel(317, 147, 486, knoepfe.size() == 2 ? 122 : 169));
    s.Gruppe = new QButtonGroup(s.Seite);
    s.Gruppe->setObjectName(QLatin1String(gruppe));
    const int oben[] = {174, 220, 265};
    for (int i = 0; i < knoepfe.size(); ++i) {
        auto* knopf = new QRadioButton(knoepfe.at(i), s.Rahmen);
        knopf->setGeometry(323 - 317, oben[i] - 147, knoepfe.size() == 2 && i == 0 ? 300 : 470, 40);
        s.Gruppe->addButton(knopf, i + 1);
    }
    s.Frage = new QCheckBox(kFrage, s.Seite);
    s.Frage->setObjectName(QLatin1String(frage));
    s.Frage->setGeometry(ImPanel(323, 342, 370, 25));
    s.Ok = Entwurf::Knopf(s.Seite, QStringLiteral("Ok"));
    s.Ok->setObjectName(QLatin1String(ok));
    s.Ok->setGeometry(ImPanel(708, 342, 95, 25));
    panel->addWidget(s.Seite);
    return s;
}
} // namespace

KUVRAImport::KUVRAImport(QWidget* parent)
    : Nachrichtenfenster(QStringLiteral("KUVRA-Daten importieren"), parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    BilderRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolOeffnen =
        ToolbarWerkzeuge->Knopf("ToolItemOeffnen", QStringLiteral("KUVRA-Datei öffnen"), "ToolSchemaLaden.png", false);
    zToolImport =
        ToolbarWerkzeuge->Knopf("ToolItemImport", QStringLiteral("Schüler importieren"), "ToolSchuelerImport", false);
    zToolZusatz = ToolbarWerkzeuge->Knopf("ToolItemZusatz", QStringLiteral("Zusatznoten zuordnen"), "ToolNoten", false);
    zToolText = ToolbarWerkzeuge->Knopf("ToolItemText", QStringLiteral("Text importieren"), "TooltextImport", false);
    zToolFilter =
        ToolbarWerkzeuge->Knopf("ToolItemFilter", QStringLiteral("Filter importieren"), "ToolFilter.png", false);
    zToolWennDann = ToolbarWerkzeuge->Knopf("ToolItemWennDann", QStringLiteral("Wenn-Dann importieren"),
                                            "ToolWennDannImport", false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolOeffnen, ToolbarWerkzeuge->Trennstrich(), zToolImport, zToolZusatz,
                                         zToolText, zToolFilter, zToolWennDann, ToolbarWerkzeuge->Dehnung()});
    for (QAction* knopf : {zToolImport, zToolZusatz, zToolText, zToolFilter, zToolWennDann})
        knopf->setEnabled(false);
    // Eight items in 822 points: the captions in the small font.
    ToolbarWerkzeuge->setFont(Entwurf::KleineSystemschrift());

    PagePanelImport = new QStackedWidget(this);
    PagePanelImport->setFont(Entwurf::Systemschrift());
    setCentralWidget(PagePanelImport);
    auto* seite = new QWidget(PagePanelImport);
    PagePanelImport->addWidget(seite);
    auto* textseite = new QWidget(PagePanelImport);
    PagePanelImport->addWidget(textseite);

    StaticDateiName = new QLabel(seite);
    StaticDateiName->setObjectName(QStringLiteral("StaticDateiName"));
    StaticDateiName->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    StaticDateiName->setGeometry(20, 11, 632, 20);
    ListBoxAndereSchueler = new Listenfeld(seite);
    ListBoxAndereSchueler->setObjectName(QStringLiteral("ListBoxAndereSchueler"));
    zAndereSchueler = Entwurf::Spalten(ListBoxAndereSchueler, {QString()}, QStringLiteral("*"));
    ListBoxAndereSchueler->SetzeUeberschriftZeigen(false);
    ListBoxAndereSchueler->SetzeZeilenhoehe(15);
    ListBoxAndereSchueler->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    ListBoxAndereSchueler->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxAndereSchueler->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxAndereSchueler->setGeometry(20, 43, 275, 491);
    CheckTexte = new QCheckBox(QStringLiteral("Texte übernehmen"), seite);
    CheckTexte->setObjectName(QStringLiteral("CheckTexte"));
    CheckTexte->setGeometry(20, 546, 275, 25);
    CheckZusatzNoten = new QCheckBox(QStringLiteral("Zusatznoten übernehmen"), seite);
    CheckZusatzNoten->setObjectName(QStringLiteral("CheckZusatzNoten"));
    CheckZusatzNoten->setGeometry(20, 572, 275, 25);

    PagePanelProbleme = new QStackedWidget(seite);
    PagePanelProbleme->setObjectName(QStringLiteral("PagePanelProbleme"));
    PagePanelProbleme->setGeometry(307, 43, 508, 389);
    auto* ergebnis = new QWidget(PagePanelProbleme);
    TextErgebnis = new QLabel(ergebnis);
    TextErgebnis->setObjectName(QStringLiteral("TextErgebnis"));
    TextErgebnis->setFont(Entwurf::Systemschrift(true));
    TextErgebnis->setWordWrap(true);
    TextErgebnis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextErgebnis->setGeometry(ImPanel(315, 50, 491, 355));
    PagePanelProbleme->addWidget(ergebnis);

    const Konfliktseite apo =
        Seite(PagePanelProbleme, "LabelProblemAPO", "RadioLoesungAPO",
              {QStringLiteral("eine neue APO-Version zuordnen"), QStringLiteral("nicht importieren")},
              "CheckBoxFragenAPO", "OkButtonAPO");
    LabelProblemAPO = apo.Label;
    RadioLoesungAPO = apo.Gruppe;
    CheckBoxFragenAPO = apo.Frage;
    OkButtonAPO = apo.Ok;
    apo.Gruppe->button(1)->setChecked(true);
    PopupMenuAPO = new QComboBox(apo.Rahmen);
    PopupMenuAPO->setObjectName(QStringLiteral("PopupMenuAPO"));
    PopupMenuAPO->setGeometry(632 - 317, 183 - 147, 113, 24);
    const QStringList guid {QStringLiteral("nicht importieren"),
                            QStringLiteral("vorhandene Daten durch die neuen Daten ersetzen"),
                            QStringLiteral("als neue Schülerin oder neuen Schüler importieren")};
    const Konfliktseite id = Seite(PagePanelProbleme, "LabelProblemID", "RadioGULoesung", guid,
                                   "CheckBoxFragenKennung1", "OkButtonKennung1");
    LabelProblemID = id.Label;
    RadioGULoesung = id.Gruppe;
    CheckBoxFragenKennung1 = id.Frage;
    OkButtonKennung1 = id.Ok;
    const Konfliktseite kennung =
        Seite(PagePanelProbleme, "LabelProblemKennung", "RadioLoesungKennung",
              {QStringLiteral("ohne Kennung importieren"),
               QStringLiteral("vorhandene Daten durch die neuen Daten ersetzen"), QStringLiteral("nicht importieren")},
              "CheckBoxFragenKennung", "OkButtonKennung");
    LabelProblemKennung = kennung.Label;
    RadioLoesungKennung = kennung.Gruppe;
    CheckBoxFragenKennung = kennung.Frage;
    OkButtonKennung = kennung.Ok;

    // The mapping page.
    auto* zuordnung = new QWidget(PagePanelProbleme);
    auto* label2 = new QLabel(QStringLiteral("Überprüfen bzw. wählen Sie eine Zuordnung zwischen den Zusatznoten der "
                                             "Importdatei und der aktuellen Datei."),
                              zuordnung);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->setGeometry(ImPanel(327, 54, 468, 52));
    const auto liste = [&](bool aktuell, Zusatzlisten*& modell, const QRect& ort) {
        auto* feld = new Listenfeld(zuordnung);
        modell = new Zusatzlisten(aktuell, feld);
        feld->SetzeModell(modell);
        feld->SetzeSpaltenbreiten(aktuell ? QStringLiteral("150,*") : QStringLiteral("*"));
        feld->SetzeUeberschriftZeigen(true);
        feld->SetzeZeilenhoehe(24);
        feld->SetzeGitter(true, aktuell);
        feld->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        feld->setDragEnabled(true);
        feld->setAcceptDrops(true);
        feld->setDragDropMode(QAbstractItemView::DragDrop);
        feld->setDefaultDropAction(Qt::CopyAction);
        feld->setDragDropOverwriteMode(true);
        feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld->SetzeZeichner(this);
        feld->setGeometry(ort);
        return feld;
    };
    LBAktZusatzNoten = liste(true, zAktZusatz, ImPanel(327, 110, 300, 267));
    LBAktZusatzNoten->setObjectName(QStringLiteral("LBAktZusatzNoten"));
    LBImportZusatzNoten = liste(false, zImportZusatz, ImPanel(645, 110, 150, 267));
    LBImportZusatzNoten->setObjectName(QStringLiteral("LBImportZusatzNoten"));
    zAktZusatz->Abgelegt = [this](qint64 zeile, const QString& daten) {
        if (zeile < 0)
            return;
        bool ok = false;
        const qint64 m = daten.section(QLatin1Char('*'), 0, 0).toLongLong(&ok);
        if (ok)
            Zuordnen(zeile, m);
    };
    zImportZusatz->Abgelegt = [this](qint64, const QString& daten) {
        bool ok = false;
        const qint64 k = daten.toLongLong(&ok);
        if (ok)
            Zuordnen(k, -1);
    };
    OkButtonZusatzNoten = Entwurf::Knopf(zuordnung, QStringLiteral("Ok"));
    OkButtonZusatzNoten->setObjectName(QStringLiteral("OkButtonZusatzNoten"));
    OkButtonZusatzNoten->setGeometry(ImPanel(700, 389, 95, 25));
    PagePanelProbleme->addWidget(zuordnung);

    // The text page: the instruction, the headings and the four lists.
    auto* label1 = new QLabel(QStringLiteral("Neue Textbausteine müssen an die vorhandenen Textbausteine angepasst "
                                             "werden. \nÜberprüfen Sie die automatische Zuordnung. Wählen Sie "
                                             "gegebenenfalls ihre eigene Zuordnung.\nNicht zugeordnete neue "
                                             "Textbausteine werden nicht übernommen."),
                              textseite);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 14));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1->setGeometry(24, 17, 775, 73);
    const auto kopf = [textseite](const QString& text, int x, int y) {
        auto* balken = new QLabel(text, textseite);
        balken->setAlignment(Qt::AlignCenter);
        balken->setFont(Entwurf::Systemschrift(true));
        balken->setAutoFillBackground(true);
        balken->setStyleSheet(QStringLiteral("background-color: rgb(168, 255, 124); border: 1px solid black;"));
        balken->setGeometry(x, y, 250, 20);
    };
    kopf(QStringLiteral("vorhandene Texte"), 24, 102);
    kopf(QStringLiteral("zugeordnete Texte"), 274, 102);
    kopf(QStringLiteral("neue Texte im Import"), 550, 102);
    kopf(QStringLiteral("vorhandene globale Texte"), 23, 360);
    kopf(QStringLiteral("zugeordnete Texte"), 273, 360);
    kopf(QStringLiteral("neue globale Texte im Import"), 548, 360);
    const auto textliste = [&](const char* name, TextZuordnung::Paar& paar, bool vorhanden, const QString& art,
                               const QRect& ort) {
        auto* feld = new Listenfeld(textseite);
        feld->setObjectName(QLatin1String(name));
        auto* modell = new Textlisten(paar, vorhanden, art, feld);
        modell->Geaendert = [this] { TextlistenAktualisieren(); };
        zTextlisten << modell;
        feld->SetzeModell(modell);
        feld->SetzeSpaltenbreiten(vorhanden ? QStringLiteral("250,0,*") : QStringLiteral("*,0"));
        feld->SetzeUeberschriftZeigen(false);
        feld->SetzeZeilenhoehe(16);
        feld->SetzeGitter(true, vorhanden);
        feld->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
        feld->setDragEnabled(true);
        feld->setAcceptDrops(true);
        feld->setDragDropMode(QAbstractItemView::DragDrop);
        feld->setDefaultDropAction(Qt::CopyAction);
        feld->setDragDropOverwriteMode(true);
        feld->setDropIndicatorShown(false);
        feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        feld->SetzeZeichner(this);
        feld->setGeometry(ort);
        return feld;
    };
    ListBoxBasistexte =
        textliste("ListBoxBasistexte", zTexte.Basis, true, QStringLiteral("basis"), QRect(24, 125, 500, 226));
    ListBoxBasisNeueTexte =
        textliste("ListBoxBasisNeueTexte", zTexte.Basis, false, QStringLiteral("basis"), QRect(550, 124, 250, 226));
    ListBoxGlobaltexte =
        textliste("ListBoxGlobaltexte", zTexte.Global, true, QStringLiteral("global"), QRect(23, 384, 500, 146));
    ListBoxGlobalNeueTexte =
        textliste("ListBoxGlobalNeueTexte", zTexte.Global, false, QStringLiteral("global"), QRect(548, 384, 250, 146));
    PushButtonUebernahme = Entwurf::Knopf(textseite, QStringLiteral("neue Texte übernehmen"));
    PushButtonUebernahme->setObjectName(QStringLiteral("PushButtonUebernahme"));
    PushButtonUebernahme->setGeometry(598, 545, 200, 24);
    PushButtonAbbrechen = Entwurf::Knopf(textseite, QStringLiteral("Abbrechen"));
    PushButtonAbbrechen->setObjectName(QStringLiteral("PushButtonAbbrechen"));
    PushButtonAbbrechen->setGeometry(598, 577, 90, 24);
    PushButtonOK = Entwurf::Knopf(textseite, QStringLiteral("OK"));
    PushButtonOK->setObjectName(QStringLiteral("PushButtonOK"));
    PushButtonOK->setGeometry(707, 577, 90, 24);
    PushButtonOK->setDefault(true);

    // The regulation versions of the open rule file; the first chosen.
    if (KUVRADaten::APODaten)
        for (const auto& version : KUVRADaten::APODaten->APO)
            PopupMenuAPO->addItem(version->APOName, QVariant::fromValue(qint64(version->APOVersion)));
    const auto versionGewaehlt = [this] {
        if (PopupMenuAPO->currentIndex() >= 0)
            standardAPOversion = PopupMenuAPO->currentData().toLongLong();
    };
    PopupMenuAPO->setCurrentIndex(PopupMenuAPO->count() > 0 ? 0 : -1);
    versionGewaehlt();
    connect(PopupMenuAPO, &QComboBox::currentIndexChanged, this, versionGewaehlt);

    const int oben = (menuWidget() ? menuWidget()->sizeHint().height() : 0) + ToolbarWerkzeuge->sizeHint().height();
    setFixedSize(822, 617 + oben);

    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &KUVRAImport::ToolbarWerkzeuge_Pressed);
    connect(ListBoxAndereSchueler, &Listenfeld::AuswahlGeaendert, this,
            &KUVRAImport::ListBoxAndereSchueler_SelectionChanged);
    connect(OkButtonAPO, &QPushButton::clicked, this, &KUVRAImport::OkButtonAPO_Pressed);
    connect(OkButtonKennung1, &QPushButton::clicked, this, &KUVRAImport::OkButtonKennung1_Pressed);
    connect(OkButtonKennung, &QPushButton::clicked, this, &KUVRAImport::OkButtonKennung_Pressed);
    connect(OkButtonZusatzNoten, &QPushButton::clicked, this, &KUVRAImport::OkButtonZusatzNoten_Pressed);
    connect(CheckZusatzNoten, &QCheckBox::toggled, this, &KUVRAImport::CheckZusatzNoten_ValueChanged);
    connect(PushButtonUebernahme, &QPushButton::clicked, this, &KUVRAImport::PushButtonUebernahme_Pressed);
    connect(PushButtonOK, &QPushButton::clicked, this, &KUVRAImport::PushButtonOK_Pressed);
    connect(PushButtonAbbrechen, &QPushButton::clicked, this, &KUVRAImport::PushButtonAbbrechen_Pressed);
}

KUVRAImport::~KUVRAImport() = default;

void KUVRAImport::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    const auto ist = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (ist("ToolItemOeffnen"))
        DateiGeoeffnet();
    else if (ist("ToolItemImport"))
        SchuelerImportieren();
    else if (ist("ToolItemZusatz"))
        PagePanelProbleme->setCurrentIndex(4);
    else if (ist("ToolItemFilter"))
        FilterImportieren();
    else if (ist("ToolItemWennDann"))
        WDBausteineImportieren();
    else if (ist("ToolItemText"))
        TextBausteineImportieren();
    else if (ist("ToolItemHilfe"))
        Hilfsmittel::ZeigeHilfe(QStringLiteral("import-kuvra"));
}

bool KUVRAImport::DateiGeoeffnet()
{
    // A new object at once: a failed opening leaves nothing of the last one.
    zImport.reset();
    andereDatei = std::make_shared<Dateiextern>();
    andereDatei->Oeffnen();
    return Uebernehmen();
}

bool KUVRAImport::Uebernehmen()
{
    zImport.reset();
    const bool offen = andereDatei && andereDatei->Geoeffnet();
    for (QAction* knopf : {zToolFilter, zToolZusatz, zToolText, zToolWennDann})
        knopf->setEnabled(offen);
    if (!offen) {
        zToolImport->setEnabled(false);
        zAndereSchueler->AllesLoeschen();
        ListBoxAndereSchueler_SelectionChanged();
        return false;
    }
    TextErgebnis->clear();
    // The text page starts afresh from the new document.
    zTexte = TextZuordnung();
    TextlistenAktualisieren();
    PagePanelImport->setCurrentIndex(0);
    zImport = std::make_unique<DokumentImport>(andereDatei);
    zImport->Ausgewaehlt = [this](qint64 zeile) { return ListBoxAndereSchueler->ZeileAusgewaehlt(zeile); };
    zImport->TexteUebernehmen = [this] { return CheckTexte->isChecked(); };
    zImport->ZusatznotenUebernehmen = [this] { return CheckZusatzNoten->isChecked(); };
    zImport->Zuordnung = [this] { return Zuordnung(); };
    zImport->Beendet = [this] {
        ListBoxAndereSchueler->AuswahlAufheben();
        ListBoxAndereSchueler_SelectionChanged();
    };
    zImport->Protokoll = [this](const QString& zeile) { Protokollieren(zeile); };
    SchuelerListeErzeugen();
    ZusatzListenErzeugen();
    const QString name = andereDatei->Name();
    StaticDateiName->setText(name.contains(QLatin1String(".kvd"), Qt::CaseInsensitive) ? name.chopped(4) : name);
    return true;
}

void KUVRAImport::FilterImportieren()
{
    if (!andereDatei || !andereDatei->Geoeffnet())
        return;
    const DokumentImport::Filteruebernahme genommen = DokumentImport::FilterImportieren(*andereDatei);
    const QString satz = QStringLiteral("Die Transfertabellen wurden erfolgreich importiert!");
    Dialoge::Meldung(satz);
    Protokollieren(satz);
    zToolFilter->setEnabled(false);
    if (genommen.Export)
        Nachrichtenzentrum::MessageExportFilterImportiert();
    if (genommen.Import)
        Nachrichtenzentrum::MessageImportFilterImportiert();
}

void KUVRAImport::WDBausteineImportieren()
{
    if (!andereDatei || !andereDatei->Geoeffnet())
        return;
    const bool genommen = DokumentImport::WDBausteineImportieren(*andereDatei);
    const QString satz = QStringLiteral("Die bedingten Bausteine wurden erfolgreich importiert!");
    Dialoge::Meldung(satz);
    Protokollieren(satz);
    zToolWennDann->setEnabled(false);
    if (genommen)
        Nachrichtenzentrum::MessageWDBausteineImportiert();
}

void KUVRAImport::TextlistenAktualisieren()
{
    for (Textlisten* liste : zTextlisten)
        liste->Neuaufbau([] {});
}

void KUVRAImport::TextBausteineImportieren()
{
    if (!andereDatei || !andereDatei->Geoeffnet() || !KUVRADaten::Basistexte || !KUVRADaten::Globaltexte)
        return;
    zTexte.Fuellen(*KUVRADaten::Basistexte, *andereDatei->meineBasistexte, *KUVRADaten::Globaltexte,
                   *andereDatei->meineGlobalTexte);
    TextlistenAktualisieren();
    PagePanelImport->setCurrentIndex(1);
}

void KUVRAImport::PushButtonUebernahme_Pressed()
{
    TextZuordnung::AlleAlsNeu(zTexte.Basis);
    TextZuordnung::AlleAlsNeu(zTexte.Global);
    TextlistenAktualisieren();
}

void KUVRAImport::PushButtonOK_Pressed()
{
    if (!andereDatei || !andereDatei->Geoeffnet())
        return;
    if (!zTexte.Basis.Neue.isEmpty() &&
        !Modales::JaNein(QStringLiteral("Textdaten Import"), QStringLiteral("Soll die Zuordnung abgeschlossen werden?"),
                         QStringLiteral("Einige Textbausteine wurden nicht zugeordnet, sie werden nicht importiert.")))
        return;
    const TextZuordnung::Ergebnis ergebnis =
        zTexte.Anwenden(*KUVRADaten::Basistexte, *andereDatei->meineBasistexte, *KUVRADaten::Globaltexte);
    if (ergebnis.BasisNeu)
        Nachrichtenzentrum::MessageBasisTexteGeaendert();
    if (ergebnis.GlobalNeu)
        Nachrichtenzentrum::MessageGlobaleTexteGeaendert();
    const QString satz = QStringLiteral("Die Textbausteine wurden erfolgreich importiert!");
    Dialoge::Meldung(satz);
    Protokollieren(satz);
    zToolText->setEnabled(false);
    PagePanelImport->setCurrentIndex(0);
    CheckTexte->setEnabled(true);
}

void KUVRAImport::PushButtonAbbrechen_Pressed()
{
    PagePanelImport->setCurrentIndex(0);
}

void KUVRAImport::Protokollieren(const QString& zeile)
{
    TextErgebnis->setText(TextErgebnis->text() + zeile + QLatin1Char('\n'));
}

void KUVRAImport::SchuelerListeErzeugen()
{
    zAndereSchueler->AllesLoeschen();
    const SchuelerlistePtr& liste = andereDatei ? andereDatei->meineSchueler : nullptr;
    if (liste)
        for (qint64 i = 1; i <= liste->AnzahlSchueler(); ++i)
            zAndereSchueler->NeueZeile({liste->LiefereSchuelerName(i)});
    ListBoxAndereSchueler_SelectionChanged();
}

void KUVRAImport::ZusatzListenErzeugen()
{
    // One unassigned row per kind of additional grade.
    const auto fuellen = [](Zusatzlisten* liste, const ZusatzNotenPtr& arten) {
        liste->Neuaufbau([liste, &arten] {
            liste->Zeilen.clear();
            for (qint64 i = 0; arten && i <= arten->MaxZusatzNoten(); ++i)
                liste->Zeilen.append({arten->ZeigeZusatzNote(i)->Bezeichnung, QString(), -1});
        });
    };
    fuellen(zAktZusatz, KUVRADaten::BasisZusatzNoten);
    fuellen(zImportZusatz, andereDatei ? andereDatei->meineBasisZusatzNoten : nullptr);
}

void KUVRAImport::Zuordnen(qint64 k, qint64 m)
{
    if (k < 0 || k >= zAktZusatz->Zeilen.size() || m >= zImportZusatz->Zeilen.size())
        return;
    auto& zeile = zAktZusatz->Zeilen[k];
    zeile.Tag = m < 0 ? -1 : m;
    zeile.Zugeordnet = m < 0 ? QString() : zImportZusatz->Zeilen.at(m).Name;
    zAktZusatz->ZeileGeaendert(k);
}

QList<qint64> KUVRAImport::Zuordnung() const
{
    QList<qint64> tags;
    for (const auto& zeile : zAktZusatz->Zeilen)
        tags << zeile.Tag;
    return tags;
}

void KUVRAImport::ListBoxAndereSchueler_SelectionChanged()
{
    zToolImport->setEnabled(zImport && !ListBoxAndereSchueler->AusgewaehlteZeilen().isEmpty());
}

void KUVRAImport::SchuelerImportieren()
{
    if (!zImport)
        return;
    // Every run asks afresh: the boxes start unticked, so what they show is
    // what applies.
    for (QCheckBox* box : {CheckBoxFragenAPO, CheckBoxFragenKennung1, CheckBoxFragenKennung})
        box->setChecked(false);
    PagePanelProbleme->setCurrentIndex(0);
    zImport->standardAPOversion = standardAPOversion;
    zImport->Starten();
    KonfliktZeigen();
}

void KUVRAImport::KonfliktZeigen()
{
    if (!zImport)
        return;
    switch (zImport->Wartet()) {
    case DokumentImport::Konflikt::APO:
        RadioLoesungAPO->button(1)->setChecked(true);
        LabelProblemAPO->setText(zImport->Konflikttext());
        PagePanelProbleme->setCurrentIndex(1);
        break;
    case DokumentImport::Konflikt::GUID:
    case DokumentImport::Konflikt::Person:
        // A namesake of the same birth date has the choices of an equal GUID.
        RadioGULoesung->button(1)->setChecked(true);
        LabelProblemID->setText(zImport->Konflikttext());
        PagePanelProbleme->setCurrentIndex(2);
        break;
    case DokumentImport::Konflikt::Kennung:
        RadioLoesungKennung->button(1)->setChecked(true);
        LabelProblemKennung->setText(zImport->Konflikttext());
        PagePanelProbleme->setCurrentIndex(3);
        break;
    case DokumentImport::Konflikt::Keiner: break;
    }
}

void KUVRAImport::KonfliktBeantworten(DokumentImport::Konflikt art, const QButtonGroup& loesung,
                                      const QCheckBox& nichtMehrFragen)
{
    PagePanelProbleme->setCurrentIndex(0);
    // A stale page's "Ok" answers nothing: the engine waits for another conflict or none.
    if (!zImport || zImport->Wartet() != art)
        return;
    if (art == DokumentImport::Konflikt::APO)
        zImport->standardAPOversion = standardAPOversion;
    zImport->Antworten(loesung.checkedId(), nichtMehrFragen.isChecked());
    KonfliktZeigen();
}

void KUVRAImport::OkButtonAPO_Pressed()
{
    KonfliktBeantworten(DokumentImport::Konflikt::APO, *RadioLoesungAPO, *CheckBoxFragenAPO);
}

void KUVRAImport::OkButtonKennung1_Pressed()
{
    const DokumentImport::Konflikt art = zImport && zImport->Wartet() == DokumentImport::Konflikt::Person
        ? DokumentImport::Konflikt::Person
        : DokumentImport::Konflikt::GUID;
    KonfliktBeantworten(art, *RadioGULoesung, *CheckBoxFragenKennung1);
}

void KUVRAImport::OkButtonKennung_Pressed()
{
    KonfliktBeantworten(DokumentImport::Konflikt::Kennung, *RadioLoesungKennung, *CheckBoxFragenKennung);
}

void KUVRAImport::OkButtonZusatzNoten_Pressed()
{
    PagePanelProbleme->setCurrentIndex(0);
}

void KUVRAImport::CheckZusatzNoten_ValueChanged()
{
    PagePanelProbleme->setCurrentIndex(CheckZusatzNoten->isChecked() ? 4 : 0);
}

bool KUVRAImport::PaintCellBackground(QPainter& g, qint64, qint64, const QRect& rechteck, QStyle::State)
{
    g.fillRect(rechteck, Qt::white);
    return true;
}

bool KUVRAImport::PaintCellText(QPainter& g, qint64, qint64, const QRect&, QStyle::State)
{
    g.setPen(Qt::black);
    return false;
}
