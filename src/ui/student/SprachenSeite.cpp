// The languages tab: the six language rows and their handlers. The language
// assessment exam below the rows is in SprachenSeite_Feststellung.cpp.

#include "ui/student/SprachenSeite.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelDatum.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Fach.h"
#include "rules/Notensystem.h"
#include "student/Basisdaten.h"
#include "student/Fremdsprachen.h"
#include "student/Regelanwendung.h"
#include "student/Schueler.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/Schuelerfenster.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/Zellenmodell.h"

#include <QDrag>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

using Seitenlayout::Platzieren;

namespace
{
using S = SchuelerfensterSteuerung;

constexpr int kGruppeLinks = 41;
constexpr int kGruppeOben = 127;

// Rows count from 1 and lie 27 apart: row 1 starts at 134, row 6 at 134 + 27 * 5 = 269, in window
// coordinates.
int ZeilenOben(qint64 zeile)
{
    return int(134 + 27 * (zeile - 1));
}

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The certificates offered for a classical language; none for another.
QStringList Zertifikate(const QString& fach)
{
    // The closing "--" can be picked like a certificate and is stored as it stands: NeuesMenue
    // makes a separator only of a single "-".
    if (Gleich(fach, QStringLiteral("L")) || Gleich(fach, QStringLiteral("Ln")))
        return {QStringLiteral("Latinum"), QStringLiteral("Kleines Latinum"), QStringLiteral("--")};
    if (Gleich(fach, QStringLiteral("G")) || Gleich(fach, QStringLiteral("Gn")))
        return {QStringLiteral("Graecum"), QStringLiteral("--")};
    if (Gleich(fach, QStringLiteral("H")) || Gleich(fach, QStringLiteral("Hn")))
        return {QStringLiteral("Hebraicum"), QStringLiteral("--")};
    // The empty list is also the test for "not a classical language" in UpdateFremdsprachen and
    // Sonstiges_MouseDown.
    return {};
}

// The small yellow marker of a level chosen by hand.
QPixmap GelbIcon()
{
    // 12 pixels is the largest picture SprachKnopf paints, so the marker is shown without scaling.
    QPixmap bild(12, 12);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x90, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xE0, 0x30));
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    return bild;
}

} // namespace

// The levels offered without a language: those of the version's first
// range; none for a version without ranges.
QString SprachenSeite::Stufenliste(const APOGost& version)
{
    // The text is one string with the levels separated by "*"; GeR_MouseDown splits it into menu
    // items. An empty string means that there is nothing to offer.
    return version.GeRBereichMax() < 0 ? QString()
                                       : Regelanwendung::GeRSuchen(version, nullptr).value(QStringLiteral("GER"));
}

