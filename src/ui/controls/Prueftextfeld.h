#pragma once

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QtGlobal>

#include <optional>

class QTextBlock;

// The read-only text area of check results: headings of the check lists run,
// one line per student and the check messages coloured by kind (hints green,
// failures dark red). Windows clear it and rebuild the whole text top to
// bottom, one call per heading, name, message or gap; every call inserts at
// the insertion point in the style it sets and leaves the insertion point
// behind the new text.
//
// A student line knows its student's identifier without showing it: the
// identifier lies in the line's block data, never in the text, so it shows on
// no palette and never goes along when the text is copied. A click on the line
// reports the student.
class Prueftextfeld : public QTextEdit
{
    Q_OBJECT

public:
    explicit Prueftextfeld(QWidget* parent = nullptr);

    void Absatz();
    void FehlerAnzeigen(const QString& meldung);
    void Zeilenvorschub();
    // The entry is name + "(" + identifier + ")"; the line shows "• " and the
    // name, which may hold brackets itself (the identifier follows the last
    // "("). An entry without "(" shows whole and carries no identifier.
    void NamenAnzeigen(const QString& eintrag);
    void Leeren();
    void PruefungAnzeigen(const QString& ueberschrift);
    // Between these two the calls above write through a cursor of their own
    // in one edit block: a long listing is laid out once, at the end, and the
    // insertion point moves behind the new text then.
    void AufbauBeginnen();
    void AufbauBeenden();

    // The identifier of the student whose line the block is; none for
    // every other line.
    static std::optional<QString> Kennung(const QTextBlock& block);
    // The identifier of the student line at a point of the viewport.
    std::optional<QString> KennungBei(const QPoint& punkt) const;

signals:
    // A student line was clicked; the identifier as the entry gave it.
    void SchuelerAngeklickt(const QString& kennung);

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void Einfuegen(const QString& text);

    // The cursor of a listing being built, between AufbauBeginnen and AufbauBeenden.
    std::optional<QTextCursor> zAufbau;
    // The style of the next insertion, as the operations set it.
    QTextCharFormat zFormat;
};
