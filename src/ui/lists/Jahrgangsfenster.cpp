#include "ui/lists/Jahrgangsfenster.h"

#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "lists/EinfacheSpalte.h"
#include "lists/EinfacheTabelle.h"
#include "lists/Listensortierung.h"
#include "lists/Listenzelle.h"
#include "print/DruckListe.h"
#include "print/Druckvorlagen.h"
#include "print/Drucker.h"
#include "student/Abiturdaten.h"
#include "student/Schueler.h"
#include "ui/core/Menuebefehle.h"
#include "ui/lists/Jahrgangstabelle.h"
#include "ui/student/SchuelerfensterOeffner.h"
#include "ui/lists/Listenflaeche.h"
#include "ui/lists/Zelleneingabe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace
{
constexpr int kUeberschriftHoehe = 20;
constexpr qint64 kDrucklinks = -2000;
#ifdef Q_OS_WIN
constexpr QLatin1StringView kZeilenende("\r\n");
#else
constexpr QLatin1StringView kZeilenende("\n");
#endif

bool Gleich(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A cell text in a copied line: a tab or a line break inside it would shift
// the columns, so each becomes a blank (a CR LF pair one blank).
QString Kopiertext(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}
} // namespace

Jahrgangsfenster::Jahrgangsfenster(qint64 oben, qint64 links, std::shared_ptr<EinfacheTabelle> vorlage)
    : Nachrichtenfenster(QStringLiteral("Gesamtliste-") + vorlage->Name)
    , zTabelle(std::move(vorlage))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Gesamtliste-") + zTabelle->Name);
    zDruckposition = links == kDrucklinks;

    const Listenflaeche flaeche = Listenflaeche::Bauen(*this, kUeberschriftHoehe);
    EditTabellenUeberschrift = flaeche.Ueberschrift;
    meineTabelle = flaeche.Tabelle;
    Zelleneingabe::Fenster anbindung = Listenflaeche::Anbindung(
        std::bind_front(&Jahrgangsfenster::ZelleIstEdierbar, this),
        std::bind_front(&Jahrgangsfenster::ZelleGespeichert, this), zGeaendert);
    anbindung.Oeffnen = [this](int zeile) {
        if (zeile < KUVRADaten::alleSchueler->AnzahlSchueler())
            SchuelerOeffnen(zeile);
    };
    anbindung.Tippen = [this](const QString& text) { return BuchstabenSuche(text); };
    anbindung.Hoechstbytes = [this](int, int spalte) {
        return Listenzelle::Hoechstbytes(Jahrgangstabelle::Code(*zTabelle, spalte));
    };
    zEingabe = new Zelleneingabe(meineTabelle, std::move(anbindung));
    connect(meineTabelle, &QAbstractItemView::doubleClicked, this, [this] {
        const QList<int> zeilen = zEingabe->AusgewaehlteZeilen();
        if (zeilen.isEmpty())
            return;
        zEingabe->activeRow = zeilen.front();
        SchuelerOeffnen(zeilen.front());
    });
    QHeaderView* kopf = meineTabelle->horizontalHeader();
    kopf->setSectionsClickable(true);
    connect(kopf, &QHeaderView::sectionClicked, this, &Jahrgangsfenster::SpalteSortieren);

    Jahrgangstabelle::Einrichten(*meineTabelle, *zTabelle);
    // The template's width and room for the scroll bar; only the height
    // follows the user.
    const int fensterbreite = flaeche.BreiteEinpassen(*this);
    EditTabellenUeberschrift->setText(zTabelle->TabellenUeberschrift);
    connect(EditTabellenUeberschrift, &QLineEdit::textEdited, this, [this](const QString& text) {
        zTabelle->TabellenUeberschrift = text;
        zTabelle->Geaendert();
    });

    zDrucker = std::make_unique<Drucker>();
    AddMenuHandlers();

    move(static_cast<int>(links), static_cast<int>(oben));
    resize(fensterbreite, 64);
    DatenEintragen();
    show();
}

Jahrgangsfenster::~Jahrgangsfenster() = default;

void Jahrgangsfenster::DatenEintragen()
{
    // A cell left for another window was written back then; the rows go.
    zEingabe->EditorSchliessen();
    zGeaendert = false;
    Jahrgangstabelle::Fuellen(*meineTabelle, *zTabelle);
    zSortSpalte = -1;
    zAbsteigend = false;
    SortierungZeigen();
    if (!zDruckposition)
        FensterEinrichten();
}

