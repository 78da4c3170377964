/*
 * Prints a form for the groups of a selection, one sheet at a time, with as many students on a
 * sheet as its height allows. DruckBeginnen checks the form and resets the run, NaechstesBlatt
 * prints one sheet and says whether another follows, and NaechsteGruppe moves on to the next group
 * that has students. FormularDrucken runs this through in one go, while a caller may also step
 * through the sheets itself. Whatever found no room is collected in zZiel, which outlives the last
 * sheet so that NichtGanzMelden and NichtGanzGedruckt can report it.
 */
#include "print/FormularDrucker.h"

#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "forms/Auswahlliste.h"
#include "forms/Formular.h"
#include "forms/FormularBereich.h"
#include "forms/FormularDruckziel.h"
#include "forms/Formularfeld.h"
#include "forms/Graphik.h"
#include "forms/Rechteck.h"
#include "forms/Tabelle.h"
#include "forms/Textrechteck.h"
#include "student/Schueler.h"

#include <QHash>
#include <QPrinter>
#include <QSet>

#include <algorithm>
#include <cmath>

FormularMasse FormularMasse::Berechnen(qint64 kopfUnten, qint64 datenUnten, qint64 fussOben, qint64 randOben,
                                       qint64 druckHoehe)
{
    FormularMasse m;
    // With the head ending at 100 and the data area at 202, a block is 100 high. A foot at 700,
    // above the end of the print area, leaves 700 - 202 - 2 = 496 below the first block, so 4 more
    // fit and the sheet takes 5.
    m.Teilung = datenUnten - kopfUnten - 2;
    // The blocks end at the foot or at the end of the printable height, whichever comes first.
    m.Grenze = static_cast<double>(std::min(fussOben, randOben + druckHoehe));
    // Without a positive block height the division below has no meaning, so the counts keep their
    // initial values.
    if (m.Teilung <= 0)
        return m;
    const double frei = std::trunc(m.Grenze - static_cast<double>(datenUnten) - 2.0);
    m.Extra = static_cast<qint64>(std::trunc(frei / static_cast<double>(m.Teilung)));
    m.ProBlatt = m.Extra + 1;
    return m;
}

FormularMasse FormularMasse::Berechnen(const Formular& formular)
{
    // The first page alone decides how many students share a sheet, also for a form of several
    // pages. The form must have at least one page.
    const FormularSeite& seite = *formular.Seiten.front();
    const FormularSetup& setup = formular.ZeigeFormularSetup();
    return Berechnen(seite.Kopf().Unten, seite.Daten().Unten, seite.Fuss().Oben, setup.RandOben, setup.DruckHoehe);
}

qint64 FormularMasse::Blaetter(qint64 schueler) const
{
    if (ProBlatt < 1 || schueler <= 0)
        return 0;
    // Rounds up, so a partly filled sheet counts: 11 students at 5 a sheet give (11 + 4) / 5 = 3.
    return (schueler + ProBlatt - 1) / ProBlatt;
}

FormularDrucker::FormularDrucker(Formularfeld& feld)
    : zTextfeld(feld)
{
}

void FormularDrucker::EintragenDruck(const Textrechteck& objekt)
{
    const QPrinter& p = DruckerSetUp();
    // A target without a painter and with margins of 0: it supplies only the printer's resolution
    // for fitting the text into the object's width and height.
    const FormularDruckziel ziel(nullptr, p.logicalDpiX(), p.logicalDpiY(), 0, 0);
    zTextfeld.EintragenDruck(objekt.ZeigeStilText(), objekt.Breite, objekt.Hoehe, ziel);
}

FormularDrucker::~FormularDrucker() = default;

// An empty result means that the form can be printed; otherwise it is the message for the user.
// The page format is checked first, as the layout is computed from it.
QString FormularDrucker::Hindernis(const Formular& formular, const QString& name)
{
    const FormularSetup& setup = formular.ZeigeFormularSetup();
    if (setup.SeitenBreite <= 0 || setup.SeitenHoehe <= 0 || setup.DruckHoehe <= 0)
        return QStringLiteral("Das Formular »%1« kann nicht gedruckt werden: es hat kein Seitenformat. Legen Sie das "
                              "Seitenformat im Formular-Designer fest und sichern Sie das Formular.")
            .arg(name);
    if (!FormularMasse::Berechnen(formular).Druckbar())
        return QStringLiteral("Das Formular »%1« kann nicht gedruckt werden: sein Datenbereich lässt keinen Platz "
                              "für eine Schülerin oder einen Schüler zwischen Kopf- und Fußbereich.")
            .arg(name);
    return QString();
}

