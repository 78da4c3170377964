#include "ui/forms/Formularfenster.h"

#include "core/Dateitypen.h"
#include "core/Dialoge.h"
#include "core/Hilfsmittel.h"
#include "forms/Graphik.h"
#include "ui/controls/RichtungsMenue.h"
#include "ui/controls/SchriftMenue.h"
#include "ui/forms/Eigenschaftsliste.h"
#include "ui/forms/Panele.h"

#include <QFileInfo>
#include <QPainter>
#include <QTextEdit>

#include <cmath>

namespace
{
// The word of an editor's alignment: default and left "links", centred
// "zentriert", right "rechts", justified none.
Textausrichtung Ausrichtung(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return Textausrichtung::Zentriert;
    if (a & Qt::AlignRight)
        return Textausrichtung::Rechts;
    if (a & Qt::AlignJustify)
        return static_cast<Textausrichtung>(4);
    return Textausrichtung::Links;
}

bool Fett(const QTextEdit& feld)
{
    return feld.fontWeight() >= QFont::Bold;
}

double Groesse(const QTextEdit& feld)
{
    const double g = feld.fontPointSize();
    return g > 0 ? g : feld.currentFont().pointSizeF();
}
} // namespace

// --- Text panel: the selection of the in-place editor ---

bool Formularfenster::TextpanelAktiv() const
{
    const QTextEdit* feld = TextpanelFeld();
    return feld && feld->isVisible();
}

void Formularfenster::ListeTextErzeugen()
{
    ListBoxText->Leeren();
    const QTextEdit* feld = TextpanelFeld();
    const QString schrift = feld ? feld->currentFont().family() : QString();
    const qint64 groesse = feld ? static_cast<qint64>(std::trunc(Groesse(*feld))) : 0;
    const QString richtung = feld ? Hilfsmittel::Richtungstext(Ausrichtung(feld->alignment())) : QString();
    using Art = Eigenschaftsliste::Art;
    ListBoxText->SetzePfeil(ListBoxText->NeueZeile(QStringLiteral("Schriftart"), schrift), true);
    ListBoxText->NeueZeile(QStringLiteral("Schriftgrösse"), QString::number(groesse), Art::Eingabe);
    ListBoxText->SetzePfeil(ListBoxText->NeueZeile(QStringLiteral("Ausrichtung"), richtung), true);
    ListBoxText->NeueZeile(QStringLiteral("Farbe"));
    ListBoxText->NeueZeile(QStringLiteral("Fett"), QString(), Art::Ankreuzfeld, feld && Fett(*feld));
    ListBoxText->NeueZeile(QStringLiteral("Kursiv"), QString(), Art::Ankreuzfeld, feld && feld->fontItalic());
    ListBoxText->NeueZeile(QStringLiteral("Unterstrichen"), QString(), Art::Ankreuzfeld, feld && feld->fontUnderline());
    ListBoxText->HoeheAnpassen();
}

void Formularfenster::ListeTextAnpassen()
{
    const QTextEdit* feld = TextpanelFeld();
    if (!ListBoxText || !feld || ListBoxText->Zeilenzahl() < 7)
        return;
    if (zPropMenge.Enthalten(3)) {
        ListBoxText->SetzeWert(0, feld->currentFont().family());
        // Rounded here, halves away from zero (std::round).
        ListBoxText->SetzeWert(1, QString::number(static_cast<qint64>(std::round(Groesse(*feld)))));
        ListBoxText->SetzeWert(2, Hilfsmittel::Richtungstext(Ausrichtung(feld->alignment())));
    }
    ListBoxText->SetzeAngekreuzt(4, Fett(*feld));
    ListBoxText->SetzeAngekreuzt(5, feld->fontItalic());
    ListBoxText->SetzeAngekreuzt(6, feld->fontUnderline());
    ListBoxText->WertNeuZeichnen(3);
}

void Formularfenster::ListeTextAnwenden(qint64 zeile)
{
    QTextEdit* feld = TextpanelFeld();
    if (!feld)
        return;
    const QString art = ListBoxText->Beschriftung(zeile);
    const bool an = ListBoxText->Angekreuzt(zeile);
    if (art == QStringLiteral("Schriftgrösse")) {
        if (!TextpanelAktiv())
            return;
        const std::optional<qint64> groesse = Panele::NurZahl(ListBoxText->Wert(zeile), Panele::k16Bit);
        if (!groesse || *groesse <= 0) {
            Dialoge::Meldung(Panele::Bereichsmeldung(art, ListBoxText->Wert(zeile), 1, Panele::k16Bit));
            return;
        }
        feld->setFontPointSize(static_cast<qreal>(*groesse));
    } else if (art == QLatin1String("Fett"))
        feld->setFontWeight(an ? QFont::Bold : QFont::Normal);
    else if (art == QLatin1String("Kursiv"))
        feld->setFontItalic(an);
    else if (art == QLatin1String("Unterstrichen"))
        feld->setFontUnderline(an);
    else
        return;
    feld->document()->setModified(true);
}

bool Formularfenster::ListBoxText_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 1)
        return true;
    QTextEdit* feld = TextpanelFeld();
    const QString art = ListBoxText->Beschriftung(zeile);
    if (art == QLatin1String("Schriftart")) {
        const std::optional<QString> wahl = PanelMenue(SchriftMenue::Eintraege(ListBoxText->Wert(zeile)));
        if (wahl && feld && TextpanelAktiv()) {
            feld->setFontFamily(*wahl);
            feld->document()->setModified(true);
            ListBoxText->SetzeWert(zeile, *wahl);
        }
        return true;
    }
    if (art == QLatin1String("Ausrichtung")) {
        const std::optional<QString> wahl = PanelMenue(RichtungsMenue::Eintraege(ListBoxText->Wert(zeile)));
        if (wahl && feld && TextpanelAktiv()) {
            switch (Hilfsmittel::RichtungsCode(*wahl)) {
            case 0:
            case 1: feld->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
            case 2: feld->setAlignment(Qt::AlignHCenter); break;
            case 3: feld->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
            default: break;
            }
            feld->document()->setModified(true);
            ListBoxText->SetzeWert(zeile, *wahl);
        }
        return true;
    }
    if (art == QLatin1String("Farbe")) {
        // The window keeps the in-place editor open while the dialog has
        // the activation.
        zFarbwahl = true;
        const std::optional<QColor> farbe =
            FarbWahl ? FarbWahl(feld ? feld->textColor() : QColor(0, 0, 0)) : std::nullopt;
        zFarbwahl = false;
        if (farbe && feld) {
            feld->setTextColor(*farbe);
            feld->document()->setModified(true);
            ListBoxText->WertNeuZeichnen(zeile);
        }
        return true;
    }
    if (art == QStringLiteral("Schriftgrösse")) {
        ListBoxText->WertBearbeiten(zeile, true);
        return true;
    }
    // The style boxes toggle as in every list.
    return false;
}

bool Formularfenster::ListBoxText_PaintCellBackground(QPainter& g, qint64 zeile, qint64 spalte, const QRect& r)
{
    if (spalte != 1 || ListBoxText->Beschriftung(zeile) != QLatin1String("Farbe"))
        return true;
    const QTextEdit* feld = TextpanelFeld();
    g.fillRect(QRect(r.left(), r.top() + 1, r.width() - 4, r.height() - 4),
               feld ? feld->textColor() : QColor(255, 255, 255));
    return true;
}

// --- Picture panel ---

void Formularfenster::ListeBildErzeugen()
{
    ListBoxBild->Leeren();
    if (!zGraphik)
        return;
    using Art = Eigenschaftsliste::Art;
    if (zPropMenge.Enthalten(9))
        ListBoxBild->NeueZeile(QStringLiteral("Schülerbild"), QString(), Art::Ankreuzfeld, zGraphik->schuelerBild);
    ListBoxBild->NeueZeile(QStringLiteral("Graphik"),
                           zGraphik->schuelerBild ? QStringLiteral("keine Auswahl") : QStringLiteral("Bild auswählen"));
    ListBoxBild->NeueZeile(QStringLiteral("proportional"), QString(), Art::Ankreuzfeld, zGraphik->Proportional);
    ListBoxBild->HoeheAnpassen();
}

void Formularfenster::ListeBildAnwenden(qint64 zeile)
{
    if (!zGraphik)
        return;
    const QString art = ListBoxBild->Beschriftung(zeile);
    const bool an = ListBoxBild->Angekreuzt(zeile);
    if (art == QStringLiteral("Schülerbild")) {
        zGraphik->schuelerBild = an;
        if (an) {
            zGraphik->LoescheGraphik();
            zGraphik->SetzeSchuelerBild();
        }
        ListeBildErzeugen();
        UpdateZeichenebene(true, true);
    } else if (art == QLatin1String("proportional")) {
        zGraphik->SetzeProportional(an);
        UpdateZeichenebene(true, true);
    }
}

bool Formularfenster::ListBoxBild_CellPressed(qint64 zeile, qint64 spalte)
{
    if (spalte != 1)
        return false;
    if (!zGraphik)
        return true;
    const QString art = ListBoxBild->Beschriftung(zeile);
    if (art == QLatin1String("Graphik")) {
        if (zGraphik->schuelerBild)
            return true;
        DateiAnfrage anfrage;
        anfrage.Titel = QStringLiteral("Bild auswählen");
        anfrage.Nachricht = QStringLiteral("Bitte wählen Sie ein JPEG-Bild aus.");
        anfrage.Filter = Dateitypen::Filter({GraphikTypen::ImageJpeg()});
        QString pfad;
        if (Dialoge::DateiOeffnen(anfrage, pfad) && !pfad.isEmpty()) {
            // A file that holds no readable JPEG leaves the present picture;
            // the picture object would otherwise drop it.
            if (Graphik::JPEGLesbar(pfad))
                zGraphik->SetzeGraphik(pfad);
            else
                Dialoge::Meldung(QStringLiteral("Die Datei »") + QFileInfo(pfad).fileName() +
                                 QStringLiteral("« enthält kein lesbares JPEG-Bild."));
        }
        UpdateZeichenebene(true, true);
        return true;
    }
    if (art == QLatin1String("proportional"))
        return zGraphik->schuelerBild;
    return false;
}
