#include "ui/lists/Jahrgangsfenster.h"

#include "core/Dialoge.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Listenzelle.h"
#include "print/DruckListe.h"
#include "student/Abiturdaten.h"
#include "student/Schueler.h"
#include "ui/lists/Jahrgangstabelle.h"
#include "ui/lists/Zelleneingabe.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
constexpr int kUeberschriftHoehe = 20;
constexpr qint64 kDrucklinks = -2000;
} // namespace

Jahrgangsfenster::Jahrgangsfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage)
    : Nachrichtenfenster(QStringLiteral("Gesamtliste-") + vorlage->Name)
    , zTabelle(std::move(vorlage))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Gesamtliste-") + zTabelle->Name);
    zDruckposition = links == kDrucklinks;

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    EditTabellenUeberschrift = new QLineEdit(mitte);
    EditTabellenUeberschrift->setObjectName(QStringLiteral("EditTabellenUeberschrift"));
    EditTabellenUeberschrift->setFixedHeight(kUeberschriftHoehe);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    EditTabellenUeberschrift->setFont(arial);
    meineTabelle = new DruckListe(mitte);
    meineTabelle->setObjectName(QStringLiteral("meineTabelle"));
    meineTabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    meineTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    meineTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    meineTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    meineTabelle->verticalHeader()->hide();
    meineTabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Zelleneingabe::Fenster anbindung;
    anbindung.Edierbar = [this](int zeile, int spalte) { return ZelleIstEdierbar(zeile, spalte); };
    anbindung.Speichern = [this](int zeile, int spalte, QString& text) {
        return ZelleGespeichert(zeile, spalte, text);
    };
    anbindung.TextGeaendert = [this] { zGeaendert = true; };
    anbindung.Verworfen = [this] { zGeaendert = false; };
    zEingabe = new Zelleneingabe(meineTabelle, std::move(anbindung));
    spalte->addWidget(EditTabellenUeberschrift);
    spalte->addWidget(meineTabelle, 1);
    setCentralWidget(mitte);

    Jahrgangstabelle::Einrichten(*meineTabelle, *zTabelle);
    int breite = 0;
    for (int k = 1; k < meineTabelle->columnCount(); ++k)
        breite += meineTabelle->columnWidth(k);
    // The template's width and room for the scroll bar; only the height
    // follows the user.
    const int fensterbreite = breite + 16 + 2 * meineTabelle->frameWidth();
    setFixedWidth(fensterbreite);
    setMinimumHeight(64);
    EditTabellenUeberschrift->setText(zTabelle->TabellenUeberschrift);
    connect(EditTabellenUeberschrift, &QLineEdit::textEdited, this, [this](const QString& text) {
        zTabelle->TabellenUeberschrift = text;
        zTabelle->Geaendert();
    });

    move(static_cast<int>(links), static_cast<int>(oben));
    resize(fensterbreite, 64);
    DatenEintragen();
    show();
}

void Jahrgangsfenster::DatenEintragen()
{
    Jahrgangstabelle::Fuellen(*meineTabelle, *zTabelle);
    if (!zDruckposition)
        FensterEinrichten();
}

void Jahrgangsfenster::FensterEinrichten()
{
    const int leiste = menuBar() && !menuBar()->isHidden() ? menuBar()->sizeHint().height() : 0;
    const int oben = leiste + kUeberschriftHoehe;
    const int zeile = meineTabelle->verticalHeader()->defaultSectionSize();
    const int kopf = meineTabelle->horizontalHeader()->sizeHint().height();
    const int rahmen = 2 * meineTabelle->frameWidth();
    const int inhalt = oben + rahmen + meineTabelle->rowCount() * zeile + kopf;
    setMaximumHeight(std::max(inhalt, minimumHeight()));
    const QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect frei = schirm ? schirm->availableGeometry() : QRect(0, 0, 1600, 1000);
    const int platz = frei.bottom() + 1 - y();
    const int h = std::min(inhalt, platz);
    const int ueber = zeile > 0 ? (h - kopf - oben - rahmen) % zeile : 0;
    resize(width(), std::max(h - ueber, minimumHeight()));
}

int Jahrgangsfenster::ZeileVon(qint64 id) const
{
    for (int r = 0; r < meineTabelle->rowCount(); ++r)
        if (Jahrgangstabelle::SchuelerID(*meineTabelle, r) == id)
            return r;
    return -1;
}

