#pragma once

namespace VTAttribution::Attribution
{

// The numbered custom events; "{0}" is the value.
class CustomEvents
{
public:
    static constexpr const char* X_MINS_GAMEPLAY = "tk_{0}mins_gameplay";
    static constexpr const char* X_LEVEL_ACHIEVED = "tk_level{0}_completed";
    static constexpr const char* X_C_ADS = "tk_{0}c_ads";
};

} // namespace VTAttribution::Attribution
