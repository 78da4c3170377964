#include "AppFixtur.h"

#include "ui/core/Menuebefehle.h"

#include <functional>

class BefehlsbindungTest : public AppTest
{ };

// Each KUVRA::_X_Action forwards to the handler that the menu runs by name.
TEST_F(BefehlsbindungTest, DieBefehlsoperationenTunWasDerMenuenameTut)
{
    struct Fall
    {
        const char* name;
        std::function<bool()> operation;
    };
    const Fall faelle[] = {
        {"OrgaLehrer", [] { return App()._OrgaLehrer_Action(); }},
        {"OrgaStundenplan", [] { return App()._OrgaStundenplan_Action(); }},
        {"DruckenKlausuren", [] { return App()._DruckenKlausuren_Action(); }},
        {"DruckenStundenplan", [] { return App()._DruckenStundenplan_Action(); }},
        {"AblageBeenden", [] { return App()._AblageBeenden_Action(); }},
    };
    for (const Fall& fall : faelle) {
        Rec->Meldungen.clear();
        const std::optional<bool> gebunden = Menuebefehle::Ausfuehren(QLatin1String(fall.name), nullptr);
        const QStringList ueberMenue = Rec->Meldungen;
        Rec->Meldungen.clear();
        // A dialog opened by the menu is built again by the operation.
        Nachrichtenzentrum::RegistrierteFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(gebunden.has_value()) << fall.name;
        EXPECT_EQ(fall.operation(), *gebunden) << fall.name;
        EXPECT_EQ(Rec->Meldungen, ueberMenue) << fall.name;
    }
}

// The application's bindings come from the Binden() operations alone, which
// ApplicationAddMenuHandlers calls: after a reset they are all back.
TEST_F(BefehlsbindungTest, DieBindungenEntstehenAllesamtInBinden)
{
    QStringList vorher;
    for (QAction* eintrag : Menue::Instanz().Eintraege())
        if (Menuebefehle::Gebunden(eintrag->objectName(), nullptr))
            vorher << eintrag->objectName();
    ASSERT_FALSE(vorher.isEmpty());

    Menuebefehle::AnwendungsbindungenLoeschen();
    for (const QString& name : vorher)
        EXPECT_FALSE(Menuebefehle::Gebunden(name, nullptr)) << name.toStdString();
    KUVRA::ApplicationAddMenuHandlers();
    QStringList nachher;
    for (QAction* eintrag : Menue::Instanz().Eintraege())
        if (Menuebefehle::Gebunden(eintrag->objectName(), nullptr))
            nachher << eintrag->objectName();
    EXPECT_EQ(nachher, vorher);
}
