/*
 * Builds one list of contents per category, arranges those of the chosen categories in a
 * collapsible parent list, and turns a pressed row into a code for the template's current column.
 * InhaltslistenErzeugen has to run first, since the other methods look the lists up in the map it
 * fills. Four special row numbers, 996 to 999, are selectors: they write no code but store a
 * choice in the window, which InhaltsCode partly passes on when it builds later codes. When texts
 * or additional data change, the affected list is refilled and the sample table redrawn.
 */
#include "ui/lists/ListenGenerator.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "placeholders/Inhaltscodes.h"
#include "rules/APODatei.h"
#include "settings/Textdaten.h"
#include "settings/WennDannDaten.h"
#include "settings/ZusatzNoten.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/controls/Wahlzellen.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"

#include <QGroupBox>
#include <QPainter>

namespace
{
const QColor kStreifen(145, 179, 213);

ListenSpalte Textspalte(bool versteckt)
{
    ListenSpalte s;
    s.Versteckt = versteckt;
    return s;
}

// Without the APO data there are no abbreviations, and the selectors show empty names.
QString Kuerzel(qint64 i)
{
    return KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrKuerzel(i) : QString();
}

// The categories whose lists show at most 10 rows and scroll.
bool Modulrubrik(qint64 n)
{
    return n == 6 || n == 7 || n == 28 || n == 31;
}
} // namespace

Listenfeld* ListenGenerator::Inhaltsliste(qint64 rubrik) const
{
    // The search uses find, so asking for an unknown category adds no empty entry to the map.
    const auto it = zInhaltslisten.find(rubrik);
    return it == zInhaltslisten.end() ? nullptr : it->second.liste;
}

Listeninhalt* ListenGenerator::InhaltslistenInhalt(qint64 rubrik) const
{
    const auto it = zInhaltslisten.find(rubrik);
    return it == zInhaltslisten.end() ? nullptr : it->second.inhalt;
}

