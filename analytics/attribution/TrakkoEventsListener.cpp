/*
 * Carries the attribution SDK's answers over to static events that the rest of the program
 * subscribes to. Initialise makes the persistent listener and subscribes to the start response;
 * that response and the listener's callbacks then go through RaiseOnMainThread, which hands a copy
 * of the value to the dispatcher. As the events are static, subscribers need no listener and may
 * attach before there is one. OnDestroy ends the SDK's use of the listener.
 */
#include "analytics/attribution/TrakkoEventsListener.h"

#include "analytics/attribution/TrakkoActionsDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace VTAttribution::Attribution
{

using platform::attribution::TrakkoSdk;

engine::Event<const TrakkoEventsListener::RequestResponse&> TrakkoEventsListener::OnTrakkoStartedEvent;
engine::Event<const std::string&> TrakkoEventsListener::OnConversionDataSuccessEvent;
engine::Event<const std::string&> TrakkoEventsListener::OnConversionDataFailEvent;
engine::Event<const std::string&> TrakkoEventsListener::OnAppOpenAttributionSuccessEvent;
engine::Event<const std::string&> TrakkoEventsListener::OnAppOpenAttributionFailEvent;
engine::Event<const std::optional<std::string>&> TrakkoEventsListener::OnOpenStoreLinkGenerated;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&TrakkoEventsListener::ResetStaticState), true);

// From the SDK's thread to the event's handlers on the main thread.
template <typename Value> void RaiseOnMainThread(const engine::Event<const Value&>& event, Value value)
{
    // The lambda owns its copy of the value, since the SDK's argument may be gone by the time it
    // runs. The event is held by reference, which works because the events passed in are static.
    TrakkoActionsDispatcher::RunOnMainThread([&event, value = std::move(value)] { event.Raise(value); });
}
} // namespace

TrakkoEventsListener* TrakkoEventsListener::Initialise()
{
    (void)s_resetRegistered;
    if (TrakkoEventsListener* existing = s_instance.Get()) return existing;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::DontDestroyOnLoad(object);
    s_instance = object->AddComponent<TrakkoEventsListener>();
    // A token left over from an earlier listener goes first; otherwise a start response would be
    // raised twice.
    TrakkoSdk::OnRequestResponse.Remove(s_requestResponseToken);
    s_requestResponseToken = TrakkoSdk::OnRequestResponse.Add(
        [](const RequestResponse& response) { RaiseOnMainThread(OnTrakkoStartedEvent, response); });
    return s_instance.Get();
}

void TrakkoEventsListener::onConversionDataSuccess(const std::string& conversionData)
{
    RaiseOnMainThread(OnConversionDataSuccessEvent, conversionData);
}

void TrakkoEventsListener::onConversionDataFail(const std::string& error)
{
    RaiseOnMainThread(OnConversionDataFailEvent, error);
}

void TrakkoEventsListener::onAppOpenAttribution(const std::string& attributionData)
{
    RaiseOnMainThread(OnAppOpenAttributionSuccessEvent, attributionData);
}

void TrakkoEventsListener::onAppOpenAttributionFailure(const std::string& error)
{
    RaiseOnMainThread(OnAppOpenAttributionFailEvent, error);
}

void TrakkoEventsListener::onOpenStoreLinkGenerated(const std::optional<std::string>& link)
{
    RaiseOnMainThread(OnOpenStoreLinkGenerated, link);
}

void TrakkoEventsListener::onInviteLinkGenerated(const std::string&) {}

void TrakkoEventsListener::onInviteLinkGeneratedFailure(const std::string&) {}

void TrakkoEventsListener::OnDestroy()
{
    // Done for any instance, so that the SDK does not keep a pointer to a destroyed object. The
    // subscription below is shared, so only the current instance may end it.
    TrakkoSdk::ForgetCallbackTarget(this);
    if (s_instance.Get() == this)
    {
        TrakkoSdk::OnRequestResponse.Remove(s_requestResponseToken);
        s_requestResponseToken = {};
        s_instance = nullptr;
    }
}

void TrakkoEventsListener::ResetStaticState()
{
    s_instance = nullptr;
    s_requestResponseToken = {};
    OnTrakkoStartedEvent.Clear();
    OnConversionDataSuccessEvent.Clear();
    OnConversionDataFailEvent.Clear();
    OnAppOpenAttributionSuccessEvent.Clear();
    OnAppOpenAttributionFailEvent.Clear();
    OnOpenStoreLinkGenerated.Clear();
}

} // namespace VTAttribution::Attribution
