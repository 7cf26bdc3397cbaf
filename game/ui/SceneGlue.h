#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine
{
class Canvas;
class CanvasScaler;
class SplineMesh;
class SplineObjectPlacer;
class GameObject;
class Image;
class Text;
template <typename T> class SharedValue;
using SharedInt = SharedValue<int>;
} // namespace engine

namespace Tazzaroll
{

// A tap target of the 3D scene: a press whose ray from the main camera first hits this
// object's collider runs the callback, once per press.
class SpriteButton : public engine::Behaviour
{
    ENGINE_COMPONENT(SpriteButton, "Tazzaroll.SpriteButton")
public:
    engine::Event<> m_onClickCallback;

    void ButtonPressed();

protected:
    void Update() override;
};

// Repeats an action while an interface element is held.
class TouchAndHold : public engine::Behaviour
{
    ENGINE_COMPONENT(TouchAndHold, "Tazzaroll.TouchAndHold")
public:
    float m_touchHoldDelay = 0.5f;
    float m_upgradeRepeatRate = 0.1f;
    engine::Event<> m_onHoldEvent;
    bool m_isHolding = false;

    void OnPointerDown();
    void OnPointerUp();
    void PerformHoldAction();

private:
    engine::Routine RepeatHoldAction();
    engine::Coroutine m_repeat;
};

// Raises the event of the entry that a shared int selects.
class CheckIntEvents : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckIntEvents, "Tazzaroll.CheckIntEvents")
public:
    struct IntEvent
    {
        engine::Event<> _event;
    };
    std::shared_ptr<engine::SharedInt> _intScriptableData;
    std::vector<IntEvent> _intEvents;

    void CheckInt();

protected:
    void OnEnable() override { CheckInt(); }
};

class EventOnAwake : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnAwake, "Tazzaroll.EventOnAwake")
public:
    engine::Event<> eventOnAwake;

protected:
    void Awake() override { eventOnAwake.Raise(); }
};

class EventOnEnable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnEnable, "Tazzaroll.EventOnEnable")
public:
    engine::Event<> eventOnEnable;

protected:
    void OnEnable() override { eventOnEnable.Raise(); }
};

// Raised when enabled, as its scene bindings expect.
class EventOnDisable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventOnDisable, "Tazzaroll.EventOnDisable")
public:
    engine::Event<> eventOnDisable;

protected:
    void OnEnable() override { eventOnDisable.Raise(); }
};

class EventsOnDisable : public engine::Behaviour
{
    ENGINE_COMPONENT(EventsOnDisable, "Tazzaroll.EventsOnDisable")
public:
    engine::Event<> EventOnDisable;

protected:
    void OnDisable() override { EventOnDisable.Raise(); }
};

class UpdateTextBaseOnIntScriptableData : public engine::Behaviour
{
    ENGINE_COMPONENT(UpdateTextBaseOnIntScriptableData, "Tazzaroll.UpdateTextBaseOnIntScriptableData")
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<engine::SharedInt> data;
    bool addDelay = false;
    float delayAmount = 0.f;

    void UpdateText();
    engine::Routine WaitAndUpdateText();

protected:
    void Start() override;
};

// The screen's shape, read once at creation.
class AspectRatioDetector : public engine::Behaviour
{
    ENGINE_COMPONENT(AspectRatioDetector, "Tazzaroll.AspectRatioDetector")
public:
    enum class AspectRatio
    {
        Normal = 0,
        Skinny = 1,
        Tablet = 2,
    };

    static engine::Ref<AspectRatioDetector> instance;
    AspectRatio currentAspectRatio = AspectRatio::Normal;
    engine::Ref<engine::CanvasScaler> canvasScaler;

    void GetAspectRatio();

protected:
    void Awake() override;
};

class CheckIfAndroidOrIOS : public engine::Behaviour
{
    ENGINE_COMPONENT(CheckIfAndroidOrIOS, "Tazzaroll.CheckIfAndroidOrIOS")

protected:
    void OnEnable() override;
};

class DestroyIfDuplicate : public engine::Behaviour
{
    ENGINE_COMPONENT(DestroyIfDuplicate, "Tazzaroll.DestroyIfDuplicate")

protected:
    void Awake() override;
};

class ScrolledThisFrame : public engine::Behaviour
{
    ENGINE_COMPONENT(ScrolledThisFrame, "Tazzaroll.ScrolledThisFrame")
public:
    void Scrolled();
};

// Switches its canvas to draw over everything while the van window is up.
class VanUICanvasHelper : public engine::Behaviour
{
    ENGINE_COMPONENT(VanUICanvasHelper, "Tazzaroll.VanUICanvasHelper")
public:
    engine::Ref<engine::Canvas> m_canvas;

    void ChangeCanvasMode(bool isVanUIActive);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Runs a belt's look along its spline: both clip ends grow and wrap back to 0 on their own.
class AnimateSplineConveyor : public engine::Behaviour
{
    ENGINE_COMPONENT(AnimateSplineConveyor, "Tazzaroll.AnimateSplineConveyor")
public:
    engine::Ref<engine::SplineMesh> spline;
    engine::Ref<engine::SplineObjectPlacer> _objectController;
    float speed = 1.f;

protected:
    void Update() override;
};

// The gold look of the tip wheel and back.
class ConvertToGoldVariation : public engine::Behaviour
{
    ENGINE_COMPONENT(ConvertToGoldVariation, "Tazzaroll.ConvertToGoldVariation")
public:
    std::vector<engine::Ref<engine::Image>> slices;
    engine::Color goldColor1;
    engine::Color goldColor2;
    engine::Ref<engine::GameObject> goldenCenter;
    std::vector<engine::Ref<engine::Image>> backLayers;
    std::vector<engine::Color> backLayerGoldenColors;
    engine::Ref<engine::GameObject> bannerGO;
    engine::Ref<engine::GameObject> text;
    std::vector<engine::Color> originalColors;
    std::vector<engine::Color> backLayerOriginalColors;

    void ConvertToGold();
    void ConvertBack();

protected:
    void Awake() override;
};

} // namespace Tazzaroll
