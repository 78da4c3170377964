// Writes the seed corpora of the fuzz targets with the program's own writers:
// fuzz_saatgut <folder> fills <folder>/<target>/ for every target.

#include "FuzzUmgebung.h"

#include "APOWerkzeug.h"
#include "blocking/AlteBlockungen.h"
#include "blocking/Blockungen.h"
#include "exams/Klausurplanungen.h"
#include "core/Datenstrom.h"
#include "forms/AlteFormulare.h"
#include "core/Menge.h"
#include "forms/Formular.h"
#include "forms/FormularDruckdatei.h"
#include "forms/FormularSeite.h"
#include "forms/Graphik.h"
#include "forms/Tabelle.h"
#include "forms/TextMitStil.h"
#include "forms/Textrechteck.h"
#include "core/TextKodierung.h"
#include "document/Security.h"
#include "exchange/ExportschemaDatei.h"
#include "exchange/NotenErgebnis.h"
#include "exchange/WahlImport.h"
#include "lists/AlteTabellenSchreiber.h"
#include "lists/Listenvorlagendatei.h"
#include "document/DokumentTestbasis.h"
#include "student/PrueflingFixtur.h"
#include "rules/Berechnung.h"
#include "student/Basisdaten.h"
#include "student/FachDaten.h"
#include "student/Fremdsprachen.h"
#include "student/LaufbahnDaten.h"
#include "student/SprachKurs.h"
#include "student/Schueler.h"
#include "settings/PortavoEinstellungen.h"
#include "settings/ProgrammEinstellungen.h"
#include "settings/Textdaten.h"
#include "settings/Transfertabellen.h"
#include "settings/WennDannDaten.h"
#include "settings/ZeugnisEinstellungen.h"
#include "settings/ZusatzNoten.h"
#include "ui/controls/Rechtschreibung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
QString Ziel;
int Fehler = 0;

void Ablegen(const QString& ziel, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(Ziel + QLatin1Char('/') + ziel);
    QFile datei(Ziel + QLatin1Char('/') + ziel + QLatin1Char('/') + name);
    if (bytes.isEmpty() || !datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "Saatgut %s/%s nicht geschrieben.\n", qPrintable(ziel), qPrintable(name));
        ++Fehler;
    }
}

std::shared_ptr<Schueler> Schueler_(const char* name, const char* vorname)
{
    auto s = std::make_shared<Schueler>();
    s->Basis->Name = QString::fromUtf8(name);
    s->Basis->Vornamen = QString::fromUtf8(vorname);
    s->Basis->Rufname = QString::fromUtf8(vorname);
    s->Basis->Ort = QStringLiteral("Münster");
    s->Basis->Geburtstag = QStringLiteral("01.02.2008");
    return s;
}

void Regeldateien(const QString& quellen)
{
    Ablegen(QStringLiteral("Regeldatei"), QStringLiteral("klein.apo"), FuzzUmgebung::Regeldatei());
    QStringList fehler;
    const APOJson::Json quelle = APOWerkzeug::QuelleLaden(quellen + QStringLiteral("/Abitur2027.json"), fehler);
    Ablegen(QStringLiteral("Regeldatei"), QStringLiteral("Abitur2027.apo"), APOJson::Kodieren(quelle, fehler));
    // The rule texts of the shipped regulation, a few of each kind.
    const APODateiPtr datei = APOTestdaten::Lesen(APOJson::Kodieren(quelle, fehler));
    if (!datei || datei->APO.empty()) {
        ++Fehler;
        return;
    }
    const auto text = [](char art, const QString& t) { return QByteArray(1, art) + t.toUtf8(); };
    const std::shared_ptr<APOGost> apo = datei->APO.front();
    int n = 0;
    for (qint64 l = 0; l <= apo->PruefListenMax() && n < 12; ++l) {
        const auto liste = apo->PrueflistenZeigen(l);
        for (qint64 p = 0; p <= liste->PruefungMax() && n < 12; p += 3)
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("bedingung%1").arg(++n),
                    text(0, liste->PruefungZeigen(p)->Pruefbedingung));
    }
    for (qint64 b = 1; b <= 6; ++b) {
        if (const auto berechnung = apo->BerechnungZeigen(b))
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("formel%1").arg(b), text(2, berechnung->Formel));
    }
    n = 0;
    for (qint64 m = 0; m <= apo->MarkListenMax() && n < 6; ++m) {
        const auto liste = apo->MarklisteZeigen(m);
        for (qint64 e = 0; e <= liste->MarkElementMax() && n < 6; e += 2)
            Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("ziel%1").arg(++n),
                    text(3, liste->MarkElementZeigen(e)->zBeschreibung));
    }
    if (const auto liste = apo->MarkListeZeigenByID(5))
        Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("suchziel1"), text(4, liste->Ziel));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("suchziel2"),
            text(4, QStringLiteral("schnitt(3;0;{1-4,?,[5],?};{1-6,?,?,0:4})")));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("menge1"), text(1, QStringLiteral("{1-4,?,[5],?}z")));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("menge2"),
            text(1, QStringLiteral("({1,?,?,?}+{2,?,?,?})*{3,?,?,?}")));
    // The language assessment exam as a number and as a set.
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("feststellung1"),
            text(0, QStringLiteral("wenn([{0,?,[7,10],?}]+feststellung(B1)-[{0,?,[7,10],?}*feststellung(B1)]<2)dann("
                                   "{1,?,?,?}<{0,?,[9,10],?}+feststellung(B1))")));
    Ablegen(QStringLiteral("Regeltexte"), QStringLiteral("feststellung2"),
            text(2, QStringLiteral("feststellung()+[feststellung(a2)]")));
}

