// The students page: one student across every part-blocking of the blocking,
// a triple of lists per part-blocking (subjects, courses by course or by
// block, blocks) laid out as a block diagonal, his courses marked yellow and
// changed by a press; and the window's reactions to changed students.
#include "ui/blocking/BlockFenster.h"

#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/OrganisationsDaten.h"
#include "blocking/Teilblockung.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "ui/blocking/BlockSteuerung.h"
#include "ui/blocking/Rueckrufzeichner.h"
#include "ui/controls/KursNummernMenue.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Seitenpanel.h"

#include <QAction>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace
{
const QColor kWeiss(255, 255, 255);
const QColor kGelb(255, 255, 0);

// Swallows the wheel: the course grids never scroll.
class Radsperre : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the delivery, so a wheel turn never reaches the watched widget; every
    // other event goes to the base class and takes its normal way.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        return ereignis->type() == QEvent::Wheel || QObject::eventFilter(objekt, ereignis);
    }
};

// A fresh model of the given number of columns, each 40 wide and centred
// where asked, in place of the list's old one.
Listeninhalt* NeuesModell(Listenfeld* liste, qint64 spalten, bool mittig)
{
    QList<ListenSpalte> s;
    QStringList breiten;
    for (qint64 j = 0; j < spalten; ++j) {
        ListenSpalte spalte;
        if (mittig)
            spalte.Ausrichtung = Qt::AlignCenter;
        s.append(spalte);
        // The widths travel as one comma-separated text with one entry per column: three columns
        // give "40,40,40".
        breiten << QStringLiteral("40");
    }
    // Both old objects are fetched before the switch, because afterwards the list answers with the
    // new ones. They are deleted only once the new model is in place, so the view never refers to
    // a destroyed model.
    ListenModell* alt = liste->Modell();
    QItemSelectionModel* auswahl = liste->selectionModel();
    auto* inhalt = new Listeninhalt(s, liste);
    liste->SetzeModell(inhalt);
    liste->SetzeSpaltenbreiten(breiten.join(QLatin1Char(',')));
    // The fill runs for every student shown: nothing of the old model stays.
    delete auswahl;
    delete alt;
    return inhalt;
}
} // namespace

