#include "ui/student/KurseSeite.h"

#include "core/Dialoge.h"
#include "core/Feldgrenzen.h"
#include "core/Menge.h"
#include "document/KUVRADaten.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "rules/Darstellung.h"
#include "rules/Notensystem.h"
#include "settings/ZusatzNoten.h"
#include "student/Kurs.h"
#include "student/Schueler.h"
#include "ui/core/ListenDelegate.h"
#include "ui/core/Listenfeld.h"
#include "ui/student/Zellenmodell.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

using Seitenlayout::Platzieren;

namespace
{
constexpr int kZeilenhoehe = 20;
constexpr int kKopfhoehe = 20;
constexpr int kListeOben = 80;
constexpr int kFachbreite = 210;
// The columns before the additional grades.
constexpr qint64 kNote = 0;
constexpr qint64 kFehl = 1;
constexpr qint64 kUnentFehl = 2;
constexpr qint64 kErsteZusatznote = 3;

qint64 Artenzahl()
{
    return KUVRADaten::BasisZusatzNoten ? KUVRADaten::BasisZusatzNoten->MaxZusatzNoten() + 1 : 0;
}

void ListeEinrichten(Listenfeld* liste)
{
    liste->setFont(Seitenlayout::Schrift(QStringLiteral("Arial"), 12));
    liste->SetzeZeilenhoehe(kZeilenhoehe);
    liste->SetzeUeberschriftZeigen(true);
    liste->horizontalHeader()->setFixedHeight(kKopfhoehe);
    liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    liste->SetzeGitter(false, true);
    liste->SetzeAuswahl(Listenfeld::Auswahl::Einzeln);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setFocusPolicy(Qt::ClickFocus);
}
} // namespace

KurseSeite::KurseSeite(const bool& initLaeuft, QWidget* parent)
    : SchuelerSeite(QStringLiteral("Kurse"), initLaeuft, parent)
    , zFachZeichner(std::make_unique<Zellenzeichner>())
    , zKursZeichner(std::make_unique<Zellenzeichner>())
{
    zPopupSemester = Platzieren(new QComboBox(this), "PopupSemester", 41, 58, 192, 20);

    zFachModell = new Zellenmodell({ListenSpalte {QStringLiteral("Fach")}}, this);
    zFachModell->Zeilen = [this] { return zSemesterLaufbahn ? zSemesterLaufbahn->FachdatenMax() + 1 : 0; };
    zKurseliste = Platzieren(new Listenfeld(this), "Kurseliste", 41, kListeOben, kFachbreite, 420);
    ListeEinrichten(zKurseliste);
    zKurseliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zKurseliste->SetzeModell(zFachModell);
    zKurseliste->SetzeSpaltenbreiten(QString::number(kFachbreite - 2));
    zFachZeichner->Vordergrund = [this](QPainter& g, qint64 zeile, qint64, const QRect& r, QStyle::State) {
        return Kurseliste_PaintCellText(g, zeile, r);
    };
    // Subjects are not selected by a click.
    zFachZeichner->Gedrueckt = [](qint64, qint64, const QPoint&) { return true; };
    zKurseliste->SetzeZeichner(zFachZeichner.get());

    zKursdatenliste = Platzieren(new Listenfeld(this), "Kursdatenliste", 251, kListeOben, 522, 420);
    ListeEinrichten(zKursdatenliste);
    zKursdatenliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Grades and hours are typed freely and read at the end of the edit.
    zTextDelegat = new Zellendelegat(zKursdatenliste);
    zHinweisDelegat = new Zellendelegat(zKursdatenliste, Kurs::kZusatzInfoBytes);
    for (ListenDelegate* delegat : {zTextDelegat, zHinweisDelegat})
        delegat->SetzeZeichner(zKursZeichner.get());
    zKursZeichner->Vordergrund = [this](QPainter& g, qint64 zeile, qint64 spalte, const QRect&, QStyle::State) {
        return Kursdatenliste_PaintCellText(g, zeile, spalte);
    };
    zKursZeichner->Hintergrund = [this](QPainter& g, qint64, qint64, const QRect& r, QStyle::State zustand) {
        // The vertical grid lines only; the selected row in a light tint, so
        // that the red of deficits stays readable.
        const QPalette& farben = zKursdatenliste->palette();
        g.fillRect(r,
                   zustand.testFlag(QStyle::State_Selected) ? farben.highlight().color().lighter(180)
                                                            : farben.base().color());
        g.save();
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.drawLine(r.topRight(), r.bottomRight());
        g.restore();
        return true;
    };
    zKursZeichner->Taste = [this](qint64 zeile, qint64 spalte, const QKeyEvent& taste) {
        return Kursdatenliste_CellKeyDown(zeile, spalte, taste);
    };
    zKursdatenliste->SetzeZeichner(zKursZeichner.get());
    connect(zKursdatenliste, &Listenfeld::ZelleBearbeitet, this, [this] { emit Geaendert(false); });

    // Made after the lists, so they lie across them.
    const int oben[] = {289, 249, 269};
    for (int i = 0; i < 3; ++i) {
        auto* linie = Platzieren(new QFrame(this), "UeSeparator", 40, oben[i], 732, 2);
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
        linie->setProperty("Index", i + 1);
        zUeSeparator.append(linie);
    }

    KurslistenInit();
    zUebersichtSemester = KUVRADaten::AktuellesHalbjahr();
    UpdateUebersichtPopUp();
    connect(zPopupSemester, &QComboBox::currentIndexChanged, this, &KurseSeite::PopupSemester_SelectionChanged);
}

