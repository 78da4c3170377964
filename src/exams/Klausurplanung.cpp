#include "exams/Klausurplanung.h"

#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"
#include "core/HilfsmittelDatum.h"
#include "exams/KlausurUmgebung.h"

namespace
{
const QString& Beschaedigt()
{
    static const QString text = QStringLiteral("Die Klausurplanungen der Datei sind beschädigt.");
    return text;
}
} // namespace

Klausurplanung::Klausurplanung()
    : Semester(KlausurUmgebung::Aktuell().AktuellesHalbjahr())
    , Bezeichnung(QStringLiteral("Neue Klausurplanung"))
{
}

Klausurplanung::Klausurplanung(Datenstrom& strom, qint64 version, qint64& verworfen)
{
    const qint64 aktuell = strom.LeseInt16();
    Bezeichnung = strom.LesePString();
    Semester = strom.LeseInt16();
    const qint64 anzahl = strom.LeseInt16();
    // Every block record takes at least eight bytes.
    if (anzahl < 0 || !strom.PruefeAnzahl(anzahl, 8)) {
        strom.SetzeFehler(Beschaedigt());
        return;
    }
    if (version >= 14) {
        Aktuell = aktuell;
        for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
            auto block = std::make_shared<Klausurblock>(strom, version, verworfen);
            if (strom.Ok())
                zKlausurblock.push_back(block);
        }
        return;
    }
    // Older documents come in block order, the stored current block added
    // last so that it is current again.
    KlausurblockPtr zurueck;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i) {
        auto block = std::make_shared<Klausurblock>(strom, version, verworfen);
        if (strom.Fehler())
            return;
        if (i == aktuell)
            zurueck = block;
        else
            Einfuegen(block);
    }
    if (zurueck)
        Einfuegen(zurueck);
}

bool Klausurplanung::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(Aktuell) && strom.SchreibePStringGekuerzt(strom.Freitext(Bezeichnung)) &&
        strom.SchreibeInt16(Semester) && strom.SchreibeInt16(MaxKlausurblock() + 1);
    for (const auto& block : zKlausurblock) {
        if (!ok)
            break;
        ok = block->Speichern(strom);
    }
    return ok;
}

void Klausurplanung::Einfuegen(const KlausurblockPtr& block)
{
    for (qint64 i = 0; i <= MaxKlausurblock(); ++i) {
        if (block->Vor(*zKlausurblock[static_cast<size_t>(i)])) {
            zKlausurblock.insert(zKlausurblock.begin() + i, block);
            Aktuell = i;
            return;
        }
    }
    zKlausurblock.push_back(block);
    Aktuell = MaxKlausurblock();
}

KlausurblockPtr Klausurplanung::ZeigeAktuellenKlausurBlock() const
{
    if (Aktuell < 0 || Aktuell > MaxKlausurblock())
        return nullptr;
    return zKlausurblock[static_cast<size_t>(Aktuell)];
}

void Klausurplanung::KlausurblockLoeschen()
{
    if (Aktuell >= 0 && Aktuell <= MaxKlausurblock())
        zKlausurblock.erase(zKlausurblock.begin() + Aktuell);
    Aktuell = MaxKlausurblock();
}

bool Klausurplanung::Vorhanden(qint64 teilblockung, qint64 kursgruppe, qint64 kurs) const
{
    for (const auto& block : zKlausurblock)
        if (block->Vorhanden(teilblockung, kursgruppe, kurs))
            return true;
    return false;
}

void Klausurplanung::Sortieren()
{
    const KlausurblockPtr block = ZeigeAktuellenKlausurBlock();
    if (!block)
        return;
    zKlausurblock.erase(zKlausurblock.begin() + Aktuell);
    Einfuegen(block);
}

QString Klausurplanung::Zeitraum() const
{
    const auto von = ZeitraumVon();
    const auto bis = ZeitraumBis();
    if (!von || !bis)
        return {};
    return Hilfsmittel::ErzeugeStringAusDateTime(*von) + QStringLiteral(" - ") +
        Hilfsmittel::ErzeugeStringAusDateTime(*bis);
}

std::optional<QDateTime> Klausurplanung::ZeitraumVon() const
{
    if (zKlausurblock.empty() || !zKlausurblock.front()->Termin->Gesetzt)
        return std::nullopt;
    return zKlausurblock.front()->Termin->Datum;
}

