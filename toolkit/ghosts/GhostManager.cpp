/*
 * Samples poses into frames while a recording runs, saves them as JSON and later loads, orders and
 * hands out a level's recordings. StartRecording must come first: until then events, metadata and
 * Record calls are ignored. Events and metadata wait in pending lists until WriteFrame or
 * EncodeEvents moves them into the next frame, and FinishRecording fixes the total time and saves.
 * Writing goes to a folder on disk while reading goes through the resources, so the two can
 * disagree about which numbers are taken. Loaded recordings are shared pointers held in
 * m_loadedGhostFiles, which SortFiles rebuilds.
 */
#include "toolkit/ghosts/GhostManager.h"

#include "core/json/JsonSerializer.h"
#include "core/variant/Variant.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

namespace DEZarudiza
{

namespace
{

using VTCore::Variant;

// The message of the last failed file operation.
std::string LastError()
{
    // Streams need not set errno, so a zero falls back to a general input/output error instead of
    // reporting success.
    const int code = errno != 0 ? errno : EIO;
    return std::error_code(code, std::generic_category()).message();
}

void AppendNumber(std::string& out, float value)
{
    // JSON has no spelling for these; such a pose is written as the origin.
    if (!std::isfinite(value)) value = 0.f;
    char text[32];
    // to_chars ignores the locale, so the decimal separator stays a point, and it gives the
    // shortest text that reads back as the same float. It adds no terminator, hence the append up
    // to result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void AppendNumber(std::string& out, int value)
{
    out += std::to_string(value);
}

// Quotes the text and escapes what JSON forbids inside a string. Bytes from 0x80 up pass through
// unchanged, which leaves UTF-8 sequences intact.
void AppendString(std::string& out, std::string_view value)
{
    out += '"';
    for (const char c : value)
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            }
            else
                out += c;
        }
    }
    out += '"';
}

void AppendVector(std::string& out, const engine::Vector3& v)
{
    out += "{\"x\":";
    AppendNumber(out, v.x);
    out += ",\"y\":";
    AppendNumber(out, v.y);
    out += ",\"z\":";
    AppendNumber(out, v.z);
    out += '}';
}

void AppendQuaternion(std::string& out, const engine::Quaternion& q)
{
    out += "{\"x\":";
    AppendNumber(out, q.x);
    out += ",\"y\":";
    AppendNumber(out, q.y);
    out += ",\"z\":";
    AppendNumber(out, q.z);
    out += ",\"w\":";
    AppendNumber(out, q.w);
    out += '}';
}

// Reading is lenient on missing members (they keep their defaults) and strict on their kinds.
bool ReadFloat(const Variant::Table& table, std::string_view key, float& out)
{
    const Variant* value = table.Find(key);
    if (!value) return true;
    if (!value->IsNumber()) return false;
    out = value->AsFloat();
    return true;
}

// Keeps the low 32 bits, so 4294967295 and -1 both read as -1, the mask with every bit set.
bool ReadInt(const Variant::Table& table, std::string_view key, int& out)
{
    const Variant* value = table.Find(key);
    if (!value) return true;
    const std::optional<std::int64_t> integer = value->TryGetInteger();
    if (!integer) return false;
    // A mask with its sign bit set may have been written unsigned.
    out = static_cast<int>(static_cast<std::uint32_t>(*integer));
    return true;
}

bool ReadVector(const Variant::Table& table, std::string_view key, engine::Vector3& out)
{
    const Variant* value = table.Find(key);
    if (!value) return true;
    const Variant::Table* inner = value->TryGetTable();
    // A failure on a later component leaves the earlier ones already stored in out. That does no
    // harm because the callers then drop the whole recording.
    return inner && ReadFloat(*inner, "x", out.x) && ReadFloat(*inner, "y", out.y) &&
           ReadFloat(*inner, "z", out.z);
}

