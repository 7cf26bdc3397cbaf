#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace DEZarudiza
{

class EnumExt
{
public:
    // True when some flag, in list order, has all its bits set in variable (as 32-bit
    // integers). An empty list is a missing argument.
    template <typename E>
    requires std::is_enum_v<E>
    static bool HasFlag(E variable, const std::vector<E>& flags)
    {
        if (flags.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'flags')");
        const auto value = static_cast<std::int32_t>(variable);
        for (E flag : flags)
        {
            const auto bits = static_cast<std::int32_t>(flag);
            if ((value & bits) == bits) return true;
        }
        return false;
    }
};

} // namespace DEZarudiza
