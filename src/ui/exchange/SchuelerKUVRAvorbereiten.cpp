/*
 * Builds a fixed form by hand-set coordinates and turns its state into the arguments of one file
 * write. Filling the regulation list also sets standardAPOversion, which later selections keep
 * current; the other inputs are read from the controls only when they are needed. A press on the
 * create button passes through Pruefmeldung, then the test for names that do not fit, then the
 * file dialog, and the first of these that objects ends the press with a message and leaves the
 * form as it was. Only a successful write closes the window.
 */
#include "ui/exchange/SchuelerKUVRAvorbereiten.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "document/KUVRADaten.h"
#include "exchange/LiteDatei.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "ui/controls/Chiffregrenze.h"
#include "ui/controls/KUVRAliteSpeichernDialog.h"
#include "ui/core/Bildressourcen.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ToolbarVorlage.h"
#include "ui/settings/VorgabenDatenOeffner.h"
#include "ui/settings/VorgabenProgrammOeffner.h"
#include "ui/exchange/Importbilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

namespace
{
// Registers the drawing function for the picture name that the create button uses. The static flag
// lets this happen once per program run, however often the window is constructed.
void BildRegistrieren()
{
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A sheet with a star: a new file.
    Bildressourcen::Registrieren(QStringLiteral("ToolliteDatei"), [] {
        return Importbilder::Dateiblatt([](QPainter& p) {
            p.setPen(QPen(QColor(0x9a9a9a), 1));
            // Four text lines, 4 units apart. The added 0.5 centres the pen of width 1 on a pixel
            // row, so y = 13 is drawn at 13.5 and covers the row from 13 to 14 instead of
            // straddling two.
            for (int y : {13, 17, 21, 25})
                p.drawLine(QPointF(9, y + 0.5), QPointF(23, y + 0.5));
            p.setPen(QPen(QColor(0x1d5fa8), 1.2));
            p.setBrush(QColor(0x3c8ae0));
            p.drawEllipse(QPointF(22, 8), 5.5, 5.5);
        });
    });
}

// Makes a label at a fixed place, aligned to the top left. Without mehrzeilig the text stays on
// one line and is cut off at the width of ort, so longer questions must pass true and a rectangle
// high enough for their lines.
QLabel* Text(QWidget* eltern, const char* name, const QString& text, const QRect& ort, bool mehrzeilig = false)
{
    QLabel* label = Entwurf::Beschriftung(eltern, text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(mehrzeilig);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(ort);
    return label;
}

QCheckBox* Haken(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    auto* feld = new QCheckBox(text, eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFont(Entwurf::Systemschrift());
    feld->setGeometry(ort);
    return feld;
}

// Only the top varies, so the buttons form one column from x = 260, clear of the check boxes that
// end at 250. Callers pass a top 2 less than that of the check box beside it: 112 with height 26
// and 114 with height 22 both have their middle at 125.
QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, int oben)
{
    QPushButton* knopf = Entwurf::Knopf(eltern, text);
    knopf->setObjectName(QLatin1String(name));
    knopf->setGeometry(260, oben, 155, 26);
    return knopf;
}
} // namespace

// The order matters near the end: the controls exist before the regulation list is filled, and the
// list is filled before the signals are connected.
SchuelerKUVRAvorbereiten::SchuelerKUVRAvorbereiten(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("KUVRAlite vorbereiten"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls have absolute positions and no layout, so nothing would move or grow with a
    // resized window. A new control needs its own free rectangle, and perhaps a larger size here.
    setFixedSize(450, 562);
    auto* mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Inhalt"));
    // A child widget does not paint its palette's window colour by itself; without this the white
    // set below would not show.
    mitte->setAutoFillBackground(true);
    QPalette weiss = mitte->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    mitte->setPalette(weiss);
    mitte->setFont(Entwurf::Systemschrift());
    setCentralWidget(mitte);

    ProgressBalken = new QProgressBar(mitte);
    ProgressBalken->setObjectName(QStringLiteral("ProgressBalken"));
    ProgressBalken->setGeometry(0, 0, 449, 6);
    ProgressBalken->setTextVisible(false);
    // Stays hidden until KUVRAliteDateiErzeugen shows it for the time of the write.
    ProgressBalken->hide();

    StaticText1 = Text(mitte, "StaticText1", QStringLiteral("E-Mail-Adresse für den Empfang der KUVRA-lite-Dateien"),
                       QRect(30, 16, 390, 16));
    StaticText1->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 10));
    EditMail = Entwurf::Textfeld(mitte);
    EditMail->setObjectName(QStringLiteral("EditMail"));
    EditMail->setGeometry(30, 34, 390, 24);
    // The file keeps the address scrambled, as typed.
    Chiffregrenze::Setzen(*EditMail, LiteDatei::MaxBytesText);

