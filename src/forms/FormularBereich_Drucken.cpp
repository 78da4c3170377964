// Printing and previewing an area: the order of its objects by top edge, the
// growth for one student and the run back to front.

#include "forms/FormularBereich.h"

#include "document/KUVRADaten.h"
#include "forms/FormularDruckziel.h"
#include "student/Schueler.h"

#include <algorithm>

namespace
{
// Objects are ordered only within these top edges (exclusive, inclusive);
// objects of a page lie far inside them.
constexpr qint64 ObersteOrdnung = -100;
constexpr qint64 UntersteOrdnung = 6000;
} // namespace

void FormularBereich::ErzeugeSortierteListe()
{
    FormularObjekteSortiert.clear();
    // Back to front, so that objects with equal tops keep that order.
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i) {
        Rechteck* objekt = FormularObjekte[static_cast<size_t>(i)].get();
        if (objekt->VPos > ObersteOrdnung && objekt->VPos <= UntersteOrdnung)
            FormularObjekteSortiert.push_back(objekt);
    }
    std::stable_sort(FormularObjekteSortiert.begin(), FormularObjekteSortiert.end(),
                     [](const Rechteck* a, const Rechteck* b) { return a->VPos < b->VPos; });
}

void FormularBereich::OriginalWiederherstellen()
{
    for (const auto& objekt : FormularObjekte)
        objekt->OriginalWiederherstellen();
}

void FormularBereich::Drucken(FormularDruckziel& drucker, qint64 versatz, qint64 schuelerID, qint64 laufNummer,
                              Formular* formular)
{
    OriginalWiederherstellen();
    // Without a student list there is no student to print the block for.
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(schuelerID) : nullptr;
    if (!schueler)
        return;
    schueler->BerechneAbiturStatistik();
    schueler->BerechneKursStatistik();
    for (Rechteck* objekt : FormularObjekteSortiert)
        objekt->AutoResize(schueler);
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Drucken(drucker, versatz, schueler, laufNummer, formular);
}

void FormularBereich::Drucken(FormularDruckziel& drucker, Formular* formular)
{
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Drucken(drucker, 0, nullptr, 0, formular);
}

void FormularBereich::DruckenFuer(FormularDruckziel& drucker, qint64 schuelerID, qint64 laufNummer,
                                  Formular* formular)
{
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(schuelerID) : nullptr;
    if (!schueler) {
        Drucken(drucker, formular);
        return;
    }
    schueler->BerechneAbiturStatistik();
    schueler->BerechneKursStatistik();
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Drucken(drucker, 0, schueler, laufNummer, formular);
}

void FormularBereich::Browsen(qint64 versatz, qint64 schuelerID, qint64 laufNummer)
{
    OriginalWiederherstellen();
    const std::shared_ptr<Schueler> schueler = KUVRADaten::alleSchueler->ZeigenbyID(schuelerID);
    schueler->BerechneAbiturStatistik();
    schueler->BerechneKursStatistik();
    schueler->BerechneAbiturPrognose();
    for (Rechteck* objekt : FormularObjekteSortiert)
        objekt->AutoResize(schueler);
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Browsen(versatz, schueler, laufNummer);
}

void FormularBereich::Browsen()
{
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Browsen(0, nullptr, 0);
}

void FormularBereich::BrowsenFuer(qint64 schuelerID, qint64 laufNummer)
{
    const std::shared_ptr<Schueler> schueler =
        KUVRADaten::alleSchueler ? KUVRADaten::alleSchueler->ZeigenbyID(schuelerID) : nullptr;
    if (!schueler) {
        Browsen();
        return;
    }
    schueler->BerechneAbiturStatistik();
    schueler->BerechneKursStatistik();
    for (qint64 i = AnzahlObjekte() - 1; i >= 0; --i)
        FormularObjekte[static_cast<size_t>(i)]->Browsen(0, schueler, laufNummer);
}

qint64 FormularBereich::ObjekteUnten() const
{
    qint64 unten = Oben;
    for (const auto& objekt : FormularObjekte)
        unten = std::max(unten, objekt->VPos + objekt->Hoehe);
    return unten;
}