namespace
{
// The number after the first blank of a class item ("Klasse 7" gives 7).
qint64 KlasseVonEintrag(const QString& text)
{
    return Hilfsmittel::GanzeZahl(text.section(u' ', 1));
}

QLabel* Ueberschrift(QWidget* eltern, const QString& text, const QFont& schrift, Qt::Alignment ausrichtung)
{
    auto* label = new QLabel(text, eltern);
    label->setFont(schrift);
    label->setAlignment(ausrichtung | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette farben = label->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(farben);
    return label;
}
} // namespace

// The group box must exist before the rows, which become its children. The column headings belong
// to the page itself, so the two use different origins.
SprachenSeite::SprachenSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Sprachen"), initLaeuft, parent)
{
    auto* gruppe = Platzieren(new QGroupBox(this), "GroupSekI1", kGruppeLinks, kGruppeOben, 707, 171);
    gruppe->setFont(Seitenlayout::Schrift(QStringLiteral("Arial"), 9));
    ZeilenAufbauen(gruppe);
    KoepfeAufbauen();
    FeststellungAufbauen();
}

// The lists hold plain pointers to painters owned by zPunkteZeichner. That member is destroyed
// before the base class deletes the child widgets, so the lists have to let go of the painters
// first.
SprachenSeite::~SprachenSeite()
{
    for (Listenfeld* liste : zListboxNoten)
        liste->SetzeZeichner(nullptr);
}

// Builds the controls of all rows once; UpdateFremdsprachen later only fills and enables them.
// Each kind of control goes into its own list in row order, so entry i - 1 belongs to row i. The
// press handlers follow one rule: true means the press is finished, false lets the button open its
// menu.
void SprachenSeite::ZeilenAufbauen(QGroupBox* gruppe)
{
    const auto knopf = [gruppe](QList<SprachKnopf*>& satz, const char* name, qint64 i, int links, int breite) {
        auto* k = new SprachKnopf(i, gruppe);
        k->setObjectName(QLatin1String(name));
        // The layout gives window coordinates, but the parent is the group box: the first subject
        // button at (49, 134) lands at (49 - 41, 134 - 127) = (8, 7).
        k->setGeometry(links - kGruppeLinks, ZeilenOben(i) - kGruppeOben, breite, 22);
        // The system font, not the group box's.
        k->setFont(Seitenlayout::Schrift(QString(), 12));
        satz.append(k);
        return k;
    };
    for (qint64 i = 1; i <= Zeilen; ++i) {
        SprachKnopf* fach = knopf(zSekIFach, "SekIFach", i, 49, 120);
        // The same type is set on the data in SekIFach_MouseDown, so a row accepts only dragged
        // language rows. No menu is built here, because the subjects on offer depend on the
        // student and are worked out on the press.
        fach->AblageTyp = QLatin1String(Ziehtyp);
        fach->setAcceptDrops(true);
        fach->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return SekIFach_MouseDown(k); };
        fach->Gewaehlt = [this](SprachKnopf&, const QString& t) { SekIFach_MenuSelected(t); };
        fach->Abgelegt = [this](SprachKnopf& k, const QMimeData& d) { SekIFach_DropObject(k.Index(), d); };
        // The tool is asked on each entry, so the cursor follows a change of tool made since the
        // last visit.
        fach->Betreten = [this](SprachKnopf&) {
            Cursor(Werkzeug() == S::Loeschen ? QStringLiteral("radiergummi") : QStringLiteral("popupcursor"));
        };

        SprachKnopf* von = knopf(zSpracheVon, "SpracheVon", i, 172, 70);
        QStringList klassen;
        for (qint64 k = 1; k <= 10; ++k)
            klassen << QStringLiteral("Klasse %1").arg(k);
        // This menu is never rebuilt and keeps all ten classes in order; SpracheVon_MouseDown
        // relies on item k - 1 being class k.
        von->NeuesMenue(klassen);
        for (QAction* a : von->Menue()->actions())
            a->setCheckable(true);
        von->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return SpracheVon_MouseDown(k); };
        von->Gewaehlt = [this](SprachKnopf& k, const QString& t) { SpracheVon_MenuSelected(k, t); };
        von->Betreten = [this](SprachKnopf&) { Cursor(QStringLiteral("popupcursor")); };

