/*
 * Small independent behaviours that keep interface elements in step with something else: a
 * followed object, a material value, a text's width, a camera distance or the selected station.
 * Most look up their components once in Start or Awake and then reapply the result every frame,
 * skipping the work while a reference is missing. The button delay runs as a coroutine started on
 * each enable. The panel swap button only raises events and waits to be told which panel is now
 * open.
 */
#include "game/ui/UIUtilityComponents.h"

#include "engine/core/Time.h"
#include "engine/packages/shareddata/SharedEvent.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/CupUpgradePanelController.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"

#include <cmath>

namespace Tazzaroll
{

namespace
{
// Keeps the fractional part, counted upwards from the next lower whole number: 1.25 gives 0.25 and
// -0.25 gives 0.75, so negative scroll speeds work too.
float Wrap(float value)
{
    const float wrapped = value - std::floor(value);
    // A tiny negative value rounds up to exactly 1.
    return wrapped >= 1.f ? 0.f : wrapped;
}
} // namespace

void FollowSceneObjectUI::Start()
{
    // Replaces whatever worldCamera held before with the main camera at start.
    worldCamera = engine::Camera::main();
    canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
}

// Takes the target's position plus offset through viewport and screen space, then back to a world
// point on the parent rectangle's plane. That last step makes the result fit the canvas the
// element lives in.
void FollowSceneObjectUI::LateUpdate()
{
    const engine::Camera* camera = worldCamera.Get();
    const engine::Transform* followed = target.Get();
    if (!camera || !followed) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(followed->position() + offset);
    const engine::Vector3 screen = camera->ViewportToScreenPoint(viewport);
    auto* self = GetComponent<engine::RectTransform>();
    const engine::RectTransform* plane = self ? self->parentRect() : nullptr;
    engine::Vector3 world;
    // If the screen point does not meet the plane, world holds no result and the element keeps its
    // last position.
    if (plane && plane->ScreenPointToWorldPoint(engine::Vector2(screen.x, screen.y), world))
        transform()->SetPosition(world);
}

void FollowUITarget::SetTarget(engine::Transform* target)
{
    uiTarget = target;
}

void FollowUITarget::Update()
{
    if (const engine::Transform* target = uiTarget.Get()) transform()->SetPosition(target->position());
}

void GlowText::Update()
{
    // Written every frame, so a change to textPower shows on the next update without a setter.
    if (vipText && vipText->material()) vipText->material()->SetFloat(GLOW_POWER, textPower);
}

void ScrollingTexture::Start()
{
    image = GetComponent<engine::Image>();
    rectTransform = GetComponent<engine::RectTransform>();
    // A private copy, so other images with the same material do not scroll along.
    if (engine::Image* own = image.Get())
        own->SetMaterial(own->material() ? std::make_shared<engine::Material>(*own->material())
                                         : std::make_shared<engine::Material>("UI/Default"));
}

void ScrollingTexture::Update()
{
    const float dt = engine::Time::deltaTime();
    // With speed 0.5 and a frame of 0.02 s the offset grows by 0.01: 0.995 becomes 1.005 and wraps
    // to 0.005. A full cycle takes two seconds.
    offset.x = Wrap(offset.x + dt * scrollSpeedX);
    offset.y = Wrap(offset.y + dt * scrollSpeedY);
    if (image && image->material()) image->material()->SetMainTextureOffset(offset);
}

void SetTextSpawnUpgradePanel::OnEnable()
{
    // Refreshes on each appearance; if the selected station changes while the panel stays up,
    // UpdateText has to be called.
    UpdateText();
}

void SetTextSpawnUpgradePanel::UpdateText()
{
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    const TrackSystem* track = manager ? manager->GetSelectedTrack() : nullptr;
    // Without a selected track the caption keeps its previous text.
    if (!track || !cupSpawnTimeText) return;
    switch (track->dishType)
    {
    case TrackSystem::DishType::HotCup:
    // Hot and iced cups share one caption.
    case TrackSystem::DishType::IceCup:
        cupSpawnTimeText->SetText(CupUpgradePanelController::CUP_SPAWN_TIME);
        break;
    case TrackSystem::DishType::Plate:
        cupSpawnTimeText->SetText(CupUpgradePanelController::PLATE_SPAWN_TIME);
        break;
    case TrackSystem::DishType::Bowl:
        cupSpawnTimeText->SetText(CupUpgradePanelController::BOWL_SPAWN_TIME);
        break;
    }
}

void TextSizeFitter::Awake()
{
    text = GetComponent<engine::Text>();
    rect = GetComponent<engine::RectTransform>();
}

void TextSizeFitter::Update()
{
    // Recomputed each frame, so the width follows text changes: a preferred width of 120 with a
    // margin of 10 gives 130. The height is not touched.
    if (text && rect)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        text->preferredWidth() + margin);
}

