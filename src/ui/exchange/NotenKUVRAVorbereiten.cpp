/*
 * Lets the user choose what a grade file for teachers should contain and how the entered results
 * come back by mail, then has the file created. The constructor builds the window at fixed
 * coordinates, fills the entry list and the half-years, and connects the signals last. The rows
 * live in Eintraege; the list model only reads them and hands ticks and moves back to the window.
 * Each change to a tick ends in MailAktivieren, which decides whether results are expected and
 * widens the window to show the mail settings. Auswahl finally gathers all controls into the value
 * passed to NotenDatei::Erzeugen.
 */
#include "ui/exchange/NotenKUVRAVorbereiten.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "exchange/Mailversand.h"
#include "exchange/Standardmailkonto.h"
#include "rules/APODatei.h"
#include "settings/ZusatzNoten.h"
#include "ui/controls/Chiffregrenze.h"
#include "ui/controls/Testmail.h"
#include "ui/controls/Verbindungshinweis.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/core/ZiehbaresListenModell.h"
#include "ui/exchange/Importbilder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace
{
// Titles of the rows that exist without any user-defined kind, in their initial order.
// RadioAbitur_ValueChanged looks for the title "Note", so changing that text here means changing
// it there too.
const QStringList& FesteBezeichnungen()
{
    static const QStringList feste {QStringLiteral("Note"), QStringLiteral("Fehlstunden"),
                                    QStringLiteral("unentschuldigte Fehlstunden"), QStringLiteral("Hinweis")};
    return feste;
}

// Registers the toolbar picture once per program run, however many windows are opened. It has to
// run before the toolbar button that asks for "ToolNotenDatei" is created.
void BildRegistrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A sheet with a grade table: the grade file.
    Bildressourcen::Registrieren(QStringLiteral("ToolNotenDatei"), [] {
        return Importbilder::Dateiblatt([](QPainter& p) {
            p.setPen(QPen(QColor(0x9a9a9a), 1));
            // The half pixel centres a line of width 1 on a pixel row: y = 12 is drawn at 12.5 and
            // covers 12 to 13, instead of smearing over two rows.
            for (int y : {12, 17, 22})
                p.drawLine(QPointF(9, y + 0.5), QPointF(23, y + 0.5));
            p.drawLine(QPointF(17.5, 9), QPointF(17.5, 26));
            p.setPen(QPen(QColor(0x2e7d32), 1.6));
            p.drawText(QRectF(18, 12, 6, 5), Qt::AlignCenter, QStringLiteral("1"));
            p.drawLine(QPointF(19, 24), QPointF(21, 26));
            p.drawLine(QPointF(21, 26), QPointF(25, 20));
        });
    });
}

QLabel* Text(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    QLabel* label = Entwurf::Beschriftung(eltern, text, Entwurf::KleineSystemschrift());
    label->setObjectName(QLatin1String(name));
    label->setGeometry(ort);
    return label;
}

