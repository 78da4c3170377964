#include "ui/student/DatenSeite.h"

#include "student/Basisdaten.h"
#include "student/Schueler.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace
{
// The layout gives places from the window's content area; the page begins
// inside the tab panel (20, 20) below its tab bar.
constexpr int kSeiteLinks = 21;
constexpr int kSeiteOben = 44;

template <class W>
W* Platzieren(W* w, const char* name, int x, int y, int breite, int hoehe)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(x - kSeiteLinks, y - kSeiteOben, breite, hoehe);
    return w;
}
} // namespace

DatenSeite::DatenSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Daten"), initLaeuft, parent)
{
    // Sizes are screen points of 1/72 inch, one pixel each.
    QFont schrift = font();
    schrift.setPixelSize(12);
    setFont(schrift);
    Platzieren(new QLabel(QStringLiteral("Name"), this), "DStaticName", 41, 60, 80, 15);
    zEditName = Platzieren(new QLineEdit(this), "EditName", 41, 75, 350, 25);
    Platzieren(new QLabel(QStringLiteral("Vornamen"), this), "DStaticVorname", 41, 100, 80, 15);
    zEditVorname = Platzieren(new QLineEdit(this), "EditVorname", 41, 115, 350, 25);
    Platzieren(new QLabel(QStringLiteral("Rufname"), this), "DStaticRufname", 41, 140, 80, 15);
    zEditRufname = Platzieren(new QLineEdit(this), "EditRufname", 41, 155, 350, 25);
    Platzieren(new QLabel(QStringLiteral("SchildKennung"), this), "StaticPLZ1", 403, 60, 80, 15);
    zEditKennung = Platzieren(new QLineEdit(this), "EditKennung", 403, 75, 100, 25);
    KennungBearbeitbar(false);
    setTabOrder(zEditName, zEditVorname);
    setTabOrder(zEditVorname, zEditKennung);
    setTabOrder(zEditKennung, zEditRufname);

    for (QLineEdit* feld : {zEditName, zEditVorname, zEditRufname})
        connect(feld, &QLineEdit::textChanged, this, &DatenSeite::Namensfeld_TextChanged);
    connect(zEditKennung, &QLineEdit::textChanged, this, &DatenSeite::EditKennung_TextChanged);
}

void DatenSeite::KennungBearbeitbar(bool bearbeitbar)
{
    zEditKennung->setEnabled(bearbeitbar);
    zEditKennung->setReadOnly(!bearbeitbar);
}

void DatenSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    zEditName->setText(schueler.Basis->Name);
    zEditVorname->setText(schueler.Basis->Vornamen);
    zEditRufname->setText(schueler.Basis->Rufname);
    zEditKennung->setText(schueler.SchildKennung);
}

void DatenSeite::Namensfeld_TextChanged()
{
    if (InitLaeuft() || !zSchueler)
        return;
    auto& basis = *zSchueler->Basis;
    if (basis.Name == zEditName->text() && basis.Vornamen == zEditVorname->text() &&
        basis.Rufname == zEditRufname->text())
        return;
    basis.Name = zEditName->text();
    basis.Vornamen = zEditVorname->text();
    basis.Rufname = zEditRufname->text();
    zSchueler->GeaendertName();
    emit Geaendert(true);
}

void DatenSeite::EditKennung_TextChanged(const QString& text)
{
    if (InitLaeuft() || !zSchueler || zSchueler->SchildKennung == text)
        return;
    zSchueler->SchildKennung = text;
    zSchueler->GeaendertBasis();
    emit Geaendert(false);
}
