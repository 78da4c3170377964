/*
 * Takes a snapshot of the general settings, compares it group by group with the live settings and
 * writes back the groups that differ. Speichern runs the whole step: it settles the question,
 * stores the school name and lets Schreiben copy the rest. Schreiben reports what it copied, and
 * that report decides which messages go out. Snapshot, comparison and copying cover the same
 * settings, so a new one has to be added to all three.
 */
#include "ui/settings/AllgemeineVorgaben.h"

#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "settings/ProgrammEinstellungen.h"

#include <QRegularExpression>

#include <cmath>

AllgemeineVorgaben AllgemeineVorgaben::Aus(const ProgrammEinstellungen& p)
{
    AllgemeineVorgaben v;
    v.ErsterDialog = p.ErsterDialog;
    v.DefizitAnzeigen = p.KursDefizitAnzeigen;
    v.DefizitGrenzeEPH = p.KursDefizitGrenzeEPH;
    v.DefizitGrenzeQ = p.KursDefizitGrenzeQ;
    v.PunkteEAnzeigen = p.PunkteEZeigen;
    v.PunkteQAnzeigen = p.PunkteQZeigen;
    v.Schulname = BasisEinstellungen::Schulname();
    return v;
}

bool AllgemeineVorgaben::ErsterDialogAnders(const ProgrammEinstellungen& p) const
{
    return ErsterDialog != p.ErsterDialog;
}

bool AllgemeineVorgaben::DefiziteAnders(const ProgrammEinstellungen& p) const
{
    return DefizitAnzeigen != p.KursDefizitAnzeigen || DefizitGrenzeEPH != p.KursDefizitGrenzeEPH ||
        DefizitGrenzeQ != p.KursDefizitGrenzeQ;
}

bool AllgemeineVorgaben::LeistungAnders(const ProgrammEinstellungen& p) const
{
    return PunkteEAnzeigen != p.PunkteEZeigen || PunkteQAnzeigen != p.PunkteQZeigen;
}

// Blanks around the typed name do not count as a change: " Abc " equals a stored "Abc".
bool AllgemeineVorgaben::SchulnameAnders() const
{
    return Schulname.trimmed() != BasisEinstellungen::Schulname();
}

bool AllgemeineVorgaben::Anders(const ProgrammEinstellungen& p) const
{
    return ErsterDialogAnders(p) || DefiziteAnders(p) || LeistungAnders(p) || SchulnameAnders();
}

// Each flag is set while its group is copied, because a later comparison with p would find no
// difference. A group is copied whole even if only one of its fields differs.
AllgemeineVorgaben::Wirkung AllgemeineVorgaben::Schreiben(ProgrammEinstellungen& p) const
{
    Wirkung w;
    if (ErsterDialogAnders(p)) {
        p.ErsterDialog = ErsterDialog;
        w.ErsterDialog = true;
    }
    if (DefiziteAnders(p)) {
        p.KursDefizitAnzeigen = DefizitAnzeigen;
        p.KursDefizitGrenzeEPH = DefizitGrenzeEPH;
        p.KursDefizitGrenzeQ = DefizitGrenzeQ;
        w.Defizite = true;
    }
    if (LeistungAnders(p)) {
        p.PunkteEZeigen = PunkteEAnzeigen;
        p.PunkteQZeigen = PunkteQAnzeigen;
        w.Leistung = true;
    }
    return w;
}

Sicherung AllgemeineVorgaben::Speichern(ProgrammEinstellungen& p, bool fragen) const
{
    const Sicherung antwort =
        Speicherfrage(fragen && Anders(p), QStringLiteral("Vorgaben speichern?"),
                      QStringLiteral("Sollen die Änderungen der allgemeinen Vorgaben gespeichert werden?"));
    if (antwort != Sicherung::Geschrieben)
        return antwort;
    // The school name has no flag in Wirkung, so it is compared here, and changing it alone
    // triggers none of the messages below.
    if (SchulnameAnders())
        BasisEinstellungen::SetzeSchulname(Schulname);
    const Wirkung w = Schreiben(p);
    if (w.ErsterDialog)
        KUVRADaten::DateiGeaendert();
    if (w.Defizite) {
        Nachrichtenzentrum::MessageDefizitAnzeigeGeaendert();
        KUVRADaten::DateiGeaendert();
    }
    if (w.Leistung) {
        Nachrichtenzentrum::MessageLeistungsAnzeigeGeaendert();
        KUVRADaten::DateiGeaendert();
    }
    return Sicherung::Geschrieben;
}

qint64 AllgemeineVorgaben::Grenze(const QString& text)
{
    // Text after the number is ignored: " 12abc" gives 12, and "1e3" gives 1 because the pattern
    // knows no exponent.
    static const QRegularExpression zahl(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch treffer = zahl.match(text);
    if (!treffer.hasMatch())
        return 0;
    // The fraction goes before the range test, so "32767.9" is kept as 32767 while "32768" gives
    // 0.
    const double wert = std::trunc(treffer.captured(1).toDouble());
    // The document keeps the limit in a signed 16-bit field.
    if (!std::isfinite(wert) || wert < -32768 || wert > 32767)
        return 0;
    return static_cast<qint64>(wert);
}
