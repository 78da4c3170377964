#pragma once

#include "core/Menge.h"

// Set algebra on two sets; both arguments stay unchanged.
namespace MengenOperationen
{
// The elements of a that b contains, in the order of a, each once.
std::shared_ptr<Menge> Durchschnitt(const Menge& a, const Menge& b);
// The elements of a that b does not contain, in the order of a, each once.
std::shared_ptr<Menge> Differenz(const Menge& a, const Menge& b);
// True when b contains every element of a (true for an empty a).
bool Teilmenge(const Menge& a, const Menge& b);
// Subset both ways; order and repetition do not matter.
bool Gleich(const Menge& a, const Menge& b);
// True when b contains no element of a (true for an empty a).
bool Disjunkt(const Menge& a, const Menge& b);
} // namespace MengenOperationen
