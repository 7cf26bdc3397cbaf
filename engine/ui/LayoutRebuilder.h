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
};

} // namespace engine
