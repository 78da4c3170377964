#include "ui/student/FaecherPalette.h"

#include "ui/controls/AuswahlListbox.h"
#include "ui/core/Entwurf.h"

#include <QPushButton>

namespace
{
constexpr int kBreite = 360;
constexpr int kEntwurfshoehe = 100;
} // namespace

FaecherPalette::FaecherPalette(int oben, int links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Fächerauswahl"));
    setModal(true);
    setFont(Entwurf::Systemschrift());

    zListe = new AuswahlListbox(this);
    zListe->setObjectName(QStringLiteral("ListBoxFaecher"));
    zListe->setFont(Entwurf::KleineSystemschrift());
    zListe->SetzeSpaltenzahl(10);
    zListe->SetzeZeilenhoehe(20);
    zListe->setFrameShape(QFrame::Box);
    zListe->setGeometry(0, 0, kBreite, kEntwurfshoehe);

    zOK = Entwurf::Knopf(this, QStringLiteral("OK"));
    zOK->setObjectName(QStringLiteral("UebernahmeButton"));
    zOK->setDefault(true);
    zOK->setAutoDefault(true);
    zAbbrechen = Entwurf::Knopf(this, QStringLiteral("Abbrechen"));
    zAbbrechen->setObjectName(QStringLiteral("AbbrechenButton"));
    zAbbrechen->setAutoDefault(false);
    zOK->setGeometry(240, 110, 100, 20);
    zAbbrechen->setGeometry(13, 110, 100, 20);

    connect(zOK, &QPushButton::clicked, this, [this] {
        // The list's own set, in the order the codes were picked.
        zFachMenge = zListe->AuswahlMenge();
        accept();
    });
    connect(zAbbrechen, &QPushButton::clicked, this, [this] {
        zFachMenge = std::make_shared<Menge>();
        QDialog::reject();
    });
    setGeometry(links, oben, kBreite, 148);
    setFixedSize(kBreite, 148);
}

void FaecherPalette::Einrichten(const Menge& faecher)
{
    zListe->FaecherEintragen(faecher);
    const int hoehe = zListe->height();
    zOK->move(zOK->x(), hoehe + 10);
    zAbbrechen->move(zAbbrechen->x(), hoehe + 10);
    setFixedSize(kBreite, hoehe + 40);
}

void FaecherPalette::reject()
{
    // Escape and the window manager's close request end nothing: only the
    // two buttons do.
}
