#pragma once

#include "core/TextKodierung.h"

#include <QComboBox>
#include <QList>
#include <QString>

// The chooser of the text encoding of a file that is read or written: eleven
// encodings under fixed captions in four groups, starting on UTF-8. Every
// change of the choice after the start, by the user or by
// SelectiereEncoding, raises Action once the new encoding is taken.
class TextCodierer : public QComboBox
{
    Q_OBJECT

public:
    struct Eintrag
    {
        QString Text;
        TextEncoding Kodierung;
    };

    explicit TextCodierer(QWidget* parent = nullptr);

    TextEncoding LiefereEncoding() const { return zEncoding; }
    // Selects the first row, from the top, whose encoding has that internet
    // name (letter case ignored; as stored in export schema files); an
    // unknown name changes nothing.
    void SelectiereEncoding(const QString& internetName);

    // The captions and their encodings from top to bottom; a caption is the
    // key that maps a row to its encoding.
    static const QList<Eintrag>& Eintraege();
    // The encoding of a caption; none for any other text.
    static std::optional<TextEncoding> KodierungVon(const QString& text);

signals:
    void Action();

private:
    void AuswahlGeaendert(int zeile);

    TextEncoding zEncoding = TextEncoding::Keine;
};