        SprachKnopf* bis = knopf(zSpracheBis, "SpracheBis", i, 245, 70);
        bis->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return SpracheBis_MouseDown(k); };
        bis->Gewaehlt = [this](SprachKnopf& k, const QString& t) { SpracheBis_MenuSelected(k, t); };
        bis->Betreten = [this](SprachKnopf&) { Cursor(QStringLiteral("popupcursor")); };

        SprachKnopf* note = knopf(zSprachNote, "SprachNote", i, 318, 35);
        note->SetzeZentriert(true);
        QStringList noten;
        const APODateiPtr& apo = KUVRADaten::APODaten;
        // The grades are read once, while the page is built. Without rule data or a grade system
        // the menu stays empty, and SprachKnopf then opens nothing.
        if (const auto system = apo ? apo->NotensystemVonHalbjahr(0) : nullptr)
            for (qint64 n = 0; n <= system->NotenMax(); ++n)
                noten << system->NotenKuerzel(n);
        note->NeuesMenue(noten);
        for (QAction* a : note->Menue()->actions())
            a->setCheckable(true);
        note->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return SprachNote_MouseDown(k); };
        note->Gewaehlt = [this](SprachKnopf& k, const QString& t) { SprachNote_MenuSelected(k, t); };

        auto* modell = new Zellenmodell(QList<ListenSpalte>(6, ListenSpalte {QString(), false, Qt::AlignCenter}), this);
        modell->Zeilen = [] { return qint64(1); };
        // The cells ask Punkte each time they are shown, so a refresh needs only Neu() on the
        // model. The row number is captured by value because i goes on counting.
        modell->Zelle = [this, i](qint64, qint64 spalte) { return Punkte(i, spalte); };
        auto* punkte = new Listenfeld(gruppe);
        punkte->setObjectName(QStringLiteral("ListboxNoten"));
        punkte->setFont(Seitenlayout::Schrift(QString(), 12));
        punkte->setGeometry(363 - kGruppeLinks, ZeilenOben(i) - kGruppeOben, 150, 22);
        punkte->SetzeModell(modell);
        punkte->SetzeUeberschriftZeigen(false);
        punkte->SetzeZeilenhoehe(20);
        punkte->SetzeAuswahl(Listenfeld::Auswahl::Keine);
        punkte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        punkte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        punkte->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Six columns of 25 fill the list's width of 150 exactly.
        punkte->SetzeSpaltenbreiten(QStringLiteral("25,25,25,25,25,25"));
        auto zeichner = std::make_shared<Zellenzeichner>();
        zeichner->Hintergrund = [this, i](QPainter& g, qint64, qint64 spalte, const QRect& r, QStyle::State) {
            return ListboxNoten_PaintCellBackground(i, g, spalte, r);
        };
        // Clicks into the points do nothing.
        zeichner->Gedrueckt = [](qint64, qint64, const QPoint&) { return true; };
        punkte->SetzeZeichner(zeichner.get());
        zListboxNoten.append(punkte);
        zPunkteModelle.append(modell);
        // Keeps the painter alive: SetzeZeichner above was given only the bare pointer.
        zPunkteZeichner.append(zeichner);

        SprachKnopf* ger = knopf(zGeR, "GeR", i, 518, 85);
        ger->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers t) { return GeR_MouseDown(k, t); };
        ger->Gewaehlt = [this](SprachKnopf& k, const QString& t) { GeR_MenuSelected(k, t); };

        SprachKnopf* sonstiges = knopf(zSonstiges, "Sonstiges", i, 608, 130);
        sonstiges->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return Sonstiges_MouseDown(k); };
        sonstiges->Gewaehlt = [this](SprachKnopf& k, const QString& t) { Sonstiges_MenuSelected(k, t); };
        sonstiges->Betreten = [this](SprachKnopf&) { Cursor(QStringLiteral("popupcursor")); };

        // Only buttons that set a cursor on entry take it back on leaving; the grade and level
        // buttons leave the window's cursor alone. The loop must come after the Betreten handlers
        // are set.
        for (SprachKnopf* k : {fach, von, bis, note, ger, sonstiges})
            if (k->Betreten)
                k->Verlassen = [this](SprachKnopf&) { Cursor(QString()); };
    }
}

// Left-aligned headings start 5 to the right of their column's buttons (54 over 49, 177 over 172),
// which matches the caption inset in SprachKnopf.
void SprachenSeite::KoepfeAufbauen()
{
    const QFont fett = Seitenlayout::Schrift(QString(), 9, true);
    const QFont arial = Seitenlayout::Schrift(QStringLiteral("Arial"), 9);
    const auto links = Qt::AlignLeft;
    const auto mitte = Qt::AlignHCenter;
    Platzieren(Ueberschrift(this, QStringLiteral("Sekundarstufe I"), fett, links), "LabelSekI", 172, 91, 181, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("Sekundarstufe II"), fett, mitte), "LabelSekI1", 363, 91, 150, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("Fach"), arial, links), "LabelFach", 54, 111, 70, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("von"), arial, links), "LabelVon", 177, 111, 70, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("bis"), arial, links), "LabelBis", 250, 111, 61, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("Note"), arial, links), "LabelVon2", 323, 111, 35, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("Punkte"), arial, mitte), "LabelGeR2", 363, 111, 150, 15);
    Platzieren(Ueberschrift(this, QStringLiteral("GeR\nGemeinsamer\neuropäischer\nReferenzrahmen"), arial, mitte),
               "LabelGeR", 518, 72, 85, 54);
    Platzieren(Ueberschrift(this, QStringLiteral("Sonstige\nQualifikationen"), arial, mitte), "LabelSonstig", 608, 98,
               130, 28);
}

