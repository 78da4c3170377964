#pragma once

// The menu commands of the blocking area, bound once at start-up.
namespace Blockungsbefehle
{
void Binden();

// "Organisation › Blocken": shows the blocking window, the open one or a new
// one; without an open document there is nothing to block.
bool OrgaBlocken();
// "Organisation › Übersicht": a new overview of the current half-year's
// current blocking, the document's own.
bool OrgaUebersicht();
} // namespace Blockungsbefehle
