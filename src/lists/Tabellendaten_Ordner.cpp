/*
 * Fills a template store from the lists folder and writes its templates back there. The
 * constructor walks the folder once: single template files go through VorlageLesen into the set of
 * their kind, old tables files through TabellendatenAltImportieren, which marks what it converts
 * as changed. Those marks carry the rest: Speichern runs after the walk, and an old file is
 * deleted only if none of its templates is still marked. The folder path is state shared by all
 * stores and is looked up anew for each walk and each save.
 */
#include "lists/Tabellendaten.h"

#include "core/Dateilesen.h"
#include "core/Dialoge.h"
#include "core/Modales.h"
#include "core/Programmordner.h"
#include "lists/AlteTabellendatei.h"
#include "lists/Listenvorlagendatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The empty text stands for "no folder set"; the reference lets SetzeListenOrdner write the same
// string that ListenOrdner reads.
QString& GesetzterListenOrdner()
{
    static QString ordner;
    return ordner;
}

// The types of the folder's files, known by their last extension (the
// registered types "KUVRA-Kursliste", "KUVRA-Gesamtliste", "KUVRA-Tabellen").
bool HatEndung(const QString& name, QLatin1String endung)
{
    return name.endsWith(endung, Qt::CaseInsensitive);
}

// The names a.kkl and b.kkl come out as „a.kkl“, „b.kkl“.
QString Anfuehrung(const QStringList& namen)
{
    QStringList teile;
    for (const QString& name : namen)
        teile.append(QStringLiteral("„") + name + QStringLiteral("“"));
    return teile.join(QStringLiteral(", "));
}

// One old tables file whose templates have joined the store. Neue shares them with the sets, so
// their changed marks, read after Speichern, tell whether they were written.
struct Umwandlung
{
    QString Pfad;
    QString Name;
    QList<EinfacheTabellePtr> Neue;
};
} // namespace

QString Tabellendaten::ListenOrdner()
{
    if (!GesetzterListenOrdner().isEmpty())
        return GesetzterListenOrdner();
    return Programmordner::Schreibordner(Programmordner::Listen);
}

// Reaches stores already built as well, since Speichern asks for the folder again.
void Tabellendaten::SetzeListenOrdner(const QString& ordner)
{
    GesetzterListenOrdner() = ordner;
}

QString Tabellendaten::FindeListenOrdner()
{
    const QString ordner = ListenOrdner();
    if (!QFileInfo(ordner).isDir()) {
        Dialoge::Meldung(QStringLiteral("Der Listenordner konnte nicht gefunden werden."));
        return {};
    }
    return ordner;
}

Tabellendaten::Tabellendaten()
{
    const QString ordner = FindeListenOrdner();
    if (ordner.isEmpty())
        return;
    // Hidden files too: a template whose name begins with a point has such a
    // file. The temporaries of a save end otherwise and are not read.
    const QFileInfoList eintraege =
        QDir(ordner).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    QStringList beschaedigt;
    QStringList nichtGelesen;
    QList<Umwandlung> umwandlungen;
    for (const QFileInfo& eintrag : eintraege) {
        const QString name = eintrag.fileName();
        const QString pfad = eintrag.absoluteFilePath();
        if (HatEndung(name, QLatin1String(".kkl")) || HatEndung(name, QLatin1String(".kgl"))) {
            // Fresh for each file: after a failed read, an empty grund is what tells a damaged
            // file from one that was not read.
            QString grund;
            if (!VorlageLesen(pfad, HatEndung(name, QLatin1String(".kkl")), grund)) {
                if (grund.isEmpty())
                    beschaedigt.append(name);
                else
                    nichtGelesen.append(QStringLiteral("„%1“: %2").arg(name, grund));
            }
        } else if (HatEndung(name, QLatin1String(".kvt"))) {
            // A refusal leaves the file in place, so the next store built asks again.
            if (!Modales::JaNein(
                    QStringLiteral("Alte Vorlagen importieren"),
                    QStringLiteral("Sollen die alten Vorlagen in die neue Version konvertiert werden?"),
                    QStringLiteral("Im Ordner „Listen“ befindet sich eine alte Vorlagendatei „") + name +
                        QStringLiteral("“.  Wenn die alten Vorlagen in die neue Version konvertiert werden, wird "
                                       "die alte Vorlagendatei anschließend gelöscht.")))
                continue;
            Umwandlung umwandlung {pfad, name, {}};
            // A failed import has already shown its own message; kept out of umwandlungen, its
            // file is not deleted.
            if (TabellendatenAltImportieren(pfad, umwandlung.Neue))
                umwandlungen.append(umwandlung);
        }
    }
    if (beschaedigt.size() == 1)
        Dialoge::Meldung(QStringLiteral("Die Listenvorlage %1 ist beschädigt und wurde nicht geladen.")
                             .arg(Anfuehrung(beschaedigt)));
    else if (beschaedigt.size() > 1)
        Dialoge::Meldung(QStringLiteral("Die Listenvorlagen %1 sind beschädigt und wurden nicht geladen.")
                             .arg(Anfuehrung(beschaedigt)));
    if (!nichtGelesen.isEmpty())
        Dialoge::Meldung(QStringLiteral("Diese Listenvorlagen wurden nicht geladen:\n") +
                         nichtGelesen.join(QLatin1Char('\n')));
    if (umwandlungen.isEmpty())
        return;
    // The result can be ignored here: a failure shows in the marks checked below, so an unsaved
    // template holds back only the old file it came from.
    Speichern();
    // An old file goes only once every template converted from it has a file
    // of its own; otherwise it stays for the next conversion.
    for (const Umwandlung& umwandlung : std::as_const(umwandlungen)) {
        // Starts as true, so an old file that yielded no templates counts as written and is
        // removed.
        bool geschrieben = true;
        for (const EinfacheTabellePtr& tabelle : umwandlung.Neue)
            geschrieben = geschrieben && !tabelle->IstGeaendert();
        if (!geschrieben)
            Dialoge::Meldung(QStringLiteral("Die alte Vorlagendatei „%1“ bleibt im Ordner „Listen“, weil nicht alle "
                                            "ihre Vorlagen gesichert werden konnten.")
                                 .arg(umwandlung.Name));
        else if (!QFile::remove(umwandlung.Pfad))
            Dialoge::Meldung(
                QStringLiteral("Die alte Vorlagendatei „%1“ konnte nicht gelöscht werden.").arg(umwandlung.Name));
    }
}