// Rows count from 1 and the list from 0. A number outside the built rows gives nullptr; the
// accessors that follow keep the same rule.
SprachKnopf* SprachenSeite::SekIFach(qint64 i) const
{
    return i >= 1 && i <= zSekIFach.size() ? zSekIFach.at(i - 1) : nullptr;
}
SprachKnopf* SprachenSeite::SpracheVon(qint64 i) const
{
    return i >= 1 && i <= zSpracheVon.size() ? zSpracheVon.at(i - 1) : nullptr;
}
SprachKnopf* SprachenSeite::SpracheBis(qint64 i) const
{
    return i >= 1 && i <= zSpracheBis.size() ? zSpracheBis.at(i - 1) : nullptr;
}
SprachKnopf* SprachenSeite::SprachNote(qint64 i) const
{
    return i >= 1 && i <= zSprachNote.size() ? zSprachNote.at(i - 1) : nullptr;
}
SprachKnopf* SprachenSeite::GeR(qint64 i) const
{
    return i >= 1 && i <= zGeR.size() ? zGeR.at(i - 1) : nullptr;
}
SprachKnopf* SprachenSeite::Sonstiges(qint64 i) const
{
    return i >= 1 && i <= zSonstiges.size() ? zSonstiges.at(i - 1) : nullptr;
}
Listenfeld* SprachenSeite::ListboxNoten(qint64 i) const
{
    return i >= 1 && i <= zListboxNoten.size() ? zListboxNoten.at(i - 1) : nullptr;
}

// Gives nullptr while the page does not sit in a student window. Its users check for that, so the
// page also works alone, with the text tool assumed and no cursor changes.
Schuelerfenster* SprachenSeite::Fenster() const
{
    return qobject_cast<Schuelerfenster*>(window());
}

qint64 SprachenSeite::Werkzeug() const
{
    Schuelerfenster* f = Fenster();
    return f ? f->Steuerung().zAktuellesTool : qint64(S::Text);
}

void SprachenSeite::WerkzeugText()
{
    if (Schuelerfenster* f = Fenster())
        f->ToolSetzen(S::Text);
}

// An empty name takes the cursor back instead of loading a picture.
void SprachenSeite::Cursor(const QString& bild)
{
    Schuelerfenster* f = Fenster();
    if (!f)
        return;
    if (bild.isEmpty())
        f->unsetCursor();
    else
        f->setCursor(QCursor(Bildressourcen::Bild(bild), 2, 2));
}

std::shared_ptr<SprachKurs> SprachenSeite::Sprache(qint64 zeile) const
{
    return zSchueler ? zSchueler->LiefereSprache(zeile) : nullptr;
}

qint64 SprachenSeite::Anzahl() const
{
    return zSchueler ? zSchueler->LiefereFremdsprachen()->Anzahl() : 0;
}

// Without a rule version the level stays as it is. Needs a student to be set; the handlers that
// call this got their language from him, so he is there.
void SprachenSeite::GeREintragen(SprachKurs& sprache)
{
    if (const auto version = zSchueler->AktuelleAPO())
        Regelanwendung::GeREintragen(*version, sprache);
}

// The common end of the edits: the rows are redrawn from the changed record, the student is told,
// and then the signal goes out. Needs a student, and all fields of the record must be set before
// the call.
void SprachenSeite::SprachenGeaendert()
{
    UpdateFremdsprachen();
    zSchueler->GeaendertSprachen();
    emit Geaendert(false);
}

// Keeps the address, not a copy. The student must outlive the page's use of him or be replaced by
// another call.
void SprachenSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    UpdateFremdsprachen();
}

QString SprachenSeite::Punkte(qint64 zeile, qint64 spalte) const
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const auto sprache = zeile <= Zeilen ? Sprache(zeile) : nullptr;
    // Column 0 is half-year 1 and column 5 is half-year 6; entry 0 of the grades is not shown
    // here.
    const qint64 h = spalte + 1;
    if (!apo || !sprache || h > apo->HalbjahrMax())
        return {};
    const auto system = apo->NotensystemVonHalbjahr(h);
    // A grade list too short for the half-year counts as an empty grade, and a missing grade
    // system as the value -1.
    const QString note = h < sprache->Noten.size() ? sprache->Noten.at(h) : QString();
    return Hilfsmittel::ZahlAlsZweistelligerString(system ? system->KuerzelToWert(note) : -1);
}

