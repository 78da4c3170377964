#include "ui/settings/VorgabenAPOSeite.h"

#include "blocking/Blockungen.h"
#include "core/Dialoge.h"
#include "core/Menge.h"
#include "core/Modales.h"
#include "core/Nachrichtenzentrum.h"
#include "document/BasisEinstellungen.h"
#include "document/KUVRADaten.h"
#include "document/Schuelerliste.h"
#include "exams/Klausurplanungen.h"
#include "rules/APODatei.h"
#include "rules/APOGost.h"
#include "student/Schueler.h"
#include "ui/core/Entwurf.h"
#include "ui/core/ListenModell.h"
#include "ui/core/Listenfeld.h"
#include "ui/core/Menuebefehle.h"
#include "ui/settings/VorgabenDaten.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <vector>

using namespace Entwurf;

namespace
{
enum Spalte : qint64 { SpalteName = 0, SpalteID = 1, SpalteVersion = 2, SpalteNummer = 3 };

bool Zahl(const QString& text, qint64& wert)
{
    bool ok = false;
    wert = text.toLongLong(&ok);
    return ok;
}
} // namespace

VorgabenAPOSeite::VorgabenAPOSeite(VorgabenDaten& fenster, QWidget* parent)
    : VorgabenDatenSeite(fenster, parent)
{
    popAktuelleAPO = Platz(new QComboBox(this), "popAktuelleAPO", {485, 59, 182, 20});
    popAktuelleAPO->setFont(Systemschrift());
    popAktuelleAPO->setFocusPolicy(Qt::ClickFocus);
    popAktuelleAPO->setToolTip(QStringLiteral(
        "Wählen Sie eine APO-GOSt aus, die Sie allen in der Liste markierten Schülerinnen oder Schüler zuordnen "
        "wollen. Mit dem Knopf „Eintragen“ wird die Zuordnung dann übernommen."));
    connect(popAktuelleAPO, &QComboBox::currentIndexChanged, this,
            [this](int zeile) { popAktuelleAPO_SelectionChanged(zeile); });

    StaticTextAPODatei =
        Platz(Beschriftung(this, QStringLiteral("APO-Datei: "), Systemschrift(true)), "StaticTextAPODatei", {31, 24, 328, 18});

    APOListe = Platz(new Listenfeld(this), "APOListe", {31, 59, 442, 419}, true);
    Inhalt = Spalten(APOListe, {QStringLiteral("Schüler"), QString(), QStringLiteral("APO-Version"), QString()},
                     QStringLiteral("60%,0%,40%,0%"));
    APOListe->SetzeZeilenhoehe(18);
    APOListe->SetzeAuswahl(Listenfeld::Auswahl::Mehrfach);
    APOListe->SetzeGitter(true, true);
    APOListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    APOListe->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    APOListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    APOListe->setFocusPolicy(Qt::StrongFocus);
    APOListe->installEventFilter(this);
    connect(APOListe, &Listenfeld::AuswahlGeaendert, this, &VorgabenAPOSeite::APOListe_SelectionChanged);

    BevelButtonNeueAPO = Platz(Knopf(this, QStringLiteral("Neue APO-Datei")), "BevelButtonNeueAPO", {485, 26, 182, 22});
    connect(BevelButtonNeueAPO, &QPushButton::clicked, this, &VorgabenAPOSeite::BevelButtonNeueAPO_Pressed);
    BevelButtonAPOEintragen =
        Platz(Knopf(this, QStringLiteral("APO-Version eintragen")), "BevelButtonAPOEintragen", {485, 91, 182, 22});
    BevelButtonAPOEintragen->setEnabled(false);
    connect(BevelButtonAPOEintragen, &QPushButton::clicked, this, &VorgabenAPOSeite::BevelButtonAPOEintragen_Pressed);

    // Across the top edge of the page, shown only while the pane is saved.
    ProgressBalken = Platz(new QProgressBar(this), "ProgressBalken", {0, 0, VorgabenDaten::kBreite, 6});
    ProgressBalken->setRange(0, 100);
    ProgressBalken->setValue(0);
    ProgressBalken->setTextVisible(false);
    ProgressBalken->hide();

    StaticTextAPOVersion =
        Platz(Beschriftung(this, QStringLiteral("Version: ")), "StaticTextAPOVersion", {371, 24, 102, 18});
}

