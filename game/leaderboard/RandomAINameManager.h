#pragma once

#include <string>
#include <vector>

namespace Tazzaroll
{

// The two lists of opponent names, filled from the packaged name file on first use and shared
// by every caller for the life of the process: the race's name generator copies the main list,
// tournaments take names from it in turn. One index is shared by both lists.
class RandomAINameManager
{
public:
    RandomAINameManager() = delete;

    // Re-seeds the engine's shared generator when newSeed > 0, then shuffles both lists.
    static void ShuffleList(int newSeed);
    // The main list's entry at the shared index, which then advances and wraps; "" when the list
    // is empty.
    static std::string GetRandomName();
    // The same over the restricted list; an index past its end wraps into it.
    static std::string GetRandomNameRestricted();
    static void ClearRestricted();
    static void ClearNonRestriced();
    static void AddName(const std::string& name, bool includeRestricted);
    static void AddNames(const std::vector<std::string>& names, bool includeRestricted);
    static std::vector<std::string> GetNamesArray(bool restricted);

    // Drops the lists and the index, so that the next use reads the file again.
    static void Reset();

private:
    static void EnsureLoaded();

    static inline bool s_loaded = false;
    static inline int m_currentIndex = 0;
    static inline std::vector<std::string> m_nameList;
    static inline std::vector<std::string> m_nameListRestricted;
};

} // namespace Tazzaroll
