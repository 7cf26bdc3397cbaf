/*
 * Takes ghost runs from recording through files to replay. Poses are stored as frames at a fixed
 * rate, with events packed into a bit mask and metadata attached, and saved as numbered files per
 * level; loading reads them back and sorts them, and a player moves a racer along the interpolated
 * poses. Recording tests advance the engine clock between calls, since a frame is stored only when
 * it is due. Playback tests pass the time step to the player directly or let the engine step it.
 */
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "toolkit/ghosts/GhostManager.h"
#include "toolkit/ghosts/GhostPlayer.h"
#include "toolkit/ghosts/IGhostPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using DEZarudiza::GhostManager;
using DEZarudiza::GhostPlayer;
using engine::Quaternion;
using engine::Vector3;
using Frame = GhostManager::Frame;
using Metadata = GhostManager::Metadata;

// A racer that records what the replay tells it.
struct Racer : DEZarudiza::IGhostPlayer
{
    struct Pose
    {
        Vector3 position;
        Quaternion rotation;
        bool hadMetadata;
    };
    std::vector<Pose> poses;
    std::vector<int> events;
    int finished = 0;
    // Counts the questions, so a test can prove that a player with the switch off does not ask.
    int rubberBandAsks = 0;
    bool moving = true;
    float rubberBand = 1.f;

    void SetRecordData(Vector3 p, Quaternion r, const std::vector<Metadata>* metadata) override
    {
        poses.push_back({p, r, metadata != nullptr});
    }
    void TriggerEvent(int e, const std::vector<Metadata>*) override { events.push_back(e); }
    void Finish() override { ++finished; }
    bool IsMoving() override { return moving; }
    float RubberBandingValue() override
    {
        ++rubberBandAsks;
        return rubberBand;
    }
};

Frame MakeFrame(Vector3 at, int events = 0)
{
    Frame frame;
    frame.position = at;
    frame.events = events;
    return frame;
}

std::shared_ptr<GhostManager::GhostData> Recording(std::vector<Frame> frames, float frameRate = 10.f)
{
    auto data = std::make_shared<GhostManager::GhostData>();
    data->m_frameRate = frameRate;
    data->m_frames = std::move(frames);
    return data;
}

// The application's data folder holds the resource folder, so written recordings load back.
class GhostsTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetDataPath(DataDir() / "app");
        Engine().Assets().SetRoot(DataDir() / "app" / "Resources");
        manager = GhostManager::Instance();
        manager->m_frameRate = 10.f;
    }

    std::filesystem::path GhostFile(const std::string& name) const
    {
        return DataDir() / "app" / "Resources" / "GhostData" / (name + ".bytes");
    }

    // One recording of `frames` frames after frame 0, at 0.1 s a frame, saved for the level.
    void RecordRun(const std::string& level, int frames, float step = 0.11f)
    {
        // Starting stores frame 0 by itself, so the file holds frames + 1 frames. The default step
        // of 0.11 s is slightly longer than the frame interval, which makes each Record call due
        // and worth exactly one frame.
        manager->StartRecording({0, 0, 0}, Quaternion::identity());
        for (int i = 1; i <= frames; ++i)
        {
            Step(1, step);
            manager->Record({static_cast<float>(i), 0, 0}, Quaternion::identity());
        }
        manager->FinishRecording(level);
    }

    GhostPlayer* Player(Racer& racer)
    {
        auto* player = engine::GameObject::Create("Ghost")->AddComponent<GhostPlayer>();
        // No blend from the ghost's starting place: poses follow the recording from the first
        // step.
        player->m_lerpTime = 0.f;
        player->RegisterAIController(&racer);
        return player;
    }

    GhostManager* manager = nullptr;
};