KurseSeite::~KurseSeite()
{
    // The views go before the models and painters they use.
    zKursdatenliste->SetzeModell(nullptr);
    zKursdatenliste->SetzeZeichner(nullptr);
    for (ListenDelegate* delegat : {zTextDelegat, zHinweisDelegat})
        delegat->SetzeZeichner(nullptr);
    zKurseliste->SetzeZeichner(nullptr);
}

QFrame* KurseSeite::UeSeparator(qint64 index) const
{
    return index >= 1 && index <= zUeSeparator.size() ? zUeSeparator.at(index - 1) : nullptr;
}

int KurseSeite::Listenbreite(qint64 arten)
{
    const qint64 spalten = arten + 4;
    return int(std::min<qint64>((spalten - 1) * 60 + 152, 522));
}

qint64 KurseSeite::Spaltenzahl() const
{
    return zKursModell ? zKursModell->Spaltenzahl() : 0;
}

void KurseSeite::UpdateUebersichtPopUp()
{
    zFuellt = true;
    zPopupSemester->clear();
    if (const APODateiPtr& apo = KUVRADaten::APODaten)
        for (qint64 i = 1; i <= apo->HalbjahrMax(); ++i)
            zPopupSemester->addItem(apo->HalbjahrKuerzel(i));
    // A half-year outside the rule file shows no entry.
    zPopupSemester->setCurrentIndex(int(zUebersichtSemester - 1));
    zFuellt = false;
}

void KurseSeite::KurslistenInit()
{
    const qint64 arten = Artenzahl();
    QList<ListenSpalte> spalten;
    const auto mitte = Qt::AlignHCenter | Qt::AlignVCenter;
    spalten.append({QStringLiteral("Note"), false, mitte, ListenSpalte::Art::Bearbeitbar});
    spalten.append({QStringLiteral("Fehlstd"), false, mitte, ListenSpalte::Art::Bearbeitbar});
    spalten.append({QStringLiteral("u.Fehlstd"), false, mitte, ListenSpalte::Art::Bearbeitbar});
    for (qint64 j = 0; j < arten; ++j)
        spalten.append({KUVRADaten::BasisZusatzNoten->ZeigeZusatzNote(j)->Bezeichnung, false, mitte,
                        ListenSpalte::Art::Bearbeitbar});
    spalten.append(
        {QStringLiteral("Hinweise"), false, Qt::AlignLeft | Qt::AlignVCenter, ListenSpalte::Art::Bearbeitbar});

    auto modell = std::make_unique<Zellenmodell>(spalten);
    modell->Zeilen = [this] { return zSemesterLaufbahn ? zSemesterLaufbahn->FachdatenMax() + 1 : 0; };
    modell->Zelle = [this](qint64 zeile, qint64 spalte) { return Zellentext(zeile, spalte); };
    modell->Editierbar = [this](qint64 zeile, qint64) { return KursVonZeile(zeile) != nullptr; };
    modell->Setzen = [this](qint64 zeile, qint64 spalte, const QString& text) {
        return Kursdatenliste_CellAction(zeile, spalte, text);
    };
    zKursdatenliste->SetzeModell(modell.get());
    zKursModell = std::move(modell);
    for (qint64 s = 0; s < Spaltenzahl(); ++s)
        zKursdatenliste->setItemDelegateForColumn(int(s), s == Spaltenzahl() - 1 ? zHinweisDelegat : zTextDelegat);

    QStringList breiten;
    for (qint64 s = 0; s + 1 < Spaltenzahl(); ++s)
        breiten << QStringLiteral("60");
    breiten << QStringLiteral("150");
    zKursdatenliste->SetzeSpaltenbreiten(breiten.join(u','));
    const int breite = Listenbreite(arten);
    zKursdatenliste->resize(breite, zKursdatenliste->height());
    for (QFrame* linie : zUeSeparator)
        linie->resize(zKurseliste->width() + breite, linie->height());
}

