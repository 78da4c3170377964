#pragma once

#include <QString>

#include <memory>

// The spoken outcome of the automatic blocking. The program speaks through
// the system's speech engine when one is installed and stays silent where
// none is; tests install a speaker of their own that records what was said.
class Sprecher
{
public:
    virtual ~Sprecher() = default;
    // Speaks the text after whatever is being spoken already.
    virtual void Sprechen(const QString& text) = 0;
};

namespace Sprachausgabe
{
// Installs the speaker; nullptr restores the system's speech output.
void Setzen(std::shared_ptr<Sprecher> sprecher);
void Sprechen(const QString& text);
} // namespace Sprachausgabe
