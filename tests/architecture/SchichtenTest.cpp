/*
 * Holds the source tree to its include layers and to one class name per program, and tests the
 * functions that judge this. The first test reads the real tree at KUVRA_SRC. The others use a
 * header text, single folder pairs, or a small tree in a temporary folder. Such a tree starts from
 * Grundbaum, which gives no report of either kind, so what a test then finds comes from the files
 * it added with Schreibe. The checks read files as text, so the fixture need not compile.
 */
#include "Schichten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Writes a file of the fixture tree, its folders first.
void Schreibe(const QTemporaryDir& ordner, const QString& pfad, const QByteArray& inhalt)
{
    const QString ziel = ordner.filePath(pfad);
    // mkpath makes the missing parents and also succeeds when the folder is already there, so
    // files can be written in any order. A failed ASSERT leaves only this helper; the calling test
    // records the failure and goes on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ziel).absolutePath()));
    QFile datei(ziel);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when datei goes out of scope; a check that runs after
    // this call reads the whole content.
    datei.write(inhalt);
}

// A tree whose includes all read downward.
void Grundbaum(const QTemporaryDir& ordner)
{
    // Several included headers, such as document/KUVRADaten.h, are never written. An edge is
    // judged by the path in the include line, so the target need not exist.
    Schreibe(ordner, QStringLiteral("core/Menge.h"), "#pragma once\n#include <QString>\n");
    Schreibe(ordner, QStringLiteral("rules/Fach.h"), "#pragma once\n#include \"core/Menge.h\"\n");
    Schreibe(ordner, QStringLiteral("student/Schueler.h"),
             "#pragma once\n#include \"rules/Fach.h\"\n#include \"settings/Textdaten.h\"\n");
    Schreibe(ordner, QStringLiteral("settings/Textdaten.h"), "#pragma once\n#include \"core/Menge.h\"\n");
    Schreibe(ordner, QStringLiteral("document/KUVRADaten.cpp"),
             "#include \"document/KUVRADaten.h\"\n\n#include \"student/Schueler.h\"\n");
    Schreibe(ordner, QStringLiteral("ui/controls/Menue.cpp"),
             "#include \"ui/core/Fenster.h\"\n#include \"document/KUVRADaten.h\"\n");
    // Two areas of ui meet here. The edge is allowed only because the header's name ends in
    // "Oeffner.h"; any other header of ui/pruefung would make this tree report a violation.
    Schreibe(ordner, QStringLiteral("ui/schueler/Fenster.cpp"),
             "#include \"ui/controls/Menue.h\"\n#include \"ui/pruefung/PruefungOeffner.h\"\n");
    // "Lokal.h" names no folder of src/ and so must not count as an edge.
    Schreibe(ordner, QStringLiteral("app/main.cpp"), "#include \"ui/schueler/Fenster.h\"\n#include \"Lokal.h\"\n");
}
} // namespace

TEST(Schichten, DieQuellenHaltenDieSchichten)
{
    // KUVRA_SRC has to be defined by the build as a string literal, since QStringLiteral takes
    // nothing else. A wrong path does not pass unnoticed: an unreadable folder gives a line of its
    // own, and the list is then not empty.
    const QStringList verstoesse = Schichten::Verstoesse(QStringLiteral(KUVRA_SRC));
    EXPECT_TRUE(verstoesse.isEmpty()) << verstoesse.join(QLatin1Char('\n')).toStdString();
    // One program may hold one definition of a class only: the linker keeps
    // one copy of what two classes of one name emit, for both.
    const QStringList doppelt = Schichten::DoppelteKlassen(QStringLiteral(KUVRA_SRC));
    EXPECT_TRUE(doppelt.isEmpty()) << doppelt.join(QLatin1Char('\n')).toStdString();
}

