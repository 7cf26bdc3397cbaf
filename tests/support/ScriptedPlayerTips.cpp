#include "support/ScriptedPlayerTips.h"

#include "engine/packages/shareddata/SharedValue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/spinwheel/SampleProjectSpinManager.h"
#include "game/ui/UIManager.h"

namespace testsupport
{

namespace
{
std::optional<engine::Vector2> Pressable(const engine::GameObject* object)
{
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const auto* rect = object->GetComponent<engine::RectTransform>();
    const auto* button = object->GetComponent<engine::Button>();
    if (!rect || (button && (!button->enabled() || !button->interactable()))) return std::nullopt;
    const engine::Rect area = rect->worldRect();
    return engine::Vector2(area.x + area.width / 2.f, area.y + area.height / 2.f);
}

const engine::GameObject* Child(const engine::GameObject* root, const char* path)
{
    const engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}
} // namespace

std::optional<engine::Vector2> TipScreenAction()
{
    const auto* ui = Tazzaroll::UIManager::instance.Get();
    const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
    if (!ui || !manager) return std::nullopt;
    const engine::GameObject* screen = ui->tipScreen.Get();
    if (ui->spinScreenUp)
    {
        const auto* wheel =
            screen ? screen->GetComponentInChildren<Tazzaroll::SampleProjectSpinManager>() : nullptr;
        if (!wheel || wheel->IsWheelSpinning()) return std::nullopt;
        if (const engine::GameObject* offer = wheel->spinAgainContainer.Get(); offer && offer->activeSelf())
        {
            const bool pass = manager->rvSkipIts && manager->rvSkipIts->Value() > 0;
            return Pressable(Child(offer, pass ? "Watch Button" : "No Thanks Button"));
        }
        return wheel->startButton ? Pressable(wheel->startButton->gameObject()) : std::nullopt;
    }
    if (!manager->controlsActive || !ui->tipMeterButton) return std::nullopt;
    return Pressable(ui->tipMeterButton->gameObject());
}

} // namespace testsupport
