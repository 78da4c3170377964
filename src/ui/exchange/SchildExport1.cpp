/*
 * Lays out the export window with fixed coordinates and runs the export of the ticked files. The
 * export button clears the run's state, then one writer is called per ticked box; each hands
 * Schreiben a function that builds the lines, and Schreiben asks for the path before calling it.
 * Files really written are collected in zGeschrieben and zPfade, from which the closing message
 * and the report on replaced characters are made. A cancelled or failed file does not stop the
 * others. The export runs inside the button's handler, so the progress bar is repainted by hand.
 */
#include "ui/exchange/SchildExport1.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "core/Dateitypen.h"
#include "core/Dialoge.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exchange/SchildExport.h"
#include "rules/APODatei.h"
#include "settings/Transfertabelle.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/SchildExportSpeichernDialog.h"
#include "ui/controls/TextCodierer.h"
#include "ui/core/Bildressourcen.h"
#include "ui/exchange/Importbilder.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/ToolbarVorlage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <exception>

namespace
{
void ExportBildRegistrieren()
{
    // The flag outlives the window, so opening a second export window does not register the
    // picture again.
    static bool fertig = false;
    if (fertig)
        return;
    fertig = true;
    // A sheet with an arrow leaving it to the right.
    Bildressourcen::Registrieren(QStringLiteral("ToolExport"),
                                 [] { return Importbilder::BlattMitPfeil(4, 13, QColor(0x1d6a2d), QColor(0x3aa55a)); });
}

QLabel* Erklaerung(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    auto* label = Entwurf::Beschriftung(eltern, text, Entwurf::Schrift(QStringLiteral("Arial"), 11));
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(ort);
    return label;
}

QCheckBox* Ankreuzfeld(QWidget* eltern, const char* name, const QString& text, const QRect& ort, bool klein = false)
{
    auto* feld = new QCheckBox(text, eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFont(klein ? Entwurf::KleineSystemschrift() : Entwurf::Systemschrift());
    feld->setGeometry(ort);
    return feld;
}

QGroupBox* Gruppe(QWidget* eltern, const char* name, const QString& titel, const QRect& ort)
{
    auto* gruppe = Entwurf::Gruppe(eltern, titel);
    gruppe->setObjectName(QLatin1String(name));
    gruppe->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 12));
    gruppe->setGeometry(ort);
    return gruppe;
}

QPushButton* Bevel(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    QPushButton* knopf = Entwurf::Knopf(eltern, text);
    knopf->setObjectName(QLatin1String(name));
    knopf->setFont(Entwurf::KleineSystemschrift());
    knopf->setGeometry(ort);
    return knopf;
}

QFont Arial13(bool fett = false)
{
    QFont f = Entwurf::Schrift(QStringLiteral("Arial"), 13);
    f.setBold(fett);
    return f;
}

// The program's major.minor, from the version it reports about itself.
QString Produktversion()
{
    // "2.7.1" gives "2.7", while a version without a dot, such as "3", is returned whole. value(0)
    // also copes with an empty list.
    const QStringList teile = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    return teile.size() >= 2 ? teile.at(0) + QLatin1Char('.') + teile.at(1) : teile.value(0);
}
} // namespace