TEST(Schichten, NurDefinitionenAusserhalbJederKlammerZaehlen)
{
    // Each piece of this text could mislead a reader that counts braces. The quote in 1'000 is a
    // digit separator and opens no character literal, '{' opens no block, and the raw string holds
    // a lone quotation mark. One wrong step would shift the depth and lose or invent the classes
    // that follow. Letzte has no space before its brace and must still be found.
    const QString kopf = QStringLiteral(R"kopf(#pragma once
#include "core/Menge.h"
#define KLASSE(n) class n { }
class Vorwaerts;
struct Zaehler;
class Fenster : public QWidget, private Hilfe<int>
{
    Q_DISABLE_COPY_MOVE(Fenster)
    struct Innen { int a = 1'000; };
    class Auch;
    char z = '{';
};
struct Punkt final { int x; };
struct [[nodiscard]] Ergebnis
{
    QString text = QStringLiteral("class Text { }");
    QString roh = QStringLiteral(R"re(struct Roh { "})re");
};
enum class Farbe { Rot };
enum struct Art : int { A };
template <class T, typename U = int>
class Vorlage
{
};
namespace Raum
{
class Drinnen { };
struct Auch { };
} // namespace Raum
// class Kommentar { };
/* struct Block { }; */
Punkt Mitte(struct Punkt a);
class Letzte{};
struct Fenster::Teil
{
};
)kopf");
    // A nested class defined outside its class is that class's, by its
    // qualified name.
    EXPECT_EQ(Schichten::GlobaleKlassen(kopf),
              (QStringList {"Fenster", "Punkt", "Ergebnis", "Vorlage", "Letzte", "Fenster::Teil"}));
}

TEST(Schichten, ZweiKoepfeMitEinerKlasseWerdenGemeldet)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Grundbaum(ordner);
    // No header of the base tree defines a class, so the report below can stem only from the files
    // added next.
    EXPECT_EQ(Schichten::DoppelteKlassen(ordner.path()), QStringList());
    Schreibe(ordner, QStringLiteral("ui/controls/Bytegrenze.h"),
             "#pragma once\nclass Bytegrenze : public QValidator\n{\n};\n");
    Schreibe(ordner, QStringLiteral("ui/settings/Bytegrenze.h"), "#pragma once\nclass Bytegrenze\n{\n};\n");
    // Declared only, in a namespace, nested or in a source file: no second definition.
    Schreibe(ordner, QStringLiteral("ui/student/Zeile.h"),
             "#pragma once\nclass Bytegrenze;\nnamespace Fach\n{\nclass Bytegrenze { };\n}\n"
             "struct Zeile\n{\n    struct Bytegrenze { };\n};\n");
    // Only headers are read for this check, so a definition in a .cpp file adds no third place to
    // the line.
    Schreibe(ordner, QStringLiteral("ui/student/Zeile.cpp"), "class Bytegrenze { };\n");
    // One line per name, however many headers hold it, with the files in this order: ui/controls
    // before ui/settings.
    EXPECT_EQ(Schichten::DoppelteKlassen(ordner.path()),
              QStringList {QStringLiteral("Bytegrenze: ui/controls/Bytegrenze.h, ui/settings/Bytegrenze.h")});
}

TEST(Schichten, EinBaumDerNurAbwaertsEinbindetIstInOrdnung)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Grundbaum(ordner);
    // The other tree tests rest on this result: were the base tree not free of violations, their
    // expected lists would be too short.
    EXPECT_EQ(Schichten::Verstoesse(ordner.path()), QStringList());
}

TEST(Schichten, EineAufwaertsGerichteteEinbindungWirdGemeldet)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Grundbaum(ordner);
    // The rules reaching up into the student record, as they once did.
    Schreibe(ordner, QStringLiteral("rules/Pruefling.cpp"),
             "#include \"rules/Fach.h\"\n\n#include \"core/Menge.h\"\n#include \"student/Schueler.h\"\n");
    // The line number counts from 1 and includes the blank line: rules/Fach.h is 1, the gap 2,
    // core/Menge.h 3, student/Schueler.h 4. The first two includes, of its own folder and a lower
    // one, are not reported.
    EXPECT_EQ(Schichten::Verstoesse(ordner.path()),
              QStringList {QStringLiteral("rules/Pruefling.cpp:4: rules -> student")});
}