bool FormularDrucker::FormularDrucken(Formular& formular, const Auswahlliste& auswahl, const QString& name,
                                      QString& meldung)
{
    if (!DruckBeginnen(formular, auswahl, name, meldung))
        return false;
    // The false that ends the loop means that no further sheet follows, not that printing failed.
    // A selection without students therefore also returns true, with nothing printed.
    while (NaechstesBlatt()) {
    }
    return true;
}

bool FormularDrucker::DruckBeginnen(Formular& formular, const Auswahlliste& auswahl, const QString& name,
                                    QString& meldung)
{
    meldung.clear();
    // Cleared before the checks, so that after a refused start NaechstesBlatt returns false
    // instead of going on with an earlier run.
    zFormular = nullptr;
    zZiel.reset();
    formular.AktuelleSeitenNummer = 1;
    meldung = Hindernis(formular, name);
    if (!meldung.isEmpty())
        return false;
    const FormularMasse masse = FormularMasse::Berechnen(formular);
    // The surface must come from DruckGraphikErmittelt before this call; no dialog is opened here.
    DruckFlaeche* flaeche = ZeigeDruckGrafik();
    if (!flaeche) {
        meldung =
            QStringLiteral("Das Formular »%1« kann nicht gedruckt werden: es gibt keinen Druckauftrag.").arg(name);
        return false;
    }
    const FormularSetup& setup = formular.ZeigeFormularSetup();
    const QPrinter& p = DruckerSetUp();
    zZiel = std::make_unique<FormularDruckziel>(flaeche->Maler(), p.logicalDpiX(), p.logicalDpiY(), setup.RandLinks,
                                                setup.RandOben);
    // Form and selection are kept as pointers, so both have to stay alive and unchanged until the
    // last sheet is printed.
    zFormular = &formular;
    zSeitenzahl = formular.SeitenZahl();
    zAuswahl = &auswahl;
    zMasse = masse;
    // NaechsteGruppe counts up before it looks, so -1 makes group 0 the first. With both sheet
    // counters at 0, the first NaechstesBlatt has to fetch a group.
    zGruppe = -1;
    zGruppenMenge.reset();
    zAnzahl = 0;
    zBlatt = 0;
    zBlaetterGruppe = 0;
    zGedruckt = false;
    zBlaetterGedruckt = 0;
    zBlaetterGesamt = 0;
    // Maxzahl is the last index and not a count, hence the <=. Each group is rounded up to whole
    // sheets by itself, as students of two groups never share one.
    for (qint64 k = 0; k <= auswahl.Maxzahl(); ++k) {
        const MengePtr gruppe = auswahl.ZeigeMenge(k);
        if (gruppe && !gruppe->Leer())
            zBlaetterGesamt += masse.Blaetter(gruppe->Anzahl());
    }
    return true;
}

bool FormularDrucker::NaechsteGruppe()
{
    while (++zGruppe <= zAuswahl->Maxzahl()) {
        const MengePtr gruppe = zAuswahl->ZeigeMenge(zGruppe);
        // Set before the check for an empty group, so the label also passes through the groups
        // that print nothing.
        zFormular->AktuellerDruckKurs = zAuswahl->ZeigeKursBeschreibung(zGruppe);
        if (!gruppe || gruppe->Leer())
            continue;
        // The page break belongs to the change of group and is left out before the first printed
        // group, which starts on the page the job opened with.
        if (zGedruckt)
            NaechsteSeite();
        zGedruckt = true;
        zGruppenMenge = gruppe;
        zAnzahl = gruppe->Anzahl();
        zBlaetterGruppe = zMasse.Blaetter(zAnzahl);
        zBlatt = 0;
        return true;
    }
    zGruppenMenge.reset();
    return false;
}

