#include "settings/Transfertabelle.h"

#include "core/Datenstrom.h"

namespace
{
const QString kPlatzhalter = QStringLiteral("???");

bool Gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Field j (from 1) of fields split at "*"; missing fields are empty.
QString Feld(const QStringList& felder, qint64 j)
{
    return j >= 1 && j <= felder.size() ? felder.at(j - 1) : QString();
}
} // namespace

Transfertabelle::Transfertabelle()
    : zDaten {QStringLiteral("Eingabe*Ergebnis")}
    , Bezeichnung(QStringLiteral("Neuer Konverter"))
{
}

Transfertabelle::Transfertabelle(Datenstrom& strom)
{
    Bezeichnung = strom.LesePString();
    EingabeSpaltenZahl = strom.LeseInt16();
    const qint64 reihen = strom.LeseInt16();
    // The heading and the data rows follow; each takes at least its length byte.
    const qint64 texte = qMax<qint64>(0, reihen + 1);
    if (!strom.PruefeAnzahl(texte, 1))
        return;
    for (qint64 i = 0; i < texte && strom.Ok(); ++i)
        zDaten.append(strom.LesePString());
    if (zDaten.isEmpty())
        zDaten.append(QString());
    ReihenAnzahl = zDaten.size() - 1;
}

bool Transfertabelle::Speichern(Datenstrom& strom) const
{
    // The stored row count always matches the row texts that follow.
    const QStringList zeilen = zDaten.isEmpty() ? QStringList {QString()} : zDaten;
    bool ok = strom.SchreibePStringGekuerzt(Bezeichnung) && strom.SchreibeInt16(EingabeSpaltenZahl) &&
        strom.SchreibeInt16(zeilen.size() - 1);
    for (qsizetype i = 0; ok && i < zeilen.size(); ++i)
        ok = strom.SchreibePStringGekuerzt(zeilen.at(i));
    return ok;
}

std::shared_ptr<Transfertabelle> Transfertabelle::Clone() const
{
    auto kopie = std::make_shared<Transfertabelle>();
    kopie->Bezeichnung = Bezeichnung;
    kopie->EingabeSpaltenZahl = EingabeSpaltenZahl;
    kopie->SetzeUeberschrift(ZeigeUeberschrift());
    for (qint64 i = 1; i <= ReihenAnzahl; ++i)
        kopie->ZeileAnhaengen(ZeigeReihe(i));
    return kopie;
}

void Transfertabelle::ZeileAnhaengen(const QString& zeile)
{
    if (zDaten.isEmpty())
        zDaten.append(QString());
    zDaten.append(zeile);
    ReihenAnzahl = zDaten.size() - 1;
}

void Transfertabelle::SetzeUeberschrift(const QString& zeile)
{
    if (zDaten.isEmpty())
        zDaten.append(zeile);
    else
        zDaten[0] = zeile;
}

void Transfertabelle::Reset()
{
    const QString ueberschrift = ZeigeUeberschrift();
    zDaten = QStringList {ueberschrift};
    ReihenAnzahl = 0;
}

QString Transfertabelle::Ergebnis(const QString& eingabe) const
{
    const qint64 n = EingabeSpaltenZahl;
    const QStringList werte = eingabe.split(u'*');
    for (qint64 r = 1; r <= ReihenAnzahl; ++r) {
        const QStringList felder = ZeigeReihe(r).split(u'*');
        const QString ergebnis = Feld(felder, n + 1);
        QString gebaut;
        bool passt = true;
        for (qint64 j = 1; j <= n; ++j) {
            // Beyond the row's own fields every key is a wildcard that takes
            // the input's value, and nothing can end the lookup any more: the
            // row matches exactly when the joined text does. Each further
            // column adds at least its "*", so once the text is longer than
            // the input the row cannot match, however many key columns the
            // file gives.
            if (j > felder.size() && gebaut.size() > eingabe.size()) {
                passt = false;
                break;
            }
            QString k = Feld(felder, j);
            if (k == kPlatzhalter) {
                if (ergebnis.contains(kPlatzhalter)) {
                    QString ersetzt = ergebnis;
                    return ersetzt.replace(ersetzt.indexOf(kPlatzhalter), kPlatzhalter.size(), Feld(werte, j));
                }
                k = Feld(werte, j);
            }
            if (k.isEmpty())
                k = Feld(werte, j);
            gebaut += k;
            gebaut += u'*';
        }
        if (passt && Gleich(gebaut, eingabe))
            return ergebnis;
    }
    return QString();
}

bool Transfertabelle::GleicherInhalt(const Transfertabelle& andere) const
{
    if (EingabeSpaltenZahl != andere.EingabeSpaltenZahl || ReihenAnzahl != andere.ReihenAnzahl)
        return false;
    for (qint64 i = 0; i <= ReihenAnzahl; ++i) {
        if (!Gleich(ZeigeReihe(i), andere.ZeigeReihe(i)))
            return false;
    }
    return true;
}
