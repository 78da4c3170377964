// Part of FormularBereich: copy, cut and paste through the form clipboard,
// and duplicating the selection in place.

#include "core/Dialoge.h"
#include "forms/FormularBereich.h"
#include "forms/FormularObjektAuswahl.h"

void FormularBereich::Copy()
{
    ObjekteIndizieren();
    auto kopie = FormularObjektAuswahl::Kopie(zAktuelleObjekte);
    kopie->BewegeUm(0, -Oben);
    Formularablage::Zwischenablage().Einfuegen(std::move(kopie));
}

void FormularBereich::Cut()
{
    Copy();
    Loeschen();
}

QString FormularBereich::EinfuegenMeldung(qint64 n, qint64 c)
{
    if (n + c <= 0)
        return QString();
    QString text;
    if (n + c == 1) {
        text = QStringLiteral("Ein Objekt kann nicht in den ausgewählten Formularbereich eingefügt werden") +
            (n == 1 ? QStringLiteral(".")
                    : QStringLiteral(", weil ein Objekt mit diesem Inhalt nur in den Datenbereich eingesetzt werden "
                                     "kann."));
    } else {
        text = QStringLiteral("Einige Objekte können nicht in den ausgewählten Formularbereich eingefügt werden");
        if (n >= 1 && c >= 1)
            text += QStringLiteral(", weil sie gemeinsam zu groß sind oder Objekte mit diesem Inhalt nur in den "
                                   "Datenbereich eingesetzt werden können.");
        else if (c == 0)
            text += QStringLiteral(", weil sie gemeinsam zu groß sind.");
        else
            text += QStringLiteral(", weil Objekte mit diesem Inhalt nur in den Datenbereich eingesetzt werden "
                                   "können.");
    }
    if (n >= 1)
        text += QStringLiteral("\nVersuchen Sie vor dem Einfügen der Objekte den Zielbereich zu vergrößern.");
    return text;
}

void FormularBereich::KopieEinsetzen(FormularObjektAuswahl& kopie)
{
    std::vector<std::unique_ptr<Rechteck>> objekte = kopie.Herausnehmen();
    for (auto o = objekte.rbegin(); o != objekte.rend(); ++o) {
        Rechteck* neu = o->get();
        neu->SetzeVPos(neu->VPos + Oben);
        neu->Aktiv = true;
        neu->NeuesFenster(zFormularfenster);
        FormularObjekte.insert(FormularObjekte.begin(), std::move(*o));
        zAktuelleObjekte.insert(zAktuelleObjekte.begin(), neu);
        ObjektRahmen.Anpassen(*neu);
    }
}

void FormularBereich::Paste()
{
    Deaktivieren();
    auto kopie = Formularablage::Zwischenablage().Anzeigen();
    qint64 passtNicht = 0;
    qint64 nurDaten = 0;
    for (qint64 i = 1; i <= kopie->Anzahl(); ++i) {
        const Rechteck& o = *kopie->Zeige(i);
        const qint64 oben = o.VPos + Oben;
        if (!ImBereich(o.HPos, o.HPos + o.Breite, oben, oben + o.Hoehe))
            ++passtNicht;
        else if (!IstDatenbereich && !o.KopfFussMoeglich())
            ++nurDaten;
    }
    if (passtNicht + nurDaten > 0) {
        Dialoge::Meldung(EinfuegenMeldung(passtNicht, nurDaten));
        return;
    }
    KopieEinsetzen(*kopie);
    if (!zAktuelleObjekte.empty())
        aktuellesObjekt = zAktuelleObjekte.front();
}

void FormularBereich::Klonen()
{
    if (zAktuelleObjekte.empty())
        return;
    ObjekteIndizieren();
    auto kopie = FormularObjektAuswahl::Kopie(zAktuelleObjekte);
    kopie->BewegeUm(0, -Oben);
    Deaktivieren();
    KopieEinsetzen(*kopie);
    aktuellesObjekt = zAktuelleObjekte.front();
    const Rahmen& f = ObjektRahmen;
    if (ImBereich(f.Links + 5, f.Rechts + 5, Oben, Unten))
        ObjekteBewegen(5, 0);
    else
        ObjekteBewegen(-5, 0);
}
