/*
 * Pairs each tracked object with its indicator in a record that also holds the projection result,
 * the on-screen history and the two callbacks. AddTarget and RemoveTarget work by object, while
 * ToggleIndicator works by index. All records share one vector and one camera reference, so
 * switching the camera or the showing flag concerns every target at once.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine
{
class Camera;
class GameObject;
} // namespace engine

namespace VTGameCore
{

// One indicator per tracked world object on a UI layer, clamped to the container's edge while
// the object is off screen, with one-time callbacks when a target first enters and later
// leaves the screen. The single live one is published in Instance at creation.
class OnScreenIndicators : public engine::Behaviour
{
    ENGINE_COMPONENT(OnScreenIndicators, "VTGameCore.OnScreenIndicators")
public:
    static constexpr int MAX_ITERATIONS = 1000;
    static constexpr float SCALE_SPEED = 0.05f;
    static constexpr float MOVE_SPEED = 0.005f;
    static constexpr float DOUBLE_SCREEN_SIZE = 2.0f;

    using Callback = std::function<void()>;

    struct OnScreenIndicatorTargetData
    {
        engine::Ref<engine::GameObject> target;
        engine::Ref<engine::GameObject> indicator;
        int uniqueId = 0;
        engine::Vector3 projectedPosition;
        bool projectionCalculated = false;
        bool onceOnScreen = false;
        // Entering and leaving have separate flags, so that having sent one notice does not block
        // the other.
        bool onScreenNotified = false;
        bool outOfScreenNotified = false;
        bool forceShowOnScreen = false;
        // Starts true, so a new record counts as previously on screen before anything has been
        // checked.
        bool wasOnScreen = true;
        bool active = true;
        // Both callbacks may be empty, since AddTarget defaults them to nullptr; calling an empty
        // std::function throws, so test it first.
        Callback EnterScreenCallback;
        Callback ExitScreenCallback;
    };

    static OnScreenIndicators* Instance();

    void RegisterIndicatorObject(engine::GameObject* indicatorTemplate);
    int AddTarget(engine::GameObject* target, engine::GameObject* indicatorTemplate, bool forceShowOnScreen,
                  Callback enterScreenCallback = nullptr, Callback exitScreenCallback = nullptr);
    int AddTarget(engine::GameObject* target, bool forceShowOnScreen, int indicatorModelIndex,
                  Callback enterScreenCallback = nullptr, Callback exitScreenCallback = nullptr);
    void RemoveTarget(engine::GameObject* target);
    void ClearAllTargets();
    void SetTargetCamera(engine::Camera* camera) { m_targetCamera = camera; }
    // Show and Hide flip only this flag; the records and their own active flags keep their state.
    void Show() { m_showing = true; }
    void Hide() { m_showing = false; }
    void ToggleIndicator(int indicatorIndex, bool isActive);
    // Ids and indices are both plain int, so the compiler will not catch one passed for the other.
    int GetIndicatorIndex(int uniqueID) const;
    void NotificationsCallbacks(bool outOfScreen, OnScreenIndicatorTargetData& data);
    static engine::Vector3 Vector3Maximize(const engine::Vector3& v);

    // Refers to the live vector: references to its elements can dangle once a target is added or
    // removed.
    const std::vector<OnScreenIndicatorTargetData>& targetData() const { return m_targetData; }

    // Scene values.
    engine::GameObject* m_indicatorModel = nullptr;
    bool m_rotate = false;
    bool m_clearOnScreenExit = false;
    bool m_projectDirection = false;
    bool m_scaleWithDistance = false;
    bool m_framerateIndependent = false;
    float m_edgeBuffer = 50.f;
    float m_projectionStep = 1.f;
    float m_maxScale = 2.f;
    float m_minScale = 1.f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void SetIndicatorPosition(OnScreenIndicatorTargetData& data);

    float m_moveSpeedScaled = 0.f;
    bool m_showing = true;
    std::vector<OnScreenIndicatorTargetData> m_targetData;
    // Plain pointers: erasing an entry here does not destroy the object.
    std::vector<engine::GameObject*> m_indicators;
    engine::Ref<engine::Camera> m_targetCamera;
};

} // namespace VTGameCore