// Prints the next sheet, which takes one printed page for each page of the form, and returns true
// when another sheet follows. On true the next group may already be chosen and its page begun, so
// nothing else should be drawn between two calls.
bool FormularDrucker::NaechstesBlatt()
{
    if (!zFormular || !zZiel)
        return false;
    // A group whose sheets are all printed hands over to the next one; the
    // course label of each group passed over is set as the whole run sets it.
    if (zBlatt >= zBlaetterGruppe && !NaechsteGruppe()) {
        zFormular = nullptr;
        return false;
    }
    Formular& formular = *zFormular;
    const FormularSetup& setup = formular.ZeigeFormularSetup();
    const QColor weiss(255, 255, 255);
    const qint64 n = zMasse.ProBlatt;
    const qint64 P = zMasse.Teilung;
    // Only the later sheets of a group break the page here: NaechsteGruppe did so for the first
    // one, and a second break would leave a blank page.
    const qint64 j = ++zBlatt;
    if (j > 1)
        NaechsteSeite();
    // All pages of the form are printed for the same students before the next students follow.
    for (qint64 l = 1; l <= formular.SeitenZahl(); ++l) {
        formular.AktuelleSeitenNummer = l;
        FormularSeite& seite = formular.AktuelleSeite();
        FormularBereich& kopf = seite.Kopf();
        FormularBereich& daten = seite.Daten();
        FormularBereich& fuss = seite.Fuss();
        kopf.ErzeugeSortierteListe();
        daten.ErzeugeSortierteListe();
        fuss.ErzeugeSortierteListe();
        if (l > 1)
            NaechsteSeite();
        // With 5 a sheet and 12 students, the third sheet runs from 2 * 5 + 1 = 11 to min(15, 12)
        // = 12 and prints two blocks.
        const qint64 erster = (j - 1) * n + 1;
        const qint64 letzter = std::min(j * n, zAnzahl);
        // A sheet of one student gives head and foot that student; a sheet
        // of several has no one student for them.
        const qint64 einzeln =
            n == 1 ? static_cast<qint64>(std::trunc(zGruppenMenge->Element(erster).toDouble())) : 0;
        const auto randDrucken = [&](FormularBereich& bereich) {
            if (n == 1)
                bereich.DruckenFuer(*zZiel, einzeln, erster, &formular);
            else
                bereich.Drucken(*zZiel, &formular);
        };
        randDrucken(kopf);
        for (qint64 v = 1; v <= letzter - erster + 1; ++v) {
            // Menge counts its elements from 1.
            const qint64 id = static_cast<qint64>(std::trunc(zGruppenMenge->Element(erster + v - 1).toDouble()));
            daten.Drucken(*zZiel, zMasse.Versatz(v), id, erster + v - 1, &formular);
            // On a one-page form a block ends where the next begins: with the head ending at 100
            // and blocks of 100, the third ends at 400. On a form of several pages the end of the
            // print area is the limit.
            UeberstandNennen(daten, zMasse.Versatz(v),
                             formular.SeitenZahl() == 1 ? kopf.Unten + v * P : setup.RandOben + setup.DruckHoehe, id,
                             l);
            if (formular.SeitenZahl() == 1) {
                // Covers what the student's grown objects drew below
                // the block before the next block and the footer.
                const qint64 oben = kopf.Unten + v * P;
                // The form's positions count from the edge of the sheet, the printer's from the
                // printable area, so the top margin is taken off before converting.
                RechteckFuellen(0, VerResPoint(static_cast<double>(oben - setup.RandOben)),
                                HorResPoint(static_cast<double>(setup.DruckBreite)),
                                VerResPoint(static_cast<double>(setup.SeitenHoehe + setup.RandOben - oben)), weiss);
            }
        }
        // The foot comes after the last white cover, which reaches down over its area and would
        // otherwise paint it out.
        randDrucken(fuss);
        // Follows UeberstandNennen, which reads the heights the objects have after printing.
        kopf.OriginalWiederherstellen();
        daten.OriginalWiederherstellen();
        fuss.OriginalWiederherstellen();
    }
    // Counts sheets as zBlaetterGesamt does, so a form of two pages adds one and not two.
    ++zBlaetterGedruckt;
    // Whether another group follows is known once it is found; the labels of
    // the empty groups after the last one are set on the way, as the whole
    // run sets them.
    if (zBlatt < zBlaetterGruppe || NaechsteGruppe())
        return true;
    // Ends the run: further calls return false, while zZiel stays for the report on what did not
    // fit.
    zFormular = nullptr;
    return false;
}