TEST_F(GhostsTest, EventsBecomeBitsOfTheMaskAndEachFiresOnce)
{
    manager->StartRecording({}, Quaternion::identity());
    for (const int event : {3, 3, 32, 31})
        manager->RecordEvent(event);
    // Bit 3 is 8, 32 wraps to bit 0 and 31 is the sign bit: 0x80000000 + 8 + 1. The repeated 3
    // sets the same bit again, so it fires once. Encoding also empties the pending events, hence
    // the 0 from the second call.
    const int mask = manager->EncodeEvents();
    EXPECT_EQ(static_cast<unsigned>(mask), 0x80000009u); // 32 lands on bit 0, 31 on the sign bit
    EXPECT_EQ(manager->EncodeEvents(), 0);

    Racer racer;
    GhostPlayer* player = Player(racer);
    player->TriggerEvents(mask, nullptr);
    EXPECT_EQ(racer.events, (std::vector<int>{0, 3, 31}));
    racer.events.clear();
    // The mask is negative here, and an arithmetic right shift brings in ones from the left; a
    // decoder that shifted it until it was zero would never end.
    player->TriggerEvents(static_cast<int>(0x80000000u), nullptr);
    EXPECT_EQ(racer.events, (std::vector<int>{31}));
}

TEST_F(GhostsTest, FramesFollowTheScheduleAndPausedMetadataLandsAfterResuming)
{
    manager->StartRecording({0, 0, 0}, Quaternion::identity());
    ASSERT_EQ(manager->RecordedFrames().size(), 1u);
    EXPECT_FALSE(manager->RecordedFrames()[0].metadata.has_value());
    Step(1, 0.05f);
    manager->Record({1, 0, 0}, Quaternion::identity()); // not yet due
    EXPECT_EQ(manager->RecordedFrames().size(), 1u);

    manager->PauseRecording();
    manager->AddMetadata(7, 2.5f);
    manager->AddMetadata(8, Vector3(1, 2, 3));
    Step(1, 0.3f);
    manager->Record({2, 0, 0}, Quaternion::identity());
    EXPECT_EQ(manager->RecordedFrames().size(), 1u);
    manager->ResumeRecording();
    manager->AddMetadata(9, 4);
    // The schedule was not reset: each call writes a frame until it has caught up.
    for (int i = 0; i < 5; ++i)
        manager->Record({3, 0, 0}, Quaternion::identity());
    const auto& frames = manager->RecordedFrames();
    // Three of the five calls write a frame. The next one is due at 0.4 s, past the time reached,
    // so the last two calls add nothing.
    ASSERT_EQ(frames.size(), 4u); // due at 0.1, 0.2 and 0.3 of the 0.35 s elapsed
    ASSERT_TRUE(frames[1].metadata.has_value());
    // The first frame after resuming takes what is pending, from during the pause and after it,
    // and leaves none for the next. The argument's type picks the field: float, vector or integer,
    // with the other two at zero.
    EXPECT_EQ(*frames[1].metadata,
              (std::vector<Metadata>{{7, {}, 0, 2.5f}, {8, {1, 2, 3}, 0, 0.f}, {9, {}, 4, 0.f}}));
    EXPECT_FALSE(frames[2].metadata.has_value());

    manager->FinishRecording("x");
    EXPECT_FALSE(manager->IsRecording());
    manager->AddMetadata(1, 1);
    manager->RecordEvent(1);
    EXPECT_EQ(manager->EncodeEvents(), 0);
}

