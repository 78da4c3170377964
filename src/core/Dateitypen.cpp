#include "core/Dateitypen.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace
{
QList<DateitypPtr> registriert;
QHash<QString, DateitypPtr> typen; // by accessor, e.g. "KUVRADateien.KUVRADatei"

DateitypPtr Typ(const char* schluessel)
{
    return typen.value(QLatin1String(schluessel));
}

struct Angaben
{
    const char* Schluessel;
    QString Name;
    QString Extensions;
    QString MacType;
    QString MacCreator;
    bool Imported;
    QString ConformsTo;
    std::optional<QString> UTI;
};

// Builds one type with all its properties and only then registers it, so the
// registration never sees a half-set type.
void Bauen(const Angaben& a)
{
    auto typ = std::make_shared<Dateityp>();
    typen.insert(QLatin1String(a.Schluessel), typ);
    typ->Name = a.Name;
    typ->Extensions = a.Extensions;
    typ->MacType = a.MacType;
    typ->MacCreator = a.MacCreator;
    typ->MIMEType = QString();
    typ->Imported = a.Imported;
    typ->ConformsTo = a.ConformsTo;
    if (a.UTI)
        typ->UTI = *a.UTI;
    Dateitypen::Registrieren(typ);
}

// Our own formats conform to the program's parent type.
QString Eigen()
{
    return Dateitypen::Typpraefix + QStringLiteral(".KUVRA");
}

QString Kennung(const char* endung)
{
    return Dateitypen::Typpraefix + QLatin1String(endung);
}
} // namespace

namespace Dateitypen
{
void Registrieren(const DateitypPtr& typ)
{
    if (typ && !registriert.contains(typ))
        registriert.append(typ);
}

QList<DateitypPtr> Registriert()
{
    return registriert;
}

QString TypVon(const QString& dateiname)
{
    for (const DateitypPtr& typ : registriert) {
        if (typ->Passt(dateiname))
            return typ->Name;
    }
    return QString();
}

QString Filter(std::initializer_list<DateitypPtr> liste)
{
    QList<DateitypPtr> vorhanden;
    for (const DateitypPtr& typ : liste) {
        if (typ) {
            Registrieren(typ);
            vorhanden.append(typ);
        }
    }
    QStringList eintraege;
    if (vorhanden.size() > 1) {
        QStringList namen;
        QStringList muster;
        for (const DateitypPtr& typ : vorhanden) {
            namen.append(typ->Name);
            for (const QString& endung : typ->Endungen())
                muster.append(QStringLiteral("*.") + endung);
        }
        eintraege.append(namen.join(QStringLiteral(", ")) + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) +
                         QLatin1Char(')'));
    }
    for (const DateitypPtr& typ : vorhanden)
        eintraege.append(typ->Namensfilter());
    return eintraege.join(QStringLiteral(";;"));
}

void Zuruecksetzen()
{
    registriert.clear();
    typen.clear();
}
} // namespace Dateitypen

void _InitFileTypes()
{
    GraphikTypen::_Initialize();
    TextTypen::_Initialize();
    FileTypeGruppe::_Initialize();
    Listentypen::_Initialize();
    KUVRADateien::_Initialize();
}

