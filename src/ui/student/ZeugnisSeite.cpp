/*
 * Shows and edits three head grades and three free texts for each half-year of a student's report
 * record, one tab per half-year. Zeigen fills the fields from the record; where the record holds
 * nothing, the field shows the default from the settings in italics. Input comes back through the
 * event filter and the text change handlers, which store it with Speichern. The programme's own
 * filling raises the same change signals, so Ruht has to hold the handlers still meanwhile. A
 * student must have been given by Zeigen before anything is read or stored.
 */
#include "ui/student/ZeugnisSeite.h"

#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "settings/ZeugnisEinstellungen.h"
#include "student/Schueler.h"
#include "student/Zeugnisdaten.h"
#include "ui/controls/Bytegrenze.h"
#include "ui/controls/KopfNotenMenue.h"
#include "ui/student/AbiturSeite.h"
#include "ui/student/Seitenmenue.h"
#include "ui/student/Seitenplatz.h"
#include "ui/controls/Rechtschreibpruefung.h"

#include <QFocusEvent>
#include <QFont>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace
{
using Seitenplatz::Setzen;

// Where a page of the half-year panel begins, in window coordinates.
constexpr QPoint HalbjahrSeite {42, 85};

// The object names repeat on each tab, so a name alone tells the kind of value and not the
// half-year. The half-year, counted from 1, travels with the widget as the property "index", which
// HalbjahrVon reads back.
template <class W>
W* Glied(int halbjahr, QWidget* eltern, const char* name, int x, int y, int b, int h)
{
    auto* w = Setzen(new Satzglied<W>(halbjahr, eltern), name, x, y, b, h, HalbjahrSeite);
    w->setProperty("index", halbjahr);
    return w;
}

// For a head grade the italic font is state, not just looks: Kopfnote_TextChanged takes an italic
// field as having no value of its own.
void Schraeg(QWidget* w, bool kursiv)
{
    QFont f = w->font();
    f.setItalic(kursiv);
    w->setFont(f);
}

qint64 HalbjahrVon(const QObject* glied)
{
    return glied->property("index").toLongLong();
}

QPlainTextEdit* Textbereich(int halbjahr, QWidget* eltern, const char* name, int y, int breite)
{
    auto* t = Glied<QPlainTextEdit>(halbjahr, eltern, name, 60, y, breite, 48);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise the Tab key would type a tab character into the text and never follow the tab
    // order set in the constructor.
    t->setTabChangesFocus(true);
    Rechtschreibpruefung::Einrichten(t);
    return t;
}

QLabel* Beschriftung(int halbjahr, QWidget* eltern, const char* name, const QString& text, int y, int breite, int hoehe,
                     bool fett)
{
    auto* l = Glied<QLabel>(halbjahr, eltern, name, 60, y, breite, hoehe);
    l->setText(text);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
    return l;
}
} // namespace