// The list of written files sits behind a pointer because the header only declares Datei; its full
// definition is known here.
SchildExport1::SchildExport1(QWidget* parent)
    : QMainWindow(parent)
    , zGeschrieben(std::make_unique<QList<SchildExport::Datei>>())
{
    setWindowTitle(QStringLiteral("SchILD-Export"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // All controls below have absolute positions, so the window must not change its size.
    setFixedSize(600, 594);
    auto* mitte = new QWidget(this);
    mitte->setFont(Entwurf::Systemschrift());
    setCentralWidget(mitte);

    GroupBoxEinstellungen =
        Gruppe(mitte, "GroupBoxEinstellungen", QStringLiteral("Einstellungen"), QRect(305, 14, 285, 330));
    PopupEncoding = new TextCodierer(GroupBoxEinstellungen);
    PopupEncoding->setObjectName(QStringLiteral("PopupEncoding"));
    PopupEncoding->setFont(Arial13());
    PopupEncoding->setGeometry(12, 100, 200, 24);
    LabelCodierung =
        Entwurf::Beschriftung(GroupBoxEinstellungen, QStringLiteral("Codierung der exportierten Texte"), Arial13());
    LabelCodierung->setObjectName(QStringLiteral("LabelCodierung"));
    LabelCodierung->setGeometry(12, 78, 260, 20);
    LabelAktuellesHalbjahr =
        Entwurf::Beschriftung(GroupBoxEinstellungen, QStringLiteral("aktuelles Halbjahr"), Arial13(true));
    LabelAktuellesHalbjahr->setObjectName(QStringLiteral("LabelAktuellesHalbjahr"));
    LabelAktuellesHalbjahr->setWordWrap(true);
    LabelAktuellesHalbjahr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelAktuellesHalbjahr->setGeometry(12, 28, 260, 42);
    LabelCodierungGliederung = Entwurf::Beschriftung(GroupBoxEinstellungen, QStringLiteral("Gliederung"), Arial13());
    LabelCodierungGliederung->setObjectName(QStringLiteral("LabelCodierungGliederung"));
    LabelCodierungGliederung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelCodierungGliederung->setGeometry(12, 134, 100, 22);
    TextfeldGliederung = Entwurf::Textfeld(GroupBoxEinstellungen);
    TextfeldGliederung->setObjectName(QStringLiteral("TextfeldGliederung"));
    TextfeldGliederung->setFont(Arial13());
    TextfeldGliederung->setGeometry(120, 134, 80, 22);
    ListboxTabelle = new Listenfeld(GroupBoxEinstellungen);
    ListboxTabelle->setObjectName(QStringLiteral("ListboxTabelle"));
    ListboxTabelle->setGeometry(12, 196, 180, 122);
    {
        // One description serves both columns: centred and editable, 80 wide each.
        ListenSpalte links;
        links.Ausrichtung = Qt::AlignCenter;
        links.Typ = ListenSpalte::Art::Bearbeitbar;
        TabellenInhalt = new Listeninhalt({links, links}, ListboxTabelle);
        ListboxTabelle->SetzeModell(TabellenInhalt);
        ListboxTabelle->SetzeSpaltenbreiten(QStringLiteral("80,80"));
        ListboxTabelle->setFont(Entwurf::Systemschrift());
    }
    ListboxTabelle->SetzeUeberschriftZeigen(false);
    ListboxTabelle->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    ListboxTabelle->SetzeZeilenhoehe(18);
    ListboxTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListboxTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list calls back into this window, through the ListenZeichner overrides, for cell
    // backgrounds, keys and opened editors.
    ListboxTabelle->SetzeZeichner(this);
    // Mouse events of a scroll area arrive at its viewport and not at the widget itself, so the
    // filter has to sit there.
    ListboxTabelle->viewport()->installEventFilter(this);
    BevelFilterNeu = Bevel(GroupBoxEinstellungen, "BevelFilterNeu", QStringLiteral("Neu"), QRect(200, 196, 72, 20));
    BevelFilterKopie =
        Bevel(GroupBoxEinstellungen, "BevelFilterKopie", QStringLiteral("Kopie"), QRect(200, 220, 72, 20));
    BevelFilterLoeschen =
        Bevel(GroupBoxEinstellungen, "BevelFilterLoeschen", QStringLiteral("Löschen"), QRect(200, 244, 72, 20));
    ComboBoxFilter = new QComboBox(GroupBoxEinstellungen);
    ComboBoxFilter->setObjectName(QStringLiteral("ComboBoxFilter"));
    ComboBoxFilter->setEditable(true);
    // What is typed here must not become a new entry when Enter is pressed; without a completer,
    // typing is not extended to an existing name either.
    ComboBoxFilter->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxFilter->setCompleter(nullptr);
    ComboBoxFilter->setFont(Entwurf::Systemschrift());
    ComboBoxFilter->setGeometry(12, 168, 180, 24);
    ComboBoxFilter->installEventFilter(this);
    // In an editable combo box the typing takes place in the inner line edit, which receives its
    // own focus and key events; watching the box alone would miss them.
    ComboBoxFilter->lineEdit()->installEventFilter(this);
    // The document keeps a limited number of bytes of a converter's name.
    Bytegrenze::Setzen(*ComboBoxFilter->lineEdit(), Transfertabelle::MaxBytesBezeichnung());

    GroupBox1 = Gruppe(mitte, "GroupBox1", QStringLiteral("SchILD"), QRect(10, 14, 285, 246));
    CheckKurse = Ankreuzfeld(GroupBox1, "CheckKurse", QStringLiteral("Kurse"), QRect(12, 26, 130, 20));
    CheckLeistung = Ankreuzfeld(GroupBox1, "CheckLeistung", QStringLiteral("Leistungsdaten"), QRect(12, 100, 130, 20));
    LabelKurse = Erklaerung(GroupBox1, "LabelKurse",
                            QStringLiteral("Export aller Kurse aus dem aktuellen Halbjahr\n(SchILD-Datei „Kurse.dat“)"),
                            QRect(32, 48, 245, 44));
    LabelLeistung = Erklaerung(GroupBox1, "LabelLeistung",
                               QStringLiteral("Export aller Schüler-Leistungsdaten aus dem aktuellen Halbjahr\n"
                                              "(SchILD-Datei „SchuelerLeistungsdaten.dat“)"),
                               QRect(32, 122, 245, 44));
    CheckAbitur = Ankreuzfeld(GroupBox1, "CheckAbitur", QStringLiteral("Abiturdaten"), QRect(12, 174, 130, 20));
    LabelLeistung1 = Erklaerung(GroupBox1, "LabelLeistung1",
                                QStringLiteral("Export aller Schüler-Abiturdaten\n(SchILD-Datei „SchuelerAbitur.dat“)"),
                                QRect(32, 196, 245, 44));
    CheckKurseMitBlockung =
        Ankreuzfeld(GroupBox1, "CheckKurseMitBlockung", QStringLiteral("mit Blockung"), QRect(150, 26, 125, 20), true);
    // Matches the unticked box beside it: toggled is not emitted for the initial state, so the
    // handler would not set this.
    CheckKurseMitBlockung->setEnabled(false);
    CheckLeistungMitBlockung = Ankreuzfeld(GroupBox1, "CheckLeistungMitBlockung", QStringLiteral("mit Blockung"),
                                           QRect(150, 100, 125, 20), true);
    CheckLeistungMitBlockung->setEnabled(false);

    GroupBox2 = Gruppe(mitte, "GroupBox2", QStringLiteral("ASDPC"), QRect(10, 270, 285, 224));
    CheckASDPCUVD = Ankreuzfeld(GroupBox2, "CheckASDPCUVD", QStringLiteral("UV-Daten"), QRect(12, 26, 130, 20));
    CheckASDPCAbitur =
        Ankreuzfeld(GroupBox2, "CheckASDPCAbitur", QStringLiteral("Abiturdaten"), QRect(12, 120, 130, 20));
    LabelAbitur = Erklaerung(GroupBox2, "LabelAbitur",
                             QStringLiteral("Export der Abiturdaten des Jahrgangs. Befüllt in ASDPC den Beleg "
                                            "Abiturprüfungsergebnisse\n(ASDPC-Datei „abi.txt“)"),
                             QRect(32, 142, 245, 72));
    LabelUVD = Erklaerung(GroupBox2, "LabelUVD",
                          QStringLiteral("Export aller Unterrichtsverteilungsdaten aus dem aktuellen Halbjahr. Befüllt "
                                         "in ASDPC den Beleg UVD\n(ASDPC-Datei „uvd.txt“)"),
                          QRect(32, 48, 245, 72));

    ProgressBalken = new QProgressBar(mitte);
    ProgressBalken->setObjectName(QStringLiteral("ProgressBalken"));
    ProgressBalken->setGeometry(0, 0, 600, 6);
    ProgressBalken->setTextVisible(false);
    ProgressBalken->setMaximum(100);
    ProgressBalken->setValue(0);
    // Visible only while Schreiben builds and writes a file.
    ProgressBalken->hide();

    LabelInformation = new QPlainTextEdit(mitte);
    LabelInformation->setObjectName(QStringLiteral("LabelInformation"));
    LabelInformation->setFont(Arial13());
    LabelInformation->setReadOnly(true);
    LabelInformation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LabelInformation->setGeometry(305, 354, 285, 140);

    // Must come before the export button is made, because that button refers to the picture by the
    // name "ToolExport".
    ExportBildRegistrieren();
    ToolbarWerkzeuge = ToolbarVorlage::Anlegen(this);
    ToolbarSeparator = new QFrame(mitte);
    ToolbarSeparator->setObjectName(QStringLiteral("ToolbarSeparator"));
    ToolbarSeparator->setFrameShape(QFrame::HLine);
    ToolbarSeparator->setGeometry(0, 0, 600, 5);

    zToolExport = ToolbarWerkzeuge->Knopf("ToolItemExport", QStringLiteral("Export"), "ToolExport", false);
    ToolbarWerkzeuge->VorHilfeEinfuegen({zToolExport, ToolbarWerkzeuge->Dehnung()});

    connect(ToolbarWerkzeuge, &ToolbarVorlage::Pressed, this, &SchildExport1::ToolbarWerkzeuge_Pressed);
    connect(CheckKurse, &QCheckBox::toggled, this, &SchildExport1::CheckKurse_ValueChanged);
    connect(CheckLeistung, &QCheckBox::toggled, this, &SchildExport1::CheckLeistung_ValueChanged);
    connect(CheckAbitur, &QCheckBox::toggled, this, &SchildExport1::CheckAbitur_ValueChanged);
    connect(CheckASDPCUVD, &QCheckBox::toggled, this, &SchildExport1::CheckASDPCUVD_ValueChanged);
    connect(CheckASDPCAbitur, &QCheckBox::toggled, this, &SchildExport1::CheckASDPCAbitur_ValueChanged);
    connect(BevelFilterNeu, &QPushButton::clicked, this, &SchildExport1::BevelFilterNeu_Pressed);
    connect(BevelFilterKopie, &QPushButton::clicked, this, &SchildExport1::BevelFilterKopie_Pressed);
    connect(BevelFilterLoeschen, &QPushButton::clicked, this, &SchildExport1::BevelFilterLoeschen_Pressed);
    connect(ComboBoxFilter, &QComboBox::currentIndexChanged, this, &SchildExport1::ComboBoxFilter_SelectionChanged);
    connect(ListboxTabelle, &Listenfeld::ZelleBearbeitet, this, &SchildExport1::ListboxTabelle_CellAction);

    // The handlers run only on a change, so the first state is set by hand: nothing is ticked, the
    // export button is disabled and the note is empty.
    ExportKnopfAnpassen();
}

// Defined here and not in the header, because destroying the list of Datei needs the complete
// type.
SchildExport1::~SchildExport1() = default;

QString SchildExport1::AbiHinweis()
{
    return QStringLiteral("Beim Export der Datei abi.txt können die Informationen zur Staatsangehörigkeit nicht "
                          "exportiert werden. Wir empfehlen deshalb die Verwendung des allgemeinen Exports. Dort "
                          "können Sie auf ein Exportschema mit speziellen Filtern und einem Textbaustein für die "
                          "Staatsangehörigkeit zurückgreifen. ");
}

void SchildExport1::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    // A window can be shown several times, but the half-year label is filled only the first time
    // and keeps that text afterwards.
    if (zGeoeffnet)
        return;
    zGeoeffnet = true;
    ToolbarSeparator->hide();
    const qint64 h = KUVRADaten::AktuellesHalbjahr();
    const auto& apo = KUVRADaten::APODaten;
    // Without loaded rules both parts are empty and only the dash remains.
    LabelAktuellesHalbjahr->setText((apo ? apo->HalbjahrKuerzel(h) : QString()) + QStringLiteral(" - ") +
                                    (apo ? apo->HalbjahrBezeichnung(h) : QString()));
}

void SchildExport1::ExportKnopfAnpassen()
{
    // Every one of the five file boxes counts; a new one must be added here and needs a handler
    // that calls this method, or the button will not follow it.
    zToolExport->setEnabled(CheckKurse->isChecked() || CheckLeistung->isChecked() || CheckAbitur->isChecked() ||
                            CheckASDPCUVD->isChecked() || CheckASDPCAbitur->isChecked());
    // Replaces the whole text, so the note vanishes again as soon as the box for abi.txt is
    // cleared.
    LabelInformation->setPlainText(CheckASDPCAbitur->isChecked() ? AbiHinweis() : QString());
}

void SchildExport1::CheckKurse_ValueChanged()
{
    // Only the enabled state changes. A tick set earlier stays, but it has no effect on the run,
    // which reads it only when the course file itself is ticked.
    CheckKurseMitBlockung->setEnabled(CheckKurse->isChecked());
    ExportKnopfAnpassen();
}

void SchildExport1::CheckLeistung_ValueChanged()
{
    CheckLeistungMitBlockung->setEnabled(CheckLeistung->isChecked());
    ExportKnopfAnpassen();
}

void SchildExport1::CheckAbitur_ValueChanged()
{
    ExportKnopfAnpassen();
}

void SchildExport1::CheckASDPCUVD_ValueChanged()
{
    ExportKnopfAnpassen();
}

void SchildExport1::CheckASDPCAbitur_ValueChanged()
{
    ExportKnopfAnpassen();
}

void SchildExport1::ToolbarWerkzeuge_Pressed(QAction* item)
{
    // The toolbar reports its items through one signal, so the item is recognised by its object
    // name, without regard to case.
    if (item == nullptr || item->objectName().compare(QLatin1String("ToolItemExport"), Qt::CaseInsensitive) != 0 ||
        !item->isEnabled())
        return;
    // The window object may be shown and used again after it closes; leftovers of an earlier run
    // would otherwise turn up in the closing message and in the first save dialog's folder.
    zGeschrieben->clear();
    zPfade.clear();
    zOrdner.clear();
    // These three files are built from the current Blockung, the two Abitur files are not. With
    // courses and Abitur ticked but no Blockung, the user gets the message once and only the
    // Abitur file follows.
    bool kursbezogen = CheckKurse->isChecked() || CheckLeistung->isChecked() || CheckASDPCUVD->isChecked();
    if (kursbezogen && !(KUVRADaten::alleBlockungen && KUVRADaten::alleBlockungen->Aktuell())) {
        Dialoge::Meldung(QStringLiteral("Da im aktuellen Halbjahr keine Blockung vorhanden ist, können keine Kurse "
                                        "und keine kursbezogenen Leistungsdaten exportiert werden."));
        kursbezogen = false;
    }
    if (kursbezogen) {
        if (CheckKurse->isChecked())
            SchildExportKurse();
        if (CheckLeistung->isChecked())
            SchildExportLeistungsdaten();
        if (CheckASDPCUVD->isChecked())
            ASDPCuvd();
    }
    if (CheckAbitur->isChecked())
        SchildExportAbitur();
    if (CheckASDPCAbitur->isChecked())
        ASDPCabi();
    // Both reports read what the writers have collected, so they come after the last file. The
    // window then closes even if every file was cancelled.
    Abschlussmeldung();
    SchildExport::ErsetzungenMelden(*zGeschrieben);
    close();
}

void SchildExport1::Fortschritt(qint64 stand, qint64 anzahl)
{
    // The maximum is set on each call because Beschaeftigt may have left it at 0. A stand of 30
    // out of an anzahl of 120 shows a quarter; an anzahl of 0 gives the busy look again.
    ProgressBalken->setMaximum(int(anzahl));
    ProgressBalken->setValue(int(stand));
    // The event loop does not run while a file is being built, so an ordinary update would appear
    // only afterwards.
    ProgressBalken->repaint();
}

void SchildExport1::Beschaeftigt()
{
    ProgressBalken->show();
    // With minimum and maximum both 0, Qt shows a busy bar without a percentage; this suits
    // builders that report no progress.
    ProgressBalken->setMaximum(0);
    ProgressBalken->repaint();
}

bool SchildExport1::Schreiben(const QString& filter, const QString& name, const QString& titel,
                              const std::function<SchildExport::Datei()>& bauen)
{
    // The path is asked for first, so cancelling costs no building time. The result is true only
    // when the file has been written; the writers here ignore it, and the run goes on to the next
    // file.
    SchildExportSpeichernDialog dialog(filter, name, this, titel, zOrdner);
    const std::optional<QString> pfad = dialog.ShowModal();
    if (!pfad)
        return false;
    // The next dialog of the run starts where this file goes.
    if (const QString ordner = QFileInfo(*pfad).absolutePath(); QFileInfo(ordner).isDir())
        zOrdner = ordner;
    // Read anew for each file, after its save dialog has closed.
    const TextEncoding kodierung = PopupEncoding->LiefereEncoding();
    // The bar is shown before the builder runs, as the builder may switch it to busy or move it.
    // Each way out below hides it again before a message appears.
    ProgressBalken->setValue(0);
    ProgressBalken->show();
    SchildExport::Datei datei;
    try {
        datei = bauen();
    } catch (const std::exception& fehler) {
        // A damaged rule file, say: this file is not written, the run goes on.
        ProgressBalken->hide();
        // Both values go into one arg call, which fills the two places in a single pass; a percent
        // sign with a digit in the file name is therefore not taken for a place.
        Dialoge::Meldung(QStringLiteral("Die Datei „%1“ konnte nicht erstellt werden.\n\n%2")
                             .arg(QFileInfo(*pfad).fileName(), QString::fromUtf8(fehler.what())));
        return false;
    }
    QString meldung;
    // On failure the text for the user comes back in meldung, and the file enters neither list.
    const bool ok = SchildExport::Schreiben(*pfad, datei.Zeilen, kodierung, meldung);
    ProgressBalken->hide();
    if (!ok) {
        Dialoge::Meldung(meldung);
        return false;
    }
    // The warnings after the run name the file as it was written.
    datei.Name = QFileInfo(*pfad).fileName();
    // Both lists grow together and only here, so they have the same length and order.
    zGeschrieben->append(datei);
    zPfade.append(*pfad);
    return true;
}

void SchildExport1::Abschlussmeldung() const
{
    // No file written means no message, for instance when every save dialog was cancelled.
    if (zPfade.isEmpty())
        return;
    // The size of the document's whole student list, not a count taken from the files; 0 without a
    // list.
    const qint64 schueler = KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->AnzahlSchueler() : 0;
    // The paths are inserted last, so percent signs in them are not searched for places again. Two
    // files and one student read "2 Dateien für 1 Schülerin oder Schüler", followed by one path
    // per line.
    QString text =
        QStringLiteral("Der Export ist abgeschlossen: %1 für %2 %3.\n\n%4")
            .arg(zPfade.size() == 1 ? QStringLiteral("eine Datei") : QStringLiteral("%1 Dateien").arg(zPfade.size()))
            .arg(schueler)
            .arg(schueler == 1 ? QStringLiteral("Schülerin oder Schüler") : QStringLiteral("Schülerinnen und Schüler"))
            .arg(zPfade.join(QLatin1Char('\n')));
    // Each file that carries such names gets its own paragraph; a file with an empty list adds
    // nothing.
    for (const SchildExport::Datei& datei : *zGeschrieben) {
        const QStringList& namen = datei.OhneSprachen;
        if (namen.isEmpty())
            continue;
        // Up to ten students by name, and how many there are.
        constexpr qsizetype kHoechstens = 10;
        QString genannt = namen.mid(0, kHoechstens).join(QStringLiteral("; "));
        // Thirteen names give the first ten and " und 3 weitere"; exactly ten are listed without
        // an addition.
        if (namen.size() > kHoechstens)
            genannt += QStringLiteral(" und %1 weitere").arg(namen.size() - kHoechstens);
        // The count is filled in first. Names and file name then go in together, so nothing inside
        // a name is replaced by the file name.
        text += QStringLiteral("\n\nAllerdings sind für %1 keine Fremdsprachen in der Sek I eingetragen: %2. Das "
                               "führt zu Fehlern in der Exportdatei „%3“!")
                    .arg(namen.size() == 1 ? QStringLiteral("eine Schülerin oder einen Schüler")
                                           : QStringLiteral("%1 Schülerinnen oder Schüler").arg(namen.size()))
                    .arg(genannt, datei.Name);
    }
    Dialoge::Meldung(text);
}

void SchildExport1::SchildExportKurse()
{
    // Checked again although the run has done so, because this method is public and can be called
    // without it; the builder dereferences the pointer.
    const BlockungPtr blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!blockung)
        return;
    // The builder captures by reference, which works because Schreiben calls it before returning
    // and does not keep it.
    Schreiben(Dateidialog::FilterVon(TextTypen::TextDAT()), QStringLiteral("Kurse"),
              QStringLiteral("SchILD-Export: Kurse"), [&] {
                  // Called inside the builder, since the save dialog is then closed and Schreiben
                  // has already set up the bar; Kurse is given no progress function.
                  Beschaeftigt();
                  return SchildExport::Kurse(*blockung, CheckKurseMitBlockung->isChecked());
              });
}

