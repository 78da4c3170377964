#pragma once

// The desktop's secret store (Secret Service or KWallet) as the keeper of the
// default mail account's password, where the program was built with it and
// the desktop runs one; otherwise the password is asked for each time.
namespace Schluesselbund
{
// Installs the store as the default mail account's; does nothing in a build
// without it.
void Installieren();
} // namespace Schluesselbund