bool ReadQuaternion(const Variant::Table& table, std::string_view key, engine::Quaternion& out)
{
    const Variant* value = table.Find(key);
    if (!value) return true;
    const Variant::Table* inner = value->TryGetTable();
    return inner && ReadFloat(*inner, "x", out.x) && ReadFloat(*inner, "y", out.y) &&
           ReadFloat(*inner, "z", out.z) && ReadFloat(*inner, "w", out.w);
}

bool ReadMetadata(const Variant& value, GhostManager::Metadata& out)
{
    const Variant::Table* table = value.TryGetTable();
    return table && ReadInt(*table, "key", out.key) && ReadVector(*table, "vector3Value", out.vector3Value) &&
           ReadInt(*table, "integerValue", out.integerValue) &&
           ReadFloat(*table, "floatValue", out.floatValue);
}

bool ReadFrame(const Variant& value, GhostManager::Frame& out)
{
    const Variant::Table* table = value.TryGetTable();
    if (!table || !ReadVector(*table, "position", out.position) ||
        !ReadQuaternion(*table, "rotation", out.rotation) || !ReadInt(*table, "events", out.events))
        return false;
    // Creates the list before the loop below pushes into it. A loaded frame therefore has a
    // metadata list even when it is empty, unlike a freshly recorded frame without metadata.
    out.Initialise();
    if (const Variant* metadata = table->Find("metadata"))
    {
        const Variant::List* list = metadata->TryGetList();
        if (!list) return false;
        for (const Variant& entry : *list)
        {
            GhostManager::Metadata data;
            if (!ReadMetadata(entry, data)) return false;
            out.metadata->push_back(data);
        }
    }
    return true;
}

} // namespace

// The list is created on first use, so a frame that receives nothing keeps an empty optional.
void GhostManager::Frame::AddMetadata(const Metadata& data)
{
    if (!metadata) metadata.emplace();
    metadata->push_back(data);
}

void GhostManager::Frame::Initialise()
{
    if (!metadata) metadata.emplace();
}

// Builds the text by hand in a fixed member order. The member names must match those FromJson and
// its readers look up, because a name that is not found silently leaves the default value there.
std::string GhostManager::GhostData::ToJson() const
{
    std::string out = "{\"m_fileName\":";
    AppendString(out, m_fileName);
    out += ",\"m_recordingTime\":";
    AppendNumber(out, m_recordingTime);
    out += ",\"m_frameRate\":";
    AppendNumber(out, m_frameRate);
    out += ",\"m_frames\":[";
    for (size_t i = 0; i < m_frames.size(); ++i)
    {
        const Frame& frame = m_frames[i];
        if (i > 0) out += ',';
        out += "{\"position\":";
        AppendVector(out, frame.position);
        out += ",\"rotation\":";
        AppendQuaternion(out, frame.rotation);
        out += ",\"events\":";
        AppendNumber(out, frame.events);
        out += ",\"metadata\":[";
        // A frame without metadata still gets an empty array, so the difference between no list
        // and an empty one is not kept in the file.
        if (frame.metadata)
            for (size_t m = 0; m < frame.metadata->size(); ++m)
            {
                const Metadata& data = (*frame.metadata)[m];
                if (m > 0) out += ',';
                out += "{\"key\":";
                AppendNumber(out, data.key);
                out += ",\"vector3Value\":";
                AppendVector(out, data.vector3Value);
                out += ",\"integerValue\":";
                AppendNumber(out, data.integerValue);
                out += ",\"floatValue\":";
                AppendNumber(out, data.floatValue);
                out += '}';
            }
        out += "]}";
    }
    out += "]}";
    return out;
}

