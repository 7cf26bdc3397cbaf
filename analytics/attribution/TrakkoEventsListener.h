#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/attribution/TrakkoSdk.h"

#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

// The attribution SDK's callback target, a persistent scene object. The SDK calls it from its
// own threads; each callback is carried to the main thread by the attribution dispatcher and
// there raises its static event, when that has handlers.
class TrakkoEventsListener : public engine::Behaviour,
                             public platform::attribution::TrakkoSdk::ConversionListener
{
    ENGINE_COMPONENT(TrakkoEventsListener, "VTAttribution.Attribution.TrakkoEventsListener")
public:
    static constexpr const char* OBJECT_NAME = "TrakkoConversionDataListener";

    using RequestResponse = platform::attribution::TrakkoSdk::RequestResponse;

    static engine::Event<const RequestResponse&> OnTrakkoStartedEvent;
    static engine::Event<const std::string&> OnConversionDataSuccessEvent;
    static engine::Event<const std::string&> OnConversionDataFailEvent;
    static engine::Event<const std::string&> OnAppOpenAttributionSuccessEvent;
    static engine::Event<const std::string&> OnAppOpenAttributionFailEvent;
    static engine::Event<const std::optional<std::string>&> OnOpenStoreLinkGenerated;

    // Creates the listener's object unless it exists and listens for the SDK's answer to the
    // start request; returns the listener.
    static TrakkoEventsListener* Initialise();
    static TrakkoEventsListener* Instance() { return s_instance.Get(); }

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::optional<std::string>& link) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;

    static void ResetStaticState();

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<TrakkoEventsListener> s_instance;
    static inline engine::EventToken s_requestResponseToken;
};

} // namespace VTAttribution::Attribution
