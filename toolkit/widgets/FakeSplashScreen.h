#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class CanvasGroup;
class Text;
} // namespace engine

namespace DEZarudiza
{

// A loading cover that stays until the level reports that it is generated, then removes its
// own object.
class FakeSplashScreen : public engine::Behaviour
{
    ENGINE_COMPONENT(FakeSplashScreen, "DEZarudiza.FakeSplashScreen")

public:
    static constexpr const char* KEY_LOADING = "LoadingScreen.Loading";

    engine::Ref<engine::Text> m_loadingText;
    // Found on the same object when not set.
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_levelGenerated;
};

} // namespace DEZarudiza
