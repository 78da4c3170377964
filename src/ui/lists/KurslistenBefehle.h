#pragma once

#include <Qt>

#include <functional>

class EinfacheTabelle;

// The menu commands of the course lists, bound once at start-up.
namespace KurslistenBefehle
{
// The keys held when a command is chosen come from the source given (the
// application's; without one the keyboard is asked at that moment).
void Binden(std::function<Qt::KeyboardModifiers()> tasten = {});

// "Organisation › Kurslisten ...": a new selection window to show course
// lists; with Alt and Control held the courses show their identifiers.
bool OrgaKursListen();
// "Ablage › Drucken › Kurslisten...": a new selection window to print.
bool DruckenKursliste();
// The list template generator's show command: a new selection window over
// a copy of that one course-list template.
bool VorlageZeigen(const EinfacheTabelle& vorlage);
} // namespace KurslistenBefehle