void SchildExport1::SchildExportLeistungsdaten()
{
    const BlockungPtr blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!blockung)
        return;
    // The students without foreign languages are named after the last file.
    Schreiben(Dateidialog::FilterVon(TextTypen::TextDAT()), QStringLiteral("SchuelerLeistungsdaten"),
              QStringLiteral("SchILD-Export: Leistungsdaten"), [&] {
                  // The callback passes each reported step to the bar; its first call also
                  // replaces a busy state left by the course file.
                  return SchildExport::Leistungsdaten(
                      *blockung, CheckLeistungMitBlockung->isChecked(),
                      [this](qint64 stand, qint64 anzahl) { Fortschritt(stand, anzahl); });
              });
}

void SchildExport1::SchildExportAbitur()
{
    // Needs no Blockung, which is why the run calls it outside the course-related block.
    Schreiben(Dateidialog::FilterVon(TextTypen::TextDAT()), QStringLiteral("SchuelerAbitur"),
              QStringLiteral("SchILD-Export: Abitur"), [this] {
                  return SchildExport::Abitur([this](qint64 stand, qint64 anzahl) { Fortschritt(stand, anzahl); });
              });
}

void SchildExport1::ASDPCuvd()
{
    const BlockungPtr blockung = KUVRADaten::alleBlockungen ? KUVRADaten::alleBlockungen->Aktuell() : nullptr;
    if (!blockung)
        return;
    Schreiben(Dateidialog::FilterVon(TextTypen::TextPlain()), QStringLiteral("uvd.txt"),
              QStringLiteral("ASDPC-Export: uvd.txt"), [&] {
                  Beschaeftigt();
                  // The file also receives the program version, shortened to major and minor.
                  return SchildExport::UVD(*blockung, Produktversion());
              });
}

void SchildExport1::ASDPCabi()
{
    // Taken as typed, before the save dialog opens; an empty field is passed on as an empty text.
    const QString gliederung = TextfeldGliederung->text();
    Schreiben(Dateidialog::FilterVon(TextTypen::TextPlain()), QStringLiteral("abi.txt"),
              QStringLiteral("ASDPC-Export: abi.txt"), [&] {
                  return SchildExport::ABI(gliederung,
                                           [this](qint64 stand, qint64 anzahl) { Fortschritt(stand, anzahl); });
              });
}
