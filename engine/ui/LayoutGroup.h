#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace engine
{

class RectTransform;

struct RectOffset
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Places the active children of its object (those not ignoring layout) inside its padded
// rectangle, anchored to its top-left corner. Children keep their sizes unless the group
// says otherwise. Layouts are rebuilt by the canvas update while enabled, whenever something
// they are made of may have changed, and at once by LayoutRebuilder::ForceRebuildLayoutImmediate.
class LayoutGroup : public Behaviour
{
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // The size this group needs along an axis (0 horizontal, 1 vertical).
    virtual float PreferredSize(int axis) const = 0;
    // Places the children.
    virtual void SetLayout() = 0;

    std::vector<RectTransform*> rectChildren() const;
    RectTransform* rectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Places one child with its top-left corner at `position` from the group's top-left
    // (y grows downwards), with `size`.
    static void PlaceChild(RectTransform* child, float x, float y, float width, float height);

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine
