// The language assessment exam on the languages tab: whether the student
// took it, the language and the level, and the official confirmation text.

#include "ui/student/SprachenSeite.h"

#include "forms/TextMitStil.h"
#include "student/Basisdaten.h"
#include "student/Schueler.h"
#include "student/SprachFeststellung.h"
#include "ui/student/SprachKnopf.h"
#include "ui/student/Zellenmodell.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>

using Seitenlayout::Platzieren;

namespace
{
QLabel* Beschriftung(QWidget* eltern, const QString& text)
{
    auto* label = new QLabel(text, eltern);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette farben = label->palette();
    farben.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(farben);
    return label;
}
} // namespace

void SprachenSeite::FeststellungAufbauen()
{
    zCheckBoxFeststellung = Platzieren(
        new QCheckBox(QStringLiteral("Sprachfeststellungsprüfung zum Nachweis einer zweiten Fremdsprache"), this),
        "CheckBoxFeststellung", 54, 323, 487, 20);
    // A typed name the rule file does not know would silently not count: the
    // language is chosen from the rule file's languages.
    zTextFieldFach = Platzieren(new QComboBox(this), "TextFieldFach", 140, 355, 184, 22);
    Platzieren(Beschriftung(this, QStringLiteral("Sprache")), "Label2", 73, 355, 57, 20);
    zGeR1 = Platzieren(new SprachKnopf(0, this), "GeR1", 423, 355, 85, 19);
    Platzieren(Beschriftung(this, QStringLiteral("GeR")), "LabelGeR1", 356, 355, 57, 20);
    zCheckBoxBestaetigung =
        Platzieren(new QCheckBox(QStringLiteral("Bestätigung zeigen"), this), "CheckBoxBestaetigung", 54, 402, 232, 20);
    zTextAreaFeststellung = Platzieren(new QTextEdit(this), "TextAreaFeststellung", 73, 434, 675, 113);
    Rechtschreibpruefung::Einrichten(zTextAreaFeststellung);
    // The document keeps the whole text, built or typed, up to this limit;
    // the text the page shows from the record stands as it is.
    Bytegrenze::Setzen(*zTextAreaFeststellung, SprachFeststellung::kErgebnisBytes,
                       {[this] { return Fuellt() || zErgebnisZeigt; }, [this] { TextAreaFeststellung_TextChanged(); }});
    zTextAreaFeststellung->setAcceptRichText(true);
    zTextAreaFeststellung->setTabChangesFocus(true);
    zTextAreaFeststellung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zTextAreaFeststellung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zBevelOffiziell = Platzieren(new QPushButton(QStringLiteral("offizielle Bestätigung eintragen"), this),
                                 "BevelOffiziell", 497, 402, 251, 22);
    zBevelOffiziell->setAutoDefault(false);

    setTabOrder(zCheckBoxFeststellung, zTextFieldFach);
    setTabOrder(zTextFieldFach, zCheckBoxBestaetigung);
    setTabOrder(zCheckBoxBestaetigung, zTextAreaFeststellung);
    setTabOrder(zTextAreaFeststellung, zBevelOffiziell);

    connect(zCheckBoxFeststellung, &QCheckBox::toggled, this, &SprachenSeite::CheckBoxFeststellung_ValueChanged);
    connect(zTextFieldFach, &QComboBox::currentIndexChanged, this, &SprachenSeite::TextFieldFach_TextChanged);
    zGeR1->Gedrueckt = [this](SprachKnopf& k, Qt::KeyboardModifiers) { return GeR1_MouseDown(k); };
    zGeR1->Gewaehlt = [this](SprachKnopf&, const QString& t) { GeR1_MenuSelected(t); };
    connect(zCheckBoxBestaetigung, &QCheckBox::toggled, this, &SprachenSeite::CheckBoxBestaetigung_ValueChanged);
    connect(zBevelOffiziell, &QPushButton::clicked, this, &SprachenSeite::BevelOffiziell_Pressed);
}

void SprachenSeite::UpdateFeststellung()
{
    if (!zSchueler)
        return;
    const SprachFeststellung& r = *zSchueler->Basis->Feststellung;
    zCheckBoxFeststellung->setChecked(r.IstFestgestellt);
    if (!zCheckBoxFeststellung->isChecked()) {
        zTextFieldFach->setEnabled(false);
        // Outside a refresh the record's language goes with the entries.
        zTextFieldFach->clear();
        zGeR1->setEnabled(false);
        zGeR1->setText(QString());
        zCheckBoxBestaetigung->setEnabled(false);
        zCheckBoxBestaetigung->setChecked(false);
        zBevelOffiziell->hide();
        zTextAreaFeststellung->hide();
        return;
    }
    // The record is read afresh at each step: the handlers that the changes
    // raise outside a refresh may have rewritten it.
    zTextFieldFach->setEnabled(true);
    FeststellungSprachenEintragen();
    zGeR1->setEnabled(true);
    zGeR1->setText(zSchueler->Basis->Feststellung->GeR);
    zCheckBoxBestaetigung->setEnabled(true);
    zCheckBoxBestaetigung->setChecked(zSchueler->Basis->Feststellung->ErgebnisZeigen);
    const bool zeigen = zCheckBoxBestaetigung->isChecked();
    zBevelOffiziell->setVisible(zeigen);
    zTextAreaFeststellung->setVisible(zeigen);
    if (zeigen)
        ErgebnisZeigen();
}

