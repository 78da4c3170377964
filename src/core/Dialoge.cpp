/*
 * Routes the model's questions and messages to one process-wide implementation, which is a
 * headless one that logs and never blocks until another is installed. The forwarding functions in
 * Dialoge take their own shared copy of the installed pointer and pass the call on to it. The two
 * file dialogs also fill in a missing start folder beforehand and remember the chosen file's
 * folder afterwards. The installed pointer, the source of the document folder and the last folder
 * are shared state in function-local statics.
 */
#include "core/Dialoge.h"

#include "core/Dateifilter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <functional>

namespace
{
// Without an installed implementation (tools, headless runs) questions take
// their default button, so nothing blocks; messages go to the log.
class OhneOberflaeche : public DialogSchnittstelle
{
public:
    DialogKnopf Zeige(const DialogAnfrage& anfrage) override
    {
        qInfo().noquote() << anfrage.Nachricht << anfrage.Erklaerung;
        return DialogKnopf::Standard;
    }
    void Meldung(const QString& text) override { qInfo().noquote() << text; }
    // Reads as cancelled to the caller, whose text stays as it was.
    bool TextEingeben(const TextAnfrage&, QString&) override { return false; }
};

} // namespace

bool DialogSchnittstelle::DateiOeffnen(const DateiAnfrage&, QString&)
{
    return false;
}

namespace
{
// The one slot the calls go through. It is created on first use, so it already holds an
// implementation during the static initialisation of other files.
std::shared_ptr<DialogSchnittstelle>& Installiert()
{
    static std::shared_ptr<DialogSchnittstelle> schnittstelle = std::make_shared<OhneOberflaeche>();
    return schnittstelle;
}
} // namespace

bool DialogSchnittstelle::DateiSpeichern(const DateiAnfrage&, QString&)
{
    return false;
}

void DialogSchnittstelle::Signalton() { }

void DialogSchnittstelle::WarnungMitZusatz(const QString& warnung, const QString& zusatz)
{
    // Goes through the virtual Meldung(), so an implementation that overrides only that still
    // receives both texts, parted by a blank line.
    Meldung(warnung + QStringLiteral("\n\n") + zusatz);
}

void DialogSchnittstelle::WarnungMitListe(const QString& warnung, const QString& ueberschriften,
                                          const QList<QStringList>& zeilen)
{
    // The empty second entry becomes a blank line in the join. Headings "Name\tKurs" turn into
    // "Name | Kurs", in the form of the rows; replace() changes its string in place, hence the
    // copy.
    QStringList text {warnung, QString(), QString(ueberschriften).replace(QLatin1Char('\t'), QStringLiteral(" | "))};
    for (const QStringList& zeile : zeilen)
        text.append(zeile.join(QStringLiteral(" | ")));
    Meldung(text.join(QLatin1Char('\n')));
}

qint64 DialogSchnittstelle::NeueSeite(qint64 seitenZahl)
{
    // A form of 3 pages gives 4, the position after the last page.
    return seitenZahl + 1;
}

namespace Dialoge
{
std::shared_ptr<DialogSchnittstelle> Setzen(std::shared_ptr<DialogSchnittstelle> schnittstelle)
{
    std::shared_ptr<DialogSchnittstelle> vorher = std::move(Installiert());
    // The move above left the slot null. It must be filled again even when nullptr was passed,
    // since the other functions dereference it without a check.
    Installiert() = schnittstelle ? std::move(schnittstelle) : std::make_shared<OhneOberflaeche>();
    return vorher;
}

// The reference owns nothing: it is valid only while something still holds the implementation,
// which a later Setzen() may end.
DialogSchnittstelle& Aktuell()
{
    return *Installiert();
}

namespace
{
std::function<QString()>& Dokumentordner()
{
    static std::function<QString()> quelle;
    return quelle;
}

QString& LetzterOrdner()
{
    static QString ordner;
    return ordner;
}

// A request without a folder starts in the start folder.
DateiAnfrage MitOrdner(const DateiAnfrage& anfrage)
{
    DateiAnfrage mit = anfrage;
    if (mit.Verzeichnis.isEmpty())
        mit.Verzeichnis = Startordner();
    return mit;
}

void Gewaehlt(bool gewaehlt, const QString& pfad)
{
    if (gewaehlt && !pfad.isEmpty())
        LetzterOrdner() = QFileInfo(pfad).absolutePath();
}
} // namespace

void SetzeDokumentordner(std::function<QString()> quelle)
{
    Dokumentordner() = std::move(quelle);
}

QString Startordner()
{
    // Asked anew on each call, so the answer follows the source's current state. The test comes
    // first because calling an empty std::function throws.
    const QString dokument = Dokumentordner() ? Dokumentordner()() : QString();
    if (!dokument.isEmpty() && QFileInfo(dokument).isDir())
        return dokument;
    // The folder may have been removed since it was remembered, so it is checked again here.
    if (!LetzterOrdner().isEmpty() && QFileInfo(LetzterOrdner()).isDir())
        return LetzterOrdner();
    return QDir::homePath();
}

void LetztenOrdnerVergessen()
{
    LetzterOrdner().clear();
}

bool DateiSpeichern(const DateiAnfrage& anfrage, QString& pfad)
{
    const std::shared_ptr<DialogSchnittstelle> schnittstelle = Installiert();
    const bool gewaehlt = schnittstelle->DateiSpeichern(MitOrdner(anfrage), pfad);
    // A name typed without an extension gets the one of the dialog's type.
    if (gewaehlt)
        pfad = Dateifilter::MitEndung(pfad, anfrage.Filter);
    Gewaehlt(gewaehlt, pfad);
    return gewaehlt;
}

void Signalton()
{
    const std::shared_ptr<DialogSchnittstelle> schnittstelle = Installiert();
    schnittstelle->Signalton();
}

DialogKnopf Zeige(const DialogAnfrage& anfrage)
{
    // Hold a reference: a handler may install another implementation meanwhile.
    const auto schnittstelle = Installiert();
    return schnittstelle->Zeige(anfrage);
}

void Meldung(const QString& text)
{
    const auto schnittstelle = Installiert();
    schnittstelle->Meldung(text);
}

bool TextEingeben(const TextAnfrage& anfrage, QString& text)
{
    const auto schnittstelle = Installiert();
    return schnittstelle->TextEingeben(anfrage, text);
}

void WarnungMitZusatz(const QString& warnung, const QString& zusatz)
{
    const auto schnittstelle = Installiert();
    schnittstelle->WarnungMitZusatz(warnung, zusatz);
}

void WarnungMitListe(const QString& warnung, const QString& ueberschriften, const QList<QStringList>& zeilen)
{
    const auto schnittstelle = Installiert();
    schnittstelle->WarnungMitListe(warnung, ueberschriften, zeilen);
}

qint64 NeueSeite(qint64 seitenZahl)
{
    const auto schnittstelle = Installiert();
    return schnittstelle->NeueSeite(seitenZahl);
}

bool DateiOeffnen(const DateiAnfrage& anfrage, QString& pfad)
{
    const auto schnittstelle = Installiert();
    const bool gewaehlt = schnittstelle->DateiOeffnen(MitOrdner(anfrage), pfad);
    // A cancelled dialog leaves the remembered folder unchanged.
    Gewaehlt(gewaehlt, pfad);
    return gewaehlt;
}
} // namespace Dialoge
