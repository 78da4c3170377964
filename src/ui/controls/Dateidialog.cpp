#include "ui/controls/Dateidialog.h"

#include "core/Dateitypen.h"
#include "core/Programmordner.h"

#include <QDir>

Dateidialog::Dateidialog(bool speichern, QWidget* parent)
    : QFileDialog(parent)
    , zSpeichern(speichern)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
}

QString Dateidialog::ProgrammOrdner(const QString& name)
{
    return Programmordner::Schreibordner(name);
}

QString Dateidialog::FilterVon(const DateitypPtr& typ)
{
    return Dateitypen::Filter({typ});
}

void Dateidialog::SetzeKnoepfe(const QString& abbrechen, const QString& aktion)
{
    setLabelText(QFileDialog::Reject, abbrechen);
    setLabelText(QFileDialog::Accept, aktion);
}

void Dateidialog::SetzeFilter(const QString& filter)
{
    zFilter = filter;
    setNameFilter(filter);
}

void Dateidialog::SetzeOrdner(const QString& ordner)
{
    zOrdner = ordner;
    setDirectory(ordner);
}

void Dateidialog::SetzeName(const QString& name)
{
    zName = name;
    selectFile(name);
}

void Dateidialog::SetzeHinweis(const QString& hinweis)
{
    zHinweis = hinweis;
}

DateiAnfrage Dateidialog::Anfrage() const
{
    DateiAnfrage anfrage;
    anfrage.Titel = windowTitle();
    anfrage.Nachricht = zHinweis;
    anfrage.Verzeichnis = zOrdner;
    anfrage.Filter = zFilter;
    anfrage.VorgeschlagenerName = zName;
    anfrage.OeffnenKnopf = labelText(QFileDialog::Accept);
    anfrage.AbbrechenKnopf = labelText(QFileDialog::Reject);
    return anfrage;
}

std::optional<QString> Dateidialog::ShowModal()
{
    QString pfad;
    const DateiAnfrage anfrage = Anfrage();
    const bool gewaehlt = zSpeichern ? Dialoge::DateiSpeichern(anfrage, pfad) : Dialoge::DateiOeffnen(anfrage, pfad);
    if (!gewaehlt || pfad.isEmpty())
        return std::nullopt;
    return pfad;
}
