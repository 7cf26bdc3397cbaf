/*
 * Keeps the system names in a table indexed by enumeration value and turns a value into its text.
 */
#include "core/debug/SharedSystems.h"

#include <array>
#include <string_view>

namespace VTCore
{
namespace
{
// The order must match the enumeration, since the value is the index: inserting a system in one
// place only shifts every later name. Too many names fail to compile, but a missing one leaves an
// empty last entry without an error.
constexpr std::array<std::string_view, SharedSystems::MAX_SYSTEMS + 1> kNames = {
    "SERVER",        "OS_MESSAGES",      "HTTP_REQUEST",    "HTTP_RESPONSE",   "SERVER_OBJECT",
    "SERVER_CACHE",  "ANALYTICS",        "UA_ANALYTICS",    "AUDIO",           "SCREEN_MANAGER",
    "POPUP_MANAGER", "DRAG_AND_DROP",    "QUEST",           "UIIMAGE_PICKER",  "CAMERA_FEED",
    "CORE",          "WEB_IMAGE",        "SOCIAL_HELPER",   "MARKET",          "ADS",
    "GDPR",          "TEXT_MANAGER",     "UPGRADES_SERVER", "ATTRIBUTION_SDK", "DEBUG_UTILS",
    "MENU_MEDIATOR", "NOTIFICATIONS",    "SAVE_DATA",       "SCREEN_RECORDER", "CROSS_PROMOTION",
    "GAME_SETTINGS", "MUTATION_HISTORY", "SPECIAL_OFFER",   "XPSYSTEM",        "ECONOMY",
    "THEME_MANAGER", "NETWORK_MANAGER",  "SUBSCRIPTIONS",   "PLAYER",          "HAPTICS",
    "FORCE_AB_TEST", "CLIENT_AB",        "ATTRIBUTION",     "RATING",          "ANALYTICS_V2",
    "GAME_CORE",     "XPROMO",           "WEB_RESOURCES",   "LOADING",         "MAX_SYSTEMS",
};
} // namespace

std::string SharedSystems::Name(Systems system)
{
    const int index = static_cast<int>(system);
    // The range is checked on the signed value before the cast to size_t. 49 still gives
    // "MAX_SYSTEMS", while 50 gives "50" and -1 gives "-1".
    if (index < 0 || index >= static_cast<int>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

} // namespace VTCore