// Rewrites all rows from the student's record: the languages first, then one free row for adding,
// the rest empty and disabled. Changes nothing in the record itself, so it may be called after any
// edit.
void SprachenSeite::UpdateFremdsprachen()
{
    if (!zSchueler)
        return;
    // The old value is put back at the end instead of false, so a call made during another filling
    // does not end that filling's mark early.
    const bool vorher = zFuellt;
    zFuellt = true;
    const APODateiPtr& apo = KUVRADaten::APODaten;
    // A list of more than six languages shows the first six; the others
    // stay in the record untouched.
    const qint64 n = std::min(Anzahl(), Zeilen);
    for (qint64 i = 1; i <= Zeilen; ++i) {
        SprachKnopf* fach = SekIFach(i);
        SprachKnopf* von = SpracheVon(i);
        SprachKnopf* bis = SpracheBis(i);
        SprachKnopf* note = SprachNote(i);
        SprachKnopf* ger = GeR(i);
        SprachKnopf* sonstiges = Sonstiges(i);
        const auto k = i <= n ? Sprache(i) : nullptr;
        // Empties rows beyond the list completely, since they may still show the previous student
        // or a deleted language.
        if (!k) {
            for (SprachKnopf* knopf : {fach, von, bis, note, ger, sonstiges}) {
                knopf->setText(QString());
                knopf->setEnabled(false);
                knopf->SetzeMenueStil(0);
            }
            ger->setIcon(QIcon());
            continue;
        }
        fach->setText(k->Fach + QStringLiteral(" - ") + (apo ? apo->FachNameVonKuerzel(k->Fach) : QString()));
        fach->setEnabled(true);
        fach->SetzeMenueStil(0);
        // A language begun only in the upper level has no classes or grade from the lower one, so
        // these three buttons are shut.
        if (k->IstNeueSprache) {
            for (SprachKnopf* knopf : {von, bis, note}) {
                knopf->setText(QString());
                knopf->setEnabled(false);
                knopf->SetzeMenueStil(0);
            }
        } else {
            von->setText(k->VonSIKlasse());
            von->setEnabled(true);
            von->SetzeMenueStil(1);
            bis->setText(k->BisSIKlasse());
            // The fields open one after another: without a first class there is no last class to
            // choose, and without a last class no grade.
            bis->setEnabled(k->SIVon > 0);
            bis->SetzeMenueStil(1);
            note->setText(k->SINote());
            note->setEnabled(k->Von > 0 && k->SIBis > 0);
            note->SetzeMenueStil(1);
        }
        const bool spanne = k->Von > 0 && k->Bis > 0;
        ger->setIcon(k->manuell ? QIcon(GelbIcon()) : QIcon());
        // Only a level chosen by hand shows the arrow and the yellow marker. A derived level stays
        // without a menu until a Control press in GeR_MouseDown.
        ger->SetzeMenueStil(k->manuell ? 1 : 0);
        ger->setText(k->GeR);
        ger->setEnabled(spanne);
        const bool klassisch = !Zertifikate(k->Fach).isEmpty();
        sonstiges->SetzeMenueStil(klassisch ? 1 : 0);
        // Text stored for a language without certificates is hidden, not erased.
        sonstiges->setText(klassisch ? k->Sonstiges : QString());
        sonstiges->setEnabled(spanne);
    }
    // The first free row serves as the "add" button: with two languages row 3 is opened. With six
    // or more no row is free, and n + 1 would lie outside the lists.
    if (n < Zeilen) {
        SekIFach(n + 1)->setEnabled(true);
        SekIFach(n + 1)->SetzeMenueStil(1);
    }
    for (Zellenmodell* modell : zPunkteModelle)
        modell->Neu();
    // The green background comes from the level's half-years, not from cell contents, so the lists
    // are repainted explicitly.
    for (Listenfeld* liste : zListboxNoten)
        liste->viewport()->update();
    UpdateFeststellung();
    zFuellt = vorher;
}

