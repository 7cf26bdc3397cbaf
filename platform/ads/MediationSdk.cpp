/*
 * Simulates an ad mediation SDK inside the process, with scripted answers instead of real ads.
 * Each public call is recorded and changes one shared State, which holds the ad units, the call
 * record and the waiting callbacks. Loads, shows and the initialisation do not answer directly:
 * Later queues a callback with a due time, and DeliverDue runs those that are due at the start of
 * a frame, raising the static events. Scripts and default outcomes have to be set before the call
 * they should affect. Reset, run by an engine hook, clears the state and all listeners.
 */
#include "platform/ads/MediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

namespace platform::ads
{

using AdInfo = MediationSdk::AdInfo;
using ErrorInfo = MediationSdk::ErrorInfo;
using SdkConfiguration = MediationSdk::SdkConfiguration;

// Every event raised in this code is raised from a queued callback, so a listener is never entered
// from inside the load, show or start call that caused it. Reset drops the listeners, so they must
// be added again afterwards.
engine::Event<const SdkConfiguration&> MediationSdk::OnSdkInitializedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnInterstitialLoadedEvent;
engine::Event<const std::string&, const ErrorInfo&> MediationSdk::OnInterstitialLoadFailedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnInterstitialDisplayedEvent;
engine::Event<const std::string&, const ErrorInfo&, MediationSdk::AdInfoArg>
    MediationSdk::OnInterstitialAdFailedToDisplayEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnInterstitialClickedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnInterstitialHiddenEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnInterstitialRevenuePaidEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnRewardedAdLoadedEvent;
engine::Event<const std::string&, const ErrorInfo&> MediationSdk::OnRewardedAdLoadFailedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnRewardedAdDisplayedEvent;
engine::Event<const std::string&, const ErrorInfo&, MediationSdk::AdInfoArg>
    MediationSdk::OnRewardedAdFailedToDisplayEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnRewardedAdClickedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnRewardedAdHiddenEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnRewardedAdRevenuePaidEvent;
engine::Event<const std::string&, const std::string&, int, MediationSdk::AdInfoArg>
    MediationSdk::OnRewardedAdReceivedRewardEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnBannerLoadedEvent;
engine::Event<const std::string&, const ErrorInfo&> MediationSdk::OnBannerLoadFailedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnBannerClickedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnBannerRevenuePaidEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnBannerExpandedEvent;
engine::Event<const std::string&, MediationSdk::AdInfoArg> MediationSdk::OnBannerCollapsedEvent;

namespace
{

enum class Format
{
    Interstitial,
    Rewarded,
    Banner,
};

// Everything known about one ad unit. An entry is made by the first load, show, banner creation or
// script that names the unit; queries do not create one.
struct Unit
{
    bool loading = false;
    // Counts load requests, so that the answer of a load that was superseded (a destroyed
    // banner view) is dropped.
    int generation = 0;
    // The ad waiting to be shown. A new load or a full-screen show empties it, while a banner
    // keeps its ad until it is destroyed or loaded again.
    std::optional<AdInfo> loaded;
    // Outcomes for the next loads, taken from the front, one for each load that really starts.
    std::deque<MediationSdk::LoadOutcome> loads;
    // A script for one show only. Unset means the default sequence, whereas an empty list means a
    // show that raises nothing.
    std::optional<std::vector<MediationSdk::ShowStep>> show;
    // Present only between CreateBanner and DestroyBanner.
    std::optional<MediationSdk::BannerView> view;
    // Goes on counting after a view is destroyed, so a recreated view can be told from the earlier
    // one.
    int bannerCreations = 0;
};

// The due time is absolute on the clock of Now. The order number settles ties, so callbacks with
// the same due time run in the order in which they were queued.
struct Pending
{
    double due;
    std::uint64_t order;
    std::function<void()> callback;
};

struct State
{
    bool keySet = false;
    bool started = false;
    bool initialised = false;
    // Seconds until the start is answered; unset means that it never is.
    std::optional<double> initialisationDelay = 0.0;
    // Unset until the game states a choice, which keeps "not asked" apart from "refused".
    std::optional<bool> consent;
    SdkConfiguration configuration{"US"};
    std::optional<float> density;
    // Used when a unit has no scripted load left. Unset means that such a load never answers.
    std::optional<MediationSdk::LoadOutcome> defaultLoad;
    MediationSdk::ShowOutcome defaultShow = MediationSdk::ShowOutcome::Finished;
    std::map<std::string, Unit> units;
    std::vector<MediationSdk::Call> calls;
    std::vector<Pending> pending;
    std::uint64_t nextOrder = 0;
};

// A function-local static is built on first use, so the state is ready even for code that runs
// during static initialisation. Reset assigns a new value into the same object.
State& S()
{
    static State state;
    return state;
}

// Kept outside State on purpose of lifetime: Reset replaces State but reads these values again, so
// they hold from one engine to the next.
struct RunDefaults
{
    // None: loads with nothing scripted never answer.
    std::optional<bool> fill;
    MediationSdk::ShowOutcome show = MediationSdk::ShowOutcome::Finished;
};

RunDefaults& Run()
{
    static RunDefaults defaults;
    return defaults;
}

// The show outcome is always copied, the load outcome only if fill was chosen. True gives an ad
// with a revenue of 0.01 after one second, false a no-fill error after one second.
void ApplyRunDefaults()
{
    S().defaultShow = Run().show;
    if (!Run().fill) return;
    if (!*Run().fill)
    {
        S().defaultLoad = MediationSdk::LoadOutcome::Fail(MediationSdk::NO_FILL_CODE, "No Fill", 1.0);
        return;
    }
    AdInfo ad;
    ad.networkName = "stand-in";
    ad.creativeIdentifier = "stand-in";
    ad.revenue = 0.01;
    ad.revenuePrecision = "exact";
    S().defaultLoad = MediationSdk::LoadOutcome::Fill(ad, 1.0);
}

double Now()
{
    return engine::Time::realtimeSinceStartupAsDouble();
}

// Only queues, even for a delay of 0; nothing runs before the next DeliverDue. A negative delay
// counts as 0.
void Later(double delaySeconds, std::function<void()> callback)
{
    S().pending.push_back({Now() + std::max(0.0, delaySeconds), S().nextOrder++, std::move(callback)});
}

void Record(std::string name, std::string adUnit = {}, std::string detail = {})
{
    S().calls.push_back({std::move(name), std::move(adUnit), std::move(detail)});
}

const char* PositionName(MediationSdk::BannerPosition position)
{
    return position == MediationSdk::BannerPosition::TopCenter ? "top_center" : "bottom_center";
}

// Starts one load of the unit with its next outcome; its answer comes through the format's
// callbacks. A load while one is running is ignored, as the SDK does.
void StartLoad(const std::string& adUnit, Format format)
{
    Unit& unit = S().units[adUnit];
    if (unit.loading) return;
    std::optional<MediationSdk::LoadOutcome> outcome;
    if (!unit.loads.empty())
    {
        // Scripted outcomes come first and are used up; the default below is copied and serves any
        // number of loads.
        outcome = std::move(unit.loads.front());
        unit.loads.pop_front();
    }
    else
    {
        outcome = S().defaultLoad;
    }
    // Set even if no answer will come. Such a unit stays loading and ignores further loads until
    // its banner is created anew or destroyed, or the state is reset.
    unit.loading = true;
    // An ad from an earlier load is given up as soon as a new load starts, so the unit is not
    // ready in between.
    unit.loaded.reset();
    // A banner loads as generation 1, its destruction makes that 2 and a new banner loads as 3.
    // The first answer still carries 1, no longer matches and is dropped.
    const int generation = ++unit.generation;
    if (!outcome || !outcome->answers) return;
    Later(outcome->delaySeconds,
          [adUnit, format, generation, outcome = *outcome]
          {
              // The unit is looked up again by name, because a reset between the request and the
              // answer may have removed it.
              auto found = S().units.find(adUnit);
              if (found == S().units.end() || found->second.generation != generation ||
                  !found->second.loading)
                  return;
              Unit& u = found->second;
              // Cleared before the events are raised, so a listener can start the next load from
              // inside its callback.
              u.loading = false;
              if (format == Format::Banner && !u.view) return;
              if (outcome.ad)
              {
                  AdInfo ad = *outcome.ad;
                  // A script may leave the unit and the format blank; they are filled in here, so
                  // listeners get both.
                  if (ad.adUnitIdentifier.empty()) ad.adUnitIdentifier = adUnit;
                  if (ad.adFormat.empty())
                      ad.adFormat = format == Format::Interstitial ? "INTER"
                                    : format == Format::Rewarded   ? "REWARDED"
                                                                   : "BANNER";
                  u.loaded = ad;
                  if (u.view) u.view->loaded = true;
                  // Listeners get this copy and not the unit's own record, which they may change
                  // by showing or reloading the ad.
                  const std::optional<AdInfo> info = ad;
                  if (format == Format::Interstitial)
                      MediationSdk::OnInterstitialLoadedEvent.Raise(adUnit, info);
                  if (format == Format::Rewarded) MediationSdk::OnRewardedAdLoadedEvent.Raise(adUnit, info);
                  if (format == Format::Banner) MediationSdk::OnBannerLoadedEvent.Raise(adUnit, info);
              }
              else
              {
                  if (format == Format::Interstitial)
                      MediationSdk::OnInterstitialLoadFailedEvent.Raise(adUnit, outcome.error);
                  if (format == Format::Rewarded)
                      MediationSdk::OnRewardedAdLoadFailedEvent.Raise(adUnit, outcome.error);
                  if (format == Format::Banner)
                      MediationSdk::OnBannerLoadFailedEvent.Raise(adUnit, outcome.error);
              }
          });
}

// A unit is ready when it holds an ad and no load is running. An unknown name is simply not ready.
bool IsReady(const std::string& adUnit)
{
    auto found = S().units.find(adUnit);
    return found != S().units.end() && !found->second.loading && found->second.loaded.has_value();
}

// Builds a list of timed steps and queues one callback for each. The steps come from one of four
// sources: not ready, the unit's script, the default failure or the default run.
void Show(const std::string& adUnit, const std::string& placement, bool rewarded)
{
    Unit& unit = S().units[adUnit];
    using Kind = MediationSdk::ShowStep::Kind;
    std::optional<AdInfo> info;
    std::vector<MediationSdk::ShowStep> steps;
    if (!IsReady(adUnit))
    {
        // The ad details stay empty in this case, so listeners of the display failure must cope
        // with a missing ad. A waiting show script is not used up.
        steps.push_back({Kind::DisplayFailed, 0.0, {MediationSdk::AD_NOT_READY_CODE, "Ad not ready"}});
    }
    else
    {
        // Copied before the unit's ad is cleared, since the callbacks need the details later.
        // Clearing it means that one load pays for one show.
        info = unit.loaded;
        info->placement = placement;
        unit.loaded.reset();
        if (unit.show)
        {
            steps = std::move(*unit.show);
            // Moving the list out leaves the optional engaged, so without this reset the next show
            // would still count as scripted.
            unit.show.reset();
        }
        else if (S().defaultShow == MediationSdk::ShowOutcome::Failed)
        {
            steps = {{Kind::DisplayFailed,
                      0.0,
                      {MediationSdk::STAND_IN_DISPLAY_FAILED_CODE, "Stand-in display failure"}}};
        }
        else
        {
            // A rewarded ad that finishes gives displayed and revenue at 0 s, then reward and
            // hidden at 1 s. A skipped one leaves out the reward. For an interstitial, finished
            // and skipped give the same three steps.
            steps = {{Kind::Displayed, 0.0, {}}, {Kind::RevenuePaid, 0.0, {}}};
            if (rewarded && S().defaultShow == MediationSdk::ShowOutcome::Finished)
                steps.push_back({Kind::RewardReceived, 1.0, {}});
            steps.push_back({Kind::Hidden, 1.0, {}});
        }
    }
    // Each time counts from the show call, not from the step before. Steps with equal times keep
    // their order in the list, which puts the reward ahead of the hidden event.
    for (const auto& step : steps)
    {
        Later(step.atSeconds,
              [adUnit, info, step, rewarded]
              {
                  switch (step.kind)
                  {
                  case Kind::Displayed:
                      (rewarded ? MediationSdk::OnRewardedAdDisplayedEvent
                                : MediationSdk::OnInterstitialDisplayedEvent)
                          .Raise(adUnit, info);
                      break;
                  case Kind::DisplayFailed:
                      (rewarded ? MediationSdk::OnRewardedAdFailedToDisplayEvent
                                : MediationSdk::OnInterstitialAdFailedToDisplayEvent)
                          .Raise(adUnit, step.error, info);
                      break;
                  case Kind::Clicked:
                      (rewarded ? MediationSdk::OnRewardedAdClickedEvent
                                : MediationSdk::OnInterstitialClickedEvent)
                          .Raise(adUnit, info);
                      break;
                  case Kind::RevenuePaid:
                      (rewarded ? MediationSdk::OnRewardedAdRevenuePaidEvent
                                : MediationSdk::OnInterstitialRevenuePaidEvent)
                          .Raise(adUnit, info);
                      break;
                  case Kind::Hidden:
                      (rewarded ? MediationSdk::OnRewardedAdHiddenEvent
                                : MediationSdk::OnInterstitialHiddenEvent)
                          .Raise(adUnit, info);
                      break;
                  case Kind::RewardReceived:
                      // An interstitial has no reward event, so a reward step scripted for one is
                      // passed over.
                      if (rewarded)
                          MediationSdk::OnRewardedAdReceivedRewardEvent.Raise(adUnit, "coins", 1, info);
                      break;
                  }
              });
    }
}

// The stand-in's own thread hands its callbacks to the main thread; here they are delivered
// at the start of each frame.
class MediationSdkDelivery final : public engine::EngineSystem
{
public:
    int Order() const override { return -90; }
    void OnFrameStart() override { MediationSdk::DeliverDue(); }
};

// Its initialiser runs at program start and registers the hook. On each engine reset the SDK is
// cleared first, and then the delivery system is requested from the engine if there is one;
// without it, callbacks wait for a direct call of DeliverDue.
const bool s_registered = []
{
    engine::Engine::AddResetHook(
        []
        {
            MediationSdk::Reset();
            if (auto* engine = engine::Engine::TryInstance()) engine->System<MediationSdkDelivery>();
        });
    return true;
}();

} // namespace

// The presence of an ad is what marks a success: StartLoad raises the loaded event if it is set
// and the failure event otherwise.
MediationSdk::LoadOutcome MediationSdk::LoadOutcome::Fill(AdInfo ad, double delaySeconds)
{
    LoadOutcome outcome;
    outcome.delaySeconds = delaySeconds;
    outcome.ad = std::move(ad);
    return outcome;
}
MediationSdk::LoadOutcome MediationSdk::LoadOutcome::Fail(int code, std::string message, double delaySeconds)
{
    LoadOutcome outcome;
    outcome.delaySeconds = delaySeconds;
    outcome.error = {code, std::move(message)};
    return outcome;
}
MediationSdk::LoadOutcome MediationSdk::LoadOutcome::Never()
{
    LoadOutcome outcome;
    outcome.answers = false;
    return outcome;
}

// Remembers only whether the key was non-empty. An empty key takes the mark away again, and
// InitializeSdk then refuses to start.
void MediationSdk::SetSdkKey(const std::string& key)
{
    (void)s_registered;
    // The key itself is never recorded.
    S().keySet = !key.empty();
    Record("SetSdkKey");
}

// The call is recorded whatever comes of it. A refusal for want of a key does not mark the SDK as
// started, so a later call with a key still works.
void MediationSdk::InitializeSdk()
{
    Record("InitializeSdk");
    if (!S().keySet)
    {
        engine::Log::Error("Mediation SDK: started without an SDK key");
        return;
    }
    // Started once; a start after the initialisation answers again.
    if (S().initialised)
    {
        Later(0.0, [] { OnSdkInitializedEvent.Raise(S().configuration); });
        return;
    }
    // A second start while the first is still unanswered adds no second answer. With no delay set,
    // the SDK therefore stays started but never initialised.
    if (S().started) return;
    S().started = true;
    if (!S().initialisationDelay) return;
    Later(*S().initialisationDelay,
          []
          {
              // Set before the event, so listeners already find Initialised() true. The
              // configuration is read at delivery and includes a country code set in the meantime.
              S().initialised = true;
              OnSdkInitializedEvent.Raise(S().configuration);
          });
}

void MediationSdk::SetHasUserConsent(bool consented)
{
    S().consent = consented;
    Record("SetHasUserConsent", {}, consented ? "true" : "false");
}

MediationSdk::SdkConfiguration MediationSdk::GetSdkConfiguration()
{
    return S().configuration;
}

// Android takes 160 dpi as density 1, so a screen of 480 dpi gives 3. A density that was set
// explicitly wins.
float MediationSdk::GetScreenDensity()
{
    return S().density.value_or(engine::Screen::dpi() / 160.f);
}

bool MediationSdk::IsInterstitialReady(const std::string& adUnit)
{
    return IsReady(adUnit);
}
bool MediationSdk::IsRewardedAdReady(const std::string& adUnit)
{
    return IsReady(adUnit);
}

// The record shows the request itself, even if StartLoad ignores it because a load is already
// running.
void MediationSdk::LoadInterstitial(const std::string& adUnit)
{
    Record("LoadInterstitial", adUnit);
    StartLoad(adUnit, Format::Interstitial);
}
void MediationSdk::LoadRewardedAd(const std::string& adUnit)
{
    Record("LoadRewardedAd", adUnit);
    StartLoad(adUnit, Format::Rewarded);
}

// Placement and custom data share one record field, split by a bar: "menu" with data "a1" becomes
// "menu|a1". Without custom data there is no bar.
void MediationSdk::ShowInterstitial(const std::string& adUnit, const std::string& placement,
                                    const std::optional<std::string>& customData)
{
    Record("ShowInterstitial", adUnit, placement + (customData ? "|" + *customData : ""));
    Show(adUnit, placement, false);
}
void MediationSdk::ShowRewardedAd(const std::string& adUnit, const std::string& placement,
                                  const std::optional<std::string>& customData)
{
    Record("ShowRewardedAd", adUnit, placement + (customData ? "|" + *customData : ""));
    Show(adUnit, placement, true);
}

// Creates the view hidden and not yet loaded, replacing one that exists, and starts the first load
// by itself. ShowBanner is a separate step.
void MediationSdk::CreateBanner(const std::string& adUnit, BannerPosition position)
{
    Record("CreateBanner", adUnit, PositionName(position));
    Unit& unit = S().units[adUnit];
    unit.view = BannerView{position, engine::Color(), false, false, ++unit.bannerCreations};
    // Without this, StartLoad would ignore the request while an earlier load is running. The new
    // generation it assigns then drops that earlier answer.
    unit.loading = false;
    StartLoad(adUnit, Format::Banner);
}
// Sets a flag on the view and does not look at whether an ad is loaded. With no view the call is
// recorded but has no effect.
void MediationSdk::ShowBanner(const std::string& adUnit)
{
    Record("ShowBanner", adUnit);
    if (auto found = S().units.find(adUnit); found != S().units.end() && found->second.view)
        found->second.view->visible = true;
}
void MediationSdk::HideBanner(const std::string& adUnit)
{
    Record("HideBanner", adUnit);
    if (auto found = S().units.find(adUnit); found != S().units.end() && found->second.view)
        found->second.view->visible = false;
}
// Scripted loads and the creation count survive, so a banner created later continues with the next
// outcome in the script.
void MediationSdk::DestroyBanner(const std::string& adUnit)
{
    Record("DestroyBanner", adUnit);
    if (auto found = S().units.find(adUnit); found != S().units.end() && found->second.view)
    {
        // A load still running for the view is dropped with it.
        found->second.view.reset();
        found->second.loading = false;
        found->second.loaded.reset();
        found->second.generation++;
    }
}
void MediationSdk::UpdateBannerPosition(const std::string& adUnit, BannerPosition position)
{
    Record("UpdateBannerPosition", adUnit, PositionName(position));
    if (auto found = S().units.find(adUnit); found != S().units.end() && found->second.view)
        found->second.view->position = position;
}
// The colour is recorded as red, green, blue and alpha joined by commas, such as "1,0.5,0,1".
void MediationSdk::SetBannerBackgroundColor(const std::string& adUnit, const engine::Color& colour)
{
    std::ostringstream detail;
    detail << colour.r << ',' << colour.g << ',' << colour.b << ',' << colour.a;
    Record("SetBannerBackgroundColor", adUnit, detail.str());
    if (auto found = S().units.find(adUnit); found != S().units.end() && found->second.view)
        found->second.view->background = colour;
}

// Read when InitializeSdk is called, so a change after that does not move an answer already
// queued.
void MediationSdk::SetInitialisationDelay(std::optional<double> delaySeconds)
{
    S().initialisationDelay = delaySeconds;
}
void MediationSdk::SetCountryCode(std::string countryCode)
{
    S().configuration.countryCode = std::move(countryCode);
}
void MediationSdk::SetScreenDensity(float density)
{
    S().density = density;
}
// Adds to outcomes still waiting, unlike ScriptShow, which replaces the script of the unit.
void MediationSdk::ScriptLoads(const std::string& adUnit, std::vector<LoadOutcome> outcomes)
{
    auto& loads = S().units[adUnit].loads;
    for (auto& outcome : outcomes)
        loads.push_back(std::move(outcome));
}
// Looked up when a load starts, so loads already running keep the outcome they began with.
void MediationSdk::SetDefaultLoad(std::optional<LoadOutcome> outcome)
{
    S().defaultLoad = std::move(outcome);
}
void MediationSdk::ScriptShow(const std::string& adUnit, std::vector<ShowStep> steps)
{
    S().units[adUnit].show = std::move(steps);
}

// The banner is tested at delivery, not at the call: one destroyed before the delay is over pays
// nothing. Being hidden does not prevent the payment.
void MediationSdk::PayBannerImpression(const std::string& adUnit, double delaySeconds)
{
    Later(delaySeconds,
          [adUnit]
          {
              auto found = S().units.find(adUnit);
              if (found == S().units.end() || !found->second.view || !found->second.loaded) return;
              OnBannerRevenuePaidEvent.Raise(adUnit, found->second.loaded);
          });
}
void MediationSdk::ClickBanner(const std::string& adUnit, double delaySeconds)
{
    Later(delaySeconds,
          [adUnit]
          {
              auto found = S().units.find(adUnit);
              if (found == S().units.end() || !found->second.view || !found->second.loaded) return;
              OnBannerClickedEvent.Raise(adUnit, found->second.loaded);
          });
}

// Refers to the live record, which grows with further calls and is emptied by ClearCalls and
// Reset. CallsNamed returns copies that stay as they are.
const std::vector<MediationSdk::Call>& MediationSdk::Calls()
{
    return S().calls;
}
std::vector<MediationSdk::Call> MediationSdk::CallsNamed(const std::string& name)
{
    std::vector<Call> named;
    for (const Call& call : S().calls)
        if (call.name == name) named.push_back(call);
    return named;
}
void MediationSdk::ClearCalls()
{
    S().calls.clear();
}
bool MediationSdk::Initialised()
{
    return S().initialised;
}
std::optional<bool> MediationSdk::Consent()
{
    return S().consent;
}
// Returns a copy of the view. An unknown unit and a unit without a banner both give an empty
// result.
std::optional<MediationSdk::BannerView> MediationSdk::View(const std::string& adUnit)
{
    auto found = S().units.find(adUnit);
    if (found == S().units.end()) return std::nullopt;
    return found->second.view;
}
// The names come in alphabetical order, as the map sorts them. A banner counts as visible once
// shown, even before its ad has loaded.
std::vector<std::string> MediationSdk::VisibleBanners()
{
    std::vector<std::string> visible;
    for (const auto& [name, unit] : S().units)
        if (unit.view && unit.view->visible) visible.push_back(name);
    return visible;
}
// Includes answers that will be dropped at delivery, such as that of a destroyed banner's load.
std::size_t MediationSdk::PendingCallbacks()
{
    return S().pending.size();
}

void MediationSdk::DeliverDue()
{
    // Callbacks may schedule more; those wait for a later frame unless already due.
    const double now = Now();
    std::vector<Pending> due;
    auto& pending = S().pending;
    // Entries not yet due move to the front and stay queued. At time 10, entries due at 9.5 and 10
    // are taken and one due at 10.5 stays; the small tolerance absorbs rounding in the sums.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [now](const Pending& p) { return p.due > now + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
    // The batch leaves the queue before anything runs, because callbacks append to that queue.
    // Even one queued with no delay therefore waits for the next call.
    pending.erase(split, pending.end());
    // After a long frame several callbacks may be due together; sorting by time and then by number
    // delivers them in the intended sequence.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b)
              { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due)
        engine::Engine::Guard(nullptr, "mediation SDK callback", p.callback);
}

// Matches the exact lower-case words only, so "Finished" gives an empty result.
std::optional<MediationSdk::ShowOutcome> MediationSdk::ParseShowOutcome(std::string_view text)
{
    if (text == "finished") return ShowOutcome::Finished;
    if (text == "skipped") return ShowOutcome::Skipped;
    if (text == "failed") return ShowOutcome::Failed;
    return std::nullopt;
}

// Takes effect at once for later loads and shows, and again after each Reset.
void MediationSdk::SetRunDefaults(bool fill, ShowOutcome show)
{
    Run() = {fill, show};
    ApplyRunDefaults();
}

void MediationSdk::ClearRunDefaults()
{
    // From the next engine on.
    Run() = {};
}

void MediationSdk::Reset()
{
    // Drops the queued callbacks too, so nothing from the earlier state answers later. The run
    // defaults must follow, as the new state would overwrite them.
    S() = State();
    ApplyRunDefaults();
    // Each static event has its own line here. A new event needs one as well, or its listeners
    // would outlive the reset.
    OnSdkInitializedEvent.Clear();
    OnInterstitialLoadedEvent.Clear();
    OnInterstitialLoadFailedEvent.Clear();
    OnInterstitialDisplayedEvent.Clear();
    OnInterstitialAdFailedToDisplayEvent.Clear();
    OnInterstitialClickedEvent.Clear();
    OnInterstitialHiddenEvent.Clear();
    OnInterstitialRevenuePaidEvent.Clear();
    OnRewardedAdLoadedEvent.Clear();
    OnRewardedAdLoadFailedEvent.Clear();
    OnRewardedAdDisplayedEvent.Clear();
    OnRewardedAdFailedToDisplayEvent.Clear();
    OnRewardedAdClickedEvent.Clear();
    OnRewardedAdHiddenEvent.Clear();
    OnRewardedAdRevenuePaidEvent.Clear();
    OnRewardedAdReceivedRewardEvent.Clear();
    OnBannerLoadedEvent.Clear();
    OnBannerLoadFailedEvent.Clear();
    OnBannerClickedEvent.Clear();
    OnBannerRevenuePaidEvent.Clear();
    OnBannerExpandedEvent.Clear();
    OnBannerCollapsedEvent.Clear();
}

} // namespace platform::ads
