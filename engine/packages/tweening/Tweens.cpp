/*
 * Builds the tweens that game code asks for and hands them to TweenManager. Each factory checks
 * its target, wraps the end value in a track that can read and write one property, and files it
 * under a key and a TweenProperty, by which Kill and IsTweening find it later. The tracks hold raw
 * pointers and rely on the manager checking the target before it calls them. Starting a tween does
 * not end an earlier one on the same property: both write each step and the later one lands last,
 * so callers kill the old one first where that matters.
 */
#include "engine/packages/tweening/Tweens.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/packages/tweening/TweenManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine
{

namespace
{
constexpr float kTwoPi = 6.2831853f;
constexpr float kDegrees = 0.017453292f;

// Not clamped, so eases that overshoot carry through: from 0 to 10 at t = 1.1 gives 11.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
{
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
Color Lerp(const Color& a, const Color& b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Position, local position or local scale of a transform, without indirection: the common case.
class TransformTrack final : public detail::TweenTrack
{
public:
    TransformTrack(Transform* target, TweenProperty property, const Vector3& to)
        : m_target(target), m_property(property), m_to(to)
    {
    }
    // Runs when the delay is over, so the way starts from wherever the target is by then, not from
    // where it was when the tween was made.
    void Begin() override { m_from = Read(); }
    void Apply(float eased, float) override { Write(Lerp(m_from, m_to, eased)); }
    // Writes the end value itself, since a + (b - a) can miss b by a rounding error.
    void Finish() override { Write(m_to); }

private:
    Vector3 Read() const
    {
        switch (m_property)
        {
        case TweenProperty::Position:
            return m_target->position();
        case TweenProperty::LocalPosition:
            return m_target->localPosition();
        // Every property other than the two positions is treated as the local scale, here and in
        // Write, so a new property needs its own case in both.
        default:
            return m_target->localScale();
        }
    }
    void Write(const Vector3& v) const
    {
        switch (m_property)
        {
        case TweenProperty::Position:
            m_target->SetPosition(v);
            break;
        case TweenProperty::LocalPosition:
            m_target->SetLocalPosition(v);
            break;
        default:
            m_target->SetLocalScale(v);
            break;
        }
    }
    Transform* m_target;
    TweenProperty m_property;
    Vector3 m_from;
    Vector3 m_to;
};

// Turns a transform from its rotation at Begin to a fixed one, in local or world space. The
// unclamped slerp lets overshooting eases swing past the end, as Lerp does for the other tracks.
class RotationTrack final : public detail::TweenTrack
{
public:
    RotationTrack(Transform* target, bool local, const Quaternion& to)
        : m_target(target), m_local(local), m_to(to)
    {
    }
    void Begin() override { m_from = m_local ? m_target->localRotation() : m_target->rotation(); }
    void Apply(float eased, float) override { Write(Quaternion::SlerpUnclamped(m_from, m_to, eased)); }
    void Finish() override { Write(m_to); }

private:
    void Write(const Quaternion& q) const
    {
        if (m_local)
            m_target->SetLocalRotation(q);
        else
            m_target->SetRotation(q);
    }
    Transform* m_target;
    bool m_local;
    Quaternion m_from;
    Quaternion m_to;
};

// Any value read and written through functions.
template <typename T> class ValueTrack final : public detail::TweenTrack
{
public:
    // T needs a Lerp overload declared above this class and a default constructor for m_from. The
    // getter is called once, at Begin; after that only the setter runs, so changes made to the
    // value by others are overwritten at the next step.
    ValueTrack(std::function<T()> get, std::function<void(const T&)> set, const T& to)
        : m_get(std::move(get)), m_set(std::move(set)), m_to(to)
    {
    }
    void Begin() override { m_from = m_get(); }
    void Apply(float eased, float) override { m_set(Lerp(m_from, m_to, eased)); }
    void Finish() override { m_set(m_to); }

private:
    std::function<T()> m_get;
    std::function<void(const T&)> m_set;
    T m_from{};
    T m_to;
};

// Swings the local scale around its start in a sine wave that dies away, and ends where it began.
// It follows linear time, so the tween's ease has no effect on it.
class PunchTrack final : public detail::TweenTrack
{
public:
    // Vibrato counts swings per second: 10 over 0.5 seconds gives 5 swings. At least one swing is
    // made, so a vibrato of 1 over 0.2 seconds gives 1 and not 0.2.
    PunchTrack(Transform* target, const Vector3& strength, float duration, int vibrato, float elasticity)
        : m_target(target), m_strength(strength),
          m_swings(std::max(1.f, static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.f))),
          m_elasticity(std::clamp(elasticity, 0.f, 1.f))
    {
    }
    void Begin() override { m_start = m_target->localScale(); }
    void Apply(float, float linear) override
    {
        // The factor (1 - linear) fades the swing to nothing at the end, even when the number of
        // swings is not whole. With one swing, linear 0.25 gives 0.75 and linear 0.75 gives -0.25.
        float swing = (1.f - linear) * std::sin(kTwoPi * m_swings * linear);
        // Elasticity scales only the backward half of each swing: at 0.5 the -0.25 becomes -0.125,
        // and at 0 the scale never goes to the other side of its start.
        if (swing < 0.f) swing *= m_elasticity;
        m_target->SetLocalScale(m_start + m_strength * swing);
    }
    void Finish() override { m_target->SetLocalScale(m_start); }

private:
    Transform* m_target;
    Vector3 m_strength;
    float m_swings;
    float m_elasticity;
    Vector3 m_start;
};

// Moves the local position through a list of random offsets around its start and back again, in
// equal shares of linear time. Like the punch it ignores the ease.
class ShakeTrack final : public detail::TweenTrack
{
public:
    // Vibrato counts jumps per second, rounded to a whole number: 10 over 0.25 seconds is 2.5 and
    // gives 3. With a count of 1 the only jump is the one home, so without snapping the target
    // stays at its start.
    ShakeTrack(Transform* target, float duration, const Vector3& strength, int vibrato, float randomness,
               bool snapping, bool fadeOut)
        : m_target(target), m_strength(strength),
          m_count(std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.f))))),
          m_randomness(std::clamp(randomness, 0.f, 180.f)), m_snapping(snapping), m_fadeOut(fadeOut)
    {
    }
    void Begin() override
    {
        m_start = m_target->localPosition();
        // One offset per jump, each direction turned from the last, the last jump home.
        m_points.clear();
        float yaw = Random::Range(0.f, 360.f);
        float pitch = Random::Range(-90.f, 90.f);
        for (int i = 0; i < m_count - 1; ++i)
        {
            if (i > 0)
            {
                // Each jump turns half way round plus a random part, so the target crosses its
                // start instead of drifting to one side. Randomness 0 gives exact opposites; 180
                // lets the yaw point anywhere. The yaw may grow without limit, as only its sine
                // and cosine are used, while the pitch is kept between straight down and straight
                // up.
                yaw += Random::Range(-m_randomness, m_randomness) + 180.f;
                pitch = std::clamp(-pitch + Random::Range(-m_randomness, m_randomness) * 0.5f, -90.f, 90.f);
            }
            // Fading shrinks the offsets in even steps: with a count of 4 the sizes are 1, 0.75
            // and 0.5, and the fourth point is home.
            const float size = m_fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(m_count) : 1.f;
            // A unit direction from yaw and pitch, with y as the vertical axis. Strength then
            // scales it per axis, so a strength of 0 in z keeps the shake in the xy plane.
            const Vector3 direction(std::cos(yaw * kDegrees) * std::cos(pitch * kDegrees),
                                    std::sin(pitch * kDegrees),
                                    std::sin(yaw * kDegrees) * std::cos(pitch * kDegrees));
            m_points.push_back(Vector3::Scale(direction, m_strength) * size);
        }
        m_points.push_back(Vector3::zero());
    }
    void Apply(float, float linear) override
    {
        const float at = linear * static_cast<float>(m_count);
        // With a count of 4, linear 0.375 gives 1.5: index 1, half way from point 0 to point 1.
        // The minimum covers a linear value that rounds up to 1, where the index would otherwise
        // run past the last point.
        const int index = std::min(static_cast<int>(at), m_count - 1);
        const Vector3 from = index == 0 ? Vector3::zero() : m_points[static_cast<size_t>(index - 1)];
        Vector3 p =
            m_start + Lerp(from, m_points[static_cast<size_t>(index)], at - static_cast<float>(index));
        // Rounds the final position and not the offset, so a start that is off the whole-number
        // grid is snapped as well. Finish puts the exact start back.
        if (m_snapping) p = Vector3(std::round(p.x), std::round(p.y), std::round(p.z));
        m_target->SetLocalPosition(p);
    }
    void Finish() override { m_target->SetLocalPosition(m_start); }

