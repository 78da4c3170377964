#include "ui/controls/Rechtschreibpruefung.h"

#include "core/Dialoge.h"
#include "ui/controls/RechtschreibHervorhebung.h"
#include "ui/controls/Rechtschreibung.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace
{
const char* const Eigenschaft = "kuvraRechtschreibpruefung";

// The word of the text that contains position (or ends right before it).
bool WortAn(const QString& text, qsizetype position, RechtschreibHervorhebung::Wortstelle& gefunden)
{
    for (const auto& wort : RechtschreibHervorhebung::Woerter(text)) {
        if (position >= wort.Anfang && position <= wort.Anfang + wort.Laenge) {
            gefunden = wort;
            return true;
        }
    }
    return false;
}
} // namespace

Rechtschreibpruefung::Rechtschreibpruefung(QWidget* feld, QWidget* empfaenger)
    : QObject(feld), zFeld(feld), zEmpfaenger(empfaenger)
{
    feld->setProperty(Eigenschaft, QVariant::fromValue<QObject*>(this));
    empfaenger->installEventFilter(this);
    HinweisZeigen();
}

QString Rechtschreibpruefung::OhneWoerterbuchHinweis()
{
    if (Rechtschreibung::Programm().Aktiv())
        return {};
    return QStringLiteral("Keine Rechtschreibprüfung: Das Wörterbuch »%1« wurde nicht gefunden "
                          "(für Deutsch wird das Paket hunspell-de-de gebraucht).")
        .arg(Rechtschreibung::EingestelltesWoerterbuch());
}

void Rechtschreibpruefung::HinweisZeigen()
{
    const QString hinweis = OhneWoerterbuchHinweis();
    if (hinweis.isEmpty() || !zFeld->toolTip().isEmpty())
        return;
    zFeld->setToolTip(hinweis);
    static bool gemeldet = false;
    if (!gemeldet) {
        gemeldet = true;
        qInfo("%s", qUtf8Printable(hinweis));
    }
}

Rechtschreibpruefung* Rechtschreibpruefung::Einrichten(QTextEdit* feld)
{
    auto* pruefung = new Rechtschreibpruefung(feld, feld->viewport());
    pruefung->zTextEdit = feld;
    pruefung->zHervorhebung = new RechtschreibHervorhebung(feld->document(), Rechtschreibung::Programm());
    return pruefung;
}

Rechtschreibpruefung* Rechtschreibpruefung::Einrichten(QPlainTextEdit* feld)
{
    auto* pruefung = new Rechtschreibpruefung(feld, feld->viewport());
    pruefung->zPlainEdit = feld;
    pruefung->zHervorhebung = new RechtschreibHervorhebung(feld->document(), Rechtschreibung::Programm());
    return pruefung;
}

Rechtschreibpruefung* Rechtschreibpruefung::Einrichten(QLineEdit* feld)
{
    auto* pruefung = new Rechtschreibpruefung(feld, feld);
    pruefung->zZeile = feld;
    connect(feld, &QLineEdit::textChanged, pruefung, [pruefung] {
        // Marks typed over would stand at the wrong letters: they go while
        // the field is edited and come back when it loses the focus.
        if (pruefung->zZeile->hasFocus())
            pruefung->ZeileLoeschen();
        else
            pruefung->ZeileMarkieren();
    });
    connect(&Rechtschreibung::Programm(), &Rechtschreibung::Geaendert, pruefung, [pruefung] {
        if (!pruefung->zZeile->hasFocus())
            pruefung->ZeileMarkieren();
    });
    pruefung->ZeileMarkieren();
    return pruefung;
}

Rechtschreibpruefung* Rechtschreibpruefung::Von(const QWidget* feld)
{
    if (!feld)
        return nullptr;
    return qobject_cast<Rechtschreibpruefung*>(feld->property(Eigenschaft).value<QObject*>());
}

void Rechtschreibpruefung::ZeileFormatieren(bool markieren)
{
    if (!zZeile)
        return;
    QList<QInputMethodEvent::Attribute> attribute;
    Rechtschreibung& pruefer = Rechtschreibung::Programm();
    if (markieren && pruefer.Aktiv()) {
        QTextCharFormat falsch;
        falsch.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        falsch.setUnderlineColor(Qt::red);
        const qsizetype cursor = zZeile->cursorPosition();
        for (const auto& wort : RechtschreibHervorhebung::Fehler(zZeile->text(), pruefer))
            attribute << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, int(wort.Anfang - cursor),
                                                      int(wort.Laenge), falsch);
    }
    // A one-line field takes extra formats only through an input-method
    // event, which it refuses while read-only; the event carries no text, so
    // the field's text and undo history stay as they are.
    const bool schreibgeschuetzt = zZeile->isReadOnly();
    if (schreibgeschuetzt)
        zZeile->setReadOnly(false);
    QInputMethodEvent ereignis(QString(), attribute);
    QCoreApplication::sendEvent(zZeile, &ereignis);
    if (schreibgeschuetzt)
        zZeile->setReadOnly(true);
}

void Rechtschreibpruefung::ZeileMarkieren()
{
    ZeileFormatieren(true);
}

void Rechtschreibpruefung::ZeileLoeschen()
{
    ZeileFormatieren(false);
}

