#pragma once

#include <QString>

namespace sorami {

// Information prompts of a command, shown in the order they arise: a message
// box in the window, a line on stderr in the checker, a list in tests.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual void Inform(const QString &text) = 0;
};

// Prompts nobody sees: a calculation made only for what it shows.
class TSilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

} // namespace sorami
