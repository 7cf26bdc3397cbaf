// Every component type the game defines is carried by an object of the café a fresh profile meets,
// or by a template the game builds from; what another game may use instead stands on a short list.
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/ui/UIManager.h"
#include "support/ScriptedGameTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace
{

constexpr float DT = 1.f / 30.f;
constexpr double BOOT_SECONDS = 30.0;

struct Declared
{
    // Dotted type name -> the header it is declared in.
    std::map<std::string, std::string> headers;
    // Dotted type name -> its class name, and class name -> the class it derives from.
    std::map<std::string, std::string> classOf;
    std::map<std::string, std::string> baseOf;
};

// The game's component types by their declared dotted names, read from its headers, with what
// each derives from: a type whose derived types are placed is placed with them.
Declared DeclaredGameComponents()
{
    const std::filesystem::path game = std::filesystem::path(TAZZAROLL_RESOURCES_DIR).parent_path() / "game";
    const std::regex declaration(R"(ENGINE_COMPONENT\(\s*(\w+)\s*,\s*\"([^\"]+)\"\s*\))");
    const std::regex derivation(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:[\w]+::)*(\w+))");
    Declared declared;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
        {
            declared.headers[(*it)[2].str()] =
                std::filesystem::relative(entry.path(), game.parent_path()).string();
            declared.classOf[(*it)[2].str()] = (*it)[1].str();
        }
        for (std::sregex_iterator it(text.begin(), text.end(), derivation), end; it != end; ++it)
            declared.baseOf[(*it)[1].str()] = (*it)[2].str();
    }
    return declared;
}

// Types no object of this café carries, each with why.
const std::map<std::string, std::string>& NotPlaced()
{
    static const std::map<std::string, std::string> list{
        {"Tazzaroll.DebugConsole.CreativeManager",
         "a developer's capture tool: the café carries it only when a run asks for capture switches"},
        {"Tazzaroll.ProjectServerInterface",
         "the boot object carries the game core's server interface, which registers the documents this "
         "empty subclass would drop"},
        // The café's data gives these machine tags the shared condiment controller.
        {"Tazzaroll.BubbleTeaBowlController",
         "the café's machines of this tag pour through the condiment controller"},
        {"Tazzaroll.MarshmallowContainerController",
         "the café's machines of this tag pour through the condiment controller"},
        {"Tazzaroll.IceCreamGenerator", "no machine kind of the café's data names it"},
        {"Tazzaroll.SpawnSyrup", "no machine kind of the café's data names it"},
        {"Tazzaroll.UpgradesController",
         "whether a station carries its own upgrade looks is the template's choice; the café's have none"},
        {"Tazzaroll.AnimateSplineConveyor",
         "the belts are whole meshes; nothing clips them to a moving range"},
        // The shop's store buttons are the app's own purchase buttons and store-priced labels.
        {"Tazzaroll.ConsumablePurchase", "the shop's packs buy through the app's own purchase button"},
        {"Tazzaroll.PurchasePackButton", "the shop's packs buy through the app's own purchase button"},
        {"Tazzaroll.SetFakePriceText", "the shop's prices come from the store catalogue's own price labels"},
        {"Tazzaroll.LeaderboardScreen", "the race shows in the leaderboard widget and its cells"},
        {"Tazzaroll.PlayParticleAnimation", "the café's effects are pooled bursts that play on their own"},
        // Scene glue and interface utilities that a scene binds when it needs them.
        {"Tazzaroll.CheckIfAndroidOrIOS", "the café has no object meant only for the editor"},
        {"Tazzaroll.CheckIntEvents", "no shared int of the café chooses between bound events"},
        {"Tazzaroll.EventOnAwake", "no binding of the café runs at creation"},
        {"Tazzaroll.EventOnDisable", "no binding of the café runs at that moment"},
        {"Tazzaroll.EventsOnDisable", "no binding of the café runs when an object hides"},
        {"Tazzaroll.TouchAndHold", "the café's hold is the belt's own; no control repeats while held"},
        {"Tazzaroll.GlowText", "no text of the café glows"},
        {"Tazzaroll.ScrollingTexture", "no background of the café scrolls"},
        {"Tazzaroll.TextSizeFitter", "the café's texts wrap inside fixed boxes"},
        {"Tazzaroll.WaitToEnableButton", "no control of the café waits before it takes a tap"},
        {"Tazzaroll.WorldSpaceCanvasSizer",
         "the café's world labels keep their size through their own canvas"},
        {"Tazzaroll.SwapToOtherPanelButton", "the upgrade area swaps its panels through its tabs"},
        {"Tazzaroll.ScrolledThisFrame",
         "the café's lists also move when code scrolls them, and the mark would then eat the next tap on "
         "the belt"},
    };
    return list;
}

class CafePlacedComponentsTest : public testsupport::ScriptedGameTest
{
protected:
    static bool CafeRunning()
    {
        const auto* manager = Tazzaroll::GameManagerInGame::instance.Get();
        return manager && !manager->tracks.empty() && Tazzaroll::UIManager::instance;
    }

    // The types on every object of the scene, active or not.
    static void Collect(std::set<std::string>& present)
    {
        for (const engine::Component* component : engine::FindObjectsOfType<engine::Component>(true))
            present.emplace(component->TypeName());
    }
};

TEST_F(CafePlacedComponentsTest, EveryGameComponentIsPlacedOrListedWithItsReason)
{
    const Declared declared = DeclaredGameComponents();
    // A scan that finds the headers finds well over a hundred types.
    ASSERT_GT(declared.headers.size(), 100u) << "the game's headers were not found or not read";

    Boot();
    for (double t = 0; t < BOOT_SECONDS && !CafeRunning(); t += DT)
        Engine().Tick(DT);
    ASSERT_TRUE(CafeRunning());
    Engine().Tick(DT);

    std::set<std::string> present;
    Collect(present);
    // The templates the game builds its pop-ups, windows and stations from, built under a holder
    // that stays inactive so that none of them comes to life.
    engine::GameObject* holder = engine::GameObject::Create("Templates Under Test");
    holder->SetActive(false);
    for (const std::string& path : engine::Resources::PrefabPaths())
        engine::Resources::Instantiate(path, holder->transform());
    Collect(present);

    // The classes placed, and every class they derive from.
    std::set<std::string> placedClasses;
    for (const auto& [type, className] : declared.classOf)
        if (present.count(type))
            for (std::string at = className; !at.empty() && placedClasses.insert(at).second;)
            {
                const auto base = declared.baseOf.find(at);
                at = base == declared.baseOf.end() ? std::string() : base->second;
            }
    const auto placed = [&](const std::string& type)
    { return present.count(type) || placedClasses.count(declared.classOf.at(type)); };

    std::string missing;
    for (const auto& [type, header] : declared.headers)
        if (!placed(type) && !NotPlaced().count(type)) missing += "\n  " + type + " (" + header + ")";
    EXPECT_EQ(missing, "") << "component types on no object of the café";

    for (const auto& [type, reason] : NotPlaced())
    {
        ASSERT_TRUE(declared.headers.count(type)) << type << " is listed but the game declares no such type";
        EXPECT_FALSE(placed(type)) << type << " is placed now; it leaves the list";
    }
}

} // namespace