private:
    Transform* m_target;
    Vector3 m_strength;
    int m_count;
    float m_randomness;
    bool m_snapping;
    bool m_fadeOut;
    Vector3 m_start;
    std::vector<Vector3> m_points;
};

// Moves to the end position in hops. The path follows the ease while the arcs follow linear time,
// so the hops take equally long whatever the ease.
class JumpTrack final : public detail::TweenTrack
{
public:
    JumpTrack(Transform* target, const Vector3& to, float power, int jumps, bool local)
        : m_target(target), m_to(to), m_power(power), m_jumps(std::max(1, jumps)), m_local(local)
    {
    }
    void Begin() override { m_from = m_local ? m_target->localPosition() : m_target->position(); }
    void Apply(float eased, float linear) override
    {
        const float hop = linear * static_cast<float>(m_jumps);
        // f is the way through the current hop, and 4f(1 - f) is a parabola that is 0 at both ends
        // and 1 in the middle. With two jumps, linear 0.25 gives f = 0.5 and the full height of
        // `power`; linear 0.5 gives f = 0, a landing on the path.
        const float f = hop - std::floor(hop);
        Vector3 p = Lerp(m_from, m_to, eased);
        p.y += m_power * 4.f * f * (1.f - f);
        Write(p);
    }
    void Finish() override { Write(m_to); }

private:
    void Write(const Vector3& p) const
    {
        if (m_local)
            m_target->SetLocalPosition(p);
        else
            m_target->SetPosition(p);
    }
    Transform* m_target;
    Vector3 m_to;
    float m_power;
    int m_jumps;
    bool m_local;
    Vector3 m_from;
};

