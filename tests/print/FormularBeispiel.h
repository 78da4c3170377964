#pragma once

#include "forms/Formular.h"
#include "forms/FormularSeite.h"
#include "forms/Textrechteck.h"
#include "student/Schueler.h"

#include <memory>

// Forms for the print runs' tests: an A4 page whose header ends at 150, data
// area at 300 and footer begins at 760, with a top margin of 30 and a
// printable height of 780 (four students per sheet). The header shows the
// course, the data area the running number and the student's name.
namespace FormularBeispiel
{
// A student with a name whose statistics need no rule file.
class Druckschueler : public Schueler
{
public:
    Druckschueler(qint64 id, const QString& name)
    {
        Basis->Name = name;
        Basis->Rufname = QStringLiteral("Kim");
        internID = id;
    }
    void BerechneAbiturStatistik() override { }
    void BerechneKursStatistik() override { }
};

inline void Text(FormularBereich& bereich, qint64 x, qint64 y, const QString& text)
{
    auto objekt = std::make_unique<Textrechteck>(x, y, 300, 30, nullptr);
    objekt->RahmenZeichnen = false;
    objekt->ZeigeStilText().TextAnfuegen(text, QStringLiteral("Liberation Sans"), 12, false, false, false, Qt::black);
    bereich.ObjektNeu(std::move(objekt));
}

inline std::unique_ptr<Formular> Neu(qint64 seiten = 1, qint64 kopfUnten = 150, qint64 datenUnten = 300)
{
    auto formular = std::make_unique<Formular>(595, 842, nullptr);
    formular->Seiten.clear();
    for (qint64 i = 0; i < seiten; ++i) {
        auto seite = std::make_unique<FormularSeite>(595, 842, kopfUnten, datenUnten, 760, nullptr);
        Text(seite->Kopf(), 40, 60, QStringLiteral("Kopf <Kurs> Seite ") + QString::number(i + 1));
        Text(seite->Daten(), 40, kopfUnten + 20, QStringLiteral("Block <lfd. Nr> <Name>"));
        Text(seite->Fuss(), 40, 780, QStringLiteral("Fuß"));
        formular->Seiten.push_back(std::move(seite));
    }
    FormularSetup& setup = formular->ZeigeFormularSetup();
    setup.SeitenBreite = 595;
    setup.SeitenHoehe = 842;
    setup.RandLinks = 30;
    setup.RandOben = 30;
    setup.DruckBreite = 535;
    setup.DruckHoehe = 780;
    formular->AktuelleSeitenNummer = 1;
    return formular;
}
} // namespace FormularBeispiel