// Creates the lists hidden and with a provisional height of 40; the filling step sets the real
// one. The handlers capture the category number by value, so each list reports its own category to
// the shared methods.
void ListenGenerator::InhaltslistenErzeugen()
{
    for (qint64 n = 1; n <= FormularBausteine::RubrikenMax(); ++n) {
        Inhaltsglied glied;
        glied.liste = new Listenfeld(GroupBoxInhalte);
        glied.liste->setObjectName(QStringLiteral("Inhaltsliste"));
        glied.liste->setGeometry(11, 318 - 228, 260, 40);
        glied.liste->SetzeUeberschriftZeigen(false);
        glied.liste->SetzeZeilenhoehe(18);
        glied.liste->SetzeGitter(false, false);
        glied.liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
        glied.liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        glied.liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        glied.liste->setFocusPolicy(Qt::NoFocus);
        // Only the first of the four columns is visible. The second holds the catalogue number
        // that InhaltsCode and the selectors read.
        glied.inhalt = new Listeninhalt({Textspalte(false), Textspalte(true), Textspalte(true), Textspalte(true)},
                                        glied.liste);
        glied.liste->SetzeModell(glied.inhalt);
        glied.haken = std::make_unique<ListenGeneratorHaken>();
        glied.haken->Druck = [this, n](qint64 zeile, qint64, const QPoint& p) {
            Inhaltsliste_CellPressed(n, zeile, p.x());
            return true;
        };
        glied.haken->Text = [this, n](QPainter& g, qint64 zeile, qint64, const QRect& r) {
            return Inhaltsliste_Zeichnen(g, n, zeile, r);
        };
        glied.haken->Hintergrund = [this, n](QPainter& g, qint64 zeile, qint64 spalte, const QRect& r) {
            const Listeninhalt* inhalt = InhaltslistenInhalt(n);
            if (inhalt && zeile >= 0 && zeile < inhalt->Zeilenzahl() && spalte == 0) {
                g.save();
                g.setPen(kStreifen);
                g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
                g.restore();
            }
            return true;
        };
        // The list receives a plain pointer to the hooks, which the map entry owns. Moving the
        // entry into the map moves only the owning pointer, so the address stays valid.
        glied.liste->SetzeZeichner(glied.haken.get());
        glied.liste->hide();
        // The entry must be in the map before it is filled, because ModulListeFuellen finds its
        // list there and returns early without it.
        zInhaltslisten[n] = std::move(glied);

        if (n == 6)
            BauSteineEintragen();
        else if (n == 7)
            GlobalBauSteineEintragen();
        else if (n == 28)
            WennBausteineEintragen();
        else if (n == 31)
            ZusatzdatenEintragen();
        else {
            Listeninhalt* inhalt = zInhaltslisten[n].inhalt;
            // The category's contents come as numbers separated by commas. Each becomes a row with
            // its name in the first column and the number in the hidden second one.
            for (const QString& teil : FormularBausteine::RubrikInhalte(n).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const qint64 nr = teil.trimmed().toLongLong();
                inhalt->NeueZeile({FormularBausteine::DatenBezeichnung(nr), QString::number(nr)});
            }
            zInhaltslisten[n].liste->resize(260, int(inhalt->Zeilenzahl() * 18 + 2));
        }
    }
    // Category 9 is set to ten visible rows, 10 * 18 + 2 = 182, with a scroll bar. InhalteInit
    // caps its space in the parent list at ten rows too.
    if (Listenfeld* l = Inhaltsliste(9)) {
        l->resize(260, 10 * 18 + 2);
        l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

// Replaces the rows of a module list. Only the name is written and the number column is not set,
// so these rows are not taken for selectors.
void ListenGenerator::ModulListeFuellen(qint64 rubrik, const QStringList& namen)
{
    Listenfeld* liste = Inhaltsliste(rubrik);
    Listeninhalt* inhalt = InhaltslistenInhalt(rubrik);
    if (!liste)
        return;
    inhalt->AllesLoeschen();
    for (const QString& name : namen)
        inhalt->NeueZeile({name});
    // At most ten rows are shown: 4 names give a height of 74 without a scroll bar, 25 names give
    // 182 with one.
    liste->resize(260, int(std::min<qint64>(inhalt->Zeilenzahl(), 10) * 18 + 2));
    liste->setVerticalScrollBarPolicy(inhalt->Zeilenzahl() > 10 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// MaxBausteine is the highest index, not a count, so the loop includes it. No module may be left
// out here, because InhaltsCode uses the row as the index into the same collection.
void ListenGenerator::BauSteineEintragen()
{
    QStringList namen;
    if (KUVRADaten::Basistexte)
        for (qint64 i = 0; i <= KUVRADaten::Basistexte->MaxBausteine(); ++i)
            namen << KUVRADaten::Basistexte->Bezeichnung(i);
    ModulListeFuellen(6, namen);
}

void ListenGenerator::GlobalBauSteineEintragen()
{
    QStringList namen;
    if (KUVRADaten::Globaltexte)
        for (qint64 i = 0; i <= KUVRADaten::Globaltexte->MaxBausteine(); ++i)
            namen << KUVRADaten::Globaltexte->Bezeichnung(i);
    ModulListeFuellen(7, namen);
}

// As with the text modules, row and index must agree, since InhaltsCode fetches the entry by its
// row.
void ListenGenerator::ZusatzdatenEintragen()
{
    QStringList namen;
    if (KUVRADaten::BasisZusatzNoten)
        for (qint64 i = 0; i <= KUVRADaten::BasisZusatzNoten->MaxZusatzNoten(); ++i)
            namen << KUVRADaten::BasisZusatzNoten->Bezeichnung(i);
    ModulListeFuellen(31, namen);
}

void ListenGenerator::WennBausteineEintragen()
{
    // Without any module the list stays empty at the height it was built
    // with; otherwise only the kinds a year-group list can show are listed.
    if (!KUVRADaten::WDBausteine || KUVRADaten::WDBausteine->MaxBausteine() < 0) {
        if (Listeninhalt* inhalt = InhaltslistenInhalt(28))
            inhalt->AllesLoeschen();
        return;
    }
    QStringList namen;
    // Modules of other kinds are skipped, so a row number here need not be the module's index. For
    // category 28 InhaltsCode therefore takes the name from the cell and does not go back to the
    // collection.
    for (qint64 i = 0; i <= KUVRADaten::WDBausteine->MaxBausteine(); ++i) {
        const WennDannBausteinPtr b = KUVRADaten::WDBausteine->ZeigeBaustein(i);
        if (b
            && (b->InhaltTyp.compare(QLatin1String("PERSON"), Qt::CaseInsensitive) == 0
                || b->InhaltTyp.compare(QLatin1String("PRUEF"), Qt::CaseInsensitive) == 0))
            namen << b->Bezeichnung;
    }
    ModulListeFuellen(28, namen);
}

void ListenGenerator::InhalteEintragen(const QString& rubriken)
{
    zRubriken.Setzen(rubriken);
    InhalteInit();
}

// Rebuilds the parent list from the chosen categories in their given order. All content lists are
// hidden first, so that none stays visible for a category no longer offered. Entries without a
// list are passed over.
void ListenGenerator::InhalteInit()
{
    for (auto& [n, glied] : zInhaltslisten)
        glied.liste->hide();
    ListBoxInhalteMutter->Reset();
    for (qint64 i = 1; i <= zRubriken.Anzahl(); ++i) {
        const QString element = zRubriken.Element(i);
        const qint64 n = element.toLongLong();
        const Listeninhalt* inhalt = InhaltslistenInhalt(n);
        if (!inhalt)
            continue;
        // The space reserved in the parent list must equal the visible height of the content list,
        // so the lists that scroll count at most ten rows.
        qint64 zeilen = inhalt->Zeilenzahl();
        if (Modulrubrik(n) || n == 9)
            zeilen = std::min<qint64>(zeilen, 10);
        // The set of open categories outlives the rebuild, so a section the user opened is added
        // open again.
        ListBoxInhalteMutter->NeueZeile(FormularBausteine::RubrikUeberschrift(n), zeilen, QString::number(n),
                                        zOrdnerInhalteOffen.Enthalten(n));
    }
    ListBoxInhalteMutter->UpdateHoehe();
}

// Records the open state, then shows the category's list at its place over the parent list or
// hides it. The key is the category number as text, as InhalteInit passed it.
void ListenGenerator::Inhalte_Ereignis(bool eintragen_, qint64 oben, const QString& schluessel)
{
    const qint64 n = schluessel.toLongLong();
    Listenfeld* liste = Inhaltsliste(n);
    if (eintragen_) {
        zOrdnerInhalteOffen.Einfuegen(n);
        ListBoxInhalteMutter->UpdateHoehe();
        if (liste) {
            liste->move(ListBoxInhalteMutter->x() + 1, int(ListBoxInhalteMutter->y() + oben));
            liste->show();
            liste->raise();
            // Only the first column shows; it spans the list's width.
            liste->SetzeSpaltenbreiten(QStringLiteral("*,0,0,0"));
            liste->viewport()->update();
        }
    } else {
        zOrdnerInhalteOffen.Entnehmen(n);
        ListBoxInhalteMutter->UpdateHoehe();
        if (liste)
            liste->hide();
    }
}

// Writes a code into the current column and updates just the cells that depend on it. A template
// must be open; Inhaltsliste_CellPressed checks this before calling.
void ListenGenerator::SetzeSpaltenInhalt(const QString& code)
{
    const qint64 f = zTabelle->AktuelleSpalte;
    const EinfacheSpaltePtr s = zTabelle->Spalte(f);
    if (!s)
        return;
    // A code built from a long module or grade name may not fit the
    // template file's short text: the column keeps its content.
    if (!zTabelle->SetzeSpaltenInhalt(code)) {
        // The limit counts bytes in UTF-8, not characters, so an umlaut takes two. The message
        // quotes the first 20 characters of the code.
        Dialoge::Meldung(QStringLiteral("Der Inhalt »%1…« passt nicht in die Spalte (%2 Bytes, höchstens %3).")
                             .arg(code.left(20))
                             .arg(code.toUtf8().size())
                             .arg(EinfacheTabelle::MaxBytesText));
        return;
    }
    // Row 0 of the sample table is the heading and row 1 the sample value. Both are read from the
    // column after the new code has been set.
    zMusterInhalt->SetzeZelle(0, f, s->Ueberschrift);
    zMusterInhalt->SetzeZelle(1, f, s->DatenBeispiel());
    // The property list has no rows until the column section has been built, so the content cell
    // is written only if there is one.
    if (zSpaltenInhalt->Zeilenzahl() > 0)
        zSpaltenInhalt->SetzeZelle(0, 1, s->KursInfo);
}

// The selectors' cells are measured from the right edge of the list (the
// shared rule of the content choosers); a click left of every cell chooses
// nothing.
bool ListenGenerator::FHRWahl(qint64 x, qint64 breite)
{
    const qint64 j = Wahlzellen::ZelleBei(x, breite, 3);
    if (j < 0)
        return false;
    // The choice is stored as the cell index 0 to 2. Index 1 belongs to the label that
    // Inhaltsliste_Zeichnen builds from abbreviations 4 and 5.
    zFHRSemester = j;
    return true;
}

bool ListenGenerator::AbiFachWahl(qint64 x, qint64 breite)
{
    const qint64 j = Wahlzellen::ZelleBei(x, breite, 4);
    if (j < 0)
        return false;
    // Stored counting from 1, unlike the other choices: the third cell has index 2 and gives 3.
    // The drawing code subtracts 1 again.
    zAbifach = j + 1;
    return true;
}

// Serves both half-year selectors. The single one replaces the choice; the other passes the
// pressed cell to SemesterUmschalten and keeps the set it returns. Cell 0 is the one labelled
// "akt".
bool ListenGenerator::Semesterwahl(qint64 x, qint64 breite, bool einzeln)
{
    const qint64 j = Wahlzellen::ZelleBei(x, breite, 7);
    if (j < 0)
        return false;
    if (einzeln)
        zSemester = j;
    else {
        zSemesterMenge = Inhaltscodes::SemesterUmschalten(zSemesterMenge, j);
    }
    return true;
}

// Builds the code for a row without changing anything. An empty result means there is nothing to
// write: the row does not exist, or the collection no longer has an element at its position.
QString ListenGenerator::InhaltsCode(qint64 c, qint64 zeile) const
{
    const Listeninhalt* inhalt = InhaltslistenInhalt(c);
    if (!inhalt || zeile < 0 || zeile >= inhalt->Zeilenzahl())
        return {};
    // The module lists name the collection's element at the row's position.
    QString name = inhalt->Zelle(zeile, 0);
    if (c == 6 || c == 7) {
        const TextdatenPtr& texte = c == 6 ? KUVRADaten::Basistexte : KUVRADaten::Globaltexte;
        const auto b = texte ? texte->ZeigeBaustein(zeile) : nullptr;
        if (!b)
            return {};
        name = b->Bezeichnung;
    } else if (c == 31) {
        // Additional grades get their code directly, without a suffix from the selectors: an entry
        // named Test gives <Z:Test>.
        const auto z = KUVRADaten::BasisZusatzNoten ? KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(zeile) : nullptr;
        return z ? QStringLiteral("<Z:") + z->Bezeichnung + QLatin1Char('>') : QString();
    } else if (c == 28)
        return QStringLiteral("<W:") + name + QLatin1Char('>');
    // The catalogue's rule gives each entry its suffix from the selectors.
    Inhaltscodes::Wahl wahl;
    wahl.Semester = zSemester;
    wahl.Abifach = zAbifach;
    wahl.FHRSemester = zFHRSemester;
    return Inhaltscodes::Code(c, inhalt->Zelle(zeile, 1).toLongLong(), name, wahl);
}

// Handles a press on a content row and returns true in each case. A selector row changes the
// stored choice and leaves the column alone; any other row writes its code into the current
// column. Both need an open template and an existing current column.
bool ListenGenerator::Inhaltsliste_CellPressed(qint64 c, qint64 zeile, qint64 x)
{
    Listeninhalt* inhalt = InhaltslistenInhalt(c);
    Listenfeld* liste = Inhaltsliste(c);
    if (!zTabelle || zTabelle->AktuelleSpalte < 0 || !inhalt || zeile < 0 || zeile >= inhalt->Zeilenzahl())
        return true;
    // The column the code goes to must exist (a deleted last column leaves
    // the current position behind).
    if (!zTabelle->Spalte(zTabelle->AktuelleSpalte))
        return true;
    const QString nummer = inhalt->Zelle(zeile, 1);
    const qint64 w = liste->width();
    if (nummer == QLatin1String("996") || nummer == QLatin1String("997") || nummer == QLatin1String("998")
        || nummer == QLatin1String("999")) {
        // 996 and 997 have selectors of their own, while 998 and 999 share one: 998 chooses a
        // single half-year, 999 several.
        const bool gewaehlt = nummer == QLatin1String("996") ? FHRWahl(x, w)
            : nummer == QLatin1String("997")                 ? AbiFachWahl(x, w)
                                                             : Semesterwahl(x, w, nummer == QLatin1String("998"));
        if (gewaehlt) {
            inhalt->SetzeZelle(zeile, 0, QString());
            // The choice is kept in the window and not in the row, so the list has to be repainted
            // for the highlight to move.
            liste->viewport()->update();
        }
        return true;
    }
    const QString code = InhaltsCode(c, zeile);
    if (code.isEmpty())
        return true;
    SetzeSpaltenInhalt(code);
    ToolAnpassen();
    return true;
}

// Draws the selector rows as a strip of cells with the chosen ones filled, and returns false for
// ordinary rows. The number of cells must be the one given to Wahlzellen::ZelleBei for the same
// selector, or presses and picture would disagree.
bool ListenGenerator::Inhaltsliste_Zeichnen(QPainter& g, qint64 c, qint64 zeile, const QRect& r)
{
    const Listeninhalt* inhalt = InhaltslistenInhalt(c);
    const Listenfeld* liste = Inhaltsliste(c);
    g.setPen(Qt::black);
    if (!inhalt || zeile < 0 || zeile >= inhalt->Zeilenzahl())
        return false;
    const QString nummer = inhalt->Zelle(zeile, 1);
    const int w = liste->width();
    qint64 k = 0;
    qint64 gewaehlt = 0;
    QStringList beschriftung;
    if (nummer == QLatin1String("996")) {
        k = 3;
        gewaehlt = zFHRSemester;
        for (qint64 i = 3; i <= 5; ++i)
            beschriftung << Kuerzel(i) + QLatin1Char('-') + Kuerzel(i + 1);
    } else if (nummer == QLatin1String("998") || nummer == QLatin1String("999")) {
        k = 7;
        gewaehlt = zSemester;
        beschriftung << QStringLiteral("akt");
        // There are seven cells whatever the number of half-years. With a maximum of 4 the labels
        // are "akt" and four abbreviations, and the last two cells stay blank.
        const qint64 max = KUVRADaten::APODaten ? KUVRADaten::APODaten->HalbjahrMax() : 6;
        for (qint64 l = 1; l <= std::min<qint64>(max, 6); ++l)
            beschriftung << Kuerzel(l);
    } else if (nummer == QLatin1String("997")) {
        k = 4;
        gewaehlt = zAbifach - 1;
        beschriftung << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4");
    } else
        return false;
    // Whole-number division: a list 260 wide gives seven cells of 37 pixels, together 259, so one
    // pixel is left over.
    const int d = int(w / k);
    g.save();
    for (qint64 j = 0; j < k; ++j) {
        // Only 999 can have several cells filled, taken from the set; the others compare with
        // their single choice.
        const bool an = nummer == QLatin1String("999") ? zSemesterMenge.Enthalten(j) : j == gewaehlt;
        if (an)
            g.fillRect(QRect(r.left() + int(j) * d, r.top(), d, r.height()), kStreifen);
    }
    g.setPen(kStreifen);
    for (qint64 j = 0; j < k; ++j)
        g.drawLine(r.left() + int(j) * d, r.top(), r.left() + int(j) * d, r.bottom());
    g.setPen(Qt::black);
    const QFontMetrics fm = g.fontMetrics();
    for (qint64 j = 0; j < beschriftung.size() && j < k; ++j) {
        // The label is centred by its measured width: in a cell of 37 a text 21 wide starts 8
        // pixels in.
        const int links = r.left() + int(j) * d + (d - fm.horizontalAdvance(beschriftung.at(j))) / 2;
        g.drawText(QRect(links, r.top(), d, r.height()), Qt::AlignVCenter | Qt::AlignLeft, beschriftung.at(j));
    }
    g.restore();
    return true;
}

// Brings the rest of the window in line after a module list was refilled. The parent list gets the
// new row count, capped at ten like the list itself, then the store checks its modules, and only
// after that is the sample table rebuilt, so that it shows the checked state.
void ListenGenerator::ModulRubrikKorrigieren(qint64 rubrik)
{
    if (const Listeninhalt* inhalt = InhaltslistenInhalt(rubrik))
        ListBoxInhalteMutter->KorrigiereZeile(QString::number(rubrik), std::min<qint64>(inhalt->Zeilenzahl(), 10));
    ListBoxInhalteMutter->UpdateHoehe();
    zTabellen->PruefeBausteine();
    if (zTabelle)
        UpdateMusterTabelle();
}

// The list is refilled before the correction, because ModulRubrikKorrigieren reads the new row
// count from it. The two handlers below keep the same order.
void ListenGenerator::MBasisTexteGeaendert()
{
    BauSteineEintragen();
    ModulRubrikKorrigieren(6);
}

void ListenGenerator::MGlobaleTexteGeaendert()
{
    GlobalBauSteineEintragen();
    ModulRubrikKorrigieren(7);
}

void ListenGenerator::MZusatzdatenGeaendert()
{
    ZusatzdatenEintragen();
    ModulRubrikKorrigieren(31);
}