// Hooks the painters and the press handler to triple i. The callbacks keep only the index and look
// the data up at each painting, so a change of student or blocking needs no new set-up. All three
// vectors must already hold a member i.
void BlockFenster::SchuelerlistenEinrichten(qint64 i)
{
    Listenfeld* faecher = e.ListBoxSchuelerFaecher[size_t(i)];
    Listenfeld* kurse = e.ListBoxSchuelerKurse[size_t(i)];
    Listenfeld* bloecke = e.ListBoxSchuelerBloecke[size_t(i)];
    const auto schwarz = [](QPainter& g, qint64, qint64, const QRect&, QStyle::State) {
        g.setPen(Qt::black);
        return false;
    };
    // The list box draws grid lines in both directions or none; the subject
    // lists' lines between rows and the block lists' between columns are
    // drawn here.
    enum class Linien { Keine, Waagerecht, Senkrecht };
    // Builds one background painter from a list, a line direction and a colour test. The inner
    // lambda copies all three, since the parameters of this call are gone by the time the list
    // paints.
    const auto maler = [](Listenfeld* liste, Linien linien, std::function<bool(qint64, qint64)> gelb) {
        return [liste, linien, gelb](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r, QStyle::State) {
            // Area below the last row gets no colour: with four rows in the model, row 4 and
            // beyond are left as they are. The test also keeps the colour callbacks from being
            // asked for groups that do not exist.
            if (!liste->Modell() || zeile >= liste->Modell()->Zeilenzahl())
                return true;
            g.fillRect(r, gelb(zeile, spalte) ? kGelb : kWeiss);
            // The colour the list box gives its own grid.
            QStyleOptionViewItem art;
            art.initFrom(liste);
            // The style hands the grid colour over as a plain integer, which is read back as an
            // RGBA value. The pen comes after the fill, because a line drawn first would be
            // covered by it.
            g.setPen(QColor::fromRgba(QRgb(liste->style()->styleHint(QStyle::SH_Table_GridLineColor, &art, liste))));
            if (linien == Linien::Waagerecht)
                g.drawLine(r.bottomLeft(), r.bottomRight());
            else if (linien == Linien::Senkrecht)
                g.drawLine(r.topRight(), r.bottomRight());
            return true;
        };
    };
    auto f = std::make_unique<Rueckrufzeichner>();
    f->Hintergrund =
        maler(faecher, Linien::Waagerecht, [this, i](qint64 zeile, qint64) { return SchuelerFachGelb(i, zeile); });
    f->Schrift = schwarz;
    faecher->SetzeZeichner(f.get());
    auto k = std::make_unique<Rueckrufzeichner>();
    k->Hintergrund = maler(kurse, Linien::Keine,
                           [this, i](qint64 zeile, qint64 spalte) { return SchuelerKursGelb(i, zeile, spalte); });
    // A press carries the triple's index along, so one handler serves the course grids of all
    // part-blockings.
    k->Gedrueckt = [this, i](qint64 zeile, qint64 spalte, const QPoint&) {
        return ListBoxSchuelerKurse_CellPressed(i, zeile, spalte);
    };
    kurse->SetzeZeichner(k.get());
    // Qt sends the wheel events of a scrolling view to its viewport, so the filter has to sit
    // there and not on the list. The list is its parent and deletes it.
    kurse->viewport()->installEventFilter(new Radsperre(kurse));
    auto b = std::make_unique<Rueckrufzeichner>();
    b->Hintergrund =
        maler(bloecke, Linien::Senkrecht, [this, i](qint64, qint64 spalte) { return SchuelerBlockGelb(i, spalte); });
    b->Schrift = schwarz;
    bloecke->SetzeZeichner(b.get());
    // The lists were given bare pointers, so the painters must outlive their use there. Moving a
    // unique_ptr into the store hands on the ownership but leaves the painter at its address,
    // which keeps those pointers valid.
    zVerteilZeichner.push_back(std::move(f));
    zVerteilZeichner.push_back(std::move(k));
    zVerteilZeichner.push_back(std::move(b));
}

// Adds one triple at the end of the three vectors. Its index is the present length of the subject
// vector, so the three must always grow together: with two triples present the new one gets index
// 2.
void BlockFenster::SchuelerlistenAnlegen()
{
    // A further member takes the properties of member 0 and its handlers;
    // block list, subject list and course grid are made in this order.
    const qint64 index = qint64(e.ListBoxSchuelerFaecher.size());
    const auto neu = [index](Listenfeld* vorlage, const char* name) {
        auto* liste = new Listenfeld(vorlage->parentWidget());
        liste->setObjectName(QLatin1String(name));
        liste->setProperty("Index", index);
        Entwurf::Spalten(liste, {QString()}, QString());
        liste->setFont(vorlage->font());
        liste->setEnabled(vorlage->isEnabled());
        liste->setSelectionMode(vorlage->selectionMode());
        liste->setShowGrid(vorlage->showGrid());
        liste->SetzeUeberschriftZeigen(false);
        liste->SetzeZeilenhoehe(20);
        liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setFocusPolicy(vorlage->focusPolicy());
        // A child made after its parent is already on view stays hidden in Qt until it is shown
        // explicitly.
        liste->show();
        return liste;
    };
    e.ListBoxSchuelerBloecke.push_back(neu(e.ListBoxSchuelerBloecke[0], "ListBoxSchuelerBloecke"));
    e.ListBoxSchuelerFaecher.push_back(neu(e.ListBoxSchuelerFaecher[0], "ListBoxSchuelerFaecher"));
    e.ListBoxSchuelerKurse.push_back(neu(e.ListBoxSchuelerKurse[0], "ListBoxSchuelerKurse"));
    // Comes last, because the set-up reads all three vectors at this index.
    SchuelerlistenEinrichten(index);
}

