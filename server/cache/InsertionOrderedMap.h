/*
 * Pairs a linked list, which holds the entries in insertion order, with a hash index from key to
 * list node, so that lookup takes constant time on average and iteration follows the list. The
 * index stores views of the list's own strings rather than copies, so the two must change
 * together: the list first when adding, the index first when removing. A caller that iterates may
 * change a value but not a key.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace VTServer
{

// A string-keyed hash map that iterates in insertion order; replacing a value keeps its place.
template <typename V> class InsertionOrderedMap
{
public:
    using Entry = std::pair<std::string, V>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    InsertionOrderedMap() = default;
    // Copies entry by entry, because a copied index would still point at the nodes and strings of
    // the other map.
    InsertionOrderedMap(const InsertionOrderedMap& other) { *this = other; }
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) noexcept = default;
    InsertionOrderedMap& operator=(const InsertionOrderedMap& other)
    {
        if (this == &other) return *this;
        Clear();
        for (const Entry& entry : other)
            Set(entry.first, entry.second);
        return *this;
    }

    std::size_t Size() const noexcept { return m_entries.size(); }
    bool Empty() const noexcept { return m_entries.empty(); }
    iterator begin() noexcept { return m_entries.begin(); }
    iterator end() noexcept { return m_entries.end(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }

    V* Find(std::string_view key) noexcept
    {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const V* Find(std::string_view key) const noexcept
    {
        auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    bool Contains(std::string_view key) const noexcept { return m_index.find(key) != m_index.end(); }

    // An existing key keeps its place; a new one goes last.
    V& Set(std::string key, V value)
    {
        if (V* existing = Find(key))
        {
            *existing = std::move(value);
            return *existing;
        }
        // The key is moved into its node before the view is taken: the index must view the node's
        // string, not the argument, which dies on return.
        m_entries.emplace_back(std::move(key), std::move(value));
        auto last = std::prev(m_entries.end());
        m_index.emplace(std::string_view(last->first), last);
        return last->second;
    }

    bool Erase(std::string_view key)
    {
        auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        auto entry = found->second;
        // The index entry goes first, since its key views the string that the next erase destroys.
        m_index.erase(found);
        m_entries.erase(entry);
        return true;
    }

    void Clear() noexcept
    {
        m_index.clear();
        m_entries.clear();
    }

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::list<Entry> m_entries;
    // Keys view the strings held by the list nodes, which never move.
    std::unordered_map<std::string_view, iterator, Hash, std::equal_to<>> m_index;
};

} // namespace VTServer
