/*
 * Hands out opponent names from two lists loaded on first use, in list order from one shared
 * index. The order is random only after ShuffleList has run. Methods that read or change a list
 * directly load the file first, so a later load cannot overwrite their changes.
 */
#include "game/leaderboard/RandomAINameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "services/extensions/ListExtensions.h"
#include "toolkit/names/NameLists.h"

namespace Tazzaroll
{
namespace
{
// Registered during static initialisation, so an engine reset also clears these process-wide
// lists.
const bool s_resetRegistered = (engine::Engine::AddResetHook(&RandomAINameManager::Reset), true);
} // namespace

void RandomAINameManager::EnsureLoaded()
{
    (void)s_resetRegistered;
    if (s_loaded) return;
    // Set before the read, so a failed load is logged once and not tried again until Reset.
    s_loaded = true;
    std::string error;
    DEZarudiza::NameLists lists = DEZarudiza::NameLists::Load(DEZarudiza::NameLists::DEFAULT_PATH, error);
    if (!error.empty()) engine::Log::Error("Opponent names not read: ", error);
    m_nameList = std::move(lists.names);
    m_nameListRestricted = std::move(lists.restricted);
}

void RandomAINameManager::Reset()
{
    s_loaded = false;
    m_currentIndex = 0;
    m_nameList.clear();
    m_nameListRestricted.clear();
}

void RandomAINameManager::ShuffleList(int newSeed)
{
    EnsureLoaded();
    if (newSeed > 0) engine::Random::InitState(newSeed);
    // Both shuffles follow a single seeding, so swapping them could change the order a given seed
    // produces. The shared index stays where it was.
    VTGameCore::ListExtensions::Shuffle(m_nameList);
    VTGameCore::ListExtensions::Shuffle(m_nameListRestricted);
}

std::string RandomAINameManager::GetRandomName()
{
    EnsureLoaded();
    if (m_nameList.empty()) return {};
    // The index may come from the restricted list: with 5 main names and an index of 6, reading
    // starts over at 0.
    if (m_currentIndex < 0 || m_currentIndex >= static_cast<int>(m_nameList.size())) m_currentIndex = 0;
    std::string name = m_nameList[static_cast<std::size_t>(m_currentIndex)];
    if (++m_currentIndex >= static_cast<int>(m_nameList.size())) m_currentIndex = 0;
    return name;
}

std::string RandomAINameManager::GetRandomNameRestricted()
{
    EnsureLoaded();
    if (m_nameListRestricted.empty()) return {};
    const int size = static_cast<int>(m_nameListRestricted.size());
    // The index is shared with the main list, which may be longer.
    if (m_currentIndex < 0) m_currentIndex = 0;
    // The modulo brings a larger index into range: index 7 in a list of 5 reads entry 2.
    std::string name = m_nameListRestricted[static_cast<std::size_t>(m_currentIndex % size)];
    if (++m_currentIndex >= size) m_currentIndex = 0;
    return name;
}

void RandomAINameManager::ClearRestricted()
{
    EnsureLoaded();
    m_nameListRestricted.clear();
}

void RandomAINameManager::ClearNonRestriced()
{
    EnsureLoaded();
    // The lists still count as loaded, so the file does not refill them.
    m_nameList.clear();
}

void RandomAINameManager::AddName(const std::string& name, bool includeRestricted)
{
    EnsureLoaded();
    m_nameList.push_back(name);
    if (includeRestricted) m_nameListRestricted.push_back(name);
}

void RandomAINameManager::AddNames(const std::vector<std::string>& names, bool includeRestricted)
{
    for (const auto& name : names)
        AddName(name, includeRestricted);
}

std::vector<std::string> RandomAINameManager::GetNamesArray(bool restricted)
{
    EnsureLoaded();
    return restricted ? m_nameListRestricted : m_nameList;
}

} // namespace Tazzaroll
