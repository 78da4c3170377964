// The student's regulation-version switch and the predicates on the student
// that forms, conditional texts and part-blockings ask.
#include "student/Schueler.h"

#include "blocking/Kursgruppe.h"
#include "core/HilfsmittelDatum.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"

#include <QDate>

namespace
{
struct Datum
{
    qint64 tag = 0;
    qint64 monat = 0;
    qint64 jahr = 0;
};

// The birth date; false without one, and for a text that is no date as the
// document keeps dates (a two-digit year, a missing field), which makes no
// student of age and gives no birthday.
bool Geburtsdatum(const QString& text, Datum& d)
{
    if (Hilfsmittel::ErzeugeDatumStringAusString(text).isEmpty())
        return false;
    const QDate datum = Hilfsmittel::ErzeugeDateTimeAusString(text).date();
    d = {datum.day(), datum.month(), datum.year()};
    return true;
}
} // namespace

void Schueler::APOaendern(qint64 version)
{
    Basis->APOVersion = version;
    zAktuelleAPO = APOHalter::APODaten ? APOHalter::APODaten->LiefereAktuelleAPO(version) : nullptr;
    GeaendertAPO();
    AbiturStatistik = std::make_shared<AbiturStatistikDaten>(zAktuelleAPO);
    // A number the loaded rule file does not hold leaves the student without
    // a regulation version: nothing can be adapted to it, and the Abitur
    // data follow the course path as they stand.
    if (zAktuelleAPO) {
        if (zAktuelleAPO->APOFaecher && Basis->Sprachen &&
            Basis->Sprachen->ErlaubteFremdsprachenGeaendert(*zAktuelleAPO->APOFaecher))
            GeaendertSprachen();
        if (!Laufbahn->ErlaubteFaecherGeaendert(*zAktuelleAPO)->Leer())
            GeaendertLaufbahn(true);
        for (qint64 n = 0; n <= Laufbahn->FachdatenMax(); ++n)
            Laufbahn->FachdatenZeigen(n)->MarkierungenAnpassen(*zAktuelleAPO);
    }
    AktualisiereAbiturDaten();
    ErmittleMuendlichePruefung();
    ErmittleFremdsprachen();
}

bool Schueler::HatGeburtstag() const
{
    return HatGeburtstag(QDate::currentDate());
}

bool Schueler::HatGeburtstag(const QDate& heute) const
{
    Datum d;
    if (!Geburtsdatum(Basis->Geburtstag, d))
        return false;
    return d.tag == heute.day() && d.monat == heute.month();
}

bool Schueler::IstVolljaehrig() const
{
    return IstVolljaehrig(QDate::currentDate());
}

bool Schueler::IstVolljaehrig(const QDate& heute) const
{
    Datum d;
    if (!Geburtsdatum(Basis->Geburtstag, d))
        return false;
    const qint64 jahre = heute.year() - d.jahr;
    if (jahre > 18)
        return true;
    if (jahre == 18 && d.monat < heute.month())
        return true;
    if (jahre != 18 || d.monat != heute.month())
        return false;
    // The 18th birthday itself counts as adult.
    return d.tag <= heute.day();
}

bool Schueler::InKursgruppeEnthalten(const Kursgruppe& gruppe, qint64 h) const
{
    if (!zAktuelleAPO || !gruppe.APOMenge || !gruppe.APOMenge->Enthalten(zAktuelleAPO->APOVersion))
        return false;
    return Laufbahn->InFachKursenEnthalten(gruppe, h);
}
