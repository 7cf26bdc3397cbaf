#pragma once

#include "engine/core/Object.h"
#include "toolkit/extensions/GenericConfig.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tundrabit
{

// The sets of pre-made objects the editor's painting tool offers.
class PrefabPaletteConfig : public DEZarudiza::GenericConfig<PrefabPaletteConfig>
{
public:
    static constexpr std::string_view StaticTypeName() { return "Tundrabit.PrefabPaletteConfig"; }

    struct AssetSet
    {
        std::string name;
        std::string assetsPath;
        std::vector<engine::Ref<engine::Object>> assets;
    };

    std::vector<AssetSet> assetSets;
    float cellSizeFactor = 0.5f;
    bool displayNames = true;

    // In every set, keeps each asset's first occurrence, order preserved.
    void RemoveDuplicatedAssets();
};

} // namespace Tundrabit