// Works in passes that build on each other: first the pages, then the colours, then the filters
// and connections. The later passes run through widgets which the first one has made.
ZeugnisSeite::ZeugnisSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Zeugnis"), initLaeuft, parent)
{
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    HalbjahrPanel = Setzen(new QTabWidget(this), "HalbjahrPanel", 41, 61, 731, 400);
    QFont klein = HalbjahrPanel->tabBar()->font();
    klein.setPixelSize(11);
    HalbjahrPanel->tabBar()->setFont(klein);

    for (int n = 1; n <= Halbjahre; ++n) {
        auto* seite = new QWidget;
        // Half-years count from 1, the arrays and tabs from 0: half-year 5 is entry 4.
        const size_t i = static_cast<size_t>(n - 1);
        // The three text areas of page 5 are wider.
        const int breite = n == 5 ? 693 : 660;
        KNLeistung.at(i) = Glied<QLineEdit>(n, seite, "KNLeistung", 215, 201, 100, 25);
        KNSorgfalt.at(i) = Glied<QLineEdit>(n, seite, "KNSorgfalt", 215, 227, 100, 25);
        KNSelbststaendigkeit.at(i) = Glied<QLineEdit>(n, seite, "KNSelbststaendigkeit", 215, 253, 100, 25);
        KNBemerkungen.at(i) = Textbereich(n, seite, "KNBemerkungen", 318, breite);
        KNAusserunterricht.at(i) = Textbereich(n, seite, "KNAusserunterricht", 399, breite);
        KNterrichtsveranstaltungen.at(i) = Textbereich(n, seite, "KNterrichtsveranstaltungen", 116, breite);
        // Read-only bars typing, but setText still works on such a field and still emits
        // textChanged, by which a chosen grade gets stored.
        for (QLineEdit* kopfnote : {KNLeistung.at(i), KNSorgfalt.at(i), KNSelbststaendigkeit.at(i)})
            kopfnote->setReadOnly(true);
        // The Tab key runs through the head grades and the areas, the
        // topmost area last.
        setTabOrder(KNLeistung.at(i), KNSorgfalt.at(i));
        setTabOrder(KNSorgfalt.at(i), KNSelbststaendigkeit.at(i));
        setTabOrder(KNSelbststaendigkeit.at(i), KNBemerkungen.at(i));
        setTabOrder(KNBemerkungen.at(i), KNAusserunterricht.at(i));
        setTabOrder(KNAusserunterricht.at(i), KNterrichtsveranstaltungen.at(i));

        Beschriftung(n, seite, "ZStaticKN", QStringLiteral("Kopfnoten"), 178, 119, 20, true);
        Beschriftung(n, seite, "ZStaticLB", QStringLiteral("Leistungsbereitschaft"), 204, 150, 21, false);
        Beschriftung(n, seite, "ZStaticZS", QStringLiteral("Zuverlässigkeit/Sorgfalt"), 230, 150, 21, false);
        Beschriftung(n, seite, "ZStaticSV", QStringLiteral("Sozialverhalten"), 256, 150, 21, false);
        Beschriftung(n, seite, "ZStaticBM", QStringLiteral("Bemerkungen"), 298, 100, 20, true);
        Beschriftung(n, seite, "ZStaticAE", QStringLiteral("Angaben zum außerunterrichtlichen Engagement"), 379, 337,
                     20, true);
        Beschriftung(n, seite, "ZStaticUV", QStringLiteral("Zusätzliche Unterrichtsveranstaltungen"), 96, 323, 20,
                     true);
        // Adding the page makes its widgets descendants of this one; the findChildren loops below
        // would miss them otherwise. The number is the tab's first text, which Zeigen may replace.
        HalbjahrPanel->addTab(seite, QString::number(n));
    }

    // Black labels, white fields and areas with black text on every appearance.
    for (QLabel* l : findChildren<QLabel*>()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
            continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        w->setPalette(p);
    }

    for (size_t i = 0; i < Halbjahre; ++i) {
        for (QLineEdit* feld : {KNLeistung.at(i), KNSorgfalt.at(i), KNSelbststaendigkeit.at(i)}) {
            feld->installEventFilter(this);
            connect(feld, &QLineEdit::textChanged, this, [this, feld] { Kopfnote_TextChanged(feld); });
        }
        for (QPlainTextEdit* bereich :
             {KNBemerkungen.at(i), KNAusserunterricht.at(i), KNterrichtsveranstaltungen.at(i)}) {
            bereich->installEventFilter(this);
            // What the page puts in (the record's text, the default) stands as
            // it is; what is entered beyond the record's bytes is refused.
            Bytegrenze::Setzen(*bereich, Zeugnisdaten::kTextBytes,
                               {[this] { return Ruht(); }, [this, bereich] { Freitext_TextChanged(bereich); }});
        }
    }
}

// Tells the kind of value by the object name given in the constructor. An unmatched name counts as
// Unterricht, so a further field needs its own line here, or its text would go into that value.
ZeugnisSeite::Wert ZeugnisSeite::WertVon(const QObject* feld)
{
    const QString name = feld->objectName();
    if (name == QLatin1String("KNLeistung"))
        return Wert::Leistung;
    if (name == QLatin1String("KNSorgfalt"))
        return Wert::Sorgfalt;
    if (name == QLatin1String("KNSelbststaendigkeit"))
        return Wert::Sozialverhalten;
    if (name == QLatin1String("KNBemerkungen"))
        return Wert::Bemerkungen;
    if (name == QLatin1String("KNAusserunterricht"))
        return Wert::Engagement;
    return Wert::Unterricht;
}

// An empty result means that the student has no own value for the half-year, and the callers then
// fall back on Vorgabe. It uses zSchueler unchecked; each caller has to make sure that a student
// is set.
QString ZeugnisSeite::Gespeichert(Wert wert, qint64 h) const
{
    const Zeugnisdaten& z = *zSchueler->Zeugnis;
    switch (wert) {
    case Wert::Leistung: return z.LeistungLiefern(h);
    case Wert::Sorgfalt: return z.SorgfaltLiefern(h);
    // The third head grade is the record's social behaviour.
    case Wert::Sozialverhalten: return z.SozialverhaltenLiefern(h);
    case Wert::Bemerkungen: return z.BemerkungenLiefern(h);
    case Wert::Engagement: return z.AusserunterrichtLiefern(h);
    case Wert::Unterricht: return z.UnterrichtsveranstaltungLiefern(h);
    }
    return QString();
}