void WaitToEnableButton::Awake()
{
    _button = GetComponent<engine::Button>();
    if (_button) _button->SetInteractable(false);
    if (hideWhenInactive)
    {
        // The group exists only if hideWhenInactive was set by now, which is why the coroutine
        // tests both the flag and the reference.
        _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
        _canvasGroup->SetAlpha(0.f);
    }
}

void WaitToEnableButton::OnEnable()
{
    StartCoroutine(EnableAfterDelay());
}

void WaitToEnableButton::OnDisable()
{
    // Locks the button again on hiding, so the next appearance starts unusable and waits the full
    // delay.
    if (_button) _button->SetInteractable(false);
}

engine::Routine WaitToEnableButton::EnableAfterDelay()
{
    if (hideWhenInactive && _canvasGroup) _canvasGroup->SetAlpha(0.f);
    co_yield engine::WaitForSeconds{enableTime};
    if (_button) _button->SetInteractable(true);
    if (hideWhenInactive && _canvasGroup) _canvasGroup->SetAlpha(1.f);
}

void WorldSpaceCanvasSizer::Start()
{
    canvasRectTransform = GetComponent<engine::RectTransform>();
    mainCamera = engine::Camera::main();
}

void WorldSpaceCanvasSizer::Update()
{
    const engine::Camera* camera = mainCamera.Get();
    engine::RectTransform* rect = canvasRectTransform.Get();
    if (!camera || !rect) return;
    // Scale grows in proportion to distance, cancelling perspective shrinking: at factor 0.01, 10
    // units away gives 0.1 and 20 units gives 0.2.
    const float d = engine::Vector3::Distance(transform()->position(), camera->transform()->position());
    rect->transform()->SetLocalScale(engine::Vector3(d * scaleFactor, d * scaleFactor, 1.f));
}

void SwapToOtherPanelButton::ToggleButton()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
    // Asks for the panel that is not open. The flag is not flipped here; SetToUpgradePanel and
    // SetToMachinesPanel set it, so one of them must run before the next press can swap back.
    const auto& event = machineUpgradePanelOpen ? openUpgradePanelEvent : openMachineUpgradePanelEvent;
    if (event) event->Raise();
}

void SwapToOtherPanelButton::SetToUpgradePanel()
{
    machineUpgradePanelOpen = false;
    // Colour and icons describe where a press leads, not the panel now open: on the upgrade panel
    // the button advertises the machines.
    if (buttonImage) buttonImage->SetColor(colorForSwapToMachines);
    if (upgradeMachineIcon) upgradeMachineIcon->SetActive(true);
    if (questAvailableIcon) questAvailableIcon->SetActive(true);
    if (upgradeStationIcon) upgradeStationIcon->SetActive(false);
    if (upgradesAvailableIcon) upgradesAvailableIcon->SetActive(false);
}

void SwapToOtherPanelButton::SetToMachinesPanel()
{
    machineUpgradePanelOpen = true;
    if (buttonImage) buttonImage->SetColor(colorForSwapToUpgrades);
    if (upgradeStationIcon) upgradeStationIcon->SetActive(true);
    if (upgradesAvailableIcon) upgradesAvailableIcon->SetActive(true);
    if (upgradeMachineIcon) upgradeMachineIcon->SetActive(false);
    if (questAvailableIcon) questAvailableIcon->SetActive(false);
}

} // namespace Tazzaroll
