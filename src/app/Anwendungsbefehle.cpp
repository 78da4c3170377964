/*
 * Connects menu item names to the application's own handlers, which pass the work on to the
 * document, window, help and print code. A handler's result says whether the command is finished
 * here, not whether it succeeded: the file commands return true even if nothing was opened or
 * saved. Quitting and choosing a window return false, which leaves the command open for further
 * handling. Binden has to run before a command can be reached by its name.
 */
#include "app/Anwendungsbefehle.h"

#include "app/KUVRA.h"
#include "app/UeberKUVRA.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/KUVRADaten.h"
#include "ui/core/Menuebefehle.h"
#include "ui/student/Schuelerfensterbefehle.h"
#include "ui/settings/VorgabenProgrammOeffner.h"

#include <QString>

namespace
{
void Binde(const char* name, bool (*handler)())
{
    Menuebefehle::BindenAnwendung(QLatin1String(name), handler);
}
} // namespace

namespace Anwendungsbefehle
{
void Binden()
{
    Binde("AblageNeu", &AblageNeu);
    Binde("AblageOeffnen", &AblageOeffnen);
    Binde("AblageSichern", &AblageSichern);
    Binde("AblageSichernUnter", &AblageSichernUnter);
    Binde("AblageBeenden", &AblageBeenden);
    // Bound separately because this handler takes the window's index, while Binde accepts only
    // handlers without arguments.
    Menuebefehle::BindenAnwendungMitIndex(QStringLiteral("FensterItem"), &FensterItem);
    Binde("KUVRAMenu", &KUVRAMenu);
    Binde("HilfeItem", &HilfeItem);
    Binde("DruckenStundenplan", &DruckenStundenplan);
}

bool AblageNeu()
{
    // Held by value: a reference would follow aktuelleDatei to the new document, the comparison
    // below would always find them equal, and the subject offer would never open.
    const DateiPtr vorher = KUVRADaten::aktuelleDatei;
    KUVRADaten::DateiNeu();
    // A new document starts with its subject offer; a refused closing of the
    // old one made none.
    if (KUVRADaten::aktuelleDatei != vorher)
        VorgabenProgrammOeffner::NeuesDokument();
    return true;
}

bool AblageOeffnen()
{
    KUVRADaten::DateiOeffnen();
    return true;
}

bool AblageSichern()
{
    KUVRADaten::DateiSpeichern();
    return true;
}

bool AblageSichernUnter()
{
    // Anonymised saving is offered only with Option and Control held.
    bool anonym = false;
    // The keys are queried when the command runs; without both, saving goes ahead with no question
    // and unchanged names.
    if (App().OptionUndControl()) {
        // Answering no does not cancel the command: anonym stays false and the ordinary save
        // follows.
        anonym = Modales::JaNein(
            QStringLiteral("Namen austauschen?"),
            QStringLiteral("Sollen die persönlichen Daten der Schülerinnen und Schüler sowie der Lehrerinnen und "
                           "Lehrer vor dem Speichern durch zufällig erzeugte Daten ersetzt werden?"),
            QStringLiteral("Die Leistungsdaten werden nicht geändert. In Bemerkungen, Notizen und den eigenen "
                           "Texten der Schülerinnen und Schüler, in den Namen der Blockungen, Blöcke, Kurse, "
                           "Klausurplanungen und Klausurblöcke, in den Räumen der Klausuren sowie in den Räumen "
                           "und Kursangaben der Stundenpläne werden die Namen aller Schülerinnen, Schüler, "
                           "Lehrerinnen und Lehrer ersetzt.\nBeachten Sie, dass die "
                           "Kopie weiterhin die Schild-Kennungen, die Konfessionen, den Namen der Schule und die "
                           "Texte der Textbausteine des Dokuments enthält."));
    }
    KUVRADaten::DateiSpeichernUnter(anonym);
    return true;
}

bool AblageBeenden()
{
    return false;
}

bool FensterItem(qint64 index)
{
    Nachrichtenzentrum::FensterZeigen(index);
    return false;
}

bool KUVRAMenu()
{
    // The shared box may already be open behind other windows, where show alone changes nothing;
    // raising and activating it bring it to the front.
    UeberKUVRA* box = UeberKUVRA::Instanz();
    box->show();
    box->raise();
    box->activateWindow();
    return true;
}

bool HilfeItem()
{
    Hilfsmittel::ZeigeHilfe(QString());
    return true;
}

bool DruckenStundenplan()
{
    // Asks the application's state rather than the model directly, so a source set through
    // SetzeZustandsquelle decides here too. The message counts as handling the command, hence
    // true; otherwise the print command's own result is passed on.
    if (!App().Zustand().AktuelleBlockung) {
        Dialoge::Meldung(QStringLiteral("Im aktuellen Halbjahr existiert noch kein Stundenplan."));
        return true;
    }
    return Schuelerfensterbefehle::DruckenStundenplan();
}
} // namespace Anwendungsbefehle