QLineEdit* Feld(QWidget* eltern, const char* name, const QRect& ort)
{
    QLineEdit* feld = Entwurf::Textfeld(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    feld->setGeometry(ort);
    return feld;
}

// Works for radio buttons and check boxes alike, since both Qt classes take text and parent in
// their constructor.
template <class Knopf>
Knopf* Wahl(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    auto* knopf = new Knopf(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setFont(Entwurf::Systemschrift());
    knopf->setGeometry(ort);
    return knopf;
}

// The frame is mostly just a backdrop: the controls seen inside it are siblings at window
// coordinates. It must therefore be created before them, as Qt stacks later siblings on top.
QGroupBox* Rahmen(QWidget* eltern, const char* name, const QString& titel, const QRect& ort)
{
    QGroupBox* gruppe = Entwurf::Gruppe(eltern, titel);
    gruppe->setObjectName(QLatin1String(name));
    gruppe->setFont(Entwurf::KleineSystemschrift());
    gruppe->setGeometry(ort);
    return gruppe;
}
} // namespace

// The entry list: label and check box of each row; rows move by dragging.
class Eintragszeilen : public ZiehbaresListenModell
{
public:
    // The model keeps a reference to the window and no rows of its own, so it must not outlive the
    // window. Its parent is the list, which is itself a child of the window's contents.
    Eintragszeilen(NotenKUVRAVorbereiten& fenster, QObject* eltern)
        : ZiehbaresListenModell(Spalten(), eltern)
        , zFenster(fenster)
    {
    }
    qint64 Zeilenzahl() const override { return zFenster.Eintraege.size(); }
    QString Text(qint64 zeile, qint64 spalte) const override
    {
        // Only column 0 has text. The row is not checked here, so callers must stay below
        // Zeilenzahl.
        return spalte == 0 ? zFenster.Eintraege.at(zeile).Tag->Bezeichnung : QString();
    }
    bool Angekreuzt(qint64 zeile, qint64 spalte) const override
    {
        return spalte == 1 && zFenster.Eintraege.at(zeile).Angekreuzt;
    }
    bool AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt) override
    {
        // Only the check box column within the existing rows can be ticked; anything else is
        // refused with false.
        if (spalte != 1 || zeile < 0 || zeile >= Zeilenzahl())
            return false;
        // The model does not store the tick itself. The window's Ankreuzen writes it, reports the
        // row as changed and adjusts the width.
        Ankreuzen(zeile, angekreuzt);
        return true;
    }
    // Has to be set before the user can tick a row, as calling an empty std::function throws. The
    // window does so right after creating the model.
    std::function<void(qint64, bool)> Ankreuzen;

private:
    // Static because its result is passed to the base constructor, when this object's members do
    // not exist yet. Column 0 keeps the default type for the label; column 1 is the centred check
    // box.
    static QList<ListenSpalte> Spalten()
    {
        ListenSpalte text;
        ListenSpalte haken;
        haken.Typ = ListenSpalte::Art::Ankreuzfeld;
        haken.Ausrichtung = Qt::AlignCenter;
        return {text, haken};
    }
    NotenKUVRAVorbereiten& zFenster;
};

// Recognises a built-in row by its empty identifier together with its title. A user-defined kind
// that is also called "Note" but has an identifier does not match.
bool NotenKUVRAVorbereiten::FesteZeile(const ZusatzNote& tag, const QString& bezeichnung)
{
    return tag.ID.isEmpty() && tag.Bezeichnung == bezeichnung;
}

