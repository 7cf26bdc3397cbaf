/*
 * Small scene components that tie input, shared values and game events to what is on screen.
 * Presses and holds raise events, an integer picks an event or fills a text, and canvases follow
 * the screen's shape or the van interface. The conveyor moves its clip range each frame, and the
 * gold variation swaps colours and puts back those it stored in Awake. The components do not call
 * one another; some reach the rest of the game through GameManagerInGame or GameplayEvents.
 */
#include "game/ui/SceneGlue.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/packages/shareddata/SharedValue.h"
#include "engine/packages/splines/SplineMesh.h"
#include "engine/packages/splines/SplineObjectPlacer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/glue/GameplayEvents.h"
#include "game/simulation/GameManagerInGame.h"

#include <string>

namespace Tazzaroll
{

namespace
{
constexpr float SKINNY_FROM = 1.87f;
// The band from 1.33 up to, but not including, 1.34 is meant to be narrow: it holds the 4:3 shape,
// whose ratio is 1.333.
constexpr float TABLET_FROM = 1.33f;
constexpr float TABLET_BELOW = 1.34f;
constexpr float MATCH_SKINNY = 0.5f;
constexpr float MATCH_HEIGHT = 1.f;
} // namespace

engine::Ref<AspectRatioDetector> AspectRatioDetector::instance;

void SpriteButton::Update()
{
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // Only the nearest hit among all colliders presses, and it can be this button's only where
    // the ray meets one of its own colliders; the scene-wide cast is left to the buttons it does.
    bool meetsOwnCollider = false;
    for (const engine::Collider* own : gameObject()->GetComponents<engine::Collider>())
    {
        engine::RaycastHit ownHit;
        if (own->Raycast(ray, ownHit, engine::Mathf::Infinity))
        {
            meetsOwnCollider = true;
            break;
        }
    }
    if (!meetsOwnCollider) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit)) return;
    // Every button casts the same ray; only the one it hits answers.
    if (hit.collider && hit.collider->gameObject() == gameObject()) ButtonPressed();
}

void SpriteButton::ButtonPressed()
{
    m_onClickCallback.Raise();
}

void TouchAndHold::OnPointerDown()
{
    m_isHolding = true;
    // The handle is kept because the routine loops without an end of its own; OnPointerUp stops
    // it.
    m_repeat = StartCoroutine(RepeatHoldAction());
}

void TouchAndHold::OnPointerUp()
{
    m_isHolding = false;
    StopCoroutine(m_repeat);
}

engine::Routine TouchAndHold::RepeatHoldAction()
{
    // The first event waits for the hold delay and later ones for the repeat rate. With 0.5 and
    // 0.1 seconds, a hold raises it at about 0.5, 0.6 and 0.7, and a tap shorter than 0.5 raises
    // none.
    co_yield engine::WaitForSeconds{m_touchHoldDelay};
    while (true)
    {
        PerformHoldAction();
        co_yield engine::WaitForSeconds{m_upgradeRepeatRate};
    }
}

void TouchAndHold::PerformHoldAction()
{
    if (m_isHolding) m_onHoldEvent.Raise();
}

void CheckIntEvents::CheckInt()
{
    if (!_intScriptableData) return;
    const int v = _intScriptableData->Value();
    // The value is used as an index: with three entries, 0 to 2 raise their event, and 3 or -1
    // raise nothing.
    if (v >= 0 && v < static_cast<int>(_intEvents.size())) _intEvents[v]._event.Raise();
}

// The text is written once, at the start or after the delay; a later change of the value shows
// only after another call to UpdateText.
void UpdateTextBaseOnIntScriptableData::Start()
{
    if (addDelay)
        StartCoroutine(WaitAndUpdateText());
    else
        UpdateText();
}

void UpdateTextBaseOnIntScriptableData::UpdateText()
{
    if (text && data) text->SetText(std::to_string(data->Value()));
}

engine::Routine UpdateTextBaseOnIntScriptableData::WaitAndUpdateText()
{
    co_yield engine::WaitForSeconds{delayAmount};
    UpdateText();
}

void AspectRatioDetector::Awake()
{
    instance = this;
    GetAspectRatio();
}

void AspectRatioDetector::GetAspectRatio()
{
    // A width of zero would make the division meaningless, so the earlier ratio and scaler setting
    // stay.
    if (engine::Screen::width() <= 0) return;
    // Height over width, cast first because integer division would drop the fraction. With a
    // scaler set, 2400 by 1080 gives 2.22 and Skinny, 1920 by 1080 gives 1.78 and Normal, and 2048
    // by 1536 gives 1.333 and Tablet.
    const float r =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (r >= SKINNY_FROM)
    {
        currentAspectRatio = AspectRatio::Skinny;
        if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(MATCH_SKINNY);
    }
    else if (canvasScaler)
    {
        currentAspectRatio = r >= TABLET_FROM && r < TABLET_BELOW ? AspectRatio::Tablet : AspectRatio::Normal;
        canvasScaler->SetMatchWidthOrHeight(MATCH_HEIGHT);
    }
}