void Dokumente()
{
    for (qint64 v : {1, 10, 16, 19, 25, 29, 30})
        Ablegen(QStringLiteral("Dokument"), QStringLiteral("version%1.kvd").arg(v), AltesDokument(v));
    KUVRADaten::alleLehrer->Einfuegen(std::make_shared<Lehrer>(QStringLiteral("AB"), QStringLiteral("Abel")));
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Meier", "Anna"));
    KUVRADaten::alleSchueler->Ersetzen(0, Schueler_("Ärgerlof", "Bernd"));
    KUVRADaten::Basistexte->Anfuegen(
        std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe")));
    QString fehler;
    Ablegen(QStringLiteral("Dokument"), QStringLiteral("aktuell.kvd"),
            KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler));
    Ablegen(QStringLiteral("Dokumentextern"), QStringLiteral("aktuell.kvd"),
            KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler));

    // A fuller document: several teachers, a photo, blockings with their
    // timetable entries, and an exam plan on the current blocking.
    for (const auto& [kurz, name] : {std::pair {"CD", "Cramer"}, std::pair {"EF", "Ebert"}, std::pair {"GH", "Gruen"}})
        KUVRADaten::alleLehrer->Einfuegen(
            std::make_shared<Lehrer>(QString::fromLatin1(kurz), QString::fromLatin1(name)));
    QImage foto(120, 160, QImage::Format_RGB32);
    foto.fill(QColor(200, 180, 160));
    KUVRADaten::alleSchueler->Zeigen(1)->Basis->Bild = foto;
    const QByteArray blockungen = AlteBlockungen::Abschnitt(30);
    Datenstrom abschnitt(blockungen);
    KUVRADaten::alleBlockungen->Laden(abschnitt, 30);
    if (const auto blockung = abschnitt.Ok() ? KUVRADaten::alleBlockungen->AktuelleBlockung(3) : nullptr) {
        auto plan = std::make_shared<Klausurplanung>();
        plan->Semester = 3;
        plan->Bezeichnung = QStringLiteral("Abitur");
        auto block = std::make_shared<Klausurblock>();
        block->Termin->Datum = QDateTime(QDate(2027, 3, 8), QTime(0, 0));
        block->Termin->Gesetzt = true;
        block->Einfuegen(std::make_shared<Klausurkurs>(3, 0, 0, 1, blockung));
        plan->Einfuegen(block);
        KUVRADaten::alleKlausurplanungen->Einfuegen(plan);
    } else {
        ++Fehler;
    }
    const QByteArray voll = KUVRADaten::aktuelleDatei->DokumentBytes(false, fehler);
    Ablegen(QStringLiteral("Dokument"), QStringLiteral("voll.kvd"), voll);
    Ablegen(QStringLiteral("Dokumentextern"), QStringLiteral("voll.kvd"), voll);
    Ablegen(QStringLiteral("Foto"), QStringLiteral("foto.jpg"), QByteArray(1, 0) + Basisdaten::BildAlsJPEG(foto));
    // Pictures of another format, which the decoder chosen by the content
    // read: a GIF of one pixel, and 26 bytes of GIF whose single frame
    // claims 770 × 38,912 pixels beyond a screen of none (114 MB decoded).
    const QByteArray gif = QByteArrayLiteral("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                                             "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b");
    const QByteArray riesig = QByteArrayLiteral("GIF89a\x00\x00\x00\x00\x00\x00\x00"
                                                "\x2c\x00\x00\x00\x00\x02\x03\x00\x98\x00\x02\x00\x3b");
    for (const char wahl : {0, 1}) {
        Ablegen(QStringLiteral("Foto"), QStringLiteral("gif%1.gif").arg(int(wahl)), QByteArray(1, wahl) + gif);
        Ablegen(QStringLiteral("Foto"), QStringLiteral("riesig%1.gif").arg(int(wahl)), QByteArray(1, wahl) + riesig);
    }
}

// Export schemas as the program writes them: a plain one and one with a
// subject sub-table, a language sub-table with a converter and a timetable.
void Exportschemata()
{
    Transfertabellen konverter;
    auto k = std::make_shared<Transfertabelle>();
    k->Bezeichnung = QStringLiteral("K");
    k->ZeileAnhaengen(QStringLiteral("Englisch*E"));
    konverter.Anfuegen(k);
    Exportschema schlicht;
    schlicht.Basis().SetzeZelle(0, 0, QStringLiteral("Name"));
    schlicht.Basis().SetzeZelle(1, 0, QStringLiteral("<Name>"));
    QByteArray bytes;
    if (ExportschemaDatei::Schreiben(schlicht, konverter, &bytes).isEmpty())
        Ablegen(QStringLiteral("Exportschema"), QStringLiteral("schlicht.kvx"), bytes);
    Exportschema voll = schlicht;
    voll.AlleTrennLinienSetzen(2);
    voll.UntertabelleSetzen(1, QStringLiteral("fachtabelle"));
    voll.FachBox(1)->SetzeZelle(1, 0, QStringLiteral("<Fach>"));
    voll.UntertabelleSetzen(2, QStringLiteral("sprachtabelle"));
    voll.SprachBox(2)->FilterEinfuegen(*k, 0);
    voll.UntertabelleSetzen(3, QStringLiteral("plantabelle"));
    voll.Basis().FilterEinfuegen(*k, 4);
    if (ExportschemaDatei::Schreiben(voll, konverter, &bytes).isEmpty())
        Ablegen(QStringLiteral("Exportschema"), QStringLiteral("voll.kvx"), bytes);
    QByteArray alt = bytes;
    alt[1] = 1;
    Ablegen(QStringLiteral("Exportschema"), QStringLiteral("alt.kvx"), alt);
}

