#include "student/Schuelerabgleich.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOHalter.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"
#include "student/Fehlstunden.h"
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
    // The field that carries this one: the plan of the subject of a course
    // entry, whose row the entry needs in the record it is written into; -1
    // for none.
    qint64 Traeger = -1;
    // The field whose number bounds this one's from above (the hours of
    // absence bound the unexcused ones); -1 for none.
    qint64 Obergrenze = -1;
    // The field this switch empties when it is turned off (the grade of the
    // special learning achievement, the oral grade of a volunteered
    // examination); -1 for none.
    qint64 Schaltet = -1;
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
Feld Kursfeld(const QString& schluessel, const QString& name, qint64 h, qint64 plan,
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
    f.Traeger = plan;
    return f;
}

QByteArray Zusatznote(const Kurs& kurs, const QString& id)
{
    const KursZusatzNotePtr note = kurs.ZusatzNoten ? kurs.ZusatzNoten->SucheZusatzNote(id) : nullptr;
    return note ? Vorhanden(note->Note.toUtf8()) : QByteArray();
}

// The fields of one subject of the course path: its plan, then per half-year
// the grade, the absences and the unexcused absences, the note and each
// additional grade of its course, each a field of its own, since a list
// writes each of them on its own.
void Fachfelder(std::vector<Feld>& felder, const QString& schluessel, const QString& kuerzel,
                const std::vector<const Schueler*>& schueler)
{
    const qint64 plan = qint64(felder.size());
    felder.push_back(Fachplanfeld(schluessel, kuerzel));
    qint64 halbjahre = 0;
    for (const Schueler* s : schueler)
        if (const FachDatenPtr f = FachVon(*s, schluessel))
            halbjahre = std::max(halbjahre, f->HalbjahrMax());
    for (qint64 h = 1; h <= halbjahre; ++h) {
        const QString name = QStringLiteral("Fach %1 (%2)").arg(kuerzel, HalbjahrKuerzel(h));
        const auto eintrag = [&](std::function<QByteArray(const Kurs&)> wert,
                                 std::function<void(const Kurs& von, Kurs& nach)> nehmen) {
            felder.push_back(Kursfeld(schluessel, name, h, plan, std::move(wert), std::move(nehmen)));
        };
        eintrag([](const Kurs& k) { return k.Note.toUtf8(); },
                [](const Kurs& von, Kurs& nach) { nach.Note = von.Note; });
        const qint64 fehl = qint64(felder.size());
        eintrag([](const Kurs& k) { return QByteArray::number(k.Fehl); },
                [](const Kurs& von, Kurs& nach) { nach.Fehl = von.Fehl; });
        eintrag([](const Kurs& k) { return QByteArray::number(k.UnentFehl); },
                [](const Kurs& von, Kurs& nach) { nach.UnentFehl = von.UnentFehl; });
        felder.back().Obergrenze = fehl;
        eintrag([](const Kurs& k) { return k.ZusatzInfo.toUtf8(); },
                [](const Kurs& von, Kurs& nach) { nach.ZusatzInfo = von.ZusatzInfo; });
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
            eintrag([id](const Kurs& k) { return Zusatznote(k, id); },
                    [id](const Kurs& von, Kurs& nach) {
                        const KursZusatzNotePtr quelle =
                            von.ZusatzNoten ? von.ZusatzNoten->SucheZusatzNote(id) : nullptr;
                        const KursZusatzNotePtr ziel =
                            nach.ZusatzNoten ? nach.ZusatzNoten->SucheZusatzNote(id) : nullptr;
                        if (ziel)
                            ziel->Note = quelle ? quelle->Note : QString();
                    });
    }
}

