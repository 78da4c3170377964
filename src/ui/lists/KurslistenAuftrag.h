#pragma once

#include "blocking/Kursauswahl.h"
#include "lists/EinfacheTabelle.h"

#include <QString>

#include <vector>

class Drucker;

// What the course list selection hands on when its OK button is pressed:
// one template, the marking filter text and the chosen courses, each once
// and in the order of the tree; printed or shown.
struct KurslistenAuftrag
{
    EinfacheTabellePtr Vorlage;
    QString MarkString;
    std::vector<Kursadresse> Kurse;
    bool Drucken = false;
    // Printing: the selection window's page printer, one for all its runs.
    Drucker* Druckgeraet = nullptr;
};
