#pragma once

#include "engine/scene/Component.h"
#include "services/rating/RatingsManager.h"

#include <string>

namespace VTRating
{

// The scene component that gives the rating prompt its popup template.
class RatingInterface : public engine::Behaviour, public RatingsManager::IDelegate
{
    ENGINE_COMPONENT(RatingInterface, "VTRating.RatingInterface")
public:
    // Editor value: prefab path of the rating popup.
    std::string m_prefabRatingPopUp;

    std::string GetRatingPrefabObject() override { return m_prefabRatingPopUp; }
};

} // namespace VTRating
