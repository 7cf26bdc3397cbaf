#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace DEZarudiza
{

// Array helpers over std::vector. An "empty slot" is a default value: std::optional<T> arrays
// and pointer arrays show it as none. Each returns a new array except Swap and a Remove that
// finds nothing, which hand back the source.
class ArrayExt
{
public:
    template <typename T> static std::vector<T> Add(const std::vector<T>& source, const T& item)
    {
        std::vector<T> out(source);
        out.push_back(item);
        return out;
    }

    template <typename T>
    static std::vector<T> AddRange(const std::vector<T>& source, const std::vector<T>& items)
    {
        std::vector<T> out(source);
        out.insert(out.end(), items.begin(), items.end());
        return out;
    }

    // -1 when the item is empty or not found; empty entries never match.
    template <typename T> static int IndexOf(const std::vector<T>& source, const T& item)
    {
        if (IsEmpty(item)) return -1;
        for (size_t i = 0; i < source.size(); ++i)
            if (!IsEmpty(source[i]) && source[i] == item) return static_cast<int>(i);
        return -1;
    }

    // An empty slot at index clamped to 0 .. size - 1 (never after the last element).
    template <typename T> static std::vector<T> InsertAt(const std::vector<T>& source, int index)
    {
        if (source.empty()) return std::vector<T>(1);
        const int last = static_cast<int>(source.size()) - 1;
        const size_t position = static_cast<size_t>(std::clamp(index, 0, last));
        std::vector<T> out(source);
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(position), T{});
        return out;
    }

    template <typename T> static std::vector<T> Remove(const std::vector<T>& source, const T& item)
    {
        const int index = IndexOf(source, item);
        return index < 0 ? source : RemoveAt(source, index);
    }

    // Throws std::out_of_range for an index outside the array.
    template <typename T> static std::vector<T> RemoveAt(const std::vector<T>& source, int index)
    {
        if (index < 0 || static_cast<size_t>(index) >= source.size())
            throw std::out_of_range("ArrayExt::RemoveAt: index outside the array");
        std::vector<T> out(source);
        out.erase(out.begin() + index);
        return out;
    }

    template <typename T> static std::vector<T> RemoveDuplicates(const std::vector<T>& source)
    {
        std::unordered_set<T> seen;
        std::vector<T> out;
        for (const T& element : source)
            if (seen.insert(element).second) out.push_back(element);
        return out;
    }

    // length clamped to what remains after index; throws std::out_of_range for an index
    // outside 0 .. size.
    template <typename T> static std::vector<T> SubArray(const std::vector<T>& data, int index, int length)
    {
        if (index < 0 || static_cast<size_t>(index) > data.size())
            throw std::out_of_range("ArrayExt::SubArray: index outside the array");
        const int count = std::clamp(length, 0, static_cast<int>(data.size()) - index);
        return std::vector<T>(data.begin() + index, data.begin() + index + count);
    }

    // Both positions clamped to the array.
    template <typename T> static std::vector<T>& Swap(std::vector<T>& source, int index, int with)
    {
        if (source.empty()) return source;
        const int last = static_cast<int>(source.size()) - 1;
        std::swap(source[static_cast<size_t>(std::clamp(index, 0, last))],
                  source[static_cast<size_t>(std::clamp(with, 0, last))]);
        return source;
    }

private:
    template <typename T> static bool IsEmpty(const std::optional<T>& value) { return !value.has_value(); }
    template <typename T> static bool IsEmpty(T* value) { return value == nullptr; }
    template <typename T> static bool IsEmpty(const T&) { return false; }
};

} // namespace DEZarudiza