bool Tabellendaten::VorlageLesen(const QString& pfad, bool kursliste, QString& grund)
{
    QByteArray bytes;
    if (!Dateilesen::Lesen(pfad, Listenvorlagendatei::MaxBytes, bytes, grund))
        return false;
    EinfacheTabellePtr tabelle;
    switch (Listenvorlagendatei::Lesen(bytes, kursliste, tabelle)) {
    // A file of a foreign version counts as handled: nothing is inserted, and the constructor does
    // not report it.
    case Listenvorlagendatei::Ergebnis::FremdeVersion: return true;
    case Listenvorlagendatei::Ergebnis::Beschaedigt: return false;
    case Listenvorlagendatei::Ergebnis::Gelesen: break;
    }
    tabelle->FileName = QFileInfo(pfad).fileName();
    (kursliste ? zKurslisten : zGesamtlisten).Einfuegen(tabelle);
    return true;
}

// Nothing enters the store until the whole file has been read and accepted, so a failure leaves
// both sets and neue as they were.
bool Tabellendaten::TabellendatenAltImportieren(const QString& pfad, QList<EinfacheTabellePtr>& neue)
{
    QByteArray bytes;
    QString grund;
    const QString name = QFileInfo(pfad).fileName();
    AlteTabellendatei::Vorlagen vorlagen;
    AlteTabellendatei::Ergebnis ergebnis = AlteTabellendatei::Ergebnis::Beschaedigt;
    if (!Dateilesen::Lesen(pfad, AlteTabellendatei::MaxBytes, bytes, grund)) {
        Dialoge::Meldung(QStringLiteral("Die alte Vorlagendatei „%1“ wurde nicht gelesen. %2 Es wurde keine Vorlage "
                                        "konvertiert; die Datei bleibt im Ordner „Listen“.")
                             .arg(name, grund));
        return false;
    }
    ergebnis = AlteTabellendatei::Lesen(bytes, vorlagen);
    if (ergebnis == AlteTabellendatei::Ergebnis::NeuereVersion) {
        Dialoge::Meldung(QStringLiteral(
            "Die Tabellen sind von einer neueren Version, die dieses KUVRA-Programm nicht bearbeiten kann!"));
        return false;
    }
    if (ergebnis == AlteTabellendatei::Ergebnis::Beschaedigt) {
        Dialoge::Meldung(QStringLiteral("Die alte Vorlagendatei „%1“ ist beschädigt. Es wurde keine Vorlage "
                                        "konvertiert; die Datei bleibt im Ordner „Listen“.")
                             .arg(name));
        return false;
    }
    // Each name is made free against the templates of its kind read so far,
    // those converted before it included.
    for (const EinfacheTabellePtr& tabelle : std::as_const(vorlagen.Kurslisten)) {
        // The free name must be set before Einfuegen, which places the template by the name it
        // finds. Going one by one also keeps equal names within the old file apart.
        tabelle->Name = KLNameKorrigieren(tabelle->Name);
        // Without the mark the constructor would take the template for saved and delete the old
        // file.
        tabelle->Geaendert();
        zKurslisten.Einfuegen(tabelle);
        neue.append(tabelle);
    }
    for (const EinfacheTabellePtr& tabelle : std::as_const(vorlagen.Gesamtlisten)) {
        tabelle->Name = GLNameKorrigieren(tabelle->Name);
        tabelle->Geaendert();
        zGesamtlisten.Einfuegen(tabelle);
        neue.append(tabelle);
    }
    return true;
}

bool Tabellendaten::Speichern()
{
    const QString ordner = FindeListenOrdner();
    if (ordner.isEmpty())
        return false;
    bool ok = true;
    for (qint64 i = 0; i < zKurslisten.Anzahl(); ++i) {
        const EinfacheTabellePtr tabelle = zKurslisten.ZeigeTabelle(i);
        // The save stands left of && so that it runs even after an earlier failure; with ok first,
        // one failed template would keep all later ones from being written.
        ok = tabelle->DatenSpeichernKL(ordner, DateinamenAusser(tabelle.get())) && ok;
    }
    for (qint64 i = 0; i < zGesamtlisten.Anzahl(); ++i) {
        const EinfacheTabellePtr tabelle = zGesamtlisten.ZeigeTabelle(i);
        ok = tabelle->DatenSpeichernGL(ordner, DateinamenAusser(tabelle.get())) && ok;
    }
    return ok;
}