void Jahrgangsfenster::FensterEinrichten()
{
    Listenflaeche {EditTabellenUeberschrift, meineTabelle}.HoeheEinpassen(*this, kUeberschriftHoehe);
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
        zEingabe->AblehnungMelden(z.Grund);
        return false;
    }
    if (z.Nachricht == Listenzelle::Zellnachricht::Keine)
        return true;
    if (z.Geschrieben)
        KUVRADaten::DateiGeaendert();
    zGeaendert = false;
    // The window's own handler of the message only clears the flag again.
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
    // The row is computed again from the record once the message is handled
    // (the text-module message stores its text): a conditional text, a sum,
    // an oral examination or the default of an emptied report-card entry in
    // italics may show something else now.
    if (const int r = ZeileVon(id); r >= 0)
        Jahrgangstabelle::ZellenDatenEintragen(*meineTabelle, *zTabelle, r, *s);
    return true;
}

// --- sorting and painting ----------------------------------------------------

void Jahrgangsfenster::SpalteSortieren(int spalte)
{
    if (spalte < 1 || spalte >= meineTabelle->columnCount())
        return;
    const Listensortierung::Regel regel =
        Listensortierung::RegelFuer(Listensortierung::Jahrgangsregeln(), Jahrgangstabelle::Code(*zTabelle, spalte));
    // The running number belongs to the place of a row: its heading sorts
    // nothing. An open cell is written back first; a refused value stays.
    if (regel == Listensortierung::Regel::Keine || !zEingabe->ZelleSichern()) {
        SortierungZeigen();
        return;
    }
    zEingabe->EditorSchliessen();
    zAbsteigend = spalte == zSortSpalte && !zAbsteigend;
    zSortSpalte = spalte;

    const int zeilen = meineTabelle->rowCount();
    const int spalten = meineTabelle->columnCount();
    std::vector<Listensortierung::Eintrag> eintraege(static_cast<size_t>(zeilen));
    for (int r = 0; r < zeilen; ++r) {
        const QTableWidgetItem* zelle = meineTabelle->item(r, spalte);
        eintraege[static_cast<size_t>(r)] = {
            zelle ? zelle->text() : QStringLiteral(" "),
            KUVRADaten::alleSchueler->LiefereNummerbyID(Jahrgangstabelle::SchuelerID(*meineTabelle, r))};
    }
    const std::vector<int> folge =
        Listensortierung::Reihenfolge(regel, Listenzelle::Dokumentkontext().Abiturnoten, eintraege, zAbsteigend);

    // The selection and the active row stay with their students.
    std::set<qint64> ausgewaehlt;
    for (int r : zEingabe->AusgewaehlteZeilen())
        ausgewaehlt.insert(Jahrgangstabelle::SchuelerID(*meineTabelle, r));
    const qint64 aktiv = Jahrgangstabelle::SchuelerID(*meineTabelle, zEingabe->activeRow);
    std::vector<std::vector<QTableWidgetItem*>> zellen(static_cast<size_t>(zeilen));
    std::vector<std::vector<QColor>> farben(static_cast<size_t>(zeilen));
    for (int r = 0; r < zeilen; ++r) {
        for (int k = 0; k < spalten; ++k) {
            zellen[static_cast<size_t>(r)].push_back(meineTabelle->takeItem(r, k));
            if (k > 0)
                farben[static_cast<size_t>(r)].push_back(meineTabelle->Markierungsfarbe(r, k - 1));
        }
    }
    for (int r = 0; r < zeilen; ++r) {
        const auto alt = static_cast<size_t>(folge[static_cast<size_t>(r)]);
        for (int k = 0; k < spalten; ++k) {
            meineTabelle->setItem(r, k, zellen[alt][static_cast<size_t>(k)]);
            if (k > 0)
                meineTabelle->MarkierungsfarbeSetzen(r, k - 1, farben[alt][static_cast<size_t>(k - 1)]);
        }
    }
    meineTabelle->clearSelection();
    for (int r = 0; r < zeilen; ++r) {
        const qint64 id = Jahrgangstabelle::SchuelerID(*meineTabelle, r);
        if (ausgewaehlt.count(id))
            meineTabelle->selectRow(r);
        if (id == aktiv)
            zEingabe->activeRow = r;
    }
    Nummerieren();
    SortierungZeigen();
}

