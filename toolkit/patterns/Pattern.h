#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <vector>

namespace DEZarudiza
{

class PatternMovement;

// Plays every PatternMovement of its object one after another for as long as it lives, wrapping
// to the first or, with ping-pong, walking back. The time that overshoots one movement carries
// into the next, so a movement shorter than the carried time is skipped.
class Pattern : public engine::Behaviour
{
    ENGINE_COMPONENT(Pattern, "DEZarudiza.Pattern")

public:
    // Time scale handed to each movement.
    float m_speedMultiplier = 1.f;
    // Time carried into the next movement; the editor's value is the first offset.
    float m_timeOffset = 0.f;
    bool m_pingpong = false;
    bool m_playOnStart = true;

    void PlayPattern() { PlayNext(); }
    void PlayNext();
    // Starts the current movement, skipping those the carried time passes over.
    void Play();
    // Stops the current movement where it is.
    void StopPattern();

    int CurrentIndex() const { return m_current; }
    bool IsWalkingBackwards() const { return m_backWards; }
    // Nothing left to play: no movement lasts any time.
    bool HasStalled() const { return m_stalled; }

    void Awake() override;
    void Start() override;

private:
    // The step of PlayNext before playing.
    void Advance();
    PatternMovement* Current() const;

    std::vector<engine::Ref<PatternMovement>> m_movements;
    int m_current = -1;
    bool m_backWards = false;
    bool m_stalled = false;
};

} // namespace DEZarudiza
