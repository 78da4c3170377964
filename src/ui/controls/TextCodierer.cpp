#include "ui/controls/TextCodierer.h"

namespace
{
// The rows after which a separator line follows.
const QStringList Gruppenende {QStringLiteral("UTF16"), QStringLiteral("MacRomanLatin"),
                               QStringLiteral("WindowsLatin")};
} // namespace

TextCodierer::TextCodierer(QWidget* parent)
    : QComboBox(parent)
{
    for (const Eintrag& e : Eintraege()) {
        addItem(e.Text);
        if (Gruppenende.contains(e.Text))
            insertSeparator(count());
    }
    // The choice made while the chooser is built raises nothing.
    setCurrentIndex(0);
    zEncoding = TextEncoding::UTF8;
    connect(this, &QComboBox::currentIndexChanged, this, &TextCodierer::AuswahlGeaendert);
}

const QList<TextCodierer::Eintrag>& TextCodierer::Eintraege()
{
    static const QList<Eintrag> eintraege {
        {QStringLiteral("UTF8"), TextEncoding::UTF8},
        {QStringLiteral("UTF16"), TextEncoding::UTF16},
        {QStringLiteral("MacRoman"), TextEncoding::MacRoman},
        {QStringLiteral("MacCentralEurRoman"), TextEncoding::MacCentralEurRoman},
        {QStringLiteral("MacRomanLatin"), TextEncoding::MacRomanLatin1},
        {QStringLiteral("WindowsANSI"), TextEncoding::WindowsANSI},
        {QStringLiteral("WindowsLatin"), TextEncoding::WindowsLatin1},
        {QStringLiteral("ASCII"), TextEncoding::ASCII},
        {QStringLiteral("ISOLatin"), TextEncoding::ISOLatin1},
        {QStringLiteral("UTF16LE"), TextEncoding::UTF16LE},
        {QStringLiteral("UTF16BE"), TextEncoding::UTF16BE},
    };
    return eintraege;
}

std::optional<TextEncoding> TextCodierer::KodierungVon(const QString& text)
{
    for (const Eintrag& e : Eintraege())
        if (e.Text == text)
            return e.Kodierung;
    return std::nullopt;
}

void TextCodierer::AuswahlGeaendert(int zeile)
{
    if (const auto kodierung = KodierungVon(itemText(zeile)))
        zEncoding = *kodierung;
    emit Action();
}

void TextCodierer::SelectiereEncoding(const QString& internetName)
{
    for (int zeile = 0; zeile < count(); ++zeile) {
        const auto kodierung = KodierungVon(itemText(zeile));
        if (kodierung && TextKodierung::InternetName(*kodierung).compare(internetName, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(zeile);
            return;
        }
    }
}
