#include "ui/controls/Prueftextfeld.h"

#include "rules/Pruefungen.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextCursor>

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

void Prueftextfeld::Einfuegen(const QString& text)
{
    if (zAufbau) {
        zAufbau->insertText(text, zFormat);
        return;
    }
    QTextCursor c = textCursor();
    c.insertText(text, zFormat);
    setTextCursor(c);
}

void Prueftextfeld::AufbauBeginnen()
{
    if (zAufbau)
        return;
    zAufbau = textCursor();
    zAufbau->beginEditBlock();
}

void Prueftextfeld::AufbauBeenden()
{
    if (!zAufbau)
        return;
    zAufbau->endEditBlock();
    const QTextCursor ende = *zAufbau;
    zAufbau.reset();
    setTextCursor(ende);
}

void Prueftextfeld::Leeren()
{
    clear();
    zFormat = QTextCharFormat();
    setTextCursor(QTextCursor(document()));
}

void Prueftextfeld::PruefungAnzeigen(const QString& ueberschrift)
{
    zFormat.setForeground(Schwarz);
    zFormat.setFontPointSize(12);
    zFormat.setFontWeight(QFont::Bold);
    Einfuegen(ueberschrift + QLatin1Char('\n'));
    Absatz();
}

void Prueftextfeld::Absatz()
{
    // A line of 3-point height holding one space; colour and weight stay.
    zFormat.setFontPointSize(3);
    Einfuegen(QStringLiteral(" \n"));
}

void Prueftextfeld::NamenAnzeigen(const QString& eintrag)
{
    // The identifier follows the last "(", so a name may hold brackets itself.
    const qsizetype k = eintrag.lastIndexOf(QLatin1Char('('));
    zFormat.setForeground(Schwarz);
    zFormat.setFontPointSize(12);
    zFormat.setFontWeight(QFont::Bold);
    Einfuegen(QStringLiteral("• ") + (k < 0 ? eintrag : eintrag.left(k)));
    if (k >= 0) {
        QString kennung = eintrag.mid(k + 1);
        const qsizetype ende = kennung.indexOf(QLatin1Char(')'));
        if (ende >= 0)
            kennung.truncate(ende);
        (zAufbau ? zAufbau->block() : textCursor().block()).setUserData(new SchuelerKennung(kennung));
    }
    // What follows the name is written plain, as after the hidden part.
    zFormat.setFontWeight(QFont::Normal);
    Einfuegen(QStringLiteral("\n"));
}

void Prueftextfeld::FehlerAnzeigen(const QString& meldung)
{
    zFormat.setForeground(Pruefungen::IstWarnung(meldung) ? Gruen : Dunkelrot);
    zFormat.setFontWeight(QFont::Normal);
    zFormat.setFontPointSize(12);
    // The first two characters are the message's kind marker.
    Einfuegen(meldung.mid(2) + QLatin1Char('\n'));
}

void Prueftextfeld::Zeilenvorschub()
{
    Einfuegen(QStringLiteral("\n"));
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
