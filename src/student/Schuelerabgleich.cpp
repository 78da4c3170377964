#include "student/Schuelerabgleich.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"

#include <QHash>

#include <algorithm>
#include <functional>

// One compared field: its name in the student window, its value as bytes
// (empty where a record lacks it, so that a subject or text the record does
// not hold compares as its own value) and how the merge takes it over.
struct Schuelerabgleich::Feld
{
    QString Name;
    std::function<QByteArray(const Schueler&)> Wert;
    std::function<void(const Schueler& von, Schueler& nach)> Uebernehmen;
    // Part of the course path, the Abitur data or the languages.
    bool Laufbahn = false;
    // Taken over before every other field (the regulation version, which
    // adapts the course path it is taken into).
    bool Zuerst = false;
};

namespace
{
using Feld = Schuelerabgleich::Feld;

// A present value: never empty, so that it differs from an absent one.
QByteArray Vorhanden(const QByteArray& bytes)
{
    return QByteArray(1, '\1') + bytes;
}

QByteArray Text(const QString& text)
{
    return Vorhanden(text.toUtf8());
}

QByteArray Text(qint64 zahl)
{
    return Vorhanden(QByteArray::number(zahl));
}

// The stored form of a part; empty for a part the record lacks.
template <class T> QByteArray Form(const std::shared_ptr<T>& teil)
{
    if (!teil)
        return {};
    QByteArray bytes;
    Datenstrom strom(&bytes);
    teil->Speichern(strom);
    return Vorhanden(bytes);
}

QByteArray Bild(const QImage& bild)
{
    if (bild.isNull())
        return Vorhanden({});
    const QImage einheitlich = bild.convertToFormat(QImage::Format_ARGB32);
    return Vorhanden(QByteArray::number(einheitlich.width()) + 'x' + QByteArray::number(einheitlich.height()) + ':' +
                     QByteArray(reinterpret_cast<const char*>(einheitlich.constBits()), einheitlich.sizeInBytes()));
}

// A text or number of the personal data.
template <class T> Feld Basisfeld(const char* name, T Basisdaten::*feld)
{
    return {QString::fromUtf8(name), [feld](const Schueler& s) { return Text(s.Basis.get()->*feld); },
            [feld](const Schueler& von, Schueler& nach) { nach.Basis.get()->*feld = von.Basis.get()->*feld; }};
}

template <class T> Feld Teilfeld(const char* name, std::shared_ptr<T> Basisdaten::*teil, bool laufbahn = false)
{
    Feld f {QString::fromUtf8(name), [teil](const Schueler& s) { return Form(s.Basis.get()->*teil); },
            [teil](const Schueler& von, Schueler& nach) {
                const auto& quelle = von.Basis.get()->*teil;
                nach.Basis.get()->*teil = quelle ? quelle->Clone() : nullptr;
            }};
    f.Laufbahn = laufbahn;
    return f;
}

// The subject rows of a course path by a key of their own: the abbreviation
// (letter case ignored) and, for a subject the path holds more than once,
// its occurrence.
QList<std::pair<QString, qint64>> Fachschluessel(const LaufbahnDaten& laufbahn)
{
    QList<std::pair<QString, qint64>> schluessel;
    QHash<QString, int> gezaehlt;
    for (qint64 i = 0; i <= laufbahn.FachdatenMax(); ++i) {
        const FachDatenPtr f = laufbahn.FachdatenZeigen(i);
        const QString kuerzel = f ? f->Fachkuerzel.toUpper() : QString();
        const int n = gezaehlt[kuerzel]++;
        schluessel.append({n == 0 ? kuerzel : kuerzel + QLatin1Char('#') + QString::number(n + 1), i});
    }
    return schluessel;
}

qint64 FachIndex(const LaufbahnDaten& laufbahn, const QString& schluessel)
{
    for (const auto& [s, i] : Fachschluessel(laufbahn))
        if (s == schluessel)
            return i;
    return -1;
}

QString HalbjahrKuerzel(qint64 h)
{
    const QString kuerzel = APOHalter::APODaten ? APOHalter::APODaten->HalbjahrKuerzel(h) : QString();
    return kuerzel.isEmpty() ? QString::number(h) : kuerzel;
}

FachDatenPtr FachVon(const Schueler& s, const QString& schluessel)
{
    const qint64 i = FachIndex(*s.Laufbahn, schluessel);
    return i < 0 ? nullptr : s.Laufbahn->FachdatenZeigen(i);
}

// A row without a course in a half-year is stored with a course not taken:
// the two compare alike.
KursPtr NichtBelegt()
{
    auto kurs = std::make_shared<Kurs>();
    kurs->vorhanden = false;
    return kurs;
}

// The course of the subject in half-year h as the document stores it;
// nullptr where the record lacks the subject or the half-year.
KursPtr KursVon(const Schueler& s, const QString& schluessel, qint64 h)
{
    const FachDatenPtr f = FachVon(s, schluessel);
    if (!f || h < 1 || h > f->HalbjahrMax())
        return nullptr;
    const KursPtr kurs = f->KursZeigen(h);
    return kurs ? kurs : NichtBelegt();
}

// The same course of a record that takes a value: a missing course of the
// row is entered first, so that the value goes into the record.
KursPtr KursZumSchreiben(Schueler& s, const QString& schluessel, qint64 h)
{
    const FachDatenPtr f = FachVon(s, schluessel);
    if (!f || h < 1 || h > f->HalbjahrMax())
        return nullptr;
    if (!f->KursZeigen(h))
        f->KursEintragen(h, NichtBelegt());
    return f->KursZeigen(h);
}

// The plan of a subject: whether the path holds it, its markings and which
// courses it takes with which markings. The grades and the other entries of
// its courses are fields of their own, so that a list writing a grade and a
// window changing the plan are no conflict.
Feld Fachplanfeld(const QString& schluessel, const QString& kuerzel)
{
    Feld f {QStringLiteral("Fach %1").arg(kuerzel),
            [schluessel](const Schueler& s) {
                const FachDatenPtr fach = FachVon(s, schluessel);
                if (!fach)
                    return QByteArray();
                QByteArray bytes;
                Datenstrom strom(&bytes);
                fach->Fachmarkierung->Speichern(strom);
                for (qint64 h = 1; h <= fach->HalbjahrMax(); ++h) {
                    const KursPtr kurs = KursVon(s, schluessel, h);
                    strom.SchreibeBool(kurs->vorhanden);
                    kurs->Markierung->Speichern(strom);
                }
                return Vorhanden(fach->Fachkuerzel.toUtf8() + '\0' + bytes);
            },
            [schluessel](const Schueler& von, Schueler& nach) {
                const qint64 ziel = FachIndex(*nach.Laufbahn, schluessel);
                const FachDatenPtr quelle = FachVon(von, schluessel);
                if (!quelle) {
                    if (ziel >= 0)
                        nach.Laufbahn->FachdatenLoeschen(ziel);
                    return;
                }
                const FachDatenPtr zeile = ziel < 0 ? nullptr : nach.Laufbahn->FachdatenZeigen(ziel);
                if (!zeile) {
                    // A subject new to the record comes with its courses whole.
                    if (ziel >= 0)
                        nach.Laufbahn->FachdatenErsetzen(quelle->Clone(), ziel);
                    else
                        nach.Laufbahn->FachdatenEinfuegen(quelle->Clone());
                    return;
                }
                // The row stays the record's own, so that its courses keep
                // their grades and entries and whoever shows them keeps them.
                zeile->Fachkuerzel = quelle->Fachkuerzel;
                zeile->Fachmarkierung = quelle->Fachmarkierung->Clone();
                for (qint64 h = 1; h <= quelle->HalbjahrMax(); ++h) {
                    const KursPtr q = KursVon(von, schluessel, h);
                    const KursPtr z = KursZumSchreiben(nach, schluessel, h);
                    if (!q || !z)
                        continue;
                    z->vorhanden = q->vorhanden;
                    z->Markierung = q->Markierung->Clone();
                }
            }};
    f.Laufbahn = true;
    return f;
}

// One entry of the course of a subject in one half-year, named as the
// course ("Fach D (Q1.1)"): the value is empty where the record lacks the
// subject, which the plan of the subject, taken first, brings or removes.
Feld Kursfeld(const QString& schluessel, const QString& name, qint64 h,
              std::function<QByteArray(const Kurs&)> wert, std::function<void(const Kurs& von, Kurs& nach)> nehmen)
{
    Feld f {name,
            [schluessel, h, wert](const Schueler& s) {
                const KursPtr kurs = KursVon(s, schluessel, h);
                return kurs ? Vorhanden(wert(*kurs)) : QByteArray();
            },
            [schluessel, h, nehmen](const Schueler& von, Schueler& nach) {
                const KursPtr quelle = KursVon(von, schluessel, h);
                const KursPtr ziel = quelle ? KursZumSchreiben(nach, schluessel, h) : nullptr;
                if (ziel)
                    nehmen(*quelle, *ziel);
            }};
    f.Laufbahn = true;
    return f;
}

QByteArray Zusatznote(const Kurs& kurs, const QString& id)
{
    const KursZusatzNotePtr note = kurs.ZusatzNoten ? kurs.ZusatzNoten->SucheZusatzNote(id) : nullptr;
    return note ? Vorhanden(note->Note.toUtf8()) : QByteArray();
}

// The fields of one subject of the course path: its plan, then per half-year
// the grade, the absences, the note and each additional grade of its course.
void Fachfelder(std::vector<Feld>& felder, const QString& schluessel, const QString& kuerzel,
                const std::vector<const Schueler*>& schueler)
{
    felder.push_back(Fachplanfeld(schluessel, kuerzel));
    qint64 halbjahre = 0;
    for (const Schueler* s : schueler)
        if (const FachDatenPtr f = FachVon(*s, schluessel))
            halbjahre = std::max(halbjahre, f->HalbjahrMax());
    for (qint64 h = 1; h <= halbjahre; ++h) {
        const QString name = QStringLiteral("Fach %1 (%2)").arg(kuerzel, HalbjahrKuerzel(h));
        felder.push_back(Kursfeld(
            schluessel, name, h, [](const Kurs& k) { return k.Note.toUtf8(); },
            [](const Kurs& von, Kurs& nach) { nach.Note = von.Note; }));
        felder.push_back(Kursfeld(
            schluessel, name, h,
            [](const Kurs& k) { return QByteArray::number(k.Fehl) + '/' + QByteArray::number(k.UnentFehl); },
            [](const Kurs& von, Kurs& nach) {
                nach.Fehl = von.Fehl;
                nach.UnentFehl = von.UnentFehl;
            }));
        felder.push_back(Kursfeld(
            schluessel, name, h, [](const Kurs& k) { return k.ZusatzInfo.toUtf8(); },
            [](const Kurs& von, Kurs& nach) { nach.ZusatzInfo = von.ZusatzInfo; }));
        // The additional grades by the identifier of their kind.
        QStringList arten;
        for (const Schueler* s : schueler) {
            const KursPtr kurs = KursVon(*s, schluessel, h);
            for (qint64 i = 0; kurs && kurs->ZusatzNoten && i <= kurs->ZusatzNoten->MaxZusatzNoten(); ++i)
                if (const KursZusatzNotePtr note = kurs->ZusatzNoten->ZeigeZusatzNote(i);
                    note && !arten.contains(note->ID))
                    arten << note->ID;
        }
        for (const QString& id : arten)
            felder.push_back(Kursfeld(
                schluessel, name, h, [id](const Kurs& k) { return Zusatznote(k, id); },
                [id](const Kurs& von, Kurs& nach) {
                    const KursZusatzNotePtr quelle = von.ZusatzNoten ? von.ZusatzNoten->SucheZusatzNote(id) : nullptr;
                    const KursZusatzNotePtr ziel = nach.ZusatzNoten ? nach.ZusatzNoten->SucheZusatzNote(id) : nullptr;
                    if (ziel)
                        ziel->Note = quelle ? quelle->Note : QString();
                }));
    }
}

Feld Abiturfeld(qint64 k)
{
    Feld f {QStringLiteral("Abiturfach %1").arg(k),
            [k](const Schueler& s) {
                const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(k);
                if (!a)
                    return QByteArray();
                // Whether an oral examination is scheduled follows from the
                // grades and is derived again, so it is no one's edit.
                return Vorhanden(a->Kuerzel.toUtf8() + '\0' + char(a->freiwillig) + a->NoteSchriftlich.toUtf8() +
                                 '\0' + a->NoteMuendlich().toUtf8());
            },
            [k](const Schueler& von, Schueler& nach) {
                nach.Abitur->zAbiturFaecher[size_t(k - 1)] = von.Abitur->Clone()->zAbiturFaecher[size_t(k - 1)];
            }};
    f.Laufbahn = true;
    return f;
}

QString Textname(qint64 id)
{
    const std::shared_ptr<Textdaten> module = Dokumentzugang::Dokument().Basistexte();
    const TextBausteinPtr modul = module ? module->ZeigeBausteinZurID(id) : nullptr;
    return modul ? QStringLiteral("Text „%1“").arg(modul->Bezeichnung) : QStringLiteral("Text %1").arg(id);
}

qint64 TextIndex(const SchuelerTextdaten& texte, qint64 id)
{
    for (qint64 i = 0; i <= texte.MaxBausteine(); ++i)
        if (const SchuelerTextBausteinPtr b = texte.ZeigeBaustein(i); b && b->ID == id)
            return i;
    return -1;
}

Feld Textfeld(qint64 id)
{
    return {Textname(id),
            [id](const Schueler& s) {
                const SchuelerTextBausteinPtr b = s.TextBausteine->ZeigeBausteinZurID(id);
                return b ? Vorhanden(char(b->Vorhanden) + b->derText.toUtf8()) : QByteArray();
            },
            [id](const Schueler& von, Schueler& nach) {
                const SchuelerTextBausteinPtr quelle = von.TextBausteine->ZeigeBausteinZurID(id);
                const qint64 ziel = TextIndex(*nach.TextBausteine, id);
                if (!quelle) {
                    if (ziel >= 0)
                        nach.TextBausteine->Loeschen(ziel);
                } else if (ziel >= 0) {
                    const SchuelerTextBausteinPtr b = nach.TextBausteine->ZeigeBaustein(ziel);
                    b->Vorhanden = quelle->Vorhanden;
                    b->derText = quelle->derText;
                } else {
                    nach.TextBausteine->Anfuegen(quelle->Clone());
                }
            }};
}

// Every compared field of the three records, in the order of the window's tabs.
std::vector<Feld> Felder(const Schueler& basis, const Schueler& kopie, const Schueler& gespeichert)
{
    std::vector<Feld> felder {
        Basisfeld("Name", &Basisdaten::Name),
        Basisfeld("Vornamen", &Basisdaten::Vornamen),
        Basisfeld("Rufname", &Basisdaten::Rufname),
        Basisfeld("Straße", &Basisdaten::Strasse),
        Basisfeld("PLZ", &Basisdaten::PLZ),
        Basisfeld("Ort", &Basisdaten::Ort),
        Basisfeld("Geburtsdatum", &Basisdaten::Geburtstag),
        Basisfeld("Geburtsort", &Basisdaten::Geburtsort),
        Basisfeld("Konfession", &Basisdaten::Konfession),
        Basisfeld("Geschlecht", &Basisdaten::Geschlecht),
    };
    Feld apo {QStringLiteral("APO-GOSt"), [](const Schueler& s) { return Text(s.Basis->APOVersion); },
              [](const Schueler& von, Schueler& nach) {
                  if (nach.Basis->APOVersion != von.Basis->APOVersion)
                      nach.APOaendern(von.Basis->APOVersion);
              }};
    apo.Laufbahn = true;
    apo.Zuerst = true;
    felder.push_back(std::move(apo));
    felder.push_back(Basisfeld("Eintritt Sek II (Datum)", &Basisdaten::SekIIEintritt));
    felder.push_back(Basisfeld("Eintritt Sek II (Jahrgang)", &Basisdaten::SekIIEintrittJahrgang));
    felder.push_back({QStringLiteral("wiederholte Halbjahre"),
                      [](const Schueler& s) {
                          return s.Basis->SekIIWiederholt ? Text(s.Basis->SekIIWiederholt->Ausgeben()) : QByteArray();
                      },
                      [](const Schueler& von, Schueler& nach) {
                          const MengePtr& m = von.Basis->SekIIWiederholt;
                          nach.Basis->SekIIWiederholt = m ? m->Clone() : nullptr;
                      }});
    felder.push_back({QStringLiteral("SchildKennung"), [](const Schueler& s) { return Text(s.SchildKennung); },
                      [](const Schueler& von, Schueler& nach) { nach.SchildKennung = von.SchildKennung; }});
    felder.push_back(Basisfeld("Notizen", &Basisdaten::Merkmal));
    felder.push_back({QStringLiteral("Foto"), [](const Schueler& s) { return Bild(s.Basis->Bild); },
                      [](const Schueler& von, Schueler& nach) { nach.Basis->Bild = von.Basis->Bild; }});
    felder.push_back({QStringLiteral("Importkennung"), [](const Schueler& s) { return Text(s.BID); },
                      [](const Schueler& von, Schueler& nach) { nach.BID = von.BID; }});

    // The course path, subject by subject, in the order of the copy and then
    // of the rows only the stored record or the base holds.
    QStringList schluessel;
    QHash<QString, QString> kuerzel;
    for (const Schueler* s : {&kopie, &gespeichert, &basis})
        for (const auto& [k, i] : Fachschluessel(*s->Laufbahn))
            if (!kuerzel.contains(k)) {
                schluessel << k;
                const FachDatenPtr f = s->Laufbahn->FachdatenZeigen(i);
                kuerzel.insert(k, f ? f->Fachkuerzel : QString());
            }
    for (const QString& k : schluessel)
        Fachfelder(felder, k, kuerzel.value(k), {&kopie, &gespeichert, &basis});

    for (qint64 k = 1; k <= Abiturdaten::Faecher; ++k)
        felder.push_back(Abiturfeld(k));
    Feld lernleistung {QStringLiteral("Besondere Lernleistung"),
                       [](const Schueler& s) {
                           return Vorhanden(char(s.Abitur->mitLernleistung) + s.Abitur->NoteLernleistung.toUtf8());
                       },
                       [](const Schueler& von, Schueler& nach) {
                           nach.Abitur->mitLernleistung = von.Abitur->mitLernleistung;
                           nach.Abitur->NoteLernleistung = von.Abitur->NoteLernleistung;
                       }};
    lernleistung.Laufbahn = true;
    felder.push_back(std::move(lernleistung));

    // The texts by the identifier of their module.
    QList<qint64> ids;
    for (const Schueler* s : {&kopie, &gespeichert, &basis})
        for (qint64 i = 0; i <= s->TextBausteine->MaxBausteine(); ++i)
            if (const SchuelerTextBausteinPtr b = s->TextBausteine->ZeigeBaustein(i); b && !ids.contains(b->ID))
                ids << b->ID;
    for (qint64 id : ids)
        felder.push_back(Textfeld(id));

    felder.push_back(Teilfeld("Fehlstunden", &Basisdaten::Fehlstd));

    // The report-card entries by kind and half-year.
    const std::pair<const char*, Zeugnisdaten::Eintraege Zeugnisdaten::*> zeugnis[] = {
        {"Zusätzliche Unterrichtsveranstaltungen", &Zeugnisdaten::Unterrichtsveranstaltungen},
        {"Leistungsbereitschaft", &Zeugnisdaten::Leistung},
        {"Zuverlässigkeit/Sorgfalt", &Zeugnisdaten::Sorgfalt},
        {"Selbstständigkeit", &Zeugnisdaten::Selbststaendigkeit},
        {"Verantwortungsbereitschaft", &Zeugnisdaten::Verantwortung},
        {"Konfliktfähigkeit", &Zeugnisdaten::Konflikt},
        {"Kooperationsfähigkeit", &Zeugnisdaten::Kooperation},
        {"Sozialverhalten", &Zeugnisdaten::Sozialverhalten},
        {"Bemerkungen", &Zeugnisdaten::Bemerkungen},
        {"Angaben zum außerunterrichtlichen Engagement", &Zeugnisdaten::Ausserunterricht},
    };
    for (qint64 h = 1; h <= Zeugnisdaten::Halbjahre; ++h)
        for (const auto& art : zeugnis) {
            const size_t i = size_t(h - 1);
            const auto eintraege = art.second;
            felder.push_back({QStringLiteral("%1 (%2)").arg(QString::fromUtf8(art.first), HalbjahrKuerzel(h)),
                              [eintraege, i](const Schueler& s) { return Text((s.Zeugnis.get()->*eintraege)[i]); },
                              [eintraege, i](const Schueler& von, Schueler& nach) {
                                  (nach.Zeugnis.get()->*eintraege)[i] = (von.Zeugnis.get()->*eintraege)[i];
                              }});
        }

    felder.push_back(Teilfeld("Fremdsprachen", &Basisdaten::Sprachen, true));
    felder.push_back(Teilfeld("Sprachfeststellung", &Basisdaten::Feststellung));
    return felder;
}
} // namespace