void Austauschdaten()
{
    // The light edition's record of one student.
    QByteArray lite;
    Datenstrom strom(&lite);
    Schueler_("Meier", "Anna")->LiteDatenSpeichern(strom);
    Ablegen(QStringLiteral("Wahldatei"), QStringLiteral("schueler1"), lite);
    // The light edition's whole choice file, as the import rewrites it.
    // With a language and a subject, so that every section has a record.
    const std::shared_ptr<Schueler> waehler = Schueler_("Meier", "Anna");
    waehler->Basis->Sprachen->Anfuegen(std::make_shared<SprachKurs>(QStringLiteral("E")));
    waehler->Laufbahn->FachdatenAnfuegen(std::make_shared<FachDaten>(QStringLiteral("D"), std::make_shared<Menge>()));
    QByteArray wahl;
    QString wahlFehler;
    if (!WahlDatei::Bytes(true, *waehler, wahl, wahlFehler))
        ++Fehler;
    Ablegen(QStringLiteral("Wahlimport"), QStringLiteral("meier.kvw"), wahl);
    // The web platform's replies: identifiers and a page of absences.
    Ablegen(QStringLiteral("Portavo"), QStringLiteral("kennungen.json"),
            QByteArray(1, 0) +
                R"([{"_id":"a1","nachname":"Meier","vorname":"Anna","geburtsdatum":"2008-02-01T00:00:00.000Z"}])");
    // An identifier the document cannot store whole: the reply is refused.
    Ablegen(QStringLiteral("Portavo"), QStringLiteral("kennung-zu-lang.json"),
            QByteArray(1, 0) + R"([{"_id":")" + QByteArray(256, 'k') +
                R"(","nachname":"Meier","vorname":"Anna","geburtsdatum":"2008-02-01T00:00:00.000Z"}])");
    Ablegen(QStringLiteral("Portavo"), QStringLiteral("fehlstunden.json"),
            QByteArray(1, 1) +
                R"([{"schueler":"a1","datum":"2026-09-01T08:00:00.000Z","status":"entschuldigt","fach":"D"}])");
    // The timetable program's answers: one imported after the question, one
    // refused for a room that would split the entry.
    const QByteArray plan =
        R"({"horavi2kuvra":[{"kennung":"K1","klasse":{"kuerzel":"Q1"},"lehrer":{"kuerzel":"Ab","info":"Abel"},)"
        R"("fach":{"kuerzel":"M"},"kopplung":{"kennung":"B2","kuerzel":"Q1B"},"setzungen":[{"version":1,"tag":2,)"
        R"("stunde":3,"raum":{"kuerzel":"R1"}},{"version":3,"tag":5,"stunde":0}]},)"
        R"({"kennung":"KX","klasse":{"kuerzel":"Q1"},"setzungen":[]}]})";
    Ablegen(QStringLiteral("Planimport"), QStringLiteral("antwort.json"), QByteArray(1, 1) + plan);
    Ablegen(QStringLiteral("Planimport"), QStringLiteral("raum.json"),
            QByteArray(1, 0) + QByteArray(plan).replace("R1", "1*4"));
    // One refused for a room longer than the document keeps.
    Ablegen(QStringLiteral("Planimport"), QStringLiteral("langerraum.json"),
            QByteArray(1, 1) + QByteArray(plan).replace("R1", QByteArray(256, 'R')));
    // The login's replies: a school list (first byte even) and a login (odd),
    // with the status 200 chosen by the bits above.
    Ablegen(QStringLiteral("Anmeldung"), QStringLiteral("schulen.json"),
            QByteArray(1, 0) +
                R"({"status":"success","data":{"schulen":[{"_id":"1","kuerzel":"ABC","bezeichnung":"Gymnasium",)"
                R"("backend":"schule.example:8443"}]}})");
    Ablegen(QStringLiteral("Anmeldung"), QStringLiteral("anmeldung.json"),
            QByteArray(1, 1) +
                R"({"status":"success","data":{"bearerToken":{"token":"t0k","expires":"2025-01-31T23:59:59Z"}}})");
    Ablegen(QStringLiteral("Anmeldung"), QStringLiteral("abgelehnt.json"),
            QByteArray(1, char(9)) + R"({"status":"error","message":"Passwort falsch"})");
    // The data-exchange window's replies (flow in bits 0 to 2, status above):
    // the learning sections (flow 1, status 200), a refused course list
    // (flow 0, status 400), a server failure of the absences (flow 3, status
    // 500) and a downloaded timetable (flow 5, status 200).
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("lernabschnitte.json"),
            QByteArray(1, 1) + R"({"status":"success","data":{"lernabschnitte":[{"_id":"LA1","schuljahr":2025,)"
                               R"("halbjahr":1,"gueltigAb":"2025-08-01T00:00:00Z","gueltigBis":"2026-01-31"}]}})");
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("lernabschnitt-kennung-zu-lang.json"),
            QByteArray(1, 1) + R"({"status":"success","data":{"lernabschnitte":[{"_id":")" + QByteArray(256, 'k') +
                R"(","schuljahr":2025,"halbjahr":1,"gueltigAb":"2025-08-01T00:00:00Z","gueltigBis":"2026-01-31"}]}})");
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("kurslisten.json"),
            QByteArray(1, char(3 * 8)) + R"({"status":"error","data":{"request":{"kurslisten":[]}}})");
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("fehlstunden.json"),
            QByteArray(1, char(3 + 7 * 8)) + R"({"status":"error","message":"intern"})");
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("stundenplan.json"),
            QByteArray(1, 5) + R"({"status":"success","data":{"datensatz":"{"horavi2kuvra":[{"kennung":"K1",)"
                               R"("setzungen":[{"version":1,"tag":2,"stunde":3}]}]}"}})");
    // A first byte above the table of statuses: its status wraps round (500).
    Ablegen(QStringLiteral("PortavoAntwort"), QStringLiteral("statusrest.json"),
            QByteArray(1, char(0xFF)) + R"({"status":"error","message":"intern"})");
    // The SMTP server's replies to the test mail, in pieces of 8 and 1 bytes.
    Ablegen(QStringLiteral("Mailantwort"), QStringLiteral("versand.txt"),
            QByteArray(1, 7) + "220 bereit\r\n250-server.example\r\n250-8BITMIME\r\n250 AUTH PLAIN LOGIN\r\n"
                               "235 angemeldet\r\n250 ok\r\n250 ok\r\n354 weiter\r\n250 angenommen\r\n");
    Ablegen(QStringLiteral("Mailantwort"), QStringLiteral("abgelehnt.txt"),
            QByteArray(1, 0) + "220 bereit\n250 AUTH=LOGIN\n334 VXNlcm5hbWU6\n550 5.7.1 T\n");
    // The teacher import in UTF-8 with ";" and in UTF-16 with tabs.
    Ablegen(QStringLiteral("Lehrerimport"), QStringLiteral("utf8.txt"),
            QByteArray(1, char(0x10)) + "Kürzel;Name\r\nMU;Müller\r\nAB;Abel\n");
    const QString tab = QStringLiteral("K\tName\nMU\tMüller\n");
    QByteArray utf16("\xff\xfe", 2);
    utf16.append(reinterpret_cast<const char*>(tab.utf16()), tab.size() * 2);
    Ablegen(QStringLiteral("Lehrerimport"), QStringLiteral("utf16.txt"), QByteArray(1, char(0x51)) + utf16);
    // A name and a code longer than the document keeps: the one cut, the
    // other refused.
    Ablegen(QStringLiteral("Lehrerimport"), QStringLiteral("lang.txt"),
            QByteArray(1, char(0x10)) + "AB;" + QByteArray(300, 'n') + "\n" + QByteArray(256, 'k') + ";X\n");
    // Codes and names with blanks around them, a blank code, a line of
    // blanks and separators.
    Ablegen(QStringLiteral("Lehrerimport"), QStringLiteral("leerzeichen.txt"),
            QByteArray(1, char(0x10)) + "AB ;Klein\n ;Niemand\nCD;  Schulz  \n ; \n\tAB;Abel\n");
}

