/*
 * Builds a settings page with absolutely placed controls and keeps a working copy `z` of the
 * values they show. Edits go from a control's signal to its handler, which writes the value into
 * `z` and then reports the change through `Bearbeitet`. `Init` runs the other way: it fills the
 * controls from the program settings with `Fenster.zEintragen` set, so that the same handlers run
 * without marking the window as changed. `Speichern` hands `z` back to the program settings, and
 * does so only while the window counts as changed.
 */
#include "ui/settings/AllgemeinSeite.h"

#include "document/KUVRADaten.h"
#include "settings/ProgrammEinstellungen.h"
#include "ui/core/Entwurf.h"
#include "ui/settings/VorgabenProgramm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace Entwurf;

namespace
{
QRadioButton* Auswahlknopf(QWidget* eltern, const QString& text)
{
    auto* knopf = new QRadioButton(text, eltern);
    knopf->setFont(Systemschrift());
    return knopf;
}
} // namespace

AllgemeinSeite::AllgemeinSeite(VorgabenProgramm& fenster, QWidget* parent)
    : VorgabenSeite(fenster, parent)
{
    // Places are given in the page's coordinates even for children of a group: this group starts
    // at 28, 20 and its first button at 40, 45, so the button sits 12 right of and 25 below the
    // group's corner.
    GroupDialoge = Platz(Gruppe(this, QStringLiteral("Schülerfenster öffnen...")), "GroupDialoge", {28, 20, 160, 376});
    // The student window's pages, in its page order; the members are made in
    // the order of the design, which is not their index order.
    const char* const seiten[] = {"Daten", "Laufbahn",    "Kurse", "Zulassung", "Abitur",  "Prüfen",
                                  "Texte", "Fehlstunden", "Plan",  "Klausuren", "Zeugnis", "Sprachen"};
    // Read with the same index as `seiten` and `breite`. A further page needs an entry in all
    // three arrays and a higher bound in both loops that run to 12.
    const int oben[] = {45, 74, 101, 130, 159, 188, 217, 246, 275, 304, 333, 362};
    const int breite[] = {100, 100, 100, 100, 100, 100, 100, 100, 80, 100, 80, 80};
    for (int i = 0; i < 12; ++i) {
        QRadioButton* knopf = Platz(Auswahlknopf(GroupDialoge, QString::fromUtf8(seiten[i])), "RadioDialog",
                                    {40, oben[i], breite[i], 20});
        knopf->setProperty("Index", i);
        RadioDialog.append(knopf);
        // A switch between two buttons emits `toggled` twice, once for the button that goes off
        // and once for the one that goes on. Only the latter is passed on, so the handler runs
        // once per choice.
        connect(knopf, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                RadioDialog_ValueChanged(i);
        });
    }
    // The signals are already connected here, so this also runs the handler and sets
    // `z.ErsterDialog` to 0.
    RadioDialog.first()->setChecked(true);

    GroupBoxLeistung =
        Platz(Gruppe(this, QStringLiteral("Leistungen anzeigen")), "GroupBoxLeistung", {212, 20, 273, 113});
    GroupBoxEinfuehrung =
        Platz(Gruppe(GroupBoxLeistung, QStringLiteral("Einführungsphase")), "GroupBoxEinfuehrung", {222, 45, 120, 79});
    GroupBoxEinfuehrung->setFont(KleineSystemschrift());
    GroupBoxQualifikation = Platz(Gruppe(GroupBoxLeistung, QStringLiteral("Qualifikationsphase")),
                                  "GroupBoxQualifikation", {354, 45, 120, 79});
    GroupBoxQualifikation->setFont(KleineSystemschrift());
    // Makes one points/grades pair. Qt makes radio buttons with the same parent exclusive, so each
    // pair needs a group box of its own for the two phases to be chosen independently.
    const auto paar = [this](QGroupBox* gruppe, int links, const char* name, QList<QRadioButton*>& knoepfe,
                             void (AllgemeinSeite::*handler)(qint64)) {
        // The order matters: index 0 is points and index 1 is grades, which both the handlers and
        // `Init` rely on.
        knoepfe = {Platz(Auswahlknopf(gruppe, QStringLiteral("Punkte")), name, {links, 65, 77, 20}),
                   Platz(Auswahlknopf(gruppe, QStringLiteral("Noten")), name, {links, 92, 77, 20})};
        for (int i = 0; i < 2; ++i) {
            knoepfe.at(i)->setProperty("Index", i);
            // `handler` and `i` are captured by value because the connection outlives this call.
            connect(knoepfe.at(i), &QRadioButton::toggled, this, [this, handler, i](bool an) {
                if (an)
                    (this->*handler)(i);
            });
        }
    };
    paar(GroupBoxEinfuehrung, 230, "RadioButtonPunkteEPH", RadioButtonPunkteEPH,
         &AllgemeinSeite::RadioButtonPunkteEPH_ValueChanged);
    paar(GroupBoxQualifikation, 362, "RadioButtonPunkteQ", RadioButtonPunkteQ,
         &AllgemeinSeite::RadioButtonPunkteQ_ValueChanged);

    GroupBoxDefizite = Platz(Gruppe(this, QStringLiteral("Defizite")), "GroupBoxDefizite", {212, 160, 268, 146});
    CheckDefizitAnzeigen =
        Platz(new QCheckBox(QStringLiteral("anzeigen"), GroupBoxDefizite), "CheckDefizitAnzeigen", {222, 187, 92, 22});
    CheckDefizitAnzeigen->setFont(Systemschrift());
    connect(CheckDefizitAnzeigen, &QCheckBox::toggled, this, [this] { CheckDefizitAnzeigen_ValueChanged(); });
    LabelDefizit = Platz(Beschriftung(GroupBoxDefizite, QStringLiteral("Defizitgrenzen (Punkte)")), "LabelDefizit",
                         {222, 221, 166, 22});
    LabelDefizit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelDefizit->setWordWrap(true);
    Label1 = Platz(Beschriftung(GroupBoxDefizite, QStringLiteral("Einführungsphase")), "Label1", {284, 246, 131, 22});
    TextFieldDefizitEPH = Platz(Textfeld(GroupBoxDefizite), "TextFieldDefizitEPH", {424, 246, 39, 22});
    // Set before the signal is connected, so this starting text does not reach the handler or `z`.
    TextFieldDefizitEPH->setText(QStringLiteral("3"));
    TextFieldDefizitEPH->setAlignment(Qt::AlignCenter);
    connect(TextFieldDefizitEPH, &QLineEdit::textChanged, this, [this] { TextFieldDefizitEPH_TextChanged(); });
    Label2 =
        Platz(Beschriftung(GroupBoxDefizite, QStringLiteral("Qualifikationsphase")), "Label2", {284, 271, 131, 22});
    TextFieldDefizitQ = Platz(Textfeld(GroupBoxDefizite), "TextFieldDefizitQ", {424, 271, 39, 22});
    TextFieldDefizitQ->setText(QStringLiteral("4"));
    TextFieldDefizitQ->setAlignment(Qt::AlignCenter);
    // Two digit places, as the field's mask gives them.
    TextFieldDefizitQ->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), TextFieldDefizitQ));
    connect(TextFieldDefizitQ, &QLineEdit::textChanged, this, [this] { TextFieldDefizitQ_TextChanged(); });

    // The school's name, which the splash screen, the about window and the
    // placeholder "<Schule>" show.
    LabelSchulname = Platz(Beschriftung(this, QStringLiteral("Name der Schule")), "LabelSchulname", {212, 326, 273, 20});
    TextFieldSchulname = Platz(Textfeld(this), "TextFieldSchulname", {212, 348, 420, 22});
    LabelSchulname->setBuddy(TextFieldSchulname);
    connect(TextFieldSchulname, &QLineEdit::textChanged, this, [this] { TextFieldSchulname_TextChanged(); });

    // Focus order within each parent, as the design gives it.
    for (int i = 1; i < 12; ++i)
        setTabOrder(RadioDialog.at(i - 1), RadioDialog.at(i));
    setTabOrder(RadioButtonPunkteEPH.at(0), RadioButtonPunkteEPH.at(1));
    setTabOrder(RadioButtonPunkteQ.at(0), RadioButtonPunkteQ.at(1));
    setTabOrder(CheckDefizitAnzeigen, TextFieldDefizitEPH);
    setTabOrder(TextFieldDefizitEPH, TextFieldDefizitQ);
    // This link leads out of the deficit group to the school name field, which lies directly on
    // the page.
    setTabOrder(TextFieldDefizitQ, TextFieldSchulname);
}

