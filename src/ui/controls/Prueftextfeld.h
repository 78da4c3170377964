#pragma once

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QtGlobal>

#include <memory>
#include <optional>

class Prueftextaufbau;
class QTextBlock;
class QTextDocument;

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
    ~Prueftextfeld() override;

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
    // in one edit block. Into an empty field the listing is written as a
    // document of its own that no view lays out while it grows; AufbauBeenden
    // shows it from its start (the insertion point at the beginning) and the
    // field lays it out step by step, the visible part first, so a long
    // listing can be read and scrolled at once. Into a field that holds text
    // already the listing goes behind it and the insertion point moves
    // behind the new text.
    void AufbauBeginnen();
    void AufbauBeenden();
    // Shows a listing built apart (see Prueftextaufbau) in place of what the
    // field holds, from its start, laid out as after AufbauBeenden; the next
    // calls take up the style the listing ended with.
    void AufbauZeigen(Prueftextaufbau&& aufbau);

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
    // Writes with the insertion point and the style of the next insertion:
    // the listing's built apart, the build's cursor, or the field's own
    // one, which then moves behind the new text.
    template <class Operation>
    void Schreiben(Operation&& schreiben);
    // Shows the document in place of the field's, from its start; the
    // field's former document goes.
    void DokumentZeigen(QTextDocument* dokument);

    // Between AufbauBeginnen and AufbauBeenden: the listing built apart,
    // into an empty field, or else the cursor in the field's own document.
    std::unique_ptr<Prueftextaufbau> zApart;
    std::optional<QTextCursor> zAufbau;
    // The style of the next insertion, as the operations set it.
    QTextCharFormat zFormat;
};

// A listing for a result field written apart from it, over many turns of the
// event loop (a check run lists each student as it is checked), while the
// field shows what it holds; Prueftextfeld::AufbauZeigen then shows it at
// once. The operations write as the field's own do, in the same styles and
// with the identifiers in the name lines' block data. The document has the
// field's fonts and margins and is never laid out while it grows.
class Prueftextaufbau
{
public:
    explicit Prueftextaufbau(const Prueftextfeld& feld);
    ~Prueftextaufbau();
    Prueftextaufbau(const Prueftextaufbau&) = delete;
    Prueftextaufbau& operator=(const Prueftextaufbau&) = delete;

    void Absatz();
    void FehlerAnzeigen(const QString& meldung);
    void Zeilenvorschub();
    void NamenAnzeigen(const QString& eintrag);
    void PruefungAnzeigen(const QString& ueberschrift);

    // The listing written so far; not after the field has taken it.
    const QTextDocument& Dokument() const { return *zDokument; }

private:
    friend class Prueftextfeld;

    std::unique_ptr<QTextDocument> zDokument;
    QTextCursor zCursor;
    QTextCharFormat zFormat;
};
