#pragma once

#include "analytics/attribution/CrossPromoAttributionInfo.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace VTAttribution::Attribution
{

// Attributes cross-promotion clicks and impressions through the attribution SDK; made by the
// provider once the SDK has been started. Main thread only.
class TrakkoCrossPromoManager
{
public:
    // Listens for the store links the SDK makes.
    TrakkoCrossPromoManager();
    ~TrakkoCrossPromoManager();
    TrakkoCrossPromoManager(const TrakkoCrossPromoManager&) = delete;
    TrakkoCrossPromoManager& operator=(const TrakkoCrossPromoManager&) = delete;

    // Without an info the callback hears (false, null) and nothing is attributed.
    void AttributeClick(const CrossPromoAttributionInfo* info, CrossPromoClickCallback callback);
    void AttributeImpression(const CrossPromoAttributionInfo* info);
    // The kept callback, if any, hears the answer and is forgotten.
    void CallClickAttributionCallback(bool success, const std::optional<std::string>& link);
    void OnOpenStoreLinkGenerated(const std::optional<std::string>& link);

private:
    CrossPromoClickCallback m_clickAttributionCallback;
    engine::EventToken m_storeLinkToken;
};

} // namespace VTAttribution::Attribution