bool VorgabenAPOSeite::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == APOListe) {
        if (ereignis->type() == QEvent::FocusIn)
            Menuebefehle::EditUmschalten(true);
        else if (ereignis->type() == QEvent::FocusOut)
            Menuebefehle::EditUmschalten(false);
    }
    return VorgabenDatenSeite::eventFilter(objekt, ereignis);
}

void VorgabenAPOSeite::Init()
{
    UpdateAPOliste(true);
    APOListe->setFocus();
}

void VorgabenAPOSeite::UpdateAPOliste(bool neuGezeigt)
{
    const APODatei* datei = Fenster.zAPODatei.get();
    StaticTextAPODatei->setText(QStringLiteral("APO-Datei:   ") + (datei ? datei->APOLand : QString()));
    StaticTextAPOVersion->setText(QStringLiteral("Version:   ") +
                                  (datei ? QStringLiteral("%1-%2").arg(datei->APODateiVersion).arg(datei->APODateiRelease)
                                         : QString()));
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    const Schuelerliste& schueler = *KUVRADaten::alleSchueler;
    Inhalt->Neuaufbau([&] {
        Inhalt->AllesLoeschen();
        for (qint64 k = 1; k <= schueler.AnzahlSchueler(); ++k) {
            const qint64 v = schueler.LIefereAPOID(k);
            const std::shared_ptr<APOGost> version = datei ? datei->LiefereAktuelleAPO(v) : nullptr;
            Inhalt->NeueZeile({schueler.LiefereSchuelerName(k), QString::number(schueler.SchuelerID(k)),
                               version ? version->APOName : QString::fromLatin1(kFehlt), QString::number(v)});
        }
    });
    Fenster.zEintragen = vorher;
    UpdatePopUpAPO();
    APOListe_SelectionChanged();
    if (neuGezeigt) {
        Fenster.SpeicherbildSetzen("ToolAPOSichern");
        Fenster.ToolbarToggle(QStringLiteral("ToolItemAPO"));
    }
}

void VorgabenAPOSeite::UpdatePopUpAPO()
{
    const bool vorher = Fenster.zEintragen;
    Fenster.zEintragen = true;
    popAktuelleAPO->clear();
    aktuelleAPOName.clear();
    aktuelleAPOversion = 0;
    if (const APODatei* datei = Fenster.zAPODatei.get()) {
        for (const auto& version : datei->APO)
            popAktuelleAPO->addItem(version ? version->APOName : QString());
    }
    if (popAktuelleAPO->count() > 0) {
        popAktuelleAPO->setCurrentIndex(0);
        popAktuelleAPO_SelectionChanged(0);
    }
    Fenster.zEintragen = vorher;
}

void VorgabenAPOSeite::popAktuelleAPO_SelectionChanged(int zeile)
{
    const APODatei* datei = Fenster.zAPODatei.get();
    if (zeile < 0 || !datei || zeile >= qint64(datei->APO.size()) || !datei->APO.at(zeile))
        return;
    aktuelleAPOName = datei->APO.at(zeile)->APOName;
    aktuelleAPOversion = datei->APO.at(zeile)->APOVersion;
    if (!Fenster.zEintragen)
        Fenster.Geaendert();
}

void VorgabenAPOSeite::APOListe_SelectionChanged()
{
    // A rule file without versions has nothing to give.
    BevelButtonAPOEintragen->setEnabled(!APOListe->AusgewaehlteZeilen().isEmpty() && popAktuelleAPO->count() > 0);
}

