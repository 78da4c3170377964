#include "ui/blocking/BlockSolver.h"

#include "blocking/Codierer.h"
#include "core/Modales.h"
#include "ui/blocking/Sprachausgabe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

BlockSolver::BlockSolver(Codierer& codierer, QWidget* parent)
    : QDialog(parent)
    , zCodierer(codierer)
{
    setWindowTitle(QStringLiteral("Blockung rechnen"));
    // A title bar without buttons: the window closes through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Breite, Hoehe);
    setModal(true);

    // Two lines, so that the longest outcome is shown whole.
    zMeldung = new QLabel(Bereittext(), this);
    zMeldung->setObjectName(QStringLiteral("LabelMeldung"));
    zMeldung->setGeometry(20, 16, Breite - 40, 48);
    zMeldung->setAlignment(Qt::AlignCenter);
    zMeldung->setWordWrap(true);
    // The design measures in pixels, its 18 points included.
    QFont schrift = zMeldung->font();
    schrift.setPixelSize(18);
    zMeldung->setFont(schrift);
    QPalette farben = zMeldung->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    zMeldung->setPalette(farben);
    zMeldung->setTextInteractionFlags(Qt::NoTextInteraction);

    zStand = new QLabel(QStringLiteral("„Start“ sucht eine Blockung, die alle Vorgaben einhält."), this);
    zStand->setObjectName(QStringLiteral("LabelStand"));
    zStand->setGeometry(20, 68, Breite - 40, 52);
    zStand->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    zStand->setWordWrap(true);
    zStand->setTextInteractionFlags(Qt::NoTextInteraction);

    const auto knopf = [this](const QString& name, const QString& text, int links) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(name);
        k->setGeometry(links, Hoehe - 42, 100, 22);
        return k;
    };
    zAbbrechen = knopf(QStringLiteral("PushButtonAbbrechen"), QStringLiteral("Abbrechen"), 20);
    zOK = knopf(QStringLiteral("PushButtonOK"), QStringLiteral("OK"), (Breite - 100) / 2);
    zStart = knopf(QStringLiteral("PushButtonStart"), QStringLiteral("Start"), Breite - 120);
    zOK->hide();
    zOK->setAutoDefault(false);
    zAbbrechen->setAutoDefault(false);
    zStart->setDefault(true);
    setTabOrder(zOK, zStart);
    setTabOrder(zStart, zAbbrechen);

    zTakt = new QTimer(this);
    zTakt->setInterval(250);
    connect(zTakt, &QTimer::timeout, this, &BlockSolver::StandZeigen);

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
    SATAufgabe aufgabe = zAufgabeGegeben ? std::move(zAufgabe) : SATAufgabe::AusCodierer(zCodierer);
    zZielDifferenz = SATErgebnis::Zieldifferenz(aufgabe.Vorgaben);
    zLauf = new SATLauf(std::move(aufgabe), this);
    connect(zLauf, &SATLauf::Fertig, this, &BlockSolver::Fertig);
    connect(zLauf, &SATLauf::Fortschritt, this, &BlockSolver::Fortschritt);
    zStart->setEnabled(false);
    zMeldung->setText(Suchtext());
    zUhr.start();
    StandZeigen();
    zTakt->start();
    zLauf->Starten();
}

