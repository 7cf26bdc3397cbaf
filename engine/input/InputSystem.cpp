/*
 * Collects injected events in a queue and applies them at the start of a frame, so that what game
 * code reads stays the same through that frame. OnFrameStart first clears the last frame's edges
 * and finished touches, then passes the queue through Apply, and last derives the emulated mouse
 * from the touches. Each finger, each key and the mouse as a whole is a channel that takes at most
 * one state change per frame. Whatever follows a second change on a channel waits for the next
 * frame, so a quick press and release is never lost.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine
{

InputSystem::Pending& InputSystem::Queue(Kind kind, int id)
{
    // The reference points into the queue's vector, so it must be filled in before another event
    // is queued.
    Pending& e = m_queue.emplace_back();
    e.kind = kind;
    e.id = id;
    return e;
}

InputSystem::Pending& InputSystem::Queue(Kind kind, int id, Vector2 position)
{
    Pending& e = Queue(kind, id);
    e.position = position;
    e.hasPosition = true;
    return e;
}

void InputSystem::BeginTouch(int fingerId, Vector2 position)
{
    Queue(Kind::TouchBegin, fingerId, position);
}
void InputSystem::MoveTouch(int fingerId, Vector2 position)
{
    Queue(Kind::TouchMove, fingerId, position);
}
// Without a position the touch ends where it was last seen.
void InputSystem::EndTouch(int fingerId)
{
    Queue(Kind::TouchEnd, fingerId);
}
void InputSystem::EndTouch(int fingerId, Vector2 position)
{
    Queue(Kind::TouchEnd, fingerId, position);
}
void InputSystem::CancelTouch(int fingerId)
{
    Queue(Kind::TouchCancel, fingerId);
}
void InputSystem::SetMousePosition(Vector2 position)
{
    Queue(Kind::MouseMove, 0, position);
}
void InputSystem::PressMouseButton(int button)
{
    Queue(Kind::MouseDown, button);
}
void InputSystem::ReleaseMouseButton(int button)
{
    Queue(Kind::MouseUp, button);
}
void InputSystem::PressKey(KeyCode key)
{
    Queue(Kind::KeyDown, static_cast<int>(key));
}
void InputSystem::ReleaseKey(KeyCode key)
{
    Queue(Kind::KeyUp, static_cast<int>(key));
}
void InputSystem::SetAxis(std::string name, float value)
{
    Pending& e = Queue(Kind::Axis, 0);
    e.value = value;
    e.axis = std::move(name);
}

// The first number keeps the groups apart, so finger 5 and a key with code 5 do not hold each
// other up. Axis events get group 0, which is exempt from deferral: several values for one axis in
// a frame all apply and the last one wins.
InputSystem::Channel InputSystem::ChannelOf(const Pending& e)
{
    switch (e.kind)
    {
    case Kind::TouchBegin:
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
        return {1, e.id};
    case Kind::MouseMove:
    case Kind::MouseDown:
    case Kind::MouseUp:
        // One channel for the whole mouse, so that a position queued after a deferred
        // release is deferred with it.
        return {2, 0};
    case Kind::KeyDown:
    case Kind::KeyUp:
        return {3, e.id};
    case Kind::Axis:
        break;
    }
    return {0, 0};
}

// Transitions are the events that begin or end something and so use up a channel's one change per
// frame. Moves and axis values may repeat freely within it.
bool InputSystem::IsTransition(Kind kind)
{
    switch (kind)
    {
    case Kind::TouchBegin:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
    case Kind::MouseDown:
    case Kind::MouseUp:
    case Kind::KeyDown:
    case Kind::KeyUp:
        return true;
    default:
        return false;
    }
}

Touch* InputSystem::FindTouch(int fingerId)
{
    auto it = std::find_if(m_touches.begin(), m_touches.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == m_touches.end() ? nullptr : &*it;
}

void InputSystem::OnFrameStart()
{
    // A finished touch stays listed for the frame that reports its end and goes here, before the
    // queue is applied, so the same finger id can begin again in this frame.
    std::erase_if(m_touches, [](const Touch& t)
                  { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : m_touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    for (ButtonState& b : m_mouse)
        b.down = b.up = false;
    m_emulated.down = m_emulated.up = false;
    m_keysDown.clear();
    m_keysUp.clear();

    std::vector<Pending> later;
    std::set<Channel> changed, blocked;
    for (Pending& e : m_queue)
    {
        const Channel channel = ChannelOf(e);
        const bool hasChannel = channel.first != 0;
        // Once one event of a channel is put off, all later ones follow it, moves included.
        // Otherwise a move belonging to the next touch would act on the touch that has yet to end.
        if (hasChannel && blocked.contains(channel))
        {
            later.push_back(std::move(e));
            continue;
        }
        // Example: down, up and down of one key queued together. The first down applies now, the
        // up is put off and blocks the channel, and the second down waits behind it. The game sees
        // down, up, down in three successive frames.
        if (IsTransition(e.kind) && changed.contains(channel))
        {
            blocked.insert(channel);
            later.push_back(std::move(e));
            continue;
        }
        // An event that Apply turns down leaves the channel unchanged, so a repeated key-down does
        // not delay the key-up after it.
        if (Apply(e) && IsTransition(e.kind)) changed.insert(channel);
    }
    m_queue = std::move(later);
    // Runs after the whole queue, because it reads the final phases and positions of this frame's
    // touches.
    UpdateEmulatedMouse();
}

// Answers whether the event was accepted. A refused one is dropped, not queued again.
bool InputSystem::Apply(const Pending& e)
{
    switch (e.kind)
    {
    case Kind::TouchBegin:
    {
        if (FindTouch(e.id) || m_ignoredFingers.contains(e.id)) return false;
        // With multi-touch off, a finger that lands while another touch is listed is ignored until
        // it lifts, even if the first finger leaves earlier. A touch ending in this same frame
        // still counts as listed.
        if (!m_multiTouch && !m_touches.empty())
        {
            m_ignoredFingers.insert(e.id);
            return false;
        }
        const double now = Time::realtimeSinceStartupAsDouble();
        const float radius = kMultiTapInches * (Screen::dpi() > 0.f ? Screen::dpi() : 160.f);
        // Measured from the end of the last touch to the start of this one, in time and distance.
        // Each quick tap near the last raises the count: 1, 2, 3. The radius is in inches, with
        // 160 dpi assumed when the screen's is unknown.
        const bool repeat = now - m_lastTapTime <= kMultiTapSeconds &&
                            Vector2::Distance(e.position, m_lastTapPosition) <= radius;
        Touch t;
        t.fingerId = e.id;
        t.phase = TouchPhase::Began;
        t.position = e.position;
        t.tapCount = repeat ? m_lastTapCount + 1 : 1;
        m_touches.push_back(t);
        return true;
    }
    case Kind::TouchMove:
    case Kind::TouchEnd:
    case Kind::TouchCancel:
    {
        if (m_ignoredFingers.contains(e.id))
        {
            // The end or cancel lifts the ban, so the finger's next touch can be accepted.
            if (e.kind != Kind::TouchMove) m_ignoredFingers.erase(e.id);
            return false;
        }
        Touch* t = FindTouch(e.id);
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // An end or cancel queued without a position must not move the touch to the event's unset
        // one.
        if (e.hasPosition && !(e.position.x == t->position.x && e.position.y == t->position.y))
        {
            // A touch that began in this frame keeps the phase Began and a zero delta, though its
            // position follows the move. Later moves add up: from x 10 to 15 to 22 in one frame
            // gives a delta of 12.
            if (t->phase != TouchPhase::Began)
            {
                t->deltaPosition += e.position - t->position;
                t->phase = TouchPhase::Moved;
            }
            t->position = e.position;
        }
        if (e.kind == Kind::TouchMove) return true;
        t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        // Only a real end is remembered for counting taps; a cancelled touch leaves the earlier
        // record alone.
        if (e.kind == Kind::TouchEnd)
        {
            m_lastTapTime = Time::realtimeSinceStartupAsDouble();
            m_lastTapPosition = t->position;
            m_lastTapCount = t->tapCount;
        }
        return true;
    }
    case Kind::MouseMove:
        m_mousePosition = e.position;
        m_mousePresent = true;
        return true;
    case Kind::MouseDown:
    case Kind::MouseUp:
    {
        if (e.id < 0 || e.id >= kMouseButtons) return false;
        m_mousePresent = true;
        ButtonState& b = m_mouse[static_cast<size_t>(e.id)];
        const bool press = e.kind == Kind::MouseDown;
        // Pressing a held button or releasing a free one gives no edge.
        if (b.held == press) return false;
        b.held = press;
        (press ? b.down : b.up) = true;
        return true;
    }
    case Kind::KeyDown:
    {
        const auto key = static_cast<KeyCode>(e.id);
        // A repeated key-down for a held key is refused here, so GetKeyDown answers true only for
        // the first.
        if (!m_keysHeld.insert(key).second) return false;
        m_keysDown.insert(key);
        return true;
    }
    case Kind::KeyUp:
    {
        const auto key = static_cast<KeyCode>(e.id);
        if (!m_keysHeld.erase(key)) return false;
        m_keysUp.insert(key);
        return true;
    }
    case Kind::Axis:
        m_axes[e.axis] = e.value;
        return true;
    }
    return false;
}

// Lets one finger, the primary, act as mouse button 0. It keeps that role until it lifts; other
// fingers do not move the mouse meanwhile.
void InputSystem::UpdateEmulatedMouse()
{
    if (!m_simulateMouse) return;
    if (m_primaryFinger >= 0)
    {
        const Touch* t = FindTouch(m_primaryFinger);
        if (!t)
        {
            m_primaryFinger = -1; // cannot happen while the queue keeps order; stay safe
            m_emulated.held = false;
        }
        else
        {
            if (!m_primarySuppressed) m_mousePosition = t->position;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)
            {
                // A suppressed finger lifts without an up edge, since the reset has already
                // dropped its press.
                if (!m_primarySuppressed)
                {
                    m_emulated.held = false;
                    m_emulated.up = true;
                }
                m_primaryFinger = -1;
                m_primarySuppressed = false;
            }
        }
    }
    // This also runs when the primary lifted just above, so a finger that began in the same frame
    // takes over at once. Button 0 then reports both up and down in that frame.
    if (m_primaryFinger >= 0) return;
    for (const Touch& t : m_touches)
    {
        if (t.phase != TouchPhase::Began) continue;
        m_primaryFinger = t.fingerId;
        m_mousePosition = t.position;
        m_emulated.held = true;
        m_emulated.down = true;
        break;
    }
}

void InputSystem::SetSimulateMouseWithTouches(bool enabled)
{
    m_simulateMouse = enabled;
    if (!enabled)
    {
        // The emulated button is dropped without an up edge. After switching on again, a finger
        // already resting on the screen is not picked up; only a new touch is.
        m_emulated = {};
        m_primaryFinger = -1;
        m_primarySuppressed = false;
    }
}

bool InputSystem::GetMouseButton(int button) const
{
    if (button < 0 || button >= kMouseButtons) return false;
    return m_mouse[static_cast<size_t>(button)].held || (button == 0 && m_emulated.held);
}

bool InputSystem::GetMouseButtonDown(int button) const
{
    if (button < 0 || button >= kMouseButtons) return false;
    return m_mouse[static_cast<size_t>(button)].down || (button == 0 && m_emulated.down);
}

bool InputSystem::GetMouseButtonUp(int button) const
{
    if (button < 0 || button >= kMouseButtons) return false;
    return m_mouse[static_cast<size_t>(button)].up || (button == 0 && m_emulated.up);
}

bool InputSystem::anyKey() const
{
    // A touch counts as a key through the emulated button.
    return !m_keysHeld.empty() || m_emulated.held ||
           std::any_of(m_mouse.begin(), m_mouse.end(), [](const ButtonState& b) { return b.held; });
}

bool InputSystem::anyKeyDown() const
{
    return !m_keysDown.empty() || m_emulated.down ||
           std::any_of(m_mouse.begin(), m_mouse.end(), [](const ButtonState& b) { return b.down; });
}

float InputSystem::GetAxis(const std::string& name) const
{
    auto it = m_axes.find(name);
    return it == m_axes.end() ? 0.f : it->second;
}

void InputSystem::ResetInputAxes()
{
    // Axis names stay known with value 0; held keys and buttons are forgotten, so their later
    // releases are refused and give no up edge.
    for (auto& [name, value] : m_axes)
        value = 0.f;
    m_keysHeld.clear();
    m_keysDown.clear();
    m_keysUp.clear();
    m_mouse = {};
    m_emulated = {};
    // The touches themselves remain. The primary finger keeps its role but no longer moves or
    // releases the mouse, and no other finger takes over until it lifts.
    if (m_primaryFinger >= 0) m_primarySuppressed = true;
}

} // namespace engine
