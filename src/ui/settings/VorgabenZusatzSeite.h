#pragma once

#include "ui/settings/VorgabenDatenSeite.h"

#include <QList>

#include <memory>

class Listeninhalt;
class Listenfeld;
class QLineEdit;
class QPushButton;
class ZusatzNote;

// The pane "Zusatznoten": the document's kinds of additional grades, edited
// on copies. A kind keeps its identifier when it is renamed, so the grades
// given under it survive; saving replaces the document's kinds, and every
// course realigns its additional grades by identifier.
class VorgabenZusatzSeite : public VorgabenDatenSeite
{
    Q_OBJECT
public:
    VorgabenZusatzSeite(VorgabenDaten& fenster, QWidget* parent);

    void Init() override { InitZusatz(); }
    bool Speichern(bool fragen) override { return SpeichernZusatzdaten(fragen); }

    void InitZusatz();
    void ZusatzdatumAnzeigen();
    bool SpeichernZusatzdaten(bool fragen);

    void ListBoxZusatzdaten_SelectionChanged();
    void BevelZusatzNeu_Pressed();
    void BevelZusatzSichern_Pressed();
    void BevelZusatzLoeschen_Pressed();

    Listenfeld* ListBoxZusatzdaten = nullptr;
    Listeninhalt* Inhalt = nullptr;
    QPushButton* BevelZusatzLoeschen = nullptr;
    QPushButton* BevelZusatzNeu = nullptr;
    QPushButton* BevelZusatzSichern = nullptr;
    QLineEdit* EditZusatz = nullptr;

    // The kind shown: the selected row's, or none.
    std::shared_ptr<ZusatzNote> zAktZusatz;

private:
    // The page's own kinds, one per row (the rows' tags).
    QList<std::shared_ptr<ZusatzNote>> zArten;
};
