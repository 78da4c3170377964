// The timetable program's answer: the first byte answers the question
// whether to go on without unknown courses (odd: "Ja"), the rest is the
// document's text, imported into a small blocking of half-year 3. A
// successful import must leave only well-formed entries of six fields, and
// teachers and rooms the document keeps whole.

#include "FuzzUmgebung.h"

#include "blocking/BlockInfo.h"
#include "blocking/Blockung.h"
#include "blocking/KursDaten.h"
#include "blocking/Kursgruppe.h"
#include "blocking/Stundenplan.h"
#include "core/Feldgrenzen.h"

#include <QJsonObject>

#include <cstdlib>

namespace
{
Blockung Testblockung()
{
    Blockung blockung(QStringLiteral("B"), 3);
    auto teil = std::make_shared<Teilblockung>(QStringLiteral("A"), 3, 3);
    for (qint64 n = 1; n <= 3; ++n)
        teil->AktuelleBlockVerteilung->BlockInformation(n)->ID = QStringLiteral("B%1").arg(n);
    auto gruppe = std::make_shared<Kursgruppe>(QStringLiteral("M"), QStringLiteral("GK"), QStringLiteral("M-GK"),
                                               QStringLiteral("[0]"), std::make_shared<Menge>(QStringLiteral("3")), 3,
                                               std::make_shared<Menge>(), 2);
    for (const auto& [id, bloecke] : {std::pair {"K1", "1,2"}, std::pair {"K2", ""}}) {
        auto kurs = std::make_shared<KursDaten>(QString::fromLatin1(id), 3, gruppe->Fach);
        kurs->Bloecke->Setzen(Menge::Normalisiert(QString::fromLatin1(bloecke)));
        gruppe->KursAnfuegen(kurs);
    }
    teil->Kursgruppenliste->Anfuegen(gruppe);
    blockung.TeilBlockungAnfuegen(teil);
    return blockung;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    DialogRecorder& dialoge = FuzzUmgebung::Vorbereiten();
    if (groesse < 1)
        return 0;
    if (daten[0] % 2 == 1)
        dialoge.Antworten = {DialogKnopf::Alternativ};
    QJsonObject dokument;
    Blockung blockung = Testblockung();
    if (Blockung::PlanDokumentLesen(FuzzUmgebung::Bytes(daten + 1, groesse - 1), dokument) &&
        blockung.JSONImport(dokument)) {
        if (blockung.PlanVersionen < 1)
            std::abort();
        const KursgruppePtr gruppe = blockung.TeilBlockungZeigen(0)->KursgruppeZeigen(0);
        for (qint64 k = 1; k <= gruppe->Kurszahl(); ++k) {
            const KursDatenPtr kurs = gruppe->ZeigeKurs(k);
            if (!Feldgrenzen::Passt(kurs->LiefereLehrerKuerzel(), Feldgrenzen::KurzerText))
                std::abort();
            const Stundenplan& plan = *kurs->Plan;
            for (qint64 i = 1; i <= plan.Anzahl(); ++i) {
                const QStringList felder = plan.Element(i).split(u'*');
                if (felder.size() != 6 || !Feldgrenzen::Passt(felder.at(4), Stundenplan::MaxBytesFeld))
                    std::abort();
            }
        }
    }
    dialoge.Antworten.clear();
    FuzzUmgebung::Vergessen();
    return 0;
}
