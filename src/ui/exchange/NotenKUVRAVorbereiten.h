#pragma once

#include "exchange/NotenDatei.h"
#include "settings/ZusatzNote.h"
#include "ui/core/Nachrichtenfenster.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class Eintragszeilen;
class Listenfeld;
class Mailversand;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Testmail;
class ToolbarVorlage;
class Verbindungshinweis;

// "KUVRA-Noten vorbereiten": the choices of a grade file for the teachers
// (a half-year or the Abitur, the kinds of entries in an order the user sets
// by dragging, what the teachers' program shows, the security password) and,
// while results are to come back by mail, the mail settings with a test
// mail. "Datei erzeugen" writes the file. Any number of these windows may be
// open; each reacts only to changed kinds of additional grades.
class NotenKUVRAVorbereiten : public Nachrichtenfenster
{
    Q_OBJECT

public:
    explicit NotenKUVRAVorbereiten(QWidget* parent = nullptr);
    ~NotenKUVRAVorbereiten() override;

    void MZusatzdatenGeaendert() override;

    void ToolbarWerkzeuge_Pressed(QAction* item);
    void popAktuellesSemester_SelectionChanged();
    void RadioHalbjahr_ValueChanged();
    void RadioAbitur_ValueChanged();
    void CheckWarnung_ValueChanged();
    void CheckBoxAuthent_ValueChanged();
    void RadioKUVRA_ValueChanged();
    void RadioServer_ValueChanged();
    void PushButtonMailtest_Pressed();

    // Rebuilds the entry list: the four fixed rows, then the document's kinds.
    void ZusatzNoteneintragen();
    // Whether results come back by mail, and the width that follows.
    void MailAktivieren();
    // The choices as the writer takes them; the default account's password
    // only with mitPasswort (asked for when no secret store keeps it). None
    // when that password was needed and not given.
    std::optional<NotenDatei::Wahl> Auswahl(bool mitPasswort) const;
    void KUVRANotenDateiErzeugen();

    // The test mail behind "Verbindung testen", its client (tests point it
    // at their own authority) and its hint.
    Testmail* zTestmail = nullptr;
    Mailversand* MailSocket = nullptr;
    Verbindungshinweis* Warten = nullptr;
    // The port of the test mail over a server of the coordinator's own;
    // always 465 but in tests (the default account's is a setting).
    quint16 zMailPort = 465;

    qint64 aktuellesSemester = 1;
    bool mailAktiv = false;

    ToolbarVorlage* ToolbarWerkzeuge = nullptr;
    QAction* zToolErzeugen = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioHalbjahr = nullptr;
    QComboBox* popAktuellesSemester = nullptr;
    QRadioButton* RadioAbitur = nullptr;
    QGroupBox* GroupBoxEintragung1 = nullptr;
    QCheckBox* CheckAbiturfach = nullptr;
    QCheckBox* CheckKlausurkurs = nullptr;
    QCheckBox* CheckDefizitAnzeigen = nullptr;
    QGroupBox* GroupBoxEintragung = nullptr;
    QCheckBox* CheckWarnung = nullptr;
    Listenfeld* ListBoxDaten = nullptr;
    Eintragszeilen* zEintraege = nullptr;
    QLabel* StaticPasswort1 = nullptr;
    QLineEdit* EditNotenPasswort = nullptr;
    QLabel* StaticMail = nullptr;
    QLineEdit* EditMail = nullptr;
    QGroupBox* GroupVerbindung = nullptr;
    QRadioButton* RadioKUVRA = nullptr;
    QRadioButton* RadioServer = nullptr;
    QGroupBox* GroupVersand = nullptr;
    QLabel* StaticServer = nullptr;
    QLineEdit* EditServer = nullptr;
    QCheckBox* CheckBoxAuthent = nullptr;
    QLabel* StaticBenutzer = nullptr;
    QLineEdit* EditBenutzer = nullptr;
    QLabel* StaticPasswort = nullptr;
    QLineEdit* EditPasswort = nullptr;
    QPushButton* PushButtonMailtest = nullptr;

    // The rows of the entry list, in their order, with their tags and check
    // states (tests and the writer).
    struct Eintragszeile
    {
        ZusatzNotePtr Tag;
        bool Angekreuzt = false;
    };
    QList<Eintragszeile> Eintraege;
    static bool FesteZeile(const ZusatzNote& tag, const QString& bezeichnung);

private:
    void popAktuellesSemester_Opening();
    void Verschieben(qint64 von, qint64 nach);
    void Ankreuzen(qint64 zeile, bool an);
    void Breite(int breite);
};
