#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <concepts>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace VTGameCore
{

// Helpers on lists: random picks with exclusions or weights, shuffling, stack-like and index
// helpers. A list passed by pointer may be missing (null), with the answer each operation
// names for that case; "default" is a value-initialised element (null, 0, empty). Random
// draws come from the engine's generator. Main thread only (the exclusion pick shares one
// index buffer).
class ListExtensions
{
public:
    static inline std::vector<int> s_randExcludingIndexCache = std::vector<int>(50);

    static bool Contains(const std::vector<std::string>* list, const std::string& value)
    {
        return list && std::find(list->begin(), list->end(), value) != list->end();
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& value)
    {
        return Contains(&list, value);
    }
    // Pointers compare as the same object; values by equality.
    template <typename T> static bool Contains(const std::vector<T>* list, const T& element)
    {
        return list && std::find(list->begin(), list->end(), element) != list->end();
    }
    template <typename T> static bool Contains(const std::vector<T>& list, const T& element)
    {
        return Contains(&list, element);
    }

    // Scene objects (raw pointers or Refs) that are not missing are destroyed, last first.
    template <typename E> static void DestroyAllAndClear(std::vector<E>* list)
    {
        if (!list) return;
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (auto* object = Live(*it)) engine::Destroy(object);
        list->clear();
    }
    template <typename E> static void DestroyAllAndClear(std::vector<E>& list) { DestroyAllAndClear(&list); }

    template <typename E> static bool AreAllItemsValid(const std::vector<E>* list)
    {
        return list && std::all_of(list->begin(), list->end(), [](const E& e) { return Live(e) != nullptr; });
    }
    template <typename E> static bool AreAllItemsValid(const std::vector<E>& list)
    {
        return AreAllItemsValid(&list);
    }

    template <typename T> static bool AddIfUnique(std::vector<T>* list, const T& element)
    {
        if (!list || std::find(list->begin(), list->end(), element) != list->end()) return false;
        list->push_back(element);
        return true;
    }
    template <typename T> static bool AddIfUnique(std::vector<T>& list, const T& element)
    {
        return AddIfUnique(&list, element);
    }

    template <typename T> static bool CheckList(const std::vector<T>& list) { return !list.empty(); }

    template <typename T> static bool IsValidIndex(const std::vector<T>* list, int index)
    {
        return list && index >= 0 && index < Count(*list);
    }
    template <typename T> static bool IsValidIndex(const std::vector<T>& list, int index)
    {
        return IsValidIndex(&list, index);
    }

    // 0 past the end (or for a missing list); other indices, negative ones too, pass through.
    template <typename T> static int WrapIndex(const std::vector<T>* list, int index)
    {
        return !list || index >= Count(*list) ? 0 : index;
    }
    template <typename T> static int WrapIndex(const std::vector<T>& list, int index)
    {
        return WrapIndex(&list, index);
    }

    // The last index past the end, 0 below the start (or for a missing list), else the index.
    template <typename T> static int ClampIndex(const std::vector<T>* list, int index)
    {
        if (!list) return 0;
        if (index >= Count(*list)) return Count(*list) - 1;
        return index < 0 ? 0 : index;
    }
    template <typename T> static int ClampIndex(const std::vector<T>& list, int index)
    {
        return ClampIndex(&list, index);
    }

    template <typename T>
    static std::vector<T>* Concatenate(std::vector<T>* list, const std::vector<T>* listToAdd)
    {
        if (list && listToAdd)
        {
            const std::vector<T> added = *listToAdd; // the same list may be added to itself
            list->insert(list->end(), added.begin(), added.end());
        }
        return list;
    }
    template <typename T> static void ConcatAndClear(std::vector<T>* list, std::vector<T>* listToAdd)
    {
        if (!list || !listToAdd) return;
        Concatenate(list, listToAdd);
        listToAdd->clear();
    }

    template <typename T> static void Fill(std::vector<T>& list, const T& item)
    {
        std::fill(list.begin(), list.end(), item);
    }
    // Positions start to end inclusive, only when the list reaches both.
    template <typename T> static void Fill(std::vector<T>& list, const T& item, int start, int end)
    {
        const int count = Count(list);
        if (count < start || count < end) return;
        for (int i = std::max(start, 0); i <= end && i < count; ++i)
            list[static_cast<size_t>(i)] = item;
    }

    // Keeps the first of equal elements, in order.
    template <typename T> static void RemoveDuplicates(std::vector<T>& list)
    {
        std::vector<T> kept;
        kept.reserve(list.size());
        for (auto& element : list)
            if (std::find(kept.begin(), kept.end(), element) == kept.end())
                kept.push_back(std::move(element));
        list = std::move(kept);
    }

    // The framework's log operations are switched off, so nothing is written.
    template <typename T>
    static void DebugLog(const std::vector<T>& /*list*/, const std::string& /*system*/,
                         const std::string& /*colour*/)
    {
    }

    template <typename T> static int Push(std::vector<T>* list, T item)
    {
        if (!list) return 0;
        list->push_back(std::move(item));
        return Count(*list);
    }
    template <typename T> static int Push(std::vector<T>& list, T item)
    {
        return Push(&list, std::move(item));
    }
    template <typename T> static int Unshift(std::vector<T>* list, T item)
    {
        if (!list) return 0;
        list->insert(list->begin(), std::move(item));
        return Count(*list);
    }
    template <typename T> static int Unshift(std::vector<T>& list, T item)
    {
        return Unshift(&list, std::move(item));
    }

    template <typename T> static T LastItem(const std::vector<T>& list)
    {
        return list.empty() ? T{} : list.back();
    }

    template <typename T> static T Pop(std::vector<T>* list)
    {
        if (!list || list->empty()) return T{};
        T last = std::move(list->back());
        list->pop_back();
        return last;
    }
    template <typename T> static T Pop(std::vector<T>& list) { return Pop(&list); }

    // The elements at start to end - 1; empty unless the list reaches both.
    template <typename T> static std::vector<T> Split(const std::vector<T>* list, int start, int end)
    {
        if (!list || start < 0 || start > end || Count(*list) < start || Count(*list) < end) return {};
        return std::vector<T>(list->begin() + start, list->begin() + end);
    }
    template <typename T> static std::vector<T> Split(const std::vector<T>& list, int start, int end)
    {
        return Split(&list, start, end);
    }

    template <typename T, typename Pred>
    static std::vector<T> VTWhere(const std::vector<T>& list, Pred&& predicate)
    {
        std::vector<T> accepted;
        for (const auto& element : list)
            if (predicate(element)) accepted.push_back(element);
        return accepted;
    }
    template <typename T, typename Pred>
    static T VTFindFirstOrDefault(const std::vector<T>& list, Pred&& predicate)
    {
        for (const auto& element : list)
            if (predicate(element)) return element;
        return T{};
    }

    template <typename T> static T GetRandom(const std::vector<T>& list)
    {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, Count(list)))];
    }

    // A uniform pick among the elements the predicate accepts.
    template <typename T, typename Pred>
    requires std::predicate<Pred&, const T&>
    static T GetRandomExcluding(const std::vector<T>& list, Pred&& predicate)
    {
        if (list.empty()) return T{};
        return GetRandom(VTWhere(list, predicate));
    }

    // A uniform pick among the elements equal to no exclusion; each element is tried at most once.
    template <typename T, typename Exclusions>
    requires(!std::predicate<Exclusions&, const T&>) && requires(const Exclusions& e)
    {
        std::begin(e);
        std::end(e);
    }
    static T GetRandomExcluding(const std::vector<T>& list, const Exclusions& exclusions)
    {
        if (list.empty()) return T{};
        auto& cache = s_randExcludingIndexCache;
        if (cache.size() < list.size()) cache.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            cache[i] = static_cast<int>(i);
        int remaining = Count(list);
        while (remaining > 0)
        {
            const int draw = engine::Random::Range(0, remaining);
            const T& candidate = list[static_cast<size_t>(cache[static_cast<size_t>(draw)])];
            const bool excluded = std::any_of(std::begin(exclusions), std::end(exclusions),
                                              [&](const auto& exclusion) { return exclusion == candidate; });
            if (!excluded) return candidate;
            std::swap(cache[static_cast<size_t>(draw)], cache[static_cast<size_t>(remaining - 1)]);
            --remaining;
        }
        return T{};
    }

    // Any element but the one at excludeIndex; the first when excludeIndex is past the end.
    template <typename T> static T GetRandomExcluding(const std::vector<T>& list, int excludeIndex)
    {
        const int count = Count(list);
        if (count < 2) return T{};
        int index = 0;
        if (excludeIndex < count)
        {
            do
                index = engine::Random::Range(0, count);
            while (index == excludeIndex);
        }
        return list[static_cast<size_t>(index)];
    }

    // Picks an element with probability proportional to its weight. Weights shorter than the
    // list fail with std::out_of_range once the walk passes them.
    template <typename T, typename W>
    static T GetRandomWithWeights(const std::vector<T>& list, const std::vector<W>& weights)
    {
        const float total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), W{}));
        const float r = engine::Random::Range(0.f, total);
        size_t chosen = 0;
        float running = 0.f;
        for (size_t i = 0; i < list.size(); ++i)
        {
            running += static_cast<float>(weights.at(i));
            if (running >= r)
            {
                chosen = i;
                break;
            }
        }
        return list.at(chosen);
    }

    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        if (list.size() < 2) return;
        for (int i = Count(list) - 1; i >= 1; --i)
        {
            const int j = engine::Random::Range(0, i + 1);
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
        }
    }

private:
    template <typename T> static int Count(const std::vector<T>& list)
    {
        return static_cast<int>(list.size());
    }

    template <typename T> static T* Live(const engine::Ref<T>& ref) { return ref.Get(); }
    template <typename T> static T* Live(T* object) { return object && object->IsAlive() ? object : nullptr; }
};

} // namespace VTGameCore
