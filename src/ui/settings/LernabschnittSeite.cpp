/*
 * Builds the pane for six learning periods, fills it from the rule data and the program settings,
 * and collects its texts for saving. The constructor creates and connects the controls once; Init
 * fills them with Fenster.zEintragen raised, so that the handlers stay quiet. Later edits reach
 * the window through Bearbeitet, except the school years, which are checked when their field is
 * left. Speichern hands the result of Eingaben to Lernabschnittsvorgaben. The control arrays are
 * indexed from 1: r runs over the rows and k over the three school years, where k covers rows 2k -
 * 1 and 2k.
 */
#include "ui/settings/LernabschnittSeite.h"

#include "core/Feldgrenzen.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/Lernabschnitt.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/core/Entwurf.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QTimer>

#include <algorithm>

using namespace Entwurf;

namespace
{
// A bordered single-line field in the system font, black on white.
template <class F>
F* Feld(qint64 nummer, QWidget* eltern, const QString& platzhalter)
{
    // F needs a constructor that takes the number and the parent. The colours are changed in a
    // copy of the palette, which takes effect only when it is handed back with setPalette.
    auto* f = new F(nummer, eltern);
    f->setFont(Systemschrift());
    QPalette p = f->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    f->setPalette(p);
    f->setPlaceholderText(platzhalter);
    return f;
}
} // namespace

LernabschnittSeite::Satzfeld::Satzfeld(qint64 nummer, QWidget* eltern)
    : QLineEdit(eltern)
    , Nummer(nummer)
{
}

// The base class gets the event first, so the line edit's own focus handling is done before the
// callback may clear the text. FocusLost is tested because it can be empty, as long as the page
// has not set it.
void LernabschnittSeite::Schuljahr::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    // A menu or another window taking the focus, or the page being turned,
    // is no leaving of the field.
    const Qt::FocusReason grund = ereignis->reason();
    if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason || !isVisible())
        return;
    if (FocusLost)
        FocusLost(*this);
}

// Nummer is the half-year that RadioHalbjahr_ValueChanged takes over when this button is selected.
LernabschnittSeite::RadioHalbjahr::RadioHalbjahr(qint64 nummer, QWidget* eltern)
    : QRadioButton(eltern)
    , Nummer(nummer)
{
}