// The parts of Abitur subject k, each a field of its own named as the
// subject: the subject, the volunteered oral examination, the written and the
// oral grade. Whether an oral examination is scheduled follows from the
// grades and is derived again, so it is no one's edit.
void Abiturfelder(std::vector<Feld>& felder, qint64 k)
{
    const QString name = QStringLiteral("Abiturfach %1").arg(k);
    const auto teil = [&](std::function<QByteArray(const AbiturFach&)> wert,
                          std::function<void(const AbiturFach& von, AbiturFach& nach)> nehmen) {
        Feld f {name,
                [k, wert](const Schueler& s) {
                    const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(k);
                    return a ? Vorhanden(wert(*a)) : QByteArray();
                },
                [k, nehmen](const Schueler& von, Schueler& nach) {
                    const AbiturFachPtr quelle = von.Abitur->LiefereAbiturfach(k);
                    const AbiturFachPtr ziel = nach.Abitur->LiefereAbiturfach(k);
                    if (quelle && ziel)
                        nehmen(*quelle, *ziel);
                }};
        f.Laufbahn = true;
        felder.push_back(std::move(f));
    };
    teil([](const AbiturFach& a) { return a.Kuerzel.toUtf8(); },
         [](const AbiturFach& von, AbiturFach& nach) {
             // Another subject: the grades and flags of the previous one go,
             // as when the course path makes it the subject.
             if (QString::compare(nach.Kuerzel, von.Kuerzel, Qt::CaseInsensitive) != 0) {
                 nach.Loeschen();
                 nach.Kuerzel = von.Kuerzel;
             }
         });
    const qint64 freiwillig = qint64(felder.size());
    teil([](const AbiturFach& a) { return QByteArray::number(qint64(a.freiwillig)); },
         [](const AbiturFach& von, AbiturFach& nach) { nach.freiwillig = von.freiwillig; });
    teil([](const AbiturFach& a) { return a.NoteSchriftlich.toUtf8(); },
         [](const AbiturFach& von, AbiturFach& nach) { nach.NoteSchriftlich = von.NoteSchriftlich; });
    // The oral grade as it counts: none while no oral examination takes place.
    felder[size_t(freiwillig)].Schaltet = qint64(felder.size());
    teil([](const AbiturFach& a) { return a.NoteMuendlich().toUtf8(); },
         [](const AbiturFach& von, AbiturFach& nach) { nach.SetzeMuendlicheNote(von.NoteMuendlich()); });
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
        Abiturfelder(felder, k);
    // The special learning achievement: the box and the grade.
    Feld angemeldet {
        QStringLiteral("Besondere Lernleistung"),
        [](const Schueler& s) { return Text(qint64(s.Abitur->mitLernleistung)); },
        [](const Schueler& von, Schueler& nach) { nach.Abitur->mitLernleistung = von.Abitur->mitLernleistung; }};
    angemeldet.Laufbahn = true;
    angemeldet.Schaltet = qint64(felder.size()) + 1;
    felder.push_back(std::move(angemeldet));
    Feld lernleistung {
        QStringLiteral("Besondere Lernleistung"), [](const Schueler& s) { return Text(s.Abitur->NoteLernleistung); },
        [](const Schueler& von, Schueler& nach) { nach.Abitur->NoteLernleistung = von.Abitur->NoteLernleistung; }};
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

    // The hand-kept absence totals: the switch, and per half-year the hours
    // and the unexcused hours.
    felder.push_back(
        {QStringLiteral("Fehlstunden manuell"),
         [](const Schueler& s) { return Text(qint64(s.Basis->Fehlstd->Manuell)); },
         [](const Schueler& von, Schueler& nach) { nach.Basis->Fehlstd->Manuell = von.Basis->Fehlstd->Manuell; }});
    qint64 fehlHalbjahre = 0;
    for (const Schueler* s : {&kopie, &gespeichert, &basis})
        fehlHalbjahre = std::max<qint64>(fehlHalbjahre, s->Basis->Fehlstd->Fehl.size());
    for (qint64 h = 1; h <= fehlHalbjahre; ++h) {
        // Unexcused hours above the total are no fault in the hand-kept
        // totals: the two are bound by nothing here.
        const QString name = QStringLiteral("Fehlstunden (%1)").arg(HalbjahrKuerzel(h));
        felder.push_back({name, [h](const Schueler& s) { return Text(s.Basis->Fehlstd->FehlStundenLiefern(h)); },
                          [h](const Schueler& von, Schueler& nach) {
                              nach.Basis->Fehlstd->FehlStundenSpeichern(von.Basis->Fehlstd->FehlStundenLiefern(h), h);
                          }});
        felder.push_back({name, [h](const Schueler& s) { return Text(s.Basis->Fehlstd->UFehlStundenLiefern(h)); },
                          [h](const Schueler& von, Schueler& nach) {
                              nach.Basis->Fehlstd->UFehlstundenSpeichern(von.Basis->Fehlstd->UFehlStundenLiefern(h), h);
                          }});
    }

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

namespace
{
// The values of every field in the three records.
struct Werte
{
    std::vector<QByteArray> Basis, Kopie, Gespeichert;
};

Werte WerteVon(const std::vector<Feld>& felder, const Schueler& basis, const Schueler& kopie,
               const Schueler& gespeichert)
{
    Werte w;
    for (const Feld& f : felder) {
        w.Basis.push_back(f.Wert(basis));
        w.Kopie.push_back(f.Wert(kopie));
        w.Gespeichert.push_back(f.Wert(gespeichert));
    }
    return w;
}

// The fields the copy changed, as the copy's own edits: a field whose value
// the copy changed, and the plan of a subject that another writer removed
// from the stored record while the copy changed an entry of its courses, so
// that the entry has its row to go into and is not lost unnamed.
std::vector<bool> EigeneAenderungen(const std::vector<Feld>& felder, const Werte& w)
{
    std::vector<bool> eigen(felder.size());
    for (size_t i = 0; i < felder.size(); ++i)
        eigen[i] = w.Kopie[i] != w.Basis[i];
    // A switch the copy turned off empties what it switches: that is the
    // copy's value there too, and a value another writer stored is named.
    const QByteArray aus = Text(qint64 {0});
    for (size_t i = 0; i < felder.size(); ++i) {
        const qint64 t = felder[i].Traeger;
        if (eigen[i] && t >= 0 && w.Gespeichert[size_t(t)].isEmpty() && !w.Kopie[size_t(t)].isEmpty())
            eigen[size_t(t)] = true;
        if (const qint64 z = felder[i].Schaltet; eigen[i] && z >= 0 && w.Kopie[i] == aus)
            eigen[size_t(z)] = true;
    }
    // A number taken from one record and its bound from the other must not
    // give more unexcused hours than hours: the copy, whose editors keep
    // the rule, gives both then, and the other writer's value is named.
    const auto zahl = [](const QByteArray& wert) { return wert.mid(1).toLongLong(); };
    for (size_t i = 0; i < felder.size(); ++i) {
        const qint64 o = felder[i].Obergrenze;
        if (o < 0 || eigen[i] == eigen[size_t(o)] || w.Kopie[i].isEmpty() || w.Gespeichert[i].isEmpty())
            continue;
        const QByteArray& wert = eigen[i] ? w.Kopie[i] : w.Gespeichert[i];
        const QByteArray& grenze = eigen[size_t(o)] ? w.Kopie[size_t(o)] : w.Gespeichert[size_t(o)];
        if (zahl(wert) > zahl(grenze))
            eigen[i] = eigen[size_t(o)] = true;
    }
    return eigen;
}
} // namespace

Schuelerabgleich::Schuelerabgleich(const Schueler& basis, const Schueler& kopie, const Schueler& gespeichert)
    : zKopie(kopie)
    , zGespeichert(gespeichert)
    , zFelder(Felder(basis, kopie, gespeichert))
{
    const Werte w = WerteVon(zFelder, basis, kopie, gespeichert);
    const std::vector<bool> eigen = EigeneAenderungen(zFelder, w);
    for (size_t i = 0; i < zFelder.size(); ++i) {
        const QByteArray& b = w.Basis[i];
        const QByteArray& k = w.Kopie[i];
        const QByteArray& g = w.Gespeichert[i];
        if (g != b)
            zGespeichertGeaendert = true;
        if (!eigen[i]) {
            // The copy left the field as it found it: the stored value stands.
            if (g != k)
                zGespeichertBleibt = true;
            continue;
        }
        if (g == k)
            continue;
        zVonKopie.push_back(i);
        // Another writer changed it as well: a conflict. The entries of one
        // course share its name, which is named once.
        if (g != b && !zKonflikte.contains(zFelder[i].Name))
            zKonflikte << zFelder[i].Name;
    }
}

Schuelerabgleich::~Schuelerabgleich() = default;

bool Schuelerabgleich::KopieGenuegt(Konfliktwahl wahl) const
{
    return !zGespeichertBleibt && (wahl == Konfliktwahl::Ueberschreiben || zKonflikte.isEmpty());
}

std::shared_ptr<Schueler> Schuelerabgleich::Ergebnis(Konfliktwahl wahl) const
{
    if (KopieGenuegt(wahl)) {
        // The stored record's identifiers, whatever the copy was taken with:
        // an import may have given the student the GUID of its file since.
        const std::shared_ptr<Schueler> ergebnis = zKopie.Clone();
        ergebnis->GUID = zGespeichert.GUID;
        ergebnis->internID = zGespeichert.internID;
        return ergebnis;
    }
    const std::shared_ptr<Schueler> ergebnis = zGespeichert.Clone();
    bool kommt = false;
    bool laufbahn = false;
    for (bool zuerst : {true, false})
        for (size_t i : zVonKopie) {
            const Feld& f = zFelder[i];
            // Kept are the stored values of every field named as both
            // changed: what the question named stays as stored.
            if (f.Zuerst != zuerst || (wahl == Konfliktwahl::Behalten && zKonflikte.contains(f.Name)))
                continue;
            f.Uebernehmen(zKopie, *ergebnis);
            kommt = true;
            laufbahn = laufbahn || f.Laufbahn;
        }
    if (!kommt)
        return ergebnis;
    if (laufbahn) {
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
    const std::vector<Feld> felder = Felder(basis, kopie, gespeichert);
    // Which fields are the copy's own edits is decided before anything is
    // taken, as a save would decide it.
    const std::vector<bool> eigen = EigeneAenderungen(felder, WerteVon(felder, basis, kopie, gespeichert));
    // The regulation version first: taken into the copy, it adapts the
    // course path, whose fields are then compared as adapted.
    for (bool zuerst : {true, false})
        for (size_t i = 0; i < felder.size(); ++i) {
            const Feld& f = felder[i];
            if (f.Zuerst != zuerst)
                continue;
            const QByteArray g = f.Wert(gespeichert);
            const QByteArray k = f.Wert(kopie);
            const QByteArray b = f.Wert(basis);
            if (k != g && (k != b || eigen[i])) {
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
