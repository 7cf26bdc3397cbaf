#pragma once

#include <cstdint>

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

    // A canvas update keeps each layout it built until something the layout is made of may
    // have changed. Rectangles, the hierarchy, activity and texts keep revisions of their own;
    // every setting of a layout group, layout element or size fitter that really changes says
    // so here.
    static void SettingsChanged() { ++s_settingsRevision; }
    static std::uint64_t settingsRevision() { return s_settingsRevision; }

private:
    static inline std::uint64_t s_settingsRevision = 1;
};

} // namespace engine
