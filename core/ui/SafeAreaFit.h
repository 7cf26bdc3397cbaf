#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace VTCore::SafeAreaFit
{

// Anchors `rect` to the screen area `r` (screen pixels, origin bottom left).
inline void Apply(engine::RectTransform& rect, const engine::Rect& r, float screenWidth, float screenHeight)
{
    rect.SetAnchorMin(engine::Vector2(r.x / screenWidth, r.y / screenHeight));
    rect.SetAnchorMax(engine::Vector2((r.x + r.width) / screenWidth, (r.y + r.height) / screenHeight));
}

} // namespace VTCore::SafeAreaFit
