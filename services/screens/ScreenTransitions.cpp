/*
 * Picks the transition for a screen change by comparing the other screen's type name with the
 * entries in order, falling back to the generic one.
 */
#include "services/screens/ScreenTransitions.h"

#include "services/screens/Screen.h"

namespace VTUserInterface
{

std::shared_ptr<ScreenTransitionData> ScreenTransitions::GetTransitionTo(const Screen* screen) const
{
    // There is no other screen when, for example, the stack was empty.
    if (!screen) return m_genericTransition;
    const std::string_view type = screen->TypeName();
    for (const auto& entry : m_specificTransitions)
        if (!entry.screenTypeString.empty() && entry.screenTypeString == type) return entry.transition;
    return m_genericTransition;
}

} // namespace VTUserInterface
