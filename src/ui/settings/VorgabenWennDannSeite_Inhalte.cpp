/*
 * Fills the chooser's lists from the document's texts, the rows of Prueflistenzeilen and the
 * content catalogue, and turns a press in one of them into a content code. InhaltslistenErzeugen
 * has to run first, because InhalteEintragen skips a category that has no list. The painter passes
 * a press to Inhaltsliste_CellPressed: on a selector row it changes zWahl, which the painter reads
 * when it draws; on a content row the code is built with zWahl and goes to CodeAbgeben. From there
 * it lands in the then-text or else-text if one of them is waiting, otherwise in the current
 * condition.
 */
#include "document/KUVRADaten.h"
#include "placeholders/FormularBausteine.h"
#include "placeholders/Inhaltscodes.h"
#include "placeholders/Inhaltsnamen.h"
#include "rules/APODatei.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "ui/controls/AufklapplisteEinzel.h"
#include "ui/controls/Wahlzellen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/settings/VorgabenDaten.h"
#include "ui/settings/VorgabenWennDannSeite.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

// The content chooser of the if-then pane: an accordion of catalogue
// categories; the open category's list lies over the rows it reserves.

namespace
{
// Row height in pixels. The row setting and the list height both use it, so that they agree: 10
// rows give 10 * 18 + 2 = 182.
constexpr int kZeile = 18;
const QColor kLinie(145, 179, 213);
} // namespace

// Paints the selector rows as segmented choosers and hands presses to the
// page.
class VorgabenWennDannSeite::InhaltsZeichner : public ListenZeichner
{
public:
    InhaltsZeichner(VorgabenWennDannSeite& seite, qint64 rubrik)
        : zSeite(seite)
        , zRubrik(rubrik)
    {
    }
    bool PaintCellBackground(QPainter& g, qint64, qint64 spalte, const QRect& r, QStyle::State) override
    {
        g.fillRect(r, Qt::white);
        if (spalte == 0) {
            g.setPen(kLinie);
            g.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        }
        return true;
    }
    // Column 1 holds the number that decides the drawing. When Zellenzahl gives 0, the row is no
    // selector and false is returned before the width is divided by n.
    bool PaintCellText(QPainter& g, qint64 zeile, qint64, const QRect& r, QStyle::State) override
    {
        const qint64 code = zSeite.Inhaltszeilen(zRubrik)->Zelle(zeile, 1).toLongLong();
        const qint64 n = Inhaltscodes::Zellenzahl(code);
        g.setPen(Qt::black);
        if (n == 0)
            return false;
        // Whole pixels per cell: a width of 260 with 7 cells gives 37 each and leaves 1 pixel over
        // at the right.
        const int d = int(r.width() / n);
        qint64 gewaehlt = 0;
        QStringList texte;
        const auto& apo = KUVRADaten::APODaten;
        if (code == Inhaltscodes::FHRWahl) {
            // FHRSemester counts from 0: choice 0 is labelled with half-years 3 and 4, choice 2
            // with 5 and 6. Without a rule set the three cells remain, but with empty labels.
            gewaehlt = zSeite.zWahl.FHRSemester;
            for (qint64 k = 0; k < 3; ++k)
                texte << (apo ? apo->HalbjahrKuerzel(3 + k) + u'-' + apo->HalbjahrKuerzel(4 + k) : QString());
        } else if (code == Inhaltscodes::AbiFachWahl) {
            // Abifach counts from 1 and the cells from 0, so the value 1 highlights cell 0; the
            // press handler adds the 1 back.
            gewaehlt = zSeite.zWahl.Abifach - 1;
            texte = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        } else {
            // Semester needs no shift, as cell 0 is "akt" and cell k is half-year k. At most 6
            // half-years follow, and none without a rule set.
            gewaehlt = zSeite.zWahl.Semester;
            texte << QStringLiteral("akt");
            const qint64 max = apo ? std::min<qint64>(apo->HalbjahrMax(), 6) : 0;
            for (qint64 k = 1; k <= max; ++k)
                texte << apo->HalbjahrKuerzel(k);
        }
        g.setPen(kLinie);
        for (qsizetype k = 0; k < texte.size(); ++k)
            g.drawLine(r.left() + int(k) * d, r.top(), r.left() + int(k) * d, r.bottom());
        // The highlight is filled before the labels are drawn; the other way round it would cover
        // the chosen one.
        g.fillRect(QRect(r.left() + int(gewaehlt) * d, r.top(), d, r.height()), kLinie);
        g.setPen(Qt::black);
        for (qsizetype k = 0; k < texte.size(); ++k)
            g.drawText(QRect(r.left() + int(k) * d, r.top(), d, r.height()), Qt::AlignCenter, texte.at(k));
        return true;
    }
    bool CellPressed(qint64 zeile, qint64, const QPoint& punkt) override
    {
        return zSeite.Inhaltsliste_CellPressed(zRubrik, zeile, punkt.x());
    }

private:
    // The page holds its painters in zInhaltsZeichner, so a plain reference back to it is enough.
    VorgabenWennDannSeite& zSeite;
    qint64 zRubrik;
};

