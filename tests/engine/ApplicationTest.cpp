/*
 * Checks what outlives an engine and what ends with it, and how resource paths and prefabs
 * resolve. The restart tests write through the static accessors, call RestartEngine and read the
 * same values back, so state that lived in memory alone would show. The resource tests work in the
 * fixture's data folder or register assets and builders in code, so they need no shipped files.
 */
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

class ApplicationTest : public testsupport::EngineTest
{
};

TEST_F(ApplicationTest, PreferencesAndDeviceIdSurviveARestart)
{
    PreferenceStore::Current().SetInt("boots", 3);
    PreferenceStore::Current().SetString("player", "ada");
    // Taken before the restart, so the later comparison fails if the id were made anew for each
    // run.
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    RestartEngine(); // quitting flushes the store
    EXPECT_EQ(PreferenceStore::Current().GetInt("boots"), 3);
    EXPECT_EQ(PreferenceStore::Current().GetString("player"), "ada");
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "data" / "prefs.db"));
}

TEST_F(ApplicationTest, DataFolderFallsBackToTheProfileUntilSetForOneEngine)
{
    EXPECT_EQ(Application::dataPath(), Application::persistentDataPath());
    Application::SetDataPath(DataDir() / "app");
    EXPECT_EQ(Application::dataPath(), DataDir() / "app");
    // The override belongs to the engine that ends here; the new one answers the profile folder
    // again.
    RestartEngine();
    EXPECT_EQ(Application::dataPath(), Application::persistentDataPath());
}

TEST_F(ApplicationTest, ResourcesResolveInsideTheirFolderOnly)
{
    const auto root = DataDir() / "res";
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "levels.json") << "{\"a\":1}";
    // The absolute path below names this existing file, so its refusal comes from the folder bound
    // and not from a missing file.
    std::ofstream(DataDir() / "secret.txt") << "no";
    Engine().Assets().SetRoot(root);

    EXPECT_EQ(Resources::LoadText("Data/levels"), std::optional<std::string>("{\"a\":1}"));
    EXPECT_EQ(Resources::LoadText("Data/levels.json"), std::optional<std::string>("{\"a\":1}"));
    EXPECT_FALSE(Resources::LoadText("Data/missing"));
    EXPECT_FALSE(Resources::LoadText("../secret"));
    EXPECT_FALSE(Resources::LoadText((DataDir() / "secret.txt").string()));

    Resources::RegisterAsset<int>("Config/answer", std::make_shared<int>(42));
    ASSERT_TRUE(Resources::Load<int>("Config/answer"));
    EXPECT_EQ(*Resources::Load<int>("Config/answer"), 42);
    EXPECT_FALSE(Resources::Load<double>("Config/answer")) << "a load of another type answers none";
}

TEST_F(ApplicationTest, PrefabsBuildWholeBeforeTheyWake)
{
    struct Probe : Behaviour
    {
        int valueSeenInAwake = -1;
        int value = 0;
        void Awake() override { valueSeenInAwake = value; }
    };
    Resources::RegisterPrefab("Popups/Probe",
                              [](GameObject& root)
                              {
                                  // Set after AddComponent returns: an Awake run at once would
                                  // have recorded 0 and none at all would leave -1, so the 7 read
                                  // below proves that it waited for the builder.
                                  root.AddComponent<Probe>()->value = 7;
                                  GameObject::Create("Body", root.transform());
                              });
    GameObject* popup = Resources::Instantiate("Popups/Probe");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "Probe");
    EXPECT_EQ(popup->GetComponent<Probe>()->valueSeenInAwake, 7);
    EXPECT_NE(popup->transform()->Find("Body"), nullptr);
    EXPECT_EQ(Resources::Instantiate("Popups/Unknown"), nullptr);
    Resources::UnregisterPrefab("Popups/Probe");
}
