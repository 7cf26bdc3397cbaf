#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/packages/tweening/Ease.h"
#include "engine/packages/tweening/Tween.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine
{

class GameObject;
class Graphic;
class Image;
class Material;
class ScrollRect;
class Transform;

// Makes tweens. Each runs from the value its target has when it starts to the given end, over
// `duration` seconds of scaled engine time, and lands exactly on its end value. Tweens are no
// part of the object that started them: they run on when it is deactivated or despawned, and
// end silently when their target is destroyed. A missing target gives an inactive handle and
// a warning; a duration of 0 or less lands on the end value at the next tween step and calls
// back.
class Tweens
{
public:
    static Tween Position(Transform* target, const Vector3& to, float duration);
    static Tween LocalPosition(Transform* target, const Vector3& to, float duration);
    // Euler angles in degrees; the turn takes the shorter way.
    static Tween Rotation(Transform* target, const Vector3& toEuler, float duration);
    static Tween LocalRotation(Transform* target, const Vector3& toEuler, float duration);
    static Tween Rotation(Transform* target, const Quaternion& to, float duration);
    static Tween LocalRotation(Transform* target, const Quaternion& to, float duration);
    static Tween LocalScale(Transform* target, const Vector3& to, float duration);
    static Tween LocalScale(Transform* target, float to, float duration)
    {
        return LocalScale(target, Vector3(to, to, to), duration);
    }

    // The material's main colour, a named colour property or a named float property. The
    // tween ends silently when nothing else holds the material any more.
    static Tween MaterialColor(const std::shared_ptr<Material>& target, const Color& to, float duration);
    static Tween MaterialColor(const std::shared_ptr<Material>& target, const Color& to,
                               std::string_view property, float duration);
    static Tween MaterialFloat(const std::shared_ptr<Material>& target, float to, std::string_view property,
                               float duration);

    // A UI graphic's colour (images, texts), an image's fill amount.
    static Tween GraphicColor(Graphic* target, const Color& to, float duration);
    static Tween FillAmount(Image* target, float to, float duration);
    // A scroll view's normalised position, both axes or one.
    static Tween NormalizedPosition(ScrollRect* target, const Vector2& to, float duration);
    static Tween VerticalNormalizedPosition(ScrollRect* target, float to, float duration);
    static Tween HorizontalNormalizedPosition(ScrollRect* target, float to, float duration);

    // A plain float through a getter and a setter; `target` (optional) is what Kill and
    // Complete know the tween by.
    static Tween Value(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration, const void* target = nullptr);

    // The local scale swings around its start by up to `strength` and comes back to it:
    // `vibrato` swings per second, each overshoot back past the start `elasticity` (0 to 1) as
    // far as the swing before it. The ease is not used.
    static Tween PunchScale(Transform* target, const Vector3& strength, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    // The local position jumps about its start by up to `strength`, `vibrato` times a second,
    // each new direction turned at most `randomness` degrees from the last; with `fadeOut` the
    // jumps shrink to nothing, with `snapping` positions are whole numbers. It ends on its start.
    // The ease is not used.
    static Tween ShakePosition(Transform* target, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* target, float duration, float strength, int vibrato = 10,
                               float randomness = 90.f, bool snapping = false, bool fadeOut = true)
    {
        return ShakePosition(target, duration, Vector3(strength, strength, strength), vibrato, randomness,
                             snapping, fadeOut);
    }
    // Moves to `to` in `jumps` hops that rise `power` above the straight path (world up); the
    // ease shapes the way along, the hops keep time. Local moves the local position.
    static Tween Jump(Transform* target, const Vector3& to, float power, int jumps, float duration,
                      bool local = false);

    // Ends every tween of a target (of one property of it): killed where it is, or completed
    // (end value and callback) when `complete`. Answers how many ended.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const void* target, TweenProperty property, bool complete = false);
    static int Complete(const void* target) { return Kill(target, true); }
    static int Complete(const void* target, TweenProperty property) { return Kill(target, property, true); }
    static bool IsTweening(const void* target);
    static bool IsTweening(const void* target, TweenProperty property);
    // A scene object stands for its transform, which its tweens target.
    static int Kill(const GameObject* target, bool complete = false);
    static int Kill(const GameObject* target, TweenProperty property, bool complete = false);
    static int Complete(const GameObject* target) { return Kill(target, true); }
    static int Complete(const GameObject* target, TweenProperty property)
    {
        return Kill(target, property, true);
    }
    static int ActiveCount();

    // The ease of tweens that name none, read when a tween is made; out-quad until set. Each
    // engine has its own.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
};

} // namespace engine
