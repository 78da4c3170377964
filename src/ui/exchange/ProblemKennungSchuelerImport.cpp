/*
 * Words a clash of identifiers in German and brings back the user's decision. One of the two
 * Loesen methods composes the sentences by gender and gives them to Vorbereiten, which also resets
 * the answer; Fragen then shows the dialog or passes it to a handler installed with SetzeFrage.
 * The controls copy each change straight into Wahl and NichtFragen. Before the first preparation
 * no solution is checked and Wahl is 0.
 */
#include "ui/exchange/ProblemKennungSchuelerImport.h"

#include "document/KUVRADaten.h"
#include "student/Geschlechter.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{
ProblemKennungSchuelerImport::Frage& FrageHaken()
{
    // Created on first use and shared by all dialogs; while it is empty, Fragen shows the real
    // window.
    static ProblemKennungSchuelerImport::Frage frage;
    return frage;
}

// Only "weiblich" takes the female wording; every other gender the male one.
bool Weiblich(const Schueler& s)
{
    // A student without Basis is sorted out before the access and gets the male wording.
    return s.Basis && Geschlechter::ToString(s.Basis->Geschlecht) == QLatin1String("weiblich");
}

QString Vorhanden(const Schueler& inhaber)
{
    // Only the end of a sentence, with its own leading space, so the callers' text must stop
    // without a trailing one.
    return (Weiblich(inhaber) ? QStringLiteral(" der bereits vorhandenen Schülerin ")
                              : QStringLiteral(" des bereits vorhandenen Schülers ")) +
        inhaber.Name() + QStringLiteral(" überein.");
}

QLabel* Text(QWidget* eltern, const QString& text, const QRect& ort)
{
    auto* label = new QLabel(text, eltern);
    label->setGeometry(ort);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Student names are shown in these labels; as plain text, angle brackets in them are not read
    // as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}
} // namespace

ProblemKennungSchuelerImport::ProblemKennungSchuelerImport()
{
    setWindowTitle(QStringLiteral("Warnung"));
    setModal(true);
    // A title bar without any button: only "Ok" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(446, 401);

    LabelName = Text(this, QStringLiteral("Name\n\n"), QRect(22, 19, 404, 26));
    QFont fett = LabelName->font();
    fett.setBold(true);
    LabelName->setFont(fett);
    LabelProblem = Text(this, QStringLiteral("Beim Import gibt es ein Problem:\n\n"), QRect(22, 50, 404, 140));

    GroupBox2 = new QGroupBox(QStringLiteral("Wie soll das Problem gelöst werden?"), this);
    GroupBox2->setGeometry(21, 202, 404, 126);
    GroupBox2->setFont(Entwurf::Schrift(QStringLiteral("Arial"), 14));
    zLoesungen = new QButtonGroup(this);
    const QStringList vorgaben {QStringLiteral("Die neue Schülerin wird ohne Kennung importiert."),
                                QStringLiteral("Der neue Schüler wird nicht importiert.")};
    // The ids 1 and 2 become the values of Wahl. Positions are dialog coordinates less the group
    // box's origin: x is 35 - 21 = 14, y is 29 for the first button and 71 for the second.
    for (int i = 1; i <= 2; ++i) {
        auto* knopf = new QRadioButton(vorgaben.at(i - 1), GroupBox2);
        // The group box's caption font is its own; the buttons keep the system font.
        knopf->setFont(font());
        knopf->setGeometry(35 - 21, 231 - 202 + (i - 1) * 42, 374, 40);
        zLoesungen->addButton(knopf, i);
    }
    // A change of choice reports two toggles, one off and one on; without the test the button just
    // switched off could set Wahl.
    connect(zLoesungen, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (an)
            Wahl = id;
    });

    CheckBoxFragen = new QCheckBox(QStringLiteral("nicht mehr fragen"), this);
    CheckBoxFragen->setGeometry(35, 355, 256, 20);
    connect(CheckBoxFragen, &QCheckBox::toggled, this, [this](bool an) { NichtFragen = an; });

    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setGeometry(352, 361, 74, 20);
    OkButton->setDefault(true);
    OkButton->setAutoDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(CheckBoxFragen, RadioLoesung(1));
    setTabOrder(RadioLoesung(1), RadioLoesung(2));
    setTabOrder(RadioLoesung(2), OkButton);
}

QRadioButton* ProblemKennungSchuelerImport::RadioLoesung(qint64 index) const
{
    // An index without a button gives nullptr; the calls here pass only 1 and 2.
    return qobject_cast<QRadioButton*>(zLoesungen->button(int(index)));
}

// QDialog routes Escape and a close request through this method, so the empty body keeps the
// window open; accept() does not pass through here.
void ProblemKennungSchuelerImport::reject() { }

void ProblemKennungSchuelerImport::Vorbereiten(const Schueler& betroffen, const QString& problem,
                                               const QString& loesung1, const QString& loesung2)
{
    // Runs the toggle handler, so Wahl falls back to 1 when the dialog is used again after the
    // answer 2; the next line clears NichtFragen in the same way. Read both before preparing
    // another question.
    RadioLoesung(1)->setChecked(true);
    CheckBoxFragen->setChecked(false);
    LabelName->setText(betroffen.Name());
    LabelProblem->setText(problem);
    RadioLoesung(1)->setText(loesung1);
    RadioLoesung(2)->setText(loesung2);
}

void ProblemKennungSchuelerImport::LoesenNeuerSchueler(qint64 position, const Schueler& neu)
{
    const bool w = Weiblich(neu);
    QString problem = w ? QStringLiteral("Beim Import der Schülerin gibt es ein Problem:\nIhre Kennung stimmt mit der "
                                         "Kennung")
                        : QStringLiteral("Beim Import des Schülers gibt es ein Problem:\nSeine Kennung stimmt mit der "
                                         "Kennung");
    // Positions count from 1; a lower one, or no student list, yields no holder, and the text then
    // names nobody.
    const std::shared_ptr<Schueler> inhaber =
        KUVRADaten::alleSchueler && position >= 1 ? KUVRADaten::alleSchueler->Zeigen(position) : nullptr;
    if (inhaber)
        problem += Vorhanden(*inhaber);
    Vorbereiten(neu, problem,
                w ? QStringLiteral("Die neue Schülerin wird ohne Kennung importiert.")
                  : QStringLiteral("Der neue Schüler wird ohne Kennung importiert."),
                w ? QStringLiteral("Die neue Schülerin wird nicht importiert.")
                  : QStringLiteral("Der neue Schüler wird nicht importiert."));
}

void ProblemKennungSchuelerImport::LoesenUeberschreiben(const Schueler& inhaber, const Schueler& betroffen)
{
    const QString problem =
        (Weiblich(betroffen) ? QStringLiteral("Beim Überschreiben der Daten der Schülerin gibt es ein Problem:")
                             : QStringLiteral("Beim Überschreiben der Daten des Schülers gibt es ein Problem:")) +
        QStringLiteral("\nDie neue Kennung stimmt mit der") + Vorhanden(inhaber);
    Vorbereiten(betroffen, problem, QStringLiteral("Die alte Kennung bleibt erhalten."),
                QStringLiteral("Die neuen Schülerdaten werden nicht übernommen."));
}

void ProblemKennungSchuelerImport::SetzeFrage(Frage frage)
{
    FrageHaken() = std::move(frage);
}

void ProblemKennungSchuelerImport::Fragen(ProblemKennungSchuelerImport& dialog)
{
    // A handler replaces exec() altogether; without one the call blocks until the user presses Ok.
    if (FrageHaken())
        FrageHaken()(dialog);
    else
        dialog.exec();
}