void FormularDrucker::UeberstandNennen(const FormularBereich& daten, qint64 versatz, qint64 grenze, qint64 schuelerID,
                                       qint64 seite)
{
    // Null when the student list is not loaded; the loop below still records what did not fit.
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(schuelerID) : nullptr;
    for (const std::unique_ptr<Rechteck>& objekt : daten.FormularObjekte) {
        // Position and limit are both form coordinates, so no conversion to printer units is
        // needed.
        const qint64 oben = versatz + objekt->VPos;
        if (oben + objekt->Hoehe <= grenze)
            continue;
        QString feld;
        if (const auto* tabelle = dynamic_cast<const Tabelle*>(objekt.get())) {
            // The rows below the limit; those above it are printed whole.
            const qint64 reihen = tabelle->ReihenBegrenzt(tabelle->GedruckteReihen());
            // With the limit at 400, the table starting at 340 and rows of 14, 60 / 14 gives 4
            // whole rows; of 6 rows 2 are reported. A table that starts below the limit is held at
            // 0 fitting rows, so all its rows count.
            const qint64 passen =
                tabelle->Reihenhoehe > 0 ? std::clamp<qint64>((grenze - oben) / tabelle->Reihenhoehe, 0, reihen) : 0;
            // A table can reach past the limit while all its rows fit; then there is nothing to
            // report.
            if (reihen - passen <= 0)
                continue;
            feld = QStringLiteral("Tabelle „%1“: %2 ohne Platz")
                       .arg(tabelle->Bezeichnung(),
                            reihen - passen == 1 ? QStringLiteral("1 Zeile")
                                                 : QStringLiteral("%1 Zeilen").arg(reihen - passen));
        } else if (const auto* text = dynamic_cast<const Textrechteck*>(objekt.get())) {
            feld = QStringLiteral("Feld „%1“").arg(text->Bezeichnung());
        } else if (dynamic_cast<const Graphik*>(objekt.get())) {
            feld = QStringLiteral("Bild");
        } else {
            // Objects of other kinds may pass the limit without being reported.
            continue;
        }
        zZiel->TextNichtGanz(FormularDruckziel::Auslassung::Fuer(schueler.get(), seite, feld));
    }
}

// Shows one warning for the whole run, with the single entries as its details, and stays silent
// when everything fitted. It belongs after the last sheet, as each sheet can add entries.
void FormularDrucker::NichtGanzMelden(const QString& name) const
{
    if (const QStringList nichtGanz = NichtGanzGedruckt(); !nichtGanz.isEmpty())
        Dialoge::WarnungMitZusatz(NichtGanzWarnung(name, nichtGanz.size()), nichtGanz.join(QLatin1Char('\n')));
}

QStringList FormularDrucker::NichtGanzGedruckt() const
{
    QStringList zeilen;
    // Before a successful DruckBeginnen there is no target and so nothing to list.
    if (!zZiel)
        return zeilen;
    const std::vector<FormularDruckziel::Auslassung>& auslassungen = zZiel->NichtGanzGedruckt();
    // The students of each name the lines name: where there are several, each
    // line adds the birth date, as the program tells such students apart.
    QHash<QString, QSet<qint64>> namenstraeger;
    // Student numbers are collected as a set: three entries of one student count once, while
    // numbers 7 and 12 under the same name count as two and bring in the birth date. Simplifying
    // the spaces keeps differently spaced forms of a name together.
    for (const FormularDruckziel::Auslassung& a : auslassungen)
        if (!a.Name.isEmpty())
            namenstraeger[a.Name.simplified()].insert(a.SchuelerID);
    for (const FormularDruckziel::Auslassung& a : auslassungen) {
        // The data area always prints for a student; a text without one
        // stands in a header or footer of a sheet of several students.
        QString wer = a.Name.isEmpty() ? QStringLiteral("Kopf- oder Fußbereich") : a.Name;
        if (namenstraeger.value(a.Name.simplified()).size() > 1)
            wer += a.Geburtsdatum.trimmed().isEmpty() ? QStringLiteral(" (ohne Geburtsdatum)")
                                                      : QStringLiteral(" (geb. %1)").arg(a.Geburtsdatum.trimmed());
        QString zeile = QStringLiteral("%1: %2").arg(wer, a.Feld);
        // Taken from the number noted in DruckBeginnen, as zFormular is already null after the
        // last sheet.
        if (zSeitenzahl > 1)
            zeile += QStringLiteral(" auf Seite %1").arg(a.Seite);
        zeilen << zeile;
    }
    return zeilen;
}

// The singular text is for exactly one entry; NichtGanzMelden asks for no text when there is none.
QString FormularDrucker::NichtGanzWarnung(const QString& name, qint64 anzahl)
{
    if (anzahl == 1)
        return QStringLiteral("Nicht ganz gedruckt: Im Formular »%1« passte ein Text nicht in sein Feld; gedruckt "
                              "ist nur, was darin Platz hatte. Vergrößern Sie das Feld im Formular-Designer oder "
                              "kürzen Sie den Text, und drucken Sie das Formular noch einmal.")
            .arg(name);
    return QStringLiteral("Nicht ganz gedruckt: Im Formular »%1« passten %2 Texte nicht in ihr Feld; gedruckt ist "
                          "nur, was darin Platz hatte. Vergrößern Sie die Felder im Formular-Designer oder kürzen "
                          "Sie die Texte, und drucken Sie diese Formulare noch einmal.")
        .arg(name)
        .arg(anzahl);
}