void KurseSeite::Zeigen(Schueler& schueler)
{
    zSchueler = &schueler;
    UpdateKurseListen();
}

bool KurseSeite::Uebernehmen()
{
    // An open editor is ended as if Return was pressed; a refused entry
    // stays out of the copy.
    Seitenlayout::EditorBeenden(*zKursdatenliste);
    return true;
}

void KurseSeite::ZusatzartenGeaendert(Schueler& schueler)
{
    zSchueler = &schueler;
    KurslistenInit();
    UpdateKurseListen();
}

void KurseSeite::UpdateKurseListen()
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    if (!zSchueler || !apo)
        return;
    Menge halbjahr;
    halbjahr.Einfuegen(zUebersichtSemester);
    zNotensystem = apo->NotensystemVonHalbjahr(zUebersichtSemester);
    zSemesterLaufbahn = zSchueler->LiefereLaufbahndatenNachHalbjahren(halbjahr);

    zFuellt = true;
    zPopupSemester->setCurrentIndex(int(zUebersichtSemester - 1));
    zFuellt = false;
    zFachModell->Neu();
    zKursModell->Neu();

    // The separators close the subjects of task fields I, II and III.
    int y = kListeOben + kKopfhoehe;
    const std::shared_ptr<APOGost> version = zSchueler->AktuelleAPO();
    for (qint64 j = 1; j <= 3; ++j) {
        const MengePtr feld = version ? version->APOAufgabenfeld[size_t(j - 1)] : nullptr;
        if (feld)
            y += int(zSemesterLaufbahn->FachAnzahl(*feld)) * kZeilenhoehe;
        QFrame* linie = zUeSeparator.at(j - 1);
        linie->move(linie->x(), y - Seitenlayout::SeiteOben);
    }
}

void KurseSeite::PopupSemester_SelectionChanged(int position)
{
    if (zFuellt || position < 0 || position + 1 == zUebersichtSemester)
        return;
    Uebernehmen();
    zUebersichtSemester = position + 1;
    UpdateKurseListen();
}

KursPtr KurseSeite::KursVonZeile(qint64 zeile) const
{
    if (!zSemesterLaufbahn)
        return nullptr;
    const FachDatenPtr fach = zSemesterLaufbahn->FachdatenZeigen(zeile);
    return fach ? fach->KursZeigen(zUebersichtSemester) : nullptr;
}

QString KurseSeite::Zellentext(qint64 zeile, qint64 spalte) const
{
    const KursPtr k = KursVonZeile(zeile);
    if (!k)
        return {};
    if (spalte == kNote)
        return k->Note;
    if (spalte == kFehl)
        return QString::number(k->Fehl);
    if (spalte == kUnentFehl)
        return QString::number(k->UnentFehl);
    if (spalte == Spaltenzahl() - 1)
        return k->ZusatzInfo;
    const KursZusatzNotePtr z = k->ZusatzNoten ? k->ZusatzNoten->ZeigeZusatzNote(spalte - kErsteZusatznote) : nullptr;
    return z ? z->Note : QString();
}

bool KurseSeite::Defizit(qint64 zeile, qint64 spalte) const
{
    if (spalte == kFehl || spalte == kUnentFehl || spalte == Spaltenzahl() - 1)
        return false;
    return KUVRADaten::DefizitAnzeigen(Zellentext(zeile, spalte), zUebersichtSemester);
}