void VorgabenAPOSeite::BevelButtonAPOEintragen_Pressed()
{
    if (popAktuelleAPO->count() == 0)
        return;
    if (!Fenster.zAPOGeaendert && KUVRADaten::alleBlockungen->AktuellVorhanden()) {
        QString erklaerung = QStringLiteral("Wenn die APO-GOSt-Version für einzelne Schüler geändert wird, wirkt sich "
                                            "das unter Umständen auf ihre Zugehörigkeit zu den Kursgruppen in "
                                            "vorhandenen Blockungen aus. \nPrüfen Sie deshalb zuvor, ob in allen "
                                            "Kursgruppen der Blockungen alle APO-GOSt-Versionen berücksichtigt sind. ");
        if (KUVRADaten::alleKlausurplanungen->MaxPlanung() >= 0)
            erklaerung += QStringLiteral("\nAuch Klausurplanungen sind davon betroffen.");
        if (!Modales::JaNein(QStringLiteral("APO-Versionen eintragen?"),
                             QStringLiteral("Soll den ausgewählten Schülern eine neue APO-GOSt zugeordnet werden?"),
                             erklaerung))
            return;
    }
    for (qint64 zeile : APOListe->AusgewaehlteZeilen()) {
        Inhalt->SetzeZelle(zeile, SpalteVersion, aktuelleAPOName);
        Inhalt->SetzeZelle(zeile, SpalteNummer, QString::number(aktuelleAPOversion));
    }
    APOListe->AuswahlAufheben();
    Fenster.Geaendert();
}

void VorgabenAPOSeite::BevelButtonNeueAPO_Pressed()
{
    QString erklaerung = QStringLiteral("Die Auswahl einer neuen APO-Datei wirkt sich auch auf die Organisationsdaten aus.\n");
    if (KUVRADaten::alleBlockungen->AktuellVorhanden()) {
        erklaerung += QStringLiteral("Unter Umständen werden Kursgruppen in vorhandenen Blockungen geändert. ");
        if (KUVRADaten::alleKlausurplanungen->MaxPlanung() >= 0)
            erklaerung += QStringLiteral("Auch Klausurplanungen sind betroffen. ");
        erklaerung += u'\n';
    }
    if (!Modales::JaNein(QStringLiteral("Neue APO-Datei wählen!"),
                         QStringLiteral("Wollen Sie eine neue APO-Datei auswählen?"), erklaerung))
        return;
    std::shared_ptr<APODatei> neu = KUVRADaten::APOWaehlen();
    if (!neu)
        return;
    if (Fenster.zAPODatei)
        neu->AnpassenAn(*Fenster.zAPODatei);
    Fenster.zAPODatei = neu;
    UpdateAPOliste(false);
    Fenster.GeaendertAPO();
    Dialoge::Meldung(QStringLiteral("Den Schülern wurde automatisch eine passende APO-GOSt zugeordnet, falls eine "
                                    "solche in der neuen APO-Datei existierte. \nSie sollten jetzt die Zuordnung "
                                    "überprüfen und gegebenenfalls korrigieren."));
}

bool VorgabenAPOSeite::APOListeFalsch() const
{
    for (qint64 zeile = 0; zeile < Inhalt->Zeilenzahl(); ++zeile) {
        if (Inhalt->Zelle(zeile, SpalteVersion) == QLatin1String(kFehlt))
            return true;
    }
    return false;
}

void VorgabenAPOSeite::Verwerfen()
{
    Fenster.zAPODatei = KUVRADaten::APODaten;
    UpdateAPOliste(false);
    Fenster.NichtGeaendert();
}

