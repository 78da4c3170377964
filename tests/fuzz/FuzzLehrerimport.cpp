// The teacher import: the first byte chooses the encoding, the separator and
// whether a name field is mapped; the rest is the file, split into lines,
// decoded, split into fields and run into a teacher list as the teachers
// window runs it. Every teacher the run leaves must fit the document's fields
// and hold its abbreviation and name without the blanks around them, one
// teacher per abbreviation; every record with an abbreviation that fits is a
// teacher, and every other record that says something is named.

#include "FuzzUmgebung.h"

#include "core/Datensatztrenner.h"
#include "core/Feldgrenzen.h"
#include "core/TextKodierung.h"
#include "document/Lehrer.h"
#include "document/Lehrerliste.h"
#include "ui/teachers/Lehrerimport.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    FuzzUmgebung::Vorbereiten();
    if (groesse < 1 || static_cast<qint64>(groesse) > Datensatztrenner::kHoechstBytes)
        return 0;
    const QList<TextEncoding> kodierungen = TextKodierung::AlleKodierungen();
    const QString trenner[] = {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t"), QStringLiteral("|")};
    // Low four bits: the encoding; bit 4: a name field; bits 5 and 6: the separator.
    const TextEncoding kodierung = kodierungen.at((daten[0] & 0x0F) % kodierungen.size());
    const QByteArray datei = FuzzUmgebung::Bytes(daten + 1, groesse - 1);

    QStringList saetze;
    for (const QByteArray& zeile : Datensatztrenner::ZeilenTrennen(datei))
        saetze.append(TextKodierung::Dekodiere(zeile, kodierung));
    Lehrerimport::Lauf lauf;
    lauf.Trenner = trenner[(daten[0] >> 5) % 4];
    lauf.KuerzelFeld = 0;
    lauf.NameFeld = (daten[0] & 0x10) ? 1 : -1;
    Lehrerliste liste;
    const Lehrerimport::Bericht bericht = Lehrerimport::Ausfuehren(liste, saetze, lauf);
    QSet<QString> kuerzel;
    for (qint64 i = 1; i <= liste.AnzahlLehrer(); ++i) {
        const LehrerPtr lehrer = liste.Zeigen(i);
        if (!Feldgrenzen::Passt(lehrer->Kurz, Lehrer::MaxBytesText()) ||
            !Feldgrenzen::Passt(lehrer->Name, Lehrer::MaxBytesText()))
            std::abort();
        if (lehrer->Kurz.isEmpty() || lehrer->Kurz != lehrer->Kurz.trimmed() || lehrer->Name != lehrer->Name.trimmed())
            std::abort();
        if (kuerzel.contains(lehrer->Kurz))
            std::abort();
        kuerzel.insert(lehrer->Kurz);
    }
    qsizetype ohneKuerzel = 0;
    for (const QString& satz : saetze) {
        const QString kurz = Datensatztrenner::Feld(satz, lauf.Trenner, 0).trimmed();
        if (kurz.isEmpty())
            ohneKuerzel += QString(satz).remove(lauf.Trenner).trimmed().isEmpty() ? 0 : 1;
        else if (Feldgrenzen::Passt(kurz, Lehrer::MaxBytesText()) && !kuerzel.contains(kurz))
            std::abort();
    }
    if (bericht.OhneKuerzel.size() != ohneKuerzel)
        std::abort();
    for (const QString& satz : saetze)
        Datensatztrenner::Feld(satz, lauf.Trenner, 2);
    return 0;
}
