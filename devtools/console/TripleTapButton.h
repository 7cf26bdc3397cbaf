#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine
{
class Button;
} // namespace engine

namespace Tazzaroll::DebugConsole
{

// A hidden button that raises its open event after a quick run of taps.
class TripleTapButton : public engine::Behaviour
{
    ENGINE_COMPONENT(TripleTapButton, "Tazzaroll.DebugConsole.TripleTapButton")
public:
    engine::Ref<engine::Button> button;
    float tapInterval = 0.3f;
    int tapCount = 3;
    float lastTapTime = 0.f;
    int tapsRegistered = 0;
    engine::UIEvent<> eventOnOpen{"TripleTapButton.eventOnOpen"};

    void OnButtonClicked();
    // Begins a new run with this tap as its first.
    void ResetTapTracking();

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Tazzaroll::DebugConsole