void Jahrgangsfenster::SortierungZeigen()
{
    QHeaderView* kopf = meineTabelle->horizontalHeader();
    kopf->setSortIndicatorShown(zSortSpalte > 0);
    if (zSortSpalte > 0)
        kopf->setSortIndicator(zSortSpalte, zAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Jahrgangsfenster::Nummerieren()
{
    for (int k = 1; k < meineTabelle->columnCount(); ++k) {
        if (!Gleich(Jahrgangstabelle::Code(*zTabelle, k), u"lfd. Nr"))
            continue;
        for (int r = 0; r < meineTabelle->rowCount(); ++r) {
            if (QTableWidgetItem* zelle = meineTabelle->item(r, k)) {
                zelle->setText(QString::number(r + 1));
                zelle->setForeground(QBrush(Qt::black));
                zelle->setData(DruckListe::MarkeRolle, false);
            }
        }
    }
}

// --- commands ------------------------------------------------------------------

void Jahrgangsfenster::AddMenuHandlers()
{
    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] {
        Drucken();
        return true;
    });
    Menuebefehle::Binden(this, QStringLiteral("EditCopySpezial"), [this] {
        KopierenSpezial();
        return true;
    });
    Menuebefehle::Binden(this, QStringLiteral("EditClearSpezial"), [this] {
        LoescheMarkierteSchueler();
        return true;
    });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAllSpezial"), [this] {
        AlleAuswaehlen();
        return true;
    });
    Menuebefehle::BindeMenueEreignis(this, [this] { MenueEinstellen(); });
}

void Jahrgangsfenster::MenueEinstellen()
{
    Menuebefehle::Freigeben(QStringLiteral("AblageDrucken"), true);
    if (zEingabe->HatFokus()) {
        const bool auswahl = !zEingabe->AusgewaehlteZeilen().isEmpty();
        Menuebefehle::Freigeben(QStringLiteral("EditCopySpezial"), auswahl);
        Menuebefehle::Freigeben(QStringLiteral("EditClearSpezial"), auswahl);
        Menuebefehle::Freigeben(QStringLiteral("EditSelectAllSpezial"), true);
    }
}

void Jahrgangsfenster::Drucken()
{
    if (!zDrucker->DruckerEingestellt() || !zDrucker->DruckGraphikErmittelt())
        return;
    // The rows in their order on screen, with the heading as typed.
    meineTabelle->DruckeDich(*zDrucker, Druckvorlagen::AusTabelle(*zTabelle), windowTitle(), true);
    zDrucker->Drucken();
}

void Jahrgangsfenster::KopierenSpezial()
{
    const QList<int> zeilen = zEingabe->AusgewaehlteZeilen();
    if (zeilen.isEmpty())
        return;
    QString text;
    for (int r : zeilen) {
        for (int k = 1; k < meineTabelle->columnCount(); ++k) {
            if (k > 1)
                text.append(QLatin1Char('\t'));
            const QTableWidgetItem* zelle = meineTabelle->item(r, k);
            text.append(Kopiertext(zelle ? zelle->text() : QString()));
        }
        text.append(kZeilenende);
    }
    QGuiApplication::clipboard()->setText(text);
}

void Jahrgangsfenster::AlleAuswaehlen()
{
    meineTabelle->selectAll();
}

void Jahrgangsfenster::LoescheMarkierteSchueler()
{
    const QList<int> zeilen = zEingabe->AusgewaehlteZeilen();
    if (zeilen.isEmpty())
        return;
    // Return deletes no one: "Nein" is the default, as in the overall list.
    if (Modales::NeinJa(QStringLiteral("Schülerinnen oder Schüler löschen?"),
                        QStringLiteral("Sollen die ausgewählten Schülerinnen oder Schüler aus der Datei gelöscht "
                                       "werden?"),
                        QString()))
        return;
    // An open cell is written back before its row may go.
    if (!zEingabe->ZelleSichern())
        return;
    zEingabe->EditorSchliessen();
    Menge ids;
    Menge indizes;
    for (int r : zeilen) {
        const qint64 id = Jahrgangstabelle::SchuelerID(*meineTabelle, r);
        const qint64 position = KUVRADaten::alleSchueler->LiefereNummerbyID(id);
        // A row whose student is gone already deletes no other student.
        if (position > 0) {
            ids.Einfuegen(id);
            indizes.Einfuegen(position - 1);
        }
    }
    for (auto r = zeilen.crbegin(); r != zeilen.crend(); ++r)
        meineTabelle->removeRow(*r);
    if (!ids.Leer()) {
        KUVRADaten::alleSchueler->LoescheSchuelerMenge(indizes);
        zNachrichtUebergehen = true;
        Nachrichtenzentrum::MessageSchuelerLoeschen(ids);
        zNachrichtUebergehen = false;
    }
    Nummerieren();
    FensterEinrichten();
}