// Text of one course cell: number, hyphen, count of students, so course 2 with 17 students reads
// "2-17". The group row counts from 0, the course from 1. If any link from the data down to the
// course is missing, the cell is empty.
QString BlockFenster::KursZelle(qint64 i, qint64 zeile, qint64 kurs) const
{
    const OrganisationsDatenPtr daten = zSteuerung->zOrganisationsDaten;
    const SchuelerTeilBlockungPtr v = daten ? daten->TeilBlockungZeigen(i) : nullptr;
    const KursgruppePtr g = v ? v->KursgruppeZeigen(zeile) : nullptr;
    const KursDatenPtr k = g ? g->ZeigeKurs(kurs) : nullptr;
    return k ? QString::number(kurs) + QLatin1Char('-') + QString::number(k->Schueler->Anzahl()) : QString();
}

// Rebuilds the whole page: heading, number of visible triples, their places and all their
// contents. The controller changes its student data first, since everything below reads the
// result.
void BlockFenster::OrganisationsdatenEintragen()
{
    BlockSteuerung& s = *zSteuerung;
    s.OrganisationsdatenWechseln();
    if (!s.zBlockung)
        return;
    const QString hk = BlockSteuerung::HalbjahrKuerzel(s.zBlockung->Halbjahr);
    const qint64 id = s.zAktSchuelerID;
    // Without a chosen student (-1) or without data only the blocking's name stays in the heading
    // and every triple is hidden.
    if (id == -1 || !s.zOrganisationsDaten) {
        e.StaticBlockInfoSchueler->setText(s.zBlockung->Bezeichnung + QStringLiteral(" (") + hk + QLatin1Char(')'));
        for (qint64 k = 0; k <= zMaxBlocklisten; ++k) {
            e.ListBoxSchuelerBloecke[size_t(k)]->hide();
            e.ListBoxSchuelerFaecher[size_t(k)]->hide();
            e.ListBoxSchuelerKurse[size_t(k)]->hide();
        }
        return;
    }
    const QString name = KUVRADaten::alleSchueler->LIefereNamebyID(id);
    e.StaticBlockInfoSchueler->setText(s.zBlockung->Bezeichnung + QStringLiteral(" (") + hk + QStringLiteral(") - ") +
                                       name);
    const OrganisationsDaten& daten = *s.zOrganisationsDaten;
    // This is the last index and not a count, so the loops run up to and including n: n = 2 means
    // three triples.
    const qint64 n = daten.TeilBlockungMax();
    const auto zeigen = [this](qint64 k, bool sichtbar) {
        e.ListBoxSchuelerBloecke[size_t(k)]->setVisible(sichtbar);
        e.ListBoxSchuelerFaecher[size_t(k)]->setVisible(sichtbar);
        e.ListBoxSchuelerKurse[size_t(k)]->setVisible(sichtbar);
    };
    // zMaxBlocklisten is the highest triple index in use so far. Going from 0 to n = 2 adds two
    // triples; a later n = 0 keeps all three and hides numbers 1 and 2.
    if (zMaxBlocklisten < n) {
        for (qint64 k = 0; k <= zMaxBlocklisten; ++k)
            zeigen(k, true);
        // No list is ever removed: a blocking with more part-blockings than
        // any before adds triples, one with fewer hides the rest.
        while (qint64(e.ListBoxSchuelerFaecher.size()) <= n)
            SchuelerlistenAnlegen();
        zMaxBlocklisten = n;
    } else {
        for (qint64 k = 0; k <= zMaxBlocklisten; ++k)
            zeigen(k, k <= n);
    }

    // Takes a place in window coordinates and shifts it by the parent's own origin: under a parent
    // at (20, 30), a place of (93, 83) becomes (73, 53).
    const auto platz = [this](QWidget* w, int links, int oben, int breite, int hoehe) {
        const QPoint ursprung = w->parentWidget()->mapTo(zInhalt, QPoint());
        w->setGeometry(QRect(links, oben, breite, hoehe).translated(-ursprung));
    };
    // Triple 0 serves as the measure and is itself moved in the loop below. Only the left, top and
    // width of the subject list and the top and height of the block list are read, and the loop
    // writes exactly these back unchanged, so a repeated fill does not drift.
    const QRect f0 = Fensterrechteck(e.ListBoxSchuelerFaecher[0]);
    const QRect b0 = Fensterrechteck(e.ListBoxSchuelerBloecke[0]);
    int xb = f0.left() + f0.width() + 2;
    int xk = xb;
    const int yb = b0.top();
    int yf = f0.top();
    int yk = yf;
    const int xf = f0.left();
    const int h = b0.height();
    // Each triple moves the next one right by its width and down by its height, plus a gap of 2.
    // With a subject list at 38, 83 of width 55 and rows of 20, the first grid starts at x = 95;
    // if it has 3 columns and 4 rows, the second starts at 95 + 122 = 217 and 83 + 82 = 165.
    for (qint64 i = 0; i <= n; ++i) {
        const SchuelerTeilBlockungPtr v = daten.TeilBlockungZeigen(i);
        const TeilblockungPtr t = s.zBlockung->TeilBlockungZeigen(i);
        // A part-blocking with no blocks yet shows one column per course, wide enough for the
        // group with the most courses; otherwise there is one column per block.
        const bool bloecke = v->Blockzahl > 0;
        const qint64 c = bloecke ? v->Blockzahl : v->MaxKursAnzahl();
        const qint64 r = v->KursgruppeMax() + 1;
        // The 40 must match the column width set in NeuesModell, as these lists have no scroll
        // bars to reach a cut-off column.
        const int w = int(40 * c);
        Listenfeld* blockliste = e.ListBoxSchuelerBloecke[size_t(i)];
        Listenfeld* raster = e.ListBoxSchuelerKurse[size_t(i)];
        Listenfeld* faecher = e.ListBoxSchuelerFaecher[size_t(i)];
        platz(blockliste, xb, yb, w, h);
        xb += w + 2;
        platz(raster, xk, yk, w, int(h * r));
        xk += w + 2;
        yk += int(h * r) + 2;
        platz(faecher, xf, yf, f0.width(), int(h * r));
        yf += int(h * r) + 2;

        Listeninhalt* kopf = NeuesModell(blockliste, c, true);
        QStringList namen;
        for (qint64 k = 1; k <= c; ++k)
            namen << (bloecke ? t->BlockBezeichnung(k) : QStringLiteral("0"));
        kopf->NeueZeile(namen);

        Listeninhalt* fachzeilen = NeuesModell(faecher, 1, false);
        // Follows NeuesModell, which sets a width of 40 of its own, and lets the single column
        // fill the list.
        faecher->SetzeSpaltenbreiten(QStringLiteral("100%"));
        Listeninhalt* zellen = NeuesModell(raster, c, false);
        for (qint64 l = 0; l < r; ++l) {
            const KursgruppePtr g = v->KursgruppeZeigen(l);
            fachzeilen->NeueZeile({g->Fach + QLatin1Char(' ') + g->KursArt});
            zellen->NeueZeile();
            const qint64 q = g->Kurszahl();
            if (!bloecke) {
                for (qint64 m = 1; m <= q; ++m)
                    zellen->SetzeZelle(l, m - 1, KursZelle(i, l, m));
                continue;
            }
            for (qint64 j = 1; j <= c; ++j) {
                bool gefunden = false;
                qint64 anzahl = 0;
                // From the last course down: the student's own course wins,
                // otherwise the lowest-numbered course of the block shows.
                for (qint64 m = q; m >= 1; --m) {
                    const KursDatenPtr kurs = g->ZeigeKurs(m);
                    if (!kurs->Bloecke->Enthalten(j))
                        continue;
                    // The test uses the state before this course is counted in, so the student's
                    // own course is still written and then blocks the lower ones. With courses 1
                    // and 3 in the block, a student of course 3 sees 3; a student of neither sees
                    // 1, written last.
                    if (!gefunden)
                        zellen->SetzeZelle(l, j - 1, KursZelle(i, l, m));
                    gefunden = gefunden || kurs->Schueler->Enthalten(id);
                    ++anzahl;
                }
                // Bold tells that the block holds more courses of the group than the one shown.
                // The counting therefore goes on after the student's course is found.
                zellen->SetzeFett(l, j - 1, anzahl > 1);
            }
        }
    }
}