void Schuelerdaten()
{
    // A student with a language assessment exam whose confirmation text is
    // longer than a short text holds.
    const auto feststellung = Schueler_("Yilmaz", "Deniz");
    feststellung->Basis->Feststellung->IstFestgestellt = true;
    feststellung->Basis->Feststellung->Fach = QStringLiteral("Türkisch");
    feststellung->Basis->Feststellung->GeR = QStringLiteral("B1");
    feststellung->Basis->Feststellung->ErgebnisZeigen = true;
    feststellung->Basis->Feststellung->Ergebnis = QString(300, QChar(u'ä'));
    int n = 0;
    for (const auto& s : {std::make_shared<Schueler>(), Schueler_("Meier", "Anna"), feststellung}) {
        QByteArray bytes;
        Datenstrom strom(&bytes);
        strom.SchreibeInt16(Datei::kVersion);
        s->Speichern(strom, false);
        Ablegen(QStringLiteral("Schueler"), QStringLiteral("schueler%1").arg(++n), bytes);
    }
}

// Student import files as other programs write them: line breaks of each
// kind, an empty line, quotation marks, every separator, 8- and 16-bit text.
void Importdateien()
{
    const QString text = QStringLiteral("Name;Vornamen;Geburtsdatum;Ort\r\n\"Meier;Anna\";Jörg;01.02.2008;Münster\n\n"
                                        "Özdemir,Aylin\t3.4.2007|Köln\rSchulz;;;\r\n");
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("utf8.csv"), text.toUtf8());
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("windows.csv"),
            TextKodierung::KonvertiereEncoding(text, TextEncoding::WindowsLatin1));
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("utf16le.csv"),
            QByteArray("\xFF\xFE", 2) + TextKodierung::KonvertiereEncoding(text, TextEncoding::UTF16LE));
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("utf16be.csv"),
            TextKodierung::KonvertiereEncoding(text, TextEncoding::UTF16BE));
    // Quoting: quoted fields with doubled quotes, separators and line breaks
    // inside, a field quoted only in part and a quote that is never closed.
    const QString zitiert =
        QStringLiteral("\"Name\";\"Vornamen\";\"Geburtsdatum\";\"Merkmal\"\r\n"
                       "\"Müller\";\"Anna \"\"Anni\"\"\";\"01.02.2008\";\"erste\r\nzweite; Zeile\"\r\n"
                       "\"Schulz\"x;Ben,\"a,b\"|\"c|d\";\"\";\"\"\"\"\n"
                       "\"offen;ohne;Ende\n\"\"\n");
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("zitiert.csv"), zitiert.toUtf8());
    Ablegen(QStringLiteral("Importdatei"), QStringLiteral("zitiert-utf16le.csv"),
            QByteArray("\xFF\xFE", 2) + TextKodierung::KonvertiereEncoding(zitiert, TextEncoding::UTF16LE));
}

// Cells as school spreadsheets and the program's own exports write them, one
// a line: numbers, hours that are none, dates in both orders, half-years,
// grades as points and as signs, codes with blanks around them, genders.
void Importzellen()
{
    const QStringList zellen {QStringLiteral("12"),
                              QStringLiteral(" 7 "),
                              QStringLiteral("012"),
                              QStringLiteral("+5"),
                              QStringLiteral("-3"),
                              QStringLiteral("12,5"),
                              QStringLiteral("7.9"),
                              QStringLiteral("k.A."),
                              QStringLiteral("40000"),
                              QStringLiteral("1.2.09"),
                              QStringLiteral("2009-11-23"),
                              QStringLiteral("31.02.2010"),
                              QStringLiteral("3.4.2005abc"),
                              QStringLiteral("EF.1"),
                              QStringLiteral("q1.1 "),
                              QStringLiteral("07"),
                              QStringLiteral("05"),
                              QStringLiteral("3"),
                              QStringLiteral("2+"),
                              QStringLiteral("01.02.2008 00:00"),
                              QStringLiteral("2008-02-01T00:00:00"),
                              QStringLiteral("2008-02-01T08:00:00"),
                              QStringLiteral("--"),
                              QStringLiteral("D "),
                              QStringLiteral("w"),
                              QStringLiteral(" m"),
                              QStringLiteral("x"),
                              QStringLiteral("   "),
                              QString(),
                              QStringLiteral("12") + QChar(u'\0') + QStringLiteral("abc")};
    Ablegen(QStringLiteral("Importzellen"), QStringLiteral("zellen.txt"), zellen.join(QLatin1Char('\n')).toUtf8());
    Ablegen(QStringLiteral("Importzellen"), QStringLiteral("datensatz.txt"),
            QStringLiteral("Hauptstr. 5\n\n1.2.2009\nabc\nQ1.1\nd\n\nK2\n").toUtf8());
}

