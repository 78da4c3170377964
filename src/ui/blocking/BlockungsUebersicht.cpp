/*
 * Shows one blocking as formatted text in a window of its own and prints it on command.
 * UebersichtErzeugen is the single place that writes the text: the constructor calls it once the
 * text widget exists, and most change messages call it again for a full rebuild. The shared
 * pointer keeps the blocking alive while the window holds it. A timetable message can exchange
 * that pointer for the document's current blocking.
 */
#include "ui/blocking/BlockungsUebersicht.h"

#include "blocking/Blockung.h"
#include "blocking/Blockungen.h"
#include "document/KUVRADaten.h"
#include "print/BlockungsDrucker.h"
#include "print/Drucker.h"
#include "ui/blocking/UebersichtsText.h"
#include "ui/core/Entwurf.h"
#include "ui/core/Menuebefehle.h"

#include <QAction>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

// The title reads the parameter before it is moved from, since the base is initialised ahead of
// the members. In the body the parameter is empty, so zBlockung is used there.
BlockungsUebersicht::BlockungsUebersicht(std::shared_ptr<Blockung> blockung)
    : Nachrichtenfenster(QStringLiteral("Übersicht ") + (blockung ? blockung->Bezeichnung : QString()))
    , zBlockung(std::move(blockung))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    zText = new QTextEdit(this);
    zText->setObjectName(QStringLiteral("ListeUebersicht"));
    zText->setReadOnly(true);
    // Has to follow setReadOnly, which sets the interaction flags itself and would drop selection
    // by keyboard.
    zText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    zText->setLineWrapMode(QTextEdit::NoWrap);
    zText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zText->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    zText->setFont(Entwurf::Systemschrift());
    setCentralWidget(zText);
    setMinimumSize(64, 64);
    // Width stops at the initial 800, so enlarging the window adds height.
    setMaximumSize(800, 32000);
    resize(800, 600);
    UebersichtErzeugen();

    Menuebefehle::Binden(this, QStringLiteral("AblageDrucken"), [this] { return AblageDrucken(); });
    Menuebefehle::Binden(this, QStringLiteral("AblageSchliessen"), [this] { return AblageSchliessen(); });
    Menuebefehle::Binden(this, QStringLiteral("EditSelectAll"), [this] {
        zText->selectAll();
        return true;
    });
    Menuebefehle::BindeMenueEreignis(this, [] {
        for (const char* name : {"AblageDrucken", "EditSelectAll"}) {
            Menuebefehle::Freigeben(QLatin1String(name), true);
        }
    });
}

BlockungsUebersicht* BlockungsUebersicht::Oeffnen(const std::shared_ptr<Blockung>& blockung)
{
    if (!blockung)
        return nullptr;
    auto* fenster = new BlockungsUebersicht(blockung);
    fenster->show();
    return fenster;
}

void BlockungsUebersicht::UebersichtErzeugen()
{
    // Cleared before the null check, so a window without a blocking shows no text.
    zText->clear();
    if (!zBlockung)
        return;
    QTextCursor c(zText->document());
    QTextCharFormat normal;
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    bool erste = true;
    for (const UebersichtsText::Zeile& z : UebersichtsText::Zeilen(*zBlockung)) {
        // A cleared document already holds one empty paragraph, so three lines need just two
        // insertBlock calls; one before the first line would leave a blank line on top.
        if (!erste)
            c.insertBlock();
        erste = false;
        c.setCharFormat(z.Fett ? fett : normal);
        // The format is given for each line because a new paragraph would otherwise carry on the
        // bold of the one before.
        c.insertText(z.Text, z.Fett ? fett : normal);
    }
    zText->moveCursor(QTextCursor::Start);
}

bool BlockungsUebersicht::AblageDrucken()
{
    if (!zBlockung)
        return false;
    Drucker drucker;
    // The graphics are requested only once a printer is set; if either step fails, nothing is
    // printed.
    if (!drucker.DruckerEingestellt() || !drucker.DruckGraphikErmittelt())
        return false;
    BlockungsDrucker druck(drucker);
    zBlockung->DruckenUebersicht(druck);
    drucker.Drucken();
    return false;
}

void BlockungsUebersicht::MBlockungGeaendert(const Menge&)
{
    // What it shows may be gone from the document: saved blockings are new
    // objects.
    FensterSchliessen(true);
}

void BlockungsUebersicht::MKurslehrerGeaendert()
{
    // The message names no half-year, so the blocking's own is compared with the current one.
    if (zBlockung && zBlockung->Halbjahr == KUVRADaten::AktuellesHalbjahr())
        UebersichtErzeugen();
}

void BlockungsUebersicht::MStundenplanGeaendert(qint64 halbjahr)
{
    if (!zBlockung || halbjahr != zBlockung->Halbjahr || !KUVRADaten::alleBlockungen)
        return;
    // If there is no current blocking, the one held so far stays. After an exchange, later
    // rebuilds and prints use the new object.
    if (const BlockungPtr neu = KUVRADaten::alleBlockungen->AktuelleBlockung(halbjahr))
        zBlockung = neu;
}

void BlockungsUebersicht::MSchuelerGeaendert(qint64, qint64)
{
    // The arguments are ignored here and in the handlers below: the text is rebuilt whole,
    // whichever students, subjects or teachers changed. Each rebuild also drops a selection and
    // returns the view to the top.
    UebersichtErzeugen();
}

void BlockungsUebersicht::MSchuelerLoeschen(const Menge&)
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MErlaubteFaecherGeaendert(const Menge&)
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MListeSchuelerMengeGeaendert(const Menge&, qint64, qint64, qint64)
{
    // Rebuilds even when the message concerns another part-blocking, as the ids are not compared.
    UebersichtErzeugen();
}

void BlockungsUebersicht::MSchuelerAPOGeaendert(const Menge&)
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MAPODateiGeaendert()
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MLehrergeaendert(const QString&, const QString&)
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MErlaubteKurseGeloescht(const Menge&)
{
    UebersichtErzeugen();
}

void BlockungsUebersicht::MSchuelerImportiert(const Menge&)
{
    UebersichtErzeugen();
}