TEST_F(GhostsTest, RecordingsAreWrittenAsOneLineAndLoadInOrder)
{
    manager->StartRecording({0, 0, 0}, Quaternion::identity());
    Step(1, 0.11f);
    manager->RecordEvent(2);
    manager->AddMetadata(5, 6);
    // A turn of 60 degrees about y: sin 30 = 0.5 and cos 30 = 0.8660254, so this is a unit
    // quaternion.
    manager->Record({1.5f, 0, -2}, Quaternion(0, 0.5f, 0, 0.8660254f));
    manager->FinishRecording("3");
    RecordRun("3", 6); // 0.66 s, 7 frames
    RecordRun("3", 2); // 0.22 s, 3 frames
    RecordRun("other", 1);

    ASSERT_TRUE(std::filesystem::exists(GhostFile("Track_l3_g0")));
    std::ifstream in(GhostFile("Track_l3_g0"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    EXPECT_EQ(json.find('\n'), std::string::npos);
    // Searching backwards from position 0 tests for a prefix. It stops before the recording time,
    // whose printed digits depend on float rounding.
    EXPECT_EQ(json.rfind("{\"m_fileName\":\"Track_l3_g0\",\"m_recordingTime\":", 0), 0u) << json;
    // A frame without metadata is written with an empty list, not left out.
    EXPECT_NE(json.find("\"m_frameRate\":10,\"m_frames\":[{\"position\":{\"x\":0,\"y\":0,\"z\":0},"
                        "\"rotation\":{\"x\":0,\"y\":0,\"z\":0,\"w\":1},\"events\":0,\"metadata\":[]},"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"events\":4,\"metadata\":[{\"key\":5,\"vector3Value\":{\"x\":0,\"y\":0,\"z\":0},"
                        "\"integerValue\":6,\"floatValue\":0}]}]}"),
              std::string::npos)
        << json;

    const auto first = GhostManager::RetrieveGhostData("Track_l3_g0");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_fileName, "Track_l3_g0");
    ASSERT_EQ(first->m_frames.size(), 2u);
    EXPECT_EQ(first->m_frames[1].position, Vector3(1.5f, 0, -2));
    EXPECT_FLOAT_EQ(first->m_frames[1].rotation.w, 0.8660254f);
    EXPECT_EQ(first->m_frames[1].events, 4);
    EXPECT_EQ(*first->m_frames[1].metadata, (std::vector<Metadata>{{5, {}, 6, 0.f}}));

    // The run saved for the other level does not count. Numbering starts at 0, so three files make
    // 3 the next index.
    EXPECT_EQ(manager->FileCount("3"), 3);
    EXPECT_EQ(manager->NextFileName("3"), "Track_l3_g3");
    EXPECT_EQ(manager->BuildFileNamesForLevel("3", GhostManager::CompareType::TIME), 3);
    // TIME puts the shortest first: 0.11, 0.22 and 0.66 s, which are files 0, 2 and 1.
    EXPECT_EQ(manager->GetGhostData(0)->m_fileName, "Track_l3_g0"); // 0.11 s
    EXPECT_EQ(manager->GetGhostData(1)->m_fileName, "Track_l3_g2");
    EXPECT_EQ(manager->GetGhostData(2)->m_fileName, "Track_l3_g1");
    EXPECT_NEAR(manager->GetGhostData(2)->m_recordingTime, 0.66f, 1e-4f);
    manager->BuildFileNamesForLevel("3", GhostManager::CompareType::FRAMES);
    // FRAMES sorts the other way, longest first. A new build replaces the former list instead of
    // adding to it.
    EXPECT_EQ(manager->GetGhostData(0)->m_frames.size(), 7u);
    EXPECT_EQ(manager->GetGhostData(1)->m_frames.size(), 3u);
    EXPECT_EQ(manager->GetGhostData(2)->m_frames.size(), 2u);
    manager->BuildFileNamesForLevel("3", GhostManager::CompareType::RANDOM);
    EXPECT_EQ(manager->GetNumLoadedRecordings(), 3);
}

TEST_F(GhostsTest, AWrittenRecordingOutsideTheResourcesIsNotReplaced)
{
    // Writing now goes elsewhere while resources still load from app, so a resource lookup finds
    // neither run. The second must still become g1, which takes a look at the disk and not just at
    // the resources.
    engine::Application::SetDataPath(DataDir() / "tool");
    RecordRun("6", 1);
    RecordRun("6", 2);
    const auto folder = DataDir() / "tool" / "Resources" / "GhostData";
    EXPECT_TRUE(std::filesystem::exists(folder / "Track_l6_g0.bytes"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Track_l6_g1.bytes"));
    EXPECT_EQ(manager->FileCount("6"), 0); // neither is a resource
}

// The level id is part of the written file's name: an id that would name another folder writes
// nothing anywhere, as the reader finds nothing for it.
TEST_F(GhostsTest, ALevelIdThatNamesAnotherFolderWritesNothing)
{
    // Counts files in the whole data folder, not just GhostData, because an id with parent steps
    // leads out of it: Track_l/../../outside resolves to a place beside GhostData.
    const auto written = [this]
    {
        std::size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir()))
            files += entry.is_regular_file() ? 1 : 0;
        return files;
    };
    struct Case
    {
        std::string id;
        bool writes;
    };
    // The plain id shows that the count does rise when a file is written. The last id is built
    // with its length of 3, since a plain literal would end at the null byte and become just "a".
    for (const Case& c :
         {Case{"7", true}, Case{"/../../outside", false}, Case{"x/../../../outside", false},
          Case{"..\\outside", false}, Case{"sub/level", false}, Case{std::string("a\0b", 3), false}})
    {
        SCOPED_TRACE(c.id);
        const std::size_t before = written();
        testsupport::LogCapture log;
        RecordRun(c.id, 1);
        EXPECT_EQ(written(), before + (c.writes ? 1 : 0));
        EXPECT_EQ(log.Contains("Cannot create file.", engine::LogLevel::Error), !c.writes);
    }
}

TEST_F(GhostsTest, UnreadableRecordingsAreSkippedWithTheirPath)
{
    RecordRun("4", 1);
    // First valid JSON with a number where an object belongs, then text that is no JSON. Each
    // temporary stream closes at the end of its statement, so the files are complete before they
    // are read.
    std::ofstream(GhostFile("Track_l4_g1")) << "{\"m_frames\":[{\"position\":7}]}";
    std::ofstream(GhostFile("Track_l4_g2")) << "not json";
    RecordRun("4", 2); // written after the two that exist
    EXPECT_TRUE(std::filesystem::exists(GhostFile("Track_l4_g3")));

    testsupport::LogCapture log;
    EXPECT_EQ(manager->BuildFileNamesForLevel("4", GhostManager::CompareType::FRAMES), 2);
    EXPECT_TRUE(log.Contains("GhostData/Track_l4_g1\n Cannot open file.", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("GhostData/Track_l4_g2\n Cannot open file.", engine::LogLevel::Error));
    EXPECT_EQ(GhostManager::RetrieveGhostData("Track_l9_g0"), nullptr);
}

TEST_F(GhostsTest, LoadedRecordingsOutsideTheListAreNone)
{
    EXPECT_EQ(manager->GetGhostData(0), nullptr);
    EXPECT_EQ(manager->GetAndRemoveGhostData(), nullptr);
    RecordRun("5", 1);
    RecordRun("5", 2);
    manager->BuildFileNamesForLevel("5", GhostManager::CompareType::TIME);
    for (const int index : {-1, 2})
        EXPECT_EQ(manager->GetGhostData(index), nullptr) << index;
    EXPECT_EQ(manager->GetAndRemoveGhostData(5), nullptr);
    EXPECT_EQ(manager->GetNumLoadedRecordings(), 2);
    EXPECT_NE(manager->GetAndRemoveGhostData(1), nullptr);
    EXPECT_EQ(manager->GetNumLoadedRecordings(), 1);
}

TEST_F(GhostsTest, AOneFrameRecordingFinishesAtTheFirstStepWithoutAPose)
{
    Racer racer;
    GhostPlayer* player = Player(racer);
    // One frame leaves no pair to interpolate between. The second update shows that the finish is
    // not reported again.
    player->StartPlayback(Recording({MakeFrame({})}));
    player->InternalUpdate(0.01f);
    EXPECT_EQ(racer.finished, 1);
    EXPECT_TRUE(racer.poses.empty());
    EXPECT_FALSE(player->IsPlaying());
    player->InternalUpdate(0.01f);
    EXPECT_EQ(racer.finished, 1);
}

TEST_F(GhostsTest, PlaybackInterpolatesFiresEventsOnceAndRewinds)
{
    Racer racer;
    auto* go = engine::GameObject::Create("Ghost");
    go->transform()->SetPosition({0, 10, 0});
    auto* player = go->AddComponent<GhostPlayer>();
    player->m_lerpTime = 0.1f;
    player->RegisterAIController(&racer);
    Frame marked = MakeFrame({20, 0, 0}, 4);
    marked.AddMetadata({1, {}, 2, 0.f});
    player->StartPlayback(
        Recording({MakeFrame({0, 0, 0}, 1), MakeFrame({10, 0, 0}, 2), marked, MakeFrame({30, 0, 0})}));

    player->InternalUpdate(0.05f); // half way into the blend from where the ghost stood
    ASSERT_EQ(racer.poses.size(), 1u);
    // At 0.05 s the recording is at x = 5 and the blend is 0.05 / 0.1, half done. Half way from
    // (0, 10, 0) to (5, 0, 0) is (2.5, 5, 0).
    EXPECT_NEAR(racer.poses[0].position.x, 2.5f, 1e-4f);
    EXPECT_NEAR(racer.poses[0].position.y, 5.f, 1e-4f);
    EXPECT_FALSE(racer.poses[0].hadMetadata);
    EXPECT_TRUE(racer.events.empty()); // frame 0's events never fire

    player->InternalUpdate(0.2f); // t = 0.25: frames 1 and 2 passed
    EXPECT_NEAR(racer.poses.back().position.x, 25.f, 1e-3f);
    EXPECT_EQ(racer.events, (std::vector<int>{1, 2}));
    EXPECT_TRUE(racer.poses.back().hadMetadata); // frame 2's, reached in this update

    player->Rewind(5.f);
    EXPECT_EQ(player->PlaybackTime(), 0.f);
    player->InternalUpdate(0.25f);
    EXPECT_EQ(racer.events, (std::vector<int>{1, 2})); // not again

    racer.moving = false;
    // A racer that is not moving holds the clock; a whole second would otherwise run past the end.
    player->InternalUpdate(1.f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0.25f);
    racer.moving = true;
    // 0.25 + 0.06 = 0.31 s passes the last frame, which lies at 0.3 s.
    player->InternalUpdate(0.06f);
    EXPECT_EQ(racer.finished, 1);

    // A reset rewinds; a finished run needs a new start.
    GhostPlayer::SendGhostResetEvent();
    EXPECT_EQ(player->PlaybackTime(), 0.f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(GhostsTest, SpeedComesFromTheModifierAndRubberBandingOnlyWhenSwitchedOn)
{
    Racer racer;
    racer.rubberBand = 3.f;
    GhostPlayer* player = Player(racer);
    const auto run = Recording({MakeFrame({0, 0, 0}), MakeFrame({100, 0, 0})}, 1.f);
    player->StartPlayback(run);
    player->SetSpeedModifier(2.f);
    player->InternalUpdate(0.1f);
    EXPECT_FLOAT_EQ(player->PlaybackTime(), 0.2f);
    EXPECT_EQ(racer.rubberBandAsks, 0);

    // Set before the second player exists. The first is not updated again, so the single question
    // and the 0.1 * 3 = 0.3 s both belong to the new one.
    manager->m_useRubberBandingOnPlay = true;
    auto* banded = Player(racer); // takes the switch at its reset
    banded->StartPlayback(run);
    banded->InternalUpdate(0.1f);
    EXPECT_FLOAT_EQ(banded->PlaybackTime(), 0.3f);
    EXPECT_EQ(racer.rubberBandAsks, 1);
}

TEST_F(GhostsTest, APlayerStepsInTheFrameOrThePhysicsStep)
{
    Racer racer;
    GhostPlayer* physics = Player(racer);
    Racer other;
    GhostPlayer* rendered = Player(other);
    rendered->m_fixedUpdate = false;
    // Frames 2 s apart keep both players running through the 0.12 s stepped here.
    const auto run = Recording({MakeFrame({0, 0, 0}), MakeFrame({1, 0, 0})}, 0.5f);
    physics->StartPlayback(run);
    rendered->StartPlayback(run);
    Step(3, 0.04f); // two physics steps of 0.02 each frame
    EXPECT_NEAR(physics->PlaybackTime(), 0.12f, 1e-4f);
    EXPECT_NEAR(rendered->PlaybackTime(), 0.12f, 1e-4f);
    // The clocks agree, but the physics player sets a pose per physics step, 3 * 2 = 6, and the
    // other one per frame.
    EXPECT_EQ(racer.poses.size(), 6u);
    EXPECT_EQ(other.poses.size(), 3u);
}

} // namespace
