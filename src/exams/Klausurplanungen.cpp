#include "exams/Klausurplanungen.h"

#include "core/Datenstrom.h"
#include "core/HilfsmittelDatum.h"
#include "exams/KlausurUmgebung.h"

void Klausurplanungen::Einfuegen(const KlausurplanungPtr& planung)
{
    zKlausurplanung.push_back(planung);
    Aktuell = MaxPlanung();
}

KlausurplanungPtr Klausurplanungen::Zeigen(qint64 i) const
{
    if (i < 0 || i > MaxPlanung())
        return nullptr;
    return zKlausurplanung[static_cast<size_t>(i)];
}

void Klausurplanungen::AktuelleKlausurplanungLoeschen()
{
    if (Aktuell < 0 || Aktuell > MaxPlanung())
        return;
    zKlausurplanung.erase(zKlausurplanung.begin() + Aktuell);
    Aktuell = MaxPlanung();
}

void Klausurplanungen::KlausurplanungDuplizieren()
{
    if (const KlausurplanungPtr planung = ZeigeAktuellePlanung())
        Einfuegen(planung->Duplizieren());
}

bool Klausurplanungen::PlanungZumSemesterVorhanden(qint64 halbjahr) const
{
    for (const auto& planung : zKlausurplanung)
        if (planung->Semester == halbjahr)
            return true;
    return false;
}

qint64 Klausurplanungen::Vorhanden(const QString& name, qint64 halbjahr) const
{
    qint64 anzahl = 0;
    for (const auto& planung : zKlausurplanung)
        if (planung->Semester == halbjahr && planung->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
            ++anzahl;
    return anzahl;
}

std::shared_ptr<Klausurplanungen> Klausurplanungen::Clone(const std::shared_ptr<Blockungen>& blockungen) const
{
    auto kopie = std::make_shared<Klausurplanungen>();
    for (const auto& planung : zKlausurplanung)
        kopie->Einfuegen(planung->Clone(blockungen));
    kopie->Aktuell = Aktuell;
    kopie->zSperrtermine = zSperrtermine;
    return kopie;
}

void Klausurplanungen::KlausurplanungLoeschen(qint64 halbjahr)
{
    for (qint64 n = MaxPlanung(); n >= 0; --n) {
        if (zKlausurplanung[static_cast<size_t>(n)]->Semester != halbjahr)
            continue;
        zKlausurplanung.erase(zKlausurplanung.begin() + n);
        Aktuell = MaxPlanung();
    }
}

std::shared_ptr<Klausurplanungen> Klausurplanungen::ZukuenftigePlanungen(const QDateTime& jetzt) const
{
    auto ergebnis = std::make_shared<Klausurplanungen>();
    // The most recent Sunday at the present clock time.
    const QDateTime bezug = jetzt.addDays(-(Hilfsmittel::Wochentag(jetzt) - 1));
    for (const auto& planung : zKlausurplanung) {
        const auto bis = planung->ZeitraumBis();
        if (!bis || !(bezug < *bis))
            continue;
        const KlausurplanungPtr kopie = planung->Clone(nullptr);
        ergebnis->Einfuegen(kopie);
        for (qint64 n = kopie->MaxKlausurblock(); n >= 0; --n) {
            const Klausurtermin& termin = *kopie->ZeigeKlausurBlock(n)->Termin;
            if (termin.Gesetzt && termin.Datum < bezug) {
                kopie->Aktuell = n;
                kopie->KlausurblockLoeschen();
            }
        }
    }
    return ergebnis;
}

void Klausurplanungen::SperrterminSetzen(const QDateTime& tag)
{
    zSperrtermine.push_back(tag);
}

void Klausurplanungen::SperrterminLoeschen(const QDateTime& tag)
{
    for (size_t i = 0; i < zSperrtermine.size(); ++i) {
        if (zSperrtermine[i].date() == tag.date()) {
            zSperrtermine.erase(zSperrtermine.begin() + static_cast<qint64>(i));
            return;
        }
    }
}

void Klausurplanungen::Laden(Datenstrom& strom, qint64 version)
{
    zKlausurplanung.clear();
    zSperrtermine.clear();
    VerkuerztePlanungen.clear();
    if (version < 11)
        return;
    const KlausurUmgebung& umgebung = KlausurUmgebung::Aktuell();
    const qint64 aktuell = strom.LeseInt16();
    const qint64 anzahl = strom.LeseInt16();
    // Every plan record takes at least six bytes.
    if (strom.Fehler() || anzahl < 0 || !strom.PruefeAnzahl(anzahl, 6)) {
        strom.SetzeFehler(QStringLiteral("Die Klausurplanungen der Datei sind beschädigt."));
        return;
    }
    for (qint64 i = 0; i < anzahl; ++i) {
        qint64 verworfen = 0;
        auto planung = std::make_shared<Klausurplanung>(strom, version, verworfen);
        if (strom.Fehler())
            return;
        // Older documents keep only the plans of half-years with an active blocking.
        if (version <= 13 && !umgebung.AktuelleBlockung(nullptr, planung->Semester))
            continue;
        if (verworfen > 0)
            VerkuerztePlanungen << planung->Bezeichnung;
        zKlausurplanung.push_back(planung);
    }
    Aktuell = std::max<qint64>(std::min(aktuell, MaxPlanung()), -1);
    if (version < 18)
        return;
    const qint64 tage = strom.LeseInt16();
    if (strom.Fehler() || tage < 0 || !strom.PruefeAnzahl(tage, 1)) {
        strom.SetzeFehler(QStringLiteral("Die Klausurplanungen der Datei sind beschädigt."));
        return;
    }
    for (qint64 i = 0; i < tage && strom.Ok(); ++i) {
        // A text that names no day blocks nothing.
        const QDateTime tag = Hilfsmittel::ErzeugeDateTimeAusString(strom.LesePString());
        if (strom.Ok() && tag.isValid())
            zSperrtermine.push_back(tag);
    }
}

bool Klausurplanungen::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(Aktuell) && strom.SchreibeInt16(Anzahl());
    for (const auto& planung : zKlausurplanung) {
        if (!ok)
            break;
        ok = planung->Speichern(strom);
    }
    ok = ok && strom.SchreibeInt16(SperrterminMax() + 1);
    for (size_t i = 0; ok && i < zSperrtermine.size(); ++i)
        ok = strom.SchreibePStringGekuerzt(Hilfsmittel::ErzeugeStringAusDateTime(zSperrtermine[i]));
    return ok;
}