NotenKUVRAVorbereiten::NotenKUVRAVorbereiten(QWidget* parent)
    : Nachrichtenfenster(QStringLiteral("KUVRA-Noten vorbereiten"), parent)
{
    // With CustomizeWindowHint only the listed parts of the title bar appear. There is no maximise
    // button, which fits a window whose size is fixed by Breite.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Inhalt"));
    mitte->setFont(Entwurf::Systemschrift());
    setCentralWidget(mitte);

    // Left column: the choices and the security password.
    GroupBox1 = Rahmen(mitte, "GroupBox1", QString(), QRect(20, 14, 350, 64));
    RadioHalbjahr = Wahl<QRadioButton>(mitte, "RadioHalbjahr", QStringLiteral("Notenlisten für das Halbjahr"),
                                       QRect(37, 25, 215, 20));
    popAktuellesSemester = new QComboBox(mitte);
    popAktuellesSemester->setObjectName(QStringLiteral("popAktuellesSemester"));
    popAktuellesSemester->setGeometry(255, 23, 104, 24);
    RadioAbitur =
        Wahl<QRadioButton>(mitte, "RadioAbitur", QStringLiteral("Notenlisten für das Abitur"), QRect(37, 50, 215, 20));

    GroupBoxEintragung1 = Rahmen(mitte, "GroupBoxEintragung1", QStringLiteral("Anzeigen"), QRect(20, 82, 350, 105));
    CheckAbiturfach = Wahl<QCheckBox>(mitte, "CheckAbiturfach", QStringLiteral("Abiturfach"), QRect(37, 105, 150, 20));
    CheckKlausurkurs =
        Wahl<QCheckBox>(mitte, "CheckKlausurkurs", QStringLiteral("Klausurkurs"), QRect(37, 130, 150, 20));
    CheckKlausurkurs->setChecked(true);
    CheckDefizitAnzeigen =
        Wahl<QCheckBox>(mitte, "CheckDefizitAnzeigen", QStringLiteral("Defizite"), QRect(37, 155, 150, 20));
    CheckDefizitAnzeigen->setChecked(true);

    GroupBoxEintragung = Rahmen(mitte, "GroupBoxEintragung", QStringLiteral("Eintragungen"), QRect(20, 199, 350, 296));
    CheckWarnung = Wahl<QCheckBox>(mitte, "CheckWarnung", QStringLiteral("Warnung"), QRect(40, 224, 145, 20));
    ListBoxDaten = new Listenfeld(mitte);
    ListBoxDaten->setObjectName(QStringLiteral("ListBoxDaten"));
    ListBoxDaten->setGeometry(40, 256, 289, 227);
    zEintraege = new Eintragszeilen(*this, ListBoxDaten);
    // Both callbacks are set before the list receives the model, so no tick or move can reach an
    // empty function.
    zEintraege->Ankreuzen = [this](qint64 zeile, bool an) { Ankreuzen(zeile, an); };
    zEintraege->Verschieben = [this](qint64 von, qint64 nach) { Verschieben(von, nach); };
    ListBoxDaten->SetzeModell(zEintraege);
    ListBoxDaten->SetzeSpaltenbreiten(QStringLiteral("220,*"));
    ListBoxDaten->SetzeUeberschriftZeigen(false);
    ListBoxDaten->SetzeZeilenhoehe(20);
    ListBoxDaten->SetzeGitter(true, true);
    ListBoxDaten->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListBoxDaten->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBoxDaten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxDaten->setDragEnabled(true);
    ListBoxDaten->setAcceptDrops(true);
    ListBoxDaten->setDragDropMode(QAbstractItemView::DragDrop);
    // With a copy action Qt's item view does not remove the dragged row after the drop.
    // Verschieben does the whole move on Eintraege; a removal by the view would come on top of it.
    ListBoxDaten->setDefaultDropAction(Qt::CopyAction);
    ListBoxDaten->setDragDropOverwriteMode(false);

    StaticPasswort1 = Text(mitte, "StaticPasswort1", QStringLiteral("Sicherheits-Passwort"), QRect(22, 500, 380, 20));
    StaticPasswort1->setToolTip(
        QStringLiteral("Teilen Sie dieses Passwort den Lehrerinnen und Lehrern mit, die die Noten eintragen sollen."));
    EditNotenPasswort = Entwurf::Textfeld(mitte);
    EditNotenPasswort->setObjectName(QStringLiteral("EditNotenPasswort"));
    EditNotenPasswort->setGeometry(20, 518, 350, 22);

    // Right column: the mail settings, outside the narrow window.
    StaticMail = Text(mitte, "StaticMail", QStringLiteral("E-Mail-Adresse für den Versand der KUVRA-Noten-Dateien"),
                      QRect(416, 10, 380, 20));
    EditMail = Feld(mitte, "EditMail", QRect(405, 28, 405, 22));
    GroupVerbindung = Rahmen(mitte, "GroupVerbindung", QStringLiteral("Mailversand"), QRect(405, 62, 405, 78));
    RadioKUVRA = Wahl<QRadioButton>(mitte, "RadioKUVRA", QStringLiteral("KUVRA soll die Verbindung herstellen."),
                                    QRect(414, 85, 382, 20));
    RadioKUVRA->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    RadioServer = Wahl<QRadioButton>(mitte, "RadioServer",
                                     QStringLiteral("Ich möchte einen eigenen Server für den Mailversand nutzen."),
                                     QRect(414, 110, 382, 20));
    RadioServer->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    // The two pairs of radio buttons exclude each other only within their pair.
    for (const auto& paar : {std::pair {RadioHalbjahr, RadioAbitur}, std::pair {RadioKUVRA, RadioServer}}) {
        auto* gruppe = new QButtonGroup(mitte);
        gruppe->addButton(paar.first);
        gruppe->addButton(paar.second);
    }
    // The signals are not connected yet, so these defaults run no handlers. The matching state is
    // set directly instead: the server group is hidden below, and MailAktivieren is called at the
    // end.
    RadioHalbjahr->setChecked(true);
    RadioKUVRA->setChecked(true);

    GroupVersand = Rahmen(mitte, "GroupVersand", QStringLiteral("Verbindungsdaten"), QRect(405, 149, 405, 194));
    // The group's own children, so that hiding it hides them: placed from its corner.
    const auto in = [](int x, int y, int b, int h) { return QRect(x - 405, y - 149, b, h); };
    StaticServer =
        Text(GroupVersand, "StaticServer", QStringLiteral("SMTP-Server, über den die Mails versandt werden sollen"),
             in(416, 170, 380, 20));
    EditServer = Feld(GroupVersand, "EditServer", in(416, 189, 380, 22));
    CheckBoxAuthent = Wahl<QCheckBox>(GroupVersand, "CheckBoxAuthent", QStringLiteral("mit Authentifizierung"),
                                      in(416, 220, 200, 20));
    CheckBoxAuthent->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    StaticBenutzer =
        Text(GroupVersand, "StaticBenutzer", QStringLiteral("Benutzername auf dem SMTP-Server"), in(416, 247, 380, 20));
    EditBenutzer = Feld(GroupVersand, "EditBenutzer", in(416, 263, 380, 22));
    // User name and password start disabled to match the unticked authentication box;
    // CheckBoxAuthent_ValueChanged enables them.
    EditBenutzer->setEnabled(false);
    StaticPasswort =
        Text(GroupVersand, "StaticPasswort", QStringLiteral("Passwort auf dem SMTP-Server"), in(418, 293, 380, 20));
    EditPasswort = Feld(GroupVersand, "EditPasswort", in(416, 309, 380, 22));
    EditPasswort->setEchoMode(QLineEdit::Password);
    EditPasswort->setEnabled(false);
    GroupVersand->hide();
    // The grade file keeps these texts scrambled: the security password as
    // typed, the mail fields trimmed.
    Chiffregrenze::Setzen(*EditNotenPasswort, NotenDatei::MaxBytesText);
    for (QLineEdit* feld : {EditMail, EditServer, EditBenutzer, EditPasswort})
        Chiffregrenze::Setzen(*feld, NotenDatei::MaxBytesText, true);

    PushButtonMailtest = Entwurf::Knopf(mitte, QStringLiteral("Verbindung testen"));
    PushButtonMailtest->setObjectName(QStringLiteral("PushButtonMailtest"));
    PushButtonMailtest->setGeometry(628, 515, 182, 25);
    PushButtonMailtest->setFocusPolicy(Qt::ClickFocus);

    Warten = new Verbindungshinweis(mitte);
    Warten->setObjectName(QStringLiteral("Verbindungshinweis"));
    Warten->setGeometry(405, 482, 405, 25);
    // The test mail object gets the button and the notice, so both must exist by now. MailSocket
    // merely points to the sender inside it.
    zTestmail = new Testmail(PushButtonMailtest, Warten, this);
    MailSocket = zTestmail->Versand;

    BildRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolErzeugen =
        ToolbarWerkzeuge->Knopf("ToolItemErzeugen", QStringLiteral("Datei erzeugen"), "ToolNotenDatei", false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolErzeugen, ToolbarWerkzeuge->Dehnung()});

    // The openings of the controls: the entry list and the half-years.
    ZusatzNoteneintragen();
    popAktuellesSemester_Opening();

    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &NotenKUVRAVorbereiten::ToolbarWerkzeuge_Pressed);
    connect(popAktuellesSemester, &QComboBox::currentIndexChanged, this,
            &NotenKUVRAVorbereiten::popAktuellesSemester_SelectionChanged);
    // toggled fires for both buttons of a pair on every switch. The lambda reacts only to the one
    // being turned on, so exactly one of the two handlers runs.
    connect(RadioHalbjahr, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            RadioHalbjahr_ValueChanged();
    });
    connect(RadioAbitur, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            RadioAbitur_ValueChanged();
    });
    connect(RadioKUVRA, &QRadioButton::toggled, this, &NotenKUVRAVorbereiten::RadioKUVRA_ValueChanged);
    connect(RadioServer, &QRadioButton::toggled, this, &NotenKUVRAVorbereiten::RadioServer_ValueChanged);
    connect(CheckWarnung, &QCheckBox::toggled, this, &NotenKUVRAVorbereiten::CheckWarnung_ValueChanged);
    connect(CheckBoxAuthent, &QCheckBox::toggled, this, &NotenKUVRAVorbereiten::CheckBoxAuthent_ValueChanged);
    connect(PushButtonMailtest, &QPushButton::clicked, this, &NotenKUVRAVorbereiten::PushButtonMailtest_Pressed);
    // Sets mailAktiv and the first window size. It has to come after the toolbar was created,
    // because Breite asks the toolbar for its height.
    MailAktivieren();
}

