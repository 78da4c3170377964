#pragma once

// The menu command of the list template generator, bound once at start-up.
namespace ListenGeneratorBefehle
{
void Binden();
// "Ablage › Listen": opens the generator, or brings the open one to the front.
bool AblageListen();
} // namespace ListenGeneratorBefehle
