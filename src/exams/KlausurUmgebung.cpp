/*
 * Answers questions about blocks, courses, students and half-years with fixed defaults, mostly
 * false, 0 or empty, so that callers always have an environment to ask. One shared object is held
 * behind Installiert(): Aktuell() hands it out and Setzen() replaces it for later calls.
 */
#include "exams/KlausurUmgebung.h"

namespace
{
std::shared_ptr<KlausurUmgebung>& Installiert()
{
    // Created on first use, so it exists however early Aktuell() or Setzen() is called.
    static std::shared_ptr<KlausurUmgebung> umgebung = std::make_shared<KlausurUmgebung>();
    return umgebung;
}
} // namespace

std::shared_ptr<Blockung> KlausurUmgebung::AktuelleBlockung(const std::shared_ptr<Blockungen>&, qint64) const
{
    return nullptr;
}

bool KlausurUmgebung::Kurs(const Blockung&, qint64, qint64, qint64, KlausurKursQuelle&) const
{
    return false;
}

bool KlausurUmgebung::SchreibtKlausur(qint64, const QString&, qint64) const
{
    return false;
}

bool KlausurUmgebung::SchreibtKlausur(const Schueler&, const QString&, const QString&, qint64) const
{
    return false;
}

qint64 KlausurUmgebung::SchuelerID(const Schueler&) const
{
    return 0;
}

QString KlausurUmgebung::PlanVon(qint64) const
{
    return {};
}

QString KlausurUmgebung::PlanBis(qint64) const
{
    return {};
}

qint64 KlausurUmgebung::AktuellesHalbjahr() const
{
    return 0;
}

QString KlausurUmgebung::HalbjahrKuerzel(qint64) const
{
    return {};
}

QString KlausurUmgebung::KlasseStandard(qint64 halbjahr) const
{
    if (halbjahr == 1 || halbjahr == 2)
        return QStringLiteral("EF");
    if (halbjahr == 3 || halbjahr == 4)
        return QStringLiteral("Q1");
    if (halbjahr == 5 || halbjahr == 6)
        return QStringLiteral("Q2");
    return {};
}

qint64 KlausurUmgebung::MaxKlausurenProWoche() const
{
    return 3;
}

qint64 KlausurUmgebung::BlockungsHalbjahr(const Blockung&) const
{
    return 0;
}

qint64 KlausurUmgebung::PlanVersion(const Blockung&, qint64) const
{
    return 1;
}

std::vector<KlausurStundenKurs> KlausurUmgebung::KurseInStunde(const Blockung&, qint64, qint64, qint64) const
{
    return {};
}

const KlausurUmgebung& KlausurUmgebung::Aktuell()
{
    return *Installiert();
}

void KlausurUmgebung::Setzen(std::shared_ptr<KlausurUmgebung> umgebung)
{
    // A null pointer brings the defaults back, so Aktuell() never dereferences null. A reference
    // taken from Aktuell() earlier can dangle afterwards, as the replaced object is destroyed
    // unless someone else still holds it.
    Installiert() = umgebung ? std::move(umgebung) : std::make_shared<KlausurUmgebung>();
}
