#include "ui/student/PruefFensterEinzel.h"

#include "core/Dialoge.h"

#include "core/Nachrichtenzentrum.h"
#include "rules/APOGost.h"
#include "rules/Pruefliste.h"
#include "student/Basisdaten.h"
#include "student/Pruefstand.h"
#include "student/Schueler.h"
#include "ui/controls/Prueftextfeld.h"
#include "ui/student/SchuelerPruefergebnis.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QPalette>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextCursor>

#include <exception>

namespace
{
// The check box stands 26 points above the bottom edge; the text area ends
// 5 points above it.
constexpr int KastenAbstand = 26;
constexpr int TextAbstand = 31;
} // namespace

PruefFensterEinzel::PruefFensterEinzel(const std::shared_ptr<Schueler>& schueler, qint64 links, qint64 oben,
                                       qint64 breite, qint64 hoehe, bool hinweise)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , zSchueler(schueler)
{
    setObjectName(QStringLiteral("PruefFensterEinzel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Prüfergebnisse"));
    setMinimumSize(64, 64);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    zTextFeld = new Prueftextfeld(this);
    zTextFeld->setObjectName(QStringLiteral("TextFeld"));
    zTextFeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zTextFeld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zCheckBoxMitWarnung = new QCheckBox(QStringLiteral("Hinweise zeigen"), this);
    zCheckBoxMitWarnung->setObjectName(QStringLiteral("CheckBoxMitWarnung"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    zCheckBoxMitWarnung->setFont(arial);
    zCheckBoxMitWarnung->setChecked(hinweise);
    connect(zCheckBoxMitWarnung, &QCheckBox::toggled, this, [this] { ErgebnisZeigen(); });

    setGeometry(int(links), int(oben), int(breite), int(hoehe));
    TitelSetzen();
    if (schueler && schueler->Basis->GeprueftMenge)
        zPruefungsMenge = *schueler->Basis->GeprueftMenge;
    ListeBauen();
    show();
    Pruefen();
}

PruefFensterEinzel::~PruefFensterEinzel() = default;

void PruefFensterEinzel::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The text area follows all four edges, the check box the left and bottom ones.
    zTextFeld->setGeometry(0, 0, width(), qMax(0, height() - TextAbstand));
    zCheckBoxMitWarnung->setGeometry(13, height() - KastenAbstand, 139, 20);
}

void PruefFensterEinzel::TitelSetzen()
{
    const auto schueler = zSchueler.lock();
    setWindowTitle(QStringLiteral("Prüfergebnisse: ") + (schueler ? schueler->Name() : QString()));
}

void PruefFensterEinzel::ListeBauen()
{
    zPruefliste.reset();
    const auto schueler = zSchueler.lock();
    const auto apo = schueler ? schueler->AktuelleAPO() : nullptr;
    if (!apo)
        return;
    try {
        zPruefliste = std::make_shared<Pruefliste>(Pruefliste::HauptlisteName(), Pruefliste::HauptlisteNummer,
                                                   zPruefungsMenge, *apo);
    } catch (const std::exception&) {
        // Damaged rule data: the window shows the stored results and checks nothing.
        zPruefliste.reset();
    }
}

void PruefFensterEinzel::Pruefen()
{
    if (zPrueftGerade) {
        // A change during a check: the check runs once more afterwards.
        zNochmal = true;
        return;
    }
    {
        zPrueftGerade = true;
        const auto ende = qScopeGuard([this] { zPrueftGerade = false; });
        do {
            zNochmal = false;
            const auto schueler = zSchueler.lock();
            if (schueler && zPruefliste) {
                try {
                    Pruefstand::PruefenOhneAenderungsvermerk(*schueler, *zPruefliste, false);
                } catch (const std::exception& fehler) {
                    // Damaged rule data: this window checks nothing more and
                    // says why once.
                    zPruefliste.reset();
                    Dialoge::Meldung(QStringLiteral("Die Prüfung konnte nicht durchgeführt werden: ") +
                                     QString::fromUtf8(fehler.what()));
                }
            }
        } while (zNochmal && !zGeschlossen);
    }
    ErgebnisZeigen();
}

void PruefFensterEinzel::ErgebnisZeigen()
{
    zTextFeld->Leeren();
    if (const auto schueler = zSchueler.lock())
        SchuelerPruefergebnis::Anzeigen(
            *zTextFeld, SchuelerPruefergebnis::Ermitteln(*schueler, zCheckBoxMitWarnung->isChecked()), 0);
    zTextFeld->moveCursor(QTextCursor::Start);
    zTextFeld->verticalScrollBar()->setValue(0);
}

void PruefFensterEinzel::NeuerSchueler(const std::shared_ptr<Schueler>& schueler)
{
    zSchueler = schueler;
    TitelSetzen();
    ListeBauen();
}

void PruefFensterEinzel::Anpassen(const Menge& listen, bool hinweise)
{
    {
        // The box's own redisplay would show the old results once more.
        const QSignalBlocker sperre(zCheckBoxMitWarnung);
        zCheckBoxMitWarnung->setChecked(hinweise);
    }
    zPruefungsMenge = listen;
    ListeBauen();
    Pruefen();
}

void PruefFensterEinzel::closeEvent(QCloseEvent* ereignis)
{
    QWidget::closeEvent(ereignis);
    if (zGeschlossen)
        return;
    // Marked first, so that the owner's handler, run during the message, finds it closed.
    zGeschlossen = true;
    Nachrichtenzentrum::MessagePrueffensterGeschlossen();
}
