#include "print/DruckListenVorlage.h"

#include "lists/EinfacheTabelle.h"

#include <QStringList>

#include <algorithm>

DruckListenVorlage DruckListenVorlage::AusTabelle(const EinfacheTabelle& tabelle)
{
    DruckListenVorlage vorlage;
    for (const EinfacheSpaltePtr& spalte : tabelle.Spalten())
        vorlage.Spalten.append(
            {std::max<qint64>(spalte->Breite, 1), static_cast<qint64>(spalte->Alignment()), spalte->Ueberschrift});
    vorlage.TabellenUeberschrift = tabelle.TabellenUeberschrift;
    vorlage.Schriftart = tabelle.Schriftart;
    vorlage.Schriftgroesse = tabelle.Schriftgroesse;
    vorlage.ReihenHoehe = tabelle.ReihenHoehe;
    vorlage.LinienVertikal = tabelle.LinienVertikal;
    vorlage.LinienHorizontal = tabelle.LinienHorizontal;
    return vorlage;
}

qint64 DruckListenVorlage::Gesamtbreite() const
{
    qint64 summe = 0;
    for (const Spalte& spalte : Spalten)
        summe += spalte.Breite;
    return summe;
}

QString DruckListenVorlage::BreitenString() const
{
    QStringList breiten;
    for (const Spalte& spalte : Spalten)
        breiten.append(QString::number(spalte.Breite));
    return breiten.join(u',');
}
