#pragma once

#include <functional>

namespace VTAttribution::Attribution
{
class CrossPromoAttributionInfo;
} // namespace VTAttribution::Attribution

namespace VTCrossPromotion
{

class XPromoAdInfo;

// Drives the cross-promotion ad's own screen. There is no screen to show here: every display
// finishes at once.
class DisplayDriverManager
{
public:
    using Callback = std::function<void()>;

    void InitializeCrossPromo();
    bool IsReady() const;
    // Keeps the four callbacks and reports the display finished at once.
    void DisplayCrossPromo(const XPromoAdInfo& adInfo,
                           const VTAttribution::Attribution::CrossPromoAttributionInfo* crossPromoInfo,
                           Callback failed, Callback skipped, Callback finished, Callback clicked);

private:
    Callback m_failed;
    Callback m_skipped;
    Callback m_finished;
    Callback m_clicked;
};

} // namespace VTCrossPromotion
