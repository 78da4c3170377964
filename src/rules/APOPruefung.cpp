#include "rules/APOPruefung.h"

#include "core/Menge.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Berechnung.h"
#include "rules/Fach.h"
#include "rules/Fachgruppe.h"
#include "rules/GeRBereich.h"
#include "rules/Halbjahr.h"
#include "rules/MarkDarstellung.h"
#include "rules/MarkElement.h"
#include "rules/MarkListe.h"
#include "rules/Markierungsziel.h"
#include "rules/Markierung.h"
#include "rules/Note.h"
#include "rules/Notenbereich.h"
#include "rules/Notensystem.h"
#include "rules/Pruefliste.h"
#include "rules/Pruefung.h"

#include <QHash>
#include <functional>
#include <QSet>

namespace APOPruefung
{
namespace
{
const QStringList ReservierteBasisgruppen = {
    QStringLiteral("alle Fächer"),      QStringLiteral("Aufgabenfeld I"), QStringLiteral("Aufgabenfeld II"),
    QStringLiteral("Aufgabenfeld III"), QStringLiteral("Sonstige"),       QStringLiteral("Fremdsprache fortgeführt"),
    QStringLiteral("Fremdsprache neu"),
};

class Pruefer
{
public:
    QStringList Fehler;

    void PString(const QString& text, const QString& ort)
    {
        if (text.toUtf8().size() > 255) {
            Fehler << QStringLiteral("%1 ist länger als 255 Bytes.").arg(ort);
        }
    }

    void Text16(const QString& text, const QString& ort)
    {
        if (text.toUtf8().size() > 32767) {
            Fehler << QStringLiteral("%1 ist länger als 32767 Bytes.").arg(ort);
        }
    }

    void Set(const MengePtr& menge, const QString& ort)
    {
        if (menge && menge->Ausgeben().toUtf8().size() > 32767) {
            Fehler << QStringLiteral("%1 ist länger als 32767 Bytes.").arg(ort);
        }
    }

    void Int16(qint64 wert, const QString& ort)
    {
        if (wert < -32768 || wert > 32767) {
            Fehler << QStringLiteral("%1 (%2) passt nicht in 16 Bit.").arg(ort).arg(wert);
        }
    }

    // Notes each number once; a second occurrence is a fault.
    void Eindeutig(QSet<qint64>& gesehen, qint64 nummer, const QString& was)
    {
        if (gesehen.contains(nummer)) {
            Fehler << QStringLiteral("%1 %2 kommt mehrfach vor.").arg(was).arg(nummer);
        }
        gesehen.insert(nummer);
    }

    // The rule file's format number, which decides what its texts may use.
    qint64 Format = APODatei::Formatnummer;

    // The language assessment exam came with a format of its own: a text of
    // an older file may not ask for it.
    void Werte(const QString& text, const QString& ort)
    {
        if (Format < APODatei::FormatMitFeststellung &&
            text.contains(QLatin1String("feststellung"), Qt::CaseInsensitive)) {
            Fehler << QStringLiteral("%1: »feststellung« gibt es erst ab Format %2.")
                          .arg(ort)
                          .arg(APODatei::FormatMitFeststellung);
        }
    }

    // Brackets of the rule texts nest whatever their kind, as the check
    // language reads them: "(", "{", "[" open, ")", "}", "]" close.
    void Klammern(const QString& text, const QString& ort)
    {
        qint64 tiefe = 0;
        for (const QChar c : text) {
            if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
                ++tiefe;
            } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
                if (--tiefe < 0) {
                    break;
                }
            }
        }
        if (tiefe != 0) {
            Fehler << QStringLiteral("%1 hat unausgeglichene Klammern: »%2«.").arg(ort, text);
        }
    }

    void Bereiche(const std::vector<std::shared_ptr<Notenbereich>>& liste, const QString& ort)
    {
        for (size_t i = 0; i < liste.size(); ++i) {
            const auto& b = *liste[i];
            const QString wo = QStringLiteral("%1 %2 (»%3«)").arg(ort).arg(i).arg(b.Note);
            PString(b.Note, wo);
            Int16(b.UntereGrenze, wo);
            Int16(b.ObereGrenze, wo);
            if (b.UntereGrenze > b.ObereGrenze) {
                Fehler << QStringLiteral("%1: die untere Grenze %2 liegt über der oberen Grenze %3.")
                              .arg(wo)
                              .arg(b.UntereGrenze)
                              .arg(b.ObereGrenze);
            }
            // The search takes the first range whose lower bound the total
            // reaches, so only a descending list reaches every range.
            if (i > 0 && b.UntereGrenze >= liste[i - 1]->UntereGrenze) {
                Fehler << QStringLiteral("%1: die Bereiche sind nicht absteigend geordnet.").arg(wo);
            }
        }
    }

