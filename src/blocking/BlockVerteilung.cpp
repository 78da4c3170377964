#include "blocking/BlockVerteilung.h"

#include "blocking/Blockmengen.h"
#include "core/Datenstrom.h"
#include "core/Hilfsmittel.h"

#include <QSet>

#include <algorithm>

BlockVerteilung::BlockVerteilung(qint64 anzahl)
{
    SetzeBlockZahl(anzahl);
}

BlockVerteilung::BlockVerteilung(Datenstrom& strom, qint64 version)
{
    const qint64 anzahl = strom.LeseInt16();
    // A block takes at least its name's length byte, and its identifier's from version 24 on.
    if (anzahl <= 0 || !strom.PruefeAnzahl(anzahl, version >= 24 ? 2 : 1))
        return;
    for (qint64 i = 0; i < anzahl && strom.Ok(); ++i)
        zBlockInfo.push_back(std::make_shared<BlockInfo>(strom, version));
}

bool BlockVerteilung::Speichern(Datenstrom& strom) const
{
    bool ok = strom.SchreibeInt16(BlockZahl());
    for (const BlockInfoPtr& info : zBlockInfo) {
        // A block's name may name people: an anonymised copy replaces them.
        ok = ok && strom.SchreibePString(info->ID) && strom.SchreibePStringFreitext(info->Bezeichnung);
    }
    return ok;
}

std::shared_ptr<BlockVerteilung> BlockVerteilung::Clone() const
{
    auto kopie = std::make_shared<BlockVerteilung>(0);
    for (const BlockInfoPtr& info : zBlockInfo)
        kopie->BlockInfoEinfuegen(info->Clone());
    kopie->MaximaleKurszahl = MaximaleKurszahl;
    return kopie;
}

std::shared_ptr<BlockVerteilung> BlockVerteilung::Vorlage() const
{
    auto vorlage = Clone();
    for (const BlockInfoPtr& info : vorlage->zBlockInfo)
        info->ID = Hilfsmittel::NeueID();
    return vorlage;
}

void BlockVerteilung::KursEintragen(KursDaten& kurs)
{
    KursInBloeckeEintragen(kurs, *kurs.Bloecke);
}

void BlockVerteilung::KursInBloeckeEintragen(KursDaten& kurs, const Menge& bloecke)
{
    for (const QString& element : Blockmengen::Elemente(bloecke)) {
        const qint64 b = Blockmengen::Zahl(element);
        if (!Gueltig(b))
            continue;
        BlockInfo& block = Block(b);
        // The course's students already in the block leave the course, the
        // others join the block. A block holds hundreds of students, so it is
        // read once into a hash instead of being searched for every student.
        QSet<QString> imBlock;
        for (const QString& s : Blockmengen::Elemente(*block.Schueler))
            imBlock.insert(s.trimmed().toLower());
        QString behalten;
        bool entnommen = false;
        for (const QString& s : Blockmengen::Elemente(*kurs.Schueler)) {
            const QString schluessel = s.trimmed().toLower();
            if (imBlock.contains(schluessel)) {
                entnommen = true;
                continue;
            }
            imBlock.insert(schluessel);
            behalten += s.trimmed() + QLatin1Char(',');
        }
        if (entnommen)
            kurs.Schueler->Setzen(QLatin1Char(',') + behalten);
        if (!behalten.isEmpty())
            block.Schueler->Setzen(block.Schueler->Ausgeben() + behalten);
        ++block.Kurszahl;
        MaximaleKurszahl = std::max(MaximaleKurszahl, block.Kurszahl);
    }
}

void BlockVerteilung::KursEntnehmen(const KursDaten& kurs)
{
    const QStringList elemente = Blockmengen::Elemente(*kurs.Bloecke);
    for (const QString& element : elemente) {
        const qint64 b = Blockmengen::Zahl(element);
        if (!Gueltig(b))
            continue;
        Block(b).Schueler->MengeEntnehmen(*kurs.Schueler);
        --Block(b).Kurszahl;
    }
    if (!elemente.isEmpty())
        MaximumNeu();
}

void BlockVerteilung::KursInBlockEintragen(const KursDaten& kurs, qint64 block)
{
    if (!Gueltig(block))
        return;
    BlockInfo& info = Block(block);
    info.Schueler->MengeEinfuegen(*kurs.Schueler);
    ++info.Kurszahl;
    MaximaleKurszahl = std::max(MaximaleKurszahl, info.Kurszahl);
}

void BlockVerteilung::KursAusBlockEntnehmen(const KursDaten& kurs, qint64 block)
{
    if (!Gueltig(block))
        return;
    Block(block).Schueler->MengeEntnehmen(*kurs.Schueler);
    --Block(block).Kurszahl;
    MaximumNeu();
}

void BlockVerteilung::SchuelerAusBlockEntnehmen(const Menge& schueler, qint64 block)
{
    if (Gueltig(block))
        Block(block).Schueler->MengeEntnehmen(schueler);
}

void BlockVerteilung::MSchuelerLoeschen(const Menge& schueler)
{
    for (const BlockInfoPtr& info : zBlockInfo)
        info->Schueler->MengeEntnehmen(schueler);
}

MengePtr BlockVerteilung::SchuelerImBlock(qint64 block) const
{
    return Gueltig(block) ? Block(block).Schueler : nullptr;
}

BlockInfoPtr BlockVerteilung::BlockInformation(qint64 block) const
{
    return Gueltig(block) ? zBlockInfo[static_cast<size_t>(block - 1)] : nullptr;
}

void BlockVerteilung::BlockInfoEinfuegen(const BlockInfoPtr& info)
{
    if (info)
        zBlockInfo.push_back(info);
}

void BlockVerteilung::SetzeBlockZahl(qint64 anzahl)
{
    anzahl = std::max<qint64>(anzahl, 0);
    if (anzahl > BlockZahl()) {
        for (qint64 k = BlockZahl() + 1; k <= anzahl; ++k) {
            auto info = std::make_shared<BlockInfo>();
            info->Bezeichnung = QString::number(k);
            zBlockInfo.push_back(info);
        }
    } else if (anzahl < BlockZahl()) {
        zBlockInfo.resize(static_cast<size_t>(anzahl));
        MaximumNeu();
    }
}

void BlockVerteilung::Zuruecksetzen()
{
    for (const BlockInfoPtr& info : zBlockInfo) {
        info->Schueler->Leeren();
        info->Kurszahl = 0;
    }
    MaximaleKurszahl = 0;
}

void BlockVerteilung::MaximumNeu()
{
    MaximaleKurszahl = 0;
    for (const BlockInfoPtr& info : zBlockInfo)
        MaximaleKurszahl = std::max(MaximaleKurszahl, info->Kurszahl);
}