NotenKUVRAVorbereiten::~NotenKUVRAVorbereiten() = default;

void NotenKUVRAVorbereiten::Breite(int breite)
{
    // The contents are 560 high; the menu bar and the toolbar come on top.
    centralWidget()->setFixedSize(breite, 560);
    // The total height depends on the platform's menu bar and toolbar. With 22 and 50 pixels, for
    // instance, the window becomes 560 + 72 = 632 high; without a menu widget its share is 0.
    const int oben = (menuWidget() ? menuWidget()->sizeHint().height() : 0) + ToolbarWerkzeuge->sizeHint().height();
    setFixedSize(breite, 560 + oben);
}

// Meant to run once, from the constructor: addItem appends, so a second call would list every
// half-year twice. It calls the selection handler itself, because the signal is not connected at
// that time.
void NotenKUVRAVorbereiten::popAktuellesSemester_Opening()
{
    if (KUVRADaten::APODaten)
        for (qint64 i = 1; i <= KUVRADaten::APODaten->HalbjahrMax(); ++i)
            popAktuellesSemester->addItem(KUVRADaten::APODaten->HalbjahrKuerzel(i));
    // A current half-year outside the rule file's selects the nearest one.
    if (popAktuellesSemester->count() > 0)
        popAktuellesSemester->setCurrentIndex(
            int(std::clamp<qint64>(KUVRADaten::AktuellesHalbjahr(), 1, popAktuellesSemester->count()) - 1));
    popAktuellesSemester_SelectionChanged();
}