Schuelerabgleich::Schuelerabgleich(const Schueler& basis, const Schueler& kopie, const Schueler& gespeichert)
    : zKopie(kopie)
    , zGespeichert(gespeichert)
    , zFelder(Felder(basis, kopie, gespeichert))
{
    for (size_t i = 0; i < zFelder.size(); ++i) {
        const Feld& f = zFelder[i];
        const QByteArray b = f.Wert(basis);
        const QByteArray k = f.Wert(kopie);
        const QByteArray g = f.Wert(gespeichert);
        if (g != b)
            zGespeichertGeaendert = true;
        if (k == b) {
            // The copy left the field as it found it: the stored value stands.
            if (g != k)
                zGespeichertBleibt = true;
            continue;
        }
        zVonKopie.push_back(i);
        if (g == k)
            continue;
        zKopieKommt = true;
        zLaufbahnKopie = zLaufbahnKopie || f.Laufbahn;
        // The entries of one course share its name, which is named once.
        if (g != b && !zKonflikte.contains(f.Name))
            zKonflikte << f.Name;
    }
}

Schuelerabgleich::~Schuelerabgleich() = default;

std::shared_ptr<Schueler> Schuelerabgleich::Ergebnis() const
{
    if (KopieGenuegt()) {
        // The stored record's identifiers, whatever the copy was taken with:
        // an import may have given the student the GUID of its file since.
        const std::shared_ptr<Schueler> ergebnis = zKopie.Clone();
        ergebnis->GUID = zGespeichert.GUID;
        ergebnis->internID = zGespeichert.internID;
        return ergebnis;
    }
    const std::shared_ptr<Schueler> ergebnis = zGespeichert.Clone();
    if (!zKopieKommt)
        return ergebnis;
    for (bool zuerst : {true, false})
        for (size_t i : zVonKopie)
            if (zFelder[i].Zuerst == zuerst)
                zFelder[i].Uebernehmen(zKopie, *ergebnis);
    if (zLaufbahnKopie) {
        // The copy's subjects beside the stored record's: what follows from
        // the course path is derived again for the path as merged.
        ergebnis->ErmittleFremdsprachen();
        ergebnis->AktualisiereAbiturDaten();
        ergebnis->ErmittleMuendlichePruefung();
    }
    // Check results found for neither record as merged.
    ergebnis->PruefergebnisseLoeschen();
    ergebnis->GeaendertReset();
    return ergebnis;
}

