#pragma once

namespace engine
{

class RectTransform;

// The sizes a layout asks of an element along an axis (0 horizontal, 1 vertical): a
// LayoutElement's values win; otherwise the element's text or layout group decides.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
};

} // namespace engine
