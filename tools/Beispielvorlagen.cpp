#include "Beispielvorlagen.h"

#include "core/Dateiersatz.h"
#include "document/KUVRADaten.h"
#include "exchange/ExportFachBox.h"
#include "exchange/Exportschema.h"
#include "exchange/ExportschemaDatei.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularSeite.h"
#include "forms/Tabelle.h"
#include "forms/Tabellenraster.h"
#include "forms/Textrechteck.h"
#include "lists/EinfacheTabelle.h"
#include "print/FormularVorschau.h"

#include <QDir>

#include <memory>
#include <vector>

namespace
{
const QString Schrift = QStringLiteral("Liberation Sans");

// A text box of the given height: the text breaks at the box's width, and a
// line that does not fit above the box's foot is not printed; the print run
// names the student and the box afterwards.
void Textkasten(FormularBereich& bereich, qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QString& text,
                qint64 groesse = 11, bool fett = false)
{
    auto objekt = std::make_unique<Textrechteck>(x, y, breite, hoehe, nullptr);
    objekt->RahmenZeichnen = false;
    objekt->ZeigeStilText().TextAnfuegen(text, Schrift, groesse, fett, false, false, Qt::black);
    bereich.ObjektNeu(std::move(objekt));
}

// A text box of one line, or of as many as zeilen.
void Text(FormularBereich& bereich, qint64 x, qint64 y, qint64 breite, const QString& text, qint64 groesse = 11,
          bool fett = false, qint64 zeilen = 1)
{
    Textkasten(bereich, x, y, breite, groesse + 10 + (zeilen - 1) * (groesse + 6), text, groesse, fett);
}

// An A4 page: the school's name in the header, with room for a name of two
// lines above the title, one student per sheet in the data area (from 120 to
// 770, which leaves no room for a second), the signature lines at its foot,
// the page's note in the footer. The student's names have two lines (a long
// double name with several first names passes one), and the remark has the
// room down to the signature lines: nine lines of 11 points, some 900
// characters, where a remark of several sentences takes four or five.
std::unique_ptr<Formular> Zeugnisformular()
{
    auto formular = std::make_unique<Formular>(595, 842, nullptr);
    formular->Seiten.clear();
    auto seite = std::make_unique<FormularSeite>(595, 842, 120, 770, 780, nullptr);
    Text(seite->Kopf(), 50, 40, 495, QStringLiteral("<Schule>"), 14, true, 2);
    Text(seite->Kopf(), 50, 90, 495, QStringLiteral("Zeugnis der gymnasialen Oberstufe"), 16, true);

    FormularBereich& daten = seite->Daten();
    Textkasten(daten, 50, 125, 495, 34, QStringLiteral("<Vornamen> <Name>"), 13, true);
    Text(daten, 50, 160, 495, QStringLiteral("geboren am <Geburtsdatum>"));
    Text(daten, 50, 180, 495, QStringLiteral("<HalbjahrBezeichnung-0>, <LABezeichnung-0>"));
    Text(daten, 50, 215, 200, QStringLiteral("Fach"), 11, true);
    // No placeholder gives a course's kind alone: the column shows the sign
    // the rule file gives the course's markings ("s" for a written course).
    Text(daten, 290, 215, 80, QStringLiteral("Kurszeichen"), 11, true);
    Text(daten, 370, 215, 80, QStringLiteral("Punkte"), 11, true);
    Text(daten, 450, 215, 100, QStringLiteral("Note"), 11, true);

    // The student's subjects of the current half-year with their grades.
    auto tabelle = std::make_unique<Tabelle>(50, 240, 500, 320, nullptr);
    tabelle->zInhaltstyp = QStringLiteral("F");
    tabelle->AendereSpaltenAnzahl(4);
    const std::vector<std::pair<qint64, const char*>> spalten = {
        {240, "<Fach>"}, {80, "<Kurszeichen-0>"}, {80, "<Punkte-0>"}, {100, "<Note-0>"}};
    for (size_t i = 0; i < spalten.size(); ++i) {
        tabelle->Spalten[i].Breite = spalten[i].first;
        tabelle->Spalten[i].Kursinfo = QString::fromUtf8(spalten[i].second);
    }
    tabelle->SetzeReihenHoehe(20);
    tabelle->SetzeReihenzahl(16);
    tabelle->Schriftart = Schrift;
    tabelle->SchriftGroesse = 11;
    tabelle->meinRaster->Halbjahre->Setzen(QStringLiteral("0"));
    // No column is the designer's current one, so the preview marks none.
    tabelle->AktuelleSpalte = -1;
    daten.ObjektNeu(std::move(tabelle));

    Textkasten(daten, 50, 580, 495, 115, QStringLiteral("Bemerkungen: <Bemerkungen-0>"));
    Text(daten, 50, 700, 220, QStringLiteral("______________________________"));
    Text(daten, 320, 700, 220, QStringLiteral("______________________________"));
    Text(daten, 50, 720, 220, QStringLiteral("Schulleitung"), 9);
    Text(daten, 320, 720, 220, QStringLiteral("Beratungslehrerin / Beratungslehrer"), 9);
    Text(seite->Fuss(), 50, 795, 495, QStringLiteral("<Datum>"), 9);
    formular->Seiten.push_back(std::move(seite));

    FormularSetup& setup = formular->ZeigeFormularSetup();
    setup.SeitenBreite = 595;
    setup.SeitenHoehe = 842;
    setup.RandLinks = 30;
    setup.RandOben = 30;
    setup.DruckBreite = 535;
    setup.DruckHoehe = 780;
    formular->AktuelleSeitenNummer = 1;
    return formular;
}

std::shared_ptr<EinfacheTabelle> Vorlage(const QString& name, const QString& ueberschrift,
                                         const std::vector<std::tuple<qint64, const char*, const char*>>& spalten)
{
    auto t = std::make_shared<EinfacheTabelle>(name, qint64(spalten.size()));
    t->Schriftart = Schrift;
    t->Schriftgroesse = 11;
    t->LinienHorizontal = true;
    t->LinienVertikal = true;
    t->TabellenUeberschrift = ueberschrift;
    for (size_t i = 0; i < spalten.size(); ++i) {
        const auto& [breite, kopf, inhalt] = spalten[i];
        t->Spalte(qint64(i))->Breite = breite;
        t->Spalte(qint64(i))->Ueberschrift = QString::fromUtf8(kopf);
        t->Spalte(qint64(i))->KursInfo = QString::fromUtf8(inhalt);
    }
    t->Geaendert();
    return t;
}

// Students with their name and the subjects of the current half-year, each
// with its course kind and grade, one line a student, separated by ";".
Exportschema Exportvorlage()
{
    Exportschema schema;
    schema.Name = QStringLiteral("Schüler mit Fächern");
    ExportBox& basis = schema.Basis();
    basis.SetzeZelle(0, 0, QStringLiteral("Name"));
    basis.SetzeZelle(1, 0, QStringLiteral("<Name>"));
    basis.SetzeZelle(0, 1, QStringLiteral("Vorname"));
    basis.SetzeZelle(1, 1, QStringLiteral("<Vorname>"));
    basis.SetzeZelle(0, 2, QStringLiteral("Geburtsdatum"));
    basis.SetzeZelle(1, 2, QStringLiteral("<Geburtsdatum>"));
    schema.UntertabelleSetzen(3, QStringLiteral("fachtabelle"));
    ExportFachBox& fach = *schema.FachBox(basis.Nummer(3));
    fach.SetzeZelle(0, 0, QStringLiteral("Fach"));
    fach.SetzeZelle(1, 0, QStringLiteral("<Fach(kurz)>"));
    fach.SetzeZelle(0, 1, QStringLiteral("Kurszeichen"));
    fach.SetzeZelle(1, 1, QStringLiteral("<Kurszeichen-0>"));
    fach.SetzeZelle(0, 2, QStringLiteral("Note"));
    fach.SetzeZelle(1, 2, QStringLiteral("<Punkte-0>"));
    return schema;
}

bool Ablegen(const QString& pfad, const QByteArray& bytes, QString& fehler)
{
    QString ursache;
    if (bytes.isEmpty() || !Dateiersatz::Schreiben(pfad, bytes, ursache)) {
        fehler = QStringLiteral("%1 konnte nicht geschrieben werden. %2").arg(pfad, ursache);
        return false;
    }
    return true;
}
} // namespace

