/*
 * Turns a backend answer into two parallel lists, scene entries in m_scenes and documents in
 * m_levels, and resolves level and stage numbers against them. GetLevelsSuccessCallback puts the
 * hits in order, GetLevelsSuccess groups them by order type through AddLevel, and the updated
 * event is raised last. Level queries pass Built, then LevelAdjuster, which folds a level past the
 * end back into the list; Scenario adds the start and end chunks. The order type is read both when
 * building and when querying, so it must be set before the answer arrives and kept until the next
 * one.
 */
#include "services/levels/LevelDataOrvex.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace VTGameCore
{

namespace
{
std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps empty pieces: "a;b;" gives "a", "b" and "". GetLevelSizeInternal counts on that trailing
// piece, while Scenario drops it through AddIfSet.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        // After a closing separator, start equals the text's length, which substr accepts and
        // answers with an empty string.
        start = end + 1;
    }
    return pieces;
}

void AddIfSet(const std::optional<std::string>& name, std::vector<std::string>& scenes)
{
    if (name && !name->empty()) scenes.push_back(*name);
}

std::string Id(const GameRequests::Level& level)
{
    return level.objectID.value_or("(no id)");
}
} // namespace

LevelDataOrvex::LevelDataOrvex() : LevelDataOrvex(Settings{}) {}

LevelDataOrvex::LevelDataOrvex(const Settings& settings)
    : m_startChunk(settings.startChunk), m_endChunk(settings.endChunk),
      m_loopedLevelBuffer(settings.repeatLastXLevels)
{
}

// Tests whether an answer was built, not whether it held levels: an answer without usable levels
// still passes, with a level count of 0.
bool LevelDataOrvex::Built(const char* operation) const
{
    if (!m_scenes) engine::Log::Error("LevelDataOrvex::", operation, ": no levels received yet");
    return m_scenes.has_value();
}

// With 10 levels and a buffer of 3, level 10 maps to 7, 12 to 9 and 13 to 7 again. None means a
// negative level or an empty list; a returned value is a valid index into m_scenes.
std::optional<int> LevelDataOrvex::LevelAdjuster(int level) const
{
    const int n = m_scenes ? static_cast<int>(m_scenes->size()) : 0;
    if (level < 0 || n == 0) return std::nullopt;
    // Falling back to n for a buffer outside the range keeps the divisor above zero and n - b from
    // going negative.
    const int b = (m_loopedLevelBuffer >= 1 && m_loopedLevelBuffer < n) ? m_loopedLevelBuffer : n;
    if (level < n) return level;
    return ((level - n) % b) + n - b;
}

// Needs no rebuild: Scenario reads both chunks on each call, so the next scene query already uses
// them.
void LevelDataOrvex::SetStartEndChunk(std::optional<std::string> start, std::optional<std::string> end)
{
    m_startChunk = std::move(start);
    m_endChunk = std::move(end);
}

// Only the document's level type is lowered, so END_STAGE_TAG itself must stay lower case. A
// document without a level type does not end a level.
bool LevelDataOrvex::IsEndLevelStage(const GameRequests::Level& level)
{
    return level.levelType && Lower(*level.levelType) == END_STAGE_TAG;
}

void LevelDataOrvex::GetLevelsSuccessCallback(
    const GameRequests::LevelOrder* order,
    const std::map<std::string, std::shared_ptr<GameRequests::Level>>& hits)
{
    m_levels.clear();
    // Creates an empty list even when the order is missing, which is what makes Built succeed from
    // here on. AddLevel dereferences m_scenes, so this has to come before the building below.
    m_scenes.emplace();
    std::vector<std::shared_ptr<GameRequests::Level>> ordered;
    if (!order || !order->orderedLevelIDs)
        engine::Log::Warning("LevelDataOrvex: the answer has no level order; no levels were built");
    else
        for (const std::string& id : *order->orderedLevelIDs)
        {
            auto it = hits.find(id);
            if (it == hits.end() || !it->second)
            {
                engine::Log::Warning("LevelDataOrvex: ordered level ", id,
                                     " is not in the answer and was skipped");
                continue;
            }
            ordered.push_back(it->second);
        }
    if (m_order == OrderType::OVERRIDE)
        OverrideGetLevelsSuccess(ordered);
    else
        GetLevelsSuccess(ordered);
    // Raised after both lists are filled, so listeners can query the new levels, and also when
    // nothing was built.
    m_levelsUpdatedEvent.Raise();
}