    LabelAPO = Text(mitte, "LabelAPO",
                    QStringLiteral("Haben Sie geprüft, ob jeder Schülerin und jedem Schüler die richtige APO-Version "
                                   "zugeordnet wurde?"),
                    QRect(30, 74, 390, 36), true);
    // The three confirmations start unticked, so the create button is refused until the user has
    // ticked each of them in this window.
    CheckBoxAPO = Haken(mitte, "CheckBoxAPO", QStringLiteral("APO-Version geprüft"), QRect(30, 114, 220, 22));
    BevelButtonAPO = Knopf(mitte, "BevelButtonAPO", QStringLiteral("APO-Version prüfen"), 112);

    LabelFachangebot =
        Text(mitte, "LabelFachangebot",
             QStringLiteral("Haben Sie geprüft, ob das Fachangebot der Schule korrekt festgelegt wurde?"),
             QRect(30, 152, 390, 36), true);
    CheckBoxFachangebot =
        Haken(mitte, "CheckBoxFachangebot", QStringLiteral("Fachangebot geprüft"), QRect(30, 192, 220, 22));
    BevelButtonFachangebot = Knopf(mitte, "BevelButtonFachangebot", QStringLiteral("Fachangebot prüfen"), 190);

    LabelStundenzahl = Text(mitte, "LabelStundenzahl",
                            QStringLiteral("Haben Sie die Stundenzahlen für die angebotenen Fächer und das "
                                           "Leistungskursangebot geprüft?"),
                            QRect(30, 230, 390, 36), true);
    CheckBoxStundenzahl =
        Haken(mitte, "CheckBoxStundenzahl", QStringLiteral("Stundenzahl geprüft"), QRect(30, 270, 220, 22));
    BevelButtonStundenzahl = Knopf(mitte, "BevelButtonStundenzahl", QStringLiteral("Stundenzahl prüfen"), 268);

    LabelWeitere = Text(mitte, "LabelWeitere", QStringLiteral("Weitere Einstellungen"), QRect(30, 316, 390, 18));
    LabelWeitere->setFont(Entwurf::Systemschrift(true));
    CheckMehrfachNutzung = Haken(mitte, "CheckMehrfachNutzung", QStringLiteral("Mehrfachnutzung ermöglichen"),
                                 QRect(30, 340, 390, 22));
    CheckMehrfachNutzung->setToolTip(
        QStringLiteral("Im Normalfall kann die hier erzeugte KUVRAlite-Datei in KUVRAlite nur einmal verwendet "
                       "werden. \nWenn Sie diese Option wählen, dann wird bei jedem Öffnen der KUVRAlite-Datei die "
                       "gesamte Schülerliste angezeigt, d.h. die Datei kann mehrfach verwendet werden."));
    CheckNeueSchueler = Haken(mitte, "CheckNeueSchueler",
                              QStringLiteral("Eingabe neuer Schülerinnen oder Schüler ermöglichen"),
                              QRect(30, 366, 390, 22));
    CheckNeueSchueler->setToolTip(
        QStringLiteral("Im Normalfall können nur Daten für Schülerinnen oder Schüler eingegeben werden, die sich "
                       "bereits in der Datei befinden.\nWenn Sie diese Option wählen, dann können in KUVRAlite auch "
                       "neue Schülerinnen oder Schüler eingegeben werden, die nicht in der Schülerliste eingetragen "
                       "sind. "));
    LabelStandardAPO = Text(mitte, "LabelStandardAPO",
                            QStringLiteral("Standard-APO-GOSt für neue Schülerinnen oder Schüler"),
                            QRect(30, 402, 390, 18));
    // This label and the list below start disabled to match the unticked CheckNeueSchueler. The
    // toggled signal comes only with a change, so the starting state has to be set here.
    LabelStandardAPO->setEnabled(false);
    popAktuelleAPO = new QComboBox(mitte);
    popAktuelleAPO->setObjectName(QStringLiteral("popAktuelleAPO"));
    popAktuelleAPO->setGeometry(30, 424, 185, 26);
    popAktuelleAPO->setEnabled(false);
    popAktuelleAPO->setToolTip(QStringLiteral(
        "Hier müssen Sie festlegen, welche APO-GOSt neuen Schülerinnen oder Schülern zugeordnet werden soll. "));

