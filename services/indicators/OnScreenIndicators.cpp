/*
 * Keeps one indicator per registered target and places it each frame after the targets have moved.
 * AddTarget instantiates a template under this object and stores it with its target and callbacks;
 * LateUpdate then passes each entry to SetIndicatorPosition. That step tests visibility, raises
 * the enter and exit callbacks, decides whether to show the indicator, and sets its position,
 * rotation and scale. Flags in each entry carry over between frames and decide whether the
 * indicator jumps or glides. Awake must run before targets are added, since it sets up the camera,
 * the speed and the default template slot.
 */
#include "services/indicators/OnScreenIndicators.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace VTGameCore
{
namespace
{
engine::Ref<OnScreenIndicators> s_instance;
// The comma expression gives the constant a value while registering the hook during static
// initialisation; the hook clears the instance on an engine reset.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { s_instance = nullptr; }), true);

// Viewport coordinates run from 0 to 1, and a point exactly on an edge still counts as on screen.
bool OffScreen(const engine::Vector3& v)
{
    return v.x > 1.f || v.x < 0.f || v.y < 0.f || v.y > 1.f;
}

// Keeps a coordinate at least buffer away from both edges, then moves the origin from the corner
// to the centre. With size 1000 and buffer 50, 1200 becomes 950 and then 450, while 10 becomes 50
// and then -450.
float ClampToEdge(float value, float size, float buffer)
{
    const float clamped = value < buffer ? buffer : std::min(value, size - buffer);
    return clamped - size / 2.f;
}
} // namespace

OnScreenIndicators* OnScreenIndicators::Instance()
{
    return s_instance.Get();
}

void OnScreenIndicators::Awake()
{
    s_instance = this;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Scaling by the screen diagonal makes a glide cover the same share of the screen at any
    // resolution. It is computed once, so a later change of resolution does not alter it.
    m_moveSpeedScaled = std::sqrt(w * w + h * h) * MOVE_SPEED;
    // Slot 0 is reserved for the default model. Both AddTarget overloads write to it without
    // checking that it exists.
    m_indicators.insert(m_indicators.begin(), m_indicatorModel);
    m_targetCamera = engine::Camera::main();
}

void OnScreenIndicators::OnDestroy()
{
    // A newer instance may have taken the place already and must not be cleared by the old one.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void OnScreenIndicators::RegisterIndicatorObject(engine::GameObject* indicatorTemplate)
{
    m_indicators.push_back(indicatorTemplate);
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, engine::GameObject* indicatorTemplate,
                                  bool forceShowOnScreen, Callback enterScreenCallback,
                                  Callback exitScreenCallback)
{
    // Refreshed before the search, so that passing the default model finds slot 0 instead of
    // adding it a second time.
    m_indicators[0] = m_indicatorModel;
    auto found = std::find(m_indicators.begin(), m_indicators.end(), indicatorTemplate);
    if (found == m_indicators.end())
    {
        m_indicators.push_back(indicatorTemplate);
        // push_back may reallocate and invalidate found, so it is taken anew.
        found = m_indicators.end() - 1;
    }
    return AddTarget(target, forceShowOnScreen, static_cast<int>(found - m_indicators.begin()),
                     std::move(enterScreenCallback), std::move(exitScreenCallback));
}

int OnScreenIndicators::AddTarget(engine::GameObject* target, bool forceShowOnScreen, int indicatorModelIndex,
                                  Callback enterScreenCallback, Callback exitScreenCallback)
{
    // The model is a scene value that may be set after creation.
    m_indicators[0] = m_indicatorModel;
    const bool inRange =
        indicatorModelIndex >= 0 && indicatorModelIndex < static_cast<int>(m_indicators.size());
    const engine::GameObject* model =
        inRange ? m_indicators[static_cast<std::size_t>(indicatorModelIndex)] : m_indicatorModel;
    OnScreenIndicatorTargetData data;
    data.target = target;
    // With neither a template nor a default model the entry has no indicator. SetIndicatorPosition
    // then skips it, so its callbacks do not fire either.
    data.indicator = model ? engine::Engine::Instance().Instantiate(model, transform()) : nullptr;
    data.uniqueId = static_cast<int>(m_targetData.size());
    data.forceShowOnScreen = forceShowOnScreen;
    data.EnterScreenCallback = std::move(enterScreenCallback);
    data.ExitScreenCallback = std::move(exitScreenCallback);
    m_targetData.push_back(std::move(data));
    return m_targetData.back().uniqueId;
}

// Removes only the first entry for the target; one added twice needs two calls. Later entries move
// down one place, so list positions obtained earlier no longer fit.
void OnScreenIndicators::RemoveTarget(engine::GameObject* target)
{
    const auto found = std::find_if(m_targetData.begin(), m_targetData.end(),
                                    [&](const auto& data) { return data.target.Get() == target; });
    if (found == m_targetData.end()) return;
    if (auto* indicator = found->indicator.Get()) engine::Destroy(indicator);
    m_targetData.erase(found);
}

void OnScreenIndicators::ClearAllTargets()
{
    for (const auto& data : m_targetData)
        if (auto* indicator = data.indicator.Get()) engine::Destroy(indicator);
    m_targetData.clear();
}

// Takes a position in the list, not a unique id; GetIndicatorIndex converts one to the other.
// After the first of the ids 0, 1, 2 is removed, id 2 sits at position 1. The flag takes effect at
// the next placement.
void OnScreenIndicators::ToggleIndicator(int indicatorIndex, bool isActive)
{
    if (indicatorIndex >= 0 && indicatorIndex < static_cast<int>(m_targetData.size()))
        m_targetData[static_cast<std::size_t>(indicatorIndex)].active = isActive;
}

int OnScreenIndicators::GetIndicatorIndex(int uniqueID) const
{
    for (std::size_t i = 0; i < m_targetData.size(); ++i)
        if (m_targetData[i].uniqueId == uniqueID) return static_cast<int>(i);
    return -1;
}

void OnScreenIndicators::NotificationsCallbacks(bool outOfScreen, OnScreenIndicatorTargetData& data)
{
    if (outOfScreen)
    {
        // Exit is reported only after an enter, so a target that starts off screen raises nothing
        // until it has been seen. Neither flag is reset here, so leaving and returning again does
        // not repeat the callbacks.
        if (!data.outOfScreenNotified && data.onScreenNotified)
        {
            if (data.ExitScreenCallback) data.ExitScreenCallback();
            data.outOfScreenNotified = true;
        }
        return;
    }
    if (!data.onScreenNotified)
    {
        if (data.EnterScreenCallback) data.EnterScreenCallback();
        data.onScreenNotified = true;
    }
}

engine::Vector3 OnScreenIndicators::Vector3Maximize(const engine::Vector3& v)
{
    const float largest = std::max({0.f, v.x, v.y, v.z});
    return v / largest;
}

void OnScreenIndicators::LateUpdate()
{
    if (!m_showing)
    {
        // Hiding skips the placement altogether, so no enter or exit callback is raised while
        // nothing is shown.
        for (const auto& data : m_targetData)
            if (auto* indicator = data.indicator.Get()) indicator->SetActive(false);
        return;
    }
    // A callback may change the list; index it afresh each time.
    for (std::size_t i = 0; i < m_targetData.size(); ++i)
        SetIndicatorPosition(m_targetData[i]);
}

void OnScreenIndicators::SetIndicatorPosition(OnScreenIndicatorTargetData& data)
{
    engine::GameObject* target = data.target.Get();
    engine::GameObject* indicatorObject = data.indicator.Get();
    const engine::Camera* camera = m_targetCamera.Get();
    if (!target || !indicatorObject || !camera) return;

    engine::Vector3 p = target->transform()->position();
    engine::Vector3 v = camera->WorldToViewportPoint(p);
    const bool offScreen = OffScreen(v);

    if (offScreen && m_projectDirection)
    {
        if (data.projectionCalculated)
        {
            // The cached point is a world position and is projected again below, so the indicator
            // still follows a moving camera.
            p = data.projectedPosition;
        }
        else
        {
            // Walks from the target along its forward direction until a point falls on screen, so
            // that the indicator marks where the target is heading. MAX_ITERATIONS bounds the walk
            // when that line does not reach the view.
            const engine::Vector3 step = target->transform()->forward() * m_projectionStep;
            int steps = 0;
            while (OffScreen(camera->WorldToViewportPoint(p)) && steps < MAX_ITERATIONS)
            {
                p = p + step;
                ++steps;
            }
            data.projectedPosition = p;
            // A walk that used up its steps is not cached and is tried again next frame.
            data.projectionCalculated = steps != MAX_ITERATIONS;
        }
        v = camera->WorldToViewportPoint(p);
    }

    // Uses the visibility of the target itself, not that of the projected point now held in v.
    NotificationsCallbacks(offScreen, data);
    if (!offScreen)
    {
        // Coming on screen drops the cached projection, so the next exit computes a new one.
        data.projectionCalculated = false;
        data.wasOnScreen = true;
        data.onceOnScreen = true;
    }

    // In this mode the indicator shows until the target has been on screen once, and goes away
    // when the target leaves.
    if (m_clearOnScreenExit && offScreen && data.onceOnScreen)
    {
        indicatorObject->SetActive(false);
        return;
    }
    if (!offScreen && !data.forceShowOnScreen && !m_clearOnScreenExit)
    {
        indicatorObject->SetActive(false);
        return;
    }

    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    float width = screenW;
    float height = screenH;
    // Positions are local to the parent, so its rectangle sets the units, with screen pixels as
    // the fallback. On a 1920 wide screen with a 960 wide parent, pixel 480 becomes 240, which is
    // -240 from the centre.
    if (engine::Transform* parent = transform()->parent())
        if (const auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
        {
            width = rect->rect().width;
            height = rect->rect().height;
        }
    const engine::Vector3 s = camera->WorldToScreenPoint(p);
    const float x = ClampToEdge(s.x * width / screenW, width, m_edgeBuffer);
    const float y = ClampToEdge(s.y * height / screenH, height, m_edgeBuffer);
    engine::Transform* indicator = indicatorObject->transform();
    const engine::Vector3 goal(x, y, 0.f);
    // An indicator whose target was on screen jumps to its goal, so that it does not glide in from
    // an outdated place; later off-screen frames glide.
    if (data.wasOnScreen)
    {
        indicator->SetLocalPosition(goal);
    }
    else
    {
        // The speed is per second with m_framerateIndependent set, and per frame otherwise.
        const float speed = m_moveSpeedScaled * (m_framerateIndependent ? engine::Time::deltaTime() : 1.f);
        indicator->SetLocalPosition(engine::Vector3::MoveTowards(indicator->localPosition(), goal, speed));
    }

    if (m_rotate)
    {
        const engine::Vector2 flat(x, y);
        const float alpha =
            flat.magnitude() > 0.f ? engine::Vector2::Angle(flat, engine::Vector2(0.f, 1.f)) : 0.f;
        // The angle from straight up has no sign, so sigma supplies the side. A goal at (100, 0)
        // gives a right angle and sigma -1, and the turn about negative Z swings up round to the
        // right.
        const float sigma = x <= 0.f ? 1.f : -1.f;
        indicator->SetLocalRotation(
            engine::Quaternion::AngleAxis(-sigma * alpha, engine::Vector3(0.f, 0.f, -1.f)));
    }

    if (m_scaleWithDistance)
    {
        // Measured from the unclamped screen point as a fraction of the screen: 0 at the centre,
        // 0.5 at the middle of a side edge, more beyond it.
        const engine::Vector2 offset((s.x - screenW / 2.f) / screenW, (s.y - screenH / 2.f) / screenH);
        const float k = std::clamp((m_maxScale - m_minScale) * DOUBLE_SCREEN_SIZE * offset.magnitude(),
                                   m_minScale, m_maxScale);
        // Inverts k, so that indicators shrink with distance. With limits 0.5 and 1.5, the centre
        // clamps k to 0.5 and gives scale 1.5, while a far target has k 1.5 and scale 0.5. The
        // clamp needs m_minScale not above m_maxScale.
        const engine::Vector3 goalScale = engine::Vector3::one() * (m_minScale + m_maxScale - k);
        if (data.wasOnScreen)
            indicator->SetLocalScale(goalScale);
        else
        {
            const engine::Vector3 current = indicator->localScale();
            const engine::Vector3 diff = goalScale - current;
            // The limit is 0.05 squared. Snapping this close to the goal ends the stepping and
            // avoids normalising a zero difference.
            if (diff.sqrMagnitude() <= 0.0025f)
                indicator->SetLocalScale(goalScale);
            else
                indicator->SetLocalScale(current + diff.normalized() * SCALE_SPEED);
        }
    }

    // Applied last, so an indicator that was toggled off is still moved and is in the right place
    // when it returns.
    indicatorObject->SetActive(data.active);
    data.wasOnScreen = false;
}

} // namespace VTGameCore
