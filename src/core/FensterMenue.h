#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

// One window entry of the Window menu.
struct FensterMenueEintrag
{
    QString Beschriftung = QStringLiteral("kein Fenster");
    bool Aktiviert = false; // entries are enabled only by the message centre
    qint64 Index = 0;       // entry k stands at menu position 2 + k
};

// The model of the Window menu ("Fenster"). There is no global menu bar on
// this platform, so the message centre owns this one model and every window's
// menu bar shows it and follows its changes.
//
// Items by menu position: 0 "Hilfe", 1 the separator, 2 + k window entry k.
// There is always at least entry 0; with no window open it reads
// "kein Fenster".
class FensterMenue : public QObject
{
    Q_OBJECT
public:
    static inline const QString Titel = QStringLiteral("Fenster");
    static inline const QString HilfeBeschriftung = QStringLiteral("Hilfe");
    static inline const QString HilfeKurzbefehl = QStringLiteral("Ctrl+H");
    static inline const QString KeinFenster = QStringLiteral("kein Fenster");
    // Menu positions ahead of the window entries.
    static constexpr qint64 ErsterEintragPosition = 2;

    FensterMenue();

    // Number of menu items: "Hilfe", the separator and the window entries.
    qint64 Anzahl() const;
    qint64 EintragAnzahl() const;
    // Window entry k; out of range yields a default "kein Fenster" entry.
    FensterMenueEintrag Eintrag(qint64 k) const;
    // The caption of the item at a menu position ("-" for the separator).
    QString BeschriftungAn(qint64 position) const;

    void SetzeBeschriftung(qint64 k, const QString& beschriftung);
    void SetzeAktiviert(qint64 k, bool aktiviert);
    // A new window entry after the last one, captioned "kein Fenster" and not
    // enabled, with the next index; returns that index.
    qint64 NeuerEintrag();
    // Removes the item at a menu position. Only window entries can go, and
    // never the last one: the menu keeps entry 0 in every state.
    void EntferneAn(qint64 position);

    // Back to the state at start-up: one disabled entry "kein Fenster".
    void Zuruecksetzen();

    // The user chose "Hilfe"; the application shell shows the help start page.
    void HilfeWaehlen();

signals:
    void Geaendert();
    void HilfeGewaehlt();

private:
    QList<FensterMenueEintrag> zEintraege;
};
