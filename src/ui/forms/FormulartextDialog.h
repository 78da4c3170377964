#pragma once

#include "forms/Bausteinzuordnung.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <vector>

class Formular;
class ListenZeichner;
class Listenfeld;
class QPushButton;

// "Bausteine zuordnen": after a form file has been read whose form carries
// copies of text modules, global text modules or if-then modules, the user
// drags each copy onto one of the document's modules, below them as a new
// module, or back. "OK" applies the mapping to the form and the document,
// "Abbrechen" stops the opening of the form. Each family has a pair of lists:
// the document list (module, hidden copy index, assigned copy) and the form
// list (waiting copy, hidden copy index).
class FormulartextDialog : public QDialog
{
public:
    // Builds the window and fills it from the form and the open document;
    // it is not shown.
    explicit FormulartextDialog(Formular& formular, QWidget* parent = nullptr);
    ~FormulartextDialog() override;

    // What the designer calls after reading a form: a form that carries
    // copies shows the dialog modally. Whether the opening of the form goes
    // on (always for a form without copies).
    static bool Zuordnen(Formular& formular);

    // The drag types, sent from the form list to the document list and back.
    static QString Hintyp(Bausteinzuordnung::Familie familie);
    static QString Ruecktyp(Bausteinzuordnung::Familie familie);

    // Another form: its initial mapping replaces every change made so far.
    void Eintragen(Formular& formular);
    // Fills the six lists afresh from the form and the document.
    void Update();

    // The row a drop at height y (from the top of the list's rows) lands on;
    // the row count or more below the last row.
    static qint64 DropPosition(const Listenfeld& liste, qint64 y);

    Listenfeld* DokumentListe(Bausteinzuordnung::Familie familie) const { return zDokument[familie]; }
    Listenfeld* FormularListe(Bausteinzuordnung::Familie familie) const { return zFormularliste[familie]; }
    const Bausteinzuordnung& Zuordnung() const { return zZuordnung; }

    void PushButtonOK_Pressed();
    void PushButtonAbbrechen_Pressed();
    void PushUebernehmen_Pressed();

    // A drop on a list of the family: the payload of the drag and the height
    // of the drop point in the list's rows.
    void DropAufDokument(Bausteinzuordnung::Familie familie, const QByteArray& daten, qint64 y);
    void DropAufFormular(Bausteinzuordnung::Familie familie, const QByteArray& daten);

protected:
    // The window ends through its buttons only: Escape and closing do nothing.
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Aufbauen();
    void Anzeigen();

    Formular* zFormular;
    Bausteinzuordnung zZuordnung;
    std::array<Listenfeld*, Bausteinzuordnung::Familien> zDokument {};
    std::array<Listenfeld*, Bausteinzuordnung::Familien> zFormularliste {};
    // The cell painters of the lists: white cells, black text, and the row
    // lines of the form lists.
    std::vector<std::unique_ptr<ListenZeichner>> zZeichner;
    bool zSchliessen = false;
};