void Jahrgangsfenster::SchuelerOeffnen(int zeile)
{
    const qint64 id = Jahrgangstabelle::SchuelerID(*meineTabelle, zeile);
    if (id >= 0)
        SchuelerfensterOeffner::OeffnenNachID(id);
}

bool Jahrgangsfenster::BuchstabenSuche(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qint64 p = KUVRADaten::alleSchueler->SchuelerNummerZuBuchstabe(text.left(1));
    if (p <= 0)
        return false;
    const int r = ZeileVon(KUVRADaten::alleSchueler->SchuelerID(p));
    if (r < 0)
        return false;
    meineTabelle->scrollTo(meineTabelle->model()->index(r, 1), QAbstractItemView::PositionAtTop);
    return true;
}

bool Jahrgangsfenster::Event_CancelClosing(bool anwendungWirdBeendet)
{
    // Before quitting, the window has answered whether it is saved.
    if (anwendungWirdBeendet)
        return false;
    if (!zEingabe->ZelleSichern())
        return true;
    zEingabe->EditorSchliessen();
    return false;
}

bool Jahrgangsfenster::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate)
        meineTabelle->viewport()->update();
    return Nachrichtenfenster::event(ereignis);
}

// --- change messages ---------------------------------------------------------

bool Jahrgangsfenster::Uebergehen()
{
    if (!zNachrichtUebergehen)
        return false;
    zNachrichtUebergehen = false;
    return true;
}

void Jahrgangsfenster::ZeileNeu(qint64 id)
{
    const int r = ZeileVon(id);
    if (r < 0)
        return;
    std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->LiefereSchuelerbyID(id);
    // A row whose student is gone shows an empty record.
    if (!s)
        s = std::make_shared<Schueler>();
    Jahrgangstabelle::ZeileEintragen(*meineTabelle, *zTabelle, r, *s);
}

void Jahrgangsfenster::AlleZeilenNeu()
{
    for (int r = 0; r < meineTabelle->rowCount(); ++r) {
        std::shared_ptr<Schueler> s =
            KUVRADaten::alleSchueler->LiefereSchuelerbyID(Jahrgangstabelle::SchuelerID(*meineTabelle, r));
        if (!s)
            s = std::make_shared<Schueler>();
        Jahrgangstabelle::ZeileEintragen(*meineTabelle, *zTabelle, r, *s);
    }
}

void Jahrgangsfenster::Neuaufbau()
{
    DatenEintragen();
}

void Jahrgangsfenster::Lehrerspalten()
{
    for (qint64 i = 0; i < zTabelle->SpaltenAnzahl(); ++i) {
        const EinfacheSpaltePtr c = zTabelle->Spalte(i);
        if (c &&
            (c->KursInfo.contains(QStringLiteral("Lehrerkürzel"), Qt::CaseInsensitive) ||
             c->KursInfo.contains(QStringLiteral("Lehrername"), Qt::CaseInsensitive))) {
            AlleZeilenNeu();
            return;
        }
    }
}

void Jahrgangsfenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    const qint64 id = KUVRADaten::alleSchueler->SchuelerID(neu);
    if (alt == neu) {
        ZeileNeu(id);
    } else {
        const int r = ZeileVon(id);
        if (r >= 0)
            meineTabelle->removeRow(r);
        const std::shared_ptr<Schueler> s = KUVRADaten::alleSchueler->Zeigen(neu);
        if (s && neu >= 1) {
            const int ziel = static_cast<int>(std::min<qint64>(neu - 1, meineTabelle->rowCount()));
            meineTabelle->insertRow(ziel);
            Jahrgangstabelle::IdEintragen(*meineTabelle, ziel, id);
            Jahrgangstabelle::ZeileEintragen(*meineTabelle, *zTabelle, ziel, *s);
        }
        Nummerieren();
    }
    if (!zDruckposition)
        FensterEinrichten();
}

void Jahrgangsfenster::MBlockungGeaendert(const Menge&)
{
    Lehrerspalten();
}

void Jahrgangsfenster::MSchuelerLoeschen(const Menge& schueler)
{
    if (Uebergehen())
        return;
    for (int r = meineTabelle->rowCount() - 1; r >= 0; --r)
        if (schueler.Enthalten(Jahrgangstabelle::SchuelerID(*meineTabelle, r)))
            meineTabelle->removeRow(r);
    Nummerieren();
    if (!zDruckposition)
        FensterEinrichten();
}

