/*
 * Keeps two replaceable pointers, the popup services and the popup analytics, behind static
 * accessors. The default services look up the analytics on each event call, so analytics installed
 * later are picked up without installing the services again. Whatever is installed must outlive
 * its use or be replaced first.
 */
#include "core/ui/PopUpServices.h"

#include "engine/core/Engine.h"

namespace VTCore
{
namespace
{
PopUpServices s_default;
PopUpServices* s_current = nullptr; // main thread only
PopUpAnalytics* s_analytics = nullptr;
// The hook is added while this static is initialised; the comma expression gives the call a value
// to store.
const bool s_resetRegistered = (engine::Engine::AddResetHook(
                                    []
                                    {
                                        s_current = nullptr;
                                        s_analytics = nullptr;
                                    }),
                                true);
} // namespace

PopUpServices& PopUpServices::Current()
{
    (void)s_resetRegistered;
    return s_current ? *s_current : s_default;
}

void PopUpServices::Install(PopUpServices* services)
{
    s_current = services;
}

int PopUpServices::AddEventWithKey(const std::string& popupType)
{
    PopUpAnalytics* analytics = PopUpAnalytics::Current();
    // The -1 matches a refused event, so a popup treats missing analytics as having no open event.
    return analytics ? analytics->AddEventWithKey(popupType) : -1;
}

IPlayerPopupSchema* PopUpServices::GetOrJoinEventWithKey(int key)
{
    PopUpAnalytics* analytics = PopUpAnalytics::Current();
    return analytics ? analytics->GetOrJoinEventWithKey(key) : nullptr;
}

void PopUpServices::CloseEventWithKey(int key)
{
    if (PopUpAnalytics* analytics = PopUpAnalytics::Current()) analytics->CloseEventWithKey(key);
}

PopUpAnalytics* PopUpAnalytics::Current()
{
    (void)s_resetRegistered;
    return s_analytics;
}

void PopUpAnalytics::Install(PopUpAnalytics* analytics)
{
    s_analytics = analytics;
}

} // namespace VTCore