TEST(Schichten, KantenDerTabelle)
{
    struct Fall
    {
        const char* von;
        const char* nach;
        // Decides the result only between two areas of ui: from ui/schueler to ui/pruefung,
        // PruefungFenster.h is refused and PruefungOeffner.h allowed.
        const char* datei;
        bool erlaubt;
    };
    // Most rules stand here from both sides, so a swapped comparison fails. Folders of one layer
    // refuse each other, as settings and blocking do. The rows also place placeholders above
    // document but below forms, lists and exchange: forms may include it, the reverse is refused.
    // A new folder that needs a place of its own should get a row in each direction.
    const Fall faelle[] = {
        {"student", "student", "student/Kurs.h", true},
        {"rules", "core", "core/Menge.h", true},
        {"core", "rules", "rules/Fach.h", false},
        {"settings", "rules", "rules/Fach.h", true},
        {"settings", "blocking", "blocking/Blockungen.h", false},
        {"student", "document", "document/KUVRADaten.h", false},
        {"document", "exams", "exams/Klausurplanungen.h", true},
        {"export", "document", "document/KUVRADaten.h", true},
        {"export", "import", "import/Leser.h", false},
        {"document", "export", "export/Schreiber.h", false},
        {"print", "export", "export/Schreiber.h", true},
        {"print", "ui/core", "ui/core/Fenster.h", false},
        {"ui/core", "print", "print/Seite.h", true},
        {"ui/controls", "ui/core", "ui/core/Fenster.h", true},
        {"ui/core", "ui/controls", "ui/controls/Menue.h", false},
        {"ui/schueler", "ui/controls", "ui/controls/Menue.h", true},
        {"ui/schueler", "ui/pruefung", "ui/pruefung/PruefungFenster.h", false},
        {"ui/schueler", "ui/pruefung", "ui/pruefung/PruefungOeffner.h", true},
        {"ui/core", "ui/schueler", "ui/schueler/Fenster.h", false},
        {"app", "ui/schueler", "ui/schueler/Fenster.h", true},
        {"ui/schueler", "app", "app/KUVRA.h", false},
        {"forms", "placeholders", "placeholders/FormularBausteine.h", true},
        {"lists", "placeholders", "placeholders/FormularBausteine.h", true},
        {"exchange", "placeholders", "placeholders/FormularBausteine.h", true},
        {"ui/selection", "placeholders", "placeholders/FormularBausteine.h", true},
        {"placeholders", "document", "document/KUVRADaten.h", true},
        {"placeholders", "forms", "forms/Auswahlliste.h", false},
        {"placeholders", "lists", "lists/Liste.h", false},
        {"print", "lists", "lists/EinfacheTabelle.h", true},
        {"lists", "print", "print/DruckListenVorlage.h", false},
        {"lists", "forms", "forms/Auswahlliste.h", false},
        {"lists", "document", "document/KUVRADaten.h", true},
        {"document", "lists", "lists/EinfacheTabelle.h", false},
        {"document", "placeholders", "placeholders/FormularBausteine.h", false},
    };
    // EXPECT_EQ does not stop the loop, so one run shows every wrong row, named by its folder and
    // file.
    for (const Fall& f : faelle)
        EXPECT_EQ(Schichten::Erlaubt(QString::fromUtf8(f.von), QString::fromUtf8(f.nach), QString::fromUtf8(f.datei)),
                  f.erlaubt)
            << f.von << " -> " << f.datei;
}

TEST(Schichten, OrdnerEinerDatei)
{
    EXPECT_EQ(Schichten::Ordner(QStringLiteral("student/Schueler.cpp")), QStringLiteral("student"));
    // Below ui/ the folder has two parts, as each area counts on its own.
    EXPECT_EQ(Schichten::Ordner(QStringLiteral("ui/core/Fenster.h")), QStringLiteral("ui/core"));
    // QString compares a null and an empty text as equal, so either passes.
    EXPECT_EQ(Schichten::Ordner(QStringLiteral("CMakeLists.txt")), QString());
}