// Files for the whole run of the import: the first byte the settings
// (points in the introductory, in the qualification phase) and a first line
// of names; then the records over Meier, Anna (name; first names; place;
// birth date; language, from, to, grade; half-year; subject; Abitur
// subject; grade; course kind; hours; unexcused; course; remark; a second
// subject): a column of signs, one of points, one that says neither, one
// of both, contradicting classes, "--" over stored grades, a midnight time,
// course kinds that agree and that do not, and records of nobody.
void Importlaeufe()
{
    const auto ablegen = [](const char* name, char wahl, const QStringList& zeilen) {
        Ablegen(QStringLiteral("Importlauf"), QString::fromUtf8(name),
                QByteArray(1, wahl) + zeilen.join(QLatin1Char('\n')).toUtf8());
    };
    ablegen("zeichen", 3,
            {"Meier;Anna;Bonn;01.02.2008 00:00;F;;6;--;3;D;;2+;GK;5;2;D-GK1;neu;M",
             "meier ;anna;;;F;8;;2;4;D;1;1;LK;;;;;M"});
    ablegen("punkte", 2, {"Meier;Anna;;;;;;;3;D;;05;;;;;;M", "Meier;Anna;;;;;;;3;M;;11;GK;;;;;D"});
    ablegen("offen", 4,
            {"Name;Vorname;Ort;Geburt;Sprache;von;bis;SNote;HJ;Fach;Abi;Note;Art;Fehl;Unent;Kurs;Hinweis;Fach2",
             "Meier;Anna;;;;;;;3;D;;1;;;;;;M", "Meier;Anna;;;;;;;4;D;;4;;;;;;"});
    ablegen("beides", 3,
            {"Meier;Anna;;;;;;;3;D;;3;;;;;;", "Meier;Anna;;;;;;;3;D;;2-;;;;;;", "Meier;Anna;;;;;;;3;D;;12;;;;;;"});
    ablegen("fremde", 1,
            {"Schulz;Ben;Köln;1.2.09;F;5;6;1;3;D;;7;;;;;;", ";;;;;;;;;;;;;;;;;",
             "Meier;Anna;x;abc;F;9;11;6;9;X;7;abc;XK;k.A.;99;;;"});
}

// One seed per settings reader, in the current form, and learning sections.
void Einstellungen()
{
    const auto ablegen = [](int wahl, const QString& name, const auto& record) {
        QByteArray bytes(1, char(wahl));
        Datenstrom strom(&bytes);
        strom.SchreibeInt16(Datei::kVersion);
        record.Speichern(strom);
        Ablegen(QStringLiteral("Einstellungen"), name, bytes);
    };
    ProgrammEinstellungen programm;
    programm.PlanVon[0] = QStringLiteral("08:00");
    programm.Lernabschnitte[1]->ID = QStringLiteral("abc");
    ablegen(0, QStringLiteral("programm"), programm);
    PortavoEinstellungen portavo;
    portavo.zServer = QStringLiteral("srv.example");
    ablegen(1, QStringLiteral("portavo"), portavo);
    ZeugnisEinstellungen zeugnis;
    zeugnis.DefaultBemerkungen = QStringLiteral("keine");
    ablegen(2, QStringLiteral("zeugnis"), zeugnis);
    // The form of version 30: six short texts.
    QByteArray zeugnis30(1, char(2));
    Datenstrom alt(&zeugnis30);
    alt.SchreibeInt16(30);
    for (const char* text : {"AG", "keine", "", "2", "", "3"})
        alt.SchreibePString(QString::fromUtf8(text));
    Ablegen(QStringLiteral("Einstellungen"), QStringLiteral("zeugnis30"), zeugnis30);
    Transfertabellen tabellen;
    auto tabelle = std::make_shared<Transfertabelle>();
    tabelle->ZeileAnhaengen(QStringLiteral("1*sehr gut"));
    tabellen.Anfuegen(tabelle);
    ablegen(3, QStringLiteral("tabellen"), tabellen);
    Textdaten texte;
    texte.Anfuegen(std::make_shared<TextBaustein>(1, QStringLiteral("Brief"), QStringLiteral("Liebe Grüße")));
    ablegen(4, QStringLiteral("texte"), texte);
    WennDannDaten bausteine;
    bausteine.Anfuegen(std::make_shared<WennDannBaustein>());
    ablegen(5, QStringLiteral("bausteine"), bausteine);
    ZusatzNoten arten;
    arten.Anfuegen(std::make_shared<ZusatzNote>(QStringLiteral("Mitarbeit")));
    ablegen(6, QStringLiteral("zusatznoten"), arten);
    Ablegen(QStringLiteral("Einstellungen"), QStringLiteral("lernabschnitte"),
            QByteArray("\x07") + R"([{"schuljahr": 2024, "halbjahr": 1, "gueltigAb": "2024-08-01T00:00:00.000Z",
                "gueltigBis": "2025-01-31", "_id": "x"}])");
    // An identifier and a date the settings cannot store whole: each reply
    // is refused.
    Ablegen(QStringLiteral("Einstellungen"), QStringLiteral("lernabschnitte-kennung-zu-lang"),
            QByteArray("\x07") + R"([{"schuljahr": 2024, "halbjahr": 1, "gueltigAb": "2024-08-01T00:00:00.000Z",
                "gueltigBis": "2025-01-31", "_id": ")" +
                QByteArray(256, 'k') + R"("}])");
    Ablegen(QStringLiteral("Einstellungen"), QStringLiteral("lernabschnitte-datum-zu-lang"),
            QByteArray("\x07") + R"([{"schuljahr": 2024, "halbjahr": 2, "gueltigAb": "2025-02-01",
                "gueltigBis": "2025-07-)" +
                QByteArray(250, '3') + R"(", "_id": "y"}])");
}

// SchILD files as SchILD writes them: a heading line, then "|"-separated
// lines; in UTF-8, windows-1252 and UTF-16LE with a byte-order mark.
void Schilddateien()
{
    const QString text = QStringLiteral("Name|Vorname|Geburtsdatum|Geschlecht\r\n"
                                        "Müller|Jürgen|1.2.2005|m|2|40210|Düsseldorf|Weg 1|nein|deutsch|ev"
                                        "||||||||||Q1\r\n\r\nWeiß|Ida|3.4.2006|w|1.5\r\n");
    const std::pair<const char*, QByteArray> dateien[] = {
        {"utf8", TextKodierung::KonvertiereEncoding(text, TextEncoding::UTF8)},
        {"windows1252", TextKodierung::KonvertiereEncoding(text, TextEncoding::WindowsANSI)},
        {"utf16le", QByteArray("\xFF\xFE", 2) + TextKodierung::KonvertiereEncoding(text, TextEncoding::UTF16LE)},
    };
    for (const auto& [name, bytes] : dateien)
        Ablegen(QStringLiteral("Schilddaten"), QString::fromLatin1(name), bytes);
}