namespace Beispielvorlagen
{
QString Schreiben(const QString& ordner)
{
    // The folders hold only what this run writes: a template file left by an
    // earlier run would make the writer number the new one.
    const QDir basis(ordner);
    for (const char* name : {"Formulare", "Listen", "Export"}) {
        QDir alt(basis.filePath(QLatin1String(name)));
        if ((alt.exists() && !alt.removeRecursively()) || !basis.mkpath(QLatin1String(name)))
            return QStringLiteral("Der Ordner %1 konnte nicht angelegt werden.").arg(basis.filePath(name));
    }

    QString fehler;
    const auto formular = Zeugnisformular();
    if (!Ablegen(basis.filePath(QStringLiteral("Formulare/") + Zeugnis),
                 FormularDruckdatei::Schreiben(*formular, FormularVorschau::Jpeg(*formular)), fehler))
        return fehler;

    const QString listen = basis.filePath(QStringLiteral("Listen"));
    // Both fit the width of an A4 page upright also with margins of 30
    // points (535 points between them), so that a list prints its columns on
    // the sheet of its rows.
    auto jahrgang = Vorlage(Jahrgangsliste, QStringLiteral("Jahrgangsliste"),
                            {{30, "Nr.", "<lfd. Nr>"},
                             {190, "Name", "<Name, Vorname>"},
                             {85, "Geburtsdatum", "<Geburtsdatum>"},
                             {75, "Geschlecht", "<Geschlecht>"},
                             {150, "Notizen", "<Notizen>"}});
    auto kurs = Vorlage(Kursliste, QStringLiteral("Kursliste"),
                        {{30, "Nr.", "<lfd. Nr>"},
                         {190, "Name", "<Name, Vorname>"},
                         {80, "Kurszeichen", "<Kurszeichen>"},
                         {70, "Punkte", "<Punkte>"},
                         {70, "Fehlstd.", "<Fehlstd>"},
                         {70, "unent.", "<Fehlstd(unent)>"}});
    // The only course-list template is the standard one, which the course
    // lists of the organisation window and of the print menu use.
    kurs->SetzeAktuell(true);
    if (!jahrgang->DatenSpeichernGL(listen) || !kurs->DatenSpeichernKL(listen))
        return QStringLiteral("Die Listenvorlagen konnten nicht in %1 geschrieben werden.").arg(listen);

    QByteArray bytes;
    const QString abgelehnt = ExportschemaDatei::Schreiben(Exportvorlage(), *KUVRADaten::KonverterExport, &bytes);
    if (!abgelehnt.isEmpty())
        return abgelehnt;
    if (!Ablegen(basis.filePath(QStringLiteral("Export/") + Schema), bytes, fehler))
        return fehler;
    return {};
}
} // namespace Beispielvorlagen
