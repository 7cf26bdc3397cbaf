/*
 * Compacts each palette set by object identity, comparing the pointers its references resolve to;
 * sets are handled separately, so one asset may stay in two of them.
 */
#include "devtools/editor/PrefabPaletteConfig.h"

#include <unordered_set>

namespace Tundrabit
{

void PrefabPaletteConfig::RemoveDuplicatedAssets()
{
    for (AssetSet& set : assetSets)
    {
        std::unordered_set<const engine::Object*> seen;
        std::vector<engine::Ref<engine::Object>> kept;
        kept.reserve(set.assets.size());
        for (const engine::Ref<engine::Object>& asset : set.assets)
            if (seen.insert(asset.Get()).second) kept.push_back(asset);
        set.assets = std::move(kept);
    }
}

} // namespace Tundrabit
