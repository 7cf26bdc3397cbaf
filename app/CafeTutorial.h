#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/tutorial/FTUEController.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Tazzaroll
{
class CafeContent;
class GameManagerInGame;
class UIManager;
} // namespace Tazzaroll

namespace tazzaroll::app
{

// What the tutorial's builders share: the tutorial canvas above the HUD and the café's windows,
// its controller, and the café's interface whose controls the steps lift.
struct TutorialParts
{
    engine::Transform* canvas = nullptr;
    Tazzaroll::FTUEController* controller = nullptr;
    Tazzaroll::UIManager* ui = nullptr;
    const Tazzaroll::CafeContent* content = nullptr;
};

// The tutorial of the café: its controller and one window per step, the lifted controls'
// destination. Built last, once the HUD and the windows whose controls the steps lift exist.
void BuildCafeTutorial(engine::GameObject& root, Tazzaroll::UIManager& ui,
                       const Tazzaroll::CafeContent* content);

// A step's window on the tutorial canvas, hidden and registered for the step. It covers the
// screen; `dimmed` gives it a dim backdrop that takes every tap besides those of what the step
// lifts into it, else taps pass through to the café. The step's instruction (the café's tutorial
// texts) stands at `textPosition`.
engine::GameObject* StepWindow(const TutorialParts& parts, Tazzaroll::FTUEController::FTUEType type,
                               bool dimmed, engine::Vector2 textPosition = engine::Vector2(0.f, 420.f));

// Asks for the steps that no part of the game asks for, each at the first moment its text fits,
// and closes those that no part closes once the player did what they point at
// (app/CafeTutorialMoments.cpp). It lives on the tutorial's canvas.
class TutorialMoments : public engine::Behaviour
{
    ENGINE_COMPONENT(TutorialMoments, "Tazzaroll.App.TutorialMoments")
    using FTUEType = Tazzaroll::FTUEController::FTUEType;

protected:
    void Update() override;

private:
    void UpgradeMoments(Tazzaroll::FTUEController& tutorial, Tazzaroll::UIManager& ui,
                        Tazzaroll::GameManagerInGame& manager);
    void StationMoments(Tazzaroll::GameManagerInGame& manager);
    void QuestMoments(Tazzaroll::FTUEController& tutorial, Tazzaroll::UIManager& ui,
                      Tazzaroll::GameManagerInGame& manager);
    void ScreenMoments(Tazzaroll::FTUEController& tutorial, Tazzaroll::UIManager& ui,
                       Tazzaroll::GameManagerInGame& manager);
    bool Seen(FTUEType type) const;
    bool Up(FTUEType type) const;
    // Seen and no longer up.
    bool Done(FTUEType type) const;
    static void Ask(FTUEType type);
    static void Close(FTUEType type);
    static bool Queued(const Tazzaroll::FTUEController& tutorial, FTUEType type);
};

// The windows, controls and indicators of the café's own steps (belts, boosters, machines, cup
// counter): app/CafeTutorialCafe.cpp.
void BuildTutorialCafeSteps(const TutorialParts& parts);
// Those of the steps of the screens around the café (tip meter, quests, skills, van, shop,
// sleeve shop, ad passes, brew ladder, race): app/CafeTutorialMeta.cpp.
void BuildTutorialMetaSteps(const TutorialParts& parts);

} // namespace tazzaroll::app
