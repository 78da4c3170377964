#pragma once

#include "print/DruckDialoge.h"
#include "print/DruckFlaeche.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

// One call on a recording surface, with the drawing state it was made in.
struct Aufruf
{
    enum Art { Text, TextGekuerzt, Linie, Rechteck, Fuellung, Bild, Seite };
    Art art = Text;
    QString text;
    double x = 0, y = 0;
    // Line: the end point; rectangle, fill and picture: width and height.
    double x2 = 0, y2 = 0;
    // The width a shortened text is limited to.
    double grenze = 0;
    QColor farbe;
    QString schrift;
    qint64 groesse = 0;
    bool fett = false, kursiv = false, unterstrichen = false;
    double stift = 0;
    QSize bildgroesse;
};

// What a job drew, and how the recording surface measures: a text's width is
// its entry in Breiten or ZeichenBreite per character; height and ascent are
// fixed. Shared between the test and the surfaces the dialogs create, so it
// outlives the job.
struct Druckprotokoll
{
    QList<Aufruf> Aufrufe;
    QHash<QString, double> Breiten;
    double ZeichenBreite = 10;
    double Hoehe = 20;
    double Ascent = 15;
    qint64 Erste = 1;
    qint64 Letzte = DruckFlaeche::AlleSeiten;

    QList<Aufruf> Nur(Aufruf::Art art) const
    {
        QList<Aufruf> gefiltert;
        for (const Aufruf& a : Aufrufe)
            if (a.art == art)
                gefiltert.append(a);
        return gefiltert;
    }
    // The texts drawn (plain and shortened), in order.
    QList<Aufruf> Texte() const
    {
        QList<Aufruf> gefiltert;
        for (const Aufruf& a : Aufrufe)
            if (a.art == Aufruf::Text || a.art == Aufruf::TextGekuerzt)
                gefiltert.append(a);
        return gefiltert;
    }
    // The calls of page n (from 1), split at the page breaks.
    QList<Aufruf> AufSeite(int n) const
    {
        QList<Aufruf> seite;
        int aktuell = 1;
        for (const Aufruf& a : Aufrufe) {
            if (a.art == Aufruf::Seite)
                ++aktuell;
            else if (aktuell == n)
                seite.append(a);
        }
        return seite;
    }
};

class Aufzeichnung : public DruckFlaeche
{
public:
    explicit Aufzeichnung(std::shared_ptr<Druckprotokoll> protokoll)
        : zProtokoll(std::move(protokoll))
    {
    }

    void FarbeSetzen(const QColor& farbe) override { zStand.farbe = farbe; }
    void SchriftnameSetzen(const QString& name) override { zStand.schrift = name; }
    void SchriftgroesseSetzen(qint64 einheiten) override { zStand.groesse = einheiten; }
    void StilSetzen(bool fett, bool kursiv, bool unterstrichen) override
    {
        zStand.fett = fett;
        zStand.kursiv = kursiv;
        zStand.unterstrichen = unterstrichen;
    }
    void StiftbreiteSetzen(double breite) override { zStand.stift = breite; }

    void TextZeichnen(const QString& text, double x, double y) override { Aufnehmen(Aufruf::Text, text, x, y); }
    void TextZeichnenGekuerzt(const QString& text, double x, double y, double breite) override
    {
        Aufruf& a = Aufnehmen(Aufruf::TextGekuerzt, text, x, y);
        a.grenze = breite;
    }
    void LinieZeichnen(double x1, double y1, double x2, double y2) override
    {
        Aufnehmen(Aufruf::Linie, QString(), x1, y1, x2, y2);
    }
    void RechteckZeichnen(double x, double y, double b, double h) override
    {
        Aufnehmen(Aufruf::Rechteck, QString(), x, y, b, h);
    }
    void RechteckFuellen(double x, double y, double b, double h) override
    {
        Aufnehmen(Aufruf::Fuellung, QString(), x, y, b, h);
    }
    void BildZeichnen(const QImage& bild, double x, double y, double b, double h) override
    {
        Aufnehmen(Aufruf::Bild, QString(), x, y, b, h).bildgroesse = bild.size();
    }

    double TextBreite(const QString& text) const override
    {
        return zProtokoll->Breiten.value(text, zProtokoll->ZeichenBreite * static_cast<double>(text.size()));
    }
    double TextHoehe() const override { return zProtokoll->Hoehe; }
    double FontAscent() const override { return zProtokoll->Ascent; }

    void NaechsteSeite() override { Aufnehmen(Aufruf::Seite, QString(), 0, 0); }
    qint64 ErsteSeite() const override { return zProtokoll->Erste; }
    qint64 LetzteSeite() const override { return zProtokoll->Letzte; }

private:
    Aufruf& Aufnehmen(Aufruf::Art art, const QString& text, double x, double y, double x2 = 0, double y2 = 0)
    {
        Aufruf a = zStand;
        a.art = art;
        a.text = text;
        a.x = x;
        a.y = y;
        a.x2 = x2;
        a.y2 = y2;
        zProtokoll->Aufrufe.append(a);
        return zProtokoll->Aufrufe.last();
    }

    std::shared_ptr<Druckprotokoll> zProtokoll;
    Aufruf zStand;
};

// The dialogs of a test: both confirmed unless told otherwise. The page setup
// applies Einrichten to the printer (by default PDF output at 300 dpi on a
// Letter page without margins: 2550 × 3300 units); the print dialog applies
// Auswaehlen. The surface records into Druckprotokoll, or paints on the printer
// when Malen is set.
class TestDruckDialoge : public DruckDialogSchnittstelle
{
public:
    bool SeiteBestaetigen = true;
    bool DruckBestaetigen = true;
    bool Malen = false;
    int Seitendialoge = 0;
    int Druckdialoge = 0;
    std::shared_ptr<Druckprotokoll> Aufgezeichnet = std::make_shared<Druckprotokoll>();
    std::function<void(QPrinter&)> Einrichten = [](QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setResolution(300);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    };
    std::function<void(QPrinter&)> Auswaehlen = [](QPrinter&) {};

    // Paints for real into the PDF file pdf: an A4 portrait page at 300 dpi
    // with margins of 30, 30, 30 and 32 points, as a form is printed.
    void FormularAufPdf(const QString& pdf)
    {
        Malen = true;
        Einrichten = [](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setResolution(300);
            p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(30, 30, 30, 32)));
        };
        Auswaehlen = [pdf](QPrinter& p) { p.setOutputFileName(pdf); };
    }

    bool SeiteEinrichten(QPrinter& drucker) override
    {
        ++Seitendialoge;
        if (!SeiteBestaetigen)
            return false;
        if (Einrichten)
            Einrichten(drucker);
        return true;
    }
    bool Drucken(QPrinter& drucker) override
    {
        ++Druckdialoge;
        if (!DruckBestaetigen)
            return false;
        if (Auswaehlen)
            Auswaehlen(drucker);
        return true;
    }
    std::unique_ptr<DruckFlaeche> FlaecheErzeugen(QPrinter& drucker) override
    {
        if (Malen)
            return DruckDialogSchnittstelle::FlaecheErzeugen(drucker);
        return std::make_unique<Aufzeichnung>(Aufgezeichnet);
    }

    // Installs fresh dialogs for the current test; the next Installieren or
    // Entfernen takes them away again.
    static std::shared_ptr<TestDruckDialoge> Installieren()
    {
        auto dialoge = std::make_shared<TestDruckDialoge>();
        DruckDialoge::Setzen(dialoge);
        return dialoge;
    }
    static void Entfernen() { DruckDialoge::Setzen(nullptr); }
};