// Teachers' grade-result files of versions 2, 7, 9 and 10, laid out field by
// field, and each of them rewritten as version 11 by the program's writer.
void Notenergebnisse()
{
    for (const qint64 version : {2, 7, 9, 10}) {
        QByteArray bytes;
        Datenstrom s(&bytes);
        const auto text = [&](const QString& t) {
            s.SchreibePString(version >= 3 ? Security::Instanz().Chiffre(t) : t);
        };
        s.SchreibeBool(true);
        s.SchreibeInt16(version);
        if (version >= 4)
            s.SchreibeBool(version == 10);
        s.SchreibeBool(false);
        s.SchreibeInt16(version == 10 ? 6 : 1);
        s.SchreibePString(QStringLiteral("EF.1"));
        s.SchreibePString(QStringLiteral("Einführungsphase"));
        for (int i = 0; i < (version == 7 ? 6 : (version <= 9 ? 4 : 0)); ++i)
            s.SchreibeBool(false);
        text(version == 10 ? QStringLiteral("M") : QStringLiteral("D"));
        text(QStringLiteral("Deutsch"));
        text(QStringLiteral("GK"));
        s.SchreibeInt16(1);
        text(QStringLiteral("Müller"));
        Menge(QStringLiteral(",1,2,")).Speichern(s);
        if (version >= 10) {
            s.SchreibeBool(true);
            Menge(QStringLiteral(",2,")).Speichern(s);
        }
        s.SchreibeInt16(2);
        for (qint64 id = 1; id <= 2; ++id) {
            s.SchreibeInt32(id);
            s.SchreibePString(QStringLiteral("S%1").arg(id));
            text(QStringLiteral("Name%1, Ruf").arg(id));
        }
        s.SchreibeInt16(2);
        for (qint64 id = 1; id <= 2; ++id) {
            s.SchreibePString(version == 10 ? QStringLiteral("M") : QStringLiteral("D"));
            s.SchreibeInt32(id);
            if (version == 10) {
                s.SchreibeInt16(2);
                for (const char* feld : {"", "Note", "15", "K1", "Mündlich", "2"})
                    s.SchreibePString(QString::fromUtf8(feld));
                continue;
            }
            s.SchreibePString(QStringLiteral("11"));
            s.SchreibeInt16(4);
            s.SchreibeInt16(1);
            if (version >= 6)
                s.SchreibePString(QStringLiteral("Hinweis"));
            if (version == 7)
                s.SchreibePString(QStringLiteral("2"));
            if (version == 9) {
                s.SchreibeInt16(1);
                s.SchreibePString(QStringLiteral("K1"));
                s.SchreibePString(QStringLiteral("3"));
            }
        }
        Ablegen(QStringLiteral("NotenErgebnis"), QStringLiteral("v%1").arg(version), bytes);
        NotenErgebnis datei;
        QString fehler;
        QByteArray neu;
        if (datei.Lesen(bytes, fehler) && datei.Schreiben(neu, fehler))
            Ablegen(QStringLiteral("NotenErgebnis"), QStringLiteral("v%1-als-11").arg(version), neu);
        else
            Ablegen(QStringLiteral("NotenErgebnis"), QStringLiteral("v%1-als-11").arg(version), QByteArray());
    }
}

// Form pages: one with objects in every area and a chain, written by the
// page's own writer, an empty one of an old version, and one with a record
// that makes no object.
void Formularseiten()
{
    const auto ablegen = [](qint64 version, const QString& name, FormularSeite& seite) {
        QByteArray bytes(1, char(version - 1));
        Datenstrom strom(&bytes);
        if (!seite.Speichern(strom))
            ++Fehler;
        Ablegen(QStringLiteral("Formularseite"), name, bytes);
    };
    auto seite = FormularSeite::ErsteSeite(595, 842, nullptr);
    seite->Kopf().ObjektNeu(std::make_unique<Rechteck>(20, 20, 200, 40, nullptr));
    for (const qint64 v : {300, 250, 180})
        seite->Daten().ObjektNeu(std::make_unique<Rechteck>(20, v, 200, 30, nullptr));
    FormularBereich& daten = seite->Daten();
    for (const auto& [vater, sohn] : {std::pair {0, 1}, std::pair {1, 2}, std::pair {0, 2}}) {
        daten.Objekt(vater)->VerbindenMitSohn(daten.Objekt(sohn));
        daten.Objekt(sohn)->VerbindenMitVater(daten.Objekt(vater));
    }
    auto text = std::make_unique<Textrechteck>(20, 60, 300, 50, nullptr);
    text->ZeigeStilText().TextAnfuegen(QStringLiteral("Schule: <Schule>\nGrüße €"), QStringLiteral("Arial"), 12, true,
                                       false, false, Qt::black);
    seite->Kopf().ObjektNeu(std::move(text));
    auto linie = std::make_unique<Rechteck>(20, 700, 555, 0, nullptr);
    linie->Transparent = true;
    seite->Fuss().ObjektNeu(std::move(linie));
    ablegen(13, QStringLiteral("seite"), *seite);
    auto leer = FormularSeite::ErsteSeite(595, 842, nullptr);
    ablegen(5, QStringLiteral("leer5"), *leer);

    // A page whose data area holds a subject table with a fixed row count
    // above a rectangle it pushes.
    auto mitTabelle = FormularSeite::ErsteSeite(595, 842, nullptr);
    auto tabelle = std::make_unique<Tabelle>(20, 250, 120, 40, nullptr);
    tabelle->AendereSpaltenAnzahl(4);
    tabelle->zInhaltstyp = QStringLiteral("F");
    tabelle->Spalten[0].Kursinfo = QStringLiteral("<Fach>");
    tabelle->Spalten[1].Kursinfo = QStringLiteral("<Punkte-0>");
    tabelle->Spalten[1].Markierung = true;
    tabelle->Spalten[2].Kursinfo = QStringLiteral("<W:Erfolg>");
    tabelle->Spalten[3].Transparent = false;
    tabelle->Spalten[3].SetzeHintergrundFarbe(QColor(200, 220, 240));
    tabelle->meinRaster->MarkString = QStringLiteral("[1][2]");
    tabelle->DefiziteZeigen = true;
    tabelle->SetzeReihenzahl(3);
    mitTabelle->Daten().ObjektNeu(std::make_unique<Rechteck>(20, 330, 120, 20, nullptr));
    mitTabelle->Daten().ObjektNeu(std::move(tabelle));
    mitTabelle->Daten().Objekt(0)->VerbindenMitSohn(mitTabelle->Daten().Objekt(1));
    mitTabelle->Daten().Objekt(1)->VerbindenMitVater(mitTabelle->Daten().Objekt(0));
    ablegen(13, QStringLiteral("tabelle"), *mitTabelle);

    // A header area with a record of the tag "TBQ" before a rectangle.
    QByteArray bytes(1, char(12));
    Datenstrom strom(&bytes);
    for (const qint64 kante : {0, 595, 0, 168, 1})
        strom.SchreibeInt16(kante);
    strom.SchreibePString(QStringLiteral("TBQ"));
    Rechteck(10, 10, 100, 30, nullptr).Speichern(strom);
    strom.SchreibeInt16(1);
    Menge(QStringLiteral(",")).Speichern(strom);
    Menge(QStringLiteral(",")).Speichern(strom);
    leer->Daten().Speichern(strom);
    leer->Fuss().Speichern(strom);
    Ablegen(QStringLiteral("Formularseite"), QStringLiteral("tbq"), bytes);
}