// An empty text takes back the student's own value. The callers compare with the stored value
// beforehand, because each call here marks the record as changed and signals it.
void ZeugnisSeite::Speichern(Wert wert, const QString& text, qint64 h)
{
    Zeugnisdaten& z = *zSchueler->Zeugnis;
    switch (wert) {
    case Wert::Leistung: z.LeistungSpeichern(text, h); break;
    case Wert::Sorgfalt: z.SorgfaltSpeichern(text, h); break;
    case Wert::Sozialverhalten: z.SozialverhaltenSpeichern(text, h); break;
    case Wert::Bemerkungen: z.BemerkungenSpeichern(text, h); break;
    case Wert::Engagement: z.AusserunterrichtSpeichern(text, h); break;
    case Wert::Unterricht: z.UnterrichtsveranstaltungSpeichern(text, h); break;
    }
    zSchueler->GeaendertZeugnis();
    emit Geaendert(false);
}

// The default head grades are kept as numbers and turned into their wording here, while the three
// texts are used as they stand. Without settings the default is empty.
QString ZeugnisSeite::Vorgabe(Wert wert)
{
    const ZeugnisEinstellungen* v = KUVRADaten::EinstellungZeugnis.get();
    if (v == nullptr)
        return QString();
    switch (wert) {
    case Wert::Leistung: return APODatei::KopfZahlInNote(v->DefaultLeistung);
    case Wert::Sorgfalt: return APODatei::KopfZahlInNote(v->DefaultSorgfalt);
    case Wert::Sozialverhalten: return APODatei::KopfZahlInNote(v->DefaultSozialverhalten);
    case Wert::Bemerkungen: return v->DefaultBemerkungen;
    case Wert::Engagement: return v->DefaultEngagement;
    case Wert::Unterricht: return v->DefaultUnterricht;
    }
    return QString();
}

// While this holds, text changes are not stored. Without zFuellt, Zeigen would put a default into
// an empty free text area and Freitext_TextChanged would store it as the student's own text.
bool ZeugnisSeite::Ruht() const
{
    return InitLaeuft() || zFuellt || zSchueler == nullptr;
}

// Keeps the student's address, not a copy: the student must live as long as this page can still
// handle input for it. May be called again at any time to refresh the fields.
void ZeugnisSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    zFuellt = true;
    if (const auto& apo = KUVRADaten::APODaten) {
        // The tabs carry the rule file's half-years where it has them.
        for (int n = 1; n <= Halbjahre && n <= apo->HalbjahrMax(); ++n)
            HalbjahrPanel->setTabText(n - 1, apo->HalbjahrKuerzel(n));
    }
    for (int n = 1; n <= Halbjahre; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const std::array<std::pair<QWidget*, Wert>, 6> glieder {{{KNAusserunterricht.at(i), Wert::Engagement},
                                                                 {KNBemerkungen.at(i), Wert::Bemerkungen},
                                                                 {KNterrichtsveranstaltungen.at(i), Wert::Unterricht},
                                                                 {KNLeistung.at(i), Wert::Leistung},
                                                                 {KNSelbststaendigkeit.at(i), Wert::Sozialverhalten},
                                                                 {KNSorgfalt.at(i), Wert::Sorgfalt}}};
        for (const auto& [glied, wert] : glieder) {
            // The settings are asked anew on each showing, so a changed default appears wherever
            // the student has no own value.
            const QString eigen = Gespeichert(wert, n);
            Schraeg(glied, eigen.isEmpty());
            const QString text = eigen.isEmpty() ? Vorgabe(wert) : eigen;
            // An area that already shows the text is left alone, because setPlainText would reset
            // the cursor and the undo history.
            if (auto* feld = qobject_cast<QLineEdit*>(glied))
                feld->setText(text);
            else if (auto* bereich = qobject_cast<QPlainTextEdit*>(glied); bereich && bereich->toPlainText() != text)
                bereich->setPlainText(text);
        }
    }
    zFuellt = false;
    // Only the first filling after the page was hidden moves to the current half-year; a refresh
    // while it stays visible keeps the tab the user has chosen.
    if (zNeuGezeigt) {
        zNeuGezeigt = false;
        AktuellesHalbjahrWaehlen();
    }
}

