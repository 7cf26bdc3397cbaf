#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine
{

// Children in a row or a column, `spacing` apart, aligned in the group as a block.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing);

    float PreferredSize(int axis) const override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    bool m_vertical;
    float m_spacing = 0.f;
};

} // namespace engine