    void Prueflisten(const APOGost& v, const QString& ort);
    void Version(const APOGost& v, const QString& ort);
};

// The list number a call entry names ("PRUEFE?(12)" or "PRUEFE!(12)"), or -1
// for an entry that calls nothing; a malformed call gives -2.
qint64 AufgerufeneListe(const QString& bedingung)
{
    if (!bedingung.startsWith(QLatin1String("PRUEFE?")) && !bedingung.startsWith(QLatin1String("PRUEFE!"))) {
        return -1;
    }
    const QString rest = bedingung.mid(7);
    const qsizetype zu = rest.indexOf(QLatin1Char(')'));
    if (!rest.startsWith(QLatin1Char('(')) || zu < 0) {
        return -2;
    }
    bool ok = false;
    const qint64 nummer = rest.mid(1, zu - 1).toLongLong(&ok);
    return ok ? nummer : -2;
}

void Pruefer::Prueflisten(const APOGost& v, const QString& ort)
{
    QSet<qint64> nummern;
    QHash<qint64, QList<qint64>> aufrufe;
    for (const auto& p : v.zPruefliste) {
        const QString wo = QStringLiteral("%1, Prüfliste %2 (»%3«)").arg(ort).arg(p->Id).arg(p->Bezeichnung);
        Eindeutig(nummern, p->Id, ort + QStringLiteral(", Prüfliste"));
        PString(p->Bezeichnung, wo);
        // Error numbers are list number × 100 + position from 1, held in 16 bits.
        if (p->PruefungMax() + 1 > 99) {
            Fehler
                << QStringLiteral("%1 hat %2 Einträge, höchstens 99 sind möglich.").arg(wo).arg(p->PruefungMax() + 1);
        }
        if (p->Id < 1 || p->Id * 100 + 99 > 32767) {
            Fehler << QStringLiteral("%1: die Listennummer muss zwischen 1 und 326 liegen, damit die Fehlernummern "
                                     "in 16 Bit passen.")
                          .arg(wo);
        }
        for (qint64 k = 0; k <= p->PruefungMax(); ++k) {
            const auto& e = *p->PruefungZeigen(k);
            const QString ewo = QStringLiteral("%1, Eintrag %2").arg(wo).arg(k + 1);
            if (e.ID != p->Id * 100 + k + 1) {
                Fehler << QStringLiteral("%1 hat die Fehlernummer %2 statt %3.")
                              .arg(ewo)
                              .arg(e.ID)
                              .arg(p->Id * 100 + k + 1);
            }
            Text16(e.Pruefbedingung, ewo);
            Text16(e.Fehlermeldung, ewo);
            Klammern(e.Pruefbedingung, ewo);
            Werte(e.Pruefbedingung, ewo);
            const qint64 ziel = AufgerufeneListe(e.Pruefbedingung);
            if (ziel == -2) {
                Fehler << QStringLiteral("%1: der Aufruf »%2« nennt keine Listennummer.").arg(ewo, e.Pruefbedingung);
            } else if (ziel >= 0) {
                aufrufe[p->Id].append(ziel);
            }
        }
    }
    for (auto it = aufrufe.cbegin(); it != aufrufe.cend(); ++it) {
        for (qint64 ziel : it.value()) {
            if (!nummern.contains(ziel)) {
                Fehler << QStringLiteral("%1, Prüfliste %2 ruft die fehlende Prüfliste %3 auf.")
                              .arg(ort)
                              .arg(it.key())
                              .arg(ziel);
            }
        }
    }
    // A call cycle would make the expansion of a check list endless.
    QHash<qint64, int> zustand; // 1 being visited, 2 done
    QSet<qint64> gemeldet;
    std::function<void(qint64, QList<qint64>&)> besuche = [&](qint64 liste, QList<qint64>& pfad) {
        zustand[liste] = 1;
        pfad.append(liste);
        for (qint64 ziel : aufrufe.value(liste)) {
            if (zustand.value(ziel) == 1 && !gemeldet.contains(ziel)) {
                gemeldet.insert(ziel);
                QStringList kette;
                for (qint64 n : pfad.mid(pfad.indexOf(ziel))) {
                    kette << QString::number(n);
                }
                kette << QString::number(ziel);
                Fehler << QStringLiteral("%1: die Prüflisten rufen sich im Kreis auf (%2).")
                              .arg(ort, kette.join(QStringLiteral(" → ")));
            } else if (zustand.value(ziel) == 0 && nummern.contains(ziel)) {
                besuche(ziel, pfad);
            }
        }
        pfad.removeLast();
        zustand[liste] = 2;
    };
    for (const auto& p : v.zPruefliste) {
        if (zustand.value(p->Id) == 0) {
            QList<qint64> pfad;
            besuche(p->Id, pfad);
        }
    }
}

