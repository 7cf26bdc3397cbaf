#pragma once

#include "ads/AdType.h"
#include "core/variant/Variant.h"
#include "services/crosspromotion/documents/XPromoCreative.h"

#include <optional>
#include <string>

namespace VTCrossPromotion
{

class XPromoCreativeExtensions
{
public:
    enum class AdType
    {
        INTERSTITIAL = 0,
        REWARD = 1,
        BANNER = 2,
        BIG_BANNER = 3,
    };
    enum class Orientation
    {
        PORTRAIT = 0,
        LANDSCAPE = 1,
    };
    enum class AssetType
    {
        HTML5 = 0,
        GIF = 1,
        JPG = 2,
        MP4 = 3,
        PNG = 4,
    };
    enum class TimerType
    {
        CLOSE = 0,
        SKIP = 1,
        DURATION = 2,
    };

    static constexpr const char* AD_TYPE_INTERSTITIAL = "int";
    static constexpr const char* AD_TYPE_REWARD = "rv";
    static constexpr const char* AD_TYPE_BANNER = "ban";
    static constexpr const char* AD_TYPE_BIG_BANNER = "bigban";
    static constexpr const char* ORIENTATION_PORTRAIT = "portrait";
    static constexpr const char* ORIENTATION_LANDSCAPE = "landscape";
    static constexpr const char* ASSET_HTML5 = "html5";
    static constexpr const char* ASSET_GIF = "gif";
    static constexpr const char* ASSET_JPG = "jpg";
    static constexpr const char* ASSET_MP4 = "mp4";
    static constexpr const char* ASSET_PNG = "png";
    // A timer's key is its type's member name in lower case.
    static constexpr const char* TIMER_CLOSE = "close";
    static constexpr const char* TIMER_SKIP = "skip";
    static constexpr const char* TIMER_DURATION = "duration";
    static constexpr const char* ANALYTICS_REWARD = "reward";
    static constexpr const char* ANALYTICS_INTERSTITIAL = "interstitial";
    static constexpr const char* ANALYTICS_BANNER = "banner";
    static constexpr const char* ANALYTICS_UNKNOWN = "unknown";

    // From "ad_type"; any other text (or none) is BANNER.
    static AdType GetAdType(const XPromoCreative& creative);
    // The ad layer's type: BIG_BANNER shows as a banner, anything else unknown.
    static VTAds::AdType GetAdType(AdType adType);
    // "reward", "interstitial", "banner" (for "ban" and "bigban") or "unknown".
    static std::string GetAnalyticsAdType(const XPromoCreative& creative);
    // Any other text (or none) is PORTRAIT.
    static Orientation GetOrientation(const XPromoCreative& creative);
    // Any other text (or none) is HTML5.
    static AssetType GetAssetType(const XPromoCreative::Stage& stage);
    // The value of the stage's first timer of that type; -1 when it has none.
    static int GetTimerValue(const XPromoCreative::Stage& stage, TimerType timerType);
    // The creative's public fields by field name, stages and timers nested, through JSON text;
    // none when that fails.
    static std::optional<VTCore::VariantTable> GetHashtable(const XPromoCreative& creative);
};

namespace detail
{
// The ad type a format text names; creatives and predictions share the texts.
XPromoCreativeExtensions::AdType AdTypeFromText(const std::optional<std::string>& text);
} // namespace detail

} // namespace VTCrossPromotion
