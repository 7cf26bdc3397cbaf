#pragma once

#include "ads/mediation/MediationWaterfallStatusData.h"
#include "engine/math/Random.h"

#include <optional>
#include <utility>
#include <vector>

namespace VTGameSettings
{
class Waterfall;
} // namespace VTGameSettings

namespace VTAds
{

using MediationWaterfall = std::vector<MediationWaterfallStatusData>;

// Building a per-format waterfall from the settings and choosing its best unit.
class MediationAdProviderUtils
{
public:
    // The enabled rows with an ad unit, at most waterfallCount of them; a unit already in the
    // current waterfall keeps its impression (and so its loaded ad).
    static MediationWaterfall GetUpdatedWaterfallData(const std::vector<VTGameSettings::Waterfall>& rows,
                                                      int waterfallCount, bool enableShuffle,
                                                      const std::optional<MediationWaterfall>& current);
    // The loaded entry that pays the most (the earlier on ties), or -1. A revenue of 0 never counts.
    static int GetBestWaterfallIndex(const std::optional<MediationWaterfall>& waterfall);

    // Fisher-Yates on the engine's shared random generator.
    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        for (std::size_t n = list.size(); n-- > 1;)
        {
            const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(n) + 1));
            std::swap(list[k], list[n]);
        }
    }
};

} // namespace VTAds
