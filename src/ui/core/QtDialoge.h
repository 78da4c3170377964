#pragma once

#include "core/Dialoge.h"

// The dialog seam as the program shows it: Qt message boxes and input dialogs.
class QtDialoge : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override;
    void Meldung(const QString& text) override;
    bool TextEingeben(const TextAnfrage& anfrage, QString& text) override;
};