// One button with three uses: with the eraser it deletes the row's language, on a filled row it
// starts a drag, and on the free row it prepares the menu of subjects. Only this last case returns
// false to let the menu open.
bool SprachenSeite::SekIFach_MouseDown(SprachKnopf& knopf)
{
    if (!zSchueler)
        return true;
    const qint64 r = knopf.Index();
    const qint64 n = Anzahl();
    if (Werkzeug() == S::Loeschen) {
        if (const auto sprache = r <= n ? Sprache(r) : nullptr) {
            // A language already chosen in the upper level must stay, or the choice there would
            // lose its basis here. The refusal uses up the eraser as well.
            if (zSchueler->Laufbahn->FachSchonGewaehlt(sprache->Fach)) {
                Dialoge::Meldung(QStringLiteral("Da das Fach in der Oberstufe bereits gewählt wurde, kann es hier "
                                                "nicht gelöscht werden.\n\nSie sollten ggfs. zunächst das Fach in "
                                                "der Oberstufe löschen."));
            } else {
                zSchueler->LiefereFremdsprachen()->Loeschen(r);
                zSchueler->GeaendertSprachen();
                UpdateFremdsprachen();
                emit Geaendert(false);
            }
        }
        // The eraser acts for one click.
        WerkzeugText();
        return true;
    }
    if (r <= n) {
        auto* daten = new QMimeData;
        // The row number travels as decimal text and is read back in SekIFach_DropObject.
        daten->setData(QLatin1String(Ziehtyp), QByteArray::number(r));
        auto* ziehen = new QDrag(&knopf);
        ziehen->setMimeData(daten);
        ziehen->setPixmap(knopf.grab());
        ziehen->setHotSpot(QPoint(10, knopf.height() / 2));
        // Blocks until the drop, which may already have reordered the languages through
        // SekIFach_DropObject. Row number and count from above are stale afterwards, so nothing
        // may use them.
        ziehen->exec(Qt::MoveAction);
        return true;
    }
    const auto version = zSchueler->AktuelleAPO();
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const MengePtr angebot = version ? version->ErlaubteFaecherSekundar() : nullptr;
    if (!angebot || !apo)
        return true;
    // Takes out the languages the student already has, so none can be added twice. If nothing is
    // left, no menu opens.
    angebot->MengeEntnehmen(*zSchueler->LiefereFremdsprachen()->FachMenge());
    if (angebot->Leer())
        return true;
    QStringList eintraege;
    // Walks the rule data so that the menu keeps the order of the subjects there. The item's form,
    // code before " - ", is what SekIFach_MenuSelected takes apart.
    for (qint64 i = 0; i <= apo->FaecherMax(); ++i) {
        const auto fach = apo->FachZeigen(i);
        if (fach && angebot->Enthalten(fach->Kuerzel))
            eintraege << fach->Kuerzel + QStringLiteral(" - ") + fach->Bezeichnung;
    }
    knopf.SetzeMenueStil(1);
    knopf.NeuesMenue(eintraege);
    return false;
}

void SprachenSeite::SekIFach_MenuSelected(const QString& text)
{
    if (!zSchueler)
        return;
    // Only the part before the first " - " is the code: "L - Latein" gives "L", and a further " -
    // " in the name does no harm.
    const QString fach = text.section(QStringLiteral(" - "), 0, 0);
    zSchueler->LiefereFremdsprachen()->Anfuegen(std::make_shared<SprachKurs>(fach));
    SprachenGeaendert();
}

// Moves the dragged language to the row it was dropped on. The target must be enabled, which
// includes the free row below the last language.
void SprachenSeite::SekIFach_DropObject(qint64 zeile, const QMimeData& daten)
{
    SprachKnopf* ziel = SekIFach(zeile);
    if (!zSchueler || !ziel || !ziel->isEnabled() || !daten.hasFormat(QLatin1String(Ziehtyp)))
        return;
    const qint64 von = Hilfsmittel::GanzeZahl(QString::fromUtf8(daten.data(QLatin1String(Ziehtyp))));
    // The number comes out of the drag data as text, so it must name an existing row before
    // Verschiebe gets it.
    if (von < 1 || von > Anzahl())
        return;
    zSchueler->LiefereFremdsprachen()->Verschiebe(von, zeile);
    SprachenGeaendert();
}

bool SprachenSeite::SpracheVon_MouseDown(SprachKnopf& knopf)
{
    const auto sprache = Sprache(knopf.Index());
    if (!sprache || sprache->IstNeueSprache)
        return true;
    const QList<QAction*> eintraege = knopf.Menue()->actions();
    // Item k stands for class k + 1. A first class of 0, meaning none, checks no item.
    for (qsizetype k = 0; k < eintraege.size(); ++k)
        eintraege.at(k)->setChecked(k + 1 == sprache->SIVon);
    return false;
}