namespace GraphikTypen
{
DateitypPtr ImageJpeg()
{
    return Typ("GraphikTypen.ImageJpeg");
}
DateitypPtr ImagePng()
{
    return Typ("GraphikTypen.ImagePng");
}

void _Initialize()
{
    Bauen({"GraphikTypen.ImageJpeg", QStringLiteral("image/jpeg"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"),
           QStringLiteral("JPEG"), QString(), true, QStringLiteral("public.image"), QStringLiteral("public.jpeg")});
    Bauen({"GraphikTypen.ImagePng", QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"),
           QString(), true, QStringLiteral("public.image"), QStringLiteral("public.png")});
}
} // namespace GraphikTypen

namespace TextTypen
{
DateitypPtr TextPlain()
{
    return Typ("TextTypen.TextPlain");
}
DateitypPtr TextRichtext()
{
    return Typ("TextTypen.TextRichtext");
}
DateitypPtr TextCSV()
{
    return Typ("TextTypen.TextCSV");
}
DateitypPtr TextDAT()
{
    return Typ("TextTypen.TextDAT");
}

void _Initialize()
{
    Bauen({"TextTypen.TextPlain", QStringLiteral("text/plain"),
           QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt"),
           QStringLiteral("TEXT"), QString(), true, QStringLiteral("public.content"), QStringLiteral("public.text")});
    Bauen({"TextTypen.TextRichtext", QStringLiteral("text/richtext"), QStringLiteral(".rtx;.rtf"),
           QStringLiteral("TEXT"), QString(), true, QStringLiteral("public.text"), QStringLiteral("public.rtf")});
    Bauen({"TextTypen.TextCSV", QStringLiteral("text/comma-separated-values"), QStringLiteral(".csv"),
           QStringLiteral("TEXT"), QString(), true, QString(), std::nullopt});
    Bauen({"TextTypen.TextDAT", QStringLiteral("text/dat"), QStringLiteral(".dat"), QStringLiteral("TEXT"), QString(),
           true, QString(), std::nullopt});
}
} // namespace TextTypen

namespace FileTypeGruppe
{
DateitypPtr ICSDatei()
{
    return Typ("FileTypeGruppe.ICSDatei");
}

void _Initialize()
{
    Bauen({"FileTypeGruppe.ICSDatei", QStringLiteral("ICS-Datei"), QStringLiteral(".ics"), QString(), QString(), true,
           QString(), std::nullopt});
}
} // namespace FileTypeGruppe

namespace Listentypen
{
DateitypPtr Gesamtliste()
{
    return Typ("Listentypen.Gesamtliste");
}
DateitypPtr Kursliste()
{
    return Typ("Listentypen.Kursliste");
}
DateitypPtr TabellenDatei()
{
    return Typ("Listentypen.TabellenDatei");
}

void _Initialize()
{
    Bauen({"Listentypen.Gesamtliste", QStringLiteral("KUVRA-Gesamtliste"), QStringLiteral(".kgl"),
           QStringLiteral("kvgl"), QStringLiteral("kvz4"), false, Eigen(), Kennung(".KUVRA.Gesamtliste")});
    Bauen({"Listentypen.Kursliste", QStringLiteral("KUVRA-Kursliste"), QStringLiteral(".kkl"), QStringLiteral("kvkl"),
           QStringLiteral("kvz4"), false, Eigen(), Kennung(".KUVRA.Kursliste")});
    Bauen({"Listentypen.TabellenDatei", QStringLiteral("KUVRA-Tabellen"), QStringLiteral(".kvt"),
           QStringLiteral("kvta"), QStringLiteral("kvza"), false, Eigen(), Kennung(".KUVRA.Tabellen")});
}
} // namespace Listentypen

namespace KUVRADateien
{
DateitypPtr KUVRADatei()
{
    return Typ("KUVRADateien.KUVRADatei");
}
DateitypPtr FormularDatei()
{
    return Typ("KUVRADateien.FormularDatei");
}
DateitypPtr APODatei()
{
    return Typ("KUVRADateien.APODatei");
}
DateitypPtr KUVRAlite()
{
    return Typ("KUVRADateien.KUVRAlite");
}
DateitypPtr KUVRANoten()
{
    return Typ("KUVRADateien.KUVRANoten");
}
DateitypPtr NotenErgebnis()
{
    return Typ("KUVRADateien.NotenErgebnis");
}
DateitypPtr Exportschema()
{
    return Typ("KUVRADateien.Exportschema");
}
DateitypPtr WahlDatei()
{
    return Typ("KUVRADateien.WahlDatei");
}

void _Initialize()
{
    Bauen({"KUVRADateien.KUVRADatei", QStringLiteral("KUVRA-Datei"), QStringLiteral(".kvd"), QStringLiteral("kvd4"),
           QStringLiteral("kvz4"), false, Eigen(), Kennung(".KUVRA.Datei")});
    Bauen({"KUVRADateien.FormularDatei", QStringLiteral("KUVRA-Formular"), QStringLiteral(".kvf"),
           QStringLiteral("kvfo"), QStringLiteral("kvz4"), false, Eigen(), Kennung(".KUVRA.Formular")});
    // The rule file is read only; it declares neither an identifier nor a parent.
    Bauen({"KUVRADateien.APODatei", QStringLiteral("KUVRA-APO"), QStringLiteral(".apo"), QStringLiteral("kAPO"),
           QStringLiteral("kvzT"), true, QString(), std::nullopt});
    Bauen({"KUVRADateien.KUVRAlite", QStringLiteral("KUVRAlite-Datei"), QStringLiteral(".kvl"), QStringLiteral("kvli"),
           QStringLiteral("kvzl"), false, Eigen(), Kennung(".KUVRAlite-datei")});
    Bauen({"KUVRADateien.KUVRANoten", QStringLiteral("KUVRA-Notendatei"), QStringLiteral(".kvn"),
           QStringLiteral("kvno"), QStringLiteral("kvz4"), false, Eigen(), Kennung(".KUVRA-notendatei")});
    Bauen({"KUVRADateien.NotenErgebnis", QStringLiteral("KUVRANoten-Ergebnis"), QStringLiteral(".kve"),
           QStringLiteral("kvne"), QStringLiteral("kvzn"), false, Eigen(), Kennung(".kuvranoten-ergebnis")});
    Bauen({"KUVRADateien.Exportschema", QStringLiteral("KUVRA-Exportschema"), QStringLiteral(".kvx"),
           QStringLiteral("kvex"), QString(), false, Eigen(), Kennung(".KUVRA.Exportschema")});
    Bauen({"KUVRADateien.WahlDatei", QStringLiteral("KUVRAlite-WahlDatei"), QStringLiteral(".kvw"),
           QStringLiteral("kvlw"), QString(), false, Eigen(), Kennung(".KUVRAlite-WahlDatei")});
}
} // namespace KUVRADateien
