#include "services/crosspromotion/display/DisplayDriverManager.h"

namespace VTCrossPromotion
{

void DisplayDriverManager::InitializeCrossPromo() {}

bool DisplayDriverManager::IsReady() const
{
    return true;
}

void DisplayDriverManager::DisplayCrossPromo(const XPromoAdInfo&,
                                             const VTAttribution::Attribution::CrossPromoAttributionInfo*,
                                             Callback failed, Callback skipped, Callback finished,
                                             Callback clicked)
{
    m_failed = std::move(failed);
    m_skipped = std::move(skipped);
    m_finished = std::move(finished);
    m_clicked = std::move(clicked);
    // A copy, so that a display started from the callback does not replace it while it runs.
    const Callback finishedNow = m_finished;
    if (finishedNow) finishedNow();
}

} // namespace VTCrossPromotion