// Rows the accordion reserves for a category. Categories 6, 7 and 9 stop at 10, so 25 texts
// reserve 10 rows and the rest is reached by scrolling. A category without a list counts as 0.
qint64 VorgabenWennDannSeite::Abstandszeilen(qint64 rubrik) const
{
    const qint64 n = Inhaltszeilen(rubrik) ? Inhaltszeilen(rubrik)->Zeilenzahl() : 0;
    return rubrik == 6 || rubrik == 7 || rubrik == 9 ? std::min<qint64>(n, 10) : n;
}

// Sizes the list to the given rows; the list must exist, as it is used unchecked.
void VorgabenWennDannSeite::Inhaltshoehe(qint64 rubrik, qint64 zeilen)
{
    Listenfeld* liste = Inhaltsliste(rubrik);
    liste->resize(260, int(zeilen) * kZeile + 2);
    // Categories 6 and 7 get a scroll bar only when the cap of 10 cuts rows off, while 8 and 9
    // have one regardless of their count.
    const bool rollen = rubrik == 8 || rubrik == 9 || ((rubrik == 6 || rubrik == 7) && Inhaltszeilen(rubrik)->Zeilenzahl() > 10);
    liste->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// Creates only the lists that are not there yet, then refills them, so a repeated call keeps the
// widgets and their connections and renews the rows. GroupBoxInhalte must exist, being the parent
// of the lists.
void VorgabenWennDannSeite::InhaltslistenErzeugen()
{
    const qint64 max = FormularBausteine::RubrikenMax();
    while (zInhaltslisten.size() <= max) {
        const qint64 n = zInhaltslisten.size();
        auto* liste = new Listenfeld(GroupBoxInhalte);
        liste->setObjectName(QStringLiteral("Inhaltsliste"));
        // The columns are the text, the number, and for a group in category 8 its members' ids and
        // names, both joined by commas.
        Listeninhalt* zeilen = Entwurf::Spalten(liste, {QString(), QString(), QString(), QString()}, QStringLiteral("*,0,0,0"));
        liste->SetzeUeberschriftZeigen(false);
        liste->SetzeZeilenhoehe(kZeile);
        liste->SetzeGitter(false, false);
        liste->SetzeAuswahl(Listenfeld::Auswahl::Keine);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->setFocusPolicy(Qt::NoFocus);
        liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        liste->setFont(Entwurf::Systemschrift());
        liste->setGeometry(10, 90, 260, 40);
        liste->hide();
        // The list receives a bare pointer, so the shared pointer kept in zInhaltsZeichner is what
        // keeps the painter alive.
        auto zeichner = std::make_shared<InhaltsZeichner>(*this, n);
        liste->SetzeZeichner(zeichner.get());
        zInhaltsZeichner.append(zeichner);
        if (n == 8) {
            liste->SetzeAufklappbar(true);
            // The members of a group appear below it while it is open.
            connect(liste, &Listenfeld::ZeileAufgeklappt, this, [this, zeilen](qint64 zeile) {
                // Ids and names belong together by position, and the shorter of the two ends the
                // loop: "4,9" with "A,B" adds the rows A with 4 and B with 9.
                const QStringList ids = zeilen->Zelle(zeile, 2).split(u',');
                const QStringList namen = zeilen->Zelle(zeile, 3).split(u',');
                for (qsizetype i = 0; i < namen.size() && i < ids.size(); ++i)
                    zeilen->NeueZeile({namen.at(i), ids.at(i)});
                // The changed row count must reach both the list's own height and the rows
                // reserved in the accordion, or the list would overlap the headings below it.
                Inhaltshoehe(8, zeilen->Zeilenzahl());
                ListBoxInhalteMutter->KorrigiereZeile(QStringLiteral("8"), zeilen->Zeilenzahl());
                ListBoxInhalteMutter->UpdateHoehe();
            });
            connect(liste, &Listenfeld::ZeileZugeklappt, this, [this, zeilen](qint64) {
                Inhaltshoehe(8, zeilen->Zeilenzahl());
                ListBoxInhalteMutter->KorrigiereZeile(QStringLiteral("8"), zeilen->Zeilenzahl());
                ListBoxInhalteMutter->UpdateHoehe();
            });
        }
        zInhaltslisten.append(liste);
        zInhaltszeilen.append(zeilen);
    }
    for (qint64 n = 1; n <= max; ++n) {
        Listeninhalt* zeilen = Inhaltszeilen(n);
        zeilen->AllesLoeschen();
        if (n == 6 || n == 7) {
            // MaxBausteine is the highest index, not a count, hence <=. The rows carry no number:
            // a press identifies the text by its row, so they must stay in index order. Without
            // texts the category stays empty.
            if (const TextdatenPtr& texte = n == 6 ? KUVRADaten::Basistexte : KUVRADaten::Globaltexte) {
                for (qint64 i = 0; i <= texte->MaxBausteine(); ++i)
                    zeilen->NeueZeile({texte->ZeigeBaustein(i)->Bezeichnung});
            }
        } else if (n == 8) {
            for (const Inhaltscodes::Pruefzeile& z : Inhaltscodes::Prueflistenzeilen(Fenster.zAktuelleAPO.get())) {
                if (z.Id > 0) {
                    zeilen->NeueZeile({z.Text, QString::number(z.Id)});
                    continue;
                }
                // An entry without an id of its own is a group. It gets the number 0, by which the
                // press handler recognises it, and carries its members along until it is unfolded.
                QStringList ids;
                for (qint64 id : z.Ids)
                    ids << QString::number(id);
                zeilen->NeueZeile({z.Text, QStringLiteral("0"), ids.join(u','), z.Namen.join(u',')}, true);
            }
        } else {
            for (const QString& nummer : FormularBausteine::RubrikInhalte(n).split(u',', Qt::SkipEmptyParts)) {
                const qint64 k = nummer.trimmed().toLongLong();
                zeilen->NeueZeile({FormularBausteine::DatenBezeichnung(k), QString::number(k)});
            }
        }
        Inhaltshoehe(n, n == 9 ? 10 : Abstandszeilen(n));
    }
}

// Shows the categories named in a comma list, in the order given. The lists are hidden and the
// accordion emptied first, so nothing of the previous selection remains.
void VorgabenWennDannSeite::InhalteEintragen(const QString& rubriken)
{
    for (Listenfeld* liste : zInhaltslisten)
        liste->hide();
    ListBoxInhalteMutter->Reset();
    for (const QString& teil : rubriken.split(u',', Qt::SkipEmptyParts)) {
        const qint64 n = teil.trimmed().toLongLong();
        if (!Inhaltsliste(n))
            continue;
        // The category number goes along as text because KorrigiereZeile later addresses the row
        // by it, as with "8" when a group is unfolded.
        ListBoxInhalteMutter->NeueZeile(FormularBausteine::RubrikUeberschrift(n), Abstandszeilen(n),
                                        QString::number(n), zOrdnerInhalteOffen.contains(n));
    }
    ListBoxInhalteMutter->UpdateHoehe();
}

bool VorgabenWennDannSeite::Inhaltsliste_CellPressed(qint64 rubrik, qint64 zeile, qint64 x)
{
    Listeninhalt* zeilen = Inhaltszeilen(rubrik);
    if (!zeilen || zeile < 0 || zeile >= zeilen->Zeilenzahl())
        return true;
    const qint64 nummer = zeilen->Zelle(zeile, 1).toLongLong();
    // Column 1 is empty in categories 6 and 7 and holds an id of another kind in 8, so a value
    // there must not be taken for a selector.
    if (const qint64 n = Inhaltscodes::Zellenzahl(nummer); n > 0 && rubrik != 6 && rubrik != 7 && rubrik != 8) {
        // A press that hits no cell leaves the choice as it is, but still counts as consumed.
        const qint64 k = Wahlzellen::ZelleBei(x, Inhaltsliste(rubrik)->viewport()->width(), n);
        if (k >= 0) {
            if (nummer == Inhaltscodes::FHRWahl)
                zWahl.FHRSemester = k;
            else if (nummer == Inhaltscodes::AbiFachWahl)
                zWahl.Abifach = k + 1;
            else
                zWahl.Semester = k;
            Inhaltsliste(rubrik)->viewport()->update();
        }
        return true;
    }
    // A group heading yields no content; false leaves the press to the list, which can unfold the
    // group.
    if (rubrik == 8 && nummer == 0)
        return false;
    const std::optional<QString> name =
        Inhaltscodes::Eintragsname(rubrik, nummer, zeile, zeilen->Zelle(zeile, 0), Fenster.zAktuelleAPO.get());
    if (!name)
        return true;
    CodeAbgeben(Inhaltscodes::Code(rubrik, nummer, *name, zWahl));
    return true;
}

// Both marks are cleared before the text is checked, so one pick ends the waiting even if the
// field refuses the code. If both were set, the then-text would win.
void VorgabenWennDannSeite::CodeAbgeben(const QString& code)
{
    if (zDannGewaehlt || zSonstGewaehlt) {
        QLineEdit* feld = zDannGewaehlt ? EditDann : EditSonst;
        zDannGewaehlt = zSonstGewaehlt = false;
        // The field's limit refuses a code that would not fit.
        QString text = feld->text();
        // A selection is replaced, otherwise the code goes in at the cursor: "ab" with the cursor
        // at 1 and the code "xyz" becomes "axyzb", with the cursor then at 4.
        const int anfang = feld->hasSelectedText() ? feld->selectionStart() : feld->cursorPosition();
        text.replace(anfang, feld->hasSelectedText() ? feld->selectedText().size() : 0, code);
        int stelle = 0;
        if (!feld->validator() || feld->validator()->validate(text, stelle) == QValidator::Acceptable) {
            feld->setText(text);
            feld->setCursorPosition(anfang + int(code.size()));
        }
        InhalteEintragen(QStringLiteral("30,27,32,8"));
        return;
    }
    InhaltGewaehlt(code);
}