Schuelerabgleich::Nachgezogen Schuelerabgleich::Nachziehen(Schueler& basis, Schueler& kopie,
                                                           const Schueler& gespeichert)
{
    Nachgezogen n;
    bool eigeneLaufbahn = false;
    // The regulation version first: taken into the copy, it adapts the
    // course path, whose fields are then compared as adapted.
    for (bool zuerst : {true, false})
        for (const Feld& f : Felder(basis, kopie, gespeichert)) {
            if (f.Zuerst != zuerst)
                continue;
            const QByteArray g = f.Wert(gespeichert);
            const QByteArray k = f.Wert(kopie);
            const QByteArray b = f.Wert(basis);
            if (k != g && k != b) {
                // The window's own edit: the copy and the base keep their
                // values, so that a save still names it where the stored
                // record changed it as well.
                eigeneLaufbahn = eigeneLaufbahn || f.Laufbahn;
                continue;
            }
            if (k != g) {
                f.Uebernehmen(gespeichert, kopie);
                n.Etwas = true;
                n.Laufbahn = n.Laufbahn || f.Laufbahn;
            }
            if (b == g)
                continue;
            // The base's course path is not adapted to another version: its
            // subjects agree or not each on their own.
            if (f.Zuerst)
                basis.Basis->APOVersion = gespeichert.Basis->APOVersion;
            else
                f.Uebernehmen(gespeichert, basis);
        }
    kopie.GUID = gespeichert.GUID;
    basis.GUID = gespeichert.GUID;
    if (n.Laufbahn) {
        // What follows from the course path follows the path the copy now
        // holds; where the copy has no course-path edit of its own, it took
        // the stored record's derived values with the rest.
        if (eigeneLaufbahn) {
            kopie.ErmittleFremdsprachen();
            kopie.AktualisiereAbiturDaten();
            kopie.ErmittleMuendlichePruefung();
        }
        kopie.PruefergebnisseLoeschen();
    }
    return n;
}

QString Schuelerabgleich::Hinweis() const
{
    if (!zGespeichertGeaendert)
        return {};
    if (zKonflikte.isEmpty())
        return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert; was dort geändert "
                              "wurde, bleibt erhalten.");
    return QStringLiteral("Inzwischen wurden die Daten auch an anderer Stelle gesichert. „Ja“ überschreibt die "
                          "dort gesicherten Angaben bei: %1. Alles andere dort Geänderte bleibt erhalten.")
        .arg(zKonflikte.join(QStringLiteral(", ")));
}
