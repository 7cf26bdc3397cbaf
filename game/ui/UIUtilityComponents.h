#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine
{
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
template <typename... Args> class SharedEvent;
} // namespace engine

namespace Tazzaroll
{

// Keeps an interface element over an object of the 3D scene, after the frame has moved it.
class FollowSceneObjectUI : public engine::Behaviour
{
    ENGINE_COMPONENT(FollowSceneObjectUI, "Tazzaroll.FollowSceneObjectUI")
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> worldCamera;
    engine::Ref<engine::Canvas> canvas;
    engine::Vector3 offset;

protected:
    void Start() override;
    void LateUpdate() override;
};

// Keeps an element on another element's world position while that one lives.
class FollowUITarget : public engine::Behaviour
{
    ENGINE_COMPONENT(FollowUITarget, "Tazzaroll.FollowUITarget")
public:
    engine::Ref<engine::Transform> uiTarget;

    void SetTarget(engine::Transform* target);

protected:
    void Update() override;
};

// Drives the glow of a text's material.
class GlowText : public engine::Behaviour
{
    ENGINE_COMPONENT(GlowText, "Tazzaroll.GlowText")
public:
    static constexpr const char* GLOW_POWER = "_GlowPower";

    engine::Ref<engine::Text> vipText;
    float textPower = 0.f;

protected:
    void Update() override;
};

// Scrolls an image's texture. The offset wraps within [0, 1) on each axis: a texture repeats with
// period 1, so the look is the same and the value never grows out of float precision.
class ScrollingTexture : public engine::Behaviour
{
    ENGINE_COMPONENT(ScrollingTexture, "Tazzaroll.ScrollingTexture")
public:
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 offset;

protected:
    void Start() override;
    void Update() override;
};

// Names the selected station's dish in the spawn-time caption.
class SetTextSpawnUpgradePanel : public engine::Behaviour
{
    ENGINE_COMPONENT(SetTextSpawnUpgradePanel, "Tazzaroll.SetTextSpawnUpgradePanel")
public:
    engine::Ref<engine::Text> cupSpawnTimeText;

    void UpdateText();

protected:
    void OnEnable() override;
};

// Widens an element to its text plus a margin.
class TextSizeFitter : public engine::Behaviour
{
    ENGINE_COMPONENT(TextSizeFitter, "Tazzaroll.TextSizeFitter")
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rect;
    float margin = 0.f;

protected:
    void Awake() override;
    void Update() override;
};

// A button that becomes usable only a moment after each appearance, so a tap meant for what was
// there before does not press it.
class WaitToEnableButton : public engine::Behaviour
{
    ENGINE_COMPONENT(WaitToEnableButton, "Tazzaroll.WaitToEnableButton")
public:
    engine::Ref<engine::Button> _button;
    float enableTime = 0.5f;
    bool hideWhenInactive = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EnableAfterDelay();
};

// Scales a world-space canvas with its distance to the camera, so it keeps its apparent size.
class WorldSpaceCanvasSizer : public engine::Behaviour
{
    ENGINE_COMPONENT(WorldSpaceCanvasSizer, "Tazzaroll.WorldSpaceCanvasSizer")
public:
    engine::Ref<engine::Camera> mainCamera;
    float scaleFactor = 0.01f;
    engine::Ref<engine::RectTransform> canvasRectTransform;

protected:
    void Start() override;
    void Update() override;
};

// Swaps the station panel between the station upgrades and the machine upgrades.
class SwapToOtherPanelButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SwapToOtherPanelButton, "Tazzaroll.SwapToOtherPanelButton")
public:
    engine::Ref<engine::Image> buttonImage;
    engine::Color colorForSwapToMachines = engine::Color::white();
    engine::Color colorForSwapToUpgrades = engine::Color::white();
    engine::Ref<engine::GameObject> upgradeMachineIcon;
    engine::Ref<engine::GameObject> upgradeStationIcon;
    engine::Ref<engine::GameObject> questAvailableIcon;
    engine::Ref<engine::GameObject> upgradesAvailableIcon;
    bool machineUpgradePanelOpen = false;
    std::shared_ptr<engine::SharedEvent<>> openMachineUpgradePanelEvent;
    std::shared_ptr<engine::SharedEvent<>> openUpgradePanelEvent;

    void ToggleButton();
    void SetToUpgradePanel();
    void SetToMachinesPanel();
};

} // namespace Tazzaroll
