#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace VTUserInterface
{

class Screen;

// The intro and outro of one screen change; editor content.
struct ScreenTransitionData
{
    bool hasIntro = false;
    std::string introAnimation;
    float waitBeforeIntroTime = 0.f; // scaled seconds before the intro starts
    bool hasOutro = false;
    std::string outroAnimation;
    float stayAliveAfterOutroTime = 0.f; // scaled seconds between the outro's end and destruction
};

// A screen's table of transitions: one per type of the screen it comes from or goes to, and a
// generic one for every other case.
class ScreenTransitions : public engine::Behaviour
{
    ENGINE_COMPONENT(ScreenTransitions, "VTUserInterface.ScreenTransitions")
public:
    struct SpecificTransition
    {
        std::string screenTypeString; // full type name of the other screen
        std::shared_ptr<ScreenTransitionData> transition;
    };

    const std::shared_ptr<ScreenTransitionData>& GenericTransition() const { return m_genericTransition; }
    void SetGenericTransition(std::shared_ptr<ScreenTransitionData> transition)
    {
        m_genericTransition = std::move(transition);
    }
    std::vector<SpecificTransition>& GetSpecificTransitions() { return m_specificTransitions; }

    // The first specific entry naming the other screen's type; the generic one otherwise.
    std::shared_ptr<ScreenTransitionData> GetTransitionTo(const Screen* screen) const;

private:
    std::shared_ptr<ScreenTransitionData> m_genericTransition;
    std::vector<SpecificTransition> m_specificTransitions;
};

} // namespace VTUserInterface