// Called by the handlers after they have written to `z`, so a fill by `Init` still alters `z` but
// leaves the window's changed state alone.
void AllgemeinSeite::Bearbeitet()
{
    if (!Fenster.zEintragen)
        Fenster.Geaendert();
}

void AllgemeinSeite::RadioDialog_ValueChanged(qint64 index)
{
    z.ErsterDialog = index;
    Bearbeitet();
}

void AllgemeinSeite::RadioButtonPunkteEPH_ValueChanged(qint64 index)
{
    // Index 0 (points) stores true and index 1 (grades) stores false.
    z.PunkteEAnzeigen = index == 0;
    Bearbeitet();
}

void AllgemeinSeite::RadioButtonPunkteQ_ValueChanged(qint64 index)
{
    z.PunkteQAnzeigen = index == 0;
    Bearbeitet();
}

void AllgemeinSeite::CheckDefizitAnzeigen_ValueChanged()
{
    z.DefizitAnzeigen = CheckDefizitAnzeigen->isChecked();
    Bearbeitet();
}

void AllgemeinSeite::TextFieldDefizitEPH_TextChanged()
{
    // Runs at each change of the text, so `Grenze` also gets half-typed input and the empty text
    // of a cleared field.
    z.DefizitGrenzeEPH = AllgemeineVorgaben::Grenze(TextFieldDefizitEPH->text());
    Bearbeitet();
}