// One member of the wrong kind, even deep inside a frame, rejects the whole recording, so callers
// never receive a partly read one. Missing members are accepted and keep their defaults.
std::optional<GhostManager::GhostData> GhostManager::GhostData::FromJson(std::string_view json)
{
    bool success = false;
    const Variant root = VTCore::JsonSerializer::JsonDecode(json, success);
    const Variant::Table* table = root.TryGetTable();
    if (!success || !table) return std::nullopt;
    GhostData data;
    if (const Variant* name = table->Find("m_fileName"))
    {
        const std::string* text = name->TryGetString();
        if (!text) return std::nullopt;
        data.m_fileName = *text;
    }
    if (!ReadFloat(*table, "m_recordingTime", data.m_recordingTime) ||
        !ReadFloat(*table, "m_frameRate", data.m_frameRate))
        return std::nullopt;
    if (const Variant* frames = table->Find("m_frames"))
    {
        const Variant::List* list = frames->TryGetList();
        if (!list) return std::nullopt;
        data.m_frames.reserve(list->size());
        for (const Variant& entry : *list)
        {
            Frame frame;
            if (!ReadFrame(entry, frame)) return std::nullopt;
            data.m_frames.push_back(std::move(frame));
        }
    }
    return data;
}

void GhostManager::Init()
{
    m_record = false;
}

bool GhostManager::RubberBandingOnPlay()
{
    // Without an instance the answer is false, so players can ask before a manager exists.
    const GhostManager* manager = Instance();
    return manager && manager->m_useRubberBandingOnPlay;
}

// The pending lists are emptied before WriteFrame, otherwise leftovers from an earlier run would
// be attached to frame 0. That frame carries no events and no metadata.
void GhostManager::StartRecording(engine::Vector3 pos, engine::Quaternion rot)
{
    m_ghostDataList.clear();
    m_pendingEvents.clear();
    m_pendingMetadata.clear();
    // A rate of 30 gives about 0.033 seconds a frame. A rate of zero or less would make the
    // division meaningless; the duration is then zero and Record writes a frame on each update
    // once time has moved on.
    m_frameDuration = m_frameRate > 0.f ? 1.f / m_frameRate : 0.f;
    WriteFrame(pos, rot, 0);
    m_record = true;
    // Frame 0 is already written, so the next one is due a full frame duration after the start.
    m_nextFrameTime = m_frameDuration;
    m_recordingStartTime = engine::Time::timeSinceLevelLoad();
}

void GhostManager::Record(engine::Vector3 pos, engine::Quaternion targetRotation)
{
    if (!m_record || m_paused) return;
    const float elapsed = engine::Time::timeSinceLevelLoad() - m_recordingStartTime;
    if (m_nextFrameTime < elapsed)
    {
        WriteFrame(pos, targetRotation, EncodeEvents());
        // Moves the due time by one step rather than to the elapsed time, so late updates do not
        // make the schedule drift: at 30 frames a second, frame n falls due about n / 30 seconds
        // after the start. Frames missed during a long update are made up one per call.
        m_nextFrameTime += m_frameDuration;
    }
}

void GhostManager::RecordEvent(int recordedEvent)
{
    // Pausing does not stop the collection: events and metadata that arrive meanwhile wait for the
    // next frame written.
    if (m_record) m_pendingEvents.push_back(recordedEvent);
}

void GhostManager::AddMetadata(int key, engine::Vector3 value)
{
    if (m_record) m_pendingMetadata.push_back(Metadata{key, value, 0, 0.f});
}

void GhostManager::AddMetadata(int key, float value)
{
    if (m_record) m_pendingMetadata.push_back(Metadata{key, engine::Vector3::zero(), 0, value});
}

void GhostManager::AddMetadata(int key, int value)
{
    if (m_record) m_pendingMetadata.push_back(Metadata{key, engine::Vector3::zero(), value, 0.f});
}

void GhostManager::FinishRecording(const std::string& id)
{
    if (!m_record) return;
    // Must be set before SaveGhostData, which copies it into the file as the recording time.
    m_finishingTime = engine::Time::timeSinceLevelLoad() - m_recordingStartTime;
    SaveGhostData(id);
    // The recording ends even when saving failed. The frames stay in m_ghostDataList until the
    // next StartRecording.
    m_record = false;
}