void SprachenSeite::SpracheVon_MenuSelected(SprachKnopf& knopf, const QString& text)
{
    const auto sprache = Sprache(knopf.Index());
    const qint64 k = KlasseVonEintrag(text);
    // Picking the class already set ends here, so no change is reported for it.
    if (!sprache || k == sprache->SIVon)
        return;
    sprache->SetzeSIVon(k);
    // The level is derived after the class is stored, since it is worked out from the record, and
    // before the page is redrawn, which shows it.
    GeREintragen(*sprache);
    SprachenGeaendert();
}

bool SprachenSeite::SpracheBis_MouseDown(SprachKnopf& knopf)
{
    const auto sprache = Sprache(knopf.Index());
    if (!sprache)
        return true;
    QStringList klassen;
    // The last class cannot lie before the first: with a first class of 5 the menu runs from 5 to
    // 10, and without one it starts at 1. The menu is rebuilt on each press because the first
    // class may have changed.
    for (qint64 k = std::max<qint64>(sprache->SIVon, 1); k <= 10; ++k)
        klassen << QStringLiteral("Klasse %1").arg(k);
    knopf.SetzeMenueStil(1);
    knopf.NeuesMenue(klassen);
    for (QAction* a : knopf.Menue()->actions()) {
        a->setCheckable(true);
        // The first item need not be class 1, so the class is read from the item's text and not
        // from its position.
        a->setChecked(sprache->SIBis > 0 && KlasseVonEintrag(a->text()) == sprache->SIBis);
    }
    return false;
}

void SprachenSeite::SpracheBis_MenuSelected(SprachKnopf& knopf, const QString& text)
{
    const auto sprache = Sprache(knopf.Index());
    const qint64 k = KlasseVonEintrag(text);
    if (!sprache || k == sprache->SIBis)
        return;
    sprache->SetzeSIBis(k);
    GeREintragen(*sprache);
    SprachenGeaendert();
}

// With the eraser the press clears the grade and derives the level anew; on an empty grade it
// changes nothing, but the tool still goes back to text. Otherwise it checks the present grade and
// lets the menu open.
bool SprachenSeite::SprachNote_MouseDown(SprachKnopf& knopf)
{
    const auto sprache = Sprache(knopf.Index());
    if (!sprache)
        return true;
    if (Werkzeug() == S::Loeschen) {
        if (!sprache->SINote().isEmpty()) {
            sprache->SetzeSINote(QString());
            GeREintragen(*sprache);
            SprachenGeaendert();
        }
        WerkzeugText();
        return true;
    }
    for (QAction* a : knopf.Menue()->actions())
        a->setChecked(Gleich(a->text(), sprache->SINote()));
    return false;
}

void SprachenSeite::SprachNote_MenuSelected(SprachKnopf& knopf, const QString& text)
{
    const auto sprache = Sprache(knopf.Index());
    if (!sprache || Gleich(sprache->SINote(), text))
        return;
    sprache->SetzeSINote(text);
    GeREintragen(*sprache);
    SprachenGeaendert();
}

// The rule file normally sets the level, so a plain press does something only for a level chosen
// by hand. Control opens the version's full list for any language, which is the way to override a
// derived level.
bool SprachenSeite::GeR_MouseDown(SprachKnopf& knopf, Qt::KeyboardModifiers tasten)
{
    const auto sprache = Sprache(knopf.Index());
    const auto version = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    if (!sprache || !version)
        return true;
    // Erasing a level set by hand hands it back to the rule file. A derived level has nothing to
    // erase; the press goes on below and the eraser stays selected.
    if (Werkzeug() == S::Loeschen && sprache->manuell) {
        sprache->manuell = false;
        GeREintragen(*sprache);
        SprachenGeaendert();
        WerkzeugText();
        return true;
    }
    // Splits the rule file's list at "*"; an empty part becomes a separator, so "A2**B1" gives A2,
    // a line and B1. Returns false so that the caller can pass on "open the menu" directly.
    const auto menue = [&knopf](const QString& text) {
        knopf.SetzeMenueStil(1);
        QStringList eintraege = text.split(u'*');
        for (QString& e : eintraege)
            if (e.isEmpty())
                e = QStringLiteral("-");
        knopf.NeuesMenue(eintraege);
        return false;
    };
    if (tasten.testFlag(Qt::ControlModifier)) {
        const QString alle = Stufenliste(*version);
        if (!alle.isEmpty())
            return menue(alle);
        knopf.SetzeMenueStil(0);
    }
    if (!sprache->manuell)
        return true;
    const QString eigene = Regelanwendung::GeRSuchen(*version, sprache.get()).value(QStringLiteral("GER"));
    if (eigene.isEmpty()) {
        // The button reads the style after this handler, so style 0 keeps an older menu from
        // opening although false is returned.
        knopf.SetzeMenueStil(0);
        return false;
    }
    return menue(eigene);
}

