/*
 * Turns one macro table into the analytics vocabulary: each row becomes a compile-time
 * BaseParameterType that pairs a JSON key with the variant type its value has to have.
 * AnalyticParameterTypes expands the rows into named constants, and offers the same set as a span
 * and through a lookup by key. Beside the named constants runs a second route, in which
 * GenericParameter turns a C++ type into a family number and passes it with an index to the
 * private Generic. The objects describe parameters only; the value of an event's parameter is not
 * held here.
 */
#pragma once

#include "core/variant/Variant.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace VTAnalytics::Analytics
{

// One parameter of the analytics vocabulary: its JSON key and the one value type it accepts.
class BaseParameterType
{
public:
    // A default-made parameter has an empty name and the type Null from the member initializer
    // below. No row of the table looks like that, since each row has a non-empty key and one of
    // String, Int32, Int64, Float, Double or Bool, so this state can stand for "not filled in
    // yet". It also allows an array of parameters to be created first and assigned element by
    // element afterwards.
    constexpr BaseParameterType() = default;
    // Neither argument is checked and the characters of the name are not copied, so the text
    // behind the view has to live at least as long as the parameter and its copies. The string
    // literals of the table meet this, as they last for the whole program. A key put together at
    // run time, such as "generic_int_0", needs storage that lasts equally long; passing a
    // temporary std::string would leave the name dangling once the statement ends. Being constexpr
    // lets the table rows become compile-time constants.
    constexpr BaseParameterType(std::string_view name, VTCore::Variant::Type type)
        : m_name(name), m_type(type)
    {
    }

    // Compare against this key and not against the constant's identifier, because the two do not
    // always correspond: GameBundleName gives "bundle_id", EventJointID gives "event_join_id" and
    // AppAdBid gives "app_ad_bid_usd". The result is a view, so its length has to be honoured; an
    // interface that wants a null-terminated string should be given a std::string made from it.
    constexpr std::string_view Name() const { return m_name; }
    // The type cannot be inferred from the wording of a name and has to be asked for here.
    // GameStageDuration is Int64 while GameSettingsDuration is Float, and AppAdValue is Int32
    // while AppAdThresholdValue is Double. This class only reports the type; comparing it with the
    // type of an actual value is up to the code that stores the value.
    constexpr VTCore::Variant::Type Type() const { return m_type; }

private:
    // Holds a pointer and a length, for example the literal's address and 9 for "app_ad_id", and
    // owns nothing. Copying a parameter therefore copies no text, and all copies refer to the same
    // characters. There is no setter, so the name and the type change only together, when a whole
    // parameter is assigned.
    std::string_view m_name;
    // The initializer serves the default constructor; the two-argument constructor overrides it.
    // Without it a default-made parameter would have an indeterminate type, reading it would be
    // undefined, and such an object could not be a constexpr constant.
    VTCore::Variant::Type m_type = VTCore::Variant::Type::Null;
};

// The vocabulary as one table: name, JSON key, value type.
#define TAZZAROLL_ANALYTIC_PARAMETERS(X)                                                                     \
    X(AppActionContext, "app_action_context", String)                                                        \
    X(AppActionID, "app_action_id", String)                                                                  \
    X(AppActionType, "app_action_type", String)                                                              \
    X(AppAdAbGroup, "app_ad_ab_group", String)                                                               \
    X(AppAdAllCompetitorsAuctionResultJson, "app_ad_competitors_auction_result_json", String)                \
    X(AppAdCompetitorBestMediatorName, "app_ad_competitor_best_mediator_name", String)                       \
    X(AppAdContext, "app_ad_context", String)                                                                \
    X(AppAdCountry, "app_ad_country", String)                                                                \
    X(AppAdCurrency, "app_ad_currency", String)                                                              \
    X(AppAdData, "app_ad_data", String)                                                                      \
    X(AppAdGroupID, "app_ad_group_id", String)                                                               \
    X(AppAdGroupName, "app_ad_group_name", String)                                                           \
    X(AppAdGroupType, "app_ad_group_type", String)                                                           \
    X(AppAdID, "app_ad_id", String)                                                                          \
    X(AppAdImpressionID, "app_ad_impression_id", String)                                                     \
    X(AppAdLocation, "app_ad_location", String)                                                              \
    X(AppAdNetworkName, "app_ad_network_name", String)                                                       \
    X(AppAdNetworkPlacementID, "app_ad_network_placement_id", String)                                        \
    X(AppAdPrecision, "app_ad_precision", String)                                                            \
    X(AppAdProvider, "app_ad_provider", String)                                                              \
    X(AppAdRejectionCauseMediator, "app_ad_rejection_cause_mediator", String)                                \
    X(AppAdRejectionCauseSystem, "app_ad_rejection_cause_system", String)                                    \
    X(AppAdRejectionCauseXpromo, "app_ad_rejection_cause_xpromo", String)                                    \
    X(AppAdSegmentName, "app_ad_segment_name", String)                                                       \
    X(AppAdType, "app_ad_type", String)                                                                      \
    X(AppAdUniqueID, "app_ad_unique_id", String)                                                             \
    X(AppAdUnitFormat, "app_ad_unit_format", String)                                                         \
    X(AppAdUnitID, "app_ad_unit_id", String)                                                                 \
    X(AppAdUnitName, "app_ad_unit_name", String)                                                             \
    X(AppAdVersion, "app_ad_version", String)                                                                \
    X(AppAttributionContext, "app_attribution_context", String)                                              \
    X(AppAttributionType, "app_attribution_type", String)                                                    \
    X(AppCampaignID, "app_campaign_id", String)                                                              \
    X(AppCampaignCohortCampaignName, "app_campaign_cohort_campaign_name", String)                            \
    X(AppCampaignType, "app_campaign_type", String)                                                          \
    X(AppCreativeID, "app_creative_id", String)                                                              \
    X(AppCreativeStageType, "app_creative_stage_type", String)                                               \
    X(AppCreativeStageUrl, "app_creative_stage_url", String)                                                 \
    X(AppCreativeTargetGameID, "app_creative_target_game_id", String)                                        \
    X(AppIAPContext, "app_iap_context", String)                                                              \
    X(AppIAPCurrency, "app_iap_currency", String)                                                            \
    X(AppIAPID, "app_iap_id", String)                                                                        \
    X(AppInstallID, "app_install_id", String)                                                                \
    X(AppSessionID, "app_session_id", String)                                                                \
    X(EventInfoType, "event_info_type", String)                                                              \
    X(EventJointID, "event_join_id", String)                                                                 \
    X(GameAdvertiserID, "game_advertiser_id", String)                                                        \
    X(GameTrakkoID, "game_trakko_id", String)                                                                \
    X(GameBundleName, "bundle_id", String)                                                                   \
    X(GameCurrencyContext, "game_currency_context", String)                                                  \
    X(GameCurrencyType, "game_currency_type", String)                                                        \
    X(GameDeviceCountry, "game_device_country", String)                                                      \
    X(GameDeviceModel, "game_device_model", String)                                                          \
    X(GameDeviceOS, "game_device_os", String)                                                                \
    X(GameDevicePlatform, "game_device_platform", String)                                                    \
    X(GameDeviceProcessorType, "game_device_processor_type", String)                                         \
    X(GameDeviceType, "game_device_type", String)                                                            \
    X(GameDeviceVersion, "game_device_version", String)                                                      \
    X(GameInfoID, "game_info_id", String)                                                                    \
    X(GameItemContext, "game_item_context", String)                                                          \
    X(GameItemType, "game_item_type", String)                                                                \
    X(GameLevelContext, "game_level_context", String)                                                        \
    X(GameLevelID, "game_level_id", String)                                                                  \
    X(GameLevelType, "game_level_type", String)                                                              \
    X(GameMLName, "game_ml_name", String)                                                                    \
    X(GameMLQuestion, "game_ml_question", String)                                                            \
    X(GameMLTreatmentGroup, "game_ml_treatment_group", String)                                               \
    X(GameMLValue, "game_ml_value", String)                                                                  \
    X(GamePlayerID, "game_player_id", String)                                                                \
    X(GameSecretHash, "hash", String)                                                                        \
    X(GameSegmentID, "game_segment_id", String)                                                              \
    X(GameSessionID, "game_session_id", String)                                                              \
    X(GameStageContext, "game_stage_context", String)                                                        \
    X(GameStageEnvObjectID, "game_stage_env_object_id", String)                                              \
    X(GameStageEnvObjectType, "game_stage_env_object_type", String)                                          \
    X(GameStageID, "game_stage_id", String)                                                                  \
    X(GameStageItem, "game_stage_item", String)                                                              \
    X(GameStageOutcome, "game_stage_outcome", String)                                                        \
    X(GameStagePlayerObjectID, "game_stage_player_object_id", String)                                        \
    X(GameStagePlayerObjectType, "game_stage_player_object_type", String)                                    \
    X(GameStageRewardID, "game_stage_reward_id", String)                                                     \
    X(GameStageRewardType, "game_stage_reward_type", String)                                                 \
    X(GameStageType, "game_stage_type", String)                                                              \
    X(GameVendorID, "game_vendor_id", String)                                                                \
    X(VantoroSdkVersion, "vantoro_sdk_version", String)                                                      \
    X(VeryLongString, "very_long_string", String)                                                            \
    X(AppActionValue, "app_action_value", Int32)                                                             \
    X(AppAdGroupPriority, "app_ad_group_priority", Int32)                                                    \
    X(AppAdImpressionsCount, "app_ad_impressions_count", Int32)                                              \
    X(AppAdPartitionIndex, "app_ad_partition_index", Int32)                                                  \
    X(AppAdStackCount, "app_ad_stack_count", Int32)                                                          \
    X(AppAdStageIndex, "app_ad_stage_index", Int32)                                                          \
    X(AppAdValue, "app_ad_value", Int32)                                                                     \
    X(AppAttributionValue, "app_attribution_value", Int32)                                                   \
    X(AppCampaignImpressionIndex, "app_campaign_impression_index", Int32)                                    \
    X(EventInfoTimezoneOffset, "event_info_timezone_offset", Int32)                                          \
    X(GameBootCount, "game_boot_count", Int32)                                                               \
    X(GameDeviceAvailableDiskSpace, "game_device_available_disk_space", Int32)                               \
    X(GameDeviceAvailableRAM, "game_device_available_ram", Int32)                                            \
    X(GameDeviceScreenHeight, "game_device_screen_height", Int32)                                            \
    X(GameDeviceScreenWidth, "game_device_screen_width", Int32)                                              \
    X(GameDeviceSystemMemory, "game_device_system_memory", Int32)                                            \
    X(GameItemValue, "game_item_value", Int32)                                                               \
    X(GameLevelValue, "game_level_value", Int32)                                                             \
    X(GameStageBalance, "game_stage_balance", Int32)                                                         \
    X(GameStageCount, "game_stage_count", Int32)                                                             \
    X(GameStageEnvObjectCount, "game_stage_env_object_count", Int32)                                         \
    X(GameStageEnvObjectDamage, "game_stage_env_object_damage", Int32)                                       \
    X(GameStageEnvObjectHealth, "game_stage_env_object_health", Int32)                                       \
    X(GameStagePlayerObjectCount, "game_stage_player_object_count", Int32)                                   \
    X(GameStagePlayerObjectDamage, "game_stage_player_object_damage", Int32)                                 \
    X(GameStagePlayerObjectHealth, "game_stage_player_object_health", Int32)                                 \
    X(GameStagePosition, "game_stage_position", Int32)                                                       \
    X(GameStageScore, "game_stage_score", Int32)                                                             \
    X(GameStageValue, "game_stage_value", Int32)                                                             \
    X(AppAdLoadTime, "app_ad_load_time", Int64)                                                              \
    X(AppAdTime, "app_ad_time", Int64)                                                                       \
    X(AppPlayTime, "app_play_time", Int64)                                                                   \
    X(AppTransactionID, "app_transaction_id", Int64)                                                         \
    X(EventInfoCreated, "event_info_created", Int64)                                                         \
    X(EventInfoCreatedNTP, "event_info_created_ntp", Int64)                                                  \
    X(EventInfoSubmitted, "event_info_submitted", Int64)                                                     \
    X(GameCurrencyAdjustment, "game_currency_adjustment", Int64)                                             \
    X(GameCurrencyBalance, "game_currency_balance", Int64)                                                   \
    X(GameStageDuration, "game_stage_duration", Int64)                                                       \
    X(AppAdBid, "app_ad_bid_usd", Float)                                                                     \
    X(AppAttributionCummulative, "app_attribution_cummulative", Float)                                       \
    X(AppCampaignBid, "app_campaign_bid", Float)                                                             \
    X(AppCampaignLTV, "app_campaign_ltv", Float)                                                             \
    X(AppCampaignMinBid, "app_campaign_min_bid", Float)                                                      \
    X(AppCampaignProbability, "app_campaign_probability", Float)                                             \
    X(AppFrameRate, "app_frame_rate", Float)                                                                 \
    X(AppIAPPrice, "app_iap_price", Float)                                                                   \
    X(AppUserLTV, "app_user_ltv", Float)                                                                     \
    X(GameDeviceNetworkBandwidth, "game_device_network_bandwidth", Float)                                    \
    X(GameDeviceScreenDPI, "game_device_screen_dpi", Float)                                                  \
    X(GameDeviceScreenSize, "game_device_screen_size", Float)                                                \
    X(GameLoadDuration, "game_load_duration", Float)                                                         \
    X(GameSettingsDuration, "game_settings_duration", Float)                                                 \
    X(GameStageDistance, "game_stage_distance", Float)                                                       \
    X(GameStageProgression, "game_stage_progression", Float)                                                 \
    X(AppAdCompetitorBestBid, "app_ad_competitor_best_bid", Double)                                          \
    X(AppAdLifetimeRevenue, "app_ad_lifetime_revenue", Double)                                               \
    X(AppAdPlayerScore, "app_ad_player_score", Double)                                                       \
    X(AppAdPublisherRevenue, "app_ad_publisher_revenue", Double)                                             \
    X(AppAdThresholdValue, "app_ad_threshold_value", Double)                                                 \
    X(AppActionAccepted, "app_action_accepted", Bool)                                                        \
    X(AppAdNoFill, "app_ad_no_fill", Bool)                                                                   \
    X(AppAdSimulation, "app_ad_simulation", Bool)                                                            \
    X(AppIAPRestore, "app_iap_restore", Bool)                                                                \
    X(GameReinstall, "game_reinstall", Bool)                                                                 \
    X(GameSettingsReceived, "game_settings_received", Bool)                                                  \
    X(GameStageRewardUsed, "game_stage_reward_used", Bool)

// Every parameter of the vocabulary, named after its key; the generic ones are made by index.
class AnalyticParameterTypes
{
public:
// Turns one row into one constant. The row X(AppAdID, "app_ad_id", String) becomes a static
// constexpr BaseParameterType AppAdID{"app_ad_id", VTCore::Variant::Type::String}. Only the
// lower-case "type" at the end is replaced by the third column, as macro parameters are
// case-sensitive and "Type" stays as it is. The third column must therefore be the bare name of an
// enumerator of Variant::Type, and a misspelt one stops the build. BaseParameterType has to be
// complete above this class, since constexpr members are initialized in place.
#define TAZZAROLL_ANALYTIC_PARAMETER(name, key, type)                                                        \
    static constexpr BaseParameterType name{key, VTCore::Variant::Type::type};
    // Hands the macro above to the table, which applies it to each row in turn. Two rows with the
    // same name fail to compile as duplicate members, and so does a row named like another member,
    // such as All or Find. Two rows with the same key do compile, so keeping keys unique is up to
    // whoever edits the table; a lookup by key could return only one of them. Static constexpr
    // members are implicitly inline, so each constant has one address in the whole program. The
    // row macro is undefined right after use, while the table macro stays available to other
    // expansions.
    TAZZAROLL_ANALYTIC_PARAMETERS(TAZZAROLL_ANALYTIC_PARAMETER)
#undef TAZZAROLL_ANALYTIC_PARAMETER

    static constexpr int GENERIC_PARAMETER_COUNT = 5;

    // The named parameters in table order.
    static std::span<const BaseParameterType> All();
    // The named parameter of that key; null for none.
    static const BaseParameterType* Find(std::string_view key);

    // The generic parameter "generic_<type>_<index>" of value type T (int, string, float or bool);
    // null for an index outside 0..4.
    template <typename T> static const BaseParameterType* GenericParameter(int index);

    // "int", "string", "float", "bool", or "unkown" for any other type.
    template <typename T> static constexpr std::string_view GenericTypeName()
    {
        // The comparison is exact, with no conversions and no stripping of const or references.
        // Thus double, std::int64_t where it is not int, const char*, std::string_view and even
        // const int all end in the last branch. The result is the middle part of a generic key:
        // for float and index 2 the key is "generic_float_2". The returned views refer to literals
        // and stay valid for the whole program. The four supported types are the same four that
        // GenericParameter accepts, and both lists have to be extended together.
        if constexpr (std::is_same_v<T, int>)
            return "int";
        else if constexpr (std::is_same_v<T, std::string>)
            return "string";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else
            return "unkown";
    }

private:
    // The family is a number agreed with GenericParameter: 0 for int, 1 for std::string, 2 for
    // float and 3 for bool. With GENERIC_PARAMETER_COUNT at 5, that makes 4 * 5 = 20 generic
    // parameters. GenericParameter passes the index on untouched, so the null promised for an
    // index outside 0..4 has to come from here: 0 and 4 are the ends of the range, while -1 and 5
    // are outside it. It is private because a bare family number says nothing about the value type
    // to a caller.
    static const BaseParameterType* Generic(int family, int index);
};

// T does not occur among the function parameters, so it cannot be deduced and has to be spelled
// out, as in GenericParameter<int>(3), which becomes Generic(0, 3). A type outside the four is no
// compile error: GenericParameter<double>(0) builds and returns null whatever the index. Null thus
// has two causes, an unsupported type or an index out of range, and callers have to test the
// pointer before using it. The body stands in the header because each T used needs its own
// instantiation.
template <typename T> const BaseParameterType* AnalyticParameterTypes::GenericParameter(int index)
{
    // The branch is chosen at compile time, so each instantiation keeps a single call or the plain
    // null. The numbers must agree with the families of Generic; swapping two of them would still
    // compile and would return parameters of the wrong value type. Supporting a further type takes
    // three steps: a branch here, a family in Generic, and a branch in GenericTypeName, without
    // which the new type would fall into that function's catch-all name.
    if constexpr (std::is_same_v<T, int>)
        return Generic(0, index);
    else if constexpr (std::is_same_v<T, std::string>)
        return Generic(1, index);
    else if constexpr (std::is_same_v<T, float>)
        return Generic(2, index);
    else if constexpr (std::is_same_v<T, bool>)
        return Generic(3, index);
    else
        return nullptr;
}

} // namespace VTAnalytics::Analytics