QMenu* Rechtschreibpruefung::Kontextmenue(const QPoint& pos)
{
    QMenu* menue = nullptr;
    QString text;
    qsizetype position = 0;
    qsizetype blockAnfang = 0;
    bool schreibgeschuetzt = false;
    // Both kinds of text area answer alike; the menu's position is in
    // document coordinates.
    const auto textbereich = [&](auto* feld) {
        const QPoint dokumentPos = pos + QPoint(feld->horizontalScrollBar()->value(), feld->verticalScrollBar()->value());
        menue = feld->createStandardContextMenu(dokumentPos);
        const QTextCursor cursor = feld->cursorForPosition(pos);
        text = cursor.block().text();
        position = cursor.positionInBlock();
        blockAnfang = cursor.block().position();
        schreibgeschuetzt = feld->isReadOnly();
    };
    if (zTextEdit) {
        textbereich(zTextEdit);
    } else if (zPlainEdit) {
        textbereich(zPlainEdit);
    } else {
        menue = zZeile->createStandardContextMenu();
        text = zZeile->text();
        position = zZeile->cursorPositionAt(pos);
        schreibgeschuetzt = zZeile->isReadOnly();
    }

    Rechtschreibung& pruefer = Rechtschreibung::Programm();
    if (!pruefer.Aktiv()) {
        auto* hinweis = new QAction(OhneWoerterbuchHinweis(), menue);
        hinweis->setEnabled(false);
        auto* trenner = new QAction(menue);
        trenner->setSeparator(true);
        menue->insertActions(menue->actions().isEmpty() ? nullptr : menue->actions().constFirst(), {hinweis, trenner});
        return menue;
    }
    RechtschreibHervorhebung::Wortstelle stelle;
    if (!WortAn(text, position, stelle))
        return menue;
    const QString wort = text.mid(stelle.Anfang, stelle.Laenge);
    if (pruefer.IstRichtig(wort))
        return menue;

    QAction* vorne = menue->actions().isEmpty() ? nullptr : menue->actions().constFirst();
    QList<QAction*> neu;
    const QStringList vorschlaege = pruefer.Vorschlaege(wort, 5);
    for (const QString& vorschlag : vorschlaege) {
        auto* aktion = new QAction(vorschlag, menue);
        aktion->setEnabled(!schreibgeschuetzt);
        connect(aktion, &QAction::triggered, this, [this, stelle, blockAnfang, vorschlag] {
            if (zTextEdit || zPlainEdit) {
                QTextDocument* dokument = zTextEdit ? zTextEdit->document() : zPlainEdit->document();
                QTextCursor ersetzen(dokument);
                ersetzen.setPosition(int(blockAnfang + stelle.Anfang));
                ersetzen.setPosition(int(blockAnfang + stelle.Anfang + stelle.Laenge), QTextCursor::KeepAnchor);
                ersetzen.insertText(vorschlag);
            } else if (zZeile) {
                zZeile->setSelection(int(stelle.Anfang), int(stelle.Laenge));
                zZeile->insert(vorschlag);
            }
        });
        neu << aktion;
    }
    if (vorschlaege.isEmpty()) {
        auto* keine = new QAction(QStringLiteral("Keine Vorschläge"), menue);
        keine->setEnabled(false);
        neu << keine;
    }
    auto* trenner1 = new QAction(menue);
    trenner1->setSeparator(true);
    neu << trenner1;

    auto* ignorieren = new QAction(QStringLiteral("Ignorieren"), menue);
    connect(ignorieren, &QAction::triggered, &pruefer, [&pruefer, wort] { pruefer.Ignorieren(wort); });
    auto* hinzufuegen = new QAction(QStringLiteral("Zum Wörterbuch hinzufügen"), menue);
    connect(hinzufuegen, &QAction::triggered, &pruefer, [&pruefer, wort] {
        QString ursache;
        if (!pruefer.Hinzufuegen(wort, ursache))
            Dialoge::Meldung(QStringLiteral("Das Wort »%1« konnte nicht in das eigene Wörterbuch geschrieben werden. %2")
                                 .arg(wort, ursache));
        else if (const QString hinweis = pruefer.HinweisNehmen(); !hinweis.isEmpty())
            Dialoge::Meldung(hinweis);
    });
    auto* trenner2 = new QAction(menue);
    trenner2->setSeparator(true);
    neu << ignorieren << hinzufuegen << trenner2;
    menue->insertActions(vorne, neu);
    return menue;
}

bool Rechtschreibpruefung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != zEmpfaenger || !zFeld)
        return QObject::eventFilter(objekt, ereignis);
    if (ereignis->type() == QEvent::ContextMenu) {
        auto* kontext = static_cast<QContextMenuEvent*>(ereignis);
        QMenu* menue = Kontextmenue(kontext->pos());
        if (!menue)
            return false;
        menue->setAttribute(Qt::WA_DeleteOnClose);
        menue->popup(kontext->globalPos());
        return true;
    }
    // Marked once the field has handled its own loss of focus.
    if (zZeile && ereignis->type() == QEvent::FocusOut)
        QMetaObject::invokeMethod(this, &Rechtschreibpruefung::ZeileMarkieren, Qt::QueuedConnection);
    return QObject::eventFilter(objekt, ereignis);
}