    // The picture name is registered before the button that refers to it is made.
    BildRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    zToolErzeugen =
        ToolbarWerkzeuge->Knopf("ToolItemErzeugen", QStringLiteral("Datei erzeugen"), "ToolliteDatei", false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolErzeugen, ToolbarWerkzeuge->Dehnung()});

    // Runs before the connections below, so filling the list does not reach the selection slot;
    // the method calls that slot itself.
    popAktuelleAPO_Opening();
    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &SchuelerKUVRAvorbereiten::ToolbarWerkzeuge_Pressed);
    connect(popAktuelleAPO, &QComboBox::currentIndexChanged, this,
            &SchuelerKUVRAvorbereiten::popAktuelleAPO_SelectionChanged);
    connect(CheckNeueSchueler, &QCheckBox::toggled, this, &SchuelerKUVRAvorbereiten::CheckNeueSchueler_ValueChanged);
    connect(BevelButtonAPO, &QPushButton::clicked, this, &SchuelerKUVRAvorbereiten::BevelButtonAPO_Pressed);
    connect(BevelButtonFachangebot, &QPushButton::clicked, this,
            &SchuelerKUVRAvorbereiten::BevelButtonFachangebot_Pressed);
    connect(BevelButtonStundenzahl, &QPushButton::clicked, this,
            &SchuelerKUVRAvorbereiten::BevelButtonStundenzahl_Pressed);
}

// Each row shows the name and carries the version number as qint64 in its item data, which is
// where the selection slot reads it. Without loaded rule data, or with no versions in it, the list
// stays empty and standardAPOversion is left as it is.
void SchuelerKUVRAvorbereiten::popAktuelleAPO_Opening()
{
    popAktuelleAPO->clear();
    if (KUVRADaten::APODaten)
        for (const auto& apo : KUVRADaten::APODaten->APO)
            popAktuelleAPO->addItem(apo->APOName, QVariant::fromValue(qint64(apo->APOVersion)));
    if (popAktuelleAPO->count() > 0) {
        popAktuelleAPO->setCurrentIndex(0);
        popAktuelleAPO_SelectionChanged();
    }
}

void SchuelerKUVRAvorbereiten::popAktuelleAPO_SelectionChanged()
{
    // An emptied list reports index -1. The last version is then kept instead of being overwritten
    // with the 0 that missing item data would convert to.
    if (popAktuelleAPO->currentIndex() >= 0)
        standardAPOversion = popAktuelleAPO->currentData().toLongLong();
}

// Only the access to the list changes. The selected row and standardAPOversion survive unticking,
// so ticking again brings back the same choice.
void SchuelerKUVRAvorbereiten::CheckNeueSchueler_ValueChanged()
{
    const bool an = CheckNeueSchueler->isChecked();
    LabelStandardAPO->setEnabled(an);
    popAktuelleAPO->setEnabled(an);
}

// Like the two handlers after it, this only opens the settings page. It does not tick the check
// box; confirming stays a separate act of the user.
void SchuelerKUVRAvorbereiten::BevelButtonAPO_Pressed()
{
    VorgabenDatenOeffner::APOauswahl();
}

void SchuelerKUVRAvorbereiten::BevelButtonFachangebot_Pressed()
{
    VorgabenProgrammOeffner::Faecherauswahl();
}

void SchuelerKUVRAvorbereiten::BevelButtonStundenzahl_Pressed()
{
    VorgabenProgrammOeffner::Stundenzahl();
}

