#pragma once

#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine
{

// The engine's input: tests and the front end queue raw events here at any time; at the
// start of each frame (before every other system) the queue is swapped in and becomes
// what `Input` answers for that frame.
//
// A press and its release queued for the same frame are split over two frames: the press
// shows this frame (down), the release the next (up). So a quick tap never hides its down
// from code that only looks for one of them. The same holds for touches (Began, then
// Ended) and keys.
class InputSystem final : public EngineSystem
{
public:
    static constexpr int kOrder = std::numeric_limits<int>::min();
    static constexpr int kMouseButtons = 3;
    // Two taps count as one multi-tap when they are this close in time and place.
    static constexpr double kMultiTapSeconds = 0.5;
    static constexpr float kMultiTapInches = 0.25f;

    int Order() const override { return kOrder; }
    void OnFrameStart() override;

    // ---- injection (takes effect at the next frame start) ----
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId);
    void EndTouch(int fingerId, Vector2 position);
    void CancelTouch(int fingerId);
    void SetMousePosition(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void SetAxis(std::string name, float value);
    size_t PendingEventCount() const { return m_queue.size(); }

    // ---- this frame's state, as `Input` reports it ----
    const std::vector<Touch>& touches() const { return m_touches; }
    Vector2 mousePosition() const { return m_mousePosition; }
    bool mousePresent() const { return m_mousePresent; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKey(KeyCode key) const { return m_keysHeld.contains(key); }
    bool GetKeyDown(KeyCode key) const { return m_keysDown.contains(key); }
    bool GetKeyUp(KeyCode key) const { return m_keysUp.contains(key); }
    bool anyKey() const;
    bool anyKeyDown() const;
    float GetAxis(const std::string& name) const;

    bool multiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }
    bool simulateMouseWithTouches() const { return m_simulateMouse; }
    void SetSimulateMouseWithTouches(bool enabled);

    // Axes back to zero and every held key and button released without an up, so that
    // nothing pressed before carries over; a finger that stays down no longer drives the
    // mouse button.
    void ResetInputAxes();

private:
    enum class Kind
    {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        Axis,
    };
    struct Pending
    {
        Kind kind = Kind::Axis;
        int id = 0; // finger, mouse button or key code
        Vector2 position;
        bool hasPosition = false;
        float value = 0.f;
        std::string axis;
    };
    struct ButtonState
    {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    // Events on one channel keep their order; a channel changes state once per frame.
    using Channel = std::pair<int, int>;

    Pending& Queue(Kind kind, int id);
    Pending& Queue(Kind kind, int id, Vector2 position);
    static Channel ChannelOf(const Pending& e);
    static bool IsTransition(Kind kind);
    bool Apply(const Pending& e);
    Touch* FindTouch(int fingerId);
    void UpdateEmulatedMouse();

    std::vector<Pending> m_queue;
    std::vector<Touch> m_touches;
    std::set<int> m_ignoredFingers; // extra fingers while multi-touch is off
    std::array<ButtonState, kMouseButtons> m_mouse{};
    ButtonState m_emulated;
    int m_primaryFinger = -1;
    bool m_primarySuppressed = false;
    Vector2 m_mousePosition;
    bool m_mousePresent = false;
    std::set<KeyCode> m_keysHeld, m_keysDown, m_keysUp;
    std::map<std::string, float, std::less<>> m_axes;
    bool m_multiTouch = true;
    bool m_simulateMouse = true;
    double m_lastTapTime = -1e9;
    Vector2 m_lastTapPosition;
    int m_lastTapCount = 0;
};

} // namespace engine