// Grows both lists together so that an index means the same level in each. A call with an index
// already present adds to that level instead of replacing it. m_scenes must hold a list.
void LevelDataOrvex::AddLevel(int index, std::shared_ptr<GameRequests::Level> document,
                              std::vector<std::string> scenes)
{
    while (static_cast<int>(m_levels.size()) <= index)
    {
        m_levels.emplace_back();
        m_scenes->emplace_back();
    }
    m_levels[static_cast<std::size_t>(index)].push_back(std::move(document));
    auto& entries = (*m_scenes)[static_cast<std::size_t>(index)];
    entries.insert(entries.end(), scenes.begin(), scenes.end());
}

// The index i advances only when a level is added, so skipped documents leave no gap: if the
// second of three is skipped, the third becomes level 1. In chunk order, text collects ids across
// documents until one closes the level.
void LevelDataOrvex::GetLevelsSuccess(const std::vector<std::shared_ptr<GameRequests::Level>>& ordered)
{
    int i = 0;
    std::string text;
    for (const auto& document : ordered)
        switch (m_order)
        {
        case OrderType::LEVELS:
            if (!document->clientID)
            {
                engine::Log::Warning("LevelDataOrvex: level ", Id(*document),
                                     " has no client id and was skipped");
                break;
            }
            AddLevel(i++, document, {*document->clientID});
            break;
        case OrderType::LEVELS_WITH_STAGES:
            if (!document->stageIDs)
            {
                engine::Log::Warning("LevelDataOrvex: level ", Id(*document),
                                     " has no stage ids and was skipped");
                break;
            }
            AddLevel(i++, document, *document->stageIDs);
            break;
        // Chunks "a" and "b", where "b" is an end stage, become one level with the single entry
        // "a;b;". A document with stage ids closes the level at once. The level keeps the closing
        // document, not those of the earlier chunks.
        case OrderType::LEVELS_WITH_CHUNKS:
            if (document->stageIDs)
            {
                for (const std::string& stage : *document->stageIDs)
                    text += stage + ";";
            }
            else if (!document->clientID || !document->levelType)
            {
                engine::Log::Warning("LevelDataOrvex: chunk ", Id(*document),
                                     " has no client id or level type and was skipped");
                break;
            }
            else
            {
                text += *document->clientID + ";";
                // Leaves the switch but not the loop, with text kept for the next document.
                if (!IsEndLevelStage(*document)) break;
            }
            AddLevel(i++, document, {text});
            // Without this the next level would start with the chunks of this one.
            text.clear();
            break;
        default:
            return;
        }
}

// Expects an index already passed through LevelAdjuster and a built list. With start chunk "s", no
// end chunk and the entry "a;b;", the result is "s", "a", "b". A bad stage gives an empty list,
// without even the start and end chunks.
std::vector<std::string> LevelDataOrvex::Scenario(int adjusted, int stage) const
{
    std::vector<std::string> scenes;
    const auto& entries = (*m_scenes)[static_cast<std::size_t>(adjusted)];
    if (stage < 0 || stage >= static_cast<int>(entries.size()))
    {
        engine::Log::Error("LevelDataOrvex: level ", adjusted, " has no stage ", stage);
        return scenes;
    }
    const std::string& entry = entries[static_cast<std::size_t>(stage)];
    AddIfSet(m_startChunk, scenes);
    // In stage order an entry is one scene name and is used whole; in the other orders it is cut
    // at semicolons, which leaves a plain client id unchanged.
    if (m_order == OrderType::LEVELS_WITH_STAGES)
        AddIfSet(entry, scenes);
    else
        for (const std::string& piece : Split(entry))
            AddIfSet(piece, scenes);
    AddIfSet(m_endChunk, scenes);
    return scenes;
}

std::vector<std::string> LevelDataOrvex::GetScenesInternal(int level, int stage)
{
    if (!Built("GetScenesInternal")) return {};
    const std::optional<int> adjusted = LevelAdjuster(level);
    if (!adjusted)
    {
        engine::Log::Error("LevelDataOrvex::GetScenesInternal: no level ", level);
        return {};
    }
    return Scenario(*adjusted, stage);
}

int LevelDataOrvex::GetLevelSizeInternal(int level)
{
    if (!Built("GetLevelSizeInternal")) return 0;
    const std::optional<int> adjusted = LevelAdjuster(level);
    if (!adjusted) return 0;
    const auto& entries = (*m_scenes)[static_cast<std::size_t>(*adjusted)];
    // Each chunk id ends with a semicolon, so Split yields one empty piece too many: "a;b;" gives
    // three pieces and a size of 2.
    if (m_order == OrderType::LEVELS_WITH_CHUNKS)
        return entries.empty() ? 0 : static_cast<int>(Split(entries.front()).size()) - 1;
    return static_cast<int>(entries.size());
}

