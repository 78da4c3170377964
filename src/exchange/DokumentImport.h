#pragma once

#include "document/Dateiextern.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <memory>

class Schueler;

// The transfer of chosen students from another document into the open one,
// without a window: each chosen student is copied, adapted to the open
// document's rule file, its texts and additional grades carried over as
// asked, and entered through the identity checks (a new student, in place of
// the student of the same GUID or SchILD identifier, or dropped).
//
// The run is resumable: where the user must decide (no regulation version of
// the student's number, a GUID or, without one, a SchILD identifier already
// there) it stops with the conflict waiting and the pending student held;
// Antworten applies the answer and goes on in a loop, up to the next
// conflict or the end. Remembered answers ("nicht mehr fragen") hold for the
// rest of the run; every run starts with all of them cleared.
class DokumentImport
{
public:
    // Person: another GUID (or none) but the same surname, first names and
    // birth date; answered with the three solutions of GUID, the third
    // entering the student with its own identifiers.
    enum class Konflikt { Keiner, APO, GUID, Kennung, Person };

    explicit DokumentImport(DateiexternPtr andere);

    // Whether row r (from 0, position r + 1 of the other document's list) is
    // chosen; read anew each time the run moves on.
    std::function<bool(qint64 zeile)> Ausgewaehlt;
    // "Texte übernehmen" and "Zusatznoten übernehmen", read for every student.
    std::function<bool()> TexteUebernehmen = [] { return false; };
    std::function<bool()> ZusatznotenUebernehmen = [] { return false; };
    // Per kind of additional grade of the open document: the index of the
    // paired kind of the other document, or -1; read for every student.
    std::function<QList<qint64>()> Zuordnung = [] { return QList<qint64>(); };
    // The end of a run (every row to be deselected) and each log line.
    std::function<void()> Beendet = [] {};
    std::function<void(const QString& zeile)> Protokoll = [](const QString&) {};

    // The version the regulation answer 1 assigns.
    qint64 standardAPOversion = 0;

    // Starts a run (a waiting one is dropped) and goes as far as it can.
    void Starten();
    // Answers the waiting conflict with the solution's number (the index of
    // its radio button) and whether analogous cases are to be solved alike,
    // then goes on. Nothing happens while no conflict waits.
    void Antworten(qint64 auswahl, bool nichtMehrFragen);

    Konflikt Wartet() const { return zWartet; }
    // The text of the waiting conflict's page.
    QString Konflikttext() const { return zKonflikttext; }
    const std::shared_ptr<Schueler>& Ausstehend() const { return zSchueler; }
    // Names of the students entered in this run.
    const QStringList& Eingetragen() const { return zEingetragen; }
    // The closing line's count of the run: added, replaced and left out,
    // each with up to ten names.
    QString Bilanz() const;

    // The copy of a student of the other document for the open one (public
    // for tests): identifiers and deep copies of its parts, empty text
    // entries per module of the open document, its regulation version looked
    // up in the open document's rule file.
    std::shared_ptr<Schueler> Kopie(const Schueler& quelle) const;
    // Adapts the copy's course path to its regulation version and to the
    // subjects the open rule file offers in each half-year.
    static void LeistungsdatenPruefen(Schueler& kopie);

    // The other document's converters of both directions, each offered (as a
    // copy) to the open document's collection of its direction: taken under
    // its name, left out when its namesake has the same content, taken under
    // the name and the next free number otherwise. Existing ones never change.
    struct Filteruebernahme
    {
        bool Export = false;
        bool Import = false;
    };
    static Filteruebernahme FilterImportieren(const Dateiextern& andere);
    // The same for the if-then modules; true when one was taken.
    static bool WDBausteineImportieren(const Dateiextern& andere);

private:
    void Weiter();
    // Ends the run after a failure while entering a student.
    void Abbrechen(const std::exception& fehler);
    // Builds and checks the next chosen student; false at the end of the run.
    bool NaechsterSchueler();
    // The checks of the pending student; Keiner once it is entered or dropped.
    Konflikt Pruefen();
    Konflikt ProblemeLoesen();
    Konflikt PruefeID();
    Konflikt PruefeKennung();
    Konflikt PruefePerson();
    // After the name check: the SchILD identifier's check, or entered.
    Konflikt NachPerson();
    void PersonLoesungAnwenden();
    // The student of the open document with the pending one's surname,
    // first names and birth date.
    std::shared_ptr<Schueler> Namensgleicher() const;
    // Puts the pending student in place of the one there, or drops it.
    void Ersetzen(const Schueler& vorhanden);
    void Auslassen();
    void APOLoesungAnwenden();
    void IDLoesungAnwenden();
    void KennungLoesungAnwenden();
    void NeuEintragen();
    void TexteUebertragen(const Schueler& quelle);
    void ZusatznotenUebertragen(const Schueler& quelle, const QList<qint64>& zuordnung);

    DateiexternPtr zAndere;
    qint64 zAktNummer = 0;
    std::shared_ptr<Schueler> zSchueler;
    qint64 zAuswahlAPO = 1;
    qint64 zAuswahlID = 1;
    qint64 zAuswahlKennung = 1;
    bool zNichtFragenAPO = false;
    bool zNichtFragenID = false;
    bool zNichtFragenKennung = false;
    qint64 zAuswahlPerson = 1;
    bool zNichtFragenPerson = false;
    qint64 zIndex = 0;
    Konflikt zWartet = Konflikt::Keiner;
    QString zKonflikttext;
    QStringList zEingetragen;
    QStringList zNeu;
    QStringList zErsetzt;
    QStringList zAusgelassen;
    bool zLaeuft = false;
};