bool VorgabenAPOSeite::SpeichernAPO(bool fragen)
{
    if (APOListeFalsch()) {
        // Giving the change up drops it: "Nein", the default, keeps it.
        if (Modales::NeinJa(QStringLiteral("APO-Datei"),
                            QStringLiteral("Wollen Sie auf eine Änderung der APO-Datei verzichten?"),
                            QStringLiteral("Nicht allen Schülerinnen und Schülern ist eine APO-Version zugeordnet. "
                                           "Die Änderung der APO-Datei kann so nicht übernommen werden.\n")))
            return false;
        Verwerfen();
        return true;
    }
    // "Nein" to a new rule file shows the document's again.
    if (const Sicherung antwort = Fenster.Seitenfrage(
            fragen, QStringLiteral("Vorgaben speichern?"),
            QStringLiteral("Sollen die Änderungen der APO-Vorgaben gespeichert werden?"),
            [this] {
                if (Fenster.zAPOGeaendert) {
                    Fenster.zAPODatei = KUVRADaten::APODaten;
                    UpdateAPOliste(false);
                }
            });
        antwort != Sicherung::Geschrieben)
        return antwort == Sicherung::Verworfen;

    // Every row is read and its student found before the first student
    // changes: a row of a student no longer in the list, or without a version
    // number, changes nobody.
    const Schuelerliste& liste = *KUVRADaten::alleSchueler;
    QHash<qint64, std::shared_ptr<Schueler>> nachID;
    for (qint64 k = 1; k <= liste.AnzahlSchueler(); ++k) {
        if (std::shared_ptr<Schueler> s = liste.Zeigen(k))
            nachID.insert(s->internID, s);
    }
    struct Zuordnung
    {
        std::shared_ptr<Schueler> schueler;
        qint64 version;
    };
    std::vector<Zuordnung> zuordnungen;
    for (qint64 zeile = 0; zeile < Inhalt->Zeilenzahl(); ++zeile) {
        qint64 id = 0;
        qint64 v = 0;
        if (!Zahl(Inhalt->Zelle(zeile, SpalteID), id) || !Zahl(Inhalt->Zelle(zeile, SpalteNummer), v))
            continue;
        if (std::shared_ptr<Schueler> s = nachID.value(id))
            zuordnungen.push_back({s, v});
    }

    const bool neueDatei = Fenster.zAPOGeaendert;
    if (!neueDatei &&
        Modales::JaNein(QStringLiteral("Blockungen anpassen?"),
                        QStringLiteral("Sollen die Kursgruppen der Blockungen automatisch an die APO-GOSt-Versionen "
                                       "angepasst werden?"),
                        QStringLiteral("Nach der Anpassung enthalten alle Kursgruppen alle Schüler unabhängig von ihrer "
                                       "APO-GOSt-Zuordnung.\nWenn Sie bereits zuvor manuell oder automatisch eine "
                                       "Anpassung vorgenommen haben, müssen Sie das nicht erneut vornehmen.")))
        Nachrichtenzentrum::MessageKursgruppenAnAPOAnpassen();

    if (neueDatei && Fenster.zAPODatei) {
        BasisEinstellungen::AktuelleAPOKennung = Fenster.zAPODatei->APOKennung;
        BasisEinstellungen::AktuelleAPODateiRelease = Fenster.zAPODatei->APODateiRelease;
        // A student looks its version up in the document's rule file.
        KUVRADaten::APODaten = Fenster.zAPODatei;
    }
    ProgressBalken->setMaximum(int(qMax<qint64>(1, qint64(zuordnungen.size()))));
    ProgressBalken->setValue(0);
    ProgressBalken->show();
    ProgressBalken->repaint();
    Menge geaendert;
    qint64 fertig = 0;
    for (const Zuordnung& z : zuordnungen) {
        const bool anders = !z.schueler->Basis || z.schueler->Basis->APOVersion != z.version;
        if (neueDatei || anders) {
            z.schueler->APOaendern(z.version);
            if (!neueDatei)
                geaendert.Einfuegen(z.schueler->internID);
        }
        ProgressBalken->setValue(int(++fertig));
        ProgressBalken->repaint();
    }
    if (neueDatei)
        Nachrichtenzentrum::MessageAPODateiGeaendert();
    else
        Nachrichtenzentrum::MessageSchuelerAPOGeaendert(geaendert);
    ProgressBalken->hide();
    Fenster.NichtGeaendert();
    return true;
}
