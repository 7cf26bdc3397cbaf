/*
 * Builds the app_session event, whose values depend on the state. An end carries the play and ad
 * durations; a start carries the push notification count and, with the low-end device test on,
 * network, disk and memory figures. The services are looked up at construction and may be null,
 * which shortens the event or gives a 0.
 */
#include "analytics/schemas/SessionSchema.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/Zirodadu.h"
#include "core/save/buckets/BucketCore.h"
#include "core/stats/UseStatsManager.h"
#include "settings/GameSettingsAccess.h"
#include "settings/sections/GameSettings.h"
#include "settings/sections/XPromoSettings.h"

namespace VTAnalytics::Analytics
{

SessionSchema::SessionSchema(State state) : ClosedSchema(EVENT_NAME)
{
    using P = AnalyticParameterTypes;
    // Set before any early return, so each event names its state.
    SetDictValue(P::AppActionContext, StateName(state));
    const VTCore::Zirodadu::CoreAccess* core = VTCore::Zirodadu::Core();
    const VTCore::UseStatsManager* stats = core ? core->GetUseStats() : nullptr;
    if (state == State::ENDED)
    {
        // Without the stats, an end event carries its state alone.
        if (!stats) return;
        SetDictValue(P::AppPlayTime, stats->GetSessionGameplayDuration());
        SetDictValue(P::AppAdTime, stats->GetSessionAdWatchedDuration());
        return;
    }
    SetDictValue(P::AppActionValue, core ? core->GetInt(VTCore::BucketCore::PUSH_NOTIFICATION_COUNT, 0) : 0);
    const VTCore::Zirodadu::GameSettingsAccess* access = VTCore::Zirodadu::GameSettings();
    const auto settings = access ? access->GetGameSettings() : nullptr;
    // Tested left to right, so each pointer is checked before it is followed. With the test off,
    // the start event ends with the count.
    if (!settings || !settings->xPromoSettings || !settings->xPromoSettings->enableLowEndDeviceSupportTest)
        return;
    if (!stats) return;
    SetDictValue(P::GameDeviceNetworkBandwidth, stats->GetDownloadSpeed());
    SetDictValue(P::GameDeviceAvailableDiskSpace, stats->GetAvailableDiskSpaceInMB());
    SetDictValue(P::GameDeviceAvailableRAM, stats->GetAvailableRAMSpaceInMB());
}

} // namespace VTAnalytics::Analytics