// Joins the open checks into one sentence: the first open one supplies the opening words, later
// ones are attached with "und". With APO ticked and the other two open, the subjects start the
// sentence, "und zu den Stundenzahlen" follows, and the common ending closes it.
QString SchuelerKUVRAvorbereiten::Pruefmeldung() const
{
    QString meldung;
    if (EditMail->text().isEmpty())
        meldung = QStringLiteral("Bitte geben sie eine E-Mail-Adresse für den Empfang der KUVRAlite-Daten an.\n\n");
    QString satz;
    // No test of satz is needed here as in the next two blocks: it is still empty, so this part
    // always brings the opening words.
    if (!CheckBoxAPO->isChecked())
        satz += QStringLiteral("Sie haben die Korrektheit der Angaben zur APO ");
    if (!CheckBoxFachangebot->isChecked()) {
        satz += satz.isEmpty() ? QStringLiteral("Sie haben die Korrektheit der Angaben ") : QStringLiteral("und ");
        satz += QStringLiteral("zu den wählbaren Fächern ");
    }
    if (!CheckBoxStundenzahl->isChecked()) {
        satz += satz.isEmpty() ? QStringLiteral("Sie haben die Korrektheit der Angaben ") : QStringLiteral("und ");
        satz += QStringLiteral("zu den Stundenzahlen ");
    }
    // If the address is missing too, its request comes first, and the two line breaks at its end
    // leave a blank line before this sentence.
    if (!satz.isEmpty())
        return meldung + satz + QStringLiteral("noch nicht bestätigt. \n");
    // Only the address missing: the request alone.
    return meldung.isEmpty() ? QString() : meldung.chopped(2);
}

// The action's object name decides what happens, compared without regard to case. Renaming the
// create action without changing the text here would leave its button without effect.
void SchuelerKUVRAvorbereiten::ToolbarWerkzeuge_Pressed(QAction* item)
{
    if (item == nullptr)
        return;
    const QString name = item->objectName();
    if (name.compare(QLatin1String("ToolItemErzeugen"), Qt::CaseInsensitive) == 0) {
        const QString meldung = Pruefmeldung();
        if (!meldung.isEmpty()) {
            Dialoge::Meldung(meldung);
            return;
        }
        // Told before a file is chosen: the file is not written while a
        // name does not fit it.
        if (const QList<QStringList> namen = LiteDatei::ZuLangeNamen(); !namen.isEmpty()) {
            // The warning gets the number of names, and the list below it shows them under three
            // column titles separated by tabs.
            Dialoge::WarnungMitListe(LiteDatei::ZuLangeNamenWarnung(namen.size()),
                                     QStringLiteral("Name\tVornamen\tGeburtsdatum"), namen);
            return;
        }
        KUVRAliteDateiErzeugen();
    } else if (name.compare(QLatin1String("ToolItemHilfe"), Qt::CaseInsensitive) == 0) {
        Hilfsmittel::ZeigeHilfe(QStringLiteral("kuvralitevorbereiten"));
    }
}

// Relies on its caller for the checks: it tests neither the address nor the confirmations nor the
// length of names, so another caller would have to do that first.
void SchuelerKUVRAvorbereiten::KUVRAliteDateiErzeugen()
{
    KUVRAliteSpeichernDialog dialog(this);
    const std::optional<QString> pfad = dialog.ShowModal();
    // A dialog without a result and an empty path are treated alike: a message, no write, and the
    // window stays open with its entries.
    if (!pfad || pfad->isEmpty()) {
        Dialoge::Meldung(QStringLiteral("Die Datei »KUVRAlite.kvl« wurde nicht angelegt."));
        return;
    }
    LiteDatei::Wahl wahl;
    wahl.Mehrfachnutzung = CheckMehrfachNutzung->isChecked();
    wahl.Mail = EditMail->text();
    wahl.NeueSchueler = CheckNeueSchueler->isChecked();
    // Passed on even when new students are not allowed; NeueSchueler tells the two cases apart.
    wahl.StandardAPOversion = standardAPOversion;
    // A range from 0 to 0 makes the bar a busy indicator until the first progress call brings a
    // real maximum.
    ProgressBalken->setRange(0, 0);
    ProgressBalken->setValue(0);
    ProgressBalken->show();
    const bool geschrieben = LiteDatei::Schreiben(wahl, *pfad, [this](qint64 wert, qint64 maximum) {
        // The maximum arrives only with the call, so the range is set each time, and before the
        // value, because QProgressBar ignores a value outside its range.
        ProgressBalken->setRange(0, int(maximum));
        ProgressBalken->setValue(int(wert));
        ProgressBalken->update();
    });
    // Hidden whatever the result. After a failed write the window stays open with its entries, so
    // the user can press the button again.
    ProgressBalken->hide();
    if (geschrieben)
        close();
}