void BlockFenster::OrganisationsdatenAendern(qint64 i, qint64 zeile, qint64 spalte, const QString& text)
{
    if (i < 0 || i >= qint64(e.ListBoxSchuelerKurse.size()))
        return;
    if (auto* zellen = qobject_cast<Listeninhalt*>(e.ListBoxSchuelerKurse[size_t(i)]->Modell()))
        zellen->SetzeZelle(zeile, spalte, text);
    // The whole grid is repainted, because the yellow of other cells in the row can change while
    // their text stays the same.
    e.ListBoxSchuelerKurse[size_t(i)]->viewport()->update();
    // The yellow of the subject row and the block follows the new course.
    if (ListenModell* m = e.ListBoxSchuelerFaecher[size_t(i)]->Modell())
        m->ZelleGeaendert(zeile, 0);
    if (ListenModell* m = e.ListBoxSchuelerBloecke[size_t(i)]->Modell())
        m->ZelleGeaendert(0, spalte);
}

// Puts the student into the pressed course, or into one chosen from a menu when the column is a
// block that may hold several. n stays 0 when nothing was chosen, and then no course is set.
bool BlockFenster::ListBoxSchuelerKurse_CellPressed(qint64 i, qint64 zeile, qint64 spalte)
{
    BlockSteuerung& s = *zSteuerung;
    const OrganisationsDatenPtr daten = s.zOrganisationsDaten;
    const SchuelerTeilBlockungPtr v = daten ? daten->TeilBlockungZeigen(i) : nullptr;
    const KursgruppePtr g = v ? v->KursgruppeZeigen(zeile) : nullptr;
    if (!g)
        return true;
    const bool bloecke = v->Blockzahl > 0;
    qint64 n = 0;
    if (!bloecke) {
        // Columns past the group's last course are empty: in a group of two courses a press in the
        // third column leaves n at 0.
        if (spalte < g->Kurszahl())
            n = spalte + 1;
    } else {
        KursNummernMenue menue(*g, spalte + 1, this);
        // A block without a course of the group offers nothing to choose.
        if (QAction* gewaehlt = menue.actions().isEmpty() ? nullptr : MenueZeigen(menue)) {
            // "Kurs Nr.<n> - ...": the number stands after the eight letters.
            n = BlockSteuerung::Zahlwert(gewaehlt->text().mid(8).section(QLatin1Char('-'), 0, 0));
        }
    }
    if (n > 0) {
        // Setting one course can yield several pairs of group row and course number, and each of
        // them has its cells rewritten.
        for (const auto& [r, kurs] : s.SchuelerKursSetzen(i, zeile, n)) {
            const QString text = KursZelle(i, r, kurs);
            if (!bloecke) {
                OrganisationsdatenAendern(i, r, kurs - 1, text);
                continue;
            }
            const KursDatenPtr k = v->KursgruppeZeigen(r)->ZeigeKurs(kurs);
            // A course may lie in several blocks and shows in each one's column: blocks 2 and 5
            // rewrite columns 1 and 4.
            for (qint64 b = 1; b <= k->Bloecke->Anzahl(); ++b)
                OrganisationsdatenAendern(i, r, BlockSteuerung::Zahlwert(k->Bloecke->Element(b)) - 1, text);
        }
    }
    s.UmwahlenNeu(i);
    // The marked row is noted before the list is filled anew and marked again only if the new list
    // still has that many rows.
    const qint64 markiert = e.Umwahlliste->AusgewaehlteZeile();
    UpdateUmwahlliste(true);
    if (markiert >= 0 && e.Umwahlliste->Modell() && markiert < e.Umwahlliste->Modell()->Zeilenzahl())
        e.Umwahlliste->ZeileAuswaehlen(markiert);
    return true;
}