LernabschnittSeite::LernabschnittSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    GroupHalbjahre2 = Platz(Gruppe(this, QStringLiteral("Lernabschnitte")), "GroupHalbjahre2", {20, 12, 725, 384});
    GroupHalbjahre2->setFont(Systemschrift());

    for (qint64 r = 1; r <= 6; ++r) {
        const int oben = int(55 * r);
        SemesterKurzFelder[r] = Platz(Feld<SemesterKurz>(r, GroupHalbjahre2, QStringLiteral("Kürzel")),
                                      "SemesterKurz", {91, oben, 80, 22});
        SemesterBezeichnungFelder[r] =
            Platz(Feld<SemesterBezeichnung>(r, GroupHalbjahre2, QStringLiteral("Halbjahr-Bezeichnung")),
                  "SemesterBezeichnung", {183, oben, 362, 22});
        SchuljahrFelder[r] = Platz(Feld<Schuljahr>(r, GroupHalbjahre2, QStringLiteral("Schuljahr")), "Schuljahr",
                                   {91, oben + 25, 80, 22});
        SchuljahrFelder[r]->setToolTip(QStringLiteral("Geben Sie das Jahr an, in dem dieses Schuljahr beginnt."));
        LabelHalbjahrFelder[r] =
            Platz(Feld<LabelHalbjahr>(r, GroupHalbjahre2, QString()), "LabelHalbjahr", {183, oben + 25, 31, 22});
        // Odd rows are the first half of a school year and even rows the second: row 3 shows 1 and
        // row 4 shows 2.
        LabelHalbjahrFelder[r]->setText(r % 2 ? QStringLiteral("1") : QStringLiteral("2"));
        LabelHalbjahrFelder[r]->setAlignment(Qt::AlignCenter);
        LabelHalbjahrFelder[r]->setReadOnly(true);
        // Being read-only does not keep a line edit from taking the focus, so that is switched off
        // separately.
        LabelHalbjahrFelder[r]->setFocusPolicy(Qt::NoFocus);
        BezeichnungFelder[r] =
            Platz(Feld<Bezeichnung>(r, GroupHalbjahre2, QStringLiteral("Lernabschnitt-Bezeichnung")), "Bezeichnung",
                  {226, oben + 25, 319, 22});
    }
    for (qint64 k = 1; k <= 3; ++k) {
        // Class and stage stand beside the two rows of their school year: for k = 2 they are at
        // 190 and 220, and rows 3 and 4 begin at 165 and 220.
        KlasseFelder[k] = Platz(Feld<Klasse>(k, GroupHalbjahre2, QStringLiteral("Klasse")), "Klasse",
                                {580, int(110 * k - 30), 80, 22});
        JahrgangFelder[k] =
            Platz(Feld<Jahrgang>(k, GroupHalbjahre2, QStringLiteral("Stufe")), "Jahrgang", {580, int(110 * k), 80, 22});
    }

    // The document keeps a limited number of bytes of each text: the
    // half-years' abbreviations and names and the learning periods' texts.
    for (qint64 r = 1; r <= 6; ++r) {
        Bytegrenze::Setzen(*SemesterKurzFelder[r], Feldgrenzen::KurzerText);
        Bytegrenze::Setzen(*SemesterBezeichnungFelder[r], Feldgrenzen::KurzerText);
        Bytegrenze::Setzen(*BezeichnungFelder[r], Lernabschnitt::MaxBytesText());
    }
    for (qint64 k = 1; k <= 3; ++k) {
        Bytegrenze::Setzen(*KlasseFelder[k], Lernabschnitt::MaxBytesText());
        Bytegrenze::Setzen(*JahrgangFelder[k], Lernabschnitt::MaxBytesText());
    }

    GroupHalbjahre = Platz(Gruppe(GroupHalbjahre2, QStringLiteral("aktuell")), "GroupHalbjahre", {33, 33, 51, 346});
    QFont zwoelf = Systemschrift();
    zwoelf.setPointSize(12);
    GroupHalbjahre->setFont(zwoelf);
    // The group is as wide as its title needs in its font, with the frame's
    // margins, centred over its radio buttons as before, and never reaches
    // past the frame around it (at 20) or the fields beside it (at 91).
    {
        // A title 44 wide gives a box 58 wide that starts at 58 - 29 = 29. At the upper limit of
        // 68, centring would give 24, but 90 - 68 = 22 is smaller and wins, so the right edge
        // stays at 90.
        const int breite =
            std::clamp(int(QFontMetrics(zwoelf).horizontalAdvance(GroupHalbjahre->title())) + 14, 51, 68);
        const int links = std::min(std::max(22, 58 - breite / 2), 90 - breite);
        PlatzSetzen(GroupHalbjahre, "GroupHalbjahre", {links, 33, breite, 346});
    }
    for (qint64 r = 1; r <= 6; ++r) {
        // The common parent makes the six buttons exclude one another.
        RadioHalbjahre[r] = Platz(new RadioHalbjahr(r, GroupHalbjahre), "RadioHalbjahr", {46, int(55 * r + 10), 27, 20});
        RadioHalbjahre[r]->setFont(Schrift(QStringLiteral("Arial"), 12));
    }
    RadioHalbjahre[1]->setChecked(true);

    // Focus order: the radio buttons, then row by row, class and stage after
    // the second row of each school year.
    QList<QWidget*> folge;
    for (qint64 r = 1; r <= 6; ++r)
        folge << RadioHalbjahre[r];
    for (qint64 r = 1; r <= 6; ++r) {
        folge << SemesterKurzFelder[r] << SemesterBezeichnungFelder[r] << SchuljahrFelder[r] << BezeichnungFelder[r];
        if (r % 2 == 0)
            folge << KlasseFelder[r / 2] << JahrgangFelder[r / 2];
    }
    // setTabOrder links just two widgets, so the chain is built pair by pair in list order.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(folge.at(i - 1), folge.at(i));

    // Handlers after the properties: building the pane runs none of them.
    for (qint64 r = 1; r <= 6; ++r) {
        RadioHalbjahr* knopf = RadioHalbjahre[r];
        // Changing the selection toggles two buttons, the old one off and the new one on; only the
        // latter may set the half-year.
        connect(knopf, &QRadioButton::toggled, this, [this, knopf](bool an) {
            if (an)
                RadioHalbjahr_ValueChanged(*knopf);
        });
        SemesterKurz* kurz = SemesterKurzFelder[r];
        connect(kurz, &QLineEdit::textChanged, this, [this, kurz] { SemesterKurz_TextChanged(*kurz); });
        SemesterBezeichnung* name = SemesterBezeichnungFelder[r];
        connect(name, &QLineEdit::textChanged, this, [this, name] { SemesterBezeichnung_TextChanged(*name); });
        // The school year is judged on leaving the field and not at each keystroke, since a year
        // still being typed could fail the check.
        SchuljahrFelder[r]->FocusLost = [this](Schuljahr& feld) { Schuljahr_FocusLost(feld); };
        Bezeichnung* abschnitt = BezeichnungFelder[r];
        connect(abschnitt, &QLineEdit::textChanged, this, [this, abschnitt] { Bezeichnung_TextChanged(*abschnitt); });
    }
    for (qint64 k = 1; k <= 3; ++k) {
        Klasse* klasse = KlasseFelder[k];
        connect(klasse, &QLineEdit::textChanged, this, [this, klasse] { Klasse_TextChanged(*klasse); });
        Jahrgang* stufe = JahrgangFelder[k];
        connect(stufe, &QLineEdit::textChanged, this, [this, stufe] { Jahrgang_TextChanged(*stufe); });
    }
}