void SprachenSeite::GeR_MenuSelected(SprachKnopf& knopf, const QString& text)
{
    const auto sprache = Sprache(knopf.Index());
    const auto version = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    if (!sprache || !version)
        return;
    QString s = text;
    // Exactly one colon marks a label: from "Text : B1" the part after " : " is kept, giving "B1";
    // without the blanks the text after the colon is trimmed. This branch leaves manuell and the
    // half-years as they were.
    if (s.split(u':').size() == 2) {
        // A labelled level: only the level after " : " is stored.
        const qsizetype trenner = s.indexOf(QStringLiteral(" : "));
        s = trenner >= 0 ? s.mid(trenner + 3) : s.section(u':', 1).trimmed();
    } else {
        // Every other level, "--" among them, is the rule file's or one
        // chosen by hand, and marked so: an unmarked level counts as the
        // rule file's, which a merge with another writer's store derives
        // again, so that a "--" chosen over the rule file's "B1" would be
        // lost there unasked.
        const QMap<QString, QString> eigene = Regelanwendung::GeRSuchen(*version, sprache.get());
        if (Gleich(s, eigene.value(QStringLiteral("GER")))) {
            sprache->manuell = false;
            // The half-years belong to the rule file's level and are taken from the same search
            // result; they are the cells painted green.
            sprache->GERHalbjahre = std::make_shared<Menge>(eigene.value(QStringLiteral("Halbjahre")));
        } else {
            sprache->manuell = true;
            // The rule file's half-years do not apply to a level chosen by hand, so the green
            // cells go.
            if (sprache->GERHalbjahre)
                sprache->GERHalbjahre->Leeren();
        }
    }
    if (sprache->GeR == s)
        return;
    sprache->GeR = s;
    SprachenGeaendert();
}

bool SprachenSeite::Sonstiges_MouseDown(SprachKnopf& knopf)
{
    // The count is checked first, so the free row below the languages counts as having no
    // language.
    const auto sprache = knopf.Index() <= Anzahl() ? Sprache(knopf.Index()) : nullptr;
    if (!sprache)
        return true;
    const QStringList zertifikate = Zertifikate(sprache->Fach);
    if (zertifikate.isEmpty()) {
        knopf.SetzeMenueStil(0);
        return true;
    }
    knopf.SetzeMenueStil(1);
    knopf.NeuesMenue(zertifikate);
    return false;
}

void SprachenSeite::Sonstiges_MenuSelected(SprachKnopf& knopf, const QString& text)
{
    const auto sprache = Sprache(knopf.Index());
    // Compared exactly, case included, unlike grades and levels.
    if (!sprache || sprache->Sonstiges == text)
        return;
    sprache->Sonstiges = text;
    SprachenGeaendert();
}

bool SprachenSeite::ListboxNoten_PaintCellBackground(qint64 zeile, QPainter& g, qint64 spalte, const QRect& r)
{
    const auto sprache = zeile <= std::min(Anzahl(), Zeilen) ? Sprache(zeile) : nullptr;
    // The set numbers the six columns from 11 to 16: column 0 looks for 11, column 5 for 16.
    if (sprache && sprache->GERHalbjahre && sprache->GERHalbjahre->Enthalten(spalte + 11))
        g.fillRect(r, QColor(0xAA, 0xFF, 0xAA));
    // The vertical grid lines between the half-years.
    if (spalte < 5) {
        // The pen is put back because the same painter goes on to draw the cell. Five lines
        // separate six columns, so the last column draws none.
        g.save();
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawLine(r.topRight(), r.bottomRight());
        g.restore();
    }
    return true;
}
