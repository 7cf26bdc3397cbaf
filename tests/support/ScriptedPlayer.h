#pragma once

#include "engine/input/InputSimulator.h"
#include "engine/math/Vector2.h"
#include "support/ScriptedTutorial.h"

#include <optional>

namespace engine
{
class Engine;
} // namespace engine

namespace testsupport
{

// Plays the café as a person would, through the engine's input alone: it taps the selected belt
// about once a second and now and then holds it down for a while. Instead it claims a reward the
// interface shows, trades coffee coins for cash in the shop when they pay for an offer, spins the
// tip wheel when the tip meter is full, buys a station or the next café the cash pays for (going
// to its page by the arrow that points at it), or taps the cheapest buy button of the station in
// view it can pay. It answers the restock menus (free claim, paid when the cash covers it, else
// declined). The skill the tutorial pointed at while the coins fell short, it goes back for once
// they pay for it. It plays whichever café the game builds, and sells at its first station from the start.
class ScriptedPlayer
{
public:
    // Every holdEvery-th action is a hold of holdSeconds instead of a tap.
    explicit ScriptedPlayer(int holdEvery = 7, float holdSeconds = 1.5f);

    // Makes café `levelNo` (0 to 4) the stored one, so that the next start of the game builds it.
    static void ChooseCafe(engine::Engine& engine, int levelNo);

    // Runs `seconds` of frames of `dt`, playing meanwhile.
    void Play(engine::Engine& engine, double seconds, float dt = 1.f / 30.f);

    // Now and then also press the booster buttons of the station in view (ad passes pay for
    // them; without, the video is asked for).
    void PressBoosters(bool press) { m_pressBoosters = press; }

    int taps() const { return m_taps; }
    int holds() const { return m_holds; }
    int purchases() const { return m_purchases; }
    // What it did because a tutorial step asked for it.
    int tutorialMoves() const { return m_tutorialMoves; }

    // Once: starts the race from the HUD's race button (or opens the running one), enters the
    // event café by the popup's play button, plays there for `eventSeconds`, looks at the
    // leaderboard and goes back by the home button. The normal play goes on around it.
    void VisitRace(double eventSeconds);
    bool raceVisited() const { return m_raceStep == RaceStep::Done; }

private:
    enum class RaceStep
    {
        None,
        Enter,
        PlayEvent,
        LookAtRank,
        GoHome,
        Done,
    };
    // The press the race visit asks for now, if any.
    std::optional<engine::Vector2> RaceAction();
    // Starts what the tutorial asks for; answers the time a swipe took, which plays its own frames.
    double Follow(const TutorialMove& move, float dt);
    // Takes what the café offers, or taps or holds the belt.
    void Act(float dt);
    // Swipes back from a station it cannot buy; false when it is on no such page.
    bool SwipeBackFromLockedStation(float dt);

    engine::InputSimulator m_input;
    int m_holdEvery;
    bool m_pressBoosters = false;
    float m_holdSeconds;
    int m_actions = 0;
    int m_taps = 0;
    int m_holds = 0;
    int m_purchases = 0;
    int m_tutorialMoves = 0;
    // Time until the next action, and how long the current press lasts.
    double m_untilNext = 1.0;
    double m_pressLeft = 0.0;
    bool m_pressed = false;
    RaceStep m_raceStep = RaceStep::None;
    double m_eventSeconds = 0.0;
    double m_raceClock = 0.0;
};

} // namespace testsupport