void Jahrgangsfenster::MErlaubteFaecherGeaendert(const Menge& halbjahre)
{
    if (halbjahre.Enthalten(KUVRADaten::AktuellesHalbjahr()))
        Neuaufbau();
}

void Jahrgangsfenster::MListeFachNoteGeaendert(qint64 schueler, const QString&, qint64, const QString&)
{
    ZeileNeu(schueler);
}

void Jahrgangsfenster::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64, qint64, qint64)
{
    for (int r = 0; r < meineTabelle->rowCount(); ++r) {
        const qint64 id = Jahrgangstabelle::SchuelerID(*meineTabelle, r);
        if (schueler.Enthalten(id))
            ZeileNeu(id);
    }
}

void Jahrgangsfenster::MBasisTexteGeaendert()
{
    zTabelle->Pruefebausteine();
    Neuaufbau();
}

void Jahrgangsfenster::MListeSchuelerTextGeaendert(const QString& name, qint64 schueler, const QString& text)
{
    if (Uebergehen())
        return;
    const int r = ZeileVon(schueler);
    if (r < 0)
        return;
    for (int k = 1; k < meineTabelle->columnCount(); ++k) {
        const QString code = Jahrgangstabelle::Code(*zTabelle, k);
        if (code.size() >= 2 && Gleich(QStringView(code).left(2), u"T:") && Gleich(QStringView(code).mid(2), name))
            if (QTableWidgetItem* zelle = meineTabelle->item(r, k))
                zelle->setText(text);
    }
}

void Jahrgangsfenster::MListeBasisdatenGeaendert(qint64 schueler, const QString&, const QString&)
{
    if (!Uebergehen())
        ZeileNeu(schueler);
}

void Jahrgangsfenster::MListeAbiturdatenGeaendert(qint64 schueler, const QString&, const std::shared_ptr<AbiturFach>&)
{
    if (!Uebergehen())
        ZeileNeu(schueler);
}

void Jahrgangsfenster::MGeprueft(const Menge& schueler)
{
    for (qint64 i = 1; i <= schueler.Anzahl(); ++i) {
        bool zahl = false;
        const qint64 id = schueler.Element(i).toLongLong(&zahl);
        if (zahl)
            ZeileNeu(id);
    }
}

void Jahrgangsfenster::MZeugnisVorgabenGeaendert()
{
    AlleZeilenNeu();
}

void Jahrgangsfenster::MSchuelerAPOGeaendert(const Menge&)
{
    Neuaufbau();
}

void Jahrgangsfenster::MListeKursFehlGeaendert(qint64 schueler, const QString&, qint64, const std::shared_ptr<Kurs>&)
{
    ZeileNeu(schueler);
}

void Jahrgangsfenster::MDefizitAnzeigeGeaendert()
{
    Neuaufbau();
}

bool Jahrgangsfenster::MFensterGesichert()
{
    return zEingabe->ZelleSichern();
}

void Jahrgangsfenster::MNeueKennungen()
{
    Neuaufbau();
}

void Jahrgangsfenster::MNotenWurdenImportiert(qint64 halbjahr)
{
    if (halbjahr == KUVRADaten::AktuellesHalbjahr())
        Neuaufbau();
}

void Jahrgangsfenster::MAbiturNotenWurdenImportiert()
{
    Neuaufbau();
}

void Jahrgangsfenster::MListeLernleistungGeaendert(qint64 schueler, const QString&)
{
    if (!Uebergehen())
        ZeileNeu(schueler);
}

void Jahrgangsfenster::MAPODateiGeaendert()
{
    Neuaufbau();
}

void Jahrgangsfenster::MListeZeugnisdatenGeaendert(qint64 schueler)
{
    if (!Uebergehen())
        ZeileNeu(schueler);
}

void Jahrgangsfenster::MLehrergeaendert(const QString&, const QString&)
{
    Lehrerspalten();
}

void Jahrgangsfenster::MKurslehrerGeaendert()
{
    Lehrerspalten();
}

void Jahrgangsfenster::MGlobaleTexteGeaendert()
{
    zTabelle->Pruefebausteine();
    Neuaufbau();
}

void Jahrgangsfenster::MErlaubteKurseGeloescht(const Menge&)
{
    Neuaufbau();
}

void Jahrgangsfenster::MFehlStundenImportiert()
{
    Neuaufbau();
}

void Jahrgangsfenster::MSchuelerImportiert(const Menge&)
{
    Neuaufbau();
}