// Returns an empty handle, on which every setter does nothing, so callers can chain settings
// without checking the target first.
Tween Missing(const char* what)
{
    Log::Warning("Tween ", what, ": no target");
    return {};
}

Tween Start(const Component* target, TweenProperty property, std::unique_ptr<detail::TweenTrack> track,
            float duration)
{
    TweenManager::Target key;
    key.key = target;
    key.property = property;
    // The liveness is what lets the manager drop the tween once the component is gone, before a
    // track uses its raw pointer.
    key.liveness = target->Liveness();
    return TweenManager::Instance().Add(std::move(key), std::move(track), duration);
}

Tween StartOnMaterial(const std::shared_ptr<Material>& target, TweenProperty property,
                      std::unique_ptr<detail::TweenTrack> track, float duration)
{
    TweenManager::Target key;
    key.key = target.get();
    key.property = property;
    key.owner = target;
    // Needed beside the owner because an empty weak pointer also reads as expired; without the
    // flag the manager would ignore the owner.
    key.watchesOwner = true;
    return TweenManager::Instance().Add(std::move(key), std::move(track), duration);
}
} // namespace

// The property is given twice: once to file the tween for Kill and IsTweening, once to tell the
// track what to read and write. The two must agree.
Tween Tweens::Position(Transform* target, const Vector3& to, float duration)
{
    if (!target) return Missing("Position");
    return Start(target, TweenProperty::Position,
                 std::make_unique<TransformTrack>(target, TweenProperty::Position, to), duration);
}

Tween Tweens::LocalPosition(Transform* target, const Vector3& to, float duration)
{
    if (!target) return Missing("LocalPosition");
    return Start(target, TweenProperty::LocalPosition,
                 std::make_unique<TransformTrack>(target, TweenProperty::LocalPosition, to), duration);
}

// The angles become a single orientation here, so whole turns in them are not kept: 370 degrees
// about an axis ends in the same orientation as 10.
Tween Tweens::Rotation(Transform* target, const Vector3& toEuler, float duration)
{
    if (!target) return Missing("Rotation");
    return Start(target, TweenProperty::Rotation,
                 std::make_unique<RotationTrack>(target, false, Quaternion::Euler(toEuler)), duration);
}

Tween Tweens::LocalRotation(Transform* target, const Vector3& toEuler, float duration)
{
    if (!target) return Missing("LocalRotation");
    return Start(target, TweenProperty::LocalRotation,
                 std::make_unique<RotationTrack>(target, true, Quaternion::Euler(toEuler)), duration);
}

