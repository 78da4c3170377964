#include "ui/controls/Prueftextfeld.h"

#include "rules/Pruefungen.h"

#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace
{
const QColor Schwarz = QColor::fromRgb(0x000000);
const QColor Gruen = QColor::fromRgb(0x007F00);
const QColor Dunkelrot = QColor::fromRgb(0xBE0000);

// The identifier of a student line, kept with its block.
class SchuelerKennung : public QTextBlockUserData
{
public:
    explicit SchuelerKennung(QString kennung)
        : Kennung(std::move(kennung))
    {
    }
    const QString Kennung;
};

// The operations of a listing, on a cursor and the style of the next
// insertion; the field and a listing built apart write through them.
void Absatz(QTextCursor& c, QTextCharFormat& format)
{
    // A line of 3-point height holding one space; colour and weight stay.
    format.setFontPointSize(3);
    c.insertText(QStringLiteral(" \n"), format);
}

void PruefungAnzeigen(QTextCursor& c, QTextCharFormat& format, const QString& ueberschrift)
{
    format.setForeground(Schwarz);
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Bold);
    c.insertText(ueberschrift + QLatin1Char('\n'), format);
    Absatz(c, format);
}

void NamenAnzeigen(QTextCursor& c, QTextCharFormat& format, const QString& eintrag)
{
    // The identifier follows the last "(", so a name may hold brackets itself.
    const qsizetype k = eintrag.lastIndexOf(QLatin1Char('('));
    format.setForeground(Schwarz);
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Bold);
    c.insertText(QStringLiteral("• ") + (k < 0 ? eintrag : eintrag.left(k)), format);
    if (k >= 0) {
        QString kennung = eintrag.mid(k + 1);
        const qsizetype ende = kennung.indexOf(QLatin1Char(')'));
        if (ende >= 0)
            kennung.truncate(ende);
        c.block().setUserData(new SchuelerKennung(kennung));
    }
    // What follows the name is written plain, as after the hidden part.
    format.setFontWeight(QFont::Normal);
    c.insertText(QStringLiteral("\n"), format);
}

void FehlerAnzeigen(QTextCursor& c, QTextCharFormat& format, const QString& meldung)
{
    format.setForeground(Pruefungen::IstWarnung(meldung) ? Gruen : Dunkelrot);
    format.setFontWeight(QFont::Normal);
    format.setFontPointSize(12);
    // The first two characters are the message's kind marker.
    c.insertText(meldung.mid(2) + QLatin1Char('\n'), format);
}

void Zeilenvorschub(QTextCursor& c, const QTextCharFormat& format)
{
    c.insertText(QStringLiteral("\n"), format);
}

// An empty document with the fonts, margins and first formats of the
// field's: the field's own copied while it is empty, else a new one given them.
QTextDocument* LeeresDokument(const QTextDocument& vorlage)
{
    QTextDocument* neu = nullptr;
    if (vorlage.isEmpty()) {
        neu = vorlage.clone();
    } else {
        neu = new QTextDocument;
        neu->setDefaultFont(vorlage.defaultFont());
        neu->setDefaultTextOption(vorlage.defaultTextOption());
        neu->setDocumentMargin(vorlage.documentMargin());
        neu->setIndentWidth(vorlage.indentWidth());
        neu->setUseDesignMetrics(vorlage.useDesignMetrics());
        neu->setDefaultStyleSheet(vorlage.defaultStyleSheet());
    }
    neu->setUndoRedoEnabled(false);
    return neu;
}
} // namespace

Prueftextfeld::Prueftextfeld(QWidget* parent)
    : QTextEdit(parent)
{
    // The user can select and copy, never type.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Nothing is typed, so nothing is undone: the document keeps no record
    // of the listings written into it.
    setUndoRedoEnabled(false);
    // The colours of the text are chosen for a white page, whatever the
    // desktop's palette.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
}

Prueftextfeld::~Prueftextfeld() = default;

template <class Operation>
void Prueftextfeld::Schreiben(Operation&& schreiben)
{
    if (zApart) {
        schreiben(zApart->zCursor, zApart->zFormat);
        return;
    }
    if (zAufbau) {
        schreiben(*zAufbau, zFormat);
        return;
    }
    QTextCursor c = textCursor();
    schreiben(c, zFormat);
    setTextCursor(c);
}

void Prueftextfeld::AufbauBeginnen()
{
    if (zAufbau || zApart)
        return;
    if (document()->isEmpty()) {
        // Without a view nothing lays the new document out while it grows.
        zApart = std::make_unique<Prueftextaufbau>(*this);
        zApart->zFormat = zFormat;
        return;
    }
    zAufbau = textCursor();
    zAufbau->beginEditBlock();
}

