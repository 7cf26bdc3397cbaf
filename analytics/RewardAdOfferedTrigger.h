#pragma once

#include "engine/scene/Component.h"

namespace VTAnalytics::Analytics
{

// Counts a reward-ad offer into the open "ad_reward_offered" event when the component starts
// or is enabled, as its switches say, or when bound to a button or an animation.
class RewardAdOfferedTrigger : public engine::Behaviour
{
    ENGINE_COMPONENT(RewardAdOfferedTrigger, "VTAnalytics.Analytics.RewardAdOfferedTrigger")
public:
    bool m_triggerOnStart = false;
    bool m_triggerOnEnable = false;

    void IncrementCounter();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace VTAnalytics::Analytics