void AllgemeinSeite::TextFieldDefizitQ_TextChanged()
{
    z.DefizitGrenzeQ = AllgemeineVorgaben::Grenze(TextFieldDefizitQ->text());
    Bearbeitet();
}

void AllgemeinSeite::TextFieldSchulname_TextChanged()
{
    z.Schulname = TextFieldSchulname->text();
    Bearbeitet();
}

void AllgemeinSeite::Init()
{
    const ProgrammEinstellungen& p = *KUVRADaten::EinstellungProgramm;
    // Must be set before the first control is touched, since each changed value below fires its
    // handler at once.
    Fenster.zEintragen = true;
    // A stored page outside the twelve selects none and keeps its value.
    const qint64 erster = KUVRADaten::ErsterDialog();
    if (erster >= 0 && erster < RadioDialog.size())
        RadioDialog.at(erster)->setChecked(true);
    z.ErsterDialog = erster;
    // The reverse of the handler's mapping: true checks button 0, false checks button 1.
    RadioButtonPunkteEPH.at(p.PunkteEZeigen ? 0 : 1)->setChecked(true);
    RadioButtonPunkteQ.at(p.PunkteQZeigen ? 0 : 1)->setChecked(true);
    CheckDefizitAnzeigen->setChecked(p.KursDefizitAnzeigen);
    TextFieldDefizitEPH->setText(QString::number(p.KursDefizitGrenzeEPH));
    TextFieldDefizitQ->setText(QString::number(p.KursDefizitGrenzeQ));
    // Must follow the controls above, whose handlers have been writing to `z`. A control that
    // already shows the stored value emits no signal, so the handlers alone would not load `z`
    // completely; this assignment replaces all of it with the stored values.
    z = AllgemeineVorgaben::Aus(p);
    // Reads from `z` and so has to come after the assignment. The handler it triggers writes the
    // same text back.
    TextFieldSchulname->setText(z.Schulname);
    Fenster.SpeicherbildSetzen("ToolEinstellungSichern");
    Fenster.ToolbarToggle(QStringLiteral("ToolItemAllgemein"));
    Fenster.NichtGeaendert();
    // Cleared last, so that from here on an edit counts as a change.
    Fenster.zEintragen = false;
}

bool AllgemeinSeite::Speichern(bool fragen)
{
    // With nothing changed, the call succeeds without asking or writing.
    if (!Fenster.zGeaendert)
        return true;
    const Sicherung ergebnis = z.Speichern(*KUVRADaten::EinstellungProgramm, fragen);
    // The changed mark is dropped only after an actual write. Any other result leaves it standing,
    // even where the method returns true.
    if (ergebnis == Sicherung::Geschrieben)
        Fenster.NichtGeaendert();
    // False comes back only for a cancelled save; an outcome that is neither written nor cancelled
    // still counts as success for the caller.
    return ergebnis != Sicherung::Abgebrochen;
}