// Events 1, 3 and 3 give 2 | 8 = 10, so repeats within one frame collapse into one. Only the low
// five bits of a number count, which keeps the shift below 32: event 33 shares bit 1 with event 1.
int GhostManager::EncodeEvents()
{
    std::uint32_t mask = 0;
    for (const int event : m_pendingEvents)
        mask |= 1u << (static_cast<std::uint32_t>(event) & 31u);
    m_pendingEvents.clear();
    return static_cast<int>(mask);
}

// Appends a frame and takes over all pending metadata. It does not test m_record, which lets
// StartRecording write frame 0 before the flag is set.
void GhostManager::WriteFrame(engine::Vector3 pos, engine::Quaternion rot, int fEvents)
{
    Frame frame;
    frame.position = pos;
    frame.rotation = rot;
    frame.events = fEvents;
    for (const Metadata& data : m_pendingMetadata)
        frame.AddMetadata(data);
    m_pendingMetadata.clear();
    m_ghostDataList.push_back(std::move(frame));
}

// Saving, counting and loading all take their names from here, so a change of format makes
// existing recordings impossible to find.
std::string GhostManager::GhostFileName(const std::string& id, int ghostNum)
{
    std::string name = "Track_l" + id + "_g" + std::to_string(ghostNum);
    engine::Log::Debug(name);
    return name;
}

bool GhostManager::GhostFileExists(const std::string& id, int ghostNum)
{
    const std::string path = std::string(STORE_PATH) + GhostFileName(id, ghostNum);
    engine::Log::Debug(path);
    // Existence is tested by loading the whole text, so counting a level's recordings reads each
    // of them once.
    return engine::Resources::LoadText(path).has_value();
}

// Stops at the first gap: with recordings 0, 1 and 3 the result is 2, and number 3 is not counted.
int GhostManager::FirstMissing(const std::string& id)
{
    int n = 0;
    while (GhostFileExists(id, n))
        ++n;
    return n;
}

int GhostManager::FileCount(const std::string& id) const
{
    return FirstMissing(id);
}

std::string GhostManager::NextFileName(const std::string& id) const
{
    return GhostFileName(id, FirstMissing(id));
}

// Writes the frames gathered so far under the first number free both in the resources and on disk.
// Failures are logged and end the call; nothing is reported back to the caller. The explicit
// length 3 in the first test makes the null character part of the searched set.
void GhostManager::SaveGhostData(const std::string& id)
{
    // The id becomes part of a file name: like a resource path when read, it may not name another
    // folder.
    if (id.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
        id.find("..") != std::string::npos)
    {
        engine::Log::Error("Ghost level id \"", id, "\" is not a file name part.\n Cannot create file.");
        return;
    }
    GhostData data;
    data.m_recordingTime = m_finishingTime;
    data.m_frameRate = m_frameRate;
    data.m_frames = m_ghostDataList;

    const std::filesystem::path folder = engine::Application::dataPath() / WRITE_FOLDER;
    // The overloads taking an error code report failure through it instead of throwing. An already
    // existing folder is not an error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        engine::Log::Error(error.message(), "\n Cannot create file.");
        return;
    }
    // A recording written but not (yet) among the resources is not replaced by the next one.
    int number = FirstMissing(id);
    // If the resources hold 0 and 1 and the folder also has a file numbered 2, the new recording
    // gets 3. When exists fails it returns false, which ends the loop.
    while (std::filesystem::exists(folder / (GhostFileName(id, number) + FILE_EXTENSION), error))
        ++number;
    data.m_fileName = GhostFileName(id, number);
    const std::filesystem::path file = folder / (data.m_fileName + FILE_EXTENSION);
    engine::Log::Debug(file.string());
    // Clears any older value so that LastError does not describe an unrelated failure.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        engine::Log::Error(LastError(), "\n Cannot create file.");
        return;
    }
    const std::string json = data.ToJson();
    out.write(json.data(), static_cast<std::streamsize>(json.size()));
    // Closing flushes the buffer, so the test below also catches errors that appear only when the
    // data reaches the disk.
    out.close();
    if (!out) engine::Log::Error(LastError(), "\n Cannot write to file.");
}

