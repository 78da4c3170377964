#include "core/HilfsmittelZufallsdaten.h"

#include "core/HilfsmittelDatum.h"
#include "core/Zufall.h"

#include <QDate>

#include <array>

namespace
{
// The entries are numbered from 1 by the draw that selects them.
const std::array<QString, 21> kVornamen = {
    QStringLiteral("Daniel"),    QStringLiteral("Torsten"),   QStringLiteral("Christa"), QStringLiteral("Boris"),
    QStringLiteral("Sebastian"), QStringLiteral("Helena"),    QStringLiteral("Thomas"),  QStringLiteral("Sonja"),
    QStringLiteral("Esther"),    QStringLiteral("Tine"),      QStringLiteral("Petra"),   QStringLiteral("Rolf"),
    QStringLiteral("Frank"),     QStringLiteral("Ralf"),      QStringLiteral("Jan"),     QStringLiteral("Janine"),
    QStringLiteral("Bernd"),     QStringLiteral("Christian"), QStringLiteral("Ingrid"),  QStringLiteral("Karl"),
    QStringLiteral("Elke")};

// The first names that count as male; the others of the list count as female.
const std::array<QString, 12> kMaennlicheVornamen = {
    QStringLiteral("Daniel"), QStringLiteral("Torsten"), QStringLiteral("Boris"),     QStringLiteral("Sebastian"),
    QStringLiteral("Thomas"), QStringLiteral("Rolf"),    QStringLiteral("Frank"),     QStringLiteral("Ralf"),
    QStringLiteral("Jan"),    QStringLiteral("Bernd"),   QStringLiteral("Christian"), QStringLiteral("Karl")};

const std::array<QString, 20> kNamensStaemme = {
    QStringLiteral("Meier"), QStringLiteral("Müller"), QStringLiteral("Peter"), QStringLiteral("Schmidt"),
    QStringLiteral("Ulk"),   QStringLiteral("Mort"),   QStringLiteral("Olf"),   QStringLiteral("Dreh"),
    QStringLiteral("Ser"),   QStringLiteral("Schnel"), QStringLiteral("Til"),   QStringLiteral("Gent"),
    QStringLiteral("Tank"),  QStringLiteral("Berg"),   QStringLiteral("Brom"),  QStringLiteral("Katt"),
    QStringLiteral("Frei"),  QStringLiteral("Kot"),    QStringLiteral("Kur"),   QStringLiteral("Or")};

const std::array<QString, 20> kNamensEndungen = {
    QStringLiteral("schewski"), QStringLiteral("owitz"),  QStringLiteral("manski"), QStringLiteral("hausen"),
    QStringLiteral("hoven"),    QStringLiteral("gruber"), QStringLiteral("huber"),  QStringLiteral("hansen"),
    QStringLiteral("berger"),   QStringLiteral("burger"), QStringLiteral("mann"),   QStringLiteral("ewski"),
    QStringLiteral("schinski"), QStringLiteral("bürger"), QStringLiteral("len"),    QStringLiteral("lowski"),
    QStringLiteral("ova"),      QStringLiteral("bracht"), QStringLiteral("land"),   QStringLiteral("rat")};

const std::array<QString, 6> kOrte = {QStringLiteral("Kralsfeld"), QStringLiteral("Arnsberg"), QStringLiteral("Bochum"),
                                      QStringLiteral("Bottrop"),   QStringLiteral("Köln"),     QStringLiteral("Kamen")};

// "Arnsberg" of the town list has no postcode, and "Lünen" is never drawn as a
// town; both stay as the list has always been, a drawn "Arnsberg" simply gets
// the empty postcode.
struct Postleitzahl
{
    QString Ort;
    QString PLZ;
};
const std::array<Postleitzahl, 6> kPostleitzahlen = {{{QStringLiteral("Kralsfeld"), QStringLiteral("45219")},
                                                      {QStringLiteral("Lünen"), QStringLiteral("44533")},
                                                      {QStringLiteral("Bochum"), QStringLiteral("44892")},
                                                      {QStringLiteral("Bottrop"), QStringLiteral("46243")},
                                                      {QStringLiteral("Köln"), QStringLiteral("51063")},
                                                      {QStringLiteral("Kamen"), QStringLiteral("59174")}}};

// The entry of a list that a draw from 1 to its length selects.
template <std::size_t N>
const QString& Ziehe(const std::array<QString, N>& liste)
{
    return liste[std::size_t(Hilfsmittel::RandInt(1, qint64(N)) - 1)];
}

// Names are compared without regard to letter case, as everywhere in the program.
bool GleicherText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}

namespace Hilfsmittel
{
qint64 RandInt(qint64 a, qint64 b)
{
    return MyRandom().InRange(a, b);
}

QString RandVorname()
{
    return Ziehe(kVornamen);
}

QString RandNachname()
{
    // The stem is drawn first, then the ending.
    const QString stamm = Ziehe(kNamensStaemme);
    return stamm + Ziehe(kNamensEndungen);
}

QString RandOrt()
{
    return Ziehe(kOrte);
}

QString RandPLZ(const QString& ort)
{
    for (const Postleitzahl& eintrag : kPostleitzahlen)
        if (GleicherText(eintrag.Ort, ort))
            return eintrag.PLZ;
    return QString();
}

QString RandDatum(int aktuellesHalbjahr)
{
    // Day before month: the order of the draws is part of what a seeded run repeats.
    const qint64 tag = MyRandom().InRange(1, 28);
    const qint64 monat = MyRandom().InRange(1, 12);
    // Current year - h/2 - 16, the half taken by a division truncated toward
    // zero: 16 to 19 years old, one year older every second half-year.
    const qint64 jahr = (2 * (qint64(QDate::currentDate().year()) - 16) - aktuellesHalbjahr) / 2;
    return ZahlAlsZweistelligerString(tag) + u'.' + ZahlAlsZweistelligerString(monat) + u'.' + QString::number(jahr);
}

QString RandGeschlecht(const QString& vorname)
{
    for (const QString& name : kMaennlicheVornamen)
        if (GleicherText(name, vorname))
            return QStringLiteral("m");
    return QStringLiteral("w");
}
}
