#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libical/ical.h>

#include <memory>

// Calendar files the program writes, read back by an independent reader:
// libical (package libical-dev, in scripts/setup).
namespace IcalLeser
{
// What libical reads from the file: the errors it reports (while reading and
// by its check of the properties RFC 5545 requires) and every event's UID,
// stamp, summary, location, start and end.
struct Gelesen
{
    int Fehler = 0;
    QStringList Fehlertexte;
    QStringList Uids;
    QStringList Stempel;
    QStringList Titel;
    QStringList Orte;
    QStringList Beginn;
    QStringList Ende;
};

inline QString Zeit(icaltimetype t)
{
    return QString::fromLatin1(icaltime_as_ical_string(t));
}

inline Gelesen Lesen(const QByteArray& datei)
{
    Gelesen g;
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> kalender(icalparser_parse_string(datei.constData()),
                                                                           &icalcomponent_free);
    if (!kalender) {
        g.Fehler = -1;
        return g;
    }
    // The check adds an error property for every required property missing
    // and every one that occurs too often.
    icalrestriction_check(kalender.get());
    g.Fehler = icalcomponent_count_errors(kalender.get());
    for (icalcomponent* e = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_XLICERROR_PROPERTY))
            g.Fehlertexte << QString::fromUtf8(icalproperty_get_xlicerror(p));
        g.Uids << QString::fromUtf8(icalcomponent_get_uid(e));
        g.Stempel << Zeit(icalcomponent_get_dtstamp(e));
        g.Titel << QString::fromUtf8(icalcomponent_get_summary(e));
        g.Orte << QString::fromUtf8(icalcomponent_get_location(e));
        g.Beginn << Zeit(icalcomponent_get_dtstart(e));
        g.Ende << Zeit(icalcomponent_get_dtend(e));
    }
    return g;
}
} // namespace IcalLeser