void SprachenSeite::FeststellungSprachenEintragen()
{
    // The record holds its language already: filling the box changes nothing.
    const QSignalBlocker sperre(zTextFieldFach);
    const QString fach = zSchueler->Basis->Feststellung->Fach;
    const auto version = zSchueler->AktuelleAPO();
    QStringList eintraege {QString()};
    eintraege << (version ? SprachFeststellung::Sprachen(*version) : QStringList());
    // A language recorded otherwise (typed by an earlier version, or by
    // another program) is shown as it is until another one is chosen.
    if (!eintraege.contains(fach))
        eintraege.insert(1, fach);
    zTextFieldFach->clear();
    zTextFieldFach->addItems(eintraege);
    zTextFieldFach->setCurrentIndex(int(eintraege.indexOf(fach)));
}

void SprachenSeite::ErgebnisZeigen()
{
    // The text area shows the record's text in the system font; only its
    // plain text goes back into the record. Showing it is no edit.
    const QScopedValueRollback<bool> zeigt(zErgebnisZeigt, true);
    TextMitStil text;
    const QFont schrift = zTextAreaFeststellung->font();
    text.TextAnfuegen(zSchueler->Basis->Feststellung->Ergebnis, schrift.family(),
                      schrift.pointSize() > 0 ? schrift.pointSize() : schrift.pixelSize(), false, false, false,
                      Qt::black);
    text.ZeigeStyledText(*zTextAreaFeststellung->document());
}

void SprachenSeite::FeststellungGeaendert(bool geprueft)
{
    // The course-path check reads the exam as it reads the languages, so
    // its stored results go with a change of either.
    if (geprueft)
        zSchueler->GeaendertSprachen();
    else
        zSchueler->GeaendertBasis();
    emit Geaendert(false);
}

void SprachenSeite::CheckBoxFeststellung_ValueChanged()
{
    if (Fuellt() || !zSchueler)
        return;
    zSchueler->Basis->Feststellung->IstFestgestellt = zCheckBoxFeststellung->isChecked();
    // Outside a refresh: the language field and the confirmation box report
    // what this changes in them.
    UpdateFeststellung();
    FeststellungGeaendert(true);
}

void SprachenSeite::TextFieldFach_TextChanged()
{
    if (Fuellt() || !zSchueler)
        return;
    zSchueler->Basis->Feststellung->Fach = zTextFieldFach->currentText();
    zSchueler->SetzeFeststellungstext();
    ErgebnisZeigen();
    FeststellungGeaendert(true);
}

bool SprachenSeite::GeR1_MouseDown(SprachKnopf& knopf)
{
    const auto version = zSchueler ? zSchueler->AktuelleAPO() : nullptr;
    const QString stufen = version ? Stufenliste(*version) : QString();
    if (stufen.isEmpty()) {
        knopf.SetzeMenueStil(0);
        return false;
    }
    QStringList eintraege = stufen.split(u'*');
    for (QString& e : eintraege)
        if (e.isEmpty())
            e = QStringLiteral("-");
    knopf.SetzeMenueStil(1);
    knopf.NeuesMenue(eintraege);
    return false;
}

void SprachenSeite::GeR1_MenuSelected(const QString& text)
{
    if (!zSchueler)
        return;
    zGeR1->setText(text);
    zSchueler->Basis->Feststellung->GeR = text;
    zSchueler->SetzeFeststellungstext();
    ErgebnisZeigen();
    FeststellungGeaendert(true);
}

void SprachenSeite::CheckBoxBestaetigung_ValueChanged()
{
    if (Fuellt() || !zSchueler)
        return;
    const bool zeigen = zCheckBoxBestaetigung->isChecked();
    zSchueler->Basis->Feststellung->ErgebnisZeigen = zeigen;
    zBevelOffiziell->setVisible(zeigen);
    zTextAreaFeststellung->setVisible(zeigen);
    ErgebnisZeigen();
    FeststellungGeaendert(false);
}

void SprachenSeite::TextAreaFeststellung_TextChanged()
{
    // Also while the page fills itself: the record keeps what the area
    // shows. Typed, the text is an edit of the copy as any other entry.
    if (!zSchueler)
        return;
    QString& ergebnis = zSchueler->Basis->Feststellung->Ergebnis;
    const QString text = zTextAreaFeststellung->toPlainText();
    if (text == ergebnis)
        return;
    ergebnis = text;
    if (!Fuellt() && !zErgebnisZeigt)
        FeststellungGeaendert(false);
}

void SprachenSeite::BevelOffiziell_Pressed()
{
    if (!zSchueler)
        return;
    zSchueler->SetzeFeststellungstext();
    ErgebnisZeigen();
    FeststellungGeaendert(false);
}
