#pragma once

#include "lists/EinfacheTabelle.h"
#include "lists/Tabellenliste.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The list templates of the folder "Listen": the course-list templates
// (".kkl") and the overall-list templates (".kgl"), each set in name order
// with positions from 0. A store reads the folder when it is built and sees
// it as it was then; whoever needs templates builds one. Every KL operation
// has a GL twin for the overall lists. The store keeps no changed mark of its
// own: the templates carry theirs.
class Tabellendaten
{
public:
    // Reads every template file of the folder (no sub-folders; damaged files
    // are passed over and named in one message). An old tables file (".kvt")
    // is converted after the user agreed: its templates join the store under
    // free names, are written as single files, and the old file goes once
    // every one of them is written.
    Tabellendaten();

    // The folder "Listen" beside the program; a test may point it elsewhere
    // (an empty text restores the folder beside the program).
    static QString ListenOrdner();
    static void SetzeListenOrdner(const QString& ordner);

    // --- Course lists ---
    // The template at position 0; in an empty set a new standard template
    // "Neue Kursliste" with 3 columns, unchanged, which then stands there.
    EinfacheTabellePtr ZeigeErsteTabelle();
    qint64 KLMaxTabellen() const { return zKurslisten.Anzahl() - 1; }
    QString KLBezeichnung(qint64 position) const;
    // Inserts without a name check and without a changed mark.
    void KLEinfuegen(const EinfacheTabellePtr& tabelle) { zKurslisten.Einfuegen(tabelle); }
    // nullptr outside 0 .. KLMaxTabellen().
    EinfacheTabellePtr ZeigeKursliste(qint64 position) const { return zKurslisten.ZeigeTabelle(position); }
    // Deletes the template and its file at once; the standard template is
    // refused with a message. False when nothing was deleted.
    bool KLLoeschen(qint64 position);
    // The first standard course-list template; without one a message and nullptr.
    EinfacheTabellePtr ZeigeAktuelleTabelle() const;
    // A name no course-list template bears: the name itself, else the name
    // followed by the first free number from 1.
    QString KLNameKorrigieren(const QString& name) const;
    // Moves the template to the place its new name calls for; its new position.
    qint64 KLNameGeaendert(qint64 position) { return zKurslisten.NameGeaendert(position); }
    void KLSortieren() { zKurslisten.Sortieren(); }
    // The position of the first template of that name (letter case
    // ignored); 0 when none bears it.
    qint64 KLPosition(const QString& name) const;

    // --- Overall lists ---
    qint64 GLMaxTabellen() const { return zGesamtlisten.Anzahl() - 1; }
    QString GLBezeichnung(qint64 position) const;
    void GLEinfuegen(const EinfacheTabellePtr& tabelle) { zGesamtlisten.Einfuegen(tabelle); }
    EinfacheTabellePtr ZeigeGesamtliste(qint64 position) const { return zGesamtlisten.ZeigeTabelle(position); }
    bool GLLoeschen(qint64 position);
    QString GLNameKorrigieren(const QString& name) const;
    qint64 GLNameGeaendert(qint64 position) { return zGesamtlisten.NameGeaendert(position); }
    void GLSortieren() { zGesamtlisten.Sortieren(); }
    qint64 GLPosition(const QString& name) const;

    // --- Both sets ---
    // Writes every changed template into its file, course lists first. True
    // when nothing failed (and the folder was there).
    bool Speichern();
    bool IstGeaendert() const;
    void NichtGeaendert();
    // The module check of every template, overall lists first.
    void PruefeBausteine();

private:
    static bool NameVergeben(const Tabellenliste& liste, const QString& name);
    static QString NameKorrigieren(const Tabellenliste& liste, const QString& name);
    static qint64 Position(const Tabellenliste& liste, const QString& name);
    bool Loeschen(Tabellenliste& liste, qint64 position);
    // The file names of every template but the one given.
    QStringList DateinamenAusser(const EinfacheTabelle* ausser) const;
    // The lists folder; empty, with a message, when it is missing.
    static QString FindeListenOrdner();
    // Reads one template file into its set; false for a damaged file, and
    // for one not read (too large, not to be opened) with grund saying why.
    bool VorlageLesen(const QString& pfad, bool kursliste, QString& grund);
    // Converts the old tables file into the store; the converted templates
    // are marked changed and collected in neue.
    bool TabellendatenAltImportieren(const QString& pfad, QList<EinfacheTabellePtr>& neue);

    Tabellenliste zKurslisten;
    Tabellenliste zGesamtlisten;
};