bool KurseSeite::Kursdatenliste_CellAction(qint64 zeile, qint64 spalte, const QString& text)
{
    const KursPtr k = KursVonZeile(zeile);
    if (!k || !zSchueler)
        return false;
    // The text shown already: nothing was edited.
    if (text == Zellentext(zeile, spalte))
        return false;
    const auto noteOK = [this](const QString& note) {
        return zNotensystem ? zNotensystem->NoteOK(note) : note.isEmpty();
    };
    bool angenommen = true;
    QString grund;
    if (spalte == kNote) {
        angenommen = noteOK(text);
        if (angenommen)
            k->Note = text;
    } else if (spalte == kFehl || spalte == kUnentFehl) {
        // What is no hours the course can store is refused with the
        // bound; the unexcused hours stay within the total.
        const std::optional<qint64> zahl = Feldgrenzen::GetippteStunden(text);
        if (!zahl)
            grund = Feldgrenzen::Stundengrund(text);
        angenommen = zahl && (spalte == kFehl ? *zahl >= k->UnentFehl : *zahl <= k->Fehl);
        if (angenommen)
            (spalte == kFehl ? k->Fehl : k->UnentFehl) = *zahl;
    } else if (spalte == Spaltenzahl() - 1) {
        k->ZusatzInfo = text;
    } else {
        const KursZusatzNotePtr z =
            k->ZusatzNoten ? k->ZusatzNoten->ZeigeZusatzNote(spalte - kErsteZusatznote) : nullptr;
        angenommen = z && noteOK(text);
        if (angenommen)
            z->Note = text;
    }
    if (!angenommen) {
        // The stored value stays in the cell, which is edited again.
        Dialoge::Signalton();
        Seitenlayout::SpaeterBearbeiten(zKursdatenliste, zeile, spalte, grund);
        return false;
    }
    zSchueler->GeaendertZusatz();
    // A grade is part of the course path: as after an entry in the course-path
    // grid, the Abitur data, the language record and the check results follow
    // it, so the checking tab and the check window never show results of the
    // grade before.
    if (spalte == kNote)
        zSchueler->GeaendertLaufbahn(zSemesterLaufbahn->FachdatenZeigen(zeile)->Fachkuerzel);
    return true;
}

bool KurseSeite::Kursdatenliste_CellKeyDown(qint64 zeile, qint64 spalte, const QKeyEvent& taste)
{
    if (taste.key() != Qt::Key_Tab && taste.key() != Qt::Key_Backtab)
        return false;
    const qint64 zeilen = zKursModell->Zeilenzahl();
    QLineEdit* editor = Seitenlayout::OffenerEditor(*zKursdatenliste);
    // A refused entry keeps the editor where it is.
    if (editor && editor->text() != Zellentext(zeile, spalte) &&
        !Kursdatenliste_CellAction(zeile, spalte, editor->text())) {
        editor->setText(Zellentext(zeile, spalte));
        editor->selectAll();
        emit Geaendert(false);
        return true;
    }
    if (editor)
        editor->setText(Zellentext(zeile, spalte));
    emit Geaendert(false);
    qint64 z = zeile + 1;
    qint64 s = spalte;
    if (z >= zeilen) {
        z = 0;
        s = spalte + 1 >= Spaltenzahl() ? kFehl : spalte + 1;
    }
    zKursdatenliste->ZelleBearbeiten(z, s);
    return true;
}

bool KurseSeite::Kursdatenliste_PaintCellText(QPainter& g, qint64 zeile, qint64 spalte)
{
    if (Defizit(zeile, spalte))
        g.setPen(QColor(0xFF, 0x00, 0x00));
    return false;
}

bool KurseSeite::Kurseliste_PaintCellText(QPainter& g, qint64 zeile, const QRect& r)
{
    const APODateiPtr& apo = KUVRADaten::APODaten;
    const FachDatenPtr fach = zSemesterLaufbahn ? zSemesterLaufbahn->FachdatenZeigen(zeile) : nullptr;
    if (!apo || !fach)
        return true;
    const Darstellung d = fach->Fachmarkierung ? apo->FachDarstellung(*fach->Fachmarkierung) : Darstellung();
    g.save();
    g.fillRect(r, d.Farbe);
    QFont schrift = g.font();
    schrift.setBold(false);
    schrift.setItalic(false);
    schrift.setUnderline(false);
    g.setFont(schrift);
    g.setPen(Qt::black);
    const int grundlinie = r.top() + 14;
    g.drawText(r.left(), grundlinie, d.Zeichen);
    schrift.setBold(d.fett);
    schrift.setItalic(d.kursiv);
    schrift.setUnderline(d.unterstrichen);
    g.setFont(schrift);
    g.drawText(r.left() + 20, grundlinie, fach->Fachkuerzel);
    g.drawText(r.left() + 60, grundlinie, apo->FachNameVonKuerzel(fach->Fachkuerzel));
    g.restore();
    return true;
}
