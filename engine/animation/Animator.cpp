/*
 * Steps a state machine per controller layer, turning frame time into normalised state time, fired
 * animation events, transitions and a local position. SetController resolves names to hashes and
 * indices once, and Rebind then builds the per-layer playback and the parameter values, which must
 * stay parallel to the controller's lists. Update advances each layer, lets EvaluateTransitions
 * pick a follow-up state when no blend runs, applies the position and dispatches events last, from
 * copies, because a handler may change or destroy the animator. Play and CrossFade enter through
 * the same StartState and StartTransition that the automatic transitions use.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{
namespace
{
// A huge frame over a very short looping state fires each event at most this often.
constexpr int kMaxPassesPerUpdate = 100;
// States of this length or shorter are handled apart, so that seconds are not divided by a length
// near zero.
constexpr float kZeroLength = 1e-6f;

// A run of consecutive passes: first, first + 1 and so on, count of them. A count of 0 means
// nothing was crossed.
struct Span
{
    double first = 0; // first pass index n
    int count = 0;
};

// The passes n >= 0 whose time offset + n the playback crossed going from `from` to `to`.
// Going forward the window is (from, to], or [from, to] for a fresh start; going back it
// is [to, from). A state that does not loop has pass 0 only.
Span Crossings(float from, float to, float offset, bool includeStart, bool loop)
{
    // Forward example: from 0.9 to 2.1 with offset 0.25 gives lo = floor(0.65) + 1 = 1 and hi =
    // floor(1.85) = 1, so only the point at 1.25 is crossed. Backward example: from 1.3 to 0.2
    // gives lo = ceil(-0.05) = 0 and hi = ceil(1.05) - 1 = 1, so 1.25 and 0.25 are crossed.
    Span span;
    double lo = 0;
    double hi = 0;
    if (to >= from)
    {
        // The two forms differ only when a point lies exactly on `from`: ceil keeps it, floor + 1
        // skips it, because the step that ended there has already counted it.
        lo = includeStart ? std::ceil(from - offset) : std::floor(from - offset) + 1.0;
        hi = std::floor(to - offset);
    }
    else
    {
        lo = std::ceil(to - offset);
        hi = std::ceil(from - offset) - 1.0;
    }
    // Time starts at 0, so there are no passes before the first. Without a loop only pass 0
    // counts, although the time goes on growing past 1.
    lo = std::max(lo, 0.0);
    if (!loop) hi = std::min(hi, 0.0);
    if (hi < lo) return span;
    span.first = lo;
    // The cap is applied while the count is still a double, so a huge range is cut down before it
    // is converted to int. Counting starts at the lowest pass, so the highest ones are dropped.
    span.count = static_cast<int>(std::min(hi - lo + 1.0, static_cast<double>(kMaxPassesPerUpdate)));
    return span;
}

// Used for warning texts only; a value outside the enum gives "?".
const char* ParameterTypeName(AnimatorControllerParameterType type)
{
    switch (type)
    {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

// Bools and triggers both live in ParameterValue::b, so look-ups and If/IfNot conditions treat
// them alike. They differ in that a taken transition clears triggers.
bool IsBoolLike(AnimatorControllerParameterType type)
{
    return type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
}

} // namespace

// Builds index tables parallel to the controller's own lists: parameterHashes[i] belongs to
// parameters[i], and each TransitionLinks sits at its transition's position. EvaluateTransitions
// and ConditionsHold walk both sides with one index, so the order and number of entries must
// match.
std::shared_ptr<const Animator::Links> Animator::Link(const AnimatorController& controller)
{
    auto links = std::make_shared<Links>();
    const auto& parameters = controller.parameters;
    for (const auto& p : parameters)
        links->parameterHashes.push_back(p.nameHash());
    const auto resolve = [&](const AnimatorControllerLayer& layer, const AnimatorTransition& t)
    {
        TransitionLinks link;
        // The destination is looked up in the transition's own layer, so a transition cannot lead
        // into another layer.
        link.destination = layer.FindStateIndex(HashAnimatorName(t.destination));
        for (const auto& c : t.conditions)
        {
            const int hash = HashAnimatorName(c.parameter);
            // With duplicate names the first parameter is the one tested, while each trigger of
            // that name is noted for consumption. For a Bool "Hit" at 0 and a Trigger "Hit" at 1,
            // first is 0, triggers holds 1 and hasTrigger stays false.
            int first = -1;
            for (size_t i = 0; i < parameters.size(); ++i)
            {
                if (links->parameterHashes[i] != hash) continue;
                if (first < 0) first = static_cast<int>(i);
                if (parameters[i].type == AnimatorControllerParameterType::Trigger)
                    link.triggers.push_back(i);
            }
            // An unknown parameter is stored as -1 rather than skipped, which keeps parameters[k]
            // aligned with conditions[k].
            link.parameters.push_back(first);
            if (first >= 0 &&
                parameters[static_cast<size_t>(first)].type == AnimatorControllerParameterType::Trigger)
                link.hasTrigger = true;
        }
        return link;
    };
    for (const auto& layer : controller.layers)
    {
        LayerLinks& layerLinks = links->layers.emplace_back();
        for (const auto& t : layer.anyStateTransitions)
            layerLinks.anyState.push_back(resolve(layer, t));
        for (const auto& state : layer.states)
        {
            auto& stateLinks = layerLinks.states.emplace_back();
            for (const auto& t : state.transitions)
                stateLinks.push_back(resolve(layer, t));
        }
    }
    return links;
}

// Hashes and links depend on the controller alone and can be taken over as they are. Playback and
// parameter values are left out of the list, and Rebind builds them anew.
Animator::Animator(const Animator& other)
    : Behaviour(other), m_controller(other.m_controller), m_hashes(other.m_hashes), m_links(other.m_links),
      m_speed(other.m_speed), m_updateMode(other.m_updateMode), m_applyRootMotion(other.m_applyRootMotion)
{
    Rebind();
}

// Registers with the system that steps animators each frame; without this, Update would have to be
// called by hand.
void Animator::OnAttached()
{
    Engine::Instance().System<AnimationSystem>().Add(this);
}

void Animator::OnDisable()
{
    Rebind();
}

// Replaces everything derived from the controller. The hashes and links must be in place before
// Rebind creates layers, since Update indexes them by layer and state. A null controller leaves
// them empty, and Update then returns at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_controller = std::move(controller);
    m_hashes.clear();
    m_links.reset();
    if (m_controller)
    {
        m_links = Link(*m_controller);
        for (const auto& layer : m_controller->layers)
        {
            auto& hashes = m_hashes.emplace_back();
            for (const auto& state : layer.states)
            {
                hashes.push_back({state.nameHash(), HashAnimatorName(layer.name + "." + state.name),
                                  HashAnimatorName(state.tag)});
                // Unknown destinations are reported here, once per assignment; during play such a
                // transition is passed over silently because its link holds -1.
                for (const auto& t : state.transitions)
                    if (!layer.FindState(t.destination))
                        Log::Warning("Animator controller '", m_controller->name, "': transition from '",
                                     state.name, "' to unknown state '", t.destination, "' is ignored");
            }
            for (const auto& t : layer.anyStateTransitions)
                if (!layer.FindState(t.destination))
                    Log::Warning("Animator controller '", m_controller->name,
                                 "': transition to unknown state '", t.destination, "' is ignored");
        }
    }
    Rebind();
}

// Playback restarts at time 0 with its fresh flag set, running blends are dropped, and parameter
// values set since the last call are lost. Listeners of stateFinished stay.
void Animator::Rebind()
{
    m_layers.clear();
    m_values.clear();
    if (!m_controller) return;
    for (const auto& layer : m_controller->layers)
    {
        LayerRuntime runtime;
        // A negative index means the layer plays nothing; Update skips it until a state is started
        // in it.
        runtime.current.state = layer.DefaultStateIndex();
        m_layers.push_back(runtime);
    }
    // Values are pushed in parameter order, because FindValue and the links address them by that
    // index. Only a Bool takes defaultBool, so a trigger starts unset whatever its default says.
    for (const auto& p : m_controller->parameters)
        m_values.push_back(
            {p.defaultFloat, p.defaultInt, p.type == AnimatorControllerParameterType::Bool && p.defaultBool});
}

int Animator::layerCount() const
{
    return m_controller ? static_cast<int>(m_controller->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const
{
    if (layer < 0 || layer >= layerCount()) return {};
    return m_controller->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const
{
    for (int i = 0; i < layerCount(); ++i)
        if (m_controller->layers[static_cast<size_t>(i)].name == layerName) return i;
    return -1;
}

// Accepts the hash of the short name or of the "Layer.State" path, as ResolveLayer does.
bool Animator::HasState(int layer, int stateId) const
{
    if (layer < 0 || layer >= layerCount()) return false;
    for (const auto& h : m_hashes[static_cast<size_t>(layer)])
        if (h.shortName == stateId || h.fullPath == stateId) return true;
    return false;
}

// Does no range check: both indices must be valid, so callers rule out a state of -1 first. The
// reference points into the controller and lives only as long as that does.
const AnimatorState& Animator::StateAt(int layer, int index) const
{
    return m_controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(index)];
}

// A missing controller is reported, while an inactive or disabled animator refuses quietly. `what`
// names the refused call in the warning.
bool Animator::CanDrive(const char* what) const
{
    if (!m_controller)
    {
        Log::Warning("Animator on '", name(), "' has no controller; ", what, " ignored");
        return false;
    }
    return isActiveAndEnabled();
}

// `layer` is both input and output: -1 comes back as the layer where the state was found. On
// failure neither `layer` nor `stateIndex` is changed.
bool Animator::ResolveLayer(int stateHash, std::string_view stateName, int& layer, int& stateIndex,
                            const char* what) const
{
    const int count = layerCount();
    if (layer >= count || layer < -1)
    {
        Log::Warning("Animator on '", name(), "': ", what, " on layer ", layer, ", which does not exist");
        return false;
    }
    // With three layers, -1 searches 0 to 2 and the lowest match wins; a given layer 1 searches
    // only 1.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? count : layer + 1); ++l)
    {
        const auto& hashes = m_hashes[static_cast<size_t>(l)];
        for (size_t i = 0; i < hashes.size(); ++i)
            if (hashes[i].shortName == stateHash || hashes[i].fullPath == stateHash)
            {
                layer = l;
                stateIndex = static_cast<int>(i);
                return true;
            }
    }
    // Calls by hash carry no name, so the warning shows the number instead.
    if (stateName.empty())
        Log::Warning("Animator on '", name(), "': ", what, " of a state that does not exist (hash ",
                     stateHash, ")");
    else
        Log::Warning("Animator on '", name(), "': ", what, " of state '", stateName,
                     "', which does not exist");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    PlayState(StringToHash(stateName), stateName, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    PlayState(stateNameHash, {}, layer, normalizedTime);
}

// Common end of both Play overloads. The name serves only the warning; the look-up uses the hash.
void Animator::PlayState(int stateHash, std::string_view stateName, int layer, float normalizedTime)
{
    if (!CanDrive("Play")) return;
    int index = -1;
    if (!ResolveLayer(stateHash, stateName, layer, index, "Play")) return;
    LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    // Negative infinity is kUnsetTime. If the state already plays outside a blend, it goes on
    // undisturbed; during a blend the call ends the blend and restarts the state at 0, even if it
    // was the one being left.
    if (std::isinf(normalizedTime) && normalizedTime < 0)
    {
        if (runtime.current.state == index && !runtime.inTransition) return;
        normalizedTime = 0.0f;
    }
    StartState(layer, index, std::isnan(normalizedTime) ? 0.0f : normalizedTime);
}

// An unset offset is infinite and becomes 0 here, so the destination starts at its beginning.
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    CrossFadeSeconds(StringToHash(stateName), stateName, layer, false, normalizedTransitionDuration,
                     std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset)
{
    CrossFadeSeconds(stateNameHash, {}, layer, false, normalizedTransitionDuration,
                     std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    CrossFadeSeconds(StringToHash(stateName), stateName, layer, true, fixedTransitionDuration,
                     std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0.0f);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset)
{
    CrossFadeSeconds(stateNameHash, {}, layer, true, fixedTransitionDuration,
                     std::isfinite(fixedTimeOffset) ? fixedTimeOffset : 0.0f);
}

// Brings both units together for StartTransition, which wants the duration in seconds and the
// offset as normalised time.
void Animator::CrossFadeSeconds(int stateHash, std::string_view stateName, int layer, bool fixedDuration,
                                float duration, float offset)
{
    if (!CanDrive("CrossFade")) return;
    int index = -1;
    if (!ResolveLayer(stateHash, stateName, layer, index, "CrossFade")) return;
    const LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    const AnimatorState& destination = StateAt(layer, index);
    float seconds = duration;
    if (!fixedDuration)
    {
        // During a blend the fraction refers to the state being blended into, because
        // StartTransition makes that one the source. A duration of 0.25 from a 2 second state
        // gives 0.5 seconds.
        const int source = runtime.inTransition ? runtime.next.state : runtime.current.state;
        seconds = duration * (source >= 0 ? StateAt(layer, source).length : destination.length);
    }
    else
    {
        // An offset of 0.5 seconds into a 2 second state becomes 0.25. A state of practically no
        // length has no inner position, so it starts at 0.
        offset = destination.length > kZeroLength ? offset / destination.length : 0.0f;
    }
    // A duration that is not finite turns into 0, which StartTransition treats as an immediate
    // switch.
    StartTransition(layer, index, std::isfinite(seconds) ? seconds : 0.0f, offset);
}

// Switches at once and discards a running blend. The new playback is fresh, so events lying
// exactly on its start time still fire, and it may raise stateFinished again. Negative times start
// at 0.
void Animator::StartState(int layer, int stateIndex, float normalizedTime)
{
    LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    runtime.current = Playback{stateIndex, std::max(0.0f, normalizedTime), true, false};
    runtime.next = Playback{};
    runtime.inTransition = false;
    runtime.transitionElapsed = 0.0f;
    runtime.transitionDuration = 0.0f;
}

// Without a positive duration, or with nothing playing to blend from, this is a plain StartState.
void Animator::StartTransition(int layer, int stateIndex, float durationSeconds, float normalizedOffset)
{
    LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    if (durationSeconds <= 0.0f || runtime.current.state < 0)
    {
        StartState(layer, stateIndex, normalizedOffset);
        return;
    }
    // A new blend during a blend starts from the state being blended into.
    if (runtime.inTransition) runtime.current = runtime.next;
    // `next` may be overwritten only after the line above has saved it as the new source, with its
    // time and flags intact.
    runtime.next = Playback{stateIndex, std::max(0.0f, normalizedOffset), true, false};
    runtime.inTransition = true;
    runtime.transitionDuration = durationSeconds;
    runtime.transitionElapsed = 0.0f;
}

// Moves one playback on and collects what it passed in m_fired and m_finished; nothing is
// dispatched here. `previousTime` receives the time before the step, which exit times need as the
// start of their window.
void Animator::Advance(int layer, Playback& playback, float deltaTime, float& previousTime)
{
    const AnimatorState& state = StateAt(layer, playback.state);
    const float previous = playback.time;
    const float rate = m_speed * state.speed;
    float now = previous;
    // A state of practically no length finishes on its first forward step, returns to 0 in reverse
    // and stands still at rate 0. Otherwise seconds become a fraction of the length: 0.5 seconds
    // at rate 2 in a 4 second state add 0.25.
    if (state.length <= kZeroLength)
        now = rate > 0.0f ? std::max(previous, 1.0f) : (rate < 0.0f ? 0.0f : previous);
    else
        now = previous + deltaTime * rate / state.length;
    // An overflowing or undefined result leaves the time where it was. Reverse play stops at 0 and
    // does not wrap round, even in a looping state.
    if (!std::isfinite(now)) now = previous;
    now = std::max(0.0f, now);
    playback.time = now;
    previousTime = previous;

    // m_fired gathers the events of several playbacks, so only the part added from here on is
    // sorted; events of lower layers stay in front.
    const size_t firstFired = m_fired.size();
    for (const auto& e : state.events)
    {
        // Event times in seconds become a position within one pass; an event set beyond the end
        // fires at the end.
        const float at = state.length > kZeroLength ? std::clamp(e.time / state.length, 0.0f, 1.0f) : 0.0f;
        const Span span = Crossings(previous, now, at, playback.fresh, state.loop);
        for (int k = 0; k < span.count; ++k)
            m_fired.push_back({static_cast<float>(span.first + k) + at, &e});
    }
    // Events were collected one by one, not in time order. Stepping from 0.8 to 2.0 with events at
    // 0.1 and 0.9 yields 1.1, 0.9, 1.9 and is sorted to 0.9, 1.1, 1.9, or descending in reverse.
    // The stable sort keeps the controller's order for equal times.
    const bool forward = now >= previous;
    std::stable_sort(m_fired.begin() + static_cast<std::ptrdiff_t>(firstFired), m_fired.end(),
                     [forward](const FiredEvent& a, const FiredEvent& b)
                     { return forward ? a.order < b.order : a.order > b.order; });
    // Cleared only after the events were collected, so the start point counts in the first step
    // alone, even if that step is 0 seconds long.
    playback.fresh = false;
    // The flag limits the report to once per play, so a looping state reports its first pass only.
    if (!playback.finishedRaised && now >= 1.0f)
    {
        playback.finishedRaised = true;
        m_finished.push_back(
            {layer, m_hashes[static_cast<size_t>(layer)][static_cast<size_t>(playback.state)].shortName});
    }
}

// Works in two phases: first all layers and the position are brought up to date, then handlers run
// and see the finished result. A step that is not finite is dropped whole.
void Animator::Update(float deltaTime)
{
    if (!m_controller || m_layers.empty() || !std::isfinite(deltaTime)) return;
    m_fired.clear();
    m_finished.clear();
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l)
    {
        LayerRuntime& runtime = m_layers[static_cast<size_t>(l)];
        if (runtime.current.state < 0) continue;
        float previous = 0.0f;
        Advance(l, runtime.current, deltaTime, previous);
        // In a blend both states advance and both fire their events, and no transitions are
        // evaluated; the earliest check comes in the update after the blend has ended.
        if (runtime.inTransition)
        {
            float ignored = 0.0f;
            Advance(l, runtime.next, deltaTime, ignored);
            // The absolute value lets a blend finish under negative speed too. State speeds do not
            // count here, and at animator speed 0 the blend stands still.
            runtime.transitionElapsed += std::abs(deltaTime * m_speed);
            if (runtime.transitionElapsed >= runtime.transitionDuration)
            {
                // The destination keeps the time and flags it gathered during the blend, so its
                // events and finish report are not repeated.
                runtime.current = runtime.next;
                runtime.next = Playback{};
                runtime.inTransition = false;
            }
        }
        else
        {
            EvaluateTransitions(l, previous);
        }
    }
    ApplyPosition();
    if (m_fired.empty() && m_finished.empty()) return;
    const auto controller = m_controller; // events may replace it while they run

    // Copies by value: the collected entries point into the controller, and a handler that calls
    // back into this animator could change the member lists during the loops.
    std::vector<AnimationEvent> events;
    events.reserve(m_fired.size());
    for (const auto& f : m_fired)
        events.push_back(*f.event);
    const auto finished = m_finished;
    m_fired.clear();
    m_finished.clear();
    Ref<Animator> self(this);
    GameObject* owner = gameObject();
    for (const auto& e : events)
    {
        // A handler may have destroyed this animator, so this must be checked before each further
        // call; after that neither members nor `owner` may be used.
        if (!self) return;
        AnimationEvents::Send(owner, e);
    }
    for (const auto& f : finished)
    {
        if (!self) return;
        Engine::Guard(this, "stateFinished", [&] { stateFinished.Raise(f.layer, f.hash); });
    }
}

// Takes at most one transition per call. Any-state transitions come before the state's own, and
// within a list the first that qualifies wins.
void Animator::EvaluateTransitions(int layer, float previousTime)
{
    const AnimatorControllerLayer& layerData = m_controller->layers[static_cast<size_t>(layer)];
    LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    const int current = runtime.current.state;
    const AnimatorState& state = StateAt(layer, current);
    const float now = runtime.current.time;

    const LayerLinks& links = m_links->layers[static_cast<size_t>(layer)];

    // Tries one transition and starts it if it qualifies. Triggers are cleared only after all
    // other checks have passed, so one whose exit time is not yet reached stays set for later.
    auto take = [&](const AnimatorTransition& t, const TransitionLinks& link, bool fromAnyState)
    {
        const int destination = link.destination;
        // A transition with neither conditions nor an exit time would fire immediately, so it is
        // not taken at all.
        if (destination < 0 || (t.conditions.empty() && !t.hasExitTime)) return false;
        // An any-state transition back into the playing state needs a trigger, which is used up; a
        // Bool that stays true would otherwise restart the state again and again.
        if (fromAnyState && destination == current && !link.hasTrigger) return false;
        if (t.hasExitTime)
        {
            // A loop offers the exit point once per pass: with exit time 0.75, a step from 1.7 to
            // 1.8 crosses 1.75. If the conditions fail in that step, the next chance comes a pass
            // later. Without a loop, the exit stays open once reached.
            const bool reached = state.loop ? Crossings(previousTime, now, t.exitTime, false, true).count > 0
                                            : now >= t.exitTime;
            if (!reached) return false;
        }
        if (!ConditionsHold(t, link)) return false;
        ConsumeTriggers(link);
        // A duration that is not fixed is a fraction of the state being left: 0.25 of 2 seconds
        // gives 0.5 seconds.
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * state.length;
        StartTransition(layer, destination, seconds, t.offset);
        return true;
    };
    for (size_t i = 0; i < layerData.anyStateTransitions.size(); ++i)
        if (take(layerData.anyStateTransitions[i], links.anyState[i], true)) return;
    const auto& stateLinks = links.states[static_cast<size_t>(current)];
    for (size_t i = 0; i < state.transitions.size(); ++i)
        if (take(state.transitions[i], stateLinks[i], false)) return;
}

// All conditions must hold; an empty list holds, which leaves the decision to the exit time. An
// unknown parameter blocks the transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition, const TransitionLinks& links) const
{
    for (size_t k = 0; k < transition.conditions.size(); ++k)
    {
        const AnimatorCondition& c = transition.conditions[k];
        const int index = links.parameters[k];
        if (index < 0) return false;
        const AnimatorControllerParameter* p = &m_controller->parameters[static_cast<size_t>(index)];
        const ParameterValue& v = m_values[static_cast<size_t>(index)];
        const float number = p->type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        // A mode that does not fit the parameter's type counts as not holding, so If and IfNot
        // both fail on a number. Equals and NotEqual work on Int only and compare with the
        // threshold converted to int.
        switch (c.mode)
        {
        case AnimatorConditionMode::If:
            holds = IsBoolLike(p->type) && v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = IsBoolLike(p->type) && !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = !IsBoolLike(p->type) && number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = !IsBoolLike(p->type) && number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = p->type == AnimatorControllerParameterType::Int && v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            holds = p->type == AnimatorControllerParameterType::Int && v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!holds) return false;
    }
    return true;
}

// Clears each trigger the conditions name, including duplicates that were not the one tested.
void Animator::ConsumeTriggers(const TransitionLinks& links)
{
    for (const size_t i : links.triggers)
        m_values[i].b = false;
}

// Reads only `current`, so during a blend the position follows the old state and jumps to the new
// one when the blend ends. If no layer supplies curves, the transform is left untouched.
void Animator::ApplyPosition()
{
    m_animatedLocalPosition.reset();
    for (int l = 0; l < static_cast<int>(m_layers.size()); ++l)
    {
        const Playback& playback = m_layers[static_cast<size_t>(l)].current;
        if (playback.state < 0) continue;
        const AnimatorState& state = StateAt(l, playback.state);
        if (!state.localPosition) continue;
        // A looping clip starts over each cycle; any other holds its last frame.
        const float cycle =
            state.loop ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0f);
        // Curves are read in seconds: time 2.25 in a looping 4 second state is cycle 0.25, so
        // second 1.
        const float seconds = cycle * state.length;
        const PositionCurves& curves = *state.localPosition;
        m_animatedLocalPosition =
            Vector3(curves.x.Evaluate(seconds), curves.y.Evaluate(seconds), curves.z.Evaluate(seconds));
        transform()->SetLocalPosition(*m_animatedLocalPosition);
        return;
    }
}

// Without a state the info keeps its defaults. `speed` is the state's own; the animator's speed is
// not included.
AnimatorStateInfo Animator::InfoFor(int layer, const Playback& playback) const
{
    AnimatorStateInfo info;
    if (playback.state < 0) return info;
    const AnimatorState& state = StateAt(layer, playback.state);
    const StateHashes& h = m_hashes[static_cast<size_t>(layer)][static_cast<size_t>(playback.state)];
    info.shortNameHash = h.shortName;
    info.fullPathHash = h.fullPath;
    info.tagHash = h.tag;
    info.normalizedTime = playback.time;
    info.length = state.length;
    info.speed = state.speed;
    info.speedMultiplier = 1.0f;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    // Without a controller there are no layers, and asking is then answered with an empty info and
    // no warning.
    if (layer < 0 || layer >= static_cast<int>(m_layers.size()))
    {
        if (m_controller) Log::Warning("Animator on '", name(), "': no layer ", layer);
        return {};
    }
    return InfoFor(layer, m_layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    if (layer < 0 || layer >= static_cast<int>(m_layers.size()))
    {
        if (m_controller) Log::Warning("Animator on '", name(), "': no layer ", layer);
        return {};
    }
    const LayerRuntime& runtime = m_layers[static_cast<size_t>(layer)];
    return runtime.inTransition ? InfoFor(layer, runtime.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const
{
    return layer >= 0 && layer < static_cast<int>(m_layers.size()) &&
           m_layers[static_cast<size_t>(layer)].inTransition;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const
{
    if (layer < 0 || layer >= static_cast<int>(m_layers.size())) return {};
    const int index = m_layers[static_cast<size_t>(layer)].current.state;
    if (index < 0) return {};
    const AnimatorState& state = StateAt(layer, index);
    if (!state.hasClip) return {};
    // The clip is reported under the state's name and with full weight, also during a blend.
    return {AnimatorClipInfo{state.name, state.length, 1.0f}};
}

// ---- parameters ----

int Animator::parameterCount() const
{
    return m_controller ? static_cast<int>(m_controller->parameters.size()) : 0;
}

// The pointer leads into the controller and holds the parameter's defaults, not its current value;
// it is null for an index out of range.
const AnimatorControllerParameter* Animator::GetParameter(int index) const
{
    if (index < 0 || index >= parameterCount()) return nullptr;
    return &m_controller->parameters[static_cast<size_t>(index)];
}

// The first parameter with this id decides: if its type does not fit, the search ends with a
// warning instead of trying a later duplicate. Bool and Trigger accept each other's calls. Null
// means the warning has already been given.
const Animator::ParameterValue* Animator::FindValue(int id, AnimatorControllerParameterType type,
                                                    std::string_view name, const char* what) const
{
    if (m_controller)
        for (size_t i = 0; i < m_controller->parameters.size() && i < m_values.size(); ++i)
        {
            if (m_links->parameterHashes[i] != id) continue;
            const auto& p = m_controller->parameters[i];
            const bool matches = p.type == type || (IsBoolLike(p.type) && IsBoolLike(type));
            if (!matches)
            {
                Log::Warning("Animator on '", this->name(), "': ", what, " on parameter '", p.name,
                             "' of type ", ParameterTypeName(p.type));
                return nullptr;
            }
            return &m_values[i];
        }
    if (name.empty())
        Log::Warning("Animator on '", this->name(), "': ", what, ": no parameter with id ", id);
    else
        Log::Warning("Animator on '", this->name(), "': ", what, ": parameter '", name, "' does not exist");
    return nullptr;
}

// Reuses the const search. Casting the const away is allowed because this overload runs only on an
// animator that is not const.
Animator::ParameterValue* Animator::FindValue(int id, AnimatorControllerParameterType type,
                                              std::string_view name, const char* what)
{
    return const_cast<ParameterValue*>(std::as_const(*this).FindValue(id, type, name, what));
}

// Like the other setters, it does not ask CanDrive: a value set on a disabled animator is stored
// and lasts until the next Rebind.
void Animator::SetBool(int id, bool value, std::string_view name)
{
    if (auto* v = FindValue(id, AnimatorControllerParameterType::Bool, name, "SetBool")) v->b = value;
}

bool Animator::GetBool(int id, std::string_view name) const
{
    const auto* v = FindValue(id, AnimatorControllerParameterType::Bool, name, "GetBool");
    return v && v->b;
}

void Animator::SetInteger(int id, int value, std::string_view name)
{
    if (auto* v = FindValue(id, AnimatorControllerParameterType::Int, name, "SetInteger")) v->i = value;
}

int Animator::GetInteger(int id, std::string_view name) const
{
    const auto* v = FindValue(id, AnimatorControllerParameterType::Int, name, "GetInteger");
    return v ? v->i : 0;
}

void Animator::SetFloat(int id, float value, std::string_view name)
{
    if (auto* v = FindValue(id, AnimatorControllerParameterType::Float, name, "SetFloat")) v->f = value;
}

float Animator::GetFloat(int id, std::string_view name) const
{
    const auto* v = FindValue(id, AnimatorControllerParameterType::Float, name, "GetFloat");
    return v ? v->f : 0.0f;
}

// A set trigger stays set until a transition consumes it, it is reset, or Rebind runs; setting it
// twice before that counts once.
void Animator::SetTriggerValue(int id, bool value, std::string_view name)
{
    if (auto* v = FindValue(id, AnimatorControllerParameterType::Trigger, name,
                            value ? "SetTrigger" : "ResetTrigger"))
        v->b = value;
}

} // namespace engine