void Pruefer::Version(const APOGost& v, const QString& ort)
{
    PString(v.APOName, ort);
    Int16(v.APOVersion, ort);

    for (const QString& name : ReservierteBasisgruppen) {
        bool da = false;
        for (const auto& g : v.zBasisFachgruppen) {
            da = da || QString::compare(g->Bezeichnung, name, Qt::CaseInsensitive) == 0;
        }
        if (!da) {
            Fehler << QStringLiteral("%1: die Basisfachgruppe »%2« fehlt.").arg(ort, name);
        }
    }
    QSet<qint64> gruppen;
    for (const auto& g : v.zBasisFachgruppen) {
        const QString wo = QStringLiteral("%1, Basisfachgruppe »%2«").arg(ort, g->Bezeichnung);
        PString(g->Bezeichnung, wo);
        Set(g->Faecher, wo);
    }
    for (const auto& g : v.zFachgruppen) {
        const QString wo = QStringLiteral("%1, Fachgruppe %2").arg(ort).arg(g->ID);
        Eindeutig(gruppen, g->ID, ort + QStringLiteral(", Fachgruppe"));
        PString(g->Bezeichnung, wo);
        Set(g->Faecher, wo);
    }

    // Markings 0 to 4 are the basic course, the two advanced courses and the
    // four Abitur subjects, which the whole program sets and tests by number.
    QSet<qint64> markierungen;
    for (const auto& m : v.zMarkierungen) {
        const QString wo = QStringLiteral("%1, Markierung %2").arg(ort).arg(m->ID);
        Eindeutig(markierungen, m->ID, ort + QStringLiteral(", Markierung"));
        PString(m->Bezeichnung, wo);
        for (const auto& set : {m->Faecher, m->Halbjahre, m->Folge, m->Blockade, m->loesch, m->Ueber}) {
            Set(set, wo);
        }
    }
    for (qint64 id = 0; id <= 4; ++id) {
        if (!markierungen.contains(id)) {
            Fehler << QStringLiteral("%1: die Markierung %2 fehlt.").arg(ort).arg(id);
        }
    }

    Prueflisten(v, ort);

    QSet<qint64> marklisten;
    for (const auto& l : v.zMarkliste) {
        const QString wo = QStringLiteral("%1, Markierungsliste %2").arg(ort).arg(l->ID);
        Eindeutig(marklisten, l->ID, ort + QStringLiteral(", Markierungsliste"));
        PString(l->Bezeichnung, wo);
        Text16(l->Ziel, wo);
        Markierungsziel ziel;
        QString grund;
        if (!Markierungsziel::Lesen(l->Ziel, ziel, grund))
            Fehler << QStringLiteral("%1: %2").arg(wo, grund);
        for (qint64 i = 0; i <= l->MarkElementMax(); ++i) {
            const QString& beschreibung = l->MarkElementZeigen(i)->zBeschreibung;
            Text16(beschreibung, wo);
            Klammern(beschreibung, wo);
            Werte(beschreibung, wo);
        }
    }
    QSet<qint64> formeln;
    for (const auto& b : v.zBerechnung) {
        const QString wo = QStringLiteral("%1, Formel %2").arg(ort).arg(b->ID);
        Eindeutig(formeln, b->ID, ort + QStringLiteral(", Formel"));
        PString(b->Bezeichnung, wo);
        Text16(b->Formel, wo);
        Klammern(b->Formel, wo);
        Werte(b->Formel, wo);
    }
    Bereiche(v.zNotenbereich, ort + QStringLiteral(", Notenbereich"));
    Bereiche(v.zFHRNotenbereich, ort + QStringLiteral(", FHR-Notenbereich"));
    for (const auto& g : v.zGeRBereich) {
        Set(g->Faecher, ort + QStringLiteral(", GeR-Bereich"));
        Set(g->Halbjahre, ort + QStringLiteral(", GeR-Bereich"));
        Text16(g->GeR, ort + QStringLiteral(", GeR-Bereich"));
    }
}
} // namespace