Tween Tweens::Rotation(Transform* target, const Quaternion& to, float duration)
{
    if (!target) return Missing("Rotation");
    return Start(target, TweenProperty::Rotation, std::make_unique<RotationTrack>(target, false, to),
                 duration);
}

Tween Tweens::LocalRotation(Transform* target, const Quaternion& to, float duration)
{
    if (!target) return Missing("LocalRotation");
    return Start(target, TweenProperty::LocalRotation, std::make_unique<RotationTrack>(target, true, to),
                 duration);
}

Tween Tweens::LocalScale(Transform* target, const Vector3& to, float duration)
{
    if (!target) return Missing("LocalScale");
    return Start(target, TweenProperty::LocalScale,
                 std::make_unique<TransformTrack>(target, TweenProperty::LocalScale, to), duration);
}

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& target, const Color& to, float duration)
{
    if (!target) return Missing("MaterialColor");
    // The functions capture the raw pointer on purpose. A captured shared pointer would keep the
    // material alive for as long as the tween, and the owner check could never see it expire.
    Material* material = target.get();
    return StartOnMaterial(
        target, TweenProperty::Color,
        std::make_unique<ValueTrack<Color>>([material] { return material->color(); },
                                            [material](const Color& c) { material->SetColor(c); }, to),
        duration);
}

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& target, const Color& to,
                            std::string_view property, float duration)
{
    if (!target) return Missing("MaterialColor");
    Material* material = target.get();
    // Resolved once, so the steps work with the id and the text behind `property` need not outlive
    // this call.
    const int id = Shader::PropertyToID(property);
    // Filed as Color whatever the shader property, so killing Color on a material ends the tweens
    // of all its colours together.
    return StartOnMaterial(target, TweenProperty::Color,
                           std::make_unique<ValueTrack<Color>>(
                               [material, id] { return material->GetColor(id); },
                               [material, id](const Color& c) { material->SetColor(id, c); }, to),
                           duration);
}

// As with colours, the shader property is not part of the key: killing Float ends every float
// tween of the material.
Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& target, float to, std::string_view property,
                            float duration)
{
    if (!target) return Missing("MaterialFloat");
    Material* material = target.get();
    const int id = Shader::PropertyToID(property);
    return StartOnMaterial(target, TweenProperty::Float,
                           std::make_unique<ValueTrack<float>>(
                               [material, id] { return material->GetFloat(id); },
                               [material, id](const float& v) { material->SetFloat(id, v); }, to),
                           duration);
}

// Alpha is blended along with the other channels, so a pure fade passes the present colour with
// another alpha.
Tween Tweens::GraphicColor(Graphic* target, const Color& to, float duration)
{
    if (!target) return Missing("GraphicColor");
    return Start(target, TweenProperty::Color,
                 std::make_unique<ValueTrack<Color>>([target] { return target->color(); },
                                                     [target](const Color& c) { target->SetColor(c); }, to),
                 duration);
}

// An ease that overshoots hands SetFillAmount values beyond `to` on the way.
Tween Tweens::FillAmount(Image* target, float to, float duration)
{
    if (!target) return Missing("FillAmount");
    return Start(target, TweenProperty::FillAmount,
                 std::make_unique<ValueTrack<float>>([target] { return target->fillAmount(); },
                                                     [target](const float& v) { target->SetFillAmount(v); },
                                                     to),
                 duration);
}

Tween Tweens::NormalizedPosition(ScrollRect* target, const Vector2& to, float duration)
{
    if (!target) return Missing("NormalizedPosition");
    return Start(target, TweenProperty::ScrollPosition,
                 std::make_unique<ValueTrack<Vector2>>(
                     [target] { return target->normalizedPosition(); },
                     [target](const Vector2& v) { target->SetNormalizedPosition(v); }, to),
                 duration);
}

// Shares ScrollPosition with the horizontal and the two-axis tweens, so killing by that property
// ends whichever of them are running on the ScrollRect.
Tween Tweens::VerticalNormalizedPosition(ScrollRect* target, float to, float duration)
{
    if (!target) return Missing("VerticalNormalizedPosition");
    return Start(target, TweenProperty::ScrollPosition,
                 std::make_unique<ValueTrack<float>>(
                     [target] { return target->verticalNormalizedPosition(); },
                     [target](const float& v) { target->SetVerticalNormalizedPosition(v); }, to),
                 duration);
}

