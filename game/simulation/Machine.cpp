/*
 * Turns machine types into names and back, and builds from the name the preference key of a
 * machine's upgrade level. On Start a machine finds its station, takes the café number from the
 * game manager, composes its key and loads its level from the store.
 */
#include "game/simulation/Machine.h"

#include "engine/core/Engine.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "game/simulation/GameManagerInGame.h"
#include "game/simulation/TrackSystem.h"

#include <array>

namespace Tazzaroll
{

namespace
{
// Indexed by the enumerator's number, so the order must follow MachineType exactly. The names are
// also part of the stored level keys: renaming one would make the levels saved under the old name
// unreachable.
constexpr std::array<std::string_view, Machine::MACHINE_TYPE_COUNT> MACHINE_NAMES{
    "AlmondBowl",
    "AvocadoBasket",
    "Banana",
    "Blender",
    "BlueberryBasket",
    "BubbleTeaBowl",
    "BubbleTeaStrawDispenser",
    "CaramelSyrup",
    "CherryBowl",
    "ChiveCup",
    "ChocolateIcedCreamContainer",
    "ChocolateSyrup",
    "CocoaShaker",
    "CoffeeFillStation",
    "CookieCrumbler",
    "CoffeeSyrup",
    "CreamCheeseCup",
    "Cutter",
    "DonutFrostingCup",
    "GlazeBowl",
    "HoneyMachine",
    "HotChocolateFaucet",
    "HotFudgeWarmer",
    "IcedCoffeeAlmondMilker",
    "IcedCoffeeHazelnutMilker",
    "ColdMilkFrother",
    "IcedCoffeePump",
    "IceMachine",
    "IcedCreamContainer",
    "IcedLidLidder",
    "IcedTeaPitcher",
    "InstantCoffee",
    "Juicer",
    "LidLidder",
    "LimeBasket",
    "MangoJuice",
    "MarshmallowContainer",
    "HotMilkFrother",
    "OrangeBasket",
    "PeanutButter",
    "PineappleDispenser",
    "SpoonDispenser",
    "SprinkleShaker",
    "StrawDispenser",
    "StrawberryBasket",
    "SugarBowl",
    "Toaster",
    "WaterPitcher",
    "WhippedCreamMachine",
    "Whisker",
    "OrangeJuice",
};
} // namespace

std::string_view Machine::NameOf(MachineType type)
{
    // A negative value becomes a very large index here, so the one comparison below catches both
    // ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < MACHINE_NAMES.size() ? MACHINE_NAMES[index] : std::string_view{};
}

std::optional<Machine::MachineType> Machine::MachineTypeFromName(std::string_view name)
{
    for (std::size_t i = 0; i < MACHINE_NAMES.size(); ++i)
        if (MACHINE_NAMES[i] == name) return static_cast<MachineType>(i);
    return std::nullopt;
}

std::string Machine::LevelKey(int trackID, int levelNo, MachineType type)
{
    // Station 2 in café 1 with a toaster gives "Machine Level_Track 2_ Level 1_Toaster".
    return "Machine Level_Track " + std::to_string(trackID) + "_ Level " + std::to_string(levelNo) + "_" +
           std::string(NameOf(type));
}

void Machine::Start()
{
    _trackSystem = gameObject()->GetComponentInParent<TrackSystem>(true);
    const GameManagerInGame* manager = GameManagerInGame::instance.Get();
    // Without a station or a manager, 0 takes the place of the missing number in the key.
    playerPrefsName =
        LevelKey(_trackSystem ? _trackSystem->trackID : 0, manager ? manager->levelNo : 0, machineType);
    // A machine with no stored level starts at 0.
    currentMachineLevel = engine::Engine::Instance().Prefs().GetInt(playerPrefsName, 0);
}

} // namespace Tazzaroll
