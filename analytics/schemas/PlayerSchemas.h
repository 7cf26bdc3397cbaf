/*
 * Defines the analytics events about the player, the install and the popups shown. The closed
 * events take their values in the constructor and add no setters, so one is complete as soon as it
 * is built. The popup event is open instead: its setters fill it in while the popup is up, and its
 * queries read the same dictionary back, so the keys used by setters and queries have to stay in
 * step.
 */
#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "core/ui/PopUpServices.h"

#include <optional>
#include <string>
#include <vector>

namespace VTAnalytics::Analytics
{

// "hashed_ad_id": the hashed advertising id.
class AdvertisingIDSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "hashed_ad_id";

    explicit AdvertisingIDSchema(const std::string& hash) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameAdvertiserID, hash);
    }
};

// "player_created": the new backend player with the device it was created on.
class PlayerCreatedSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "player_created";
    static constexpr const char* PLATFORM = "android";
    // Screens with a larger diagonal (inches) are tablets.
    static constexpr float TABLET_SCREEN_SIZE = 6.75f;

    // An empty country, segment list or attribution id leaves that value out of the event;
    // reinstall is handed on as an optional.
    PlayerCreatedSchema(const std::optional<std::string>& country,
                        const std::optional<std::vector<std::string>>& segmentIDs,
                        std::optional<bool> reinstall,
                        const std::optional<std::string>& attributionDeviceID = std::nullopt);
};

// "player_install": once per install.
class PlayerInstallSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "player_install";
    static constexpr const char* PLATFORM = "android";

    PlayerInstallSchema() : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::GameDevicePlatform, PLATFORM);
    }
};

// "idfa_answered": the player's answer to the tracking question.
class IDFAAnsweredSchema : public ClosedSchema
{
public:
    static constexpr const char* EVENT_NAME = "idfa_answered";

    IDFAAnsweredSchema(bool accepted, const std::string& context) : ClosedSchema(EVENT_NAME)
    {
        SetDictValue(AnalyticParameterTypes::AppActionAccepted, accepted);
        SetDictValue(AnalyticParameterTypes::AppActionContext, context);
    }
};

// "player_popup": kept open while a popup is shown; joined by the popup type.
class PlayerPopupSchema : public OpenSchema, public VTCore::IPlayerPopupSchema
{
public:
    static constexpr const char* EVENT_NAME = "player_popup";

    // Leaves the type unset, so SetPopupType has to be called before the join key can tell this
    // popup from others.
    PlayerPopupSchema() : OpenSchema(EVENT_NAME) {}
    explicit PlayerPopupSchema(const std::string& popupType) : OpenSchema(EVENT_NAME)
    {
        SetPopupType(popupType);
    }

    // Stored under AppActionContext, the key that HasSetCloseType reads.
    void SetCloseType(const std::string& closeType) override
    {
        SetDictValue(AnalyticParameterTypes::AppActionContext, closeType);
    }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppActionValue, value); }
    // The interface's way to SetValue; both write AppActionValue.
    void SetActionValue(int value) override { SetValue(value); }
    void SetAppActionID(const std::string& id) { SetDictValue(AnalyticParameterTypes::AppActionID, id); }
    // The type is also the join key, so changing it on an open event changes what
    // GetUniqueKeyForJoin returns.
    void SetPopupType(const std::string& popupType) override
    {
        SetDictValue(AnalyticParameterTypes::AppActionType, popupType);
    }
    // Judged by the stored text and not by a flag, so a close type of "" still counts as not set.
    bool HasSetCloseType() const override
    {
        return !GetDictValue<std::string>(AnalyticParameterTypes::AppActionContext).empty();
    }
    // Two popups of one type share a key: both return "rating" if that is their type.
    std::string GetUniqueKeyForJoin() const override
    {
        return GetDictValue<std::string>(AnalyticParameterTypes::AppActionType);
    }
};

} // namespace VTAnalytics::Analytics