void NotenKUVRAVorbereiten::popAktuellesSemester_SelectionChanged()
{
    // The box counts from 0, half-years from 1. An empty box has index -1, which gives half-year
    // 0.
    aktuellesSemester = popAktuellesSemester->currentIndex() + 1;
    if (aktuellesSemester == 2)
        CheckWarnung->setChecked(false);
    CheckWarnung->setEnabled(aktuellesSemester == 2);
}

// Only makes the controls usable again. Ticks that the Abitur choice set or cleared are kept, so
// CheckKlausurkurs, for example, stays unticked until the user changes it.
void NotenKUVRAVorbereiten::RadioHalbjahr_ValueChanged()
{
    ListBoxDaten->setEnabled(true);
    CheckWarnung->setEnabled(true);
    CheckKlausurkurs->setEnabled(true);
    popAktuellesSemester->setEnabled(true);
}

// For the Abitur only the grade can be entered, so the other choices are put into a fixed state
// and locked. This choice alone makes mailAktiv true, hence the wide window.
void NotenKUVRAVorbereiten::RadioAbitur_ValueChanged()
{
    ListBoxDaten->setEnabled(false);
    CheckWarnung->setEnabled(false);
    CheckWarnung->setChecked(false);
    popAktuellesSemester->setEnabled(false);
    CheckAbiturfach->setChecked(true);
    CheckKlausurkurs->setChecked(false);
    CheckKlausurkurs->setEnabled(false);
    // The row is found by its content and not by its position, as the user may have dragged it
    // elsewhere. All other rows lose their tick.
    for (qint64 i = 0; i < Eintraege.size(); ++i)
        Ankreuzen(i, FesteZeile(*Eintraege.at(i).Tag, QStringLiteral("Note")));
    MailAktivieren();
}

void NotenKUVRAVorbereiten::ZusatzNoteneintragen()
{
    // The rows change only inside Neuaufbau, so the model knows that its contents are being
    // replaced. Ticks and the dragged order are lost: the fixed rows come first again, followed by
    // the user-defined kinds.
    zEintraege->Neuaufbau([this] {
        Eintraege.clear();
        for (const QString& bezeichnung : FesteBezeichnungen())
            Eintraege.append({std::make_shared<ZusatzNote>(QString(), bezeichnung), false});
        if (const ZusatzNotenPtr& arten = KUVRADaten::BasisZusatzNoten)
            for (qint64 i = 0; i <= arten->MaxZusatzNoten(); ++i)
                if (ZusatzNotePtr art = arten->ZeigeZusatzNote(i))
                    Eintraege.append({art, false});
    });
}

