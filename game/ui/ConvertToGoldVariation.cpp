/*
 * Recolours images and toggles objects between two looks. Awake records the colours that
 * ConvertBack restores, so it has to run before the first ConvertToGold, or gold would be recorded
 * as the original.
 */
#include "game/ui/ConvertToGoldVariation.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Tazzaroll
{

void ConvertToGoldVariation::Awake()
{
    originalColors.clear();
    // An empty slot gets white as a placeholder, so that entry i still belongs to slice i.
    for (const auto& slice : slices)
        originalColors.push_back(slice ? slice->color() : engine::Color::white());
    backLayerOriginalColors.clear();
    for (const auto& layer : backLayers)
        backLayerOriginalColors.push_back(layer ? layer->color() : engine::Color::white());
}

void ConvertToGoldVariation::ConvertToGold()
{
    // The colours alternate: slices 0, 2 and 4 take the first gold, 1 and 3 the second.
    for (std::size_t i = 0; i < slices.size(); ++i)
        if (slices[i]) slices[i]->SetColor(i % 2 == 0 ? goldColor1 : goldColor2);
    if (goldenCenter) goldenCenter->SetActive(true);
    // Layers without a gold colour of their own keep the one they have.
    for (std::size_t i = 0; i < backLayers.size() && i < backLayerGoldenColors.size(); ++i)
        if (backLayers[i]) backLayers[i]->SetColor(backLayerGoldenColors[i]);
    if (bannerGO) bannerGO->SetActive(true);
    if (text) text->SetActive(false);
}

void ConvertToGoldVariation::ConvertBack()
{
    for (std::size_t i = 0; i < slices.size() && i < originalColors.size(); ++i)
        if (slices[i]) slices[i]->SetColor(originalColors[i]);
    for (std::size_t i = 0; i < backLayers.size() && i < backLayerOriginalColors.size(); ++i)
        if (backLayers[i]) backLayers[i]->SetColor(backLayerOriginalColors[i]);
    if (goldenCenter) goldenCenter->SetActive(false);
    if (bannerGO) bannerGO->SetActive(false);
    if (text) text->SetActive(true);
}

} // namespace Tazzaroll
