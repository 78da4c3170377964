#include "ui/blocking/BlockSolver.h"

#include "blocking/Codierer.h"
#include "ui/blocking/Sprachausgabe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

BlockSolver::BlockSolver(Codierer& codierer, QWidget* parent)
    : QDialog(parent)
    , zCodierer(codierer)
{
    setWindowTitle(QStringLiteral("Blockung rechnen"));
    // A title bar without buttons: the window closes through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Breite, Hoehe);
    setModal(true);

    zMeldung = new QLabel(Suchtext(), this);
    zMeldung->setObjectName(QStringLiteral("LabelMeldung"));
    zMeldung->setGeometry(20, 20, 350, 33);
    zMeldung->setAlignment(Qt::AlignCenter);
    // The design measures in pixels, its 18 points included.
    QFont schrift = zMeldung->font();
    schrift.setPixelSize(18);
    zMeldung->setFont(schrift);
    QPalette farben = zMeldung->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    zMeldung->setPalette(farben);
    zMeldung->setTextInteractionFlags(Qt::NoTextInteraction);

    const auto knopf = [this](const QString& name, const QString& text, int links) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(name);
        k->setGeometry(links, 74, 100, 22);
        return k;
    };
    zAbbrechen = knopf(QStringLiteral("PushButtonAbbrechen"), QStringLiteral("Abbrechen"), 20);
    zOK = knopf(QStringLiteral("PushButtonOK"), QStringLiteral("OK"), 145);
    zStart = knopf(QStringLiteral("PushButtonStart"), QStringLiteral("Start"), 270);
    zOK->hide();
    zOK->setAutoDefault(false);
    zAbbrechen->setAutoDefault(false);
    zStart->setDefault(true);
    setTabOrder(zOK, zStart);
    setTabOrder(zStart, zAbbrechen);

    connect(zOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(zStart, &QPushButton::clicked, this, &BlockSolver::PushButtonStart_Pressed);
    connect(zAbbrechen, &QPushButton::clicked, this, &BlockSolver::PushButtonAbbrechen_Pressed);
}

BlockSolver::BlockSolver(Codierer& codierer, SATAufgabe aufgabe, QWidget* parent)
    : BlockSolver(codierer, parent)
{
    zAufgabe = std::move(aufgabe);
    zAufgabeGegeben = true;
}

BlockSolver::~BlockSolver()
{
    // The run is a child; stopping it first keeps the solver from working
    // on after the window is gone.
    if (zLauf)
        zLauf->Abbrechen();
}

bool BlockSolver::Rechnen(Codierer& codierer, QWidget* parent)
{
    BlockSolver fenster(codierer, parent);
    fenster.exec();
    return codierer.IstGeloest();
}

void BlockSolver::PushButtonStart_Pressed()
{
    if (zLauf)
        return;
    // The run works on a copy taken now, so the store is the caller's again
    // the moment the window closes.
    zLauf = new SATLauf(zAufgabeGegeben ? std::move(zAufgabe) : SATAufgabe::AusCodierer(zCodierer), this);
    connect(zLauf, &SATLauf::Fertig, this, &BlockSolver::Fertig);
    zStart->setEnabled(false);
    zLauf->Starten();
}

void BlockSolver::Fertig(const SATErgebnis& ergebnis)
{
    if (!ergebnis.Meldung.isEmpty()) {
        zMeldung->setText(ergebnis.Meldung);
        // A long refusal does not fit the line; the whole text stays at hand.
        zMeldung->setToolTip(ergebnis.Meldung);
    } else if (ergebnis.Antwort == 10) {
        ergebnis.Eintragen(zCodierer);
        Sprachausgabe::Sprechen(Loesungstext());
        zMeldung->setText(Loesungstext());
    } else if (ergebnis.Antwort == 20) {
        Sprachausgabe::Sprechen(KeineLoesungText());
        zMeldung->setText(KeineLoesungText());
    }
    zBeendet = true;
    zOK->show();
    zOK->setDefault(true);
    zOK->setFocus();
    zStart->hide();
    zAbbrechen->hide();
    zStart->setDefault(false);
}

void BlockSolver::PushButtonAbbrechen_Pressed()
{
    reject();
}

void BlockSolver::reject()
{
    // Escape after the run is the same as OK: the outcome stays.
    if (zBeendet) {
        accept();
        return;
    }
    if (zLauf)
        zLauf->Abbrechen();
    QDialog::reject();
}

void BlockSolver::closeEvent(QCloseEvent* ereignis)
{
    if (zLauf && zLauf->Laeuft())
        zLauf->Abbrechen();
    QDialog::closeEvent(ereignis);
}
