/*
 * Sorts the screen by height over width and sets how the canvas scaler weighs width against height
 * to suit.
 */
#include "game/ui/AspectRatioDetector.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Tazzaroll
{

namespace
{
constexpr float SKINNY_FROM = 1.87f;
constexpr float TABLET_FROM = 1.33f;
constexpr float TABLET_BELOW = 1.34f;
constexpr float MATCH_SKINNY = 0.5f;
constexpr float MATCH_HEIGHT = 1.f;
} // namespace

engine::Ref<AspectRatioDetector> AspectRatioDetector::instance;

void AspectRatioDetector::Awake()
{
    instance = this;
    GetAspectRatio();
}

void AspectRatioDetector::GetAspectRatio()
{
    // Guards the division below; the earlier shape stays.
    if (engine::Screen::width() <= 0) return;
    // Cast first, since integer division would drop the fraction. 1080 x 1920 gives 1.78, Normal;
    // 1080 x 2400 gives 2.22, Skinny; 1536 x 2048 gives 1.333, Tablet.
    const float r =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    if (r >= SKINNY_FROM)
    {
        currentAspectRatio = AspectRatio::Skinny;
        if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(MATCH_SKINNY);
    }
    else if (canvasScaler)
    {
        currentAspectRatio = r >= TABLET_FROM && r < TABLET_BELOW ? AspectRatio::Tablet : AspectRatio::Normal;
        canvasScaler->SetMatchWidthOrHeight(MATCH_HEIGHT);
    }
}

} // namespace Tazzaroll