void Prueftextfeld::AufbauBeenden()
{
    if (const std::unique_ptr<Prueftextaufbau> apart = std::move(zApart)) {
        AufbauZeigen(std::move(*apart));
        return;
    }
    if (!zAufbau)
        return;
    zAufbau->endEditBlock();
    const QTextCursor ende = *zAufbau;
    zAufbau.reset();
    setTextCursor(ende);
}

void Prueftextfeld::AufbauZeigen(Prueftextaufbau&& aufbau)
{
    aufbau.zCursor.endEditBlock();
    aufbau.zCursor = QTextCursor();
    zFormat = aufbau.zFormat;
    DokumentZeigen(aufbau.zDokument.release());
}

void Prueftextfeld::DokumentZeigen(QTextDocument* dokument)
{
    // A document shown whole is laid out lazily: the first screen now, the
    // rest in steps from the event loop. The insertion point stays at the
    // start, since moving it to the end would lay out everything. The field
    // owns the documents it shows, and deletes its own first document
    // itself when it is replaced.
    dokument->setParent(this);
    const QPointer<QTextDocument> alt = document();
    setDocument(dokument);
    if (alt && alt->parent() == this)
        delete alt.data();
}

void Prueftextfeld::Leeren()
{
    // A long listing is replaced by an empty document rather than cleared:
    // clearing tells the layout of every block removed.
    if (document()->isEmpty())
        clear();
    else
        DokumentZeigen(LeeresDokument(*document()));
    zFormat = QTextCharFormat();
    setTextCursor(QTextCursor(document()));
}

void Prueftextfeld::PruefungAnzeigen(const QString& ueberschrift)
{
    Schreiben([&](QTextCursor& c, QTextCharFormat& f) { ::PruefungAnzeigen(c, f, ueberschrift); });
}

void Prueftextfeld::Absatz()
{
    Schreiben([](QTextCursor& c, QTextCharFormat& f) { ::Absatz(c, f); });
}

void Prueftextfeld::NamenAnzeigen(const QString& eintrag)
{
    Schreiben([&](QTextCursor& c, QTextCharFormat& f) { ::NamenAnzeigen(c, f, eintrag); });
}

void Prueftextfeld::FehlerAnzeigen(const QString& meldung)
{
    Schreiben([&](QTextCursor& c, QTextCharFormat& f) { ::FehlerAnzeigen(c, f, meldung); });
}

void Prueftextfeld::Zeilenvorschub()
{
    Schreiben([](QTextCursor& c, QTextCharFormat& f) { ::Zeilenvorschub(c, f); });
}

std::optional<QString> Prueftextfeld::Kennung(const QTextBlock& block)
{
    if (const auto* daten = dynamic_cast<const SchuelerKennung*>(block.userData()))
        return daten->Kennung;
    return std::nullopt;
}

std::optional<QString> Prueftextfeld::KennungBei(const QPoint& punkt) const
{
    return Kennung(cursorForPosition(punkt).block());
}

void Prueftextfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QTextEdit::mouseReleaseEvent(ereignis);
    // A drag that selects text is no click on the line.
    if (ereignis->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    if (const auto kennung = KennungBei(ereignis->position().toPoint()))
        emit SchuelerAngeklickt(*kennung);
}

Prueftextaufbau::Prueftextaufbau(const Prueftextfeld& feld)
    : zDokument(LeeresDokument(*feld.document()))
    , zCursor(zDokument.get())
{
    // Within an edit block the cursor asks no line layout for its position
    // after each insertion, and the document gets no layout of its own
    // until the field shows it.
    zCursor.beginEditBlock();
}

Prueftextaufbau::~Prueftextaufbau() = default;

void Prueftextaufbau::Absatz()
{
    ::Absatz(zCursor, zFormat);
}

void Prueftextaufbau::FehlerAnzeigen(const QString& meldung)
{
    ::FehlerAnzeigen(zCursor, zFormat, meldung);
}

void Prueftextaufbau::Zeilenvorschub()
{
    ::Zeilenvorschub(zCursor, zFormat);
}

void Prueftextaufbau::NamenAnzeigen(const QString& eintrag)
{
    ::NamenAnzeigen(zCursor, zFormat, eintrag);
}

void Prueftextaufbau::PruefungAnzeigen(const QString& ueberschrift)
{
    ::PruefungAnzeigen(zCursor, zFormat, ueberschrift);
}
