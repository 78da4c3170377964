#pragma once

// The menu commands of the import and export windows, bound once at start-up.
namespace Austauschbefehle
{
void Binden();

// "Ablage › Importieren › CSV-Daten": a new import window each time; without
// an open document there is nothing to import into.
bool ImportCSV();
// "Ablage › Importieren › Schild-Daten": shows the SchILD import window
// modally and returns when it has closed; without an open document there is
// nothing to import into.
bool ImportSchild();
// "Ablage › Exportieren › Schild/ASDPC": shows the SchILD export window (not
// modal), the open one when there is one.
bool ExportSchild();
// "Ablage › Exportieren › Allgemein": shows the general export window (not
// modal), the open one when there is one.
bool ExportAllgemein();
// "Ablage › KUVRAlite › vorbereiten" and "einlesen": each shows its one
// window (not modal), the open one when there is one; without an open
// document nothing happens.
bool KUVRAliteVorbereiten();
bool KUVRAliteEinlesen();
// "Ablage › Datenaustausch" (Ctrl+D): shows the data-exchange window, the
// open one when there is one; a new one that finds the learning periods
// incomplete says so and is not shown.
bool Datenaustausch();
// "Ablage › Notenlisten › vorbereiten": a new preparation window each time.
// "einlesen": shows the one import window application-modal, the open one
// when there is one. Without an open document nothing happens.
bool NotenlistenVorbereiten();
bool NotenlistenEinlesen();
// "Ablage › Importieren › KUVRA-Daten": shows the one document-import window
// application-modal, the open one when there is one.
bool ImportKUVRA();
} // namespace Austauschbefehle