void LernabschnittSeite::Init()
{
    Fenster.zEintragen = true;
    const auto& apo = KUVRADaten::APODaten;
    const auto& einstellung = KUVRADaten::EinstellungProgramm;
    const qint64 n = apo ? apo->HalbjahrMax() : 0;
    // Set directly and not left to the handler, because setChecked below sends no toggled signal
    // when the button is already checked. Without program settings it falls back to 1.
    zNeuesHalbjahr = einstellung ? KUVRADaten::AktuellesHalbjahr() : 1;
    for (qint64 r = 1; r <= 6; ++r) {
        const bool da = r <= n;
        RadioHalbjahre[r]->setVisible(da);
        RadioHalbjahre[r]->setText(da ? QStringLiteral(" ") : QString());
        SemesterKurzFelder[r]->setVisible(da);
        SemesterBezeichnungFelder[r]->setVisible(da);
        // This test also guards apo: without rule data n is 0, so the pointer is not used.
        if (da) {
            SemesterKurzFelder[r]->setText(apo->HalbjahrKuerzel(r));
            SemesterBezeichnungFelder[r]->setText(apo->HalbjahrBezeichnung(r));
        }
    }
    if (zNeuesHalbjahr >= 1 && zNeuesHalbjahr <= 6) {
        RadioHalbjahre[zNeuesHalbjahr]->setChecked(true);
    } else {
        // No such row: no button is selected.
        for (qint64 r = 1; r <= 6; ++r) {
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted for that moment and then restored.
            RadioHalbjahre[r]->setAutoExclusive(false);
            RadioHalbjahre[r]->setChecked(false);
            RadioHalbjahre[r]->setAutoExclusive(true);
        }
    }
    // Both sources are needed for these texts; if either is absent, the fields keep what they
    // hold.
    if (einstellung && apo) {
        const Lernabschnittsvorgaben v = Lernabschnittsvorgaben::Aus(*einstellung, *apo);
        for (qint64 r = 1; r <= 6; ++r) {
            SchuljahrFelder[r]->setText(v.Schuljahr[r]);
            BezeichnungFelder[r]->setText(v.Abschnitt[r]);
        }
        for (qint64 k = 1; k <= 3; ++k) {
            KlasseFelder[k]->setText(v.Klasse[k]);
            JahrgangFelder[k]->setText(v.Jahrgang[k]);
        }
    }
    Fenster.SpeicherbildSetzen("ToolEinstellungSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemLernabschnitte"));
    Fenster.NichtGeaendert();
    Fenster.zEintragen = false;
}

