#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Hunspell;
class QTextCodec;

// The spell checker of the text areas in which teachers write remarks, notes
// and text modules: one Hunspell dictionary, the words ignored in this run and
// the user's own word list. Without an installed dictionary every word counts
// as right, so the text areas work as before, only without underlines.
//
// Hunspell works in the dictionary's own encoding (the ".aff" file's SET
// line); words are converted on the way in and out, so umlauts and ß are
// checked right whatever the dictionary's encoding.
class Rechtschreibung : public QObject
{
    Q_OBJECT

public:
    // The folders in which installed dictionaries are looked for.
    static QStringList StandardOrdner();
    // The dictionary of the program setting "Rechtschreibung/Woerterbuch"
    // (for example "de_AT"), de_DE without it.
    static QString EingestelltesWoerterbuch();
    // The user's word list, one word a line in UTF-8, in the user's data folder.
    static QString StandardWortliste();

    // Loads the dictionary name (".aff" and ".dic") from the first of the
    // folders that holds both, and the word list from wortliste (which need
    // not exist yet).
    Rechtschreibung(const QStringList& ordner, const QString& name, const QString& wortliste);
    ~Rechtschreibung() override;

    // The program's checker, made on first use from the settings; tests may
    // install their own (nullptr makes the next call load it afresh).
    static Rechtschreibung& Programm();
    static void Setzen(std::unique_ptr<Rechtschreibung> pruefer);

    // True when a dictionary was loaded.
    bool Aktiv() const { return zHunspell != nullptr; }
    QString Woerterbuchdatei() const { return zAffDatei; }

    // Whether a word (letters only, as the text areas' scanner hands them
    // over) is right: in the dictionary, in the word list or ignored. Words
    // the checker does not judge (single letters, abbreviations with capitals
    // after the first letter, words with digits) are right. Answers are cached.
    bool IstRichtig(const QString& wort);
    // Up to anzahl suggestions for a wrong word, best first.
    QStringList Vorschlaege(const QString& wort, qint64 anzahl = 5);

    // The words of the user's word list, in the order of the file.
    QStringList EigeneWoerter() const { return zEigeneWoerter; }

    // Takes the word as right until the program ends.
    void Ignorieren(const QString& wort);
    // Adds the word to the user's word list: a new word is appended to the
    // end of the file, which keeps every byte it had (a missing last line
    // break is added first), also where the list was not read (too large,
    // not in UTF-8); false with the German reason when the list cannot be
    // read or written (the word then still counts as right in this run).
    bool Hinzufuegen(const QString& wort, QString& ursache);
    // Once in a run, after a word was added: that the list on the disk was
    // not read, and why, as a German message; empty otherwise.
    QString HinweisNehmen();

    // Whether the scanner should look at a word at all (see IstRichtig).
    static bool IstZuPruefen(const QString& wort);

signals:
    // The ignored words or the word list changed: highlighted texts are to
    // be checked again.
    void Geaendert();

private:
    std::string Kodieren(const QString& text) const;
    QString Dekodieren(const std::string& text) const;
    void WortlisteLesen();
    bool AnsEndeAnhaengen(const QString& wort, QString& ursache) const;

    std::unique_ptr<Hunspell> zHunspell;
    QTextCodec* zKodierung = nullptr; // nullptr: UTF-8
    QString zAffDatei;
    QString zWortliste;
    QStringList zEigeneWoerter;
    // The same words for the check: Hunspell passes over words longer than
    // it handles, the user's own list never does.
    QSet<QString> zEigeneMenge;
    QSet<QString> zIgnoriert;
    QHash<QString, bool> zErgebnisse;
    // Why the list on the disk was not read (empty when it was, or when
    // there is none), and whether that was said.
    QString zNichtGelesen;
    bool zHinweisGegeben = false;
};