// Form file bodies: one of the current version with every kind of object,
// styles and module copies, written by the form's own writer, and bodies of
// the versions 5, 9, 11 and 12 as test code writes them.
void Formulare()
{
    // Each body also as a whole file, its version before it in 16 bits.
    const auto ablegen = [](qint64 version, const QString& name, const QByteArray& koerper) {
        Ablegen(QStringLiteral("Formular"), name, QByteArray(1, char(version - 1)) + koerper);
        Ablegen(QStringLiteral("Formulardatei"), name, QByteArray(1, '\0') + QByteArray(1, char(version)) + koerper);
    };
    Formular f(595, 842, nullptr);
    f.ZeigeFormularSetup() = FormularSetup(72, 595, 842, 559, 783);
    f.NeueSeite(2);
    FormularSeite& eins = *f.Seiten[0];
    auto text = std::make_unique<Textrechteck>(20, 200, 300, 40, nullptr);
    text->ZeigeStilText().TextAnfuegen(QStringLiteral("<Name> <T:Hinweis> <G:Schulleitung> <W:Erfolg>"),
                                       QStringLiteral("Arial"), 12, false, false, false, Qt::black);
    eins.Daten().ObjektNeu(std::move(text));
    auto tabelle = std::make_unique<Tabelle>(20, 260, 120, 40, nullptr);
    tabelle->zInhaltstyp = QStringLiteral("F");
    tabelle->Spalten[0].Kursinfo = QStringLiteral("<Fach>");
    tabelle->Spalten[1].Kursinfo = QStringLiteral("<W:Erfolg>");
    eins.Daten().ObjektNeu(std::move(tabelle));
    auto bild = std::make_unique<Graphik>(400, 200, 40, 30, nullptr);
    QImage pixel(4, 3, QImage::Format_RGB32);
    pixel.fill(Qt::darkCyan);
    bild->SetzeGraphik(pixel);
    eins.Daten().ObjektNeu(std::move(bild));
    auto foto = std::make_unique<Graphik>(400, 320, 90, 120, nullptr);
    foto->SetzeSchuelerBild();
    eins.Daten().ObjektNeu(std::move(foto));
    eins.Daten().Objekt(2)->VerbindenMitSohn(eins.Daten().Objekt(1));
    eins.Daten().Objekt(1)->VerbindenMitVater(eins.Daten().Objekt(2));
    f.Seiten[1]->Fuss().ObjektNeu(std::make_unique<Rechteck>(20, 700, 555, 0, nullptr));
    QByteArray koerper(4, '\0');
    Datenstrom strom(&koerper);
    if (!f.Speichern(strom))
        ++Fehler;
    ablegen(13, QStringLiteral("voll"), koerper);
    QImage vorschau(30, 40, QImage::Format_RGB32);
    vorschau.fill(Qt::gray);
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    vorschau.save(&puffer, "JPEG", 100);
    Ablegen(QStringLiteral("Formulardatei"), QStringLiteral("mitVorschau"), FormularDruckdatei::Schreiben(f, jpeg));

    Formular leer(595, 842, nullptr);
    leer.Seiten[0]->Daten().ObjektNeu(std::make_unique<Rechteck>(20, 200, 100, 30, nullptr));
    MarkDarstellung stil(3, QStringLiteral("M3"), false);
    stil.KurseDarstellen = true;
    stil.fett = true;
    const auto leereSeite = FormularSeite::ErsteSeite(595, 842, nullptr);
    for (const qint64 version : {5, 9, 11, 12}) {
        AlteFormulare::Koerper k;
        k.version = version;
        k.stile = {stil};
        for (const auto& seite : (version >= 12 ? f : leer).Seiten)
            k.seiten.push_back(seite.get());
        if (version == 5) {
            // Pages without objects: the connections of these versions are
            // stored in another layout.
            k.seiten = {leereSeite.get()};
        }
        k.texte = {{QStringLiteral("Hinweis"), QStringLiteral("Text")}};
        auto modul = std::make_shared<WennDannBaustein>();
        modul->Bezeichnung = QStringLiteral("Erfolg");
        k.wennDann = {modul};
        ablegen(version, QStringLiteral("v%1").arg(version), AlteFormulare::Schreiben(k));
    }
}