void ZeugnisSeite::AktuellesHalbjahrWaehlen()
{
    // Half-year 3 selects index 2; a number outside the tabs, such as 0, leaves the selection as
    // it is.
    const qint64 aktuell = KUVRADaten::AktuellesHalbjahr();
    if (aktuell >= 1 && aktuell <= Halbjahre)
        HalbjahrPanel->setCurrentIndex(int(aktuell - 1));
}

void ZeugnisSeite::hideEvent(QHideEvent* ereignis)
{
    SchuelerSeite::hideEvent(ereignis);
    zNeuGezeigt = true;
}

// A press on a head grade is consumed, so the line edit never sees it. Double clicks are caught
// too, as Qt sends the second of two quick presses under that type. The loss of focus is passed
// on, since the text area needs it for its own handling.
bool ZeugnisSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (auto* feld = qobject_cast<QLineEdit*>(objekt);
        feld && (art == QEvent::MouseButtonPress || art == QEvent::MouseButtonDblClick)) {
        Kopfnote_MouseDown(feld, static_cast<QMouseEvent*>(ereignis)->globalPosition().toPoint());
        return true;
    }
    if (auto* bereich = qobject_cast<QPlainTextEdit*>(objekt); bereich && art == QEvent::FocusOut)
        Freitext_FocusLost(bereich);
    return SchuelerSeite::eventFilter(objekt, ereignis);
}

void ZeugnisSeite::Kopfnote_MouseDown(QLineEdit* feld, const QPoint& wo)
{
    if (zSchueler == nullptr)
        return;
    // The style goes first: the text change that follows stores by it.
    if (WerkzeugQuelle && WerkzeugQuelle() == 3) {
        // With the font italic, the change handler reads the field as empty, so the own value is
        // cleared and not overwritten with the default's wording.
        Schraeg(feld, true);
        feld->setText(Vorgabe(WertVon(feld)));
        // The same text raises no change: the own value goes all the same.
        Kopfnote_TextChanged(feld);
        return;
    }
    // The filter has consumed the press, so the field would not get the focus by itself.
    feld->setFocus(Qt::MouseFocusReason);
    KopfNotenMenue menue(this);
    const std::optional<QString> gewaehlt = Seitenmenue::Zeigen(menue, wo);
    if (!gewaehlt)
        return;
    Schraeg(feld, false);
    feld->setText(*gewaehlt);
    // Needed when the chosen grade reads like the default already shown: setText then emits
    // nothing, yet the grade has to become the student's own. After a real change this second call
    // finds the value already stored and returns.
    Kopfnote_TextChanged(feld);
}

void ZeugnisSeite::Kopfnote_TextChanged(QLineEdit* feld)
{
    if (Ruht())
        return;
    const qint64 h = HalbjahrVon(feld);
    // For a default the empty text is stored, not the wording on display. The comparison below
    // goes by the grades' numbers, not their spelling.
    const QString wert = feld->font().italic() ? QString() : feld->text();
    // A choice of the value already held changes nothing.
    if (APODatei::KopfnoteInZahl(wert) == APODatei::KopfnoteInZahl(Gespeichert(WertVon(feld), h)))
        return;
    Speichern(WertVon(feld), wert, h);
}

// Brings the default back when the user leaves an area without an own text. For example, deleting
// everything stores an empty text at once, but the area stays blank until the focus goes, so the
// user can type something new undisturbed.
void ZeugnisSeite::Freitext_FocusLost(QPlainTextEdit* bereich)
{
    if (zSchueler == nullptr)
        return;
    const Wert wert = WertVon(bereich);
    if (!Gespeichert(wert, HalbjahrVon(bereich)).isEmpty())
        return;
    // Keeps setPlainText from storing the default as the student's own text through
    // Freitext_TextChanged.
    zFuellt = true;
    Schraeg(bereich, true);
    bereich->setPlainText(Vorgabe(wert));
    zFuellt = false;
}

// Stores with each accepted change, not only when the focus goes. Here the text decides and not
// the font: adding one word to a default in italics turns the area upright and stores the whole
// text, default included, as the student's own.
void ZeugnisSeite::Freitext_TextChanged(QPlainTextEdit* bereich)
{
    if (Ruht())
        return;
    const Wert wert = WertVon(bereich);
    const qint64 h = HalbjahrVon(bereich);
    const QString eigen = Gespeichert(wert, h);
    // The limit has looked at the change: an input it refused whole never
    // comes here, so a default it left alone stays the default.
    const QString text = bereich->toPlainText();
    if (!text.isEmpty())
        Schraeg(bereich, false);
    // A change that ends at the stored text must not mark the record as changed.
    if (text == eigen)
        return;
    Speichern(wert, text, h);
}
