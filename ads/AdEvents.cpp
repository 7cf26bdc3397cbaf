#include "ads/AdEvents.h"

#include "engine/core/Engine.h"

namespace VTAds
{

engine::Event<> AdEvents::AdStartedShow;
engine::Event<const std::string&> AdEvents::AdShown;
engine::Event<> AdEvents::AdFailedShow;
engine::Event<> AdEvents::OnBannersStatusChangedEvent;
engine::Event<const std::string&> AdEvents::OnFullscreenAdStartedEvent;
engine::Event<AdType> AdEvents::OnFullscreenAdFinishedEvent;

namespace
{
const bool s_resetRegistered = (engine::Engine::AddResetHook(&AdEvents::Reset), true);
} // namespace

void AdEvents::SendAdStartedShowEvent()
{
    AdStartedShow.Raise();
}
void AdEvents::SendAdShownEvent(const std::string& location)
{
    AdShown.Raise(location);
}
void AdEvents::SendAdFailedShowEvent()
{
    AdFailedShow.Raise();
}
void AdEvents::SendOnBannersStatusChangedEvent()
{
    OnBannersStatusChangedEvent.Raise();
}
void AdEvents::SendOnFullscreenAdStartedEvent(const std::string& providerBaseName)
{
    OnFullscreenAdStartedEvent.Raise(providerBaseName);
}
void AdEvents::SendOnFullscreenAdFinishedEvent(AdType adType)
{
    OnFullscreenAdFinishedEvent.Raise(adType);
}

void AdEvents::Reset()
{
    (void)s_resetRegistered;
    AdStartedShow.Clear();
    AdShown.Clear();
    AdFailedShow.Clear();
    OnBannersStatusChangedEvent.Clear();
    OnFullscreenAdStartedEvent.Clear();
    OnFullscreenAdFinishedEvent.Clear();
}

} // namespace VTAds
