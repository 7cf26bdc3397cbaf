#pragma once

#include "core/behaviour/MonoSingleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace DEZarudiza
{

// Records the run of a moving object as a ghost (poses at a fixed frame rate, numbered events,
// keyed metadata), writes it as one compact JSON line to "Resources/GhostData/" under the
// application's data folder, and loads a level's recordings back as text resources from
// "GhostData/".
class GhostManager : public VTCore::MonoSingleton<GhostManager>
{
    ENGINE_COMPONENT(GhostManager, "DEZarudiza.GhostManager")

public:
    // One keyed value attached to a frame; the two values it does not carry are zero.
    struct Metadata
    {
        int key = 0;
        engine::Vector3 vector3Value;
        int integerValue = 0;
        float floatValue = 0.f;

        friend bool operator==(const Metadata&, const Metadata&) = default;
    };

    struct Frame
    {
        engine::Vector3 position;
        engine::Quaternion rotation = engine::Quaternion::identity();
        // Bit n: event n happened since the previous frame.
        int events = 0;
        // What was added since the previous frame; none when nothing was.
        std::optional<std::vector<Metadata>> metadata;

        void AddMetadata(const Metadata& data);
        void Initialise();
    };

    class GhostData
    {
    public:
        // Without folder or extension: "Track_l3_g0".
        std::string m_fileName;
        float m_recordingTime = 0.f;
        float m_frameRate = 0.f;
        std::vector<Frame> m_frames;

        // The file's one line: keys in field order, no spaces.
        std::string ToJson() const;
        // None when the text is not a recording.
        static std::optional<GhostData> FromJson(std::string_view json);
    };

    enum class CompareType
    {
        TIME = 0,
        FRAMES = 1,
        RANDOM = 2,
    };

    static constexpr const char* STORE_PATH = "GhostData/";
    static constexpr const char* FILE_EXTENSION = ".bytes";
    // Where recordings are written, under the application's data folder.
    static constexpr const char* WRITE_FOLDER = "Resources/GhostData/";

    float m_frameRate = 30.f;
    bool m_useRubberBandingOnPlay = false;

    static bool RubberBandingOnPlay();

    // A new recording from frame 0 at the pose; one in progress is dropped.
    void StartRecording(engine::Vector3 pos, engine::Quaternion rot);
    // Called by the recorded object every update; writes at most one frame.
    void Record(engine::Vector3 pos, engine::Quaternion targetRotation);
    void RecordEvent(int recordedEvent);
    void AddMetadata(int key, engine::Vector3 value);
    void AddMetadata(int key, float value);
    void AddMetadata(int key, int value);
    void PauseRecording() { m_paused = true; }
    void ResumeRecording() { m_paused = false; }
    // Saves the running recording for the level.
    void FinishRecording(const std::string& id);
    // The mask of the pending events, which are then forgotten.
    int EncodeEvents();
    void WriteFrame(engine::Vector3 pos, engine::Quaternion rot, int fEvents);
    void SaveGhostData(const std::string& id);

    bool IsRecording() const { return m_record; }
    bool IsPaused() const { return m_paused; }
    const std::vector<Frame>& RecordedFrames() const { return m_ghostDataList; }

    static std::string GhostFileName(const std::string& id, int ghostNum);
    static bool GhostFileExists(const std::string& id, int ghostNum);
    // Consecutive existing recordings from number 0 on.
    int FileCount(const std::string& id) const;
    // The name of the first number that does not exist.
    std::string NextFileName(const std::string& id) const;
    int BuildFileNamesForLevel(const std::string& levelID, CompareType compareType = CompareType::RANDOM);
    void SortFiles(const std::string& levelID, CompareType compareType);
    int GetNumLoadedRecordings() const { return static_cast<int>(m_loadedGhostFiles.size()); }
    // Null outside the list.
    std::shared_ptr<GhostData> GetGhostData(int index) const;
    std::shared_ptr<GhostData> GetAndRemoveGhostData(int index = 0);
    static std::shared_ptr<GhostData> RetrieveGhostData(const std::string& fileName);
    static std::shared_ptr<GhostData> LoadGhostData(const std::string& fileName);
    // Fastest run first.
    static bool CompareByTime(const std::shared_ptr<GhostData>& a, const std::shared_ptr<GhostData>& b);
    // Most frames first.
    static bool CompareByFrames(const std::shared_ptr<GhostData>& a, const std::shared_ptr<GhostData>& b);

protected:
    void Init() override;

private:
    static int FirstMissing(const std::string& id);

    bool m_record = false;
    std::vector<int> m_pendingEvents;
    std::vector<Metadata> m_pendingMetadata;
    std::vector<Frame> m_ghostDataList;
    float m_nextFrameTime = 0.f;
    float m_frameDuration = 0.f;
    float m_finishingTime = -1.f;
    float m_recordingStartTime = 0.f;
    std::vector<std::shared_ptr<GhostData>> m_loadedGhostFiles;
    bool m_paused = false;
};

} // namespace DEZarudiza
