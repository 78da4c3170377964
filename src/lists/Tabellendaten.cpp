/*
 * Manages two collections of list templates, the course lists and the overall lists, through one
 * set of helpers that take the collection as a parameter; the public KL and GL methods merely
 * choose which. Positions count from 0, and names are compared ignoring letter case. One course
 * list can carry the mark Aktuell, which makes it the standard template and protects it from
 * deletion. Changes and file names are looked up across both collections.
 */
#include "lists/Tabellendaten.h"

#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

EinfacheTabellePtr Tabellendaten::ZeigeErsteTabelle()
{
    if (EinfacheTabellePtr erste = zKurslisten.ZeigeTabelle(0))
        return erste;
    auto neu = std::make_shared<EinfacheTabelle>(QStringLiteral("Neue Kursliste"), 3);
    // The new table becomes the standard template, so ZeigeAktuelleTabelle finds one from then on.
    neu->Aktuell = true;
    zKurslisten.Einfuegen(neu);
    return neu;
}

QString Tabellendaten::KLBezeichnung(qint64 position) const
{
    // A position without a table gives an empty name instead of an error.
    const EinfacheTabellePtr tabelle = zKurslisten.ZeigeTabelle(position);
    return tabelle ? tabelle->Name : QString();
}

QString Tabellendaten::GLBezeichnung(qint64 position) const
{
    const EinfacheTabellePtr tabelle = zGesamtlisten.ZeigeTabelle(position);
    return tabelle ? tabelle->Name : QString();
}

// The first marked table wins. Without one the user gets a message and the caller a null pointer,
// which it has to check.
EinfacheTabellePtr Tabellendaten::ZeigeAktuelleTabelle() const
{
    for (qint64 i = 0; i < zKurslisten.Anzahl(); ++i) {
        if (zKurslisten.ZeigeTabelle(i)->Aktuell)
            return zKurslisten.ZeigeTabelle(i);
    }
    Dialoge::Meldung(QStringLiteral("Im Listengenerator ist keine Standard-Kursliste festgelegt worden!"));
    return nullptr;
}

bool Tabellendaten::NameVergeben(const Tabellenliste& liste, const QString& name)
{
    for (qint64 i = 0; i < liste.Anzahl(); ++i) {
        if (liste.ZeigeTabelle(i)->Name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString Tabellendaten::NameKorrigieren(const Tabellenliste& liste, const QString& name)
{
    if (!NameVergeben(liste, name))
        return name;
    for (qint64 n = 1;; ++n) {
        // Each candidate starts from the original name, so numbers do not pile up. The loop ends
        // only at a free name and relies on MitZusatz giving a different one for each number
        // within the byte limit.
        const QString kandidat = Hilfsmittel::MitZusatz(name, QString::number(n), EinfacheTabelle::MaxBytesText);
        if (!NameVergeben(liste, kandidat))
            return kandidat;
    }
}

QString Tabellendaten::KLNameKorrigieren(const QString& name) const
{
    return NameKorrigieren(zKurslisten, name);
}

QString Tabellendaten::GLNameKorrigieren(const QString& name) const
{
    return NameKorrigieren(zGesamtlisten, name);
}

qint64 Tabellendaten::Position(const Tabellenliste& liste, const QString& name)
{
    for (qint64 i = 0; i < liste.Anzahl(); ++i) {
        if (liste.ZeigeTabelle(i)->Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    // An unknown name also gives 0, the same as the first table; a caller that must tell them
    // apart needs NameVergeben.
    return 0;
}

qint64 Tabellendaten::KLPosition(const QString& name) const
{
    return Position(zKurslisten, name);
}

qint64 Tabellendaten::GLPosition(const QString& name) const
{
    return Position(zGesamtlisten, name);
}

// Deletes the file before the list entry: if the file cannot be removed, the table stays in the
// list and both still match.
bool Tabellendaten::Loeschen(Tabellenliste& liste, qint64 position)
{
    const EinfacheTabellePtr tabelle = liste.ZeigeTabelle(position);
    if (!tabelle)
        return false;
    if (tabelle->Aktuell) {
        Dialoge::Meldung(
            QStringLiteral("Diese Tabelle kann nicht gelöscht werden, da es sich um die Standardvorlage handelt."));
        return false;
    }
    const QString ordner = FindeListenOrdner();
    // A table without a file name, or a missing folder, means there is no file to remove; only the
    // list entry goes.
    if (!ordner.isEmpty() && !tabelle->FileName.isEmpty()) {
        // A link in the folder goes itself, never the file it points to.
        const QString pfad = QDir(ordner).filePath(tabelle->FileName);
        const QFileInfo info(pfad);
        // exists() follows a link and is false when its target is gone, hence the second test. A
        // file that is already missing does not stop the deletion.
        if ((info.exists() || info.isSymLink()) && !QFile::remove(pfad)) {
            Dialoge::Meldung(QStringLiteral("Die Datei „%1“ der Listenvorlage „%2“ konnte nicht gelöscht werden.")
                                 .arg(tabelle->FileName, tabelle->Name));
            return false;
        }
    }
    liste.Loesche(position);
    return true;
}

bool Tabellendaten::KLLoeschen(qint64 position)
{
    return Loeschen(zKurslisten, position);
}

bool Tabellendaten::GLLoeschen(qint64 position)
{
    return Loeschen(zGesamtlisten, position);
}

bool Tabellendaten::IstGeaendert() const
{
    for (const Tabellenliste* liste : {&zKurslisten, &zGesamtlisten}) {
        for (qint64 i = 0; i < liste->Anzahl(); ++i) {
            if (liste->ZeigeTabelle(i)->IstGeaendert())
                return true;
        }
    }
    return false;
}

void Tabellendaten::NichtGeaendert()
{
    for (const Tabellenliste* liste : {&zKurslisten, &zGesamtlisten}) {
        // The lists are const here, but they hand out pointers to tables that can be changed, so
        // the reset reaches the tables themselves.
        for (qint64 i = 0; i < liste->Anzahl(); ++i)
            liste->ZeigeTabelle(i)->NichtGeaendert();
    }
}

void Tabellendaten::PruefeBausteine()
{
    for (const Tabellenliste* liste : {&zGesamtlisten, &zKurslisten}) {
        for (qint64 i = 0; i < liste->Anzahl(); ++i)
            liste->ZeigeTabelle(i)->Pruefebausteine();
    }
}

QStringList Tabellendaten::DateinamenAusser(const EinfacheTabelle* ausser) const
{
    QStringList namen;
    for (const Tabellenliste* liste : {&zKurslisten, &zGesamtlisten}) {
        for (qint64 i = 0; i < liste->Anzahl(); ++i) {
            const EinfacheTabellePtr tabelle = liste->ZeigeTabelle(i);
            // Compares the object and not its name, so a renamed table is still left out. With a
            // null pointer no table is left out.
            if (tabelle.get() != ausser && !tabelle->FileName.isEmpty())
                namen.append(tabelle->FileName);
        }
    }
    return namen;
}
