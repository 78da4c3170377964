#pragma once

// What the menu enabling reads of the program's state each time the menu bar
// is brought up to date. The application reads it from the model; tests give
// their own.
struct MenueZustand
{
    // A document is open.
    bool DokumentGeoeffnet = false;
    // The open document has unsaved changes.
    bool Geaendert = false;
    // The current half-year has a blocking marked current.
    bool AktuelleBlockung = false;
    // A blocking, teachers, timetable or exam-planning window is open.
    bool OrganisationsfensterGeoeffnet = false;

    // The state of the running program.
    static MenueZustand AusModell();
};
