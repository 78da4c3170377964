#pragma once

#include "core/Datenstrom.h"
#include "settings/Anzahllisten.h"

#include <QList>
#include <QString>

#include <memory>

// The shape the document's collections of named records share (transfer
// tables, text modules, kinds of additional grades, if-then modules): an
// ordered list numbered from 0, whose size is given as the last position (-1
// when empty); lookups by name compare whole texts without regard to letter
// case and take the lowest position; the stored form is a signed 16-bit count
// followed by the elements.
//
// Elements are shared: Anfuegen keeps the element it is given and the
// accessors hand out the stored element itself; only Clone copies. A position
// outside the list changes nothing: accessors give nullptr or the empty text,
// Loeschen and Verschieben answer false.
//
// Sammlung is the deriving collection (its own Anfuegen is used when reading
// and copying); Element has a text Bezeichnung, Speichern and Clone.
template <typename Sammlung, typename Element>
class NummerierteSammlung
{
public:
    using ElementPtr = std::shared_ptr<Element>;

    // The last position; -1 when the collection is empty.
    qint64 Letzte() const { return zElemente.size() - 1; }
    qint64 Groesse() const { return zElemente.size(); }

    void Anfuegen(const ElementPtr& element)
    {
        if (element)
            zElemente.append(element);
    }

    bool Loeschen(qint64 index)
    {
        if (!Gueltig(index))
            return false;
        zElemente.removeAt(index);
        return true;
    }

    // The name of the element at index; empty outside the list.
    QString Bezeichnung(qint64 index) const
    {
        const ElementPtr element = Zeige(index);
        return element ? element->Bezeichnung : QString();
    }

    // The element at index; nullptr outside the list.
    ElementPtr Zeige(qint64 index) const { return Gueltig(index) ? zElemente.at(index) : nullptr; }

    // Moves the element at von so that it stands at nach of the result (a move,
    // not a swap). Both positions must lie in the list as it is.
    bool Verschieben(qint64 von, qint64 nach)
    {
        if (!Gueltig(von) || !Gueltig(nach))
            return false;
        zElemente.move(von, nach);
        return true;
    }

    ElementPtr ZeigeZurBezeichnung(const QString& name) const { return Zeige(IndexZurBezeichnung(name)); }

    // The lowest position whose element carries the name; -1 when none does.
    qint64 IndexZurBezeichnung(const QString& name) const
    {
        for (qsizetype i = 0; i < zElemente.size(); ++i) {
            if (zElemente.at(i)->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }

    // Writes the count and the elements; false when the collection holds more
    // than a signed 16-bit count can say, or an element's writer fails.
    bool Speichern(Datenstrom& strom) const { return Anzahllisten::Schreiben(strom, zElemente); }

protected:
    NummerierteSammlung() = default;

    // Reads the stored count and the elements, each taking at least mindestBytes;
    // lies(strom, nummer) reads the element at stored position nummer (from 1).
    // Elements with an empty name are read in full and dropped when asked to.
    template <typename Lies>
    void Lesen(Datenstrom& strom, qint64 mindestBytes, Lies&& lies, bool namenloseVerwerfen)
    {
        Anzahllisten::Lesen(strom, mindestBytes, lies, [this, namenloseVerwerfen](const ElementPtr& element) {
            if (element && !(namenloseVerwerfen && element->Bezeichnung.isEmpty()))
                static_cast<Sammlung*>(this)->Anfuegen(element);
        });
    }

    // A new collection with a deep copy of every element, in order.
    std::shared_ptr<Sammlung> KopieDerElemente() const
    {
        auto kopie = std::make_shared<Sammlung>();
        for (const ElementPtr& element : zElemente)
            kopie->Anfuegen(element->Clone());
        return kopie;
    }

    QList<ElementPtr> zElemente;

private:
    bool Gueltig(qint64 index) const { return index >= 0 && index < zElemente.size(); }
};