Lernabschnittsvorgaben LernabschnittSeite::Eingaben() const
{
    Lernabschnittsvorgaben v;
    // Comes from the member and not from the buttons, so a half-year that has no button, such as
    // 0, is passed on unchanged until the user selects one.
    v.NeuesHalbjahr = zNeuesHalbjahr;
    for (qint64 r = 1; r <= 6; ++r) {
        v.Kurz[r] = SemesterKurzFelder[r]->text();
        v.Bezeichnung[r] = SemesterBezeichnungFelder[r]->text();
        v.Schuljahr[r] = SchuljahrFelder[r]->text();
        v.Abschnitt[r] = BezeichnungFelder[r]->text();
    }
    for (qint64 k = 1; k <= 3; ++k) {
        v.Klasse[k] = KlasseFelder[k]->text();
        v.Jahrgang[k] = JahrgangFelder[k]->text();
    }
    return v;
}

bool LernabschnittSeite::Speichern(bool fragen)
{
    if (!Fenster.zGeaendert || !KUVRADaten::EinstellungProgramm || !KUVRADaten::APODaten)
        return true;
    // "Nein" drops the edits as well: the pane is filled afresh next time.
    return Gesichert(Eingaben().Speichern(*KUVRADaten::EinstellungProgramm, *KUVRADaten::APODaten, fragen));
}

// The text and radio handlers report through here. Init's own setText and setChecked calls trigger
// them too, and without the test they would count as edits by the user.
void LernabschnittSeite::Bearbeitet()
{
    if (!Fenster.zEintragen)
        Fenster.Geaendert();
}

void LernabschnittSeite::RadioHalbjahr_ValueChanged(RadioHalbjahr& knopf)
{
    zNeuesHalbjahr = knopf.Nummer;
    Bearbeitet();
}

void LernabschnittSeite::SemesterKurz_TextChanged(SemesterKurz&)
{
    Bearbeitet();
}

void LernabschnittSeite::SemesterBezeichnung_TextChanged(SemesterBezeichnung&)
{
    Bearbeitet();
}

void LernabschnittSeite::Bezeichnung_TextChanged(Bezeichnung&)
{
    Bearbeitet();
}

void LernabschnittSeite::Klasse_TextChanged(Klasse&)
{
    Bearbeitet();
}

void LernabschnittSeite::Jahrgang_TextChanged(Jahrgang&)
{
    Bearbeitet();
}

void LernabschnittSeite::Schuljahr_FocusLost(Schuljahr& feld)
{
    // While the pane is being filled, the text is neither judged nor cleared.
    if (Fenster.zEintragen)
        return;
    if (Lernabschnittsvorgaben::SchuljahrKorrekt(feld.text(), QDate::currentDate().year())) {
        Fenster.Geaendert();
        return;
    }
    QApplication::beep();
    // Clearing sends textChanged, but the page connects no handler to it for this field, so a
    // refused year does not mark the pane changed by itself. The timer below has the field as its
    // context object, which drops the call if the field is destroyed first.
    feld.clear();
    // The focus is back in the field once the change that took it is over.
    QTimer::singleShot(0, &feld, [&feld] { feld.setFocus(Qt::OtherFocusReason); });
}