bool Jahrgangsfenster::ZelleIstEdierbar(int zeile, int spalte) const
{
    const EinfacheSpaltePtr c = zTabelle->Spalte(spalte - 1);
    if (!c || !c->IstEdierbar())
        return false;
    const std::shared_ptr<Schueler> s =
        KUVRADaten::alleSchueler->LiefereSchuelerbyID(Jahrgangstabelle::SchuelerID(*meineTabelle, zeile));
    return s && Listenzelle::ZelleIstEdierbar(*s, Jahrgangstabelle::Code(*zTabelle, spalte));
}

bool Jahrgangsfenster::ZelleGespeichert(int zeile, int spalte, QString& editortext)
{
    if (!zGeaendert)
        return true;
    const QString code = Jahrgangstabelle::Code(*zTabelle, spalte);
    const qint64 id = Jahrgangstabelle::SchuelerID(*meineTabelle, zeile);
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
    if (!s) {
        // The student is gone: nothing to write into, so nothing is stored,
        // marked or announced, and the row goes.
        zGeaendert = false;
        // After the editor has committed and closed, which the view does
        // once the current event is handled.
        QTimer::singleShot(0, this, [this, id] {
            QTimer::singleShot(0, this, [this, id] {
                const int r = ZeileVon(id);
                if (r >= 0)
                    meineTabelle->removeRow(r);
            });
        });
        return true;
    }
    const Listenzelle::Zellschreibung z =
        Listenzelle::ZellSchreiben(*s, code, editortext, Listenzelle::Dokumentkontext(zeile));
    editortext = z.Editortext;
    if (!z.Angenommen) {
        Dialoge::Signalton();
        return false;
    }
    if (z.Nachricht == Listenzelle::Zellnachricht::Keine)
        return true;
    if (z.Geschrieben)
        KUVRADaten::DateiGeaendert();
    if (z.ZeileNeu)
        Jahrgangstabelle::ZellenDatenEintragen(*meineTabelle, *zTabelle, zeile, *s);
    zGeaendert = false;
    zNachrichtUebergehen = true;
    switch (z.Nachricht) {
    case Listenzelle::Zellnachricht::SchuelerText:
        Nachrichtenzentrum::MessageListeSchuelerTextGeaendert(z.Feld, id, z.Text);
        break;
    case Listenzelle::Zellnachricht::Basisdaten:
        Nachrichtenzentrum::MessageListeBasisDatenGeaendert(id, z.Feld, z.Text);
        break;
    case Listenzelle::Zellnachricht::Zeugnisdaten: Nachrichtenzentrum::MessageListeZeugnisDatenGeaendert(id); break;
    case Listenzelle::Zellnachricht::Lernleistung:
        Nachrichtenzentrum::MessageListeLernleistungGeaendert(id, z.Text);
        break;
    case Listenzelle::Zellnachricht::Abiturdaten:
        Nachrichtenzentrum::MessageListeAbiturdatenGeaendert(id, z.Feld, s->Abitur->LiefereAbiturfach(z.AbiturFach));
        break;
    case Listenzelle::Zellnachricht::Keine: break;
    }
    zNachrichtUebergehen = false;
    return true;
}

void Jahrgangsfenster::SchuelerNeu(qint64 id)
{
    if (zNachrichtUebergehen) {
        zNachrichtUebergehen = false;
        return;
    }
    const int r = ZeileVon(id);
    const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
    if (r >= 0 && s)
        Jahrgangstabelle::ZellenDatenEintragen(*meineTabelle, *zTabelle, r, *s);
}

void Jahrgangsfenster::MListeSchuelerTextGeaendert(const QString&, qint64 schueler, const QString&)
{
    SchuelerNeu(schueler);
}

void Jahrgangsfenster::MListeBasisdatenGeaendert(qint64 schueler, const QString&, const QString&)
{
    SchuelerNeu(schueler);
}

void Jahrgangsfenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString&, const std::shared_ptr<AbiturFach>&)
{
    SchuelerNeu(schueler);
}

void Jahrgangsfenster::MListeLernleistungGeaendert(qint64 schueler, const QString&)
{
    SchuelerNeu(schueler);
}

void Jahrgangsfenster::MListeZeugnisdatenGeaendert(qint64 schueler)
{
    SchuelerNeu(schueler);
}

bool Jahrgangsfenster::MFensterGesichert()
{
    return zEingabe->ZelleSichern();
}
