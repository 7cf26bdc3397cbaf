/*
 * Calls an action on each element of a sequence, in iteration order, as a const reference.
 */
#pragma once

namespace DEZarudiza
{

// Sequences.
class IEnumerableExt
{
public:
    template <typename Sequence, typename Action> static void ForEach(const Sequence& ie, Action&& action)
    {
        for (const auto& element : ie)
            action(element);
    }
};

} // namespace DEZarudiza