// Built from the adjusted index, so repeated levels share an id: with 10 levels and a buffer of 3,
// levels 7 and 10 both give "l7s0" for stage 0. The stage is not checked.
std::string LevelDataOrvex::GetUniqueIdInternal(int level, int stage)
{
    if (!Built("GetUniqueIdInternal")) return {};
    const std::optional<int> adjusted = LevelAdjuster(level);
    if (!adjusted) return {};
    return "l" + std::to_string(*adjusted) + "s" + std::to_string(stage);
}

// The stage indexes the level's documents, not its scene entries. GetLevelsSuccess stores one
// document per level, found at stage 0.
std::shared_ptr<GameRequests::Level> LevelDataOrvex::GetSeverLevelData(int level, int stage)
{
    if (!Built("GetSeverLevelData")) return nullptr;
    const std::optional<int> adjusted = LevelAdjuster(level);
    if (!adjusted) return nullptr;
    const auto& documents = m_levels[static_cast<std::size_t>(*adjusted)];
    if (stage < 0 || stage >= static_cast<int>(documents.size()))
    {
        engine::Log::Error("LevelDataOrvex::GetSeverLevelData: level ", level, " has no stage ", stage);
        return nullptr;
    }
    return documents[static_cast<std::size_t>(stage)];
}

int LevelDataOrvex::GetLevelCount()
{
    if (!Built("GetLevelCount")) return 0;
    return static_cast<int>(m_scenes->size());
}

// Drops a whole level as soon as the filter rejects one of its entries; a level without entries
// stays. Later levels move down, so their indices and unique ids change. The filter is not kept,
// so the next answer brings removed levels back.
void LevelDataOrvex::ApplyDataFilter(FilterByClientId filter)
{
    if (!filter || !Built("ApplyDataFilter")) return;
    for (std::size_t i = 0; i < m_scenes->size(); ++i)
    {
        const auto& entries = (*m_scenes)[i];
        if (std::all_of(entries.begin(), entries.end(), filter)) continue;
        m_scenes->erase(m_scenes->begin() + static_cast<std::ptrdiff_t>(i));
        if (i < m_levels.size()) m_levels.erase(m_levels.begin() + static_cast<std::ptrdiff_t>(i));
        // Stays on the slot the next level moved into. At 0 the unsigned index wraps around, and
        // the loop's increment brings it back to 0.
        --i;
    }
}

// Tests the full scene list of a stage, so a filter that rejects the start or end chunk removes
// every stage. A level that loses its last stage stays as an empty level, which keeps the level
// indices unchanged.
void LevelDataOrvex::ApplyStageFilter(FilterByClientId filter)
{
    if (!filter || !Built("ApplyStageFilter")) return;
    for (std::size_t level = 0; level < m_scenes->size(); ++level)
    {
        auto& entries = (*m_scenes)[level];
        // Runs backwards so that erasing a stage does not shift those still to be checked.
        for (int s = static_cast<int>(entries.size()) - 1; s >= 0; --s)
        {
            const std::vector<std::string> scenes = Scenario(static_cast<int>(level), s);
            if (std::all_of(scenes.begin(), scenes.end(), filter)) continue;
            auto& documents = m_levels[level];
            // Documents are erased only while they pair up one to one with the entries; one
            // document shared by several stages must outlive the removal of a single stage.
            if (documents.size() == entries.size()) documents.erase(documents.begin() + s);
            entries.erase(entries.begin() + s);
        }
    }
}

engine::EventToken LevelDataOrvex::AddLevelsUpdated(std::function<void()> callback)
{
    return m_levelsUpdatedEvent.Add(std::move(callback));
}

void LevelDataOrvex::RemoveLevelsUpdated(engine::EventToken token)
{
    m_levelsUpdatedEvent.Remove(token);
}

std::shared_ptr<LevelDataObject> LevelDataOrvex::GetLevelCustomDataObject(int)
{
    engine::Log::Error("LevelDataOrvex: backend levels carry no custom data");
    return nullptr;
}

std::shared_ptr<LevelDataObject> LevelDataOrvex::GetLevelStageDataObject(int, int)
{
    engine::Log::Error("LevelDataOrvex: backend levels carry no stage data");
    return nullptr;
}

} // namespace VTGameCore
