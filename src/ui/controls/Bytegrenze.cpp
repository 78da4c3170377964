#include "ui/controls/Bytegrenze.h"

#include "core/Datenstrom.h"
#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "ui/core/Eingabeablehnung.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace
{
// Each UTF-16 unit gives at most three bytes: a short text fits without
// being measured.
bool Passt(const QString& text, qint64 hoechstens)
{
    return text.size() * 3 <= hoechstens || Feldgrenzen::Passt(text, hoechstens);
}

qint64 Bytes(const QString& text)
{
    return text.toUtf8().size();
}

// The limit of one text area, a child of the area. A typed character that
// does not fit is refused before it reaches the text, so the area's text
// never changes for it. Every other change is looked at afterwards: the
// limit keeps the area's text as it was after the last change it kept, what
// a change put in lies between the beginning and the end that the text
// before and the text now have in common, and of that only what fits stays.
// So a text that came in longer than the limit can be shortened: a change
// that only takes out is kept, while nothing is added until the text fits.
// Bereich is QTextEdit or QPlainTextEdit.
template <class Bereich>
class Textbereichsgrenze : public QObject
{
public:
    Textbereichsgrenze(Bereich& bereich, qint64 hoechstens, Bytegrenze::Besitzer besitzer)
        : QObject(&bereich)
        , zBereich(&bereich)
        , zDokument(bereich.document())
        , zHoechstens(hoechstens)
        , zBesitzer(std::move(besitzer))
        , zVorher(zDokument->toPlainText())
    {
        connect(zDokument, &QTextDocument::contentsChanged, this, &Textbereichsgrenze::Pruefen);
        bereich.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == zBereich && ereignis->type() == QEvent::KeyPress && zDokument &&
            !Nimmt(*static_cast<QKeyEvent*>(ereignis))) {
            Ablehnen();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    // Whether the text still fits with what the key types in place of the
    // selection; a key that types nothing (a command, a movement, a tab
    // that moves the focus) is the area's own.
    bool Nimmt(const QKeyEvent& taste) const
    {
        QString getippt = taste.text();
        if (getippt.isEmpty() || (taste.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return true;
        if (getippt == QLatin1String("\r") || getippt == QLatin1String("\n"))
            getippt = QStringLiteral("\n");
        else if (!getippt.at(0).isPrint())
            return true;
        if (zBereich->isReadOnly() || (zDokument->characterCount() + getippt.size()) * 3 <= zHoechstens)
            return true;
        // The selection names its line breaks as separators; the text has them
        // as one byte each.
        QString markiert = zBereich->textCursor().selectedText();
        markiert.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
        const qint64 danach = Bytes(zDokument->toPlainText()) - Bytes(markiert) + Bytes(getippt);
        return danach <= zHoechstens;
    }

    void Ablehnen()
    {
        if (zBereich->isVisible()) {
            Dialoge::Signalton();
            Bytegrenze::GrundZeigen(*zBereich, Bytegrenze::Grund(zHoechstens));
        }
    }

    void Pruefen()
    {
        if (zPrueft || !zDokument)
            return;
        bool genommen = true;
        {
            const QScopedValueRollback<bool> prueft(zPrueft, true);
            QString jetzt = zDokument->toPlainText();
            const bool eigen = zBesitzer.Fuellt && zBesitzer.Fuellt();
            if (!eigen && !Passt(jetzt, zHoechstens) && Kuerzen(jetzt)) {
                Ablehnen();
                jetzt = zDokument->toPlainText();
                genommen = jetzt != zVorher;
            }
            zVorher = jetzt;
        }
        // Outside the check: what the owner changes in turn is looked at
        // again.
        if (genommen && zBesitzer.Genommen)
            zBesitzer.Genommen();
    }

    // Takes out of what the change put in what does not fit; false when it
    // put nothing in (it only took out).
    bool Kuerzen(const QString& jetzt)
    {
        const qsizetype kuerzer = std::min(zVorher.size(), jetzt.size());
        qsizetype anfang = 0;
        while (anfang < kuerzer && zVorher.at(anfang) == jetzt.at(anfang))
            ++anfang;
        // A character of two units stays whole on both sides of the change.
        if (anfang > 0 && jetzt.at(anfang - 1).isHighSurrogate())
            --anfang;
        qsizetype ende = 0;
        while (ende < kuerzer - anfang && zVorher.at(zVorher.size() - 1 - ende) == jetzt.at(jetzt.size() - 1 - ende))
            ++ende;
        if (ende > 0 && jetzt.at(jetzt.size() - ende).isLowSurrogate())
            --ende;
        const QString neu = jetzt.mid(anfang, jetzt.size() - anfang - ende);
        if (neu.isEmpty())
            return false;
        const qint64 uebrig = Bytes(jetzt) - Bytes(neu);
        const qint64 platz = std::max<qint64>(0, zHoechstens - uebrig);
        const qsizetype behalten = QString::fromUtf8(Datenstrom::Utf8Gekuerzt(neu, platz)).size();

        // The plain text's positions are the document's as long as it holds
        // no table; the cut joins the change's step of the undo history.
        QTextCursor schnitt(zDokument);
        schnitt.joinPreviousEditBlock();
        schnitt.setPosition(int(anfang + behalten));
        schnitt.setPosition(int(anfang + neu.size()), QTextCursor::KeepAnchor);
        schnitt.removeSelectedText();
        schnitt.endEditBlock();

        if (zDokument->toPlainText() == jetzt.left(anfang + behalten) + jetzt.right(ende))
            return true;
        // A pasted table moves the positions: the text before comes back.
        zBereich->setPlainText(zVorher);
        return true;
    }

    Bereich* zBereich;
    QPointer<QTextDocument> zDokument;
    qint64 zHoechstens;
    Bytegrenze::Besitzer zBesitzer;
    // The text as the limit last kept it.
    QString zVorher;
    bool zPrueft = false;
};
} // namespace

Bytegrenze::Bytegrenze(qint64 hoechstens, QObject* eltern)
    : QValidator(eltern)
    , zHoechstens(hoechstens)
{
}

void Bytegrenze::Setzen(QLineEdit& feld, qint64 hoechstens)
{
    feld.setValidator(new Bytegrenze(hoechstens, &feld));
}

void Bytegrenze::Setzen(QTextEdit& bereich, qint64 hoechstens, Besitzer besitzer)
{
    new Textbereichsgrenze<QTextEdit>(bereich, hoechstens, std::move(besitzer));
}

void Bytegrenze::Setzen(QPlainTextEdit& bereich, qint64 hoechstens, Besitzer besitzer)
{
    new Textbereichsgrenze<QPlainTextEdit>(bereich, hoechstens, std::move(besitzer));
}

QString Bytegrenze::Grund(qint64 hoechstens)
{
    return QStringLiteral("Das Feld nimmt höchstens %1 Bytes auf (Umlaute und ß zählen zwei).").arg(hoechstens);
}

void Bytegrenze::GrundZeigen(QWidget& feld, const QString& grund)
{
    if (!feld.isVisible())
        return;
    // A tip hides at the next key event, the release of the refused key
    // among them: it is shown once the key is up; the field keeps it as its
    // tooltip meanwhile.
    feld.setToolTip(grund);
    QTimer::singleShot(300, &feld, [ziel = QPointer<QWidget>(&feld), grund] {
        if (ziel)
            Eingabeablehnung::Zeigen(*ziel, grund);
    });
}

QValidator::State Bytegrenze::validate(QString& eingabe, int& /*position*/) const
{
    if (Passt(eingabe, zHoechstens))
        return Acceptable;
    // Typed or pasted into the field: it says why nothing was taken.
    if (auto* feld = qobject_cast<QWidget*>(parent()))
        GrundZeigen(*feld, Grund(zHoechstens));
    return Invalid;
}