// The subject row is yellow only if the student has a course of the group and that course is set
// in at least one block.
bool BlockFenster::SchuelerFachGelb(qint64 i, qint64 zeile) const
{
    const OrganisationsDatenPtr daten = zSteuerung->zOrganisationsDaten;
    const SchuelerTeilBlockungPtr v = daten ? daten->TeilBlockungZeigen(i) : nullptr;
    const KursgruppePtr g = v ? v->KursgruppeZeigen(zeile) : nullptr;
    if (!g)
        return false;
    const qint64 c = g->KursdesSchuelers(zSteuerung->zAktSchuelerID);
    return c > 0 && !g->ZeigeKurs(c)->Bloecke->Leer();
}

bool BlockFenster::SchuelerKursGelb(qint64 i, qint64 zeile, qint64 spalte) const
{
    const OrganisationsDatenPtr daten = zSteuerung->zOrganisationsDaten;
    const SchuelerTeilBlockungPtr v = daten ? daten->TeilBlockungZeigen(i) : nullptr;
    const KursgruppePtr g = v ? v->KursgruppeZeigen(zeile) : nullptr;
    if (!g)
        return false;
    const qint64 c = g->KursdesSchuelers(zSteuerung->zAktSchuelerID);
    // Without blocks the column stands for the course itself, so course 2 colours column 1. A
    // student without a course gives 0, which no column number matches, as they start at 1.
    if (v->Blockzahl == 0)
        return spalte + 1 == c;
    return c != 0 && g->ZeigeKurs(c)->Bloecke->Enthalten(spalte + 1);
}