std::optional<QDateTime> Klausurplanung::ZeitraumBis() const
{
    if (zKlausurblock.empty() || !zKlausurblock.front()->Termin->Gesetzt)
        return std::nullopt;
    QDateTime bis = zKlausurblock.front()->Termin->Datum;
    for (size_t i = 1; i < zKlausurblock.size() && zKlausurblock[i]->Termin->Gesetzt; ++i)
        bis = zKlausurblock[i]->Termin->Datum;
    return bis;
}

std::shared_ptr<Klausurplanung> Klausurplanung::Duplizieren() const
{
    auto kopie = std::make_shared<Klausurplanung>();
    kopie->Semester = Semester;
    kopie->Bezeichnung = Hilfsmittel::MitZusatz(Bezeichnung, QStringLiteral(" Kopie"), MaxBytesBezeichnung());
    for (const auto& block : zKlausurblock)
        kopie->Einfuegen(block->Duplizieren());
    return kopie;
}

std::shared_ptr<Klausurplanung> Klausurplanung::Clone(const std::shared_ptr<Blockungen>& blockungen) const
{
    auto kopie = std::make_shared<Klausurplanung>();
    kopie->Bezeichnung = Bezeichnung;
    kopie->Semester = Semester;
    for (const auto& block : zKlausurblock)
        kopie->Einfuegen(block->Clone(blockungen));
    kopie->Aktuell = Aktuell;
    return kopie;
}

bool Klausurplanung::Bezeichnungdoppelt(const QString& name) const
{
    for (qint64 i = 0; i <= MaxKlausurblock(); ++i)
        if (i != Aktuell && zKlausurblock[static_cast<size_t>(i)]->Bezeichnung.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString Klausurplanung::VollstaendigeBezeichnung() const
{
    return Bezeichnung + QStringLiteral(" (") + KlausurUmgebung::Aktuell().HalbjahrKuerzel(Semester) + QLatin1Char(')');
}

QString Klausurplanung::BezeichnungKomplett() const
{
    return Bezeichnung + QStringLiteral(" (Jahrgangsstufe ") + KlausurUmgebung::Aktuell().HalbjahrKuerzel(Semester) +
        QStringLiteral(") ") + Zeitraum();
}

void Klausurplanung::ErmittleSchuelermengen()
{
    for (const auto& block : zKlausurblock)
        block->ErmittleSchuelermengen();
}

void Klausurplanung::ErmittleSchuelermengen(const Schueler& schueler)
{
    for (const auto& block : zKlausurblock)
        block->ErmittleSchuelermengen(schueler, Semester);
}

void Klausurplanung::TeilblockungLoeschen(qint64 h, qint64 t)
{
    if (Semester == h)
        for (const auto& block : zKlausurblock)
            block->TeilblockungLoeschen(t);
}

void Klausurplanung::KursgruppeLoeschen(qint64 h, qint64 t, qint64 g)
{
    if (Semester == h)
        for (const auto& block : zKlausurblock)
            block->KursgruppeLoeschen(t, g);
}

void Klausurplanung::KursLoeschen(qint64 h, qint64 t, qint64 g, qint64 k)
{
    if (Semester == h)
        for (const auto& block : zKlausurblock)
            block->KursLoeschen(t, g, k);
}

void Klausurplanung::SetzeKurszahl(qint64 h, qint64 t, qint64 g, qint64 n)
{
    if (Semester == h)
        for (const auto& block : zKlausurblock)
            block->SetzeKurszahl(t, g, n);
}

void Klausurplanung::TeilblockungVerschieben(qint64 h, qint64 a, qint64 b)
{
    if (Semester == h)
        for (const auto& block : zKlausurblock)
            block->TeilblockungVerschieben(a, b);
}

void Klausurplanung::MListeSchuelerMengeGeaendert(const Menge& schueler, qint64 t, qint64 g, qint64 k)
{
    if (Semester != KlausurUmgebung::Aktuell().AktuellesHalbjahr())
        return;
    for (const auto& block : zKlausurblock)
        block->MListeSchuelerMengeGeaendert(schueler, t, g, k);
}

void Klausurplanung::MStundenplanGeaendert(const std::shared_ptr<Blockung>& blockung)
{
    if (!blockung || KlausurUmgebung::Aktuell().BlockungsHalbjahr(*blockung) != Semester)
        return;
    for (const auto& block : zKlausurblock)
        block->MStundenplanGeaendert(blockung);
}

void Klausurplanung::MErlaubteKurseGeloescht()
{
    ErmittleSchuelermengen();
}

void Klausurplanung::MPlanAnders()
{
    for (const auto& block : zKlausurblock)
        block->MPlanAnders();
}
