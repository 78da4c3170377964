#pragma once

#include "core/Dialoge.h"
#include "core/Dateityp.h"

#include <QFileDialog>

#include <optional>

// The base of the typed file dialogs: a non-native file dialog whose type
// filter, button captions, title, first folder and suggested name or prompt
// are fixed by the derived class's constructor. It is shown through the
// program's dialog seam, so tests answer it; a dialog serves one use.
class Dateidialog : public QFileDialog
{
    Q_OBJECT

public:
    // The chosen file, or none when the user cancelled.
    std::optional<QString> ShowModal();

    // What the constructor set, as the seam receives it.
    DateiAnfrage Anfrage() const;
    bool Speichern() const { return zSpeichern; }
    QString Ordner() const { return zOrdner; }
    QString VorgeschlagenerName() const { return zName; }
    QString Hinweis() const { return zHinweis; }
    QString Filter() const { return zFilter; }

    // The program's folder of that name to open and save in ("Formulare",
    // "Export"), as Programmordner::Schreibordner gives it.
    static QString ProgrammOrdner(const QString& name);
    // The dialog name filter of a file type: its name and extensions.
    static QString FilterVon(const DateitypPtr& typ);

protected:
    Dateidialog(bool speichern, QWidget* parent);

    // In the order in which the dialogs set them.
    void SetzeKnoepfe(const QString& abbrechen, const QString& aktion);
    void SetzeFilter(const QString& filter);
    void SetzeOrdner(const QString& ordner);
    void SetzeName(const QString& name);
    void SetzeHinweis(const QString& hinweis);

private:
    bool zSpeichern;
    QString zFilter;
    QString zOrdner;
    QString zName;
    QString zHinweis;
};