QString BlockSolver::Laufzeit() const
{
    const qint64 sekunden = zUhr.isValid() ? zUhr.elapsed() / 1000 : 0;
    return QStringLiteral("Laufzeit %1:%2").arg(sekunden / 60).arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

void BlockSolver::StandZeigen()
{
    QString text = Laufzeit();
    if (zBesteDifferenz >= 0) {
        text += QStringLiteral(" – beste Kursdifferenz bisher: %1").arg(zBesteDifferenz);
        if (zZielDifferenz >= 0)
            text += QStringLiteral(" (verlangt: höchstens %1)").arg(zZielDifferenz);
    }
    zStand->setText(text);
}

void BlockSolver::Fortschritt(qint64 differenz)
{
    zBesteDifferenz = differenz;
    StandZeigen();
}

namespace
{

QString Name(const Schalter& vorgabe, qint64 erreicht)
{
    switch (vorgabe.art) {
    case Vorgabe::Umwahlen: return QStringLiteral("höchstens %1 Umwahlen").arg(vorgabe.wert);
    case Vorgabe::Hoechstzahl: return QStringLiteral("höchstens %1 Schüler je Kurs").arg(vorgabe.wert);
    case Vorgabe::Kurshoechstzahl: return QStringLiteral("die Höchstzahlen einzelner Kurse");
    case Vorgabe::Verschachtelung:
        return QStringLiteral("die festgelegten und gesperrten Blöcke (Kurse mit gemeinsamem Block müssen "
                              "ineinander liegen)");
    case Vorgabe::Differenz:
        return erreicht >= 0 ? QStringLiteral("die Kursdifferenz %1 (erreicht: %2)").arg(vorgabe.wert).arg(erreicht)
                             : QStringLiteral("die Kursdifferenz %1").arg(vorgabe.wert);
    }
    return {};
}

} // namespace

// The limits in the solver's proof are those to relax: one of them at least,
// since the problem without them all has a solution (or, without any of them
// in the proof, none at all). The nesting of courses that meet is named as
// the pinned blocks it clashes with, which are what the user can change.
QString BlockSolver::Begruendung(const SATErgebnis& ergebnis) const
{
    if (ergebnis.Verletzt.empty()) {
        // A problem given as text has no limits of its own to name.
        if (zAufgabeGegeben || ergebnis.Antwort != 20)
            return {};
        return QStringLiteral("Auch ohne Grenzen für Umwahlen, Kursgrößen und Kursdifferenz gibt es keine Blockung: "
                              "die festgelegten und gesperrten Blöcke und die festgelegten Schüler lassen keine zu.");
    }
    if (ergebnis.Verletzt.size() == 1 && ergebnis.Verletzt.front().art == Vorgabe::Verschachtelung)
        return QStringLiteral("Die festgelegten und gesperrten Blöcke lassen keine Blockung zu, in der Kurse mit "
                              "gemeinsamem Block ineinander liegen. Ändern Sie die festgelegten Blöcke.");
    QStringList namen;
    for (const Schalter& vorgabe : ergebnis.Verletzt)
        namen << Name(vorgabe, ergebnis.Differenz);
    if (namen.size() == 1)
        return QStringLiteral("Nicht einzuhalten ist: %1. Lockern Sie diese Vorgabe.").arg(namen.front());
    const QString letzte = namen.takeLast();
    return QStringLiteral("Nicht zusammen einzuhalten sind: %1 und %2. Lockern Sie eine dieser Vorgaben.")
        .arg(namen.join(QStringLiteral(", ")), letzte);
}

void BlockSolver::Fertig(const SATErgebnis& ergebnis)
{
    zTakt->stop();
    if (!ergebnis.Meldung.isEmpty()) {
        zMeldung->setText(ergebnis.Meldung);
        // A long refusal does not fit the lines; the whole text stays at hand.
        zMeldung->setToolTip(ergebnis.Meldung);
        zStand->clear();
    } else if (ergebnis.Antwort == 10) {
        ergebnis.Eintragen(zCodierer);
        Sprachausgabe::Sprechen(Loesungstext());
        zMeldung->setText(Loesungstext());
        QString text = Laufzeit();
        if (ergebnis.Differenz >= 0 && zZielDifferenz >= 0)
            text += QStringLiteral(" – Kursdifferenz %1").arg(ergebnis.Differenz);
        // The heuristic's blocking met every limit and the solver found none better.
        if (ergebnis.BestesIstStart)
            text += QStringLiteral(" – die Blockung der Heuristik");
        zStand->setText(text);
    } else if (ergebnis.Antwort == 20) {
        Sprachausgabe::Sprechen(KeineLoesungText());
        zMeldung->setText(KeineLoesungText());
        const QString grund = Begruendung(ergebnis);
        zStand->setText(grund.isEmpty() ? Laufzeit() : grund);
        zStand->setToolTip(grund);
    } else {
        zStand->setText(Laufzeit());
    }
    zBeendet = true;
    zOK->show();
    zOK->setDefault(true);
    zOK->setFocus();
    zStart->hide();
    zAbbrechen->hide();
    zStart->setDefault(false);
}

QString BlockSolver::Bestenbeschreibung(const SATErgebnis& stand) const
{
    const Startbelegung& start = zCodierer.Start();
    if (!stand.BestesIstStart || start.Leer())
        return QStringLiteral("Sie hält alle Vorgaben ein außer der Kursdifferenz: %1 statt höchstens %2.")
            .arg(stand.Differenz)
            .arg(zZielDifferenz);
    const QString heuristik = QStringLiteral("Es ist die Blockung der Heuristik");
    if (start.Zulaessig && zZielDifferenz >= 0)
        return heuristik +
            QStringLiteral("; sie hält alle Vorgaben ein außer der Kursdifferenz: %1 statt höchstens %2.")
                .arg(stand.Differenz)
                .arg(zZielDifferenz);
    return heuristik +
        QStringLiteral(" mit der Kursdifferenz %1 und %2 Umwahlen.").arg(stand.Differenz).arg(start.Umwahlen);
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
    zTakt->stop();
    if (zLauf && zLauf->Laeuft()) {
        zLauf->Abbrechen();
        // The best blocking so far, the heuristic's until the run found a
        // better one, is the user's to keep.
        const SATErgebnis& stand = zLauf->Ergebnis();
        if (!stand.Bestes.empty() &&
            Modales::JaNein(QStringLiteral("Blockung rechnen"),
                            QStringLiteral("Die beste bisher gefundene Blockung übernehmen?"),
                            Bestenbeschreibung(stand))) {
            stand.BestesEintragen(zCodierer);
            QDialog::accept();
            return;
        }
    }
    QDialog::reject();
}

void BlockSolver::closeEvent(QCloseEvent* ereignis)
{
    if (zLauf && zLauf->Laeuft())
        zLauf->Abbrechen();
    QDialog::closeEvent(ereignis);
}
