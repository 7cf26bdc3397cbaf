#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine
{
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Tazzaroll
{

// The HUD's brew-ladder button: the level, the experience meter and a badge while a reached
// level has an unclaimed reward. It stays invisible until the brew ladder has been revealed
// ("Finished Brew Ladder FTUE"), which the first unclaimed reward records; the button then shows
// the next time it is enabled.
class BrewLadderButtonController : public engine::Behaviour
{
    ENGINE_COMPONENT(BrewLadderButtonController, "Tazzaroll.BrewLadderButtonController")
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> brewLadderMeter;
    engine::Ref<engine::GameObject> brewLadderLevelUpIcon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool brewLadderUnlocked = false;

    void UpdateLevelText();
    void UpdateXPBar();
    void CheckUnlockedBrewLadder();
    void UnlockBrewLadder();
    // The button's tap.
    void ClickedBrewLadderButton();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    engine::EventToken m_token;
};

} // namespace Tazzaroll
