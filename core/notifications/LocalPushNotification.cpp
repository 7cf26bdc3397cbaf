/*
 * Turns a tapped notification into an analytics event and packs its message id as JSON.
 * BuildNotificationData and GetIDFromNotificationData are inverses: the first writes the id under
 * ID_MEMBER, the second reads it back. Scheduling is left to subclasses.
 */
#include "core/notifications/LocalPushNotification.h"

#include "analytics/AnalyticsAccess.h"
#include "analytics/schemas/PlayerNotificationSchema.h"
#include "core/json/JsonSerializer.h"

namespace VTCore
{

int LocalPushNotification::SendLocalPushNotification(std::int64_t, const std::string&, const std::string&,
                                                     const std::string&)
{
    return -1;
}

void LocalPushNotification::OnUserRespondedToNotification(const std::string& customData)
{
    // Starts as a present but empty id, so empty data still sends an event, with an empty message
    // id; non-empty data that yields no id ends the method without one.
    std::optional<std::string> messageId = std::string();
    if (!customData.empty()) messageId = GetIDFromNotificationData(customData);
    if (!messageId) return;
    SendPlayerNotificationAnalyticEvent(VTAnalytics::Analytics::PlayerNotificationResponseSchema(*messageId));
}

std::optional<std::string> LocalPushNotification::GetIDFromNotificationData(const std::string& data)
{
    bool parsed = false;
    const Variant value = JsonSerializer::JsonDecode(data, parsed);
    if (!parsed || !value.IsTable()) return std::nullopt;
    const Variant* id = value.AsTable().Find(ID_MEMBER);
    if (!id || !id->IsString()) return std::nullopt;
    return std::string(id->AsString());
}

std::string LocalPushNotification::BuildNotificationData(const std::string& messageId)
{
    VariantTable data;
    data.Set(ID_MEMBER, messageId);
    return JsonSerializer::JsonEncode(Variant(std::move(data))).value_or("{}");
}

void LocalPushNotification::SendPlayerNotificationAnalyticEvent(
    const VTAnalytics::Analytics::ClosedSchema& schema)
{
    // Without an analytics access the event is dropped.
    if (Zirodadu::AnalyticsAccess* analytics = Zirodadu::Analytics()) analytics->AddEvent(schema);
}

} // namespace VTCore
