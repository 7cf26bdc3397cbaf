/*
 * Holds the parts that change their look and the colours for both looks. The colour lists are
 * matched to the images by index, so reordering one list means reordering its partner.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class GameObject;
class Image;
} // namespace engine

namespace Tazzaroll
{

// The gold look of the tip wheel and back.
class ConvertToGoldVariation : public engine::Behaviour
{
    ENGINE_COMPONENT(ConvertToGoldVariation, "Tazzaroll.ConvertToGoldVariation")
public:
    std::vector<engine::Ref<engine::Image>> slices;
    engine::Color goldColor1;
    engine::Color goldColor2;
    engine::Ref<engine::GameObject> goldenCenter;
    std::vector<engine::Ref<engine::Image>> backLayers;
    // Entry i colours backLayers[i]; a shorter list leaves the remaining layers as they are.
    std::vector<engine::Color> backLayerGoldenColors;
    engine::Ref<engine::GameObject> bannerGO;
    engine::Ref<engine::GameObject> text;
    // Rebuilt by Awake with one entry per slice, so values put here earlier are lost.
    std::vector<engine::Color> originalColors;
    std::vector<engine::Color> backLayerOriginalColors;

    void ConvertToGold();
    void ConvertBack();

protected:
    void Awake() override;
};

} // namespace Tazzaroll
