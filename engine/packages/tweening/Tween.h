#pragma once

#include "engine/packages/tweening/Ease.h"

#include <cstdint>
#include <functional>

namespace engine
{

// What a tween animates on its target, so that the tweens of one property can be completed
// or killed without the others.
enum class TweenProperty
{
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
    Color,
    Float,
    FillAmount,
    ScrollPosition,
    Value,
};

// A handle on a running tween. It reads as inactive once the tween has completed or been
// killed, and every call on an inactive handle does nothing, so handles may be kept freely.
// Settings are read when the tween starts (after its delay).
class Tween
{
public:
    Tween() = default;

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // Unset takes the default ease (Tweens::SetDefaultEase).
    Tween& SetEase(Ease ease);
    // Seconds to wait before starting; the start value is read when the wait is over.
    Tween& SetDelay(float seconds);
    // Runs on unscaled time instead of scaled time.
    Tween& SetUnscaled(bool unscaled = true);
    // Called once when the tween reaches its end, also through Complete.
    Tween& OnComplete(std::function<void()> callback);

    // Lands on the end value and calls back.
    void Complete();
    // Stops where it is, without the callback (with it, and at the end value, when `complete`).
    void Kill(bool complete = false);

    float duration() const;
    float delay() const;
    Ease ease() const;
    // Seconds run since the delay ended.
    float elapsed() const;

private:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t generation) : m_slot(slot), m_generation(generation) {}
    uint32_t m_slot = 0;
    uint32_t m_generation = 0; // 0: no tween
};

} // namespace engine

// The tweens themselves are made through Tweens.
#include "engine/packages/tweening/Tweens.h"