std::shared_ptr<GhostManager::GhostData> GhostManager::RetrieveGhostData(const std::string& fileName)
{
    const std::string path = std::string(STORE_PATH) + fileName;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    // Missing text and text that does not parse both end in the same error and a null result.
    std::optional<GhostData> data = text ? GhostData::FromJson(*text) : std::nullopt;
    if (!data)
    {
        engine::Log::Error(path, "\n Cannot open file.");
        return nullptr;
    }
    return std::make_shared<GhostData>(std::move(*data));
}

std::shared_ptr<GhostManager::GhostData> GhostManager::LoadGhostData(const std::string& fileName)
{
    return RetrieveGhostData(fileName);
}

int GhostManager::BuildFileNamesForLevel(const std::string& levelID, CompareType compareType)
{
    SortFiles(levelID, compareType);
    // Counts the recordings actually loaded, which can be fewer than the files found.
    return GetNumLoadedRecordings();
}

// Neither comparison tests for null; SortFiles stores only recordings that loaded. Both must stay
// strict, as std::sort requires, so equal recordings end up in no particular order.
bool GhostManager::CompareByTime(const std::shared_ptr<GhostData>& a, const std::shared_ptr<GhostData>& b)
{
    return a->m_recordingTime < b->m_recordingTime;
}

bool GhostManager::CompareByFrames(const std::shared_ptr<GhostData>& a, const std::shared_ptr<GhostData>& b)
{
    return a->m_frames.size() > b->m_frames.size();
}

void GhostManager::SortFiles(const std::string& levelID, CompareType compareType)
{
    const int count = FileCount(levelID);
    m_loadedGhostFiles.clear();
    // Recordings that fail to load are skipped, so an index in the list need not equal the number
    // in the file name.
    for (int n = 0; n < count; ++n)
        if (std::shared_ptr<GhostData> data = LoadGhostData(GhostFileName(levelID, n)))
            m_loadedGhostFiles.push_back(std::move(data));
    switch (compareType)
    {
    case CompareType::TIME:
        std::sort(m_loadedGhostFiles.begin(), m_loadedGhostFiles.end(), CompareByTime);
        break;
    case CompareType::FRAMES:
        std::sort(m_loadedGhostFiles.begin(), m_loadedGhostFiles.end(), CompareByFrames);
        break;
    case CompareType::RANDOM:
        // Shuffles from the back: each round picks a j below i and swaps it into the last place
        // still open. With three entries, places 2 and 1 are filled in turn and place 0 keeps the
        // remainder.
        for (int i = static_cast<int>(m_loadedGhostFiles.size()); i > 1;)
        {
            const int j = engine::Random::Range(0, i);
            --i;
            std::swap(m_loadedGhostFiles[static_cast<size_t>(i)], m_loadedGhostFiles[static_cast<size_t>(j)]);
        }
        break;
    }
}

std::shared_ptr<GhostManager::GhostData> GhostManager::GetGhostData(int index) const
{
    if (index < 0 || index >= GetNumLoadedRecordings()) return nullptr;
    // Hands out the shared object itself, so changes made through it are seen by every other
    // holder.
    return m_loadedGhostFiles[static_cast<size_t>(index)];
}

std::shared_ptr<GhostManager::GhostData> GhostManager::GetAndRemoveGhostData(int index)
{
    std::shared_ptr<GhostData> data = GetGhostData(index);
    // Later entries move down by one, so indices kept from before the call no longer fit. Taking
    // index 0 repeatedly walks through the list in sorted order.
    if (data) m_loadedGhostFiles.erase(m_loadedGhostFiles.begin() + index);
    return data;
}

} // namespace DEZarudiza