// A block's heading is yellow as soon as one of the student's courses, from whichever group, lies
// in it. Without blocks the headings stay white.
bool BlockFenster::SchuelerBlockGelb(qint64 i, qint64 spalte) const
{
    const OrganisationsDatenPtr daten = zSteuerung->zOrganisationsDaten;
    const SchuelerTeilBlockungPtr v = daten ? daten->TeilBlockungZeigen(i) : nullptr;
    if (!v || v->Blockzahl < 1)
        return false;
    bool gelb = false;
    for (qint64 r = 0; r <= v->KursgruppeMax(); ++r) {
        const KursgruppePtr g = v->KursgruppeZeigen(r);
        const qint64 c = g->KursdesSchuelers(zSteuerung->zAktSchuelerID);
        gelb = gelb || (c > 0 && g->ZeigeKurs(c)->Bloecke->Enthalten(spalte + 1));
    }
    return gelb;
}

// --- reactions to changed students --------------------------------------------------------

void BlockFenster::MSchuelerGeaendert(qint64 alt, qint64 neu)
{
    BlockSteuerung& s = *zSteuerung;
    s.MSchuelerGeaendert(alt, neu);
    if (!s.zBlockung)
        return;
    switch (e.Panel->SelectedPanelIndex()) {
    case 1: UpdateKurseTeilblockung(); break;
    case 3:
        UpdateVerteilenZahlen();
        UpdateVerteilenKurse();
        break;
    case 4:
        // The position is checked against 1 to the number of students before it is used for a
        // lookup. The page is rebuilt only when the changed student is the one on view.
        if (neu >= 1 && neu <= KUVRADaten::alleSchueler->AnzahlSchueler() &&
            KUVRADaten::alleSchueler->SchuelerID(neu) == s.zAktSchuelerID)
            OrganisationsdatenEintragen();
        break;
    default: break;
    }
    UpdateUmwahlliste(true);
}

void BlockFenster::MSchuelerLoeschen(const Menge& schueler)
{
    BlockSteuerung& s = *zSteuerung;
    s.MSchuelerLoeschen(schueler);
    if (!s.zBlockung)
        return;
    switch (e.Panel->SelectedPanelIndex()) {
    case 1: UpdateKurseTeilblockung(); break;
    case 3:
        UpdateVerteilenZahlen();
        UpdateVerteilenKurse();
        break;
    case 4:
        if (schueler.Enthalten(s.zAktSchuelerID)) {
            // Cleared before the refill, so that OrganisationsdatenEintragen takes its branch
            // without a student and hides the lists instead of looking up the name of a deleted
            // one.
            s.zAktSchuelerID = -1;
            OrganisationsdatenEintragen();
        }
        break;
    default: break;
    }
    // The course-change list stands beside the panel, so it is refreshed whichever page is open.
    UpdateUmwahlliste(true);
}

void BlockFenster::MSchuelerAPOGeaendert(const Menge& schueler)
{
    Nachrichtenfenster::MSchuelerAPOGeaendert(schueler);
    zSteuerung->MSchuelerAPOGeaendert(schueler);
    SeiteNachGruppenAnpassen();
}