void CheckIfAndroidOrIOS::OnEnable()
{
    // Turns its object off whenever it is enabled, on every platform.
    gameObject()->SetActive(false);
}

void DestroyIfDuplicate::Awake()
{
    // An event system on this same object does not count, or the object would destroy itself with
    // no duplicate about. One found elsewhere is kept, and this object goes.
    for (engine::EventSystem* system : engine::FindObjectsOfType<engine::EventSystem>())
        if (system->gameObject() != gameObject())
        {
            engine::Destroy(gameObject());
            return;
        }
}

void ScrolledThisFrame::Scrolled()
{
    if (GameManagerInGame* manager = GameManagerInGame::instance.Get()) manager->tappingUIButtons = true;
}

void VanUICanvasHelper::Awake()
{
    m_canvas = gameObject()->GetComponent<engine::Canvas>();
    GameplayEvents::VanUIActive.Add([this](bool active) { ChangeCanvasMode(active); }, this);
}

void VanUICanvasHelper::OnDestroy()
{
    // The handler captures this, so it must leave the event before the component dies; a later
    // raise would otherwise call into a destroyed object.
    GameplayEvents::VanUIActive.RemoveOwner(this);
}

void VanUICanvasHelper::ChangeCanvasMode(bool isVanUIActive)
{
    if (m_canvas)
        m_canvas->SetRenderMode(isVanUIActive ? engine::RenderMode::ScreenSpaceOverlay
                                              : engine::RenderMode::ScreenSpaceCamera);
}

namespace
{
// Each end on its own: at 0.99 it starts again from 0, then grows.
template <typename Clipped> void RunClip(Clipped* clipped, float step)
{
    if (!clipped) return;
    double from = clipped->clipFrom();
    double to = clipped->clipTo();
    // Compared as floats because 0.99f widened to double lies slightly above 0.99, so a stored
    // 0.99 would miss the test. The ends wrap apart and drop any excess: with a step of 0.01, a
    // range of 0.5 to 0.99 becomes 0.51 to 0.01.
    if (static_cast<float>(from) >= 0.99f) from = 0;
    if (static_cast<float>(to) >= 0.99f) to = 0;
    clipped->SetClipFrom(from + step);
    clipped->SetClipTo(to + step);
}
} // namespace

void AnimateSplineConveyor::Update()
{
    // Scaled by the frame time, so speed is clip length per second at any frame rate; spline and
    // placed objects share the step and advance together.
    const float step = speed * engine::Time::deltaTime();
    RunClip(spline.Get(), step);
    RunClip(_objectController.Get(), step);
}

void ConvertToGoldVariation::Awake()
{
    // An unset slice or layer still gets an entry, white, so that both colour lists keep the same
    // indices as the objects ConvertBack restores.
    originalColors.clear();
    for (const auto& slice : slices)
        originalColors.push_back(slice ? slice->color() : engine::Color::white());
    backLayerOriginalColors.clear();
    for (const auto& layer : backLayers)
        backLayerOriginalColors.push_back(layer ? layer->color() : engine::Color::white());
}

void ConvertToGoldVariation::ConvertToGold()
{
    // Even slices take goldColor1 and odd ones goldColor2; an unset slice still counts, so its
    // neighbours keep their colours.
    for (std::size_t i = 0; i < slices.size(); ++i)
        if (slices[i]) slices[i]->SetColor(i % 2 == 0 ? goldColor1 : goldColor2);
    if (goldenCenter) goldenCenter->SetActive(true);
    // Bounded by the shorter list: with five layers and three golden colours, the last two layers
    // stay as they are.
    for (std::size_t i = 0; i < backLayers.size() && i < backLayerGoldenColors.size(); ++i)
        if (backLayers[i]) backLayers[i]->SetColor(backLayerGoldenColors[i]);
    if (bannerGO) bannerGO->SetActive(true);
    if (text) text->SetActive(false);
}

void ConvertToGoldVariation::ConvertBack()
{
    // The colours are those stored in Awake, so a slice added to the list later has none to return
    // to and is left alone.
    for (std::size_t i = 0; i < slices.size() && i < originalColors.size(); ++i)
        if (slices[i]) slices[i]->SetColor(originalColors[i]);
    for (std::size_t i = 0; i < backLayers.size() && i < backLayerOriginalColors.size(); ++i)
        if (backLayers[i]) backLayers[i]->SetColor(backLayerOriginalColors[i]);
    if (goldenCenter) goldenCenter->SetActive(false);
    if (bannerGO) bannerGO->SetActive(false);
    if (text) text->SetActive(true);
}

} // namespace Tazzaroll
