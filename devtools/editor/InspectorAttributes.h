#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tundrabit
{

// Field metadata for the scene editor's drawers; the running game only carries the values.

// A drop-down whose options come from a named method, of the field's own class or of a static one.
struct DropdownAttribute
{
    enum class MethodLocation
    {
        PropertyClass = 0,
        StaticClass = 1,
    };

    explicit DropdownAttribute(std::string methodName) : MethodName(std::move(methodName)) {}
    DropdownAttribute(std::type_index methodOwnerType, std::string methodName)
        : Location(MethodLocation::StaticClass), MethodName(std::move(methodName)),
          MethodOwnerType(methodOwnerType)
    {
    }

    MethodLocation Location = MethodLocation::PropertyClass;
    std::string MethodName;
    std::type_index MethodOwnerType = typeid(void);
};

struct MinMaxSliderAttribute
{
    MinMaxSliderAttribute(float min, float max) : Min(min), Max(max) {}
    float Min;
    float Max;
};

// The animator whose states the field picks from: an animator asset's name or the field holding it.
struct AnimatorStateAttribute
{
    AnimatorStateAttribute() = default;
    explicit AnimatorStateAttribute(std::string assetOrField) : animatorAssetOrField(std::move(assetOrField))
    {
    }
    std::string animatorAssetOrField;
};

// The editor fills the field with the matching component it finds.
struct AutohookAttribute
{
};

} // namespace Tundrabit
