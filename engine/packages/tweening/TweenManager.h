#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/packages/tweening/Tween.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

namespace detail
{
// What a tween does to its target: read the start when it begins, then set the value for a
// point of its way (0 to 1, already eased when the track uses the ease).
class TweenTrack
{
public:
    virtual ~TweenTrack() = default;
    virtual void Begin() = 0;
    virtual void Apply(float eased, float linear) = 0;
    // Sets the end value exactly.
    virtual void Finish() = 0;
};
} // namespace detail

// Runs every tween of the engine once a frame, after the routines of Update.
class TweenManager final : public EngineSystem
{
public:
    static TweenManager& Instance() { return Engine::Instance().System<TweenManager>(); }
    static TweenManager* TryInstance();

    struct Target
    {
        const void* key = nullptr;
        TweenProperty property = TweenProperty::Value;
        std::shared_ptr<detail::Liveness> liveness; // engine objects
        std::weak_ptr<const void> owner;            // shared assets
        bool watchesOwner = false;
    };
    Tween Add(Target target, std::unique_ptr<detail::TweenTrack> track, float duration);

    int Kill(const void* key, const TweenProperty* property, bool complete);
    bool IsTweening(const void* key, const TweenProperty* property) const;
    int ActiveCount() const { return m_activeCount; }

    void OnUpdate() override;

private:
    friend class Tween;
    friend class Tweens;
    struct Record
    {
        uint32_t generation = 1;
        bool active = false;
        bool started = false;
        bool unscaled = false;
        Ease ease = Ease::Unset;
        double delay = 0;
        double duration = 0;
        double elapsed = 0; // since the tween was made, delay included
        Target target;
        std::unique_ptr<detail::TweenTrack> track;
        std::function<void()> onComplete;
    };

    Record* Find(const Tween& tween);
    const Record* Find(const Tween& tween) const;
    bool TargetAlive(const Record& record) const;
    // Steps one tween; false once it has ended.
    bool Advance(uint32_t slot, double dt);
    void End(uint32_t slot, bool complete);
    void Release(uint32_t slot);

    std::deque<Record> m_records; // stable while callbacks add tweens
    std::vector<uint32_t> m_free;
    struct Running
    {
        uint32_t slot;
        uint32_t generation;
    };
    std::vector<Running> m_running;
    int m_activeCount = 0;
    bool m_stepping = false;
    Ease m_defaultEase = Ease::OutQuad;
};

} // namespace engine
