/*
 * Selects the vertical direction of the shared horizontal-or-vertical layout by passing true to
 * the base constructor.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Children top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(VerticalLayoutGroup, "UI.VerticalLayoutGroup")
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace engine
