#pragma once

namespace engine
{

class RectTransform;

// Brings the layout of a UI subtree up to date now: inner layouts first, so that each
// group and size fitter sees its children's final sizes.
class LayoutRebuilder
{
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The size fitters and layout groups of one element only, its children left as they are.
    static void RebuildElement(RectTransform* element);
};

} // namespace engine
