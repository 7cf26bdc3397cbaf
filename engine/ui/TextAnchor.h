#pragma once

namespace engine
{

// Where content sits in its rectangle.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Horizontal share of the free space left of the content: 0, 0.5 or 1.
constexpr float HorizontalFraction(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// Vertical share of the free space above the content: 0 (upper), 0.5 or 1 (lower).
constexpr float VerticalFraction(TextAnchor anchor)
{
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

} // namespace engine
