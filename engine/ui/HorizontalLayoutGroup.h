/*
 * Fixes the shared row-or-column layout to a row: passing false makes x the axis along which
 * children add up.
 */
#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine
{

// Children left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    ENGINE_COMPONENT(HorizontalLayoutGroup, "UI.HorizontalLayoutGroup")
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace engine