Tween Tweens::HorizontalNormalizedPosition(ScrollRect* target, float to, float duration)
{
    if (!target) return Missing("HorizontalNormalizedPosition");
    return Start(target, TweenProperty::ScrollPosition,
                 std::make_unique<ValueTrack<float>>(
                     [target] { return target->horizontalNormalizedPosition(); },
                     [target](const float& v) { target->SetHorizontalNormalizedPosition(v); }, to),
                 duration);
}

// `target` serves only as a key and is never dereferenced or watched. The caller must therefore
// end the tween before anything the getter or setter uses goes away. Without a target, Kill and
// IsTweening cannot find it, and only the returned handle can end it.
Tween Tweens::Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration, const void* target)
{
    if (!getter || !setter) return Missing("Value");
    TweenManager::Target key;
    key.key = target;
    key.property = TweenProperty::Value;
    return TweenManager::Instance().Add(
        std::move(key),
        std::make_unique<ValueTrack<float>>(
            std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, to),
        duration);
}

// The duration goes to the track for the number of swings and to the manager for the timing. A
// plain Kill leaves the scale in mid-swing; killing with `complete` brings it back to its start.
Tween Tweens::PunchScale(Transform* target, const Vector3& strength, float duration, int vibrato,
                         float elasticity)
{
    if (!target) return Missing("PunchScale");
    return Start(target, TweenProperty::LocalScale,
                 std::make_unique<PunchTrack>(target, strength, duration, vibrato, elasticity), duration);
}

// Filed as LocalPosition, so killing the moves of a transform also stops its shakes, leaving it
// off its start unless `complete` is set.
Tween Tweens::ShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut)
{
    if (!target) return Missing("ShakePosition");
    return Start(
        target, TweenProperty::LocalPosition,
        std::make_unique<ShakeTrack>(target, duration, strength, vibrato, randomness, snapping, fadeOut),
        duration);
}

// `local` picks both the space of `to` and the property the jump is filed under. The height is
// added to y in that same space.
Tween Tweens::Jump(Transform* target, const Vector3& to, float power, int jumps, float duration, bool local)
{
    if (!target) return Missing("Jump");
    return Start(target, local ? TweenProperty::LocalPosition : TweenProperty::Position,
                 std::make_unique<JumpTrack>(target, to, power, jumps, local), duration);
}

void Tweens::SetDefaultEase(Ease ease)
{
    // Reaches only tweens made or set to Unset afterwards, since each keeps its own ease. Unset
    // falls back to OutQuad, so the stored default always names a real curve.
    TweenManager::Instance().m_defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease Tweens::DefaultEase()
{
    const TweenManager* manager = TweenManager::TryInstance();
    // Without an engine the answer is the same OutQuad that a new manager starts with.
    return manager ? manager->m_defaultEase : Ease::OutQuad;
}

int Tweens::Kill(const void* target, bool complete)
{
    TweenManager* manager = TweenManager::TryInstance();
    // A null property matches all of them. The result counts the tweens ended, and is 0 for a null
    // target or without an engine.
    return manager ? manager->Kill(target, nullptr, complete) : 0;
}

int Tweens::Kill(const void* target, TweenProperty property, bool complete)
{
    TweenManager* manager = TweenManager::TryInstance();
    return manager ? manager->Kill(target, &property, complete) : 0;
}

// Ends the tweens filed under the object's transform only. Those on its other components, such as
// a Graphic, are filed under that component and need its own pointer.
int Tweens::Kill(const GameObject* target, bool complete)
{
    return target ? Kill(static_cast<const void*>(target->transform()), complete) : 0;
}

int Tweens::Kill(const GameObject* target, TweenProperty property, bool complete)
{
    return target ? Kill(static_cast<const void*>(target->transform()), property, complete) : 0;
}

bool Tweens::IsTweening(const void* target)
{
    const TweenManager* manager = TweenManager::TryInstance();
    return manager && manager->IsTweening(target, nullptr);
}

bool Tweens::IsTweening(const void* target, TweenProperty property)
{
    const TweenManager* manager = TweenManager::TryInstance();
    return manager && manager->IsTweening(target, &property);
}

// Tweens still waiting for their delay count too, as do those whose target has died since their
// last step.
int Tweens::ActiveCount()
{
    const TweenManager* manager = TweenManager::TryInstance();
    return manager ? manager->ActiveCount() : 0;
}

} // namespace engine
