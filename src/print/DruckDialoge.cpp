#include "print/DruckDialoge.h"

#include "print/MalerFlaeche.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

bool QtDruckDialoge::SeiteEinrichten(QPrinter& drucker)
{
    QPageSetupDialog dialog(&drucker);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<DruckFlaeche> DruckDialogSchnittstelle::FlaecheErzeugen(QPrinter& drucker)
{
    return MalerFlaeche::FuerDrucker(drucker);
}

bool QtDruckDialoge::Drucken(QPrinter& drucker)
{
    QPrintDialog dialog(&drucker);
    return dialog.exec() == QDialog::Accepted;
}

namespace
{
std::shared_ptr<DruckDialogSchnittstelle>& Installiert()
{
    static std::shared_ptr<DruckDialogSchnittstelle> dialoge = std::make_shared<QtDruckDialoge>();
    return dialoge;
}
} // namespace

namespace DruckDialoge
{
void Setzen(std::shared_ptr<DruckDialogSchnittstelle> dialoge)
{
    Installiert() = dialoge ? std::move(dialoge) : std::make_shared<QtDruckDialoge>();
}

DruckDialogSchnittstelle& Aktuell()
{
    return *Installiert();
}
} // namespace DruckDialoge
