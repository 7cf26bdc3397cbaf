/*
 * Declares the machine component: its type, its place in the station, its upgrade data and the
 * level loaded from the preference store. The static functions translate types to names and build
 * the level key, so a key can be formed without a machine object. The key, the level and the
 * station reference are filled in by Start and hold their defaults before that.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Sprite;
class Transform;
} // namespace engine

namespace Tazzaroll
{

class TrackSystem;

// A machine's identity on its station and its stored upgrade level, which every dish step
// prices with.
class Machine : public engine::Behaviour
{
    ENGINE_COMPONENT(Machine, "Tazzaroll.Machine")
public:
    // The numbers run from 0 to 50 without gaps and serve as indexes into the name table, so a new
    // type needs its name at the same position there.
    enum class MachineType
    {
        AlmondBowl,
        AvocadoBasket,
        Banana,
        Blender,
        BlueberryBasket,
        BubbleTeaBowl,
        BubbleTeaStrawDispenser,
        CaramelSyrup,
        CherryBowl,
        ChiveCup,
        ChocolateIcedCreamContainer,
        ChocolateSyrup,
        CocoaShaker,
        CoffeeFillStation,
        CookieCrumbler,
        CoffeeSyrup,
        CreamCheeseCup,
        Cutter,
        DonutFrostingCup,
        GlazeBowl,
        HoneyMachine,
        HotChocolateFaucet,
        HotFudgeWarmer,
        IcedCoffeeAlmondMilker,
        IcedCoffeeHazelnutMilker,
        ColdMilkFrother,
        IcedCoffeePump,
        IceMachine,
        IcedCreamContainer,
        IcedLidLidder,
        IcedTeaPitcher,
        InstantCoffee,
        Juicer,
        LidLidder,
        LimeBasket,
        MangoJuice,
        MarshmallowContainer,
        HotMilkFrother,
        OrangeBasket,
        PeanutButter,
        PineappleDispenser,
        SpoonDispenser,
        SprinkleShaker,
        StrawDispenser,
        StrawberryBasket,
        SugarBowl,
        Toaster,
        WaterPitcher,
        WhippedCreamMachine,
        Whisker,
        OrangeJuice,
    };
    // Sizes the name table and must equal the number of enumerators. A larger count would leave
    // empty names at the end.
    static constexpr int MACHINE_TYPE_COUNT = 51;
    static std::string_view NameOf(MachineType type);
    static std::optional<MachineType> MachineTypeFromName(std::string_view name);

    // The level key of a machine of `type` on station `trackID` in café `levelNo`.
    static std::string LevelKey(int trackID, int levelNo, MachineType type);

    engine::Ref<engine::Transform> machineUpgradePos;
    MachineType machineType = MachineType::AlmondBowl;
    int machineID = 0;
    float nextUpgradePrice = 0.f;
    engine::Ref<engine::Transform> upgradeSpawnPos;
    int currentMachineLevel = 0;
    // Empty until Start has composed it from the station, the café and the type.
    std::string playerPrefsName;
    // The nearest station found from this object upwards; it may stay empty, and the key then uses
    // track 0.
    engine::Ref<TrackSystem> _trackSystem;
    std::shared_ptr<engine::Sprite> machineIcon;

protected:
    void Start() override;
};

} // namespace Tazzaroll