void NotenKUVRAVorbereiten::MZusatzdatenGeaendert()
{
    ZusatzNoteneintragen();
    // Every row comes back unticked: the width follows at once.
    MailAktivieren();
}

// Single place where a tick changes, both for clicks in the list and for the Abitur choice. The
// value is stored before ZeileGeaendert, because the model reads it from Eintraege when the row is
// redrawn. Rows out of range are ignored.
void NotenKUVRAVorbereiten::Ankreuzen(qint64 zeile, bool an)
{
    if (zeile < 0 || zeile >= Eintraege.size())
        return;
    Eintraege[zeile].Angekreuzt = an;
    zEintraege->ZeileGeaendert(zeile);
    MailAktivieren();
}

// Moves a row so that it ends up at index nach: A, B, C, D with von 0 and nach 2 becomes B, C, A,
// D. The tick travels with the row. The order matters beyond the display, as Auswahl passes the
// ticked kinds on in row order.
void NotenKUVRAVorbereiten::Verschieben(qint64 von, qint64 nach)
{
    if (von == nach || von < 0 || von >= Eintraege.size() || nach < 0 || nach >= Eintraege.size())
        return;
    zEintraege->Neuaufbau([&] { Eintraege.move(von, nach); });
    ListBoxDaten->ZeileAuswaehlen(nach);
}

void NotenKUVRAVorbereiten::CheckWarnung_ValueChanged()
{
    MailAktivieren();
}

// Results come back by mail as soon as there is anything to enter: a warning, the Abitur grades or
// at least one ticked row. mailAktiv then also governs the address check and whether the default
// account is needed.
void NotenKUVRAVorbereiten::MailAktivieren()
{
    mailAktiv = CheckWarnung->isChecked() || RadioAbitur->isChecked();
    for (const Eintragszeile& zeile : Eintraege)
        mailAktiv = mailAktiv || zeile.Angekreuzt;
    // The left column ends at 20 + 350 = 370 and the right one at 405 + 405 = 810, so both widths
    // leave a margin of 20. In the narrow window the mail settings lie outside the visible area.
    Breite(mailAktiv ? 830 : 390);
}

void NotenKUVRAVorbereiten::CheckBoxAuthent_ValueChanged()
{
    const bool an = CheckBoxAuthent->isChecked();
    EditBenutzer->setEnabled(an);
    EditPasswort->setEnabled(an);
    // Without authentication the login data are removed and not just locked; Auswahl and the test
    // mail read the fields regardless of this box and would otherwise pass them on.
    if (!an) {
        EditBenutzer->clear();
        EditPasswort->clear();
    }
}

void NotenKUVRAVorbereiten::RadioKUVRA_ValueChanged()
{
    // The handler also runs when the button is turned off, hence the check. Hiding the group hides
    // its fields as well, since they are its children.
    if (RadioKUVRA->isChecked())
        GroupVersand->hide();
}

void NotenKUVRAVorbereiten::RadioServer_ValueChanged()
{
    if (RadioServer->isChecked())
        GroupVersand->show();
}

// Sends a mail to the entered address using the currently chosen account, so the settings can be
// tried before a file is created. The address is checked before any account data are fetched.
void NotenKUVRAVorbereiten::PushButtonMailtest_Pressed()
{
    // One test mail at a time: the button stays disabled until its outcome.
    if (zTestmail->Laeuft())
        return;
    const QString empfaenger = EditMail->text().trimmed();
    if (empfaenger.isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Sie müssen eine Empfängeradresse angeben."));
        EditMail->setFocus();
        return;
    }
    Testmail::Konto konto;
    QString absender;
    if (RadioKUVRA->isChecked()) {
        // The default account may be unavailable; the test then ends here without sending
        // anything.
        const std::optional<NotenDatei::Mailkonto> standard = Standardmailkonto::MitPasswort();
        if (!standard)
            return;
        const Standardmailkonto::Konto zugang = Standardmailkonto::Zugang();
        konto = {standard->Server, zugang.Port, zugang.Benutzer, standard->Passwort};
        absender = standard->Adresse;
    } else {
        konto = {EditServer->text().trimmed(), zMailPort, EditBenutzer->text().trimmed(),
                 EditPasswort->text().trimmed()};
        // With a server of the user's own there is no separate sender address, so the recipient
        // also serves as sender.
        absender = empfaenger;
    }
    Mailversand::Nachricht mail;
    mail.Absender = absender;
    mail.Empfaenger = empfaenger;
    // The half-year code in the subject comes from the rule file, so it is used only when one is
    // loaded; in all other cases the Abitur subject applies.
    mail.Betreff = RadioHalbjahr->isChecked() && KUVRADaten::APODaten
        ? QStringLiteral("Noten-Test-") + KUVRADaten::APODaten->HalbjahrKuerzel(aktuellesSemester)
        : QStringLiteral("Noten-Test-Abitur");
    mail.Text = QStringLiteral("Schönen Gruß von KUVRA! Offensichtlich hat alles geklappt!");
    mail.Kopfzeilen.append(qMakePair(QByteArray("X-Mailer"), QByteArray("KUVRA SMTP")));
    zTestmail->Senden(konto, mail);
}

