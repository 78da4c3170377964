#include "print/DruckListe.h"

#include "print/Drucker.h"

#include <QFont>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <cmath>

namespace
{
// The number an entry starts with, as far as it reads as one ("50%" is 50,
// "2*" is 2); 0 when it starts with none.
double FuehrendeZahl(const QString& eintrag)
{
    const QString text = eintrag.trimmed();
    qsizetype ende = 0;
    if (ende < text.size() && (text[ende] == u'+' || text[ende] == u'-'))
        ++ende;
    bool ziffern = false;
    bool punkt = false;
    for (; ende < text.size(); ++ende) {
        if (text[ende].isDigit() && text[ende].unicode() < 128)
            ziffern = true;
        else if (text[ende] == u'.' && !punkt)
            punkt = true;
        else
            break;
    }
    if (!ziffern)
        return 0.0;
    return text.left(ende).toDouble();
}

qint64 Abgeschnitten(double wert)
{
    return static_cast<qint64>(std::trunc(wert));
}
} // namespace

DruckListe::DruckListe(QWidget* parent)
    : QTableWidget(parent)
{
    GitterlinienStilSetzen(0);
}

void DruckListe::VorlageEinrichten(const DruckListenVorlage& vorlage)
{
    setRowCount(0);
    setColumnCount(static_cast<int>(vorlage.Spalten.size()) + 1);
    QStringList ueberschriften {QString()};
    for (const DruckListenVorlage::Spalte& spalte : vorlage.Spalten)
        ueberschriften.append(spalte.Ueberschrift.isEmpty() ? QStringLiteral(" ") : spalte.Ueberschrift);
    setHorizontalHeaderLabels(ueberschriften);
    SpaltenBreitenSetzen(QStringLiteral("0,") + vorlage.BreitenString());
    SchriftSetzen(vorlage.Schriftart, vorlage.Schriftgroesse);
    StandardZeilenhoeheSetzen(vorlage.ReihenHoehe);
    if (vorlage.LinienVertikal && vorlage.LinienHorizontal)
        GitterlinienStilSetzen(3);
    else if (vorlage.LinienVertikal)
        GitterlinienStilSetzen(2);
    else if (vorlage.LinienHorizontal)
        GitterlinienStilSetzen(1);
    else
        GitterlinienStilSetzen(0);
}

void DruckListe::SpaltenBreitenSetzen(const QString& breiten)
{
    zSpaltenBreiten = breiten;
    // On screen a width in points becomes pixels; shares and percentages keep
    // Qt's width, and a column of width 0 (the key column) is hidden.
    const QStringList eintraege = breiten.split(u',');
    for (int k = 0; k < columnCount(); ++k) {
        const QString eintrag = k < eintraege.size() ? eintraege[k] : QString();
        const double wert = FuehrendeZahl(eintrag);
        setColumnHidden(k, wert == 0.0);
        if (wert > 0.0 && !eintrag.contains(u'%') && !eintrag.contains(u'*'))
            setColumnWidth(k, static_cast<int>(std::lround(wert * logicalDpiX() / 72.0)));
    }
}

void DruckListe::SchriftSetzen(const QString& name, qint64 punkte)
{
    zSchriftname = name;
    zSchriftgroesse = punkte;
    QFont schrift(name);
    if (punkte > 0)
        schrift.setPointSize(static_cast<int>(punkte));
    setFont(schrift);
}

void DruckListe::StandardZeilenhoeheSetzen(qint64 punkte)
{
    zStandardZeilenhoehe = punkte;
    if (punkte > 0)
        verticalHeader()->setDefaultSectionSize(static_cast<int>(std::lround(punkte * logicalDpiY() / 72.0)));
}

void DruckListe::GitterlinienStilSetzen(qint64 stil)
{
    zGitterlinienStil = stil;
    setShowGrid(stil != 0);
}