QString Klausurplanungen::LadeHinweis() const
{
    if (VerkuerztePlanungen.isEmpty())
        return {};
    return QStringLiteral("Aus den Klausurplanungen \"%1\" wurden Klausurkurse entfernt, die es in der aktuellen "
                          "Blockung ihres Halbjahres nicht mehr gibt.")
        .arg(VerkuerztePlanungen.join(QStringLiteral("\", \"")));
}

void Klausurplanungen::ErmittleSchuelermengen()
{
    for (const auto& planung : zKlausurplanung)
        planung->ErmittleSchuelermengen();
}

void Klausurplanungen::ErmittleSchuelermengen(const Schueler& schueler)
{
    for (const auto& planung : zKlausurplanung)
        planung->ErmittleSchuelermengen(schueler);
}

void Klausurplanungen::Pruefen()
{
    for (const auto& planung : zKlausurplanung)
        planung->Pruefen();
}

void Klausurplanungen::TeilblockungLoeschen(qint64 h, qint64 t)
{
    for (const auto& planung : zKlausurplanung)
        planung->TeilblockungLoeschen(h, t);
}

void Klausurplanungen::KursgruppeLoeschen(qint64 h, qint64 t, qint64 g)
{
    for (const auto& planung : zKlausurplanung)
        planung->KursgruppeLoeschen(h, t, g);
}

void Klausurplanungen::KursLoeschen(qint64 h, qint64 t, qint64 g, qint64 k)
{
    for (const auto& planung : zKlausurplanung)
        planung->KursLoeschen(h, t, g, k);
}

void Klausurplanungen::SetzeKurszahl(qint64 h, qint64 t, qint64 g, qint64 n)
{
    for (const auto& planung : zKlausurplanung)
        planung->SetzeKurszahl(h, t, g, n);
}

void Klausurplanungen::TeilblockungVerschieben(qint64 h, qint64 a, qint64 b)
{
    for (const auto& planung : zKlausurplanung)
        planung->TeilblockungVerschieben(h, a, b);
}

// Students changed, deleted or imported and another rule file: the writing
// students are determined anew from the blockings and the students.
void Klausurplanungen::MSchuelerGeaendert(qint64, qint64)
{
    ErmittleSchuelermengen();
}

void Klausurplanungen::MSchuelerLoeschen(const Menge&)
{
    ErmittleSchuelermengen();
}

void Klausurplanungen::MAPODateiGeaendert()
{
    ErmittleSchuelermengen();
}

void Klausurplanungen::MSchuelerImportiert(const Menge&)
{
    ErmittleSchuelermengen();
}

// Another regulation version may make students write other courses: after
// the recompute the plan check repairs what now breaks a rule.
void Klausurplanungen::MSchuelerAPOGeaendert()
{
    ErmittleSchuelermengen();
    Pruefen();
}

void Klausurplanungen::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 teilblockung, qint64 kursgruppe,
                                                    qint64 kurs)
{
    for (const auto& planung : zKlausurplanung)
        planung->MListeSchuelerMengeGeaendert(schueler, teilblockung, kursgruppe, kurs);
}

void Klausurplanungen::MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    for (const auto& planung : zKlausurplanung)
        planung->MStundenplanGeaendert(blockung);
}

void Klausurplanungen::MErlaubteKurseGeloescht()
{
    for (const auto& planung : zKlausurplanung)
        planung->MErlaubteKurseGeloescht();
}

void Klausurplanungen::MPlanAnders()
{
    for (const auto& planung : zKlausurplanung)
        planung->MPlanAnders();
}

void Klausurplanungen::MPlanImport() { }
