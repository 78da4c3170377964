#pragma once

#include "ui/settings/Lernabschnittsvorgaben.h"
#include "ui/settings/VorgabenSeite.h"

#include <QLineEdit>
#include <QRadioButton>

#include <array>
#include <functional>

class QGroupBox;

// Page 1 of the settings window: the current half-year, the abbreviation and
// name of each half-year of the rule file, and the six learning periods
// (school year, label; class and stage per school year). A school year is
// checked when its field is left: a year outside 1980 to the current year + 3
// is refused with a beep, the field emptied and the focus kept in it.
class LernabschnittSeite : public VorgabenSeite
{
    Q_OBJECT
public:
    // The members of the control sets carry their number (1 to 6, or 1 to 3
    // for class and stage); each set is a class of its own.
    class Satzfeld : public QLineEdit
    {
    public:
        Satzfeld(qint64 nummer, QWidget* eltern);
        const qint64 Nummer;
    };
    class SemesterKurz : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class SemesterBezeichnung : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class Schuljahr : public Satzfeld
    {
    public:
        using Satzfeld::Satzfeld;
        std::function<void(Schuljahr&)> FocusLost;

    protected:
        void focusOutEvent(QFocusEvent* ereignis) override;
    };
    class LabelHalbjahr : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class Bezeichnung : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class Klasse : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class Jahrgang : public Satzfeld
    {
        using Satzfeld::Satzfeld;
    };
    class RadioHalbjahr : public QRadioButton
    {
    public:
        RadioHalbjahr(qint64 nummer, QWidget* eltern);
        const qint64 Nummer;
    };

    LernabschnittSeite(VorgabenProgramm& fenster, QWidget* parent);

    void Init() override;
    bool Speichern(bool fragen) override;

    // The fields as they stand, for the save step.
    Lernabschnittsvorgaben Eingaben() const;

    // The half-year chosen with the radio buttons, not yet stored.
    qint64 zNeuesHalbjahr = 1;

    QGroupBox* GroupHalbjahre2 = nullptr;
    QGroupBox* GroupHalbjahre = nullptr;
    // Index 0 unused.
    std::array<RadioHalbjahr*, 7> RadioHalbjahre {};
    std::array<SemesterKurz*, 7> SemesterKurzFelder {};
    std::array<SemesterBezeichnung*, 7> SemesterBezeichnungFelder {};
    std::array<Schuljahr*, 7> SchuljahrFelder {};
    std::array<LabelHalbjahr*, 7> LabelHalbjahrFelder {};
    std::array<Bezeichnung*, 7> BezeichnungFelder {};
    std::array<Klasse*, 4> KlasseFelder {};
    std::array<Jahrgang*, 4> JahrgangFelder {};

private:
    void RadioHalbjahr_ValueChanged(RadioHalbjahr& knopf);
    void SemesterKurz_TextChanged(SemesterKurz& feld);
    void SemesterBezeichnung_TextChanged(SemesterBezeichnung& feld);
    void Schuljahr_FocusLost(Schuljahr& feld);
    void Bezeichnung_TextChanged(Bezeichnung& feld);
    void Klasse_TextChanged(Klasse& feld);
    void Jahrgang_TextChanged(Jahrgang& feld);
    // A text edit counts as the user's unless the window fills the pane.
    void Bearbeitet();
};