qint64 DruckListe::SpaltenAuswerten(const DruckListenVorlage& vorlage, const Drucker& drucker)
{
    const QStringList eintraege = zSpaltenBreiten.split(u',');
    const qint64 letzteSpalte = columnCount() - 1;
    const qint64 tabellenbreite = drucker.HorResPoint(static_cast<double>(vorlage.Gesamtbreite()));

    zHeaderName.clear();
    zStartpunkte.clear();
    zSpaltenbreite.clear();
    zAusrichtung.clear();
    zSpalte.clear();
    zNamensspalte.clear();
    // The share of each star column, 0 for the others.
    QList<double> sternanteil;
    qint64 festeSumme = 0;
    qint64 sterne = 0;
    for (qint64 k = 0; k <= letzteSpalte; ++k) {
        const QString eintrag = k < eintraege.size() ? eintraege[k] : QString();
        const double wert = FuehrendeZahl(eintrag);
        if (wert == 0.0)
            continue;
        qint64 breite = 0;
        double anteil = 0.0;
        if (eintrag.contains(u'%')) {
            breite = Abgeschnitten(wert * static_cast<double>(tabellenbreite) / 100.0);
            festeSumme += breite;
        } else if (eintrag.contains(u'*')) {
            ++sterne;
            anteil = wert;
        } else {
            breite = drucker.HorResPoint(wert);
            festeSumme += breite;
        }
        // List column k shows template column k - 1 (column 0 is the key).
        const qint64 vorlagenSpalte = k - 1;
        zAusrichtung.append(vorlagenSpalte >= 0 && vorlagenSpalte < vorlage.Spalten.size()
                                ? vorlage.Spalten[vorlagenSpalte].Ausrichtung
                                : 0);
        zSpalte.append(k);
        zNamensspalte.append(vorlagenSpalte >= 0 && vorlagenSpalte < vorlage.Spalten.size() &&
                             vorlage.Spalten[vorlagenSpalte].Name);
        const QTableWidgetItem* kopf = horizontalHeaderItem(static_cast<int>(k));
        zHeaderName.append(kopf ? kopf->text() : QString());
        zSpaltenbreite.append(breite);
        sternanteil.append(anteil);
    }

    const double sterneinheit =
        sterne > 0 ? static_cast<double>(tabellenbreite - festeSumme) / static_cast<double>(sterne) : 0.0;
    qint64 laufend = 0;
    for (qsizetype c = 0; c < zSpaltenbreite.size(); ++c) {
        zStartpunkte.append(laufend);
        if (sternanteil[c] != 0.0)
            zSpaltenbreite[c] = Abgeschnitten(sternanteil[c] * sterneinheit);
        laufend += zSpaltenbreite[c];
    }
    return zSpaltenbreite.size() - 1;
}

qint64 DruckListe::ZeilenProSeite(qint64 zeilenhoehe, qint64 obenHoehe, qint64 seitenhoehe)
{
    if (zeilenhoehe <= 0)
        return 1;
    const qint64 frei = seitenhoehe - obenHoehe;
    const qint64 zeilen = frei >= 0 ? frei / zeilenhoehe : -((-frei + zeilenhoehe - 1) / zeilenhoehe);
    return std::max<qint64>(1, zeilen);
}

void DruckListe::MarkierungsfarbeInit(qint64 letzteZeile, qint64 letzteSpalte)
{
    zMarkierungsfarben.clear();
    zLetzteMarkierungsspalte = std::max<qint64>(-1, letzteSpalte);
    for (qint64 z = 0; z <= letzteZeile; ++z)
        zMarkierungsfarben.append(QList<QColor>(zLetzteMarkierungsspalte + 1, QColor(Qt::black)));
}

void DruckListe::MarkierungsfarbeSetzen(qint64 zeile, qint64 spalte, const QColor& farbe)
{
    if (zeile < 0 || spalte < 0 || spalte > zLetzteMarkierungsspalte)
        return;
    while (zMarkierungsfarben.size() <= zeile)
        zMarkierungsfarben.append(QList<QColor>(zLetzteMarkierungsspalte + 1, QColor(Qt::black)));
    zMarkierungsfarben[zeile][spalte] = farbe;
}

QColor DruckListe::Markierungsfarbe(qint64 zeile, qint64 spalte) const
{
    if (zeile < 0 || zeile >= zMarkierungsfarben.size() || spalte < 0 || spalte >= zMarkierungsfarben[zeile].size())
        return QColor(Qt::white);
    return zMarkierungsfarben[zeile][spalte];
}

QString DruckListe::ZellText(qint64 zeile, qint64 spalte) const
{
    const QTableWidgetItem* zelle = item(static_cast<int>(zeile), static_cast<int>(spalte));
    return zelle ? zelle->text() : QString();
}