QStringList Pruefen(const APODatei& d)
{
    Pruefer p;
    p.Format = d.APODateiVersion;
    if (!APODatei::FormatLesbar(d.APODateiVersion)) {
        p.Fehler << QStringLiteral("Die Formatnummer ist %1 statt %2 bis %3.")
                        .arg(d.APODateiVersion)
                        .arg(APODatei::AeltestesFormat)
                        .arg(APODatei::Formatnummer);
    }
    // A release of 0 or less is never chosen by the folder scan.
    if (d.APODateiRelease < 1 || d.APODateiRelease > 32767) {
        p.Fehler << QStringLiteral("Das Release %1 liegt nicht zwischen 1 und 32767.").arg(d.APODateiRelease);
    }
    // Identifiers below 100 belong to the older numbering that documents no
    // longer find by folder scan.
    if (d.APOKennung < 100 || d.APOKennung > 32767) {
        p.Fehler << QStringLiteral("Die Kennung %1 liegt nicht zwischen 100 und 32767.").arg(d.APOKennung);
    }
    p.PString(d.APOLand, QStringLiteral("Das Land"));

    QSet<QString> kuerzel;
    for (const auto& f : d.zFaecher) {
        const QString wo = QStringLiteral("Das Fach »%1«").arg(f->Kuerzel);
        const QString schluessel = f->Kuerzel.toCaseFolded();
        if (f->Kuerzel.isEmpty()) {
            p.Fehler << QStringLiteral("Das Fach »%1« hat kein Kürzel.").arg(f->Bezeichnung);
        } else if (kuerzel.contains(schluessel)) {
            p.Fehler << QStringLiteral("Das Fachkürzel »%1« kommt mehrfach vor.").arg(f->Kuerzel);
        }
        kuerzel.insert(schluessel);
        p.PString(f->Bezeichnung, wo);
        p.PString(f->Kuerzel, wo);
        if (f->LK < -128 || f->LK > 127 || f->GK < -128 || f->GK > 127) {
            p.Fehler << QStringLiteral("%1: die Stundenzahlen passen nicht in 8 Bit.").arg(wo);
        }
    }

    QSet<qint64> notensysteme;
    for (const auto& n : d.zNotensystem) {
        const QString wo = QStringLiteral("Das Notensystem %1").arg(n->ID);
        p.Eindeutig(notensysteme, n->ID, QStringLiteral("Das Notensystem"));
        p.PString(n->Bezeichnung, wo);
        for (const auto& note : n->zNote) {
            p.PString(note->Kuerzel, wo);
            p.PString(note->Bezeichnung, wo);
            p.PString(note->Punkte, wo);
            p.Int16(note->AlsWert, wo);
        }
    }
    QSet<qint64> halbjahre;
    for (const auto& h : d.zHalbjahre) {
        const QString wo = QStringLiteral("Das Halbjahr »%1«").arg(h->Bezeichnung);
        p.Eindeutig(halbjahre, h->ID, QStringLiteral("Das Halbjahr"));
        p.PString(h->Bezeichnung, wo);
        p.PString(h->Kuerzel, wo);
        p.Set(h->erlaubteFaecher, wo);
        if (!notensysteme.contains(h->NotensystemID)) {
            p.Fehler << QStringLiteral("%1 verweist auf das fehlende Notensystem %2.").arg(wo).arg(h->NotensystemID);
        }
    }
    QSet<qint64> darstellungen;
    for (const auto& m : d.zDarstellung) {
        const QString wo = QStringLiteral("Die Markierungsdarstellung %1").arg(m->ID);
        p.Eindeutig(darstellungen, m->ID, QStringLiteral("Die Markierungsdarstellung"));
        p.PString(m->Bezeichnung, wo);
        p.PString(m->FachZeichen, wo);
        p.PString(m->KursZeichen, wo);
    }
    QSet<qint64> versionen;
    for (const auto& v : d.APO) {
        p.Eindeutig(versionen, v->APOVersion, QStringLiteral("Die APO-Version"));
        p.Version(*v, QStringLiteral("APO-Version %1 (»%2«)").arg(v->APOVersion).arg(v->APOName));
    }
    return p.Fehler;
}
} // namespace APOPruefung
