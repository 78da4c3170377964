// The table of compared fields of a merge of two writers: which fields a
// student record has for the comparison, as small as what one list column or
// one window field writes, how each is read and taken over, and which pairs
// of them hold only together.

#include "student/Schuelerabgleich_Intern.h"

#include "core/Datenstrom.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/APOHalter.h"
#include "settings/TextBaustein.h"
#include "settings/Textdaten.h"
#include "settings/ZusatzNoten.h"
#include "student/AbiturFach.h"
#include "student/Abiturdaten.h"
#include "student/Basisdaten.h"
#include "student/Dokumentzugang.h"
#include "student/FachDaten.h"
#include "student/Fehlstunden.h"
#include "student/Fremdsprachen.h"
#include "student/Kurs.h"
#include "student/KursZusatzNoten.h"
#include "student/LaufbahnDaten.h"
#include "student/Regelanwendung.h"
#include "student/Schueler.h"
#include "student/SchuelerTextBaustein.h"
#include "student/SprachKurs.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace
{
using Feld = Schuelerabgleich::Feld;
using Kopplung = Schuelerabgleich::Kopplung;
using Aufstellung = Schuelerabgleich::Aufstellung;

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

bool Gleich(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The stored form of a part; empty for a part the record lacks.
template <class T>
QByteArray Form(const std::shared_ptr<T>& teil)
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
template <class T>
Feld Basisfeld(const char* name, T Basisdaten::*feld)
{
    return {QString::fromUtf8(name),
            {},
            [feld](const Schueler& s) { return Text(s.Basis.get()->*feld); },
            [feld](const Schueler& von, Schueler& nach) { nach.Basis.get()->*feld = von.Basis.get()->*feld; }};
}

template <class T>
Feld Teilfeld(const char* name, std::shared_ptr<T> Basisdaten::*teil)
{
    return {QString::fromUtf8(name),
            {},
            [teil](const Schueler& s) { return Form(s.Basis.get()->*teil); },
            [teil](const Schueler& von, Schueler& nach) {
                const auto& quelle = von.Basis.get()->*teil;
                nach.Basis.get()->*teil = quelle ? quelle->Clone() : nullptr;
            }};
}

// Rows of a list by a key of their own: the name (letter case ignored) and,
// for a name the list holds more than once, its occurrence.
template <class Name>
QList<std::pair<QString, qint64>> Schluessel(qint64 erster, qint64 letzter, Name name)
{
    QList<std::pair<QString, qint64>> schluessel;
    QHash<QString, int> gezaehlt;
    for (qint64 i = erster; i <= letzter; ++i) {
        const QString kuerzel = name(i).toUpper();
        const int n = gezaehlt[kuerzel]++;
        schluessel.append({n == 0 ? kuerzel : kuerzel + QLatin1Char('#') + QString::number(n + 1), i});
    }
    return schluessel;
}

QList<std::pair<QString, qint64>> Fachschluessel(const LaufbahnDaten& laufbahn)
{
    return Schluessel(0, laufbahn.FachdatenMax(), [&laufbahn](qint64 i) {
        const FachDatenPtr f = laufbahn.FachdatenZeigen(i);
        return f ? f->Fachkuerzel : QString();
    });
}

// The name and the occurrence (from 1) a key stands for.
std::pair<QStringView, qint64> Schluesselteile(const QString& schluessel)
{
    const qsizetype raute = schluessel.lastIndexOf(QLatin1Char('#'));
    bool zahl = false;
    const qint64 n = raute < 0 ? 1 : QStringView(schluessel).mid(raute + 1).toLongLong(&zahl);
    if (raute < 0 || !zahl)
        return {QStringView(schluessel), 1};
    return {QStringView(schluessel).left(raute), n};
}

// The row of the key, without building every row's key: asked for each
// field of every record, many times in one comparison.
template <class Name>
qint64 Position(qint64 erster, qint64 letzter, const QString& schluessel, Name name)
{
    const auto [kuerzel, n] = Schluesselteile(schluessel);
    qint64 gesehen = 0;
    for (qint64 i = erster; i <= letzter; ++i)
        if (QStringView(name(i)).compare(kuerzel, Qt::CaseInsensitive) == 0 && ++gesehen == n)
            return i;
    return erster - 1;
}

qint64 FachIndex(const LaufbahnDaten& laufbahn, const QString& schluessel)
{
    return Position(0, laufbahn.FachdatenMax(), schluessel, [&laufbahn](qint64 i) {
        const FachDatenPtr f = laufbahn.FachdatenZeigen(i);
        return f ? f->Fachkuerzel : QString();
    });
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

// What an entry of a course holds where the record lacks the course: the
// values of a course not taken, without grade, absences, note or additional
// grades.
const Kurs& OhneKurs()
{
    static const KursPtr leer = NichtBelegt();
    return *leer;
}

// A course without the entries a user gives it: its plan (whether it is
// taken, its markings) stays.
void Leeren(Kurs& kurs)
{
    kurs.Note.clear();
    kurs.Fehl = 0;
    kurs.UnentFehl = 0;
    kurs.ZusatzInfo.clear();
    for (qint64 i = 0; kurs.ZusatzNoten && i <= kurs.ZusatzNoten->MaxZusatzNoten(); ++i)
        if (const KursZusatzNotePtr note = kurs.ZusatzNoten->ZeigeZusatzNote(i))
            note->Note.clear();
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
            {},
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
                    // A subject new to the record comes with its plan alone:
                    // the entries of its courses are fields of their own,
                    // each compared and taken by itself.
                    const FachDatenPtr neu = quelle->Clone();
                    for (qint64 h = 1; h <= neu->HalbjahrMax(); ++h)
                        if (const KursPtr kurs = neu->KursZeigen(h))
                            Leeren(*kurs);
                    if (ziel >= 0)
                        nach.Laufbahn->FachdatenErsetzen(neu, ziel);
                    else
                        nach.Laufbahn->FachdatenEinfuegen(neu);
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
    f.Fach = kuerzel;
    return f;
}

// One entry of the course of a subject in one half-year, named as the
// course and the entry ("Fach D (Q1.1): Note"): where the record lacks the
// course, it holds what an empty course holds, so that an entry nobody
// filled in is nobody's edit. The plan of the subject, taken first, brings
// or removes the row; an entry goes only into a row the record holds.
Feld Kursfeld(const QString& schluessel, const QString& gruppe, const QString& teil, qint64 h,
              std::function<QByteArray(const Kurs&)> wert, std::function<void(const Kurs& von, Kurs& nach)> nehmen)
{
    Feld f {gruppe, teil,
            [schluessel, h, wert](const Schueler& s) {
                const KursPtr kurs = KursVon(s, schluessel, h);
                return Vorhanden(wert(kurs ? *kurs : OhneKurs()));
            },
            [schluessel, h, nehmen](const Schueler& von, Schueler& nach) {
                const KursPtr quelle = KursVon(von, schluessel, h);
                if (const KursPtr ziel = KursZumSchreiben(nach, schluessel, h))
                    nehmen(quelle ? *quelle : OhneKurs(), *ziel);
            }};
    f.Laufbahn = true;
    return f;
}

KursZusatzNotePtr Zusatznote(const Kurs& kurs, const QString& id)
{
    return kurs.ZusatzNoten ? kurs.ZusatzNoten->SucheZusatzNote(id) : nullptr;
}

QString ZusatznotenName(const QString& id)
{
    const std::shared_ptr<ZusatzNoten> arten = Dokumentzugang::Dokument().BasisZusatzNoten();
    const QString name = arten ? arten->Bezeichnung(id) : QString();
    return name.isEmpty() ? id : name;
}

// The plan field of a subject, for the Abitur numbers its markings carry.
struct Planfeld
{
    size_t Index = 0;
    QString Schluessel;
    QString Kuerzel;
};

// The fields of one subject of the course path: its plan, then per half-year
// the grade, the absences and the unexcused absences, each additional grade
// and the note of its course, each a field of its own, since a list writes
// each of them on its own.
Planfeld Fachfelder(Aufstellung& auf, const QString& schluessel, const QString& kuerzel,
                    const std::vector<const Schueler*>& schueler)
{
    const size_t plan = auf.Neu(Fachplanfeld(schluessel, kuerzel));
    qint64 halbjahre = 0;
    for (const Schueler* s : schueler)
        if (const FachDatenPtr f = FachVon(*s, schluessel))
            halbjahre = std::max(halbjahre, f->HalbjahrMax());
    for (qint64 h = 1; h <= halbjahre; ++h) {
        const QString gruppe = QStringLiteral("Fach %1 (%2)").arg(kuerzel, HalbjahrKuerzel(h));
        // Only a grade of the row is copied into the language list; the
        // other entries derive nothing there.
        const auto eintrag = [&](const QString& teil, std::function<QByteArray(const Kurs&)> wert,
                                 std::function<void(const Kurs& von, Kurs& nach)> nehmen,
                                 std::function<bool(const Kurs&)> leer, bool sprachnote = false) {
            const size_t i = auf.Neu(Kursfeld(schluessel, gruppe, teil, h, std::move(wert), std::move(nehmen)));
            auf.Felder[i].Zeile = plan;
            if (sprachnote)
                auf.Felder[i].Fach = kuerzel;
            // An entry needs its subject's row: one the other record's plan
            // removed would be lost unnamed. And an entry of a record that
            // lacks the row is the removal of what the row holds: it does
            // not go with a plan that keeps the row holding something there
            // (taken as a subject new to the record, the row would come
            // without it unnamed).
            auf.Koppeln(plan, i, [schluessel, h, leer](const Schueler& p, const Schueler& e) {
                const KursPtr kurs = KursVon(e, schluessel, h);
                if (!kurs) {
                    const KursPtr dort = KursVon(p, schluessel, h);
                    return !dort || leer(*dort);
                }
                const FachDatenPtr fach = FachVon(p, schluessel);
                return leer(*kurs) || (fach && h <= fach->HalbjahrMax());
            });
            return i;
        };
        eintrag(
            QStringLiteral("Note"), [](const Kurs& k) { return k.Note.toUtf8(); },
            [](const Kurs& von, Kurs& nach) { nach.Note = von.Note; }, [](const Kurs& k) { return k.Note.isEmpty(); },
            true);
        const size_t fehl = eintrag(
            QStringLiteral("Fehlstunden"), [](const Kurs& k) { return QByteArray::number(k.Fehl); },
            [](const Kurs& von, Kurs& nach) { nach.Fehl = von.Fehl; }, [](const Kurs& k) { return k.Fehl == 0; });
        const size_t unentschuldigt = eintrag(
            QStringLiteral("unentschuldigte Fehlstunden"),
            [](const Kurs& k) { return QByteArray::number(k.UnentFehl); },
            [](const Kurs& von, Kurs& nach) { nach.UnentFehl = von.UnentFehl; },
            [](const Kurs& k) { return k.UnentFehl == 0; });
        // The unexcused hours of a course stay within its hours, as the
        // window's and the lists' editors keep them.
        auf.Koppeln(unentschuldigt, fehl, [schluessel, h](const Schueler& u, const Schueler& f) {
            const KursPtr a = KursVon(u, schluessel, h);
            const KursPtr b = KursVon(f, schluessel, h);
            return !a || !b || a->UnentFehl <= b->Fehl;
        });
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
            eintrag(
                ZusatznotenName(id),
                [id](const Kurs& k) {
                    const KursZusatzNotePtr note = Zusatznote(k, id);
                    return note ? note->Note.toUtf8() : QByteArray();
                },
                [id](const Kurs& von, Kurs& nach) {
                    const KursZusatzNotePtr quelle = Zusatznote(von, id);
                    if (const KursZusatzNotePtr ziel = Zusatznote(nach, id))
                        ziel->Note = quelle ? quelle->Note : QString();
                },
                [id](const Kurs& k) {
                    const KursZusatzNotePtr note = Zusatznote(k, id);
                    return !note || note->Note.isEmpty();
                });
        eintrag(
            QStringLiteral("Hinweise"), [](const Kurs& k) { return k.ZusatzInfo.toUtf8(); },
            [](const Kurs& von, Kurs& nach) { nach.ZusatzInfo = von.ZusatzInfo; },
            [](const Kurs& k) { return k.ZusatzInfo.isEmpty(); });
    }
    return {plan, schluessel, kuerzel};
}

// Abitur subject k: the subject, which the course path's marking k gives,
// and its parts (the volunteered oral examination, the written and the oral
// grade), each a field of its own named as the subject. A part's value
// carries the subject it was given for: a grade of one subject is never
// another's. Whether an oral examination is scheduled follows from the
// grades and is derived again, so it is no one's edit.
void Abiturfelder(Aufstellung& auf, qint64 k, const std::vector<Planfeld>& plaene)
{
    const QString gruppe = QStringLiteral("Abiturfach %1").arg(k);
    Feld fachfeld {gruppe, QStringLiteral("Fach"),
                   [k](const Schueler& s) {
                       const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(k);
                       return a ? Text(a->Kuerzel.toUpper()) : QByteArray();
                   },
                   [k](const Schueler& von, Schueler& nach) {
                       const AbiturFachPtr quelle = von.Abitur->LiefereAbiturfach(k);
                       const AbiturFachPtr ziel = nach.Abitur->LiefereAbiturfach(k);
                       // Another subject: the grades and flags of the previous
                       // one go, as when the course path makes it the subject.
                       if (quelle && ziel && !Gleich(ziel->Kuerzel, quelle->Kuerzel)) {
                           ziel->Loeschen();
                           ziel->Kuerzel = quelle->Kuerzel;
                       }
                   }};
    fachfeld.Laufbahn = true;
    const size_t fach = auf.Neu(std::move(fachfeld));
    // Each Abitur number sits on one subject: a subject whose marking with
    // the number the two records give differently comes from the record
    // the Abitur subject comes from.
    for (const Planfeld& plan : plaene) {
        const bool ersteZeile = !plan.Schluessel.contains(QLatin1Char('#'));
        auf.Koppeln(fach, plan.Index, [k, plan, ersteZeile](const Schueler& a, const Schueler& p) {
            const AbiturFachPtr abitur = a.Abitur->LiefereAbiturfach(k);
            const bool traegt =
                ersteZeile && abitur && !abitur->Kuerzel.isEmpty() && Gleich(abitur->Kuerzel, plan.Kuerzel);
            const FachDatenPtr zeile = FachVon(p, plan.Schluessel);
            return traegt == (zeile && zeile->Fachmarkierung->Enthalten(k));
        });
    }
    const auto teil = [&](const QString& name, std::function<QByteArray(const AbiturFach&)> wert,
                          std::function<void(const AbiturFach& von, AbiturFach& nach)> nehmen,
                          std::function<bool(const AbiturFach&)> leer) {
        Feld f {gruppe, name,
                [k, wert](const Schueler& s) {
                    const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(k);
                    return a ? Vorhanden(a->Kuerzel.toUpper().toUtf8() + '\0' + wert(*a)) : QByteArray();
                },
                [k, nehmen](const Schueler& von, Schueler& nach) {
                    const AbiturFachPtr quelle = von.Abitur->LiefereAbiturfach(k);
                    const AbiturFachPtr ziel = nach.Abitur->LiefereAbiturfach(k);
                    if (quelle && ziel && Gleich(quelle->Kuerzel, ziel->Kuerzel))
                        nehmen(*quelle, *ziel);
                }};
        f.Laufbahn = true;
        f.Leer = [k, leer](const Schueler& s) {
            const AbiturFachPtr a = s.Abitur->LiefereAbiturfach(k);
            return !a || leer(*a);
        };
        f.Zeile = fach;
        f.MitZeileGeleert = true;
        const size_t i = auf.Neu(std::move(f));
        // A part given for one subject does not go to another one; and a
        // part of another subject, even one that holds nothing, does not go
        // with a subject whose own part holds something: the subject comes
        // with what it holds, as a row of the course path does.
        auf.Koppeln(i, fach, [k, leer](const Schueler& t, const Schueler& a) {
            const AbiturFachPtr von = t.Abitur->LiefereAbiturfach(k);
            const AbiturFachPtr fuer = a.Abitur->LiefereAbiturfach(k);
            return !von || !fuer || Gleich(von->Kuerzel, fuer->Kuerzel) || (leer(*von) && leer(*fuer));
        });
        return i;
    };
    const size_t freiwillig = teil(
        QStringLiteral("freiwillige mündliche Prüfung"),
        [](const AbiturFach& a) { return QByteArray::number(qint64(a.freiwillig)); },
        [](const AbiturFach& von, AbiturFach& nach) { nach.freiwillig = von.freiwillig; },
        [](const AbiturFach& a) { return !a.freiwillig; });
    teil(
        QStringLiteral("schriftliche Note"), [](const AbiturFach& a) { return a.NoteSchriftlich.toUtf8(); },
        [](const AbiturFach& von, AbiturFach& nach) { nach.NoteSchriftlich = von.NoteSchriftlich; },
        [](const AbiturFach& a) { return a.NoteSchriftlich.isEmpty(); });
    // The oral grade as it counts: none while no oral examination takes place.
    const size_t muendlich = teil(
        QStringLiteral("mündliche Note"), [](const AbiturFach& a) { return a.NoteMuendlich().toUtf8(); },
        [](const AbiturFach& von, AbiturFach& nach) { nach.SetzeMuendlicheNote(von.NoteMuendlich()); },
        [](const AbiturFach& a) { return a.NoteMuendlich().isEmpty(); });
    // The volunteered examination given up in one record takes the oral
    // grade of the other record with it.
    auf.Koppeln(freiwillig, muendlich, [k](const Schueler& f, const Schueler& m) {
        const AbiturFachPtr schalter = f.Abitur->LiefereAbiturfach(k);
        const AbiturFachPtr note = m.Abitur->LiefereAbiturfach(k);
        return !schalter || !note || schalter->WirdGeprueft() || note->NoteMuendlich().isEmpty();
    });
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
            {},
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

// The entries of the language list by the subject (and its occurrence),
// with their positions from 1.
QList<std::pair<QString, qint64>> Sprachschluessel(const Fremdsprachen& sprachen)
{
    return Schluessel(1, sprachen.Anzahl(), [&sprachen](qint64 i) {
        const SprachKursPtr s = sprachen.ZeigeSprache(i);
        return s ? s->Fach : QString();
    });
}

qint64 SprachPosition(const Fremdsprachen& sprachen, const QString& schluessel)
{
    return Position(1, sprachen.Anzahl(), schluessel, [&sprachen](qint64 i) {
        const SprachKursPtr s = sprachen.ZeigeSprache(i);
        return s ? s->Fach : QString();
    });
}

SprachKursPtr SpracheVon(const Schueler& s, const QString& schluessel)
{
    const Fremdsprachen& sprachen = *s.Basis->Sprachen;
    const qint64 i = SprachPosition(sprachen, schluessel);
    return i > 0 ? sprachen.ZeigeSprache(i) : nullptr;
}

// The level a user chose for the language by hand; the empty text while the
// rule file gives it, which is derived again.
QString Handwahl(const SprachKurs& s)
{
    return s.manuell && !Gleich(s.GeR, QStringLiteral("manuell")) ? s.GeR : QString();
}

bool VonHandGewaehlt(const Schueler& s, const QString& schluessel)
{
    const SprachKursPtr e = SpracheVon(s, schluessel);
    return e && !Handwahl(*e).isEmpty();
}

// The language's level as the languages tab derives it with a class, the
// lower-stage grade or a level erased, from what the record holds; a level
// chosen by hand stays, unless vonHandAuch (a class's edit derives that
// too, and the merge keeps the hand-chosen one decided afterwards).
std::function<void(Schueler&)> StufeAbleiten(const QString& schluessel, bool vonHandAuch)
{
    return [schluessel, vonHandAuch](Schueler& s) {
        const SprachKursPtr sprache = SpracheVon(s, schluessel);
        const std::shared_ptr<APOGost> apo = s.AktuelleAPO();
        if (sprache && apo && (vonHandAuch || Handwahl(*sprache).isEmpty()))
            Regelanwendung::GeREintragen(*apo, *sprache);
    };
}

// What a part of a language holds where the record lacks the language: the
// values of a language nobody filled in.
const SprachKurs& OhneSprache()
{
    static const SprachKurs leer;
    return leer;
}

// A language without what its panel gives it (its classes, its grade there,
// a level chosen by hand, its other qualifications); what follows from the
// course path stays, to be derived again.
SprachKursPtr Geleert(const SprachKurs& sprache)
{
    const SprachKursPtr leer = sprache.Clone();
    if (!leer->IstNeueSprache) {
        leer->Von = 0;
        if (leer->Bis <= 10)
            leer->Bis = 0;
    }
    leer->SIVon = 0;
    leer->SIBis = 0;
    leer->SetzeSINote(QString());
    if (leer->manuell) {
        leer->manuell = false;
        leer->GeR.clear();
    }
    leer->GERHalbjahre = std::make_shared<Menge>();
    leer->Sonstiges.clear();
    return leer;
}

// A language of the rule file and the row of its subject: a language begun
// in the upper stage is in the list exactly while the course path holds its
// subject, and a continued one at least while it does, as the list is
// derived from the path. So the entry and the row come from one record: the
// merge never takes a row from one record and a language from the other
// that the list derived again would drop or add.
void SpracheAnFachKoppeln(Aufstellung& auf, size_t sprache, const QString& schluessel, const QString& fach,
                          const std::vector<Planfeld>& plaene)
{
    const APODateiPtr& apo = APOHalter::APODaten;
    if (!apo || schluessel.contains(QLatin1Char('#')))
        return;
    const bool neu = apo->AlleFremdsprachenNeu && apo->AlleFremdsprachenNeu->Enthalten(fach);
    const bool fort = apo->AlleFremdsprachenFort && apo->AlleFremdsprachenFort->Enthalten(fach);
    if (!neu && !fort)
        return;
    for (const Planfeld& plan : plaene) {
        if (plan.Schluessel != schluessel)
            continue;
        auf.Koppeln(sprache, plan.Index, [schluessel, neu](const Schueler& l, const Schueler& p) {
            const bool eintrag = SpracheVon(l, schluessel) != nullptr;
            const bool zeile = FachVon(p, schluessel) != nullptr;
            return neu ? eintrag == zeile : (!zeile || eintrag);
        });
    }
}

// What a language holds that no one sets: its overall first class, which a
// class chosen on the languages tab sets from the lower-stage one, what it
// takes from the course path (its end, the grades it copies, whether it
// begins in the upper stage), which an edit of its row derives and a class
// of the lower stage sets where the language ends there, and the half-years
// its level rests on. A document may hold them as never derived (the
// overall first class 0 beside a lower-stage start), and a class chosen and
// chosen back, or a grade entered as it stood, derives them while every
// field stays as it was: so each is decided as a part of its own. Taken
// with the value one writer gave it, or derived anew where both did, the
// level follows it, as the tab derives the level with a class.
void AbgeleiteteSprachteile(Aufstellung& auf, const QString& schluessel)
{
    // How the part is derived anew: for the merged record, its language,
    // and the language as the copy and as the stored record hold it (an
    // empty one where they lack it).
    using Herleitung = std::function<void(Schueler&, SprachKurs&, const SprachKurs&, const SprachKurs&)>;
    const auto teil = [&](const char* name, std::function<QByteArray(const SprachKurs&)> wert,
                          std::function<void(const SprachKurs& von, SprachKurs& nach)> nehmen, Herleitung herleiten) {
        Feld f {QStringLiteral("Fremdsprache %1").arg(schluessel), QString::fromUtf8(name),
                [schluessel, wert](const Schueler& s) {
                    const SprachKursPtr e = SpracheVon(s, schluessel);
                    return Vorhanden(wert(e ? *e : OhneSprache()));
                },
                // A record without the language takes nothing: whether it
                // holds it is the entry's field.
                [schluessel, nehmen](const Schueler& von, Schueler& nach) {
                    const SprachKursPtr quelle = SpracheVon(von, schluessel);
                    const SprachKursPtr ziel = SpracheVon(nach, schluessel);
                    if (quelle && ziel)
                        nehmen(*quelle, *ziel);
                }};
        f.Laufbahn = true;
        f.Herleiten = [schluessel, herleiten](Schueler& s, const Schueler& kopie, const Schueler& gespeichert) {
            const SprachKursPtr k = SpracheVon(kopie, schluessel);
            const SprachKursPtr g = SpracheVon(gespeichert, schluessel);
            if (const SprachKursPtr e = SpracheVon(s, schluessel))
                herleiten(s, *e, k ? *k : OhneSprache(), g ? *g : OhneSprache());
        };
        f.Ableiten = StufeAbleiten(schluessel, false);
        auf.Neu(std::move(f));
    };
    // The overall first class of a language of the lower stage is the class
    // it began in there, as the tab's class menu sets it.
    teil(
        "Beginn", [](const SprachKurs& e) { return QByteArray::number(e.Von); },
        [](const SprachKurs& q, SprachKurs& z) { z.Von = q.Von; },
        [](Schueler&, SprachKurs& e, const SprachKurs&, const SprachKurs&) {
            if (!e.IstNeueSprache)
                e.Von = e.SIVon;
        });
    teil(
        "Verlauf",
        [](const SprachKurs& e) {
            QStringList noten = e.Noten.mid(1);
            while (!noten.isEmpty() && noten.last().isEmpty())
                noten.removeLast();
            return QByteArray::number(e.Bis) + '\0' + char(e.IstNeueSprache) + '\0' + noten.join(QChar(0)).toUtf8();
        },
        [](const SprachKurs& q, SprachKurs& z) {
            z.Bis = q.Bis;
            z.IstNeueSprache = q.IstNeueSprache;
            for (qsizetype h = 1; h < z.Noten.size(); ++h)
                z.Noten[h] = q.Noten.value(h);
        },
        // As a class of the lower stage sets it, and, where either record
        // holds it as derived from the course path, as the course path
        // gives it, or as a language of the lower stage alone, where the
        // rule file does not know it as a language of the upper stage.
        [schluessel](Schueler& s, SprachKurs& e, const SprachKurs& kopie, const SprachKurs& gespeichert) {
            if (!e.IstNeueSprache && e.Bis <= 10)
                e.Bis = e.SIBis;
            const auto ausLaufbahn = [](const SprachKurs& k) {
                return k.Bis > 10 ||
                    std::any_of(k.Noten.begin() + std::min<qsizetype>(1, k.Noten.size()), k.Noten.end(),
                                [](const QString& n) { return !n.isEmpty(); });
            };
            if (!ausLaufbahn(kopie) && !ausLaufbahn(gespeichert))
                return;
            const APODateiPtr& apo = APOHalter::APODaten;
            if (apo && !schluessel.contains(QLatin1Char('#')) &&
                (apo->FachIstFremdsprache(e.Fach) || apo->FachIstNeueFremdsprache(e.Fach)))
                s.ErmittleFremdsprachen(e.Fach);
            else
                e.SetzeSISprache();
        });
    // The half-years the rule file's level rests on, which deriving the
    // level gives; those beside a level chosen by hand go with that level.
    teil(
        "Halbjahre der Stufe",
        [](const SprachKurs& e) {
            if (!Handwahl(e).isEmpty())
                return QByteArray(1, '\0');
            return e.GERHalbjahre ? e.GERHalbjahre->Ausgeben().toUtf8() : QByteArray();
        },
        [](const SprachKurs& q, SprachKurs& z) {
            if (Handwahl(q).isEmpty() && Handwahl(z).isEmpty())
                z.GERHalbjahre = q.GERHalbjahre ? q.GERHalbjahre->Clone() : std::make_shared<Menge>();
        },
        [](Schueler& s, SprachKurs& e, const SprachKurs&, const SprachKurs&) {
            const std::shared_ptr<APOGost> apo = s.AktuelleAPO();
            if (apo && Handwahl(e).isEmpty())
                e.GERHalbjahre =
                    std::make_shared<Menge>(Regelanwendung::GeRSuchen(*apo, &e).value(QStringLiteral("Halbjahre")));
        });
}

// The languages of a merge (ziel holds them) in the merge's order, so that
// a merge is one record whichever of the two records it starts from: the
// stored record taking the copy's edits, or the copy taking the stored
// record's. The languages the stored record holds stand in its order, those
// all three records hold (gemeinsam) in the order ziel holds them, which the
// merge decided; each language of the copy that the stored record lacks
// stands in front of the language that follows it in the copy, or at the
// end, as the languages tab adds one: behind what the other writer added in
// the same place, as the window's edits are carried onto what it stored.
// One that neither record holds (given just now by the course path) stays
// behind them.
void SprachenOrdnen(Fremdsprachen& ziel, const Fremdsprachen& kopie, const Fremdsprachen& gespeichert,
                    const QStringList& gemeinsam)
{
    QStringList vorhanden;
    QHash<QString, SprachKursPtr> eintraege;
    for (const auto& [k, i] : Sprachschluessel(ziel)) {
        vorhanden << k;
        eintraege.insert(k, ziel.ZeigeSprache(i));
    }
    QStringList entschieden = vorhanden;
    entschieden.removeIf([&gemeinsam](const QString& k) { return !gemeinsam.contains(k); });
    QStringList folge;
    qsizetype n = 0;
    for (const auto& [k, i] : Sprachschluessel(gespeichert))
        if (eintraege.contains(k))
            folge << (gemeinsam.contains(k) ? entschieden.at(n++) : k);
    QStringList vonKopie;
    for (const auto& [k, i] : Sprachschluessel(kopie))
        vonKopie << k;
    for (qsizetype i = 0; i < vonKopie.size(); ++i) {
        const QString& k = vonKopie.at(i);
        if (!eintraege.contains(k) || folge.contains(k))
            continue;
        qsizetype stelle = folge.size();
        for (qsizetype j = i + 1; j < vonKopie.size() && stelle == folge.size(); ++j)
            if (const qsizetype p = folge.indexOf(vonKopie.at(j)); p >= 0)
                stelle = p;
        folge.insert(stelle, k);
    }
    for (const QString& k : vorhanden)
        if (!folge.contains(k))
            folge << k;
    if (folge == vorhanden)
        return;
    while (ziel.Anzahl() > 0)
        ziel.Loeschen(ziel.Anzahl());
    for (const QString& k : folge)
        ziel.Anfuegen(eintraege.value(k));
}

// The language list as its panel edits it: each language by itself (added
// by hand, or with a language of the course path), its classes of the lower
// stage, its grade there, a level chosen by hand and its other
// qualifications, and the order of the languages. What it copies from the
// course path (the grades of the upper stage and the end), whether it is a
// new language and the level the rule file gives are derived again.
void Sprachfelder(Aufstellung& auf, const std::vector<const Schueler*>& schueler, const std::vector<Planfeld>& plaene)
{
    QStringList schluessel;
    QHash<QString, QString> faecher;
    for (const Schueler* s : schueler)
        for (const auto& [k, i] : Sprachschluessel(*s->Basis->Sprachen))
            if (!faecher.contains(k)) {
                schluessel << k;
                faecher.insert(k, s->Basis->Sprachen->ZeigeSprache(i)->Fach);
            }
    // The languages all three records hold.
    QStringList gemeinsam = schluessel;
    for (const Schueler* s : schueler)
        gemeinsam.removeIf([s](const QString& k) { return SprachPosition(*s->Basis->Sprachen, k) == 0; });
    for (const QString& k : schluessel) {
        const QString gruppe = QStringLiteral("Fremdsprache %1").arg(faecher.value(k));
        Feld eintrag {gruppe,
                      {},
                      [k](const Schueler& s) { return SpracheVon(s, k) ? Vorhanden({}) : QByteArray(); },
                      [k](const Schueler& von, Schueler& nach) {
                          Fremdsprachen& ziel = *nach.Basis->Sprachen;
                          const qint64 hier = SprachPosition(ziel, k);
                          const SprachKursPtr quelle = SpracheVon(von, k);
                          if (!quelle) {
                              if (hier > 0)
                                  ziel.Loeschen(hier);
                              return;
                          }
                          if (hier > 0)
                              return;
                          // A language new to the record goes in front of the
                          // one that follows it in the other record, or at the
                          // end, where the languages tab adds one. It comes
                          // without the other record's parts, which are
                          // fields of their own.
                          const QList<std::pair<QString, qint64>> folge = Sprachschluessel(*von.Basis->Sprachen);
                          qsizetype eigene = 0;
                          while (eigene < folge.size() && folge.at(eigene).first != k)
                              ++eigene;
                          ziel.Anfuegen(Geleert(*quelle));
                          for (qsizetype i = eigene + 1; i < folge.size(); ++i)
                              if (const qint64 p = SprachPosition(ziel, folge.at(i).first); p > 0) {
                                  ziel.Verschiebe(ziel.Anzahl(), p);
                                  break;
                              }
                      }};
        eintrag.Laufbahn = true;
        const size_t sprache = auf.Neu(std::move(eintrag));
        const auto teil = [&](const QString& name, std::function<QByteArray(const SprachKurs&)> wert,
                              std::function<void(const SprachKurs& von, SprachKurs& nach)> nehmen,
                              std::function<bool(const SprachKurs&)> leer) {
            Feld f {gruppe, name,
                    [k, wert](const Schueler& s) {
                        const SprachKursPtr e = SpracheVon(s, k);
                        return Vorhanden(wert(e ? *e : OhneSprache()));
                    },
                    [k, nehmen](const Schueler& von, Schueler& nach) {
                        const SprachKursPtr quelle = SpracheVon(von, k);
                        if (const SprachKursPtr ziel = SpracheVon(nach, k))
                            nehmen(quelle ? *quelle : OhneSprache(), *ziel);
                    }};
            f.Laufbahn = true;
            f.Zeile = sprache;
            const size_t i = auf.Neu(std::move(f));
            // An entry of a language the other record's list removed; and
            // the removal of a part by a record that lacks the language does
            // not go with a list that keeps it.
            auf.Koppeln(sprache, i, [k, leer](const Schueler& l, const Schueler& t) {
                const SprachKursPtr e = SpracheVon(t, k);
                if (!e) {
                    const SprachKursPtr dort = SpracheVon(l, k);
                    return !dort || leer(*dort);
                }
                return leer(*e) || SpracheVon(l, k);
            });
            return i;
        };
        // The languages tab derives the language's level at once where a
        // class or the lower-stage grade is chosen, or a level chosen by hand
        // is erased: a merge that takes one of these derives the level from
        // what the merged record holds, as the tab would have on it. A level
        // chosen by hand is no such edit, and the level field keeps it.
        const auto leitetAb = [&](size_t i, bool vonHandAuch) {
            auf.Felder[i].Ableiten = StufeAbleiten(k, vonHandAuch);
        };
        // A class of the lower stage: a language begun in the upper stage
        // takes it as it is, one of the lower stage through its setter,
        // which keeps the range and the end in line.
        const auto klasse = [&](const QString& name, qint64 SprachKurs::*feld, void (SprachKurs::*setzen)(qint64)) {
            const size_t i = teil(
                name, [feld](const SprachKurs& s) { return QByteArray::number(s.*feld); },
                [feld, setzen](const SprachKurs& q, SprachKurs& z) {
                    if (z.IstNeueSprache)
                        z.*feld = q.*feld;
                    else
                        (z.*setzen)(q.*feld);
                },
                [feld](const SprachKurs& s) { return s.*feld == 0; });
            leitetAb(i, true);
            return i;
        };
        const size_t von = klasse(QStringLiteral("von"), &SprachKurs::SIVon, &SprachKurs::SetzeSIVon);
        const size_t bis = klasse(QStringLiteral("bis"), &SprachKurs::SIBis, &SprachKurs::SetzeSIBis);
        // The lower stage ends no earlier than it began, as the panel's
        // menus keep it.
        auf.Koppeln(von, bis, [k](const Schueler& a, const Schueler& b) {
            const SprachKursPtr v = SpracheVon(a, k);
            const SprachKursPtr e = SpracheVon(b, k);
            return !v || !e || e->SIBis == 0 || v->SIVon <= e->SIBis;
        });
        const size_t note = teil(
            QStringLiteral("Note"), [](const SprachKurs& s) { return s.SINote().toUtf8(); },
            [](const SprachKurs& q, SprachKurs& z) { z.SetzeSINote(q.SINote()); },
            [](const SprachKurs& s) { return s.SINote().isEmpty(); });
        leitetAb(note, true);
        const size_t stufe = teil(
            QStringLiteral("GeR"), [](const SprachKurs& s) { return Handwahl(s).toUtf8(); },
            // With the half-years it rests on: a level chosen by hand comes
            // with those its writer's record gave it.
            [](const SprachKurs& q, SprachKurs& z) {
                z.manuell = q.manuell;
                z.GeR = q.GeR;
                z.GERHalbjahre = q.GERHalbjahre ? q.GERHalbjahre->Clone() : std::make_shared<Menge>();
            },
            [](const SprachKurs& s) { return Handwahl(s).isEmpty(); });
        auf.Felder[stufe].VonHand = [k](const Schueler& s) { return VonHandGewaehlt(s, k); };
        // A level not chosen by hand is the one the rule file gives.
        auf.Felder[stufe].Leer = [k](const Schueler& s) {
            const SprachKursPtr e = SpracheVon(s, k);
            return !e || Handwahl(*e).isEmpty();
        };
        leitetAb(stufe, false);
        // A level never derived is the empty text (a document may hold it so,
        // and the languages tab shows it empty). Where every record holds
        // the language, deriving it is an edit of the level: the window's
        // choice of the level the rule file gives ("--" on the empty button
        // with Control) is stored, not the empty level the other writer left.
        if (gemeinsam.contains(k))
            auf.Felder[stufe].Wert = [k](const Schueler& s) {
                const SprachKursPtr e = SpracheVon(s, k);
                const bool nieAbgeleitet = e && !e->manuell && e->GeR.isEmpty();
                return nieAbgeleitet ? QByteArray(1, '\0') : Vorhanden((e ? Handwahl(*e) : QString()).toUtf8());
            };
        teil(
            QStringLiteral("Sonstige Qualifikationen"), [](const SprachKurs& s) { return s.Sonstiges.toUtf8(); },
            [](const SprachKurs& q, SprachKurs& z) { z.Sonstiges = q.Sonstiges; },
            [](const SprachKurs& s) { return s.Sonstiges.isEmpty(); });
        AbgeleiteteSprachteile(auf, k);
        SpracheAnFachKoppeln(auf, sprache, k, faecher.value(k), plaene);
    }

    // The order of the languages all three records hold; one a record adds
    // or removes is the entry's own field.
    auf.Sprachfolge = [gemeinsam](Schueler& ziel, const Schueler& kopie, const Schueler& gespeichert) {
        SprachenOrdnen(*ziel.Basis->Sprachen, *kopie.Basis->Sprachen, *gespeichert.Basis->Sprachen, gemeinsam);
    };
    if (gemeinsam.size() < 2)
        return;
    const auto reihe = [gemeinsam](const Fremdsprachen& sprachen) {
        QStringList folge;
        for (const auto& [k, i] : Sprachschluessel(sprachen))
            if (gemeinsam.contains(k))
                folge << k;
        return folge;
    };
    Feld reihenfolge {QStringLiteral("Fremdsprachen"), QStringLiteral("Reihenfolge"),
                      [reihe](const Schueler& s) { return Text(reihe(*s.Basis->Sprachen).join(QLatin1Char('\n'))); },
                      [reihe](const Schueler& von, Schueler& nach) {
                          Fremdsprachen& ziel = *nach.Basis->Sprachen;
                          const QStringList folge = reihe(*von.Basis->Sprachen);
                          if (folge.size() != reihe(ziel).size())
                              return;
                          // The places of the shared languages take them in
                          // the other record's order; the others stay where
                          // they are.
                          QList<SprachKursPtr> neu;
                          qsizetype n = 0;
                          for (const auto& [k, i] : Sprachschluessel(ziel))
                              neu << (folge.contains(k) ? ziel.ZeigeSprache(SprachPosition(ziel, folge.at(n++)))
                                                        : ziel.ZeigeSprache(i));
                          while (ziel.Anzahl() > 0)
                              ziel.Loeschen(ziel.Anzahl());
                          for (const SprachKursPtr& s : neu)
                              ziel.Anfuegen(s);
                      }};
    reihenfolge.Laufbahn = true;
    auf.Neu(std::move(reihenfolge));
}

} // namespace

Schuelerabgleich::Aufstellung Schuelerabgleich::Felder(const std::vector<const Schueler*>& alle)
{
    Aufstellung auf;
    for (Feld f : {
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
         })
        auf.Neu(std::move(f));
    Feld apo {QStringLiteral("APO-GOSt"),
              {},
              [](const Schueler& s) { return Text(s.Basis->APOVersion); },
              [](const Schueler& von, Schueler& nach) {
                  if (nach.Basis->APOVersion != von.Basis->APOVersion)
                      nach.APOaendern(von.Basis->APOVersion);
              }};
    apo.Laufbahn = true;
    apo.Zuerst = true;
    auf.Neu(std::move(apo));
    auf.Neu(Basisfeld("Eintritt Sek II (Datum)", &Basisdaten::SekIIEintritt));
    auf.Neu(Basisfeld("Eintritt Sek II (Jahrgang)", &Basisdaten::SekIIEintrittJahrgang));
    auf.Neu({QStringLiteral("wiederholte Halbjahre"),
             {},
             [](const Schueler& s) {
                 return s.Basis->SekIIWiederholt ? Text(s.Basis->SekIIWiederholt->Ausgeben()) : QByteArray();
             },
             [](const Schueler& von, Schueler& nach) {
                 const MengePtr& m = von.Basis->SekIIWiederholt;
                 nach.Basis->SekIIWiederholt = m ? m->Clone() : nullptr;
             }});
    auf.Neu({QStringLiteral("SchildKennung"),
             {},
             [](const Schueler& s) { return Text(s.SchildKennung); },
             [](const Schueler& von, Schueler& nach) { nach.SchildKennung = von.SchildKennung; }});
    auf.Neu(Basisfeld("Notizen", &Basisdaten::Merkmal));
    auf.Neu({QStringLiteral("Foto"),
             {},
             [](const Schueler& s) { return Bild(s.Basis->Bild); },
             [](const Schueler& von, Schueler& nach) { nach.Basis->Bild = von.Basis->Bild; }});
    auf.Neu({QStringLiteral("Importkennung"),
             {},
             [](const Schueler& s) { return Text(s.BID); },
             [](const Schueler& von, Schueler& nach) { nach.BID = von.BID; }});

    // The course path, subject by subject, in the order of the first record
    // (the copy) and then of the rows only the others hold.
    QStringList schluessel;
    QHash<QString, QString> kuerzel;
    for (const Schueler* s : alle)
        for (const auto& [k, i] : Fachschluessel(*s->Laufbahn))
            if (!kuerzel.contains(k)) {
                schluessel << k;
                const FachDatenPtr f = s->Laufbahn->FachdatenZeigen(i);
                kuerzel.insert(k, f ? f->Fachkuerzel : QString());
            }
    std::vector<Planfeld> plaene;
    for (const QString& k : schluessel)
        plaene.push_back(Fachfelder(auf, k, kuerzel.value(k), alle));

    for (qint64 k = 1; k <= Abiturdaten::Faecher; ++k)
        Abiturfelder(auf, k, plaene);
    // The special learning achievement: the box and the grade; a box
    // cleared in one record takes the other record's grade with it.
    Feld angemeldet {
        QStringLiteral("Besondere Lernleistung"), QStringLiteral("Anmeldung"),
        [](const Schueler& s) { return Text(qint64(s.Abitur->mitLernleistung)); },
        [](const Schueler& von, Schueler& nach) { nach.Abitur->mitLernleistung = von.Abitur->mitLernleistung; }};
    angemeldet.Laufbahn = true;
    const size_t box = auf.Neu(std::move(angemeldet));
    Feld lernleistung {
        QStringLiteral("Besondere Lernleistung"), QStringLiteral("Note"),
        [](const Schueler& s) { return Text(s.Abitur->NoteLernleistung); },
        [](const Schueler& von, Schueler& nach) { nach.Abitur->NoteLernleistung = von.Abitur->NoteLernleistung; }};
    lernleistung.Laufbahn = true;
    const size_t note = auf.Neu(std::move(lernleistung));
    auf.Koppeln(box, note, [](const Schueler& b, const Schueler& n) {
        return b.Abitur->mitLernleistung || n.Abitur->NoteLernleistung.isEmpty();
    });

    // The texts by the identifier of their module.
    QList<qint64> ids;
    for (const Schueler* s : alle)
        for (qint64 i = 0; i <= s->TextBausteine->MaxBausteine(); ++i)
            if (const SchuelerTextBausteinPtr b = s->TextBausteine->ZeigeBaustein(i); b && !ids.contains(b->ID))
                ids << b->ID;
    for (qint64 id : ids)
        auf.Neu(Textfeld(id));

    // The hand-kept absence totals: the switch, and per half-year the hours
    // and the unexcused hours. Unexcused hours above the total are no fault
    // in the hand-kept totals: the two are bound by nothing here.
    auf.Neu({QStringLiteral("Fehlstunden manuell"),
             {},
             [](const Schueler& s) { return Text(qint64(s.Basis->Fehlstd->Manuell)); },
             [](const Schueler& von, Schueler& nach) { nach.Basis->Fehlstd->Manuell = von.Basis->Fehlstd->Manuell; }});
    qint64 fehlHalbjahre = 0;
    for (const Schueler* s : alle)
        fehlHalbjahre = std::max<qint64>(fehlHalbjahre, s->Basis->Fehlstd->Fehl.size());
    for (qint64 h = 1; h <= fehlHalbjahre; ++h) {
        const QString gruppe = QStringLiteral("Fehlstunden (%1)").arg(HalbjahrKuerzel(h));
        auf.Neu({gruppe, QStringLiteral("Summe"),
                 [h](const Schueler& s) { return Text(s.Basis->Fehlstd->FehlStundenLiefern(h)); },
                 [h](const Schueler& von, Schueler& nach) {
                     nach.Basis->Fehlstd->FehlStundenSpeichern(von.Basis->Fehlstd->FehlStundenLiefern(h), h);
                 }});
        auf.Neu({gruppe, QStringLiteral("unentschuldigt"),
                 [h](const Schueler& s) { return Text(s.Basis->Fehlstd->UFehlStundenLiefern(h)); },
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
            auf.Neu({QStringLiteral("%1 (%2)").arg(QString::fromUtf8(art.first), HalbjahrKuerzel(h)),
                     {},
                     [eintraege, i](const Schueler& s) { return Text((s.Zeugnis.get()->*eintraege)[i]); },
                     [eintraege, i](const Schueler& von, Schueler& nach) {
                         (nach.Zeugnis.get()->*eintraege)[i] = (von.Zeugnis.get()->*eintraege)[i];
                     }});
        }

    Sprachfelder(auf, alle, plaene);
    auf.Neu(Teilfeld("Sprachfeststellung", &Basisdaten::Feststellung));
    return auf;
}
