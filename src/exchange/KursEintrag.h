#pragma once

#include <QString>

#include <memory>

class Datenstrom;

// One value a teacher entered for a student in a course: the course grade
// ("Note"), the absences ("Fehlstunden", "unentschuldigte Fehlstunden"), the
// remark ("Hinweis"), each with an empty ID, or an additional grade, whose ID
// is the identifier of its kind and whose label is the kind's name.
class KursEintrag
{
public:
    KursEintrag(const QString& id, const QString& bezeichnung, const QString& wert);
    // Reads the short strings ID, label and value, in this order.
    explicit KursEintrag(Datenstrom& strom);

    bool Speichern(Datenstrom& strom) const;
    std::shared_ptr<KursEintrag> Clone() const;

    // The fewest bytes of a stored entry: three empty short strings.
    static constexpr qint64 MindestBytes = 3;

    QString datum;
    QString ID;
    QString Bezeichnung;
};

using KursEintragPtr = std::shared_ptr<KursEintrag>;