// Reads all controls into one value without changing anything. With mitPasswort the default
// account is fetched including its password, and nullopt is returned if that fails; otherwise the
// result always holds a value.
std::optional<NotenDatei::Wahl> NotenKUVRAVorbereiten::Auswahl(bool mitPasswort) const
{
    NotenDatei::Wahl wahl;
    wahl.Abitur = RadioAbitur->isChecked();
    wahl.Halbjahr = aktuellesSemester;
    wahl.Abiturfach = CheckAbiturfach->isChecked();
    wahl.Klausurkurs = CheckKlausurkurs->isChecked();
    wahl.Defizite = CheckDefizitAnzeigen->isChecked();
    wahl.Warnung = CheckWarnung->isChecked();
    // Collects the kinds in displayed order, so dragging a row changes its place in the file's
    // selection too.
    for (const Eintragszeile& zeile : Eintraege)
        if (zeile.Angekreuzt)
            wahl.Eintragsarten.append(zeile.Tag);
    wahl.Sicherheitspasswort = EditNotenPasswort->text();
    wahl.KUVRAVerbindung = RadioKUVRA->isChecked();
    wahl.Mail = EditMail->text();
    wahl.Server = EditServer->text();
    wahl.Benutzer = EditBenutzer->text();
    wahl.Passwort = EditPasswort->text();
    // Three cases: default account with password, default account with its settings only, or the
    // user's own server, where Standardkonto keeps its initial value and the fields read above
    // apply.
    if (wahl.KUVRAVerbindung && mitPasswort) {
        const std::optional<NotenDatei::Mailkonto> konto = Standardmailkonto::MitPasswort();
        if (!konto)
            return std::nullopt;
        wahl.Standardkonto = *konto;
    } else if (wahl.KUVRAVerbindung) {
        wahl.Standardkonto = Standardmailkonto::Einstellungen();
    }
    return wahl;
}

void NotenKUVRAVorbereiten::KUVRANotenDateiErzeugen()
{
    // The default account goes into the file only when results come back by mail.
    std::optional<NotenDatei::Wahl> wahl = Auswahl(mailAktiv);
    if (!wahl)
        return;
    // The window closes only after the file was created. If Erzeugen returns false it stays open
    // with all choices, so the user can try again.
    if (NotenDatei::Erzeugen(*wahl))
        close();
}

void NotenKUVRAVorbereiten::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    // Toolbar items are told apart by object name, ignoring case; any other item does nothing.
    // "ToolItemErzeugen" must match the name given in the constructor.
    if (name.compare(QLatin1String("ToolItemErzeugen"), Qt::CaseInsensitive) == 0) {
        // An address is required only when results are to come back by mail. Otherwise the field
        // lies outside the narrow window, where the user could not fill it in.
        if (mailAktiv && EditMail->text().isEmpty()) {
            Dialoge::Meldung(
                QStringLiteral("Bitte geben sie eine E-Mail-Adresse für den Versand der KUVRA-Noten-Dateien an."));
            EditMail->setFocus();
            return;
        }
        KUVRANotenDateiErzeugen();
    } else if (name.compare(QLatin1String("ToolItemHilfe"), Qt::CaseInsensitive) == 0) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("notenvorbereiten"));
    }
}
