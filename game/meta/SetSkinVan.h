/*
 * Holds four assignable actions, each with a parameterless method that runs it through the shared
 * Run.
 */
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Tazzaroll
{

// Previews one van part's choices; nothing in the game calls it.
class SetSkinVan : public engine::Behaviour
{
    ENGINE_COMPONENT(SetSkinVan, "Tazzaroll.SetSkinVan")
public:
    std::function<void()> SetCheapOption;
    std::function<void()> SetExpensiveOption;
    std::function<void()> SetRVOption;
    std::function<void()> SetNotChosenOption;

    void SetCheapOptionEditor() { Run(SetCheapOption); }
    void SetExpensiveOptionEditor() { Run(SetExpensiveOption); }
    void SetRVOptionEditor() { Run(SetRVOption); }
    void SetNotChosenEditor() { Run(SetNotChosenOption); }

private:
    static void Run(const std::function<void()>& action)
    {
        // Calling an empty std::function throws std::bad_function_call, so an action that was not
        // assigned is skipped.
        if (action) action();
    }
};

} // namespace Tazzaroll
