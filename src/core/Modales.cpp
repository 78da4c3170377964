#include "core/Modales.h"

#include "core/Dialoge.h"

namespace Modales
{
qint64 SeitenNummer = 0;

namespace
{
// One icon for all questions of this module.
constexpr DialogSymbol FrageSymbol = DialogSymbol::Frage;

DialogAnfrage Frage(const QString& titel, const QString& nachricht, const QString& erklaerung,
                    const QString& standard, const QString& alternativ)
{
    DialogAnfrage anfrage;
    anfrage.Titel = titel;
    anfrage.Symbol = FrageSymbol;
    anfrage.Nachricht = nachricht;
    anfrage.Erklaerung = erklaerung;
    anfrage.StandardKnopf = standard;
    anfrage.AlternativKnopf = alternativ;
    return anfrage;
}

DialogKnopf FrageMitZweiKnoepfen(const QString& titel, const QString& nachricht, const QString& erklaerung,
                                 const QString& standard, const QString& alternativ)
{
    return Dialoge::Zeige(Frage(titel, nachricht, erklaerung, standard, alternativ));
}
} // namespace

bool JaNein(const QString& titel, const QString& nachricht, const QString& erklaerung)
{
    return FrageMitZweiKnoepfen(titel, nachricht, erklaerung, QStringLiteral("Ja"), QStringLiteral("Nein")) ==
        DialogKnopf::Standard;
}

bool NeinJa(const QString& titel, const QString& nachricht, const QString& erklaerung)
{
    return FrageMitZweiKnoepfen(titel, nachricht, erklaerung, QStringLiteral("Nein"), QStringLiteral("Ja")) ==
        DialogKnopf::Standard;
}

DialogKnopf JaNeinAbbrechen(const QString& titel, const QString& nachricht, const QString& erklaerung)
{
    DialogAnfrage anfrage = Frage(titel, nachricht, erklaerung, QStringLiteral("Ja"), QStringLiteral("Nein"));
    anfrage.AbbrechenKnopf = QStringLiteral("Abbrechen");
    return Dialoge::Zeige(anfrage);
}

bool JaNeinEscapeJa(const QString& titel, const QString& nachricht, const QString& erklaerung)
{
    DialogAnfrage anfrage = Frage(titel, nachricht, erklaerung, QStringLiteral("Ja"), QStringLiteral("Nein"));
    anfrage.EscapeKnopf = DialogKnopf::Standard;
    return Dialoge::Zeige(anfrage) == DialogKnopf::Standard;
}

qint64 NurAusgewaehlte()
{
    DialogAnfrage anfrage;
    anfrage.Titel = QStringLiteral("Gesamtliste drucken");
    anfrage.Symbol = FrageSymbol;
    anfrage.Nachricht = QStringLiteral(
        "Sollen nur die ausgewählten oder alle Schülerinnen oder Schüler aus der Gesamtliste gedruckt werden?");
    anfrage.StandardKnopf = QStringLiteral("nur ausgewählte Schüler*innen");
    // The cancel role lies on "alle Schüler*innen"; "Abbrechen" is the third button.
    anfrage.AbbrechenKnopf = QStringLiteral("alle Schüler*innen");
    anfrage.AlternativKnopf = QStringLiteral("Abbrechen");
    switch (Dialoge::Zeige(anfrage)) {
    case DialogKnopf::Standard: return 1;
    case DialogKnopf::Abbrechen: return 2;
    case DialogKnopf::Alternativ: break;
    }
    return 0;
}

qint64 NeueSeiteDialog(qint64 seitenZahl)
{
    SeitenNummer = Dialoge::NeueSeite(seitenZahl);
    // Only a position of the form or -1 leaves this function, whatever the
    // dialog implementation answered.
    if (SeitenNummer < 1 || SeitenNummer > seitenZahl + 1)
        SeitenNummer = -1;
    return SeitenNummer;
}

QString KeineAPODateiText(qint64 apoKennung)
{
    const qint64 jahrgang = 2000 + ((apoKennung % 100) + 100) % 100;
    return QStringLiteral("Im APO-Ordner ist keine geeignete APO-Datei vorhanden.\n"
                          "\n"
                          "Die geöffnete KUVRA-Datei benötigt eine APO-Datei für den Abiturjahrgang %1. "
                          "Entweder eine solche ist im APO-Ordner nicht vorhanden oder sie ist von einer "
                          "älteren Version.\n"
                          "Prüfen Sie auch, ob Sie eine Leseberechtigung für den APO-Ordner haben.")
        .arg(jahrgang);
}

void KeineAPODatei(qint64 apoKennung)
{
    Dialoge::Meldung(KeineAPODateiText(apoKennung));
}

void WarnungmitText(const QString& warnung, const QString& zusatz)
{
    Dialoge::WarnungMitZusatz(warnung, zusatz);
}
} // namespace Modales
