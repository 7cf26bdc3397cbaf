/*
 * Matches the button objects to the detected screen shape at every enable.
 */
#include "game/ui/SkillButtonController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/ui/AspectRatioDetector.h"

namespace Tazzaroll
{

namespace
{
const char* RatioName(AspectRatioDetector::AspectRatio ratio)
{
    switch (ratio)
    {
    case AspectRatioDetector::AspectRatio::Skinny:
        return "Skinny";
    case AspectRatioDetector::AspectRatio::Tablet:
        return "Tablet";
    case AspectRatioDetector::AspectRatio::Normal:
        break;
    }
    return "Normal";
}

void Show(const engine::Ref<engine::GameObject>& variant, bool shown)
{
    if (variant) variant->SetActive(shown);
}
} // namespace

void SkillButtonController::OnEnable()
{
    CheckRatio();
}

void SkillButtonController::CheckRatio()
{
    const AspectRatioDetector* detector = AspectRatioDetector::instance.Get();
    // Leaving early is not final, since the next enable asks for the detector again.
    if (!detector) return;
    const auto ratio = detector->currentAspectRatio;
    // All three are set on each pass, so a change from Tablet to Skinny switches the tablet object
    // off as well as the skinny one on.
    Show(skinnySkillButton, ratio == AspectRatioDetector::AspectRatio::Skinny);
    Show(normalSkillButton, ratio == AspectRatioDetector::AspectRatio::Normal);
    Show(tabletSkillButton, ratio == AspectRatioDetector::AspectRatio::Tablet);
    engine::Log::Debug("Skills button laid out for the ", RatioName(ratio), " screen shape");
}

} // namespace Tazzaroll
