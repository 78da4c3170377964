#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class FormularLeinwand;
class Rechteck;

// A set of form objects, the unit that is copied, kept on the form
// clipboard and pasted. Its deep copy copies every object by its own kind
// and keeps only the connections among the objects of the set.
class FormularObjektAuswahl
{
public:
    FormularObjektAuswahl() = default;
    FormularObjektAuswahl(const FormularObjektAuswahl&) = delete;
    FormularObjektAuswahl& operator=(const FormularObjektAuswahl&) = delete;

    qint64 Anzahl() const { return static_cast<qint64>(zSpeicher.size()); }
    // Takes the object itself into the set.
    void Einfuegen(std::unique_ptr<Rechteck> objekt);
    void Reset() { zSpeicher.clear(); }
    // Positions 1 to Anzahl; nullptr outside.
    Rechteck* Zeige(qint64 position) const;
    // Copies of objects that stay where they are: the connections among them
    // are copied, those to objects outside are dropped.
    static std::unique_ptr<FormularObjektAuswahl> Kopie(const std::vector<Rechteck*>& objekte);
    std::unique_ptr<FormularObjektAuswahl> Clone() const;
    void LoescheFenster();
    void Aktivieren();
    void NeuesFenster(FormularLeinwand* fenster);
    void BewegeUm(qint64 dx, qint64 dy);
    // Hands the objects over, first first.
    std::vector<std::unique_ptr<Rechteck>> Herausnehmen();

private:
    std::vector<std::unique_ptr<Rechteck>> zSpeicher;
};

// The one form clipboard of the program: at most one set, never the
// system's clipboard and never stored.
class Formularablage
{
public:
    // The program's clipboard.
    static Formularablage& Zwischenablage();

    // Keeps the set itself in place of the old one, without windows.
    void Einfuegen(std::unique_ptr<FormularObjektAuswahl> auswahl);
    // A deep copy of the set kept; an empty set when none is.
    std::unique_ptr<FormularObjektAuswahl> Anzeigen() const;
    bool Leer() const { return !zInhalt; }
    void Leeren() { zInhalt.reset(); }

private:
    std::unique_ptr<FormularObjektAuswahl> zInhalt;
};
