/*
 * Turns the texts of a creative and its stages into enum values, analytics names and timer values,
 * and exports the creative as a nested table. Text matching goes through one exact comparison in
 * which a missing text matches nothing, so each lookup ends in its own fallback. The export works
 * from the inside out: timers become tables within their stage, stages become tables within the
 * creative, and only the complete result goes through JSON.
 */
#include "services/crosspromotion/documents/XPromoCreativeExtensions.h"

#include "services/crosspromotion/documents/PublicFieldsTable.h"

namespace VTCrossPromotion
{

namespace
{

using Extensions = XPromoCreativeExtensions;

// Case-sensitive; testing text first keeps an empty optional from being dereferenced.
bool Is(const std::optional<std::string>& text, const char* expected)
{
    return text && *text == expected;
}

const char* TimerKey(Extensions::TimerType timerType)
{
    switch (timerType)
    {
    case Extensions::TimerType::CLOSE:
        return Extensions::TIMER_CLOSE;
    case Extensions::TimerType::SKIP:
        return Extensions::TIMER_SKIP;
    case Extensions::TimerType::DURATION:
        return Extensions::TIMER_DURATION;
    }
    // Reached only by a value outside the enum, such as one cast from an integer; GetTimerValue
    // then answers -1.
    return nullptr;
}

VTCore::Variant TimerTable(const XPromoCreative::Timer& timer)
{
    VTCore::VariantTable table;
    detail::AddDocumentFields(table, timer);
    table.Set("key", detail::TextOrNull(timer.key));
    table.Set("value", VTCore::Variant(timer.value));
    return VTCore::Variant(std::move(table));
}

VTCore::Variant StageTable(const XPromoCreative::Stage& stage)
{
    VTCore::VariantTable table;
    detail::AddDocumentFields(table, stage);
    table.Set("url", detail::TextOrNull(stage.url));
    table.Set("assetType", detail::TextOrNull(stage.assetType));
    // Stays null when the stage has no timer list, so the export tells a missing list from an
    // empty one, which becomes an empty list.
    VTCore::Variant timers;
    if (stage.timers)
    {
        VTCore::Variant::List list;
        for (const XPromoCreative::Timer& timer : *stage.timers)
            list.push_back(TimerTable(timer));
        timers = VTCore::Variant(std::move(list));
    }
    table.Set("timers", std::move(timers));
    return VTCore::Variant(std::move(table));
}

} // namespace

// "ban" has no test of its own because it shares the fallback with unknown and missing text. A
// caller therefore can't tell a real banner from an unrecognised format; GetAnalyticsAdType can.
XPromoCreativeExtensions::AdType detail::AdTypeFromText(const std::optional<std::string>& text)
{
    using AdType = XPromoCreativeExtensions::AdType;
    if (Is(text, Extensions::AD_TYPE_INTERSTITIAL)) return AdType::INTERSTITIAL;
    if (Is(text, Extensions::AD_TYPE_REWARD)) return AdType::REWARD;
    if (Is(text, Extensions::AD_TYPE_BIG_BANNER)) return AdType::BIG_BANNER;
    return AdType::BANNER;
}

XPromoCreativeExtensions::AdType XPromoCreativeExtensions::GetAdType(const XPromoCreative& creative)
{
    return detail::AdTypeFromText(creative.adType);
}

// Both banner sizes collapse into one type here, so the size can't be recovered from the result.
// UNKNOWN is left for values outside the enum, since unrecognised text has already become BANNER
// by this point.
VTAds::AdType XPromoCreativeExtensions::GetAdType(AdType adType)
{
    switch (adType)
    {
    case AdType::INTERSTITIAL:
        return VTAds::AdType::INTERSTITIAL;
    case AdType::REWARD:
        return VTAds::AdType::REWARD;
    case AdType::BANNER:
    case AdType::BIG_BANNER:
        return VTAds::AdType::BANNER;
    }
    return VTAds::AdType::UNKNOWN;
}

// Works on the raw text instead of GetAdType so that bad data is not counted as a banner: a format
// of "video" gives "unknown" here, but BANNER there.
std::string XPromoCreativeExtensions::GetAnalyticsAdType(const XPromoCreative& creative)
{
    if (Is(creative.adType, AD_TYPE_REWARD)) return ANALYTICS_REWARD;
    if (Is(creative.adType, AD_TYPE_INTERSTITIAL)) return ANALYTICS_INTERSTITIAL;
    if (Is(creative.adType, AD_TYPE_BANNER) || Is(creative.adType, AD_TYPE_BIG_BANNER))
        return ANALYTICS_BANNER;
    return ANALYTICS_UNKNOWN;
}

XPromoCreativeExtensions::Orientation XPromoCreativeExtensions::GetOrientation(const XPromoCreative& creative)
{
    return Is(creative.orientation, ORIENTATION_LANDSCAPE) ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

XPromoCreativeExtensions::AssetType XPromoCreativeExtensions::GetAssetType(const XPromoCreative::Stage& stage)
{
    if (Is(stage.assetType, ASSET_GIF)) return AssetType::GIF;
    if (Is(stage.assetType, ASSET_JPG)) return AssetType::JPG;
    if (Is(stage.assetType, ASSET_MP4)) return AssetType::MP4;
    if (Is(stage.assetType, ASSET_PNG)) return AssetType::PNG;
    return AssetType::HTML5;
}

// With timers skip 5, close 10 and skip 8, asking for SKIP returns 5, as the search stops at the
// first match. A timer whose stored value is -1 looks the same as a missing one.
int XPromoCreativeExtensions::GetTimerValue(const XPromoCreative::Stage& stage, TimerType timerType)
{
    const char* key = TimerKey(timerType);
    if (!key || !stage.timers) return -1;
    for (const XPromoCreative::Timer& timer : *stage.timers)
        if (Is(timer.key, key)) return timer.value;
    return -1;
}

std::optional<VTCore::VariantTable> XPromoCreativeExtensions::GetHashtable(const XPromoCreative& creative)
{
    using detail::TextOrNull;
    VTCore::VariantTable table;
    detail::AddDocumentFields(table, creative);
    table.Set("name", TextOrNull(creative.name));
    table.Set("adType", TextOrNull(creative.adType));
    table.Set("targetGameID", TextOrNull(creative.targetGameID));
    table.Set("orientation", TextOrNull(creative.orientation));
    // As with a stage's timers, null means no list was present, and order within the list is kept.
    VTCore::Variant stages;
    if (creative.stages)
    {
        VTCore::Variant::List list;
        for (const XPromoCreative::Stage& stage : *creative.stages)
            list.push_back(StageTable(stage));
        stages = VTCore::Variant(std::move(list));
    }
    table.Set("stages", std::move(stages));
    // The round trip happens once, here at the outermost level; the nested tables are plain
    // variants until then.
    return detail::ThroughJson(std::move(table));
}

} // namespace VTCrossPromotion
