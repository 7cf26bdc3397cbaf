#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class GameObject;
} // namespace engine

namespace Tazzaroll
{

// Shows on a booster button the ad-pass icon while the player holds ad passes, else the video
// icon; refreshed when shown and whenever the ad-pass count changes.
class RVOrSkipItIcon : public engine::Behaviour
{
    ENGINE_COMPONENT(RVOrSkipItIcon, "Tazzaroll.RVOrSkipItIcon")
public:
    bool m_isAutoCupsButton = false;
    bool m_isSpeedBoostButton = false;
    engine::Ref<engine::GameObject> skipItVersion;
    engine::Ref<engine::GameObject> rvVersion;

    RVOrSkipItIcon() = default;
    RVOrSkipItIcon(const RVOrSkipItIcon&) = delete;
    ~RVOrSkipItIcon() override { StopListening(); }

    void CheckSkipIts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopListening();

    std::shared_ptr<engine::SharedInt> m_passes;
    engine::EventToken m_passesChanged;
};

} // namespace Tazzaroll