// Styled texts: a record written by the text's own writer, old records of
// versions 5, 7 and 9, and RTF as word processors write it (first byte 0).
void Stiltexte()
{
    TextMitStil text;
    text.TextAnfuegen(QStringLiteral("Zeugnis für <Vorname> <Name>\n"), QStringLiteral("Arial"), 14, true, false, false,
                      Qt::black);
    text.TextAnfuegen(QStringLiteral("Grüße, 5 € {ß}\tEnde"), QStringLiteral("Times"), 10, false, true, true,
                      QColor(200, 0, 0));
    text.SetzeAusrichtung(0, Absatzausrichtung::Zentriert);
    text.SetzeAusrichtung(1, Absatzausrichtung::Rechts);
    QByteArray satz(1, char(13));
    Datenstrom strom(&satz);
    if (!text.Speichern(strom))
        ++Fehler;
    Ablegen(QStringLiteral("Stiltext"), QStringLiteral("v13"), satz);
    Ablegen(QStringLiteral("Stiltext"), QStringLiteral("rtf"), QByteArray(1, '\0') + text.ZeigeRTFString());
    Ablegen(QStringLiteral("Stiltext"), QStringLiteral("fremd"),
            QByteArray(1, '\0') +
                QByteArray(
                    "{\\rtf1\\mac\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Helvetica;}}{\\colortbl;\\red0\\green0\\blue255;}"
                    "{\\*\\generator x;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}\\pard\\qc "
                    "G\\'9fn {\\b\\cf1 \\u8364?}\\par\\pard\\qr Gr\xc3\xbc\xc3\x9f"
                    "e\\par}"));
    for (const qint64 version : {5, 7, 9}) {
        QByteArray alt(1, char(version));
        Datenstrom schreiber(&alt);
        if (version != 9) {
            schreiber.SchreibeInt16(2);
            schreiber.SchreibeInt16(11);
            schreiber.SchreibePString(QStringLiteral("Arial"));
        }
        schreiber.SchreibeInt16(0);
        for (const bool flag : {true, false, true})
            schreiber.SchreibeBool(flag);
        for (const qint64 anteil : {0, 0, 128})
            schreiber.SchreibeInt16(anteil);
        if (version == 9) {
            schreiber.SchreibeInt16(9);
            schreiber.SchreibePString(QStringLiteral("Times"));
        }
        const QByteArray lauf = version <= 5 ? QByteArray("G\xfcn <Note-2>\nZeile") : QByteArray("G\xc3\xbcn\nZeile");
        schreiber.SchreibeInt16(lauf.size());
        schreiber.SchreibeBytes(lauf);
        Ablegen(QStringLiteral("Stiltext"), QStringLiteral("v%1").arg(version), alt);
    }
}

// List templates with the program's writer (a course list and an overall
// list), a file of version 1, and old tables files of every version.
void Listenvorlagen()
{
    EinfacheTabelle t(QStringLiteral("Kurs: Q1/Mathe"), 3);
    t.Aktuell = true;
    t.LinienVertikal = true;
    t.TabellenUeberschrift = QStringLiteral("Kursliste");
    t.SetzeSpaltenInhalt(QStringLiteral("<Name, Vorname>"));
    t.AktuelleSpalte = 1;
    t.SetzeSpaltenInhalt(QStringLiteral("<T:Bemerkung>"));
    t.Spalte(1)->Markierung = true;
    t.Spalte(2)->Ausrichtung = 3;
    t.Spalte(2)->Breite = 45;
    QByteArray bytes;
    QString fehler;
    if (!Listenvorlagendatei::Kodieren(t, bytes, fehler))
        ++Fehler;
    Ablegen(QStringLiteral("Listenvorlagen"), QStringLiteral("kursliste"), QByteArray(1, '\0') + bytes);
    Ablegen(QStringLiteral("Listenvorlagen"), QStringLiteral("gesamtliste"), QByteArray(1, '\1') + bytes);
    QByteArray version1 = bytes;
    version1.replace(0, 10, QByteArray("\x09Version 1"));
    const qsizetype linien = 10 + 1 + t.Name.toUtf8().size() + 2 + 1;
    version1.replace(linien, 2, QByteArray("\x00\x00\x00\x01", 4));
    Ablegen(QStringLiteral("Listenvorlagen"), QStringLiteral("version1"), QByteArray(1, '\0') + version1);

    AlteSpalte spalte;
    spalte.Code = 3;
    spalte.Inhalt = QStringLiteral("<Kurs>");
    spalte.Ueberschrift = QStringLiteral("Kurs");
    AlteTabelle alt;
    alt.Name = QStringLiteral("Alt");
    alt.Vertikal = 0;
    alt.Spalten = {spalte, spalte};
    AlteTabelle leer;
    leer.Name = QStringLiteral("Leer");
    for (qint64 v = 1; v <= 5; ++v)
        Ablegen(QStringLiteral("Listenvorlagen"), QStringLiteral("tabellen%1").arg(v),
                QByteArray(1, '\2') + AlteDatei(v, {alt, leer}, {alt}));
}
// The spell check's word list, as the checker writes it when words are added.
void Wortlisten()
{
    const QTemporaryDir ordner;
    const QString liste = ordner.filePath(QStringLiteral("Eigene Wörter.txt"));
    Rechtschreibung pruefer({}, QString(), liste);
    QString ursache;
    for (const QString& wort : {QStringLiteral("Kuvraheft"), QStringLiteral("Grüße"), QStringLiteral("Oberstufenkoordination")})
        pruefer.Hinzufuegen(wort, ursache);
    QFile datei(liste);
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("liste.txt"), datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray());
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("crlf.txt"), QByteArray("Maß\r\n\r\n  Kuvraheft  \nMaß\n"));
    // A list an older editor saved in Latin-1, without its last line break.
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("latin1.txt"), QByteArray("M\xfc" "ller\n\nStra\xdf" "e"));
    // Lists whose last bytes are a cut UTF-8 sequence: one lead byte alone,
    // a word with a lead byte after it, and a Latin-1 list whose only umlaut
    // is its last byte. None of them is UTF-8, before or after a word is added.
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("abgeschnitten1.txt"), QByteArray("\xca"));
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("abgeschnitten2.txt"), QByteArray("Kuv\xc3"));
    Ablegen(QStringLiteral("Wortliste"), QStringLiteral("latin1-ende.txt"), QByteArray("Schule\nGru\xdf"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: fuzz_saatgut <ordner> <APO-Quellen>\n");
        return 2;
    }
    FuzzUmgebung::Vorbereiten();
    Ziel = QString::fromLocal8Bit(argv[1]);
    QDir(Ziel).removeRecursively();
    Regeldateien(QString::fromLocal8Bit(argv[2]));
    Schuelerdaten();
    Importdateien();
    Importzellen();
    Importlaeufe();
    Einstellungen();
    Dokumente();
    Austauschdaten();
    Exportschemata();
    Schilddateien();
    Notenergebnisse();
    Formularseiten();
    Formulare();
    Stiltexte();
    Listenvorlagen();
    Wortlisten();
    return Fehler == 0 ? 0 : 1;
}
